#pragma once
// The dimension between two nodes of a path: `TD_Create_cota`
// ("D_CREATE_COTA", "Créer une cotation") places a dimension line parallel to
// the segment from node `first` to node `follow` of the measured path, at a
// typed distance on one side, with optional value text, ticks and colours;
// every change replaces the dimension it placed ("Ajouter en plus" keeps it
// and places another). On OK it can bind the dimension's nodes to the two
// measured nodes by angular rules, so that the dimension follows them.
// `TD_Cotation_Afficher_les_relations` ("D_CREATE_COTA_RELATION") then lists
// the points bound. The drawing window runs both on a right click over a
// dimension (view: TDisque_window::creer_une_cotation).

#include <cstdint>
#include <memory>

#include "framework/help_dialogs.h"  // ThelpDialog
#include "platform/base/types.h"

class TDisque_window;
class Tforme_dessin;
class TNumEdit_plus_moins;
class Tcheckbox;
class Tradiobutton;
class Tcolor_degra_button;
class metalist;
class TCalque;

// The transfer record, kept between openings.
#pragma pack(push, 1)
struct Trec_create_cota {
  std::int32_t distance = 100;  // tenths of a millimetre
  LongBool radio_90 = -1;
  LongBool radio_270 = 0;
  LongBool ajouter_la_valeur_numerique = 0;
  LongBool inverser_les_fleches = 0;
  LongBool avec_des_taquets = 0;
  LongBool avec_des_regles_de_relation = 0;
  LongBool visualiser_les_regles = 0;
  LongBool en_mm = -1;
  LongBool en_cm = 0;
};
#pragma pack(pop)
extern Trec_create_cota rec_create_cota;
// The arrow colour (red at start) and the dimension text colour (black).
extern COLORREF couleur_des_empenages;
extern COLORREF couleur_du_texte_de_cotation;

// The angle (degrees, counter-clockwise, y up) at which a dimension of the
// segment a→b is placed: the segment's direction plus 90, plus 180 more on
// the 270° side. The relation rules use the same angle, so that the rule
// pass keeps the dimension on the side it was placed.
double Angle_de_la_cotation(TPoint a, TPoint b, bool a_270);

class TD_Create_cota : public ThelpDialog {
 public:
  // `reference` the measured path, `premier` and `suivant` its node indices.
  TD_Create_cota(TWinbase* owner, Tforme_dessin* reference, std::int32_t premier, std::int32_t suivant);
  ~TD_Create_cota() override;

  TNumEdit_plus_moins* distance = nullptr;                // 100
  Tradiobutton *radio_90 = nullptr, *radio_270 = nullptr;  // 200, 201
  Tcheckbox* check_ajouter_la_valeur_numerique = nullptr;  // 1008
  Tcheckbox* check_inverted_the_arrow_way = nullptr;       // 1007
  Tcheckbox* check_avec_des_taquet = nullptr;              // 1012
  Tcheckbox* check_avec_des_regles_de_relations = nullptr;  // 1005
  Tcheckbox* check_visualiser_les_regles_de_relation = nullptr;  // 1003
  Tradiobutton *radio_en_mm = nullptr, *radio_en_cm = nullptr;  // 1009, 1010
  Tcolor_degra_button* color_array_button = nullptr;        // 1006
  Tcolor_degra_button* color_texte_button = nullptr;        // 1011

  bool une_cotation_deja_ajouter = false;
  std::int32_t count_combien_delem_sur_le_calque = 0;
  Tforme_dessin* element_de_reference;
  std::int32_t an_index_first_of_them, an_index_follow_by_it;
  Tforme_dessin* une_cotation = nullptr;
  std::unique_ptr<metalist> liste_des_element_ajouter_par_index;  // tindex: layer index of each dimension added

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void Ok() override;

  void Ajouter_la_cotation();
  void Ajoutation_des_taquets();

 private:
  TCalque* calque() const;
  void Retirer(Tforme_dessin* cotation);
  void Retirer_tout();
  void Echelle(Tforme_dessin* d) const;
  void Repeindre() const;
  void Suivre();
  void Lier_par_des_regles();
};

// The points bound to the dimensions just placed.
class TD_Cotation_Afficher_les_relations : public ThelpDialog {
 public:
  // `depuis`: the layer's element count before the dimensions were placed.
  TD_Cotation_Afficher_les_relations(TWinbase* owner, Tforme_dessin* reference, std::int32_t premier,
                                     std::int32_t suivant, std::int32_t depuis);
  void Setupwindow() override;

 private:
  Tforme_dessin* reference;
  std::int32_t premier, suivant, depuis;
};

// What the drawing window runs on a right click over a dimension: the
// dialog on that path and node pair; true after OK (the relations dialog
// follows when asked).
bool Creer_une_cotation(TDisque_window& fenetre, Tforme_dessin* forme, std::int32_t premier, std::int32_t suivant);
bool Afficher_les_relations_de_la_cotation(TDisque_window& fenetre, Tforme_dessin* forme);
