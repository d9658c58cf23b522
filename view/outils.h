#pragma once
// The tool base `TOutils` and its owner `Ttool_drawing`. A tool is its own
// cell in a tool palette (a `Trectangle` in palette pixels) and an editing
// mode of the drawing window: the owner keeps the tools and the current one,
// converts the mouse point of the drawing window's event record into twips
// and calls the current tool's operation of the same name. The concrete
// tools override the twenty-one virtual operations below.

#include <cstdint>  // int32_t, uint16_t
#include <memory>   // unique_ptr
#include <string>
#include <vector>

#include "model/trectangle.h"     // Trectangle, tsur, enum_outils
#include "platform/base/types.h"  // HWND, HDC, HMENU, TPoint
#include "view/twmsg.h"           // twmsg

class TWinbase;
class Tforme_dessin;
class TForme;
class tcol_plan;

class TOutils : public Trectangle {
 public:
  // Cell (x, y, w, h) in the owner palette, status text id and help id.
  TOutils(TWinbase* owner, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t message,
          std::uint16_t help);

  bool actif = false;
  bool deja = false;
  bool souris_appuyer = false;
  TPoint point_depart{0, 0};
  TPoint point_actuel{0, 0};
  TPoint vrai_point_depart{0, 0};
  tsur depla = TSur_rien;
  std::int32_t imessage = 0;
  std::uint16_t helpid = 0;
  TRect rect_regle{0, 0, 0, 0};
  TWinbase* Parent = nullptr;
  class Ttool_drawing* proprietaire = nullptr;  // the tool owner that holds the tool
  bool cot_show = false;
  bool depla_show = false;
  HBRUSH my_null_brush = nullptr;  // the brush getdc replaced by the null brush
  HPEN a_pencil_grid = nullptr;    // the pen getdc replaced by the exclusive-or pen

  // ---- the twenty-one operations, in slot order
  // Palette click at ev.point (palette pixels): the cell's tool becomes
  // current, a current tool outside the click stops being current.
  virtual void clic(HWND palette, twmsg& ev);
  virtual void down(twmsg& ev);        // souris_appuyer; point_depart := point
  virtual void up(twmsg& ev);          // souris_appuyer := false
  virtual void move(twmsg& ev);        // hover: nothing in the base
  virtual void moveup(twmsg& ev);      // souris_appuyer := false
  virtual void movedown(twmsg& ev);    // calls move
  virtual void dblclic(twmsg& ev);
  virtual void middle(twmsg& ev);
  virtual void tape_char(twmsg& ev);
  virtual bool tape_syschar(twmsg& ev);  // false: the key is not the tool's
  virtual enum_outils Enum();            // `enum`: outil_rien
  virtual void dessin(HDC dc);
  virtual void dessin_croix_central(HDC dc);
  virtual void right_clic(twmsg& ev);
  virtual void set_caret(twmsg& ev);
  virtual void outil_activer(twmsg& ev);
  virtual void outil_desactiver();
  virtual void Show(std::int32_t commande);
  virtual bool bool_ajoute_context_menu(twmsg& ev, HMENU menu, Tforme_dessin* forme);
  virtual void Effacer_clip_art(twmsg& ev);
  virtual bool Is_the_arrow();

  virtual ~TOutils() = default;
  // Which of compteur_des_outils the presses of this exact class count; -1: none.
  virtual std::int32_t indice_du_compteur() const { return -1; }

  // ---- shared helpers (outil_base.cpp)
  // Inverts the cell in the palette's context when the tool is current.
  void paint(HDC dc);
  // Posts the tool's status hint to the status line when p (palette pixels) is in the cell.
  bool gere_status_message(HWND palette, TPoint p);
  // An exclusive-or context of the receiver drawing in twips; nil without a window.
  HDC getdc(twmsg& ev);
  void releasedc(twmsg& ev, HDC dc);
  // Snaps p in place to the drawing window's grid when snapping is on.
  void grid(twmsg& ev, TPoint& p);
  tsur sur_select(twmsg& ev);
  void my_invalidaterect(twmsg& ev);
  void cherche_le_cadre_surface(twmsg& ev);
  void Affiche_Dial_Info(HDC dc);
  void Dessinner_coins_fin(HDC dc);
  void local_dessin_quadrillage(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  // After a change of zoom_coef or origine: rulers, scroll bars, repaint.
  void Invalidate_zoom_rozo(twmsg& ev);
  void Actualiser_l_ecran(twmsg& ev, TForme* ancien, TForme* nouveau);
  void paint_sel(twmsg& ev);
  // Hover selection with the right Shift key or Ctrl; true when it acted.
  bool Is_soft_shift_select(twmsg& ev);
  // "#n/N éléments Sélectionnés ..." on the status line; t0 < 0: no time.
  std::string Afficher_le_nombre_d_element_selectionner(twmsg& ev, std::int64_t t0);
  // The reference dimension's ratio (real length / drawn length x 1000).
  static bool Trouver_le_rapport_de_reference(tcol_plan* dessin, std::int32_t& rapport);
  static void Ajustement_des_cotations_de_reference(tcol_plan* dessin);

 protected:
  // Tab / Shift+Tab: the next visible element becomes the selection.
  void cycler_la_selection(twmsg& ev);
  // The rubber-band corners: point_depart and point_actuel.
  void croix_et_coins(HDC dc, bool coins);
  // A tool's parameter dialog is the drawing window's command `commande`;
  // `ouvert` keeps a second right click from opening it again (it beeps).
  static void ouvrir_le_dialogue(twmsg& ev, bool& ouvert, std::uint32_t commande);
};

// ---- what every tool shares (outil_base.cpp)

// Presses per tool, in this order: rectangle, line, spline, quadratic
// spline, Bézier, arc, rounded rectangle, ellipse. Zero at start, never stored.
extern std::int32_t compteur_des_outils[8];
// Automatic dimensions while drawing (the large palette's switch).
extern bool cotation_automatique;
// The drawing holds a reference dimension (the drawing window and the
// reader set it); dimensions then follow its ratio.
extern bool cotation_de_reference_trouvee;
// The handle half-sizes in twips of the view the tools work in; the tool
// owner sets them from the control-point size and the view scale at every
// converted event (5 and 8 until then).
extern std::int32_t taille_poignee_vue;
extern std::int32_t taille_poignee_2_vue;
// Grid snapping of one point as the grid record says: steps (tenths of mm
// for units 0 and 1, twips otherwise), isometric switch, the user's zero
// point (twips). Exposed for the tests.
void Calcul_sur_pas_grille(TPoint& p, std::int32_t sx, std::int32_t sy, bool isometrique);
void Caler_sur_la_grille(TPoint& p, bool actif, bool isometrique, std::int32_t index, std::int32_t mag_x,
                         std::int32_t mag_y, TPoint dec_origine);

// The class cursor of the window: a named cursor of the program, or the
// system arrow for nil. Also the current cursor.
void curseur_de_la_classe(HWND fenetre, const char* nom);

// Inserts a new shape into the drawing's active layer, making a layer
// "Nouveau calque" first when the drawing has none.
void Inserer_dans_le_dessin(tcol_plan* dessin, TForme* forme);

// Shapes made per action id (string-table id of the tool's action text):
// every id counts its own shapes from 1, inside or outside 1281 .. 1406.
void Initialisation_des_actions();
std::uint16_t Compter_l_action(std::int32_t id);  // increments, answers the new value
std::uint16_t Compteur_de_l_action(std::int32_t id);
// The name of a new shape: the action text cut so that a blank and the
// counter fit in 32 characters, then " " + counter (no counter when 0).
std::string Nom_de_forme(const std::string& texte, std::uint16_t compteur);

// The tool owner: the palettes derive from it. Owns its tools (`col`).
class Ttool_drawing {
 public:
  virtual ~Ttool_drawing();

  std::vector<std::unique_ptr<TOutils>> col;  // the tools, in palette order
  TOutils* actif = nullptr;                   // the current tool, one of col or nil
  bool etat_noir_blanc = false;

  // Adds a tool (owned); the first one added becomes current.
  TOutils* Ajouter(std::unique_ptr<TOutils> outil);
  // Makes the tool current and keeps outil_actif_du_dessin in step.
  void Set_actif(TOutils* outil);

  // point := the signed words of msg.LParam, converted from the receiver's
  // device pixels into twips (its origin and zoom), snapped to the guides
  // when Guide_actif.
  void mydptolp(twmsg& ev);
  // Convert, then call the current tool; movedown and dblclic first copy
  // the tool's status id into ev.status.
  void down(twmsg& ev);
  void move(twmsg& ev, bool aides);
  void movedown(twmsg& ev);
  void moveup(twmsg& ev);
  void up(twmsg& ev);
  void dblclic(twmsg& ev);
  // A palette click at ev.point: every tool tests it, the hit one becomes current.
  void Outil_Down(twmsg& ev);
  void Effacer_clip_art(twmsg& ev);
  void Set_etat_noir_blanc() { etat_noir_blanc = true; }
  // Keys of the drawing window for the current tool: characters (WM_CHAR,
  // code in msg.WParam) and navigation keys (WM_KEYDOWN, virtual key).
  void tape_char(twmsg& ev);
  bool tape_syschar(twmsg& ev);
  // A right click on a cell at ev.point (palette pixels): that tool's options.
  void Outil_right_clic(twmsg& ev);
  // The palette the line and rectangle tools read; the compact palette
  // answers true.
  virtual bool Est_la_petite_palette() const { return false; }

  // ---- palette state the tools read (the palettes' controls set it)
  bool bool_ligne_tool_obligation_libre = true;
  bool bool_ligne_tool_obligation_horizontal = false;
  bool bool_ligne_tool_obligation_vertical = false;
  std::uint8_t pas_d_angle_de_ligne = 0;  // 0..5: none, 15, 30, 45, 60, 90 degrees
  bool angle_de_ligne_relatif = false;
  bool check_clic_by_clic = false;
  bool bool_clic_by_clic_continue = false;
  // Close new circles, rectangles, rounded rectangles and stars (compact palette).
  bool flag_cercle_fermer = false;
  bool flag_rectangle_fermer = false;
  bool flag_rectarond_fermer = false;
  bool flag_star_fermer = false;

 private:
  void suivre_l_etat_du_courant();
};
