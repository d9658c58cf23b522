#pragma once
// The daily usage dialog "Afficher les traces logiques": the days of the
// usage log newest first, the chosen day's lines newest first with a picture
// of their kind and a bulb telling whether their file still exists, a strip
// diagram of the current year (one bar a day, its height the day's usage
// time), the usage time of a day and of all days, reopening a drawing or an
// image of a line, relaunching a program of a "Lancement" line, the log
// switch, and the other usage windows (files read or written, the finders,
// the image copy form). Also the drawing window's three openers: the dialog
// (command 130), today's finder switch (10121) and the finder of exported
// files (139). Modal, user-interface thread only.

#include <cstdint>  // int32_t
#include <memory>
#include <string>
#include <vector>

#include "framework/help_dialogs.h"  // ThelpDialog
#include "model/u_object.h"          // metalist
#include "platform/win/controls.h"     // DRAWITEMSTRUCT

class TDisque_window;
class TListBox;
class Tstatic;
class Tcheckbox;
class TBitmap;

class TDialogue_trace_logiques : public ThelpDialog {
 public:
  explicit TDialogue_trace_logiques(TWinbase* owner);
  ~TDialogue_trace_logiques() override;

  Tstatic* static_ce_jour = nullptr;                  // 500
  Tstatic* Static_nombre_d_entrer = nullptr;          // 800
  metalist List_trace_par_jour_in_a_preview;          // the day entries (T_Un_nom), display order
  TListBox* List_trace_par_jour = nullptr;            // 100
  TListBox* List_trace_log_contenue = nullptr;        // 101
  Tcheckbox* Check_autoriser_trace_log = nullptr;     // 200
  std::vector<std::int32_t> col_seconde;              // usage seconds of each day of this year
  std::int32_t maximum_seconde = 0;
  std::int32_t today_position = -1;
  std::string pc_nom_du_file_to_export;
  std::unique_ptr<TBitmap> mon_ampoule_on, mon_ampoule_off, mon_ampoule_rainbow, mon_ampoule_cyan, mon_ampoule_verte;
  metalist Collection_contenue;                       // the chosen day's lines (T_Un_nom), display order

  void Initialise_diagramme_d_utilisation();
  void Afficher_temp_cumuler_du_jour();
  void Afficher_temp_total();
  // The selected day's file and its label ("yyyy mm dd"); false without one.
  bool Get_nom_fichier_trace_log(std::string& chemin, std::string& libelle);
  // Loads a day's lines into list 101 (newest first).
  void Charger_le_jour(const std::string& chemin);
  // The day of the current year under a client point of the diagram
  // (1 to 366), 0 outside it.
  static std::int32_t Jour_du_diagramme(std::int32_t x, std::int32_t y);

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMEASUREITEM(TMessage& msg) override;
  void WMDRAWITEM(TMessage& msg) override;
  void _Paint(HDC dc) override;
  virtual void rozo_focus(DRAWITEMSTRUCT& item);
  virtual void set_text_color(DRAWITEMSTRUCT& item);
  virtual void Drawitem(DRAWITEMSTRUCT& item);

 private:
  void Commande_de_la_liste_des_lignes(int code);
  void Bouton_600();
  void Relancer(const std::string& ligne);
  std::string texte_du_bouton_700_;
};

// The bulb of a log line: 0 none, 1 on, 2 off (file missing), 3 rainbow,
// 4 cyan, 5 green; and the file it names.
std::int32_t Ampoule_de_la_ligne(const std::string& ligne, std::string& fichier);

// Command 130: the dialog (help 111 in help mode), counted under
// "Count"/"Trace logic usage".
void Show_trace_logiques(TDisque_window& w);
// Command 10121: today's finder on or off (or the question 1019 while the
// log is off); the menu item follows.
void Show_trace_logiques_today(TDisque_window& w);
// Command 139: the finder of every day's exported and imported files.
void Found_exported_file(TDisque_window& w);
