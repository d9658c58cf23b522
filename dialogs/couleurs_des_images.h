#pragma once
// The pixel work of the image colour dialogs (colour replacement, hue
// shift, bit field, colour change), each on the band workers when several
// processors are usable, else on the calling thread ("Utilisation
// monocoeur", one processor, an image narrower than the bands). Both paths
// apply one per-pixel rule, so the band count never changes a pixel. Each
// answers the number of bands used (1 on the calling thread).

#include <cstdint>  // int32_t, uint8_t
#include <functional>

#include "bitmap/forme_bitmap_effets.h"  // tcondition, Tremplacement_de_couleur
#include "platform/base/types.h"         // COLORREF

class TBitmap;

// ---- colour replacement ------------------------------------------------------------------

// The threshold in channel or hue units of a percentage: p x 255 div 100.
std::int32_t Seuil_de_remplacement(std::int32_t pourcent);
// The rule's values for replacing `a_remplacer` by the hue of `a_obtenir`.
Tremplacement_de_couleur Remplacement(COLORREF a_remplacer, COLORREF a_obtenir, std::int32_t pourcent, bool rvb);
// In place, column bands (width - 1) div k. On the calling thread the
// columns go left to right, and a picture wider than 3201 pixels tells
// `progression` the percentage done every 100 columns.
std::int32_t Remplacer_une_couleur(TBitmap* image, const Tremplacement_de_couleur& r,
                                   const std::function<void(std::int32_t)>& progression = {});

enum class Tcurseur_de_couleur { teinte, luminosite, contraste };
// One slider of the replacement dialog over the whole image, in place:
// hue + position (degrees), lightness or saturation + (position - 128) / 128.
std::int32_t Appliquer_le_curseur(TBitmap* image, Tcurseur_de_couleur curseur, std::int32_t position);

// ---- hue shift ----------------------------------------------------------------------------

// `cible` := `source` with every hue turned by `degres` (brought into
// 0..360); row bands (height - 1) div P. Same size images.
std::int32_t Decaler_les_teintes_depuis(TBitmap* cible, TBitmap* source, std::int32_t degres);

// ---- bit field ----------------------------------------------------------------------------

// `cible` := `source` combined per channel with `octets` (red, green, blue).
std::int32_t Appliquer_le_champ_de_bits(TBitmap* cible, TBitmap* source, tcondition condition,
                                        const std::uint8_t octets[3]);

// ---- colour change --------------------------------------------------------------------------

// The colour change dialog's choices, in its record's order.
enum class Tchangement_de_couleur { rouge, vert, bleu, jaune, cyan, magenta, autre, roue };
// The new colour of one pixel: pure channels, or the hue of `reference`
// (the target colour or the wheel's) with the pixel's lightness and
// saturation.
COLORREF Regle_de_changement(COLORREF c, Tchangement_de_couleur choix, COLORREF reference);
// The wheel's colour of element i of n: hue i x 360 div n, L 0.5, S 1.
COLORREF Couleur_de_la_roue(std::int32_t i, std::int32_t n);
// In place, row bands.
std::int32_t Changer_les_couleurs(TBitmap* image, Tchangement_de_couleur choix, COLORREF reference);
