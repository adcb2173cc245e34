// The choices that the multiple web page builder keeps between its starts: application
// "Webloom", section "Default".
#pragma once

#include <string>

namespace vg {

inline constexpr const char* kWebloomApplication = "Webloom";
inline constexpr const char* kWebloomSection = "Default";

struct WebloomSettings {
    bool clipboardEnabled = true;     // "ClipboardEnabled": only read; when off the clipboard option is hidden
    bool updateAndSave = true;        // "UpdateAndSaveVarigram"
    bool addToClipboard = false;      // "AddToClipboard"
    bool onlyAddToClipboard = false;  // "OnlyAddToClipbaord"
    std::string path;                 // "Path": the folder last chosen
};

// The settings as stored; a tick is any number that is not 0, and a text that is no number
// counts as the key's default.
WebloomSettings LoadWebloomSettings();
// Writes every setting but "ClipboardEnabled": the ticks as "1" or "0", the folder as it is.
void SaveWebloomSettings(const WebloomSettings& settings);

}  // namespace vg
