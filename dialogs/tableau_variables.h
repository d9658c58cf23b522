#pragma once
// The variables table `TWindow_tableau` ("Tableau des Variables"): the
// drawing as a grid, one row per element of every layer and one column per
// variable of the library, each cell the element's value with its colour
// swatch or picture. Its menus insert the grid into the drawing as a table,
// open the library dialog and write the grid as an HTML page; clicks rename
// an element, give, change or remove a value, or select an element. The
// drawing window's command 520 opens and closes it.

#include <cstdint>  // int32_t
#include <string>
#include <vector>

#include "framework/wbase.h"  // Twindow
#include "view/numeros_des_commandes.h"  // kCmd...

class tcol_plan;
class TCalque;
class TD_Liste_variable;
class TD_Var_base;
class TDisque_window;
class TServices_de_la_fenetre;  // view/services_de_la_fenetre.h
class Tvar_nom_qualite;
class tforme_color;
class TForme;

class TWindow_tableau : public Twindow {
 public:
  explicit TWindow_tableau(TServices_de_la_fenetre& fenetre);
  ~TWindow_tableau() override;

  HMENU un_menu = nullptr;
  TD_Var_base* une_variable = nullptr;       // of the last clicked cell
  Tvar_nom_qualite* une_qualiter = nullptr;  // its value, when it has one
  tforme_color* un_object = nullptr;         // the element of the last clicked row

  std::string GetClassName() override;  // "corvatableau"
  DWORD Getstyle() override;
  void Setupwindow() override;
  void wmsize(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMHSCROLL(TMessage& msg) override;
  void WMVSCROLL(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;

  void Create_menu();
  void Deplacer_la_fenetre();
  std::int32_t Determiner_la_largeur_de_la_fenetre() const;
  std::int32_t Determiner_la_hauteur_de_la_fenetre() const;
  // The grid into the active layer as a group of texts and lines.
  void Insert_tableau_in_plane();
  // A layer is about to go: what was remembered of its elements is
  // forgotten.
  void Oublier_le_calque(TCalque* calque);

 private:
  TServices_de_la_fenetre* fenetre_;
  std::int32_t pos_h_ = 0, pos_v_ = 0;
  void defiler(int barre, std::int32_t code);
  void Peindre(HDC dc, const RECT& client);  // the grid into `dc`
  void Exporter_en_html();
  void modifie();
};

extern TWindow_tableau* un_tableau_variable;

// The grid's rows: every element of every layer, layers in order.
struct TLigne_du_tableau {
  TCalque* calque;
  std::int32_t index;
  TForme* element;
};
std::vector<TLigne_du_tableau> Lignes_du_tableau(const tcol_plan& plan);

// The HTML 3.2 page of the grid: one header row per layer written (its name
// and an empty cell per value of its element carrying the most), then one
// row per named element with its values, variable by variable in library
// order. Only the active layer when `seulement_actif`. Texts are written
// in Windows-1252 with &, <, > and " escaped; lines end with CR LF.
std::string Tableau_des_variables_html(const tcol_plan& plan, const TD_Liste_variable& liste, bool seulement_actif,
                                       const std::string& chemin_du_dessin);

void Ouvrir_ou_fermer_le_tableau_des_variables(TDisque_window& fenetre);
void Installer_le_tableau_des_variables();
