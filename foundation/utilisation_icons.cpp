/*
 * Builds an icon handle from a path or an icon name through Picture, a square pixel buffer that
 * the loaders and painters fill and make_icon turns into GDI bitmaps. For a path, icon_of checks
 * that it exists, tries the theme's PNGs, draws a page or folder if none fits, and lays the arrow
 * on top last. For a name, get_icon_du_theme scales the first PNG that loads from the folders
 * given. Nothing is cached, so a repeated call searches the disk again. Failures come back as
 * null.
 */
#include "foundation/utilisation_icons.h"

#include <algorithm>  // min, max
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/surface.h"
#include "platform/codecs/pngimage.h"  // TNGBitmap: PNG with its alpha channel
#include "platform/gdi/gdi.h"
#include "platform/system/files.h"  // GetFileAttributesA
#include "platform/vcl/graphics.h"
#include "platform/win/resources.h"  // CreateIconIndirect

namespace {

// An icon picture: 0x00RRGGBB colours and an opacity per pixel.
struct Picture {
  int size = 32;
  std::vector<std::uint32_t> rgb;
  std::vector<bool> opaque;

  // Pixels start white and transparent, so whatever a loader skips stays see-through.
  explicit Picture(int s) : size(s), rgb(std::size_t(s) * s, 0xFFFFFF), opaque(std::size_t(s) * s, false) {}
  // Points outside the square are dropped. A pixel once put can be recoloured but not made
  // transparent again.
  void put(int x, int y, std::uint32_t colour) {
    if (x < 0 || y < 0 || x >= size || y >= size) return;
    rgb[std::size_t(y) * size + x] = colour;
    opaque[std::size_t(y) * size + x] = true;
  }
};

// Folds only the ASCII letters, whatever the locale; bytes of accented characters pass unchanged.
std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Theme icon names for the kind of file, most specific first.
std::vector<const char*> icon_names(const std::string& path, bool folder) {
  if (folder) return {"folder", "inode-directory"};
  const std::size_t slash = path.find_last_of("\\/");
  const std::size_t point = path.rfind('.');
  // A point before the last separator belongs to a folder: "/a.b/readme" has no extension, while
  // "x.tar.GZ" gives "gz".
  const std::string ext =
      point == std::string::npos || (slash != std::string::npos && point < slash) ? "" : lower(path.substr(point + 1));
  static const struct {
    const char* extensions;
    std::vector<const char*> names;
  } kKinds[] = {
      {" png jpg jpeg gif bmp tif tiff webp tga ico svg pcx ", {"image-x-generic"}},
      {" mp3 wav wma ogg flac ", {"audio-x-generic"}},
      {" avi mp4 mkv mov mpg mpeg wmv ", {"video-x-generic"}},
      {" htm html ", {"text-html", "text-x-generic"}},
      {" pdf ps eps ai ", {"application-pdf", "x-office-document", "text-x-generic"}},
      {" zip gz tar 7z bz2 xz rar ", {"package-x-generic"}},
      {" exe com bat sh ", {"application-x-executable"}},
      {" txt ato csv log ini xml dxf svgz ", {"text-x-generic"}},
  };
  if (!ext.empty()) {
    // The blanks on both sides force a whole-word match: " gz " is found in the archive list, but
    // " jp " does not match "jpg". A new list must therefore keep its leading and trailing blank.
    const std::string key = " " + ext + " ";
    for (const auto& kind : kKinds) {
      if (std::string_view(kind.extensions).find(key) != std::string_view::npos) return kind.names;
    }
  }
  return {"application-x-generic", "text-x-generic"};
}

// The first PNG of the names found in the installed themes at that size.
bool load_theme_icon(const std::vector<const char*>& names, int size, Picture& out) {
  static const char* const kThemes[] = {"Adwaita", "hicolor", "default", "locolor"};
  static const char* const kContexts[] = {"mimetypes", "places", "legacy", "apps"};
  const std::string dimension = std::to_string(size) + "x" + std::to_string(size);
  // Names form the outer loop so that a specific icon in the last theme still wins over a generic
  // one in the first.
  for (const char* name : names) {
    for (const char* theme : kThemes) {
      for (const char* context : kContexts) {
        const std::string file =
            std::string("/usr/share/icons/") + theme + "/" + dimension + "/" + context + "/" + name + ".png";
        TNGBitmap png;
        png.LoadFromFile(file);
        if (png.une_erreur_est_soulever || png.Empty()) continue;
        // Pixels are copied one to one below, so a file of another size is passed over. Nothing
        // has been written to out yet, and a false result leaves the picture blank for draw_page.
        if (png.Width() != size || png.Height() != size) continue;
        // The loop reads three bytes per pixel in blue, green, red order, so the conversion must
        // come before ScanLine.
        png.SetPixelFormat(pf24bit);
        const std::vector<std::uint8_t>& alpha = png.AlphaChannel();
        for (int y = 0; y < size; ++y) {
          const auto* row = static_cast<const std::uint8_t*>(png.ScanLine(y));
          for (int x = 0; x < size; ++x) {
            const std::size_t i = std::size_t(y) * size + x;
            const std::uint32_t colour = (std::uint32_t(row[3 * x + 2]) << 16) |
                                         (std::uint32_t(row[3 * x + 1]) << 8) | row[3 * x];
            // Opacity is a single bit here: alpha 128 and above is kept, less is dropped. A PNG
            // without an alpha channel is fully opaque.
            if (alpha.empty() || alpha[i] >= 128) out.put(x, y, colour);
          }
        }
        return true;
      }
    }
  }
  return false;
}

// A plain page with a folded corner, for systems without an icon theme.
void draw_page(Picture& p, bool folder) {
  const int s = p.size;
  // At size 32 the page spans columns 5 to 26 and rows 1 to 30; the folder spans columns 1 to 30
  // and rows 6 to 27.
  const int left = folder ? 1 : s / 6;
  const int right = folder ? s - 2 : s - 1 - s / 6;
  const int top = folder ? s / 5 : 1;
  const int bottom = folder ? s - 1 - s / 8 : s - 2;
  const int fold = s / 4;
  const std::uint32_t fill = folder ? 0xE8C060 : 0xFFFFFF;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      // The cut corner loses one pixel per row: at size 32, row 1 stops at column 18 and row 9
      // reaches the full right edge at 26. The last pixel kept in each of these rows forms the
      // dark diagonal.
      const bool cut = !folder && x > right - fold + (y - top);
      if (cut) continue;
      const bool edge = x == left || x == right || y == top || y == bottom || (!folder && x == right - fold + (y - top));
      p.put(x, y, edge ? 0x404040 : fill);
    }
  }
}

// The shortcut arrow: a small white box with a black arrow, lower left.
void draw_link_overlay(Picture& p) {
  // The box is 10 pixels wide on a 32-pixel icon. On a 16-pixel one a third would be 5, too small
  // for the arrow, so it is 7.
  const int n = std::max(7, p.size / 3);
  const int top = p.size - n;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const bool edge = x == 0 || y == 0 || x == n - 1 || y == n - 1;
      p.put(x, top + y, edge ? 0x000000 : 0xFFFFFF);
    }
  }
  // The arrow's shaft from the lower left to the upper right, and its head.
  for (int i = 2; i < n - 2; ++i) p.put(i, top + n - 1 - i, 0x000000);
  // Both strokes of the head start at the shaft's upper end, column n - 3 and row top + 2, one
  // going down and the other left.
  for (int i = 2; i < n / 2 + 1; ++i) {
    p.put(n - 3, top + i, 0x000000);
    p.put(n - 1 - i, top + 2, 0x000000);
  }
}

// Any failure leaves icon null and still reaches the clean-up at the end, which frees whatever was
// created.
HICON make_icon(const Picture& p) {
  HDC dc = CreateCompatibleDC(nullptr);
  if (dc == nullptr) return nullptr;
  HBITMAP colour = CreateCompatibleBitmap(dc, p.size, p.size);
  HBITMAP mask = CreateCompatibleBitmap(dc, p.size, p.size);
  HICON icon = nullptr;
  if (colour != nullptr && mask != nullptr) {
    platform::Surface* cs = platform::bitmap_surface(colour);
    platform::Surface* ms = platform::bitmap_surface(mask);
    if (cs != nullptr && ms != nullptr) {
      for (int y = 0; y < p.size; ++y) {
        for (int x = 0; x < p.size; ++x) {
          const std::size_t i = std::size_t(y) * p.size + x;
          const std::uint32_t rgb = p.rgb[i];
          // Picture keeps red in the high byte whereas a COLORREF keeps it in the low one, hence
          // the split into channels.
          cs->set(x, y, platform::pixel_from_colorref(RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF)));
          // In an icon mask black marks the opaque pixels and white lets the background through.
          ms->set(x, y, platform::pixel_from_colorref(p.opaque[i] ? RGB(0, 0, 0) : RGB(255, 255, 255)));
        }
      }
      ICONINFO info;
      info.hbmMask = mask;
      info.hbmColor = colour;
      icon = CreateIconIndirect(&info);
    }
  }
  // CreateIconIndirect makes its own copies of the bitmaps, so both are released whether or not
  // the icon was made.
  if (colour != nullptr) DeleteObject(colour);
  if (mask != nullptr) DeleteObject(mask);
  DeleteDC(dc);
  return icon;
}

// A PNG of any size, scaled to the picture's size (nearest pixel).
bool load_scaled_png(const std::string& file, Picture& out) {
  TNGBitmap png;
  png.LoadFromFile(file);
  // Refusal comes before the first write to out, so a caller can try the next file with the same
  // picture.
  if (png.une_erreur_est_soulever || png.Empty() || png.Width() <= 0 || png.Height() <= 0) return false;
  png.SetPixelFormat(pf24bit);
  const std::vector<std::uint8_t>& alpha = png.AlphaChannel();
  const int w = png.Width(), h = png.Height();
  for (int y = 0; y < out.size; ++y) {
    // Scales by integer division: from 48 rows to 32, row 2 reads 3 and row 31 reads 46, so the
    // result stays below h. Width and height scale separately, and a picture that is not square is
    // stretched.
    const int sy = y * h / out.size;
    const auto* row = static_cast<const std::uint8_t*>(png.ScanLine(sy));
    for (int x = 0; x < out.size; ++x) {
      const int sx = x * w / out.size;
      const std::size_t i = std::size_t(sy) * w + sx;
      const std::uint32_t colour =
          (std::uint32_t(row[3 * sx + 2]) << 16) | (std::uint32_t(row[3 * sx + 1]) << 8) | row[3 * sx];
      if (alpha.empty() || alpha[i] >= 128) out.put(x, y, colour);
    }
  }
  return true;
}

HICON icon_of(const std::string& path, bool link_overlay, int size) {
  if (path.empty()) return nullptr;
  // Serves both as the existence test and as the folder test; the file's contents are not read.
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return nullptr;
  const bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  Picture picture(size);
  if (!load_theme_icon(icon_names(path, folder), size, picture)) draw_page(picture, folder);
  // Must follow the picture, since the box overwrites its lower-left corner.
  if (link_overlay) draw_link_overlay(picture);
  return make_icon(picture);
}

}  // namespace

HICON get_icon(const std::string& path) { return icon_of(path, false, 32); }

HICON get_icon_minuscule(const std::string& path, bool link_overlay, bool small) {
  std::string unquoted;
  // A path made only of quotes becomes empty, which icon_of answers with null.
  for (const char c : path) {
    if (c != '"') unquoted += c;
  }
  return icon_of(unquoted, link_overlay, small ? 16 : 32);
}

HICON get_icon_du_theme(const std::string& nom, const std::vector<std::string>& dossiers_de_donnees) {
  if (nom.empty()) return nullptr;
  Picture picture(32);
  // An absolute path is final: if it cannot be loaded, the folders are not searched.
  if (nom[0] == '/') return load_scaled_png(nom, picture) ? make_icon(picture) : nullptr;
  if (nom.find('/') != std::string::npos) return nullptr;
  static const char* const kThemes[] = {"hicolor", "Adwaita", "default"};
  // The exact size comes first, then 48 and 64, which are shrunk, before 24, which must be
  // enlarged.
  static const char* const kSizes[] = {"32x32", "48x48", "64x64", "24x24", "128x128", "256x256", "22x22", "16x16"};
  // Folder order outranks theme, and theme outranks size. A folder's pixmaps are tried only after
  // its 24 theme files.
  for (const std::string& dossier : dossiers_de_donnees) {
    for (const char* theme : kThemes) {
      for (const char* taille : kSizes) {
        const std::string f = dossier + "/icons/" + theme + "/" + taille + "/apps/" + nom + ".png";
        if (load_scaled_png(f, picture)) return make_icon(picture);
      }
    }
    if (load_scaled_png(dossier + "/pixmaps/" + nom + ".png", picture)) return make_icon(picture);
  }
  return nullptr;
}
