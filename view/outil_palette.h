#pragma once
// The two tool palettes as tool owners: the large floating palette
// `TOutilWindow` (three columns of cells) and the compact column
// `TSmallOutilWindow`. Each creates the drawing tools at their cells with
// their status and help ids, paints the cells (the current one inverted),
// and hands a click on a cell to the drawing window as WM_USER+1 (WParam 0
// left, 1 right, LParam the click position), which comes back as the tool
// owner's Outil_Down or Outil_right_clic.
//
// The palette's window object belongs to the window framework (it goes
// with its window); the tool owner keeps only a reference to it and closes
// the window when it goes first.

#include <string>

#include "view/outils.h"

class TWinbase;
class Toutil_zoom;

class TOutilWindow : public Ttool_drawing {
 public:
  // owner: the drawing window, which receives the clicks.
  explicit TOutilWindow(TWinbase* owner);
  ~TOutilWindow() override;

  // Creates the palette's window (a pop-up at x, y in screen pixels).
  void Creer_la_fenetre(std::int32_t x, std::int32_t y);
  HWND hwindow() const;
  HWND Fenetre_de_la_palette() const override { return hwindow(); }
  Toutil_zoom* Get_outil_zoom() const { return outil_zoom_; }
  // The current tool's kind, outil_rien without one.
  enum_outils Enum() const;
  // Paints every cell into dc (palette client pixels).
  virtual void Peindre(HDC dc);
  // The click at p (palette pixels) as the drawing window receives it.
  void Clic(TPoint p, bool droit);

  class Fenetre;  // the palette's window object

 protected:
  TOutilWindow(TWinbase* owner, bool compacte);
  virtual std::string titre() const { return "Instruments"; }
  virtual TPoint taille() const;
  TWinbase* owner_ = nullptr;
  Toutil_zoom* outil_zoom_ = nullptr;

 private:
  friend class Fenetre;
  Fenetre* fenetre_ = nullptr;
};

class TSmallOutilWindow : public TOutilWindow {
 public:
  explicit TSmallOutilWindow(TWinbase* owner);
  bool Est_la_petite_palette() const override { return true; }

 protected:
  TPoint taille() const override;
};

// The glyph of a tool kind inside its cell (palette pixels).
void Dessiner_le_pictogramme(HDC dc, const TOutils& outil);
