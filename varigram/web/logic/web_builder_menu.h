// The main window's Web Builder menu without its window: what its items show when it opens, and
// what each item does to the web settings. Every handler changes the settings' field of its key
// and stores the key in the same step, so that the two agree.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "varigram/web/logic/web_settings.h"

namespace vg {

// The JPEG qualities the menu offers, in its order.
inline constexpr std::array<Long, 4> kWebQualities = {25, 50, 75, 100};

// The ticks and the one changing caption of the menu.
struct WebBuilderMenuState {
    bool always = false;   // mnuWebAlways
    bool changed = false;  // mnuWebChanged
    bool never = true;     // mnuWebNever
    int quality = 3;       // the ticked quality item, -1 for none
    std::array<bool, kWebChartKinds.size()> includeKind{};
    bool folderUsePath = true;
    bool folderOther = false;
    bool keepStructure = false;
    bool removeSpaces = false;
    bool linkToChartFile = false;
    bool absolutePath = true;
    bool autoRefresh = false;
    std::string autoRefreshCaption;
};

WebBuilderMenuState WebBuilderMenuOnOpening(const WebBuilderSettings& settings);

// What the handlers ask the user beyond message boxes; the menu's window gives them. A question
// left without an answer is cancelled.
struct WebBuilderQuestions {
    // The one-line input box: the text entered, empty when cancelled.
    std::function<std::string(const std::string& prompt, const std::string& title, const std::string& defaultText)>
        input;
    // The multi-line input box: the text entered with its CR LF line breaks; cancelled set when
    // the user cancelled.
    std::function<std::string(const std::string& prompt, const std::string& title, const std::string& defaultText,
                              bool& cancelled)>
        multiLineInput;
    // The folder-choice dialog: the folder chosen, nothing when cancelled.
    std::function<std::optional<std::string>(const std::string& title, const std::string& prompt,
                                             const std::string& startFolder)>
        chooseFolder;
};

enum class WebCloseOption { always, onlyIfChanged, never };

void SetWebCloseOption(WebBuilderSettings& settings, WebCloseOption option);
void SetWebQuality(WebBuilderSettings& settings, Long quality);
void FlipIncludedWebChartKind(WebBuilderSettings& settings, std::size_t kind);
void FlipRemoveSpacesLowercase(WebBuilderSettings& settings);
void FlipShowChartFilePath(WebBuilderSettings& settings);

// "Use the Path in the Filename as Folder": a web folder that is set is cleared after a question.
void UseChartFolderForWebFiles(WebBuilderSettings& settings);
// "Use Other Folder ...": the web folder chosen and confirmed.
void ChooseWebFolder(WebBuilderSettings& settings, const WebBuilderQuestions& ask);
// "Keep Relative Folder Structure ...": the folder of the charts whose structure the web
// folder keeps, after an explanation.
void ChooseKeptStructureFolder(WebBuilderSettings& settings, const WebBuilderQuestions& ask);
// "Include Link to Varigram File ...": the text of the link to the chart file; empty removes it.
void EditLinkToChartFileText(WebBuilderSettings& settings, const WebBuilderQuestions& ask);
// "Set web pages to automatically Refresh ...": the seconds after which pages reload; 0 never.
void EditWebRefreshTime(const WebBuilderQuestions& ask);
// "Information ...".
void ShowWebBuilderInformation();

}  // namespace vg
