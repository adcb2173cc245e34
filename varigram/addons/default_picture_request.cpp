/*
 * Turns a picture request into one semicolon-separated text and reads such a text back. Both
 * directions rest on fixed field positions: 0 the command, 1 the version, 2 to 4 the part and
 * points, 5 to 8 the margins, 9 the size factor. A change of order must therefore be made in both.
 */
#include "varigram/addons/default_picture_request.h"

#include <vector>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"

namespace vg {

namespace {

// The piece after the last ";" counts too, so "a;b;" gives "a", "b" and "", and an empty text
// gives one empty field: f[0] exists for every text.
std::vector<std::string> requestFields(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(';', start)) != std::string::npos; start = end + 1)
        out.push_back(text.substr(start, end - start));
    out.push_back(text.substr(start));
    return out;
}

template <class T, class Convert>
void readField(const std::vector<std::string>& f, std::size_t i, T& value, Convert convert) {
    if (i >= f.size()) return;
    try {
        // Assigned only once both conversions succeed, so a throw leaves the default untouched.
        value = convert(CDbl(f[i]));
    } catch (const BasicError&) {
        // Not a number, or beyond the type: the default stays.
    }
}

}  // namespace

std::string BuildDefaultPictureRequest(const DefaultPictureRequest& r) {
    std::string text = r.quick ? "DrawPictureQuick;" : "DrawPicture;";
    text += "v1;" + CStr(Long{r.part}) + ";" + CStr(Long{r.firstPoint}) + ";" + CStr(Long{r.lastPoint}) + ";";
    for (const Single m : r.margins) text += CStr(m) + ";";
    return text + CStr(r.sizeFactor) + ";";
}

DefaultPictureRequest ParseScatterAddOnInfo(const std::string& text, Integer lastPoint) {
    DefaultPictureRequest r;
    r.lastPoint = lastPoint;
    const std::vector<std::string> f = requestFields(text);
    r.quick = InStr(LCase(f[0]), "quick") > 0;
    if (f.size() < 2 || LCase(Left(f[1], 2)) != "v1") return r;
    const auto whole = [](double v) { return CInt(v); };
    const auto single = [](double v) { return CSng(v); };
    readField(f, 2, r.part, whole);
    readField(f, 3, r.firstPoint, whole);
    readField(f, 4, r.lastPoint, whole);
    for (std::size_t k = 0; k < 4; ++k) readField(f, 5 + k, r.margins[k], single);
    readField(f, 9, r.sizeFactor, single);
    return r;
}

}  // namespace vg
