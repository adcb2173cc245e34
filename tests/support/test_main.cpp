// Entry of the logic test executables: the C locale, so that nothing depends
// on the machine's settings unless a test asks for a locale itself.
#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
