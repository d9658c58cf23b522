#pragma once
// Colour effects of the bitmap shape and the band workers that the image
// dialogs start: every pixel changes its colour where it is. Each effect's
// per-pixel rule is one function, applied by the main thread and by every
// band worker alike, so "Utilisation monocoeur" and the band count never
// change a pixel (docs/bitmap_effects.md).
//
// Index
//   1. kinds
//   2. state the dialogs set
//   3. per-pixel rules
//   4. the column dispatch
//   5. workers

#include <cstdint>  // int32_t, uint8_t, uint32_t
#include <functional>
#include <memory>  // shared_ptr

#include "foundation/u_two_trans.h"       // TThread_appliquer_a_une_image, image_travail_*
#include "platform/base/types.h"      // COLORREF, HWND, LongBool

class TMemoire_partagee_des_couleurs;  // foundation/memoire_des_couleurs.h

// ---- 1. kinds --------------------------------------------------------------------------

enum tcondition : std::int32_t { tcon_or = 0, tcon_and, tcon_xor, tcon_addition, tcon_multiply, tcon_divide };

enum TFilter_color : std::int32_t {
  TFC_rouge = 0, TFC_vert, TFC_bleu, TFC_jaune, TFC_cyan, TFC_magenta,
  TFC_orange, TFC_sepia, TFC_violet, TFC_rose, TFC_marron, TFC_mauve
};

enum TEST_Estomper : std::int32_t {
  TEST_estomper_les_point_blancs = 0,
  TEST_estomper_les_point_noirs,
  TEST_estomper_toutes_les_couleurs,
  TEST_estomper_la_couleur_courante
};

enum Tlimitation_couleur : std::int32_t { Tlimites_8_couleurs = 0, Tlimites_64_couleurs, Tlimites_256_couleurs };

// ---- 2. state the dialogs set ------------------------------------------------------------

// The bit-field dialog's operand bytes: red, green, blue. 0 until it sets them.
extern std::uint8_t octets_du_champ_de_bits[3];
// The tone table of the colour-curve dialogs: rows red, green, blue; entry
// v gives the new value of channel value v (its low byte). Identity until a
// dialog fills it.
extern std::int32_t table_des_tons[3][257];

// ---- 3. per-pixel rules -------------------------------------------------------------------

COLORREF regle_noir_et_blanc(COLORREF c);
COLORREF regle_niveau_de_gris(COLORREF c);
COLORREF regle_saturation(COLORREF c);
COLORREF regle_inversion(COLORREF c);
// (R, G, B) becomes (B, R, G).
COLORREF regle_rotation_rvb(COLORREF c);
// The pixel's own lightness and saturation on the hue `teinte` (degrees).
COLORREF regle_monochrome(COLORREF c, double teinte);
// The 256 rainbow colours the lightness-to-hue effect picks from.
struct Table_arc_en_ciel {
  Table_arc_en_ciel();
  COLORREF t[256];
  COLORREF operator()(COLORREF c) const;
};
COLORREF regle_filtre(COLORREF c, TFilter_color genre, bool b1, bool b2);
COLORREF regle_reduction(COLORREF c, Tlimitation_couleur limite);
COLORREF regle_champ_de_bits(COLORREF c, tcondition condition, const std::uint8_t operande[3]);
COLORREF regle_tons(COLORREF c, const std::int32_t tons[3][257]);
// The hue shift of the pixel at (x, y); the key states are read once by the
// dispatching thread.
COLORREF regle_decalage(COLORREF c, std::int32_t decalage, std::int32_t x, std::int32_t y, bool majuscule,
                        bool controle);

// Lightness, saturation (+ facteur, clamped to 0..1) and hue (+ position
// mod 360): the sliders of the colour replacement dialog.
COLORREF regle_luminosite(COLORREF c, double facteur);
COLORREF regle_contraste(COLORREF c, double facteur);
COLORREF regle_divadudidiv(COLORREF c, std::int32_t position);

// The colour replacement of one pixel. With `plutot_hls`: a grey colour to
// replace (`blanc_ou_gris`) takes the near-grey pixels (|R - B| and |R - G|
// below `seuil`) to (remplacer_hue, L / 2, saturation_a_remplacer); else a
// pixel whose hue is within `seuil` of `reference_hue` takes
// `remplacer_hue` (no wrap-around at 360). With `plutot_rvb`: a pixel whose
// channels are each within `seuil` of the reference takes `remplacer_hue`.
struct Tremplacement_de_couleur {
  double reference_hue = 0, remplacer_hue = 0, seuil = 0, saturation_a_remplacer = 0;
  double reference_rouge = 0, reference_vert = 0, reference_bleu = 0;
  bool blanc_ou_gris = false, plutot_rvb = false, plutot_hls = true;
};
COLORREF regle_change_couleur(COLORREF c, const Tremplacement_de_couleur& r);

// ---- 4. the column dispatch -------------------------------------------------------------

enum class Attente { seulement, progression, progression_fenetre };

// Runs a rule over the columns of `image` (bound by the caller) on bands
// when `en_bandes`, else inline; `nouveau(i, first, last)` creates band i's
// worker. Band length: W div n, or (W - 1) div n with `moins_un`; the last
// band ends at W - 1. Returns the number of bands used (1 inline).
std::int32_t Dispatcher_les_colonnes(std::int32_t largeur, std::int32_t coeurs, bool moins_un, Attente attente,
                                     HWND fenetre,
                                     const std::function<void(std::int32_t, std::int32_t, std::int32_t)>& nouveau);

// ---- 5. workers -----------------------------------------------------------------------

// A column worker applying a per-pixel rule in place on `image`.
class TColonnes_en_place : public TThread_appliquer_a_une_image {
 public:
  // progression: 0 none, 1 total only, 2 total + fait, 3 total + fait + pause.
  TColonnes_en_place(std::int32_t i, std::int32_t first, std::int32_t last, TFastBitmap2* image,
                     std::int32_t progression);

 protected:
  void Execute() override;
  virtual COLORREF regle(COLORREF c, std::int32_t x, std::int32_t y) const = 0;
  // The rule depends on the colour alone (not on x and y) and is costly
  // enough that its answers are worth remembering colour by colour.
  virtual bool selon_la_couleur_seule() const { return false; }
  TFastBitmap2* image_;
  std::int32_t progression_;
};

#define ZIZIRE_COLONNES(Nom)                                                        \
  class Nom : public TColonnes_en_place {                                           \
   public:                                                                          \
    Nom(std::int32_t i, std::int32_t first, std::int32_t last);                     \
                                                                                    \
   protected:                                                                       \
    COLORREF regle(COLORREF c, std::int32_t x, std::int32_t y) const override;      \
  };
ZIZIRE_COLONNES(TNoir_et_blanc_image)
ZIZIRE_COLONNES(TNiveau_Gris_image)
ZIZIRE_COLONNES(TNiveau_De_saturation)
ZIZIRE_COLONNES(TInverser_l_image)
ZIZIRE_COLONNES(Thread_Rotation_RVB)
ZIZIRE_COLONNES(Thread_Colorimetrie)
#undef ZIZIRE_COLONNES

class TRainbow_image : public TColonnes_en_place {
 public:
  TRainbow_image(std::int32_t i, std::int32_t first, std::int32_t last);

 protected:
  void Execute() override;  // swallows any exception of its body
  COLORREF regle(COLORREF c, std::int32_t x, std::int32_t y) const override;
  Table_arc_en_ciel table_;
};

// Lightness + facteur, clamped to 0..1.
class Thread_luminositer : public TColonnes_en_place {
 public:
  Thread_luminositer(std::int32_t i, std::int32_t first, std::int32_t last, double un_facteur);
  double facteur;

 protected:
  COLORREF regle(COLORREF c, std::int32_t x, std::int32_t y) const override;
  bool selon_la_couleur_seule() const override { return true; }
};

// Saturation + facteur, clamped to 0..1 (the saturation, whatever its name).
class Thread_contraste : public Thread_luminositer {
 public:
  using Thread_luminositer::Thread_luminositer;

 protected:
  COLORREF regle(COLORREF c, std::int32_t x, std::int32_t y) const override;
};

// Hue + (position mod 360).
class Thread_divadudidiv : public TColonnes_en_place {
 public:
  Thread_divadudidiv(std::int32_t i, std::int32_t first, std::int32_t last, std::int32_t une_position);
  std::int32_t position;

 protected:
  COLORREF regle(COLORREF c, std::int32_t x, std::int32_t y) const override;
  bool selon_la_couleur_seule() const override { return true; }
};

// Every pixel takes the hue of the fill colour current at construction.
class Thread_Monochrome : public TColonnes_en_place {
 public:
  Thread_Monochrome(std::int32_t i, std::int32_t first, std::int32_t last);

 protected:
  void Execute() override;
  COLORREF regle(COLORREF c, std::int32_t x, std::int32_t y) const override;
  double teinte_;
};

class Thread_Change_color_by_another : public TColonnes_en_place {
 public:
  Thread_Change_color_by_another(std::int32_t i, std::int32_t first, std::int32_t last, double une_reference_hue,
                                 double un_remplacer_hue, double un_seuil, double une_saturation, bool rvb, bool hls,
                                 bool blanc_ou_gris, COLORREF reference);
  Thread_Change_color_by_another(std::int32_t i, std::int32_t first, std::int32_t last,
                                 const Tremplacement_de_couleur& r);
  double reference_hue, remplacer_hue, seuil;
  double reference_rouge, reference_vert, reference_bleu;
  bool boolean_blanc_or_gray_selected;
  double saturation_a_remplacer;
  bool plutot_rvb, plutot_hls;

 protected:
  COLORREF regle(COLORREF c, std::int32_t x, std::int32_t y) const override;
  bool selon_la_couleur_seule() const override { return true; }
};

class tforme_buffer;

// The tone table applied to the dots of a dot screen: item i of `buffer`
// takes the colours of item i of `clone_buffer` through the table.
class Thread_Colorimetrie_trame : public TThread_appliquer_a_une_image {
 public:
  Thread_Colorimetrie_trame(tforme_buffer* un_buffer, tforme_buffer* un_clone, std::int32_t i, std::int32_t first,
                            std::int32_t last);
  tforme_buffer* buffer;
  tforme_buffer* clone_buffer;

 protected:
  void Execute() override;
};

// Row workers reading image_travail_2 and writing image_travail_1.
class TLignes_vers_travail_1 : public TThread_appliquer_a_une_image {
 public:
  using TThread_appliquer_a_une_image::TThread_appliquer_a_une_image;

 protected:
  void Execute() override;
  virtual COLORREF regle(COLORREF c, std::int32_t x, std::int32_t y) const = 0;
  // As TColonnes_en_place's.
  virtual bool selon_la_couleur_seule() const { return false; }

 public:
  // The memory of the run's bands, set by the dispatcher before the band
  // starts; without it a band that remembers keeps a memory of its own.
  std::shared_ptr<TMemoire_partagee_des_couleurs> memoire_partagee;
};

// The Shift and Control states are read by the constructor, on the
// dispatching thread.
class Thread_decalage : public TLignes_vers_travail_1 {
 public:
  Thread_decalage(std::int32_t i, std::int32_t first, std::int32_t last, std::int32_t un_decalage);
  std::int32_t decalage;
  bool majuscule = false, controle = false;

 protected:
  COLORREF regle(COLORREF c, std::int32_t x, std::int32_t y) const override;
  // Shift or Control add the row or the column to the hue.
  bool selon_la_couleur_seule() const override { return !majuscule && !controle; }
};

// Operands: octets_du_champ_de_bits, copied at construction.
class Thread_champ_de_bits : public TLignes_vers_travail_1 {
 public:
  Thread_champ_de_bits(std::int32_t i, std::int32_t first, std::int32_t last, tcondition condition);
  tcondition une_condition;
  std::uint8_t operande[3];

 protected:
  COLORREF regle(COLORREF c, std::int32_t x, std::int32_t y) const override;
};

// ---- 6. mirrors, waves, shifts, borders -------------------------------------------------

struct trec_sinus;

// The border dialog's settings: widths in pixels or in percent of the image.
struct Trec_transfert_rectangle {
  LongBool symetrique = -1;
  std::int32_t gauche = 0, droite = 0, haut = 0, bas = 0;
  LongBool bool_en_pixel = -1;
  LongBool bool_en_pourcentage = 0;
  // Keep the image's pixels unscaled and grow the shape around them.
  LongBool check_conserver_la_taille_de_votre_image = -1;
};
// The one record the border dialog edits and the drawing window reads.
extern Trec_transfert_rectangle bordure_en_cours;
// Set while the margin dialog is open: the drawing window then outlines
// the selected picture's extent after the margins of `bordure_en_cours`.
extern bool bool_dialogue_ajouter_des_bords_ouvert;

// Exchanges columns x and W - 1 - x of image_travail_1 over all rows, for
// x in the band.
class Thread_BitMap_symetrie_horizontal : public TThread_appliquer_a_une_image {
 public:
  using TThread_appliquer_a_une_image::TThread_appliquer_a_une_image;

 protected:
  void Execute() override;
};

// The wave: the displacement of every line (row or column) is computed once
// by the dispatcher, in line order (a held displacement carries over from
// the line before), so a band needs nothing from another band.
struct TVague {
  bool lignes = false;    // rows move sideways
  bool pisur2 = false;    // displacement grows with the distance from the middle
  std::int32_t millieu = 0;
  const double* deplacement = nullptr;  // one per line
  // The source position the destination pixel (x, y) takes; false: white.
  bool source(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t& sx,
              std::int32_t& sy) const;
};
// The displacement of each line: `lignes` lines of the given size.
void Deplacements_de_la_vague(const trec_sinus& r, std::int32_t w, std::int32_t h, double* sortie);

// Columns first..last of image_travail_1 from image_travail_2.
class Thread_BitMap_do_sinusoide : public TThread_appliquer_a_une_image {
 public:
  Thread_BitMap_do_sinusoide(std::int32_t i, std::int32_t first, std::int32_t last, const TVague& vague);

 protected:
  void Execute() override;
  TVague vague_;
};
