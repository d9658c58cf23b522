/*
 * Cuts the selected circle or disc into coloured sectors, from values typed in a modal dialog.
 * Do_div_cercle checks the selection, runs TDiv_Cercle, then builds the shapes on the layer after
 * OK. Dialog and command share no state but rec_div_cercle: the controls are filled from it
 * through TransferBuffer, and the command reads the typed values back from it. The positions are
 * therefore stored in whichever unit was shown last, and the command must look at the unit flag
 * before using them as angles.
 */
#include "dialogs/div_cercle.h"

#include <cmath>
#include <string>
#include <numbers>  // std::numbers::pi

#include "dialogs/placement_commun.h"  // Fenetre_de_placement, Calque_de_placement
#include "foundation/hls_rvb.h"        // ihls_to_tcolorref
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/relation.h"       // log_pouce_to_10mm, _10mm_to_log_pouce
#include "framework/messages_prives.h"
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "framework/wmain_services.h"  // barre_d_outils_principale
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"        // elementlist
#include "model/noeuds_chemin.h"   // arcNode, arciNode
#include "model/tforme_dessin.h"
#include "platform/win/controls.h"  // BST_CHECKED
#include "platform/win/dialogs.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"

// Stays alive between two openings, so positions, unit and shadow come back as they were left. The
// radius does not: the constructor overwrites it when a circle or disc is selected.
Trec_div_cercle rec_div_cercle;

namespace {

constexpr std::int32_t kNom = 1630;        // "dial_div_circle"
constexpr std::int32_t kAide = 527;        // "ms_camembert"
constexpr std::int32_t kUndo = 1398;       // "Diviser le cercle"
constexpr std::int32_t kBouton = 809;

std::int32_t arrondi(double v) { return std::int32_t(pas_round(v)); }

// Looks at the first selected shape alone. The cast yields null for a null pointer as well as for
// another kind of shape, so one test covers both.
Tforme_dessin* cercle_selectionne(TCalque* c) {
  if (c == nullptr) return nullptr;
  auto* p = dynamic_cast<Tforme_dessin*>(c->first_selection());
  if (p == nullptr || !(p->is_un_cercle() || p->is_un_disque())) return nullptr;
  return p;
}

// Node coordinates are relative to the shape's origin, so the distance from (0, 0) to the second
// node is the radius.
double rayon_du_cercle(Tforme_dessin* p) {
  const TestNode* n = p->elements->noeud(1);
  return n == nullptr ? 0.0 : std::hypot(double(n->x), double(n->y));
}

void presser_le_bouton(bool oui) {
  if (barre_d_outils_principale != nullptr)
    SendMessageA(barre_d_outils_principale, WMP_CHECKBUTTON, WPARAM(kBouton), oui ? 0xFFFF : 0);
}

}  // namespace

// A full turn is 360 degrees or 1000 per mille: 45 gives 125 and 90 gives 250. Both directions
// round to whole numbers, so per mille values are coarsened on the way back: 100 gives 36, but 101
// gives 36 too.
std::int32_t Degres_en_pour_mille(std::int32_t v) { return arrondi(v * 100.0 / 36.0); }
std::int32_t Pour_mille_en_degres(std::int32_t v) { return arrondi(v * 36.0 / 100.0); }

TDiv_Cercle::TDiv_Cercle(TWinbase* owner, TCalque* calque)
    : ThelpDialog(owner, kNom, kAide), un_Calque_actif(calque) {
  if (calque != nullptr) une_selection_ce_cercle = calque->first_selection();
  // Written into the record before the controls are filled from it, which is how the proposal
  // reaches the edit box. A radius of 40 mm is 400 tenths, so 200 is proposed.
  if (Tforme_dessin* p = cercle_selectionne(calque))
    rec_div_cercle.rayon = arrondi(log_pouce_to_10mm(rayon_du_cercle(p)) / 2.0);
  // The controls are created in the order of the record's fields: radius, eight positions, two
  // unit boxes, shadow. A control added or moved here needs the same change in Trec_div_cercle.
  new TNumEdit_plus_moins(this, 101, 4, 0, 9999, 0);
  for (std::int32_t id = 102; id <= 109; ++id) new TNumEdit_plus_moins(this, id, 4, 0, 9999, 0);
  check_angle_degree = new Tcheckbox(this, 301, 0);
  check_div_pour_mille = new Tcheckbox(this, 302, 0);
  new Tcheckbox(this, 400, 0);
  TransferBuffer = &rec_div_cercle;
}

void TDiv_Cercle::Setupwindow() {
  ThelpDialog::Setupwindow();
  // The record keeps the positions in the unit last chosen: reopened in per
  // mille, the template's "°" would both mislead and stop the next click on
  // "Degré" from converting them back.
  if (rec_div_cercle.degre == 0)
    for (std::int32_t k = 0; k < 8; ++k) SetDlgItemTextA(hwindow, 202 + k, "°/..");
}

// Works on the text of the edit box itself; atoi reads an empty box as 0, so it comes back as "0".
void TDiv_Cercle::changer_degree_pourmille(std::int32_t id) {
  char t[101] = {0};
  GetDlgItemTextA(hwindow, id, t, 100);
  SetDlgItemTextA(hwindow, id, std::to_string(Degres_en_pour_mille(std::atoi(t))).c_str());
}

void TDiv_Cercle::changer_pourmille_degree(std::int32_t id) {
  char t[101] = {0};
  GetDlgItemTextA(hwindow, id, t, 100);
  SetDlgItemTextA(hwindow, id, std::to_string(Pour_mille_en_degres(std::atoi(t))).c_str());
}

void TDiv_Cercle::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  // The base class may have closed the window, after which no control can be touched. A non-zero
  // high word is a notification such as an edit change, including those caused by the
  // SetDlgItemTextA calls below; a button click has 0.
  if (hwindow == nullptr || HIWORD(msg.WParam) != 0) return;
  const std::int32_t id = LOWORD(msg.WParam);
  if (id == 301 || id == 302) {
    // The two boxes name one unit: ticking "Pour mille" leaves degrees, and
    // the other way round, so that the box clicked decides the conversion.
    if (id == 301)
      check_div_pour_mille->SetCheck(check_angle_degree->GetCheck() ? 0 : -1);
    else
      check_angle_degree->SetCheck(check_div_pour_mille->GetCheck() ? 0 : -1);
    const bool degres = check_angle_degree->GetCheck();
    // Convert only when the unit shown changes.
    char u[16] = {0};
    // The label beside the first position serves as the memory of the unit shown. With "°" there
    // and per mille now ticked, the two differ and 45, 90 become 125, 250; when they agree,
    // returning here avoids converting twice.
    GetDlgItemTextA(hwindow, 202, u, 15);
    const bool montre_des_degres = std::string(u) == "°";
    if (degres == montre_des_degres) return;
    for (std::int32_t k = 0; k < 8; ++k) {
      SetDlgItemTextA(hwindow, 202 + k, degres ? "°" : "°/..");
      if (degres)
        changer_pourmille_degree(102 + k);
      else
        changer_degree_pourmille(102 + k);
    }
  } else if (id == 500) {
    for (std::int32_t k = 0; k < 8; ++k) SetDlgItemTextA(hwindow, 102 + k, "0");
  }
}

void Do_div_cercle() {
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  if (w == nullptr || w->is_aide_context(kAide)) return;
  TCalque* c = Calque_de_placement();
  Tforme_dessin* cercle = cercle_selectionne(c);
  if (cercle == nullptr) return;
  const double R = rayon_du_cercle(cercle);
  presser_le_bouton(true);
  TDiv_Cercle d(w->Objet_fenetre(), c);
  const INT_PTR r = d.Execdialog(w->Poignee());
  // Released before the result is tested, so that Cancel also lets the button up.
  presser_le_bouton(false);
  if (r != IDOK) return;
  const Trec_div_cercle& rec = rec_div_cercle;
  // Positions typed in per mille are turned back into degrees.
  auto degres = [&](std::int32_t v) { return rec.degre == 0 ? Pour_mille_en_degres(v) : v; };
  const double ri = _10mm_to_log_pouce(double(rec.rayon));
  // Shapes from this index on are the ones added by this command; the selection at the end relies
  // on it.
  const std::int32_t n0 = c->count();
  auto ajouter_un_secteur = [&](std::int32_t a, std::int32_t b) {
    // Angles turn counter-clockwise on the screen, where y grows downward,
    // as the arc nodes do: a positive sine goes up.
    auto pt = [](double q, double t) {
      // Example: q = 1000 and t = 90 give (0, -1000), straight above the centre.
      return TPoint{arrondi(q * std::cos(t * std::numbers::pi / 180)), -arrondi(q * std::sin(t * std::numbers::pi / 180))};
    };
    auto* p = new Tforme_dessin(cercle->x, cercle->y);
    // The outline runs along the outer edge from a to b, comes back along the inner edge from b to
    // a, and closes with a straight line. With an inner radius of 0, Bi and Ai both fall on the
    // centre and the slice becomes a plain wedge.
    const TPoint A = pt(R, a), B = pt(R, b), Bi = pt(ri, b), Ai = pt(ri, a);
    p->elements->insert(new arcNode(A.x, A.y));
    p->elements->insert(new arcNode(B.x, B.y));
    p->elements->insert(new arciNode(Bi.x, Bi.y));
    p->elements->insert(new arciNode(Ai.x, Ai.y));
    p->elements->add_ligne(A.x, A.y);
    p->Add_poly();
    // Integer middle of the sector, used as hue and as shadow angle: 0 to 45 gives 22.
    const std::int32_t m = (a + b) / 2;
    COLORREF couleur = 0;
    ihls_to_tcolorref(m, 50, 100, couleur);
    p->brush1.lbColor = couleur;
    p->rec_ombre.angle = m;
    p->rec_ombre.activer = rec.ombre != 0 ? -1 : 0;
    p->calcul();
    p->set_name("quartier");
    c->metalist::insert(p);
  };
  ajouter_un_secteur(0, degres(rec.position[0]));
  // The first zero ends the list, so positions typed after it are ignored. The defaults 45, 90,
  // 180, 270, 360 give five sectors, each starting where the previous one ended.
  for (std::int32_t k = 1; k < 8 && rec.position[k] != 0; ++k) ajouter_un_secteur(degres(rec.position[k - 1]), degres(rec.position[k]));
  if (rec.rayon != 0) {
    auto* p = new Tforme_dessin(cercle->x, cercle->y);
    p->elements->add_cercle(arrondi(ri));
    p->calcul();
    p->set_name("Cercle");
    c->metalist::insert(p);
    c->select_dernier();
  } else if (c->count() > n0) {
    // The old selection is dropped first, so that only the new sectors end up selected and not the
    // circle they came from.
    c->vide_selection();
    for (std::int32_t i = n0; i < c->count(); ++i) c->Ajoute_un_index(i);
    c->cherche_le_cadre();
  }
  w->Redraw(kUndo);
}
