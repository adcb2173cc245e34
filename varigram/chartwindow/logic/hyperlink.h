// The chart's hyperlink button and the Help documents of the chart window: what the button
// shows, the address a click opens and whether it may be opened without asking, the steps of
// the View menu's hyperlink command, and where the manual and the presentation are looked for.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// Graphs/ShowHyperLink (default -1) as the number the commands test: not 0 shows the button.
Integer ShowHyperlinkSetting();
void SaveShowHyperlinkSetting(bool shown);

// HyperLinkButton_ShowOrHide: the button is there only for a chart with a hyperlink; a chart
// without a display text takes the hyperlink itself as its text (stored in the chart).
struct HyperlinkButton {
    bool exists = false;
    bool shown = false;
    std::string caption;
    std::string toolTip;
};
HyperlinkButton HyperlinkButtonFor(WorkingChart& chart, Integer showSetting);

// The address a click opens: the hyperlink, made absolute against the chart file's folder
// when it is stored relative. Empty for a chart without one.
std::string HyperlinkAddress(const WorkingChart& chart);

// A chart file can carry any hyperlink, so a click opens only web addresses (http, https,
// mailto; "www." counts as http) and documents or folders that exist; anything else (another
// scheme, a missing file, a program or a desktop launcher) is opened only when the user agrees.
enum class HyperlinkKind { webAddress, document, askFirst };
struct HyperlinkTarget {
    HyperlinkKind kind = HyperlinkKind::askFirst;
    std::string target;  // what is handed to the desktop
};
HyperlinkTarget ClassifyHyperlink(const std::string& address);
// The question for an address that is asked about first: it names the target in full.
std::string HyperlinkQuestion(const std::string& target);

// The View menu's "Show or Edit Hyperlink Button ...": edit a chart without a hyperlink, show a
// hidden button again at once, or ask whether to hide, clear or edit.
enum class HyperlinkViewStep { edit, showButtonAgain, ask };
HyperlinkViewStep HyperlinkViewCommand(const WorkingChart& chart, Integer showSetting);
// The question's buttons, numbered from 1 as the question window answers.
inline constexpr int kHyperlinkHide = 1;
inline constexpr int kHyperlinkClear = 2;
inline constexpr int kHyperlinkEdit = 3;
inline constexpr int kHyperlinkCancel = 4;
inline constexpr const char* kHyperlinkQuestionCaption = "Hide or Clear Hyperlink";
inline constexpr const char* kHyperlinkQuestionMessage =
    "Do you want to hide the button from the screen (it will still appear in the web page), or clear the "
    "hyperlink?";

// What the hyperlink dialog edits, and whether the user confirmed it.
struct HyperlinkEdit {
    std::string link;
    std::string name;
    bool absolute = false;
    std::string folderForRelative;  // the chart file's folder
    bool cancelled = true;
};
HyperlinkEdit HyperlinkEditOf(const WorkingChart& chart);
// Stores a confirmed edit in the chart (the caller records the undo step first).
void ApplyHyperlinkEdit(WorkingChart& chart, const HyperlinkEdit& edit);

}  // namespace vg
