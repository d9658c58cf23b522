#pragma once
// The undo list panel `twpanel_annuler_liste` ("panel_annuler") and the
// history panel below it `twpanel_annuler_state` ("panel_annuler_state"),
// under the title bar "Historique" (command 624 shows and hides both).
//
// The undo list shows every step of the drawing's undo list, the current
// one highlighted; a click restores a step (WM_USER+1010 to the drawing
// window), a right click removes one, a middle click copies the history
// as a tab-separated table. The history panel shows the snapshots' memory,
// the sum of the durations, the drawing's size, the recording switch, the
// "Libérer" button (every step but the first goes), the options menu and,
// on the sum, the HTML report of the history.
//
// Units: wpanel_annuler.cpp (the list), wpanel_annuler_state.cpp (the
// history panel). Threads: the user-interface thread only.

#include <cstdint>
#include <string>

#include "panels/wpanel.h"

class Tannuler_list;

class twpanel_annuler_liste : public twpanel {
 public:
  twpanel_annuler_liste(TWinbase* owner, const char* title);
  ~twpanel_annuler_liste() override;

  std::string GetClassName() override;  // "twpanel_anuule_undo"
  DWORD Getstyle() override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  bool Cache_Paint(HDC dc) override;
  std::int32_t Get_nombre_delement() override;

  // The row font and its two smaller sizes; the caller deletes them.
  HFONT Avec_quelle_caractere_de_la_liste();
  HFONT Avec_quelle_caractere_more_little();
  HFONT Avec_quelle_caractere_more_little_small();
  // One text of a row with syntax colouring.
  void Colorisation_syntaxique(HDC dc, std::int32_t x, std::int32_t y, const std::string& texte, bool courant,
                               bool survol);
  // The row pitch (height of "A" in the row font + 2).
  std::int32_t Pas_des_lignes_de_la_liste();

 private:
  std::int32_t ligne_sous(std::int32_t y);
};

class twpanel_annuler_state : public twpanel {
 public:
  twpanel_annuler_state(TWinbase* owner, const char* title);
  ~twpanel_annuler_state() override;

  RECT rectangle_annuler_list_oric{0, 0, 0, 0};
  RECT rectangle_annuler_list_case{0, 0, 0, 0};
  RECT rectangle_case_a_cocher_historique{0, 0, 0, 0};
  RECT rectangle_liberation{0, 0, 0, 0};
  RECT rect_sigma{0, 0, 0, 0};
  std::int32_t total = 0;
  std::int32_t somme_des_temps = 0;
  RECT rect_menu_option{0, 0, 0, 0};
  bool captured = false;

  std::string GetClassName() override;  // "Zorid_panel_historic"
  DWORD Getstyle() override;
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;

  // Every step but the first freed ("Libérer").
  void Liberer();
  // The history switch inverted and written.
  void Inverser_l_historique();
  // The options menu at the cursor.
  void Menu_des_options();

 private:
  bool erreur_signalee_ = false;
};

extern twpanel_annuler_liste* wpanel_annuler_liste;

// The drawing window's undo list (nil without one).
Tannuler_list* Liste_d_annulation_des_panneaux();

// ---- pure rules, shared with the tests ------------------------------------------------

// One line of the history table (without its CR LF) for a step label.
std::string Ligne_du_tableau_d_historique(const std::string& label, const std::string& lecture,
                                          const std::string& inserer);
// The whole table of the list, one CR LF line per step.
std::string Tableau_de_l_historique(const Tannuler_list& liste);
// The duration a label carries (0 without "ms" or digits).
std::int32_t Duree_du_pas(const std::string& label);
