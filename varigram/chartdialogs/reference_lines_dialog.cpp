/*
 * Edits the reference lines in form_, a working copy, while the widgets show one line and one
 * segment of it at a time. Leaving a box stores its entry in the copy through the checks
 * registered with checks_. The handlers that change the line, add or remove a segment, open a
 * chooser or confirm call settle() first and stop when it fails, so that they work on stored
 * entries. Lines count from 1 and tabs from 0. Only OK passes the copy on, through Confirm.
 */
#include "varigram/chartdialogs/reference_lines_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "runtime/strings.h"
#include "varigram/chartdialogs/choosers.h"
#include "varigram/chartdialogs/colour_swatch.h"
#include "varigram/chartdialogs/focus_leave_checks.h"
#include "varigram/chartdialogs/segment_tabs_panel.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"

namespace vg {

frmRefLines::frmRefLines(bool recordUndo, QWidget* parent) : QDialog(parent), blnRecordUndo_(recordUndo) {
    QBoxLayout* top = StartLineDialog(this, "frmRefLines", "Reference Lines", buildOptionsMenu(),
                                      "Reference lines are lines on the chart that are determined by the user. "
                                      "Note that a line segment can also be sloping, or alternatively missing by "
                                      "leaving the values blank.");
    tsRefLines_ = named(new QTabBar, "tsRefLines");
    tsRefLines_->setExpanding(false);
    top->addWidget(tsRefLines_);
    auto* lineFrame = new QFrame;
    lineFrame->setFrameShape(QFrame::StyledPanel);
    top->addWidget(lineFrame);
    auto* inside = new QVBoxLayout(lineFrame);
    // Creates txtRefText_ and cmbGType_, which are registered with the checks below, so it has to
    // run before them.
    inside->addWidget(buildLineSettings());

    segments_ =
        new SegmentTabsPanel(this, {.tabs = "tsSegments", .addText = "&Add Segment", .removeText = "&Remove Segment"});
    auto* fraSegment = named(segments_->box(), "fraSegment");
    inside->addWidget(fraSegment);
    QGridLayout* fields = segments_->fields();
    txtStartValue_ = named(new QLineEdit, "txtStartValue");
    txtEndValue_ = named(new QLineEdit, "txtEndValue");
    colour_ = new ColourSwatch(this, "lblColourUpp", "cmdColourUpp");
    auto* lblStartValue = named(new QLabel(QStringLiteral("&Start Value")), "lblStartValue");
    auto* lblEndValue = named(new QLabel(QStringLiteral("&End Value")), "lblEndValue");
    auto* lblColour = named(new QLabel(QStringLiteral("&Colour")), "lblColourLabelUpp");
    lblStartValue->setBuddy(txtStartValue_);
    lblEndValue->setBuddy(txtEndValue_);
    lblColour->setBuddy(colour_->button());
    fields->addWidget(lblStartValue, 0, 0);
    fields->addWidget(txtStartValue_, 0, 1);
    fields->addWidget(lblColour, 0, 2);
    fields->addWidget(colour_->swatch(), 0, 3);
    fields->addWidget(colour_->button(), 0, 4);
    fields->addWidget(lblEndValue, 1, 0);
    fields->addWidget(txtEndValue_, 1, 1);

    top->addLayout(segments_->buttonRow(this, [this] { ok(); }));

    // Each check runs a store method and gives back whether the entry was taken. The line's own
    // settings are always taken; a segment can be refused.
    checks_ = new FocusLeaveChecks(this);
    checks_->add(txtRefText_, [this] { return GetLineSettings(); });
    checks_->add(cmbGType_, [this] { return GetLineSettings(); });
    checks_->add(txtStartValue_, [this] { return startValueLeft(); });
    checks_->add(txtEndValue_, [this] { return GetSegmentInfoForCurrent(); });
    segments_->checkWith(checks_, [this] { return GetSegmentInfoForCurrent(); });
    // Set before selectLine(1) below fills the segment tabs for the first time.
    segments_->showSegment = [this](Integer s) { ShowSegment(s); };
    connect(tsRefLines_, &QTabBar::currentChanged, this, &frmRefLines::lineChosen);
    connect(segments_->addButton(), &QPushButton::clicked, this, &frmRefLines::addClicked);
    connect(segments_->removeButton(), &QPushButton::clicked, this, &frmRefLines::removeClicked);
    connect(colour_->button(), &QPushButton::clicked, this, &frmRefLines::colourClicked);

    // Loading: the working copy was read when the form was made, every line with a segment.
    FillLineTabs();
    // The end choices have to be there before selectLine(1) shows a segment, because its end is
    // shown by position.
    segments_->fillEndLabels(form_.endLabels());
    for (const std::string& name : form_.PartNames()) cmbGType_->addItem(qs(name));
    // Without chart parts the box stays at index -1, which GetLineSettings passes on as no part.
    if (cmbGType_->count() > 0)
        cmbGType_->setCurrentIndex(0);
    else
        cmbGType_->setEnabled(false);
    selectLine(1);
    SetFormIcon(this);
}

QMenu* frmRefLines::buildOptionsMenu() {
    mnuOptions_ = named(new QMenu(QStringLiteral("&Options"), this), "mnuOptions");
    const auto item = [this](const char* name, const char* caption, auto act) {
        QAction* action = mnuOptions_->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        // A click flips the tick of a checkable action by itself, even on a direction that is
        // already chosen. The ticks are therefore no state of their own: optionsOpened sets them
        // from form_ whenever the menu is about to show.
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, act);
    };
    item("mnuOptionsAutoTextLeftToRight", "AutoText Searches from &Left to Right",
         [this] { form_.ChooseRightToLeft(false); });
    item("mnuOptionsAutoTextRightToLeft", "AutoText Searches from &Right to Left",
         [this] { form_.ChooseRightToLeft(true); });
    mnuOptions_->addSeparator();
    item("mnuOptionsShowZero", "Show &Zero Line", [this] { form_.ToggleZeroLine(); });
    connect(mnuOptions_, &QMenu::aboutToShow, this, &frmRefLines::optionsOpened);
    return mnuOptions_;
}

QWidget* frmRefLines::buildLineSettings() {
    auto* frame = named(new QWidget, "fraRefSettings");
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    txtRefText_ = named(new QLineEdit, "txtRefText");
    cmbGType_ = named(new QComboBox, "cmbGType");
    auto* label1 = named(new QLabel(QStringLiteral("A&utomatic Text Description")), "Label1");
    auto* label4 = named(new QLabel(QStringLiteral("On Which C&hart (if applicable)")), "Label4");
    label1->setBuddy(txtRefText_);
    label4->setBuddy(cmbGType_);
    auto* cmdFont = named(new QPushButton(QStringLiteral("Fonts ...")), "cmdFont");
    connect(cmdFont, &QPushButton::clicked, this, &frmRefLines::fontClicked);
    grid->addWidget(label1, 0, 0);
    grid->addWidget(txtRefText_, 0, 1);
    grid->addWidget(cmdFont, 0, 2);
    grid->addWidget(label4, 1, 0);
    grid->addWidget(cmbGType_, 1, 1);
    return frame;
}

void frmRefLines::FillLineTabs() {
    // Removing and adding tabs moves the current tab and emits currentChanged. The tag makes
    // lineChosen ignore this; otherwise it would settle and show a line while the tabs are half
    // filled.
    TagScope filling({tsRefLines_}, kTagSetting);
    while (tsRefLines_->count() > 0) tsRefLines_->removeTab(tsRefLines_->count() - 1);
    for (Integer line = 1; line <= kReferenceLineCount; ++line) tsRefLines_->addTab(qs(form_.LineTabCaption(line)));
}

// Code selecting a line shows it as the user's choice would.
void frmRefLines::selectLine(Integer line) {
    {
        TagScope selecting({tsRefLines_}, kTagSetting);
        tsRefLines_->setCurrentIndex(line - 1);
    }
    showLine(line);
}

void frmRefLines::showLine(Integer line) {
    // The form must change its line first, since the segment captions are read from its current
    // line.
    form_.SelectLine(line);
    FillSegmentTabs();
    ShowLineSettings(line);
}

// The user's choice of a line; the entries of the line shown are checked first.
void frmRefLines::lineChosen(int index) {
    if (HasTag(tsRefLines_, kTagSetting)) return;
    if (!checks_->settle()) {
        TagScope back({tsRefLines_}, kTagSetting);
        tsRefLines_->setCurrentIndex(form_.currentLine() - 1);
        return;
    }
    showLine(static_cast<Integer>(index + 1));
}

void frmRefLines::ShowLineSettings(Integer line) {
    const RefLine& shown = form_.line(line);
    txtRefText_->setText(qs(shown.text));
    // The part is an index into the list, and -1 selects nothing: with two chart parts, -1, 0 and
    // 1 are accepted.
    if (shown.part >= -1 && shown.part < cmbGType_->count()) cmbGType_->setCurrentIndex(shown.part);
}

// Stores the text and the chart part of the current line and writes its tab caption anew from the
// form. It always returns true, so leaving these boxes is never refused.
bool frmRefLines::GetLineSettings() {
    const int part = cmbGType_->currentIndex();
    form_.StoreLineSettings(ss(txtRefText_->text()), part >= 0 ? std::optional<Integer>(Integer(part)) : std::nullopt);
    tsRefLines_->setTabText(form_.currentLine() - 1, qs(form_.LineTabCaption(form_.currentLine())));
    return true;
}

// Stores the four entries of the segment whose tab is shown. False means that the form refused
// them; the callers then stop, and the focus checks pass the refusal on.
bool frmRefLines::GetSegmentInfoForCurrent() {
    const bool stored = form_.StoreSegment(segments_->shownSegment(), {.start = ss(txtStartValue_->text()),
                                                                       .end = ss(txtEndValue_->text()),
                                                                       .colour = colour_->colour(),
                                                                       .endCode = segments_->chosenEnd()});
    if (stored) segments_->selectEndNotSetIfNone();
    return stored;
}

// Leaving the start value with the end value empty makes the segment horizontal at once.
bool frmRefLines::startValueLeft() {
    // With start 12 and an empty end, the first store keeps the end empty; then 12 is copied into
    // the end box and the second store records it. Both values are trimmed for the test, so blanks
    // count as empty. If both are empty, nothing is copied and the segment stays missing.
    if (!GetSegmentInfoForCurrent()) return false;
    const std::string start = Trim(ss(txtStartValue_->text()));
    if (Trim(ss(txtEndValue_->text())).empty() && !start.empty()) {
        txtEndValue_->setText(qs(start));
        GetSegmentInfoForCurrent();
    }
    return true;
}

// Fills the boxes from the copy. Whatever was typed for the segment shown before must be stored by
// then, because it is overwritten here.
void frmRefLines::ShowSegment(Integer s) {
    const RefLineSegmentView view = form_.ShowSegment(s);
    txtStartValue_->setText(qs(view.start));
    txtEndValue_->setText(qs(view.end));
    colour_->setColour(view.colour);
    segments_->showEnd(view.endPosition, view.startText);
}

void frmRefLines::FillSegmentTabs() { segments_->fillTabs(form_.SegmentTabCaptions()); }

void frmRefLines::addClicked() {
    if (!checks_->settle()) return;
    const NewSegmentPlace place = form_.AddSegment(segments_->shownSegment(), segments_->tabCount());
    // The captions are read after AddSegment, so they include the new segment.
    segments_->showAdded(place, form_.SegmentTabCaptions(), txtStartValue_);
}

void frmRefLines::removeClicked() {
    if (!checks_->settle()) return;
    // When the form removes nothing, the tabs and the boxes stay as they are.
    if (form_.RemoveSegment(segments_->shownSegment())) FillSegmentTabs();
}

void frmRefLines::colourClicked() {
    if (!checks_->settle()) return;
    // Stores the entries with the old colour first; the second store follows only if a colour was
    // chosen, so cancelling the chooser leaves the first one standing.
    GetSegmentInfoForCurrent();
    if (colour_->choose(this)) GetSegmentInfoForCurrent();
}

// The font belongs to the form as a whole, not to the current line. The chooser starts from it and
// is limited to the sizes between the two constants; when it is cancelled, the font stays
// unchanged.
void frmRefLines::fontClicked() {
    if (!checks_->settle()) return;
    const RefLineFont& font = form_.font();
    ElementFont start;
    start.name = font.name;
    start.size = font.size;
    start.bold = font.bold != 0;
    start.italic = font.italic != 0;
    const std::optional<ElementFont> chosen =
        ChooseFont(this, start, kRefLineFontSmallest, kRefLineFontLargest, FontEffects::none);
    if (chosen) form_.ChooseFont(chosen->name, chosen->size, chosen->bold, chosen->italic);
}

// Looks the actions up by the object names given in buildOptionsMenu, so a name changed there must
// be changed here too.
void frmRefLines::optionsOpened() {
    const auto tick = [this](const char* name, bool ticked) {
        if (QAction* action = mnuOptions_->findChild<QAction*>(QLatin1String(name))) action->setChecked(ticked);
    };
    tick("mnuOptionsAutoTextLeftToRight", !form_.rightToLeft());
    tick("mnuOptionsAutoTextRightToLeft", form_.rightToLeft());
    tick("mnuOptionsShowZero", form_.zeroLine());
}

void frmRefLines::ok() {
    if (!checks_->settle()) return;
    // The failure can be on a line that is not shown. That line is selected first, because the
    // segment tabs belong to the current line; only then can the panel point to the segment and
    // give the message.
    if (const std::optional<RefLineEndFailure> failure = form_.CheckOk()) {
        selectLine(failure->line);
        segments_->showRefusal(failure->segment.segment, failure->segment.message);
        return;
    }
    FinishOk(this, [this] {
        form_.Confirm(blnRecordUndo_);
        // Cleared only after Confirm has returned, so the opener does not take an unfinished OK
        // for a confirmed one.
        blnCancelled_ = false;
        return DialogOk::confirmed;
    });
}

}  // namespace vg
