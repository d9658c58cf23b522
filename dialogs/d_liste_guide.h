#pragma once
// The guide list `TDial_liste_guide_dlg` ("D_LIST_GUIDE", "Créer ou
// positionner des guides"), a modeless floating dialog of the drawing
// window: it lists the vertical, horizontal or angle guides of the drawing,
// adds straight guides at a typed position, moves, recolours, hides, shows
// and deletes the chosen guide, and holds the guides' display switches.
// Command 281 shows it or closes it; its open state is the "Attributs" key
// "Afficher la liste des guides" and the drawing window reopens it at start.
// Every operation that changes guides refreshes it (Fill_liste_guides,
// through view/dial_liste_guide_fwd.h), and so does reading a drawing.

#include <cstdint>
#include <string>

#include "framework/color_button.h"   // Tcolor_degra_button
#include "framework/help_dialogs.h"   // Taidedlgwindow_mini
#include "view/dial_liste_guide_fwd.h"  // TDial_liste_guide

class TServices_de_la_fenetre;  // view/services_de_la_fenetre.h
class TListBox;
class TNumEdit_plus_moins;
class Tcheckbox;
class Tradiobutton;
class Tstatic;
class Tedit;
class Tcollec_guide;
class node;

enum t_show_guide : std::int32_t {
  t_show_guide_verticaux = 0,
  t_show_guide_horizontaux = 1,
  t_show_guide_non_ortho = 2,
};

// What outlives the dialog: the kind shown, the colour of the guides made
// here, and the three display switches (settings section "guide", read at
// start by Lire_les_reglages_des_guides).
struct Tetat_des_guides {
  t_show_guide genre = t_show_guide_verticaux;
  COLORREF couleur = 255;  // red
  bool dessin_xor = false;
  bool dessin_not = false;
  bool ecran_secondaire = false;
};
extern Tetat_des_guides etat_des_guides;
void Lire_les_reglages_des_guides();

// The fixed command ids other windows send to the dialog.
std::int32_t get_identifiant_list_box();   // 103
std::int32_t get_identifiant_horizontal();  // 101
std::int32_t get_identifiant_vertical();    // 102
std::int32_t get_identifiant_non_ortho();   // 105

// The edit's value for a straight guide at `pos` twips in display unit
// `unite` (coefficient of the rulers `c`, percent); false when the unit has
// no typed form (pixel, percent), the edit then stays as it is.
bool Valeur_de_l_edition_du_guide(std::int32_t unite, std::int32_t c, std::int32_t pos, std::int32_t& valeur);
// The position (twips) of a guide typed as `v` in unit `unite`: `ajouter`
// for "Ajouter", else "Positionner". False for the units without a typed
// form (pixel, percent): nothing may be placed then.
bool Position_tapee_du_guide(std::int32_t unite, std::int32_t c, std::int32_t v, bool ajouter, std::int32_t& pos);
// The number shown for a straight guide `d` twips from the rulers' zero
// (units 0, 1, 2, 4, 5; the pixel unit is measured on the window), with
// its unit name; `page` is the page size along the axis (percent).
std::string Texte_de_la_position_du_guide(std::int32_t unite, std::int32_t c, double d, std::int32_t page,
                                          std::string& unite_du_texte);
// The line of an angle guide: "Angle 45.00 °".
std::string Texte_de_l_angle_du_guide(double angle_radians);

class TDial_liste_guide_dlg : public Taidedlgwindow_mini {
 public:
  explicit TDial_liste_guide_dlg(TWinbase* owner);
  ~TDial_liste_guide_dlg() override;

  Tcheckbox* check_xor = nullptr;                     // 100
  Tcheckbox* check_not = nullptr;                     // 104
  Tradiobutton* radio_hori = nullptr;                 // 101
  Tradiobutton* radio_verti = nullptr;                // 102
  Tradiobutton* radio_non_ortho = nullptr;            // 105
  TListBox* list_guide = nullptr;                     // 103, owner-drawn
  TNumEdit_plus_moins* edit_position = nullptr;       // 300
  Tedit* edit_nombre_de_guide = nullptr;              // 1300
  Tstatic* static_position_ou_angle = nullptr;        // 600
  Tstatic* static_nombre_du_guide = nullptr;          // 1301
  Tcolor_degra_button* couleur_guide = nullptr;       // 400
  Tcheckbox* guides_sur_l_ecran_secondaire = nullptr;  // 1016
  std::int32_t hauteur_item = 0;

  std::string GetClassName() override { return "Dial_liste_guide"; }
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMMEASUREITEM(TMessage& msg) override;
  void WMDRAWITEM(TMessage& msg) override;

  void Fill_liste_guides();
  void Position_or_angle();
  // After a drawing was read: the switches and the static again.
  void Actualisation();

  // The guide list of the kind shown (nil without a drawing window).
  Tcollec_guide* liste_montree() const;
  // The guide selected in the list and its index; nil when none or when the
  // index is past the list's end.
  node* guide_choisi(std::int32_t& index) const;
  // The colour the button shows.
  COLORREF couleur_du_bouton() const;

 private:
  class Tvue;
  Tvue* vue = nullptr;  // what the tool owner's snapping sees of it
  bool chargement = false;
  std::int32_t ecoute_des_elements_ = 0;  // the ticket of its listener

  TServices_de_la_fenetre* fenetre() const;  // nil without a drawing window or its drawing
  void Montrer_les_boutons_selon_l_unite();
  void Ajouter();
  void Positionner();
  void Supprimer();
  void Inverser_la_visibilite();
  void Charger_l_edition();
  void Reselectionner(std::int32_t index);
};

// The open list (nil when closed).
extern TDial_liste_guide_dlg* Dial_liste_guide;
// Command 281: opens the list, or closes the open one.
void Afficher_la_liste_des_guides();
