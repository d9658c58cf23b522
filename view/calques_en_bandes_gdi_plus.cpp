// The GDI+ renderer's layers in horizontal bands: each band paints the
// layers on a surface of its own rows, all bands at once on the kept band
// threads, and the surfaces are copied back into the view once every band
// has ended.
#include <cstring>     // memcpy
#include <functional>  // band workers
#include <memory>      // unique_ptr
#include <mutex>       // the kept surfaces
#include <stdexcept>   // runtime_error
#include <string>
#include <vector>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/trec_pref.h"      // bool_check_utilisation_monocoeur
#include "model/col_dessin.h"          // compteur_de_formes_peintes
#include "model/col_plan.h"            // tcol_plan
#include "model/col_plan_filaire.h"    // vue_filaire
#include "model/peinture_en_bandes.h"  // bande_de_peinture_gdi_plus
#include "platform/base/surface.h"     // the view's rows read in place
#include "platform/gdi/gdi.h"          // memory DCs, BitBlt
#include "platform/gdi/whole_copy.h"   // whole_copy_target
#include "platform/gdiplus/gdiplus.h"  // Graphics
#include "platform/vcl/thread_park.h"  // run_bands
#include "view/calques_en_bandes.h"

namespace {

// A memory surface of the view's format, size and device coordinates,
// whose band rows start as the view's: every element the band paints is
// drawn as in the one-band paint, at the same coordinates and over the same
// extent (cairo places a gradient's or a picture's pattern from the extent
// it draws over, and a clip at the band's rows moved gradients by a level
// here and there), and only the band's rows are kept. The other rows take
// only what the elements that cross the band's edges draw there (their
// plain-coloured fills stop two rows past the band): a large bitmap's
// memory is only had where it is written.
class Surface_de_bande {
 public:
  // `bits`: the view's GetDeviceCaps(BITSPIXEL), read once per paint by
  // the calling thread (every band asking the view's DC for it queued the
  // bands behind its lock).
  Surface_de_bande(HDC vue, std::int32_t largeur, std::int32_t hauteur_de_la_vue, std::int32_t bits)
      : largeur_(largeur), hauteur_de_la_vue_(hauteur_de_la_vue), bits_(bits) {
    dc_ = CreateCompatibleDC(vue);
    if (dc_ != nullptr) bm_ = CreateCompatibleBitmap(vue, largeur, hauteur_de_la_vue);
    if (dc_ == nullptr || bm_ == nullptr)
      throw std::runtime_error("la surface d'une bande de " + std::to_string(largeur) + " x " +
                               std::to_string(hauteur_de_la_vue) + " pixels n'a pas pu être créée");
    ancien_ = SelectObject(dc_, bm_);
  }
  ~Surface_de_bande() {
    if (ancien_ != nullptr) SelectObject(dc_, ancien_);
    if (bm_ != nullptr) DeleteObject(bm_);
    if (dc_ != nullptr) DeleteDC(dc_);
  }
  Surface_de_bande(const Surface_de_bande&) = delete;
  Surface_de_bande& operator=(const Surface_de_bande&) = delete;

  HDC dc() const { return dc_; }
  // Whether it is of the size and format a view would get.
  bool convient(std::int32_t largeur, std::int32_t hauteur_de_la_vue, std::int32_t bits) const {
    return largeur_ == largeur && hauteur_de_la_vue_ == hauteur_de_la_vue && bits_ == bits;
  }

  // The band's rows [haut, bas) as the view's are: the page and what lies
  // under the layers. The other rows keep whatever an earlier paint left.
  // With `pixels_de_la_vue` (the view's surface, which a copy of the
  // view's rows reads one to one, its logical (0, 0) at `o_vue`), the rows
  // are read there in place, as the copy would read them: a copy takes the
  // view's locks, and the bands queued there, each behind a band the
  // system had taken its processor from. No one writes the view while the
  // bands run (the paint waits for them).
  void preparer(HDC vue, const platform::Surface* pixels_de_la_vue, POINT o_vue, std::int32_t haut,
                std::int32_t bas) {
    haut_ = haut, hauteur_ = bas - haut;
    POINT o{0, 0};
    platform::Surface* moi =
        pixels_de_la_vue != nullptr ? platform::whole_copy_target(dc_, largeur_, hauteur_de_la_vue_, o) : nullptr;
    if (moi != nullptr) {
      std::lock_guard<std::recursive_mutex> l(moi->lock);
      for (std::int32_t y = haut; y < bas; ++y)
        std::memcpy(moi->row32(y + o.y) + o.x, pixels_de_la_vue->row32(y + o_vue.y) + o_vue.x,
                    std::size_t(largeur_) * 4);
      moi->mark_dirty(RECT{o.x, o.y + haut, o.x + largeur_, o.y + bas});
      return;
    }
    if (!BitBlt(dc_, 0, haut, largeur_, hauteur_, vue, 0, haut, SRCCOPY))
      throw std::runtime_error("les rangs " + std::to_string(haut) + " à " + std::to_string(bas - 1) +
                               " de la vue n'ont pas pu être lus");
  }

  // Its rows back into the view.
  void composer(HDC vue) { BitBlt(vue, 0, haut_, largeur_, hauteur_, dc_, 0, haut_, SRCCOPY); }

 private:
  std::int32_t largeur_, hauteur_de_la_vue_, bits_, haut_ = 0, hauteur_ = 0;
  HDC dc_ = nullptr;
  HBITMAP bm_ = nullptr;
  HGDIOBJ ancien_ = nullptr;
};

// The bands' surfaces, kept from one paint to the next, band by band. Made
// afresh at every paint, each band began by asking the system for a bitmap
// of the whole view and touching its pages for the first time, and the
// bands queued behind each other for the process's memory map and the
// table of device contexts while they did; kept, a band's rows are mostly
// those of its last paint, already there. A paint takes them (another paint
// on another thread at the same time makes its own), and gives them back
// once it has ended; a view of another size or format makes new ones.
class Surfaces_gardees {
 public:
  std::vector<std::unique_ptr<Surface_de_bande>> prendre(std::size_t n) {
    std::lock_guard<std::mutex> g(m_);
    std::vector<std::unique_ptr<Surface_de_bande>> s = std::move(gardees_);
    gardees_.clear();
    s.resize(n);
    return s;
  }
  void rendre(std::vector<std::unique_ptr<Surface_de_bande>>&& s) {
    std::lock_guard<std::mutex> g(m_);
    gardees_ = std::move(s);
  }

 private:
  std::mutex m_;
  std::vector<std::unique_ptr<Surface_de_bande>> gardees_;
};

// Never destroyed: the device contexts it holds may outlive the tables
// that would free them at the process's end.
Surfaces_gardees& surfaces_gardees() {
  static Surfaces_gardees* s = new Surfaces_gardees;
  return *s;
}

// A band's Graphics drawing as `g` draws: its settings and world transform.
void reglages_comme(Gdiplus::Graphics& b, const Gdiplus::Graphics& g) {
  b.SetSmoothingMode(g.GetSmoothingMode());
  b.SetTextRenderingHint(g.GetTextRenderingHint());
  b.SetPixelOffsetMode(g.GetPixelOffsetMode());
  b.SetCompositingMode(g.GetCompositingMode());
  b.SetCompositingQuality(g.GetCompositingQuality());
  b.SetInterpolationMode(g.GetInterpolationMode());
  b.SetPageUnit(g.GetPageUnit());
  b.SetPageScale(g.GetPageScale());
  Gdiplus::Matrix m;
  g.GetTransform(&m);
  b.SetTransform(&m);
}

}  // namespace

void peindre_les_calques_gdi_plus_en_bandes(tcol_plan& dessin, HDC dc, Gdiplus::Graphics& g, std::int32_t largeur,
                                            const TPoint& origine, const TRect& clip, double s,
                                            const std::vector<std::int32_t>& bornes,
                                            std::vector<long long>* temps, const Formes_cachees* cachees_donnees) {
  if (temps) temps->clear();
  TRect vue = clip;
  const std::size_t n = bornes.size() < 2 ? 1 : bornes.size() - 1;
  // The shapes under opaque fills, left out alike in one band or in all:
  // looked for here unless the caller did, by as many bands as paint (one
  // band is one processor, asked for). Without the view's rows, none.
  Formes_cachees cherchees;
  if (cachees_donnees == nullptr && bornes.size() >= 2) {
    cherchees =
        dessin.chercher_les_formes_cachees(Vue_de_peinture{vue, s, origine}, largeur, bornes.back(), std::int32_t(n));
  }
  const Formes_cachees& cachees = cachees_donnees != nullptr ? *cachees_donnees : cherchees;
  if (n == 1) {
    const Formes_cachees_posees posees(cachees);
    dessin.rozo(nullptr, dc, &g, &vue, float(s), nullptr);
    return;
  }
  g.Flush();
  if (vue_filaire != dessin.bool_color_by_filier) vue_filaire = dessin.bool_color_by_filier;
  std::atomic<bool> a_refaire{false};
  std::vector<std::unique_ptr<Surface_de_bande>> surfaces = surfaces_gardees().prendre(n);
  const std::int32_t bits = GetDeviceCaps(dc, BITSPIXEL);
  POINT o_vue{0, 0};
  const platform::Surface* pixels_de_la_vue = platform::whole_copy_target(dc, largeur, bornes.back(), o_vue);
  std::vector<Bande_de_peinture_gdi_plus> bandes(n);
  // A shape crossing a band's edge is stroked and filled once, by the
  // first band that reaches it; the others blend their rows of it.
  Gdiplus::SharedFills partages(std::vector<INT>(bornes.begin(), bornes.end()));
  std::vector<std::function<void()>> ouvriers;
  std::vector<std::size_t> bande_de_l_ouvrier;
  ouvriers.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::int32_t haut = bornes[i], bas = bornes[i + 1];
    Bande_de_peinture_gdi_plus& b = bandes[i];
    b.haut = (double(origine.y) + haut) * s;
    b.bas = (double(origine.y) + bas) * s;
    b.premiere = i == 0;
    b.a_refaire_en_une_bande = &a_refaire;
    b.cachees = &cachees;
    if (bas <= haut) continue;  // an empty band paints nothing
    bande_de_l_ouvrier.push_back(i);
    ouvriers.emplace_back([&, i, haut, bas] {
      if (!surfaces[i] || !surfaces[i]->convient(largeur, bornes.back(), bits))
        surfaces[i] = std::make_unique<Surface_de_bande>(dc, largeur, bornes.back(), bits);
      surfaces[i]->preparer(dc, pixels_de_la_vue, o_vue, haut, bas);
      // This thread's band, put back after it (the first band runs on the
      // calling thread).
      struct Etat {
        Bande_de_peinture_gdi_plus* bande = bande_de_peinture_gdi_plus;
        ~Etat() { bande_de_peinture_gdi_plus = bande; }
      } etat;
      bande_de_peinture_gdi_plus = &bandes[i];
      TRect v = vue;
      Gdiplus::Graphics gb(surfaces[i]->dc());
      reglages_comme(gb, g);
      // Only the band's rows are copied back: plain-coloured fills that
      // cross its edges need not be drawn further.
      gb.SetKeptRows(haut, bas);
      gb.SetSharedFills(&partages);
      dessin.rozo(nullptr, surfaces[i]->dc(), &gb, &v, float(s), nullptr);
      gb.Flush();
    });
  }
  std::vector<long long> temps_des_ouvriers;
  platform::run_bands(ouvriers, temps ? &temps_des_ouvriers : nullptr);
  if (a_refaire.load()) {
    // An element shows its fade on the interface thread: the layers are
    // painted in one band this time, the bands' surfaces left unused.
    surfaces_gardees().rendre(std::move(surfaces));
    dessin.rozo(nullptr, dc, &g, &vue, float(s), nullptr);
    return;
  }
  std::int32_t peints = cachees.nombre;
  for (std::size_t i = 0; i < n; ++i) {
    // A band of no rows kept its surface from an earlier paint untouched.
    if (surfaces[i] && bornes[i + 1] > bornes[i]) surfaces[i]->composer(dc);
    peints += bandes[i].elements_peints;
  }
  surfaces_gardees().rendre(std::move(surfaces));
  tcol_dessin_main::compteur_de_formes_peintes += peints;
  if (temps) {
    temps->assign(n, 0);
    for (std::size_t j = 0; j < temps_des_ouvriers.size(); ++j) (*temps)[bande_de_l_ouvrier[j]] = temps_des_ouvriers[j];
  }
}

void peindre_les_calques_gdi_plus(tcol_plan& dessin, HDC dc, Gdiplus::Graphics& g, std::int32_t largeur,
                                  const TPoint& origine, const TRect& clip, double s,
                                  const std::vector<std::int32_t>& bornes, std::vector<long long>* temps,
                                  const Formes_cachees* cachees) {
  if (bornes.size() <= 2) {
    peindre_les_calques_gdi_plus_en_bandes(dessin, dc, g, largeur, origine, clip, s, bornes, temps, cachees);
    return;
  }
  try {
    peindre_les_calques_gdi_plus_en_bandes(dessin, dc, g, largeur, origine, clip, s, bornes, temps, cachees);
  } catch (...) {
    if (temps) temps->clear();
    // No band wrote the view: the layers are painted in one piece, now and
    // from now on, as the own renderer's bands fall back.
    trec_pref.bool_check_utilisation_monocoeur = -1;
    Signaler_l_echec("Dessin des calques en bandes");
    TRect vue = clip;
    dessin.rozo(nullptr, dc, &g, &vue, float(s), nullptr);
  }
}
