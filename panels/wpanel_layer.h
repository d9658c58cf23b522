#pragma once
// The layer panel `twpanel_layer` ("panel_layer"): one row per layer of the
// drawing with its eye, its name and "Nb=" selected/elements at the right.
// A click activates the layer (or toggles its visibility in the eye
// column, x <= 28), a double click selects every element, a right click
// opens the layer menu (below the last row: the title bar's super-menu),
// hovering describes the layer on the status line.

#include <cstdint>
#include <string>

#include "panels/wpanel.h"

class TCalque;
class tcol_plan;

class twpanel_layer : public twpanel {
 public:
  twpanel_layer(TWinbase* owner, const char* title);
  ~twpanel_layer() override;

  TCalque* at_calque_to_get_name = nullptr;  // the layer of the last right click
  std::int32_t ecoute_des_elements_ = 0;     // the ticket of its listener
  std::int32_t index_calque = 0;
  TMessage last_msg{};
  LongBool last_msg_attribuer = 0;

  void WMCOMMAND(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMLBUTTONDBLCLK(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  bool Cache_Paint(HDC dc) override;
  std::int32_t Get_nombre_delement() override;   // the number of layers
  HFONT Avec_quelle_caractere() override;        // "Font size" (default 24)

  // The row click: help 418 in help mode; x > 28 activates the layer, else
  // toggles its visibility; redraws the drawing when asked.
  void Cliquer_sur_ce_calque(TMessage& msg, LongBool redessiner);

  // The layer at client y (row (y + scroll) div h), nil past the end.
  std::int32_t Ligne_du_point(std::int32_t y);
};

// The drawing the panels act on (the drawing window's), nil when none.
tcol_plan* Dessin_des_panneaux();
// "calque "name" Affiche S/N éléments" for a layer of N elements, S selected.
std::string Description_du_calque(const std::string& nom, std::int32_t selection, std::int32_t elements);
// The counts text "Nb=S/N" (digits grouped by three with blanks).
std::string Compte_du_calque(std::int32_t selection, std::int32_t elements);
// "Activer la recherche Multi-Calques" of section "&" toggled and written.
void Basculer_la_recherche_multi_calques();
