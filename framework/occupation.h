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

struct TServices_d_occupation {
  std::function<void(COLORREF)> occuper;
  std::function<void()> libre;
};
extern TServices_d_occupation services_d_occupation;

// Colours the callers pass.
inline constexpr COLORREF kOccupeLecture = 0x00FFFF;    // reading, most long work
inline constexpr COLORREF kOccupeEnregistrer = 0x0000FF;  // saving
inline constexpr COLORREF kOccupeBitmap = 0xFFFFFF;     // PNG, TIFF exports
inline constexpr COLORREF kOccupeRendu = 0x00FF00;      // the own renderer
