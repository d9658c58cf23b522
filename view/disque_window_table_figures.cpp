// The drawing window's commands of the lines, splines, dimension ends, generated figures, node marks, delimitation frame, symmetric duplication.
//
// 766 (the pattern dialog), 813 (the block arrow) and 9328 (the card
// sheets) are installed by the dialogs folder with their dialogs; 853 (the cylinder) is offered by the
// figure generators.
#include "model/tforme_color.h"  // brosse_courante, couleur_pinceau_courante
#include "view/disque_window.h"
#include "view/disque_window_etage.h"

namespace {

using W = TDisque_window;

// The colours of the selection by colour, ids 10268..10274 and 10319..10320.
COLORREF couleur_du_laser(std::int32_t id) {
  // A COLORREF is laid out as 0x00BBGGRR, with red in the low byte, so these constants read
  // backwards from the usual RRGGBB notation: 0x0000FF is pure red and 0xFF0000 pure blue.
  switch (id) {
    case 10268: return 0x0000FF;  // red
    case 10269: return 0x00FF00;  // green
    case 10270: return 0xFF0000;  // blue
    // Red and green bytes both full: 0xFF + 0xFF00 = 0x00FFFF.
    case 10271: return 0x00FFFF;  // yellow
    case 10272: return 0xFFFF00;  // cyan
    // Split into bytes from the low end: red 0xF9 = 249, green 0x75 = 117, blue 0x60 = 96.
    case 10273: return 0x6075F9;  // pink
    case 10274: return 0x000080;  // "magenta"
    case 10320: return 0xFFFFFF;  // white
    // Of the ids the table below sends here, only 10319 has no case and lands on this line, so
    // black is its real answer and not an error value. An id newly routed here without its own
    // case would silently select black.
    default: return 0x000000;     // black
  }
}

// Each row gives the first and last id it covers, both included, then the handler. A single
// command repeats its id; a range row such as 767 to 775 has to use the id it receives, since that
// is all that separates its commands. The rows do not overlap, but they are not sorted by id (9024
// precedes 9023), so a lookup cannot rely on order. The two laser ranges leave out 10275 to 10318,
// where 10276, 10277 and 10317 have rows of their own. Rows 10321 and 10322 read the current brush
// and pen colours when the command runs, not when the table is built.
const Tcommande_du_second_etage kCommandes[] = {
    {9024, 9024, [](W& w, std::int32_t) { w.Ajouter_des_cotations_avec_des_fleche_incurver(); }},
    {9023, 9023, [](W& w, std::int32_t) { w.Ajouter_des_cotations_sur_tous_les_segments(); }},
    {767, 775, [](W& w, std::int32_t id) { w.Utiliser_les_extremiter_suivante(id); }},
    {64, 64, [](W& w, std::int32_t) { w.Effet_ligne_dessiner_aucun_effet_sur_les_spline(); }},
    {65, 65, [](W& w, std::int32_t) { w.Effet_ligne_dessiner_une_fleche_simple(); }},
    {66, 66, [](W& w, std::int32_t) { w.Effet_ligne_spline_ajouter_une_epaisseur(); }},
    {67, 67, [](W& w, std::int32_t) { w.Effet_ligne_dessiner_une_fleche_double(); }},
    {633, 633, [](W& w, std::int32_t) { w.Effet_spline_dessiner_un_rubalize(true); }},
    {10346, 10346, [](W& w, std::int32_t) { w.Effet_spline_dessiner_epaissir(true); }},
    {10345, 10345, [](W& w, std::int32_t) { w.Effet_spline_dessiner_un_empenage(true); }},
    {812, 812, [](W& w, std::int32_t) { w.Effet_spline_dessiner_une_fleche(); }},
    {10620, 10620, [](W& w, std::int32_t) { w.Effet_Spline_dessiner_une_fleche_plus_que_rigide(); }},
    {804, 804, [](W& w, std::int32_t) { w.Effet_spline_dessiner_une_ligne_progressive(); }},
    {805, 805, [](W& w, std::int32_t) { w.Effet_spline_dessiner_une_ligne_qui_samenuise(); }},
    {852, 852, [](W& w, std::int32_t) { w.Effets_ligne_dessin_spirale(); }},
    {9985, 9985, [](W& w, std::int32_t) { w.Ajouter_le_dessin_des_stray_cat(); }},
    {9968, 9968, [](W& w, std::int32_t) { w.Ajouter_le_logo_de_la_Nasa(); }},
    {9075, 9075, [](W& w, std::int32_t) { w.Popup_ajouter_une_moire(); }},
    {783, 783, [](W& w, std::int32_t) { w.Popup_relier_au_centre_de_graviter(); }},
    {9986, 9986, [](W& w, std::int32_t) { w.extract_comete(); }},
    {9426, 9426, [](W& w, std::int32_t) { w.Close_the_dot(); }},
    {10190, 10190, [](W& w, std::int32_t) { w.Extraire_le_glyphe(); }},
    {849, 849, [](W& w, std::int32_t) { w.Sans_rotation_de_la_ligne(); }},
    {747, 747, [](W& w, std::int32_t) { w.Supprimer_la_lumiere_de_la_selection(); }},
    {834, 834, [](W& w, std::int32_t) { w.Supprimer_les_rayons_de_la_selection(); }},
    {746, 746, [](W& w, std::int32_t) { w.Supprimer_le_mirroir_de_la_selection(); }},
    {748, 748, [](W& w, std::int32_t) { w.Supprimer_le_gradian_de_la_selection(); }},
    {10276, 10276, [](W& w, std::int32_t) { w.Croix_Brodelin_des_fer_a_repasser(); }},
    {10277, 10277, [](W& w, std::int32_t) { w.Les_points_diagonales_rondes(); }},
    {10317, 10317, [](W& w, std::int32_t) { w.Croix_animation(); }},
    {99, 99, [](W& w, std::int32_t) { w.Menu_guide_Ajouter_une_delimitation_dans_un_calque(); }},
    {15, 15, [](W& w, std::int32_t) { w.menu_option_Localiser_l_image(); }},
    {10268, 10274, [](W& w, std::int32_t id) { w.Selectionner_Laser(couleur_du_laser(id)); }},
    {10319, 10320, [](W& w, std::int32_t id) { w.Selectionner_Laser(couleur_du_laser(id)); }},
    {10321, 10321, [](W& w, std::int32_t) { w.Selectionner_Laser(brosse_courante.lbColor); }},
    {10322, 10322, [](W& w, std::int32_t) { w.Selectionner_Laser(couleur_pinceau_courante); }},
    {9512, 9512, [](W& w, std::int32_t) { w.Dupliquer_en_symetrie(); }},
};

}  // namespace

// The span takes its length from the array, so a new row is included without changing a count. It
// refers to the array without copying it, and stays valid because the array has static storage.
std::span<const Tcommande_du_second_etage> Commandes_des_figures() { return kCommandes; }
