// The store of pictures that painters built: a picture is kept under a key naming what it shows
// and taken again at the next paint of the same control, instead of being built anew. The keys
// are those of the stored button and combo pictures: a control's key is its name, or its array's
// name, a comma and its index for an element of a control array.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "controls/lacquer/logic/skin_picture.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::lacquer {

// "optFreq,1" for the element "optFreq(1)" of a control array; any other name as it is.
std::string SkinControlKey(const std::string& name);

// Whether the test switch "IgnoreStored" (section "Test" of the skin's settings; any whole number
// other than 0) has every picture built anew.
bool IgnoreStoredPictures();

// A store holds at most this many pictures; a full store is emptied before the next one is kept.
inline constexpr std::size_t kMostStoredPictures = 512;

class SkinPictureStore {
public:
    // The picture kept under the key when it was built from the same things (madeOf: what the
    // picture depends on beyond its key), else the one build makes, which is kept when keep is
    // true and "IgnoreStored" is off. The first picture kept under a key stays while it is made
    // of the same things.
    SkinPicture picture(const std::string& key, const std::string& madeOf, bool keep,
                        const std::function<SkinPicture()>& build);
    std::size_t size() const { return pictures_.size(); }

private:
    struct Stored {
        std::string madeOf;
        SkinPicture picture;
    };
    std::map<std::string, Stored> pictures_;
};

}  // namespace vg::lacquer

#pragma GCC visibility pop
