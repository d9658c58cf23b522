// The pixel work of "Transformer en pixel": the selection frame, the two
// halo renderings, and the image files written from the result. The
// dialogs are in my_frame_bitmap_dialogs.cpp, the command in
// my_frame_bitmap_command.cpp.
#include "view/my_frame_bitmap.h"

#include <algorithm>  // min, max
#include <cctype>     // tolower
#include <climits>    // INT32_MAX
#include <cmath>      // hypot, atan2
#include <filesystem>
#include <memory>
#include <stdexcept>  // runtime_error
#include <numbers>  // std::numbers::pi

#include "bitmap/export_images.h"     // Ecrire_le_jpeg_d_une_image
#include "bitmap/png_dot_by_dot.h"    // Assign_Dot_by_dot
#include "bitmap/targa.h"             // SaveToFileX
#include "foundation/pascal_math.h"  // rnd, pas_round: the design's round, halves to even
#include "foundation/hls_rvb.h"       // tcolorref_to_hls, Get_HLS_RGB
#include "foundation/relation.h"      // coefficient_calibrer
#include "foundation/u_fast_bitmap.h" // TFastBitmap2
#include "foundation/wutil_exec.h"    // Exporter_une_bitmap_au_formay_webP
#include "foundation/wutil_files.h"   // file_existe, file_erase
#include "model/calque.h"
#include "model/o_tabpt.h"            // o_tabpt
#include "model/tforme_dessin.h"      // Tforme_dessin
#include "model/tforme_textes.h"      // tforme_text
#include "platform/codecs/gifimage.h" // TGIFImage
#include "platform/codecs/pngimage.h" // TNGBitmap
#include "platform/system/paths.h"    // to_linux_path
#include "platform/vcl/graphics.h"    // TBitmap

Trec_vector_in_frame rec_vector_in_frame;
Trec_transformer rec_transformer;

// Joins the rectangles of the selected shapes. With a null layer or nothing selected the frame
// stays inside out, left at INT32_MAX and right at -INT32_MAX, so a caller has to recognise that
// before using it as a size.
void Determiner_le_cadre_de_la_selection(TRect& cadre, TCalque* calque) {
  cadre = TRect{INT32_MAX, INT32_MAX, -INT32_MAX, -INT32_MAX};
  if (calque == nullptr) return;
  for (std::int32_t k = 0; k < calque->count_sel(); ++k) {
    TForme* f = calque->formindex(k);
    if (f == nullptr) continue;
    cadre.left = std::min(cadre.left, f->rect.left);
    cadre.top = std::min(cadre.top, f->rect.top);
    cadre.right = std::max(cadre.right, f->rect.right);
    cadre.bottom = std::max(cadre.bottom, f->rect.bottom);
  }
}

// The subtraction is done in doubles, because the sides of an inside-out frame would overflow 32
// bits. A frame of 3000 x 2000 gives 1.5 and a flat one 0. An inside-out frame gives 1, so an
// empty selection cannot be told from this result.
double Determiner_la_proportion(const TRect& cadre, double& proportion) {
  const double h = double(cadre.bottom) - cadre.top;
  proportion = h != 0 ? (double(cadre.right) - cadre.left) / h : 0;
  return proportion;
}

// The result is always positive, so it can serve as a divisor. With taux 1, a calibration of 1 and
// 96 dpi it is 1440 / 96 = 15; the lower bound of 1 takes over when a large taux would round the
// window to 0.
double Twips_par_pixel(double taux, std::int32_t dpi) {
  if (taux <= 0 || dpi <= 0) return 1;
  const double fenetre = double(pas_round(1440.0 / taux * coefficient_calibrer));
  return std::max(fenetre, 1.0) / dpi;
}

std::vector<TPoint> Sommets_du_halo(TForme* forme) {
  std::vector<TPoint> s;
  auto* dessin = dynamic_cast<Tforme_dessin*>(forme);
  auto* texte = dynamic_cast<tforme_text*>(forme);
  if (dessin == nullptr && texte == nullptr) return s;
  auto* tab = dynamic_cast<tforme_tab*>(forme);
  if (tab->listtabpt != nullptr && tab->listtabpt->count() > 0) {
    if (auto* t = dynamic_cast<o_tabpt*>(tab->listtabpt->at_tab(0))) {
      // Only the first contour counts: with tabw[0] = 4 and Npt = 10, four points are taken. The
      // smaller value is used so that the loop never goes past Npt. Once the table has an entry,
      // the nodes further down are not consulted, even if no point came out.
      const std::int32_t n = t->nw >= 1 && t->tabw != nullptr ? std::min(t->tabw[0], t->Npt) : t->Npt;
      for (std::int32_t i = 0; i < n; ++i)
        s.push_back(TPoint{rnd(t->tab[i].x), rnd(t->tab[i].y)});
    }
    return s;
  }
  // Nodes are stored relative to the shape, so its position is added to bring them into the same
  // coordinates as the table's points.
  if (dessin != nullptr && dessin->elements != nullptr)
    for (std::int32_t i = 0; i < dessin->elements->count(); ++i)
      if (const TestNode* n = dessin->elements->noeud(i)) s.push_back(TPoint{n->x + dessin->x, n->y + dessin->y});
  return s;
}

void fill_bitmap_with_this_color(TForme* forme, TBitmap* image) {
  if (forme == nullptr || image == nullptr || image->Width() <= 0 || image->Height() <= 0) return;
  TFastBitmap2 f;
  f.Copy(image);
  const COLORREF c = forme->brush1.lbColor & 0xFFFFFF;
  for (std::int32_t y = 0; y < f.H; ++y)
    for (std::int32_t x = 0; x < f.W; ++x) f.SetPixel(x, y, c);
}

namespace {

struct Thalo {
  std::vector<TPoint> sommets;
  double teinte = 0;
};

// When this returns false the renderings leave the picture as it was. Only the hue of the brush is
// kept; each rendering sets lightness and saturation itself.
bool preparer(TForme* forme, TBitmap* image, Thalo& h) {
  if (forme == nullptr || image == nullptr || image->Width() <= 0 || image->Height() <= 0) return false;
  h.sommets = Sommets_du_halo(forme);
  if (h.sommets.empty()) return false;
  double l = 0, s = 0;
  tcolorref_to_hls(forme->brush1.lbColor & 0xFFFFFF, h.teinte, l, s);
  return true;
}

// Degrees of the direction from p to q, counter-clockwise with y down.
double direction(double px, double py, const TPoint& q) {
  // The vertical difference is negated because y grows downwards: a vertex straight above the
  // pixel gives 90, one straight below -90. Results lie between -180 and 180.
  return std::atan2(-(q.y - py), q.x - px) * 180.0 / std::numbers::pi;
}

}  // namespace

void do_un_parcours_avec_max_distance(TForme* forme, TBitmap* image, double twips_par_pixel) {
  Thalo h;
  if (!preparer(forme, image, h)) return;
  TFastBitmap2 f;
  f.Copy(image);
  // The farthest distance of a pixel to a vertex is reached at a corner of
  // the picture: no need to visit every pixel for it.
  double M = 0;
  const double Wt = (f.W - 1) * twips_par_pixel, Ht = (f.H - 1) * twips_par_pixel;
  for (const TPoint& v : h.sommets)
    for (double cx : {0.0, Wt})
      for (double cy : {0.0, Ht}) M = std::max(M, std::hypot(cx - v.x, cy - v.y));
  // Zero is possible when a picture of one pixel has its vertices on that pixel; the division by M
  // below would then fail.
  if (M == 0) return;
  for (std::int32_t y = 0; y < f.H; ++y)
    for (std::int32_t x = 0; x < f.W; ++x) {
      const double px = x * twips_par_pixel, py = y * twips_par_pixel;
      double d = 1e99;
      for (const TPoint& v : h.sommets) d = std::min(d, std::hypot(px - v.x, py - v.y));
      // Lightness falls evenly from 1 on a vertex to 0.5 at the farthest distance; halfway, d / M
      // = 0.5 gives 0.75.
      f.SetPixel(x, y, Get_HLS_RGB(h.teinte, (1 - d / M) / 2 + 0.5, 0.5));
    }
}

// portee is in twips, like the distances, and not in pixels. Unlike the rendering above, this one
// is limited: a pixel at portee or beyond keeps its colour, so the halo lies over what the picture
// already holds.
void do_un_parcours_selon_ce_tableau(TForme* forme, TBitmap* image, double twips_par_pixel, double portee,
                                     bool interaction) {
  Thalo h;
  if (!preparer(forme, image, h) || portee <= 0) return;
  const bool par_le_tableau = dynamic_cast<tforme_tab*>(forme)->listtabpt != nullptr;
  TFastBitmap2 f;
  f.Copy(image);
  for (std::int32_t y = 0; y < f.H; ++y)
    for (std::int32_t x = 0; x < f.W; ++x) {
      const double px = x * twips_par_pixel, py = y * twips_par_pixel;
      double d = 1e99;
      std::size_t proche = 0;
      for (std::size_t i = 0; i < h.sommets.size(); ++i) {
        const double e = std::hypot(px - h.sommets[i].x, py - h.sommets[i].y);
        if (e < d) d = e, proche = i;
      }
      if (d >= portee) continue;
      const double L = (1 - d / portee) / 2 + 0.5;
      if (!interaction) {
        f.SetPixel(x, y, Get_HLS_RGB(h.teinte, L, 0.5));
        continue;
      }
      if (par_le_tableau) {
        const double a = direction(px, py, h.sommets[proche]);
        for (std::size_t i = 0; i < h.sommets.size(); ++i) {
          if (i == proche) continue;
          const double m = std::fabs(a - direction(px, py, h.sommets[i]));
          // Another vertex within 6 degrees of the nearest one's direction colours the pixel, with
          // a saturation from 0 when aligned to 1 at 6 degrees; 3 degrees give 0.5. The last match
          // in vertex order wins, and a pixel without a match is left unchanged.
          if (m <= 6) f.SetPixel(x, y, Get_HLS_RGB(h.teinte, L, m / 6));
        }
      } else {
        const double a = double(pas_round(direction(px, py, h.sommets[proche]) + 180) % 360);
        double k = -1;
        for (std::size_t i = 0; i < h.sommets.size(); ++i) {
          if (i == proche) continue;
          const double m = std::fabs(a - direction(px, py, h.sommets[i]));
          // The last match replaces earlier ones, and -1 stands for none. Saturation is 0.975 for
          // a difference of 1 degree and falls to 0.5 at 20, the same value as without a match, so
          // the streaks fade without a visible edge.
          if (m != 0 && m >= 1 && m <= 20) k = m;
        }
        f.SetPixel(x, y, Get_HLS_RGB(h.teinte, L, k >= 0 ? 1 - k / 40 : 0.5));
      }
    }
}

// The extension is looked for anywhere in the name, not only at its end, and the order of the
// tests decides between several: "plan.bmp.gif" counts as bmp.
TFormat_pixelise Format_du_nom_de_fichier(const std::string& nom) {
  std::string n = nom;
  for (char& c : n) c = char(std::tolower(static_cast<unsigned char>(c)));
  auto a = [&](const char* s) { return n.find(s) != std::string::npos; };
  if (a(".jpg") || a(".jpeg")) return TFormat_pixelise::jpeg;
  if (a(".tga")) return TFormat_pixelise::targa;
  if (a(".bmp")) return TFormat_pixelise::bmp;
  if (a(".gif")) return TFormat_pixelise::gif;
  if (a(".png")) return TFormat_pixelise::png;
  return TFormat_pixelise::aucun;
}

const TSortie_pixelisee& Sortie_de(TFormat_pixelise format) {
  static const TSortie_pixelisee kSorties[] = {
      {TFormat_pixelise::gif, ".gif", "gif", "Fichiers Compuserve *.gif"},
      {TFormat_pixelise::png, ".png", "png", "Portable Network Graphic Files (*.png)"},
      {TFormat_pixelise::webp, ".webp", "webp", "WebP Files *.webp"},
      {TFormat_pixelise::targa, ".tga", "tga", "Fichiers Targa *.tga"},
      {TFormat_pixelise::jpeg, ".jpg", "jpg", "Fichiers JPEG *.jpg"},
      {TFormat_pixelise::bmp, ".bmp", "bmp", "Fichiers Bitmap *.bmp"},
  };
  for (const auto& s : kSorties)
    if (s.format == format) return s;
  // An unlisted format gets the bmp row. The index is fixed, so adding or moving rows means
  // adjusting it. The table is static, which keeps the returned reference valid.
  return kSorties[5];
}

// Writes beside the target and renames at the end, so a failed write leaves an existing file of
// that name intact. "C:\img\a.png" is first written as "C:\img\.~a.png"; staying in the same
// folder lets the rename replace the target without a copy. The early refusal leaves cause
// untouched.
bool Ecrire_l_image_pixelisee(TBitmap* image, TFormat_pixelise format, const std::string& nom, std::string* cause) {
  if (image == nullptr || format == TFormat_pixelise::aucun || nom.empty()) return false;
  std::string pourquoi;
  // The temporary name keeps the extension: some writers mend it.
  const std::string::size_type p = nom.find_last_of("\\/");
  const std::string temporaire =
      p == std::string::npos ? ".~" + nom : nom.substr(0, p + 1) + ".~" + nom.substr(p + 1);
  bool ok = false;
  try {
    switch (format) {
      case TFormat_pixelise::bmp:
        image->SaveToFile(temporaire);
        break;
      case TFormat_pixelise::gif: {
        TGIFImage gif;
        gif.Assign(image);
        gif.SaveToFile(temporaire);
        break;
      }
      case TFormat_pixelise::png: {
        TNGBitmap png;
        if (!Assign_Dot_by_dot(&png, nullptr, image)) throw std::runtime_error("image impossible à convertir en PNG");
        png.SaveToFile(temporaire);
        break;
      }
      case TFormat_pixelise::jpeg: {
        std::string n = temporaire;
        Ecrire_le_jpeg_d_une_image(image, n, {});
        // The writer gets a string it can alter; a name that comes back different counts as a
        // failure, since the later steps look for the file under the temporary name.
        if (n != temporaire) throw std::runtime_error("le JPEG n'a pas été écrit");
        break;
      }
      case TFormat_pixelise::targa:
        // This changes the caller's own bitmap, which stays at 24 bits afterwards.
        image->SetPixelFormat(pf24bit);
        SaveToFileX(temporaire, image, 2);
        break;
      case TFormat_pixelise::webp: {
        bool erreur = false;
        if (!Exporter_une_bitmap_au_formay_webP(temporaire, image, erreur) || erreur)
          throw std::runtime_error("le WebP n'a pas été écrit");
        break;
      }
      case TFormat_pixelise::aucun:
        break;
    }
    // Catches a writer that fails without throwing: a missing or empty file is never renamed over
    // the target.
    ok = file_existe(temporaire) && file_size(temporaire) > 0;
    if (!ok) pourquoi = "le fichier écrit est vide";
  } catch (const std::exception& e) {
    // The writer's own words (a full disk, a read-only folder...) go to
    // the caller's box with the file.
    ok = false;
    pourquoi = e.what();
  }
  if (ok) {
    std::error_code e;
    // The form with an error code is used because this runs outside the try block; a refused
    // rename becomes a cause instead of an exception.
    std::filesystem::rename(platform::to_linux_path(temporaire), platform::to_linux_path(nom), e);
    ok = !e;
    if (e) pourquoi = e.message();
  }
  // Reached by failed writes and failed renames alike, so neither leaves a temporary file behind
  // when it can be erased.
  if (!ok && file_existe(temporaire)) file_erase(temporaire);
  if (!ok && cause != nullptr) *cause = pourquoi;
  return ok;
}
