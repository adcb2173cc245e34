// Windows for tests: every box, set-up, redraw and event round is recorded, and boxes are answered
// from a queue (no button once it runs dry). Installed for the life of the object.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "varigram/ports/window_ports.h"

namespace vg::testing {

struct RecordedBox {
    std::string prompt;
    int buttons = 0;
    std::string title;
};

class RecordingWindows : public HeadlessWindows {
public:
    RecordingWindows() : installed_(ports()) {}

    int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override {
        boxes.push_back({prompt, buttons, title});
        if (answerWith) return answerWith(boxes.back());
        return nextAnswer(kAnswerNone);
    }
    int ShowErrorBox(const std::string& text, bool okAndCancel, int defaultButton) override {
        errorBoxes.push_back({text, okAndCancel ? kBoxOkCancel : kBoxOk, "Error opening chart"});
        return nextAnswer(defaultButton);
    }
    void Beep() override { ++beeps; }

    void Setup(bool keepGridPosition) override { setups.push_back(keepGridPosition); }
    void Redraw() override { ++redraws; }
    void ShowSideGraph(bool shown) override { sideGraphShown.push_back(shown); }
    bool SetMainWindowBusy(bool busy) override { return std::exchange(mainWindowBusy, busy); }
    Long GridRows() const override { return gridRows; }
    Long GridCols() const override { return gridCols; }
    void SelectGridCell(std::optional<Long> row, std::optional<Long> col) override {
        selectedRow = row;
        selectedCol = col;
    }
    void GridSelectionChanged() override { ++selectionChanges; }

    void UpdateRecentFilesMenu() override { ++recentFilesMenuUpdates; }
    void ShowFirstChartTab() override { ++firstChartTabs; }

    void SetHourglass(bool hourglass) override { hourglassDepth += hourglass ? 1 : (hourglassDepth > 0 ? -1 : 0); }
    void ProcessEvents() override { ++eventRounds; }

    // The prompts of the boxes shown, in order.
    std::vector<std::string> prompts() const {
        std::vector<std::string> out;
        for (const RecordedBox& b : boxes) out.push_back(b.prompt);
        return out;
    }

    // Answers boxes in place of the queue when set (a fixture that keeps its own record).
    std::function<int(const RecordedBox&)> answerWith;
    std::deque<int> answers;
    std::vector<RecordedBox> boxes;
    std::vector<RecordedBox> errorBoxes;
    int beeps = 0;
    std::vector<bool> setups;
    int redraws = 0;
    std::vector<bool> sideGraphShown;
    bool mainWindowBusy = false;
    Long gridRows = 0;
    Long gridCols = 0;
    std::optional<Long> selectedRow;
    std::optional<Long> selectedCol;
    int selectionChanges = 0;
    int recentFilesMenuUpdates = 0;
    int firstChartTabs = 0;
    int hourglassDepth = 0;
    int eventRounds = 0;

private:
    int nextAnswer(int fallback) {
        if (answers.empty()) return fallback;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    ScopedWindowPorts installed_;
};

}  // namespace vg::testing
