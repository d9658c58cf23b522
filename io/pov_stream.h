#pragma once
// The POV-Ray scene stream: shapes written as POV-Ray primitives with z for
// depth. The document writes the scene in three passes: bounds
// (TPasPOV_encadrement: the primitives widen `limit_rect`), colours
// (TPasPOV_couleur: each primitive declares its colour and transparency)
// and graphics (TPasPOV_graphic: the text is written, each colour named
// by its declaration "__n__").

#include <cstdint>  // int32_t, uint32_t
#include <string>
#include <vector>

#include "foundation/geometry_types.h"  // T2DPOINT
#include "model/text_stream.h"          // TStream_ancestor, t_passage_pov
#include "platform/base/types.h"        // TRect, LongBool

// The "persistence" options the shape writers read.
// "inc(Z)": raise z from shape to shape (on at start).
extern LongBool Pov_inc_z;
// The running depth of the POV export: every point array adds 10; the
// persistence dialog resets it to 0.
extern std::int32_t Pov_compteur_profondeur;

class TpovStream : public TStream_ancestor {
 public:
  explicit TpovStream(const std::string& file_name) : TStream_ancestor(file_name, fmCreate) {}

  struct T_couleur_declaree {
    std::uint32_t couleur;
    std::int32_t transparence;  // 255 opaque
  };

  TRect limit_rect{2147483647, 2147483647, -2147483647, -2147483647};
  std::vector<T_couleur_declaree> collection_index_couleur;
  t_passage_pov passage = TPasPOV_graphic;
  std::int32_t zun = 0;    // the layer's two depths; equal for a flat layer
  std::int32_t zdeux = 0;
  std::int32_t nombre_de_primitive = 0;
  std::int32_t number_of_vector = 0;
  std::int32_t number_of_cylinder = 0;
  std::int32_t number_of_sphere = 0;

  void Limiter_ce_rectangle(TRect& r, std::int32_t x, std::int32_t y);
  void Ajoute_couleur(std::uint32_t colour, std::int32_t transparency);
  LongBool Recherche_dune_couleur(std::int32_t& index, std::uint32_t colour, std::int32_t transparency) const;
  // "#declare __n__=texture{pigment{rgb<...>}}" (rgbf when not opaque) for
  // every declared colour, pure colours without finish.
  void Ecrire_les_couleurs_in_flux();

  // "texture{__n__}" when the pair is declared; nothing otherwise.
  void Out_pigment_rgb_body(std::uint32_t colour, std::int32_t transparency);
  // No texture library is read: the declared colour's texture.
  void Out_rgb_alpha_texture(std::uint32_t colour, std::int32_t transparency, const std::string& texture);

  void Out_vecteur_point(const T2DPOINT& p);                           // <x,y>, counted
  void Out_vecteur_z(const T2DPOINT& p, std::int32_t z);               // <x,y,z> or <x,y>
  void Out_vecteur_xyz(std::int32_t x, std::int32_t y, std::int32_t z);  // <x,y,z> or <x,y>

  void Out_sphere(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t radius, std::uint32_t colour,
                  std::int32_t transparency, const std::string& texture);
  void Out_sphere_point(const T2DPOINT& p, std::int32_t radius, std::uint32_t colour, std::int32_t transparency,
                        const std::string& texture);
  void Out_cylinder(std::int32_t x1, std::int32_t y1, std::int32_t z1, std::int32_t x2, std::int32_t y2,
                    std::int32_t z2, std::int32_t radius, std::uint32_t colour, std::int32_t transparency,
                    const std::string& texture);
  // 2-D ends.
  void Out_cylinder(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t radius,
                    std::uint32_t colour, std::int32_t transparency, const std::string& texture);
  void Out_cylinder_point(const T2DPOINT& a, const T2DPOINT& b, std::int32_t radius, std::uint32_t colour,
                          std::int32_t transparency, const std::string& texture);
  // The wall standing on the segment between depths z1 and z2.
  void Out_segment_en_facette(std::int32_t x1, std::int32_t y1, std::int32_t z1, std::int32_t x2, std::int32_t y2,
                              std::int32_t z2, std::uint32_t colour, std::int32_t transparency,
                              const std::string& texture);
  // The relief band of one segment: the segment moved by depth along the
  // angle (radians as given), one cylinder of radius 32 in the blend of the
  // two colours at depth of depth + 1.
  void Out_relief(const T2DPOINT& p1, const T2DPOINT& p2, std::int32_t depth, std::int32_t angle,
                  std::uint32_t colour, std::uint32_t second_colour);
  // "}" and CR LF.
  void Out_fin_objet() { Ecrire_crlf("}"); }

 private:
  void vecteur(std::int32_t x, std::int32_t y, std::int32_t z);
  bool compter(std::uint32_t colour, std::int32_t transparency, std::initializer_list<std::int32_t> xy);
};
