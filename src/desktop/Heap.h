#pragma once

#include <malloc.h>

namespace kivo {

/// Left to itself the C library learns to keep large blocks, and the memory of every picture ever shown with them.
inline void returnLargeBlocksWhenFreed()
{
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

} // namespace kivo
