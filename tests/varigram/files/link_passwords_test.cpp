// The password of a chart's database link: a chart file from elsewhere may carry it scrambled
// or in the clear; once the chart is open, the password is in the secret store and neither the
// chart file saved, nor the undo files, nor the autosave copy holds it in any form.
#include "varigram/files/link_passwords.h"

#include <dirent.h>

#include "platform/secrets/logic/secret_store.h"
#include "platform/shell/temp_files.h"
#include "shared/passwords/connection_passwords.h"
#include "shared/passwords/password_scrambling.h"
#include "tests/varigram/files/files_fixture.h"
#include "varigram/commands/chart_command.h"
#include "varigram/files/autosave.h"
#include "varigram/files/open_chart.h"
#include "varigram/files/save_chart.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/undo/undo_history.h"

namespace vg::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPassword = "Tulip-42x";
constexpr const char* kLinkAfter = ";Persist Security Info=False;";

class LinkPasswordsTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        fs::create_directories(folder / "charts");
        fs::create_directories(folder / "undo");
        fs::create_directories(folder / "keys");
        store_ = std::make_shared<FileSecretStore>((folder / "keys/passwords").string());
        previousStore_ = installSecretStore(store_);
        resetUndoHistory();
        setUndoTempFileMaker([this](Integer which) {
            return MakeUniqueTempFileIn({(folder / "undo").string()}, which == 1 ? "vgr" : "vgu");
        });
        OpenUndoRedoFiles(0);
    }
    void TearDown() override {
        resetUndoHistory();
        setUndoTempFileMaker(nullptr);
        installSecretStore(previousStore_);
        FilesTest::TearDown();
    }

    // A chart file as older versions wrote it: its database link with the password in it.
    std::string writeOldChart(const std::string& name, const std::string& before) {
        SetNewChartDefaults();
        WorkingChart& c = workingChart();
        c.Title[0] = "Fill weights";
        c.ExDataFileType = 4;
        c.ExDataTable = "weights";
        c.ExDataOtherBeforeFileName = before;
        c.ExDataOtherAfterFileName = kLinkAfter;
        const std::string file = path("charts/" + name);
        SaveChart(file, false, "");
        EXPECT_EQ(coreState().lngErrorCode, 0);
        EXPECT_NE(readBytes(file).find(before), std::string::npos) << "the fixture holds the password";
        resetWorkingChart();
        return file;
    }
    static void open(const std::string& file) {
        Integer warnings = 0;
        OpenChartFile(file, warnings, false, false, true);
        EXPECT_EQ(coreState().lngErrorCode, 0);
    }
    // Every file under the folder (the secret store's own folder aside) that holds the text.
    std::vector<std::string> filesHolding(const std::string& text) const {
        std::vector<std::string> holding;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().parent_path() == folder / "keys") continue;
            if (readBytes(entry.path().string()).find(text) != std::string::npos)
                holding.push_back(entry.path().string());
        }
        return holding;
    }

    std::shared_ptr<FileSecretStore> store_;
    std::shared_ptr<SecretStore> previousStore_;
};

TEST_F(LinkPasswordsTest, NoSavedUndoOrAutosavedFileHoldsThePassword) {
    const std::string scrambled = ScramblePassword(kPassword);
    ASSERT_NE(scrambled, kPassword);
    const struct {
        const char* name;
        std::string before;
    } forms[] = {
        {"scrambled.vgc", "Driver={PostgreSQL Unicode};Server=db;Database=plant;Uid=ann;Pwd=" + scrambled},
        {"clear.vgc",
         std::string("Driver={PostgreSQL Unicode};Server=db;Database=plant;Uid=ann;Password=") + kPassword},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        const std::string file = writeOldChart(form.name, form.before);
        open(file);
        WorkingChart& c = workingChart();
        const std::string before = c.ExDataOtherBeforeFileName;
        EXPECT_EQ(before.find(kPassword), std::string::npos);
        EXPECT_NE(before.find("=@secret:conn-"), std::string::npos) << before;
        EXPECT_EQ(c.ExDataOtherAfterFileName, kLinkAfter);
        // The connection handed to a driver has the password back.
        EXPECT_EQ(ResolveConnectionPasswords(before + c.ExDataOtherAfterFileName),
                  form.before.substr(0, form.before.rfind('=') + 1) + kPassword + kLinkAfter);

        // A change of the user's (an undo step), an autosave pass, then the save.
        {
            ChartCommand command({.description = "Titles"});
            c.Title[0] = "Fill weights, line 3";
        }
        StoreChartInSlot(coreState().intCurrentChartSlot);
        RunAutosavePass(45000.5, [](bool) {});
        ASSERT_TRUE(fs::exists(fs::path(file).replace_extension(".Tmp")));
        EXPECT_FALSE(readBytes(undoRedoFiles().strUndoFileName).empty());
        SaveChart(file, false, "");
        EXPECT_EQ(coreState().lngErrorCode, 0);

        EXPECT_EQ(filesHolding(kPassword), std::vector<std::string>{});
        EXPECT_EQ(filesHolding(scrambled), std::vector<std::string>{});
        EXPECT_NE(readBytes(file).find(before), std::string::npos) << "the file keeps the reference";
        EXPECT_EQ(readBytes(store_->filePath()).find(kPassword) != std::string::npos, true);

        // Opened again, the saved chart refers to the same entry.
        resetWorkingChart();
        resetChartSlots();
        open(file);
        EXPECT_EQ(workingChart().ExDataOtherBeforeFileName, before);
        resetWorkingChart();
        resetChartSlots();
    }
    EXPECT_TRUE(messages.empty()) << messages.front().prompt;
}

// The old file read twice keeps one entry; two links of one server with other passwords keep two.
TEST_F(LinkPasswordsTest, EachLinkKeepsOneEntry) {
    WorkingChart a;
    a.ExDataFileType = 4;
    a.ExDataOtherBeforeFileName = "DSN=plant;Uid=ann;Pwd=one";
    WorkingChart again = a;
    WorkingChart other = a;
    other.ExDataOtherBeforeFileName = "DSN=plant;Uid=ann;Pwd=two";
    for (WorkingChart* c : {&a, &again, &other}) EXPECT_EQ(ProtectLinkPasswords(*c), "");
    EXPECT_EQ(a.ExDataOtherBeforeFileName, again.ExDataOtherBeforeFileName);
    EXPECT_NE(a.ExDataOtherBeforeFileName, other.ExDataOtherBeforeFileName);
    EXPECT_EQ(ResolveConnectionPasswords(other.ExDataOtherBeforeFileName), "DSN=plant;Uid=ann;Pwd=two");

    // A link without a password, or with a reference already, is left as it is.
    WorkingChart plain;
    plain.ExDataOtherBeforeFileName = "DSN=plant;Trusted_Connection=Yes";
    WorkingChart kept = a;
    EXPECT_EQ(ProtectLinkPasswords(plain), "");
    EXPECT_EQ(ProtectLinkPasswords(kept), "");
    EXPECT_EQ(plain.ExDataOtherBeforeFileName, "DSN=plant;Trusted_Connection=Yes");
    EXPECT_EQ(kept.ExDataOtherBeforeFileName, a.ExDataOtherBeforeFileName);
}

// A store that cannot take the password is reported; the chart still opens, as it was read.
TEST_F(LinkPasswordsTest, AStoreThatRefusesIsReported) {
    class RefusingStore : public SecretStore {
    public:
        std::string description() const override { return "the test's store"; }
        std::optional<std::string> read(const std::string&) override { return std::nullopt; }
        void write(const std::string&, const std::string&) override {
            throw SecretStoreError("the test's store is locked");
        }
        void remove(const std::string&) override {}
    };
    const std::string link = std::string("DSN=plant;Pwd=") + kPassword;
    const std::string file = writeOldChart("locked.vgc", link);
    installSecretStore(std::make_shared<RefusingStore>());
    open(file);
    EXPECT_EQ(workingChart().ExDataOtherBeforeFileName, link);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].prompt.find("could not be kept in the secret store: the test's store is locked"),
              std::string::npos)
        << messages[0].prompt;
    EXPECT_EQ(messages[0].prompt.find(kPassword), std::string::npos) << "the message does not show it";
}

}  // namespace
}  // namespace vg::test
