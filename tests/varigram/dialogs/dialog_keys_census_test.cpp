// The census of the dialogs that the programs and their components can open: every class of the
// tree that derives from QDialog has its keys checked by a test (Enter presses the default button
// and Esc Cancel or Close), and a test names it in that check (tests/support/dialog_keys.h).
// A dialog added without such a test fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/build_paths.h"

namespace vg::testing {
namespace {

namespace fs = std::filesystem;

fs::path treeRoot() { return fs::path(test::TestDataDir()).parent_path().parent_path(); }

// Read whole at once: the tests are built unoptimised, where reading a character at a time is slow.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// The C++ sources and headers below the folder.
std::vector<fs::path> sourcesIn(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) found.push_back(entry.path());
    }
    return found;
}

// Every class of the program folders that derives from QDialog.
std::set<std::string> dialogClasses() {
    const std::regex derived(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+QDialog\b)");
    std::set<std::string> classes;
    for (const char* folder : {"varigram", "tapline", "hookup", "sleuth", "pinpoint", "lookout", "promptkit",
                               "controls", "shared", "webloom", "updater"})
        for (const fs::path& file : sourcesIn(treeRoot() / folder)) {
            const std::string text = contentOf(file);
            // Most sources name no dialog: the expression is slow on them for nothing.
            if (text.find("QDialog") == std::string::npos) continue;
            for (std::sregex_iterator m(text.begin(), text.end(), derived), end; m != end; ++m)
                classes.insert((*m)[1].str());
        }
    return classes;
}

// The tests that check keys, each whole: a dialog is checked where one of them gives its class's
// name quoted.
std::vector<std::string> testsThatCheckKeys() {
    std::vector<std::string> texts;
    for (const fs::path& file : sourcesIn(treeRoot() / "tests")) {
        std::string text = contentOf(file);
        if (text.find("ExpectDialogKeys(") != std::string::npos ||
            text.find("ExpectKeysOfEveryDialog(") != std::string::npos)
            texts.push_back(std::move(text));
    }
    return texts;
}

TEST(DialogKeysCensus, EveryDialogOfTheProgramsHasItsKeysChecked) {
    const std::set<std::string> dialogs = dialogClasses();
    EXPECT_GE(dialogs.size(), 50u) << "the census found the program's dialogs";
    const std::vector<std::string> tests = testsThatCheckKeys();
    std::vector<std::string> unchecked;
    for (const std::string& dialog : dialogs) {
        const std::string quoted = '"' + dialog + '"';
        if (std::none_of(tests.begin(), tests.end(),
                         [&](const std::string& text) { return text.find(quoted) != std::string::npos; }))
            unchecked.push_back(dialog);
    }
    EXPECT_EQ(unchecked, std::vector<std::string>{}) << "dialogs whose keys no test checks";
}

}  // namespace
}  // namespace vg::testing
