#pragma once
// The picture work of the paint tool window's generators and whole-picture
// effects: each function changes the picture it is given and nothing else
// (the window adds the cursor, the undo step, the treatment word and the
// repaint, view/outil_window_bitmap_effets.cpp). W and H are the picture's
// width and height; colours are COLORREF.
//
// Index
//   1. kinds
//   2. per-pixel rules
//   3. whole-picture operations
//   4. generated pictures
//   5. band worker of the chromatic wheel

#include <cstdint>  // int32_t

#include "foundation/u_two_trans.h"  // TThread_appliquer_a_une_image
#include "platform/base/types.h"     // COLORREF

class TBitmap;

// ---- 1. kinds -----------------------------------------------------------------------------

enum TDir_Fade : std::int32_t {
  TDF_clear_hori_droite_gauche = 0,
  TDF_clear_hori_gauche_droite,
  TDF_clear_verti_haut_en_bas,
  TDF_clear_verti_bas_en_haut,
  TDF_fade_hori_droite_gauche,
  TDF_fade_hori_gauche_droite,
  TDF_fade_verti_haut_en_bas,
  TDF_fade_verti_bas_en_haut,
  TDF_color_hori_droite_gauche,
  TDF_color_hori_gauche_droite,
  TDF_color_verti_haut_en_bas,
  TDF_color_verti_bas_en_haut,
  TDF_solar_hori_droite_gauche,
  TDF_solar_hori_gauche_droite,
  TDF_solar_verti_haut_en_bas,
  TDF_solar_verti_bas_en_haut,
  TDF_Negat_hori_droite_gauche,
  TDF_Negat_hori_gauche_droite,
  TDF_Negat_verti_haut_en_bas,
  TDF_Negat_verti_bas_en_haut,
  TDF_Negatif,
  TDF_Solarisation_total
};

enum TT_Param_Colorie : std::int32_t {
  TT_Param_usual_randomize = 0,
  TT_Param_viloaser,
  TT_Param_jaunase,
  TT_Param_verdatre,
  TT_Param_rougole,
  TT_Param_Ciante,
  TT_color_choose
};

// The direction of a progressive reveal (its timer id 135..138).
enum class TSens_revelation : std::int32_t {
  haut_en_bas = 135,
  gauche_a_droite = 136,
  droite_a_gauche = 137,
  bas_en_haut = 138
};

// ---- 2. per-pixel rules -------------------------------------------------------------------

// The fade of kind `genre` of pixel p at (x, y) in a W x H picture; c the
// current colour (kinds 8..11).
COLORREF regle_fondu(TDir_Fade genre, COLORREF p, std::int32_t x, std::int32_t y, std::int32_t W, std::int32_t H,
                     COLORREF c);
// The star blend of the "B. Etoile" brush and the scattered stars: over the
// square dx, dy in -2r..2r, t = |(4r - |dx dy|) / (4r)|; below 1 each channel
// min(255, round(p (1 - t) + k t)); false (unchanged) at t >= 1.
bool regle_etoile(COLORREF p, COLORREF k, std::int32_t r, std::int32_t dx, std::int32_t dy, COLORREF& sortie);
// The wheel's colour of (x, y): inside the circle of radius R about
// (cx, cy), the table entry of the direction in degrees; white outside.
COLORREF regle_roue(const COLORREF table[361], std::int32_t x, std::int32_t y, std::int32_t cx, std::int32_t cy,
                    std::int32_t R);

// ---- 3. whole-picture operations ---------------------------------------------------------------

// "Arondi": the corners of radius r painted c.
void Arrondir_les_coins(TBitmap* image, std::int32_t r, COLORREF c);
// "Fondu": every pixel by regle_fondu, column by column (the cursor shows
// the progress when the preference asks it).
void Appliquer_un_fondu(TBitmap* image, TDir_Fade genre, COLORREF c);
// "Aléatoire" and its kinds; c is the colour of kind 6.
void Colorier_au_hasard(TBitmap* image, TT_Param_Colorie genre, COLORREF c);
// "Distribuer des étoiles": 12 + rnd(32) stars of size s; the number drawn.
std::int32_t Disperser_des_etoiles(TBitmap* image, std::int32_t s);
// "Quadrillage": every pixel of a column x mod (W div colonnes) = 0 or a
// row y mod (H div lignes) = 0 becomes c. Counts of 0 and counts above the
// picture's size take cells of one pixel.
void Quadriller(TBitmap* image, std::int32_t colonnes, std::int32_t lignes, COLORREF c);
// "Pixeliser": n x n cells from the top-left corner take the colour of their
// top-left pixel (the last cells partial).
void Pixeliser(TBitmap* image, std::int32_t n);
// "Filet": a frame `epaisseur` pixels wide round the picture, in c.
void Ajouter_un_filet(TBitmap* image, std::int32_t epaisseur, COLORREF c);
// "Effacer": every pixel c; on bands of columns with several processors.
// The bands used (1: the calling thread).
std::int32_t Effacer_l_image(TBitmap* image, COLORREF c);
// One tick of a progressive reveal: the next k rows or columns of `copie`
// back into `image`; `fait` grows by k. True once all are back.
bool Reveler_une_etape(TBitmap* image, TBitmap* copie, TSens_revelation sens, std::int32_t k, std::int32_t& fait);

// ---- 4. generated pictures ------------------------------------------------------------------

// "Créer une palette Chromatique": hue x 360 / W, lightness y / H, saturation 1,
// painted column by column from the right. `toutes_les_cent` (may be null)
// runs after every 100 columns with the number of columns painted and W.
void Creer_une_palette_chromatique(TBitmap* image,
                                   void (*toutes_les_cent)(void* contexte, std::int32_t faites, std::int32_t total) = nullptr,
                                   void* contexte = nullptr);
// "Cinq fois cinq carreaux": six red lines each way.
void Creer_une_grille_cinq_fois_cinq(TBitmap* image);
// "Dessiner une roue chromatique", with white sectors every 10 degrees on
// demand. The bands used.
std::int32_t Creer_une_roue_chromatique(TBitmap* image, bool secteurs);
// "Dessiner une toile d'araigné" on the picture: spokes and rings in c.
void Creer_une_toile_d_araignee(TBitmap* image, COLORREF c);
// "Dessiner une forêt d'Émeraude": 20 + rnd(50) bushes, smoothed with
// `lisser`. `apres_chaque_buisson` (may be null) runs after each bush with
// its number and the count.
void Creer_une_foret_d_emeraude(TBitmap* image, bool lisser, void (*apres_chaque_buisson)(std::int32_t, std::int32_t));
// "Créer un bouton de style" from c2; with `cadre` (Ctrl) a white frame,
// with `relief` (Shift too) the shaded surround.
void Creer_un_bouton_de_style(TBitmap* image, COLORREF c2, bool cadre, bool relief);

// ---- 5. band worker of the chromatic wheel ------------------------------------------------------

// Columns commencement..finissement of image_travail_2.
class Thread_divadudidiv_alpha : public TThread_appliquer_a_une_image {
 public:
  using TThread_appliquer_a_une_image::TThread_appliquer_a_une_image;

 protected:
  void Execute() override;
};
