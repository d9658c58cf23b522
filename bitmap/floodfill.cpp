// The tolerance flood fill: point queue, tolerance test, walk, the rules of
// the ten kinds and their rendering on the calling thread or in bands.
//
// Index
//   1. the point queue
//   2. switches and shared state
//   3. the rules of the kinds
//   4. the engine: construction, test, walk
//   5. the rendering pass
//   6. band workers

#include "bitmap/floodfill.h"

#include <algorithm>  // min, max
#include <array>      // per-channel answers
#include <cmath>      // cos, sin, abs, fmod
#include <cstdlib>    // abs
#include <iterator>   // begin, end
#include <new>        // bad_alloc

#include "bitmap/curseur_au_dessin.h"    // curseur_au_dessin
#include "bitmap/forme_bitmap.h"         // Tforme_TBitMap
#include "bitmap/forme_bitmap_effets.h"  // Dispatcher_les_colonnes
#include "bitmap/menu_texture.h"        // Charger_une_texture
#include "bitmap/pixels_rvb.h"           // R, G, B, rvb
#include "foundation/hls_rvb.h"          // tcolorref_to_hls, Get_HLS_RGB
#include "foundation/interpolation.h"    // IN_Between_longint_RGB, IN_Between_longint_HLS
#include "foundation/my_math.h"          // DistDroite
#include "foundation/pascal_math.h"      // pas_round
#include "foundation/trec_pref.h"        // trec_pref
#include "foundation/uregedit.h"         // "Couleurs identiques"
#include "foundation/utile.h"            // idistance, angle_degree
#include "foundation/wutil.h"            // GetTickCount
#include "framework/help_pages.h"        // setcursor_wait, Show_horloge_curseur
#include "framework/message_box.h"       // MessageBox
#include "framework/status_line.h"       // Unit_status
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "framework/wmain_services.h"    // wmain_services.redraw
#include "model/calque.h"                // TCalque
#include "model/col_plan.h"              // tcol_plan
#include "model/document_de_la_fenetre.h"  // Disque_window_dessin
#include "platform/vcl/exceptions.h"     // EOutOfMemory
#include "platform/vcl/graphics.h"       // TBitmap
#include "platform/win/dialogs.h"        // MB_OKCANCEL
#include "platform/win/win.h"            // GetKeyState, SetCursor

using namespace pixels_rvb;

namespace {
constexpr std::uint16_t kMessageCouleursIdentiques = 8391;
constexpr std::uint16_t kMessagePasAssezDeMemoire = 8202;
constexpr const char* kSection = "Zizire N°15";
constexpr std::int32_t kCoordonneeMaximale = 32767;
}  // namespace

// ---- 1. the point queue ---------------------------------------------------------------

std::int32_t Tmetatable::blocs_au_plus = 0;

node* TTableau::Clone() {
  auto* t = new TTableau;
  std::copy(std::begin(tableau), std::end(tableau), std::begin(t->tableau));
  return t;
}

Tmetatable::Tmetatable() : collection(std::make_unique<metalist>()) { collection->insert(new TTableau); }

Tmetatable::~Tmetatable() = default;

void Tmetatable::Add(std::int16_t x, std::int16_t y) {
  const std::int32_t bloc = position / kPointsParTableau;
  // Only the first point of a block may need a new one.
  if (position % kPointsParTableau == 0 && bloc >= collection->count()) {
    if (blocs_au_plus > 0 && collection->count() >= blocs_au_plus) throw EOutOfMemory("Out of memory");
    TTableau* t = nullptr;
    try {
      t = new TTableau;
    } catch (const std::bad_alloc&) {
      throw EOutOfMemory("Out of memory");
    }
    collection->insert(t);
  }
  auto* t = static_cast<TTableau*>(collection->at(bloc));
  if (t == nullptr) throw EOutOfMemory("Out of memory");  // the blocks were dropped under the queue
  t->tableau[position % kPointsParTableau] = T_xy{x, y};
  ++position;
}

void Tmetatable::Ajouter_une_ligne(std::int16_t x1, std::int16_t x2, std::int16_t y) {
  std::int32_t x = x1;
  while (x <= x2) {
    const std::int32_t bloc = position / kPointsParTableau, place = position % kPointsParTableau;
    if (place == 0 && bloc >= collection->count()) {
      Add(std::int16_t(x), y);  // appends the block, or throws with nothing more queued
      ++x;
      continue;
    }
    auto* t = static_cast<TTableau*>(collection->at(bloc));
    if (t == nullptr) throw EOutOfMemory("Out of memory");
    const std::int32_t n = std::min(x2 - x + 1, kPointsParTableau - place);
    T_xy* p = t->tableau + place;
    for (std::int32_t i = 0; i < n; ++i) p[i] = T_xy{std::int16_t(x + i), y};
    x += n;
    position += n;
  }
}

T_xy Tmetatable::At(std::int32_t index) const {
  if (index < 0) return T_xy{};
  const std::int32_t bloc = index / kPointsParTableau;
  if (bloc >= collection->count()) return T_xy{};
  return static_cast<const TTableau*>(collection->at(bloc))->tableau[index % kPointsParTableau];
}

namespace {

// Reads the queue in order, block by block: `At` would look the block up
// again for each of millions of points. Blocks are never moved, so the
// walk may append while it reads.
class Lecteur_de_file {
 public:
  explicit Lecteur_de_file(const Tmetatable& q) : q_(q) {}
  T_xy operator()(std::int32_t i) {
    const std::int32_t bloc = i / kPointsParTableau;
    if (bloc != bloc_) {
      bloc_ = bloc;
      const auto* t = static_cast<const TTableau*>(q_.collection->at(bloc));
      points_ = t != nullptr ? t->tableau : nullptr;
    }
    return points_ != nullptr && i >= 0 ? points_[i % kPointsParTableau] : T_xy{};
  }

 private:
  const Tmetatable& q_;
  std::int32_t bloc_ = -1;
  const T_xy* points_ = nullptr;
};

}  // namespace

// ---- 2. switches and shared state -------------------------------------------------------

bool Tolerance_rvb = true;
bool Tolerance_rouge = true;
bool Tolerance_vert = true;
bool Tolerance_bleu = true;
bool Tolerance_teinte = false;
bool Tolerance_lumiere = false;
bool Tolerance_exclusif = false;

TEtat_de_la_peinture etat_de_la_peinture;

// ---- 3. the rules of the kinds ------------------------------------------------------------

namespace {

// Kind 1: the pixel recoloured in HLS. A pure light factor multiplies the
// channels instead (the control centre's light slider): one rule for the
// calling thread and the bands.
COLORREF regle_opacite(const TRegle_du_remplissage& r, COLORREF p) {
  if (r.hue_value == 0 && r.lum_value != 1 && r.sat_value == 1) {
    auto canal = [&](std::int32_t v) { return std::int32_t(std::min<std::int64_t>(255, pas_round(v * r.lum_value))); };
    return rvb(canal(R(p)), canal(G(p)), canal(B(p)));
  }
  double h, l, s;
  tcolorref_to_hls(p, h, l, s);
  std::int64_t hh = pas_round(h + r.hue_value) % 360;
  if (hh < 0) hh += 360;
  const double l2 = r.opaciter ? std::min(1.0, r.lum_depart * l * r.lum_value) : std::min(1.0, r.lum_depart + l);
  const double s2 = std::min(1.0, s * r.sat_value);
  return Get_HLS_RGB(double(hh), l2, s2);
}

COLORREF tuile(const TFastBitmap2& f, std::int32_t x, std::int32_t y) {
  return f.GetPixel_in_limite(x % f.W, y % f.H);
}

}  // namespace

namespace {

// The distance a blending kind reads at (x, y), and the total it blends
// over; false for the kinds that do not blend along a distance.
bool distance_du_degrade(const TRegle_du_remplissage& r, std::int32_t x, std::int32_t y, std::int32_t& d,
                         std::int32_t& total) {
  switch (r.genre) {
    case TDR_Gradian:
    case TDR_Circulaire:
      d = idistance(x, y, r.xx, r.yy);
      total = r.maximum;
      return true;
    case TDR_vertical:
      d = std::abs(x - r.xx);
      total = r.maximum_hori;
      return true;
    case TDR_Horizontal:
      d = std::abs(y - r.yy);
      total = r.maximum_verti;
      return true;
    case TDR_Inclinaison:
      d = std::int32_t(std::abs(pas_round(DistDroite(x, y, r.d_un_point, r.a_un_autre))));
      total = r.maximum;
      return true;
    default:
      return false;
  }
}

COLORREF melange(const TRegle_du_remplissage& r, std::int32_t d, std::int32_t total) {
  // The circular kind blends in HLS, so equal colours make a full rainbow ring.
  if (r.genre == TDR_Circulaire) return IN_Between_longint_HLS(r.F, r.A, d, total);
  return IN_Between_longint_RGB(r.F, r.A, d, total);
}

}  // namespace

void Preparer_les_teintes(TRegle_du_remplissage& r, std::int32_t points) {
  r.teintes.reset();
  std::int32_t d = 0, total = 0;
  if (!distance_du_degrade(r, r.xx, r.yy, d, total) || total < 0 || total >= points) return;
  auto t = std::make_shared<std::vector<COLORREF>>(std::size_t(total) + 1);
  for (std::int32_t i = 0; i <= total; ++i) (*t)[std::size_t(i)] = melange(r, i, total);
  r.teintes = std::move(t);
}

bool Couleur_du_remplissage(const TRegle_du_remplissage& r, std::int32_t x, std::int32_t y, COLORREF p,
                            COLORREF& sortie) {
  if (std::int32_t d = 0, total = 0; distance_du_degrade(r, x, y, d, total)) {
    if (r.teintes && d >= 0 && std::size_t(d) < r.teintes->size())
      sortie = (*r.teintes)[std::size_t(d)];
    else
      sortie = melange(r, d, total);
    return true;
  }
  switch (r.genre) {
    case TDR_Simple:
      return false;
    case TDR_Opacity:
      sortie = regle_opacite(r, p);
      return true;
    case TDR_Rainbow:
      sortie = Get_HLS_RGB(angle_degree(x, y, r.xx, r.yy), 0.5, 1.0);
      return true;
    case TDR_Texture:
      if (r.texture == nullptr || r.texture->Scan0 == nullptr || r.texture->W <= 0 || r.texture->H <= 0) return false;
      sortie = tuile(*r.texture, x, y);
      return true;
    case TDR_Graphique:
      if (r.motif == nullptr || r.motif->Scan0 == nullptr || r.motif->W <= 0 || r.motif->H <= 0) return false;
      sortie = tuile(*r.motif, x, y);
      return true;
    default:
      break;
  }
  return false;
}

// ---- 4. the engine: construction, test, walk -----------------------------------------------

TFloodFill::TFloodFill(HWND window, Tforme_TBitMap* image, std::int32_t x, std::int32_t y, TDR_Floodfill kind,
                       COLORREF color_depart, COLORREF color_remplissage, COLORREF color_darriver,
                       std::int32_t angle, std::int32_t tolerance_pourcent, bool instant, const char* texture,
                       bool hls)
    : ma_forme_changer(image), fenetre_(window) {
  time_begin = wutil::GetTickCount();
  condition_hls = hls;
  const HCURSOR avant = setcursor_wait();
  instantannement = instant;
  try {
    Construire(x, y, kind, color_depart, color_remplissage, color_darriver, angle, tolerance_pourcent, texture);
  } catch (const std::exception& e) {
    // The shape keeps what was copied into it; the failure is said, not hidden.
    Unit_status::Show_a_message_court(std::string("Remplissage interrompu : ") + e.what(), kStatusRouge, -1);
  } catch (...) {
    Unit_status::Show_a_message_court("Remplissage interrompu", kStatusRouge, -1);
  }
  Relacher_les_images();
  marques.clear();
  marques.shrink_to_fit();
  SetCursor(avant);
}

void TFloodFill::Construire(std::int32_t x, std::int32_t y, TDR_Floodfill kind, COLORREF color_depart,
                            COLORREF color_remplissage, COLORREF color_darriver, std::int32_t angle,
                            std::int32_t tolerance_pourcent, const char* texture) {
  color_depart &= 0xFFFFFF;
  color_remplissage &= 0xFFFFFF;
  color_darriver &= 0xFFFFFF;
  if (color_depart == color_remplissage) color_depart = color_darriver;
  if (color_depart == color_remplissage) {
    if (RegGetPrivateProfileInt(kSection, "Couleurs identiques", 0) == 0) {
      Unit_status::Show_a_message_court(Texte_de_la_chaine(kMessageCouleursIdentiques), kStatusNoir, -1);
      RegWritePrivateProfileInt(kSection, "Couleurs identiques", 1);
    }
    return;
  }
  if (texture != nullptr && texture[0] != 0) {
    graphic_texture = std::make_unique<TBitmap>();
    try {
      Charger_une_texture(texture, graphic_texture.get());
    } catch (...) {
      // An unreadable texture leaves the picture empty: kind 8 then writes nothing.
    }
  }
  type_de_remplissage = kind;
  bool_exit = false;
  xx = x;
  yy = y;
  const double a = angle * 0.017453292519943295769;
  const double pi = 3.14159265358979323846;
  d_un_point = Point2D{x + 1000 * std::cos(a), y - 1000 * std::sin(a)};
  a_un_autre = Point2D{x + 1000 * std::cos(a + pi), y - 1000 * std::sin(a + pi)};
  maximum = maximum_hori = maximum_verti = 0;
  tolerance = tolerance_pourcent * 255 / 100;
  tcolorref_to_hls(color_remplissage, comparaison_teinte_hue, comparaison_lumiere, comparaison_saturation);
  tcolorref_to_hls(color_remplissage, hue_depart, lum_depart, sat_depart);
  une_color_depart = color_depart;
  une_color_remplissage = color_remplissage;
  une_color_darriver = color_darriver;
  if (ma_forme_changer == nullptr || !ma_forme_changer->BitMap) return;
  TBitmap* image = ma_forme_changer->BitMap.get();
  // The queue's points hold 16-bit coordinates; a seed outside the picture
  // has no region.
  if (image->Width() > kCoordonneeMaximale + 1 || image->Height() > kCoordonneeMaximale + 1) {
    Unit_status::Show_a_message_court(Texte_de_la_chaine(kMessagePasAssezDeMemoire), kStatusRouge, -1);
    return;
  }
  if (x < 0 || y < 0 || x >= image->Width() || y >= image->Height()) return;
  collection_point = std::make_unique<Tmetatable>();
  // The walk reads the picture and writes only the queue and the marks,
  // so it needs no copy of a 24-bit picture. Another format is read from
  // a 24-bit copy: the shape's own is converted only when a region is
  // filled, as a copy of the result would have made it.
  if (image->PixelFormat() == pf24bit) {
    une_image_rapide.Copy(image);
  } else {
    lecture_possedee_ = true;
    une_image_rapide.Init(image);
  }
  if (une_image_rapide.Scan0 == nullptr) return;
  marques.assign(std::size_t(une_image_rapide.W) * std::size_t(une_image_rapide.H), 0);
  Calc_FloodFill(x, y);
  Parc_FloodFill();
  marques.clear();
  marques.shrink_to_fit();
  Relacher_les_images();
  if (collection_point->position == 0) return;
  une_image_rapide_seconde.Copy(image);
  if (une_image_rapide_seconde.Scan0 == nullptr) return;
  Dess_FloodFill(true, 0, 1, 1);
}

void TFloodFill::Relacher_les_images() {
  if (lecture_possedee_) une_image_rapide.Free();
  lecture_possedee_ = false;
  une_image_rapide = TFastBitmap2{};
  // Bound by the constructor to the shape's picture, which it never owns.
  une_image_rapide_seconde = TFastBitmap2{};
}

TFloodFill::~TFloodFill() {
  collection_point.reset();
  graphic_texture.reset();
  Unit_status::Show_time_during_of_operation(time_begin, bandes_du_dernier_rendu);
}

void TFloodFill::Calc_FloodFill(std::int32_t x, std::int32_t y) {
  if (Comparaison(x, y)) Add_plot(x, y);
}

bool TFloodFill::Comparaison(std::int32_t x, std::int32_t y) const {
  if (!une_image_rapide.Dedans(x, y)) return false;
  const std::size_t i = std::size_t(y) * std::size_t(une_image_rapide.W) + std::size_t(x);
  if (i < marques.size() && marques[i] != 0) return false;
  return Couleur_acceptee(une_image_rapide.Lire(x, y));
}

namespace {

// The RGB test, channel by channel: a channel is close when it differs
// from the start colour's by less than the tolerance; with the three
// channel switches on one close channel is enough, otherwise all three
// must be.
bool canal_proche(std::int32_t v, std::int32_t depart, std::int32_t tolerance) {
  return std::abs(v - depart) < tolerance;
}
bool regle_rvb(bool trois, bool r, bool g, bool b) { return trois ? (r || g || b) : (r && g && b); }
bool test_rvb(std::int32_t tolerance) {
  return tolerance != 0 && (Tolerance_rvb || (Tolerance_rouge && Tolerance_vert && Tolerance_bleu));
}

// The RGB test's answers for every value of each channel: the walk asks
// it for millions of pixels.
class Test_rvb_par_canal {
 public:
  Test_rvb_par_canal(COLORREF depart, std::int32_t tolerance)
      : trois_(Tolerance_rouge && Tolerance_vert && Tolerance_bleu) {
    for (std::int32_t v = 0; v < 256; ++v) {
      r_[std::size_t(v)] = canal_proche(v, R(depart), tolerance);
      g_[std::size_t(v)] = canal_proche(v, G(depart), tolerance);
      b_[std::size_t(v)] = canal_proche(v, B(depart), tolerance);
    }
  }
  bool operator()(COLORREF p) const { return regle_rvb(trois_, r_[R(p)], g_[G(p)], b_[B(p)]); }

 private:
  bool trois_;
  std::array<bool, 256> r_{}, g_{}, b_{};
};

}  // namespace

bool TFloodFill::Couleur_acceptee(COLORREF p) const {
  const COLORREF s = une_color_depart;
  if (tolerance == 0) return p == s;
  if (test_rvb(tolerance))
    return regle_rvb(Tolerance_rouge && Tolerance_vert && Tolerance_bleu, canal_proche(R(p), R(s), tolerance),
                     canal_proche(G(p), G(s), tolerance), canal_proche(B(p), B(s), tolerance));
  double h, l, sat;
  tcolorref_to_hls(p, h, l, sat);
  const bool teinte = std::abs(h - comparaison_teinte_hue) < tolerance;
  const bool lumiere = std::abs(255 * l - 255 * comparaison_lumiere) < tolerance;
  if (Tolerance_teinte) return teinte;
  if (Tolerance_lumiere) return lumiere;
  return teinte && lumiere && std::abs(255 * sat - 255 * comparaison_saturation) < tolerance;
}

void TFloodFill::Signaler_le_manque_de_memoire() {
  if (!memoire_signalee_) {
    memoire_signalee_ = true;
    MessageBox(fenetre_, kMessagePasAssezDeMemoire, MB_OKCANCEL | MB_ICONSTOP);
  }
  bool_exit = true;
}

void TFloodFill::Add_plot(std::int32_t x, std::int32_t y) { Accepter_une_ligne(x, x, y); }

void TFloodFill::Accepter_une_ligne(std::int32_t x1, std::int32_t x2, std::int32_t y) {
  if (bool_exit || !collection_point || x2 < x1) return;
  const std::int32_t avant = collection_point->position;
  try {
    collection_point->Ajouter_une_ligne(std::int16_t(x1), std::int16_t(x2), std::int16_t(y));
  } catch (const EOutOfMemory&) {
    // The region is what was collected; the user learns that it is cut.
    Signaler_le_manque_de_memoire();
  } catch (...) {
    bool_exit = true;
  }
  x2 = x1 + (collection_point->position - avant) - 1;
  if (x2 < x1) return;
  if (!marques.empty()) {
    std::uint8_t* m = marques.data() + std::size_t(y) * std::size_t(une_image_rapide.W);
    std::fill(m + x1, m + x2 + 1, std::uint8_t(1));
  }
  // Along a row each distance is largest at an end of the run: the squared
  // distance to a point is convex in x, the rounded distance to a line is
  // monotone in x. The maxima are those of every pixel of the run.
  switch (type_de_remplissage) {
    case TDR_Gradian:
    case TDR_Rainbow:
    case TDR_Circulaire:
      maximum = std::max({maximum, idistance(x1, y, xx, yy), idistance(x2, y, xx, yy)});
      break;
    case TDR_vertical:
      maximum_hori = std::max({maximum_hori, idistance(x1, 0, xx, 0), idistance(x2, 0, xx, 0)});
      break;
    case TDR_Horizontal:
      maximum_verti = std::max(maximum_verti, idistance(0, y, 0, yy));
      break;
    case TDR_Inclinaison:
      for (const std::int32_t x : {x1, x2})
        maximum = std::max(maximum, std::int32_t(std::abs(pas_round(DistDroite(x, y, d_un_point, a_un_autre)))));
      break;
    default:
      break;
  }
}

void TFloodFill::Parc_FloodFill() {
  if (!collection_point || une_image_rapide.Scan0 == nullptr) return;
  const std::int32_t w = une_image_rapide.W, h = une_image_rapide.H;
  if (marques.size() != std::size_t(w) * std::size_t(h)) return;
  const HCURSOR avant = setcursor_wait();
  // One pixel of row `ligne` (its marks `m`) passes when not yet accepted
  // and of an accepted colour.
  const bool sans_tolerance = tolerance == 0;
  const bool par_canal = test_rvb(tolerance);
  const COLORREF depart = une_color_depart;
  const Test_rvb_par_canal rvb_proche(depart, tolerance);
  auto passe = [&](const std::uint8_t* m, std::int32_t x, std::int32_t ligne) {
    if (m[x] != 0) return false;
    const COLORREF p = une_image_rapide.Lire(x, ligne);
    if (sans_tolerance) return p == depart;
    return par_canal ? rvb_proche(p) : Couleur_acceptee(p);
  };
  auto marques_de = [&](std::int32_t ligne) { return marques.data() + std::size_t(ligne) * std::size_t(w); };

  // Runs accepted whose rows above and below are still to be looked at.
  struct Ligne {
    std::int32_t x1, x2, y;
  };
  std::vector<Ligne> a_voir;
  try {
    // The points queued before the walk (the seed) grow into their runs.
    const std::int32_t graines = collection_point->position;
    for (std::int32_t i = 0; i < graines && !bool_exit; ++i) {
      const T_xy p = collection_point->At(i);
      const std::uint8_t* m = marques_de(p.y);
      std::int32_t x1 = p.x, x2 = p.x;
      while (x1 > 0 && passe(m, x1 - 1, p.y)) --x1;
      Accepter_une_ligne(x1, p.x - 1, p.y);
      while (x2 + 1 < w && passe(m, x2 + 1, p.y)) ++x2;
      Accepter_une_ligne(p.x + 1, x2, p.y);
      a_voir.push_back(Ligne{x1, x2, p.y});
    }
    while (!a_voir.empty() && !bool_exit) {
      const Ligne l = a_voir.back();
      a_voir.pop_back();
      for (const std::int32_t y : {l.y + 1, l.y - 1}) {
        if (y < 0 || y >= h) continue;
        const std::uint8_t* m = marques_de(y);
        std::int32_t x = l.x1;
        while (x <= l.x2 && !bool_exit) {
          if (!passe(m, x, y)) {
            ++x;
            continue;
          }
          // A run starts at x; only at the first column can it reach left
          // of the run above: further on, x - 1 was looked at and refused.
          std::int32_t x1 = x, x2 = x;
          if (x == l.x1)
            while (x1 > 0 && passe(m, x1 - 1, y)) --x1;
          while (x2 + 1 < w && passe(m, x2 + 1, y)) ++x2;
          Accepter_une_ligne(x1, x2, y);
          a_voir.push_back(Ligne{x1, x2, y});
          x = x2 + 2;  // x2 + 1 was refused
        }
      }
    }
  } catch (const EOutOfMemory&) {
    if (!bool_exit) Signaler_le_manque_de_memoire();
    bool_exit = true;
  } catch (const std::bad_alloc&) {
    if (!bool_exit) Signaler_le_manque_de_memoire();
    bool_exit = true;
  }
  SetCursor(avant);
}

// ---- 5. the rendering pass -----------------------------------------------------------------

namespace {

// The result into the shape, unless it was written there.
void copier_dans_la_forme(TFloodFill& f) {
  if (f.ma_forme_changer == nullptr || !f.ma_forme_changer->BitMap || f.une_image_rapide_seconde.Bmp == nullptr ||
      f.une_image_rapide_seconde.Bmp == f.ma_forme_changer->BitMap.get())
    return;
  f.ma_forme_changer->BitMap->Assign(f.une_image_rapide_seconde.Bmp);
}

void redessiner() {
  if (wmain_services.redraw) wmain_services.redraw(-1);
}

}  // namespace

void TFloodFill::Dess_FloodFill(bool redraw, double hue_shift, double light_factor, double saturation_factor) {
  if (!collection_point) return;
  const HCURSOR avant = setcursor_wait();
  Init_pour_mille();
  nombre_de_coeur = Get_Cpu_Count();
  const std::int32_t n = collection_point->position;
  if (n == 0) {
    SetCursor(avant);
    return;
  }

  // Without a chosen pattern, the selected picture is the pattern: a copy
  // of it, so that the pattern outlives the element.
  if (!etat_de_la_peinture.un_graphique) {
    tcol_plan* plan = Disque_window_dessin();
    if (auto* b = plan ? dynamic_cast<Tforme_TBitMap*>(plan->last_selection()) : nullptr; b && b->BitMap) {
      etat_de_la_peinture.un_graphique = std::make_unique<TBitmap>();
      etat_de_la_peinture.un_graphique->Assign(b->BitMap.get());
    }
  }

  TFastBitmap2 texture, motif;
  if (type_de_remplissage == TDR_Texture && graphic_texture && !graphic_texture->Empty())
    texture.Copy(graphic_texture.get());
  if (type_de_remplissage == TDR_Graphique && etat_de_la_peinture.un_graphique &&
      !etat_de_la_peinture.un_graphique->Empty())
    motif.Copy(etat_de_la_peinture.un_graphique.get());

  TRegle_du_remplissage regle;
  regle.genre = type_de_remplissage;
  regle.xx = xx;
  regle.yy = yy;
  regle.F = une_color_remplissage;
  regle.A = une_color_darriver;
  regle.lum_depart = lum_depart;
  regle.maximum = maximum;
  regle.maximum_hori = maximum_hori;
  regle.maximum_verti = maximum_verti;
  regle.d_un_point = d_un_point;
  regle.a_un_autre = a_un_autre;
  regle.texture = &texture;
  regle.motif = &motif;
  regle.hue_value = hue_shift;
  regle.lum_value = light_factor;
  regle.sat_value = saturation_factor;
  regle.opaciter = etat_de_la_peinture.opaciter;
  Preparer_les_teintes(regle, n);

  const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  const bool en_ligne = shift || nombre_de_coeur <= 1 || trec_pref.bool_check_utilisation_monocoeur != 0 ||
                        type_de_remplissage == TDR_Simple;
  TFastBitmap2& seconde = une_image_rapide_seconde;
  if (en_ligne) {
    bandes_du_dernier_rendu = 1;
    const bool progression = trec_pref.bool_check_afficher_la_progression != 0 && n > 1;
    const std::int32_t pas = std::max(1000, (n - 1) / 50);
    Lecteur_de_file lire(*collection_point);
    for (std::int32_t i = 0; i < n; ++i) {
      if (progression) {
        if (type_de_remplissage == TDR_Inclinaison)
          Show_horloge_curseur_pour_mille(double(i) * 1000.0 / (n - 1));
        else
          Show_horloge_curseur(std::int32_t(std::int64_t(i) * 100 / (n - 1)));
      }
      if (!instantannement && i % pas == 0) {
        copier_dans_la_forme(*this);
        redessiner();
      }
      const T_xy p = lire(i);
      COLORREF c;
      if (Couleur_du_remplissage(regle, p.x, p.y, seconde.GetPixel(p.x, p.y), c)) seconde.SetPixel(p.x, p.y, c);
    }
  } else {
    bool* curseur = curseur_au_dessin();
    if (curseur != nullptr) *curseur = false;
    const Tmetatable* queue = collection_point.get();
    const TDR_Floodfill genre = type_de_remplissage;
    bandes_du_dernier_rendu = Dispatcher_les_colonnes(
        n, nombre_de_coeur, true, Attente::progression, fenetre_,
        [&](std::int32_t i, std::int32_t first, std::int32_t last) {
          switch (genre) {
            case TDR_Opacity: new Thread_Flood_Fill_Opacity(i, first, last, queue, seconde, regle); break;
            case TDR_Gradian: new Thread_Flood_Fill_Gradian(i, first, last, queue, seconde, regle); break;
            case TDR_Circulaire: new Thread_Flood_Fill_Circulaire(i, first, last, queue, seconde, regle); break;
            case TDR_vertical: new Thread_Flood_Fill_Vertical(i, first, last, queue, seconde, regle); break;
            case TDR_Horizontal: new Thread_Flood_Fill_Horizontal(i, first, last, queue, seconde, regle); break;
            case TDR_Inclinaison: new Thread_Flood_Fill_Inclinated(i, first, last, queue, seconde, regle); break;
            case TDR_Texture: new Thread_Flood_Fill_Texture(i, first, last, queue, seconde, regle); break;
            case TDR_Graphique: new Thread_Flood_Fill_Graphique(i, first, last, queue, seconde, regle); break;
            default: new Thread_Flood_Fill_Rainbow(i, first, last, queue, seconde, regle); break;
          }
        });
    if (curseur != nullptr) *curseur = true;
  }
  if (redraw) {
    copier_dans_la_forme(*this);
    redessiner();
  }
  SetCursor(avant);
}

// ---- 6. band workers ------------------------------------------------------------------------

Thread_Flood_Fill_Rainbow::Thread_Flood_Fill_Rainbow(std::int32_t i, std::int32_t first, std::int32_t last,
                                                     const Tmetatable* queue, TFastBitmap2 seconde,
                                                     const TRegle_du_remplissage& regle)
    : TThread_appliquer_a_une_image(i, first, last),
      collection_point(queue),
      une_image_rapide_seconde(seconde),
      regle_(regle) {}

void Thread_Flood_Fill_Rainbow::actualisation_de_l_ecran(std::int32_t indice) {
  ProgressSlot& slot = table_de_progression[index & 31];
  slot.fait = indice - commencement;
  slot.total = finissement - commencement;
}

void Thread_Flood_Fill_Rainbow::Execute() {
  table_de_progression[index & 31].total = finissement - commencement;
  Lecteur_de_file lire(*collection_point);
  for (std::int32_t i = commencement; i <= finissement; ++i) {
    actualisation_de_l_ecran(i);
    const T_xy p = lire(i);
    COLORREF c;
    if (Couleur_du_remplissage(regle_, p.x, p.y, une_image_rapide_seconde.GetPixel(p.x, p.y), c))
      une_image_rapide_seconde.SetPixel(p.x, p.y, c);
  }
}
