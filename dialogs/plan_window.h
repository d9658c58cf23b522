#pragma once
// The layer window `TPlanWindow` ("Affichage des calques", "DIALOG_PLAN"): a
// floating tool dialog listing the drawing's layers with their display
// state, element count, colour and Z range. It makes a layer active, adds,
// inserts, renames, deletes and reorders layers, shows, hides and draws
// them as wireframe, merges them into one, edits a layer's Z range and
// animates the layers one after the other. Every change is made on the
// drawing's layer list, recorded for undo where it counts and followed by
// a refresh of the drawing window. The drawing window's command 513 opens
// and closes it; `PlanWindow` is nil while it is closed.

#include <cstdint>  // int32_t
#include <memory>   // unique_ptr

#include "framework/color_button.h"       // Tcolor_degra_button
#include "framework/owner_list_dialogs.h"  // Tancestor_of_owner_liste_dialog

class tcol_plan;
class TBitmap;
class TListBox;
class Tcheckbox;
class Tstatic;
class TText_Commentaire;
class TServices_de_la_fenetre;  // view/services_de_la_fenetre.h

// The colour of the active layer; choosing one sends WM_USER+42 to the window.
class Tcolor_calque_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class TPlanWindow : public Tancestor_of_owner_liste_dialog {
 public:
  // Over the drawing window (owner) and its drawing `plan`. Writes
  // "Attributs"/"Calque visible" = 1.
  TPlanWindow(TWinbase* owner, tcol_plan* plan);
  ~TPlanWindow() override;

  TListBox* une_listbox = nullptr;                      // 500
  Tcheckbox* check_actif = nullptr;                     // 520 "Ac&tif Seul"
  Tcheckbox* check_une_couleur_par_calque = nullptr;    // 700
  Tcheckbox* check_un_affichage_filiaire = nullptr;     // 501
  Tstatic* static_actif = nullptr;                      // 530
  TText_Commentaire* text_Commentaire = nullptr;        // 6000
  Tcolor_calque_button* Button_couleur_calque = nullptr;  // 701
  Tstatic* static_count_element_on_layer = nullptr;     // 720
  std::int32_t sel_index_calques = -1;
  bool timer = false;        // the hover help's timer (100) runs
  bool show_3d = false;      // the Z columns are shown
  bool timer_actif = false;  // the animation's timer (101) runs
  tcol_plan* ma_col_plan = nullptr;
  // The display marks "bin\ampoule.bmp" (visible) and "bin\ampoule_grise.bmp"
  // (wireframe) beside the executable; nil when a file cannot be read.
  std::unique_ptr<TBitmap> mon_ampoule, mon_ampoule_grise;

  std::string GetClassName() override;  // "plan"
  void Setupwindow() override;
  // The list again from the drawing: the active layer's name and element
  // count, the active layer selected, the buttons' states.
  void Fill_list_plan();
  void Set_Col_plan(tcol_plan* plan);
  void Gere_enable();
  // The animation at this period (ms); nothing while it runs.
  void Do_animation(std::int32_t periode);
  void Animation_des_calques();
  void Afficher_option_tree_dimensions(bool montrer);
  void Attribuer_position_axe_z();
  void Bouton_un_seul_calque();

  void WMCOMMAND(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void WMMEASUREITEM(TMessage& msg) override;
  void Drawitem(DRAWITEMSTRUCT& item) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void wmclose(TMessage& msg) override;
  void wmdestroy(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;  // WM_USER+42: the layer colour
  // WM_USER+59, a right click released in the list: `sel_index_calques`
  // takes the selection, and the item under the cursor becomes it.
  void wmlist_WM_RBUTTONUP(TMessage& msg) override;
  // The help glyph in (right - 14, 6) - (right, 28).
  void Placer_la_bulle_d_aide(HDC dc) override;

 private:
  TServices_de_la_fenetre* dessin() const;
  void synchroniser();
  std::int32_t selection() const;
  void epilogue();
  void apres_un_changement(std::int32_t undo, std::int64_t debut, bool remplir = true);
  void visibilite(std::int32_t id);
};

// The open layer window, nil while closed.
extern TPlanWindow* PlanWindow;

// Opens the window over the drawing window or closes the open one.
void Ouvrir_ou_fermer_la_fenetre_des_calques(TWinbase* fenetre_de_dessin);
// Installs the layer window into the drawing window's commands.
void Installer_la_fenetre_des_calques();
