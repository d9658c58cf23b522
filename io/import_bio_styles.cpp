// The style block of an element in the native binary form: the style
// record's records, then the shape base's, closed by the record 126.

#include <memory>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "io/import_bio_p.h"
#include "model/index_color.h"        // T_Col_point_couleur, T_Col_ligne_epaisseur
#include "model/style_champs.h"       // the effect fields' tags
#include "model/style_marqueur.h"     // TStyle_marqueur
#include "model/var_nom_qualite.h"    // Tvar_nom_qualite_libeler
#include "model/wformes.h"            // TForme

namespace {

LongBool long_bool(std::int32_t v) { return v != 0 ? -1 : 0; }
// On exactly when the value is 1.
LongBool si_1(std::int32_t v) { return v == 1 ? -1 : 0; }

// A number record into its row of the table, within the row's bounds.
void poser_le_nombre(tforme_color& f, const Champ_de_style& c, std::int32_t v) {
  c.poser(f, valeur_lue(c, c.bio.regle, v));
}

// The effect field whose record this is, if any.
void poser_le_champ(tforme_color& f, std::int32_t tag, std::int32_t v) {
  if (const Champ_de_style* c = champ_de_style_bio(tag)) poser_le_nombre(f, *c, v);
}

}  // namespace

void Lecteur_bio::lecture_d_une_forme(TForme& f) {
  // The marker and thickness stop being assembled, and the last variable.
  std::int32_t marqueur[4] = {0, 0, 0, 0};
  std::int32_t arret[2] = {0, 0};
  std::int32_t epaisseur_arret = 0;
  Tvar_nom_qualite* variable = nullptr;
  // The stop lists of the shadow and the relief begin anew in this block.
  bool liste_commencee[2] = {false, false};
  T_index_color* arret_courant = nullptr;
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
        case 6007: case 6008: case 6010: marqueur[r.tag - 6007] = v; break;
        case 6009: marqueur[2] = coordonnee_lue(v); break;  // the length
        case 6011:
          if (!f.liste_marqueur) f.liste_marqueur = std::make_unique<metalist>();
          f.liste_marqueur->insert(
              new TStyle_marqueur(marqueur[0], std::uint32_t(marqueur[1]), marqueur[2], marqueur[3], v));
          break;
        case 6028: d.degrader = type_degrader(std::uint8_t(v)); break;
        // The effects' switches; the fields are in the table of fields
        // (the default below). Shadow: on for any value.
        case 81: o.activer = long_bool(v); break;
        // Relief, light, hatching: on only for their own value.
        case 82: rl.activer = v == 2 ? -1 : 0; break;
        case 83: lu.activer = v == 3 ? -1 : 0; break;
        case 84: h.activer_uno = v == 4 ? -1 : 0; break;
        case 85: case 91: f.rec_gradian.activer = si_1(v); break;
        case 86: f.rec_mirroir.activer = si_1(v); break;
        case 87: ra.activer = si_1(v); break;
        case 88: f.rec_motif_plume.activer = v == 1; break;
        case 3000:
          // The outline's first field also turns it on.
          ou.activer = -1;
          poser_le_champ(f, r.tag, v);
          break;
        case 3010: pf.activer = si_1(v); break;
        // Stops and variables. The count comes first: the stops that follow
        // are the element's whole list, whatever list a new element took
        // from the current gradient when it was made.
        case 89: f.col_degra.reset(); break;
        case 890: case 891: arret[r.tag - 890] = v; break;
        case 892:
          if (!f.col_degra) f.col_degra = std::make_unique<T_Col_point_couleur>();
          f.col_degra->insert(new T_index_color(arret[0], std::uint32_t(arret[1]), v, true));
          break;
        // The shadow's and the relief's colour stops: position, colour,
        // transparency, each list written whole after its switch.
        case 8190: case 8200: {
          T_Col_point_couleur*& liste = r.tag == 8190 ? o.col_ombre : rl.col_relief;
          if (!liste_commencee[r.tag == 8190 ? 0 : 1]) {
            delete liste;
            liste = new T_Col_point_couleur;
            liste_commencee[r.tag == 8190 ? 0 : 1] = true;
          }
          arret_courant = new T_index_color(v, 0, 0, true);
          liste->insert(arret_courant);
          break;
        }
        case 8191: case 8201: if (arret_courant) arret_courant->color = c; break;
        case 8192: case 8202: if (arret_courant) arret_courant->transparent = v; break;
        case 901: epaisseur_arret = coordonnee_lue(v); break;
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
        // The shape base's records of fields the table does not hold (its
        // other records are the table's, read below).
        case 55: f.brush1.lbStyle = UINT(v); break;
        case 56: f.brush1.lbHatch = std::uintptr_t(std::uint32_t(v)); break;
        case 58: f.brush2.lbStyle = UINT(v); break;
        case 59: f.brush2.lbHatch = std::uintptr_t(std::uint32_t(v)); break;
        case 61: f.brush3.lbStyle = UINT(v); break;
        case 62: f.brush3.lbHatch = std::uintptr_t(std::uint32_t(v)); break;
        // The shape base writes the circles' colour a second time.
        case 75: f.couleur_numerique_du_dessin_des_cercles = c; break;
        case 68: f.size_array_hachure = std::uint16_t(v); break;
        case 71: f.fondu_nombre_d_etape = v; break;
        case 72: f.fondu_intervalle_de_temps = v; break;
        case 126:
          f.rop2 = v;
          ++position_;
          return;
        default: {
          const Champ_de_style* champ = champ_de_style_bio(r.tag);
          if (champ == nullptr) break;
          if (champ->sorte != Sorte_de_champ::texte) {
            poser_le_nombre(f, *champ, v);
            break;
          }
          std::string t;
          if (!decodage_d_une_string(v, t)) throw std::out_of_range(champ->nom);
          champ->poser_texte(f, texte_ansi_du_fichier_bio(t));
          break;
        }
      }
    }
  } catch (...) {
    // The shape keeps what was read; the element reader goes on from here.
    Signaler_l_echec("Lecture du style d'un élément du fichier .bio");
  }
}
