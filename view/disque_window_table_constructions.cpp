// The drawing window's construction commands: the magic box and the
// figures it offers. A construction joins the magic box by a row here (its
// entry is in view/boite_magique_table.cpp).
#include "view/boite_magique.h"
#include "view/disque_window.h"
#include "view/disque_window_etage.h"

namespace {

using W = TDisque_window;

// Rows that cover a range turn the command number into the argument their method expects, and the
// offset differs from row to row. For 12600 to 12620 the first number is subtracted, giving 0 to
// 20, so 12605 passes 5. For 9628 to 9637 the number just before the range is subtracted, giving 1
// to 10, so 9628 passes 1 and never 0. For 68 to 71 the number goes through unchanged, and the
// method itself must tell the four apart. Renumbering a range means changing its bounds and its
// subtraction together, or the method receives shifted values.
const Tcommande_du_second_etage kCommandes[] = {
    {kCmdBoiteMagique, kCmdBoiteMagique, [](W& w, std::int32_t) { w.Afficher_la_boite_magique_unique(); }},
    {kCmdAideDeLaBoite, kCmdAideDeLaBoite, [](W& w, std::int32_t) { w.Boite_magique_son_aide_toute_particuliere(); }},
    // On a circle.
    {9917, 9917, [](W& w, std::int32_t) { w.boite_magique_effectuer_une_rosace(); }},
    {9916, 9916, [](W& w, std::int32_t) { w.boite_magique_dessiner_inverte_arc_inside_this_circle(); }},
    {9915, 9915, [](W& w, std::int32_t) { w.boite_magique_dessiner_quatre_arc_de_cercle(); }},
    {9914, 9914, [](W& w, std::int32_t) { w.boite_magique_dessiner_quatre_cercle_inscrit_dans_ce_cercle(); }},
    {9913, 9913, [](W& w, std::int32_t) { w.boite_magique_dessiner_des_carres_inscrit_dans_un_cercle(); }},
    {9648, 9648, [](W& w, std::int32_t) { w.boite_magique_dessiner_un_carre_inscrit_dans_un_cercle(); }},
    {9647, 9647, [](W& w, std::int32_t) { w.boite_magique_dessiner_un_triangle_inscrit_dans_un_cercle(); }},
    {826, 826, [](W& w, std::int32_t) { w.cercle_tracer_un_triangle_equilateral(); }},
    {824, 824, [](W& w, std::int32_t) { w.cercle_tracer_un_cercle_concentrique(); }},
    {9971, 9971, [](W& w, std::int32_t) { w.Positionner_quatre_rayons(); }},
    {9970, 9970, [](W& w, std::int32_t) { w.Positionner_le_diametre(); }},
    {36, 36, [](W& w, std::int32_t) { w.Positionner_le_rayon_vers_le_point_de_controle(); }},
    {68, 71, [](W& w, std::int32_t id) { w.positionner_le_rayon_selon_une_direction(id); }},
    {808, 808, [](W& w, std::int32_t) { w.Effets_cercle_ajouter_le_rayon(); }},
    {9689, 9689, [](W& w, std::int32_t) { w.tracer_des_axes_sur_les_quartier(); }},
    {12600, 12620, [](W& w, std::int32_t id) { w.Ajouter_des_cercles_concentrique(id - 12600); }},
    {825, 825, [](W& w, std::int32_t) { w.cercle_tracer_les_axes_du_cercle(); }},
    {9638, 9638, [](W& w, std::int32_t) { w.boite_magique_tracer_son_soleil(); }},
    {9626, 9626, [](W& w, std::int32_t) { w.tracer_des_rayons_sur_ce_cercle(); }},
    {10110, 10110, [](W& w, std::int32_t) { w.tracer_des_rayons_de_prolongements_sur_ce_cercle(); }},
    {9926, 9926, [](W& w, std::int32_t) { w.tracer_des_segments_a_partir_de_ce_cercle(); }},
    {9628, 9637, [](W& w, std::int32_t id) { w.tracer_un_nouveau_cercle(id - 9627); }},
    {9980, 9980, [](W& w, std::int32_t) { w.boite_magique_cercle_colorimetrique(); }},
    {810, 810, [](W& w, std::int32_t) { w.ajouter_tracer_une_moire(); }},
    {9640, 9640, [](W& w, std::int32_t) { w.Menu_control_Plus(); }},
    {9944, 9944, [](W& w, std::int32_t) { w.Menu_boite_magique_Tranformer_en_medaillon(); }},
    // On a segment.
    {885, 885, [](W& w, std::int32_t) { w.ligne_ajouter_une_pointe(); }},
    {9909, 9909, [](W& w, std::int32_t) { w.ligne_ajouter_une_aiguille_de_bousolle(); }},
    {828, 828, [](W& w, std::int32_t) { w.ligne_ajouter_une_ligne_avec_une_fleche(); }},
    {10135, 10135, [](W& w, std::int32_t) { w.menu_boite_magique_ajouter_une_fleche_arrow(); }},
    {9962, 9962, [](W& w, std::int32_t) { w.boite_magique_ajouter_un_pentagone(); }},
    {9683, 9683, [](W& w, std::int32_t) { w.rozo_a_triangle_equilateral_avec_deux_points(); }},
    {9682, 9682, [](W& w, std::int32_t) { w.rozo_a_square_with_two_node(); }},
    {9681, 9681, [](W& w, std::int32_t) { w.rozo_a_circle_with_two_node(); }},
    {9680, 9680, [](W& w, std::int32_t) { w.plot_a_node_au_centre_d_un_segment(); }},
    {827, 827, [](W& w, std::int32_t) { w.ligne_au_centre_d_un_segment(); }},
    {821, 821, [](W& w, std::int32_t) { w.ligne_tracer_un_demi_cercle(); }},
    {831, 831, [](W& w, std::int32_t) { w.ligne_tracer_un_axe_orthogonale(); }},
    {630, 630, [](W& w, std::int32_t) { w.ligne_ajouter_un_cercle(); }},
    {631, 631, [](W& w, std::int32_t) { w.ligne_ajouter_un_carre(); }},
    {632, 632, [](W& w, std::int32_t) { w.ligne_ajouter_un_carre_avec_ses_diagonal(); }},
    // On two or three selected elements.
    {9959, 9959, [](W& w, std::int32_t) { w.menu_boite_magique_dessiner_une_ligne(); }},
    {10116, 10116, [](W& w, std::int32_t) { w.menu_boite_magique_dessiner_un_cercle_a_deux_points(); }},
    {9958, 9958, [](W& w, std::int32_t) { w.menu_boite_magique_dessiner_un_triangle(); }},
    {9957, 9957, [](W& w, std::int32_t) { w.menu_boite_magique_dessiner_un_cercle_avec_trois_points(); }},
    {9961, 9961, [](W& w, std::int32_t) { w.menu_boite_magique_dessiner_trois_cercles(); }},
    {9960, 9960, [](W& w, std::int32_t) { w.menu_boite_magique_ajouter_les_points_des_bissectrices(); }},
    {10115, 10115, [](W& w, std::int32_t) { w.popup_joindre_avec_polygone_ces_points(); }},
    {9951, 9951, [](W& w, std::int32_t) { w.menu_boite_magique_afficher_le_point_d_intersection(); }},
    {9956, 9956, [](W& w, std::int32_t) { w.menu_boite_magique_dessiner_un_quadrilatere(); }},
    {870, 870, [](W& w, std::int32_t) { w.following_the_path_to_generate_intermediate(); }},
    // On two segments.
    {10222, 10222, [](W& w, std::int32_t) { w.Couper_ces_deux_segments_de_droite(); }},
    {9456, 9456, [](W& w, std::int32_t) { w.Menu_Boite_magique_prolonger_deux_droites(); }},
    {857, 857, [](W& w, std::int32_t) { w.Menu_boite_magique_Selectionner_les_deux_dernieres_lignes(); }},
    // On one straight segment.
    {9537, 9537, [](W& w, std::int32_t) { w.Menu_Effet_sur_les_lignes_dessiner_un_rectangle(); }},
    {9908, 9908, [](W& w, std::int32_t) { w.Menu_Boite_magique_ajouter_une_fleche(); }},
    {9906, 9906, [](W& w, std::int32_t) { w.Menu_Boite_magique_ajouter_une_diagonale(); }},
    {9901, 9901, [](W& w, std::int32_t) { w.Menu_Boite_magique_ajouter_un_triangle_isocelle(); }},
    {9698, 9698, [](W& w, std::int32_t) { w.Menu_Boite_magique_dessiner_une_regle_a_partir_dune_droite(); }},
    // On two closed paths.
    {9155, 9155, [](W& w, std::int32_t) { w.Inclusion_polygon(); }},
    {9114, 9114, [](W& w, std::int32_t) { w.Intersection_polygon(); }},
    // On the nodes of a path, on a point, on a circle.
    {9674, 9674, [](W& w, std::int32_t) { w.Menu_Boite_magique_Ajouter_des_etoiles_sur_les_points(); }},
    {9671, 9671, [](W& w, std::int32_t) { w.Menu_Boite_magique_Ajouter_des_cercles_sur_les_points(); }},
    {9954, 9954, [](W& w, std::int32_t) { w.Menu_Boite_magique_indiquer_le_centre(); }},
    {9955, 9955, [](W& w, std::int32_t) { w.Menu_Boite_magique_ajouter_un_nid_d_hirondelle(); }},
    {9953, 9953, [](W& w, std::int32_t) { w.Menu_Boite_magique_ajouter_un_cercle_au_point(); }},
    {9696, 9696, [](W& w, std::int32_t) { w.Menu_Boite_magique_ajouter_les_diagonales(); }},
    {9902, 9902, [](W& w, std::int32_t) { w.Menu_Boite_magique_dessiner_une_cible_a_partir_dun_cercle(); }},
    {9952, 9952, [](W& w, std::int32_t) { w.Menu_Boite_magique_dessiner_un_carre_inside_de_ce_cercle(); }},
    {9697, 9697, [](W& w, std::int32_t) { w.Menu_Boite_magique_ajouter_un_carre_autour_de_ce_cercle(); }},
    {9695, 9695, [](W& w, std::int32_t) { w.Menu_Boite_magique_ajouter_les_meridiens(); }},
};

}  // namespace

// The table is handed out as a read-only view of static data, so the caller can keep the span and
// owns nothing. The numbers are interleaved with those of the path commands: 36 is here while 35
// and 37 are there, and 857 is here while 856 and 858 are there. A number's neighbours therefore
// do not tell which table holds it, and both tables need a look before a free number is taken or a
// range is widened.
std::span<const Tcommande_du_second_etage> Commandes_des_constructions() { return kCommandes; }
