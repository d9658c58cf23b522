// The table of the style record's fields against the writers, readers and
// constructor it drives: every field, set away from what the reading
// element holds, comes back from each file form that carries it, through
// each element kind's reader of the style's first lines; every record
// written is read (or said to be written for other readers); every
// constant default is what a new element holds and comes back as itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "io/elements_fixture.h"
#include "io/imporato.h"
#include "foundation/ligne_courante.h"
#include "io/import_bio.h"
#include "foundation/relation.h"  // _10mm_to_log_pouce
#include "model/metalist_vide.h"
#include "model/style_champs.h"
#include "platform/vcl/streams.h"
#include "foundation/trec_pref.h"

namespace {

// Turns on the block that holds a field, so that the writers write it.
void allumer(tforme_color& f, Bloc_de_style bloc) {
  switch (bloc) {
    case Bloc_de_style::degrade: f.degrader.degrader = degra_circulaire; break;
    case Bloc_de_style::gradian: f.rec_gradian.activer = -1; break;
    case Bloc_de_style::motif_plume: f.rec_motif_plume.activer = true; break;
    case Bloc_de_style::ombre: f.rec_ombre.activer = -1; break;
    case Bloc_de_style::mirroir: f.rec_mirroir.activer = -1; break;
    case Bloc_de_style::relief: f.rec_relief.activer = -1; break;
    case Bloc_de_style::rayon: f.rec_rayon.activer = -1; break;
    case Bloc_de_style::projection: f.rec_point_de_fuite.activer = -1; break;
    case Bloc_de_style::lumiere: f.rec_lumiere.activer = -1; break;
    case Bloc_de_style::hachure: f.rec_hachure.activer_uno = -1; break;
    case Bloc_de_style::contour: f.rec_outline.activer = -1; break;
    case Bloc_de_style::tete: break;  // always written
  }
}

struct Essai {
  std::int64_t valeur, avant;  // written; held by the reading element before it reads
};

// A switch both ways; a number or a colour once, away from 0. The one-byte
// fields (line cap, transparencies) and the enumerations take a value they
// hold.
std::vector<Essai> essais(const Champ_de_style& c, std::int64_t i) {
  switch (c.sorte) {
    case Sorte_de_champ::drapeau: return {{-1, 0}, {0, -1}};
    case Sorte_de_champ::couleur: return {{0x102030 + i, 0}};
    case Sorte_de_champ::texte: return {{i, 0}};
    case Sorte_de_champ::entier: break;
  }
  return {{c.bloc == Bloc_de_style::tete ? 100 + i : 1000 + 7 * i, 0}};
}

// A text row's value for a number of `essais`.
std::string texte_d_essai(std::int64_t v) { return "Essai" + std::to_string(v); }

// The field's value as the tests compare it.
std::string valeur(const Champ_de_style& c, const tforme_color& f) {
  return c.sorte == Sorte_de_champ::texte ? c.lire_texte(f) : std::to_string(c.lire(f));
}
void poser(const Champ_de_style& c, tforme_color& f, std::int64_t v) {
  if (c.sorte == Sorte_de_champ::texte) c.poser_texte(f, texte_d_essai(v));
  else c.poser(f, v);
}

// The element a field is tried on: its block on, the field at `v`. A
// choice line names one field, so the others of the choice are off.
std::unique_ptr<Tforme_dessin> source(const Champ_de_style& c, std::int64_t v) {
  std::unique_ptr<Tforme_dessin> f(elements::chemin("source", 100, 200));
  // Neither the binary nor the text form's compact path: the style is
  // written whole.
  f->symetrie_vertical_auto = true;
  allumer(*f, c.bloc);
  if (c.ato.forme == Forme_ato::choix)
    for (const Champ_de_style* autre : champs_du_bloc(Format_de_style::ato, c.bloc))
      if (autre->ato.forme == Forme_ato::choix) autre->poser(*f, 0);
  poser(c, *f, v);
  return f;
}

std::string texte(tforme_color& f) {
  TMemoryStream m;
  f.Export_ato_Color(&m);
  return std::string(static_cast<const char*>(m.Memory()), std::size_t(m.Size()));
}

// Every style block of the text read into `f`, as the element readers hand
// them over line by line.
void relire_le_texte(const std::string& t, tforme_color& f) {
  Tlecture_ato l;
  decouper_en_lignes(t.data(), t.size(), 1 << 20, false, l);
  for (ligne_courante = read_in_ligne(l); ligne_courante != "*EOF"; ligne_courante = read_in_ligne(l)) {
    IMPATO r = IMPATO_Ok;
    lecture_d_un_bloc_de_style(l, f, true, r);
    EXPECT_EQ(r, IMPATO_Ok) << ligne_courante;
  }
}

std::string xml(tforme_color& f) {
  TMemoryStream m;
  f.Out_xml(&m);
  return std::string(static_cast<const char*>(m.Memory()), std::size_t(m.Size()));
}

// The records of a binary file, and the file from them.
using Enregistrements = std::vector<std::pair<std::int32_t, std::int32_t>>;

Enregistrements enregistrements(node& e) {
  Metalist_vide t;
  e.Export_ato_binaire(&t);
  t.Mode_ajouter();
  e.Export_ato_binaire(&t);
  Enregistrements r;
  for (const t_adresse_xy& a : t.tableau) r.emplace_back(a.atype, a.avalue);
  return r;
}

std::string fichier(const Enregistrements& e) {
  Enregistrements r{{599, 1}, {599, 'a'}};
  r.insert(r.end(), e.begin(), e.end());
  r.emplace_back(888, 888);
  r.emplace_back(999, 999);
  std::string octets = "BB";
  for (const auto& [tag, valeur] : r) {
    char b[8];
    std::memcpy(b, &tag, 4);
    std::memcpy(b + 4, &valeur, 4);
    octets.append(b, 8);
  }
  return octets;
}

class ChampsDeStyle : public document::DocumentTest {
 protected:
  // The field's value in the element the binary file holds.
  std::string relire_le_binaire(const std::string& octets, const Champ_de_style& c) {
    tcol_plan plan;
    EXPECT_TRUE(lecture_bio_memoire(octets.data(), std::int64_t(octets.size()), Tcible_bio{&plan}));
    if (plan.calque(0)->count() != 1) return "no element";
    auto* lu = dynamic_cast<Tforme_dessin*>(plan.calque(0)->at(0));
    return lu == nullptr ? "no path" : valeur(c, *lu);
  }

  // The element a text block reads back as, through its kind's reader.
  TForme* relire_le_bloc(TForme& e) {
    plan_.calque(0)->DeleteAll();
    const std::string t = "*C\r\n" + document::bloc(&e) + "*EOF\r\n";
    TPoint origine{};
    EXPECT_EQ(Lire_ato_depuis_la_memoire(t.data(), t.size(), plan_.calque(0), &plan_, nullptr, nullptr, nullptr,
                                         nullptr, false, origine, nullptr),
              IMPATO_Ok);
    return plan_.calque(0)->count() == 1 ? dynamic_cast<TForme*>(plan_.calque(0)->at(0)) : nullptr;
  }

  tcol_plan plan_;
};

TEST_F(ChampsDeStyle, EveryFieldComesBackFromEveryFormThatCarriesIt) {
  std::int64_t i = 0;
  for (const Champ_de_style& c : champs_de_style()) {
    ++i;
    for (const Essai& e : essais(c, i)) {
      SCOPED_TRACE(std::string(c.nom) + " = " + std::to_string(e.valeur));
      std::unique_ptr<Tforme_dessin> f = source(c, e.valeur);
      const std::string attendu = valeur(c, *f);

      // The effect blocks as the element readers hand them over. The
      // light's frame line reads "With circle" whenever it is not
      // rectangular: a circle turned off comes back on.
      const bool choix_par_defaut = c.ato.forme == Forme_ato::choix && e.valeur == 0 && c.ato.cle_si_non != nullptr &&
                                    std::strcmp(c.ato.cle_si_non, c.ato.cle) == 0;
      if (c.ato.forme != Forme_ato::aucune && c.bloc != Bloc_de_style::tete && !choix_par_defaut) {
        std::unique_ptr<Tforme_dessin> lu(elements::chemin("lu", 0, 0));
        c.poser(*lu, e.avant);
        relire_le_texte(texte(*f), *lu);
        EXPECT_EQ(valeur(c, *lu), attendu) << "\".ato\"\n" << texte(*f);
      }

      // Every record that carries the field, alone: the others of the row
      // are left out of the file.
      if (c.bio.tag != 0 || c.bio.tag_de_la_base != 0) {
        const Enregistrements tous = enregistrements(*f);
        std::vector<std::int32_t> tags;
        for (std::int32_t t : {c.bio.tag, c.bio.tag_bis, c.bio.tag_de_la_base})
          if (t != 0) tags.push_back(t);
        for (std::int32_t seul : tags) {
          SCOPED_TRACE("record " + std::to_string(seul));
          EXPECT_NE(std::find_if(tous.begin(), tous.end(), [&](const auto& r) { return r.first == seul; }), tous.end())
              << "not written";
          Enregistrements sans;
          for (const auto& r : tous)
            if (r.first == seul || std::find(tags.begin(), tags.end(), r.first) == tags.end()) sans.push_back(r);
          const std::string lu = relire_le_binaire(fichier(sans), c);
          // A record written for other readers is not read: its field comes
          // from the shape base's.
          if (seul == c.bio.tag && c.bio.pour_les_autres) {
            EXPECT_EQ(champ_de_style_bio(seul), nullptr);
            continue;
          }
          EXPECT_EQ(lu, attendu) << "\".bio\"";
        }
      }

      // The XML listing has no reader: the field shows in it.
      if (c.xml.balise != nullptr) {
        std::unique_ptr<Tforme_dessin> autre = source(c, e.avant);
        EXPECT_NE(xml(*f), xml(*autre)) << "XML";
      }
    }
  }
}

// The style's first lines through each reader of the kinds whose blocks
// hold them: the path's full block, the stroke-font text, the comet, and
// the image (its texture lines only).
TEST_F(ChampsDeStyle, EveryFirstLineComesBackThroughEachKindsReader) {
  struct Sorte {
    const char* nom;
    TForme* (*faire)();
    Partie_du_bloc partie;
  };
  const Sorte sortes[] = {
      {"chemin",
       [] {
         TForme* f = elements::chemin("chemin", 100, 200);
         static_cast<Tforme_dessin*>(f)->symetrie_vertical_auto = true;  // the full block
         return f;
       },
       kToutes},
      {"texte", [] { return static_cast<TForme*>(elements::texte_baton()); }, kToutes},
      {"comete", [] { return static_cast<TForme*>(elements::comete()); }, kToutes},
      {"image", [] { return static_cast<TForme*>(elements::image()); }, kTete_ato_texture},
  };
  trec_pref.bool_enregistrer_les_images_en_jpeg = 0;
  std::int64_t i = 0;
  for (const Champ_de_style& c : champs_de_style()) {
    ++i;
    if (c.bloc != Bloc_de_style::tete || c.ato.forme == Forme_ato::aucune) continue;
    for (const Sorte& sorte : sortes) {
      if (!dans_la_partie(c.ato.rang, sorte.partie)) continue;
      for (const Essai& e : essais(c, i)) {
        SCOPED_TRACE(std::string(sorte.nom) + " " + c.nom + " = " + std::to_string(e.valeur));
        std::unique_ptr<TForme> f(sorte.faire());
        poser(c, *f, e.valeur);
        const std::string attendu = valeur(c, *f);
        TForme* lu = relire_le_bloc(*f);
        ASSERT_NE(lu, nullptr);
        EXPECT_EQ(typeid(*lu), typeid(*f));
        EXPECT_EQ(valeur(c, *lu), attendu) << document::bloc(f.get());
      }
    }
  }
}

// A new element holds every constant default of the table, and a field at
// its default comes back as it from each form that carries it.
TEST_F(ChampsDeStyle, ConstantDefaultsAreANewElementsAndComeBack) {
  auto defaut = [](const Champ_de_style& c) {
    if (c.sorte == Sorte_de_champ::texte) return std::string(c.defaut.texte);
    return std::to_string(c.defaut.origine == Origine_du_defaut::dixiemes_de_mm
                              ? std::int64_t(_10mm_to_log_pouce(double(c.defaut.valeur)))
                              : c.defaut.valeur);
  };
  for (const Champ_de_style& c : champs_de_style()) {
    SCOPED_TRACE(c.nom);
    if (c.defaut.origine == Origine_du_defaut::outil) {
      EXPECT_NE(c.defaut.source, nullptr) << "a default from the tool says which";
      continue;
    }
    tforme_color neuf(0, 0, 10, 10);
    // A switch holds -1 or 1 for on, as its type stores it.
    std::unique_ptr<Tforme_dessin> f = source(c, 0);
    if (c.sorte == Sorte_de_champ::texte) c.poser_texte(*f, c.defaut.texte);
    else c.poser(*f, c.defaut.origine == Origine_du_defaut::dixiemes_de_mm ? _10mm_to_log_pouce(double(c.defaut.valeur))
                                                                         : c.defaut.valeur);
    const std::string attendu = valeur(c, *f);
    EXPECT_EQ(valeur(c, neuf), attendu);
    if (c.sorte == Sorte_de_champ::drapeau) EXPECT_EQ(valeur(c, neuf) != "0", defaut(c) != "0");
    else EXPECT_EQ(attendu, defaut(c));

    if (c.ato.forme != Forme_ato::aucune && c.bloc != Bloc_de_style::tete) {
      std::unique_ptr<Tforme_dessin> lu(elements::chemin("lu", 0, 0));
      c.poser(*lu, c.lire(*f) == 0 ? 1 : 0);
      relire_le_texte(texte(*f), *lu);
      // The light's frame comes back as a circle unless it is rectangular.
      if (c.ato.forme != Forme_ato::choix) {
        EXPECT_EQ(valeur(c, *lu), attendu) << "\".ato\"";
      }
    }
    // An unnamed path reads back with a made-up name.
    if (c.bloc == Bloc_de_style::tete && c.ato.forme != Forme_ato::aucune && c.sorte != Sorte_de_champ::texte) {
      TForme* lu = relire_le_bloc(*f);
      ASSERT_NE(lu, nullptr);
      EXPECT_EQ(valeur(c, *lu), attendu) << "\".ato\"";
    }
    if (c.bio.tag != 0 || c.bio.tag_de_la_base != 0) {
      EXPECT_EQ(relire_le_binaire(fichier(enregistrements(*f)), c), attendu) << "\".bio\"";
    }
  }
}

// Three fields were written into the text form and read back as 0.
TEST_F(ChampsDeStyle, ReliefExpFadingAndLightOffsetAreReadFromText) {
  std::unique_ptr<Tforme_dessin> f(elements::chemin("lu", 0, 0));
  relire_le_texte("Relief on {\r\nCheck Exp=1\r\nRelief_qui_sestompe=1\r\nrelief_decalage_lumiere=12\r\n}\r\n", *f);
  EXPECT_NE(f->rec_relief.activer, 0);
  EXPECT_NE(f->rec_relief.Check_relief_Exp, 0);
  EXPECT_NE(f->rec_relief.check_qui_sestompe, 0);
  EXPECT_EQ(f->rec_relief.decalage_lumiere, 12);
}

// A key or tag shared by two fields of a block would leave one unread, and
// two fields at one rank would have no defined order.
TEST(TableDesChampsDeStyle, KeysTagsAndRanksAreUnique) {
  std::set<std::int32_t> tags;
  std::set<std::string> noms;
  for (const Champ_de_style& c : champs_de_style()) {
    // The stroke gradient's block repeats the width's line.
    EXPECT_TRUE(noms.insert(std::to_string(int(c.bloc)) + c.nom).second) << c.nom;
    // The stroke gradient's switch travels only on the text form's "Champ"
    // lines: the binary form has no record for it yet.
    const bool champ_seul = std::string(c.nom) == "rec_gradian.activer";
    EXPECT_TRUE(c.ato.forme != Forme_ato::aucune || c.bio.tag != 0 || c.bio.tag_de_la_base != 0 || champ_seul)
        << c.nom << " is in no file form";
    EXPECT_EQ(c.sorte == Sorte_de_champ::texte, c.lire == nullptr && c.lire_texte != nullptr) << c.nom;
    for (std::int32_t t : {c.bio.tag, c.bio.tag_bis, c.bio.tag_de_la_base})
      if (t != 0) {
        EXPECT_TRUE(tags.insert(t).second) << c.nom << " " << t;
      }
  }
  for (std::size_t b = 0; b < kBlocs_de_style; ++b)
    for (Format_de_style format : {Format_de_style::ato, Format_de_style::bio, Format_de_style::xml,
                                   Format_de_style::arbre}) {
      std::set<std::string> cles;
      std::set<std::int32_t> rangs;
      for (const Champ_de_style* c : champs_du_bloc(format, Bloc_de_style(b))) {
        const std::int32_t rang = format == Format_de_style::ato   ? c->ato.rang
                                  : format == Format_de_style::bio ? c->bio.rang
                                  : format == Format_de_style::xml ? c->xml.rang
                                                                   : c->arbre.rang;
        EXPECT_TRUE(rangs.insert(rang).second) << c->nom;
        EXPECT_NE(rang, kRang_des_arrets) << c->nom;
        if (format == Format_de_style::ato && c->ato.forme != Forme_ato::rgb_suivant) {
          std::string cle = c->ato.lu != nullptr ? c->ato.lu : c->ato.cle;
          for (char& ch : cle) ch = char(std::toupper(static_cast<unsigned char>(ch)));
          EXPECT_TRUE(cles.insert(cle).second) << c->nom;
        }
        if (format == Format_de_style::xml) {
          EXPECT_TRUE(cles.insert(c->xml.balise).second) << c->nom;
        }
      }
    }
}

}  // namespace
