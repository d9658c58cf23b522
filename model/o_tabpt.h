#pragma once
// Point arrays: the flattened geometry of a shape in twips, y growing
// downward. `o_tab_generique` declares the whole operation list of a point
// array with empty or zero defaults, so that any operation may be sent to
// any array; `o_tabpt` is the point array proper; `o_tabpt_coter` an array
// that paints itself in a colour of its own (dimension arrowheads).
//
// The renderers, hit tests, measures and writers of `o_tabpt` override the
// defaults in their own sources (o_tabpt_*.cpp), one concern each.
//
// Sections: forward declarations; the full-rendering switch;
// o_tab_generique (non-virtual helpers, then the operations in slot
// order); o_tabpt; o_tabpt_coter.

#include <cstdint>  // int32_t, uint32_t, uint16_t
#include <string>

#include "foundation/geometry_types.h"   // T2DPOINT, Point2D
#include "model/deformations.h"          // Tdeform, node_tree_objet
#include "model/tforme_color_records.h"  // Trec_Relief, TRec_Rayon, Trec_hachure
#include "model/trectangle.h"            // Trectangle, type_paver_grouper, T3DShow
#include "platform/base/types.h"         // HDC, HWND, HRGN, TRect, TPoint, LongBool

class tforme_color;
class Tdbbitmap;
class TStream;
class T_Col_point_couleur;
class metalist;
// Export streams, each defined with its writer.
class TPostScript;
class TDXF_File;
class TpovStream;
class TInkscapeStream;
class TProcessing_Stream;
class TAI_Stream;
class TStream_scribus;
namespace Gdiplus {
class Graphics;
class Pen;
}  // namespace Gdiplus

// Enumerations of the generators, defined with them.
enum TR_Transparent_Methode : std::int32_t;
enum TD_Transform : std::int32_t;

// Fills, gradients, textures, the decorative border and (GDI) the light
// effect are drawn only while this is on. The document turns it on while it
// paints its layers; drawing tools turn it off for their rubber bands.
// One per thread, false at start: the drawing window's band workers each
// paint the layers at once, each setting it for the layer it is at and
// putting it back when done; shared, the first band to finish switched the
// fills off under the others (seen as a band whose shapes lost their fill).
extern thread_local bool rendu_complet;

// The renderers and effects take point and ring counts as 16-bit unsigned
// values: they see at most this many of either.
inline constexpr std::int32_t kMax_points_tabpt = 65535;

class o_tab_generique : public Trectangle {
 public:
  o_tab_generique() = default;
  ~o_tab_generique() override = default;

  // ---- non-virtual
  // `sur` for p taken as a TPoint.
  bool sur_3dpoint(const T2DPOINT& p, tforme_color* style);
  void cherche_le_cadre() {}
  // Adds 1 (a list of point arrays sums it over its members).
  void cherche_max_bloc(std::int32_t& n) { n += 1; }
  // `rect` with the pen, as the rectangle (left / scale, top / scale) to
  // (right / scale, bottom / scale); `colour` is not used.
  void Montre_show_rect_cadre(Gdiplus::Graphics* graphics, double scale, std::uint32_t colour, Gdiplus::Pen* pen);

  // ---- overrides of Trectangle
  // Every kind of array copies itself; a plain Trectangle would lose it.
  node* Clone() override = 0;
  bool Is_selection_concentrique(const TPoint& p, std::int32_t& index) override { return false; }
  // The area in square twips, an integer (0 by default).
  double calcul_surface() override { return 0; }

  // ---- virtual operations, in slot order. "scale" is twips per device
  // unit; "style" is the shape's style record.
  virtual void Set_stroke_width(std::int32_t width) {}
  virtual void Set_couleur_pinceau(std::uint32_t colour) {}
  virtual void Set_epaisseur_seconde(std::int32_t width) {}
  virtual void Set_epaisseur_went(std::int32_t width) {}
  virtual void Set_brush(std::uint32_t colour) {}
  virtual void Set_brush_seconde(std::uint32_t colour) {}
  virtual void Set_Avec_deuxieme_passage(LongBool on) {}
  virtual void Set_transparent(std::int32_t value) {}
  virtual bool sur(const TPoint& p, tforme_color* style) { return false; }
  virtual bool sur_evider(const TPoint& p) { return false; }
  virtual void get_dimension_exterieur(TRect& r) {}
  virtual void Methode_Zorid_Relief(Tdbbitmap* target, Tdbbitmap* second, double scale, const TRect* clip,
                                    tforme_color* style, const TRect& area) {}
  virtual void Methode_Zorid(Tdbbitmap* target, Tdbbitmap* second, double scale, const TRect* clip,
                             tforme_color* style, bool flag, const TRect& area) {}
  virtual void Methode_Zorid_bordure_laser_neon_quest(Tdbbitmap* target, double scale, const TRect* clip,
                                                      tforme_color* style, const TRect& area) {}
  virtual void Methode_Zorid_Went(Tdbbitmap* target, Tdbbitmap* second, double scale, const TRect* clip,
                                  tforme_color* style, bool flag) {}
  virtual void affiche_poly(HDC dc, tforme_color* style) {}
  virtual void affiche_poly_gradian(HDC dc, tforme_color* style) {}
  virtual void dessine_le_contour(HDC dc, tforme_color* style) {}
  virtual void affiche_rozo(Gdiplus::Graphics* g, tforme_color* style, float scale, bool use_colour,
                            std::uint32_t colour) {}
  virtual void affiche_rozo_in_outline(Gdiplus::Graphics* g, tforme_color* style, float scale, bool use_colour,
                                       std::uint32_t colour) {}
  virtual void affiche_paint_when(HDC dc, tforme_color* style) {}
  virtual void affiche_rozo_when(Gdiplus::Graphics* g, tforme_color* style, float scale) {}
  virtual void affiche_rozo_gradian(Gdiplus::Graphics* g, tforme_color* style, float scale) {}
  virtual void affiche_paint_border_outline(HDC dc, tforme_color* style, std::int32_t n) {}
  virtual void affiche_rozo_border_outline(Gdiplus::Graphics* g, tforme_color* style, float scale,
                                           std::int32_t n) {}
  virtual void Show_3d(HDC dc, T3DShow view, tforme_color* style) {}
  // Applies d to the points; a and b are the full dial's counters.
  virtual void deforme(Tdeform* d, std::int32_t& a, std::int32_t& b) {}
  virtual std::int32_t calcul_perimetre() { return 0; }
  // `text_file`: the HPGL output; r may be null.
  virtual void hpgl_out(TStream* text_file, const TRect* r) {}
  virtual void Postscript_out_au_format_xara(TPostScript* ps, tforme_color* style) {}
  virtual void Postscript_out(TPostScript* ps, tforme_color* style) {}
  virtual void Postscript_Relief(TPostScript* ps, const Trec_Relief& relief, T_Col_point_couleur* colours) {}
  virtual void DXF_out(TDXF_File* dxf, std::uint32_t colour, std::uint32_t second_colour, std::uint16_t w,
                       std::int32_t n, const Trec_hachure* hatching) {}
  virtual void DXF_out_relief(TDXF_File* dxf, const Trec_Relief& relief, T_Col_point_couleur* colours) {}
  virtual std::int32_t Compte_nb_point() { return 0; }
  virtual void symetrie(std::int32_t axis, type_paver_grouper kind) {}
  virtual void Save_VML(TStream* stream) {}
  virtual void Save_VML_Relief(TStream* stream, const Trec_Relief& relief) {}
  virtual void Save_VML_bordure(TStream* stream, tforme_color* style) {}
  virtual void Export_POV(TpovStream* pov, tforme_color* style) {}
  virtual void Export_POV_relief(TpovStream* pov, tforme_color* style) {}
  virtual double Cherche_hauteur_correspondante(std::int32_t x) { return 0; }
  // `cap` is the line-end kind of the style.
  virtual void save_inkscape(TInkscapeStream* s, std::uint32_t colour, std::uint32_t second_colour, std::int32_t a,
                             std::int32_t b, std::int32_t c, const char* text, std::int32_t cap, std::int32_t b_trait) {}
  virtual void Save_inkscape_Relief(TInkscapeStream* s, const Trec_Relief& relief) {}
  virtual void Save_Processing_File(TProcessing_Stream* s, tforme_color* style) {}
  virtual void Out_graphity_aime_elle(TStream* f, std::uint32_t colour, const TRect& r) {}
  virtual void Save_epsai(TAI_Stream* s, tforme_color* style) {}
  virtual void Save_epsai_relief(TAI_Stream* s, const Trec_Relief& relief, T_Col_point_couleur* colours) {}
  virtual void Genere_vecteur_pour_relier_au_centre(metalist* list, std::uint32_t colour, bool flag) {}
  virtual void Positionnement_de_la_moyenne_des_points(metalist* list, std::uint32_t colour, bool flag) {}
  virtual LongBool Genere_vecteur_pour_relier_au_centre_de_graviter(metalist* list, std::uint32_t colour,
                                                                    bool flag) {
    return 0;
  }
  virtual void Tree_enum(node_tree_objet* tree, node_tree::entry parent) {}
  using node::Tree_enum;
  virtual void inverse_symetrie(std::int32_t axis) {}
  virtual void Ajouter_chemin_lumineux(std::int32_t a, std::int32_t b, bool* flag, metalist* list,
                                       TR_Transparent_Methode method, std::uint32_t colour, bool flag2) {}
  virtual void Dessiner_une_ligne_progressive(metalist* list, std::int32_t a, std::int32_t b, bool f1, bool f2,
                                              std::uint32_t colour) {}
  virtual void affiche_poly_relief(HDC dc, const Trec_Relief& relief, T_Col_point_couleur* colours) {}
  virtual void affi_gdi_plus_poly_relief(HDC dc, Gdiplus::Graphics* g, std::uint16_t w, const Trec_Relief& relief,
                                         T_Col_point_couleur* colours, double scale) {}
  virtual void affi_gdi_plus_poly_rayon_by_dot(HDC dc, Gdiplus::Graphics* g, std::uint16_t w, tforme_color* style,
                                               const TRec_Rayon& rays, T_Col_point_couleur* colours, double scale) {}
  virtual void affi_gdi_plus_poly_rayon(HDC dc, Gdiplus::Graphics* g, std::uint16_t w, tforme_color* style,
                                        const TRec_Rayon& rays, T_Col_point_couleur* colours, double scale) {}
  virtual void affi_gdi_plus_poly_projection_vers_un_point_de_fuite(Gdiplus::Graphics* g, tforme_color* style,
                                                                    float scale, metalist* list) {}
  virtual void Genere_des_rayons(metalist* list, std::int32_t a, std::int32_t b, std::int32_t c, tforme_color* style,
                                 std::uint32_t colour, bool f1, bool f2, bool f3) {}
  virtual void Dessiner_des_crochets(metalist* list, TD_Transform t) {}
  virtual std::int32_t Chercher_la_position_correspondante(std::int32_t y) { return 0; }
  virtual void Scribus_out(TStream_scribus* s, const TRect& r, std::uint32_t colour, std::uint32_t second_colour,
                           std::int32_t a, std::int32_t b, std::int32_t c) {}
  virtual void Reality_virtuel(TStream* f, std::int32_t thickness, std::uint32_t colour) {}
  virtual void Afficher_chaque_segment(HWND window, metalist* list, std::uint32_t colour) {}
  virtual void Cotation_tracer_special_is_avec_des_splines(metalist* list, std::int32_t a, double b, bool f1,
                                                           bool f2) {}
  virtual void Tab_Out_canvas(TStream* f, const TPoint& p, const Point2D& q, tforme_color* style) {}
  virtual void Determiner_le_millieu_de_l_ensemble(TPoint& p) {}
  virtual void Ajouter_des_droites_a_la_base(metalist* list) {}
  virtual void Les_encadrer(metalist* list) {}
  virtual void Invert_xy() {}
  virtual void Cherche_l_axe_central(std::int32_t& lo, std::int32_t& hi) {}
  virtual void Intervertir_x(std::int32_t x0) {}
  virtual void Cercle_colorimetrique(void* layer, std::int32_t cx, std::int32_t cy) {}
  virtual void Decomposer_ce_cercle_en_segment(void* layer) {}
  virtual void Get_cotation_value(std::string& text) {}
  virtual LongBool Ray_trace(const TPoint& p, double& d, std::int32_t tolerance) { return 0; }
  virtual void Delimiter_le_tracer(tforme_color* style) {}
  // A GDI region of the array; none (0) by default.
  virtual void Get_region(HRGN& region, tforme_color* style) { region = nullptr; }
  virtual double indiquer_la_distance_mini_d_approche(metalist* markers, tforme_color* other, tforme_color* own,
                                                      double& d, T2DPOINT& bubble) {
    return 0.0;
  }
  virtual LongBool is_it_a_convexe_polygone(LongBool& several_rings, LongBool& closed) {
    several_rings = 0;
    closed = 0;
    return 0;
  }
  virtual void Out_xaml(TStream* f, std::int32_t* p, tforme_color* style) {}
};

// The point array proper.
//   nw = 0: the Npt points form one open polyline;
//   nw = 1: one closed polygon (tabw[0] = Npt);
//   nw > 1: nw closed rings one after the other, ring k made of tabw[k - 1]
//           points, painted as one polygon with the style's fill rule.
// Rings of closed shapes end with a repeat of their first point. The
// design numbers both tables from 1; here tab[0] is point 1.
class o_tabpt : public o_tab_generique {
 public:
  // Create (n, m): Npt := n, nw := m. With n > 0, `tab` gets n points
  // (zeroed here) and, with m > 0, `tabw` m counts; m = 1 sets the first
  // count to n. With n <= 0 nothing is allocated. `rect` is (0, 0, 0, 0),
  // not visible, no texture. An allocation the system refuses leaves an
  // empty array (Npt := 0, no tables) and is said through the program's
  // failure report (Afficher_un_echec), with the table and its size.
  o_tabpt(std::int32_t n, std::int32_t m);
  // Create_tab: Create (n, m), copies n points and m counts (each when its
  // table exists and the source is given), then the bounding rectangle.
  o_tabpt(std::int32_t n, std::int32_t m, const T2DPOINT* points, const std::int32_t* counts);
  ~o_tabpt() override;
  o_tabpt(const o_tabpt&) = delete;
  o_tabpt& operator=(const o_tabpt&) = delete;

  static o_tabpt* Create(std::int32_t n, std::int32_t m) { return new o_tabpt(n, m); }
  static o_tabpt* Create_tab(std::int32_t n, std::int32_t m, const T2DPOINT* points, const std::int32_t* counts) {
    return new o_tabpt(n, m, points, counts);
  }

  // ---- fields, in declared order
  std::int32_t Npt = 0;           // number of points
  std::int32_t nw = 0;            // number of rings
  std::int32_t* tabw = nullptr;   // ring counts, owned; null when none
  T2DPOINT* tab = nullptr;        // points, owned; null when Npt <= 0

  // Npt as the 16-bit consumers see it: 0..65535.
  std::int32_t Npt_16() const;

  // A deep copy of the same class.
  node* Clone() override;
  // Negates y of every point when there are at least two; `rect` is kept.
  void inverse() override;
  // The bounding rectangle: (2147483647, 2147483647, -2147483647,
  // -2147483647) when there is no point; a flat box gets a thickness of 1.
  void get_dimension_exterieur(TRect& r) override;
  // fait once per ring when nw >= 2, else once with every point; then rect.
  void deforme(Tdeform* d, std::int32_t& a, std::int32_t& b) override;

  // ---- GDI renderer, stroke effects, border outline, relief (o_tabpt_gdi*.cpp)
  // GDI in document twips through the DC's mapping; the shape has selected
  // its pen, brush, raster operation and fill mode (o_tabpt_gdi.cpp). The
  // style may be null for affiche_poly (an open array is then a polyline).
  void affiche_poly(HDC dc, tforme_color* style) override;
  // The outline alone, without the last segment (or each ring's first).
  void dessine_le_contour(HDC dc, tforme_color* style) override;
  // A stroke whose width goes from epaisseur to epaisseur_went.
  void affiche_paint_when(HDC dc, tforme_color* style) override;

  // Stroke effects, light and decorative border (o_tabpt_gdi_effets.cpp).
  // Size R of the decorative strokes: round(mean segment length / 1.5),
  // 0 below two points.
  std::int32_t local_get_rayon() const;
  // GDI decorative strokes of an open array, R from local_get_rayon.
  void dessin_colier_sur_spline(HDC dc, tforme_color* style, std::int32_t r);
  void dessin_rubalise_sur_spline(HDC dc, tforme_color* style, std::int32_t r);
  void dessin_maillon_sur_spline(HDC dc, tforme_color* style, std::int32_t r);
  void dessin_spline_avec_Empennage(HDC dc, tforme_color* style);
  void dessin_Epaissir(HDC dc, tforme_color* style);
  // The light effect of rec_lumiere (when on): GDI in twips, GDI+ with
  // every length divided by scale (twips per device unit).
  void dessin_lumiere(HDC dc, tforme_color* style);
  void rozo_lumiere(Gdiplus::Graphics* g, tforme_color* style, float scale);
  // The decorative (laser) border: etape strokes narrowing from bordure to
  // epaisseur. The callers test rendu_complet and avec_bordure.
  void dessin_bordure(HDC dc, tforme_color* style);
  void dessin_bordure_avec_rozo(Gdiplus::Graphics* g, tforme_color* style, float scale);

  // Border outline: a band of n twips along one side of every segment
  // (o_tabpt_gdi_outline.cpp).
  void affiche_paint_border_outline(HDC dc, tforme_color* style, std::int32_t n) override;
  void affiche_rozo_border_outline(Gdiplus::Graphics* g, tforme_color* style, float scale,
                                   std::int32_t n) override;

  // Relief, vanishing-point projection and rays (o_tabpt_gdi_relief.cpp).
  // `colours` are the relief's stops, read only with
  // check_multiple_color_relief (null otherwise is fine). With GDI+, `w`
  // is the alpha (0..255) the relief is painted with.
  void affiche_poly_relief(HDC dc, const Trec_Relief& relief, T_Col_point_couleur* colours) override;
  void affi_gdi_plus_poly_relief(HDC dc, Gdiplus::Graphics* g, std::uint16_t w, const Trec_Relief& relief,
                                 T_Col_point_couleur* colours, double scale) override;
  // The ordinary relief into a metafile being recorded; `reference` is the
  // screen DC the recording measures against.
  void affiche_poly_meta_relief(HDC dc, HDC reference, const Trec_Relief& relief);
  // With a graphics object the triangles are painted; with none and a list,
  // each becomes a new path shape appended to the list.
  void affi_gdi_plus_poly_projection_vers_un_point_de_fuite(Gdiplus::Graphics* g, tforme_color* style, float scale,
                                                            metalist* list) override;
  void affi_gdi_plus_poly_rayon(HDC dc, Gdiplus::Graphics* g, std::uint16_t w, tforme_color* style,
                                const TRec_Rayon& rays, T_Col_point_couleur* colours, double scale) override;
  void affi_gdi_plus_poly_rayon_by_dot(HDC dc, Gdiplus::Graphics* g, std::uint16_t w, tforme_color* style,
                                       const TRec_Rayon& rays, T_Col_point_couleur* colours, double scale) override;

  // Gradient stroke and multi-colour variable width (o_tabpt_gdi_degrade.cpp).
  // Each segment but the last (of each ring) a band of half-width
  // `epaisseur`, filled and outlined in the colour of the stops at its
  // place; a random colour per segment without stops.
  void affiche_poly_gradian(HDC dc, tforme_color* style) override;
  // The stroke whose hue follows the shape's colour curve; the style must
  // be a `tforme_tab` with a colour curve, else nothing is drawn. Widths in
  // twips from `epaisseur` to `epaisseur_went`; GDI has no alpha, so the
  // line transparency is not shown.
  void affiche_paint_when_multi_color(HDC dc, tforme_color* style);
  // ---- end GDI

  // ---- GDI+ renderer, gradients, variable widths (o_tabpt_gdiplus*.cpp)
  // Fill (plain, texture or gradient), second pass, main stroke, stroke
  // effects, dash patterns, light, decorative border, regular circles.
  void affiche_rozo(Gdiplus::Graphics* g, tforme_color* style, float scale, bool use_colour,
                    std::uint32_t colour) override;
  // The wireframe view: every ring as an open polyline, one unit wide.
  void affiche_rozo_in_outline(Gdiplus::Graphics* g, tforme_color* style, float scale, bool use_colour,
                               std::uint32_t colour) override;
  // Variable width from `epaisseur` to `epaisseur_went`, or the multi-colour
  // stroke when the shape has a colour list.
  void affiche_rozo_when(Gdiplus::Graphics* g, tforme_color* style, float scale) override;
  // Each segment a band in the colour of the stops at its place.
  void affiche_rozo_gradian(Gdiplus::Graphics* g, tforme_color* style, float scale) override;
  // The part of affiche_rozo for arrays of two rings or more.
  void Rozo_multi_poly(Gdiplus::Graphics* g, tforme_color* style, float scale, bool use_colour,
                       std::uint32_t colour);
  // The points drawn by the path's pencil-sketch painter (extra line styles).
  void Tracer_le_style_de_ligne_extra(Gdiplus::Graphics* g, tforme_color* style, float scale);
  // The direction marks along an array of at most one ring; called by the
  // list after its arrays are drawn.
  void rozo_une_marque_de_directionnelle(Gdiplus::Graphics* g, tforme_color* style, float scale);
  // The multi-colour variable-width stroke (hues from the shape's colour list).
  void affiche_rozo_when_multi_color(Gdiplus::Graphics* g, tforme_color* style, float scale);
  // ---- end GDI+

  // ---- own renderer (o_tabpt_zorid*.cpp)
  // Device pixels: a point (x, y) in twips paints at (x / scale - X0,
  // y / scale - Y0), (X0, Y0) the own renderer's origin (origine_zorid).
  // `area` is the band being painted (inclusive bounds): every pixel these
  // operations write lies in it, so band workers sharing one bitmap never
  // write the same pixel and the bands together give the pixels of one
  // band. With flag (skip) set nothing is drawn.
  // Fill (rendu_complet on), second pass, outline; one-pixel outline of the
  // rings into `second` when given.
  void Methode_Zorid(Tdbbitmap* target, Tdbbitmap* second, double scale, const TRect* clip, tforme_color* style,
                     bool flag, const TRect& area) override;
  // The closed rings filled with the style's plain colour (whole runs per
  // row), texture picture or gradient (pixel by pixel); boundary pixels are
  // left to the outline.
  // `area` null: the whole bitmap. clip is not used.
  void Zorid_Fill_polygone(Tdbbitmap* target, tforme_color* style, const TRect* clip, double scale,
                           const TRect* area = nullptr);
  // Every segment extruded towards the relief's angle over its depth.
  void Methode_Zorid_Relief(Tdbbitmap* target, Tdbbitmap* second, double scale, const TRect* clip,
                            tforme_color* style, const TRect& area) override;
  // Stamps (square, disc, frame) whose size goes from epaisseur to
  // epaisseur_went along the array; `clip` is the band (null: the bitmap).
  void Methode_Zorid_Went(Tdbbitmap* target, Tdbbitmap* second, double scale, const TRect* clip,
                          tforme_color* style, bool flag) override;
  // The laser and neon border: each segment as a thick integer line of
  // half-width (bordure div s) div 2, s = round(scale).
  void Methode_Zorid_bordure_laser_neon_quest(Tdbbitmap* target, double scale, const TRect* clip,
                                              tforme_color* style, const TRect& area) override;
  // Edge growth: parallel lines or bands along each segment, built with
  // the layer's drawing interface from the settings `rec_croissance`.
  void Croissance_des_bords(class TCalque* layer);
  // The luminous trail of a single-ring array: a temporary open path
  // through its points (repeats left out) in `colour` lays its glow into
  // the list (model/o_tabpt_lumineux.cpp). Nothing for several rings.
  void Ajouter_chemin_lumineux(std::int32_t a, std::int32_t b, bool* flag, metalist* list,
                               TR_Transparent_Methode method, std::uint32_t colour, bool flag2) override;
  // ---- end own renderer

  // ---- geometry, hit tests, distances, generated figures (o_tabpt_geometrie*.cpp)
  // Hit tests (o_tabpt_geometrie.cpp). Points in twips.
  // Open polyline: within Max_epaisseur div 2 of a segment (220 when no
  // style); rings: inside an odd number of them (a ring in a ring is a hole).
  bool sur(const TPoint& p, tforme_color* style) override;
  // Inside any ring, holes ignored; false for an open polyline.
  bool sur_evider(const TPoint& p) override;
  // True when some segment spans p on x or on y; d := rounded distance from
  // p to the line of the LAST such segment (not the nearest).
  bool Is_selection_concentrique(const TPoint& p, std::int32_t& d) override;
  // The nearest projection of p on a segment within `tolerance` into d.
  LongBool Ray_trace(const TPoint& p, double& d, std::int32_t tolerance) override;
  // A new region of the rings with the style's fill rule; the caller owns it.
  void Get_region(HRGN& region, tforme_color* style) override;
  LongBool is_it_a_convexe_polygone(LongBool& several_rings, LongBool& closed) override;

  // Extents, centres, counts and measures (o_tabpt_geometrie_mesures.cpp).
  void deplace(std::int32_t dx, std::int32_t dy) override;
  std::int32_t max_x();  // -2147483647 without points
  std::int32_t min_x();  // 2147483647 without points
  // The plain bounding rectangle into `rect` (no flat-box rule).
  void cherche_le_cadre();
  using Trectangle::get_centre;
  // Centre of get_dimension_exterieur, div 2 truncating.
  void get_centre(TPoint& p);
  // cherche_le_cadre, then the centre of `rect`.
  void Get_millieu_de_ces_points(TPoint& p);
  // Mean of the points (p untouched with several rings or no point).
  void Determiner_le_millieu_de_l_ensemble(TPoint& p) override;
  std::int32_t Compte_nb_point() override;
  // Square twips for rings (holes subtracted for two nested rings), the
  // length for an open polyline; an integer value.
  double calcul_surface() override;
  // Sum of the rounded segment lengths, twips.
  std::int32_t calcul_perimetre() override;
  // Mirror about axis / 2 (the caller passes twice the line's coordinate):
  // x for gp_symetrie_horizontal, y otherwise; then rect.
  void symetrie(std::int32_t axis, type_paver_grouper kind) override;
  void inverse_symetrie(std::int32_t axis) override;  // y := axis - y
  void Intervertir_x(std::int32_t x0) override;       // x := 2 x0 - x
  void Invert_xy() override;                          // swaps x and y
  void Cherche_l_axe_central(std::int32_t& lo, std::int32_t& hi) override;
  // Height at x of an open polyline whose x grows, in tenths of a twip.
  double Cherche_hauteur_correspondante(std::int32_t x) override;
  // The abscissa where the polyline reaches y; 0 when none.
  std::int32_t Chercher_la_position_correspondante(std::int32_t y) override;
  // "tableau de N points" and one node per point (property tree).
  void Tree_enum(node_tree_objet* tree, node_tree::entry parent) override;
  using o_tab_generique::Tree_enum;

  // Minimal approach distance to another shape (o_tabpt_geometrie_distance.cpp).
  // Answers the new d (twips), 1e36 when nothing was measured.
  double indiquer_la_distance_mini_d_approche(metalist* markers, tforme_color* other, tforme_color* own,
                                              double& d, T2DPOINT& bubble) override;

  // Generated figures (o_tabpt_geometrie_figures*.cpp): path shapes added to
  // `list` (or to the layer given as `list`/`layer`, a TCalque).
  void Genere_vecteur_pour_relier_au_centre(metalist* list, std::uint32_t colour, bool rainbow) override;
  void Positionnement_de_la_moyenne_des_points(metalist* list, std::uint32_t colour, bool rainbow) override;
  LongBool Genere_vecteur_pour_relier_au_centre_de_graviter(metalist* list, std::uint32_t colour,
                                                            bool rainbow) override;
  // One wedge per segment to `centre`; always false.
  LongBool Relier_ce_tableau_a_ce_point(const TPoint& centre, metalist* list, std::uint32_t colour, bool rainbow);
  // The wedge (a, b, centre) named "Quartier N° index".
  void Deux_points_relier_au_centre(std::int32_t index, metalist* list, const T2DPOINT& a, const T2DPOINT& b,
                                    const TPoint& centre, std::uint32_t colour, bool rainbow);
  void Dessiner_une_ligne_progressive(metalist* list, std::int32_t w1, std::int32_t w2, bool reverse,
                                      bool symmetric, std::uint32_t colour) override;
  // a: angle in degrees, b: length in twips, c: rays per segment; f1: use the
  // relief stops, f2: HLS blend, f3: squared blend.
  void Genere_des_rayons(metalist* list, std::int32_t a, std::int32_t b, std::int32_t c, tforme_color* style,
                         std::uint32_t colour, bool f1, bool f2, bool f3) override;
  // `list` is the path's node list: emptied and rebuilt from the points.
  void Dessiner_des_crochets(metalist* list, TD_Transform t) override;
  void Afficher_chaque_segment(HWND window, metalist* list, std::uint32_t colour) override;
  void Ajouter_des_droites_a_la_base(metalist* layer) override;
  void Les_encadrer(metalist* layer) override;
  void Decomposer_ce_cercle_en_segment(void* layer) override;
  void Cercle_colorimetrique(void* layer, std::int32_t cx, std::int32_t cy) override;
  // Outline of the stroke going from epaisseur to epaisseur_went, in the
  // active layer.
  void Delimiter_le_tracer(tforme_color* style) override;
  // Replaces the members of `list` (not freed: the list stops owning them)
  // by the closed outline of half width a around the dimension line.
  void Cotation_tracer_special_is_avec_des_splines(metalist* list, std::int32_t a, double b, bool f1,
                                                   bool f2) override;
  // ---- end geometry

  // ---- export writers (o_tabpt_export*.cpp)
  // PostScript, Xara and Illustrator (o_tabpt_export_ps.cpp).
  void Postscript_out(TPostScript* ps, tforme_color* style) override;
  void Postscript_Relief(TPostScript* ps, const Trec_Relief& relief, T_Col_point_couleur* colours) override;
  void Postscript_out_au_format_xara(TPostScript* ps, tforme_color* style) override;
  void Save_epsai(TAI_Stream* s, tforme_color* style) override;
  void Save_epsai_relief(TAI_Stream* s, const Trec_Relief& relief, T_Col_point_couleur* colours) override;
  // DXF and HPGL (o_tabpt_export_cad.cpp). HPGL y is r->bottom - y.
  void hpgl_out(TStream* text_file, const TRect* r) override;
  // "x,y" in decimal, no blanks.
  static void file_xy_out(TStream* f, std::int32_t x, std::int32_t y);
  void DXF_out(TDXF_File* dxf, std::uint32_t colour, std::uint32_t second_colour, std::uint16_t w,
               std::int32_t n, const Trec_hachure* hatching) override;
  void DXF_out_relief(TDXF_File* dxf, const Trec_Relief& relief, T_Col_point_couleur* colours) override;
  // SVG, VML, XAML, canvas, InkML, GML (o_tabpt_export_web.cpp).
  // a: width (twips), b: fill opacity 0..255, c: line style, text: the id,
  // b_trait: stroke opacity 0..255 (the pen has its own transparency).
  void save_inkscape(TInkscapeStream* s, std::uint32_t colour, std::uint32_t second_colour, std::int32_t a,
                     std::int32_t b, std::int32_t c, const char* text, std::int32_t cap, std::int32_t b_trait) override;
  void Save_inkscape_Relief(TInkscapeStream* s, const Trec_Relief& relief) override;
  // The gradient stroke as the window paints it: each segment in its stop
  // colour, unfilled (o_tabpt_export_gradian.cpp).
  void save_inkscape_gradian(TInkscapeStream* s, tforme_color* style);
  void Postscript_gradian(TPostScript* ps, tforme_color* style);
  void Save_VML(TStream* stream) override;
  void Save_VML_Relief(TStream* stream, const Trec_Relief& relief) override;
  void Save_VML_bordure(TStream* stream, tforme_color* style) override;
  void Out_xaml(TStream* f, std::int32_t* p, tforme_color* style) override;
  void Tab_Out_canvas(TStream* f, const TPoint& p, const Point2D& q, tforme_color* style) override;
  void Out_inkml(TStream* stream) override;
  void Out_graphity_aime_elle(TStream* f, std::uint32_t colour, const TRect& r) override;
  // POV-Ray, Processing, Scribus, VRML (o_tabpt_export_scene.cpp).
  void Export_POV(TpovStream* pov, tforme_color* style) override;
  void Export_POV_relief(TpovStream* pov, tforme_color* style) override;
  void Save_Processing_File(TProcessing_Stream* s, tforme_color* style) override;
  // a: width (twips), b: line style, c: transparency (255 opaque); r unused.
  void Scribus_out(TStream_scribus* s, const TRect& r, std::uint32_t colour, std::uint32_t second_colour,
                   std::int32_t a, std::int32_t b, std::int32_t c) override;
  // The whole array as one page object: c1 line colour (c2 when width is
  // 0), c2 fill colour.
  void Scribus_out_monopoly(TStream_scribus* s, std::uint32_t c1, std::uint32_t c2, std::int32_t width,
                            std::int32_t line_style, std::int32_t transparency);
  void Reality_virtuel(TStream* f, std::int32_t thickness, std::uint32_t colour) override;
  // ---- end export writers

 protected:
  // Copies the tables of `from` into this array (same counts).
  void copier_de(const o_tabpt& from);
};

// A point array that paints itself in `une_couleur` whatever the style
// says: the filled arrowheads of dimension lines.
class o_tabpt_coter : public o_tabpt {
 public:
  o_tabpt_coter(std::int32_t n, std::int32_t m, std::uint32_t couleur) : o_tabpt(n, m), une_couleur(couleur) {}
  o_tabpt_coter(std::int32_t n, std::int32_t m, const T2DPOINT* points, const std::int32_t* counts,
                std::uint32_t couleur)
      : o_tabpt(n, m, points, counts), une_couleur(couleur) {}

  std::uint32_t une_couleur;  // Windows RGB

  node* Clone() override;
  // The plain GDI painting without the decorative border.
  void affiche_poly(HDC dc, tforme_color* style) override;
  // nw 0 or 1 only: a filled polygon with an outline of the inverted colour
  // (nw = 1) or a closed outline (nw = 0), in device units of
  // twips div round(scale). use_colour and colour are not used.
  void affiche_rozo(Gdiplus::Graphics* g, tforme_color* style, float scale, bool use_colour,
                    std::uint32_t colour) override;
  double calcul_surface() override { return 0; }
  // The whole array as one page object in `une_couleur` (line and fill);
  // r and the two colours are not used.
  void Scribus_out(TStream_scribus* s, const TRect& r, std::uint32_t colour, std::uint32_t second_colour,
                   std::int32_t a, std::int32_t b, std::int32_t c) override {
    Scribus_out_monopoly(s, une_couleur, une_couleur, a, b, c);
  }
};
