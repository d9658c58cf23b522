#pragma once
// Pixel work of the drawing window's raster commands that make new
// pictures or rewrite a picture from its neighbourhood: the reflection, the
// channel plates, the generated pictures (sine band, starry sky,
// transitions, chromatic fields, the picture of a file's bytes), the
// erosions and the outline, the black and white swap, the soft edges, the
// slices, the edge detection, the erosion by depth and the convolutions.
//
// Each per-pixel rule is one function that the inline loop and every band
// worker call, so the band count never changes a pixel. Band work goes
// through the effects' own workers (bands of columns or rows) or
// `En_morceaux` (pieces of rows dealt out to the workers as they come free).
//
// Index
//   1. bands
//   2. reflection
//   3. channel plates
//   4. generated pictures
//   5. erosions, outline, pixel swaps
//   6. soft edges
//   7. slices
//   8. edge detection
//   9. erosion by depth
//  10. convolutions

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/u_fast_bitmap.h"  // TFastBitmap2
#include "foundation/u_two_trans.h"    // TThread_appliquer_a_une_image
#include "foundation/unit_initialisation.h"  // TRec_adoucir_les_bords
#include "platform/base/types.h"       // COLORREF
#include "platform/vcl/forward.h"      // TBitmap

// ---- 1. bands --------------------------------------------------------------------------

// Work dealt in pieces: one worker per processor, each taking the
// next piece of about etendue / (8 n) items as it finishes one, so that a
// worker slowed down (another program on its processor, a page fault)
// leaves its share to the others instead of holding up the end. bande is
// called once per piece (once for all inline). Returns the workers used.
std::int32_t En_morceaux(std::int32_t etendue, bool en_bandes,
                         const std::function<void(std::int32_t, std::int32_t)>& bande);
// The pieces of 0..etendue - 1 that En_morceaux deals out, as the first item
// of each in order; empty when it runs inline (one call for all).
std::vector<std::int32_t> Morceaux_de(std::int32_t etendue, bool en_bandes);
// En_morceaux over pieces already cut by Morceaux_de.
std::int32_t En_morceaux(std::int32_t etendue, const std::vector<std::int32_t>& debuts,
                         const std::function<void(std::int32_t, std::int32_t)>& bande);
// True when the preference "Utilisation monocoeur" is off and there is
// more than one processor.
bool Plusieurs_coeurs();

// ---- 2. reflection ---------------------------------------------------------------------

// The picture as in water: the lower four fifths upside down, rows
// displaced by a sine that grows downward. Width W, height H * 4 div 5.
struct To_image_reflet {
  std::int32_t phase = 0;
  std::int32_t Frames = 12;
  std::vector<COLORREF> bmp1;  // the source's pixels, row-major
  std::vector<COLORREF> bmp3;  // the flipped, cut picture, row-major
  std::int32_t W = 0, H = 0;   // the source's size
  std::int32_t R = 0;          // the rows of the reflection, H * 4 div 5
  // The source's pixels (its width and height).
  void Open(TBitmap* source);
  // Frames := 12; the lower four fifths of the source upside down: row y
  // holds the source's row H - 1 - y.
  void Initmirror();
  // The result's pixels at this phase (interlaced: only pixels with i + x
  // even take the displaced row).
  std::vector<COLORREF> Mirror(std::int32_t une_phase, bool interlaced) const;
};
std::unique_ptr<TBitmap> Obtenir_une_image_reflet(TBitmap* source);

// ---- 3. channel plates -----------------------------------------------------------------

// The four plate pixels of a pixel (RGB_to_CMYB): cyan, yellow, magenta,
// black.
void Regle_des_plaques_CMJN(COLORREF c, bool negatif, COLORREF plaques[4]);
// The four plates of `source` (cyan, yellow, magenta, black); `bandes`
// receives the band count.
std::vector<std::unique_ptr<TBitmap>> Plaques_CMJN(TBitmap* source, bool negatif, bool en_bandes,
                                                   std::int32_t& bandes);
// Red, green and blue plates: grey levels, Ctrl's inverted channels, or
// the plain channels.
void Regle_des_plaques_RVB(COLORREF c, bool gris, bool controle, COLORREF plaques[3]);
std::vector<std::unique_ptr<TBitmap>> Plaques_RVB(TBitmap* source, bool gris, bool controle);

// Per channel the minimum of pixel and colour, or the maximum.
COLORREF Regle_filtre_par_une_couleur(COLORREF c, COLORREF couleur, bool maximum);
// The whole picture through the real-time clamp workers (bands as
// Appliquer_le_real_time); the bands used.
std::int32_t Filtrer_par_une_couleur(TBitmap* image, COLORREF couleur, bool maximum);

// ---- 4. generated pictures -------------------------------------------------------------

// One column of the sine band (a: the second colour, b: the current one).
void Colonne_sinusoide(TFastBitmap2& f, std::int32_t x, bool controle, bool majuscule, COLORREF a, COLORREF b);
// A band of columns of the sine band, first..last inclusive, on the view
// shared by every band: `controle` (Ctrl held) blends in RGB, `majuscule`
// (Shift held) in HLS, from a to b.
class Thread_sinusoide : public TThread_appliquer_a_une_image {
 public:
  Thread_sinusoide(std::int32_t index, std::int32_t first, std::int32_t last, bool controle, bool majuscule,
                   TFastBitmap2& vue, COLORREF a, COLORREF b);

  bool controle = false, majuscule = false;

 protected:
  void Execute() override;

 private:
  TFastBitmap2& vue_;
  COLORREF a_, b_;
};
// Inline when one processor, when there are at least as many processors as
// columns or `en_bandes` is off; else one Thread_sinusoide a band. Returns
// the band count.
std::int32_t Bande_sinusoide(TBitmap* image, bool controle, bool majuscule, COLORREF a, COLORREF b,
                             bool en_bandes);
// Black, then (W - 1)(H - 1) div 38 + 1 grey stars off the last row and
// column; `hasard(n)` gives 0..n - 1. Returns the number of stars.
std::int32_t Ciel_etoile(TBitmap* image, const std::function<std::int32_t(std::int32_t)>& hasard);
// From a (left or top) to b (right or bottom): HLS with Shift, squared
// with Ctrl, else RGB.
void Transition(TBitmap* image, bool horizontale, COLORREF a, COLORREF b, bool majuscule, bool controle);
enum class Champ_chromatique { roue, secteurs, teintes };
// `par_15`: hues rounded to multiples of 15 degrees (the right Ctrl key for
// the wheel, the right Shift key for the hue field).
void Effet_chromatique(TBitmap* image, Champ_chromatique genre, bool par_15);
// The picture of a file's bytes: round(sqrt(n)) square, three bytes per
// pixel, rows first; nil for no bytes.
std::unique_ptr<TBitmap> Image_d_un_binaire(const std::vector<std::uint8_t>& octets);

// ---- 5. erosions, outline, pixel swaps --------------------------------------------------

// "Quelque soit le limitrophe" (9148): any neighbour of the pixel's own
// colour lets the random erosion reach it. Off at start.
extern bool erosion_quelque_soit_le_limitrophe;

// One random erosion pass from s into d (a copy of s): border rows and
// columns stay. `limitrophe`: the neighbour switch "Quelque soit le
// limitrophe". Returns true when a pixel changed. `colonne`, when given,
// is told each column before it is eroded (the caller's progress).
bool Erosion_aleatoire(const TFastBitmap2& s, TFastBitmap2& d, COLORREF couleur, bool limitrophe,
                       const std::function<std::int32_t(std::int32_t)>& hasard,
                       const std::function<void(std::int32_t)>& colonne = nullptr);
// The pixel keeps its colour when its eight neighbours have it (outside
// reads white), else white; the outline is the opposite. The progress line
// shows x * 100 / (W - 1) every 50 columns (nothing for one column).
std::unique_ptr<TBitmap> Eroder_une_fois(TBitmap* image, bool detourage);
// Black becomes white and white black; the progress line shows x * 100 / W
// every 100 columns.
void Inverser_noir_et_blanc(TBitmap* image);

// ---- 6. soft edges ---------------------------------------------------------------------

// The soft-edge dialog's record (foundation/unit_initialisation.h): the
// search distances, proportional or modulated by the light, the edges too,
// the inverse effect.
using TAdoucir = TRec_adoucir_les_bords;
// The distance that lightens (x, y) of a W x H picture; false: none.
bool Distance_a_adoucir(std::int32_t x, std::int32_t y, std::int32_t W, std::int32_t H, const TAdoucir& a, double& d);
COLORREF Regle_adoucir(COLORREF c, double d, const TAdoucir& a);
// O from S; `couvert(x, y)` says which pixels are worked on (nil: all).
void Adoucir_les_bords(const TFastBitmap2& S, TFastBitmap2& O, const TAdoucir& a,
                       const std::function<bool(std::int32_t, std::int32_t)>& couvert);

// ---- 7. slices -------------------------------------------------------------------------

// The w x h piece of `source` whose top-left pixel is (x0, y0), copied
// column by column, or row by row with `par_lignes`; `avance`, when given,
// is told each column (row) of the piece before it is copied.
std::unique_ptr<TBitmap> Morceau_d_image(TBitmap* source, std::int32_t x0, std::int32_t y0, std::int32_t w,
                                         std::int32_t h, const std::function<void(std::int32_t)>& avance = nullptr,
                                         bool par_lignes = false);

// ---- 8. edge detection -----------------------------------------------------------------

enum T_case_recherche : std::int32_t {
  black_and_white = 0, color_tolerance, hue_tolerance, somme_matrice, difference_au_centre
};
COLORREF Regle_des_bords(COLORREF c, const COLORREF n[8], T_case_recherche genre, std::int32_t t);
// In place; pictures narrower or lower than 3 pixels stay.
void Effet_detecter_les_bords_d_une_image(TBitmap* image, T_case_recherche genre, std::int32_t t);

// ---- 9. erosion by depth ---------------------------------------------------------------

struct TOptions_eroder {
  bool sans_profondeur = false, variation_blanche = false, multicouleur = false, cette_couleur = false;
  std::int32_t profondeur = 1;
  COLORREF couleur = 0xFFFFFF;
};
// A band of columns of one erosion pass, first..last inclusive, read from
// the shared source view and written into the shared output view; every
// band and the inline pass take the same centre, ((W - 1) div 2, (H - 1)
// div 2). It tells its progress slot (columns done, band width) every 100
// columns and pauses 1 ms there and at the end.
class Thread_Eroder : public TThread_appliquer_a_une_image {
 public:
  Thread_Eroder(std::int32_t index, std::int32_t first, std::int32_t last, bool sans_profondeur,
                bool variation_blanche, bool variation_selon_la_teinte, bool avec_cette_couleur,
                std::int32_t profondeur, const TFastBitmap2& source, TFastBitmap2& sortie, COLORREF couleur);

  bool check_Sans_profondeur = false;
  bool check_Avec_une_variation_blanche = false;
  bool check_bool_variation_selon_la_teinte = false;  // the multicolour edges
  bool check_avec_cette_couleur = false;
  std::int32_t une_profondeur = 1;

 protected:
  void Execute() override;

 private:
  const TFastBitmap2& source_;
  TFastBitmap2& sortie_;
  COLORREF couleur_;
};
// One pass: a pixel whose eight neighbours match stays, the others take
// white or the colour of their distance to the centre. Column bands of
// Thread_Eroder when `en_bandes` and several processors, else inline.
std::unique_ptr<TBitmap> Eroder_selon(TBitmap* image, const TOptions_eroder& o, bool en_bandes);

// ---- 10. convolutions ------------------------------------------------------------------

struct TMatrice {
  std::int32_t PF[25] = {};  // row-major 5 x 5; a 3 x 3 matrix sits in the middle
  std::int32_t Dv = 1;
  bool chkgris = false, chkneg = false;  // grey result, inverted result
  // 2 when a cell of the outer ring is not 0, else 1.
  std::int32_t rayon() const;
};
// The matrix once over the picture, into a new picture that replaces it:
// bands of rows on Thread_Effet_Matricielle workers when `en_bandes` and
// several processors, else inline. Returns the band count.
std::int32_t Convoluer(TBitmap* image, const TMatrice& m, bool en_bandes);
// Four passes, each followed by the unprocessed pixels where x + y is even.
void Vitrage(TBitmap* image, const TMatrice& m, bool en_bandes);
// Each channel c + C div 2 - n, n the pixel (dx, dy) away (c itself when
// outside), C the colour's channel.
void Estampage(TBitmap* image, std::int32_t direction, std::int32_t decalage, COLORREF couleur);
// The Egyptian bas-relief, divided by 9: the first pass by the kernel of
// Thread_Effet_Egyptien, the second by that of Thread_Effet_Egyptien_deux
// (0 0 0 / -6 2 0 / 2 2 1), on those workers when `en_bandes`.
std::int32_t Bas_relief_egyptien(TBitmap* image, bool en_bandes, bool deuxieme_passage);
