#pragma once
// One row of a dot screen: a fixed-size array of dots, each a position, a
// colour and a radius. The row paints its dots as glyphs of the screen's
// kind in the three renderers, moves, scales, turns and deforms them,
// rewrites their colours with the screen variants and writes them in the
// native binary form and the export formats. The dot screen
// (model/tforme_buffer.h) owns the rows and hands them the kind, the zoom
// and, for the glyphs that join rows, the row before.

#include <cstdint>  // int32_t, uint32_t, uint8_t
#include <memory>   // unique_ptr

#include "model/u_object.h"       // node
#include "platform/base/types.h"  // TPoint, TRect, HDC

class Tdbbitmap;
class Tdeform;
class TInkscapeStream;
class TPostScript;
class TProcessing_Stream;
class TpovStream;
class TStream;
class TStream_scribus;
struct tresize;
namespace Gdiplus {
class Graphics;
}

// The glyph kind of every dot of a screen, with its native text name.
enum T_Kind_Of_Trame : std::int32_t {
  KOT_carre = 0,                  // "square"
  KOT_cercle = 1,                 // "circle"
  KOT_losange = 2,                // "lozenge"
  KOT_Etoile = 3,                 // "etoile"
  KOT_Etoile_variant = 4,         // "variant"
  KOT_Fondus = 5,                 // "fondus"
  KOT_Relier_hori = 6,            // "hori": each dot joined to the next
  KOT_relier_total = 7,           // "fill": consecutive rows make a filled mesh
  KOT_relier_ligne_vertical = 8,  // "line"
  KOT_rectangle = 9,              // "rectangle" (read back as a square)
};
inline constexpr std::int32_t kNombre_de_sortes_de_trame = 10;
// The native text name of a kind ("square" ... "rectangle").
const char* nom_de_la_sorte_de_trame(T_Kind_Of_Trame kind);

// One dot: the glyph box is the square (x, y)-(x + 2 rayon, y + 2 rayon).
struct T_pos_and_color {
  TPoint pos{0, 0};
  std::uint32_t color = 0;  // 0x00BBGGRR
  std::int32_t rayon = 0;   // twips
};

class tarray_trame : public node {
 public:
  // A row of `dots` dots, none added yet. More than kMax_dots cannot be
  // stored (the size is kept in 16 bits): std::length_error.
  explicit tarray_trame(std::int32_t dots);
  ~tarray_trame() override;

  static constexpr std::int32_t kMax_dots = 4095;

  std::int32_t nombre = 0;   // dots, fixed at creation
  std::int32_t current = 0;  // dots added so far
  std::unique_ptr<T_pos_and_color[]> dot_array;

  // The dot at `current`, then current + 1; ignored once the row is full.
  void add_a_dot(std::int32_t x, std::int32_t y, std::int32_t radius, std::uint32_t colour);
  const T_pos_and_color& dot(std::int32_t i) const { return dot_array[i]; }
  T_pos_and_color& dot(std::int32_t i) { return dot_array[i]; }

  node* Clone() override;
  // nombre x 16 bytes, as the 16-bit size of the storage.
  std::uint16_t Get_taille_dot_array() const;

  // ---- geometry
  void deplace(std::int32_t dx, std::int32_t dy) override;
  // Positions by un_resize, radii by the mean of the two factors.
  void resize(const tresize& r);
  // The positions through the deformation; each widens `running`.
  void set_deformation(Tdeform* d, TRect& running);
  // The positions through the current matrix; each widens `running`.
  void Appliquer_ce_calcul_matriciel(TRect& running);
  // Every dot turned by `angle` (radians, y upward) about (cx, cy).
  void Do_rotation(double angle, std::int32_t cx, std::int32_t cy);
  // Widens r with every dot's glyph box.
  void Get_min_max_rect(TRect& r) const;
  // Widens r with every dot's position.
  void Get_extent_des_positions(TRect& r) const;

  // ---- screen variants: new lightnesses, i the row, n the rows
  void Trame_wriked(std::int32_t i, std::int32_t n, bool keep);
  void Trame_leopard(std::int32_t p, std::int32_t i, bool keep);
  void Trame_Mouche(std::int32_t p, std::int32_t i, bool keep);
  void Trame_Spray(std::int32_t p, std::int32_t i, std::int32_t n, bool keep);
  void Trame_silied(std::int32_t i, bool keep);
  void Trame_bandeau(std::int32_t i, bool keep);
  // Every non-white dot becomes the channel-wise mean of its colour and c.
  void Melanger_la_couleur(std::uint32_t c);

  // ---- painting (model/trame_draw.cpp)
  // GDI: every dot with a solid brush of its colour; the screen has
  // selected the null pen.
  void paint(HDC dc, T_Kind_Of_Trame kind);
  // GDI+: the dots inside `clip`, coordinates divided by z; `filaire`
  // outlines the glyphs (the drawing's wireframe view).
  void rozo(Gdiplus::Graphics* g, const TRect* clip, T_Kind_Of_Trame kind, float z, std::uint8_t alpha,
            std::int32_t pen_style, bool filaire);
  // Own renderer: the band between `previous` and this row.
  void Zorid(const tarray_trame& previous, Tdbbitmap* bitmap, double z, T_Kind_Of_Trame kind, const TRect* clip,
             std::uint8_t alpha);
  // The quick GDI pass of drag feedback.
  void rapide_paint(HDC dc, T_Kind_Of_Trame kind, bool wireframe);

  // ---- writers (model/trame_export.cpp)
  // (2929, nombre), then per dot 2925 x, 2926 y, 2927 colour, 2928 radius.
  void Export_ato_binaire(node* out) override;
  void hpgl_out(TStream* f, std::int32_t bottom);
  void Save_Processing_File(TProcessing_Stream* s);
  void Postscript_out_xara(TPostScript* ps, const tarray_trame* previous);
  void Save_inkscape(TInkscapeStream* svg, const tarray_trame* previous, std::int32_t pen_style,
                     T_Kind_Of_Trame kind);
  void out_xaml(TStream* f, std::int32_t& counter, T_Kind_Of_Trame kind, const tarray_trame* previous);
  void Export_pov(TpovStream* pov, T_Kind_Of_Trame kind, std::int32_t alpha);

 private:
  tarray_trame(const tarray_trame& other);
  template <typename F>
  void nouvelle_clarte(F f);
};

// The HLS lightness of a colour, 0 (black) to 1 (white).
double clarte_de(std::uint32_t colour);
