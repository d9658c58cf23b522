#pragma once
// What the process keeps resident: the C library heap's freed memory, the
// pages of the program's code.

namespace platform {

// The C library keeps the memory freed at the top of its heap instead of
// handing it back to the system at once: a short run that frees and asks
// again for the same large blocks (the renderer's working buffers, shape
// after shape) then touches their pages once, not at every shape. For runs
// that end soon after their work, such as a batch conversion.
void keep_freed_heap_memory();

// Unmaps the resident pages of the program's own code; they stay in the
// system's file cache, and those run again come back at their first call.
// The start-up and the shut-down of a large program run code spread over
// most of it (each unit's initialisation and finalisation), and the kernel
// maps the neighbouring pages of each page it loads: some 9 MB of code
// stayed resident through a conversion that runs a fraction of it. Called
// between such phases.
void release_resident_code();

}  // namespace platform
