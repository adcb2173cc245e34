/*
 * Edits tolerance segments one at a time over form_, which holds the working copy until OK
 * confirms it. The controls show a single segment: ShowSegment() fills them from form_, and
 * GetToleranceInfoForCurrent() stores them back. That store is registered with checks_ for both
 * entries and with the segment panel. Add, Remove, the colour buttons and OK first call settle()
 * and stop when it gives false. The Options menu works on form_ directly and reads its ticks from
 * there at each opening.
 */
#include "varigram/chartdialogs/tolerances_dialog.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <utility>

#include "varigram/chartdialogs/colour_swatch.h"
#include "varigram/chartdialogs/focus_leave_checks.h"
#include "varigram/chartdialogs/segment_tabs_panel.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"

namespace vg {

frmTolerances::frmTolerances(bool recordUndo, QWidget* parent) : QDialog(parent), blnRecordUndo_(recordUndo) {
    // buildOptionsMenu() runs here as an argument, before the segment panel, entries and swatches
    // exist, so it must not touch them.
    QBoxLayout* top = StartLineDialog(this, "frmTolerances", "Tolerances and Capability", buildOptionsMenu(),
                                      "Please enter the tolerances as required. Note that one or both tolerances "
                                      "can be missing by leaving the values blank.");
    segments_ = new SegmentTabsPanel(this, {.tabs = "tabStrip", .addText = "&Add", .removeText = "&Remove"});
    top->addWidget(segments_->box());
    QGridLayout* fields = segments_->fields();
    txtUppTol_ = named(new QLineEdit, "txtUppTol");
    txtLowTol_ = named(new QLineEdit, "txtLowTol");
    upper_ = new ColourSwatch(this, "lblColourUpp", "cmdColourUpp");
    lower_ = new ColourSwatch(this, "lblColourLow", "cmdColourLow");
    // Lays out one tolerance row. A QLabel's & letter works only through its buddy, so each label
    // is tied to the control it stands for: the entry or the colour button.
    const auto addRow = [fields](int row, QLabel* label, QLineEdit* entry, ColourSwatch* swatch,
                                 const char* colourLabelName) {
        label->setBuddy(entry);
        auto* colourLabel = named(new QLabel(QStringLiteral("&Colour")), colourLabelName);
        colourLabel->setBuddy(swatch->button());
        fields->addWidget(label, row, 0);
        fields->addWidget(entry, row, 1);
        fields->addWidget(colourLabel, row, 2);
        fields->addWidget(swatch->swatch(), row, 3);
        fields->addWidget(swatch->button(), row, 4);
    };
    addRow(0, named(new QLabel(QStringLiteral("&Upper Tolerance")), "lblUppTol"), txtUppTol_, upper_,
           "lblColourLabelUpp");
    addRow(1, named(new QLabel(QStringLiteral("&Lower Tolerance")), "lblLowTol"), txtLowTol_, lower_,
           "lblColourLabelLow");

    top->addLayout(segments_->buttonRow(this, [this] { ok(); }));

    checks_ = new FocusLeaveChecks(this);
    // Both entries share one check, which stores the whole shown segment and not just the entry
    // being left.
    checks_->add(txtUppTol_, [this] { return GetToleranceInfoForCurrent(); });
    checks_->add(txtLowTol_, [this] { return GetToleranceInfoForCurrent(); });
    segments_->checkWith(checks_, [this] { return GetToleranceInfoForCurrent(); });
    // Set before FillSegmentTabs() below, so that the callback is in place when the tabs are
    // filled.
    segments_->showSegment = [this](Integer k) { ShowSegment(k); };
    connect(segments_->addButton(), &QPushButton::clicked, this, &frmTolerances::addClicked);
    connect(segments_->removeButton(), &QPushButton::clicked, this, &frmTolerances::removeClicked);
    connect(upper_->button(), &QPushButton::clicked, this, [this] { colourClicked(upper_); });
    connect(lower_->button(), &QPushButton::clicked, this, [this] { colourClicked(lower_); });

    // Loading: the working copy was read when the form was made, with a fresh segment where the
    // chart has none.
    segments_->fillEndLabels(form_.endLabels());
    // Comes after fillEndLabels(), because showing a segment passes a position among those end
    // labels.
    FillSegmentTabs();
    SetFormIcon(this);
}

QMenu* frmTolerances::buildOptionsMenu() {
    mnuOptions_ = named(new QMenu(QStringLiteral("&Options"), this), "mnuOptions");
    const auto item = [this](const char* name, const char* caption, ToleranceOption option) {
        QAction* action = mnuOptions_->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        // triggered comes from the user's choice and not from setChecked(), so the ticks set in
        // optionsOpened() do not choose an option.
        connect(action, &QAction::triggered, this, [this, option] { optionChosen(option); });
    };
    item("mnuOptionsEstimatedSD", "Use SPC &Estimated Deviation", ToleranceOption::estimatedSD);
    item("mnuOptionsUsualSD", "Use Usual &Statistical SD", ToleranceOption::usualSD);
    mnuOptions_->addSeparator();
    item("mnuOptionsAutoTextLeftToRight", "AutoText Searches from &Left to Right",
         ToleranceOption::autoTextLeftToRight);
    item("mnuOptionsAutoTextRightToLeft", "AutoText Searches from &Right to Left",
         ToleranceOption::autoTextRightToLeft);
    mnuOptions_->addSeparator();
    item("mnuOptionsShowZFactor", "Show &Z-Factor (=3*Cpk)", ToleranceOption::zFactor);
    mnuOptions_->addSeparator();
    item("mnuOptionsTargetWithin1SD", "Only Check for Target Within 1SD of &Centre", ToleranceOption::targetWithin);
    // A checkable action flips its own tick when chosen, so the ticks are set again from form_
    // each time the menu is about to show.
    connect(mnuOptions_, &QMenu::aboutToShow, this, &frmTolerances::optionsOpened);
    return mnuOptions_;
}

// Stores the controls as the shown segment and returns whether form_ accepted them; as a check,
// that result decides whether the user's step may go on.
bool frmTolerances::GetToleranceInfoForCurrent() {
    const bool stored = form_.StoreSegment(segments_->shownSegment(), {.upper = ss(txtUppTol_->text()),
                                                                       .lower = ss(txtLowTol_->text()),
                                                                       .upperColour = upper_->colour(),
                                                                       .lowerColour = lower_->colour(),
                                                                       .end = segments_->chosenEnd()});
    // Runs only after an accepted store outside target mode; a refused segment keeps its end
    // choice as it stands.
    if (stored && !form_.targetMode()) segments_->selectEndNotSetIfNone();
    return stored;
}

// The counterpart of GetToleranceInfoForCurrent(): whatever the controls held is replaced by what
// form_ has for segment k.
void frmTolerances::ShowSegment(Integer k) {
    const ToleranceSegmentView view = form_.ShowSegment(k);
    txtUppTol_->setText(qs(view.upper));
    txtLowTol_->setText(qs(view.lower));
    upper_->setColour(view.upperColour);
    lower_->setColour(view.lowerColour);
    segments_->showEnd(view.endPosition, view.startText);
    // One flag switches the entries, both swatches and the end list together, so a segment is
    // either wholly editable or wholly disabled.
    txtUppTol_->setEnabled(view.entriesEnabled);
    txtLowTol_->setEnabled(view.entriesEnabled);
    upper_->setEnabled(view.entriesEnabled);
    lower_->setEnabled(view.entriesEnabled);
    segments_->endList()->setEnabled(view.entriesEnabled);
}

void frmTolerances::FillSegmentTabs() { segments_->fillTabs(form_.TabCaptions()); }

void frmTolerances::addClicked() {
    // settle() comes first, so an entry that fails its check stops the step before form_ is asked
    // about the target mode.
    if (!checks_->settle() || form_.RefusedInTargetMode()) return;
    const NewSegmentPlace place = form_.AddSegment(segments_->shownSegment(), segments_->tabCount());
    // The captions are fetched after AddSegment(), so they already count the new segment.
    segments_->showAdded(place, form_.TabCaptions(), txtUppTol_);
}

void frmTolerances::removeClicked() {
    if (!checks_->settle() || form_.RefusedInTargetMode()) return;
    // The tabs are filled again only when form_ did remove a segment; otherwise they stay as they
    // are.
    if (form_.RemoveSegment(segments_->shownSegment())) FillSegmentTabs();
}

void frmTolerances::colourClicked(ColourSwatch* swatch) {
    if (!checks_->settle()) return;
    GetToleranceInfoForCurrent();
    // Stored before the choice and again only when choose() gives true, which brings the new
    // colour into form_.
    if (swatch->choose(this)) GetToleranceInfoForCurrent();
}

void frmTolerances::optionsOpened() {
    const ToleranceOptionsMenu menu = form_.OpenOptionsMenu();
    // Finds an action by the object name given in buildOptionsMenu(), so the names in both places
    // must match. The paired options get opposite ticks here, as no action group links them: with
    // usualSD true, the usual SD is ticked and the estimated one is not.
    const auto set = [this](const char* name, bool enabled, bool ticked) {
        QAction* action = mnuOptions_->findChild<QAction*>(QLatin1String(name));
        // An unknown name is passed over, leaving that action as it was.
        if (action == nullptr) return;
        action->setEnabled(enabled);
        action->setChecked(ticked);
    };
    set("mnuOptionsEstimatedSD", menu.sdEnabled, !menu.usualSD);
    set("mnuOptionsUsualSD", menu.sdEnabled, menu.usualSD);
    set("mnuOptionsAutoTextLeftToRight", true, !menu.rightToLeft);
    set("mnuOptionsAutoTextRightToLeft", true, menu.rightToLeft);
    set("mnuOptionsShowZFactor", menu.zFactorEnabled, menu.zFactor);
    set("mnuOptionsTargetWithin1SD", menu.sdEnabled, menu.targetWithin);
}

// Switching the target mode shows the segment again; the tabs stay as they are.
void frmTolerances::optionChosen(ToleranceOption option) {
    // ShowSegment() also takes up the new entriesEnabled state, which a change of target mode can
    // alter.
    if (form_.ChooseOption(option)) ShowSegment(segments_->shownSegment());
}

void frmTolerances::ok() {
    if (!checks_->settle()) return;
    // A failure names its segment and message for the panel to show. The dialog then stays open
    // and cancelled() still gives true.
    if (const std::optional<SegmentEndFailure> failure = form_.CheckOk()) {
        segments_->showRefusal(failure->segment, failure->message);
        return;
    }
    FinishOk(this, [this] {
        form_.Confirm(blnRecordUndo_);
        // Cleared only once Confirm() has returned, so an error raised there leaves cancelled()
        // true for the opener.
        blnCancelled_ = false;
        return DialogOk::confirmed;
    });
}

}  // namespace vg
