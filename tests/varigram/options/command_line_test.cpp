/*
 * Checks how the start arguments are read in two separate steps. ParseCommandLine splits them into
 * switches and one file name and reports the outcome. ScanCommandLine takes a quicker look for the
 * switches that matter at entry, and HandOverDue combines that scan with a flag and the text of a
 * setting to decide whether the start is handed over. The cases are mostly tables, with one row
 * for each input and its expected result.
 */
#include "varigram/options/command_line.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

using Outcome = ParsedCommandLine::Outcome;

// The rows fill these fields by position, and flags left off the end are false. A new field
// therefore belongs at the end, or the values in existing rows would move to other flags.
struct ParseCase {
    std::vector<std::string> args;
    Outcome outcome;
    std::string fileName;
    bool save = false, web = false, micro = false, list = false, info = false, clip = false, maximise = false;
};

// Arguments that are no switch are joined with one space, so "/data/m" and "x.vgc" make "/data/m
// x.vgc", while "/m" on its own sets maximise. "/IGNORE" drops even a given file name. With
// "/dir:" the outcome is obsoleteDir and the name stays empty; the "/m" before it counts, the
// "/save" after it does not.
TEST(ParseCommandLine, SwitchesAreWholeArgumentsInAnyCase) {
    const ParseCase cases[] = {
        {{}, Outcome::startTemplate, ""},
        {{"  "}, Outcome::startTemplate, ""},
        {{"a.vgc", "/IGNORE"}, Outcome::startTemplate, ""},
        // A path that holds a switch's text is a file name, never a switch.
        {{"/home/u/save plan.vgc"}, Outcome::fileName, "/home/u/save plan.vgc"},
        {{"/home/u/ignored/x.vgc"}, Outcome::fileName, "/home/u/ignored/x.vgc"},
        {{"/data/m", "x.vgc"}, Outcome::fileName, "/data/m x.vgc"},
        {{"/SAVE", "/Jpeg", "/c/a b.vgc"}, Outcome::fileName, "/c/a b.vgc", true, true},
        {{"/c/a.vgc", "/jpeg", "/save"}, Outcome::fileName, "/c/a.vgc", true, true},
        {{"/onlymicrocharts", "/htm", "x"}, Outcome::fileName, "x", false, true, true},
        {{"/save", "/multiopen", "/multiopeninfo", "/tmp/l.txt"},
         Outcome::fileName,
         "/tmp/l.txt",
         true,
         false,
         false,
         true,
         true},
        {{"/multiopeninfo", "c.vgc"}, Outcome::fileName, "c.vgc", false, false, false, false, true},
        {{"/addtoclipboard", "/m", "c.vgc"}, Outcome::fileName, "c.vgc", false, false, false, false, false, true, true},
        {{"/save"}, Outcome::fileName, "", true},
        // A name passed in quotes as one text: what follows the closing quote is ignored.
        {{"\"/c/a b.vgc\" rest"}, Outcome::fileName, "/c/a b.vgc"},
        {{"\"/c/a b.vgc"}, Outcome::unmatchedQuote, ""},
        {{"/m", "/dir:C:\\charts", "/save", "a.vgc"},
         Outcome::obsoleteDir,
         "",
         false,
         false,
         false,
         false,
         false,
         false,
         true},
        // A switch is taken once; a second copy belongs to the name.
        {{"/save", "/save"}, Outcome::fileName, "/save", true},
    };
    for (const ParseCase& c : cases) {
        std::string shown;
        // The brackets show where each argument ends, so one argument "a b" can be told from the
        // two arguments "a" and "b".
        for (const std::string& a : c.args) shown += "[" + a + "]";
        ParsedCommandLine p = ParseCommandLine(c.args);
        EXPECT_EQ(p.outcome, c.outcome) << shown;
        EXPECT_EQ(p.fileName, c.fileName) << shown;
        EXPECT_EQ(p.saveCharts, c.save) << shown;
        EXPECT_EQ(p.makeWebPages, c.web) << shown;
        EXPECT_EQ(p.onlyMicroCharts, c.micro) << shown;
        EXPECT_EQ(p.listFile, c.list) << shown;
        EXPECT_EQ(p.multiOpenInfo, c.info) << shown;
        EXPECT_EQ(p.addToClipboard, c.clip) << shown;
        EXPECT_EQ(p.maximise, c.maximise) << shown;
    }
}

TEST(ScanCommandLine, DecidesCheckVersionBatchAndHandOver) {
    EntryScan plain = ScanCommandLine({"/home/u/a.vgc"});
    EXPECT_FALSE(plain.checkVersion || plain.batchSwitch || plain.forceHandOver);
    // A plain start is handed over when the flag is true and the setting reads as 0, which
    // includes an empty text and one that is no number. A setting of 1 or a false flag keeps it
    // here.
    EXPECT_TRUE(HandOverDue(plain, true, ""));
    EXPECT_TRUE(HandOverDue(plain, true, "0"));
    EXPECT_TRUE(HandOverDue(plain, true, "many"));
    EXPECT_FALSE(HandOverDue(plain, true, "1"));
    EXPECT_FALSE(HandOverDue(plain, false, "0"));

    EntryScan batch = ScanCommandLine({"/home/u/a.vgc", "/JPEG"});
    EXPECT_TRUE(batch.batchSwitch);
    // A batch run stays in its own process even where a plain start would be handed over.
    EXPECT_FALSE(HandOverDue(batch, true, "0"));

    EntryScan dde = ScanCommandLine({"/DDE", "/m", "/home/u/a.vgc"});
    EXPECT_TRUE(dde.forceHandOver);
    // The forced hand-over wins although both the flag and the setting speak against it.
    EXPECT_TRUE(HandOverDue(dde, false, "1"));
    // The switch itself is taken out and the remaining arguments keep their order.
    EXPECT_EQ(dde.handOverArguments, (std::vector<std::string>{"/m", "/home/u/a.vgc"}));
    // Only as the first argument does "/dde" force the hand-over.
    EXPECT_FALSE(ScanCommandLine({"a.vgc", "/dde"}).forceHandOver);

    EXPECT_TRUE(ScanCommandLine({"x", "/CheckVersion"}).checkVersion);
    EXPECT_FALSE(ScanCommandLine({"/home/u/checkversion"}).checkVersion);
}

// Only the web switches draw charts; saving, lists and the clipboard table draw nothing.
TEST(ScanCommandLine, TellsRunsThatDrawChartsFromThoseThatDoNot) {
    // The switches are written in mixed case, as the scan must ignore case just as the parser
    // does.
    for (const char* web : {"/jpeg", "/HTM", "/onlymicrocharts"}) {
        const EntryScan scan = ScanCommandLine({"a.vgc", "/save", web});
        EXPECT_TRUE(scan.batchSwitch && scan.webOutput) << web;
    }
    for (const char* quiet : {"/save", "/multiopen", "/MultiOpenInfo", "/addtoclipboard"}) {
        const EntryScan scan = ScanCommandLine({"a.vgc", quiet});
        EXPECT_TRUE(scan.batchSwitch) << quiet;
        EXPECT_FALSE(scan.webOutput) << quiet;
    }
    // A path that ends in a switch's name is not that switch, because whole arguments are
    // compared.
    EXPECT_FALSE(ScanCommandLine({"/home/u/jpeg", "/checkversion"}).webOutput);
}

// "nan" and "inf" counted as numbers that are not 0, and a value beyond a long was converted out of range.
TEST(ScanCommandLine, RegressionMultiInstanceUseBeyondALongOrNotFiniteIsReadSoundly) {
    const EntryScan plain = ScanCommandLine({"/home/u/a.vgc"});
    const struct {
        const char* value;
        bool handOver;
    } cases[] = {{"1E+300", false},   {"-1e300", false}, {"99999999999999999999", false},
                 {"-1", false},       {"nan", true},     {"inf", true},
                 {"-Infinity", true}, {"0.5", true}};
    // A finite number too large for a long still counts as not 0, so the start is kept here. Text
    // for nan or infinity counts as no number and gives 0, so it is handed over.
    for (const auto& c : cases) EXPECT_EQ(HandOverDue(plain, true, c.value), c.handOver) << c.value;
}

TEST(ScanCommandLine, MultiInstanceUseIsRoundedNotCut) {
    // Regression: "0.6" was cut to 0 and handed the start over although it rounds to 1.
    const EntryScan plain = ScanCommandLine({"/home/u/a.vgc"});
    const struct {
        const char* value;
        bool handOver;
    } cases[] = {{"0.6", false}, {"-0.6", false}, {"0.4", true}, {"-0.5", true}, {"1.5", false}, {" 2 ", false}};
    // Halves go to the even neighbour: -0.5 becomes 0 and is handed over, while 1.5 becomes 2 and
    // is not. Spaces around the number do not matter.
    for (const auto& c : cases) EXPECT_EQ(HandOverDue(plain, true, c.value), c.handOver) << c.value;
}

}  // namespace
}  // namespace vg
