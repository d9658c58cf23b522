#pragma once
// The layer window as the drawing window and its commands see it: the
// command that opens or closes it, and the refill of its list that every
// change of the layers asks for. The dialogs install both at start-up
// (dialogs/plan_window.cpp); unset, there is no layer window: nothing opens
// and nothing is refilled.

#include <cstdint>  // int32_t
#include <functional>

#include "framework/wbase_fwd.h"  // TWinbase
#include "view/numeros_des_commandes.h"  // kCmd...

class tcol_plan;
class TCalque;

struct TFenetre_des_calques {
  // Opens the window over the drawing window (its document's layers) or
  // closes the open one.
  std::function<void(TWinbase* fenetre_de_dessin)> basculer;
  // Whether the window is open: the control centre names its tile by it
  // and the menus that open it tick their item.
  std::function<bool()> ouverte;
  // The open window's list refilled; nothing while it is closed.
  std::function<void()> remplir;
  // The open window shows this drawing from now on (after an undo or a
  // reading replaced the drawing), refilled.
  std::function<void(tcol_plan*)> changer_de_dessin;
  // A layer is about to go: the windows that list its elements (the
  // property console, the image list) let go of them first. Installed by
  // those windows while they are open.
  std::function<void(TCalque*)> avant_suppression;
  // The window closed itself (the drawing window's WM_USER+23): its object
  // is freed and forgotten.
  std::function<void()> fermer;
};
extern TFenetre_des_calques fenetre_des_calques;

// The image list window: the command that opens or closes it, and the
// refill after a change of the drawing's selection. Installed by
// dialogs/liste_des_images.cpp; unset, nothing opens or is refilled.
struct TListe_des_images_services {
  std::function<void(TWinbase* fenetre_de_dessin)> basculer;
  std::function<void()> selection_changee;
};
extern TListe_des_images_services liste_des_images_services;

// The command of the layer window.

// Calls `remplir` when installed.
void Remplir_la_fenetre_des_calques();
// Calls `changer_de_dessin` when installed.
void Changer_le_dessin_de_la_fenetre_des_calques(tcol_plan* d);
// `ouverte` when installed; false otherwise.
bool Fenetre_des_calques_ouverte();
