#pragma once
// Unit `Winbitmap`: the pattern editor `Twinbitmap`, a small paint window
// for the 64 patterns of 32 x 32 pixels kept in the folder "Predefinit"
// beside the program; and the pictogram menus shared by the windows that let the
// user pick a picture from the folder "Pictogramme" beside the program (the
// paint tool window's pattern picture, the pattern editor, the variable
// dialog). Each sub-folder is a submenu, each of its ".bmp" files an item,
// numbered 10000 + a counter running over all submenus in folder order.

#include <array>
#include <cstdint>  // int32_t
#include <memory>   // unique_ptr
#include <string>

#include "framework/wbase.h"      // Twindow
#include "platform/base/types.h"  // HMENU

class TBitmap;

inline constexpr std::int32_t kPremierPictogramme = 10000;

// The folder "Pictogramme" beside the program, as this system's real path
// with its final separator.
std::string Dossier_des_pictogrammes();
// With `en_popup` a new pop-up menu holding the submenus, returned;
// otherwise the submenus go into a popup "Pictogramme" appended to `menu`,
// which is returned. Each item shows its picture as its check marks.
HMENU Ajouter_le_menu_des_pictogramme(HMENU menu, bool en_popup);
// The picture of command `id`, its file name without ".bmp" and its full
// path; false (nothing set) when no pictogram has that command.
bool Rechercher_le_bitmap_correspondant(std::int32_t id, std::unique_ptr<TBitmap>& image, std::string& nom,
                                        std::string& chemin);

// ---- the pattern editor ---------------------------------------------------------------

// Sent to the editor's owner when it closes.
inline constexpr UINT WM_TRAME_FERMEE = WMP_INVALIDE_PREVISUALISATION;

// The grid's size in pixels: 512 on a screen at most 1280 wide, else 640.
std::int32_t Taille_de_la_grille();
// The folder "Predefinit" beside the program (this system's real path, with
// its final separator) and the file of pattern (j, i).
std::string Dossier_des_trames();
std::string Fichier_de_la_trame(std::int32_t j, std::int32_t i);
// The 32 x 32 pattern sampled from `source`: pixel (i, j) takes the source's
// pixel (round(W i / d), round(H j / d)), d = 32 for a file, 31 for the
// clipboard and the pictograms. Nothing without a source picture.
void Echantillonner_la_trame(TBitmap* source, TBitmap* trame, std::int32_t d);
// The right-button menu of the thumbnails; "Coller" only when a bitmap can
// be pasted.
HMENU Construire_le_menu_des_trames(bool grille, bool coller);

class Twinbitmap : public Twindow {
 public:
  explicit Twinbitmap(TWinbase* owner);
  ~Twinbitmap() override;  // Store_the_bitmap, WM_USER+1001 to the owner

  std::string GetClassName() override;  // "Win_zorid_bitmap"
  DWORD Getstyle() override;            // WS_POPUP | WS_CAPTION | WS_SYSMENU
  void Setupwindow() override;
  void wmsize(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMMBUTTONDOWN(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;

  // Reads the 64 patterns, making the missing ones white.
  void Lire_les_bitmaps();
  // Saves every pattern to its file (a failure is ignored) and frees it.
  void Store_the_bitmap();
  void Dessin_des_outils(HDC dc);
  void Optimisation_pour_le_bitmap_chromatique();
  TBitmap* Trame_choisie() const;
  // The thumbnail under a point of the strip below the grid (k = column + 20 x row).
  std::int32_t Trame_sous(std::int32_t x, std::int32_t y) const;

  TRect rect_zoomer{0, 0, 0, 0};
  std::int32_t index_sur_le_bitpmap_selected = 0;
  std::array<std::unique_ptr<TBitmap>, 64> array_of_bitmap;  // (j, i) at j + 32 i
  TRect rect_copier_html{0, 0, 0, 0};
  bool boutton_down = false;
  TPoint point_depart{0, 0};
  std::unique_ptr<TBitmap> bitmap_clone;
  std::int32_t choix_d_outil = 0;  // 0 "Pixels", 1 "Lignes", 2 "Rectangle", 3 "Cercle", 4 "Remplir"
  std::unique_ptr<TBitmap> bitmap_chromatique;
  COLORREF couleur_grille = 0x808080;
  bool fil_de_grille_plus_fin = false;
  TRect rectangle_interrogation{0, 0, 0, 0};
  bool palette_de_trente_couleur = false;
  std::int32_t index_palette_originel = 0;
  COLORREF old_color = 0;
  // The screen colour under the pointer, outside the grid, in a chip at the
  // window's bottom with its nearest colour name in the complement colour.
  void Peindre_la_puce_de_couleur(COLORREF c);
  bool quadrillage = false;  // "Quadrillage" of "Configurer Page"

 private:
  TWinbase* proprietaire_ = nullptr;
  std::int32_t G_ = 512, c_ = 16;
  // The drawing at cell (x, y) of the chosen pattern for the current tool.
  void Outil_sur_la_case(std::int32_t x, std::int32_t y, bool droit);
};

// The open pattern editor, nil while it is closed.
extern Twinbitmap* fenetre_des_trames;
// Opens the pattern editor for `owner`, or brings the open one forward.
Twinbitmap* Ouvrir_l_editeur_de_trames(TWinbase* owner);
