#pragma once
// The approximation-bubble settings of the tool-bar window: how the
// minimal approach distance between two shapes is searched and shown. Read
// at start from the settings store and switched from the bubble menu.

#include <cstdint>  // int32_t

// "Barycentre Centrer selon l'aire" (section "&"): the bubble is placed by
// the two shapes' areas instead of at the midpoint. Off at start.
extern bool bulle_barycentre_selon_l_aire;
// "Afficher les jonctions pour chaque segment" (section "&"): a marker for
// every sampled point instead of one per search. Off at start.
extern bool bulle_jonctions_par_segment;
// "Nombre d'étapes des bulles" (section "Configurer Page"): the sampling
// step of long point arrays; the menu offers 8 and 4. 8 at start.
extern std::int32_t nombre_d_etapes_des_bulles;

// Reads the three settings (a missing one keeps its start value); the
// switches are stored as 0 or 1.
void Lire_les_reglages_des_bulles();
// Writes them back.
void Ecrire_les_reglages_des_bulles();
