// The text form of the stroke fonts (".fav"): the display name on the first
// line, then "key=value" lines. "base", "haute", "moyenne" and "basse" give
// the reference heights; "car=" opens a glyph with the profile values given
// so far (a value left out keeps the one of the glyph before, -1 at first);
// "Elements:" ... ":end" holds the glyph's path nodes, one native node line
// ("line:x,y") each, read as a drawing's path nodes are (Lecteur_de_noeuds).

#include "model/lecture_font.h"

#include <array>    // array
#include <filesystem>  // last_write_time
#include <fstream>  // ifstream
#include <iterator> // istreambuf_iterator
#include <optional>
#include <stdexcept>  // invalid_argument
#include <vector>

#include "foundation/ligne_courante.h"   // ligne_courante, line_contain, extract_integer
#include "foundation/wutil_files.h"      // plaquer_extention
#include "model/lecture_font_p.h"      // the binary twin
#include "model/font_police.h"      // Tnom_dos, o_police, carlist
#include "model/noeuds_chemin.h"    // Lecteur_de_noeuds
#include "platform/system/paths.h"  // to_linux_path

std::uint8_t reader_progress_display = 1;

namespace {

constexpr std::size_t kLongueurLigne = 4096;

// Tabs dropped; a CR or LF ends a line; empty lines are skipped.
std::vector<std::string> decode_ligne_a_ligne(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : bytes) {
    if (c == '\t') continue;
    if (c == '\r' || c == '\n') {
      if (!line.empty()) lines.push_back(line);
      line.clear();
    } else if (line.size() < kLongueurLigne) {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

struct Cle {
  const char* mot;
  int index;  // position in t_profil (a, aa, b, bb, c, cc, d, dd)
};
// The two-letter keys before the one-letter keys they begin with.
constexpr std::array<Cle, 8> kProfil{{{"aa", 1}, {"bb", 3}, {"cc", 5}, {"dd", 7}, {"a", 0}, {"b", 2}, {"c", 4}, {"d", 6}}};

t_profil profil_vide() {
  t_profil p;
  for (int i = 0; i < 8; ++i) p[i] = -1;
  return p;
}

// The text form: the glyphs appended to the entry's font, made at the
// first "car" line.
std::int32_t main_lecture_font(const std::vector<std::string>& lines, Tnom_dos& entry) {
  entry.police.reset();
  t_profil gauche = profil_vide(), droite = profil_vide();
  // Heights a file leaves out: the whole em of a 1000-unit font.
  std::uint16_t base = 750, haute = 0, moyenne = 400, basse = 1000;
  carlist* glyph = nullptr;
  std::int32_t glyphs = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ligne_courante = lines[i];
    auto lire_profil = [](const char* cote, t_profil& p) {
      for (const Cle& k : kProfil)
        if (line_contain(std::string(cote) + k.mot)) {
          p[k.index] = extract_integer();
          return true;
        }
      return false;
    };
    if (line_contain("base")) base = std::uint16_t(extract_integer());
    else if (line_contain("haute")) haute = std::uint16_t(extract_integer());
    else if (line_contain("moyenne")) moyenne = std::uint16_t(extract_integer());
    else if (line_contain("basse")) basse = std::uint16_t(extract_integer());
    else if (lire_profil("gauche_", gauche) || lire_profil("droite_", droite)) continue;
    else if (line_contain("car")) {
      if (!entry.police) entry.police = std::make_unique<o_police>(base, haute, moyenne, basse);
      glyph = new carlist(std::uint8_t(extract_integer() & 0xFF), gauche, droite);
      entry.police->fontlist->insert(glyph);
      ++glyphs;
    } else if (line_contain("Elements:")) {
      // The glyph's nodes are read as a drawing's path nodes are.
      std::optional<Lecteur_de_noeuds> noeuds;
      if (glyph) noeuds.emplace(*glyph);
      for (++i; i < lines.size() && lines[i] != ":end"; ++i) {
        if (!noeuds) continue;
        ligne_courante = lines[i];
        // "bézier" as written with the ANSI byte.
        if (const std::size_t e = ligne_courante.find('\xE9'); e < ligne_courante.find(':'))
          ligne_courante.replace(e, 1, "\u00e9");
        try {
          noeuds->lire_la_ligne();
        } catch (const std::invalid_argument&) {
          // A node line whose numbers do not read gives no node, as any
          // other line the font form does not know.
        }
      }
    }
  }
  if (entry.police) entry.police->ok = true;
  return glyphs;
}

}  // namespace

std::int32_t lire_font_dans_une_collection(const std::string& path, Tnom_dos& entry) {
  // The binary twin when there is a valid one: the name with its extension
  // replaced. A name without an extension, or already ".fbv", has none: the
  // twin would be the font file itself, written over.
  std::string jumeau = path;
  plaquer_extention(jumeau, ".fbv");
  const bool avec_jumeau = jumeau != path;
  // A twin older than its text file (the font was edited since) is
  // written again from the text file.
  std::error_code e1, e2;
  const auto date_texte = std::filesystem::last_write_time(platform::to_linux_path(path), e1);
  const auto date_jumeau = std::filesystem::last_write_time(platform::to_linux_path(jumeau), e2);
  // (Strictly newer: file times are coarse, and a tie proves nothing.)
  const bool a_jour = !e2 && (e1 || date_jumeau > date_texte);
  if (avec_jumeau && a_jour && Lecture_du_fichier_caligraphique(jumeau, entry))
    return entry.police ? entry.police->fontlist->count() : 0;
  std::ifstream in(platform::to_linux_path(path), std::ios::binary);
  if (!in) return 0;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::int32_t n = main_lecture_font(decode_ligne_a_ligne(bytes), entry);
  if (entry.police && avec_jumeau) Sortir_le_binaire_de_fav(jumeau, entry);
  return n;
}
