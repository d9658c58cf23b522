#pragma once
// What the process keeps resident: the C library heap's freed memory.

namespace platform {

// The C library keeps the memory freed at the top of its heap instead of
// handing it back to the system at once: a short run that frees and asks
// again for the same large blocks (the renderer's working buffers, shape
// after shape) then touches their pages once, not at every shape. For runs
// that end soon after their work, such as a batch conversion.
void keep_freed_heap_memory();

}  // namespace platform
