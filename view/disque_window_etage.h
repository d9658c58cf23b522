#pragma once
// The command ids of the drawing window's dispatch stages that the main
// menu, the accelerators and the other windows send, and the questions
// "which stage acts on this id" the menu builder and its tests ask.

#include <cstdint>  // int32_t
#include <span>
#include <string>

#include "model/document_de_la_fenetre.h"  // Tascenseur
#include "platform/base/types.h"           // HMENU
#include "view/numeros_des_commandes.h"  // kCmd...

// ---- the base stage (view/disque_window_nouveau.cpp) ------------------------------

// ---- the second stage (view/disque_window_etage.cpp, view/disque_window_vue.cpp) --
inline constexpr std::int32_t kNombreDeFichiersRecents = 10;
// "Le pavage" of the action panel: the selection distributed in a tiling.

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
// Ids of our own for the film commands, which had none.

// ---- the gradients of the selection (view/disque_window_gradians.cpp) ----------------
inline constexpr std::int32_t kNombreDeGradiansPredefinis = 10;

std::span<const Tcommande_du_second_etage> Commandes_des_chemins();            // disque_window_table_chemins.cpp
// ---- typography of the selection (view/disque_window_typographie.cpp) ----------------
std::span<const Tcommande_du_second_etage> Commandes_de_la_typographie();

// ---- short commands on the selection (view/disque_window_selection_commandes.cpp) ----
std::span<const Tcommande_du_second_etage> Commandes_de_la_selection();
// The step of the letter spacing by the keys held: right Shift 5, Control
// and Shift 10, Control 25, Shift 255, none 50.
std::int32_t Pas_de_justification();

// ---- line styles of the selection (view/disque_window_styles_de_ligne.cpp) ---------
std::span<const Tcommande_du_second_etage> Commandes_des_styles_de_ligne();
// The menu hover previews the style of these ids on the selection.
bool Est_un_apercu_de_style_de_ligne(std::int32_t id);
// Appends the style entries of the line-style menus: the dash pictures of
// 571, 573, 574, the motif sequences 759..763 and the doubled strokes
// 754..758 (pictures where the line-style pictures are loaded, else names).
void Ajouter_les_styles_de_ligne(HMENU m);

// ---- screens, bicubic surfaces, walls and textures (view/disque_window_trames.cpp) --
std::span<const Tcommande_du_second_etage> Commandes_des_trames();
inline constexpr std::int32_t kNombreDeMurettes = 21;

// ---- the grid pop-up and switch (view/disque_window_grille.cpp) ----------------------
std::span<const Tcommande_du_second_etage> Commandes_de_la_grille();
// The grid pop-up of 9307, checked after ppr.Rec_grid; the caller destroys it.
HMENU Construire_le_menu_de_la_grille();

// ---- the opened-drawings explorer (view/explorer_dialog.cpp) ------------------------
std::span<const Tcommande_du_second_etage> Commandes_de_l_explorateur();

// ---- the axis colours dialog (view/axe_dialog.cpp) -----------------------------------
std::span<const Tcommande_du_second_etage> Commandes_des_axes();

// ---- selection stepping and context-menu operations (view/disque_window_pas_a_pas.cpp)
std::span<const Tcommande_du_second_etage> Commandes_du_pas_a_pas();

// ---- dimensions and hatches made elements (view/disque_window_cotes_et_hachures.cpp) --
std::span<const Tcommande_du_second_etage> Commandes_des_cotes_et_hachures();
// The hatch layers made since the start ("Hachure 1", "Hachure 2"...).
extern std::int32_t nombre_de_calques_de_hachures;

// ---- the tiles' and the ribbon's own commands (view/disque_window_commandes_centre.cpp) --
std::span<const Tcommande_du_second_etage> Commandes_des_tuiles_et_du_ruban();
// The diagonal node marks as stored, read when the drawing window is made.
void Lire_les_marques_des_points();

// ---- window commands (view/disque_window_fenetres.cpp) ------------------------------
std::span<const Tcommande_du_second_etage> Commandes_des_fenetres();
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
