// The constructions on a selected circle, with the figures' own numbers:
// where the new nodes lie, what is selected after, the undo label, the
// prompts' wrong answers and help mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>  // hypot
#include <string>
#include <vector>

#include "dialogs/do_rayon.h"  // Inscrire_les_eventails
#include "foundation/hls_rvb.h"  // Get_HLS_RGB
#include "foundation/uregedit.h"
#include "io/import_bio.h"  // lecture_et_decodage_bio_memoire
#include "io/imporato.h"    // Lire_ato_depuis_la_memoire
#include "platform/vcl/streams.h"
#include "framework/disque_window_aide.h"
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"
#include "view/commandes_installees.h"  // cercles_concentriques_installes
#include "view/disque_window_figures_fixture.h"
#include "view/outils_fixture.h"  // operator== and PrintTo of TPoint

namespace {

// The label of the last undo step without the time a timed step adds.
std::string sans_le_temps(const std::string& t) { return t.substr(0, t.rfind(", ")); }
std::vector<std::int32_t> trie(std::vector<std::int32_t> v) {
  std::sort(v.begin(), v.end());
  return v;
}

using platform::ScriptedAnswer;

class ConstructionsCercle : public figures::FiguresTest {
 protected:
  void SetUp() override {
    FiguresTest::SetUp();
    cercle_ = new Tforme_dessin(5000, 5000);
    cercle_->elements->add_cercle(1000);
    cercle_->calcul();
    calque().metalist::insert(cercle_);
    calque().addindex(0);
  }
  // The absolute nodes of element i.
  std::vector<TPoint> noeuds(std::int32_t i) {
    auto* d = dynamic_cast<Tforme_dessin*>(calque().forme(i));
    std::vector<TPoint> r;
    if (d == nullptr) return r;
    for (std::int32_t k = 0; k < d->elements->count(); ++k) {
      TestNode* n = d->elements->noeud(k);
      if (n != nullptr && typeid(*n) != typeid(polyNode)) r.push_back({d->x + n->x, d->y + n->y});
    }
    return r;
  }
  void commande(std::int32_t id) { ASSERT_TRUE(fenetre->Executer_le_second_etage(id)); }
  // The value prompt answered with `texte`.
  static void taper(const char* texte) {
    platform::script_answer(ScriptedAnswer::run([texte](HWND d) { SetDlgItemTextA(d, 101, texte); }));
    platform::script_answer(ScriptedAnswer::button(IDOK));
  }
  Tforme_dessin* cercle_ = nullptr;
};


TEST_F(ConstructionsCercle, LesFiguresInscritesTombentSurLeCercle) {
  struct Cas {
    std::int32_t id;
    std::vector<TPoint> attendu;  // the nodes of the last new element
    const char* label;
  };
  const Cas cas[] = {
      {9648, {{5000, 4000}, {4000, 5000}, {5000, 6000}, {6000, 5000}, {5000, 4000}}, "Placer un carré"},
      {9647, {{5000, 4000}, {4134, 5500}, {5866, 5500}, {5000, 4000}}, "Le triangle"},
      {826, {{5000, 4000}, {5866, 5500}, {4134, 5500}, {5000, 4000}}, "Triangle équilatéral"},
      {9970, {{6000, 5000}, {4000, 5000}}, "Un diamètre"},
      {36, {{5000, 5000}, {6000, 5000}}, "L'orientation du rayon"},
  };
  for (const Cas& c : cas) {
    const std::int32_t avant = calque().count();
    commande(c.id);
    ASSERT_EQ(calque().count(), avant + 1) << c.id;
    EXPECT_EQ(noeuds(calque().count() - 1), c.attendu) << c.id;
    EXPECT_EQ(sans_le_temps(dernier_pas()), c.label) << c.id;
  }
}

TEST_F(ConstructionsCercle, LeRayonSeTourneVersLesPointsCardinaux) {
  const std::pair<std::int32_t, TPoint> cas[] = {{69, {1000, 0}}, {71, {0, -1000}}, {70, {-1000, 0}}, {68, {0, 1000}}};
  for (const auto& [id, p] : cas) {
    commande(id);
    TestNode* n = cercle_->elements->noeud(1);
    EXPECT_EQ((TPoint{n->x, n->y}), p) << id;
  }
  EXPECT_EQ(calque().count(), 1);
}

TEST_F(ConstructionsCercle, LesAxesDepassentDeDixPourCentEtSontChoisis) {
  commande(825);
  ASSERT_EQ(calque().count(), 3);
  EXPECT_EQ(noeuds(1), (std::vector<TPoint>{{3900, 5000}, {6100, 5000}}));
  EXPECT_EQ(noeuds(2), (std::vector<TPoint>{{5000, 3900}, {5000, 6100}}));
  EXPECT_EQ(trie(selection()), (std::vector<std::int32_t>{0, 1, 2}));
  EXPECT_EQ(calque().forme(1)->couleur_pinceau, 0x00FF00u);
  EXPECT_EQ(sans_le_temps(dernier_pas()), "Créer des axes");
}

TEST_F(ConstructionsCercle, LeCercleConcentriqueEstSeulChoisi) {
  commande(824);
  ASSERT_EQ(calque().count(), 2);
  EXPECT_EQ(noeuds(1)[1], (TPoint{5500, 5000}));
  EXPECT_EQ(selection(), std::vector<std::int32_t>{1});
}

TEST_F(ConstructionsCercle, UnAnneauResteUnSeulElement) {
  commande(9632);  // 50 %
  EXPECT_EQ(calque().count(), 1);
  std::int32_t cercles = 0;
  for (std::int32_t k = 0; k < cercle_->elements->count(); ++k)
    if (typeid(*cercle_->elements->noeud(k)) == typeid(cercleNode)) ++cercles;
  EXPECT_EQ(cercles, 2);
  EXPECT_EQ(sans_le_temps(dernier_pas()), "Cercle concentrique");
}

// The control centre's " Concentrique " (12600 + a) reaches the circles of the
// dialogs' folder through the window's own command: "4 Intermédiaires" adds
// three circles about the centre, of 3R/4, R/2 and R/4.
TEST_F(ConstructionsCercle, LesCerclesConcentriquesPassentParLaFenetre) {
  const auto avant = cercles_concentriques_installes;
  Inscrire_les_eventails();
  platform::script_answer(ScriptedAnswer::button(IDNO));  // no rainbow
  commande(12604);
  cercles_concentriques_installes = avant;
  ASSERT_EQ(calque().count(), 4);
  for (std::int32_t i = 1; i <= 3; ++i) {
    const std::vector<TPoint> n = noeuds(i);
    ASSERT_EQ(n.size(), 2u) << i;
    EXPECT_EQ(n[0], (TPoint{5000, 5000})) << i;
    EXPECT_EQ(n[1], (TPoint{5000 + 1000 * (4 - i) / 4, 5000})) << i;
  }
  EXPECT_EQ(sans_le_temps(dernier_pas()), "Cercle concentrique");

  // On a circle of radius 10 the quarters fall on halves: 7.5 -> 8, 2.5 -> 2.
  calque().vide_selection();
  calque().FreeAll();
  cercle_ = new Tforme_dessin(5000, 5000);
  cercle_->elements->add_cercle(10);
  cercle_->calcul();
  calque().metalist::insert(cercle_);
  calque().addindex(0);
  Inscrire_les_eventails();
  platform::script_answer(ScriptedAnswer::button(IDNO));
  commande(12604);
  cercles_concentriques_installes = avant;
  ASSERT_EQ(calque().count(), 4);
  EXPECT_EQ(noeuds(1)[1], (TPoint{5008, 5000}));
  EXPECT_EQ(noeuds(2)[1], (TPoint{5005, 5000}));
  EXPECT_EQ(noeuds(3)[1], (TPoint{5002, 5000}));

  // A path of a single node has no radius: nothing drawn and no step.
  calque().vide_selection();
  calque().FreeAll();
  auto* point = new Tforme_dessin(5000, 5000);
  point->calcul();
  calque().metalist::insert(point);
  calque().addindex(0);
  Inscrire_les_eventails();
  platform::script_answer(ScriptedAnswer::button(IDNO));
  const std::int32_t pas_avant = pas();
  commande(12604);
  cercles_concentriques_installes = avant;
  EXPECT_EQ(calque().count(), 1);
  EXPECT_EQ(pas(), pas_avant);
}

// The figures' offsets that fall on a half go to the even neighbour.
TEST_F(ConstructionsCercle, LesDemisVontAuVoisinPair) {
  struct Cas {
    std::int32_t rayon, id;
    std::int32_t element, noeud;
    TPoint attendu;
  };
  const Cas cas[] = {
      {801, 9632, 0, 2, {5400, 5000}},  // the ring at 50 %: 400.5 -> 400
      {15, 825, 1, 0, {4984, 5000}},    // the axes: 15 x 1.1 = 16.5 -> 16 left of the centre
  };
  for (const Cas& c : cas) {
    calque().vide_selection();
    calque().FreeAll();
    cercle_ = new Tforme_dessin(5000, 5000);
    cercle_->elements->add_cercle(c.rayon);
    cercle_->calcul();
    calque().metalist::insert(cercle_);
    calque().addindex(0);
    commande(c.id);
    const std::vector<TPoint> n = noeuds(c.element);
    ASSERT_GT(n.size(), std::size_t(c.noeud)) << c.id;
    EXPECT_EQ(n[c.noeud], c.attendu) << c.id;
  }
}

TEST_F(ConstructionsCercle, LeSoleilDonneSoixanteTreizeTriangles) {
  RegWritePrivateProfileInt("Zizire N°15", "Nombre de degrée", 5);
  taper("5 °");
  taper("120 %");
  platform::script_answer(ScriptedAnswer::button(IDNO));
  const std::int32_t pas_avant = pas();
  commande(9638);
  EXPECT_EQ(calque().count(), 1 + 73);
  EXPECT_EQ(pas(), pas_avant + 1);
  EXPECT_EQ(sans_le_temps(dernier_pas()), "Le soleil");
  // The first ray starts on the circle, to the east, and is 1.2 R long.
  EXPECT_EQ(noeuds(1)[0], (TPoint{6000, 5000}));
  EXPECT_EQ(noeuds(1)[1], (TPoint{7200, 5000}));
}

// The radiating figures that ask nothing: the diameters every 10 degrees
// in rainbow hues, the moire of 361 rays (no undo step), the prolongation
// rays (a line of 5200 twips and three spline nodes from each point of the
// outline, their step recorded even with nothing selected) and the colour
// circle.
TEST_F(ConstructionsCercle, LesRayonnementsSansQuestion) {
  commande(9926);
  ASSERT_EQ(calque().count(), 1 + 18);
  EXPECT_EQ(noeuds(1), (std::vector<TPoint>{{6000, 5000}, {4000, 5000}}));
  EXPECT_EQ(calque().forme(1)->couleur_pinceau, Get_HLS_RGB(0, 0.5, 1));
  EXPECT_EQ(calque().forme(18)->couleur_pinceau, Get_HLS_RGB(360, 0.5, 1));
  EXPECT_EQ(sans_le_temps(dernier_pas()), "Ajouter un demi-cercle");

  const std::int32_t avant = pas();
  commande(810);
  ASSERT_EQ(calque().count(), 19 + 361);
  EXPECT_EQ(noeuds(19), (std::vector<TPoint>{{5000, 5000}, {6000, 5000}}));
  EXPECT_EQ(noeuds(19 + 90), (std::vector<TPoint>{{5000, 5000}, {5000, 6000}}));  // sin 90° added: below
  EXPECT_EQ(pas(), avant);

  calque().FreeAll();
  calque().vide_selection();
  cercle_ = new Tforme_dessin(5000, 5000);
  cercle_->elements->add_cercle(1000);
  cercle_->calcul();
  calque().metalist::insert(cercle_);
  calque().addindex(0);
  commande(10110);
  ASSERT_GT(calque().count(), 2);
  for (std::int32_t i = 1; i < calque().count(); ++i) {
    auto* d = dynamic_cast<Tforme_dessin*>(calque().forme(i));
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->elements->count(), 5) << i;
    TestNode* l = d->elements->noeud(1);
    EXPECT_NEAR(std::hypot(double(l->x), double(l->y)), 5200, 1) << i;
  }
  EXPECT_EQ(sans_le_temps(dernier_pas()), "Tracer des rayons de prolongement sur ce cercle");
  const std::int32_t n = calque().count();
  calque().vide_selection();
  const std::int32_t pas_avant = pas();
  commande(10110);
  EXPECT_EQ(calque().count(), n);
  EXPECT_EQ(pas(), pas_avant + 1);

  calque().addindex(0);
  commande(9980);
  EXPECT_GT(calque().count(), n);
  EXPECT_EQ(sans_le_temps(dernier_pas()), "La colorimétrie");
}

TEST_F(ConstructionsCercle, LesMauvaisesReponsesNeConstruisentRien) {
  RegWritePrivateProfileInt("Zizire N°15", "Nombre de degrée", 5);
  // A step of 0 is refused and the stored step kept.
  taper("0 °");
  platform::script_answer(ScriptedAnswer::button(IDOK));  // 8935
  taper("120 %");
  commande(9638);
  EXPECT_EQ(RegGetPrivateProfileInt("Zizire N°15", "Nombre de degrée", 5), 5);
  // A text without digits.
  taper("abc");
  platform::script_answer(ScriptedAnswer::button(IDOK));  // 8935
  taper("120 %");
  commande(9638);
  // No ray for a count of 0, nor for letters.
  taper("0");
  platform::script_answer(ScriptedAnswer::button(IDOK));  // 8936
  commande(9626);
  taper("douze");
  platform::script_answer(ScriptedAnswer::button(IDOK));  // 8935
  commande(9626);
  EXPECT_EQ(calque().count(), 1);
  EXPECT_EQ(pas(), 0);
}

TEST_F(ConstructionsCercle, SansCercleOuEnModeAideRienNeChange) {
  calque().vide_selection();
  platform::script_answer(ScriptedAnswer::button(IDOK));  // 8228
  commande(9917);
  EXPECT_EQ(calque().count(), 1);
  calque().addindex(0);
  Disque_window_Aide = true;
  commande(9917);
  EXPECT_FALSE(Disque_window_Aide);
  EXPECT_EQ(calque().count(), 1);
  commande(9917);
  EXPECT_EQ(calque().count(), 13);
  EXPECT_EQ(sans_le_temps(dernier_pas()), "Placer un cercle");
}

// The drawing written after a few constructions reads back the same, in
// the text and in the binary form.
TEST_F(ConstructionsCercle, LeDessinEcritSeRelitIdentique) {
  cercle_->set_name("Cercle");  // the reader names an unnamed path its own way
  for (std::int32_t id : {9913, 825, 9971, 9632}) commande(id);
  const bool binaire_avant = ecriture_binaire;
  auto ecrire = [](tcol_plan& d, bool binaire) {
    ecriture_binaire = binaire;
    TMemoryStream s;
    bool erreur = false;
    d.Export_ato(&s, TArguments_export_ato{}, erreur);
    EXPECT_FALSE(erreur);
    return std::string(static_cast<const char*>(s.Memory()), std::size_t(s.Size()));
  };
  const std::string texte = ecrire(dessin(), false);
  tcol_plan lu;
  TPoint origine{0, 0};
  Lire_ato_depuis_la_memoire(texte.data(), texte.size(), lu.calque(0), &lu, nullptr, nullptr, nullptr, nullptr, false,
                             origine, nullptr);
  EXPECT_EQ(lu.calque(0)->count(), calque().count());
  // The clock's lines aside (the writing time is in them).
  auto sans_horloge = [](const std::string& t) {
    std::string r;
    std::size_t debut = 0;
    while (debut < t.size()) {
      std::size_t fin = t.find('\n', debut);
      if (fin == std::string::npos) fin = t.size();
      const std::string ligne = t.substr(debut, fin - debut);
      if (ligne.rfind("*Time=", 0) != 0 && ligne.rfind("*Date=", 0) != 0 && ligne.rfind("*Temps", 0) != 0) r += ligne + "\n";
      debut = fin + 1;
    }
    return r;
  };
  EXPECT_EQ(sans_horloge(ecrire(lu, false)), sans_horloge(texte));
  const std::string bio = ecrire(dessin(), true);
  tcol_plan lu2;
  ASSERT_TRUE(lecture_et_decodage_bio_memoire(bio.data(), std::int64_t(bio.size()), &lu2));
  EXPECT_EQ(ecrire(lu2, true), bio);
  ecriture_binaire = binaire_avant;
}

}  // namespace
