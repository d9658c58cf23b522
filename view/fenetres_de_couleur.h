#pragma once
// The colour windows as the drawing window reaches them: the magnifier
// (command 14), the palette dialog (503), the full-screen preview (9165),
// the histogram (42) and the pickers of the colour palette window (897,
// 898, 899, 9194, 9327 and the linear switch 9437, which the drawing
// window's colour menu and the main menu send). The windows live in
// dialogs/, which installs these at start-up (installer_les_dialogues);
// while an entry is empty its command does nothing.

#include <cstdint>     // int32_t
#include <functional>

#include "platform/base/types.h"  // COLORREF
#include "view/numeros_des_commandes.h"  // kCmd...

class TDisque_window;
class TDisque_window_base;
class TServices_de_la_fenetre;  // view/services_de_la_fenetre.h

struct TFenetres_de_couleur {
  std::function<void(TDisque_window&)> basculer_la_loupe;        // 14
  std::function<void(TDisque_window&)> attributs_palette;        // 503
  std::function<void(TDisque_window&)> basculer_le_plein_ecran;  // 9165
  // After a full selection refresh: the open full-screen preview repaints;
  // nothing while it is closed.
  std::function<void()> invalider_le_plein_ecran;
  std::function<void(TDisque_window&)> basculer_l_histogramme;   // 42
  // 897, 898, 899, 9194, 9327, 9437: handed to the colour palette window.
  std::function<void(TDisque_window&, std::int32_t id)> commande_de_la_palette;
  // After a change of selection: the open histogram follows the selected picture.
  std::function<void(TServices_de_la_fenetre&)> suivre_la_selection;
  // The open histogram counts the selected picture again (its pixels
  // changed in place); nothing when no histogram is open.
  std::function<void(TServices_de_la_fenetre&)> recompter_l_histogramme;
  // While the colour under the pointer is captured: its components in the
  // CMYK read-out beside the pointer.
  std::function<void(TServices_de_la_fenetre&, COLORREF)> montrer_la_couleur;
  // After each move of the tool path: the CMYK read-out and the coordinate
  // read-out follow the pointer when their switches ask it, and an open
  // magnifier is redrawn.
  std::function<void(TDisque_window_base&)> suivre_la_souris;
  // The colour capture is switched (995), or the palette's similar-point
  // lines are switched off: the CMYK read-out is made when the window has
  // none, shown and repainted when it has one.
  std::function<void(TDisque_window_base&)> creer_la_couleur;
  // The colour capture ends (995): the CMYK read-out is hidden (kept).
  std::function<void()> cacher_la_couleur;
  // The colour palette window repaints (an illustration was read, whose
  // colours it may show); nothing when it is not open.
  std::function<void()> redessiner_la_palette;
};

extern TFenetres_de_couleur fenetres_de_couleur;

// The iconised command window's black-text switch, which the colour
// palette window's small zone (x 50..59) toggles.
extern bool icones_en_texte_noir;

// The ids above.
