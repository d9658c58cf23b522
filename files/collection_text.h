#pragma once
// Sorted trees of names read from the small text files of the illustration
// dictionary: the word list "dico.txt", where a word may carry a group of
// further words, and the file index "file_dico.txt", where each picture file
// carries the group of words it is found under. The clip-art window fills
// its list boxes from them and looks up the files that carry a word.
//
// Reading grammar, character by character: bytes 0 to 32 are skipped (a
// blank inside a name joins its two parts), "_" is stored as a blank,
// "name =" opens a group read up to its ")", "name;" adds a leaf, and
// ! # $ % & ( ) * + , / ; < = > ? @ never belong to a name. A name that no
// "=" or ";" follows when its group ends is dropped. Every group is sorted
// by its accent-folded upper-case names.

#include <cstddef>  // size_t
#include <string>
#include <vector>

#include "platform/vcl/contnrs.h"  // TObjectList

class TListBox;

// The text of an open dictionary file and the reading position.
struct Ttexte_du_dico {
  std::string octets;  // UTF-8 (a Windows-1252 file is converted when read)
  std::size_t position = 0;
  bool fin() const { return position >= octets.size(); }
};
// The whole file as UTF-8: kept as it is when it is valid UTF-8, else read
// as Windows-1252. False, text empty, when the file cannot be read.
bool Lire_le_texte_du_dico(const std::string& fichier, std::string& texte);

// The order of the items of a group: both names folded, in upper case,
// compared without regard to case. <0, 0, >0.
int Compare_proc_when_lecture_is_done(const std::string& a, const std::string& b);

class Tcollection_Text : public TObjectList {
 public:
  explicit Tcollection_Text(const std::string& name);
  ~Tcollection_Text() override = default;

  std::string nom;

  Tcollection_Text* item(int index) const { return static_cast<Tcollection_Text*>(Items(index)); }
  int Pred_count() const { return Count() - 1; }

  // Creates an item named `name`, reads its own items from the file up to
  // the ")" that closes them, and appends it.
  virtual void insert_item(Ttexte_du_dico& file, const std::string& name);
  // Reads items into this tree up to the end of the file or the ")" that
  // closes the current group, then sorts them.
  void lecture(Ttexte_du_dico& file);
  // Empties the list box, adds "..." first when asked, then every item's name.
  void Remplir_listbox(TListBox& box, bool with_dots) const;
  // The first item named exactly as the probe (case-sensitive).
  bool Search(const Tcollection_Text& probe, int& index) const;
};

// A tree read from a text file; a missing file gives an empty tree.
class Tcollection_Principale : public Tcollection_Text {
 public:
  explicit Tcollection_Principale(const std::string& file_name);

 protected:
  struct sans_lecture {};
  Tcollection_Principale(const std::string& file_name, sans_lecture) : Tcollection_Text(file_name) {}
  void lire(const std::string& file_name);
};

class Tcollection_fichier_select;

// The file index: every entry is stored with its full path. The first entry
// is a full path whose folder becomes `pc_racine`; a later one is written
// relative to it ("\x.bmp"), and one holding folders ("\s\y.bmp") moves
// `pc_racine` into them for the entries that follow.
class Tcollection_Fichier : public Tcollection_Principale {
 public:
  explicit Tcollection_Fichier(const std::string& file_name);

  std::string pc_racine;  // 1024 characters at most, empty at creation

  void insert_item(Ttexte_du_dico& file, const std::string& name) override;
  // Empties the selection, then appends the full path of every entry that
  // has an item named exactly `word`.
  void cherche_les_fichiers(const std::string& word, Tcollection_fichier_select& selection) const;
};

// The file paths a search chose.
class Tcollection_fichier_select {
 public:
  std::vector<std::string> textes;
  int Count() const { return int(textes.size()); }
  void free_sa_collection_string() { textes.clear(); }
};
