// One check against a page reader of the test's own: what the report says, what is marked and
// what the settings keep, for a page that is read, one that is not, and a check that is stopped.
#include "updater/logic/update_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "platform/settings/user_settings.h"
#include "runtime/dates.h"
#include "updater/logic/installer_search.h"
#include "varigram/updates/update_schedule.h"

namespace vg {
namespace {

// Four installers and one ordinary link. With Varigram 4.00 installed, the first link alone is
// newer: 4.01 is above 4.00, while the 4.00 and 3.50 links are not. The number of links matters as
// well, because a page with just three is expected to count as not read.
const char* const kFiveLinks =
    "<html><body><h1>Downloads</h1>\n"
    "<a href=\"varigram4-01.exe\">Varigram 4.01</a>\n"
    "<a href=\"varigram4-00.exe\">Varigram 4.00</a>\n"
    "<a href=\"varigram3-50.exe\">Varigram 3.50</a>\n"
    "<a href=\"tbrd2-00.exe\">The Tallyboard 2.00</a>\n"
    "<a href=\"/index.htm\">Home</a>\n"
    "</body></html>";

// A page that arrives after a number of looks, or never; the page's address is fixed.
class FakeReader : public PageReader {
public:
    std::string page = kFiveLinks;
    // Counted in calls of Location, not in seconds: with 2, the first call gives no address and
    // the second gives the page's. A negative number keeps Ended false for good, so the wait has
    // to run out by the clock.
    int looksUntilRead = 2;
    bool fails = false;    // the reading ends without a page
    bool refuses = false;  // the request cannot be made
    bool aborted = false;
    std::string startedWith;

    bool Start(const std::string& address, int& errorNumber, std::string& description) override {
        // Kept before the refusal is looked at, so a refused request still shows which address was
        // asked for, and a value left untouched means that Start was not called.
        startedWith = address;
        if (refuses) {
            errorNumber = 52;
            description = "Bad file name or number";
            return false;
        }
        return true;
    }
    // Changes nothing, so asking it repeatedly does not bring the page nearer; the count moves in
    // Location alone.
    bool Ended() override { return looks_ >= looksUntilRead && looksUntilRead >= 0; }
    std::string Location() override {
        // The look is counted first, so the call that reaches looksUntilRead already gets the
        // address. With fails set the address stays empty although Ended turns true, and that is
        // how a failed reading differs from one still under way.
        ++looks_;
        return Ended() && !fails ? "http://downloads.example/software/downloads.htm" : std::string();
    }
    std::string Text() override { return page; }
    // The base address is ignored because the page's place is fixed. "/index.htm" is taken from
    // the root of the host, "varigram4-01.exe" from the software folder.
    std::string Resolve(const std::string&, const std::string& href) override {
        return href.empty()     ? ""
               : href[0] == '/' ? "http://downloads.example" + href
                                : "http://downloads.example/software/" + href;
    }
    void Abort() override { aborted = true; }
    // A test may set fails and leave the number at 0; the check is then expected to supply
    // kPageNotRead itself.
    int FailureNumber() override { return fails ? failureNumber : 0; }
    std::string FailureDescription() override { return fails ? failureDescription : std::string(); }
    int failureNumber = 0;
    std::string failureDescription;

private:
    int looks_ = 0;
};

// Gathers the report as one string and simulates time: Pause moves the clock on and returns at
// once, so a wait of 15 seconds costs the test nothing. A wait that neither paused nor ended would
// never see time pass.
class FakePorts : public UpdateCheckPorts {
public:
    std::string report;
    double clock = 0;
    // Asked afresh at each call of Cancelled, so a test can tie the cancellation to the simulated
    // clock.
    std::function<bool()> cancelWhen = [] { return false; };
    std::map<std::string, std::string> installed = {{"Varigram", "4.00"}};

    void Report(const std::string& text, bool lineBreak) override { report += text + (lineBreak ? "\n" : ""); }
    void Pause(double seconds) override { clock += seconds; }
    double Seconds() override { return clock; }
    bool Cancelled() override { return cancelWhen(); }
    std::string InstalledVersion(const std::string& name) override {
        const auto it = installed.find(name);
        // A program that is not in the map has an empty version, which stands for not installed.
        return it == installed.end() ? std::string() : it->second;
    }
};

class UpdateCheckTest : public ::testing::Test {
protected:
    // Each test gets a settings store of its own, so the dates one check records cannot reach the
    // next. The host is stored because ReadDownloadPage builds the page's address from the
    // settings.
    void SetUp() override {
        installUserSettings(std::make_shared<MemoryUserSettings>());
        SaveSetting(kUpdaterApplication, kUpdaterSection, "DownloadPageHost", "downloads.example");
    }
    // The default "(absent)" tells a key that was never written from one that was written without
    // a date.
    std::string stored(const char* key) { return GetSetting(kUpdaterApplication, kUpdaterSection, key, "(absent)"); }
    // The time of day is there to be dropped: 09:45 on 6 March 2024 is stored as "2024/03/06".
    const Date now = DateSerial(2024, 3, 6) + TimeSerial(9, 45, 0);
    FakeReader reader;
    FakePorts ports;
};

TEST_F(UpdateCheckTest, ThePageIsReadTheNewerInstallerMarkedAndTheRunRecorded) {
    // The same version as the page offers, so the comparison has to be strictly newer: 2.00
    // against 2.00 must not be marked.
    ports.installed["The Tallyboard"] = "2.00";
    const UpdateSearch search = RunUpdateCheck(ports, reader, ReadDownloadPage(), now, false, {});
    EXPECT_EQ(reader.startedWith, "http://downloads.example/software/downloads.htm");
    EXPECT_TRUE(search.found);
    EXPECT_EQ(search.errorNumber, 0);
    // An assertion that ends the test, because links[0] is read below. The Home link is among the
    // five: links are listed whether or not they name a program.
    ASSERT_EQ(search.links.size(), 5u);
    std::vector<std::string> marked;
    for (const PageLink& l : search.links)
        if (l.marked) marked.push_back(l.text);
    EXPECT_EQ(marked, std::vector<std::string>{"Varigram 4.01"});
    EXPECT_EQ(search.links[0].address, "http://downloads.example/software/varigram4-01.exe");
    // The whole report is compared, so the order of the steps is fixed too: connection, page,
    // contents, then the search. Each wait shows a single dot because it ends before a second of
    // simulated time has gone by.
    EXPECT_EQ(ports.report,
              "Accessing the internet - done.\n"
              "Web page containing possible updates:\n"
              "http://downloads.example/software/downloads.htm\n"
              "Checking connection . done.\n"
              "Checking web page . done.\n"
              "Checking web page contents . done.\n"
              "Looking for newer downloads - done.\n"
              "UPDATES FOUND.\n"
              "Click on the 'Show Updates' button to view.\n");
    EXPECT_EQ(stored("UpdateRun"), "2024/03/06");
    EXPECT_EQ(stored("UpdateFailed"), "");
    EXPECT_FALSE(reader.aborted);
}

TEST_F(UpdateCheckTest, NothingNewerIsACompletedCheck) {
    // Equal to the newest link. The Tallyboard has no entry in the map here, so its 2.00 link also
    // shows that a program which is not installed is not offered.
    ports.installed["Varigram"] = "4.01";
    const UpdateSearch search = RunUpdateCheck(ports, reader, ReadDownloadPage(), now, false, {});
    EXPECT_FALSE(search.found);
    EXPECT_NE(ports.report.find("No updates found.\n\n"), std::string::npos) << ports.report;
    EXPECT_EQ(stored("UpdateRun"), "2024/03/06");
    EXPECT_EQ(stored("UpdateFailed"), "");
}

TEST_F(UpdateCheckTest, APageThatCannotBeReadIsAFailureOfToday) {
    struct Case {
        const char* what;
        std::function<void(FakeReader&)> make;
        const char* lastWait;  // the report's line of the wait that failed
    };
    const Case cases[] = {
        {"three links only",
         [](FakeReader& r) { r.page = "<a href='a.exe'>a</a><a href='b.exe'>b</a><a href='varigram9-00.exe'>c</a>"; },
         "Checking web page contents . done.\n"},
        {"the reading fails", [](FakeReader& r) { r.fails = true; }, "Checking connection . done.\n"},
        // A dot at once and one as each second passes.
        {"no answer within 15 seconds", [](FakeReader& r) { r.looksUntilRead = -1; },
         "Checking connection ............... done.\n"},
    };
    // Reader and ports are made anew for each case, since the looks, the clock and the report
    // would otherwise carry over from the case before.
    for (const Case& c : cases) {
        FakeReader r;
        c.make(r);
        FakePorts p;
        // The three cases share one settings store, so the date of an earlier completed run is put
        // back each time; the failure must then be seen to replace it.
        SaveSetting(kUpdaterApplication, kUpdaterSection, "UpdateRun", "2024/03/01");
        const UpdateSearch search = RunUpdateCheck(p, r, ReadDownloadPage(), now, false, {});
        EXPECT_EQ(search.errorNumber, kPageNotRead) << c.what;
        EXPECT_FALSE(search.found) << c.what;
        // Expected in all three cases, even where the reading had already ended by itself.
        EXPECT_TRUE(r.aborted) << c.what;
        const std::string ending = std::string(c.lastWait) +
                                   "\nUnable to read the required web page -\n"
                                   "perhaps there is a problem with the internet connection?\n";
        // The sizes are unsigned: for a report shorter than the ending, the subtraction below
        // would wrap to a huge position and substr would throw.
        ASSERT_GE(p.report.size(), ending.size()) << c.what;
        EXPECT_EQ(p.report.substr(p.report.size() - ending.size()), ending) << c.what << "\n" << p.report;
        EXPECT_EQ(stored("UpdateRun"), "") << c.what;
        EXPECT_EQ(stored("UpdateFailed"), "2024/03/06") << c.what;
    }
}

TEST_F(UpdateCheckTest, ARequestThatCannotBeMadeReportsItsErrorNumber) {
    reader.refuses = true;
    const UpdateSearch search = RunUpdateCheck(ports, reader, ReadDownloadPage(), now, false, {});
    EXPECT_EQ(search.errorNumber, 52);
    // No dot follows "Checking connection" because the request fails before the first look at the
    // page. The number and the words are the ones Start handed back.
    EXPECT_NE(ports.report.find("Checking connection \n"
                                "An error occured while looking for updates:\n"
                                "52   Bad file name or number\n"),
              std::string::npos)
        << ports.report;
    EXPECT_EQ(stored("UpdateFailed"), "2024/03/06");
}

TEST_F(UpdateCheckTest, CancellingWhileThePageIsAwaitedEndsTheCheckWithoutAnError) {
    // Far more looks than are made before the cancellation, so the page cannot arrive first.
    reader.looksUntilRead = 50;
    // The dots come at 0 and 1 seconds and the next would be due at 2, so stopping past 1.5 leaves
    // exactly two in the report.
    ports.cancelWhen = [this] { return ports.clock > 1.5; };
    const UpdateSearch search = RunUpdateCheck(ports, reader, ReadDownloadPage(), now, false, {});
    EXPECT_EQ(search.errorNumber, 0);
    EXPECT_FALSE(search.found);
    EXPECT_TRUE(reader.aborted);
    EXPECT_EQ(ports.report.substr(ports.report.find("Checking connection")),
              "Checking connection ..\nCancelled looking for updates.\n");
    EXPECT_EQ(stored("UpdateRun"), "");
    // A cancelled check has error number 0 and yet is recorded as a failure of today, so the
    // schedule does not take it for a completed one.
    EXPECT_EQ(stored("UpdateFailed"), "2024/03/06");
}

TEST_F(UpdateCheckTest, AnAutomaticCheckWaitsASecondFirst) {
    RunUpdateCheck(ports, reader, ReadDownloadPage(), now, true, {});
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // test of how the report begins.
    EXPECT_EQ(ports.report.rfind("(Waiting.)\nAccessing the internet - ", 0), 0u) << ports.report;
    EXPECT_GT(ports.clock, 1.0);
}

TEST_F(UpdateCheckTest, WhyAPageCouldNotBeReadIsSaidAfterThePartsLines) {
    reader.fails = true;
    // The page-not-read number keeps the usual two lines and adds the reader's words in brackets.
    // Another number, such as the 7 below, is reported with its own number and words instead.
    reader.failureNumber = kPageNotRead;
    reader.failureDescription = "the server answered 404 Not Found";
    const UpdateSearch search = RunUpdateCheck(ports, reader, ReadDownloadPage(), now, false, {});
    EXPECT_EQ(search.errorNumber, kPageNotRead);
    EXPECT_NE(ports.report.find("Checking connection . done.\n\nUnable to read the required web page -\n"
                                "perhaps there is a problem with the internet connection?\n"
                                "(the server answered 404 Not Found)\n"),
              std::string::npos)
        << ports.report;
    // A page too large is another error, with its own words.
    FakeReader large;
    large.fails = true;
    large.failureNumber = 7;
    large.failureDescription = "the web page is larger than 4 MB";
    FakePorts p;
    EXPECT_EQ(RunUpdateCheck(p, large, ReadDownloadPage(), now, false, {}).errorNumber, 7);
    EXPECT_NE(p.report.find("An error occured while looking for updates:\n7   the web page is larger than 4 MB\n"),
              std::string::npos)
        << p.report;
}

// Regression: an automatic check that failed wrote two lines ("Unable to read the required web page
// -" and "perhaps there is a problem with the internet connection?") and its window stayed open;
// it says so in one line (and its window closes).
TEST_F(UpdateCheckTest, AnAutomaticCheckThatFailsSaysSoInOneLine) {
    reader.fails = true;
    reader.failureNumber = kPageNotRead;
    reader.failureDescription = "Connection refused";
    const UpdateSearch search = RunUpdateCheck(ports, reader, ReadDownloadPage(), now, true, {});
    const std::string line =
        "The check for updates failed: the web page http://downloads.example/software/downloads.htm could not be "
        "read (Connection refused).";
    // The same sentence is handed back to the caller and written to the report, so the two must
    // stay equal.
    EXPECT_EQ(search.failure, line);
    EXPECT_EQ(ports.report.substr(ports.report.find("Checking connection")),
              "Checking connection . done.\n\n" + line + "\n");
    EXPECT_EQ(stored("UpdateFailed"), "2024/03/06");
}

// Regression: with no download page set a placeholder host was read; now nothing is looked at or
// recorded, and the report says where the page is set.
TEST_F(UpdateCheckTest, WithoutADownloadPageNothingIsReadAndTheReportSaysWhereToSetIt) {
    SaveSetting(kUpdaterApplication, kUpdaterSection, "DownloadPageHost", "");
    const DownloadPage page = ReadDownloadPage();
    // The caller works these lines out and passes them in; the check just reports them. The other
    // tests pass none, as they have a page.
    const std::vector<std::string> lines =
        DownloadPageSettingLines(page, "/etc/varigram/machine.hive", "/home/u/.config/varigram/user.hive");
    const UpdateSearch search = RunUpdateCheck(ports, reader, page, now, false, lines);
    // A missing page is a result of its own: noPage is set while the error number stays 0, so a
    // caller has to ask for it separately.
    EXPECT_TRUE(search.noPage);
    EXPECT_FALSE(search.found);
    EXPECT_EQ(search.errorNumber, 0);
    EXPECT_EQ(reader.startedWith, "") << "nothing is read";
    EXPECT_EQ(ports.report,
              "No download page is set, so there is nothing to check.\n"
              "Give the host of the web server as the setting \"DownloadPageHost\", with \"https://\" in front for a "
              "secure page:\n"
              "for every user in /etc/varigram/machine.hive, section [SOFTWARE\\SELVO Kelmor\\Updater for SELVO "
              "Kelmor\\Defaults];\n"
              "for yourself in /home/u/.config/varigram/user.hive, section [Software\\Updater for SELVO "
              "Kelmor\\Defaults];\n"
              "as a line such as:  s DownloadPageHost=https://downloads.example\n");
    // Neither key is touched, unlike after a failed or cancelled check, which writes both.
    EXPECT_EQ(stored("UpdateRun"), "(absent)");
    EXPECT_EQ(stored("UpdateFailed"), "(absent)");
    // A host that is set but unusable gets a different first line, which quotes the stored value.
    SaveSetting(kUpdaterApplication, kUpdaterSection, "DownloadPageHost", "ftp://downloads.example");
    EXPECT_EQ(DownloadPageSettingLines(ReadDownloadPage(), "m", "u").front(),
              "The download page's host \"ftp://downloads.example\" is not a host name.");
}

TEST_F(UpdateCheckTest, TheCountDownShowsTheSecondsLeftOrDots) {
    CountDown(ports, 5, false);
    EXPECT_EQ(ports.report, "5 4 3 2 1 \n");
    // Five numbers, each shown for a second, so the simulated clock has passed 5 by the end.
    EXPECT_GT(ports.clock, 5.0);
    ports.report.clear();
    CountDown(ports, 3, true);
    EXPECT_EQ(ports.report, "...\n");
    ports.report.clear();
    // The two count-downs above have moved the clock past 1.5, so without this the condition below
    // would cancel before the first number.
    ports.clock = 0;
    ports.cancelWhen = [this] { return ports.clock > 1.5; };
    CountDown(ports, 5, false);
    // 5 is shown at 0 seconds and 4 at 1; the cancellation past 1.5 comes before 3 is due at 2.
    EXPECT_EQ(ports.report, "5 4 ") << "a cancelled count-down ends at once, without its line end";
}

TEST(UpdatesPage, ListsTheLinksEscapedWithTheNewOnesMarkedAndOnlyWebAddressesAsLinks) {
    PageLink newer;
    // Text and address both hold characters with a meaning in HTML, so each has to be escaped: &
    // and the quotes inside the attribute, < and > in the text.
    newer.text = "Varigram <4.01> & more";
    newer.address = "http://h/varigram4-01.exe?a=1&b=\"2\"";
    newer.marked = true;
    PageLink script;
    script.text = "Click";
    // Not a web address, so it is listed as plain text with the address in brackets and cannot be
    // clicked.
    script.address = "javascript:alert(1)";
    PageLink picture;
    // Without a text of its own, a link shows its address.
    picture.address = "https://h/pic";
    PageLink anchor;
    anchor.text = "Top";
    const std::string page = UpdatesPage("http://h/software/downloads.htm", {newer, script, picture, anchor});
    EXPECT_NE(page.find("<li><a href=\"http://h/varigram4-01.exe?a=1&amp;b=&quot;2&quot;\">Varigram &lt;4.01&gt; "
                        "&amp; more</a>" +
                        std::string(kNewMarker) + "</li>"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("<li>Click (javascript:alert(1))</li>"), std::string::npos) << page;
    EXPECT_NE(page.find("<li><a href=\"https://h/pic\">https://h/pic</a></li>"), std::string::npos) << page;
    EXPECT_EQ(page.find("Top"), std::string::npos) << "an anchor without an address is no link";
    EXPECT_NE(page.find("<a href=\"http://h/software/downloads.htm\">"), std::string::npos);
}

}  // namespace
}  // namespace vg
