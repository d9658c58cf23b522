// The style blocks of the native text form: fill gradient, line gradient,
// pen motif, shadow, mirror, relief, rays, projection, light, hatching and
// outline border, each into its record of the element's style.

#include <memory>

#include "io/imporato_p.h"
#include "io/imporato_services.h"
#include "model/index_color.h"   // T_Col_point_couleur, T_index_color
#include "model/tforme_color.h"  // tforme_color and its records
#include "foundation/relation.h"  // _10mm_to_log_pouce
#include "model/var_nom_qualite.h"  // Tvar_nom_qualite and its kinds

namespace {

bool est_1() { return extract_integer() == 1; }
LongBool drapeau_1() { return est_1() ? -1 : 0; }
LongBool drapeau_non_0() { return extract_integer() != 0 ? -1 : 0; }

// The colour stops of one block: the first stop replaces the list's stops.
class Arrets {
 public:
  Arrets(T_Col_point_couleur*& liste, bool zero_une_fois, bool effacer_la_position)
      : liste_(&liste), zero_une_fois_(zero_une_fois), effacer_(effacer_la_position) {}
  Arrets(std::unique_ptr<T_Col_point_couleur>& liste, bool zero_une_fois, bool effacer_la_position)
      : unique_(&liste), zero_une_fois_(zero_une_fois), effacer_(effacer_la_position) {}

  void position() { position_ = extract_integer(); }
  // An "RGB" line; `lire_d_abord`: the colour is read even when the stop is refused.
  void couleur(bool lire_d_abord = true) {
    if (lire_d_abord || accepte()) {
      const COLORREF c = extract_RGB();
      if (!accepte()) return;
      ajouter(c);
    }
  }
  void transparence() {
    transparence_ = extract_integer();
    if (dernier_) dernier_->transparent = transparence_;
  }

 private:
  bool accepte() const {
    if (position_ == kPas_de_valeur || fini_) return false;
    if (position_ == 0 && zero_une_fois_ && zero_vu_) return false;
    return true;
  }
  T_Col_point_couleur* liste() {
    if (unique_) {
      if (!*unique_) *unique_ = std::make_unique<T_Col_point_couleur>();
      return unique_->get();
    }
    if (*liste_ == nullptr) *liste_ = new T_Col_point_couleur;
    return *liste_;
  }
  void ajouter(COLORREF c) {
    T_Col_point_couleur* l = liste();
    if (!vide_) {
      l->Clear();
      vide_ = true;
    }
    auto* s = transparence_ == kPas_de_valeur ? new T_index_color(position_, c, true)
                                              : new T_index_color(position_, c, transparence_, true);
    l->insert(s);
    dernier_ = s;
    if (position_ == 0) zero_vu_ = true;
    if (position_ == 1000) fini_ = true;
    if (effacer_) position_ = kPas_de_valeur;
  }

  T_Col_point_couleur** liste_ = nullptr;
  std::unique_ptr<T_Col_point_couleur>* unique_ = nullptr;
  bool zero_une_fois_, effacer_;
  std::int32_t position_ = kPas_de_valeur;
  std::int32_t transparence_ = kPas_de_valeur;
  bool vide_ = false, zero_vu_ = false, fini_ = false;
  T_index_color* dernier_ = nullptr;
};

// Reads lines until "}" (true) or "*EOF" (false), handing each to `cle`.
template <typename F>
bool lignes_du_bloc(Tlecture_ato& l, F cle, bool fin_prefixe = false) {
  while (true) {
    ligne_courante = read_in_ligne(l);
    if (ligne_courante == "*EOF") return false;
    if (fin_prefixe ? (!ligne_courante.empty() && ligne_courante[0] == '}') : ligne_courante == "}") return true;
    if (cle()) return true;
  }
}

bool lecture_gradiant(Tlecture_ato& l, tforme_color& s, std::int32_t version) {
  Trec_degra& d = s.degrader;
  if (line_contain("gradiant type=circle_strobo")) d.degrader = degra_circulaire_strobo;
  else if (line_contain("gradiant type=circle")) d.degrader = degra_circulaire;
  else if (line_contain("gradiant type=parallele")) d.degrader = degra_parallele;
  else if (line_contain("gradiant type=square_strobo")) d.degrader = degra_carre_strobo;
  else if (line_contain("gradiant type=square")) d.degrader = degra_carre;
  else if (line_contain("gradiant type=two_plot")) d.degrader = degra_deux_point;
  d.centrex = 50;
  d.centrey = 50;
  d.pas = _10mm_to_log_pouce(50);
  d.pas_variable = 0;
  d.check_hls = false;
  Arrets arrets(s.col_degra, true, true);
  return lignes_du_bloc(
      l,
      [&]() {
        if (line_contain("gradiant rgb")) {
          d.check_hls = false;
          return version == 3;
        }
        if (line_contain("gradiant exp")) d.check_exp = est_1();
        else if (line_contain("path gradual")) d.bool_sur_les_chemins = est_1();
        else if (line_contain("twice frame")) d.bool_doubler_la_trame = est_1();
        else if (line_contain("gradiant hls")) {
          d.check_hls = true;
          return version == 3;
        } else if (line_contain("gradiant step")) d.pas = extract_integer();
        else if (line_contain("gradiant angle")) d.angle = extract_integer();
        else if (line_contain("gradiant xcenter")) d.centrex = extract_integer();
        else if (line_contain("gradiant ycenter")) d.centrey = extract_integer();
        else if (line_contain("x1")) d.x1 = extract_integer();
        else if (line_contain("y1")) d.y1 = extract_integer();
        else if (line_contain("x2")) d.x2 = extract_integer();
        else if (line_contain("y2")) d.y2 = extract_integer();
        else if (line_contain("pos")) arrets.position();
        else if (line_contain("trans")) arrets.transparence();
        else if (line_contain("RGB")) arrets.couleur();
        return false;
      },
      true);
}

}  // namespace

bool lecture_d_un_bloc_de_style(Tlecture_ato& l, tforme_color& s, bool gradient_exact, IMPATO& resultat) {
  resultat = IMPATO_Ok;
  auto fin = [&](bool fini, LongBool& activer) {
    if (fini) activer = -1;
    else resultat = IMPATO_end_of_file_premature;
    return true;
  };
  const bool gradient = gradient_exact ? (ligne_courante == "gradiant type=circle" ||
                                          ligne_courante == "gradiant type=parallele" ||
                                          line_contain("gradiant type=square") ||
                                          line_contain("gradiant type=circle_strobo") ||
                                          line_contain("gradiant type=two_plot"))
                                       : (line_contain("gradiant type=circle") || line_contain("gradiant type=parallele") ||
                                          line_contain("gradiant type=square") || line_contain("gradiant type=two_plot"));
  if (gradient) {
    if (!lecture_gradiant(l, s, etat_de_vue_lu.version)) resultat = IMPATO_end_of_file_premature;
    return true;
  }
  if (line_contain("Line Gradian on")) {
    Trec_gradian& g = s.rec_gradian;
    Arrets arrets(s.col_degra, true, false);
    return fin(lignes_du_bloc(l,
                              [&]() {
                                if (line_contain("Stroke weight")) s.epaisseur = extract_integer();
                                else if (line_contain("Stroke hls")) g.gradian_tls = drapeau_1();
                                else if (line_contain("Stroke exp")) g.gradian_exp = drapeau_1();
                                else if (line_contain("Stroke fine")) g.gradian_avec_finesse = drapeau_1();
                                else if (line_contain("pos")) arrets.position();
                                else if (line_contain("RGB")) arrets.couleur();
                                return false;
                              }),
               g.activer);
  }
  if (line_contain("Style ligne on")) {
    TRec_tansfert_Motif_plume& m = s.rec_motif_plume;
    std::int32_t* tailles[4] = {&m.Size_1, &m.Size_2, &m.Size_3, &m.Size_4};
    std::int32_t* trans[4] = {&m.Transparent_1, &m.Transparent_2, &m.Transparent_3, &m.Transparent_4};
    LongBool active = 0;
    fin(lignes_du_bloc(l,
                       [&]() {
                         for (int i = 0; i < 4; ++i) {
                           const std::string n = std::to_string(i + 1);
                           if (line_contain("Size_" + n)) *tailles[i] = extract_integer();
                           else if (line_contain("Trans_" + n)) *trans[i] = extract_integer();
                           else if (line_contain("Color_" + n)) m.Color_Motifs_des_plumes[i] = std::uint32_t(extract_integer());
                         }
                         return false;
                       }),
        active);
    m.activer = active != 0;
    return true;
  }
  if (line_contain("Shadow on")) {
    Trec_Ombre& o = s.rec_ombre;
    o.activer = 0;
    o.sinus = 0;
    o.longeur = 100;
    o.epaisseur_ombre = 6;
    o.decalage = 0;
    o.nbetape = 10;
    o.color_devant = 0;
    o.color_fond = 0xFFFFFF;
    Arrets arrets(o.col_ombre, true, true);
    return fin(lignes_du_bloc(l,
                              [&]() {
                                if (line_contain("Sinusoide on")) o.sinus = -1;
                                else if (line_contain("Length")) o.longeur = extract_integer();
                                else if (line_contain("Offset")) o.decalage = extract_integer();
                                else if (line_contain("Number Step")) o.nbetape = extract_integer();
                                else if (line_contain("Strong=")) o.epaisseur_ombre = extract_integer();
                                else if (line_contain("Front")) o.color_devant = extract_RGB();
                                else if (line_contain("End")) o.color_fond = extract_RGB();
                                else if (line_contain("Ombre multiple")) o.Check_color_multiple = drapeau_1();
                                else if (line_contain("shadow rgb")) o.Check_HLS = 0;
                                else if (line_contain("shadow hls")) o.Check_HLS = -1;
                                else if (line_contain("shadow exp")) o.Check_Exp = drapeau_1();
                                else if (line_contain("shadow transparency")) o.Check_transparence = drapeau_1();
                                else if (line_contain("shadow percent")) o.Valeur_Transparence = extract_integer();
                                else if (line_contain("shadow variable")) o.Check_Variable = drapeau_1();
                                else if (line_contain("Angle")) o.angle = extract_integer();
                                else if (line_contain("pos")) arrets.position();
                                else if (line_contain("RGB")) arrets.couleur(false);
                                return false;
                              }),
               o.activer);
  }
  if (line_contain("Mirror on")) {
    TRec_mirroir& m = s.rec_mirroir;
    m = TRec_mirroir{};
    m.mirroir_transparence = 255;
    m.bool_couleur_unis = -1;
    return fin(lignes_du_bloc(l,
                              [&]() {
                                if (line_contain("Offset")) m.mirroir_decalage = extract_integer();
                                else if (line_contain("Trans")) m.mirroir_transparence = extract_integer();
                                else if (line_contain("United")) m.bool_couleur_unis = drapeau_1();
                                else if (line_contain("Graduate")) m.bool_couleur_graduelle = drapeau_1();
                                return false;
                              }),
               m.activer);
  }
  if (line_contain("Relief on")) {
    Trec_Relief& r = s.rec_relief;
    r.check_Smoothing = -1;
    Arrets arrets(r.col_relief, false, true);
    return fin(lignes_du_bloc(l,
                              [&]() {
                                if (line_contain("Length")) r.longeur = extract_integer();
                                else if (line_contain("Light")) r.lumiere = extract_integer();
                                else if (line_contain("Minimum")) r.minimum = extract_integer();
                                else if (line_contain("Relief color")) r.color = extract_RGB();
                                else if (line_contain("Angle")) r.angle = extract_integer();
                                else if (line_contain("Relief multiple")) r.check_multiple_color_relief = drapeau_non_0();
                                else if (line_contain("Fuite transparence")) r.check_transparence_du_chemin = drapeau_1();
                                else if (line_contain("Line de fuite")) r.check_ligne_de_fuite = drapeau_non_0();
                                else if (line_contain("Relief Smooth")) r.check_Smoothing = drapeau_non_0();
                                else if (line_contain("Width line")) r.width_ligne_de_fuite = extract_integer();
                                else if (line_contain("Check hls")) r.Check_relief_HLS = drapeau_non_0();
                                else if (line_contain("Transition")) r.Check_transition_du_chemin = drapeau_non_0();
                                else if (line_contain("Ondulate")) r.relief_ondulatoire = drapeau_non_0();
                                else if (line_contain("Symetric")) r.relief_symetrique = drapeau_non_0();
                                else if (line_contain("Simple deep")) r.relief_simple_profondeur = drapeau_non_0();
                                else if (line_contain("Roue de paon bordure")) r.relief_Roue_de_paon_bordure = drapeau_non_0();
                                else if (line_contain("Roue de paon reliée") || line_contain("Roue de paon relier"))
                                  r.relief_Roue_de_paon_relier = drapeau_non_0();
                                else if (line_contain("Roue de paon")) r.relief_Roue_de_paon = drapeau_non_0();
                                else if (line_contain("Ray sinusoidal")) r.relief_Ray_sinusoidal = drapeau_non_0();
                                else if (line_contain("Number spire")) r.edit_nombre_boucle = extract_integer();
                                else if (line_contain("pos")) arrets.position();
                                else if (line_contain("RGB")) arrets.couleur();
                                return false;
                              }),
               r.activer);
  }
  if (line_contain("Ray on")) {
    TRec_Rayon& r = s.rec_rayon;
    Arrets arrets(s.col_degra, true, false);
    return fin(lignes_du_bloc(l,
                              [&]() {
                                if (line_contain("Angle")) r.rayon_direction = extract_integer();
                                else if (line_contain("Length")) r.rayon_longeur = extract_integer();
                                else if (line_contain("Number of element")) r.rayon_nombre_d_element = extract_integer();
                                else if (line_contain("Ray transitions")) r.rayon_check_couleurs_transitions = est_1();
                                else if (line_contain("Ray by segment")) r.rayon_check_par_segment = est_1();
                                else if (line_contain("Ray hls")) r.rayon_check_hls = est_1();
                                else if (line_contain("Ray exp")) r.rayon_check_exp = est_1();
                                else if (line_contain("pos")) arrets.position();
                                else if (line_contain("RGB")) arrets.couleur();
                                return false;
                              }),
               r.activer);
  }
  if (line_contain("Projection on")) {
    Trec_point_de_fuite& p = s.rec_point_de_fuite;
    p.methode_arc_en_ciel = p.methode_gradians_gris = p.methode_faire_varier_l_intensite_au_millieu =
        p.methode_faire_varier_l_intensite_au_millieu_plus_clair = 0;
    p.methode_inverse_le_border = false;
    return fin(lignes_du_bloc(l,
                              [&]() {
                                if (line_contain("Angle")) p.vers_point_de_fuite = extract_integer();
                                else if (line_contain("Length")) p.distance_du_centre_au_point_de_fuite = extract_integer();
                                else if (line_contain("Arc_en_ciel")) p.methode_arc_en_ciel = drapeau_1();
                                else if (line_contain("Gradians_gray")) p.methode_gradians_gris = drapeau_1();
                                else if (line_contain("Middle intensity")) p.methode_faire_varier_l_intensite_au_millieu = drapeau_1();
                                else if (line_contain("More clear")) p.methode_faire_varier_l_intensite_au_millieu_plus_clair = drapeau_1();
                                else if (line_contain("Border inverted")) p.methode_inverse_le_border = est_1();
                                else if (line_contain("Enable_conic_connect")) p.enable_tronc_de_cone_relier = est_1();
                                else if (line_contain("Enable_conic")) p.enable_tronc_de_cone = est_1();
                                else if (line_contain("Strong_conic")) p.distance_de_projection_de_l_arrondit = extract_integer();
                                else if (line_contain("Effet_teepee")) p.enable_effet_teepee = est_1();
                                else if (line_contain("Polygon closed")) p.bool_close_fermeture_polygone = est_1();
                                return false;
                              }),
               p.activer);
  }
  if (line_contain("Light on")) {
    TRec_lumiere& m = s.rec_lumiere;
    m.binaire = m.paralelle = m.oblique = m.rectangulaire = m.circulaire = 0;
    return fin(lignes_du_bloc(l,
                              [&]() {
                                if (line_contain("Binary")) m.binaire = -1;
                                else if (line_contain("Paralelle")) m.paralelle = -1;
                                else if (line_contain("Oblique")) m.oblique = -1;
                                else if (line_contain("Lenght")) m.longeur = extract_integer();
                                else if (line_contain("With Rectangle") || line_contain("Rectangle")) m.rectangulaire = -1;
                                else if (line_contain("With circle") || line_contain("Circle")) m.circulaire = -1;
                                else if (line_contain("Light color")) m.Color = extract_RGB();
                                else if (line_contain("Angle")) m.angle = extract_integer();
                                return false;
                              }),
               m.activer);
  }
  if (line_contain("Hatching on")) {
    Trec_hachure& h = s.rec_hachure;
    h.activer_uno = -1;
    h.activer_dos = 0;
    h.bool_tiretet = 0;
    bool premiere_couleur = true;
    if (!lignes_du_bloc(l, [&]() {
          if (line_contain("espacement")) h.espacement = extract_integer();
          else if (line_contain("width one")) h.num_width_une = extract_integer();
          else if (line_contain("width dos")) h.num_width_dos = extract_integer();
          else if (line_contain("double")) h.activer_dos = -1;
          else if (line_contain("dashed")) h.bool_tiretet = -1;
          else if (line_contain("associate")) {
          } else if (line_contain("RGB")) {
            (premiere_couleur ? h.color_hach_uno : h.color_hach_dos) = extract_RGB();
            premiere_couleur = false;
          } else if (line_contain("first angle")) h.angle_uno = extract_integer();
          else if (line_contain("second angle")) h.angle_dos = extract_integer();
          return false;
        }))
      resultat = IMPATO_end_of_file_premature;
    return true;
  }
  if (line_contain("Border on")) {
    TRec_outline& o = s.rec_outline;
    return fin(lignes_du_bloc(l,
                              [&]() {
                                if (line_contain("border_outline_with_hls_color")) o.border_outline_with_hls_color = drapeau_1();
                                else if (line_contain("border_outline_lighty")) o.border_outline_lighty = drapeau_1();
                                else if (line_contain("outline_border_relier")) o.outline_border_relier = drapeau_1();
                                else if (line_contain("border_outline_show_the_way_as_a_light"))
                                  o.border_outline_show_the_way_as_a_light = drapeau_1();
                                else if (line_contain("border_outline_progress_outside"))
                                  o.border_outline_progress_outside = drapeau_non_0();
                                else if (line_contain("border_outline_repartition_hls"))
                                  o.border_outline_repartition_hls = drapeau_non_0();
                                else if (line_contain("border_outline_sinusoidale")) o.border_outline_sinusoidale = extract_integer();
                                else if (line_contain("border_outline")) o.border_outline_size = extract_integer();
                                return false;
                              }),
               o.activer);
  }
  return false;
}

IMPATO lecture_des_Variables(Tlecture_ato& l, tforme_color& s) {
  std::string type, nom, donnee;
  Tvar_nom_qualite* derniere = nullptr;
  while (true) {
    ligne_courante = read_in_ligne(l);
    if (ligne_courante == "*EOF") return IMPATO_end_of_file_premature;
    if (ligne_courante == "}") return IMPATO_Ok;
    if (line_contain("Type")) type = decode_string();
    else if (line_contain("Name")) nom = decode_string();
    else if (line_contain("Data")) donnee = decode_string();
    else if (line_contain("Color")) {
      const auto couleur = std::uint32_t(extract_integer());
      Tvar_nom_qualite* v = nullptr;
      if (type == "libeler") v = new Tvar_nom_qualite_libeler(nom, donnee, couleur, "");
      else if (type == "numeric") v = new Tvar_nom_qualite_numeric(nom, donnee, couleur, "");
      else if (type == "date") v = new Tvar_nom_qualite_unedate(nom, donnee, couleur, "");
      if (v == nullptr) continue;
      if (!s.ses_variables) s.ses_variables = std::make_unique<metalist>();
      s.ses_variables->insert(v);
      derniere = v;
    } else if (line_contain("Texture") && derniere != nullptr) {
      copier_dans(derniere->nom_de_la_texture, decode_string());
    }
  }
}
