// The Web Builder menu's logic: its ticks on opening, and what each handler stores.
#include "varigram/web/logic/web_builder_menu.h"

#include <gtest/gtest.h>

#include "tests/varigram/web/logic/web_fixture.h"

namespace vg::testing {
namespace {

class WebBuilderMenuTest : public WebTest {
protected:
    // WebTest's constructor has already put an empty settings store in place when this runs, so
    // `settings` begins with the values an empty store gives. It is a loaded copy: a test that
    // writes to the store directly has to load it again before the menu can see the change.
    WebBuilderMenuTest() { LoadWebSettings(settings, UnknownKindKeys::keep); }

    // Questions answered from the test's fields; each one asked is recorded.
    WebBuilderQuestions questions() {
        // The functions capture the fixture and read its answer fields when they are asked, not
        // when questions() is called, so a test sets the field first and can then pass a fresh set
        // of questions to each handler.
        WebBuilderQuestions ask;
        ask.input = [this](const std::string& prompt, const std::string& title, const std::string& defaultText) {
            // Recorded as "title|default", so a test can check which text the box was opened with.
            asked.push_back(title + "|" + defaultText);
            (void)prompt;
            return inputAnswer;
        };
        ask.multiLineInput = [this](const std::string& prompt, const std::string& title, const std::string& defaultText,
                                    bool& cancelled) {
            // The prompt is recorded here as well, between title and default, because the link
            // text test checks the wording and the proposed sample together.
            asked.push_back(title + "|" + prompt + "|" + defaultText);
            // Cancel travels by this flag and not by the answer, since an empty text is itself a
            // valid answer.
            cancelled = multiLineCancelled;
            return multiLineAnswer;
        };
        ask.chooseFolder = [this](const std::string& title, const std::string&, const std::string& start) {
            // Recorded as "title|start folder"; an empty start folder leaves nothing after the
            // bar.
            asked.push_back(title + "|" + start);
            return folderChosen;
        };
        return ask;
    }

    WebBuilderSettings settings;
    std::vector<std::string> asked;
    std::string inputAnswer;
    std::string multiLineAnswer;
    bool multiLineCancelled = false;
    // No value stands for a dialog that was closed without choosing.
    std::optional<std::string> folderChosen;
};

TEST_F(WebBuilderMenuTest, AFreshStoreTicksNeverMaximumTheMainChartThePathAndTheAbsolutePath) {
    const WebBuilderMenuState m = WebBuilderMenuOnOpening(settings);
    EXPECT_TRUE(m.never);
    EXPECT_FALSE(m.always || m.changed);
    // The state holds the place of the ticked quality in the menu, not the stored number: further
    // down a stored 50 gives place 1.
    EXPECT_EQ(m.quality, 3);
    EXPECT_EQ(m.includeKind, (std::array<bool, 3>{true, false, false}));
    EXPECT_TRUE(m.folderUsePath);
    EXPECT_FALSE(m.folderOther || m.keepStructure || m.removeSpaces || m.linkToChartFile);
    EXPECT_TRUE(m.absolutePath);
    EXPECT_FALSE(m.autoRefresh);
    EXPECT_EQ(m.autoRefreshCaption, "Set web pages to &Refresh automatically (currently unset)...");
}

TEST_F(WebBuilderMenuTest, TheCloseOptionsAndQualitiesAreStoredAndTicked) {
    // This choice needs both keys set. The store writes true as "-1" and false as "0".
    SetWebCloseOption(settings, WebCloseOption::onlyIfChanged);
    EXPECT_EQ(stored("Jpeg", "MadeWhenClose"), "-1");
    EXPECT_EQ(stored("Jpeg", "MadeOnlyIfDataChanged"), "-1");
    EXPECT_TRUE(WebBuilderMenuOnOpening(settings).changed);
    SetWebCloseOption(settings, WebCloseOption::never);
    EXPECT_EQ(stored("Jpeg", "MadeWhenClose"), "0");
    EXPECT_EQ(stored("Jpeg", "MadeOnlyIfDataChanged"), "-1") << "Never leaves the other option";
    // Since Never left MadeOnlyIfDataChanged set, Always has to clear it; otherwise the pair of
    // keys would again read as "only if changed".
    SetWebCloseOption(settings, WebCloseOption::always);
    EXPECT_EQ(stored("Jpeg", "MadeOnlyIfDataChanged"), "0");
    EXPECT_TRUE(WebBuilderMenuOnOpening(settings).always);
    SetWebQuality(settings, 50);
    EXPECT_EQ(stored("Jpeg", "Quality"), "50");
    EXPECT_EQ(WebBuilderMenuOnOpening(settings).quality, 1);
    // A quality another program wrote ticks none.
    setting("Jpeg", "Quality", "33");
    // The line before went round `settings` straight into the store, so the copy must be loaded
    // anew.
    LoadWebSettings(settings, UnknownKindKeys::keep);
    EXPECT_EQ(WebBuilderMenuOnOpening(settings).quality, -1);
    // Kind 1 is stored as GTR and kind 0 as GTM. From the fresh state {true, false, false},
    // flipping both gives {false, true, false}.
    FlipIncludedWebChartKind(settings, 1);
    EXPECT_EQ(stored("JpegWhichCharts", "GTR"), "-1");
    FlipIncludedWebChartKind(settings, 0);
    EXPECT_EQ(stored("JpegWhichCharts", "GTM"), "0");
    // Loading again proves that the flips reached the store and not just the object in memory.
    LoadWebSettings(settings, UnknownKindKeys::keep);
    EXPECT_EQ(WebBuilderMenuOnOpening(settings).includeKind, (std::array<bool, 3>{false, true, false}));
}

TEST_F(WebBuilderMenuTest, TheRefreshTimeIsANumberOfAtLeastNought) {
    inputAnswer = "abc";
    EditWebRefreshTime(questions());
    EXPECT_EQ(windows.prompts().back(), "Please enter a valid number.");
    // A negative number does parse, so it gets its own message instead of the one for text that is
    // no number.
    inputAnswer = "-5";
    EditWebRefreshTime(questions());
    EXPECT_EQ(windows.prompts().back(), "Only a number>=0 can be entered.");
    // "(none)" is what stored() returns for a key that does not exist, so neither refused entry
    // wrote anything.
    EXPECT_EQ(stored("Jpeg", "RefreshTime0None"), "(none)");
    inputAnswer = "30";
    EditWebRefreshTime(questions());
    EXPECT_EQ(stored("Jpeg", "RefreshTime0None"), "30");
    // `settings` was neither handed to the edit nor loaded again, so the opening menu has to pick
    // up the new time by itself.
    EXPECT_EQ(WebBuilderMenuOnOpening(settings).autoRefreshCaption,
              "Web pages set to &Refresh automatically after 30 seconds - click to change ...");
    inputAnswer = "";  // Cancel
    // An empty answer ends the edit quietly: the 30 stays, and the box had been opened with it as
    // its default.
    EditWebRefreshTime(questions());
    EXPECT_EQ(stored("Jpeg", "RefreshTime0None"), "30");
    EXPECT_EQ(asked.back(), "Refresh Rate|30");
    // Nought passes the >=0 check and is stored as "0", yet it counts as no refresh, so the menu
    // shows no tick.
    inputAnswer = "0";
    EditWebRefreshTime(questions());
    EXPECT_EQ(stored("Jpeg", "RefreshTime0None"), "0");
    EXPECT_FALSE(WebBuilderMenuOnOpening(settings).autoRefresh);
    // A number that is too large is refused with the message for invalid numbers, not with the one
    // for negatives.
    inputAnswer = "40000";
    EditWebRefreshTime(questions());
    EXPECT_EQ(windows.prompts().back(), "Please enter a valid number.");
}

TEST_F(WebBuilderMenuTest, TheWebFolderIsChosenConfirmedAndClearedAfterAQuestion) {
    UseChartFolderForWebFiles(settings);
    EXPECT_TRUE(windows.boxes.empty()) << "an empty folder asks nothing";
    EXPECT_EQ(stored("Jpeg", "Folder"), "");
    folderChosen = "/srv/web";
    // The chosen folder is stored only after the user confirms it in a box, so one answer has to
    // be ready.
    windows.answers = {kAnswerOk};
    ChooseWebFolder(settings, questions());
    EXPECT_EQ(asked.back(), "Folder for Web Files|");
    EXPECT_EQ(windows.prompts().back(), "The folder is:\r\n/srv/web\r\nClick on OK if this is correct.");
    EXPECT_EQ(stored("Jpeg", "Folder"), "/srv/web");
    EXPECT_TRUE(WebBuilderMenuOnOpening(settings).folderOther);
    // Once a folder is set, clearing it asks first; No leaves it in place and Yes, below, empties
    // the key.
    windows.answers = {kAnswerNo};
    UseChartFolderForWebFiles(settings);
    EXPECT_EQ(windows.boxes.back().title, "Change Web Folder");
    EXPECT_EQ(windows.boxes.back().buttons, 3 + 256 + kBoxExclamation);
    EXPECT_EQ(stored("Jpeg", "Folder"), "/srv/web");
    windows.answers = {kAnswerYes};
    UseChartFolderForWebFiles(settings);
    EXPECT_EQ(stored("Jpeg", "Folder"), "");
    // Cancel in the folder dialog, or at the confirmation, changes nothing.
    folderChosen.reset();
    ChooseWebFolder(settings, questions());
    folderChosen = "/elsewhere";
    // This time a folder was chosen and the confirmation is reached, so only the Cancel answer
    // keeps "/elsewhere" out of the store.
    windows.answers = {kAnswerCancel};
    ChooseWebFolder(settings, questions());
    EXPECT_EQ(stored("Jpeg", "Folder"), "");
}

TEST_F(WebBuilderMenuTest, TheKeptStructureFolderIsExplainedChosenAndNeedsAWebFolder) {
    folderChosen = "/vg";
    // The handler shows more than one box: the first explains the setting, the last is the note
    // about the web folder.
    windows.answers = {kAnswerOk, kAnswerOk};
    ChooseKeptStructureFolder(settings, questions());
    EXPECT_NE(windows.prompts().at(0).find("The current folder to determine the relative path is unset."),
              std::string::npos);
    // Regression: the example named Windows folders.
    EXPECT_NE(windows.prompts().at(0).find("if the web folder was set as /srv/web and a Varigram file was in "
                                           "/home/quality/VG/Main/varigram.vgc then if the folder used to "
                                           "determine the relative path was set as /home/quality/VG then a new "
                                           "folder would be created /srv/web/Main and the web page"),
              std::string::npos);
    // No backslash may appear anywhere in the explanation, which catches a Windows path outside
    // the quoted example too.
    EXPECT_EQ(windows.prompts().at(0).find('\\'), std::string::npos);
    EXPECT_EQ(stored("Jpeg", "AbsoluteFolderToGenerateRelativeLinks"), "/vg");
    // The note is shown because the fresh store has no web folder. The setting is stored and
    // ticked all the same.
    EXPECT_EQ(windows.prompts().back(),
              "Note that for this setting to have effect the folder where the web files will be needs to be set.");
    EXPECT_TRUE(WebBuilderMenuOnOpening(settings).keepStructure);
}

TEST_F(WebBuilderMenuTest, TheLinkTextIsProposedTrimmedAndRemovedWhenEmptied) {
    // The blanks at both ends go and the line break in the middle becomes a single space.
    multiLineAnswer = "  To add comments\r\nClick Here.  ";
    EditLinkToChartFileText(settings, questions());
    // The entry is "title|prompt|default", so this match spans the end of the prompt and the start
    // of the sample text.
    EXPECT_NE(asked.back().find("A sample has been provided below. To remove the link clear the text below.|If you "
                                "have Varigram installed"),
              std::string::npos);
    EXPECT_EQ(stored("Jpeg", "LinkToVarigramFileText"), "To add comments Click Here.");
    // The answer is empty as well, so only the flag can tell this Cancel from a request to remove
    // the link, which the same empty answer makes a few lines below.
    multiLineCancelled = true;
    multiLineAnswer = "";
    EditLinkToChartFileText(settings, questions());
    EXPECT_EQ(stored("Jpeg", "LinkToVarigramFileText"), "To add comments Click Here.");
    EXPECT_NE(asked.back().find("|To add comments Click Here."), std::string::npos) << "the text as it stands";
    multiLineCancelled = false;
    EditLinkToChartFileText(settings, questions());
    EXPECT_EQ(stored("Jpeg", "LinkToVarigramFileText"), "");
    // The two flips start from opposite states in a fresh store: the path is shown, so it goes to
    // "0", while removing spaces is off and goes to "-1".
    FlipShowChartFilePath(settings);
    EXPECT_EQ(stored("Jpeg", "ShowVarigramFileAbsolutePath"), "0");
    FlipRemoveSpacesLowercase(settings);
    EXPECT_EQ(stored("Jpeg", "RemoveSpacesLowercaseFilenames"), "-1");
}

}  // namespace
}  // namespace vg::testing
