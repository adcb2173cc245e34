// The Web Builder menu's handlers. Flags are stored as "-1" and "0", numbers as their digits.
#include "varigram/web/logic/web_builder_menu.h"

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

// Carries the choices of the Web Builder menu between the settings object and the stored settings.
// On opening, the settings become ticks and a caption; a handler that changes an option updates
// the object and stores the same value at once, so the two stay in step. The refresh time is the
// exception: it is not held in the object but read from the store when needed. Handlers that ask
// for a folder or a text leave the setting alone when the question function is absent or the user
// cancels.
void storeFlag(const char* key, bool value) { SaveSetting(kMainApplication, kJpegSection, key, value ? "-1" : "0"); }
void storeText(const char* key, const std::string& value) { SaveSetting(kMainApplication, kJpegSection, key, value); }

void warnOfMenu(const std::string& text) { ShowMessageBox(text, kBoxExclamation); }

bool confirmFolder(const std::string& folder) {
    return ShowMessageBox(std::string("The folder is:") + kCrLf + folder + kCrLf + "Click on OK if this is correct.",
                          kBoxOkCancel + kBoxInformation) == kAnswerOk;
}

// An unset time reads as 0, which the menu and the refresh question both treat as no automatic
// refresh.
Integer storedRefreshTime() { return ReadNumberSetting(kMainApplication, kJpegSection, kRefreshTimeKey, 0); }

// Line breaks of the multi-line box become blanks.
std::string linesAsOne(const std::string& text) { return Replace(Replace(text, "\r\n", " "), "\n", " "); }

}  // namespace

WebBuilderMenuState WebBuilderMenuOnOpening(const WebBuilderSettings& s) {
    WebBuilderMenuState m;
    // Exactly one of never, changed and always is true. MadeOnlyIfDataChanged may still be set
    // while MadeWhenClose is off, so it counts only together with it.
    m.never = !s.MadeWhenClose;
    m.changed = s.MadeWhenClose && s.MadeOnlyIfDataChanged;
    m.always = s.MadeWhenClose && !s.MadeOnlyIfDataChanged;
    // Stays -1, with no quality marked, when the stored quality is not one of those in
    // kWebQualities.
    m.quality = -1;
    for (std::size_t i = 0; i < kWebQualities.size(); ++i)
        if (kWebQualities[i] == s.Quality) m.quality = static_cast<int>(i);
    m.includeKind = s.includeKind;
    m.removeSpaces = s.RemoveSpacesLowercaseFilenames;
    // The folder, the kept structure and the link have no switches of their own: an empty text
    // means off. The first two ticks are therefore always opposites.
    m.folderOther = !s.Folder.empty();
    m.folderUsePath = s.Folder.empty();
    m.keepStructure = !s.AbsoluteFolderToGenerateRelativeLinks.empty();
    m.linkToChartFile = !s.LinkToVarigramFileText.empty();
    m.absolutePath = s.ShowVarigramFileAbsolutePath;
    // Read once, so the tick and the seconds in the caption cannot disagree.
    const Integer refresh = storedRefreshTime();
    m.autoRefresh = refresh != 0;
    m.autoRefreshCaption = refresh != 0 ? "Web pages set to &Refresh automatically after " + std::to_string(refresh) +
                                              " seconds - click to change ..."
                                        : "Set web pages to &Refresh automatically (currently unset)...";
    return m;
}

void SetWebCloseOption(WebBuilderSettings& s, WebCloseOption option) {
    s.MadeWhenClose = option != WebCloseOption::never;
    storeFlag("MadeWhenClose", s.MadeWhenClose);
    // Leaves the second flag untouched in the object and in the store, so the last choice between
    // "always" and "only if changed" is remembered while the making is off.
    if (option == WebCloseOption::never) return;
    s.MadeOnlyIfDataChanged = option == WebCloseOption::onlyIfChanged;
    storeFlag("MadeOnlyIfDataChanged", s.MadeOnlyIfDataChanged);
}

void SetWebQuality(WebBuilderSettings& s, Long quality) {
    s.Quality = quality;
    storeText("Quality", std::to_string(quality));
}

void FlipIncludedWebChartKind(WebBuilderSettings& s, std::size_t kind) {
    // An index beyond the known kinds is ignored; without this the lines below would reach past
    // the ends of the arrays.
    if (kind >= kWebChartKinds.size()) return;
    s.includeKind[kind] = !s.includeKind[kind];
    // Stored under the kind's code, not its position, so reordering kWebChartKinds does not give
    // one kind's choice to another.
    SaveSetting(kMainApplication, kJpegWhichChartsSection, kWebChartKinds[kind].code, s.includeKind[kind] ? "-1" : "0");
}

void FlipRemoveSpacesLowercase(WebBuilderSettings& s) {
    s.RemoveSpacesLowercaseFilenames = !s.RemoveSpacesLowercaseFilenames;
    storeFlag("RemoveSpacesLowercaseFilenames", s.RemoveSpacesLowercaseFilenames);
}

void FlipShowChartFilePath(WebBuilderSettings& s) {
    s.ShowVarigramFileAbsolutePath = !s.ShowVarigramFileAbsolutePath;
    storeFlag("ShowVarigramFileAbsolutePath", s.ShowVarigramFileAbsolutePath);
}

void UseChartFolderForWebFiles(WebBuilderSettings& s) {
    // With no folder set there is nothing to lose, so no question is asked. Otherwise only a yes
    // clears it; every other answer keeps the folder.
    if (!s.Folder.empty()) {
        const std::string prompt = std::string("Currently the folder for he web pages is set to") + kCrLf + kCrLf +
                                   s.Folder + kCrLf + kCrLf +
                                   "Do you want to clear this setting as so use the path as in the filename?";
        if (ShowMessageBox(prompt, 3 + 256 + kBoxExclamation, "Change Web Folder") != kAnswerYes) return;
    }
    // Empty stands for the chart's own folder. AbsoluteFolderToGenerateRelativeLinks is not
    // cleared with it.
    s.Folder.clear();
    storeText("Folder", "");
}

void ChooseWebFolder(WebBuilderSettings& s, const WebBuilderQuestions& ask) {
    if (!ask.chooseFolder) return;
    const std::optional<std::string> folder =
        ask.chooseFolder("Folder for Web Files",
                         "Please locate the folder where the 'HTML' and 'JPEG'  files will be created.", s.Folder);
    // An empty path is turned away before the confirmation, because storing it would mean the
    // chart's own folder, a choice that belongs to UseChartFolderForWebFiles.
    if (!folder || folder->empty() || !confirmFolder(*folder)) return;
    s.Folder = *folder;
    storeText("Folder", s.Folder);
}

void ChooseKeptStructureFolder(WebBuilderSettings& s, const WebBuilderQuestions& ask) {
    std::string text =
        std::string("The relative location of the Varigram web files ") +
        " is based on a folder relative to the actual Varigram (.vgc) files." + kCrLf + kCrLf +
        "For example, if the web folder was set as /srv/web and a Varigram file was in " +
        "/home/quality/VG/Main/varigram.vgc then if the folder used to determine the relative path was " +
        "set as /home/quality/VG then a new folder would be created /srv/web/Main and the web page for this " +
        "Varigram file placed in there." + kCrLf + kCrLf +
        "Note that if a folder is used to determine the relative path and a Varigram file is not in that folder " +
        "or a sub-folder then no web page will be made for it." + kCrLf + kCrLf +
        "The current folder to determine the relative path is";
    // Refers to the setting itself, not a copy: after the assignment further down it would show
    // the new folder, so it is used only before that.
    const std::string& current = s.AbsoluteFolderToGenerateRelativeLinks;
    text += current.empty() ? std::string(" unset.") : ":" + std::string(kCrLf) + current;
    ShowMessageBox(text, kBoxOkCancel + kBoxInformation);
    if (!ask.chooseFolder) return;
    const std::optional<std::string> folder = ask.chooseFolder(
        "Folder to determine relative location",
        "Please locate the folder used to determine the web  files relative location based on the actual Varigram "
        "files.",
        current);
    // Unlike in ChooseWebFolder, an empty path passes this test. Once confirmed it clears the
    // setting, and the menu's keepStructure goes off with it.
    if (!folder || !confirmFolder(*folder)) return;
    s.AbsoluteFolderToGenerateRelativeLinks = *folder;
    storeText("AbsoluteFolderToGenerateRelativeLinks", *folder);
    // The note comes after the storing: the folder is kept even though it has no effect until the
    // web folder is set as well.
    if (s.Folder.empty())
        ShowMessageBox(
            "Note that for this setting to have effect the folder where the web files will be needs to be set.",
            kBoxInformation);
}

void EditLinkToChartFileText(WebBuilderSettings& s, const WebBuilderQuestions& ask) {
    std::string prompt =
        "Please enter the text you would like to appear. If the words 'click here' are found then "
        "only these will be the hyperlink, else the whole phrase will be the hyperlink. ";
    std::string proposed = s.LinkToVarigramFileText;
    // The sample is only a proposal. Cancelling leaves the link unset; accepting the text
    // unchanged stores it as the link.
    if (proposed.empty()) {
        proposed =
            "If you have Varigram installed and wish to add comments to the chart then click here and select "
            "save. Afterwards the chart can then be emailled back.";
        prompt += " A sample has been provided below. ";
    }
    prompt += "To remove the link clear the text below.";
    if (!ask.multiLineInput) return;
    // Cancelling needs a flag of its own because an empty answer is valid here: it removes the
    // link.
    bool cancelled = false;
    const std::string answer = ask.multiLineInput(prompt, "Hyperlink to Varigram File", proposed, cancelled);
    if (cancelled) return;
    // linesAsOne replaces CR LF pairs before single line feeds, so a pair becomes one blank and
    // leaves no carriage return behind. Trim comes last, so an answer of nothing but line breaks
    // ends up empty and removes the link.
    s.LinkToVarigramFileText = Trim(linesAsOne(answer));
    storeText("LinkToVarigramFileText", s.LinkToVarigramFileText);
}

void EditWebRefreshTime(const WebBuilderQuestions& ask) {
    if (!ask.input) return;
    const std::string answer = ask.input(
        "Please enter the refresh time rate in seconds. A rate of zero (0) implies that the web pages will "
        "not automatically refresh.",
        "Refresh Rate", std::to_string(storedRefreshTime()));
    // An empty answer changes nothing, so turning the refresh off takes a typed 0.
    if (answer.empty()) return;
    if (!IsNumeric(answer)) {
        warnOfMenu("Please enter a valid number.");
        return;
    }
    Integer seconds = 0;
    try {
        const double value = CDbl(answer);
        // The sign is tested before the conversion to a whole number: -0.4 would round to 0 and be
        // taken for "no refresh".
        if (value < 0) {
            warnOfMenu("Only a number>=0 can be entered.");
            return;
        }
        // A number such as 40000 passes the tests above but does not fit an Integer, so CInt
        // raises the error handled below and nothing is stored.
        seconds = CInt(value);
    } catch (const BasicError&) {
        // Pages take the time as a 16-bit number: a longer one is no valid time.
        warnOfMenu("Please enter a valid number.");
        return;
    }
    // The converted number is stored, not the typed text, so "030" is kept as "30".
    storeText(kRefreshTimeKey, std::to_string(seconds));
}

// The text is fixed and takes nothing from the settings, so a change to the menu's options has to
// be made here by hand as well.
void ShowWebBuilderInformation() {
    ShowMessageBox(
        std::string("When a Varigram file is closed then a web page (.htm) of the chart(s) can be made. ") +
            "The filename of the web page is based on the chart filename: <filename>.htm " +
            "; it can be placed in the same folder as the Varigram file, or in another folder " +
            "which can be selected from this menu. " + "The Web Builder menu gives the following options." + kCrLf +
            kCrLf + "The web page can be either always made or made only if the chart has changed. This feature " +
            "can also be turned off." + kCrLf + kCrLf +
            "The quality of the images made can be changed; the higher the quality, the larger " +
            "the file size. Also, the size as percentages of the screen " +
            "size can also be changed. If you plan to link into a word processor, for example, " +
            "or if the image is not as sharp as desired then you " + "may like to reduce or change the size." + kCrLf +
            kCrLf + "You can also choose which charts to include in the web page (e.g. XmR chart only, or include " +
            "range chart also).",
        kBoxInformation);
}

}  // namespace vg
