// wbase: the operations of TWinbase that reach the controls of a dialog:
// handles and set-up of the children, check boxes and radio buttons, the
// help bubble of a control, the search for a gradient editor.

#include <typeinfo>  // typeid: "class exactly"

#include "framework/wbase.h"

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "framework/help_bubble.h"      // Show_Short_Help_box
#include "framework/wcontrol.h"         // Tcontrol, Tcheckbox, Tradiobutton
#include "framework/wdialog.h"          // TAnc_Dialog

namespace {

TWinbase* enfant(TObjectList* liste, int i) { return dynamic_cast<TWinbase*>(liste->Items(i)); }

}  // namespace

void TWinbase::Affecter_ses_handles() {
  if (childlist == nullptr) return;
  for (int i = 0; i < childlist->Count(); ++i) {
    TWinbase* c = enfant(childlist, i);
    if (c == nullptr) continue;
    if (c->hwindow != nullptr) {
      c->Affecter_son_handle(c->hwindow);
      continue;
    }
    auto* controle = dynamic_cast<Tcontrol*>(c);
    c->Affecter_son_handle(GetItemHandle(controle != nullptr ? controle->identifiant : 0));
  }
}

void TWinbase::WMCOMMAND(TMessage& msg) {
  try {
    if (dynamic_cast<TAnc_Dialog*>(this) == nullptr || childlist == nullptr) return;
    for (int i = 0; i < childlist->Count(); ++i) {
      auto* controle = dynamic_cast<Tcontrol*>(enfant(childlist, i));
      if (controle == nullptr || WPARAM(std::uint32_t(controle->identifiant)) != msg.WParam) continue;
      if (typeid(*controle) == typeid(Tcheckbox))
        static_cast<Tcheckbox*>(controle)->Toggle();
      else if (typeid(*controle) == typeid(Tradiobutton))
        Set_bouton_radio(static_cast<Tradiobutton*>(controle));
      return;
    }
  } catch (...) {
    Signaler_l_echec("Commande d'un contrôle du dialogue");
  }
}

void TWinbase::Set_bouton_radio(Tradiobutton* bouton) {
  if (bouton == nullptr) return;
  bouton->Check();
  if (childlist == nullptr) return;
  const int ici = childlist->IndexOf(bouton);
  if (ici < 0) return;
  // A radio group is a run of consecutive radio buttons in the child list.
  auto radio = [&](int i) -> Tradiobutton* {
    TWinbase* c = enfant(childlist, i);
    return (c != nullptr && typeid(*c) == typeid(Tradiobutton)) ? static_cast<Tradiobutton*>(c) : nullptr;
  };
  for (int i = ici - 1; i >= 0; --i) {
    Tradiobutton* r = radio(i);
    if (r == nullptr) break;
    r->Uncheck();
  }
  for (int i = ici + 1; i < childlist->Count(); ++i) {
    Tradiobutton* r = radio(i);
    if (r == nullptr) break;
    r->Uncheck();
  }
}

void TWinbase::call_help_for_this_id(std::int32_t identifiant) {
  if (childlist == nullptr) return;
  for (int i = 0; i < childlist->Count(); ++i) {
    auto* controle = dynamic_cast<Tcontrol*>(enfant(childlist, i));
    if (controle == nullptr || controle->identifiant != identifiant) continue;
    if (controle->son_help != 0) Show_Short_Help_box(this, std::uint16_t(controle->son_help));
    return;
  }
}

const std::type_info* type_de_l_editeur_de_degrade = nullptr;

LongBool TWinbase::Contient_des_sliders() {
  if (childlist == nullptr || type_de_l_editeur_de_degrade == nullptr) return 0;
  for (int i = 0; i < childlist->Count(); ++i) {
    TWinbase* c = enfant(childlist, i);
    if (c != nullptr && typeid(*c) == *type_de_l_editeur_de_degrade) return -1;
  }
  return 0;
}
