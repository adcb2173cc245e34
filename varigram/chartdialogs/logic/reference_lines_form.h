// The reference lines dialog without its window: a working copy of the chart's four reference
// lines with their texts, chart parts and segments, the font of their texts and the zero-line and
// text-direction options; what each line and segment shows, storing the entries, adding and
// removing segments, the checks of OK and the write-back.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/chartdialogs/logic/segment_editor.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"

namespace vg {

inline constexpr Integer kReferenceLineCount = 4;

struct RefLineSegment {
    bool used = false;  // the segment has a start value and is drawn
    Single start = 0;
    Single end = 0;
    Long colour = 0;
    Integer until = kEndNotSet;
};

struct RefLine {
    SegmentList<RefLineSegment> segments;
    Integer part = 0;  // 0 the upper chart part, 1 the lower
    std::string text;
};

// The font of the lines' texts.
struct RefLineFont {
    std::string name;
    Single size = 0;
    Integer bold = 0;
    Integer italic = 0;
    Integer underline = 0;
    Integer strikethrough = 0;
};

// The smallest and largest size the font button offers.
inline constexpr int kRefLineFontSmallest = 6;
inline constexpr int kRefLineFontLargest = 16;

// The swatch of a segment beyond the line's count.
inline constexpr Long kBlankRefLineColour = RGB(128, 0, 0);

struct RefLineSegmentView {
    std::string start;
    std::string end;
    Long colour = kBlankRefLineColour;
    std::optional<std::size_t> endPosition;  // the end-label item to select; none: no item
    std::optional<std::string> startText;    // none: the start and end texts are hidden
};

struct RefLineEntries {
    std::string start;
    std::string end;
    Long colour = 0;
    std::optional<Integer> endCode;  // the chosen end-label item's code; none: no item chosen
};

// The line and the segment (both 1-based) that OK refuses, with its message.
struct RefLineEndFailure {
    Integer line = 0;
    SegmentEndFailure segment;
};

class ReferenceLinesForm {
public:
    // Loads the working copy from the working chart (whose GVMax it sets); every line gets at
    // least one segment, which OK drops again while it is empty.
    ReferenceLinesForm();

    // The line shown (1 to 4), which the segment work addresses.
    Integer currentLine() const { return currentLine_; }
    void SelectLine(Integer line);
    const RefLine& line(Integer line) const { return lines_.at(lineIndex(line)); }
    const RefLineFont& font() const { return font_; }
    bool zeroLine() const { return zeroLine_; }
    bool rightToLeft() const { return autoTextRightToLeft_ != 0; }
    bool changed() const { return changed_; }
    const EndLabelList& endLabels() const { return endLabels_; }

    // The chart parts a line can go on ("Mean", "Range"); none for a chart of one part.
    const std::vector<std::string>& PartNames() const { return partNames_; }
    // The line's text, or "RefLine" and its number while it has none.
    std::string LineTabCaption(Integer line) const;
    // The line text and its chart part; nothing chosen (a chart of one part) is part 0.
    void StoreLineSettings(const std::string& text, std::optional<Integer> part);

    // The segment tabs of the current line, and what segment s of it shows.
    std::vector<std::string> SegmentTabCaptions() const;
    RefLineSegmentView ShowSegment(Integer s) const;
    // The entries into segment s of the current line; false, with its message, when they are not
    // numbers. An empty end makes a horizontal segment at the start value.
    bool StoreSegment(Integer s, const RefLineEntries& entries);
    NewSegmentPlace AddSegment(Integer selectedTab, Integer tabCount);
    bool RemoveSegment(Integer selectedTab);

    // The font chosen, without the underline and strikethrough that the chooser does not offer.
    void ChooseFont(const std::string& name, Single size, bool bold, bool italic);
    void ChooseRightToLeft(bool rightToLeft);
    void ToggleZeroLine();

    // OK's checks over every line, then the write-back under the undo step "Reference Lines"
    // when asked; the chart is marked changed only when something was edited.
    std::optional<RefLineEndFailure> CheckOk() const;
    void Confirm(bool recordUndo);

private:
    static std::size_t lineIndex(Integer line);
    RefLine& current() { return lines_.at(lineIndex(currentLine_)); }
    const RefLine& current() const { return lines_.at(lineIndex(currentLine_)); }
    void readFromChart(const WorkingChart& chart);
    void writeToChart(WorkingChart& chart) const;

    std::array<RefLine, kReferenceLineCount> lines_;
    RefLineFont font_;
    bool zeroLine_ = false;
    Integer autoTextRightToLeft_ = 0;
    std::vector<std::string> partNames_;
    EndLabelList endLabels_;
    Integer lastPoint_ = 0;
    Integer currentLine_ = 1;
    bool changed_ = false;
};

}  // namespace vg
