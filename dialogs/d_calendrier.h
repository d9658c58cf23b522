#pragma once
// Three floating dialogs of the drawing window that draw into the active
// layer and leave their last drawing there when they close:
//   - the calendar planner `TDial_Calendrier` ("D_CALENDRIER", command 9639):
//     a row of quarters, a row of months and four week boxes per month,
//     labelled in a chosen TrueType face; every rebuild empties the layer;
//   - the graduated line `TDial_Reglette` ("D_MESURE", command 9685);
//   - the ruler `TDial_Ajouter_une_regle` ("_RULES", command 9693).
// Each writes 1 under its "Attributs" key while open and 0 once closed, so
// that the drawing window reopens it at start.
//
// The two rulers remember the layer and the elements of their last drawing
// and remove exactly those, so that changing the active layer meanwhile
// never deletes the user's elements.
//
// Units: positions in tenths of a millimetre; the graduated line's length
// in millimetres, the ruler's in centimetres and its height in millimetres.

#include <cstdint>  // int32_t
#include <string>
#include <vector>

#include "dialogs/bouton_de_positionnement.h"  // TProprietaire_du_positionnement
#include "dialogs/generateurs_commun.h"        // TAjouts_du_generateur
#include "framework/cadre_button.h"            // Tombre_direction_button
#include "framework/color_button.h"            // Tcolor_degra_button
#include "framework/help_dialogs.h"            // Taidedlgwindow_mini
#include "framework/owner_list_dialogs.h"      // Tancestor_of_owner_liste_dialog
#include "framework/typographies_true_type.h"    // the face list

class TCalque;
class TForme;
class TListBox;
class TNumEdit_plus_moins;

// ---- the calendar --------------------------------------------------------------------------

struct Tcalendrier {
  std::int32_t mois_de_depart = 1, annee_de_depart = 2000;   // 1..12, 1..2999
  std::int32_t mois_d_arriver = 12, annee_d_arriver = 2000;
  bool mois_sur_trois_lettres = false;
  bool quartiers = true;
  std::int32_t taille = 10;                                   // points
  std::string typo = "Arial";
};
extern Tcalendrier rec_calendrier;  // start and end months of the current year at start

// The unit box of face `typo` at `taille` points: the extent of "AA" in
// twips (cx, h).
void Mesurer_la_boite_du_calendrier(const Tcalendrier& r, std::int32_t& cx, std::int32_t& h);
// The grid appended to `calque` with the unit box (cx, h): the layer's
// other elements stay, the caller takes its previous grid away. False, and
// nothing drawn, when the years are more than 10 apart.
bool Construire_le_calendrier(TCalque* calque, const Tcalendrier& r, std::int32_t cx, std::int32_t h);

// The calendar's face list draws each face name in its own face: the
// height of an item (the dialog font of 16 units plus 8 pixels), and the
// item painted at 3 pixels from the left and 2 below its top, clipped and
// opaque.
std::int32_t Hauteur_d_une_typographie_du_calendrier(HDC dc);
void Dessiner_une_typographie_du_calendrier(HDC dc, const TRect& item, const std::string& face);

class TDial_Calendrier : public Tancestor_of_owner_liste_dialog {
 public:
  bool pret = false;  // the set-up is done: typed values count from then on
  explicit TDial_Calendrier(TWinbase* owner);
  ~TDial_Calendrier() override;

  TNumEdit_plus_moins *int_mois_de_depart = nullptr, *int_annee_de_depart = nullptr;  // 1000, 1001
  TNumEdit_plus_moins *int_mois_d_arriver = nullptr, *int_annee_d_arriver = nullptr;  // 1002, 1003
  TNumEdit_plus_moins* int_taille_de_la_typo = nullptr;                               // 1005
  TListBox* list_des_typographies = nullptr;                                           // 1006
  std::vector<std::string> liste_typo;
  std::string nom_de_la_typo_selected = "Arial";
  // The grid built last: a rebuild replaces it and leaves the rest of the
  // layer alone.
  TAjouts_du_generateur grille{nullptr};

  std::string GetClassName() override;  // "Dial_Calendrier"
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMMEASUREITEM(TMessage& msg) override;
  void Drawitem(DRAWITEMSTRUCT& item) override;
  void Ajouter_ce_calendrier();
};

// ---- the rulers ------------------------------------------------------------------------------

// A dialog that replaces its own previous drawing.
class TDial_avec_remove : public Taidedlgwindow_mini {
 public:
  using Taidedlgwindow_mini::Taidedlgwindow_mini;
  TCalque* calque_du_dessin = nullptr;       // where the last drawing went
  std::vector<TForme*> elements_ajoutes;     // its elements
  // The elements of the last drawing that are still in their layer, freed
  // (nothing when that layer is no longer in the drawing).
  void Remove_element_ajouter();
  // The active layer's elements from index `depuis` become the drawing.
  void Retenir_depuis(TCalque* calque, std::int32_t depuis);

  // The help tip in a 20-pixel square at the right: at the top (4 pixels
  // down) or at the bottom. The dialog base shows the help cursor over it
  // and help page 1195 on a click.
  bool aide_en_haut = true;
  void Placer_la_bulle_d_aide(HDC dc) override;
};

struct Tparametres_reglette {
  std::int32_t angle = 0;                 // degrees
  std::int32_t distance = 100;            // D, millimetres
  bool millimetres = true, centimetres = true, dixiemes = false;
  bool axe = false, prolonger = false, cadre = false, tirets = true;
  std::int32_t x = 0, y = 0;              // tenths of a millimetre
};
struct Tparametres_regle {
  std::int32_t angle = 0;                 // degrees
  std::int32_t x = 0, y = 500;            // tenths of a millimetre
  std::int32_t longueur = 20;             // centimetres
  std::int32_t hauteur = 10;              // millimetres
  bool cadre = false, millimetres = false, colorier = false;
};
extern COLORREF reglette_couleur_millimetre;  // black
extern COLORREF reglette_couleur_centimetre;  // red
extern COLORREF regle_couleur_de_fond;        // yellow
extern COLORREF regle_couleur_centimetre;     // red
extern COLORREF regle_couleur_millimetre;     // black

// The graduated line and the ruler into `calque`; the number of paths added.
std::int32_t Dessiner_la_reglette(TCalque* calque, const Tparametres_reglette& p);
std::int32_t Dessiner_la_regle(TCalque* calque, const Tparametres_regle& p);

class Tcolor_millimetre_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};
class Tcolor_centimetre_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};
class Tcolor_regle_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};
class Tcolor_regle_centimetre_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};
class Tcolor_regle_millimetre_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class TDial_Reglette : public TDial_avec_remove, public TProprietaire_du_positionnement {
 public:
  bool pret = false;  // the set-up is done: typed values count from then on
  explicit TDial_Reglette(TWinbase* owner);
  ~TDial_Reglette() override;
  TNumEdit_plus_moins *num_angle_de_direction = nullptr, *num_Distance_de_projection = nullptr;  // 1000, 1003
  TNumEdit_plus_moins *coordonner_x = nullptr, *coordonner_y = nullptr;                          // 1006, 1007
  TPositionnment* un_positionnement_hypothetique = nullptr;                                     // 9876
  std::string GetClassName() override;  // "Dial_Reglette"
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) override;
  void Apres_le_positionnement(std::int32_t id, bool relache) override;
  void Appliquer();
};

class TDial_Ajouter_une_regle : public TDial_avec_remove, public TProprietaire_du_positionnement {
 public:
  bool pret = false;  // the set-up is done: typed values count from then on
  explicit TDial_Ajouter_une_regle(TWinbase* owner);
  ~TDial_Ajouter_une_regle() override;
  Tombre_direction_button* angle = nullptr;                                                 // 101
  TPositionnment* un_positionnement_hypothetique = nullptr;                                 // 9877
  TNumEdit_plus_moins *coordonner_x = nullptr, *coordonner_y = nullptr;                     // 1006, 1007
  TNumEdit_plus_moins *int_longeur_de_la_regle = nullptr, *int_hauteur_de_la_regle = nullptr;  // 1000, 1001
  std::string GetClassName() override;  // "Dial_Ajouter_une_regle"
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) override;
  void Apres_le_positionnement(std::int32_t id, bool relache) override;
  void Appliquer();
};

// Made over the owner, shown modeless; the view's references
// (Dial_Reglette, Dial_Ajouter_une_regle, Dial_Calendrier) are set and
// cleared by the dialogs.
TWinbase* Creer_la_reglette(TWinbase* owner);
TWinbase* Creer_la_regle(TWinbase* owner);
TWinbase* Creer_le_calendrier(TWinbase* owner);
