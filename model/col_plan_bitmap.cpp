// The drawing rendered whole into a bitmap for the bitmap exports, the
// batch "-jpg" switch and the clipboard: the frame of what is drawn, the
// pixel size at a zoom, and the shapes' GDI+ painting shifted so that the
// frame's corner falls at the bitmap's origin; and one element alone with
// its opacity, for the vector exports.
#include <algorithm>  // max, min
#include <climits>    // INT32_MAX
#include <cmath>      // sqrt, isfinite
#include <memory>
#include <string>
#include <vector>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/pascal_math.h"   // pas_round
#include "framework/help_pages.h"              // Show_horloge_curseur
#include "framework/message_box.h"             // MessageBox_printf
#include "model/col_plan_rendu.h"  // PeintureDesCalques
#include "model/col_plan.h"
#include "model/forme_en_image.h"
#include "model/tforme_textes.h"               // tforme_text: its background frame
#include "model/tformedk.h"                    // Tformedk_cadre_marin: its bands
#include "model/wformes.h"                     // TForme
#include "foundation/u_two_trans.h"            // Affiche_une_ligne_de_progression
#include "platform/system/clock.h"             // GetTickCount64
#include "framework/wmain_services.h"          // MainWindow_selection_changer, Invalidate_les_panneaux
#include "platform/base/picture_size.h"        // within_picture_budget
#include "platform/gdi/gdi.h"                  // device contexts, bitmaps
#include "platform/codecs/pngimage.h"          // TNGBitmap
#include "platform/gdiplus/gdiplus.h"          // Graphics
#include "platform/vcl/graphics.h"             // TBitmap
#include "platform/win/win.h"                  // GetDC, MB_ICONINFORMATION
#include "model/disque_window_base_globals.h"   // zoom_du_rendu, origine_du_rendu
#include "foundation/trec_pref.h"                   // trec_pref
#include "framework/status_line.h"             // Unit_status
#include "foundation/conversion_retenue.h"

namespace {
constexpr std::int32_t kZoomReduit = 8377;  // "Le coefficient du zoom a été reduit à %s%%!"

TRect cadre_vide() { return TRect{INT32_MAX, INT32_MAX, -INT32_MAX, -INT32_MAX}; }
bool est_vide(const TRect& r) { return r.left > r.right || r.top > r.bottom; }

void elargir(TRect& cadre, const TRect& r) {
  cadre.left = std::min(cadre.left, r.left);
  cadre.top = std::min(cadre.top, r.top);
  cadre.right = std::max(cadre.right, r.right);
  cadre.bottom = std::max(cadre.bottom, r.bottom);
}

// Half the largest of the element's widths, halved toward zero.
std::int32_t demi_trait(const TForme* f) {
  return std::max({f->epaisseur, f->epaisseur_seconde, f->epaisseur_went, f->bordure}) / 2;
}

TRect grandi(const TRect& r, std::int32_t w) { return TRect{r.left - w, r.top - w, r.right + w, r.bottom + w}; }

// The element's rectangle with what it draws beyond it: half its widest
// line, a text's background frame, drawn past the text's rectangle by its
// overflow, and a marine frame's bands and corner squares, drawn outside
// its rectangle.
TRect cadre_dessine(const TForme* e) {
  TRect r = e->rect;
  if (const auto* t = conversion_retenue<const tforme_text>(e); t && t->af.raf.fond_du_cadre)
    r = grandi(r, t->debordement_du_cadre());
  if (const auto* m = dynamic_cast<const Tformedk_cadre_marin*>(e))
    r = grandi(r, std::int32_t(std::min<std::int64_t>(std::abs(std::int64_t(m->bordure)), 1000000000)));
  return grandi(r, demi_trait(e));
}

// The pixels of a length of `twips` at f twips a pixel, and one for the far
// edge. A zoom of 0 or one that is not a number (a thumbnail's zoom of an
// empty drawing) gives one pixel; the count stays far within 32 bits.
std::int32_t pixels_de(std::int32_t twips, double f) {
  const double p = f > 0 && std::isfinite(f) ? double(twips) / f : 0.0;
  return std::int32_t(pas_round(std::clamp(p, 0.0, 1e9))) + 1;
}

// The zoom's percentage for the message: z * 100 rounded (halves to even).
std::string pourcentage(double zoom) { return std::to_string(std::int64_t(pas_round(zoom * 100))); }

// The hourglass's frame of a progress, when the wait cursor is asked for.
void sablier_a(std::int64_t pour_cent) {
  if (trec_pref.bool_check_afficher_le_curseur_d_attente) Show_horloge_curseur(std::int32_t(pour_cent));
}

int dpi_de(HWND fenetre) {
  HDC dc = GetDC(fenetre);
  const int dpi = dc != nullptr ? GetDeviceCaps(dc, LOGPIXELSX) : 96;
  if (dc != nullptr) ReleaseDC(fenetre, dc);
  return dpi > 0 ? dpi : 96;
}
}  // namespace

namespace {

// The frames of every element put together, as they are: elements read
// with extreme values may give one whose sides cross, which the renders
// still shift by (never by the empty frame's bounds).
TRect cadre_de_tout(const tcol_plan& plan) {
  TRect r = cadre_vide();
  for (std::int32_t i = 0; i < plan.compte_tout_les_plans(); ++i)
    if (TCalque* c = plan.calque(i))
      for (std::int32_t k = 0; k < c->count(); ++k)
        if (TForme* e = c->forme(k)) elargir(r, cadre_dessine(e));
  return r;
}

}  // namespace

bool tcol_plan::Cadre_dessine(TRect& cadre) const {
  const TRect r = cadre_de_tout(*this);
  if (est_vide(r)) return false;
  cadre = r;
  return true;
}

void tcol_plan::obtenir_la_taille_du_bitmap(HWND fenetre, TPoint& pixels, double zoom, double& f, TPoint& twips,
                                            TRect& cadre, TRect& sauve, bool tous_les_calques) {
  TCalque* calque = Get_calque_actif();
  if (calque != nullptr && calque->count_sel() == 0) {
    bool trouve = false;
    cherche_le_cadre_de_tout_les_cadres(trouve);
  }
  auto tous = [&] { return cadre_de_tout(*this); };
  auto selection = [&] {
    TRect r = cadre_vide();
    const std::int32_t n = calque->count_sel();
    const std::int64_t debut = std::int64_t(GetTickCount64());
    for (std::int32_t k = 0; k < n; ++k) {
      if (k % 24 == 20) {
        Affiche_une_ligne_de_progression(k * 100 / n, true, debut, k, n);
        sablier_a(std::int64_t(k) * 100 / n);
      }
      if (TForme* e = calque->formindex(k)) elargir(r, cadre_dessine(e));
    }
    return r;
  };
  cadre = cadre_vide();
  if (calque != nullptr) {
    cadre = !tous_les_calques && calque->count_sel() > 0 ? selection() : tous();
    if (est_vide(cadre)) {
      // A selection with nothing drawn: the whole drawing is taken, and
      // the windows show that nothing is selected any more.
      const bool avait_une_selection = calque->count_sel() > 0;
      calque->vide_selection();
      if (avait_une_selection) {
        MainWindow_selection_changer();
        wmain_MainWindow_invalidate();
      }
      cadre = tous();
    }
  }
  sauve = rect_select->rect;
  rect_select->rect = cadre;
  // A drawing with nothing drawn has no frame: its size is none, not the
  // distance between the bounds of an empty frame.
  twips = est_vide(cadre) ? TPoint{0, 0} : TPoint{cadre.right - cadre.left, cadre.bottom - cadre.top};
  f = 1440.0 / dpi_de(fenetre) / zoom;
  pixels = TPoint{pixels_de(twips.x, f), pixels_de(twips.y, f)};
}

HBITMAP tcol_plan::get_bitmap_image(HWND fenetre, double& zoom, COLORREF fond, bool sablier, TPoint& pixels,
                                    bool& deja_averti, bool tous_les_calques) {
  HCURSOR curseur = sablier ? SetCursor(LoadCursorA(nullptr, IDC_WAIT)) : nullptr;
  const LongBool timers = trec_pref.bool_check_activer_les_timers;
  trec_pref.bool_check_activer_les_timers = 0;
  double f = 0;
  TPoint twips{0, 0};
  TRect cadre{}, sauve{};
  obtenir_la_taille_du_bitmap(fenetre, pixels, zoom, f, twips, cadre, sauve, tous_les_calques);
  HDC ecran = GetDC(fenetre);
  HDC dc = CreateCompatibleDC(ecran);
  // A bitmap past the memory budget of a picture is made at a lower zoom
  // (a drawing of a kilometre asked for gigabytes): the zoom is brought to
  // the budget at once, then lowered again while the bitmap cannot be
  // made. The zoom's message says so.
  const double zoom_demande = zoom;
  const int dpi = dpi_de(fenetre);
  auto a_ce_zoom = [&](double z) {
    zoom = z;
    f = 1440.0 / dpi / zoom;
    pixels = TPoint{pixels_de(twips.x, f), pixels_de(twips.y, f)};
  };
  if (!platform::codecs::within_picture_budget(pixels.x, pixels.y)) {
    const double rapport = double(platform::codecs::kMaxPixels) / (double(pixels.x) * double(pixels.y));
    a_ce_zoom(zoom * std::sqrt(rapport));
    while (zoom > 0 && !platform::codecs::within_picture_budget(pixels.x, pixels.y)) a_ce_zoom(zoom * 0.99);
  }
  HBITMAP bm = zoom > 0 ? CreateCompatibleBitmap(ecran, pixels.x, pixels.y) : nullptr;
  for (int essai = 0; bm == nullptr && zoom > 0 && essai < 16; ++essai) {
    a_ce_zoom(zoom / 2);
    bm = CreateCompatibleBitmap(ecran, pixels.x, pixels.y);
  }
  if (zoom != zoom_demande && !deja_averti) {
    MessageBox_printf(fenetre, kZoomReduit, MB_ICONINFORMATION, pourcentage(zoom).c_str());
    deja_averti = true;
  }
  if (bm != nullptr && zoom > 0) {
    Unit_status::Show_a_message(("Exporter une image " + std::to_string(pixels.x) + " * " + std::to_string(pixels.y) +
                                 " Pixels").c_str(),
                                8000, 0xFF0000, -1);
    HGDIOBJ ancien = SelectObject(dc, bm);
    {
      Gdiplus::Graphics g(dc);
      g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
      Gdiplus::SolidBrush brosse(Gdiplus::Color(255, GetRValue(fond), GetGValue(fond), GetBValue(fond)));
      g.FillRectangle(&brosse, -1, -1, pixels.x + 101, pixels.y + 101);
      Deplace_tout(-cadre.left, -cadre.top);
      const double zoom_avant = zoom_du_rendu;
      const TPoint origine_avant = origine_du_rendu;
      const LongBool monocoeur = trec_pref.bool_check_utilisation_monocoeur;
      zoom_du_rendu = f;
      origine_du_rendu = TPoint{0, 0};
      trec_pref.bool_check_utilisation_monocoeur = -1;
      TRect clip{0, 0, twips.x, twips.y};
      try {
        TCalque* calque = calque_actif();
        if (tous_les_calques) {
          for (std::int32_t i = 0; i < compte_tout_les_plans(); ++i)
            if (TCalque* c = this->calque(i))
              for (std::int32_t k = 0; k < c->count(); ++k)
                if (TForme* e = c->forme(k)) e->rozo(nullptr, dc, &g, &clip, float(f), false, 0);
        } else if (calque == nullptr || calque->count_sel() > 0) {
          rozo_sel(nullptr, dc, &g, float(f));
        } else {
          // The shapes under opaque fills are left out (on one processor,
          // as the picture is painted).
          const Formes_cachees cachees =
              chercher_les_formes_cachees(Vue_de_peinture{clip, f, TPoint{0, 0}}, pixels.x, pixels.y, 1);
          const Formes_cachees_posees posees(cachees);
          rozo(nullptr, dc, &g, &clip, float(f), nullptr);
        }
      } catch (...) {
        // A failing shape leaves the picture as drawn so far.
        Signaler_l_echec("Rendu du dessin en image");
      }
      trec_pref.bool_check_utilisation_monocoeur = monocoeur;
      zoom_du_rendu = zoom_avant;
      origine_du_rendu = origine_avant;
      Deplace_tout(cadre.left, cadre.top);
    }
    SelectObject(dc, ancien);
  }
  DeleteDC(dc);
  ReleaseDC(fenetre, ecran);
  rect_select->rect = sauve;
  trec_pref.bool_check_activer_les_timers = timers;
  // The palette and the panels come back from the wait.
  Invalidate_les_panneaux();
  if (sablier) SetCursor(curseur);
  return bm;
}

bool tcol_plan::get_the_min_max_extend_plane(TRect& cadre) const {
  TRect r = cadre_vide();
  for (std::int32_t i = 0; i < compte_tout_les_plans(); ++i)
    if (TCalque* c = calque(i); c != nullptr && c->visible != 0)
      for (std::int32_t k = 0; k < c->count(); ++k)
        if (TForme* e = c->forme(k); e != nullptr && e->visible) elargir(r, cadre_dessine(e));
  if (est_vide(r)) return false;
  cadre = r;
  return true;
}

HBITMAP tcol_plan::get_bitmap_with_the_fade_color(HWND fenetre, double& zoom, COLORREF fond, TPoint& pixels,
                                                  bool& deja_averti, const std::string& progression) {
  pixels = TPoint{0, 0};
  TRect cadre{};
  if (!get_the_min_max_extend_plane(cadre) || !(zoom > 0)) return nullptr;
  const TPoint twips{cadre.right - cadre.left, cadre.bottom - cadre.top};
  const int dpi = dpi_de(fenetre);
  double f = 0;
  // Round to nearest, halves to even; no pixel more for the far edge.
  auto a_ce_zoom = [&](double z) {
    zoom = z;
    f = 1440.0 / dpi / zoom;
    pixels = TPoint{std::int32_t(pas_round(std::clamp(double(twips.x) / f, 0.0, 1e9))),
                    std::int32_t(pas_round(std::clamp(double(twips.y) / f, 0.0, 1e9)))};
  };
  const double zoom_demande = zoom;
  a_ce_zoom(zoom);
  if (pixels.x <= 0 || pixels.y <= 0) return nullptr;
  // As the other renders: past the memory budget of a picture, the zoom
  // that fits.
  if (!platform::codecs::within_picture_budget(pixels.x, pixels.y)) {
    const double rapport = double(platform::codecs::kMaxPixels) / (double(pixels.x) * double(pixels.y));
    a_ce_zoom(zoom * std::sqrt(rapport));
    while (zoom > 0 && !platform::codecs::within_picture_budget(pixels.x, pixels.y)) a_ce_zoom(zoom * 0.99);
  }
  if (zoom != zoom_demande && !deja_averti) {
    MessageBox_printf(fenetre, kZoomReduit, MB_ICONINFORMATION, pourcentage(zoom).c_str());
    deja_averti = true;
  }
  if (pixels.x <= 0 || pixels.y <= 0) return nullptr;
  const LongBool timers = trec_pref.bool_check_activer_les_timers;
  trec_pref.bool_check_activer_les_timers = 0;
  HDC ecran = GetDC(fenetre);
  HDC dc = CreateCompatibleDC(ecran);
  HBITMAP bm = CreateCompatibleBitmap(ecran, pixels.x, pixels.y);
  if (bm != nullptr) {
    HGDIOBJ ancien = SelectObject(dc, bm);
    {
      Gdiplus::Graphics g(dc);
      g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
      Gdiplus::SolidBrush brosse(Gdiplus::Color(255, GetRValue(fond), GetGValue(fond), GetBValue(fond)));
      g.FillRectangle(&brosse, -1, -1, pixels.x + 101, pixels.y + 101);
      const double zoom_avant = zoom_du_rendu;
      const TPoint origine_avant = origine_du_rendu;
      const LongBool monocoeur = trec_pref.bool_check_utilisation_monocoeur;
      zoom_du_rendu = f;
      origine_du_rendu = TPoint{0, 0};
      // One picture painted by one thread: the shapes' own bands wait.
      trec_pref.bool_check_utilisation_monocoeur = -1;
      TRect clip{0, 0, twips.x, twips.y};
      const std::int64_t debut = std::int64_t(GetTickCount64());
      std::int64_t total = 0, fait = 0;
      PeintureDesCalques peinture;
      for (std::int32_t i = 0; i < compte_tout_les_plans(); ++i) {
        TCalque* c = calque(i);
        if (c == nullptr || c->visible == 0) continue;
        peinture.calque(c->visible, contour_seulement);
        total += c->pred_count();
        for (std::int32_t k = 0; k < c->count(); ++k) {
          TForme* e = c->forme(k);
          if (e == nullptr || !e->visible) continue;
          // Moved back whatever its painting does.
          e->deplace(-cadre.left, -cadre.top);
          try {
            e->rozo(nullptr, dc, &g, &clip, float(f), false, 0);
          } catch (...) {
            Signaler_l_echec("Rendu du dessin en image");
          }
          e->deplace(cadre.left, cadre.top);
          ++fait;
          if (!progression.empty() && k % 31 == 30 && total > 0) {
            sablier_a((fait + 1) * 100 / total);
            Unit_status::Show_temps_d_evolution(progression, debut, total, fait);
            Affiche_une_ligne_de_progression(std::int32_t((fait + 1) * 100 / total), true, debut, fait, total);
          }
        }
      }
      trec_pref.bool_check_utilisation_monocoeur = monocoeur;
      zoom_du_rendu = zoom_avant;
      origine_du_rendu = origine_avant;
    }
    SelectObject(dc, ancien);
  }
  DeleteDC(dc);
  ReleaseDC(fenetre, ecran);
  trec_pref.bool_check_activer_les_timers = timers;
  Invalidate_les_panneaux();
  return bm;
}

namespace {

// The renderer's state while an element is painted into a picture of its
// own, put back whatever happens.
struct Rendu_a_part {
  const double zoom = zoom_du_rendu;
  const TPoint origine = origine_du_rendu;
  const LongBool monocoeur = trec_pref.bool_check_utilisation_monocoeur;
  Rendu_a_part(double f) {
    zoom_du_rendu = f;
    origine_du_rendu = TPoint{0, 0};
    trec_pref.bool_check_utilisation_monocoeur = -1;
  }
  ~Rendu_a_part() {
    zoom_du_rendu = zoom;
    origine_du_rendu = origine;
    trec_pref.bool_check_utilisation_monocoeur = monocoeur;
  }
};

// `e`, its frame's corner at the origin, painted by GDI+ on `fond` into a
// picture of w x h pixels, 32 bits a pixel.
std::unique_ptr<TBitmap> peint_sur(TForme& e, double f, std::int32_t w, std::int32_t h, const TRect& clip,
                                   COLORREF fond) {
  HDC ecran = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(ecran);
  HBITMAP bm = CreateCompatibleBitmap(ecran, w, h);
  if (bm != nullptr) {
    HGDIOBJ ancien = SelectObject(dc, bm);
    try {
      Gdiplus::Graphics g(dc);
      g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
      Gdiplus::SolidBrush brosse(Gdiplus::Color(255, GetRValue(fond), GetGValue(fond), GetBValue(fond)));
      g.FillRectangle(&brosse, -1, -1, w + 101, h + 101);
      const Rendu_a_part rendu(f);
      // Painted in full, as in its layer (a comet's spray, the point
      // arrays' fills).
      const PeintureDesCalques complet;
      TRect c = clip;
      e.rozo(nullptr, dc, &g, &c, float(f), false, 0);
    } catch (...) {
      // The picture stays as far as it was painted.
      Signaler_l_echec("Rendu de l'élément « " + e.nom_de_la_forme() + " » en image");
    }
    SelectObject(dc, ancien);
  }
  DeleteDC(dc);
  ReleaseDC(nullptr, ecran);
  if (bm == nullptr) return nullptr;
  auto image = std::make_unique<TBitmap>();
  image->SetHandle(bm);
  image->SetPixelFormat(pf32bit);
  return image;
}

}  // namespace

std::unique_ptr<TNGBitmap> Image_de_l_element(TForme& e, double f, TRect& cadre) {
  cadre = cadre_dessine(&e);
  if (est_vide(cadre) || !(f > 0) || !std::isfinite(f)) return nullptr;
  // A pixel more on every side: what the element paints on its frame's edge
  // (a line a pixel wide) falls within the picture.
  cadre = grandi(cadre, std::int32_t(std::ceil(std::min(f, 1e6))));
  const TRect clip{0, 0, cadre.right - cadre.left, cadre.bottom - cadre.top};
  std::int32_t w = pixels_de(clip.right, f), h = pixels_de(clip.bottom, f);
  // A frame whose picture would pass the memory of a picture is painted at
  // fewer pixels.
  while (!platform::codecs::within_picture_budget(w, h)) {
    f *= 1.01 * std::sqrt(double(w) * double(h) / double(platform::codecs::kMaxPixels));
    w = pixels_de(clip.right, f), h = pixels_de(clip.bottom, f);
  }
  // The element itself is moved to the picture's corner and back, as the
  // picture exports move the drawing: a copy of a point array has no
  // arrays (a comet's spray, a bare array's points) until computed anew.
  struct Au_coin {
    TForme& e;
    TRect cadre;
    Au_coin(TForme& e_, const TRect& c) : e(e_), cadre(c) { e.deplace(-cadre.left, -cadre.top); }
    ~Au_coin() { e.deplace(cadre.left, cadre.top); }
  };
  std::unique_ptr<TBitmap> blanc, noir;
  {
    const Au_coin au_coin(e, cadre);
    // Painted on white and on black: where the two differ the ground shows
    // through, by as much (an antialiased edge, a transparent fill).
    blanc = peint_sur(e, f, w, h, clip, 0xFFFFFF);
    noir = peint_sur(e, f, w, h, clip, 0x000000);
  }
  if (blanc == nullptr || noir == nullptr || blanc->Width() != w || noir->Width() != w || blanc->Height() != h ||
      noir->Height() != h)
    return nullptr;
  TBitmap couleurs(w, h);
  couleurs.SetPixelFormat(pf24bit);
  std::vector<std::uint8_t> opacite(std::size_t(w) * std::size_t(h));
  for (std::int32_t y = 0; y < h; ++y) {
    const auto* b = static_cast<const std::uint8_t*>(blanc->ScanLine(y));
    const auto* n = static_cast<const std::uint8_t*>(noir->ScanLine(y));
    auto* c = static_cast<std::uint8_t*>(couleurs.ScanLine(y));
    for (std::int32_t x = 0; x < w; ++x) {
      // The ground's share is the largest difference of the three channels.
      int fond = 0;
      for (int k = 0; k < 3; ++k) fond = std::max(fond, int(b[4 * x + k]) - int(n[4 * x + k]));
      const int a = 255 - std::clamp(fond, 0, 255);
      opacite[std::size_t(y) * std::size_t(w) + std::size_t(x)] = std::uint8_t(a);
      for (int k = 0; k < 3; ++k) c[3 * x + k] = a == 0 ? 0 : std::uint8_t(std::min(255, int(n[4 * x + k]) * 255 / a));
    }
  }
  auto png = std::make_unique<TNGBitmap>();
  png->Assign(&couleurs);
  png->SetAlphaChannel(std::move(opacite));
  return png;
}
