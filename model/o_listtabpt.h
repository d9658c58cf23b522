#pragma once
// The list of point arrays of a shape: it owns its members (point arrays,
// coloured point arrays, dimension texts), which all answer the point-array
// interface of `o_tab_generique`, and passes each operation on to them in
// order, sometimes only to those whose box meets the area being painted,
// combining the answers.
//
// Sources: o_listtabpt.cpp (creation, painters, hit tests, measures,
// maintenance, property tree), o_listtabpt_forward.cpp (operations passed
// to every member, writers included), o_listtabpt_degrader.cpp (stepped
// GDI gradient fills), o_listtabpt_export.cpp (VML and Illustrator).
//
// "clip" is the area being repainted, in twips; a null clip meets
// everything. A member's box is its `rect`.

#include <cstdint>  // int32_t, uint16_t, uint32_t
#include <string>

#include "foundation/geometry_types.h"  // T2DPOINT, Point2D
#include "model/deformations.h"         // node_tree_objet
#include "model/tforme_color_records.h"  // Trec_Relief, TRec_Rayon, Trec_hachure
#include "model/trectangle.h"            // type_paver_grouper
#include "model/u_object.h"              // metalist
#include "platform/base/types.h"         // HDC, HWND, HRGN, TRect, TPoint, LongBool

class o_tab_generique;
class o_tabpt;
class Tdeform;
class tforme_color;
class Tdbbitmap;
class TStream;
class T_Col_point_couleur;
class TPostScript;
class TDXF_File;
class TpovStream;
class TInkscapeStream;
class TProcessing_Stream;
class TAI_Stream;
class TStream_scribus;
namespace Gdiplus {
class Graphics;
}  // namespace Gdiplus
enum TR_Transparent_Methode : std::int32_t;
enum TD_Transform : std::int32_t;

class o_listtabpt : public metalist {
 public:
  o_listtabpt() = default;

  // The member at index as a point array; nullptr outside the range.
  o_tab_generique* at_tab(std::int32_t index) const;

  // ---- creation
  // Appends an o_tabpt made from the tables (Create_tab); nothing when n is
  // 0 or there are no points.
  void ajoute(std::uint16_t n, std::uint16_t m, const T2DPOINT* points, const std::int32_t* counts);
  // The same with an o_tabpt_coter of `colour`, put first when `first`.
  void ajoute_like_cota(std::uint16_t n, std::uint16_t m, const T2DPOINT* points, const std::int32_t* counts,
                        std::uint32_t colour, bool first);

  node* Clone() override;  // an o_listtabpt of the members' clones

  // ---- painting (o_listtabpt.cpp)
  void Methode_Zorid_Relief(Tdbbitmap* t1, Tdbbitmap* t2, double scale, const TRect* clip, tforme_color* style,
                            const TRect& area);
  // Per member: the laser border with `avec_bordure`, the went stroke for a
  // path that is not a dimension and whose widths differ, else the plain
  // own renderer.
  void Methode_Zorid(Tdbbitmap* t1, Tdbbitmap* t2, double scale, const TRect* clip, tforme_color* style, bool flag,
                     const TRect& area);
  void affiche_poly(HDC dc, const TRect* clip, tforme_color* style);
  void affiche_poly_gradian(HDC dc, tforme_color* style);
  void affiche_paint_when(HDC dc, tforme_color* style);
  // n: an angle in degrees; with `border_outline_progress_outside` the
  // members are called with K, K - 360, ..., 360 (K = round(n / 360) x 360).
  void affiche_paint_border_outline(HDC dc, tforme_color* style, std::int32_t n);
  void affiche_poly_relief(HDC dc, const TRect* clip, const Trec_Relief& relief, T_Col_point_couleur* colours);
  void affiche_poly_meta_relief(HDC dc, HDC dc2, const TRect* clip, const Trec_Relief& relief);
  // The stepped GDI gradient fill (o_listtabpt_degrader.cpp): dc is painted,
  // dc2 converts between twips and device pixels.
  void affiche_poly_degrader(HDC dc, HDC dc2, const TRect* clip, tforme_color* style);
  // Each member's box as a GDI rectangle: the preview while moving.
  void paint_deplacement(HDC dc);
  // A member's failure ends the painting of the list, silently.
  void affiche_rozo(Gdiplus::Graphics* g, const TRect* clip, tforme_color* style, float scale, bool use_colour,
                    std::uint32_t colour);
  void affiche_rozo_in_outline(Gdiplus::Graphics* g, const TRect* clip, tforme_color* style, float scale,
                               bool use_colour, std::uint32_t colour);
  void affiche_rozo_gradian(Gdiplus::Graphics* g, const TRect* clip, tforme_color* style, float scale);
  void affiche_rozo_when(Gdiplus::Graphics* g, const TRect* clip, tforme_color* style, float scale);
  void affiche_rozo_border_outline(Gdiplus::Graphics* g, const TRect* clip, tforme_color* style, float scale,
                                   std::int32_t n);
  void affigdiplus_poly_relief(HDC dc, Gdiplus::Graphics* g, tforme_color* style, const TRect* clip, std::uint16_t w,
                               const Trec_Relief& relief, T_Col_point_couleur* colours, double scale);
  void affigdiplus_poly_rayon(HDC dc, Gdiplus::Graphics* g, const TRect* clip, std::uint16_t w, tforme_color* style,
                              const TRec_Rayon& rays, T_Col_point_couleur* colours, double scale);
  void affigdiplus_poly_rayon_par_segment(HDC dc, Gdiplus::Graphics* g, const TRect* clip, std::uint16_t w,
                                          tforme_color* style, const TRec_Rayon& rays, T_Col_point_couleur* colours,
                                          double scale);
  void affi_gdi_plus_poly_projection_vers_un_point_de_fuite(Gdiplus::Graphics* g, const TRect* clip,
                                                            tforme_color* style, float scale, metalist* list);
  void rozo_une_marque_de_directionnelle(Gdiplus::Graphics* g, tforme_color* style, float scale);
  // Each member's box with one dotted pen of the colour at alpha 128.
  void montre_show_rect_cadre(Gdiplus::Graphics* g, double scale, std::uint32_t colour);

  // ---- hit tests, measures, geometry (o_listtabpt.cpp)
  // A member answers only when p lies in its box inflated by the style's
  // Max_epaisseur (right and bottom edges outside).
  bool sur(const TPoint& p, tforme_color* style);
  bool sur_evider(const TPoint& p);  // from the last member to the first
  // Only members that are exactly o_tabpt; index: the smallest they give.
  bool is_selection_concentrique(const TPoint& p, std::int32_t& index);
  // The union of the members' boxes; r unchanged for an empty list.
  void get_dimension_exterieur(TRect& r);
  // One region passed to every member in turn; none (0) at first.
  HRGN Get_region(tforme_color* style);
  LongBool is_it_a_convexe_polygone(std::int32_t& concaves, std::int32_t& convexes);
  double indiquer_la_distance_mini_d_approche(metalist* list, tforme_color* style, tforme_color* style2, double& d,
                                              T2DPOINT& p);
  std::int32_t Get_number_of_ilots();
  std::int32_t get_sum_of_ilots();
  std::int32_t compte_nb_point();
  double calcul_surface();
  std::int32_t calcul_perimetre();
  void cherche_max_bloc(std::int32_t& n) { n += count(); }
  virtual double Cherche_hauteur_correspondante(std::int32_t x);  // the first member's; 0 when empty
  std::int32_t Chercher_la_position_correspondante(std::int32_t y);  // the last member's; 0 when empty
  // The gap between the strokes i and i + 1; 100 for an empty list and i 0.
  std::int32_t curseur_x(std::uint16_t i);
  // The smallest distance among the members that answer; d unchanged on a miss.
  bool Ray_trace(const TPoint& p, double& d, std::int32_t n);
  std::string Get_cotation_value();
  LongBool genere_vecteur_pour_relier_au_centre_de_graviter(metalist* list, std::uint32_t colour, bool flag);

  // ---- passed on to every member (o_listtabpt_forward.cpp)
  void Set_stroke_width(std::int32_t width);
  void Set_couleur_pinceau(std::uint32_t colour);
  void Set_epaisseur_seconde(std::int32_t width);
  void Set_epaisseur_went(std::int32_t width);
  void Set_brush(std::uint32_t colour);
  void Set_brush_seconde(std::uint32_t colour);
  void Set_Avec_deuxieme_passage(LongBool on);
  void Set_transparent(std::int32_t value);
  void Delimiter_le_tracer(tforme_color* style);
  void inverse();
  void deforme(Tdeform* d, std::int32_t& a, std::int32_t& b);
  void symetrie(std::int32_t axis, type_paver_grouper kind);
  void inverse_symetrie(std::int32_t axis);
  void Determiner_le_millieu_de_l_ensemble(TPoint& p);
  void Afficher_chaque_segment(HWND window, metalist* list, std::uint32_t colour);
  void Ajouter_chemin_lumineux(std::int32_t a, std::int32_t b, bool* flag, metalist* list,
                               TR_Transparent_Methode method, std::uint32_t colour, bool flag2);
  void Dessiner_une_ligne_progressive(metalist* list, std::int32_t a, std::int32_t b, bool f1, bool f2,
                                      std::uint32_t colour);
  void Genere_des_rayons(metalist* list, std::int32_t a, std::int32_t b, std::int32_t c, tforme_color* style,
                         std::uint32_t colour, bool f1, bool f2, bool f3);
  void Dessiner_des_crochets(metalist* list, TD_Transform t);
  void Ajouter_des_droites_a_la_base(metalist* list);
  void Les_encadrer(metalist* list);
  void Cercle_colorimetrique(void* layer, std::int32_t cx, std::int32_t cy);
  void Decomposer_ce_cercle_en_segment(void* layer);
  // The border-growth generator of every point array, into the layer.
  void Croissance_des_bords(class TCalque* layer);
  // Each member's operation with the list itself as the target list.
  void Cotation_tracer_special_is_avec_des_splines(std::int32_t a, double x, bool f1, bool f2);

  // Writers passed on to every member.
  virtual void hpgl_out(TStream* text_file, const TRect* r);
  // Each member's DXF_out, then one object counted on the writer.
  virtual void DXF_out(TDXF_File* dxf, std::uint32_t colour, std::uint32_t second_colour, std::uint16_t w,
                       std::int32_t n, const Trec_hachure* hatching);
  void Postscript_out(TPostScript* ps, tforme_color* style);
  // The gradient stroke of each array (o_tabpt::save_inkscape_gradian).
  void Postscript_gradian(TPostScript* ps, tforme_color* style);
  void save_inkscape_gradian(TInkscapeStream* s, tforme_color* style);
  void Postscript_out_xara(TPostScript* ps, tforme_color* style);
  void DXF_out_relief(TDXF_File* dxf, const Trec_Relief& relief, T_Col_point_couleur* colours);
  void Export_POV(TpovStream* pov, tforme_color* style);
  void Export_POV_relief(TpovStream* pov, tforme_color* style);
  void save_inkscape(TInkscapeStream* s, std::uint32_t colour, std::uint32_t second_colour, std::int32_t a,
                     std::int32_t b, std::int32_t c, const char* text, std::int32_t cap, std::int32_t b_trait);
  // "\t<g>\r\n", every member's relief, "\t</g>\r\n".
  void Save_inkscape_Relief(TInkscapeStream* s, const Trec_Relief& relief);
  void Save_Processing_File(TProcessing_Stream* s, tforme_color* style);
  void Out_inkml(TStream* stream) override;
  void out_graphity_aime_elle(TStream* f, std::uint32_t colour, const TRect& r);
  void Scribus_out(TStream_scribus* s, const TRect& r, std::uint32_t colour, std::uint32_t second_colour,
                   std::int32_t a, std::int32_t b, std::int32_t c);
  void Reality_virtuel(TStream* f, std::int32_t thickness, std::uint32_t colour);
  void Out_xaml(TStream* f, std::int32_t* p, tforme_color* style);
  void Tab_Out_canvas(TStream* f, const TPoint& p, const Point2D& q, tforme_color* style);

  // VML and Illustrator writers with the style's shadow, relief and border
  // (o_listtabpt_export.cpp). Shapes call Save_VML with "Vector Table".
  void Save_VML(TStream* stream, const char* title, tforme_color* style, bool filled);
  void save_epsai(TAI_Stream* ai, tforme_color* style);

  // ---- maintenance (o_listtabpt.cpp)
  // Frees members from the end until n - 1 are left (all when n <= 1).
  void freeindex(std::int32_t& n);
  // Invalidates the box (margin 100) of every member from position n - 1.
  void invalidateindex(HWND window, std::int32_t n);
  // Repaints at once the boxes of the dimension texts.
  void invalide_text_cotation(HWND window);
  void Invert_xy(bool flag);
  void Intervertir_x(std::int32_t x);

  // ---- property tree
  void Tree_enum(node_tree_objet* tree, node_tree::entry parent);
  using metalist::Tree_enum;
};
