/*
 * Counts the pixels of a bitmap by red, green, blue, lightness and hue, and draws the counts in a
 * floating window with six views. The window keeps its own copy of the bitmap. `Compute_array`
 * counts that copy, split into bands of rows for several threads when it can, then derives the
 * peaks and means that scale the drawings. `Paint` picks the view from `state`, which the mouse
 * and a popup menu change. The functions at the end open and close the window and feed it the
 * selected image through `une_window_histogramme`.
 */
#include "dialogs/histogramme.h"

#include <algorithm>  // max
#include <cmath>      // nearbyint, cos, sin
#include <cstdio>     // snprintf
#include <cstring>    // strlen
#include <memory>
#include <vector>

#include "bitmap/forme_bitmap.h"       // Tforme_TBitMap
#include "dialogs/outils_couleur.h"
#include "foundation/hls_rvb.h"
#include "foundation/trec_pref.h"      // "Utilisation monocoeur"
#include "foundation/u_fast_bitmap.h"
#include "foundation/u_two_trans.h"    // the band workers
#include "foundation/uregedit.h"
#include "foundation/utile.h"          // angle_degree, distance
#include "foundation/wmain_state.h"    // interface_sombre, couleur_survolee
#include "foundation/wutil_draw.h"     // Rozo_a_grid_in_this_window
#include "framework/fenetres_du_shell.h"
#include "framework/message_box.h"
#include "framework/status_line.h"
#include "model/calque.h"
#include "platform/gdi/gdi.h"
#include "platform/system/clock.h"     // GetTickCount
#include "platform/win/dialogs.h"      // MB_ flags
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/disque_window_fwd.h"          // TDisque_window
#include "view/services_de_la_fenetre.h"  // TServices_de_la_fenetre, Services_de
#include "foundation/pascal_math.h"  // rnd
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

// The open window, or null. Closing clears it before the object is destroyed, so the commands at
// the end can rely on it to tell whether a window is open.
THistogramme* une_window_histogramme = nullptr;

namespace {


// `n` must be at least 1: on an empty range `max_element` returns the end pointer, which must not
// be read.
std::int32_t plus_grand(const std::int32_t* t, std::int32_t n) { return *std::max_element(t, t + n); }

// The band of one worker: its own counts, added after all have ended.
const TFastBitmap2* image_comptee = nullptr;
// These two pointers hand the workers their input and output, since the constructor they use takes
// only an index and a row range. They are valid only while `Compter_l_image` waits.
std::vector<Tcomptes_histogramme>* comptes_des_bandes = nullptr;

class Thread_Histogramme : public TThread_appliquer_a_une_image {
 public:
  using TThread_appliquer_a_une_image::TThread_appliquer_a_une_image;

 protected:
  // Each worker writes to the element of its own index, so the counts need no lock.
  void Execute() override {
    Compter_les_lignes(*image_comptee, commencement, finissement, (*comptes_des_bandes)[std::size_t(index)]);
  }
};

// Gives the keyboard back to the frame window after this window has opened, moved or changed size.
void focus_au_cadre() {
  if (HWND c = Fenetre_cadre_handle()) SetFocus(c);
}

}  // namespace

// The sums are whole numbers even where the type is double, so the order in which bands are added
// does not change the totals.
void Tcomptes_histogramme::Ajouter(const Tcomptes_histogramme& a) {
  for (int i = 0; i < 360; ++i) tab_valeur[i] += a.tab_valeur[i];
  for (int i = 0; i < 256; ++i) {
    tab_lumiere[i] += a.tab_lumiere[i];
    tab_rouge[i] += a.tab_rouge[i];
    tab_vert[i] += a.tab_vert[i];
    tab_bleu[i] += a.tab_bleu[i];
  }
  valeur_rouge += a.valeur_rouge;
  valeur_vert += a.valeur_vert;
  valeur_bleu += a.valeur_bleu;
}

// Adds the rows `premiere` to `derniere`, both included and clamped to the image, to what `n`
// already holds; the caller clears it. The lightness and hue tables may total less than the
// channel tables, because white pixels enter only the latter.
void Compter_les_lignes(const TFastBitmap2& image, std::int32_t premiere, std::int32_t derniere,
                        Tcomptes_histogramme& n) {
  premiere = std::max(premiere, 0);
  derniere = std::min(derniere, image.H - 1);
  if (image.Scan0 == nullptr || image.W <= 0 || premiere > derniere) {
    // Unbound: every pixel reads white.
    const std::int64_t pixels = image.W > 0 && derniere >= premiere ? std::int64_t(image.W) * (derniere - premiere + 1) : 0;
    // An empty width or row range adds nothing; only a missing pixel buffer goes on to the white
    // count below.
    if (pixels == 0) return;
    n.valeur_rouge += 255.0 * double(pixels);
    n.valeur_vert += 255.0 * double(pixels);
    n.valeur_bleu += 255.0 * double(pixels);
    n.tab_rouge[255] += std::int32_t(pixels);
    n.tab_vert[255] += std::int32_t(pixels);
    n.tab_bleu[255] += std::int32_t(pixels);
    return;
  }
  // A colour's hue and lightness cost an extended-precision conversion:
  // each is kept, in a table indexed by a hash of the colour, for the next
  // pixel of that colour (a photograph's colours come back often; runs of
  // one colour hit the last one).
  struct Connue {
    COLORREF couleur = 0xFFFFFFFF;  // no colour has this value
    std::uint16_t teinte = 0;
    std::uint8_t lumiere = 0;
  };
  constexpr std::uint32_t kBits = 16;
  // The table belongs to this call, so workers do not share it. An entry takes 8 bytes, which
  // makes 512 KB per band.
  std::vector<Connue> connues(std::size_t(1) << kBits);
  // Same impossible colour as in the table, so the first pixel that is not white has to be looked
  // up.
  COLORREF derniere_couleur = 0xFFFFFFFF;
  std::int32_t teinte = 0, lumiere = 0;
  for (std::int32_t y = premiere; y <= derniere; ++y) {
    // `MLS` is the step in bytes from one row to the next, which can exceed 3 * W because of
    // padding. The pointer is therefore set afresh for each row, and the product is computed in
    // pointer width.
    const std::uint8_t* p = image.Scan0 + std::intptr_t(y) * image.MLS;
    // A row's sums are whole numbers well inside a double's exact range, so
    // adding them row by row gives the very totals pixel by pixel would.
    std::int64_t sr = 0, sg = 0, sb = 0;
    for (std::int32_t x = 0; x < image.W; ++x, p += 3) {
      // The bytes of a pixel are stored blue, green, red, while a COLORREF holds red in its low
      // byte.
      const std::int32_t R = p[2], G = p[1], B = p[0];
      const COLORREF c = COLORREF(R) | (COLORREF(G) << 8) | (COLORREF(B) << 16);
      sr += R;
      sg += G;
      sb += B;
      ++n.tab_rouge[R];
      ++n.tab_vert[G];
      ++n.tab_bleu[B];
      // White stops here, after the channel counts, so a large white background does not flatten
      // the hue and lightness curves.
      if (c == 0xFFFFFF) continue;
      if (c != derniere_couleur) {
        // The product wraps at 32 bits and its top 16 bits give an index from 0 to 65535. Two
        // colours may share an entry: the full colour is compared, so a clash costs a new
        // conversion but cannot return the other colour's values.
        Connue& k = connues[(c * 2654435761u) >> (32 - kBits)];
        if (k.couleur != c) {
          double h = 0, l = 0, s = 0;
          tcolorref_to_hls(c, h, l, s);
          k.couleur = c;
          k.lumiere = std::uint8_t(rnd(l * 255) % 255);
          // The remainder keeps the index inside the 360 entries: a hue of 359.7 rounds to 360 and
          // is counted as 0.
          k.teinte = std::uint16_t(rnd(h) % 360);
        }
        lumiere = k.lumiere;
        teinte = k.teinte;
        derniere_couleur = c;
      }
      ++n.tab_lumiere[lumiere];
      ++n.tab_valeur[teinte];
    }
    n.valeur_rouge += double(sr);
    n.valeur_vert += double(sg);
    n.valeur_bleu += double(sb);
  }
}

// Adds the whole image to `comptes`, which the caller has cleared. The shared thread state serves
// one job at a time, hence the test on `section_critique` below.
void Compter_l_image(const TFastBitmap2& image, std::int32_t coeurs, Tcomptes_histogramme& comptes) {
  const std::int32_t h = image.H;
  if (image.W <= 0 || h <= 0) return;
  // One thread does the work when there is one core, when there are fewer rows than cores (a band
  // would be empty), or when a threaded job already holds the shared state.
  if (coeurs <= 1 || h < coeurs || section_critique != nullptr) {
    Compter_les_lignes(image, 0, h - 1, comptes);
    return;
  }
  // The workers write into this local vector, so the function must not return before `WaitFor` has
  // ended.
  std::vector<Tcomptes_histogramme> bandes(static_cast<std::size_t>(coeurs));
  image_comptee = &image;
  comptes_des_bandes = &bandes;
  nombre_de_coeur = coeurs;
  section_critique = new TCriticalSection;
  thread_en_cours = coeurs;
  auto* attente = new TSeulement_Wait;
  // The last band takes the rows left by the division: 10 rows on 4 cores give bands of 2, namely
  // 0-1, 2-3 and 4-5, then 6-9.
  const std::int32_t bande = h / coeurs;
  for (std::int32_t i = 0; i < coeurs; ++i)
    new Thread_Histogramme(i, bande * i, i == coeurs - 1 ? h - 1 : bande * (i + 1) - 1);
  attente->WaitFor();
  delete attente;
  delete section_critique;
  // Must be null again, otherwise every later count would take the single-thread path above.
  section_critique = nullptr;
  image_comptee = nullptr;
  comptes_des_bandes = nullptr;
  for (const auto& b : bandes) comptes.Ajouter(b);
}

// ---- the window ---------------------------------------------------------------------------

void THistogramme::Prendre_l_image(TBitmap* une_image) {
  // The address serves to recognise the image in `Histogramme_suivre_la_selection`. Counting reads
  // `copie_` instead, so a recount does not go back to the source bitmap. With a null image the
  // copy is dropped and the counts become zero.
  bitmap = une_image;
  copie_.reset();
  if (une_image == nullptr) return;
  copie_ = std::make_unique<TBitmap>();
  copie_->Assign(une_image);
}

THistogramme::THistogramme(TWinbase* owner, TBitmap* une_image) : Twindow(owner) {
  Prendre_l_image(une_image);
  const std::int32_t cx = GetSystemMetrics(SM_CXFULLSCREEN), cy = GetSystemMetrics(SM_CYFULLSCREEN);
  std::int32_t x = RegGetPrivateProfileInt("Position", "Histogram_x", 40);
  std::int32_t y = RegGetPrivateProfileInt("Position", "Histogram_y", cy - 520);
  const std::int32_t w = RegGetPrivateProfileInt("Position", "Histogram_w", 360);
  const std::int32_t h = RegGetPrivateProfileInt("Position", "Histogram_h", 360);
  // A saved place may no longer fit, for example after a change of screen size. With `cy` 1000, a
  // saved y of 700 and a height of 360 end at 1060, so y becomes 480.
  if (y + h > cy) y = cy - 520;
  if (x + w > cx) x = 40;
  une_window_histogramme = this;
  create("Histogramme", x, y, w, h, true, false, nullptr, -1);
}

THistogramme::~THistogramme() {
  // The close command has already cleared the pointer by now, and another window may have
  // registered since; only this window's own entry is removed.
  if (une_window_histogramme == this) une_window_histogramme = nullptr;
}

std::string THistogramme::GetClassName() { return "Corvahistogram"; }
DWORD THistogramme::Getstyle() { return WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME; }
// The tool window style gives a small caption and keeps the window off the taskbar.
DWORD THistogramme::Getexstyle() { return WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE; }

void THistogramme::Setupwindow() {
  Twindow::Setupwindow();
  Compute_array();
  // Records that the window is open; closing it writes 0 under the same key.
  RegWritePrivateProfileInt("Explorer_zizire", "Histogramme", 1);
  focus_au_cadre();
}

// Recounts from the copy and rebuilds every scale. It must run after a new image, and also after a
// change to a flag that enters the common scale, because that scale overwrites the separate
// channel peaks.
void THistogramme::Compute_array() {
  const std::int64_t debut = GetTickCount();
  const std::int32_t coeurs = trec_pref.bool_check_utilisation_monocoeur ? 1 : std::max(1, Get_Cpu_Count());
  // The counting functions add to what they find, so the counts start from zero. Without an image
  // they stay there, and the views test their divisors for that case.
  comptes = Tcomptes_histogramme{};
  if (copie_ != nullptr && copie_->Width() > 0 && copie_->Height() > 0) {
    TFastBitmap2 image;
    image.Copy(copie_.get());
    Compter_l_image(image, coeurs, comptes);
  }
  // Starts as the peak of the hue table alone; the common scale below may raise it.
  maximum = plus_grand(comptes.tab_valeur, 360);
  max_red = plus_grand(comptes.tab_rouge, 256);
  max_green = plus_grand(comptes.tab_vert, 256);
  max_blue = plus_grand(comptes.tab_bleu, 256);
  max_lumiere = plus_grand(comptes.tab_lumiere, 256);
  double sr = 0, sg = 0, sb = 0;
  for (int i = 0; i < 256; ++i) {
    sr += comptes.tab_rouge[i];
    sg += comptes.tab_vert[i];
    sb += comptes.tab_bleu[i];
  }
  // This is the mean count per level, not the mean intensity. Each pixel enters each channel table
  // once, so the three are equal: 640 x 480 pixels give 307200 / 256 = 1200.
  moyenne_red = sr / 256;
  moyenne_green = sg / 256;
  moyenne_blue = sb / 256;
  // One scale for hue and all channels, taken from the hue peak and the channels on show. With hue
  // 500, red 800 and green 300 shown and blue 2000 hidden, all four become 800.
  if (composition_maximum) {
    if (you_should_rozo_red) maximum = std::max(maximum, max_red);
    if (you_should_rozo_green) maximum = std::max(maximum, max_green);
    if (you_should_rozo_blue) maximum = std::max(maximum, max_blue);
    max_red = max_green = max_blue = maximum;
  }
  // The counts can be made without a window handle; only the title, with the elapsed time, and the
  // repaint need one.
  if (hwindow != nullptr) {
    SetWindowTextA(hwindow, ("Histogramme " + std::to_string(GetTickCount() - debut) + " ms").c_str());
    Invalidate();
  }
}

void THistogramme::wmmove(TMessage& msg) {
  Twindow::wmmove(msg);
  RECT r{0, 0, 0, 0};
  GetWindowRect(hwindow, &r);
  // Outer screen coordinates, as the constructor reads them back for the next window.
  RegWritePrivateProfileInt("Position", "Histogram_x", r.left);
  RegWritePrivateProfileInt("Position", "Histogram_y", r.top);
  focus_au_cadre();
}

void THistogramme::wmsize(TMessage& msg) {
  Twindow::wmsize(msg);
  RECT r{0, 0, 0, 0};
  GetWindowRect(hwindow, &r);
  // The saved size has a floor of 120 by 60, so that a window squeezed to almost nothing does not
  // reopen that way.
  RegWritePrivateProfileInt("Position", "Histogram_w", std::max<std::int32_t>(120, r.right - r.left));
  RegWritePrivateProfileInt("Position", "Histogram_h", std::max<std::int32_t>(60, r.bottom - r.top));
  focus_au_cadre();
}

void THistogramme::WMSYSCOMMAND(TMessage& msg) {
  Twindow::WMSYSCOMMAND(msg);
  // Windows uses the low four bits of this parameter internally, so they are masked off before the
  // comparison.
  if ((msg.WParam & 0xFFF0) != SC_CLOSE) return;
  // Cleared before the window goes, so that code running during the destruction no longer finds
  // it.
  if (une_window_histogramme == this) une_window_histogramme = nullptr;
  if (Disque_window_services() != nullptr && Disque_window_services()->un_menu != nullptr)
    CheckMenuItem(Disque_window_services()->un_menu, 42, MF_BYCOMMAND | MF_UNCHECKED);
  RegWritePrivateProfileInt("Explorer_zizire", "Histogramme", 0);
  // Last step on purpose: the framework frees the object with its window, so no member may be used
  // after this call.
  if (hwindow != nullptr) DestroyWindow(hwindow);
}

void THistogramme::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  // The identifiers come from the popup menu of `WMRButtonDown`: 103 selects state 3, the pie
  // chart.
  if (id >= 100 && id <= 105) {
    state = id - 100;
    Invalidate();
  }
}

// ---- views --------------------------------------------------------------------------------

void THistogramme::Vue_baton(HDC dc, std::int32_t W, std::int32_t H) {
  // The order of drawing counts here. The channel bars read back the grid and curves beneath them
  // to mix colours, and the boxes come last so that no bar covers them.
  if (you_should_rozo_grid) Rozo_a_grid_in_this_window(hwindow, dc, 0xC0C0C0);
  if (you_should_rozo_light && max_lumiere > 0) {
    HPEN p = CreatePen(PS_SOLID, 1, 0x00FFFF);
    HGDIOBJ op = SelectObject(dc, p);
    for (std::int32_t m = 1; m <= 255; ++m) {
      // With W = 365, level 51 falls at 51 * 360 / 255 + 10 = 82.
      const std::int32_t x = rnd(m * (W - 5) / 255.0 + 10);
      // Ten pixels stay free above and below: with H = 300 the peak is drawn at y = 10 and a zero
      // count at y = 290.
      const std::int32_t y = rnd(H - (double(comptes.tab_lumiere[m]) / max_lumiere * (H - 20) + 10));
      if (m == 1)
        MoveToEx(dc, x, y, nullptr);
      else
        LineTo(dc, x, y);
    }
    SelectObject(dc, op);
    DeleteObject(p);
  }
  if (you_should_rozo_hue && maximum > 0) {
    auto point = [&](std::int32_t m) {
      return POINT{rnd(m * (W - 5) / 359.0 + 10), rnd(H - (comptes.tab_valeur[m] + 10.0) / maximum * (H - 20))};
    };
    // Stops at 358 because each stroke joins a hue to the next one, and takes the colour of the
    // first.
    for (std::int32_t m = 0; m <= 358; ++m) {
      const POINT a = point(m), b = point(m + 1);
      Trait(dc, a.x, a.y, b.x, b.y, Get_HLS_RGB(m, 0.5, 1));
    }
  }
  // The channel bars, mixed additively with what is under them.
  const struct {
    bool montrer;
    const std::int32_t* t;
    std::int32_t max;
    COLORREF couleur;
  } canaux[3] = {{you_should_rozo_red, comptes.tab_rouge, max_red, 0x0000FF},
                 {you_should_rozo_green, comptes.tab_vert, max_green, 0x00FF00},
                 {you_should_rozo_blue, comptes.tab_bleu, max_blue, 0xFF0000}};
  for (const auto& c : canaux) {
    if (!c.montrer || c.max <= 0) continue;
    for (std::int32_t m = 0; m <= 254; ++m) {
      // A bar ends just before the column where the next one starts. An overlap would mix the same
      // channel twice into one column and show as a brighter stripe.
      const std::int32_t x1 = rnd(m * (W - 5) / 255.0 + 10), x2 = rnd((m + 1) * (W - 5) / 255.0 + 10);
      const std::int32_t y1 = rnd(H - (double(c.t[m]) / c.max * (H - 20) + 10));
      for (std::int32_t x = std::max(0, x1); x < std::min(W, x2); ++x)
        for (std::int32_t y = std::max(0, y1); y < H; ++y) {
          COLORREF e = GetPixel(dc, x, y);
          // White ground and failed reads count as black. Otherwise adding to white would give
          // white again and the bar would be invisible.
          if (e == 0xFFFFFF || e == CLR_INVALID) e = 0;
          COLORREF r = 0;
          for (int k = 0; k < 3; ++k) {
            // The bar's own channel is added to three quarters of what lies beneath. A green bar
            // over pure red gives green 255 and red 0.75 * 255 = 191, an orange-free yellow-green.
            const double v = ((c.couleur >> (8 * k)) & 0xFF) + 0.75 * ((e >> (8 * k)) & 0xFF);
            r |= COLORREF(std::min(255, rnd(v))) << (8 * k);
          }
          SetPixelV(dc, x, y, r);
        }
    }
  }
  // Draws a check box and stores its rectangle in the member passed as `r`, which `WMLBUTTONDOWN`
  // later tests against the click.
  auto boite = [&](TRect& r, TRect valeur, COLORREF contour, COLORREF fond, bool plein) {
    r = valeur;
    HPEN p = CreatePen(PS_SOLID, 1, contour);
    HBRUSH b = CreateSolidBrush(plein ? fond : 0xFFFFFF);
    HGDIOBJ op = SelectObject(dc, p), ob = SelectObject(dc, b);
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
    // The old pen and brush go back first, since GDI does not delete an object that is still
    // selected.
    SelectObject(dc, op);
    SelectObject(dc, ob);
    DeleteObject(p);
    DeleteObject(b);
  };
  boite(rect_rouge, {20, 2, 32, 14}, 0x0000FF, 0x0000FF, you_should_rozo_red);
  boite(rect_vert, {50, 2, 62, 14}, 0x00FF00, 0x00FF00, you_should_rozo_green);
  boite(rect_bleu, {80, 2, 92, 14}, 0xFF0000, 0xFF0000, you_should_rozo_blue);
  boite(rect_lumiere, {110, 2, 122, 14}, 0x00FFFF, 0x00FFFF, you_should_rozo_light);
  boite(rect_grid, {140, 2, 152, 14}, 0xC0C0C0, 0xC0C0C0, you_should_rozo_grid);
  boite(rect_teinte, {170, 2, 182, 14}, 0xC0C0C0, 0x099CFB, you_should_rozo_hue);
  // This box follows the right edge of the window and is filled in both states; the shade tells
  // whether the common scale is on.
  boite(rect_maxi, {W - 90, 2, W - 78, 14}, 0xC0C0C0, composition_maximum ? 0xA0A0F0 : 0x8080F0, true);
}

void THistogramme::Vue_courbe(HDC dc, std::int32_t W, std::int32_t H) {
  Rozo_a_grid_in_this_window(hwindow, dc, 0xC0C0C0);
  // Zero when nothing was counted, as without an image; the heights below divide by it.
  if (maximum <= 0) return;
  for (std::int32_t m = 0; m <= 359; ++m) {
    COLORREF c = 0;
    hls_to_tcolorref(m, 0.5, 1, c);
    const std::int32_t x = rnd(m / 360.0 * W);
    Trait(dc, x, H, x, H - rnd(double(comptes.tab_valeur[m]) / maximum * H), c);
  }
}

void THistogramme::Vue_secteur(HDC dc, std::int32_t W, std::int32_t H) {
  // Ten pixels of width are kept as a margin, and the offset of 5 in the drawing calls shares it
  // between both sides.
  const std::int32_t Wp = W - 10;
  std::int32_t secteurs[36] = {};
  // Hues are gathered by tens: 240 to 249 all go to sector 24.
  for (std::int32_t m = 0; m < 360; ++m) secteurs[m / 10] += comptes.tab_valeur[m];
  const std::int32_t s_max = plus_grand(secteurs, 36);
  if (s_max <= 0 || Wp <= 0) return;
  const std::int32_t cx = Wp / 2, cy = H / 2, r0 = Wp / 2;
  for (std::int32_t k = 0; k < Wp; ++k)
    for (std::int32_t m = 0; m < H; ++m) {
      const double a = angle_degree(cx, cy, k, m);
      const double d = distance(k, m, cx, cy);
      COLORREF c = 0;
      hls_to_tcolorref(rnd(a) % 360, 0.5, 1, c);
      // Inside the dial a pixel is, in this order, a spoke every 60 degrees in the inverted
      // colour, part of a sector or of a ring every 20 pixels, or left as ground. The next five
      // pixels outwards form the hue ring.
      if (d <= r0 - 10) {
        // The radius is proportional to the sector's count: 400 against a peak of 1000 gives 70
        // when `r0` is 175. The remainder brings angles that round up to 36 back to sector 0.
        const double rs = double(secteurs[rnd(a / 10) % 36]) * r0 / s_max;
        if (rnd(a) % 60 == 0)
          SetPixelV(dc, k + 5, m + 5, c ^ 0xFFFFFF);
        else if (d < rs || rnd(d) % 20 == 0)
          SetPixelV(dc, k + 5, m + 5, c);
      } else if (d < r0 - 5) {
        SetPixelV(dc, k + 5, m + 5, c);
      }
    }
}

void THistogramme::Vue_camembert(HDC dc, std::int32_t W, std::int32_t H) {
  const double R = comptes.valeur_rouge, G = comptes.valeur_vert, B = comptes.valeur_bleu;
  const double T = R + G + B;
  // The sums are all zero for a black image as well as for no image, and the shares divide by
  // their total.
  if (T <= 0) return;
  const std::int32_t cx = W / 2, cy = H / 2;
  const double parts[3] = {R / T, G / T, B / T};
  const COLORREF couleurs[3] = {0x0000FF, 0x00FF00, 0xFF0000};
  double debut = 0;
  SetBkMode(dc, TRANSPARENT);
  for (int i = 0; i < 3; ++i) {
    const double fin = debut + 2 * M_PI * parts[i];
    HBRUSH b = CreateSolidBrush(couleurs[i]);
    HGDIOBJ ob = SelectObject(dc, b);
    if (parts[i] > 0) {
      // The slice of the ellipse (6, 6)-(W - 12, H - 12), counter-clockwise.
      const double ex = (W - 18) / 2.0, ey = (H - 18) / 2.0, ox = 6 + ex, oy = 6 + ey;
      // The outline starts at the centre and follows the arc; `Polygon` closes it back to the
      // centre.
      std::vector<POINT> pts{POINT{rnd(ox), rnd(oy)}};
      // About one step for every 2 degrees, so a quarter slice gets 45, with at least 2 for very
      // thin slices.
      const std::int32_t pas = std::max(2, rnd((fin - debut) / (2 * M_PI) * 180));
      for (std::int32_t k = 0; k <= pas; ++k) {
        const double a = debut + (fin - debut) * k / pas;
        pts.push_back(POINT{rnd(ox + std::cos(a) * ex), rnd(oy - std::sin(a) * ey)});
      }
      Polygon(dc, pts.data(), std::int32_t(pts.size()));
    }
    SelectObject(dc, ob);
    DeleteObject(b);
    // The label sits on the slice's middle angle, a third of the window width from the centre, and
    // is shifted by half its measured size to be centred there.
    const double milieu = (debut + fin) / 2;
    char t[32];
    std::snprintf(t, sizeof t, "%.2f%%", parts[i] * 100);
    SIZE s{0, 0};
    GetTextExtentPoint32A(dc, t, std::int32_t(std::strlen(t)), &s);
    SetTextColor(dc, 0xFFFFFF);
    TextOutA(dc, cx + rnd(std::cos(milieu) * (W / 3)) - s.cx / 2, cy - rnd(std::sin(milieu) * (W / 3)) - s.cy / 2,
             t, std::int32_t(std::strlen(t)));
    debut = fin;
  }
  // The corner square shows the three shares as one colour: 60, 20 and 20 percent give RGB(153,
  // 51, 51).
  Rectangle_plein(dc, W - 20, H - 20, W - 2, H - 2,
                  RGB(BYTE(rnd(255 * R / T)), BYTE(rnd(255 * G / T)), BYTE(rnd(255 * B / T))));
}

// Draws each channel as a fan of rays over its own third of the circle, one ray per level from 1
// to 255. Scaled by the peak, the longest ray is half the window width; scaled by the mean, levels
// above the mean reach further.
void THistogramme::Vue_spectre(HDC dc, std::int32_t W, std::int32_t H, bool moyenne) {
  const struct {
    const std::int32_t* t;
    double norme;
    double phi;
    int canal;
  } canaux[3] = {{comptes.tab_rouge, moyenne ? moyenne_red : double(max_red), 0, 0},
                 {comptes.tab_vert, moyenne ? moyenne_green : double(max_green), 2 * M_PI / 3, 1},
                 {comptes.tab_bleu, moyenne ? moyenne_blue : double(max_blue), 4 * M_PI / 3, 2}};
  for (const auto& c : canaux) {
    if (c.norme <= 0) continue;
    for (std::int32_t j = 1; j <= 255; ++j) {
      // Level 51 of green lies at 51 / 255 * 120 + 120 = 144 degrees.
      const double t = j / 255.0 * 2 * M_PI / 3 + c.phi;
      const double q = c.t[j] / c.norme * (W / 2);
      BYTE v[3] = {128, 128, 128};
      // Only the channel's own component varies, the others staying at 128: green level 51 is
      // drawn as RGB(128, 204, 128).
      v[c.canal] = BYTE(255 - j);
      HPEN p = CreatePen(PS_SOLID, 3, RGB(v[0], v[1], v[2]));
      HGDIOBJ op = SelectObject(dc, p);
      MoveToEx(dc, W / 2, H / 2, nullptr);
      LineTo(dc, W / 2 + rnd(std::cos(t) * q), H / 2 - rnd(std::sin(t) * q));
      SelectObject(dc, op);
      DeleteObject(p);
    }
  }
}

void THistogramme::Bouton_suivant(HDC dc, std::int32_t W) {
  const bool arriere = (GetKeyState(VK_SHIFT) & 0x8000) != 0 || (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  // The rectangle is 10 pixels wider for the longer word. It is kept in a member because
  // `WMMousemove` invalidates just this area.
  arect_next_computing = arriere ? TRect{W - 64, 6, W - 4, 20} : TRect{W - 54, 6, W - 4, 20};
  POINT m{0, 0};
  // Painting receives no mouse position, so the pointer is read here and converted to client
  // coordinates to decide the hover colour.
  GetCursorPos(&m);
  ScreenToClient(hwindow, &m);
  const bool dessus = PtInRect(&arect_next_computing, m) != FALSE;
  HBRUSH b = CreateSolidBrush(dessus ? 0x099CFB : (interface_sombre ? 0xFFFF00 : 0xFF0000));
  HGDIOBJ ob = SelectObject(dc, b);
  const TRect& r = arect_next_computing;
  RoundRect(dc, r.left, r.top, r.right, r.bottom, 8, 8);
  SelectObject(dc, ob);
  DeleteObject(b);
  Texte_arial(dc, r.left + 4, r.top, arriere ? "Précédent" : "Suivant", 14, interface_sombre ? 0xFF0000 : 0xFFFFFF);
}

void THistogramme::Paint(HDC dc, PAINTSTRUCT&) {
  GetClientRect(hwindow, &xy_rect);
  const std::int32_t W = xy_rect.right, H = xy_rect.bottom;
  Rectangle_plein(dc, 0, 0, W, H, interface_sombre ? 0 : 0xFFFFFF);
  switch (state) {
    case 0: Vue_baton(dc, W, H); break;
    case 1: Vue_courbe(dc, W, H); break;
    case 2: Vue_secteur(dc, W, H); break;
    case 3: Vue_camembert(dc, W, H); break;
    case 4: Vue_spectre(dc, W, H, true); break;
    default: Vue_spectre(dc, W, H, false); break;
  }
  Bouton_suivant(dc, W);
}

// ---- mouse --------------------------------------------------------------------------------

void THistogramme::WMLBUTTONDOWN(TMessage& msg) {
  const POINT p{X_du_message(msg), Y_du_message(msg)};
  // The boxes are drawn only in view 0. In the other views their old rectangles would still catch
  // clicks.
  if (state == 0) {
    const struct {
      const TRect* r;
      bool* drapeau;
      bool recompter;
    } boites[] = {{&rect_teinte, &you_should_rozo_hue, false},  {&rect_rouge, &you_should_rozo_red, true},
                  {&rect_vert, &you_should_rozo_green, true},   {&rect_bleu, &you_should_rozo_blue, true},
                  {&rect_lumiere, &you_should_rozo_light, false}, {&rect_grid, &you_should_rozo_grid, false},
                  {&rect_maxi, &composition_maximum, true}};
    for (const auto& b : boites)
      if (PtInRect(b.r, p)) {
        *b.drapeau = !*b.drapeau;
        // Red, green, blue and the common scale box change which peaks are used, so the peaks must
        // be rebuilt; the other boxes only need a repaint.
        if (b.recompter) Compute_array();
        Invalidate();
        return;
      }
  }
  const bool arriere = (msg.WParam & (MK_SHIFT | MK_CONTROL)) != 0;
  // A click outside the boxes steps the view wherever it lands, not just on the button. Adding 6
  // keeps the value positive: back from 0 gives (0 - 1 + 6) % 6 = 5, and forward from 5 gives 0.
  state = (state + (arriere ? -1 : 1) + 6) % 6;
  Invalidate();
  Update();
}

void THistogramme::WMRButtonDown(TMessage&) {
  // The order must match the values of `state` in `Paint`, since the index gives both the check
  // mark and the command identifier.
  static const char* const kVues[6] = {"Histogramme en baton",       "Courbe des couleurs",  "Secteur de propagation",
                                       "Camembert des pourcentages", "Diffusion du spectre", "Nuage de dispersion"};
  HMENU m = CreatePopupMenu();
  for (int i = 0; i < 6; ++i) wutil::Appendmenu(m, MF_STRING | (i == state ? MF_CHECKED : 0), UINT(100 + i), kVues[i]);
  POINT c{0, 0};
  GetCursorPos(&c);
  // The choice arrives as a WM_COMMAND that carries only the identifier, so the menu can be
  // destroyed as soon as this call returns.
  TrackPopupMenu(m, TPM_LEFTALIGN, c.x, c.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

void THistogramme::WMMousemove(TMessage& msg) {
  if (Dans_le_client(hwindow, X_du_message(msg), Y_du_message(msg))) SetFocus(hwindow);
  couleur_survolee = Pixel_de_la_fenetre(hwindow, X_du_message(msg), Y_du_message(msg));
  Unit_status::Show_this_color_instead(couleur_survolee);
  // Only the button depends on the pointer, so the rest, costly in the views drawn pixel by pixel,
  // is not invalidated here.
  InvalidateRect(hwindow, &arect_next_computing, FALSE);
  BringWindowToTop(hwindow);
}

// ---- the drawing window's command ---------------------------------------------------------

namespace {
Tforme_TBitMap* image_selectionnee(TServices_de_la_fenetre& fenetre) {
  TCalque* c = fenetre.calque_actif();
  // Null when there is no active layer, when nothing is selected, or when the last selected shape
  // is not a bitmap; a dynamic_cast of null yields null.
  return c != nullptr ? dynamic_cast<Tforme_TBitMap*>(c->last_selection()) : nullptr;
}
}  // namespace

void Effet_bitmap_histogramme_zorid(TDisque_window& dessin) {
  TServices_de_la_fenetre& fenetre = Services_de(dessin);
  if (fenetre.is_aide_context(1152)) return;
  Tforme_TBitMap* image = image_selectionnee(fenetre);
  // Works as a toggle: an image and no window opens one, an open window is closed whatever is
  // selected, and neither gives the error message.
  if (image != nullptr && une_window_histogramme == nullptr) {
    new THistogramme(fenetre.Objet_fenetre(), image->BitMap.get());  // freed by the framework with its window
    if (fenetre.un_menu != nullptr) CheckMenuItem(fenetre.un_menu, 42, MF_BYCOMMAND | MF_CHECKED);
  } else if (une_window_histogramme != nullptr) {
    // Sent as a close command so that `WMSYSCOMMAND` also clears the menu check and the saved open
    // flag.
    SendMessageA(une_window_histogramme->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  } else {
    MessageBox(fenetre.Poignee(), 8373, MB_ICONERROR);
  }
}

void Histogramme_suivre_la_selection(TServices_de_la_fenetre& fenetre) {
  if (une_window_histogramme == nullptr) return;
  Tforme_TBitMap* image = image_selectionnee(fenetre);
  // With no image selected the window keeps the last one. The same address means the same image,
  // so nothing is recounted here even if its pixels have changed; `Histogramme_recompter` covers
  // that case.
  if (image == nullptr || image->BitMap.get() == une_window_histogramme->bitmap) return;
  une_window_histogramme->Prendre_l_image(image->BitMap.get());
  une_window_histogramme->Compute_array();
}

void Histogramme_recompter(TServices_de_la_fenetre& fenetre) {
  if (une_window_histogramme == nullptr) return;
  Tforme_TBitMap* image = image_selectionnee(fenetre);
  if (image == nullptr) return;
  // No address test here: the copy is taken again even for the same bitmap, since it still holds
  // the earlier pixels.
  une_window_histogramme->Prendre_l_image(image->BitMap.get());
  une_window_histogramme->Compute_array();
}
