#pragma once
// The folder exploration: a tree of the folders of the fixed and removable
// drives read by a worker thread, and the explored-folders menu built on it
// (one submenu per folder: open it in the file explorer, browse its JPEG
// files, make an HTML contact sheet of it, insert one of its JPEG files),
// whose command ids the handlers here decode back to the folder and file.
//
// Threads: the walk runs on its own thread and owns the tree it builds
// until its completion handler has run on the user-interface thread;
// everything else runs on the user-interface thread.

#include <atomic>
#include <cstdint>  // int32_t, uint32_t
#include <memory>
#include <string>
#include <vector>

#include "platform/base/types.h"  // HMENU, WPARAM
#include "view/numeros_des_commandes.h"  // kCmd...

class T_Deux_nom_id_collection;
class T_Un_nom;

// The tree's root ("Base", "&", id 20000), nullptr before the first walk.
extern std::unique_ptr<T_Deux_nom_id_collection> arbre_des_repertoires;
extern std::int32_t compteur_d_identifiant;
extern std::int32_t niveau_de_profondeur;
extern std::atomic<bool> exploration_terminee;
extern bool seulement_les_cles_usb;
extern bool exploration_en_arriere_plan;
extern std::uint32_t debut_de_la_recherche;
extern std::uint32_t debut_du_menu;
extern std::int32_t numero_de_fichier;

// A new exploration of every fixed and removable drive (of the removable
// ones only for the USB variant); its end sends the drawing window 10119.
void Recherche_les_fichiers();
void Procedure_recherche_les_fichiers_sur_une_cle_usb();
// 10133: the old tree goes and a new exploration starts.
void Menu_Cmd_Reinitialiser_la_liste();
// 10134: switches "Explore directory in background" for the next start.
void Activer_la_recherche();
// The exploration at program start when the setting is on, and the depth
// limit of section "xfile".
void Initialiser_l_exploration();
// Waits for a walk still running (program end, tests).
void Attendre_l_exploration();

// The menu walk over the whole tree; with `montrer` a pop-up menu of it at
// the cursor, owned by the drawing window. Also fills the drive image list.
void Procedure_creer_le_menu_popup(bool montrer);
// The same walk into a menu given (tests and the other menus); nullptr: no menu.
void Remplir_le_menu_des_dossiers(HMENU menu);

// The node of the tree whose id is `id`, depth first from `racine`.
T_Deux_nom_id_collection* Noeud_de_l_identifiant(T_Deux_nom_id_collection* racine, std::int32_t id);
// The file number `numero` (from 1) of the folder's listing "*.<extension>".
std::string Fichier_numero(const T_Deux_nom_id_collection& noeud, std::int32_t numero, const std::string& extension);

// The handlers of the menu's command ids (the whole WParam).
void Inserer_cette_image_dans_la_page(T_Deux_nom_id_collection* racine, std::int64_t id, std::int64_t base,
                                      const std::string& extension);
void Previsualiser_cette_image_jpeg(T_Deux_nom_id_collection* racine, std::int64_t id, std::int64_t base,
                                    const std::string& extension);
void Afficher_cette_image_xxxx(T_Deux_nom_id_collection* racine, std::int64_t id, std::int64_t base,
                               const std::string& extension);
void Regarder_ce_dossier(T_Deux_nom_id_collection* racine, std::int64_t id);
void Launch_avec_param(T_Deux_nom_id_collection* racine, std::int64_t id);
void Proc_Planche_contact(T_Deux_nom_id_collection* racine, std::int64_t id);
// Routes a command id of the explored-folders menu; false when it is none.
bool Executer_une_commande_d_exploration(WPARAM w);
// The drawing window's menu hover (WM_MENUSELECT: the menu holding the
// item, the id's low 16 bits, the flags): item 10134 is checked while the
// background exploration is on, and a JPEG item of the explored-folders
// menu (ids 4000000 to 4999998) is shown in the open thumbnail preview.
void Survol_du_menu_d_exploration(HMENU menu, UINT bas, unsigned drapeaux);

// Writes an HTML contact sheet of the images (one thumbnail each, linked
// to the file) in the data folder and opens it; its path, "" on failure.
std::string Creer_une_planche_contact(const std::vector<std::string>& images);

std::int32_t Compare_T_Un_repertoire(const T_Un_nom& a, const T_Un_nom& b);
std::int32_t Compare_T_Un_nom_de_fichier(const T_Un_nom& a, const T_Un_nom& b);

