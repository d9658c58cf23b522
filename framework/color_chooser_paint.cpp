// The pop-up colour chooser's painting: the picture of the current mode, the
// name strip, the small mode buttons and the enlarged form, composed in a
// memory bitmap and copied in one piece.

#include <cmath>  // std::atan2, std::sqrt
#include <string>

#include "foundation/hls_rvb.h"         // Get_HLS_RGB
#include "foundation/pascal_math.h"     // pas_round
#include "foundation/uregedit.h"        // the stored colour
#include "foundation/wutil.h"           // Hexlongint_24bits, IntToStr
#include "foundation/wutil_draw.h"      // text_center_in_rect
#include "foundation/wutil_gradient.h"  // Soft_rectangle, Rozo_Random_Rect, Rozo_Rainbow_Rect
#include "framework/color_chooser.h"
#include "framework/color_chooser_p.h"
#include "framework/color_wheel_paint.h"
#include "framework/lec_color.h"  // Recherche_couleur_plus_proche
#include "framework/status_line.h"  // the text kept over the wheel
#include "pictures/drawsym.h"     // rozo_help_twip
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"

namespace {

std::int32_t arrondi(long double x) { return static_cast<std::int32_t>(pas_round(x)); }

// The brush exists just for this call. FillRect leaves out the right and bottom edges, so two
// rectangles that share an edge coordinate meet without overlap, which the colour grid relies on.
void remplir(HDC dc, const RECT& r, COLORREF couleur) {
  HBRUSH brush = CreateSolidBrush(couleur);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

// FrameRect draws a border one logical unit thick just inside the rectangle and leaves the
// interior as it was, so a frame can go over a finished picture.
void cadre(HDC dc, const RECT& r, COLORREF couleur) {
  HBRUSH brush = CreateSolidBrush(couleur);
  FrameRect(dc, &r, brush);
  DeleteObject(brush);
}

void texte(HDC dc, std::int32_t x, std::int32_t y, const std::string& s) {
  TextOutA(dc, x, y, s.c_str(), static_cast<int>(s.size()));
}

// Measures with the font currently selected in dc, so the caller must select the final font first
// and measure again after changing it.
std::int32_t largeur(HDC dc, const std::string& s) {
  SIZE size{};
  GetTextExtentPoint32A(dc, s.c_str(), static_cast<int>(s.size()), &size);
  return size.cx;
}

// An opaque label of the enlarged form in Arial 12.
void etiquette(HDC dc, std::int32_t x, std::int32_t y, const char* s, COLORREF encre, COLORREF fond) {
  HFONT font = chooser_p::police("Arial", 12, false);
  HGDIOBJ old = SelectObject(dc, font);
  // The opaque mode makes TextOut fill the background with fond. It goes back to TRANSPARENT
  // afterwards because Paint sets that mode once and the later text depends on it. The text and
  // background colours are not restored.
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, fond);
  SetTextColor(dc, encre);
  texte(dc, x, y, s);
  SetBkMode(dc, TRANSPARENT);
  SelectObject(dc, old);
  DeleteObject(font);
}

// An L-shaped corner of the enlarge icon: 2 pixels thick, `longueur` along
// x and `hauteur` along y from the corner (x, y), towards dx, dy.
void equerre(HDC dc, std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) {
  const std::int32_t longueur = 12, hauteur = 8;
  // Just the signs of dx and dy matter. Each rectangle is written with its smaller coordinate
  // first whichever way the arm points: from (100, 50) with dx = dy = -1 the horizontal arm is
  // {88, 48, 100, 50} and the vertical one {98, 42, 100, 50}.
  RECT h{dx > 0 ? x : x - longueur, dy > 0 ? y : y - 2, dx > 0 ? x + longueur : x, dy > 0 ? y + 2 : y};
  RECT v{dx > 0 ? x : x - 2, dy > 0 ? y : y - hauteur, dx > 0 ? x + 2 : x, dy > 0 ? y + hauteur : y};
  remplir(dc, h, 0x000000);
  remplir(dc, v, 0x000000);
}

}  // namespace

namespace chooser_p {

HFONT police(const char* face, std::int32_t hauteur, bool gras) {
  // A positive height asks for a cell height, not a character height, and weight 0 leaves the
  // weight to the font mapper.
  return CreateFontA(hauteur, 0, 0, 0, gras ? FW_BOLD : 0, 0, 0, 0, 0, 0, 0, 0, 0, face);
}

}  // namespace chooser_p

// ---- geometry ----------------------------------------------------------------------------------

std::int32_t tw_color_surgissante::bas_du_bandeau() const {
  // The rectangle starts at zero, so without a window the result is 0, or -48 when enlarged. With
  // a client height of 300 the strip ends at 300 normally and at 252 when enlarged.
  RECT c{};
  if (hwindow != nullptr) GetClientRect(hwindow, &c);
  return be_grow ? c.bottom - chooser_p::kBasAgrandi : c.bottom;
}

TRect tw_color_surgissante::zone_image() const {
  RECT c{};
  if (hwindow != nullptr) GetClientRect(hwindow, &c);
  // Enlarged with a client height of 300, the image covers 0 to 232 and the strip 232 to 252. In a
  // very low or absent window the bottom is negative, so users of the zone must check its height.
  return TRect{0, 0, c.right, bas_du_bandeau() - chooser_p::kBandeau};
}

TRect tw_color_surgissante::zone_grille() const {
  RECT c{};
  if (hwindow != nullptr) GetClientRect(hwindow, &c);
  // Works out to the same rectangle as zone_image, computed directly from the client height; a
  // change to the strip or the entry band must keep the two in step.
  return TRect{0, 0, c.right, c.bottom - (be_grow ? chooser_p::kBasAgrandi + chooser_p::kBandeau : chooser_p::kBandeau)};
}

// ---- the paint -----------------------------------------------------------------------------------

void tw_color_surgissante::Paint(HDC dc, PAINTSTRUCT&) {
  RECT client{};
  GetClientRect(hwindow, &client);
  // Leaving here, before any GDI object is created, means there is nothing to release. The hot
  // spots keep their values from the previous paint.
  if (client.right <= 0 || client.bottom <= 0) return;
  HDC mem = CreateCompatibleDC(dc);
  // The bitmap is made compatible with dc and not with mem, because a new memory DC holds a 1 by 1
  // monochrome bitmap and would give a monochrome picture.
  HBITMAP bmp = CreateCompatibleBitmap(dc, client.right, client.bottom);
  HGDIOBJ old_bmp = SelectObject(mem, bmp);
  FillRect(mem, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetBkMode(mem, TRANSPARENT);

  // Hot spots that only some pictures have are set by their painting.
  rect_animated = TRect{0, 0, 0, 0};
  rect_help = TRect{0, 0, 0, 0};
  rect_copier = TRect{0, 0, 0, 0};
  rect_hexa = TRect{0, 0, 0, 0};
  rect_show_by_rgb = rect_show_by_hexa = rect_show_by_cmjn = TRect{0, 0, 0, 0};
  // These stay at -1 in wheel mode, where dessiner_boutons is not called.
  Rect_bouton_plus = TRect{-1, -1, -1, -1};
  Rect_bouton_palette_fine = Rect_bouton_palette_circle = TRect{-1, -1, -1, -1};

  const TRect zone = zone_image();
  // The modes are tested in order of priority: the wheel wins over the circular palette, that over
  // the fine one, and the grid is drawn when no flag is set.
  if (bool_HLS_Color) {
    dessin_roue_colorimetrique(mem, hwindow, Lumiere, coef_rectangle_gris, offset_rectangle_gris_y, true,
                               agrandisement);
    if (!texte_de_la_roue_.empty()) Unit_status::Show_string(texte_de_la_roue_);
  } else if (be_circle) {
    // The palette painter works on champs_palettes, not on this object. The settings must be
    // copied in before the call and the hot spots copied out after it, or the rectangles cleared
    // above would stay empty.
    synchroniser_vers_champs();
    Dessin_palette_circulaire(mem, hwindow, zone, champs_palettes);
    synchroniser_depuis_champs();
  } else if (be_fine) {
    synchroniser_vers_champs();
    Dessin_palette_fine(mem, hwindow, zone, champs_palettes);
    synchroniser_depuis_champs();
    if (available_position_souris) {
      // The field measured here is the image less two more strip heights. With a zone 200 wide and
      // 240 high it is 200 high, so a mouse at (50, 100) reads Lum=25% and Sat=50%. The test on
      // the height below avoids a division by zero in a low window.
      const std::int32_t hauteur_champ = zone.bottom - chooser_p::kBandeau - chooser_p::kBandeau;
      const std::int32_t lum = arrondi(static_cast<long double>(position_souris.x) / zone.right * 100);
      const std::int32_t sat =
          hauteur_champ > 0 ? arrondi(static_cast<long double>(position_souris.y) / hauteur_champ * 100) : 0;
      HFONT font = chooser_p::police("calibri", 14, false);
      HGDIOBJ old = SelectObject(mem, font);
      // The figures go on the half away from the mouse, so they don't cover the spot being read:
      // white at the left edge, black at the right.
      const bool a_droite = position_souris.x > zone.right / 2;
      SetTextColor(mem, a_droite ? 0xFFFFFF : 0x000000);
      const std::int32_t x = a_droite ? 5 : zone.right - 60;
      texte(mem, x, 30, "Lum=" + wutil::IntToStr(lum) + "%");
      texte(mem, x, 50, "Sat=" + wutil::IntToStr(sat) + "%");
      SelectObject(mem, old);
      DeleteObject(font);
    }
  } else {
    dessiner_grille(mem, zone);
  }

  // From here on things are drawn over the picture, and order matters: the buttons lie inside the
  // name strip, so they follow it.
  dessiner_bandeau(mem);
  if (!bool_HLS_Color) dessiner_boutons(mem);
  if (be_grow) dessiner_forme_agrandie(mem);
  if (bool_HLS_Color && !agrandisement) dessiner_icone_agrandir(mem);

  BitBlt(dc, 0, 0, client.right, client.bottom, mem, 0, 0, SRCCOPY);
  // A bitmap can't be deleted while it is selected in a DC, so the original one goes back first.
  SelectObject(mem, old_bmp);
  DeleteObject(bmp);
  DeleteDC(mem);
}

void tw_color_surgissante::synchroniser_vers_champs() {
  // Of these settings teinte_de_reference alone travels both ways, as the palette painter may
  // change it; the others are not read back.
  champs_palettes.increment = increment;
  champs_palettes.bool_animated = bool_animated;
  champs_palettes.bool_afficher_eyes = bool_afficher_eyes;
  champs_palettes.teinte_de_reference = teinte_de_reference;
  champs_palettes.enlarged = be_grow;
}

void tw_color_surgissante::synchroniser_depuis_champs() {
  rect_animated = champs_palettes.rect_animated;
  rect_help = champs_palettes.rect_help;
  teinte_de_reference = champs_palettes.teinte_de_reference;
}

void tw_color_surgissante::dessiner_grille(HDC dc, const TRect& zone) {
  const std::int32_t w = zone.right - zone.left, h = zone.bottom - zone.top;
  if (w <= 0 || h <= 0) return;
  // 8 columns by 16 rows: one logical unit per cell.
  const int ancien_mode = SetMapMode(dc, MM_ANISOTROPIC);
  // The extents take effect only in the anisotropic mode set just above. With w = 200, column 3
  // covers device pixels 75 to 100, and GDI does the scaling for both axes.
  SetWindowExtEx(dc, 8, 16, nullptr);
  SetViewportExtEx(dc, w, h, nullptr);
  for (std::int32_t c = 0; c < 8; ++c) {
    for (std::int32_t r = 0; r < 16; ++r) {
      RECT cellule{c, r, c + 1, r + 1};
      remplir(dc, cellule, get_rgb_color_for_point(c, r));
    }
  }
  // The mapping must be undone before the lines are drawn, since their coordinates and pen width
  // are in pixels.
  SetMapMode(dc, ancien_mode);
  SetWindowExtEx(dc, 1, 1, nullptr);
  SetViewportExtEx(dc, 1, 1, nullptr);
  HPEN pen = CreatePen(PS_SOLID, 1, 0xC0C0C0);
  HGDIOBJ old = SelectObject(dc, pen);
  // Lines go on the left edge of each column, and below on the top edge of each row, so none is
  // drawn at x = w or y = h.
  for (std::int32_t i = 0; i < 8; ++i) {
    const std::int32_t x = arrondi(static_cast<long double>(i) * w / 8);
    MoveToEx(dc, x, 0, nullptr);
    LineTo(dc, x, h);
  }
  for (std::int32_t j = 0; j < 16; ++j) {
    const std::int32_t y = arrondi(static_cast<long double>(j) * h / 16);
    MoveToEx(dc, 0, y, nullptr);
    LineTo(dc, w, y);
  }
  SelectObject(dc, old);
  DeleteObject(pen);
}

void tw_color_surgissante::dessiner_bandeau(HDC dc) {
  RECT client{};
  GetClientRect(hwindow, &client);
  const std::int32_t bas = bas_du_bandeau();
  RECT bandeau{0, bas - chooser_p::kBandeau, client.right, bas};
  cadre(dc, bandeau, 0x000000);
  // Without named colours the strip keeps its frame but shows no disc or text.
  if (liste_couleurs_nommees == nullptr || liste_couleurs_nommees->Count() == 0) return;
  const std::string nom = Recherche_couleur_plus_proche(Current_move_color);
  // The disc of the colour at the bottom right.
  HBRUSH brush = CreateSolidBrush(Current_move_color);
  HGDIOBJ ob = SelectObject(dc, brush);
  HGDIOBJ op = SelectObject(dc, GetStockObject(BLACK_PEN));
  Ellipse(dc, client.right - 17, bas - 17, client.right - 3, bas - 3);
  SelectObject(dc, op);
  SelectObject(dc, ob);
  DeleteObject(brush);

  const std::string s = nom + " #" + Hexlongint_24bits(Current_move_color);
  // Long names get the small face, short ones a larger one.
  HFONT font = chooser_p::police("calibri", 14, false);
  HGDIOBJ old = SelectObject(dc, font);
  std::int32_t l = largeur(dc, s);
  std::int32_t remonte = 16;
  // The width at size 14 picks the final size: 130 pixels stays at 14, 105 goes to 18 and 90 to
  // 20. remonte follows the height so that the larger text still fits above the strip's bottom.
  if (l <= 110) {
    // The first font must be deselected before it is deleted. old is then taken again, so the
    // common clean-up at the end works for either font.
    SelectObject(dc, old);
    DeleteObject(font);
    const std::int32_t hauteur = l > 100 ? 18 : 20;
    remonte = hauteur;
    font = chooser_p::police("calibri", hauteur, false);
    old = SelectObject(dc, font);
    l = largeur(dc, s);
  }
  SetTextColor(dc, 0xFF0000);
  SetBkMode(dc, TRANSPARENT);
  // The shift of 18 moves the centred text away from the buttons: in a window 200 wide, a text of
  // 100 starts at 68, past the last button, which ends at 52.
  texte(dc, (client.right - l) / 2 + 18, bas - remonte, s);
  SelectObject(dc, old);
  DeleteObject(font);
}

void tw_color_surgissante::dessiner_boutons(HDC dc) {
  const std::int32_t bas = bas_du_bandeau();
  // The buttons are 14 pixels square and end 2 above the strip's bottom: with bas = 252 they run
  // from 236 to 250. Their rectangles are members, refreshed at each paint because bas moves when
  // the form is enlarged.
  const std::int32_t haut = bas - 2 - 14;
  Rect_bouton_plus = TRect{2, haut, 16, haut + 14};
  Rect_bouton_palette_fine = TRect{18, haut, 32, haut + 14};
  Rect_bouton_palette_circle = TRect{38, haut, 52, haut + 14};

  // The plus button: enlarge (a "-" once enlarged).
  remplir(dc, Rect_bouton_plus, 0xFF0000);
  {
    HFONT font = chooser_p::police("Arial", 20, be_grow);
    HGDIOBJ old = SelectObject(dc, font);
    SetTextColor(dc, 0xFFFFFF);
    text_center_in_rect(dc, Rect_bouton_plus, be_grow ? "-" : "+");
    SelectObject(dc, old);
    DeleteObject(font);
  }
  // The divadudidiv button.
  if (be_fine) {
    Rozo_Random_Rect(dc, Rect_bouton_palette_fine);
    HFONT font = chooser_p::police("Arial", 20, true);
    HGDIOBJ old = SelectObject(dc, font);
    SetTextColor(dc, 0x000000);
    text_center_in_rect(dc, Rect_bouton_palette_fine, "-");
    SelectObject(dc, old);
    DeleteObject(font);
  } else {
    Rozo_Rainbow_Rect(dc, Rect_bouton_palette_fine);
    cadre(dc, Rect_bouton_palette_fine, 0x000000);
    SetTextColor(dc, 0x000000);
    text_center_in_rect(dc, Rect_bouton_palette_fine, "*");
  }
  // The circular palette button, with a small colour disc while it is on.
  remplir(dc, Rect_bouton_palette_circle, 0x00FF00);
  if (be_circle) {
    const std::int32_t cx = Rect_bouton_palette_circle.left + 7, cy = Rect_bouton_palette_circle.top + 7;
    for (std::int32_t y = -5; y <= 5; ++y) {
      for (std::int32_t x = -5; x <= 5; ++x) {
        const double d = std::sqrt(static_cast<double>(x * x + y * y));
        // Cuts the 11 by 11 square down to a disc of radius 5.
        if (d > 5) continue;
        // The angle from the centre gives the first argument, and the distance gives the second,
        // from 0 at the centre to 5/6 at the rim: the pixel (3, 4) has d = 5.
        SetPixelV(dc, cx + x, cy + y, Get_HLS_RGB(direction_en_degres(0, 0, x, y), d / 6, 1));
      }
    }
  }
}

void tw_color_surgissante::dessiner_forme_agrandie(HDC dc) {
  RECT client{};
  GetClientRect(hwindow, &client);
  const std::int32_t h = client.bottom, w = client.right;
  Soft_rectangle(dc, 0, h - chooser_p::kBasAgrandi, w, h, should_be_determinated_by_clic);
  if (bool_show_by_rgb) {
    // A COLORREF is laid out as 0x00BBGGRR, so 0x0000FF is red and 0xFF0000 blue. The label
    // positions are fixed, while the boxes below follow the window's height. Hexadecimal mode has
    // no labels.
    etiquette(dc, 20, 298, "Rouge", 0x0000FF, 0xFFFF00);
    etiquette(dc, 64, 298, "Vert", 0x00FF00, 0x000080);
    etiquette(dc, 100, 298, "Bleu", 0xFF0000, 0x00FFFF);
  } else if (bool_show_by_cmjn) {
    etiquette(dc, 24, 298, "Cyan", 0xFFFF00, 0x000000);
    etiquette(dc, 58, 298, "Magenta", 0x000080, 0x00FF00);
    etiquette(dc, 104, 298, "Jaune", 0x00FFFF, 0xFF0000);
    etiquette(dc, 144, 298, "Noir", 0x000000, 0xFFFFFF);
  }
  // The three mode boxes: RGB, hexadecimal, CMYK from top to bottom.
  rect_show_by_rgb = TRect{2, h - 42, 12, h - 32};
  rect_show_by_hexa = TRect{2, h - 28, 12, h - 18};
  rect_show_by_cmjn = TRect{2, h - 14, 12, h - 6};
  // The table holds pointers to the member rectangles, which must therefore be set before the loop
  // reads them.
  const struct {
    const TRect* r;
    bool actif;
  } boites[] = {{&rect_show_by_rgb, bool_show_by_rgb}, {&rect_show_by_hexa, bool_show_by_hexa},
                {&rect_show_by_cmjn, bool_show_by_cmjn}};
  HPEN pen = CreatePen(PS_SOLID, 1, 0xFFFFFF);
  HGDIOBJ op = SelectObject(dc, pen);
  for (const auto& b : boites) {
    // The null brush leaves an inactive box hollow, with the band showing through its white
    // outline. Stock brushes are not deleted.
    HGDIOBJ ob = SelectObject(dc, GetStockObject(b.actif ? BLACK_BRUSH : NULL_BRUSH));
    Rectangle(dc, b.r->left, b.r->top, b.r->right, b.r->bottom);
    SelectObject(dc, ob);
  }
  SelectObject(dc, op);
  DeleteObject(pen);

  // This replaces the help rectangle that a palette painting may have just copied back, as the
  // enlarged form is drawn after the picture.
  rect_help = TRect{w - 20, h - 20, w - 4, h - 4};
  rozo_help_twip(dc, rect_help.left, rect_help.top, false);
  char hexa[32] = {};
  if (window_hexa != nullptr) GetWindowTextA(window_hexa, hexa, sizeof hexa);
  // In another mode, or with an empty entry field, the copy and stored-colour hot spots stay at
  // the zero rectangles set by Paint.
  if (bool_show_by_hexa && hexa[0] != '\0') {
    rect_copier = TRect{132, 276, 146, 290};
    if (bitmap_copier != nullptr) {
      HDC src = CreateCompatibleDC(dc);
      HGDIOBJ old = SelectObject(src, bitmap_copier);
      BitBlt(dc, rect_copier.left, rect_copier.top, 14, 14, src, 0, 0, SRCCOPY);
      SelectObject(src, old);
      DeleteDC(src);
    }
    cadre(dc, rect_copier, 0x000000);
    rect_hexa = TRect{152, 277, 176, 289};
    // With no stored value the default -1 is masked to 0xFFFFFF, so the sample shows white. The
    // mask also drops the high byte, which is not part of an RGB colour.
    const COLORREF stocke = static_cast<COLORREF>(
                                RegGetPrivateProfileInt(kSectionPalette, kClePaletteHexa, -1)) & 0xFFFFFF;
    HBRUSH brush = CreateSolidBrush(stocke);
    HGDIOBJ ob = SelectObject(dc, brush);
    HGDIOBJ op2 = SelectObject(dc, GetStockObject(BLACK_PEN));
    RoundRect(dc, rect_hexa.left, rect_hexa.top, rect_hexa.right, rect_hexa.bottom, 3, 3);
    SelectObject(dc, op2);
    SelectObject(dc, ob);
    DeleteObject(brush);
  }
}

void tw_color_surgissante::dessiner_icone_agrandir(HDC dc) {
  RECT client{};
  GetClientRect(hwindow, &client);
  // The icon is 30 by 20 pixels. With arms of 12 and 8, the corners leave gaps of 6 across and 4
  // down, so they read as four separate brackets.
  rect_agrandisement = TRect{client.right - 50, client.bottom - 52, client.right - 20, client.bottom - 32};
  const TRect& r = rect_agrandisement;
  // The signs point each corner's arms towards the inside of the rectangle.
  equerre(dc, r.left, r.top, 1, 1);
  equerre(dc, r.right, r.top, -1, 1);
  equerre(dc, r.left, r.bottom, 1, -1);
  equerre(dc, r.right, r.bottom, -1, -1);
}
