// The comet tool: each new point of a drag joins the comet's stroke and
// shows as one black pixel; at release the spray is computed and the comet
// enters the drawing, selected.

#include "view/outil_comete.h"

#include "view/dialogues_de_la_vue.h"  // Affiche_Dialogue_Comete
#include "framework/help_pages.h"         // setcursor_wait
#include "model/col_plan.h"
#include "model/comete.h"
#include "model/points.h"  // TDPoint
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"

Toutil_comete::~Toutil_comete() { delete aforme_Comete; }

void Toutil_comete::movedown(twmsg& ev) {
  HDC dc = getdc(ev);
  if (!deja) {
    deja = true;
    delete aforme_Comete;  // a drag whose release never came
    aforme_Comete = new Tforme_comete();
  }
  ev.status = 518;
  grid(ev, ev.point);
  if (ev.point.x != point_actuel.x || ev.point.y != point_actuel.y) {
    aforme_Comete->col_point->Add(new TDPoint(ev.point.x, ev.point.y));
    if (dc != nullptr) SetPixelV(dc, ev.point.x, ev.point.y, 0);
    point_actuel = ev.point;
  }
  if (dc != nullptr) SelectObject(dc, GetStockObject(NULL_BRUSH));
  releasedc(ev, dc);
}

void Toutil_comete::moveup(twmsg& ev) {
  TOutils::moveup(ev);
  deja = false;
  Tforme_comete* comete = aforme_Comete;
  aforme_Comete = nullptr;
  if (comete == nullptr) return;
  if (ev.col_dessin == nullptr) {
    delete comete;
    return;
  }
  const HCURSOR avant = setcursor_wait();
  comete->epaisseur = 6;
  comete->epaisseur_went = 6;
  comete->epaisseur_seconde = 0;
  comete->calcul();
  Inserer_dans_le_dessin(ev.col_dessin, comete);
  ev.col_dessin->select_dernier();
  cherche_le_cadre_surface(ev);
  my_invalidaterect(ev);
  // One step, named as the object window names a comet: the next Annuler
  // takes this comet away, not the action before it.
  ev.col_dessin->Annul_Action(4223, TK_Afficher_le_temps);
  SetCursor(avant);
}

void Toutil_comete::right_clic(twmsg& ev) {
  if (dialogues_de_la_vue != nullptr) dialogues_de_la_vue->Affiche_Dialogue_Comete(ev.receiver);
}
