// The commands of the context menu that change how a point or an element looks or counts, the
// label and scale commands, the microchart values and the number format; and the view settings
// that the View menu offers. The work is the logic's; here the window reads the place of the
// press, shows the picker and dialogs, and hands the main window its work for later.
#include <QAction>
#include <QCursor>
#include <QMenu>

#include "promptkit/frm_multi_line.h"
#include "varigram/chartdialogs/chart_dialog_openers.h"
#include "varigram/chartdialogs/point_dialog_openers.h"
#include "varigram/chartwindow/chart_picture.h"
#include "varigram/chartwindow/chart_window_host.h"
#include "varigram/chartwindow/chart_window_services.h"
#include "varigram/chartwindow/element_font_dialog.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/chartwindow/frmgraph_overlays.h"
#include "varigram/chartwindow/logic/appearance_commands.h"
#include "varigram/chartwindow/logic/label_scale_commands.h"
#include "varigram/chartwindow/logic/view_toggles.h"
#include "varigram/chartwindow/quick_colour_picker.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/panels/histogram/histogram_display.h"
#include "varigram/panels/logic/control_limits_menu.h"
#include "varigram/panels/logic/statistics_menu.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

// The place of the last press, as the context menu's tag holds it; none when no menu was built.
std::optional<ContextMenuPlace> pressPlace(const ChartOverlays& o) { return ParseContextMenuTag(o.plan.tag); }

}  // namespace

// Run once the overlays and menus are built, because items are looked up by object name. A context
// menu name passed to "on" must exist, as the result is used unchecked; a View menu item that is
// not found is skipped.
void FrmGraph::connectContextCommands() {
    ChartOverlays& o = *overlays_;
    // The connected slot keeps its own copies of this and command, so it does not depend on the
    // local o after this function returns.
    auto on = [this, &o](const char* name, std::function<void()> command) {
        QAction* action = o.mnuRightClick->findChild<QAction*>(QLatin1String(name));
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, [this, command] { runMenuCommand(command); });
    };
    // Binds the value now but reads the place only when the item is triggered, so one connection
    // serves every later press. Without a parsed place the command does nothing.
    auto atPress = [this](void (*command)(const ContextMenuPlace&, Integer), Integer value) {
        return [this, command, value] {
            if (const std::optional<ContextMenuPlace> place = pressPlace(*overlays_)) command(*place, value);
        };
    };
    // The entry's position in the list decides its code: the third picture entry always sets
    // SymbolPictureCode(2), whatever its caption.
    for (std::size_t k = 0; k < o.mnuSymbolList.size(); ++k) {
        connect(o.mnuSymbolList[k], &QAction::triggered, this,
                [this, f = atPress(SetSymbolAt, SymbolPictureCode(Integer(k)))] { runMenuCommand(f); });
    }
    for (std::size_t k = 0; k < o.mnuSymbolLetterList.size(); ++k) {
        connect(o.mnuSymbolLetterList[k], &QAction::triggered, this,
                [this, f = atPress(SetSymbolAt, SymbolLetterCode(Integer(k)))] { runMenuCommand(f); });
    }
    on("mnuColour", [this] { mnuColourClick(); });
    on("mnuFont", [this] { mnuFontClick(); });
    on("mnuSameColour", [] { SwitchStatisticsColour(); });
    on("mnuProcessUnstable", [] { RunControlLimitsMenuItem(ControlLimitsMenuItem::ProcessUnstable); });
    // The point is read from the plan at the click, not at connection time, since the plan changes
    // with the menu.
    on("mnuQuestion", [this] { mnuQuestionClick(overlays_->plan.questionPoint, false); });
    // One connection on the submenu serves all its entries; each carries its own value in its
    // data, so entries can be replaced without connecting again.
    connect(o.mnuQuestionSG, &QMenu::triggered, this, [this](QAction* item) {
        const Integer value = Integer(item->data().toInt());
        runMenuCommand([this, value] { mnuQuestionClick(value, true); });
    });
    on("mnuLabels", [this] { mnuLabelsClick(); });
    on("mnuVerticalLabels", [] { SwitchLabels(LabelSwitch::verticalLabels); });
    on("mnuDataWithLabels", [] { SwitchLabels(LabelSwitch::dataWithLabels); });
    on("mnuAlignLabels", [] { SwitchLabels(LabelSwitch::alignLabels); });
    on("mnuAutoScale", [this] { mnuAutoScaleClick(); });
    on("mnuManualScale", [this] { mnuManualScaleClick(); });
    on("mnuReverseScale", [] { SwitchReverseScale(); });
    on("mnuDotPlot", [] { ToggleDotPlotFromGraph(); });
    on("mnuDPLast", [] { ToggleDotPlotLastSplitFromGraph(); });
    on("mnuNumberFormat", [this] { mnuNumberFormatClick(); });
    on("mnuMicrochartSetTitle", [this] { mnuMicrochartSetTitleClick(); });
    const char* significance[] = {"mnuMicrochartSignificanceAuto", "mnuMicrochartSignificanceRed",
                                  "mnuMicrochartSignificanceGreen", "mnuMicrochartSignificanceNone"};
    // The position in the array is the value applied, so the order of the names matters:
    // mnuMicrochartSignificanceRed applies 1 and mnuMicrochartSignificanceNone applies 3.
    for (Long n = 0; n < 4; ++n) on(significance[n], [n] { ApplyMicrochartSignificance(n); });
    // An entry of the comments list shows its value's comment in the comment box.
    connect(o.mnuComment, &QMenu::triggered, this, [this](QAction* entry) {
        // The menu's signal also reports its other entries, which have their own handling; only
        // names with this prefix carry a value to show.
        if (!entry->objectName().startsWith(QStringLiteral("mnuCommentList_"))) return;
        ShowCommentBox(Integer(entry->data().toInt()));
        EndChartWindowCommand();
    });

    // The View menu's bold display and symbol for '?'.
    const auto viewItem = [this](const char* name, std::function<void()> command) {
        QAction* action = item(name);
        if (action == nullptr) return;
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, std::move(command));
    };
    // These handlers call runMenuCommand themselves, which is why viewItem connects them directly,
    // unlike "on".
    viewItem("mnuViewDisplayBold", [this] { mnuViewDisplayBoldClick(); });
    viewItem("mnuViewQuestionMarkSymbolQues", [this] { mnuViewQuestionMarkSymbolClick(0); });
    viewItem("mnuViewQuestionMarkSymbolAsterix", [this] { mnuViewQuestionMarkSymbolClick(1); });
    viewItem("mnuViewQuestionMarkSymbolOther", [this] { mnuViewQuestionMarkSymbolClick(2); });
}

// Ends in one of three ways: with no colour at the place the command just ends; a cancelled picker
// redraws first and then ends it; a chosen colour is handed to ApplyPaletteColourAt, and nothing
// more is done here.
void FrmGraph::mnuColourClick() {
    const std::optional<ContextMenuPlace> place = pressPlace(*overlays_);
    // A value here implies that place is set too, so *place below needs no check of its own.
    const std::optional<Long> current = place ? CurrentColourAt(*place) : std::nullopt;
    if (!current) {
        EndChartWindowCommand();
        return;
    }
    const auto& installed = chartWindowServices().colourPicker;
    std::optional<Integer> chosen;
    {
        // The scope ends before dograph below, because redraws are refused while the picture is
        // marked busy.
        PictureBusy busy(*this);
        // The press is held relative to the picture, while the picker wants a screen position: a
        // press at (30, 40) in a picture whose corner is at (500, 300) gives (530, 340).
        const QPoint at = picbiggraph_->mapToGlobal(overlays_->pointer);
        chosen = installed ? installed(this, at, *current) : PickQuickColour(this, at, *current);
    }
    if (chosen) {
        ApplyPaletteColourAt(*place, *chosen);
        return;
    }
    dograph();
    EndChartWindowCommand();
}

// Follows the same course as mnuColourClick, but only the region of the press counts: the font
// belongs to the element, not to a single point.
void FrmGraph::mnuFontClick() {
    const std::optional<ContextMenuPlace> place = pressPlace(*overlays_);
    const std::optional<ElementFont> font = place ? ElementFontOf(place->region) : std::nullopt;
    if (!font) {
        EndChartWindowCommand();
        return;
    }
    const auto& installed = chartWindowServices().fontDialog;
    // The range depends on the region, and both an installed dialog and the built-in one receive
    // it.
    const FontSizeRange sizes = FontSizeRangeOf(place->region);
    std::optional<ElementFont> chosen;
    {
        PictureBusy busy(*this);
        chosen = installed ? installed(this, *font, sizes) : ChooseElementFont(this, *font, sizes);
    }
    if (chosen) {
        ApplyElementFont(place->region, *chosen);
        return;
    }
    dograph();
    EndChartWindowCommand();
}

// The value is the plan's question point, or, when subgroupValue is true, the number held by the
// chosen submenu entry. Nothing is left for the main window when QuestionValue answers false.
void FrmGraph::mnuQuestionClick(Integer value, bool subgroupValue) {
    // The main window sets itself up again for the changed flag when this window closes.
    if (QuestionValue(value, subgroupValue)) host_.LeaveWorkForReturn("setup");
}

// The chart is redrawn whether or not the labels changed; only the main window's later set-up
// depends on a change.
void FrmGraph::mnuLabelsClick() {
    bool changed = false;
    {
        // Holds off redraws while the dialog is open, and must be released before dograph below.
        PictureBusy busy(*this);
        changed = OpenLabelsFromChartWindow(this, host_.DataGridSelection());
    }
    if (changed) host_.LeaveWorkForReturn("setup");
    // -1 is the true value of this numeric flag; it is set before dograph so that the drawing
    // finds it.
    coreState().blnNeedsRedraw = -1;
    dograph();
    EndChartWindowCommand();
}

void FrmGraph::mnuAutoScaleClick() { AutoScale(); }

// Falls back to region 0 when there is no place. The busy mark is not set here, as redraws are
// refused while it is.
void FrmGraph::mnuManualScaleClick() {
    const std::optional<ContextMenuPlace> place = pressPlace(*overlays_);
    // The scaling dialog redraws the chart whatever it did.
    OpenScalingFromChartWindow(this, ManualScalePart(place ? place->region : 0));
    EndChartWindowCommand();
}

// Without a request for the region, or when the dialog answers false, it returns with no redraw
// and no EndChartWindowCommand, unlike the colour and font commands.
void FrmGraph::mnuNumberFormatClick() {
    const std::optional<ContextMenuPlace> place = pressPlace(*overlays_);
    const std::optional<NumberFormatRequest> request = NumberFormatRequestFor(place ? place->region : 0);
    if (!request) return;
    if (OpenNumberFormatDialog(this, request->kind, request->sample, false)) {
        dograph();
        EndChartWindowCommand();
    }
}

// Applies only to a working chart whose GType is 0; for others it returns before the input box is
// made.
void FrmGraph::mnuMicrochartSetTitleClick() {
    if (workingChart().GType != 0) return;
    promptkit::FrmMultiLine box(this);
    bool cancelled = false;
    int16_t checkBox = 0;
    std::string typed;
    {
        // Covers the input box alone, so the title is applied after the mark is put back.
        PictureBusy busy(*this);
        typed =
            box.MultiLineInputBox("Please enter a short title text to display on the microchart.", cancelled,
                                  "Microchart Title", MicrochartTitleDefault(), -1, -1, "", false, "", checkBox, "");
    }
    // The flag decides, not the text: an empty title that was confirmed is still applied.
    if (cancelled) return;
    ApplyMicrochartTitle(typed);
}

// ---- View settings -------------------------------------------------------------------------

void FrmGraph::mnuViewDisplayBoldClick() {
    runMenuCommand([] { ToggleDisplayBold(); });
}

// Any number other than 0 or 1 counts as the "other" choice, so 2 and 7 would act alike.
void FrmGraph::mnuViewQuestionMarkSymbolClick(int which) {
    const QuestionMarkChoice choice = which == 0   ? QuestionMarkChoice::plain
                                      : which == 1 ? QuestionMarkChoice::asterisk
                                                   : QuestionMarkChoice::other;
    runMenuCommand([choice] { ChooseQuestionMarkSymbol(choice); });
}

}  // namespace vg
