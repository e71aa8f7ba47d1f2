#pragma once

namespace fennick::Memory {

/// Returns to the system the pages that freed blocks leave empty anywhere in the heap. The C library hands back only
/// the free space at the heap's end by itself, so after a whole scene has gone its memory would stay counted against
/// the game while the next one fills other places. It does nothing while little is free, and otherwise takes a few
/// milliseconds: call it after large releases.
void HandBackFreed();

}  // namespace fennick::Memory
