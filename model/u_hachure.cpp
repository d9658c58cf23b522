// The hatching engine: layer dispatch, the ray walk, the solid fillers on
// the band workers and the dashed fillers on the calling thread.
//
// Sections: inside tests; ray walk; band workers; solid fillers; dashed
// fillers; layers and storage.

#include "model/u_hachure.h"

#include <algorithm>  // min
#include <cmath>      // cos, sin, fabs
#include <string>
#include <typeinfo>   // typeid
#include <numbers>  // std::numbers::pi

#include "foundation/u_two_trans.h"       // TThread_appliquer_a_une_image, TSeulement_Wait, Get_Cpu_Count
#include "foundation/my_math.h"       // my_math::tan
#include "foundation/pascal_math.h"   // pas_round
#include "foundation/relation.h"      // _10mm_to_log_pouce
#include "foundation/wutil.h"         // GetTickCount
#include "model/o_listtabpt.h"        // o_listtabpt::sur
#include "model/o_tabpt.h"            // o_tabpt::Npt
#include "model/tforme_dessin.h"      // Tforme_dessin
#include "platform/vcl/forms.h"       // Screen, crHourGlass
#include "platform/win/cross_thread.h"  // is_ui_thread
#include "platform/vcl/sysutils.h"    // Random
#include "foundation/trec_pref.h"          // bool_check_utilisation_monocoeur
#include "framework/status_line.h"    // Unit_status::Show_string, Objet

namespace {

constexpr std::int64_t kPas_du_rayon = 120;  // sampling step along a solid ray, twips
constexpr std::int32_t kBord_des_tirets = 101;  // dashed straight lines keep off the frame edges


// ---- inside tests

// The shape's own point-array hit test. The style-level Is_selection is not
// used here: it would make the shape's attributes current on every hit,
// from several workers at once.
bool dedans(tforme_tab* f, std::int64_t x, std::int64_t y) {
  return f->listtabpt && f->listtabpt->sur(TPoint{std::int32_t(x), std::int32_t(y)}, f);
}

bool dans_un_trou(tforme_tab* f, std::int64_t x, std::int64_t y) {
  auto* d = static_cast<Tforme_dessin*>(f);
  return d->sur_evider_vtype(TPoint{std::int32_t(x), std::int32_t(y)});
}

bool est_un_chemin(const tforme_tab* f) { return typeid(*f) == typeid(Tforme_dessin); }

std::int32_t hasard(std::int32_t n) { return Random(n); }

// The first multiple of e (positive) at or after v, whatever v's sign.
std::int64_t premier_multiple(std::int64_t v, std::int64_t e) { return v + (e - v % e) % e; }

// ---- ray walk

// Every inside stretch of the ray from (x0, y0) in direction (cos a, -sin a),
// sampled every 120 twips; the ray ends past the frame bottom (vertical)
// or past its right side (horizontal).
void parcourir_le_rayon(tforme_tab* f, std::int64_t x0, std::int64_t y0, double a, bool vertical,
                        std::vector<tbipoint>& sortie) {
  const double c = std::cos(a), s = std::sin(a);
  const TRect cadre = f->rect;
  auto px = [&](std::int64_t t) { return x0 + rnd(c * double(t)); };
  auto py = [&](std::int64_t t) { return y0 - rnd(s * double(t)); };
  auto sorti = [&](std::int64_t t) { return vertical ? py(t) > cadre.bottom : px(t) > cadre.right; };
  std::int64_t t = 0;
  for (;;) {
    while (!dedans(f, px(t), py(t))) {
      if (sorti(t)) return;
      t += kPas_du_rayon;
    }
    const tbipoint entree{{std::int32_t(px(t)), std::int32_t(py(t))}, {0, 0}};
    tbipoint segment = entree;
    bool suite = false;
    for (t += kPas_du_rayon; !sorti(t); t += kPas_du_rayon) {
      if (!dedans(f, px(t), py(t))) break;
      segment.b = T2DPOINT{std::int32_t(px(t)), std::int32_t(py(t))};
      suite = true;
    }
    if (suite) sortie.push_back(segment);
    if (sorti(t)) return;
  }
}

// ---- band workers

// What every band of one solid layer shares: each value v of a band plus
// `offset` is an absolute coordinate on the frame edge (x on the top edge
// when vertical, y on the left edge otherwise); a ray starts at every
// multiple of the spacing.
struct Tbande_de_hachure {
  std::int32_t offset = 0;
  std::int32_t un_espace_entre_ligne = 1;
  tforme_tab* forme_cadre = nullptr;
  double un_angle_en_radian = 0;
  std::uint32_t couleur = 0;
  std::vector<tbipoint>* col_to_insert = nullptr;
  bool vertical = false;
  std::int32_t pas_de_progression = 1;  // values between two progress updates

  // The rays of first..last, appended at the end under the dispatch's lock
  // (slot -1: inline on the calling thread, no lock and no progress).
  void parcourir(std::int32_t first, std::int32_t last, std::int32_t slot) const {
    std::vector<tbipoint> a_moi;
    if (slot >= 0) table_de_progression[slot] = {0, last - first + 1};
    // Only the multiples of the spacing start a ray: the values between
    // are stepped over, not visited one by one.
    const std::int64_t debut = premier_multiple(std::int64_t(offset) + first, un_espace_entre_ligne) - offset;
    for (std::int64_t v = debut; v <= last; v += un_espace_entre_ligne) {
      const std::int64_t c = std::int64_t(offset) + v;
      if (vertical)
        parcourir_le_rayon(forme_cadre, c, forme_cadre->rect.top, un_angle_en_radian, true, a_moi);
      else
        parcourir_le_rayon(forme_cadre, forme_cadre->rect.left, c, un_angle_en_radian, false, a_moi);
      if (slot >= 0) table_de_progression[slot].fait = std::int32_t(v - first);
    }
    if (slot >= 0 && section_critique) section_critique->Enter();
    col_to_insert->insert(col_to_insert->end(), a_moi.begin(), a_moi.end());
    if (slot >= 0 && section_critique) section_critique->Leave();
  }
};

// The two workers: rays from the top edge going down (progress every 600
// values) and rays from the left edge going right (every 500).
class Thread_Hachure_avec_angle_verti_45_90 : public TThread_appliquer_a_une_image {
 public:
  Thread_Hachure_avec_angle_verti_45_90(std::int32_t i, std::int32_t first, std::int32_t last,
                                        const Tbande_de_hachure& b)
      : TThread_appliquer_a_une_image(i, first, last), bande(b) {}
  Tbande_de_hachure bande;

 protected:
  void Execute() override { bande.parcourir(commencement, finissement, index); }
};

class Thread_Hachure_avec_angle_hori_00_45 : public TThread_appliquer_a_une_image {
 public:
  Thread_Hachure_avec_angle_hori_00_45(std::int32_t i, std::int32_t first, std::int32_t last,
                                       const Tbande_de_hachure& b)
      : TThread_appliquer_a_une_image(i, first, last), bande(b) {}
  Tbande_de_hachure bande;

 protected:
  void Execute() override { bande.parcourir(commencement, finissement, index); }
};

// The values 0..etendue cut into one band per usable processor, each on a
// worker: one worker with one processor or "Utilisation monocoeur", never
// the interface thread, which keeps running the waiter's drawing meanwhile.
// Only a dispatch started while another one holds the framework's shared
// state (a hatching recomputed inside a band) runs on its own thread.
template <class Worker>
void repartir(std::int32_t etendue, const Tbande_de_hachure& b) {
  if (section_critique != nullptr) {
    b.parcourir(0, etendue, -1);
    return;
  }
  std::int32_t coeurs = trec_pref.bool_check_utilisation_monocoeur != 0 ? 1 : Get_Cpu_Count();
  if (coeurs > etendue) coeurs = std::max(1, etendue);
  nombre_de_coeur = coeurs;
  section_critique = new TCriticalSection;
  thread_en_cours = coeurs;
  auto* attente = new TSeulement_Wait;
  const std::int32_t largeur = etendue / coeurs;
  for (std::int32_t i = 0; i < coeurs; ++i) {
    const std::int32_t first = largeur * i;
    const std::int32_t last = i == coeurs - 1 ? etendue : largeur * (i + 1) - 1;
    new Worker(i, first, last, b);
  }
  attente->WaitFor();
  delete attente;
  delete section_critique;
  section_critique = nullptr;
}

}  // namespace

// ---- solid fillers

void remplir_de_hachure_avec_angle_verti_45_90(tforme_tab* forme, std::vector<tbipoint>& segments,
                                               std::int32_t espace, std::uint32_t couleur, double angle) {
  if (!forme || espace <= 0 || !est_un_chemin(forme) || std::sin(angle) >= 0) return;
  const TRect r = forme->rect;
  const std::int64_t m = std::llabs(rnd((double(r.bottom) - r.top) / my_math::tan(angle)));
  const std::int64_t etendue = std::int64_t(r.right) - r.left + 2 * m;
  if (etendue < 0 || etendue > 2147483647) return;
  repartir<Thread_Hachure_avec_angle_verti_45_90>(
      std::int32_t(etendue), Tbande_de_hachure{std::int32_t(r.left - m), espace, forme, angle, couleur, &segments, true, 600});
}

void remplir_de_hachure_avec_angle_hori_00_45(tforme_tab* forme, std::vector<tbipoint>& segments,
                                              std::int32_t espace, std::uint32_t couleur, double angle) {
  if (!forme || espace <= 0 || std::cos(angle) <= 0) return;
  const TRect r = forme->rect;
  const std::int64_t m = std::llabs(rnd((double(r.right) - r.left) * my_math::tan(angle)));
  const std::int64_t etendue = std::int64_t(r.bottom) - r.top + 2 * m;
  if (etendue < 0 || etendue > 2147483647) return;
  repartir<Thread_Hachure_avec_angle_hori_00_45>(
      std::int32_t(etendue), Tbande_de_hachure{std::int32_t(r.top - m), espace, forme, angle, couleur, &segments, false, 500});
}

// ---- dashed fillers

namespace {

// One broken line along p(t) = (x0 + dx(t), y0 + dy(t)), t from 0 while
// fini(t) is false: starts searched by `avance` steps, dashes of 100 +
// R(250), pulled back by R(50) to end inside, gaps of 150 + R(250); a dash
// ending in a hole goes on past it.
template <class P, class F, class A>
void ligne_tiretee(tforme_tab* f, P p, F fini, A avance, std::vector<tbipoint>& sortie) {
  std::int64_t t = 0;
  for (;;) {
    while (!dedans(f, p(t).x, p(t).y)) {
      t += avance();
      if (fini(t)) return;
    }
    std::int64_t fin = t + 100 + hasard(250);
    const T2DPOINT bout = p(fin);
    bool continuer = true;
    std::int64_t reprise = fin;
    if (!dedans(f, bout.x, bout.y)) {
      continuer = dans_un_trou(f, bout.x, bout.y);
      while (fin > t && !dedans(f, p(fin).x, p(fin).y)) fin -= hasard(50);
      if (fin < t) fin = t;
    }
    sortie.push_back(tbipoint{p(t), p(fin)});
    if (!continuer) return;
    t = reprise + 150 + hasard(250);
    if (fini(t)) return;
  }
}

}  // namespace

void remplir_de_ligne_verti_hazard(tforme_tab* forme, std::vector<tbipoint>& segments, std::uint32_t /*couleur*/,
                                   std::int32_t espace) {
  if (!forme || espace <= 0 || !est_un_chemin(forme)) return;
  const TRect r = forme->rect;
  if (r.right - kBord_des_tirets < r.left + kBord_des_tirets) return;
  for (std::int64_t x = premier_multiple(r.left + kBord_des_tirets, espace); x <= r.right - kBord_des_tirets; x += espace) {
    ligne_tiretee(
        forme, [&](std::int64_t t) { return T2DPOINT{std::int32_t(x), std::int32_t(r.top + t)}; },
        [&](std::int64_t t) { return r.top + t > r.bottom; }, [] { return hasard(50); }, segments);
  }
}

void remplir_de_ligne_hori_hazard(tforme_tab* forme, std::vector<tbipoint>& segments, std::uint32_t /*couleur*/,
                                  std::int32_t espace) {
  if (!forme || espace <= 0 || !est_un_chemin(forme)) return;
  const TRect r = forme->rect;
  if (r.bottom - kBord_des_tirets < r.top + kBord_des_tirets) return;
  for (std::int64_t y = premier_multiple(r.top + kBord_des_tirets, espace); y <= r.bottom - kBord_des_tirets; y += espace) {
    ligne_tiretee(
        forme, [&](std::int64_t t) { return T2DPOINT{std::int32_t(r.left + t), std::int32_t(y)}; },
        [&](std::int64_t t) { return r.left + t > r.right; }, [] { return hasard(50); }, segments);
  }
}

void remplir_de_hachure_avec_angle_espace_secable(tforme_tab* forme, std::vector<tbipoint>& segments,
                                                  std::int32_t espace, double angle) {
  if (!forme || espace <= 0 || !est_un_chemin(forme) || std::sin(angle) >= 0) return;
  const TRect r = forme->rect;
  const std::int64_t m = std::llabs(rnd((double(r.bottom) - r.top) / my_math::tan(angle)));
  const double c = std::cos(angle), s = std::sin(angle);
  for (std::int64_t x = premier_multiple(std::int64_t(r.left) - m, espace); x <= std::int64_t(r.right) + m; x += espace) {
    auto p = [&](std::int64_t t) {
      return T2DPOINT{std::int32_t(x + rnd(c * double(t))), std::int32_t(r.top - rnd(s * double(t)))};
    };
    ligne_tiretee(
        forme, p, [&](std::int64_t t) { return p(t).y > r.bottom; }, [] { return 1; }, segments);
  }
}

// ---- layers and storage

namespace {

// Samples (inside tests) a filling may take: a hatching of lines far
// closer than the shape is large (a spacing of a few twips over a shape of
// a kilometre, as a damaged file may hold) would take minutes and give
// more lines than a hatching stores; it is not computed, and the status
// line says so. Each sample tests the point against every point of the
// shape's arrays, so the points tested are bounded too: a few lines along
// a frame of kilometres around a shape of hundreds of points took a
// minute.
constexpr double kEchantillons_max = 5e7;
constexpr double kPoints_testes_max = 5e8;

// The points one inside test walks: those of every array of the shape.
double points_d_un_test(tforme_tab* forme) {
  double n = 0;
  if (forme->listtabpt)
    for (std::int32_t i = 0; i < forme->listtabpt->count(); ++i)
      if (const auto* t = dynamic_cast<const o_tabpt*>(forme->listtabpt->at_tab(i))) n += std::max(t->Npt, 0);
  return n;
}

bool trop_serree(const TRect& r, double espace, double pas, double points) {
  const double diagonale = std::hypot(double(r.right) - r.left, double(r.bottom) - r.top) + 1;
  const double lignes = 2 * diagonale / std::max(espace, 1.0) + 1;
  const double echantillons = lignes * (diagonale / pas + 1);
  if (echantillons <= kEchantillons_max && echantillons * points <= kPoints_testes_max) return false;
  if (Unit_status::Objet() != nullptr)
    Unit_status::Show_string("Hachures non calculées : leurs lignes sont trop serrées pour la taille de la forme");
  return true;
}

}  // namespace

void rechercher_hachure(tforme_tab* forme, std::vector<tbipoint>& segments, std::int32_t a, std::uint32_t couleur) {
  const double s = _10mm_to_log_pouce(forme->rec_hachure.espacement);
  const double rad = a * std::numbers::pi / 180.0;
  // The solid rays are sampled every 120 twips; the dashed lines search
  // their dashes 25 twips a step on average, the oblique ones twip by twip.
  const bool tirets = forme->rec_hachure.bool_tiretet != 0;
  const bool oblique = a != 0 && a != 180 && a != 360 && a != 90 && a != 270;
  if (s != 0 && trop_serree(forme->rect, std::fabs(s), !tirets ? double(kPas_du_rayon) : oblique ? 1.0 : 25.0,
                            points_d_un_test(forme)))
    return;
  if (forme->rec_hachure.bool_tiretet) {
    const double sn = std::sin(rad);
    const std::int32_t espace = std::abs(sn != 0 && a % 180 != 0 ? rnd(s / sn) : rnd(s));
    if (a == 0 || a == 180 || a == 360) {
      remplir_de_ligne_hori_hazard(forme, segments, couleur, espace);
    } else if (a == 90 || a == 270) {
      remplir_de_ligne_verti_hazard(forme, segments, couleur, espace);
    } else {
      const std::int32_t b = a >= 0 && a <= 180 ? a + 180 : a;
      remplir_de_hachure_avec_angle_espace_secable(forme, segments, espace, b * std::numbers::pi / 180.0);
    }
    return;
  }
  if ((a >= 0 && a <= 45) || (a > 315 && a <= 360)) {
    remplir_de_hachure_avec_angle_hori_00_45(forme, segments, std::abs(rnd(s / std::cos(rad))), couleur, rad);
  } else if (a > 45 && a <= 135) {
    remplir_de_hachure_avec_angle_verti_45_90(forme, segments, std::abs(rnd(s / std::sin(rad))), couleur,
                                              (a + 180) * std::numbers::pi / 180.0);
  } else if (a > 135 && a <= 225) {
    remplir_de_hachure_avec_angle_hori_00_45(forme, segments, std::abs(rnd(s / std::cos(rad))), couleur,
                                             (a + 180) * std::numbers::pi / 180.0);
  } else if (a > 225 && a <= 315) {
    remplir_de_hachure_avec_angle_verti_45_90(forme, segments, std::abs(rnd(s / std::sin(rad))), couleur, rad);
  }
}

void Appliquer_les_hachures(tforme_tab* forme) {
  if (!forme) return;
  elementlist* e = forme->get_elements();
  if (!e || e->count() == 0) return;
  // The wait cursor on the interface thread only: a shape recomputed by a
  // worker (a duplication spread over the processors) leaves the program's
  // cursor to the interface.
  const bool attente = Screen && platform::is_ui_thread();
  const TCursor avant = attente ? Screen->Cursor() : crDefault;
  if (attente) Screen->SetCursor(crHourGlass);
  const std::int32_t debut = wutil::GetTickCount();
  const Trec_hachure& h = forme->rec_hachure;

  std::vector<tbipoint> uno, dos;
  if (h.activer_uno) rechercher_hachure(forme, uno, h.angle_uno, h.color_hach_uno);
  if (h.activer_dos) rechercher_hachure(forme, dos, h.angle_dos, h.color_hach_dos);

  std::vector<tbipoint> tout = uno;
  if (!dos.empty()) {
    // The separator only between two layers: a second layer alone is
    // stored as it is.
    if (h.activer_uno) tout.push_back(tbipoint{{0, 0}, {0, 0}});
    tout.insert(tout.end(), dos.begin(), dos.end());
  }
  if (tout.size() > std::size_t(kMax_entrees_de_hachure)) tout.resize(kMax_entrees_de_hachure);
  forme->Free_hachures();
  forme->nombre_d_arrete = std::int32_t(tout.size());
  if (!tout.empty()) {
    forme->array_hachure.reset(new tbipoint[tout.size()]);
    std::copy(tout.begin(), tout.end(), forme->array_hachure.get());
    forme->size_array_hachure = std::uint16_t(tout.size() * sizeof(tbipoint));
  }
  if (attente) Screen->SetCursor(avant);
  if (Unit_status::Objet() != nullptr)
    Unit_status::Show_string("Cette opération à durée plus de  " +
                             Unit_status::textes::grouper_par_points(std::int64_t(wutil::GetTickCount()) - debut) +
                             " Millisecondes Cœur");
}
