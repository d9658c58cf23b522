#pragma once
// The bounded element `Trectangle`: a node with a bounding rectangle in
// twips, the base of the style record and so of every shape, point array,
// tool and control-centre widget. It answers geometric questions about its
// rectangle, tells which selection handle lies under a point and paints
// the selection in the three renderers of the drawing window (GDI, GDI+
// and the own renderer into a `Tdbbitmap`).
//
// Sections of the class: construction; fields; accessors and geometry;
// virtual operations in slot order; overrides of `node`; selection
// painters (defined in selection_handles.cpp).

#include <cstdint>  // int32_t
#include <string>

#include "foundation/geometry_types.h"  // T2DPOINT
#include "model/selection_handles.h"    // TDemiCercle, TTroisQuartCercle
#include "model/u_object.h"             // node
#include "platform/base/types.h"        // TRect, TPoint, HDC, COLORREF, LongBool

class Tdbbitmap;  // foundation/u_fast_bitmap_db.h
namespace Gdiplus {
class Graphics;
class Pen;
}  // namespace Gdiplus

// What a hit test found under the point. The values are stored in undo
// records and compared across the program: keep them in this order.
enum tsur : std::int32_t {
  TSur_rien = 0,
  TSur_total,
  TSur_courbe,
  TSur_haut_gauche,
  TSur_haut_droit,
  TSur_bas_gauche,
  TSur_bas_droit,
  TSur_point_ligne,
  TSur_Spline,
  TSur_lasso,
  TSur_circle,  // 10
  TSur_sphere,
  TSur_sur_rotation,
  TSur_centre,
  TSur_millieu_haut,
  TSur_millieu_bas,  // 15
  TSur_millieu_gauche,
  TSur_millieu_droit,
  TSur_rectarond,
  TSur_depla_gauche,
  TSur_depla_droit,  // 20
  TSur_depla_haut,
  TSur_depla_bas,
  TSur_pan,
  TSur_cotation,
  TSur_deplacement_une_ligne,  // 25
  TSur_deplacement_parralelle,
  TSur_deplacement_rotation,
  TSur_deplacement_perpendiculaire,
  TSur_selection,
  TSur_bicubic,  // 30
  TSur_groupe,
  TSur_size_groupe,
  Tsur_premier_point_degra,
  Tsur_deuxieme_point_degra,
  Tsur_depla_texture,  // 35
  Tsur_echelle_texture,
  Tsur_rotation_bitmap,
  Tsur_le_centre,
  Tsur_une_interpolation,
  Tsur_organigrame_gauche,  // 40
  Tsur_organigrame_haut,
  Tsur_organigrame_droit,
  Tsur_organigrame_bas  // 43
};

// The tool kinds, shared by the tool owner, the tools and the hit tests.
enum enum_outils : std::int32_t {
  outil_rien = 0,
  outil_lasso = 1,  // the zoom tool
  outil_fleche = 2,
  outil_ovale = 3,
  outil_ligne = 4,
  outil_rectangle = 5,
  outil_rectarond = 6,
  outil_spline = 7,
  outil_arc = 8,
  outil_text = 9,
  outil_rotation = 10,
  outil_sphere = 11,
  outil_bezier = 12,
  outil_italique = 13,
  outil_Comete = 14,
  outil_ciseau = 15,
  outil_multiple = 16,
  outil_spline_quadra = 17,
  outil_hand = 18,
  outil_start = 19,
  outil_losange = 20,
  outil_flecher = 21,
  outil_triangle = 22
};

// The kind of grouping of a group shape; the two symmetries also choose
// the mirror axis (`gp_symetrie_horizontal` mirrors left-right).
enum type_paver_grouper : std::int32_t {
  gp_paver = 0,
  gp_grouper = 1,
  gp_symetrie_vertical = 2,
  gp_symetrie_horizontal = 3,
  gp_indicer = 4
};

// The views of the 3-D mesh window; defined with that window
// (`T3D_perpective` = 3 and the following are the perspective views).
enum T3DShow : std::int32_t;

class Trectangle : public node {
 public:
  // ---- construction (every constructor leaves `visible` true, `texture` empty)
  Trectangle();  // Create: (0, 0, 1, 1)
  // create: normalised, Left <= Right and Top <= Bottom.
  Trectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  // create_rect: the rectangle exactly as given, not normalised.
  explicit Trectangle(const TRect& r);
  ~Trectangle() override = default;

  // create_lh: create(x, y, x + width, y + height).
  static Trectangle* create_lh(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
  static Trectangle* create_rect(const TRect& r) { return new Trectangle(r); }

  // ---- fields, in declared order
  TRect rect{0, 0, 1, 1};  // bounding rectangle, twips
  bool visible = true;
  std::string texture;     // file name of the element's texture; empty when none

  // ---- accessors and geometry (twips; div 2 truncates toward zero)
  void Set_rect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b);  // as given
  std::int32_t left() const;    // min(Left, Right)
  std::int32_t right() const;   // max(Left, Right)
  std::int32_t top() const;     // min(Top, Bottom)
  std::int32_t bottom() const;  // max(Top, Bottom)
  // Raw differences: negative for an unnormalised rectangle.
  std::int32_t la_largeur() const { return rect.right - rect.left; }
  std::int32_t la_hauteur() const { return rect.bottom - rect.top; }
  std::int32_t get_millieu_x() const;  // (Left + Right) div 2
  std::int32_t get_millieu_y() const;  // (Top + Bottom) div 2
  // x = Left + (Right - Left) div 2, y likewise.
  void get_centre(std::int32_t& x, std::int32_t& y) const;
  // ((Left + Right) div 2, (Top + Bottom) div 2).
  void get_centre_var(TPoint& p) const;
  // Twice the coordinate of the symmetry axis: Left + Right for
  // gp_symetrie_horizontal, else Top + Bottom.
  std::int32_t get_axe(type_paver_grouper kind) const;
  // Height x width. The original multiplies in 32 bits and overflows past
  // about 46 000 twips a side; the product is taken in 64 bits here.
  std::int64_t calcul_surface_carre() const;
  // Left and Top inclusive, Right and Bottom exclusive.
  bool inPt(const TPoint& p) const;
  // Calls the virtual Is_selection; -1 for a hit, 0 otherwise.
  LongBool is_selection_vtype(const T2DPOINT& p, double& distance);

  // Read-only properties of the design.
  const TRect& rrect() const { return rect; }
  std::int32_t lleft() const { return left(); }
  std::int32_t rright() const { return right(); }
  std::int32_t ttop() const { return top(); }
  std::int32_t bbottom() const { return bottom(); }
  std::int32_t lla_largeur() const { return la_largeur(); }
  std::int32_t lla_hauteur() const { return la_hauteur(); }

  // ---- new virtual operations, in slot order; scales are twips per
  // device pixel, clip rectangles are in device pixels.
  // 1. Own-renderer selection of the element: nothing by default.
  virtual void Zorid_selection(Tdbbitmap* bitmap, const TRect& clip, float scale, bool flag) {}
  // 2. Own-renderer corner handles and pastille.
  virtual void Zorid_Quatre_coin(Tdbbitmap* bitmap, float scale, const TRect& clip);
  // 3. Own-renderer control points: nothing by default.
  virtual void Zorid_dessine_point_controle(Tdbbitmap* bitmap, const TRect& clip, float scale) {}
  // 4. GDI tangent marks: nothing by default.
  virtual void Paint_tangente(HDC dc) {}
  // 5. GDI+ tangent marks of Bézier paths: nothing by default.
  virtual void Rozo_Tangent_de_bezier(Gdiplus::Graphics* g, float scale, LongBool flag) {}
  // 6. GDI+ centre mark.
  virtual void Rozo_center_position(Gdiplus::Graphics* g, float scale);
  // 7. GDI+ selection: handles, frame (when `frame`) and rotation pastille
  // (when `pastille`); `unused` is not read by this default.
  virtual void Rozo_selection(HDC dc, Gdiplus::Graphics* g, float scale, bool unused, bool pastille, bool frame);
  // 8. GDI selection, in document twips through the dc's mapping.
  virtual void Paint_selection(HDC dc, enum_outils tool, bool frame);
  // 9. Which handle lies under p (twips); may set distance.
  virtual tsur Sur_selection(const TPoint& p, enum_outils tool, double& distance);
  // 10. The same in a 3-D view: TSur_rien by default.
  virtual tsur Sur_selection_avec_vue_selon_3d(const T2DPOINT& p, T3DShow view) { return TSur_rien; }
  // 11. Inside the rectangle, or within 50 twips of its top or left edge.
  // The distance is not written by this default.
  virtual bool Is_selection(const TPoint& p, double& distance);
  // 12. distance := rounded distance from the centre when p is inside,
  // else 2147483647; always false.
  virtual bool Is_selection_concentrique(const TPoint& p, std::int32_t& distance);
  // 13. Left = Right and Top = Bottom.
  virtual bool vide();
  // 14. Negates Top and Bottom.
  virtual void inverse();
  // 15. Area in square twips.
  virtual double calcul_surface();
  // 16. The label of a bitmap button; nullptr when none.
  virtual const char* Get_libeller_du_bitmap() { return nullptr; }
  // 17. True for the digit-kind (parametric) shapes.
  virtual bool Is_a_digit_kind_forme() { return false; }

  // ---- overrides of node
  // Outline of `rect` with the dc's current pen and a null brush.
  void plot(HDC dc) override;
  node* Clone() override;  // a plain Trectangle from `rect`
  void deplace(std::int32_t dx, std::int32_t dy) override;
  // "x=" Left " y=" Top " l=" Right " h=" Bottom, numbers in 4 characters.
  std::string Listage() override;
  // "rect=" Left "," Top "," Right "," Bottom CR LF.
  void Export_ato(TStream* stream, bool& flag, HWND window) override;

  // ---- class identity: true when the element's dynamic class is exactly
  // the named one (the design tests a few shape classes that live in
  // higher layers, e.g. "Tforme_TBitMap", "tforme_groupe").
  bool Est_de_la_classe(const char* class_name) const;

  // ---- selection painters (selection_handles.cpp)
  // GDI, document twips.
  void Paint_quatre_demi_cercle(HDC dc);
  void Paint_quatre_coin(HDC dc);
  void Demi_cercle(HDC dc, std::int32_t x, std::int32_t y, std::int32_t radius, std::int32_t step, TDemiCercle kind);
  void Trois_quart_cercle(HDC dc, std::int32_t x, std::int32_t y, std::int32_t radius, std::int32_t step,
                          TTroisQuartCercle kind);
  // The four side-handle rectangles around the raw fields, margin a.
  void Obtenir_les_quatres_rectangles(TRect& gauche, TRect& droit, TRect& haut, TRect& bas, std::int32_t a) const;
  // Red and white chequered frame, 4 device pixels wide.
  void Bicolor_red_white_border_with_gdi(HDC dc);
  // GDI+, view pixels: twips divided by round(scale).
  void Rozo_quatre_coin(Gdiplus::Graphics* g, float scale);
  void Rozo_Quatre_poignet(Gdiplus::Graphics* g, float scale);
  void Rozo_Positionnement_rotation(Gdiplus::Graphics* g, float scale, COLORREF colour);
  void Chrome_color_Interface_sobre_with_gdi_plus(Gdiplus::Graphics* g, float scale);
  void Chrome_color_red_white_border_with_gdi_plus(Gdiplus::Graphics* g, float scale);
  // Four lines pushed out by `offset` from the edges (view pixels); count unused.
  void Rozo_les_bordures_avec_ce_pinceau(Gdiplus::Graphics* g, Gdiplus::Pen* pen, std::int32_t offset,
                                          std::int32_t count, double l, double r, double t, double b);
  // Own renderer: coordinates / scale - the view's pixel origin.
  void Zorid_Quatre_poignet(Tdbbitmap* bitmap, float scale);
  void Zorid_Pastille_rotation(Tdbbitmap* bitmap, float scale, const TRect& clip);
  // Decorations of the main frame (GDI, the dc's own units).
  void Alias(HDC dc, std::int32_t n);
  void Dessine_un_rond_lumineux(HDC dc, COLORREF colour);
  void Dessine_un_rond_d_une_couleur_a_l_autre(HDC dc, COLORREF colour1, COLORREF colour2);
};

// `TVrai_rectangle` keeps, beside the normalised rectangle, the rectangle
// as it was given.
class TVrai_rectangle : public Trectangle {
 public:
  TVrai_rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, const TRect& vrai);
  TRect Vrai{};  // not normalised
};
