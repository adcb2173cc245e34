/*
 * Carries the builder's choices between a WebloomSettings and the settings store, the flags
 * through tick and saveTick and the folder as plain text. Loading and saving share nothing but the
 * key texts, so a key changed on one side alone makes the next load miss the stored choice and
 * fall back to its default.
 */
#include "webloom/logic/webloom_settings.h"

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"

namespace vg {

namespace {

bool tick(const char* key, bool defaultValue) {
    return ReadFlagSetting(kWebloomApplication, kWebloomSection, key, defaultValue);
}

void saveTick(const char* key, bool value) {
    SaveSetting(kWebloomApplication, kWebloomSection, key, value ? "1" : "0");
}

}  // namespace

WebloomSettings LoadWebloomSettings() {
    WebloomSettings s;
    s.clipboardEnabled = tick("ClipboardEnabled", true);
    s.updateAndSave = tick("UpdateAndSaveVarigram", true);
    s.addToClipboard = tick("AddToClipboard", false);
    // This spelling is the stored key's name, and SaveWebloomSettings writes the same one.
    s.onlyAddToClipboard = tick("OnlyAddToClipbaord", false);
    s.path = GetSetting(kWebloomApplication, kWebloomSection, "Path", "");
    return s;
}

void SaveWebloomSettings(const WebloomSettings& settings) {
    saveTick("UpdateAndSaveVarigram", settings.updateAndSave);
    saveTick("AddToClipboard", settings.addToClipboard);
    saveTick("OnlyAddToClipbaord", settings.onlyAddToClipboard);
    SaveSetting(kWebloomApplication, kWebloomSection, "Path", settings.path);
}

}  // namespace vg
