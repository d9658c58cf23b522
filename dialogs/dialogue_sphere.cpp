#include "dialogs/dialogue_sphere.h"

#include <memory>
#include <typeinfo>

#include "dialogs/dialogues_outils_fwd.h"
#include "framework/wcontrol.h"     // Tcheckbox, Tradiobutton
#include "model/calque.h"           // TCalque
#include "model/col_plan.h"         // tcol_plan, Tannuler_list
#include "model/tforme_color.h"     // couleur_pinceau_courante
#include "model/tforme_dessin.h"    // Tforme_dessin
#include "model/tforme_textes.h"    // tforme_text
#include "model/tool_defaults.h"    // ppr.Rec_sphere
#include "model/wformes2.h"         // tforme_groupe
#include "platform/win/controls.h"  // BM_GETCHECK
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"

namespace {

constexpr std::int32_t kAideProjections = 811;
constexpr std::int32_t kRevenir = 1000, kRefaire = 1002, kCouleur = 1010, kDeCetteCouleur = 2000;

// The one dialog of the program. Its object outlives its window (a closed
// modeless dialog only loses its window); the next opening frees it.
std::unique_ptr<TDial_popup_effet_sherisation>& le_dialogue() {
  static std::unique_ptr<TDial_popup_effet_sherisation> d;
  return d;
}

void activer(HWND dialogue, std::int32_t id, bool oui) {
  if (HWND c = GetDlgItem(dialogue, id)) EnableWindow(c, oui ? TRUE : FALSE);
}

// One element selected on the active layer, and it is a path, a text or a
// group (not a subclass): the options of the path projections apply.
bool un_element_vectoriel(tcol_plan* dessin) {
  TCalque* c = dessin != nullptr ? dessin->calque_actif() : nullptr;
  if (c == nullptr || c->count_sel() != 1) return false;
  TForme* f = c->formindex(0);
  if (f == nullptr) return false;
  const std::type_info& t = typeid(*f);
  return t == typeid(Tforme_dessin) || t == typeid(tforme_text) || t == typeid(tforme_groupe);
}

}  // namespace

COLORREF Tcolor_Masquer_Button::get_color() { return couleur_pinceau_courante; }

TDial_popup_effet_sherisation::TDial_popup_effet_sherisation(TWinbase* owner)
    : TDialup(owner, "DIALOG_SPHERE", kAideProjections) {
  // Creation order is the record's order.
  for (std::int32_t id = 101; id <= 106; ++id) new Tradiobutton(this, id, 0);
  Masquer = new Tradiobutton(this, 107, 0);
  for (std::int32_t id = 108; id <= 110; ++id) new Tradiobutton(this, id, 0);
  new Tcheckbox(this, 1001, 0);
  cylindre_vertical_ = new Tcheckbox(this, 1003, 0);
  cylindre_horizontal_ = new Tcheckbox(this, 1004, 0);
  color_Masquer_Button = new Tcolor_Masquer_Button(this, kCouleur, 0);
  TransferBuffer = &ppr.Rec_sphere;
}

void TDial_popup_effet_sherisation::Setupwindow() {
  TDialup::Setupwindow();
  PostMessageA(hwindow, WM_COMMAND, 0, 0);  // the controls follow the selection once
}

void TDial_popup_effet_sherisation::WMCOMMAND(TMessage& msg) {
  TDialup::WMCOMMAND(msg);
  const std::int32_t id = LOWORD(msg.WParam);
  if (Disque_window_services() != nullptr && Disque_window_services()->Poignee() != nullptr) {
    if (id == kRevenir || id == kRefaire) {
      SendMessageA(Disque_window_services()->Poignee(), WM_COMMAND, id == kRevenir ? 133 : 134, 0);
      PostMessageA(hwindow, WM_COMMAND, 0, 0);
    }
    if ((id >= 101 && id <= 110) || id == 1001 || id == 1003 || id == 1004) TransferData(TDirT_GetData);
  }
  actualiser();
}

void TDial_popup_effet_sherisation::actualiser() {
  if (hwindow == nullptr) return;
  const bool masquer =
      Masquer != nullptr && Masquer->hwindow != nullptr && SendMessageA(Masquer->hwindow, BM_GETCHECK, 0, 0) == BST_CHECKED;
  if (HWND b = GetDlgItem(hwindow, kCouleur)) ShowWindow(b, masquer ? SW_SHOW : SW_HIDE);
  activer(hwindow, kDeCetteCouleur, masquer);
  tcol_plan* dessin = Disque_window_services() != nullptr ? Disque_window_services()->wmsg.col_dessin : nullptr;
  const Tannuler_list* liste = dessin != nullptr ? dessin->annuler_liste.get() : nullptr;
  activer(hwindow, kRevenir, liste != nullptr && liste->current_position != 0);
  activer(hwindow, kRefaire, liste != nullptr && liste->current_position != liste->count() - 1);
  // Bitmap effects for a bitmap (or anything but one path, text or group);
  // the cylinders for a path projection.
  const bool vectoriel = un_element_vectoriel(dessin);
  for (std::int32_t id = 103; id <= 110; ++id) activer(hwindow, id, !vectoriel);
  activer(hwindow, 1001, !vectoriel);
  activer(hwindow, 1003, vectoriel);
  activer(hwindow, 1004, vectoriel);
}

void TDial_popup_effet_sherisation::WMSet_Painture_Control(TMessage& msg) {
  couleur_pinceau_courante = COLORREF(msg.LParam);
  if (color_Masquer_Button != nullptr) color_Masquer_Button->Redraw(-1);
}

void Affiche_Dialogue_sphere(HWND owner) {
  auto& d = le_dialogue();
  if (d != nullptr && d->hwindow != nullptr && IsWindow(d->hwindow)) {
    SetForegroundWindow(d->hwindow);
    return;
  }
  d = std::make_unique<TDial_popup_effet_sherisation>(nullptr);
  if (d->Execdialog(owner, true) == nullptr) d.reset();
}

HWND Dialogue_sphere_ouvert() {
  const auto& d = le_dialogue();
  return d != nullptr && d->hwindow != nullptr && IsWindow(d->hwindow) ? d->hwindow : nullptr;
}

void Fermer_le_dialogue_sphere() {
  auto& d = le_dialogue();
  if (d == nullptr) return;
  if (d->hwindow != nullptr && IsWindow(d->hwindow)) DestroyWindow(d->hwindow);
  d.reset();
}
