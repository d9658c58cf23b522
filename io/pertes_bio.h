#pragma once
// What the native binary form (".bio") does not keep of a drawing. The
// binary form carries fewer fields than the text form (".ato"): a group's
// name and fold state, deformations, laser stops and more are not in its
// records. Before a ".bio" save the drawing is written in the binary form
// and read back into a scratch drawing, and each element's text block is
// compared with its copy's: the keys of the lines that differ are what the
// save would lose. Each field of the style's table of fields
// (model/style_champs.h) is compared as well, in the element and in a
// group's members, so that a kind whose text block leaves its style out
// still has its dropped fields named. The comparison is exact by
// construction: whatever the binary writer and reader keep, it does not
// report, and whatever they drop, it does.

#include <cstddef>  // size_t
#include <cstdint>  // int32_t
#include <string>
#include <vector>

class tcol_plan;

// One element, or a run of elements of the same kind losing the same keys.
struct Tperte_bio {
  std::string sorte;               // the element block's opening keyword ("group{", "rozo{"...)
  std::vector<std::string> noms;   // the names of the elements concerned, in drawing order
  std::vector<std::string> cles;   // the text form's keys whose lines the binary form does not keep
  bool elements_entiers = false;   // the elements themselves do not come back
  std::int32_t nombre = 0;         // elements concerned
};

// The losses of a ".bio" save of the drawing, grouped by kind and keys in
// the order the elements come; empty when the binary form keeps it all.
// Nothing of the drawing, of the settings or of the last reading's state
// changes.
std::vector<Tperte_bio> Ce_que_la_forme_binaire_ne_garde_pas(tcol_plan& plan);

// The keys that differ between two text blocks of one element (its own and
// its copy's), in the order they first appear; "ordre" when the blocks hold
// the same lines in another order.
std::vector<std::string> Cles_qui_different(const std::string& bloc, const std::string& copie);

// The characters a message box shows.
inline constexpr std::size_t kCaracteres_d_un_message = 255;

// The one message of a ".bio" save that would lose something: the kinds
// and keys that will not be kept (as many as a message box shows, the
// others counted), and the choice (Oui: save as ".ato"; Non: save as
// ".bio" all the same; Annuler: do not save).
std::string Message_des_pertes_bio(const std::vector<Tperte_bio>& pertes);

// The one message of an export that left elements out (the kinds its
// format cannot draw, model/ecriture_de_repli.h): the file, then the kinds
// as the ".bio" message names them, each with its count, as many as a
// message box shows and the others counted. Empty when nothing was left out.
struct Tomission_d_export;
std::string Message_des_omissions_d_export(const std::string& fichier, const std::vector<Tomission_d_export>& omissions);

// The words the message uses: an element kind ("group{" gives "groupe") and
// a property ("fold" gives "pliage", a shadow's "Length" gives "ombre") as
// the user knows them; a key these do not know is named as it is written.
std::string Nom_de_sorte_des_pertes(const std::string& sorte);
std::string Nom_de_propriete_des_pertes(const std::string& cle);
