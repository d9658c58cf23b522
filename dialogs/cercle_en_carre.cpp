/*
 * Draws a figure that turns a circle into a square and lets a timer replay the change step by
 * step. Redrawing goes through Effectuer_cette_projection: it reads the controls into
 * rec_cercle_en_carre, deletes what was added since the element count noted at opening, and builds
 * the chosen method's figure anew. Method 1 lays two selected paths and leaves the blending to a
 * command of the drawing window; methods 2 to 4 build four blends themselves. The global
 * interpolation_etape_seule holds a step only while a transient frame is painted and is put back
 * to -1 afterwards.
 */
#include "dialogs/cercle_en_carre.h"

#include <cmath>

#include "dialogs/generateurs_commun.h"  // Retirer_les_elements_depuis
#include "foundation/wutil_system.h"     // bip
#include "framework/messages_prives.h"
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "model/calque.h"
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"  // ppr.Rec_inter_forme: the blend switches
#include "model/wformes2.h"       // tforme_Interpolation, interpolation_etape_seule
#include "platform/win/menus.h"   // CreatePopupMenu, TrackPopupMenu
#include "platform/win/win.h"
#include "view/cadre_de_construction.h"  // Debut_de_la_construction, Terminer_avec_un_temps
#include "view/commandes_installees.h"
#include "view/disque_window_fwd.h"          // TDisque_window
#include "view/services_de_la_fenetre.h"  // TServices_de_la_fenetre, Services_de
#include "view/numeros_des_commandes.h"  // kCmd...
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

TRec_cercle_en_carre rec_cercle_en_carre;

namespace {

constexpr UINT_PTR kTimerAnimation = 100;
constexpr std::int32_t kUndoCercleEnCarre = 2299;  // "Transformer un cercle en carré"
constexpr double kCote = 5000, kMilieu = 2500;

struct Point {
  double x, y;
};

// Square and circle as two paths of as many nodes, for the blend command.
void Premiere_methode(TCalque& c, bool ferme) {
  // Offsets count from the start point (5000, 0): {0, kCote} is the corner (5000, 5000) and
  // {-kCote, 0} the corner (0, 0). The cubics draw the right, bottom and left sides; the top side
  // comes from Ds_Close_path.
  c.Ds_Start_path(5000, 0);
  // Three nodes on each corner: four straight cubics, the first of zero
  // length, as many nodes as the circle has once converted.
  for (const Point p : {Point{0, 0}, Point{0, kCote}, Point{-kCote, kCote}, Point{-kCote, 0}})
    for (int i = 0; i < 3; ++i) c.Ds_Add_Bezier(p.x, p.y);
  if (ferme) c.Ds_Close_path();
  c.Ds_Add_ce_chemin();
  c.Ds_Start_path(2500, 0);
  c.Ds_Add_Quart(2500, 2500);
  c.Ds_Add_Quart(0, 5000);
  c.Ds_Add_Quart(-2500, 2500);
  c.Ds_Add_Quart(0, 0);
  // Converted while the path is still the current one, so that the circle has twelve nodes after
  // its start, like the square.
  if (Tforme_dessin* p = c.Ds_chemin()) p->Convertir_en_bezier();
  if (ferme) c.Ds_Close_path();
  c.Ds_Add_ce_chemin();
  c.vide_selection();
  // The two paths just appended, square first, become the whole selection, which the blend command
  // sent by Effectuer_cette_projection works on.
  c.Ajoute_un_index(c.count() - 2);
  c.Ajoute_un_index(c.count() - 1);
}

void contour(TCalque& c, const Point (&p)[5], std::int32_t w) {
  c.Ds_Start_path(p[0].x, p[0].y);
  for (int i = 1; i < 5; ++i) c.Ds_Add_ligne(p[i].x - p[0].x, p[i].y - p[0].y);
  c.Ds_Set_Stroke(w);
  c.Ds_Add_name_l_element("Carré initial");
  c.Ds_Add_ce_chemin();
}

// One quadrant: the arc a0-a1 blended into the piece p0 (p1, p2, p3).
void paire(TCalque& c, Point a0, Point a1, Point p0, Point p1, Point p2, Point p3, std::int32_t intervalles,
           std::int32_t w) {
  c.Ds_Start_path(a0.x, a0.y);
  c.Ds_Add_Quart(a1.x - a0.x, a1.y - a0.y);
  Tforme_dessin* arc = c.Ds_chemin();
  if (arc != nullptr) arc->Convertir_en_bezier();
  c.Ds_Set_Stroke(w);
  c.Ds_Add_ce_chemin();
  c.Ds_Start_path(p0.x, p0.y);
  for (const Point p : {p1, p2, p3}) c.Ds_Add_Bezier(p.x - p0.x, p.y - p0.y);
  c.Ds_Set_Stroke(w);
  c.Ds_Add_ce_chemin();
  Tforme_dessin* piece = c.Ds_chemin();
  if (arc == nullptr || piece == nullptr) return;
  const trec_inter_forme& r = ppr.Rec_inter_forme;
  auto* blend = new tforme_Interpolation(arc, piece, intervalles, r.Check_HLS != 0, r.Check_Exp != 0,
                                         r.Check_sinusoidale != 0, r.Check_coquillage != 0);
  blend->calcul();
  // The qualified call runs metalist's own insert, whatever TCalque defines under that name. Each
  // pair leaves one element in the layer: three go in, two are extracted.
  c.metalist::insert(blend);
  // The blend owns its two ends now: out of the list, not freed.
  c.list->Extract(arc);
  c.list->Extract(piece);
}

// The points where the circle touches the sides of the square. The arcs below run from one to the
// next clockwise on screen, y growing downwards.
const Point kHaut{2500, 0}, kDroite{5000, 2500}, kBas{2500, 5000}, kGauche{0, 2500};

// Every quarter arc shrinks into the square's corner beside it.
void Seconde_methode(TCalque& c, std::int32_t n, std::int32_t w) {
  contour(c, {{0, 0}, {5000, 0}, {5000, 5000}, {0, 5000}, {0, 0}}, w);
  const Point arcs[4][2] = {{kHaut, kDroite}, {kGauche, kHaut}, {kBas, kGauche}, {kDroite, kBas}};
  // coins[i] is the corner outside arcs[i]: the arc from (2500, 0) to (5000, 2500) goes with
  // (5000, 0), so both tables must keep the same order. All the nodes handed to paire sit on that
  // corner, which makes the piece a single point.
  const Point coins[4] = {{5000, 0}, {0, 0}, {0, 5000}, {5000, 5000}};
  for (int i = 0; i < 4; ++i) {
    const Point k = coins[i];
    paire(c, arcs[i][0], arcs[i][1], k, k, k, k, n, w);
  }
}

// Every quarter arc flattens into the chord between its ends, a side of
// the square turned by 45 degrees.
void Troisieme_methode(TCalque& c, std::int32_t n, std::int32_t w) {
  contour(c, {kHaut, kDroite, kBas, kGauche, kHaut}, w);
  const Point arcs[4][2] = {{kHaut, kDroite}, {kGauche, kHaut}, {kBas, kGauche}, {kDroite, kBas}};
  // Inner nodes placed on the ends make the cubic straight: for the first arc, (2500, 0) twice,
  // then (5000, 2500) twice.
  for (const auto& a : arcs) paire(c, a[0], a[1], a[0], a[0], a[1], a[1], n, w);
}

// Every quarter arc becomes the corner of the square inscribed in the
// circle: from the middle of one of its sides to the middle of the next,
// both inner nodes on the corner between.
void Quatrieme_methode(TCalque& c, std::int32_t n, std::int32_t w) {
  // Half the side of the inscribed square: 2500 * cos 45° = 1767.8, so the corners lie on the
  // circle, the upper right one at (4267.8, 732.2). This method lays no outline, only its four
  // blends.
  const double d = kMilieu * std::cos(M_PI / 4);
  const double m = kMilieu;
  const Point arcs[4][2] = {{kHaut, kDroite}, {kDroite, kBas}, {kBas, kGauche}, {kGauche, kHaut}};
  const Point pieces[4][3] = {{{m, m - d}, {m + d, m - d}, {m + d, m}},
                              {{m + d, m}, {m + d, m + d}, {m, m + d}},
                              {{m, m + d}, {m - d, m + d}, {m - d, m}},
                              {{m - d, m}, {m - d, m - d}, {m, m - d}}};
  for (int i = 0; i < 4; ++i)
    paire(c, arcs[i][0], arcs[i][1], pieces[i][0], pieces[i][1], pieces[i][1], pieces[i][2], n, w);
}

}  // namespace

std::int32_t Methode_du_cercle_en_carre(const TRec_cercle_en_carre& r) {
  // The order decides when several flags are set: 1 first, then 4, 3 and 2. With none set the
  // answer is 1 as well.
  if (r.premiere_methode != 0) return 1;
  if (r.quatrieme_methode != 0) return 4;
  if (r.troisieme_methode != 0) return 3;
  if (r.deuxieme_methode != 0) return 2;
  return 1;
}

std::int32_t Intervalles_du_cercle_en_carre(std::int32_t methode, std::int32_t n, std::int32_t etape) {
  if (etape == -1) return n + 1;
  // Step 0 comes when the animation loops; it counts as step 1 rather than
  // dividing by zero.
  const double k = std::max(etape, 1);
  // With n = 12 the steps 1, 2, 3 and 12 give 0, 6, 8 and 11: quick at first, then slower towards
  // n. By default lrint rounds halves to the even number, so n = 5 at step 2 gives 5 - 2 = 3.
  return n - std::int32_t(std::lrint(n / k)) + (methode == 4 ? 1 : 0);
}

void Construire_le_cercle_en_carre(TCalque& c, const TRec_cercle_en_carre& r, std::int32_t etape) {
  const std::int32_t methode = Methode_du_cercle_en_carre(r);
  if (methode == 1) {
    Premiere_methode(c, r.dessin_fermer != 0);
    return;
  }
  const std::int32_t w = r.epaisseur_de_tracer;
  const std::int32_t n = Intervalles_du_cercle_en_carre(methode, r.nombre_d_intervale, etape);
  if (methode == 2)
    Seconde_methode(c, n, w);
  else if (methode == 3)
    Troisieme_methode(c, n, w);
  else
    Quatrieme_methode(c, n, w);
  c.vide_selection();
}

// The element count is noted once, before anything is drawn, and later redraws cut the layer back
// to it. The controls are created in the order of the record's fields, which the transfer relies
// on.
Tcercle_en_carre_dialog::Tcercle_en_carre_dialog(TWinbase* owner, TCalque* calque)
    : ThelpDialog(owner, 2019, 902), un_plan(calque), nb_count_before(calque != nullptr ? calque->count() : 0) {
  bool_premiere_methode = new Tradiobutton(this, 1000, 0);
  bool_deuxieme_methode = new Tradiobutton(this, 1001, 0);
  bool_troisieme_methode = new Tradiobutton(this, 1003, 0);
  bool_quatrieme_methode = new Tradiobutton(this, 1005, 0);
  check_animation_passagere = new Tcheckbox(this, 1007, 0);
  check_dessin_fermer = new Tcheckbox(this, 1008, 0);
  nombre_d_intervale = new TNumEdit_plus_moins(this, 1002, 2, 1, 99, 0);
  epaisseur_de_tracer = new TNumEdit_plus_moins(this, 1010, 2, 1, 99, 0);
  TransferBuffer = &rec_cercle_en_carre;
}

void Tcercle_en_carre_dialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  nombre_d_intervale->Enable_Previent_ton_Parent(true);
  epaisseur_de_tracer->Enable_Previent_ton_Parent(true);
  etats_des_controles();
}

void Tcercle_en_carre_dialog::rafraichir(bool mettre_a_jour) {
  if (parent == nullptr || parent->hwindow == nullptr) return;
  InvalidateRect(parent->hwindow, nullptr, FALSE);
  // Paints at once instead of waiting for the message queue to run empty. WMtimer depends on this,
  // since its single-step setting is undone right after the call.
  if (mettre_a_jour) UpdateWindow(parent->hwindow);
}

void Tcercle_en_carre_dialog::Effectuer_cette_projection(std::int32_t etape) {
  if (un_plan == nullptr) return;
  // The selection is emptied before the elements it may name are deleted; the record is then read
  // before the figure is built from it.
  un_plan->vide_selection();
  TransferData(TDirT_GetData);
  Vider_la_collection();
  Construire_le_cercle_en_carre(*un_plan, rec_cercle_en_carre, etape);
  if (parent == nullptr || parent->hwindow == nullptr) return;
  // Sent, not posted, so the blend command has run before the selection message goes out. While
  // the animation runs it is left out.
  if (Methode_du_cercle_en_carre(rec_cercle_en_carre) == 1 && !begin_timer)
    SendMessageA(parent->hwindow, WM_COMMAND, kCmdInterpoler, 0);
  SendMessageA(parent->hwindow, WMP_SELECTION_CHANGER, 0, 0);
}

void Tcercle_en_carre_dialog::Vider_la_collection() { Retirer_les_elements_depuis(un_plan, nb_count_before); }

void Tcercle_en_carre_dialog::etats_des_controles() {
  if (hwindow == nullptr) return;
  const bool premiere = rec_cercle_en_carre.premiere_methode != 0;
  EnableWindow(GetDlgItem(hwindow, 1008), premiere ? TRUE : FALSE);
  for (std::int32_t id : {1004, 1002}) {
    EnableWindow(GetDlgItem(hwindow, id), premiere ? FALSE : TRUE);
    ShowWindow(GetDlgItem(hwindow, id), premiere ? SW_HIDE : SW_SHOW);
  }
  if (nombre_d_intervale->un_plus_moins != nullptr && nombre_d_intervale->un_plus_moins->hwindow != nullptr) {
    EnableWindow(nombre_d_intervale->un_plus_moins->hwindow, premiere ? FALSE : TRUE);
    ShowWindow(nombre_d_intervale->un_plus_moins->hwindow, premiere ? SW_HIDE : SW_SHOW);
  }
  EnableWindow(GetDlgItem(hwindow, 1006), premiere ? FALSE : TRUE);
}

void Tcercle_en_carre_dialog::arreter() {
  if (begin_timer && hwindow != nullptr) KillTimer(hwindow, kTimerAnimation);
  begin_timer = false;
  interpolation_etape_seule = -1;
}

void Tcercle_en_carre_dialog::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  // The timer is stopped while hwindow is still there for KillTimer. The base handler may close
  // the window, hence the test after it.
  if (id == IDOK || id == IDCANCEL) arreter();
  ThelpDialog::WMCOMMAND(msg);
  if (hwindow == nullptr) return;
  TransferData(TDirT_GetData);
  etats_des_controles();
  switch (id) {
    case 1000: case 1001: case 1003: case 1005:
      Effectuer_cette_projection(-1);
      rafraichir(false);
      break;
    case 1006:
      if (begin_timer) {
        arreter();
        SetWindowTextA(GetDlgItem(hwindow, 1006), "Créer une animation");
      } else {
        HMENU m = CreatePopupMenu();
        wutil::Appendmenu(m, MF_STRING, 2050, "50 ms");
        wutil::Appendmenu(m, MF_STRING, 2100, "100 ms");
        wutil::Appendmenu(m, MF_STRING, 2250, "250 ms");
        wutil::Appendmenu(m, MF_STRING, 2500, "500 ms");
        POINT p;
        GetCursorPos(&p);
        // Without TPM_RETURNCMD the choice comes back as a WM_COMMAND of its own, so the menu can
        // be destroyed at once. Its entries are numbered 2000 plus the period: 2250 stands for 250
        // ms.
        TrackPopupMenu(m, TPM_LEFTALIGN, p.x, p.y, 0, hwindow, nullptr);
        DestroyMenu(m);
      }
      break;
    case 2050: case 2100: case 2250: case 2500:
      if (rec_cercle_en_carre.premiere_methode == 0) {
        depart = 1;
        SetTimer(hwindow, kTimerAnimation, UINT(id - 2000), nullptr);
        SetWindowTextA(GetDlgItem(hwindow, 1006), "Stop");
        begin_timer = true;
      }
      break;
    default: break;
  }
  TransferData(TDirT_GetData);
  EnableWindow(GetDlgItem(hwindow, 1006), rec_cercle_en_carre.premiere_methode != 0 ? FALSE : TRUE);
}

void Tcercle_en_carre_dialog::WMnum_edit_change(TMessage&) {
  if (begin_timer) return;
  TransferData(TDirT_GetData);
  rafraichir(false);
}

void Tcercle_en_carre_dialog::WMtimer(TMessage& msg) {
  if (msg.WParam != kTimerAnimation) return;
  TransferData(TDirT_GetData);
  Effectuer_cette_projection(depart);
  const bool passagere = rec_cercle_en_carre.animation_passagere != 0;
  // Meant for the one paint that rafraichir(true) forces; it goes back to -1 right after, so later
  // repaints are not held to a single step.
  if (passagere) interpolation_etape_seule = depart - 1;
  rafraichir(true);
  ++depart;
  if (passagere) interpolation_etape_seule = -1;
  // With 12 intervals the first round draws steps 1 to 11, then the still figure unless the
  // animation is transient, and depart falls to 0. The timer keeps running, so rounds follow one
  // another until arreter is called.
  if (depart >= rec_cercle_en_carre.nombre_d_intervale) {
    if (!passagere) Effectuer_cette_projection(-1);
    interpolation_etape_seule = -1;
    depart = 0;
  }
}

void Tcercle_en_carre_dialog::wmdestroy(TMessage& msg) {
  arreter();
  ThelpDialog::wmdestroy(msg);
}

void Transformer_un_cercle_en_carre(TDisque_window& dessin) {
  TServices_de_la_fenetre& w = Services_de(dessin);
  if (w.is_aide_context(902)) return;
  TCalque* c = w.calque_actif();
  if (c == nullptr) return bip();
  // The figure stays in the layer however the dialog ends: it is one undo
  // step when there is one.
  const std::int32_t avant = c->count();
  const std::uint32_t debut = Debut_de_la_construction();
  {
    Tcercle_en_carre_dialog d(w.Objet_fenetre(), c);
    d.Execdialog(w.Poignee());
  }
  // The inner block has ended, so the dialog object is gone by now. An unchanged count makes no
  // undo step, only a repaint.
  if (c->count() != avant)
    Terminer_avec_un_temps(w, kUndoCercleEnCarre, debut);
  else
    w.Invalidate();
}

void Inscrire_le_cercle_en_carre() {
  // A second call finds the command already there and leaves the table alone.
  if (Commande_installee(9983) != nullptr) return;
  Commandes_installees().push_back(
      {9983, 9983, [](TDisque_window& w, std::int32_t) { Transformer_un_cercle_en_carre(w); }});
}
