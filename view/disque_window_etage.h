#pragma once
// The command ids of the drawing window's dispatch stages that the main
// menu, the accelerators and the other windows send, and the questions
// "which stage acts on this id" the menu builder and its tests ask.

#include <cstdint>  // int32_t
#include <span>
#include <string>

#include "model/document_de_la_fenetre.h"  // Tascenseur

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

// ---- the gradients of the selection (view/disque_window_gradians.cpp) ----------------
inline constexpr std::int32_t kCmdGradianPredefini = 734;  // .. 743: the ten predefined gradients
inline constexpr std::int32_t kNombreDeGradiansPredefinis = 10;
inline constexpr std::int32_t kCmdGradianEnregistre = 7000;  // + i: stored gradient i
inline constexpr std::int32_t kCmdGradianEnregistreDernier = 7099;
inline constexpr std::int32_t kCmdEnregistrerLesGradians = 9029;
inline constexpr std::int32_t kCmdEnregistrerLesGradiansSous = 9363;

std::span<const Tcommande_du_second_etage> Commandes_des_chemins();            // disque_window_table_chemins.cpp

// The base stage acts on the id.
bool Est_une_commande_de_la_base(std::int32_t id);
// The view's own commands (zoom fits, view memories, grid) act on the id.
bool Est_une_commande_de_la_vue(std::int32_t id);
// The table of the second stage acts on the id.
bool Est_une_commande_du_second_etage(std::int32_t id);

// The scroll keeper's position of a bar after a zoom change:
// round(new max x old position / old max), 0 when the old position or the
// old max was 0.
std::int32_t Position_gardee(const Tascenseur& avant, const Tascenseur& apres);
