// The picture crop mode: a press near the middle of an edge of the crop
// rectangle picks that edge, the drag moves it (an exclusive-or yellow line
// that stays within the picture), the release ends the drag. The rectangle
// keeps its edges between drags until the crop command applies it.

#include "bitmap/forme_bitmap.h"  // cadre_de_recadrage, Tforme_TBitMap
#include <algorithm>  // min, max
#include "framework/status_line.h"        // Unit_status
#include "framework/wmain_services.h"     // barre_d_outils_principale
#include "model/col_plan.h"               // tcol_plan
#include "foundation/utile.h"         // distance
#include "model/calque.h"             // TCalque
#include "model/wformes.h"            // TForme
#include "platform/gdi/gdi.h"         // GetDC, SetROP2, CreatePen
#include "platform/win/win.h"         // SetCapture, ReleaseCapture, SetCursor
#include "model/view_mapping.h"        // map_mode
#include "view/disque_window_base.h"
#include "framework/help_pages.h"     // Curseur_du_programme

namespace {

bool pres_de(TPoint p, double x, double y, double t) { return distance(double(p.x), double(p.y), x, y) < t; }

// A null instance loads one of the system's shared cursors, which must not be destroyed.
void curseur_systeme(LPCSTR nom) { SetCursor(LoadCursorA(nullptr, nom)); }

}  // namespace

// Null unless the active layer has exactly one selected shape and it is a bitmap. The press, the
// move and the command all rely on this test.
TForme* TDisque_window_base::Image_a_recadrer() {
  TCalque* c = calque_actif();
  if (c == nullptr || c->count_sel() != 1) return nullptr;
  TForme* f = c->last_selection();
  return f != nullptr && f->Est_de_la_classe("Tforme_TBitMap") ? f : nullptr;
}

void TDisque_window_base::Position_initiale_avant_le_recadrage() {
  // With the capture, the moves and the release of the drag still arrive when the mouse leaves the
  // window.
  if (hwindow != nullptr) SetCapture(hwindow);
}

void TDisque_window_base::Clic_de_la_souris_pour_recadrage(TMessage& msg) {
  // An edge already being dragged is kept until the release sets this back to TMRAC_Unknow.
  if (mouse_recadrage != TMRAC_Unknow) return;
  if (Image_a_recadrer() == nullptr || wmsg.zoom_coef == 0) return;
  const TPoint p = Point_du_message(msg);
  Montrer_la_position(p);
  // The tolerance is in drawing units and shrinks as the zoom grows, so that it stays the same on
  // the screen: 500 at a zoom of 0.4, 100 at 2. A zero zoom was refused above.
  const double t = 200 / wmsg.zoom_coef;
  const TRect& peint = cadre_de_recadrage;
  const TRect& r = position_recadrage;
  const double milieu_y = (double(r.top) + r.bottom) / 2, milieu_x = (double(r.left) + r.right) / 2;
  TMouse_recadrage bord = TMRAC_Unknow;
  // The first edge within reach wins, in the order left, right, top, bottom, which decides on a
  // rectangle so small that several are near.
  if (pres_de(p, peint.left, milieu_y, t))
    bord = TMRAC_Gauche;
  else if (pres_de(p, peint.right, milieu_y, t))
    bord = TMRAC_Droite;
  else if (pres_de(p, milieu_x, peint.top, t))
    bord = TMRAC_Haut;
  else if (pres_de(p, milieu_x, peint.bottom, t))
    bord = TMRAC_Bas;
  if (bord == TMRAC_Unknow) return;
  mouse_recadrage = bord;
  // No line has been drawn for this drag yet, so the first move must not try to erase one.
  recadrage_deja = false;
  Position_initiale_avant_le_recadrage();
}

// Serves two states: with no edge picked it only shows a resize cursor near an edge, and with one
// picked it moves that edge.
void TDisque_window_base::Deplace_souris_pour_recadrage(TMessage& msg) {
  TForme* image = Image_a_recadrer();
  if (image == nullptr || wmsg.zoom_coef == 0) return;
  const TPoint p = Point_du_message(msg);
  TRect& r = position_recadrage;
  if (mouse_recadrage == TMRAC_Unknow) {
    const double t = 400 / wmsg.zoom_coef;
    const double milieu_y = (double(r.top) + r.bottom) / 2, milieu_x = (double(r.left) + r.right) / 2;
    if (pres_de(p, r.left, milieu_y, t) || pres_de(p, r.right, milieu_y, t))
      curseur_systeme(IDC_SIZEWE);
    else if (pres_de(p, milieu_x, r.top, t) || pres_de(p, milieu_x, r.bottom, t))
      curseur_systeme(IDC_SIZENS);
    return;
  }
  // A left or right edge moves only in x, so only x is checked against the picture. The bounds are
  // strict: in a picture from 100 to 900 the edge can go from 101 to 899. Outside, the return
  // below leaves the edge and its line where they were.
  const bool vertical = mouse_recadrage == TMRAC_Gauche || mouse_recadrage == TMRAC_Droite;
  const bool dedans = vertical ? image->lleft() < p.x && p.x < image->rright()
                               : image->ttop() < p.y && p.y < image->bbottom();
  if (!dedans) {
    // For this move only, as the resize cursors: the window's own cursor
    // stays what the tool made it, for when the drag is over.
    SetCursor(Curseur_du_programme("NO_MOVE_CURSOR"));
    return;
  }
  HDC dc = hwindow != nullptr ? GetDC(hwindow) : nullptr;
  HPEN stylo = nullptr, ancien = nullptr;
  int rop = R2_COPYPEN;
  if (dc != nullptr) {
    // The DC takes the view's origin and zoom, so the rectangle can be drawn in drawing units as
    // it is.
    map_mode(dc, client, wmsg.origine, wmsg.zoom_coef);
    rop = SetROP2(dc, R2_XORPEN);
    stylo = CreatePen(PS_SOLID, 1, 0x00FFFF);
    ancien = static_cast<HPEN>(SelectObject(dc, stylo));
  }
  // Reads the edge's position at each call: called before the change it erases the old line,
  // called after it draws the new one.
  auto bord = [&]() {
    if (dc == nullptr) return;
    switch (mouse_recadrage) {
      case TMRAC_Gauche: MoveToEx(dc, r.left, r.top, nullptr); LineTo(dc, r.left, r.bottom); break;
      case TMRAC_Droite: MoveToEx(dc, r.right, r.top, nullptr); LineTo(dc, r.right, r.bottom); break;
      case TMRAC_Haut: MoveToEx(dc, r.left, r.top, nullptr); LineTo(dc, r.right, r.top); break;
      case TMRAC_Bas: MoveToEx(dc, r.left, r.bottom, nullptr); LineTo(dc, r.right, r.bottom); break;
      default: break;
    }
  };
  if (recadrage_deja) bord();
  switch (mouse_recadrage) {
    // Nothing stops an edge from passing the opposite one; Recadrer_une_image puts them back in
    // order.
    case TMRAC_Gauche: r.left = p.x; break;
    case TMRAC_Droite: r.right = p.x; break;
    case TMRAC_Haut: r.top = p.y; break;
    case TMRAC_Bas: r.bottom = p.y; break;
    default: break;
  }
  // The frame the next press tests is the one just drawn.
  cadre_de_recadrage = r;
  curseur_systeme(vertical ? IDC_SIZEWE : IDC_SIZENS);
  bord();
  recadrage_deja = true;
  if (dc != nullptr) {
    // The pen has to leave the DC before it can be deleted.
    SelectObject(dc, ancien);
    DeleteObject(stylo);
    SetROP2(dc, rop);
    ReleaseDC(hwindow, dc);
  }
}

void TDisque_window_base::Relacher_souris_pour_recadrage(TMessage&) {
  ReleaseCapture();
  // The redraw below repaints the drawing, so no line is left to erase. The rectangle itself is
  // kept for the next drag.
  recadrage_deja = false;
  Redraw(-1);
  mouse_recadrage = TMRAC_Unknow;
}

// A toggle: the first call enters the mode, the second leaves it and applies the rectangle.
void TDisque_window_base::Recadrer_une_image() {
  const auto bouton = [](bool presse) {
    if (barre_d_outils_principale != nullptr)
      SendMessageA(barre_d_outils_principale, WMP_PRESSBUTTON, WPARAM(kCmdRecadrerUneImage), presse ? 0xFFFF : 0);
  };
  auto* image = dynamic_cast<Tforme_TBitMap*>(Image_a_recadrer());
  if (Button_recadrage_is_selected == 0) {
    if (image == nullptr) {
      Unit_status::Show_a_message_court("Sélectionnez une seule image pour la recadrer", kStatusRouge, -1);
      return;
    }
    // Both rectangles start as the whole picture, so leaving the mode without a drag changes
    // nothing.
    position_recadrage = cadre_de_recadrage = image->rect;
    mouse_recadrage = TMRAC_Unknow;
    recadrage_deja = false;
    Button_recadrage_is_selected = -1;
    bouton(true);
    Invalidate();
    return;
  }
  // The mode and its button are switched off before the checks, so each early return below also
  // leaves the mode closed.
  Button_recadrage_is_selected = 0;
  mouse_recadrage = TMRAC_Unknow;
  bouton(false);
  if (image == nullptr || wmsg.col_dessin == nullptr) {
    Invalidate();
    return;
  }
  // The rectangle as the edges were left, within the picture.
  const TRect cadre = image->rect;
  // Sorts the edges, then intersects them with the picture. With left dragged to 700 and right to
  // 300 in a picture from 100 to 900, the result is 300 to 700.
  TRect coupe{std::max(std::min(position_recadrage.left, position_recadrage.right), std::min(cadre.left, cadre.right)),
              std::max(std::min(position_recadrage.top, position_recadrage.bottom), std::min(cadre.top, cadre.bottom)),
              std::min(std::max(position_recadrage.left, position_recadrage.right), std::max(cadre.left, cadre.right)),
              std::min(std::max(position_recadrage.top, position_recadrage.bottom), std::max(cadre.top, cadre.bottom))};
  // An empty rectangle or one equal to the picture makes no crop and adds no undo step.
  if (coupe.right <= coupe.left || coupe.bottom <= coupe.top ||
      (coupe.left == cadre.left && coupe.top == cadre.top && coupe.right == cadre.right && coupe.bottom == cadre.bottom)) {
    Invalidate();
    return;
  }
  image->recadrage_avec_ce_rectangle(coupe, cadre, coupe);
  Redraw(-1);
  Selection_changer(true, T_afficher, T_Set_dirty);
  wmsg.col_dessin->Annul_String("Recadrer une image");
}
