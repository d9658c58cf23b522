#pragma once
// The generation of the string table (platform/win/resources.h): it moves
// whenever the table is to be read again (set_resource_dir), so that what
// is kept of texts made from the table can tell it is stale.

#include <cstdint>

namespace platform {

std::uint64_t string_table_generation();

}  // namespace platform
