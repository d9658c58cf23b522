#pragma once
// The dialogs of the node context menu's point commands: moving the
// remembered control point ("Déplacer un point"), defining the rule of a
// named point ("Définir une règle pour ce point") and the list of the
// document's rules ("Afficher la liste des règles").

#include <cstdint>  // int32_t
#include <string>
#include <vector>

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // TaideDialog
#include "platform/base/types.h"      // LongBool, COLORREF, TPoint

class Tcheckbox;
class Tcolor_degra_button;

class Tcol_rules;
class TUne_rules;
class TUne_lois_pour_tous;
class TUne_Regle_pour_la_couleur;
class tcol_plan;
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

// A named node of the drawing as the rule dialogs list it: its name and
// its document position (shape origin + node, twips).
struct Tpoint_connu {
  std::string nom;
  TPoint position{0, 0};
};
// Every named node of every path shape of every layer, in document order.
std::vector<Tpoint_connu> Points_connus(tcol_plan* dessin);
// Its list line: the name, "   x=" and "y=" in centimetres, " Cm".
std::string Ligne_du_point_connu(const Tpoint_connu& p);
// The name of a list line: the text before "   x=".
std::string Nom_de_la_ligne(const std::string& ligne);

// The values of "Définir une règle pour ce point", kept between openings.
// Lengths in tenths of a millimetre, angles in degrees.
struct Trec_define_rules {
  LongBool relative = -1, angulaire = 0, entre_deux = 0;
  std::int32_t x = 0, y = 0, z = 0;
  std::int32_t distance = 0, rotation = 0, deuxieme_rotation = 0;
  std::string premier, second;  // the two points of the between kind
};
extern Trec_define_rules Rec_define_rules;

// "Définir une règle pour ce point" (D_DEFINE_RULES): the rule by which the
// named point follows a known point picked in the list. On OK the last rule
// of the list for that point is updated, or a new one appended.
class Tdefine_rules : public TaideDialog {
 public:
  Tdefine_rules(TWinbase* owner, const std::string& nom_du_point, Tcol_rules* regles, TUne_rules* regle);

  void Setupwindow() override;
  void Ok() override;
  void Cancel() override;
  void WMCOMMAND(TMessage& msg) override;

  std::string nom;
  Tcol_rules* liste;
  TUne_rules* une_regle;  // the values shown at opening; nil: the kept ones
  std::vector<Tpoint_connu> points;
  // Tenths of a millimetre (-10000..10000) and degrees (0..360), each with
  // its spin button.
  TNumEdit_plus_moins *edit_x = nullptr, *edit_y = nullptr, *edit_z = nullptr;  // 1002, 1003, 1004
  TNumEdit_plus_moins *edit_distance = nullptr, *edit_rotation = nullptr;       // 1006, 1007
  TNumEdit_plus_moins* edit_deuxieme_rotation = nullptr;                         // 1012

 private:
  void Suivre_le_mode();
  void Lire();
  std::string Point_choisi() const;
  void Revenir_a_la_liste();
};

// "Afficher la liste des règles" (D_AFFICHE_RULES): the rules one a line
// (a point rule of no kind has a line of its own, so that a line's index
// is the rule's), the known points, and the commands that delete, edit,
// rename a point and open the colour rules. The list as it was at opening
// is kept in `ma_collection_regle_cloner` (owned) so that the caller can
// put it back when the dialog is cancelled.
class Tafficher_les_rules : public TaideDialog {
 public:
  Tafficher_les_rules(TWinbase* owner, Tcol_rules* regles);
  ~Tafficher_les_rules() override;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;

  Tcol_rules* liste;
  Tcol_rules* ma_collection_regle_cloner = nullptr;
  std::vector<Tpoint_connu> points;

  // Takes the copy away from the dialog (the caller owns it).
  Tcol_rules* Prendre_la_copie();

 private:
  void Remplir();
  void Remplir_les_points();
  void Suivre();
  void Montrer_la_regle(std::int32_t index);
  void Editer();
  void Renommer();
  void Regles_de_couleur();
};

// One line of the rule list.
std::string Texte_de_la_regle(const TUne_lois_pour_tous& r);

// "Création d'une règle des couleurs" (CREATE_COLOR): the colour rules of
// the list, the elements of the drawing by name (reference and target) and
// the two colours the rule gives.
class TCreateColorDialog : public TaideDialog {
 public:
  TCreateColorDialog(TWinbase* owner, Tcol_rules* regles);

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;

  Tcol_rules* liste;
  bool la_liste_a_ete_modifier = false;

 private:
  struct Telement {
    std::string nom;
    std::int32_t calque = 0, index = 0;
  };
  std::vector<Telement> elements;
  void Remplir_les_regles();
  TUne_Regle_pour_la_couleur* Regle_choisie() const;
  std::string Nom_choisi(int liste_id) const;
  void Choisir_l_element(int liste_id);
  void Ecrire(TUne_Regle_pour_la_couleur& r);
  void Appliquer();
  void Suivre();
};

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
// The mark colour's button: it shows `couleur_sur_les_centres`.
class TCenter_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class TCentre_On_Plot : public ThelpDialog {
 public:
  explicit TCentre_On_Plot(TWinbase* owner);
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  Tradiobutton* radio_mini_guide = nullptr;
  Tradiobutton* radio_Placer_des_guides = nullptr;
  Tradiobutton* radio_placer_des_lignes = nullptr;
  Tcheckbox* check_en_couleur = nullptr;
  Tcheckbox* check_multicouleur = nullptr;
  TCenter_button* color = nullptr;
};

class TCalque;

