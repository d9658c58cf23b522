#pragma once
// A click taken by the drawing window's help mode, for any window that
// offers help on its commands (the drawing window's `is_aide_context`, the
// pattern editor's copy icon...).

#include <cstdint>  // uint16_t

// While help mode is on: shows help page `id`, ends help mode, repaints the
// status line and lifts the main tool bar's help button, and answers true
// (the click shows help instead of acting). False, and nothing done, when
// help mode is off.
bool Aide_du_dessin_au_contexte(std::uint16_t id);
