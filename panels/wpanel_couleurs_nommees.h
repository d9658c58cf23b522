#pragma once
// The named-colour panel `twpanel_color_denominated` ("panelcolor", title
// bar "Couleurs dénombrées"): one row per colour of "ansicoul.txt" with its
// name, "#RRGGBB", a swatch and, when the drawing uses the colour, two dots.
// A click gives the colour to the selection (outline colour with the right
// button); with Shift or Ctrl it selects the elements of that fill (pen)
// colour. The bar under it, `twpanel_color_denom_with_btn_sort`
// ("btnsorted", 32 pixels high), sorts the list by name, hue (ascending
// then descending in turn), lightness or saturation.

#include <cstdint>
#include <memory>

#include "panels/wpanel.h"

class T_Col_Named;

class twpanel_color_denominated : public twpanel {
 public:
  twpanel_color_denominated(TWinbase* owner, const char* title);
  ~twpanel_color_denominated() override;

  bool bool_ascendant = false;          // the next hue sort is descending
  std::unique_ptr<T_Col_Named> Col_color;  // nil when "ansicoul.txt" cannot be read

  std::string GetClassName() override;  // "corvapanelcolor"
  DWORD Getstyle() override;            // 0x52200000
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMLBUTTONUP(TMessage&) override {}
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  std::int32_t Get_nombre_delement() override;
  std::int32_t Hauteur_de_ligne_supplementaire() override { return 7; }
  std::int32_t Maximum_du_defilement(std::int32_t total, std::int32_t h) override { return total - h; }

  void Sorted_by_divadudidiv();
  void Sorted_by_luminosity();
  void Sorted_by_Saturation();
  void Sorted_by_french_color_name();

  // The colour of the row under client y; false when none.
  bool Couleur_de_la_ligne(std::int32_t y, COLORREF& c);
};

class twpanel_color_denom_with_btn_sort : public Twindow {
 public:
  twpanel_color_denom_with_btn_sort(TWinbase* owner, const char* title);
  ~twpanel_color_denom_with_btn_sort() override;
  std::string GetClassName() override;  // "Zorid_btn_panel_color_sorted"
  DWORD Getstyle() override;            // 0x52000000
  void WMLBUTTONDOWN(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
};

// The sort button under a point of the bar (0..3, -1 for none); right and
// bottom edges excluded.
std::int32_t Bouton_de_tri(std::int32_t x, std::int32_t y);
// The list sorted in one of the four orders: 0 name, 1 hue ascending,
// 2 hue descending, 3 lightness, 4 saturation.
void Trier_les_couleurs_nommees(T_Col_Named& l, std::int32_t ordre);

extern twpanel_color_denominated* wpanel_color_denominated;
extern twpanel_color_denom_with_btn_sort* wpanel_color_denom_with_btn_sort;
