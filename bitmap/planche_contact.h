#pragma once
// The contact sheet's per-file work (part of Unit_Mosaic): each listed
// picture becomes a thumbnail bitmap shape in a grid on the active layer,
// with an optional caption under it, and an optional cell of an HTML page
// whose thumbnails are JPEG files beside the page.

#include <cstdint>  // int32_t
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/types.h"  // COLORREF, HWND
#include "platform/vcl/graphics.h"  // TBitmap

class TCalque;

// The dialog's record, kept between openings.
struct Trec_planche_contact {
  std::int32_t colonnes = 4;              // 100: thumbnails across
  std::int32_t goulotte_horizontale = 50; // 101: tenths of a millimetre
  std::int32_t goulotte_verticale = 50;   // 102
  std::int32_t resolution = 1;            // 0: 160 x 100, 1: 320 x 200, 2: 640 x 400, 3: the original
  bool ajuster_les_proportions = false;   // 1002
  bool exif = true;                       // 1000
  bool ajouter_le_nom = false;            // 300
  bool chemin_complet = true;             // 310
  bool html = false;                      // 1003
  bool html_sans_vignettes = false;       // 1004: with 1003, the page only
  bool monocoeur = false;                 // 1008
  std::string fonte = "arial";            // 301
  std::int32_t taille = 12;               // 304
  std::string fichier_html;               // 1005
};
extern Trec_planche_contact rec_planche_contact;
extern COLORREF couleur_du_libelle_planche;  // button 302, blue at start

// The layout values prepared after OK, in twips.
struct TMise_en_page_planche {
  std::int32_t n = 4;          // columns
  std::int32_t gh = 0, gv = 0; // gutters
  std::int32_t cw = 0;         // cell width: (page width - gh - n x gh) div n
  std::int32_t tw = 320, th = 200;  // thumbnail pixels
  bool originale = false;      // keep the picture's own resolution
  bool ajuster = false;
  bool exif = false;
  bool libelle = false, chemin_complet = true;
  bool html = false, sans_vignettes = false;
  std::string fonte = "arial";
  std::int32_t taille = 12;
  COLORREF couleur = 0xFF0000;
  std::string dossier_html;    // the page's folder, with its separator
};
// The layout from the record and the page width (twips).
TMise_en_page_planche Mise_en_page_planche(const Trec_planche_contact& r, std::int32_t largeur_de_page);

// Text for HTML: "&", "<", ">" and double quotes escaped.
std::string Echapper_html(const std::string& texte);
// A file path as the address of an image: every byte but letters, digits,
// "-._~/" written as %XX.
std::string Adresse_html(const std::string& chemin);
// The page's head and tail lines (CR LF ends each line).
std::string Entete_html_planche(const std::string& date);
// `avec_une_rangee`: a cell was written (its row is closed).
std::string Fin_html_planche(bool avec_une_rangee);

// What one file gave.
enum class TResultat_miniature { ignore, illisible, placee, page_seule };

// The part of a file's work that touches nothing shared: the picture read
// and its thumbnail sampled, its Exif lines read. Band workers run it.
struct TMiniature_preparee {
  TResultat_miniature resultat = TResultat_miniature::ignore;  // ignore, illisible or placee (ready)
  std::unique_ptr<TBitmap> vignette;
  std::vector<std::string> exif;
};
TMiniature_preparee Preparer_une_miniature(const std::string& fichier, const TMise_en_page_planche& m);
// The rest, on the user-interface thread: the shape, its caption, its HTML
// cell, the usage log and the status line.
TResultat_miniature Poser_une_miniature(TCalque* calque, std::int32_t k, const std::string& fichier,
                                        TMiniature_preparee preparee, std::string* html,
                                        const TMise_en_page_planche& m);

// The work of file k: its thumbnail at (gh + (k mod n)(gh + cw), gv + (k div
// n)(gv + cw)), the caption under it, and its cell appended to `html`
// (when not nil) with its JPEG beside the page. A picture that cannot be
// read leaves its cell empty. `elements` receives the shapes added.
TResultat_miniature Traitement_pour_un_fichier_miniaturiser(TCalque* calque, std::int32_t k, const std::string& fichier,
                                                            std::string* html, const TMise_en_page_planche& m);
// The whole sheet: the pictures are prepared on bands of files over
// `coeurs` processors (inline with one, `monocoeur`, or too few files), a
// few bands' worth at a time, and placed in list order by the calling
// thread, so the drawing is the same whatever the processor count. `avancer`
// (may be empty) hears each file placed (k of n). Returns the bands used.
std::int32_t Poser_ces_minitures(TCalque* calque, const std::vector<std::string>& fichiers, std::string* html,
                                 const TMise_en_page_planche& m, std::int32_t coeurs, bool monocoeur, HWND fenetre,
                                 const std::function<void(std::int32_t k, std::int32_t n)>& avancer);
// One file of the dialog's list: a 64 x 40 preview of the picture (nil
// when it cannot be read) and the picture's own size.
struct TU_element_extra_miniature {
  std::unique_ptr<TBitmap> bitmap;
  std::int32_t largeur = 0, hauteur = 0;  // pixels of the picture
  std::string filename;
  bool exif = false;  // a JPEG file holding Exif data
};
// The element of one file, by its lower-case name: GIF, PNG, BMP, JPEG.
// Preview pixel (i, j) is picture pixel (round(i / 63 (W - 1)), round(j / 39 (H - 1))).
TU_element_extra_miniature Creer_un_element_extra_miniature(const std::string& fichier);
// The elements of the files in list order, on bands of files over `coeurs`
// processors (inline with one or `monocoeur`; `avancer`, which may be
// empty, hears each file of the inline walk, k of n). `bandes` gets the
// bands used.
std::vector<TU_element_extra_miniature> Creation_de_la_liste(
    const std::vector<std::string>& fichiers, std::int32_t coeurs, bool monocoeur, HWND fenetre, std::int32_t& bandes,
    const std::function<void(std::int32_t k, std::int32_t n)>& avancer);

// The largest size (256 down to 1) at which every caption, in the font,
// fits the cell width (twips).
std::int32_t Determiner_la_taille_du_libeller(const std::vector<std::string>& libelles, const std::string& fonte,
                                              std::int32_t largeur_de_cellule);
