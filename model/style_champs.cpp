// The table of the style record's effect fields (see model/style_champs.h).
// One row per field, block by block in the records' declared order. A
// row's ranks give its place in each format; the keys, tags and labels are
// those that stored files and other readers already know, spelling and
// oddities included.

#include "model/style_champs.h"

#include <algorithm>  // stable_sort
#include <array>
#include <map>

#include "model/tforme_color.h"

namespace {

using B = Bloc_de_style;
using S = Sorte_de_champ;
using R = Regle_de_lecture;
using F = Forme_ato;
using A = Forme_arbre;

// ---- row helpers ----------------------------------------------------------------------

constexpr Cle_ato egal(std::int32_t rang, const char* cle, R regle = R::valeur, std::int32_t chaine = 0) {
  return {F::egal, rang, cle, chaine, regle};
}
constexpr Cle_ato seule(F forme, std::int32_t rang, const char* cle, const char* si_non = nullptr) {
  return {forme, rang, cle, 0, R::valeur, si_non};
}
constexpr Cle_ato lu_comme(Cle_ato a, const char* lu) {
  a.lu = lu;
  return a;
}
constexpr Cle_ato lu_aussi(Cle_ato a, const char* aussi) {
  a.lu_aussi = aussi;
  return a;
}
constexpr Enregistrement_bio bio(std::int32_t tag, std::int32_t rang, R regle = R::valeur) { return {tag, rang, regle}; }
constexpr Balise_xml xml(const char* balise, std::int32_t rang) { return {balise, rang}; }
constexpr Entree_arbre arbre(A forme, std::int32_t rang, const char* libelle, const char* suffixe = "") {
  return {forme, rang, libelle, suffixe};
}

constexpr Cle_ato pas_d_ato{};
constexpr Enregistrement_bio pas_de_bio{};
constexpr Balise_xml pas_de_xml{};
constexpr Entree_arbre pas_d_arbre{};

// The name and the two accessors of a field of the style record.
#define CHAMP(membre)                                                                    \
  #membre, [](const tforme_color& f) { return static_cast<std::int64_t>(f.membre); }, \
      [](tforme_color& f, std::int64_t v) { poser_champ(f.membre, v); }

// clang-format off
const Champ_de_style kChamps[] = {
    // ---- fill gradient: the text form writes its stops first, then the
    // fields; the binary form writes the fields below the stop rank only
    // for a gradient.
    {CHAMP(degrader.pas), B::degrade, S::entier, egal(51, "gradiant step"), bio(6029, 1), xml("step", 1), pas_d_arbre},
    {CHAMP(degrader.pas_variable), B::degrade, S::entier, pas_d_ato, bio(6030, 2), xml("varying", 2), pas_d_arbre},
    {CHAMP(degrader.angle), B::degrade, S::entier, egal(52, "gradiant angle"), bio(6031, 3), xml("angle", 3), pas_d_arbre},
    {CHAMP(degrader.centrex), B::degrade, S::entier, egal(53, "gradiant xcenter"), bio(6032, 4), xml("xcenter", 4), pas_d_arbre},
    // 6055 is out of sequence: old files have it there.
    {CHAMP(degrader.centrey), B::degrade, S::entier, egal(54, "gradiant ycenter"), bio(6055, 5), xml("ycenter", 5), pas_d_arbre},
    {CHAMP(degrader.check_hls), B::degrade, S::drapeau, seule(F::alternative, 59, "gradiant hls", "gradiant rgb"), bio(6033, 6, R::non_0), xml("HLS", 6), pas_d_arbre},
    {CHAMP(degrader.check_exp), B::degrade, S::drapeau, egal(60, "gradiant exp", R::si_1), bio(6034, 7, R::non_0), pas_de_xml, pas_d_arbre},
    {CHAMP(degrader.x1), B::degrade, S::entier, egal(55, "x1"), bio(6035, 8), pas_de_xml, pas_d_arbre},
    {CHAMP(degrader.y1), B::degrade, S::entier, egal(56, "y1"), bio(6036, 9), pas_de_xml, pas_d_arbre},
    {CHAMP(degrader.x2), B::degrade, S::entier, egal(57, "x2"), bio(6037, 10), pas_de_xml, pas_d_arbre},
    {CHAMP(degrader.y2), B::degrade, S::entier, egal(58, "y2"), bio(6038, 11), pas_de_xml, pas_d_arbre},
    {CHAMP(degrader.bool_sur_les_chemins), B::degrade, S::drapeau, egal(61, "path gradual", R::si_1), bio(6040, 51, R::non_0), pas_de_xml, pas_d_arbre},
    {CHAMP(degrader.bool_doubler_la_trame), B::degrade, S::drapeau, egal(62, "twice frame", R::si_1), bio(6061, 52, R::non_0), pas_de_xml, pas_d_arbre},

    // ---- stroke gradient. The stroke width is the shape's own (its binary
    // record belongs to the shape base), repeated in this text block.
    {CHAMP(epaisseur), B::gradian, S::entier, egal(1, "Stroke weight"), pas_de_bio, pas_de_xml, arbre(A::valeur, 1, "Gradian Stroke: ")},
    {CHAMP(rec_gradian.gradian_avec_finesse), B::gradian, S::drapeau, egal(2, "Stroke fine", R::si_1), bio(92, 1, R::si_1), pas_de_xml, arbre(A::booleen, 3, "Gradian fin")},
    {CHAMP(rec_gradian.gradian_tls), B::gradian, S::drapeau, egal(3, "Stroke hls", R::si_1), bio(93, 2, R::si_1), pas_de_xml, arbre(A::booleen, 2, "Gradian Hue lum sat")},
    {CHAMP(rec_gradian.gradian_exp), B::gradian, S::drapeau, egal(4, "Stroke exp", R::si_1), bio(94, 3, R::si_1), pas_de_xml, pas_d_arbre},

    // ---- pen motif
    {CHAMP(rec_motif_plume.Size_1), B::motif_plume, S::entier, egal(1, "Size_1"), pas_de_bio, pas_de_xml, pas_d_arbre},
    {CHAMP(rec_motif_plume.Transparent_1), B::motif_plume, S::entier, egal(5, "Trans_1"), pas_de_bio, pas_de_xml, pas_d_arbre},
    {CHAMP(rec_motif_plume.Size_2), B::motif_plume, S::entier, egal(2, "Size_2"), pas_de_bio, pas_de_xml, pas_d_arbre},
    {CHAMP(rec_motif_plume.Transparent_2), B::motif_plume, S::entier, egal(6, "Trans_2"), pas_de_bio, pas_de_xml, pas_d_arbre},
    {CHAMP(rec_motif_plume.Size_3), B::motif_plume, S::entier, egal(3, "Size_3"), pas_de_bio, pas_de_xml, pas_d_arbre},
    {CHAMP(rec_motif_plume.Transparent_3), B::motif_plume, S::entier, egal(7, "Trans_3"), pas_de_bio, pas_de_xml, pas_d_arbre},
    {CHAMP(rec_motif_plume.Size_4), B::motif_plume, S::entier, egal(4, "Size_4"), pas_de_bio, pas_de_xml, pas_d_arbre},
    {CHAMP(rec_motif_plume.Transparent_4), B::motif_plume, S::entier, egal(8, "Trans_4"), pas_de_bio, pas_de_xml, pas_d_arbre},
    // The motif colours are written as plain numbers.
    {CHAMP(rec_motif_plume.Color_Motifs_des_plumes[0]), B::motif_plume, S::entier, egal(9, "Color_1"), pas_de_bio, pas_de_xml, pas_d_arbre},
    {CHAMP(rec_motif_plume.Color_Motifs_des_plumes[1]), B::motif_plume, S::entier, egal(10, "Color_2"), pas_de_bio, pas_de_xml, pas_d_arbre},
    {CHAMP(rec_motif_plume.Color_Motifs_des_plumes[2]), B::motif_plume, S::entier, egal(11, "Color_3"), pas_de_bio, pas_de_xml, pas_d_arbre},
    {CHAMP(rec_motif_plume.Color_Motifs_des_plumes[3]), B::motif_plume, S::entier, egal(12, "Color_4"), pas_de_bio, pas_de_xml, pas_d_arbre},

    // ---- shadow
    {CHAMP(rec_ombre.sinus), B::ombre, S::drapeau, seule(F::presence, 1, "Sinusoide on"), bio(818, 9, R::non_0), xml("sinus", 1), arbre(A::libelle, 7, "Ombre sinusoïdale")},
    {CHAMP(rec_ombre.longeur), B::ombre, S::entier, egal(2, "Length"), bio(810, 1), xml("longeur", 2), arbre(A::dixiemes_de_mm, 2, "Ombre longeur = ")},
    {CHAMP(rec_ombre.decalage), B::ombre, S::entier, egal(4, "Offset"), bio(812, 3), xml("decalage", 4), arbre(A::valeur, 4, "Ombre decalage = ")},
    // The reader has always wanted the "=" here.
    {CHAMP(rec_ombre.epaisseur_ombre), B::ombre, S::entier, egal(3, "Strong="), bio(819, 4), xml("epaisseur", 3), arbre(A::valeur, 3, "Ombre epaisseur = ")},
    {CHAMP(rec_ombre.nbetape), B::ombre, S::entier, egal(5, "Number Step"), bio(811, 2), pas_de_xml, pas_d_arbre},
    {CHAMP(rec_ombre.Check_color_multiple), B::ombre, S::drapeau, egal(8, "Ombre multiple", R::si_1, 1741), bio(8100, 51, R::non_0), pas_de_xml, pas_d_arbre},
    {CHAMP(rec_ombre.Check_HLS), B::ombre, S::drapeau, seule(F::alternative, 51, "shadow hls", "shadow rgb"), bio(8101, 52, R::non_0), pas_de_xml, pas_d_arbre},
    {CHAMP(rec_ombre.Check_Exp), B::ombre, S::drapeau, egal(52, "shadow exp", R::si_1), bio(8102, 53, R::non_0), pas_de_xml, pas_d_arbre},
    {CHAMP(rec_ombre.Check_transparence), B::ombre, S::drapeau, egal(53, "shadow transparency", R::si_1), bio(8103, 54, R::non_0), pas_de_xml, pas_d_arbre},
    {CHAMP(rec_ombre.Valeur_Transparence), B::ombre, S::entier, egal(54, "shadow percent"), bio(813, 5), pas_de_xml, pas_d_arbre},
    {CHAMP(rec_ombre.Check_Variable), B::ombre, S::drapeau, egal(55, "shadow variable", R::si_1), bio(8104, 55, R::non_0), pas_de_xml, pas_d_arbre},
    {CHAMP(rec_ombre.angle), B::ombre, S::entier, egal(56, "Angle"), bio(814, 6), xml("angle", 7), arbre(A::valeur, 1, "Ombre angle = ", "°")},
    {CHAMP(rec_ombre.color_devant), B::ombre, S::couleur, lu_comme(egal(6, "Front color"), "Front"), bio(815, 7), xml("color_devant", 5), arbre(A::libelle, 5, "Ombre couleur avant")},
    {CHAMP(rec_ombre.color_fond), B::ombre, S::couleur, lu_comme(egal(7, "End color"), "End"), bio(816, 8), xml("color_fond", 6), arbre(A::libelle, 6, "Ombre couleur arriere")},

    // ---- mirror
    {CHAMP(rec_mirroir.mirroir_decalage), B::mirroir, S::entier, egal(1, "Offset"), bio(860, 1), pas_de_xml, pas_d_arbre},
    {CHAMP(rec_mirroir.mirroir_transparence), B::mirroir, S::entier, egal(2, "Trans"), bio(861, 2), pas_de_xml, pas_d_arbre},
    {CHAMP(rec_mirroir.bool_couleur_unis), B::mirroir, S::drapeau, egal(3, "United", R::si_1), pas_de_bio, pas_de_xml, pas_d_arbre},
    {CHAMP(rec_mirroir.bool_couleur_graduelle), B::mirroir, S::drapeau, egal(4, "Graduate", R::si_1), pas_de_bio, pas_de_xml, pas_d_arbre},

    // ---- relief. The text keys come from the string table; the stops of a
    // multiple-colour relief follow "Relief multiple".
    {CHAMP(rec_relief.angle), B::relief, S::entier, egal(5, "angle", R::valeur, 663), bio(820, 1), xml("angle", 5), arbre(A::valeur, 1, "Relief angle = ", "°")},
    {CHAMP(rec_relief.longeur), B::relief, S::entier, egal(1, "Length", R::valeur, 700), bio(821, 2), xml("longeur", 1), arbre(A::valeur, 2, "Relief longeur = ")},
    {CHAMP(rec_relief.lumiere), B::relief, S::entier, egal(2, "Light", R::valeur, 705), bio(822, 3), xml("lumiere", 2), arbre(A::valeur, 3, "Relief lumière = ", "%")},
    {CHAMP(rec_relief.minimum), B::relief, S::entier, egal(3, "Minimum", R::valeur, 706), bio(823, 4), xml("minimum", 3), arbre(A::valeur, 4, "Relief minimum = ", "%")},
    {CHAMP(rec_relief.check_transparence_du_chemin), B::relief, S::drapeau, egal(52, "Fuite transparence", R::si_1, 1093), bio(8203, 51, R::non_0), xml("check_transparence_du_chemin", 7), pas_d_arbre},
    {CHAMP(rec_relief.check_ligne_de_fuite), B::relief, S::drapeau, egal(51, "Line de fuite", R::non_0, 1089), bio(8204, 52, R::non_0), xml("check_ligne_de_fuite", 6), pas_d_arbre},
    {CHAMP(rec_relief.width_ligne_de_fuite), B::relief, S::entier, egal(53, "Width line", R::valeur, 1090), bio(827, 8), xml("width_ligne_de_fuite", 8), pas_d_arbre},
    {CHAMP(rec_relief.check_multiple_color_relief), B::relief, S::drapeau, egal(6, "Relief multiple", R::non_0, 1473), bio(8205, 53, R::non_0), xml("multiple_color_relief", 9), arbre(A::booleen, 6, "Relief de multiple couleur")},
    {CHAMP(rec_relief.Check_relief_HLS), B::relief, S::drapeau, egal(54, "Check hls", R::non_0, 1091), bio(8206, 54, R::non_0), xml("check_relief_HLS", 10), arbre(A::booleen, 7, "Relief avec TLS")},
    {CHAMP(rec_relief.Check_relief_Exp), B::relief, S::drapeau, egal(55, "Check Exp", R::non_0, 1092), bio(8207, 55, R::non_0), pas_de_xml, arbre(A::booleen, 8, "Relief avec Exp")},
    {CHAMP(rec_relief.check_Smoothing), B::relief, S::drapeau, egal(56, "Relief Smooth", R::non_0), bio(8218, 66, R::non_0), pas_de_xml, arbre(A::booleen, 9, "Relief Smooth")},
    {CHAMP(rec_relief.Check_transition_du_chemin), B::relief, S::drapeau, egal(59, "Transition", R::non_0, 1083), bio(8208, 56, R::non_0), xml("transition_du_chemin", 12), arbre(A::booleen, 12, "Relief transition du chemin")},
    {CHAMP(rec_relief.relief_ondulatoire), B::relief, S::drapeau, egal(60, "Ondulate", R::non_0, 1084), bio(8210, 58, R::non_0), xml("ondulatoire", 13), arbre(A::booleen, 13, "Relief ondulatoire")},
    {CHAMP(rec_relief.relief_symetrique), B::relief, S::drapeau, egal(61, "Symetric", R::non_0, 1085), bio(8211, 59, R::non_0), xml("symetrique", 14), arbre(A::booleen, 14, "Relief symétrique")},
    {CHAMP(rec_relief.relief_Ray_sinusoidal), B::relief, S::drapeau, egal(66, "Ray sinusoidal", R::non_0, 1087), bio(8212, 60, R::non_0), xml("ray_sinusoidal", 19), arbre(A::booleen, 19, "Relief Rayon sinusoïdale")},
    {CHAMP(rec_relief.edit_nombre_boucle), B::relief, S::entier, egal(67, "Number spire", R::valeur, 1088), bio(825, 6), xml("periodic_number", 20), arbre(A::valeur, 20, "Relief Ray numbre boucle= ")},
    {CHAMP(rec_relief.relief_Roue_de_paon), B::relief, S::drapeau, egal(63, "Roue de paon", R::non_0, 1006), bio(8213, 61, R::non_0), xml("roue_de_paon", 16), arbre(A::booleen, 16, "Relief Roue de paon")},
    {CHAMP(rec_relief.relief_Roue_de_paon_bordure), B::relief, S::drapeau, egal(64, "Roue de paon bordure", R::non_0, 1007), bio(8214, 62, R::non_0), xml("roue_de_paon_bordure", 17), arbre(A::booleen, 17, "Relief Roue de paon bordure")},
    {CHAMP(rec_relief.relief_Roue_de_paon_relier), B::relief, S::drapeau, lu_aussi(egal(65, "Roue de paon reliée", R::non_0, 1008), "Roue de paon relier"), bio(8215, 63, R::non_0), xml("roue_de_paon_relier", 18), arbre(A::booleen, 18, "Relief Roue de paon relier")},
    {CHAMP(rec_relief.radio_exclure_l_ecran_principal), B::relief, S::drapeau, pas_d_ato, bio(8217, 65, R::non_0), pas_de_xml, pas_d_arbre},
    {CHAMP(rec_relief.relief_simple_profondeur), B::relief, S::drapeau, egal(62, "Simple deep", R::non_0, 1086), bio(8216, 64, R::non_0), xml("simple_profondeur", 15), arbre(A::booleen, 15, "Relief simple profondeur")},
    {CHAMP(rec_relief.color), B::relief, S::couleur, egal(4, "Relief color", R::valeur, 707), bio(824, 5), xml("color", 4), arbre(A::libelle, 5, "Relief color")},
    {CHAMP(rec_relief.color_ligne_de_fuite), B::relief, S::couleur, pas_d_ato, bio(828, 9), pas_de_xml, pas_d_arbre},
    {CHAMP(rec_relief.check_qui_sestompe), B::relief, S::drapeau, egal(57, "Relief_qui_sestompe", R::non_0, 2427), bio(8209, 57, R::non_0), xml("check_qui_sestompe", 11), arbre(A::booleen, 10, "Relief qui s'estompe")},
    {CHAMP(rec_relief.decalage_lumiere), B::relief, S::entier, egal(58, "relief_decalage_lumiere", R::valeur, 2428), bio(826, 7), pas_de_xml, arbre(A::valeur, 11, "Relief décalage de la lumière= ", "°")},

    // ---- light: the kind and the frame are each one line, a choice.
    {CHAMP(rec_lumiere.binaire), B::lumiere, S::drapeau, seule(F::choix, 1, "Binary"), bio(8300, 4, R::non_0), xml("binaire", 1), arbre(A::libelle_si, 1, "Lumière binaire")},
    {CHAMP(rec_lumiere.paralelle), B::lumiere, S::drapeau, seule(F::choix, 2, "Paralelle"), bio(8301, 5, R::non_0), xml("paralelle", 2), arbre(A::libelle_si, 2, "Lumière parallèle")},
    {CHAMP(rec_lumiere.oblique), B::lumiere, S::drapeau, seule(F::choix, 3, "Oblique", "other"), bio(8302, 6, R::non_0), xml("oblique", 3), arbre(A::libelle_si, 3, "Lumière oblique")},
    {CHAMP(rec_lumiere.longeur), B::lumiere, S::entier, egal(4, "Lenght"), bio(830, 1), xml("longeur", 4), arbre(A::valeur, 5, "Lumière longeur: ")},
    {CHAMP(rec_lumiere.rectangulaire), B::lumiere, S::drapeau, lu_aussi(seule(F::choix, 5, "With Rectangle"), "Rectangle"), bio(8303, 7, R::non_0), xml("rectangulaire", 5), pas_d_arbre},
    {CHAMP(rec_lumiere.circulaire), B::lumiere, S::drapeau, lu_aussi(seule(F::choix, 6, "With circle", "With circle"), "Circle"), bio(8304, 8, R::non_0), xml("circulaire", 6), pas_d_arbre},
    {CHAMP(rec_lumiere.angle), B::lumiere, S::entier, egal(8, "Angle"), bio(831, 2), xml("angle", 8), arbre(A::valeur, 4, "Lumière angle: ", "°")},
    {CHAMP(rec_lumiere.Color), B::lumiere, S::couleur, egal(7, "Light color"), bio(832, 3), xml("color", 7), arbre(A::libelle, 6, "Lumière couleur")},

    // ---- rays
    {CHAMP(rec_rayon.rayon_direction), B::rayon, S::entier, egal(1, "Angle"), bio(870, 1), pas_de_xml, arbre(A::valeur, 1, "Rayon angle = ", "°")},
    {CHAMP(rec_rayon.rayon_longeur), B::rayon, S::entier, egal(2, "Length"), bio(871, 2), pas_de_xml, arbre(A::valeur, 2, "Rayon longeur = ")},
    {CHAMP(rec_rayon.rayon_nombre_d_element), B::rayon, S::entier, egal(3, "Number of element"), bio(872, 3), pas_de_xml, arbre(A::valeur, 3, "Rayon nb intermédiaire = ")},
    {CHAMP(rec_rayon.rayon_check_couleurs_transitions), B::rayon, S::drapeau, egal(4, "Ray transitions", R::si_1), bio(873, 4, R::si_1), pas_de_xml, arbre(A::booleen, 4, "Rayon de couleur multiple")},
    {CHAMP(rec_rayon.rayon_check_par_segment), B::rayon, S::drapeau, egal(5, "Ray by segment", R::si_1), bio(874, 5, R::si_1), pas_de_xml, pas_d_arbre},
    {CHAMP(rec_rayon.rayon_check_hls), B::rayon, S::drapeau, egal(6, "Ray hls", R::si_1), bio(875, 6, R::si_1), pas_de_xml, arbre(A::booleen, 5, "Rayon avec TLS")},
    {CHAMP(rec_rayon.rayon_check_exp), B::rayon, S::drapeau, egal(7, "Ray exp", R::si_1), bio(876, 7, R::si_1), pas_de_xml, arbre(A::booleen, 6, "Rayon avec Exp")},

    // ---- projection
    {CHAMP(rec_point_de_fuite.vers_point_de_fuite), B::projection, S::entier, egal(1, "Angle"), bio(3011, 1), pas_de_xml, pas_d_arbre},
    {CHAMP(rec_point_de_fuite.distance_du_centre_au_point_de_fuite), B::projection, S::entier, egal(2, "Length"), bio(3012, 2), pas_de_xml, pas_d_arbre},
    {CHAMP(rec_point_de_fuite.enable_tronc_de_cone), B::projection, S::drapeau, egal(3, "Enable_conic", R::si_1), bio(3013, 3, R::si_1), pas_de_xml, pas_d_arbre},
    {CHAMP(rec_point_de_fuite.enable_tronc_de_cone_relier), B::projection, S::drapeau, egal(4, "Enable_conic_connect", R::si_1), bio(3014, 4, R::si_1), pas_de_xml, pas_d_arbre},
    {CHAMP(rec_point_de_fuite.enable_effet_teepee), B::projection, S::drapeau, egal(5, "Effet_teepee", R::si_1), bio(3015, 5, R::si_1), pas_de_xml, pas_d_arbre},
    {CHAMP(rec_point_de_fuite.distance_de_projection_de_l_arrondit), B::projection, S::entier, egal(6, "Strong_conic"), bio(3016, 6), pas_de_xml, pas_d_arbre},
    {CHAMP(rec_point_de_fuite.methode_arc_en_ciel), B::projection, S::drapeau, egal(7, "Arc_en_ciel", R::si_1), bio(3017, 7, R::si_1), pas_de_xml, pas_d_arbre},
    {CHAMP(rec_point_de_fuite.methode_gradians_gris), B::projection, S::drapeau, egal(8, "Gradians_gray", R::si_1), bio(3018, 8, R::si_1), pas_de_xml, pas_d_arbre},
    {CHAMP(rec_point_de_fuite.methode_faire_varier_l_intensite_au_millieu), B::projection, S::drapeau, egal(9, "Middle intensity", R::si_1), bio(3019, 9, R::si_1), pas_de_xml, pas_d_arbre},
    {CHAMP(rec_point_de_fuite.methode_faire_varier_l_intensite_au_millieu_plus_clair), B::projection, S::drapeau, egal(10, "More clear", R::si_1), bio(3020, 10, R::si_1), pas_de_xml, pas_d_arbre},
    {CHAMP(rec_point_de_fuite.methode_inverse_le_border), B::projection, S::drapeau, egal(11, "Border inverted", R::si_1), bio(3021, 11, R::si_1), pas_de_xml, pas_d_arbre},
    {CHAMP(rec_point_de_fuite.bool_close_fermeture_polygone), B::projection, S::drapeau, egal(12, "Polygon closed", R::si_1), bio(3022, 12, R::si_1), pas_de_xml, pas_d_arbre},

    // ---- hatching: its two colours are bare "RGB" lines, in order.
    {CHAMP(rec_hachure.activer_dos), B::hachure, S::drapeau, seule(F::presence, 4, "double"), bio(840, 1, R::non_0), xml("second", 1), pas_d_arbre},
    // Written twice in the binary form; either record is read.
    {CHAMP(rec_hachure.espacement), B::hachure, S::entier, egal(1, "espacement"), {841, 2, R::valeur, 8491, 12}, xml("interspace", 2), pas_d_arbre},
    {CHAMP(rec_hachure.bool_tiretet), B::hachure, S::drapeau, seule(F::presence, 5, "dashed"), bio(842, 3, R::non_0), xml("dash", 3), pas_d_arbre},
    {CHAMP(rec_hachure.num_angle_uno), B::hachure, S::entier, pas_d_ato, bio(843, 4), pas_de_xml, pas_d_arbre},
    {CHAMP(rec_hachure.num_angle_dos), B::hachure, S::entier, pas_d_ato, bio(844, 5), pas_de_xml, pas_d_arbre},
    {CHAMP(rec_hachure.num_width_une), B::hachure, S::entier, egal(2, "width one"), bio(845, 6), pas_de_xml, pas_d_arbre},
    {CHAMP(rec_hachure.num_width_dos), B::hachure, S::entier, egal(3, "width dos"), bio(846, 7), pas_de_xml, pas_d_arbre},
    {CHAMP(rec_hachure.angle_uno), B::hachure, S::entier, egal(8, "first angle"), bio(847, 8), xml("first_angle", 6), pas_d_arbre},
    {CHAMP(rec_hachure.angle_dos), B::hachure, S::entier, egal(9, "second angle"), bio(848, 9), xml("second_angle", 7), pas_d_arbre},
    {CHAMP(rec_hachure.color_hach_uno), B::hachure, S::couleur, seule(F::rgb_suivant, 6, "RGB"), bio(849, 10), xml("first_color", 4), pas_d_arbre},
    {CHAMP(rec_hachure.color_hach_dos), B::hachure, S::couleur, seule(F::rgb_suivant, 7, "RGB"), bio(8490, 11), xml("second_color", 5), pas_d_arbre},

    // ---- outline border. Its first binary record also turns it on.
    {CHAMP(rec_outline.border_outline_size), B::contour, S::entier, egal(1, "border_outline"), bio(3000, 1), pas_de_xml, arbre(A::valeur, 1, "Taille du contour= ")},
    {CHAMP(rec_outline.border_outline_with_hls_color), B::contour, S::drapeau, egal(2, "border_outline_with_hls_color", R::si_1), bio(3001, 2, R::si_1), pas_de_xml, arbre(A::booleen, 2, "Le contour avec des couleurs HLS")},
    {CHAMP(rec_outline.border_outline_repartition_hls), B::contour, S::drapeau, egal(7, "border_outline_repartition_hls", R::non_0), bio(3002, 3, R::si_1), pas_de_xml, arbre(A::booleen, 3, "Le contour avec une répartition HLS")},
    {CHAMP(rec_outline.border_outline_show_the_way_as_a_light), B::contour, S::drapeau, egal(5, "border_outline_show_the_way_as_a_light", R::si_1), bio(3003, 4, R::si_1), pas_de_xml, arbre(A::booleen, 5, "Le contour comme illuminé")},
    {CHAMP(rec_outline.border_outline_lighty), B::contour, S::drapeau, egal(3, "border_outline_lighty", R::si_1), bio(3004, 5, R::si_1), pas_de_xml, arbre(A::booleen, 4, "Le contour avec une bordure lumineuse")},
    {CHAMP(rec_outline.outline_border_relier), B::contour, S::drapeau, egal(4, "outline_border_relier", R::si_1), bio(3005, 6, R::si_1), pas_de_xml, arbre(A::booleen, 7, "Le contour est connecté")},
    {CHAMP(rec_outline.border_outline_progress_outside), B::contour, S::drapeau, egal(6, "border_outline_progress_outside", R::non_0), bio(3006, 7, R::si_1), pas_de_xml, arbre(A::booleen, 6, "Le contour comme une progression externe")},
    {CHAMP(rec_outline.border_outline_sinusoidale), B::contour, S::entier, egal(8, "border_outline_sinusoidale"), bio(3007, 8), pas_de_xml, arbre(A::valeur, 8, "Le contour est une sinusoïde=")},
};
// clang-format on

#undef CHAMP

bool porte(Format_de_style format, const Champ_de_style& c) {
  switch (format) {
    case Format_de_style::ato: return c.ato.forme != Forme_ato::aucune;
    case Format_de_style::bio: return c.bio.tag != 0;
    case Format_de_style::xml: return c.xml.balise != nullptr;
    case Format_de_style::arbre: return c.arbre.forme != Forme_arbre::aucune;
  }
  return false;
}

std::int32_t rang(Format_de_style format, const Champ_de_style& c) {
  switch (format) {
    case Format_de_style::ato: return c.ato.rang;
    case Format_de_style::bio: return c.bio.rang;
    case Format_de_style::xml: return c.xml.rang;
    case Format_de_style::arbre: return c.arbre.rang;
  }
  return 0;
}

constexpr std::size_t kFormats = 4;
constexpr std::size_t kBlocs = std::size_t(Bloc_de_style::contour) + 1;

}  // namespace

std::span<const Champ_de_style> champs_de_style() { return kChamps; }

const std::vector<const Champ_de_style*>& champs_du_bloc(Format_de_style format, Bloc_de_style bloc) {
  // Built once; the table never changes.
  static const auto listes = [] {
    std::array<std::array<std::vector<const Champ_de_style*>, kBlocs>, kFormats> l;
    for (std::size_t f = 0; f < kFormats; ++f) {
      const auto format = Format_de_style(f);
      for (const Champ_de_style& c : kChamps)
        if (porte(format, c)) l[f][std::size_t(c.bloc)].push_back(&c);
      for (auto& v : l[f])
        std::stable_sort(v.begin(), v.end(), [format](const Champ_de_style* a, const Champ_de_style* b) {
          return rang(format, *a) < rang(format, *b);
        });
    }
    return l;
  }();
  return listes[std::size_t(format)][std::size_t(bloc)];
}

const Champ_de_style* champ_de_style_bio(std::int32_t tag) {
  static const auto par_tag = [] {
    std::map<std::int32_t, const Champ_de_style*> m;
    for (const Champ_de_style& c : kChamps) {
      if (c.bio.tag != 0) m[c.bio.tag] = &c;
      if (c.bio.tag_bis != 0) m[c.bio.tag_bis] = &c;
    }
    return m;
  }();
  const auto it = par_tag.find(tag);
  return it == par_tag.end() ? nullptr : it->second;
}
