// A library that hands out a table of calls, as the libraries loaded on first use do: one entry
// with a table of version 3, and one that hands out none.
#include "tests/platform/components/test_table.h"

namespace {
int twice(int n) { return 2 * n; }
}  // namespace

#define ENTRY extern "C" __attribute__((visibility("default")))

ENTRY const vg::testing::TestTable* vg_test_table() {
    static const vg::testing::TestTable table{3, twice};
    return &table;
}

ENTRY const vg::testing::TestTable* vg_test_no_table() { return nullptr; }
