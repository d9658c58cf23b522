// The blends between two selected elements: a row of discs between two
// parametric shapes (Phong interpolation), blends of two groups member by
// member, the blend element of two paths and its editor, two random curves
// blended on a line, and the edge growth and curve linking dialogs opened
// on the active layer.
#include "view/interpolation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "foundation/interpolation.h"  // IN_Between
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/relation.h"       // log_pouce_to_10mm
#include "foundation/unit_initialisation.h"  // rec_nombre_d_interpolations
#include "foundation/utile.h"          // angle_radian, distance
#include "foundation/wutil_system.h"   // bip
#include "framework/num_edit.h"        // TNumEdit_plus_moins
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"        // elementlist
#include "model/index_color.h"     // T_Col_point_couleur, T_index_color
#include "model/noeuds_chemin.h"   // splineNode
#include "model/tformedk.h"
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"   // ppr.Rec_inter_forme
#include "model/wformes2.h"        // tforme_groupe, tforme_Interpolation
#include "platform/vcl/sysutils.h" // Random
#include "framework/help_pages.h"      // setcursor_wait
#include "platform/win/win.h"          // SetCursor
#include "view/cadre_de_construction.h"
#include "view/figures_inserees.h"     // Enregistrer_un_pas_nomme
#include "view/disque_window.h"
#include "view/menu_contextuel.h"  // Check_Menu_projection_In_between
#include "view/numeros_des_commandes.h"  // kCmd...

// Builds blends between the last and the first selected elements of the active layer, and edits,
// splits up or animates an existing blend. The commands check the pair, create the blend, insert
// it in the layer and move the two sources into it without freeing them. The count, the two lists
// of colour stops and ppr.Rec_inter_forme are shared by the commands and their dialogs, so they
// are refilled from the elements or the blend before an editor opens. The animation keeps its
// state in the window and checks that its blend still exists before each step. This count is a
// reference: writing it changes rec_nombre_d_interpolations itself.
std::int32_t& nombre_d_interpolation = rec_nombre_d_interpolations;
Tdialogues_d_interpolation dialogues_d_interpolation;

namespace {

constexpr std::int32_t kNomDuDialogueDuNombre = 1723;  // "DIAL_NB_INTER"
constexpr std::int32_t kAideInterpolation = 1405;      // "dialinter"
constexpr std::int32_t kUndoInterpolation = 1375;      // "L'interpolation"
constexpr std::int32_t kUndoInterpoler = 2270;         // "Interpolation"
constexpr std::int32_t kUndoDeuxCourbes = 1934;        // "Ajouter deux courbes"
constexpr std::int32_t kUndoCroissance = 1902;         // "La croissance des bords"
constexpr std::int32_t kPasMinimum = 3, kPasMaximum = 600;  // the blend editor's range

// List 0 serves the outline and list 1 the fill. Each is created at its first use and then kept,
// so a reference to it stays valid while its contents are replaced.
T_Col_point_couleur& stops(int k) {
  static std::unique_ptr<T_Col_point_couleur> listes[2];
  if (!listes[k]) listes[k] = std::make_unique<T_Col_point_couleur>();
  return *listes[k];
}

// The centre of an element's frame, halves dropped.
TPoint centre(TForme* f) {
  return {f->get_millieu_x(), f->get_millieu_y()};
}

// Positions run from 0, the start of the blend, to 1000, its end. Whatever the list held before is
// dropped, including stops loaded for another blend.
void deux_stops(T_Col_point_couleur& l, std::uint32_t debut, std::uint32_t fin) {
  l.Freeall();
  l.Add(new T_index_color(0, debut, true));
  l.Add(new T_index_color(1000, fin, true));
}

// A copy of the stops (position, colour; shown).
std::unique_ptr<T_Col_point_couleur> copie_des_stops(const T_Col_point_couleur& l) {
  // The blend gets a list of its own: the shared ones are refilled for the next blend, and this
  // one must not change with them.
  auto r = std::make_unique<T_Col_point_couleur>();
  for (std::int32_t i = 0; i < l.Count(); ++i)
    if (T_index_color* s = l.stop(i); s != nullptr) r->Add(new T_index_color(s->pos, s->color, true));
  return r;
}

}  // namespace

T_Col_point_couleur& Stops_du_contour_de_l_interpolation() { return stops(0); }
T_Col_point_couleur& Stops_du_remplissage_de_l_interpolation() { return stops(1); }

void Remplacer_les_stops(T_Col_point_couleur& liste, const T_Col_point_couleur* source) {
  // Without a source the list keeps its present stops. The source must be another list than the
  // target, which is emptied before the copy begins.
  if (source == nullptr) return;
  liste.Freeall();
  for (std::int32_t i = 0; i < source->Count(); ++i)
    if (auto* n = dynamic_cast<node*>(source->at(i)); n != nullptr) liste.Add(n->Clone());
}

T_Inter_Count_Dialog::T_Inter_Count_Dialog(TWinbase* owner) : ThelpDialog(owner, kNomDuDialogueDuNombre, 0) {
  auto* nombre = new TNumEdit_plus_moins(this, 101, 5, 1, 1000, 0);
  nombre->Enable_Previent_ton_Parent(true);
  // The transfer buffer is the shared count itself, so callers read nombre_d_interpolation once
  // Execdialog has returned 1.
  TransferBuffer = &nombre_d_interpolation;
}

bool Check_Menu_projection_In_between_with(TForme* a, TForme* b) {
  // The class must match exactly; a class derived from Tforme_dessin is refused. Callers rely on
  // this test for their static_cast.
  if (!Est_exactement<Tforme_dessin>(a) || !Est_exactement<Tforme_dessin>(b) || a == b) return false;
  elementlist* u = static_cast<Tforme_dessin*>(a)->Get_elements();
  elementlist* v = static_cast<Tforme_dessin*>(b)->Get_elements();
  // A missing list counts as empty, so two paths without nodes are accepted, and the loop below
  // never touches a null list.
  const std::int32_t n = u != nullptr ? u->count() : 0;
  if (n != (v != nullptr ? v->count() : 0)) return false;
  for (std::int32_t i = 0; i < n; ++i) {
    node* p = u->at(i);
    node* q = v->at(i);
    // typeid of the objects compares their real classes: a straight node facing a splineNode
    // refuses the pair even when the counts agree.
    if (p == nullptr || q == nullptr || typeid(*p) != typeid(*q)) return false;
  }
  return true;
}

bool Check_Menu_projection_In_between(tcol_plan* dessin, TForme*& dernier, TForme*& premier) {
  // Both results are null when there is no layer. When the pair does not match they still point at
  // the selected elements, so the caller must go by the returned value.
  dernier = premier = nullptr;
  TCalque* c = dessin != nullptr ? dessin->Get_calque_actif() : nullptr;
  if (c == nullptr) {
    bip();
    return false;
  }
  dernier = c->last_selection();
  premier = c->first_selection();
  return Check_Menu_projection_In_between_with(dernier, premier);
}

// ---- the commands ---------------------------------------------------------------------------

void TDisque_window::Menu_Interpolation_Phong() {
  TCalque* c = calque_actif();
  if (c == nullptr) {
    bip();
    return;
  }
  if (c->count() < 2) return;
  TForme* L = c->last_selection();
  TForme* F = c->first_selection();
  if (L == nullptr || F == nullptr || !L->Is_a_digit_kind_forme() || !F->Is_a_digit_kind_forme()) return;
  T_Inter_Count_Dialog dialogue(this);
  if (dialogue.Execdialog(hwindow) != 1) return;
  // Both ends must be half-spheres for the row to use the 300 form; a mixed pair gets the 600 one,
  // like two other parametric shapes.
  const bool hemispheres = Est_exactement<tformedk_demisphere>(L) && Est_exactement<tformedk_demisphere>(F);
  const TPoint a = centre(L), b = centre(F);
  const std::int32_t n = nombre_d_interpolation;
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t x = IN_Between(a.x, b.x, i, n);
    const std::int32_t y = IN_Between(a.y, b.y, i, n);
    tformedk* d = hemispheres ? tformedk::Create_xy(x, y, 300, true) : tformedk::Create_xy(x, y, 600, false);
    d->calcul();
    // The qualified name calls the base list's insert directly and passes over any override in
    // TCalque.
    c->metalist::insert(d);
  }
  Selection_changer(true, T_afficher, T_Set_dirty);
  Redraw(kUndoInterpolation);
}

void TDisque_window::Menu_Interpolation_groupe() {
  TCalque* c = calque_actif();
  if (c == nullptr) {
    bip();
    return;
  }
  auto* L = dynamic_cast<tforme_groupe*>(c->last_selection());
  auto* F = dynamic_cast<tforme_groupe*>(c->first_selection());
  // L == F refuses a selection of one group, and equal counts let member i of one group be paired
  // with member i of the other.
  if (!Est_exactement<tforme_groupe>(L) || !Est_exactement<tforme_groupe>(F) || L == F || !L->groupe ||
      !F->groupe || L->groupe->count() != F->groupe->count()) {
    c->vide_selection();
    return;
  }
  T_Inter_Count_Dialog dialogue(this);
  if (dialogue.Execdialog(hwindow) != 1) return;
  const std::int32_t c0 = c->count();
  std::vector<std::int32_t> paires;
  for (std::int32_t i = 0; i < L->groupe->count(); ++i) {
    auto* a = dynamic_cast<TForme*>(L->groupe->at(i));
    auto* b = dynamic_cast<TForme*>(F->groupe->at(i));
    // A pair that cannot be blended is skipped rather than ending the command, so some members may
    // be blended and others left in their groups.
    if (!Check_Menu_projection_In_between_with(a, b)) continue;
    auto* blend = new tforme_Interpolation(static_cast<Tforme_dessin*>(a), static_cast<Tforme_dessin*>(b),
                                           nombre_d_interpolation, false, false, false, false);
    blend->calcul();
    c->metalist::insert(blend);
    // The index is only noted here. Taking the members out during the loop would shift those still
    // to be visited.
    paires.push_back(i);
  }
  c->vide_selection();
  if (paires.empty()) return;
  // The blended members belong to their blends now; a member without a
  // partner stays in its group, and only a group left empty goes.
  for (auto it = paires.rbegin(); it != paires.rend(); ++it) {
    // Going from the highest index down keeps the lower ones valid: with pairs 0 and 2, taking out
    // 0 first would move member 2 to index 1. Extract hands the member over without freeing it,
    // since the blend now uses it.
    L->groupe->list->Extract(L->groupe->at(*it));
    F->groupe->list->Extract(F->groupe->at(*it));
  }
  // The count to compare with loses each group removed: two blends made
  // from two groups taken away leave as many elements as before, and are
  // still a change to record and show.
  std::int32_t attendu = c0;
  for (tforme_groupe* g : {L, F}) {
    // The index is looked up inside the loop because removing the first group can move the second.
    const std::int32_t k = c->IndexOf(g);
    if (g->groupe->count() == 0) {
      c->atfree(k);
      --attendu;
    } else {
      // A group that lost members, or kept them all, is worked out again from what it still holds.
      g->calcul();
    }
  }
  const std::int32_t blends = std::int32_t(paires.size());
  // The blends were added last, so they remain the last elements after the groups go. With 5
  // elements and two groups of 3 fully paired, 5 + 3 - 2 leaves 6, and indices 3 to 5 are
  // selected.
  for (std::int32_t k = c->count() - blends; k < c->count(); ++k) c->Ajoute_un_index(k);
  if (c->count() != attendu) {
    Redraw(kUndoInterpolation);
    Selection_changer(true, T_afficher, T_Set_dirty);
  }
}

void TDisque_window::Menu_projection_In_between() {
  TCalque* c = Commencer_la_construction(*this, kAideInterpolation);
  if (c == nullptr) return;
  TForme* l = nullptr;
  TForme* f = nullptr;
  if (!Check_Menu_projection_In_between(wmsg.col_dessin, l, f)) {
    bip();
    return;
  }
  // The casts rest on the check above, which has established the exact class of both elements.
  auto* L = static_cast<Tforme_dessin*>(l);
  auto* F = static_cast<Tforme_dessin*>(f);
  trec_inter_forme& r = ppr.Rec_inter_forme;
  // Tenths of a millimetre are for the settings record alone.
  r.int_premiere_epaisseur = log_pouce_to_10mm(L->epaisseur);
  r.int_seconde_epaisseur = log_pouce_to_10mm(F->epaisseur);
  // The last selected element gives the colour at position 0 and the first selected one the colour
  // at 1000, in the same order as the blend's two members.
  deux_stops(Stops_du_contour_de_l_interpolation(), L->couleur_pinceau, F->couleur_pinceau);
  deux_stops(Stops_du_remplissage_de_l_interpolation(), L->brush1.lbColor, F->brush1.lbColor);
  const std::uint32_t debut = Debut_de_la_construction();
  // The members keep their widths in twips: a pass through tenths of a
  // millimetre would change them (15 twips would come back as 17).
  // The count is kept within the editor's range (3 .. 600): the settings
  // start at zero, which would make a blend of no step.
  r.scroll_nb.Position = std::clamp(r.scroll_nb.Position, kPasMinimum, kPasMaximum);
  auto* blend = new tforme_Interpolation(L, F, r.scroll_nb.Position, r.Check_HLS != 0, r.Check_Exp != 0,
                                         r.Check_sinusoidale != 0, r.Check_coquillage != 0);
  blend->cocarde_liste = copie_des_stops(Stops_du_contour_de_l_interpolation());
  blend->cocarde_remplissage = copie_des_stops(Stops_du_remplissage_de_l_interpolation());
  blend->calcul();
  c->metalist::insert(blend);
  // Taken out, not freed: they are the blend's members now.
  c->list->Extract(L);
  c->list->Extract(F);
  // Taking out the two sources has moved the blend down, so its index is read from the count now
  // and not before.
  Selectionner_le_resultat(*c, c->count() - 1);
  Terminer_avec_un_temps(*this, kUndoInterpoler, debut);
  // The editor accepts exactly one selected blend, which the selection made above provides. The
  // command goes last so that it finds the finished blend in the layer.
  Send_Commande(kCmdEditerLInterpolation, 0);
}

void TDisque_window::Menu_editer_l_interpolation() {
  TCalque* c = Commencer_la_construction(*this, kAideInterpolation);
  if (c == nullptr || c->count_sel() != 1) return;
  auto* blend = dynamic_cast<tforme_Interpolation*>(c->last_selection());
  // The two members are the ends of the blend; the widths below are read from indices 0 and 1.
  if (!Est_exactement<tforme_Interpolation>(blend) || !blend->groupe || blend->groupe->count() != 2) return;
  trec_inter_forme& r = ppr.Rec_inter_forme;
  r.scroll_nb.LowValue = kPasMinimum;
  r.scroll_nb.HighValue = kPasMaximum;
  r.scroll_nb.Position = blend->nb_forme_intermediaire;
  auto largeur = [&](std::int32_t i) {
    auto* m = dynamic_cast<tforme_color*>(blend->groupe->at(i));
    // A member that is not a tforme_color has no width to read and shows 0.
    return m != nullptr ? log_pouce_to_10mm(m->epaisseur) : 0;
  };
  r.int_premiere_epaisseur = largeur(0);
  r.int_seconde_epaisseur = largeur(1);
  // The record stores its switches as 0 or -1, while the blend holds plain truth values.
  r.Check_HLS = blend->hls_Interpolation ? -1 : 0;
  r.Check_Exp = blend->exp_Interpolation ? -1 : 0;
  r.Check_sinusoidale = blend->check_sinusoidale ? -1 : 0;
  // The editor's lists receive clones, so changing a stop there leaves the blend's own list alone
  // until it is given new ones.
  Remplacer_les_stops(Stops_du_contour_de_l_interpolation(), blend->cocarde_liste.get());
  Remplacer_les_stops(Stops_du_remplissage_de_l_interpolation(), blend->cocarde_remplissage.get());
  if (dialogues_d_interpolation.editer_l_interpolation) dialogues_d_interpolation.editer_l_interpolation(this, blend);
  Redraw(-1);
  Selection_changer(true, T_afficher, T_Set_dirty);
}

void Differencier_l_interpolation(TDisque_window& w) {
  TCalque* c = w.calque_actif();
  if (c == nullptr || c->count_sel() != 1) return;
  auto* blend = dynamic_cast<tforme_Interpolation*>(c->last_selection());
  if (!Est_exactement<tforme_Interpolation>(blend) || !blend->groupe || blend->groupe->count() != 2) return;
  // From here on each way out must put the earlier cursor back.
  const HCURSOR avant = setcursor_wait();
  metalist etapes;
  blend->Popup_differencier_interpolation(&etapes);
  // When no step was produced, the blend and the selection are left as they were.
  if (etapes.count() == 0) {
    SetCursor(avant);
    return;
  }
  // The steps take the blend's place, so what lay above it still does.
  std::int32_t place = c->IndexOf(blend);
  // The selection is cleared before the blend is freed, so that it does not keep an entry for a
  // deleted element.
  c->vide_selection();
  c->atfree(place);
  // place moves on with each insertion: a blend at index 4 split into 3 steps leaves it at 7, and
  // 4 to 6 are selected. Steps are taken from the front, which keeps their order, and are
  // extracted, so the local list ends empty and does not own what the layer now holds.
  const std::int32_t premiere = place;
  while (etapes.count() > 0) c->atinsert(place++, static_cast<TForme*>(etapes.list->Extract(etapes.at(0))));
  for (std::int32_t i = premiere; i < place; ++i) c->Ajoute_un_index(i);
  w.Redraw(-1);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
  Enregistrer_un_pas_nomme(w, "Différencier l'interpolation");
  SetCursor(avant);
}

void TDisque_window::Menu_ajouter_deux_splines() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  auto* L = dynamic_cast<Tforme_dessin*>(c->last_selection());
  if (!Est_exactement<Tforme_dessin>(L) || L->elements->count() < 2) return;
  TestNode* n0 = L->elements->noeud(0);
  TestNode* n1 = L->elements->noeud(1);
  if (n0 == nullptr || n1 == nullptr) return;
  // Nodes are offsets from the element's origin, so it is added to get page positions. They are
  // copied by value because an element is freed further down.
  const TPoint P0{L->x + n0->x, L->y + n0->y}, P1{L->x + n1->x, L->y + n1->y};
  const double t = angle_radian(P0.x, P0.y, P1.x, P1.y);
  const double d = distance(P0.x, P0.y, P1.x, P1.y);
  c->atfree(c->IndexOf(c->formindex(0)));
  c->vide_selection();
  for (int courbe = 0; courbe < 2; ++courbe) {
    auto* p = new Tforme_dessin(P0.x, P0.y);
    for (int i = 1; i <= 9; ++i) {
      // Nine inner nodes sit at 10 % to 90 % of the length; the tenth, added after the loop, is
      // the end point.
      const double f = i / 10.0;
      const std::int32_t ry = Random(2000);
      const std::int32_t rx = Random(2000);
      const std::int32_t y = std::int32_t(pas_round(ry - std::sin(t) * f * d - 1000));
      const std::int32_t x = std::int32_t(pas_round(rx + d * f * std::cos(t) - 1000));
      p->elements->insert(new splineNode(x, y));
    }
    // The end is not shifted, so both curves meet at P1. Each has the same number and class of
    // nodes, which the blend's check requires.
    p->elements->insert(new splineNode(P1.x - P0.x, P1.y - P0.y));
    p->calcul();
    c->metalist::insert(p);
  }
  // The two new curves must be the whole selection, for the blend command called below takes its
  // pair from there.
  c->Ajoute_un_index(c->count() - 2);
  c->Ajoute_un_index(c->count() - 1);
  Redraw(kUndoDeuxCourbes);
  // Command 618, run at once: the second curve blended into the first.
  Menu_projection_In_between();
}

void TDisque_window::Projection_croissance_des_bords() {
  TCalque* c = Commencer_la_construction(*this, kAideInterpolation);
  if (c == nullptr || !dialogues_d_interpolation.croissance_des_bords) return;
  // An answer other than 1 records no step.
  if (dialogues_d_interpolation.croissance_des_bords(this, c) == 1) Redraw(kUndoCroissance);
}

void TDisque_window::Menu_boite_magique_relier_deux_splines() {
  TCalque* c = calque_actif();
  if (c == nullptr || !dialogues_d_interpolation.relier_deux_courbes) return;
  // The answer is not used here, and this method neither repaints nor records a step.
  dialogues_d_interpolation.relier_deux_courbes(this, c);
}

namespace {

// Whether the animated blend is still in the layer it played in, and that
// layer still in the drawing: the user may delete either while it plays.
bool Interpolation_animee_en_place(TDisque_window& w) {
  tcol_plan* plan = w.wmsg.col_dessin;
  TCalque* c = w.calque_de_l_interpolation_animee;
  // This compares addresses only. The layer pointer may be stale, so it is not followed until the
  // search has found it among the drawing's layers.
  if (plan == nullptr || c == nullptr || w.interpolation_animee == nullptr) return false;
  bool trouve = false;
  for (std::int32_t i = 0; i < plan->compte_tout_les_plans() && !trouve; ++i) trouve = plan->calque(i) == c;
  // The order of the two tests matters: c is dereferenced only when trouve is true.
  return trouve && c->IndexOf(w.interpolation_animee) >= 0;
}

}  // namespace

void Animer_l_interpolation(TDisque_window& w) {
  // The same command starts and stops: called while a blend is playing, it ends the animation
  // whatever is selected.
  if (w.interpolation_animee != nullptr) {
    Arreter_l_animation_de_l_interpolation(w);
    return;
  }
  TCalque* c = w.calque_actif();
  if (c == nullptr || c->count_sel() != 1) return;
  auto* blend = dynamic_cast<tforme_Interpolation*>(c->last_selection());
  if (!Est_exactement<tforme_Interpolation>(blend) || !blend->groupe || blend->groupe->count() != 2) return;
  // The timer comes first, so that a failure leaves the window's animation state untouched.
  if (w.hwindow == nullptr || SetTimer(w.hwindow, kTimerAnimationInterpolation, kPeriodeAnimationInterpolation,
                                       nullptr) == 0)
    return;
  // All three fields must be set before the first step, which returns at once if no blend is
  // recorded.
  w.interpolation_animee = blend;
  w.calque_de_l_interpolation_animee = c;
  w.prochaine_etape_de_l_interpolation = 0;
  Pas_de_l_animation_de_l_interpolation(w);  // step 0 at once
}

void Pas_de_l_animation_de_l_interpolation(TDisque_window& w) {
  if (w.interpolation_animee == nullptr) return;
  // The cast reads the object, so it is tried only once the blend is known to be still in place;
  // otherwise the null result stops the animation below.
  auto* blend = Interpolation_animee_en_place(w) ? dynamic_cast<tforme_Interpolation*>(w.interpolation_animee)
                                                 : nullptr;
  const std::int32_t k = w.prochaine_etape_de_l_interpolation;
  // Steps run from 0 to the count less one: with 5, steps 0 to 4 are shown and the next call
  // stops. The maximum lets a count of 0 still show one step.
  if (blend == nullptr || k >= std::max(blend->nb_forme_intermediaire, 1)) {
    Arreter_l_animation_de_l_interpolation(w);
    return;
  }
  // The window owns the step on show; reset frees the one before it.
  w.etape_de_l_interpolation_animee.reset(blend->Animer(k));
  if (!w.etape_de_l_interpolation_animee) {
    Arreter_l_animation_de_l_interpolation(w);
    return;
  }
  // The counter advances only after a step was obtained.
  ++w.prochaine_etape_de_l_interpolation;
  w.Redraw(-1);
}

void Arreter_l_animation_de_l_interpolation(TDisque_window& w) {
  if (w.hwindow != nullptr) KillTimer(w.hwindow, kTimerAnimationInterpolation);
  // Noted before the pointer is cleared, so that stopping when nothing plays causes no repaint and
  // the call can be repeated.
  const bool jouait = w.interpolation_animee != nullptr;
  w.interpolation_animee = nullptr;
  w.calque_de_l_interpolation_animee = nullptr;
  // Freed before the repaint, so that the last step is no longer there to be drawn.
  w.etape_de_l_interpolation_animee.reset();
  w.prochaine_etape_de_l_interpolation = 0;
  if (jouait) w.Redraw(-1);
}
