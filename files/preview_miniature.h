#pragma once
// The thumbnail preview window "Visualiser une miniature": a small
// floating, top-most, resizable window without title bar that shows one
// picture (BMP, JPEG, PNG, WebP, TGA, GIF) or drawing (native text format,
// SVG) scaled to the window; its right-button menu copies, opens, inserts
// the file or hands it to an outside image editor, and for drawings lists
// what the file holds. User-interface thread only.

#include <cstdint>  // int32_t
#include <memory>
#include <string>

#include "framework/wbase.h"  // Twindow

class TBitmap;
#include "model/col_plan.h"  // tcol_plan, owned by the window

class TPreview_miniature : public Twindow {
 public:
  // Hidden, at (0, 0) with no size, until a file is shown.
  explicit TPreview_miniature(TWinbase* owner);
  ~TPreview_miniature() override;

  std::string filename;
  std::unique_ptr<TBitmap> my_bitmap;      // the picture; a drawing's rendering after its first paint
  bool touche_down = false;                // dragged with the left button
  std::unique_ptr<tcol_plan> acol_desplan;  // the drawing read from a native or SVG file
  std::int32_t lectures_de_dessins = 0;    // drawings read so far (each reading counts)

  // Shows the file and sizes the window to it; true when something was read.
  bool Show_this_bitmap(const std::string& path);
  void Lecture_d_un_fichier_ato(const std::string& path);
  void Lecture_d_un_fichier_svg(const std::string& path);
  void Creer_le_menu_d_information_ato();
  void Creer_le_menu_d_information_svg();

  std::string GetClassName() override { return "Visualiser une miniature"; }
  DWORD Getstyle() override;
  DWORD Getexstyle() override;
  void Setupwindow() override;
  void wmmove(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  // The title it shows ("Visualiser : name") is readable.
  void WMGETTEXT(TMessage& msg) override;

 private:
  void Menu_de_l_image();
};

// The preview window in use (the drawing window's, or the finder's own),
// nullptr while there is none.
extern TPreview_miniature* Preview_miniature_window;

// The window's size for a picture of w x h: 400 wide, the height in
// proportion, at most 700 unless `sans_limite` (GIF pictures).
void Taille_de_l_apercu(std::int32_t w, std::int32_t h, bool sans_limite, std::int32_t& largeur, std::int32_t& hauteur);
// The remembered position pulled back so that 320 x 220 pixels stay on a
// screen of that size.
void Position_de_l_apercu(std::int32_t gauche, std::int32_t haut, std::int32_t ecran_l, std::int32_t ecran_h,
                          std::int32_t& x, std::int32_t& y);
// The outside editors' hooks (the thumbnail's picture, the desktop's
// editors) and the menus' pictures 10065 and 10056; run by every preview's
// constructor.
void Installer_les_editeurs_de_la_miniature();
// Renders a drawing fitted into a bitmap of that size, white ground.
void Rendre_le_dessin(tcol_plan& plan, TBitmap& image, std::int32_t largeur, std::int32_t hauteur);
