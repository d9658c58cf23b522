#pragma once
// Rules of points and colours: a point rule binds a named control point of
// one path to a named point of another (relative position, angle, or between
// two further points); a colour rule keeps an element's colours following
// another element. The drawing window owns one collection, written with the
// drawing in both native forms. Points are matched by the names of the path
// nodes (`relational_name`), exactly and case-sensitively; colour rules are
// never matched by the point operations.

#include <cstdint>  // int32_t, uint32_t
#include <string>

#include "model/u_object.h"  // node, metalist

class Tforme_dessin;
class tcol_dessin_main;

// Base of all rules; writes nothing in either form.
class TUne_lois_pour_tous : public node {
 public:
  virtual void rules_zizoraru(node* tampon) {}  // binary records into the record buffer
};

class TUne_rules : public TUne_lois_pour_tous {
 public:
  TUne_rules() = default;  // point names one blank, everything else 0

  std::int32_t distance = 0;
  std::int32_t rotation = 0;
  bool inversion_positive = false;
  std::string pour_ce_point = " ";   // at most 32 characters
  std::string avec_ce_point = " ";
  LongBool radio_position_relative = 0;
  LongBool radio_Position_angulary = 0;
  LongBool radio_Position_entre_deux = 0;
  std::int32_t edit_numeric_x = 0;
  std::int32_t edit_numeric_y = 0;
  std::string entre_ce_point = " ";
  std::string et_ce_point = " ";
  std::int32_t deuxieme_rotation = 0;

  // The 13 "Rule_..." lines.
  void Export_ato(TStream* stream, bool& flag, HWND window) override;
  node* Clone() override;  // every field copied
  // 1901 to 1907, 1930 to 1932; the between points and the second rotation
  // are not part of the binary form.
  void rules_zizoraru(node* tampon) override;
};

class TUne_Regle_pour_la_couleur : public TUne_lois_pour_tous {
 public:
  TUne_Regle_pour_la_couleur() = default;

  std::string pour_cette_element;  // at most 32 characters
  std::string avec_cette_element;
  std::uint32_t une_couleur_de_contour = 0xFFFFFF;
  std::uint32_t une_couleur_de_remplissage = 0;

  void Export_ato(TStream* stream, bool& flag, HWND window) override;
  node* Clone() override;  // every field copied
  void rules_zizoraru(node* tampon) override;  // 1910 to 1913
};

class Tcol_rules : public metalist {
 public:
  // Clones of every rule, in order; nil entries skipped.
  node* Clone() override;
  // Nothing when empty; else (1900, 1), each rule's records, (1900, 0).
  void For_rules_zizoraru(node* tampon);
  // Removes and frees every point rule naming a node of the path.
  void Suppr_des_regles_associer_a_ce_dessin(Tforme_dessin* chemin);
  // Removes and frees every point rule naming the node.
  void Suppr_des_regles_associer_a_ce_point(node* noeud);
  bool Ask_Do_you_found_relation(Tforme_dessin* chemin);
  // Deletes from the collection the elements bound to `chemin` by a rule
  // (the deletion companion of the eraser).
  void Ces_vecteurs_sont_associer_mais_la_fonction_supprimer_is_called_comme_une_gomme(tcol_dessin_main* collection,
                                                                                       Tforme_dessin* chemin);
  // A point rule whose pour_ce_point is `nom`.
  bool Une_regle_pour_ce_point(const char* nom) const;
};
