/*
 * Checks the number and texts a BasicError carries, and how ResumeNext follows Basic's On Error
 * Resume Next: a step that raises is caught and recorded, and the caller goes on with the next
 * step.
 */
#include "runtime/errors.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

TEST(BasicError, CarriesNumberAndStandardDescription) {
    try {
        raiseError(errnum::kOverflow);
        // The checks sit in the handler, so without this line a raiseError that simply returned
        // would pass unnoticed.
        FAIL() << "no error raised";
    } catch (const BasicError& e) {
        EXPECT_EQ(e.number(), 6);
        EXPECT_EQ(e.description(), "Overflow");
        EXPECT_STREQ(e.what(), "Error 6: Overflow");
    }
    EXPECT_EQ(BasicError(9).description(), "Subscript out of range");
    EXPECT_EQ(BasicError(31999).description(), "Application-defined or object-defined error");
    // A text given with the number takes the place of the standard one.
    EXPECT_EQ(BasicError(53, "File not found: x.vgc").description(), "File not found: x.vgc");
}

TEST(ResumeNext, AFailingStepIsRecordedAndTheNextStepRuns) {
    ResumeNext steps;
    int ran = 0;
    EXPECT_TRUE(steps.step([&] { ++ran; }));
    EXPECT_FALSE(steps.failed());
    EXPECT_FALSE(steps.step([&] { raiseError(errnum::kFileNotFound); }));
    EXPECT_TRUE(steps.step([&] { ++ran; }));
    EXPECT_EQ(ran, 2);
    // As with Err, a later successful step does not clear the number.
    EXPECT_EQ(steps.lastError(), errnum::kFileNotFound);
    EXPECT_EQ(steps.lastDescription(), "File not found");
    steps.clear();
    EXPECT_EQ(steps.lastError(), 0);
}

}  // namespace
}  // namespace vg
