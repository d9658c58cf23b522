/*
 * Finds texts by number in a tab-separated file, read at the first lookup and then kept in memory.
 * One mutex guards the shared table, so lookups and a change of file may come from different
 * threads. An unknown id gives an empty string.
 */
#include "shell/table_des_chaines.h"

#include <fstream>
#include <mutex>
#include <unordered_map>

#include "platform/system/paths.h"  // platform::executable_dir

namespace {

struct Table {
  std::mutex verrou;
  bool lue = false;
  std::string fichier;  // empty: beside the executable
  std::unordered_map<std::int32_t, std::string> textes;
};

Table& table() {
  static Table t;
  return t;
}

std::string sans_echappements(const std::string& s) {
  std::string r;
  r.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A lone backslash at the end has nothing to escape and is kept.
    if (s[i] == '\\' && i + 1 < s.size()) {
      const char c = s[++i];
      r += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    } else {
      r += s[i];
    }
  }
  return r;
}

void lire(Table& t) {
  t.textes.clear();
  // Set before opening, so a missing file leaves an empty table instead of being retried at each
  // lookup.
  t.lue = true;
  const std::string chemin = t.fichier.empty() ? platform::executable_dir() + "/strings.txt" : t.fichier;
  std::ifstream in(chemin, std::ios::binary);
  std::string ligne;
  while (std::getline(in, ligne)) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    const std::size_t tab = ligne.find('\t');
    if (tab == std::string::npos || tab == 0) continue;
    std::int32_t id = 0;
    bool nombre = true;
    std::size_t debut = ligne[0] == '-' ? 1 : 0;
    if (debut == tab) continue;
    for (std::size_t i = debut; i < tab && nombre; ++i) {
      // Testing the bound before multiplying keeps id at 1000000009 or less, within 32 bits.
      if (ligne[i] < '0' || ligne[i] > '9' || id > 100000000) nombre = false;
      else id = id * 10 + (ligne[i] - '0');
    }
    if (!nombre) continue;  // comments and malformed lines are skipped
    // A repeated id keeps its last text.
    t.textes[debut ? -id : id] = sans_echappements(ligne.substr(tab + 1));
  }
}

}  // namespace

std::string Texte_de_la_chaine(std::int32_t id) {
  Table& t = table();
  std::lock_guard<std::mutex> garde(t.verrou);
  if (!t.lue) lire(t);
  const auto it = t.textes.find(id);
  return it == t.textes.end() ? std::string() : it->second;
}

void set_string_table_file(const std::string& path) {
  Table& t = table();
  std::lock_guard<std::mutex> garde(t.verrou);
  t.fichier = path;
  // The next lookup drops the old texts and reads the new file.
  t.lue = false;
}
