#pragma once
// What the placement dialogs share: the current colour of the placed
// elements and its colour button, the open-state bookkeeping of a
// singleton placement dialog (its menu check mark and its "Attributs" key),
// and the end of a placement (the new element selected, one undo step, the
// drawing repainted, the selection change announced).
//
// A placement dialog never keeps the layer: every button asks the drawing
// window for its active layer at that moment, so a drawing replaced by New,
// Open or an undo while the dialog is open is the one it places into.
//
// Threads: the user-interface thread only.

#include <cstdint>  // int32_t
#include <functional>
#include <memory>
#include <string>

#include "framework/cadre_button.h"  // TCadre_button
#include "framework/color_button.h"  // Tcolor_degra_button

class TCalque;
class TDialup;
class TServices_de_la_fenetre;  // view/services_de_la_fenetre.h
class TWinbase;

// The current colour of the placed elements (light grey until the user
// picks one with a placement dialog's colour button).
extern COLORREF couleur_de_placement;

// The colour button of the placement dialogs: it shows `couleur_de_placement`.
class Tcolor_placement : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

// A framed button dragged with the left button (the dials, sliders and
// spectra of these dialogs): the press captures the mouse, the release lets
// it go.
class TCadre_a_glisser : public TCadre_button {
 public:
  using TCadre_button::TCadre_button;
  bool capture = false;
  bool Allow_paint() override { return true; }
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  // The client point of a mouse message; false outside the client area.
  bool Point_du_message(const TMessage& msg, std::int32_t& x, std::int32_t& y) const;
};

// The drawing window showing a drawing and its active layer; nil when
// missing.
TServices_de_la_fenetre* Fenetre_de_placement();
TCalque* Calque_de_placement();

// The main menu's entry `commande` checked or not (nothing without a frame).
void Cocher_l_entree_du_menu(std::int32_t commande, bool cochee);
// An open-state key of section "Attributs": 1 while the dialog is open, 0
// once it is closed.
void Ecrire_l_etat_du_placement(const char* cle, bool ouvert);

// After a placement into `calque`: its last element selected (when
// `selectionner_le_dernier`), one undo step `libelle` recorded, the drawing
// marked modified and repainted, the selection change announced.
void Terminer_le_placement(TCalque* calque, const std::string& libelle, bool selectionner_le_dernier = true);
// One undo step `libelle`, the drawing marked modified, repainted, the
// selection change announced (no selection change of its own).
void Enregistrer_le_placement(const std::string& libelle);

// The box "Les coordonnées sont identiques." over `proprietaire`.
void Signaler_des_coordonnees_identiques(HWND proprietaire);

// The command of a placement dialog: the open one (`ouvert`, nil when
// closed) gets SC_CLOSE posted; otherwise the entry `commande` is checked
// and `creer` makes the dialog (the drawing window its owner), which runs
// modeless and shown.
void Basculer_un_placement(TDialup* ouvert, std::int32_t commande, const std::function<TDialup*(TWinbase* owner)>& creer);

// The object of a closed dialog of class D stays until its next opening
// (the framework never frees a dialog object).
template <class D>
std::unique_ptr<D>& Objet_du_placement() {
  static std::unique_ptr<D> d;
  return d;
}
// Basculer_un_placement for a dialog D made from its owner, whose open
// instance is `reference`.
template <class D>
void Basculer_le_placement(D*& reference, std::int32_t commande) {
  Basculer_un_placement(reference, commande, [&reference](TWinbase* o) -> TDialup* {
    auto& d = Objet_du_placement<D>();
    d = std::make_unique<D>(o);
    reference = d.get();
    return d.get();
  });
  if (reference != nullptr && reference->hwindow == nullptr) reference = nullptr;
}
// The closing (SC_CLOSE) of a placement dialog: its reference cleared, its
// entry unchecked, its key 0. Other system commands change nothing.
template <class D>
void Fermeture_du_placement(std::uintptr_t commande_systeme, D* dialogue, D*& reference, std::int32_t commande,
                            const char* cle) {
  if ((commande_systeme & 0xFFF0) != 0xF060) return;  // SC_CLOSE
  if (reference == dialogue) reference = nullptr;
  Cocher_l_entree_du_menu(commande, false);
  Ecrire_l_etat_du_placement(cle, false);
}
