// The dimensions dialog's window: the two modes, the reductions, the table with its "In Use"
// ticks and its edit box, the default size and the page options. What the controls mean and
// what OK writes is the form's logic; the window keeps no state of its own beyond the controls.
#include "varigram/web/web_page_dimensions_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/shell/open_document.h"
#include "runtime/flag_scope.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/ports/window_ports.h"
#include "varigram/web/web_output.h"

namespace vg {

namespace {

constexpr int kRowHeight = 22;
constexpr int kHeaderHeight = 2 * kRowHeight;
constexpr const char* kMarkOfTheWebPage =
    "https://learn.microsoft.com/en-us/previous-versions/windows/internet-explorer/ie-developer/compatibility/"
    "ms537628(v=vs.85)";

// A note broken into lines at its width and exactly as tall as those lines, so that no layout
// can squeeze it.
QLabel* note(const char* text, const char* name, int width = 300) {
    auto* label = named(new QLabel(QString::fromUtf8(text)), name);
    label->setWordWrap(true);
    label->setFixedWidth(width);
    const QRect lines = label->fontMetrics().boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, label->text());
    label->setFixedHeight(lines.height() + 2);
    return label;
}

QFrame* separatorLine(const char* name, int index = -1) {
    auto* line = index < 0 ? named(new QFrame, name) : named(new QFrame, name, index);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// An arrow across (or down) a screen, drawn where the reductions are typed.
QPixmap reductionArrow(bool across) {
    QPixmap picture(36, 36);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(160, 0, 0), 2));
    if (across) {
        p.drawLine(4, 18, 32, 18);
        p.drawLine(4, 18, 10, 12), p.drawLine(4, 18, 10, 24);
        p.drawLine(32, 18, 26, 12), p.drawLine(32, 18, 26, 24);
    } else {
        p.drawLine(18, 4, 18, 32);
        p.drawLine(18, 4, 12, 10), p.drawLine(18, 4, 24, 10);
        p.drawLine(18, 32, 12, 26), p.drawLine(18, 32, 24, 26);
    }
    return picture;
}

}  // namespace

ScreenPixels frmWebPageDimensions::CurrentScreen() { return CurrentScreenPixels(); }

frmWebPageDimensions::frmWebPageDimensions(QWidget* parent, ScreenPixels screen) : QDialog(parent), screen_(screen) {
    setObjectName(QStringLiteral("frmWebPageDimensions"));
    setWindowTitle(QStringLiteral("Web Page Jpeg Image Dimensions"));
    auto* top = new QVBoxLayout(this);
    top->addWidget(
        note("The charts and/or dashboards will be made as jpeg images for quick viewing. Please select "
             "the required dimensions of the jpeg images.",
             "lblIntro", 640));

    optCurrentScreenSize_ =
        named(new QRadioButton(QStringLiteral("Jpeg Image Dimensions will be based on &Current Screen size")),
              "optCurrentScreenSize");
    optSetDimensionsForScreens_ = named(
        new QRadioButton(QStringLiteral("Set Jpeg Image Dimensions (in pixels) for &Each Screen Dimension Below:")),
        "optSetDimensionsForScreens");
    top->addWidget(optCurrentScreenSize_);
    for (int i = 0; i < 3; ++i) top->addWidget(linSepCurrent_[std::size_t(i)] = separatorLine("linSepCurrent", i));

    fraAutoCalc_ = named(new QGroupBox, "fraAutoCalc");
    auto* frame = new QGridLayout(fraAutoCalc_);
    chkAutoCalcPicDimns_ =
        named(new QCheckBox(QStringLiteral("&Automatically Calculate Picture Dimensions Based on the Settings Below:")),
              "chkAutoCalcPicDimns");
    lblAutoCalcPicDimns_ = note("Please select the by how much the screen size will be reduced to make the Jpeg Image.",
                                "lblAutoCalcPicDimns", 600);
    frame->addWidget(chkAutoCalcPicDimns_, 0, 0, 1, 4);
    frame->addWidget(lblAutoCalcPicDimns_, 1, 0, 1, 4);
    txtHorizReduction_ = named(new QLineEdit, "txtHorizReduction");
    txtVertReduction_ = named(new QLineEdit, "txtVertReduction");
    for (QLineEdit* box : {txtHorizReduction_, txtVertReduction_}) box->setFixedWidth(60);
    auto* imgHoriz = named(new QLabel, "imgHorizReduction");
    auto* imgVert = named(new QLabel, "imgVertReduction");
    imgHoriz->setPixmap(reductionArrow(true));
    imgVert->setPixmap(reductionArrow(false));
    frame->addWidget(imgHoriz, 2, 0);
    frame->addWidget(named(new QLabel(QStringLiteral("Horizontal Reduction:")), "lblHorizReduction"), 2, 1);
    frame->addWidget(txtHorizReduction_, 2, 2);
    frame->addWidget(note("The space taken by the left margin, the right margin, and the scroll bar is approximately "
                          "45 pixels.",
                          "lblHorizHint", 380),
                     2, 3);
    frame->addWidget(imgVert, 3, 0);
    frame->addWidget(named(new QLabel(QStringLiteral("Vertical Reduction:")), "lblVertReduction"), 3, 1);
    frame->addWidget(txtVertReduction_, 3, 2);
    frame->addWidget(note("The space used by the menu bars and toolbars at the top, along with the status bar and "
                          "task bar at the bottom, is approximately 187 pixels. Each additional toolbar takes about "
                          "27 pixels.",
                          "lblVertHint", 380),
                     3, 3);
    lblCurrentDimensions_ = named(new QLabel, "lblCurrentDimensions");
    lblCurrentJpegDimensions_ = named(new QLabel, "lblCurrentJpegDimensions");
    frame->addWidget(lblCurrentDimensions_, 4, 0, 1, 4);
    frame->addWidget(lblCurrentJpegDimensions_, 5, 0, 1, 4);
    top->addWidget(fraAutoCalc_);

    top->addWidget(optSetDimensionsForScreens_);
    top->addWidget(linSepDimensions_ = separatorLine("linSepDimensions"));

    // The table, with the "In Use" ticks in a column of their own at its right, one on each row.
    constexpr int kInUseColumn = 5;
    fgDimensions_ = named(new QTableWidget(kDimensionRows, 6), "fgDimensions");
    fgDimensions_->setHorizontalHeaderLabels({QString(), QStringLiteral("Screen\nWidth"),
                                              QStringLiteral("Screen\nHeight"), QStringLiteral("Jpeg Image\nWidth"),
                                              QStringLiteral("Jpeg Image\nHeight"), QString()});
    fgDimensions_->verticalHeader()->hide();
    fgDimensions_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fgDimensions_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    fgDimensions_->horizontalHeader()->setFixedHeight(kHeaderHeight);
    fgDimensions_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fgDimensions_->setColumnWidth(0, 30);
    for (int c = 1; c <= 4; ++c) fgDimensions_->setColumnWidth(c, 90);
    fgDimensions_->setColumnWidth(kInUseColumn, 56);
    fgDimensions_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fgDimensions_->setSelectionMode(QAbstractItemView::SingleSelection);
    fgDimensions_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fgDimensions_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fgDimensions_->setFixedSize(30 + 4 * 90 + 56 + 2 * fgDimensions_->frameWidth(),
                                kHeaderHeight + kDimensionRows * kRowHeight + 2 * fgDimensions_->frameWidth());
    for (int r = 0; r < kDimensionRows; ++r)
        for (int c = 0; c < kInUseColumn; ++c) {
            auto* cell = new QTableWidgetItem;
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (c == 0) cell->setText(QString::number(r + 1));
            fgDimensions_->setItem(r, c, cell);
        }
    fgDimensions_->installEventFilter(this);
    connect(fgDimensions_, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) { editCell(r + 1, c); });
    txtInput_ = named(new QLineEdit(fgDimensions_->viewport()), "txtInput");
    txtInput_->hide();
    txtInput_->installEventFilter(this);
    // "In Use " stands over the ticks, its bottom on the top of the first row.
    auto* lblInUse = named(new QLabel(QStringLiteral("In Use "), fgDimensions_->horizontalHeader()), "lblInUse");
    lblInUse->setAlignment(Qt::AlignCenter);
    lblInUse->setGeometry(fgDimensions_->horizontalHeader()->sectionViewportPosition(kInUseColumn), 0, 56,
                          kHeaderHeight);
    chkInUse_[0] = named(new QCheckBox(this), "chkInUse", 0);
    chkInUse_[0]->hide();
    for (int r = 1; r <= kDimensionRows; ++r) {
        auto* place = new QWidget;
        auto* centred = new QHBoxLayout(place);
        centred->setContentsMargins(0, 0, 0, 0);
        chkInUse_[std::size_t(r)] = named(new QCheckBox, "chkInUse", r);
        centred->addWidget(chkInUse_[std::size_t(r)], 0, Qt::AlignCenter);
        fgDimensions_->setCellWidget(r - 1, kInUseColumn, place);
    }
    top->addWidget(fgDimensions_);

    auto* defaults = new QHBoxLayout;
    cmbDefault_ = named(new QComboBox, "cmbDefault");
    cmbDefault_->addItem(QStringLiteral("(no default)"));
    for (int r = 1; r <= kDimensionRows; ++r) cmbDefault_->addItem(QString::number(r));
    auto* lblDefault = named(new QLabel(QStringLiteral("Default D&imension:")), "lblDefault");
    lblDefault->setBuddy(cmbDefault_);
    defaults->addWidget(lblDefault);
    defaults->addWidget(cmbDefault_);
    defaults->addStretch();
    top->addLayout(defaults);

    chkAutoDetectScreenDimension_ =
        named(new QCheckBox(
                  QStringLiteral("Automatically &Detect Screen Size and Show Appropriate Jpeg Image using JavaScript")),
              "chkAutoDetectScreenDimension");
    chkMOTW_ = named(new QCheckBox(QStringLiteral("When using JavaScript include the 'Mark of the Web'")), "chkMOTW");
    chkHideResizingButtons_ = named(new QCheckBox(QStringLiteral("&Hide Resizing Buttons in top-left of Jpeg Image")),
                                    "chkHideResizingButtons");
    chkReduceFont_ =
        named(new QCheckBox(QStringLiteral("&Reduce Font Sizes based on Defualt Dimension")), "chkReduceFont");
    chkEnlargeFont_ =
        named(new QCheckBox(QStringLiteral("En&large Font Sizes based on Defualt Dimension")), "chkEnlargeFont");
    auto* motw = new QHBoxLayout;
    motw->addSpacing(20);
    motw->addWidget(chkMOTW_);
    auto* cmdMotWInfo = named(new QPushButton(QStringLiteral("&Mark of the Web Information ...")), "cmdMotWInfo");
    cmdMotWInfo->setAutoDefault(false);
    motw->addWidget(cmdMotWInfo);
    motw->addStretch();
    top->addWidget(chkAutoDetectScreenDimension_);
    top->addLayout(motw);
    for (QCheckBox* box : {chkHideResizingButtons_, chkReduceFont_, chkEnlargeFont_}) top->addWidget(box);
    AddOkCancelRow(this, top, "cmdOK", "cmdCancel", [this] { ok(); });

    connect(optCurrentScreenSize_, &QRadioButton::clicked, this, [this] { modeClicked(); });
    connect(optSetDimensionsForScreens_, &QRadioButton::clicked, this, [this] { modeClicked(); });
    connect(chkAutoCalcPicDimns_, &QCheckBox::clicked, this, [this] { refresh(); });
    connect(txtHorizReduction_, &QLineEdit::textChanged, this, [this] { refresh(); });
    connect(txtVertReduction_, &QLineEdit::textChanged, this, [this] { refresh(); });
    connect(chkAutoDetectScreenDimension_, &QCheckBox::clicked, this, [this] {
        WebDimensionsForm f = form();
        AutoDetectScreenDimensionClicked(f);
        chkMOTW_->setChecked(f.chkMOTW);
    });
    connect(cmdMotWInfo, &QPushButton::clicked, this, [this] { showMarkOfTheWebInformation(); });

    const WebDimensionsForm loaded = LoadWebDimensionsForm(screen_);
    if (loaded.percentagesStored)
        ShowMessageBox(
            "The dimensions of the Jpeg image when based on the current screen size are now calculated in "
            "a different way. Please check the newer settings here.",
            kBoxInformation);
    lblCurrentDimensions_->setText(qs(CurrentDimensionsText(screen_)));
    showForm(loaded);
    refresh();
    SetFormIcon(this);
}

WebDimensionsForm frmWebPageDimensions::form() const {
    WebDimensionsForm f;
    f.currentScreenSize = optCurrentScreenSize_->isChecked();
    f.txtHorizReduction = ss(txtHorizReduction_->text());
    f.txtVertReduction = ss(txtVertReduction_->text());
    f.chkAutoCalcPicDimns = chkAutoCalcPicDimns_->isChecked();
    f.chkAutoDetectScreenDimension = chkAutoDetectScreenDimension_->isChecked();
    f.chkMOTW = chkMOTW_->isChecked();
    f.chkHideResizingButtons = chkHideResizingButtons_->isChecked();
    f.chkReduceFont = chkReduceFont_->isChecked();
    f.chkEnlargeFont = chkEnlargeFont_->isChecked();
    for (int r = 1; r <= kDimensionRows; ++r) {
        DimensionsRow& row = f.row(r);
        for (int c = kScreenWidthColumn; c <= kJpegHeightColumn; ++c)
            row.cell(c) = ss(fgDimensions_->item(r - 1, c)->text());
        row.inUse = chkInUse_[std::size_t(r)]->isChecked();
    }
    f.cmbDefault = cmbDefault_->currentIndex();
    return f;
}

void frmWebPageDimensions::showForm(const WebDimensionsForm& f) {
    const FlagScope setting(setting_);
    (f.currentScreenSize ? optCurrentScreenSize_ : optSetDimensionsForScreens_)->setChecked(true);
    txtHorizReduction_->setText(qs(f.txtHorizReduction));
    txtVertReduction_->setText(qs(f.txtVertReduction));
    chkAutoCalcPicDimns_->setChecked(f.chkAutoCalcPicDimns);
    chkAutoDetectScreenDimension_->setChecked(f.chkAutoDetectScreenDimension);
    chkMOTW_->setChecked(f.chkMOTW);
    chkHideResizingButtons_->setChecked(f.chkHideResizingButtons);
    chkReduceFont_->setChecked(f.chkReduceFont);
    chkEnlargeFont_->setChecked(f.chkEnlargeFont);
    for (int r = 1; r <= kDimensionRows; ++r) {
        for (int c = kScreenWidthColumn; c <= kJpegHeightColumn; ++c)
            fgDimensions_->item(r - 1, c)->setText(qs(f.row(r).cell(c)));
        chkInUse_[std::size_t(r)]->setChecked(f.row(r).inUse);
    }
    cmbDefault_->setCurrentIndex(f.cmbDefault);
}

// The image sizes worked out again, the columns coloured and the frame laid out for the mode.
void frmWebPageDimensions::refresh() {
    if (setting_) return;
    WebDimensionsForm f = form();
    CalculateJpegDimensions(f);
    {
        const FlagScope setting(setting_);
        for (int r = 1; r <= kDimensionRows; ++r)
            for (int c = kJpegWidthColumn; c <= kJpegHeightColumn; ++c)
                fgDimensions_->item(r - 1, c)->setText(qs(f.row(r).cell(c)));
    }
    const bool table = !f.currentScreenSize;
    const QColor computed = palette().color(QPalette::Button), typed = palette().color(QPalette::Base);
    for (int r = 0; r < kDimensionRows; ++r)
        for (int c = kJpegWidthColumn; c <= kJpegHeightColumn; ++c)
            fgDimensions_->item(r, c)->setBackground(table && f.chkAutoCalcPicDimns ? computed : typed);
    lblCurrentJpegDimensions_->setVisible(!table);
    if (!table) lblCurrentJpegDimensions_->setText(qs(CurrentJpegDimensionsText(f, screen_)));
    // The frame belongs to the mode chosen: the reductions alone for the current screen, the
    // automatic sizes of the table otherwise.
    chkAutoCalcPicDimns_->setVisible(table);
    lblAutoCalcPicDimns_->setVisible(!table);
    for (QFrame* line : linSepCurrent_) line->setVisible(!table);
    linSepDimensions_->setVisible(table);
    auto* layout = static_cast<QBoxLayout*>(this->layout());
    layout->removeWidget(fraAutoCalc_);
    layout->insertWidget(layout->indexOf(table ? static_cast<QWidget*>(linSepDimensions_) : linSepCurrent_[2]) + 1,
                         fraAutoCalc_);
}

void frmWebPageDimensions::modeClicked() { refresh(); }

void frmWebPageDimensions::editCell(int gridRow, int column) {
    const WebDimensionsForm f = form();
    if (gridRow < 1 || gridRow > kDimensionRows || column < kScreenWidthColumn || column > LastEditableColumn(f))
        return;
    editRow_ = gridRow;
    editColumn_ = column;
    fgDimensions_->setCurrentCell(gridRow - 1, column);
    const QRect cell = fgDimensions_->visualItemRect(fgDimensions_->item(gridRow - 1, column));
    txtInput_->setGeometry(cell);
    txtInput_->setText(fgDimensions_->item(gridRow - 1, column)->text());
    txtInput_->setCursorPosition(txtInput_->text().size());
    txtInput_->show();
    txtInput_->setFocus();
}

// The cell takes the edit box's text (or keeps its own), the sizes are worked out again and the
// box is hidden.
void frmWebPageDimensions::closeEditor(bool keep) {
    if (!txtInput_->isVisible()) return;
    if (keep) fgDimensions_->item(editRow_ - 1, editColumn_)->setText(txtInput_->text());
    txtInput_->hide();
    refresh();
    fgDimensions_->setFocus();
}

bool frmWebPageDimensions::editorKey(QLineEdit*, int key, Qt::KeyboardModifiers modifiers) {
    const int row = editRow_, column = editColumn_;
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            closeEditor(true);
            const bool lastColumn = column >= LastEditableColumn(form());
            const int nextRow = lastColumn ? row + 1 : row, nextColumn = lastColumn ? kScreenWidthColumn : column + 1;
            if (nextRow <= kDimensionRows) editCell(nextRow, nextColumn);
            return true;
        }
        case Qt::Key_Escape: closeEditor(false); return true;
        case Qt::Key_Up:
        case Qt::Key_Down: {
            if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return false;
            closeEditor(true);
            const int next = key == Qt::Key_Up ? row - 1 : row + 1;
            if (next >= 1 && next <= kDimensionRows) editCell(next, column);
            return true;
        }
        default: return false;
    }
}

bool frmWebPageDimensions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtInput_) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            return editorKey(txtInput_, key->key(), key->modifiers());
        }
        if (event->type() == QEvent::FocusOut) closeEditor(true);
        return false;
    }
    if (watched == fgDimensions_ && event->type() == QEvent::KeyPress && !txtInput_->isVisible()) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int row = fgDimensions_->currentRow() + 1, column = fgDimensions_->currentColumn();
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            editCell(row, column);
            return true;
        }
        const QString typed = key->text();
        if (!typed.isEmpty() && typed.at(0).isPrint() && column >= kScreenWidthColumn &&
            column <= LastEditableColumn(form())) {
            editCell(row, column);
            txtInput_->setText(txtInput_->text() + typed);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmWebPageDimensions::ok() {
    closeEditor(true);
    FinishOk(this, [this] {
        WebDimensionsForm f = form();
        return WebDimensionsOk(f);
    });
}

void frmWebPageDimensions::showMarkOfTheWebInformation() {
    MessageWindowBox box;
    box.title = "Mark of the Web";
    box.image = 2;
    box.captions = {"Close", "&Show Web Page"};
    box.prompt = std::string(
                     "When the script to determine the screen size is run on Windows XP (SP2) with Internet "
                     "Explorer 6 (or later versions) then Windows will ask for permission before running the "
                     "script if the web page is being accessed directly via a hard disk drive, CD drive, or "
                     "server folder (etc.). This will not happen if the web pages are accessed via an intranet "
                     "or the internet.\r\n\r\n") +
                 "To prevent Windows from asking for permission the 'Mark of the Web' can be inserted. (The general "
                 "'about:internet' mark will be used.) However, if the Mark of the Web is inserted then any links to "
                 "any files on the hard disk, CD, or server (e.g. Varigram files, Excel files, etc.) WILL NOT "
                 "WORK.\r\n\r\n" +
                 "To confirm, if the web pages are only to be used over the internet or an intranet then the Mark of "
                 "the Web should NOT be necessary.\r\n\r\n" +
                 "For more information please see Microsoft's web site\r\n" + kMarkOfTheWebPage + "\r\n" +
                 "Click on the 'Show Web Page' button to show this page.";
    if (windows().messages.ShowMessageWindow(box) == 1) return;
    const Long opened = OpenDocument(kMarkOfTheWebPage);
    if (opened != kShellOpened) ShowMessageBox(OpenFailureMessage(kMarkOfTheWebPage, opened), kBoxExclamation);
}

void OpenWebPageDimensionsDialog(QWidget* parent) {
    MainWindowDialogScope scope;
    frmWebPageDimensions dialog(parent);
    dialog.exec();
}

}  // namespace vg
