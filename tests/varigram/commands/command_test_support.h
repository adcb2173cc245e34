// A world for the chart-command tests: recording windows, the real undo history in a folder of the
// test's own, and a reading of the steps it holds.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/shell/temp_files.h"
#include "tests/support/recording_windows.h"
#include "varigram/model/core_state.h"
#include "varigram/model/model_services.h"
#include "varigram/model/working_chart.h"
#include "varigram/undo/undo_history.h"
#include "varigram/undo/undo_record_io.h"

namespace vg::testing {

struct RecordedStep {
    Integer kind = 0;
    std::string description;
};

// The steps the undo file holds, newest first.
inline std::vector<RecordedStep> RecordedUndoSteps() {
    std::vector<RecordedStep> steps;
    const UndoFile& file = undoRedoFiles().undo;
    for (Long at = undoHistory().lngUndoCurrentPos; file.readInteger(at) != 0; at = file.readLong(at + 6)) {
        RecordReader in(file, at + 10);
        RecordedStep step;
        step.kind = in.getInteger();
        step.description = in.getText();
        steps.push_back(step);
    }
    return steps;
}
inline std::vector<std::string> RecordedUndoDescriptions() {
    std::vector<std::string> out;
    for (const RecordedStep& s : RecordedUndoSteps()) out.push_back(s.description);
    return out;
}

class CommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vg-command-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        resetWorkingChart();
        resetCoreState();
        resetModelServices();
        resetUndoHistory();
        setUndoTempFileMaker(
            [this](Integer which) { return MakeUniqueTempFileIn({folder_}, which == 1 ? "vgr" : "vgu"); });
        OpenUndoRedoFiles(0);
    }
    void TearDown() override {
        resetUndoHistory();
        setUndoTempFileMaker(nullptr);
        resetModelServices();
        resetCoreState();
        resetWorkingChart();
        std::filesystem::remove_all(folder_);
    }

    static std::vector<RecordedStep> undoSteps() { return RecordedUndoSteps(); }
    static std::vector<std::string> undoDescriptions() { return RecordedUndoDescriptions(); }

    // A folder of the test's own, removed after it.
    const std::string& folderPath() const { return folder_; }

    RecordingWindows windows;

private:
    std::string folder_;
};

}  // namespace vg::testing
