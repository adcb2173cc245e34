/*
 * Reads and writes lists of numbers and matches control names against a comma list. Tokens are cut
 * off the front of the caller's string, so each call moves on to the next item, and
 * ParseSkinRectangleList works on its own copy.
 */
#include "controls/lacquer/logic/skin_tokens.h"

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/strings.h"

namespace vg::lacquer {

namespace {

constexpr Long kHighestPosition = 32767;

void CheckPosition(const std::string& text, const char* separator) {
    // InStr counts from 1 and gives 0 when nothing is found, so a missing separator passes and
    // position 32768 is the first to raise.
    if (InStr(text, separator) > kHighestPosition) raiseError(errnum::kOverflow);
}

Long WholeNumber(std::string text) { return CLng(CDbl(text)); }

}  // namespace

std::string GetNextToken(std::string& text) {
    CheckPosition(text, "\t");
    CheckPosition(text, "\r");
    return CutListItem(text);
}

std::string GetNextTokenOrZero(std::string& text) {
    std::string token = GetNextToken(text);
    return token.empty() ? "0" : token;
}

std::vector<SkinRect> ParseSkinRectangleList(std::string list) {
    std::vector<SkinRect> rectangles;
    // Each cut shortens the list, which ends the loop; a list of just 1 and 2 gives {1, 2, 0, 0}.
    while (!list.empty()) {
        SkinRect r;
        r.left = WholeNumber(GetNextTokenOrZero(list));
        r.top = WholeNumber(GetNextTokenOrZero(list));
        r.width = WholeNumber(GetNextTokenOrZero(list));
        r.height = WholeNumber(GetNextTokenOrZero(list));
        rectangles.push_back(r);
    }
    return rectangles;
}

std::string SkinRectangleListText(const std::vector<SkinRect>& rectangles) {
    std::string text;
    for (const SkinRect& r : rectangles)
        for (Long n : {r.left, r.top, r.width, r.height}) text += std::to_string(n) + "\t";
    return text;
}

bool IsAvoidedControl(const std::string& avoidCommaSeparated, const std::string& controlName) {
    if (avoidCommaSeparated.empty() || controlName.empty()) return false;
    // Commas at both ends make a hit mean a whole name; a space after a comma would count as part
    // of the name.
    const std::string avoided = "," + LCase(avoidCommaSeparated) + ",";
    std::string name = LCase(controlName);
    if (avoided.find("," + name + ",") != std::string::npos) return true;
    // An element of a control array goes by its array's name.
    const std::size_t open = name.find('(');
    if (open == std::string::npos || open == 0 || name.back() != ')') return false;
    name.resize(open);
    return avoided.find("," + name + ",") != std::string::npos;
}

}  // namespace vg::lacquer
