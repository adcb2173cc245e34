// A small world for the undo tests: temporary history files made with mkstemp in a folder of
// the test's own, a host that records what the history asks of the main window, and charts
// of a few points.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "varigram/model/chart_arrays.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/external_data_defaults.h"
#include "varigram/model/model_services.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/undo/undo_history.h"
#include "varigram/undo/undo_payloads.h"
#include "varigram/undo/undo_restore.h"
#include "varigram/undo/undo_steps.h"

namespace vg::testing {

struct ShownMessage {
    std::string prompt;
    int buttons;
    std::string title;
};

// Keeps what the history asks of the windows; cells are stored as the quiet store does, and a
// typed cell (recordForUndo) first goes into the typing buffer as the grid's typing does.
class RecordingHost : public HeadlessWindows {
public:
    int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override {
        messages.push_back({prompt, buttons, title});
        return answer;
    }
    void Beep() override { ++beeps; }
    void SetHourglass(bool on) override { hourglass = on; }
    void StoreEditedValue(Integer row, Integer col, const std::string& text, bool recordForUndo) {
        storedTexts.push_back(text);
        if (recordForUndo && !workingChart().blnDataLocked) {
            const TypedCell cell = ParseTypedCellText(text);
            RecordTypedValue(row, col, cell.value, cell.status);
        }
        StoreTypedCellText(row, col, text);
    }
    Long GridRows() const override { return rows; }
    Long GridCols() const override { return cols; }
    void SelectGridCell(std::optional<Long> row, std::optional<Long> col) override {
        if (row) selectedRow = *row;
        if (col) selectedCol = *col;
    }
    void GridSelectionChanged() override { ++selectionChanges; }
    void ShowSideGraph(bool visible) override {
        sideGraphVisible = visible;
        if (!visible) ++sideGraphHidden;
    }
    void Setup(bool) override { ++setups; }

    int answer = 1;
    Long rows = 100;
    Long cols = 3;
    std::vector<ShownMessage> messages;
    std::vector<std::string> storedTexts;
    int beeps = 0, setups = 0, selectionChanges = 0, sideGraphHidden = 0;
    bool hourglass = false, sideGraphVisible = true;
    Long selectedRow = -1, selectedCol = -1;
};

inline std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A run chart of values 1, 2, 3, ... with labels and comments, attached to no external data.
inline void fillRunChart(WorkingChart& c, Integer lastIndex) {
    LoadExternalDataDefaults(c);
    c.CType = 1;
    c.TNVal = lastIndex;
    c.NSam = 0;
    c.GVMax = lastIndex;
    ResizeChartArrays(c);
    for (Long i = 0; i <= lastIndex; ++i) {
        c.XData[i] = Single(i + 1);
        c.XDataI[i] = -1;
        c.HAxL[i] = "P" + std::to_string(i + 1);
        c.Comments[i] = "";
        c.Symbol[i] = 1;
        c.PointColour[i] = -1;
    }
    c.Title[0] = "Run chart";
    c.VAxis[0] = "mm";
    c.Symb = "\x83";  // the default symbol, byte 131
    c.TitleFName = "arial";
    c.TitleFSize = 18;
}

// Where two charts differ, for failure messages: the first byte at which their whole-chart
// payloads differ, or a note that the difference lies outside the payload.
inline std::string chartDifference(const WorkingChart& a, const WorkingChart& b) {
    RecordWriter wa, wb;
    WritePayload(wa, a, kUndoWholeChart);
    WritePayload(wb, b, kUndoWholeChart);
    const auto& x = wa.bytes();
    const auto& y = wb.bytes();
    for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i)
        if (x[i] != y[i]) return "whole-chart payloads differ at byte " + std::to_string(i);
    if (x.size() != y.size()) return "whole-chart payloads differ in length";
    return "whole-chart payloads equal: the difference lies in fields outside it";
}

#define EXPECT_SAME_CHART(a, b) EXPECT_TRUE((a) == (b)) << chartDifference((a), (b))

class UndoTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vg-undo-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        resetUndoHistory();
        resetWorkingChart();
        resetCoreState();
        resetChartSlots();
        resetModelServices();
        previousPorts_ = installWindowPorts(host.ports());
        setTypedCellStore([this](Integer row, Integer col, const std::string& text) {
            host.StoreEditedValue(row, col, text, false);
        });
        setUndoTempFileMaker([this](Integer which) -> std::optional<std::string> {
            if (failNames) return std::nullopt;
            std::string path = folder + (which == 0 ? "/vguXXXXXX" : "/vgrXXXXXX");
            const int fd = mkstemp(path.data());
            if (fd < 0) return std::nullopt;
            ::close(fd);
            made.push_back(path);
            return path;
        });
        fillRunChart(workingChart(), 4);
        OpenUndoRedoFiles(0);
    }

    void TearDown() override {
        resetUndoHistory();
        installWindowPorts(previousPorts_);
        setTypedCellStore({});
        resetModelServices();
        setUndoTempFileMaker(nullptr);
        std::filesystem::remove_all(folder);
    }

    static std::string undoBytes() { return fileBytes(undoRedoFiles().strUndoFileName); }
    static std::string redoBytes() { return fileBytes(undoRedoFiles().strRedoFileName); }
    static WorkingChart& chart() { return workingChart(); }
    static UndoHistory& history() { return undoHistory(); }

    // Types a value into a cell as the grid does: first into the typing buffer.
    void type(Integer row, Integer col, const std::string& text) { host.StoreEditedValue(row, col, text, true); }

    std::string folder;
    RecordingHost host;
    std::vector<std::string> made;
    bool failNames = false;

private:
    WindowPorts previousPorts_;
};

}  // namespace vg::testing
