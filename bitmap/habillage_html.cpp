// Hypertext pages from a picture and paths (bitmap/habillage_html.h).
#include "bitmap/habillage_html.h"
#include "foundation/echappements.h"  // echapper_xml

#include <algorithm>  // max, min
#include <cstdio>     // snprintf
#include <exception>

#include "bitmap/png_dot_by_dot.h"     // Assign_Dot_by_dot
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/fichier_temporaire.h"  // Ecrire_par_un_fichier_temporaire, Ecrire_par_un_ecrivain
#include "foundation/u_fast_bitmap.h"  // TFastBitmap2
#include "foundation/wutil_files.h"    // verifier_ext, file_existe
#include "io/u_lecture.h"               // Lire_le_fichier_entier
#include "model/o_listtabpt.h"         // Chercher_la_position_correspondante
#include "platform/base/utf8.h"        // valid_utf8, cp1252_to_utf8
#include "platform/codecs/gifimage.h"  // TGIFImage
#include "platform/codecs/jpeg.h"      // TJPEGImage
#include "platform/system/files.h"     // DeleteFileA
#include "platform/codecs/pngimage.h"  // TNGBitmap
#include "platform/vcl/exceptions.h"   // EInvalidGraphicOperation
#include "platform/vcl/graphics.h"     // TBitmap
#include "platform/vcl/streams.h"      // TFileStream
#include "platform/vcl/sysutils.h"     // IncludeTrailingPathDelimiter

namespace {

// Cuts a picture into horizontal strips and writes the HTML that stacks them beside a text, or an
// image map of the paths. The geometry functions give each strip its height, its edges and its
// column; the pieces are then copied out, saved, and named in the page by the same pattern of
// name, number and extension. Pages are built as whole strings from their parameter structures,
// and the file functions write them out afterwards. No state is kept between calls, so the caller
// must hand the same name, numbers and format to the strip files and to the page.
constexpr const char* kCRLF = "\r\n";
constexpr const char* kGenerateur = "Page écrite par Zizire le ";

std::string s(std::int64_t v) { return std::to_string(v); }

}  // namespace

// ---- 1. strips ---------------------------------------------------------------------------

Decoupe_en_bandes Decouper_en_bandes(std::int32_t H, std::int32_t h) {
  // Keeps the divisions below from dividing by zero. With H = 100 and h = 12 the result is rows 8
  // and rest 4, thus nine strips, numbered 0 to 8.
  h = std::max(h, 1);
  return {H / h, H % h};
}

std::int32_t Hauteur_de_la_bande(const Decoupe_en_bandes& d, std::int32_t o, std::int32_t h) {
  // In that example strip 8 is 4 high and the others 12.
  return o == d.rows && d.rest != 0 ? d.rest : h;
}

std::int32_t Bord_de_bande(const TRect& cadre, std::int32_t H, std::int32_t h, std::int32_t k) {
  const double ratio = double(cadre.bottom - cadre.top) / std::max(H, 1);
  // Computed from k each time instead of adding up rounded steps, so rounding errors do not
  // accumulate and the bottom of one strip is exactly the top of the next. A frame 1500 high for H
  // = 100 gives a ratio of 15; with h = 12, edge 3 lies at top + 540.
  return cadre.top + rnd(k * ratio * h);
}

std::int32_t Abscisse_de_la_bande(o_listtabpt& contour, const TRect& cadre, std::int32_t H, std::int32_t h,
                                  std::int32_t o) {
  // Summed in 64 bits so that two large abscissas cannot overflow; the halving drops the fraction,
  // 100 and 205 giving 152.
  const std::int64_t a = contour.Chercher_la_position_correspondante(Bord_de_bande(cadre, H, h, o));
  const std::int64_t b = contour.Chercher_la_position_correspondante(Bord_de_bande(cadre, H, h, o + 1));
  return std::int32_t((a + b) / 2);
}

std::int32_t Colonne_de_l_abscisse(std::int32_t x, const TRect& cadre, std::int32_t W) {
  const std::int64_t largeur = std::max<std::int64_t>(1, std::int64_t(cadre.right) - cadre.left);
  // Left of the frame gives column 0, but there is no upper limit: the right edge gives W, one
  // past the last column. With left 0, width 1500 and W 200, x = 750 gives column 100.
  return std::max(0, rnd(double((std::int64_t(x) - cadre.left) * W) / double(largeur)));
}

// ---- 2. names ---------------------------------------------------------------------------

const char* Extension_de_bande(Format_de_bande f) {
  switch (f) {
    case Format_de_bande::bmp: return ".bmp";
    case Format_de_bande::jpeg: return ".jpg";
    case Format_de_bande::gif: return ".gif";
    case Format_de_bande::png: return ".png";
  }
  // Reached only by a value outside the enumeration.
  return ".jpg";
}

std::string Nom_de_bande_sur(const std::string& nom) {
  std::string r;
  for (unsigned char c : nom) {
    // Bytes from 0x80 up are kept whole, so UTF-8 sequences survive: "Été 1.bmp" becomes
    // "Été_1_bmp". A name already reduced comes through unchanged, which lets the page functions
    // apply this again to a name the caller has cleaned.
    const bool garde = c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                       c == '-' || c == '_';
    r += garde ? char(c) : '_';
  }
  if (!platform::valid_utf8(r)) r = platform::cp1252_to_utf8(r);
  return r.empty() ? "Detourer" : r;
}

namespace {
// A page named by its file (".htm" or ".html"), not a folder to write into.
bool est_une_page(const std::string& F) { return a_l_extension(F, ".htm") || a_l_extension(F, ".html"); }
}  // namespace

std::string Dossier_de_sortie(const std::string& F) {
  if (est_une_page(F)) {
    const std::size_t b = F.find_last_of("\\/");
    // A page name without a folder gives an empty string, so the names built from it stay
    // relative.
    return b == std::string::npos ? std::string() : F.substr(0, b + 1);
  }
  // The separator the name already uses: a folder named as this system's
  // path stays in that spelling in every name made from it.
  return IncludeTrailingPathDelimiter(F);
}

std::string Page_de_sortie(const std::string& F, const std::string& dossier, const std::string& N) {
  // dossier is joined as it stands and must already end with its separator, as Dossier_de_sortie
  // returns it.
  std::string page = est_une_page(F) ? F : dossier + N;
  verifier_ext(page, ".htm");
  return page;
}

std::string Nom_du_fichier_de_bande(const std::string& dossier, const std::string& N, std::int32_t numero,
                                    Format_de_bande f) {
  // The page functions spell out the same name without the folder, so a change to this pattern has
  // to be made there too. Number 1003 of "img" in JPEG is img_1003.jpg.
  return dossier + N + "_" + s(numero) + Extension_de_bande(f);
}

std::string Texte_html(const std::string& t) {
  // Converted before escaping, since the pages declare themselves as UTF-8.
  return echapper_xml(platform::valid_utf8(t) ? t : platform::cp1252_to_utf8(t));
}

std::string Texte_de_commentaire(const std::string& t) {
  std::string r;
  for (char c : Texte_html(t)) {
    // Comparing with the last character written also breaks up longer runs: "---" becomes "- - -",
    // then gains a final blank.
    if (c == '-' && !r.empty() && r.back() == '-') r += ' ';
    r += c;
  }
  // A final dash would run into the "-->" that closes the comment.
  if (!r.empty() && r.back() == '-') r += ' ';
  return r;
}

// ---- 3. strip pictures -----------------------------------------------------------------------

std::unique_ptr<TBitmap> Couper_une_bande(TBitmap* image, std::int32_t colonne, std::int32_t ligne, std::int32_t w,
                                          std::int32_t hh) {
  auto bande = std::make_unique<TBitmap>();
  bande->SetPixelFormat(pf24bit);
  bande->SetSize(std::max(w, 1), std::max(hh, 1));
  TFastBitmap2 source, cible;
  // The pixels set through cible have to land in bande itself, as nothing is copied back; its
  // format and size are therefore fixed beforehand.
  source.Copy(image);
  cible.Copy(bande.get());
  for (std::int32_t y = 0; y < cible.H; ++y)
    for (std::int32_t x = 0; x < cible.W; ++x)
      cible.SetPixel(x, y, source.GetPixel(colonne + x, ligne + y));  // white outside the picture
  return bande;
}

bool Ecrire_la_bande(TBitmap* bande, const std::string& nom, Format_de_bande f, HWND fenetre, std::string* cause) {
  std::string cible = nom;
  if (f == Format_de_bande::jpeg) verifier_ext(cible, ".jpg");  // the name the JPEG writer would give it
  // The writer must save to the name it receives, t, and not to cible, which is only replaced once
  // the writing has succeeded.
  return Ecrire_par_un_ecrivain(
      cible,
      [&](const std::string& t) {
        switch (f) {
          case Format_de_bande::bmp: bande->SaveToFile(t); return;
          case Format_de_bande::jpeg: {
            TJPEGImage jpeg;
            jpeg.Assign(bande);
            jpeg.SaveToFile(t);
            return;
          }
          case Format_de_bande::gif: {
            TGIFImage gif;
            gif.Assign(bande);
            gif.SaveToFile(t);
            return;
          }
          case Format_de_bande::png: {
            TNGBitmap png;
            // The writer returns nothing, so an exception is its way to report a failed
            // conversion; a plain return would pass for a written file.
            if (!Assign_Dot_by_dot(&png, fenetre, bande)) throw EInvalidGraphicOperation("PNG");
            png.SaveToFile(t);
            return;
          }
        }
      },
      cause);
}

// ---- 4. the pages ----------------------------------------------------------------------------

namespace {

std::string tete(const std::string& date, const std::string& fichier) {
  return std::string("<!DOCTYPE html>") + kCRLF + "<html>" + kCRLF + "<!--" + kGenerateur +
         Texte_de_commentaire(date) + " -->" + kCRLF + "<!--File name is " + Texte_de_commentaire(fichier) + "-->" +
         kCRLF;
}

// The page is always written in UTF-8 and says so.
std::string debut_de_style() {
  return std::string("<head>") + kCRLF + "<meta charset=\"utf-8\" />" + kCRLF + "<style>" + kCRLF;
}

}  // namespace

std::string Texte_de_la_page_a_un_chemin(const Page_a_un_chemin& p) {
  const std::string N = Nom_de_bande_sur(p.N);
  // The shorter list sets the number of strips, so neither vector is read past its end.
  const std::int32_t n = std::int32_t(std::min(p.largeurs.size(), p.hauteurs.size()));
  // Pixels to points, at 0.75 point per CSS pixel, rounded: a strip of 12 pixels gives 9pt.
  const std::string q = s(rnd(3.0 * p.h / 4));
  std::string t = tete(p.date, p.fichier);
  if (p.divs_transparents) t += "<!--nom de l'image " + Texte_de_commentaire(p.nom_de_l_image) + "-->" + kCRLF;
  t += debut_de_style();
  // The transparent layout lays empty blocks of the strips' widths over the one whole picture and
  // uses no strip files; the other layouts name one file per strip.
  if (p.divs_transparents) {
    const bool a_droite = !p.nom_de_l_image.empty() && p.gauche;
    t += std::string(a_droite ? "div.detourer {float:right; clear:right; margin-right:1em; height:"
                              : "div.detourer {float:left; clear:left; margin-right:1em; height:") +
         q + "pt;}" + kCRLF;
    for (std::int32_t o = 0; o < n; ++o) t += "div.detourer" + s(o) + " {width:" + s(p.largeurs[o]) + "px;}" + kCRLF;
    // With no height of its own the picture pushes nothing down, so the blocks and the text that
    // follow are laid over it.
    t += std::string("#detourer {height:0pt}") + kCRLF;
    t += "div.conteneur{line-height: " + q + "pt; width: " + s(p.W) + "px; color: yellow;}";
    t += std::string("</style>") + kCRLF + "</head>" + kCRLF;
    t += std::string("<body>") + kCRLF;
    t += "<div class=\"conteneur\">";
    t += "<div id=\"detourer\"><img src=\"" + Texte_html(p.nom_de_l_image) + "\" alt=\"\"></div>" + kCRLF;
    // Every block well formed, the picture file named or not.
    for (std::int32_t o = 0; o < n; ++o) t += "<div class=\"detourer detourer" + s(o) + "\"></div>" + kCRLF;
  } else {
    // The negative margin, on all four sides, offsets the extra height given to the background
    // blocks. For h = 12 a full strip is 3 x 12 + 2 = 38 pixels high, less 2 x 13 of margin, which
    // leaves 12 in the flow.
    const std::string h1 = s(p.h + 1);
    if (p.gauche)
      t += p.div_background ? "." + N + " {float:right; clear:right; margin:-" + h1 + "px;  background-repeat:no-repeat}"
                            : "img." + N + " {float:right; clear:right; }";
    else
      t += p.div_background ? "." + N + " {float:left; clear:left; margin:-" + h1 + "px;  background-repeat:no-repeat}"
                            : "img." + N + " {float:left; clear:left; margin-right:" + s(p.h) + "px;}";
    t += kCRLF;
    char L[32];
    // The same conversion to points, but with two decimals: 13 pixels give 9.75 here.
    std::snprintf(L, sizeof L, "%.2f", 0.75 * p.h);
    t += std::string("</style>") + kCRLF + "</head>" + kCRLF +
         "<body bgcolor=\"#FFFFFF\" style=\"text-align:justify; line-height:" + L + "pt; \">" + kCRLF;
    // Hidden elements keep their place in the layout, so the text still flows round strips that
    // are not seen.
    if (p.div_invisible) t += std::string("\t<div style=\"visibility:hidden\">") + kCRLF;
    const std::string X = Extension_de_bande(p.format);
    for (std::int32_t o = 0; o < n; ++o) {
      // No folder here: the page finds the strips beside itself.
      const std::string fichier = N + "_" + s(o) + X;
      if (p.div_background) {
        t += "\t<div class=\"" + N + "\" style=\"width:" + s(p.largeurs[o]) + "px; height:" + s(3 * p.hauteurs[o] + 2) +
             "px; background-image:url('" + fichier + "')\"></div>" + kCRLF + kCRLF;
      } else {
        t += std::string("\t") + (p.div_invisible && p.format != Format_de_bande::bmp ? "\t" : "") + "<img class=\"" + N +
             "\" src=\"" + fichier + "\" alt=\"\">" + kCRLF;
      }
    }
    if (p.div_invisible) t += std::string("\t</div>") + kCRLF;
  }
  if (p.divs_transparents)
    t += std::string(kCRLF) + "<!-- Un ficher de " + s(n) + " divisions générées en " + s(p.ms) + " millisecondes.-->" +
         kCRLF;
  else
    t += std::string(kCRLF) + "<!--" + s(n) + " images générées en " + s(p.ms) + " millisecondes.-->" + kCRLF;
  // After the strips, because a float only shapes the content that follows it, and before the
  // container is closed in the transparent layout.
  t += std::string(kCRLF) + "Placer votre texte ici" + kCRLF;
  // Only the transparent layout opened a block to close.
  if (p.divs_transparents) t += "</div>";
  t += std::string("</body>") + kCRLF + "</html>";
  return t;
}

std::string Texte_de_la_page_a_deux_chemins(const Page_a_deux_chemins& p) {
  const std::string N = Nom_de_bande_sur(p.N);
  const std::string X = Extension_de_bande(p.format);
  std::string t = tete(p.date, p.fichier) + debut_de_style();
  t += "img." + N + "_droite {float:left; clear:left; margin-right:10px; margin-left:-5px; }" + kCRLF;
  t += "img." + N + "_gauche {float:right; clear:right; margin-left:10px; margin-right:-5px; }" + kCRLF;
  t += "td {text-align:justify; line-height:" + s(p.h) + "pt; text-align:justify; vertical-align:top;}";
  t += "table {border-collapse:collapse;}";
  t += std::string("</style>") + kCRLF + "</head>" + kCRLF + "<body bgcolor=\"#FFFFFF\">" + kCRLF;
  t += std::string("<table CELLPADDING=\"5\" CELLSPACING=\"0\">") + kCRLF;
  t += std::string("<tr><td>") + kCRLF;
  // The left cell's pieces are numbered from 1000 and the right cell's from 2000; strip 3 of "img"
  // in JPEG is img_1003.jpg on the left and img_2003.jpg on the right. The files must be saved
  // under those numbers.
  for (std::int32_t o = 0; o < p.n; ++o)
    t += "\t<img class=\"" + N + "_gauche\" src=\"" + N + "_" + s(1000 + o) + X + "\" alt=\"\">" + kCRLF;
  t += std::string(kCRLF) + "Placer votre texte ici" + kCRLF;
  t += std::string("</td><td>") + kCRLF;
  for (std::int32_t o = 0; o < p.n; ++o)
    t += "\t<img class=\"" + N + "_droite\" src=\"" + N + "_" + s(2000 + o) + X + "\" alt=\"\">" + kCRLF;
  t += std::string(kCRLF) + "Placer votre texte ici" + kCRLF;
  t += std::string("</td>") + kCRLF + "</tr>" + kCRLF + "</table>";
  // Two pieces for each strip, hence twice n.
  t += std::string(kCRLF) + "<!--" + s(2 * p.n) + " images générées en " + s(p.ms) + " millisecondes.-->" + kCRLF;
  t += std::string("</body>") + kCRLF + "</html>";
  return t;
}

std::string Texte_de_la_carte(const std::vector<Zone_de_carte>& zones) {
  std::string t = std::string("<!--Generated by zorid-draw-->") + kCRLF + "<MAP name=\"entermap\">" + kCRLF;
  for (const Zone_de_carte& z : zones) {
    const std::string lien = "href=\"index_" + s(z.k) + ".htm\" alt=\"Votre commentaire\" title=\"Votre titre\"";
    std::string c;
    for (std::size_t i = 0; i < z.coordonnees.size(); ++i) c += (i ? "," : "") + s(z.coordonnees[i]);
    // The order of the tests matters: RECT is settled first, then a polygon of nodes is written as
    // POLY whatever its forme says, and the rest use forme as given.
    if (z.forme == "RECT")
      t += "\t<AREA " + lien + " SHAPE=RECT COORDS=\"" + c + "\" />" + kCRLF;
    else if (z.noeuds)
      t += "\t<AREA SHAPE=POLY " + lien + " COORDS=\"" + c + "\"/>" + kCRLF;
    else
      t += "\t<AREA " + lien + " SHAPE=" + z.forme + " COORDS=\"" + c + "\"/>" + kCRLF;
  }
  // The name after "#" has to match the MAP name above, or the picture has no active areas.
  t += std::string("</MAP>") + kCRLF + "<IMG src=\"votre_image.jpg\" border=\"0\" usemap=\"#entermap\">";
  return t;
}

std::int32_t Pixel_de_carte(std::int32_t v, std::int32_t origine, std::int32_t taille_image, std::int32_t taille) {
  // Multiplied in 64 bits before dividing. For v = 900, origin 150, a picture of 200 pixels and a
  // frame of 1500, it is 200 x 750 / 1500 = 100. Unlike Colonne_de_l_abscisse, a point before the
  // origin gives a negative result.
  return rnd(double(std::int64_t(taille_image) * (std::int64_t(v) - origine)) / double(std::max(taille, 1)));
}

// ---- 5. files --------------------------------------------------------------------------------

bool Ecrire_le_fichier_texte(const std::string& nom, const std::string& texte, std::string* cause) {
  // The bytes are written as they are, so the text must already be in its final encoding and line
  // endings.
  return Ecrire_par_un_fichier_temporaire(nom, texte.data(), std::int64_t(texte.size()), cause);
}

bool ConvertANSIFileToUTF8File(const std::string& source, const std::string& destination, std::string* cause) {
  std::string octets;
  if (!Lire_le_fichier_entier(source, octets, cause)) return false;
  // Removed before the encoding is decided, so the mark never reaches the output.
  if (octets.rfind("\xEF\xBB\xBF", 0) == 0) octets.erase(0, 3);
  if (!platform::valid_utf8(octets)) octets = platform::cp1252_to_utf8(octets);
  // CR, LF and CR LF all end a line; every line ends with CR LF.
  std::string r;
  for (std::size_t i = 0; i < octets.size(); ++i) {
    if (octets[i] == '\r') {
      // Steps over the LF of a CR LF pair, which would otherwise count as a second line end: "a",
      // CR LF, "b", CR, "c" comes out as three lines.
      if (i + 1 < octets.size() && octets[i + 1] == '\n') ++i;
      r += kCRLF;
    } else if (octets[i] == '\n') {
      r += kCRLF;
    } else {
      r += octets[i];
    }
  }
  // An unfinished last line gets its ending; an empty file stays empty.
  if (!r.empty() && r.back() != '\n') r += kCRLF;
  // The source was read whole beforehand, so nothing more is needed from it once the destination
  // is being written.
  return Ecrire_le_fichier_texte(destination, r, cause);
}
