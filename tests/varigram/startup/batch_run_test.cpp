#include "varigram/startup/batch_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "runtime/number_text.h"
#include "tests/varigram/startup/fake_app_host.h"

namespace vg {
namespace {

using testing::AppTest;

class BatchTest : public AppTest {
protected:
    static constexpr const char* kChartBytes = "\"KVRS (C) SELVO CONSULTANCY, SAVE VERSION 1.08\"\r\n dp \r\n";
    // A chart file on disk that the fake host opens; changed charts are saved.
    std::string chart(const std::string& name, bool changed) {
        std::string path = file(name, kChartBytes);
        host.charts[path] = [changed](WorkingChart& c) { c.blnChartChanged = changed; };
        return path;
    }
    std::string listFile(const std::string& text) { return file("list.txt", text); }
    std::string result(const std::string& key) {
        return GetSetting("Varigram", "Jpeg", "MultiJpegCancelOrError" + key, "?");
    }
    bool run(std::vector<std::string> args) {
        appState().arguments = std::move(args);
        return InitialiseProgram(host, appState());
    }
};

TEST_F(BatchTest, SaveRunSavesChangedChartsTouchesTheOthersAndDeletesTheList) {
    std::string changed = chart("a.vgc", true), same = chart("b.vgc", false);
    auto old = std::chrono::file_clock::now() - std::chrono::hours(2);
    std::filesystem::last_write_time(same, old);
    std::string list = listFile("job7\r\n" + changed + "\r\n" + same);  // no line end at the end
    EXPECT_TRUE(run({"/save", "/multiopen", list}));
    EXPECT_EQ(host.saved, std::vector<std::string>{changed});
    EXPECT_GT(std::filesystem::last_write_time(same), old + std::chrono::hours(1));
    std::ifstream in(same, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), kChartBytes);
    EXPECT_EQ(result("job7"), "ok");
    EXPECT_FALSE(std::filesystem::exists(list));
    EXPECT_TRUE(appState().request.blnEndingAfterCommandLine);
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(BatchTest, AChartThatFailsIsReportedAndTheUnattendedRunGoesOn) {
    std::string a = chart("a.vgc", true), c = chart("c.vgc", true);
    std::string list = listFile("key\n" + a + "\n" + folder + "/missing.vgc\n" + c + "\n");
    run({"/save", "/multiopen", list});
    EXPECT_EQ(host.saved, (std::vector<std::string>{a, c}));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(host.boxes[0].okAndCancel);
    EXPECT_EQ(host.boxes[0].defaultButton, 1);  // nobody answers: the run goes on
    EXPECT_NE(host.boxes[0].text.find("Click on OK to continue"), std::string::npos);
    EXPECT_EQ(result("key"), "error");
}

TEST_F(BatchTest, CancelInTheErrorBoxStopsTheRun) {
    std::string a = chart("a.vgc", true), c = chart("c.vgc", true);
    host.answers = {2};
    run({"/save", "/multiopen", listFile("key\n" + folder + "/missing.vgc\n" + a + "\n")});
    EXPECT_TRUE(host.saved.empty());
    EXPECT_EQ(result("key"), "error");
}

TEST_F(BatchTest, CancelInTheProgressWindowStopsBeforeTheNextFileAndReportsCancelled) {
    std::string a = chart("a.vgc", true), b = chart("b.vgc", true), c = chart("c.vgc", true);
    host.cancelAtFile = 2;
    std::string list = listFile("key\n" + a + "\n" + b + "\n" + c + "\n");
    EXPECT_TRUE(run({"/save", "/multiopen", list}));
    EXPECT_EQ(host.saved, std::vector<std::string>{a});
    EXPECT_EQ(host.progress, (std::vector<Integer>{1, 2}));
    EXPECT_EQ(result("key"), "cancelled");
    EXPECT_FALSE(std::filesystem::exists(list));
}

TEST_F(BatchTest, TheLastChartFailingOffersOkOnly) {
    run({"/save", "/multiopen", listFile("key\n" + folder + "/missing.vgc\n")});
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_FALSE(host.boxes[0].okAndCancel);
    EXPECT_EQ(host.boxes[0].text.find("Click on OK"), std::string::npos);
}

// Regression: a chart of the command line that did not open left a new empty chart, whose row
// ("Chart1 Chart1 0") went onto the clipboard.
TEST_F(BatchTest, AChartThatDoesNotOpenGetsNoClipboardRow) {
    host.clipboard = "Path & Filename\t";
    EXPECT_TRUE(run({"/addtoclipboard", folder + "/missing.vgc"}));
    EXPECT_EQ(host.clipboard, "Path & Filename\t") << "the clipboard as it was";
    EXPECT_TRUE(lastBatchOutcome().failed);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Unable to load file in command line:\n" + folder + "/missing.vgc");
    // A chart that opens still gets its row.
    const std::string a = chart("a.vgc", false);
    EXPECT_TRUE(run({"/addtoclipboard", a}));
    EXPECT_NE(host.clipboard.find(a + "\t"), std::string::npos) << host.clipboard;
}

TEST_F(BatchTest, FailedSavesWebPagesAndClipboardMakeTheResultError) {
    // Regression: these failures were not counted and the caller read "ok".
    struct Case {
        const char* name;
        std::vector<std::string> switches;
        std::function<void(testing::FakeAppHost&)> breakIt;
    } cases[] = {
        {"save", {"/save"}, [](testing::FakeAppHost& h) { h.saveFails = true; }},
        {"web", {"/jpeg"}, [](testing::FakeAppHost& h) { h.webFails = true; }},
        {"clipboard", {"/addtoclipboard"}, [](testing::FakeAppHost& h) { h.clipboardWorks = false; }},
    };
    for (const Case& c : cases) {
        host = testing::FakeAppHost{};
        std::string a = chart("a.vgc", true);
        c.breakIt(host);
        std::vector<std::string> args = c.switches;
        args.push_back("/multiopen");
        args.push_back(listFile("k\n" + a + "\n"));
        run(args);
        EXPECT_EQ(result("k"), "error") << c.name;
        EXPECT_TRUE(lastBatchOutcome().failed) << c.name;
    }
}

// Regression: a chart whose drawing or save stopped on an error that the work did not handle
// ended the run there: the later charts were never made, the result stayed empty (which the
// caller reads as "still running") and the program ended as if all had gone well.
TEST_F(BatchTest, AChartWhoseWorkStopsOnAnErrorFailsTheRunAndTheLaterChartsAreStillMade) {
    struct Case {
        const char* name;
        const char* work;
        std::function<void()> fault;
        std::string told;
    } cases[] = {
        {"drawing: the program's own error", "/jpeg", [] { throw BasicError(errnum::kDivisionByZero); },
         errorDescription(errnum::kDivisionByZero)},
        {"drawing: out of memory", "/jpeg", [] { throw std::bad_alloc(); }, errorDescription(errnum::kOutOfMemory)},
        {"saving: a library's error", "/save", [] { throw std::length_error("vector::_M_default_append"); },
         "vector::_M_default_append"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host = testing::FakeAppHost{};
        const std::string a = chart("a.vgc", true), b = chart("b.vgc", true), later = chart("c.vgc", true);
        host.whileMaking = [&](const std::string& working) {
            if (working == b) c.fault();
        };
        EXPECT_TRUE(run({c.work, "/multiopen", listFile("k\n" + a + "\n" + b + "\n" + later + "\n")}));
        EXPECT_EQ(host.opened, (std::vector<std::string>{a, b, later}));
        if (std::string(c.work) == "/jpeg")
            EXPECT_EQ(host.webFolders.size(), 2u);
        else
            EXPECT_EQ(host.saved, (std::vector<std::string>{a, later}));
        EXPECT_EQ(result("k"), "error");
        EXPECT_TRUE(lastBatchOutcome().failed);
        EXPECT_TRUE(
            host.sawText("Unable to complete the work on the file in command line:\r\n" + b + "\r\n\r\n" + c.told));
    }
    // A run of one chart from the command line fails the same way.
    host = testing::FakeAppHost{};
    const std::string one = chart("one.vgc", true);
    host.whileMaking = [](const std::string&) { throw std::bad_alloc(); };
    EXPECT_TRUE(run({"/save", one}));
    EXPECT_TRUE(lastBatchOutcome().failed);
    EXPECT_TRUE(host.sawText("Unable to complete the work on the file in command line:\r\n" + one));
}

// A list run that stops on an error outside the work of its charts still leaves "error" for its
// caller, says why, and ends as it was asked to.
TEST_F(BatchTest, AListRunThatStopsOnAnErrorStillLeavesErrorAsItsResult) {
    const std::string a = chart("a.vgc", true);
    host.atEndOfWebOutput = [] { throw std::runtime_error("the image writer stopped"); };
    EXPECT_TRUE(run({"/jpeg", "/multiopen", listFile("k\n" + a + "\n")}));
    EXPECT_EQ(result("k"), "error");
    EXPECT_TRUE(lastBatchOutcome().failed);
    EXPECT_TRUE(host.sawText("the image writer stopped"));
    EXPECT_TRUE(appState().request.blnEndingAfterCommandLine);
}

TEST_F(BatchTest, TheCallersWebFolderAppliesToOneStartOnly) {
    // Regression: a start without batch work left the folder set for a later run.
    SaveSetting("Varigram", "Jpeg", "FolderAsSetByTallyboard", "/srv/pages");
    EXPECT_FALSE(run({}));
    EXPECT_EQ(GetSetting("Varigram", "Jpeg", "FolderAsSetByTallyboard", "?"), "");
    std::string a = chart("a.vgc", false);
    run({"/jpeg", a});
    EXPECT_EQ(host.webFolders, std::vector<std::string>{""});

    SaveSetting("Varigram", "Jpeg", "FolderAsSetByTallyboard", "/srv/pages");
    run({"/jpeg", a});
    EXPECT_EQ(host.webFolders, (std::vector<std::string>{"", "/srv/pages"}));
    EXPECT_EQ(GetSetting("Varigram", "Jpeg", "FolderAsSetByTallyboard", "?"), "");
}

TEST_F(BatchTest, AChartWithoutAFileOfItsOwnIsStillHandedToTheWebOutputWhoseFailureCounts) {
    // Regression: such a chart was passed over and the run said "ok" without a page.
    std::string a = chart("a.vgc", false);
    host.charts[a] = [](WorkingChart& c) { c.blnVarigramFileNameSetByUser = false; };
    host.webFails = true;
    run({"/jpeg", "/multiopen", listFile("k\n" + a + "\n")});
    EXPECT_EQ(host.webFolders, std::vector<std::string>{""});
    EXPECT_EQ(result("k"), "error");
}

TEST_F(BatchTest, AChartFilePassedAsTheListIsNeitherRunNorDeleted) {
    // Regression: the file named after "/multiopen" was deleted whatever it was.
    std::string notAList = file("real.vgc", "KVRS (C) SELVO CONSULTANCY, SAVE VERSION 1.08\r\n xv \r\n1\r\n2\r\n");
    EXPECT_TRUE(run({"/save", "/multiopen", notAList}));
    EXPECT_TRUE(std::filesystem::exists(notAList));
    EXPECT_TRUE(host.opened.empty());
    EXPECT_EQ(result(""), "error");
}

TEST_F(BatchTest, AFileThatNamesNoChartFilesIsNeverDeleted) {
    // Regression: any text with two lines counted as a list and was deleted after its run, so
    // "/save /multiopen data.csv" lost the data file.
    const std::string data = "day,count\n1,12\n2,15\n";
    std::string csv = file("data.csv", data);
    EXPECT_TRUE(run({"/save", "/multiopen", csv}));
    EXPECT_EQ(result("day,count"), "error");
    std::ifstream in(csv, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), data);
    EXPECT_FALSE(lastBatchOutcome().listDeleted);
}

TEST_F(BatchTest, AListWithoutChartLinesHasNothingToDoAndReportsOk) {
    std::string list = listFile("empty job\r\n");
    EXPECT_TRUE(run({"/save", "/multiopen", list}));
    EXPECT_TRUE(host.opened.empty());
    EXPECT_EQ(result("empty job"), "ok");
    EXPECT_TRUE(std::filesystem::exists(list));  // it names no chart file
}

TEST_F(BatchTest, ListPathsAreReadAsUtf8OrElseAsWindows1252) {
    struct Case {
        const char* name;
        std::string nameInList;  // the bytes the list holds for it
    } cases[] = {
        {"M\xC3\xBCller.vgc", "M\xFCller.vgc"},      // a Windows-1252 list
        {"M\xC3\xBCller.vgc", "M\xC3\xBCller.vgc"},  // a UTF-8 list
        {"\xE5\x8C\x97.vgc", "\xE5\x8C\x97.vgc"},    // UTF-8 that Windows-1252 cannot hold
    };
    for (const Case& c : cases) {
        host = testing::FakeAppHost{};
        std::string a = chart(c.name, true);
        run({"/save", "/multiopen", listFile("k\r\n" + folder + "/" + c.nameInList + "\r\n")});
        EXPECT_EQ(host.saved, std::vector<std::string>{a}) << c.nameInList;
        EXPECT_EQ(result("k"), "ok") << c.nameInList;
    }
}

// The bytes of a text in UTF-16 with its byte-order mark.
std::string utf16WithMark(const std::u16string& text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// Regression: a UTF-8 mark became part of the option line and of the result key, which the
// caller then never found; a UTF-16 list ran nothing and wrote a garbled key.
TEST_F(BatchTest, AListWithAByteOrderMarkIsReadInTheEncodingItNames) {
    const std::string name = "M\xC3\xBCller \xF0\x9F\x93\x88.vgc";  // "Müller" and a character beyond 16 bits
    const std::u16string name16 = u"M\u00FCller \U0001F4C8.vgc";
    struct Case {
        const char* name;
        std::function<std::string(const std::string& path, const std::u16string& path16)> list;
    } cases[] = {
        {"UTF-8 with its mark",
         [](const std::string& path, const std::u16string&) {
             return "\xEF\xBB\xBFNoUpdate\t\t\r\nk\r\n" + path + "\r\n";
         }},
        {"UTF-16, little end first",
         [](const std::string&, const std::u16string& path16) {
             return utf16WithMark(u"NoUpdate\t\t\r\nk\r\n" + path16 + u"\r\n", false);
         }},
        {"UTF-16, big end first",
         [](const std::string&, const std::u16string& path16) {
             return utf16WithMark(u"NoUpdate\t\t\r\nk\r\n" + path16 + u"\r\n", true);
         }},
    };
    std::u16string folder16;
    for (char c : folder) folder16 += static_cast<char16_t>(c);  // the test folder's name is ASCII
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host = testing::FakeAppHost{};
        installUserSettings(std::make_shared<MemoryUserSettings>());
        chartFileSettings().blnUpdateAllChartsOnStartup = true;
        const std::string a = chart(name, true);
        run({"/save", "/multiopeninfo", "/multiopen", listFile(c.list(a, folder16 + u"/" + name16))});
        EXPECT_EQ(host.saved, std::vector<std::string>{a});
        EXPECT_EQ(result("k"), "ok");
        EXPECT_EQ(GetAllSettings("Varigram", "Jpeg").size(), 2u);  // the result and the caller's folder
        EXPECT_TRUE(host.boxes.empty());                           // the option line was read whole
        EXPECT_FALSE(chartFileSettings().blnUpdateAllChartsOnStartup);
    }
}

// Regression: a list line of 100 MB took twelve times its size in memory, and a file of lines
// that name nothing took an hour of messages. A line that no list line can be refuses the list
// at once, and the message gives the first such line and how many there are.
TEST_F(BatchTest, AListWithALineThatNoPathCanBeIsRefusedAndSaysWhichLines) {
    const std::string a = chart("a.vgc", true);
    const std::string longLine(100000, 'x');
    std::u16string umlauts(kLongestListLine / 2 + 1, u'\u00FC');  // two bytes each in UTF-8
    std::u16string folder16;
    for (char c : folder) folder16 += static_cast<char16_t>(c);
    struct Case {
        const char* name;
        bool optionLine;
        std::string text;
        const char* resultKey;  // where the run's "error" goes
        std::string told;
    } cases[] = {
        {"a chart line of 100 000 bytes", false, "key\r\n" + a + "\r\n" + longLine + "\r\n" + a + "\r\n", "key",
         "its line 3 is longer than any file name can be, or holds a character that none can."},
        {"a file name a byte longer than any path", false, "key\r\n/" + std::string(kLongestListPath, 'p') + "\r\n",
         "key", "its line 2 is"},
        {"a NUL in a file name", false, "key\r\n" + a + std::string("\0.old", 5) + "\r\n", "key", "its line 2 is"},
        {"three long lines", false, "key\n" + longLine + "\n" + a + "\n" + longLine + "\r" + longLine, "key",
         "3 of its lines, from line 2 on, are longer than any file name can be, or hold a character that none can."},
        {"a result-key line too long", false, std::string(kLongestListLine + 1, 'k') + "\r\n" + a + "\r\n", "",
         "its line 1 is"},
        {"an option line too long", true, std::string(kLongestListLine + 1, 'o') + "\r\nkey\r\n" + a + "\r\n", "key",
         "its line 1 is"},
        {"UTF-16 whose line is too long as UTF-8", false, utf16WithMark(u"key\r\n" + folder16 + u"/" + umlauts, false),
         "key", "its line 2 is"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host = testing::FakeAppHost{};
        chart("a.vgc", true);
        installUserSettings(std::make_shared<MemoryUserSettings>());
        const std::string list = listFile(c.text);
        std::vector<std::string> args = {"/save", "/multiopen", list};
        if (c.optionLine) args.insert(args.begin() + 1, "/multiopeninfo");
        EXPECT_TRUE(run(args));
        EXPECT_TRUE(host.opened.empty());
        EXPECT_EQ(result(c.resultKey), "error");
        EXPECT_TRUE(lastBatchOutcome().failed);
        EXPECT_TRUE(host.sawText("Unable to load file in command line:\n" + list +
                                 "\n(It is not a list of Varigram files: " + c.told))
            << (host.boxes.empty() ? "(no box)" : host.boxes.front().text.substr(0, 300));
        EXPECT_TRUE(std::filesystem::exists(list));
    }
}

// The longest chart line a list can hold is read: the longest path, its TAB and a title as long.
TEST_F(BatchTest, TheLongestFileNameAndTitleAListLineCanHoldAreRead) {
    struct Case {
        std::size_t pathBytes, titleBytes;
        bool read;
    } cases[] = {
        {kLongestListPath, kLongestListLine - kLongestListPath - 1, true},
        {kLongestListPath, kLongestListLine - kLongestListPath, false},
        {kLongestListPath + 1, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pathBytes) + " + " + std::to_string(c.titleBytes));
        host = testing::FakeAppHost{};
        // A path of that length in folders whose names the file system takes; a chart that is
        // read is there.
        std::string path = folder;
        while (path.size() < c.pathBytes) {
            if (path.size() > folder.size()) std::filesystem::create_directory(path);
            path += "/" + std::string(std::min<std::size_t>(200, c.pathBytes - path.size() - 1), 'p');
        }
        if (c.read) std::ofstream(path) << kChartBytes;
        const std::string title(c.titleBytes, 't');
        host.charts[path] = [](WorkingChart&) {};
        run({"/save", "/multiopeninfo", "/multiopen",
             listFile("\tMicroChartTitle1stTABWithFilename\r\nk\r\n" + path + "\t" + title + "\r\n")});
        EXPECT_EQ(result("k"), c.read ? "ok" : "error");
        EXPECT_EQ(host.saved, c.read ? std::vector<std::string>{path} : std::vector<std::string>{});
        EXPECT_EQ(host.microTitle, c.read ? title : "");
    }
}

// A list is read in pieces: lines of many lengths, their ends and the characters of each
// encoding come out whole wherever a piece ends, and a line too long is marked wherever it does.
TEST_F(BatchTest, AListIsReadWholeWhereverItsPiecesEnd) {
    const std::u16string parts16[] = {u"a", u"\u00FC", u"\U0001F4C8", u"-", u"\u5317"};
    const std::string parts8[] = {"a", "\xC3\xBC", "\xF0\x9F\x93\x88", "-", "\xE5\x8C\x97"};
    const std::u16string ends16[] = {u"\r\n", u"\n", u"\r"};
    const std::string ends8[] = {"\r\n", "\n", "\r"};
    std::vector<std::string> paths, titles;
    std::string text8 = "\tMicroChartTitle1stTABWithFilename\r\nk\r\n", text1252 = text8;
    std::u16string text16 = u"\tMicroChartTitle1stTABWithFilename\r\nk\r\n";
    for (int i = 0; i < 60; ++i) {
        std::string name8 = "/c/", title8;
        std::u16string name16 = u"/c/", title16;
        for (int j = 0; j < i % 17; ++j) {
            name8 += parts8[(i + j) % 5];
            name16 += parts16[(i + j) % 5];
            title8 += parts8[(i + 2 * j) % 5];
            title16 += parts16[(i + 2 * j) % 5];
        }
        paths.push_back(name8);
        titles.push_back(title8);
        text8 += name8 + "\t" + title8 + ends8[i % 3];
        text16 += name16 + u"\t" + title16 + ends16[i % 3];
    }
    // Windows-1252: the same names with "ü" alone, which it holds in a byte.
    std::vector<std::string> paths1252;
    for (int i = 0; i < 40; ++i) {
        paths1252.push_back("/c/" + std::string(static_cast<std::size_t>(i % 7), 'a') + "M\xC3\xBCller");
        text1252 += "/c/" + std::string(static_cast<std::size_t>(i % 7), 'a') + "M\xFCller" + ends8[i % 3];
    }
    struct Case {
        const char* name;
        std::string bytes;
        const std::vector<std::string>& paths;
        bool titled;
    } cases[] = {
        {"UTF-8", text8, paths, true},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + text8, paths, true},
        {"UTF-16, little end first", utf16WithMark(text16, false), paths, true},
        {"UTF-16, big end first", utf16WithMark(text16, true), paths, true},
        {"Windows-1252", text1252, paths1252, false},
    };
    for (const Case& c : cases) {
        for (const std::size_t piece : {1u, 2u, 3u, 5u, 8u, 65536u}) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            std::istringstream in(c.bytes);
            const BatchList list = ReadBatchList(in, true, host, piece);
            ASSERT_TRUE(list.isListFile);
            EXPECT_EQ(list.resultKey, "k");
            std::vector<std::string> read, readTitles;
            for (const ListEntry& e : list.entries) {
                read.push_back(e.path);
                readTitles.push_back(e.title);
            }
            EXPECT_EQ(read, c.paths);
            if (c.titled) {
                EXPECT_EQ(readTitles, titles);
            }
        }
    }
    // A line one byte too long is marked wherever the pieces end, and a line as long as can be is kept.
    for (const std::size_t piece : {1u, 3u, 4096u, 65536u}) {
        SCOPED_TRACE("pieces of " + std::to_string(piece));
        std::istringstream tooLong("k\r\n/c/a\t" + std::string(kLongestListLine - 4, 't') + "\r\n/c/a\r\n");
        const BatchList refused = ReadBatchList(tooLong, false, host, piece);
        EXPECT_EQ(refused.refusedLines, 1u);
        EXPECT_EQ(refused.firstRefusedLine, 2u);
        std::istringstream longest("k\r\n/c/a\t" + std::string(kLongestListLine - 5, 't') + "\r\n");
        EXPECT_EQ(ReadBatchList(longest, false, host, piece).refusedLines, 0u);
    }
}

TEST(ListText, AnythingElseIsReadAsBeforeAndBrokenUtf16EndsInReplacementCharacters) {
    EXPECT_EQ(DecodeListText("k\r\nM\xFCller"), "k\r\nM\xC3\xBCller");                    // Windows-1252
    EXPECT_EQ(DecodeListText("\xEF\xBB\xBFM\xFCller"), "M\xC3\xBCller");                  // a mark, then not UTF-8
    EXPECT_EQ(DecodeListText(std::string("\xFF\xFE\x00\xD8k\x00", 6)), "\xEF\xBF\xBDk");  // a lone surrogate
    EXPECT_EQ(DecodeListText(std::string("\xFE\xFF\x00k\x00", 5)), "k\xEF\xBF\xBD");      // an odd last byte
    EXPECT_EQ(DecodeListText("\xFF\xFE"), "");
}

// A store whose writes of results never reach the disk, as with the settings on a full disk.
class StoreThatCannotWriteResults : public MemoryUserSettings {
public:
    void save(const std::string& application, const std::string& section, const std::string& key,
              const std::string& value) override {
        failure_.clear();
        if (key.rfind("MultiJpegCancelOrError", 0) == 0) {
            failure_ = "Could not save settings Varigram\\Jpeg in /full/disk/hive (registry error 1016)";
            return;
        }
        MemoryUserSettings::save(application, section, key, value);
    }
    std::string lastWriteFailure() const override { return failure_; }

private:
    std::string failure_;
};

// Regression: with the settings on a full disk a /save run saved the chart, printed nothing,
// wrote no result and ended with 0, so its caller waited for ever.
TEST_F(BatchTest, AResultThatCannotBeStoredIsSaidOnTheErrorStreamAndFailsTheRun) {
    struct Case {
        const char* name;
        std::function<std::vector<std::string>()> arguments;
        const char* result;
    } cases[] = {
        {"a run that went well",
         [this] {
             return std::vector<std::string>{"/save", "/multiopen", listFile("job\n" + chart("a.vgc", true) + "\n")};
         },
         "ok"},
        {"a list that cannot be read",
         [this] {
             return std::vector<std::string>{"/save", "/multiopen", folder + "/no-such-list.txt"};
         },
         "error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        installUserSettings(std::make_shared<StoreThatCannotWriteResults>());
        const std::vector<std::string> arguments = c.arguments();
        ::testing::internal::CaptureStderr();
        EXPECT_TRUE(run(arguments));
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(std::string("the result \"") + c.result + "\" of the run could not be stored"),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find("/full/disk/hive"), std::string::npos) << said;
        EXPECT_TRUE(lastBatchOutcome().failed);
        EXPECT_TRUE(lastBatchOutcome().resultNotStored);
    }
    // The chart itself was saved: only the result was lost.
    EXPECT_EQ(host.saved.size(), 1u);
}

TEST_F(BatchTest, ARefusedListStillWritesError) {
    // Regression: a list without a web, save or clipboard switch left the caller waiting.
    std::string list = listFile("NoUpdate\t\tOnlyOpen\nkey9\n" + chart("a.vgc", false) + "\n");
    EXPECT_TRUE(run({"/multiopen", "/multiopeninfo", list}));
    EXPECT_TRUE(host.sawText("More information in the command line is required."));
    EXPECT_EQ(result("key9"), "error");
    EXPECT_TRUE(std::filesystem::exists(list));
}

TEST_F(BatchTest, AnUnreadableListWritesError) {
    EXPECT_TRUE(run({"/save", "/multiopen", folder + "/no-such-list.txt"}));
    EXPECT_EQ(result(""), "error");
}

TEST_F(BatchTest, OnlyOpenPutsEachGoodChartInASlotAndKeepsTheProgramOpen) {
    std::string a = chart("a.vgc", false), c = chart("c.vgc", false);
    host.charts[a] = [](WorkingChart& w) { w.Title[0] = "first"; };
    host.charts[c] = [](WorkingChart& w) { w.Title[0] = "third"; };
    host.answers = {1};
    std::string list = listFile("NoUpdate\t\tOnlyOpen\nkey\n" + a + "\n" + folder + "/bad.vgc\n" + c + "\n");
    EXPECT_FALSE(run({"/save", "/multiopen", "/multiopeninfo", list}));
    EXPECT_TRUE(host.saved.empty());
    EXPECT_EQ(CountUsedChartSlots(), 2);  // the untouched start chart gave up its place
    std::vector<std::string> titles;
    for (Long i = 0; i <= ChartSlots().upper(); ++i)
        if (!IsChartSlotFree(static_cast<Integer>(i))) titles.push_back(ChartSlots()(i).Title(0));
    EXPECT_EQ(titles, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].defaultButton, 2);  // the program stays open: the user decides
    EXPECT_EQ(result("key"), "error");
    EXPECT_FALSE(appState().request.blnEndAfterCommandLine);
    // "NoUpdate" holds for the run only: the program that stays open updates on opening again.
    EXPECT_EQ(host.updateOnOpen, (std::vector<bool>{false, false}));
    EXPECT_TRUE(chartFileSettings().blnUpdateAllChartsOnStartup);
}

TEST_F(BatchTest, AnOpenOnlyRunWithoutADisplayGoesOnAfterAFailedChart) {
    // Nobody can press OK without a display: Cancel as the default would stop the run.
    std::string a = chart("a.vgc", false), c = chart("c.vgc", false);
    appState().unattended = true;
    run({"/save", "/multiopen", "/multiopeninfo",
         listFile("\t\tOnlyOpen\nkey\n" + folder + "/bad.vgc\n" + a + "\n" + c + "\n")});
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].defaultButton, 1);
    EXPECT_EQ(host.opened, (std::vector<std::string>{a, c})) << "a chart that is not there is not read";
    EXPECT_EQ(CountUsedChartSlots(), 2);
}

TEST_F(BatchTest, TitlesFromTheListMarkTheChartChanged) {
    std::string a = chart("a.vgc", false);
    run({"/save", "/multiopen", "/multiopeninfo",
         listFile("\tMicroChartTitle1stTABWithFilename\t\textra\nk\n" + a + "\tLine 4\n")});
    EXPECT_EQ(host.microTitle, "Line 4");
    EXPECT_EQ(host.saved, std::vector<std::string>{a});
    EXPECT_TRUE(host.sawText("Additional information: extra"));
}

TEST_F(BatchTest, ClipboardRowsHaveOneHeaderAndThePointsLimits) {
    std::string a = chart("a.vgc", false);
    host.charts[a] = [](WorkingChart& w) { w.Title[0] = "Line 1"; };
    run({"/addtoclipboard", "/multiopen", listFile("k\n" + a + "\n" + a + "\n")});
    std::string header = ClipboardHeaderRow();
    ASSERT_EQ(host.clipboard.rfind(header, 0), 0u) << host.clipboard;
    EXPECT_EQ(host.clipboard.find(header, 1), std::string::npos);
    EXPECT_EQ(std::count(host.clipboard.begin(), host.clipboard.end(), '\n'), 3);
    EXPECT_NE(host.clipboard.find(a + "\ta.vgc\tLine 1\t"), std::string::npos);
    EXPECT_EQ(result("k"), "ok");
}

TEST_F(BatchTest, TheRowOfAChartTakesItsLastPlottedPoint) {
    WorkingChart& c = workingChart();
    c.strVarigramFileName = "/d/a.vgc";
    c.Title[0] = "T";
    c.CType = -4;  // a p chart plots GV where PGVI is set
    c.GVMax = 3;
    c.GV.redim(0, 4);
    c.PGVI.redim(0, 4);
    c.HAxL.redim(0, 4);
    c.PointStatsUcl.redim(0, 4, 0, 1);
    c.PointStatsLcl.redim(0, 4, 0, 1);
    c.PointStatsCentre.redim(0, 4, 0, 1);
    c.PointStatsblnUclVisible.redim(0, 4, 0, 1);
    c.PointStatsblnLclVisible.redim(0, 4, 0, 1);
    c.PointStatsblnCentreVisible.redim(0, 4, 0, 1);
    c.PGVI[1] = -1;
    c.GV[1] = 2.5f;
    c.HAxL[1] = "Mon";
    c.PointStatsUcl(1, 0) = 4.25f;
    c.PointStatsblnUclVisible(1, 0) = true;
    c.PointStatsCentre(1, 0) = 3;
    c.PointStatsblnCentreVisible(1, 0) = true;
    c.PointStatsLcl(1, 0) = 1;  // not visible: left empty
    EXPECT_EQ(ClipboardChartRow(host), "/d/a.vgc\ta.vgc\tT\t2\tMon\t2.5\t\t3\t4.25\t\r\n");
    c.PGVI[1] = 0;
    EXPECT_EQ(ClipboardChartRow(host), "/d/a.vgc\ta.vgc\tT\t0\t\t\t\t\t\t\r\n");
}

TEST_F(BatchTest, ClipboardValuesKeptInSinglePrecisionAreWrittenWithoutNoiseDigits) {
    // Regression: a value of 1.1 reached the clipboard as 1.10000002384186.
    WorkingChart& c = workingChart();
    c.CType = -1;
    c.GVMax = 1;
    c.XData.redim(0, 1);
    c.XDataI.redim(0, 1);
    c.PointStatsUcl.redim(0, 1, 0, 1);
    c.PointStatsblnUclVisible.redim(0, 1, 0, 1);
    c.XDataI[1] = -1;
    c.PointStatsUcl(1, 0) = 2.2f;
    c.PointStatsblnUclVisible(1, 0) = true;
    const struct {
        Single value;
        const char* text;
    } cases[] = {{1.1f, "\t1.1\t"}, {-0.3f, "\t-0.3\t"}, {123456.7f, "\t123456.7\t"}, {1e-5f, "\t1E-05\t"}};
    for (const auto& k : cases) {
        c.XData[1] = k.value;
        const std::string row = ClipboardChartRow(host);
        EXPECT_NE(row.find(std::string(k.text) + "\t\t2.2\t\r\n"), std::string::npos) << row;
    }
}

TEST_F(BatchTest, ASingleMeasurementChartsRowTakesItsLastValue) {
    // Regression: the row looked at the p and u values only, so a single-measurement chart
    // never had a point on the clipboard.
    WorkingChart& c = workingChart();
    c.CType = -1;
    c.GVMax = 2;
    c.XData.redim(0, 2);
    c.XDataI.redim(0, 2);
    c.XDataI[1] = -1;
    c.XData[1] = 7;
    EXPECT_NE(ClipboardChartRow(host).find("\t2\t\t7\t"), std::string::npos) << ClipboardChartRow(host);
}

}  // namespace
}  // namespace vg
