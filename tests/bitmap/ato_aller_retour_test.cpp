// Every element kind with every field away from its default, written in
// the native text form, read back and written again: the same bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "io/elements_fixture.h"
#include "io/imporato.h"
#include "model/calque.h"
#include "model/lecture_ato_state.h"  // Ecrire_l_element_ato
#include "model/col_plan.h"
#include "model/tforme_color.h"  // transparence_par_defaut
#include "model/wformes2.h"       // tforme_groupe
#include "platform/vcl/streams.h"
#include "foundation/ligne_courante.h"
#include "model/style_champs.h"
#include "model/deformations.h"
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/style_marqueur.h"
#include "model/tforme_buffer.h"
#include "model/trame.h"
#include "model/tforme_dessin.h"
#include "model/var_nom_qualite.h"
#include "foundation/trec_pref.h"

namespace {

// The lines of `b` that differ from `a`, "-" for a's, "+" for b's; empty
// when they are the same bytes.
std::string difference(const std::string& a, const std::string& b) {
  auto lignes = [](const std::string& t) {
    std::vector<std::string> l;
    std::size_t d = 0;
    while (d < t.size()) {
      std::size_t f = t.find("\r\n", d);
      if (f == std::string::npos) f = t.size();
      l.push_back(t.substr(d, f - d));
      d = f + 2;
    }
    return l;
  };
  if (a == b) return {};
  const std::vector<std::string> x = lignes(a), y = lignes(b);
  // Longest common subsequence of the lines.
  std::vector<std::vector<int>> m(x.size() + 1, std::vector<int>(y.size() + 1, 0));
  for (std::size_t i = x.size(); i-- > 0;)
    for (std::size_t j = y.size(); j-- > 0;)
      m[i][j] = x[i] == y[j] ? m[i + 1][j + 1] + 1 : std::max(m[i + 1][j], m[i][j + 1]);
  std::string r;
  std::size_t i = 0, j = 0;
  while (i < x.size() || j < y.size()) {
    if (i < x.size() && j < y.size() && x[i] == y[j]) {
      ++i;
      ++j;
    } else if (j < y.size() && (i == x.size() || m[i][j + 1] >= m[i + 1][j])) {
      r += "+" + y[j++] + "\n";
    } else {
      r += "-" + x[i++] + "\n";
    }
  }
  return r.empty() ? "(line ends)" : r;
}

// A point-array element of no other kind: two arrays, one of two rings.
tforme_tab* tableau_nu() {
  auto* t = new tforme_tab(0, 0);
  const T2DPOINT carre[5] = {{0, 0}, {900, 0}, {900, 900}, {0, 900}, {0, 0}};
  const T2DPOINT deux[8] = {{10, 10}, {50, 10}, {50, 50}, {10, 10}, {20, 20}, {30, 20}, {30, 30}, {20, 20}};
  const std::int32_t n = 5, anneaux[2] = {4, 4};
  t->listtabpt->insert(o_tabpt::Create_tab(n, 1, carre, &n));
  t->listtabpt->insert(o_tabpt::Create_tab(8, 2, deux, anneaux));
  t->Colorimetrie = 30;
  t->Luminosite = 0.25;
  t->Contraste = 0.75;
  t->Succession_progressive = true;
  t->revenir_au_millieu = true;
  t->temporisation_went = 12;
  t->temporisation_active = -1;
  t->remplissage_evider = -1;
  t->set_name("Tableau");
  t->calcul();
  return t;
}

// A dot screen of two rows of three dots.
tforme_buffer* trame() {
  auto* b = new tforme_buffer(3, 2, 0, 0, 600, 400, KOT_cercle);
  for (std::int32_t r = 0; r < 2; ++r) {
    auto* rangee = new tarray_trame(3);
    for (std::int32_t k = 0; k < 3; ++k) rangee->add_a_dot(200 * k, 200 * r, 40 + k, 0x102030 * std::uint32_t(k + 1));
    b->Ajouter_une_rangee(rangee);
  }
  b->filiaire = true;
  b->couleur_pinceau = 0x0000AA;
  b->epaisseur = 12;
  b->pen_terminated_style = 2;
  b->calcul();
  return b;
}

// A named comet whose spray draws no picture: its frame stays empty.
Tforme_comete* comete_sans_points_dessines() {
  Tforme_comete* c = elements::comete();
  c->rec_forme_comete.nb_debut = 0;
  c->rec_forme_comete.nb_fin = 0;
  c->set_name("Comète");
  c->calcul();
  return c;
}

// A path of the plain form: no effect, a dash style; its line
// transparency is not its fill's.
Tforme_dessin* chemin_simple_translucide() {
  Tforme_dessin* f = elements::chemin("Voile", 100, 100);
  f->transparent = 120;
  f->transparence_ligne = 60;
  return f;
}

// The kinds of the native readers' round trips and the ones above.
std::vector<elements::Tcas> toutes_les_sortes() {
  std::vector<elements::Tcas> cas = elements::tous_les_cas();
  cas.push_back({"tableau nu", tableau_nu});
  cas.push_back({"trame", trame, true});
  cas.push_back({"comete sans points dessines", comete_sans_points_dessines});
  cas.push_back({"chemin simple translucide", chemin_simple_translucide});
  return cas;
}

// Kinds whose style is not their own lines (containers write their
// members'; the dot screen, the axes and the true-type block write a few
// fields of their own), and the one-line forms that a style would turn
// into a full block: these are tried as built.
bool porte_tout_le_style(const std::string& nom) {
  for (const char* n : {"groupe de groupes", "indice", "symetrie horizontale", "symetrie verticale", "pavage",
                        "trame", "axes", "bloc true type", "Mov", "Mix", "chemin simple translucide",
                        "comete sans points dessines", "ligne de texte", "petit texte", "image", "fondus imbriques"})
    if (nom == n) return false;
  return true;
}

class AllerRetour : public document::DocumentTest {
 protected:
  void SetUp() override {
    document::DocumentTest::SetUp();
    // Images go in their lossless form: JPEG data decoded and encoded
    // again is other bytes.
    trec_pref.bool_enregistrer_les_images_en_jpeg = 0;
  }
  // The element's block read back, written again.
  std::string relu(TForme* original) {
    const std::string bloc = document::bloc(original);
    plan_.calque(0)->DeleteAll();
    const std::string t = "*C\r\n" + bloc + "*EOF\r\n";
    TPoint origine{};
    EXPECT_EQ(Lire_ato_depuis_la_memoire(t.data(), t.size(), plan_.calque(0), &plan_, nullptr, nullptr, nullptr,
                                         nullptr, false, origine, nullptr),
              IMPATO_Ok);
    if (plan_.calque(0)->count() != 1) return "(" + std::to_string(plan_.calque(0)->count()) + " elements)";
    EXPECT_EQ(typeid(*plan_.calque(0)->at(0)), typeid(*original));
    return document::bloc(plan_.calque(0)->at(0));
  }
  void verifier(const elements::Tcas& cas, TForme* original) {
    const std::string bloc = document::bloc(original);
    const std::string r = relu(original);
    const std::string d = cas.cadre_instable ? difference(elements::sans_cadre(bloc), elements::sans_cadre(r))
                                             : difference(bloc, r);
    EXPECT_TRUE(d.empty()) << d << "\n" << bloc;
  }
  tcol_plan plan_;
};

TEST_F(AllerRetour, EveryKindWrittenReadAndWrittenAgainGivesTheSameBytes) {
  for (const elements::Tcas& cas : toutes_les_sortes()) {
    SCOPED_TRACE(cas.nom);
    std::unique_ptr<TForme> original(cas.faire());
    verifier(cas, original.get());
  }
}

TEST_F(AllerRetour, EveryKindWithEveryStyleFieldAwayFromItsDefault) {
  std::int32_t graine = 0;
  for (const elements::Tcas& cas : toutes_les_sortes()) {
    if (!porte_tout_le_style(cas.nom)) continue;
    SCOPED_TRACE(cas.nom);
    std::unique_ptr<TForme> original(cas.faire());
    elements::tout_hors_defaut(*original, graine += 100);
    // A path whose widths differ is progressive once read.
    if (auto* f = dynamic_cast<Tforme_dessin*>(original.get())) f->definitif_progressive = true;
    original->deforme->insert(new rotation(original.get(), 100, 200, 0.5, TRect{0, 0, 500, 500}));
    original->calcul();
    verifier(cas, original.get());
  }
}

// A name holding quotes, markup characters and accents (the text form is
// Windows-1252) comes back whole from every kind whose block writes it, and
// the block written again is the same bytes. A quote within a name cut it
// there.
TEST_F(AllerRetour, ANameWithQuotesMarkupAndAccentsComesBackWhole) {
  const std::string nom = "Le \"plan\" <a&b> \xC3\xA9t\xC3\xA9";
  std::int32_t nommes = 0;
  for (const elements::Tcas& cas : toutes_les_sortes()) {
    SCOPED_TRACE(cas.nom);
    std::unique_ptr<TForme> original(cas.faire());
    original->set_name(nom);
    if (original->nom_de_la_forme() != nom) continue;  // a kind that names itself
    if (document::bloc(original.get()).find("\"plan\"") == std::string::npos) continue;
    ++nommes;
    verifier(cas, original.get());
    ASSERT_EQ(plan_.calque(0)->count(), 1);
    const auto* lu = dynamic_cast<const TForme*>(plan_.calque(0)->at(0));
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->nom_de_la_forme(), nom);
  }
  EXPECT_GT(nommes, 20);
}

// The forms a path without effects takes keep what their lines leave out:
// an open polyline's fill colour (its one-line form has none), and the
// laser's width and steps of a laser turned off, whether or not they are a
// new element's (the reader set both to 1).
TEST_F(AllerRetour, APathsShortFormsKeepTheFillAndTheLaserTheyLeaveOut) {
  const tforme_color neuf(0, 0, 0, 0);
  struct Cas {
    const char* nom;
    Tforme_dessin* (*faire)();
    std::int32_t bordure, etape;
  };
  const Cas cas[] = {
      {"Mov", [] { return elements::une_ligne(false); }, neuf.bordure, neuf.etape},
      {"Mov, laser autre", [] { return elements::une_ligne(false); }, 333, 7},
      {"chemin", [] { return elements::chemin("Plein", 100, 100); }, neuf.bordure, neuf.etape},
      {"chemin, laser autre", [] { return elements::chemin("Plein", 100, 100); }, 333, 7},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::unique_ptr<Tforme_dessin> f(c.faire());
    f->brush1.lbColor = 0x123456;
    f->avec_bordure = false;
    f->bordure = c.bordure;
    f->etape = c.etape;
    // The element's block and the fields written after it, as a file
    // holds them.
    TMemoryStream s;
    bool erreur = false;
    Ecrire_l_element_ato(f.get(), &s, erreur, nullptr);
    ASSERT_FALSE(erreur);
    const std::string t = "*C\r\n" + document::contenu(s) + "*EOF\r\n";
    plan_.calque(0)->DeleteAll();
    TPoint origine{};
    ASSERT_EQ(Lire_ato_depuis_la_memoire(t.data(), t.size(), plan_.calque(0), &plan_, nullptr, nullptr, nullptr,
                                         nullptr, false, origine, nullptr),
              IMPATO_Ok);
    ASSERT_EQ(plan_.calque(0)->count(), 1);
    const auto* lu = dynamic_cast<const Tforme_dessin*>(plan_.calque(0)->at(0));
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->brush1.lbColor, 0x123456u);
    EXPECT_EQ(lu->bordure, c.bordure);
    EXPECT_EQ(lu->etape, c.etape);
  }
}

// A plain curve is written in the short mixed form, which has no place for
// a name: a named one (the ellipse tool names its shapes "L'ellipse 1") came
// back from an undo, a save or a reopen with the reader's name for unnamed
// paths. Unnamed, it still takes the short form and stays unnamed.
TEST_F(AllerRetour, APlainCurveKeepsItsNameAndAnUnnamedOneStaysShort) {
  for (const char* nom : {"L'ellipse 1", "?"}) {
    SCOPED_TRACE(nom);
    auto f = std::make_unique<Tforme_dessin>(500, 3000);
    f->Desactiver_tous_les_effets(0);
    f->elements->add_Bezier(500, -800);
    f->elements->add_Bezier(1500, 800);
    f->style_line = 0;
    f->pen_terminated_style = 1;
    f->transparent = 255;
    f->set_name(nom);
    f->calcul();
    const std::string bloc = document::bloc(f.get());
    EXPECT_EQ(bloc.rfind("Mix{", 0) == 0, std::string(nom) == "?") << bloc;
    const std::string r = relu(f.get());
    ASSERT_EQ(plan_.calque(0)->count(), 1);
    const auto* lu = dynamic_cast<const tforme_color*>(plan_.calque(0)->at(0));
    ASSERT_NE(lu, nullptr);
    const std::string relu_nom = lu->nom_de_la_forme();
    EXPECT_EQ(relu_nom, nom);
    EXPECT_EQ(r, bloc);
  }
}

// An undo step gives back the whole style of the kinds whose block leaves
// it out (axes, text lines, labels, true-type blocks, dot screens), even
// when the defaults new elements take have changed since: the reader made
// them with the defaults of the moment.
TEST_F(AllerRetour, AnUndoStepKeepsTheStyleOfTheKindsWhoseBlockLeavesItOut) {
  std::int32_t graine = 0;
  std::int32_t essayes = 0;
  for (const elements::Tcas& cas : toutes_les_sortes()) {
    if (porte_tout_le_style(cas.nom)) continue;
    SCOPED_TRACE(cas.nom);
    TForme* original = cas.faire();
    if (dynamic_cast<tforme_groupe*>(original) != nullptr) {  // their members carry their own
      delete original;
      continue;
    }
    elements::tout_hors_defaut(*original, graine += 100);
    TMemoryStream ecrit;
    original->Export_ato_Color(&ecrit);
    tcol_plan plan;
    plan.calque(0)->metalist::insert(original);
    TMemoryStream pas;
    bool erreur = false;
    plan.Ecrire_un_pas_d_annulation(&pas, erreur, nullptr);
    ASSERT_FALSE(erreur);
    const std::uint8_t defaut = transparence_par_defaut;
    transparence_par_defaut = 77;
    tcol_plan lu;
    const bool ok = Lire_un_pas_d_annulation(pas.Memory(), pas.Size(), &lu);
    transparence_par_defaut = defaut;
    ASSERT_TRUE(ok);
    ASSERT_EQ(lu.calque(0)->count(), 1);
    auto* relu = dynamic_cast<TForme*>(lu.calque(0)->metalist::at(0));
    ASSERT_NE(relu, nullptr);
    TMemoryStream rendu;
    relu->Export_ato_Color(&rendu);
    const std::string a(static_cast<const char*>(ecrit.Memory()), std::size_t(ecrit.Size()));
    const std::string b(static_cast<const char*>(rendu.Memory()), std::size_t(rendu.Size()));
    // The frame is the element's own to compute; the rest is its style.
    EXPECT_EQ(elements::sans_cadre(b), elements::sans_cadre(a));
    EXPECT_EQ(relu->transparent, original->transparent);
    ++essayes;
  }
  EXPECT_GE(essayes, 4);
}

}  // namespace

namespace {

class ArretsDuDegrade : public document::DocumentTest {
 protected:
  // The gradient stops' (position, transparency) after reading `bloc` into
  // a path's style.
  std::vector<std::pair<std::int32_t, std::int32_t>> lire(const std::string& bloc) {
    std::unique_ptr<Tforme_dessin> f(elements::chemin("lu", 0, 0));
    Tlecture_ato l;
    decouper_en_lignes(bloc.data(), bloc.size(), 1 << 20, false, l);
    for (ligne_courante = read_in_ligne(l); ligne_courante != "*EOF"; ligne_courante = read_in_ligne(l)) {
      IMPATO r = IMPATO_Ok;
      lecture_d_un_bloc_de_style(l, *f, true, r);
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> arrets;
    for (std::int32_t i = 0; f->col_degra && i < f->col_degra->Count(); ++i)
      if (const T_index_color* s = f->col_degra->stop(i)) arrets.emplace_back(s->pos, s->transparent);
    return arrets;
  }
};

TEST_F(ArretsDuDegrade, EachStopKeepsItsTransparencyInTheWritersOrderAndInTheOldOne) {
  using A = std::vector<std::pair<std::int32_t, std::int32_t>>;
  // The writer's order: "trans" between its stop's "pos" and "RGB".
  EXPECT_EQ(lire("gradiant type=circle\r\npos=0\r\ntrans=40\r\nRGB=1,2,3\r\npos=500\r\ntrans=90\r\nRGB=4,5,6\r\n"
                 "pos=1000\r\ntrans=200\r\nRGB=7,8,9\r\n}\r\n"),
            (A{{0, 40}, {500, 90}, {1000, 200}}));
  // Files with "trans" after its "RGB" read as they always did: the stop
  // just added takes it, and so does the next one until its own line.
  EXPECT_EQ(lire("gradiant type=circle\r\npos=0\r\nRGB=1,2,3\r\ntrans=40\r\npos=500\r\nRGB=4,5,6\r\ntrans=90\r\n"
                 "pos=1000\r\nRGB=7,8,9\r\n}\r\n"),
            (A{{0, 40}, {500, 90}, {1000, 90}}));
  // The ray and stroke-gradient blocks repeat the stops without their
  // transparencies: the same stops keep them, other stops do not.
  const std::string degrade =
      "gradiant type=circle\r\npos=0\r\ntrans=40\r\nRGB=1,2,3\r\npos=1000\r\ntrans=200\r\nRGB=7,8,9\r\n}\r\n";
  EXPECT_EQ(lire(degrade + "Ray on {\r\npos=0\r\nRGB=1,2,3\r\npos=1000\r\nRGB=7,8,9\r\n}\r\n"
                           "Line Gradian on {\r\npos=0\r\nRGB=1,2,3\r\npos=1000\r\nRGB=7,8,9\r\n}\r\n"),
            (A{{0, 40}, {1000, 200}}));
  EXPECT_EQ(lire(degrade + "Ray on {\r\npos=0\r\nRGB=1,2,3\r\npos=1000\r\nRGB=9,9,9\r\n}\r\n"),
            (A{{0, 40}, {1000, 255}}));
  EXPECT_EQ(lire("Ray on {\r\npos=0\r\nRGB=1,2,3\r\n}\r\n"), (A{{0, 255}}));
}

// An element that holds something stays in its layer whatever its frame;
// an empty one still goes at the next insertion.
TEST_F(AllerRetour, OnlyEmptyElementsAreSweptAtTheNextInsertion) {
  TCalque& c = *plan_.calque(0);
  c.DeleteAll();
  c.insert(comete_sans_points_dessines());  // a stroke, no picture
  c.insert(new tforme_bicubic());           // no extent: empty
  auto* patch = elements::patch();
  patch->rect = TRect{0, 0, 0, 0};  // its frame not computed yet
  c.insert(patch);
  c.insert(new Tforme_comete());  // no point: empty
  tforme_tab* tableau = tableau_nu();
  tableau->rect = TRect{7, 7, 7, 7};  // not computed yet
  c.insert(tableau);
  c.insert(new tforme_tab(5, 5));  // no array: empty
  c.insert(elements::chemin("fin", 0, 0));
  ASSERT_EQ(c.count(), 4);
  EXPECT_NE(dynamic_cast<Tforme_comete*>(c.at(0)), nullptr);
  EXPECT_EQ(c.at(1), patch);
  EXPECT_EQ(c.at(2), tableau);
  EXPECT_NE(dynamic_cast<Tforme_dessin*>(c.at(3)), nullptr);
}

}  // namespace
