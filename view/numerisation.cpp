/*
 * Flattens the drawing's paths and texts into straight segments, then colours each pixel of a
 * 24-bit image by testing it against those segments. The command at the end drives it: the dialog
 * gives a style, the zoom gives the scale, the image is rendered, then it goes to the clipboard
 * and is pasted. Rendering first measures the extent, which fixes the image size and the origin,
 * then gathers the segments once. Bands of columns share that list read-only and write separate
 * columns of one bitmap. The work grows as pixels times segments.
 */
#include "view/numerisation.h"

#include <algorithm>  // min, max
#include <climits>    // INT32_MAX
#include <cmath>      // hypot, lround
#include <memory>
#include <random>
#include <thread>     // this_thread

#include "bitmap/masques_d_images.h"     // Par_bandes_de_colonnes
#include "foundation/echec_signale.h"    // Afficher_un_echec
#include "foundation/hls_rvb.h"          // tcolorref_to_hls, Get_HLS_RGB
#include "foundation/my_math.h"          // DistDroite
#include "foundation/u_fast_bitmap.h"    // TFastBitmap2
#include "foundation/u_two_trans.h"      // Get_Cpu_Count
#include "foundation/wutil_clipboard.h"  // Copier_dans_le_presse_papier_cette_image, kImage_non_copiee
#include "framework/help_pages.h"        // Show_horloge_curseur
#include "framework/status_line.h"       // Unit_status
#include "framework/wcontrol.h"          // Tradiobutton
#include "model/calque.h"
#include "model/col_dessin.h"            // monocoeur
#include "model/col_plan.h"
#include "model/o_tabpt.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/wformes2.h"              // tforme_groupe
#include "platform/gdi/gdi.h"            // GetDeviceCaps
#include "platform/system/clock.h"       // GetTickCount
#include "platform/vcl/graphics.h"       // TBitmap
#include "platform/win/win.h"            // SendMessageA, cursors
#include "view/disque_window.h"
#include "view/disque_window_etage.h"    // kCmdColler
#include "view/my_frame_bitmap.h"        // Twips_par_pixel

namespace {

constexpr std::int32_t kNomDuDialogue = 1944;  // "DD_COMPUTER"

// Appends to s without clearing it, so successive calls build one list. An element that is neither
// a path nor a text adds nothing; a group therefore has to be opened by the caller.
void segments_de(TForme* e, std::vector<TSegment_numerise>& s) {
  auto* dessin = dynamic_cast<Tforme_dessin*>(e);
  auto* texte = dynamic_cast<tforme_text*>(e);
  if (dessin == nullptr && texte == nullptr) return;
  // The colour values are worked out once per element and copied into each of its segments. The
  // mask keeps the three colour bytes and drops the high byte.
  TSegment_numerise modele{0, 0, 0, 0, double(e->epaisseur), e->couleur_pinceau & 0xFFFFFF, 0, 0, 0};
  tcolorref_to_hls(modele.pinceau, modele.h, modele.l, modele.s);
  auto ajouter = [&](double ax, double ay, double bx, double by) {
    TSegment_numerise g = modele;
    g.ax = ax, g.ay = ay, g.bx = bx, g.by = by;
    s.push_back(g);
  };
  auto* tab = dynamic_cast<tforme_tab*>(e);
  // Without point arrays a path falls back on its nodes, joined by straight chords. Node
  // coordinates are relative to the path's x and y, which are added here, whereas the array points
  // below are used as they are. Three nodes give two segments; no closing one is added.
  if (tab->listtabpt == nullptr) {
    if (dessin == nullptr || dessin->elements == nullptr) return;
    const TestNode* avant = nullptr;
    for (std::int32_t i = 0; i < dessin->elements->count(); ++i) {
      const TestNode* n = dessin->elements->noeud(i);
      // A null node is skipped without resetting avant, so the nodes on both sides of it are
      // joined directly.
      if (n == nullptr) continue;
      if (avant != nullptr)
        ajouter(avant->x + dessin->x, avant->y + dessin->y, n->x + dessin->x, n->y + dessin->y);
      avant = n;
    }
    return;
  }
  for (std::int32_t k = 0; k < tab->listtabpt->count(); ++k) {
    auto* t = dynamic_cast<o_tabpt*>(tab->listtabpt->at_tab(k));
    if (t == nullptr || t->tab == nullptr) continue;
    if (dessin != nullptr || t->nw <= 1 || t->tabw == nullptr) {
      // Paths skip the arrays of several parts.
      if (dessin != nullptr && t->nw > 1) continue;
      for (std::int32_t i = 1; i < t->Npt; ++i) ajouter(t->tab[i - 1].x, t->tab[i - 1].y, t->tab[i].x, t->tab[i].y);
      continue;
    }
    // The parts lie end to end in tab, and tabw gives the length of each. With Npt = 7 and tabw =
    // {4, 3}, points 0 to 3 give three segments and points 4 to 6 give two; nothing joins 3 to 4.
    // The min stops a part at Npt.
    std::int32_t debut = 0;
    for (std::int32_t p = 0; p < t->nw && debut < t->Npt; ++p) {
      const std::int32_t fin = std::min(t->Npt, debut + t->tabw[p]);
      for (std::int32_t i = debut + 1; i < fin; ++i)
        ajouter(t->tab[i - 1].x, t->tab[i - 1].y, t->tab[i].x, t->tab[i].y);
      debut = fin;
    }
  }
}

}  // namespace

std::vector<TSegment_numerise> Segments_a_numeriser(tcol_plan& plan) {
  std::vector<TSegment_numerise> s;
  for (std::int32_t c = 0; c < plan.compte_tout_les_plans(); ++c) {
    TCalque* calque = plan.calque(c);
    if (calque == nullptr) continue;
    for (std::int32_t k = 0; k < calque->count(); ++k) {
      TForme* e = calque->forme(k);
      if (auto* g = dynamic_cast<tforme_groupe*>(e)) {
        for (std::int32_t m = 0; m < g->nombre_de_membres(); ++m)
          if (auto* membre = dynamic_cast<TForme*>(g->groupe->at(m))) segments_de(membre, s);
      } else if (e != nullptr) {
        segments_de(e, s);
      }
    }
  }
  return s;
}

bool Etendue_a_numeriser(tcol_plan& plan, TRect& r) {
  // Starts inside out so that the first element replaces all four sides. When the result is false,
  // r keeps these values and must not be used as a rectangle.
  r = TRect{INT32_MAX, INT32_MAX, -INT32_MAX, -INT32_MAX};
  std::int32_t plus_large = 0;
  bool un = false;
  for (std::int32_t c = 0; c < plan.compte_tout_les_plans(); ++c) {
    TCalque* calque = plan.calque(c);
    if (calque == nullptr) continue;
    for (std::int32_t k = 0; k < calque->count(); ++k) {
      TForme* e = calque->forme(k);
      if (e == nullptr) continue;
      const std::int32_t w = e->epaisseur;
      r.left = std::min(r.left, e->rect.left - w);
      r.top = std::min(r.top, e->rect.top - w);
      r.right = std::max(r.right, e->rect.right + w);
      r.bottom = std::max(r.bottom, e->rect.bottom + w);
      plus_large = std::max(plus_large, w);
      un = true;
    }
  }
  if (!un) return false;
  r.left -= 2 * plus_large, r.top -= 2 * plus_large, r.right += 2 * plus_large, r.bottom += 2 * plus_large;
  return true;
}

void Numeriser_les_colonnes(TBitmap* image, const std::vector<TSegment_numerise>& segments, const TRect& etendue,
                            double f, COLORREF page, std::int32_t style, std::int32_t first, std::int32_t last) {
  TFastBitmap2 acces;
  acces.Copy(image);
  // Each thread keeps its own generator, seeded on its first use, so bands running side by side do
  // not share its state.
  thread_local std::minstd_rand hasard{std::random_device{}()};
  std::uniform_int_distribution<int> dix(0, 9);
  for (std::int32_t i = first; i <= last; ++i)
    for (std::int32_t j = 0; j < acces.H; ++j) {
      // There is no blending and no search for the nearest segment: the last one in the list that
      // paints this point decides its colour.
      COLORREF c = page;
      const double px = etendue.left + i * f, py = etendue.top + j * f;
      for (const TSegment_numerise& g : segments) {
        // With w = 20, a segment from (100, 100) to (300, 100) is examined for x from 20 to 380
        // and y from 20 to 180. The box spares the distance computation for distant points.
        const double w = g.w, marge = 4 * w;
        if (px < std::min(g.ax, g.bx) - marge || px > std::max(g.ax, g.bx) + marge ||
            py < std::min(g.ay, g.by) - marge || py > std::max(g.ay, g.by) + marge)
          continue;
        // A pen of width 0 has no band: only the boxes of style 1000 show it.
        const double d = std::fabs(DistDroite(Point2D{px, py}, Point2D{g.ax, g.ay}, Point2D{g.bx, g.by}));
        switch (style) {
          case kStyleZX81:
            c = g.pinceau;
            break;
          case kStyleGradiant:
            // The pen gives hue and saturation, while the distance replaces its lightness: with w
            // = 20, d = 10 gives 0.25 and d = 40 gives 1. Testing w > 0 first also keeps the
            // division from a zero width.
            if (w > 0 && d <= 2 * w) c = Get_HLS_RGB(g.h, d / (2 * w), g.s);
            break;
          case kStyleDiffusion:
            if (w > 0 && d <= 2 * w) c = Get_HLS_RGB(g.h, 0, g.s);
            break;
          case kStyleGriboule:
            // The draw is made for each pixel and segment, which gives the grain: at d = w, a draw
            // of 5 gives lightness 0.5.
            if (w > 0 && d <= 2 * w) c = Get_HLS_RGB(g.h, dix(hasard) / 10.0 * d / w, g.s);
            break;
          case kStyleEachPixel: {
            // Measured from the first point only, so each segment paints a disc of radius w there
            // and the last point of an open line gets none.
            const double a = std::hypot(px - g.ax, py - g.ay);
            if (w > 0 && a <= w) c = Get_HLS_RGB(g.h, a / w, g.s);
            break;
          }
          default:  // 1004 collects, and paints nothing
            break;
        }
      }
      acces.SetPixel_in_limite(i, j, c);
    }
}

TBitmap* Numeriser_le_dessin(tcol_plan& plan, double f, COLORREF page, std::int32_t style, std::int32_t coeurs) {
  TRect e{};
  // Returns null for an empty drawing or a scale that is not positive; the divisions below need f
  // above zero.
  if (!Etendue_a_numeriser(plan, e) || f <= 0) return nullptr;
  // An extent of 520 twips at f = 15 gives 34.67, rounded to 35, plus one: 36 columns, numbered 0
  // to 35.
  const std::int32_t W = std::int32_t(std::lround((e.right - e.left) / f)) + 1;
  const std::int32_t H = std::int32_t(std::lround((e.bottom - e.top) / f)) + 1;
  // Held by a unique_ptr until the release at the end, so an exception during the rendering frees
  // the image.
  auto image = std::make_unique<TBitmap>(W, H);
  image->SetPixelFormat(pf24bit);
  const std::vector<TSegment_numerise> segments = Segments_a_numeriser(plan);
  TBitmap* cible = image.get();
  // Rendered on this thread, the columns go ten at a time with the
  // percentage on the clock cursor and the progress line between them.
  const std::thread::id appelant = std::this_thread::get_id();
  const std::int64_t debut = std::int64_t(GetTickCount());
  Par_bandes_de_colonnes(Genre_de_bande::numerisation, W, coeurs, monocoeur(), nullptr,
                         [&](std::int32_t first, std::int32_t last) {
                           // Worker threads only compute pixels; the cursor and the progress line
                           // are touched by the calling thread alone.
                           if (std::this_thread::get_id() != appelant) {
                             Numeriser_les_colonnes(cible, segments, e, f, page, style, first, last);
                             return;
                           }
                           // With W = 36 and a single band 0 to 35, the steps start at 0, 10, 20
                           // and 30, and the min cuts the last to 30 to 35. The step at 20 shows
                           // 55 percent.
                           for (std::int32_t x = first; x <= last; x += 10) {
                             const std::int32_t p = std::int32_t(std::int64_t(x) * 100 / W);
                             Show_horloge_curseur(p);
                             Affiche_une_ligne_de_progression(p, false, debut, x, W);
                             Numeriser_les_colonnes(cible, segments, e, f, page, style, x, std::min(last, x + 9));
                           }
                         });
  // Ownership passes to the caller, which has to delete the image.
  return image.release();
}

My_dialog_ray_trace::My_dialog_ray_trace(TWinbase* owner) : ThelpDialog(owner, kNomDuDialogue, 0) {
  // The control ids equal the style values, so an index and its style differ by 1000 exactly.
  for (int i = 0; i < 6; ++i) my_array[i] = new Tradiobutton(this, 1000 + i, 0);
}

void My_dialog_ray_trace::Setupwindow() {
  ThelpDialog::Setupwindow();
  // Always the first style on opening.
  for (Tradiobutton* r : my_array) r->SetCheck(0);
  my_array[0]->SetCheck(-1);
}

// If no button is checked, style_choisi keeps its earlier value. The command reads it after the
// dialog has ended with IDOK.
void My_dialog_ray_trace::Ok() {
  for (int i = 0; i < 6; ++i)
    if (my_array[i]->GetCheck()) style_choisi = 1000 + i;
}

void realiser_avec_une_numerisation(TDisque_window& fenetre) {
  if (fenetre.wmsg.col_dessin == nullptr) return;
  std::int32_t style = kStyleZX81;
  {
    // The inner scope destroys the dialog before the long rendering; only the style number leaves
    // it.
    My_dialog_ray_trace d(&fenetre);
    if (d.Execdialog(fenetre.hwindow) != IDOK) return;
    style = d.style_choisi;
  }
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const std::int64_t debut = std::int64_t(GetTickCount());
  HDC dc = GetDC(fenetre.hwindow);
  const int dpi = dc != nullptr ? GetDeviceCaps(dc, LOGPIXELSX) : 96;
  if (dc != nullptr) ReleaseDC(fenetre.hwindow, dc);
  // The scale follows the window's zoom and resolution, with 96 dpi as the fallback when no device
  // context or no positive value is obtained.
  const double f = Twips_par_pixel(fenetre.wmsg.zoom_coef, dpi > 0 ? dpi : 96);
  std::unique_ptr<TBitmap> image{
      Numeriser_le_dessin(*fenetre.wmsg.col_dessin, f, fenetre.rec_Taille_doc.couleur, style, Get_Cpu_Count())};
  if (image == nullptr) {
    // An empty drawing gives nothing to paste.
    SetCursor(avant);
    MessageBeep(0);
    return;
  }
  // ReleaseHandle detaches the bitmap from the TBitmap, whose destructor would otherwise delete
  // the handle given to the clipboard.
  if (!Copier_dans_le_presse_papier_cette_image(fenetre.hwindow, image->ReleaseHandle())) {
    // The clipboard is held elsewhere: a paste now would give what it held
    // before, and the elements copied before are still the program's copy.
    SetCursor(avant);
    Afficher_un_echec(kImage_non_copiee);
    return;
  }
  // The picture took the clipboard's place: the elements copied before are
  // no longer on it, and the paste that follows must give the picture.
  presse_papier_interne().DeleteAll();
  // SendMessageA returns once the command has been handled, so the duration shown next includes
  // the paste.
  SendMessageA(fenetre.hwindow, WM_COMMAND, kCmdColler, 0);
  Unit_status::Show_a_message_and_a_time("Cette opération à durée plus de ",
                                         std::int32_t(std::int64_t(GetTickCount()) - debut), 3200, false);
  SetCursor(avant);
}
