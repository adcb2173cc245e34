// The table of calls that the test's table library hands out, as a library loaded on first use
// declares its own in a header that it and the program share.
#pragma once

namespace vg::testing {

struct TestTable {
    int version = 0;
    int (*twice)(int) = nullptr;
};

}  // namespace vg::testing
