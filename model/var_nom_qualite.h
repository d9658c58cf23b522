#pragma once
// The typed variables that an element carries (its `ses_variables`): a name,
// a value as text, a colour and a texture name. The variable library of the
// document's auxiliary windows creates the three kinds (label, number,
// date); the native readers create plain variables.

#include <cstdint>  // uint32_t
#include <string>

#include "model/u_object.h"  // node

// Short texts: 100 usable characters and the terminator; the picture path
// 1024 and the terminator.
constexpr int TAILLE_TEXTE_VARIABLE = 101;
constexpr int TAILLE_TEXTURE_VARIABLE = 1025;

class Tvar_nom_qualite : public node {
 public:
  Tvar_nom_qualite() = default;
  // Texts longer than 100 bytes are cut at a character boundary.
  Tvar_nom_qualite(const std::string& name, const std::string& value, std::uint32_t colour,
                   const std::string& texture_name);

  char nom[TAILLE_TEXTE_VARIABLE] = {};                // the variable's name
  char qualite[TAILLE_TEXTE_VARIABLE] = {};            // its value as text
  std::uint32_t couleur = 0;                           // Windows RGB
  char nom_de_la_texture[TAILLE_TEXTURE_VARIABLE] = {};  // the chosen index's picture file

  // A new variable of the same class with the same fields.
  node* Clone() override;
  // A child "name=value" under `parent`, carrying this value as its data
  // when the tree keeps data.
  void Tree_enum(HDC dc, node_tree* tree, node_tree::entry parent, bool flag1, std::int32_t value1, bool flag2,
                 std::int32_t value2) override;

 protected:
  void copier_les_champs(const Tvar_nom_qualite& from);
};

// A label.
class Tvar_nom_qualite_libeler : public Tvar_nom_qualite {
 public:
  using Tvar_nom_qualite::Tvar_nom_qualite;
  node* Clone() override;
};

// A number.
class Tvar_nom_qualite_numeric : public Tvar_nom_qualite {
 public:
  using Tvar_nom_qualite::Tvar_nom_qualite;
  node* Clone() override;
};

// A date.
class Tvar_nom_qualite_unedate : public Tvar_nom_qualite {
 public:
  using Tvar_nom_qualite::Tvar_nom_qualite;
  node* Clone() override;
};

// Copies text into a zero-terminated buffer of `size` bytes, cutting it at
// a UTF-8 character boundary when it does not fit.
void copier_texte_court(char* buffer, int size, const std::string& text);
