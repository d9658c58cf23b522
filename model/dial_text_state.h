#pragma once
// What the stroke-font unit hands the text dialog at start-up.

class o_font_afficher;

// The current text attributes take the text dialog's defaults (size 120,
// width 100, spacing and fillet 10, frame colour 0xC0C0C0, transparency 50,
// every switch off); the text dialog's font-name list becomes the catalogue's display names
// (the current text attributes point at it) and its default font the
// setting "Typographie par défaut" of section "Zizire N°15" (0 by
// default), kept within the list.
void init_dial_text(const o_font_afficher* catalogue);
