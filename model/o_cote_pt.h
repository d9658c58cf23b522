#pragma once
// The text of a dimension: the measured value a dimension line writes
// beside itself. One member of the shape's list of point arrays, next to
// the line and its arrowheads, so that painting and writing the list reach
// it with the geometry. It either draws its text with a TrueType font or
// keeps a group of path shapes that spell it in stick characters.
//
// Sources: o_cote_pt.cpp (creation, text box, hit test, setters, GDI,
// property tree), o_cote_pt_rozo.cpp (GDI+), o_cote_pt_export.cpp (writers).

#include <cstdint>  // int32_t, uint32_t
#include <memory>   // unique_ptr
#include <string>

#include "model/o_tabpt.h"    // o_tab_generique
#include "platform/gdi/gdi.h"  // LOGFONTA, HFONT

// When off, no dimension text paints itself with GDI or GDI+ (the writers
// still write it). The arrow tool and the path shapes' move painting turn
// it off while a shape moves. On at start.
extern std::uint8_t Afficher_les_textes_de_cotation;
// While it lives, dimension texts do not paint themselves (a shape is being
// moved); the switch is then put back as it was.
class TTextes_de_cotation_caches {
 public:
  TTextes_de_cotation_caches() : avant_(Afficher_les_textes_de_cotation) { Afficher_les_textes_de_cotation = 0; }
  ~TTextes_de_cotation_caches() { Afficher_les_textes_de_cotation = avant_; }
  TTextes_de_cotation_caches(const TTextes_de_cotation_caches&) = delete;
  TTextes_de_cotation_caches& operator=(const TTextes_de_cotation_caches&) = delete;

 private:
  std::uint8_t avant_;
};
// Painters create their GDI objects for the call and delete them after;
// off while a drawing is copied to the clipboard as a metafile. On at start.
// The object model's create_gdi_handles under the dimension texts' name.
extern bool& Objets_gdi_par_appel;

class o_cote_pt : public o_tab_generique {
 public:
  // text: the formatted value (copied); p: the middle of the text's bottom
  // edge, twips; angle: radians, counter-clockwise; font: its height field
  // is the size in points (copied; null gives a default record); batons:
  // stick characters.
  o_cote_pt(const char* text, const TPoint& p, double angle, const LOGFONTA* font, bool batons);
  ~o_cote_pt() override;
  o_cote_pt(const o_cote_pt&) = delete;
  o_cote_pt& operator=(const o_cote_pt&) = delete;

  static o_cote_pt* Create(const char* text, const TPoint& p, double angle, const LOGFONTA* font, bool batons) {
    return new o_cote_pt(text, p, angle, font, batons);
  }

  // ---- fields, in declared order
  std::string texte;        // the text
  TPoint pt{};              // attachment point, twips
  std::int32_t angle = 0;   // tenths of a degree, counter-clockwise
  LOGFONTA logfont{};       // lfHeight: size in points; lfFaceName: typeface
  std::uint32_t colored = 0;  // text colour, Windows RGB
  bool bool_utiliser_les_caracteres_batons = false;
  // The stick-character group's shapes (TForme); only with stick characters.
  std::unique_ptr<metalist> col_cotation;

  // A new font from logfont: height size x 20 (twips), escapement `angle`,
  // except 1800 -> 0 and 2700 -> 900 so that GDI never draws it upside
  // down. dc is not used; the caller deletes the font.
  HFONT get_font_handle(HDC dc) const;
  // The text box: its corners top-left, top-right, bottom-right,
  // bottom-left (pt is the middle of the bottom edge) rotated about pt by a
  // radians, and r their bounding rectangle.
  // False, r and corners untouched, when the text cannot be measured or a
  // corner would leave the coordinate range.
  bool Cherche_rect_incliner(TRect& r, T2DPOINT corners[4], double a);
  // The measured text size (twips) with the dimension font at angle 0 on a
  // screen context in MM_TWIPS; false when it cannot be measured.
  bool mesurer_le_texte(const std::string& text, SIZE& size) const;

  // VML text path of the list writer: "path=\"m x0 y0 l x1 y1 e\"
  // fillcolor=\"black\"", a line parallel to the text's bottom edge.
  void vml_put_textpath(TStream* stream);

  node* Clone() override;
  void deplace(std::int32_t dx, std::int32_t dy) override;

  // ---- operations of o_tab_generique
  void Set_stroke_width(std::int32_t width) override;
  void Set_couleur_pinceau(std::uint32_t colour) override;
  void Set_epaisseur_seconde(std::int32_t width) override;
  void Set_epaisseur_went(std::int32_t width) override;
  void Set_brush(std::uint32_t colour) override;
  void Set_brush_seconde(std::uint32_t colour) override;
  void Set_Avec_deuxieme_passage(LongBool on) override;
  void Set_transparent(std::int32_t value) override;
  bool sur(const TPoint& p, tforme_color* style) override;
  void affiche_poly(HDC dc, tforme_color* style) override;
  void affiche_rozo(Gdiplus::Graphics* g, tforme_color* style, float scale, bool use_colour,
                    std::uint32_t colour) override;
  void Postscript_out(TPostScript* ps, tforme_color* style) override;
  void DXF_out(TDXF_File* dxf, std::uint32_t colour, std::uint32_t second_colour, std::uint16_t w, std::int32_t n,
               const Trec_hachure* hatching) override;
  void Save_VML(TStream* stream) override;
  // Only b (the opacity x 255) is used.
  void save_inkscape(TInkscapeStream* s, std::uint32_t colour, std::uint32_t second_colour, std::int32_t a,
                     std::int32_t b, std::int32_t c, const char* text, std::int32_t cap, std::int32_t b_trait) override;
  void Tree_enum(node_tree_objet* tree, node_tree::entry parent) override;
  using o_tab_generique::Tree_enum;
  // The text as a TrueType text line of the layer (list), centred on pt and
  // turned to the text's direction; colour is not used (the text keeps
  // `colored`).
  void Afficher_chaque_segment(HWND window, metalist* list, std::uint32_t colour) override;
  // Appends texte and one blank.
  void Get_cotation_value(std::string& text) override;

 private:
  // The first shape of the stick-character group, or null.
  tforme_color* premiere_forme() const;
  // Rotates the first stick shape by `angle` about the middle of its box,
  // recomputes it and centres it on pt.
  void placer_les_caracteres_batons();
};
