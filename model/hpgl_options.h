#pragma once
// The options of the "Export HPGL" dialog ("D_HPGL") that the shapes' HPGL
// writers read: five switches and the eight pens (a shape whose pen colour
// is one of them selects that pen, "SP" pen number + 1). One record for the
// whole run, the dialog's transfer record, so the dialog reopens with the
// last values.

#include <cstdint>  // int32_t, uint32_t

#include "platform/base/types.h"  // LongBool

struct TRec_HPGL {
  LongBool check_commande_circle = 0;        // "Commande Circle": circles as the plotter's circle command
  LongBool check_little_texte_en_ascii = 0;  // "Libéllés en Ascii" (shown greyed)
  LongBool check_coordonner_relative = 0;    // "Coordonnées Relatives"
  LongBool check_type_de_ligne = 0;          // "Type de ligne": line types and pens written
  LongBool check_pour_inkscape = -1;         // "Pour InkScape sans CRLF": no line breaks
  std::int32_t num_plume[8] = {0, 1, 2, 3, 4, 5, 6, 7};  // pen numbers 0..255
  std::uint32_t color[8] = {0x000000, 0xFF0000, 0x0000FF, 0x00FF00, 0x000080, 0x00FFFF, 0xFFFF00, 0x045588};
};

extern TRec_HPGL rec_hpgl;
