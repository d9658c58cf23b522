#pragma once
// The full-screen board (command 9367, "Pleine écran inventeur" of the
// control centre and the Affichage menu): five topmost pop-up windows over
// the whole screen. A black board where lines, rectangles, rounded
// rectangles, circles and ellipses are sketched with a rubber band and also
// added to the active layer; hexagons, stars and flood fills stay on the
// board. A tool column with "Copier" (the board to the clipboard) and
// "Effacer" (the board painted with the current colour), a status strip
// with the pointer's coordinates and the current colour's swatch, a colour
// strip that sets the current colour, and a close button that hides the
// five windows (kept for the next start).

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/wbase.h"

class TCalque;

// The tools of the column, one row of 70 pixels each.
enum TCSD : std::uint8_t {
  TCSD_Arrow = 0,  // flood fill
  TCSD_line,
  TCSD_rectangle,
  TCSD_round,
  TCSD_circle,
  TCSD_ellipse,
  TCSD_polygon,  // hexagon or star
};

class TWindow_rozo : public Twindow {
 public:
  explicit TWindow_rozo(TWinbase* owner);
  ~TWindow_rozo() override;
  TPoint point_origine{0, 0};
  TPoint point_precedant{0, 0};
  bool deja = false;
  bool encore = false;
  bool before_is_controle_key = false;
  bool before_is_shift_key = false;

  std::string GetClassName() override;  // "Window_Cad"
  DWORD Getstyle() override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;

  // The press at client pixel `p` with the keys given: what the mouse does,
  // for the tests as for the messages.
  void Deplacer(POINT p, bool shift, bool ctrl);
  void Presser(POINT p, bool shift, bool ctrl);

 private:
  TPoint en_unites(POINT p);
  void preparer(HDC dc);
};

class TWindow_stat : public Twindow {
 public:
  explicit TWindow_stat(TWinbase* owner);
  ~TWindow_stat() override;
  TPoint sa_position{0, 0};
  RECT le_rectangle_de_sa_couleur{340, 4, 440, 32};
  HWND palette_original = nullptr;  // the DXF colour list opened from the swatch

  std::string GetClassName() override;  // "Window_Stat"
  DWORD Getstyle() override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMSet_couleur(TMessage& msg) override;   // WM_USER+0: a colour from the DXF palette
  void WMStatus_point(TMessage& msg) override;  // WM_USER+31: the pointer on the board
};

class TWindow_tool : public Twindow {
 public:
  explicit TWindow_tool(TWinbase* owner);
  ~TWindow_tool() override;
  std::uint8_t case_de_dessin = TCSD_Arrow;
  RECT bouton_copier{0, 580, 80, 612};
  RECT bouton_clear{0, 620, 80, 652};

  std::string GetClassName() override;  // "Window_Tool"
  DWORD Getstyle() override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  // A new bitmap of r.right x r.bottom holding the dc's pixels from (0, 0).
  static HBITMAP Get_handle_of_bitmap_screen(HDC dc, const RECT& r);
  // "Copier": the board on the clipboard as a bitmap. False when the
  // clipboard could not be had.
  bool Copier();
};

class TPalette_des_couleurs : public Twindow {
 public:
  explicit TPalette_des_couleurs(TWinbase* owner);
  ~TPalette_des_couleurs() override;
  COLORREF une_couleur = RGB(255, 255, 255);
  bool le_cas_pastelle = false;

  std::string GetClassName() override;  // "Window_color"
  DWORD Getstyle() override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
};

class TWindow_close : public Twindow {
 public:
  explicit TWindow_close(TWinbase* owner);
  ~TWindow_close() override;
  RECT arect_close{0, 0, 0, 0};
  bool bool_sur_close = false;

  std::string GetClassName() override;  // "Window_close"
  DWORD Getstyle() override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
};

extern TWindow_rozo* Window_rozo;
extern TWindow_stat* Window_stat;
extern TWindow_tool* Window_tool;
extern TPalette_des_couleurs* Palette_des_couleurs;
extern TWindow_close* Window_close;

// Opens the DXF colour list owned by the status strip; set by the program
// at start-up (the list lives above the panels). Unset, the right press on
// the swatch does nothing.
extern std::function<HWND(TWinbase* owner)> ouvrir_la_palette_dxf;

// Starts the mode over the whole screen, the windows owned by `owner`.
void Full_Screen_Initialisation(TWinbase* owner);
// Hides the five windows and refreshes the drawing window.
void Quitter_le_plein_ecran();
// The drawing window's command 9367 and the control centre's button.
void Installer_le_plein_ecran();

// ---- pure rules, shared with the tests ------------------------------------------------

// The five windows' rectangles (x, y, width, height in the RECT's fields
// left, top, right, bottom) on a screen w x h: board, status strip, tool
// column, colour strip, close button.
struct TPlace {
  std::int32_t x, y, l, h;
};
void Places_du_plein_ecran(std::int32_t w, std::int32_t h, TPlace places[5]);
// The tool of a press at y in the column (y div 70); 255 for none.
std::uint8_t Outil_de_la_colonne(std::int32_t y);
// P snapped from O to the nearest multiple of 5 degrees, its length kept.
TPoint Point_a_5_degres(TPoint o, TPoint p);
// The colour strip's colour at (x, y) of a strip l x h.
COLORREF Couleur_de_la_bande(std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t h, bool pastel);
// Replaces the 4-connected area of colour T (the start pixel's) by F in a
// row-major picture l x h; column 0 and row 0 are reached only from a
// start on them. No recursion: the area may be the whole board.
void Dbs_FloodFill(std::vector<COLORREF>& pixels, std::int32_t l, std::int32_t h, std::int32_t x,
                           std::int32_t y, COLORREF f);
// The same fill straight on a device context: the 4-connected area of
// colour T holding (x, y) becomes F, with no bound but the visible surface.
void Db_FloodFill(HDC dc, std::int32_t x, std::int32_t y, COLORREF f, COLORREF t);
// The shape of tool `outil` (line to ellipse) from O to Q added to the
// layer in the complement of `couleur`. False for another tool.
bool Ajouter_la_forme_au_calque(TCalque* c, std::uint8_t outil, TPoint o, TPoint q, COLORREF couleur);
