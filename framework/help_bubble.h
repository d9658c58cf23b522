#pragma once
// The help bubble: a small yellow window with a bold title, up to nine lines
// and an optional picture, opened by F1 over a control or by the "?" of a
// dialog. It captures the mouse and closes at the next click, key or loss of
// focus, passing a left click on to the window under the pointer.
//
// Its text is one string-table entry of at most 500 characters: an optional
// picture name in square brackets at the start, then up to ten lines each
// ended by "|"; the first line is the title, text after the last "|" is not
// shown. Example: "[609]Grille|Modifier les pas horizontalement.|".

#include <cstdint>  // int32_t, uint16_t

#include "framework/wbase.h"
#include "platform/gdi/gdi.h"  // BITMAP

class TW_Help_box : public Twindow {
 public:
  // Reads and measures the text, places the bubble near the mouse (or
  // under the owner when the mouse is outside it), loads the picture and
  // creates the window. The bubble frees itself: its window closes at the
  // next click or key and the window procedure frees the object.
  TW_Help_box(TWinbase* owner, std::uint16_t index);
  ~TW_Help_box() override;  // deletes the picture

  TPoint max_taille;           // width and height of the text block, pixels
  std::uint16_t index_help;    // the string-table id of the text
  char Tab_pc[10][256] = {};   // the lines; line 0 is the title
  HBITMAP hbm = nullptr;       // the picture, or 0
  ::BITMAP BITMAP{};           // the picture's header (its width and height)
  char nom_bitmap[256] = {};   // the picture name between the brackets, empty when none

  DWORD Getstyle() override;  // WS_POPUP | WS_CLIPCHILDREN | WS_BORDER
  void Setupwindow() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMKILLFOCUS(TMessage& msg) override;
  void WMCHAR(TMessage& msg) override;

  // The entry of index_help split into Tab_pc and nom_bitmap; "?" as the
  // title of an empty or missing entry.
  void Read_Text();
  // max_taille from the measured lines (Arial 20 for the title, 16 else).
  void Cherche_taille();
};

// Opens the help bubble of that help index for the owner window object.
void Show_Short_Help_box(TWinbase* owner, std::uint16_t index);
