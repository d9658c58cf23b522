#pragma once
// The recent image exports and the outside programs registered for a kind of
// file: the lookups in the settings store's HKEY_CLASSES_ROOT and the offer
// to open a written file with one of them.

#include <cstdint>  // int32_t
#include <functional>  // the hook
#include <string>
#include <vector>

#include "platform/base/types.h"  // HWND

// ---- recent image exports -----------------------------------

// Remembers an image file in section "xfile": unless a slot "Memory_1" to
// "Memory_<M + 1>" holds it already (case-sensitive), it goes into slot
// "Memory Image Count" + 1 and "Memory Image Explore" grows by one; past
// "Memory Image Maximum" M (default 12) the slots shift down by one, slot 0
// taking the oldest, and the count is M again.
void Memoriser_dans_Regedit(const std::string& nom);

// ---- programs registered for an extension -------------------

// One program that can open a kind of file: its display name and its
// command line with "%1" where the file goes (appended when absent).
struct TProgramme_associe {
  std::string nom;
  std::string commande;
};
// Offers to open the file in the outside programs that can open the
// extension (the open-with chooser of files/open_with.h, through the hook
// below); x and y are the picture's size in pixels, or -1 or 0. True only
// when the chooser was closed with OK; false, nothing shown, while the hook
// is unset (the batch modes, the tests of the lower folders).
using TOuvrir_avec_plusieurs_programmes = std::function<bool(HWND, const std::string&, const std::string&,
                                                             std::int32_t, std::int32_t)>;
extern TOuvrir_avec_plusieurs_programmes ouvrir_avec_plusieurs_programmes;
bool Ouvrir_avec_de_multiple_programme(HWND owner, const std::string& extension, const std::string& fichier,
                                       std::int32_t x, std::int32_t y);
// The registered program of the extension with its edit command, else its
// open command (which must name an ".exe" or be the desktop's opener); the
// question 8326 with the class name, and on Yes the program gets the file.
bool Open_fichier_avec_extension(HWND owner, const std::string& extension, const std::string& fichier);
// The folder (with its final "\") of the program registered for the
// extension; empty when none.
std::string get_directory_avec_extension(const std::string& extension);
// The folder of the program of the class "pde_auto_file", without quotes;
// empty when none.
void open_processing_auto_cle(std::string& dossier);
// The command of "<classe>\shell\open\command" of HKEY_CLASSES_ROOT; empty
// when the class or its command is not registered.
std::string Commande_de_la_classe(const std::string& classe);
// Whether the class (".sla", "psfile"...) is registered under HKEY_CLASSES_ROOT.
bool Classe_enregistree(const std::string& classe);
// Whether an outside program of that name is installed (found on the PATH):
// the desktop's own registration of a program the registry does not name.
bool Programme_installe(const std::string& nom);
// Runs a registered command line with the file in place of "%1".
bool Lancer_la_commande(const std::string& commande, const std::string& fichier);
// Asks 8364 and on Yes runs the command of "pde_auto_file\shell\open\command"
// (cut before its argument marker) with the file.
void lunch_processing_auto_cle(HWND owner, const std::string& fichier);
