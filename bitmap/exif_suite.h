#pragma once
// exif_suite: the Exif sub-directory and the thumbnail directory of the
// EXIF reader (exif.h). Both read `count` entries from the reader's current
// position; a read outside the block raises ExifReadError.

#include <cstdint>  // uint16_t

struct TEX;

void sub_directory_tags(TEX& ex, std::uint16_t count);
// At most 100 entries.
void thumbnail_directory_tags(TEX& ex, std::uint16_t count);
