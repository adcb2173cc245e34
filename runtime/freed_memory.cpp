/*
 * Asks glibc to return free heap memory; does nothing with other C libraries.
 */
#include "runtime/freed_memory.h"

#include <malloc.h>

namespace vg {

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace vg
