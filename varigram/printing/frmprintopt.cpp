// The print options window: its controls, its load, the handlers of its boxes and options, and
// OK. The margins and the page's picture are in frmprintopt_page.cpp, the partitions in
// frmprintopt_partitions.cpp.
#include "varigram/printing/frmprintopt.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "controls/pressbox/copies_collate.h"
#include "controls/pressbox/picture_toggles.h"
#include "promptkit/preset_answers.h"
#include "runtime/errors.h"
#include "runtime/seams.h"
#include "shared/windows/escape_button.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/options/drawing_startup.h"
#include "varigram/options/program_state.h"
#include "varigram/ports/window_ports.h"
#include "varigram/printing/logic/partition_choice.h"
#include "varigram/printing/logic/print_options.h"
#include "varigram/printing/logic/print_settings.h"
#include "varigram/printing/printer/qt_printer.h"
#include "varigram/printing/program_printer.h"

namespace vg {

namespace {

// The index order is top, right, bottom, left, and it is shared: buildAppearanceFrame uses the
// same i for the caption, box, up-down and grid row, and marginKey treats box 2 as the bottom one.
// Reordering the captions alone would put them beside the wrong values.
const char* const kMarginCaptions[] = {"Top Margin ", "Right Margin", "Bottom Margin ", "Left Margin"};

}  // namespace

// The control holds no value. It reports only the direction, true for up, and
// FrmPrintOpt::marginStepped works out the new margin from the text of the box it belongs to.
MarginUpDown::MarginUpDown(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_ = named(new QToolButton(this), "up");
    up_->setArrowType(Qt::UpArrow);
    down_ = named(new QToolButton(this), "down");
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setFixedSize(16, 11);
        // Since the arrows take no focus, a click on one leaves the focus in the margin box. That
        // box then gets no FocusOut, marginTyped does not run, and marginStepped starts from the
        // text as it stands, even when it is typed but not yet stored.
        b->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(b);
    }
    connect(up_, &QToolButton::clicked, this, [this] { Q_EMIT stepped(true); });
    connect(down_, &QToolButton::clicked, this, [this] { Q_EMIT stepped(false); });
}

// The constructor makes and connects the controls; FormLoad must run before the window is shown,
// as it fills them from the options and the printer. The printer is held by reference and has to
// outlive the window.
FrmPrintOpt::FrmPrintOpt(PrinterDevice& printer, QWidget* parent) : QDialog(parent), printer_(printer) {
    setObjectName(QStringLiteral("frmprintopt"));
    setWindowTitle(QStringLiteral("Print Options"));
    build();
    connectControls();
}

// ---- Controls ---------------------------------------------------------------------------------

QGroupBox* FrmPrintOpt::buildPrinterFrame() {
    // The frame starts without a parent. build puts it in a column layout, and Qt makes the dialog
    // its parent and owner once that column joins the dialog's grid.
    auto* frame = named(new QGroupBox(QStringLiteral("Printer")), "fraPrinter");
    auto* layout = new QGridLayout(frame);
    DisplayOrientation1_ = named(new DisplayOrientation(frame), "DisplayOrientation1");
    DisplayBW1_ = named(new DisplayBW(frame), "DisplayBW1");
    cmdsetup_ = named(new QPushButton(QStringLiteral("Print Set&up ..."), frame), "cmdsetup");
    lblprinter_ = named(new QLabel(frame), "lblprinter");
    lblport_ = named(new QLabel(frame), "lblport");
    layout->addWidget(DisplayOrientation1_, 0, 0);
    layout->addWidget(DisplayBW1_, 0, 1);
    layout->addWidget(cmdsetup_, 1, 0, 1, 2);
    layout->addWidget(lblprinter_, 2, 0, 1, 2);
    layout->addWidget(lblport_, 3, 0, 1, 2);
    return frame;
}

QGroupBox* FrmPrintOpt::buildDetailsFrame() {
    auto* frame = named(new QGroupBox(QStringLiteral("Details")), "fraDetails");
    auto* layout = new QVBoxLayout(frame);
    // The position in this list is the option's number: cmdokClick stores it as chartPart, and
    // graphShape reads option 2 as two drawings on the page. A new order here would change what a
    // choice means, not just where it stands.
    const char* const captions[] = {"Measurements &Chart", "Moving Range &Chart", "Bot&h Charts", "Charts &Together"};
    for (int i = 0; i < 4; ++i) {
        optgtype_[std::size_t(i)] = named(new QRadioButton(QString::fromLatin1(captions[i]), frame), "optgtype", i);
        layout->addWidget(optgtype_[std::size_t(i)]);
    }
    chkComments_ = named(new QCheckBox(QStringLiteral("Print Comments at &End"), frame), "chkComments");
    chkbold_ = named(new QCheckBox(QStringLiteral("B&old Graph"), frame), "chkbold");
    chkgridHoriz_ = named(new QCheckBox(QStringLiteral("&Grid Horiz."), frame), "chkgridHoriz");
    chkGridVert_ = named(new QCheckBox(QStringLiteral("Grid &Vert."), frame), "chkGridVert");
    for (QCheckBox* box : {chkComments_, chkbold_, chkgridHoriz_, chkGridVert_}) layout->addWidget(box);
    layout->addStretch();
    return frame;
}

QGroupBox* FrmPrintOpt::buildAppearanceFrame() {
    auto* frame = named(new QGroupBox(QStringLiteral("General Appearance")), "fraAppearance");
    auto* layout = new QGridLayout(frame);
    for (int i = 0; i < 4; ++i) {
        const auto at = std::size_t(i);
        lblmarg_[at] = named(new QLabel(QString::fromLatin1(kMarginCaptions[i]), frame), "lblmarg", i);
        txtmarg_[at] = named(new QLineEdit(frame), "txtmarg", i);
        txtmarg_[at]->setFixedWidth(64);
        updMarg_[at] = named(new MarginUpDown(frame), "updMarg", i);
        layout->addWidget(lblmarg_[at], i, 0);
        layout->addWidget(txtmarg_[at], i, 1);
        layout->addWidget(updMarg_[at], i, 2);
    }
    chksize_ = named(new QCheckBox(QStringLiteral("&Sized Graph"), frame), "chksize");
    layout->addWidget(chksize_, 4, 0, 1, 3);
    auto* buttons = new QGridLayout;
    cmdtop_ = named(new QPushButton(QStringLiteral("&Top"), frame), "cmdtop");
    cmdcentre_ = named(new QPushButton(QStringLiteral("Ce&ntre"), frame), "cmdcentre");
    cmdbottom_ = named(new QPushButton(QStringLiteral("&Bottom"), frame), "cmdbottom");
    cmddefaults_ = named(new QPushButton(QStringLiteral("&Defaults"), frame), "cmddefaults");
    buttons->addWidget(cmdtop_, 0, 0);
    buttons->addWidget(cmdcentre_, 0, 1);
    buttons->addWidget(cmdbottom_, 1, 0);
    buttons->addWidget(cmddefaults_, 1, 1);
    layout->addLayout(buttons, 5, 0, 1, 3);
    // The page's picture in its frame, placed by ShowPrinterDetails.
    frapic_ = named(new QFrame(frame), "frapic");
    frapic_->setFrameShape(QFrame::StyledPanel);
    // FormLoad runs before the window is shown, when no layout has sized the frame yet. The fixed
    // size makes frapic_->width() already 180 when ShowPrinterDetails works out where the page's
    // picture goes.
    frapic_->setFixedSize(180, 190);
    pic_ = named(new QLabel(frapic_), "pic");
    pic_->setAutoFillBackground(true);
    layout->addWidget(frapic_, 0, 3, 6, 1, Qt::AlignTop);
    return frame;
}

QGroupBox* FrmPrintOpt::buildPagesFrame() {
    fraPages_ = named(new QGroupBox(QStringLiteral("Appearance of partitions on page:")), "fraPages");
    auto* layout = new QVBoxLayout(fraPages_);
    chktwopart_ = named(new QCheckBox(QStringLiteral("T&wo partitions per page"), fraPages_), "chktwopart");
    layout->addWidget(chktwopart_);
    auto* row = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        const auto at = std::size_t(i);
        picpage_[at] = named(new QFrame(fraPages_), "picpage", i);
        picpage_[at]->setFrameShape(QFrame::Box);
        picpage_[at]->setAutoFillBackground(true);
        picpage_[at]->setBackgroundRole(QPalette::Base);
        // The shape is a child of the page frame but stays out of its layout, so it takes no room
        // from the two numbers. It is created before them, so they are painted on top of it.
        picshp_[at] = named(new QFrame(picpage_[at]), "picshp", i);
        picshp_[at]->setAutoFillBackground(true);
        picshp_[at]->setBackgroundRole(QPalette::Mid);
        auto* inside = new QVBoxLayout(picpage_[at]);
        inside->setContentsMargins(1, 1, 1, 1);
        lbltop_[at] = named(new QLabel(QStringLiteral("1"), picpage_[at]), "lbltop", i);
        lblbot_[at] = named(new QLabel(QStringLiteral("2"), picpage_[at]), "lblbot", i);
        inside->addStretch();
        inside->addWidget(lbltop_[at], 0, Qt::AlignHCenter);
        inside->addStretch();
        inside->addWidget(lblbot_[at], 0, Qt::AlignHCenter);
        inside->addStretch();
        row->addWidget(picpage_[at], 0, Qt::AlignVCenter);
    }
    lbldots_ = named(new QLabel(QStringLiteral("..."), fraPages_), "lbldots");
    row->addWidget(lbldots_);
    row->addStretch();
    layout->addLayout(row);
    return fraPages_;
}

QGroupBox* FrmPrintOpt::buildSelectionFrame() {
    fraPartitions_ = named(new QGroupBox(QStringLiteral("Selected Partitions:")), "fraPartitions");
    auto* layout = new QGridLayout(fraPartitions_);
    // Both options have fraPartitions_ as parent, so Qt makes them exclusive with each other and
    // independent of the four chart part options, which sit in another frame.
    optallpart_ = named(new QRadioButton(QStringLiteral("All Partitions"), fraPartitions_), "optallpart");
    optselect_ = named(new QRadioButton(QStringLiteral("Selection:"), fraPartitions_), "optselect");
    txtselect_ = named(new QLineEdit(fraPartitions_), "txtselect");
    txtselect_->setFixedWidth(70);
    layout->addWidget(optallpart_, 0, 0, 1, 2);
    layout->addWidget(optselect_, 1, 0);
    layout->addWidget(txtselect_, 1, 1);
    return fraPartitions_;
}

void FrmPrintOpt::build() {
    auto* layout = new QGridLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(buildPrinterFrame());
    left->addWidget(buildDetailsFrame());
    layout->addLayout(left, 0, 0);
    layout->addWidget(buildAppearanceFrame(), 0, 1, Qt::AlignTop);

    auto* right = new QVBoxLayout;
    CopiesCollate1_ = named(new CopiesCollate(this), "CopiesCollate1");
    right->addWidget(CopiesCollate1_);
    right->addWidget(buildPagesFrame());
    right->addWidget(buildSelectionFrame());
    cmdpart_ = named(new QPushButton(QStringLiteral("&Partitions"), this), "cmdpart");
    right->addWidget(cmdpart_, 0, Qt::AlignLeft);
    right->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdok_ = named(new QPushButton(QStringLiteral("OK"), this), "cmdok");
    cmdcan_ = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdcan");
    cmdok_->setDefault(true);
    buttons->addWidget(cmdok_);
    buttons->addWidget(cmdcan_);
    right->addLayout(buttons);
    layout->addLayout(right, 0, 2);
}

// The connections are in place before FormLoad sets the controls, so its setChecked calls reach
// these handlers too. Several of them test loading() so that filling a control does not count as
// the user's choice; those for bold, sized and the chart part have no such test and also run
// during the load.
void FrmPrintOpt::connectControls() {
    connect(cmdok_, &QPushButton::clicked, this, [this] { cmdokClick(); });
    connect(cmdcan_, &QPushButton::clicked, this, &QDialog::reject);
    SetEscapeButton(this, cmdcan_);
    connect(cmdsetup_, &QPushButton::clicked, this, [this] { cmdsetupClick(); });
    connect(cmdpart_, &QPushButton::clicked, this, [this] { cmdpartClick(); });
    connect(cmdtop_, &QPushButton::clicked, this, [this] { cmdtopClick(); });
    connect(cmdbottom_, &QPushButton::clicked, this, [this] { cmdbottomClick(); });
    connect(cmdcentre_, &QPushButton::clicked, this, [this] { cmdcentreClick(); });
    connect(cmddefaults_, &QPushButton::clicked, this, [this] { cmddefaultsClick(); });
    for (int i = 0; i < 4; ++i) {
        const auto at = std::size_t(i);
        // toggled comes from the option switched off as well as from the one switched on. The test
        // makes one change of chart part call optgtypeClick once, with the new index.
        connect(optgtype_[at], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optgtypeClick(i);
        });
        txtmarg_[at]->installEventFilter(this);
        connect(updMarg_[at], &MarginUpDown::stepped, this, [this, i](bool up) { marginStepped(i, up); });
    }
    // The boxes act on every change of their tick, by the user or by code.
    connect(chkbold_, &QCheckBox::toggled, this, [this](bool on) { bold_ = on; });
    // sized_ has to change before the redraw, which reads it. When DrawPagePreview itself clears
    // this box, the nested call returns at once on loading2_, and the drawing already under way
    // goes on with the new sized_.
    connect(chksize_, &QCheckBox::toggled, this, [this](bool on) {
        sized_ = on;
        DrawPagePreview();
    });
    connect(chktwopart_, &QCheckBox::toggled, this, [this] { chktwopartClick(); });
    connect(chkComments_, &QCheckBox::toggled, this, [this](bool on) {
        // The option is stored as soon as the box changes, not at OK, and Cancel only rejects the
        // dialog, so it does not put the old value back. Collation below works the same way.
        if (!loading()) appState().options.PrintComments = on;
    });
    connect(CopiesCollate1_, &CopiesCollate::CollateChange, this, [this](bool collated) {
        if (!loading()) appState().options.Collate = collated;
    });
    connect(DisplayBW1_, &DisplayBW::Change, this, [this] { SetPrintBlackWhite(DisplayBW1_->BlackWhite() ? 1 : 0); });
    connect(DisplayOrientation1_, &DisplayOrientation::Change, this, [this] { orientationChanged(); });
    connect(optallpart_, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !loading()) ShowPartitionPages();
    });
    connect(optselect_, &QRadioButton::toggled, this, [this](bool on) {
        if (!on || loading()) return;
        ShowPartitionPages();
        txtselect_->setFocus();
    });
    connect(txtselect_, &QLineEdit::textChanged, this, [this] {
        if (!loading()) ShowPartitionPages();
    });
    txtselect_->installEventFilter(this);
}

// ---- Load -------------------------------------------------------------------------------------

bool FrmPrintOpt::FormLoad() {
    SetPrintBlackWhite(PrintBlackWhite());
    DisplayBW1_->setBlackWhite(PrintBlackWhite() != 0);
    // With both guards up, loading() is true for the handlers, and loading2_ also makes
    // DrawPagePreview return at once. No picture is drawn from half-filled controls; the first one
    // follows after the guards are lowered.
    loading1_ = loading2_ = true;
    const WorkingChart& chart = workingChart();
    const PrintSettings& settings = printSettings();
    const ProgramOptions& options = appState().options;
    const Integer job = settings.PrintJobType;
    try {
        if (job != kPrintJobChart) cmdpart_->setEnabled(false);
        bold_ = options.PrintBold;
        sized_ = options.PrintSized;
        // The page first: the chart part chosen places the graph on it (Both Charts centres it).
        ShowPrinterDetails();
        const ChartPartOptions parts = ChartPartOptionsFor(chart, job);
        for (QRadioButton* option : optgtype_) {
            // Qt ignores setChecked(false) on the checked button of an exclusive group, so
            // exclusiveness is lifted while the option is cleared. All four can then be off, which
            // is the state left when parts.selected is negative.
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
            option->setEnabled(parts.enabled);
        }
        if (!parts.upperCaption.empty()) {
            optgtype_[kPrintUpperChart]->setText(qs(parts.upperCaption));
            optgtype_[kPrintLowerChart]->setText(qs(parts.lowerCaption));
        }
        // This fires the toggled handler and so runs optgtypeClick even during the load. It
        // therefore has to come after ShowPrinterDetails, which sets page_.
        if (parts.selected >= 0) optgtype_[std::size_t(parts.selected)]->setChecked(true);
        chksize_->setChecked(sized_);
        chkbold_->setChecked(bold_);
        chkgridHoriz_->setChecked((GridLineFlags() & 1) != 0);
        chkGridVert_->setChecked((GridLineFlags() & 2) != 0);
        PrintSettings& s = printSettings();
        // Two partitions per page needs more than one partition and a single chart part. The test
        // reads the option checked above, so it must follow that step. With NumPartitions at 1,
        // for example, the setting itself becomes false and the box below is shown without its
        // tick.
        if (chart.NumPartitions == 1 || optgtype_[kPrintBothCharts]->isChecked()) s.blnTwoPartitionsPerPage = false;
        chktwopart_->setChecked(s.blnTwoPartitionsPerPage);
        CopiesCollate1_->setCopies(int16_t(options.PrintCopies));
        CopiesCollate1_->setCollated(options.Collate);
        // A chart without comments, or another kind of job, gets the box disabled and without a
        // tick. The stored PrintComments is left alone: if it is true, the box is ticked again for
        // the next chart that has comments.
        const bool comments = job == kPrintJobChart && ChartHasComments(chart);
        chkComments_->setEnabled(comments);
        chkComments_->setChecked(comments && options.PrintComments);
        coreState().blnNeedsRedraw = 0;
        ShowMargins();
        if (chart.NumPartitions < 2 || job != kPrintJobChart) {
            ShowUnpartitionedPages();
        } else {
            ResetPartitionSelection();
        }
    } catch (const std::exception& e) {
        // The guards are plain flags here, not FlagAt, so each way out must lower them. A new
        // return inside the try block that skipped this would leave DrawPagePreview doing nothing.
        // They go down before the message box, which runs its own event loop.
        loading1_ = loading2_ = false;
        const auto* basic = dynamic_cast<const BasicError*>(&e);
        ShowMessageBox(basic != nullptr ? basic->description() : std::string(e.what()), kBoxExclamation);
        coreState().blnNeedsRedraw = 0;
        return false;
    }
    // The guards must be down before the DrawPagePreview below, or it would return without
    // drawing. That call also raises the margins to the printer's strips and sets which margin
    // controls are enabled.
    loading1_ = loading2_ = false;
    SetFormIcon(this);
    // The picture's first paint.
    DrawPagePreview();
    return true;
}

// ---- Keys and focus ---------------------------------------------------------------------------

bool FrmPrintOpt::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtselect_ && event->type() == QEvent::KeyPress) {
        // Arrow keys give an empty text and so go on to the box. A printable character or
        // Backspace is put to SelectionBoxTakes with the number of partitions; returning true here
        // swallows a refused key before the box sees it.
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Only the partitions' digits and Backspace are typed; other keys (arrows) pass.
        if (text.size() == 1 && (text[0].isPrint() || text[0] == QLatin1Char('\b')))
            return !SelectionBoxTakes(char(text[0].toLatin1()), workingChart().NumPartitions);
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (watched != txtmarg_[std::size_t(i)]) continue;
        QLineEdit* box = txtmarg_[std::size_t(i)];
        switch (event->type()) {
            case QEvent::FocusIn:
                cmdok_->setDefault(false);
                // The selection waits for the next turn of the event loop, because the mouse press
                // that brings the focus would otherwise place the cursor afterwards and undo it.
                // Passing box as context drops the call if the box is destroyed first.
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
                break;
            case QEvent::FocusOut:
                cmdok_->setDefault(true);
                marginTyped(i);
                break;
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent*>(event)->key();
                if (key != Qt::Key_Return && key != Qt::Key_Enter) break;
                // Moving the focus makes the box lose it, and that FocusOut stores the entry
                // through marginTyped. Returning true keeps Enter from reaching the dialog, where
                // it could press a default button.
                marginKey(i);
                return true;
            }
            default: break;
        }
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

// Enter in a margin box goes to the next box (past the bottom box while a sized graph sets it),
// and from the last to OK.
void FrmPrintOpt::marginKey(int i) {
    if (i == 3) {
        cmdok_->setDefault(true);
        cmdok_->setFocus();
        return;
    }
    int next = i + 1;
    // A disabled box cannot take the focus. With a sized graph, Enter in the right box (1) would
    // lead to box 2, which is disabled, so it goes on to the left box (3).
    if (next == 2 && !txtmarg_[2]->isEnabled()) next = 3;
    txtmarg_[std::size_t(next)]->setFocus();
}

// ---- OK ---------------------------------------------------------------------------------------

void FrmPrintOpt::cmdokClick() {
    // Both checks come before StorePrintOptions, so a refused OK stores nothing from this choice
    // and leaves the window open. Bold, sized, grid lines and copies are gathered only here,
    // whereas the margins and the orientation were written to shared state as they changed.
    if (!MarginsLeaveRoom(page_, margins())) {
        ShowMessageBox(kMarginsLeaveNoRoomText, kBoxExclamation);
        return;
    }
    PrintOptionsChoice choice;
    choice.selection = GetSelectedPartitions(true);
    if (choice.selection.empty()) return;
    choice.twoPartitionsPerPage = chktwopart_->isChecked();
    choice.bold = bold_;
    choice.sized = sized_;
    choice.gridHorizontal = chkgridHoriz_->isChecked();
    choice.gridVertical = chkGridVert_->isChecked();
    // The options are exclusive, so at most one matches. When none is checked, chartPart keeps the
    // default it has in PrintOptionsChoice.
    for (int i = 0; i < 4; ++i)
        if (optgtype_[std::size_t(i)]->isChecked()) choice.chartPart = i;
    choice.copies = CopiesCollate1_->Copies();
    StorePrintOptions(workingChart(), choice);
    accept();
}

// ---- Services ---------------------------------------------------------------------------------

namespace {
ServicesStore<PrintOptionsServices> printOptionsServicesStore;
}  // namespace

PrintOptionsServices& printOptionsServices() { return printOptionsServicesStore.get(); }

// Assigning an empty struct through the reference clears both functions in place, so references
// already taken to the services stay valid and see the defaults.
void resetPrintOptionsServices() { printOptionsServices() = PrintOptionsServices{}; }

void ShowPrintOptions(QWidget* parent) {
    FrmPrintOpt dialog(printingPrinter(), parent);
    if (!dialog.FormLoad()) return;
    dialog.exec();
}

bool ShowPrinterSetup(QWidget* parent) {
    // The printer chosen here is the program's own: the desktop's default printer stays.
    ShowMessageBox("Note that changing settings here will change the printer settings that Varigram prints with.",
                   kBoxInformation);
    // An installed function replaces everything that follows, including the unattended test.
    // Without one, an unattended run answers false rather than open a dialog nobody would close,
    // and cmdsetupClick then leaves the page as it is.
    if (const auto& setup = printOptionsServices().printerSetup) return setup(parent);
    if (promptkit::unattended()) return false;
    return programPrinter().printer().ShowPrintDialog(parent, QStringLiteral("dlgPrintSetup"));
}

}  // namespace vg
