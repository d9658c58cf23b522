#pragma once
// The binary form's block of a point array of no other kind (`tforme_tab`
// itself): its own fields and its arrays, after its style block, which
// carries no opening record of its own. The shape base's binary writer
// adds it for that exact kind (every other kind writes its own records);
// io/import_bio_elements.cpp reads it.
//
// (kTableau_bio, 1); (2941..2948) Colorimetrie, Luminosite x 1000,
// Contraste x 1000, Succession_progressive, temporisation_went,
// temporisation_active, revenir_au_millieu, remplissage_evider; per array
// (2950, points), (2951, rings), a (2952, count) per ring and (2953, x),
// (2954, y) per point; (kTableau_bio, 0). Files written before it hold the
// style block alone.

#include <cstdint>  // int32_t

class node;
class tforme_tab;

inline constexpr std::int32_t kTableau_bio = 2940;

void Ecrire_le_tableau_bio(tforme_tab& tableau, node* cible);
