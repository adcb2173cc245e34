// GetSetting and its companions over the user hive. Reads are look-ups in the hive's tree
// in memory; each write is one locked, atomic change of the hive file.
#include "platform/registry/registry_user_settings.h"

#include <string_view>

#include "platform/registry/hive.h"
#include "platform/registry/registry.h"
#include "platform/registry/settings_files.h"

namespace vg {
namespace {

// The names are joined before the split, so a backslash inside a name adds a level: "Demo" with
// "View\Zoom" gives Software, Demo, View, Zoom.
std::vector<std::string> sectionPath(const std::string& application, const std::string& section) {
    return splitKeyPath("Software\\" + application + "\\" + section);
}

// A stored value as text: its bytes up to the first NUL.
std::string valueText(const HiveValue& v) {
    // The view only borrows the value's bytes; the text is copied once, when the string is
    // returned. The bytes "12" and a NUL give "12", and data without a NUL is taken whole.
    std::string_view data = v.data;
    std::size_t nul = data.find('\0');
    return std::string(nul == std::string_view::npos ? data : data.substr(0, nul));
}

Hive& userHive() { return *registryHive(HKEY_CURRENT_USER); }

}  // namespace

std::string RegistryUserSettings::get(const std::string& application, const std::string& section,
                                      const std::string& key, const std::string& defaultValue) const {
    const HiveKey* k = userHive().root().findPath(sectionPath(application, section));
    // A missing section and a missing value both give the default, but a value stored as empty
    // text gives the empty text.
    if (!k) return defaultValue;
    const HiveValue* v = k->findValue(key);
    return v ? valueText(*v) : defaultValue;
}

void RegistryUserSettings::save(const std::string& application, const std::string& section, const std::string& key,
                                const std::string& value) {
    std::vector<std::string> path = sectionPath(application, section);
    // The closing NUL is part of the stored data, so "12" is kept as three bytes. The comparison
    // with the old value below needs it too, or equal text would never match.
    std::string data = value + '\0';
    long code = userHive().modify([&](HiveKey& root, bool& changed) {
        HiveKey* k = &root;
        for (const std::string& name : path) {
            HiveKey* sub = k->findSubKey(name);
            if (!sub) {
                // Missing levels are made from the top down. With only Software there, saving
                // under Demo\View makes two keys, and each marks the tree as changed.
                sub = &k->subKey(name);
                changed = true;
            }
            k = sub;
        }
        const HiveValue* old = k->findValue(key);
        // Saving what is already there leaves the change flag alone. The type counts as well: the
        // same bytes under another type are replaced by a string value.
        if (old && old->type == regtype::kString && old->data == data) return regcode::kSuccess;
        k->setValue(key, regtype::kString, data);
        changed = true;
        return regcode::kSuccess;
    });
    note(code, "save", application, section);
}

void RegistryUserSettings::deleteKey(const std::string& application, const std::string& section,
                                     const std::string& key) {
    std::vector<std::string> path = sectionPath(application, section);
    long code = userHive().modify([&](HiveKey& root, bool& changed) {
        HiveKey* k = root.findPath(path);
        // The path is looked up and never made here, so deleting from a section that does not
        // exist adds no empty keys and still counts as success.
        if (k && k->deleteValue(key)) changed = true;
        return regcode::kSuccess;
    });
    note(code, "delete a setting of", application, section);
}

void RegistryUserSettings::deleteSection(const std::string& application, const std::string& section) {
    // A section or application without a name would make the path end one level higher,
    // and the delete would take the whole application (or every application) with it.
    if (splitKeyPath(application).empty() || splitKeyPath(section).empty()) {
        // The refusal is noted as a success, which also clears the text of an earlier failure.
        note(regcode::kSuccess, "delete the section", application, section);
        return;
    }
    std::vector<std::string> path = sectionPath(application, section);
    // A key is deleted from its parent, so the last name is split off: Software, Demo, View
    // becomes the parent Software, Demo and the name View. The names checked above ensure that the
    // path is not empty here.
    std::string last = path.back();
    path.pop_back();
    long code = userHive().modify([&](HiveKey& root, bool& changed) {
        HiveKey* k = root.findPath(path);
        if (k && k->deleteSubKey(last)) changed = true;
        return regcode::kSuccess;
    });
    note(code, "delete the section", application, section);
}

SettingPairs RegistryUserSettings::listSection(const std::string& application, const std::string& section) const {
    SettingPairs pairs;
    const HiveKey* k = userHive().root().findPath(sectionPath(application, section));
    // A missing section and one without values both give an empty list. Sections nested below this
    // one are not listed.
    if (!k) return pairs;
    pairs.reserve(k->values().size());
    for (const HiveValue& v : k->values()) pairs.emplace_back(v.name, valueText(v));
    return pairs;
}

void RegistryUserSettings::note(long code, const char* what, const std::string& application,
                                const std::string& section) {
    lastCode_ = code;
    if (code == regcode::kSuccess) {
        lastFailure_.clear();
        return;
    }
    // The hive's own reason is preferred; without one the text ends with the code, as in "
    // (registry error 5)". The text is replaced at each failure, while the report below reaches
    // the user at most once in a run.
    const std::string& why = userHive().writeFailure();
    lastFailure_ = "Could not " + std::string(what) + " settings " + application + "\\" + section + " in " +
                   userHive().filePath() +
                   (why.empty() ? " (registry error " + std::to_string(code) + ")" : std::string(": ") + why);
    ReportSettingsWriteFailure(userHive().filePath(), why);
}

std::shared_ptr<UserSettings> installRegistryUserSettings() {
    return installUserSettings(std::make_shared<RegistryUserSettings>());
}

}  // namespace vg
