#pragma once
// The object list window `TObjectWindow` "Les éléments" (dialog
// "DIALOG_OBJET", command 514 of the drawing window): every element of the
// active layer in an owner-drawn row with its index, kind, position and
// size in millimetres, colour swatches and effect flags; the selected rows
// carry plus/minus buttons that move or scale the selection by small steps.
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/wdialog.h"  // TReplace_Dialogue

class TListBox;
class tcol_dessin_main;
class tw_color_surgissante;
class TForme;
class TDisque_window;

class TObjectWindow : public TReplace_Dialogue {
 public:
  TObjectWindow(TWinbase* owner, tcol_dessin_main* collection);
  ~TObjectWindow() override;

  TListBox* la_listebox = nullptr;
  tcol_dessin_main* la_col_objet = nullptr;  // not owned
  tw_color_surgissante* fenetre_color = nullptr;
  std::vector<std::string> une_PCharCollection;  // texts 4177 to 4237
  std::int32_t hauteur_item = 10;
  std::int32_t choise = 0;  // 0 fill, 1 line, 2 border
  bool timer = false;
  std::int32_t uniter = 28000;

  std::string GetClassName() override;  // "vw_objet"
  void Setupwindow() override;
  void wmclose(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMHELP(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void WMMouseactivate(TMessage& msg) override;
  void WMMEASUREITEM(TMessage& msg) override;
  void WMDRAWITEM(TMessage& msg) override;
  void WMuser_child_window_close(TMessage& msg) override;
  void wmselection_changer(TMessage& msg) override;

  // The pop-up colour chooser asks its owner for its cursor.
  HCURSOR Get_Cursor(HCURSOR defaut);
  void Selection_changer(tcol_dessin_main* collection);
  void Init_list_objet();
  void afficher_fenetre_couleur(std::int32_t swatch);
  void show_unit_menu();
  void Agrandir_cette_fenetre();
  // A press in the list at (x, y) of this window's client area on row r:
  // the step buttons, the selection, the swatches and the effect flags.
  void Clic_sur_la_ligne(std::int32_t r, std::int32_t x, std::int32_t y);
  // The kind text of an element (empty for a class without one).
  std::string Genre_de_l_element(TForme* f);
};

// The open window, nil when closed.
extern TObjectWindow* ObjectWindow;

// Command 514: opens the window for the drawing's active layer, or closes it.
void Basculer_la_fenetre_objet(TDisque_window& w);
// Closes and frees the open window (WM_USER+155 to the drawing window); 514
// unchecked.
void Fermer_la_fenetre_objet();
// The step of the plus/minus buttons in twips for a unit id (28000 1 mm,
// 28001 0.1 mm, 28002 one twip).
std::int32_t Pas_de_l_unite(std::int32_t uniter);
// "x=" / "y=" / "l=" / "h=" value: millimetres with three decimals, at
// least four characters, the system's decimal separator.
std::string Millimetres_de_la_ligne(std::int32_t twips);
// The height of the Arial font (18, the row's, down to 8) in which `texte`
// is at most `place` pixels wide on `dc`: the row's position and size
// values shrink rather than run under the plus/minus buttons.
std::int32_t Hauteur_de_la_valeur(HDC dc, const std::string& texte, std::int32_t place);
