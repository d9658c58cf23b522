#pragma once
// The picker: the one main window of divadudidiv. Client area W x H:
//   colour field        (0, 0, W - 20, H - 36), hue across, lightness down
//   information strip   (0, H - 38, W, H - 24)
//   right strip         (W - 20, 0, W, H): four swatches from y = 10, help box "?" at the bottom
//   bottom band         check box (6, H - 18, 18, H - 6) "Indiquer un seuil"; in threshold
//                       mode the slider (100, H - 18, W - 38, H - 6), its value and the
//                       measure button (W - 34, H - 18, W - 22, H - 6)
// Moving over the field names the colour under the mouse; a left press picks
// it (and in threshold mode makes it the threshold colour); dragging keeps
// picking. The right button or the "?" box opens a help window.

#include <cstdint>  // int32_t, uint8_t

#include "divadudidiv/window_layer.h"
#include "platform/base/types.h"  // RECT, COLORREF

class T_Col_Named;

namespace divadudidiv {

// "No threshold colour chosen yet".
constexpr COLORREF kNoThresholdColour = 0x7FFFFFFF;

class TRectangleColorPicker final : public Twindow {
 public:
  // Maximised overlapped window "Choisir une couleur" without owner; reads
  // "ansicoul.txt". Its first paint, inside this constructor, does nothing:
  // window_picker is set only once the constructor has returned.
  TRectangleColorPicker();
  // Frees the named colours; forgets window_picker when it is this object.
  ~TRectangleColorPicker() override;

  DWORD Getstyle() override { return 0x018F0000; }  // WS_OVERLAPPEDWINDOW | WS_MAXIMIZE
  // WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST; not applied, the
  // window is created without its extended style.
  DWORD Getexstyle() override { return 0x00000188; }
  void WMpaint(TMessage& msg) override;
  // The window layer's WMMousemove slot; the picker calls it WMMOUSEMOVE.
  void WMMousemove(TMessage& msg) override;
  void WMMOUSEMOVE(TMessage& msg) { WMMousemove(msg); }
  void WMLButtonDown(TMessage& msg) override;
  void WMLButtonUp(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;

  // Computes the four variants of quelle_couleur and draws their swatches
  // into dc; nothing until a colour has been picked.
  void Afficher_quatre_case_varier(HDC dc);

  bool Bouton_down = false;
  T_Col_Named* liste_des_couleurs_nommees = nullptr;  // owned; nil without "ansicoul.txt"
  COLORREF une_couleur_plus_clair = 0;           // lightness + 0.25
  COLORREF une_couleur_plus_foncer = 0;          // lightness - 0.25
  COLORREF une_couleur_encore_plus_clair = 0;    // lightness + 0.5
  COLORREF une_couleur_encore_plus_foncer = 0;   // lightness - 0.5
  RECT Rect_encore_plus_foncer{-1, -1, -1, -1};
  RECT Rect_encore_plus_clair{-1, -1, -1, -1};
  RECT Rect_plus_clair{-1, -1, -1, -1};
  RECT Rect_plus_foncer{-1, -1, -1, -1};
  RECT rect_selectionner_le_seuil{0, 0, 0, 0};   // check box
  bool bool_selectionner_le_seuil = false;       // threshold mode
  COLORREF color_du_seuil = kNoThresholdColour;
  bool la_couleur_a_ete_initialiser = false;     // a colour was picked
  COLORREF quelle_couleur = 0;                   // the picked colour
  RECT rect_reglage_du_seuil{0, 0, 0, 0};        // slider
  std::int32_t position_du_seuil = 50;
  RECT rect_seuil_a_zorid{0, 0, 0, 0};           // measure button
  RECT rect_aide{0, 0, 0, 0};                    // help box
  std::uint8_t byte_effet_seuil_zorid = 0;       // 0 RGB distance, 1 hue x lightness, 2 hue and lightness

 private:
  void client_size(int& w, int& h) const;
};

}  // namespace divadudidiv
