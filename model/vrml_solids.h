#pragma once
// The VRML solids of the unit `v_type`: the settings of the VRML export and
// the VRML 2.0 nodes written for one segment of a point array (box,
// cylinder, sphere) and for one text line. Every node is one text line
// ended by CR LF. Coordinates are the document's twips as they stand; y is
// not flipped. Numbers always carry a point.

#include <cstdint>  // int32_t, uint32_t
#include <string>

#include "foundation/geometry_types.h"  // T2DPOINT
#include "platform/base/types.h"        // LongBool

class TStream;

// The VRML export dialog's transfer record, fields in control order.
struct Trec_vrml {
  LongBool check_cylindre = -1;   // a cylinder along each segment
  LongBool check_cercle = 0;      // a sphere at each segment's end
  LongBool radio_diffuse = -1;    // diffuse colours (else emissive)
  LongBool radio_emissive = 0;    // the other radio button of the pair
  LongBool check_elevation = 0;   // a box (a wall) along each segment
  std::int32_t int_elevation = 100;  // height of the box, twips
};

// The program's one record; starts with the values above and is never
// stored in the settings.
extern Trec_vrml rec_vrml;

// The solids of the segment p1-p2 chosen in rec_vrml, in the order box,
// cylinder, sphere. `colour` is a Windows RGB value (0x00BBGGRR);
// `thickness` in twips.
void Expoter_en_vrml(TStream* stream, std::int32_t thickness, std::uint32_t colour, T2DPOINT p1, T2DPOINT p2);

// One bold text node at `position`. Font name, size and colour are accepted
// and not used. The line is first shown to the user in an information box.
// Double quotes and backslashes of the text are escaped as VRML strings
// need.
void Exporter_text_vrml(TStream* stream, T2DPOINT position, const std::string& text, const std::string& font_name,
                        std::int32_t size, std::uint32_t colour);
