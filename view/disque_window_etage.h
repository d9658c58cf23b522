#pragma once
// The command ids of the drawing window's dispatch stages that the main
// menu, the accelerators and the other windows send, and the questions
// "which stage acts on this id" the menu builder and its tests ask.

#include <cstdint>  // int32_t
#include <span>
#include <string>

#include "model/document_de_la_fenetre.h"  // Tascenseur
#include "platform/base/types.h"           // HMENU

// ---- the base stage (view/disque_window_nouveau.cpp) ------------------------------
inline constexpr std::int32_t kCmdNouveau = 100;
inline constexpr std::int32_t kCmdOuvrir = 101;
inline constexpr std::int32_t kCmdEnregistrer = 121;
inline constexpr std::int32_t kCmdEnregistrerSous = 122;
inline constexpr std::int32_t kCmdEnregistrerCommeSi = 123;
inline constexpr std::int32_t kCmdQuitter = 131;
inline constexpr std::int32_t kCmdImprimer = 120;

// ---- the second stage (view/disque_window_etage.cpp, view/disque_window_vue.cpp) --
inline constexpr std::int32_t kCmdAnnuler = 133;
inline constexpr std::int32_t kCmdRefaire = 134;
inline constexpr std::int32_t kCmdToutSelectionner = 220;
inline constexpr std::int32_t kCmdInverserLaSelection = 221;
inline constexpr std::int32_t kCmdAucuneSelection = 224;        // "Aucune sélection"
inline constexpr std::int32_t kCmdSelectionnerLeSuivant = 225;  // "Sélectionner l'élément suivant"
inline constexpr std::int32_t kCmdZoomerSurLeDocument = 303;
inline constexpr std::int32_t kCmdZoomerSurLaSelection = 304;
inline constexpr std::int32_t kCmdZoomElementSuivant = 305;
inline constexpr std::int32_t kCmdZoomAvantOutil = 301;
inline constexpr std::int32_t kCmdZoomArriereOutil = 302;
inline constexpr std::int32_t kCmdFichierRecent = 601;  // 601..610: the "xfile" entries 1..10
inline constexpr std::int32_t kNombreDeFichiersRecents = 10;
inline constexpr std::int32_t kCmdCopier = 230;
inline constexpr std::int32_t kCmdColler = 232;
inline constexpr std::int32_t kCmdDupliquer = 233;
inline constexpr std::int32_t kCmdCouper = 236;
inline constexpr std::int32_t kCmdGrouper = 1200;
// "Le pavage" of the action panel: the selection distributed in a tiling.
inline constexpr std::int32_t kCmdRepartir = 1201;
inline constexpr std::int32_t kCmdSeparer = 1202;
inline constexpr std::int32_t kCmdSymetrieHorizontale = 1217;
inline constexpr std::int32_t kCmdSymetrieVerticaleMenu = 1218;  // Ctrl+Maj+V
inline constexpr std::int32_t kCmdVisible = 1221;
inline constexpr std::int32_t kCmdInvisiblesSaufLaSelection = 1222;
inline constexpr std::int32_t kCmdToutVisible = 1223;
inline constexpr std::int32_t kCmdVersLeCalque = 8000;  // + i: the selection goes to layer i
inline constexpr std::int32_t kCmdCalqueActif = 8100;   // + i: layer i becomes active
inline constexpr std::int32_t kCmdElementSuivant = 9066;
inline constexpr std::int32_t kCmdElementPrecedent = 9189;
inline constexpr std::int32_t kCmdZoomSurLaPage = 9478;
inline constexpr std::int32_t kCmdAffichage100 = 9600;
inline constexpr std::int32_t kCmdZoomAvant = 9601;
inline constexpr std::int32_t kCmdZoomArriere = 9602;
inline constexpr std::int32_t kCmdZoomSurLaSelection = 9603;
inline constexpr std::int32_t kCmdListeDuBloc = 9164;          // "Afficher une liste..."
inline constexpr std::int32_t kCmdListeDesTypographies = 9166; // "Afficher les typographies..."

// "Grouper 3 éléments": the status text of a grouping of that many elements.
std::string Texte_du_groupement(std::int32_t nombre);

// The line styles 570..574 and 754..758.
bool Est_un_style_de_ligne(std::int32_t id);

class TDisque_window;

// A row of the second stage's tables: the ids premier..dernier run `faire`.
struct Tcommande_du_second_etage {
  std::int32_t premier, dernier;
  void (*faire)(TDisque_window&, std::int32_t id);
};

// The second stage reads its own table, then these, one per family of
// commands, each defined beside the commands it runs.
std::span<const Tcommande_du_second_etage> Commandes_des_modes_de_clic();      // disque_window_table_modes.cpp
std::span<const Tcommande_du_second_etage> Commandes_du_bouton_droit();        // disque_window_table_droit.cpp
std::span<const Tcommande_du_second_etage> Commandes_des_vues_auxiliaires();   // disque_window_table_vues.cpp
std::span<const Tcommande_du_second_etage> Commandes_des_attributs();          // disque_window_table_attributs.cpp
std::span<const Tcommande_du_second_etage> Commandes_des_figures();            // disque_window_table_figures.cpp
std::span<const Tcommande_du_second_etage> Commandes_des_palettes();           // disque_window_table_palettes.cpp
std::span<const Tcommande_du_second_etage> Commandes_de_la_peinture();         // disque_window_peinture.cpp
std::span<const Tcommande_du_second_etage> Commandes_des_dialogues_d_attributs();  // dialogues_d_attributs.cpp
std::span<const Tcommande_du_second_etage> Commandes_des_fenetres_de_couleur(); // disque_window_table_couleurs.cpp
std::span<const Tcommande_du_second_etage> Commandes_des_fenetres_auxiliaires();  // disque_window_table_auxiliaires.cpp
std::span<const Tcommande_du_second_etage> Commandes_des_panneaux();           // disque_window_table_panneaux.cpp
std::span<const Tcommande_du_second_etage> Commandes_des_panneaux_de_couleur();  // disque_window_table_panneaux_couleurs.cpp
std::span<const Tcommande_du_second_etage> Commandes_des_constructions();      // disque_window_table_constructions.cpp
std::span<const Tcommande_du_second_etage> Commandes_des_images();             // disque_window_table_images.cpp
std::span<const Tcommande_du_second_etage> Commandes_des_figures_inserees();   // disque_window_table_inserees.cpp
std::span<const Tcommande_du_second_etage> Commandes_des_gradians();           // disque_window_gradians.cpp
std::span<const Tcommande_du_second_etage> Commandes_des_interrupteurs();      // disque_window_table_interrupteurs.cpp
// The drawing turned into pixels, pictures and films (disque_window_images_du_dessin.cpp).
std::span<const Tcommande_du_second_etage> Commandes_des_images_du_dessin();
inline constexpr std::int32_t kCmdTransformerEnImagePixelisee = 795;  // quick with Ctrl or Maj held
inline constexpr std::int32_t kCmdPixelisationRapide = 10245;
inline constexpr std::int32_t kCmdRealiserParUneNumerisation = 9527;
inline constexpr std::int32_t kCmdTransitionTransparente = 9470;
inline constexpr std::int32_t kCmdAnimationDesCalques = 9650;  // "Animation..." (view/unit_animation.h)
inline constexpr std::int32_t kCmdCreerUnePlancheContact = 44;  // the context menu's "Créer une planche contact..."
// Ids of our own for the film commands, which had none.
inline constexpr std::int32_t kCmdExporterUneVideo = 10801;
inline constexpr std::int32_t kCmdAnimationDeLHistorique = 10802;
inline constexpr std::int32_t kCmdDefilementEnVideo = 10803;

// ---- the gradients of the selection (view/disque_window_gradians.cpp) ----------------
inline constexpr std::int32_t kCmdGradianPredefini = 734;  // .. 743: the ten predefined gradients
inline constexpr std::int32_t kNombreDeGradiansPredefinis = 10;
inline constexpr std::int32_t kCmdGradianEnregistre = 7000;  // + i: stored gradient i
inline constexpr std::int32_t kCmdGradianEnregistreDernier = 7099;
inline constexpr std::int32_t kCmdEnregistrerLesGradians = 9029;
inline constexpr std::int32_t kCmdEnregistrerLesGradiansSous = 9363;

std::span<const Tcommande_du_second_etage> Commandes_des_chemins();            // disque_window_table_chemins.cpp
// ---- typography of the selection (view/disque_window_typographie.cpp) ----------------
std::span<const Tcommande_du_second_etage> Commandes_de_la_typographie();
inline constexpr std::int32_t kCmdTrueType = 7500;  // + k: face k of the TrueType font menu
inline constexpr std::int32_t kCmdTrueTypeDerniere = 7999;
inline constexpr std::int32_t kCmdFonteTrait = 7100;  // + k: stroke font k
inline constexpr std::int32_t kCmdFonteTraitDerniere = 7299;
inline constexpr std::int32_t kCmdEclaterLeTexte = 744;
inline constexpr std::int32_t kCmdEclaterEnCouleurs = 9988;
inline constexpr std::int32_t kCmdTypographieAuCurseur = 9163;
inline constexpr std::int32_t kCmdDebogueDuTexte = 9969;
inline constexpr std::int32_t kCmdAlignementDuTexte = 9963;
inline constexpr std::int32_t kCmdAlignerAGauche = 9964;
inline constexpr std::int32_t kCmdAlignerAuCentre = 9965;
inline constexpr std::int32_t kCmdAlignerADroite = 9966;
inline constexpr std::int32_t kCmdJustifier = 9967;
inline constexpr std::int32_t kCmdFondOpaque = 9405;
inline constexpr std::int32_t kCmdFondTransparent = 9406;
inline constexpr std::int32_t kCmdModeSelectionDeBloc = 9174;

// ---- short commands on the selection (view/disque_window_selection_commandes.cpp) ----
std::span<const Tcommande_du_second_etage> Commandes_de_la_selection();
inline constexpr std::int32_t kCmdAssembler = 730;
inline constexpr std::int32_t kCmdDesassembler = 731;
inline constexpr std::int32_t kCmdSurfaceCarree = 10220;
inline constexpr std::int32_t kCmdJustificationPlus = 10207;
inline constexpr std::int32_t kCmdJustificationMoins = 10208;
// The step of the letter spacing by the keys held: right Shift 5, Control
// and Shift 10, Control 25, Shift 255, none 50.
std::int32_t Pas_de_justification();

// ---- line styles of the selection (view/disque_window_styles_de_ligne.cpp) ---------
std::span<const Tcommande_du_second_etage> Commandes_des_styles_de_ligne();
inline constexpr std::int32_t kCmdPopupStylesDeLigne = 10225;
inline constexpr std::int32_t kCmdSupprimerLeStyleDeLigne = 884;
// The menu hover previews the style of these ids on the selection.
bool Est_un_apercu_de_style_de_ligne(std::int32_t id);
// Appends the style entries of the line-style menus: the dash pictures of
// 571, 573, 574, the motif sequences 759..763 and the doubled strokes
// 754..758 (pictures where the line-style pictures are loaded, else names).
void Ajouter_les_styles_de_ligne(HMENU m);

// ---- screens, bicubic surfaces, walls and textures (view/disque_window_trames.cpp) --
std::span<const Tcommande_du_second_etage> Commandes_des_trames();
inline constexpr std::int32_t kCmdTrameFiliaire = 10196;
inline constexpr std::int32_t kCmdInverserRemplissage = 715;
inline constexpr std::int32_t kCmdQuatreCouleurs = 728;
inline constexpr std::int32_t kCmdMurette = 1800;  // + k: a wall for the entry "k mm"
inline constexpr std::int32_t kNombreDeMurettes = 21;
inline constexpr std::int32_t kCmdSupprimerLaTexture = 875;

// ---- the grid pop-up and switch (view/disque_window_grille.cpp) ----------------------
std::span<const Tcommande_du_second_etage> Commandes_de_la_grille();
inline constexpr std::int32_t kCmdMenuDeLaGrille = 9307;
inline constexpr std::int32_t kCmdBasculerLaGrille = 9304;
inline constexpr std::int32_t kCmdPosterLeMenuDeLaGrille = 9905;
inline constexpr std::int32_t kCmdCouleurDeLaGrille = 9314;
// The grid pop-up of 9307, checked after ppr.Rec_grid; the caller destroys it.
HMENU Construire_le_menu_de_la_grille();

// ---- the opened-drawings explorer (view/explorer_dialog.cpp) ------------------------
std::span<const Tcommande_du_second_etage> Commandes_de_l_explorateur();
inline constexpr std::int32_t kCmdExplorer = 9497;

// ---- the axis colours dialog (view/axe_dialog.cpp) -----------------------------------
std::span<const Tcommande_du_second_etage> Commandes_des_axes();
inline constexpr std::int32_t kCmdDessinDesAxes = 9508;

// ---- selection stepping and context-menu operations (view/disque_window_pas_a_pas.cpp)
std::span<const Tcommande_du_second_etage> Commandes_du_pas_a_pas();
inline constexpr std::int32_t kCmdSelectionnerLImage = 9065;
inline constexpr std::int32_t kCmdMenuDesDegrades = 10136;
inline constexpr std::int32_t kCmdDegradeRadial = 10137;
inline constexpr std::int32_t kCmdDegradeAucun = 10138;
inline constexpr std::int32_t kCmdDegradeCouleurs = 10139;
inline constexpr std::int32_t kCmdDegradeAxial = 10140;
inline constexpr std::int32_t kCmdFonduEnchaine = 10141;
inline constexpr std::int32_t kCmdDecomposerLeCercle = 10209;
inline constexpr std::int32_t kCmdFilature = 10224;
inline constexpr std::int32_t kCmdRepartirDesCercles = 10223;
inline constexpr std::int32_t kCmdExploserLArborescence = 9181;

// ---- dimensions and hatches made elements (view/disque_window_cotes_et_hachures.cpp) --
std::span<const Tcommande_du_second_etage> Commandes_des_cotes_et_hachures();
inline constexpr std::int32_t kCmdExploserLaCotation = 9972;
inline constexpr std::int32_t kCmdHachuresIndependantes = 807;
// The hatch layers made since the start ("Hachure 1", "Hachure 2"...).
extern std::int32_t nombre_de_calques_de_hachures;

// ---- the tiles' and the ribbon's own commands (view/disque_window_commandes_centre.cpp) --
std::span<const Tcommande_du_second_etage> Commandes_des_tuiles_et_du_ruban();
inline constexpr std::int32_t kCmdGuidesVisibles = 240;         // "Visible"
inline constexpr std::int32_t kCmdGuidesActifs = 241;           // "Actif"
inline constexpr std::int32_t kCmdGuidesSousLeDocument = 242;   // "Sous le document"
inline constexpr std::int32_t kCmdGuidesSurLeDocument = 243;    // "Sur le document"
inline constexpr std::int32_t kCmdGuidesSurLeCadre = 244;       // "Créer sur le rectangle de sélection"
inline constexpr std::int32_t kCmdGuidesSurLesPoints = 245;     // "Créer des guides sur les points de contrôles"
inline constexpr std::int32_t kCmdGuidesSurLeCentre = 246;      // "Sur le centre de la sélection"
inline constexpr std::int32_t kCmdMiniGuidesSurLesPoints = 249; // "Créer des mini-guides sur les points de contrôle"
inline constexpr std::int32_t kCmdNidsDHirondelle = 250;        // "Créer des nids d'hirondelle sur le chemin"
inline constexpr std::int32_t kCmdEffacerLesGuides = 254;       // "Effacer les guides"
inline constexpr std::int32_t kCmdAideContextuelle = 996;       // "Afficher une aide Contextuelle"
inline constexpr std::int32_t kCmdPremierElement = 10247;       // "Premier"
inline constexpr std::int32_t kCmdDernierElement = 10248;       // "Dernier"
inline constexpr std::int32_t kCmdPositionsDesPoints = 10253;   // " Positions des points "
inline constexpr std::int32_t kCmdDiagonalesDesPoints = 10275;  // " Diagonales "
// The diagonal node marks as stored, read when the drawing window is made.
void Lire_les_marques_des_points();

// ---- window commands (view/disque_window_fenetres.cpp) ------------------------------
std::span<const Tcommande_du_second_etage> Commandes_des_fenetres();
inline constexpr std::int32_t kCmdAffichagePleinEcran = 9447;
inline constexpr std::int32_t kCmdEcranDAccueil = 9145;
inline constexpr std::int32_t kCmdFormulaireDeLAuteur = 994;
// The full-screen switch, off at start.
extern bool affichage_plein_ecran;
// Where the main frame goes: full screen or back, on the one screen
// (SM_CXFULLSCREEN wide) or on the monitor nearest to the cursor.
RECT Place_du_cadre(bool plein_ecran, POINT curseur);

// The base stage acts on the id.
bool Est_une_commande_de_la_base(std::int32_t id);
// The view's own commands (zoom fits, view memories, grid) act on the id.
bool Est_une_commande_de_la_vue(std::int32_t id);
// The table of the second stage acts on the id.
bool Est_une_commande_du_second_etage(std::int32_t id);
// The lParam of the WM_COMMAND the drawing window is dispatching; 0 for a
// command run by its id alone. The few commands whose sender passes a value
// with the id (the overview's drag start, 1) read it.
std::intptr_t Lparam_de_la_commande();
// The second stage run for `id` with the message's lParam readable meanwhile.
bool Executer_avec_son_lparam(TDisque_window& w, std::int32_t id, std::intptr_t lparam);

// The scroll keeper's position of a bar after a zoom change:
// round(new max x old position / old max), 0 when the old position or the
// old max was 0.
std::int32_t Position_gardee(const Tascenseur& avant, const Tascenseur& apres);
