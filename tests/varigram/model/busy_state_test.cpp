// The busy word and what each of its values holds off.
#include "varigram/model/busy_state.h"

#include <gtest/gtest.h>

#include "varigram/model/core_state.h"

namespace vg {
namespace {

TEST(BusyState, SettersAndTheWorkTheyHoldOff) {
    resetCoreState();
    EXPECT_TRUE(AutosaveMayRun());
    SetBusyAll();
    EXPECT_EQ(coreState().BusyState, 7);
    EXPECT_FALSE(AutosaveMayRun());
    EXPECT_TRUE(HandOverHeldOff());
    EXPECT_TRUE(ExternalDataUpdateHeldOff());
    SetBusyPartly();  // only the automatic save waits
    EXPECT_EQ(coreState().BusyState, 1);
    EXPECT_FALSE(AutosaveMayRun());
    EXPECT_FALSE(HandOverHeldOff());
    EXPECT_FALSE(ExternalDataUpdateHeldOff());
    SetNotBusy();
    EXPECT_EQ(coreState().BusyState, 0);
    EXPECT_TRUE(AutosaveMayRun());
}

}  // namespace
}  // namespace vg
