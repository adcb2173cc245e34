// The segment controls that the tolerance and reference line dialogs share: the segment tabs, the
// end-label list cmbUntil with its label, the texts of where the segment shown starts and ends,
// and the Add and Remove buttons. The dialog puts its own entries in fields() and says what a
// segment shows through showSegment; the panel keeps which segment the controls show.
#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/chartdialogs/logic/segment_editor.h"

class QBoxLayout;
class QComboBox;
class QDialog;
class QGridLayout;
class QLabel;
class QMenu;
class QPushButton;
class QTabBar;
class QWidget;

namespace vg {

class FocusLeaveChecks;

struct SegmentPanelNames {
    const char* tabs;        // "tabStrip" or "tsSegments"
    const char* addText;     // "&Add" or "&Add Segment"
    const char* removeText;  // "&Remove" or "&Remove Segment"
};

// The top of a line dialog: its object name and caption, the Options menu in its menu bar and the
// explanation "Label5"; the layout to go on with.
QBoxLayout* StartLineDialog(QDialog* dialog, const char* name, const char* caption, QMenu* options,
                            const char* explanation);

class SegmentTabsPanel : public QObject {
public:
    SegmentTabsPanel(QWidget* owner, const SegmentPanelNames& names);

    // The tabs over a frame whose upper part holds the dialog's entries (fields()) and whose lower
    // part the end list and the start and end texts.
    QWidget* box() const { return box_; }
    QGridLayout* fields() const { return fields_; }
    QPushButton* addButton() const { return cmdAdd_; }
    QPushButton* removeButton() const { return cmdRemove_; }
    QComboBox* endList() const { return cmbUntil_; }
    QTabBar* tabs() const { return tabs_; }

    void fillEndLabels(const EndLabelList& list);
    // Rebuilds the tabs, selects the last and shows it.
    void fillTabs(const std::vector<std::string>& captions);
    // Selects tab n (1-based) and shows its segment.
    void selectTab(Integer n);
    // The segment the controls show (1-based; 0 before any tab), and how many tabs there are.
    Integer shownSegment() const { return shown_; }
    Integer tabCount() const;

    // The end list's selection (none: no item) and the start text (none: both texts hidden).
    void showEnd(std::optional<std::size_t> position, const std::optional<std::string>& startText);
    // The code of the chosen end; none when no item is chosen.
    std::optional<Integer> chosenEnd() const;
    // A segment stored without a chosen end shows "END NOT SET", which it then holds.
    void selectEndNotSetIfNone();
    // The tab of the segment shown takes the end list's text.
    void captionShownTabFromEnd();
    // A refused end: pending events run, then the focus goes to the end list.
    void focusEnd();

    // Add, Remove, then OK (the default) and Cancel: the row at the foot of the dialog.
    QBoxLayout* buttonRow(QDialog* dialog, const std::function<void()>& ok);
    // The end list is stored as the focus leaves it, the tab then following the end; the
    // entries' checks run before the user's choice of another tab is acted on.
    void checkWith(FocusLeaveChecks* checks, const std::function<bool()>& storeSegment);
    // After Add: the new segment's tab shown, with the focus in firstEntry; after a refusal
    // that asks for a fixed end first, the focus in the end list.
    void showAdded(const NewSegmentPlace& place, const std::vector<std::string>& captions, QWidget* firstEntry);
    // OK's refusal of a segment's end: the segment shown, its message, the focus in the end list.
    void showRefusal(Integer segment, const std::string& message);

    // What a segment shows, run for every tab selected; and what must hold before the user's
    // choice of another tab is acted on (false keeps the tab shown).
    std::function<void(Integer segment)> showSegment;
    std::function<bool()> beforeTabChange;

private:
    void tabChosen(int index);
    void endChosen();

    QWidget* box_ = nullptr;
    QGridLayout* fields_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QComboBox* cmbUntil_ = nullptr;
    QLabel* lblSegmentStart_ = nullptr;
    QLabel* lblSegmentEnd_ = nullptr;
    QPushButton* cmdAdd_ = nullptr;
    QPushButton* cmdRemove_ = nullptr;
    Integer shown_ = 0;
};

}  // namespace vg
