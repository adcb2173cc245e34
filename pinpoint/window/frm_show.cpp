/*
 * Builds the modal options window, fills it from the caller's OptionsWindowFields and the chart,
 * and writes the choices back when OK is pressed. The constructor makes four frames that share one
 * grid cell, and load() sets their controls and shows the frame of the current tab. From then on
 * the controls themselves hold the choices, apart from the colours, which are kept in colours_.
 * ok() copies the choices into the fields, saves the colours itself and closes the window; any
 * other way out leaves the fields marked as cancelled. InstallPinpointWindows must have run before
 * the add-on can open the window.
 */
#include "pinpoint/window/frm_show.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <functional>
#include <optional>

#include "promptkit/addon_box.h"
#include "promptkit/box_answering.h"
#include "promptkit/preset_answers.h"
#include "runtime/flag_scope.h"
#include "shared/addon_contract/addon_data_object.h"
#include "shared/addon_contract/addon_messages.h"
#include "shared/windows/design_layout.h"
#include "shared/windows/escape_button.h"

namespace vg::pinpoint {

using promptkit::PresetAnswer;
using promptkit::toQString;

namespace {

// Window order of the buttons, as preset answers number them.
enum ButtonNumber { kOK = 1, kCancel };

// Hands the widget back so that it can be made, named and stored in one expression. The object
// names matter beyond layout: applyPresetAnswer finds its buttons by them.
template <typename W>
W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}
template <typename W>
W* named(W* widget, const char* name) {
    return named(widget, QString::fromLatin1(name));
}
// Gives the members of a control array their names: "cmbReflines" and 1 make "cmbReflines_1".
QString indexed(const char* name, int n) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(n); }

// A picture that answers a click and a double click.
class ClickablePicture : public QLabel {
public:
    // Either handler may be left unset; the events test for that before calling it.
    std::function<void()> clicked;
    std::function<void()> doubleClicked;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (clicked && e->button() == Qt::LeftButton) clicked();
        QLabel::mousePressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (doubleClicked && e->button() == Qt::LeftButton) doubleClicked();
        // Qt's default handling of a double click calls mousePressEvent again, so clicked, if set,
        // runs for the first press and once more here. A handler for clicked must therefore bear
        // being repeated, as checking a radio button does.
        QLabel::mouseDoubleClickEvent(e);
    }
};

// The colour number keeps red in the lowest byte, then green, then blue, which is not the order of
// Qt's own QRgb. For example 33023 (0x0080FF) gives red 255, green 128, blue 0.
QColor toQColor(Long rgb) { return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF)); }
// The inverse of toQColor; the alpha of the Qt colour is dropped.
Long fromQColor(const QColor& c) { return Long(c.red()) | Long(c.green()) << 8 | Long(c.blue()) << 16; }

// The picture of a direction: an up-triangle over a down-triangle in the colours of good and bad.
QPixmap directionPicture(const QColor& up, const QColor& down) {
    QPixmap picture(40, 48);
    // A new pixmap has undefined contents, so it is cleared before the triangles are drawn.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    auto triangle = [&p](QPointF a, QPointF b, QPointF c, const QColor& colour) {
        QPainterPath path(a);
        path.lineTo(b);
        path.lineTo(c);
        path.closeSubpath();
        p.fillPath(path, colour);
        p.drawPath(path);
    };
    // The upper triangle spans y 2 to 22 and the lower one 26 to 46, which leaves a gap of 4 and a
    // margin of 2 in the height of 48 for the outlines.
    triangle({20, 2}, {36, 22}, {4, 22}, up);
    triangle({4, 26}, {36, 26}, {20, 46}, down);
    return picture;
}

// The colour chosen in Qt's colour dialog (object name "ColourChooser"); none when cancelled.
std::optional<Long> chooseColour(QWidget* parent, Long start) {
    // An unattended run gets no chooser, which would wait for a person; the caller treats the
    // empty result like a cancelled choice.
    if (promptkit::unattended()) return std::nullopt;
    QColorDialog chooser(toQColor(start), parent);
    chooser.setObjectName(QStringLiteral("ColourChooser"));
    // Qt's own dialog is a widget with the object name set above; a native one would not offer its
    // controls as Qt widgets.
    chooser.setOption(QColorDialog::DontUseNativeDialog);
    if (chooser.exec() != QDialog::Accepted) return std::nullopt;
    return fromQColor(chooser.selectedColor());
}

QLabel* wrapped(const char* text) {
    auto* label = new QLabel(QString::fromLatin1(text));
    label->setWordWrap(true);
    return label;
}

}  // namespace

// Keeps references to the fields and the chart, so both must outlive the window. The controls have
// to exist before load() runs, which is why it comes last.
FrmShow::FrmShow(OptionsWindowFields& fields, const AddOnDataObject& chart, QWidget* owner)
    : QDialog(owner), fields_(fields), data_(chart) {
    setObjectName(QStringLiteral("frmShow"));
    setWindowTitle(QStringLiteral("The Tallyboard Options"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // Tab n belongs to frame n: the captions, keys and tips here and the frames in fraOptions_
    // below must stay in the same order.
    tabs_ = named(new QTabBar, "tabOptions");
    const char* const captions[] = {"&Good or Bad", "Based on R&eference Lines", "Symbol &Options", "&Colours"};
    const char* const keys[] = {"GoodBad", "Targets", "SymbolOptions", "Colours"};
    const char* const tips[] = {"Selects whether up or down is good or bad",
                                "Selects if the targets on a chart are to be used in place of the control limits",
                                "Selects whether the symbols in the charts will be changed, and if so how",
                                "Selects the colours to be used in the dials and symbols"};
    for (int n = 0; n < 4; ++n) {
        tabs_->addTab(QString::fromLatin1(captions[n]));
        tabs_->setTabData(n, QString::fromLatin1(keys[n]));
        tabs_->setTabToolTip(n, QString::fromLatin1(tips[n]));
    }
    fraOptions_ = {directionFrame(), targetsFrame(), symbolsFrame(), coloursFrame()};
    auto* pages = new QGridLayout;
    for (int n = 0; n < 4; ++n) {
        fraOptions_[std::size_t(n)]->setObjectName(indexed("fraOptions", n));
        fraOptions_[std::size_t(n)]->setAutoFillBackground(true);
        fraOptions_[std::size_t(n)]->setBackgroundRole(QPalette::Button);
        // All four frames go into the same cell, so just one of them may be visible at a time;
        // showFrame sees to that.
        pages->addWidget(fraOptions_[std::size_t(n)], 0, 0);
    }
    // Every frame takes the place of the largest, so that the window keeps its size from tab to tab.
    QSize largest;
    // The largest size is gathered over all frames first and applied in a second loop, since a
    // frame visited early cannot know the size of a later one.
    for (QWidget* frame : fraOptions_) largest = largest.expandedTo(frame->sizeHint());
    for (QWidget* frame : fraOptions_) frame->setMinimumSize(largest);
    // Connected only after the tabs and frames exist: adding the first tab makes it current and
    // emits this signal, and showFrame would then meet null frames.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { showFrame(index); });

    auto* cmdOK = named(new QPushButton(QStringLiteral("OK")), "cmdOK");
    auto* cmdCancel = named(new QPushButton(QStringLiteral("Cancel")), "cmdCancel");
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &FrmShow::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    SetEscapeButton(this, cmdCancel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    // The widgets were made without a parent. Putting the layouts that hold them into the window's
    // layout makes them its children, so the window deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(pages);
    layout->addLayout(buttons);
    // Links each target list to the next, 0 to 1 and 1 to 2, so that Tab goes from upper to centre
    // to lower.
    for (std::size_t n = 1; n < cmbReflines_.size(); ++n) setTabOrder(cmbReflines_[n - 1], cmbReflines_[n]);
    load();
}

// The three radio buttons end up with the group box as their parent, and Qt makes radio buttons of
// one parent exclude each other.
QWidget* FrmShow::directionFrame() {
    auto* frame = new QWidget;
    auto* group = named(new QGroupBox(QStringLiteral("Up or Down - Good or Bad?")), "fraGoodBad");
    optLeftGoodRightBad_ = named(new QRadioButton(QStringLiteral("Up=&Bad, Down=Good")), "optLeftGoodRightBad");
    optBothLeftRightBad_ = named(new QRadioButton(QStringLiteral("Both Up &and Down=Bad")), "optBothLeftRightBad");
    optRightGoodLeftBad_ = named(new QRadioButton(QStringLiteral("Up=&Good, Down=Bad")), "optRightGoodLeftBad");
    // The pictures use the default colours and are drawn once, so changes on the colours tab do
    // not alter them.
    const DashboardColours c = DefaultDashboardColours();
    struct Choice {
        QRadioButton* option;
        const char* picture;
        Long up, down;
    };
    const Choice choices[] = {{optLeftGoodRightBad_, "imgLeftGoodRightBad", c.bad, c.good},
                              {optBothLeftRightBad_, "imgBothLeftRightBad", c.upForBothBad, c.bad},
                              {optRightGoodLeftBad_, "imgRightGoodLeftBad", c.good, c.bad}};
    auto* row = new QHBoxLayout(group);
    for (const Choice& choice : choices) {
        auto* picture = named(new ClickablePicture, choice.picture);
        picture->setPixmap(directionPicture(toQColor(choice.up), toQColor(choice.down)));
        // The lambda copies this pointer; it runs long after the loop and its choices array are
        // gone.
        QRadioButton* option = choice.option;
        picture->clicked = [option] { option->setChecked(true); };
        auto* column = new QVBoxLayout;
        column->addWidget(picture, 0, Qt::AlignHCenter);
        column->addWidget(option, 0, Qt::AlignHCenter);
        row->addLayout(column);
    }
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(wrapped("Please select how the chart should be interpretted for determining the symbols:"));
    layout->addWidget(group);
    layout->addWidget(
        wrapped("(Note that for (Moving) Ranges Charts the direction for least variation will "
                "automatically be chosen.)"));
    layout->addStretch();
    return frame;
}

// The two radio buttons follow the lists, and ok() stores what the lists hold without asking the
// buttons.
QWidget* FrmShow::targetsFrame() {
    auto* frame = new QWidget;
    optTargets_UseNormalLimits_ =
        named(new QRadioButton(QStringLiteral("The Mean/Median Line with the Control Limits are to be used in the "
                                              "Dial and in setting the symbols (Recommended)")),
              "optTargets_UseNormalLimits");
    optTargets_UseRefLines_ =
        named(new QRadioButton(QStringLiteral("Use the following Targets from the chart in the Dial and in setting the "
                                              "symbols:")),
              "optTargets_UseRefLines");
    // The clicked signal comes from a click and not from setChecked, so targetListClicked can
    // check this button without having the lists reset.
    connect(optTargets_UseNormalLimits_, &QRadioButton::clicked, this, &FrmShow::useNormalLimits);
    auto* lists = new QGridLayout;
    lists->setContentsMargins(24, 0, 0, 0);
    const char* const labels[] = {"Upper Target:", "Centre Target:", "Lower Target:"};
    for (int n = 0; n < 3; ++n) {
        lists->addWidget(named(new QLabel(QString::fromLatin1(labels[n])), indexed("lblRefLines", n)), n, 0);
        cmbReflines_[std::size_t(n)] = named(new QComboBox, indexed("cmbReflines", n));
        cmbReflines_[std::size_t(n)]->setMinimumWidth(220);
        // The activated signal is sent for the user's choice only. Setting the index in load() or
        // useNormalLimits does not bring control back to targetListClicked.
        connect(cmbReflines_[std::size_t(n)], &QComboBox::activated, this, &FrmShow::targetListClicked);
        lists->addWidget(cmbReflines_[std::size_t(n)], n, 1);
    }
    lists->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(optTargets_UseNormalLimits_);
    layout->addWidget(optTargets_UseRefLines_);
    layout->addLayout(lists);
    layout->addWidget(wrapped("[The targets will not be used on (Moving) Ranges charts.]"));
    layout->addStretch();
    return frame;
}

QWidget* FrmShow::symbolsFrame() {
    auto* frame = new QWidget;
    optUseTB_ = named(new QRadioButton(QStringLiteral("Set symbols according to The Tallyboar&d")), "optUseTB");
    // The three choices inside this box exclude each other separately from optUseTB_ and optNone_,
    // whose parent is the frame. A choice of symbols is thus kept even while optNone_ is checked.
    auto* group = named(new QGroupBox(QStringLiteral("Please select which symbols to set or ignore:")), "fraWhich");
    optSetAllSymbs_ = named(new QRadioButton(QStringLiteral("Set &All the Symbols")), "optSetAllSymbs");
    optSetOnlyDefault_ = named(
        new QRadioButton(QStringLiteral("Set only default (empty square) and &triangle symbols")), "optSetOnlyDefault");
    optSetExceptAlphanumeric_ =
        named(new QRadioButton(QStringLiteral("Set all except alpha-n&umeric symbols")), "optSetExceptAlphanumeric");
    auto* which = new QVBoxLayout(group);
    which->addWidget(optSetAllSymbs_);
    which->addWidget(optSetOnlyDefault_);
    which->addWidget(optSetExceptAlphanumeric_);
    optNone_ = named(new QRadioButton(QStringLiteral("Do &not set the symbols")), "optNone");
    chkResetSymbols_ = named(new QCheckBox(QStringLiteral("&Reset the Symbols")), "chkResetSymbols");
    chkResetColours_ = named(new QCheckBox(QStringLiteral("Reset the &Colours")), "chkResetColours");
    auto* resets = new QVBoxLayout;
    resets->setContentsMargins(24, 0, 0, 0);
    resets->addWidget(chkResetSymbols_);
    resets->addWidget(chkResetColours_);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(
        wrapped("Please select whether you want the symbols for each point allocated according to "
                "The Talyboard. The options below will apply to ALL charts."));
    layout->addWidget(optUseTB_);
    layout->addWidget(group);
    layout->addWidget(optNone_);
    layout->addLayout(resets);
    layout->addStretch();
    return frame;
}

// Row n stands for entry n of colours_: 0 good, 1 bad, 2 up for both bad, 3 no significance.
// load(), restoreDefaultColours and ok() rely on the same numbering.
QWidget* FrmShow::coloursFrame() {
    auto* frame = new QWidget;
    const char* const labels[] = {
        "The Colour for 'Good results' is:", "The Colour for 'Bad results' is:",
        "The 'Up' Colour for 'Both Bad results' is:", "The default Dial Colour (no significance) is:"};
    auto* grid = new QGridLayout;
    for (int n = 0; n < 4; ++n) {
        grid->addWidget(new QLabel(QString::fromLatin1(labels[n])), n, 0);
        auto* swatch = named(new ClickablePicture, indexed("picGood0Bad1Colour", n));
        swatch->setFixedSize(48, 22);
        picGood0Bad1Colour_[std::size_t(n)] = swatch;
        auto* change = named(new QPushButton(QStringLiteral("&Change ...")), indexed("cmdGood0Bad1Colour", n));
        // The row number is captured by value, as the loop variable no longer exists when the
        // button is pressed.
        connect(change, &QPushButton::clicked, this, [this, n] { changeColour(n); });
        // A double click on the swatch goes through the button, so both ways run the same slot.
        swatch->doubleClicked = [change] { change->click(); };
        grid->addWidget(swatch, n, 1);
        grid->addWidget(change, n, 2);
    }
    grid->setColumnStretch(3, 1);
    auto* restore = named(new QPushButton(QStringLiteral("&Restore Defaults")), "cmdRestoreDefaultColours");
    connect(restore, &QPushButton::clicked, this, &FrmShow::restoreDefaultColours);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(
        wrapped("These colour settings will be used by The Tallyboard to set the dial colours, and "
                "also used to set the symbol colours. These setting will apply to all charts and to "
                "all dashboards."));
    layout->addLayout(grid);
    layout->addWidget(restore, 0, Qt::AlignLeft);
    layout->addStretch();
    return frame;
}

void FrmShow::load() {
    // Marks the window as loading until load() returns; targetListClicked and useNormalLimits do
    // nothing meanwhile, so filling the controls cannot undo the stored choices.
    const FlagScope loading(loading_);
    optUseTB_->setChecked(fields_.useAddOn);
    optNone_->setChecked(fields_.none);
    // Both resets start unchecked each time, whatever the fields hold: they must be asked for anew
    // at every showing.
    chkResetSymbols_->setChecked(false);
    chkResetColours_->setChecked(false);
    // Cancelled is the starting state and ok() alone clears it, so Cancel, Escape and closing the
    // window need no code of their own.
    fields_.cancel = true;
    // A direction other than the three known values leaves all three buttons unchecked; ok() then
    // reports that it assumes up good.
    if (fields_.options.direction == kUpBad) optLeftGoodRightBad_->setChecked(true);
    if (fields_.options.direction == kBothBad) optBothLeftRightBad_->setChecked(true);
    if (fields_.options.direction == kUpGood) optRightGoodLeftBad_->setChecked(true);
    const DashboardColours colours = ReadDashboardColours();
    showColour(0, colours.good);
    showColour(1, colours.bad);
    showColour(2, colours.upForBothBad);
    showColour(3, colours.noSignificance);

    const Integer targets[] = {fields_.options.upperTarget, fields_.options.centreTarget, fields_.options.lowerTarget};
    bool targetChosen = false;
    for (int n = 0; n < 3; ++n) {
        QComboBox* list = cmbReflines_[std::size_t(n)];
        for (const TargetItem& item : TargetListItems(data_)) {
            list->addItem(toQString(item.text), int(item.line));
            // A combo box selects its first entry by itself when it is filled, and that stays if
            // no line matches. With entries for lines -1, 1 and 3 and a stored target of 3, index
            // 2 is selected.
            if (item.line != kNoTarget && item.line == targets[n]) list->setCurrentIndex(list->count() - 1);
        }
        // An index above 0 counts as a chosen target; the first entry is taken as no target, here
        // and in targetListClicked.
        targetChosen = targetChosen || list->currentIndex() > 0;
    }
    (targetChosen ? optTargets_UseRefLines_ : optTargets_UseNormalLimits_)->setChecked(true);
    if (fields_.whichSymbols == kSetAllSymbols) optSetAllSymbs_->setChecked(true);
    if (fields_.whichSymbols == kSetOnlyDefaultSymbols) optSetOnlyDefault_->setChecked(true);
    if (fields_.whichSymbols == kSetAllButCharacters) optSetExceptAlphanumeric_->setChecked(true);
    // Hides every frame first, because showFrame hides only the one it showed last.
    for (QWidget* frame : fraOptions_) frame->hide();
    showFrame(tabs_->currentIndex());
}

void FrmShow::showFrame(int index) {
    // QTabBar reports -1 when it has no current tab, and that must not reach the array.
    if (index < 0 || index >= 4) return;
    // Hiding comes before showing because both can be the same frame, as in the call from load()
    // with index 0; the other order would leave it hidden.
    fraOptions_[std::size_t(shownFrame_)]->hide();
    fraOptions_[std::size_t(index)]->show();
    shownFrame_ = index;
}

void FrmShow::targetListClicked() {
    if (loading_) return;
    bool chosen = false;
    // Looks at all three lists, not just the changed one: setting one back to its first entry
    // returns to the normal limits only if the other two have no target either.
    for (QComboBox* list : cmbReflines_) chosen = chosen || list->currentIndex() > 0;
    (chosen ? optTargets_UseRefLines_ : optTargets_UseNormalLimits_)->setChecked(true);
}

void FrmShow::useNormalLimits() {
    if (loading_) return;
    // Going back to the normal limits clears the lists, since ok() would otherwise still store
    // their targets.
    for (QComboBox* list : cmbReflines_) list->setCurrentIndex(0);
}

void FrmShow::changeColour(int n) {
    // The new colour is held in the window only until ok() saves it; a cancelled chooser changes
    // nothing.
    if (const std::optional<Long> chosen = chooseColour(this, colours_[std::size_t(n)])) showColour(n, *chosen);
}

// Updates the stored value and the swatch together, so that what is seen is what ok() saves.
void FrmShow::showColour(int n, Long colour) {
    colours_[std::size_t(n)] = colour;
    picGood0Bad1Colour_[std::size_t(n)]->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid black;").arg(toQColor(colour).name()));
}

// Replaces the colours in the window only; the saved ones stay until OK is pressed.
void FrmShow::restoreDefaultColours() {
    const DashboardColours c = DefaultDashboardColours();
    showColour(0, c.good);
    showColour(1, c.bad);
    showColour(2, c.upForBothBad);
    showColour(3, c.noSignificance);
}

void FrmShow::ok() {
    fields_.cancel = false;
    fields_.useAddOn = optUseTB_->isChecked();
    fields_.none = optNone_->isChecked();
    fields_.resetSymbols = chkResetSymbols_->isChecked();
    fields_.resetColours = chkResetColours_->isChecked();
    if (optBothLeftRightBad_->isChecked())
        fields_.options.direction = kBothBad;
    else if (optLeftGoodRightBad_->isChecked())
        fields_.options.direction = kUpBad;
    else {
        // Reached with optRightGoodLeftBad_ checked or with no direction checked at all; the
        // message appears in the second case only, and both store up good.
        if (!optRightGoodLeftBad_->isChecked())
            ShowAddOnMessage("Assuming Up Good, Down Bad", kAddOnBoxInformation, kPinpointName);
        fields_.options.direction = kUpGood;
    }
    Integer* targets[] = {&fields_.options.upperTarget, &fields_.options.centreTarget, &fields_.options.lowerTarget};
    // Each list entry carries its reference line number as data, so the line is stored and not the
    // position in the list.
    for (int n = 0; n < 3; ++n) *targets[n] = Integer(cmbReflines_[std::size_t(n)]->currentData().toInt());
    if (optSetAllSymbs_->isChecked())
        fields_.whichSymbols = kSetAllSymbols;
    else if (optSetOnlyDefault_->isChecked())
        fields_.whichSymbols = kSetOnlyDefaultSymbols;
    else if (optSetExceptAlphanumeric_->isChecked())
        fields_.whichSymbols = kSetAllButCharacters;
    else {
        // Reached when no choice is checked, which happens if load() found a whichSymbols value it
        // does not know and the user picked none.
        ShowAddOnMessage("Asuming setting all symbols", kAddOnBoxInformation, kPinpointName);
        fields_.whichSymbols = kSetAllSymbols;
    }
    // The colours do not travel through fields_, so they are saved here; the four values are
    // passed by position in the row order of coloursFrame.
    SaveDashboardColours({colours_[0], colours_[1], colours_[2], colours_[3]});
    accept();
}

void FrmShow::ShowModal() {
    // The answers are arranged before exec(), which does not return until the window is closed.
    promptkit::arrangeAnswers(
        *this,
        [this](const PresetAnswer& preset) { applyPresetAnswer(static_cast<int>(preset.action), preset.button); },
        PresetAnswer::pressButton(kCancel));
    exec();
}

void FrmShow::applyPresetAnswer(int action, int buttonNumber) {
    const auto kind = static_cast<PresetAnswer::Action>(action);
    // Letting time run presses nothing, so the window stays open.
    if (kind == PresetAnswer::Action::LetTimeRun) return;
    // OK is pressed for its own number, for the default button and for an inspection; anything
    // else, such as button 2, presses Cancel.
    const bool ok = (kind == PresetAnswer::Action::PressButton && buttonNumber == kOK) ||
                    kind == PresetAnswer::Action::PressDefault || kind == PresetAnswer::Action::InspectOnly;
    // Clicking the real button runs the same slots as a user's click. The search goes by object
    // name, so these names must match those given in the constructor, or the result is a null
    // pointer.
    findChild<QPushButton*>(ok ? QStringLiteral("cmdOK") : QStringLiteral("cmdCancel"))->click();
}

void InstallPinpointWindows() {
    // Each call builds a fresh window on the stack. That suffices because ShowModal returns only
    // after closing, and the references to the fields and the chart stay valid that long.
    SetOptionsWindow([](OptionsWindowFields& fields, AddOnDataObject& data) {
        FrmShow window(fields, data);
        window.ShowModal();
    });
    promptkit::InstallAddOnMessageBox();
}

}  // namespace vg::pinpoint
