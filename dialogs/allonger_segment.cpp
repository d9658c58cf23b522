/*
 * Resizes the selected elements live from a snapshot taken when the dialog is built. The
 * constructor walks the selection and stores one record for each element it can handle; Appliquer
 * and Revenir_a_l_etat_initial repeat the same walk and pair each element with the next record by
 * pointer. The selection and its order must therefore stay unchanged while the dialog is open.
 * Typing, the spin button and the animation timer all end in Appliquer, which for segments,
 * circles and text lines starts from the recorded geometry, so rounding errors do not add up from
 * step to step.
 */
#include "dialogs/allonger_segment.h"

#include <cmath>
#include <cstdlib>  // abs
#include <functional>
#include <numbers>
#include <typeinfo>

#include "dialogs/dialogue_attribut.h"  // Valeur_bornee
#include "dialogs/placement_commun.h"   // Calque_de_placement, Fenetre_de_placement
#include "foundation/pascal_math.h"     // pas_round
#include "foundation/relation.h"        // _10mm_to_log_pouce
#include "foundation/utile.h"           // angle_radian
#include "framework/message_box.h"      // MessageBox
#include "framework/num_edit.h"
#include "framework/status_line.h"      // Show_a_message_court
#include "framework/wcontrol.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"             // elementlist, ligneNode
#include "model/noeuds_chemin.h"        // cercleNode, diametrenode, pointNode
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"        // tforme_ligne
#include "model/tformedk.h"
#include "model/wformes2.h"             // tforme_groupe
#include "platform/win/controls.h"      // EN_CHANGE
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"

namespace {

// The same number as the animation button; they do not clash, since one arrives as a timer message
// and the other as a command.
constexpr UINT kTimer = 1004;
constexpr std::int32_t kNomDuDialogue = 1851;  // "DIALOG_ALLONGER"
std::int32_t arrondi(double v) { return std::int32_t(pas_round(v)); }

// The comparison is by exact type, so a class derived from one of these is not accepted. Callers
// cast the accepted shapes to tformedk, so a type added here must derive from it.
bool est_une_figure_ronde(const TForme& f) {
  const std::type_info& t = typeid(f);
  return t == typeid(tformedk) || t == typeid(tformedk_etoile) || t == typeid(tformedk_spirale) ||
         t == typeid(tformedk_nucleaire) || t == typeid(tformedk_evolution_lune) || t == typeid(tformedb_arbo) ||
         t == typeid(tformedk_raycircle) || t == typeid(tformedk_demisphere);
}

// The elements as the dialog walks them: the selection in order, the
// members of containers in member order; `apres` runs after each member and
// once at the end of a container (it recomputes).
void parcourir(TForme& f, const std::function<void(TForme&)>& faire) {
  // The function faire runs on single elements, never on the container itself. A null member is
  // skipped, and an empty group is still recomputed once.
  if (auto* g = dynamic_cast<tforme_groupe*>(&f)) {
    for (std::int32_t i = 0; i < g->nombre_de_membres(); ++i)
      if (TForme* m = g->membre(i)) {
        parcourir(*m, faire);
        g->calcul();
      }
    g->calcul();
    return;
  }
  faire(f);
}

void parcourir_la_selection(TCalque* c, const std::function<void(TForme&)>& faire) {
  if (c == nullptr) return;
  for (std::int32_t k = 0; k < c->count_sel(); ++k)
    if (TForme* f = c->formindex(k)) parcourir(*f, faire);
}

}  // namespace

TAllonger_un_segment::TAllonger_un_segment(TWinbase* owner, TCalque* c)
    : ThelpDialog(owner, kNomDuDialogue, 0), calque(c) {
  edit_une_dimension = new TNumEdit_plus_moins(this, 1000, 5, -1000, 1000, 0);
  check_animation = new Tcheckbox(this, 1001, 0);
  check_va_et_viens = new Tcheckbox(this, 1005, 0);
  edit_une_variation_de = new TNumEdit_plus_moins(this, 1002, 3, 1, 1000, 0);
  edit_une_variation_la = new TNumEdit_plus_moins(this, 1003, 3, 1, 1000, 0);
  parcourir_la_selection(calque, [this](TForme& f) {
    TAllonger_data d;
    d.forme = &f;
    if (auto* p = dynamic_cast<Tforme_dessin*>(&f)) {
      // A path with any other number of nodes keeps genre 0 and is left out of the list.
      const std::int32_t n = p->elements->count();
      if (n == 2) {
        TestNode* a = p->elements->noeud(0);
        TestNode* b = p->elements->noeud(1);
        d.genre = 1;
        d.old_un_point = TPoint{a->x, a->y};
        d.old_deux_point = TPoint{b->x, b->y};
        d.le_cas_du_diametre = dynamic_cast<diametrenode*>(b) != nullptr;
        d.le_cas_du_cercle = dynamic_cast<cercleNode*>(b) != nullptr;
        // The nodes are relative to the origin, so it is added to get a document position: origin
        // 1000 with nodes at 0 and 600 gives a centre at 1300.
        d.centre = TPoint{p->x + (a->x + b->x) / 2, p->y + (a->y + b->y) / 2};
        d.angle_reference = angle_radian(p->x + a->x, p->y + a->y, p->x + b->x, p->y + b->y);
      } else if (n == 3) {
        d.genre = 2;
        // The origin is enough here, because Appliquer only moves a three-node path.
        d.before_position_ligne = T2DPOINT{p->x, p->y};
      }
    } else if (est_une_figure_ronde(f)) {
      auto& k = static_cast<tformedk&>(f);
      d.genre = 3;
      d.rayon = k.r;
      d.rayon2 = k.r2;
    } else if (auto* l = dynamic_cast<tforme_ligne*>(&f)) {
      d.genre = 4;
      d.millieu = TPoint{(l->left() + l->right()) / 2, (l->top() + l->bottom()) / 2};
      d.before_size = l->size;
      d.before_position_ligne = l->position;
    }
    // Elements that are not stored need no marker: in the later walks their pointer differs from
    // the next record, so they are passed over without advancing it.
    if (d.genre != 0) list_ligne_selectionner.push_back(d);
  });
}

TAllonger_un_segment::~TAllonger_un_segment() {
  // Covers a dialog destroyed while the animation is still running.
  if (bool_timer && hwindow != nullptr) Kill_timer(kTimer);
}

void TAllonger_un_segment::Setupwindow() {
  ThelpDialog::Setupwindow();
  edit_une_dimension->Set_num_value(longeur_de_reference, false, 0);
  edit_une_dimension->Enable_Previent_ton_Parent(true);
  edit_une_variation_de->Set_num_value(1, false, 0);
  edit_une_variation_la->Set_num_value(10, false, 0);
  // Number 0 matches no control, so WMCOMMAND runs only its last part, which hides the two spin
  // buttons while the animation box is unchecked.
  Post_Commande(0, 0);
}

std::int32_t TAllonger_un_segment::Appliquer() {
  const std::int32_t v = edit_une_dimension->Get_num_value();
  // A typed 50 means 50 mm and is kept as 500 tenths. While the animation runs, 50 means 50
  // tenths, so that each step changes the dimension by a tenth of a millimetre.
  longeur_de_reference = bool_timer ? v : v * 10;
  const double L = _10mm_to_log_pouce(double(longeur_de_reference));
  std::int32_t ajustes = 0;
  std::size_t suivant = 0;
  parcourir_la_selection(calque, [&](TForme& f) {
    if (suivant >= list_ligne_selectionner.size() || list_ligne_selectionner[suivant].forme != &f) return;
    const TAllonger_data& d = list_ligne_selectionner[suivant++];
    const double a = d.angle_reference;
    if (d.genre == 1) {
      auto& p = static_cast<Tforme_dessin&>(f);
      if (p.elements->count() != 2) return;
      TestNode* un = p.elements->noeud(0);
      TestNode* deux = p.elements->noeud(1);
      // The first node stays put and the second goes to distance L from the shape's origin along
      // the recorded direction. The sine is negated because the angle counts y upwards and the
      // document counts it downwards.
      if (d.le_cas_du_cercle) {
        deux->x = arrondi(L * std::cos(a));
        deux->y = -arrondi(L * std::sin(a));
      } else {
        // Both nodes move, half the dimension on either side of the centre. With L 400, angle 0,
        // centre 1300 and origin 1000, their x values become 500 and 100, which are 400 apart
        // around 300.
        const double demi = L / 2;
        un->x = arrondi(demi * std::cos(a)) + d.centre.x - p.x;
        un->y = d.centre.y - arrondi(demi * std::sin(a)) - p.y;
        deux->x = arrondi(demi * std::cos(a + std::numbers::pi)) + d.centre.x - p.x;
        deux->y = d.centre.y - arrondi(demi * std::sin(a + std::numbers::pi)) - p.y;
      }
      p.calcul();
      ++ajustes;
    } else if (d.genre == 2) {
      // A three-node path follows a half sphere, so it stays where it is until one has been
      // adjusted. The pointer is kept between calls.
      if (demi_sphere == nullptr) return;
      auto& p = static_cast<Tforme_dessin&>(f);
      const double r = demi_sphere->r;
      // The target lies at three radii in the direction of 225 degrees, down and to the left: a
      // radius of 100 gives x - 212 and y + 212.
      const std::int32_t nx = demi_sphere->x + arrondi(std::cos(5 * std::numbers::pi / 4) * r * 3);
      const std::int32_t ny = demi_sphere->y - arrondi(std::sin(5 * std::numbers::pi / 4) * r * 3);
      p.deplace(nx - p.x, ny - p.y);
      p.calcul();
      ++ajustes;
    } else if (d.genre == 3) {
      auto& k = static_cast<tformedk&>(f);
      // The dimension may be negative, down to -1000, but radii may not, hence the absolute
      // values. An L of 1000 gives r 500 and r2 1000.
      k.r = std::abs(arrondi(L / 2));
      k.r2 = std::abs(arrondi(L));
      k.calcul();
      if (auto* h = dynamic_cast<tformedk_demisphere*>(&f)) demi_sphere = h;
      ++ajustes;
    } else if (d.genre == 4) {
      auto& l = static_cast<tforme_ligne&>(f);
      l.size = std::abs(longeur_de_reference / 2);
      // The first computation gives the frame at the new size, which is needed to centre it; the
      // second one applies the new position. A frame 300 wide around 1000 starts at 850.
      l.calcul();
      const std::int32_t w = l.right() - l.left(), h = l.bottom() - l.top();
      l.position = T2DPOINT{d.millieu.x - w / 2, d.millieu.y - h / 2};
      l.calcul();
      ++ajustes;
    }
  });
  if (TServices_de_la_fenetre* w = Fenetre_de_placement())
    if (w->Poignee() != nullptr) {
      InvalidateRect(w->Poignee(), nullptr, FALSE);
      // Paints at once instead of waiting for the message queue to empty, so each step of the
      // animation is visible.
      UpdateWindow(w->Poignee());
    }
  if (edit_une_dimension->hwindow != nullptr) UpdateWindow(edit_une_dimension->hwindow);
  Unit_status::Show_a_message_court("Nombre d'éléments ajusté(s) = " + std::to_string(ajustes), 0, 0);
  return ajustes;
}

void TAllonger_un_segment::Revenir_a_l_etat_initial() {
  std::size_t suivant = 0;
  parcourir_la_selection(calque, [&](TForme& f) {
    if (suivant >= list_ligne_selectionner.size() || list_ligne_selectionner[suivant].forme != &f) return;
    const TAllonger_data& d = list_ligne_selectionner[suivant++];
    if (d.genre == 1) {
      auto& p = static_cast<Tforme_dessin&>(f);
      // The nodes are built anew, and the class of the second one tells a circle, a diameter and a
      // plain segment apart, so it has to be recreated with the recorded kind.
      p.elements->DeleteAll();
      p.elements->insert(new pointNode(d.old_un_point.x, d.old_un_point.y));
      if (d.le_cas_du_cercle)
        p.elements->insert(new cercleNode(d.old_deux_point.x, d.old_deux_point.y));
      else if (d.le_cas_du_diametre)
        p.elements->insert(new diametrenode(d.old_deux_point.x, d.old_deux_point.y));
      else
        p.elements->insert(new ligneNode(d.old_deux_point.x, d.old_deux_point.y));
      p.calcul();
    } else if (d.genre == 2) {
      auto& p = static_cast<Tforme_dessin&>(f);
      p.deplace(arrondi(d.before_position_ligne.x) - p.x, arrondi(d.before_position_ligne.y) - p.y);
      p.calcul();
    } else if (d.genre == 3) {
      auto& k = static_cast<tformedk&>(f);
      k.r = d.rayon;
      k.r2 = d.rayon2;
      k.calcul();
    } else if (d.genre == 4) {
      auto& l = static_cast<tforme_ligne&>(f);
      l.size = d.before_size;
      l.position = d.before_position_ligne;
      l.calcul();
    }
  });
}

// With 1 and 10 as limits, a one-way run goes from 9 straight back to 1, because reaching the
// upper limit already restarts it. Back and forth, 10 is shown, then the value falls to 1 and
// turns again. A value of 0, as at the opening, first becomes 1.
void TAllonger_un_segment::Pas_d_animation() {
  std::int32_t v = edit_une_dimension->Get_num_value();
  const std::int32_t de = Valeur_bornee(edit_une_variation_de), la = Valeur_bornee(edit_une_variation_la);
  if (v == 0) {
    v = 1;
  } else if (check_va_et_viens->GetCheck()) {
    if (!aller_retour) {
      ++v;
      if (v >= la) aller_retour = true;
    } else {
      --v;
      if (v <= de) aller_retour = false;
    }
  } else {
    ++v;
    if (v >= la) v = de;
  }
  // The number is written before Appliquer, which reads the dimension back from the control.
  edit_une_dimension->Set_num_value(v, false, 0);
  Appliquer();
}

void TAllonger_un_segment::WMtimer(TMessage& msg) {
  // A timer message already queued can still arrive after the timer is killed; the flag discards
  // it.
  if (msg.WParam == kTimer && bool_timer) Pas_d_animation();
}

void TAllonger_un_segment::WMnum_edit_change(TMessage&) { Appliquer(); }

void TAllonger_un_segment::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  const bool commande = HIWORD(msg.WParam) == 0;
  // The timer stops before the dialog closes, so no late tick can resize the elements after
  // Annuler has restored them.
  if (commande && (id == IDCANCEL || id == IDOK) && bool_timer) {
    Kill_timer(kTimer);
    bool_timer = false;
  }
  // The restoring comes before the inherited handling, which may close the dialog.
  if (commande && id == IDCANCEL) Revenir_a_l_etat_initial();
  ThelpDialog::WMCOMMAND(msg);
  if (hwindow == nullptr || id == IDOK || id == IDCANCEL) return;
  // A typed dimension is applied as one moved by its spin button.
  if (HIWORD(msg.WParam) == EN_CHANGE) {
    if (id == 1000) Appliquer();
    return;
  }
  if (commande && id == 1004) {
    bool_timer = !bool_timer;
    if (bool_timer)
      Set_Timer(kTimer, 50);
    else
      Kill_timer(kTimer);
    SetDlgItemTextA(hwindow, 1004, bool_timer ? "Stop" : "Animer");
  }
  // Reached after other commands as well, so ticking or clearing the animation box shows or hides
  // the two spin buttons at once.
  const bool animation = check_animation->GetCheck();
  for (TNumEdit_plus_moins* e : {edit_une_variation_de, edit_une_variation_la})
    if (e->un_plus_moins != nullptr && e->un_plus_moins->hwindow != nullptr)
      ShowWindow(e->un_plus_moins->hwindow, animation ? SW_SHOW : SW_HIDE);
}

void Menu_Boite_magique_prolonger_une_droite() {
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  TCalque* c = Calque_de_placement();
  if (w == nullptr) return;
  if (c == nullptr || c->count_sel() == 0) {
    MessageBox(w->Poignee(), 8915, MB_OK | MB_ICONERROR);
    return;
  }
  TAllonger_un_segment d(w->Objet_fenetre(), c);
  if (d.Execdialog(w->Poignee()) == IDOK) {
    // The elements already have their new size at this point, so OK only has to record the change.
    // On the other path the dialog has restored them and the view is just refreshed.
    Enregistrer_le_placement("Prolonger un segment");
  } else {
    w->Redraw(-1);
    w->Selection_changer(true, T_afficher, T_Set_dirty);
  }
}
