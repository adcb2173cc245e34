// Label sequences. One stepping machine serves both making the labels and moving the
// definition along, so that a shifted definition continues exactly where the old one was.
#include "varigram/model/axis_labels.h"

#include <string_view>
#include <vector>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "varigram/model/date_labels.h"

namespace vg {

namespace {

constexpr std::string_view kWeekdayNames = "MonTueWedThuFriSatSun";
constexpr std::string_view kMonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";

// Element 5 of a numbers definition with "modulo": the steps already taken, written as
// "steps=N" by a shift. The range gives no place for them, and a plain number there could be
// a stale year of an earlier days definition.
constexpr std::string_view kStepsMarker = "steps=";

// Real parameters are worked in double precision from their decimal text, so that a label
// such as 0.5 + 29 x 0.3 reads 9.2 rather than the noise of single-precision sums, and a
// start moved along by a shift gives the same labels as the steps it replaces.
double realField(const std::string& text) { return Val(text); }
Integer wholeField(const std::string& text) { return CInt(Val(text)); }
std::string realText(Single value) { return FileNumberText(value); }
std::string wholeText(Long value) { return std::to_string(value); }

Long stepsTaken(const std::string& text) {
    if (!text.starts_with(kStepsMarker)) return 0;
    return CLng(Val(std::string_view(text).substr(kStepsMarker.size())));
}

// The year after y: two-digit years run from 99 on to 0, four-digit years count on.
Long nextYear(Long y) { return y + 1 == 100 ? 0 : y + 1; }

class LabelSequence {
public:
    LabelSequence(Integer kind, BoundedArray<std::string>& definition) : kind_(kind) {
        const auto& d = definition;
        switch (kind) {
            case kLabelNumbers:
                start_ = realField(d[1]);
                step_ = realField(d[2]);
                modulo_ = d[3] == "modulo";
                if (modulo_) {
                    top_ = realField(d[4]);
                    counter_ = stepsTaken(d[5]);
                }
                break;
            case kLabelWorkingDays:
            case kLabelAllDays:
                weekday_ = wholeField(d[1]);
                weekLength_ = kind == kLabelWorkingDays ? 5 : 7;
                if (d[7] == "sat") weekLength_ = 6;
                show_ = Trim(d[2]).empty() ? 1 : wholeField(d[2]);
                if (show_ & 2) {
                    day_ = wholeField(d[3]);
                    month_ = wholeField(d[4]);
                    year_ = wholeField(d[5]);
                    style_ = wholeField(d[6]);
                }
                break;
            case kLabelWeeks:
                day_ = wholeField(d[1]);
                month_ = wholeField(d[2]);
                year_ = wholeField(d[3]);
                style_ = wholeField(d[4]);
                break;
            case kLabelMonths: {
                month_ = wholeField(d[1]);
                month_ = (month_ - 1) % 12 + 1;  // the remainder takes the sign of month - 1
                hasYear_ = !Trim(d[2]).empty();
                if (hasYear_) year_ = wholeField(Trim(d[2]));
                break;
            }
            case kLabelTexts:
                while (texts_ < 10 && !d[texts_ + 1].empty()) ++texts_;
                if (texts_ == 0) {
                    definition[2].clear();
                    texts_ = 1;
                }
                break;
            default: break;
        }
    }

    std::string label(const BoundedArray<std::string>& definition) const {
        switch (kind_) {
            case kLabelNumbers: return realText(numberValue());
            case kLabelWorkingDays:
            case kLabelAllDays: {
                std::string text;
                if (show_ & 1) text = Mid(kWeekdayNames, (weekday_ - 1) * 3 + 1, 3) + " ";
                if (show_ & 2) text += dateLabel();
                return text;
            }
            case kLabelWeeks: return dateLabel();
            case kLabelMonths: {
                std::string text = Mid(kMonthNames, (month_ - 1) * 3 + 1, 3);
                if (hasYear_) {
                    std::string year = std::to_string(year_);
                    if (year.size() == 1) year.insert(0, "0");
                    text += " " + year;
                }
                return text;
            }
            case kLabelTexts: return definition[position_ + 1];
            default: return "";
        }
    }

    void step() {
        switch (kind_) {
            case kLabelNumbers: ++counter_; break;
            case kLabelWorkingDays:
            case kLabelAllDays:
                ++day_;
                if (++weekday_ > weekLength_) {
                    weekday_ = 1;
                    if (weekLength_ == 5)
                        day_ += 2;
                    else if (weekLength_ == 6)
                        day_ += 1;
                }
                monthEnd();
                break;
            case kLabelWeeks:
                day_ += 7;
                monthEnd();
                break;
            case kLabelMonths:
                if (++month_ > 12) {
                    month_ = 1;
                    if (hasYear_) year_ = nextYear(year_);
                }
                break;
            case kLabelTexts: position_ = (position_ + 1) % texts_; break;
            default: break;
        }
    }

    // Writes the state reached back into the definition, so that its first label is the
    // label the sequence would make next.
    void writeBack(BoundedArray<std::string>& d) const {
        switch (kind_) {
            case kLabelNumbers:
                if (modulo_) {
                    if (counter_ != 0)
                        d[5] = std::string(kStepsMarker) + wholeText(counter_);
                    else if (d[5].starts_with(kStepsMarker))
                        d[5].clear();
                } else {
                    d[1] = realText(numberValue());
                }
                break;
            case kLabelWorkingDays:
            case kLabelAllDays:
                d[1] = wholeText(weekday_);
                if (show_ & 2) {
                    d[3] = wholeText(day_);
                    d[4] = wholeText(month_);
                    d[5] = wholeText(year_);
                    d[6] = wholeText(style_);
                }
                break;
            case kLabelWeeks:
                d[1] = wholeText(day_);
                d[2] = wholeText(month_);
                d[3] = wholeText(year_);
                break;
            case kLabelMonths:
                d[1] = wholeText(month_);
                if (hasYear_) d[2] = wholeText(year_);
                break;
            case kLabelTexts: {
                std::vector<std::string> rotated;
                for (Long i = 0; i < texts_; ++i) rotated.push_back(d[(position_ + i) % texts_ + 1]);
                for (Long i = 0; i < texts_; ++i) d[i + 1] = rotated[static_cast<std::size_t>(i)];
                break;
            }
            default: break;
        }
    }

private:
    Single numberValue() const {
        if (!modulo_) return CSng(start_ + counter_ * step_);
        const Long range = CLng(top_ - start_ + 1);
        const Long r = CLng(counter_ * step_);
        if (range == 0) raiseError(errnum::kDivisionByZero);
        return CSng(start_ + static_cast<double>(r % range));
    }

    std::string dateLabel() const {
        return MakeDateLabel(static_cast<Integer>(day_), static_cast<Integer>(month_), static_cast<Integer>(year_),
                             static_cast<Integer>(style_));
    }

    // Past the month's last day: into the next month (and year), once.
    void monthEnd() {
        const Integer length = DaysInMonth(static_cast<Integer>(month_), year_);
        if (day_ <= length) return;
        day_ -= length;
        if (++month_ > 12) {
            month_ = 1;
            year_ = nextYear(year_);
        }
    }

    Integer kind_;
    // numbers
    double start_ = 0, step_ = 0, top_ = 0;
    bool modulo_ = false;
    Long counter_ = 0;
    // days, weeks and months
    Long weekday_ = 0, weekLength_ = 7, show_ = 1;
    Long day_ = 0, month_ = 0, year_ = 0, style_ = 0;
    bool hasYear_ = false;
    // text list
    Long texts_ = 0, position_ = 0;
};

// Walks the omission entries in step with the points. An entry is used when its point is
// reached; an entry of value 0, or the end of the text, ends the list.
class OmissionCursor {
public:
    explicit OmissionCursor(const std::string& text) : text_(text) {}

    // The number of labels to leave out just before point i's label.
    Long skipBefore(Long i) {
        if (ended_) return 0;
        if (at_ + 2 > text_.size()) {
            ended_ = true;
            return 0;
        }
        const Long value = entryValue(at_);
        if (value == 0) {
            ended_ = true;
            return 0;
        }
        if (value % 512 != i) return 0;
        at_ += 2;
        return value / 512;
    }

    bool ended() const { return ended_; }
    std::size_t usedCharacters() const { return at_; }

private:
    Long entryValue(std::size_t at) const {
        return static_cast<unsigned char>(text_[at]) * 256L + static_cast<unsigned char>(text_[at + 1]);
    }

    const std::string& text_;
    std::size_t at_ = 0;
    bool ended_ = false;
};

// The omissions once the first k points are gone: used entries dropped from the front, the
// others k points earlier; the text keeps its length.
std::string shiftedOmissions(const std::string& text, const OmissionCursor& cursor, Long k) {
    const std::size_t length = text.size() < 2 ? 2 : text.size();
    if (cursor.ended()) return std::string(2, '\0') + std::string(length - 2, ' ');

    const std::size_t used = cursor.usedCharacters();
    std::string shifted = text.substr(used);
    // The freed characters at the end become blanks. A list that filled the whole text has
    // no end entry of its own: it gets one before the blanks, so that they are never read
    // as an entry.
    if (used >= 2) {
        bool hasEnd = false;
        for (std::size_t at = 0; at + 2 <= shifted.size() && !hasEnd; at += 2)
            hasEnd = shifted[at] == '\0' && shifted[at + 1] == '\0';
        shifted += hasEnd ? std::string(used, ' ') : std::string(2, '\0') + std::string(used - 2, ' ');
    }
    for (std::size_t at = 0; at + 2 <= shifted.size(); at += 2) {
        const Long value = static_cast<unsigned char>(shifted[at]) * 256L + static_cast<unsigned char>(shifted[at + 1]);
        if (value == 0) break;
        const Long point = value % 512 - k;
        const Long newValue = point < 0 ? 0 : value - k;  // an entry out of order is never reached: end there
        shifted[at] = static_cast<char>(newValue / 256);
        shifted[at + 1] = static_cast<char>(newValue % 256);
        if (newValue == 0) break;
    }
    return shifted;
}

}  // namespace

void MakeHAxisLabels(WorkingChart& chart, Integer firstPoint, bool nextOnly) {
    const Long lastPoint = nextOnly ? Long(chart.GVMax) + 1 : chart.GVMax;
    const Long first = nextOnly ? lastPoint : firstPoint;

    LabelSequence sequence(chart.HAxLT, chart.HAxlD);
    OmissionCursor omissions(chart.Omissions);
    for (Long i = 0; i <= lastPoint; ++i) {
        for (Long skip = omissions.skipBefore(i); skip > 0; --skip) sequence.step();
        if (i >= first) {
            std::string label = sequence.label(chart.HAxlD);
            if (i == Long(chart.GVMax) + 1)
                chart.NextHaxl = std::move(label);
            else
                chart.HAxL[i] = std::move(label);
        }
        sequence.step();
    }
}

void MakeHAxisLabels(Integer firstPoint, bool nextOnly) { MakeHAxisLabels(workingChart(), firstPoint, nextOnly); }

void ShiftLabelDefinitionAlong(WorkingChart& chart, Integer k) {
    LabelSequence sequence(chart.HAxLT, chart.HAxlD);
    OmissionCursor omissions(chart.Omissions);
    for (Long s = 0; s < k; ++s) {
        for (Long skip = omissions.skipBefore(s); skip >= 0; --skip) sequence.step();
    }
    const bool known = chart.HAxLT >= kLabelNumbers && chart.HAxLT <= kLabelTexts;
    if (known) sequence.writeBack(chart.HAxlD);
    chart.Omissions = shiftedOmissions(chart.Omissions, omissions, k);
}

void ShiftLabelDefinitionAlong(Integer k) { ShiftLabelDefinitionAlong(workingChart(), k); }

std::string OmissionEntryText(Integer point, Integer count) {
    const Long value = Long(count) * 512 + point;
    return std::string{static_cast<char>(value / 256), static_cast<char>(value % 256)};
}

}  // namespace vg
