#pragma once
// The dialogs of the node context menu's point commands: moving the
// remembered control point ("Déplacer un point"), defining the rule of a
// named point ("Définir une règle pour ce point") and the list of the
// document's rules ("Afficher la liste des règles").

#include <cstdint>  // int32_t
#include <string>

#include "framework/help_dialogs.h"  // TaideDialog
#include "platform/base/types.h"      // LongBool, COLORREF

class Tcheckbox;
class Tcolor_degra_button;

class Tcol_rules;
class TUne_rules;
class TNumEdit;
class TNumEdit_plus_moins;
class Tcheckbox;
class Tradiobutton;
class Tedit;
struct twmsg;

// "Déplacer un point" (_DEPLACER), the small form of the command that moves
// the current path point: an offset ("Décaler de cette différence") or a
// position ("Déplacer à ces coordonnées") in tenths of a millimetre, kept in
// `rec_deplacer_un_point` (foundation/unit_initialisation.h), which the
// command reads after OK.
class TDialog_deplacer_un_point : public TDialog {
 public:
  explicit TDialog_deplacer_un_point(TWinbase* owner);
  Tcheckbox *check_decalage = nullptr, *check_positionner = nullptr;  // 1005, 1004
  TNumEdit_plus_moins *decalage_x = nullptr, *decalage_y = nullptr;    // 1000, 1001
  TNumEdit_plus_moins *position_x = nullptr, *position_y = nullptr;    // 1002, 1003
  void Setupwindow() override;
  void Ok() override;
};

// "Définir une règle pour ce point" (D_DEFINE_RULES): the rule by which the
// named point follows another named point. On OK the rule given is
// changed, or a new one appended to the list. Offsets and distances typed
// in tenths of a millimetre, kept in twips.
class Tdefine_rules : public TaideDialog {
 public:
  Tdefine_rules(TWinbase* owner, const std::string& nom_du_point, Tcol_rules* regles, TUne_rules* regle);

  void Setupwindow() override;
  void Ok() override;
  void WMCOMMAND(TMessage& msg) override;

  std::string nom;
  Tcol_rules* liste;
  TUne_rules* une_regle;  // nil: a new rule

 private:
  void Suivre_le_mode();
};

// "Afficher la liste des règles" (D_AFFICHE_RULES): the rules one a line;
// "Supprimer" removes the chosen one in place. The list as it was when the
// dialog opened is kept in `ma_collection_regle_cloner` (owned) so that the
// caller can put it back when the dialog is not confirmed.
class Tafficher_les_rules : public TaideDialog {
 public:
  Tafficher_les_rules(TWinbase* owner, Tcol_rules* regles);
  ~Tafficher_les_rules() override;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;

  Tcol_rules* liste;
  Tcol_rules* ma_collection_regle_cloner = nullptr;

  // Takes the copy away from the dialog (the caller owns it).
  Tcol_rules* Prendre_la_copie();

 private:
  void Remplir();
};

// One line of the list: "B <- A (dx, dy)" and the like.
std::string Texte_de_la_regle(const TUne_rules& r);

// "Sur les centres" (`TCentre_On_Plot`): mini-guides, angular guides or
// lines on the middles of the pairs of control points, fixed colour or
// colours by direction. The record and the fixed colour are kept for the
// program's run.
#pragma pack(push, 1)
struct Trec_centre_on_plot {
  LongBool radio_mini_guide = -1;         // 1000 "Placer des mini-guides"
  LongBool radio_Placer_des_guides = 0;   // 1001 "Placer des guides"
  LongBool radio_placer_des_lignes = 0;   // 1004 "Placer des lignes"
  LongBool check_en_couleur = -1;         // 1002 "En couleur": the colour of button 1005
  LongBool check_multicouleur = 0;        // 1003 "Multi-couleur": colours by direction
};
#pragma pack(pop)
extern Trec_centre_on_plot Rec_centre_on_plot;
extern COLORREF couleur_sur_les_centres;

// Template DO_CENTER (string 1794). "En couleur" and "Multi-couleur"
// exclude each other (a click on either clears the other, whatever its own
// new state); the colour button shows only without "Multi-couleur".
class TCentre_On_Plot : public ThelpDialog {
 public:
  explicit TCentre_On_Plot(TWinbase* owner);
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  Tcheckbox* check_en_couleur = nullptr;
  Tcheckbox* check_multicouleur = nullptr;
  Tcolor_degra_button* color = nullptr;
};

class TCalque;

