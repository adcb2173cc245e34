// The field encodings of the chart file and the field-by-field reader.
#include "varigram/chartfile/chart_file_fields.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "runtime/conversions.h"
#include "runtime/cp1252_escapes.h"
#include "runtime/dates.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"

namespace vg {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Where the field that runs from `from` stops: at the first `stop` byte or line end (LF, or CR
// LF; a CR alone is part of the field), or at the end of the bytes. Every byte after a control
// character but the stop is passed over with one test, as nearly all of a field's bytes are.
inline std::size_t fieldStop(std::string_view bytes, std::size_t from, char stop) {
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    for (const char* p = begin + from; p < end; ++p) {
        const char c = *p;
        if (c > '\r' && c != stop) continue;
        if (c == stop || c == '\n' || (c == '\r' && p + 1 < end && p[1] == '\n'))
            return static_cast<std::size_t>(p - begin);
    }
    return bytes.size();
}

// The digits from p on, taken into digits; returns where they stop. Digits past the 19th
// overflow, which the caller, holding to 15, never uses.
inline const char* takeDigits(const char* p, const char* end, std::uint64_t& digits) {
    for (; p < end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (digit > 9) break;
        digits = digits * 10 + digit;
    }
    return p;
}

// The powers of ten that a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

std::string twoDigits(int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

// Whole digits of a date or time part; -1 when the text is not all digits.
int digitsValue(std::string_view text) {
    if (text.empty() || text.size() > 4) return -1;
    int v = 0;
    for (char c : text) {
        if (!isDigit(c)) return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

// "yyyy-mm-dd", "hh:mm:ss" or both separated by a blank, as between the # signs.
Date parseDate(std::string_view text) {
    auto bad = [] { raiseError(errnum::kTypeMismatch); };
    std::string_view datePart, timePart;
    const auto blank = text.find(' ');
    if (blank != std::string_view::npos) {
        datePart = text.substr(0, blank);
        timePart = text.substr(blank + 1);
    } else if (text.find(':') != std::string_view::npos) {
        timePart = text;
    } else {
        datePart = text;
    }
    Date day = 0;
    if (!datePart.empty()) {
        const auto d1 = datePart.find('-');
        const auto d2 = d1 == std::string_view::npos ? d1 : datePart.find('-', d1 + 1);
        if (d2 == std::string_view::npos) bad();
        const int y = digitsValue(datePart.substr(0, d1));
        const int m = digitsValue(datePart.substr(d1 + 1, d2 - d1 - 1));
        const int d = digitsValue(datePart.substr(d2 + 1));
        if (y < 100 || m < 1 || m > 12 || d < 1 || d > 31) bad();
        day = DateSerial(y, m, d);
    }
    Date time = 0;
    if (!timePart.empty()) {
        const auto t1 = timePart.find(':');
        const auto t2 = t1 == std::string_view::npos ? t1 : timePart.find(':', t1 + 1);
        if (t2 == std::string_view::npos) bad();
        const int h = digitsValue(timePart.substr(0, t1));
        const int mi = digitsValue(timePart.substr(t1 + 1, t2 - t1 - 1));
        const int s = digitsValue(timePart.substr(t2 + 1));
        if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) bad();
        time = TimeSerial(h, mi, s);
    }
    // Before day 0 the whole part counts back while the time still counts forward.
    return day < 0 ? day - time : day + time;
}

}  // namespace

// ---- Texts ------------------------------------------------------------------------

std::string EncodeFileText(std::string_view utf8, bool quoted) {
    return Utf8ToEscapedCp1252(utf8, {.lineBreaks = true, .quotes = quoted});
}

std::string DecodeFileText(std::string_view bytes) { return EscapedCp1252ToUtf8(bytes); }

void DecodeFileText(std::string_view bytes, std::string& utf8) { EscapedCp1252ToUtf8(bytes, utf8); }

// ---- Writing ----------------------------------------------------------------------

std::string IntField(Long value) { return FileNumberText(value); }

std::string SingleField(Single value) {
    // A Single of the chart is always finite; an infinity or NaN would not read back.
    if (!std::isfinite(value)) raiseError(errnum::kOverflow);
    return FileNumberText(value);
}

std::string TextField(std::string_view utf8) { return "\"" + EncodeFileText(utf8, true) + "\""; }

std::string BoolField(bool value) { return value ? "#TRUE#" : "#FALSE#"; }

std::string DateField(Date value) {
    if (!std::isfinite(value)) raiseError(errnum::kOverflow);
    const int y = Year(value), mo = Month(value), d = Day(value);
    const int h = Hour(value), mi = Minute(value), s = Second(value);
    const bool midnight = h == 0 && mi == 0 && s == 0;
    const bool zeroDay = y == 1899 && mo == 12 && d == 30;
    const std::string date = std::to_string(y) + "-" + twoDigits(mo) + "-" + twoDigits(d);
    const std::string time = twoDigits(h) + ":" + twoDigits(mi) + ":" + twoDigits(s);
    // The zero date itself is written as the zero day.
    if (midnight) return "#" + date + "#";
    if (zeroDay) return "#" + time + "#";
    return "#" + date + " " + time + "#";
}

namespace {

template <class Fields>
void appendValues(std::string& bytes, const Fields& fields) {
    bool first = true;
    for (const auto& f : fields) {
        if (!first) bytes += ',';
        bytes += f;
        first = false;
    }
    bytes += "\r\n";
}

}  // namespace

void ChartFileOutput::values(std::initializer_list<std::string> fields) { appendValues(bytes_, fields); }

void ChartFileOutput::values(const std::vector<std::string>& fields) { appendValues(bytes_, fields); }

void ChartFileOutput::raw(std::string_view utf8) {
    bytes_ += EncodeFileText(utf8, false);
    bytes_ += "\r\n";
}

void ChartFileOutput::plain(std::string_view ascii) {
    bytes_ += ascii;
    bytes_ += "\r\n";
}

// ---- Reading ----------------------------------------------------------------------

double ParseFileNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return 0;
    // Check the form in place: sign, digits with at most one period, an optional exponent.
    std::size_t i = 0;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    const std::size_t mantissaStart = i;
    std::size_t digits = 0;
    std::size_t decimals = 0;
    bool period = false;
    double whole = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            ++digits;
            if (period) ++decimals;
            whole = whole * 10 + (c - '0');
        } else if (c == '.' && !period) {
            period = true;
        } else {
            break;
        }
    }
    if (digits == 0) raiseError(errnum::kTypeMismatch);
    // Most fields are numbers of a few digits, which the sum above holds exactly: divided by an
    // exact power of ten, the one rounding gives the nearest double, as the full conversion does.
    if (i == text.size() && digits <= 15) {
        const double value = whole / kExactPowersOfTen[decimals];
        return negative ? -value : value;
    }
    const std::size_t exponentAt = i;
    if (i < text.size()) {
        if (text[i] != 'E' && text[i] != 'e' && text[i] != 'D' && text[i] != 'd') raiseError(errnum::kTypeMismatch);
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (i == text.size()) raiseError(errnum::kTypeMismatch);
        for (; i < text.size(); ++i)
            if (!isDigit(text[i])) raiseError(errnum::kTypeMismatch);
    }
    // std::from_chars reads the mantissa and an "E" or "e" exponent as they stand; a "D"
    // exponent is given to it as "e".
    std::string_view number = text.substr(mantissaStart);
    std::string rewritten;
    if (exponentAt < text.size() && (text[exponentAt] == 'D' || text[exponentAt] == 'd')) {
        rewritten.assign(number);
        rewritten[exponentAt - mantissaStart] = 'e';
        number = rewritten;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too large overflows; too small is 0, as the platform's conversion gives it.
        const std::size_t e = exponentAt - mantissaStart;
        if (exponentAt < text.size() && e + 1 < number.size() && number[e + 1] == '-') return 0;
        raiseError(errnum::kOverflow);
    }
    if (ec != std::errc() || end != number.data() + number.size()) raiseError(errnum::kTypeMismatch);
    return negative ? -value : value;
}

void ChartFileInput::pastTheEnd() { raiseError(errnum::kInputPastEndOfFile); }

std::string_view ChartFileInput::rawBytes() {
    startRead();
    const std::size_t start = at_;
    const std::size_t lineEnd = bytes_.find('\n', at_);
    at_ = lineEnd == std::string_view::npos ? bytes_.size() : lineEnd;
    std::size_t end = at_;
    if (at_ < bytes_.size()) {
        ++at_;  // the LF
        ++nextLine_;
        if (end > start && bytes_[end - 1] == '\r') --end;
    }
    return bytes_.substr(start, end - start);
}

ChartFileInput::Field ChartFileInput::nextField() {
    startRead();
    const char* const bytes = bytes_.data();
    const std::size_t size = bytes_.size();
    std::size_t at = at_;
    while (at < size && isBlank(bytes[at])) ++at;
    Field field{{}, Kind::plain};
    if (at < size && (bytes[at] == '"' || bytes[at] == '#')) {
        const char close = bytes[at];
        field.kind = close == '"' ? Kind::quoted : Kind::hashed;
        const std::size_t start = ++at;
        at = fieldStop(bytes_, at, close);
        field.text = std::string_view(bytes + start, at - start);
        // Whatever follows the closing mark up to the comma is passed over.
        if (at < size && bytes[at] == close) at = fieldStop(bytes_, at + 1, ',');
    } else {
        const std::size_t start = at;
        at = fieldStop(bytes_, at, ',');
        std::size_t end = at;
        while (end > start && isBlank(bytes[end - 1])) --end;
        field.text = std::string_view(bytes + start, end - start);
    }
    // The comma or line end that ends the field is consumed with it.
    if (at < size) {
        if (bytes[at] == ',') {
            ++at;
        } else {
            at += bytes[at] == '\r' ? 2 : 1;
            ++nextLine_;
        }
    }
    at_ = at;
    return field;
}

// Nearly every number field of a chart holds a whole number or a short decimal as the file
// writes them ("-1", "10.75", ".5"): such a field is read in one pass over its bytes, digits
// and the comma or line end that closes it, without being cut out first. A field of any other
// form (quoted, hashed, an exponent, more than 15 digits, a stray byte) is left where it is for
// the general reading, which converts it or raises its error.
bool ChartFileInput::plainNumberField(PlainNumber& number) {
    const char* const begin = bytes_.data();
    const char* const end = begin + bytes_.size();
    const char* p = begin + at_;
    while (p < end && isBlank(*p)) ++p;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    std::uint64_t digits = 0;
    const char* const wholeStart = p;
    p = takeDigits(p, end, digits);
    std::ptrdiff_t count = p - wholeStart;
    std::ptrdiff_t decimals = 0;
    if (p < end && *p == '.') {
        const char* const fractionStart = ++p;
        p = takeDigits(p, end, digits);
        decimals = p - fractionStart;
        count += decimals;
    }
    if (count == 0 || count > 15) return false;
    while (p < end && isBlank(*p)) ++p;
    Long lineEnds = 0;
    if (p < end) {
        if (*p == ',') {
            ++p;
        } else if (*p == '\n') {
            ++p;
            lineEnds = 1;
        } else if (*p == '\r' && p + 1 < end && p[1] == '\n') {
            p += 2;
            lineEnds = 1;
        } else {
            return false;
        }
    }
    at_ = static_cast<std::size_t>(p - begin);
    nextLine_ += lineEnds;
    number = {digits, static_cast<int>(decimals), negative};
    return true;
}

// At most 15 digits are held exactly, and divided by an exact power of ten the one rounding gives
// the nearest double, as the general conversion does.
double ChartFileInput::PlainNumber::value() const {
    const double magnitude = static_cast<double>(digits) / kExactPowersOfTen[decimals];
    return negative ? -magnitude : magnitude;
}

double ChartFileInput::numberOf(const Field& field) {
    if (field.kind == Kind::hashed) {
        if (field.text == "TRUE") return -1;
        if (field.text == "FALSE") return 0;
        return parseDate(field.text);
    }
    return ParseFileNumber(field.text);
}

std::string ChartFileInput::textField() { return DecodeFileText(nextField().text); }

void ChartFileInput::textField(std::string& text) { DecodeFileText(nextField().text, text); }

// A whole number in the range of T is taken as it stands; any other goes through the rounding
// and range check of the Basic conversion, as does a field of any other form.
template <class T>
T ChartFileInput::wholeField(T (*convert)(double)) {
    startRead();
    PlainNumber n;
    if (!plainNumberField(n)) return convert(numberOf(nextField()));
    if (n.decimals == 0 && n.digits <= std::uint64_t{std::numeric_limits<T>::max()} + 1) {
        const auto value = n.negative ? -static_cast<std::int64_t>(n.digits) : static_cast<std::int64_t>(n.digits);
        if (value <= std::numeric_limits<T>::max()) return static_cast<T>(value);
    }
    return convert(n.value());
}

Integer ChartFileInput::intField() { return wholeField<Integer>(CInt); }

Long ChartFileInput::longField() { return wholeField<Long>(CLng); }

Single ChartFileInput::singleField() {
    startRead();
    PlainNumber n;
    // Fewer than 16 digits lie far within a Single's range: the narrowing cannot overflow.
    if (plainNumberField(n)) return static_cast<Single>(n.value());
    return CSng(numberOf(nextField()));
}

Date ChartFileInput::dateField() {
    const Date value = numberOf(nextField());
    (void)Year(value);  // error 6 outside the dates that can be written back
    return value;
}

}  // namespace vg
