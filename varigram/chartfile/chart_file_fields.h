// Fields and lines of the chart file: how each type is written, and a reader that takes the
// file's bytes field by field and line by line.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/basic_types.h"

namespace vg {

// ---- Texts ------------------------------------------------------------------------

// Texts are Windows-1252 in the file and UTF-8 in memory. What the file cannot hold as it
// stands is written as an escape that starts with byte 0x81 (undefined in Windows-1252):
//   0x81 "r" (CR), 0x81 "n" (LF)   a line break, which cannot stand in a line
//   0x81 "q"                      a double quote in a quoted field
//   0x81 0x81                     the byte 0x81 itself
//   0x81 "u" hex ";"              a character that Windows-1252 has no byte for, by its code
//                                 point in upper-case hex, 1 to 6 digits ("≥" is 0x81 "u2265;")
// Texts without these characters are written unchanged, byte for byte. The escapes are those
// of runtime/cp1252_escapes.h, which the undo files share.
std::string EncodeFileText(std::string_view utf8, bool quoted);
// File bytes back to UTF-8, undoing the escapes; any other byte, and a 0x81 that starts no
// well-formed escape, stands for itself.
std::string DecodeFileText(std::string_view bytes);
// The same into a text of the caller's, which keeps its room.
void DecodeFileText(std::string_view bytes, std::string& utf8);

// ---- Writing ----------------------------------------------------------------------

// One field in the encoding of its type: "-1", ".5", "1.5E+07", the text in double
// quotes, #TRUE#, #2004-03-01 14:05:00#.
std::string IntField(Long value);
std::string SingleField(Single value);
std::string TextField(std::string_view utf8);
std::string BoolField(bool value);
std::string DateField(Date value);

// The file being written, in memory, with explicit CR LF line ends.
class ChartFileOutput {
public:
    // Room for about this many bytes, so that a large chart is not copied as it grows.
    void reserve(std::size_t bytes) { bytes_.reserve(bytes); }
    // A value line: the fields separated by commas.
    void values(std::initializer_list<std::string> fields);
    void values(const std::vector<std::string>& fields);
    // A raw line: the text as it stands (escaped), without quotes.
    void raw(std::string_view utf8);
    // A line of the system's own (keyword line, labels), written byte for byte.
    void plain(std::string_view ascii);

    const std::string& bytes() const { return bytes_; }
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

// ---- Reading ----------------------------------------------------------------------

// Reads fields and lines from the file's bytes. Line ends are CR LF or a bare LF. Reading
// past the end raises error 62, a field that does not convert raises error 13 (error 6
// when the number is beyond its type).
class ChartFileInput {
public:
    // Keeps its own copy of the bytes.
    explicit ChartFileInput(std::string bytes) : owned_(std::move(bytes)), bytes_(owned_) {}
    // Reads the bytes where they are, without a copy: they must outlive the input.
    static ChartFileInput inPlace(std::string_view bytes) { return ChartFileInput(bytes, InPlace{}); }
    // The input reads from its own bytes or from the caller's: it is neither copied nor moved.
    ChartFileInput(const ChartFileInput&) = delete;
    ChartFileInput& operator=(const ChartFileInput&) = delete;

    bool atEnd() const { return at_ >= bytes_.size(); }
    // The line on which the last read began (1-based).
    Long lineNumber() const { return line_; }

    // The rest of the current line, as bytes without escapes undone (a view into the
    // file's bytes); skipLine drops it.
    std::string_view rawBytes();
    void skipLine() { (void)rawBytes(); }
    // The rest of the current line as a text; the second form puts it into a text of the
    // caller's, which keeps its room.
    std::string rawText() { return DecodeFileText(rawBytes()); }
    void rawText(std::string& text) { DecodeFileText(rawBytes(), text); }

    // One field of a value line in the type of the variable that receives it.
    std::string textField();
    void textField(std::string& text);
    Integer intField();
    Long longField();
    Single singleField();
    Date dateField();

private:
    enum class Kind { plain, quoted, hashed };
    struct Field {
        std::string_view text;
        Kind kind;
    };
    // A number in the plain form the file writes: its digits, how many of them follow the
    // period, and its sign.
    struct PlainNumber {
        std::uint64_t digits = 0;
        int decimals = 0;
        bool negative = false;
        double value() const;
    };
    Field nextField();
    bool plainNumberField(PlainNumber& number);
    template <class T>
    T wholeField(T (*convert)(double));
    double numberOf(const Field& field);
    void startRead() {
        line_ = nextLine_;
        if (atEnd()) pastTheEnd();
    }
    [[noreturn]] static void pastTheEnd();

    struct InPlace {};
    ChartFileInput(std::string_view bytes, InPlace) : bytes_(bytes) {}

    std::string owned_;
    std::string_view bytes_;
    std::size_t at_ = 0;
    Long line_ = 1;
    Long nextLine_ = 1;
};

// A number in the invariant form of the file (".5", "-2.25", "1.5E+07", "1D3"); error 13
// when the text is not one, error 6 beyond a Double. An empty text is 0.
double ParseFileNumber(std::string_view text);

}  // namespace vg
