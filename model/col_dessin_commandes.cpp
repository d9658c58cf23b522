// The drawing collection: selection commands, the attribute commands that
// exchange the current drawing attributes with the selection (with band
// workers for long selections), and the counting helpers.

#include <algorithm>  // min, max
#include <cmath>      // lround, fabs
#include <typeinfo>   // typeid

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/u_two_trans.h"    // table_de_progression
#include "foundation/relation.h"   // log_pouce_to_10mm
#include "model/col_dessin.h"
#include "model/col_dessin_commandes_p.h"  // commandes::Sablier
#include "foundation/trec_pref.h"           // the progress preferences
#include "framework/help_pages.h"           // Show_horloge_curseur
#include "framework/progress_bar.h"         // Barre_Tempo
#include "platform/system/clock.h"          // GetTickCount64
#include "model/col_rules.h"       // TUne_Regle_pour_la_couleur
#include "model/comete.h"          // Tforme_comete
#include "model/tformedk.h"        // tformedk
#include "model/tforme_textes.h"   // tforme_text
#include "model/wformes2.h"        // tforme_groupe, tforme_pavage
#include "model/tforme_dessin.h"   // Tforme_dessin
#include "model/tool_defaults.h"   // ppr.Rec_dess
#include "model/wformes.h"         // TForme
#include "model/document_de_la_fenetre.h"  // regles_de_la_fenetre
#include "model/forme_bitmap_services.h"   // image_de_la_forme_bitmap

namespace {
constexpr std::int32_t kCalcul = 9010;  // "Calcul"
}  // namespace

// The order is part of the meaning: set_laser reads entry n - 1 for a number n from 1 to 17, so an
// entry moved here changes the colours behind that number.
const TCouleur_laser table_des_lasers[17] = {
    {0xFF0000, 0xFFFFFF}, {0x0000FF, 0xFFFFFF}, {0x00FF00, 0xFFFFFF}, {0xFFFF00, 0xFFFFFF}, {0x000000, 0xFFFFFF},
    {0xFF0000, 0x00FFFF}, {0x000000, 0x00FFFF}, {0x000080, 0x00FFFF}, {0x099CFB, 0x00FFFF}, {0x6075F9, 0xFFFFFF},
    {0xFF0000, 0x000000}, {0x0000FF, 0x000000}, {0x00FF00, 0x000000}, {0xFFFF00, 0x000000}, {0xFF0000, 0x000000},
    {0x6075F9, 0xFF0000}, {0xFFFFFF, 0x000000}};

// The selection is copied as well. It holds positions, not pointers, so it fits the copy only as
// long as the elements are cloned in the same order. The caller owns the result.
node* Tcol_dessin::Clone() {
  auto* c = new Tcol_dessin;
  Foreach_Clone(c);
  c->col_select.reset(static_cast<tcol_select*>(col_select->Clone()));
  c->rect_select->rect = rect_select->rect;
  c->surface = surface;
  return c;
}

// The selection goes first, because its indexes mean nothing once the elements are freed.
void Tcol_dessin::FreeAll() {
  vide_selection();
  metalist::FreeAll();
}

// ---- selection commands

void Tcol_dessin::tout_selectionner() {
  if (count() == 0) return;
  vide_selection();
  // The indexes are added directly, without a search for duplicates: the selection has just been
  // emptied and the loop meets each position once.
  for (std::int32_t i = pred_count(); i >= 0; --i) col_select->select->Add(new tindex(i));
  col_select->sort();
}

// The unselected positions are first gathered in a separate list; only then is the old selection
// emptied and refilled. On an empty selection pred_count_sel gives -1, the marking loop does not
// run and all shapes end up selected.
void Tcol_dessin::inverse_la_selection() {
  const commandes::Sablier sablier;
  const std::int32_t n = pred_count_sel();
  // The selected indices marked once: each element is then looked up in
  // constant time (a search of the entries per element took minutes on a
  // large layer with a large selection).
  std::vector<char> selectionne(std::size_t(std::max(count(), 0)), 0);
  for (std::int32_t k = 0; k <= n; ++k)
    if (const tindex* r = col_select->At(k); r && r->pos >= 0 && r->pos < count()) selectionne[std::size_t(r->pos)] = 1;
  const std::int32_t dernier = count() - 1;
  const std::int64_t debut = std::int64_t(GetTickCount64());
  std::vector<std::int32_t> temporaire;
  for (std::int32_t i = 0; i < count(); ++i) {
    // Progress is shown on each hundredth element and only on long layers, a condition that also
    // keeps the divisor from being zero. With a last index of 2600, element 1299 shows 49 percent.
    if (trec_pref.bool_check_afficher_la_progression && dernier > 1200 && i % 100 == 99) {
      const std::int32_t pour_cent = i * 100 / dernier;
      Affiche_une_ligne_de_progression(pour_cent, false, debut, i, dernier);
      if (trec_pref.bool_check_afficher_le_curseur_d_attente) Show_horloge_curseur(pour_cent);
    }
    if (!selectionne[std::size_t(i)]) temporaire.push_back(i);
  }
  vide_selection();
  // The list was gathered in ascending order and is read backwards, so the highest index enters
  // first, the order the other selection commands use.
  for (auto it = temporaire.rbegin(); it != temporaire.rend(); ++it) col_select->Add_index(*it);
  col_select->sort();
  cherche_le_cadre();
}

// The shapes that are not selected are removed by way of two inversions. With 1 and 3 selected out
// of five, the first selects 0, 2 and 4, which are freed; the second turns the now empty selection
// into the two remaining shapes. It relies on free_col_select leaving nothing selected. If nothing
// was selected at the start, the first inversion takes in the whole layer.
void Tcol_dessin::conserver_la_selection() {
  inverse_la_selection();
  free_col_select();
  inverse_la_selection();
}

namespace {

// Shared edges count as inside: a rectangle equal to the lasso is accepted.
bool dedans(const TRect& r, const TRect& lasso) {
  return r.left >= lasso.left && r.top >= lasso.top && r.right <= lasso.right && r.bottom <= lasso.bottom;
}

}  // namespace

void Tcol_dessin::lasso(std::uint32_t key_state, const TRect& r, bool wholly_inside) {
  // With the bit 4 of key_state set, the shapes found are added to the present selection; without
  // it they replace it.
  if ((key_state & 4u) == 0) vide_selection();
  for (std::int32_t i = 0; i < count(); ++i) {
    TForme* f = forme(i);
    if (f == nullptr) continue;
    if (wholly_inside ? dedans(f->rect, r) : se_rencontrent(f->rect, r)) col_select->Insert(new tindex(i));
  }
  cherche_le_cadre();
}

// The shape s acts as a region: another shape is selected when s reports a hit at all four corners
// of that shape's rectangle. The rectangle decides, not the outline, so a round shape can be
// refused although its drawn line lies within s. The shape s itself is left out.
void Tcol_dessin::selection_avec(TForme* s) {
  if (count() == 0 || s == nullptr) return;
  vide_selection();
  for (std::int32_t i = pred_count(); i >= 0; --i) {
    TForme* f = forme(i);
    if (f == nullptr || f == s) continue;
    const TRect& r = f->rect;
    const TPoint coins[4] = {{r.left, r.top}, {r.left, r.bottom}, {r.right, r.top}, {r.right, r.bottom}};
    bool tous = true;
    for (const TPoint& c : coins) {
      double d = 0;
      // The qualified name calls the tforme_color version directly, whatever a derived class
      // overrides. The distance d is required by the call and not used here.
      if (!s->tforme_color::Is_selection(c, d)) {
        tous = false;
        break;
      }
    }
    if (tous) col_select->Add_index(i);
  }
  cherche_le_cadre();
}

// A shape must first pass the kind switch and then all the attribute checks that are on. Asking
// for closed and open paths together therefore selects nothing.
void Tcol_dessin::selection_sur() {
  if (count() == 0) return;
  const Trec_Select_sur& r = ppr.Rec_Select_sur;
  if (!r.bool_check_ajouter) vide_selection();
  for (std::int32_t i = pred_count(); i >= 0; --i) {
    TForme* f = forme(i);
    if (f == nullptr) continue;
    // The exact type is compared, so a class derived from Tforme_dessin does not count as a path
    // here.
    const bool chemin = typeid(*f) == typeid(Tforme_dessin);
    // The first kind switch that is on decides; the blends' switch alone
    // lets nothing through.
    bool passe = false;
    if (r.bool_radio_tts_objet)
      passe = true;
    else if (r.bool_radio_dessin)
      passe = chemin;
    else if (r.bool_radio_texte)
      passe = typeid(*f) == typeid(tforme_text);
    else if (r.bool_radio_groupe)
      passe = typeid(*f) == typeid(tforme_groupe);
    else if (r.bool_radio_symetrie)
      passe = typeid(*f) == typeid(tforme_symetrie_horizontale) || typeid(*f) == typeid(tforme_symetrie_verticale);
    else if (r.bool_radio_bitmap)
      passe = image_de_la_forme_bitmap(f) != nullptr;
    if (!passe) continue;
    // The comparison is made in the unit of the preference: the thickness is converted first, so
    // thicknesses that convert to the same value are treated as equal.
    if (r.bool_check_epaisseur && log_pouce_to_10mm(f->epaisseur) != r.epaisseur) continue;
    if (r.bool_check_encre && f->couleur_pinceau != r.couleur_encre) continue;
    if (r.bool_check_fond && f->brush1.lbColor != r.couleur_Fond) continue;
    if (r.bool_check_dessin_fermer && !(chemin && f->is_fermer())) continue;
    if (r.bool_check_dessin_ouvert && !(chemin && !f->is_fermer())) continue;
    // The search is needed because the old selection is kept when bool_check_ajouter is on, and a
    // shape may already be in it.
    if (!col_select->Is_found_this_index(i)) col_select->select->Add(new tindex(i));
  }
  col_select->sort();
  cherche_le_cadre();
}

// The selection is emptied after the removal, since the indexes behind the removed element have
// shifted. This also happens when the element is not in the collection; only a null pointer leaves
// the selection as it was.
void Tcol_dessin::free_item(node* element) {
  if (element == nullptr) return;
  const std::int32_t i = IndexOf(element);
  if (i >= 0) atfree(i);
  vide_selection();
}

std::string Tcol_dessin::get_text_index_object_select(std::int32_t capacite) {
  std::string b;
  // Four characters of the capacity are held back, and a capacity of 4 or less gives an empty
  // text. With a capacity of 14 the limit is 10: for 1234 and 1233, the first number takes 5
  // characters, the second would reach 10 and is refused, and the text reads "1234 ...".
  const std::size_t limite = capacite > 4 ? std::size_t(capacite - 4) : 0;
  // The highest index first: for the indexes 7 and 123 the text reads
  // "123 7 ".
  for (std::int32_t k = 0; k <= pred_count_sel(); ++k) {
    const tindex* r = col_select->At(k);
    if (r == nullptr) continue;
    const std::string nombre = std::to_string(r->pos);
    if (b.size() + nombre.size() + 1 < limite) {
      b += nombre + " ";
      continue;
    }
    // The dots are themselves left out when they would reach the limit.
    if (b.size() + 3 < limite) b += "...";
    break;
  }
  return b;
}

// Several shapes are accepted whatever their kinds; a single one must be exactly a Tforme_dessin.
bool Tcol_dessin::ok_cotation() {
  if (count_sel() > 1) return true;
  TForme* f = last_selection();
  return f && typeid(*f) == typeid(Tforme_dessin);
}

// ---- attributes

void Tcol_dessin::deforme(Tdeform* d) {
  for (std::int32_t k = 0; k <= pred_count_sel(); ++k)
    if (TForme* f = formindex(k)) {
      f->set_deformation(d);
      f->calcul();
    }
}

// The values go from the selected shapes to the current drawing attributes, while
// get_dess_attributs goes the other way. With several shapes the last one visited has the final
// word, except for the two switches below, which are then set to 2.
void Tcol_dessin::set_dess_attributs() {
  for (std::int32_t k = 0; k <= pred_count_sel(); ++k)
    if (TForme* f = formindex(k)) f->set_dess_attributs();
  if (count_sel() != 1) {
    ppr.Rec_dess.fermer = 2;
    ppr.Rec_dess.rb_masque = 2;
    return;
  }
  // A closed path or a stroke-font text keeps the mask switch it gave.
  TForme* f = formindex(0);
  const bool chemin_ferme = f && typeid(*f) == typeid(Tforme_dessin) && f->is_fermer();
  const bool texte = f && typeid(*f) == typeid(tforme_text);
  if (!chemin_ferme && !texte) ppr.Rec_dess.rb_masque = 2;
}

namespace {

// The context shared by the bands. The workers only read it, and the selection must not change
// while they run.
struct AttributsParBande {
  tcol_dessin_main* calque;
  TQA_Quelle_attributs quoi;
};

void attributs_d_une_bande(void* c, std::int32_t index, std::int32_t premier, std::int32_t dernier) {
  auto* ctx = static_cast<AttributsParBande*>(c);
  // Only the first 32 bands have a progress entry; a later one does its work without it. Both
  // bounds belong to the band, so the total is one less than the number of positions.
  if (index >= 0 && index < 32) table_de_progression[index].total = dernier - premier;
  for (std::int32_t k = premier; k <= dernier; ++k)
    if (TForme* f = ctx->calque->formindex(ctx->calque->col_select->At(k))) f->get_dess_attributs(ctx->quoi);
}

}  // namespace

// The selected shapes take over the current attributes named by quoi, either in this thread or
// split into bands.
void Tcol_dessin::get_dess_attributs(TQA_Quelle_attributs quoi) {
  const std::int32_t n = pred_count_sel();
  const std::int32_t p = nombre_de_processeurs();
  // Cleared before the choice, so the list is empty after a run without workers.
  bandes_de_la_derniere_repartition.clear();
  // Here n is the last selection index, not the number of shapes. With 8 processors, 9 selected
  // shapes give n = 8 and stay in this thread; 10 give n = 9 and are shared out, unless monocoeur
  // forbids it.
  if (p >= n || p <= 1 || monocoeur()) {
    for (std::int32_t k = 0; k <= n; ++k)
      if (TForme* f = formindex(k)) f->get_dess_attributs(quoi);
    return;
  }
  AttributsParBande ctx{this, quoi};
  // The context lives on this stack, so the call must not return before the last band has
  // finished.
  repartir_sur_des_workers(bandes_de_travail(n, p), attributs_d_une_bande, &ctx);
}

bool Tcol_dessin::set_couleur(type_color_action action) {
  const commandes::Sablier sablier;
  // The action is used directly as an index without a range check, so the order of this table has
  // to follow the values of type_color_action.
  static constexpr TQA_Quelle_attributs groupe[4] = {TQA_fond, TQA_fin_degrader, TQA_encre, TQA_epaisseur};
  bool trouve = false;
  for (std::int32_t k = 0; k <= pred_count_sel(); ++k)
    if (TForme* f = formindex(k)) {
      trouve = true;
      f->get_dess_attributs(groupe[action]);
      // A path that receives a fill colour is closed at the same time; shapes of other types are
      // not touched by this step.
      if (action == color_action_brush1 && typeid(*f) == typeid(Tforme_dessin)) f->fermer_dessin();
    }
  cherche_le_cadre();
  return trouve;
}

// The number n chooses the case: -2 sets only the border colour, from couleur; 1 to 17 switch the
// border on with a pair of the table; 18 switches it off. Another number changes nothing, yet the
// result still tells whether a shape was selected.
bool Tcol_dessin::set_laser(std::int32_t n, std::uint32_t couleur) {
  const commandes::Sablier sablier;
  bool trouve = false;
  for (std::int32_t k = 0; k <= pred_count_sel(); ++k) {
    TForme* f = formindex(k);
    if (f == nullptr) continue;
    trouve = true;
    if (n == -2) {
      f->border_color = couleur;
    } else if (n == 18) {
      f->avec_bordure = false;
      f->epaisseur = 1;
      // A white outline becomes black once the border is gone; other colours are kept.
      if (f->couleur_pinceau == 0xFFFFFF) f->couleur_pinceau = 0;
    } else if (n >= 1 && n <= 17) {
      f->avec_bordure = true;
      f->couleur_pinceau = table_des_lasers[n - 1].contour;
      f->border_color = table_des_lasers[n - 1].bordure;
      f->calcul();
    }
  }
  cherche_le_cadre();
  return trouve;
}

// Unlike number 18 of set_laser, this leaves thickness and outline colour alone and recalculates
// the shape.
bool Tcol_dessin::set_no_laser() {
  const commandes::Sablier sablier;
  bool trouve = false;
  for (std::int32_t k = 0; k <= pred_count_sel(); ++k)
    if (TForme* f = formindex(k)) {
      trouve = true;
      f->avec_bordure = false;
      f->calcul();
    }
  cherche_le_cadre();
  return trouve;
}

// The second radius is set to p percent of the first, without sign: r = 80 and p = -50 give 40.
// Shapes not derived from tformedk are skipped and do not count for the result.
bool Tcol_dessin::set_rayon2(std::int32_t p) {
  const commandes::Sablier sablier;
  bool trouve = false;
  for (std::int32_t k = 0; k <= pred_count_sel(); ++k)
    if (auto* d = dynamic_cast<tformedk*>(formindex(k))) {
      trouve = true;
      d->r2 = commandes::arrondi(std::fabs(double(d->r) * p / 100.0));
      d->calcul();
    }
  cherche_le_cadre();
  return trouve;
}

// Both angle units are switched off. The result says that a path was selected, not that it showed
// an angle before.
bool Tcol_dessin::supprimer_indiquer_angle() {
  const commandes::Sablier sablier;
  bool trouve = false;
  for (std::int32_t k = 0; k <= pred_count_sel(); ++k)
    if (auto* d = dynamic_cast<Tforme_dessin*>(formindex(k))) {
      trouve = true;
      d->angle_cotation.degre = false;
      d->angle_cotation.grade = false;
      d->calcul();
    }
  return trouve;
}

// This works on the whole layer: the present selection is replaced by all the texts, which are
// then freed. If there is none, the function returns with nothing selected and frees nothing.
void Tcol_dessin::supprimer_bloc_text() {
  if (count() == 0) return;
  vide_selection();
  for (std::int32_t i = pred_count(); i >= 0; --i)
    if (node* n = at(i); n != nullptr && typeid(*n) == typeid(tforme_text)) ajoute_l_index_i_ssi_il_ny_est_pas(i);
  if (count_sel() == 0) return;
  free_col_select();
  vide_selection();
}

// Separating requires exactly one selected shape, a group or a pavage. For the other value one
// suitable shape is enough: texts and comets are passed over, a shape that is no path qualifies at
// once, and a path qualifies only when all four tests on it are negative.
bool Tcol_dessin::ok_separer_degrader(tseparer_degra quoi) {
  if (quoi == tsd_separer) {
    if (count_sel() != 1) return false;
    node* n = formindex(0);
    return n != nullptr && (typeid(*n) == typeid(tforme_groupe) || typeid(*n) == typeid(tforme_pavage));
  }
  for (std::int32_t k = 0; k <= pred_count_sel(); ++k) {
    TForme* f = formindex(k);
    if (f == nullptr || typeid(*f) == typeid(tforme_text) || typeid(*f) == typeid(Tforme_comete)) continue;
    auto* d = dynamic_cast<Tforme_dessin*>(f);
    if (d == nullptr) return true;
    if (!d->plein_et_delier && !d->ouvrable() && !d->is_assembler() && !d->fermable()) return true;
  }
  return false;
}

// The result is true even when nothing is selected, so it does not tell whether a shape was
// changed.
bool Tcol_dessin::Appliquer_une_transparence_de_contour_du_filet(std::int32_t t) {
  for (std::int32_t k = pred_count_sel(); k >= 0; --k)
    if (TForme* f = formindex(k)) f->set_stroke_transparency(t);
  return true;
}

// All shapes of the layer are offered the point, selected or not.
bool Tcol_dessin::set_painture(const TPoint& p, std::uint32_t couleur, TRect& r) {
  bool change = false;
  for (std::int32_t i = 0; i < count(); ++i)
    if (TForme* f = forme(i)) change = f->set_painture(p, couleur, r) || change;
  return change;
}

bool Tcol_dessin::set_pinceau(const TPoint& p, std::uint32_t couleur, TRect& r) {
  bool change = false;
  for (std::int32_t i = 0; i < count(); ++i)
    if (TForme* f = forme(i)) change = f->set_pinceau(p, couleur, r) || change;
  return change;
}

// The action runs on each selected shape that formindex finds. The result means that there was at
// least one, not that the action changed it. The action must leave the selection alone, since the
// loop reads it by position.
template <typename Action>
bool pour_chaque_selection(tcol_dessin_main& c, Action action) {
  bool trouve = false;
  for (std::int32_t k = 0; k <= c.pred_count_sel(); ++k)
    if (TForme* f = c.formindex(k)) {
      trouve = true;
      action(f);
    }
  return trouve;
}

bool Tcol_dessin::set_degrader() {
  const commandes::Sablier sablier;
  return pour_chaque_selection(*this, [](TForme* f) { f->set_degrader(); });
}
bool Tcol_dessin::get_degrader() { return pour_chaque_selection(*this, [](TForme* f) { f->get_degrader(false); }); }
bool Tcol_dessin::set_hachure() {
  const commandes::Sablier sablier;
  return pour_chaque_selection(*this, [](TForme* f) { f->set_hachure(); });
}
bool Tcol_dessin::get_hachure() {
  const commandes::Sablier sablier;
  return pour_chaque_selection(*this, [](TForme* f) { f->get_hachure(); });
}
bool Tcol_dessin::set_ombre() {
  const commandes::Sablier sablier;
  return pour_chaque_selection(*this, [](TForme* f) { f->set_ombre(); });
}
bool Tcol_dessin::get_ombre() {
  const commandes::Sablier sablier;
  return pour_chaque_selection(*this, [](TForme* f) { f->get_ombre(); });
}
bool Tcol_dessin::set_relief() { return pour_chaque_selection(*this, [](TForme* f) { f->set_relief(); }); }
bool Tcol_dessin::get_relief() { return pour_chaque_selection(*this, [](TForme* f) { f->get_relief(); }); }
bool Tcol_dessin::set_lumiere() { return pour_chaque_selection(*this, [](TForme* f) { f->set_lumiere(); }); }
bool Tcol_dessin::get_lumiere() { return pour_chaque_selection(*this, [](TForme* f) { f->get_lumiere(); }); }
bool Tcol_dessin::set_plein_et_delier() {
  const commandes::Sablier sablier;
  return pour_chaque_selection(*this, [](TForme* f) { f->set_plein_et_delier(); });
}
bool Tcol_dessin::get_plein_et_delier() {
  return pour_chaque_selection(*this, [](TForme* f) { f->get_plein_et_delier(); });
}
// Only shapes that have the attribute lose it and are recalculated; the result is also true when
// none of the selected shapes had it.
bool Tcol_dessin::supprimer_Plein_delier() {
  return pour_chaque_selection(*this, [](TForme* f) {
    if (!f->plein_et_delier) return;
    f->plein_et_delier.reset();
    f->calcul();
  });
}
bool Tcol_dessin::supprimer_le_relief() {
  return pour_chaque_selection(*this, [](TForme* f) { f->supprimer_le_relief(); });
}
bool Tcol_dessin::supprimer_l_ombre() { return pour_chaque_selection(*this, [](TForme* f) { f->supprimer_l_ombre(); }); }
bool Tcol_dessin::supprimer_la_lumiere() {
  return pour_chaque_selection(*this, [](TForme* f) { f->supprimer_la_lumiere(); });
}

bool Tcol_dessin::getset_cotation(bool get) {
  const bool trouve = pour_chaque_selection(*this, [get](TForme* f) {
    if (get)
      f->get_cotation();
    else
      f->set_cotation();
  });
  // The frame is searched again only when the shapes take over the values, as only then can their
  // extent change.
  if (get) cherche_le_cadre();
  return trouve;
}

bool Tcol_dessin::getset_indiquer_angle(bool get) {
  // One flag serves all the shapes of this call: it starts at false, and a later shape sees what
  // an earlier one has put there.
  bool partage = false;
  return pour_chaque_selection(*this, [get, &partage](TForme* f) {
    if (get)
      f->get_indiquer_angle();
    else
      f->set_indiquer_angle(&partage);
  });
}

// True when at least one path is selected and all the selected paths have exactly one node. Shapes
// of other types are ignored, so a one-node path together with a group still gives true.
bool Tcol_dessin::is_points_de_croix() {
  bool un_chemin = false;
  for (std::int32_t k = 0; k <= pred_count_sel(); ++k) {
    TForme* f = formindex(k);
    if (f == nullptr || typeid(*f) != typeid(Tforme_dessin)) continue;
    const metalist* noeuds = static_cast<Tforme_dessin*>(f)->elements.get();
    if (noeuds == nullptr || noeuds->count() != 1) return false;
    un_chemin = true;
  }
  return un_chemin;
}

// The colours go from the shapes into the rules. All rules bearing the shape's name are updated,
// and when two selected shapes share a name, the later one overwrites the colours of the earlier.
void Tcol_dessin::Changer_la_regle_pour_ces_elements() {
  Tcol_rules* regles = regles_de_la_fenetre();
  if (regles == nullptr || regles->count() == 0) return;
  bool signale = false;  // one report for the selection
  for (std::int32_t k = 0; k <= pred_count_sel(); ++k) {
    // The try block is inside the loop, so a failure costs only the shape concerned and the
    // following ones are still handled.
    try {
      TForme* f = formindex(k);
      if (f == nullptr) continue;
      const std::string nom = f->nom_de_la_forme();
      for (std::int32_t i = 0; i < regles->count(); ++i)
        if (auto* r = dynamic_cast<TUne_Regle_pour_la_couleur*>(regles->at(i)); r && r->avec_cette_element == nom) {
          r->une_couleur_de_contour = f->couleur_pinceau;
          r->une_couleur_de_remplissage = f->brush1.lbColor;
        }
    } catch (...) {
      // the next element is treated
      if (!signale) Signaler_l_echec("Règle de couleur d'un élément");
      signale = true;
    }
  }
}

// All selected shapes receive the call with the address of the same quoi, but only texts, derived
// classes included, are counted in the result.
std::int32_t Tcol_dessin::get_text_attributs(std::int32_t mode) {
  auto quoi = Tmodif_attr_text(mode);
  std::int32_t textes = 0;
  {
    // The inner block ends the progress bar before the frame is searched. The bar may be null,
    // hence the test in the loop.
    const std::unique_ptr<Barre_Tempo> barre = Barre_Tempo::_Init(count_sel(), kCalcul, "");
    for (std::int32_t k = 0; k <= pred_count_sel(); ++k) {
      if (barre) barre->augmente();
      TForme* f = formindex(k);
      if (f == nullptr) continue;
      if (dynamic_cast<tforme_text*>(f) != nullptr) ++textes;
      f->get_text_attributs(&quoi);
    }
  }
  cherche_le_cadre();
  return textes;
}

// The switch prendre is handed on to the selected comets; other shapes are skipped. The frame is
// searched again only when it is true.
bool Tcol_dessin::getset_comete(bool prendre) {
  const commandes::Sablier sablier;
  bool trouve = false;
  for (std::int32_t k = 0; k <= pred_count_sel(); ++k)
    if (auto* c = dynamic_cast<Tforme_comete*>(formindex(k))) {
      trouve = true;
      c->getset_comete(prendre);
    }
  if (prendre) cherche_le_cadre();
  return trouve;
}

void Tcol_dessin::editer(twmsg* msg) {
  for (std::int32_t k = 0; k <= pred_count_sel(); ++k)
    if (TForme* f = formindex(k)) f->editer(msg);
}

// ---- helpers

void Tcol_dessin::Calcul_tout() {
  for (std::int32_t i = pred_count(); i >= 0; --i)
    if (TForme* f = forme(i)) f->calcul();
}

// A shape reports its own number, so the sum can include groups held inside other groups.
std::int32_t Tcol_dessin::Compte_tout_les_groupes() {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < count(); ++i)
    if (TForme* f = forme(i)) n += f->Compte_tout_les_groupes();
  return n;
}

// Without membres, only the elements directly in this layer are counted. With it, each element
// adds its own share to total, which is passed along by reference.
std::int32_t Tcol_dessin::Compte_tout(bool membres) {
  if (!membres) return count();
  std::int32_t total = 0;
  for (std::int32_t i = pred_count(); i >= 0; --i)
    if (node* n = at(i)) n->Compte_tout(total);
  return total;
}
