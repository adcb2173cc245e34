#include "varigram/multiview/frm_harmonise_charts.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "promptkit/preset_answers.h"
#include "runtime/errors.h"
#include "runtime/flag_scope.h"
#include "shared/windows/escape_button.h"
#include "varigram/addons/call/addon_call.h"
#include "varigram/addons/call/symbols_significance.h"
#include "varigram/chartdialogs/chart_dialog_openers.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/number_formats.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/printing/frm_text_report.h"
#include "varigram/windowframe/program_icon.h"

namespace vg {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }
std::string ss(const QString& text) { return text.toStdString(); }

constexpr int kSeparatorRow = 6;  // the grid's seventh entry row
const QColor kMarked(255, 0, 0);

QLabel* wrapped(const QString& text, QWidget* parent, const char* name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

QCheckBox* checkBox(const QString& text, QWidget* parent, const char* name) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QPushButton* button(const QString& text, QWidget* parent, const QString& name) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

frmHarmoniseCharts::frmHarmoniseCharts(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHarmoniseCharts"));
    setWindowTitle(QStringLiteral("Harmonise Charts"));
    buildControls();
    showTextReport = [](FrmTextReport& report) { report.ShowReport(); };
}

frmHarmoniseCharts::~frmHarmoniseCharts() = default;

void frmHarmoniseCharts::buildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wrapped(
        QStringLiteral("In this window various features for the open charts can be harmonised. Note that the changes "
                       "will apply to ALL open charts in this Varigram, i.e. those shown in the tabs at the bottom. To "
                       "open multiple charts at once, the easiest way is via 'Drag and Drop' from Windows Explorer or "
                       "the File menu and Open."),
        this, "Label1"));
    SSTabHarmonise_ = new QTabWidget(this);
    SSTabHarmonise_->setObjectName(QStringLiteral("SSTabHarmonise"));
    SSTabHarmonise_->addTab(buildScalingTab(), QStringLiteral("Scaling"));
    SSTabHarmonise_->addTab(buildTextTab(), QStringLiteral("Text && File Details"));
    SSTabHarmonise_->addTab(buildColoursTab(), QStringLiteral("Colours && Fonts"));
    layout->addWidget(SSTabHarmonise_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOK_ = button(QStringLiteral("&Harmonise"), this, QStringLiteral("cmdOK"));
    cmdCancel_ = button(QStringLiteral("Cancel"), this, QStringLiteral("cmdCancel"));
    cmdOK_->setDefault(true);
    cmdCancel_->setAutoDefault(false);
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCancel_);
    layout->addLayout(buttons);
    connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOKClick(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancelClick(); });
    SetEscapeButton(this, cmdCancel_);
    resize(640, 560);
}

QWidget* frmHarmoniseCharts::buildScalingTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    auto* scaling = new QGroupBox(QStringLiteral("Scales"), page);
    scaling->setObjectName(QStringLiteral("fraScaling"));
    auto* scales = new QGridLayout(scaling);
    chkHarmoniseScales_ = checkBox(QStringLiteral("Harmonise Scales"), scaling, "chkHarmoniseScales");
    scales->addWidget(chkHarmoniseScales_, 0, 0, 1, 2);
    for (Integer k = 0; k <= 1; ++k) {
        cmdChangeScales_[k] =
            button(QStringLiteral("Change ..."), scaling, QStringLiteral("cmdChangeScales_%1").arg(k));
        lblScalesForCharts_[k] = wrapped(QString(), scaling, k == 0 ? "lblScalesForCharts_0" : "lblScalesForCharts_1");
        // The label's access key presses its button.
        lblScalesForCharts_[k]->setWordWrap(false);
        lblScalesForCharts_[k]->setBuddy(cmdChangeScales_[k]);
        scales->addWidget(lblScalesForCharts_[k], 1 + k, 0);
        scales->addWidget(cmdChangeScales_[k], 1 + k, 1);
        connect(cmdChangeScales_[k], &QPushButton::clicked, this, [this, k] { cmdChangeScalesClick(k); });
    }
    chkReverseScale_ = checkBox(QStringLiteral("Reverse the scales on the screen"), scaling, "chkReverseScale");
    chkReverseScale_->setTristate(true);
    scales->addWidget(chkReverseScale_, 3, 0, 1, 2);
    scales->setColumnStretch(0, 1);
    layout->addWidget(scaling);

    auto* limits = new QGroupBox(QStringLiteral("Max && Min for UCL && LCL"), page);
    limits->setObjectName(QStringLiteral("fraMaxMinControlLimits"));
    auto* bounds = new QGridLayout(limits);
    chkHarmoniseLimits_ =
        checkBox(QStringLiteral("Harmonise Control Limits Max and Min"), limits, "chkHarmoniseLimits");
    bounds->addWidget(chkHarmoniseLimits_, 0, 0, 1, 5);
    bounds->addWidget(wrapped(QStringLiteral("Maximum and minimum values for the control limits of the main (or "
                                             "'means') chart can be specified."),
                              limits, "Label3"),
                      1, 0, 1, 5);
    txtMax_ = new QLineEdit(limits);
    txtMax_->setObjectName(QStringLiteral("txtMax"));
    txtMin_ = new QLineEdit(limits);
    txtMin_->setObjectName(QStringLiteral("txtMin"));
    bounds->addWidget(wrapped(QStringLiteral("Max"), limits, "Label4"), 2, 0);
    bounds->addWidget(txtMax_, 2, 1);
    bounds->addWidget(wrapped(QStringLiteral("Min"), limits, "Label5"), 2, 2);
    bounds->addWidget(txtMin_, 2, 3);
    bounds->addWidget(wrapped(QStringLiteral("(blank for none)"), limits, "Label6"), 2, 4);
    layout->addWidget(limits);

    auto* formats = new QGroupBox(QStringLiteral("Number Formatting"), page);
    formats->setObjectName(QStringLiteral("fraNumberFormat"));
    auto* formatGrid = new QGridLayout(formats);
    chkHarmoniseNumberFormat_ =
        checkBox(QStringLiteral("Harmonise Number Formatting"), formats, "chkHarmoniseNumberFormat");
    formatGrid->addWidget(chkHarmoniseNumberFormat_, 0, 0, 1, 2);
    for (Integer k = 0; k <= 1; ++k) {
        cmdNumberFormat_[k] =
            button(QStringLiteral("Change ..."), formats, QStringLiteral("cmdNumberFormat_%1").arg(k));
        lblNumberFormat_[k] = wrapped(QString(), formats, k == 0 ? "lblNumberFormat_0" : "lblNumberFormat_1");
        lblNumberFormat_[k]->setWordWrap(false);
        lblNumberFormat_[k]->setBuddy(cmdNumberFormat_[k]);
        formatGrid->addWidget(lblNumberFormat_[k], 1 + k, 0);
        formatGrid->addWidget(cmdNumberFormat_[k], 1 + k, 1);
        connect(cmdNumberFormat_[k], &QPushButton::clicked, this, [this, k] { cmdNumberFormatClick(Integer(k + 1)); });
    }
    formatGrid->setColumnStretch(0, 1);
    layout->addWidget(formats);

    chkHarmoniseDashboardOrientation_ =
        checkBox(QStringLiteral("Harmonise the Orientation (good/bad) of The Tallyboard Symbols ..."), page,
                 "chkHarmoniseDashboardOrientation");
    connect(chkHarmoniseDashboardOrientation_, &QCheckBox::toggled, this,
            [this](bool ticked) { chkHarmoniseDashboardOrientationClick(ticked); });
    layout->addWidget(chkHarmoniseDashboardOrientation_);
    layout->addStretch(1);
    return page;
}

QWidget* frmHarmoniseCharts::buildTextTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(wrapped(QStringLiteral("The following textual features can be changed by inserting search and "
                                             "replacement text in the boxes below. Note that the changes for any "
                                             "external data attachments will only affect those files which already "
                                             "have attachments."),
                              page, "Label2"));
    fgTextChanges_ = new QTableWidget(page);
    fgTextChanges_->setObjectName(QStringLiteral("fgTextChanges"));
    fgTextChanges_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fgTextChanges_->verticalHeader()->hide();
    fgTextChanges_->installEventFilter(this);
    connect(fgTextChanges_, &QTableWidget::cellDoubleClicked, this, [this] { openEditor(QString()); });
    layout->addWidget(fgTextChanges_, 1);
    txtInput_ = new QLineEdit(fgTextChanges_->viewport());
    txtInput_->setObjectName(QStringLiteral("txtInput"));
    txtInput_->hide();
    txtInput_->installEventFilter(this);
    auto* row = new QHBoxLayout;
    chkSearchForCaseSensitive_ =
        checkBox(QStringLiteral("''Search for\" text is case-sensitive"), page, "chkSearchForCaseSensitive");
    cmdPreviewText_ = button(QStringLiteral("Preview ..."), page, QStringLiteral("cmdPreviewText"));
    connect(cmdPreviewText_, &QPushButton::clicked, this, [this] { cmdPreviewTextClick(); });
    row->addWidget(chkSearchForCaseSensitive_);
    row->addStretch(1);
    row->addWidget(cmdPreviewText_);
    layout->addLayout(row);
    layout->addWidget(
        wrapped(QStringLiteral("Entries which have modifications set are shown in bold and red."), page, "Label7"));
    lblFileNameChange_ = wrapped(QStringLiteral("(Note that the charts will be saved with the newer file name while "
                                                "keeping the existing file unchanged.)"),
                                 page, "lblFileNameChange");
    lblFileNameChange_->hide();
    layout->addWidget(lblFileNameChange_);
    return page;
}

QWidget* frmHarmoniseCharts::buildColoursTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    chkColoursFonts_ = checkBox(
        QStringLiteral("Harmonise the Colours && Fonts based on those found in current chart, with file name:"), page,
        "chkColoursFonts");
    layout->addWidget(chkColoursFonts_);
    lblColsFontsFileName_ = wrapped(QString(), page, "lblColsFontsFileName");
    layout->addWidget(lblColsFontsFileName_);
    layout->addWidget(
        wrapped(QStringLiteral("(To harmonise the colours of the automatically generated Tallyboard "
                               "Symbols - e.g. green for 'good' and red for 'bad' - then please select the "
                               "option 'Harmonise the Orientation (good/bad) of The Tallyboard Symbols' "
                               "under the Scaling tab.)"),
                page, "Label8"));
    layout->addStretch(1);
    return page;
}

// ---- Load ------------------------------------------------------------------------------------

void frmHarmoniseCharts::FormLoad() {
    blnCancel = true;
    const FlagScope loading(blnLoading);
    setWindowIcon(ProgramIcon());
    currentSlot_ = coreState().intCurrentChartSlot;
    HarmoniseSuggestions suggestions;
    ResumeNext steps;
    steps.step([&] { suggestions = SuggestHarmonisedScales(); });
    for (Integer p = 0; p <= 1; ++p)
        lblScalesForCharts_[p]->setText(qs(SuggestedScalesLabel(p, suggestions.scales[p])));
    chkReverseScale_->setCheckState(suggestions.reversal == ReversalState::clear    ? Qt::Unchecked
                                    : suggestions.reversal == ReversalState::ticked ? Qt::Checked
                                                                                    : Qt::PartiallyChecked);
    const WorkingChart& c = workingChart();
    txtMax_->setText(c.blnUclMaximumUsed ? QString::number(double(c.sngUclMaximum)) : QString());
    txtMin_->setText(c.blnLclMinimumUsed ? QString::number(double(c.sngLclMinimum)) : QString());
    chkHarmoniseDashboardOrientation_->setChecked(false);
    blnSymbolsReady = true;
    ShowNumberFormatLabels();
    SetUpTextChangesGrid();
    lblColsFontsFileName_->setText(qs(c.strVarigramFileName));
}

void frmHarmoniseCharts::ShowNumberFormatLabels() {
    const WorkingChart& c = workingChart();
    const auto describe = [&c](Integer which) {
        return qs(DescribeNumberFormat(NumberFormatType(c, which), c.DecPl[which]));
    };
    lblNumberFormat_[0]->setText(QStringLiteral("&General (control limits and data) Number Formatting is: ") +
                                 describe(kGeneralNumberFormat));
    lblNumberFormat_[1]->setText(QStringLiteral("S&caling Number Formatting is: ") + describe(kScalingNumberFormat));
}

void frmHarmoniseCharts::SetUpTextChangesGrid() {
    QTableWidget& g = *fgTextChanges_;
    g.clear();
    g.setColumnCount(3);
    g.setRowCount(int(kTextChangeEntries.size()));
    g.setHorizontalHeaderLabels(
        {QStringLiteral("Entry to Change"), QStringLiteral("Search for"), QStringLiteral("Replace with")});
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics measure(bold);
    int widest = 0;
    for (int r = 0; r < g.rowCount(); ++r) {
        const QString entry = QLatin1String(kTextChangeEntries[std::size_t(r)]);
        widest = std::max(widest, measure.horizontalAdvance(entry));
        for (int col = 0; col < 3; ++col) {
            auto* item = new QTableWidgetItem(col == 0 ? entry : QString());
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment((col == 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            if (r == kSeparatorRow) item->setBackground(palette().color(QPalette::Button));
            g.setItem(r, col, item);
        }
    }
    const int lineHeight = QFontMetrics(font()).height() + 4;
    for (int r = 0; r < g.rowCount(); ++r) g.setRowHeight(r, lineHeight + 4);
    g.setColumnWidth(0, widest + 6 + 12);
    g.horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    g.horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    g.setSelectionMode(QAbstractItemView::SingleSelection);
    g.setCurrentCell(0, 1);
}

// ---- The grid and its editor --------------------------------------------------------------

bool frmHarmoniseCharts::editableCell(int row, int column) const {
    if (row < 0 || row >= fgTextChanges_->rowCount() || column < 1 || column > 2) return false;
    return !fgTextChanges_->item(row, 0)->text().isEmpty();
}

void frmHarmoniseCharts::openEditor(const QString& typed) {
    const int row = fgTextChanges_->currentRow(), column = fgTextChanges_->currentColumn();
    if (!editableCell(row, column) || fgTextChanges_->selectedItems().size() > 1) return;
    editedRow_ = row;
    editedColumn_ = column;
    const QRect cell = fgTextChanges_->visualItemRect(fgTextChanges_->item(row, column));
    txtInput_->setGeometry(cell);
    txtInput_->setText(fgTextChanges_->item(row, column)->text() + typed);
    txtInput_->setCursorPosition(int(txtInput_->text().size()));
    txtInput_->show();
    txtInput_->setFocus();
}

void frmHarmoniseCharts::commitEditor() {
    if (editedRow_ < 0) return;
    const int row = editedRow_, column = editedColumn_;
    fgTextChanges_->item(row, column)->setText(txtInput_->text());
    if (column == 1) markEntry(row);
    closeEditor();
}

void frmHarmoniseCharts::closeEditor() {
    editedRow_ = editedColumn_ = -1;
    txtInput_->hide();
    fgTextChanges_->setFocus();
}

void frmHarmoniseCharts::markEntry(int row) {
    QTableWidgetItem* entry = fgTextChanges_->item(row, 0);
    const bool marked = !fgTextChanges_->item(row, 1)->text().isEmpty();
    QFont look = entry->font();
    look.setBold(marked);
    entry->setFont(look);
    entry->setForeground(marked ? kMarked : palette().color(QPalette::Text));
    if (entry->text() == QLatin1String(kChartFileNameEntry)) lblFileNameChange_->setVisible(marked);
}

bool frmHarmoniseCharts::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtInput_) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                commitEditor();
                return true;
            }
            if (key == Qt::Key_Escape) {
                closeEditor();
                return true;
            }
        }
        // Leaving the editor without Enter drops what was typed.
        if (event->type() == QEvent::FocusOut && txtInput_->isVisible() && editedRow_ >= 0) {
            editedRow_ = editedColumn_ = -1;
            txtInput_->hide();
        }
        return false;
    }
    if (watched == fgTextChanges_ && event->type() == QEvent::KeyPress && !txtInput_->isVisible()) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int row = fgTextChanges_->currentRow(), column = fgTextChanges_->currentColumn();
        // Delete and Backspace clear the cell; Enter and a typed character open the editor;
        // the arrows, Shift and the other keys move and select as the grid does.
        if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) {
            if (editableCell(row, column)) {
                fgTextChanges_->item(row, column)->setText(QString());
                if (column == 1) markEntry(row);
            }
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            openEditor(QString());
            return true;
        }
        const QString text = key->text();
        if (!text.isEmpty() && text.at(0).isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            openEditor(text);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Commands --------------------------------------------------------------------------------

void frmHarmoniseCharts::cmdChangeScalesClick(Integer part) {
    if (OpenScalingFromHarmoniseWindow(this, part))
        lblScalesForCharts_[part]->setText(qs(ChangedScalesLabel(part, workingChart())));
}

void frmHarmoniseCharts::cmdNumberFormatClick(Integer which) {
    const WorkingChart& c = workingChart();
    const Single sample = c.sngMaxScaleValue[0] * Single(std::pow(10.0, double(c.pt[0])));
    OpenNumberFormatDialog(this, which, sample, true);
    ShowNumberFormatLabels();
}

void frmHarmoniseCharts::chkHarmoniseDashboardOrientationClick(bool ticked) {
    if (!ticked || !blnSymbolsReady || blnLoading) return;
    ResumeNext steps;
    StoreChartInSlot(currentSlot_);
    steps.step([] { CallAddOn(kSymbolsAddOnName, false, ""); });
    strSymbolSettings = DashboardSymbolSettings(workingChart());
    steps.step([this] { LoadChartFromSlot(currentSlot_); });
}

void frmHarmoniseCharts::cmdPreviewTextClick() {
    FrmTextReport report(this);
    report.strCaption = "Harmonise Text Preview";
    report.strInitialText = TextChangesPreview(workingChart(), choices().textChanges, choices().caseSensitive);
    report.FormLoad();
    report.txtReport()->setFont(QFont(QStringLiteral("Courier New")));
    showTextReport(report);
}

HarmoniseChoices frmHarmoniseCharts::choices() const {
    HarmoniseChoices c;
    c.scales = chkHarmoniseScales_->isChecked();
    c.reversal = chkReverseScale_->checkState() == Qt::Checked     ? ReversalState::ticked
                 : chkReverseScale_->checkState() == Qt::Unchecked ? ReversalState::clear
                                                                   : ReversalState::mixed;
    c.limits = chkHarmoniseLimits_->isChecked();
    c.limitMaximum = ss(txtMax_->text());
    c.limitMinimum = ss(txtMin_->text());
    c.numberFormat = chkHarmoniseNumberFormat_->isChecked();
    c.dashboardSymbols = chkHarmoniseDashboardOrientation_->isChecked();
    c.symbolSettings = strSymbolSettings;
    c.coloursAndFonts = chkColoursFonts_->isChecked();
    c.caseSensitive = chkSearchForCaseSensitive_->isChecked();
    for (int r = 0; r < fgTextChanges_->rowCount(); ++r)
        c.textChanges.push_back({ss(fgTextChanges_->item(r, 0)->text()), ss(fgTextChanges_->item(r, 1)->text()),
                                 ss(fgTextChanges_->item(r, 2)->text())});
    return c;
}

void frmHarmoniseCharts::cmdOKClick() {
    const HarmoniseChoices chosen = choices();
    if (chosen.limits) {
        if (!ReadLimitBound(chosen.limitMaximum)) {
            ShowMessageBox(kInvalidMaximum, kBoxExclamation);
            return;
        }
        if (!ReadLimitBound(chosen.limitMinimum)) {
            ShowMessageBox(kInvalidMinimum, kBoxExclamation);
            return;
        }
    }
    const std::vector<std::string> summary = HarmoniseSummary(chosen);
    if (summary.empty()) {
        ShowMessageBox(kNoFeatureChosen, kBoxExclamation);
        return;
    }
    if (const std::optional<std::string> refusal = RefuseHarmonise(chosen)) {
        ShowMessageBox(*refusal, kBoxExclamation);
        return;
    }
    std::string question = "The following features will be harmonised for all the currently open charts:\r\n\r\n";
    for (const std::string& line : summary) question += line + "\r\n";
    question += "\r\nClick on OK to harmonise, or cancel to return to the Harmonise window.";
    if (ShowMessageBox(question, kBoxOkCancel + kBoxExclamation) != kAnswerOk) return;
    HarmoniseOpenCharts(chosen);
    blnCancel = false;
    ShowMessageBox(kHarmonisedMessage, kBoxInformation);
    accept();
}

void frmHarmoniseCharts::cmdCancelClick() {
    if (txtInput_->isVisible()) {
        closeEditor();
        return;
    }
    reject();
}

void frmHarmoniseCharts::done(int result) {
    // Cancelled: the changes the Change buttons made to the current chart are taken back.
    if (blnCancel) {
        ResumeNext step;
        step.step([this] { LoadChartFromSlot(currentSlot_); });
    }
    QDialog::done(result);
}

void OpenHarmoniseWindow(QWidget* parent) {
    frmHarmoniseCharts window(parent);
    window.FormLoad();
    if (promptkit::unattended()) {
        window.done(QDialog::Rejected);
        return;
    }
    window.exec();
}

}  // namespace vg
