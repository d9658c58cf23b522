// The drawing window's inserted figures and generators: blends between
// two elements, ready-made figures, function plots, perspectives,
// projections, placement commands and generator launchers.
//
// The commands whose dialog or generator belongs to another folder wait in
// `kEnAttente` until that folder offers them (docs/inserted_figures.md).
#include "view/commandes_installees.h"
#include "view/disque_window.h"
#include "view/disque_window_etage.h"
#include "view/figures_inserees.h"  // HZR_PUISSANCE_DEUX_0_1
#include "view/interpolation.h"     // Differencier_l_interpolation, Animer_l_interpolation

namespace {

using W = TDisque_window;

// Routes command ids to methods of the drawing window through two constant tables, whose rows hold
// a first id, a last id and a function taking the window and the id.
// Commandes_des_figures_inserees hands out the first table whole; rows of the second reach
// Commandes_installees one at a time, through Offrir_la_commande_inseree. Rows covering several
// ids pass the id on, so Set_deformation learns which projection is meant: kCmdProjectionDecalee +
// 603 arrives as 603, while a plain 612 goes through unchanged. Projection 606 sits in the waiting
// table, so the shifted ranges stop at 605 and resume at 607.
const Tcommande_du_second_etage kCommandes[] = {
    // Blends.
    {10212, 10212, [](W& w, std::int32_t) { w.Menu_Interpolation_Phong(); }},
    {878, 878, [](W& w, std::int32_t) { w.Menu_Interpolation_groupe(); }},
    {618, 618, [](W& w, std::int32_t) { w.Menu_projection_In_between(); }},
    {9510, 9510, [](W& w, std::int32_t) { w.Menu_ajouter_deux_splines(); }},
    {777, 777, [](W& w, std::int32_t) { Differencier_l_interpolation(w); }},
    {9022, 9022, [](W& w, std::int32_t) { Animer_l_interpolation(w); }},
    // Ready-made figures.
    {10236, 10236, [](W& w, std::int32_t) { w.Ajouter_un_quinconce_d_hexagones(); }},
    {9546, 9546, [](W& w, std::int32_t) { w.Inserer_les_points_cardinaux(); }},
    {9446, 9446, [](W& w, std::int32_t) { w.Inserer_une_sinusoide(); }},
    {9471, 9471, [](W& w, std::int32_t) { w.inserer_une_roue_colorimetrique(); }},
    {10335, 10335, [](W& w, std::int32_t) { w.Placer_un_cone(); }},
    {9188, 9188, [](W& w, std::int32_t) { w.Rapporter_allemand(); }},
    {429, 429, [](W& w, std::int32_t) { w.Ajouter_un_object_rapporteur(); }},
    // Function plots.
    {9149, 9149, [](W& w, std::int32_t) { w.fonction_x_puissance_2(HZR_PUISSANCE_DEUX_0_1); }},
    {9150, 9150, [](W& w, std::int32_t) { w.cmfonction_x_puissance_2_intervale_0_2(); }},
    {9151, 9151, [](W& w, std::int32_t) { w.cmfonction_x_puissance_2_intervale_0_4(); }},
    {9152, 9152, [](W& w, std::int32_t) { w.cmfonction_un_sur_x(); }},
    {9153, 9153, [](W& w, std::int32_t) { w.cmfonction_variation_un_sur_x(); }},
    {10221, 10221, [](W& w, std::int32_t) { w.cmajouter_une_torsade(); }},
    {9646, 9646, [](W& w, std::int32_t) { w.cmfonction_sin_x(); }},
    {9645, 9645, [](W& w, std::int32_t) { w.cmfonction_cos_x(); }},
    {9644, 9644, [](W& w, std::int32_t) { w.cmfonction_exp_x(); }},
    {9154, 9154, [](W& w, std::int32_t) { w.cmfonction_ln_x(); }},
    // Perspective, projections, moiré.
    {9472, 9472, [](W& w, std::int32_t) { w.ligne_inserer_une_perpective(); }},
    // 601..610 are the recent files: the menu sends the projections as
    // kCmdProjectionDecalee + id.
    {kCmdProjectionDecalee + 601, kCmdProjectionDecalee + 605,
     [](W& w, std::int32_t id) { w.Set_deformation(id - kCmdProjectionDecalee); }},
    {kCmdProjectionDecalee + 607, kCmdProjectionDecalee + 613,
     [](W& w, std::int32_t id) { w.Set_deformation(id - kCmdProjectionDecalee); }},
    {kCmdProjectionDecalee + 619, kCmdProjectionDecalee + 619,
     [](W& w, std::int32_t id) { w.Set_deformation(id - kCmdProjectionDecalee); }},
    {611, 613, [](W& w, std::int32_t id) { w.Set_deformation(id); }},
    {619, 619, [](W& w, std::int32_t id) { w.Set_deformation(id); }},
    {9015, 9018, [](W& w, std::int32_t id) { w.Set_deformation(id); }},
    {9073, 9073, [](W& w, std::int32_t) { w.Ajouter_une_moire(); }},
    // Generated figures.
    {427, 427, [](W& w, std::int32_t) { w.Ajouter_un_object_disque_multicolor(); }},
    {9326, 9326, [](W& w, std::int32_t) { w.Ajouter_effet_imaginaire(); }},
    {10252, 10252, [](W& w, std::int32_t) { w.Ajouter_les_meridiens(); }},
    {426, 426, [](W& w, std::int32_t) { w.Ajouter_un_object_moon_ray(); }},
    {425, 425, [](W& w, std::int32_t) { w.Ajouter_un_bicubic_plan(); }},
    // Colour layers and hue variation.
    {9372, 9372, [](W& w, std::int32_t) { w.Repartir_les_element_sur_des_calques_en_couleurs(); }},
    {9465, 9465, [](W& w, std::int32_t) { w.Variation_symbolique(); }},
    // Placer.
    {9536, 9536, [](W& w, std::int32_t) { w.Placer_espace_d_une_photographie(); }},
    {9507, 9507, [](W& w, std::int32_t) { w.Placer_un_repere(); }},
};

// The commands whose dialog or generator another folder supplies: each
// joins the dispatch when that folder offers it (Offrir_la_commande_inseree).
const Tcommande_du_second_etage kEnAttente[] = {
    {9440, 9440, [](W& w, std::int32_t) { w.Menu_editer_l_interpolation(); }},
    {9467, 9467, [](W& w, std::int32_t) { w.Projection_croissance_des_bords(); }},
    {9615, 9615, [](W& w, std::int32_t) { w.Menu_boite_magique_relier_deux_splines(); }},
    {9690, 9690, [](W& w, std::int32_t) { w.cmajouter_une_traver(); }},
    {9691, 9691, [](W& w, std::int32_t) { w.cmajouter_courbe_de_gauss(); }},
    {kCmdProjectionDecalee + 606, kCmdProjectionDecalee + 606, [](W& w, std::int32_t) { w.Set_deformation(606); }},
    {614, 614, [](W& w, std::int32_t id) { w.Set_deformation(id); }},
    {616, 616, [](W& w, std::int32_t) { w.Menu_projection_Escalier(); }},
    {617, 617, [](W& w, std::int32_t) { w.Menu_projection_Spirale(); }},
    {9950, 9950, [](W& w, std::int32_t) { w.Ajouter_un_damier(); }},
    {9305, 9305, [](W& w, std::int32_t) { w.Effet_Ajouter_des_bubble_blog(); }},
    {718, 718, [](W& w, std::int32_t) { w.Bizeauter_la_selection(); }},
    {9624, 9624, [](W& w, std::int32_t) { w.Ajouter_une_disposition_d_etoile(); }},
    {9685, 9685, [](W& w, std::int32_t) { w.Ajouter_une_reglette(); }},
    {9693, 9693, [](W& w, std::int32_t) { w.Ajouter_une_regle(); }},
    {9639, 9639, [](W& w, std::int32_t) { w.Ajouter_un_scheduler(); }},
    {9484, 9484, [](W& w, std::int32_t) { w.Ajouter_un_tableau(); }},
    {9468, 9468, [](W& w, std::int32_t) { w.Ajouter_la_surface_d_un_cd(); }},
    {745, 745, [](W& w, std::int32_t) { w.Fonction_interpoline(); }},
    {9542, 9542, [](W& w, std::int32_t) { w.Placer_un_bandeau(); }},
    {516, 516, [](W& w, std::int32_t) { w.Placer_du_carrelage(); }},
    {869, 869, [](W& w, std::int32_t) { w.Placer_les_designations(); }},
    {861, 861, [](W& w, std::int32_t) { w.Ajouter_Arc_en_ciel(); }},
    {406, 406, [](W& w, std::int32_t) { w.Some_disposition_around_a_circle_with_phong(); }},
    {499, 499, [](W& w, std::int32_t) { w.Ajouter_cercle_en_forme_de_pin(); }},
    {9466, 9466, [](W& w, std::int32_t) { w.Inserer_la_courbe_du_chien(); }},
    {9330, 9330, [](W& w, std::int32_t) { w.Inserer_un_cycloide(); }},
    {9475, 9475, [](W& w, std::int32_t) { w.Effectuer_une_repetition(); }},
    {9464, 9464, [](W& w, std::int32_t) { w.Inserer_un_spirographe(); }},
    {497, 497, [](W& w, std::int32_t) { w.Ajouter_chemin_lumineux(); }},
    {10332, 10332, [](W& w, std::int32_t) { w.Afficher_le_jour_de_la_semaine(); }},
    {9365, 9365, [](W& w, std::int32_t) { w.Effet_evasion_des_elements(); }},
    {9182, 9182, [](W& w, std::int32_t) { w.Afficher_un_damier(); }},
    {876, 876, [](W& w, std::int32_t) { w.popup_distribuer_regulierement(); }},
    {853, 853, [](W& w, std::int32_t) { w.Effets_ligne_dessin_cylindre(); }},
    {kCmdInsererUneFigure, kCmdInsererUneFigure, [](W& w, std::int32_t) { w.Inserer_une_figure(); }},
    {kCmdPartitionMusicale, kCmdPartitionMusicale, [](W& w, std::int32_t) { w.inserer_une_partition_musical(); }},
    {kCmdParametrerLeParallelogramme, kCmdParametrerLeParallelogramme,
     [](W& w, std::int32_t) { w.Parametrer_le_parallelogramme(); }},
};

}  // namespace

// The result is a view of `kCommandes`, not a copy; the array lives as long as the program, so a
// caller may keep the span. Its length follows the table, so adding a row needs no change here. An
// id found only in `kEnAttente` has no row in this span, even after it has been offered.
std::span<const Tcommande_du_second_etage> Commandes_des_figures_inserees() { return kCommandes; }

// Answers true when the command is installed, whether from before or by this call, and false when
// it can be found neither there nor in `kEnAttente`. The caller gives only a number: the bounds
// and the function come from the waiting row, so what a command does stays defined in one place.
// Offering 9440, for instance, installs the row that calls Menu_editer_l_interpolation.
bool Offrir_la_commande_inseree(std::int32_t id) {
  // This test has to come first. The waiting table is constant and its rows stay there after being
  // offered, so without it a second offer of the same id would append the same row again.
  if (Commande_installee(id) != nullptr) return true;
  for (const auto& r : kEnAttente) {
    // Both bounds belong to the row. With the row 614..614, id 614 is neither below nor above and
    // goes on to be installed, while 615 is skipped by that row and by the one for 616. The
    // waiting rows each cover a single id, but the test would serve a wider range as well.
    if (id < r.premier || id > r.dernier) continue;
    // The whole row is appended, not just the id asked for: if a waiting row were widened to
    // several ids, offering one of them would install them all. Returning straight after the
    // append means that the first matching row wins and that one call adds at most one entry.
    Commandes_installees().push_back({r.premier, r.dernier, r.faire});
    return true;
  }
  // No waiting row covers the id. Nothing has been added to the installed list, so the caller can
  // treat false as a call without effect.
  return false;
}
