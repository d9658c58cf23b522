#pragma once
// Length units and font sizes of the unit `relation`. Document coordinates
// are twips (1440 to the inch, the "logical inch", `log_pouce`); many stored
// lengths are tenths of a millimetre (254 to the inch). Also the screen
// calibration factor and the sizes of marks drawn on screen.

#include <cstdint>  // int32_t

#include "platform/base/types.h"  // TPoint

// Tenths of a millimetre per twip, 254/1440, in extended precision.
inline constexpr long double kTenthsMmPerTwip = 254.0L / 1440.0L;

std::int32_t log_pouce_to_10mm(double twips);        // round(x * 254/1440)
double log_pouce_to_10mm_real(double twips);         // x * 254/1440
double log_pouce_to_cm(double twips);                // x * 254/1440 / 100
std::int32_t _10mm_to_log_pouce(double dixiemes);    // round(x / (254/1440))
void pt_10mm_to_log_pouce(TPoint* p);                // both coordinates, in place
void pt_log_pouce_to_10mm(TPoint* p);                // both coordinates, in place

// Pixel size used by the dimension-text dialog for a font size in points.
std::int32_t converti_taille_fonte(std::int32_t n);

// Screen calibration: the view mapping multiplies it into its window extent.
// The stored "Calibrer" value of section "Zizire N°15" divided by 1000.
extern double coefficient_calibrer;

// Sizes of marks drawn on screen, in pixels.
extern std::int32_t taille_marque;     // side of the inverted anchor square (4)
extern std::int32_t decalage_marque;   // offset up and left of that square for text anchors (5)
extern std::int32_t demi_repere;       // half size of screen markers (5); some tools raise it to 8 for one drawing
extern std::int32_t taille_repere;     // size of screen markers (8)
extern bool point_controle_couleur;    // preference "Point Contrôle en couleur", loaded with the preferences

// Start-up of the unit: the mark sizes take their start values and the
// calibration factor is read from the settings store.
void relation_initialization();
