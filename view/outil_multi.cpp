// The multi-shape tool: pictogram drags (dimension lines, elbow connectors,
// arrow heads) and stored shapes placed by a click.

#include "view/outil_multi.h"

#include <algorithm>  // max
#include <climits>    // INT_MAX
#include <cmath>
#include <cstring>    // strcpy

#include "foundation/utile.h"         // angle_radian_2pt
#include "framework/help_pages.h"     // setcursor_wait
#include "framework/messages_prives.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"           // ligneNode, polyNode, elementlist
#include "model/noeuds_chemin.h"      // connectHoriNode, connectVertiNode
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"      // T_forme_cotation
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "view/choix_multi.h"

namespace {
// Turns mouse events into either a drawn pictogram or a placed copy of a stored shape;
// multi_mode_pictogramme picks the path in the handlers. For a pictogram, down records the snapped
// start, movedown redraws a preview, and moveup builds a path from the two recorded points and
// adds it as an undo step. For a stored shape, move drags a ghost along and a release inserts a
// centred clone. Both paths share deja, which says that an exclusive-or drawing is on the screen
// and has to be drawn a second time to vanish.
std::int32_t arrondi(double v) { return std::int32_t(std::nearbyint(v)); }

// The pictograms come in rows of five and the first two of each row are straight: 10 and 11 are,
// 12 to 14 are elbows.
bool droit(std::int32_t k) {
  switch (k) {
    case 0: case 1: case 5: case 6: case 10: case 11: case 15: case 16:
      return true;
    default:
      return false;
  }
}
// The range test is needed because droit also answers false for -1 and for the arrow heads. An
// index outside 0 to 24 matches none of the three tests, so it draws and builds nothing.
bool coude(std::int32_t k) { return k >= 0 && k <= 19 && !droit(k); }
bool tete_de_fleche(std::int32_t k) { return k >= 20 && k <= 24; }

// The end marks of pictograms 0 to 19: start and end kinds.
struct Bouts {
  std::int32_t debut, fin;
};
// The index is not checked here: k must be 0 to 19, which the caller ensures by testing droit or
// coude first.
Bouts bouts_du_pictogramme(std::int32_t k) {
  static constexpr Bouts kBouts[20] = {{0, 1}, {1, 1}, {0, 0}, {0, 1}, {1, 1}, {0, 2}, {2, 2}, {2, 0}, {0, 2}, {2, 2},
                                       {0, 1}, {1, 1}, {1, 1}, {0, 1}, {1, 1}, {0, 5}, {5, 5}, {5, 0}, {0, 5}, {5, 5}};
  return kBouts[k];
}

TW_multi* choix(Toutil_Multi& t) { return t.w_multi; }

// The two sides of an arrow head whose tip is `pointe`, of length l, in
// the direction theta (radians, y up), with the chooser's half-angle.
void cotes_de_la_tete(double theta, double l, TPoint& a, TPoint& b) {
  // Both sides run backwards from the tip, hence theta plus half a turn, opened by alpha each way.
  // The results are offsets from the tip, with the sine negated because y grows downwards. With
  // theta 0, l 100 and alpha 30 degrees, a is (-87, -50) and b is (-87, 50).
  const double alpha = multi_demi_angle;
  a = TPoint{arrondi(std::cos(theta + M_PI - alpha) * l), -arrondi(std::sin(theta + M_PI - alpha) * l)};
  b = TPoint{arrondi(std::cos(theta + M_PI + alpha) * l), -arrondi(std::sin(theta + M_PI + alpha) * l)};
}

// Heads 20 to 23 point up, right, left and down whatever the drag; it then sets just their length.
// Head 24 takes the default case and points along the drag.
double direction_de_la_tete(std::int32_t k, TPoint depart, TPoint fin) {
  switch (k) {
    case 20: return M_PI / 2;
    case 21: return 0;
    case 22: return M_PI;
    case 23: return -M_PI / 2;
    default: return angle_radian_2pt(depart, fin);
  }
}
}  // namespace

// ---- activation ---------------------------------------------------------------------------

void Toutil_Multi::outil_activer(twmsg&) {
  // Created on the first activation and reused afterwards, since deactivation merely hides it.
  if (w_multi == nullptr) w_multi = new TW_multi(Parent);
  w_multi->show(SW_SHOW);
}

void Toutil_Multi::outil_desactiver() {
  if (w_multi != nullptr) w_multi->show(SW_HIDE);
}

void Toutil_Multi::Show(std::int32_t commande) {
  if (w_multi == nullptr) return;
  // An inactive tool keeps its chooser hidden whatever command is asked for.
  w_multi->show(actif ? commande : SW_HIDE);
}

// ---- stored shapes ------------------------------------------------------------------------

TForme* Toutil_Multi::Get_forme_clone(twmsg& ev) {
  TW_multi* c = choix(*this);
  TForme* modele = c != nullptr ? c->Get_forme_selectionne() : nullptr;
  if (modele == nullptr) return nullptr;
  auto* copie = dynamic_cast<TForme*>(modele->Clone());
  if (copie == nullptr) return nullptr;
  copie->calcul();
  const TRect& r = copie->rect;
  // Moves the centre of the copy onto the click. A rectangle from (100, 50) to (300, 150) has its
  // centre at (200, 100), so a click at (500, 400) moves it by (300, 300).
  copie->deplace(ev.point.x - (r.left + (r.right - r.left) / 2), ev.point.y - (r.top + (r.bottom - r.top) / 2));
  copie->calcul();
  return copie;
}

void Toutil_Multi::dessin_dune_forme(HDC dc, TPoint p) {
  TW_multi* c = choix(*this);
  TForme* f = c != nullptr ? c->Get_forme_selectionne() : nullptr;
  if (f == nullptr || dc == nullptr) return;
  // Taken by value, because the shape is moved below while these figures describe its resting
  // place.
  const TRect r = f->rect;
  // The ghost's vertical placement keeps the stored shape's own reading:
  // its bottom goes half its height below the point.
  const std::int32_t dx = p.x - (r.left + (r.right - r.left) / 2);
  // For an odd height this lands one unit above the inserted copy: a shape from 0 to 5 moves by
  // p.y - 3 here, by p.y - 2 in Get_forme_clone.
  const std::int32_t dy = p.y + (r.bottom - r.top) / 2 - r.bottom;
  // This moves the chooser's own shape, not a clone. The opposite move after painting must
  // therefore always be reached, or the stored shape would drift with each ghost.
  f->deplace(dx, dy);
  TRect tout{-INT_MAX, -INT_MAX, INT_MAX, INT_MAX};
  f->_paint(dc, &tout);
  f->deplace(-dx, -dy);
}

void Toutil_Multi::Effacer_clip_art(twmsg& ev) {
  // Without a ghost on the screen, the exclusive-or drawing below would make one appear instead of
  // removing it.
  if (!deja) return;
  if (multi_mode_pictogramme) {
    // A drag's preview is the drag's own; a ghost left from the stored
    // shapes is painted over by the repaint that asks this.
    if (!souris_appuyer) deja = false;
    return;
  }
  // The event is copied so that the saved origin and zoom can replace the current ones for this
  // drawing alone; the caller's event keeps its own view.
  twmsg vue = ev;
  vue.origine = origine_du_fantome;
  vue.zoom_coef = zoom_du_fantome;
  HDC dc = getdc(vue);
  dessin_dune_forme(dc, old_multi_point);
  releasedc(vue, dc);
  deja = false;
}

void Toutil_Multi::inserer_la_copie(twmsg& ev) {
  TForme* copie = Get_forme_clone(ev);
  if (copie == nullptr) return;
  // Erased before the copy goes in, while the pixels under the ghost are still those it was drawn
  // over.
  Effacer_clip_art(ev);
  finalise(ev, copie);
  deja = false;
}

// ---- events -------------------------------------------------------------------------------

void Toutil_Multi::move(twmsg& ev) {
  if (multi_mode_pictogramme) {
    TOutils::move(ev);
    return;
  }
  // Must come before old_multi_point and the saved view are overwritten, since the erasure redraws
  // the ghost from them.
  Effacer_clip_art(ev);
  HDC dc = getdc(ev);
  dessin_dune_forme(dc, ev.point);
  old_multi_point = ev.point;
  origine_du_fantome = ev.origine;
  zoom_du_fantome = ev.zoom_coef;
  deja = true;
  releasedc(ev, dc);
}

void Toutil_Multi::up(twmsg& ev) {
  // A click without a drag ends here, a drag in moveup; in stored-shape mode both insert the copy,
  // so a slight movement of the hand does not lose it.
  TOutils::up(ev);
  if (multi_mode_pictogramme) return;
  inserer_la_copie(ev);
  if (Parent != nullptr && Parent->parent != nullptr) Parent->parent->Update();
}

void Toutil_Multi::down(twmsg& ev) {
  TOutils::down(ev);
  if (!multi_mode_pictogramme) return;
  grid(ev, ev.point);
  start_point = ev.point;
  // Start and end coincide until the first movement, and deja is cleared so that this movement
  // does not try to erase a preview that was not drawn.
  end_point = ev.point;
  deja = false;
}

void Toutil_Multi::movedown(twmsg& ev) {
  if (!multi_mode_pictogramme) return;
  HDC dc = getdc(ev);
  // Erases with the old end_point, so it has to run before end_point takes the new position.
  if (deja) rozo_line(dc);
  deja = true;
  grid(ev, ev.point);
  end_point = ev.point;
  rozo_line(dc);
  releasedc(ev, dc);
}

void Toutil_Multi::moveup(twmsg& ev) {
  TOutils::moveup(ev);
  if (!multi_mode_pictogramme) {
    inserer_la_copie(ev);
    if (ev.receiver != nullptr) {
      InvalidateRect(ev.receiver, nullptr, FALSE);
      UpdateWindow(ev.receiver);
    }
    return;
  }
  deja = false;
  const HCURSOR avant = setcursor_wait();
  // Uses the end point last snapped by movedown; the release position is not read here. An index
  // without a pictogram gives null and adds nothing.
  if (Tforme_dessin* f = Forme_du_pictogramme(multi_index_choisi)) ajoute_cette_element(ev, f);
  SetCursor(avant);
}

// ---- pictograms ---------------------------------------------------------------------------

void Toutil_Multi::rozo_line(HDC dc) {
  // The preview depends on nothing but the two points, the index and the chooser's options, so a
  // second call with the same values covers the same pixels and erases it.
  if (dc == nullptr) return;
  const std::int32_t k = multi_index_choisi;
  const std::int32_t x1 = start_point.x, y1 = start_point.y, x2 = end_point.x, y2 = end_point.y;
  const bool angle_droit = w_multi == nullptr || w_multi->bool_angle_droit;
  const bool hori = w_multi == nullptr || w_multi->bool_hori;
  if (droit(k)) {
    MoveToEx(dc, x1, y1, nullptr);
    // With right angles on, the line keeps the longer axis of the drag: 100 by 50 becomes
    // horizontal, and a tie such as 60 by 60 becomes vertical. Forme_du_pictogramme applies the
    // same rule and must stay in step.
    if (!angle_droit)
      LineTo(dc, x2, y2);
    else if (std::abs(x1 - x2) > std::abs(y1 - y2))
      LineTo(dc, x2, y1);
    else
      LineTo(dc, x1, y2);
  } else if (coude(k)) {
    POINT p[4];
    // hori describes the middle leg. From (0, 0) to (200, 100) it is vertical at x = 100 when hori
    // is false, and horizontal at y = 50 when it is true.
    if (!hori) {
      const std::int32_t xm = (x1 + x2) / 2;
      p[0] = {x1, y1}, p[1] = {xm, y1}, p[2] = {xm, y2}, p[3] = {x2, y2};
    } else {
      const std::int32_t ym = (y1 + y2) / 2;
      p[0] = {x1, y1}, p[1] = {x1, ym}, p[2] = {x2, ym}, p[3] = {x2, y2};
    }
    Polyline(dc, p, 4);
  } else if (tete_de_fleche(k)) {
    const double l = std::hypot(double(x2) - x1, double(y2) - y1);
    TPoint a, b;
    cotes_de_la_tete(direction_de_la_tete(k, start_point, end_point), l, a, b);
    MoveToEx(dc, x2 + a.x, y2 + a.y, nullptr);
    LineTo(dc, x2, y2);
    LineTo(dc, x2 + b.x, y2 + b.y);
  }
}

Tforme_dessin* Toutil_Multi::Forme_du_pictogramme(std::int32_t k) {
  const std::int32_t x1 = start_point.x, y1 = start_point.y, x2 = end_point.x, y2 = end_point.y;
  if (droit(k) || coude(k)) {
    auto* f = new Tforme_dessin(x1, y1);
    elementlist* e = f->Get_elements();
    const bool angle_droit = w_multi == nullptr || w_multi->bool_angle_droit;
    const bool hori = w_multi == nullptr || w_multi->bool_hori;
    if (droit(k)) {
      if (!angle_droit)
        e->add_ligne(x2 - x1, y2 - y1);
      else if (std::abs(y1 - y2) < std::abs(x1 - x2))
        e->add_ligne(x2 - x1, 0);
      else
        e->add_ligne(0, y2 - y1);
    } else if (hori) {
      // A horizontal middle leg means the connector leaves and arrives vertically, hence the node
      // named after the other direction.
      e->insert(new connectVertiNode(x2 - x1, y2 - y1));
    } else {
      e->insert(new connectHoriNode(x2 - x1, y2 - y1));
    }
    // The rectangle must be up to date here, because the mark and font sizes below are taken from
    // it.
    f->calcul();
    T_forme_cotation& c = f->cotation;
    const Bouts b = bouts_du_pictogramme(k);
    c.debut = b.debut;
    c.fin = b.fin;
    c.bool_check_inverse = c.bool_check_ferme = c.bool_check_multiligne = 0;
    c.bool_check_Taquet = c.bool_check_cote = 0;
    c.bool_check_colore = -1;
    const std::int32_t largeur = f->rect.right - f->rect.left, hauteur = f->rect.bottom - f->rect.top;
    // A twelfth of the longer side: 2400 by 600 gives 200.
    c.cota_taille = std::max(largeur / 12, hauteur / 12);
    c.cota_angle = 20;
    c.cota_taquet_superieur = c.cota_taquet_inferieur = c.cota_taquet_sup_double = c.cota_taquet_inf_double = 0;
    c.cota_cote_position = 0;
    c.rec_echelle.numerateur = 1;
    c.rec_echelle.denominateur = 1;
    std::strcpy(c.rec_echelle.unite, "mm");
    c.rec_echelle.nb_entier = 2;
    c.rec_echelle.nb_decimal_tronquer = 1;
    c.rec_echelle.nb_decimal_visible = 2;
    // Cleared first, so the font fields not set below are zero.
    c.rec_echelle.logfont = LOGFONTA{};
    c.rec_echelle.logfont.lfHeight = std::max(largeur, hauteur) / 320;
    std::strcpy(c.rec_echelle.logfont.lfFaceName, "arial");
    if (k >= 10 && k <= 14) {
      // Tabs: the upper ones half the dimension size, the lower ones whole.
      c.bool_check_Taquet = -1;
      c.cota_taquet_superieur = c.cota_taquet_sup_double = c.cota_taille / 2;
      c.cota_taquet_inferieur = c.cota_taquet_inf_double = c.cota_taille;
      // Lowered after the tabs were derived from it; done earlier, it would shrink them to 0 and
      // 1.
      if (k == 12) c.cota_taille = 1;
    }
    f->calcul();
    return f;
  }
  if (tete_de_fleche(k)) {
    // The path starts at the tip, so the offsets of the two sides can be added as they are, and
    // add_poly closes the head.
    auto* f = new Tforme_dessin(x2, y2);
    const double l = std::hypot(double(x2) - x1, double(y2) - y1);
    TPoint a, b;
    cotes_de_la_tete(direction_de_la_tete(k, start_point, end_point), l, a, b);
    elementlist* e = f->Get_elements();
    e->add_ligne(a.x, a.y);
    e->add_ligne(b.x, b.y);
    e->add_poly();
    f->calcul();
    return f;
  }
  return nullptr;
}

void Toutil_Multi::ajoute_cette_element(twmsg& ev, Tforme_dessin* forme) {
  // The shape belongs to this method from the call on, so it is freed when there is no drawing to
  // receive it.
  if (ev.col_dessin == nullptr) {
    delete forme;
    return;
  }
  my_invalidaterect(ev);
  Inserer_dans_le_dessin(ev.col_dessin, forme);
  ev.col_dessin->Annul_Action(1281, TK_Afficher_le_temps);  // "La ligne"
  ev.col_dessin->select_dernier();
  ev.col_dessin->calcule_la_surface();
  my_invalidaterect(ev);
  // Posted rather than sent, so the window handles it after this handler has returned.
  if (ev.receiver != nullptr) PostMessageA(ev.receiver, WMP_SELECTION_CHANGER, 0, 0);
}
