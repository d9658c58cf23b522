#pragma once
// The selection information dialog as the drawing window and its tools
// reach it: the dialog (dialogs/dial_info.h) installs these while it is
// open and empties them when it closes. Empty: nothing is shown.

#include <cstdint>     // int32_t
#include <functional>

#include "platform/base/types.h"  // TPoint

class TestNode;

struct TInformation_de_la_selection {
  // The frame statics follow the selection (mouse moves of the drawing
  // window, drags of the tools).
  std::function<void()> affiche_coordonne;
  // A named point under the arrow tool: the node, its document position,
  // the rules that move it and those it is the reference of.
  std::function<void(TestNode*, TPoint, std::int32_t, std::int32_t)> afficher_cette_position;
  // A path tool's drag: the press point and the current point (twips) in
  // the position statics, their differences in the width and height ones.
  std::function<void(TPoint, TPoint)> afficher_le_glisser;
};
extern TInformation_de_la_selection information_de_la_selection;
