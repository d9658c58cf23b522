#pragma once
// Hypertext pages made from a picture and the paths drawn over it: the
// text-wrapping pages (the picture cut into horizontal strips along one or
// two paths, each strip saved as a file, a page stacking them so that typed
// text flows along the path) and the client-side image map of the paths.
//
// The geometry, the names and the page texts are plain functions, so that
// what a page holds can be checked without a window. Every text taken from
// the drawing or from file names is escaped for where it goes: names that
// become file names and style classes are reduced to safe characters, the
// others are written as HTML text, and comments never hold "--".
//
// Index
//   1. strips
//   2. names
//   3. strip pictures
//   4. the pages
//   5. files

#include <cstdint>  // int32_t
#include <memory>
#include <string>
#include <vector>

#include "platform/base/types.h"  // HWND, TRect

class TBitmap;
class o_listtabpt;

// ---- 1. strips ---------------------------------------------------------------------------

// rows = H div h and rest = H mod h: strips 0 .. rows, the last rest rows
// high when rest is not 0 (else h rows, wholly below the picture).
struct Decoupe_en_bandes {
  std::int32_t rows = 0, rest = 0;
  std::int32_t nombre() const { return rows + 1; }
};
Decoupe_en_bandes Decouper_en_bandes(std::int32_t H, std::int32_t h);
std::int32_t Hauteur_de_la_bande(const Decoupe_en_bandes& d, std::int32_t o, std::int32_t h);
// The drawing height of strip edge k: top + round(k * (la_hauteur / H) * h).
std::int32_t Bord_de_bande(const TRect& cadre, std::int32_t H, std::int32_t h, std::int32_t k);
// The path's abscissa at strip o: the mean of its outline's abscissas at
// the strip's two edges (twips).
std::int32_t Abscisse_de_la_bande(o_listtabpt& contour, const TRect& cadre, std::int32_t H, std::int32_t h,
                                  std::int32_t o);
// The picture column of a drawing abscissa: max(0, round((x - left) W / width)).
std::int32_t Colonne_de_l_abscisse(std::int32_t x, const TRect& cadre, std::int32_t W);

// ---- 2. names ---------------------------------------------------------------------------

enum class Format_de_bande { bmp, jpeg, gif, png };
const char* Extension_de_bande(Format_de_bande f);  // ".bmp", ".jpg", ".gif", ".png"

// The image name as it goes into file names and style classes: ASCII
// letters, digits, "-" and "_" and every non-ASCII letter kept, any other
// character "_"; empty gives "Detourer".
std::string Nom_de_bande_sur(const std::string& nom);
// The output folder of file name F: F's folder when F contains ".htm", else
// F itself, ending with the separator F uses ("\" for the program's
// spelling, "/" for this system's).
std::string Dossier_de_sortie(const std::string& F);
// The page: F when it contains ".htm", else folder + N; ".htm" ensured.
std::string Page_de_sortie(const std::string& F, const std::string& dossier, const std::string& N);
// folder + N + "_" + number + extension.
std::string Nom_du_fichier_de_bande(const std::string& dossier, const std::string& N, std::int32_t numero,
                                    Format_de_bande f);

// Text for HTML content and attributes: & < > " ' escaped.
std::string Texte_html(const std::string& s);
// Text for a comment: no "--" (a dash doubled gets a blank between).
std::string Texte_de_commentaire(const std::string& s);

// ---- 3. strip pictures -----------------------------------------------------------------------

// A 24-bit strip w x hh copied from the picture at (colonne, ligne); parts
// outside the picture (a strip below the last row) are white.
std::unique_ptr<TBitmap> Couper_une_bande(TBitmap* image, std::int32_t colonne, std::int32_t ligne, std::int32_t w,
                                          std::int32_t hh);
// Saves the strip in the format, beside `nom` and renamed over it once
// whole (a JPEG strip's name ends in ".jpg"); false with the system's words
// in `cause` when the disk or the folder refuses it, the previous file
// kept. Raises what the picture writer raises.
[[nodiscard]] bool Ecrire_la_bande(TBitmap* bande, const std::string& nom, Format_de_bande f, HWND fenetre, std::string* cause);

// ---- 4. the pages ----------------------------------------------------------------------------

// The one-path page. `largeurs` and `hauteurs` hold one entry per strip.
struct Page_a_un_chemin {
  std::string fichier;           // the page file name, for its comment
  std::string nom_de_l_image;    // the picture's own file, may be empty
  std::string N;                 // the safe image name
  std::int32_t h = 12;
  std::int32_t W = 0;            // picture width
  bool gauche = true;            // text on the left, strips floating right
  bool utf8 = false;
  bool div_invisible = false, div_background = false, divs_transparents = false;
  Format_de_bande format = Format_de_bande::jpeg;
  std::vector<std::int32_t> largeurs, hauteurs;
  std::int64_t ms = 0;
  std::string date;              // date and time of writing
};
std::string Texte_de_la_page_a_un_chemin(const Page_a_un_chemin& p);

struct Page_a_deux_chemins {
  std::string fichier, N;
  std::int32_t h = 12;
  bool utf8 = false;
  Format_de_bande format = Format_de_bande::jpeg;
  std::int32_t n = 0;            // strips whose two pieces were written
  std::int64_t ms = 0;
  std::string date;
};
std::string Texte_de_la_page_a_deux_chemins(const Page_a_deux_chemins& p);

// One area line of the image map: its shape ("RECT", "CIRCLE", "OVAL",
// "POLY") and its coordinates, numbered k (links to index_k.htm).
struct Zone_de_carte {
  std::int32_t k = 0;
  std::string forme;
  std::vector<std::int32_t> coordonnees;
  bool noeuds = false;  // a polygon of the path's nodes (written with SHAPE first)
};
std::string Texte_de_la_carte(const std::vector<Zone_de_carte>& zones);
// A drawing point in picture pixels: round(W (x - left) / width).
std::int32_t Pixel_de_carte(std::int32_t v, std::int32_t origine, std::int32_t taille_image, std::int32_t taille);

// ---- 5. files --------------------------------------------------------------------------------

// Writes the text as the file, beside it under a temporary name renamed
// over it once whole; false when it cannot be written, the previous file
// then as it was and `cause` given the system's words for why.
[[nodiscard]] bool Ecrire_le_fichier_texte(const std::string& nom, const std::string& texte, std::string* cause = nullptr);
// Re-encodes a text file as UTF-8 without byte-order mark, every line ended
// by CR LF: bytes that are not UTF-8 already are read as Windows-1252. The
// destination is written as above.
bool ConvertANSIFileToUTF8File(const std::string& source, const std::string& destination,
                               std::string* cause = nullptr);
