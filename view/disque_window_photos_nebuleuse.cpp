// The nebula image (9999): the points of a path painted as coloured dots,
// fading discs or small marks into a picture, a new one made for the
// path's frame or a picture selected with the path. The path goes; the
// picture is selected alone.

#include <algorithm>  // min, max
#include <cmath>      // round
#include <cstdint>
#include <cstdlib>    // rand
#include <memory>
#include <string>

#include "bitmap/forme_bitmap.h"           // Tforme_TBitMap
#include "foundation/hls_rvb.h"            // hls_to_tcolorref
#include "foundation/interpolation.h"      // IN_Between_longint_Exp
#include "foundation/pascal_math.h"        // pas_round
#include "foundation/trec_pref.h"          // bool_check_afficher_le_curseur_d_attente
#include "foundation/u_two_trans.h"        // Affiche_une_ligne_de_progression
#include "foundation/wutil.h"              // GetTickCount
#include "framework/help_pages.h"          // Show_horloge_curseur
#include "framework/status_line.h"         // Unit_status
#include "io/export_dialogs.h"             // TD_Dial_Transparency, rec_transparency
#include "model/calque.h"                  // TCalque
#include "model/o_listtabpt.h"             // o_listtabpt
#include "model/o_tabpt.h"                 // o_tabpt
#include "model/tforme_dessin.h"           // Tforme_dessin
#include "model/view_mapping.h"            // map_mode
#include "platform/gdi/gdi.h"              // CreateCompatibleDC, LPtoDP
#include "platform/vcl/graphics.h"         // TBitmap
#include "platform/win/dialogs.h"          // IDOK
#include "view/disque_window.h"
#include "view/disque_window_photos_p.h"
#include "view/images_commandes.h"  // image_exacte

using namespace photos;

namespace {

// The command nebuleuse takes one or two selected shapes, asks for the settings, then hands a
// picture and a path to peindre, which paints one mark per point of the first contour. With one
// shape, creer_une_picture first makes the target. The settings travel through the global
// rec_transparency, which both helpers read, so the dialog must have ended with IDOK before either
// runs. The path is still read while painting and is freed only afterwards.
constexpr std::uint16_t kAide = 1164;
constexpr std::int32_t kUndoNebuleuse = 1784;  // "La transition nébuloïde"

bool oui(LongBool b) { return b != 0; }

// Accepts a null f, since dynamic_cast then gives null too, and returns a path only when it holds
// at least one contour; at_tab(0) in peindre relies on this.
Tforme_dessin* chemin_plat(TForme* f) {
  auto* d = dynamic_cast<Tforme_dessin*>(f);
  return d != nullptr && d->listtabpt && d->listtabpt->count() > 0 ? d : nullptr;
}

// The frame in pixels of the view at zoom 5 from the origin.
TRect en_pixels(const TRect& r) {
  HDC dc = CreateCompatibleDC(nullptr);
  map_mode(dc, client, TPoint{0, 0}, 5);
  POINT p[2] = {{r.left, r.top}, {r.right, r.bottom}};
  LPtoDP(dc, p, 2);
  DeleteDC(dc);
  return TRect{p[0].x, p[0].y, p[1].x, p[1].y};
}

// A new picture for the path's frame, filled with the background colour,
// appended and selected alone.
Tforme_TBitMap* creer_une_picture(TCalque& c, Tforme_dessin& chemin) {
  const TIf_who_choose_Transparency& t = rec_transparency;
  TRect p = en_pixels(chemin.rect);
  // The margin grows with the size of the marks and is counted on both sides, then the whole is
  // divided by three. A path 600 pixels wide with a circular progression of size 20 gives a margin
  // of 80 and a width of (600 + 160) / 3 = 253.
  const std::int32_t marge = oui(t.radio_progression_circulaire) ? 4 * t.edit_size_progression
                             : oui(t.radio_Diametre_aleatoire)   ? 4 * t.edit_size_Diametre_aleatoire
                                                                 : 12;
  const std::int32_t w = std::max(1, (std::abs(p.right - p.left) + 2 * marge) / 3);
  const std::int32_t h = std::max(1, (std::abs(p.bottom - p.top) + 2 * marge) / 3);
  auto* image = new TBitmap();
  image->SetPixelFormat(pf24bit);
  image->SetSize(w, h);
  TFastBitmap2 f;
  f.Copy(image);
  f.RectangleFilling(t.background_color);
  auto* b = new Tforme_TBitMap(chemin.rect.left, chemin.rect.top, chemin.rect.right, chemin.rect.bottom, image, 0, "",
                               12, "arial", 0, "");
  c.insert(b);
  c.vide_selection();
  c.Ajoute_index_dernier();
  return b;
}

void peindre(TDisque_window& w, Tforme_TBitMap& b, Tforme_dessin& chemin) {
  const TIf_who_choose_Transparency& t = rec_transparency;
  const o_tabpt* contour = dynamic_cast<const o_tabpt*>(chemin.listtabpt->at_tab(0));
  if (contour == nullptr || contour->Npt <= 0 || contour->tab == nullptr) return;
  const std::int32_t n = contour->Npt;
  TFastBitmap2 f;
  f.Copy(b.BitMap.get());
  // A frame of zero width or height counts as 1, which keeps the two divisions below finite.
  const double largeur = std::max(1, b.rect.right - b.rect.left), hauteur = std::max(1, b.rect.bottom - b.rect.top);
  const double alpha = t.translator.Position / 100.0;
  const COLORREF T = t.fade_color;
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  for (std::int32_t i = 1; i <= n; ++i) {
    const T2DPOINT q = contour->tab[i - 1];
    // A position in the frame becomes a position in the bitmap: with a left edge at 100, a width
    // of 200 and f.W at 400, q.x = 150 gives rnd(50 / 200 * 400) = 100.
    const std::int32_t px = rnd((q.x - b.rect.left) / largeur * f.W);
    const std::int32_t py = rnd((q.y - b.rect.top) / hauteur * f.H);
    COLORREF K = 0;
    if (oui(t.check_Transition_de_couleur_definit_aleatoirement))
      K = RGB(std::rand() % 255, std::rand() % 255, std::rand() % 255);
    else
      hls_to_tcolorref(360.0 * i / n, 0.5, 1, K);
    const COLORREF A = oui(t.check_intervertir_les_couleurs) ? K : T;
    const COLORREF B = oui(t.check_intervertir_les_couleurs) ? T : K;
    if (i % 5 == 0) {
      const std::int32_t p = i * 100 / n;
      if (trec_pref.bool_check_afficher_le_curseur_d_attente) Show_horloge_curseur(p);
      Affiche_une_ligne_de_progression(p, false, 0, 0, 0);
      Unit_status::Show_temps_d_evolution("Image Nébuloïde", debut, n, i);
      w.Redraw(-1);
    }
    if (oui(t.radio_simple_pixel)) {
      f.SetPixel(px, py, K);
    } else if (oui(t.check_transparent)) {
      // Integer division here: size 20 and n = 100 give 0 at point 3, 10 at point 50 and 20 at the
      // last. The random radius runs from 10 to size + 9, and the max keeps the modulo away from
      // zero.
      const std::int32_t r = oui(t.radio_progression_circulaire) ? t.edit_size_progression * i / n
                                                                 : std::rand() % std::max(1, t.edit_size_Diametre_aleatoire) + 10;
      for (std::int32_t dx = -r; dx <= r; ++dx)
        for (std::int32_t dy = -r; dy <= r; ++dy) {
          if (dx * dx + dy * dy > r * r || !f.Dedans(px + dx, py + dy)) continue;
          // Only dx counts, so the colour shifts from left to right: for r = 10 the absolute value
          // is 1 at dx = -10, 0.5 at dx = 0 and 0 at dx = 10.
          const double fr = r == 0 ? 0 : double(dx - r) / (2.0 * r);
          const COLORREF C = IN_Between_longint_Exp(A, B, std::abs(fr), 1);
          const COLORREF o = f.GetPixel(px + dx, py + dy);
          auto canal = [&](int c, int v) { return std::min(255, rnd(c * alpha + v * (1 - alpha))); };
          f.SetPixel(px + dx, py + dy,
                     RGB(canal(GetRValue(C), GetRValue(o)), canal(GetGValue(C), GetGValue(o)),
                         canal(GetBValue(C), GetBValue(o))));
        }
    } else {
      const std::int32_t r = oui(t.radio_progression_circulaire) ? rnd(double(t.edit_size_progression) * i / n)
                                                                 : std::rand() % std::max(1, t.edit_size_Diametre_aleatoire) + 10;
      const bool demi = oui(t.feuille_transparente);
      // The radii go downwards so that each smaller shape lands on the larger one and leaves a
      // ring of it visible; upwards, the largest would come last and cover the rest. With r = 10
      // the blend fraction is 0 at the rim, 0.5 at k = 5 and 1 at the centre.
      for (std::int32_t k = r; k >= 0; --k) {
        const COLORREF C = r == 0 ? B : IN_Between_longint_Exp(A, B, double(r - k) / r, 1);
        // The first option set wins, and the circle is the fallback. Its centre is passed as
        // unsigned 16-bit values, where -1 would become 65535, hence the test on negative
        // coordinates.
        if (oui(t.check_en_forme_de_triangle))
          f.triangle(px, py, k, C, demi);
        else if (oui(t.check_en_forme_de_feuille))
          f.Feuille(px, py, k, C, demi, std::max(1, t.aspect_feuille));
        else if (oui(t.formes_non_inscrites_dans_le_cercle_Sablier))
          f.Sablier(px, py, k, C, demi);
        else if (oui(t.formes_non_inscrites_dans_le_cercle_Square))
          f.Square(px, py, k, C, demi);
        else if (px >= 0 && py >= 0)
          f.Cercle(std::uint16_t(px), std::uint16_t(py), std::uint16_t(k), C);
      }
    }
  }
}

}  // namespace

namespace photos {

void nebuleuse(TDisque_window& w, std::int32_t) {
  if (w.is_aide_context(kAide)) return;
  TCalque* c = w.calque_actif();
  if (c == nullptr) return;
  const std::int32_t n = c->count_sel();
  if (n != 1 && n != 2) return;
  {
    TD_Dial_Transparency dialogue(&w, n == 1 ? -1 : 0);
    if (dialogue.Execdialog(w.hwindow) != IDOK) return;
  }
  Tforme_TBitMap* image = nullptr;
  Tforme_dessin* chemin = nullptr;
  if (n == 2) {
    TForme* a = c->first_selection();
    TForme* b = c->last_selection();
    image = image_exacte(a) != nullptr ? image_exacte(a) : image_exacte(b);
    chemin = image == a ? chemin_plat(b) : chemin_plat(a);
    if (image == nullptr || chemin == nullptr) return;
  } else {
    // The path is checked before a picture is created, so a refused selection leaves no empty
    // picture in the layer. The pointer is also taken now because creer_une_picture replaces the
    // selection.
    chemin = chemin_plat(c->last_selection());
    if (chemin == nullptr) return;
    image = creer_une_picture(*c, *chemin);
  }
  peindre(w, *image, *chemin);
  image->Image_changee();
  c->vide_selection();
  c->free_item(chemin);
  // The index is looked up after the removal, which can shift the picture's place in the layer.
  const std::int32_t i = c->IndexOf(image);
  if (i >= 0) c->ajoute_l_index_i_ssi_il_ny_est_pas(i);
  w.Redraw(kUndoNebuleuse);
}

}  // namespace photos
