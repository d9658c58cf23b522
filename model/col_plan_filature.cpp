// The "filature" command: a path shape becomes a blend towards its own copy
// scaled about its centre.

#include <cmath>    // cos, sin
#include <cstdint>

#include "model/dialplan.h"     // Get_une_valeur
#include "foundation/pascal_math.h"   // pas_round
#include "foundation/utile.h"         // distance, angle_radian
#include "foundation/wutil.h"         // Char_to_real
#include "model/calque.h"             // TCalque
#include "model/col_plan.h"
#include "model/noeuds_chemin.h"      // TestNode
#include "model/tforme_dessin.h"
#include "model/wformes2.h"           // tforme_Interpolation
#include "platform/vcl/classes.h"     // TObjectList
#include "framework/wmain_services.h"          // MainWindow_selection_changer

namespace {


// The point g + k (p - g), taken in polar form about g.
TPoint echelle_autour(TPoint g, TPoint p, double k) {
  const double d = distance(g.x, g.y, p.x, p.y) * k;
  const double phi = angle_radian(g.x, g.y, p.x, p.y);
  return TPoint{g.x + rnd(d * std::cos(phi)), g.y - rnd(d * std::sin(phi))};
}

}  // namespace

bool tcol_plan::Create_filature(HWND fenetre) {
  TCalque* calque = calque_actif();
  auto* s = dynamic_cast<Tforme_dessin*>(last_selection());
  if (!calque || !s || !s->Get_elements()) return false;
  char texte[101] = "1.2";
  if (!Get_une_valeur(fenetre, texte, sizeof texte)) return false;
  const double k = Char_to_real(texte);
  if (k == 0.0) return false;

  const TPoint g{s->get_millieu_x(), s->get_millieu_y()};
  const TPoint origine = echelle_autour(g, TPoint{s->x, s->y}, k);
  auto* c = new Tforme_dessin(0, 0);
  c->Get_elements()->DeleteAll();
  c->x = origine.x;
  c->y = origine.y;
  elementlist* noeuds = s->Get_elements();
  for (std::int32_t i = 0; i < noeuds->count(); ++i) {
    TestNode* n = noeuds->noeud(i);
    if (!n) continue;
    auto* copie = static_cast<TestNode*>(n->Clone());
    const TPoint q = echelle_autour(g, TPoint{s->x + n->x, s->y + n->y}, k);
    copie->x = q.x - c->x;
    copie->y = q.y - c->y;
    c->Get_elements()->insert(copie);
  }
  c->calcul();

  // The path becomes the blend's first end: the layer gives it up unfreed.
  vide_toutes_les_selections();
  calque->list->Extract(s);
  auto* fondu = new tforme_Interpolation(s, c, 36, false, false, false, false);
  fondu->calcul();
  Add(fondu);
  vide_toutes_les_selections();
  select_dernier();
  MainWindow_selection_changer();
  return true;
}
