#pragma once
// The point-array shape `tforme_tab`: the base of every element whose drawn
// outline is a list of flattened point arrays (the path shapes, the
// stroke-font text, the comet). It owns an `o_listtabpt` and fills the
// hooks of the shape base by handing each operation to that list with the
// element's style; it recomputes the bounding rectangle and the effects
// after the arrays change, applies deformations and group deformations to
// the arrays, and builds the wall outline of a thickened path. Every
// operation tolerates a missing list (nil): it then does nothing, or
// answers false, 0 or nil.
//
// Sources: tforme_tab.cpp (geometry, calcul, hit tests, rotation, group
// deformation, walls), tforme_tab_draw.cpp (GDI, GDI+ and own renderer),
// tforme_tab_io.cpp (native text and the export writers).

#include <cstdint>  // int32_t
#include <memory>   // unique_ptr
#include <vector>

#include "model/font_ob2.h"     // elementlist
#include "model/o_listtabpt.h"  // o_listtabpt
#include "model/wformes.h"      // TForme

class tforme_tab : public TForme {
 public:
  // Create(x, y): the base on the degenerate rectangle (x, y, x, y), an
  // empty array list, brightness 0.5, contrast 1.0, not hollowed.
  tforme_tab(std::int32_t x, std::int32_t y);
  // The same on a given rectangle (for elements used as a style).
  tforme_tab(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  // The base's copy; the clone gets a new empty array list when the source
  // has one (its calcul rebuilds the arrays) and a copy of the colour curve.
  tforme_tab(const tforme_tab& other);
  ~tforme_tab() override;

  // ---- own fields, in order
  std::unique_ptr<o_listtabpt> listtabpt;  // the point arrays; may be nil
  // The colour-measuring path: its node positions give the hue along the
  // stroke (y x 3 degrees) and are written with the element. Owned: a copy
  // of the shape gets a copy of it, and it goes with the shape, so that a
  // dialog replacing one shape's curve leaves every copy whole.
  elementlist* is_a_color_list = nullptr;
  std::int32_t Colorimetrie = 0;          // hue offset, degrees
  double Luminosite = 0.5;                // lightness of the stroke's colours, 0..1
  double Contraste = 1.0;                 // saturation of the stroke's colours, 0..1
  bool Succession_progressive = false;    // colours blended in small stamps along each segment
  bool revenir_au_millieu = false;        // the width grows to the middle and shrinks back
  std::int32_t temporisation_went = 0;    // pause after each segment, milliseconds
  LongBool temporisation_active = 0;

  node* Clone() override { return new tforme_tab(*this); }
  // Gives this shape a copy of `o`'s multi-colour stroke: its own copy of
  // the colour curve and the stroke's other fields (for the kinds whose
  // Clone builds a new shape rather than copying this one).
  void Recopier_le_trait_multicolore(const tforme_tab& o);

  // The style reports several colours: its colour curve exists and holds
  // at least one node.
  bool plusieurs_couleurs() const { return is_a_color_list && is_a_color_list->count() > 0; }

  // ---- geometry (tforme_tab.cpp)
  // Outer box of the arrays (with the deformations), stroke margin,
  // hatching, then the growth of each effect.
  void calcul() override;
  void deplace(std::int32_t dx, std::int32_t dy) override;
  void inverse() override;
  void symetrie(type_paver_grouper kind, std::int32_t value) override;
  bool is_un_tableau() override { return true; }
  // Empty when no array holds a point, whatever the frame says (an element
  // inserted before its frame is computed holds its arrays).
  bool vide() override;
  o_listtabpt* get_listtabpt() override { return listtabpt.get(); }
  bool is_utablist_generated() override { return listtabpt != nullptr; }
  void cherche_max_block(std::int32_t& n) override;
  bool Is_selection(const TPoint& p, double& distance) override;
  tsur Sur_selection(const TPoint& p, enum_outils tool, double& distance) override;
  bool ray_trace(const TPoint& p, double& distance, metalist* hits) override;
  // Rotation, pitch or roll of the arrays by the rotation tool's setting.
  bool do_rotation(std::int32_t cx, std::int32_t cy, double angle, bool b1, bool b2) override;
  using TForme::do_rotation;
  void groupe_deformation(Tdeform* d, std::int32_t& a, std::int32_t& b, std::int32_t& c) override;
  HRGN get_region() override;
  double indiquer_la_distance_mini_d_approche(metalist* list, TForme* other, double& d, T2DPOINT& p) override;
  void delimiter_le_tracer() override;
  void Afficher_chaque_segment(HWND window, metalist* list) override;
  void Ajouter_chemin_lumineux(std::int32_t a, std::int32_t b, bool& flag, metalist* layers,
                               TR_Transparent_Methode method, bool flag2) override;
  void Genere_des_rayons(metalist* list, std::int32_t a, std::int32_t b, std::int32_t c, bool f1, bool f2,
                         bool f3) override;
  // The arrays' edge growth into the layer.
  void Croissance_des_bords(TCalque* layer);
  std::int32_t Get_number_of_ilots();
  std::int32_t Get_sum_of_ilots();
  // The wall outline of thickness attrib_murette around the first array.
  void calcul_murette();
  void calcul_murette_ouverte();

  // ---- drawing (tforme_tab_draw.cpp)
  void rozo_show_rect_cadre(Gdiplus::Graphics* g, double zoom) override;
  void _paint(HDC dc, TRect* clip) override;
  void _paint_degrader(HDC dc, HDC reference, TRect* clip) override;
  void _rozo(HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force, std::uint32_t colour) override;
  void rozo_relief(HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom) override;
  void rozo_rayon(HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom) override;
  void rozo_point_de_fuite(Gdiplus::Graphics* g, TRect* clip, float zoom) override;
  void paint_relief(HDC dc, TRect* r) override;
  void paint_meta_relief(HDC dc, HDC reference, TRect* r) override;
  void Zorid(Tdbbitmap* bitmap, Tdbbitmap* mask, double scale, TRect* clip, TRect* view) override;
  void paint_deplacement(HDC dc) override;

  // ---- writers (tforme_tab_io.cpp)
  // The element's own block "tableau{" (a point-array element of no other
  // kind): style, own fields, arrays, then the part below.
  void Export_ato(TStream* stream, bool& flag, HWND window) override;
  // The part of the point-array element inside the block its kind opens:
  // the deformations, the colour-measuring path's fields and nodes, the
  // texture's path switch and "Evider=".
  void Export_ato_du_tableau(TStream* stream, bool& flag, HWND window);
  // "Colorimetrie=" to "Revenir_au_millieu=".
  void Export_ato_des_couleurs_du_trait(TStream* stream);
  void hpgl_out(TStream* output, std::int32_t& reference, const TRect& r) override;
  void DXF_out(TDXF_File* dxf) override;
  void Postscript_out(TPostScript* ps, std::int32_t mode) override;
  void Postscript_out_xara(TPostScript* ps) override;
  void Out_xaml(TStream* f, std::int32_t& reference) override;
  void Export_POV(TpovStream* pov) override;
  void Export_POV_Do_relief(TpovStream* pov, t_passage_pov pass) override;
  void save_epsai(TAI_Stream* ai) override;
  void Reality_virtuel(TStream* f) override;
  void Out_canvas(TStream* stream, TPoint origin, Point2D scale) override;
  void Out_graphity_aime_elle(TStream* stream, const TRect& frame) override;
  void Scribus_out(TStream_scribus* s) override;
  void Effet_bitmap_Brindor(bool& a, bool& b, metalist* list) override {}
  // The first new operation of the kind: the arrays as a VML table.
  virtual void _Save_VML(TStream* stream, bool filled);

 private:
  // The own-renderer shadow pass of Zorid.
  void zorid_ombre(Tdbbitmap* bitmap, Tdbbitmap* mask, double scale, TRect* clip, TRect* view);
  // Replaces the arrays by the first array of a wall outline.
  void remplacer_par_murette(const std::vector<T2DPOINT>& points, const std::vector<std::int32_t>& anneaux);
};
