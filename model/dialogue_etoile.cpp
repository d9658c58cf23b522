/*
 * Loads the star tool's stored settings into the shared tool defaults. The shape name is turned
 * into one switch out of seven, three integers are copied as read, and the branch count then
 * selects a polygon switch.
 */
#include "model/dialogue_etoile.h"

#include <cstring>  // strcmp

#include "foundation/uregedit.h"  // RegGetPrivateProfileString, RegGetPrivateProfileInt
#include "model/tool_defaults.h"  // ppr

void init_regedit_Star() {
  static constexpr const char* kSection = "Zorid-draw";
  TRec_Star& star = ppr.Rec_Star;

  // Zero filled and one byte longer than the size passed to the read.
  char texte[101] = {};
  RegGetPrivateProfileString(kSection, "interface dialog star", "Etoile", texte, 100);
  struct Choix {
    const char* nom;
    LongBool TRec_Star::*radio;
  };
  static constexpr Choix kFormes[] = {
      {"Etoile", &TRec_Star::etoile},     {"polygone", &TRec_Star::polygone},
      {"rayon", &TRec_Star::rayon},       {"spline", &TRec_Star::spline},
      {"quartier", &TRec_Star::quartier}, {"symbole_Plus", &TRec_Star::symbole_Plus},
      {"Pétale", &TRec_Star::Petale},
  };
  // Clearing comes first because the record may hold an earlier choice. The match is exact, case
  // included, and a switch that is on holds -1.
  for (const Choix& c : kFormes) star.*c.radio = 0;
  for (const Choix& c : kFormes)
    if (std::strcmp(texte, c.nom) == 0) star.*c.radio = -1;

  star.nb_branche = RegGetPrivateProfileInt(kSection, "interface dialog number of branch", 8);
  star.cercle_int = RegGetPrivateProfileInt(kSection, "interface dialog interior", 50);
  star.angle_depart = RegGetPrivateProfileInt(kSection, "interface dialog angulary", 90);

  static constexpr LongBool TRec_Star::*kPolygones[] = {&TRec_Star::pentagone, &TRec_Star::hexagone,
                                                        &TRec_Star::heptagone, &TRec_Star::octogone,
                                                        &TRec_Star::enneagone, &TRec_Star::decagone};
  // The index is the count less 5, so 8 branches give entry 3, the octagon. Outside 5 to 10 the
  // six switches keep their values.
  if (star.nb_branche >= 5 && star.nb_branche <= 10) {
    for (auto radio : kPolygones) star.*radio = 0;
    star.*kPolygones[star.nb_branche - 5] = -1;
  }
}
