#pragma once
// The texture picker `TFenetre_texture` ("Insérer une texture"): the
// library's pictures (those kept as JPEG) in a scrolling grid, three to a
// row; a click inserts the picture into the active layer as an image.
// Command 9407 opens it and closes it.

#include <cstdint>
#include <string>

#include "framework/wbase.h"  // Twindow
#include "platform/base/types.h"

class TCalque;
class TDisque_window;

// The scroll range's maximum for n pictures: n div 3 + 4.
std::int32_t Maximum_de_defilement_des_textures(std::int32_t n);
// The cell of picture k at scroll position p, in client pixels (picture
// rectangle 310 x 190); false when its row is above the top.
bool Cellule_de_la_texture(std::int32_t k, std::int32_t p, TRect& cellule);
// The hover frame round cell `c`: the cell from (left, top + 5) to
// (left + 305, bottom), widened by 4 pixels and by 5 more at the right and
// bottom.
TRect Cadre_de_la_texture(const TRect& c);
// Inserts `fichier` into `calque` as an image 6000 twips high at (1000,
// 1000), named after the file; the shape made, nil when the picture cannot
// be read.
class Tforme_TBitMap;
Tforme_TBitMap* Inserer_l_image_de_texture(TCalque& calque, const std::string& fichier);

class TFenetre_texture : public Twindow {
 public:
  explicit TFenetre_texture(TWinbase* owner);
  ~TFenetre_texture() override;

  std::int32_t position = 0;  // the scroll position, in rows

  std::string GetClassName() override;  // "Insérer une texture"
  DWORD Getstyle() override;
  DWORD Getexstyle() override;
  void Setupwindow() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMERASEBKGND(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMVSCROLL(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void wmclose(TMessage& msg) override;

 private:
  std::int32_t nombre_ = 0;
  TPoint souris_{-1, -1};
  // Every visible cell's hover frame, black under the mouse, white elsewhere.
  void dessiner_les_cadres(HDC dc, std::int32_t hauteur);
};

// The open picker, nil when closed.
extern TFenetre_texture* Fenetre_texture;
// Command 9407 (`Afficher_les_textures`): help 4008 in help mode; closes
// the open picker, or opens one centred for a 960 x 720 area.
void Afficher_les_textures(TDisque_window& w);
