// The curve, arc and arrow tools: the path tools' drag with their own node kind.

#include <typeinfo>

#include "foundation/wutil_system.h"  // bip
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"  // ppr: the arc dialog's choice
#include "platform/win/menus.h"
#include "platform/win/resources.h"
#include "platform/win/win.h"
#include "framework/status_line.h"  // WM_ROZO_STATUS_ROTATION
#include "view/outil_dessin.h"
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {
// The Ctrl bit in the WParam of a Win32 mouse message; Toutil_arc::fonc_create reads it from
// there.
constexpr WPARAM kMK_CONTROL = 0x0008;
}

// The exact type is compared, so a class derived from Toutil_spline that inherits this method gets
// -1 instead of sharing counter 2. The three methods below follow the same rule.
std::int32_t Toutil_spline::indice_du_compteur() const { return typeid(*this) == typeid(Toutil_spline) ? 2 : -1; }
std::int32_t Toutil_spline_quadra::indice_du_compteur() const {
  return typeid(*this) == typeid(Toutil_spline_quadra) ? 3 : -1;
}
std::int32_t Toutil_bezier::indice_du_compteur() const { return typeid(*this) == typeid(Toutil_bezier) ? 4 : -1; }
std::int32_t Toutil_arc::indice_du_compteur() const { return typeid(*this) == typeid(Toutil_arc) ? 5 : -1; }

// The node is born with the press point's absolute coordinates. calcul_deplacement later rewrites
// them relative to the path's origin.
TestNode* Toutil_spline::fonc_create(twmsg&) { return new splineNode(point_depart.x, point_depart.y); }
TestNode* Toutil_spline_quadra::fonc_create(twmsg&) { return new QuadrasplineNode(point_depart.x, point_depart.y); }
TestNode* Toutil_bezier::fonc_create(twmsg&) { return new BezierNode(point_depart.x, point_depart.y); }
TestNode* Toutil_Flecher::fonc_create(twmsg&) { return new splineNode(point_depart.x, point_depart.y); }

// Ctrl swaps the dialog's choice for its counterpart. It is read when debut_du_glisser asks for
// the node, so pressing or releasing Ctrl later does not change the kind of that node.
TestNode* Toutil_arc::fonc_create(twmsg& ev) {
  const bool ctrl = (ev.msg.WParam & kMK_CONTROL) != 0;
  const std::int32_t x = point_depart.x, y = point_depart.y;
  const Trec_quart_et_demi_cercle& choix = ppr.rec_quart_demi_cercle;
  // The flags are tested in order and the first one set wins; with none set, the last line gives a
  // QuartiNode, or a QuarteNode with Ctrl.
  if (choix.demi_cercle) return ctrl ? static_cast<TestNode*>(new bombicerclenode(x, y)) : new demicerclenode(x, y);
  if (choix.demi_cercle_inverser) return ctrl ? static_cast<TestNode*>(new demicerclenode(x, y)) : new bombicerclenode(x, y);
  if (choix.quart_cercle) return ctrl ? static_cast<TestNode*>(new QuartiNode(x, y)) : new QuarteNode(x, y);
  return ctrl ? static_cast<TestNode*>(new QuarteNode(x, y)) : new QuartiNode(x, y);
}

void Toutil_arc::moveup(twmsg& ev) {
  if (ev.receiver != nullptr) PostMessageA(ev.receiver, WM_ROZO_STATUS_ROTATION, 8000, 8000);
  Toutil_dessin::moveup(ev);
}

void Toutil_arc::right_clic(twmsg& ev) {
  // The arc dialog "Quart et demi-cercle" is the drawing window's command 707.
  ouvrir_le_dialogue(ev, bool_dial_open, 707);
}

bool Toutil_arc::bool_ajoute_context_menu(twmsg& ev, HMENU menu, Tforme_dessin* forme) {
  TOutils::bool_ajoute_context_menu(ev, menu, forme);
  if (menu != nullptr) wutil::Appendmenu(menu, MF_STRING, 707, platform::string_table_text(10012).c_str());
  return true;
}

// The base runs first because its first drag step creates aforme. The arrow settings are written
// again at each step, and calcul must follow them so that the shape is computed with the new mode.
void Toutil_Flecher::movedown(twmsg& ev) {
  Toutil_dessin::movedown(ev);
  if (aforme == nullptr) return;
  aforme->cotation.debut = 0;
  aforme->cotation.fin = 0;
  aforme->mode_tracer = TDM_Flecher_rigide;
  aforme->calcul();
}
