#pragma once
// The hatching engine: casts each active hatch layer of a shape's style as
// parallel rays across its frame, at the layer's angle and spacing, and
// keeps every stretch of a ray that lies inside the shape (the shape's own
// hit test). Solid hatching runs on the band workers, one band of ray
// starts per usable processor; dashed hatching runs on the calling thread
// with random dash and gap lengths. Ray starts sit on multiples of the
// spacing in document twips, so hatching stays aligned when a shape moves.
// Registered as the point-array shape's `moteur_de_hachures` (hachures.h).

#include <cstdint>  // int32_t
#include <vector>

#include "model/tforme_color_records.h"  // tbipoint

class tforme_tab;

// The largest number of stored entries: the array's size in bytes is 16-bit.
constexpr std::int32_t kMax_entrees_de_hachure = 4095;

// Computes both layers and stores them in the shape's array_hachure: the
// first layer's segments, then, when the second has segments, (0,0,0,0)
// and the second layer's. With the first layer off the second is stored
// alone. Nothing for a shape without path elements.
void Appliquer_les_hachures(tforme_tab* forme);

// One layer at angle a (degrees) into segments; chooses the filler.
void rechercher_hachure(tforme_tab* forme, std::vector<tbipoint>& segments, std::int32_t angle, std::uint32_t couleur);

// Solid rays from the left edge (angle in [0, 45] or (315, 405] degrees,
// given in radians), on the band workers; any point-array shape.
void remplir_de_hachure_avec_angle_hori_00_45(tforme_tab* forme, std::vector<tbipoint>& segments,
                                              std::int32_t espace, std::uint32_t couleur, double angle);
// Solid rays from the top edge going down (angle in (225, 315] degrees),
// on the band workers; path shapes only.
void remplir_de_hachure_avec_angle_verti_45_90(tforme_tab* forme, std::vector<tbipoint>& segments,
                                               std::int32_t espace, std::uint32_t couleur, double angle);
// Dashed oblique rays from the top edge; path shapes only.
void remplir_de_hachure_avec_angle_espace_secable(tforme_tab* forme, std::vector<tbipoint>& segments,
                                                  std::int32_t espace, double angle);
// Dashed vertical and horizontal lines; path shapes only.
void remplir_de_ligne_verti_hazard(tforme_tab* forme, std::vector<tbipoint>& segments, std::uint32_t couleur,
                                   std::int32_t espace);
void remplir_de_ligne_hori_hazard(tforme_tab* forme, std::vector<tbipoint>& segments, std::uint32_t couleur,
                                  std::int32_t espace);
