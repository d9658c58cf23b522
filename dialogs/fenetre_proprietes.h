#pragma once
// The properties window `twindow_proprieter` ("Propriétés"): the values of
// the element selected last in the active layer, one row per value, each
// changed by picking an index of its variable in a pop-up menu (left
// click) or by adding a new index on the spot (right click). The strip
// under it, "Créer des variables...", opens the variable dialogs. The
// drawing window's command 10145 opens and closes it; it reads the
// document at every paint and click and keeps no copy.

#include <cstdint>  // int32_t
#include <string>

#include "framework/wbase.h"  // Twindow
#include "view/numeros_des_commandes.h"  // kCmd...

class TDisque_window;
class TServices_de_la_fenetre;  // view/services_de_la_fenetre.h
class TD_Var_base;
class TForme;
class TInputDialog;

class twindow_creer : public Twindow {
 public:
  explicit twindow_creer(TWinbase* fenetre);
  std::string GetClassName() override;  // "corva_create_variable"
  DWORD Getstyle() override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
};

class twindow_proprieter : public Twindow {
 public:
  explicit twindow_proprieter(TServices_de_la_fenetre& fenetre);
  ~twindow_proprieter() override;

  twindow_creer* fenetre_crer_des_variables = nullptr;
  TPoint posit{0, 0};
  std::int32_t index_indice_a_modifier = -1;
  TD_Var_base* found_match_sur_variable = nullptr;
  char pc_qualiter_indice[1025] = {};
  TInputDialog* dial_get_un_nom = nullptr;

  std::string GetClassName() override;  // "corva_property"
  DWORD Getstyle() override;
  void Setupwindow() override;
  void wmsize(TMessage& msg) override;
  void wmmove(TMessage& msg) override;
  void wmclose(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;

  // The element shown: the active layer's last selected one, nil when none.
  TForme* element() const;
  // The row under a client y in the height-20 font: (y - H - 7) div H.
  std::int32_t Rangee(std::int32_t y) const;

 private:
  TServices_de_la_fenetre* fenetre_;
  std::int32_t hauteur_texte() const;
  void clic(const TMessage& msg, bool droit);
  // The rows into `dc`, a client of cw x ch pixels.
  void peindre(HDC dc, std::int32_t cw, std::int32_t ch);
};

extern twindow_proprieter* un_ecran_de_propriete;

// The fill-in dialog's lists changed: the open window is repainted.
void Repeindre_la_fenetre_des_proprietes();
void Ouvrir_ou_fermer_les_proprietes(TDisque_window& fenetre);
void Installer_la_fenetre_des_proprietes();
