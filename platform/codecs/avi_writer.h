#pragma once
// Uncompressed AVI films from a list of bitmaps: one 24-bit 'DIB ' video
// stream, every frame a key frame, with the idx1 index players need to seek.

#include <functional>  // the frame hook
#include <string>      // file name

#include "platform/base/types.h"
#include "platform/vcl/classes.h"  // TList

class TBitmap;

// Posted to the window given to Write once per frame written: wParam is the
// frame's index, lParam the last index (count - 1).
constexpr UINT WM_AVI_PROGRESS = 0x0400 + 1002;

class TAviWriter {
 public:
  TAviWriter() = default;
  TAviWriter(const TAviWriter&) = delete;
  TAviWriter& operator=(const TAviWriter&) = delete;

  std::string FileName;
  int Width = 0;        // frame size, pixels
  int Height = 0;
  int FrameTime = 40;   // milliseconds per image
  bool Stretch = true;  // stretch each bitmap to the frame; false: centred on black
  TList Bitmaps;        // TBitmap*, not owned, in film order
  // Called once per frame written (its index, the last index) while Write
  // runs, so a caller on the same thread can show the progress as it goes;
  // when set, it replaces the WM_AVI_PROGRESS posts, which would only be
  // handled once the film is written.
  std::function<void(int frame, int last)> OnFrameWritten;

  // Whether a film of `count` frames of width x height stays within the
  // 32-bit sizes of one RIFF file (4 GiB): Write refuses the others.
  static bool Tient_dans_un_fichier(int width, int height, int count);

  // Writes the film. failed becomes true (and the file is removed) when
  // there is nothing to write, a size is not positive, a bitmap is missing
  // or the file cannot be written.
  void Write(HWND window, bool& failed);
};
using AviWriter = TAviWriter;
