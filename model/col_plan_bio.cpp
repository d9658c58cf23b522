// The native binary form (".bio"): the document records, guides, stored
// views, page frames, undo labels and layer blocks, written twice into the
// record buffer (counting, then filling) so that the record array is
// allocated once at its exact size.

#include <cmath>  // M_PI

#include "foundation/pascal_math.h"  // pas_round
#include "foundation/taille_doc_state.h"             // Rec_Taille_doc_partage: paper and frame colours
#include "model/col_plan.h"
#include "model/col_rules.h"         // Tcol_rules
#include "model/guides.h"            // Tcollec_guide and its guides
#include "model/metalist_vide.h"     // Metalist_vide
#include "model/propres_bio.h"       // Ecrire_l_element_bio
#include "model/style_fixe.h"        // kLigne_du_style_fixe

namespace {

// Turns the open document into a flat run of tagged records, where the tag number alone says what
// a value is. Export_binaire sets the order: document settings, rulers, guides, stored views, page
// frames, undo names, then the layers, with 999 last. The helpers above it each append one group
// to the same Metalist_vide and read either the arguments or the shared document_de_la_fenetre().
// Both passes must yield the same records, so the document may not change between them. Zooms are
// stored as whole thousandths: 1.5 becomes 1500.
std::int32_t mille(double z) { return std::int32_t(pas_round(z * 1000.0)); }

// For_parcourir_les_guides_Bionics: the guides of one list from base tag B.
void For_parcourir_les_guides_Bionics(Metalist_vide* t, Tcollec_guide* liste, std::int32_t base) {
  // An absent list writes no record at all, the same as an empty one.
  if (liste == nullptr) return;
  for (std::int32_t i = 0; i < liste->count(); ++i) {
    node* g = liste->at(i);
    // The position tags tell the three kinds apart, since base + 2 is the colour for each of them.
    // With base 626 an angle guide gives 629, 630, 628 and 632. Offsets reach 8, so bases ten
    // apart do not overlap. An entry of another kind writes nothing.
    if (auto* c = dynamic_cast<T_Guide_couleur*>(g)) {
      t->Export_ato_binaire_integer(base, c->pos);
      t->Export_ato_binaire_integer(base + 1, c->transparent);
      t->Export_ato_binaire_couleur(base + 2, std::int32_t(c->color));
    } else if (auto* m = dynamic_cast<T_Mini_Guide*>(g)) {
      t->Export_ato_binaire_integer(base + 7, m->x);
      t->Export_ato_binaire_integer(base + 8, m->y);
      t->Export_ato_binaire_couleur(base + 2, std::int32_t(m->color));
    } else if (auto* a = dynamic_cast<T_Angle_Guide*>(g)) {
      t->Export_ato_binaire_integer(base + 3, a->x);
      t->Export_ato_binaire_integer(base + 4, a->y);
      t->Export_ato_binaire_couleur(base + 2, std::int32_t(a->color));
      // Radians become tenths of a degree, rounded: M_PI / 4 is written as 450.
      t->Export_ato_binaire_integer(base + 6, std::int32_t(pas_round(a->angle * 1800.0 / M_PI)));
    }
  }
}

// Pour_ce_scroller_Zizoraru: one scroll bar with its view's zoom and switch.
void Pour_ce_scroller_Zizoraru(Metalist_vide* t, const Tascenseur& a, std::int32_t base, bool defini, double zoom) {
  t->Export_ato_binaire_integer(base, a.nMin);
  t->Export_ato_binaire_integer(base + 1, a.nMax);
  t->Export_ato_binaire_integer(base + 2, a.nPage);
  t->Export_ato_binaire_integer(base + 3, a.nPos);
  t->Export_ato_binaire_integer(base + 4, mille(zoom));
  // The switch is stored as an integer, -1 for true.
  t->Export_ato_binaire_integer(base + 5, defini ? -1 : 0);
}

void cadres_de_page(Metalist_vide* t) {
  const Tcadres_de_page& c = document_de_la_fenetre().cadres;
  // With the frames off the whole group is left out, so 950 is never written as 0.
  if (!c.allow) return;
  t->Export_ato_binaire_integer(950, 1);
  t->Export_ato_binaire_integer(951, c.number_x);
  t->Export_ato_binaire_integer(952, c.number_y);
  t->Export_ato_binaire_integer(953, c.gutter);
  t->Export_ato_binaire_bool(954, c.below);
  t->Export_ato_binaire_couleur(955, std::int32_t(c.color_frame));
  t->Export_ato_binaire_couleur(956, std::int32_t(c.color_gutter));
  t->Export_ato_binaire_integer(957, c.border_left);
  t->Export_ato_binaire_integer(958, c.border_top);
  t->Export_ato_binaire_integer(959, c.border_right);
  t->Export_ato_binaire_integer(960, c.border_bottom);
  t->Export_ato_binaire_bool(961, c.magnetic);
  t->Export_ato_binaire_integer(962, c.sensibility);
}

// Ajouter_le_header_zizoraru: the layer records up to the 608 records.
void Ajouter_le_header_zizoraru(Metalist_vide* t, TCalque* c, std::int32_t index_actif) {
  const Tdocument_de_la_fenetre& d = document_de_la_fenetre();
  t->Export_ato_binaire_string(599, c->nom);
  t->Export_ato_binaire_bool(600, c->visible != 0);
  // 600 keeps only shown or hidden; 601 keeps the exact number, which 600 would lose.
  t->Export_ato_binaire_integer(601, c->visible);
  t->Export_ato_binaire_integer(602, c->minz);
  t->Export_ato_binaire_integer(603, c->maxz);
  t->Export_ato_binaire_couleur(604, std::int32_t(c->color_by_layer));
  t->Export_ato_binaire_integer(605, c->zoption);
  t->Export_ato_binaire_integer(606, index_actif);
  // The smoothing and size switches belong to the document, as the active index does to the plan,
  // and are repeated in each layer's header.
  t->Export_ato_binaire_bool(607, d.adoucir);
  t->Export_ato_binaire_bool(611, d.flou_plus);
  t->Export_ato_binaire_bool(609, d.double_taille);
  t->Export_ato_binaire_bool(610, d.quadruple_taille);
  // A second 607: the number of selection entries.
  t->Export_ato_binaire_integer(607, c->col_select ? c->count_sel() : 0);
  for (std::int32_t k = 0; k < c->count_sel(); ++k)
    if (const tindex* r = c->col_select->At(k)) t->Export_ato_binaire_integer(608, r->pos);
}

}  // namespace

void tcol_plan::Export_binaire(Metalist_vide* t, const TArguments_export_ato& a, bool& erreur) {
  const Tdocument_de_la_fenetre& d = document_de_la_fenetre();
  t->Export_ato_binaire_integer(598, 1540);
  t->Export_ato_binaire_integer(597, 1440);
  t->Export_ato_binaire_integer(596, 4146);
  t->Export_ato_binaire_string(595, std::string("Schéma:") + kAdresse_du_produit);
  // What the elements leave out was weighed against the fixed style.
  t->Export_ato_binaire_string(595, kLigne_du_style_fixe);
  t->Export_ato_binaire_integer(10000, mille(a.zoom));
  t->Export_ato_binaire_integer(10001, a.largeur_page);
  t->Export_ato_binaire_integer(10002, a.hauteur_page);
  t->Export_ato_binaire_couleur(10003, std::int32_t(Rec_Taille_doc_partage.couleur_cadre_externe));
  for (int v = 0; v < 3; ++v) t->Export_ato_binaire_bool(10011 + v, a.vues_definies[v]);
  for (int v = 0; v < 3; ++v) t->Export_ato_binaire_integer(10021 + v, mille(a.zooms[v]));
  // Rulers are optional: a null pointer skips their records.
  if (a.regles) a.regles->For_rules_zizoraru(t);
  For_parcourir_les_guides_Bionics(t, a.guides_verticaux, 636);
  For_parcourir_les_guides_Bionics(t, a.guides_horizontaux, 616);
  For_parcourir_les_guides_Bionics(t, a.guides_angulaires, 626);
  // The stored views' own zooms and switches are the drawing window's.
  for (int v = 0; v < 3; ++v) {
    const Tvue_memorisee& vue = d.vues[v];
    // Bars 0 and 1 are passed over, so the array needs eight entries. For v = 2, bars 6 and 7 go
    // to tags 10070 and 10080, and both carry that view's zoom and switch.
    Pour_ce_scroller_Zizoraru(t, a.ascenseurs[2 * (v + 1)], 10030 + 20 * v, vue.defini, vue.zoom);
    Pour_ce_scroller_Zizoraru(t, a.ascenseurs[2 * (v + 1) + 1], 10040 + 20 * v, vue.defini, vue.zoom);
  }
  cadres_de_page(t);
  // The undo list is written on request only, and annuler_liste must then exist.
  if (a.liste_annuler == TWRite_liste_des_annuler)
    for (std::int32_t i = 0; i < annuler_liste->count(); ++i)
      if (Tannuler_object* pas = annuler_liste->at(i)) {
        t->Export_ato_binaire_string(777, pas->ce_nom_de_l_element_annuler);
        t->Export_ato_binaire_string(778, "");
      }
  // For_ato_calque_zizoraru: header, elements, 888.
  for (std::int32_t i = 0; i < compte_tout_les_plans(); ++i) {
    TCalque* c = calque(i);
    if (c == nullptr) continue;
    Ajouter_le_header_zizoraru(t, c, index_actif);
    for (std::int32_t k = 0; k < c->count(); ++k)
      if (node* e = c->at(k)) {
        try {
          // One failing element does not stop the export: what it had already written stays, and
          // the next element follows.
          Ecrire_l_element_bio(e, t);
        } catch (...) {
          // The flag is raised here but never cleared, so the caller sets it to false beforehand.
          erreur = true;
        }
      }
    // Closes the layer even when it is empty or an element failed; a null layer gets neither
    // header nor 888.
    t->Export_ato_binaire_integer(888, 888);
  }
  t->Export_ato_binaire_integer(999, 999);
}
