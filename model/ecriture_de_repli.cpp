#include "model/ecriture_de_repli.h"

#include <algorithm>  // max, min
#include <cmath>      // abs, lround
#include <exception>
#include <map>
#include <memory>
#include <utility>  // pair

#include "foundation/echec_signale.h"       // Afficher_un_echec, Signaler_l_echec
#include "foundation/fichier_temporaire.h"  // Ecrire_par_un_ecrivain_ou_lever
#include "model/dxf_file.h"                 // TDXF_File
#include "model/export_options.h"           // rec_svg
#include "model/forme_en_image.h"           // Image_de_l_element
#include "model/inkscape_stream.h"          // Fichier_d_image_du_svg, Ecrire_l_image_du_svg
#include "model/postscript.h"               // TPostScript
#include "model/text_stream.h"              // Texte_depuis_ansi
#include "model/tforme_buffer.h"            // tforme_buffer
#include "model/wformes.h"                  // TForme
#include "platform/codecs/pngimage.h"       // TNGBitmap
#include "platform/vcl/streams.h"           // TMemoryStream

namespace {

// The opacity from which a pixel counts as painted: for the contours, half;
// for the PostScript picture's mask, less, so that a line thinner than its
// pixels (painted at part of their opacity) stays.
constexpr std::uint8_t kOpaque = 128;
constexpr std::uint8_t kOpaque_du_masque = 40;

// The PostScript picture: 150 pixels an inch, the resolution the picture
// exports print at; the contours: the element's larger side in at most 400
// steps, and never finer than the PostScript picture.
constexpr double kTwips_par_pixel_postscript = 1440.0 / 150.0;
double twips_par_pixel_des_contours(const TForme& e) {
  const double cote = std::max(std::abs(double(e.rect.right) - e.rect.left), std::abs(double(e.rect.bottom) - e.rect.top));
  return std::max(kTwips_par_pixel_postscript, cote / 400.0);
}

bool peint_quelque_chose(const TNGBitmap& image) {
  for (std::uint8_t a : image.AlphaChannel())
    if (a >= kOpaque_du_masque) return true;
  return false;
}

std::string hex2(std::uint8_t v) {
  static const char kHex[] = "0123456789ABCDEF";
  return {kHex[v >> 4], kHex[v & 15]};
}

}  // namespace

// ---- omissions ------------------------------------------------------------------------------

Tomissions_d_export& Omissions_de_l_export() {
  static Tomissions_d_export omissions;
  return omissions;
}

std::string Sorte_ecrite_de_l_element(TForme& e) {
  TMemoryStream s;
  bool drapeau = false;
  try {
    e.Export_ato(&s, drapeau, nullptr);
  } catch (...) {
    Signaler_l_echec("L'écriture d'un élément pour en nommer la sorte a échoué");
  }
  std::string bloc(static_cast<const char*>(s.Memory()), std::size_t(s.Size()));
  const std::size_t fin = bloc.find_first_of("\r\n");
  std::string premiere = bloc.substr(0, fin);
  const std::size_t accolade = premiere.find('{');
  if (accolade != std::string::npos) premiere.resize(accolade + 1);
  return premiere.empty() ? "?" : Texte_depuis_ansi(premiere);
}

void Tomissions_d_export::noter(TForme& e) {
  const std::string sorte = Sorte_ecrite_de_l_element(e);
  for (Tomission_d_export& o : liste_)
    if (o.sorte == sorte) {
      ++o.nombre;
      return;
    }
  liste_.push_back({sorte, 1});
}

std::int32_t Tomissions_d_export::total() const {
  std::int32_t n = 0;
  for (const Tomission_d_export& o : liste_) n += o.nombre;
  return n;
}

// ---- contours -------------------------------------------------------------------------------

std::vector<std::vector<TPoint>> Contours_de_l_element(TForme& e, double f) {
  std::vector<std::vector<TPoint>> contours;
  TRect cadre{};
  const std::unique_ptr<TNGBitmap> image = Image_de_l_element(e, f, cadre);
  if (image == nullptr) return contours;
  const std::int32_t w = image->Width(), h = image->Height();
  const std::vector<std::uint8_t>& a = image->AlphaChannel();
  if (w <= 0 || h <= 0 || a.size() != std::size_t(w) * std::size_t(h)) return contours;
  // The picture may have been painted at fewer pixels than asked.
  const double fx = double(cadre.right - cadre.left) / std::max(1, w - 1);
  const double fy = double(cadre.bottom - cadre.top) / std::max(1, h - 1);
  auto dedans = [&](std::int32_t x, std::int32_t y) {
    return x >= 0 && y >= 0 && x < w && y < h && a[std::size_t(y) * std::size_t(w) + std::size_t(x)] >= kOpaque;
  };
  // Every pixel side between a painted pixel and one that is not, turning
  // clockwise on screen about the painted side; chained at the corners.
  using Coin = std::pair<std::int32_t, std::int32_t>;  // (x, y) of a pixel corner
  std::multimap<Coin, Coin> cotes;
  for (std::int32_t y = 0; y < h; ++y)
    for (std::int32_t x = 0; x < w; ++x) {
      if (!dedans(x, y)) continue;
      if (!dedans(x, y - 1)) cotes.emplace(Coin{x, y}, Coin{x + 1, y});
      if (!dedans(x + 1, y)) cotes.emplace(Coin{x + 1, y}, Coin{x + 1, y + 1});
      if (!dedans(x, y + 1)) cotes.emplace(Coin{x + 1, y + 1}, Coin{x, y + 1});
      if (!dedans(x - 1, y)) cotes.emplace(Coin{x, y + 1}, Coin{x, y});
    }
  // A traced corner to the nearest twip. These outlines are the program's
  // own, with no design rule to follow: halves away from zero.
  auto en_twips = [&](const Coin& c) {
    const long x = std::lround(c.first * fx), y = std::lround(c.second * fy);  // halves away from zero
    return TPoint{cadre.left + std::int32_t(x), cadre.top + std::int32_t(y)};
  };
  while (!cotes.empty()) {
    auto it = cotes.begin();
    const Coin depart = it->first;
    std::vector<Coin> coins{depart};
    Coin suivant = it->second;
    cotes.erase(it);
    while (suivant != depart) {
      coins.push_back(suivant);
      auto n = cotes.find(suivant);
      if (n == cotes.end()) break;
      suivant = n->second;
      cotes.erase(n);
    }
    // Corners in line with their neighbours go.
    std::vector<TPoint> contour;
    const std::size_t k = coins.size();
    for (std::size_t i = 0; i < k; ++i) {
      const Coin& p = coins[(i + k - 1) % k];
      const Coin& c = coins[i];
      const Coin& s = coins[(i + 1) % k];
      const bool aligne = (p.first == c.first && c.first == s.first) || (p.second == c.second && c.second == s.second);
      if (!aligne) contour.push_back(en_twips(c));
    }
    if (contour.size() >= 3) contours.push_back(std::move(contour));
  }
  return contours;
}

// ---- the fallbacks ----------------------------------------------------------------------------

bool Ecrire_en_svg_par_son_image(TForme& e, TInkscapeStream& svg) {
  try {
    // One pixel a unit of the paths (a tenth of a millimetre).
    TRect cadre{};
    const std::unique_ptr<TNGBitmap> image = Image_de_l_element(e, en_twips_svg(1.0), cadre);
    if (image == nullptr || !peint_quelque_chose(*image)) return false;
    const std::string chemin = Fichier_d_image_du_svg(svg, e.nom_de_la_forme(), ".png");
    Ecrire_par_un_ecrivain_ou_lever(chemin, [&](const std::string& t) { image->SaveToFile(t); });
    Ecrire_l_image_du_svg(svg, chemin, cadre);
    return true;
  } catch (const std::exception& x) {
    // The element is left out and the rest of the drawing written; the
    // status line says which picture is missing and why, and the export's
    // message counts it.
    Afficher_un_echec("Image absente du SVG : " + std::string(x.what()));
    Omissions_de_l_export().noter(e);
    return true;
  }
}

bool Ecrire_en_postscript_par_son_image(TForme& e, TPostScript& ps) {
  if (ps.erreur_soulever) return true;
  TRect cadre{};
  const std::unique_ptr<TNGBitmap> image = Image_de_l_element(e, kTwips_par_pixel_postscript, cadre);
  if (image == nullptr || !peint_quelque_chose(*image)) return false;
  const std::int32_t w = image->Width(), h = image->Height();
  const std::vector<std::uint8_t>& a = image->AlphaChannel();
  // Where the element leaves the ground the key colour stands, which the
  // image leaves unpainted; a painted pixel of that very colour is nudged.
  const std::uint8_t cle[3] = {255, 0, 255};
  const std::string l = std::to_string(cadre.left), t = std::to_string(cadre.top);
  const std::string fw = std::to_string(cadre.right - cadre.left), fh = std::to_string(cadre.bottom - cadre.top);
  const std::string sw = std::to_string(w), sh = std::to_string(h);
  ps.Write_line_car("GS", true);
  if (!ps.is_dpf) ps.Write_line_car("%// " + e.nom_de_la_forme(), true);
  // A PDF made of the file keeps the picture's colours exact (a lossy
  // filter would move the key colour off the mask).
  ps.Write_line_car("/setdistillerparams where {pop << /AutoFilterColorImages false /ColorImageFilter /FlateEncode "
                    "/DownsampleColorImages false >> setdistillerparams} if",
                    true);
  // The paths' space is twips, y downward: the picture's top row first.
  ps.Write_line_car(l + " " + t + " translate " + fw + " " + fh + " scale /DeviceRGB setcolorspace", true);
  ps.Write_line_car("<< /ImageType 4 /Width " + sw + " /Height " + sh +
                        " /BitsPerComponent 8 /Decode [0 1 0 1 0 1] /ImageMatrix [" + sw + " 0 0 " + sh +
                        " 0 0] /MaskColor [255 0 255] /DataSource currentfile /ASCIIHexDecode filter >> image",
                    true);
  std::string rang;
  rang.reserve(std::size_t(w) * 6 + 2);
  for (std::int32_t y = 0; y < h; ++y) {
    const auto* p = static_cast<const std::uint8_t*>(image->ScanLine(y));
    rang.clear();
    for (std::int32_t x = 0; x < w; ++x) {
      // Blue, green, red in memory.
      std::uint8_t c[3] = {p[3 * x + 2], p[3 * x + 1], p[3 * x]};
      if (a[std::size_t(y) * std::size_t(w) + std::size_t(x)] < kOpaque_du_masque) {
        c[0] = cle[0], c[1] = cle[1], c[2] = cle[2];
      } else if (c[0] == cle[0] && c[1] == cle[1] && c[2] == cle[2]) {
        c[0] = 254;
      }
      for (std::uint8_t v : c) rang += hex2(v);
    }
    ps.Write_line_car(rang, true);
  }
  ps.Write_line_car(">", true);
  ps.Write_line_car("GR", true);
  return true;
}

bool Ecrire_en_dxf_par_ses_contours(TForme& e, TDXF_File& dxf) {
  const std::vector<std::vector<TPoint>> contours = Contours_de_l_element(e, twips_par_pixel_des_contours(e));
  for (const std::vector<TPoint>& c : contours) {
    dxf.Start_Polyline(e.couleur_pinceau, 0);
    for (const TPoint& p : c) dxf.Vertex(T2DPOINT{std::int32_t(p.x), std::int32_t(p.y)});
    dxf.Vertex(T2DPOINT{std::int32_t(c.front().x), std::int32_t(c.front().y)});
    dxf.End_Polyline();
  }
  return !contours.empty();
}

bool Ecrire_en_hpgl_par_ses_contours(TForme& e, TStream& hpgl, const TRect& page) {
  const std::vector<std::vector<TPoint>> contours = Contours_de_l_element(e, twips_par_pixel_des_contours(e));
  auto xy = [&](const TPoint& p) { return std::to_string(p.x) + "," + std::to_string(std::int64_t(page.bottom) - p.y); };
  for (const std::vector<TPoint>& c : contours) {
    std::string t = "PU" + xy(c.front()) + ";PD";
    for (std::size_t i = 1; i < c.size(); ++i) t += xy(c[i]) + ",";
    t += xy(c.front()) + ";PU;\r\n";
    hpgl.WriteBuffer(t.data(), std::int64_t(t.size()));
  }
  return !contours.empty();
}

// ---- the dispatch -----------------------------------------------------------------------------

void Ecrire_l_element(TForme& e, Format_de_repli format, TStream* flux, void* cible,
                      const std::function<void()>& ecrire) {
  auto ecrits = [&]() -> std::int64_t {
    if (format == Format_de_repli::svg && cible != nullptr) return static_cast<TInkscapeStream*>(cible)->Ecrits();
    return flux != nullptr ? flux->Position() : 0;
  };
  const std::int64_t avant = ecrits();
  ecrire();
  if (cible == nullptr || ecrits() != avant) return;
  // The SVG's pictures are left out when the user leaves them out.
  if (format == Format_de_repli::svg && rec_svg.check_avec_les_images_bitmap_avec_les_images_bitmap == 0 &&
      e.Au_moins_une_bitmap())
    return;
  // Its own writer wrote nothing: what the element paints, if anything (a
  // hidden element paints nothing).
  if (!e.visible) return;
  // A dot screen is painted with its fill's opacity alone: of none, the
  // screen shows nothing and its own writers leave it out on purpose.
  if (e.transparent == 0 && dynamic_cast<tforme_buffer*>(&e) != nullptr) return;
  const TRect& r = e.rect;
  if (r.right <= r.left && r.bottom <= r.top && e.epaisseur <= 0) return;
  switch (format) {
    case Format_de_repli::svg: Ecrire_en_svg_par_son_image(e, *static_cast<TInkscapeStream*>(cible)); return;
    case Format_de_repli::postscript: Ecrire_en_postscript_par_son_image(e, *static_cast<TPostScript*>(cible)); return;
    case Format_de_repli::dxf: {
      auto& dxf = *static_cast<TDXF_File*>(cible);
      // Traced in the entity pass; the layer pass collects the element's layer.
      if (dxf.passage != tdp_entitie)
        dxf.write_color_and_layer_name(e.couleur_pinceau, 0);
      else
        Ecrire_en_dxf_par_ses_contours(e, dxf);
      return;
    }
    case Format_de_repli::hpgl: {
      auto& h = *static_cast<Tcible_hpgl*>(cible);
      if (h.fichier != nullptr) Ecrire_en_hpgl_par_ses_contours(e, *h.fichier, h.page);
      return;
    }
    case Format_de_repli::sans_repli: {
      // Counted only when the screen paints something of it.
      TRect cadre{};
      const std::unique_ptr<TNGBitmap> image = Image_de_l_element(e, twips_par_pixel_des_contours(e), cadre);
      if (image != nullptr && peint_quelque_chose(*image)) Omissions_de_l_export().noter(e);
      return;
    }
  }
}
