// The sorted name trees of the illustration dictionary's text files.

#include "files/collection_text.h"

#include <cstring>  // strchr

#include "foundation/utile_text.h"    // FileSplit
#include "foundation/wutil_files.h"   // file_existe, Lecture_de_ce_fichier_txt
#include "framework/wcontrol.h"       // TListBox
#include "platform/base/utf8.h"       // valid_utf8, cp1252_to_utf8

namespace {

// strchr also finds the terminating zero of its string, so without the test on 0 a null byte would
// count as forbidden. Backslash, colon and dot are not in the set, which lets file paths through
// whole.
bool jamais_dans_un_nom(unsigned char c) { return c != 0 && std::strchr("!#$%&()*+,/;<=>?@", c) != nullptr; }

// The code point starting at s[i] and its length (a stray byte counts as itself).
char32_t point_de_code(const std::string& s, std::size_t i, std::size_t& n) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  // A lead byte with nothing after it is returned as itself. Each return sets n to at least 1, so
  // a loop advancing by n ends.
  if (c < 0x80 || i + 1 >= s.size()) return n = 1, c;
  // For é, bytes C3 A9: 3 << 6 gives C0, or-ed with 29 gives E9.
  if ((c & 0xE0) == 0xC0) return n = 2, char32_t(((c & 0x1F) << 6) | (s[i + 1] & 0x3F));
  if ((c & 0xF0) == 0xE0 && i + 2 < s.size())
    return n = 3, char32_t(((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F));
  if ((c & 0xF8) == 0xF0 && i + 3 < s.size())
    return n = 4, char32_t(((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) |
                           (s[i + 3] & 0x3F));
  return n = 1, c;
}

char32_t sans_accent(char32_t c) {
  switch (c) {
    case U'à': return U'a';
    case U'è': case U'é': case U'ê': case U'ë': return U'e';
    case U'î': return U'i';
    case U'ô': case U'ö': return U'o';
    case U'ù': case U'û': return U'u';
    default: return c;
  }
}

// Upper case of the Latin-1 letters, the ones the files can hold.
char32_t majuscule(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  // These letters lie 32 above their capitals; F7 is the division sign and has none. The capital
  // of ÿ (FF) is outside Latin-1, hence the separate case below.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  return c;
}

std::u32string cle_de_tri(const std::string& s) {
  std::u32string k;
  // Folding comes first because sans_accent knows lower-case letters only: é becomes e, then E. In
  // the reverse order É would match none of its cases.
  for (std::size_t i = 0, n = 0; i < s.size(); i += n) k += majuscule(sans_accent(point_de_code(s, i, n)));
  return k;
}

}  // namespace

bool Lire_le_texte_du_dico(const std::string& fichier, std::string& texte) {
  texte.clear();
  if (!file_existe(fichier)) return false;
  std::string octets = Lecture_de_ce_fichier_txt(fichier.c_str());
  texte = platform::valid_utf8(octets) ? std::move(octets) : platform::cp1252_to_utf8(octets);
  return true;
}

// A result of 0 does not mean identical names: "été" and "ETE" both have the key ETE.
int Compare_proc_when_lecture_is_done(const std::string& a, const std::string& b) {
  const std::u32string ka = cle_de_tri(a), kb = cle_de_tri(b);
  return ka < kb ? -1 : (kb < ka ? 1 : 0);
}

// ---- Tcollection_Text -----------------------------------------------------------------

Tcollection_Text::Tcollection_Text(const std::string& name) : TObjectList(true), nom(name) {}

// The new item reads from the same `file`, so its lecture moves the shared position past its ")"
// and the caller resumes right after the group. The list owns what it is given.
void Tcollection_Text::insert_item(Ttexte_du_dico& file, const std::string& name) {
  auto* item = new Tcollection_Text(name);
  item->lecture(file);
  Add(item);
}

// "chat=(lion;tigre;)chien;" gives chat, holding lion and tigre, then the leaf chien; the "(" is
// merely skipped. insert_item is virtual, so a derived tree decides how the entries of its own
// level are stored.
void Tcollection_Text::lecture(Ttexte_du_dico& file) {
  std::string name;
  while (!file.fin()) {
    const unsigned char c = static_cast<unsigned char>(file.octets[file.position++]);
    if (c <= 32) continue;
    if (c == ')') break;
    if (c == '=') {
      if (!name.empty()) insert_item(file, name);
      name.clear();
    } else if (c == ';') {
      if (!name.empty()) Add(new Tcollection_Text(name));
      name.clear();
    } else if (!jamais_dans_un_nom(c)) {
      name += c == '_' ? ' ' : char(c);
    }
  }
  // Reached at a ")" as well as at the end of the text, so inner groups are sorted before the one
  // holding them.
  Sort([](void* a, void* b) {
    return Compare_proc_when_lecture_is_done(static_cast<Tcollection_Text*>(a)->nom,
                                             static_cast<Tcollection_Text*>(b)->nom);
  });
}

void Tcollection_Text::Remplir_listbox(TListBox& box, bool with_dots) const {
  box.ClearList();
  if (with_dots) box.AddFicelle("...");
  for (int i = 0; i < Count(); ++i) box.AddFicelle(item(i)->nom);
}

// `index` is written only on a match. The scan is linear because the sort order ignores case and
// accents while this test does not.
bool Tcollection_Text::Search(const Tcollection_Text& probe, int& index) const {
  for (int i = 0; i < Count(); ++i)
    if (item(i)->nom == probe.nom) {
      index = i;
      return true;
    }
  return false;
}

// ---- the trees read from files ----------------------------------------------------------

Tcollection_Principale::Tcollection_Principale(const std::string& file_name) : Tcollection_Text(file_name) {
  // During this constructor a virtual call stops at this class, so entries are stored by
  // Tcollection_Text::insert_item.
  lire(file_name);
}

void Tcollection_Principale::lire(const std::string& file_name) {
  Ttexte_du_dico texte;
  if (Lire_le_texte_du_dico(file_name, texte.octets)) lecture(texte);
}

Tcollection_Fichier::Tcollection_Fichier(const std::string& file_name)
    : Tcollection_Principale(file_name, sans_lecture{}) {
  // Read here, not by the base: the entries need this class's insert_item.
  lire(file_name);
}

// After "C:\img\a.bmp" the folder is "C:\img\". "\x.bmp" then gives "C:\img\x.bmp", and "\s\y.bmp"
// moves the folder to "C:\img\s\" and gives "C:\img\s\y.bmp". This depends on the order in the
// file, so paths are completed while reading, before the sort.
void Tcollection_Fichier::insert_item(Ttexte_du_dico& file, const std::string& name) {
  std::string plein = name;
  const std::size_t dernier = name.rfind('\\');
  if (pc_racine.empty()) {
    char dossier[1025] = {};
    FileSplit(name.c_str(), dossier, nullptr, nullptr);
    pc_racine = dossier;
  } else if (dernier == std::string::npos) {
    // A bare name: taken in the current folder.
    plein = pc_racine + name;
  } else {
    // With the only backslash at 0 the folder stays; the last character dropped here is its
    // closing backslash, which the name brings again.
    if (dernier > 0) pc_racine = pc_racine.substr(0, pc_racine.size() - 1) + name.substr(0, dernier + 1);
    plein = pc_racine.substr(0, pc_racine.size() - 1) + name.substr(dernier);
  }
  if (pc_racine.size() > 1024) pc_racine.resize(1024);
  // A plain Tcollection_Text, so the words of the group are not completed as paths.
  auto* item = new Tcollection_Text(plein);
  item->lecture(file);
  Add(item);
}

void Tcollection_Fichier::cherche_les_fichiers(const std::string& word, Tcollection_fichier_select& selection) const {
  selection.free_sa_collection_string();
  for (int i = 0; i < Count(); ++i) {
    const Tcollection_Text* f = item(i);
    for (int j = 0; j < f->Count(); ++j)
      if (f->item(j)->nom == word) {
        selection.textes.push_back(f->nom);
        // One match is enough: an entry carrying the word twice is still listed once.
        break;
      }
  }
}
