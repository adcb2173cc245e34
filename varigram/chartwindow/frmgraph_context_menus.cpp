// The context menu of the chart picture: one popup menu, mnuRightClick, holding every command
// that any region of the chart offers, shown with the items, ticks, captions and lists that
// the press's plan gives, and with the place of the press in its tag for the commands. The
// commands of other parts of the window find their items here by name and enable them.
#include <QAction>
#include <QCursor>

#include "shared/windows/typed_captions.h"
#include "varigram/chartwindow/chart_picture.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/chartwindow/frmgraph_overlays.h"
#include "varigram/chartwindow/logic/context_menu_plan.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/addon_data.h"

namespace vg {

namespace {

QString menuText(const char* text) { return QString::fromUtf8(text); }

// One row of the table that buildContextMenus turns into actions and showContextMenu walks again
// to show or hide them; the name is the key in both.
struct ItemDesign {
    const char* name;
    const char* caption;
    const char* submenuOf;  // null: an item of mnuRightClick itself
};

// The menu's items in order; a submenu is named by its own entry before its items.
const ItemDesign kItems[] = {
    {"mnuQuestion", "?", nullptr},
    {"mnuQuestionSG", "?", nullptr},
    {"mnuSymbol", "&Symbol Picture", nullptr},
    {"mnuSymbolLetter", "S&ymbol Letter", nullptr},
    {"mnuSplit", "S&plit", nullptr},
    {"mnuText", "&Text ...", nullptr},
    {"mnuTitleBox", "Title &Box", nullptr},
    {"mnuLabels", "&Labels ...", nullptr},
    {"mnuVerticalLabels", "&Vertical Labels", nullptr},
    {"mnuDataWithLabels", "&Data with Labels", nullptr},
    {"mnuAlignLabels", "&Align Labels", nullptr},
    {"mnuNumberFormat", "Number &Format ...", nullptr},
    {"mnuDecPlaces", "&Decimal Places", nullptr},
    {"mnuProcessUnstable", "Do not use SPC &Estimated Deviation", nullptr},
    {"mnuAutoScale", "&Auto Scale", nullptr},
    {"mnuManualScale", "&Manual Scale ...", nullptr},
    {"mnuDotPlot", "&Dot Plot", nullptr},
    {"mnuDPLast", "&Last Split", nullptr},
    {"mnuNormalCurve", "&Normal Curve", nullptr},
    {"mnuColour", "&Colour ...", nullptr},
    {"mnuFont", "&Font ...", nullptr},
    {"mnuSameColour", "&Same Colour as Lines", nullptr},
    {"mnuReverseScale", "&Reverse Scale", nullptr},
    {"mnuGraphTextWithLine", "Add &Graph Text with line to Point Shown", nullptr},
    {"mnuComment", "Co&mments", nullptr},
    {"mnuCommentToGraphText", "Place Comment as &GraphText on Chart ...", "mnuComment"},
    {"mnuHighlightPlaceInDataEntry", "&Highlight Place in the Data Entry Screen", nullptr},
    {"mnuDrillDown", "&Drill Down && Create New Chart", nullptr},
    {"mnuMicrochartSetTitle", "Set &Microchart Title ...", nullptr},
    {"mnuMicrochartSignificance", "Set Microchart Si&gnificance", nullptr},
    {"mnuMicrochartSignificanceAuto", "&Automatic", "mnuMicrochartSignificance"},
    {"mnuMicrochartSignificanceRed", "&Red", "mnuMicrochartSignificance"},
    {"mnuMicrochartSignificanceGreen", "&Green", "mnuMicrochartSignificance"},
    {"mnuMicrochartSignificanceNone", "&None", "mnuMicrochartSignificance"},
    {"mnuSlicingGeneral", "slicing menu", nullptr},
    {"mnuSlicingDetails", "Show Details for Data &Slicing ...", nullptr},
    {"mnuViewChart", "&View Chart", nullptr},
    {"mnuRemove", "&Remove", nullptr},
};

// The items that open a submenu.
bool isSubmenu(const char* name) {
    // Every name used as submenuOf in the table must be listed here, since buildContextMenus looks
    // up the parent among the submenus it has made. The names are compared as text, not as
    // pointers.
    for (const char* menu : {"mnuQuestionSG", "mnuSymbol", "mnuSymbolLetter", "mnuSplit", "mnuDecPlaces", "mnuComment",
                             "mnuMicrochartSignificance"})
        if (std::string_view(menu) == name) return true;
    return false;
}

// The items whose tick the plan sets.
bool isCheckable(const char* name) {
    // An item the plan ticks must be listed here, because an action that is not checkable shows no
    // tick.
    for (const char* item :
         {"mnuTitleBox", "mnuVerticalLabels", "mnuDataWithLabels", "mnuAlignLabels", "mnuProcessUnstable",
          "mnuAutoScale", "mnuManualScale", "mnuDotPlot", "mnuDPLast", "mnuSameColour", "mnuReverseScale",
          "mnuMicrochartSignificanceAuto", "mnuMicrochartSignificanceRed", "mnuMicrochartSignificanceGreen",
          "mnuMicrochartSignificanceNone"})
        if (std::string_view(item) == name) return true;
    return false;
}

// The order carries meaning: entry k becomes mnuSymbolList_k and is ticked for symbol number k +
// 1, so "Filled Box" at index 1 belongs to symbol 2.
const char* const kSymbolCaptions[12] = {"Empty Box",          "Filled Box",          "Empty Circle",
                                         "Filled Circle",      "X (Cross)",           "+ (Plus)",
                                         "Empty Diamond",      "Filled Diamond",      "Empty Up-Triangle",
                                         "Filled Up-Triangle", "Empty Down-Triangle", "Filled Down-Triangle"};

}  // namespace

void FrmGraph::buildContextMenus() {
    ChartOverlays& o = *overlays_;
    o.mnuRightClick = new QMenu(this);
    o.mnuRightClick->setObjectName(QStringLiteral("mnuRightClick"));
    o.mnuRightClick->setTitle(QStringLiteral("big menu (mnuRightClick)"));
    std::map<std::string, QMenu*> submenus;
    for (const ItemDesign& design : kItems) {
        // at() throws when the parent has not been made yet, so a submenu's row must stand above
        // the rows of its items.
        QMenu* parentMenu = design.submenuOf ? submenus.at(design.submenuOf) : o.mnuRightClick;
        QAction* action = nullptr;
        if (isSubmenu(design.name)) {
            QMenu* sub = parentMenu->addMenu(menuText(design.caption));
            sub->setObjectName(QLatin1String(design.name));
            submenus[design.name] = sub;
            // A submenu's entry is the action that opens it. The QMenu and this action end up with
            // the same object name, so a lookup by name must also ask for the right type: mnuSplit
            // as a QMenu to add entries, as a QAction to show or hide it.
            action = sub->menuAction();
        } else {
            action = parentMenu->addAction(menuText(design.caption));
            // The commands of other parts of the window enable their items when they connect them.
            action->setEnabled(false);
        }
        action->setObjectName(QLatin1String(design.name));
        action->setCheckable(isCheckable(design.name));
    }
    // Kept because showContextMenu refills these two menus with lists for each press, and can pop
    // up the comment menu alone.
    o.mnuQuestionSG = submenus.at("mnuQuestionSG");
    o.mnuComment = submenus.at("mnuComment");
    for (int k = 0; k < 12; ++k) {
        QAction* a = submenus.at("mnuSymbol")->addAction(menuText(kSymbolCaptions[k]));
        a->setObjectName(QStringLiteral("mnuSymbolList_%1").arg(k));
        a->setCheckable(true);
        o.mnuSymbolList.push_back(a);
    }
    for (int k = 0; k < 26; ++k) {
        // The ampersand makes the letter its own shortcut key in the menu. k runs from 0 for A to
        // 25 for Z.
        QAction* a = submenus.at("mnuSymbolLetter")->addAction(QStringLiteral("&") + QChar(char16_t('A' + k)));
        a->setObjectName(QStringLiteral("mnuSymbolLetterList_%1").arg(k));
        a->setCheckable(true);
        o.mnuSymbolLetterList.push_back(a);
    }
    // Opening the menu marks the program busy until its command ends.
    holdBusyWhileMenuOpen(o.mnuRightClick);
    // This signal comes whether the comment menu opens as a submenu or by itself.
    connect(o.mnuComment, &QMenu::aboutToShow, this, [] { SetBusyAll(); });
    // Connected last, when the items they find by name exist.
    connectContextCommands();
    connectSlicingCommands();
}

// Handles a press on the picture: it clears what the last press left, leaves early when the
// picture cannot be used, then has PlanContextMenu decide between nothing, a comment box and a
// menu. Slicing texts are cleared before the first return, so an early exit cannot leave the
// previous press's slicing call behind.
void FrmGraph::picbiggraphMouseDown(Integer button, Single x, Single y) {
    ChartOverlays& o = *overlays_;
    o.strSlicingCall.clear();
    o.strSlicingCaption.clear();
    HideCommentBox();
    // While the picture is busy a press still hides the comment box, but goes no further.
    if (pictureBusy_) return;
    // A press on a histogram brings the control chart back and does nothing else.
    if (ShowControlChartAgain()) return;
    if (!chartGeometry().blnGeometryReady) return;
    // Runs the move handling for the place of the press first, so that its state belongs to this
    // press. The hover information is hidden afterwards, since the move may have shown it.
    picbiggraphMouseMove(false, x, y);
    o.picinfo->hide();
    o.lblinfo->clear();

    ContextMenuFacts facts;
    facts.slicingUsed = mblnSlicingUsed;
    facts.microchartSignificance = GetMicrochartSignificance();
    const ContextMenuPlan plan = PlanContextMenu(button, x, y, facts);
    // Both menu outcomes go the same way; showContextMenu chooses the menu to pop up from the
    // plan's outcome.
    switch (plan.outcome) {
        case ContextMenuOutcome::nothing: return;
        case ContextMenuOutcome::commentBox: ShowCommentBox(plan.commentValue); return;
        case ContextMenuOutcome::commentMenu:
        case ContextMenuOutcome::fullMenu: showContextMenu(plan); return;
    }
}

// A list of a submenu with one action per entry; the value an entry stands for in its data.
static void fillList(QMenu* menu, std::vector<QAction*>& actions, const std::vector<ContextListItem>& entries,
                     const char* namePrefix, QAction* before) {
    // The list only grows. After five entries, a press with two reuses actions 0 and 1 and hides 2
    // to 4; a later press with seven adds two more. Each name takes the count before the action is
    // added, so numbering starts at 0 and matches the position. With a null before, insertAction
    // appends.
    while (actions.size() < entries.size()) {
        QAction* a = new QAction(menu);
        a->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(namePrefix)).arg(actions.size()));
        menu->insertAction(before, a);
        actions.push_back(a);
    }
    for (std::size_t k = 0; k < actions.size(); ++k) {
        const bool used = k < entries.size();
        actions[k]->setVisible(used);
        // A hidden action keeps its old text and data, which are overwritten when it is next used.
        if (!used) continue;
        // A comment's start or a value, as typed.
        actions[k]->setText(TypedCaption(entries[k].caption));
        actions[k]->setData(int(entries[k].value));
    }
}

// Brings the one permanent menu into line with the plan, stores the place for the commands, then
// pops it up. Since the actions live on between presses, whatever the plan does not set keeps its
// state from the last time.
void FrmGraph::showContextMenu(const ContextMenuPlan& plan) {
    ChartOverlays& o = *overlays_;
    o.plan = plan;
    o.strSlicingCall = plan.slicingCall;
    o.strSlicingCaption = plan.slicingCaption;
    for (const ItemDesign& design : kItems) {
        // Submenu items are not hidden one by one; they go with the menu that holds them.
        // mnuCommentToGraphText is the exception and is set further down.
        if (design.submenuOf) continue;
        QAction* action = o.mnuRightClick->findChild<QAction*>(QLatin1String(design.name));
        if (action) action->setVisible(plan.shown.count(design.name) != 0);
    }
    QMenu* menus[] = {o.mnuRightClick, o.mnuComment};
    // Searches below each menu at any depth and returns the first match, or null, in which case
    // the callers skip the item.
    auto find = [&](const std::string& name) -> QAction* {
        for (QMenu* menu : menus)
            for (QAction* a : menu->findChildren<QAction*>(QString::fromStdString(name))) return a;
        return nullptr;
    };
    // Only the names in the plan are touched here and in the loop for enabling; visibility, in
    // contrast, is set for every top-level item.
    for (const auto& [name, ticked] : plan.ticked)
        if (QAction* a = find(name)) a->setChecked(ticked);
    for (const auto& [name, enabled] : plan.enabled)
        if (QAction* a = find(name)) a->setEnabled(enabled);
    if (QAction* toGraphText = find("mnuCommentToGraphText"))
        toGraphText->setVisible(plan.shown.count("mnuCommentToGraphText") != 0);
    // One number covers both lists: 1 to 12 are the symbols and 65 to 90 the letters by character
    // code. 3 ticks "Empty Circle" at index 2, and 66 ticks B at index 1. The ranges do not
    // overlap, so a tick in one list clears the other. Without a number the ticks stay as they
    // were.
    if (plan.tickedSymbol) {
        for (std::size_t k = 0; k < o.mnuSymbolList.size(); ++k)
            o.mnuSymbolList[k]->setChecked(*plan.tickedSymbol == Integer(k) + 1);
        for (std::size_t k = 0; k < o.mnuSymbolLetterList.size(); ++k)
            o.mnuSymbolLetterList[k]->setChecked(*plan.tickedSymbol == Integer(k) + 65);
    }
    fillList(o.mnuQuestionSG, o.mnuQuestionSGList, plan.questionList, "mnuQuestionSGList", nullptr);
    // The list follows mnuCommentToGraphText, which is in this menu from the start.
    fillList(o.mnuComment, o.mnuCommentList, plan.commentList, "mnuCommentList", nullptr);
    if (QAction* slicing = find("mnuSlicingGeneral")) slicing->setText(QString::fromStdString(plan.slicingCaption));
    // The split, text and graph-text commands read the place from their own tags.
    setRightClickTag(plan.tag);
    setCommentTag(plan.tag);
    // Needs a point as well as a visible Split entry, as the entries' states depend on that point.
    if (plan.splitListPoint >= 0 && plan.shown.count("mnuSplit") != 0) SetUpSplitListMenu(plan.splitListPoint);
    QMenu* shown = plan.outcome == ContextMenuOutcome::commentMenu ? o.mnuComment : o.mnuRightClick;
    // Set before popup, which returns at once; the chosen command runs later, from the event loop.
    // popup needs screen coordinates, hence mapToGlobal.
    SetBusyAll();
    shown->popup(picbiggraph_->mapToGlobal(o.pointer));
}

}  // namespace vg
