/*
 * Builds the dashboard file in memory as a strict sequence of lines. DashboardFileBytes sets the
 * order, and FileText ends each line and keeps line breaks out of plain text lines. Text stays
 * UTF-8 until the end, when the whole is converted in one go.
 */
#include "varigram/multimake/logic/dashboard_file.h"

#include <array>

#include "runtime/cp1252.h"
#include "runtime/number_text.h"

namespace vg {

namespace {

constexpr const char* kLineEnd = "\r\n";

// The palette entries of the colours that the file uses.
Long paletteColour(Integer index) {
    // The values are blue * 65536 + green * 256 + red: 8388608 is 128 * 65536, a dark blue, and
    // 32896 is 128 * 256 + 128. An index without an entry gives 0, black, which is also how entry
    // 0 gets its colour.
    switch (index) {
        case 1: return 8388608;
        case 2: return 32768;
        case 3: return 8421376;
        case 5: return 8388736;
        case 6: return 32896;
        case 9: return 16711680;
        case 11: return 16776960;
        case 13: return 16711935;
        case 14: return 65535;
        default: return 0;
    }
}

// CR and LF each become a blank, so a CR LF pair leaves two.
std::string withoutLineBreaks(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c == '\r' || c == '\n') c = ' ';
    return out;
}

// A text item of a value line.
std::string quoted(const std::string& text) {
    // For example, 5" pipe is written as "5' pipe" with its outer quotes.
    std::string out = "\"";
    for (char c : withoutLineBreaks(text)) out += c == '"' ? '\'' : c;
    return out + "\"";
}

std::string number(Long value) { return std::to_string(value); }

class FileText {
public:
    void text(const std::string& line) { out_ += withoutLineBreaks(line) + kLineEnd; }
    // Items are joined as given, so free text must come through quoted(). An empty first item
    // would lose its comma; quoted("") is two quote marks and keeps its place.
    void values(const std::vector<std::string>& items) {
        std::string line;
        for (const std::string& item : items) line += (line.empty() ? "" : ",") + item;
        out_ += line + kLineEnd;
    }
    void font(const DashboardFontRecord& record) { out_ += DashboardFontLine(record) + kLineEnd; }
    const std::string& utf8() const { return out_; }

private:
    std::string out_;
};

}  // namespace

Long GetDialColour(Integer group) {
    static constexpr std::array<Integer, 9> kIndexes = {1, 5, 3, 6, 9, 13, 11, 14, 2};
    // The second % 9 brings negative numbers into 0 to 8 as well: -1 gives 8. Group 9 gives 0, so
    // the tenth group has the first one's colour again.
    const auto at = static_cast<std::size_t>(((group % 9) + 9) % 9);
    return paletteColour(kIndexes[at]);
}

std::string DashboardFontLine(const DashboardFontRecord& font) {
    std::string size = CStr(font.size);
    return quoted(font.fontName) + "," + number(font.firstFlag) + "," + number(font.secondFlag) + "," + size + "," +
           number(font.thirdFlag) + "," + number(font.fourthFlag);
}

std::string DashboardFileBytes(const DashboardLayout& layout) {
    FileText f;
    f.text(kDashboardSaveVersionLine);
    f.text("");
    f.values({"0", "0"});
    f.text(layout.title);
    f.values({number(paletteColour(9))});
    f.font({"Arial", -1, 0, 18, 0, -1});
    f.text(" ");
    f.values({number(paletteColour(0))});
    f.font({"Arial", 0, 0, 16, 0, 0});
    // The group count stands ahead of the groups, and each dial count ahead of its dials; both
    // must match what the loops write.
    f.values({number(static_cast<Long>(layout.groups.size()))});
    f.font({"Arial", -1, 0, 16, 0, 0});
    f.font({"Arial", -1, 0, 8, 0, 0});
    for (std::size_t g = 0; g < layout.groups.size(); ++g) {
        const DashboardGroup& group = layout.groups[g];
        f.text(group.name);
        f.values({number(GetDialColour(static_cast<Integer>(g)))});
        f.values({number(static_cast<Long>(group.dials.size()))});
        for (const DashboardDial& dial : group.dials) {
            f.text(dial.chartFile);
            f.values({"0", "0"});
            f.values({quoted(""), quoted(dial.name), "1"});
            f.values({"0", "0", "0", "0"});
            f.values({"0", "0", "0", "0", "0", "0", "0", "0"});
            f.text(kEndOfDialLine);
        }
    }
    return Utf8ToCp1252(f.utf8());
}

}  // namespace vg
