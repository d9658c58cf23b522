#pragma once
// The perimeters-and-areas panel `twpanel_perimetre` ("panel_perimeter",
// title bar "Désignation, périmètres et surface et miniatures Exif"): every
// element of the active layer with its kind and measurements in the display
// unit, its coordinate line, the rows of images (thumbnail, folder, Exif
// lines), a clipboard picture of the whole list and the plain-text report
// of every layer.
//
// Units: wpanel_perimetre.cpp (the panel, the painting pass, clicks,
// following the selection, the picture), wpanel_perimetre_lignes.cpp (the
// rows of one element and the coordinate line), wpanel_perimetre_images.cpp
// (the rows of images), wpanel_perimetre_rapport.cpp (the text report).
// Threads: the user-interface thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "panels/wpanel.h"

class TCalque;
class TForme;
class Tforme_TBitMap;

class twpanel_perimetre;

// The state of one painting pass, shared by the row painters.
struct TPasse_perimetre {
  HDC dc = nullptr;
  bool pour_le_presse_papier = false;
  twpanel_perimetre* panneau = nullptr;
  RECT client{0, 0, 0, 0};
  POINT curseur{-1, -1};
  bool ctrl = false;
  bool sombre = false;
  TCalque* calque = nullptr;
  std::int32_t selection_last = -1;
  std::int32_t h = 0;             // row height: height of "Ap" + 1
  std::int32_t largeur_texte = 0;  // width of "Ap"
  std::int32_t s = 0;             // scroll position
  std::int32_t x = 32;            // indent
  std::int32_t i = 0;             // top-level element index
  std::int32_t extra_rows = 0;
  std::int32_t unnumbered_rows = 0;
  std::int32_t row_y = 0;
  std::int32_t bottom = 0;
  bool selected = false;
  bool hovered = false;
  Tforme_TBitMap* image = nullptr;
  std::string row;
  std::int32_t result = 0;
  // Every text drawn, in order (read by the tests and the benchmark).
  std::vector<std::string> textes;
};

class twpanel_perimetre : public twpanel {
 public:
  twpanel_perimetre(TWinbase* owner, const char* title);
  ~twpanel_perimetre() override;

  std::string GetClassName() override;  // "Zorid Perimeter"
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  bool Cache_Paint(HDC dc) override;
  std::int32_t Get_nombre_delement() override;
  HFONT Avec_quelle_caractere() override;
  // The rows are "Ap" + 1 high in the row font (Arial Narrow 22 with the
  // Varlen preference): the scroll range, the selection's row and the
  // clipboard picture count them so, or the last rows could not be reached.
  HFONT Police_des_rangees();
  std::int32_t Hauteur_de_ligne_supplementaire() override;
  std::int32_t Hauteur_de_rangee();
  void Actualise_la_selection() override;
  void WMVSCROLL(TMessage& msg) override;
  std::int32_t Lignes_supplementaires() override { return 3; }
  // The list may scroll until half a panel of background shows below its
  // last row (total - h / 2); the base's bar reaches that maximum whole.
  std::int32_t Maximum_du_defilement(std::int32_t total, std::int32_t h) override { return total - h / 2; }

  // Paints the whole list into dc; the pass is returned for its texts.
  TPasse_perimetre Dessin_Dart(HDC dc, bool pour_le_presse_papier);
  // A bitmap of the whole list on the clipboard.
  void coller_l_image_pixeliser_dans_le_presse_papier();
  // The text report of every layer on the clipboard, message 8296.
  void coller_dans_le_presse_papier();

 private:
  bool erreur_signalee_ = false;  // one error report per panel, not one per paint
  std::int32_t hauteur_du_presse_papier_ = 0;
};

extern twpanel_perimetre* wpanel_perimetre;
// Its title bar, made by the main frame with it; nil while it does not exist.
class twtitle_palette_perimetre;
extern twtitle_palette_perimetre* title_palette_perimetre;

// ---- the row painters (wpanel_perimetre_lignes.cpp, _images.cpp) ------------------------

// Paints the rows of f (container: the top-level element); returns its
// first row y.
std::int32_t insere_forme(TPasse_perimetre& p, TForme* f, TForme* container);
// Draws the text and records it; false (nothing drawn) above the panel.
bool textout_perimetre(TPasse_perimetre& p, TForme* container, std::int32_t x, std::int32_t y,
                       const std::string& texte);
// The coordinate line of f at row r.
void Afficher_les_coordonner(TPasse_perimetre& p, TForme* f, TForme* container, std::int32_t r, const TRect& rect);
// The coordinate line's text for the rectangle in the display unit (empty
// when the unit gives none).
std::string Texte_des_coordonnees(const TRect& rect, std::int32_t largeur, std::int32_t hauteur);
// The rows of an image.
void Lignes_de_l_image(TPasse_perimetre& p, Tforme_TBitMap* b, TForme* container);
// The thumbnail size of an image of w x h for a panel `droite` pixels wide
// and rows h_ligne high, with `lignes_exif` Exif lines (-1: no list) shown
// or folded.
SIZE Taille_de_la_vignette(std::int32_t w, std::int32_t hh, std::int32_t droite, std::int32_t h_ligne,
                           std::int32_t lignes_exif, bool replier);

// ---- the report (wpanel_perimetre_rapport.cpp) ------------------------------------------

// The report text of the drawing window's drawing (CR LF lines); the time
// line gives the milliseconds since the tick count `debut`. Empty without
// a drawing window.
std::string Rapport_des_mesures(std::uint32_t debut);
// "Temps d'exécution = " and the milliseconds, "milliseconde(s)".
std::string Ligne_du_temps_d_execution(std::int64_t millisecondes);
// F(v, p, d), C(v) and R(v) of the rows and the report.
std::string Fixe(double v, std::int32_t precision, std::int32_t decimales);
std::string Groupe_par_trois(std::int64_t v);
std::int64_t Arrondi_pair(double v);
// The kind word of a path shape, the first that applies; the report's
// spellings with `rapport`. The panel appends the perimeter after the words
// of rectangles and line paths (`avec_perimetre`); the report appends the
// value of a dimension (`cotation`).
class Tforme_dessin;
struct TGenre_du_dessin {
  std::string mot;
  bool avec_perimetre = false;
  bool cotation = false;
};
TGenre_du_dessin Genre_du_dessin(Tforme_dessin* d, bool rapport);
// The string-table text of a parametric figure's kind id, at most 100
// characters.
std::string Libelle_du_kid(std::int32_t id);
