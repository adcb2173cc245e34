// The reference lines dialog "Reference Lines": four lines, each with its text, its chart part and
// up to ten segments from a start value to an end value, the font of the texts and, in its Options
// menu, the text direction and the zero line. A new instance for every opening; the opener reads
// cancelled() afterwards.
#pragma once

#include <QDialog>
#include <functional>

#include "runtime/basic_types.h"
#include "varigram/chartdialogs/logic/reference_lines_form.h"

class QComboBox;
class QLineEdit;
class QMenu;
class QTabBar;

namespace vg {

class ColourSwatch;
class FocusLeaveChecks;
class SegmentTabsPanel;

class frmRefLines : public QDialog {
    Q_OBJECT
public:
    // recordUndo: OK records the undo step "Reference Lines" before it writes.
    explicit frmRefLines(bool recordUndo, QWidget* parent = nullptr);

    // True from the opening until an OK succeeds.
    bool cancelled() const { return blnCancelled_; }

private:
    QMenu* buildOptionsMenu();
    QWidget* buildLineSettings();
    void FillLineTabs();
    void selectLine(Integer line);
    void showLine(Integer line);
    void lineChosen(int index);
    void ShowLineSettings(Integer line);
    bool GetLineSettings();
    bool GetSegmentInfoForCurrent();
    bool startValueLeft();
    void ShowSegment(Integer s);
    void FillSegmentTabs();
    void addClicked();
    void removeClicked();
    void colourClicked();
    void fontClicked();
    void optionsOpened();
    void ok();

    ReferenceLinesForm form_;
    bool blnRecordUndo_ = false;
    bool blnCancelled_ = true;
    FocusLeaveChecks* checks_ = nullptr;
    QTabBar* tsRefLines_ = nullptr;
    QLineEdit* txtRefText_ = nullptr;
    QComboBox* cmbGType_ = nullptr;
    SegmentTabsPanel* segments_ = nullptr;
    QLineEdit* txtStartValue_ = nullptr;
    QLineEdit* txtEndValue_ = nullptr;
    ColourSwatch* colour_ = nullptr;
    QMenu* mnuOptions_ = nullptr;
};

// Options > Reference Lines: the dialog under the main window's busy state, which is put back on
// every way out; after an OK, repaintSideGraph runs. True when the user confirmed.
bool OpenReferenceLinesDialog(QWidget* parent, const std::function<void()>& repaintSideGraph = {});

}  // namespace vg
