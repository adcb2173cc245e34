// Where a test finds the tree's fixtures and the built program. The paths come from one small
// source of their own, so that no test's compile holds a path of the checkout and the compiler
// cache serves every clone.
#pragma once

#include <string>

namespace vg::test {

// The fixture folder tests/data of the checkout.
std::string TestDataDir();
// The built program (varigram/app's executable).
std::string ProgramPath();
// The folder of the component libraries that the tests build for themselves.
std::string TestComponentsDir();

}  // namespace vg::test
