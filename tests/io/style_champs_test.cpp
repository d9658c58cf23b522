// The table of the style record's effect fields against the writers and
// readers it drives: every field, set away from what the reading element
// holds, comes back from each file form that carries it.

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "io/elements_fixture.h"
#include "io/imporato.h"
#include "io/imporato_services.h"
#include "io/import_bio.h"
#include "model/metalist_vide.h"
#include "model/style_champs.h"
#include "platform/vcl/streams.h"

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
  }
}

struct Essai {
  std::int64_t valeur, avant;  // written; held by the reading element before it reads
};

// A switch both ways; a number or a colour once, away from 0.
std::vector<Essai> essais(const Champ_de_style& c, std::int64_t i) {
  switch (c.sorte) {
    case Sorte_de_champ::drapeau: return {{-1, 0}, {0, -1}};
    case Sorte_de_champ::couleur: return {{0x102030 + i, 0}};
    case Sorte_de_champ::entier: break;
  }
  return {{1000 + 7 * i, 0}};
}

// The element a field is tried on: its block on, the field at `v`. A
// choice line names one field, so the others of the choice are off.
std::unique_ptr<Tforme_dessin> source(const Champ_de_style& c, std::int64_t v) {
  std::unique_ptr<Tforme_dessin> f(elements::chemin("source", 100, 200));
  allumer(*f, c.bloc);
  if (c.ato.forme == Forme_ato::choix)
    for (const Champ_de_style* autre : champs_du_bloc(Format_de_style::ato, c.bloc))
      if (autre->ato.forme == Forme_ato::choix) autre->poser(*f, 0);
  c.poser(*f, v);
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

// A binary file holding one layer with the element.
std::string fichier_binaire(node& e) {
  Metalist_vide t;
  e.Export_ato_binaire(&t);
  t.Mode_ajouter();
  e.Export_ato_binaire(&t);
  std::vector<std::pair<std::int32_t, std::int32_t>> r{{599, 1}, {599, 'a'}};
  for (const t_adresse_xy& a : t.tableau) r.emplace_back(a.atype, a.avalue);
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

std::string xml(tforme_color& f) {
  TMemoryStream m;
  f.Out_xml(&m);
  return std::string(static_cast<const char*>(m.Memory()), std::size_t(m.Size()));
}

class ChampsDeStyle : public document::DocumentTest {};

TEST_F(ChampsDeStyle, EveryFieldComesBackFromEveryFormThatCarriesIt) {
  std::int64_t i = 0;
  for (const Champ_de_style& c : champs_de_style()) {
    ++i;
    for (const Essai& e : essais(c, i)) {
      SCOPED_TRACE(std::string(c.nom) + " = " + std::to_string(e.valeur));
      std::unique_ptr<Tforme_dessin> f = source(c, e.valeur);
      const std::int64_t attendu = c.lire(*f);

      // The light's frame line reads "With circle" whenever it is not
      // rectangular: a circle turned off comes back on.
      const bool choix_par_defaut = c.ato.forme == Forme_ato::choix && e.valeur == 0 && c.ato.cle_si_non != nullptr &&
                                    std::strcmp(c.ato.cle_si_non, c.ato.cle) == 0;
      if (c.ato.forme != Forme_ato::aucune && !choix_par_defaut) {
        std::unique_ptr<Tforme_dessin> lu(elements::chemin("lu", 0, 0));
        c.poser(*lu, e.avant);
        relire_le_texte(texte(*f), *lu);
        EXPECT_EQ(c.lire(*lu), attendu) << "\".ato\"\n" << texte(*f);
      }

      if (c.bio.tag != 0) {
        tcol_plan plan;
        const std::string octets = fichier_binaire(*f);
        ASSERT_TRUE(lecture_bio_memoire(octets.data(), std::int64_t(octets.size()), Tcible_bio{&plan}));
        ASSERT_EQ(plan.calque(0)->count(), 1);
        auto* lu = dynamic_cast<Tforme_dessin*>(plan.calque(0)->at(0));
        ASSERT_NE(lu, nullptr);
        EXPECT_EQ(c.lire(*lu), attendu) << "\".bio\"";
      }

      // The XML listing has no reader: the field shows in it.
      if (c.xml.balise != nullptr) {
        std::unique_ptr<Tforme_dessin> autre = source(c, e.avant);
        EXPECT_NE(xml(*f), xml(*autre)) << "XML";
      }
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
    EXPECT_TRUE(noms.insert(c.nom).second) << c.nom;
    EXPECT_TRUE(c.ato.forme != Forme_ato::aucune || c.bio.tag != 0) << c.nom << " is in no file form";
    for (std::int32_t t : {c.bio.tag, c.bio.tag_bis})
      if (t != 0) EXPECT_TRUE(tags.insert(t).second) << c.nom << " " << t;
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
        if (format == Format_de_style::xml) EXPECT_TRUE(cles.insert(c->xml.balise).second) << c->nom;
      }
    }
}

}  // namespace
