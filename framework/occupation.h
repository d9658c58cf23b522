#pragma once
// The busy indicator every layer brackets its long operations with: the
// typography button of the lower tool bar shows "Buzy" in place of its
// label from `occuper` to `libre`. The button installs the two services
// while it exists; unset, nothing is shown. The colour tells the kinds of
// work apart (0 the selection-change preparation, yellow reading and most
// long work, red saving, white bitmap exports, green the own renderer...).

#include <functional>

#include "platform/base/types.h"  // COLORREF

void occuper(COLORREF couleur);
void libre();
// Repaints the button with its ordinary label (what `libre` does): the
// painting tools call it after a change of the picture or on their strip's
// mouse moves, busy or not.
void Redessiner_le_bouton_d_occupation();

struct TServices_d_occupation {
  std::function<void(COLORREF)> occuper;
  std::function<void()> libre;
};
extern TServices_d_occupation services_d_occupation;

// The busy mark for the life of a scope, taken away however the scope ends.
class Marque_occupee {
 public:
  explicit Marque_occupee(COLORREF couleur) { occuper(couleur); }
  ~Marque_occupee() { libre(); }
  Marque_occupee(const Marque_occupee&) = delete;
  Marque_occupee& operator=(const Marque_occupee&) = delete;
};

// Colours the callers pass.
inline constexpr COLORREF kOccupeLecture = 0x00FFFF;    // reading, most long work
inline constexpr COLORREF kOccupeEnregistrer = 0x0000FF;  // saving
inline constexpr COLORREF kOccupeBitmap = 0xFFFFFF;     // PNG, TIFF exports
inline constexpr COLORREF kOccupeRendu = 0x00FF00;      // the own renderer
