/*
 * Fills a closed shape with colours interpolated from the other selected elements and puts a
 * bitmap in place of them all. The last selected element is the shape; lines, paths and texts
 * selected with it are the sources. Interpoline paints the shape into an image at the current
 * zoom, notes which pixels are inside, finds a normalising distance D in a first pass over them
 * and colours them in a second. Distances are measured in document units, so pixels are converted
 * back before measuring.
 */
#include "dialogs/my_interpoline.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

#include "bitmap/forme_bitmap.h"       // Tforme_TBitMap
#include "foundation/interpolation.h"  // IN_Between_longint_RGB
#include "foundation/my_math.h"        // dist_droite
#include "foundation/pascal_math.h"    // pas_round
#include "framework/progress_bar.h"    // Barre_Tempo
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"       // tforme_text
#include "model/view_mapping.h"        // map_mode, Etat_du_mapping
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"     // TBitmap
#include "platform/win/win.h"

namespace {

double carre_distance(double x1, double y1, double x2, double y2) { return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2); }

// One source: a line, or the vertices of its flattened outline.
struct Source {
  // Decides which fields count: a and b for a line, contours for anything else.
  bool ligne = false;
  TPoint a{0, 0}, b{0, 0};
  std::vector<std::vector<T2DPOINT>> contours;
  COLORREF pinceau = 0;
};

// Takes only exact paths and texts from the selection and leaves out the shape to be filled.
// Points are copied, so the result does not depend on the elements afterwards. A source without
// points stays in the list but adds no colour.
std::vector<Source> les_sources(TCalque* c, TForme* forme) {
  std::vector<Source> s;
  for (std::int32_t k = 0; k < c->count_sel(); ++k) {
    TForme* f = c->formindex(k);
    if (f == nullptr || f == forme) continue;
    const bool dessin = typeid(*f) == typeid(Tforme_dessin);
    if (!dessin && typeid(*f) != typeid(tforme_text)) continue;
    Source q;
    q.pinceau = f->couleur_pinceau;
    if (dessin && static_cast<Tforme_dessin*>(f)->une_ligne()) {
      auto* d = static_cast<Tforme_dessin*>(f);
      auto* n = dynamic_cast<TestNode*>(d->elements->at(1));
      q.ligne = true;
      q.a = TPoint{d->x, d->y};
      // Node 1 is stored relative to the line's start; if it is not a TestNode, both ends
      // coincide.
      q.b = TPoint{d->x + (n != nullptr ? std::int32_t(n->x) : 0), d->y + (n != nullptr ? std::int32_t(n->y) : 0)};
    } else {
      f->calcul();
      o_listtabpt* l = f->get_listtabpt();
      for (std::int32_t i = 0; l != nullptr && i < l->count(); ++i) {
        auto* t = dynamic_cast<o_tabpt*>(l->at(i));
        if (t == nullptr || t->Npt <= 0) continue;
        q.contours.emplace_back(t->tab, t->tab + t->Npt);
      }
    }
    s.push_back(std::move(q));
  }
  return s;
}

// Handles at most one waiting message per call. The passes call it after each row, so the window
// can still react, but other handlers may run in the middle of the computation.
void laisser_passer_un_message() {
  MSG m;
  if (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
}

}  // namespace

void Interpoline(tcol_plan* dessin, HWND fenetre, COLORREF fond_ecran, double zoom) {
  if (dessin == nullptr) return;
  TCalque* c = dessin->calque_actif();
  if (c == nullptr) return;
  TForme* forme = c->last_selection();
  if (forme == nullptr || typeid(*forme) != typeid(Tforme_dessin) || !forme->is_fermer()) return;
  const std::uint8_t etat = Etat_du_mapping;
  // A copy, because the shape is moved to the origin for painting while its old frame is still
  // needed.
  const TRect cadre = forme->rect;
  const COLORREF remplissage = forme->brush1.lbColor;

  // The pixel size of the frame at the zoom.
  HDC dc_fenetre = GetDC(fenetre);
  HDC dc = CreateCompatibleDC(dc_fenetre);
  map_mode(dc, size, TPoint{0, 0}, zoom);
  POINT taille{cadre.right - cadre.left, cadre.bottom - cadre.top};
  // A very long length gives the scale with little rounding: if it maps to 96000 pixels, there is
  // 96000 / 1440000 = 1/15 pixel per twip.
  POINT echelle{1440000, 1440000};
  LPtoDP(dc, &taille, 1);
  LPtoDP(dc, &echelle, 1);
  SetMapMode(dc, MM_TEXT);
  DeleteDC(dc);
  ReleaseDC(fenetre, dc_fenetre);
  // The extra pixel takes in the far edge: a width of 100 pixels needs columns 0 to 100.
  const std::int32_t W = std::abs(taille.x) + 1, H = std::abs(taille.y) + 1;
  // Pixels per twip, for the pixel-to-document conversion.
  const double sx = std::max(1e-9, std::abs(double(echelle.x)) / 1440000.0);
  const double sy = std::max(1e-9, std::abs(double(echelle.y)) / 1440000.0);

  auto image = std::make_unique<TBitmap>(W, H);
  HDC m = image->Canvas()->Handle();
  if (m == nullptr) return;
  {
    HBRUSH br = CreateSolidBrush(fond_ecran);
    HGDIOBJ pb = SelectObject(m, br);
    HGDIOBJ pp = SelectObject(m, GetStockObject(NULL_PEN));
    // With a null pen GDI leaves out the last column and row, hence the extra 1 on both sides.
    Rectangle(m, 0, 0, W + 1, H + 1);
    SelectObject(m, pp);
    SelectObject(m, pb);
    DeleteObject(br);
  }
  // The shape painted at the origin: its inside pixels are those of its
  // fill colour.
  map_mode(m, size, TPoint{0, 0}, zoom);
  // This setting is global, so its earlier value is put back once the shape is painted.
  Etat_du_mapping = 4;
  forme->deplace(-cadre.left, -cadre.top);
  HBRUSH br = CreateSolidBrush(remplissage);
  HGDIOBJ pb = SelectObject(m, br);
  forme->paint(m, nullptr);
  // The old brush goes back first, as a brush must not be deleted while it is selected in a device
  // context.
  SelectObject(m, pb);
  DeleteObject(br);
  forme->deplace(cadre.left, cadre.top);
  // From here on coordinates are plain pixels, as GetPixel and SetPixel below expect.
  SetMapMode(m, MM_TEXT);
  Etat_du_mapping = etat;

  // The frame's corner in pixels. With 1/15 pixel per twip and a left edge of 3000, L is 200, and
  // column 10 converts back to (200 + 10) * 15 = 3150.
  const double L = cadre.left * sx, T = cadre.top * sy;
  // Back to document units with halves away from zero, the rounding of the
  // device mapping's own conversion (DPtoLP).
  auto document = [&](std::int32_t x, std::int32_t y) { return T2DPOINT{std::int32_t(std::lround((L + x) / sx)), std::int32_t(std::lround((T + y) / sy))}; };
  const std::vector<Source> sources = les_sources(c, forme);
  // The inside is recorded before any colouring, because the second pass overwrites the very
  // pixels it is recognised by. The match is exact, so outline pixels of another colour are left
  // out.
  std::vector<std::uint8_t> dedans(std::size_t(W) * H);
  for (std::int32_t y = 0; y < H; ++y)
    for (std::int32_t x = 0; x < W; ++x) dedans[std::size_t(y) * W + x] = GetPixel(m, x, y) == remplissage;

  // First pass: the normalising distance D.
  double D = 0;
  {
    auto barre = Barre_Tempo::_Init_couleur(H, RGB(0, 0, 255), 0, "Interpoline");
    for (std::int32_t y = 0; y < H; ++y) {
      for (std::int32_t x = 0; x < W; ++x) {
        if (!dedans[std::size_t(y) * W + x]) continue;
        const T2DPOINT p = document(x, y);
        for (const Source& s : sources) {
          if (s.ligne) {
            D = std::max(D, dist_droite(s.a.x, s.a.y, s.b.x, s.b.y, p.x, p.y));
            continue;
          }
          double mesure = 1e37;
          for (const auto& contour : s.contours) {
            for (std::size_t i = 0; i + 1 < contour.size(); ++i)
              mesure = std::min(mesure, carre_distance(p.x, p.y, contour[i].x, contour[i].y));
            D = std::max(D, mesure);
          }
        }
      }
      if (barre) barre->augmente();
      laisser_passer_un_message();
    }
  }
  // Second pass: the colours.
  {
    auto barre = Barre_Tempo::_Init_couleur(H, RGB(249, 117, 96), 0, "Interpoline");
    std::vector<COLORREF> couleurs;
    couleurs.reserve(kCouleurs_par_pixel);
    for (std::int32_t y = 0; y < H; ++y) {
      for (std::int32_t x = 0; x < W; ++x) {
        if (!dedans[std::size_t(y) * W + x]) continue;
        const T2DPOINT p = document(x, y);
        couleurs.clear();
        auto ajouter = [&couleurs](COLORREF c) {
          // Sources beyond the limit are ignored for this pixel, in selection order.
          if (std::int32_t(couleurs.size()) < kCouleurs_par_pixel) couleurs.push_back(c);
        };
        for (const Source& s : sources) {
          if (s.ligne) {
            const double e = dist_droite(s.a.x, s.a.y, s.b.x, s.b.y, p.x, p.y);
            // The first pass already counted this distance, so D does not grow here.
            D = std::max(D, e);
            ajouter(IN_Between_longint_RGB(s.pinceau, remplissage, e, D));
            continue;
          }
          double proche = 1e37;
          for (const auto& contour : s.contours) {
            if (contour.size() < 2) continue;
            for (std::size_t i = 1; i < contour.size(); ++i) {
              const T2DPOINT a = contour[i - 1], b = contour[i];
              const double longueur = std::sqrt(carre_distance(a.x, a.y, b.x, b.y));
              // On a segment shorter than 100000 units only the starting point is measured; its
              // end is the start of the next segment.
              if (longueur < 100000) {
                proche = std::min(proche, carre_distance(p.x, p.y, a.x, a.y));
                continue;
              }
              // A long segment is measured every 5000 units along it.
              if (a.x == b.x) {
                // Samples lie on multiples of 5000. From 12000 to 122000 the loop starts at 10000,
                // which the test rejects, and then measures 15000, 20000 and so on up to 120000.
                for (std::int32_t v = (std::min(a.y, b.y) / 5000) * 5000; v <= std::max(a.y, b.y); v += 5000)
                  if (v >= std::min(a.y, b.y)) proche = std::min(proche, carre_distance(p.x, p.y, a.x, v));
              } else if (a.y == b.y) {
                for (std::int32_t v = (std::min(a.x, b.x) / 5000) * 5000; v <= std::max(a.x, b.x); v += 5000)
                  if (v >= std::min(a.x, b.x)) proche = std::min(proche, carre_distance(p.x, p.y, v, a.y));
              } else {
                // Steps along x and takes y from the line's equation. Vertical segments were
                // handled above, so the division cannot be by zero.
                const double pente = double(b.y - a.y) / (b.x - a.x), origine = a.y - pente * a.x;
                for (std::int32_t v = (std::min(a.x, b.x) / 5000) * 5000; v <= std::max(a.x, b.x); v += 5000)
                  if (v >= std::min(a.x, b.x))
                    proche = std::min(proche, carre_distance(p.x, p.y, v, double(pas_round(pente * v + origine))));
              }
            }
          }
          // An outline colours only the pixels close to it. When D is a squared distance, 2
          // percent of it reaches about 14 percent of the distance itself, since the square root
          // of 0.02 is about 0.14.
          const double borne = D * 2 / 100;
          if (proche < borne) ajouter(IN_Between_longint_RGB(s.pinceau, remplissage, proche, borne));
        }
        // A pixel that no source reaches keeps the fill colour.
        if (couleurs.empty()) continue;
        // The colours are averaged channel by channel: reds of 255 and 0 give 127.5, rounded to
        // 128.
        double r = 0, g = 0, b = 0;
        for (COLORREF k : couleurs) r += GetRValue(k), g += GetGValue(k), b += GetBValue(k);
        const double n = double(couleurs.size());
        SetPixel(m, x, y, RGB(BYTE(pas_round(r / n)), BYTE(pas_round(g / n)), BYTE(pas_round(b / n))));
      }
      if (barre) barre->augmente();
      laisser_passer_un_message();
    }
  }
  // The result replaces the shape and its sources.
  auto* bitmap = new Tforme_TBitMap(cadre.left, cadre.top, cadre.right, cadre.bottom, image.release(), 0, "", 10,
                                    "Arial", 0, "");
  // The shape and its sources go away here, so `forme` must not be used below this line. The
  // bitmap was built beforehand and has taken over the image.
  c->free_col_select();
  for (std::int32_t i = 0; i < dessin->compte_tout_les_plans(); ++i)
    if (TCalque* k = dessin->calque(i)) k->vide_selection();
  TCalque* cible = dessin->Get_calque_actif();
  if (cible == nullptr) {
    // No layer can take the bitmap, so it has to be deleted here.
    delete bitmap;
    return;
  }
  cible->metalist::insert(bitmap);
  // The new element is the last one in the layer and becomes its only selected element.
  cible->Ajoute_un_index(cible->count() - 1);
}
