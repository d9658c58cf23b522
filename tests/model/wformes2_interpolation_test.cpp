// The blend: its steps (ends, cosine law, colours), its transparency, the
// rosette switch, the ends left untouched by drawing, and its native blocks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/trec_pref.h"
#include "framework/help_pages.h"
#include "model/font_ob2.h"
#include "model/index_color.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "model/wformes2.h"
#include "mstyle_fixture.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/vcl/streams.h"
#include "platform/win/cursors.h"
#include "platform/win/win.h"
#include "pwriters_fixture.h"
#include "support/canvas.h"
#include "support/golden.h"

// Blends of two simple shapes are checked from three sides: the separate step shapes that etapes
// takes out of a blend, the pixels left on a test canvas, and the text or tag records of the
// exporters. carre and disque build the ends with their effects off, so that positions, widths and
// colours come out as exact numbers. The fixture resets the current attributes before each test,
// while the cursor test also changes a global preference and has to put it back itself. RECT is a
// plain struct without a comparison, hence the operator that EXPECT_EQ needs.
static bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace {

// A plain square, filled, without effects.
Tforme_dessin* carre(std::int32_t x, std::int32_t y, std::int32_t c, std::uint32_t pen, std::uint32_t fill,
                     std::int32_t w = 2) {
  Tforme_dessin* f = Tforme_dessin::create_rectangle(x, y, c, c);
  f->Desactiver_tous_les_effets(0);
  f->degrader.degrader = degra_nul;
  f->avec_bordure = false;
  f->mode_tracer = TDM_Ligne;
  f->epaisseur = f->epaisseur_went = w;
  f->couleur_pinceau = pen;
  f->brush1.lbColor = fill;
  f->brush1.lbStyle = BS_SOLID;
  f->calcul();
  return f;
}

// A filled disc (its circle node makes point arrays, which every renderer
// paints).
Tforme_dessin* disque(std::int32_t x, std::int32_t y, std::int32_t r, std::uint32_t c) {
  // x and y are the centre: with x = 40 and r = 20 the disc covers 20 to 60. Pen and fill share
  // one colour, so counting the pixels of that colour takes in the outline as well as the inside.
  Tforme_dessin* f = Tforme_dessin::create_ellipse(x, y, r);
  f->Desactiver_tous_les_effets(0);
  f->degrader.degrader = degra_nul;
  f->avec_bordure = false;
  f->mode_tracer = TDM_Ligne;
  f->epaisseur = f->epaisseur_went = 1;
  f->couleur_pinceau = c;
  f->brush1.lbColor = c;
  f->brush1.lbStyle = BS_SOLID;
  f->calcul();
  return f;
}

struct Enregistreur : node {
  std::vector<std::pair<std::int32_t, std::int32_t>> records;
  void Export_ato_binaire_integer(std::int32_t tag, std::int32_t value) override { records.emplace_back(tag, value); }
  node* Clone() override { return nullptr; }
};

class Interpolation : public ::testing::Test {
 protected:
  void SetUp() override { reset_current_attributes(); }
};

std::vector<std::unique_ptr<Tforme_dessin>> etapes(tforme_Interpolation& b) {
  metalist l;
  b.Popup_differencier_interpolation(&l);
  std::vector<std::unique_ptr<Tforme_dessin>> v;
  while (l.count() > 0) {
    // Extract takes the item out of the list without freeing it, which leaves the unique_ptr as
    // its one owner. Taking the head each time keeps the steps in order, and the loop ends because
    // the list loses one item per turn.
    v.emplace_back(static_cast<Tforme_dessin*>(l.list->Extract(l.at(0))));
  }
  return v;
}

}  // namespace

TEST_F(Interpolation, StepsGoFromTheFirstEndToTheSecond) {
  // The flags after the step count are, in order, hls, exp, sinus and coquillage, as the text
  // block of a blend names them. With all four off the 3 steps lie at shares 0, 1/2 and 1, so x
  // runs 0, 500, 1000 and y is 250 in the middle.
  tforme_Interpolation b(carre(0, 0, 100, RGB(255, 0, 0), RGB(255, 0, 0)),
                         carre(1000, 500, 300, RGB(0, 0, 255), RGB(0, 0, 255), 6), 3, false, false, false, false);
  EXPECT_EQ(b.nom_de_la_forme(), "Interpolation #3");
  // The frame is wider than the two ends: 6 on each side, which is the width of the thicker pen (6
  // against 2).
  EXPECT_EQ(b.rect, (TRect{b.premiere()->rect.left - 6, b.premiere()->rect.top - 6, b.seconde()->rect.right + 6,
                           b.seconde()->rect.bottom + 6}));
  auto v = etapes(b);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0]->x, 0);
  EXPECT_EQ(v[1]->x, 500);
  EXPECT_EQ(v[1]->y, 250);
  EXPECT_EQ(v[2]->x, 1000);
  EXPECT_EQ(v[1]->elements->noeud(2)->x, 200);  // half way between 100 and 300
  EXPECT_EQ(v[0]->couleur_pinceau, RGB(255, 0, 0));
  // Halfway, red and blue are both 127.5, rounded up to 128.
  EXPECT_EQ(v[1]->couleur_pinceau, RGB(128, 0, 128));
  EXPECT_EQ(v[2]->brush1.lbColor, RGB(0, 0, 255));
  EXPECT_EQ(v[1]->epaisseur, 4);
  EXPECT_EQ(v[1]->nom_de_la_forme(), "Origine interpolée 1");

  // Animer gives one step by its number, counted from 0, as a new shape that the caller has to
  // free; 2 is the last of three. Its name differs from that of the same step in the list.
  std::unique_ptr<Tforme_dessin> a(b.Animer(2));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->x, 1000);
  EXPECT_EQ(a->nom_de_la_forme(), "Différencier 2");
}

TEST_F(Interpolation, CosineLawStartsAtTheSecondOriginAndEndsAtTheFirst) {
  tforme_Interpolation b(carre(101, 51, 100, 0, 0), carre(1000, 900, 100, 0, 0), 7, false, false, true, false);
  auto v = etapes(b);
  ASSERT_EQ(v.size(), 7u);
  // With sinus on, step 0 lies at the second end and step 6 at the first. One unit of rounding is
  // allowed at the start, while the arrival must be exact.
  EXPECT_NEAR(v[0]->x, 1000, 1);
  EXPECT_NEAR(v[0]->y, 900, 1);
  EXPECT_EQ(v[6]->x, 101);
  EXPECT_EQ(v[6]->y, 51);
  EXPECT_EQ(v[3]->elements->noeud(0)->x, 0);
}

TEST_F(Interpolation, TwoStepsPaintExactlyTheEnds) {
  tforme_Interpolation b(disque(40, 40, 20, RGB(255, 0, 0)), disque(140, 40, 20, RGB(0, 0, 255)), 2, false, false,
                         false, false);
  test_support::Toile toile(180, 80);
  b.paint(toile.dc(), nullptr);
  EXPECT_GT(toile.compte(RGB(255, 0, 0)), 50);
  EXPECT_GT(toile.compte(RGB(0, 0, 255)), 50);
  EXPECT_EQ(toile.encres(70, 0, 110, 80), 0);  // no step between the ends
  test_support::expect_golden(toile.surface(), "model/wformes2_interpolation_gdi");

  // Below two shapes, only the first end.
  b.nb_forme_intermediaire = 1;
  // A fresh canvas is needed: the first already carries the blue disc, and the count of 0 below
  // would fail on it.
  test_support::Toile une(180, 80);
  b.paint(une.dc(), nullptr);
  EXPECT_GT(une.compte(RGB(255, 0, 0)), 50);
  EXPECT_EQ(une.compte(RGB(0, 0, 255)), 0);
}

TEST_F(Interpolation, TransparencySetsBothPercentages) {
  tforme_Interpolation b(carre(0, 0, 10, 0, 0), carre(0, 0, 10, 0, 0), 2, false, false, false, false);
  // The value is on a scale of 255 and the percentages are whole: 128 / 255 is 50.2 %, kept as 50
  // for both ends.
  b.Set_transparence(128);
  EXPECT_EQ(b.transy_une, 50);
  EXPECT_EQ(b.transy_deux, 50);
  EXPECT_EQ(b.transparent, 128);
}

TEST_F(Interpolation, RenderingLeavesTheFirstEndsStopsAndRosetteNeedsEqualLists) {
  Tforme_dessin* a = carre(20, 20, 40, RGB(255, 0, 0), RGB(255, 0, 0));
  Tforme_dessin* z = carre(120, 20, 40, RGB(0, 0, 255), RGB(0, 0, 255));
  a->rec_relief.activer = -1;
  a->rec_relief.longeur = 10;
  a->rec_relief.col_relief = new T_Col_point_couleur();
  a->rec_relief.col_relief->Add(new T_index_color(0, RGB(1, 2, 3), true));
  a->col_degra = std::make_unique<T_Col_point_couleur>();
  a->col_degra->Add(new T_index_color(0, RGB(4, 5, 6), true));
  // Remembered by address as well as read by content below: a drawing that put an equal copy in
  // place of the list would fail the first check, one that changed a stop in place the second.
  T_Col_point_couleur* relief_avant = a->rec_relief.col_relief;
  T_Col_point_couleur* degra_avant = a->col_degra.get();
  tforme_Interpolation b(a, z, 4, false, false, false, false);
  test_support::ToileOptions o;
  o.gdiplus = test_support::ToileOptions::GdiPlus::lisse;
  test_support::Toile toile(180, 80, o);
  TRect clip{0, 0, 180, 80};
  b.paint(toile.dc(), &clip);
  b.rozo(nullptr, toile.dc(), toile.g(), &clip, 1.0f, false, 0);
  EXPECT_EQ(a->rec_relief.col_relief, relief_avant);
  ASSERT_EQ(a->rec_relief.col_relief->Count(), 1);
  EXPECT_EQ(a->rec_relief.col_relief->stop(0)->color, RGB(1, 2, 3));
  EXPECT_EQ(a->col_degra.get(), degra_avant);
  EXPECT_EQ(a->col_degra->stop(0)->color, RGB(4, 5, 6));
  EXPECT_EQ(a->x, 20);

  EXPECT_FALSE(b.en_cocarde());
  // The blend holds a and z themselves, not copies, so changing them here changes its answer. Each
  // gets its own list and its own stops, equal in content.
  for (Tforme_dessin* e : {a, z}) {
    e->avec_bordure = true;
    e->etape = 3;
    e->bordure = 12;
    e->cocarde_liste = std::make_unique<T_Col_point_couleur>();
    e->cocarde_liste->Add(new T_index_color(0, RGB(0, 0, 0), true));
    e->cocarde_liste->Add(new T_index_color(1000, RGB(0, 200, 0), true));
  }
  EXPECT_TRUE(b.en_cocarde());
  z->cocarde_liste->Add(new T_index_color(500, RGB(9, 9, 9), true));
  EXPECT_FALSE(b.en_cocarde());
}

TEST_F(Interpolation, NativeBlocksWriteOptionsAsDigitsAndTheEndsInOrder) {
  tforme_Interpolation b(carre(0, 0, 10, 0, 0), carre(0, 0, 10, 0, 0), 5, true, false, true, false);
  b.set_name("I");
  b.style_line = 2;
  b.cocarde_liste = std::make_unique<T_Col_point_couleur>();
  b.cocarde_liste->Add(new T_index_color(250, 77, 128, true));
  TMemoryStream m;
  bool flag = false;
  b.Export_ato(&m, flag, nullptr);
  const std::string t = pwriters::texte(m);
  EXPECT_EQ(t.substr(0, t.find("Pos=")),
            "inter{\r\nname=\"I\"\r\ncount=5\r\nhls=1\r\nexp=0\r\nsinus=1\r\ncoquillage=0\r\n"
            "pourcent_une=100\r\npourcent_deux=100\r\nstyle=2\r\nsecond style=0\r\ncount_gradian=1\r\n");
  EXPECT_NE(t.find("Pos=250\r\nColor=77\r\nTrans=128\r\n"), std::string::npos);
  EXPECT_EQ(pwriters::occurrences(t, "count_cocarde="), 0);
  EXPECT_EQ(t.substr(t.size() - 8), "}inter\r\n");

  Enregistreur e;
  b.Export_ato_binaire(&e);
  ASSERT_GE(e.records.size(), 15u);
  EXPECT_EQ(e.records.front(), (std::pair<std::int32_t, std::int32_t>{1400, 1}));
  EXPECT_EQ(e.records[1].first, 2930);
  using R = std::vector<std::pair<std::int32_t, std::int32_t>>;
  // Unlike the text, the binary form writes the stop before the options, and the step count (1409)
  // as the last option, not the first. 1400 opens the block with 1 and closes it with 0. The size
  // check above keeps this counting back of 13 records inside the vector.
  const R fin(e.records.end() - 13, e.records.end());
  EXPECT_EQ(fin, (R{{1420, 250}, {1421, 77}, {1422, 128}, {1401, 100}, {1402, 100}, {1403, 1}, {1404, 0},
                    {1405, 1}, {1406, 0}, {1407, 2}, {1408, 0}, {1409, 5}, {1400, 0}}));
}

TEST_F(Interpolation, CloneTakesTheOptionsAndADeepCopyOfTheEnds) {
  tforme_Interpolation b(carre(0, 0, 10, 0, 0), carre(50, 0, 10, 0, 0), 9, true, true, true, true);
  // Changed after construction, from the 100 a new blend has: a Clone that merely called the
  // constructor again would give 100.
  b.transy_une = 20;
  std::unique_ptr<node> n(b.Clone());
  auto* c = dynamic_cast<tforme_Interpolation*>(n.get());
  ASSERT_TRUE(c);
  EXPECT_EQ(c->nb_forme_intermediaire, 9);
  EXPECT_TRUE(c->check_coquillage);
  EXPECT_EQ(c->transy_une, 20);
  ASSERT_TRUE(c->premiere());
  EXPECT_NE(c->premiere(), b.premiere());
  EXPECT_EQ(c->rect, b.rect);
  std::int32_t k = 0;
  c->Compte_tout(k);
  EXPECT_EQ(k, 2);
}

// Steps with effects are slow: the hourglass shows the share done (the last
// step shows 100 %), on the screen only under the wait-cursor preference, in
// the conversions always; steps without effects leave the cursor alone.
TEST_F(Interpolation, StepsWithEffectsShowTheShareDoneOnTheCursor) {
  Init_cursor();
  const HCURSOR fleche = LoadCursorA(nullptr, IDC_ARROW);
  const HCURSOR cent = Curseur_du_programme("CU_HORL_12");
  // The preference is global and saved for the last line; the checks in the loop are EXPECT, which
  // do not leave the test early, so the restore is reached.
  const LongBool garde = trec_pref.bool_check_afficher_le_curseur_d_attente;
  struct Cas {
    const char* quoi;
    bool relief, preference;
    bool ecran;  // painted, else converted into separate shapes
    HCURSOR attendu;
  } cas[] = {
      {"screen, preference off", true, false, true, fleche},
      {"screen, preference on", true, true, true, cent},
      {"conversion", true, false, false, cent},
      {"no effect", false, true, true, fleche},
      {"no effect, conversion", false, true, false, fleche},
  };
  for (const Cas& c : cas) {
    tforme_Interpolation b(disque(40, 40, 20, RGB(255, 0, 0)), disque(140, 40, 20, RGB(0, 0, 255)), 3, false,
                           false, false, false);
    b.premiere()->rec_relief.activer = c.relief ? 1 : 0;
    trec_pref.bool_check_afficher_le_curseur_d_attente = c.preference ? 1 : 0;
    // The arrow is put back before each case, because the hourglass stays up after the work and
    // would be read again in the next one.
    SetCursor(fleche);
    if (c.ecran) {
      test_support::Toile toile(180, 80);
      b.paint(toile.dc(), nullptr);
    } else {
      etapes(b);
    }
    EXPECT_EQ(GetCursor(), c.attendu) << c.quoi;
  }
  trec_pref.bool_check_afficher_le_curseur_d_attente = garde;
}
