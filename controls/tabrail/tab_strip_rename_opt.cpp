// The strip's building, its properties, the arrangement of its parts and the names shown.
#include "controls/tabrail/tab_strip_rename_opt.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "controls/lacquer/logic/skin_colours.h"
#include "controls/lacquer/skin.h"
#include "controls/tabrail/logic/tab_strip_properties.h"
#include "controls/tabrail/rail_pictures.h"
#include "platform/components/property_bag.h"
#include "platform/graphics/logic/system_colours.h"
#include "platform/graphics/screen_colours.h"
#include "runtime/errors.h"
#include "runtime/twips.h"
#include "shared/windows/design_layout.h"

namespace vg::tabrail {

namespace {

// Rounds to the nearest whole pixel. At 15 twips to a pixel, 100 twips are 6.67 pixels and give 7.
int px(Single twips) { return qRound(twips / kScreenTwipsPerPixel); }
// Position and size are rounded separately, so a right edge can land one pixel away from the
// rounded sum: left 8 and width 8 twips give 1 and 1, ending at 2, while 16 twips alone round to
// 1.
QRect pixels(const TwipsRect& r) { return QRect(px(r.left), px(r.top), px(r.width), px(r.height)); }

// Auto-exclusive buttons exclude their siblings under the same parent, so the parent passed in
// decides the group. The display styles sit on the strip and the name sources in their own frame;
// under one parent, checking a style would uncheck the names' source.
QToolButton* pictureOption(QWidget* parent, const QString& name, const QPixmap& picture, const char* hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
    button->setToolTip(QString::fromLatin1(hint));
    // A click leaves the focus where it was, and the click handlers then hand it to the tab strip;
    // the Tab key can still reach the button.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// Seconds since the first call, from one timer shared by all strips. The starting point is
// arbitrary, so use differences between two readings: 1,500,000,000 ns elapsed read as 1.5.
double monotonicSeconds() {
    static QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return double(started.nsecsElapsed()) / 1e9;
}

}  // namespace

// The order matters: the connect steps and setBackColor use the inner controls through their
// pointers, so both build steps come first, and arrange reads the toggle's value and places what
// was built.
TabStripRenameOpt::TabStripRenameOpt(QWidget* parent)
    : QWidget(parent), backColor_(kSystemColourButtonFace), clock_(monotonicSeconds) {
    setObjectName(QStringLiteral("tabStripRenameOpt1"));
    buildNamesArea();
    buildPanel();
    connectNames();
    connectPanel();
    // In a skinned program the strip takes the skin's back colour, as its windows do.
    setBackColor(lacquer::IsSkinEnabled() ? lacquer::BackColor() : kSystemColourButtonFace);
    arrange();
}

// The inner controls are Qt children of the strip or of its frame, so the base class destructor
// deletes them and nothing is released by hand.
TabStripRenameOpt::~TabStripRenameOpt() = default;

// Tab bar and list both exist for the strip's whole life; ShowChartNames shows one and hides the
// other, so changing the display builds nothing anew.
void TabStripRenameOpt::buildNamesArea() {
    tabStrip_ = Named(new QTabBar(this), "tabStrip");
    tabStrip_->setShape(QTabBar::RoundedSouth);
    // Keeps the tabs at the width of their captions; an expanding bar would stretch a few tabs
    // over the whole strip.
    tabStrip_->setExpanding(false);
    tabStrip_->setUsesScrollButtons(true);
    tabStrip_->setDrawBase(false);
    TreeView1_ = Named(new QListWidget(this), "TreeView1");
    TreeView1_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A child made before its parent is shown would appear together with it unless hidden
    // explicitly.
    TreeView1_->hide();
    picSlider_ = Named(new SliderBar(this), "picSlider");
    picSlider_->hide();

    const QFont bold = [] {
        QFont f = DesignFont();
        f.setBold(true);
        return f;
    }();
    lblTabsLeft_ = Named(new QLabel(QStringLiteral("left trim"), this), "lblTabsLeft");
    lblTabsRight_ = Named(new QLabel(QStringLiteral("right trim"), this), "lblTabsRight");
    // The spaces count: placeTrimRow measures this label and passes its width to PlaceTrimRow, so
    // changing them moves parts of the row.
    lblTabsMiddle_ = Named(new QLabel(QStringLiteral("  +          +  "), this), "lblTabsMiddle");
    QFont middle = DesignFont(9);
    middle.setBold(true);
    lblTabsMiddle_->setFont(middle);
    for (QLabel* label : {lblTabsLeft_, lblTabsRight_}) label->setFont(bold);
    imgTabs_ = Named(new QLabel(this), "imgTabs");
    imgTabs_->setPixmap(TrimRowPicture());
    for (QLabel* label : {lblTabsLeft_, lblTabsMiddle_, lblTabsRight_, imgTabs_}) {
        // The trim texts come from the owner's chart names; with the label's automatic format, a
        // name containing something like <b> would be read as markup instead of being shown as
        // written.
        label->setTextFormat(Qt::PlainText);
        label->hide();
    }
}

void TabStripRenameOpt::buildPanel() {
    chkTabsLineSlider_ = Named(new GraphicalCheckBox(this), "chkTabsLineSlider");
    chkTabsLineSlider_->setIcon(QIcon(LineSliderPicture(false)));
    chkTabsLineSlider_->setIconSize(QSize(9, 13));
    chkTabsLineSlider_->setToolTip(QStringLiteral("Show or hide options for displaying file names"));

    lblDisplayStyle_ = Named(new QLabel(QStringLiteral("Display Style:"), this), "lblDisplayStyle");
    lblDisplayStyle_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const char* styleHints[] = {"Show names in tabs", "Show names in a list box (the height can be changed)",
                                "Show names in a 'drop down' box"};
    // The button's index doubles as the display type: optTabsListComboClick passes it to
    // setDisplayType, which uses the kept type as index again. Reordering the buttons would change
    // what each one selects.
    for (int i = 0; i < 3; ++i)
        optTabsListCombo_[i] =
            pictureOption(this, QStringLiteral("optTabsListCombo_%1").arg(i), DisplayStylePicture(i), styleHints[i]);
    // Checking from code does not emit clicked, so this sets the starting state without running
    // the option's handling.
    optTabsListCombo_[0]->setChecked(true);

    // The heading and the two source buttons are children of this frame, so their places are
    // relative to it, and hiding the frame in arrange hides them too.
    fraChartNames_ = Named(new QFrame(this), "fraChartNames");
    lblChartNames_ = Named(new QLabel(QStringLiteral("Chart names from:"), fraChartNames_), "lblChartNames");
    lblChartNames_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const char* sourceHints[] = {"Chart names from the file names", "Chart names from the chart titles"};
    for (int i = 0; i < 2; ++i)
        optChartNames_[i] = pictureOption(fraChartNames_, QStringLiteral("optChartNames_%1").arg(i),
                                          ChartNamesPicture(i), sourceHints[i]);
    optChartNames_[0]->setChecked(true);

    chkTabsAbbreviate_ = Named(new GraphicalCheckBox(this), "chkTabsAbbreviate");
    chkTabsAbbreviate_->setIcon(QIcon(AbbreviatePicture()));
    chkTabsAbbreviate_->setIconSize(AbbreviatePicture().size());
    chkTabsAbbreviate_->setToolTip(QStringLiteral("Use abbreviations in the tabs"));
    cmbTabsAbbrNumber_ = Named(new QComboBox(this), "cmbTabsAbbrNumber");
    // The order of the items carries meaning: AbbreviateNumber and ReadProperties convert between
    // list index and letters with a fixed offset of 3, so the first item must stand for 3 letters
    // and the rest follow without gaps.
    for (const std::string& item : LettersItems()) cmbTabsAbbrNumber_->addItem(QString::fromStdString(item));
    cmbTabsAbbrNumber_->setToolTip(QStringLiteral("Change the number of letters to use in the abbreviations"));
    cmbTabsAbbrNumber_->installEventFilter(this);
    chkTabsTrim_ = Named(new GraphicalCheckBox(this), "chkTabsTrim");
    chkTabsTrim_->setIcon(QIcon(TrimPicture()));
    chkTabsTrim_->setIconSize(TrimPicture().size());
    chkTabsTrim_->setToolTip(QStringLiteral("Trim the start and end of the tabs where these are identical"));

    timGeneralInfo_ = Named(new QTimer(this), "timGeneralInfo");
    // Milliseconds: while the panel is shown, timGeneralInfoTimer looks about 20 times a second
    // whether the pointer is over the letters box, and widens or narrows it.
    timGeneralInfo_->setInterval(50);
    timFlashBackColor_ = Named(new QTimer(this), "timFlashBackColor");
}

// ---- Properties ----

void TabStripRenameOpt::setBackColor(Long colour) {
    backColor_ = colour;
    SetBackColourOf(*this, colour);
    for (QWidget* inner : std::initializer_list<QWidget*>{chkTabsAbbreviate_, chkTabsLineSlider_, chkTabsTrim_,
                                                          cmbTabsAbbrNumber_, fraChartNames_, picSlider_})
        SetBackColourOf(*inner, colour);
    Q_EMIT PropertyChanged(QStringLiteral("BackColor"));
}

// Empty when the bar has no current tab. The bar counts from 0 and the collection from 1, so
// current index 0 becomes item 1.
std::optional<RailTab> TabStripRenameOpt::SelectedItem() const {
    const int current = tabStrip_->currentIndex();
    if (current < 0) return std::nullopt;
    // A tab is a handle on the strip, as the strip's collection gives it.
    return RailTab(const_cast<TabStripRenameOpt&>(*this), static_cast<Integer>(current + 1));
}

// The button itself holds the state; there is no second copy in a field to keep in step.
Long TabStripRenameOpt::Abbreviate() const { return chkTabsAbbreviate_->value(); }
// When the button raises Click, chkTabsAbbreviateClick runs inside setValue, so trimming is
// already off and ReNameTabs already raised when PropertyChanged goes out.
void TabStripRenameOpt::setAbbreviate(Long state) {
    chkTabsAbbreviate_->setValue(state);
    Q_EMIT PropertyChanged(QStringLiteral("Abbreviate"));
}

Long TabStripRenameOpt::ToTrim() const { return chkTabsTrim_->value(); }
// The later of the two options wins: setAbbreviate(1) followed by setToTrim(1) leaves abbreviation
// at 0, because chkTabsTrimClick clears it under the "setting" tag.
void TabStripRenameOpt::setToTrim(Long state) {
    chkTabsTrim_->setValue(state);
    Q_EMIT PropertyChanged(QStringLiteral("ToTrim"));
}

// Index 0 is 3 letters and index 4 is 7.
Integer TabStripRenameOpt::AbbreviateNumber() const {
    return static_cast<Integer>(cmbTabsAbbrNumber_->currentIndex() + 3);
}
void TabStripRenameOpt::setAbbreviateNumber(Integer letters) {
    // A new choice runs the list's handling, as a choice of the user's does.
    const int index = LettersIndexFor(letters, static_cast<Integer>(cmbTabsAbbrNumber_->count()));
    // An unchanged choice skips the handling, so the owner is not asked for new names;
    // PropertyChanged is still raised. With choices from 3 to 7, asking for 9 gives index 4, and
    // asking again changes nothing.
    if (index != cmbTabsAbbrNumber_->currentIndex()) {
        cmbTabsAbbrNumber_->setCurrentIndex(index);
        // QComboBox emits activated for the user's choices but not for setCurrentIndex, so the
        // handler is called by hand. It switches abbreviation on if it was off and raises
        // ReNameTabs.
        cmbTabsAbbrNumberClick();
    }
    Q_EMIT PropertyChanged(QStringLiteral("AbbreviateNumber"));
}

Long TabStripRenameOpt::LineSliderShowingButtons() const { return chkTabsLineSlider_->value(); }
void TabStripRenameOpt::setLineSliderShowingButtons(Long state) {
    chkTabsLineSlider_->setValue(state);
    Q_EMIT PropertyChanged(QStringLiteral("LineSliderShowingButtons"));
}

void TabStripRenameOpt::setShowTrimInformationAtBottom(bool show) {
    const bool changed = show != showTrimInformationAtBottom_;
    // The field is set before placeTrimRow and NewHeight, since both the row and SuggestedHeight
    // read it.
    showTrimInformationAtBottom_ = show;
    Q_EMIT PropertyChanged(QStringLiteral("ShowTrimInformationAtBottom"));
    if (!changed) return;
    placeTrimRow();
    Q_EMIT NewHeight();
}

Single TabStripRenameOpt::SuggestedHeight() const {
    // The namespace is spelled out because the member of the same name hides the free function.
    // The result rests on places_, so it is up to date once arrange or ShowChartNames has run.
    return tabrail::SuggestedHeight(places_, displayType_ == dt_List, showTrimInformationAtBottom_,
                                    chkTabsLineSlider_->value() != 0);
}

QString TabStripRenameOpt::LeftText() const { return lblTabsLeft_->text(); }
void TabStripRenameOpt::setLeftText(const QString& text) {
    lblTabsLeft_->setText(text);
    Q_EMIT PropertyChanged(QStringLiteral("LeftText"));
    // adjustSize in placeTrimRow must measure the new text, as the left label's width goes into
    // placing the whole row.
    Refresh();
}

QString TabStripRenameOpt::RightText() const { return lblTabsRight_->text(); }
void TabStripRenameOpt::setRightText(const QString& text) {
    lblTabsRight_->setText(text);
    Q_EMIT PropertyChanged(QStringLiteral("RightText"));
    Refresh();
}

void TabStripRenameOpt::setDisplayType(Long displayType) {
    // Field and option button change here, but the names area does not: a caller that wants the
    // new display shown calls ShowChartNames afterwards, as optTabsListComboClick does.
    displayType_ = KeptDisplayType(displayType);
    Q_EMIT PropertyChanged(QStringLiteral("DisplayType"));
    // While the tag is set, optTabsListComboClick returns at once, so moving the check mark is not
    // taken for a user's choice.
    optTabsListComboTag_ = QStringLiteral("setting");
    // The test keeps the index inside the three-button array; for a value outside it the check
    // mark stays where it was.
    if (displayType_ >= 0 && displayType_ <= 2) optTabsListCombo_[displayType_]->setChecked(true);
    optTabsListComboTag_.clear();
}

void TabStripRenameOpt::setNumberOfLinesForList(Integer lines) {
    // Takes effect when ShowChartNames next places the list; nothing is laid out here.
    numberOfLinesForList_ = lines;
    Q_EMIT PropertyChanged(QStringLiteral("NumberOfLinesForList"));
}

void TabStripRenameOpt::setChartNames(Long source) {
    // Stored as given, even outside 0 to 1, where no button is checked for it. ReNameTabs is
    // raised by the click handler and not here, so code that sets the source must see to the new
    // names itself.
    chartNames_ = source;
    Q_EMIT PropertyChanged(QStringLiteral("ChartNames"));
    optChartNamesTag_ = QStringLiteral("setting");
    if (chartNames_ >= 0 && chartNames_ <= 1) optChartNames_[chartNames_]->setChecked(true);
    optChartNamesTag_.clear();
}

void TabStripRenameOpt::Refresh() {
    // The trim row follows its texts at every painting.
    placeTrimRow();
    // Only queues a painting, so several property changes in a row can be served by one.
    update();
}

void TabStripRenameOpt::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Qt also sends this event when a parent window is disabled or enabled, so the signal can come
    // without a call of setEnabled on the strip.
    if (event->type() == QEvent::EnabledChange) Q_EMIT PropertyChanged(QStringLiteral("Enabled"));
}

// ---- Arrangement ----

void TabStripRenameOpt::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // arrange ends by raising NewHeight, and an owner that resizes the strip in answer comes back
    // here. The round ends when the size stops changing, because Qt sends no resize event for an
    // unchanged size.
    arrange();
}

// Works out places_ first, then sets what is visible, and leaves it to ShowChartNames to move the
// controls and tell the owner. Height plays no part: just the width goes in, 400 pixels as 6000
// twips.
void TabStripRenameOpt::arrange() {
    const bool panelShown = chkTabsLineSlider_->value() != 0;
    ResumeNext steps;
    steps.step([&] {
        ArrangeOnResize(places_, Single(width()) * kScreenTwipsPerPixel, panelShown, chkTabsAbbreviate_->value() != 0,
                        kScreenTwipsPerPixel, kScreenTwipsPerPixel);
    });
    for (QWidget* panel :
         std::initializer_list<QWidget*>{chkTabsTrim_, chkTabsAbbreviate_, cmbTabsAbbrNumber_, optTabsListCombo_[0],
                                         optTabsListCombo_[1], optTabsListCombo_[2], lblDisplayStyle_, fraChartNames_})
        panel->setVisible(panelShown);
    // The drop-down display is never offered.
    optTabsListCombo_[2]->hide();
    chkTabsLineSlider_->setIcon(QIcon(LineSliderPicture(panelShown)));
    // The timer serves the letters box alone, which is hidden together with the panel, so polling
    // the pointer then would be wasted.
    if (panelShown)
        timGeneralInfo_->start();
    else
        timGeneralInfo_->stop();
    // A new size changes no names, so the list keeps its lines instead of being refilled on each
    // resize.
    ShowChartNames(displayType_, true);
}

// Writes the places of both displays and the panel from places_. A control resized directly must
// have its new size in places_ as well, as setLettersBoxWidth does, or the next call here undoes
// it. The trim row is placed separately by placeTrimRow.
void TabStripRenameOpt::applyPlaces() {
    tabStrip_->setGeometry(pixels(places_.tabStrip));
    picSlider_->setGeometry(pixels(places_.picSlider));
    TreeView1_->setGeometry(pixels(places_.TreeView1));
    chkTabsLineSlider_->setGeometry(pixels(places_.chkTabsLineSlider));
    chkTabsAbbreviate_->setGeometry(pixels(places_.chkTabsAbbreviate));
    cmbTabsAbbrNumber_->setGeometry(pixels(places_.cmbTabsAbbrNumber));
    chkTabsTrim_->setGeometry(pixels(places_.chkTabsTrim));
    // The two headings end where the design ends them, as wide as their text needs.
    const auto heading = [](QLabel& label, const TwipsRect& place) {
        QRect r = pixels(place);
        // QRect::right() is left + width - 1, hence the + 1. A place with left 100 and width 50
        // has right 149; a text needing 70 pixels moves left to 149 - 70 + 1 = 80, and the right
        // edge stays.
        r.setLeft(r.right() - std::max(r.width(), label.sizeHint().width()) + 1);
        label.setGeometry(r);
    };
    heading(*lblDisplayStyle_, places_.lblDisplayStyle);
    for (int i = 0; i < 3; ++i) optTabsListCombo_[i]->setGeometry(pixels(places_.optTabsListCombo[std::size_t(i)]));
    fraChartNames_->setGeometry(pixels(places_.fraChartNames));
    heading(*lblChartNames_, places_.lblChartNames);
    for (int i = 0; i < 2; ++i) optChartNames_[i]->setGeometry(pixels(places_.optChartNames[std::size_t(i)]));
    // The letters box lies over the abbreviation button.
    cmbTabsAbbrNumber_->raise();
}

QFont TabStripRenameOpt::stripFont() const { return font(); }

Single TabStripRenameOpt::textHeight() const {
    return Single(QFontMetrics(stripFont()).height()) * kScreenTwipsPerPixel;
}

// The trim row and SuggestedHeight read the field displayType_ and not this argument, so the field
// must already hold the same type when this is called.
void TabStripRenameOpt::ShowChartNames(Long displayType, bool keepList) {
    ResumeNext steps;
    // Asked before anything is hidden, because hiding the focused control moves the focus away and
    // the answer would be lost.
    const bool hadFocus = isAncestorOf(QApplication::focusWidget());
    if (displayType == dt_List) {
        tabStrip_->hide();
        // PlaceList changes places_, so it must come before applyPlaces; the list's height follows
        // from the number of lines and the height of one text line.
        steps.step([&] { PlaceList(places_, numberOfLinesForList_, textHeight(), kScreenTwipsPerPixel); });
        applyPlaces();
        picSlider_->show();
        if (!keepList) steps.step([&] { FillListFromTabs(); });
        TreeView1_->show();
        // The focus goes to the names only from inside the strip: the owner's window keeps its own.
        if (hadFocus) TreeView1_->setFocus();
    } else {
        applyPlaces();
        picSlider_->hide();
        TreeView1_->hide();
        tabStrip_->show();
        if (hadFocus) tabStrip_->setFocus();
    }
    // Comes after the names are placed, since the row's position is worked out from places_ as
    // PlaceList may just have changed it.
    placeTrimRow();
    Q_EMIT NewHeight();
}

void TabStripRenameOpt::placeTrimRow() {
    QLabel* row[] = {lblTabsLeft_, lblTabsMiddle_, lblTabsRight_, imgTabs_};
    if (!showTrimInformationAtBottom_) {
        for (QLabel* label : row) label->hide();
        return;
    }
    // Sizes first: the widths read below would otherwise still belong to the previous texts.
    for (QLabel* label : row) label->adjustSize();
    const TrimRow places =
        PlaceTrimRow(places_, displayType_ == dt_List, Single(lblTabsLeft_->width()) * kScreenTwipsPerPixel,
                     Single(lblTabsMiddle_->width()) * kScreenTwipsPerPixel);
    const int top = px(places.top);
    lblTabsLeft_->move(px(places.leftTextLeft), top);
    lblTabsMiddle_->move(px(places.middleLeft), top);
    lblTabsRight_->move(px(places.rightTextLeft), top);
    imgTabs_->move(px(places.pictureLeft), top);
    for (QLabel* label : row) label->show();
    // Puts the picture above its siblings, so the middle text cannot cover it where the two
    // overlap.
    imgTabs_->raise();
}

// ---- Stored properties ----

void TabStripRenameOpt::WriteProperties(PropertyBag& bag) const {
    // The table of stored properties sets which keys are written and their defaults. A key matched
    // by none of the tests goes out with a default-constructed value, so a new row in the table
    // needs a line here and in ReadProperties.
    for (const StoredProperty& p : TabStripStoredProperties()) {
        const std::string key = p.key;
        Value value;
        if (key == "BackColor") value = backColor_;
        if (key == "Enabled") value = isEnabled();
        // Without tabs the value stays unset instead of becoming an empty array, and
        // ReadProperties takes anything that is not an array as no tabs. Three tabs give an array
        // with bounds 1 to 3.
        if (key == "Tabs" && tabs_.Count() > 0) {
            ValueArray captions(ValueType::vbString, 1, tabs_.Count());
            for (Integer i = 1; i <= tabs_.Count(); ++i) captions.set(i, tabs_.Item(i).Caption().toStdString());
            value = std::move(captions);
        }
        if (key == "Abbreviate") value = Abbreviate();
        if (key == "ToTrim") value = ToTrim();
        if (key == "AbbreviateNumber") value = AbbreviateNumber();
        if (key == "LineSliderShowingButtons") value = LineSliderShowingButtons();
        if (key == "ShowTrimInformationAtBottom") value = showTrimInformationAtBottom_;
        if (key == "LeftText") value = LeftText().toStdString();
        if (key == "RightText") value = RightText().toStdString();
        if (key == "DisplayType") value = displayType_;
        if (key == "NumberOfLinesForList") value = numberOfLinesForList_;
        if (key == "ChartNames") value = chartNames_;
        // The tab strip carries no pictures: its image list is always none.
        bag.WriteProperty(p.key, value, p.defaultValue);
    }
}

void TabStripRenameOpt::ReadProperties(const PropertyBag& bag) {
    // A key that cannot be read or applied leaves its control or field as it was.
    ResumeNext steps;
    for (const StoredProperty& p : TabStripStoredProperties()) {
        const std::string key = p.key;
        const Value value = bag.ReadProperty(p.key, p.defaultValue);
        // One step for each key: a conversion such as toLong that fails ends the handling of that
        // key, and the loop goes on with the next.
        steps.step([&] {
            if (key == "BackColor") {
                backColor_ = value.toLong();
                SetBackColourOf(*this, backColor_);
            }
            if (key == "Enabled") setEnabled(value.toBoolean());
            if (key == "Tabs") {
                // Cleared before the test for an array, so reading replaces the present tabs, and
                // a stored strip without tabs ends up empty.
                tabs_.Clear();
                if (value.isArray())
                    for (Long i = value.array().lower(); i <= value.array().upper(); ++i)
                        tabs_.Add().setCaption(QString::fromStdString(value.array().at(i).toText()));
            }
            if (key == "Abbreviate") chkTabsAbbreviate_->setValue(value.toLong());
            if (key == "ToTrim") chkTabsTrim_->setValue(value.toLong());
            if (key == "AbbreviateNumber") {
                // Makes cmbTabsAbbrNumberClick return at once, so restoring the number cannot
                // switch abbreviation on or raise ReNameTabs.
                cmbTabsAbbrNumberTag_ = QStringLiteral("setting");
                // The fallback for a number outside the list. Unlike the setter, reading does not
                // go to the nearer end: with choices 3 to 7, a stored 9 gives index 6, which is
                // rejected, and the box stays at 3 letters.
                cmbTabsAbbrNumber_->setCurrentIndex(0);
                const int index = value.toInteger() - 3;
                if (index >= 0 && index < cmbTabsAbbrNumber_->count()) cmbTabsAbbrNumber_->setCurrentIndex(index);
                cmbTabsAbbrNumberTag_.clear();
            }
            if (key == "LineSliderShowingButtons") chkTabsLineSlider_->setValue(value.toLong());
            if (key == "ShowTrimInformationAtBottom") showTrimInformationAtBottom_ = value.toBoolean();
            if (key == "LeftText") lblTabsLeft_->setText(QString::fromStdString(value.toText()));
            if (key == "RightText") lblTabsRight_->setText(QString::fromStdString(value.toText()));
            // Goes through the setter, so the type is normalised by KeptDisplayType and the
            // matching option button is checked.
            if (key == "DisplayType") setDisplayType(value.toLong());
            if (key == "NumberOfLinesForList") {
                numberOfLinesForList_ = value.toInteger();
                // Forgets the line pressed last; -1 stands for none.
                nodeIndexForMouseDown_ = -1;
            }
            if (key == "ChartNames") chartNames_ = value.toLong();
        });
    }
    // If the stored number fails to convert, its step ends before the tag is cleared there. Left
    // set, the tag would make the letters box ignore the user's choices.
    cmbTabsAbbrNumberTag_.clear();
}

}  // namespace vg::tabrail
