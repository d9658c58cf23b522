/*
 * Fills, copies and lists an element's typed variables, whose texts live in fixed zero-terminated
 * arrays. The constructor passes its three texts through copier_texte_court, which cuts and pads
 * them, so later whole-array copies carry the terminator along. Clone in each class allocates its
 * own type, then shares copier_les_champs for the contents.
 */
#include "model/var_nom_qualite.h"

#include <cstring>  // memcpy, memset

#include "model/deformations.h"  // node_tree_objet

void copier_texte_court(char* buffer, int size, const std::string& text) {
  if (buffer == nullptr || size <= 0) return;
  std::size_t n = text.size();
  const std::size_t room = std::size_t(size - 1);
  if (n > room) {
    // With room for 100 bytes, 99 ASCII letters followed by a two-byte "é" start at n = 100;
    // text[100] is a continuation byte, so n drops to 99 and the "é" goes whole.
    n = room;
    // Never leave half a UTF-8 sequence at the end.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  }
  // n is at most size - 1, so this zero fill supplies the terminator.
  std::memset(buffer, 0, std::size_t(size));
  std::memcpy(buffer, text.data(), n);
}

Tvar_nom_qualite::Tvar_nom_qualite(const std::string& name, const std::string& value, std::uint32_t colour,
                                   const std::string& texture_name)
    : couleur(colour) {
  copier_texte_court(nom, TAILLE_TEXTE_VARIABLE, name);
  copier_texte_court(qualite, TAILLE_TEXTE_VARIABLE, value);
  copier_texte_court(nom_de_la_texture, TAILLE_TEXTURE_VARIABLE, texture_name);
}

// Copies these four fields and nothing held by the node base, which stays as constructed in a
// clone.
void Tvar_nom_qualite::copier_les_champs(const Tvar_nom_qualite& from) {
  std::memcpy(nom, from.nom, sizeof nom);
  std::memcpy(qualite, from.qualite, sizeof qualite);
  couleur = from.couleur;
  std::memcpy(nom_de_la_texture, from.nom_de_la_texture, sizeof nom_de_la_texture);
}

node* Tvar_nom_qualite::Clone() {
  auto* v = new Tvar_nom_qualite();
  v->copier_les_champs(*this);
  return v;
}

node* Tvar_nom_qualite_libeler::Clone() {
  auto* v = new Tvar_nom_qualite_libeler();
  v->copier_les_champs(*this);
  return v;
}

node* Tvar_nom_qualite_numeric::Clone() {
  auto* v = new Tvar_nom_qualite_numeric();
  v->copier_les_champs(*this);
  return v;
}

node* Tvar_nom_qualite_unedate::Clone() {
  auto* v = new Tvar_nom_qualite_unedate();
  v->copier_les_champs(*this);
  return v;
}

void Tvar_nom_qualite::Tree_enum(HDC, node_tree* tree, node_tree::entry parent, bool, std::int32_t, bool,
                                 std::int32_t) {
  if (tree == nullptr) return;
  const std::string texte = std::string(nom) + "=" + qualite;
  if (auto* t = dynamic_cast<node_tree_objet*>(tree)) t->AddChildObject(parent, texte, this);
  else tree->AddChildFirst(parent, texte);
}
