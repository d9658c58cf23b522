#pragma once
// The variable library of the drawing window: the typed variables the
// elements may carry, each a name of a kind (a number or a label). What
// the importers need of it: finding an entry by name and adding one.

#include <string>

#include "model/u_object.h"  // node, metalist

// An entry of the library.
class TD_Var : public node {
 public:
  explicit TD_Var(const std::string& nom_) : nom(nom_) {}
  std::string nom;
};
class TD_Var_numerique : public TD_Var {
 public:
  using TD_Var::TD_Var;
  node* Clone() override { return new TD_Var_numerique(nom); }
};
class TD_Var_libelle : public TD_Var {
 public:
  using TD_Var::TD_Var;
  node* Clone() override { return new TD_Var_libelle(nom); }
};

// The library: an owning list of entries.
class TD_Liste_variable : public metalist {
 public:
  // The first entry of that name (case-sensitive), nullptr when none.
  TD_Var* Chercher(const std::string& nom) const;
};

// True for no list or a list without variables.
bool Liste_variable_vide(const TD_Liste_variable* liste);
