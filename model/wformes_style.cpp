// Style exchange between an element and the current drawing attributes
// (`ppr` and the current colour lists), the effect predicates and
// removals, the growth of the bounding rectangle for each effect, and the
// ten ready-made gradients.
//
// Direction: get_X makes the element take the current settings and ends
// with calcul; set_X writes the element's settings into the current
// records (before a dialog opens). Lengths: twips on the element, tenths of
// a millimetre in the current records.

#include <algorithm>  // min, max
#include <cmath>      // cos, sin, M_PI
#include <initializer_list>

#include "foundation/entier_borne.h"  // borne32
#include "model/transferts_effets.h"  // Trec_transfert_rayon, Trec_transfert_projection
#include "foundation/pascal_math.h"     // pas_round
#include "foundation/relation.h"        // log_pouce_to_10mm, _10mm_to_log_pouce
#include "model/gradient_editor.h"  // current shadow, relief and thick-and-thin lists
#include "model/index_color.h"          // T_Col_point_couleur, T_index_color
#include "model/tool_defaults.h"        // ppr
#include "model/wformes.h"
#include "model/panneau_degrade_state.h"     // couleur_fin_degrade

namespace {

// Lengths cross the element and dialog boundary through this pair. One inch is 1440 twips on the
// element and 254 tenths of a millimetre in the current records, so a length copied without one of
// them changes size.
std::int32_t en_dixiemes(std::int32_t twips) { return log_pouce_to_10mm(twips); }
std::int32_t en_twips(std::int32_t dixiemes) { return _10mm_to_log_pouce(dixiemes); }
// The record flags follow the Pascal LongBool convention, where true is -1. Readers here test them
// with != 0 and never compare with 1.
LongBool vrai(bool b) { return b ? -1 : 0; }

std::int32_t arrondi(long double x) { return std::int32_t(pas_round(x)); }

// r := union of r and r shifted by (dx, -dy), normalised.
// Bounded: a frame read from a damaged file may sit at the end of the range.
void unir_decale(TRect& r, std::int32_t dx, std::int32_t dy) {
  // The shift is added in 64 bits before borne32 brings it back into range; a 32-bit sum could
  // overflow before the bound applied. dy is subtracted because y grows downwards, so a positive
  // dy moves the copy up.
  const TRect s{borne32(std::int64_t(r.left) + dx), borne32(std::int64_t(r.top) - dy),
                borne32(std::int64_t(r.right) + dx), borne32(std::int64_t(r.bottom) - dy)};
  // With r = (0,0,100,100), dx = 30 and dy = 40, the shifted copy is (30,-40,130,60) and r becomes
  // (0,-40,130,100). The original area stays inside the result.
  r = TRect{std::min(r.left, s.left), std::min(r.top, s.top), std::max(r.right, s.right),
            std::max(r.bottom, s.bottom)};
}

// Each side moves outwards by d, so width and height grow by 2d. As in unir_decale, the sums are
// made in 64 bits before being bounded.
void gonfler(TRect& r, std::int32_t d) {
  r.left = borne32(std::int64_t(r.left) - d);
  r.top = borne32(std::int64_t(r.top) - d);
  r.right = borne32(std::int64_t(r.right) + d);
  r.bottom = borne32(std::int64_t(r.bottom) + d);
}

// One stop of a ready-made gradient: a position on the scale from 0 (start) to 1000 (end) and its
// red, green and blue parts.
struct Arret {
  std::int32_t pos;
  std::uint8_t r, g, b;
};

}  // namespace

// ---- gradient

void TForme::get_degrader(bool /*unused*/) {
  const Trec_degrader& d = ppr.Rec_degrader;
  // The flags are tested in this order and the first one set wins; with none set the element loses
  // its gradient. cb_strobo counts only for the circular and square kinds, and is ignored for the
  // parallel and two-point ones.
  if (d.rb_parallele)
    degrader.degrader = degra_parallele;
  else if (d.rb_circulaire)
    degrader.degrader = d.cb_strobo ? degra_circulaire_strobo : degra_circulaire;
  else if (d.rb_carre)
    degrader.degrader = d.cb_strobo ? degra_carre_strobo : degra_carre;
  else if (d.rb_deux_point)
    degrader.degrader = degra_deux_point;
  else
    degrader.degrader = degra_nul;
  degrader.centrex = d.centrex;
  degrader.centrey = d.centrey;
  degrader.angle = d.angle;
  degrader.pas = en_twips(d.pas);
  degrader.pas_variable = 0;
  degrader.check_hls = d.with_hls != 0;
  degrader.check_exp = d.with_exp != 0;
  degrader.bool_sur_les_chemins = d.bool_path != 0;
  // Only the colour of each brush is taken. The other brush settings of the element stay as they
  // were, unlike get_mirroir, which replaces whole brushes.
  brush1.lbColor = brosse_courante.lbColor;
  brush2.lbColor = brosse_seconde_courante.lbColor;
  if (degrader.degrader != degra_nul) {
    // The two-point axis is laid out afresh from the rectangle: horizontal, at mid height, inset
    // by a tenth of the width at each end. For left 0, right 1000, top 0 and bottom 400 it runs
    // from (100,200) to (900,200). An axis placed earlier is overwritten.
    if (degrader.degrader == degra_deux_point) {
      const std::int32_t w = rect.right - rect.left;
      degrader.x1 = rect.left + w / 10;
      degrader.x2 = rect.right - w / 10;
      degrader.y1 = degrader.y2 = (rect.top + rect.bottom) / 2;
    }
    // The element owns its stops, so it takes a clone; sharing the list would give it two owners.
    // If there is no current list the element's own list is dropped. When the gradient is turned
    // off this line is not reached and the old stops remain.
    col_degra.reset(col_point_couleur_degrade ? col_point_couleur_degrade->clone() : nullptr);
  }
  calcul();
}

void TForme::set_degrader() {
  Trec_degrader& d = ppr.Rec_degrader;
  // The kind is split back into radio flags. Kinds 5 and 6 set a shape flag together with
  // cb_strobo, the pair that get_degrader joins again into a strobo kind.
  const std::int32_t k = degrader.degrader;
  d.rb_parallele = vrai(k == 1);
  d.rb_circulaire = vrai(k == 3 || k == 5);
  d.rb_aucun = vrai(k == 0);
  d.rb_carre = vrai(k == 4 || k == 6);
  d.rb_deux_point = vrai(k == 2);
  d.cb_strobo = vrai(k == 5 || k == 6);
  d.centrex = degrader.centrex;
  d.centrey = degrader.centrey;
  d.angle = degrader.angle;
  d.pas = en_dixiemes(degrader.pas);
  d.with_hls = vrai(degrader.check_hls);
  d.with_exp = vrai(degrader.check_exp);
  d.bool_path = vrai(degrader.bool_sur_les_chemins);
  brosse_courante.lbColor = brush1.lbColor;
  brosse_seconde_courante.lbColor = brush2.lbColor;
  // An element without stops still has to fill the editor, so two are made from its brushes, at 0
  // and 1000. Freeall comes first because the current list may still hold the stops of the element
  // shown before.
  if (!col_degra) {
    if (!col_point_couleur_degrade) col_point_couleur_degrade = std::make_unique<T_Col_point_couleur>();
    col_point_couleur_degrade->Freeall();
    col_point_couleur_degrade->insert(new T_index_color(0, brush1.lbColor, true));
    col_point_couleur_degrade->insert(new T_index_color(1000, brush2.lbColor, true));
  } else {
    col_point_couleur_degrade.reset(col_degra->clone());
  }
  col_point_couleur_degrade->Resort();
}

// ---- pen motifs

void TForme::set_style_lignes() {
  // An element whose motif is off writes nothing, so the current settings keep their previous
  // values.
  if (!rec_motif_plume.activer) return;
  Prendre_le_motif_des_plumes(rec_motif_plume);
  TRec_tansfert_Motif_plume& m = ppr.Rec_Motif_plume;
  // The sizes are written after the call above so that the values in tenths of a millimetre are
  // the ones left in ppr, whatever that call puts there.
  m.Size_Ligne = en_dixiemes(epaisseur);
  m.Size_1 = en_dixiemes(rec_motif_plume.Size_1);
  m.Size_2 = en_dixiemes(rec_motif_plume.Size_2);
  m.Size_3 = en_dixiemes(rec_motif_plume.Size_3);
  m.Size_4 = en_dixiemes(rec_motif_plume.Size_4);
}

void TForme::get_style_lignes() {
  const TRec_tansfert_Motif_plume& m = ppr.Rec_Motif_plume;
  // The whole record is copied first, which brings over the sizes still in tenths of a millimetre.
  // The lines below must follow it, since they replace those sizes with twips and force the motif
  // on.
  rec_motif_plume = m;
  epaisseur = epaisseur_went = en_twips(m.Size_Ligne);
  // The motif sizes are converted first and then held within 0 to 999 twips. A size of 300 tenths
  // of a millimetre is about 1701 twips and ends as 999. The line width above does not go through
  // this limit.
  auto borne = [](std::int32_t v) { return std::clamp(en_twips(v), 0, 999); };
  rec_motif_plume.Size_1 = borne(m.Size_1);
  rec_motif_plume.Size_2 = borne(m.Size_2);
  rec_motif_plume.Size_3 = borne(m.Size_3);
  rec_motif_plume.Size_4 = borne(m.Size_4);
  rec_motif_plume.activer = true;
  calcul();
}

void TForme::Annuler_style_lignes() {
  // This is a toggle: a second call turns the motif on again, with the sizes it had, because only
  // the flag changes.
  rec_motif_plume.activer = !rec_motif_plume.activer;
  calcul();
}

// ---- hatching

namespace {
// The same copy serves both directions, so a field added to the hatching must be added here once
// to travel both ways. No length is converted: espacement goes across unchanged.
void copier_hachure(const Trec_hachure& de, Trec_hachure& vers) {
  vers.activer_uno = de.activer_uno;
  vers.activer_dos = de.activer_dos;
  vers.espacement = de.espacement;
  vers.bool_tiretet = de.bool_tiretet;
  vers.color_hach_uno = de.color_hach_uno;
  vers.color_hach_dos = de.color_hach_dos;
  vers.angle_uno = de.angle_uno;
  vers.angle_dos = de.angle_dos;
  vers.num_width_une = de.num_width_une;
  vers.num_width_dos = de.num_width_dos;
}
}  // namespace

void TForme::set_hachure() { copier_hachure(rec_hachure, ppr.Rec_hachure); }

void TForme::get_hachure() {
  copier_hachure(ppr.Rec_hachure, rec_hachure);
  calcul();
}

// ---- mirror

void TForme::set_mirroir() {
  TRec_mirroir& m = ppr.Rec_Mirroir;
  m.activer = rec_mirroir.activer;
  m.mirroir_decalage = en_dixiemes(rec_mirroir.mirroir_decalage);
  // The element holds 0 to 255 and the dialog a percentage. The multiplication comes before the
  // integer division, which drops the remainder: 255 gives 100 and 128 gives 50.
  m.mirroir_transparence = rec_mirroir.mirroir_transparence * 100 / 255;
  m.bool_couleur_unis = rec_mirroir.bool_couleur_unis;
  m.bool_couleur_graduelle = rec_mirroir.bool_couleur_graduelle;
  brosse_seconde_courante = brush2;
  brosse_troisieme_courante = brush3;
}

void TForme::get_mirroir() {
  const TRec_mirroir& m = ppr.Rec_Mirroir;
  rec_mirroir.activer = m.activer;
  rec_mirroir.mirroir_decalage = en_twips(m.mirroir_decalage);
  // The reverse scale, also truncated: 100 gives 255 and 50 gives 127.
  rec_mirroir.mirroir_transparence = m.mirroir_transparence * 255 / 100;
  rec_mirroir.bool_couleur_unis = m.bool_couleur_unis;
  rec_mirroir.bool_couleur_graduelle = m.bool_couleur_graduelle;
  brush2 = brosse_seconde_courante;
  brush3 = brosse_troisieme_courante;
  calcul();
}

// ---- shadow

namespace {
// The caller passes the conversion, en_dixiemes or en_twips, so one list of fields serves both
// directions. Only longeur and decalage are converted. col_ombre is left out on purpose of
// ownership: copying the pointer would make two records hold the same list, so the callers clone
// it themselves.
void copier_ombre(const Trec_Ombre& de, Trec_Ombre& vers, std::int32_t (*longueur)(std::int32_t)) {
  vers.activer = de.activer;
  vers.sinus = de.sinus;
  vers.longeur = longueur(de.longeur);
  vers.decalage = longueur(de.decalage);
  vers.epaisseur_ombre = de.epaisseur_ombre;
  vers.nbetape = de.nbetape;
  vers.Check_color_multiple = de.Check_color_multiple;
  vers.Check_HLS = de.Check_HLS;
  vers.Check_Exp = de.Check_Exp;
  vers.Check_transparence = de.Check_transparence;
  vers.Valeur_Transparence = de.Valeur_Transparence;
  vers.Check_Variable = de.Check_Variable;
  vers.angle = de.angle;
  vers.color_devant = de.color_devant;
  vers.color_fond = de.color_fond;
}
}  // namespace

void TForme::set_ombre() {
  copier_ombre(rec_ombre, ppr.Rec_Ombre, en_dixiemes);
  // An element without shadow colours leaves the current list in place instead of emptying it.
  if (rec_ombre.col_ombre) col_point_couleur_ombre.reset(rec_ombre.col_ombre->clone());
}

void TForme::get_ombre() {
  copier_ombre(ppr.Rec_Ombre, rec_ombre, en_twips);
  // The colour list is replaced only in multiple-colour mode; otherwise the element keeps its
  // earlier list. The record holds a plain owning pointer, so the old list is deleted before the
  // clone takes its place.
  if (rec_ombre.Check_color_multiple) {
    delete rec_ombre.col_ombre;
    rec_ombre.col_ombre = col_point_couleur_ombre ? col_point_couleur_ombre->clone() : nullptr;
  }
  calcul();
}

// ---- relief

namespace {
// Works like copier_ombre, with longeur as the only converted length; width_ligne_de_fuite crosses
// unchanged. col_relief is not copied here, because set_relief and get_relief clone it.
void copier_relief(const Trec_Relief& de, Trec_Relief& vers, std::int32_t (*longueur)(std::int32_t)) {
  vers.activer = de.activer;
  vers.angle = de.angle;
  vers.longeur = longueur(de.longeur);
  vers.lumiere = de.lumiere;
  vers.minimum = de.minimum;
  vers.check_transparence_du_chemin = de.check_transparence_du_chemin;
  vers.check_ligne_de_fuite = de.check_ligne_de_fuite;
  vers.width_ligne_de_fuite = de.width_ligne_de_fuite;
  vers.check_multiple_color_relief = de.check_multiple_color_relief;
  vers.Check_relief_HLS = de.Check_relief_HLS;
  vers.Check_relief_Exp = de.Check_relief_Exp;
  // Any nonzero value becomes -1, so the flag is stored in one form only, whichever direction the
  // copy takes.
  vers.check_Smoothing = de.check_Smoothing ? -1 : 0;
  vers.Check_transition_du_chemin = de.Check_transition_du_chemin;
  vers.relief_ondulatoire = de.relief_ondulatoire;
  vers.relief_symetrique = de.relief_symetrique;
  vers.relief_Ray_sinusoidal = de.relief_Ray_sinusoidal;
  vers.edit_nombre_boucle = de.edit_nombre_boucle;
  vers.relief_Roue_de_paon = de.relief_Roue_de_paon;
  vers.relief_Roue_de_paon_bordure = de.relief_Roue_de_paon_bordure;
  vers.relief_Roue_de_paon_relier = de.relief_Roue_de_paon_relier;
  vers.relief_simple_profondeur = de.relief_simple_profondeur;
  vers.color = de.color;
  vers.check_qui_sestompe = de.check_qui_sestompe;
  vers.decalage_lumiere = de.decalage_lumiere;
}
}  // namespace

void TForme::set_relief() {
  copier_relief(rec_relief, ppr.Rec_Relief, en_dixiemes);
  if (rec_relief.col_relief) col_point_couleur_relief.reset(rec_relief.col_relief->clone());
}

void TForme::get_relief() {
  copier_relief(ppr.Rec_Relief, rec_relief, en_twips);
  if (rec_relief.check_multiple_color_relief) {
    delete rec_relief.col_relief;
    rec_relief.col_relief = col_point_couleur_relief ? col_point_couleur_relief->clone() : nullptr;
  }
  calcul();
}

// ---- light

namespace {
void copier_lumiere(const TRec_lumiere& de, TRec_lumiere& vers, std::int32_t (*longueur)(std::int32_t)) {
  vers.activer = de.activer;
  vers.binaire = de.binaire;
  vers.paralelle = de.paralelle;
  vers.oblique = de.oblique;
  vers.longeur = longueur(de.longeur);
  vers.rectangulaire = de.rectangulaire;
  vers.circulaire = de.circulaire;
  vers.angle = de.angle;
  vers.Color = de.Color;
}
}  // namespace

void TForme::set_lumiere() { copier_lumiere(rec_lumiere, ppr.Rec_lumiere, en_dixiemes); }

void TForme::get_lumiere() {
  copier_lumiere(ppr.Rec_lumiere, rec_lumiere, en_twips);
  // Taking the light settings also changes the pen colour of the element, even when the light that
  // is copied is not active.
  couleur_pinceau = rec_lumiere.Color;
  calcul();
}

// ---- stroke gradient

void TForme::set_gradian() {
  Trec_gradian_dialog& g = ppr.Rec_gradian;
  g.activer = rec_gradian.activer;
  g.gradian_avec_finesse = rec_gradian.gradian_avec_finesse;
  g.gradian_tls = rec_gradian.gradian_tls;
  g.gradian_exp = rec_gradian.gradian_exp;
  // The dialog record also carries the two stroke widths and the second-pass flag, which live
  // directly on the element and not in rec_gradian.
  g.epaisseur = en_dixiemes(epaisseur);
  g.Num_deuxieme_Epaisseur = en_dixiemes(epaisseur_seconde);
  g.Check_deuxieme_passage = vrai(avec_deuxieme_passage);
  brosse_seconde_courante.lbColor = brush2.lbColor;
  if (col_degra) col_point_couleur_degrade.reset(col_degra->clone());
}

void TForme::get_gradian() {
  const Trec_gradian_dialog& g = ppr.Rec_gradian;
  rec_gradian.activer = g.activer;
  rec_gradian.gradian_avec_finesse = g.gradian_avec_finesse;
  rec_gradian.gradian_tls = g.gradian_tls;
  rec_gradian.gradian_exp = g.gradian_exp;
  epaisseur = en_twips(g.epaisseur);
  epaisseur_seconde = en_twips(g.Num_deuxieme_Epaisseur);
  avec_deuxieme_passage = g.Check_deuxieme_passage != 0;
  brush2.lbColor = brosse_seconde_courante.lbColor;
  // Stops are refreshed only on an element that already has a list; one without a list does not
  // gain one here. If the current list is missing, the element's list is removed.
  if (col_degra) col_degra.reset(col_point_couleur_degrade ? col_point_couleur_degrade->clone() : nullptr);
  calcul();
}

// ---- outline

void TForme::set_outline() {
  ppr.Rec_outline = rec_outline;
  // Must come after the whole-record copy, which has just put the size in twips into ppr.
  ppr.Rec_outline.border_outline_size = en_dixiemes(rec_outline.border_outline_size);
}

void TForme::get_outline() {
  rec_outline = ppr.Rec_outline;
  rec_outline.border_outline_size = en_twips(ppr.Rec_outline.border_outline_size);
  calcul();
}

// ---- rays and projection

void TForme::set_rayon(const Trec_transfert_rayon& r) {
  // The direction is the reverse of most set_ methods above: the element takes its settings from
  // the record passed in. Applying the settings also turns the rays on, so no separate activation
  // is needed.
  rec_rayon.activer = -1;
  rec_rayon.rayon_direction = r.direction_angle.Position;
  rec_rayon.rayon_longeur = en_twips(r.direction_length.Position);
  rec_rayon.rayon_nombre_d_element = r.nombre_delement.Position;
  rec_rayon.rayon_check_couleurs_transitions = r.check_couleur_transition != 0;
  rec_rayon.rayon_check_par_segment = r.check_Par_segment != 0;
  rec_rayon.rayon_check_hls = r.check_teinte_lumiere_saturation != 0;
  rec_rayon.rayon_check_exp = r.check_Exponentiel != 0;
  calcul();
}

// Only the flag is cleared. The direction, length and colour options stay in the record, and
// calcul is not run here.
void TForme::unset_rayon() { rec_rayon.activer = 0; }

void TForme::set_projection(const Trec_transfert_projection& r) {
  Trec_point_de_fuite& p = rec_point_de_fuite;
  // As with set_rayon, the element takes the values of the dialog record. get_projection is the
  // exact inverse, field by field, except for activer, which is turned on here and not reported
  // there.
  p.vers_point_de_fuite = r.direction_angle.Position;
  p.distance_du_centre_au_point_de_fuite = en_twips(r.direction_length.Position);
  p.enable_tronc_de_cone = r.bool_check_tronc_de_cone != 0;
  p.enable_tronc_de_cone_relier = r.bool_check_effet_cone_relier != 0;
  p.enable_effet_teepee = r.bool_check_effet_teepee != 0;
  p.distance_de_projection_de_l_arrondit = en_twips(r.longeur_du_tronc_cone.Position);
  p.methode_arc_en_ciel = r.methode_arc_en_ciel;
  p.methode_gradians_gris = r.methode_gradians_gris;
  p.methode_faire_varier_l_intensite_au_millieu = r.methode_faire_varier_l_intensite_au_millieu;
  p.methode_faire_varier_l_intensite_au_millieu_plus_clair = r.methode_faire_varier_l_intensite_au_millieu_plus_clair;
  p.methode_inverse_le_border = r.methode_inverse_le_border != 0;
  p.bool_close_fermeture_polygone = r.bool_fermer_les_polygone != 0;
  p.activer = -1;
  calcul();
}

void TForme::get_projection(Trec_transfert_projection& r) {
  const Trec_point_de_fuite& p = rec_point_de_fuite;
  r.direction_angle.Position = p.vers_point_de_fuite;
  r.direction_length.Position = en_dixiemes(p.distance_du_centre_au_point_de_fuite);
  r.bool_check_tronc_de_cone = vrai(p.enable_tronc_de_cone);
  r.bool_check_effet_cone_relier = vrai(p.enable_tronc_de_cone_relier);
  r.bool_check_effet_teepee = vrai(p.enable_effet_teepee);
  r.longeur_du_tronc_cone.Position = en_dixiemes(p.distance_de_projection_de_l_arrondit);
  r.methode_arc_en_ciel = p.methode_arc_en_ciel;
  r.methode_gradians_gris = p.methode_gradians_gris;
  r.methode_faire_varier_l_intensite_au_millieu = p.methode_faire_varier_l_intensite_au_millieu;
  r.methode_faire_varier_l_intensite_au_millieu_plus_clair = p.methode_faire_varier_l_intensite_au_millieu_plus_clair;
  r.methode_inverse_le_border = vrai(p.methode_inverse_le_border);
  r.bool_fermer_les_polygone = vrai(p.bool_close_fermeture_polygone);
}

void TForme::unset_projection() { rec_point_de_fuite.activer = 0; }

// ---- thick-and-thin

void TForme::set_plein_et_delier() {
  // The element takes a clone of the current width list; with no current list it loses its own and
  // has no thick-and-thin effect left.
  plein_et_delier.reset(col_ligne_epaisseur ? col_ligne_epaisseur->Clone() : nullptr);
  calcul();
}

void TForme::get_plein_et_delier() {
  // Nothing is written when the element has no list, so the current one survives.
  if (plein_et_delier) col_ligne_epaisseur.reset(plein_et_delier->Clone());
}

// ---- effect predicates and removals

bool TForme::is_relief_enable() { return rec_relief.activer != 0; }
bool TForme::is_ombre_enable() { return rec_ombre.activer != 0; }
bool TForme::is_lumiere_enable() { return rec_lumiere.activer != 0; }

void TForme::supprimer_le_relief() {
  // Returning early spares a calcul when there is nothing to remove. Only the flag is cleared, so
  // the angle, length and colours are found again if the relief is turned back on. The two
  // removals below work the same way.
  if (!rec_relief.activer) return;
  rec_relief.activer = 0;
  calcul();
}

void TForme::supprimer_l_ombre() {
  if (!rec_ombre.activer) return;
  rec_ombre.activer = 0;
  calcul();
}

void TForme::supprimer_la_lumiere() {
  if (!rec_lumiere.activer) return;
  rec_lumiere.activer = 0;
  calcul();
}

// ---- growth of the bounding rectangle

void TForme::calcul_ombre() {
  if (!rec_ombre.activer) return;
  const long double a = rec_ombre.angle * M_PI / 180.0;
  // The far edge of the shadow lies at its offset plus its length. With decalage 100, longeur 200
  // and angle 0, the right side moves by 300; at 90 degrees the top moves up by 300.
  const long double d = static_cast<long double>(rec_ombre.decalage) + rec_ombre.longeur;
  unir_decale(rect, arrondi(std::cos(a) * d), arrondi(std::sin(a) * d));
}

void TForme::calcul_rayon() {
  if (!rec_rayon.activer) return;
  const long double a = rec_rayon.rayon_direction * M_PI / 180.0;
  unir_decale(rect, arrondi(std::cos(a) * rec_rayon.rayon_longeur), arrondi(std::sin(a) * rec_rayon.rayon_longeur));
}

void TForme::calcul_relief() {
  if (!rec_relief.activer) return;
  // For a directional relief, rect_relief keeps the rectangle as it was before the relief enlarged
  // it. For the Roue_de_paon form it holds the enlarged one, and growth is equal on all sides, so
  // the angle is not used.
  rect_relief = rect;
  if (rec_relief.relief_Roue_de_paon) {
    gonfler(rect_relief, rec_relief.longeur);
    rect = rect_relief;
    return;
  }
  const long double a = rec_relief.angle * M_PI / 180.0;
  unir_decale(rect, arrondi(std::cos(a) * rec_relief.longeur), arrondi(std::sin(a) * rec_relief.longeur));
}

void TForme::calcul_projection() {
  if (!rec_point_de_fuite.activer) return;
  const Trec_point_de_fuite& p = rec_point_de_fuite;
  // The centre is that of rect at this moment. An effect that has already enlarged rect on one
  // side therefore moves the centre, and with it the projected point.
  const std::int32_t cx = (rect.left + rect.right) / 2, cy = (rect.top + rect.bottom) / 2;
  const long double a = p.vers_point_de_fuite * M_PI / 180.0;
  const long double D = p.distance_du_centre_au_point_de_fuite, R = p.distance_de_projection_de_l_arrondit;
  std::int32_t x = cx + arrondi(std::cos(a) * D), y = cy - arrondi(std::sin(a) * D);
  // The teepee pushes the point further out by R; the cone adds half a turn to the angle and so
  // brings it back by R. With D = 1000, R = 300 and angle 0, x is cx + 1300 for the teepee and cx
  // + 700 for the cone. The teepee wins when both are set.
  if (p.enable_effet_teepee) {
    x += arrondi(std::cos(a) * R);
    y -= arrondi(std::sin(a) * R);
  } else if (p.enable_tronc_de_cone) {
    x += arrondi(std::cos(a + M_PI) * R);
    y -= arrondi(std::sin(a + M_PI) * R);
  }
  // Only the projected point is added to the frame, which keeps its original area and grows just
  // as far as needed to contain it.
  rect = TRect{std::min(rect.left, x), std::min(rect.top, y), std::max(rect.right, x), std::max(rect.bottom, y)};
}

void TForme::calcul_lumiere() {
  // The light spreads by its length on all four sides, whatever its angle or form.
  if (rec_lumiere.activer) gonfler(rect, rec_lumiere.longeur);
}

void TForme::calcul_outline() {
  if (rec_outline.activer) gonfler(rect, rec_outline.border_outline_size);
}

// ---- two-colour gradient and presets

void TForme::Appliquer_un_gradian(bool& done, std::uint32_t colour) {
  // An axis already placed on a two-point gradient is kept and only its colours change. Otherwise
  // a vertical axis is laid from top to bottom through the middle of the rectangle.
  if (degrader.degrader != degra_deux_point) {
    degrader.degrader = degra_deux_point;
    degrader.x1 = degrader.x2 = (rect.left + rect.right) / 2;
    degrader.y1 = rect.top;
    degrader.y2 = rect.bottom;
  }
  // The new list replaces the old one entirely, so intermediate stops are lost. The start is the
  // colour given and the end comes from the gradient panel.
  col_degra = std::make_unique<T_Col_point_couleur>();
  col_degra->insert(new T_index_color(0, colour, true));
  col_degra->insert(new T_index_color(1000, couleur_fin_degrade(), true));
  calcul();
  done = true;
}

namespace {

void preset(TForme& f, std::initializer_list<Arret> arrets) {
  // An existing list is emptied and reused, not replaced, so a pointer to the list itself stays
  // valid; pointers to its old stops do not.
  if (!f.col_degra)
    f.col_degra = std::make_unique<T_Col_point_couleur>();
  else
    f.col_degra->Freeall();
  // Stops go in as listed and no Resort follows here, so the tables below are written in ascending
  // position, from 0 to 1000.
  for (const Arret& a : arrets) f.col_degra->insert(new T_index_color(a.pos, RGB(a.r, a.g, a.b), true));
  f.degrader.degrader = degra_parallele;
  f.degrader.angle = 90;
  // A preset acts on the path as well as on the style: an open path is closed.
  f.close_this_path_if_open();
}

}  // namespace

// Three black bands, centred at 166, 498 and 830, stand between white stops, and both ends are
// white.
void TForme::set_degrader_noir_et_blanc() {
  preset(*this, {{0, 255, 255, 255}, {166, 0, 0, 0}, {332, 255, 255, 255}, {498, 0, 0, 0}, {664, 255, 255, 255},
                 {830, 0, 0, 0}, {1000, 255, 255, 255}});
}
void TForme::set_degrader_cup_of_java() {
  preset(*this, {{0, 219, 181, 36}, {200, 255, 255, 255}, {400, 251, 156, 144}, {600, 255, 255, 255},
                 {800, 56, 159, 255}, {1000, 255, 255, 255}});
}
// The sequence is symmetrical about the red stop at 500, with blue at 167 and 833 and white
// between the colours.
void TForme::set_degrader_french_flag() {
  preset(*this, {{0, 255, 255, 255}, {167, 0, 0, 255}, {333, 255, 255, 255}, {500, 255, 0, 0}, {667, 255, 255, 255},
                 {833, 0, 0, 255}, {1000, 255, 255, 255}});
}
void TForme::set_degrader_sky_of_venus() {
  preset(*this, {{0, 255, 0, 255}, {493, 255, 255, 0}, {584, 255, 255, 255}, {833, 56, 159, 255}, {1000, 255, 255, 255}});
}
void TForme::set_degrader_filet_gris() {
  preset(*this,
         {{0, 240, 240, 240}, {584, 56, 159, 255}, {752, 128, 128, 128}, {833, 56, 159, 255}, {1000, 255, 255, 255}});
}
void TForme::set_degrader_altern_fine() {
  preset(*this, {{0, 255, 255, 255}, {111, 128, 128, 0}, {222, 255, 58, 0}, {333, 128, 128, 0}, {444, 255, 58, 0},
                 {555, 128, 128, 0}, {665, 255, 58, 0}, {777, 128, 128, 0}, {888, 255, 58, 0}, {1000, 255, 255, 255}});
}
// The stops at 394 and 584 are both red, so the colour stays constant between them; the same red
// at 266 and 741 borders the two green stops.
void TForme::set_degrader_zebra_africa() {
  preset(*this, {{0, 255, 255, 0}, {266, 255, 0, 0}, {333, 0, 255, 0}, {394, 255, 0, 0}, {584, 255, 0, 0},
                 {666, 0, 255, 0}, {741, 255, 0, 0}, {1000, 255, 255, 0}});
}
void TForme::set_degra_soft_purple() {
  preset(*this, {{0, 255, 255, 255}, {164, 150, 248, 7}, {500, 255, 255, 255}, {843, 193, 11, 244}, {1000, 255, 255, 255}});
}
// The yellow and orange stops stand 106 on either side of the white one at 507, which makes a
// narrow bright line with long fades to the ends.
void TForme::set_degra_light_ray() {
  preset(*this, {{0, 255, 255, 255}, {401, 255, 255, 0}, {507, 255, 255, 255}, {613, 255, 58, 0}, {1000, 255, 255, 255}});
}
void TForme::set_degra_futur_ecologiste() {
  preset(*this, {{0, 255, 255, 255}, {500, 150, 248, 7}, {599, 253, 198, 143}, {690, 0, 197, 255},
                 {763, 255, 255, 255}, {833, 56, 159, 255}, {1000, 255, 255, 255}});
}
