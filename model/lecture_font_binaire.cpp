// The binary twin of a stroke font (".fbv"): 6-byte records (type,
// character, x and y as signed 16-bit values, little-endian) written after
// a font was read from its text file, and read instead of the text file
// when valid.

#include "model/lecture_font_p.h"

#include <cstring>  // memcpy
#include <fstream>
#include <iterator>
#include <vector>

#include "foundation/fichier_temporaire.h"  // Ecrire_par_un_fichier_temporaire
#include "model/font_police.h"      // Tnom_dos, o_police, carlist
#include "model/noeuds_chemin.h"    // Creer_noeud_du_code
#include "platform/system/paths.h"  // to_linux_path

namespace {

constexpr std::uint8_t kEntete = 0x24, kNom = 0x25, kBaseHaute = 0x7E, kMoyenneBasse = 0x7D, kGlyphe = 0x80;

// The node codes of this form and the binary element codes of the classes.
constexpr std::int32_t kCodeDuNoeud[23] = {-1, 1, 3, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 4, 15, 16, 17, 18, 19, 20, 21, 24, 22};

std::uint8_t code_du_noeud(const TestNode& n) {
  const std::int32_t c = n.kind().code;
  for (std::uint8_t i = 1; i < 23; ++i)
    if (kCodeDuNoeud[i] == c) return i;
  return 23;
}

struct Enregistrement_fbv {
  std::uint8_t type, car;
  std::int16_t x, y;
};

}  // namespace

bool Lecture_du_fichier_caligraphique(const std::string& fichier, Tnom_dos& entree) {
  std::ifstream in(platform::to_linux_path(fichier), std::ios::binary);
  if (!in) return false;
  const std::string octets((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto police = std::make_unique<o_police>(0, 0, 0, 0);
  bool entete = false;
  carlist* glyphe = nullptr;
  for (std::size_t i = 0; i + 6 <= octets.size(); i += 6) {
    const auto type = static_cast<std::uint8_t>(octets[i]);
    const auto car = static_cast<std::uint8_t>(octets[i + 1]);
    std::int16_t x16, y16;
    std::memcpy(&x16, octets.data() + i + 2, 2);
    std::memcpy(&y16, octets.data() + i + 4, 2);
    const std::int32_t x = x16, y = y16;
    if (type == kEntete) entete = true;
    else if (type == kNom) {
    } else if (type == kBaseHaute) {
      police->repere->base = std::uint16_t(x);
      police->repere->haute = std::uint16_t(y);
    } else if (type == kMoyenneBasse) {
      police->repere->moyenne = std::uint16_t(x);
      police->repere->basse = std::uint16_t(y);
    } else if (type == kGlyphe) {
      t_profil vide;
      for (int k = 0; k < 8; ++k) vide[k] = -1;
      glyphe = new carlist(car, vide, vide);
      police->fontlist->insert(glyphe);
    } else if (glyphe == nullptr) {
      // Nodes and profiles before the first glyph: ignored.
    } else if (type >= 0x18 && type <= 0x1F) {
      t_profil& p = type < 0x1C ? glyphe->ct.droite.p : glyphe->ct.gauche.p;
      const int paire = (type - 0x18) % 4;
      p[2 * paire] = x;
      p[2 * paire + 1] = y;
    } else if (type < 23) {
      if (TestNode* n = Creer_noeud_du_code(kCodeDuNoeud[type], x, y)) glyphe->insert(n);
    }
  }
  if (!entete) return false;
  police->ok = true;
  entree.police = std::move(police);
  return true;
}

bool Sortir_le_binaire_de_fav(const std::string& fichier, Tnom_dos& entree) {
  if (!entree.police) return false;
  std::vector<Enregistrement_fbv> r;
  auto ajoute = [&r](std::uint8_t type, std::int32_t x, std::int32_t y, std::uint8_t car) {
    r.push_back({type, car, std::int16_t(x & 0xFFFF), std::int16_t(y & 0xFFFF)});
  };
  ajoute(kEntete, 0, 0, 'B');
  for (unsigned char c : entree.name) ajoute(kNom, 0, 0, c);
  const o_font_repere& h = *entree.police->repere;
  ajoute(kBaseHaute, h.base, h.haute, 0);
  ajoute(kMoyenneBasse, h.moyenne, h.basse, 0);
  for (std::int32_t g = 0; g < entree.police->fontlist->count(); ++g) {
    carlist* c = entree.police->fontlist->glyphe(g);
    if (c == nullptr) continue;
    ajoute(kGlyphe, 0, 0, c->car);
    for (std::int32_t k = 0; k < c->count(); ++k)
      if (const TestNode* n = c->noeud(k)) ajoute(code_du_noeud(*n), n->x, n->y, 0);
    for (int paire = 0; paire < 4; ++paire)
      ajoute(std::uint8_t(0x18 + paire), c->ct.droite.p[2 * paire], c->ct.droite.p[2 * paire + 1], 0);
    for (int paire = 0; paire < 4; ++paire)
      ajoute(std::uint8_t(0x1C + paire), c->ct.gauche.p[2 * paire], c->ct.gauche.p[2 * paire + 1], 0);
  }
  std::string octets;
  octets.reserve(r.size() * 6);
  for (const Enregistrement_fbv& e : r) {
    char b[6] = {char(e.type), char(e.car)};
    std::memcpy(b + 2, &e.x, 2);
    std::memcpy(b + 4, &e.y, 2);
    octets.append(b, 6);
  }
  // Written beside under a name of its own, then put in place in one step:
  // a reader of the same folder never sees half a twin, and two programs
  // making the twin at once never write into one temporary file.
  if (!Ecrire_par_un_fichier_temporaire(fichier, octets.data(), std::int64_t(octets.size()))) return false;
  return octets.size() == 6 * r.size();
}
