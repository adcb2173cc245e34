// The paths of this build, as the build gives them to this one source.
#include "tests/support/build_paths.h"

namespace vg::test {

std::string TestDataDir() { return VG_TEST_DATA_DIR; }

std::string ProgramPath() { return VG_PROGRAM; }

std::string TestComponentsDir() { return VG_TEST_COMPONENTS; }

}  // namespace vg::test
