#pragma once
// The tool base `TOutils` and its owner `Ttool_drawing`. A tool is its own
// cell in a tool palette (a `Trectangle` in palette pixels) and an editing
// mode of the drawing window: the owner keeps the tools and the current one,
// converts the mouse point of the drawing window's event record into twips
// and calls the current tool's operation of the same name. The concrete
// tools override the twenty-one virtual operations below.

#include <cstdint>  // int32_t, uint16_t
#include <functional>  // ouvrir_l_aide_de_l_outil
#include <memory>   // unique_ptr
#include <string>
#include <vector>

#include "model/trectangle.h"     // Trectangle, tsur, enum_outils
#include "platform/base/types.h"  // HWND, HDC, HMENU, TPoint
#include "model/twmsg.h"           // twmsg
#include "model/lecture_ato_state.h"  // cotation_de_reference_trouvee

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
  // Set by the base tape_syschar when it scrolled, moved the selection or
  // asked the delete: the drawing window then leaves the key alone, so that
  // one key press never acts twice.
  bool touche_deja_traitee = false;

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
  // The drawing's elements were replaced or freed (undo, a drawing read in
  // their place, a layer deleted): the tool lets go of every element, node
  // and layer it held, and a press in progress ends as if released (what it
  // drew in exclusive-or was painted over).
  virtual void oublier_les_elements();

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
  // Also after an undo or redo step, which gives back another selection.
  static std::string Afficher_le_nombre_d_element_selectionner(twmsg& ev, std::int64_t t0);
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
// The handle half-sizes in twips of the view the tools work in; the tool
// owner sets them from the control-point size and the view scale at every
// converted event, the drawing window before every paint (5 and 8 until
// then).
extern std::int32_t taille_poignee;
extern std::int32_t taille_poignee_2;
// Sets those two from the control-point size in twips of the view (cote > 0):
// five sixteenths and one half of it. The shapes' hit tests and markers read
// the same sizes (demi_taille_point_controle, demi_taille_marqueur), which
// follow: in twips, the units of the hit tests and of the GDI view.
void Poser_les_tailles_des_poignees(std::int32_t cote);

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
void Decompter_l_action(std::int32_t id);         // takes the last count back (a click made nothing)
std::uint16_t Compteur_de_l_action(std::int32_t id);
// The name of a new shape: the action text cut so that a blank and the
// counter fit in 32 characters, then " " + counter (no counter when 0).
std::string Nom_de_forme(const std::string& texte, std::uint16_t compteur);

// The tool owner: the palettes derive from it. Owns its tools (`col`) and
// its pictures. Every mouse event of the drawing area reaches the current
// tool through it, converted to twips and snapped (view/outil_owner.cpp).
class TResize_ligne;
enum TEtat_Gdi_plus_alias : std::int32_t { TEGPA_Gdi = 0, TEGPA_plus = 1, TEGPA_alias = 2 };

class Ttool_drawing {
 public:
  virtual ~Ttool_drawing();

  std::vector<std::unique_ptr<TOutils>> col;  // the tools, in palette order
  TOutils* actif = nullptr;                   // the current tool, one of col or nil

  // ---- overlay state of the hover aids, all off after creation
  bool bool_deja_poignet = false;   // the ruler is drawn (XOR) at posi_deja_poignet
  bool bool_show_poignet = false;   // the ruler-and-handle overlay is on
  bool bool_fixe_poignet = false;   // the ruler stays where it is
  TPoint posi_deja_poignet{0, 0};
  bool deja_projeter = false;
  TPoint pt_deja_projeter{0, 0};
  TPoint old_coordonne{0, 0};
  bool bool_show_reticule = false;
  bool bool_option_reticule = false;
  TPoint old_pos_reticule{0, 0};
  bool first_show_cur = false;
  bool deja_show_cur_pos = false;
  bool bool_reconnaissance_des_point_similaire = false;
  TPoint old_survol_point{0, 0};
  bool bool_ligne_tool_select = false;  // the line tool is current
  bool bool_poignet_visible = false;    // the arrow tool is current
  TResize_ligne* resize_ligne = nullptr;  // the large palette's control, not owned

  // ---- the pictures, loaded by Charger_les_images and owned
  HBITMAP bitmap_outils = nullptr;  // "bin\outils.bmp", the large palette's strip
  HBITMAP bitmap_arrow = nullptr, bitmap_texte = nullptr, bitmap_zoomed = nullptr, bitmap_magnify = nullptr,
          bitmap_cercle = nullptr, bitmap_cercle_fermer = nullptr, bitmap_rectangle = nullptr,
          bitmap_rectangle_fermer = nullptr, bitmap_recarond = nullptr, bitmap_recarond_fermer = nullptr,
          bitmap_arc = nullptr, bitmap_ligne = nullptr, bitmap_star = nullptr, bitmap_star_fermer = nullptr,
          bitmap_spline = nullptr, bitmap_cubic = nullptr, bitmap_bezier = nullptr, bitmap_rotation = nullptr,
          bitmap_hand = nullptr, bitmap_hand_orange = nullptr, bitmap_hand_hls = nullptr, bitmap_balais = nullptr,
          bitmap_debut_fin = nullptr, bitmap_losange = nullptr, bitmap_fleche = nullptr,
          bitmap_fleche_actif = nullptr, bitmap_triangle = nullptr;
  // The 27 big pictures' files in "bin\big_bmp\", in field order.
  static const char* const kImagesDesOutils[27];
  // The field of big picture i (0 .. 26).
  HBITMAP& image_de_l_outil(std::int32_t i);
  // Loads the strip and the 27 big pictures from the program folder; a
  // missing or unreadable file throws std::runtime_error naming it, and
  // the pictures loaded so far are kept (freed with the owner).
  void Charger_les_images();

  // Adds a tool (owned); the first one added becomes current.
  TOutils* Ajouter(std::unique_ptr<TOutils> outil);
  // Makes the tool current and keeps outil_actif_du_dessin in step.
  void Set_actif(TOutils* outil);
  // Every tool lets go of what it held of the drawing (the hover aids hold
  // only points).
  void Oublier_les_elements();

  // point := the signed words of msg.LParam, converted from the receiver's
  // device pixels into twips (its origin and zoom); then guide snapping
  // (the cursor only) when Guide_actif, and magnetic-frame snapping (the
  // point too) when the drawing's frames are shown and magnetic.
  void mydptolp(twmsg& ev);
  // Convert, then call the current tool; `down` swallows every exception.
  void down(twmsg& ev);
  void move(twmsg& ev, bool aides);
  void movedown(twmsg& ev);
  void moveup(twmsg& ev);
  void up(twmsg& ev);
  void dblclic(twmsg& ev);
  // A press in help mode: the current tool's help topic.
  void aide(twmsg& ev);
  // A palette click at ev.point (msg.WParam 1: the right button): every
  // tool tests it, the hit one becomes current; a click beside every cell
  // keeps the current tool; the right button then opens its options.
  void Outil_Down(twmsg& ev);
  void Effacer_clip_art(twmsg& ev);
  // Keys of the drawing window for the current tool: characters (WM_CHAR,
  // code in msg.WParam) and navigation keys (WM_KEYDOWN, virtual key).
  void tape_char(twmsg& ev);
  bool tape_syschar(twmsg& ev);
  // The palette the line and rectangle tools read; the compact palette
  // answers true.
  virtual bool Est_la_petite_palette() const { return false; }
  // The palette's window, 0 without one.
  virtual HWND Fenetre_de_la_palette() const { return nullptr; }

  // ---- operations the palettes refine
  // The dark or light interface as interface_sombre says (dark: black page,
  // dark grey outer frame).
  virtual void Set_etat_noir_blanc();
  virtual void revenir_a_l_outil_fleche() {}
  // Tool 1 becomes current.
  virtual void activer_la_saisie_typographique();
  virtual void Attribuer_la_transparence(std::int32_t) {}
  // A transparency given in percent (0 .. 100), as the attribute panel's
  // slider gives it: the large palette's control takes (p x 255) div 100,
  // the compact palette's slider its position 1 - p / 100, which the 0 .. 255
  // value cut to an integer would move off by up to one 255th.
  virtual void Attribuer_la_transparence_en_pourcent(std::int32_t p) { Attribuer_la_transparence(p * 255 / 100); }
  // The window the mouse wheel of the laser controls goes to: none here; the
  // compact palette answers its laser button.
  virtual TWinbase* Get_neon_button() { return nullptr; }
  // The drawing renderer: plain GDI, GDI+ or the own anti-aliased one,
  // stored as "Anti-Crenelage" of "Zizire N°15".
  virtual void Actu_l_indication_de_mode_Gdi_God(TEtat_Gdi_plus_alias genre);
  // A point where the mouse is, drawn by the line tool.
  virtual void Positionner_un_point();
  // The palette's line tool becomes current unless it is.
  virtual void Selectionner_l_outil_ligne();
  // A key typed in the drawing window that chooses a palette tool (digits,
  // Enter); true when it did. Nothing in the base.
  virtual bool change_outil_clavier(twmsg&) { return false; }

  // ---- hover aids (view/aides_survol*.cpp): drawn in exclusive-or over the
  // drawing window, so that the same figure drawn again erases it
  void afficher_coordonne(twmsg& ev);
  void affiche_curseur_survol(twmsg& ev);
  void show_curseur_survol(twmsg& ev, TPoint p);
  void afficher_le_reticule(twmsg& ev, std::int32_t x, std::int32_t y);
  void cacher_le_reticule(twmsg& ev);
  void rozo_reticule(twmsg& ev, std::int32_t x, std::int32_t y);
  void chercher_les_points_similaires(twmsg& ev);
  void avec_ce_point(twmsg& ev, std::int32_t x, std::int32_t y);
  // The ruler at p (with Ctrl the two rulers, with Shift the circles);
  // with materialise its strokes become path shapes of `longueur` cm,
  // selected in the active layer; the answer is how many were made.
  std::int32_t trace_regle_et_la_poignet(twmsg& ev, TPoint p, bool materialise, std::int32_t longueur);
  void trace_deux_reglettes_une_par_axe(twmsg& ev, TPoint p);
  void trace_des_cercles_a_la_place_de_la_reglette(twmsg& ev, TPoint p);
  void dessin_point_central(twmsg& ev, TPoint p);
  void rozo_angle_focus(twmsg& ev, TPoint p);
  // The ruler and handle of a hover move: following, or fixed with the
  // point projected onto it; `redessiner` draws the fixed ruler again.
  void suivre_la_reglette(twmsg& ev, bool redessiner);

  // The tool at index becomes the only active one and the current one.
  void Activer_un_outil(std::int32_t index);
  // Makes the active-flagged tool current and opens its help page when the
  // setting of string 8906 asks it.
  void Affiche_l_ecran_d_aide();
  // The 13 handle-symbol switches, from and to "Zizire N°15".
  static void Relecture_dans_regedit_des_symboles();
  static void Enregistrer_dans_regedit_symboles();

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
  std::int32_t message_montre_ = -1;  // the tool text last given to the status line
};

// The help page of a tool kind for the tool help window (1 ellipse ... 17
// scissors), 0 for the tools without one.
std::int32_t Page_d_aide_de_l_outil(const TOutils& outil);
// The page the tool help window shows; 0 while it is closed.
extern std::int32_t page_d_aide_des_outils;
// Closes the open tool help window and opens one over the drawing window on
// `page` (none for 0) with `texte`, the tool's own status text; installed by the
// shell's main frame when it opens (shell/window_aide.cpp). Unset, no window
// opens.
extern std::function<void(std::int32_t page, const std::string& texte)> ouvrir_l_aide_de_l_outil;
