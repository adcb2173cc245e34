// The store of a control's properties: the order of writing, defaults left out, keys without
// regard to case, and a key written again.
#include "platform/components/property_bag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vg {
namespace {

// Writes properties together with their defaults and checks which entries remain, in which order,
// and what reading gives back. The helper lists the stored keys in the bag's own order and
// spelling, so one comparison covers presence, order and letter case. Each test fills a bag of its
// own.
std::vector<std::string> keysOf(const PropertyBag& bag) {
    std::vector<std::string> keys;
    for (const auto& entry : bag.entries()) keys.push_back(entry.first);
    return keys;
}

TEST(PropertyBagTest, ValuesAreKeptInTheOrderWrittenWithDefaultsLeftOut) {
    PropertyBag bag;
    bag.WriteProperty("BackColor", Value(Long{255}), Value(Long{0}));
    bag.WriteProperty("Enabled", Value(true), Value(true));
    bag.WriteProperty("Caption", Value("Copies"), Value("Kopien"));
    EXPECT_EQ(keysOf(bag), (std::vector<std::string>{"BackColor", "Caption"}));
    EXPECT_EQ(bag.ReadProperty("backcolor", Value(Long{0})), Value(Long{255}));
    // True was written but equalled its default, so nothing was stored and the reader's false
    // comes back. Writer and reader must therefore name the same default.
    EXPECT_EQ(bag.ReadProperty("Enabled", Value(false)), Value(false)) << "missing: the reader's default";
    EXPECT_EQ(bag.ReadProperty("CAPTION", Value("")), Value("Copies"));
}

TEST(PropertyBagTest, AKeyWrittenAgainTakesTheNewValueOrGoesWhenItIsTheDefault) {
    PropertyBag bag;
    bag.WriteProperty("Copies", Value(Integer{3}), Value(Integer{1}));
    bag.WriteProperty("Collated", Value(false), Value(true));
    // The second write moves the key to the end and keeps its new spelling, which is why copies
    // now follows Collated.
    bag.WriteProperty("copies", Value(Integer{4}), Value(Integer{1}));
    EXPECT_EQ(keysOf(bag), (std::vector<std::string>{"Collated", "copies"}));
    EXPECT_EQ(bag.ReadProperty("Copies", Value(Integer{1})), Value(Integer{4}));
    bag.WriteProperty("Copies", Value(Integer{1}), Value(Integer{1}));
    EXPECT_EQ(keysOf(bag), (std::vector<std::string>{"Collated"}));
}

}  // namespace
}  // namespace vg
