#pragma once
// The shell's windows as the lower layers reach them: the main frame, the
// three rulers and the shortcut log (the status line has its own service,
// framework/status_line.h). The shell installs each query when it makes an
// object of that window's class; a query answers the shell's current window,
// nil while there is none, and a query not installed answers nil as well.

#include <cstdint>     // int32_t
#include <functional>  // the installed queries

#include "platform/base/types.h"  // HWND, HMENU

class TWinbase;

struct TFenetres_du_shell {
  // The main frame (cadre_Window).
  std::function<TWinbase*()> cadre;
  // A new main menu bar, built from the one menu table.
  std::function<HMENU()> creer_le_menu;
  // The horizontal ruler, the vertical ruler and their corner.
  std::function<TWinbase*()> regle_horizontale;
  std::function<TWinbase*()> regle_verticale;
  std::function<TWinbase*()> regle_origine;
  // Records a command's use in the shortcut log (command, string id of its
  // label) while that window is open.
  std::function<void(std::int32_t, std::int32_t)> ajouter_un_raccourcis;
  // The shortcut log window is open.
  std::function<bool()> raccourcis_ouvert;
  // The welcome screen shown, owned by that window (command 9145).
  std::function<void(HWND)> ecran_d_accueil;
  // The author form shown modally over that window (command 994).
  std::function<void(HWND)> formulaire_de_l_auteur;
  // The hover explanations' strip over the bottom of the drawing window
  // (Aide_mini) and the tool help window docked in the drawing window's
  // bottom-right corner (Window_aide); nil while each does not exist.
  std::function<TWinbase*()> aide_mini;
  std::function<TWinbase*()> aide_des_outils;
};
extern TFenetres_du_shell fenetres_du_shell;

// The main frame as a window object; nil while there is none (before the
// frame is made, and for good in the batch modes).
TWinbase* Fenetre_cadre();
// The main frame's window; 0 while there is no frame or it has no window.
HWND Fenetre_cadre_handle();
// The rulers as window objects; nil while each does not exist.
TWinbase* Regle_horizontale();
TWinbase* Regle_verticale();
TWinbase* Regle_origine();
// A new main menu bar from the menu table; 0 while the frame cannot make one.
HMENU Creer_le_menu_principal();
// Repaints the three rulers that exist (Redraw(-1) of each).
void Redessiner_les_regles();
// Adds the command's shortcut, labelled by string id_libelle, to the open
// shortcut log window; nothing while it is not open.
void Ajouter_un_raccourcis(std::int32_t commande, std::int32_t id_libelle);
