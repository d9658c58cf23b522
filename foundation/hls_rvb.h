#pragma once
// Colour models of the unit `hls_rvb`: Windows RGB values (0x00BBGGRR) to and
// from hue-lightness-saturation and cyan-magenta-yellow-black, and the small
// adjustments (add to the channels, lighten, darken, grey level). No state.
// HLS: hue in degrees (0..360, 360 being red again), lightness and saturation
// 0..1. CMYK: four reals 0..1, K being written B in the routine names; the
// simple model, K taking the common part of 1 - R, 1 - G, 1 - B.

#include <cstdint>  // int32_t, uint8_t

#include "platform/base/types.h"  // COLORREF, BYTE

// Adds dr, dg, db to red, green and blue, each clamped to 0..255.
COLORREF Ajouter_des_composants(COLORREF colour, std::int32_t dr, std::int32_t dg, std::int32_t db);
// Adds d to all three channels, each clamped to 0..255.
COLORREF Ajouter_une_composante(COLORREF colour, std::int32_t d);
// (2R + 5G + B) div 8.
BYTE Get_gray_level(COLORREF colour);
// The colour with its lightness multiplied by factor (channels clamped).
COLORREF Eclaicir_cette_couleur(COLORREF colour, double factor);
// The colour with its lightness multiplied by 0.8.
COLORREF Assombrir_cette_couleur(COLORREF colour);
// The hue in whole degrees.
double get_teinte(COLORREF colour);
// The pure colour of hue n on a 0..255 scale.
COLORREF Get_HLS_teinte_0_255(BYTE n);

double rmax(double a, double b);
double rmin(double a, double b);

// Channels 0..1. A hue below 0 or above 360 writes nothing.
void HLS_to_RGB(double H, double L, double S, double& R, double& G, double& B);
// Hue reduced by 360 while above 360; channels rounded and clamped to 0..255.
COLORREF Get_HLS_RGB(double H, double L, double S);
// Get_HLS_RGB(H, 0.5, 1.0), the pure colour of a hue, to the same bits:
// answered in double arithmetic, and through Get_HLS_RGB itself only where
// a channel's rounding could go either way (a hue on a sixth of the circle,
// a channel within a billionth of a half) or the hue lies outside 0..360.
// For colouring millions of marks by their direction.
COLORREF Get_HLS_RGB_teinte_pure(double H);
// Hue of 360 or more rounded and taken modulo 360; channels rounded, not
// clamped (only the low byte of each is kept).
void hls_to_tcolorref(double H, double L, double S, COLORREF& colour);
// H in degrees, L and S in percent.
void ihls_to_tcolorref(std::int32_t H, std::int32_t L, std::int32_t S, COLORREF& colour);
// R, G, B 0..1 to a hue in whole degrees 0..359, L and S 0..1.
void RGB_to_HLS(double R, double G, double B, double& H, double& L, double& S);
void tcolorref_to_hls(COLORREF colour, double& H, double& L, double& S);

void RGB_to_CMYB(COLORREF colour, double& C, double& M, double& Y, double& K);
// Inverts RGB_to_CMYB exactly; each sum with K is capped at 1.
void CMYB_to_RGB(double C, double M, double Y, double K, COLORREF& colour);
