#pragma once
// The colour table form `TForme_tableau_des_couleurs` ("Tableau des
// couleurs passagères"): up to ten coloured points placed in a 300 x 300
// square, and the blend in which each point's colour fades with the
// distance to it, shown in the square, copied to the clipboard or inserted
// into the drawing as a picture. Command 476 of the drawing window shows it;
// closing it only hides it.
//
// Coordinates are the form's client pixels: the square runs from (10, 10) to
// (310, 310), and points are placed only from 20 to 290 on both axes.

#include <array>
#include <cstdint>
#include <memory>

#include "framework/wbase.h"      // Twindow
#include "platform/base/types.h"  // TPoint, COLORREF

class TBitmap;
class TDisque_window;
class TServices_de_la_fenetre;  // view/services_de_la_fenetre.h

// The blend into `image` (made 300 x 300, 24 bits): pixel (i, j) is
// compared with the points as they are, without the square's offset. With
// D the largest distance from the pixel to a point, each point k adds
// round(w * its channel) with w = (D - d_k) / D to each channel, capped at
// 255, starting from black. A pixel lying on every point (D = 0) takes the
// mean colour of the points. No points: the image is left as it is.
void Rozo_the_filling(TBitmap& image, std::int32_t nombre, const TPoint* points, const COLORREF* couleurs);

class TForme_tableau_des_couleurs : public Twindow {
 public:
  // Button ids.
  static constexpr std::int32_t kRun = 101;        // "&Run", BitBtn1
  static constexpr std::int32_t kClear = 102;      // "&Clear", BitBtn2
  static constexpr std::int32_t kColor = 103;      // "&Color", BitBtn3
  static constexpr std::int32_t kCopy = 104;       // "&Copy", BitBtn4
  static constexpr std::int32_t kCtrlPoint = 105;  // "Ctrl point", Button1
  static constexpr std::int32_t kAide = 106;       // "Aide", Button2
  static constexpr std::int32_t kInsert = 107;     // "Insert", Button5
  static constexpr std::int32_t kMaximum = 10;     // points

  explicit TForme_tableau_des_couleurs(TServices_de_la_fenetre& fenetre);
  ~TForme_tableau_des_couleurs() override;

  bool down = false;
  std::int32_t counter = 0;          // points used: Tab_pt[1 .. counter]
  COLORREF current_color = 0;        // the colour new points take
  std::array<TPoint, 11> Tab_pt{};   // index 0 unused
  std::array<COLORREF, 11> Tab_color{};
  std::int32_t index_sur = -1;       // the point held or under the cursor, -1 for none

  // The blend of the current points, 300 x 300.
  std::unique_ptr<TBitmap> Rendre_le_melange() const;

  void FormMouseDown();
  void FormMouseMove(std::int32_t x, std::int32_t y);
  void FormMouseUp(std::int32_t x, std::int32_t y);
  void BitBtn1Click();  // the blend shown in the square
  void BitBtn2Click();  // every point removed
  void BitBtn3Click();  // the colour dialog for new points
  void BitBtn4Click();  // the blend to the clipboard
  void Button1Click();  // the square and its points again
  void Button2Click();  // the help form
  void Button5Click();  // the blend inserted into the active layer

  std::string GetClassName() override;  // "TFORME_TABLEAU_DES_COULEURS"
  DWORD Getstyle() override;
  DWORD Getexstyle() override;
  void Setupwindow() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void wmclose(TMessage& msg) override;

 private:
  TServices_de_la_fenetre* fenetre_;
  std::unique_ptr<TBitmap> melange_;  // shown in the square until the next repaint of the points
};

// The form, made on first use; nil before.
extern TForme_tableau_des_couleurs* Forme_tableau_des_couleurs;
// Command 476: shows the form (made on first use).
void Afficher_le_tableau_des_couleurs(TDisque_window& w);
