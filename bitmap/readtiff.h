#pragma once
// ReadTiff: uncompressed TIFF images into bitmaps (unit `ReadTiff`).
// Bilevel (1 bit), grey (4 or 8 bits), palette (1, 4 or 8 bits) and RGB (8
// bits per sample, 3 samples, or 4 of which the fourth is dropped), in
// strips, either byte order. Every directory is read in turn and the last
// one readable wins (a three-page file gives its third page).

#include <string>
#include <vector>

#include "platform/base/types.h"   // HWND
#include "platform/vcl/forward.h"  // TBitmap

// A message the reading shows, in the order it arose.
struct TiffMessage {
  std::string text;
  bool error_icon = false;  // shown with the error icon (the photometric message)
};

// The reading without any window: fills the bitmap (which keeps its former
// image when no directory gives one), sets `failed` on every error, and
// appends the messages to show.
void Lire_le_fichier_tiff(const std::string& file_name, TBitmap* bitmap, bool& failed,
                          std::vector<TiffMessage>& messages);

// Loads the image into the bitmap and shows each message in a box titled
// "Zorid-Rozo" owned by `owner`. `failed` is set for an invalid file, a
// missing or unknown photometric interpretation and every error of a
// directory (compressed data, missing tags, data shorter than the image).
void LoadTiffFromFile(HWND owner, const std::string& file_name, TBitmap* bitmap, bool& failed);
