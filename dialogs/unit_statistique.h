#pragma once
// The drawing's statistics. `TStatistiques_Dialog` ("D_STATISTIC",
// "Statistiques"), modeless, refreshed every second: mouse clicks in the
// drawing window, time since start, uses of the program, elements of the
// drawing and presses of the eight drawing tools. Its button opens
// `TStatistique_par_element_Dialog` ("_STATIS", "Statistique de ce
// dessin"), modal, which walks every layer and counts elements by kind,
// path nodes by kind, dimensions, colours, characters and text segments,
// and copies the whole table to the clipboard as text. Command 9613 shows
// the first or closes it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/help_dialogs.h"  // Taidedlgwindow_mini, ThelpDialog

class tcol_plan;
class TForme;
class TNumEdit;
class Tedit;

// The 26 counters of the per-element dialog, in edit order (1000..1025).
struct Tcomptes_du_dessin {
  std::array<std::int32_t, 26> n{};
  // The element count of each layer, with its name, for the copy.
  struct Tcalque_compte {
    std::string nom;
    std::int32_t elements = 0;
  };
  std::vector<Tcalque_compte> calques;
};

// Walks every layer of `dessin` and counts (groups, symmetries,
// interpolations and indices in depth). Never throws: an element that fails
// counts as far as it got.
Tcomptes_du_dessin Compter_le_dessin(tcol_plan* dessin);
// The clipboard text of the counts: one line a counter, the layers, and
// the text's own length at the end.
std::string Texte_des_statistiques(const Tcomptes_du_dessin& c);

class TStatistique_par_element_Dialog : public ThelpDialog {
 public:
  TStatistique_par_element_Dialog(TWinbase* owner, tcol_plan* dessin);

  tcol_plan* ma_collection_plan;
  std::array<TNumEdit*, 26> tableau_de_statistique{};
  Tcomptes_du_dessin comptes;

  void Setupwindow() override;
  void WMtimer(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void _Paint(HDC dc) override;
  void wmdestroy(TMessage& msg) override;

  void Actualisation();
  void Copier();
};

class TStatistiques_Dialog : public Taidedlgwindow_mini {
 public:
  explicit TStatistiques_Dialog(TWinbase* owner);
  ~TStatistiques_Dialog() override;

  Tedit *nb_clic = nullptr, *temp_heure = nullptr, *temp_minute = nullptr, *temp_seconde = nullptr;
  Tedit *nb_utilisation = nullptr, *nb_element = nullptr, *total = nullptr;
  std::array<Tedit*, 8> occurence_des_outils{};

  std::string GetClassName() override { return "Statistiques_Dialog"; }
  void Setupwindow() override;
  void WMtimer(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void _Paint(HDC dc) override;
  void wmclose(TMessage& msg) override;
  void wmdestroy(TMessage& msg) override;

  void Rafraichir();
};

// The open statistics window (nil when closed).
extern TStatistiques_Dialog* Statistiques_Dialog;
// Command 9613: opens it, or closes the open one.
void Afficher_les_statistiques();
