// Memory the program has let go of, given back to the system. The allocator keeps what is freed
// for later use, so a process that once held a large read would otherwise keep its size for as
// long as it runs. Worth its moment only after letting go of much memory at once.
#pragma once

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

void ReturnFreedMemory();

}  // namespace vg

#pragma GCC visibility pop
