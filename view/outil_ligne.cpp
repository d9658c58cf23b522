// The line tool: lines and polylines with angle steps, alignment with the
// palette's obligations, construction lines, staircases, connectors,
// automatic dimensions and the click-by-click polyline.

#include <algorithm>
#include <cstring>
#include <cmath>
#include <typeinfo>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/k_derodez.h"     // unite_affichage
#include "foundation/touches.h"  // touche
#include "foundation/utile.h"         // angle_degree_2pt
#include "foundation/wutil_system.h"  // bip
#include "framework/wbase.h"          // TWinbase
#include "model/col_plan.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"
#include "platform/gdi/gdi.h"
#include "platform/win/menus.h"
#include "platform/win/resources.h"
#include "platform/win/win.h"
#include "view/centre_de_controle_state.h"  // Afficher_l_angle_au_centre_de_controle
#include "framework/status_line.h"    // WM_ROZO_STATUS_ROTATION
#include "view/dialogues_de_la_vue.h"  // the dialog and the placement window
#include "view/fenetres_d_aide.h"       // Point_du_logometre_en_lparam
#include "foundation/relation.h"      // _10mm_to_log_pouce
#include "foundation/uregedit.h"      // the logometer preference
#include "model/selection_list.h"     // tcol_select
#include "model/tforme_color.h"       // couleur_pinceau_courante, degra_nul
#include "framework/wmain_services.h"          // MainWindow_selection_changer
#include "view/outil_dessin.h"
#include "view/cadre_sans_limite.h"  // kSansLimite
#include "view/outil_dessin_rendu.h"
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {
constexpr WPARAM kMK_SHIFT = 0x0004;
constexpr WPARAM kMK_CONTROL = 0x0008;
// Under the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
std::int32_t arrondi(double v) { return std::int32_t(std::nearbyint(v)); }
const Trec_Ligne_Symbole& options() { return ppr.Rec_Ligne_Symbole; }

// The point at distance d from depart in the direction given in degrees. The sine is subtracted,
// so a positive angle leads to smaller y: from (100, 100), 90 degrees and a distance of 50 give
// (100, 50).
TPoint tourner(TPoint depart, double degres, double d) {
  const double a = degres * M_PI / 180;
  return TPoint{depart.x + arrondi(std::cos(a) * d), depart.y - arrondi(std::sin(a) * d)};
}
}  // namespace

// The comparison is on the exact type: a class derived from this one gets -1 unless it overrides
// the method.
std::int32_t Toutil_ligne::indice_du_compteur() const { return typeid(*this) == typeid(Toutil_ligne) ? 1 : -1; }

// Chooses the node type for a new segment. The symbol and rectangle modes come before the
// connector option, so they give a plain line even when it is set. A connector set neither
// horizontal nor vertical gives nullptr, which a caller must expect. The node is allocated here
// and handed over as a raw pointer.
TestNode* Toutil_ligne::fonc_create(twmsg&) {
  const Trec_Ligne_Symbole& o = options();
  const std::int32_t x = point_depart.x, y = point_depart.y;
  if (o.bool_ligne_et_symbole || o.Radio_ligne_rectangle || !o.bool_connecteur) return new ligneNode(x, y);
  if (o.bool_horizontal) return o.radio_oblique ? static_cast<TestNode*>(new connectHoriObliqueNode(x, y)) : new connectHoriNode(x, y);
  if (o.bool_vertical) return o.radio_oblique ? static_cast<TestNode*>(new connectVertiObliqueNode(x, y)) : new connectVertiNode(x, y);
  return nullptr;
}

// Snaps the angle to a step while keeping the distance from the true start: 12 degrees with Shift,
// 15 with Ctrl, 1 with both. With Ctrl, 52 degrees becomes 45, since 52 / 15 rounds to 3. Without
// a key the point goes to the base unchanged.
void Toutil_ligne::calcul_deplacement(twmsg& ev, TPoint point) {
  const double d = std::hypot(double(point.x) - vrai_point_depart.x, double(point.y) - vrai_point_depart.y);
  double a = angle_degree_2pt(vrai_point_depart, point);
  const bool maj = (ev.msg.WParam & kMK_SHIFT) != 0, ctrl = (ev.msg.WParam & kMK_CONTROL) != 0;
  const double pas = maj && ctrl ? 1 : maj ? 12 : ctrl ? 15 : 0;
  if (pas != 0) {
    a = std::nearbyint(a / pas) * pas;
    point = tourner(vrai_point_depart, a, d);
  }
  // The base works from the corrected point. The status line then gets the angle in tenths of a
  // degree, from 0 to 3599, and the length: 45 degrees is sent as 450.
  Toutil_dessin::calcul_deplacement(ev, point);
  if (ev.receiver != nullptr)
    PostMessageA(ev.receiver, WM_ROZO_STATUS_ROTATION, WPARAM(std::abs(arrondi(a * 10)) % 3600), LPARAM(arrondi(d)));
}

// ---- click by click ----------------------------------------------------------------------

void Toutil_ligne::down(twmsg& ev) {
  if (is_clic_by_clic()) {
    TCalque* c = ev.col_dessin != nullptr ? ev.col_dessin->calque_actif() : nullptr;
    // A path already open is left as it is: later clicks extend it through up, and the press has
    // nothing to do.
    if (c == nullptr || c->Ds_chemin() != nullptr) return;
    // No segment follows the mouse yet, so the first move must not try to erase one.
    deja = false;
    bool_premier = false;
    point_actuel = ev.point;
    c->Ds_Start_path(ev.point.x, ev.point.y);
    return;
  }
  if (options().bool_placement) {
    TOutils::down(ev);
    down_mode_placement(ev);
    return;
  }
  Toutil_dessin::down(ev);
}

void Toutil_ligne::up(twmsg& ev) {
  // A desktop reports the pointer at the press point: what that report
  // made (a line, a staircase, a node) goes, as the base's click does.
  if (!is_clic_by_clic() && deja && aforme != nullptr) retirer_le_clic(ev);
  TOutils::up(ev);
  if (!is_clic_by_clic()) {
    // A click in placement mode has placed its segment at the press; a
    // point symbol would also empty the selection the next click extends.
    if (!options().bool_placement) Symbole_au_clic(ev);
    return;
  }
  if (bool_premier) {
    bool_premier = false;
    return;
  }
  TCalque* c = ev.col_dessin != nullptr ? ev.col_dessin->calque_actif() : nullptr;
  // The release, not the press, adds the clicked point to the open path.
  if (c != nullptr && c->Ds_chemin() != nullptr) c->Ds_Add_relative_ligne(ev.point.x, ev.point.y, true);
}

// Closes the click-by-click path and makes it the selected element of the layer. Does nothing
// without an open path, so it can be called when none was started.
void Toutil_ligne::fin_du_clic_par_clic(twmsg& ev) {
  TCalque* c = ev.col_dessin != nullptr ? ev.col_dessin->calque_actif() : nullptr;
  if (c == nullptr || c->Ds_chemin() == nullptr) return;
  // Counted while the path is still open; the number goes into the text of the undo step.
  const std::int32_t n = c->Ds_chemin()->Get_elements()->count();
  c->Ds_Add_ce_chemin();
  // select_dernier comes after the emptying, so that the new path ends up as the selection alone.
  c->vide_selection();
  c->select_dernier();
  ev.col_dessin->Annul_String("Segment de " + std::to_string(n) + " éléments");
  MainWindow_selection_changer();
  if (ev.receiver != nullptr) InvalidateRect(ev.receiver, nullptr, TRUE);
  // The path is the layer's element now: the next click starts another.
  c->Ds_Oublier_le_chemin();
}

void Toutil_ligne::move(twmsg& ev) {
  // While Shift is held the hover does nothing, and the segment last drawn stays where it is.
  if (Is_soft_shift_select(ev) || touche(VK_SHIFT)) return;
  if (is_clic_by_clic()) {
    TCalque* c = ev.col_dessin != nullptr ? ev.col_dessin->calque_actif() : nullptr;
    Tforme_dessin* f = c != nullptr ? c->Ds_chemin() : nullptr;
    if (f == nullptr) return;
    auto* palette = proprietaire;
    const bool continu = palette != nullptr && palette->bool_clic_by_clic_continue;
    HDC dc = getdc(ev);
    elementlist* e = f->Get_elements();
    // A line node to p, the segment from the node before it drawn in
    // inversion (twice: gone), and the node taken away again unless asked
    // to stay.
    auto segment_vers = [&](TPoint p, bool garder) {
      // The new node is the last one, so the segment starts at the node before it, count - 2. Node
      // coordinates are relative to the path's x and y and are added to them for drawing. A path
      // without such a node starts at its own origin.
      c->Ds_Add_relative_ligne(p.x, p.y, false);
      f->calcul();
      const auto* avant = e->count() >= 2 ? dynamic_cast<TestNode*>(e->at(e->count() - 2)) : nullptr;
      const TPoint debut = avant != nullptr ? TPoint{f->x + avant->x, f->y + avant->y} : TPoint{f->x, f->y};
      if (dc != nullptr) {
        const int rop = SetROP2(dc, R2_NOT);
        MoveToEx(dc, debut.x, debut.y, nullptr);
        LineTo(dc, p.x, p.y);
        SetROP2(dc, rop);
      }
      // The temporary node served to work out the segment. Left in place, it would add a point to
      // the path at each mouse move.
      if (!garder) c->Ds_Remove_last_plot();
    };
    // In order: the segment to the old point is drawn again, which inverts it away, then the path
    // is painted, then the segment to the new point is drawn. Painting the path before the erasure
    // would invert pixels that no longer belong to the old segment.
    try {
      // In continuous mode the point stays: the path follows the mouse.
      if (deja) segment_vers(point_actuel, continu);
    } catch (...) {
      // The hover goes on.
      static bool deja_dit = false;  // it would fail again at every move
      if (!deja_dit) Signaler_l_echec("Dessin du segment suivant la souris");
      deja_dit = true;
    }
    if (e->count() > 1) {
      // The path built so far, its dimension chosen by the Ctrl key held:
      // right Ctrl a plain one, left Ctrl a closed, coloured, multi-line
      // curved one; without a key none, and the path drawn as it is.
      f->avec_bordure = false;
      // Inversion holds for the two dimensioned variants; the branch without a key puts the normal
      // pen back.
      f->rop2 = R2_NOT;
      T_forme_cotation& k = f->cotation;
      if (touche(VK_RCONTROL)) {
        k.debut = k.fin = 1;
      } else if (touche(VK_LCONTROL)) {
        k.debut = k.fin = 1;
        k.bool_check_ferme = k.bool_check_colore = k.bool_check_multiligne = k.bool_check_incurver = -1;
      } else {
        f->rop2 = R2_COPYPEN;
        k.debut = k.fin = 0;
      }
      f->calcul();
      if (dc != nullptr) {
        // An unbounded rectangle, so that the painting is not restricted to a part of the view.
        TRect tout = kSansLimite;
        f->paint(dc, &tout);
      }
    }
    segment_vers(ev.point, false);
    // Remembered as the point to erase at the next move; it must match the segment just drawn
    // exactly.
    point_actuel = ev.point;
    deja = true;
    releasedc(ev, dc);
    return;
  }
  if (options().bool_placement) {
    apercu_de_placement(ev);
    return;
  }
  Toutil_dessin::move(ev);
  // Outside placement mode the placement window has no use, so an ordinary hover hides it.
  outil_desactiver();
}

// A right click ends the open click-by-click path if there is one; otherwise it opens the line
// dialog. The flag bars a second opening while the first call is still running: that click just
// beeps.
void Toutil_ligne::right_clic(twmsg& ev) {
  TCalque* c = ev.col_dessin != nullptr ? ev.col_dessin->calque_actif() : nullptr;
  if (is_clic_by_clic() && c != nullptr && c->Ds_chemin() != nullptr) {
    fin_du_clic_par_clic(ev);
    return;
  }
  if (bool_dial_open) {
    bip();
    return;
  }
  bool_dial_open = true;
  if (dialogues_de_la_vue != nullptr) dialogues_de_la_vue->Affiche_Dialogue_ligne(ev.receiver);
  bool_dial_open = false;
}

// ---- logometer --------------------------------------------------------------------------------

namespace {
constexpr std::int32_t kCleLogometre = 2162;  // "Logomètre"
// The preference counts as set for the exact text "Oui"; a missing entry reads as "Non".
bool logometre_voulu() {
  char texte[16] = {};
  RegGetPrivateProfileString("Préférence", platform::string_table_text(kCleLogometre).c_str(), "Non", texte, 15);
  return std::string(texte) == "Oui";
}
// The angled guide's point in two 16-bit words, as the drawing window and
// the dimensions' guides pass it.
LPARAM point_en_lparam(TPoint p) { return LPARAM((std::uint32_t(p.y & 0xFFFF) << 16) | std::uint32_t(p.x & 0xFFFF)); }
}  // namespace

// Needs the line-and-symbol mode with the symbol itself disabled, and the stored preference. The
// message is posted, so the logometer is handled after the current mouse event has been dealt
// with.
void Toutil_ligne::Affiche_le_dialogue_logometre(twmsg& ev) {
  const Trec_Ligne_Symbole& o = options();
  if (!o.bool_ligne_et_symbole || o.enable_symbole || !logometre_voulu()) return;
  if (ev.receiver != nullptr) PostMessageA(ev.receiver, WMP_SHOW_LOGO, 0, Point_du_logometre_en_lparam(ev.point));
}

void Toutil_ligne::dblclic(twmsg& ev) {
  if (options().bool_placement) return;
  // An open logometer takes the point as its new start.
  if (ev.receiver != nullptr &&
      SendMessageA(ev.receiver, WMP_CHANGE_COORDONNE_LOGOMETRE, 0, Point_du_logometre_en_lparam(ev.point)) != 0)
    return;
  // Written before the call below, because Affiche_le_dialogue_logometre reads this preference
  // back and would refuse to open on "Non".
  RegWritePrivateProfileString("Préférence", platform::string_table_text(kCleLogometre).c_str(), "Oui");
  if (!is_clic_by_clic()) Affiche_le_dialogue_logometre(ev);
}

// ---- placement mode ---------------------------------------------------------------------------

void Toutil_ligne::outil_activer(twmsg& ev) {
  TDialogues_de_la_vue* d = dialogues_de_la_vue;
  if (!options().bool_placement || d == nullptr) return;
  // The window may have been destroyed since the last use, so the stored handle is checked and
  // replaced when it is dead.
  if (!d->Placer_visu_vivant(placer_Visu)) placer_Visu = d->Creer_la_fenetre_de_placement(ev.receiver);
  d->Montrer_la_fenetre_de_placement(placer_Visu, true);
}

Toutil_ligne::~Toutil_ligne() {
  if (dialogues_de_la_vue != nullptr) dialogues_de_la_vue->Fermer_la_fenetre_de_placement(placer_Visu);
}

void Toutil_ligne::outil_desactiver() {
  if (dialogues_de_la_vue != nullptr) dialogues_de_la_vue->Montrer_la_fenetre_de_placement(placer_Visu, false);
}

void Toutil_ligne::oublier_les_elements() {
  // After a repaint nothing is left on the screen to erase. If deja_depla stayed true, the next
  // hover would draw the old preview again instead of removing it.
  Toutil_dessin::oublier_les_elements();
  deja_depla = false;  // the placement preview was painted over
}

// The ends of the segment centred on place_point: e1 lies in the direction of the angle, e0
// opposite. With a centre at x = 1001, angle 0 and a length of 201, the half is 100.5, so e1 is at
// 1101.5, rounded to 1102, and e0 at 900.5, rounded to 900. Preview and placed line share this
// method and so agree to the unit.
void Toutil_ligne::extremites_du_segment(TPoint& e0, TPoint& e1) const {
  const double a = options().place_angle * M_PI / 180;
  const double h = _10mm_to_log_pouce(options().place_edit_longeur) / 2.0;
  // Each coordinate is rounded once the half-length is added (a half goes
  // to the even neighbour), not the half-length on its own.
  e1 = TPoint{arrondi(place_point.x + h * std::cos(a)), arrondi(place_point.y - h * std::sin(a))};
  e0 = TPoint{arrondi(place_point.x + h * std::cos(a + M_PI)), arrondi(place_point.y - h * std::sin(a + M_PI))};
}

// Draws the placement preview: the segment, a cross tick at its middle and one at each end. The
// callers also use it to erase, by drawing a second time, so place_point may change only after
// that second call.
void Toutil_ligne::rozo_place_ligne(twmsg& ev) {
  HDC dc = getdc(ev);
  if (dc == nullptr) return;
  const double a = options().place_angle * M_PI / 180;
  const double h = _10mm_to_log_pouce(options().place_edit_longeur) / 2.0;
  TPoint e0, e1;
  extremites_du_segment(e0, e1);
  // The point at distance l from p in direction t, in radians, with y decreasing for positive
  // angles as in tourner.
  auto vers = [](TPoint p, double l, double t) {
    return POINT{p.x + arrondi(l * std::cos(t)), p.y + arrondi(-l * std::sin(t))};
  };
  auto trait = [dc](POINT u, POINT v) {
    MoveToEx(dc, u.x, u.y, nullptr);
    LineTo(dc, v.x, v.y);
  };
  trait(POINT{e0.x, e0.y}, POINT{e1.x, e1.y});
  // The middle tick reaches h / 10 to each side and the end ticks h / 8: for a half-length of 400
  // that is 40 and 50 units.
  const TPoint milieu{(e0.x + e1.x) / 2, (e0.y + e1.y) / 2};
  trait(vers(milieu, h / 10, a + M_PI / 2), vers(milieu, h / 10, a + 3 * M_PI / 2));
  for (const TPoint& e : {e1, e0}) trait(vers(e, h / 8, a + M_PI / 2), vers(e, h / 8, a - M_PI / 2));
  releasedc(ev, dc);
}

// One hover step in placement mode: show the placement window, erase the old preview, take the
// capture for a first one, then draw at the new point. The erasure comes first because it needs
// the old place_point.
void Toutil_ligne::apercu_de_placement(twmsg& ev) {
  outil_activer(ev);
  if (deja_depla) {
    rozo_place_ligne(ev);  // erases the previous preview
  } else if (!place_capture && ev.receiver != nullptr) {
    SetCapture(ev.receiver);
    place_capture = true;
  }
  // With the capture held the pointer can be left of or above the client area, so its coordinates
  // are read as signed 16-bit words: 0xFFFB is -5, not 65531.
  if (place_capture && ev.receiver != nullptr) {
    // The pointer is over another window (outside the drawing window, or
    // over the placement window or a palette lying on it): the preview
    // stops there and the capture goes, so that window takes the clicks.
    POINT p{std::int16_t(LOWORD(ev.msg.LParam)), std::int16_t(HIWORD(ev.msg.LParam))};
    ClientToScreen(ev.receiver, &p);
    if (WindowFromPoint(p) != ev.receiver) {
      // The old preview was erased above, so nothing is shown any more. Both flags are cleared
      // before ReleaseCapture, which notifies the window before it returns.
      deja_depla = false;
      place_capture = false;
      ReleaseCapture();
      return;
    }
  }
  TPoint p = ev.point;
  // Works on a copy: the event keeps the true pointer position.
  grid(ev, p);
  place_point = p;
  deja_depla = true;
  rozo_place_ligne(ev);
}

// Places the segment at the press: it either extends a selected path whose end lies close to the
// segment's start, or makes a new path. Then it records the undo step, asks for the guides if
// wanted, and resets the preview and the capture so that the next hover starts afresh.
void Toutil_ligne::down_mode_placement(twmsg& ev) {
  const Trec_Ligne_Symbole& o = options();
  if (ev.col_dessin == nullptr) return;
  if (deja_depla) {
    rozo_place_ligne(ev);  // the preview goes before the drawing changes
  } else {
    // No preview shown (the pointer came in without a hover): the press.
    TPoint p = ev.point;
    grid(ev, p);
    place_point = p;
  }
  TPoint e0, e1;
  extremites_du_segment(e0, e1);
  TPoint debut = e0, fin = e1;
  // The reach for joining is the diagonal of a square of side taille_poignee: for 100, about 141
  // units.
  const double r = std::sqrt(2.0 * taille_poignee * taille_poignee);
  Tforme_dessin* prolongee = nullptr;
  if (TCalque* c = ev.col_dessin->calque_actif(); c != nullptr && c->col_select != nullptr) {
    // The first selected path that fits wins. Only its last node is compared, and only with e0: a
    // path whose first point is near, or whose end is near e1, is not extended.
    for (std::int32_t i = 0; i < c->col_select->Count() && prolongee == nullptr; ++i) {
      tindex* t = c->col_select->At(i);
      auto* f = t != nullptr ? dynamic_cast<Tforme_dessin*>(c->at(t->pos)) : nullptr;
      if (f == nullptr || f->Get_elements()->count() <= 1) continue;
      auto* n = dynamic_cast<TestNode*>(f->Get_elements()->at(f->Get_elements()->count() - 1));
      if (n == nullptr) continue;
      if (std::hypot(double(f->x + n->x) - e0.x, double(f->y + n->y) - e0.y) <= r) prolongee = f;
    }
  }
  if (prolongee != nullptr) {
    elementlist* e = prolongee->Get_elements();
    auto* n = dynamic_cast<TestNode*>(e->at(e->count() - 1));
    // The segment is shifted so that it begins exactly at the path's end, keeping its length and
    // direction. With the end at (1000, 1000), e0 at (1003, 998) and e1 at (1203, 998), the new
    // node lies at (1200, 1000). debut and fin then describe this shifted segment for the guides.
    debut = TPoint{prolongee->x + n->x, prolongee->y + n->y};
    e->add_ligne(n->x + e1.x - e0.x, n->y + e1.y - e0.y);
    prolongee->calcul();
    fin = TPoint{debut.x + e1.x - e0.x, debut.y + e1.y - e0.y};
    // The step holds the drawing as the action left it, like every tool's.
    ev.col_dessin->Annul_Action(1461, TK_Afficher_le_temps);  // "L'extension de la ligne"
  } else {
    // The path's origin is e0, so its second node is given as the difference e1 - e0.
    auto* f = new Tforme_dessin(e0.x, e0.y);
    f->degrader.degrader = degra_nul;
    // The width never falls below 6 logical units, however thin the current setting is.
    const std::int32_t largeur = std::max<std::int32_t>(6, _10mm_to_log_pouce(ppr.Rec_dess.epaisseur));
    f->epaisseur = largeur;
    f->epaisseur_went = largeur;
    f->couleur_pinceau = couleur_pinceau_courante;
    f->Get_elements()->add_ligne(e1.x - e0.x, e1.y - e0.y);
    f->calcul();
    Inserer_dans_le_dessin(ev.col_dessin, f);
    ev.col_dessin->Annul_Action(1462, TK_Afficher_le_temps);  // "Placer une ligne"
  }
  if (ev.receiver != nullptr) {
    PostMessageA(ev.receiver, WMP_SELECTION_CHANGER, 0, 0);
    InvalidateRect(ev.receiver, nullptr, FALSE);
  }
  deja = false;
  cherche_le_cadre_surface(ev);
  // A horizontal or vertical segment asks for straight guides, any other angle for an angled one.
  // With the perpendicular option a straight guide goes through each end; without it a single one
  // goes through the centre. The genres 3 and 4 trade places between the horizontal and the
  // vertical case.
  if (o.check_guide) {
    const std::int32_t d = o.place_angle;
    auto guide = [&](std::int32_t genre, TPoint p) {
      // Sent, not posted: the message carries the address of a local point, which is gone once
      // this call returns.
      if (ev.receiver != nullptr) SendMessageA(ev.receiver, WMP_CREATE_GUIDE, WPARAM(genre), reinterpret_cast<LPARAM>(&p));
    };
    if (d == 0 || d == 180 || d == 360) {
      if (o.check_guide_perpendiculaire) {
        guide(3, debut);
        guide(3, fin);
      } else {
        guide(4, place_point);
      }
    } else if (d == 90 || d == 270) {
      if (o.check_guide_perpendiculaire) {
        guide(4, debut);
        guide(4, fin);
      } else {
        guide(3, place_point);
      }
    } else if (ev.receiver != nullptr) {
      // The angle travels in tenths of a degree, and the perpendicular option adds 900: 30 degrees
      // gives 300 or 1200. The point is packed into the value itself, so this message can be
      // posted.
      const WPARAM w = WPARAM(std::int64_t(d) * 10 + (o.check_guide_perpendiculaire ? 900 : 0));
      PostMessageA(ev.receiver, WMP_CREATE_ANGLE_GUIDE, w, point_en_lparam(place_point));
    }
  } else {
    my_invalidaterect(ev);
  }
  // The preview was erased at the start of the press. A flag left true would make the next hover
  // draw it again.
  deja_depla = false;
  if (place_capture) {
    place_capture = false;
    ReleaseCapture();
  }
}

// Adds the line tool's own entry after the base's entries, and returns true even when there is no
// menu.
bool Toutil_ligne::bool_ajoute_context_menu(twmsg& ev, HMENU menu, Tforme_dessin* forme) {
  TOutils::bool_ajoute_context_menu(ev, menu, forme);
  if (menu != nullptr) wutil::Appendmenu(menu, MF_STRING, 702, platform::string_table_text(10006).c_str());
  return true;
}

// ---- staircase ------------------------------------------------------------------------------

void Toutil_ligne::marches(HDC dc) {
  if (dc == nullptr || aforme == nullptr) return;
  // At least one step, which also keeps the division below from dividing by zero.
  const std::int32_t n = std::max<std::int32_t>(1, options().nb_marche);
  // The integer division drops the remainder: a width of 100 in 3 steps gives 33 each, so the
  // stairs end at 99.
  const std::int32_t dx = (point_actuel.x - point_depart.x) / n, dy = (point_actuel.y - point_depart.y) / n;
  elementlist* e = aforme->Get_elements();
  const auto* dernier = dynamic_cast<TestNode*>(e->at(e->count() - 1));
  TPoint p{aforme->x + (dernier != nullptr ? dernier->x : 0), aforme->y + (dernier != nullptr ? dernier->y : 0)};
  std::vector<POINT> pts{{p.x, p.y}};
  // Each step goes first along y, then along x, so n steps make 2n + 1 points with the start.
  for (std::int32_t i = 0; i < n; ++i) {
    p.y += dy;
    pts.push_back(POINT{p.x, p.y});
    p.x += dx;
    pts.push_back(POINT{p.x, p.y});
  }
  Polyline(dc, pts.data(), int(pts.size()));
}

// One drag step of the staircase mode. The first call finds or creates the path that will carry
// the steps; later calls erase the old preview. Each call ends by drawing the new one; the nodes
// themselves are added in moveup.
void Toutil_ligne::escalier(twmsg& ev) {
  ev.status = 518;
  grid(ev, ev.point);
  HDC dc = getdc(ev);
  if (!deja) {
    // A selected element of another type cannot take steps. The pointer is just dropped and a new
    // path made; the element itself is not touched.
    if (aforme != nullptr && typeid(*aforme) != typeid(Tforme_dessin)) aforme = nullptr;
    if (aforme == nullptr) {
      grid(ev, point_depart);
      aforme = new Tforme_dessin(point_depart.x, point_depart.y);
      if (ev.col_dessin != nullptr) {
        Inserer_dans_le_dessin(ev.col_dessin, aforme);
        ev.col_dessin->select_dernier();
      }
      // A release without movement takes this path back.
      chemin_nouveau = true;
    }
    // Tested before point_depart is overwritten: afterwards the two points are equal, and the test
    // further down would miss this movement.
    if (ev.point.x != point_depart.x || ev.point.y != point_depart.y) a_bouge = true;
    point_depart = ev.point;
  } else {
    marches(dc);
  }
  // A drag, not a click: the release keeps the steps and records their
  // undo step.
  if (ev.point.x != point_depart.x || ev.point.y != point_depart.y) a_bouge = true;
  deja = true;
  // Changed between the two drawings: the call above erases with the old point, the one below
  // draws with the new.
  point_actuel = ev.point;
  marches(dc);
  releasedc(ev, dc);
}

// ---- drag and release ---------------------------------------------------------------------

void Toutil_ligne::movedown(twmsg& ev) {
  if (is_clic_by_clic()) {
    // Exact type again: a derived tool does not follow the mouse click by click here.
    if (typeid(*this) == typeid(Toutil_ligne)) move(ev);
    return;
  }
  const Trec_Ligne_Symbole& o = options();
  if (o.bool_placement) return;
  if (o.bool_avec_des_escalier) {
    escalier(ev);
    return;
  }
  auto* palette = proprietaire;
  // A reference, not a copy: the corrections below change the event's point, which the base's
  // movedown then receives.
  TPoint& p = ev.point;
  const std::uint8_t pas_index = palette != nullptr ? palette->pas_d_angle_de_ligne : 0;
  // The palette stores an index, not an angle: 3 stands for 45 degrees, and an index above 5 is
  // taken as 90. Index 0 leaves the angle free.
  static const double kPas[6] = {0, 15, 30, 45, 60, 90};
  const double pas = kPas[std::min<std::uint8_t>(pas_index, 5)];
  const bool libre = palette == nullptr || palette->bool_ligne_tool_obligation_libre;
  if (libre) {
    const double d = std::hypot(double(p.x) - point_depart.x, double(p.y) - point_depart.y);
    double a = angle_degree_2pt(point_depart, p);
    if (pas != 0) {
      auto* dernier = ev.col_dessin != nullptr ? dynamic_cast<Tforme_dessin*>(ev.col_dessin->last_selection()) : nullptr;
      // Relative mode: the step is added to the direction of the segment between the third-last
      // and second-last nodes. After a segment at 30 degrees, a step of 45 gives 75. With fewer
      // than three nodes there is no such segment and the mouse's own angle stays. The
      // path-relative coordinates suffice, since both points share the same origin.
      if (palette != nullptr && palette->angle_de_ligne_relatif) {
        if (dernier != nullptr && dernier->Get_elements()->count() >= 3) {
          elementlist* e = dernier->Get_elements();
          auto* n3 = dynamic_cast<TestNode*>(e->at(e->count() - 3));
          auto* n2 = dynamic_cast<TestNode*>(e->at(e->count() - 2));
          if (n3 != nullptr && n2 != nullptr) a = angle_degree_2pt(TPoint{n3->x, n3->y}, TPoint{n2->x, n2->y}) + pas;
        }
      } else {
        // Absolute mode: the nearest multiple of the step, so 50 degrees with a step of 15 becomes
        // 45.
        a = std::nearbyint(a / pas) * pas;
      }
      p = tourner(point_depart, a, d);
    } else if (o.check_Ligne_de_construction) {
      HDC dc = getdc(ev);
      if (dc != nullptr) {
        HPEN pointille = CreatePen(PS_DOT, 1, 0xFFFF00);
        HGDIOBJ avant = SelectObject(dc, pointille);
        // With XOR, drawing the same figure twice restores the screen, so no repaint is needed to
        // move the construction lines.
        const int rop = SetROP2(dc, R2_XORPEN);
        // The rectangle having the start and q as opposite corners, then a half circle around the
        // start through q, as 181 points one degree apart from the direction of q onwards.
        auto construction = [&](TPoint q) {
          const POINT cadre[5] = {{point_depart.x, point_depart.y}, {q.x, point_depart.y}, {q.x, q.y},
                                  {point_depart.x, q.y}, {point_depart.x, point_depart.y}};
          Polyline(dc, cadre, 5);
          const double rayon = std::hypot(double(q.x) - point_depart.x, double(q.y) - point_depart.y);
          const double a0 = angle_degree_2pt(point_depart, q);
          std::vector<POINT> arc;
          for (int i = 0; i <= 180; ++i) {
            const TPoint r = tourner(point_depart, a0 + i, rayon);
            arc.push_back(POINT{r.x, r.y});
          }
          Polyline(dc, arc.data(), int(arc.size()));
        };
        // Erases the figure of the previous move; at the first move of a drag there is none.
        // point_precedant must therefore hold the last point drawn.
        if (deja) construction(point_precedant);
        construction(p);
        point_precedant = p;
        SetROP2(dc, rop);
        // The old pen goes back first, since GDI cannot delete a pen still selected in a device
        // context.
        SelectObject(dc, avant);
        DeleteObject(pointille);
      }
      releasedc(ev, dc);
    }
  } else if (palette != nullptr) {
    auto* dernier = ev.col_dessin != nullptr ? dynamic_cast<Tforme_dessin*>(ev.col_dessin->last_selection()) : nullptr;
    if (dernier != nullptr && dernier->Get_elements()->count() >= 2) {
      elementlist* e = dernier->Get_elements();
      // The start slides into line with a node of the last selected path when the pointer comes
      // within twice taille_poignee of it. If several nodes are that close, the last one in the
      // path decides. The search uses the raw pointer, which is why p is forced only after the
      // loop.
      for (std::int32_t i = 0; i < e->count(); ++i) {
        auto* n = dynamic_cast<TestNode*>(e->at(i));
        if (n == nullptr) continue;
        const TPoint a{dernier->x + n->x, dernier->y + n->y};
        if (std::hypot(double(a.x) - p.x, double(a.y) - p.y) > 2.0 * taille_poignee) continue;
        if (palette->bool_ligne_tool_obligation_horizontal) point_depart.y = a.y;
        if (palette->bool_ligne_tool_obligation_vertical) point_depart.x = a.x;
      }
    }
    if (palette->bool_ligne_tool_obligation_horizontal) p.y = point_depart.y;
    if (palette->bool_ligne_tool_obligation_vertical) p.x = point_depart.x;
  }
  // Comes after the corrections, so the base draws to the constrained point; the angle shown
  // afterwards is also that of the corrected line.
  Toutil_dessin::movedown(ev);
  // The control centre shows the line's direction while it is drawn.
  Afficher_l_angle_au_centre_de_controle(angle_degree_2pt(point_depart, ev.point) * M_PI / 180);
}

namespace {
// The dimension record's scale and font, shared by the automatic dimension
// and the connector's prepared one.
void echelle(T_forme_cotation& c, std::int32_t num, std::int32_t den, std::int32_t entiers, std::int32_t tronques,
             std::int32_t visibles, const char* unite) {
  // The scale is a fraction, num over den, so the caller chooses the unit by the divisor.
  c.rec_echelle.numerateur = num;
  c.rec_echelle.denominateur = den;
  c.rec_echelle.nb_entier = entiers;
  c.rec_echelle.nb_decimal_tronquer = tronques;
  c.rec_echelle.nb_decimal_visible = visibles;
  // A null unit leaves the text already in the record. Otherwise the buffer is cleared and one
  // byte is held back, so the text stays terminated even when it is cut.
  if (unite != nullptr) {
    std::memset(c.rec_echelle.unite, 0, sizeof c.rec_echelle.unite);
    std::strncpy(c.rec_echelle.unite, unite, sizeof c.rec_echelle.unite - 1);
  }
}
void police(T_forme_cotation& c, std::int32_t hauteur, const char* face) {
  // Clearing the whole record first resets the other font attributes and guarantees the terminator
  // after a name that fills the field.
  c.rec_echelle.logfont = LOGFONTA{};
  c.rec_echelle.logfont.lfHeight = hauteur;
  std::strncpy(c.rec_echelle.logfont.lfFaceName, face, sizeof c.rec_echelle.logfont.lfFaceName - 1);
}
}  // namespace

// The release of a drag. Changes to the new path (rectangle, symbol, dimension, stairs) come
// before Toutil_dessin::moveup. The removal of an empty line, the spline conversion and the
// connector's dimension come after it. Click by click, gradient and placement modes leave early by
// their own ways.
void Toutil_ligne::moveup(twmsg& ev) {
  if (is_clic_by_clic()) {
    // up adds the point under the pointer; in continuous mode the release also finishes the path.
    up(ev);
    auto* palette = proprietaire;
    if (palette != nullptr && palette->bool_clic_by_clic_continue) fin_du_clic_par_clic(ev);
    return;
  }
  const Trec_Ligne_Symbole& o = options();
  if (o.bool_ligne_et_gradian || o.bool_ligne_et_lineaire) {
    TOutils::moveup(ev);
    deja = false;
    Gradient(ev);
    return;
  }
  if (o.bool_placement) return;
  // Exactly two nodes means a single straight segment; a longer, extended path is never turned
  // into a rectangle or given a symbol here. The rectangle takes precedence when both options are
  // set.
  if (aforme != nullptr && aforme->Get_elements()->count() == 2) {
    if (o.Radio_ligne_rectangle)
      Ligne_en_rectangle(aforme, _10mm_to_log_pouce(o.edit_taille_du_rectangle) / 2.0);
    else if (o.enable_symbole && !o.bool_connecteur && ptligne != nullptr)
      Symbole_sur_la_ligne(aforme, ptligne, _10mm_to_log_pouce(o.taille_symbole) / 2.0);
  }
  if (aforme != nullptr && cotation_automatique) {
    T_forme_cotation& c = aforme->cotation;
    c.debut = 1;
    c.fin = 1;
    c.bool_check_inverse = 0;
    c.bool_check_ferme = c.bool_check_colore = c.bool_check_multiligne = c.bool_check_incurver = -1;
    c.bool_check_Taquet = c.bool_check_cote = -1;
    // From the first point to the last, an extended path's too.
    const double longueur = aforme->cherche_longeur();
    // The dimension's sizes follow the length of the line: a length of 5000 gives a cota_taille of
    // 333, the fraction dropped, and below a font height of 20.
    c.cota_taille = std::int32_t(longueur) / 15;
    c.cota_angle = 15;
    c.cota_taquet_superieur = c.cota_taquet_inferieur = c.cota_taquet_sup_double = c.cota_taquet_inf_double = 100;
    c.cota_cote_position = 50;
    switch (std::uint8_t(unite_affichage)) {
      case 0: echelle(c, 1, 10, 4, 0, 0, "Cm"); break;
      case 1: echelle(c, 1, 1000, 4, 3, 3, "M"); break;  // millimetres / 1000: metres
      case 2: echelle(c, 1, 254, 4, 1, 1, "' \""); break;
      default: break;  // the scale stays, without a unit text
    }
    police(c, arrondi(longueur / 250), "Arial");
    // Once the whole dimension record is filled in, the path is worked out again with it.
    aforme->calcul();
    if (ev.receiver != nullptr) InvalidateRect(ev.receiver, nullptr, FALSE);
  }
  // Turns the preview into real nodes, two per step. The step sizes are computed exactly as in
  // marches, remainder dropped included, so the result lies where the preview was. Here p is
  // relative to the path, as add_ligne is used throughout, while marches works in absolute
  // coordinates.
  if (o.bool_avec_des_escalier && aforme != nullptr && deja) {
    const std::int32_t n = std::max<std::int32_t>(1, o.nb_marche);
    const std::int32_t dx = (point_actuel.x - point_depart.x) / n, dy = (point_actuel.y - point_depart.y) / n;
    elementlist* e = aforme->Get_elements();
    const auto* dernier = dynamic_cast<TestNode*>(e->at(e->count() - 1));
    TPoint p{dernier != nullptr ? dernier->x : 0, dernier != nullptr ? dernier->y : 0};
    for (std::int32_t i = 0; i < n; ++i) {
      p.y += dy;
      e->add_ligne(p.x, p.y);
      p.x += dx;
      e->add_ligne(p.x, p.y);
    }
    aforme->calcul();
  }
  // 8000 lies outside the 0 to 3599 that calcul_deplacement sends, so it cannot be mistaken for an
  // angle.
  if (ev.receiver != nullptr) PostMessageA(ev.receiver, WM_ROZO_STATUS_ROTATION, 8000, 8000);
  Toutil_dessin::moveup(ev);
  auto* dernier = ev.col_dessin != nullptr ? dynamic_cast<Tforme_dessin*>(ev.col_dessin->last_selection()) : nullptr;
  // A line whose second node sits on its first has no length: the node is removed and the
  // selection emptied, so no invisible line stays selected.
  if (dernier != nullptr && dernier->Get_elements()->count() == 2) {
    auto* n = dynamic_cast<TestNode*>(dernier->Get_elements()->at(1));
    if (n != nullptr && n->x == 0 && n->y == 0) {
      dernier->Get_elements()->atfree(1);
      dernier->calcul();
      if (TCalque* c = ev.col_dessin->calque_actif()) c->vide_selection();
    }
  }
  if (o.bool_ligne_et_symbole && aforme != nullptr) {
    const T_forme_cotation& c = aforme->cotation;
    if (c.debut == c.fin && c.debut != 0 && c.bool_check_cote && ev.receiver != nullptr)
      InvalidateRect(ev.receiver, nullptr, TRUE);
  }
  // Replaces the last connector node of the path by a Bezier curve. The loop runs from the end,
  // stops after one replacement, and ends at index 1 because the curve needs a node before it.
  if (o.bool_connecteur && o.radio_avec_spline && aforme != nullptr) {
    elementlist* e = aforme->Get_elements();
    for (std::int32_t i = e->count() - 1; i >= 1; --i) {
      auto* c = dynamic_cast<TestNode*>(e->at(i));
      const bool hori = dynamic_cast<connectHoriNode*>(c) != nullptr;
      const bool verti = dynamic_cast<connectVertiNode*>(c) != nullptr;
      if (!hori && !verti) continue;
      auto* p = dynamic_cast<TestNode*>(e->at(i - 1));
      if (p == nullptr) break;
      // Copied by value, because atfree below destroys the node c points to.
      const TPoint P{p->x, p->y}, C{c->x, c->y};
      TPoint q[3];
      if (hori) {
        // Both control points sit halfway across, level with their own end. From (0, 0) to (200,
        // 100) they are (100, 0) and (100, 100), so the curve leaves and arrives horizontally. The
        // vertical case does the same with x and y exchanged.
        const std::int32_t m = (P.x + C.x) / 2;
        q[0] = {m, P.y};
        q[1] = {m, C.y};
      } else {
        const std::int32_t m = (P.y + C.y) / 2;
        q[0] = {P.x, m};
        q[1] = {C.x, m};
      }
      q[2] = C;
      e->atfree(i);
      // Inserting backwards at the same index pushes the earlier insertions along, which leaves
      // the order first control, second control, end point.
      for (int k = 2; k >= 0; --k) e->atinsert(i, new BezierNode(q[k].x, q[k].y));
      aforme->calcul();
      break;
    }
  }
  if (o.bool_connecteur && aforme != nullptr) {
    // The connector's dimension is prepared, not shown.
    T_forme_cotation& c = aforme->cotation;
    c.debut = c.fin = 2;
    c.bool_check_inverse = c.bool_check_ferme = c.bool_check_multiligne = c.bool_check_Taquet = c.bool_check_cote = 0;
    c.bool_check_colore = -1;
    // Sizes follow the bounding rectangle instead of the length: 1200 wide gives a cota_taille of
    // 100. The font height depends on the larger side, so a tall, narrow connector still gets
    // readable text.
    const std::int32_t largeur = aforme->rect.right - aforme->rect.left;
    const std::int32_t hauteur = aforme->rect.bottom - aforme->rect.top;
    c.cota_taille = largeur / 12;
    c.cota_angle = 20;
    c.cota_taquet_superieur = c.cota_taquet_inferieur = c.cota_taquet_sup_double = c.cota_taquet_inf_double = 0;
    c.cota_cote_position = 50;
    echelle(c, 1, 1, 2, 1, 2, "mm");
    police(c, std::max(largeur, hauteur) / 320, "arial");
    if (ev.receiver != nullptr) InvalidateRect(ev.receiver, nullptr, TRUE);
    aforme->calcul();
  }
  // No angle on the status line any more.
  if (HWND statut = Unit_status::Fenetre()) {
    SendMessageA(statut, WM_ROZO_STATUS_ROTATION, 8000, 0);
    Unit_status::Redraw(-1);
  }
}
