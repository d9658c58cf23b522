#pragma once
// The menu panel `twpanel_menu` ("Zorid_PanelMenu"): a strip 52 pixels
// high at the top of the first panel column with painted command buttons
// (file menu, paste, zoom, layers, copy, guides, removable drive, and for a
// selected bitmap its EXIF and bitmap labels). A hovered button shows its
// hint on the status line, a left click runs its command, a right click
// opens its menu. Not a twpanel: a cached-paint window without scroll bar.

#include <cstdint>
#include <string>

#include "framework/cached_window.h"  // TMoving_Paint_Capture

// What the clipboard offers, as the last paint found it.
enum TCopier_type : std::uint8_t { TC_rien = 0, TC_bitmap = 1, TC_texte = 2, TC_atomic = 3, TC_fichier = 4 };

// The shown buttons of a strip `W` pixels wide: a hidden one is
// (-1, -1, 0, 0). `coller`: paste is possible; `selection`: the active
// layer has a selection; `guides`: a guide exists; `usb`: the drive button
// may show; `bitmap` / `exif`: the last selected element is a bitmap (with
// EXIF data); `largeur_exif` and `hauteur_texte` size the labels.
struct TBoutons_du_menu {
  RECT rect_menu, rect_coller, rect_zoom_page, rect_layer, rect_copy, rect_guide, rect_USB, rect_Bitmap, rect_exif;
  bool legende_coller = false;  // "Coller" written
};
TBoutons_du_menu Disposer_les_boutons_du_menu(std::int32_t W, bool coller, bool selection, bool guides, bool usb,
                                              bool bitmap, bool exif, std::int32_t largeur_exif,
                                              std::int32_t largeur_bitmap, std::int32_t hauteur_texte);

class twpanel_menu : public TMoving_Paint_Capture {
 public:
  explicit twpanel_menu(TWinbase* owner);
  ~twpanel_menu() override;  // the eight pictures

  RECT rect_menu{-1, -1, 0, 0}, rect_coller{-1, -1, 0, 0}, rect_zoom_page{-1, -1, 0, 0}, rect_layer{-1, -1, 0, 0},
      rect_copy{-1, -1, 0, 0}, rect_guide{-1, -1, 0, 0}, rect_USB{-1, -1, 0, 0}, rect_Bitmap{-1, -1, 0, 0},
      rect_exif{-1, -1, 0, 0};
  // The file menu's pictures, from "\bin" of the program folder (empty when
  // the file is missing).
  HBITMAP BitMap_aujourd_hui = nullptr, BitMap_nouveau = nullptr, BitMap_ouvrir = nullptr,
          BitMap_enregistrer = nullptr, BitMap_imprimer = nullptr, BitMap_exporter = nullptr, BitMap_Usb = nullptr,
          BitMap_Exif = nullptr;
  bool captured = false;
  HBITMAP hbitmap_delim_menu = nullptr;  // the snapshot shown while a splitter is dragged; not owned
  LongBool Scruter_usb = -1;
  TCopier_type Copier_type = TC_rien;

  std::string GetClassName() override;  // "Zorid_Panel_menu"
  DWORD Getstyle() override;            // child, clipping children
  void WMMENUSELECT(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  bool Cache_Paint(HDC dc) override;

  // The layers' refresh after a layer command of the panel.
  void Actualiser_les_calques();
};

extern twpanel_menu* Panneau_menu();

// The layer menu of the layer button (ids 201, 202, 6000 + i, 7000 + i,
// 9186, 1001, 8001) for the drawing window's drawing.
HMENU Creer_le_menu_des_calques(bool dialogue_ouvert, bool panneau_montre, bool deuxieme_barre);
