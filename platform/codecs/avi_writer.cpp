// Writing uncompressed AVI: RIFF 'AVI ' holding hdrl (avih, strl with strh
// and strf), movi with one '00db' chunk per frame, and idx1.

#include "platform/codecs/avi_writer.h"

#include <cstdio>   // FILE: frames are streamed, sizes patched at the end
#include <cstring>  // memcpy
#include <vector>   // frame bytes

#include "platform/gdi/gdi.h"
#include "platform/system/paths.h"  // to_linux_path: FileName in either spelling
#include "platform/vcl/graphics.h"
#include "platform/win/win.h"

namespace {

// RIFF numbers are little-endian whatever the host: 40 is stored as 28 00 00 00.
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
  b.push_back(std::uint8_t(v));
  b.push_back(std::uint8_t(v >> 8));
}
// cc must hold at least four characters; its terminating zero is not copied.
void fourcc(std::vector<std::uint8_t>& b, const char* cc) { b.insert(b.end(), cc, cc + 4); }

constexpr std::uint32_t AVIF_HASINDEX = 0x10;
constexpr std::uint32_t AVIIF_KEYFRAME = 0x10;

// One frame as bottom-up 24-bit rows of the frame size.
bool render_frame(TBitmap* bmp, int w, int h, bool stretch, std::vector<std::uint8_t>& out) {
  if (!bmp || bmp->Width() <= 0 || bmp->Height() <= 0) return false;
  BITMAPINFO bi{};
  bi.bmiHeader.biWidth = w;
  // A positive height asks for bottom-up rows, the order the film's format header announces. The
  // same bi serves again for GetDIBits below.
  bi.bmiHeader.biHeight = h;
  bi.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HDC dst = CreateCompatibleDC(nullptr);
  HBITMAP frame = CreateDIBSection(dst, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!frame || !bits) {
    DeleteDC(dst);
    return false;
  }
  HGDIOBJ old = SelectObject(dst, frame);
  // Black shows around a bitmap smaller than the frame when it is centred instead of stretched.
  PatBlt(dst, 0, 0, w, h, BLACKNESS);
  HDC src = CreateCompatibleDC(nullptr);
  HGDIOBJ old_src = SelectObject(src, bmp->Handle());
  const int bw = bmp->Width(), bh = bmp->Height();
  SetStretchBltMode(dst, COLORONCOLOR);
  BOOL ok;
  // Centring a 320-wide bitmap in a 640-wide frame starts at x = 160. A larger bitmap gets a
  // negative origin and is cropped on both sides.
  if (stretch) ok = StretchBlt(dst, 0, 0, w, h, src, 0, 0, bw, bh, SRCCOPY);
  else ok = BitBlt(dst, (w - bw) / 2, (h - bh) / 2, bw, bh, src, 0, 0, SRCCOPY);
  SelectObject(src, old_src);
  DeleteDC(src);
  // The frame must leave its DC before GetDIBits, which requires a bitmap that is not selected,
  // and before DeleteObject.
  SelectObject(dst, old);
  // Rows are padded to 4 bytes: 5 pixels take 15 bytes, stored as 16. Write computes the same
  // stride for the sizes it announces, so the two must agree.
  const std::size_t stride = std::size_t(w * 3 + 3) & ~std::size_t(3);
  out.assign(stride * std::size_t(h), 0);
  const int lines = GetDIBits(dst, frame, 0, UINT(h), out.data(), &bi, DIB_RGB_COLORS);
  DeleteObject(frame);
  DeleteDC(dst);
  return ok && lines == h;
}

}  // namespace

bool TAviWriter::Tient_dans_un_fichier(int width, int height, int count) {
  if (width <= 0 || height <= 0 || count <= 0) return false;
  const std::uint64_t stride = (std::uint64_t(width) * 3 + 3) & ~std::uint64_t(3);
  const std::uint64_t frame_bytes = stride * std::uint64_t(height);
  // Each frame costs its pixels, an 8-byte chunk header and a 16-byte index entry; 4096 leaves
  // room for the headers. The 64-bit arithmetic keeps the product from wrapping before the
  // comparison.
  return (frame_bytes + 8 + 16) * std::uint64_t(count) + 4096 <= 0xFFFFFFF0ull;
}

void TAviWriter::Write(HWND window, bool& failed) {
  // Set first so that every early return reports failure; only the last line clears it.
  failed = true;
  const int count = Bitmaps.Count();
  // The 16384 limit keeps frame_bytes within 32 bits (at most 49152 * 16384) and lets both sizes
  // fit the 16-bit frame rectangle of the stream header.
  if (count <= 0 || Width <= 0 || Height <= 0 || Width > 16384 || Height > 16384 || FrameTime <= 0 ||
      FileName.empty())
    return;
  const std::uint32_t stride = std::uint32_t(Width * 3 + 3) & ~3u;
  const std::uint32_t frame_bytes = stride * std::uint32_t(Height);
  // RIFF sizes are 32-bit: refuse a film that cannot be described.
  if (!Tient_dans_un_fichier(Width, Height, count)) return;
  const std::string path = platform::to_linux_path(FileName);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;

  std::vector<std::uint8_t> h;
  fourcc(h, "RIFF");
  put32(h, 0);  // patched
  fourcc(h, "AVI ");
  fourcc(h, "LIST");
  // Size of everything in hdrl, 192 bytes: its name, the avih chunk, and the strl list with strh
  // and strf. Adding a field to any of them means changing this sum and the enclosing chunk sizes.
  put32(h, 4 + 8 + 56 + 8 + 4 + 8 + 56 + 8 + 40);
  fourcc(h, "hdrl");
  fourcc(h, "avih");
  put32(h, 56);
  put32(h, std::uint32_t(FrameTime) * 1000u);                       // microseconds per frame
  // Bytes per second, multiplied in 64 bits because frame_bytes * 1000 can exceed 32.
  put32(h, std::uint32_t(std::uint64_t(frame_bytes) * 1000u / std::uint32_t(FrameTime)));
  put32(h, 0);
  put32(h, AVIF_HASINDEX);
  put32(h, std::uint32_t(count));
  put32(h, 0);
  put32(h, 1);  // streams
  put32(h, frame_bytes);
  put32(h, std::uint32_t(Width));
  put32(h, std::uint32_t(Height));
  for (int i = 0; i < 4; ++i) put32(h, 0);
  fourcc(h, "LIST");
  put32(h, 4 + 8 + 56 + 8 + 40);
  fourcc(h, "strl");
  fourcc(h, "strh");
  put32(h, 56);
  fourcc(h, "vids");
  fourcc(h, "DIB ");
  put32(h, 0);   // flags
  put16(h, 0);   // priority
  put16(h, 0);   // language
  put32(h, 0);   // initial frames
  // A FrameTime of 40 over a rate of 1000 gives 25 frames per second.
  put32(h, std::uint32_t(FrameTime));  // scale / rate = seconds per frame
  put32(h, 1000);
  put32(h, 0);   // start
  put32(h, std::uint32_t(count));
  put32(h, frame_bytes);
  put32(h, 0xFFFFFFFFu);  // quality: default
  put32(h, 0);            // sample size: varies
  put16(h, 0);
  put16(h, 0);
  put16(h, std::uint16_t(Width));
  put16(h, std::uint16_t(Height));
  fourcc(h, "strf");
  put32(h, 40);
  put32(h, 40);
  put32(h, std::uint32_t(Width));
  put32(h, std::uint32_t(Height));  // bottom-up rows
  put16(h, 1);
  put16(h, 24);
  put32(h, 0);  // BI_RGB
  put32(h, frame_bytes);
  for (int i = 0; i < 4; ++i) put32(h, 0);
  // The list's size field follows its 4-byte LIST tag; the position is kept for patching once the
  // frames are written.
  const std::size_t movi_size_at = h.size() + 4;
  fourcc(h, "LIST");
  put32(h, 0);  // patched
  fourcc(h, "movi");
  bool ok = std::fwrite(h.data(), 1, h.size(), f) == h.size();

  std::vector<std::uint8_t> index;
  std::vector<std::uint8_t> frame;
  // The first frame's chunk comes right after that name, hence 4. After the last frame, offset is
  // also the size of the whole movi list.
  std::uint32_t offset = 4;  // from the 'movi' fourcc
  for (int i = 0; ok && i < count; ++i) {
    // A null or empty bitmap ends the film here, and the partial file is removed below.
    ok = render_frame(static_cast<TBitmap*>(Bitmaps.Items(i)), Width, Height, Stretch, frame);
    if (!ok) break;
    std::vector<std::uint8_t> ck;
    fourcc(ck, "00db");
    put32(ck, frame_bytes);
    ok = std::fwrite(ck.data(), 1, ck.size(), f) == ck.size() &&
         std::fwrite(frame.data(), 1, frame.size(), f) == frame.size();
    fourcc(index, "00db");
    put32(index, AVIIF_KEYFRAME);
    put32(index, offset);
    put32(index, frame_bytes);
    // The next chunk starts right behind this one: frame_bytes is a multiple of 4, so RIFF's
    // padding to even sizes is not needed.
    offset += 8 + frame_bytes;
    if (OnFrameWritten)
      OnFrameWritten(i, count - 1);
    else if (window)
      PostMessageA(window, WM_AVI_PROGRESS, WPARAM(i), LPARAM(count - 1));
  }
  if (ok) {
    std::vector<std::uint8_t> idx;
    fourcc(idx, "idx1");
    put32(idx, std::uint32_t(index.size()));
    idx.insert(idx.end(), index.begin(), index.end());
    ok = std::fwrite(idx.data(), 1, idx.size(), f) == idx.size();
  }
  if (ok) {
    const long end = std::ftell(f);
    std::vector<std::uint8_t> v;
    // The RIFF size leaves out the tag and the size field themselves, 8 bytes.
    put32(v, std::uint32_t(end - 8));
    ok = std::fseek(f, 4, SEEK_SET) == 0 && std::fwrite(v.data(), 1, 4, f) == 4;
    v.clear();
    put32(v, offset);  // 'movi' + the chunks
    ok = ok && std::fseek(f, long(movi_size_at), SEEK_SET) == 0 && std::fwrite(v.data(), 1, 4, f) == 4;
  }
  // fclose stands first so that the file is closed even after a failure; it can also report
  // buffered bytes that could not be written.
  ok = (std::fclose(f) == 0) && ok;
  if (!ok) {
    // Opening with "wb" had already emptied any earlier film of that name, so a failure leaves
    // neither.
    std::remove(path.c_str());
    return;
  }
  failed = false;
}
