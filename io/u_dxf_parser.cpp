#include "io/u_dxf_parser.h"

#include <algorithm>  // find
#include <charconv>   // from_chars
#include <chrono>
#include <cmath>      // isfinite
#include <string_view>
#include <numbers>  // std::numbers::pi

#include "io/dxf_couleurs.h"
#include "io/u_lecture.h"
#include "foundation/progress_line.h"  // Affiche_une_ligne_de_progression
#include "foundation/trace_log.h"      // Trace_log
#include "foundation/wutil.h"          // maintenant_ms
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/garde_des_outils.h"  // Sans_le_degrade_courant
#include "platform/codecs/code_pages.h"    // Code_page_en_utf8
#include "platform/codecs/libxmlparser.h"  // AnsiToUtf8
#include "platform/vcl/classes.h"           // TObjectList

namespace {

// A real of the file as a float, held within the float's range (NaN: 0).
float reel_court(double v) { return v == v ? float(std::clamp(v, -1e30, 1e30)) : 0.0f; }

}  // namespace

namespace {

enum class Section { aucune, header, tables, blocks, entities };
enum class Genre { aucun, line, arc, circle, ellipse, spline, text, mtext, attdef, polyline, lwpolyline, vertex, insert };

Genre genre_de(std::string_view v) {
  static constexpr std::pair<std::string_view, Genre> kGenres[] = {
      {"LINE", Genre::line},         {"ARC", Genre::arc},         {"CIRCLE", Genre::circle},
      {"ELLIPSE", Genre::ellipse},   {"SPLINE", Genre::spline},   {"TEXT", Genre::text},
      {"MTEXT", Genre::mtext},       {"ATTDEF", Genre::attdef},   {"POLYLINE", Genre::polyline},
      {"LWPOLYLINE", Genre::lwpolyline}, {"VERTEX", Genre::vertex}, {"INSERT", Genre::insert}};
  for (const auto& [nom, g] : kGenres)
    if (v == nom) return g;
  return Genre::aucun;
}

// A text without the Ctrl-Z (0x1A) that DOS programs end their files with.
std::string_view Sans_la_fin_dos(std::string_view t) {
  while (!t.empty() && t.back() == '\x1A') t.remove_suffix(1);
  return t;
}

// The group code of a code line, -1 when the line is none: the digits
// alone, or right-aligned with blanks in three characters; " 0", " 6" and
// "  62" also. Trailing blanks make it unknown.
int code_de(std::string_view l) {
  std::size_t k = 0;
  while (k < l.size() && l[k] == ' ') ++k;
  const std::string_view chiffres = l.substr(k);
  if (chiffres.empty() || chiffres.size() > 6) return -1;
  int n = 0;
  for (const char c : chiffres) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  if (k == 0 || l.size() == 3 || l == " 0" || l == " 6" || l == "  62") return n;
  return -1;
}

std::string_view sans_blancs(std::string_view v) {
  while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
  while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
  return v;
}

bool utf8_valide(std::string_view v) {
  std::size_t i = 0;
  while (i < v.size()) {
    const unsigned char c = static_cast<unsigned char>(v[i]);
    const std::size_t suite = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 9;
    if (suite == 9 || (suite > 0 && c < 0xC2) || i + suite >= v.size() + (suite == 0)) return false;
    for (std::size_t k = 1; k <= suite; ++k)
      if ((static_cast<unsigned char>(v[i + k]) & 0xC0) != 0x80) return false;
    i += suite + 1;
  }
  return true;
}

// A text of the file in UTF-8: as it is when it already is UTF-8 (files
// of 2007 and later), else in the drawing's code page ($DWGCODEPAGE: 932
// for Shift-JIS...), Windows-1252 when that is not known.
std::string texte_utf8(std::string_view v, int code_page) {
  if (utf8_valide(v)) return std::string(v);
  std::string r;
  if (code_page != 0 && code_page != 1252 && Code_page_en_utf8(v, code_page, r)) return r;
  return AnsiToUtf8(std::string(v));
}

void ajouter_utf8(std::string& r, std::uint32_t c) {
  if (c < 0x80) {
    r += char(c);
  } else if (c < 0x800) {
    r += char(0xC0 | c >> 6);
    r += char(0x80 | (c & 0x3F));
  } else {
    r += char(0xE0 | c >> 12);
    r += char(0x80 | ((c >> 6) & 0x3F));
    r += char(0x80 | (c & 0x3F));
  }
}

int chiffre_hexa(char c) {
  return (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
}

// A name with its "\U+XXXX" characters: files before R2007 write every
// character beyond their code page so, in layer and line type names as in
// texts, and the layer chooser and the layers showed "\U+039B\U+0391...".
std::string avec_les_caracteres_codes(std::string t) {
  std::string r;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '\\' && i + 6 < t.size() && t[i + 1] == 'U' && t[i + 2] == '+' &&
        chiffre_hexa(t[i + 3]) >= 0 && chiffre_hexa(t[i + 4]) >= 0 && chiffre_hexa(t[i + 5]) >= 0 &&
        chiffre_hexa(t[i + 6]) >= 0) {
      ajouter_utf8(r, std::uint32_t(chiffre_hexa(t[i + 3]) << 12 | chiffre_hexa(t[i + 4]) << 8 |
                                    chiffre_hexa(t[i + 5]) << 4 | chiffre_hexa(t[i + 6])));
      i += 6;
    } else {
      r += t[i];
    }
  }
  return r;
}

}  // namespace

std::string Texte_mtext_lisible(std::string_view t) {
  std::string r;
  const auto hexa = chiffre_hexa;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    // Braces group formatting; "\{" and "\}" are literal ones.
    if (c == '{' || c == '}') continue;
    if (c != '\\' || i + 1 >= t.size()) {
      r += c;
      continue;
    }
    const char k = t[++i];
    switch (k) {
      case 'P':
      case 'N':  // a paragraph or a column ends: a new line
        r += '\n';
        break;
      case '\\':
      case '{':
      case '}':
        r += k;
        break;
      case '~':  // a non-breaking space
        r += ' ';
        break;
      case 'L': case 'l': case 'O': case 'o': case 'K': case 'k':  // underline, overline, strike on and off
        break;
      case 'U':
        // "\U+0041": a character by its code.
        if (i + 5 < t.size() && t[i + 1] == '+' && hexa(t[i + 2]) >= 0 && hexa(t[i + 3]) >= 0 &&
            hexa(t[i + 4]) >= 0 && hexa(t[i + 5]) >= 0) {
          ajouter_utf8(r, std::uint32_t(hexa(t[i + 2]) << 12 | hexa(t[i + 3]) << 8 | hexa(t[i + 4]) << 4 | hexa(t[i + 5])));
          i += 5;
        } else {
          r += "\\U";
        }
        break;
      case 'S': {
        // A stacked fraction "\S1^2;" or "\S1#2;" reads "1/2".
        const std::size_t fin = t.find(';', i + 1);
        const std::size_t f = fin == std::string_view::npos ? t.size() : fin;
        for (std::size_t j = i + 1; j < f; ++j) r += (t[j] == '^' || t[j] == '#') ? '/' : t[j];
        i = f;
        break;
      }
      case 'f': case 'F': case 'H': case 'h': case 'C': case 'c': case 'A': case 'a': case 'Q': case 'q':
      case 'W': case 'w': case 'T': case 't': case 'p': {
        // Font, height, colour, alignment, slant, width, tracking, paragraph: up to ";".
        const std::size_t fin = t.find(';', i + 1);
        i = fin == std::string_view::npos ? t.size() : fin;
        break;
      }
      default:
        r += '\\';
        r += k;
        break;
    }
  }
  return r;
}

namespace {

// The progress line of one import: a file's own advance when it is read
// alone, its place among the files when several were dropped at once.
void progression_de_la_lecture(const TSuivi_dxf& suivi, std::int64_t debut, std::int64_t fait, std::int64_t total) {
  if (suivi.nombre > 1) {
    Affiche_une_ligne_de_progression(std::int32_t(std::int64_t(suivi.index) * 100 / suivi.nombre), false, debut,
                                     suivi.index, suivi.nombre);
  } else if (total > 0) {
    Affiche_une_ligne_de_progression(std::int32_t(std::min<std::int64_t>(fait * 100 / total, 100)), false, debut,
                                     fait, total);
  }
}

class Lecteur {
 public:
  Lecteur(TLecture_dxf& l, const TSuivi_dxf* suivi) : l_(l), suivi_(suivi) {}
  void lire(const char* donnees, std::size_t taille);

 private:
  [[noreturn]] void nombre_illisible(std::string_view v) const {
    throw ELecture_import("Fichier DXF : nombre illisible ligne " + std::to_string(ligne_) + " : \"" +
                          std::string(v.substr(0, 40)) + "\"");
  }
  double reel(std::string_view v) const {
    double d = 0;
    if (!Texte_en_reel(retourne_virgule(std::string(sans_blancs(v))), d, true)) nombre_illisible(v);
    return d;
  }
  std::int64_t entier(std::string_view v) const {
    const std::string_view t = sans_blancs(v);
    std::int64_t n = 0;
    const char* debut = t.data() + (t.size() > 1 && t[0] == '+' ? 1 : 0);
    const auto [fin, erreur] = std::from_chars(debut, t.data() + t.size(), n);
    if (t.empty() || erreur != std::errc() || fin != t.data() + t.size()) nombre_illisible(v);
    return n;
  }
  std::uint32_t couleur_index(std::string_view v) const {
    const std::int64_t n = entier(v);
    return n < 0 || n > 255 ? 0 : Chercher_la_couleur_correspondant_au_code_DXF(std::int32_t(n));
  }

  void paire(int code, std::string_view valeur);
  void finir_l_entite(std::string_view suivante);
  void debut_d_entite(std::string_view valeur);
  void champ(int code, std::string_view valeur);
  void classer(std::unique_ptr<TLayer_dxf> e);

  TLecture_dxf& l_;
  const TSuivi_dxf* suivi_ = nullptr;
  std::int32_t ligne_ = 0;
  Section section_ = Section::aucune;
  bool attente_du_nom_de_section_ = false;
  bool mode_ltype_ = false, mode_layer_ = false;
  Genre genre_ = Genre::aucun;
  TLayer_dxf* entite_ = nullptr;
  TSuite_de_vecteur* polyligne_ = nullptr;
  TDouble_coordonner* sommet_ = nullptr;
  // The nodes made so far: an entity, a vertex, the two chords a bulge
  // makes at least, and each line of an MTEXT (a text of its own).
  TBudget_de_lecture budget_;
  // Counts `n` nodes more; false past the budget, where the reading stops
  // at once: the entity or vertex they were for is not begun (it would
  // stay without its layer or its coordinates).
  bool dans_le_budget(std::int64_t n) { return budget_.Payer(n); }
  void renflement(TDouble_coordonner& s, double b) {
    if (s.curve_found == 0 && b != 0) budget_.Payer(2);
    s.curve_found = b;
  }
  // The lines of an MTEXT beyond its first are texts of their own, and its
  // characters count: past the budget the text keeps the lines it can pay
  // for, and the reading stops.
  void payer_les_lignes(std::string& texte) {
    const std::int64_t lignes = std::count(texte.begin(), texte.end(), '\n');
    if (lignes == 0 && std::int64_t(texte.size()) < kCaracteres_d_un_noeud) return;
    if (budget_.Payer(lignes * kNoeuds_d_une_forme_faite + std::int64_t(texte.size()) / kCaracteres_d_un_noeud)) return;
    std::int64_t reste = budget_.Plafond() - budget_.Depense();
    std::size_t fin = 0;
    while (fin < texte.size()) {
      const std::size_t n = texte.find('\n', fin);
      const std::size_t bout = n == std::string::npos ? texte.size() : n;
      reste -= kNoeuds_d_une_forme_faite + std::int64_t(bout - fin) / kCaracteres_d_un_noeud;
      if (reste < 0) break;
      fin = bout + 1;
    }
    texte.resize(fin > 0 ? fin - 1 : 0);
  }
  std::string bloc_;
  bool entete_de_bloc_ = false;  // between "BLOCK" and the next entity
  // The extrusion direction of the entity being read (codes 210, 220,
  // 230), and of an old-style polyline whose vertices are still coming.
  double extrusion_[3] = {0, 0, 1};
  double extrusion_de_polyligne_[3] = {0, 0, 1};
  TSuite_de_vecteur* polyligne_en_cours_ = nullptr;
  // The name of the entity being read, and what its pairs told of it: in
  // paper space (67 = 1), a vertex's flags (70), the chunks of an MTEXT's
  // text (code 3) that come before its last one (code 1).
  std::string nom_;
  bool papier_ = false;
  std::int64_t drapeaux_sommet_ = 0;
  std::string morceaux_mtext_;
  // The drawing's code page ($DWGCODEPAGE), 0 while not known.
  int code_page_ = 0;
  bool attente_code_page_ = false;
  std::string texte_utf8(std::string_view v) const { return ::texte_utf8(v, code_page_); }
  std::string nom_utf8(std::string_view v) const { return avec_les_caracteres_codes(texte_utf8(v)); }

 public:
  // The entities of paper space the reader passes over, by name.
  std::vector<std::pair<std::string, std::int32_t>> passees_papier;
};

void compter(std::vector<std::pair<std::string, std::int32_t>>& liste, const std::string& nom, std::int32_t n = 1) {
  auto p = std::find_if(liste.begin(), liste.end(), [&](const auto& k) { return k.first == nom; });
  if (p == liste.end()) liste.emplace_back(nom, n);
  else p->second += n;
}

// Entities drawn in their own plane (circles, arcs, 2D polylines, texts,
// block references) give their points in the object coordinate system of
// their extrusion direction N (the arbitrary axis algorithm of DXF). They
// are brought into the drawing's plane as seen from above: N = (0, 0, -1)
// mirrors x (a drawing mirrored in a CAD program writes its circles and
// polylines so), another N tilts the plane. Points of LINE, SPLINE, ELLIPSE
// and MTEXT are already in world coordinates (an ELLIPSE with N downward
// runs its parameter the other way).
struct Repere_ocs {
  double ax[3], ay[3];
  explicit Repere_ocs(const double n0[3]) {
    double l = std::sqrt(n0[0] * n0[0] + n0[1] * n0[1] + n0[2] * n0[2]);
    if (!(l > 0)) l = 1;
    const double n[3] = {n0[0] / l, n0[1] / l, n0[2] / l};
    auto croix = [](const double a[3], const double b[3], double r[3]) {
      r[0] = a[1] * b[2] - a[2] * b[1];
      r[1] = a[2] * b[0] - a[0] * b[2];
      r[2] = a[0] * b[1] - a[1] * b[0];
      const double m = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
      if (m > 0) r[0] /= m, r[1] /= m, r[2] /= m;
    };
    static constexpr double wy[3] = {0, 1, 0}, wz[3] = {0, 0, 1};
    if (std::abs(n[0]) < 1.0 / 64 && std::abs(n[1]) < 1.0 / 64) croix(wy, n, ax);
    else croix(wz, n, ax);
    croix(n, ax, ay);
  }
  void vers_le_monde(double& x, double& y) const {
    const double wx = x * ax[0] + y * ay[0], wy = x * ax[1] + y * ay[1];
    x = wx, y = wy;
  }
  // A direction angle of the plane (degrees) seen from above.
  double angle(double degres) const {
    const double a = degres * std::numbers::pi / 180;
    double dx = std::cos(a), dy = std::sin(a);
    vers_le_monde(dx, dy);
    return std::atan2(dy, dx) * 180 / std::numbers::pi;
  }
};

// Upward, or no direction at all (a length of 0 is no plane: taken as upward).
bool extrusion_ordinaire(const double n[3]) {
  const double l = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
  return (n[0] == 0 && n[1] == 0 && n[2] > 0) || !(l > 1e-24) || !std::isfinite(l);
}

void ramener_dans_le_plan(TLayer_dxf* e, const double n[3]) {
  if (!e || extrusion_ordinaire(n)) return;
  const Repere_ocs r(n);
  const bool miroir = r.ax[0] * r.ay[1] - r.ax[1] * r.ay[0] < 0;
  if (auto* p = dynamic_cast<TSuite_de_vecteur*>(e)) {
    for (auto& s : p->ma_suite) {
      r.vers_le_monde(s->x, s->y);
      if (miroir) s->curve_found = -s->curve_found;  // a bow seen from below turns the other way
    }
  } else if (auto* a = dynamic_cast<TArc*>(e)) {
    r.vers_le_monde(a->x, a->y);
    const double d = r.angle(a->angle_debut), f = r.angle(a->angle_fin);
    // Seen mirrored, the counter-clockwise arc runs from the image of its end.
    a->angle_debut = miroir ? f : d;
    a->angle_fin = miroir ? d : f;
  } else if (auto* t = dynamic_cast<TString_coordonner*>(e)) {
    if (t->alpha == 0 && t->beta == 0) {
      r.vers_le_monde(t->x, t->y);
      t->angle_rotation = r.angle(t->angle_rotation);
    }
  } else if (auto* i = dynamic_cast<TElement_Insert*>(e)) {
    r.vers_le_monde(i->x, i->y);
    i->rotation = r.angle(i->rotation);
  } else if (auto* c = dynamic_cast<Tdeux_coordonner*>(e)) {
    if (!dynamic_cast<TQuatre_coordonner*>(e)) r.vers_le_monde(c->x, c->y);
  }
}

void Lecteur::lire(const char* donnees, std::size_t taille) {
  const std::string_view texte = Sans_la_fin_dos(std::string_view(donnees, taille));
  if (texte.substr(0, 18) == "AutoCAD Binary DXF")
    throw ELecture_import("Fichier DXF binaire : seuls les fichiers DXF en texte sont lus");
  std::size_t pos = 0;
  auto ligne_suivante = [&](std::string_view& l) -> bool {
    if (pos >= texte.size()) return false;
    std::size_t fin = texte.find('\n', pos);
    if (fin == std::string_view::npos) fin = texte.size();
    l = texte.substr(pos, fin - pos);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    pos = fin + 1;
    ++ligne_;
    return true;
  };
  // Lines are counted first: the progress line needs the total.
  const std::int64_t total = suivi_ != nullptr ? std::count(texte.begin(), texte.end(), '\n') + 1 : 0;
  const std::int64_t debut = maintenant_ms();
  std::int64_t paires = 0;
  std::string_view code, valeur;
  auto net = [](std::string_view v) {
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
    return v;
  };
  while (ligne_suivante(code) && ligne_suivante(valeur)) {
    // The drawing ends at "0 EOF": what a program wrote after it (padding,
    // another copy) is none of it.
    if (net(valeur) == "EOF" && code_de(code) == 0) break;
    paire(code_de(code), valeur);
    // Past the budget the reading stops: what was read is kept.
    if (budget_.Epuise()) {
      l_.coupee_au_budget = true;
      break;
    }
    if (suivi_ != nullptr && ++paires % 256 == 0) progression_de_la_lecture(*suivi_, debut, ligne_, total);
  }
  if (section_ == Section::entities || section_ == Section::blocks) {
    // A file cut before its ENDSEC: its last entity ends here.
    finir_l_entite("");
    genre_ = Genre::aucun;
    entite_ = nullptr;
  }
  l_.lignes = ligne_;
}

void Lecteur::paire(int code, std::string_view valeur) {
  if (code < 0) return;
  if (attente_du_nom_de_section_) {
    attente_du_nom_de_section_ = false;
    section_ = Section::aucune;
    if (code == 2) {
      if (valeur == "HEADER") section_ = Section::header;
      else if (valeur == "ENTITIES") section_ = Section::entities;
      else if (valeur == "BLOCKS") section_ = Section::blocks;
      else if (valeur == "TABLES") section_ = Section::tables;
      return;
    }
  }
  if (code == 0 && (valeur == "SECTION" || valeur == "ENDSEC") && (section_ == Section::entities || section_ == Section::blocks)) {
    finir_l_entite(valeur);
    genre_ = Genre::aucun;
    entite_ = nullptr;
  }
  if (code == 0 && valeur == "SECTION") {
    attente_du_nom_de_section_ = true;
    genre_ = Genre::aucun;
    entite_ = nullptr;
    mode_ltype_ = mode_layer_ = false;
    return;
  }
  switch (section_) {
    case Section::header:
      if (code == 9) {
        attente_code_page_ = valeur == "$DWGCODEPAGE";
      } else if (code == 3 && attente_code_page_) {
        code_page_ = Numero_de_code_page_dxf(valeur);
        attente_code_page_ = false;
      }
      if (code == 999) {
        if (valeur == "Zorid-Rozo") l_.genere_par_zorid_rozo = true;
        auto t = std::make_unique<TString_coordonner>();
        t->mon_texte = texte_utf8(valeur);
        t->taille = 0;
        l_.entites.push_back(std::move(t));
        ++l_.commentaires;
      }
      return;
    case Section::tables:
      if (code == 0) {
        // The table modes end with their table.
        if (valeur == "LTYPE") mode_ltype_ = true;
        else if (valeur == "LAYER") mode_layer_ = true;
        else if (valeur == "ENDTAB") mode_ltype_ = mode_layer_ = false;
        return;
      }
      if (mode_ltype_) {
        if (code == 2) {
          l_.ltypes.push_back(std::make_unique<TLType_dxf>());
          l_.ltypes.back()->son_layer = nom_utf8(valeur);
        } else if (code == 3 && !l_.ltypes.empty()) {
          l_.ltypes.back()->tiretet_style = texte_utf8(valeur);
        }
      }
      if (mode_layer_) {
        if (code == 2) {
          l_.layers.push_back(std::make_unique<TLayer_dxf>());
          l_.layers.back()->son_layer = nom_utf8(valeur);
        } else if (code == 6 && !l_.layers.empty()) {
          l_.layers.back()->continuous = nom_utf8(valeur);  // read as the line type's own name is
        } else if (code == 62 && !l_.layers.empty()) {
          std::int64_t n = 0;
          const std::string_view t = sans_blancs(valeur);
          if (std::from_chars(t.data(), t.data() + t.size(), n).ec == std::errc() && !t.empty())
            l_.layers.back()->couleur = n < 0 || n > 255 ? 0 : Chercher_la_couleur_correspondant_au_code_DXF(std::int32_t(n));
        }
      }
      return;
    case Section::blocks:
    case Section::entities:
      if (code == 0)
        debut_d_entite(valeur);
      else
        champ(code, valeur);
      return;
    case Section::aucune:
      return;
  }
}

void Lecteur::finir_l_entite(std::string_view suivante) {
  if (section_ == Section::entities) {
    if (genre_ == Genre::aucun) {
      if (nom_ != "SEQEND" && nom_ != "ENDSEC" && nom_ != "EOF" && !nom_.empty())
        compter(papier_ ? passees_papier : l_.passees, nom_);
    } else if (papier_ && entite_ && genre_ != Genre::vertex) {
      entite_->espace_papier = true;
    }
  }
  // A face record of a polyface mesh (128 without 64) has no position, and
  // a spline frame's control point (16) is no point of the curve.
  if (genre_ == Genre::vertex && polyligne_ && sommet_ && !polyligne_->ma_suite.empty() &&
      polyligne_->ma_suite.back().get() == sommet_ &&
      (((drapeaux_sommet_ & 128) && !(drapeaux_sommet_ & 64)) || (drapeaux_sommet_ & 16))) {
    polyligne_->ma_suite.pop_back();
    sommet_ = nullptr;
  }
  nom_.clear();
  papier_ = false;
  drapeaux_sommet_ = 0;
  morceaux_mtext_.clear();
  if (genre_ == Genre::polyline && polyligne_) {
    // Its vertices follow: the polyline is brought into the plane at its end.
    polyligne_en_cours_ = polyligne_;
    std::copy(extrusion_, extrusion_ + 3, extrusion_de_polyligne_);
  } else if (genre_ == Genre::ellipse && entite_ && extrusion_[2] < 0) {
    auto* el = static_cast<TEllipse*>(entite_);
    const double s = el->Starting, f = el->Endding;
    // Seen from above its minor axis points the other way: P(t) becomes
    // P(-t), so the parameter range [s, f] becomes [2 pi - f, 2 pi - s].
    el->Starting = 2 * std::numbers::pi - f;
    el->Endding = 2 * std::numbers::pi - s;
  } else if (genre_ != Genre::vertex && genre_ != Genre::line && genre_ != Genre::spline &&
             genre_ != Genre::mtext && genre_ != Genre::aucun) {
    ramener_dans_le_plan(entite_, extrusion_);
  }
  if (polyligne_en_cours_ && suivante != "VERTEX") {
    ramener_dans_le_plan(polyligne_en_cours_, extrusion_de_polyligne_);
    polyligne_en_cours_ = nullptr;
  }
  extrusion_[0] = extrusion_[1] = 0;
  extrusion_[2] = 1;
}

void Lecteur::classer(std::unique_ptr<TLayer_dxf> e) {
  // An entity drawn is a shape; one of a block is only held (references
  // are not expanded).
  if (!dans_le_budget(section_ == Section::blocks ? 1 : kNoeuds_d_une_entite_dxf)) {
    entite_ = nullptr;
    return;
  }
  entite_ = e.get();
  if (section_ == Section::blocks)
    l_.groupes.Add_ds_ce_groupe(bloc_, std::move(e));  // nothing kept without a block name
  else
    l_.entites.push_back(std::move(e));
  // An entity that was not kept is not filled either.
  if (section_ == Section::blocks && bloc_.empty()) entite_ = nullptr;
}

void Lecteur::debut_d_entite(std::string_view valeur) {
  finir_l_entite(valeur);
  genre_ = Genre::aucun;
  entite_ = nullptr;
  entete_de_bloc_ = valeur == "BLOCK";
  if (entete_de_bloc_) {
    bloc_.clear();
    return;
  }
  if (valeur == "ENDBLK") {
    bloc_.clear();
    return;
  }
  genre_ = genre_de(valeur);
  // Passed-over entities are counted at their end, once their space is known.
  nom_ = std::string(valeur);
  switch (genre_) {
    case Genre::line: classer(std::make_unique<TQuatre_coordonner>()); break;
    case Genre::arc: classer(std::make_unique<TArc>()); break;
    case Genre::circle: classer(std::make_unique<TCircle>()); break;
    case Genre::ellipse: classer(std::make_unique<TEllipse>()); break;
    case Genre::spline: classer(std::make_unique<TSpline>()); break;
    case Genre::text:
    case Genre::mtext:
    case Genre::attdef: classer(std::make_unique<TString_coordonner>()); break;
    case Genre::polyline:
    case Genre::lwpolyline: {
      auto p = std::make_unique<TSuite_de_vecteur>();
      TSuite_de_vecteur* brut = p.get();
      classer(std::move(p));
      polyligne_ = entite_ ? brut : nullptr;
      sommet_ = nullptr;
      break;
    }
    case Genre::vertex:
      if (polyligne_ && dans_le_budget(1)) {
        polyligne_->ma_suite.push_back(std::make_unique<TDouble_coordonner>());
        sommet_ = polyligne_->ma_suite.back().get();
      }
      break;
    case Genre::insert:
      if (section_ == Section::entities) classer(std::make_unique<TElement_Insert>());
      else genre_ = Genre::aucun;
      break;
    case Genre::aucun: break;
  }
}

void Lecteur::champ(int code, std::string_view v) {
  if (code == 67 && section_ == Section::entities) {
    papier_ = sans_blancs(v) == "1";
    return;
  }
  if (genre_ == Genre::aucun) {
    if (entete_de_bloc_ && code == 2) bloc_ = std::string(v);
    return;
  }
  if (genre_ == Genre::vertex) {
    if (!sommet_) return;
    if (code == 10) sommet_->x = reel(v);
    else if (code == 20) sommet_->y = reel(v);
    // The bulge bends the segment from this vertex to the next, as on a
    // lightweight polyline: an old-style polyline keeps its arcs.
    else if (code == 42) renflement(*sommet_, reel(v));
    else if (code == 70) drapeaux_sommet_ = entier(v);
    return;
  }
  if (!entite_) return;
  if (code == 210 || code == 220 || code == 230) {
    extrusion_[code / 10 - 21] = reel(v);
    return;
  }
  TLayer_dxf& e = *entite_;
  // Common codes (INSERT: its layer name only).
  if (code == 8) {
    e.son_layer = nom_utf8(v);
    if (genre_ != Genre::insert) e.couleur = l_.Found_color_selon_un_layer(e.son_layer);
    return;
  }
  if (genre_ != Genre::insert) {
    if (code == 62) {
      // 256 is the colour of the entity's layer (written out by many
      // programs), not a colour of its own.
      e.couleur = entier(v) == 256 ? l_.Found_color_selon_un_layer(e.son_layer) : couleur_index(v);
      return;
    }
    if (code == 420) {
      const std::uint32_t c = std::uint32_t(entier(v)) & 0xFFFFFF;
      e.couleur = ((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16);
      return;
    }
  }
  switch (genre_) {
    case Genre::line: {
      auto& q = static_cast<TQuatre_coordonner&>(e);
      if (code == 6) q.continuous = std::string(v);
      else if (code == 10) q.x = reel(v);
      else if (code == 20) q.y = reel(v);
      else if (code == 11) q.xx = reel(v);
      else if (code == 21) q.yy = reel(v);
      else if (code == 2) bloc_ = std::string(v);
      break;
    }
    case Genre::arc:
    case Genre::circle:
    case Genre::ellipse: {
      auto& c = static_cast<TCircle&>(e);
      if (code == 10) c.x = reel(v);
      else if (code == 20) c.y = reel(v);
      else if (genre_ == Genre::ellipse) {
        auto& el = static_cast<TEllipse&>(e);
        if (code == 11) el.rayon = reel(v);
        else if (code == 21) el.axe_y = reel(v);
        else if (code == 40) el.ratio = reel(v);
        else if (code == 41) el.Starting = reel(v);
        else if (code == 42) el.Endding = reel(v);
      } else if (code == 40) {
        c.rayon = reel(v);
      } else if (genre_ == Genre::arc) {
        if (code == 50) static_cast<TArc&>(e).angle_debut = reel(v);
        else if (code == 51) static_cast<TArc&>(e).angle_fin = reel(v);
      }
      break;
    }
    case Genre::spline: {
      auto& s = static_cast<TSpline&>(e);
      if (code == 5) {
        // The entity's handle (hexadecimal): kept when it reads as a
        // number, never a reason to refuse the file.
        const std::string_view t = sans_blancs(v);
        std::int32_t n = 0;
        if (std::from_chars(t.data(), t.data() + t.size(), n).ec == std::errc()) s.type_de_spline = n;
      } else if (code == 10 && dans_le_budget(1)) {
        s.ma_suite.push_back(std::make_unique<TDouble_coordonner>());
        s.ma_suite.back()->x = reel(v);
      } else if ((code == 20 || code == 30) && !s.ma_suite.empty()) {
        (code == 20 ? s.ma_suite.back()->y : s.ma_suite.back()->z) = reel(v);
      } else if (code == 71) {
        s.degre = std::int32_t(entier(v));
      } else if (code == 40) {
        s.noeuds.push_back(reel(v));
      } else if (code == 41) {
        s.poids.push_back(reel(v));
      }
      break;
    }
    case Genre::text:
    case Genre::mtext:
    case Genre::attdef: {
      auto& t = static_cast<TString_coordonner&>(e);
      const bool m = genre_ == Genre::mtext;
      if (code == 10) t.x = reel(v);
      else if (code == 20) t.y = reel(v);
      else if (code == 40) t.taille = reel(v) * (m ? 2 : 1);
      else if (m && code == 3) {
        // A text over 250 characters comes in chunks, the last one under 1.
        morceaux_mtext_ += v;
      } else if (code == 1) {
        const std::string tout = m ? morceaux_mtext_ + std::string(v) : std::string(v);
        t.mon_texte = texte_utf8(tout);
        if (m && tout.size() > 3 && tout[0] == '\\' && tout[1] == 'H') {
          const char d = tout[2];
          if (d == '3' || d == '5' || d == '7' || d == '2') {
            t.taille *= d == '3' ? 2 : d == '5' ? 4 : d == '7' ? 6 : 1;
            t.mon_texte = texte_utf8(std::string_view(tout).substr(4));
          }
        }
        // The formatting codes of an MTEXT are read, not shown: "\P" ends a
        // line, fonts, heights and colours are dropped.
        if (m) t.mon_texte = Texte_mtext_lisible(t.mon_texte);
        payer_les_lignes(t.mon_texte);
      } else if (genre_ != Genre::attdef) {
        if (code == 50) t.angle_rotation = reel(v);
        else if (code == 71) t.position = std::int32_t(entier(v));
        else if (genre_ == Genre::text && code == 2) bloc_ = std::string(v);
        else if (m && code == 72) t.orientation = std::int32_t(entier(v));
        // Bounded before they change type: a damaged file's -1e308 was an int.
        else if (m && code == 42) t.longeur_horizontale = Twips_bornes(reel(v));
        else if (m && code == 43) t.longeur_vertical = Twips_bornes(reel(v));
        else if (m && code == 11) t.alpha = reel_court(reel(v));
        else if (m && code == 21) t.beta = reel_court(reel(v));
      }
      break;
    }
    case Genre::polyline:
    case Genre::lwpolyline: {
      auto& p = static_cast<TSuite_de_vecteur&>(e);
      const bool lw = genre_ == Genre::lwpolyline;
      if (code == 6) p.continuous = std::string(v);
      else if (code == 10 && lw && dans_le_budget(1)) {
        p.ma_suite.push_back(std::make_unique<TDouble_coordonner>());
        p.ma_suite.back()->x = reel(v);
      } else if (code == 20 && lw && !p.ma_suite.empty()) {
        p.ma_suite.back()->y = reel(v);
      } else if (code == 70) {
        const std::int64_t f = entier(v);
        p.bool_fermer_la_polyline = f & 1;
        p.bool_Plinegen = f & 128;
      } else if (code == 42 && lw && !p.ma_suite.empty()) {
        // The bulge follows its vertex: it bends the segment from there.
        renflement(*p.ma_suite.back(), reel(v));
      }
      break;
    }
    case Genre::insert: {
      auto& i = static_cast<TElement_Insert&>(e);
      if (code == 2) i.nom_du_groupe = std::string(v);
      else if (code == 10) i.x = reel(v);
      else if (code == 20) i.y = reel(v);
      else if (code == 41) i.facteur_x = reel(v);
      else if (code == 42) i.facteur_y = reel(v);
      else if (code == 50) i.rotation = reel(v);
      break;
    }
    default: break;
  }
}

}  // namespace

std::string retourne_virgule(std::string texte) {
  std::replace(texte.begin(), texte.end(), '.', ',');
  return texte;
}

std::string TLecture_dxf::Entites_passees() const {
  std::string t;
  for (const auto& [nom, n] : passees) t += (t.empty() ? "" : ", ") + std::to_string(n) + " " + nom;
  if (espace_papier > 0) t += (t.empty() ? "" : ", ") + std::to_string(espace_papier) + " de l'espace papier";
  return t;
}

std::uint32_t TLecture_dxf::Found_color_selon_un_layer(const std::string& nom) const {
  for (const auto& l : layers)
    if (l->son_layer == nom) return l->couleur;
  return 0;
}

void Analyser_un_dxf(const char* donnees, std::size_t taille, TLecture_dxf& lecture, const TSuivi_dxf* suivi) {
  Lecteur lecteur(lecture, suivi);
  lecteur.lire(donnees, taille);
  // Model space and paper space (a title block, a sheet frame) are two
  // drawings of their own units, never shown one over the other: paper
  // space is read only when the model space has nothing to draw.
  auto& l = lecture.entites;
  const bool modele = std::any_of(l.begin() + std::min<std::size_t>(l.size(), std::size_t(lecture.commentaires)), l.end(),
                                  [](const std::unique_ptr<TLayer_dxf>& e) {
                                    return !e->espace_papier && !dynamic_cast<TElement_Insert*>(e.get());
                                  });
  if (!modele) {
    for (const auto& [nom, n] : lecteur.passees_papier) compter(lecture.passees, nom, n);
    return;
  }
  std::int32_t papier = 0;
  for (const auto& [nom, n] : lecteur.passees_papier) papier += n;
  const auto fin = std::remove_if(l.begin(), l.end(), [](const std::unique_ptr<TLayer_dxf>& e) { return e->espace_papier; });
  papier += std::int32_t(l.end() - fin);
  l.erase(fin, l.end());
  lecture.espace_papier = papier;
}

namespace {

struct Cadre {
  double max_x = -1e37, max_y = -1e37, min_y = 1e38, min_x = 1e38;
};

// One pass over the entities for the box, the scale or the move: each of
// the five passes fills a fifth of the progress line, moved every 50.
template <typename Action>
void passe(TLecture_dxf& l, const TSuivi_dxf& suivi, std::int32_t numero, std::int64_t debut, Action action) {
  const std::int64_t n = std::int64_t(l.entites.size());
  std::int64_t i = 0;
  for (auto& e : l.entites) {
    action(*e);
    if (++i % 50 == 0) progression_de_la_lecture(suivi, debut, numero * n + i, 5 * n);
  }
}

Cadre cadre_de(TLecture_dxf& l, const TSuivi_dxf& suivi, std::int32_t numero, std::int64_t debut) {
  Cadre c;
  passe(l, suivi, numero, debut,
        [&](TLayer_dxf& e) { e.Found_rectangle_encadrement(c.max_x, c.max_y, c.min_y, c.min_x); });
  return c;
}

}  // namespace

std::int32_t Inserer_les_entites_dxf(TLecture_dxf& lecture, tcol_plan& plan, bool conserver_les_proportions,
                                     const TSuivi_dxf& suivi) {
  if (lecture.entites.empty()) return 0;
  // The shapes have the file's colours, never the current gradient.
  const Sans_le_degrade_courant sans_le_degrade_courant;
  const std::int64_t debut = maintenant_ms();
  // A bulge draws its arc in chords, a turned ellipse its curve: a file of
  // many would make nodes out of proportion to its size. Past the budget
  // every arc gets wider chords, in the proportion that brings them back
  // within it.
  std::int64_t arcs = 0;
  for (const auto& e : lecture.entites) arcs += e->Noeuds_des_arcs();
  if (arcs > kNoeuds_engendres_max) {
    lecture.noeuds_d_arcs_demandes = arcs;
    const double facteur = double(arcs) / double(kNoeuds_engendres_max);
    for (auto& e : lecture.entites) e->Elargir_les_arcs(facteur);
  }
  Cadre c = cadre_de(lecture, suivi, 0, debut);
  if (!conserver_les_proportions) {
    // A lone point or circle centre has an empty box: nothing to scale by.
    const double plus_grand = std::max(c.max_x - c.min_x, c.max_y - c.min_y);
    const double facteur = plus_grand > 0 ? 20000 / plus_grand : 1;
    passe(lecture, suivi, 1, debut, [&](TLayer_dxf& e) { e.Echelle(facteur); });
    c = cadre_de(lecture, suivi, 2, debut);
  }
  passe(lecture, suivi, 3, debut, [&](TLayer_dxf& e) { e.Deplace(-c.min_x, -c.min_y); });
  const double Y = cadre_de(lecture, suivi, 4, debut).max_y;

  TCalque* cible = plan.calque_actif();
  if (!cible) {
    plan.list_calque->Add(new TCalque("Calque 1"));
    cible = plan.calque(plan.compte_tout_les_plans() - 1);
  }
  const std::int64_t total = std::int64_t(lecture.entites.size());
  const std::int64_t pas = std::max<std::int64_t>(10, total / 100);
  std::int64_t i = 0;
  std::int32_t n = 0;
  for (auto& e : lecture.entites) {
    if (e->son_layer != cible->nom) {
      TCalque* trouve = nullptr;
      for (std::int32_t k = 0; k < plan.compte_tout_les_plans() && !trouve; ++k)
        if (TCalque* q = plan.calque(k); q && q->nom == e->son_layer) trouve = q;
      if (!trouve) {
        trouve = new TCalque(e->son_layer);
        trouve->color_by_layer = lecture.Found_color_selon_un_layer(e->son_layer);
        plan.list_calque->Add(trouve);
        if (suivi.calque_ajoute) suivi.calque_ajoute();
      }
      cible = trouve;
    }
    const std::int32_t avant = cible->count();
    e->Insert_on_the_right_layer(*cible, Y, &lecture.groupes, "");
    n += cible->count() - avant;
    ++i;
    if (i % 20000 == 0 && suivi.repeindre) suivi.repeindre();
    if (suivi.nombre <= 1 && i % pas == 0) {
      progression_de_la_lecture(suivi, debut, i, total);
      if (suivi.panneaux) suivi.panneaux();
    }
  }
  return n;
}

bool A_son_groupe_eof(std::string_view t) {
  t = Sans_la_fin_dos(t);
  // A line "0" followed by a line "EOF", blanks around each allowed: no
  // other group has a code line followed by that text.
  auto nette = [](std::string_view l) {
    while (!l.empty() && (l.front() == ' ' || l.front() == '\t')) l.remove_prefix(1);
    while (!l.empty() && (l.back() == ' ' || l.back() == '\t' || l.back() == '\r')) l.remove_suffix(1);
    return l;
  };
  for (std::size_t p = t.find("EOF"); p != std::string_view::npos; p = t.find("EOF", p + 3)) {
    const std::size_t debut = t.rfind('\n', p);
    if (debut == std::string_view::npos || debut == 0) continue;
    const std::size_t fin = t.find_first_of("\r\n", p);
    if (nette(t.substr(debut + 1, (fin == std::string_view::npos ? t.size() : fin) - debut - 1)) != "EOF") continue;
    const std::size_t avant = t.rfind('\n', debut - 1);
    const std::size_t a = avant == std::string_view::npos ? 0 : avant + 1;
    if (nette(t.substr(a, debut - a)) == "0") return true;
  }
  return false;
}

TResultat_dxf ouvrir_un_dxf_seconde_methode(tcol_plan& plan, const std::string& fichier,
                                            const TChoisir_les_calques_dxf& choisir, const TSuivi_dxf& suivi) {
  TResultat_dxf r;
  const auto debut = std::chrono::steady_clock::now();
  std::string contenu;
  if (std::string raison; !Lire_le_fichier_entier(fichier, contenu, &raison)) {
    r.message = Message_rien_trouve(fichier, raison);
    return r;
  }
  Trace_log("Importer", fichier);
  // Every DXF file ends with its "0 EOF" group: without it the file was cut.
  // What a program wrote after it (padding, a second copy) is no cut.
  const bool coupe = !A_son_groupe_eof(contenu);
  TLecture_dxf lecture;
  try {
    Analyser_un_dxf(contenu.data(), contenu.size(), lecture, &suivi);
  } catch (const ELecture_import& e) {
    r.message = coupe ? Message_rien_trouve(fichier, std::string("fichier coupé avant 0 EOF ; ") + e.what()) : e.what();
    return r;
  }
  r.temps_de_lecture = std::int32_t(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - debut).count());
  r.genere_par_zorid_rozo = lecture.genere_par_zorid_rozo;
  // Nothing to draw: no entity the reader builds (block references are
  // not expanded, header comments are no drawing).
  auto a_dessiner = [&lecture] {
    std::int32_t n = 0;
    for (const auto& e : lecture.entites)
      if (!dynamic_cast<TElement_Insert*>(e.get())) ++n;
    return n - lecture.commentaires;
  };
  auto rien_a_dessiner = [&] {
    std::int32_t references = 0;
    for (const auto& e : lecture.entites) references += dynamic_cast<TElement_Insert*>(e.get()) != nullptr;
    std::string passees = lecture.Entites_passees();
    if (references > 0) passees = std::to_string(references) + " INSERT" + (passees.empty() ? "" : ", " + passees);
    r.message = Message_rien_trouve(fichier, std::string(coupe ? "fichier coupé avant 0 EOF ; " : "") +
                                                 kDxf_rien_a_dessiner +
                                                 (passees.empty() ? "" : " ; passées : " + passees));
  };
  // A file with nothing to draw (only its tables) offers no layer to
  // choose: the reader says so at once.
  if (a_dessiner() <= 0) {
    rien_a_dessiner();
    return r;
  }
  r.entites_lues = std::int32_t(lecture.entites.size());
  if (suivi.lu) suivi.lu(r.entites_lues, r.temps_de_lecture);
  bool proportions = false;
  if (choisir) {
    const TChoix_des_calques_dxf choix = choisir(lecture);
    if (!choix.ok) return r;
    proportions = choix.conserver_les_proportions;
    auto& l = lecture.entites;
    l.erase(std::remove_if(l.begin(), l.end(),
                           [&](const std::unique_ptr<TLayer_dxf>& e) {
                             return std::find(choix.calques_exclus.begin(), choix.calques_exclus.end(),
                                              e->son_layer) != choix.calques_exclus.end();
                           }),
            l.end());
  }
  if (a_dessiner() <= 0) {  // every layer left out in the chooser
    rien_a_dessiner();
    return r;
  }
  r.elements = Inserer_les_entites_dxf(lecture, plan, proportions, suivi);
  r.lu = true;
  if (coupe && !lecture.coupee_au_budget) r.message = Message_fichier_coupe(fichier, "0 EOF");
  if (lecture.coupee_au_budget)
    r.message += (r.message.empty() ? "" : " - ") +
                 Message_budget_depasse(fichier, "entités et sommets", "seul le début du fichier est lu",
                                        kNoeuds_d_une_lecture_max);
  if (lecture.noeuds_d_arcs_demandes > 0)
    r.message += (r.message.empty() ? "" : " - ") +
                 Message_budget_depasse(fichier, "arcs, ellipses et splines",
                                        "les arcs sont tracés en cordes plus longues (" +
                                            std::to_string(lecture.noeuds_d_arcs_demandes) + " nœuds demandés)");
  if (const std::string passees = lecture.Entites_passees(); !passees.empty())
    r.message += (r.message.empty() ? "" : " - ") + std::string("Entités DXF passées : ") + passees;
  if (lecture.genere_par_zorid_rozo)
    plan.Annul_Action_avec_une_chaine("Ouvrir un fichier Dxf généré par Zorid-Rozo", TK_Afficher_le_temps);
  else
    plan.Annul_Action_avec_une_chaine_et_un_temps(1996, r.temps_de_lecture, TK_Afficher_le_temps);
  return r;
}
