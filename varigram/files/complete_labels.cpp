// The label stages of the completion: the kind of the axis labels of files older than 1.07,
// and the label definition of files without the label block, both worked out from the
// first labels.
#include <string>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "varigram/files/complete_chart.h"

namespace vg {

namespace {

constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
constexpr std::string_view kDays = "MonTueWedThuFriSatSun";

// A label counts as a word of the text when it starts on a three-letter boundary there.
bool onWordBoundary(std::string_view text, std::string_view label) { return InStr(text, label) % 3 == 1; }

// The index of a word in the text, in floating point: (position - 1) / 3 + 1.
double wordIndex(std::string_view text, std::string_view word) { return (InStr(text, word) - 1) / 3.0 + 1; }

}  // namespace

Integer LabelTypeOfOldFile(const WorkingChart& c) {
    Integer type = 5;
    if (onWordBoundary(kMonths, c.HAxL[0])) type = 4;
    if (onWordBoundary(kDays, c.HAxL[0])) {
        type = 1;
        const Long last = c.CType == -3 ? c.NSam : c.TNVal;
        for (Long i = 0; i <= last; ++i) {
            if (onWordBoundary("SatSun", c.HAxL[i])) {
                type = 2;
                break;
            }
        }
    }
    return type;
}

void DeriveLabelDefinition(WorkingChart& c) {
    c.HAxLNew = 0;
    const std::string& first = c.HAxL[0];
    switch (c.HAxLT) {
        case 0:
            c.HAxlD[1] = first;
            c.HAxlD[2] = Str(Val(c.HAxL[1]) - Val(first));
            c.HAxlD[3].clear();
            break;
        case 1:
        case 2:
            c.HAxlD[1] = Str(wordIndex(kDays, first));
            c.HAxlD[2].clear();
            c.HAxlD[7].clear();
            break;
        case 3: {
            // Day, month and year separated by blanks; without two blanks the parts cannot
            // be taken apart.
            const Long b1 = InStr(first, " ");
            const Long b2 = b1 > 0 ? InStr(b1 + 1, first, " ") : 0;
            if (b1 == 0 || b2 == 0)
                raiseError(
                    errnum::kInvalidProcedureCall,
                    "The first axis label \"" + first + "\" is not a day, a month and a year separated by blanks");
            c.HAxlD[1] = Left(first, b1 - 1);
            c.HAxlD[2] = Str(wordIndex(kMonths, Mid(first, b1 + 1, b2 - b1 - 1)));
            c.HAxlD[3] = Mid(first, b2 + 1);
            c.HAxlD[4].clear();
            break;
        }
        case 4: {
            const Long b = InStr(first, " ");
            if (b > 0) {
                c.HAxlD[1] = Str(wordIndex(kMonths, Left(first, b - 1)));
                c.HAxlD[2] = Mid(first, b + 1);
            } else {
                c.HAxlD[1] = Str(wordIndex(kMonths, first));
                c.HAxlD[2].clear();
            }
            break;
        }
        case 5: c.HAxlD[1].clear(); break;
        default: break;
    }
}

}  // namespace vg
