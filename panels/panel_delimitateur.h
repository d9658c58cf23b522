#pragma once
// The panel splitter `twpanel_delimitateur` ("Délimiteur"): a thin window
// on the left edge of a panel column. Dragged, it sets that column's width
// (its key of "Panel  N°15") and the main frame lays its panels out again;
// Shift- or Ctrl-clicked, it changes the width of every splitter
// ("Separator width"). The frame makes the splitters anew at every layout
// (Creer_et_deplacer_une_goulotte) and closes them first
// (Cleaner_la_liste_des_delimitateur).

#include <cstdint>
#include <string>
#include <vector>

#include "framework/wbase.h"  // TRect_Window

class twpanel;

enum T_Delimitateur : std::int32_t {
  TDenom_UnKnow = 0,
  TDenom_historic,
  TDenom_element,
  TDenom_perimeter,
  TDenom_denomination,
  TDenom_160_couleur,
  TDenom_Divadudidiv,
  TDenom_perimeter_with_historic,
  TDenom_layer_and_Historique,
  TDenom_perimeter_with_layer,
  TDenom_arc_en_ciel,
  TDenom_layer,
  TDenom_attribut,
  TDenom_horloge_a_quartz,
  TDenom_denombrer,
  TDenom_font,
  TDenom_texture,
  TDenom_historic_element_calque,
  TDenom_true_type,
  TDenom_palette,
  TDenom_gradian,
  TDenom_graduate,
  TDenom_Pictogrammes,
};

// The width key a splitter of that kind writes; empty for kind 0 or a
// value above 22. Kind 11 writes "Element width" while the element list,
// the layer panel and the undo list all show, "Layer width" otherwise.
std::string Cle_du_delimitateur(std::int32_t genre, bool elements_calques_et_annuler);
// Whether the element list, the layer panel and the undo list all show (the
// drawing window's switches): the layer column then keeps its width under
// "Element width", both when it is laid out and when its splitter is dragged.
bool Elements_calques_et_annuler_affiches();
// The separator width after a Shift or Ctrl click on a splitter `w` wide:
// Shift 48 from 24, else 24; Ctrl (deciding when both are held) 24 from
// 12, else 12. `w` itself without either.
std::int32_t Largeur_du_separateur_apres_le_clic(std::int32_t w, bool shift, bool ctrl);

class twpanel_delimitateur : public TRect_Window {
 public:
  // Hidden at position and size -1 until placed; `panneau` not owned.
  twpanel_delimitateur(TWinbase* owner, T_Delimitateur genre, TWinbase* panneau, const char* title);
  ~twpanel_delimitateur() override;

  T_Delimitateur delimiteur_de_fenetre = TDenom_UnKnow;
  bool down = false;
  TWinbase* une_reference = nullptr;  // the panel on whose left edge it stands
  std::string ficelle;                // the width key being dragged
  std::int32_t largeur_de_la_goulotte = 8;

  DWORD Getstyle() override;            // child, visible
  std::string GetClassName() override;  // "corvaseparator"
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;

  void Set_Delimitateur(T_Delimitateur genre);  // shown and painted at once
  void Effectuer_le_redimentionnement();
  // Its index in the frame's list (-1 when absent) and the widths of the
  // panels of the splitters before it.
  std::int32_t Obtenir_cette_largeur(std::int32_t& position);
  void Mise_a_jours_des_panneaux_simultanement();
};

// The frame's splitters, in the order they were made.
extern std::vector<twpanel_delimitateur*> liste_des_delimitateurs;
// Closes every splitter and empties the list.
void Cleaner_la_liste_des_delimitateur();
// A splitter of that kind on the left edge of `panneau` (x, y, h its
// column's left, top and height), kept in the list.
void Creer_et_deplacer_une_goulotte(TWinbase* cadre, T_Delimitateur genre, TWinbase* panneau, std::int32_t x,
                                    std::int32_t y, std::int32_t h);
// "Separator width" of "Panel  N°15" (default 8).
std::int32_t Largeur_des_separateurs();
