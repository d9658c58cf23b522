#pragma once
// Windows Metafiles: a DC that records GDI calls as real metafile records
// (the 16-bit format the clipboard's CF_METAFILEPICT carries), and playback
// of those records into any DC.
//
// The metafile DC is an ordinary DC over a 1 x 1 surface, so every GDI call
// works on it; the GDI functions listed on MetafileRecorder also hand their
// arguments to the recorder (metafile_of) before doing their own work.
// Objects are written when first selected and numbered in the metafile's
// object table; deleting one while recording writes its deletion.

#include <cstdint>  // uint8_t
#include <memory>   // recorder state
#include <vector>   // metafile bytes

#include "platform/base/types.h"
#include "platform/gdi/gdi.h"

// The clipboard's description of a metafile: mapping mode, size (for
// MM_ANISOTROPIC and MM_ISOTROPIC, hundredths of a millimetre) and the
// handle. 16 bytes, as the program writes it.
struct METAFILEPICT {
  LONG mm = MM_ANISOTROPIC;
  LONG xExt = 0;
  LONG yExt = 0;
  HMETAFILE hMF = nullptr;
};

// file must be nullptr: only memory metafiles are made here.
HDC CreateMetaFileA(LPCSTR file);
HMETAFILE CloseMetaFile(HDC dc);  // ends recording; the DC is gone
BOOL DeleteMetaFile(HMETAFILE mf);
BOOL PlayMetaFile(HDC dc, HMETAFILE mf);
// The metafile's bytes (header and records); with buffer == nullptr the
// size needed. Returns bytes written, 0 on failure.
UINT GetMetaFileBitsEx(HMETAFILE mf, UINT size, void* buffer);
// A metafile from bytes (checked: a bad header or record gives nullptr).
HMETAFILE SetMetaFileBitsEx(UINT size, const BYTE* data);
inline HDC CreateMetaFile(LPCSTR file) { return CreateMetaFileA(file); }

namespace platform {

// Record numbers of the functions written here.
constexpr WORD META_EOF = 0x0000;
constexpr WORD META_SAVEDC = 0x001E;
constexpr WORD META_SETBKCOLOR = 0x0201;
constexpr WORD META_SETBKMODE = 0x0102;
constexpr WORD META_SETMAPMODE = 0x0103;
constexpr WORD META_SETROP2 = 0x0104;
constexpr WORD META_SETPOLYFILLMODE = 0x0106;
constexpr WORD META_RESTOREDC = 0x0127;
constexpr WORD META_SELECTOBJECT = 0x012D;
constexpr WORD META_SETTEXTALIGN = 0x012E;
constexpr WORD META_DELETEOBJECT = 0x01F0;
constexpr WORD META_SETTEXTCOLOR = 0x0209;
constexpr WORD META_SETWINDOWORG = 0x020B;
constexpr WORD META_SETWINDOWEXT = 0x020C;
constexpr WORD META_SETVIEWPORTORG = 0x020D;
constexpr WORD META_SETVIEWPORTEXT = 0x020E;
constexpr WORD META_LINETO = 0x0213;
constexpr WORD META_MOVETO = 0x0214;
constexpr WORD META_CREATEPENINDIRECT = 0x02FA;
constexpr WORD META_CREATEFONTINDIRECT = 0x02FB;
constexpr WORD META_CREATEBRUSHINDIRECT = 0x02FC;
constexpr WORD META_POLYGON = 0x0324;
constexpr WORD META_POLYLINE = 0x0325;
constexpr WORD META_ELLIPSE = 0x0418;
constexpr WORD META_RECTANGLE = 0x041B;
constexpr WORD META_SETPIXEL = 0x041F;
constexpr WORD META_TEXTOUT = 0x0521;
constexpr WORD META_POLYPOLYGON = 0x0538;
constexpr WORD META_ROUNDRECT = 0x061C;
constexpr WORD META_EXTTEXTOUT = 0x0A32;
constexpr WORD META_STRETCHDIB = 0x0F43;

// What a metafile DC records. Each GDI function of the same name calls the
// method first (arguments as the GDI function received them), then does its
// own work on the DC: `if (auto* mf = platform::metafile_of(dc)) mf->X(...);`.
class MetafileRecorder {
 public:
  MetafileRecorder();
  ~MetafileRecorder();
  MetafileRecorder(const MetafileRecorder&) = delete;
  MetafileRecorder& operator=(const MetafileRecorder&) = delete;

  void SetWindowOrgEx(int x, int y);
  void SetWindowExtEx(int x, int y);
  void SetViewportOrgEx(int x, int y);
  void SetViewportExtEx(int x, int y);
  void SetMapMode(int mode);
  void SelectObject(HGDIOBJ obj);
  void SetROP2(int rop2);
  void SetPolyFillMode(int mode);
  void SetTextColor(COLORREF c);
  void SetBkColor(COLORREF c);
  void SetBkMode(int mode);
  void SetTextAlign(UINT align);
  void SaveDC();
  void RestoreDC(int saved);
  void MoveToEx(int x, int y);
  void LineTo(int x, int y);
  void Polyline(const POINT* pts, int count);
  void Polygon(const POINT* pts, int count);
  void PolyPolygon(const POINT* pts, const INT* counts, int polygons);
  void Rectangle(int l, int t, int r, int b);
  void RoundRect(int l, int t, int r, int b, int w, int h);
  void Ellipse(int l, int t, int r, int b);
  void SetPixel(int x, int y, COLORREF c);
  void TextOutA(int x, int y, LPCSTR text, int count);  // UTF-8, stored as Windows-1252
  void ExtTextOutA(int x, int y, UINT options, const RECT* r, LPCSTR text, UINT count, const INT* dx);
  void StretchDIBits(int xd, int yd, int wd, int hd, int xs, int ys, int ws, int hs, const void* bits,
                     const BITMAPINFO* info, UINT usage, DWORD rop);
  // An object is being deleted: its table entry goes (DeleteObject's hook).
  void object_deleted(HGDIOBJ obj);

  // Bytes of the records written so far (without header and end record).
  std::size_t recorded_bytes() const;

  // The finished metafile bytes (header, records, end record).
  std::vector<std::uint8_t> finish();

 private:
  struct State;
  std::unique_ptr<State> s_;
};

// The recorder behind a metafile DC; nullptr for every other DC (cheap when
// no metafile is being recorded).
MetafileRecorder* metafile_of(HDC dc);
// DeleteObject's hook: every recording metafile forgets the object.
void metafile_object_deleted(HGDIOBJ obj);

}  // namespace platform
