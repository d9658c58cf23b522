#pragma once
// The illustration dictionary: a word list with related words
// ("dico\dico.txt") and a catalogue attaching words to ready-made drawings
// ("dico\file_dico.txt", drawings under "dico\vuk\"), all in the program's
// folder. What the full-screen dictionary and the clip-art window rest on:
// the word list, the related words of a word, the drawings that illustrate
// it, loading one illustration, and the batch re-save of the catalogue.
//
// Both files hold one entry a line: ‘word = ( related; words; );’ and
// ‘\path\of\drawing.ato = ( words; );’. The lookups fold A to Z only
// (accented letters stay as they are).

#include <cstdint>     // int32_t
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/u_object.h"  // node, metalist

class TCalque;
class tcol_plan;
class TDisque_window;

// An entry of the full-screen word list.
class T_element_du_dictionnaire : public node {
 public:
  explicit T_element_du_dictionnaire(const std::string& name) : nom(name) {}
  node* Clone() override { return new T_element_du_dictionnaire(nom); }
  std::string nom;            // as written in the file (underscores kept)
  RECT rect{};                // where the word was last drawn (client pixels)
  bool selected = false;      // shown for the current letter
  bool survoller = false;     // under the mouse
};
// An entry made from the related words of the searched word.
class T_relation_du_dictionnaire : public T_element_du_dictionnaire {
 public:
  using T_element_du_dictionnaire::T_element_du_dictionnaire;
  node* Clone() override { return new T_relation_du_dictionnaire(nom); }
};

// A–Z lowered, every other byte kept.
std::string dico_minuscules(const std::string& texte);
// The word-list order: bytes compared as unsigned characters, the shorter
// first when one is a prefix of the other.
int Methode_de_trie_de_deux_elements(const T_element_du_dictionnaire& a, const T_element_du_dictionnaire& b);
// The name of a line "name = (...)": what precedes the first "=", trailing
// blanks removed; false when the line has no "=".
bool nom_avant_le_egal(const std::string& ligne, std::string& nom);

// Reads one illustration into a new layer "?" of a new drawing, with the
// panel refresh during reading switched off. The drawing is always made;
// true when it was read whole (through the one opener of drawings).
bool Charger_une_illustration(const std::string& fichier, std::unique_ptr<tcol_plan>& plan, TCalque*& calque);

// The data of the full-screen dictionary window.
class Tdonnees_du_dictionnaire {
 public:
  // `dossier`: the program folder with its trailing backslash
  // (get_exe_path() in the program).
  explicit Tdonnees_du_dictionnaire(std::string dossier);
  ~Tdonnees_du_dictionnaire();

  std::string dossier_du_programme;
  metalist collection_du_dictionnaire;             // the words sorted, then the relation entries
  std::vector<std::string> Liste_des_relations;    // "dico\dico.txt" line by line
  std::vector<std::string> List_association;       // "dico\file_dico.txt" line by line
  std::vector<std::unique_ptr<tcol_plan>> une_collection_ouverte;  // drawings of the last search
  std::vector<std::string> une_collection_nom_fichier;             // their file names
  TCalque* un_calque = nullptr;                    // of the last illustration read
  tcol_plan* acol_des_plans = nullptr;
  bool bool_lecture_ok = false;
  std::string pc_nom_fichier_ato;
  bool autoriser_copier = false;
  // Called when the window must repaint (relations changed, search done).
  std::function<void()> invalider;

  std::string fichier_du_dictionnaire() const { return dossier_du_programme + "dico\\dico.txt"; }
  std::string fichier_des_associations() const { return dossier_du_programme + "dico\\file_dico.txt"; }

  void lire_le_dictionnaire();
  void Memoriser_les_relations();
  void lire_les_association();
  void Hommettre_les_relations();
  void Rechercher_les_relations_without_case(const std::string& mot);
  void Lecture_du_fichier_pour_ce_mot_without_case(const std::string& mot);

  T_element_du_dictionnaire* element(std::int32_t i) const {
    return static_cast<T_element_du_dictionnaire*>(collection_du_dictionnaire.at(i));
  }
  std::int32_t nombre_de_mots() const;  // the word entries, without the relations
};

// Re-saves every catalogued drawing in the native text form, with the
// drawing window's view state. Nothing happens without a catalogue.
void convertir_les_rezuzari_en_condenser(TDisque_window& w, const std::string& dossier_du_programme);
