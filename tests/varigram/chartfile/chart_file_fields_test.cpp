// Field encodings of the chart file: how each type is written and read, without locale.
#include "varigram/chartfile/chart_file_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/conversions.h"
#include "runtime/dates.h"
#include "runtime/errors.h"
#include "runtime/locale.h"
#include "tests/support/basic_error_testing.h"

namespace vg {
namespace {

using vg::testing::errorNumberOf;

TEST(ChartFileFields, NumbersAreWrittenInTheFileForm) {
    const struct {
        Single value;
        const char* text;
    } cases[] = {{3, "3"}, {.5f, ".5"},      {-2.25f, "-2.25"},    {1.5e7f, "1.5E+07"},
                 {0, "0"}, {1e-5f, "1E-05"}, {1234567, "1234567"}, {0.1f, ".1"}};
    for (const auto& c : cases) EXPECT_EQ(SingleField(c.value), c.text);
    EXPECT_EQ(IntField(-1), "-1");
    EXPECT_EQ(IntField(250), "250");
    EXPECT_EQ(BoolField(true), "#TRUE#");
    EXPECT_EQ(BoolField(false), "#FALSE#");
}

TEST(ChartFileFields, NumbersIgnoreTheUsersLocale) {
    NumberLocale comma;
    comma.decimalSeparator = ',';
    comma.thousandsSeparator = '.';
    const ScopedUserLocale scoped(comma);
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // where the machine has it
    EXPECT_EQ(SingleField(-2.25f), "-2.25");
    ChartFileInput in(".5,1.5E+07,2.5\r\n");
    EXPECT_EQ(in.singleField(), .5f);
    EXPECT_EQ(in.singleField(), 1.5e7f);
    EXPECT_EQ(in.intField(), 2);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ChartFileFields, DatesLeaveOutMidnightAndTheZeroDay) {
    EXPECT_EQ(DateField(DateSerial(2004, 3, 1) + TimeSerial(14, 5, 0)), "#2004-03-01 14:05:00#");
    EXPECT_EQ(DateField(DateSerial(2004, 3, 1)), "#2004-03-01#");
    EXPECT_EQ(DateField(TimeSerial(6, 30, 0)), "#06:30:00#");
    EXPECT_EQ(DateField(0), "#1899-12-30#");
    for (Date d : {DateSerial(2004, 3, 1) + TimeSerial(14, 5, 0), Date(0), Date(-1.25), TimeSerial(23, 59, 59)}) {
        ChartFileInput in(DateField(d) + "\r\n");
        EXPECT_DOUBLE_EQ(in.dateField(), d) << DateField(d);
    }
}

TEST(ChartFileFields, ReadingTakesFieldsWhateverTheirLines) {
    ChartFileInput in("  12 ,\"a, \"\"b\" , #TRUE#,#FALSE#\r\n-3\n\"x\"  \r\nraw, \"line\"\r\n,\r\n");
    EXPECT_EQ(in.intField(), 12);
    EXPECT_EQ(in.textField(), "a, ");  // a text ends at the next double quote
    EXPECT_EQ(in.intField(), -1);
    EXPECT_EQ(in.intField(), 0);
    EXPECT_EQ(in.longField(), -3);  // after a bare LF
    EXPECT_EQ(in.textField(), "x");
    EXPECT_EQ(in.lineNumber(), 3);
    EXPECT_EQ(in.rawText(), "raw, \"line\"");
    EXPECT_EQ(in.intField(), 0);  // an empty field reads as 0
    EXPECT_EQ(in.intField(), 0);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(errorNumberOf([&] { in.intField(); }), errnum::kInputPastEndOfFile);
}

TEST(ChartFileFields, BadNumbersRaiseTheirErrors) {
    const struct {
        const char* text;
        int error;
    } cases[] = {
        {"abc", errnum::kTypeMismatch}, {"1.2.3", errnum::kTypeMismatch},   {"12x", errnum::kTypeMismatch},
        {"1E", errnum::kTypeMismatch},  {"70000", errnum::kOverflow},       {"-32769", errnum::kOverflow},
        {"1E400", errnum::kOverflow},   {"#MAYBE#", errnum::kTypeMismatch}, {"#2004-13-01#", errnum::kTypeMismatch}};
    for (const auto& c : cases) {
        ChartFileInput in(std::string(c.text) + "\r\n");
        EXPECT_EQ(errorNumberOf([&] { in.intField(); }), c.error) << c.text;
    }
    ChartFileInput halves("2.5,3.5,1E-400\r\n");
    EXPECT_EQ(halves.intField(), 2);
    EXPECT_EQ(halves.intField(), 4);
    EXPECT_EQ(halves.singleField(), 0.0f);
}

// Whole numbers take a path of their own and the rest go to the general conversion in place:
// every form reads as the general conversion of its normal form does.
TEST(ChartFileFields, EveryNumberFormReadsAsItsValue) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"7", 7},
        {"+5", 5},
        {"007", 7},
        {" -12 ", -12},
        {"123456789012345", 123456789012345.0},
        {"12345678901234567", 12345678901234567.0},
        {"5.", 5},
        {".5", .5},
        {"-.5", -.5},
        {"1.5E+07", 1.5e7},
        {"1.5e-3", 1.5e-3},
        {"1D3", 1000},
        {"-2d-2", -0.02},
        {"1E-400", 0},
        {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseFileNumber(c.text), c.value) << c.text;
    // Decimals of up to 15 digits take the quick path too, and read to the same double.
    for (const char* text : {"0.1", "0.3", "-2.675", "50.45", "1234567.891", "99999999999999.9", "0.000000000000001",
                             "8.589973e9", "4.35", "1.00000000000001"})
        EXPECT_EQ(ParseFileNumber(text), std::strtod(text, nullptr)) << text;
    for (int i = 0; i < 20000; ++i) {
        const std::string text = std::to_string(i * 7919 % 1000003) + "." + std::to_string(i % 997);
        EXPECT_EQ(ParseFileNumber(text), std::strtod(text.c_str(), nullptr)) << text;
    }
    EXPECT_TRUE(std::signbit(ParseFileNumber("-0")));
    for (const char* bad : {"-", "+", ".", "1e+", "--1", "1 2", "1.5F3"})
        EXPECT_EQ(errorNumberOf([&] { ParseFileNumber(bad); }), errnum::kTypeMismatch) << bad;
    EXPECT_EQ(errorNumberOf([] { ParseFileNumber("-1D400"); }), errnum::kOverflow);
}

// What the general reading makes of a number field's text: a quoted number without its quotes,
// #TRUE# as -1, and anything else converted as it stands.
double generalValueOf(const std::string& text) {
    if (text.front() == '"') return ParseFileNumber(text.substr(1, text.find('"', 1) - 1));
    if (text.front() == '#') return -1;
    return ParseFileNumber(text);
}

// Numbers in the plain form the file writes are read without being cut out first: whatever the
// field and whatever ends it, each reader gives what the general conversion of the field's text
// gives, raises the error it raises, and leaves the next field and the line count where they
// belong.
TEST(ChartFileFields, NumberFieldsReadAsTheirTextConverts) {
    std::vector<std::string> fields;
    // As the file writes them, and with what else a plain number may have.
    for (const char* f : {"-1", "0", "7", "10.75", ".5", "-.25", "+5", " 12 ", "\t-3\t", "5.", "-0"})
        fields.push_back(f);
    // At and beyond the ends of the types, and halves that round.
    for (const char* f : {"32767", "-32768", "32768", "2147483648", "2.5", "3.5", "-2.5", "70000"}) fields.push_back(f);
    // Forms for the general reading, and fields that are no numbers.
    for (const char* f : {"1E3", "1.5E+07", "1D3", "\"8\"", "#TRUE#", "123456789012345", "1234567890123456"})
        fields.push_back(f);
    for (const char* f : {"", "-", ".", "1.2.3", "12x", "1 2"}) fields.push_back(f);
    struct End {
        const char* bytes;
        bool lineEnds;
    };
    const End ends[] = {{",", false}, {"\r\n", true}, {"\n", true}, {"\r,", false}, {"", false}};
    for (const std::string& field : fields) {
        for (const End& end : ends) {
            const std::string tail = std::string(end.bytes);
            if (field.empty() && tail.empty()) continue;  // no bytes: nothing to read
            const std::string line = field + tail + (tail.empty() ? "" : "9\r\n");
            // A CR that no LF follows belongs to a plain field.
            const std::string text = field.empty() || (field.front() != '"' && field.front() != '#')
                                         ? field + (tail == "\r," ? "\r" : "")
                                         : field;
            const auto check = [&](const char* reader, auto read, auto convert) {
                const std::string where = std::string(reader) + " of \"" + line + "\"";
                decltype(read(std::declval<ChartFileInput&>())) expected{}, value{};
                const int expectedError =
                    errorNumberOf([&] { expected = convert(generalValueOf(text.empty() ? " " : text)); });
                ChartFileInput in(line);
                EXPECT_EQ(errorNumberOf([&] { value = read(in); }), expectedError) << where;
                if (expectedError != 0) return;
                EXPECT_EQ(value, expected) << where;
                EXPECT_EQ(std::signbit(double(value)), std::signbit(double(expected))) << where;
                if (tail.empty()) {
                    EXPECT_TRUE(in.atEnd()) << where;
                    return;
                }
                EXPECT_EQ(in.intField(), 9) << where;
                EXPECT_EQ(in.lineNumber(), end.lineEnds ? 2 : 1) << where;
            };
            check(
                "intField", [](ChartFileInput& in) { return in.intField(); }, [](double v) { return CInt(v); });
            check(
                "longField", [](ChartFileInput& in) { return in.longField(); }, [](double v) { return CLng(v); });
            check(
                "singleField", [](ChartFileInput& in) { return in.singleField(); }, [](double v) { return CSng(v); });
        }
    }
}

TEST(ChartFileFields, TextsKeepEveryCharacterThroughTheFile) {
    const std::string texts[] = {"plain",
                                 "é € ƒ",
                                 "a\r\nb",
                                 "lone\rcr\nlf",
                                 "say \"hi\"",
                                 "\xc2\x81 escape \xc2\x81r",
                                 std::string("del\x7f", 4),
                                 "",
                                 "  leading, commas"};
    for (const std::string& t : texts) {
        ChartFileOutput out;
        out.values({TextField(t), IntField(7)});
        out.raw(t);
        EXPECT_EQ(std::count(out.bytes().begin(), out.bytes().end(), '\n'), 2) << "one line each";
        ChartFileInput in(out.bytes());
        EXPECT_EQ(in.textField(), t);
        EXPECT_EQ(in.intField(), 7);
        EXPECT_EQ(in.rawText(), t);
        EXPECT_TRUE(in.atEnd());
    }
}

TEST(ChartFileFields, TextsAreWindows1252WithCrLf) {
    ChartFileOutput out;
    out.raw("é");
    out.values({TextField("ƒ")});
    EXPECT_EQ(out.bytes(), "\xe9\r\n\"\x83\"\r\n");
    ChartFileInput in("\xe9\r\n");
    EXPECT_EQ(in.rawText(), "é");
}

}  // namespace
}  // namespace vg
