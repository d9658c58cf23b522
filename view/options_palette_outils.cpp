/*
 * Gives the compact palette's windows their shared helpers for reaching the drawing window,
 * reading modifier keys, running pop-up menus, drawing and fitting text, and invalidating the
 * selection. The drawing window is reached through one global pointer that may be null; queries on
 * it then answer null or false, and actions on it do nothing. Running a menu also destroys it and
 * drawing a text deletes its font, while measuring a text leaves the font alive for further use.
 */
#include "view/options_palette_outils.h"

#include "foundation/wutil_menu.h"     // wutil::Appendmenu
#include "platform/gdi/gdi.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/disque_window.h"        // TDisque_window
#include "view/disque_window_fwd.h"    // Disque_window
#include "view/outils.h"               // Ttool_drawing

namespace options_palette {

TDisque_window* dessin() { return Disque_window; }

Ttool_drawing* palette() { return Disque_window != nullptr ? Disque_window->window_outils.get() : nullptr; }

bool aide(std::uint16_t id) { return Disque_window != nullptr && Disque_window->is_aide_context(id); }

// GetKeyState sets bit 0x8000 while the key is down; the low bit, the toggle state, is masked out.
bool ctrl() { return (GetKeyState(VK_CONTROL) & 0x8000) != 0; }
bool shift() { return (GetKeyState(VK_SHIFT) & 0x8000) != 0; }

void redessiner_le_dessin() {
  if (Disque_window != nullptr) Disque_window->Redraw(-1);
}

void modifie() {
  if (Disque_window != nullptr) Disque_window->Set_dirty();
}

void suivre_le_menu(HMENU menu, HWND fenetre, std::int32_t x, std::int32_t y) {
  if (menu == nullptr) return;
  TrackPopupMenu(menu, TPM_LEFTBUTTON, x, y, 0, fenetre, nullptr);
  // TrackPopupMenu returns once the menu has closed, so the destruction can follow at once.
  DestroyMenu(menu);
}

void suivre_le_menu_au_curseur(HMENU menu, HWND fenetre) {
  POINT p{0, 0};
  GetCursorPos(&p);
  suivre_le_menu(menu, fenetre, p.x, p.y);
}

void ajouter(HMENU menu, std::int32_t id, const std::string& texte, bool coche) {
  wutil::Appendmenu(menu, coche ? MF_CHECKED : MF_UNCHECKED, UINT_PTR(id), texte.c_str());
}

void texte(HDC dc, HFONT police, std::int32_t x, std::int32_t y, const std::string& t, COLORREF couleur) {
  HGDIOBJ ancienne = SelectObject(dc, police);
  const int mode = SetBkMode(dc, TRANSPARENT);
  const COLORREF avant = SetTextColor(dc, couleur);
  TextOutA(dc, x, y, t.c_str(), int(t.size()));
  SetTextColor(dc, avant);
  SetBkMode(dc, mode);
  SelectObject(dc, ancienne);
  DeleteObject(police);
}

TPoint taille_du_texte(HDC dc, HFONT police, const std::string& t) {
  HGDIOBJ ancienne = SelectObject(dc, police);
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
  SelectObject(dc, ancienne);
  return TPoint{s.cx, s.cy};
}

HFONT police_qui_tient(HDC dc, HFONT (*fabrique)(std::int32_t), std::int32_t hauteur, const std::string& t,
                       std::int32_t largeur, std::int32_t hauteur_maxi) {
  // Heights are tried downwards until the text fits both limits, and a height of 6 or less is
  // returned even if it does not fit. Starting at 12 and fitting at 9, fonts 12, 11 and 10 are
  // deleted and the caller owns font 9.
  for (;; --hauteur) {
    HFONT police = fabrique(hauteur);
    const TPoint s = taille_du_texte(dc, police, t);
    if ((s.x <= largeur && s.y <= hauteur_maxi) || hauteur <= 6) return police;
    DeleteObject(police);
  }
}

}  // namespace options_palette

#include "foundation/pascal_math.h"  // pas_round
#include "model/calque.h"            // TCalque
#include "model/trectangle.h"        // Trectangle
#include "model/view_mapping.h"       // my_invalidaterect

namespace options_palette {

void invalider_la_selection(TCalque* calque) {
  if (calque == nullptr || Disque_window == nullptr || Disque_window->hwindow == nullptr) return;
  // The frame is recomputed first because rect_select is read right after; if it is still null,
  // nothing is invalidated.
  calque->cherche_le_cadre();
  if (calque->rect_select == nullptr) return;
  const Trectangle& r = *calque->rect_select;
  my_invalidaterect(Disque_window->hwindow, TRect{r.left(), r.top(), r.right(), r.bottom()}, 200);
}


}  // namespace options_palette
