// The style block of an element in the native binary form: the style
// record's records, then the shape base's, closed by the record 126.

#include <memory>

#include "io/import_bio_p.h"
#include "model/index_color.h"        // T_Col_point_couleur, T_Col_ligne_epaisseur
#include "model/style_marqueur.h"     // TStyle_marqueur
#include "model/var_nom_qualite.h"    // Tvar_nom_qualite_libeler
#include "model/wformes.h"            // TForme

namespace {

LongBool long_bool(std::int32_t v) { return v != 0 ? -1 : 0; }
// On exactly when the value is 1.
LongBool si_1(std::int32_t v) { return v == 1 ? -1 : 0; }
bool bool_si_1(std::int32_t v) { return v == 1; }

}  // namespace

void Lecteur_bio::lecture_d_une_forme(TForme& f) {
  // The marker and thickness stop being assembled, and the last variable.
  std::int32_t marqueur[4] = {0, 0, 0, 0};
  std::int32_t arret[2] = {0, 0};
  std::int32_t epaisseur_arret = 0;
  Tvar_nom_qualite* variable = nullptr;
  try {
    for (; dans_les_donnees(); ++position_) {
      const Enregistrement r = courant();
      const std::int32_t v = r.valeur;
      const auto c = std::uint32_t(v);
      Trec_degra& d = f.degrader;
      Trec_Ombre& o = f.rec_ombre;
      Trec_Relief& rl = f.rec_relief;
      TRec_lumiere& lu = f.rec_lumiere;
      Trec_hachure& h = f.rec_hachure;
      TRec_Rayon& ra = f.rec_rayon;
      TRec_outline& ou = f.rec_outline;
      Trec_point_de_fuite& pf = f.rec_point_de_fuite;
      switch (r.tag) {
        case 6000: {
          std::string nom;
          if (!decodage_d_une_string(v, nom)) throw std::out_of_range("name");
          f.set_name(texte_ansi_du_fichier_bio(nom));
          break;
        }
        case 6001: f.show_rect_cadre = v != 0; break;
        case 6002: f.show_rect_cadre_avec_cette_couleur = c; break;
        case 6003: f.longeur_vecteur = v; break;
        case 6004: f.Case_afficher_le_vecteur = v != 0; break;
        case 6005: f.Case_fermer_le_triangle = v; break;
        case 6006: f.switch_marqueur = v; break;
        case 6007: case 6008: case 6009: case 6010: marqueur[r.tag - 6007] = v; break;
        case 6011:
          if (!f.liste_marqueur) f.liste_marqueur = std::make_unique<metalist>();
          f.liste_marqueur->insert(
              new TStyle_marqueur(marqueur[0], std::uint32_t(marqueur[1]), marqueur[2], marqueur[3], v));
          break;
        case 6012: case 66: f.style_line = v; break;
        case 6013: case 67: f.second_Style_line = v; break;
        case 6014: f.avec_deuxieme_passage = v != 0; break;
        case 6015: f.extremiter_circulaire = v != 0; break;
        case 6016: f.check_avec_des_extremiter_de_la_couleur_de_l_arc_en_ciel = v != 0; break;
        case 6017: f.with_regular_circle_on_the_rozo = v != 0; break;
        case 6018: f.with_circle_who_as_diameter_of = v; break;
        case 6019: f.Dans_ce_cas_afficher_une_division_concentrique = v != 0; break;
        case 6020: case 74: f.Number_of_division_concentrique = v; break;
        case 6021: f.avec_remplissage = v != 0; break;
        case 6022: f.avec_bordure = v != 0; break;
        case 6023: f.bordure = v; break;
        case 6024: f.etape = v; break;
        case 6025: f.border_color = c; break;
        case 6026: f.definitif_progressive = v != 0; break;
        case 6027: f.pen_terminated_style = std::uint8_t(v); break;
        case 6028: d.degrader = type_degrader(std::uint8_t(v)); break;
        case 6029: d.pas = v; break;
        case 6030: d.pas_variable = v; break;
        case 6031: d.angle = v; break;
        case 6032: d.centrex = v; break;
        case 6055: d.centrey = v; break;
        case 6033: d.check_hls = v != 0; break;
        case 6034: d.check_exp = v != 0; break;
        case 6035: d.x1 = v; break;
        case 6036: d.y1 = v; break;  // the writer's y1 (y2 follows under 6038)
        case 6037: d.x2 = v; break;
        case 6038: d.y2 = v; break;
        case 6040: d.bool_sur_les_chemins = v != 0; break;
        case 6061: d.bool_doubler_la_trame = v != 0; break;
        case 6062: {
          std::string t;
          if (!decodage_d_une_string(v, t)) throw std::out_of_range("texture");
          f.texture = texte_ansi_du_fichier_bio(t);
          break;
        }
        case 6056: case 79: f.texture_offset.x = v; break;
        case 6041: case 80: f.texture_offset.y = v; break;
        case 6042: f.texture_scale.x = v; break;
        case 6043: f.texture_scale.y = v; break;
        case 6044: f.rect_relief.left = v; break;
        case 6045: f.rect_relief.top = v; break;
        case 6046: f.rect_relief.right = v; break;
        case 6047: f.rect_relief.bottom = v; break;
        case 6048: f.mode_tracer = TDM_Tracer(std::uint8_t(v)); break;
        case 6049: f.transparence_des_corps = v != 0; break;
        case 6050: case 3030: f.Normal_extra_style_ligne = TDLN_Normal_extra_style_ligne(std::uint8_t(v)); break;
        case 6051: f.rect_designation.left = v; break;
        case 6052: f.rect_designation.top = v; break;
        case 6053: f.rect_designation.right = v; break;
        case 6054: f.rect_designation.bottom = v; break;
        case 6057: f.and_coodinate_afficher = v; break;
        case 6058: case 78: f.transparent = std::uint8_t(v); break;
        case 6059: f.transparence_ligne = std::uint8_t(v); break;
        // Shadow.
        case 81: o.activer = long_bool(v); break;
        case 810: o.longeur = v; break;
        case 811: o.nbetape = v; break;
        case 812: o.decalage = v; break;
        case 819: o.epaisseur_ombre = v; break;
        case 813: o.Valeur_Transparence = v; break;
        case 814: o.angle = v; break;
        case 815: o.color_devant = c; break;
        case 816: o.color_fond = c; break;
        case 818: o.sinus = long_bool(v); break;
        case 8100: o.Check_color_multiple = long_bool(v); break;
        case 8101: o.Check_HLS = long_bool(v); break;
        case 8102: o.Check_Exp = long_bool(v); break;
        case 8103: o.Check_transparence = long_bool(v); break;
        case 8104: o.Check_Variable = long_bool(v); break;
        // Relief, light, hatching: on only for their own value.
        case 82: rl.activer = v == 2 ? -1 : 0; break;
        case 820: rl.angle = v; break;
        case 821: rl.longeur = v; break;
        case 822: rl.lumiere = v; break;
        case 823: rl.minimum = v; break;
        case 824: rl.color = c; break;
        case 825: rl.edit_nombre_boucle = v; break;
        case 826: rl.decalage_lumiere = v; break;
        case 827: rl.width_ligne_de_fuite = v; break;
        case 828: rl.color_ligne_de_fuite = c; break;
        case 8203: rl.check_transparence_du_chemin = long_bool(v); break;
        case 8204: rl.check_ligne_de_fuite = long_bool(v); break;
        case 8205: rl.check_multiple_color_relief = long_bool(v); break;
        case 8206: rl.Check_relief_HLS = long_bool(v); break;
        case 8207: rl.Check_relief_Exp = long_bool(v); break;
        case 8208: rl.Check_transition_du_chemin = long_bool(v); break;
        case 8209: rl.check_qui_sestompe = long_bool(v); break;
        case 8210: rl.relief_ondulatoire = long_bool(v); break;
        case 8211: rl.relief_symetrique = long_bool(v); break;
        case 8212: rl.relief_Ray_sinusoidal = long_bool(v); break;
        case 8213: rl.relief_Roue_de_paon = long_bool(v); break;
        case 8214: rl.relief_Roue_de_paon_bordure = long_bool(v); break;
        case 8215: rl.relief_Roue_de_paon_relier = long_bool(v); break;
        case 8216: rl.relief_simple_profondeur = long_bool(v); break;
        case 8217: rl.radio_exclure_l_ecran_principal = long_bool(v); break;
        case 8218: rl.check_Smoothing = long_bool(v); break;
        case 83: lu.activer = v == 3 ? -1 : 0; break;
        case 830: lu.longeur = v; break;
        case 831: lu.angle = v; break;
        case 832: lu.Color = c; break;
        case 8300: lu.binaire = long_bool(v); break;
        case 8301: lu.paralelle = long_bool(v); break;
        case 8302: lu.oblique = long_bool(v); break;
        case 8303: lu.rectangulaire = long_bool(v); break;
        case 8304: lu.circulaire = long_bool(v); break;
        case 84: h.activer_uno = v == 4 ? -1 : 0; break;
        case 840: h.activer_dos = long_bool(v); break;
        case 841: case 8491: h.espacement = v; break;
        case 842: h.bool_tiretet = long_bool(v); break;
        case 843: h.num_angle_uno = v; break;
        case 844: h.num_angle_dos = v; break;
        case 845: h.num_width_une = v; break;
        case 846: h.num_width_dos = v; break;
        case 847: h.angle_uno = v; break;
        case 848: h.angle_dos = v; break;
        case 849: h.color_hach_uno = c; break;
        case 8490: h.color_hach_dos = c; break;
        case 85: case 91: f.rec_gradian.activer = si_1(v); break;
        case 92: f.rec_gradian.gradian_avec_finesse = si_1(v); break;
        case 93: f.rec_gradian.gradian_tls = si_1(v); break;
        case 94: f.rec_gradian.gradian_exp = si_1(v); break;
        case 86: f.rec_mirroir.activer = si_1(v); break;
        case 860: f.rec_mirroir.mirroir_decalage = v; break;
        case 861: f.rec_mirroir.mirroir_transparence = v; break;
        case 87: ra.activer = si_1(v); break;
        case 870: ra.rayon_direction = v; break;
        case 871: ra.rayon_longeur = v; break;
        case 872: ra.rayon_nombre_d_element = v; break;
        case 873: ra.rayon_check_couleurs_transitions = bool_si_1(v); break;
        case 874: ra.rayon_check_par_segment = bool_si_1(v); break;
        case 875: ra.rayon_check_hls = bool_si_1(v); break;
        case 876: ra.rayon_check_exp = bool_si_1(v); break;
        case 88: f.rec_motif_plume.activer = v == 1; break;
        case 3000:
          ou.activer = -1;
          ou.border_outline_size = v;
          break;
        case 3001: ou.border_outline_with_hls_color = si_1(v); break;
        case 3002: ou.border_outline_repartition_hls = si_1(v); break;
        case 3003: ou.border_outline_show_the_way_as_a_light = si_1(v); break;
        case 3004: ou.border_outline_lighty = si_1(v); break;
        case 3005: ou.outline_border_relier = si_1(v); break;
        case 3006: ou.border_outline_progress_outside = si_1(v); break;
        case 3007: ou.border_outline_sinusoidale = v; break;
        case 3010: pf.activer = si_1(v); break;
        case 3011: pf.vers_point_de_fuite = v; break;
        case 3012: pf.distance_du_centre_au_point_de_fuite = v; break;
        case 3013: pf.enable_tronc_de_cone = bool_si_1(v); break;
        case 3014: pf.enable_tronc_de_cone_relier = bool_si_1(v); break;
        case 3015: pf.enable_effet_teepee = bool_si_1(v); break;
        case 3016: pf.distance_de_projection_de_l_arrondit = v; break;
        case 3017: pf.methode_arc_en_ciel = si_1(v); break;
        case 3018: pf.methode_gradians_gris = si_1(v); break;
        case 3019: pf.methode_faire_varier_l_intensite_au_millieu = si_1(v); break;
        case 3020: pf.methode_faire_varier_l_intensite_au_millieu_plus_clair = si_1(v); break;
        case 3021: pf.methode_inverse_le_border = bool_si_1(v); break;
        case 3022: pf.bool_close_fermeture_polygone = bool_si_1(v); break;
        // Stops and variables.
        case 890: case 891: arret[r.tag - 890] = v; break;
        case 892:
          if (!f.col_degra) f.col_degra = std::make_unique<T_Col_point_couleur>();
          f.col_degra->insert(new T_index_color(arret[0], std::uint32_t(arret[1]), v, true));
          break;
        case 901: epaisseur_arret = v; break;
        case 902:
          if (!f.plein_et_delier) f.plein_et_delier = std::make_unique<T_Col_ligne_epaisseur>();
          f.plein_et_delier->Add(new T_index_epaisseur(v, epaisseur_arret));
          break;
        case 3024: {
          std::string nom;
          if (!decodage_d_une_string(v, nom)) throw std::out_of_range("variable");
          variable = new Tvar_nom_qualite_libeler(texte_ansi_du_fichier_bio(nom), "", 0, "");
          if (!f.ses_variables) f.ses_variables = std::make_unique<metalist>();
          f.ses_variables->insert(variable);
          break;
        }
        case 3025:
          if (variable) chaine_dans(v, variable->qualite);
          else sauter_une_chaine(v);
          break;
        case 3026: if (variable) variable->couleur = c; break;
        case 3027:
          if (variable) chaine_dans(v, variable->nom_de_la_texture);
          else sauter_une_chaine(v);
          break;
        case 3028: f.attrib_murette = v; break;
        case 3029: f.scannage_de_la_ligne = v == 1; break;
        // The shape base.
        case 50: f.epaisseur = v; break;
        case 51: f.epaisseur_went = v; break;
        case 52: f.epaisseur_seconde = v; break;
        case 53: f.couleur_pinceau = c; break;
        case 54: f.brush1.lbColor = c; break;
        case 55: f.brush1.lbStyle = UINT(v); break;
        case 56: f.brush1.lbHatch = std::uintptr_t(std::uint32_t(v)); break;
        case 57: f.brush2.lbColor = c; break;
        case 58: f.brush2.lbStyle = UINT(v); break;
        case 59: f.brush2.lbHatch = std::uintptr_t(std::uint32_t(v)); break;
        case 60: f.brush3.lbColor = c; break;
        case 61: f.brush3.lbStyle = UINT(v); break;
        case 62: f.brush3.lbHatch = std::uintptr_t(std::uint32_t(v)); break;
        case 64: f.couleur_vecteur = c; break;
        case 65: case 75: f.couleur_numerique_du_dessin_des_cercles = c; break;
        case 68: f.size_array_hachure = std::uint16_t(v); break;
        case 69: f.rop2 = v; break;
        case 70: f.remplissage = v; break;
        case 76: f.fond = v; break;
        case 71: f.fondu_nombre_d_etape = v; break;
        case 72: f.fondu_intervalle_de_temps = v; break;
        case 77: f.longeur_vecteur = v; break;
        case 73: f.valeur_numerique_du_dessin_du_rayon = v; break;
        case 126:
          f.rop2 = v;
          ++position_;
          return;
        default: break;
      }
    }
  } catch (...) {
    // The shape keeps what was read; the element reader goes on from here.
  }
}
