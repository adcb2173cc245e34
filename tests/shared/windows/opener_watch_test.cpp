// The watch of the desktop's opener as a program installs it: the opener runs while the event loop
// goes on, and once it has ended a failure is told, with the document's path, and a success is not.
#include "shared/windows/opener_watch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/shell/open_document.h"
#include "tests/support/stand_in_opener.h"

namespace vg {
namespace {

namespace fs = std::filesystem;

class OpenerWatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vgopenXXXXXX").string();
        folder = mkdtemp(pattern.data());
        document = folder + "/Varigram Manual.html";
        std::ofstream(document) << "<html></html>";
        InstallOpenerWatch([this](const std::string& message) { told.push_back(message); });
    }
    void TearDown() override {
        RemoveOpenerWatch();
        fs::remove_all(folder);
    }
    std::string folder, document;
    std::vector<std::string> told;
};

TEST_F(OpenerWatchTest, AnOpenerThatFailsIsToldWithTheDocumentWhileTheWindowsGoOn) {
    // It takes a while to fail: the caller is not held meanwhile.
    const testing::StandInOpener opener(folder, testing::StandInOpener::kNoMethod,
                                        "xdg-open: no method available for opening '%s'", 0.3);
    QElapsedTimer started;
    started.start();
    EXPECT_EQ(OpenDocument(document, OpenWithDesktop), kShellOpened);
    EXPECT_LT(started.elapsed(), 250) << "the opener was waited for";
    EXPECT_EQ(WatchedOpeners(), 1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !told.empty(); }, 20000));
    EXPECT_EQ(told, std::vector<std::string>{
                        OpenerEndMessage(document, 3, "xdg-open: no method available for opening '" + document + "'")});
    EXPECT_NE(told[0].find(document), std::string::npos);
    EXPECT_EQ(WatchedOpeners(), 0);
}

TEST_F(OpenerWatchTest, AnOpenerThatOpensTheDocumentIsNotTold) {
    const testing::StandInOpener opener(folder, 0, "");
    EXPECT_TRUE(OpenWithDesktop(document));
    ASSERT_TRUE(QTest::qWaitFor([] { return WatchedOpeners() == 0; }, 20000));
    QTest::qWait(50);
    EXPECT_EQ(opener.opened(), std::vector<std::string>{document});
    EXPECT_TRUE(told.empty()) << told.front();
}

}  // namespace
}  // namespace vg
