#pragma once
// What a window shows as text: the texts of its child windows (a message
// box's lines, a dialog's captions), for the tests that read a box or a
// dialog on the screen; and whether its controls lie over one another.

#include <string>
#include <vector>

#include "platform/base/types.h"  // HWND

namespace test_support {

// The texts of hwnd's children in their order, each followed by `entre`.
std::string textes_des_enfants(HWND hwnd, const std::string& entre = "");

// The same without blanks, line breaks and `entre`: a box wraps its text over
// lines of its own choosing, so a sentence is compared this way.
std::string sans_blancs(std::string texte);

// The pairs of hwnd's visible direct children whose window rectangles
// overlap (touching is not overlapping), each as "id/id" in child order: a
// label run under the field beside it shows here.
std::vector<std::string> controles_qui_se_chevauchent(HWND hwnd);

}  // namespace test_support
