#include "controls/pressbox/logic/print_option_rules.h"

#include "platform/graphics/logic/system_colours.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/strings.h"

namespace vg::pressbox {

Integer ParseCopies(std::string_view text, Integer fewest, Integer most) {
    if (!IsNumeric(text)) return 1;
    // A number beyond a Single counts as 0, which the fewest copies then replace.
    Single v = 0;
    ResumeNext step;
    step.step([&] { v = CSng(text); });
    if (!(v >= fewest)) v = fewest;
    if (v > most) v = most;
    return CInt(v);
}

std::string CopiesText(Integer copies) { return std::to_string(copies); }

int CopiesTextLength(Integer most) { return static_cast<int>(CopiesText(most).size()); }

bool CopiesKeyAccepted(int character) { return (character >= '0' && character <= '9') || character == 8; }

std::string AccessKeyCaption(std::string_view base, std::string_view accessKey) {
    if (accessKey.empty()) return std::string(base);
    const std::string lowerBase = LCase(base);
    const std::size_t p = lowerBase.find(LCase(accessKey.substr(0, 1)));
    if (p == std::string::npos) return std::string(base);
    return std::string(base.substr(0, p)) + "&" + std::string(base.substr(p));
}

PixelFrame FocusFrameAround(Single left, Single top, Single width, Single height, Single twipsPerPixelX,
                            Single twipsPerPixelY) {
    return {CLng(left / twipsPerPixelX - 2), CLng(top / twipsPerPixelY - 2), CLng((left + width) / twipsPerPixelX + 2),
            CLng((top + height) / twipsPerPixelY + 2)};
}

const std::vector<StoredProperty>& CopiesCollateStoredProperties() {
    static const std::vector<StoredProperty> keys = {
        {"BackColor", Value(kSystemColourButtonFace)},
        {"Enabled", Value(true)},
        {"Collated", Value(true)},
        {"Copies", Value(Integer{1})},
        {"Caption", Value("Copies")},
        {"AccessKeyCopies", Value("C")},
        {"AccessKeyCollate", Value("L")},
        {"ForeColor", Value(kSystemColourButtonText)},
    };
    return keys;
}

const std::vector<StoredProperty>& DisplayOrientationStoredProperties() {
    static const std::vector<StoredProperty> keys = {
        {"BackColor", Value(kSystemColourButtonFace)},
        {"ForeColor", Value(kSystemColourButtonText)},
        {"Enabled", Value(true)},
        {"Orientation", Value(SELVOPortrait)},
        {"AccessKey", Value("O")},
    };
    return keys;
}

const std::vector<StoredProperty>& DisplayBWStoredProperties() {
    static const std::vector<StoredProperty> keys = {
        {"BackColor", Value(kSystemColourButtonFace)},
        {"ForeColor", Value(kSystemColourButtonText)},
        {"Enabled", Value(true)},
        {"BlackWhite", Value(false)},
        {"AccessKey", Value("i")},
    };
    return keys;
}

}  // namespace vg::pressbox
