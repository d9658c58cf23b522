#pragma once
// The display modes of the selection tool and palettes that the painters
// read: the black-background mode, the thin frames of the main-screen view,
// and the switch that turns all of them over.

// True while the drawing is shown in inverse video on a black background;
// the rotation frame takes its colour from it.
extern bool mode_fond_noir;

// On only while the selection tool paints the main screen into another
// view: frames and corners are then drawn with one or two rings.
extern bool cadre_fin_ecran_principal;

// Turns over the dark interface (interface_sombre), the black-background
// mode and the inverse video (video_inverse), then has every top-level
// window and its children repainted.
void Changer_le_mode_noir_ou_blanc_inverser_la_video_noir_ou_blanc();
