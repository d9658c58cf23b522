#include "model/styles_ecrits.h"

#include <algorithm>  // any_of, find, max, sort
#include <array>
#include <atomic>
#include <charconv>  // to_chars
#include <climits>   // INT32_MAX, UINT32_MAX
#include <cstddef>   // ptrdiff_t, size_t
#include <cstdint>
#include <cstring>  // memcpy, strnlen
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>  // move
#include <vector>

#include "model/index_color.h"             // T_Col_point_couleur
#include "model/noms_par_defaut.h"         // Membres_du_nom_par_defaut
#include "model/style_champs.h"
#include "model/style_fixe.h"
#include "model/style_marqueur.h"  // TStyle_marqueur
#include "model/tforme_color.h"
#include "model/var_nom_qualite.h"  // Tvar_nom_qualite and its kinds
#include "platform/vcl/streams.h"   // TMemoryStream
#include "platform/win/string_table_generation.h"

std::string_view Texte_de_la_valeur(char (&tampon)[32], Forme_de_valeur forme, std::int64_t v) {
  char* const fin = tampon + sizeof tampon;
  char* p = tampon;
  switch (forme) {
    case Forme_de_valeur::nombre_32:
      if (v > INT32_MAX && v <= std::int64_t(UINT32_MAX)) v = std::int32_t(std::uint32_t(v));
      p = std::to_chars(p, fin, v).ptr;
      break;
    case Forme_de_valeur::nombre: p = std::to_chars(p, fin, v).ptr; break;
    case Forme_de_valeur::rgb: {
      const auto c = std::uint32_t(v);
      for (const char l : std::string_view("RGB=")) *p++ = l;
      p = std::to_chars(p, fin, int(GetRValue(c))).ptr;
      *p++ = ',';
      p = std::to_chars(p, fin, int(GetGValue(c))).ptr;
      *p++ = ',';
      p = std::to_chars(p, fin, int(GetBValue(c))).ptr;
      break;
    }
  }
  return std::string_view(tampon, std::size_t(p - tampon));
}

namespace {

std::size_t rang_du_champ(const Champ_de_style& c) { return std::size_t(&c - champs_de_style().data()); }

// The rows that are holes, by their place in the table.
const std::vector<bool>& trous() {
  static const std::vector<bool> t = [] {
    static constexpr std::string_view kNoms[] = {"couleur_pinceau", "brush1.lbColor", "epaisseur", "epaisseur_went"};
    std::vector<bool> v;
    for (const Champ_de_style& c : champs_de_style()) {
      // Only a value its line ends with, or that no line holds but its
      // "Champ" line: nothing else of the block may depend on it but the
      // rows' writing conditions, which the key holds.
      const bool ligne = c.ato.forme == Forme_ato::egal || c.ato.forme == Forme_ato::aucune;
      const bool valeur = c.sorte == Sorte_de_champ::entier || c.sorte == Sorte_de_champ::couleur;
      v.push_back(ligne && valeur &&
                  std::any_of(std::begin(kNoms), std::end(kNoms), [&](std::string_view n) { return n == c.nom; }));
    }
    return v;
  }();
  return t;
}

struct Trou {
  std::uint32_t debut;
  std::uint32_t longueur;
  const Champ_de_style* champ;
  Forme_de_valeur forme;
};

struct Bloc_garde {
  std::string texte;
  std::vector<Trou> trous;
};

// The block this thread is writing to keep.
struct Enregistrement {
  TStream* flux;
  std::vector<Trou> trous;
  bool gardable = true;
};
thread_local Enregistrement* en_cours = nullptr;

std::atomic<bool> garder{true};
std::atomic<std::uint64_t> generation{1};

constexpr std::size_t kManques_de_suite_max = 64;
constexpr std::size_t kSans_garder = 1024;

struct Blocs_du_fil {
  std::uint64_t generation = 0;
  std::uint64_t generation_des_chaines = 0;
  std::unordered_map<std::string, Bloc_garde> blocs;
  std::size_t octets = 0;
  // A run of blocks none of which was kept before (every element its own
  // style but for the holes): looking up and keeping cost more than they
  // give, so the next kSans_garder blocks are written as they stand.
  std::size_t manques_de_suite = 0;
  std::size_t a_ecrire_sans_garder = 0;
  std::string cle;         // made again for each element
  TMemoryStream tampon;    // a block written to be kept

  void vider() {
    blocs.clear();
    octets = 0;
  }
};

Blocs_du_fil& blocs_du_fil() {
  thread_local Blocs_du_fil b;
  const std::uint64_t g = generation.load(std::memory_order_acquire);
  const std::uint64_t c = platform::string_table_generation();
  if (b.generation != g || b.generation_des_chaines != c) {
    b.vider();
    b.manques_de_suite = b.a_ecrire_sans_garder = 0;
    b.generation = g;
    b.generation_des_chaines = c;
  }
  return b;
}

// ---- the key -------------------------------------------------------------------------

void ajouter(std::string& cle, std::int64_t v) { cle.append(reinterpret_cast<const char*>(&v), sizeof v); }

void ajouter(std::string& cle, std::string_view texte) {
  ajouter(cle, std::int64_t(texte.size()));
  cle.append(texte);
}

template <std::size_t N>
void ajouter(std::string& cle, const char (&texte)[N]) {
  ajouter(cle, std::string_view(texte, strnlen(texte, N)));
}

void ajouter(std::string& cle, const T_Col_point_couleur* arrets) {
  if (arrets == nullptr) return ajouter(cle, std::int64_t(-1));
  ajouter(cle, std::int64_t(arrets->Count()));
  for (std::int32_t i = 0; i < arrets->Count(); ++i) {
    const T_index_color* a = arrets->stop(i);
    ajouter(cle, std::int64_t(a != nullptr));
    if (a == nullptr) continue;
    ajouter(cle, std::int64_t(a->pos));
    ajouter(cle, std::int64_t(a->transparent));
    ajouter(cle, std::int64_t(a->color));
  }
}

void ajouter_les_marqueurs(std::string& cle, const metalist* liste) {
  if (liste == nullptr) return ajouter(cle, std::int64_t(-1));
  ajouter(cle, std::int64_t(liste->count()));
  for (std::int32_t i = 0; i < liste->count(); ++i) {
    const auto* m = dynamic_cast<const TStyle_marqueur*>(liste->at(i));
    ajouter(cle, std::int64_t(m != nullptr));
    if (m == nullptr) continue;
    ajouter(cle, std::int64_t(m->longeur_vecteur));
    ajouter(cle, std::int64_t(m->couleur_vecteur));
    ajouter(cle, std::int64_t(m->Case_fermer_le_triangle));
    ajouter(cle, std::int64_t(m->switch_marqueur));
  }
}

void ajouter_les_variables(std::string& cle, const metalist* liste) {
  if (liste == nullptr) return ajouter(cle, std::int64_t(-1));
  ajouter(cle, std::int64_t(liste->count()));
  for (std::int32_t i = 0; i < liste->count(); ++i) {
    const auto* v = dynamic_cast<const Tvar_nom_qualite*>(liste->at(i));
    std::int64_t sorte = 0;
    if (dynamic_cast<const Tvar_nom_qualite_numeric*>(v) != nullptr) sorte = 1;
    else if (dynamic_cast<const Tvar_nom_qualite_unedate*>(v) != nullptr) sorte = 2;
    else if (v != nullptr) sorte = 3;
    ajouter(cle, sorte);
    if (v == nullptr) continue;
    ajouter(cle, v->nom);
    ajouter(cle, v->qualite);
    ajouter(cle, std::int64_t(v->couleur));
    ajouter(cle, v->nom_de_la_texture);
  }
}

// Everything the block's text is made of, but the holes' values: the
// writer first (two writers of the same style write two texts).
// What the key takes of each row of the table, made once: walking the
// table's rows themselves (each a few hundred bytes of every format's
// description) and comparing their names cost more than the values read.
struct Rang_de_la_cle {
  enum class Sorte : std::uint8_t { nombre, trou, nom, texte } sorte;
  std::int64_t (*lire)(const tforme_color&);
  std::string (*lire_texte)(const tforme_color&);
  bool (*ecrit_si)(const tforme_color&);
  std::int64_t fixe;  // a hole's value in the fixed style
};

// A run of the style record's bytes the key takes as they are.
struct Passage {
  std::ptrdiff_t decalage;
  std::size_t taille;
};

struct Table_de_la_cle {
  // The number rows held as plain numbers, outside the holes: their bytes
  // are their values, read in runs of fields that follow each other
  // (never the padding between two), instead of one accessor a row.
  std::vector<Passage> passages;
  std::size_t octets_des_passages = 0;
  // The other rows (holes, texts, numbers of other types) and the rows'
  // writing conditions, in the table's order.
  std::vector<Rang_de_la_cle> rangs;
};

const Table_de_la_cle& table_de_la_cle() {
  static const Table_de_la_cle table = [] {
    const std::vector<bool>& en_trou = trous();
    const tforme_color& fixe = style_fixe();
    Table_de_la_cle t;
    std::vector<Passage> octets_des_trous, des_nombres;
    std::vector<const Champ_de_style*> nombres;
    std::size_t i = 0;
    for (const Champ_de_style& c : champs_de_style()) {
      const Place_du_champ p = c.placer != nullptr ? c.placer(fixe) : Place_du_champ{};
      if (en_trou[i] && p.taille > 0) octets_des_trous.push_back({p.decalage, p.taille});
      if (c.sorte != Sorte_de_champ::texte && !en_trou[i] && p.taille > 0) {
        nombres.push_back(&c);
        des_nombres.push_back({p.decalage, p.taille});
      }
      ++i;
    }
    auto dans_un_trou = [&](const Passage& p) {
      return std::any_of(octets_des_trous.begin(), octets_des_trous.end(), [&](const Passage& q) {
        return p.decalage < q.decalage + std::ptrdiff_t(q.taille) && q.decalage < p.decalage + std::ptrdiff_t(p.taille);
      });
    };
    // A number row whose bytes a hole shares goes through its accessor, as
    // a row of its own.
    std::vector<const Champ_de_style*> par_leur_lecture;
    std::vector<Passage> en_octets;
    for (std::size_t k = 0; k < nombres.size(); ++k) {
      if (dans_un_trou(des_nombres[k])) par_leur_lecture.push_back(nombres[k]);
      else en_octets.push_back(des_nombres[k]);
    }
    std::sort(en_octets.begin(), en_octets.end(),
              [](const Passage& a, const Passage& b) { return a.decalage < b.decalage; });
    for (const Passage& p : en_octets) {
      const std::ptrdiff_t fin = p.decalage + std::ptrdiff_t(p.taille);
      if (!t.passages.empty()) {
        Passage& d = t.passages.back();
        const std::ptrdiff_t fin_d = d.decalage + std::ptrdiff_t(d.taille);
        if (p.decalage <= fin_d) {  // the next field, or one the run holds
          d.taille = std::size_t(std::max(fin, fin_d) - d.decalage);
          continue;
        }
      }
      t.passages.push_back(p);
    }
    for (const Passage& p : t.passages) t.octets_des_passages += p.taille;
    i = 0;
    for (const Champ_de_style& c : champs_de_style()) {
      Rang_de_la_cle r{Rang_de_la_cle::Sorte::nombre, c.lire, c.lire_texte, c.ato.ecrit_si, 0};
      bool en_passage = false;
      if (c.sorte == Sorte_de_champ::texte)
        r.sorte = std::string_view(c.nom) == "name" ? Rang_de_la_cle::Sorte::nom : Rang_de_la_cle::Sorte::texte;
      else if (en_trou[i]) {
        r.sorte = Rang_de_la_cle::Sorte::trou;
        r.fixe = c.lire(fixe);
      } else
        en_passage = std::find(nombres.begin(), nombres.end(), &c) != nombres.end() &&
                     std::find(par_leur_lecture.begin(), par_leur_lecture.end(), &c) == par_leur_lecture.end();
      ++i;
      if (en_passage) {
        if (r.ecrit_si == nullptr) continue;
        // Its condition only: its value is in the runs.
        r.lire = nullptr;
      }
      t.rangs.push_back(r);
    }
    return t;
  }();
  return table;
}

void faire_la_cle(std::string& cle, const tforme_color& f, void (*ecrire_le_bloc)(TStream*, tforme_color&)) {
  const Table_de_la_cle& table = table_de_la_cle();
  cle.clear();
  ajouter(cle, std::int64_t(reinterpret_cast<std::uintptr_t>(ecrire_le_bloc)));
  ajouter(cle, std::int64_t(reinterpret_cast<std::uintptr_t>(&typeid(f))));
  {
    const std::size_t debut = cle.size();
    cle.resize(debut + table.octets_des_passages);
    char* o = cle.data() + debut;
    const char* const style = reinterpret_cast<const char*>(&f);
    for (const Passage& p : table.passages) {
      std::memcpy(o, style + p.decalage, p.taille);
      o += p.taille;
    }
  }
  for (const Rang_de_la_cle& r : table.rangs) {
    switch (r.sorte) {
      case Rang_de_la_cle::Sorte::nom:
        ajouter(cle, f.name);
        ajouter(cle, std::int64_t(Membres_du_nom_par_defaut(f)));
        break;
      case Rang_de_la_cle::Sorte::texte: ajouter(cle, r.lire_texte(f)); break;
      case Rang_de_la_cle::Sorte::trou: ajouter(cle, std::int64_t(r.lire(f) != r.fixe)); break;
      case Rang_de_la_cle::Sorte::nombre:
        if (r.lire != nullptr) ajouter(cle, r.lire(f));
        break;
    }
    if (r.ecrit_si != nullptr) ajouter(cle, std::int64_t(r.ecrit_si(f)));
  }
  // The blocks' switches and the gradient's kind, outside the table.
  for (const std::int64_t v :
       {std::int64_t(f.degrader.degrader), std::int64_t(f.rec_hachure.activer_uno), std::int64_t(f.rec_relief.activer),
        std::int64_t(f.rec_rayon.activer), std::int64_t(f.rec_point_de_fuite.activer),
        std::int64_t(f.rec_ombre.activer), std::int64_t(f.rec_mirroir.activer), std::int64_t(f.rec_lumiere.activer),
        std::int64_t(f.rec_outline.activer), std::int64_t(f.rec_gradian.activer),
        std::int64_t(f.rec_motif_plume.activer)})
    ajouter(cle, v);
  ajouter_les_marqueurs(cle, f.liste_marqueur.get());
  ajouter(cle, f.col_degra.get());
  ajouter(cle, f.rec_relief.col_relief);
  ajouter(cle, f.rec_ombre.col_ombre);
  ajouter(cle, f.cocarde_liste.get());
  ajouter_les_variables(cle, f.ses_variables.get());
}

// Puts the enregistrement of this thread in place for a block's writing.
class Enregistrer {
 public:
  explicit Enregistrer(Enregistrement& e) { en_cours = &e; }
  ~Enregistrer() { en_cours = nullptr; }
  Enregistrer(const Enregistrer&) = delete;
  Enregistrer& operator=(const Enregistrer&) = delete;
};

void ecrire(TStream* flux, const std::string& texte) {
  if (!texte.empty()) flux->WriteBuffer(texte.data(), std::int64_t(texte.size()));
}

}  // namespace

bool Valeur_en_trou(const Champ_de_style& c) {
  const std::size_t i = rang_du_champ(c);
  return i < trous().size() && trous()[i];
}

void Noter_la_valeur(TStream* flux, const Champ_de_style& c, Forme_de_valeur forme, std::int64_t v,
                     std::string_view ligne) {
  Enregistrement* e = en_cours;
  if (e == nullptr || !e->gardable || !Valeur_en_trou(c)) return;
  char tampon[32];
  const std::string_view valeur = Texte_de_la_valeur(tampon, forme, v);
  // A line written as it stands: Windows-1252 changes nothing of ASCII
  // without "&" (write_crlf_line_ansi).
  const bool telle_quelle =
      std::none_of(ligne.begin(), ligne.end(), [](char o) { return static_cast<unsigned char>(o) >= 0x80 || o == '&'; });
  if (flux != e->flux || !telle_quelle || !ligne.ends_with(valeur)) {
    e->gardable = false;
    return;
  }
  const std::int64_t fin = flux->Position() - 2;  // before CR LF
  e->trous.push_back({std::uint32_t(fin - std::int64_t(valeur.size())), std::uint32_t(valeur.size()), &c, forme});
}

void Ecrire_le_style_garde(TStream* flux, tforme_color& style, void (*ecrire_le_bloc)(TStream*, tforme_color&)) {
  // A block written inside another one's keeping (none does) is not kept.
  if (!garder.load(std::memory_order_relaxed) || en_cours != nullptr) return ecrire_le_bloc(flux, style);
  Blocs_du_fil& b = blocs_du_fil();
  if (b.a_ecrire_sans_garder > 0) {
    --b.a_ecrire_sans_garder;
    return ecrire_le_bloc(flux, style);
  }
  faire_la_cle(b.cle, style, ecrire_le_bloc);
  if (const auto k = b.blocs.find(b.cle); k != b.blocs.end()) {
    b.manques_de_suite = 0;
    const Bloc_garde& g = k->second;
    // Straight to the stream, the kept text between the holes' values.
    std::size_t depuis = 0;
    for (const Trou& t : g.trous) {
      char tampon[32];
      if (t.debut > depuis) flux->WriteBuffer(g.texte.data() + depuis, std::int64_t(t.debut - depuis));
      const std::string_view valeur = Texte_de_la_valeur(tampon, t.forme, t.champ->lire(style));
      flux->WriteBuffer(valeur.data(), std::int64_t(valeur.size()));
      depuis = std::size_t(t.debut) + t.longueur;
    }
    if (g.texte.size() > depuis) flux->WriteBuffer(g.texte.data() + depuis, std::int64_t(g.texte.size() - depuis));
    return;
  }
  // Written into the thread's buffer, where the holes are noted, then
  // copied to the stream.
  b.tampon.SetSize(0);
  Enregistrement e{&b.tampon, {}};
  {
    const Enregistrer pendant(e);
    ecrire_le_bloc(&b.tampon, style);
  }
  const auto taille = std::size_t(b.tampon.Size());
  Bloc_garde g{taille == 0 ? std::string() : std::string(static_cast<const char*>(b.tampon.Memory()), taille),
               std::move(e.trous)};
  ecrire(flux, g.texte);
  if (++b.manques_de_suite >= kManques_de_suite_max) {
    b.manques_de_suite = 0;
    b.a_ecrire_sans_garder = kSans_garder;
  }
  if (!e.gardable || taille > kOctets_gardes_max / 16) return;
  if (b.blocs.size() >= kBlocs_gardes_max || b.octets + taille > kOctets_gardes_max) b.vider();
  b.octets += taille;
  b.blocs.emplace(b.cle, std::move(g));
}

void Garder_les_styles_ecrits(bool g) {
  garder.store(g, std::memory_order_relaxed);
  Oublier_les_styles_ecrits();
}

void Oublier_les_styles_ecrits() { generation.fetch_add(1, std::memory_order_acq_rel); }
