#pragma once
// The overview navigator `TSatellite_Window`: the whole drawing reduced at
// one of four zoom coefficients with the page frame, the grid, the selection
// and the control points; a ghost rectangle follows the mouse and shows the
// area the drawing window would show after a click, which zooms the drawing
// window there. Releasing Shift or Ctrl over it adds a circle or a rectangle
// of that area to the drawing. At most one instance, `Satellite_Window`.
//
// Sources: satellite_window.cpp (creation, mouse, keys, menu, commands),
// satellite_window_paint.cpp (paint, ghost, selection, zoom-menu glyph).

#include <cstdint>  // int32_t, int64_t
#include <string>

#include "framework/wbase.h"      // Twindow
#include "platform/base/types.h"  // HDC, HFONT, HBITMAP, TRect, TPoint
#include "view/numeros_des_commandes.h"  // kCmd...

enum TChoix_du_zoom : std::int32_t { kcz_0_030 = 0, kcz_0_075 = 1, kcz_0_150 = 2, kcz_0_300 = 3 };
// How large the ghost rectangle is against the drawing window's client area.
enum TTaux_d_agrandissement : std::int32_t { TDAG_fois_trois = 0, TDAG_fois_normal = 1 };

// One row per zoom choice.
struct Tzoom_du_satellite {
  double coefficient;        // zoom_coef_satellite
  std::int32_t commande;     // menu command id
  double zoom_fantome;       // the zoom the ghost is measured at on the drawing window
  COLORREF couleur_fantome;  // Windows RGB; inverted in the dark interface
  std::int32_t nombre;       // the number of the status text
};
const Tzoom_du_satellite& Zoom_du_satellite(TChoix_du_zoom choix);

// The value with that many decimals and the user's decimal separator, then
// `suite`: the coefficient's menu label "0,075 %" and the percentage the
// overview writes, "7,50 %".
std::string Texte_a_decimales(double valeur, int decimales, const char* suite);

// The status text of a choice: "Afficher un coefficient de 7%".
std::string Texte_du_coefficient(TChoix_du_zoom choix);

// The overview's client origin: document (0, 0) lies 80 pixels right of and
// 20 pixels below the client area's top-left corner.
inline constexpr TPoint Origine_satellite{-80, -20};

// The ghost rectangle around the point p (logical units of the overview,
// twips) for the drawing window's client rectangle m converted to logical
// units at the ghost zoom. W = m.left + m.right and H = m.top + m.bottom,
// halved and quartered toward zero.
TRect Rectangle_fantome(TTaux_d_agrandissement taux, TPoint p, const TRect& m);

// Draws the rectangle with dc's pen and brush; with the tutorial help window
// shown in the drawing window's bottom-right corner, leaves out the part it
// covers. Sides are 64-bit so that unclipped ghosts cannot overflow.
void my_rectangle(HDC dc, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);

// The drawing window's command that opens and closes the overview.

class TSatellite_Window : public Twindow {
 public:
  // Command ids of the pop-up menu.
  static constexpr std::int32_t kFoisTrois = 400, kFoisQuatre = 401, kFonctionnement = 500, kIncruster = 501,
                                kFermer = 502, kGrille = 503, kPositions = 504, kCadre = 505, kBitmap = 506,
                                kAide = 996;
  static constexpr std::int32_t kAideSatellite = 410;  // help of the overview

  // Creates the window (floating or embedded as Incruster_dans_un_des_panneaux
  // says) at its stored place and size, and sets Satellite_Window.
  explicit TSatellite_Window(TWinbase* owner);
  ~TSatellite_Window() override;  // the font and glyph go; Satellite_Window := nil

  TChoix_du_zoom Choix_du_zoom = kcz_0_030;
  TTaux_d_agrandissement Taux_d_agrandissement = TDAG_fois_normal;
  double zoom_coef_satellite = 0.03;
  bool deja = false;                      // a ghost is on screen
  TRect arect{0, 0, 0, 0};                // client rectangle at the last paint
  TRect rect_before_position{0, 0, 0, 0};  // the ghost, twips
  TRect rect_before_position_in_device_coordinate{0, 0, 0, 0};  // the ghost within the overview, logical units
  TRect rectangle_coordinate_main{0, 0, 0, 0};  // the ghost within the drawing window's view, twips
  HFONT afont_zoom = nullptr;
  HBITMAP bitmap_periodique = nullptr;    // the zoom-menu button's glyph (bitmap 9743)
  LongBool la_souris_est_capturer = 0;
  std::int32_t number_of_position = 1;    // numbers the added shapes
  bool afficher_les_positions_des_points = false;
  bool afficher_le_cadre_de_la_page = false;

  std::string GetClassName() override { return "Zorid_Satellite"; }
  DWORD Getstyle() override;
  DWORD Getexstyle() override;
  void wmsize(TMessage& msg) override;
  void wmmove(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMKeyUP(TMessage& msg) override;

  void Changement_du_choix_du_zoom(TChoix_du_zoom choix);
  void Paint_selection(HDC dc);
  void Afficher_le_symbole_du_redimmentionnement_du_zoom(HDC fenetre, HDC memoire, bool survol);
  void Rozo_the_green_rectangle(HDC dc_dessin, HDC dc_satellite);
  void Creer_un_menu_surgissant();

  // The zoom-menu button, client coordinates.
  TRect Rectangle_du_bouton() const;
  // The overview's bitmap (command 506): the file written, "" when none.
  std::string Enregistrer_la_miniature();
  // Closes the window and forgets it; "Zoom Enable"/"Satellite" := 0.
  void Fermer();

 private:
  bool cree_ = false;         // moves and sizes before this are the creation's own
  bool sans_fantome_ = false;  // a paint for the saved bitmap: no ghost, no hovered button
};

// The open overview or nil.
extern TSatellite_Window* Satellite_Window;
// Embedded among the docked panels (true) or floating; "Zoom Enable" /
// "Incruster dans un des panneaux", read at the first creation.
extern bool Incruster_dans_un_des_panneaux;

// Registers the sheet pictures 9612 (a bare page) and 9613 (a page with its
// frame) of the menu items that show or hide the page's frame; once,
// whoever asks first.
void Enregistrer_les_images_de_la_feuille();
