/*
 * Keeps built pictures by key and hands out copies, rebuilding one when its madeOf text no longer
 * matches.
 */
#include "controls/lacquer/logic/skin_picture_store.h"

#include "controls/lacquer/logic/skin_colours.h"
#include "platform/settings/setting_readers.h"

namespace vg::lacquer {

std::string SkinControlKey(const std::string& name) {
    const std::size_t open = name.find('(');
    // At least one character must stand between the brackets: "a(1)" passes with 4 characters,
    // "a()" comes back unchanged.
    if (open == std::string::npos || open == 0 || name.size() < open + 3 || name.back() != ')') return name;
    const std::string index = name.substr(open + 1, name.size() - open - 2);
    for (char c : index)
        if (c < '0' || c > '9') return name;
    return name.substr(0, open) + "," + index;
}

bool IgnoreStoredPictures() { return ReadNumberSetting(kSkinApplication, "Test", "IgnoreStored", 0) != 0; }

SkinPicture SkinPictureStore::picture(const std::string& key, const std::string& madeOf, bool keep,
                                      const std::function<SkinPicture()>& build) {
    // Leaves the store untouched, so a picture already kept under the key remains.
    if (!keep || IgnoreStoredPictures()) return build();
    const auto found = pictures_.find(key);
    if (found != pictures_.end()) {
        if (found->second.madeOf == madeOf) return found->second.picture;
        // Needed because emplace does not replace an existing key; it also frees a place, so
        // renewing an entry never empties a full store.
        pictures_.erase(found);
    }
    SkinPicture built = build();
    if (pictures_.size() >= kMostStoredPictures) pictures_.clear();
    pictures_.emplace(key, Stored{madeOf, built});
    return built;
}

}  // namespace vg::lacquer
