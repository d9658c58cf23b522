#pragma once
// haide, the sample pictures: line-style pictures of the menus, the ten line
// presets of the palette of lines, the ten built-in gradient presets, and
// the pictures of the stored gradients (the preset file "gradian.grd" beside
// the executable, then the gradients kept in the settings store).
//
// Pictures are screen-compatible bitmaps owned by this unit: built by the
// start-up of the help unit, deleted by its end (Done_cursor). Users draw
// them and never delete them.
//
// "gradian.grd", a text file of lines recognised by the key they begin with
// (case ignored), a number being the digits and minus signs after the first
// "=":
//   Nombre de gradians=2     ignored
//   Position=500             position (0..1000) of the next stop
//   Color=16711680           colour (Windows RGB, decimal) of the next stop
//   Transparent=255          transparency (0..255); completes the stop
//   ---                      ends the gradient
// Gradients count from 1 in file order; one that no "---" ends makes no
// picture and cannot be read.

#include <array>    // the fixed picture tables
#include <cstdint>  // int32_t
#include <string>
#include <vector>   // diagnostics

#include "model/index_color.h"    // T_Col_point_couleur
#include "model/u_object.h"       // metalist, tindex
#include "platform/base/types.h"  // HBITMAP, HDC, COLORREF, TRect

class elementlist;

// ---- the sample shape ------------------------------------------------------------
// The sample the pictures are made from: a rectangle of line nodes with a
// parallel stepped gradient of its colour stops, painted by a path shape of
// the drawing (Tforme_dessin) given these nodes, stops and gradient.
// Coordinates are twips, which are pixels in the memory bitmaps the
// pictures are painted into.
class Tforme_echantillon {
 public:
  // The kinds of gradient a shape knows; the sample paints the parallel one
  // and leaves its body empty for any other.
  enum : std::int32_t { degra_nul = 0, degra_parallele = 1 };

  Tforme_echantillon();
  ~Tforme_echantillon();
  Tforme_echantillon(const Tforme_echantillon&) = delete;
  Tforme_echantillon& operator=(const Tforme_echantillon&) = delete;

  std::int32_t x = 0, y = 0;          // origin of the nodes
  elementlist* elements;              // owned: ligneNode / polyNode
  TRect rect{0, 0, 0, 0};             // bounds, from `calcul`
  std::int32_t epaisseur = 0;         // pen width, twips (0: one pixel)
  COLORREF couleur_pinceau = 0;       // outline colour
  struct {
    std::int32_t degrader = degra_nul;  // kind
    std::int32_t pas = 1;               // step, twips
    std::int32_t angle = 90;            // degrees: 0 horizontal strips, else vertical ones
  } degrader;
  // The effects a shape may add around its body, all off for the samples.
  bool ombre = false, relief = false, lumiere = false, gradian = false;
  T_Col_point_couleur* col_degra;     // owned, never nil

  // Bounds of the nodes around the origin.
  void calcul();
  // Painting into dc (MM_TEXT: twips are pixels) by the path shape.
  void paint(HDC dc, const TRect& clip);

  // The built-in gradients: each replaces the stops by its own and sets
  // the kind parallel at 90 degrees.
  void set_degrader_noir_et_blanc();
  void set_degrader_cup_of_java();
  void set_degrader_sky_of_venus();
  void set_degrader_filet_gris();
  void set_degrader_french_flag();
  void set_degrader_altern_fine();
  void set_degrader_zebra_africa();
  void set_degra_soft_purple();
  void set_degra_light_ray();
  void set_degra_futur_ecologiste();

};

// A rectangle w x h with line nodes at (w, 0), (w, h), (0, h), (0, 0) and,
// when closed, a closing node at (0, 0); pen width 0, parallel gradient at
// 90 degrees of step 1 twip when thin else 1 mm, effects off, bounds made.
// The caller frees it.
Tforme_echantillon* Create_forme_dessin_rectangle_sized(std::int32_t w, std::int32_t h, bool closed, bool thin);
// The closed, thin rectangle of 190 by 18.
Tforme_echantillon* get_forme_dessin_rectangle_128x18();

// ---- shared pictures -----------------------------------------------------------------
// A line preset: the inner line drawn over the outer one.
struct Tcouleur_trait {
  COLORREF interieur;
  COLORREF exterieur;
};

// BM_*, BN_*, BP_* (solid, dash, dot, dash-dot, dash-dot-dot): pen widths
// 1, 2 and 3 pixels. 0 before Init_bitmap_style_ligne.
extern std::array<HBITMAP, 15> bitmaps_style_ligne;
extern std::array<Tcouleur_trait, 10> couleurs_traits;
// 32 x 14 pictures of the line presets.
extern std::array<HBITMAP, 10> bitmaps_traits;
// 190 x 18 pictures of the built-in gradients, in the order of the
// set_degr... operations above.
extern std::array<HBITMAP, 10> bitmaps_degrades_predefinis;

// An item of liste_images_gradians: its picture, deleted with the item.
// `pos` holds the item's index in the list.
class Tindex_image_gradian : public tindex {
 public:
  Tindex_image_gradian(std::int32_t index, HBITMAP picture) : tindex(index), image(picture) {}
  ~Tindex_image_gradian() override;
  HBITMAP image;
  node* Clone() override;  // a copy of the picture
};
// The pictures of "gradian.grd" (190 x 18) and then those of the stored
// gradients (128 x 18); nil before the first Lecture_section_ini_gradian.
extern metalist* liste_images_gradians;

// Names BM_SOLID ... BP_DASH_DOT_DOT, in the order of bitmaps_style_ligne.
extern const std::array<const char*, 15> noms_bitmaps_style_ligne;
// The motif sequences, `style_line` 100 to 104, as a path shape of the
// drawing strokes a short line in them: 96 x 12 pictures named
// BS_SEQUENCE_1 ... BS_SEQUENCE_5. 0 before Init_bitmap_style_ligne.
extern std::array<HBITMAP, 5> bitmaps_sequences_de_motifs;
extern const std::array<const char*, 5> noms_bitmaps_sequences_de_motifs;

void Init_bitmap_style_ligne();  // loads the 15 dash and 5 sequence pictures (painted by this unit)
void Done_bitmap_style_ligne();
// The line presets' start colours and their ten pictures.
void Init_bitmaps_traits();
void Done_bitmaps_traits();
void Init_bitmap_predefinis();
// Deletes the preset pictures and frees the gradient picture list.
void Done_bitmap_predefinis();
// The start-up, in order: the ten gradient sample pictures, the stored
// gradients, the line-style pictures, the ten line samples. Run once at
// program start, after the cursors (haide_initialization).
void line_styles_initialization();
// Frees them all.
void line_styles_finalization();

// ---- stored gradients --------------------------------------------------------------------
// The shape's gradient becomes stored gradient n (1, 2, ...) of the settings
// (sections "Gradian1", "Gradian2", ...).
void lecture_dun_gradian(std::int32_t n, Tforme_echantillon* shape);
// The shape's gradient becomes gradient n of "gradian.grd", when the file
// exists; otherwise the shape is left as it was.
void lecture_dun_gradian_enregistrer_fichier_gradian_grd(std::int32_t n, Tforme_echantillon* shape);
// The same into a stop list, for the elements of the drawing: the list is
// replaced only when the gradient is there. False (the list untouched) when
// stored gradient n has no stop, or when "gradian.grd" is missing,
// unreadable or holds no complete gradient n (a file of another kind).
bool lecture_dun_gradian(std::int32_t n, T_Col_point_couleur& stops);
bool lecture_dun_gradian_enregistrer_fichier_gradian_grd(std::int32_t n, T_Col_point_couleur& stops);
// Writes the stops as stored gradient n (section "Gradian" + n) with their
// count under "Gradian" + "Numéro" there: what lecture_dun_gradian reads.
void Enregistre_cette_collection_couleur_dans_l_ini(const T_Col_point_couleur& stops, std::int32_t n);
// Removes stored gradient r (1 .. "Numéro" of "Gradian"): the later ones
// move down one section each, so that the sections stay numbered 1 .. N - 1
// without a gap and "Numéro" stays their count. False when there is no
// such gradient.
bool Retirer_un_gradian_enregistre(std::int32_t r);
// Rebuilds liste_images_gradians and writes "Store" of section "Gradian".
// Without the pictures, only counts the gradients of "gradian.grd" (telling
// its faults) and writes "Store": liste_images_gradians is left as it is.
void Lecture_section_ini_gradian(bool avec_images = true);

// The path of "gradian.grd": in the executable's folder unless a folder was
// set (tests; empty restores the default).
void set_gradian_grd_folder(const std::string& folder);
std::string gradian_grd_path();
// Problems met in "gradian.grd" (missing file, lines without a number,
// values out of range, a last gradient without "---"). Each distinct problem
// is reported once on stderr and kept here; the reading goes on with the
// default values: position 0, colour black, transparency 255, the values
// limited to their ranges.
const std::vector<std::string>& gradian_grd_diagnostics();
void clear_gradian_grd_diagnostics();  // tests: report again
