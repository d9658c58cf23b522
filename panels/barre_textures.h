#pragma once
// The texture strip of a pop-up bar and the in-memory texture library it
// shows: `Textures_disponibles`, one `TTexture` (thumbnail and picture) per
// line "<name>=<POV-Ray texture>" of "texture\texture.txt" whose thumbnail
// exists or can be made. The list file and the folder are the bitmap
// library's (bitmap/bibliotheque_textures.h); this unit only reads them and
// makes the missing ".bmp" pictures and "_mini.bmp" thumbnails.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/wbase.h"  // Twindow

class TBitmap;
class TUS_Popup;

class TTexture {
 public:
  // Makes the thumbnail (from the ".bmp", else from the ".jpg", which then
  // also gives the ".bmp") when missing, then loads both pictures. `dossier`
  // ends with "\".
  TTexture(const std::string& dossier, const std::string& nom_de_la_texture);
  ~TTexture();
  std::string nom;  // the picture's full path (the ".bmp")
  std::unique_ptr<TBitmap> petit_bitmap;
  std::unique_ptr<TBitmap> gros_bitmap;
  TRect son_rect{0, 0, 0, 0};  // the cell of the last paint, strip pixels
  // Paints texture `index` of `dernier` + 1 in its share of `bande`: each
  // cell 24 pixels high from the top.
  void Paint(HDC dc, std::int32_t index, const TRect& bande, std::int32_t dernier);
  void Paint_84_x_84(HDC dc);
};

// The library; empty without a list or without textures.
std::vector<std::unique_ptr<TTexture>>& Textures_disponibles();
// (Re)loads the library from the list of `dossier` (default: the
// program's library). A missing list empties it.
void Initialisation_and_Read_the_texture_files(const std::string& dossier = std::string());
// "texture\Bois01_mini.bmp" exists: the library was unpacked.
bool Marqueur_des_textures_present();
// Unpacks the ".jpg" pictures of the list into ".bmp" pictures and
// thumbnails, showing the progress.
void Decompresser_les_textures(const std::string& dossier = std::string());

// The 84 x 84 preview that follows the mouse along the strip.
class TPreview_Texture : public Twindow {
 public:
  explicit TPreview_Texture(TUS_Popup* barre);
  ~TPreview_Texture() override;
  std::int32_t son_index = 0;
  std::string GetClassName() override;  // "zorid_rozo_paint_popup_texture"
  DWORD Getstyle() override;
  DWORD Getexstyle() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMousemove(TMessage& msg) override;
  void Deplace_la_fenetre(std::int32_t index, std::int32_t x);

 private:
  TUS_Popup* barre_;
};
