// The dimension and angle settings of a path shape: their exchange with the
// current drawing attributes and the dimension outline built at recompute.

#include <array>  // array
#include <vector>

#include "foundation/relation.h"      // _10mm_to_log_pouce, log_pouce_to_10mm
#include "model/couleurs_de_cotation.h"
#include "model/o_cote_pt.h"          // o_cote_pt
#include "model/o_listtabpt.h"        // o_listtabpt
#include <vector>

#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"      // ppr

// Carries a path shape's dimension and angle settings to and from the current attributes in ppr,
// and builds the dimension outline from the shape's own copy. The dimension colours travel apart
// from the other settings, through this global. The get_ methods load the attributes into the
// shape and end by recomputing; the set_ methods write the shape's settings back and recompute
// nothing. The four sizes and the angle distance change unit at each crossing, by a pair of
// opposite conversions. Calcul_cotation fills listtabpt from the codes debut and fin, and the
// measured value is then laid over the texts it finds there.
T_couleurs_de_cotation couleurs_de_cotation;

namespace {

// The fourteen switches of a shape's dimension settings, in field order,
// with those of the current attributes they match.
std::array<LongBool T_forme_cotation::*, 14> kInterrupteurs{
    &T_forme_cotation::bool_check_inverse,       &T_forme_cotation::bool_check_ferme,
    &T_forme_cotation::bool_check_colore,        &T_forme_cotation::bool_check_multiligne,
    &T_forme_cotation::bool_check_incurver,      &T_forme_cotation::bool_check_Taquet,
    &T_forme_cotation::bool_check_cote,          &T_forme_cotation::bool_check_opaque,
    &T_forme_cotation::bool_check_avec_des_coins, &T_forme_cotation::bool_check_afficher_la_position,
    &T_forme_cotation::bool_utiliser_les_caractere_baton, &T_forme_cotation::bool_selon_lecran,
    &T_forme_cotation::check_symbole_dessous,    &T_forme_cotation::check_cet_element_de_reference};
// Entry i here is the partner of entry i in kInterrupteurs, and both copy loops rely on that
// alone. A switch added or moved in one table must change in the other at the same index. An
// initialiser shorter than fourteen would compile and leave null member pointers at the end.
std::array<LongBool Trec_Cotation::*, 14> kCommutateurs{
    &Trec_Cotation::check_inverse,       &Trec_Cotation::check_ferme,
    &Trec_Cotation::check_colore,        &Trec_Cotation::check_multiligne,
    &Trec_Cotation::check_incurver,      &Trec_Cotation::check_taquet,
    &Trec_Cotation::check_cote,          &Trec_Cotation::check_opaque,
    &Trec_Cotation::check_avec_des_coins, &Trec_Cotation::check_afficher_la_position,
    &Trec_Cotation::check_caracteres_baton, &Trec_Cotation::bool_selon_lecran,
    &Trec_Cotation::check_symbole_dessous, &Trec_Cotation::check_cet_element_de_reference};

// True is stored as -1, all bits set. Readers compare with 0, so they accept 1 as well.
LongBool vrai(bool b) { return b ? -1 : 0; }

// The start and end flags of the end-mark codes (none for 13 to 15 at the
// start, none for 13 and above but 12 at the end).
LongBool* drapeau_de_debut(Trec_Cotation& r, std::int32_t code) {
  // The table holds addresses inside r, so it is built anew for each call; the code is the index.
  LongBool* t[] = {&r.deb_sans_cotation, &r.deb_fleche,  &r.deb_cercle, &r.deb_triangle, &r.deb_losange,
                   &r.deb_carre,         &r.deb_plume,   &r.deb_femelle, &r.deb_male,    &r.deb_terre,
                   &r.deb_rateau,        &r.deb_special, &r.deb_reglette};
  if (code >= 0 && code <= 12) return t[code];
  // Code 16 lies outside the table. The bar is 16 at the start but 12 at the end, where index 12
  // of this table is deb_reglette.
  return code == 16 ? &r.deb_barre : nullptr;
}
LongBool* drapeau_de_fin(Trec_Cotation& r, std::int32_t code) {
  LongBool* t[] = {&r.fin_sans_cotation, &r.fin_fleche,  &r.fin_cercle, &r.fin_triangle, &r.fin_losange,
                   &r.fin_carre,         &r.fin_plume,   &r.fin_femelle, &r.fin_male,    &r.fin_terre,
                   &r.fin_rateau,        &r.fin_special, &r.fin_barre};
  // Null means that the code has no flag, so callers test the pointer before writing through it.
  return code >= 0 && code <= 12 ? t[code] : nullptr;
}

}  // namespace

// The whole of Rec_forme_cotation is copied first, then the fields that Rec_Cotation and the
// colours hold are laid over it. The codes debut and fin therefore come from that copy. Moving the
// copy further down would wipe what was set before it.
void Tforme_dessin::get_cotation() {
  const Trec_Cotation& r = ppr.Rec_Cotation;
  cotation = ppr.Rec_forme_cotation;
  cotation.rec_echelle = r.rec_echelle;
  cotation.rec_tolerance = r.rec_tolerance;
  // The comparison turns a stored -1, or other nonzero value, into plain true.
  for (std::size_t i = 0; i < kInterrupteurs.size(); ++i) cotation.*kInterrupteurs[i] = (r.*kCommutateurs[i]) != 0;
  cotation.une_couleur_bien_choisie = couleurs_de_cotation.cotation;
  cotation.la_couleur_texte_cotation = couleurs_de_cotation.texte;
  cotation.la_couleur_de_fond = couleurs_de_cotation.fond;
  cotation.cota_taille = _10mm_to_log_pouce(r.cotation_taille);
  cotation.cota_angle = r.cotation_angle;
  // One attribute feeds both the single and the double height; set_cotation writes back from the
  // single one.
  cotation.cota_taquet_superieur = cotation.cota_taquet_sup_double = _10mm_to_log_pouce(r.cotation_taquet_sup);
  cotation.cota_taquet_inferieur = cotation.cota_taquet_inf_double = _10mm_to_log_pouce(r.cotation_taquet_inf);
  cotation.cota_cote_position = _10mm_to_log_pouce(r.cotation_cote_position);
  cotation.cota_numeric_reference = r.cotation_numeric_reference;
  cotation.boolean_tangente_activer = r.tangente_boolean_activer != 0;
  cotation.integer_tangente_diametre = r.tangente_integer_diametre;
  cotation.boolean_tangente_tiretet = r.tangente_boolean_tiretet;
  cotation.boolean_tangente_rondes = r.tangente_rondes;
  cotation.boolean_tangente_demi_distance = r.tangente_demi_distance;
  cotation.tangente_aleatoire = r.tangente_aleatoire;
  cotation.couleur_de_la_tangente = couleurs_de_cotation.tangente;
  // The recomputation comes last so that it works from the settings loaded above.
  calcul();
}

// The tangent settings and their colour go over in every case. What follows depends on the end
// codes: with both at 0 only defaults are written, otherwise the whole record, switches, sizes and
// colours.
void Tforme_dessin::set_cotation() {
  Trec_Cotation& r = ppr.Rec_Cotation;
  r.tangente_boolean_activer = vrai(cotation.boolean_tangente_activer);
  r.tangente_integer_diametre = cotation.integer_tangente_diametre;
  r.tangente_boolean_tiretet = cotation.boolean_tangente_tiretet;
  r.tangente_rondes = cotation.boolean_tangente_rondes;
  r.tangente_demi_distance = cotation.boolean_tangente_demi_distance;
  r.tangente_aleatoire = cotation.tangente_aleatoire;
  couleurs_de_cotation.tangente = cotation.couleur_de_la_tangente;
  // Clearing the flags for codes 0 to 16 covers both tables, and the null results are skipped.
  // After this at most one start flag and one end flag can be set.
  for (std::int32_t code = 0; code <= 16; ++code) {
    if (LongBool* d = drapeau_de_debut(r, code)) *d = 0;
    if (LongBool* f = drapeau_de_fin(r, code)) *f = 0;
  }
  // A shape with no mark at either end resets the sizes and leaves early. The switches, the other
  // colours, the scale and the tolerance keep the values of the attributes, and in
  // Rec_forme_cotation only the two codes change.
  if (cotation.debut == 0 && cotation.fin == 0) {
    r.cotation_taille = 80;
    r.cotation_angle = 16;
    r.cotation_taquet_sup = 100;
    r.cotation_taquet_inf = 100;
    r.deb_sans_cotation = -1;
    r.fin_sans_cotation = -1;
    ppr.Rec_forme_cotation.debut = 0;
    ppr.Rec_forme_cotation.fin = 0;
    return;
  }
  ppr.Rec_forme_cotation = cotation;
  // With debut 1 and fin 0, deb_fleche and fin_sans_cotation become -1. With debut 14 there is no
  // start flag to set.
  if (LongBool* d = drapeau_de_debut(r, cotation.debut)) *d = -1;
  if (LongBool* f = drapeau_de_fin(r, cotation.fin)) *f = -1;
  for (std::size_t i = 0; i < kInterrupteurs.size(); ++i) r.*kCommutateurs[i] = vrai(cotation.*kInterrupteurs[i]);
  r.cota_hauteur_de_la_typographie = r.rec_echelle.logfont.lfHeight;
  r.cotation_taille = log_pouce_to_10mm(cotation.cota_taille);
  r.cotation_angle = cotation.cota_angle;
  r.cotation_taquet_sup = log_pouce_to_10mm(cotation.cota_taquet_superieur);
  r.cotation_taquet_inf = log_pouce_to_10mm(cotation.cota_taquet_inferieur);
  r.cotation_cote_position = log_pouce_to_10mm(cotation.cota_cote_position);
  r.cotation_numeric_reference = cotation.cota_numeric_reference;
  couleurs_de_cotation.fond = cotation.la_couleur_de_fond;
  couleurs_de_cotation.cotation = cotation.une_couleur_bien_choisie;
  couleurs_de_cotation.texte = cotation.la_couleur_texte_cotation;
  r.rec_echelle = cotation.rec_echelle;
  r.rec_tolerance = cotation.rec_tolerance;
}

// The angle marks share the dimension colours: line and text colours go into angle_cotation, but
// the background goes into cotation.
void Tforme_dessin::get_indiquer_angle() {
  const TRec_indiquer_angle& r = ppr.Rec_indiquer_angle;
  angle_cotation.couleur_cotation = couleurs_de_cotation.cotation;
  angle_cotation.degre = r.bool_degres != 0;
  angle_cotation.grade = r.bool_grades != 0;
  angle_cotation.radian = r.bool_radian != 0;
  angle_cotation.distance = _10mm_to_log_pouce(r.distance_angle);
  angle_cotation.angle_des_fleches = r.angle_fleche;
  angle_cotation.logfont = r.logfont;
  angle_cotation.couleur_des_textes_de_cotation = couleurs_de_cotation.texte;
  cotation.la_couleur_de_fond = couleurs_de_cotation.fond;
  calcul();
}

// The attributes are written only when degre or grade is set. A shape that already shows its
// angles reports a change even when nothing is written. The pointer may be null.
void Tforme_dessin::set_indiquer_angle(bool* changed) {
  if (bool_indiquer_les_angles && changed) *changed = true;
  if (!angle_cotation.degre && !angle_cotation.grade) return;
  if (changed) *changed = true;
  TRec_indiquer_angle& r = ppr.Rec_indiquer_angle;
  r.bool_degres = vrai(angle_cotation.degre);
  r.bool_grades = vrai(angle_cotation.grade);
  r.bool_radian = vrai(angle_cotation.radian);
  r.distance_angle = log_pouce_to_10mm(angle_cotation.distance);
  r.angle_fleche = angle_cotation.angle_des_fleches;
  r.logfont = angle_cotation.logfont;
}

// The special codes on a path with splines or arcs replace the list's content; other cases go
// through elements, which must exist there.
void Tforme_dessin::Calcul_cotation() {
  if (!listtabpt) listtabpt = std::make_unique<o_listtabpt>();
  // Taken before the computation, this count is where the prefix loop starts: with 3 entries
  // present and 2 added, it visits indexes 3 and 4. Starting from 0 would prefix the older texts a
  // second time.
  const std::int32_t avant_le_calcul = listtabpt->count();
  const bool special = cotation.debut == 11 || cotation.fin == 11 || cotation.fin == 13;
  if (special && (is_avec_des_splines() || is_avec_des_arc())) {
    // The outline replaces the path's own arrays in its list, which then
    // leaves them to their owner: the path, which frees those that left and
    // owns the list's members again.
    std::vector<node*> avant;
    // Once the outline has been traced the list no longer tells which nodes left it, hence this
    // copy of the pointers.
    for (std::int32_t i = 0; i < listtabpt->count(); ++i) avant.push_back(listtabpt->at(i));
    listtabpt->Cotation_tracer_special_is_avec_des_splines(cotation.cota_taille, double(cotation.cota_angle),
                                                           cotation.debut == 11, cotation.fin == 11);
    listtabpt->list->SetOwnsObjects(true);
    // Only nodes absent from the list are deleted, as the list again owns those that stayed.
    for (node* n : avant)
      if (listtabpt->IndexOf(n) < 0) delete n;
    return;
  }
  elements->Cotation(x, y, listtabpt.get(), cotation, cotation.une_couleur_bien_choisie,
                     cotation.la_couleur_texte_cotation, cotation.check_symbole_dessous);
  // Only the texts this computation made: those already there have theirs.
  if (!prefixe_de_la_cote.empty())
    for (std::int32_t i = avant_le_calcul; i < listtabpt->count(); ++i)
      if (auto* t = dynamic_cast<o_cote_pt*>(listtabpt->at(i)); t != nullptr) t->texte = prefixe_de_la_cote + t->texte;
}

// The first pass only looks for a text. If there is none the outline is computed, and the second
// pass then replaces each text whole, prefix included.
void Tforme_dessin::Poser_la_valeur_mesuree() {
  auto pour_chaque_texte = [this](auto changer) {
    // The test sits inside the helper because Calcul_cotation may create the list between the two
    // passes.
    if (!listtabpt) return;
    for (std::int32_t i = 0; i < listtabpt->count(); ++i)
      if (auto* t = dynamic_cast<o_cote_pt*>(listtabpt->at(i)); t != nullptr) changer(*t);
  };
  bool avec_texte = false;
  pour_chaque_texte([&](o_cote_pt&) { avec_texte = true; });
  if (!avec_texte) Calcul_cotation();
  pour_chaque_texte([this](o_cote_pt& t) { t.texte = valeur_mesuree; });
}

// Nothing is computed here: a shape without an outline list gives an empty string.
std::string Tforme_dessin::Get_cotation_value() {
  return listtabpt ? listtabpt->Get_cotation_value() : std::string();
}
