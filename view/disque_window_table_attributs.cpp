// The drawing window's commands of the linked images, colour and stroke application, contact sheets, frames and distribution.
#include "view/disque_window.h"
#include "view/disque_window_attributs.h"
#include "view/disque_window_etage.h"
#include "view/unit_transition.h"  // transition_transparente
#include "view/unit_animation.h"   // extension_animation, Animation_d_une_suite_de_segment
#include "view/options_palette.h"  // TSmallLaser
#include "view/outils.h"           // Ttool_drawing: the compact palette's laser cell
#include "platform/win/win.h"      // SendMessageA, IsWindow, GetParent
#include "view/numeros_des_commandes.h"  // kCmd...

namespace {

using W = TDisque_window;

// The commands that run one operation of the window, whatever their id.
template <void (TDisque_window_base::*operation)()>
void faire(W& w, std::int32_t) {
  (w.*operation)();
}


// 10184: the laser menu (diameters, colour pairs, transitions). The compact
// palette has a laser cell of its own, whose menu it is; otherwise a laser
// window of the drawing window's, kept, since the menu's choice comes back
// to it as a command after the menu has closed.
void Afficher_la_palette_des_effets_laser(W& w, std::int32_t) {
  if (w.window_outils != nullptr && w.window_outils->Est_la_petite_palette()) {
    if (TWinbase* cellule = w.window_outils->Get_neon_button(); cellule != nullptr && cellule->hwindow != nullptr)
      SendMessageA(cellule->hwindow, WM_RBUTTONDOWN, MK_RBUTTON, 0);
    return;
  }
  static HWND laser = nullptr;
  if (laser == nullptr || !IsWindow(laser) || GetParent(laser) != w.hwindow) {
    auto* fenetre = new TSmallLaser(&w);  // freed by the framework with its window
    laser = fenetre->hwindow;
  }
  if (laser == nullptr) return;
  SendMessageA(laser, WM_RBUTTONDOWN, MK_RBUTTON, 0);
  SendMessageA(laser, WM_RBUTTONUP, 0, 0);
}

void largeur_du_trait(W& w, std::int32_t id) { w.Afficher_id_menu_trait_10_a_10(std::uint8_t(id - kCmdPaletteDesTraits)); }
void choix_de_l_epaisseur(W& w, std::int32_t id) { w.Choisir_une_epaisseur_de_trait(std::uint8_t(id - kCmdChoixEpaisseur)); }

// Elsewhere: 9184 (textured frame) is installed by the dialogs folder with
// its dialog; 9182 (checkerboard) and 876 (distribution) sit with the
// inserted figures.
const Tcommande_du_second_etage kCommandes[] = {
    {kCmdOccupationDuProcesseur, kCmdOccupationDuProcesseur, faire<&TDisque_window_base::Occupation_du_processeur>},
    {kCmdSupprimerCotationsSelection, kCmdSupprimerCotationsSelection,
     faire<&TDisque_window_base::supprimer_les_cotation_de_la_selection>},
    {kCmdSupprimerCotationsCalque, kCmdSupprimerCotationsCalque,
     faire<&TDisque_window_base::supprimer_les_cotation_du_calque_acif>},
    {kCmdCollerDansLeBloc, kCmdCollerDansLeBloc,
     faire<&TDisque_window_base::inserer_le_presse_papier_dans_le_cadre_selectionner>},
    {kCmdEncapsulerLesImages, kCmdEncapsulerLesImages,
     faire<&TDisque_window_base::Encapsuler_les_images_pour_les_envoyer_en_piece_jointe>},
    {kCmdLocaliserLImage, kCmdLocaliserLImage, faire<&TDisque_window_base::localiser_l_image_sur_le_disque>},
    {kCmdIncorporerLesImages, kCmdIncorporerLesImages,
     faire<&TDisque_window_base::Incorporer_les_images_sur_le_disque_local>},
    {kCmdTransparenceDesCorps, kCmdTransparenceDesCorps, faire<&TDisque_window_base::Transparence_des_corps>},
    {kCmdEncadrerLeTexte, kCmdEncadrerLeTexte, faire<&TDisque_window_base::Encadrer_le_texte>},
    {kCmdLocaliserCesImages, kCmdLocaliserCesImages,
     faire<&TDisque_window_base::Localiser_ces_images_sur_le_disque>},
    {kCmdAppliquerCetteCouleur, kCmdAppliquerCetteCouleur, faire<&TDisque_window_base::Appliquer_cette_couleur>},
    {kCmdColorierLeTexte, kCmdColorierLeTexte,
     faire<&TDisque_window_base::Appliquer_cette_couleur_au_texte_du_libeler>},
    {kCmdCentrerLeLibelle, kCmdCentrerLeLibelle, faire<&TDisque_window_base::centrer_le_libeler>},
    {kCmdDelimiterLeTrace, kCmdDelimiterLeTrace, faire<&TDisque_window_base::delimiter_le_tracer>},
    {kCmdQRCode, kCmdQRCode, faire<&TDisque_window_base::QR_Code_Detection>},
    {kCmdORTF, kCmdORTF, faire<&TDisque_window_base::ORTF_menu>},
    {kCmdActualiserLesDialogues, kCmdActualiserLesDialogues, faire<&TDisque_window_base::Actualiser_les_dialogues>},
    {kCmdPaletteDesTraits, kCmdPaletteDesTraits, faire<&TDisque_window_base::Afficher_la_palette_des_traits>},
    {kCmdPaletteDesTraits + 1, kCmdPaletteDesTraits + 10, largeur_du_trait},
    {kCmdChoixEpaisseur, kCmdChoixEpaisseur + 5, choix_de_l_epaisseur},
    {kCmdTangente, kCmdTangente, faire<&TDisque_window_base::Tangente>},
    {kCmdPaletteLaser, kCmdPaletteLaser, Afficher_la_palette_des_effets_laser},
    {kCmdTransitionTransparente, kCmdTransitionTransparente,
     [](W& w, std::int32_t) {
       transition_transparente(w);
     }},
    {kCmdAnimationDesCalques, kCmdAnimationDesCalques, [](W& w, std::int32_t) { extension_animation(w); }},
    {kCmdAnimerUnSpot, kCmdAnimerUnSpot, [](W& w, std::int32_t) { Animation_d_une_suite_de_segment(w); }},
};

}  // namespace

std::span<const Tcommande_du_second_etage> Commandes_des_attributs() { return kCommandes; }
