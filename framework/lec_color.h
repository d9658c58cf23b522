#pragma once
// lec_color: the list of named colours read from "ansicoul.txt" beside the
// executable, and the search for the nearest named colour. The drawing
// program keeps one global list; the colour picker reads its own.
//
// File lines, Windows-1252 on disk, UTF-8 in memory:
//   "Rouge #FF0000"            name, one separator, "#", RRGGBB (either case)
//   "Gris moyen = 0.5 0.5 0.5" name, one separator, "=", one separator, then
//                              red, green, blue as fractions 0..1
// Any other line is skipped.

#include <string>  // names

#include "platform/base/types.h"  // COLORREF
#include "platform/vcl/classes.h"
#include "platform/vcl/contnrs.h"

// One named colour. Its design base is the tree element `node`, which adds
// nothing a colour name uses; the element's own platform base stands in.
class T_color_name : public TCollectionItem {
 public:
  // The name is cut to its first 50 characters.
  T_color_name(const std::string& a_name, COLORREF a_color);

  std::string name;  // at most 50 characters (UTF-8)
  COLORREF color = 0;
};

// Owning list of named colours in file order (design base: the owning list
// `TO_COL`, itself the platform's owning object list).
class T_Col_Named : public TObjectList {
 public:
  T_Col_Named() : TObjectList(true) {}

  T_color_name* at(int index) const;  // nil outside 0..Count-1

  // Appends one entry per recognised line of "ansicoul.txt" in the colour
  // names folder. False, nothing read, when the file does not exist or cannot
  // be opened; true otherwise (an empty file gives an empty list).
  bool Lecture_fichier_couleur();
  // The same on a given file path; used by the above.
  bool Lecture_fichier_couleur(const std::string& path);

  // The entry with the least |dR| + |dG| + |dB| to colour, the first in list
  // order among equals; nil (also written to entry) for an empty list.
  T_color_name* Recherche_couleur_plus_proche(COLORREF colour, T_color_name*& entry) const;
  // The nearest entry's name; empty when the list is empty.
  std::string Recherche_couleur_plus_proche(COLORREF colour) const;
};

// Reads one line of the file format; false for a line that names no colour.
bool read_colour_line(const std::string& line, std::string& name, COLORREF& colour);

// The program-wide list, nil while the file was not read.
extern T_Col_Named* liste_couleurs_nommees;
// The unit's start-up: creates the global list and reads the file into it;
// when the file cannot be read the list is freed and stays nil. Calling it
// again reads the file again.
void Initialisation_lec_color();
// Name of the nearest colour of the global list; empty without a list.
std::string Recherche_couleur_plus_proche(COLORREF colour);

// The folder searched for "ansicoul.txt": the executable's folder unless a
// folder was set (tests set one of their own; empty restores the default).
void set_colour_names_folder(const std::string& folder);
std::string colour_names_path();
