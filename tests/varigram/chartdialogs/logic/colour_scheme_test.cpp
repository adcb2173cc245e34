// The colours and fonts dialog without its window: the scheme file as it is written and read
// (byte for byte, under any locale, and what a file that cannot be read does), the colour of the
// statistics, and the OK with its one undo step.
#include "varigram/chartdialogs/logic/colour_scheme.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "runtime/locale.h"
#include "tests/support/basic_error_testing.h"
#include "tests/varigram/dataentry/dataentry_fixture.h"
#include "varigram/chartdialogs/logic/colour_scheme_file.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/stats/chart_types.h"
#include "varigram/undo/undo_payloads.h"
#include "varigram/undo/undo_restore.h"

namespace vg {
namespace {

namespace fs = std::filesystem;

// The default scheme as the file holds it.
const char* const kDefaultSchemeFile =
    "Save for SPC Colours & Fonts, Version 1\r\n"
    "16711680,16711680,16711680,0,0,0\r\n"
    "0,32768,32768,8388608,0,0\r\n"
    "0,128,0,0\r\n"
    "0,-1\r\n"
    "\"arial\"\r\n"
    "18,-1,0,0,0\r\n"
    "\"arial\"\r\n"
    "12,-1,0,0,0\r\n"
    "\"arial\"\r\n"
    "12,-1,0,0,0\r\n"
    "\"arial\"\r\n"
    "12,-1,0,0,0\r\n"
    "\"arial\"\r\n"
    "10,-1,0,0,0\r\n"
    "\"arial\"\r\n"
    "12,-1,0,0,0\r\n"
    "\"arial\"\r\n"
    "11,-1,0,0,0\r\n";

// Fixture for the scheme file and for ColoursOk. It gives each test an empty folder of its own,
// with raw byte access to the files in it, so that a test can compare what was written, plant a
// damaged file or see that nothing was left behind.
class ColourSchemeTest : public testing::DataEntryTest {
protected:
    void SetUp() override {
        DataEntryTest::SetUp();
        folder_ = fs::temp_directory_path() / ("vg-scheme-" + std::to_string(::getpid()));
        // A run that was broken off may have left a folder under the same process number. Its
        // files would upset the tests that list the folder, so it is removed before it is created.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        fs::remove_all(folder_);
        DataEntryTest::TearDown();
    }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }
    // Binary mode here and in read keeps the line ends as they are; text mode on some platforms
    // would change \r\n and hide a difference.
    static void write(const std::string& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // The order of a directory listing is not defined, so a comparison with more than one name
    // would have to sort first.
    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
        return names;
    }
    // A scheme whose every value differs from the default one.
    static ColourScheme unusualScheme() {
        ColourScheme s = DefaultColourScheme();
        Long colour = 1;
        // The colours run 10, 37, 118 and so on. No two are equal, so a reader that swaps two of
        // them cannot pass.
        for (int f = 0; f < kFeatureCount; ++f) SetFeatureColour(s, f, colour = colour * 3 + 7);
        s.TitleCol = 16777215;
        s.StatsUseCol = kTrue;
        s.TitleBox = kFalse;
        // Sizes with a fraction are there for the decimal comma: 10.5 written as 10,5 would read
        // back as two values.
        s.Title = {"Liberation Sans", 10.5f, 0, -1, -1, -1};
        s.VAxis = {"Name, with a comma", 7.25f, -1, 0, 0, -1};
        // The literal is cut before the e because a hex escape takes in all hex digits that
        // follow, and \x9Fe would be one character too large for a byte. The name is UTF-8 in
        // memory.
        s.LAxis = {
            "Gr\xC3\xBC\xC3\x9F"
            "e",
            26,
            0,
            0,
            -1,
            0};                                                      // "Grüße", in the code page
        s.HAxis = {"\xE2\x89\xA5 and \"quoted\"", 6, -1, -1, 0, 0};  // "≥": beyond the code page
        s.HAxL = {"DejaVu Serif", 9, 0, 0, 0, 0};
        return s;
    }

private:
    fs::path folder_;
};

TEST_F(ColourSchemeTest, TheDefaultSchemeIsWrittenAsItsNineteenLinesByteForByte) {
    // The bytes are checked once without a file and once through the disk, so a failure shows
    // whether the text or the saving is at fault.
    EXPECT_EQ(ColourSchemeFileBytes(DefaultColourScheme()), kDefaultSchemeFile);
    const std::string file = path("default.SCF");
    ASSERT_TRUE(SaveColourSchemeFile(file, DefaultColourScheme()));
    EXPECT_EQ(read(file), kDefaultSchemeFile);
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"default.SCF"}) << "no temporary file is left behind";
    EXPECT_TRUE(windows.boxes.empty());
}

TEST_F(ColourSchemeTest, ASchemeReadsBackWholeUnderALocaleWithADecimalComma) {
    // Two locales are switched: the user locale of the runtime here, and that of the C library
    // below. Neither may reach the file, which has a point in its numbers.
    NumberLocale german;
    german.decimalSeparator = ',';
    german.thousandsSeparator = '.';
    const ScopedUserLocale scoped(german);
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied at once, because a later setlocale call may overwrite the string the
    // pointer leads to.
    const std::string saved = old ? old : "C";
    // On a machine without this locale the call fails and changes nothing; the test then still
    // runs under the runtime's German numbers.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // where the machine has it

    const ColourScheme scheme = unusualScheme();
    const std::string bytes = ColourSchemeFileBytes(scheme);
    EXPECT_NE(bytes.find("\r\n10.5,0,-1,-1,-1\r\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("\r\n\"Name, with a comma\"\r\n7.25,"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n\"Gr\xFC\xDF"
                         "e\"\r\n"),
              std::string::npos)
        << "one byte a character of the code page";
    EXPECT_EQ(ReadColourSchemeBytes(bytes), scheme);

    const std::string file = path("unusual.scf");
    ASSERT_TRUE(SaveColourSchemeFile(file, scheme));
    EXPECT_EQ(LoadColourSchemeFile(file), scheme);
    EXPECT_EQ(LoadColourSchemeFile(path("default.SCF")), std::nullopt) << "no such file";
    // Comparing all the bytes also shows a leftover tail, which would remain if the file were
    // written over without being cut to its new length.
    ASSERT_TRUE(SaveColourSchemeFile(file, DefaultColourScheme()));
    EXPECT_EQ(read(file), kDefaultSchemeFile) << "a second save replaces the file";
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// Every value in its place: the colours, the switches, then the fonts with the scale before the
// horizontal-axis name.
TEST_F(ColourSchemeTest, EachValueHasItsPlaceInTheFile) {
    // The numbers name their places: colours 1 to 16 in file order, a different size for each
    // font, and switches set in differing patterns. A value read into the wrong field therefore
    // shows up in the comparison.
    const std::string file =
        "Save for SPC Colours & Fonts, Version 1\r\n"
        "1,2,3,4,5,6\r\n7,8,9,10,11,12\r\n13,14,15,16\r\n-1,0\r\n"
        "\"Title\"\r\n20,-1,0,0,0\r\n\"VAxis\"\r\n21,0,-1,0,0\r\n\"LAxis\"\r\n22,0,0,-1,0\r\n"
        "\"HAxis\"\r\n23,0,0,0,-1\r\n\"HAxL\"\r\n24.5,-1,-1,0,0\r\n\"Stats\"\r\n25,0,-1,-1,0\r\n"
        "\"GText\"\r\n6,0,0,-1,-1\r\n";
    ColourScheme s;
    s.TitleCol = 1, s.VAxisCol = 2, s.HAxisCol = 3, s.LAxisCol = 4, s.HAxLCol = 5, s.AxesCol = 6;
    s.LineCol = 7, s.UclCol = 8, s.LclCol = 9, s.MxCol = 10, s.SymbCol = 11, s.DPCol = 12;
    s.GridCol = 13, s.RefLineCol = 14, s.StatsCol = 15, s.GTextCol = 16;
    s.StatsUseCol = -1, s.TitleBox = 0;
    s.Title = {"Title", 20, -1, 0, 0, 0};
    s.VAxis = {"VAxis", 21, 0, -1, 0, 0};
    s.LAxis = {"LAxis", 22, 0, 0, -1, 0};
    s.HAxis = {"HAxis", 23, 0, 0, 0, -1};
    s.HAxL = {"HAxL", 24.5f, -1, -1, 0, 0};
    s.Stats = {"Stats", 25, 0, -1, -1, 0};
    s.GText = {"GText", 6, 0, 0, -1, -1};
    // Reading and writing are each held against the fixed text. A round trip alone would pass if
    // both had the same two fields exchanged.
    EXPECT_EQ(ReadColourSchemeBytes(file), s);
    EXPECT_EQ(ColourSchemeFileBytes(s), file);
    // The colours stand in the order of the features.
    for (int f = 0; f < kFeatureCount; ++f) EXPECT_EQ(FeatureColour(s, f), f + 1) << FeatureListText(f);
}

TEST_F(ColourSchemeTest, ValuesMaySpreadOverTheLinesInAnyWay) {
    std::string values = kDefaultSchemeFile;
    // The signature line is taken off first, as it must remain a line of its own; only the values
    // after it may be spread freely.
    values = values.substr(values.find("\r\n") + 2);
    std::string oneLine;
    // Each \r\n becomes a comma and a blank, so "0\r\n0" turns into "0, 0" and the reader must
    // skip the blank.
    for (char c : values) oneLine += c == '\r' ? ',' : c == '\n' ? ' ' : c;
    // The last line end has also become a comma and a blank. Both go, or the list would end in a
    // separator with no value after it.
    oneLine.pop_back();
    oneLine.pop_back();
    EXPECT_EQ(ReadColourSchemeBytes(std::string(kColourSchemeFileSignature) + "\n" + oneLine + "\n"),
              DefaultColourScheme());
}

// A file that is no scheme file, or that cannot be read whole, gives nothing and says why.
TEST_F(ColourSchemeTest, AFileThatCannotBeReadGivesNothingAndSaysWhy) {
    const std::string good = kDefaultSchemeFile;
    // Replaces the first place where the text is found. The text must occur in the good file:
    // otherwise find returns npos and replace throws. Several cases start with \r\n to tie the
    // match to the beginning of a line.
    auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string bytes = good;
        bytes.replace(bytes.find(from), from.size(), to);
        return bytes;
    };
    struct Case {
        const char* what;
        std::string bytes;
        std::string says;
    };
    const std::vector<Case> cases = {
        {"a blank after the first line", replaced("Version 1\r\n", "Version 1 \r\n"), kNotAColourSchemeFile},
        {"another case", replaced("Save for SPC", "Save for spc"), kNotAColourSchemeFile},
        {"a byte order mark", "\xEF\xBB\xBF" + good, kNotAColourSchemeFile},
        {"an empty file", "", "Input past end of file"},
        {"59 values", good.substr(0, good.size() - std::string(",0\r\n").size()) + "\r\n", "Input past end of file"},
        {"the last line missing", good.substr(0, good.rfind("11,-1")), "Input past end of file"},
        {"a size that is no number", replaced("\r\n18,", "\r\neighteen,"), "Type mismatch (line 7)"},
        {"a colour cut short", replaced("\r\n0,128,", "\r\n0,12.8e,"), "Type mismatch (line 4)"},
        {"a switch beyond 16 bits", replaced("\r\n0,-1\r\n", "\r\n0,-40000\r\n"), "Overflow (line 5)"},
    };
    for (const Case& c : cases) {
        windows.boxes.clear();
        const std::string file = path("bad.SCF");
        write(file, c.bytes);
        EXPECT_EQ(LoadColourSchemeFile(file), std::nullopt) << c.what;
        ASSERT_EQ(windows.boxes.size(), 1u) << c.what;
        // Only a part is looked for, since the prompt also names the file.
        EXPECT_NE(windows.boxes[0].prompt.find(c.says), std::string::npos) << c.what << ": " << windows.boxes[0].prompt;
        EXPECT_EQ(windows.boxes[0].buttons, kBoxExclamation);
        EXPECT_EQ(windows.boxes[0].title, "");
    }

    windows.boxes.clear();
    // An empty name joined to the folder gives the folder itself, which exists but cannot be read
    // as a file. It must get another message than a missing file.
    EXPECT_EQ(LoadColourSchemeFile(path("")), std::nullopt) << "a folder";
    EXPECT_EQ(LoadColourSchemeFile(path("missing.SCF")), std::nullopt);
    ASSERT_EQ(windows.boxes.size(), 2u);
    EXPECT_NE(windows.boxes[0].prompt.find("Path/File access error"), std::string::npos) << windows.boxes[0].prompt;
    EXPECT_NE(windows.boxes[1].prompt.find("missing.SCF:\r\nFile not found"), std::string::npos);
}

TEST_F(ColourSchemeTest, ASaveThatFailsSaysWhyAndLeavesNoFile) {
    // The parent folder does not exist, so the save cannot create its file at all.
    const std::string file = path("no folder/scheme.SCF");
    EXPECT_FALSE(SaveColourSchemeFile(file, DefaultColourScheme()));
    ASSERT_EQ(windows.boxes.size(), 1u);
    // A search with rfind from position 0 can match only at the start, so this checks that the
    // prompt begins with the file's path.
    EXPECT_EQ(windows.boxes[0].prompt.rfind(file + ":\r\n", 0), 0u) << windows.boxes[0].prompt;
    EXPECT_TRUE(filesInFolder().empty());
}

// The statistics take the colours of their lines until they are given a colour of their own.
TEST_F(ColourSchemeTest, TheStatisticsGetAColourOfTheirOwnOnlyWhenAnotherIsChosen) {
    // Four different colours tell from the result alone which field it came from. The two schemes
    // differ only in StatsUseCol, so that switch decides between the line's colour and StatsCol.
    ColourScheme lines = DefaultColourScheme();
    lines.UclCol = 1000;
    lines.MxCol = 2000;
    lines.LclCol = 3000;
    lines.StatsCol = 4000;
    lines.StatsUseCol = kFalse;
    ColourScheme own = lines;
    own.StatsUseCol = kTrue;
    EXPECT_EQ(StatisticsColour(lines, kStatsUcl), 1000);
    EXPECT_EQ(StatisticsColour(lines, StatisticsLineOfLabel(4)), 2000) << "the value beside the mean";
    EXPECT_EQ(StatisticsColour(lines, StatisticsLineOfLabel(2)), 3000);
    EXPECT_EQ(StatisticsColour(own, kStatsLcl), 4000);

    struct Case {
        const char* what;
        ColourScheme start;
        int line;
        Long chosen;
        Integer useColour;
        Long statsColour;
    };
    // What counts is whether the chosen colour differs from the one shown before. For the upper
    // limit 1000 is shown, so choosing 3000 gives the statistics their own colour, although
    // another line has it too. Once they have their own, it stays theirs even when the choice is
    // 1000, the colour of the line itself.
    const Case cases[] = {
        {"the line's own colour kept", lines, kStatsMean, 2000, kFalse, 4000},
        {"another colour", lines, kStatsLcl, 5000, kTrue, 5000},
        {"the colour of another line", lines, kStatsUcl, 3000, kTrue, 3000},
        {"the statistics' own colour kept", own, kStatsUcl, 4000, kTrue, 4000},
        {"a colour of their own changed", own, kStatsUcl, 1000, kTrue, 1000},
    };
    for (const Case& c : cases) {
        ColourScheme s = c.start;
        ElementFont chosen = StatisticsFontChoice(s, c.line);
        // The font choice must open with the colour now in use; if it did not, an OK without a
        // change would look like a new colour.
        EXPECT_EQ(chosen.colour, StatisticsColour(s, c.line)) << c.what;
        chosen.colour = c.chosen;
        chosen.name = "DejaVu Sans";
        chosen.italic = true;
        // The result says whether the statistics now have their own colour, not whether something
        // changed: the fourth case changes no colour and still returns true.
        EXPECT_EQ(TakeStatisticsFontChoice(s, c.line, chosen), c.useColour != 0) << c.what;
        EXPECT_EQ(s.StatsUseCol, c.useColour) << c.what;
        EXPECT_EQ(s.StatsCol, c.statsColour) << c.what;
        EXPECT_EQ(s.Stats, (SchemeFont{"DejaVu Sans", 12, -1, -1, 0, 0})) << c.what << ": the font is always taken";
    }
}

TEST_F(ColourSchemeTest, OkWritesTheSchemeUnderOneStepThatUndoTakesBack) {
    WorkingChart& c = useChart(chart_type::kRun, {1, 2, 3, 4});
    SetDefaultColoursAndFonts(c);
    c.LineCol = RGB(200, 0, 200);
    // The two indexes are reference line and segment. The scheme has just one reference line
    // colour, so these two get values that must outlast the OK.
    c.lngRefLineColour(1, 2) = 77;
    c.lngRefLineColour(2, 1) = 88;
    c.intNumberSegments1Based[1] = 2;
    c.intNumberSegments1Based[2] = 1;
    // Cleared beforehand, so that the check after OK shows that the dialog did not set it.
    coreState().blnNeedsRedraw = kFalse;
    const WorkingChart before = c;

    // The scheme is a copy: the edits below reach the chart only through ColoursOk.
    ColourScheme scheme = ColourSchemeOf(c);
    EXPECT_EQ(FeatureColour(scheme, kFeatureGraphLine), RGB(200, 0, 200));
    scheme.LineCol = RGB(255, 128, 0);
    scheme.RefLineCol = 99;
    scheme.GText = {"DejaVu Sans", 10.5f, 0, -1, 0, 0};
    ASSERT_EQ(ColoursOk(scheme, false), DialogOk::confirmed);
    EXPECT_EQ(c.LineCol, RGB(255, 128, 0));
    EXPECT_EQ(c.GTextFName, "DejaVu Sans");
    EXPECT_EQ(c.GTextFSize, 10.5f);
    EXPECT_EQ(c.lngRefLineColour(1, 1), 99);
    EXPECT_EQ(c.lngRefLineColour(1, 2), 77) << "only reference line 1, segment 1";
    EXPECT_EQ(c.lngRefLineColour(2, 1), 88);
    EXPECT_TRUE(c.blnChartChanged);
    EXPECT_EQ(coreState().blnNeedsRedraw, kFalse) << "the dialog asks its opener for no redraw";
    EXPECT_EQ(windows.redraws, 1) << "the chart is drawn in its new colours";
    ASSERT_EQ(undoSteps().size(), 1u);
    EXPECT_EQ(undoSteps()[0].description, "Colour & Fonts");
    EXPECT_EQ(undoSteps()[0].kind, kUndoColoursAndFonts);

    UndoActions(1);
    EXPECT_EQ(c.LineCol, before.LineCol);
    // Comparing whole schemes covers the font and the reference line colour, which were changed
    // under the same step.
    EXPECT_EQ(ColourSchemeOf(c), ColourSchemeOf(before));
    EXPECT_EQ(c.GTextFName, "arial");
}

TEST_F(ColourSchemeTest, OkAfterRestoreGivesTheWholeDefaultSchemeAndUndoBringsBackTheOldOne) {
    WorkingChart& c = useChart(chart_type::kRun, {1, 2, 3});
    SetDefaultColoursAndFonts(c);
    c.TitleCol = 255;
    // TolCol and the reference font are not part of a ColourScheme. They are moved off their
    // defaults to show that the second argument of ColoursOk, true here, resets them too.
    c.TolCol = 65280;
    c.ReferenceFName = "DejaVu Serif";
    c.ReferenceFBold = kTrue;
    c.StatsUseCol = kTrue;
    const WorkingChart before = c;

    ASSERT_EQ(ColoursOk(DefaultColourScheme(), true), DialogOk::confirmed);
    // A second chart supplies the expected default, so the test does not repeat the colour as a
    // number and follows a change in the defaults.
    WorkingChart defaults;
    SetDefaultColoursAndFonts(defaults);
    EXPECT_EQ(ColourSchemeOf(c), DefaultColourScheme());
    EXPECT_EQ(c.TolCol, defaults.TolCol) << "Restore also gives the colours the dialog does not show";
    EXPECT_EQ(c.ReferenceFName, "arial");
    EXPECT_EQ(c.ReferenceFBold, kFalse);

    // One undo has to bring back the values outside the scheme as well, so the recorded step must
    // hold more than a ColourScheme.
    UndoActions(1);
    EXPECT_EQ(c.TitleCol, 255);
    EXPECT_EQ(c.TolCol, 65280);
    EXPECT_EQ(c.ReferenceFName, "DejaVu Serif");
    EXPECT_EQ(c.StatsUseCol, kTrue);
}

TEST_F(ColourSchemeTest, OkWhileTheDataAreLockedWritesNothing) {
    WorkingChart& c = useChart(chart_type::kRun, {1, 2, 3});
    c.blnDataLocked = true;
    ColourScheme scheme = ColourSchemeOf(c);
    scheme.LineCol = 12345;
    // Restore is asked for as well, and the lock still comes first: the result is cancelled, with
    // no changed mark and no undo step.
    EXPECT_EQ(ColoursOk(scheme, true), DialogOk::cancelled);
    EXPECT_NE(c.LineCol, 12345);
    EXPECT_FALSE(c.blnChartChanged);
    EXPECT_TRUE(undoSteps().empty());
}

}  // namespace
}  // namespace vg
