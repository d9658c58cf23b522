/*
 * Loads a text file of named colours into one global list and finds the name nearest to a given
 * colour. Initialisation_lec_color builds the list: Lecture_fichier_couleur passes the file's
 * lines to read_colour_line and adds an entry for each one accepted. The free
 * Recherche_couleur_plus_proche then searches that list, and answers an empty name while there is
 * none. The folder is read when the path is built, so set_colour_names_folder has to run before
 * the initialisation to have an effect on it.
 */
#include "framework/lec_color.h"

#include <algorithm>   // clamp
#include <cstdlib>     // abs
#include <vector>      // copy of a number run

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/wutil_files.h"  // file_existe
#include "foundation/wutil.h"        // Hexvalue, Pchar_to_real
#include "platform/system/paths.h"   // executable_dir
#include "platform/vcl/exceptions.h"

T_Col_Named* liste_couleurs_nommees = nullptr;

namespace {

std::string g_folder;  // empty: the executable's folder

// Cuts a UTF-8 text to its first n characters.
std::string first_characters(const std::string& s, std::size_t n) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted. The cut falls just
    // before character n + 1 starts, so no character is split: "été" cut to 2 keeps the 3 bytes of
    // "ét".
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (chars == n) return s.substr(0, i);
      ++chars;
    }
  }
  return s;
}

// The byte before the marker is the separator the format puts there; a marker
// at the very start leaves no name.
std::string name_before(const std::string& line, std::size_t marker) {
  return marker >= 1 ? line.substr(0, marker - 1) : std::string();
}

// 0.5 gives 127.5, which rounds to 128; 1.2 gives 306 and is held at 255.
std::uint8_t channel_from_fraction(double v) {
  // A fraction above 1 or below 0 would wrap in a byte; keep it in range.
  const std::int64_t c = pas_round(static_cast<long double>(v) * 255.0L);
  return static_cast<std::uint8_t>(std::clamp<std::int64_t>(c, 0, 255));
}

// Sum of the three channel differences, from 0 for equal colours to 765 between black and white.
int distance(COLORREF a, COLORREF b) {
  return std::abs(int(GetRValue(a)) - int(GetRValue(b))) + std::abs(int(GetGValue(a)) - int(GetGValue(b))) +
         std::abs(int(GetBValue(a)) - int(GetBValue(b)));
}

}  // namespace

T_color_name::T_color_name(const std::string& a_name, COLORREF a_color)
    : TCollectionItem(nullptr), name(first_characters(a_name, 50)), color(a_color) {}

T_color_name* T_Col_Named::at(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return static_cast<T_color_name*>(Items(index));
}

// Accepts two notations, and '#' wins when a line holds both signs. "Orange #FF8000" gives the
// name "Orange" and the channels 255, 128, 0. A line with neither sign returns false and leaves
// both outputs untouched.
bool read_colour_line(const std::string& line, std::string& name, COLORREF& colour) {
  const std::size_t hash = line.find('#');
  if (hash != std::string::npos) {
    name = name_before(line, hash);
    std::uint8_t rgb[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
      const std::size_t at = hash + 1 + std::size_t(2 * i);
      // The test on the length matters on short lines: substr throws when its start lies beyond
      // the end of the text.
      const std::string pair = at < line.size() ? line.substr(at, 2) : std::string();
      rgb[i] = static_cast<std::uint8_t>(Hexvalue(pair.c_str()));
    }
    colour = RGB(rgb[0], rgb[1], rgb[2]);
    return true;
  }
  const std::size_t eq = line.find('=');
  if (eq == std::string::npos) return false;
  name = name_before(line, eq);
  // Components not given stay 0.
  double component[3] = {0, 0, 0};
  int found = 0;
  std::string run;
  auto flush = [&]() {
    if (run.empty()) return;
    // Numbers after the third are counted but dropped, which keeps the index inside the array.
    if (found < 3) {
      std::vector<char> text(run.begin(), run.end());
      text.push_back('\0');
      double v = 0;
      Pchar_to_real(text.data(), v);
      component[found] = v;
    }
    ++found;
    run.clear();
  };
  // Reading starts two places after '=', so the character next to the sign is passed over.
  // Anything but a digit or a point ends a number: "Orange = 1.0 0.5 0" yields the runs "1.0",
  // "0.5" and "0".
  for (std::size_t i = eq + 2; i < line.size(); ++i) {
    const char c = line[i];
    if ((c >= '0' && c <= '9') || c == '.')
      run.push_back(c);
    else
      flush();
  }
  // A number that reaches the end of the line has no separator after it and is stored here.
  flush();
  colour = RGB(channel_from_fraction(component[0]), channel_from_fraction(component[1]),
               channel_from_fraction(component[2]));
  return true;
}

bool T_Col_Named::Lecture_fichier_couleur() { return Lecture_fichier_couleur(colour_names_path()); }

bool T_Col_Named::Lecture_fichier_couleur(const std::string& path) {
  // A missing file is passed over silently, while an unreadable one is reported below; the result
  // is false for both.
  if (!file_existe(path)) return false;
  TStringList lines;
  try {
    lines.LoadFromFile(path, teAnsi);
  } catch (const Exception&) {
    // The file is there but cannot be read: the program goes on without
    // colour names, and says why.
    Signaler_l_echec("Lecture des noms de couleurs " + path);
    return false;
  }
  for (int i = 0; i < lines.Count(); ++i) {
    std::string name;
    COLORREF colour = 0;
    // Entries are added to those already in the list, and lines in neither notation are skipped.
    // The result is true even when no line was accepted.
    if (read_colour_line(lines.Strings(i), name, colour)) Add(new T_color_name(name, colour));
  }
  return true;
}

T_color_name* T_Col_Named::Recherche_couleur_plus_proche(COLORREF colour, T_color_name*& entry) const {
  entry = nullptr;
  // The start value lies above the greatest possible distance, 765, so the first entry examined is
  // always taken. `entry` stays null for an empty list.
  int best = 16777215;
  for (int i = 0; i < Count(); ++i) {
    T_color_name* e = at(i);
    if (!e) continue;
    const int d = distance(e->color, colour);
    // The strict comparison keeps the earliest entry when several are equally near.
    if (d < best) {
      best = d;
      entry = e;
    }
  }
  return entry;
}

std::string T_Col_Named::Recherche_couleur_plus_proche(COLORREF colour) const {
  T_color_name* entry = nullptr;
  Recherche_couleur_plus_proche(colour, entry);
  return entry ? entry->name : std::string();
}

void Initialisation_lec_color() {
  // Deleting the former list first lets this run again; on the first call the pointer is null and
  // delete does nothing.
  delete liste_couleurs_nommees;
  liste_couleurs_nommees = new T_Col_Named();
  // After a failed load the global goes back to null, the state that the free search function
  // tests for.
  if (!liste_couleurs_nommees->Lecture_fichier_couleur()) {
    delete liste_couleurs_nommees;
    liste_couleurs_nommees = nullptr;
  }
}

std::string Recherche_couleur_plus_proche(COLORREF colour) {
  if (!liste_couleurs_nommees) return std::string();
  return liste_couleurs_nommees->Recherche_couleur_plus_proche(colour);
}

void set_colour_names_folder(const std::string& folder) { g_folder = folder; }

std::string colour_names_path() {
  const std::string folder = g_folder.empty() ? platform::executable_dir() : g_folder;
  return folder + "/ansicoul.txt";
}
