#pragma once
// The page frames dialog `TDial_liste_cadre` ("D_LIST_CADRES", "Afficher les
// cadres"), modeless: a grid of equal frames over the page, separated by
// gutters, inside margins, painted above or below the drawing, optionally
// magnetic. It edits the program-wide frame values (view's
// `cadres_de_la_page`, kept in settings section "Cadre") and hands them to
// the drawing window, which paints the frames and snaps the mouse to them.
// Command 9544 shows it or closes it.

#include <cstdint>

#include "framework/help_dialogs.h"  // Taidedlgwindow_mini

class Tcheckbox;
class Tradiobutton;
class TNumEdit_plus_moins;
class Tcolor_degra_button;
struct Trec_cadres_de_la_page;
struct Tcadres_de_page;

// The values of section "Cadre" read over `c` (its values the defaults):
// margins, colours, counts, gutter, "Cadre upstair"; with `souris`, also
// "Sensibility" and "Magnetic".
void Lire_les_reglages_des_cadres(Trec_cadres_de_la_page& c, bool souris);
// The program-wide values into the drawing's frames and back.
void Cadres_vers_le_dessin(const Trec_cadres_de_la_page& c, bool autorises, Tcadres_de_page& d);
void Cadres_depuis_le_dessin(const Tcadres_de_page& d, Trec_cadres_de_la_page& c, bool& autorises);
// A length of the dialog: whole millimetres shown for `twips`, and the
// twips stored for `mm` typed.
std::int32_t Millimetres_du_cadre(std::int32_t twips);
std::int32_t Twips_du_cadre(std::int32_t mm);

class TDial_liste_cadre : public Taidedlgwindow_mini {
 public:
  explicit TDial_liste_cadre(TWinbase* owner);
  ~TDial_liste_cadre() override;

  Tcheckbox* Check_enable = nullptr;                               // 1000
  Tradiobutton* radio_sous_les_elements = nullptr;                 // 1001
  Tradiobutton* radio_sur_les_elements = nullptr;                  // 1002
  TNumEdit_plus_moins* int_nombre_de_cadre_horizontaux = nullptr;  // 1003
  TNumEdit_plus_moins* int_nombre_de_cadre_verticaux = nullptr;    // 1004
  TNumEdit_plus_moins* int_ecartement_de_la_goulotte = nullptr;    // 1005, mm
  TNumEdit_plus_moins* int_marge_gauche = nullptr;                 // 1008, mm
  TNumEdit_plus_moins* int_marge_haute = nullptr;                  // 1009
  TNumEdit_plus_moins* int_marge_droite = nullptr;                 // 1010
  TNumEdit_plus_moins* int_marge_basse = nullptr;                  // 1011
  Tcolor_degra_button* color_des_cadres = nullptr;                 // 1006
  Tcolor_degra_button* color_des_goulottes = nullptr;              // 1007
  Tcheckbox* Check_activer_les_cadres_magnetiques = nullptr;      // 1012
  TNumEdit_plus_moins* int_sensibilite_de_la_souris = nullptr;     // 1013

  std::string GetClassName() override { return "Dial_liste_cadre"; }
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;

  // After a drawing was read: every control from the frames it carries.
  void Actualiser_les_elements_de_donner();

 private:
  bool chargement = false;
  void Remplir();
  void Appliquer();
  void Suivre_l_activation();
  void Peindre();
};

// The open dialog (nil when closed).
extern TDial_liste_cadre* Dial_liste_cadre;
// Command 9544: opens the dialog, or closes the open one.
void Afficher_la_liste_des_cadres();
