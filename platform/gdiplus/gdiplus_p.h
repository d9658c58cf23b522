#pragma once
// GDI+ internals shared by the sources of platform/gdiplus: the data behind
// the public classes, geometry in doubles (affine maps, flattened figures),
// the stroker, pixel-set scan conversion, text layout, and the drawing
// entry points of the cairo renderer (render.cpp, the only file that
// includes cairo). Not for use outside platform/gdiplus.
//
// Spaces: "world" is what the program passes; "device" is the pixel space of
// the target surface in which pixel (i, j) covers [i, i + 1) x [j, j + 1)
// (the half-pixel shift of PixelOffsetModeNone is part of the world ->
// device map).

#include <algorithm>  // min, max
#include <cmath>      // fabs, HUGE_VAL
#if defined(__SSE2__)
#include <emmintrin.h>  // the outline's box, x and y together
#endif
#include <cstdint>  // uint32_t
#include <memory>   // shared_ptr
#include <string>   // family names
#include <string_view>  // text
#include <vector>   // points

#include "platform/gdi/font_engine.h"  // ResolvedFace
#include "platform/gdi/gdi_internal.h"  // RegionData, DcState
#include "platform/gdiplus/gdiplus.h"

namespace Gdiplus::detail {

// ---- geometry ---------------------------------------------------------------
struct Pt {
  double x = 0;
  double y = 0;
};

// x' = a x + c y + e,  y' = b x + d y + f (the element order of Matrix).
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  Pt apply(Pt p) const { return Pt{a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  Pt apply_vector(Pt p) const { return Pt{a * p.x + c * p.y, b * p.x + d * p.y}; }
  // This map first, then `o`.
  Affine then(const Affine& o) const;
  bool invert(Affine& out) const;  // false when singular
  double det() const { return a * d - b * c; }
  double max_scale() const;  // largest stretch of a unit vector
  Affine linear() const { return Affine{a, b, c, d, 0, 0}; }
  static Affine translate(double x, double y) { return Affine{1, 0, 0, 1, x, y}; }
  static Affine scale(double sx, double sy) { return Affine{sx, 0, 0, sy, 0, 0}; }
  static Affine from(const Matrix& m);
  Matrix to_matrix() const;
};

// A flattened figure: a polyline, closed or open.
struct Figure {
  std::vector<Pt> pts;
  bool closed = false;
};
using Figures = std::vector<Figure>;

struct Box {
  double x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // empty when x1 < x0
  bool empty() const { return x1 < x0 || y1 < y0; }
  void add(Pt p) {
    if (empty()) {
      x0 = x1 = p.x;
      y0 = y1 = p.y;
      return;
    }
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  void add(const Box& b);
};
Box bounds_of(const Figures& figs);

// Point-in-polygon with the even-odd (alternate) or non-zero (winding) rule.
bool figures_contain(const Figures& figs, Pt p, bool winding);

// ---- paths ----------------------------------------------------------------------
struct PathData {
  std::vector<PointF> pts;
  std::vector<BYTE> types;
  FillMode fill = FillModeAlternate;
  bool new_figure = true;  // the next point opens a figure

  // Appends a point to the current figure (opening one when needed).
  void line_to(PointF p);
  void bezier_to(PointF c1, PointF c2, PointF p);
  void start_at(PointF p);  // a new figure starting at p
  void close();             // closes the current figure (if it has points)
  bool figure_open() const { return !new_figure && !pts.empty(); }
};

// A device path: ops 'M', 'L', 'C' (three points), 'Z'.
struct DevPath {
  std::vector<Pt> pts;
  std::vector<char> ops;
  void add(const Figures& figs);
  void add(const PathData& path, const Affine& m);
  void add_rect(double x0, double y0, double x1, double y1);
  Box box() const;
  void clear() {
    pts.clear();
    ops.clear();
  }
};

// The path's box (which starts empty) when every coordinate is within
// 1e7 (finite); false otherwise.
bool finite_box(const DevPath& path, Box& box);

// What finite_box answers of the points added, worked out as they are
// written instead of by a second walk over them. A NaN turns the sums NaN;
// without one, the box's sides hold the largest coordinates, infinities
// included, so the range test on them is the test on every point. Each
// side is min or max as finite_box takes it (the new value only when it is
// strictly beyond), x and y together in one register.
struct Bounds {
#if defined(__SSE2__)
  __m128d lo = _mm_set1_pd(HUGE_VAL), hi = _mm_set1_pd(-HUGE_VAL), sum = _mm_setzero_pd();
  static_assert(sizeof(Pt) == 2 * sizeof(double), "a point loads as x then y");
  void add(Pt p) {
    const __m128d v = _mm_loadu_pd(&p.x);
    lo = _mm_min_pd(v, lo);  // v < lo ? v : lo, and lo when either is NaN
    hi = _mm_max_pd(v, hi);
    sum = _mm_add_pd(sum, v);
  }
  bool finite_box(Box& box) const {
    double l[2], h[2], s[2];
    _mm_storeu_pd(l, lo);
    _mm_storeu_pd(h, hi);
    _mm_storeu_pd(s, sum);
    return finish(l[0], l[1], h[0], h[1], s[0] + s[1], box);
  }
#else
  double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL, sum = 0;
  void add(Pt p) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
    sum += p.x + p.y;
  }
  bool finite_box(Box& box) const { return finish(x0, y0, x1, y1, sum, box); }
#endif
 private:
  // No point added leaves the box as it was, as finite_box does.
  static bool finish(double x0, double y0, double x1, double y1, double sum, Box& box) {
    if (!(sum == sum)) return false;
    if (x0 > x1) return true;
    if (!(std::fabs(x0) <= 1e7 && std::fabs(x1) <= 1e7 && std::fabs(y0) <= 1e7 && std::fabs(y1) <= 1e7))
      return false;
    box = Box{x0, y0, x1, y1};
    return true;
  }
};

// Whether a type list forms valid figures.
bool valid_types(const BYTE* types, INT count);
// Figures of the path, curves flattened to within `tolerance` after `m`.
void flatten(const PathData& path, const Affine& m, double tolerance, Figures& out);
// The points after p0 of a cubic Bézier segment, in equal steps whose chords
// stay within `tolerance` of the curve, appended to `out`.
void flatten_bezier(Pt p0, Pt p1, Pt p2, Pt p3, double tolerance, std::vector<Pt>& out);
// Bézier points of an elliptic arc (ray angles in degrees, clockwise),
// starting with the arc's first point.
std::vector<PointF> arc_points(double x, double y, double w, double h, double start, double sweep);
// Bézier points (3n + 1) of a cardinal spline; closed splines return to the start.
std::vector<PointF> curve_points(const PointF* pts, INT count, double tension, bool closed);

// ---- pens and strokes ------------------------------------------------------------
struct PenData {
  REAL width = 1;
  std::shared_ptr<Brush> brush;  // the colour of a solid pen is a SolidBrush
  LineCap start_cap = LineCapFlat;
  LineCap end_cap = LineCapFlat;
  DashCap dash_cap = DashCapFlat;
  LineJoin join = LineJoinMiter;
  REAL miter_limit = 10;
  PenAlignment alignment = PenAlignmentCenter;
  Matrix transform;
  DashStyle dash_style = DashStyleSolid;
  REAL dash_offset = 0;
  std::vector<REAL> dash_pattern;  // custom pattern (multiples of the width)
};

// The dash lengths of a pen in multiples of its width (empty: solid).
std::vector<double> dash_lengths(const PenData& pen);

// One dash of a dashed figure: its points along the figure, and whether it
// begins where the figure begins or ends where it ends.
struct Dash {
  std::vector<Pt> pts;
  bool at_start = false;
  bool at_end = false;
};
enum class Dashing { nothing, plain, dashed };
// The dashes of the figure `p` (worked on in place: a closed figure's
// first point is added at its end while dashing, and taken off again when
// it is drawn plain) for `pattern` (dash and gap lengths in turn, in
// multiples of `unit`, the pen's width) started `offset` units in:
// `dashed` with the dashes in `list` (its first `count`; the dash through a
// closed figure's start made one), `plain` when they are finer than
// anything drawable (the figure is then drawn as a plain line), `nothing`
// for a pattern of no length. `list` keeps its points' memory from call to
// call.
Dashing dashes_along(std::vector<Pt>& p, bool closed, const std::vector<double>& pattern, double unit, double offset,
                     std::vector<Dash>& list, std::size_t& count);
// A thin round pen's dashes along the path, cut where the stroker cuts
// them, as open figures in device pixels for the thin line's scan (a dot
// of round caps as one point, the pen's disc), in `out`; false when their
// ends would take more than one cap, `cap`, or one the scan does not draw,
// or a figure is a single point.
bool thin_dashes(const PathData& path, const PenData& pen, const Affine& to_device, Figures& out, LineCap& cap);

struct StrokeOptions {
  double width_scale = 1;       // 2 for inset strokes (clipped to the figure afterwards)
  double min_device_width = 1;  // thinnest stroke in device units (0 for geometry queries)
  double tolerance = 0.2;       // flattening tolerance in device units
  // Each segment and join as a polygon of its own instead of one outline
  // per polyline: the same union, with many more edges (what the merged
  // outline is checked against).
  bool pieces = false;
  // The polyline's outline through its vertices where the pieces' sum runs
  // (on the inner side of each join, and there and back at a vertex passed
  // straight on): the same inked set with more edges (what the outline
  // without them is checked against).
  bool through_vertices = false;
};
// The outline of what `pen` paints along the figures (world coordinates), as
// positively oriented polygons in device space, to be filled with the
// winding rule.
void stroke_figures(const Figures& world_figs, const PenData& pen, const Affine& to_device,
                    const StrokeOptions& opt, Figures& out);
// Same for a path (curves flattened on the way).
void stroke_path(const PathData& path, const PenData& pen, const Affine& to_device, const StrokeOptions& opt,
                 Figures& out);
// The same outlines appended to one device path, a closed figure per piece:
// what the renderer fills, with no allocation per piece.
void stroke_figures(const Figures& world_figs, const PenData& pen, const Affine& to_device,
                    const StrokeOptions& opt, DevPath& out);
void stroke_path(const PathData& path, const PenData& pen, const Affine& to_device, const StrokeOptions& opt,
                 DevPath& out);
// The same, with the points written added to `bounds`.
void stroke_path(const PathData& path, const PenData& pen, const Affine& to_device, const StrokeOptions& opt,
                 DevPath& out, Bounds& bounds);
// The outline stroke_path makes with the default options, from the outlines
// the thread kept of strokes it made at least twice with the same path, pen
// and map (a repaint strokes every shape again as it was); otherwise made
// into `scratch`, which is what is returned then. The outline returned is
// valid until the next call on this thread; `box` is set to its box when
// its points are all finite and within range (null otherwise), and
// `coverage`, for a kept one, to the place kept beside it for its fill's
// coverage.
struct KeptCoverage;
const DevPath& kept_outline(const PathData& path, const PenData& pen, const Affine& to_device, DevPath& scratch,
                            const Box*& box, KeptCoverage*& coverage);
// The coverage of a kept outline's antialiased non-zero fill, as cairo
// computes it, over the pixels of `box` (its box grown by a pixel each
// way): per row, the runs of pixels it touches, each with its levels or,
// for a run of full pixels, none. Made on the outline's first use from the
// kept outlines; a later fill of an opaque solid colour over a target that
// shows the whole box blends it straight into the pixels, as cairo's fill
// would, without handing cairo the outline again.
struct KeptCoverage {
  enum class State : unsigned char { none, made, refused };
  struct Run {
    std::int32_t y, x;
    std::uint32_t n;
    std::uint32_t at;  // first level in `levels`; kFull for full pixels
  };
  static constexpr std::uint32_t kFull = 0xFFFFFFFFu;
  State state = State::none;
  RECT box{0, 0, 0, 0};
  std::vector<Run> runs;
  std::vector<std::uint8_t> levels;
  std::size_t bytes() const { return runs.size() * sizeof(Run) + levels.size(); }
};
// Whether `bytes` more fit in the kept outlines' budget, and counting them
// once they are kept.
bool kept_coverage_fits(std::size_t bytes);
void kept_coverage_added(std::size_t bytes);
// What the thread's kept outlines hold, in bytes (at most the budget), and
// emptying them.
constexpr std::size_t kKeptOutlinesBudget = std::size_t(16) << 20;
std::size_t kept_outlines_bytes();
void forget_kept_outlines();
// How many strokes this thread took from its kept outlines so far.
std::uint64_t kept_outlines_hits();
// The key kept_outline looks an outline up by: all the outline depends on.
void stroke_key(const PathData& path, const PenData& pen, const Affine& to_device, std::string& key);

// ---- fills shared by the bands of a paint (shared_fills.cpp) ---------------------------
// A fill's coverage is looked up by a key of all it depends on (the device
// path, or the stroke that makes it). The first band to look a key up
// makes it; a band that looks it up meanwhile fills its own rows itself
// rather than wait (the bands walk the shapes in the same order at about
// the same pace, so they often meet a fill being made). Once every band
// whose rows it reaches has blended it or filled its rows itself, its
// memory goes.
struct SharedFillsData;
// A fill's coverage as cairo computes it (antialiased, non-zero) over the
// pixels of `box`: one level a pixel, rows `stride` bytes apart.
struct CoverageA8 {
  RECT box{0, 0, 0, 0};
  int stride = 0;
  std::vector<std::uint8_t> levels;
  std::size_t bytes() const { return levels.size(); }
};
class SharedLook {
 public:
  enum class What : unsigned char { own, use, make };
  SharedLook() = default;
  SharedLook(SharedLook&& o) noexcept;
  SharedLook& operator=(SharedLook&&) = delete;
  SharedLook(const SharedLook&) = delete;
  ~SharedLook();  // an unresolved make is refused: the others fill it themselves
  What what() const { return what_; }
  // The coverage to blend (use, or make once made): its levels may be read
  // only by a band its box reaches, until that band calls used; its box
  // (taken when it was looked up) by any.
  const CoverageA8* coverage() const;
  const RECT& box() const { return box_; }
  // The maker's coverage, kept for the bands whose rows its box reaches.
  void made(CoverageA8&& c);
  void refused();
  // The band of device rows [top, bottom) is done with it (a band whose
  // rows the coverage does not reach does not count).
  void used(int top, int bottom);

 private:
  friend SharedLook shared_find(SharedFillsData& table, std::string_view key, int top, int bottom);
  SharedFillsData* table_ = nullptr;
  void* entry_ = nullptr;
  What what_ = What::own;
  int band_ = -1;  // the looking band's index among the borders, -1: rows that are no band
  RECT box_{0, 0, 0, 0};
};
// The look-up of the band of device rows [top, bottom).
SharedLook shared_find(SharedFillsData& table, std::string_view key, int top, int bottom);
// How many bands have kept rows in device rows [top, bottom).
int shared_bands_reached(const SharedFillsData& table, int top, int bottom);
// Memory for a coverage's levels of `bytes`, from the entries the band of
// device rows [top, bottom) emptied before (empty when none holds them).
std::vector<std::uint8_t> shared_levels(SharedFillsData& table, int top, int bottom, std::size_t bytes);

// ---- pixel sets -------------------------------------------------------------------
// The pixels of `limit` whose centres lie inside the device figures
// (top-left rule: centres on a left or top edge are inside).
platform::RegionData scan_figures(const Figures& device, bool winding, const RECT& limit);

// ---- regions ----------------------------------------------------------------------
struct RegionNode {
  enum Kind { Empty, Infinite, Path, Combine } kind = Infinite;
  CombineMode op = CombineModeReplace;  // Combine: a op b
  std::shared_ptr<const RegionNode> a, b;
  PathData path;  // Path, in world coordinates
};
using RegionPtr = std::shared_ptr<const RegionNode>;
RegionPtr region_path(const PathData& path);
RegionPtr region_rect(const RectF& r);
RegionPtr region_empty();
RegionPtr region_infinite();
RegionPtr region_transformed(const RegionPtr& r, const Affine& m);
bool region_contains(const RegionNode& r, Pt p);
// The region's pixels after `to_device`, within `limit`.
platform::RegionData region_pixels(const RegionNode& r, const Affine& to_device, const RECT& limit);
// Limits used for infinite regions (device pixels).
inline constexpr int kHuge = 1 << 22;

// ---- brushes ----------------------------------------------------------------------
// Premultiplied 0xAARRGGBB pixels, rows top-down, no padding.
struct Pixels {
  int w = 0;
  int h = 0;
  std::vector<std::uint32_t> px;
};

struct Stop {
  double pos = 0;
  ARGB color = 0;
};

struct BrushData {
  BrushType type = BrushTypeSolidColor;
  ARGB color = 0xFF000000;  // solid
  HatchStyle hatch = HatchStyleHorizontal;
  ARGB fore = 0xFF000000;
  ARGB back = 0xFF000000;
  std::shared_ptr<const Pixels> texture;
  WrapMode wrap = WrapModeTile;
  Matrix transform;  // brush space -> world
  // Linear gradient: `base` maps the unit gradient (colour 1 at x = 0,
  // colour 2 at x = 1, constant along y) to brush space.
  ARGB c1 = 0xFF000000, c2 = 0xFFFFFFFF;
  Affine base;
  RectF rect;
  std::vector<REAL> blend_factors, blend_positions;
  std::vector<ARGB> preset_colors;
  std::vector<REAL> preset_positions;
  bool gamma = false;
  // Path gradient (brush space).
  PathData boundary;
  ARGB centre_color = 0xFF000000;
  std::vector<ARGB> surround;  // opaque white alone from a path gradient's making (no allocation for other brushes)
  PointF centre;
  REAL focus_x = 0, focus_y = 0;

  // Gradient colour along 0..1 (linear: colour 1 -> colour 2; path:
  // boundary -> centre, with the boundary colour `edge`).
  std::vector<Stop> stops(ARGB from, ARGB to) const;
};

// The 8 x 8 pattern of a hatch style: bit 7 of row byte r is pixel (0, r).
const BYTE* hatch_pattern(HatchStyle style);
ARGB lerp_argb(ARGB a, ARGB b, double t);
std::uint32_t premultiply(ARGB c);
ARGB unpremultiply(std::uint32_t p);

// ---- images ------------------------------------------------------------------------
struct AttributesData {
  bool has_matrix = false;
  ColorMatrix matrix;
  ColorMatrixFlags matrix_flags = ColorMatrixFlagsDefault;
  bool has_key = false;
  ARGB key_low = 0, key_high = 0;
  std::vector<ColorMap> remap;
  bool has_gamma = false;
  REAL gamma = 1;
  bool has_wrap = false;
  WrapMode wrap = WrapModeClamp;
  ARGB wrap_color = 0;

  ARGB apply(ARGB straight) const;
  bool identity() const { return !has_matrix && !has_key && remap.empty() && !has_gamma; }
};

// The cairo surface a Graphics keeps over its target for its whole life
// (render.cpp). An image whose format cairo cannot draw in place is drawn
// through a premultiplied copy made once; the image holds a link to it so
// that any other access to its pixels first writes the copy back.
struct Backing;
struct BackingDeleter {
  void operator()(Backing* b) const;
};
// Writes the copy back into its image and detaches it (the next drawing
// makes a new copy).
void release_backing(Backing* b);
// Not copied with the image: a copy of an image has no Graphics drawing on it.
struct BackingLink {
  Backing* b = nullptr;
  BackingLink() = default;
  BackingLink(const BackingLink&) {}
  BackingLink& operator=(const BackingLink&) { return *this; }
};

struct ImageData {
  int w = 0;
  int h = 0;
  PixelFormat format = PixelFormat32bppARGB;
  long stride = 0;                 // bytes from row y to row y + 1
  std::vector<std::uint8_t> own;   // owned pixels
  std::uint8_t* ext = nullptr;     // caller's pixels (Bitmap with scan0)
  REAL dpi_x = 96, dpi_y = 96;
  bool locked = false;
  std::vector<std::uint8_t> lock_buffer;
  Rect lock_rect;
  UINT lock_flags = 0;
  PixelFormat lock_format = 0;

  bool alloc(int width, int height, PixelFormat fmt);  // false for unsupported formats or sizes
  BackingLink drawing;             // a Graphics drawing through a premultiplied copy

  ImageData() = default;
  ImageData(const ImageData&) = default;
  ImageData& operator=(const ImageData&) = default;
  ~ImageData() {
    if (drawing.b) release_backing(drawing.b);
  }
  // Row y, the drawing copy written back first.
  std::uint8_t* row(int y) {
    if (drawing.b) release_backing(drawing.b);
    return raw_row(y);
  }
  const std::uint8_t* row(int y) const { return const_cast<ImageData*>(this)->row(y); }
  // Row y as stored, for the renderer that keeps the copy.
  std::uint8_t* raw_row(int y) { return (ext ? ext : own.data()) + long(y) * stride; }
  bool has_alpha() const { return format == PixelFormat32bppARGB || format == PixelFormat32bppPARGB; }
  ARGB get(int x, int y) const;            // straight ARGB
  void set(int x, int y, ARGB straight);
  std::uint32_t get_premul(int x, int y) const;
  void set_premul(int x, int y, std::uint32_t p);
  // The same on the stored pixels, leaving a drawing copy alone.
  std::uint32_t get_premul_raw(int x, int y);
  void set_premul_raw(int x, int y, std::uint32_t p);
  // Premultiplied copy of the source rectangle, attributes applied, with a
  // `border` of `border_color` around it (0 or 1 pixel).
  std::shared_ptr<Pixels> premultiplied(int x, int y, int w, int h, const AttributesData* attrs, int border = 0,
                                        ARGB border_color = 0) const;
};

// Loads PNG or BMP, or what the registered reader knows.
Status load_image_file(const std::string& path, ImageData& out);
Status save_image_file(const std::string& path, const ImageData& img);

// ---- text ---------------------------------------------------------------------------
struct FaceMetrics {
  double units_per_em = 2048;
  double cell_ascent = 0;   // design units
  double cell_descent = 0;
  double line_spacing = 0;
  double underline_position = 0;  // y up from the baseline, design units
  double underline_thickness = 0;
  double strikeout_position = 0;
  double strikeout_thickness = 0;
};

struct FamilyData {
  std::string name;       // as the program gave it
  std::string installed;  // family of the face used
  bool available = false;
  // Faces for Regular, Bold, Italic, BoldItalic.
  platform::fonts::ResolvedFace faces[4];
  bool face_ok[4] = {false, false, false, false};
};
std::shared_ptr<const FamilyData> resolve_family(const std::string& name);
bool face_metrics(const FamilyData& fam, int style, FaceMetrics& out);

// One text layout (DrawString, MeasureString, AddString).
struct TextRequest {
  std::string_view text;
  const FamilyData* family = nullptr;
  int style = FontStyleRegular;
  double em = 0;              // world units
  RectF layout;               // width/height 0: unlimited
  bool point_layout = false;  // layout.X/Y is an origin, not a box
  const StringFormat* format = nullptr;
  double grid = 0;            // world units per device pixel for grid-fitted advances (0: exact)
};
struct TextResult {
  RectF bounds;       // MeasureString's box
  int codepoints = 0;
  int lines = 0;
};
// Lays the text out; appends glyph outlines (and underline/strike-out
// bars) to `glyphs` when given. False when the family has no usable face.
bool layout_text(const TextRequest& req, TextResult& result, PathData* glyphs);
// The em size of a font in world units of a graphics with `dpi` whose page
// unit is `page_pixels` device pixels.
double font_em_world(const Font& font, double dpi, double page_pixels);

// ---- graphics -----------------------------------------------------------------------
struct GfxState {
  Matrix world;
  Unit page_unit = UnitDisplay;
  REAL page_scale = 1;
  std::shared_ptr<const platform::RegionData> clip;  // device pixels; null: none
  SmoothingMode smoothing = SmoothingModeNone;
  TextRenderingHint text_hint = TextRenderingHintSystemDefault;
  UINT text_contrast = 4;
  PixelOffsetMode pixel_offset = PixelOffsetModeNone;
  CompositingMode compositing = CompositingModeSourceOver;
  CompositingQuality compositing_quality = CompositingQualityDefault;
  InterpolationMode interpolation = InterpolationModeBilinear;
  POINT rendering_origin;
};

struct GraphicsData {
  std::unique_ptr<Backing, BackingDeleter> backing;  // made at the first drawing
  DevPath scratch;  // the device path of the shape being drawn, kept for its memory
  PathData polygon;  // the path of the polygon being drawn, kept for its memory
  HDC dc = nullptr;
  HWND hwnd = nullptr;     // DC obtained with GetDC, released at the end
  Image* image = nullptr;  // Bitmap target
  bool printer = false;
  double dpi_x = 96, dpi_y = 96;
  GfxState st;
  // The device rows the caller keeps, [top, bottom); every row when empty.
  int kept_top = 0, kept_bottom = 0;
  // The fills shared with the other bands of the paint.
  SharedFillsData* shared = nullptr;
  std::vector<std::pair<UINT, GfxState>> saved;
  UINT next_state = 1;

  bool antialias() const {
    return st.smoothing == SmoothingModeAntiAlias || st.smoothing == SmoothingModeAntiAlias8x8 ||
           st.smoothing == SmoothingModeHighQuality;
  }
  // Device pixels per page unit.
  double page_pixels_x() const;
  double page_pixels_y() const;
  // World -> device without the DC origin (added by the renderer).
  Affine world_to_page_device(bool pixel_offset) const;
};

// ---- renderer (render.cpp) ------------------------------------------------------------

// The target's geometry at the time of a call.
struct TargetInfo {
  bool ok = false;
  int width = 0, height = 0;
  POINT origin;  // DC logical origin in device pixels
  RECT box{0, 0, 0, 0};  // where drawing may happen (surface, paint rectangle, clip)
};
TargetInfo target_info(const GraphicsData& g);
// World -> device for shapes (with the pixel offset) and for images.
Affine shape_transform(const GraphicsData& g, const TargetInfo& t);
Affine image_transform(const GraphicsData& g, const TargetInfo& t);

struct FillOptions {
  bool antialias = true;
  bool winding = false;
  const DevPath* clip_path = nullptr;  // an extra clip (antialiased), filled non-zero
  bool clip_winding = true;
  // The path's box when it is known already, all its points finite and
  // within range (what render_fill would otherwise check and work out).
  const Box* box = nullptr;
  // The kept place for the fill's coverage when the path is a kept
  // outline (with `box` set, filled non-zero): used or made when the fill
  // allows it.
  KeptCoverage* coverage = nullptr;
  // Whether the fill may be shared with the other bands of a paint (false
  // when the caller looked it up already).
  bool share = true;
  // Whether the path is a stroke's outline (an opaque plain colour goes
  // through its levels even when all its edges run along the axes).
  bool outline = false;
};
// Whether see-through solid fills are blended by the renderer through
// their coverage (true) or left to cairo: the tests compare the two.
extern bool own_see_through_blend;
// Whether opaque solid fills and outlines are blended by the renderer
// through their levels (true) or left to cairo: the tests compare the two.
extern bool own_opaque_blend;
// Whether a line to the point the line before reached is left out before
// cairo gets it (true) or handed to it: the tests compare the two.
extern bool lines_left_out_before_cairo;
// Whether thin solid strokes are drawn off the stroker's outline (true: a
// round-joined pen from its own scan, a bevelled one by cairo's stroker)
// or filled as the stroker's outline: the tests compare the two.
extern bool thin_strokes_off_outline;
// The widest pen, in device pixels, drawn off the outline.
constexpr double kThinStrokeWidth = 3;
// A thin solid stroke drawn off the outline into the thread's levels and
// blended from them: with round joins from each pixel's distance to the
// line (scan_thin_line_levels, own_levels_scan on), with bevelled ones by
// cairo's stroker sampled four by four a pixel (then with rows kept,
// stroked whole and blended over those rows only); a dashed round-joined
// one cut into its dashes (thin_dashes), each scanned as an open line;
// false when the pen, the map or the target do not allow it (the outline
// is then filled).
bool stroke_thin(GraphicsData& g, const PathData& path, const PenData& pen, const Affine& to_device,
                 const BrushData& brush, bool antialias);
// Whether see-through solid fills and thin round-joined strokes have their
// levels scanned by the renderer itself (true) or by cairo: the tests
// compare the two.
extern bool own_levels_scan;
// Whether thin dashed round-joined strokes are scanned dash by dash (true)
// or filled as the stroker's outline: the tests compare the two.
extern bool own_dashes_scan;
// Whether a thin line's blend walks only the stretches of levels its scan
// marked (on; off walks its whole box, for the tests that compare the two).
extern bool levels_by_chunks;
// Rows `oy` to `oy + rows` of an A8 picture of levels (cleared) whose first
// byte is device pixel (ox, oy), `w` pixels wide, rows `stride` bytes apart.
struct LevelsTarget {
  std::uint8_t* data = nullptr;
  std::ptrdiff_t stride = 0;
  int ox = 0, oy = 0, w = 0, rows = 0;
  // Where a thin line's scan marks each stretch of 32 levels it writes
  // (one word a row from oy, bit k for columns ox + 32k to ox + 32k + 31),
  // so that the blend walks only those; null for none (a fill's scan marks
  // none: its levels fill its box). Only for targets of 2,048 columns or
  // less.
  std::uint64_t* chunks = nullptr;
};
// The exact area each pixel of the target's rows has inside the path (every
// figure closed, curves flattened), as levels, the fill rule applied to the
// sum of the edges' shares: a row's bytes depend only on the path's edges
// within it (levels_scan.cpp).
void scan_fill_levels(const DevPath& path, bool winding, const LevelsTarget& t);
// The levels of a line of `width` device pixels (at least one) along the
// path's figures, round joins, both ends of an open figure with `cap` (flat,
// round or square), each pixel from its distance to the line, the largest
// where pieces meet, into the target's rows (over what they hold).
void scan_thin_line_levels(const DevPath& path, double width, LineCap cap, const LevelsTarget& t);
// The same of figures flattened by flatten_thin_line (which the scan
// changes: its repeated points are left out).
void scan_thin_line_levels(Figures& figs, double width, LineCap cap, const LevelsTarget& t);
// The path's figures flattened as a thin line's, in the thread's scratch
// (until its next call): flattened once for both thin_line_scan_fits and
// the scan.
Figures& flatten_thin_line(const DevPath& path);
// Whether the path's line of `width` pixels is one the distance scan draws
// as its outline does: the larger level where two pieces meet in a pixel is
// the line's only where one piece alone reaches it, so a figure narrower
// than the pen's reach both ways and a pixel (the sides of a thin box each
// half over one row) is left to cairo's stroker. (A sharp point's two
// pieces, and any two heading more than a right angle apart, which run
// within a pen of each other, are worked out together.)
bool thin_line_scan_fits(const DevPath& path, double width);
// The same of flattened figures; `open_bends_fit`: an open figure turning
// by a right angle or less along its way (a dash) fits whatever its size,
// as no piece of it comes back beside another.
bool thin_line_scan_fits(const Figures& figs, double width, bool open_bends_fit = false);
// Fills a device path with a brush whose world placement is `brush_to_device`.
Status render_fill(GraphicsData& g, const DevPath& path, const BrushData& brush, const FillOptions& opt);
// Whether a fill may go through the coverages shared by the bands of the
// paint: a plain opaque colour, antialiased and non-zero, no extra clip.
bool shared_fill_allowed(const GraphicsData& g, const BrushData& brush, const FillOptions& opt);
// The fill of `l`: used from the shared coverage, or made (from `path`
// of device box `box`) and shared when it reaches other bands' rows; the
// band's rows blended. False when the caller must fill it itself.
bool fill_shared(GraphicsData& g, SharedLook& l, const DevPath* path, const Box* box, ARGB colour);
Status render_clear(GraphicsData& g, ARGB color);
// Draws src pixels mapped by `src_to_device` (pixel space of src -> device)
// into the device parallelogram `dst`.
Status render_image(GraphicsData& g, const Pixels& src, const Affine& src_to_device, const DevPath& dst,
                    bool tile, bool flip_x, bool flip_y);
// The current clip, DC clip and target limits combined (device pixels).
platform::RegionData visible_pixels(const GraphicsData& g, const TargetInfo& t);

// ---- access to the public classes' data ------------------------------------------------
struct Access {
  static PathData& path(const GraphicsPath& p) { return *p.d_; }
  static const RegionPtr& region(const Region& r) { return r.root_; }
  static void set_region(Region& r, RegionPtr p) { r.root_ = std::move(p); }
  static BrushData& brush(const Brush& b) { return *b.d_; }
  static PenData& pen(const Pen& p) { return *p.d_; }
  static ImageData& image(const Image& i) { return *i.d_; }
  static AttributesData& attributes(const ImageAttributes& a) { return *a.d_; }
  static const std::shared_ptr<const FamilyData>& family(const FontFamily& f) { return f.d_; }
  static const FontFamily& font_family(const Font& f) { return f.family_; }
  static GraphicsData& graphics(const Graphics& g) { return *g.d_; }
  static SharedFillsData& shared(const SharedFills& s) { return *s.d_; }
};

}  // namespace Gdiplus::detail
