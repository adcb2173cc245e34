// The connection string kept in the object around its file, its password in the secret store,
// and the tools of the connection-string panel: the editor of the whole string (Make), Show and
// the connection test's answers that need no database.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hookup/logic/conn_wizard.h"
#include "platform/secrets/logic/secret_store.h"
#include "platform/settings/user_settings.h"
#include "shared/passwords/password_scrambling.h"
#include "tapline/attachment/cls_data.h"
#include "tests/hookup/logic/wizard_test_support.h"

namespace vg::hookup {
namespace {

using testing::WizardTest;

constexpr const char* kMdbPrefix = "Provider=MSDASQL;Driver={Microsoft Access Driver (*.mdb)};Dbq=";

// The beginning of the text, as long as the text it is compared with.
std::string head(const std::string& text, const std::string& like) { return text.substr(0, like.size()); }

class ConnectionTools : public WizardTest {
protected:
    // The connection-string panel of a new Access file.
    void onAccessFile(const std::string& file) {
        startAtStart();
        window.files = {file};
        chooseSource(SourceOption::AccessFile);
        ASSERT_EQ(panel(), kConnectionStringPanel);
    }
    ArgumentBox& box(int i) { return wizard->form.arguments.pairs.at(static_cast<std::size_t>(i)); }
    std::string setting(const char* key) { return GetSetting("Hookup", "OtherDB", key, "(none)"); }
};

TEST_F(ConnectionTools, AnAccessFileIsKeptAroundItsNameWithItsPasswordInTheStore) {
    onAccessFile("/data/x.mdb");
    EXPECT_EQ(MakeConnStringFromArguments(wizard->form.arguments), std::string(kMdbPrefix) + "/data/x.mdb;");
    EXPECT_TRUE(wizard->SplitConnectionStringAtFileName(MakeConnStringFromArguments(wizard->form.arguments)));
    EXPECT_EQ(conn.ExDataOtherBeforeFileName, kMdbPrefix);
    EXPECT_EQ(conn.ExDataOtherAfterFileName, ";");
    EXPECT_EQ(setting("StringBefore"), kMdbPrefix);
    EXPECT_EQ(setting("StringAfter"), ";");

    box(3).text = "s3cret";
    const std::string built = MakeConnStringFromArguments(wizard->form.arguments);
    ASSERT_EQ(built.size(), std::string(kMdbPrefix).size() + 11 + 5 + 7 + 1);
    EXPECT_EQ(built.substr(built.size() - 12, 5), "Pwd=^");
    wizard->Next();
    EXPECT_EQ(panel(), kRowsPanel);
    EXPECT_EQ(conn.ExDataOtherAfterFileName.substr(0, 13), ";Pwd=@secret:");
    EXPECT_EQ(wizard->GetADOOpenString(""), std::string(kMdbPrefix) + "/data/x.mdb;Pwd=s3cret;");
    for (const std::string& kept : {conn.ExDataOtherAfterFileName, setting("StringAfter")}) {
        EXPECT_EQ(kept.find("s3cret"), std::string::npos);
        EXPECT_EQ(kept.find(ScramblePassword("s3cret")), std::string::npos);
    }

    // The data wizard's link reads the same parts back in the clear.
    tapline::clsData link;
    link.ExDataFileType = conn.ExDataFileType;
    link.ExDataFileName = conn.ExDataFileName;
    link.ExDataOtherBeforeFileName = conn.ExDataOtherBeforeFileName;
    link.ExDataOtherAfterFileName = conn.ExDataOtherAfterFileName;
    EXPECT_EQ(link.GetADOOpenString(""), wizard->GetADOOpenString(""));
}

TEST_F(ConnectionTools, AStringIsSplitAtItsFileOrKeptWholeWithout) {
    startAtStart();
    const std::string longString = "DSN=x;" + std::string(244, 'a');
    EXPECT_TRUE(wizard->SplitConnectionStringAtFileName(longString));
    EXPECT_EQ(conn.ExDataOtherBeforeFileName, longString.substr(0, 100));
    EXPECT_EQ(conn.ExDataOtherAfterFileName, longString.substr(100));
    EXPECT_EQ(setting("StringWhenNoFile"), longString);

    // A file that the string does not hold: asked; Cancel keeps the object as it was.
    conn.ExDataFileName = "/d/x.db";
    answers = {2};
    EXPECT_FALSE(wizard->SplitConnectionStringAtFileName("Database=/e/y.db;"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].buttons, 49);
    const std::string asked =
        "Varigram cannot locate the original filename in the connection string:\r\n\r\n/d/x.db\r\n";
    EXPECT_EQ(head(boxes[0].prompt, asked), asked);
    EXPECT_EQ(conn.ExDataOtherBeforeFileName, longString.substr(0, 100));
    EXPECT_EQ(conn.ExDataFileName, "/d/x.db");

    // OK keeps it whole, without a file to follow: joined, the parts give it back.
    EXPECT_TRUE(wizard->SplitConnectionStringAtFileName("Database=/e/y.db;"));
    EXPECT_EQ(conn.ExDataFileName, "");
    EXPECT_EQ(conn.ExDataOtherBeforeFileName + conn.ExDataFileName + conn.ExDataOtherAfterFileName,
              "Database=/e/y.db;");
    EXPECT_EQ(wizard->GetADOOpenString(""), "Database=/e/y.db;");
}

TEST_F(ConnectionTools, TheOpenStringOfAnAccessFileAndOfAScrambledPassword) {
    startAtStart();
    conn.ExDataFileType = 1;
    EXPECT_EQ(wizard->GetADOOpenString("/d/X.MDB"),
              std::string("Provider=MSDASQL;Driver={Microsoft Access Driver (*.mdb)};DBQ=/d/X.MDB;") +
                  "Persist Security Info=False");
    EXPECT_EQ(conn.ExDataOtherAfterFileName, ";Persist Security Info=False");
    conn.ExDataFileType = 4;
    conn.ExDataOtherBeforeFileName = "DSN=x;PWD=" + ScramblePassword("Upper1");
    conn.ExDataOtherAfterFileName.clear();
    conn.ExDataFileName.clear();
    EXPECT_EQ(wizard->GetADOOpenString(""), "DSN=x;PWD=Upper1");
}

TEST_F(ConnectionTools, ShowCopiesTheStringAndNeverShowsThePassword) {
    onAccessFile("/data/x.mdb");
    box(3).text = "s3cret";
    wizard->ShowConnectionString();
    const std::string& copied = window.clipboard;
    const std::string kept = std::string(kMdbPrefix) + "/data/x.mdb;Pwd=@secret:";
    EXPECT_EQ(head(copied, kept), kept);
    ASSERT_FALSE(boxes.empty());
    const std::string& shown = boxes.back().prompt;
    EXPECT_EQ(boxes.back().buttons, 64);
    const std::string message = copied + "\r\n\r\nThe connection string has been copied to the clipboard. Note";
    EXPECT_EQ(head(shown, message), message);
    for (const std::string& text : {copied, shown}) {
        EXPECT_EQ(text.find("s3cret"), std::string::npos);
        EXPECT_EQ(text.find('^'), std::string::npos);
        EXPECT_EQ(text.find("ncrypt"), std::string::npos);
    }
    EXPECT_EQ(box(3).text, "s3cret");
    EXPECT_EQ(conn.ExDataOtherBeforeFileName, "");  // nothing stored

    // Nothing to show: an empty string, and the message begins with the empty line.
    conn = clsConn();
    startAtStart();
    chooseSource(SourceOption::OtherDatabase, 16);
    window.clipboard = "before";
    wizard->form.arguments = ArgumentBoxes{};
    wizard->ShowConnectionString();
    EXPECT_EQ(window.clipboard, "");
    EXPECT_EQ(head(boxes.back().prompt, "\r\n\r\nTh"), "\r\n\r\nTh");
}

TEST_F(ConnectionTools, MakeEditsTheStringAsKeptAndBuildsTheBoxesFromWhatComesBack) {
    onAccessFile("/data/x.mdb");
    box(3).text = "s3cret";
    wizard->Make();  // cancelled
    ASSERT_EQ(window.edited.size(), 1u);
    const std::string kept = std::string(kMdbPrefix) + "/data/x.mdb;Pwd=@secret:";
    EXPECT_EQ(head(window.edited[0], kept), kept);
    EXPECT_EQ(window.edited[0].find("s3cret"), std::string::npos);
    for (const ArgumentBox& pair : wizard->form.arguments.pairs) EXPECT_TRUE(pair.visible) << pair.keyword;
    EXPECT_TRUE(wizard->form.arguments.othersVisible);
    EXPECT_EQ(box(3).text, "s3cret");

    // A password typed into the editor in the clear goes to the store as well.
    window.editor = [](const std::string& s) { return s.substr(0, s.find(";Pwd=")) + ";Pwd=n3w;Mode=Read"; };
    wizard->Make();
    EXPECT_EQ(box(3).text, "n3w");
    EXPECT_EQ(wizard->form.arguments.others, "Mode=Read");
    EXPECT_EQ(conn.ExDataOtherAfterFileName.find("n3w"), std::string::npos);

    // Another file inside the editor: the file is no longer found, and Cancel keeps it all.
    window.editor = [](const std::string&) { return std::string("Driver={MDBTools};Dbq=/other/y.mdb;"); };
    boxes.clear();
    answers = {2};
    const std::string before = conn.ExDataOtherBeforeFileName;
    wizard->Make();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(head(boxes[0].prompt, "Varigram cannot loca"), "Varigram cannot loca");
    EXPECT_EQ(conn.ExDataOtherBeforeFileName, before);
}

TEST_F(ConnectionTools, AnOfficeDataSourceIsNeitherEditedNorOpened) {
    startAtStart();
    chooseSource(SourceOption::OtherDatabase, 14);
    ASSERT_EQ(panel(), kConnectionStringPanel);
    boxes.clear();
    wizard->Test();
    wizard->Make();
    // Test and Make say what reading it says.
    EXPECT_EQ(prompts(),
              (std::vector<std::string>(
                  2, "Office data sources cannot be reached: this system has no connection to an office suite")));
    EXPECT_TRUE(window.edited.empty());
}

class RefusingStore : public SecretStore {
public:
    std::string description() const override { return "the refusing store"; }
    std::optional<std::string> read(const std::string&) override { return std::nullopt; }
    void write(const std::string&, const std::string&) override {
        throw SecretStoreError("the refusing store is full");
    }
    void remove(const std::string&) override {}
};

TEST_F(ConnectionTools, APasswordTheStoreCannotTakeIsNeverStored) {
    onAccessFile("/data/x.mdb");
    box(3).text = "s3cret";
    const auto previous = installSecretStore(std::make_shared<RefusingStore>());
    boxes.clear();
    wizard->Next();
    installSecretStore(previous);
    EXPECT_EQ(panel(), kConnectionStringPanel);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, "The password of the connection could not be kept: the refusing store is full");
    EXPECT_EQ(conn.ExDataOtherBeforeFileName, "");
}

// The store in force, in memory.
class MemoryStore : public SecretStore {
public:
    std::string description() const override { return "the test's store"; }
    std::optional<std::string> read(const std::string& key) override {
        const auto it = entries.find(key);
        return it == entries.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void write(const std::string& key, const std::string& secret) override { entries[key] = secret; }
    void remove(const std::string& key) override { entries.erase(key); }
    std::map<std::string, std::string> entries;
};

// The passwords typed while the wizard runs reach the store once, when it finishes with the link:
// one shown or tested and typed again, and all of a cancelled wizard, leave nothing behind; a
// changed password replaces the one kept, which the link kept before then reads.
TEST_F(ConnectionTools, TypedPasswordsAreKeptOnceWhenTheWizardFinishesAndNotAtAllWhenCancelled) {
    const auto store = std::make_shared<MemoryStore>();
    const auto previous = installSecretStore(store);
    struct Run {
        std::vector<std::string> typed;  // each shown, the last taken by Next
        bool finishes;
        std::map<std::string, std::string>::size_type entries;
    };
    std::string firstLink;
    for (const Run& run : {Run{{"wrong1", "s3cret"}, false, 0}, Run{{"wrong1", "s3cret"}, true, 1},
                           Run{{"n3w"}, false, 1}, Run{{"n3w"}, true, 1}}) {
        SCOPED_TRACE(run.typed.back() + (run.finishes ? " finished" : " cancelled"));
        conn = clsConn();
        conn.blnEnterAtStart = true;
        const ConnWizardRunner before = InstallConnWizardRunner([&](clsConn&) {
            onAccessFile("/data/x.mdb");
            for (const std::string& password : run.typed) {
                box(3).text = password;
                wizard->ShowConnectionString();
            }
            wizard->Next();
            EXPECT_EQ(panel(), kRowsPanel);
            // Meanwhile the wizard's own string reads the password typed.
            EXPECT_EQ(wizard->GetADOOpenString(""),
                      std::string(kMdbPrefix) + "/data/x.mdb;Pwd=" + run.typed.back() + ";");
            return !run.finishes;
        });
        conn.Show();
        InstallConnWizardRunner(before);
        EXPECT_EQ(conn.Cancel(), !run.finishes);
        EXPECT_EQ(store->entries.size(), run.entries);
        for (const auto& [key, password] : store->entries) {
            EXPECT_NE(password, "wrong1");
            if (!run.finishes) EXPECT_NE(password, run.typed.back());
        }
        if (run.finishes && firstLink.empty()) firstLink = conn.ExDataOtherAfterFileName;
    }
    // The link kept first now reads the password typed last.
    tapline::clsData link;
    link.ExDataFileType = conn.ExDataFileType;
    link.ExDataFileName = conn.ExDataFileName;
    link.ExDataOtherBeforeFileName = conn.ExDataOtherBeforeFileName;
    link.ExDataOtherAfterFileName = firstLink;
    EXPECT_EQ(link.GetADOOpenString(""), std::string(kMdbPrefix) + "/data/x.mdb;Pwd=n3w;");
    installSecretStore(previous);
}

}  // namespace
}  // namespace vg::hookup
