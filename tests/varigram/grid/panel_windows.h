// Windows around the data-entry panel for its tests and its harness: the set-up and redraw that a
// chart command asks for reach the panel; boxes are recorded and answered as in the other tests.
#pragma once

#include "tests/support/recording_windows.h"
#include "varigram/grid/data_entry_panel.h"

namespace vg::testing {

class PanelWindows : public RecordingWindows {
public:
    explicit PanelWindows(DataEntryPanel*& panel) : panel_(panel) {}
    void Setup(bool keepGridPosition) override {
        RecordingWindows::Setup(keepGridPosition);
        if (panel_) panel_->setup(keepGridPosition);
    }
    void Redraw() override {
        RecordingWindows::Redraw();
        if (panel_) panel_->refreshCells();
    }

private:
    DataEntryPanel*& panel_;
};

}  // namespace vg::testing
