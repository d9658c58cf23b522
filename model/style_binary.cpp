// The style record in the native binary form (".bio", undo snapshots): a
// flat run of tag/value records written into the target node the document
// writer passes down. The binary reader expects exactly this order and
// these tags, including the few oddities kept for old files (6055 between
// 6032 and 6033, `espacement` twice, 8218 shared with the texture writer).

#include <cstring>  // strnlen
#include <string>

#include "model/index_color.h"        // T_Col_point_couleur, T_Col_ligne_epaisseur
#include "model/style_marqueur.h"     // TStyle_marqueur
#include "model/tforme_color.h"
#include "model/var_nom_qualite.h"  // Tvar_nom_qualite

namespace {

void entier(node* t, std::int32_t tag, std::int64_t v) { t->Export_ato_binaire_integer(tag, std::int32_t(v)); }
void drapeau(node* t, std::int32_t tag, std::int64_t v) { t->Export_ato_binaire_bool(tag, v != 0); }
std::string texte_court(const char (&buffer)[TAILLE_TEXTE_VARIABLE]) {
  return std::string(buffer, strnlen(buffer, sizeof buffer));
}

void couleur(node* t, std::int32_t tag, std::uint32_t c) { t->Export_ato_binaire_couleur(tag, std::int32_t(c)); }

}  // namespace

void tforme_color::Export_ato_binaire(node* t) {
  if (t == nullptr) return;
  t->Export_ato_binaire_string(6000, nom_de_la_forme());
  drapeau(t, 6001, show_rect_cadre);
  couleur(t, 6002, show_rect_cadre_avec_cette_couleur);
  entier(t, 6003, longeur_vecteur);
  drapeau(t, 6004, Case_afficher_le_vecteur);
  entier(t, 6005, Case_fermer_le_triangle);
  entier(t, 6006, switch_marqueur);
  if (liste_marqueur) {
    for (std::int32_t i = 0; i < liste_marqueur->count(); ++i) {
      auto* m = dynamic_cast<TStyle_marqueur*>(liste_marqueur->at(i));
      if (m == nullptr) continue;
      entier(t, 6007, m->counter);
      entier(t, 6008, m->couleur_vecteur);
      entier(t, 6009, m->longeur_vecteur);
      entier(t, 6010, m->Case_fermer_le_triangle);
      entier(t, 6011, m->switch_marqueur);
    }
  }
  entier(t, 6012, style_line);
  entier(t, 6013, second_Style_line);
  drapeau(t, 6014, avec_deuxieme_passage);
  drapeau(t, 6015, extremiter_circulaire);
  drapeau(t, 6016, check_avec_des_extremiter_de_la_couleur_de_l_arc_en_ciel);
  drapeau(t, 6017, with_regular_circle_on_the_rozo);
  entier(t, 6018, with_circle_who_as_diameter_of);
  drapeau(t, 6019, Dans_ce_cas_afficher_une_division_concentrique);
  entier(t, 6020, Number_of_division_concentrique);
  drapeau(t, 6021, avec_remplissage);
  drapeau(t, 6022, avec_bordure);
  entier(t, 6023, bordure);
  entier(t, 6024, etape);
  entier(t, 6025, border_color);
  drapeau(t, 6026, definitif_progressive);
  entier(t, 6027, pen_terminated_style);

  const Trec_degra& d = degrader;
  entier(t, 6028, d.degrader);
  if (d.degrader != degra_nul) {
    entier(t, 6029, d.pas);
    entier(t, 6030, d.pas_variable);
    entier(t, 6031, d.angle);
    entier(t, 6032, d.centrex);
    entier(t, 6055, d.centrey);
    drapeau(t, 6033, d.check_hls);
    drapeau(t, 6034, d.check_exp);
    entier(t, 6035, d.x1);
    entier(t, 6036, d.y1);
    entier(t, 6037, d.x2);
    entier(t, 6038, d.y2);
  }
  drapeau(t, 6040, d.bool_sur_les_chemins);
  drapeau(t, 6061, d.bool_doubler_la_trame);
  t->Export_ato_binaire_string(6062, texture);
  entier(t, 6056, texture_offset.x);
  entier(t, 6041, texture_offset.y);
  entier(t, 6042, texture_scale.x);
  entier(t, 6043, texture_scale.y);
  t->Export_ato_binaire_rect(6044, rect_relief);
  entier(t, 6048, mode_tracer);
  drapeau(t, 6049, transparence_des_corps);
  entier(t, 6050, Normal_extra_style_ligne);
  t->Export_ato_binaire_rect(6051, rect_designation);
  entier(t, 6057, and_coodinate_afficher);
  entier(t, 6058, transparent);
  entier(t, 6059, transparence_ligne);
  entier(t, 6060, epaisseur_seconde);

  const Trec_Ombre& o = rec_ombre;
  if (o.activer != 0) {
    entier(t, 81, 1);
    entier(t, 810, o.longeur);
    entier(t, 811, o.nbetape);
    entier(t, 812, o.decalage);
    entier(t, 819, o.epaisseur_ombre);
    entier(t, 813, o.Valeur_Transparence);
    entier(t, 814, o.angle);
    couleur(t, 815, o.color_devant);
    couleur(t, 816, o.color_fond);
    drapeau(t, 818, o.sinus);
    if (o.col_ombre != nullptr) o.col_ombre->Export_ato_binaire(t, 8190);
    drapeau(t, 8100, o.Check_color_multiple);
    drapeau(t, 8101, o.Check_HLS);
    drapeau(t, 8102, o.Check_Exp);
    drapeau(t, 8103, o.Check_transparence);
    drapeau(t, 8104, o.Check_Variable);
  }

  const Trec_Relief& r = rec_relief;
  if (r.activer != 0) {
    entier(t, 82, 2);
    entier(t, 820, r.angle);
    entier(t, 821, r.longeur);
    entier(t, 822, r.lumiere);
    entier(t, 823, r.minimum);
    couleur(t, 824, r.color);
    entier(t, 825, r.edit_nombre_boucle);
    entier(t, 826, r.decalage_lumiere);
    entier(t, 827, r.width_ligne_de_fuite);
    couleur(t, 828, r.color_ligne_de_fuite);
    if (r.col_relief != nullptr) r.col_relief->Export_ato_binaire(t, 8200);
    const LongBool switches[] = {
        r.check_transparence_du_chemin, r.check_ligne_de_fuite,        r.check_multiple_color_relief,
        r.Check_relief_HLS,             r.Check_relief_Exp,            r.Check_transition_du_chemin,
        r.check_qui_sestompe,           r.relief_ondulatoire,          r.relief_symetrique,
        r.relief_Ray_sinusoidal,        r.relief_Roue_de_paon,         r.relief_Roue_de_paon_bordure,
        r.relief_Roue_de_paon_relier,   r.relief_simple_profondeur,    r.radio_exclure_l_ecran_principal,
        r.check_Smoothing};
    std::int32_t tag = 8203;
    for (LongBool b : switches) drapeau(t, tag++, b);
  }

  const TRec_lumiere& l = rec_lumiere;
  if (l.activer != 0) {
    entier(t, 83, 3);
    entier(t, 830, l.longeur);
    entier(t, 831, l.angle);
    couleur(t, 832, l.Color);
    drapeau(t, 8300, l.binaire);
    drapeau(t, 8301, l.paralelle);
    drapeau(t, 8302, l.oblique);
    drapeau(t, 8303, l.rectangulaire);
    drapeau(t, 8304, l.circulaire);
  }

  const Trec_hachure& h = rec_hachure;
  const bool hachures = h.activer_uno != 0 || h.activer_dos != 0;
  entier(t, 84, hachures ? 4 : 0);
  if (hachures) {
    drapeau(t, 840, h.activer_dos);
    entier(t, 841, h.espacement);
    drapeau(t, 842, h.bool_tiretet);
    entier(t, 843, h.num_angle_uno);
    entier(t, 844, h.num_angle_dos);
    entier(t, 845, h.num_width_une);
    entier(t, 846, h.num_width_dos);
    entier(t, 847, h.angle_uno);
    entier(t, 848, h.angle_dos);
    couleur(t, 849, h.color_hach_uno);
    couleur(t, 8490, h.color_hach_dos);
    entier(t, 8491, h.espacement);
  }

  entier(t, 85, rec_gradian.activer != 0 ? 1 : 0);

  if (rec_mirroir.activer != 0) {
    entier(t, 86, 1);
    entier(t, 860, rec_mirroir.mirroir_decalage);
    entier(t, 861, rec_mirroir.mirroir_transparence);
  }

  const TRec_Rayon& y = rec_rayon;
  if (y.activer != 0) {
    entier(t, 87, 1);
    entier(t, 870, y.rayon_direction);
    entier(t, 871, y.rayon_longeur);
    entier(t, 872, y.rayon_nombre_d_element);
    drapeau(t, 873, y.rayon_check_couleurs_transitions);
    drapeau(t, 874, y.rayon_check_par_segment);
    drapeau(t, 875, y.rayon_check_hls);
    drapeau(t, 876, y.rayon_check_exp);
  }

  entier(t, 88, rec_motif_plume.activer ? 1 : 0);
  entier(t, 89, col_degra ? col_degra->Count() : 0);
  if (col_degra) col_degra->Export_ato_binaire(t, 890);

  entier(t, 90, plein_et_delier ? 1 : 0);
  if (plein_et_delier) {
    entier(t, 900, plein_et_delier->Count());
    for (std::int32_t i = 0; i < plein_et_delier->Count(); ++i)
      if (const T_index_epaisseur* w = plein_et_delier->stop(i)) {
        entier(t, 901, w->epaisseur);
        entier(t, 902, w->pos);
      }
  }

  if (rec_gradian.activer != 0) {
    entier(t, 91, 1);
    drapeau(t, 92, rec_gradian.gradian_avec_finesse);
    drapeau(t, 93, rec_gradian.gradian_tls);
    drapeau(t, 94, rec_gradian.gradian_exp);
  }

  const TRec_outline& b = rec_outline;
  if (b.activer != 0) {
    entier(t, 3000, b.border_outline_size);
    drapeau(t, 3001, b.border_outline_with_hls_color);
    drapeau(t, 3002, b.border_outline_repartition_hls);
    drapeau(t, 3003, b.border_outline_show_the_way_as_a_light);
    drapeau(t, 3004, b.border_outline_lighty);
    drapeau(t, 3005, b.outline_border_relier);
    drapeau(t, 3006, b.border_outline_progress_outside);
    entier(t, 3007, b.border_outline_sinusoidale);
  }

  const Trec_point_de_fuite& p = rec_point_de_fuite;
  if (p.activer != 0) {
    entier(t, 3010, 1);
    entier(t, 3011, p.vers_point_de_fuite);
    entier(t, 3012, p.distance_du_centre_au_point_de_fuite);
    drapeau(t, 3013, p.enable_tronc_de_cone);
    drapeau(t, 3014, p.enable_tronc_de_cone_relier);
    drapeau(t, 3015, p.enable_effet_teepee);
    entier(t, 3016, p.distance_de_projection_de_l_arrondit);
    drapeau(t, 3017, p.methode_arc_en_ciel);
    drapeau(t, 3018, p.methode_gradians_gris);
    drapeau(t, 3019, p.methode_faire_varier_l_intensite_au_millieu);
    drapeau(t, 3020, p.methode_faire_varier_l_intensite_au_millieu_plus_clair);
    drapeau(t, 3021, p.methode_inverse_le_border);
    drapeau(t, 3022, p.bool_close_fermeture_polygone);
  }

  // Every variable is written as a plain group: the binary form has no
  // record for the kind, and dropping the label, number and date
  // variables (what the library creates) would lose them at every undo.
  // The reader makes a plain variable of each group.
  if (ses_variables) {
    for (std::int32_t i = 0; i < ses_variables->count(); ++i) {
      auto* v = dynamic_cast<Tvar_nom_qualite*>(ses_variables->at(i));
      if (v == nullptr) continue;
      t->Export_ato_binaire_string(3024, texte_court(v->nom));
      t->Export_ato_binaire_string(3025, texte_court(v->qualite));
      couleur(t, 3026, v->couleur);
      t->Export_ato_binaire_string(3027, texte_court(v->nom_de_la_texture));
    }
  }

  entier(t, 3028, attrib_murette);
  drapeau(t, 3029, scannage_de_la_ligne);
  entier(t, 3030, Normal_extra_style_ligne);
}

void tforme_color::Export_ato_binaire_texture(node* t) {
  if (t == nullptr) return;
  t->Export_ato_binaire_string(8218, texture);
  entier(t, 8219, texture_offset.x);
  entier(t, 8220, texture_offset.y);
  entier(t, 8221, texture_scale.x);
  entier(t, 8222, texture_scale.y);
}
