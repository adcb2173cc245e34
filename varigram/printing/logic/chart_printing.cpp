/*
 * Prints the current chart as one job: for each page and copy it picks one or two partition
 * drawings, has DrawChart put them on the printer's page, and then prints the points' comments if
 * they are wanted. PrintChart builds a ChartPrint, whose print loop asks chartsOfPage what belongs
 * on a page, calls drawChart for it, and leaves the comments to printCommentPages. The print
 * settings, the options and the working chart are shared state held by reference, and print
 * changes some of it. Page breaks pass through pending_, so that the job does not end on a blank
 * page.
 */
#include "varigram/printing/logic/chart_printing.h"

#include <algorithm>
#include <utility>

#include "runtime/errors.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/partitions.h"
#include "varigram/drawing/primitives.h"
#include "varigram/model/comment_options.h"
#include "varigram/model/working_chart.h"
#include "varigram/options/program_state.h"
#include "varigram/printing/logic/partition_choice.h"
#include "varigram/printing/logic/print_settings.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

// Reads one digit of the selection as a partition number: "136" gives 3 at position 1. A position
// past the end, or another character, raises an error instead of drawing a wrong partition.
Integer partitionAt(const std::string& selection, std::size_t position) {
    if (position >= selection.size() || selection[position] < '1' || selection[position] > '6')
        raiseError(errnum::kInvalidProcedureCall, "The partitions to print are not known.");
    return Integer(selection[position] - '0');
}

// One chart drawn on the page: a partition, in the whole page or one half of it.
struct PageChart {
    Integer partition = 1;
    Integer area = kAreaWhole;
    std::string detail;
};

class ChartPrint {
public:
    explicit ChartPrint(PrintJobRun& run)
        : run_(run), settings_(printSettings()), options_(appState().options), chart_(workingChart()) {}

    void print();

private:
    // Makes the page break still owed from earlier printing. On the first call none is owed, so
    // printing starts on the page the document already has.
    void startPage() {
        if (pending_) run_.Document().NewPage();
        pending_ = false;
    }
    // The charts of page p, in their order; fewer than two when the selection runs out.
    std::vector<PageChart> chartsOfPage(Integer page) const;
    void drawChart(const PageChart& chart, Integer page, Integer copy);
    void printCommentPages(Integer pages, Integer& copy);

    PrintJobRun& run_;
    PrintSettings& settings_;
    ProgramOptions& options_;
    WorkingChart& chart_;
    Integer copies_ = 1;
    bool collate_ = false;
    // True when a page is finished but its break has not been made. Whatever prints next calls
    // startPage first; if nothing follows, the break is left out.
    bool pending_ = false;
};

std::vector<PageChart> ChartPrint::chartsOfPage(Integer page) const {
    const std::string& selection = settings_.strPrintSelection;
    const auto p = std::size_t(page);
    std::vector<PageChart> charts;
    if (settings_.blnTwoPartitionsPerPage) {
        // With "12345", page 1 (counted from 0) reads positions 2 and 3, so partitions 3 and 4,
        // and page 2 has just partition 5 in the upper half. Adding c relies on the lower half's
        // value following kAreaUpperHalf.
        for (std::size_t c = 0; c < 2 && 2 * p + c < selection.size(); ++c) {
            const Integer partition = partitionAt(selection, 2 * p + c);
            charts.push_back({partition, Integer(kAreaUpperHalf + c), "Partition: " + std::to_string(partition)});
        }
    } else if (settings_.blnPrintBothCharts && HasLowerChart(chart_.CType)) {
        const bool cyclic = ReadCyclicAddOnInfo(chart_) != 0;
        for (Integer part = 0; part < 2; ++part)
            charts.push_back({partitionAt(selection, p), Integer(kAreaUpperHalf + part),
                              GetChartPartNameForCurrent(chart_, 0, part, cyclic)});
    } else {
        // Also reached when both charts are asked for but the chart type has no lower chart.
        charts.push_back({partitionAt(selection, p), kAreaWhole, {}});
    }
    return charts;
}

void ChartPrint::drawChart(const PageChart& pageChart, Integer page, Integer copy) {
    PrintRunnerWindow& window = run_.window;
    window.ShowPage(PageProgressText(Integer(page + 1), copy, copies_));
    window.ShowDetail(pageChart.detail);
    window.Refresh();
    // GetPartitionStartEnd counts partitions from 0, while the selection and the request count
    // them from 1.
    const PartitionRange range = GetPartitionStartEnd(Integer(pageChart.partition - 1), -1, -1);
    DrawChartRequest request;
    request.partitionNumber = pageChart.partition;
    request.areaPart = pageChart.area;
    request.bothChartParts = settings_.blnPrintChartsTogether;
    request.drawGraphTexts = true;
    request.allowAddOnPicture = true;
    Integer first = range.startPoint, last = range.endPoint;
    drawingState().blnBold = toFlag(options_.PrintBold);
    DrawChart(run_.Document().Page(), first, last, request);
    run_.LetMessagesRunAndCheck();
}

void ChartPrint::printCommentPages(Integer pages, Integer& copy) {
    // Without comments this leaves before startPage: no break is made, and copy stays as the
    // caller had it.
    if (FindCommentRange().first < 0) return;
    // Uncollated, the chart pages have left copy past copies_, so the comment pages count their
    // own copies from 1.
    if (!collate_) copy = 1;
    startPage();
    PrintRunnerWindow& window = run_.window;
    while (true) {
        window.ShowPage("Pages: " + std::to_string(pages + 1) + "+" + CopyProgressText(copy, copies_));
        window.ShowDetail("Comments");
        window.Refresh();
        PrintComments(run_);
        run_.LetMessagesRunAndCheck();
        // While copy is below copies_, more comments or another collated pass will follow, so the
        // break comes at once. After the last copy it is only owed.
        if (copy < copies_) {
            run_.Document().NewPage();
        } else {
            pending_ = true;
        }
        // Collated, the comments come once in each pass of the copies.
        if (collate_) return;
        if (++copy > copies_) return;
    }
}

void ChartPrint::print() {
    if (settings_.blnPrintBothCharts) settings_.blnPrintChartsTogether = false;
    // The order matters: both charts switches charts together off first, so the chart part is set
    // to 0 only when charts together still stands. These changes go into the shared print settings
    // and are not undone here.
    if (settings_.blnPrintChartsTogether) settings_.intPrintChartPart = 0;
    ResetPageGrid();
    // Must come before the page count. The two charts already take both halves of the page, so the
    // count has to be made for one partition to a page.
    if (settings_.blnPrintBothCharts) settings_.blnTwoPartitionsPerPage = false;
    const Integer pages = PrintedPageCount(settings_.strPrintSelection, settings_.blnTwoPartitionsPerPage);
    // A copy count of 0 or less still prints one copy.
    copies_ = std::max<Integer>(options_.PrintCopies, 1);
    collate_ = options_.Collate;

    // The orientation goes to the printer before the document starts.
    run_.TakeOrientation();
    run_.Document().Page().SetScaleMode(kScalePixels);
    run_.window.ShowPage({});
    run_.window.ShowDetail({});

    const Integer chartPart = HasLowerChart(chart_.CType) ? settings_.intPrintChartPart : Integer{0};
    Integer copy = 1;
    // Collated, each pass prints one copy of the whole job; uncollated, a single pass prints the
    // copies page by page. Two pages in two copies come out as 1 2 1 2 or as 1 1 2 2.
    do {
        startPage();
        for (Integer p = 0; p < pages; ++p) {
            if (!collate_) copy = 1;
            while (true) {
                for (const PageChart& c : chartsOfPage(p)) {
                    // The chart part goes into the shared working chart and not into the request,
                    // so it must be set before drawChart. With both charts the area gives it: 0
                    // for the upper half, 1 for the lower.
                    chart_.GType = chartPart;
                    if (settings_.blnPrintBothCharts && HasLowerChart(chart_.CType))
                        chart_.GType = Integer(c.area - kAreaUpperHalf);
                    drawChart(c, p, copy);
                }
                // With two pages in two collated copies, the break after page 2 of copy 1 comes at
                // once, because 1 < 2; after page 2 of copy 2 it is only owed, and comment pages
                // may still claim it.
                if (p < pages - 1 || copy < copies_) {
                    run_.Document().NewPage();
                } else {
                    pending_ = true;
                }
                // Uncollated, this leaves copy at copies_ + 1, which also ends the outer loop
                // after its first pass. Collated, copy stays put until the end of the pass.
                if (collate_ || ++copy > copies_) break;
            }
        }
        if (options_.PrintComments) printCommentPages(pages, copy);
        if (collate_) ++copy;
    } while (copy <= copies_);
}

// ---- Comment pages ------------------------------------------------------------------------

// The comment's lines: the character 127 ends each of them.
std::vector<std::string> commentLines(std::string comment) {
    constexpr char kLineEnd = 127;
    // The added end lets the loop find the last line too. An empty comment gives one empty line,
    // and a comment that already ends with the character gets no extra one.
    if (comment.empty() || comment.back() != kLineEnd) comment += kLineEnd;
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = comment.find(kLineEnd); at != std::string::npos; at = comment.find(kLineEnd, start)) {
        lines.push_back(comment.substr(start, at - start));
        start = at + 1;
    }
    return lines;
}

// Writes the comment pages line by line, and goes on on a new page when a line would run past
// the foot of the printable area.
class CommentPages {
public:
    CommentPages(PrintJobRun& run, Single lineHeight) : run_(run), lineHeight_(lineHeight), y_(lineHeight) {}

    DrawingTarget& page() { return run_.Document().Page(); }
    // Makes room for a line of the height, on the next page when this one is full.
    void roomFor(Single height) {
        // At the top of a page y_ equals lineHeight_, so a line higher than the page is printed
        // there instead of leaving an empty page behind.
        if (y_ > lineHeight_ && y_ + height > page().ScaleHeight()) {
            run_.Document().NewPage();
            y_ = lineHeight_;
        }
    }
    void line(Single x, const std::string& text) {
        // The height is measured in the font set at that moment, so callers set the font before
        // the call.
        const Single height = text.empty() ? lineHeight_ : page().TextHeight(text);
        roomFor(height);
        if (!text.empty()) DrawTextWithOffset(page(), x, y_, text);
        y_ += height;
    }

private:
    PrintJobRun& run_;
    Single lineHeight_;
    Single y_;
};

// The chart's left edge at 0 for the length of a scope, put back after it.
class GraphLeftAtZero {
public:
    GraphLeftAtZero() : kept_(std::exchange(drawingState().sngGraphLeft, 0.0f)) {}
    // Runs on an exception as well, so later chart drawing finds its left edge again.
    ~GraphLeftAtZero() { drawingState().sngGraphLeft = kept_; }
    GraphLeftAtZero(const GraphLeftAtZero&) = delete;
    GraphLeftAtZero& operator=(const GraphLeftAtZero&) = delete;

private:
    Single kept_;
};

}  // namespace

void PrintChart(PrintJobRun& run) { ChartPrint(run).print(); }

std::string FirstLineOf(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

CommentRange FindCommentRange() {
    const WorkingChart& c = workingChart();
    const bool subgroups = c.CType == chart_type::kSubgroup;
    Integer first = subgroups ? c.NSam : c.TNVal;
    Integer last = 0;
    for (const char digit : printSettings().strPrintSelection) {
        // Other characters are passed over here, whereas partitionAt raises an error for them.
        if (digit < '1' || digit > '6') continue;
        const PartitionRange range = GetPartitionStartEnd(Integer(digit - '1'), -1, -1);
        first = std::min(first, range.startPoint);
        last = std::max(last, range.endPoint);
    }
    if (subgroups) {
        // Turns subgroup numbers into positions of values. The last position is one before the
        // start of the next subgroup: if subgroup 4 starts at 20, a last of 3 becomes 19.
        first = PointToSubgroup(first);
        last = Integer(PointToSubgroup(Integer(last + 1)) - 1);
    }
    // The range never reaches past the chart's comments.
    const Integer top = Integer(std::min<Long>(last, c.Comments.upper()));
    for (Integer j = std::max<Integer>(first, 0); j <= top; ++j)
        if (HasPointComment(c, j)) return {first, last};
    return {};
}

void PrintComments(PrintJobRun& run) {
    const CommentRange range = FindCommentRange();
    if (range.first < 0) return;
    const WorkingChart& c = workingChart();
    DrawingState& s = drawingState();
    DrawingTarget& t = run.Document().Page();
    t.SetScaleMode(kScalePixels);
    s.sngMultiFontFactor = 1;
    ApplyDefaultFont(t);
    t.SetForeColor(kBlack);
    // Measured in the default font, before the title font is set: h is the top margin and the
    // height of a blank line, w the margin on either side of the text.
    const Single h = t.TextHeight("Xg");
    const Single w = t.TextWidth("XXX");
    const Single wrapWidth = t.ScaleWidth() - 2 * w;
    // The texts start at their own x, not at the chart's left edge.
    const GraphLeftAtZero atTheirOwnX;
    CommentPages pages(run, h);
    ApplyTitleFont(t);
    t.SetForeColor(kBlack);
    const std::string title = FirstLineOf(c.Title[0]);
    pages.line((t.ScaleWidth() - t.TextWidth(title)) / 2, title);
    ApplyDefaultFont(t);
    t.SetForeColor(kBlack);
    pages.line(0, {});

    const bool subgroups = c.CType == chart_type::kSubgroup;
    const Integer last = Integer(std::min<Long>(range.last, c.Comments.upper()));
    for (Integer j = std::max<Integer>(range.first, 0); j <= last; ++j) {
        if (!HasPointComment(c, j)) continue;
        const Integer position = subgroups ? SubgroupOfPosition(j) : j;
        std::string label = c.HAxL.contains(position) ? c.HAxL[position] : std::string();
        // The number of the value within its subgroup, from 1: position 12 in a subgroup that
        // starts at 10 adds " (3)".
        if (subgroups) label += " (" + std::to_string(j - PointToSubgroup(position) + 1) + ")";
        t.SetFontBold(true);
        t.SetFontUnderline(true);
        pages.line(w, label);
        // Bold must be off before the wrapping below, which measures the text in the font it is
        // printed in.
        t.SetFontBold(false);
        t.SetFontUnderline(false);
        std::string text;
        for (const std::string& l : commentLines(PointComment(c, j))) text += l + "\r\n";
        const WrappedText wrapped = WrapTextToWidth(t, text, wrapWidth);
        const std::vector<std::string> lines = SplitPrintLines(wrapped.text);
        for (std::size_t i = 0; i < std::size_t(wrapped.lineCount) && i < lines.size(); ++i) pages.line(w, lines[i]);
        pages.line(0, {});
    }
}

}  // namespace vg
