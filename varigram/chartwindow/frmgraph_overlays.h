// The controls of the chart window that float over the chart picture or pop up from it: the
// point information box with its label, the frames around a point's symbols and around a legend
// entry, the comment box, and the context menu with its lists; and what the last press on the
// picture left for the menu's commands. Made by the window when it builds its controls.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <array>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/chartwindow/logic/context_menu_plan.h"

namespace vg {

struct ChartOverlays {
    // The window's controls go after these: their mouse events stop reaching the window first.
    ~ChartOverlays() { delete pictureEvents; }
    // Hands the picture's and the comment box's events to the window.
    QObject* pictureEvents = nullptr;

    // Point information.
    QFrame* picinfo = nullptr;
    QLabel* lblinfo = nullptr;
    std::array<QFrame*, 2> shpHighlight{};
    QFrame* shpHighlightOther = nullptr;
    // The location lines of the several-charts view, elements 1 to 10 (element 0 unused).
    std::array<QFrame*, 11> linVert{};
    std::array<QFrame*, 11> linHoriz{};
    // The comment box; commentValue is its tag (-1: not shown).
    QFrame* picComment = nullptr;
    QPlainTextEdit* txtComment = nullptr;
    Integer commentValue = -1;
    // The status bar's tip: the region it was shown for (the tag of picBar).
    Integer statusBarCode = 0;
    // Where the pointer was last seen over the picture, in the picture's pixels: the boxes open
    // there.
    QPoint pointer;

    // The context menu and the submenus the press fills.
    QMenu* mnuRightClick = nullptr;
    QMenu* mnuQuestionSG = nullptr;
    QMenu* mnuComment = nullptr;
    std::vector<QAction*> mnuSymbolList;
    std::vector<QAction*> mnuSymbolLetterList;
    std::vector<QAction*> mnuQuestionSGList;
    std::vector<QAction*> mnuCommentList;
    // What the last press left for the commands: the tags and the slicing request.
    ContextMenuPlan plan;
    std::string strSlicingCall;
    std::string strSlicingCaption;
};

}  // namespace vg
