#pragma once
// `Toutil_scan`: the base of the tools that start from characteristic
// points of existing shapes. While the mouse hovers with the magnetic
// control point preference on, a path node, the middle of a straight
// segment or a corner, side middle or centre of a frame within the handle
// reach becomes the proximity point: an inverted square marks it, the
// cursor jumps onto it when close enough, and the next press starts there.

#include "view/outils.h"

class Tforme_dessin;
class TForme;
class tforme_groupe;

class Toutil_scan : public TOutils {
 public:
  Toutil_scan(TWinbase* owner, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
              std::int32_t message, std::uint16_t help);

  Tforme_dessin* aforme = nullptr;  // the shape being built (never attracts its own tool)
  bool bool_a_proximiter = false;
  TPoint prox_point{2147483647, 2147483647};
  TPoint last_position_de_proximiter{2147483647, 2147483647};
  bool bool_show_prox = false;

  void down(twmsg& ev) override;
  void move(twmsg& ev) override;  // the search
  void oublier_les_elements() override;
  // Draws or erases the marker; moves the cursor onto it when asked and close enough.
  void show_prox(twmsg& ev, bool bouger_le_curseur);

 private:
  bool is_on_this_point(twmsg& ev, std::int32_t x, std::int32_t y);
  void un_point_de_proximite_trouver(twmsg& ev, std::int32_t x, std::int32_t y);
  bool Pour_une_forme(twmsg& ev, TForme* f);
  bool pour_une_forme_de_dessin(twmsg& ev, Tforme_dessin* f);
  bool Pour_un_groupe(twmsg& ev, tforme_groupe* g);
};
