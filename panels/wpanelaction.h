#pragma once
// The most-used actions panel `twpanelaction` ("PanelAction", title bar
// "Liste des Actions"): the editing actions the user has performed, read
// back from the undo recorder's counters in the settings store (one section
// "Count\" + label each, integer "value"), each known action with its
// picture; a click on a row repeats the action's command in the drawing
// window. Four orders: by group (with separators), by count, as the store
// lists the counters sorted by label, and every counter as it is.
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/u_object.h"  // node, metalist
#include "panels/title_palette.h"  // T_is_oderer_show, wpanel_action
#include "panels/wpanel.h"

// A group separator; the base of the shown entries.
class taction_delimiteur : public node {
 public:
  node* Clone() override { return new taction_delimiteur; }
  // Does nothing here.
  virtual void action() {}
  // Paints the entry's row with its top at y in the panel's client area.
  virtual void paint(HDC dc, std::int32_t y, const RECT& client, bool selected);
};

// A counter shown as it is (the all-actions order): name and count.
class taction_simple : public taction_delimiteur {
 public:
  taction_simple(const std::string& libelle, std::int32_t n);
  node* Clone() override { return new taction_simple(pc_libeler, count); }
  void paint(HDC dc, std::int32_t y, const RECT& client, bool selected) override;
  std::int32_t count = 0;
  std::string pc_libeler;  // at most 100 characters
};

// A counted known action: picture, label, command.
class taction : public taction_delimiteur {
 public:
  taction(const std::string& libelle, std::int32_t n, std::int32_t commande, std::int32_t groupe_, HBITMAP image);
  node* Clone() override { return new taction(pc_libeler, count, int_command, groupe, pictogramme); }
  // Posts the command to the drawing window.
  void action() override;
  void paint(HDC dc, std::int32_t y, const RECT& client, bool selected) override;
  std::int32_t groupe = 0;
  std::int32_t count = 0;
  std::string pc_libeler;
  std::int32_t int_command = 0;
  HBITMAP pictogramme = nullptr;  // borrowed from the known action
  // Set by the panel before painting: the counts are drawn (frequency order).
  bool avec_le_compte = false;
};

// One row of the known-action table, with its picture (owned).
class taction_connue : public node {
 public:
  taction_connue() = default;
  taction_connue(const taction_connue&) = delete;
  taction_connue& operator=(const taction_connue&) = delete;
  ~taction_connue() override;
  node* Clone() override { return nullptr; }
  std::int32_t commande = 0;
  std::int32_t pictogramme = 0;
  std::string pc_libeler;
  HBITMAP bitmap = nullptr;
  std::int32_t groupe = 0;
};

class twpanelaction : public twpanel {
 public:
  twpanelaction(TWinbase* owner, const char* title);
  ~twpanelaction() override;

  std::unique_ptr<metalist> col_list_action;          // shown entries, owned
  std::unique_ptr<metalist> col_list_action_connues;  // taction_connue, owned
  std::int32_t index_selectionner = -1;
  bool souris_capturer = false;
  T_is_oderer_show is_oderer_show = TIOS_by_groupe;

  void WMCOMMAND(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void Regler_lascensseur() override;
  std::int32_t Get_nombre_delement() override;
  HFONT Avec_quelle_caractere() override;

  void Lecture_action_connues();
  void Chercher_action();
  void Reset_all_actions_counter();

  // The row pitch: the height of "A" in the panel font plus 4.
  std::int32_t Pas_des_actions();
};

// One row of the known-action table: string number, label, command, group,
// picture number (0: none).
struct TAction_de_la_table {
  std::int32_t chaine;
  const char* libelle;
  std::int32_t commande;
  std::int32_t groupe;
  std::int32_t image;
};
// The 53 rows in table order.
const std::vector<TAction_de_la_table>& Table_des_actions_connues();

// The counters of the store ("Count\" + name, "value"), in the store's
// enumeration order; a value that is not a number counts 0.
struct TCompteur_d_action {
  std::string nom;
  std::int32_t count = 0;
};
std::vector<TCompteur_d_action> Lire_les_compteurs_d_actions();

// A label cut to at most 100 characters, never inside a character.
std::string Libelle_borne(const std::string& s);
