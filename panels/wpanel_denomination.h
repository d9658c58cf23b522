#pragma once
// The element designation panel `twpanel_denomination` ("Dénomination"):
// one row per element of the active layer with its row number and a short
// designation (a circle with the points its relational rules tie it to, a
// segment, a picture with its size, a gradient path...). A click selects
// the row's element, a drag moves it in the drawing order (one undo step),
// a right click inverts the selection.
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <string>

#include "panels/wpanel.h"

class TForme;
class Tcol_rules;

class twpanel_denomination : public twpanel {
 public:
  twpanel_denomination(TWinbase* owner, const char* title);
  ~twpanel_denomination() override;

  // `deja` (a left press, the drag under way) is the base's field.
  std::int32_t position_depart = -1;
  std::int32_t position_actuel = -1;

  void Setupwindow() override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  std::int32_t Get_nombre_delement() override;

  // The row under a client y: (y + scroll + 2) div the height of "Aj".
  std::int32_t Ligne_sous(std::int32_t y);
  // Moves the element of position_depart to its drop place; false when
  // nothing moves.
  bool Deplacer_l_element_designe();

 private:
  // The row text with its number, "/" and the words coloured.
  void Out_textout(HDC dc, std::int32_t k, std::int32_t x, std::int32_t y, const std::string& texte);
};

extern twpanel_denomination* wpanel_denomination;

// What a row shows of an element.
struct TDesignation {
  std::string texte;
  bool marque = false;      // the colour mark at the right edge
  bool un_point = false;    // a one-point row: "Un point ", the name in red, the coordinates
  std::string nom_du_point;
  std::string coordonnees;  // " (X;Y) Cm" of a one-point row
};
// The designation of an element; the rules tie named points (nil: none).
TDesignation Designation_de_l_element(TForme* f, const Tcol_rules* regles);
// The drop index of a move from `depart` to the row `actuel` in a list of
// `count` elements (the list's count after the removal is count - 1).
std::int32_t Place_de_depot(std::int32_t depart, std::int32_t actuel, std::int32_t count);
