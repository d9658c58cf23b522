#pragma once
// The dimension-style panel `twpanel_cotation` (title bar "Cotations",
// command 23): 25 boxes for the end symbol (fifteen kinds or none), the
// arrow and display options and the unit, then the tick sizes, the colour,
// the typeface, the angle, the length and the position of the dimension,
// and two buttons that store the whole style in section "Cotation" and
// recall it. Each change applies at once to the general paths
// (`Tforme_dessin`) selected in the active layer; other elements are
// skipped. The panel mirrors the first selected path whenever its scroll
// range is recomputed.

#include <array>
#include <cstdint>

#include "panels/wpanel.h"

struct T_forme_cotation;

class twpanel_cotation : public twpanel {
 public:
  explicit twpanel_cotation(TWinbase* owner);
  ~twpanel_cotation() override;

  // ---- fields (item i is tab_selected[i], 1..25; [0] unused) ----
  std::array<bool, 26> tab_selected{};
  RECT rect_taille_des_taquets{0, 0, 0, 0};
  RECT rect_taille_des_taquets_inferieur{0, 0, 0, 0};
  std::int32_t value_taille_des_taquets = 0;            // twips
  std::int32_t value_taille_des_taquets_inferieur = 0;  // twips
  COLORREF couleur_cotation = 0;
  RECT rectangle_couleur{0, 0, 0, 0};
  char font_cotation[100] = {};
  std::int32_t taille_typo_cotation = 14;
  RECT rectangle_cotation{0, 0, 0, 0};
  RECT rectangle_angle{0, 0, 0, 0};
  COLORREF couleur_cotation_textuelle = 0;
  std::int32_t angle_cotation_en_degre = 14;
  std::int32_t longeur_des_angle_cotation = 20;  // tenths of a millimetre
  RECT rectangle_des_longeurs{0, 0, 0, 0};
  RECT rectangle_des_positions{0, 0, 0, 0};
  RECT rectangle_des_memorisations{0, 0, 0, 0};
  RECT rectangle_des_rappelisations{0, 0, 0, 0};
  std::int32_t distance_position_des_cotations = 10;  // tenths of a millimetre

  std::string GetClassName() override;  // "zorid_panel_cotation"
  void WMCOMMAND(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;  // WM_USER+42: the chooser's colour
  bool Cache_Paint(HDC dc) override;
  void Regler_lascensseur() override;
  std::int32_t Get_nombre_delement() override;  // 38 on screens wider than 1280, else 41

  // The box of item `item` for a screen `largeur_ecran` wide, the panel
  // scrolled as it is now.
  void Get_Rect_en_fonction(std::int32_t largeur_ecran, std::int32_t item, RECT& r);

  // The settings section "Cotation": the whole style written, or read back
  // and applied to the selected paths.
  void Memoriser();
  void Rappeler();
  // A click on item `item` (shown or not: the caller tests the box): the
  // panel's state, then the selected paths. True when a path changed.
  bool Cliquer_l_item(std::int32_t item);

 private:
  bool ecran_large() const;
  // Every selected general path of the active layer gets `f`, then is
  // recomputed. True when there was at least one.
  template <class F>
  bool Pour_les_chemins(F f);
  void Apres_un_changement(bool change, bool invalider_tout);
  void Menu_de_nombres(std::int32_t premier, std::int32_t dernier, std::int32_t base, std::int32_t pas,
                       const char* unite, std::int32_t colonne_tous, std::int32_t colonne_de);
};

// ---- pure rules, shared with the tests ------------------------------------------------

// Whether item `item` shows with the items' states `t` (1..25): 17, 18 and
// 20 only with 1; 21 only with 1, 18 and 20; 24 and 25 only with 23.
bool Item_de_cotation_visible(const std::array<bool, 26>& t, std::int32_t item);
// Item `item`'s box: with k = item - defilement div lh, (6, 18k - 9, 22,
// 18k + 8) on a screen wider than 1280, else (6, 14k - 12, 22, 14k + 1).
RECT Rectangle_de_l_item_de_cotation(bool ecran_large, std::int32_t item, std::int32_t defilement, std::int32_t lh);
// The effect of item `item` in state `etat` on a dimension record (end
// symbol, flags, unit).
void Appliquer_l_item_de_cotation(T_forme_cotation& c, std::int32_t item, bool etat);
// The items' states that a dimension record shows.
void Items_de_la_cotation(const T_forme_cotation& c, std::array<bool, 26>& t);
// The field a command id of the panel's menus sets and its value (twips for
// lengths, degrees for the angle); false for an id outside the ranges.
enum T_champ_de_cotation { TCC_taquet_superieur, TCC_taquet_inferieur, TCC_angle, TCC_taille, TCC_position };
bool Commande_de_cotation(std::int32_t id, T_champ_de_cotation& champ, std::int32_t& valeur);

extern twpanel_cotation* wpanel_cotation;
