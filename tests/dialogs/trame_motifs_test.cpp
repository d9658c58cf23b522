// The hatch pattern reader, the pattern list and the vector hatching of a
// shape: a small hand-written ".pat" file, a filled rectangle, the lines
// the hatching adds to a layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>  // getpid

#include "dialogs/trame_motifs.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/col_plan_fixture.h"  // tests/model: DocumentTest
#include "model/font_ob2.h"  // elementlist
#include "model/selection_list.h"
#include "model/tforme_dessin.h"
#include "platform/system/paths.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"  // TBitmap
#include "model/dxf_file.h"  // TDXF_File
#include "support/checkers.h"  // verifier_dxf
#include "support/canvas.h"    // Toile
#include "support/checks.h"    // running_under_ci
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace {

std::string fixture(const std::string& nom) { return std::string(ZIZIRE_TEST_DATA) + "/dialogs/trames/" + nom; }

// Each test starts from an empty pattern collection, a fixed colour table and a new drawing plan.
// The collection, the colours and the chosen pattern name live outside the fixture and are shared
// between tests, so a test that left them filled would change what the next one finds by name.
class TrameMotifs : public document::DocumentTest {
 protected:
  void SetUp() override {
    document::DocumentTest::SetUp();
    collection_des_motifs().DeleteAll();
    // COLORREF values are 0x00BBGGRR, so these are black, blue, red and green. The colour
    // assertions below depend on this order: the first family is black, the second blue.
    couleurs_des_motifs() = {0x000000, 0xFF0000, 0x0000FF, 0x00FF00};
  }
  void TearDown() override {
    collection_des_motifs().DeleteAll();
    nom_de_la_trame_choisie.clear();
    document::DocumentTest::TearDown();
  }
  // A filled rectangle path of w x h twips at (x, y), appended to the layer.
  Tforme_dessin* rectangle(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    TCalque* c = calque();
    c->Ds_Start_path(x, y);
    // The points are offsets from the starting point, not from the previous point: (w, 0), (w, h),
    // (0, h) are the other three corners. For rectangle(2000, 3000, 1440, 720) the right edge is
    // therefore at x = 3440.
    c->Ds_Add_ligne(w, 0);
    c->Ds_Add_ligne(w, h);
    c->Ds_Add_ligne(0, h);
    c->Ds_Close_path();
    c->Ds_Set_Fill_color(0x80C0FF);
    c->Ds_Add_ce_chemin();
    // The pointer is the layer's own last element, which tests use as the shape to hatch; they
    // never delete it.
    return c->Ds_chemin();
  }
  TCalque* calque() { return plan_.Get_calque_actif(); }
  // A pattern of one family, as a file line would give it.
  T_Trame_Liste* motif(const std::string& nom, const std::string& ligne) {
    auto* t = new T_Trame_Liste;
    t->motif_name = nom;
    // A rejected line fails the test but does not stop it, so the pattern is still inserted, with
    // no family.
    EXPECT_TRUE(Parse_and_decode_this_ligne(*t, ligne));
    // The collection holds this very pointer, not a copy: tests add further families through the
    // returned pointer after the insertion. DeleteAll in TearDown empties the collection, so the
    // pointer must not outlive the test.
    collection_des_motifs().insert(t);
    return t;
  }
  struct Segment {
    TPoint a, b;
    COLORREF couleur;
  };
  // The path elements from index `depuis` on, as segments (absolute).
  std::vector<Segment> segments(std::int32_t depuis) {
    std::vector<Segment> s;
    for (std::int32_t i = depuis; i < calque()->count(); ++i) {
      auto* f = dynamic_cast<Tforme_dessin*>(calque()->forme(i));
      // Elements that are not paths, or that have no second node, are skipped without a failure; a
      // test that counts segments sees them only as a smaller total.
      if (f == nullptr || f->elements->count() < 2) continue;
      const TestNode* n = f->elements->noeud(1);
      // Node 1 is stored relative to the path's origin, hence the addition of f->x and f->y. The
      // colour is the pen's, since a hatch line takes its family's colour there.
      s.push_back({TPoint{f->x, f->y}, TPoint{f->x + n->x, f->y + n->y}, f->couleur_pinceau});
    }
    return s;
  }
  tcol_plan plan_;
};

TEST_F(TrameMotifs, TheReaderDecodesHeadersDataLinesAndComments) {
  // A local list, apart from the shared collection, so the counts below come from this file alone.
  T_collection_motif liste;
  const Tlecture_pattern r = Lire_un_fichier_pattern(fixture("petit.pat"), liste);
  EXPECT_TRUE(r.existe);
  EXPECT_EQ(r.lignes_rejetees, 1) << "only the malformed line is dropped";
  ASSERT_EQ(liste.count(), 5);
  T_Trame_Liste* l45 = liste.Trouver("LIGNES45,Lignes à 45 degrés");
  ASSERT_NE(l45, nullptr) << "the name keeps the comma and the description";
  ASSERT_EQ(l45->count(), 1);
  const T_Trame_element& e = *l45->famille(0);
  EXPECT_EQ(e.Angle, 45);
  EXPECT_EQ(e.X_Origin, 0);
  EXPECT_EQ(e.Y_Origin, 0);
  EXPECT_EQ(e.Delta_x, 0);
  // 0.125 and the other fractions compared here are exact in binary, which is why EXPECT_EQ can be
  // used on doubles.
  EXPECT_EQ(e.Delta_y, 0.125);
  EXPECT_EQ(e.Dash_1, 0);
  EXPECT_EQ(liste.Trouver("TROIS,Trois familles et une quatrième")->count(), 4)
      << "the line of blanks among them and the single-semicolon line after them are no families";
  const T_Trame_element& longue = *liste.Trouver("LONGUE,Neuf nombres")->famille(0);
  EXPECT_EQ(longue.Angle, 30);
  EXPECT_EQ(longue.Dash_1, 5);
  EXPECT_EQ(longue.Dash_2, -6) << "nine numbers keep seven";
  const T_Trame_element& courte = *liste.Trouver("COURTE")->famille(0);
  EXPECT_EQ(courte.Angle, 12);
  EXPECT_EQ(courte.X_Origin, -0.5);
  EXPECT_EQ(courte.Y_Origin, 0.5);
  EXPECT_EQ(courte.Delta_y, 0);
  const T_Trame_Liste* faute = liste.Trouver("FAUTE,Une ligne malformée");
  ASSERT_EQ(faute->count(), 1) << "reading goes on after a malformed line";
  EXPECT_EQ(faute->famille(0)->Delta_y, 0.5);
}

TEST_F(TrameMotifs, DataLineDecoding) {
  // The fields read in the order angle, X origin, Y origin, Delta_x, Delta_y, so the fifth number
  // is the one checked as delta_y. In ",,,,7" four empty fields come first and 7 lands there. The
  // angle and step of the rejected rows are never compared.
  struct Cas {
    const char* ligne;
    bool lue;
    double angle, delta_y;
  } cas[] = {
      {"1 2, 0, 0, 0, 3", true, 12, 3},     // a blank inside a number is skipped
      {"+45,0,0,0,-.5", true, 45, -0.5},    // "+" is skipped
      {",,,,7", true, 0, 7},                // empty fields are 0
      {"abc", true, 0, 0},                  // no number: a family of zeros
      {"0,0,0,0,5-", false, 0, 0},
      {"0,0,0,0,-", false, 0, 0},
      {"0,0,0,0,.", false, 0, 0},
  };
  for (const Cas& c : cas) {
    T_Trame_Liste t;
    EXPECT_EQ(Parse_and_decode_this_ligne(t, c.ligne), c.lue) << c.ligne;
    // A rejected line must leave no half-read family behind. The assertion also guards famille(0)
    // below, which needs one family to exist.
    ASSERT_EQ(t.count(), c.lue ? 1 : 0) << c.ligne;
    if (!c.lue) continue;
    EXPECT_EQ(t.famille(0)->Angle, c.angle) << c.ligne;
    EXPECT_EQ(t.famille(0)->Delta_y, c.delta_y) << c.ligne;
  }
}

TEST_F(TrameMotifs, AppendedFilesGoToTheUsersFileAndAreReadAfterTheShippedOne) {
  ASSERT_TRUE(Ajouter_le_fichier_pattern(fixture("petit.pat")));
  ASSERT_TRUE(Ajouter_le_fichier_pattern(fixture("petit.pat")));
  // The file has five headers and was appended twice: 2 x 5 = 10.
  EXPECT_EQ(Entetes_du_fichier_pattern(Fichier_pattern_de_l_utilisateur()).size(), 10u);
  T_collection_motif liste;
  Lire_un_fichier_pattern(Fichier_pattern_de_l_utilisateur(), liste);
  EXPECT_EQ(liste.count(), 10) << "both copies are listed";
  // COURTE is the fourth pattern of the file, so its copies stand at indexes 3 and 8, and the
  // lookup must return index 3.
  EXPECT_EQ(liste.Trouver("COURTE"), liste.at(3)) << "a name lookup finds the first";
  std::string echec;
  EXPECT_FALSE(Ajouter_le_fichier_pattern(fixture("absent.pat"), &echec));
  EXPECT_NE(echec.find("absent.pat"), std::string::npos) << echec;
  EXPECT_NE(echec.find("No such file"), std::string::npos) << "with its cause: " << echec;
  // The user's file that cannot be written is named by its real path.
  const std::string utilisateur = platform::data_dir() + "/acad.pat";
  EXPECT_EQ(Fichier_pattern_de_l_utilisateur(), utilisateur);
  std::filesystem::remove(utilisateur);
  // A directory with the file's name makes opening it for writing fail whatever the user's rights.
  // The file left by the two appends has to be removed first, or the directory could not be
  // created.
  std::filesystem::create_directory(utilisateur);
  EXPECT_FALSE(Ajouter_le_fichier_pattern(fixture("petit.pat"), &echec));
  // rfind with position 0 is a "starts with" test: the message must open with the quoted path.
  EXPECT_EQ(echec.rfind("\"" + utilisateur + "\" : ", 0), 0u) << echec;
  std::filesystem::remove(utilisateur);
}

// The pixel motifs of a folder: "bitmap_j_i.bmp", i = 0 first, then 1, j
// from 0 to 31 within each; a motif whose top-left 32 x 32 square is all
// white is left out, whatever lies beyond it.
TEST_F(TrameMotifs, PixelMotifsAreReadInTheirOrderAndAllWhiteOnesLeftOut) {
  // The process id keeps test programs running at the same time out of each other's folder.
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("motifs_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  // A white square of `cote` pixels, one black pixel at (x, y) unless x < 0.
  auto motif = [&](const std::string& nom, int cote, int x, int y) {
    TBitmap b(cote, cote);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ ancien = SelectObject(dc, b.Handle());
    PatBlt(dc, 0, 0, cote, cote, WHITENESS);
    if (x >= 0) SetPixel(dc, x, y, RGB(0, 0, 0));
    // The bitmap is taken out of the device context before the context is deleted and before the
    // picture is saved.
    SelectObject(dc, ancien);
    DeleteDC(dc);
    b.SaveToFile((dossier / nom).string());
  };
  // The files are written out of the expected order, so the result cannot pass by following the
  // order of creation.
  motif("bitmap_3_1.bmp", 32, 0, 0);
  motif("bitmap_5_0.bmp", 32, 31, 31);
  motif("bitmap_0_0.bmp", 32, -1, 0);   // all white
  motif("bitmap_7_0.bmp", 48, 40, 40);  // white where it counts
  motif("bitmap_32_0.bmp", 32, 0, 0);   // past the last j
  T_collection_motif liste;
  Remplir_la_liste_box_de_trame_pixeliser(liste, dossier.string() + "/");
  std::vector<std::string> noms;
  for (std::int32_t i = 0; i < liste.count(); ++i)
    if (auto* b = dynamic_cast<T_Bitmap_Liste*>(liste.at(i))) {
      noms.push_back(std::filesystem::path(b->le_nom_au_motif).filename().string());
      EXPECT_FALSE(b->un_bitmap->Empty()) << noms.back();
    }
  // i = 0 comes first and leaves only j = 5, as 0 and 7 are white in their top-left square; i = 1
  // then gives j = 3. The file with j = 32 is never reached.
  EXPECT_EQ(noms, (std::vector<std::string>{"bitmap_5_0.bmp", "bitmap_3_1.bmp"}));
  std::filesystem::remove_all(dossier);
}

TEST_F(TrameMotifs, AHorizontalFamilyCutsARectangleEvery625Twips) {
  Tforme_dessin* r = rectangle(2000, 3000, 1440, 720);
  const TRect avant = r->rrect();
  // The first row is 50 twips (origin 0.1 x 500) below the frame's top.
  motif("H", "0, 0,.1, 0,.125");
  nom_de_la_trame_choisie = "H";
  const std::int32_t n0 = calque()->count();
  ASSERT_TRUE(Appliquer_une_trame(r, calque(), 1.0));
  const auto s = segments(n0);
  ASSERT_EQ(s.size(), 2u) << "rows top + 50 and top + 675 cross the shape, top + 1300 is below it";
  for (std::size_t i = 0; i < s.size(); ++i) {
    EXPECT_EQ(s[i].a.y, r->top() + 50 + std::int32_t(625 * i)) << i;
    EXPECT_EQ(s[i].a.y, s[i].b.y) << "horizontal";
    // The minimum and maximum leave the drawing direction of a line free; only its extent is
    // checked, to within 20 twips.
    EXPECT_NEAR(std::max(s[i].a.x, s[i].b.x), 3440, 20) << "from near the right edge";
    EXPECT_NEAR(std::min(s[i].a.x, s[i].b.x), 2000, 20) << "to just past the left edge";
    EXPECT_EQ(s[i].couleur, 0x000000u);
  }
  EXPECT_EQ(r->rrect().left, avant.left) << "the shape is unchanged";
  EXPECT_EQ(r->rrect().bottom, avant.bottom);
  // The shape still stands just before the first added line, so hatching neither replaced nor
  // moved it.
  EXPECT_EQ(calque()->at(n0 - 1), r);
}

TEST_F(TrameMotifs, TheLargePreviewOfASquareGridShowsBothFamiliesAcrossTheBox) {
  // "QUADRILLAGE": horizontal lines in the first colour, vertical lines in
  // the second, both across the box, with GDI pens and centred lines alike.
  T_Trame_Liste* t = motif("QUADRILLAGE", "0, 0,0, 0,.125");
  ASSERT_TRUE(Parse_and_decode_this_ligne(*t, "90, 0,0, 0,.125"));
  for (bool centre : {false, true}) {
    SCOPED_TRACE(centre ? "centred" : "from the running point");
    test_support::Toile toile(240, 120);
    collection_des_motifs().Rozo_this_element(toile.dc(), "QUADRILLAGE", 120, 60, 1.0, 400, centre);
    // The bounds start inverted. If no pixel of the second colour is drawn, gauche stays 240 and
    // droite -1, and the checks below fail.
    std::int32_t gauche = 240, droite = -1, haut = 120, bas = -1;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 240; ++x)
        if (toile.at(x, y) == 0xFF0000) {
          gauche = std::min(gauche, x), droite = std::max(droite, x);
          haut = std::min(haut, y), bas = std::max(bas, y);
        }
    EXPECT_LT(gauche, 8) << "vertical lines from the left edge";
    EXPECT_GT(droite, 231) << "to the right edge";
    EXPECT_LE(haut, 0);
    EXPECT_GE(bas, 59) << "down to the box's centre at least";
    EXPECT_GT(toile.compte(0xFF0000), 30 * 50);
    EXPECT_GT(toile.compte(0x000000), 0) << "and the horizontal family";
  }
}

TEST_F(TrameMotifs, FamiliesTakeColoursOneTwoThreeThenOneAgain) {
  Tforme_dessin* r = rectangle(0, 0, 2000, 2000);
  T_Trame_Liste* t = motif("Q", "0,0,0,0,.2");
  for (const char* l : {"90,0,0,0,.2", "45,0,0,0,.2", "0,0,0,0,.3"}) Parse_and_decode_this_ligne(*t, l);
  nom_de_la_trame_choisie = "Q";
  const std::int32_t n0 = calque()->count();
  Appliquer_une_trame(r, calque(), 1.0);
  std::set<COLORREF> vues;
  // The set keeps each colour once. The families take table entries 0, 1, 2 and 0 again, so four
  // families show three colours and green stays out.
  for (const Segment& s : segments(n0)) vues.insert(s.couleur);
  EXPECT_EQ(vues, (std::set<COLORREF>{0x000000, 0xFF0000, 0x0000FF})) << "the fourth colour is never used";
}

TEST_F(TrameMotifs, FamiliesWhoseScanWouldNeverEndAreSkipped) {
  Tforme_dessin* r = rectangle(0, 0, 1000, 1000);
  T_Trame_Liste* t = motif("Z", "0,0,0,0,0");            // no step
  // "30" leaves the step at 0, like the first family. 200 and -30 have a usable step of .2 and are
  // skipped for their angle. With "0,0,0,0,0" that makes the four skipped families.
  for (const char* l : {"30", "200,0,0,0,.2", "-30,0,0,0,.2", "0,0,.2,0,.5"}) Parse_and_decode_this_ligne(*t, l);
  nom_de_la_trame_choisie = "Z";
  std::int32_t sautees = 0;
  const std::int32_t n0 = calque()->count();
  ASSERT_TRUE(Appliquer_une_trame(r, calque(), 1.0, &sautees));
  EXPECT_EQ(sautees, 4);
  // The step .5 is 2500 twips, more than the square's 1000, so only the row at the origin, .2 x
  // 500 = 100, crosses it.
  EXPECT_EQ(segments(n0).size(), 1u) << "the last family still hatches (its row at top + 100)";
}

TEST_F(TrameMotifs, TheSelectionIsHatchedAndTheNewLinesJoinIt) {
  rectangle(0, 0, 1000, 1000);
  rectangle(3000, 0, 1000, 1000);
  calque()->Ajoute_un_index(0);
  calque()->Ajoute_un_index(1);
  motif("H", "0, 0,0, 0,.1");
  nom_de_la_trame_choisie = "H";
  EXPECT_EQ(Appliquer_cette_trame_vectorielle_de_son_motif_a_la_selection(calque(), calque(), true, 1.0), 0);
  const std::int32_t lignes = calque()->count() - 2;
  // The step .1 is 500 twips, which puts two rows on a square 1000 twips high: 2 x 2 = 4.
  EXPECT_EQ(lignes, 4) << "two rows on each square";
  EXPECT_EQ(calque()->count_sel(), calque()->count()) << "the squares stay selected, the lines join them";
  nom_de_la_trame_choisie = "absent";
  Appliquer_cette_trame_vectorielle_de_son_motif_a_la_selection(calque(), calque(), false, 1.0);
  EXPECT_EQ(calque()->count(), lignes + 2) << "a missing pattern adds nothing";
}

TEST_F(TrameMotifs, HatchLinesExportedToDxfPassTheStrictReader) {
  Tforme_dessin* r = rectangle(0, 0, 3000, 2000);
  motif("X", "45,0,0,0,.125");
  Parse_and_decode_this_ligne(*collection_des_motifs().Trouver("X"), "135,0,0,0,.125");
  nom_de_la_trame_choisie = "X";
  ASSERT_TRUE(Appliquer_une_trame(r, calque(), 1.0));
  // Makes sure the export has many lines to write, so that the check of the file says something
  // about hatching.
  ASSERT_GT(calque()->count(), 10);
  const std::string f = dirs_.root() + "/hachures.dxf";
  {
    // The block ends the writer's life before the checker opens the file.
    TDXF_File dxf(f);
    dxf.write_header(16838);
    plan_.DXF_Out(nullptr, &dxf, nullptr);
    dxf.write_end_of_file(0);
  }
  std::string sortie;
  const int audit = test_support::verifier_dxf(f, &sortie);
  // A result of -1 is tolerated on a developer's machine but fails under continuous integration;
  // any other non-zero result fails everywhere.
  if (audit != -1 || test_support::running_under_ci()) {
    EXPECT_EQ(audit, 0) << sortie;
  }
}

}  // namespace
