/*
 * Turns shapes into POV-Ray text, with the same Out_ calls serving the three passes and `passage`
 * deciding what each one does. compter is the gate of the solid primitives: it widens limit_rect
 * or registers the colour, and lets the text through only in the graphics pass. A texture is named
 * by its position in collection_index_couleur, so the colour pass has to meet the same colour and
 * transparency pairs as the graphics pass, and entries must not be moved or removed in between.
 * The declarations written by Ecrire_les_couleurs_in_flux use the same positions.
 */
#include "io/pov_stream.h"

#include <cmath>  // cos, sin

#include "foundation/interpolation.h"  // IN_Between_longint_RGB
#include "foundation/pascal_math.h"    // pas_round

LongBool Pov_inc_z = -1;
std::int32_t Pov_compteur_profondeur = 0;

void TpovStream::Limiter_ce_rectangle(TRect& r, std::int32_t x, std::int32_t y) {
  // Four separate tests rather than else-if pairs: limit_rect starts inverted (left at the
  // maximum, right at the minimum), so the first point has to set both sides of each axis.
  if (x < r.left) r.left = x;
  if (x > r.right) r.right = x;
  if (y < r.top) r.top = y;
  if (y > r.bottom) r.bottom = y;
}

void TpovStream::Ajoute_couleur(std::uint32_t colour, std::int32_t transparency) {
  std::int32_t index;
  // A pair is added once and at the end, which keeps the positions already given out valid.
  if (!Recherche_dune_couleur(index, colour, transparency)) collection_index_couleur.push_back({colour, transparency});
}

LongBool TpovStream::Recherche_dune_couleur(std::int32_t& index, std::uint32_t colour,
                                            std::int32_t transparency) const {
  for (std::size_t i = 0; i < collection_index_couleur.size(); ++i)
    if (collection_index_couleur[i].couleur == colour && collection_index_couleur[i].transparence == transparency) {
      index = std::int32_t(i);
      return -1;
    }
  // When nothing matches, index is the place the next added pair would take; the return value
  // alone tells whether the pair is declared.
  index = std::int32_t(collection_index_couleur.size());
  return 0;
}

void TpovStream::Ecrire_les_couleurs_in_flux() {
  for (std::size_t n = 0; n < collection_index_couleur.size(); ++n) {
    const auto& c = collection_index_couleur[n];
    // The position makes the name: the first entry is declared as __0__, the second as __1__,
    // which is what Out_pigment_rgb_body refers to.
    Ecrire("#declare __" + std::to_string(n) + "__=");
    const std::uint32_t v = c.couleur;
    const auto r = std::uint8_t(v & 0xFF), g = std::uint8_t((v >> 8) & 0xFF), b = std::uint8_t((v >> 16) & 0xFF);
    if (c.transparence == 255) {
      // Black and white exchanged, as the scene's lights expect them.
      const std::uint32_t w = (v & 0xFFFFFF) == 0 ? 0xFFFFFF : (v & 0xFFFFFF) == 0xFFFFFF ? 0 : v;
      Ecrire("texture{pigment{rgb<" + pov_composante(std::uint8_t(w & 0xFF)) + "," +
             pov_composante(std::uint8_t((w >> 8) & 0xFF)) + "," + pov_composante(std::uint8_t((w >> 16) & 0xFF)) +
             ">}");
    } else {
      // Only non-opaque pairs come here, so a transparent black stays black. The fourth component
      // is held to a byte: -5 gives 0 and 300 gives 255.
      const auto t = std::uint8_t(c.transparence < 0 ? 0 : c.transparence > 255 ? 255 : c.transparence);
      Ecrire("texture{pigment{rgbf<" + pov_composante(r) + "," + pov_composante(g) + "," + pov_composante(b) + "," +
             pov_composante(t) + ">}");
    }
    Ecrire_crlf("}");
  }
}

void TpovStream::Out_pigment_rgb_body(std::uint32_t colour, std::int32_t transparency) {
  std::int32_t index;
  // An undeclared pair writes no texture at all, and the surrounding primitive is still completed.
  if (Recherche_dune_couleur(index, colour, transparency)) Ecrire("texture{__" + std::to_string(index) + "__}");
}

void TpovStream::Out_rgb_alpha_texture(std::uint32_t colour, std::int32_t transparency, const std::string&) {
  Out_pigment_rgb_body(colour, transparency);
}

void TpovStream::vecteur(std::int32_t x, std::int32_t y, std::int32_t z) {
  std::string text = "<" + std::to_string(x) + "," + std::to_string(y);
  // A zero depth is left out: (5, 7, 0) gives <5,7> and (5, 7, 3) gives <5,7,3>. Callers that need
  // three components in every case must write them themselves, as Out_segment_en_facette does.
  if (z != 0) text += "," + std::to_string(z);
  Ecrire(text + ">");
}

void TpovStream::Out_vecteur_point(const T2DPOINT& p) {
  if (passage == TPasPOV_encadrement) Limiter_ce_rectangle(limit_rect, p.x, p.y);
  // Nothing is written or counted in the bounds and colour passes, so number_of_vector reflects
  // the graphics pass alone.
  if (passage != TPasPOV_graphic) return;
  vecteur(p.x, p.y, 0);
  ++number_of_vector;
}

void TpovStream::Out_vecteur_z(const T2DPOINT& p, std::int32_t z) {
  if (passage == TPasPOV_encadrement) Limiter_ce_rectangle(limit_rect, p.x, p.y);
  if (passage == TPasPOV_graphic) vecteur(p.x, p.y, z);
}

void TpovStream::Out_vecteur_xyz(std::int32_t x, std::int32_t y, std::int32_t z) {
  if (passage == TPasPOV_encadrement) Limiter_ce_rectangle(limit_rect, x, y);
  if (passage == TPasPOV_graphic) vecteur(x, y, z);
}

// The bounds and colour passes: true when the primitive is to be written.
bool TpovStream::compter(std::uint32_t colour, std::int32_t transparency, std::initializer_list<std::int32_t> xy) {
  if (passage == TPasPOV_encadrement) {
    // The list is read as x, y pairs; testing it + 1 keeps a lone last value from being read as a
    // pair.
    for (auto it = xy.begin(); it + 1 < xy.end(); it += 2) Limiter_ce_rectangle(limit_rect, *it, *(it + 1));
    return false;
  }
  if (passage == TPasPOV_couleur) {
    Ajoute_couleur(colour, transparency);
    return false;
  }
  return true;
}

void TpovStream::Out_sphere(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t radius,
                            std::uint32_t colour, std::int32_t transparency, const std::string& texture) {
  // The radius is tested first, so an empty sphere neither widens the bounds nor declares a
  // colour. Otherwise the box around the disc is counted: centre (100, 50) and radius 20 give (80,
  // 30) to (120, 70).
  if (radius == 0 || !compter(colour, transparency, {x - radius, y - radius, x + radius, y + radius})) return;
  Ecrire("sphere{");
  vecteur(x, y, z);
  Ecrire("," + std::to_string(radius) + " ");
  Out_rgb_alpha_texture(colour, transparency, texture);
  Ecrire(" no_shadow ");
  Ecrire_crlf("}");
  ++number_of_sphere;
}

void TpovStream::Out_sphere_point(const T2DPOINT& p, std::int32_t radius, std::uint32_t colour,
                                  std::int32_t transparency, const std::string& texture) {
  Out_sphere(p.x, p.y, 0, radius, colour, transparency, texture);
}

void TpovStream::Out_cylinder(std::int32_t x1, std::int32_t y1, std::int32_t z1, std::int32_t x2, std::int32_t y2,
                              std::int32_t z2, std::int32_t radius, std::uint32_t colour, std::int32_t transparency,
                              const std::string& texture) {
  if ((x1 == x2 && y1 == y2) || !compter(colour, transparency, {x1, y1, x2, y2})) return;
  Ecrire("cylinder{");
  vecteur(x1, y1, z1);
  Ecrire(",");
  vecteur(x2, y2, z2);
  Ecrire("," + std::to_string(radius) + " ");
  Out_rgb_alpha_texture(colour, transparency, texture);
  Ecrire(" no_shadow ");
  Ecrire_crlf("}");
  ++number_of_cylinder;
}

void TpovStream::Out_cylinder(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                              std::int32_t radius, std::uint32_t colour, std::int32_t transparency,
                              const std::string& texture) {
  // Coincident ends are dropped in every pass, before compter, since POV-Ray cannot build a
  // cylinder of no length.
  if ((x1 == x2 && y1 == y2) || !compter(colour, transparency, {x1, y1, x2, y2})) return;
  Ecrire("cylinder{");
  vecteur(x1, y1, 0);
  Ecrire(",");
  vecteur(x2, y2, 0);
  // vecteur does not count what it writes, so the two ends are added here.
  number_of_vector += 2;
  Ecrire("," + std::to_string(radius) + " no_shadow ");
  Out_rgb_alpha_texture(colour, transparency, texture);
  Ecrire_crlf("}");
}

void TpovStream::Out_cylinder_point(const T2DPOINT& a, const T2DPOINT& b, std::int32_t radius,
                                    std::uint32_t colour, std::int32_t transparency, const std::string& texture) {
  if ((a.x == b.x && a.y == b.y) || !compter(colour, transparency, {a.x, a.y, b.x, b.y})) return;
  Ecrire("cylinder{");
  vecteur(a.x, a.y, 0);
  Ecrire(",");
  vecteur(b.x, b.y, 0);
  // The keyword open leaves the tube without its end caps.
  Ecrire("," + std::to_string(radius) + " open no_shadow ");
  Out_rgb_alpha_texture(colour, transparency, texture);
  Ecrire_crlf("}");
  ++number_of_cylinder;
}

void TpovStream::Out_segment_en_facette(std::int32_t x1, std::int32_t y1, std::int32_t z1, std::int32_t x2,
                                        std::int32_t y2, std::int32_t z2, std::uint32_t colour,
                                        std::int32_t transparency, const std::string& texture) {
  if (!compter(colour, transparency, {x1, y1, x2, y2})) return;
  // Always three coordinates: a wall between two depths, z = 0 included.
  auto v3 = [this](std::int32_t x, std::int32_t y, std::int32_t z) {
    Ecrire("<" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) + ">");
  };
  // Four corners make five points because a POV-Ray polygon is closed by repeating its first
  // point. The walk goes along the segment at z1, up to z2 at the far end, back along the segment,
  // then down to the start.
  Ecrire("polygon{5,");
  v3(x1, y1, z1);
  Ecrire(",");
  v3(x2, y2, z1);
  Ecrire(",");
  v3(x2, y2, z2);
  Ecrire(",");
  v3(x1, y1, z2);
  Ecrire(",");
  v3(x1, y1, z1);
  Ecrire(" ");
  Out_rgb_alpha_texture(colour, transparency, texture);
  Ecrire_crlf("}");
}

void TpovStream::Out_relief(const T2DPOINT& p1, const T2DPOINT& p2, std::int32_t depth, std::int32_t angle,
                            std::uint32_t colour, std::uint32_t second_colour) {
  // Only the last offset of the design's walk counts.
  const std::int32_t dx = std::int32_t(pas_round(std::cos(double(angle)) * depth));
  const std::int32_t dy = std::int32_t(-pas_round(std::sin(double(angle)) * depth));
  // Depth 10 asks for the blend at 10 out of 11, close to one end of the range; the added 1 also
  // keeps the range from being empty at depth 0. The result depends on the arguments alone, so the
  // colour and graphics passes arrive at the same pair.
  const std::uint32_t c = IN_Between_longint_RGB(colour, second_colour, depth, depth + 1.0);
  // Going through Out_cylinder gives the band the handling of all three passes; both ends move by
  // the same offset, so a segment of no length is dropped there.
  Out_cylinder(p1.x + dx, p1.y + dy, p2.x + dx, p2.y + dy, 32, c, 255, "");
}
