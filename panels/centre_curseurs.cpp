// The colour sliders: their rules, the band workers that apply them, and
// the widgets (drag, wheel, painting, captions).
#include "panels/centre_curseurs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "bitmap/floodfill.h"          // TFloodFill
#include "bitmap/forme_bitmap.h"       // Tforme_TBitMap
#include "foundation/hls_rvb.h"        // tcolorref_to_hls, Get_HLS_RGB
#include "foundation/pascal_math.h"     // pas_round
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
#include "platform/vcl/graphics.h"     // TBitmap
#include "platform/win/win.h"
#include "view/disque_window.h"
#include "view/fenetres_de_couleur.h"  // recompter_l_histogramme
#include "view/outil_window_bitmap.h"  // TOutilWindowBitmap

double coefficients_des_curseurs[kNombreDeGenresDeCurseur] = {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
TSlider* curseur_actif = nullptr;

// ---- rules ---------------------------------------------------------------------------

namespace {

std::uint8_t canal(std::int32_t v, double coefficient) {
  return std::uint8_t(std::min<long>(255, std::lround(double(v) * 2 * coefficient)));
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
        h = double(std::lround(h + 360 * coefficient) % 360);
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

std::vector<TBande_de_colonnes> Bandes_de_colonnes(std::int32_t largeur, std::int32_t coeurs) {
  std::vector<TBande_de_colonnes> bandes;
  if (largeur <= 0 || coeurs <= 0) return bandes;
  const std::int32_t bande = (largeur - 1) / coeurs;
  for (std::int32_t i = 0; i < coeurs; ++i)
    bandes.push_back({bande * i, i == coeurs - 1 ? largeur - 1 : bande * (i + 1) - 1});
  return bandes;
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
// once per move for the 32,896 (brightest, darkest) pairs with the same
// extended arithmetic as the rule. Per pixel remain the hue, in integers,
// and the middle channel, in doubles. Where those cannot decide a rounding
// (a hue on an exact half of a degree, a middle channel within a millionth
// of a half) the rule's own extended arithmetic decides it: the answers are
// the rule's, bit for bit.
class Regle_hls_rapide {
 public:
  Regle_hls_rapide(TGenre_de_curseur g, double coefficient) {
    static const std::vector<Lumiere_saturation> ls = lumieres_et_saturations();
    paires_.resize(ls.size());
    exactes_.resize(ls.size());
    for (std::size_t i = 0; i < ls.size(); ++i) {
      double l = ls[i].l, s = ls[i].s;
      if (g == TGenre_de_curseur::lumiere) l = std::min(1.0, l * 2 * coefficient);
      if (g == TGenre_de_curseur::saturation) s = std::min(1.0, s * 2 * coefficient);
      paire(l, s, paires_[i], exactes_[i]);
    }
    for (std::int32_t h = 0; h < 360; ++h) {
      double nouvelle = h;
      if (g == TGenre_de_curseur::teinte) nouvelle = double(std::lround(h + 360 * coefficient) % 360);
      const long double h6 = (nouvelle == 360.0 ? 0.0L : nouvelle / 360.0L) * 6.0L;
      const int n = static_cast<int>(h6);
      teintes_[h] = Teinte{n, static_cast<double>(h6 - n), h6 - n};
    }
  }

  // Channels in memory order (blue, green, red), as the scan lines hold them.
  void operator()(const std::uint8_t* source, std::uint8_t* cible) const {
    const std::int32_t r = source[2], v = source[1], b = source[0];
    const std::int32_t mx = std::max({r, v, b}), mn = std::min({r, v, b});
    const std::size_t k = std::size_t(mx * (mx + 1) / 2 + mn);
    const Paire& p = paires_[k];
    if (p.noire) {
      cible[0] = cible[1] = cible[2] = 0;
      return;
    }
    const Teinte& t = teintes_[teinte(r, v, b, mx, mn)];
    const bool montante = (t.sextant & 1) == 0;
    // y + 0.5 truncated is y rounded; its fraction near 0 is y near a half.
    const double z = (montante ? p.m1 + p.m2s * t.f : p.m2 - p.m2s * t.f) * 255.0 + 0.5;
    std::int32_t o = std::int32_t(z);
    const double fraction = z - o;
    if (fraction < 1e-6 || fraction > 1 - 1e-6) {  // too near a half for doubles: the rule's own arithmetic
      const Exacte& e = exactes_[k];
      const long double w = e.m2s * t.f_exacte;
      o = canal_exact(montante ? e.m1 + w : e.m2 - w);
    }
    // Per sextant, which of (darkest, middle, brightest) each channel takes.
    static constexpr std::uint8_t kPlaces[6][3] = {{2, 1, 0}, {1, 2, 0}, {0, 2, 1}, {0, 1, 2}, {1, 0, 2}, {2, 0, 1}};
    const std::uint8_t valeurs[3] = {p.o1, std::uint8_t(std::clamp(o, 0, 255)), p.o2};
    const std::uint8_t* places = kPlaces[t.sextant];
    cible[2] = valeurs[places[0]];
    cible[1] = valeurs[places[1]];
    cible[0] = valeurs[places[2]];
  }

 private:
  struct Lumiere_saturation {
    double l, s;
  };
  struct Paire {
    double m1 = 0, m2 = 0, m2s = 0;  // the darkest and brightest outputs, and their span
    std::uint8_t o1 = 0, o2 = 0;     // m1 and m2 as channels
    bool noire = false;              // black whatever the hue
  };
  struct Exacte {  // the same in extended reals, for the roundings doubles cannot decide
    long double m1 = 0, m2 = 0, m2s = 0;
  };
  struct Teinte {
    int sextant = 0;
    double f = 0;
    long double f_exacte = 0;
  };

  static std::uint8_t canal_exact(long double x) {
    return std::uint8_t(std::clamp<std::int64_t>(pas_round(static_cast<double>(x) * 255.0L), 0, 255));
  }

  // The lightness and saturation of each (brightest, darkest) pair.
  static std::vector<Lumiere_saturation> lumieres_et_saturations() {
    std::vector<Lumiere_saturation> v;
    v.reserve(256 * 257 / 2);
    for (std::int32_t mx = 0; mx < 256; ++mx)
      for (std::int32_t mn = 0; mn <= mx; ++mn) {
        double h = 0, l = 0, s = 0;
        tcolorref_to_hls(RGB(mx, mn, mn), h, l, s);
        v.push_back({l, s});
      }
    return v;
  }

  // Get_HLS_RGB's arithmetic up to the hue: what a lightness and a
  // saturation give whatever the hue.
  static void paire(double L, double S, Paire& p, Exacte& e) {
    const long double m2 = (L <= 0.5) ? L * (1.0L + S) : static_cast<long double>(L) + S - static_cast<long double>(L) * S;
    if (m2 <= 0) {
      p.noire = true;
      return;
    }
    const long double m1 = 2.0L * L - m2;
    const long double s = (m2 - m1) / m2;
    e = Exacte{m1, m2, m2 * s};
    p.m1 = static_cast<double>(m1);
    p.m2 = static_cast<double>(m2);
    p.m2s = static_cast<double>(m2 * s);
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
  std::int32_t teinte(std::int32_t r, std::int32_t v, std::int32_t b, std::int32_t mx, std::int32_t mn) const {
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
    const std::int32_t arrondi = soixantiemes_[std::size_t(d * 256 + k)];
    if (arrondi < 0) {
      double h = 0, l = 0, s = 0;
      tcolorref_to_hls(RGB(r, v, b), h, l, s);
      return std::int32_t(h);
    }
    const std::int32_t base = kBases[m][plus ? 1 : 0];
    return (plus ? base + arrondi : base - arrondi) % 360;
  }

  const std::vector<std::int16_t>& soixantiemes_ = soixantiemes();
  std::vector<Paire> paires_;
  std::vector<Exacte> exactes_;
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
// bands share the one made for the move).
void colonnes(TGenre_de_curseur g, TFastBitmap2& cible, const TFastBitmap2& source, double coefficient,
              std::int32_t premiere, std::int32_t derniere, std::int32_t index, const Regle_hls_rapide* hls) {
  const bool suivi = index >= 0 && index < 32;
  if (suivi) table_de_progression[index].total = derniere - premiere;
  const std::int32_t h = std::min(cible.H, source.H);
  premiere = std::max(premiere, 0);
  derniere = std::min({derniere, cible.W - 1, source.W - 1});
  if (h <= 0 || premiere > derniere || cible.Scan0 == nullptr || source.Scan0 == nullptr) return;
  const auto lignes = [&](auto pixel) {
    for (std::int32_t y = 0; y < h; ++y) {
      const std::uint8_t* s = source.Scan0 + std::intptr_t(y) * source.MLS + std::intptr_t(premiere) * 3;
      std::uint8_t* d = cible.Scan0 + std::intptr_t(y) * cible.MLS + std::intptr_t(premiere) * 3;
      for (std::int32_t x = premiere; x <= derniere; ++x, s += 3, d += 3) pixel(s, d);  // memory is B, G, R
      if (suivi && g != TGenre_de_curseur::teinte && (y & 63) == 0)
        table_de_progression[index].fait = std::int32_t(std::int64_t(derniere - premiere) * y / h);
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
      if (hls == nullptr) hls = (propre = std::make_unique<Regle_hls_rapide>(g, coefficient)).get();
      lignes([&](const std::uint8_t* s, std::uint8_t* d) { (*hls)(s, d); });
      break;
    }
  }
  if (suivi && g != TGenre_de_curseur::teinte) table_de_progression[index].fait = derniere - premiere;
}

// One band of a slider's rule; the hue workers report only their total.
class Thread_avec_un_coefficient : public TThread_appliquer_a_une_image {
 public:
  Thread_avec_un_coefficient(std::int32_t i, std::int32_t premiere, std::int32_t derniere, double c,
                             TGenre_de_curseur g, TFastBitmap2& cible, const TFastBitmap2& source,
                             const Regle_hls_rapide* hls)
      : TThread_appliquer_a_une_image(i, premiere, derniere), coefficient(c), genre(g), cible_(cible),
        source_(source), hls_(hls) {}
  double coefficient;
  TGenre_de_curseur genre;

 protected:
  void Execute() override {
    colonnes(genre, cible_, source_, coefficient, commencement, finissement, index, hls_);
    if (genre == TGenre_de_curseur::teinte) Sleep(1);
  }

 private:
  TFastBitmap2& cible_;
  const TFastBitmap2& source_;
  const Regle_hls_rapide* hls_;
};

}  // namespace

std::int32_t Recolorer_en_bandes(TGenre_de_curseur g, TFastBitmap2& cible, const TFastBitmap2& source,
                                 double coefficient) {
  const std::int32_t w = std::min(cible.W, source.W);
  if (w <= 0 || cible.Scan0 == nullptr || source.Scan0 == nullptr) return 1;
  // A dispatch already running (its waiter lets this thread work) owns the
  // shared state: this one stays on the interface thread.
  const bool dispatch_en_cours = section_critique != nullptr;
  const std::int32_t coeurs = dispatch_en_cours ? 1 : Get_Cpu_Count();
  if (coeurs <= 1 || coeurs >= w || trec_pref.bool_check_utilisation_monocoeur != 0 ||
      g == TGenre_de_curseur::rouge || g == TGenre_de_curseur::vert) {
    colonnes(g, cible, source, coefficient, 0, w - 1, -1, nullptr);
    return 1;
  }
  std::unique_ptr<Regle_hls_rapide> hls;
  if (g == TGenre_de_curseur::lumiere || g == TGenre_de_curseur::teinte || g == TGenre_de_curseur::saturation)
    hls = std::make_unique<Regle_hls_rapide>(g, coefficient);
  nombre_de_coeur = coeurs;
  section_critique = new TCriticalSection;
  thread_en_cours = coeurs;
  auto* attente = new TSeulement_Wait;
  const auto bandes = Bandes_de_colonnes(w, coeurs);
  for (std::int32_t i = 0; i < coeurs; ++i)
    new Thread_avec_un_coefficient(i, bandes[std::size_t(i)].premiere, bandes[std::size_t(i)].derniere, coefficient,
                                   g, cible, source, hls.get());
  attente->WaitFor();
  delete attente;
  delete section_critique;
  section_critique = nullptr;
  return coeurs;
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

bool touche(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

}  // namespace

TSlider::TSlider(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas)
    : TRectControle(gauche, haut, droite, bas, "", "", 0) {}

TSlider::~TSlider() {
  if (curseur_actif == this) curseur_actif = nullptr;
  try {
    une_image_d_origine.reset();
  } catch (...) {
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
  une_image_d_origine.reset();
  TCalque* calque = MainWindow_calque_actif();
  if (calque == nullptr) return;
  auto* moi = dynamic_cast<TSlider_Ligth*>(this);
  const std::int32_t texte = moi != nullptr ? moi->texte_d_annulation() : 0;
  if (Tforme_TBitMap* image = image_selectionnee(); image != nullptr && texte != 0) {
    image->Enregister_un_fichier_temporaire();
    if (image->propriete_exif == nullptr) image->propriete_exif = std::make_unique<TStringList_Unique>();
    if (image->propriete_exif->Count() == 0) image->propriete_exif->Add("Traitement pour cette photographie");
    image->propriete_exif->Add(moi->note() + " = " + " " + std::to_string(std::lround(coefficient * 100)) + " " + "%");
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
  const TPoint forme{son_Rectangle.left + std::int32_t(std::lround((son_Rectangle.right - son_Rectangle.left) * c)), p.y};
  if (MainWindow_calque_actif() != nullptr) {
    if (une_image_d_origine == nullptr || une_image_d_origine->Width() == 0)
      une_image_d_origine = copie_de(image_selectionnee());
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
  // (or none) means the drag is over for the pixels.
  if (image == nullptr || une_image_d_origine == nullptr || une_image_d_origine->Width() != image->BitMap->Width() ||
      une_image_d_origine->Height() != image->BitMap->Height())
    return;
  TOutilWindowBitmap* peinture = Disque_window != nullptr ? Disque_window->Fenetre_de_peinture() : nullptr;
  if (hls && peinture != nullptr && peinture->my_FloodFill != nullptr && peinture->my_FloodFill->A_une_region()) {
    TFloodFill& f = *peinture->my_FloodFill;
    peinture->set_etat_bouton_deselectionner();
    if (peinture->hwindow != nullptr) InvalidateRect(peinture->hwindow, nullptr, FALSE);
    const LongBool attente = trec_pref.bool_check_afficher_le_curseur_d_attente;
    trec_pref.bool_check_afficher_le_curseur_d_attente = 0;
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
    trec_pref.bool_check_afficher_le_curseur_d_attente = attente;
    nb_core_use = 1;
  } else {
    TFastBitmap2 cible, source;
    cible.Copy(image->BitMap.get());
    source.Copy(une_image_d_origine.get());
    nb_core_use = Recolorer_en_bandes(g, cible, source, coefficient);
    Application_de_l_histogramme(false);
  }
  if (Disque_window != nullptr) {
    if (g == TGenre_de_curseur::saturation) Disque_window->Invalidate();
    Disque_window->Invalide_seulement_le_rectangle_de_la_selection(false, true);
    static const char* const kLibelles[] = {"Light", "Teinte", "Saturation", "Alpha", "Rouge", "Vert", "Bleu"};
    std::string libelle = kLibelles[std::size_t(g)];
    if (g == TGenre_de_curseur::teinte) libelle += std::to_string(nb_core_use);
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
  const std::int32_t x = r.left + std::int32_t(std::lround(largeur * coefficient));
  if (_interface_ == 2) {
    for (std::int32_t n = 8; n >= 5; --n) {
      const std::uint8_t rv = std::uint8_t((16 * n + 128) % 256);
      HBRUSH b = CreateSolidBrush(RGB(rv, rv, 255 - 6 * n));
      HGDIOBJ a = SelectObject(dc, b);
      Ellipse(dc, x + n - 4, r.top + n - 4, x + 2 * n - 4, r.top + 2 * n - 4);
      SelectObject(dc, a);
      DeleteObject(b);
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

void TSlider_libeller_couleur::paint(HDC dc, const TRect&) {
  HFONT f = Get_MakeDefaultCalibri(16, false);
  HGDIOBJ a = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, une_couleur);
  textxy(dc, son_Rectangle.left, son_Rectangle.top);
  SelectObject(dc, a);
  DeleteObject(f);
}
