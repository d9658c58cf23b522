// The layer separator bar: drag, idle line, hover description.

#include "panels/wdepla_layer.h"

#include <algorithm>  // max

#include "foundation/hls_rvb.h"         // Get_HLS_RGB
#include "foundation/unity.h"           // groups of digits
#include "foundation/uregedit.h"        // "Position séparateur"
#include "foundation/wmain_state.h"     // interface_sombre
#include "foundation/wutil_draw.h"      // text_out_find
#include "foundation/wutil_fonts.h"     // Get_Make_Arial_Narrow
#include "foundation/wutil_gradient.h"  // smooth_round_rectangle
#include "framework/fenetres_du_shell.h"  // Fenetre_cadre_handle
#include "framework/status_line.h"      // Unit_status
#include "framework/wmain_services.h"   // wmain_resize
#include "model/calque.h"
#include "model/col_plan.h"
#include "panels/wpanel_layer.h"        // Dessin_des_panneaux
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "view/panneaux_state.h"        // wdepla_layer, the last operation

namespace {
// Runs a bar that can be dragged to move a panel boundary and that shows a line of text while
// idle. A press starts the drag, moves draw a coloured XOR band on the frame, and the release
// stores the position and lays the window out again. Outside a drag, moves track the hover and
// feed the status line, while Cache_Paint writes the idle line. The handlers share bool_down,
// xy_rect and old_position_y, where -1 means that no band has been drawn since the press.
constexpr std::size_t kLongueurDeLaLigne = 100;  // characters

std::string virgules(std::int64_t n) {
  // Narrowed to 32 bits, so the value must stay within that range; for milliseconds that is about
  // 24 days.
  return Convertir_ce_numerique_en_string_separer_par_des_virgules(static_cast<std::int32_t>(n));
}
std::string blancs(std::int64_t n) {
  return Convertir_ce_numerique_en_string_separer_par_des_points(static_cast<std::int32_t>(n), true);
}

// Cut to `n` characters, the last one "…", on a character boundary.
std::string couper(const std::string& t, std::size_t n) {
  // c counts characters and i counts bytes; they part at the first accented letter, since "é" is
  // one character but two bytes in UTF-8.
  std::size_t c = 0, i = 0;
  while (i < t.size()) {
    // The last allowed place is reached. If exactly one character remains, the text fits and is
    // returned whole; otherwise that place goes to the "…". With n = 100, a text of 100 characters
    // is untouched and one of 101 becomes 99 characters plus "…". n must be at least 1, because n
    // - 1 is unsigned.
    if (c == n - 1) {
      // Something follows: is there more than one character left?
      std::size_t j = i + 1;
      while (j < t.size() && (static_cast<unsigned char>(t[j]) & 0xC0) == 0x80) ++j;
      if (j >= t.size()) return t;
      return t.substr(0, i) + "…";
    }
    // Steps over one whole character: its first byte, then the continuation bytes, recognised by
    // their top bits 10.
    ++i;
    while (i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) ++i;
    ++c;
  }
  return t;
}
}  // namespace

std::string Ligne_du_separateur(const std::string& action, std::int64_t duree, std::int32_t calques,
                                std::int32_t droite, const std::string* nom_actif) {
  std::string l;
  if (!action.empty()) {
    l = "Action : " + action;
    // A duration of 0 is left out beside an action, whereas the line without an action always
    // shows one.
    if (duree != 0) l += "  Temps = " + virgules(duree) + " ms";
  } else {
    const std::string s = calques >= 2 ? "s" : "";
    // The longer wording needs a bar at least 155 wide. Three layers give "Afficher les calques
    // #3" at 200 and "Calques #3" at 100.
    l = droite >= 155 ? "Afficher le" + s + " calque" + s + " #" + std::to_string(calques)
                      : "Calque" + s + " #" + std::to_string(calques);
    l += "  Temps = " + virgules(duree) + " ms";
    if (nom_actif != nullptr) l += " " + *nom_actif;
  }
  return couper(l, kLongueurDeLaLigne);
}

std::string Etat_du_separateur(std::int32_t selection, std::int32_t elements, std::int32_t actif,
                               std::int32_t calques, std::int64_t duree, const std::string& action) {
  // The active index counts from 0 and is shown from 1, so index 0 of 3 layers reads "1/3".
  return "Elément(s) = " + blancs(selection) + "/" + blancs(elements) + " Nombre de calque = " +
         std::to_string(actif + 1) + "/" + std::to_string(calques) + ", glisser ce séparateur  " + blancs(duree) +
         " ms " + action + "Avec cette option le temps s'affiche en millisecondes.";
}

std::int32_t Position_du_separateur(std::int32_t y, std::int32_t bord_du_cadre, std::int32_t bord_du_dessin) {
  // Swaps the frame's top band for the drawing window's. With y = 300 and bands of 50 and 30 the
  // result is 280; with y = 20 it would be 0 and is raised to 48.
  return std::max(48, y - bord_du_cadre + bord_du_dessin);
}

twdepla_layer::twdepla_layer(TWinbase* owner) : twpanel(owner) {
  bool_down = false;
  Creer_le_panneau("deplalayer");
  wdepla_layer = this;
}

twdepla_layer::~twdepla_layer() {
  if (wdepla_layer == this) wdepla_layer = nullptr;
  // Also cleared here, so that a bar destroyed in mid-drag does not leave the shared flag set.
  wdepla_layer_bool_down = false;
}

DWORD twdepla_layer::Getstyle() { return 0x52000000; }

void twdepla_layer::Dessiner_sa_position(HDC dc, std::int32_t moitie) {
  // Left and right come from xy_rect, which the drag has already made relative to the frame. With
  // old_position_y = 300 and moitie = 7 the band runs from 293 to 307. In XOR mode the same call
  // draws and erases, provided that position, size and colour are unchanged between the two.
  TRect r = xy_rect;
  r.top = old_position_y - moitie;
  r.bottom = old_position_y + moitie;
  smooth_round_rectangle(dc, r, couleur);
}

void twdepla_layer::WMLBUTTONDOWN(TMessage&) {
  if (Disque_window_services() != nullptr && Disque_window_services()->is_aide_context(408)) return;
  bool_down = true;
  wdepla_layer_bool_down = true;
  // Keeps the moves and the release coming while the pointer is outside this thin bar.
  SetCapture(hwindow);
  // A press released without an accepted move leaves -1, and WMLBUTTONUP then stores nothing.
  old_position_y = -1;
}

void twdepla_layer::WMMousemove(TMessage& msg) {
  SetCursor(LoadCursorA(nullptr, IDC_SIZENS));
  HWND cadre = Fenetre_cadre_handle();
  if (bool_down) {
    if (cadre == nullptr) return;
    POINT p{GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)};
    ClientToScreen(hwindow, &p);
    // Saved before ScreenToClient overwrites p, because the limits below are in screen
    // coordinates.
    const std::int32_t y_ecran = p.y;
    ScreenToClient(cadre, &p);
    RECT barre{0, 0, 0, 0}, fenetre_cadre{0, 0, 0, 0};
    GetWindowRect(hwindow, &barre);
    GetWindowRect(cadre, &fenetre_cadre);
    // Keeps the band more than 160 pixels from the frame's top and bottom: for a frame from 0 to
    // 1000, 161 to 839 is accepted. Beyond that the last band stays in place, and a release there
    // uses its position.
    if (!(fenetre_cadre.top + 160 < y_ecran && y_ecran < fenetre_cadre.bottom - 160)) return;
    const std::int32_t moitie = (barre.bottom - barre.top) / 2;
    xy_rect = barre;
    xy_rect.left -= fenetre_cadre.left;
    xy_rect.right -= fenetre_cadre.left;
    HDC dc = GetDC(cadre);
    SetROP2(dc, R2_XORPEN);
    // Erases the previous band by drawing it a second time. This must come before couleur and
    // old_position_y change, or the XOR would leave traces.
    if (old_position_y != -1) Dessiner_sa_position(dc, moitie);
    // The height gives the hue, brought back to at most 360, so the colour changes along the drag:
    // y = 400 gives 40.
    double teinte = p.y;
    while (teinte > 360) teinte -= 360;
    couleur = Get_HLS_RGB(teinte, 0.5, 1);
    old_position_y = p.y;
    Dessiner_sa_position(dc, moitie);
    ReleaseDC(cadre, dc);
    return;
  }
  // The hover colours show at once: the bar repaints when the pointer
  // enters or leaves it.
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t x = GET_X_LPARAM(msg.LParam), y = GET_Y_LPARAM(msg.LParam);
  const bool dedans = x >= 0 && y >= 0 && x < xy_rect.right && y < xy_rect.bottom;
  // Captured for the hover too: without it no move would arrive once the pointer has left, and the
  // bar would keep its hover colour. The first move outside releases it.
  if (dedans && GetCapture() != hwindow) SetCapture(hwindow);
  if (!dedans && GetCapture() == hwindow) ReleaseCapture();
  if (dedans != survole_) {
    survole_ = dedans;
    Redraw(-1);
  }
  tcol_plan* d = Dessin_des_panneaux();
  TCalque* c = d != nullptr ? d->calque_actif() : nullptr;
  if (c == nullptr) return;
  Unit_status::Show_string(Etat_du_separateur(c->count_sel(), c->count(), d->index_actif, d->list_calque->Count(),
                                              temps_de_la_derniere_operation, nom_de_la_derniere_operation));
  // The label is used up by this display, so until another operation sets it, the idle line falls
  // back to the layer count.
  nom_de_la_derniere_operation.clear();
}

void twdepla_layer::WMLBUTTONUP(TMessage&) {
  // Ignores a release that does not end a drag, such as one after a press refused in help mode.
  if (!bool_down) return;
  if (GetCapture() == hwindow) ReleaseCapture();
  bool_down = false;
  wdepla_layer_bool_down = false;
  if (old_position_y == -1) return;
  // Each band is the distance from the window's top to its client area, both in screen
  // coordinates: a top at 100 and a client origin at 150 give 50. It stays 0 if the window does
  // not exist.
  std::int32_t bord_du_cadre = 0, bord_du_dessin = 0;
  if (HWND cadre = Fenetre_cadre_handle()) {
    RECT w{0, 0, 0, 0};
    POINT o{0, 0};
    GetWindowRect(cadre, &w);
    ClientToScreen(cadre, &o);
    bord_du_cadre = o.y - w.top;
  }
  if (Disque_window_services() != nullptr && Disque_window_services()->Poignee() != nullptr) {
    RECT w{0, 0, 0, 0};
    POINT o{0, 0};
    GetWindowRect(Disque_window_services()->Poignee(), &w);
    ClientToScreen(Disque_window_services()->Poignee(), &o);
    bord_du_dessin = o.y - w.top;
  }
  // Written before wmain_resize(), so a layout that reads the setting finds the new value.
  RegWritePrivateProfileInt("Zizire N°15", "Position séparateur",
                            Position_du_separateur(old_position_y, bord_du_cadre, bord_du_dessin));
  wmain_resize();
  // A null window makes Windows invalidate all windows, which also clears the last XOR band, since
  // it is not erased by a second drawing.
  InvalidateRect(nullptr, nullptr, FALSE);
}

bool twdepla_layer::Cache_Paint(HDC dc) {
  GetClientRect(hwindow, &xy_rect);
  POINT p{0, 0};
  GetCursorPos(&p);
  ScreenToClient(hwindow, &p);
  // Taken from the real cursor position, not from survole_, so the colour is right even when the
  // repaint does not come from a move.
  const bool dedans = p.x >= 0 && p.y >= 0 && p.x < xy_rect.right && p.y < xy_rect.bottom;
  // COLORREF is 0x00BBGGRR: in the dark interface yellow under the pointer and blue otherwise, in
  // the light one red and green.
  smooth_round_rectangle(dc, xy_rect, interface_sombre ? (dedans ? 0x00FFFF : 0xFF0000) : (dedans ? 0x0000FF : 0x00FF00));
  SetBkMode(dc, TRANSPARENT);
  HFONT f = Get_Make_Arial_Narrow(18);
  HGDIOBJ a = SelectObject(dc, f);
  if (!bool_down) {
    tcol_plan* d = Dessin_des_panneaux();
    TCalque* c = d != nullptr ? d->calque_actif() : nullptr;
    const std::string l =
        Ligne_du_separateur(nom_de_la_derniere_operation, temps_de_la_derniere_operation,
                            d != nullptr ? d->list_calque->Count() : 0, xy_rect.right, c != nullptr ? &c->nom : nullptr);
    TextOutA(dc, 0, 0, l.c_str(), std::int32_t(l.size()));
    text_out_find(dc, 0, 0, l, "Action", 0x099CFB);
    const COLORREF signes = interface_sombre ? 0x0000FF : 0xFF0000;
    for (const char* s : {"#", ":", "="}) text_out_find(dc, 0, 0, l, s, signes);
    text_out_find(dc, 0, 0, l, "ms", interface_sombre ? 0x00FF00 : 0xFF0000);
  }
  // The font must be deselected before it is deleted, as GDI does not delete an object still
  // selected in a device context.
  SelectObject(dc, a);
  DeleteObject(f);
  return true;
}
