// The see-through blend of the GDI+ path: one sampling function for the
// main thread and for the band workers, so that every way of cutting the
// columns gives the same pixels.

#include <algorithm>  // clamp

#include "bitmap/forme_bitmap.h"
#include "foundation/pascal_math.h"  // pas_round
#include "platform/gdi/gdi.h"        // GetPixel, LPtoDP
#include "platform/vcl/syncobjs.h"   // TCriticalSection
#include "foundation/trec_pref.h"         // trec_pref

namespace {


std::uint8_t canal(std::uint8_t fond, std::uint8_t image, double a) {
  return std::uint8_t(std::clamp(rnd(fond * (1 - a) + image * a), 0, 255));
}

}  // namespace

void TMelange::colonnes(std::int32_t first, std::int32_t last, std::int32_t h, bool sous_verrou,
                        std::int32_t slot) const {
  if (slot >= 0) table_de_progression[slot].total = last - first;
  for (std::int32_t x = first; x <= last; ++x) {
    const std::int32_t sx = rnd(x * rx), lx = rnd(left + x * fx);
    for (std::int32_t y = 0; y < h; ++y) {
      POINT p{lx, rnd(top + y * fy)};
      COLORREF fond;
      if (avec_image_de_fond) {
        // The background surface is in device pixels: the logical point is
        // turned into the pixel the context itself would read.
        if (sous_verrou && section_critique) section_critique->Enter();
        LPtoDP(dc, &p, 1);
        if (sous_verrou && section_critique) section_critique->Leave();
        fond = image_travail_1.GetPixel(p.x - origine_du_fond.x, p.y - origine_du_fond.y);
      } else {
        if (sous_verrou && section_critique) section_critique->Enter();
        fond = GetPixel(dc, p.x, p.y);
        if (sous_verrou && section_critique) section_critique->Leave();
      }
      if (fond == CLR_INVALID) fond = 0xFFFFFF;
      const COLORREF image = image_travail_2.GetPixel(sx, rnd(y * ry));
      image_travail_3.SetPixel(x, y,
                               RGB(canal(GetRValue(fond), GetRValue(image), a),
                                   canal(GetGValue(fond), GetGValue(image), a),
                                   canal(GetBValue(fond), GetBValue(image), a)));
    }
    if (slot >= 0) table_de_progression[slot].fait = x - first;
  }
}

Thread_BitMap_Rozo_Rapide::Thread_BitMap_Rozo_Rapide(std::int32_t i, std::int32_t first, std::int32_t last,
                                                     const TMelange& m, std::int32_t h)
    : TThread_appliquer_a_une_image(i, first, last), melange(m), hauteur(h) {}

void Thread_BitMap_Rozo_Rapide::Execute() { melange.colonnes(commencement, finissement, hauteur, true, index); }

void Thread_BitMap_Rozo::Execute() { melange.colonnes(commencement, finissement, hauteur, true, index); }

std::int32_t Melanger_en_bandes(const TMelange& m, std::int32_t w, std::int32_t h) {
  // A repaint while another dispatch runs (its waiter lets the interface
  // thread paint) must not start a second one over the shared state.
  const bool dispatch_en_cours = section_critique != nullptr;
  std::int32_t coeurs = dispatch_en_cours ? 1 : Get_Cpu_Count();
  if (trec_pref.bool_check_utilisation_monocoeur != 0 || coeurs <= 1 || coeurs >= w) {
    m.colonnes(0, w - 1, h, false, -1);
    return 1;
  }
  nombre_de_coeur = coeurs;
  section_critique = new TCriticalSection;
  thread_en_cours = coeurs;
  auto* attente = new TSeulement_Wait;
  const std::int32_t bande = (w - 1) / coeurs;
  for (std::int32_t i = 1; i <= coeurs; ++i) {
    const std::int32_t first = bande * (i - 1);
    const std::int32_t last = i == coeurs ? w - 1 : bande * i - 1;
    if (m.avec_image_de_fond)
      new Thread_BitMap_Rozo_Rapide(i - 1, first, last, m, h);
    else
      new Thread_BitMap_Rozo(i - 1, first, last, m, h);
  }
  attente->WaitFor();
  delete attente;
  delete section_critique;
  section_critique = nullptr;
  return coeurs;
}
