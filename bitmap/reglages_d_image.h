#pragma once
// The pixel work of the image adjustment dialogs: tone curves (bitmaps and
// dot screens), hue / lightness / saturation, the lightness threshold, bands
// laid over a picture and the inlay of a drawn shape. Each has one per-pixel
// rule, used by the inline loop and by every band worker alike, so the band
// count never changes a pixel. The dialogs live in dialogs/; the angle and
// size arithmetic of the rotation, resize and border dialogs is here too, so
// that it can be checked without a window.
//
// Index
//   1. tone curves
//   2. hue, lightness, saturation
//   3. lightness threshold
//   4. bands
//   5. inlay of a shape
//   6. rotation angles
//   7. sizes of the resize and border dialogs

#include <cstdint>  // int32_t
#include <memory>   // shared_ptr
#include <string>
#include <vector>

#include "foundation/geometry_types.h"  // T2DPOINT
#include "foundation/u_two_trans.h"     // TThread_appliquer_a_une_image
#include "platform/base/types.h"        // COLORREF, TPoint, TRect

class TBitmap;
class TMemoire_partagee_des_couleurs;  // foundation/memoire_des_couleurs.h
class TForme;
class tforme_buffer;
struct Trec_transfert_rectangle;

// ---- 1. tone curves ------------------------------------------------------------------------

// One row of the tone table from the points of a curve flattened in its box
// (pixels, y up): each point lands on entry round(x / largest x × 255),
// later points overwriting earlier ones (two nodes on one x: the later one
// wins; a curve whose largest x is 0 puts every point on entry 0); an entry
// left at 0 in the middle is interpolated step by step from its neighbours;
// every entry is then scaled by 255 / (largest y − smallest y) and clamped to
// 0..255. A flat curve (no height range) is scaled by the box height
// `hauteur` instead, so the dialog stays usable. No points: the identity.
void Construire_une_rangee_de_tons(const std::vector<TPoint>& points, std::int32_t hauteur, std::int32_t rangee[257]);

// `cible` becomes `source` mapped through `tons` (rows red, green, blue),
// inline with one processor, the preference "Utilisation monocoeur" or a
// picture not wider than the processor count + 1, else on column bands.
// The table is copied to table_des_tons for the workers. Answers the bands
// used (1 inline).
std::int32_t Appliquer_les_tons(TBitmap& cible, const TBitmap& source, const std::int32_t tons[3][257]);
// The dot-screen flavour: every dot of `cible` takes the colour of the same
// dot of `source` mapped through `tons`; rows of dots on bands when there
// are more rows than processors. Answers the bands used.
std::int32_t Appliquer_les_tons_aux_trames(tforme_buffer& cible, const tforme_buffer& source,
                                           const std::int32_t tons[3][257]);

// ---- 2. hue, lightness, saturation --------------------------------------------------------

enum class TEffet_chrome : std::int32_t { teinte = 0, lumiere = 1, saturation = 2 };

// The strip value v applied to colour c: the hue offset in degrees
// (round(v + H) mod 360), or the lightness or saturation times v / 1000,
// capped at 1.
COLORREF regle_chrome(COLORREF c, TEffet_chrome quoi, std::int32_t v);
// The label a change adds to the treatment history: "Divadudidiv 30°",
// "Lumière 150%", "Saturation 80%".
std::string Libelle_chrome(TEffet_chrome quoi, std::int32_t v);

// A row worker reading image_travail_1 and writing image_travail_3.
class Thread_cette_effet : public TThread_appliquer_a_une_image {
 public:
  Thread_cette_effet(std::int32_t i, std::int32_t first, std::int32_t last, std::int32_t v);
  std::int32_t parametre = 0;  // the strip value
  // The memory of the run's bands, set before the band starts; without it
  // the band keeps a memory of its own.
  std::shared_ptr<TMemoire_partagee_des_couleurs> memoire_partagee;

 protected:
  void Execute() override;
  virtual TEffet_chrome effet() const = 0;
};
// The hue worker of this dialog (the older in-place `Thread_divadudidiv`
// shifts by a position and keeps its own rounding).
class Thread_divadudidiv_chrome : public Thread_cette_effet {
 public:
  using Thread_cette_effet::Thread_cette_effet;

 protected:
  TEffet_chrome effet() const override { return TEffet_chrome::teinte; }
};
class Thread_luminance : public Thread_cette_effet {
 public:
  using Thread_cette_effet::Thread_cette_effet;

 protected:
  TEffet_chrome effet() const override { return TEffet_chrome::lumiere; }
};
class Thread_saturation : public Thread_cette_effet {
 public:
  using Thread_cette_effet::Thread_cette_effet;

 protected:
  TEffet_chrome effet() const override { return TEffet_chrome::saturation; }
};

// `cible` (same size as `source`) from `source` by the rule: inline with
// one processor, the single-core preference or a source not wider than the
// processor count; otherwise on column bands. Answers the bands used.
std::int32_t Appliquer_le_chrome(TBitmap& cible, const TBitmap& source, TEffet_chrome quoi, std::int32_t v);

// ---- 3. lightness threshold ---------------------------------------------------------------

// A pixel of lightness L on the chosen side of the threshold (darker with
// `plus_petit`, lighter otherwise) gets L × coefficient / 100; with
// `limiter` that is capped at 1. Without it, a lightness above 1 is what the
// colour model clamps: every channel is cut to 0..255 here, in the rule.
// Other pixels are unchanged.
COLORREF regle_seuil(COLORREF c, double seuil, double coefficient, bool plus_petit, bool limiter);
// `cible` := `source` with the rule over every pixel (percentages).
void Ajuster_selon_un_seuil(TBitmap& cible, const TBitmap& source, std::int32_t seuil_pourcent,
                            std::int32_t coefficient_pourcent, bool plus_petit, bool limiter);

// ---- 4. bands --------------------------------------------------------------------------------

// N + 1 vertical bands at x = round(W s / N) and M + 1 horizontal ones at
// y = round(H s / M), s = 0 .. N (M): thickness 1 draws on the position
// itself, a thickness t above 1 the t columns (rows) just after it, over
// rows (columns) 1 .. H + t. Each pixel of a band gets `couleur`, or is
// inverted (xor 0xFFFFFF) once per band with `inverser`. Outside pixels are
// ignored. `progression(percent)` is told every step when given.
void Dessiner_des_bandes(TBitmap& image, std::int32_t N, std::int32_t M, std::int32_t epaisseur, COLORREF couleur,
                         bool inverser, void (*progression)(std::int32_t) = nullptr);

// ---- 5. inlay of a shape --------------------------------------------------------------------

// The colour rule r (0..9) of the inlay for the pixel (x, y) of a W × H
// picture whose colour is p0; `x_or`: p0 xor C; `non` (rules 6..9 only, and
// before `x_or`): (not p0) xor C.
COLORREF Couleur_d_incrustation(std::int32_t r, COLORREF p0, std::int32_t x, std::int32_t y, std::int32_t W,
                                std::int32_t H, COLORREF c1, COLORREF c2, bool x_or, bool non);

// A bounding rectangle with its own copy of one polygon.
struct TUn_rectangle_avec_tableau {
  TRect cadre{0, 0, 0, 0};  // left, top, right, bottom of the points
  std::vector<T2DPOINT> tab_0_pt;
  const void* tableau = nullptr;  // the point array it was copied from (for its own test), or nil
};

// Which document points the shape covers, prepared on the interface thread
// before the workers start and read-only afterwards.
class TTest_d_incrustation {
 public:
  // `forme`: a text (`tforme_text`), a path whose flattening is one part,
  // or any other shape (tested through its own hit test).
  TTest_d_incrustation(TForme& forme, const TRect& cadre_image, std::int32_t W, std::int32_t H);
  // The pixel (c, r) of the picture lies in the shape.
  bool dedans(std::int32_t c, std::int32_t r) const;

 private:
  enum class Genre { texte, polygone, autre };
  TPoint point_tronque(std::int32_t c, std::int32_t r) const;
  Genre genre_ = Genre::autre;
  TForme* forme_;
  TRect cadre_;
  std::int32_t W_, H_;
  std::vector<TUn_rectangle_avec_tableau> contours_;
};

class Thread_Avec_une_forme_quelconque_dessin : public TThread_appliquer_a_une_image {
 public:
  Thread_Avec_une_forme_quelconque_dessin(std::int32_t i, std::int32_t first, std::int32_t last,
                                          const TTest_d_incrustation* test, std::int32_t regle, bool x_or, bool non,
                                          COLORREF c1, COLORREF c2, HWND fenetre);
  const TTest_d_incrustation* test_;
  std::int32_t parametre_de_fonction;
  bool bool_check_xor, bool_check_not;
  COLORREF couleur1, couleur2;
  HWND fenetre_;  // invalidated now and then for the live display (0: none)

 protected:
  void Execute() override;
};

// Paints the pixels of `image` (on the page at `cadre`) that `forme` covers,
// on column bands whatever the single-core preference. An open path is
// closed for the test and opened again after; the shape's transparency is
// set to 10 for the test and restored. Answers the bands used.
std::int32_t Incruster_une_forme(TBitmap& image, const TRect& cadre, TForme& forme, std::int32_t regle, bool x_or,
                                 bool non, COLORREF c1, COLORREF c2, HWND fenetre);

// ---- 6. rotation angles ----------------------------------------------------------------------

// "Plus 5°" / "Moins 5°": 5, 1 with Ctrl, 10 with Shift, 90 with both, in 0..359.
std::int32_t Position_par_pas(std::int32_t position, bool plus, bool ctrl, bool shift);
// A remarkable angle n: n; with Shift position − n; with Ctrl position + n;
// with both position × n; in 0..359.
std::int32_t Position_remarquable(std::int32_t position, std::int32_t n, bool ctrl, bool shift);
// The fine step of "+" / "-" by the keys held (left and right Shift and
// Ctrl told apart); 0.1 with none.
double Pas_fin(bool ctrl, bool shift, bool shift_gauche, bool shift_droit, bool ctrl_droit);
// angle + step (or − step) brought into 0 .. 360.
double Angle_fin(double angle, double pas, bool plus);

// ---- 7. sizes ---------------------------------------------------------------------------------

// The picture size after the margins of `r` on a W × H picture (pixels, or
// percent of the width and height with integer products and divisions).
void Taille_avec_les_bords(std::int32_t W, std::int32_t H, const Trec_transfert_rectangle& r, std::int32_t& w,
                           std::int32_t& h);
// round(valeur × numerateur / denominateur), at least 1; 1 for a zero denominator.
std::int32_t Proportion_de(std::int32_t valeur, std::int32_t numerateur, std::int32_t denominateur);
