#pragma once
// The POV-Ray 3.7 scene stream: shapes written as POV-Ray primitives
// (polygons, cylinders, spheres, boxes) with z for depth, in the drawing's
// twips. The document writes the scene in three passes:
//   TPasPOV_encadrement  the primitives widen `limit_rect`;
//   TPasPOV_couleur      each primitive declares its colour and transparency;
//   Out_Header_Persistence (camera, lights, the declared textures "__n__");
//   TPasPOV_graphic      the primitives are written, each naming its texture;
//   Out_Footer_Persistence (bounds and counts).
// Primitives write and count only in the graphic pass.

#include <cstdint>  // int32_t, uint32_t
#include <string>
#include <utility>  // pair
#include <vector>

#include "foundation/geometry_types.h"  // T2DPOINT
#include "model/text_stream.h"          // TStream_ancestor, t_passage_pov
#include "platform/base/types.h"        // TRect, LongBool

class tforme_color;

// The finish of the declared textures and the export's switches: the
// transfer record of TDialog_persistance, kept in the settings section
// "Persistence". Percentages 0 to 100.
struct Trecord_persistance {
  LongBool exporter_la_selection = 0;  // "Sélection": export only the selected shapes
  LongBool Incrementer_Z = -1;  // "inc(Z)": raise z from shape to shape
  LongBool Couleur_pure = -1;   // "Color pur": declared textures carry no finish
  std::int32_t ambient = 80;
  std::int32_t brilliance = 80;
  std::int32_t phong = 80;
  std::int32_t diffuse = 0;
  std::int32_t specular = 0;
  std::int32_t phong_size = 0;
  std::int32_t reflection = 0;
  std::int32_t roughness = 0;
  std::int32_t irid = 0;       // 0: no iridescence
  std::int32_t thickness = 0;
  std::int32_t turbulence = 0;
  std::int32_t metallic = 0;   // non-zero adds " metallic "
};
extern Trecord_persistance rec_persistance;
// Reads the record from "Persistence" (start-up), and stores it back.
void Lire_les_parametres_de_persistance();
void Ecrire_les_parametres_de_persistance();

// "inc(Z)" as the shape writers read it (the record's field).
extern LongBool& Pov_inc_z;
// The running depth of the POV export: every point array adds 10; the
// persistence dialog resets it to 0.
extern std::int32_t Pov_compteur_profondeur;

// The rotation `Out_rotate` applies, set by the document writer.
enum t_taxis : std::int32_t { TXS_none = 0, TXS_abcise = 1, TXS_ordonnee = 2, TXS_profondeur = 3 };
struct t_rec_option_pov {
  std::int32_t angle_counter = 0;  // degrees
  t_taxis axis = TXS_none;
  struct {
    std::int32_t x = 0, y = 0, z = 0;
  } centre_position;
};

class TpovStream : public TStream_ancestor {
 public:
  // Creates the file (replacing it; EFCreateError when it cannot be) and
  // reads the texture library "texture\texture.txt" beside the program.
  explicit TpovStream(const std::string& file_name);

  struct T_couleur_declaree {
    std::uint32_t couleur;
    std::int32_t transparence;  // 255 opaque
  };

  TRect limit_rect{2147483647, 2147483647, -2147483647, -2147483647};
  std::vector<T_couleur_declaree> collection_index_couleur;  // in order of first use
  // (bitmap name part, POV-Ray texture name) pairs of the texture library.
  std::vector<std::pair<std::string, std::string>> collection_texture;
  std::int32_t last_equivalence = -1;  // the pair found last, -1 for none
  const std::string pc_comma = ",", pc_lessthan = "<", pc_morethan = ">", pc_zero = "0",
                    pc_end_curly_crlf = "}\r\n", pc_lessthan_end_curly = ">}";
  std::int32_t timer_commencement = 0;  // tick count when the head was written
  t_rec_option_pov zoption_pov;
  t_passage_pov passage = TPasPOV_graphic;
  std::int32_t zun = 0;  // the layer's two depths; equal for a flat layer
  std::int32_t zdeux = 0;
  std::int32_t nombre_de_primitive = 0;
  std::int32_t number_of_vector = 0;
  std::int32_t number_of_cylinder = 0;
  std::int32_t number_of_sphere = 0;

  // ---- frame ----
  // Comment, version, includes, camera and lights on `limit_rect`, then the
  // declared textures.
  void Out_Header_Persistence();
  // The bounds of `r` as eight declarations, then the counts.
  void Out_Footer_Persistence(const TRect& r);
  // "#declare __n__=texture{...}" for every declared colour (white and
  // black exchanged for opaque colours), with the finish unless pure colour.
  void Ecrire_les_couleurs_in_flux();
  void Limiter_ce_rectangle(TRect& r, std::int32_t x, std::int32_t y);
  void Ajoute_couleur(std::uint32_t colour, std::int32_t transparency);
  LongBool Recherche_dune_couleur(std::int32_t& index, std::uint32_t colour, std::int32_t transparency) const;
  // The element's relief for the pass; pass 2 bounds the relief alone first.
  void Do_relief(tforme_color* style, t_passage_pov pass) override;
  // The library's texture for a bitmap file ("marbre.bmp" finds the first
  // key containing "marbre"); false when none or the name has no ".bmp".
  bool Try_to_found_equivalent_of_texture_name(const std::string& bitmap, std::string& texture);

  // ---- textures ----
  // "texture{__n__}" when the pair is declared; nothing otherwise.
  void Out_pigment_rgb_body(std::uint32_t colour, std::int32_t transparency);
  // The library's texture for the bitmap when it has one, else the
  // declared colour's texture.
  void Out_rgb_alpha_texture(std::uint32_t colour, std::int32_t transparency, const std::string& bitmap);
  void Out_texture(const std::string& name);      // " texture{name scale <1000,1000,1000>}"
  void Out_texture_tab(const std::string& name);  // the same
  // Out_texture and a tab for a name, the declared colour's texture without.
  void Out_texture_test(const std::string& name, std::uint32_t colour, std::int32_t transparency);
  void Out_pigment_rgb(std::uint32_t colour);  // "pigment{color rgb<r,g,b>}"
  void Ecrire_rgb(std::uint32_t colour);       // "rgb<r,g,b>", components as Ecrire_alpha
  // "texture{pigment{rgb<r,g,b>}", black written as white and white as black.
  void Out_pigment_rgb_head(std::uint32_t colour);
  // "texture{pigment{rgbf<r,g,b,t>}" with the transparency as the filter.
  void Out_pigment_rgb_head(const T_couleur_declaree& c);

  // ---- vectors: <x,y> or <x,y,z>, z left out when 0 ----
  void Primive(std::int32_t x, std::int32_t y);                    // counts a primitive and a vector
  void Primive(double x, double y, double z);                      // rounded; always three
  void Primive(std::int32_t x, std::int32_t y, std::int32_t z);    // counts a primitive and a vector
  void Out_vecteur_xy(std::int32_t x, std::int32_t y);             // counted
  void Out_vecteur_point(const T2DPOINT& p);                       // counted
  void Out_vecteur_z(const T2DPOINT& p, std::int32_t z);           // not counted
  void Out_vecteur_xyz(std::int32_t x, std::int32_t y, std::int32_t z);  // not counted
  // "<x[suffix2],y[suffix1]>".
  void Out_vecteur_xyz(std::int32_t x, std::int32_t y, const std::string& suffixe1, const std::string& suffixe2);
  // The rotation of `zoption_pov` about the axis through its centre.
  void Out_rotate();

  // ---- primitives; `bitmap` names the texture library's entry, if any ----
  // The wall standing on the segment between depths z1 and z2.
  void Out_segment_en_facette(std::int32_t x1, std::int32_t y1, std::int32_t z1, std::int32_t x2, std::int32_t y2,
                              std::int32_t z2, std::uint32_t colour, std::int32_t transparency,
                              const std::string& bitmap);
  void Ecrire_box(std::int32_t x1, std::int32_t y1, std::int32_t z1, std::int32_t x2, std::int32_t y2,
                  std::int32_t z2, std::uint32_t colour, std::int32_t transparency, const std::string& bitmap);
  struct Point3 {
    double x, y, z;
  };
  // A triangle; with a radius, cylinders along its three edges.
  void Out_triangle(const Point3& a, const Point3& b, const Point3& c, std::int32_t radius, std::uint32_t colour,
                    std::int32_t transparency, const std::string& bitmap);
  // Two triangles (a, b, c) and (a, c, d); with a radius, the four edges.
  void Out_quatre_sommets(const Point3& a, const Point3& b, const Point3& c, const Point3& d, std::int32_t radius,
                          std::uint32_t colour, std::int32_t transparency, const std::string& bitmap);
  void Out_quatre_cylinder(const Point3& a, const Point3& b, const Point3& c, const Point3& d, std::int32_t radius,
                           std::uint32_t colour, std::int32_t transparency, const std::string& bitmap);
  void Out_cylinder(const Point3& a, const Point3& b, std::int32_t radius, std::uint32_t colour,
                    std::int32_t transparency, const std::string& bitmap);
  void Out_cylinder(std::int32_t x1, std::int32_t y1, std::int32_t z1, std::int32_t x2, std::int32_t y2,
                    std::int32_t z2, std::int32_t radius, std::uint32_t colour, std::int32_t transparency,
                    const std::string& bitmap);
  // 2-D ends; its two vectors are counted, not the cylinder.
  void Out_cylinder(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t radius,
                    std::uint32_t colour, std::int32_t transparency, const std::string& bitmap);
  void Out_cylinder_point(const T2DPOINT& a, const T2DPOINT& b, std::int32_t radius, std::uint32_t colour,
                          std::int32_t transparency, const std::string& bitmap);
  // An open cylinder of the hatch's size (`hachure`) or of the radius,
  // rotated by Out_rotate; with `extremites`, a sphere at each end.
  void Out_cylinder_plane_point(const T2DPOINT& a, const T2DPOINT& b, std::int32_t radius, std::uint32_t colour,
                                std::int32_t transparency, const std::string& bitmap, bool hachure,
                                bool extremites);
  void Extremiter_point(const T2DPOINT& p, std::int32_t radius, std::uint32_t colour, std::int32_t transparency,
                        const std::string& bitmap);
  void Out_sphere(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t radius, std::uint32_t colour,
                  std::int32_t transparency, const std::string& bitmap);
  // Not counted.
  void Out_sphere(std::int32_t x, std::int32_t y, std::int32_t radius, std::uint32_t colour,
                  std::int32_t transparency, const std::string& bitmap);
  void Out_sphere_point(const T2DPOINT& p, std::int32_t radius, std::uint32_t colour, std::int32_t transparency,
                        const std::string& bitmap);
  // A thick segment between the layer's depths: two side walls half the
  // width away and a vertical cylinder at each end.
  void Out_facette(const T2DPOINT& a, const T2DPOINT& b, std::int32_t width, std::uint32_t colour,
                   std::int32_t transparency, const std::string& bitmap);
  // A cylinder from depth `zun` to `zdeux` at (x, y); nothing when they are equal.
  void Out_cylindre_vertical(std::int32_t x, std::int32_t y, std::int32_t radius, std::uint32_t colour,
                             std::int32_t transparency, const std::string& bitmap);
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

// The folder of the texture library "texture.txt"; empty (the start)
// means the "texture" folder beside the program.
void set_dossier_des_textures_pov(const std::string& folder);

// The three components appended to `text`, "," between them: 0 -> "0",
// 255 -> "1", else "." and v * 1000 div 255 on three digits.
void Concatener_rgb(std::string& text, std::uint32_t colour);
