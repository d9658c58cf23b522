#pragma once
// The status line's nil-safe repaint (shell/unit_status.h), for the lower
// folders that only need the line redrawn at once.

#include <cstdint>  // int32_t

namespace Unit_status {
void Redraw(std::int32_t code);  // nothing while the status line does not exist
}
