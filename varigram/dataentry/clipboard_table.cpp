/*
 * Writes grid cells as tab-separated text and takes pasted text apart again. ReadPastedText first
 * brings all line ends to CR, then lets the first two fields decide where labels stand, and splits
 * the rest into rows. The fields stay plain strings until PastedFieldEntry turns one into a cell
 * entry; EmptiesWithoutSayingSo relies on that same conversion to find fields that would lose a
 * value.
 */
#include "varigram/dataentry/clipboard_table.h"

#include <algorithm>
#include <cmath>

#include "runtime/strings.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

// CR LF, CR and LF all end a line; the text comes back with CR alone.
std::string withCrLineEnds(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\r';
            // The LF of a pair is skipped so that CR LF counts as one line end and no blank lines
            // appear.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (text[i] == '\n') {
            out += '\r';
        } else {
            out += text[i];
        }
    }
    return out;
}

// Gives at least one part, even for an empty text. Neighbouring separators give empty parts, and
// so does one at the end.
std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// The lines of a text whose lines end with CR; a last line without one still counts.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines = splitAt(text, '\r');
    // Drops only the empty piece after the final CR: "1", CR, "2", CR gives two lines. Blank lines
    // before it stay, and an empty text remains one empty line.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    return lines;
}

// A "?" anywhere makes the field count as data here, although PastedFieldEntry accepts it only in
// front.
bool isNumberXOrQuestion(const std::string& field) {
    const std::string t = LCase(Trim(field));
    return ReadUserNumber(t).has_value() || t == "x" || t.find('?') != std::string::npos;
}

// The fields of the text in order, across TABs and line ends: the first two decide its form.
std::pair<std::string, std::string> firstTwoFields(const std::string& text) {
    const std::size_t first = text.find_first_of("\t\r");
    if (first == std::string::npos) return {text, {}};
    const std::size_t second = text.find_first_of("\t\r", first + 1);
    return {text.substr(0, first),
            text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1)};
}

}  // namespace

GridRect GridSelection::rect() const {
    // A selection dragged upwards or to the left has its corners reversed; sorting them keeps the
    // row and column counts positive.
    return {std::min(row, rowSel), std::min(col, colSel), std::max(row, rowSel), std::max(col, colSel)};
}

std::string TableText(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const std::vector<std::string>& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text += '\t';
            text += row[i];
        }
        text += "\r\n";
    }
    return text;
}

std::string GridCopyText(const WorkingChart& chart, const GridMap& map, const GridRect& rect) {
    std::string text;
    // Twelve characters per cell is only an estimate to save reallocations; longer cells still
    // fit.
    text.reserve(std::size_t(rect.rowCount() * rect.colCount() * 12));
    for (Long r = rect.top; r <= rect.bottom; ++r) {
        for (Long c = rect.left; c <= rect.right; ++c) {
            if (c > rect.left) text += '\t';
            text += GridCellText(chart, map, r, c);
        }
        text += "\r\n";
    }
    return text;
}

Long PastedBlock::colCount() const {
    // Rows may differ in length, so the widest one counts; a block without rows gives 0.
    std::size_t most = 0;
    for (const std::vector<std::string>& row : rows) most = std::max(most, row.size());
    return Long(most);
}

bool KeepsColumnsWhenPasted(Integer chartType) {
    return chartType == kSubGroupChartType || chartType == chart_type::kP || chartType == chart_type::kU;
}

PastedBlock ReadPastedText(const std::string& pasted, bool twoDimensional) {
    const std::string text = withCrLineEnds(pasted);
    PastedBlock block;
    const auto [first, second] = firstTwoFields(text);
    const std::string firstField = LCase(Trim(first));
    const bool firstIsLabel =
        !ReadUserNumber(firstField) && firstField != "x" && firstField.find('?') == std::string::npos;

    std::vector<std::string> dataLines;
    // Labels down the side: "Mon", TAB, 5 above "Tue", TAB, 6 gives the labels Mon and Tue with
    // the data 5 and 6.
    if (firstIsLabel && isNumberXOrQuestion(second)) {
        block.hasLabels = true;
        for (const std::string& line : linesOf(text)) {
            const std::size_t tab = line.find('\t');
            block.labels.push_back(line.substr(0, tab));
            // A line without a TAB is all label. It still adds an empty data line, which keeps
            // labels and lines in step.
            dataLines.push_back(tab == std::string::npos ? std::string() : line.substr(tab + 1));
        }
    } else if (firstIsLabel) {
        block.hasLabels = true;
        const std::size_t cr = text.find('\r');
        if (cr == std::string::npos) {
            dataLines = linesOf(text);
        } else {
            // Labels along the top: the first line is split into labels and the data starts after
            // its CR.
            block.labels = splitAt(text.substr(0, cr), '\t');
            dataLines = linesOf(text.substr(cr + 1));
        }
    } else {
        dataLines = linesOf(text);
    }

    for (const std::string& line : dataLines) {
        std::vector<std::string> fields = splitAt(line, '\t');
        if (twoDimensional) {
            block.rows.push_back(std::move(fields));
        } else {
            // Each field becomes a row of its own, so 5, TAB, 6 above 7 gives three rows of one
            // field.
            for (std::string& field : fields) block.rows.push_back({std::move(field)});
        }
    }
    return block;
}

CellEntry PastedFieldEntry(const std::string& field) {
    std::string t = Trim(field);
    const bool questioned = !t.empty() && t[0] == '?';
    if (questioned) t.erase(0, 1);
    const std::optional<double> number = ReadUserNumber(t);
    // The size is checked on the full double, before it is reduced to seven digits.
    if (!number || std::fabs(*number) > kLargestEntry) return EmptyCellEntry();
    return ValueEntry(SevenDigitValue(*number), questioned);
}

bool EmptiesWithoutSayingSo(const std::string& field) {
    const std::string t = Trim(field);
    // An "x" also gives an empty entry below, so it has to be let through first as a deliberate
    // blank.
    if (t == "x" || t == "X") return false;
    return PastedFieldEntry(t).number == std::nullopt;
}

}  // namespace vg
