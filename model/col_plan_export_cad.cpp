// The drawing as an HPGL plotter file and as DXF: the frames around the
// layers' collection writers.

#include <algorithm>  // max
#include <memory>     // unique_ptr

#include "framework/progress_bar.h"  // Barre_Tempo
#include "model/dxf_file.h"             // TDXF_File
#include "model/col_plan.h"
#include "model/col_plan_export_p.h"
#include "platform/vcl/streams.h"  // TFileStream

using col_plan_export::ligne;

// The elements write x in twips and y as the frame's bottom minus y
// (upward, from 0 at the frame's bottom). Scaling the frame onto itself
// keeps one plotter unit per twip: the page is upright and in proportion,
// and the coordinates read back as written.
bool tcol_plan::hpgl_out(const std::string& chemin) {
  std::int64_t taille = 0;
  {
    auto f = std::make_unique<TFileStream>(chemin, fmCreate);
    ligne(f.get(), "IN;");
    TRect cadre;
    Cherche_le_cadre_de_tout_les_plans(cadre);
    if (cadre.left > cadre.right) cadre = TRect{0, 0, 1, 1};  // nothing drawn
    const std::int32_t hauteur = std::max(1, cadre.bottom - cadre.top);
    const std::int32_t droite = std::max(cadre.left + 1, cadre.right);
    const std::string l = std::to_string(cadre.left), r = std::to_string(droite), h = std::to_string(hauteur);
    ligne(f.get(), "SC" + l + "," + r + ",0," + h + ";");
    ligne(f.get(), "IP" + l + ",0," + r + "," + h + ";");
    std::int32_t index = 0;
    const std::int32_t total = Compte_tout(true);
    const std::int64_t depart = col_plan_export::ticks();
    // A hidden layer is left out, as the screen leaves it.
    for (std::int32_t i = 0; i < compte_tout_les_plans(); ++i)
      if (TCalque* c = calque(i); c && c->visible != 0) c->hpgl_out(f.get(), index, chemin, total, depart, cadre);
    ligne(f.get(), "PU;PA0,0;");
    taille = f->Size();
  }
  return taille != 0;
}

void tcol_plan::DXF_Out(HWND, TDXF_File* dxf, Barre_Tempo* progression) {
  if (!dxf) return;
  if (progression) progression->placer(Compte_tout(false), 0);
  auto passe = [&] {
    for (std::int32_t i = 0; i < compte_tout_les_plans(); ++i) {
      TCalque* c = calque(i);
      if (!c || c->visible == 0) continue;
      dxf->Set_calque(c->nom);
      c->DXF_out(dxf, progression);
    }
  };
  dxf->passage = tdp_layer;
  passe();
  dxf->Export_layer();
  dxf->passage = tdp_entitie;
  if (progression) progression->placer(progression->max_item, 0);
  passe();
  if (progression) progression->placer(progression->max_item, 0);
}
