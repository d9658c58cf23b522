// The colour sliders: their rules, the band workers that apply them, and
// the widgets (drag, wheel, painting, captions).
#include "panels/centre_curseurs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "bitmap/floodfill.h"          // TFloodFill
#include "bitmap/forme_bitmap.h"       // Tforme_TBitMap
#include "bitmap/forme_bitmap_effets.h"  // Dispatcher_les_colonnes
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/hls_rvb.h"        // tcolorref_to_hls, Get_HLS_RGB
#include "foundation/pascal_math.h"     // pas_round
#include "foundation/touches.h"  // touche
#include "foundation/trec_pref.h"
#include "foundation/u_fast_bitmap.h"  // TFastBitmap2
#include "foundation/u_two_trans.h"    // band workers
#include "foundation/uregedit.h"
#include "foundation/wutil.h"          // Real_to_pchar_format, GetTickCount
#include "foundation/wutil_fonts.h"
#include "framework/status_line.h"
#include "framework/wmain_services.h"  // MainWindow_calque_actif
#include "model/calque.h"
#include "model/col_plan.h"
#include "panels/centre_tuiles.h"      // Tvisualisation_orientation_rotation
#include "panels/control_centre.h"
#include "pictures/drawsym.h"          // rozo_puce
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/vcl/graphics.h"     // TBitmap
#include "platform/win/win.h"
#include "view/disque_window.h"
#include "view/fenetres_de_couleur.h"  // recompter_l_histogramme
#include "view/outil_window_bitmap.h"  // TOutilWindowBitmap

double coefficients_des_curseurs[kNombreDeGenresDeCurseur] = {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
TSlider* curseur_actif = nullptr;
TRect rectangle_du_curseur_de_teinte{0, 0, 0, 0};

// ---- rules ---------------------------------------------------------------------------

namespace {

std::uint8_t canal(std::int32_t v, double coefficient) {
  return std::uint8_t(std::min<std::int64_t>(255, pas_round(double(v) * 2 * coefficient)));
}

}  // namespace

COLORREF Regle_du_curseur(TGenre_de_curseur g, COLORREF c, double coefficient) {
  const std::int32_t r = GetRValue(c), v = GetGValue(c), b = GetBValue(c);
  switch (g) {
    case TGenre_de_curseur::lumiere:
    case TGenre_de_curseur::teinte:
    case TGenre_de_curseur::saturation: {
      double h = 0, l = 0, s = 0;
      tcolorref_to_hls(c, h, l, s);
      if (g == TGenre_de_curseur::lumiere)
        l = std::min(1.0, l * 2 * coefficient);
      else if (g == TGenre_de_curseur::saturation)
        s = std::min(1.0, s * 2 * coefficient);
      else
        h = double(pas_round(h + 360 * coefficient) % 360);
      return Get_HLS_RGB(h, l, s);
    }
    case TGenre_de_curseur::alpha:
      return RGB(canal(r, coefficient), canal(v, coefficient), canal(b, coefficient));
    case TGenre_de_curseur::rouge:
      return RGB(canal(r, coefficient), v, b);
    case TGenre_de_curseur::vert:
      return RGB(r, canal(v, coefficient), b);
    case TGenre_de_curseur::bleu:
      return RGB(r, v, canal(b, coefficient));
  }
  return c;
}

namespace {

// The HLS rules at one coefficient, for every pixel of a drag.
//
// Regle_du_curseur goes through the extended reals twice per pixel (to HLS
// and back), a hundred times the work of a table look-up. Its answer only
// depends on three things: the whole hue in degrees (an integer, so the
// rule's new hue is a table of 360), and the brightest and darkest channels,
// which alone give the lightness and saturation and so, for a coefficient,
// the darkest and brightest output channels (m1, m2). Those are worked out
// for the 32,896 (brightest, darkest) pairs with the same extended
// arithmetic as the rule: once for the hue rule, which keeps them, once per
// move (on the bands) for the lightness and saturation rules. Per pixel
// remain the hue, in integers (or read from the codes prepared at the
// press), and the middle channel, in doubles. Where those cannot decide a
// rounding (a hue on an exact half of a degree, a middle channel within a
// millionth of a half) the rule's own extended arithmetic decides it: the
// answers are the rule's, bit for bit.
class Regle_hls_rapide {
 public:
  static constexpr std::size_t kPaires = 256 * 257 / 2;

  // The rule of `g` at `coefficient`. With `remplir` false, the pair table
  // of the lightness and saturation rules is left to Remplir_les_paires
  // (when a_remplir says it is not already that of `g` at `coefficient`).
  void Regler(TGenre_de_curseur g, double coefficient, bool remplir = true) {
    const bool propres = g != TGenre_de_curseur::teinte;
    if (propres) {
      a_remplir_ = !(propres_pour_ == g && coefficient_des_paires_ == coefficient && propres_.paires.size() == kPaires);
      genre_ = g;
      coefficient_ = coefficient;
      propres_.paires.resize(kPaires);
      propres_.exactes.resize(kPaires);
      paires_ = propres_.paires.data();
      exactes_ = propres_.exactes.data();
      if (a_remplir_ && remplir) Remplir_les_paires(0, kPaires);
      propres_pour_ = g;
      coefficient_des_paires_ = coefficient;
    } else {
      a_remplir_ = false;
      static const Tables identite = [] {
        Tables t;
        t.paires.resize(kPaires);
        t.exactes.resize(kPaires);
        const auto& ls = lumieres_et_saturations();
        for (std::size_t i = 0; i < kPaires; ++i) paire(ls[i].l, ls[i].s, t.paires[i], t.exactes[i]);
        return t;
      }();
      paires_ = identite.paires.data();
      exactes_ = identite.exactes.data();
    }
    for (std::int32_t h = 0; h < 360; ++h) {
      double nouvelle = h;
      if (g == TGenre_de_curseur::teinte) nouvelle = double(pas_round(h + 360 * coefficient) % 360);
      const long double h6 = (nouvelle == 360.0 ? 0.0L : nouvelle / 360.0L) * 6.0L;
      const int n = static_cast<int>(h6);
      // Per sextant, which of (darkest, middle, brightest) red, green and blue take.
      static constexpr std::uint8_t kPlaces[6][3] = {{2, 1, 0}, {1, 2, 0}, {0, 2, 1}, {0, 1, 2}, {1, 0, 2}, {2, 0, 1}};
      Teinte& t = teintes_[h];
      t.descendante = std::uint8_t(n & 1);
      t.f = static_cast<double>(h6 - n) * (n & 1 ? -1 : 1);
      t.f_exacte = h6 - n;
      for (std::int32_t canal = 0; canal < 3; ++canal)  // red is byte 2 of a pixel, blue byte 0
        t.decalages[kPlaces[n][canal]] = std::uint8_t(8 * (2 - canal));
    }
  }

  bool a_remplir() const { return a_remplir_; }

  // Pairs debut..fin - 1 of the lightness or saturation rule's table.
  void Remplir_les_paires(std::size_t debut, std::size_t fin) {
    const auto& ls = lumieres_et_saturations();
    for (std::size_t i = debut; i < fin && i < kPaires; ++i) {
      double l = ls[i].l, s = ls[i].s;
      if (genre_ == TGenre_de_curseur::lumiere) l = std::min(1.0, l * 2 * coefficient_);
      if (genre_ == TGenre_de_curseur::saturation) s = std::min(1.0, s * 2 * coefficient_);
      paire(l, s, propres_.paires[i], propres_.exactes[i]);
    }
  }

  // Channels in memory order (blue, green, red), as the scan lines hold them.
  void operator()(const std::uint8_t* source, std::uint8_t* cible) const {
    ecrire(cible, depuis_le_code(code(source)));
  }

  // What the rules need of a source pixel: its (brightest, darkest) pair
  // index and its whole hue, as pair << 9 | hue.
  static std::uint32_t code(const std::uint8_t* source) {
    const std::int32_t r = source[2], v = source[1], b = source[0];
    const std::int32_t mx = std::max({r, v, b}), mn = std::min({r, v, b});
    return std::uint32_t(mx * (mx + 1) / 2 + mn) << 9 | std::uint32_t(teinte(r, v, b, mx, mn));
  }

  // The rule's colour for a pixel of that code, as the bytes blue, green,
  // red from the low end.
  std::uint32_t depuis_le_code(std::uint32_t code) const {
    const std::size_t k = code >> 9;
    const Paire& p = paires_[k];
    const Teinte& t = teintes_[code & 511];
    // y + 0.5 truncated is y rounded; its fraction near 0 is y near a half.
    const double z = p.base[t.descendante] + p.etendue * t.f;
    std::int32_t o = std::int32_t(z);
    const double fraction = z - o;
    if (fraction < 1e-6 || fraction > 1 - 1e-6) [[unlikely]]  // too near a half for doubles: the rule's own arithmetic
      o = egalite(k, t);
    return std::uint32_t(p.o1) << t.decalages[0] | std::uint32_t(std::clamp(o, 0, 255)) << t.decalages[1] |
           std::uint32_t(p.o2) << t.decalages[2];
  }

  static void ecrire(std::uint8_t* cible, std::uint32_t bgr) {
    cible[0] = std::uint8_t(bgr);
    cible[1] = std::uint8_t(bgr >> 8);
    cible[2] = std::uint8_t(bgr >> 16);
  }

 private:
  struct Lumiere_saturation {
    double l, s;
  };
  // What a pair gives whatever the hue: 255 × the darkest and brightest
  // outputs + 0.5 (the middle channel rises from one or falls from the
  // other), 255 × their span, and both as channels. Black whatever the
  // hue: all zero but the halves, so that the middle channel is 0 too.
  struct Paire {
    double base[2] = {0.5, 0.5};
    double etendue = 0;
    std::uint8_t o1 = 0, o2 = 0;
  };
  struct Exacte {  // the same in extended reals, for the roundings doubles cannot decide
    long double m1 = 0, m2 = 0, m2s = 0;
  };
  struct Teinte {
    double f = 0;  // the fraction of the sextant, negative where the middle channel falls
    long double f_exacte = 0;
    std::uint8_t descendante = 0;
    std::uint8_t decalages[3] = {0, 0, 0};  // where darkest, middle and brightest go in the pixel
  };
  struct Tables {
    std::vector<Paire> paires;
    std::vector<Exacte> exactes;
  };

  // The middle channel by the rule's own extended arithmetic.
  std::int32_t egalite(std::size_t k, const Teinte& t) const {
    const Exacte& e = exactes_[k];
    const long double w = e.m2s * t.f_exacte;
    return canal_exact(t.descendante ? e.m2 - w : e.m1 + w);
  }

  static std::uint8_t canal_exact(long double x) {
    return std::uint8_t(std::clamp<std::int64_t>(pas_round(static_cast<double>(x) * 255.0L), 0, 255));
  }

  // The lightness and saturation of each (brightest, darkest) pair.
  static const std::vector<Lumiere_saturation>& lumieres_et_saturations() {
    static const std::vector<Lumiere_saturation> v = [] {
      std::vector<Lumiere_saturation> t;
      t.reserve(kPaires);
      for (std::int32_t mx = 0; mx < 256; ++mx)
        for (std::int32_t mn = 0; mn <= mx; ++mn) {
          double h = 0, l = 0, s = 0;
          tcolorref_to_hls(RGB(mx, mn, mn), h, l, s);
          t.push_back({l, s});
        }
      return t;
    }();
    return v;
  }

  // Get_HLS_RGB's arithmetic up to the hue: what a lightness and a
  // saturation give whatever the hue.
  static void paire(double L, double S, Paire& p, Exacte& e) {
    p = Paire{};
    e = Exacte{};
    const long double m2 = (L <= 0.5) ? L * (1.0L + S) : static_cast<long double>(L) + S - static_cast<long double>(L) * S;
    if (m2 <= 0) return;
    const long double m1 = 2.0L * L - m2;
    const long double s = (m2 - m1) / m2;
    e = Exacte{m1, m2, m2 * s};
    p.base[0] = static_cast<double>(m1) * 255.0 + 0.5;
    p.base[1] = static_cast<double>(m2) * 255.0 + 0.5;
    p.etendue = static_cast<double>(m2 * s) * 255.0;
    p.o1 = canal_exact(m1);
    p.o2 = canal_exact(m2);
  }

  // round(60 k / d) for 0 <= k <= d <= 255, halves to even as the rule
  // rounds; -1 on an exact half, where the extended reals' own error
  // decides.
  static const std::vector<std::int16_t>& soixantiemes() {
    static const std::vector<std::int16_t> t = [] {
      std::vector<std::int16_t> v(256 * 256, 0);
      for (std::int32_t d = 1; d < 256; ++d)
        for (std::int32_t k = 0; k <= d; ++k) {
          const std::int32_t n = 60 * k, q = n / d, reste = n % d;
          v[std::size_t(d * 256 + k)] = std::int16_t(2 * reste == d ? -1 : q + (2 * reste > d ? 1 : 0));
        }
      return v;
    }();
    return t;
  }

  // tcolorref_to_hls's hue, in whole degrees, from integers where they
  // decide it.
  static std::int32_t teinte(std::int32_t r, std::int32_t v, std::int32_t b, std::int32_t mx, std::int32_t mn) {
    const std::int32_t d = mx - mn;
    if (mx == 0 || d == 0) return 0;
    // The brightest channel (red first, then green, as the rule tests
    // them), then whether the one after it is the darkest: 300 + 60 b', 60 -
    // 60 g', 60 + 60 r', 180 - 60 b', 180 + 60 g', 300 - 60 r', where x' =
    // (max - x) / (max - min).
    const std::int32_t c[3] = {r, v, b};
    const std::int32_t m = r == mx ? 0 : v == mx ? 1 : 2;
    const std::int32_t suivant = m == 2 ? 0 : m + 1, autre = m == 0 ? 2 : m - 1;
    const bool plus = c[suivant] == mn;
    static constexpr std::int32_t kBases[3][2] = {{60, 300}, {180, 60}, {300, 180}};
    const std::int32_t k = mx - c[plus ? autre : suivant];
    static const std::vector<std::int16_t>& soixantiemes_ = soixantiemes();
    const std::int32_t arrondi = soixantiemes_[std::size_t(d * 256 + k)];
    if (arrondi < 0) {
      double h = 0, l = 0, s = 0;
      tcolorref_to_hls(RGB(r, v, b), h, l, s);
      return std::int32_t(h);
    }
    const std::int32_t base = kBases[m][plus ? 1 : 0];
    return (plus ? base + arrondi : base - arrondi) % 360;
  }

  TGenre_de_curseur genre_ = TGenre_de_curseur::lumiere;
  double coefficient_ = 0;
  bool a_remplir_ = false;
  Tables propres_;  // the lightness or saturation rule's pairs
  TGenre_de_curseur propres_pour_ = TGenre_de_curseur::teinte;  // none yet
  double coefficient_des_paires_ = -1;
  const Paire* paires_ = nullptr;
  const Exacte* exactes_ = nullptr;
  Teinte teintes_[360];
};

// The rule of `g` on one channel byte (the channel rules scale each
// channel alone): 256 answers, worked out once per move.
struct Table_des_canaux {
  std::uint8_t v[256];
  explicit Table_des_canaux(double coefficient) {
    for (std::int32_t i = 0; i < 256; ++i) v[i] = canal(i, coefficient);
  }
};

// Columns premiere..derniere of every row, row by row: the pixels of a row
// lie side by side in memory, those of a column a whole row apart. Each
// pixel gets exactly Regle_du_curseur's answer: the channel rules through
// their byte table, the HLS rules through `hls` (made here when nil; the
// bands share the one made for the move), from the prepared codes when
// there are some.
void colonnes(TGenre_de_curseur g, TFastBitmap2& cible, const TFastBitmap2& source, double coefficient,
              std::int32_t premiere, std::int32_t derniere, std::int32_t index, const Regle_hls_rapide* hls,
              const TCopie_preparee* preparee) {
  const bool suivi = index >= 0 && index < 32;
  if (suivi) table_de_progression[index].total = derniere - premiere;
  const std::int32_t h = std::min(cible.H, source.H);
  premiere = std::max(premiere, 0);
  derniere = std::min({derniere, cible.W - 1, source.W - 1});
  if (h <= 0 || premiere > derniere || cible.Scan0 == nullptr || source.Scan0 == nullptr) return;
  const auto progression = [&](std::int32_t y) {
    if (suivi && g != TGenre_de_curseur::teinte && (y & 63) == 0)
      table_de_progression[index].fait = std::int32_t(std::int64_t(derniere - premiere) * y / h);
  };
  const auto lignes = [&](auto pixel) {
    for (std::int32_t y = 0; y < h; ++y) {
      const std::uint8_t* s = source.Scan0 + std::intptr_t(y) * source.MLS + std::intptr_t(premiere) * 3;
      std::uint8_t* d = cible.Scan0 + std::intptr_t(y) * cible.MLS + std::intptr_t(premiere) * 3;
      for (std::int32_t x = premiere; x <= derniere; ++x, s += 3, d += 3) pixel(s, d);  // memory is B, G, R
      progression(y);
    }
  };
  const Table_des_canaux t(coefficient);
  switch (g) {
    case TGenre_de_curseur::alpha:
      lignes([&](const std::uint8_t* s, std::uint8_t* d) {
        d[0] = t.v[s[0]];
        d[1] = t.v[s[1]];
        d[2] = t.v[s[2]];
      });
      break;
    case TGenre_de_curseur::rouge:
    case TGenre_de_curseur::vert:
    case TGenre_de_curseur::bleu: {
      const int k = g == TGenre_de_curseur::rouge ? 2 : g == TGenre_de_curseur::vert ? 1 : 0;
      lignes([&](const std::uint8_t* s, std::uint8_t* d) {
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
        d[k] = t.v[s[k]];
      });
      break;
    }
    default: {
      std::unique_ptr<Regle_hls_rapide> propre;
      if (hls == nullptr) {
        propre = std::make_unique<Regle_hls_rapide>();
        propre->Regler(g, coefficient);
        hls = propre.get();
      }
      if (preparee != nullptr && preparee->Convient(source)) {
        for (std::int32_t y = 0; y < h; ++y) {
          const std::uint32_t* c = preparee->codes.get() + std::size_t(y) * std::size_t(preparee->W);
          std::uint8_t* d = cible.Scan0 + std::intptr_t(y) * cible.MLS + std::intptr_t(premiere) * 3;
          // Four bytes at a time, the fourth being the next pixel's, written
          // over just after; the band's last pixel of the row gets three.
          for (std::int32_t x = premiere; x < derniere; ++x, d += 3) {
            const std::uint32_t bgr = hls->depuis_le_code(c[x]);
            std::memcpy(d, &bgr, 4);
          }
          Regle_hls_rapide::ecrire(d, hls->depuis_le_code(c[derniere]));
          progression(y);
        }
      } else {
        lignes([&](const std::uint8_t* s, std::uint8_t* d) { (*hls)(s, d); });
      }
      break;
    }
  }
  if (suivi && g != TGenre_de_curseur::teinte) table_de_progression[index].fait = derniere - premiere;
}

// The codes of columns premiere..derniere of every row.
void coder_les_colonnes(const TFastBitmap2& source, TCopie_preparee& preparee, std::int32_t premiere,
                        std::int32_t derniere) {
  for (std::int32_t y = 0; y < preparee.H; ++y) {
    const std::uint8_t* s = source.Scan0 + std::intptr_t(y) * source.MLS + std::intptr_t(premiere) * 3;
    std::uint32_t* c = preparee.codes.get() + std::size_t(y) * std::size_t(preparee.W);
    for (std::int32_t x = premiere; x <= derniere; ++x, s += 3) c[x] = Regle_hls_rapide::code(s);
  }
}

// One band of a slider's rule; the hue workers report only their total.
class Thread_avec_un_coefficient : public TThread_appliquer_a_une_image {
 public:
  Thread_avec_un_coefficient(std::int32_t i, std::int32_t premiere, std::int32_t derniere, double c,
                             TGenre_de_curseur g, TFastBitmap2& cible, const TFastBitmap2& source,
                             const Regle_hls_rapide* hls, const TCopie_preparee* preparee)
      : TThread_appliquer_a_une_image(i, premiere, derniere), coefficient(c), genre(g), cible_(cible),
        source_(source), hls_(hls), preparee_(preparee) {}
  double coefficient;
  TGenre_de_curseur genre;

 protected:
  void Execute() override {
    colonnes(genre, cible_, source_, coefficient, commencement, finissement, index, hls_, preparee_);
    if (genre == TGenre_de_curseur::teinte) Sleep(1);
  }

 private:
  TFastBitmap2& cible_;
  const TFastBitmap2& source_;
  const Regle_hls_rapide* hls_;
  const TCopie_preparee* preparee_;
};

// One band of the work a move or a press does besides the pixels (the
// codes of a copy, the pairs of a rule): `tache` on its range.
class Thread_d_une_tache : public TThread_appliquer_a_une_image {
 public:
  Thread_d_une_tache(std::int32_t i, std::int32_t premiere, std::int32_t derniere,
                     const std::function<void(std::int32_t, std::int32_t)>& tache)
      : TThread_appliquer_a_une_image(i, premiere, derniere), tache_(tache) {}

 protected:
  void Execute() override { tache_(commencement, finissement); }

 private:
  const std::function<void(std::int32_t, std::int32_t)>& tache_;
};

// The processors a job over `w` columns gets: 1 (the interface thread) when
// there is one, when the job is no wider, with "Utilisation monocoeur", for
// the red and green rules, or while another dispatch runs (its waiter lets
// this thread work, and it owns the shared state).
std::int32_t coeurs_pour(std::int32_t w, TGenre_de_curseur g) {
  if (section_critique != nullptr) return 1;
  const std::int32_t coeurs = Get_Cpu_Count();
  if (coeurs <= 1 || coeurs >= w || trec_pref.bool_check_utilisation_monocoeur != 0 ||
      g == TGenre_de_curseur::rouge || g == TGenre_de_curseur::vert)
    return 1;
  return coeurs;
}

}  // namespace

bool TCopie_preparee::Convient(const TFastBitmap2& source) const {
  return codes != nullptr && source.W == W && source.H == H;
}

std::int32_t TCopie_preparee::Preparer(const TFastBitmap2& source) {
  W = H = 0;
  codes.reset();
  if (source.Scan0 == nullptr || source.W <= 0 || source.H <= 0) return 1;
  // Out of memory the moves read the source pixels, as without a preparation.
  codes = platform::make_large_array<std::uint32_t>(std::size_t(source.W) * std::size_t(source.H), false);
  if (codes == nullptr) return 1;
  W = source.W;
  H = source.H;
  const std::int32_t coeurs = coeurs_pour(W, TGenre_de_curseur::lumiere);
  if (coeurs == 1) {
    coder_les_colonnes(source, *this, 0, W - 1);
    return 1;
  }
  const std::function<void(std::int32_t, std::int32_t)> coder = [&](std::int32_t premiere, std::int32_t derniere) {
    coder_les_colonnes(source, *this, premiere, derniere);
  };
  return Dispatcher_les_colonnes(W, coeurs, true, Attente::seulement, nullptr,
                                 [&](std::int32_t i, std::int32_t premiere, std::int32_t derniere) {
                                   new Thread_d_une_tache(i, premiere, derniere, coder);
                                 });
}

std::int32_t Recolorer_en_bandes(TGenre_de_curseur g, TFastBitmap2& cible, const TFastBitmap2& source,
                                 double coefficient, const TCopie_preparee* preparee) {
  const std::int32_t w = std::min(cible.W, source.W);
  if (w <= 0 || cible.Scan0 == nullptr || source.Scan0 == nullptr) return 1;
  const std::int32_t coeurs = coeurs_pour(w, g);
  if (coeurs == 1) {
    colonnes(g, cible, source, coefficient, 0, w - 1, -1, nullptr, preparee);
    return 1;
  }
  // The interface thread's rule, kept from move to move (its pair table
  // too, for as long as the rule and the coefficient stay): a dispatch
  // cannot start while another runs, so nothing else uses it meanwhile.
  static Regle_hls_rapide regle;
  const Regle_hls_rapide* hls = nullptr;
  if (g == TGenre_de_curseur::lumiere || g == TGenre_de_curseur::teinte || g == TGenre_de_curseur::saturation) {
    regle.Regler(g, coefficient, false);
    if (regle.a_remplir()) {  // the lightness and saturation pairs of this coefficient, on the bands
      const std::function<void(std::int32_t, std::int32_t)> remplir = [&](std::int32_t premiere, std::int32_t derniere) {
        regle.Remplir_les_paires(std::size_t(premiere), std::size_t(derniere) + 1);
      };
      Dispatcher_les_colonnes(std::int32_t(Regle_hls_rapide::kPaires), coeurs, true, Attente::seulement, nullptr,
                              [&](std::int32_t i, std::int32_t premiere, std::int32_t derniere) {
                                new Thread_d_une_tache(i, premiere, derniere, remplir);
                              });
    }
    hls = &regle;
  }
  return Dispatcher_les_colonnes(w, coeurs, true, Attente::seulement, nullptr,
                                 [&](std::int32_t i, std::int32_t premiere, std::int32_t derniere) {
                                   new Thread_avec_un_coefficient(i, premiere, derniere, coefficient, g, cible, source,
                                                                  hls, preparee);
                                 });
}

// ---- TSlider -------------------------------------------------------------------------

namespace {

Tforme_TBitMap* image_selectionnee() {
  TCalque* calque = MainWindow_calque_actif();
  return calque != nullptr ? dynamic_cast<Tforme_TBitMap*>(calque->last_selection()) : nullptr;
}

std::unique_ptr<TBitmap> copie_de(Tforme_TBitMap* image) {
  auto copie = std::make_unique<TBitmap>();
  if (image != nullptr && image->BitMap != nullptr) copie->Assign(image->BitMap.get());
  return copie;
}


}  // namespace

TSlider::TSlider(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas)
    : TRectControle(gauche, haut, droite, bas, "", "", 0) {}

TSlider::~TSlider() {
  if (curseur_actif == this) curseur_actif = nullptr;
  try {
    copie_preparee.reset();
    une_image_d_origine.reset();
  } catch (...) {
    Signaler_l_echec("Libération des images du curseur");
  }
}

double TSlider::coefficient_au_point(TPoint p) const {
  const std::int32_t largeur = son_Rectangle.right - son_Rectangle.left;
  if (largeur <= 0) return 0;
  const double decalage = std::max(0, p.x - son_Rectangle.left);
  return std::clamp(decalage / double(largeur), 0.0, 1.0);
}

bool TSlider::clic(TPoint p, bool droit) {
  if (!dedans(p)) return false;
  if (droit) {
    if (WindowControle != nullptr) WindowControle->Send_Commande(133, 0);
  } else {
    debut_operation(p);
  }
  return true;
}

void TSlider::operation(TPoint) {}

void TSlider::debut_operation(TPoint p) {
  timer_debut = wutil::GetTickCount();
  curseur_actif = this;
  une_image_d_origine = std::make_unique<TBitmap>();
  copie_preparee.reset();
  if (Tforme_TBitMap* image = image_selectionnee()) {
    une_image_d_origine = copie_de(image);
    if (WindowControle != nullptr && WindowControle->hwindow != nullptr)
      SendMessageA(WindowControle->hwindow, WM_MOUSEMOVE, 0, LPARAM((p.y << 16) | (p.x & 0xFFFF)));
  }
}

void TSlider::Application_de_l_histogramme(bool toujours) {
  if (Disque_window == nullptr || !fenetres_de_couleur.recompter_l_histogramme) return;
  Tforme_TBitMap* image = image_selectionnee();
  if (!toujours && (image == nullptr || std::int64_t(image->BitMap->Width()) * image->BitMap->Height() > 307200)) return;
  fenetres_de_couleur.recompter_l_histogramme(*Disque_window);
}

void TSlider::fin_operation() {
  copie_preparee.reset();
  une_image_d_origine.reset();
  TCalque* calque = MainWindow_calque_actif();
  if (calque == nullptr) return;
  auto* moi = dynamic_cast<TSlider_Ligth*>(this);
  const std::int32_t texte = moi != nullptr ? moi->texte_d_annulation() : 0;
  if (Tforme_TBitMap* image = image_selectionnee(); image != nullptr && texte != 0) {
    image->Image_changee(moi->note() + " = " + " " + std::to_string(pas_round(coefficient * 100)) + " " + "%");
  }
  if (texte != 0 && Disque_window != nullptr && Disque_window->wmsg.col_dessin != nullptr)
    Disque_window->wmsg.col_dessin->Annul_Action_avec_une_chaine_et_un_temps_et_un_nombre_de_coeur(
        texte, std::int64_t(wutil::GetTickCount() - timer_debut), nb_core_use, TK_Pas_d_indication_du_temps);
  Application_de_l_histogramme(true);
  if (WindowControle != nullptr) WindowControle->Redraw(-1);
}

bool TSlider::wheel(TPoint p, TMessage& msg) {
  if (!dedans(p)) return false;
  const double facteur = touche(VK_CONTROL) ? 2 : touche(VK_SHIFT) ? 1.5 : 1.1;
  const std::int16_t delta = std::int16_t(HIWORD(msg.WParam));
  double c = delta > 0 ? coefficient * facteur : coefficient / facteur;
  c = std::clamp(c, 0.0, 1.0);
  coefficient = c;
  const TPoint forme{son_Rectangle.left + rnd((son_Rectangle.right - son_Rectangle.left) * c), p.y};
  if (MainWindow_calque_actif() != nullptr) {
    if (une_image_d_origine == nullptr || une_image_d_origine->Width() == 0) {
      une_image_d_origine = copie_de(image_selectionnee());
      copie_preparee.reset();
    }
    operation(forme);
    Application_de_l_histogramme(true);
  }
  coefficient = c;
  if (auto* moi = dynamic_cast<TSlider_Ligth*>(this))
    coefficients_des_curseurs[std::size_t(moi->genre())] = c;
  return true;
}

// ---- TSlider_Ligth and its kinds ------------------------------------------------------------

namespace {
std::int32_t interface_lue() { return RegGetPrivateProfileInt("Zizire N°15", "Interface tramak ou window", 0); }
}  // namespace

TSlider_Ligth::TSlider_Ligth(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas)
    : TSlider(gauche, haut, droite, bas) {
  _interface_ = interface_lue();
  coefficient = coefficients_des_curseurs[std::size_t(TGenre_de_curseur::lumiere)];
}

#define CURSEUR(Classe, genre_)                                                                            \
  Classe::Classe(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas)           \
      : TSlider_Ligth(gauche, haut, droite, bas) {                                                         \
    coefficient = coefficients_des_curseurs[std::size_t(TGenre_de_curseur::genre_)];                      \
  }
CURSEUR(TSlider_Teinte, teinte)
CURSEUR(TSlider_Saturation, saturation)
CURSEUR(TSlider_alpha, alpha)
CURSEUR(TSlider_rouge, rouge)
CURSEUR(TSlider_vert, vert)
CURSEUR(TSlider_bleu, bleu)
#undef CURSEUR

COLORREF TSlider_Ligth::get_color() const { return RGB(0, 255, 255); }

std::string TSlider_Ligth::texte_de_la_valeur() const {
  char t[32] = {};
  if (genre() == TGenre_de_curseur::teinte)
    return std::string(Real_to_pchar_format(coefficient * 360, t, 3, 1)) + " " + "°";
  return std::string(Real_to_pchar_format(coefficient * 100, t, 3, 1)) + " " + "%";
}

void TSlider_Ligth::operation(TPoint p) {
  const TGenre_de_curseur g = genre();
  const bool hls = g == TGenre_de_curseur::lumiere || g == TGenre_de_curseur::teinte || g == TGenre_de_curseur::saturation;
  if (g == TGenre_de_curseur::teinte || g == TGenre_de_curseur::saturation) {
    if (!dedans(p) && !bouton_gauche_du_centre) return;
  } else if (!hls && !dedans(p)) {
    return;
  }
  if (g == TGenre_de_curseur::teinte) rectangle_du_curseur_de_teinte = son_Rectangle;
  const std::int32_t debut = wutil::GetTickCount();
  coefficient = coefficient_au_point(p);
  if (g == TGenre_de_curseur::teinte && WindowControle != nullptr) {
    // One orientation display of the hue: the previous move's is reused.
    Tvisualisation_orientation_rotation* vue = nullptr;
    for (std::int32_t i = 0; i < WindowControle->nombre_de_widgets() && vue == nullptr; ++i)
      vue = dynamic_cast<Tvisualisation_orientation_rotation*>(WindowControle->widget(i));
    if (vue == nullptr) {
      vue = new Tvisualisation_orientation_rotation(4, 4, coefficient * 2 * M_PI);
      WindowControle->Ajouter(vue);
    }
    vue->un_angle = coefficient * 2 * M_PI;
  }
  coefficients_des_curseurs[std::size_t(g)] = coefficient;
  if (WindowControle != nullptr) {
    if (hls) {
      WindowControle->Redraw(-1);
    } else if (WindowControle->hwindow != nullptr) {
      InvalidateRect(WindowControle->hwindow, nullptr, FALSE);
      UpdateWindow(WindowControle->hwindow);
    }
  }
  Tforme_TBitMap* image = image_selectionnee();
  // The copy belongs to the picture selected at the press: another picture
  // (or none) means the drag is over for the pixels; the time is still said.
  const bool recolorer = image != nullptr && une_image_d_origine != nullptr &&
                         une_image_d_origine->Width() == image->BitMap->Width() &&
                         une_image_d_origine->Height() == image->BitMap->Height();
  TOutilWindowBitmap* peinture = Disque_window != nullptr ? Disque_window->Fenetre_de_peinture() : nullptr;
  if (recolorer && hls && peinture != nullptr && peinture->my_FloodFill != nullptr && peinture->my_FloodFill->A_une_region()) {
    TFloodFill& f = *peinture->my_FloodFill;
    // The strip shows the opacity kind the recolouring uses, and the kind's
    // "Opaciter" state follows the buttons.
    peinture->set_etat_bouton_deselectionner();
    peinture->opacite_selected = true;
    peinture->Actualiser_l_etat_de_la_peinture();
    if (peinture->hwindow != nullptr) InvalidateRect(peinture->hwindow, nullptr, FALSE);
    // No wait cursor during the recolouring; the engine's clock cursor
    // follows the progress preference, so that one is off too.
    const LongBool attente = trec_pref.bool_check_afficher_le_curseur_d_attente;
    const LongBool progression = trec_pref.bool_check_afficher_la_progression;
    trec_pref.bool_check_afficher_le_curseur_d_attente = 0;
    trec_pref.bool_check_afficher_la_progression = 0;
    f.une_image_rapide_seconde.Free();
    f.une_image_rapide_seconde.Init(une_image_d_origine.get());
    f.une_image_rapide.Copy(image->BitMap.get());
    f.type_de_remplissage = TDR_Floodfill(1);
    if (g == TGenre_de_curseur::lumiere)
      f.Dess_FloodFill(true, 0, 2 * coefficient, 1);
    else if (g == TGenre_de_curseur::teinte)
      f.Dess_FloodFill(true, 360 * coefficient, 1, 1);
    else
      f.Dess_FloodFill(true, 0, 1, 2 * coefficient);
    trec_pref.bool_check_afficher_la_progression = progression;
    trec_pref.bool_check_afficher_le_curseur_d_attente = attente;
    // The engine's views go with the move: the next move binds them again,
    // and the copy of the press picture is not left to the engine.
    f.une_image_rapide_seconde.Free();
    f.une_image_rapide = TFastBitmap2{};
    nb_core_use = 1;
  } else if (recolorer) {
    TFastBitmap2 cible, source;
    cible.Copy(image->BitMap.get());
    source.Copy(une_image_d_origine.get());
    // Every move of a drag starts again from the same copy: what the HLS
    // rules need of it is worked out once, by the first move.
    if (hls && (copie_preparee == nullptr || !copie_preparee->Convient(source))) {
      copie_preparee = std::make_unique<TCopie_preparee>();
      copie_preparee->Preparer(source);
    }
    nb_core_use = Recolorer_en_bandes(g, cible, source, coefficient, hls ? copie_preparee.get() : nullptr);
    Application_de_l_histogramme(false);
  }
  if (Disque_window != nullptr) {
    if (g == TGenre_de_curseur::saturation) Disque_window->Invalidate();
    Disque_window->Invalide_seulement_le_rectangle_de_la_selection(false, true);
    static const char* const kLibelles[] = {"Light", "Teinte", "Saturation", "Alpha", "Rouge", "Vert", "Bleu"};
    std::string libelle = kLibelles[std::size_t(g)];
    if (g == TGenre_de_curseur::teinte) libelle += std::to_string(Get_Cpu_Count());
    Disque_window->Afficher_le_temps(std::int64_t(wutil::GetTickCount() - debut), libelle);
  }
  Unit_status::Show_time_during_of_operation(debut, nb_core_use);
}

void TSlider_Ligth::paint(HDC dc, const TRect&) {
  const TRect& r = son_Rectangle;
  POINT c{0, 0};
  GetCursorPos(&c);
  if (WindowControle != nullptr) ScreenToClient(WindowControle->hwindow, &c);
  const bool dessus = c.x >= r.left && c.x < r.right && c.y >= r.top && c.y < r.bottom;
  const std::int32_t largeur = r.right - r.left;
  const std::int32_t milieu = (r.top + r.bottom) / 2;
  if (_interface_ == 2) {
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
  } else {
    HPEN pen = CreatePen(PS_SOLID, 1, dessus ? RGB(255, 255, 255) : RGB(34, 72, 166));
    HGDIOBJ ancien = SelectObject(dc, pen);
    for (std::int32_t k : {1, 2}) {
      MoveToEx(dc, r.left, milieu + k, nullptr);
      LineTo(dc, r.right, milieu + k);
    }
    SelectObject(dc, ancien);
    DeleteObject(pen);
  }
  const std::int32_t x = r.left + rnd(largeur * coefficient);
  if (_interface_ == 2) {
    // The modern knob: four smoothed, partly transparent discs shading from
    // a pale rim to a brighter centre.
    Gdiplus::Graphics g(dc);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    const float gauche = float(r.left + largeur * coefficient);
    for (std::int32_t n = 8; n >= 5; --n) {
      const auto rv = std::uint8_t((16 * n + 128) % 256);
      Gdiplus::SolidBrush b(Gdiplus::Color(std::uint8_t(255 - 16 * (8 - n)), rv, rv, std::uint8_t(255 - 6 * n)));
      g.FillEllipse(&b, gauche + float(n - 4), float(r.top + n - 4), float(n), float(n));
    }
  } else {
    const bool sur_le_bouton = c.x >= x - 6 && c.x < x + 10 && c.y >= r.top + 3 && c.y < r.top + 19;
    rozo_puce(dc, x - 6, r.top + 3, sur_le_bouton, get_color());
  }
  HFONT f = Get_MakeDefaultCalibri(20, false);
  HGDIOBJ ancienne = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  const std::string t = texte_de_la_valeur();
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
  const std::int32_t gauche = coefficient >= 0.5 ? r.left + 2 : r.right - s.cx - 3;
  SetTextColor(dc, RGB(255, 255, 255));
  TextOutA(dc, gauche, r.top - 7, t.c_str(), int(t.size()));
  SetTextColor(dc, RGB(0, 0, 0));
  TextOutA(dc, gauche + 1, r.top - 6, t.c_str(), int(t.size()));
  SelectObject(dc, ancienne);
  DeleteObject(f);
}

// ---- captions -------------------------------------------------------------------------------

TSlider_libeller::TSlider_libeller(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas,
                                   const std::string& libelle)
    : TSlider_Ligth(gauche, haut, droite, bas) {
  libeler = libelle;
}

void TSlider_libeller::paint(HDC dc, const TRect&) {
  HFONT f = Get_MakeDefaultCalibri(16, false);
  HGDIOBJ a = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  text(dc);
  SelectObject(dc, a);
  DeleteObject(f);
}

TSlider_libeller_couleur::TSlider_libeller_couleur(std::int32_t gauche, std::int32_t haut, std::int32_t droite,
                                                   std::int32_t bas, const std::string& libelle, COLORREF couleur)
    : TSlider_libeller(gauche, haut, droite, bas, libelle), une_couleur(couleur) {}

// Written as the plain caption, in the scheme's colours: the colour it is
// made with is kept, not painted.
void TSlider_libeller_couleur::paint(HDC dc, const TRect& client) { TSlider_libeller::paint(dc, client); }
