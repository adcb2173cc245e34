// What logic asks of the windows, grouped by what they provide: boxes, the main window's view of
// the chart, its menus, and the pointer, event loop and progress of long work. The program installs
// the windows' side once at start-up; every port not installed is the headless one, which tests and
// unattended runs use.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/basic_types.h"

namespace vg {

// Message-box codes: buttons plus icon, and the answers.
inline constexpr int kBoxOk = 0;
inline constexpr int kBoxOkCancel = 1;
inline constexpr int kBoxYesNoCancel = 3;
inline constexpr int kBoxYesNo = 4;
inline constexpr int kBoxCritical = 16;
inline constexpr int kBoxQuestion = 32;
inline constexpr int kBoxExclamation = 48;
inline constexpr int kBoxInformation = 64;
inline constexpr int kBoxExclamationYesNo = kBoxExclamation + kBoxYesNo;
inline constexpr int kBoxDefaultButton2 = 256;
inline constexpr int kBoxQuestionYesNo = kBoxQuestion + kBoxYesNo;
inline constexpr int kAnswerNone = 0;  // no box could be shown
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerCancel = 2;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

// A box of the program's message window with buttons of its own captions.
struct MessageWindowBox {
    std::string prompt;
    std::string title;
    int image = 0;                      // 0 none, 1 exclamation, 2 information, 3 question, 4 stop
    std::vector<std::string> captions;  // the buttons, answered 1 to n; none: OK alone
    int defaultButton = 1;
    int closeAnswer = 1;           // the answer of a box closed from its title bar or left unanswered
    std::string dontShowAgainKey;  // the settings key of a remembered answer; empty: no tick
};

// Messages and questions.
class MessagePort {
public:
    virtual ~MessagePort() = default;
    // A modal box; an empty title gives the program's own. The answer is the button pressed.
    virtual int ShowMessage(const std::string& prompt, int buttons, const std::string& title) = 0;
    // The self-closing error box "Error opening chart" (OK, or OK and Cancel); a box that nobody
    // answers gives defaultButton (1 OK, 2 Cancel).
    virtual int ShowErrorBox(const std::string& text, bool okAndCancel, int defaultButton) = 0;
    // A box that answers by itself after the time (milliseconds) with timeoutAnswer. Windows
    // without a clock of their own show it as ShowMessage does. With Yes, No and Cancel the
    // default button is counted from 1 and the answer is the message box's.
    virtual int ShowTimedMessage(const std::string& prompt, int buttons, const std::string& title, int defaultButton,
                                 int milliseconds, int timeoutAnswer) {
        (void)defaultButton;
        (void)milliseconds;
        (void)timeoutAnswer;
        return ShowMessage(prompt, buttons, title);
    }
    // The message window with the box's buttons; the number of the button pressed. Windows
    // without such a window show the prompt as ShowMessage does, and an answer that is no
    // button's number counts as the box's close answer.
    virtual int ShowMessageWindow(const MessageWindowBox& box);
    virtual void Beep() = 0;
};

// The main window's view of the chart now shown: its set-up, its redraw, its grid and side graph.
class ChartViewPort {
public:
    virtual ~ChartViewPort() = default;
    // Configures the window for the chart (menus, grid, tabs, status bar); true keeps the grid's position.
    virtual void Setup(bool keepGridPosition) = 0;
    // Shows the chart as it is now wherever it is drawn (side graph, chart window).
    virtual void Redraw() = 0;
    virtual void ShowSideGraph(bool shown) = 0;
    // The main window's own busy flag (no side-graph redraw while it is up); returns what it was.
    virtual bool SetMainWindowBusy(bool busy) = 0;
    virtual Long GridRows() const = 0;
    virtual Long GridCols() const = 0;
    // The first and last row of the grid's selection (columns on a sub-group chart) in the grid's
    // own numbering, as an add-on is told it; a window without a grid gives 0 and 0.
    virtual std::pair<Long, Long> SelectedGridLines() const { return {0, 0}; }
    // Moves the grid's selection while its selection-change handling is held off.
    virtual void SelectGridCell(std::optional<Long> row, std::optional<Long> col) = 0;
    // Brings the side graph, split buttons and status bar in line with the grid's selection.
    virtual void GridSelectionChanged() = 0;
};

// Menus and recent files.
class MenuPort {
public:
    virtual ~MenuPort() = default;
    virtual void UpdateRecentFilesMenu() = 0;
    // The chart tabs and the Chart menu for the one chart of start-up.
    virtual void ShowFirstChartTab() = 0;
};

// Long work: the mouse pointer, the event loop and the progress window of list runs.
class ProgressPort {
public:
    virtual ~ProgressPort() = default;
    // The hourglass while true, the default pointer after; calls nest.
    virtual void SetHourglass(bool hourglass) = 0;
    // Lets the window messages that are waiting run (repaints first).
    virtual void ProcessEvents() = 0;
    virtual void ShowProgress(Integer total, const std::string& caption) = 0;
    virtual void UpdateProgress(Integer done, Integer total, const std::string& file) = 0;
    virtual bool ProgressCancelled() = 0;
    virtual void CloseProgress() = 0;
};

// The ports in force.
struct Windows {
    MessagePort& messages;
    ChartViewPort& view;
    MenuPort& menus;
    ProgressPort& progress;
};
Windows windows();

// The message port's box, for callers that give no title of their own.
inline int ShowMessageBox(const std::string& prompt, int buttons, const std::string& title = {}) {
    return windows().messages.ShowMessage(prompt, buttons, title);
}

// What the windows install; a port left null is the headless one.
struct WindowPorts {
    MessagePort* messages = nullptr;
    ChartViewPort* view = nullptr;
    MenuPort* menus = nullptr;
    ProgressPort* progress = nullptr;
};
// Installs the ports (the caller keeps them alive) and returns those they replace.
WindowPorts installWindowPorts(const WindowPorts& ports);

// Installs ports for the life of a scope and puts the previous ones back after it; for tests and
// for the windows' own lifetime.
class ScopedWindowPorts {
public:
    explicit ScopedWindowPorts(const WindowPorts& ports) : previous_(installWindowPorts(ports)) {}
    ~ScopedWindowPorts() { installWindowPorts(previous_); }
    ScopedWindowPorts(const ScopedWindowPorts&) = delete;
    ScopedWindowPorts& operator=(const ScopedWindowPorts&) = delete;

private:
    WindowPorts previous_;
};

// The windows of a run without any: boxes are written to the standard error stream and answered
// with no button (the error box with its default), and everything else does nothing.
class HeadlessWindows : public MessagePort, public ChartViewPort, public MenuPort, public ProgressPort {
public:
    int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override;
    int ShowErrorBox(const std::string& text, bool okAndCancel, int defaultButton) override;
    void Beep() override {}

    void Setup(bool) override {}
    void Redraw() override {}
    void ShowSideGraph(bool) override {}
    bool SetMainWindowBusy(bool busy) override;
    Long GridRows() const override { return 0; }
    Long GridCols() const override { return 0; }
    void SelectGridCell(std::optional<Long>, std::optional<Long>) override {}
    void GridSelectionChanged() override {}

    void UpdateRecentFilesMenu() override {}
    void ShowFirstChartTab() override {}

    void SetHourglass(bool) override {}
    void ProcessEvents() override {}
    void ShowProgress(Integer, const std::string&) override {}
    void UpdateProgress(Integer, Integer, const std::string&) override {}
    bool ProgressCancelled() override { return false; }
    void CloseProgress() override {}

    // All four ports of this object.
    WindowPorts ports() { return {this, this, this, this}; }

private:
    bool mainWindowBusy_ = false;
};

}  // namespace vg
