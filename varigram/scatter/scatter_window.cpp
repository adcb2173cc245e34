/*
 * Shows two charts plotted against each other, or a comparison of several, and keeps the controls
 * in step with the plot. Handlers change the axes, mode or options and call RedrawScatter, which
 * settles what is visible and presses the hidden plot button; cmdplotClick then gathers the state
 * into a view and draws it on the picture or the printer's page. Shared flags keep the order:
 * blnDrawing_ turns away redraws and closing during a drawing, and blnSettingControls_ mutes
 * handlers while code sets controls. Closing ends in done, which hands the choices on.
 */
#include "varigram/scatter/scatter_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <exception>
#include <functional>

#include "platform/graphics/image_target.h"
#include "promptkit/busy_pointer.h"
#include "promptkit/preset_answers.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/flag_scope.h"
#include "shared/widgets/placed_widget.h"
#include "shared/windows/escape_button.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/ports/window_ports.h"
#include "varigram/printing/frmcanprint.h"
#include "varigram/printing/frmprintopt.h"
#include "varigram/printing/logic/multiple_printing.h"
#include "varigram/printing/logic/print_settings.h"
#include "varigram/scatter/logic/lags_chart.h"
#include "varigram/scatter/scatter_titles_dialog.h"
#include "varigram/stats/chart_types.h"

namespace vg {

// The plot picscat: the picture as last drawn, shown as it is.
class ScatterPicture : public QWidget {
public:
    explicit ScatterPicture(QWidget* parent = nullptr) : QWidget(parent) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setMinimumSize(120, 90);
    }
    // update only asks for a repaint, so the new picture appears when Qt next handles paint
    // events.
    void setPicture(const QImage& image) {
        image_ = image;
        update();
    }
    const QImage& image() const { return image_; }
    // Empty until the window sets it; resizeEvent tests it, as calling an empty std::function
    // throws.
    std::function<void()> resized;

protected:
    // A null image, as before the first drawing, paints nothing. The image is not scaled to the
    // widget, which is why a resize has to ask for a new drawing.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (!image_.isNull()) painter.drawImage(0, 0, image_);
    }
    void resizeEvent(QResizeEvent*) override {
        if (resized) resized();
    }

private:
    QImage image_;
};

namespace {

// Limits the up-down but not the text box: a typed 150 leaves the up-down where it was, yet goes
// on to the drawing as the lag.
constexpr int kLagMaximum = 99;
constexpr int kPanelWidth = 184;  // the controls' column; the plot starts 16 pixels to its right
constexpr int kMargin = 16;

// The "Make as Default Chart" box: greyed when the chart's default picture is another add-on's;
// a click ticks a box that is not ticked and clears a ticked one.
class DefaultPictureBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // A plain tristate box would pass through the greyed state on its way round. Here both greyed
    // and unticked lead to ticked, so greyed comes from code and not from a click.
    void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

Integer checkValue(const QCheckBox* box) {
    switch (box->checkState()) {
        case Qt::Checked: return kTicked;
        case Qt::PartiallyChecked: return kGreyed;
        default: return kUnticked;
    }
}

// A value other than kTicked and kGreyed shows as unticked, and checkValue then reads it back as
// kUnticked.
void setCheckValue(QCheckBox* box, Integer value) {
    if (value == kGreyed) box->setTristate(true);
    box->setCheckState(value == kTicked ? Qt::Checked : value == kGreyed ? Qt::PartiallyChecked : Qt::Unchecked);
}

void savePlacement(QWidget& window) {
    ResumeNext steps;  // a placement that cannot be written now is written at the next change
    steps.step([&] { SaveWindowPlacement(PlacedWidget(window, "frmscatter")); });
}

// Runs a handler of the window: a failure is shown, and the window goes on.
template <class Handler>
void guarded(Handler&& handler) {
    // Qt does not support exceptions that leave a slot and pass through its event loop, so they
    // end here. What the handler changed before it failed stays changed.
    try {
        handler();
    } catch (const std::exception& e) {
        ShowMessageBox(std::string("The scatter plot could not be shown:\r\n") + e.what(), kBoxExclamation);
    }
}

// The contains test comes first, so a slot that is not in use gives false and is not looked up.
bool isSubgroupChart(Integer slot) {
    return ChartSlots().contains(slot) && ChartSlots()(slot).CType == chart_type::kSubgroup;
}

}  // namespace

frmscatter::frmscatter(std::vector<ScatterChartTab> tabs, int selectedTab, QWidget* parent)
    : QDialog(parent), tabs_(std::move(tabs)) {
    setObjectName(QStringLiteral("frmscatter"));
    setWindowTitle(QStringLiteral("Scatter Plot"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    // The controls have to exist before load, which fills them from the stored settings and tabs_.
    buildControls();
    load(selectedTab);
}

// The job registered by cmdPrintClick captures this window, so an empty one takes its place before
// the window is gone.
frmscatter::~frmscatter() { SetPrintJob(kPrintJobScatterPlot, {}); }

// Creates the widgets of both modes at once; SetCompareMode and RedrawScatter later decide which
// of them show. Values set before their signal is connected, such as the lag "1", run no handler.
void frmscatter::buildControls() {
    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(8, kMargin, kMargin, kMargin);
    top->setSpacing(kMargin);

    auto* menus = new QMenuBar(this);
    QAction* copy = menus->addAction(QStringLiteral("Cop&y"));
    copy->setObjectName(QStringLiteral("mnucopy"));
    QMenu* viewMenu = menus->addMenu(QStringLiteral("&View"));
    viewMenu->setObjectName(QStringLiteral("mnuView"));
    QAction* refresh = viewMenu->addAction(QStringLiteral("&Refresh"));
    refresh->setObjectName(QStringLiteral("mnuViewRefresh"));
    top->setMenuBar(menus);
    connect(copy, &QAction::triggered, this, [this] { guarded([&] { mnucopyClick(); }); });
    connect(refresh, &QAction::triggered, this, [this] { guarded([&] { RedrawScatter(); }); });

    auto* panel = new QWidget;
    panel->setFixedWidth(kPanelWidth);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    top->addWidget(panel);
    picscat_ = named(new ScatterPicture, "picscat");
    // Over the plot while the chart of lags is worked out.
    ProgressBar1_ = named(new QProgressBar(this), "ProgressBar1");
    // The bar belongs to the window but to no layout, as showLagsProgress sets its geometry by
    // hand.
    ProgressBar1_->hide();
    // The plot keeps its room while the progress bar stands in it, so the controls stay put.
    QSizePolicy keepsRoom = picscat_->sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    picscat_->setSizePolicy(keepsRoom);
    top->addWidget(picscat_, 1);
    picscat_->resized = [this] {
        // Resizes before the first showing draw nothing, because showEvent makes the first drawing
        // once the layout has given the picture its size.
        if (blnActivated_) guarded([&] { RedrawScatter(); });
    };

    // The comparison's list of charts, in place of the axes.
    lstCharts_ = named(new QListWidget, "lstCharts");
    lstCharts_->setMinimumHeight(120);
    chkGraphsFromRows_ = named(new QCheckBox(QStringLiteral("&Graphs from each row")), "chkGraphsFromRows");
    chkGraphsFromRows_->setToolTip(
        QStringLiteral("Causes graphs to be made from each row of data in the subgroup "
                       "chart (if only one subgropu chart is selected)"));
    column->addWidget(lstCharts_);
    column->addWidget(chkGraphsFromRows_);

    static const std::array<const char*, 2> axisCaptions{"&X - Axis", "&Y - Axis"};
    for (int a = 0; a <= 1; ++a) {
        // Index 0 is the X axis and 1 the Y axis, in these widget arrays as in axes_; the handlers
        // capture a by value to know which axis they serve.
        const auto k = static_cast<std::size_t>(a);
        lblaxes_[k] = named(new QLabel(QString::fromLatin1(axisCaptions[k])), "lblaxes", a);
        cmbaxes_[k] = named(new QComboBox, "cmbaxes", a);
        lblaxes_[k]->setBuddy(cmbaxes_[k]);
        framr_[k] = named(new QGroupBox, "framr", a);
        optmrm_[k] = named(new QRadioButton(QStringLiteral("Measurements &Chart")), "optmrm", a);
        optmrr_[k] = named(new QRadioButton(QStringLiteral("Moving Range &Chart")), "optmrr", a);
        auto* parts = new QVBoxLayout(framr_[k]);
        parts->setContentsMargins(6, 2, 6, 2);
        for (QRadioButton* option : {optmrm_[k], optmrr_[k]}) {
            // The window keeps the two apart itself, so that both can be clear.
            option->setAutoExclusive(false);
            parts->addWidget(option);
        }
        // Stays disabled until setUpAxis finds that the axis has a chart with parts to choose
        // from.
        framr_[k]->setEnabled(false);
        column->addWidget(lblaxes_[k]);
        column->addWidget(cmbaxes_[k]);
        column->addWidget(framr_[k]);
        // activated and clicked report what the user does. setCurrentIndex in FillChartList and
        // setChecked in setUpAxis do not emit them, so filling the controls starts none of these
        // three handlers.
        connect(cmbaxes_[k], &QComboBox::activated, this, [this, a] { guarded([&] { cmbaxesClick(a); }); });
        connect(optmrm_[k], &QRadioButton::clicked, this, [this, a] { guarded([&] { optPartClick(a, 0); }); });
        connect(optmrr_[k], &QRadioButton::clicked, this, [this, a] { guarded([&] { optPartClick(a, 1); }); });
    }
    Line1_ = named(new QFrame, "Line1");
    Line1_->setFrameShape(QFrame::HLine);
    Line1_->setFrameShadow(QFrame::Sunken);
    column->addWidget(Line1_);

    lblwrong_ = named(new QLabel(QStringLiteral("The selected charts have a differing number of points")), "lblwrong");
    lblwrong_->setWordWrap(true);
    lblwrong_->setStyleSheet(QStringLiteral("color: red"));
    lblwrong_->hide();
    column->addWidget(lblwrong_);

    fraAutoCorrelate_ = named(new QGroupBox(QStringLiteral("Auto-Correlation")), "fraAutoCorrelate");
    auto* lag = new QVBoxLayout(fraAutoCorrelate_);
    auto* label1 = named(new QLabel(QStringLiteral("&Lag (number of points) to Auto-Correlate by:")), "Label1");
    label1->setWordWrap(true);
    // Two lines in the frame's width, whatever height the layout first asked of it.
    label1->setMinimumHeight(2 * label1->fontMetrics().lineSpacing() + 2);
    txtAutoCorrelate_ = named(new QLineEdit(QStringLiteral("1")), "txtAutoCorrelate");
    txtAutoCorrelate_->setMaximumWidth(60);
    label1->setBuddy(txtAutoCorrelate_);
    udAutoCorrelate_ = named(new QScrollBar(Qt::Vertical), "udAutoCorrelate");
    udAutoCorrelate_->setRange(0, kLagMaximum);
    udAutoCorrelate_->setSingleStep(1);
    udAutoCorrelate_->setPageStep(1);
    udAutoCorrelate_->setValue(1);
    // The upper arrow raises the lag.
    udAutoCorrelate_->setInvertedAppearance(true);
    udAutoCorrelate_->setInvertedControls(true);
    udAutoCorrelate_->setFixedHeight(txtAutoCorrelate_->sizeHint().height());
    auto* lagRow = new QHBoxLayout;
    lagRow->setSpacing(0);
    lagRow->addWidget(txtAutoCorrelate_);
    lagRow->addWidget(udAutoCorrelate_);
    lagRow->addStretch(1);
    auto* label2 = named(new QLabel(QStringLiteral("(Use '+' & '-' to change.)")), "Label2");
    chkAddLagInfoToTitle_ = named(new QCheckBox(QStringLiteral("&Add Lag to Axis Title")), "chkAddLagInfoToTitle");
    cmdChartLags_ = named(new QPushButton(QStringLiteral("Create Chart of L&ags")), "cmdChartLags");
    lag->addWidget(label1);
    lag->addLayout(lagRow);
    lag->addWidget(label2);
    lag->addWidget(chkAddLagInfoToTitle_);
    lag->addWidget(cmdChartLags_);
    fraAutoCorrelate_->hide();
    column->addWidget(fraAutoCorrelate_);
    // Connected both ways: the up-down writes the text, and the text sets the up-down with its
    // signals blocked, which ends the round.
    connect(txtAutoCorrelate_, &QLineEdit::textChanged, this, [this] { txtAutoCorrelateChange(); });
    connect(udAutoCorrelate_, &QScrollBar::valueChanged, this, [this](int v) { udAutoCorrelateChange(v); });

    chkTogether_ = named(new QCheckBox(QStringLiteral("Centre &Together")), "chkTogether");
    chkVarySymbols_ = named(new QCheckBox(QStringLiteral("&Vary Symbols")), "chkVarySymbols");
    chkEqualDist_ = named(new QCheckBox(QStringLiteral("Equal &Distribution")), "chkEqualDist");
    chkJoinBetweenMissing_ = named(new QCheckBox(QStringLiteral("&Join Gaps in Lines")), "chkJoinBetweenMissing");
    chkZeroLine_ = named(new QCheckBox(QStringLiteral("Show &Zero Line")), "chkZeroLine");
    for (QCheckBox* box : {chkTogether_, chkVarySymbols_, chkEqualDist_, chkJoinBetweenMissing_, chkZeroLine_}) {
        box->hide();
        column->addWidget(box);
    }
    chkSolidSymbolsForCorrelation_ =
        named(new QCheckBox(QStringLiteral("Use solid &symbols")), "chkSolidSymbolsForCorrelation");
    chkSolidSymbolsForCorrelation_->hide();
    column->addWidget(chkSolidSymbolsForCorrelation_);
    column->addStretch(1);

    chkDefaultPicture_ = named(new DefaultPictureBox(QStringLiteral("Make as Default Chart")), "chkDefaultPicture");
    chkDefaultPicture_->setToolTip(QStringLiteral(
        "Makes the current scatter plot or comparison chart as the default chart in place of the control chart."));
    column->addWidget(chkDefaultPicture_);
    column->addSpacing(8);
    cmdCompare_ = named(new QPushButton(QStringLiteral("Co&mpare")), "cmdCompare");
    cmdtitles_ = named(new QPushButton(QStringLiteral("&Titles")), "cmdtitles");
    cmdPrint_ = named(new QPushButton(QStringLiteral("&Print")), "cmdPrint");
    cmdclose_ = named(new QPushButton(QStringLiteral("Clos&e")), "cmdclose");
    cmdplot_ = named(new QPushButton(QStringLiteral("Plot")), "cmdplot");
    // Hidden, yet pressed by code: RedrawScatter and each printed copy call click() on it, so
    // screen and printer share one path. It must stay enabled, since click() does nothing on a
    // disabled button.
    cmdplot_->hide();
    for (QPushButton* b : {cmdCompare_, cmdtitles_, cmdPrint_, cmdclose_}) {
        // An auto-default button becomes the dialog's default when it gets the focus. With that
        // switched off, Enter on one of these buttons does not take the default from Close.
        b->setAutoDefault(false);
        column->addWidget(b);
    }
    column->addWidget(cmdplot_);
    cmdChartLags_->setAutoDefault(false);
    cmdclose_->setDefault(true);

    // Every redraw by a click goes through the window's guard against code that sets controls.
    const auto redrawOnClick = [this](QCheckBox* box) {
        connect(box, &QCheckBox::clicked, this, [this] {
            if (!blnSettingControls_) guarded([&] { RedrawScatter(); });
        });
    };
    for (QCheckBox* box : {chkAddLagInfoToTitle_, chkGraphsFromRows_, chkJoinBetweenMissing_,
                           chkSolidSymbolsForCorrelation_, chkVarySymbols_, chkZeroLine_})
        redrawOnClick(box);
    connect(chkTogether_, &QCheckBox::clicked, this, [this] { guarded([&] { chkTogetherClick(); }); });
    connect(chkEqualDist_, &QCheckBox::clicked, this, [this] { guarded([&] { chkEqualDistClick(); }); });
    // view() does not read this box, so a click needs the controls settled but no new drawing.
    connect(chkDefaultPicture_, &QCheckBox::clicked, this, [this] {
        if (!blnSettingControls_) SetCompareMode();
    });
    // itemChanged comes from ticks set by code as well as by the user, so load and cmdCompareClick
    // raise the flag while they change the list.
    connect(lstCharts_, &QListWidget::itemChanged, this, [this] {
        if (!blnSettingControls_) guarded([&] { RedrawScatter(); });
    });
    connect(cmdCompare_, &QPushButton::clicked, this, [this] { guarded([&] { cmdCompareClick(); }); });
    connect(cmdtitles_, &QPushButton::clicked, this, [this] { guarded([&] { cmdtitlesClick(); }); });
    connect(cmdPrint_, &QPushButton::clicked, this, [this] { guarded([&] { cmdPrintClick(); }); });
    connect(cmdclose_, &QPushButton::clicked, this, [this] { cmdcloseClick(); });
    SetEscapeButton(this, cmdclose_);
    connect(cmdplot_, &QPushButton::clicked, this, [this] { guarded([&] { cmdplotClick(); }); });
    connect(cmdChartLags_, &QPushButton::clicked, this, [this] { guarded([&] { cmdChartLagsClick(); }); });

    // The window sees the keys before its controls (the lag keys).
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

// Fills the controls from the stored state in a fixed order: options and mode, then the list and
// axis boxes, then axes_ from those boxes, and last the visibility and titles, which are worked
// out from all of these.
void frmscatter::load(int selectedTab) {
    // 1: where the window was; maximised the first time.
    PlacedWidget placed(*this, "frmscatter");
    ResumeNext().step([&] { RestoreWindowPlacement(placed, kWindowMaximised); });
    // Setting the lag text below emits textChanged, whose handler would draw before the axes are
    // known. The flag holds that redraw back.
    FlagScope settingControls(blnSettingControls_);
    blnDrawing_ = false;
    // 2: every slot holds its chart's latest state.
    StoreChartInSlot(coreState().intCurrentChartSlot);
    // 4 and 5: the default picture, and the options.
    const WorkingChart& chart = workingChart();
    setCheckValue(chkDefaultPicture_, DefaultPictureCheckValue(chart.strDefaultPictureFromAddOn));
    const ScatterSettings settings = LoadScatterSettings(chart);
    showOptions(settings.options);
    blnCompareMode_ = settings.compareMode;
    // No setting of its own is read for the rows box: it follows the stored mode, and view()
    // ignores the tick when the ticked entries do not allow it.
    chkGraphsFromRows_->setChecked(settings.compareMode);
    // 6 and 7: the remembered partner, and the open charts.
    const std::optional<ScatterPartner> partner = RememberedScatterPartner(chart);
    lstCharts_->clear();
    for (std::size_t i = 0; i < tabs_.size(); ++i)
        FillChartList(tabs_[i], static_cast<int>(i) == selectedTab, partner && tabs_[i].slot == partner->slot,
                      partner.has_value());
    // 8: what each axis shows.
    for (int a = 0; a <= 1; ++a) {
        std::optional<Integer> part;
        // currentIndex is -1 when a box has no choice, so it is raised to 0, the first entry. A
        // box without entries falls back on the current chart's slot.
        const int index = std::max(cmbaxes_[std::size_t(a)]->currentIndex(), 0);
        const Integer slot = cmbaxes_[std::size_t(a)]->count() > 0
                                 ? static_cast<Integer>(cmbaxes_[std::size_t(a)]->itemData(index).toInt())
                                 : coreState().intCurrentChartSlot;
        // The remembered part belongs to the partner's chart, so it is used on the Y axis alone,
        // and there only if that slot is shown. Otherwise part stays empty and ChooseScatterAxis
        // decides.
        if (a == 1 && partner && partner->slot == slot) part = partner->part;
        axes_.slot[std::size_t(a)] = slot;
        setUpAxis(a, part);
    }
    // 9.
    SetCompareMode();
    // Must follow the axis loop, because the titles and the lag mode are worked out from axes_.
    if (!blnCompareMode_) SetScatterTitles();
    blnSettingAxis_ = false;
    blnActivated_ = false;
    SetFormIcon(this);
}

// Adds one tab to the controls: the list gets each entry that ChartListEntries gives, while each
// axis box gets a single entry holding the slot. Tabs whose slot is not in use are left out, so
// positions in the boxes need not match those in tabs_.
void frmscatter::FillChartList(const ScatterChartTab& tab, bool selected, bool partnerTab, bool hasPartner) {
    if (!ChartSlots().contains(tab.slot)) return;
    const QString caption = qs(tab.caption);
    // Marks where this tab's entries begin: with three rows already in the list, first is 3, and a
    // selected tab gets its tick on row 3. That needs at least one entry from ChartListEntries.
    const int first = lstCharts_->count();
    for (const ChartListEntry& e : ChartListEntries(tab.caption, tab.slot, ChartSlots()(tab.slot))) {
        auto* item = new QListWidgetItem(qs(e.text));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        // The number stands for slot and part together; GetChartListItem splits it again wherever
        // an entry is read.
        item->setData(Qt::UserRole, e.itemData);
        // The whole text of an entry that the list is too narrow for.
        item->setToolTip(qs(e.text));
        lstCharts_->addItem(item);
    }
    for (QComboBox* axis : cmbaxes_) axis->addItem(caption, tab.slot);
    // Both boxes receive the same entries in the same order, so one index serves both: the fourth
    // chart added is entry 3 in each.
    const int entry = cmbaxes_[0]->count() - 1;
    if (selected) {
        lstCharts_->item(first)->setCheckState(Qt::Checked);
        cmbaxes_[0]->setCurrentIndex(entry);
        if (!hasPartner) cmbaxes_[1]->setCurrentIndex(entry);
    }
    // One tab can be both the selected one and the partner, and then it stands on both axes.
    if (partnerTab) cmbaxes_[1]->setCurrentIndex(entry);
}

// Works from axes_.slot, so the caller must set the slot first; part and pointCount are written
// here. For a chart without parts both options end up disabled and clear, which optPartClick's
// caller cannot reach and cmdCompareClick reads as part 0.
void frmscatter::setUpAxis(int axis, std::optional<Integer> part) {
    const auto a = static_cast<std::size_t>(axis);
    const ScatterAxisChoice choice = ChooseScatterAxis(axes_.slot[a], part);
    axes_.part[a] = choice.part;
    axes_.pointCount[a] = choice.pointCount;
    framr_[a]->setEnabled(choice.hasParts);
    optmrm_[a]->setEnabled(choice.hasParts);
    optmrr_[a]->setEnabled(choice.hasParts);
    optmrm_[a]->setChecked(choice.hasParts && choice.part == 0);
    optmrr_[a]->setChecked(choice.hasParts && choice.part != 0);
    if (choice.hasParts) {
        optmrm_[a]->setText(qs(choice.firstPartCaption));
        optmrr_[a]->setText(qs(choice.secondPartCaption));
    }
}

// ---- Options ----------------------------------------------------------------------------

ScatterOptions frmscatter::options() const {
    // The lag is passed on as text, just as it stands in the box, even when the box is empty.
    ScatterOptions o;
    o.solidSymbols = checkValue(chkSolidSymbolsForCorrelation_);
    o.lag = ss(txtAutoCorrelate_->text());
    o.addLagToTitle = checkValue(chkAddLagInfoToTitle_);
    o.together = checkValue(chkTogether_);
    o.equalDistribution = checkValue(chkEqualDist_);
    o.varySymbols = checkValue(chkVarySymbols_);
    o.joinBetweenMissing = checkValue(chkJoinBetweenMissing_);
    o.zeroLine = checkValue(chkZeroLine_);
    return o;
}

// The counterpart of options(). Setting the lag text runs txtAutoCorrelateChange, so a caller that
// wants no redraw must hold blnSettingControls_, as load does.
void frmscatter::showOptions(const ScatterOptions& o) {
    setCheckValue(chkSolidSymbolsForCorrelation_, o.solidSymbols);
    txtAutoCorrelate_->setText(qs(o.lag));
    setCheckValue(chkAddLagInfoToTitle_, o.addLagToTitle);
    setCheckValue(chkTogether_, o.together);
    setCheckValue(chkEqualDist_, o.equalDistribution);
    setCheckValue(chkVarySymbols_, o.varySymbols);
    setCheckValue(chkJoinBetweenMissing_, o.joinBetweenMissing);
    setCheckValue(chkZeroLine_, o.zeroLine);
}

// Pairs each ticked entry's data with its row, from top to bottom, so front() is the topmost tick;
// done relies on this for the first ticked slot.
std::vector<ComparedEntry> frmscatter::tickedEntries() const {
    std::vector<ComparedEntry> entries;
    for (int i = 0; i < lstCharts_->count(); ++i)
        if (lstCharts_->item(i)->checkState() == Qt::Checked)
            entries.push_back({static_cast<Integer>(lstCharts_->item(i)->data(Qt::UserRole).toInt()), Integer(i)});
    return entries;
}

// Graphs from each row apply to exactly one ticked entry, the first part of a sub-group chart.
bool frmscatter::graphsFromRowsOffered() const {
    const std::vector<ComparedEntry> ticked = tickedEntries();
    // Exactly one tick is required, and testing this first also keeps front() from being called on
    // an empty vector.
    if (ticked.size() != 1) return false;
    const ChartListItem item = GetChartListItem(ticked.front().itemData);
    return item.part == 0 && isSubgroupChart(item.slot);
}

// Worked out afresh on each call, so a change to axes_ or the mode counts at once without a flag
// to keep in step.
bool frmscatter::lagMode() const { return IsAutoCorrelationMode(blnCompareMode_, axes_); }

ScatterView frmscatter::view() const {
    ScatterView v;
    v.axes = axes_;
    v.compareMode = blnCompareMode_;
    v.options = options();
    // The box can keep its tick while it is hidden or no longer applies, so the tick counts only
    // together with graphsFromRowsOffered.
    v.graphsFromRows = chkGraphsFromRows_->isChecked() && graphsFromRowsOffered();
    v.ticked = tickedEntries();
    return v;
}

// Replaces the shared titles, including texts typed in the titles dialog. It is therefore called
// where an axis, a part or the lag is set, and not from RedrawScatter, which would wipe the typed
// texts at each drawing.
void frmscatter::SetScatterTitles() { scatterTitles() = ScatterTitlesFor(axes_, lagMode()); }

// ---- Mode and drawing ---------------------------------------------------------------------

void frmscatter::SetCompareMode() {
    // Changing what is visible can resize the picture, and a resize asks for a redraw. While this
    // flag is up RedrawScatter returns at once, so such a call does not nest.
    FlagScope drawing(blnDrawing_);
    FlagScope settingControls(blnSettingControls_);
    const bool compare = blnCompareMode_;
    for (std::size_t a = 0; a <= 1; ++a) {
        lblaxes_[a]->setVisible(!compare);
        cmbaxes_[a]->setVisible(!compare);
        framr_[a]->setVisible(!compare);
        cmbaxes_[a]->setEnabled(!compare);
    }
    Line1_->setVisible(!compare);
    // The button names the mode it leads to, not the one that is showing.
    cmdCompare_->setText(compare ? QStringLiteral("Scatte&r") : QStringLiteral("Co&mpare"));
    lstCharts_->setVisible(compare);
    cmdtitles_->setVisible(!compare);
    if (compare) {
        lblwrong_->hide();
        fraAutoCorrelate_->hide();
    }
    for (QCheckBox* box : {chkTogether_, chkVarySymbols_, chkEqualDist_, chkJoinBetweenMissing_, chkZeroLine_})
        box->setVisible(compare);
    const bool rows = chkGraphsFromRows_->isChecked() && graphsFromRowsOffered();
    // Offered in two cases: a comparison that makes graphs from each row, and a scatter plot in
    // lag mode. A hidden box keeps its state, and done still reads it.
    chkDefaultPicture_->setVisible(compare ? rows : lagMode());
    if (compare) {
        // A list locked by a rows box that no longer applies would keep its ticks for good.
        lstCharts_->setEnabled(!rows);
        chkGraphsFromRows_->setEnabled(true);
    } else {
        // Showing the box again is left to RedrawScatter, which also checks that the ticked entry
        // allows it.
        chkGraphsFromRows_->hide();
    }
}

void frmscatter::RedrawScatter() {
    // Turns away a redraw asked for from within a drawing, a change of mode or the lags
    // calculation.
    if (blnDrawing_) return;
    const promptkit::BusyPointer hourglass;
    SetCompareMode();
    // With 24 points on X and 25 on Y the warning appears, but the plot is drawn all the same.
    lblwrong_->setVisible(!blnCompareMode_ && axes_.pointCount[0] != axes_.pointCount[1]);
    fraAutoCorrelate_->setVisible(lagMode());
    chkSolidSymbolsForCorrelation_->setVisible(!blnCompareMode_);
    chkGraphsFromRows_->setVisible(blnCompareMode_ && graphsFromRowsOffered());
    // Comes last, when the controls are settled. click() runs cmdplotClick before it returns,
    // inside that button's own guard, so a failed drawing is reported there and does not reach
    // this method's caller.
    cmdplot_->click();
}

void frmscatter::cmdplotClick() {
    FlagScope drawing(blnDrawing_);
    // While the scatter job prints, the plot goes onto the printer's page.
    if (drawingState().printing() && drawingState().printer) {
        DrawScatterView(*drawingState().printer, true, view(), scatterTitles());
        // The picture on the screen stays as it was while a page is printed.
        return;
    }
    const QSize size = picscat_->size();
    // A picture squeezed to no width or height still gives an image of at least 1 by 1 pixel.
    ImageTarget target(std::max(size.width(), 1), std::max(size.height(), 1), drawingState().lngBackgroundColour);
    target.SetScaleMode(kScalePixels);
    DrawScatterView(target, false, view(), scatterTitles());
    // The target ends with this method, so the picture gets a deep copy with pixels of its own.
    picscat_->setPicture(target.image().copy());
}

QImage frmscatter::picture() const { return picscat_->image(); }

// ---- Events -----------------------------------------------------------------------------

void frmscatter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window that is hidden and shown again keeps its picture and is not drawn anew here.
    if (blnActivated_) return;
    // The first showing draws, at the size the layout gave the picture.
    guarded([&] { RedrawScatter(); });
    // Set after the drawing, so a resize during it starts no second one; from now on each resize
    // of the picture asks for a redraw. As the drawing is guarded, this line is reached even if it
    // failed with a standard exception.
    blnActivated_ = true;
}

void frmscatter::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Sizes the window takes before it is visible, as while its placement is being restored, are
    // not written back.
    if (isVisible()) savePlacement(*this);
}

void frmscatter::cmbaxesClick(int axis) {
    if (blnSettingControls_) return;
    const auto a = static_cast<std::size_t>(axis);
    {
        // While setUpAxis sets the option buttons, optPartClick would take no part from them, so
        // axes_ keeps what setUpAxis chose.
        FlagScope settingAxis(blnSettingAxis_);
        axes_.slot[a] = static_cast<Integer>(cmbaxes_[a]->currentData().toInt());
        setUpAxis(axis, std::nullopt);
    }
    // The titles come before the redraw, because cmdplotClick hands them to the drawing.
    SetScatterTitles();
    RedrawScatter();
}

// part is 0 for the first option and 1 for the second. The buttons are put right even while a flag
// is up; storing the part, renewing the titles and redrawing are then left out.
void frmscatter::optPartClick(int axis, Integer part) {
    const auto a = static_cast<std::size_t>(axis);
    // The two options of an axis exclude each other; a click on the chosen one keeps it.
    optmrm_[a]->setChecked(part == 0);
    optmrr_[a]->setChecked(part != 0);
    if (blnSettingControls_ || blnSettingAxis_) return;
    axes_.part[a] = part;
    SetScatterTitles();
    RedrawScatter();
}

void frmscatter::cmdCompareClick() {
    // Going back to the scatter plot leaves the ticks alone, but the next change to the comparison
    // sets them anew from the axes.
    blnCompareMode_ = !blnCompareMode_;
    if (blnCompareMode_) {
        // Each setCheckState that changes a tick emits itemChanged; without the flag the list
        // would be redrawn once for each of them, with the ticks half set.
        FlagScope settingControls(blnSettingControls_);
        // The comparison starts with the charts that were on the axes.
        for (int i = 0; i < lstCharts_->count(); ++i) {
            QListWidgetItem* item = lstCharts_->item(i);
            const ChartListItem entry = GetChartListItem(static_cast<Integer>(item->data(Qt::UserRole).toInt()));
            bool onAxis = false;
            for (std::size_t a = 0; a <= 1; ++a) {
                // Example: X shows slot 2 with its second option chosen, so the entry for slot 2,
                // part 1 is ticked, and part 0 of that slot is not unless Y shows it. A chart
                // without parts has both options clear and counts as part 0.
                const Integer part = optmrr_[a]->isChecked() ? 1 : 0;
                onAxis = onAxis ||
                         (entry.slot == static_cast<Integer>(cmbaxes_[a]->currentData().toInt()) && entry.part == part);
            }
            item->setCheckState(onAxis ? Qt::Checked : Qt::Unchecked);
        }
    }
    RedrawScatter();
}

void frmscatter::chkTogetherClick() {
    if (blnSettingControls_) return;
    {
        FlagScope settingControls(blnSettingControls_);
        // Cleared whether Centre Together was just ticked or unticked. With chkEqualDistClick this
        // keeps a rule after a click on either box: Equal Distribution is ticked only along with
        // Centre Together.
        chkEqualDist_->setChecked(false);
    }
    RedrawScatter();
}

void frmscatter::chkEqualDistClick() {
    if (blnSettingControls_) return;
    {
        FlagScope settingControls(blnSettingControls_);
        // Centre Together is ticked even when the click has just cleared Equal Distribution.
        chkTogether_->setChecked(true);
    }
    RedrawScatter();
}

void frmscatter::txtAutoCorrelateChange() {
    const QString text = txtAutoCorrelate_->text();
    // The up-down follows a lag typed within its range.
    bool whole = false;
    const int typed = text.trimmed().toInt(&whole);
    // Spaces around the number are allowed, so " 7 " sets 7, while 100, -1 and 2.5 leave the
    // up-down where it was.
    if (whole && typed >= 0 && typed <= kLagMaximum) {
        // Without the blocker the up-down would write its value back into the box, turning a typed
        // "05" into "5" during the typing.
        const QSignalBlocker quiet(udAutoCorrelate_);
        udAutoCorrelate_->setValue(typed);
    }
    // Placed after the up-down has followed, so that load, which holds the flag, still brings it
    // in step with the stored lag.
    if (blnSettingControls_ || !IsNumeric(ss(text))) return;
    // A failure of this redraw is not reported (the next key may mend the text).
    try {
        SetScatterTitles();
        RedrawScatter();
    } catch (const std::exception&) {
    }
}

// Does not redraw itself: the changed text runs txtAutoCorrelateChange, which renews the titles
// and the plot.
void frmscatter::udAutoCorrelateChange(int value) { txtAutoCorrelate_->setText(QString::number(value)); }

// True means that the key is used up, also at the end of the range: at 99 a '+' changes nothing
// but is not passed on. '=' and '_' count as well, being on the same keys as '+' and '-' on many
// keyboards.
bool frmscatter::lagKey(int key) {
    if (!lagMode()) return false;
    if (key == '+' || key == '=') {
        if (udAutoCorrelate_->value() < udAutoCorrelate_->maximum())
            udAutoCorrelate_->setValue(udAutoCorrelate_->value() + 1);
        return true;
    }
    if (key == '-' || key == '_') {
        if (udAutoCorrelate_->value() > udAutoCorrelate_->minimum())
            udAutoCorrelate_->setValue(udAutoCorrelate_->value() - 1);
        return true;
    }
    return false;
}

// buildControls installs this filter on the child widgets, so a key arrives here before the
// control that has the focus. In lag mode a '+' or '-' typed in the lag box therefore steps the
// lag and does not enter the text.
bool frmscatter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Keys such as the arrows give no text, so the size is tested before the first character
        // is read.
        if (text.size() == 1 && lagKey(text.at(0).unicode())) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmscatter::cmdChartLagsClick() {
    const Integer part = axes_.part[0];
    const Integer last = axes_.pointCount[0];
    // The correlations below are worked out on workingChart(), so the X axis's chart has to be
    // loaded first.
    LoadChartFromSlot(axes_.slot[0]);
    const LagLimits limits = LagLimitsFor(CountPlottedPoints(part, last));
    const int answer = ShowMessageBox(LagsQuestion(limits), kBoxYesNoCancel + kBoxQuestion);
    if (answer != kAnswerYes && answer != kAnswerNo) return;
    // Yes takes the recommended number of lags and No the largest possible one; any other answer
    // has already ended the method.
    const Integer maxLag = answer == kAnswerYes ? limits.recommended : limits.possible;

    // Stays false when guarded catches a failure, so a failure and a refusal by MakeLagsChart both
    // bring the plot back.
    bool made = false;
    {
        // processEvents below lets clicks and keys through during the calculation. With this flag
        // up, redrawing and closing are turned away, so the window cannot close under it. The
        // block must end before done, which returns at once while the flag is up.
        FlagScope drawing(blnDrawing_);
        const promptkit::BusyPointer hourglass;
        showLagsProgress(true, maxLag);
        guarded([&] {
            const std::vector<Correlation> lags =
                AutoCorrelationsByLag(workingChart(), part, last, maxLag, [this](Integer lag) {
                    ProgressBar1_->setValue(lag);
                    QApplication::processEvents();
                });
            made = MakeLagsChart(lags, scatterTitles().axisTitle[0]);
        });
    }
    if (!made) {
        showLagsProgress(false, 0);
        return;
    }
    // The new chart stays current: closing changes nothing more.
    blnExternalUse_ = true;
    done(QDialog::Accepted);
}

// The progress bar across the middle of the plot while the lags are worked out, in its place.
void frmscatter::showLagsProgress(bool shown, Integer maxLag) {
    if (shown) {
        const QRect plot = picscat_->geometry();
        // A range from 0 to 0 would make QProgressBar show a busy indicator without steps, so the
        // maximum is at least 1.
        ProgressBar1_->setRange(0, std::max<int>(maxLag, 1));
        ProgressBar1_->setValue(0);
        // The bar's top edge goes to half the plot's height: a plot with top 40 and height 400
        // gets it at 240.
        ProgressBar1_->setGeometry(plot.left(), plot.top() + plot.height() / 2, plot.width(),
                                   ProgressBar1_->sizeHint().height());
        ProgressBar1_->raise();
    }
    ProgressBar1_->setVisible(shown);
    picscat_->setVisible(!shown);
    cmdChartLags_->setEnabled(!shown);
    // repaint paints before it returns, whereas update would wait for events, which are not
    // handled until the first progress call.
    if (shown) repaint();
}

void frmscatter::cmdtitlesClick() {
    if (!promptkit::unattended()) {
        frmsctitles dialog(this);
        dialog.exec();
    }
    // Redraws after Cancel as well; the shared titles are then unchanged, and so is what the plot
    // shows of them.
    RedrawScatter();
}

void frmscatter::cmdPrintClick() {
    CoreState& core = coreState();
    // Cleared beforehand so that it can serve as the answer of the print options: if it is still 0
    // after they close, nothing is printed.
    core.blnNeedsRedraw = 0;
    printSettings().PrintJobType = kPrintJobScatterPlot;
    ResumeNext steps;
    steps.step([&] { ShowPrintOptions(this); });
    if (core.blnNeedsRedraw == 0) return;
    core.lngErrorCode = 0;
    // Each copy presses the plot button with the printer as the drawing's.
    SetPrintJob(kPrintJobScatterPlot,
                [this](PrintJobRun& run) { PrintPlotCopies(run, [this](DrawingTarget&) { cmdplot_->click(); }); });
    steps.step([&] { ShowPrintJobRunner(this); });
    // cmdplotClick draws on the printer for as long as both of these are set. They are cleared
    // before the redraw, which would otherwise go to the page and not to the screen.
    drawingState().blnPrinting = 0;
    drawingState().printer = nullptr;
    RedrawScatter();
}

void frmscatter::mnucopyClick() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // Takes the picture as last drawn, at its size in the window, without a new drawing.
    clipboard->setImage(picscat_->image());
}

// Gives the longest beginning of the text that fits, trying one character more each time. With
// characters 7 pixels wide and room for 50, seven take 49 and eight take 56, so seven are kept. If
// even the first is too wide, the result is empty.
std::string frmscatter::FitCaption(const std::string& text, int widthPixels) const {
    const QFontMetrics metrics = fontMetrics();
    const QString whole = qs(text);
    if (metrics.horizontalAdvance(whole) <= widthPixels) return text;
    for (int n = 1; n <= whole.size(); ++n)
        if (metrics.horizontalAdvance(whole.left(n)) > widthPixels) return ss(whole.left(n - 1));
    return text;
}

// ---- Closing ----------------------------------------------------------------------------

void frmscatter::cmdcloseClick() {
    if (!blnDrawing_) close();
}

// QDialog::closeEvent calls reject for a visible dialog, and reject leads to done, so closing by
// the title bar stores the same choices as the other ways.
void frmscatter::closeEvent(QCloseEvent* event) {
    // No closing while a picture is drawn.
    if (blnDrawing_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Esc can come here without passing closeEvent, so the drawing flag is tested here too.
void frmscatter::reject() {
    if (!blnDrawing_) QDialog::reject();
}

void frmscatter::done(int result) {
    if (blnDrawing_) return;
    if (!closed_ && !blnExternalUse_) {
        // Set before the work, so that a second call of done, even one made during it, does not
        // store the choices again.
        closed_ = true;
        savePlacement(*this);
        ScatterClosing closing;
        closing.axes = axes_;
        closing.compareMode = blnCompareMode_;
        closing.graphsFromRows = chkGraphsFromRows_->isChecked() && graphsFromRowsOffered();
        const std::vector<ComparedEntry> ticked = tickedEntries();
        // With nothing ticked, firstTickedSlot keeps the value that ScatterClosing gives it.
        if (!ticked.empty()) closing.firstTickedSlot = GetChartListItem(ticked.front().itemData).slot;
        closing.defaultPicture = checkValue(chkDefaultPicture_);
        closing.options = options();
        // A failure is shown to the user, and the window still closes below.
        guarded([&] { CloseScatterWindow(closing); });
    }
    QDialog::done(result);
}

}  // namespace vg
