// The stroke fonts: the catalogue, glyph look-up, text layout with its
// numbers (height, stretch, spacing, spaces, partial relayout, fallbacks,
// frames, downward texts) and the font shipped in resources/font32.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/aplatissement.h"
#include "model/font_police.h"
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/tool_defaults.h"
#include "model/file_names.h"
#include "platform/gdi/gdi.h"
#include "support/canvas.h"
#include "support/golden.h"
#include "support/temp_folder.h"  // TempFolder
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace fs = std::filesystem;

namespace {

// A font of total height 1000 (haute 0, basse 1000, base 800): "A" a
// square filling the em, "e" a bar 400 wide, "B" a bar 500 wide, "Z"
// empty; no other glyph.
const char* kPetitePolice =
    "Essai\r\nbase=800\r\nhaute=0\r\nmoyenne=400\r\nbasse=1000\r\n"
    "gauche_a=0\r\ngauche_aa=0\r\ngauche_b=0\r\ngauche_bb=0\r\ngauche_c=0\r\ngauche_cc=0\r\n"
    "gauche_d=0\r\ngauche_dd=0\r\ndroite_a=1000\r\ndroite_aa=1000\r\ndroite_b=1000\r\ndroite_bb=1000\r\n"
    "droite_c=1000\r\ndroite_cc=1000\r\ndroite_d=1000\r\ndroite_dd=1000\r\ncar=65\r\n"
    "Elements:\r\npoint:0,0\r\nline:1000,0\r\nline:1000,1000\r\nline:0,1000\r\npoly:0,0\r\n:end\r\n"
    "droite_a=500\r\ndroite_aa=500\r\ndroite_b=500\r\ndroite_bb=500\r\ndroite_c=500\r\n"
    "droite_cc=500\r\ndroite_d=500\r\ndroite_dd=500\r\ncar=66\r\n"
    "Elements:\r\npoint:0,500\r\nline:500,500\r\npoly:0,0\r\n:end\r\n"
    "car=90\r\nElements:\r\n:end\r\n"
    "droite_a=400\r\ndroite_aa=400\r\ndroite_b=400\r\ndroite_bb=400\r\ndroite_c=400\r\n"
    "droite_cc=400\r\ndroite_d=400\r\ndroite_dd=400\r\ncar=101\r\n"
    "Elements:\r\npoint:0,400\r\nline:400,400\r\npoly:0,0\r\n:end\r\n";

class PoliceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The layout of a plain text, as the text shape asks for it: the shared
    // line-cutting switch that a deformed path leaves on is off.
    decoupage_des_lignes = false;
    dir_ = fs::temp_directory_path() / ("zizire_font32_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    ecrire("essai.fav", kPetitePolice);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A new text form of a font; its binary twin from an earlier load goes,
  // since a valid twin is read in place of the text.
  void ecrire(const std::string& nom, const std::string& texte) {
    std::ofstream(dir_ / nom, std::ios::binary) << texte;
    fs::remove(dir_ / fs::path(nom).replace_extension(".fbv"));
  }

  // The text laid out at (1000, 5000), 12 points, into `out`.
  void poser(o_font_afficher& cat, const std::string& texte, o_listtabpt& out, r_af af = {}) {
    af.x = 1000;
    af.y = 5000;
    af.taille = 12;
    af.texte = texte;
    r_paf r{af, "essai"};
    cat.xy(r, out);
  }

  fs::path dir_;
};

o_tabpt* tableau(const o_listtabpt& l, int i) { return dynamic_cast<o_tabpt*>(l.at(i)); }

TEST_F(PoliceTest, TwelvePointsInAThousandUnitFontAreTwoHundredFiftyFiveHigh) {
  o_font_afficher cat(dir_.string());
  o_listtabpt out;
  poser(cat, "A", out);
  ASSERT_EQ(out.count(), 1);
  const o_tabpt* a = tableau(out, 0);
  ASSERT_EQ(a->Npt, 5);
  // k = 255 / 1000; top = 5000 - round(800 k).
  EXPECT_EQ(a->tab[0].x, 1000);
  EXPECT_EQ(a->tab[0].y, 5000 - 204);
  EXPECT_EQ(a->tab[2].x, 1000 + 255);
  EXPECT_EQ(a->tab[2].y, 5000 - 204 + 255);
}

TEST_F(PoliceTest, CatalogueListsEveryFontAndLoadsOnFirstUse) {
  ecrire("autre.fav", "Deuxieme\r\ncar=65\r\nElements:\r\n:end\r\n");
  ecrire("pas_une_police.txt", "Non\r\n");
  o_font_afficher cat(dir_.string());
  ASSERT_EQ(cat.count(), 2);
  Tnom_dos* e = cat.quel_nom_dos("ESSAI");
  ASSERT_NE(e, nullptr);
  EXPECT_NE(cat.quel_nom_dos("deuxieme"), nullptr);
  EXPECT_EQ(cat.quel_nom_dos("Arial"), nullptr);
  EXPECT_EQ(e->police, nullptr);  // nothing read at the scan
  o_listtabpt out;
  poser(cat, "AB", out);
  ASSERT_NE(e->police, nullptr);
  EXPECT_EQ(e->police->fontlist->count(), 4);
  EXPECT_EQ(out.count(), 2);
  // An unknown name takes the first font of the scan.
  r_paf r{{}, "Inconnue"};
  r.raf.taille = 12;
  r.raf.texte = "A";
  o_listtabpt autre;
  cat.xy(r, autre);
  EXPECT_EQ(autre.count(), 1);
}

TEST_F(PoliceTest, EmptyFolderGivesNoArrays) {
  fs::remove(dir_ / "essai.fav");
  o_font_afficher cat(dir_.string());
  EXPECT_EQ(cat.count(), 0);
  o_listtabpt out;
  poser(cat, "A", out);
  EXPECT_EQ(out.count(), 0);
}

TEST_F(PoliceTest, SpaceAdvancesLikeEAndAddsNoLetterSpacing) {
  o_font_afficher cat(dir_.string());
  for (int interlettre : {0, 10}) {
    r_af af;
    af.interlettre = interlettre;
    o_listtabpt espace, lettre;
    poser(cat, "A B", espace, af);
    poser(cat, "AeB", lettre, af);
    ASSERT_EQ(espace.count(), 3);
    ASSERT_EQ(lettre.count(), 3);
    EXPECT_EQ(tableau(espace, 1)->Npt, 1);  // the space is not drawn
    // extra = 10 x 255 / 100 = 25.5 added twice with "e", not with " ".
    EXPECT_EQ(tableau(lettre, 2)->tab[0].x - tableau(espace, 2)->tab[0].x, interlettre ? 51 : 0);
  }
}

TEST_F(PoliceTest, IndexThreeKeepsTheFirstTwoArraysAndRedoesTheRest) {
  o_font_afficher cat(dir_.string());
  o_listtabpt out, frais;
  poser(cat, "AAAAA", out);
  ASSERT_EQ(out.count(), 5);
  node* premier = out.at(0);
  node* second = out.at(1);
  node* troisieme = out.at(2);
  r_af af;
  af.index = 3;
  poser(cat, "AABeB", out, af);
  poser(cat, "AABeB", frais);
  ASSERT_EQ(out.count(), 5);
  EXPECT_EQ(out.at(0), premier);
  EXPECT_EQ(out.at(1), second);
  EXPECT_NE(out.at(2), troisieme);
  for (int i = 2; i < 5; ++i) EXPECT_EQ(tableau(out, i)->tab[0].x, tableau(frais, i)->tab[0].x) << i;
}

TEST_F(PoliceTest, MissingGlyphFallsBackToAAndWithoutAStops) {
  o_font_afficher cat(dir_.string());
  o_listtabpt out;
  poser(cat, "Q", out);
  ASSERT_EQ(out.count(), 1);
  EXPECT_EQ(tableau(out, 0)->Npt, 5);  // the square of "A"
  EXPECT_FALSE(cat.quel_nom_dos("essai")->police->Caractere_present('Q'));

  ecrire("essai.fav", "Sans A\r\nbase=800\r\nhaute=0\r\nbasse=1000\r\ncar=66\r\nElements:\r\n"
                      "point:0,500\r\nline:500,500\r\npoly:0,0\r\n:end\r\n");
  o_font_afficher sans_a(dir_.string());
  o_listtabpt court;
  r_paf r{{}, "Sans A"};
  r.raf.taille = 12;
  r.raf.texte = "BBQB";
  sans_a.xy(r, court);
  EXPECT_EQ(court.count(), 2);  // stops before the "Q"
}

TEST_F(PoliceTest, EmptyGlyphGivesOnePointOnTheBaseLine) {
  o_font_afficher cat(dir_.string());
  o_listtabpt out;
  poser(cat, "Z", out);
  ASSERT_EQ(out.count(), 1);
  const o_tabpt* z = tableau(out, 0);
  ASSERT_EQ(z->Npt, 1);
  // Z keeps the profiles of the glyph before it in the file ("B": 0 .. 500).
  EXPECT_EQ(z->tab[0].x, 1000 + 128);  // round(500 x 0.255) + pen
  EXPECT_EQ(z->tab[0].y, 5000);
}

TEST_F(PoliceTest, FrameAndDownwardLayout) {
  o_font_afficher cat(dir_.string());
  r_af af;
  af.encadrer = true;
  af.filet = 20;
  o_listtabpt out;
  poser(cat, "B", out, af);
  const o_tabpt* b = tableau(out, 0);
  ASSERT_EQ(b->nw, 2);
  // The bar: (1000, top + 128) to (1128, top + 128), top = 4796.
  const T2DPOINT* cadre = b->tab + b->tabw[0];
  EXPECT_EQ(b->tabw[1], 6);
  EXPECT_EQ(cadre[0].x, 1000 - 20);
  EXPECT_EQ(cadre[0].y, 4796 + 128 - 20);
  EXPECT_EQ(cadre[2].x, 1128 + 20);
  EXPECT_EQ(cadre[2].y, 4796 + 128 + 20);

  r_af bas;
  bas.descendant = true;
  o_listtabpt col;
  poser(cat, "AA", col, bas);
  EXPECT_EQ(tableau(col, 1)->tab[0].x, tableau(col, 0)->tab[0].x);
  EXPECT_EQ(tableau(col, 1)->tab[0].y - tableau(col, 0)->tab[0].y, 204);  // round(800 x 0.255)
}

TEST_F(PoliceTest, SingleGlyphIsDrawnCentredOnlyWhenTheFontHasIt) {
  o_font_afficher cat(dir_.string());
  Tnom_dos* e = cat.quel_nom_dos("essai");
  cat.lecture_police(*e);
  o_police& p = *e->police;
  test_support::ToileOptions o;
  o.gdiplus = test_support::ToileOptions::GdiPlus::net;
  test_support::Toile toile(100, 100, o);
  p.Rozo(toile.g(), 'Q', 0.04, RGB(255, 0, 0), TRect{0, 0, 100, 100});
  EXPECT_EQ(toile.encres(), 0);  // no fallback to "A"
  p.Rozo(toile.g(), 'A', 0.04, RGB(255, 0, 0), TRect{0, 0, 100, 100});
  const RECT b = toile.boite();
  EXPECT_GT(toile.compte(RGB(255, 0, 0)), 0);
  EXPECT_NEAR((b.left + b.right) / 2.0, 50, 1);
  EXPECT_NEAR((b.top + b.bottom) / 2.0, 50, 1);
  // A glyph that encloses no area (the bar "B") shows by its stroke.
  test_support::Toile barre(100, 100, o);
  p.Rozo(barre.g(), 'B', 0.04, RGB(255, 0, 0), TRect{0, 0, 100, 100});
  EXPECT_GT(barre.compte(RGB(255, 0, 0)), 10);
  EXPECT_TRUE(p.Is_valid_caractere('A'));
  EXPECT_FALSE(p.Is_valid_caractere('Z'));  // empty
  EXPECT_FALSE(p.Is_valid_caractere('Q'));  // absent
}

TEST(Font2List, UnsortedListIsScannedAndMissingCodesFallBack) {
  font2List l;
  t_profil p;
  for (std::uint8_t c : {'z', 'B', 'a', 'Q'}) l.insert(new carlist(c, p, p));
  for (std::uint8_t c : {'z', 'B', 'a', 'Q'}) {
    ASSERT_NE(l.adr_car_nil(c), nullptr) << c;
    EXPECT_EQ(l.adr_car_nil(c)->car, c);
  }
  EXPECT_EQ(l.adr_car_nil('A'), nullptr);
  EXPECT_EQ(l.adr_car('x'), nullptr);
  l.insert(new carlist('A', p, p));
  EXPECT_EQ(l.adr_car('x')->car, 'A');
  EXPECT_EQ(font2List().adr_car('A'), nullptr);
}

TEST(PolicesAuDemarrage, TheCatalogueOfTheProgramFolderGoesToTheTextDialog) {
  initialiser_les_polices();
  ASSERT_NE(font_catalogue, nullptr);
  o_font_afficher* premier = font_catalogue;
  initialiser_les_polices();
  EXPECT_EQ(font_catalogue, premier);  // once
  ASSERT_NE(font_catalogue->quel_nom_dos("Simplex"), nullptr);
  ASSERT_NE(ppr.Rec_text.list_fonte, nullptr);
  EXPECT_EQ(ppr.Rec_text.list_fonte->Count(), font_catalogue->count());
  EXPECT_EQ(ppr.Rec_text.selection_fonte, 0);
}

TEST(Font2List, ListingTexts) {
  t_profil g, d;
  g.a = 7;
  d.dd = -12;
  carlist c('A', g, d);
  std::string zeros;
  for (int i = 0; i < 14; ++i) zeros += "   0";
  EXPECT_EQ(c.Listage(), "Car A>   7" + zeros + " -12");
  o_police p(800, 0, 400, 1000);
  EXPECT_EQ(p.Listage(), "Police:  800   0 4001000");
}

// ---- the font shipped with the program --------------------------------------------------------

const std::string& jeu_francais() {
  static const std::string s = [] {
    std::string t;
    for (int c = 32; c < 127; ++c) t += char(c);
    // àâäçéèêëîïôöùûüÿ, their capitals, œŒæÆ«»°€ in Windows-1252.
    for (int c : {0xE0, 0xE2, 0xE4, 0xE7, 0xE9, 0xE8, 0xEA, 0xEB, 0xEE, 0xEF, 0xF4, 0xF6, 0xF9, 0xFB, 0xFC, 0xFF,
                  0xC0, 0xC2, 0xC4, 0xC7, 0xC9, 0xC8, 0xCA, 0xCB, 0xCE, 0xCF, 0xD4, 0xD6, 0xD9, 0xDB, 0xDC, 0x9F,
                  0x9C, 0x8C, 0xE6, 0xC6, 0xAB, 0xBB, 0xB0, 0x80})
      t += char(c);
    return t;
  }();
  return s;
}

// The shipped font, read from a copy of its own: reading a font writes its
// binary twin beside it, which belongs neither in the sources nor in a
// folder other test processes read at the same time.
std::string copie_de_la_police_livree(const test_support::TempFolder& dossier) {
  fs::copy_file(std::string(ZIZIRE_SOURCE_DIR) + "/resources/font32/simplex.fav", dossier / "simplex.fav");
  return dossier.path();
}

class PoliceLivree : public ::testing::Test {
 protected:
  PoliceLivree() : cat_(copie_de_la_police_livree(dossier_)) {}
  test_support::TempFolder dossier_{"zizire-police-livree"};
  o_font_afficher cat_;
};

TEST_F(PoliceLivree, CoversTheFrenchCharactersAndLaysThemOutInsideItsHeights) {
  ASSERT_GE(cat_.count(), 1);
  Tnom_dos* e = cat_.entree(0);
  cat_.lecture_police(*e);
  ASSERT_NE(e->police, nullptr);
  o_police& p = *e->police;
  const o_font_repere& h = *p.repere;
  ASSERT_LT(h.haute, h.moyenne);
  ASSERT_LT(h.moyenne, h.base);
  ASSERT_LT(h.base, h.basse);
  for (unsigned char c : jeu_francais()) {
    EXPECT_TRUE(p.Caractere_present(c)) << int(c);
    if (c != ' ') {
      EXPECT_TRUE(p.Is_valid_caractere(c)) << int(c);
    }
  }
  r_af af;
  af.x = 0;
  af.y = 10000;
  af.taille = 40;
  af.texte = jeu_francais();
  o_listtabpt out;
  p.xytc(af, out);
  ASSERT_EQ(out.count(), std::int32_t(af.texte.size()));
  const double k = std::round(40 / 67.571163 * 1438) / h.hauteur_totale();
  const double top = af.y - std::round(h.base * k);
  std::int32_t x_avant = -1;
  for (std::int32_t i = 0; i < out.count(); ++i) {
    const o_tabpt* t = tableau(out, i);
    ASSERT_GT(t->Npt, 0);
    for (std::int32_t j = 0; j < t->Npt; ++j) {
      EXPECT_GE(t->tab[j].y, top + h.haute * k - 1) << i;
      EXPECT_LE(t->tab[j].y, top + h.basse * k + 1) << i;
    }
    // Every character moves the pen rightward.
    TRect r{2147483647, 0, 0, 0};
    for (std::int32_t j = 0; j < t->Npt; ++j) r.left = std::min(r.left, t->tab[j].x);
    if (t->Npt > 1) {
      EXPECT_GT(r.left, x_avant - 40) << i;
      x_avant = r.left;
    }
  }
}

TEST_F(PoliceLivree, FrenchSentenceGolden) {
  // In Windows-1252: "Où ça ? L'été à Noël," and "« Œuvre » : 20 °C, 5 € !".
  const std::string lignes[2] = {"O\xF9 \xE7" "a ? L'\xE9t\xE9 \xE0 No\xEBl,",
                                 "\xAB \x8C" "uvre \xBB : 20 \xB0" "C, 5 \x80 !"};
  ASSERT_NE(cat_.quel_nom_dos("simplex"), nullptr);
  test_support::Toile toile(640, 130);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HGDIOBJ old = SelectObject(toile.dc(), pen);
  for (int l = 0; l < 2; ++l) {
    r_paf r;
    r.nom = "Simplex";
    r.raf.x = 10;
    r.raf.y = 45 + 60 * l;
    r.raf.taille = 2;
    r.raf.texte = lignes[l];
    o_listtabpt out;
    cat_.xy(r, out);
    ASSERT_EQ(out.count(), std::int32_t(r.raf.texte.size()));
    for (std::int32_t i = 0; i < out.count(); ++i) {
      const o_tabpt* t = tableau(out, i);
      std::int32_t debut = 0;
      for (std::int32_t w = 0; w < std::max(t->nw, 1); ++w) {
        const std::int32_t n = t->nw ? t->tabw[w] : t->Npt;
        std::vector<POINT> pts;
        for (std::int32_t j = debut; j < debut + n; ++j) pts.push_back(POINT{t->tab[j].x, t->tab[j].y});
        if (pts.size() > 1) Polyline(toile.dc(), pts.data(), int(pts.size()));
        debut += n;
      }
    }
  }
  SelectObject(toile.dc(), old);
  DeleteObject(pen);
  test_support::expect_golden(toile.surface(), "model/police_baton_phrase");
}

}  // namespace
