// The group shape: creation, copy, frame, geometry and the operations it
// passes on to its members.

#include <cmath>  // cos, sin, M_PI

#include "model/matriciel.h"             // matrice_courante
#include "model/positionnement_fwd.h"    // the positioning window's elapsed-time line
#include "framework/help_pages.h"          // setcursor_wait, Show_horloge_curseur
#include "framework/progress_bar.h"        // Barre_Tempo
#include "model/wformes2.h"
#include "platform/system/clock.h"         // GetTickCount
#include "platform/win/cursors.h"          // SetCursor, LoadCursorA
#include "platform/win/win.h"              // HCURSOR

namespace {

// Every non-empty member, in list order.
template <typename F>
void pour_chaque(const tforme_groupe& g, F f) {
  // Empty slots and nodes that are not a TForme both come back from membre as nullptr, so f gets a
  // valid reference. f cannot end the walk early; searches that stop at the first hit write their
  // own loop.
  for (std::int32_t i = 0; i < g.groupe->count(); ++i)
    if (TForme* m = g.membre(i)) f(*m);
}

// Every non-empty member, from the last to the first.
template <typename F>
void pour_chaque_a_rebours(const tforme_groupe& g, F f) {
  for (std::int32_t i = g.groupe->count() - 1; i >= 0; --i)
    if (TForme* m = g.membre(i)) f(*m);
}

}  // namespace

// The list starts empty and the caller fills it. index_masque is a position in that list, with -1
// for no mask. The width starts at 0 because cherche_epaisseur derives it from the members.
tforme_groupe::tforme_groupe(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                             std::int32_t masque)
    : TForme(x1, y1, x2, y2), groupe(std::make_unique<metalist>()), index_masque(masque) {
  epaisseur = 0;
}

tforme_groupe::~tforme_groupe() = default;

// The cast of a null node gives nullptr, so callers need a single test for an empty slot and for a
// node of another class.
TForme* tforme_groupe::membre(std::int32_t i) const { return dynamic_cast<TForme*>(groupe->at(i)); }

node* tforme_groupe::Clone() {
  auto* copie = new tforme_groupe(rect.left, rect.top, rect.right, rect.bottom, index_masque);
  groupe->Foreach_Clone(copie->groupe.get());
  // The frame can only be rebuilt once the cloned members are in the list.
  copie->calcul();
  return copie;
}

// ---- frame and geometry

void tforme_groupe::cherche_le_cadre_du_groupe() {
  // The first member replaces the old frame instead of being merged with it, so the frame can
  // shrink as well as grow. Members (0, 0, 100, 50) and (80, -20, 200, 40) give (0, -20, 200, 50).
  // Without members, rect keeps its previous value.
  bool premier = true;
  pour_chaque(*this, [&](TForme& m) {
    if (premier) {
      rect = m.rect;
      premier = false;
      return;
    }
    rect.left = std::min(rect.left, m.rect.left);
    rect.top = std::min(rect.top, m.rect.top);
    rect.right = std::max(rect.right, m.rect.right);
    rect.bottom = std::max(rect.bottom, m.rect.bottom);
  });
}

void tforme_groupe::calcul() {
  // What a member's cherche_max_block finds is not used here.
  pour_chaque(*this, [](TForme& m) { m.calcul(); });
  // Must come after the members' calcul, which may change the rectangles merged here.
  cherche_le_cadre_du_groupe();
}

void tforme_groupe::deplace(std::int32_t dx, std::int32_t dy) {
  pour_chaque(*this, [&](TForme& m) { m.deplace(dx, dy); });
  // The base moves the group's own rectangle and deformations by the same offset, so the frame
  // needs no new search through the members.
  TForme::deplace(dx, dy);
}

void tforme_groupe::resize(const tresize& r) {
  TForme::resize(r);
  pour_chaque(*this, [&](TForme& m) { m.resize(r); });
  // Replaces the rectangle left by the base resize with the union of the resized members.
  calcul();
}

void tforme_groupe::do_rotation(HWND /*window*/, double angle, bool /*flag*/) {
  // The centre is read once, before any member turns, so that all of them turn about the same
  // point. Passing true as b1 tells a nested group to skip its own calcul; the single calcul below
  // then goes down through the nested groups.
  const std::int32_t cx = get_millieu_x(), cy = get_millieu_y();
  pour_chaque(*this, [&](TForme& m) { m.do_rotation(cx, cy, angle, true, false); });
  calcul();
}

bool tforme_groupe::do_rotation(std::int32_t cx, std::int32_t cy, double angle, bool b1, bool /*b2*/) {
  const DWORD debut = GetTickCount();
  pour_chaque_a_rebours(*this, [&](TForme& m) { m.do_rotation(cx, cy, angle, false, false); });
  // With b1 true the caller takes over the recalculation, as the window overload does. Members
  // receive false, so a nested group reached from here refreshes its own frame.
  if (!b1) calcul();
  positionnement_afficher_le_temps(debut, "Rota=");
  return false;
}

// Fills the shared matrice_courante with a quarter turn about the middle of the frame; the third
// column holds the shift that keeps that middle fixed. For left and a middle of (100, 50), the
// shifts are 50 and 150: (100, 50) stays in place and (140, 50) goes to (100, 10). If both flags
// are set, right wins; with neither, the result is the identity.
void tforme_groupe::matrice_du_quart_de_tour(bool left, bool right) const {
  double a = 0;
  if (left) a = M_PI / 2;
  if (right) a = 3 * M_PI / 2;
  // Widening to double before the addition keeps the sum of two large coordinates from overflowing
  // int32.
  const double cx = (double(rect.left) + rect.right) / 2, cy = (double(rect.top) + rect.bottom) / 2;
  const double c = std::cos(a), s = std::sin(a);
  matrice_courante = Tmatrice_courante{};
  matrice_courante.dimension = 3;
  matrice_courante.m[0][0] = c;
  matrice_courante.m[0][1] = s;
  matrice_courante.m[0][2] = (1 - c) * cx - s * cy;
  matrice_courante.m[1][0] = -s;
  matrice_courante.m[1][1] = c;
  matrice_courante.m[1][2] = (1 - c) * cy + s * cx;
}

void tforme_groupe::rotate_90_degre(bool left, bool right) {
  // The matrix must be ready before the loop, since Appliquer_ce_calcul_matriciel takes no
  // argument. It is computed once from this group's frame, so members of nested groups also turn
  // about the outer middle.
  matrice_du_quart_de_tour(left, right);
  pour_chaque(*this, [](TForme& m) { m.Appliquer_ce_calcul_matriciel(); });
  calcul();
}

void tforme_groupe::groupe_deformation(Tdeform* d, std::int32_t& a, std::int32_t& b, std::int32_t& c) {
  // Each group on the way down adds one to a; the three counters are shared by reference through
  // the whole descent.
  a += 1;
  pour_chaque(*this, [&](TForme& m) { m.groupe_deformation(d, a, b, c); });
  // Only the frame is searched again; calcul would also recompute every member.
  cherche_le_cadre_du_groupe();
}

void tforme_groupe::Set_epaisseur_ligne_au_groupe(std::int32_t w) {
  pour_chaque(*this, [w](TForme& m) {
    m.epaisseur = w;
    m.epaisseur_went = w;
    // Compares the exact class, so a class derived from tforme_groupe gets the two widths but is
    // not descended into.
    if (typeid(m) == typeid(tforme_groupe)) static_cast<tforme_groupe&>(m).Set_epaisseur_ligne_au_groupe(w);
  });
}

void tforme_groupe::cherche_epaisseur() {
  epaisseur = 0;
  // Looks at direct members only: a nested group counts with its own stored width. The maximum is
  // taken before the mask's width is cleared below, so it still includes the width the mask had on
  // entry.
  pour_chaque(*this, [this](TForme& m) { epaisseur = std::max(epaisseur, m.epaisseur); });
  if (index_masque == -1) return;
  for (std::int32_t i = 0; i < groupe->count(); ++i) {
    TForme* m = membre(i);
    if (!m) continue;
    if (i == index_masque) {
      m->epaisseur = 0;
      m->set_Rop2(13);
      m->brush1.lbColor = 0;
    } else {
      m->set_Rop2(7);
    }
  }
}

void tforme_groupe::separer() {
  // Gives the other members the mode 13 that cherche_epaisseur had replaced by 7; the mask member
  // already received 13 there.
  if (index_masque != -1)
    for (std::int32_t i = 0; i < groupe->count(); ++i)
      if (TForme* m = membre(i); m && i != index_masque) m->set_Rop2(13);
  if (deforme->count() > 0) {
    deforme->DeleteAll();
    calcul();
  }
}

// ---- forwarding: every member, nothing else

void tforme_groupe::Preparer_un_redimmensionnement() {
  pour_chaque(*this, [](TForme& m) { m.Preparer_un_redimmensionnement(); });
}
void tforme_groupe::Finalisation_du_redimmensionnement() {
  pour_chaque(*this, [](TForme& m) { m.Finalisation_du_redimmensionnement(); });
}
void tforme_groupe::Recherche_espace() {
  pour_chaque(*this, [](TForme& m) { m.Recherche_espace(); });
}
void tforme_groupe::paint_meta(HDC dc, HDC reference, TRect* clip) {
  pour_chaque(*this, [&](TForme& m) { m.paint_meta(dc, reference, clip); });
}
void tforme_groupe::_paint(HDC dc, TRect* clip) {
  pour_chaque(*this, [&](TForme& m) { m._paint(dc, clip); });
}
void tforme_groupe::get_dess_attributs(TQA_Quelle_attributs which) {
  pour_chaque(*this, [&](TForme& m) { m.get_dess_attributs(which); });
}
void tforme_groupe::set_dess_attributs() {
  pour_chaque(*this, [](TForme& m) { m.set_dess_attributs(); });
}
void tforme_groupe::Set_Avec_deuxieme_passage(LongBool flag) {
  pour_chaque(*this, [&](TForme& m) { m.Set_Avec_deuxieme_passage(flag); });
}
void tforme_groupe::get_style_lignes() {
  pour_chaque(*this, [](TForme& m) { m.get_style_lignes(); });
}
void tforme_groupe::Set_transparent(std::uint8_t t) {
  pour_chaque(*this, [&](TForme& m) { m.Set_transparent(t); });
}
void tforme_groupe::Set_couleur_pinceau(std::uint32_t c) {
  pour_chaque(*this, [&](TForme& m) { m.Set_couleur_pinceau(c); });
}
void tforme_groupe::Set_brush(std::uint32_t c) {
  pour_chaque(*this, [&](TForme& m) { m.Set_brush(c); });
}
void tforme_groupe::Set_brush_seconde(std::uint32_t c) {
  pour_chaque(*this, [&](TForme& m) { m.Set_brush_seconde(c); });
}
void tforme_groupe::set_stroke_width(std::int32_t w) {
  pour_chaque(*this, [&](TForme& m) { m.set_stroke_width(w); });
}
void tforme_groupe::set_stroke_transparency(std::int32_t t) {
  pour_chaque(*this, [&](TForme& m) { m.set_stroke_transparency(t); });
}
void tforme_groupe::set_epaisseur_seconde(std::int32_t w) {
  pour_chaque(*this, [&](TForme& m) { m.set_epaisseur_seconde(w); });
}
void tforme_groupe::set_epaisseur_went(std::int32_t w) {
  pour_chaque(*this, [&](TForme& m) { m.set_epaisseur_went(w); });
}
// Passing the mode on is what lets cherche_epaisseur and separer reach the shapes inside a nested
// group.
void tforme_groupe::set_Rop2(std::uint16_t value) {
  pour_chaque(*this, [&](TForme& m) { m.set_Rop2(value); });
}
void tforme_groupe::symetrie(type_paver_grouper kind, std::int32_t value) {
  pour_chaque(*this, [&](TForme& m) { m.symetrie(kind, value); });
  // The frame follows the members: the group paints and hit-tests a member
  // only within its frame, which otherwise stayed where the members were.
  cherche_le_cadre_du_groupe();
}
// The same done flag goes to every member in turn, so a later member sees what an earlier one set.
void tforme_groupe::Appliquer_un_gradian(bool& done, std::uint32_t colour) {
  pour_chaque(*this, [&](TForme& m) { m.Appliquer_un_gradian(done, colour); });
}
void tforme_groupe::Pour_aucun_des_autres(TForme* forme) {
  pour_chaque(*this, [&](TForme& m) { m.Pour_aucun_des_autres(forme); });
}
void tforme_groupe::Pour_tous_les_autres(TForme* forme) {
  pour_chaque(*this, [&](TForme& m) { m.Pour_tous_les_autres(forme); });
}
void tforme_groupe::Compte_tout(std::int32_t& counter) {
  pour_chaque(*this, [&](TForme& m) { m.Compte_tout(counter); });
}
void tforme_groupe::cherche_max_block(std::int32_t& n) {
  pour_chaque(*this, [&](TForme& m) { m.cherche_max_block(n); });
}

// ---- forwarding: the group's own version first

void tforme_groupe::get_ombre() {
  // The qualified name runs the base version on the group's own fields; an unqualified call would
  // dispatch back here and recurse without end. The same holds for the methods below that start
  // with a base call.
  TForme::get_ombre();
  pour_chaque(*this, [](TForme& m) { m.get_ombre(); });
}
void tforme_groupe::get_relief() {
  TForme::get_relief();
  pour_chaque(*this, [](TForme& m) { m.get_relief(); });
}
void tforme_groupe::get_lumiere() {
  TForme::get_lumiere();
  pour_chaque(*this, [](TForme& m) { m.get_lumiere(); });
}
void tforme_groupe::Set_transparence(std::int32_t t) {
  tforme_color::Set_transparence(t);
  pour_chaque(*this, [&](TForme& m) { m.Set_transparence(t); });
}
void tforme_groupe::Ajouter_variable_dans(metalist* list) {
  tforme_color::Ajouter_variable_dans(list);
  pour_chaque(*this, [&](TForme& m) { m.Ajouter_variable_dans(list); });
}
void tforme_groupe::inverse() {
  Trectangle::inverse();
  pour_chaque(*this, [](TForme& m) { m.inverse(); });
}
void tforme_groupe::Explore_for_table(std::int32_t column, std::int32_t element_index, std::int32_t layer_index,
                                      std::int32_t& item_count, metalist* names, Tvar_nom_qualite* quality,
                                      const std::string& font_name, std::int32_t size, metalist* rows) {
  TForme::Explore_for_table(column, element_index, layer_index, item_count, names, quality, font_name, size, rows);
  pour_chaque(*this, [&](TForme& m) {
    // Counted before the member is explored, and shared by reference, so numbering continues
    // through nested groups instead of restarting in each.
    item_count += 1;
    m.Explore_for_table(column, element_index, layer_index, item_count, names, quality, font_name, size, rows);
  });
}
void tforme_groupe::Appliquer_un_parametre(TChoose_param kind, std::int32_t a, std::int32_t b) {
  TForme::Appliquer_un_parametre(kind, a, b);
  pour_chaque(*this, [&](TForme& m) { m.Appliquer_un_parametre(kind, a, b); });
  calcul();
}
void tforme_groupe::Set_style_line(std::int32_t value) {
  TForme::Set_style_line(value);
  pour_chaque(*this, [&](TForme& m) { m.Set_style_line(value); });
  calcul();
}

// ---- forwarding, then the group's calcul

void tforme_groupe::Supprimer_les_deformations() {
  pour_chaque(*this, [](TForme& m) { m.Supprimer_les_deformations(); });
  calcul();
}
void tforme_groupe::Resize3d(double x, double y, double z) {
  pour_chaque(*this, [&](TForme& m) { m.Resize3d(x, y, z); });
  calcul();
}
void tforme_groupe::Appliquer_ce_calcul_matriciel() {
  pour_chaque(*this, [](TForme& m) { m.Appliquer_ce_calcul_matriciel(); });
  calcul();
}
void tforme_groupe::Symetrie_ligne(type_paver_grouper kind, std::int32_t axis) {
  pour_chaque(*this, [&](TForme& m) { m.Symetrie_ligne(kind, axis); });
  calcul();
}
void tforme_groupe::set_deformation(Tdeform* deformation) {
  // The same deformation pointer is handed to each member, from last to first.
  pour_chaque_a_rebours(*this, [&](TForme& m) { m.set_deformation(deformation); });
  calcul();
}

bool tforme_groupe::Supprimer_cotation() {
  bool une = false;
  pour_chaque(*this, [&](TForme& m) {
    // Every member is asked even after one has answered true, so the removal is not cut short. The
    // frame is refreshed after each success.
    if (m.Supprimer_cotation()) {
      une = true;
      calcul();
    }
  });
  return une;
}

void tforme_groupe::get_hachure() {
  const HCURSOR avant = setcursor_wait();
  const std::int32_t n = groupe->count();
  auto barre = Barre_Tempo::_Init_couleur(n, 0xFF0000, 9023, "Hachurer");
  std::int32_t fait = 0;
  pour_chaque(*this, [&](TForme& m) {
    if (barre) barre->augmente();
    ++fait;
    // n cannot be 0 here, because this runs only for a member found in the list. The 64-bit
    // product avoids overflow. Empty slots count in n but not in fait: with three slots, one of
    // them empty, the display ends at 66.
    Show_horloge_curseur(std::int32_t(std::int64_t(fait) * 100 / n));
    m.get_hachure();
  });
  barre.reset();
  SetCursor(avant);
}

// ---- answers gathered from the members

double tforme_groupe::calcul_surface() {
  // A plain sum: overlapping members count twice, and an empty group gives 0.
  double s = 0;
  pour_chaque(*this, [&](TForme& m) { s += m.calcul_surface(); });
  return s;
}

void tforme_groupe::Calcul_surface_et_perimetre(double& area, double& perimeter, std::int32_t& count) {
  area = 0;
  perimeter = 0;
  count = 0;
  pour_chaque(*this, [&](TForme& m) {
    // Fresh variables for each member are required: a nested group resets its outputs to 0 on
    // entry, which would wipe the running totals if they were passed directly.
    double a = 0, p = 0;
    std::int32_t c = 0;
    m.Calcul_surface_et_perimetre(a, p, c);
    area += a;
    perimeter += p;
    count += c;
  });
}

// Counts the slots of this list, empty ones included, without going into nested groups.
std::int32_t tforme_groupe::count_tout() { return groupe->count(); }

std::int32_t tforme_groupe::Compte_tout_les_groupes() {
  // Starts at 1 for this group; a nested group adds itself and the groups within it in the same
  // way.
  std::int32_t n = 1;
  pour_chaque(*this, [&](TForme& m) { n += m.Compte_tout_les_groupes(); });
  return n;
}

bool tforme_groupe::Au_moins_une_bitmap() {
  for (std::int32_t i = 0; i < groupe->count(); ++i)
    if (TForme* m = membre(i); m && m->Au_moins_une_bitmap()) return true;
  return false;
}

bool tforme_groupe::Contient_des_indices() {
  for (std::int32_t i = 0; i < groupe->count(); ++i)
    if (TForme* m = membre(i); m && m->Contient_des_indices()) return true;
  return false;
}

double tforme_groupe::indiquer_la_distance_mini_d_approche(metalist* list, TForme* other, double& d, T2DPOINT& p) {
  // The result never exceeds the incoming d, and an empty group returns d itself. With d at 500
  // and answers of 1.01e36 (does not apply) and 320, the result is 320, provided the members leave
  // d alone. d and p are passed by reference, so a member can change them for the next.
  double mini = d;
  pour_chaque(*this, [&](TForme& m) { mini = std::min(mini, m.indiquer_la_distance_mini_d_approche(list, other, d, p)); });
  return mini;
}

bool tforme_groupe::ray_trace(const TPoint& p, double& distance, metalist* hits) {
  // Larger than any expected distance, so the first hit is accepted. The comparison is strict: on
  // equal distances the earlier member's hit stands. All members are tried, and distance is left
  // untouched when none is hit.
  double meilleure = 1e37;
  bool touche = false;
  pour_chaque(*this, [&](TForme& m) {
    double d = 0;
    if (m.ray_trace(p, d, hits) && d < meilleure) {
      meilleure = d;
      touche = true;
    }
  });
  if (touche) distance = meilleure;
  return touche;
}

bool tforme_groupe::vide() {
  // Going backwards keeps the indices still to visit valid when a slot is deleted.
  for (std::int32_t i = groupe->count() - 1; i >= 0; --i) {
    node* n = groupe->at(i);
    if (!n) {
      groupe->list->Delete(i);
      continue;
    }
    // The answer is ignored: a nested group that ends up empty stays in the list, so the outer
    // group does not count as empty.
    if (auto* m = dynamic_cast<TForme*>(n)) m->vide();
  }
  return groupe->count() == 0;
}
