#pragma once
// The drawing window's real-time filter mode: while it is on, every mouse
// move over the divadudidiv panel previews the colour filter on the
// selected bitmap (WM_USER+1032). Off at start.

// The switch.
extern bool filtre_bitmap_en_temps_reel;

// Sets the switch and the check mark of menu item 9665 of the drawing
// window's menu (when it has one).
void Effet_bitmap_filtre_real_time(bool actif);
