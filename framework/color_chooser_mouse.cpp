// The pop-up colour chooser and the mouse, the wheel, the keys and the
// animation timer.

#include <cmath>    // std::sqrt
#include <cstdio>   // snprintf
#include <string>

#include "foundation/hls_rvb.h"         // Get_HLS_RGB, hls_to_tcolorref
#include "foundation/my_math.h"         // REAL_min, REAL_max
#include "foundation/touches.h"  // touche
#include "foundation/uregedit.h"        // the stored colour
#include "foundation/wutil.h"           // Real_to_pchar_format, Hexlongint_24bits
#include "foundation/wutil_gradient.h"  // Creer_un_bitmap
#include "foundation/wutil_fonts.h"     // Get_MakeDefaultCalibri
#include "foundation/wutil_menu.h"      // menus with pictures
#include "framework/color_chooser.h"
#include "framework/color_chooser_p.h"
#include "framework/color_wheel_paint.h"
#include "framework/dial_edit_forme.h"  // the shape-edit dialog
#include "framework/help_bubble.h"  // Show_Short_Help_box
#include "framework/help_pages.h"   // Aide_context, Curseur_du_programme
#include "framework/lec_color.h"    // Recherche_couleur_plus_proche
#include "framework/popup_bar_survole.h"
#include "framework/wcontrol.h"     // Tstatic
#include "platform/gdi/gdi.h"
#include "platform/win/menus.h"
#include "platform/win/resources.h"
#include "platform/win/win.h"
#include "framework/status_line.h"

namespace {

// The right and bottom edges are excluded, so two rectangles sharing an edge never both claim a
// point, and a rectangle of zero width or height holds no point at all. A button whose rectangle
// is still empty therefore cannot be hit.
bool dans(const TRect& r, std::int32_t x, std::int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The coordinates are client pixels with a sign: while the mouse is captured it can lie left of or
// above the window and give negative values. That is why the handlers below test for p.x >= 0 and
// p.y >= 0 before using a point.
TPoint point_du_message(const TMessage& msg) { return TPoint{GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)}; }


// The result is signed so that -1 can mean that no colour is stored. Test the sign before
// converting to COLORREF; callers that mask with 0xFFFFFF instead turn -1 into 0xFFFFFF, which is
// white.
std::int32_t lire_stocke() { return RegGetPrivateProfileInt(kSectionPalette, kClePaletteHexa, -1); }

// The mask keeps the stored number within 0..0xFFFFFF, so a stored colour is never negative and
// cannot be mistaken for the -1 of an empty setting. It would also turn CLR_INVALID into white, so
// callers reject a failed pixel read first.
void stocker(COLORREF couleur) {
  RegWritePrivateProfileInt(kSectionPalette, kClePaletteHexa, static_cast<std::int32_t>(couleur & 0xFFFFFF));
}

// Windows goes back to the class cursor as the mouse moves, so SetCursor alone would not last;
// SetCursor still has to follow, to show the new shape at once. The class is shared, so the change
// reaches all windows of that class.
void curseur_de_classe(HWND hwnd, const char* nom) {
  HCURSOR c = Curseur_du_programme(nom);
  if (c == nullptr) c = LoadCursorA(nullptr, IDC_ARROW);
  SetClassLongPtrA(hwnd, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(c));
  SetCursor(c);
}

std::string code_html(COLORREF c) { return "#" + Hexlongint_24bits(c); }

}  // namespace

// ---- helpers --------------------------------------------------------------------------------------

COLORREF tw_color_surgissante::pixel_de_la_fenetre(std::int32_t x, std::int32_t y) const {
  HDC dc = GetDC(hwindow);
  // GetPixel also gives CLR_INVALID for a point outside the visible part of the window, so callers
  // have one failure value to test for both cases.
  if (dc == nullptr) return CLR_INVALID;
  const COLORREF c = GetPixel(dc, x, y);
  ReleaseDC(hwindow, dc);
  return c;
}

// Only the sign of delta counts: -120 and -360 both raise the lightness by one step, and zero
// takes the downward branch. From 0.95 a step up gives 1.05, cut to 1.0; from 0.05 a step down
// gives -0.05, cut to 0.0.
double tw_color_surgissante::lumiere_apres_un_cran(double lumiere, int delta) {
  // The sum is formed in extended precision, then stored as a double.
  if (delta < 0) return REAL_min(static_cast<double>(static_cast<long double>(lumiere) + 0.1L), 1.0);
  return REAL_max(static_cast<double>(static_cast<long double>(lumiere) - 0.1L), 0.0);
}

bool tw_color_surgissante::lire_la_roue(std::int32_t x, std::int32_t y) {
  // The colour the user sees under the mouse, as the live preview sends it,
  // provided the click lies on the painted wheel.
  RECT client{};
  GetClientRect(hwindow, &client);
  const Troue_geometrie roue = geometrie_roue(client, true, agrandisement);
  const double dx = x - (roue.centre.x + roue.decalage.x), dy = y - (roue.centre.y + roue.decalage.y);
  // True here means only that the chooser still exists, not that a colour was picked: a click
  // outside the disc or a failed pixel read sends nothing and the caller carries on.
  if (std::sqrt(dx * dx + dy * dy) > roue.rayon) return true;
  const COLORREF c = pixel_de_la_fenetre(x, y);
  if (c == CLR_INVALID) return true;
  // This has to stay the last use of the object: the owner may close the chooser while taking the
  // colour, and the false result is then the caller's only sign of it.
  return couleur_choisie(c);
}

void tw_color_surgissante::montrer_le_nom_dans_l_edition_de_forme(COLORREF couleur) {
  // Only a control of the open shape-edit dialog qualifies; its child list
  // is searched by address, so an owner gone meanwhile is never read.
  if (dial_edit_forme.dialogue == nullptr || dial_edit_forme.nom_de_la_couleur == nullptr || parent == nullptr) return;
  TObjectList* enfants = dial_edit_forme.dialogue->childlist;
  if (enfants == nullptr || enfants->IndexOf(parent) < 0) return;
  const std::string texte = Recherche_couleur_plus_proche(couleur) + " " + code_html(couleur);
  dial_edit_forme.nom_de_la_couleur->SetText(texte.c_str());
}

// ---- left button -----------------------------------------------------------------------------------

void tw_color_surgissante::WMLBUTTONDOWN(TMessage& msg) {
  const TPoint p = point_du_message(msg);
  // The message gives client coordinates, while TrackPopupMenu wants screen coordinates; p serves
  // the hit tests and ecran the menus.
  POINT ecran = p;
  ClientToScreen(hwindow, &ecran);
  // The tests run in order and the first rectangle hit wins. The small buttons return at once;
  // only the mode rectangles, the hue strip and clicks elsewhere reach the command sent at the
  // end.
  if (be_grow && dans(rect_hexa, p.x, p.y)) {
    const COLORREF stocke = static_cast<COLORREF>(lire_stocke()) & 0xFFFFFF;
    Unit_status::Show_this_color_instead(stocke);
    menu_de_copie(ecran);
    return;
  }
  if (be_grow && dans(rect_copier, p.x, p.y)) {
    Send_Commande(kMenuDuChoixCopierHexa, 0);
    return;
  }
  if ((be_circle || be_grow) && dans(rect_help, p.x, p.y)) {
    Aide_context(kAideChooser);
    return;
  }
  // One rectangle serves as start and stop. Stopping kills the timer here; starting puts the hue
  // offset back to 0 and lets the menu offer the step.
  if (dans(rect_animated, p.x, p.y)) {
    if (bool_animated) {
      bool_animated = false;
      Kill_timer(kTimerAnimation);
      Invalidate();
    } else {
      bool_animated = true;
      increment = 0;
      menu_d_animation(ecran);
    }
    return;
  }
  if (dans(rect_agrandisement, p.x, p.y)) {
    Agrandir_la_fenetre();
    agrandisement = true;
    Invalidate();
    return;
  }
  if (dans(Rect_bouton_palette_circle, p.x, p.y)) {
    // The three mode flags exclude one another: each button that turns its own mode on clears the
    // other two. The settings follow in the same step, so the next opening finds a matching pair,
    // here 0 for the enlarged form and 2 for the circular palette.
    be_circle = !be_circle;
    be_fine = false;
    be_grow = false;
    Invalidate();
    if (be_circle) {
      RegWritePrivateProfileInt(kSectionPalette, kCleAugmenter, 0);
      RegWritePrivateProfileInt(kSectionPalette, kClePaletteCouleur, 2);
    } else {
      RegWritePrivateProfileInt(kSectionPalette, kClePaletteCouleur, 0);
    }
    Post_Commande(0, 0);
    return;
  }
  if (dans(Rect_bouton_palette_fine, p.x, p.y)) {
    be_fine = !be_fine;
    if (be_fine) be_circle = false;
    be_grow = false;
    Invalidate();
    if (be_fine) {
      RegWritePrivateProfileInt(kSectionPalette, kCleAugmenter, 0);
      RegWritePrivateProfileInt(kSectionPalette, kClePaletteCouleur, 1);
    } else {
      RegWritePrivateProfileInt(kSectionPalette, kClePaletteCouleur, 0);
    }
    Post_Commande(0, 0);
    return;
  }
  if (dans(Rect_bouton_plus, p.x, p.y)) {
    be_grow = !be_grow;
    be_fine = false;
    be_circle = false;
    RegWritePrivateProfileInt(kSectionPalette, kCleAugmenter, be_grow ? 1 : 0);
    RegWritePrivateProfileInt(kSectionPalette, kClePaletteCouleur, 0);
    const std::int32_t stocke = lire_stocke();
    // The sign test keeps the -1 of an empty setting out of the entry fields, where it would
    // otherwise pass for a colour.
    if (stocke >= 0) Affecter_cette_couleur_au_controle_d_edition(static_cast<COLORREF>(stocke));
    Adapter_le_controle();
    Invalidate();
    return;
  }
  // Exactly one of the three entry modes is left on after a click here, because each branch sets
  // its own flag and clears the two others.
  if (be_grow && dans(rect_show_by_rgb, p.x, p.y)) {
    bool_show_by_rgb = true;
    bool_show_by_hexa = bool_show_by_cmjn = false;
    Invalidate();
  } else if (be_grow && dans(rect_show_by_hexa, p.x, p.y)) {
    bool_show_by_hexa = true;
    bool_show_by_rgb = bool_show_by_cmjn = false;
    Invalidate();
  } else if (be_grow && dans(rect_show_by_cmjn, p.x, p.y)) {
    bool_show_by_cmjn = true;
    bool_show_by_rgb = bool_show_by_hexa = false;
    Invalidate();
  } else if (be_fine && !bool_HLS_Color && p.y >= 0 && p.y < chooser_p::kBandeau) {
    // Dragging along the hue strip.
    is_capture = true;
    // With the capture, moves and the release still arrive when the pointer leaves the window, so
    // WMLBUTTONUP can end the drag wherever the button is let go.
    SetCapture(hwindow);
    // A click without movement produces no move message. Posting one with the click's own position
    // makes WMMousemove take the hue under the pointer straight away.
    PostMessageA(hwindow, WM_MOUSEMOVE, msg.WParam, msg.LParam);
  }
  Send_Commande(0, 0);
}

void tw_color_surgissante::WMLBUTTONUP(TMessage& msg) {
  const TPoint p = point_du_message(msg);
  // The capture is given back before any early return below; otherwise a drag released over one of
  // the buttons would leave the mouse tied to this window.
  if (is_capture) {
    ReleaseCapture();
    is_capture = false;
  }
  // The press has already acted on these buttons, and may have changed the mode. Without this
  // return the release would go on to pick a colour from the picture now in force.
  if (dans(rect_copier, p.x, p.y) || dans(Rect_bouton_palette_fine, p.x, p.y) || dans(rect_animated, p.x, p.y)) {
    return;
  }
  RECT client{};
  GetClientRect(hwindow, &client);
  const std::int32_t w = client.right, h = client.bottom;
  if (be_circle && !bool_HLS_Color) {
    if (p.x >= 0 && p.y >= 0 && p.x < w && p.y < w && p.y < zone_image().bottom) {
      const COLORREF c = pixel_de_la_fenetre(p.x, p.y);
      if (c != CLR_INVALID) {
        // The colour is stored before the owner is told, because nothing of the object may be used
        // once couleur_choisie returns false. The other branches keep the same order.
        stocker(c);
        if (!couleur_choisie(c)) return;
      }
    }
  } else if (be_circle && bool_HLS_Color) {
    if (!lire_la_roue(p.x, p.y)) return;
  } else if (be_fine && !bool_HLS_Color) {
    const TRect zone = zone_image();
    if (p.y >= 0 && p.y < chooser_p::kBandeau && p.x >= 0 && p.x < w) {
      // On the strip the colour is computed from the position and the width, not read from the
      // screen, so no CLR_INVALID test is needed here, unlike in the field below it.
      const COLORREF c = De_ce_point_obtenir_une_couleur_du_spectre(p.x, w);
      stocker(c);
      Affecter_cette_couleur_au_controle_d_edition(c);
      if (!couleur_choisie(c)) return;
    } else if (p.y >= chooser_p::kBandeau && p.y < zone.bottom - chooser_p::kBandeau && p.x >= 0 && p.x < w) {
      const COLORREF c = pixel_de_la_fenetre(p.x, p.y);
      if (c != CLR_INVALID) {
        should_be_determinated_by_clic = c;
        stocker(c);
        if (!couleur_choisie(c)) return;
      }
    }
  } else if (p.y >= 0 && p.y < h - chooser_p::kBandeau && p.x >= 0 && p.x < w) {
    if (bool_HLS_Color) {
      // The grey bar has 16 steps. With the starting values, top 15 and step 10, it takes y from
      // 15 to 175; in a window 300 pixels wide it takes x from 272 on. A release there repaints
      // and picks no colour.
      const bool sur_barre = p.x > w - 29 && p.y >= offset_rectangle_gris_y &&
                             p.y <= offset_rectangle_gris_y + 16 * coef_rectangle_gris;
      if (sur_barre || (agrandisement && p.x > w - 30)) {
        Invalidate();
      } else if (!lire_la_roue(p.x, p.y)) {
        return;
      }
    } else {
      const TRect grille = zone_grille();
      // The tests on the grid's height and the window's width keep the two divisions below from
      // dividing by zero.
      if (p.y < grille.bottom && grille.bottom > 0 && w > 0) {
        // Cell sizes are real numbers, so the cells fill the area even when it does not divide
        // evenly. With a width of 200 and a grid height of 256, cells are 25 by 16, and a click at
        // (60, 100) gives 2.4 and 6.25, hence column 2, row 6.
        const std::int32_t colonne = static_cast<std::int32_t>(p.x / (w / 8.0));
        const std::int32_t rangee = static_cast<std::int32_t>(p.y / (grille.bottom / 16.0));
        if (colonne >= 0 && colonne < 8 && rangee >= 0 && rangee < 16) {
          const COLORREF c = get_rgb_color_for_point(colonne, rangee);
          stocker(c);
          should_be_determinated_by_clic = c;
          memorisation_couleur_a_definir = TPoint{colonne, rangee};
          Invalidate();
          Post_Commande(0, 0);
          Affecter_cette_couleur_au_controle_d_edition(c);
          // The repaint, the posted command and the entry fields all come before this call, since
          // the object may no longer exist after it.
          if (!couleur_choisie(c)) return;
        }
      }
    }
  }
  // This line writes to the object, so it is reached only on paths where the chooser survived; the
  // branches above return as soon as couleur_choisie or lire_la_roue gives false.
  bool_sest_deplacer = false;
}

void tw_color_surgissante::WMLBUTTONDBLCLK(TMessage& msg) {
  if (!be_grow || bool_HLS_Color) return;
  const TPoint p = point_du_message(msg);
  RECT client{};
  GetClientRect(hwindow, &client);
  const TRect grille = zone_grille();
  if (p.x < 0 || p.y < 0 || p.x >= client.right || p.y >= grille.bottom || grille.bottom <= 0) return;
  const std::int32_t colonne = static_cast<std::int32_t>(p.x / (client.right / 8.0));
  const std::int32_t rangee = static_cast<std::int32_t>(p.y / (grille.bottom / 16.0));
  if (colonne < 0 || colonne > 7 || rangee < 0 || rangee > 15) return;
  // A false result means that the owner has already closed the chooser, so calling Closewindow
  // then would use a freed object.
  if (!couleur_choisie(get_rgb_color_for_point(colonne, rangee))) return;
  Closewindow();  // the object is gone from here on
}

// ---- menus -------------------------------------------------------------------------------------------

void tw_color_surgissante::menu_de_copie(const TPoint& ecran) {
  // With nothing stored, -1 becomes 0xFFFFFF, so the menu's picture shows white with black digits.
  const COLORREF stocke = static_cast<COLORREF>(lire_stocke()) & 0xFFFFFF;
  HMENU menu = CreatePopupMenu();
  wutil::Appendmenu(menu, MF_STRING, kMenuDuChoixCopierHexa, "Copier le code hexadécimal");

  // The bitmaps are made from the screen's context to get its colours: a new memory context holds
  // a one-bit bitmap, and bitmaps made compatible with it would be black and white.
  HDC screen = GetDC(nullptr);
  // 1090: the stored colour with its digits in the inverse colour.
  HBITMAP image = CreateCompatibleBitmap(screen, 64, 24);
  HDC mem = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(mem, image);
  RECT r{0, 0, 64, 24};
  HBRUSH brush = CreateSolidBrush(stocke);
  FillRect(mem, &r, brush);
  DeleteObject(brush);
  HFONT font = Get_MakeDefaultCalibri(24, false);
  HGDIOBJ old_font = SelectObject(mem, font);
  SetBkMode(mem, TRANSPARENT);
  // Flipping all 24 bits gives the complementary colour: red 0x0000FF gets digits in cyan,
  // 0xFFFF00.
  SetTextColor(mem, stocke ^ 0xFFFFFF);
  const std::string chiffres = Hexlongint_24bits(stocke);
  TextOutA(mem, 2, 0, chiffres.c_str(), static_cast<int>(chiffres.size()));
  // The font is taken out of the context before it is deleted, as GDI requires of a selected
  // object; the second font is treated the same way.
  SelectObject(mem, old_font);
  DeleteObject(font);
  // 1100: "Dans le presse-papier" above a rainbow row.
  HBITMAP bandeau = CreateCompatibleBitmap(screen, 90, 12);
  // Selecting the second bitmap also releases the first, which the menu can then use: a bitmap can
  // be selected into only one context at a time.
  SelectObject(mem, bandeau);
  RECT r2{0, 0, 90, 12};
  brush = CreateSolidBrush(RGB(207, 231, 253));
  FillRect(mem, &r2, brush);
  DeleteObject(brush);
  font = Get_MakeDefaultCalibri(12, false);
  old_font = SelectObject(mem, font);
  SetTextColor(mem, 0x000000);
  TextOutA(mem, 2, 0, "Dans le presse-papier", 21);
  SelectObject(mem, old_font);
  DeleteObject(font);
  // Each pixel advances the hue by 360 / 90 = 4 degrees, so x = 45 gets 180 degrees; the row stops
  // at 356 and does not repeat the first colour.
  for (std::int32_t x = 0; x < 90; ++x) SetPixelV(mem, x, 11, Get_HLS_RGB(x / 90.0 * 360, 0.5, 1));
  // Putting the first bitmap back frees the rainbow one, which would otherwise still be selected
  // when the menu needs it.
  SelectObject(mem, old);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);

  // With MF_BITMAP the last argument carries the bitmap's handle in place of a text. The menu does
  // not own the bitmap, hence the deletions at the end.
  wutil::Appendmenu(menu, MF_BITMAP, kMenuDuChoixCopierImage, reinterpret_cast<LPCSTR>(image));
  wutil::Appendmenu(menu, MF_BITMAP, kMenuDuChoixCopierPressePapier, reinterpret_cast<LPCSTR>(bandeau));
  // One handle marks three entries, for both the ticked and the unticked state, so it is deleted
  // once, after the menu is destroyed.
  HBITMAP coche = LoadBitmapA(nullptr, MAKEINTRESOURCEA(9521));
  for (UINT id : {UINT(kMenuDuChoixCopierHexa), UINT(kMenuDuChoixCopierImage), UINT(kMenuDuChoixCopierPressePapier)}) {
    wutil::SetMenuItemBitmaps(menu, id, MF_BYCOMMAND, coche, coche);
  }
  // Without TPM_RETURNCMD the choice comes to the window as a WM_COMMAND message, and no result is
  // read here. What follows touches only local variables.
  TrackPopupMenu(menu, TPM_LEFTALIGN, ecran.x, ecran.y, 0, hwindow, nullptr);
  DestroyMenu(menu);
  // The menu is gone: its pictures with it.
  DeleteObject(image);
  DeleteObject(bandeau);
  if (coche != nullptr) DeleteObject(coche);
}

void tw_color_surgissante::menu_d_animation(const TPoint& ecran) {
  static const char* const textes[] = {"Un degré",     "Cinq degrés",         "Dix degrés",
                                       "Vingt degrés", "Trente degrés",       "Quarante cinq degrés",
                                       "Soixante degrés", "Quatre-vingt dix degrés", "Cent vingt degrés"};
  HMENU menu = CreatePopupMenu();
  // The identifiers run from 100 to 900, "Cinq degrés" being 200, and so stay below the chooser's
  // other menu commands, which start at 1000.
  for (int i = 0; i < 9; ++i) wutil::Appendmenu(menu, MF_STRING, static_cast<UINT_PTR>((i + 1) * 100), textes[i]);
  TrackPopupMenu(menu, TPM_LEFTALIGN, ecran.x, ecran.y, 0, hwindow, nullptr);
  DestroyMenu(menu);
}

void tw_color_surgissante::menu_du_bouton_droit(const TPoint& ecran) {
  HMENU menu = CreatePopupMenu();
  HBITMAP fermer = LoadBitmapA(nullptr, MAKEINTRESOURCEA(9512));
  HBITMAP copier = nullptr;
  auto marque = [](bool oui) -> UINT { return oui ? MF_CHECKED : MF_UNCHECKED; };
  if (bool_HLS_Color) {
    wutil::Appendmenu(menu, MF_STRING | MF_CHECKED, kMenuDuChoixRoue, "Roue des couleurs");
    wutil::Appendmenu(menu, MF_STRING | MF_MENUBREAK, kMenuDuChoixFermer, "Fermer la fenêtre");
  } else {
    const bool grille = !be_fine && !be_circle;
    const bool aucune_saisie = !bool_show_by_rgb && !bool_show_by_hexa && !bool_show_by_cmjn;
    wutil::Appendmenu(menu, MF_STRING | marque(grille && !be_grow && aucune_saisie), kMenuDuChoixPaletteRect,
                      "Palette rectangulaire");
    wutil::Appendmenu(menu, MF_STRING | marque(be_grow && grille && bool_show_by_rgb), kMenuDuChoixRectRVB,
                      "Palette rectangulaire Rouge Vert Bleu");
    wutil::Appendmenu(menu, MF_STRING | marque(be_grow && grille && bool_show_by_hexa), kMenuDuChoixRectHexa,
                      "Palette rectangulaire hexadécimal");
    wutil::Appendmenu(menu, MF_STRING | marque(be_grow && grille && bool_show_by_cmjn), kMenuDuChoixRectCMJN,
                      "Palette rectangulaire Cyan Magenta Jaune et Noir");
    wutil::Appendmenu(menu, MF_STRING | marque(be_fine), kMenuDuChoixDivadudidiv, "Palette divadudidiv");
    wutil::Appendmenu(menu, MF_STRING | marque(be_circle), kMenuDuChoixCirculaire, "Palette Circulaire");
    wutil::Appendmenu(menu, MF_STRING | MF_MENUBREAK, kMenuDuChoixRoue, "Roue des couleurs");
    wutil::Appendmenu(menu, MF_SEPARATOR, 0, nullptr);
    wutil::Appendmenu(menu, MF_STRING | marque(bool_afficher_eyes), kMenuDuChoixEyes, "Afficher l'applet eyes");
    wutil::Appendmenu(menu, MF_SEPARATOR, 0, nullptr);
    wutil::Appendmenu(menu, MF_STRING, kMenuDuChoixFermer, "Fermer la fenêtre");
    char hexa[32] = {};
    // When the edit does not exist the buffer keeps its zeros, and the empty text leaves the copy
    // entry out of the menu. A longer text is cut to 31 characters and its final zero.
    if (window_hexa != nullptr) GetWindowTextA(window_hexa, hexa, sizeof hexa);
    if (be_grow && bool_show_by_hexa && grille && hexa[0] != '\0') {
      wutil::Appendmenu(menu, MF_STRING | MF_MENUBREAK, kMenuDuChoixCopierHexa, "Copier le code hexadécimal");
      copier = LoadBitmapA(nullptr, MAKEINTRESOURCEA(9521));
      wutil::SetMenuItemBitmaps(menu, kMenuDuChoixCopierHexa, MF_BYCOMMAND, copier, copier);
    }
  }
  wutil::SetMenuItemBitmaps(menu, kMenuDuChoixFermer, MF_BYCOMMAND, fermer, fermer);
  TrackPopupMenu(menu, TPM_LEFTALIGN, ecran.x, ecran.y, 0, hwindow, nullptr);
  DestroyMenu(menu);
  // The pictures can go only once the menu that shows them is destroyed. The copy picture stays
  // null when its entry was not offered.
  if (fermer != nullptr) DeleteObject(fermer);
  if (copier != nullptr) DeleteObject(copier);
}

void tw_color_surgissante::WMRBUTTONUP(TMessage& msg) {
  POINT ecran = point_du_message(msg);
  ClientToScreen(hwindow, &ecran);
  menu_du_bouton_droit(ecran);
}

// ---- mouse moves -------------------------------------------------------------------------------------

void tw_color_surgissante::WMMousemove(TMessage& msg) {
  const TPoint p = point_du_message(msg);
  RECT client{};
  GetClientRect(hwindow, &client);
  const std::int32_t w = client.right, h = client.bottom;
  Survole_de_la_souris(hwindow, msg);
  // Text left from an earlier move or wheel notch is dropped first, so the paint does not put it
  // back after the mouse has left the grey bar; the end of this method sets it again when the
  // mouse is still there.
  texte_de_la_roue_.clear();

  // A hint shown here stays: the colour under the mouse, which the status
  // line would show in its place, is only sent to the owner then.
  bool indication = false;
  if (dans(rect_animated, p.x, p.y)) {
    Unit_status::Show_string(bool_animated ? "Stopper l'animation" : "Créer l'animation");
    indication = true;
  } else if (be_grow && dans(rect_hexa, p.x, p.y)) {
    Unit_status::Show_une_couleur(static_cast<COLORREF>(lire_stocke()) & 0xFFFFFF, 0xFF0000, 8000,
                                  "Copier dans le presse-papier");
    indication = true;
  }

  if (be_circle && !bool_HLS_Color) {
    const std::int32_t demi = h / 2;
    // The circle's centre is 24 pixels right of (h/2, h/2), and its edge passes through (h/2, 33).
    // For h = 296 the centre is (172, 148), the offsets are -24 and -115, and the radius is about
    // 117.5.
    centre = TPoint{demi + 24, demi};
    const double dx = demi - centre.x, dy = 33 - centre.y;
    rayon = std::sqrt(dx * dx + dy * dy);
    const double mx = p.x - centre.x, my = p.y - centre.y;
    if (std::sqrt(mx * mx + my * my) <= rayon) curseur_de_classe(hwindow, "CURSEUR_PIPETTE");
    else if (dans(rect_help, p.x, p.y)) curseur_de_classe(hwindow, "HELP_CURSOR");
    else curseur_de_classe(hwindow, "IDC_ARROW");
  } else if (bool_HLS_Color && dans(rect_agrandisement, p.x, p.y)) {
    curseur_de_classe(hwindow, "IDC_ARROW");
    // Over the enlarge button the move ends here: no repaint, no colour sent to the owner, and the
    // arrow stays.
    return;
  }

  Invalidate();
  // The mode branches below may send the colour themselves; this flag stops the general branch
  // further down from sending it to the owner a second time for the same move.
  bool deja_envoyee = false;
  if (be_circle && !bool_HLS_Color) {
    if (p.x >= 0 && p.y >= 0 && p.x < w && p.y < w) {
      const COLORREF c = pixel_de_la_fenetre(p.x, p.y);
      if (c != CLR_INVALID) {
        couleur_survolee(c);
        if (!indication) Unit_status::Show_this_color_instead(c);
        deja_envoyee = true;
      }
    }
  } else if (be_fine && !bool_HLS_Color) {
    const TRect zone = zone_image();
    if (p.y >= 0 && p.y < chooser_p::kBandeau && p.x >= 0 && p.x < w) {
      // The reference hue changes only while the pointer is within the strip's height, even during
      // a captured drag; once lower, the move is handled as one over the field.
      teinte_de_reference = With_this_position_obtenir_une_teinte(p.x, w);
      const COLORREF c = De_ce_point_obtenir_une_couleur_du_spectre(p.x, w);
      couleur_survolee(c);
      Unit_status::Show_this_color_instead(c);
      deja_envoyee = true;
    } else if (p.y >= chooser_p::kBandeau && p.y < zone.bottom - chooser_p::kBandeau && p.x >= 0 && p.x < w) {
      // The strip's height is taken off, so that y = 0 is the first row of the field itself.
      position_souris = TPoint{p.x, p.y - chooser_p::kBandeau};
      available_position_souris = true;
      const COLORREF c = pixel_de_la_fenetre(p.x, p.y);
      if (c != CLR_INVALID) {
        couleur_survolee(c);
        deja_envoyee = true;
      }
    } else {
      available_position_souris = false;
    }
  }

  if (dans(Rect_bouton_plus, p.x, p.y) || (be_grow && (dans(rect_show_by_rgb, p.x, p.y) ||
                                                       dans(rect_show_by_hexa, p.x, p.y) ||
                                                       dans(rect_show_by_cmjn, p.x, p.y)))) {
    // Over these buttons only the cursor changes; their pixels are not taken as a colour by this
    // branch.
    curseur_de_classe(hwindow, "CURSOR_MOVEFINE");
  } else if (p.x >= 0 && p.y >= 0 && p.x < w && p.y < h) {
    const COLORREF c = pixel_de_la_fenetre(p.x, p.y);
    if (c != CLR_INVALID) {
      if (!deja_envoyee) {
        couleur_survolee(c);
        if (!indication) Unit_status::Show_this_color_instead(c);
      }
      // The colour is remembered even if a mode branch has already sent it, and the 19-pixel strip
      // ending at bas_du_bandeau() is then marked for repainting.
      Current_move_color = c;
      montrer_le_nom_dans_l_edition_de_forme(c);
      const std::int32_t bas = bas_du_bandeau();
      RECT bandeau{0, bas - 19, w, bas};
      InvalidateRect(hwindow, &bandeau, FALSE);
    }
  }

  if (bool_HLS_Color && p.x > w - 29 && p.y >= offset_rectangle_gris_y &&
      p.y <= offset_rectangle_gris_y + 16 * coef_rectangle_gris) {
    char nombre[128] = {};
    // The percentage is the distance below the top of the bar over its full height. With top 15
    // and step 10, y = 55 gives 40 / 160 * 100 = 25.
    Real_to_pchar_format((p.y - offset_rectangle_gris_y) / (16 * coef_rectangle_gris) * 100, nombre, 3, 1);
    const COLORREF c = pixel_de_la_fenetre(p.x, p.y);
    const std::string nom = Recherche_couleur_plus_proche(c);
    texte_de_la_roue_ = std::string("Coefficient de luminosité = ") + nombre + "%" + ", " + "Couleur survollée" +
                        " " + nom + " (" + code_html(c) + ")";
    Unit_status::Show_string(texte_de_la_roue_);
    if (liste_couleurs_nommees != nullptr && c != CLR_INVALID) couleur_survolee(c);
    Invalidate();
  }
}

// ---- wheel, keys, timer ----------------------------------------------------------------------------------

void tw_color_surgissante::WMMOUSEWHEEL(TMessage& msg) {
  // The high word must be read as a signed 16-bit number: a notch towards the user arrives as
  // 0xFF88, which would be 65416 without the cast instead of -120.
  const short delta = static_cast<short>(HIWORD(msg.WParam));
  // The new lightness is kept whatever picture is showing, so turning the wheel over the grid
  // still changes what the colour wheel will use.
  Lumiere = lumiere_apres_un_cran(Lumiere, delta);
  Invalidate();
  char nombre[128] = {};
  Real_to_pchar_format(Lumiere * 100, nombre, 0, 2);
  texte_de_la_roue_ = std::string("Coefficient de luminosité = ") + nombre + " %";
  Unit_status::Show_string(texte_de_la_roue_);
}

void tw_color_surgissante::WMKeyDown(TMessage&) { Invalidate(); }

void tw_color_surgissante::WMCHAR(TMessage& msg) {
  // WM_CHAR carries a character, not a key code; the comparison holds because the escape character
  // and VK_ESCAPE are both 27.
  if (msg.WParam == VK_ESCAPE) Closewindow();  // the object is gone from here on
}

void tw_color_surgissante::WMHELP(TMessage&) { Show_Short_Help_box(this, kTexteAideCourte); }

void tw_color_surgissante::WMtimer(TMessage& msg) {
  if (msg.WParam != kTimerAnimation) return;
  // The offset is not brought back under 360 here: with a step of 120 degrees it reaches 360 on
  // the third tick and goes on growing.
  increment += pas_increment;
  Redraw(-1);
  // The hover feedback follows the turning palette, unless Shift holds it.
  if (!touche(VK_SHIFT)) {
    POINT p{};
    GetCursorPos(&p);
    ScreenToClient(hwindow, &p);
    // SendMessage runs WMMousemove before the tick ends, as if the mouse had moved without a
    // button held. A pointer left of the window survives the packing: -5 travels as 0xFFFB and is
    // read back as -5.
    SendMessageA(hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
  }
}

// A result of 1 tells Windows that the background is dealt with, which avoids a flash before each
// paint; Paint must therefore cover whatever it wants cleared.
void tw_color_surgissante::WMERASEBKGND(TMessage& msg) { msg.Result = 1; }

void tw_color_surgissante::WMCTLCOLOREDIT(TMessage& msg) {
  HDC dc = reinterpret_cast<HDC>(msg.WParam);
  HWND edit = reinterpret_cast<HWND>(msg.LParam);
  // Black is what remains for an edit not named below, such as the hexadecimal one. COLORREF holds
  // blue, green, red from high to low, so 0x0000FF is red and 0xFF0000 blue.
  COLORREF encre = 0x000000;
  if (edit == window_rouge) encre = 0x0000FF;
  else if (edit == window_Vert) encre = 0x00FF00;
  else if (edit == window_bleu) encre = 0xFF0000;
  else if (edit == window_Cyan) encre = 0xFFFF00;
  else if (edit == window_magenta) encre = 0x000080;
  else if (edit == window_jaune) encre = RGB(192, 182, 46);
  SetTextColor(dc, encre);
  SetBkColor(dc, 0xFFFFFF);
  // The brush fills the part of the edit without text, while SetBkColor covers only the ground
  // behind the characters, so both have to be white. A stock brush belongs to the system and needs
  // no deletion.
  msg.Result = reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
}
