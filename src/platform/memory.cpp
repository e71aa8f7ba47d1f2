#include "platform/memory.h"

#include <malloc.h>

namespace fennick::Memory {

void HandBackFreed() {
#ifdef __GLIBC__
    // Below this, the pages are worth more kept for the next frames, which would only fetch them again.
    constexpr size_t kWorthHandingBack = 32 << 20;
    if (mallinfo2().fordblks >= kWorthHandingBack) malloc_trim(0);
#endif
}

}  // namespace fennick::Memory
