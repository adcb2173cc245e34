/*
 * Turns the chart's slot text into SymbolsOptions and back, and takes a silent request off the
 * front of that text. Reading consumes the text field by field, so the order of the reads is the
 * format. Writing uses the same field order, and TakeSymbolsRequest has to run first, because the
 * reader expects the format field at the front.
 */
#include "pinpoint/logic/symbols_options.h"

#include "runtime/conversions.h"
#include "runtime/strings.h"

namespace vg::pinpoint {

namespace {

constexpr const char* kFormatPrefix = "1;";
constexpr const char* kTargetsFlag = ";targetrefs;";
constexpr const char* kSpecialPrefix = "VGInfoSpecial=";
constexpr const char* kSymbolsRequest = "symbols";
constexpr const char* kReturnCodesFlag = ";returnindicators;";

// A field that is a number, or the value given for one that is not.
double numberOr(const std::string& field, double otherwise) { return IsNumeric(field) ? CDbl(field) : otherwise; }

bool startsWithNoCase(const std::string& text, const std::string& start) {
    return LCase(Left(text, Long(start.size()))) == LCase(start);
}

}  // namespace

bool IsReadableFormatField(const std::string& field) {
    // A lone "1" without its semicolon is refused, since both characters of the prefix must match.
    return field.empty() || field.compare(0, 2, kFormatPrefix) == 0;
}

SymbolsOptions ReadSymbolsOptions(const std::string& slotText) {
    std::string text = slotText;
    const std::string format = CutListItem(text);
    SymbolsOptions options;
    options.direction = CLng(numberOr(CutListItem(text), double(kUpGood)));
    // Target fields are read only when the format field announces them; otherwise the three
    // targets keep kNoTarget.
    if (format.find(kTargetsFlag) != std::string::npos) {
        options.upperTarget = CInt(numberOr(CutListItem(text), kNoTarget));
        options.centreTarget = CInt(numberOr(CutListItem(text), kNoTarget));
        options.lowerTarget = CInt(numberOr(CutListItem(text), kNoTarget));
    }
    return options;
}

std::string SymbolsOptionsText(const SymbolsOptions& options) {
    if (options.direction == kUpGood && !options.targetsInUse()) return {};
    std::string text = std::string(kFormatPrefix) + "targetrefs;\t" + std::to_string(options.direction) + "\t";
    for (const Integer target : {options.upperTarget, options.centreTarget, options.lowerTarget}) {
        // A target not in use becomes an empty field, so the later ones keep their places:
        // direction 0, upper 2 and lower 3 give "1;targetrefs;", TAB, "0", TAB, "2", TAB, TAB,
        // "3", TAB.
        if (target >= 0) text += std::to_string(target);
        text += "\t";
    }
    return text;
}

SymbolsRequest TakeSymbolsRequest(std::string& infoString) {
    SymbolsRequest request;
    if (!startsWithNoCase(infoString, kSpecialPrefix)) return request;
    std::string rest = infoString.substr(std::char_traits<char>::length(kSpecialPrefix));
    const std::size_t tab = rest.find('\t');
    const std::string asked = rest.substr(0, tab);
    // The request is cut off before its kind is checked, so an unknown request also leaves just
    // the slot text behind.
    infoString = tab == std::string::npos ? std::string() : rest.substr(tab + 1);
    if (!startsWithNoCase(asked, kSymbolsRequest)) return request;
    request.silent = true;
    const std::string afterName = asked.substr(std::char_traits<char>::length(kSymbolsRequest));
    const std::size_t semicolon = afterName.find(';');
    // For "symbols2;returnindicators;" afterName is "2;returnindicators;", which gives part 2 and
    // then the flag from the semicolon on. Without a semicolon the whole rest is read as the part.
    request.part = CInt(Val(afterName.substr(0, semicolon)));
    if (semicolon != std::string::npos)
        request.returnCodes = startsWithNoCase(afterName.substr(semicolon), kReturnCodesFlag);
    return request;
}

}  // namespace vg::pinpoint
