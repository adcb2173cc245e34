// The field encodings of the undo files and the handle's errors.
#include "varigram/undo/undo_record_io.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "runtime/errors.h"
#include "tests/support/basic_error_testing.h"

namespace vg {
namespace {

std::string hex(const std::vector<char>& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (char c : bytes) {
        // Going through unsigned char keeps the index in range: where plain char is signed, FE
        // would be negative and the shift would index before the digits. As 254 it gives 254 >> 4
        // = 15 and 254 & 15 = 14, so "FE".
        const auto b = static_cast<unsigned char>(c);
        if (!out.empty()) out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

using vg::testing::errorNumberOf;

// One put call and the complete output expected from it, written the way hex prints it, so a
// surplus byte fails as well as a wrong one.
struct EncodingCase {
    const char* what;
    std::function<void(RecordWriter&)> put;
    const char* bytes;
};

TEST(UndoRecordEncoding, FieldsAreLittleEndianWithCountedWindows1252Texts) {
    // Texts go in as UTF-8, and their count is of stored bytes, not characters: U+2265 becomes the
    // escape byte 81 followed by "u2265;", seven bytes for one character. Because 81 starts an
    // escape, a real 81 has to be doubled to stay distinguishable.
    const std::vector<EncodingCase> cases = {
        {"int16 -2", [](RecordWriter& w) { w.putInteger(-2); }, "FE FF"},
        {"bool true", [](RecordWriter& w) { w.putBool(true); }, "FF FF"},
        {"bool false", [](RecordWriter& w) { w.putBool(false); }, "00 00"},
        {"int32 15", [](RecordWriter& w) { w.putLong(15); }, "0F 00 00 00"},
        {"int32 -1", [](RecordWriter& w) { w.putLong(-1); }, "FF FF FF FF"},
        {"float32 1.5", [](RecordWriter& w) { w.putSingle(1.5f); }, "00 00 C0 3F"},
        {"float64 -2", [](RecordWriter& w) { w.putDouble(-2.0); }, "00 00 00 00 00 00 00 C0"},
        {"empty text", [](RecordWriter& w) { w.putText(""); }, "00 00"},
        {"ASCII text", [](RecordWriter& w) { w.putText("Ab"); }, "02 00 41 62"},
        {"e acute and euro, one byte each", [](RecordWriter& w) { w.putText("\xC3\xA9\xE2\x82\xAC"); }, "02 00 E9 80"},
        {"symbol character 131", [](RecordWriter& w) { w.putText("\xC6\x92"); }, "01 00 83"},
        {"a character without a byte, by its code point", [](RecordWriter& w) { w.putText("\u2265"); },
         "07 00 81 75 32 32 36 35 3B"},
        {"the escape byte itself, doubled", [](RecordWriter& w) { w.putText("\u0081"); }, "02 00 81 81"},
    };
    for (const auto& c : cases) {
        RecordWriter w;
        c.put(w);
        EXPECT_EQ(hex(w.bytes()), c.bytes) << c.what;
    }
}

TEST(UndoRecordEncoding, Text100KeepsItsBytesAndPadsToOneHundred) {
    RecordWriter w;
    std::string omissions(100, '\0');
    omissions[0] = '\x01';
    omissions[1] = '\xF4';  // the code 500 as high and low byte, no code page involved
    w.putText100(omissions);
    w.putText100("ab");
    // Two fields of exactly 100 bytes: unlike putText, no count is written in front.
    ASSERT_EQ(w.size(), 200u);
    EXPECT_EQ(w.bytes()[1], '\xF4');
    EXPECT_EQ(w.bytes()[99], '\0');
    EXPECT_EQ(w.bytes()[101], 'b');
    // Index 102 is the third byte of the second field, the first one after "ab". Padding is
    // spaces, while the zero bytes given in the first field stay zeros.
    EXPECT_EQ(w.bytes()[102], ' ');
}

TEST(UndoRecordEncoding, TextLongerThanAnInt16CountIsAnOverflow) {
    RecordWriter w;
    // 32767 is the largest count a signed 16-bit integer holds, so the limit itself must still
    // pass.
    EXPECT_EQ(errorNumberOf([&] { w.putText(std::string(32767, 'a')); }), 0);
    EXPECT_EQ(errorNumberOf([&] { w.putText(std::string(32768, 'a')); }), errnum::kOverflow);
}

class UndoFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/vg-undo-io-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        path = folder + "/vguTEST";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string folder, path;
};

TEST_F(UndoFileTest, WrittenRecordReadsBackFieldByField) {
    UndoFile file;
    file.open(path);
    RecordWriter w;
    w.putInteger(7);
    w.putLong(-123456);
    w.putSingle(0.1f);
    w.putDouble(45000.75);
    w.putText("caf\xC3\xA9");
    w.putText100("x");
    w.putBool(true);
    // File positions count from 1, so writing at 5 leaves four bytes in front. The record takes 2
    // + 4 + 4 + 8 + 6 + 100 + 2 = 126 bytes, which makes the length 130 and the reader's final
    // position 131.
    file.writeAt(5, w.data(), w.size());
    EXPECT_EQ(file.length(), Long(4 + w.size()));

    RecordReader r(file, 5);
    EXPECT_EQ(r.getInteger(), 7);
    EXPECT_EQ(r.getLong(), -123456);
    EXPECT_EQ(r.getSingle(), 0.1f);
    EXPECT_EQ(r.getDouble(), 45000.75);
    EXPECT_EQ(r.getText(), "caf\xC3\xA9");
    // The padding comes back with the text; the reader does not trim it.
    EXPECT_EQ(r.getText100(), "x" + std::string(99, ' '));
    EXPECT_TRUE(r.getBool());
    EXPECT_EQ(r.position(), Long(5 + w.size()));
}

// The inner scope ends the first handle after it has left two bytes behind, so a length of 0 can
// only come from the second open.
TEST_F(UndoFileTest, OpeningEmptiesTheFileAndGivesItToTheUserOnly) {
    {
        UndoFile file;
        file.open(path);
        file.writeInteger(1, 5);
    }
    UndoFile file;
    file.open(path);
    EXPECT_EQ(file.length(), 0);
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(UndoFileTest, FailuresCarryTheirErrorNumbers) {
    UndoFile closed;
    EXPECT_EQ(errorNumberOf([&] { (void)closed.length(); }), errnum::kBadFileNameOrNumber);
    EXPECT_EQ(errorNumberOf([&] { closed.writeInteger(1, 0); }), errnum::kBadFileNameOrNumber);

    UndoFile file;
    file.open(path);
    file.writeInteger(1, 3);
    EXPECT_EQ(errorNumberOf([&] { file.writeInteger(0, 1); }), 63) << "position 0 lies before the file";
    EXPECT_EQ(errorNumberOf([&] { file.writeInteger(-1, 1); }), 63);
    // The file holds two bytes and a Long needs four.
    EXPECT_EQ(errorNumberOf([&] { (void)file.readLong(1); }), errnum::kInputPastEndOfFile);

    // Constructing the reader near the end succeeds; the error comes with the first read, which
    // finds one byte of the two it needs.
    RecordReader r(file, 2);
    EXPECT_EQ(errorNumberOf([&] { (void)r.getInteger(); }), errnum::kInputPastEndOfFile);

    UndoFile nowhere;
    EXPECT_NE(errorNumberOf([&] { nowhere.open(folder + "/missing/vgu"); }), 0);
    EXPECT_FALSE(nowhere.isOpen());
}

TEST_F(UndoFileTest, NegativeTextLengthIsADamagedRecord) {
    UndoFile file;
    file.open(path);
    // The value lands where getText expects its count.
    file.writeInteger(1, -5);
    RecordReader r(file, 1);
    EXPECT_NE(errorNumberOf([&] { (void)r.getText(); }), 0);
}

TEST_F(UndoFileTest, ReaderCrossesItsReadAheadBuffer) {
    UndoFile file;
    file.open(path);
    RecordWriter w;
    for (Long i = 0; i < 40000; ++i) {
        w.putLong(i);
        // Records alternate between 6 and 11 bytes, about 373,000 in all, so fields start at
        // shifting offsets and some can straddle a buffer boundary.
        w.putText(i % 3 ? "label" : "");
    }
    file.writeAt(1, w.data(), w.size());
    RecordReader r(file, 1);
    for (Long i = 0; i < 40000; ++i) {
        // ASSERT stops at the first mismatch, since every later read would start from a wrong
        // position.
        ASSERT_EQ(r.getLong(), i);
        ASSERT_EQ(r.getText(), i % 3 ? "label" : "");
    }
}

}  // namespace
}  // namespace vg
