// The tolerance lines dialog "Tolerances and Capability": up to ten segments, each with an upper
// and a lower tolerance in colours of their own and an end, and the capability options in its
// Options menu. A new instance for every opening; the opener reads cancelled() afterwards.
#pragma once

#include <QDialog>
#include <functional>

#include "runtime/basic_types.h"
#include "varigram/chartdialogs/logic/tolerance_form.h"

class QLabel;
class QLineEdit;
class QMenu;

namespace vg {

class ColourSwatch;
class FocusLeaveChecks;
class SegmentTabsPanel;

class frmTolerances : public QDialog {
    Q_OBJECT
public:
    // recordUndo: OK records the undo step "Tolerances" before it writes.
    explicit frmTolerances(bool recordUndo, QWidget* parent = nullptr);

    // True from the opening until an OK succeeds.
    bool cancelled() const { return blnCancelled_; }

private:
    QMenu* buildOptionsMenu();
    bool GetToleranceInfoForCurrent();
    void ShowSegment(Integer k);
    void FillSegmentTabs();
    void addClicked();
    void removeClicked();
    void colourClicked(ColourSwatch* swatch);
    void optionsOpened();
    void optionChosen(ToleranceOption option);
    void ok();

    ToleranceForm form_;
    bool blnRecordUndo_ = false;
    bool blnCancelled_ = true;
    FocusLeaveChecks* checks_ = nullptr;
    SegmentTabsPanel* segments_ = nullptr;
    QLineEdit* txtUppTol_ = nullptr;
    QLineEdit* txtLowTol_ = nullptr;
    ColourSwatch* upper_ = nullptr;
    ColourSwatch* lower_ = nullptr;
    QMenu* mnuOptions_ = nullptr;
};

// Options > Tolerance & Capability (the main window checks first that the chart allows
// capability): the dialog under the main window's busy state, which is put back on every way out;
// after an OK, repaintSideGraph runs. True when the user confirmed.
bool OpenTolerancesDialog(QWidget* parent, const std::function<void()>& repaintSideGraph = {});

}  // namespace vg
