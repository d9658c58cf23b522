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
#include <cstring>    // memcpy, memmove
#include <iterator>   // begin, end
#include <mutex>      // the reserve of blocks
#include <new>        // bad_alloc
#include <numbers>  // std::numbers::pi

#include "bitmap/curseur_au_dessin.h"    // curseur_au_dessin
#include "bitmap/forme_bitmap.h"         // Tforme_TBitMap
#include "bitmap/forme_bitmap_effets.h"  // Dispatcher_les_colonnes
#include "bitmap/menu_texture.h"        // Charger_une_texture
#include "bitmap/pixels_rvb.h"           // R, G, B, rvb
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/hls_rvb.h"          // tcolorref_to_hls, Get_HLS_RGB
#include "foundation/interpolation.h"    // IN_Between_longint_RGB, IN_Between_longint_HLS
#include "foundation/memoire_des_couleurs.h"  // TMemoire_des_couleurs
#include "foundation/my_math.h"          // DistDroite
#include "foundation/pascal_math.h"      // pas_round
#include "foundation/trec_pref.h"        // trec_pref
#include "foundation/uregedit.h"         // "Couleurs identiques"
#include "foundation/utile.h"            // idistance, angle_degree
#include "foundation/wutil.h"            // GetTickCount
#include "framework/help_pages.h"        // setcursor_wait, Show_horloge_curseur
#include "framework/message_box.h"       // MessageBox
#include "framework/occupation.h"        // Redessiner_le_bouton_d_occupation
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

namespace {

// The blocks of the queues dropped, for the next queue that grows: a fill
// of millions of points would otherwise ask the system for tens of
// megabytes at every click, which it hands out page by page, cleared, at
// several times the cost of the whole walk. Kept until
// `Tmetatable::Vider_la_reserve`; never destroyed (a queue may be dropped
// while the program ends).
struct Reserve_de_blocs {
  std::mutex verrou;
  std::vector<TTableau*> blocs;
};
Reserve_de_blocs& reserve_de_blocs() {
  static auto* r = new Reserve_de_blocs;
  return *r;
}

TTableau* nouveau_bloc() {
  {
    Reserve_de_blocs& r = reserve_de_blocs();
    std::lock_guard<std::mutex> g(r.verrou);
    if (!r.blocs.empty()) {
      TTableau* t = r.blocs.back();
      r.blocs.pop_back();
      return t;
    }
  }
  return new TTableau;
}

}  // namespace

Tmetatable::Tmetatable() : collection(std::make_unique<metalist>()) { collection->insert(nouveau_bloc()); }

Tmetatable::~Tmetatable() {
  // The blocks go to the reserve instead of back to the system.
  if (!collection || !collection->list) return;
  try {
    Reserve_de_blocs& r = reserve_de_blocs();
    std::lock_guard<std::mutex> g(r.verrou);
    const std::int32_t n = collection->count();
    r.blocs.reserve(r.blocs.size() + std::size_t(n));
    collection->list->SetOwnsObjects(false);
    for (std::int32_t i = 0; i < n; ++i)
      if (auto* t = dynamic_cast<TTableau*>(collection->at(i))) r.blocs.push_back(t);
    collection->list->Clear();
  } catch (const std::exception&) {
    // No room in the reserve: the blocks not kept go with the list, and
    // the next fill allocates its own.
    collection->list->SetOwnsObjects(true);
  }
}

void Tmetatable::Vider_la_reserve() {
  std::vector<TTableau*> blocs;
  {
    Reserve_de_blocs& r = reserve_de_blocs();
    std::lock_guard<std::mutex> g(r.verrou);
    blocs.swap(r.blocs);
  }
  for (TTableau* t : blocs) delete t;
}

std::size_t Tmetatable::Blocs_en_reserve() {
  Reserve_de_blocs& r = reserve_de_blocs();
  std::lock_guard<std::mutex> g(r.verrou);
  return r.blocs.size();
}

void Tmetatable::Add(std::int16_t x, std::int16_t y) {
  const std::int32_t bloc = position / kPointsParTableau;
  // Only the first point of a block may need a new one.
  if (position % kPointsParTableau == 0 && bloc >= collection->count()) {
    if (blocs_au_plus > 0 && collection->count() >= blocs_au_plus) throw EOutOfMemory("Out of memory");
    TTableau* t = nullptr;
    try {
      t = nouveau_bloc();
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
  if (index < 0 || index >= position) return T_xy{};
  const std::int32_t bloc = index / kPointsParTableau;
  if (bloc >= collection->count()) return T_xy{};
  return static_cast<const TTableau*>(collection->at(bloc))->tableau[index % kPointsParTableau];
}

namespace {

// Calls `course(i, x1, x2, y)` for each run of the points `first..last` of
// the queue, in order: a run is a row's points queued one after the other
// from left to right (the walk queues the region so), starting at index i.
// Runs are also cut at the end of each block and, when `coupe` > 0, before
// every index that is a multiple of `coupe`.
template <class Course>
void Parcourir_les_courses(const Tmetatable& q, std::int32_t first, std::int32_t last, std::int32_t coupe,
                           Course&& course) {
  std::int32_t i = std::max(first, 0);
  last = std::min(last, q.position - 1);
  while (i <= last) {
    const std::int32_t bloc = i / kPointsParTableau, base = bloc * kPointsParTableau;
    const auto* t = static_cast<const TTableau*>(q.collection->at(bloc));
    if (t == nullptr) return;
    const T_xy* p = t->tableau;
    const std::int32_t fin = std::min(last, base + kPointsParTableau - 1) - base;
    std::int32_t k = i - base;
    while (k <= fin) {
      std::int32_t j = k;
      std::int32_t borne = fin;
      if (coupe > 0) borne = std::min(borne, ((base + k) / coupe + 1) * coupe - 1 - base);
      while (j < borne && p[j + 1].y == p[j].y && p[j + 1].x == p[j].x + 1) ++j;
      course(base + k, std::int32_t(p[k].x), std::int32_t(p[j].x), std::int32_t(p[k].y));
      k = j + 1;
    }
    i = base + k;
  }
}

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

bool motif_lisible(const TFastBitmap2* f) { return f != nullptr && f->Scan0 != nullptr && f->W > 0 && f->H > 0; }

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
      if (!motif_lisible(r.texture)) return false;
      sortie = tuile(*r.texture, x, y);
      return true;
    case TDR_Graphique:
      if (!motif_lisible(r.motif)) return false;
      sortie = tuile(*r.motif, x, y);
      return true;
    default:
      break;
  }
  return false;
}

namespace {

// The colour of distance d for a blending kind: the table's when it has d,
// else the blend (as `Couleur_du_remplissage`).
COLORREF teinte_a(const TRegle_du_remplissage& r, const std::vector<COLORREF>* t, std::int32_t d,
                  std::int32_t total) {
  if (t != nullptr && d >= 0 && std::size_t(d) < t->size()) return (*t)[std::size_t(d)];
  return melange(r, d, total);
}

void poser(std::uint8_t* p, COLORREF c) {
  p[0] = std::uint8_t(c >> 16);
  p[1] = std::uint8_t(c >> 8);
  p[2] = std::uint8_t(c);
}

}  // namespace

void Colorier_une_course(const TRegle_du_remplissage& r, TFastBitmap2& image, std::int32_t x1, std::int32_t x2,
                         std::int32_t y) {
  if (x2 < x1) return;
  if (!image.Dedans(x1, y) || !image.Dedans(x2, y)) {
    for (std::int32_t x = x1; x <= x2; ++x) {
      COLORREF c;
      if (Couleur_du_remplissage(r, x, y, image.GetPixel(x, y), c)) image.SetPixel(x, y, c);
    }
    return;
  }
  std::uint8_t* ligne = image.Scan0 + std::intptr_t(y) * image.MLS;
  const std::vector<COLORREF>* t = r.teintes.get();
  switch (r.genre) {
    case TDR_Gradian:
    case TDR_Circulaire: {
      // idistance along the row without a root per pixel: with d2 the
      // squared distance, the rounded root n is the one integer with
      // n * n - n < d2 <= n * n + n (n = 0 for d2 = 0), and d2 grows or
      // shrinks by 2 dx + 1 from one pixel to the next.
      const std::int64_t dy = std::int64_t(y) - r.yy;
      std::int64_t dx = std::int64_t(x1) - r.xx;
      std::int64_t d2 = dx * dx + dy * dy;
      std::int64_t n = idistance(x1, y, r.xx, r.yy);
      for (std::int32_t x = x1; x <= x2; ++x) {
        poser(ligne + std::intptr_t(x) * 3, teinte_a(r, t, std::int32_t(n), r.maximum));
        d2 += 2 * dx + 1;
        ++dx;
        while (d2 > n * n + n) ++n;
        while (n > 0 && d2 <= n * n - n) --n;
      }
      return;
    }
    case TDR_vertical:
      for (std::int32_t x = x1; x <= x2; ++x)
        poser(ligne + std::intptr_t(x) * 3, teinte_a(r, t, std::abs(x - r.xx), r.maximum_hori));
      return;
    case TDR_Horizontal: {
      const COLORREF c = teinte_a(r, t, std::abs(y - r.yy), r.maximum_verti);
      for (std::int32_t x = x1; x <= x2; ++x) poser(ligne + std::intptr_t(x) * 3, c);
      return;
    }
    case TDR_Texture:
    case TDR_Graphique: {
      // The picture's row y mod H, from column x1 mod W, wrapping at W.
      const TFastBitmap2* f = r.genre == TDR_Texture ? r.texture : r.motif;
      if (!motif_lisible(f)) return;
      const std::uint8_t* source = f->Scan0 + std::intptr_t(y % f->H) * f->MLS;
      std::int32_t x = x1, xm = x1 % f->W;
      while (x <= x2) {
        const std::int32_t n = std::min(x2 - x + 1, f->W - xm);
        std::memmove(ligne + std::intptr_t(x) * 3, source + std::intptr_t(xm) * 3, std::size_t(n) * 3);
        x += n;
        xm = 0;
      }
      return;
    }
    default:
      for (std::int32_t x = x1; x <= x2; ++x) {
        std::uint8_t* p = ligne + std::intptr_t(x) * 3;
        COLORREF c;
        if (Couleur_du_remplissage(r, x, y, image.Lire(x, y), c)) poser(p, c);
      }
      return;
  }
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
  lignes_.reset();
  Relacher_les_images();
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
      Signaler_l_echec("Lecture de la texture « " + std::string(texture) + " »");
    }
  }
  type_de_remplissage = kind;
  bool_exit = false;
  xx = x;
  yy = y;
  const double a = angle * 0.017453292519943295769;
  d_un_point = Point2D{x + 1000 * std::cos(a), y - 1000 * std::sin(a)};
  a_un_autre = Point2D{x + 1000 * std::cos(a + std::numbers::pi), y - 1000 * std::sin(a + std::numbers::pi)};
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
  lignes_ = std::make_unique<Lignes>(*this, une_image_rapide);
  Calc_FloodFill(x, y);
  Parc_FloodFill();
  lignes_.reset();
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

// The RGB test's answers for every value of each channel, as one bit per
// channel (red 1, green 2, blue 4), and the test's answer for each of the
// eight combinations: the walk asks it for millions of pixels.
class Test_rvb_par_canal {
 public:
  Test_rvb_par_canal(COLORREF depart, std::int32_t tolerance) {
    const bool trois = Tolerance_rouge && Tolerance_vert && Tolerance_bleu;
    for (std::int32_t v = 0; v < 256; ++v) {
      r_[std::size_t(v)] = canal_proche(v, R(depart), tolerance) ? 1 : 0;
      g_[std::size_t(v)] = canal_proche(v, G(depart), tolerance) ? 2 : 0;
      b_[std::size_t(v)] = canal_proche(v, B(depart), tolerance) ? 4 : 0;
    }
    for (std::size_t m = 0; m < 8; ++m) reponse_[m] = regle_rvb(trois, m & 1, m & 2, m & 4) ? 1 : 0;
  }
  // The answer (1 or 0) for the pixel whose bytes are (blue, green, red).
  std::uint8_t operator()(const std::uint8_t* p) const { return reponse_[r_[p[2]] | g_[p[1]] | b_[p[0]]]; }

 private:
  std::array<std::uint8_t, 256> r_{}, g_{}, b_{};
  std::array<std::uint8_t, 8> reponse_{};
};

// A row's pixels as bits, 64 a word (bit x & 63 of word x >> 6): 1 free,
// 0 not; the bits past the row's last pixel are 0. The walk reads them a
// word at a time.
using Mot = std::uint64_t;

// The first column of x..fin whose bit is 0, or fin + 1.
std::int32_t fin_des_libres(const Mot* m, std::int32_t x, std::int32_t fin) {
  while (x <= fin) {
    const Mot pris = ~m[x >> 6] >> (x & 63);
    if (pris != 0) return std::min(x + std::int32_t(__builtin_ctzll(pris)), fin + 1);
    x = (x | 63) + 1;
  }
  return fin + 1;
}
// The first column of x..fin whose bit is 1, or fin + 1.
std::int32_t premier_libre(const Mot* m, std::int32_t x, std::int32_t fin) {
  while (x <= fin) {
    const Mot libres = m[x >> 6] >> (x & 63);
    if (libres != 0) return std::min(x + std::int32_t(__builtin_ctzll(libres)), fin + 1);
    x = (x | 63) + 1;
  }
  return fin + 1;
}
// The leftmost column of the free pixels that end at x - 1 (x when x - 1
// is not free or x is 0).
std::int32_t debut_des_libres(const Mot* m, std::int32_t x) {
  while (x > 0) {
    const std::int32_t b = (x - 1) & 63;
    // Bit x - 1 brought to the top: the leading zeros count the free
    // pixels from x - 1 leftwards within the word.
    const Mot pris = ~m[(x - 1) >> 6] << (63 - b);
    if (pris != 0) return x - std::int32_t(__builtin_clzll(pris));
    x -= b + 1;
  }
  return 0;
}
// Clears the bits x1..x2.
void prendre(Mot* m, std::int32_t x1, std::int32_t x2) {
  while (x1 <= x2) {
    const std::int32_t fin = std::min(x2, x1 | 63);
    const std::int32_t n = fin - x1 + 1;
    const Mot masque = (n == 64 ? ~Mot(0) : ((Mot(1) << n) - 1)) << (x1 & 63);
    m[x1 >> 6] &= ~masque;
    x1 = fin + 1;
  }
}

// The HLS test remembered colour by colour (it converts every pixel).
struct Test_hls {
  const TFloodFill* e;
  COLORREF operator()(COLORREF c) const { return e->Couleur_acceptee(c) ? 1 : 0; }
};

}  // namespace

// What the walk knows of the picture: one bit per pixel, 1 when the pixel
// is of an accepted colour and not yet in the region, else 0, worked out
// for a whole row the first time the walk reaches the row (a row's colour
// tests run back to back, and the walk then reads words of 64 pixels).
// Accepting a pixel clears its bit, so each pixel is taken once. Kept
// apart from the picture: a mark drawn into a copy of the picture (the
// fill colour xor 0xFFFFFF) would take every pixel already of that colour
// for visited, so white regions could not be filled in black. A bit a
// pixel keeps a 12-megapixel picture's in a megabyte and a half.
struct TFloodFill::Lignes {
  Lignes(const TFloodFill& e, const TFastBitmap2& image)
      : image_(image),
        w(image.W),
        mots((image.W + 63) / 64),
        libres(new Mot[std::size_t(mots) * std::size_t(image.H)]),
        pretes(std::size_t(image.H), 0),
        depart_(e.une_color_depart),
        mode_(e.tolerance == 0 ? Mode::egal : test_rvb(e.tolerance) ? Mode::rvb : Mode::hls),
        rvb_(e.une_color_depart, e.tolerance) {
    if (mode_ == Mode::hls) hls_ = std::make_unique<TMemoire_des_couleurs<Test_hls>>(Test_hls{&e});
  }

  // The bits of row y, worked out when the row is new.
  Mot* ligne(std::int32_t y) {
    Mot* m = libres.get() + std::size_t(y) * std::size_t(mots);
    if (pretes[std::size_t(y)] == 0) {
      pretes[std::size_t(y)] = 1;
      remplir(m, y);
    }
    return m;
  }
  bool prete(std::int32_t y) const { return pretes[std::size_t(y)] != 0; }
  bool libre(std::int32_t x, std::int32_t y) const {
    return ((libres[std::size_t(y) * std::size_t(mots) + std::size_t(x >> 6)] >> (x & 63)) & 1) != 0;
  }

  const TFastBitmap2& image_;
  const std::int32_t w, mots;
  std::unique_ptr<Mot[]> libres;     // not cleared: a row is written whole before it is read
  std::vector<std::uint8_t> pretes;  // per row: its bits are worked out

 private:
  enum class Mode { egal, rvb, hls };
  // Row y's answers, 64 pixels a word.
  template <class Test>
  void emballer(Mot* m, Test&& test) {
    for (std::int32_t i = 0; i < mots; ++i) {
      const std::int32_t x0 = i * 64, n = std::min(64, w - x0);
      Mot v = 0;
      for (std::int32_t k = 0; k < n; ++k) v |= Mot(test(x0 + k)) << k;
      m[i] = v;
    }
  }
  void remplir(Mot* m, std::int32_t y) {
    const std::uint8_t* p = image_.Scan0 + std::intptr_t(y) * image_.MLS;
    switch (mode_) {
      case Mode::egal: {
        // Memory holds blue, green, red: the start colour read as the
        // low three bytes of a little-endian word. Four bytes are read at
        // once but for the last pixel, so nothing past the row is read.
        const std::uint32_t cle = std::uint32_t(B(depart_)) | (std::uint32_t(G(depart_)) << 8) |
                                  (std::uint32_t(R(depart_)) << 16);
        emballer(m, [&](std::int32_t x) -> std::uint32_t {
          if (x + 1 == w) return image_.Lire(x, y) == depart_ ? 1 : 0;
          std::uint32_t v;
          std::memcpy(&v, p + std::intptr_t(x) * 3, sizeof v);
          return (v & 0xFFFFFFu) == cle ? 1 : 0;
        });
        break;
      }
      case Mode::rvb:
        emballer(m, [&](std::int32_t x) -> std::uint32_t { return rvb_(p + std::intptr_t(x) * 3); });
        break;
      case Mode::hls:
        emballer(m, [&](std::int32_t x) -> std::uint32_t { return std::uint32_t((*hls_)(image_.Lire(x, y))); });
        break;
    }
  }
  const COLORREF depart_;
  const Mode mode_;
  const Test_rvb_par_canal rvb_;
  std::unique_ptr<TMemoire_des_couleurs<Test_hls>> hls_;
};

bool TFloodFill::Comparaison(std::int32_t x, std::int32_t y) const {
  if (!une_image_rapide.Dedans(x, y)) return false;
  if (lignes_ && lignes_->w == une_image_rapide.W && lignes_->prete(y)) return lignes_->libre(x, y);
  return Couleur_acceptee(une_image_rapide.Lire(x, y));
}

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
    // The fill stops with what it collected, and says why.
    Signaler_l_echec("Remplissage");
    bool_exit = true;
  }
  x2 = x1 + (collection_point->position - avant) - 1;
  if (x2 < x1) return;
  if (lignes_ && y >= 0 && y < une_image_rapide.H && x1 >= 0 && x2 < lignes_->w) {
    prendre(lignes_->ligne(y), x1, x2);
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
  if (!collection_point || une_image_rapide.Scan0 == nullptr || !lignes_) return;
  const std::int32_t w = une_image_rapide.W, h = une_image_rapide.H;
  if (lignes_->w != w || lignes_->pretes.size() != std::size_t(h)) return;
  const HCURSOR avant = setcursor_wait();
  Lignes& lignes = *lignes_;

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
      const Mot* m = lignes.ligne(p.y);
      const std::int32_t x1 = debut_des_libres(m, p.x);
      Accepter_une_ligne(x1, p.x - 1, p.y);
      const std::int32_t x2 = fin_des_libres(m, p.x + 1, w - 1) - 1;
      Accepter_une_ligne(p.x + 1, x2, p.y);
      a_voir.push_back(Ligne{x1, x2, p.y});
    }
    while (!a_voir.empty() && !bool_exit) {
      const Ligne l = a_voir.back();
      a_voir.pop_back();
      for (const std::int32_t y : {l.y + 1, l.y - 1}) {
        if (y < 0 || y >= h) continue;
        const Mot* m = lignes.ligne(y);
        std::int32_t x = premier_libre(m, l.x1, l.x2);
        while (x <= l.x2 && !bool_exit) {
          // A run starts at x; only at the first column can it reach left
          // of the run above: further on, x - 1 was looked at and refused.
          const std::int32_t x1 = x == l.x1 ? debut_des_libres(m, x) : x;
          const std::int32_t x2 = fin_des_libres(m, x + 1, w - 1) - 1;
          Accepter_une_ligne(x1, x2, y);
          a_voir.push_back(Ligne{x1, x2, y});
          x = premier_libre(m, x2 + 2, l.x2);  // x2 + 1 was refused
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
    // Runs cut where the display comes, so that it shows what the points
    // before it made.
    Parcourir_les_courses(*collection_point, 0, n - 1, instantannement ? 0 : pas,
                          [&](std::int32_t i, std::int32_t x1, std::int32_t x2, std::int32_t y) {
                            if (progression)
                              for (std::int32_t k = i; k <= i + (x2 - x1); ++k) {
                                if (type_de_remplissage == TDR_Inclinaison)
                                  Show_horloge_curseur_pour_mille(double(k) * 1000.0 / (n - 1));
                                else
                                  Show_horloge_curseur(std::int32_t(std::int64_t(k) * 100 / (n - 1)));
                              }
                            if (!instantannement && i % pas == 0) {
                              copier_dans_la_forme(*this);
                              redessiner();
                            }
                            Colorier_une_course(regle, seconde, x1, x2, y);
                          });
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
  Redessiner_le_bouton_d_occupation();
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
  // The progress is written once a run: the bands' slots share cache lines,
  // so a write per point made every band wait on the others.
  Parcourir_les_courses(*collection_point, commencement, finissement, 0,
                        [&](std::int32_t i, std::int32_t x1, std::int32_t x2, std::int32_t y) {
                          actualisation_de_l_ecran(i);
                          Colorier_une_course(regle_, une_image_rapide_seconde, x1, x2, y);
                        });
}
