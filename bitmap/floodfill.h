#pragma once
// The tolerance flood fill of a bitmap shape's picture. `TFloodFill` does
// the whole fill in its constructor: the walk collects every pixel of the
// region round the seed (4-connected) whose colour passes the tolerance
// test into a point queue, a horizontal run at a time; the rendering pass
// then colours the queued pixels by the rule of one of ten fill kinds, on
// the calling thread or in band workers, straight into the shape's picture. The engine stays alive as
// the record of the last fill, so that the control centre's sliders can
// recolour that region again through `Dess_FloodFill`.
//
// Index
//   1. the point queue
//   2. fill kinds, tolerance switches, what the engine reads of the paint window
//   3. the rule of every kind (one function for the inline pass and the bands)
//   4. the engine
//   5. band workers, one class per kind

#include <cstdint>  // int16_t, int32_t
#include <memory>   // unique_ptr
#include <vector>   // teintes

#include "foundation/geometry_types.h"  // Point2D
#include "foundation/u_fast_bitmap.h"   // TFastBitmap2
#include "foundation/u_two_trans.h"     // TThread_appliquer_a_une_image
#include "model/u_object.h"             // node, metalist
#include "platform/base/types.h"        // COLORREF, HWND

class TBitmap;
class Tforme_TBitMap;

// ---- 1. the point queue ---------------------------------------------------------------

// One queued pixel. Coordinates are therefore limited to 0..32767: the
// engine fills no picture wider or taller than that. No default values: a
// new block is not cleared first (a fill of millions of points writes every
// slot it reads; `At` answers (0, 0) past the last point).
struct T_xy {
  std::int16_t x;
  std::int16_t y;
};

inline constexpr std::int32_t kPointsParTableau = 10000;

// One block of the queue.
class TTableau : public node {
 public:
  // A copy of the block.
  node* Clone() override;
  T_xy tableau[kPointsParTableau];
};

// The point queue: blocks of 10000 points in order; point n lives in block
// n div 10000 at slot n mod 10000. Points are never removed one by one:
// the queue is read by index and dropped whole.
class Tmetatable : public node {
 public:
  // One empty block, position 0.
  Tmetatable();
  ~Tmetatable() override;
  Tmetatable(const Tmetatable&) = delete;
  Tmetatable& operator=(const Tmetatable&) = delete;

  // The queue is never copied: nil.
  node* Clone() override { return nullptr; }
  using node::Add;
  // Appends a point, appending a block first when the point is the first
  // of a block not yet there. EOutOfMemory when a block cannot be had
  // (also when `blocs_au_plus` blocks are already there).
  void Add(std::int16_t x, std::int16_t y);
  // Appends the run (x1, y) .. (x2, y), x1 <= x2, left to right, a block's
  // worth at a time. On EOutOfMemory the points that fitted stay queued.
  void Ajouter_une_ligne(std::int16_t x1, std::int16_t x2, std::int16_t y);
  // The point of that index; (0, 0) beyond the points added.
  T_xy At(std::int32_t index) const;

  std::unique_ptr<metalist> collection;  // the blocks, owned
  std::int32_t position = 0;             // points added so far

  // The most blocks a queue may hold (0: as many as memory gives): the
  // queue's memory can be capped, and a walk that runs out shown.
  static std::int32_t blocs_au_plus;

  // A dropped queue keeps its blocks in a reserve shared by all queues,
  // which the next queue takes before asking for new memory: the paint
  // window drops the last fill's queue just before the next fill. The
  // reserve is given back to the system here (the paint window does it
  // when it closes).
  static void Vider_la_reserve();
  static std::size_t Blocs_en_reserve();
};

// ---- 2. kinds, switches, paint-window state ---------------------------------------------

enum TDR_Floodfill : std::int32_t {
  TDR_Simple = 0,
  TDR_Opacity = 1,
  TDR_Gradian = 2,
  TDR_Rainbow = 3,
  TDR_Circulaire = 4,
  TDR_vertical = 5,
  TDR_Horizontal = 6,
  TDR_Inclinaison = 7,
  TDR_Texture = 8,
  TDR_Graphique = 9
};

// The tolerance test's switches, toggled by the paint tool window's
// buttons; not stored.
extern bool Tolerance_rvb;       // "RVB": compare in RGB (on)
extern bool Tolerance_rouge;     // "Rouge" (on)
extern bool Tolerance_vert;      // "Vert" (on)
extern bool Tolerance_bleu;      // "Bleu" (on)
extern bool Tolerance_teinte;    // "Teinte": HLS, the hue only (off)
extern bool Tolerance_lumiere;   // "Lumière": HLS, the lightness only (off)
extern bool Tolerance_exclusif;  // "Exclusif": shown and toggled; no test reads it (off)

// What the engine reads of the paint tool window (view/outil_window_bitmap.h),
// which keeps it current.
struct TEtat_de_la_peinture {
  // The pattern picture of kind 9, owned; nil when none is chosen.
  std::unique_ptr<TBitmap> un_graphique;
  // "Opaciter" (on) or "Illuminer" (off) of kind 1: the window's instant
  // switch while its opacity kind is chosen.
  bool opaciter = false;
};
extern TEtat_de_la_peinture etat_de_la_peinture;

// ---- 3. the rule of every kind ---------------------------------------------------------

// Everything a kind's colour depends on, taken once before the pass.
struct TRegle_du_remplissage {
  TDR_Floodfill genre = TDR_Simple;
  std::int32_t xx = 0, yy = 0;            // seed pixel
  COLORREF F = 0, A = 0;                  // fill and arrival colours
  double lum_depart = 0;                  // the fill colour's lightness (kind 1)
  std::int32_t maximum = 0, maximum_hori = 0, maximum_verti = 0;
  Point2D d_un_point, a_un_autre;         // the line of kind 7
  const TFastBitmap2* texture = nullptr;  // kind 8, bound, may be unbound
  const TFastBitmap2* motif = nullptr;    // kind 9, bound, may be unbound
  double hue_value = 0, lum_value = 1, sat_value = 1;  // shift and factors of the pass
  bool opaciter = false;                  // kind 1
  // The colour of every distance 0..total for the kinds that blend F to A
  // along a distance (2, 4, 5, 6, 7), filled by `Preparer_les_teintes`:
  // a region has millions of pixels but only a few thousand distances.
  // Empty: each pixel computes its blend.
  std::shared_ptr<const std::vector<COLORREF>> teintes;
};

// Fills `r.teintes` when the region (`points` pixels) has more pixels than
// its kind has distances; the values are those the blend gives pixel by pixel.
void Preparer_les_teintes(TRegle_du_remplissage& r, std::int32_t points);

// The colour the kind writes at (x, y); `p` is the pixel of the result image
// there (kind 1 recolours it). False: the kind writes nothing.
bool Couleur_du_remplissage(const TRegle_du_remplissage& r, std::int32_t x, std::int32_t y, COLORREF p,
                            COLORREF& sortie);

// Colours the run (x1, y) .. (x2, y) of `image`, x1 <= x2: at every pixel
// what `Couleur_du_remplissage` gives there, with what stays the same along
// a row (the kind, the texture's row, the distance's square) taken once.
// The inline pass and the bands both colour the region a run at a time.
void Colorier_une_course(const TRegle_du_remplissage& r, TFastBitmap2& image, std::int32_t x1, std::int32_t x2,
                         std::int32_t y);

// ---- 4. the engine ---------------------------------------------------------------------

class TFloodFill {
 public:
  // The whole fill at picture pixel (x, y) of `image`: start colour (the
  // colour under the seed), fill colour, arrival colour; `angle` in degrees
  // (kind 7); `tolerance_pourcent` 0..100; `instant` no intermediate
  // display; `texture` the picture file of kind 8 or nil; `hls` kind 4 in
  // HLS. Every failure is reported where it happens; none leaves.
  TFloodFill(HWND window, Tforme_TBitMap* image, std::int32_t x, std::int32_t y, TDR_Floodfill kind,
             COLORREF color_depart, COLORREF color_remplissage, COLORREF color_darriver, std::int32_t angle,
             std::int32_t tolerance_pourcent, bool instant, const char* texture, bool hls);
  ~TFloodFill();
  TFloodFill(const TFloodFill&) = delete;
  TFloodFill& operator=(const TFloodFill&) = delete;

  // Queues (x, y) when `Comparaison` accepts it.
  void Calc_FloodFill(std::int32_t x, std::int32_t y);
  // The tolerance test at (x, y) of `une_image_rapide`: not yet accepted
  // and `Couleur_acceptee`.
  bool Comparaison(std::int32_t x, std::int32_t y) const;
  // The tolerance test of one colour against the start colour, with the
  // current switches (the test without the visit marks).
  bool Couleur_acceptee(COLORREF p) const;
  // Accepts a pixel: queue, marks, distance maxima.
  void Add_plot(std::int32_t x, std::int32_t y);
  // The walk from the points already queued (the seed): a scan-line fill,
  // which accepts exactly the pixels a walk of the four neighbours of each
  // accepted pixel would, a run of a row at a time.
  void Parc_FloodFill();
  // The rendering pass over the queued pixels in `type_de_remplissage`,
  // reading and writing `une_image_rapide_seconde`, bound by the caller;
  // with `redraw`, the result goes into the shape (unless it is the
  // shape's picture already) and the drawing is repainted. The
  // constructor runs it with (true, 0, 1, 1).
  void Dess_FloodFill(bool redraw, double hue_shift, double light_factor, double saturation_factor);

  // The engine holds a region (a queue with at least one point).
  bool A_une_region() const { return collection_point != nullptr && collection_point->position > 0; }

  // What the walk reads: the shape's picture itself when it has 24 bits a
  // pixel, else a 24-bit copy of it (the shape keeps its format until a
  // region is filled). The walk writes nothing into it.
  TFastBitmap2 une_image_rapide;
  // The result the rendering pass writes. The constructor binds it to the
  // shape's picture (made 24 bits in place): no copy goes back and forth.
  // Bound by the caller to another picture (the control centre's sliders),
  // the result is copied into the shape at the end of the pass.
  TFastBitmap2 une_image_rapide_seconde;
  TDR_Floodfill type_de_remplissage = TDR_Simple;
  std::unique_ptr<Tmetatable> collection_point;  // nil when the fill was refused
  Tforme_TBitMap* ma_forme_changer = nullptr;    // borrowed
  std::int32_t maximum = 0, maximum_hori = 0, maximum_verti = 0;
  COLORREF une_color_depart = 0, une_color_remplissage = 0, une_color_darriver = 0;
  std::int32_t xx = 0, yy = 0;
  bool bool_exit = false;
  Point2D d_un_point, a_un_autre;
  std::int32_t tolerance = 0;  // 0..255
  double comparaison_teinte_hue = 0, comparaison_lumiere = 0, comparaison_saturation = 0;
  double hue_depart = 0, lum_depart = 0, sat_depart = 0;
  bool instantannement = false;
  std::unique_ptr<TBitmap> graphic_texture;  // kind 8, may be nil
  std::int32_t time_begin = 0;
  bool condition_hls = false;

  // The bands the last rendering pass used (1: the calling thread).
  std::int32_t bandes_du_dernier_rendu = 0;

 private:
  // What the walk knows of each row it has reached (defined with the walk).
  struct Lignes;
  std::unique_ptr<Lignes> lignes_;
  HWND fenetre_ = nullptr;
  bool memoire_signalee_ = false;
  bool lecture_possedee_ = false;  // une_image_rapide is a copy to free
  // Accepts the run (x1, y) .. (x2, y): queue, marks, distance maxima; on
  // a queue that cannot grow, only the points it took.
  void Accepter_une_ligne(std::int32_t x1, std::int32_t x2, std::int32_t y);
  // Unbinds the fast images; frees the walk's copy when it made one.
  void Relacher_les_images();
  void Construire(std::int32_t x, std::int32_t y, TDR_Floodfill kind, COLORREF color_depart,
                  COLORREF color_remplissage, COLORREF color_darriver, std::int32_t angle,
                  std::int32_t tolerance_pourcent, const char* texture);
  void Signaler_le_manque_de_memoire();
};

// ---- 5. band workers --------------------------------------------------------------------

// The band `commencement..finissement` of queue indices: each colours its
// points into the result image by the kind's rule. Every pixel is queued
// once, so no two workers write one pixel.
class Thread_Flood_Fill_Rainbow : public TThread_appliquer_a_une_image {
 public:
  Thread_Flood_Fill_Rainbow(std::int32_t i, std::int32_t first, std::int32_t last, const Tmetatable* queue,
                            TFastBitmap2 seconde, const TRegle_du_remplissage& regle);

  const Tmetatable* collection_point;  // borrowed
  TFastBitmap2 une_image_rapide_seconde;
  TRegle_du_remplissage regle_;

  // The points done and the band size into this worker's progress slot.
  void actualisation_de_l_ecran(std::int32_t indice);

 protected:
  void Execute() override;
};

#define ZIZIRE_FLOOD(Nom)                                                                               \
  class Nom : public Thread_Flood_Fill_Rainbow {                                                      \
   public:                                                                                            \
    using Thread_Flood_Fill_Rainbow::Thread_Flood_Fill_Rainbow;                                       \
  };
ZIZIRE_FLOOD(Thread_Flood_Fill_Opacity)
ZIZIRE_FLOOD(Thread_Flood_Fill_Gradian)
ZIZIRE_FLOOD(Thread_Flood_Fill_Circulaire)
ZIZIRE_FLOOD(Thread_Flood_Fill_Vertical)
ZIZIRE_FLOOD(Thread_Flood_Fill_Horizontal)
ZIZIRE_FLOOD(Thread_Flood_Fill_Inclinated)
ZIZIRE_FLOOD(Thread_Flood_Fill_Texture)
ZIZIRE_FLOOD(Thread_Flood_Fill_Graphique)
#undef ZIZIRE_FLOOD
