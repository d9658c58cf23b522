// The typed-variable dialogs: the library lists the document's variables,
// the fill-in dialog the name and value of each variable of an element.
// Both are modeless; their objects are freed when the next one of the kind
// opens (the window procedure still uses them while their window goes) or
// by Liberer_les_dialogues_variables.

#include <memory>
#include <string>

#include "dialogs/dialogues_variables.h"
#include "model/liste_variable.h"    // TD_Liste_variable, TD_Var_base
#include "framework/wbase.h"
#include "framework/wcontrol.h"        // TListBox
#include "framework/wdialog.h"         // TDialup
#include "model/var_nom_qualite.h"     // Tvar_nom_qualite
#include "platform/win/controls.h"     // LB_ADDSTRING
#include "platform/win/win.h"
#include "view/dialogues_de_la_vue.h"  // VariableDialog_instance, RenseignerDialog_instance

class TVariableDialog : public TDialup {
 public:
  TVariableDialog(TWinbase* owner, TD_Liste_variable* liste) : TDialup(owner, "DIAL_VARIABLES", 0), liste_(liste) {
    new TListBox(this, 100, 0, 0);
  }
  void Setupwindow() override {
    TDialup::Setupwindow();
    if (liste_ == nullptr) return;
    for (std::int32_t i = 0; i < liste_->count(); ++i)
      if (auto* v = dynamic_cast<TD_Var_base*>(liste_->at(i)))
        SendDlgItemMessageA(hwindow, 100, LB_ADDSTRING, 0, LPARAM(v->nom));
  }
  void wmdestroy(TMessage& msg) override {
    TDialup::wmdestroy(msg);
    if (VariableDialog_instance == this) VariableDialog_instance = nullptr;
  }

 private:
  TD_Liste_variable* liste_;
};

class TRenseignerDialog : public TDialup {
 public:
  TRenseignerDialog(TWinbase* owner, TD_Liste_variable* liste, metalist* variables)
      : TDialup(owner, "DIAL_RENSEIGNER", 0), liste_(liste), variables_(variables) {
    new TListBox(this, 100, 0, 0);
  }
  void Setupwindow() override {
    TDialup::Setupwindow();
    if (variables_ == nullptr) return;
    for (std::int32_t i = 0; i < variables_->count(); ++i)
      if (auto* v = dynamic_cast<Tvar_nom_qualite*>(variables_->at(i))) {
        const std::string ligne = std::string(v->nom) + " : " + v->qualite;
        SendDlgItemMessageA(hwindow, 100, LB_ADDSTRING, 0, LPARAM(ligne.c_str()));
      }
  }
  void wmdestroy(TMessage& msg) override {
    TDialup::wmdestroy(msg);
    if (RenseignerDialog_instance == this) RenseignerDialog_instance = nullptr;
  }

 private:
  TD_Liste_variable* liste_;
  metalist* variables_;
};

namespace {
std::unique_ptr<TVariableDialog>& objet_bibliotheque() {
  static auto* d = new std::unique_ptr<TVariableDialog>;
  return *d;
}
std::unique_ptr<TRenseignerDialog>& objet_renseigner() {
  static auto* d = new std::unique_ptr<TRenseignerDialog>;
  return *d;
}
template <class D>
void fermer(std::unique_ptr<D>& d) {
  if (d != nullptr && d->hwindow != nullptr && IsWindow(d->hwindow)) DestroyWindow(d->hwindow);
  d.reset();
}
}  // namespace

TVariableDialog* Creer_VariableDialog(TWinbase* owner, TD_Liste_variable* liste) {
  auto& d = objet_bibliotheque();
  fermer(d);
  d = std::make_unique<TVariableDialog>(owner, liste);
  if (d->Execdialog(owner != nullptr ? owner->hwindow : nullptr, true) == nullptr) return nullptr;
  VariableDialog_instance = d.get();
  return d.get();
}

TRenseignerDialog* Creer_RenseignerDialog(TWinbase* owner, TD_Liste_variable* liste, metalist* variables) {
  auto& d = objet_renseigner();
  fermer(d);
  d = std::make_unique<TRenseignerDialog>(owner, liste, variables);
  if (d->Execdialog(owner != nullptr ? owner->hwindow : nullptr, true) == nullptr) return nullptr;
  RenseignerDialog_instance = d.get();
  return d.get();
}

void Liberer_les_dialogues_variables() {
  fermer(objet_bibliotheque());
  fermer(objet_renseigner());
  VariableDialog_instance = nullptr;
  RenseignerDialog_instance = nullptr;
}
