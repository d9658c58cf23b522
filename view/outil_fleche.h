#pragma once
// The selection tool `Toutil_fleche`, first cell of both palettes. A press
// chooses the drag mode (`depla`) from what lies under the pointer and the
// modifier keys; hovering keeps the mode, the cursors, the yellow dimension
// dot and the four line markers up to date; a click without movement picks
// or cycles; a drag gives live feedback (movedown) and is applied to the
// drawing on release (moveup), which records the undo step.
//
// Units: outil_fleche.cpp (construction, press, click, hover, menu),
// outil_fleche_glisser.cpp (drag steps), outil_fleche_relacher.cpp
// (release actions), outil_fleche_cotes.cpp (dimensions), and the display
// routines of the drag (selection display, live coordinates).

#include <cstdint>  // int32_t, int64_t
#include <memory>   // unique_ptr
#include <string>   // Texte_du_point_survole

#include "foundation/geometry_types.h"  // T2DPOINT, Point2D
#include "model/cotation_souris.h"      // TKind_of_Cotation
#include "view/outil_scan.h"            // Toutil_scan

class TestNode;
class TForme;
class Tforme_dessin;
class TCalque;
class TDisque_window_base;
class tforme_groupe;
class metalist;
struct tresize;
namespace Gdiplus {
class Graphics;
class Pen;
class SolidBrush;
}  // namespace Gdiplus

// What one drag step draws with: the off-screen picture of the client area
// in the drawing's mapping, and what the display routines share during it.
struct Tfleche_glisser {
  twmsg* ev = nullptr;                  // the drag's event
  HDC mem_dc = nullptr;                 // off-screen context, view mapping (twips)
  Gdiplus::Graphics* graphics = nullptr;  // GDI+ over mem_dc
  HBITMAP image = nullptr;              // the picture selected into mem_dc
  TRect visible{0, 0, 0, 0};            // the client rectangle in twips
  bool digital = false;                 // a visible layer holds a digit-kind element
  std::int64_t debut = 0;               // tick count at the start of the moving redraw
  std::int32_t taille_marque = 0;       // 2·H, the approach discs' radius
};

// The locals of one release, shared by its per-mode routines.
struct Tfleche_relacher;

// The path point under the pointer (outil_fleche_points.cpp): without a
// shape, the drawing's last selected one; with a node, its index and the
// cursor of its direction, else the node under the point and its index.
// Sets the cursor (and the window's class cursor).
void Setcursor_pointligne(twmsg& ev, Tforme_dessin*& forme, TestNode*& noeud, std::int32_t& index);

// The coordinates panel's line for the path point under the arrow: x and y
// (twips) in the display unit with two decimals, then "#" and the number of
// rules on the point, or "i:" and its index when it has none, then its name;
// blank-separated.
std::string Texte_du_point_survole(TPoint absolu, std::int32_t regles, std::int32_t index, const char* nom);

class Toutil_fleche : public Toutil_scan {
 public:
  Toutil_fleche(TWinbase* owner, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                std::int32_t message, std::uint16_t help);
  ~Toutil_fleche() override;

  // ---- own fields, in declared order
  TestNode* apoint = nullptr;  // path node under the pointer (path-point mode)
  TPoint begin_point{0, 0};    // that node's relative position at the press
  TPoint un_point{0, 0};       // press point of a move
  TPoint offset_move{0, 0};    // pointer minus grabbed edge / node; rounded corner: the press point
  HWND window_pt = nullptr;    // during a move drag, the window under the pointer
  bool sur_l_autre = false;
  HWND quel_autre = nullptr;
  bool boucle = false;         // the press fell where a click may cycle the selection
  bool choisi_a_l_appui = false;  // the press itself picked the element it moves
  double propo_facteur = 0.0;  // frame width / height at the press (signed), 0 without height
  bool outil_fleche_deplacement_rapide = false;  // moves show an outline only
  std::int32_t rectarond_c = 0, rectarond_lx = 0, rectarond_ly = 0;
  TPoint pan_point{0, 0};      // cursor (screen) at the last pan step
  T2DPOINT gc_un{}, gc_deux{};  // ends of the dimension line being drawn
  bool is_memoriser = false;
  TKind_of_Cotation Kind_of_Cotation = KOC_Segment;
  T2DPOINT cot_centre_segment{};  // the yellow dot now shown
  T2DPOINT cot_debut_segment{}, cot_fin_segment{};
  TPoint depla_point{0, 0};  // centre of the move-line marker
  TPoint parra_point{0, 0};  // centre of the parallel marker
  TPoint depla_debut_segment{0, 0}, depla_fin_segment{0, 0};
  TPoint offset_deplacement{0, 0};  // temporary shift of the selection during one move step
  TPoint point_d_avant{0, 0};       // pointer at the last move step
  T2DPOINT tempo_cot_centre_segment{};
  T2DPOINT old_point_jaune{};
  bool extra_cercle = false;
  TPoint extra_begin{0, 0}, extra_finish{0, 0};
  TPoint position_point_depla_ligne{0, 0}, position_point_parra_ligne{0, 0};
  TPoint position_point_rotation_ligne{0, 0}, position_point_perpendiculaire_ligne{0, 0};
  Tforme_dessin* wforme_magic_plot = nullptr;  // the path owning the hovered segment
  TPoint plot_rotation{0, 0};
  double create_ligne_rotation_angle = 0.0;
  Point2D before_move_perpendi{}, before_line_perpendi{};
  TPoint before_move_paralelle{0, 0}, before_line_paralelle{0, 0};
  TPoint before_symbole_angle_droit_uno{0, 0}, before_symbole_angle_droit_deux{0, 0},
      before_symbole_angle_droit_tres{0, 0};
  Tforme_dessin* with_une_forme_pour_cotation_des_pastilles_jaunes = nullptr;
  std::int32_t index_sur_la_pastille_jaune_precedante = 0, index_sur_la_pastille_jaune = 0;
  TRect old_rect_ligne_diametre{0, 0, 0, 0};
  bool old_value_preference_memoire = false, old_value_preference_crenelage = false,
       old_value_preference_anticrenelage = false;
  TRect rectangle_rotation{0, 0, 0, 0};
  double angle_rotation = 0.0;
  TPoint position_centre{0, 0};
  TPoint old_ce_point_de_deplacement{0, 0};
  char pc_information[1025] = {};
  std::int32_t hauteur_typo = 0, pourcent_typo = 0;
  std::int32_t la_largeur_precedente = 0;
  TRect rectangle_de_typo{0, 0, 0, 0};
  TRect rectangle_du_lasso{0, 0, 0, 0};
  TForme* une_forme_selected = nullptr;  // index or half-sphere moved by its corner with Ctrl
  // Drawing tools of the display routines (blue_pencil belongs to the approach display).
  Gdiplus::Pen* blue_pencil = nullptr;
  std::unique_ptr<Gdiplus::Pen> green_pencil, orange_pencil, cyan_pencil, pencil_cross_lasso_rose,
      fleche_normal_pencil;
  std::unique_ptr<Gdiplus::SolidBrush> brush_d_approche, brush_evelene_lasso_rouge, brush_evelene;
  HPEN pencil_orange_with_dot = nullptr, apencil_la_plus_courte = nullptr, apencil_tendance = nullptr;

  // ---- TOutils operations
  void down(twmsg& ev) override;
  void up(twmsg& ev) override;
  void move(twmsg& ev) override;
  void oublier_les_elements() override;
  void moveup(twmsg& ev) override;    // outil_fleche_relacher.cpp
  void movedown(twmsg& ev) override;  // outil_fleche_glisser.cpp
  enum_outils Enum() override { return outil_fleche; }
  void right_clic(twmsg& ev) override;
  bool Is_the_arrow() override { return true; }

  // ---- hover and marks (outil_fleche.cpp)
  // Hover selection: the lowest element of the active layer under the
  // point becomes the only selection; true when the selection changed.
  bool sur_un_element(twmsg& ev);
  // The handle under the pointer: the flow-chart disc painted beside a
  // single selected path when the point is on one, else the selection's
  // own hit test.
  tsur sur_select_ou_organigramme(twmsg& ev);
  void effacer_cercle_jaune(twmsg& ev, bool force);
  void effacer_case_deplacement(twmsg& ev);
  // The window under the pointer during a move drag: the cupboard or a
  // drawing window, else nil.
  HWND getpt_window(twmsg& ev);
  void restaurer_le_mode_d_affichage() {}
  // The pop-up menu of the palette cell, built for the tests too.
  HMENU Construire_le_menu(twmsg& ev);

  // ---- drag steps (outil_fleche_glisser.cpp)
  void dessin_circle(HDC dc);
  // False when the guides are on and the point lies on one: the grabbed
  // handle then lands exactly on the guide.
  bool faire_decalage(twmsg& ev);
  void Afficher_la_page_selon_les_marges_de_l_imprimante(HDC dc);
  void gere_rectarond(Tfleche_glisser& g);
  void gere_cotation(Tfleche_glisser& g);                                      // outil_fleche_cotes.cpp
  void position_du_diametre(Tfleche_glisser& g, T2DPOINT centre, double rayon, double angle);    // cotes
  void position_du_decrochement(Tfleche_glisser& g, T2DPOINT centre, double rayon, double angle);  // cotes
  void gere_deplacement_rotation(Tfleche_glisser& g, std::int32_t x, std::int32_t y);
  void gere_deplacement_perpendiculaire(Tfleche_glisser& g, std::int32_t x, std::int32_t y);
  void gere_deplacement_parralelle(Tfleche_glisser& g, std::int32_t x, std::int32_t y);
  void Affiche_le_rectangle_de_rotation(Tfleche_glisser& g);
  double Agrandissement_central(Tfleche_glisser& g, TForme* forme);
  // The parts of one drag step (movedown), each for its modes.
  void Premier_temps_du_glisser(Tfleche_glisser& g, TDisque_window_base* fenetre, TForme* forme, TCalque* calque);
  void Dire_la_direction_et_la_distance_du_noeud(twmsg& ev, TForme* forme);
  void Glisser_la_vue(twmsg& ev, TDisque_window_base* fenetre);
  void Glisser_la_texture(twmsg& ev, TDisque_window_base* fenetre, TForme* forme, bool ctrl);
  void Glisser_l_interpolation(twmsg& ev, TForme* forme);
  void Glisser_une_poignee(Tfleche_glisser& g, TForme* forme, TCalque* calque, const TRect& cadre);
  void Glisser_un_noeud(Tfleche_glisser& g, TDisque_window_base* fenetre, TForme* forme);
  void Glisser_la_rotation_de_l_image(Tfleche_glisser& g);

  // ---- release actions (outil_fleche_relacher.cpp, dimensions in outil_fleche_cotes.cpp)
  void total_moveup(Tfleche_relacher& r);
  void agrandissement_moveup(Tfleche_relacher& r);
  void lasso_moveup(Tfleche_relacher& r);
  void circle_moveup(Tfleche_relacher& r);
  void ajoute_cotation(Tfleche_relacher& r);
  void ajouter_deplacement_rotation_move_up(Tfleche_relacher& r);
  void ajouter_deplacement_perpendiculaire(Tfleche_relacher& r);
  void ajouter_deplacement_parralelle(Tfleche_relacher& r);
  void move_up_rotation(Tfleche_relacher& r);

  // ---- display of the drag (selection display and live coordinates)
  void Afficher_l_ecran_principal(Tfleche_glisser& g);
  void Afficher_le_centre(Tfleche_glisser& g, HDC dc, TCalque* calque, TForme* forme);
  void show_the_coordinate(Tfleche_glisser& g);
  void Show_the_control_coordinate(Tfleche_glisser& g, std::int32_t x, std::int32_t y);
  void Coloriser_les_points_de_survols(twmsg& ev);
  void Afficher_rotate_angle(HDC dc, twmsg& ev, double angle, bool grand);
  void Afficher_resize_coefficient(HDC dc, twmsg& ev, tresize& r, TPoint a, TPoint b, bool grand);
  void Affiche_aussi_la_proportion_d_agrandissement(HDC dc, twmsg& ev, double valeur, bool grand);
  void Put_the_bitmap(HDC dc, twmsg& ev, bool grand);
  void Center_in_screen_this_phrase(HDC dc, twmsg& ev, const char* texte, bool grand);
  HFONT get_font_handle(twmsg& ev, bool grand);

 private:
  // Nested routines of the hover.
  void Affiche_une_pastille(HDC dc, std::int32_t x, std::int32_t y, std::uint32_t dedans, std::uint32_t dehors);
  void Effacer_ce_rectangle(twmsg& ev, const TRect& r);
  void chercher_la_pastille_et_les_marques(twmsg& ev);
  void marquer_la_poignee_du_milieu(twmsg& ev);
  void curseurs_et_messages(twmsg& ev);
};
