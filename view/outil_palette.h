#pragma once
// The two tool palettes as tool owners: the large palette `TOutilWindow`
// (three columns of cells painted from one strip picture, with its option
// regions, check boxes, colour buttons, zoom buttons and menus) and the
// compact column `TSmallOutilWindow` (one big picture per tool and a stack
// of small option windows laid out by the height available).
//
// A click on a tool cell goes to the drawing window as WM_USER+1 (WParam 0
// left, 1 right, LParam the click position) and comes back as the tool
// owner's Outil_Down. The compact palette hit-tests its own pictures.
//
// The palette's window object belongs to the window framework (it goes
// with its window); the tool owner keeps only a reference to it and closes
// the window when it goes first. The compact palette shares the large one's
// window object, keyboard change and zoom actions, and replaces its
// creation, layout, painting and mouse handling.
//
// Files: outil_palette.cpp (window object, construction, keyboard, zoom),
// outil_palette_grande.cpp (the large palette's regions, menus, commands,
// painting), outil_palette_petite.cpp (the compact palette).

#include <array>
#include <string>

#include "view/outils.h"

class TWinbase;
class TDisque_window_base;
class Tcheckbox;
class Toutil_zoom;
class TSmallAlias;
class TSmall_Noir_ou_blanc;
class TSmallParamColor;
class TSmall_reticule;
class TSmall_rozo_boule;
class TSmall_rozo_quadrillage;
class TSmall_Cotation;
class TSmallLaser;
class TSmallTransparent_slider;
class Tcolor_outil_button;
class TTransparent_slider;

// The little face the large palette's timer draws in its rounded line-end cell.
extern bool afficher_la_frimousse_de_la_palette;

// The zoom step of the palettes' + and − buttons (1 = 100 %), 0.01 at start.
extern double pas_du_zoom_de_la_palette;

// Auto-repeat timers of the zoom buttons (10 ms) and the palette's own
// 200 ms timer.
inline constexpr UINT kTimerZoomPlus = 1220;
inline constexpr UINT kTimerZoomMoins = 1221;
inline constexpr UINT kTimerPalette = 10;

// Status texts of the compact palette's flow-chart and arrow tools.
inline constexpr std::int32_t kTexteOutilDebutFin = 534;
inline constexpr std::int32_t kTexteOutilLosange = 536;
inline constexpr std::int32_t kTexteOutilFlecher = 537;
inline constexpr std::int32_t kTexteOutilTriangle = 538;

// The commands that open the editor of the last selected parametric figure
// (hemisphere 832, moon 833, marine frame 871, ray circle 880, tree 881):
// the tool windows pass them to the drawing window and repaint it.
constexpr bool Est_un_editeur_de_figure(std::int32_t id) {
  return id == 832 || id == 833 || id == 871 || id == 880 || id == 881;
}

class TOutilWindow : public Ttool_drawing {
 public:
  // owner: the drawing window, which receives the clicks.
  explicit TOutilWindow(TWinbase* owner);
  ~TOutilWindow() override;

  // ---- the large palette's state
  bool setup_ok = false;
  bool timer = false;  // timer 10 runs
  TPoint old_point_outil{-1, -1};  // cell (left + 1, top + 1) left by Enter for the arrow
  Tcheckbox* check_alias = nullptr;                   // 301: unchecked GDI, checked GDI+, grey own
  Tcheckbox* check_reconnnaissance_placer = nullptr;  // 302
  Tcheckbox* boite_clic_by_clic = nullptr;            // 303, shown with the line tool
  bool selec_cotation = false;  // a dimension is the selection: + and − act on it
  bool select_texte = false;    // a text is the selection: + and − act on it
  bool survolle = false;
  Tcolor_outil_button* color_remplissage = nullptr;
  Tcolor_outil_button* color_contour = nullptr;
  Tcolor_outil_button* color_laser = nullptr;
  Tcolor_outil_button* color_page = nullptr;
  TTransparent_slider* transparent_button = nullptr;
  TRect rect_clic_by_clic_continue{0, 0, 0, 0};
  TRect rectangulary_black_or_white{0, 0, 0, 0};
  TRect rect_for_zoom_plus{0, 0, 0, 0}, rect_for_zoom_moins{0, 0, 0, 0}, rect_for_zoom_choose{0, 0, 0, 0};
  TRect rect_for_reconnaissance_option{0, 0, 0, 0};
  UINT identifiant_timer_for_zoom_plus = 0, identifiant_timer_for_zoom_moins = 0;
  TRect rect_for_clic_by_clic{0, 0, 0, 0};
  bool commencement_begin_setup_once = true;
  std::int32_t count_timer = 0;
  bool menu_ouvert = false;
  bool reconnaitre_survole = false;  // the pointer is over "Reconnaître"

  // ---- window
  // Creates the palette's window: the large palette at its stored place
  // (Position_initiale), the compact one as a child of the frame, 0 × 0.
  void Creer_la_fenetre();
  // The large palette at x, y (screen pixels), whatever is stored.
  void Creer_la_fenetre(std::int32_t x, std::int32_t y);
  HWND hwindow() const;
  HWND Fenetre_de_la_palette() const override { return hwindow(); }
  TWinbase* Fenetre_objet() const;
  // "Config Tool" "x" and "y" kept on the screen (defaults: screen width
  // − 120, 120; a clamped value gives the defaults back).
  static TPoint Position_initiale();
  Toutil_zoom* Get_outil_zoom() const { return outil_zoom_; }
  // The current tool's kind, outil_rien without one (`enum`).
  enum_outils Enum() const;
  // The click at p (palette pixels) as the drawing window receives it.
  void Clic(TPoint p, bool droit);
  // Keyboard tool change: "7" "8" "9" tools 0 1 2, "4" "5" "6" 3 4 5,
  // "1" "2" "3" 7 6 8, "0" 9; Enter between the arrow and the last tool.
  // True when the key chose a tool.
  bool change_outil_clavier(twmsg& ev) override;
  void Action_zoom_plus();
  void Action_zoom_moins();
  void invalidaterect(twmsg& ev);
  void Sauver_initiale_position();
  void Lecture_etat_alias();

  // ---- Ttool_drawing
  void Set_etat_noir_blanc() override;
  void revenir_a_l_outil_fleche() override;
  void activer_la_saisie_typographique() override;
  void Attribuer_la_transparence(std::int32_t v) override;
  void Actu_l_indication_de_mode_Gdi_God(TEtat_Gdi_plus_alias genre) override;

  // ---- the window's messages (the window object forwards them)
  virtual std::string GetClassName() const { return "Derodez_outils"; }
  virtual DWORD Getstyle() const;
  virtual DWORD Getexstyle() const;
  virtual void Setupwindow();
  virtual void wmsize(TMessage& msg);
  virtual void wmmove(TMessage& msg);
  virtual void WMCommand(TMessage& msg);
  virtual void WMSYSCOMMAND(TMessage& msg);
  virtual void WMSETCURSOR(TMessage& msg);
  virtual void WMMouseMove(TMessage& msg);
  virtual void WMLButtonDown(TMessage& msg);
  virtual void WMLButtonUp(TMessage& msg);
  virtual void WMRButtonDown(TMessage& msg);
  virtual void WMMButtonDown(TMessage& msg);
  virtual void WMkillFocus(TMessage& msg);
  virtual void wmset_painture_control(TMessage& msg);
  virtual void Paint(HDC dc);
  virtual void WmChar(TMessage& msg);
  virtual void WMtimer(TMessage& msg);
  virtual void Redraw();

  // ---- the large palette's menus (built, tracked at the cursor)
  HMENU Create_un_menu_pour_un_step_de_plus_ou_moins() const;
  HMENU Menu_des_symboles() const;
  HMENU Menu_des_angles_connus() const;
  HMENU Menu_des_angles_de_ligne() const;
  // The height of the window's client area the regions are placed in.
  std::int32_t Hauteur_client() const;

  class Fenetre;  // the palette's window object

 protected:
  TOutilWindow(TWinbase* owner, bool compacte);
  TDisque_window_base* dessin() const;
  HWND fenetre_du_dessin() const;
  // Tool index of the arrow in this palette (2 here, 0 in the compact one).
  virtual std::int32_t indice_de_la_fleche() const { return 2; }
  // Track a menu at the cursor; its command comes back to the palette.
  void Suivre_le_menu(HMENU menu);
  // Updates select_texte and selec_cotation from the drawing's selection.
  void Lire_la_selection();
  void Placer_les_regions();
  void Arreter_le_zoom();

  TWinbase* owner_ = nullptr;
  Toutil_zoom* outil_zoom_ = nullptr;
  Fenetre* fenetre_ = nullptr;

 private:
  friend class Fenetre;
  // The dark interface as "Config Tool"/"iv" says ("Oui": dark).
  void Lire_l_interface_sombre();
  void peindre_les_regions(HDC dc, std::int32_t largeur, std::int32_t hauteur);
};

// ---- the compact palette ---------------------------------------------------------------

// Where the compact palette puts one option window for a client height:
// shown or hidden, and its rectangle (x, y, width, height) when shown.
struct Tplace_d_option {
  bool visible = false;
  std::int32_t x = 0, y = 0, largeur = 0, hauteur = 0;
};
// The nine option windows in this order.
enum Toption_compacte : std::int32_t {
  kOptionTransparence = 0,
  kOptionAlias,
  kOptionNoirBlanc,
  kOptionParametre,
  kOptionReticule,
  kOptionBoule,
  kOptionQuadrillage,
  kOptionCotation,
  kOptionLaser,
  kNombreOptions
};
// `moved` false: the window keeps its last place (the colour parameter
// window between 563 and 580).
struct Tdisposition_compacte {
  std::array<Tplace_d_option, kNombreOptions> place{};
  std::array<bool, kNombreOptions> deplacee{};
};
// The layout of the option windows for client width w and height h.
Tdisposition_compacte Disposition_des_options(std::int32_t w, std::int32_t h);

class TSmallOutilWindow : public TOutilWindow {
 public:
  explicit TSmallOutilWindow(TWinbase* owner);
  ~TSmallOutilWindow() override;
  bool Est_la_petite_palette() const override { return true; }
  void Attribuer_la_transparence_en_pourcent(std::int32_t p) override;
  TWinbase* Get_neon_button() override;

  TSmallAlias* SmallAlias = nullptr;
  TSmall_Noir_ou_blanc* Small_Noir_ou_blanc = nullptr;
  TSmallParamColor* Small_parametre = nullptr;
  TSmall_reticule* Small_reticule = nullptr;
  TSmall_rozo_boule* Small_boule = nullptr;
  TSmall_rozo_quadrillage* Small_quadrillage = nullptr;
  TSmall_Cotation* Small_Cotation = nullptr;
  TSmallLaser* Small_Laser = nullptr;
  TSmallTransparent_slider* SmallTransparent_slider = nullptr;
  TRect rectangle_rotation{}, rectangle_bezier{}, rectangle_spline_quadra{}, rectangle_spline{},
      rectangle_etoile{}, rectangle_ligne{}, rectangle_arc{}, rectangle_rectarond{}, rectangle_rectangle{},
      rectangle_circulaire{}, rectangle_zooming{}, rectangle_texte{}, rectangle_selected{}, rectangle_hand{},
      rectangle_balais{}, rectangle_debut_fin{}, rectangle_losange{}, rectangle_triangle{}, rectangle_flecher{};
  bool deja_capturer = false;
  TRect rect_attrib_tracer{0, 0, 0, 0};
  TPoint souris_{-1, -1};  // last pointer position over the palette

  // The tool index under p (palette pixels) from the painted pictures; -1: none.
  std::int32_t Outil_sous(TPoint p) const;
  // Places and shows the option windows for the current client size.
  void Disposer_les_options();

  std::string GetClassName() const override { return "ZoridSmallOutilWindow"; }
  DWORD Getstyle() const override;
  DWORD Getexstyle() const override { return 0; }
  void Setupwindow() override;
  void wmsize(TMessage& msg) override;
  void wmmove(TMessage&) override {}
  void WMCommand(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMSETCURSOR(TMessage&) override {}
  void WMMouseMove(TMessage& msg) override;
  void WMLButtonDown(TMessage& msg) override;
  void WMLButtonUp(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMMButtonDown(TMessage& msg) override;
  void WMkillFocus(TMessage&) override {}
  void wmset_painture_control(TMessage&) override {}
  void Paint(HDC dc) override;
  void WMtimer(TMessage&) override {}
  void Redraw() override;
  void revenir_a_l_outil_fleche() override;
  void Attribuer_la_transparence(std::int32_t v) override;
  void Actu_l_indication_de_mode_Gdi_God(TEtat_Gdi_plus_alias genre) override;
  void Selectionner_l_outil_ligne() override;
  void Set_etat_noir_blanc() override;

 protected:
  std::int32_t indice_de_la_fleche() const override { return 0; }

 private:
  // The option windows as framework objects, in the order of Toption_compacte.
  std::array<TWinbase*, kNombreOptions> options_{};
  void Creer_les_options();
  void peindre_une_image(HDC dc, HBITMAP image, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                         bool actif, TRect& rect);
};
