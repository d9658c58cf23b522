// The drawing window's one-click switches of shapes, lines, rendering and
// textures, and the quick switches on the selected elements.
#include "model/tforme_color_records.h"  // TDLN_Normal_extra_style_ligne
#include "view/disque_window.h"
#include "view/disque_window_etage.h"

namespace {

using W = TDisque_window;

// Maps the ids of one-click switches to the window methods that carry them out, as a constant
// table that Commandes_des_interrupteurs exposes. Two rows cover a range and compute their
// argument from the id. Ids 72 to 77 run against the line style values: 77 - id turns 72 into
// style 5 and 77 into style 0, so the order of either side cannot change alone. Ids 15000 to 15999
// carry a texture number from 0 to 999.
const Tcommande_du_second_etage kCommandes[] = {
    {823, 823, [](W& w, std::int32_t) { w.Fonction_black_hool_by_blackandwhite(); }},
    {822, 822, [](W& w, std::int32_t) { w.Fonction_black_hool_by_coloray(); }},
    {796, 796, [](W& w, std::int32_t) { w.Fonction_Nucleaire_en_Helice(); }},
    {9005, 9005, [](W& w, std::int32_t) { w.Change_parametre_goute_d_eau_inverser_sens(); }},
    {9004, 9004, [](W& w, std::int32_t) { w.Change_parametre_goute_d_eau_monochrome(); }},
    {9003, 9003, [](W& w, std::int32_t) { w.Change_parametre_goute_d_eau_multicolor(); }},
    {72, 77, [](W& w, std::int32_t id) { w.Change_parametre_comme_une_ligne(TDLN_Normal_extra_style_ligne(77 - id), true); }},
    {10599, 10599, [](W& w, std::int32_t) { w.All_layer_en_style_normal_de_ligne(); }},
    {10584, 10584, [](W& w, std::int32_t) { w.Appliquer_l_anti_alisasing_flou_soften(); }},
    {10585, 10585, [](W& w, std::int32_t) { w.Appliquer_l_anti_alisasing_flou_Blur_more(); }},
    {10597, 10597, [](W& w, std::int32_t) { w.Appliquer_l_anti_alisasing_double(); }},
    {10586, 10586, [](W& w, std::int32_t) { w.Appliquer_l_anti_alisasing_quadruple(); }},
    {9067, 9067, [](W& w, std::int32_t) { w.Parametrage_ligne_en_gradian(); }},
    {9068, 9068, [](W& w, std::int32_t) { w.Parametrage_ligne_en_radial(); }},
    {9069, 9069, [](W& w, std::int32_t) { w.Parametrage_ligne_en_lineaire(); }},
    {9070, 9070, [](W& w, std::int32_t) { w.Afficher_le_menu_des_textures(); }},
    {15000, 15999,
     [](W& w, std::int32_t id) {
       // The offset must equal the first id of the row: 15000 gives texture 0 and 15042 gives 42.
       // Moving the range means changing both numbers together.
       w.Affecter_le_nom_d_une_texture_en_cours(id - 15000);
       // Runs after the texture has been assigned, so that whatever is refreshed for the selection
       // already finds the new one. T_Set_dirty is passed without a condition, since choosing a
       // texture counts as a modification.
       w.Selection_changer(true, T_afficher, T_Set_dirty);
     }},
    {9302, 9302, [](W& w, std::int32_t) { w.Afficher_les_fleches(); }},
    {9303, 9303, [](W& w, std::int32_t) { w.Afficher_la_cotation(); }},
    {9373, 9373, [](W& w, std::int32_t) { w.Effet_obtenir_un_chemin_egale_aux_epaisseurs(); }},
    {10339, 10339, [](W& w, std::int32_t) { w.menu_evider(); }},
    {10340, 10340, [](W& w, std::int32_t) { w.Menu_Afficher_les_segments(); }},
    {10341, 10341, [](W& w, std::int32_t) { w.menu_Afficher_monochrome(); }},
    {10342, 10342, [](W& w, std::int32_t) { w.Change_moon_like_shadow_or_earth(); }},
    {10343, 10343, [](W& w, std::int32_t) { w.Change_byzance(); }},
    {10344, 10344, [](W& w, std::int32_t) { w.Changer_en_lune_Abstraite(); }},
    {10347, 10347, [](W& w, std::int32_t) { w.Goutte_d_eau_Inverser_le_sens_vertical(); }},
    {10348, 10348, [](W& w, std::int32_t) { w.Goutte_d_eau_Multi_couleur(); }},
    {10349, 10349, [](W& w, std::int32_t) { w.popup_Trame_Ajouter_fil_de_fer(); }},
    {10338, 10338, [](W& w, std::int32_t) { w.Menu_Binary_Bit_Operations(); }},
    {10244, 10244, [](W& w, std::int32_t) { w.Afficher_la_bisectrice(); }},
};

}  // namespace

// The anonymous namespace keeps this `kCommandes` apart from the tables of the same name
// elsewhere; this span is the way to reach it from outside.
std::span<const Tcommande_du_second_etage> Commandes_des_interrupteurs() { return kCommandes; }
