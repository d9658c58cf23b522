#pragma once
// The colour sliders of the control centre: seven sliders (hue, lightness,
// saturation, alpha, red, green, blue) and their captions, shown for a
// selected bitmap image. A press copies the picture; every move re-colours
// the selected picture from that copy (in bands of columns on worker
// threads for the HLS, alpha and blue rules); the release records one undo
// step and recounts the histogram.
//
// The pixel rules and the band split are free functions so that the work
// can be checked without a window.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "panels/centre_widgets.h"  // TRectControle
#include "platform/base/large_blocks.h"  // LargeArray
#include "platform/base/types.h"    // COLORREF

class TBitmap;
struct TFastBitmap2;

// ---- the pixel rules and their bands ------------------------------------------------

enum class TGenre_de_curseur : std::int32_t { lumiere, teinte, saturation, alpha, rouge, vert, bleu };
inline constexpr std::int32_t kNombreDeGenresDeCurseur = 7;

// The colour a slider of kind `g` at `coefficient` (0..1) makes of `c`:
// lightness and saturation × 2c (at most 1), hue + 360c (rounded, modulo
// 360), alpha every channel × 2c, red / green / blue their channel × 2c
// (rounded, at most 255). 0.5 leaves every colour as it is except under the
// hue rule.
COLORREF Regle_du_curseur(TGenre_de_curseur g, COLORREF c, double coefficient);

// What the HLS rules need of the copy taken at the press, worked out once
// for the whole drag: for each pixel its (brightest, darkest) channel pair
// and its hue in whole degrees, which alone decide what every HLS rule
// makes of it. A move then re-colours from these codes, without converting
// a pixel to HLS again. Prepared on the same bands as a move (and on the
// interface thread when a move would run there).
class TCopie_preparee {
 public:
  // Returns the processors used.
  std::int32_t Preparer(const TFastBitmap2& source);
  // Prepared from a picture of the size of `source`.
  bool Convient(const TFastBitmap2& source) const;

  std::int32_t W = 0, H = 0;
  // Row by row: pair index << 9 | hue. Left uninitialised when made: the
  // bands write it first, each its own columns.
  platform::LargeArray<std::uint32_t> codes{nullptr, platform::LargeBlockDeleter{0}};
};

// Writes the rule of `g` applied to every pixel of `source` into `cible`
// (same size, both bound). Runs on the user-interface thread when the
// processor count is 1 or at least the width, with "Utilisation
// monocoeur", for the red and green rules, or while another band job runs;
// otherwise on one worker per processor. The HLS rules read `preparee`
// instead of the source pixels when it is of `source`'s size: the caller
// keeps it with the copy it was prepared from. Returns the processors used.
std::int32_t Recolorer_en_bandes(TGenre_de_curseur g, TFastBitmap2& cible, const TFastBitmap2& source,
                                 double coefficient, const TCopie_preparee* preparee = nullptr);

// The coefficients the sliders keep for the whole run, one per kind (0.5
// at start), so that a rebuilt panel shows them where the user left them.
extern double coefficients_des_curseurs[kNombreDeGenresDeCurseur];

// ---- the widgets ----------------------------------------------------------------------

class TSlider : public TRectControle {
 public:
  TSlider(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas);
  ~TSlider() override;

  std::unique_ptr<TBitmap> une_image_d_origine;  // the picture as the drag began
  // The HLS codes of une_image_d_origine, made by the first HLS move after
  // the copy is taken; dropped with the copy.
  std::unique_ptr<TCopie_preparee> copie_preparee;
  std::int32_t timer_debut = 0;
  std::int32_t nb_core_use = 1;
  double coefficient = 0.5;

  bool clic(TPoint p, bool droit) override;
  bool wheel(TPoint p, TMessage& msg) override;
  // Re-applies the slider's rule for a pointer at `p`; the base does nothing.
  virtual void operation(TPoint p);

  // A left press: the copy of the selected picture, then the first operation.
  void debut_operation(TPoint p);
  // The left release: one undo step (colour sliders), a note in the
  // picture's properties, the histogram recounted.
  void fin_operation();
  // The histogram of the drawing window recounted, during a drag only for
  // pictures of at most 640 × 480 pixels.
  void Application_de_l_histogramme(bool toujours);
  // The coefficient a point gives: clamped to 0..1 (HLS sliders).
  double coefficient_au_point(TPoint p) const;
};

class TSlider_Ligth : public TSlider {
 public:
  TSlider_Ligth(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas);
  std::int32_t _interface_ = 0;  // 2: the modern look
  void paint(HDC dc, const TRect& client) override;
  void operation(TPoint p) override;
  virtual COLORREF get_color() const;
  // The kind of the slider; captions act as the lightness slider.
  virtual TGenre_de_curseur genre() const { return TGenre_de_curseur::lumiere; }
  // The undo text id and the note of the release; 0 / "" for captions.
  virtual std::int32_t texte_d_annulation() const { return 1454; }
  virtual std::string note() const { return "Changer la valeur de luminosité"; }
  // The value as shown: degrees for the hue, percent for the others.
  std::string texte_de_la_valeur() const;
};

class TSlider_Teinte : public TSlider_Ligth {
 public:
  TSlider_Teinte(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas);
  COLORREF get_color() const override { return RGB(255, 0, 0); }
  TGenre_de_curseur genre() const override { return TGenre_de_curseur::teinte; }
  std::int32_t texte_d_annulation() const override { return 1950; }
  std::string note() const override { return "Changer la valeur de teinte"; }
};
class TSlider_Saturation : public TSlider_Ligth {
 public:
  TSlider_Saturation(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas);
  COLORREF get_color() const override { return RGB(251, 156, 9); }
  TGenre_de_curseur genre() const override { return TGenre_de_curseur::saturation; }
  std::int32_t texte_d_annulation() const override { return 1455; }
  std::string note() const override { return "Changer la valeur de saturation"; }
};
class TSlider_alpha : public TSlider_Ligth {
 public:
  TSlider_alpha(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas);
  COLORREF get_color() const override { return RGB(255, 255, 0); }
  TGenre_de_curseur genre() const override { return TGenre_de_curseur::alpha; }
  std::int32_t texte_d_annulation() const override { return 2000; }
  std::string note() const override { return "Changer la valeur de transparence"; }
};
class TSlider_rouge : public TSlider_Ligth {
 public:
  TSlider_rouge(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas);
  COLORREF get_color() const override { return RGB(255, 0, 0); }
  TGenre_de_curseur genre() const override { return TGenre_de_curseur::rouge; }
  std::int32_t texte_d_annulation() const override { return 2001; }
  std::string note() const override { return "Changer la valeur de rouge"; }
};
class TSlider_vert : public TSlider_Ligth {
 public:
  TSlider_vert(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas);
  COLORREF get_color() const override { return RGB(0, 255, 0); }
  TGenre_de_curseur genre() const override { return TGenre_de_curseur::vert; }
  std::int32_t texte_d_annulation() const override { return 2002; }
  std::string note() const override { return "Changer la valeur de vert"; }
};
class TSlider_bleu : public TSlider_Ligth {
 public:
  TSlider_bleu(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas);
  COLORREF get_color() const override { return RGB(0, 255, 255); }
  TGenre_de_curseur genre() const override { return TGenre_de_curseur::bleu; }
  std::int32_t texte_d_annulation() const override { return 2003; }
  std::string note() const override { return "Changer la valeur de bleu"; }
};

// A caption: it paints its text, takes no click, but keeps the slider's
// wheel (and so the lightness rule) and records nothing on a release.
class TSlider_libeller : public TSlider_Ligth {
 public:
  TSlider_libeller(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas,
                   const std::string& libelle);
  void paint(HDC dc, const TRect& client) override;
  bool clic(TPoint p, bool droit) override { return false; }
  std::int32_t texte_d_annulation() const override { return 0; }
  std::string note() const override { return ""; }
};
class TSlider_libeller_couleur : public TSlider_libeller {
 public:
  TSlider_libeller_couleur(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas,
                           const std::string& libelle, COLORREF couleur);
  COLORREF une_couleur = 0;
  void paint(HDC dc, const TRect& client) override;
};

// The slider being dragged; nil when no drag runs. The control centre
// sends it every mouse move and the release; a rebuild ends the drag.
extern TSlider* curseur_actif;
// The rectangle of the hue slider that last acted (empty before): the
// orientation disc it shows leaves out its own crosses while the pointer
// is on that slider.
extern TRect rectangle_du_curseur_de_teinte;
