#pragma once
// The gradient editing panel `twpanel_graduate` under the title bar
// "Gradians": five kind buttons, the quarter dial of a parallel gradient's
// angle, the stop bar (select, drag, add with the pop-up colour chooser,
// remove with a right click; the end stops stay), the selected stop's
// transparency bar and colour field, and the scrollable library of the ten
// built-in gradients, those of "gradian.grd" and the stored ones.
//
// It shows the gradient of the last selected element; kind, angle and
// colour-field edits act on the first, stop moves and recolouring reach
// every selected element holding a stop at that position. The stop edits
// themselves are pure functions on a stop list (below), shared with the
// tests. Positions run 0..1000 along the gradient.

#include <cstdint>
#include <functional>

#include "panels/wpanel.h"

class T_Col_point_couleur;
class T_index_color;
class tforme_color;
class Tforme_echantillon;

class twpanel_graduate : public twpanel {
 public:
  twpanel_graduate(TWinbase* owner, const char* title);  // "Graduate"
  ~twpanel_graduate() override;

  bool mouse_down = false;
  bool mouse_bouge = false;
  bool creer_un_point = false;
  POINT position_de_la_souris{0, 0};
  RECT rect_ancun_graduate{0, 0, 0, 0}, rect_Parallele{0, 0, 0, 0}, rect_Circulaire{0, 0, 0, 0},
      rect_Carre{0, 0, 0, 0}, rect_Avec_deux_points{0, 0, 0, 0};
  RECT rect_barette_des_couleurs_passageres{0, 0, 0, 0};
  RECT le_rectangle_de_la_transparence{0, 0, 0, 0};
  RECT rectangle_des_couleurs{0, 0, 0, 0};
  RECT rect_ascenseur{0, 0, 0, 0};
  RECT rect_liste_gradian{0, 0, 0, 0};
  RECT bulle_du_haut{0, 0, 0, 0}, bulle_du_bas{0, 0, 0, 0};
  T_index_color* un_index_en_couleur = nullptr;  // owned by its element's list
  bool la_souris_a_bouger = false;
  bool le_rectangle_de_transparence_est_visible = false;
  bool visibility_of_scroller = false;
  std::int32_t position_de_l_ascenseur = 0;  // percent
  std::int32_t position_la_plus_basse_des_vignettes = 0;
  bool is_on_the_bulle_du_haut = false, is_on_the_rect_du_bas = false, is_on_the_rect_middle = false;

  void Setupwindow() override;
  void WMMousemove(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;  // WM_USER+42: a colour for the stop
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  std::int32_t Get_nombre_delement() override { return 0; }

  // The stored gradients rewritten without library row `position`.
  void Save_enregistrer_les_gradians_regedit(std::int32_t position);
  // A blue stop at 0 and a white one at 1000.
  static void Create_col_degra(tforme_color* e);
  // Gradient n (from 0) of "gradian.grd" into the sample.
  static void Lecture_dun_gradian(std::int32_t n, Tforme_echantillon* forme);
  std::int32_t Func_determiner_la_position_reel(std::int32_t y) const;
  COLORREF Get_color_survoller(const TMessage& msg);

  // Bottom of the kind buttons (B of the layout); 0 before the first paint.
  std::int32_t B = 0;

 private:
  void apres_une_modification();
  void rafraichir_le_dialogue();
  void mettre_en_page(HDC dc, std::int32_t W);
  // The box of stop `s` on the bar (pos scaled over the bar's width).
  RECT boite_du_point(const T_index_color& s) const;
  COLORREF couleur_du_champ(POINT p) const;
  // How far the library's rows move up at 100 %, and how many percent one
  // press of a scroll button moves them.
  std::int32_t etendue_du_defilement() const;
  std::int32_t pas_du_defilement() const;
};

extern twpanel_graduate* wpanel_graduate;

// The gradient chooser's list while the chooser is open: it fills its list
// again first when `remplir`, then selects entry `entree` (brought within
// its entries). Set by the chooser while it is open; unset, nothing
// follows the panel's clicks.
extern std::function<void(bool remplir, std::int32_t entree)> suivre_dans_la_liste_des_gradians;

// ---- stop edits, on one element's list ----------------------------------------------
// Every stop at `depuis` moves to `vers` and the list is re-sorted; the end
// stops (0 and 1000) never move. True when one moved.
bool Deplacer_les_points(T_Col_point_couleur& l, std::int32_t depuis, std::int32_t vers);
// Every stop at `pos` takes colour c. True when one changed.
bool Colorer_les_points(T_Col_point_couleur& l, std::int32_t pos, COLORREF c);
// A new stop at `pos` in colour c (opaque), the list re-sorted; an empty list
// first gets end stops at 0 and 1000 in c XOR white. Answers the new stop.
T_index_color* Ajouter_un_point(T_Col_point_couleur& l, std::int32_t pos, COLORREF c);
// Removes and frees the stops, other than the ends, for which `touche`
// holds; answers the colour of the last removed (-1 when none).
std::int64_t Retirer_les_points(T_Col_point_couleur& l, const std::function<bool(const T_index_color&)>& touche);
// The position on a bar `largeur` pixels wide at client x: x × 1000 / width
// (0 for a bar without width).
std::int32_t Position_sur_la_barre(std::int32_t x, std::int32_t largeur);
// Applies built-in gradient `rang` (1..10) to the sample.
void Appliquer_le_degrade_predefini(std::int32_t rang, Tforme_echantillon& e);
// For 734..743 (the gradient menu's presets): the passing colours, the
// current stops every gradient editor starts from, become copies of the
// stops of built-in gradient id - 733 (opaque, visible). Other ids: nothing.
void Solo_Ajouter_ces_couleurs_passageres(std::int32_t id);
// The docked panels that show the selection's gradient, repainted when
// they are shown: the perimeter panel, the element list, the gradient panel.
void Repeindre_les_panneaux_du_degrade(bool perimetre, bool elements, bool degrade);
// The sample's stops given to the element: a copy of its stops, the element
// closed when it can be, a parallel kind when it had none.
void Donner_le_degrade(const Tforme_echantillon& e, tforme_color& f);
// Library entry i (after the ten presets) into the sample: the i-th
// gradient of "gradian.grd", or past those a stored gradient.
void Charger_l_entree_de_la_bibliotheque(std::int32_t i, Tforme_echantillon& e);
