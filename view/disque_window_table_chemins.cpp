// The drawing window's commands that edit paths and build geometry from
// named points: segment lengths and directions, line effects, joins, path
// constructions, the node menu's operations and point rules, typed
// creation, dimensioning, text along a curve and flow charts.
#include "model/o_tabpt_figures.h"  // TD_Transform
#include "view/disque_window.h"
#include "view/disque_window_etage.h"

namespace {

using W = TDisque_window;

// Each row gives the first and last command number it covers, both included, then the handler,
// which gets the window and the number that was chosen. Most rows cover a single number and leave
// the second parameter unnamed because nothing varies. A row over several numbers must pass the
// number on: 9448 to 9453 and 10363 to 10365 are two separate ranges whose numbers both go through
// Genre_du_point_de_la_commande, which tells the one shared operation what to do. No two rows here
// overlap, so their order only groups related commands; a new row should keep its numbers out of
// the existing ranges.
const Tcommande_du_second_etage kCommandes[] = {
    // Segment lengths, straightening, reversal, right-angle prolongation.
    {801, 801, [](W& w, std::int32_t) { w.Ligne_Make_same_size(); }},
    {802, 802, [](W& w, std::int32_t) { w.Ligne_Make_shorter_size(); }},
    {803, 803, [](W& w, std::int32_t) { w.ligne_Make_longer_size(); }},
    {627, 627, [](W& w, std::int32_t) { w.Ligne_orthogonal(); }},
    {625, 625, [](W& w, std::int32_t) { w.Ligne_Normaliser_horizontal(); }},
    {626, 626, [](W& w, std::int32_t) { w.Ligne_Normaliser_vertical(); }},
    {860, 860, [](W& w, std::int32_t) { w.ligne_inverser_le_sens(); }},
    {9477, 9477, [](W& w, std::int32_t) { w.Effets_ligne_prolonger_par_un_angle_droit(); }},
    {9479, 9479, [](W& w, std::int32_t) { w.Effets_ligne_prolonger_par_un_angle_droit_selon_une_longeur(); }},
    // Line and spline effects.
    {836, 836, [](W& w, std::int32_t) { w.Effet_spline_dessiner_des_crochets(TD_Transform_pic); }},
    {837, 837, [](W& w, std::int32_t) { w.Effet_spline_dessiner_des_crochets(TD_Transform_Spline); }},
    {806, 806, [](W& w, std::int32_t) { w.Effet_spline_dessiner_une_ligne_grow_small_curve(); }},
    {635, 635, [](W& w, std::int32_t) { w.Effet_elements_continuer_symetrie_horizontale(); }},
    {636, 636, [](W& w, std::int32_t) { w.Effet_elements_continuer_symetrie_verticale(); }},
    {9973, 9973, [](W& w, std::int32_t) { w.Combiner_deux_formes(); }},
    {9974, 9974, [](W& w, std::int32_t) { w.Inclusion_deux_formes(); }},
    {628, 628, [](W& w, std::int32_t) { w.ligne_Remplacer_ces_points_par_des_courbes(); }},
    {850, 850, [](W& w, std::int32_t) { w.ligne_Remplacer_ces_arcs_par_des_lignes(); }},
    {629, 629, [](W& w, std::int32_t) { w.ligne_remplacer_ces_points_par_des_arc(); }},
    {676, 676, [](W& w, std::int32_t) { w.transformer_en_flocon_de_van_koch(); }},
    {677, 677, [](W& w, std::int32_t) { w.transformer_en_flocon_vao_bird(); }},
    {675, 675, [](W& w, std::int32_t) { w.ligne_afficher_chaque_segment(); }},
    {678, 678, [](W& w, std::int32_t) { w.ligne_afficher_l_angle_de_chaque_segment(); }},
    {9684, 9684, [](W& w, std::int32_t) { w.boite_magique_ajouter_des_angles_droits(); }},
    // Joins and line bridges.
    {9935, 9935, [](W& w, std::int32_t) { w.Relier_deux_chemin_de_dessin(); }},
    {60, 60, [](W& w, std::int32_t) { w.Joindre_deux_chemins(); }},
    {855, 855, [](W& w, std::int32_t) { w.Joindre_deux_cercles(); }},
    {59, 59, [](W& w, std::int32_t) { w.Joindre_deux_diametres(); }},
    {859, 859, [](W& w, std::int32_t) { w.Ponter_deux_lignes(); }},
    {858, 858, [](W& w, std::int32_t) { w.Connecter_deux_lignes(); }},
    {856, 856, [](W& w, std::int32_t) { w.Relier_deux_lignes(false); }},
    // Paths built from the selection.
    {9523, 9523, [](W& w, std::int32_t) { w.Menu_les_encadrer(); }},
    {10594, 10594, [](W& w, std::int32_t) { w.Distribuer_a_la_suite(); }},
    {10214, 10214, [](W& w, std::int32_t) { w.Relier_ces_elements(); }},
    {9514, 9514, [](W& w, std::int32_t) { w.Menu_ajouter_des_droites_a_la_base(); }},
    {10189, 10189, [](W& w, std::int32_t) { w.Menu_ajouter_un_liserer(); }},
    {10188, 10188, [](W& w, std::int32_t) { w.Menu_ajouter_un_losange_inscrit(); }},
    {9161, 9161, [](W& w, std::int32_t) { w.Dissocier_les_polyline_en_segments(); }},
    {9007, 9007, [](W& w, std::int32_t) { w.Determiner_deux_point_sur_une_ligne(); }},
    // Small constructions on the selection.
    {10229, 10229, [](W& w, std::int32_t) { w.Ajouter_un_triangle_inscrit(); }},
    {10114, 10114, [](W& w, std::int32_t) { w.Trouver_le_millieu_de_ces_trois_points(); }},
    {39, 39, [](W& w, std::int32_t) { w.Rejoindre_le_debut_avec_la_fin(); }},
    {10237, 10237, [](W& w, std::int32_t) { w.Appliquer_aux_dimensions_de_la_page(); }},
    {714, 714, [](W& w, std::int32_t) { w.Supprimer_les_deformations(); }},
    {727, 727, [](W& w, std::int32_t) { w.Do_revolution_tour(); }},
    {787, 787, [](W& w, std::int32_t) { w.Do_Un_effet_halogene(); }},
    {10228, 10228, [](W& w, std::int32_t) { w.Afficher_le_centre_des_segments(); }},
    // The node menu's operations on the remembered point.
    {9448, 9453, [](W& w, std::int32_t id) { w.Transformer_ce_point_par(Genre_du_point_de_la_commande(id)); }},
    {10363, 10365, [](W& w, std::int32_t id) { w.Transformer_ce_point_par(Genre_du_point_de_la_commande(id)); }},
    {9924, 9924, [](W& w, std::int32_t) { w.Separer_ce_chemin_en_deux(); }},
    {30, 30, [](W& w, std::int32_t) { w.Supprimer_un_point_de_controle_de_chemin(); }},
    {10254, 10254, [](W& w, std::int32_t) { w.Ajouter_deux_guides_sur_ce_point(); }},
    {9923, 9923, [](W& w, std::int32_t) { w.Ajouter_un_rectangle_sur_ce_point(); }},
    {9922, 9922, [](W& w, std::int32_t) { w.Ajouter_un_cercle_sur_ce_point(); }},
    {10360, 10360, [](W& w, std::int32_t) { w.Popup_juxtaposer_avec_le_plus_proche(); }},
    {9911, 9911, [](W& w, std::int32_t) { w.Move_the_current_plot(); }},
    {38, 38, [](W& w, std::int32_t) { w.Get_a_name_to_the_current_plot(); }},
    {10361, 10361, [](W& w, std::int32_t) { w.Popup_bulles_aux_rectangles(false); }},
    {10362, 10362, [](W& w, std::int32_t) { w.Popup_bulles_aux_rectangles(true); }},
    // Point rules.
    {34, 34, [](W& w, std::int32_t) { w.Ce_referer_a_ce_point(); }},
    {33, 33, [](W& w, std::int32_t) { w.Pour_ce_deplacer_avec_ce_point(); }},
    {37, 37, [](W& w, std::int32_t) { w.Definir_une_regle_pour_ce_point(); }},
    {35, 35, [](W& w, std::int32_t) { w.afficher_les_regles(); }},
    {32, 32, [](W& w, std::int32_t) { w.Afficher_les_regles_ou_proposer(); }},
    {9000, 9000, [](W& w, std::int32_t) { w.Supprimer_cette_regle(); }},
    {9171, 9171, [](W& w, std::int32_t) { w.Afficher_les_relations_pour_ce_point(); }},
    // Path extensions and node edits.
    {862, 862, [](W& w, std::int32_t) { w.Prolongation_Vertical(); }},
    {863, 863, [](W& w, std::int32_t) { w.Prolongation_Horizontal(); }},
    {864, 864, [](W& w, std::int32_t) { w.Prolongation_Orienter(); }},
    {10331, 10331, [](W& w, std::int32_t) { w.lignes_epurer_le_tracer(); }},
    {9404, 9404, [](W& w, std::int32_t) { w.Ajouter_un_point_de_spline(); }},
    {9403, 9403, [](W& w, std::int32_t) { w.Ouvrir_les_elements_selectionner(); }},
    {9178, 9178, [](W& w, std::int32_t) { w.Fermer_les_elements_selectionner(); }},
    {9414, 9414, [](W& w, std::int32_t) { w.Individualiser_les_segments(); }},
    {9412, 9412, [](W& w, std::int32_t) { w.ajouter_le_rayon_aux_quatres_coins(); }},
    {9204, 9204, [](W& w, std::int32_t) { w.Determiner_le_millieu_de_l_ensemble(); }},
    // Creation from typed values and named points.
    {9427, 9427, [](W& w, std::int32_t) { w.Create_point(); }},
    {9428, 9428, [](W& w, std::int32_t) { w.Create_segment(); }},
    {9434, 9434, [](W& w, std::int32_t) { w.Create_Guide(); }},
    {9432, 9432, [](W& w, std::int32_t) { w.Create_carre(); }},
    {9429, 9429, [](W& w, std::int32_t) { w.Create_cercle(); }},
    {9433, 9433, [](W& w, std::int32_t) { w.Selectionner_le_point(); }},
    {9019, 9019, [](W& w, std::int32_t) { w.Suivre_la_courbe(); }},
    {488, 488, [](W& w, std::int32_t) { w.Appliquer_un_calcul_matriciel(); }},
    {9620, 9622, [](W& w, std::int32_t id) { w.Inverser_les_x_et_les_y(id); }},
    // Flow charts.
    {10627, 10627, [](W& w, std::int32_t) { w.Organigramme_creer_popup(); }},
    {10621, 10626, [](W& w, std::int32_t id) { w.organigramme(id); }},
    {10629, 10629, [](W& w, std::int32_t) { w.Relier_avec_des_jonctions(); }},
    {9157, 9157, [](W& w, std::int32_t) { w.Create_mini_guide_center_selection(); }},
    // Automatic dimensioning.
    {9009, 9012, [](W& w, std::int32_t id) {
       // The flag is a named variable, set to false afresh on each run of the command, so nothing
       // carries over from an earlier dimensioning. The rows 9169 and 9170 start from the same
       // value.
       bool associer = false;
       // The order of the sides is tied to the command numbers: 9009 is left, 9010 right, 9011 top
       // and 9012 bottom. Swapping two entries would make two menu items exchange their sides
       // without any error from the compiler.
       const tposit_cotation cote[] = {tposit_gauche, tposit_droit, tposit_haut, tposit_bas};
       // Subtracting the first number of the row turns the command into an index, so 9011 gives 2
       // and picks tposit_haut. There is no bounds check here: the index stays within 0 to 3 only
       // because the row stops at 9012. Widening the row therefore needs as many new entries in
       // the array, and moving its first number needs the same change in this subtraction.
       w.Ajouter_cotation_automatique(cote[id - 9009], associer);
     }},
    {9169, 9169, [](W& w, std::int32_t) {
       // One variable serves both calls below and is not reset between them. Code that needs the
       // two sides to start independently would have to give each its own.
       bool associer = false;
       // This command dimensions two sides at once, the right then the bottom, by running the
       // single-side operation twice. It gives the same sides as 9010 followed by 9012.
       w.Ajouter_cotation_automatique(tposit_droit, associer);
       // The second side is asked for whatever came of the first, since no result is looked at in
       // between.
       w.Ajouter_cotation_automatique(tposit_bas, associer);
     }},
    {9170, 9170, [](W& w, std::int32_t) {
       // This is the counterpart of 9169 for the two opposite sides, so between them the two
       // commands cover all four. As there, the flag is shared by both calls.
       bool associer = false;
       // The left side comes first and the top second, the same sides as 9009 followed by 9011.
       // The sides are named directly here, so a change to the array in the 9009 row does not
       // reach this command.
       w.Ajouter_cotation_automatique(tposit_gauche, associer);
       // The same window and the same flag variable are used again, and only the side differs from
       // the call before.
       w.Ajouter_cotation_automatique(tposit_haut, associer);
     }},
};

}  // namespace

// The span is a view on the table, not a copy: it stays valid after the return because the table
// has static storage, and the caller must not free anything. Its length is taken from the array,
// so a row added above is published without a count to update. This function is the table's way
// out of the file, since the unnamed namespace keeps kCommandes local and lets other files use the
// same name for their own tables.
std::span<const Tcommande_du_second_etage> Commandes_des_chemins() { return kCommandes; }
