// The context menu's commands that work at the place of its click: the split submenu of a point,
// the Text and Title Box items, and the graph text with a line to a point (also from the point's
// comment), which starts a drag of its outline onto the chart.
#include <QAction>
#include <QLabel>
#include <QMenu>

#include "platform/graphics/image_target.h"
#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "promptkit/frm_dont_show_again.h"
#include "promptkit/frm_multi_line.h"
#include "varigram/chartwindow/chart_picture.h"
#include "varigram/chartwindow/chart_window_host.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/chartwindow/logic/chart_hit_testing.h"
#include "varigram/chartwindow/logic/chart_text_edit.h"
#include "varigram/chartwindow/logic/split_list_menu.h"
#include "varigram/commands/chart_command.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/plotted_values.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/comment_options.h"
#include "varigram/model/working_chart.h"
#include "varigram/panels/logic/chart_window_dialogs.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/chart_types.h"
#include "varigram/undo/undo_payloads.h"

namespace vg {

namespace {

// Passed to the notice that addGraphTextWithLine shows before its text box, so the user reads
// about wrapping before typing.
const char* const kTextFormattingNotice =
    "The line breaks in the text will show as displayed, with a line break being inserted where a "
    "line of text wraps around to the next line. Pressing Enter will insert additional "
    "line breaks as required."
    "The window can be resized to a larger or smaller dimension, which may change the way the text "
    "with its line breaks appears. \r\n\r\n"
    "To modify the graph text afterwards, please return to the previous 'data input' screen "
    "and click on the Options menu and select Graph Text.";

// These object names tie the split entries together: setUpChartTextCommands gives them out, and
// SetUpSplitListMenu and mnuSplitListClick find the entries again by them. Index 2 is
// mnuSplitList_2, and the same index picks the caption and the SplitListItem.
QString splitItemName(int index) { return QStringLiteral("mnuSplitList_%1").arg(index); }

// Both bounds count as inside. The result is a reference into the array or to the fallback itself,
// so with a temporary as fallback it must be used up or copied within the same expression, as the
// title of the text box does.
template <class T>
const T& entryOr(const BoundedArray<T>& array, Long i, const T& fallback) {
    return i >= array.lower() && i <= array.upper() ? array[i] : fallback;
}

// The point under the place, or -1.
Integer pointAt(const ContextMenuPlace& place) {
    return FindPointInEitherPart(place.x, place.y, ChartPartOfRegion(place.region)).point;
}

// showContextMenu calls SetBusyAll before its menu pops up; a command that ends here replaces that
// state. It is called last, so the activity stamp marks the end of any dialog or redraw and not
// the click.
void endOfCommand() {
    SetBusyPartly();
    StampLastActivity();
}

// The extent of the text in the font on the chart picture: its widest line, and its lines'
// heights added up.
GraphTextExtent measure(const std::string& text, const ElementFont& font) {
    // One pixel is enough, because the target is only asked for text sizes and nothing is drawn on
    // it.
    ImageTarget piccopy(1, 1);
    piccopy.SetScaleMode(kScalePixels);
    TargetFont target;
    target.name = font.name;
    target.bold = font.bold;
    target.italic = font.italic;
    target.underline = font.underline;
    target.strikethru = font.strikethrough;
    piccopy.SetFont(target);
    // The size is not part of the TargetFont filled above, so it is applied separately and after
    // SetFont. A size of zero or less is not passed on.
    if (font.size > 0) piccopy.SetFontSize(font.size);
    return MeasureGraphText(
        text, [&](const std::string& line) { return piccopy.TextWidth(line); }, piccopy.TextHeight("X"));
}

}  // namespace

// Fills the split submenu, connects the commands to the context menu's items and makes the
// outline that a dragged graph text shows.
void FrmGraph::setUpChartTextCommands() {
    // The split kinds take the captions of the main window's split menu; manual limits are
    // never offered here.
    auto* split = findChild<QMenu*>(QStringLiteral("mnuSplit"));
    // The list can be shorter than kSplitListItems. With three captions, entries 0 to 2 take
    // theirs and entry 3 onwards reads "Split". mnuSplitListClick reads the caption back from the
    // entry for its undo description.
    const std::vector<QString> captions = host_.SplitMenuCaptions();
    for (int i = 0; i < kSplitListItems; ++i) {
        const QString caption = std::size_t(i) < captions.size() ? captions[std::size_t(i)] : QStringLiteral("Split");
        QAction* entry = split->addAction(caption);
        entry->setObjectName(splitItemName(i));
        entry->setCheckable(true);
        // Only a starting state: SetUpSplitListMenu sets the visibility of each entry again from
        // the chart before the submenu is offered.
        entry->setVisible(i != kSplitListManualLimits);
        // The index is captured by value, since the loop variable is gone by the time the entry is
        // clicked.
        connect(entry, &QAction::triggered, this, [this, i] { runMenuCommand([this, i] { mnuSplitListClick(i); }); });
    }
    // buildContextMenus creates these items disabled, so a command has to enable its item as well
    // as connect it. The menu must therefore be built before this runs; the lookup of mnuSplit
    // above depends on it too.
    const auto command = [this](const char* name, void (FrmGraph::*handler)()) {
        item(name)->setEnabled(true);
        connect(item(name), &QAction::triggered, this,
                [this, handler] { runMenuCommand([this, handler] { (this->*handler)(); }); });
    };
    command("mnuText", &FrmGraph::mnuTextClick);
    command("mnuTitleBox", &FrmGraph::mnuTitleBoxClick);
    command("mnuGraphTextWithLine", &FrmGraph::mnuGraphTextWithLineClick);
    command("mnuCommentToGraphText", &FrmGraph::mnuCommentToGraphTextClick);

    // As a child of the picture, the label is positioned in the picture's own coordinates and is
    // deleted with it.
    lbldragtext_ = new QLabel(picbiggraph_);
    lbldragtext_->setObjectName(QStringLiteral("lbldragtext"));
    lbldragtext_->setFrameShape(QFrame::Box);
    // Without this the label would take the mouse events when it lies under the pointer, and the
    // picture beneath would not get them during a drag.
    lbldragtext_->setAttribute(Qt::WA_TransparentForMouseEvents);
    lbldragtext_->hide();
}

// ---- The split submenu ---------------------------------------------------------------------

void FrmGraph::SetUpSplitListMenu(Integer point) {
    // Called by showContextMenu just before the popup, with the point of the press. Setting a tick
    // here does not run mnuSplitListClick, because setChecked does not emit triggered.
    const WorkingChart& chart = workingChart();
    const SplitListMenu menu = SplitListMenuFor(chart, point, TrendSplitsOffered(chart));
    for (int i = 0; i < kSplitListItems; ++i) {
        QAction* entry = findChild<QAction*>(splitItemName(i));
        const SplitListItem& state = menu[std::size_t(i)];
        entry->setVisible(state.visible);
        entry->setEnabled(state.enabled);
        entry->setChecked(state.checked);
    }
}

// Takes its point from the tag that showContextMenu stored, because the pointer has moved to the
// menu entry by now. The braces end the ChartCommand before the beep and before any further
// drawing.
void FrmGraph::mnuSplitListClick(int index) {
    const std::optional<ContextMenuPlace> place = ParseContextMenuTag(mnuRightClickTag_);
    if (!place) return;
    const Integer point = pointAt(*place);
    const std::string caption = findChild<QAction*>(splitItemName(index))->text().toStdString();
    SplitListOutcome outcome;
    {
        // A choice that is refused or undone records no step.
        ChartCommand command({.description = SplitListUndoDescription(caption),
                              .undoKind = kUndoWholeChartWithoutComments,
                              .update = WindowUpdate::redrawOnly});
        outcome = ChooseSplitListItem(workingChart(), point, index);
        if (!outcome.changed) command.NothingChanged();
    }
    if (outcome.beep) windows().messages.Beep();
    if (outcome.changed) {
        // The main window's split buttons and grid show the splits: it sets itself up on return.
        host_.LeaveWorkForReturn("setup");
        const WorkingChart& chart = workingChart();
        // Only this combination of chart type and lower chart calls dograph here, after pending
        // events have been processed; in other cases the command's redrawOnly update is what is
        // asked for.
        if (chart.CType == chart_type::kSingleMeasurements && chart.GType == kLowerChart) {
            windows().progress.ProcessEvents();
            dograph();
        }
    }
    endOfCommand();
}

// ---- Text and Title Box --------------------------------------------------------------------

void FrmGraph::mnuTextClick() {
    const std::optional<ContextMenuPlace> place = ParseContextMenuTag(mnuRightClickTag_);
    const WorkingChart& chart = workingChart();
    const Integer titleLine = mblnShowChartsTogether ? Integer(0) : chart.GType;
    // The point is looked up only for a press on the axis labels; other regions pass -1. Without a
    // valid tag there is no text to edit, and the command goes straight to its end.
    const std::optional<EditableChartText> text =
        place ? EditableTextAt(chart, place->region, place->region == kRegionAxisLabels ? pointAt(*place) : Integer(-1),
                               titleLine)
              : std::nullopt;
    if (text) {
        std::string answer;
        {
            PictureBusy busy(*this);
            answer = chartWindowDialogs().ShowInput(TextEditPrompt(*text), text->name, text->current);
        }
        // The ChartCommand is made only once the answer is known to change the text, so a
        // cancelled or unchanged answer leaves no undo step. It is made before StoreEditedText so
        // that it spans the change.
        if (AnswerChangesText(*text, answer)) {
            if (text->mainWindowSetsUpAgain) host_.LeaveWorkForReturn("setup");
            ChartCommand command(
                {.description = text->undoDescription, .undoKind = text->undoKind, .update = WindowUpdate::redrawOnly});
            StoreEditedText(workingChart(), *text, answer);
        }
    }
    endOfCommand();
}

void FrmGraph::mnuTitleBoxClick() {
    {
        ChartCommand command({.description = "Title Box (from graph)",
                              .undoKind = kUndoColoursAndFonts,
                              .update = WindowUpdate::redrawOnly});
        // The toggle applies to the chart as a whole, so the place of the click is not read.
        ToggleTitleBox(workingChart());
    }
    endOfCommand();
}

// ---- Graph text with a line to a point -------------------------------------------------------

void FrmGraph::mnuCommentToGraphTextClick() {
    // Reads the comment tag, not the right-click tag.
    std::optional<ContextMenuPlace> place = ParseContextMenuTag(mnuCommentTag_);
    if (!place) return;
    // addGraphTextWithLine accepts only the two data regions, so anything other than the lower
    // data is treated as the upper data.
    if (place->region != kRegionLowerData) place->region = kRegionUpperData;
    const Integer part = ChartPartOfRegion(place->region);
    if (workingChart().CType == chart_type::kSubgroup) return;
    const Integer point = pointAt(*place);
    if (point < 0) return;
    // The outline starts at the height of the point's value when that value is on the scale.
    if (HasPlottedValue(point, part, true, kDrawnScaleBounds, kDrawnScaleBounds) != 0)
        place->y = ValueToY(Single(GetPlottedValue(point, part)), part);
    addGraphTextWithLine(*place, true);
}

void FrmGraph::mnuGraphTextWithLineClick() {
    if (const std::optional<ContextMenuPlace> place = ParseContextMenuTag(mnuRightClickTag_))
        addGraphTextWithLine(*place, false);
}

// Shared by both graph text commands. It checks the place, asks for text and font, measures the
// text and hands everything to startTextDrag. It does not write to the chart itself, so leaving at
// any step needs nothing undone.
void FrmGraph::addGraphTextWithLine(const ContextMenuPlace& place, bool forComment) {
    if (place.region != kRegionUpperData && place.region != kRegionLowerData) return;
    const Integer part = ChartPartOfRegion(place.region);
    const Integer point = pointAt(place);
    if (point < 0) return;
    WorkingChart& chart = workingChart();
    // Checked before the box opens, so that nobody types a text that cannot be added. A chart
    // already at the limit is refused.
    if (chart.NumGraphText >= kMostGraphTexts) {
        ShowMessageBox("No more graph text allowed.", kBoxExclamation);
        return;
    }
    const std::string startText = forComment ? PointComment(chart, point) : std::string();

    promptkit::FrmMultiLine box(this);
    std::string checkCaption, checkHint;
    Integer checkValue = 0;
    // For a plain graph text the caption and hint stay empty and the check value stays 0, so
    // clearComment below comes out false.
    if (forComment) {
        checkCaption = "&Clear Comment after graph text positioned on chart";
        checkHint = "After the graph text has been positioned on the chart the comment it came from will be cleared.";
        checkValue = ReadNumberSetting(kMainApplication, "Graphs", "DeleteCommentAfterGraphTextPlaced", 0);
    }
    // The box's font fields carry the font both ways: the chart's general font goes in here, and
    // the user's choice is read from the same fields after the box closes.
    const ElementFont general = GeneralGraphTextFont(chart);
    box.TextFontName = general.name;
    box.TextFontSize = general.size;
    box.TextFontBold = general.bold;
    box.TextFontItalic = general.italic;
    box.TextFontUnder = general.underline;
    box.TextFontStrike = general.strikethrough;
    box.TextFontColour = general.colour;
    box.mblnShowFontButton = true;

    std::string text;
    bool cancelled = true;
    {
        PictureBusy busy(*this);
        promptkit::FrmDontShowAgain notice(this);
        notice.ShowMessageBoxUsingDefaults(kTextFormattingNotice, 2, 0, "Text Formatting",
                                           "GraphTextTypingTextFormatting", 1);
        // The title ends with the point's axis label, or with nothing when the point lies outside
        // HAxL.
        text = box.MultiLineInputBox("After the text has been entered you will be able to position it as required.",
                                     cancelled, "Graph Text for " + entryOr(chart.HAxL, point, std::string()),
                                     startText, -1, -1, std::string(1, kGraphTextLineBreak), true, checkCaption,
                                     checkValue, checkHint);
    }
    // Leaving here also skips the saving of the check box, so a cancelled box does not alter the
    // stored choice.
    if (cancelled || text.empty()) return;
    const ElementFont chosen{box.TextFontName,  box.TextFontSize,   box.TextFontBold,  box.TextFontItalic,
                             box.TextFontUnder, box.TextFontStrike, box.TextFontColour};
    if (forComment)
        SaveSetting(kMainApplication, "Graphs", "DeleteCommentAfterGraphTextPlaced", checkValue == 1 ? "1" : "0");

    // Measured in the font chosen in the box, not the general one, so that the outline matches the
    // text the user will place.
    const GraphTextExtent extent = measure(text, chosen);
    const OutlineRect outline = PlaceOutline(place.x, place.y, extent.width, extent.height, StartBand(chart, part));
    DraggedGraphText dragged;
    dragged.part = part;
    dragged.point = point;
    dragged.ownFont = true;
    // The wish is carried with the drag, because the comment is to be cleared only after the text
    // has been positioned. It needs both the comment's command and a ticked box.
    dragged.clearComment = forComment && checkValue == 1;
    dragged.text = text;
    startTextDrag(dragged, chosen, outline);
}

}  // namespace vg
