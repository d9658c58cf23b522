// The hand tool: dragging pans the view pixel for pixel; with Shift or
// Ctrl the guides keep their place on the screen.

#include <cmath>

#include "foundation/pascal_math.h"  // rnd
#include "foundation/k_derodez.h"  // unite_affichage
#include "foundation/touches.h"  // touche
#include "view/accroche_guides.h"     // dialogue_liste_des_guides
#include "view/dial_liste_guide_fwd.h"  // TDial_liste_guide
#include "model/guides.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/sysutils.h"  // FloatToStrF
#include "platform/win/controls.h"  // GetScrollInfo
#include "platform/win/win.h"
#include "framework/disque_window_aide.h"
#include "framework/status_line.h"
#include "framework/wbase.h"  // FindWindow
#include "model/view_mapping.h"  // map_mode
#include "view/disque_window_base.h"  // largeur_page, hauteur_page
#include "view/outil_vue.h"
#include "view/second_ecran.h"  // Twindow_supplement_dual_screen

namespace {

// Keeps the guides still on the screen while the drawing slides under them: the view's origin
// moves by (-ex, -ey), so their logical positions move by the same amount. A T_Mini_Guide is a
// point and takes both offsets. A T_Guide_couleur has one position, along x in the vertical
// collection and along y in the other. A null collection, or a node of another type, is passed
// over.
void deplacer_les_guides(Tcollec_guide* guides, bool vertical, std::int32_t ex, std::int32_t ey) {
  if (guides == nullptr) return;
  for (std::int32_t i = 0; i < guides->count(); ++i) {
    node* g = guides->at(i);
    if (auto* mini = dynamic_cast<T_Mini_Guide*>(g)) {
      mini->x -= ex;
      mini->y -= ey;
    } else if (auto* guide = dynamic_cast<T_Guide_couleur*>(g)) {
      guide->pos -= vertical ? ex : ey;
    }
  }
}
}  // namespace

// Turns a logical distance d, at 1440 units to the inch, into the display unit: d = 1440 gives
// 2.54 centimetres or 1.00 inch. The pixel count comes separately because it depends on the zoom,
// which d does not carry.
std::string Toutil_hand::Texte_de_la_distance(double d, double pixels) {
  std::string valeur, unite;
  auto deux = [](double v) { return FloatToStrF(v, ffFixed, 5, 2); };
  switch (std::uint8_t(unite_affichage)) {
    case 0: valeur = deux(d * 2.54 / 1440); unite = "Centimètre"; break;
    case 1: valeur = deux(d * 2.54 / 1440 / 100); unite = "Mètre"; break;
    case 2: valeur = deux(d / 1440); unite = "Pouce"; break;
    case 3: valeur = std::to_string(rnd(pixels)); unite = "Pixel"; break;
    case 4: valeur = std::to_string(rnd(d)); unite = "Twips"; break;
    default: {
      // A percentage of the page's diagonal. With a page dimension of zero there is no diagonal to
      // divide by, and d is shown as it is.
      const double w = TDisque_window_base::largeur_page(), h = TDisque_window_base::hauteur_page();
      valeur = deux(w != 0 && h != 0 ? d * 100 / std::hypot(w, h) : d);
      unite = "%";
      break;
    }
  }
  return "La distance parcourue est égal à " + valeur + " " + unite;
}

void Toutil_hand::down(twmsg& ev) {
  // Three references for the drag: the view's origin and the logical press point serve to measure
  // the distance covered, and the cursor's screen position serves to pan. The pan works in screen
  // coordinates because logical ones shift as the view moves.
  origine_pan_deplacement = ev.origine;
  premier_point = ev.point;
  hand_down = true;
  souris_appuyer = true;
  POINT c{0, 0};
  GetCursorPos(&c);
  pan_point = TPoint{c.x, c.y};
  curseur_de_la_classe(ev.receiver, "CURSOR_HAND");
}

void Toutil_hand::up(twmsg& ev) {
  TOutils::up(ev);
  hand_down = false;
  curseur_de_la_classe(ev.receiver, nullptr);
}

void Toutil_hand::moveup(twmsg& ev) {
  TOutils::moveup(ev);
  hand_down = false;
  curseur_de_la_classe(ev.receiver, nullptr);
}

void Toutil_hand::movedown(twmsg& ev) {
  if (Disque_window_Aide) {
    curseur_de_la_classe(ev.receiver, "HELP_CURSOR");
    return;
  }
  // Without a press recorded by down there is no reference point, so a move with the button held
  // must not pan.
  if (!hand_down) {
    curseur_de_la_classe(ev.receiver, nullptr);
    return;
  }
  const bool guides = touche(VK_SHIFT) || touche(VK_CONTROL);
  curseur_de_la_classe(ev.receiver, guides ? "CURSOR_HAND_PLOT" : "CURSOR_HAND");
  POINT c{0, 0};
  GetCursorPos(&c);
  bool bouge = false;
  const std::int32_t dx = c.x - pan_point.x, dy = c.y - pan_point.y;
  if (ev.receiver != nullptr) {
    for (int barre : {SB_HORZ, SB_VERT}) {
      const std::int32_t d = barre == SB_HORZ ? dx : dy;
      if (d == 0) continue;
      SCROLLINFO si;
      si.fMask = SIF_ALL;
      GetScrollInfo(ev.receiver, barre, &si);
      bouge = true;
      // Dragging right or down lowers the scroll position: at 300, a move of 20 pixels right gives
      // 280. The event's origin takes the same value as the bar, so getdc further down is handed
      // the new origin.
      const std::int32_t pos = std::max(si.nPos - d, si.nMin);
      (barre == SB_HORZ ? ev.origine.x : ev.origine.y) = pos;
      SetScrollPos(ev.receiver, barre, pos, TRUE);
    }
  }
  HDC dc = getdc(ev);
  // Converting the offset together with (0, 0) and subtracting cancels the origin, which leaves a
  // pure displacement in logical units. Without a device context the pixel offsets are used
  // unconverted.
  POINT decalage[2] = {{dx, dy}, {0, 0}};
  if (dc != nullptr) DPtoLP(dc, decalage, 2);
  const std::int32_t ex = decalage[0].x - decalage[1].x, ey = decalage[0].y - decalage[1].y;
  if (guides) {
    deplacer_les_guides(ev.colec_guide_verticale, true, ex, ey);
    deplacer_les_guides(ev.colec_guide_horizontale, false, ex, ey);
    // The open guide list shows the positions the guides moved to.
    if (dialogue_liste_des_guides != nullptr) dialogue_liste_des_guides->Fill_liste_guides();
  }
  // Where the press point would be under the mouse had the view not moved.
  POINT p{LOWORD(ev.msg.LParam), HIWORD(ev.msg.LParam)};
  double pixels = 0;
  if (dc != nullptr) {
    // The mapping is set back to the origin saved at the press, otherwise the pan itself would
    // cancel the distance. Both points then return to device units, which gives the length in
    // pixels at the current zoom.
    map_mode(dc, client, origine_pan_deplacement, ev.zoom_coef);
    DPtoLP(dc, &p, 1);
    POINT q[2] = {{premier_point.x, premier_point.y}, {p.x, p.y}};
    LPtoDP(dc, q, 2);
    pixels = std::hypot(double(q[1].x) - q[0].x, double(q[1].y) - q[0].y);
  }
  releasedc(ev, dc);
  const double d = std::hypot(double(p.x) - premier_point.x, double(p.y) - premier_point.y);
  if (d != 0) Unit_status::Show_a_message_court(Texte_de_la_distance(d, pixels), 0, 0);
  if (bouge) {
    if (ev.receiver != nullptr) {
      // The second screen shows the same view: it follows the pan.
      if (auto* w = dynamic_cast<TDisque_window_base*>(FindWindow(ev.receiver));
          w != nullptr && w->une_fenetre_supplementaire != nullptr)
        w->une_fenetre_supplementaire->Redraw(-1);
      InvalidateRect(ev.receiver, nullptr, FALSE);
      // Paints at once, so the view is already in its new place when the rulers are asked to
      // repaint.
      UpdateWindow(ev.receiver);
      SendMessageA(ev.receiver, WMP_PAINT_REGLE, 0, 0);
    }
    // The next move is measured from here. Keeping the old point would apply the same offset again
    // at the next message.
    pan_point = TPoint{c.x, c.y};
  }
}
