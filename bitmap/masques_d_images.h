#pragma once
// The pixel work of the commands that combine a picture with a second
// element used as a stencil (cut-out, masking, blur kept inside or outside
// a shape or a circle, cutting and fading outside a path) and of the figures
// the magic box paints into a picture (circle, ring, colour wheel, the
// colour chart, clearing, noise, erase, uniform fill).
//
// Each per-pixel rule is one function: the user-interface thread and every
// band worker apply the same one, so the processor count never changes a
// pixel. The stencil's geometry is only read meanwhile: the inside test is
// a plain function of the point (no hit test that could make attributes
// current or move an element).
//
// Index
//   1. the column dispatch and its workers
//   2. stencils
//   3. cut-out with a rendered stencil
//   4. masking, blur restoring
//   5. cutting and fading along a path
//   6. magic-box figures

#include <cstdint>     // int32_t
#include <functional>  // the inside test, the band body

#include "foundation/u_fast_bitmap.h"  // TFastBitmap2
#include "foundation/u_two_trans.h"    // TThread_appliquer_a_une_image
#include "platform/base/types.h"       // COLORREF, HWND, TRect, TPoint

class TForme;
class Tforme_dessin;

// ---- 1. the column dispatch and its workers ------------------------------------------------

// The body of one band: columns first..last inclusive.
using Bande_de_colonnes = std::function<void(std::int32_t first, std::int32_t last)>;

// A band worker that runs the body over its columns.
class Thread_bande_de_colonnes : public TThread_appliquer_a_une_image {
 public:
  Thread_bande_de_colonnes(std::int32_t index, std::int32_t first, std::int32_t last, const Bande_de_colonnes& corps);

 protected:
  void Execute() override;
  Bande_de_colonnes corps_;
};

// The workers of each command, so that a trace shows which one runs.
#define ZIZIRE_BANDE(Nom)                                    \
  class Nom : public Thread_bande_de_colonnes {              \
   public:                                                   \
    using Thread_bande_de_colonnes::Thread_bande_de_colonnes; \
  };
ZIZIRE_BANDE(Thread_clipping_dimage)
ZIZIRE_BANDE(Thread_vrai_detourage_d_image)
ZIZIRE_BANDE(Thread_vrai_detourage_d_image_texte)
ZIZIRE_BANDE(Thread_floutage_de_dessin)
ZIZIRE_BANDE(Thread_floutage_de_textuelle)
ZIZIRE_BANDE(Thread_floutage_d_un_cercle)
ZIZIRE_BANDE(Thread_BitMap_Masquer)
ZIZIRE_BANDE(Thread_realiser_par_scannage)
ZIZIRE_BANDE(TThread_Calcul_miniature_appliquer_nombre_de_coeur)
#undef ZIZIRE_BANDE

enum class Genre_de_bande {
  clipping,
  detourage,
  detourage_texte,
  flou_dessin,
  flou_texte,
  flou_cercle,
  masquer,
  numerisation,
  planche_contact,  // the contact sheet's pictures, one file a "column"
};

// Runs the body over columns 0..largeur - 1: inline in one call when coeurs
// <= 1, `monocoeur`, or coeurs >= largeur - 1; otherwise one worker of that
// kind per processor on bands of (largeur - 1) div coeurs columns, the last
// up to largeur - 1, while this thread waits (`fenetre` gets the repaints of
// the waiter; 0: none). The waiter draws the progress line when it has a
// window or `montrer_l_attente` is set. Returns the bands used (1 inline).
std::int32_t Par_bandes_de_colonnes(Genre_de_bande genre, std::int32_t largeur, std::int32_t coeurs, bool monocoeur,
                                    HWND fenetre, const Bande_de_colonnes& corps, bool montrer_l_attente = false);

// Told before each column of a walk done inline, with the column and the
// width; never called from a band worker.
using Suivi_en_serie = std::function<void(std::int32_t colonne, std::int32_t largeur)>;

// ---- 2. stencils ---------------------------------------------------------------------

// Whether a drawing point (twips) lies inside the stencil.
using Test_de_dedans = std::function<bool(const TPoint&)>;

// A path or text stencil: inside its frame and inside its flattened
// outline (rings: an odd number of them; a character's outline for a
// text). Nothing is inside a stencil without an outline.
Test_de_dedans Dedans_du_pochoir(TForme* pochoir);

// ---- 3. cut-out with a rendered stencil -----------------------------------------------------

// The pixel of the cut-out: s the stencil's rendered pixel (white outside
// its frame). White: the page colour; black: the image pixel kept; an edge
// pixel (s's lightness above 0.5) blends: with a white page the image's hue
// and saturation at the stencil's lightness, else the page colour weighted
// by that lightness against s.
COLORREF Regle_de_clipping(COLORREF pixel, COLORREF s, COLORREF page);

// The stencil rendered w x h (`pochoir`) laid over the picture at
// (sx0, sy0)-(sx1, sy1) in picture pixels; every picture pixel follows the
// rule. Returns the bands used.
struct Placement_du_pochoir {
  double sx0 = 0, sy0 = 0, sx1 = 0, sy1 = 0;
};
std::int32_t Clipper_avec_un_pochoir(TFastBitmap2& image, const TFastBitmap2& pochoir, const Placement_du_pochoir& p,
                                     COLORREF page, std::int32_t coeurs, bool monocoeur);

// ---- 4. masking, blur restoring --------------------------------------------------------------

// The drawing point of pixel (i, j) of a W x H picture on the frame:
// left + width * i / (W - 1) (integer arithmetic), the same down. W or H of
// 1 gives the frame's left or top (no division by zero).
TPoint Point_du_pixel_entier(const TRect& cadre, std::int32_t W, std::int32_t H, std::int32_t i, std::int32_t j);
// round(i * width / (W - 1)) + left, the same down; 1-pixel pictures as above.
TPoint Point_du_pixel_arrondi(const TRect& cadre, std::int32_t W, std::int32_t H, std::int32_t i, std::int32_t j);

// Every pixel whose point (Point_du_pixel_entier) is outside takes the
// colour. Returns the bands used.
// Inline, `en_serie` hears of each column; on bands the waiter shows the
// progress line, and repaints `fenetre` as the bands go when given.
std::int32_t Masquer_hors_du_pochoir(TFastBitmap2& image, const TRect& cadre, const Test_de_dedans& dedans,
                                     COLORREF couleur, Genre_de_bande genre, std::int32_t coeurs, bool monocoeur,
                                     const Suivi_en_serie& en_serie = {}, HWND fenetre = nullptr);
// Pixels whose point (Point_du_pixel_arrondi) is outside (`exterieur`) or
// inside take the colour; serial unless coeurs > 1 and not `monocoeur`.
// Inline, `en_serie` hears of each column; on bands the waiter shows the
// progress line.
std::int32_t Masquer_selon_le_chemin(TFastBitmap2& image, const TRect& cadre, const Test_de_dedans& dedans,
                                     COLORREF couleur, bool exterieur, std::int32_t coeurs, bool monocoeur,
                                     const Suivi_en_serie& en_serie = {});

// `floue` gets `nette`'s pixel back where the blur is not wanted: outside
// the stencil when `interieur` (the inside stays blurred), inside otherwise.
// Done serially, it draws the progress line every 10 columns; on bands, the
// wait shows on `fenetre` when given.
std::int32_t Restaurer_hors_du_flou(TFastBitmap2& floue, const TFastBitmap2& nette, const TRect& cadre,
                                    const Test_de_dedans& dedans, bool interieur, Genre_de_bande genre,
                                    std::int32_t coeurs, bool monocoeur, HWND fenetre = nullptr);
// `nette` gets `floue`'s pixel strictly inside the circle (distance < r); on
// bands, the wait shows on `fenetre` when given.
std::int32_t Flouter_dans_le_cercle(TFastBitmap2& nette, const TFastBitmap2& floue, double cx, double cy, double r,
                                    std::int32_t coeurs, bool monocoeur, HWND fenetre = nullptr);

// ---- 5. cutting and fading along a path -----------------------------------------------------

// The drawing point of pixel (i, j): left + (width (i + 1)) div W, the same down.
TPoint Point_du_pixel_suivant(const TRect& cadre, std::int32_t W, std::int32_t H, std::int32_t i, std::int32_t j);

// Every pixel outside the path takes the colour; `en_serie` hears of each
// column before it is done (so does the fade's).
void Couper_hors_du_chemin(TFastBitmap2& image, const TRect& cadre, const Test_de_dedans& dedans, COLORREF couleur,
                           const Suivi_en_serie& en_serie = {});

// The fade of a pixel outside the path at drawing point q: the nearest
// vertex of the polyline `points` (the last never a candidate), projected on
// its side; the line through q and it meets the frame's left edge at E; the
// lightness becomes d(q, E) / d(A, E) / 2 + 0.5 clamped to 0..1. A pixel
// whose line leaves the frame's height, or whose nearest point lies on the
// left edge (d(A, E) = 0), keeps its colour.
COLORREF Regle_de_fondu(COLORREF pixel, const TPoint& q, const TPoint* points, std::int32_t n, const TRect& cadre);
void Fondre_hors_du_chemin(TFastBitmap2& image, const TRect& cadre, const Test_de_dedans& dedans,
                           const TPoint* points, std::int32_t n,
                           const Suivi_en_serie& en_serie = {});

// ---- 6. magic-box figures ---------------------------------------------------------------------

// R of a W x H picture: round(min(W, H) * 0.8) div 2; the centre (W div 2, H div 2).
std::int32_t Rayon_des_figures(std::int32_t W, std::int32_t H);

void Figure_cercle(TFastBitmap2& image, COLORREF couleur, COLORREF page);   // d < R: colour
void Figure_anneau(TFastBitmap2& image, COLORREF couleur, COLORREF page);   // |d - R| <= 5: colour
void Figure_roue(TFastBitmap2& image, COLORREF page);                       // d <= R: the hue at the angle
void Figure_divadudidiv(TFastBitmap2& image);                               // hue across, lightness down
void Figure_eclaircie(TFastBitmap2& image);                                 // lightness raised by d / R
void Figure_bruit(TFastBitmap2& image);  // three random channels 0..254 from the shared generator
// The medallion: every pixel whose rounded distance from (W div 2, H div 2)
// reaches min(W, H) div 2 takes the page colour; the centred disc stays.
void Figure_medaillon(TFastBitmap2& image, COLORREF page);
void Figure_uniforme(TFastBitmap2& image, COLORREF couleur);
