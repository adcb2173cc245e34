/*
 * Edits a working copy of the chart's colours and fonts, which goes to ColoursOk() when the user
 * presses OK. A click in the preview passes through eventFilter() to hotSpotClick(), which picks
 * one of three choosers; the list and its button join at the same point. The preview refers to the
 * working copy itself, so a handler first changes the copy and then calls for a refresh. The
 * list's current row also decides the font size limits, and therefore has to be set before a font
 * chooser opens. Restoring and loading replace the whole copy and bring the check boxes and the
 * preview up to date.
 */
#include "varigram/chartdialogs/colours_dialog.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "promptkit/preset_answers.h"
#include "runtime/flag_scope.h"
#include "shared/paths/relative_paths.h"
#include "varigram/chartdialogs/choosers.h"
#include "varigram/chartdialogs/colour_preview.h"
#include "varigram/chartdialogs/logic/colour_scheme_file.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

// The tag on a hot spot's widget records a held left button: "ds" with the pointer over it, "dn"
// with the pointer moved off. An empty tag means that no press is under way.
constexpr const char* kTagDownInside = "ds";
constexpr const char* kTagDownOutside = "dn";

// The scheme file's chooser, opening in the folder last used.
std::optional<std::string> chooseSchemeFile(QWidget* parent, bool save) {
    // Answering nothing is the same as cancelling, so an unattended run neither reads nor writes a
    // file here.
    if (promptkit::unattended()) return std::nullopt;
    QFileDialog chooser(parent);
    chooser.setObjectName(QStringLiteral("CMDialog1"));
    chooser.setWindowTitle(save ? QStringLiteral("Save Colours and Fonts") : QStringLiteral("Load Colours and Fonts"));
    chooser.setDirectory(qs(coreState().strLastFolder));
    chooser.setNameFilters({QStringLiteral("SCF Files (*.SCF *.scf)"), QStringLiteral("All Files (*)")});
    chooser.setOption(QFileDialog::HideNameFilterDetails);
    // Completes a name typed without an extension: "blue" becomes "blue.SCF".
    chooser.setDefaultSuffix(QStringLiteral("SCF"));
    chooser.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a file that does not exist yet; loading may not.
    chooser.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return std::nullopt;
    return ss(chooser.selectedFiles().front());
}

bool pressed(const QObject* spot) { return HasTag(spot, kTagDownInside) || HasTag(spot, kTagDownOutside); }

}  // namespace

// The working copy is filled in the initialiser list, before the body creates the preview that
// refers to it.
frmcolour::frmcolour(QWidget* parent) : QDialog(parent), scheme_(ColourSchemeOf(workingChart())) {
    setObjectName(QStringLiteral("frmcolour"));
    setWindowTitle(QStringLiteral("Colours and Fonts"));
    // The handlers call the choosers through these members, so assigning another function changes
    // the chooser wherever it is used.
    choosers.colour = ChooseColour;
    // Unpacks the two size limits and leaves the last argument at its default, so the effects are
    // offered.
    choosers.font = [](QWidget* p, const ElementFont& start, FontSizeLimits sizes) {
        return ChooseFont(p, start, sizes.smallest, sizes.largest);
    };
    choosers.schemeFile = chooseSchemeFile;

    auto* top = new QHBoxLayout(this);
    frafeatures_ = named(new QGroupBox, "frafeatures");
    auto* frame = new QVBoxLayout(frafeatures_);
    // The preview keeps a reference to scheme_, not a copy. Later code may assign to scheme_, but
    // the object itself has to stay in place.
    picfeatures_ = new FeaturePreview(scheme_);
    frame->addWidget(picfeatures_);
    top->addWidget(frafeatures_, 0, Qt::AlignTop);

    auto* side = new QVBoxLayout;
    top->addLayout(side);
    lstfeature_ = named(new QListWidget, "lstfeature");
    auto* lblfeature = named(new QLabel(QStringLiteral("&Feature:")), "lblfeature");
    lblfeature->setBuddy(lstfeature_);
    side->addWidget(lblfeature);
    side->addWidget(lstfeature_);
    cmdfeature_ = named(new QPushButton(QStringLiteral("&Attributes ...")), "cmdfeature");
    side->addWidget(cmdfeature_);
    chksame_ = named(new QCheckBox(QStringLiteral("Same &colour as lines ...")), "chksame");
    chktitlebox_ = named(new QCheckBox(QStringLiteral("&Title Box")), "chktitlebox");
    side->addWidget(chksame_);
    side->addWidget(chktitlebox_);
    auto* files = new QHBoxLayout;
    auto* cmdsave = named(new QPushButton(QStringLiteral("&Save")), "cmdsave");
    auto* cmdload = named(new QPushButton(QStringLiteral("&Load")), "cmdload");
    auto* cmdrestore = named(new QPushButton(QStringLiteral("&Restore")), "cmdrestore");
    for (QPushButton* b : {cmdsave, cmdload, cmdrestore}) files->addWidget(b);
    side->addLayout(files);
    AddOkCancelRow(this, side, "cmdOK", "cmdCancel", [this] { ok(); });
    // Comes after the OK and Cancel row so that those two buttons are covered as well; a button
    // added below this line would be missed.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);

    for (const FeaturePreview::HotSpot& spot : picfeatures_->hotSpots()) spot.widget->installEventFilter(this);
    connect(cmdfeature_, &QPushButton::clicked, this, &frmcolour::cmdfeatureClick);
    // The lock disables the button but not the list, so the double click has to test the button
    // itself.
    connect(lstfeature_, &QListWidget::itemDoubleClicked, this, [this] {
        if (cmdfeature_->isEnabled()) cmdfeatureClick();
    });
    // clicked is sent for the user's clicks and not for setChecked(), so updating the box from the
    // working copy does not run the handler.
    connect(chksame_, &QCheckBox::clicked, this, &frmcolour::chksameClick);
    connect(chktitlebox_, &QCheckBox::clicked, this, &frmcolour::chktitleboxClick);
    connect(cmdrestore, &QPushButton::clicked, this, &frmcolour::cmdrestoreClick);
    connect(cmdsave, &QPushButton::clicked, this, &frmcolour::cmdsaveClick);
    connect(cmdload, &QPushButton::clicked, this, &frmcolour::cmdloadClick);

    // Loading: the switches from the working copy, the lock, the list, the preview.
    showSchemeSwitches();
    // With the data locked, the preview, the attributes, Restore and Load are switched off; the
    // list stays usable for looking and Save for writing the scheme out.
    if (ChartDataLocked())
        for (QWidget* w : {static_cast<QWidget*>(frafeatures_), static_cast<QWidget*>(cmdfeature_),
                           static_cast<QWidget*>(cmdrestore), static_cast<QWidget*>(cmdload)})
            w->setEnabled(false);
    // Rows are added in the order of the feature numbers, so row and feature number are the same.
    // The handlers rely on this, and sorting the list would break it.
    for (int f = 0; f < kFeatureCount; ++f) lstfeature_->addItem(QString::fromLatin1(FeatureListText(f)));
    lstfeature_->setCurrentRow(kFeatureTitle);
    // Makes room for all features without scrolling, which needs the rows to exist already. A row
    // of 17 pixels and a frame of 1 give 17 * 16 + 2 = 274 for sixteen features.
    lstfeature_->setMinimumHeight(lstfeature_->sizeHintForRow(0) * kFeatureCount + 2 * lstfeature_->frameWidth());
    refreshFeature(-1);
    SetFormIcon(this);
}

frmcolour::~frmcolour() = default;

// The two check boxes from the working copy: chksame ticked when the statistics take the colours
// of their lines (set under the guard, so that its click only records that), chktitlebox ticked
// when the title has its box.
void frmcolour::showSchemeSwitches() {
    {
        const FlagScope settingControls(settingControls_);
        {
            const QSignalBlocker quiet(chksame_);
            // The field and the box have opposite senses: 0 means that the statistics follow their
            // lines, which is the ticked state.
            chksame_->setChecked(scheme_.StatsUseCol == 0);
        }
    }
    const QSignalBlocker quiet(chktitlebox_);
    chktitlebox_->setChecked(scheme_.TitleBox != 0);
}

// A negative number stands for all features, as in the preview. The title brings its check box
// along, because the box shows part of the same feature.
void frmcolour::refreshFeature(int feature) {
    if (feature < 0 || feature == kFeatureTitle) {
        const QSignalBlocker quiet(chktitlebox_);
        chktitlebox_->setChecked(scheme_.TitleBox != 0);
    }
    picfeatures_->refresh(feature);
}

// The pressed look of a hot spot: on while the button is held over it, off when the pointer
// leaves it with the button held and on again when it comes back; the click comes only when the
// button is released over it.
bool frmcolour::eventFilter(QObject* watched, QEvent* event) {
    const auto& spots = picfeatures_->hotSpots();
    const auto spot = std::find_if(spots.begin(), spots.end(),
                                   [watched](const FeaturePreview::HotSpot& s) { return s.widget == watched; });
    // Events of other watched objects take the normal path.
    if (spot == spots.end()) return QDialog::eventFilter(watched, event);
    QWidget* widget = spot->widget;
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return QDialog::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Qt sends a double click in place of the second press. Treating it as a press keeps the look
    // and the tag right for the release that follows.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        // Other buttons are swallowed without touching the tag, so they cannot start or end a
        // press.
        if (mouse->button() != Qt::LeftButton) return true;
        // Selecting the row at the press means that the size limits already belong to this feature
        // when the release opens its chooser.
        lstfeature_->setCurrentRow(spot->feature);
        picfeatures_->setPressedLook(spot->feature, true);
        SetTag(widget, kTagDownInside);
    } else if (type == QEvent::MouseMove) {
        if (!pressed(widget)) return true;
        // The position is relative to the widget. Qt keeps sending moves to it while the button is
        // held, even from outside, so the coordinates can be negative or beyond its size.
        const QPoint at = mouse->position().toPoint();
        // The far edge still counts as inside: on a strip 9 pixels wide, x = 9 is inside and x =
        // 10 is outside.
        const bool outside = at.x() < 0 || at.y() < 0 || at.x() > widget->width() || at.y() > widget->height();
        // Acts only when the pointer crosses the border, so moving about on one side causes no
        // redrawing.
        if (outside && HasTag(widget, kTagDownInside)) {
            SetTag(widget, kTagDownOutside);
            picfeatures_->setPressedLook(spot->feature, false);
        } else if (!outside && HasTag(widget, kTagDownOutside)) {
            SetTag(widget, kTagDownInside);
            picfeatures_->setPressedLook(spot->feature, true);
        }
    } else {
        if (mouse->button() != Qt::LeftButton) return true;
        // Read before the tag is cleared below, since the tag is the record of where the pointer
        // was last seen.
        const bool releasedInside = HasTag(widget, kTagDownInside);
        picfeatures_->setPressedLook(spot->feature, false);
        SetTag(widget, "");
        // Comes last because a chooser can stay open for as long as the user likes; by then the
        // pressed look and the tag are already reset.
        if (releasedInside) hotSpotClick(spot->feature, spot->element);
    }
    return true;
}

void frmcolour::hotSpotClick(int feature, int element) {
    // The statistics are tested first because they need the element, which tells which line's
    // label was clicked. The other two ways ignore it.
    if (feature == kFeatureStatistics)
        chooseStatisticsFont(element);
    else if (IsTextFeature(feature))
        chooseTextFont(feature);
    else
        chooseLineColour(feature);
}

void frmcolour::chooseLineColour(int feature) {
    // A cancelled chooser hands back the colour it was given.
    const Long chosen =
        choosers.colour(this, FeatureColour(scheme_, feature)).value_or(FeatureColour(scheme_, feature));
    // After a cancel this writes back the colour just read from the same feature.
    SetFeatureColour(scheme_, feature, chosen);
    refreshFeature(feature);
}

// The size limits come from the list's current row, not from the parameter. Callers have to select
// the feature's row first, as the press on a hot spot does and as the Attributes button takes for
// granted.
void frmcolour::chooseTextFont(int feature) {
    const std::optional<ElementFont> chosen =
        choosers.font(this, FeatureFontChoice(scheme_, feature), FontSizeLimitsFor(lstfeature_->currentRow()));
    // Cancelling leaves the working copy and the preview untouched.
    if (!chosen) return;
    TakeFeatureFontChoice(scheme_, feature, *chosen);
    refreshFeature(feature);
}

void frmcolour::chooseStatisticsFont(int label) {
    // The preview has two labels for each line, a name and a value; both lead to the font of that
    // line.
    const int line = StatisticsLineOfLabel(label);
    // Held until the function ends, so chksameClick() would only record the new state and could
    // not open a second chooser on top of this one.
    const FlagScope settingControls(settingControls_);
    const std::optional<ElementFont> chosen =
        choosers.font(this, StatisticsFontChoice(scheme_, line), FontSizeLimitsFor(lstfeature_->currentRow()));
    // The order matters: after a cancel there is no choice to store. A true answer means that the
    // box no longer describes the scheme, so its tick is removed.
    if (chosen && TakeStatisticsFontChoice(scheme_, line, *chosen)) {
        const QSignalBlocker quiet(chksame_);
        chksame_->setChecked(false);
    }
    if (chosen) refreshFeature(kFeatureStatistics);
}

// Attributes: the chooser of the feature selected in the list; for the statistics that of the mean.
void frmcolour::cmdfeatureClick() {
    const int feature = lstfeature_->currentRow();
    // The current row can outlive the selection, hence both tests; without a feature the user
    // hears a beep and no chooser opens.
    if (feature < 0 || lstfeature_->selectedItems().isEmpty()) {
        windows().messages.Beep();
        return;
    }
    hotSpotClick(feature, feature == kFeatureStatistics ? kStatsMean : 0);
}

// Unticked, the statistics get a colour of their own, which the user then chooses with their font.
void frmcolour::chksameClick(bool ticked) {
    scheme_.StatsUseCol = ticked ? kFalse : kTrue;
    // Under the guard the change comes from the dialog itself, and the caller takes care of the
    // refresh.
    if (settingControls_) return;
    if (scheme_.StatsUseCol != 0) {
        // Has to come before the chooser, which takes its size limits from the current row.
        lstfeature_->setCurrentRow(kFeatureStatistics);
        chooseStatisticsFont(kStatsMean);
    }
    // Needed even when the chooser was cancelled: StatsUseCol has changed by then, and with it
    // where the labels get their colours.
    refreshFeature(kFeatureStatistics);
}

void frmcolour::chktitleboxClick(bool ticked) {
    scheme_.TitleBox = ticked ? kTrue : kFalse;
    // Goes straight to the preview because the click has already set the check box.
    picfeatures_->refresh(kFeatureTitle);
}

// Restore gives the working copy the default scheme; the chart takes it only with OK.
void frmcolour::cmdrestoreClick() {
    scheme_ = DefaultColourScheme();
    // Handed to ColoursOk() together with the scheme. Later edits and loading a file leave it set.
    restored_ = true;
    showSchemeSwitches();
    refreshFeature(-1);
}

bool frmcolour::SaveTempVarsToFile(const std::string& path) { return SaveColourSchemeFile(path, scheme_); }

bool frmcolour::LoadTempVarsFromFile(const std::string& path) {
    // Loads into a separate value first, so a file that cannot be loaded leaves the working copy,
    // the check boxes and the preview as they were.
    const std::optional<ColourScheme> loaded = LoadColourSchemeFile(path);
    if (!loaded) return false;
    scheme_ = *loaded;
    showSchemeSwitches();
    refreshFeature(-1);
    return true;
}

void frmcolour::cmdsaveClick() {
    const std::optional<std::string> path = choosers.schemeFile(this, true);
    if (!path) return;
    // The folder is remembered once a file is chosen, not on cancel. Saving and loading share it,
    // so the next chooser of either kind opens there.
    coreState().strLastFolder = PathWithoutFileName(*path);
    SaveTempVarsToFile(*path);
}

void frmcolour::cmdloadClick() {
    const std::optional<std::string> path = choosers.schemeFile(this, false);
    if (!path) return;
    coreState().strLastFolder = PathWithoutFileName(*path);
    LoadTempVarsFromFile(*path);
}

void frmcolour::ok() {
    // The working copy is handed over by this step; when the user cancels, it disappears with the
    // dialog.
    FinishOk(this, [this] { return ColoursOk(scheme_, restored_); });
}

}  // namespace vg
