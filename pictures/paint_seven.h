#pragma once
// Unit `paint_seven`: bubbles, the round options button of the ribbon and the
// copy-HTML icon, painted pixel by pixel with the conventions of `drawsym.h`.

#include "platform/base/types.h"  // HDC

void Rozo_bulle_rouge(HDC dc, int x, int y);          // 14 x 14 without its corners, 172 pixels: red ball
void Rozo_bulle_Jaune(HDC dc, int x, int y);          // the same 172 pixels, the red ball recoloured yellow
void Rozo_round_ribbon_option(HDC dc, int x, int y);  // 48 x 48 disc, 1884 pixels: blue disc, grey star
// The options button complemented (colour XOR 0x00FFFFFF) without its outer
// rim: columns x+1..x+46, rows y+1..y+46, 1740 pixels.
void Rozo_round_ruban_clair(HDC dc, int x, int y);
void Paint_icone_Copier_html(HDC dc, int x, int y);   // 14 x 14, 105 pixels: clipboard with a hash sign
