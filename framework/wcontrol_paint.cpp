// wcontrol: the program's own look of the owner-painted controls. Each
// Sous_Paint draws into the device context that TWinbase::Special_paint has
// prepared (xy_rect the client rectangle, text colour, ANSI_VAR_FONT,
// transparent background).
//
// Index
//   1. helpers
//   2. check boxes and radio buttons
//   3. static texts and edits
//   4. group frames

#include <algorithm>  // std::min, std::max
#include <cmath>      // cos, sin of the round corner
#include <cstring>  // strlen
#include <string>
#include <numbers>  // std::numbers::pi

#include "framework/options_d_interface.h"  // Options_d_interface
#include "foundation/interpolation.h"  // IN_Between_longint_RGB
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/wutil_draw.h"     // text_center_in_rect
#include "framework/wcontrol.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "foundation/wmain_state.h"  // interface_sombre

// ---- 1. helpers ----------------------------------------------------------------------

namespace {

// The window text, at most `maximum` bytes, with every "&" removed.
std::string texte_sans_esperluette(HWND hwnd, int maximum) {
  std::string s;
  if (hwnd == nullptr) return s;
  // One byte more than the limit, because GetWindowTextA counts the terminating zero in its size.
  // With maximum 1024 it gets a 1025-byte buffer, and the resize below then trims the string to
  // the length really copied.
  s.assign(std::size_t(maximum) + 1, '\0');
  const int n = GetWindowTextA(hwnd, s.data(), maximum + 1);
  s.resize(std::size_t(n < 0 ? 0 : n));
  std::string propre;
  // A doubled "&&" disappears as well: "A&&B" gives "AB".
  for (char c : s)
    if (c != '&') propre += c;
  return propre;
}

// Measures with the font selected in dc at that moment, so the result only fits text drawn with
// the same font.
SIZE etendue(HDC dc, const std::string& s) {
  SIZE taille{};
  GetTextExtentPoint32A(dc, s.c_str(), int(s.size()), &taille);
  return taille;
}

void texte(HDC dc, int x, int y, const std::string& s) { TextOutA(dc, x, y, s.c_str(), int(s.size())); }

// A COLORREF keeps blue in its high byte and red in its low one (0x0000FF is red), while
// Gdiplus::Color takes red, green, blue in that order. Hence the split into channels; 255 is full
// opacity.
Gdiplus::Color couleur_gdiplus(COLORREF c) { return Gdiplus::Color(255, GetRValue(c), GetGValue(c), GetBValue(c)); }

// As COLORREF values these are cyan on the dark interface and blue on the light one.
COLORREF couleur_du_texte() { return interface_sombre ? 0xFFFF00 : 0xFF0000; }

}  // namespace

// ---- 2. check boxes and radio buttons ------------------------------------------------------

void Tcheckbox::Sous_Paint(HDC dc) {
  const std::string t = texte_sans_esperluette(hwindow, 1024);
  // The background comes before the caption, which it would otherwise paint over.
  Dessine_le_font_dark_or_white(dc);
  SetTextColor(dc, couleur_du_texte());
  // The box takes columns 0 to 14, so a caption at 22 leaves a gap of 7 pixels.
  texte(dc, 22, 0, t);

  Gdiplus::Graphics g(dc);
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  Gdiplus::SolidBrush boite(couleur_gdiplus(is_gray ? 0xC0C0C0 : Couleur_interface_cyan()));
  g.FillRectangle(&boite, 0.0f, 0.0f, 15.0f, 15.0f);
  // A grey box stays a plain grey square: its checked state is not shown.
  if (is_gray) return;
  // The state shows in the inner square. At 2 with a side of 11 it leaves a 2-pixel border all
  // round (15 - 13 = 2). Unchecked is white, checked on the dark interface is red, and checked on
  // the light interface keeps the solid box colour.
  if (!is_checked) {
    Gdiplus::SolidBrush blanc(couleur_gdiplus(0xFFFFFF));
    g.FillRectangle(&blanc, 2.0f, 2.0f, 11.0f, 11.0f);
  } else if (interface_sombre) {
    Gdiplus::SolidBrush rouge(couleur_gdiplus(0x0000FF));
    g.FillRectangle(&rouge, 2.0f, 2.0f, 11.0f, 11.0f);
  }
}

// Same scheme as the check box, with discs for squares and the caption starting at 18. is_gray is
// not consulted here; the disc colour comes from Couleur_interface_cyan alone.
void Tradiobutton::Sous_Paint(HDC dc) {
  const std::string t = texte_sans_esperluette(hwindow, 1024);
  Dessine_le_font_dark_or_white(dc);
  SetTextColor(dc, couleur_du_texte());
  texte(dc, 18, 0, t);

  Gdiplus::Graphics g(dc);
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  Gdiplus::SolidBrush disque(couleur_gdiplus(Couleur_interface_cyan()));
  g.FillEllipse(&disque, 0.0f, 0.0f, 15.0f, 15.0f);
  if (!is_checked) {
    Gdiplus::SolidBrush blanc(couleur_gdiplus(0xFFFFFF));
    g.FillEllipse(&blanc, 2.0f, 2.0f, 11.0f, 11.0f);
  } else if (interface_sombre) {
    Gdiplus::SolidBrush rouge(couleur_gdiplus(0x0000FF));
    g.FillEllipse(&rouge, 2.0f, 2.0f, 11.0f, 11.0f);
  }
}

// ---- 3. static texts and edits --------------------------------------------------------------

void Tstatic::Sous_Paint(HDC dc) {
  if (!visible) return;
  std::string t = texte_sans_esperluette(hwindow, 1024);
  // Leaves before the background and the frame, so an empty static paints nothing at all.
  if (t.empty()) return;
  SetBkMode(dc, TRANSPARENT);
  Dessine_le_font_dark_or_white(dc);
  SetTextColor(dc, interface_sombre ? 0x00FFFF : 0xFF0000);
  // Rectangle also fills its inside with the current brush, so it must precede the text.
  if (effacer_le_fond) Rectangle(dc, xy_rect.left, xy_rect.top, xy_rect.right, xy_rect.bottom);
  const int hauteur_ligne = etendue(dc, "Aj").cy;

  if (t.find('\r') != std::string::npos) {
    // Each part up to a carriage return on its own line; the character
    // after the return (its line feed) is skipped, and what follows the last
    // return is not drawn.
    int ligne = 0;
    // For "AB\r\nCD\r\n": the return at 2 draws "AB" on row 0 and moves debut to 4; the return at
    // 6 draws "CD" on row 1 and moves debut to 8, the size, which ends the loop.
    std::size_t debut = 0;
    for (std::size_t cr = t.find('\r'); cr != std::string::npos; cr = t.find('\r', debut)) {
      texte(dc, 0, ligne * hauteur_ligne, t.substr(debut, cr - debut));
      ++ligne;
      debut = cr + 2;
      if (debut >= t.size()) break;
    }
    // Text with carriage returns is never wrapped by width; the code below handles single-line
    // text only.
    return;
  }

  const int largeur = xy_rect.right;
  if (etendue(dc, t).cx <= largeur) {
    texte(dc, 0, 0, t);
    return;
  }
  // Too wide: cut at the first blank, then the rest at its next blank.
  const std::size_t blanc = t.find(' ');
  if (blanc == std::string::npos) return;
  const std::string premier = t.substr(0, blanc);
  const std::string reste = t.substr(blanc + 1);
  const int hauteur_reste = etendue(dc, reste).cy;
  if (etendue(dc, reste).cx <= largeur) {
    texte(dc, 0, 0, premier);
    texte(dc, 0, hauteur_reste, reste);
    return;
  }
  // Three rows at most: "Alpha beta gamma delta" becomes "Alpha", "beta" and "gamma delta". The
  // third row takes all that remains and is not measured again.
  texte(dc, 0, 0, premier);
  const std::size_t blanc2 = reste.find(' ');
  if (blanc2 == std::string::npos) return;
  texte(dc, 0, hauteur_reste, reste.substr(0, blanc2));
  texte(dc, 0, 2 * hauteur_reste, reste.substr(blanc2 + 1));
}

void TStatic_center::Sous_Paint(HDC dc) {
  if (!visible) return;
  SetBkMode(dc, TRANSPARENT);
  Dessine_le_font_dark_or_white(dc);
  SetTextColor(dc, interface_sombre ? 0x00FFFF : 0xFF0000);
  text_center_in_rect(dc, xy_rect, texte_sans_esperluette(hwindow, 1024));
}

// Unlike the statics, the field is blue text on white in both interfaces; only the frame colours
// follow interface_sombre.
void Tedit::Sous_Paint(HDC dc) {
  if (!visible) return;
  SetTextColor(dc, 0xFF0000);
  const int droite = xy_rect.right, bas = xy_rect.bottom;
  // With the null pen Rectangle draws no outline and fills one pixel less at the right and bottom,
  // which the + 1 on those sides makes up for.
  HGDIOBJ ancien_stylo = SelectObject(dc, GetStockObject(NULL_PEN));
  HGDIOBJ ancienne_brosse = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  Rectangle(dc, -1, 0, droite + 1, bas + 1);
  // The frame lies on the outermost pixels: a control's paint is clipped to
  // its own client area here, so lines outside it would never show.
  HPEN haut_droite = CreatePen(PS_SOLID, 1, interface_sombre ? 0xFFFF00 : 0xFF0000);
  HPEN bas_gauche = CreatePen(PS_SOLID, 1, interface_sombre ? 0xFFFF3A : 0xFFFFFF);
  SelectObject(dc, haut_droite);
  // LineTo leaves out its end point. For a field 100 by 20 this pen covers row 0 and column 99
  // down to row 19.
  MoveToEx(dc, 0, 0, nullptr);
  LineTo(dc, droite - 1, 0);
  LineTo(dc, droite - 1, bas);
  SelectObject(dc, bas_gauche);
  // The second pen starts on the bottom right corner and repaints it, then stops short of (0, 0),
  // which keeps the first pen's colour.
  MoveToEx(dc, droite - 1, bas - 1, nullptr);
  LineTo(dc, 0, bas - 1);
  LineTo(dc, 0, 0);
  // The old objects go back first: a pen still selected in a device context cannot be deleted.
  SelectObject(dc, ancien_stylo);
  SelectObject(dc, ancienne_brosse);
  DeleteObject(haut_droite);
  DeleteObject(bas_gauche);
  std::string t;
  if (hwindow != nullptr) {
    // Read directly rather than through texte_sans_esperluette, so that an "&" in the field's
    // content stays visible.
    t.assign(1025, '\0');
    t.resize(std::size_t(std::max(0, GetWindowTextA(hwindow, t.data(), 1025))));
  }
  texte(dc, 2, 0, t);
}

// ---- 4. group frames ---------------------------------------------------------------------------

void TGroupebox::Dessine_le_font_dark_or_white(HDC dc) {
  const int derniere_ligne = std::min(16, un_bottom);
  // With a notch the band ends 24 pixels before the right edge, clear of the 20-pixel step that
  // Tracer_le_cadre cuts there.
  const int derniere_colonne = bulle ? xy_rect.right - 24 : xy_rect.right;
  COLORREF de = 0xFFFFFF, a = 0xFDE6CF;
  if (interface_sombre) {
    de = 0x800000;
    a = 0x000000;
  } else if (!bulle && Options_d_interface.Option_a_Varlen) {
    de = 0x99FF99;
    a = 0xFFFFFF;
  }
  for (int x = 0; x <= derniere_colonne; ++x) {
    // The colour depends on the column alone, so it is computed once and repeated down the band.
    // Both loops include their last value: a frame 16 or more high gets rows 0 to 16.
    const COLORREF c = IN_Between_longint_RGB(de, a, x, derniere_colonne);
    for (int y = 0; y <= derniere_ligne; ++y) SetPixelV(dc, x, y, c);
  }
}

void TGroupebox::Tracer_le_cadre(HDC dc, const TRect& r, int y, int x_depart, bool) {
  // Draws an open path clockwise from the right of the title to the bottom left corner. The left
  // side is the caller's, whose next LineTo continues from the current position, so an override
  // must also end at that corner.
  MoveToEx(dc, x_depart, y, nullptr);
  if (bulle) {
    // The notch: with r.right 200 the line runs to column 180, drops 20 rows, then goes right to
    // column 199.
    LineTo(dc, r.right - 20, y);
    LineTo(dc, r.right - 20, y + 20);
    LineTo(dc, r.right - 1, y + 20);
  } else {
    LineTo(dc, r.right - 1, y);
  }
  LineTo(dc, r.right - 1, y + un_bottom - 1);
  LineTo(dc, r.left, y + un_bottom - 1);
}

void TGroupebox::Sous_Paint(HDC dc) {
  Dessine_le_font_dark_or_white(dc);
  HPEN stylo = CreatePen(PS_SOLID, 1, 0xFF0000);
  HGDIOBJ ancien_stylo = SelectObject(dc, stylo);
  std::string t;
  if (hwindow != nullptr) {
    t.assign(256, '\0');
    t.resize(std::size_t(std::max(0, GetWindowTextA(hwindow, t.data(), 256))));
  }
  const TRect r = xy_rect;
  if (!t.empty()) {
    texte(dc, r.left, r.top, t);
    const SIZE taille = etendue(dc, t);
    // The top line passes through the middle of the title: a text 16 high puts it 8 rows below
    // r.top.
    const int y = r.top + taille.cy / 2;
    if (un_bottom != 0) {
      // Starts 4 pixels after the title so that the line does not touch it.
      Tracer_le_cadre(dc, r, y, r.left + taille.cx + 4, true);
      // Closes the left side from where Tracer_le_cadre stopped, up to the underside of the title.
      LineTo(dc, r.left, r.top + taille.cy);
    }
  } else {
    // The null brush keeps the inside unfilled, so the band painted above survives. Without a
    // title the frame is a plain rectangle: Tracer_le_cadre is not called, hence no notch or round
    // corner.
    HGDIOBJ ancienne_brosse = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
    SelectObject(dc, ancienne_brosse);
  }
  SelectObject(dc, ancien_stylo);
  DeleteObject(stylo);
}

void Tgroupebox_round::Tracer_le_cadre(HDC dc, const TRect& r, int y, int x_depart, bool avec_texte) {
  // A frame with a notch keeps the square corner of the base path.
  if (bulle) {
    TGroupebox::Tracer_le_cadre(dc, r, y, x_depart, avec_texte);
    return;
  }
  const int bas = y + un_bottom;
  MoveToEx(dc, x_depart, y, nullptr);
  LineTo(dc, r.right - 1, y);
  LineTo(dc, r.right - 1, bas - 10);
  // The lower right corner: a quarter circle of single pixels every 5 degrees.
  const int cx = r.right - 10, cy = bas - 10;
  // The sine is subtracted because y grows downwards. At 270 degrees the pixel is (cx, cy + 9),
  // which is (r.right - 10, bas - 1); at 360 it is (cx + 9, cy), which is (r.right - 1, bas - 10).
  // The arc therefore meets both straight sides.
  for (int degres = 270; degres <= 360; degres += 5) {
    const double t = degres * std::numbers::pi / 180.0;
    SetPixelV(dc, int(pas_round(cx + 9 * std::cos(t))), int(pas_round(cy - 9 * std::sin(t))), 0xFF0000);
  }
  // SetPixelV does not move the current position, so the bottom line needs its own start. It ends
  // at the bottom left corner, where Sous_Paint takes over.
  MoveToEx(dc, r.right - 10, bas - 1, nullptr);
  LineTo(dc, r.left, bas - 1);
}

// The round corner comes from the virtual call to Tracer_le_cadre inside the base painting.
void Tgroupebox_round::Sous_Paint(HDC dc) { TGroupebox::Sous_Paint(dc); }
