// The group shape and its small specialisations: the frame, the passing on
// of operations, the border pass and the mask, the drag outline, the
// native text and binary blocks, the numbered marker and the mirror groups.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "col_plan_fixture.h"
#include "foundation/u_fast_bitmap_db.h"
#include "framework/help_pages.h"
#include "platform/win/cursors.h"
#include "platform/win/win.h"
#include "model/inkscape_stream.h"
#include "model/export_options.h"
#include "model/font_ob2.h"
#include "model/o_tabpt.h"
#include "model/tforme_dessin.h"
#include "model/tformedk.h"
#include "model/tforme_textes.h"
#include "model/wformes2.h"
#include "mstyle_fixture.h"
#include "platform/base/surface.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/sysutils.h"
#include "pwriters_fixture.h"
#include "support/canvas.h"
#include "support/golden.h"
#include "model/disque_window_base_globals.h"

// Fills groups with members that write each request into a shared journal, together with the
// widths, colours or cursor they see at that moment. This makes visible what a group sets on a
// member for the length of a pass and puts back afterwards, and in which order the members are
// served. Other tests compare the exported text and binary records, or use real shapes where
// outlines, pixels or reference pictures matter. Several tests change globals such as
// DecimalSeparator, origine_zorid or rec_svg and must restore them themselves.
static bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace {

// A member that notes what is asked of it in a shared journal.
struct Membre : TForme {
  Membre(std::vector<std::string>& j, std::string n, std::int32_t x1 = 0, std::int32_t y1 = 0,
         std::int32_t x2 = 10, std::int32_t y2 = 10)
      : TForme(x1, y1, x2, y2), journal(j), nom(std::move(n)) {}
  std::vector<std::string>& journal;
  std::string nom;
  void note(const std::string& quoi) { journal.push_back(nom + ":" + quoi); }
  // Notes the values at the time of the call, not those the member had before: a group changes
  // widths, colour and the border flag for each pass, and here they can be seen.
  void paint(HDC, TRect*) override {
    note("paint w=" + std::to_string(epaisseur) + "/" + std::to_string(epaisseur_went) + " c=" +
         std::to_string(couleur_pinceau) + (avec_bordure ? " bordure" : ""));
  }
  void rozo(void*, HDC, Gdiplus::Graphics*, TRect*, float, bool, std::uint32_t) override {
    note("rozo w=" + std::to_string(epaisseur) + " t=" + std::to_string(transparent));
  }
  void paint_deplacement(HDC) override { note("drag"); }
  void Export_ato(TStream* s, bool&, HWND) override {
    // A member of this name fails before it has written anything, to show how a group's export
    // gets past it.
    if (nom == "casse") throw std::runtime_error("member failed");
    write_crlf_line(s, "<" + nom + ">");
  }
  // The value is the length of the name, enough to tell "a" (1) from "bb" (2) in the records.
  void Export_ato_binaire(node* out) override { out->Export_ato_binaire_integer(7000, std::int32_t(nom.size())); }
  void deplace(std::int32_t dx, std::int32_t dy) override {
    note("deplace");
    TForme::deplace(dx, dy);
  }
  void Set_couleur_pinceau(std::uint32_t c) override { note("pen " + std::to_string(c)); }
  void get_hachure() override {
    std::string frame = "?";
    // Names the cursor shown while this member is at work. The share drops its fraction: 33 % of
    // 12 is 3.96 and gives frame 3, which is not in this list and reads "?". Rounding to the
    // nearest would give 4, and 8 for 66 %, which are listed and would show.
    for (const char* f : {"CU_HORL_00", "CU_HORL_04", "CU_HORL_06", "CU_HORL_08", "CU_HORL_12"})
      if (GetCursor() == Curseur_du_programme(f)) frame = f;
    note("hachure " + frame);
  }
  node* Clone() override { return new Membre(journal, nom, rect.left, rect.top, rect.right, rect.bottom); }
};

// Records the binary tag/value records an element writes.
struct Enregistreur : node {
  std::vector<std::pair<std::int32_t, std::int32_t>> records;
  void Export_ato_binaire_integer(std::int32_t tag, std::int32_t value) override { records.emplace_back(tag, value); }
  node* Clone() override { return nullptr; }
};

class Groupe : public ::testing::Test {
 protected:
  void SetUp() override { reset_current_attributes(); }
  std::vector<std::string> journal;
  Membre* ajoute(tforme_groupe& g, const std::string& nom, TRect r = {0, 0, 10, 10}) {
    auto* m = new Membre(journal, nom, r.left, r.top, r.right, r.bottom);
    g.groupe->insert(m);
    return m;
  }
};

std::string bloc(tforme_groupe& g) {
  TMemoryStream m;
  bool flag = false;
  g.Export_ato(&m, flag, nullptr);
  return pwriters::texte(m);
}

// A path triangle, not symmetric about any axis.
Tforme_dessin* triangle(std::int32_t x, std::int32_t y) {
  auto* f = new Tforme_dessin(x, y);
  f->Desactiver_tous_les_effets(0);
  f->degrader.degrader = degra_nul;
  f->avec_bordure = false;
  f->mode_tracer = TDM_Ligne;
  f->epaisseur = f->epaisseur_went = 0;
  // Both nodes count from the shape's origin and not from each other: at (1000, 1000) the corners
  // are (1000, 1000), (1300, 1000) and (1000, 1100). With a width of 0 the frame is exactly that
  // of the corners.
  f->elements->insert(new ligneNode(300, 0));
  f->elements->insert(new ligneNode(0, 100));
  f->calcul();
  return f;
}

std::vector<std::pair<double, double>> points(Tforme_dessin& f) {
  std::vector<std::pair<double, double>> v;
  auto* t = f.listtabpt ? dynamic_cast<o_tabpt*>(f.listtabpt->at(0)) : nullptr;
  for (int i = 0; t && i < t->Npt; ++i) v.emplace_back(t->tab[i].x, t->tab[i].y);
  return v;
}

}  // namespace

TEST_F(Groupe, FrameIsTheUnionOfTheMembersAndAnEmptyGroupKeepsItsOwn) {
  tforme_groupe vide(5, 6, 70, 80);
  vide.calcul();
  EXPECT_EQ(vide.rect, (TRect{5, 6, 70, 80}));
  EXPECT_TRUE(vide.vide());

  tforme_groupe g(0, 0, 0, 0);
  ajoute(g, "a", {100, 200, 300, 400});
  ajoute(g, "b", {-50, 250, 120, 900});
  g.calcul();
  EXPECT_EQ(g.rect, (TRect{-50, 200, 300, 900}));
  EXPECT_FALSE(g.vide());

  g.deplace(10, 20);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:deplace", "b:deplace"}));
  EXPECT_EQ(g.rect, (TRect{-40, 220, 310, 920}));
  EXPECT_EQ(g.membre(1)->rect, (TRect{-40, 270, 130, 920}));
}

TEST_F(Groupe, ColoursPassToEveryMemberAndCountsGather) {
  tforme_groupe g(0, 0, 0, 0);
  ajoute(g, "a");
  auto* inner = new tforme_groupe(0, 0, 0, 0);
  ajoute(*inner, "b");
  ajoute(*inner, "c");
  g.groupe->insert(inner);
  g.Set_couleur_pinceau(0x123456);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:pen 1193046", "b:pen 1193046", "c:pen 1193046"}));
  std::int32_t n = 0;
  g.Compte_tout(n);
  EXPECT_EQ(n, 3);
  // Groups count themselves here: 1 for g, 1 for a, then 1 for the inner group and 1 each for b
  // and c, 5 in all. Compte_tout above gives the three plain members, count_tout below the two
  // direct ones.
  EXPECT_EQ(g.Compte_tout_les_groupes(), 1 + 1 + (1 + 1 + 1));
  EXPECT_EQ(g.count_tout(), 2);
  EXPECT_EQ(g.Get_name_sa_specialisation(), "Groupe");
}

// Hatching a group is long: the hourglass shows the share of members done
// as each one starts, and the cursor before it comes back at the end.
TEST_F(Groupe, HatchingShowsThePercentageDoneOnTheCursor) {
  Init_cursor();
  const HCURSOR fleche = LoadCursorA(nullptr, IDC_ARROW);
  SetCursor(fleche);
  tforme_groupe g(0, 0, 0, 0);
  ajoute(g, "a");
  ajoute(g, "b");
  ajoute(g, "c");
  g.get_hachure();
  // 33 % is frame 3, 66 % frame 7, 100 % frame 12.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:hachure ?", "b:hachure ?", "c:hachure CU_HORL_12"}));
  journal.clear();
  // With four members the shares are 25, 50, 75 and 100 %, frames 3, 6, 9 and 12, of which 6 and
  // 12 are among those the member looks for.
  ajoute(g, "d");
  g.get_hachure();
  EXPECT_EQ(journal, (std::vector<std::string>{"a:hachure ?", "b:hachure CU_HORL_06", "c:hachure ?",
                                               "d:hachure CU_HORL_12"}));
  EXPECT_EQ(GetCursor(), fleche);
}

TEST_F(Groupe, BorderPassPaintsFromTheBorderWidthToTheMembersOwn) {
  tforme_groupe g(0, 0, 0, 0);
  Membre* m = ajoute(g, "a");
  m->avec_bordure = true;
  m->bordure = 40;
  m->epaisseur = 10;
  m->epaisseur_went = 12;
  m->etape = 3;
  m->border_color = RGB(0, 0, 0);
  m->couleur_pinceau = RGB(255, 0, 0);
  m->transparent = 99;
  // The width comes down from 40 to 10 in 3 steps of 10, and 40 itself is not painted: 30, 20, 10.
  // Red goes from 0 to 255 in thirds, 85, 170, 255, printed as such because red is the low byte of
  // the colour. The border flag is off during the passes, so no member is painted with its own
  // border on top; it is on again afterwards.
  g.paint(nullptr, nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:paint w=30/30 c=85", "a:paint w=20/20 c=170",
                                               "a:paint w=10/10 c=255"}));
  EXPECT_EQ(m->epaisseur, 10);
  EXPECT_EQ(m->epaisseur_went, 12);
  EXPECT_EQ(m->couleur_pinceau, RGB(255, 0, 0));
  EXPECT_TRUE(m->avec_bordure);

  // GDI+ without a stop list keeps the member's transparency.
  journal.clear();
  g.rozo(nullptr, nullptr, nullptr, nullptr, 1.0f, false, 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:rozo w=30 t=99", "a:rozo w=20 t=99", "a:rozo w=10 t=99"}));
  EXPECT_EQ(m->transparent, 99);

  // No steps: nothing at all.
  m->etape = 0;
  // avec_bordure is still on: with 0 steps the member does not fall back to a plain drawing, in
  // either renderer.
  journal.clear();
  g.paint(nullptr, nullptr);
  g.rozo(nullptr, nullptr, nullptr, nullptr, 1.0f, false, 0);
  EXPECT_TRUE(journal.empty());
}

TEST_F(Groupe, MaskedGroupPaintsTheOthersTwiceAroundTheMaskWhateverTheClip) {
  tforme_groupe g(0, 0, 0, 0, 1);
  ajoute(g, "a", {0, 0, 10, 10});
  ajoute(g, "masque", {0, 0, 10, 10})->fond = 4;
  ajoute(g, "b", {5000, 5000, 5010, 5010});
  // Prepares the drawing modes: in GDI, 7 is R2_XORPEN and 13 is R2_COPYPEN. The others are drawn
  // with XOR, the mask is painted black over them, and they are drawn with XOR again. Outside the
  // mask the two passes cancel and the background returns; inside, XOR on black leaves the colour
  // itself. Both passes therefore have to cover the same members.
  g.cherche_epaisseur();
  EXPECT_EQ(g.membre(0)->rop2, 7);
  EXPECT_EQ(g.membre(1)->rop2, 13);
  EXPECT_EQ(g.membre(1)->brush1.lbColor, 0u);
  TRect clip{0, 0, 100, 100};
  g.paint(nullptr, &clip);
  std::vector<std::string> quoi;
  for (auto& l : journal) quoi.push_back(l.substr(0, l.find(':')));
  EXPECT_EQ(quoi, (std::vector<std::string>{"a", "b", "masque", "a", "b"}));
  g.separer();
  EXPECT_EQ(g.membre(0)->rop2, 13);
  EXPECT_EQ(g.membre(2)->rop2, 13);

  // Without a mask the clip rectangle chooses.
  tforme_groupe h(0, 0, 0, 0);
  ajoute(h, "dedans", {0, 0, 10, 10});
  ajoute(h, "dehors", {5000, 5000, 5010, 5010});
  journal.clear();
  h.paint(nullptr, &clip);
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].substr(0, 7), "dedans:");
}

TEST_F(Groupe, DragOutlineThinsLargeGroups) {
  struct Cas {
    int membres;
    int pas;
  };
  // 99 and 100 fix where the thinning begins: 99 members are all outlined, 100 only every tenth.
  // With 333 the step is 50, so 0, 50 and on to 300, which is 7 outlines.
  for (Cas c : {Cas{99, 1}, Cas{100, 10}, Cas{333, 50}}) {
    journal.clear();
    tforme_groupe g(0, 0, 0, 0);
    for (int i = 0; i < c.membres; ++i) ajoute(g, std::to_string(i));
    g.paint_deplacement(nullptr);
    std::vector<std::string> attendu;
    for (int i = 0; i < c.membres; i += c.pas) attendu.push_back(std::to_string(i) + ":drag");
    EXPECT_EQ(journal, attendu) << c.membres;
  }
}

TEST_F(Groupe, CoordinateLabelsInFixedNotationOfFourDigits) {
  // 20000 twips are 35.2777... cm: four digits give 35.28, shown with three
  // decimals; the program's decimal separator is used.
  const char avant = DecimalSeparator;
  struct Cas {
    char separateur;
    int membres;
    std::array<std::string, 3> attendu;
  };
  for (const Cas& c : {Cas{'.', 1, {"1 élément", "x=35.280 : y=0.000 Cm", "x'=50.800 : y'=2.540 Cm"}},
                       Cas{',', 2, {"2 éléments", "x=35,280 : y=0,000 Cm", "x'=50,800 : y'=2,540 Cm"}}}) {
    DecimalSeparator = c.separateur;
    tforme_groupe g(0, 0, 0, 0);
    // All members have the same rectangle, so their number changes only the first label. 28800
    // twips are 20 inches or 50.8 cm, and 1440 are one inch or 2.54 cm.
    for (int i = 0; i < c.membres; ++i) ajoute(g, std::to_string(i), {20000, 0, 28800, 1440});
    g.calcul();
    EXPECT_EQ(g.textes_des_coordonnees(), c.attendu);
  }
  DecimalSeparator = avant;
}

TEST_F(Groupe, CloneIsAPlainGroupWithADeepCopyAndNoName) {
  tforme_symetrie_horizontale s(0, 0, 0, 0);
  s.set_name("Miroir");
  ajoute(s, "a", {0, 0, 40, 40});
  std::unique_ptr<node> c(s.Clone());
  auto* g = dynamic_cast<tforme_groupe*>(c.get());
  ASSERT_NE(g, nullptr);
  // The dynamic_cast above would accept a mirror group too; typeid of the object itself shows that
  // the copy has become a plain group and no longer mirrors.
  EXPECT_EQ(typeid(*g), typeid(tforme_groupe));
  EXPECT_EQ(g->nom_de_la_forme(), "?");
  ASSERT_EQ(g->nombre_de_membres(), 1);
  EXPECT_NE(g->membre(0), s.membre(0));
  EXPECT_EQ(g->rect, (TRect{0, 0, 40, 40}));
}

TEST_F(Groupe, NativeTextBlocksAreExactAndSkipAFailingMember) {
  tforme_groupe g(0, 0, 0, 0);
  g.set_name("Façade");
  g.plier = true;
  ajoute(g, "a");
  ajoute(g, "casse");
  auto* inner = new tforme_groupe(0, 0, 0, 0);
  ajoute(*inner, "b");
  g.groupe->insert(inner);
  ajoute(g, "c");
  // The container's own pen, fill and transparency follow its header. Each
  // member is followed by the style fields its block leaves out and a new
  // element would not have (these members' gradient settings are all 0).
  const std::string own = "own pen=0\r\nown fill=8421504\r\nown transparency=255\r\n";
  const std::string degrade = "Champs du style{\r\nChamp degrader.pas=0\r\nChamp degrader.angle=0\r\n"
                              "Champ degrader.centrex=0\r\nChamp degrader.centrey=0\r\n";
  const std::string fin = "}Champs du style\r\n";
  // The name is split into two literals because the letters after \xE7 are hexadecimal digits and
  // would be read into the escape. Nothing of "casse" remains, neither its line nor a style block,
  // and the members after it are written as usual.
  EXPECT_EQ(bloc(g), "group{\r\nfold=1\r\nname=\"Fa\xE7" "ade\"\r\n" + own + "<a>\r\n" + degrade + fin +
                         "group{\r\nfold=0\r\nname=\"?\"\r\n" + own + "<b>\r\n" + degrade + fin + "}group\r\n" +
                         degrade + "Champ epaisseur=0\r\nChamp epaisseur=0\r\n" + fin + "<c>\r\n" + degrade + fin +
                         "}group\r\n");

  Tforme_indice i(12, 0, 0, 0, 0);
  ajoute(i, "x");
  // The fold line belongs to the plain group; the marker writes its number instead, and the mirror
  // groups write neither.
  EXPECT_EQ(bloc(i), "index{\r\nname=\"?\"\r\nindice=\"12\"\r\n" + own + "<x>\r\n" + degrade + fin + "}index\r\n");
  tforme_symetrie_horizontale h(0, 0, 0, 0);
  ajoute(h, "x");
  EXPECT_EQ(bloc(h), "symhorizontal{\r\nname=\"?\"\r\n" + own + "<x>\r\n" + degrade + fin + "}symhorizontal\r\n");
  tforme_symetrie_verticale v(0, 0, 0, 0);
  EXPECT_EQ(bloc(v), "symvertical{\r\nname=\"?\"\r\n" + own + "}symvertical\r\n");
}

TEST_F(Groupe, BinaryRecordsFrameTheMembers) {
  using R = std::vector<std::pair<std::int32_t, std::int32_t>>;
  // The records, the string of the container's own fields (595) set apart.
  auto records = [](tforme_groupe& g) {
    Enregistreur e;
    g.Export_ato_binaire(&e);
    R r;
    for (const auto& x : e.records)
      if (x.first != 595) r.push_back(x);
    return r;
  };
  auto propres = [](tforme_groupe& g) {
    Enregistreur e;
    g.Export_ato_binaire(&e);
    std::string t;
    const R& r = e.records;
    for (std::size_t k = 0; k < r.size(); ++k)
      if (r[k].first == 595) {
        // The first record tagged 595 holds the length, and those after it one character each. The
        // second bound keeps the loop inside the records should the length be larger than what
        // follows.
        for (std::int32_t j = 1; j <= r[k].second && k + std::size_t(j) < r.size(); ++j) t += char(r[k + j].second);
        break;
      }
    return t;
  };
  {
    tforme_groupe nomme(0, 0, 0, 0);
    nomme.set_name("Fa\xC3\xA7" "ade");
    nomme.plier = true;
    nomme.couleur_pinceau = 0x112233;
    nomme.brush1.lbColor = 0x445566;
    nomme.transparent = 200;
    // The name goes in as UTF-8, with two bytes for its third letter, and comes out with the
    // single byte E7. The colours are in decimal: 0x112233 is 1122867.
    EXPECT_EQ(propres(nomme), "*Propres du groupe\r\nname=\"Fa\xE7" "ade\"\r\nfold=1\r\nown pen=1122867\r\n"
                              "own fill=4478310\r\nown transparency=200");
  }
  tforme_groupe g(0, 0, 0, 0);
  ajoute(g, "a", {1, 2, 3, 4});
  auto* inner = new tforme_groupe(0, 0, 0, 0);
  ajoute(*inner, "bb", {1, 2, 3, 4});
  g.groupe->insert(inner);
  // Has to reach the inner group as well: built as 0, 0, 0, 0, it is written below with its
  // member's frame 1, 2, 3, 4.
  g.calcul();
  EXPECT_EQ(records(g), (R{{1100, 1}, {2930, 1}, {2931, 2}, {2932, 3}, {2933, 4}, {7000, 1},
                           {1100, 1}, {2930, 1}, {2931, 2}, {2932, 3}, {2933, 4}, {7000, 2}, {1100, 0},
                           {1100, 0}}));
  Tforme_indice i(9, 5, 6, 7, 8);
  EXPECT_EQ(records(i), (R{{1500, 1}, {1501, 9}, {2930, 5}, {2931, 6}, {2932, 7}, {2933, 8}, {1500, 0}}));
  tforme_symetrie_horizontale h(5, 6, 7, 8);
  EXPECT_EQ(records(h), (R{{1200, 1}, {2930, 5}, {2931, 6}, {2932, 7}, {2933, 8}, {1200, 0}}));
  tforme_symetrie_verticale v(5, 6, 7, 8);
  EXPECT_EQ(records(v).front(), (std::pair<std::int32_t, std::int32_t>{1300, 1}));
  EXPECT_EQ(records(v).back(), (std::pair<std::int32_t, std::int32_t>{1300, 0}));
}

TEST_F(Groupe, MirrorGroupMirrorsTheOutlinesOnceHoweverOftenRecalculated) {
  tforme_symetrie_horizontale h(0, 0, 0, 0);
  auto* t = triangle(1000, 1000);
  h.groupe->insert(t);
  h.calcul();
  const auto une_fois = points(*t);
  // A second calcul must give the mirrored outline again; mirroring the result of the first would
  // turn the triangle back. Its lack of symmetry makes such a double turn show in the points.
  h.calcul();
  EXPECT_EQ(points(*t), une_fois);
  EXPECT_EQ(h.rect, (TRect{1000, 1000, 1300, 1100}));
  // The triangle (1000, 1000) (1300, 1000) (1000, 1100) turned about x = 1150.
  using P = std::vector<std::pair<double, double>>;
  ASSERT_GE(une_fois.size(), 3u);
  // x becomes 2 * 1150 - x, so 1000 and 1300 change places, and y stays as it is.
  EXPECT_EQ(P(une_fois.begin(), une_fois.begin() + 3), (P{{1300, 1000}, {1000, 1000}, {1300, 1100}}));
  EXPECT_EQ(t->Getx(), 1000);  // the member's own data is unchanged

  double d = 5;
  EXPECT_TRUE(h.Is_selection(TPoint{h.get_millieu_x(), h.get_millieu_y()}, d));
  EXPECT_EQ(d, 0);
  EXPECT_FALSE(h.Is_selection(TPoint{h.rect.right + 5, h.rect.bottom + 5}, d));
}

TEST_F(Groupe, OwnRendererDrawsOneAxisPerMirrorGroupAndOnlyTheMarkersFrame) {
  auto bmp = std::make_unique<TBitmap>();
  bmp->SetPixelFormat(pf32bit);
  bmp->SetSize(60, 60);
  Tdbbitmap db(bmp.get());
  const TPoint origine = origine_zorid;
  // With the origin at 0 and a scale of 1.0, twips and pixels are the same numbers in the first
  // three cases. The origin is global and is put back at the end.
  origine_zorid = TPoint{0, 0};
  auto compte = [&](COLORREF c) {
    int n = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x) n += db.Getpixel(x, y) == c;
    return n;
  };
  TRect zone{0, 0, 59, 59};
  {
    db.FillRectangle(0, 0, 59, 59, RGB(255, 255, 255));
    tforme_symetrie_verticale v(10, 20, 50, 40);
    v.Zorid(&db, nullptr, 1.0, &zone, &zone);
    // The axis of a vertical mirror is a level line at mid height, y = (20 + 40) / 2 = 30, from x
    // = 10 to 50 inclusive, 41 pixels. Counting over the whole bitmap shows that nothing else is
    // drawn in that colour.
    EXPECT_EQ(compte(RGB(0, 255, 0)), 41);
    for (int x = 10; x <= 50; ++x) EXPECT_EQ(db.Getpixel(x, 30), RGB(0, 255, 0));
  }
  {
    db.FillRectangle(0, 0, 59, 59, RGB(255, 255, 255));
    tforme_symetrie_horizontale h(10, 20, 50, 40);
    h.Zorid(&db, nullptr, 1.0, &zone, &zone);
    EXPECT_EQ(compte(RGB(0, 255, 0)), 21);
    for (int y = 20; y <= 40; ++y) EXPECT_EQ(db.Getpixel(30, y), RGB(0, 255, 0));
  }
  {
    db.FillRectangle(0, 0, 59, 59, RGB(255, 255, 255));
    Tforme_indice i(3, 10, 20, 50, 40);
    ajoute(i, "m", {10, 20, 50, 40});
    i.Zorid(&db, nullptr, 1.0, &zone, &zone);
    EXPECT_EQ(db.Getpixel(10, 30), RGB(249, 117, 96));
    EXPECT_EQ(db.Getpixel(30, 20), RGB(249, 117, 96));
    // The middle stays white: the marker draws the edges of its frame and does not fill it.
    EXPECT_EQ(db.Getpixel(30, 30), RGB(255, 255, 255));
  }
  // At half a pixel the ends round to the even pixel: 12.5 to 12, 22.5 to 22.
  {
    db.FillRectangle(0, 0, 59, 59, RGB(255, 255, 255));
    tforme_symetrie_horizontale h(10, 25, 54, 45);
    // The scale divides: the middle, x = 32, falls on pixel 16, and 12 to 22 make 11 pixels. An
    // end rounded up would colour y = 23, which must stay white.
    h.Zorid(&db, nullptr, 2.0, &zone, &zone);
    for (int y = 12; y <= 22; ++y) EXPECT_EQ(db.Getpixel(16, y), RGB(0, 255, 0)) << y;
    EXPECT_EQ(db.Getpixel(16, 23), RGB(255, 255, 255));
    EXPECT_EQ(compte(RGB(0, 255, 0)), 11);
  }
  {
    db.FillRectangle(0, 0, 59, 59, RGB(255, 255, 255));
    Tforme_indice i(3, 10, 25, 54, 45);
    ajoute(i, "m", {10, 25, 54, 45});
    i.Zorid(&db, nullptr, 2.0, &zone, &zone);
    EXPECT_EQ(db.Getpixel(16, 12), RGB(249, 117, 96));
    EXPECT_EQ(db.Getpixel(16, 22), RGB(249, 117, 96));
    EXPECT_EQ(db.Getpixel(16, 23), RGB(255, 255, 255));
  }
  origine_zorid = origine;
}

TEST_F(Groupe, MarkerGivesItsTextLineTheInvertedFill) {
  Tforme_indice i(1, 0, 0, 100, 100);
  auto* symbole = triangle(0, 0);
  i.groupe->insert(symbole);
  i.calcul();
  auto* texte = new tforme_ligne(0, 0, 1, "1", "Arial", 10, false, false, false, false, 0);
  i.groupe->insert(texte);
  const std::uint32_t fond_courant = RGB(10, 200, 30);
  brosse_courante.lbColor = fond_courant;
  i.get_dess_attributs(TQA_fond);
  EXPECT_EQ(i.brush1.lbColor, fond_courant);
  EXPECT_EQ(symbole->brush1.lbColor, fond_courant);
  // Each colour byte is inverted on its own: (10, 200, 30) becomes (245, 55, 225). The symbol
  // beside it takes the fill unchanged.
  EXPECT_EQ(texte->brush1.lbColor, fond_courant ^ 0xFFFFFFu);
}

// Attributes other than ink and fill leave the marker and its plain members
// as they are, and still reach its hemispheres.
TEST_F(Groupe, MarkerPassesEveryAttributeToItsHemispheres) {
  Tforme_indice i(1, 0, 0, 100, 100);
  auto* symbole = triangle(0, 0);
  i.groupe->insert(symbole);
  auto* boule = new tformedk_demisphere(50, 50, 40, 30, 30, 10, false, false, false, false, false, true, 0);
  i.groupe->insert(boule);
  i.calcul();
  const std::int32_t epaisseur_marque = i.epaisseur, epaisseur_symbole = symbole->epaisseur;
  const std::int32_t ancienne = ppr.Rec_dess.epaisseur;
  ppr.Rec_dess.epaisseur = ancienne + 17;
  // A shape outside the marker takes the same attribute and shows what width results, so the test
  // need not know how the setting is converted. Adding 17 makes the setting differ from the one in
  // force before.
  tforme_color temoin(0, 0, 10, 10);
  temoin.get_dess_attributs(TQA_epaisseur);
  i.get_dess_attributs(TQA_epaisseur);
  ppr.Rec_dess.epaisseur = ancienne;
  EXPECT_EQ(boule->epaisseur, temoin.epaisseur);
  EXPECT_EQ(i.epaisseur, epaisseur_marque);
  EXPECT_EQ(symbole->epaisseur, epaisseur_symbole);
}

namespace {
// A closed, filled square of point arrays (the fixture's square, closed).
struct Ferme : tforme_tab {
  using tforme_tab::tforme_tab;
  bool is_fermer() override { return true; }
};
tforme_tab* carre_ferme(std::int32_t x, std::int32_t y, std::int32_t c, std::uint32_t fond) {
  // The model is only a source: its brush is copied and its outlines are moved into f, and it is
  // freed on return. calcul comes after the move, so that it finds those outlines in place.
  std::unique_ptr<tforme_tab> modele(document::carre(x, y, c, fond));
  auto* f = new Ferme(x, y);
  f->Desactiver_tous_les_effets(0);
  f->degrader.degrader = degra_nul;
  f->col_degra.reset();
  f->cocarde_liste.reset();
  f->avec_bordure = false;
  f->avec_deuxieme_passage = false;
  f->couleur_pinceau = 0;
  f->brush1 = modele->brush1;
  f->epaisseur = f->epaisseur_went = 1;
  f->style_line = 0;
  f->transparent = 255;
  f->remplissage = 1;
  f->avec_remplissage = true;
  f->listtabpt = std::move(modele->listtabpt);
  f->calcul();
  return f;
}
}  // namespace

// Pictures of real members: the border pass of two squares in GDI and
// GDI+.
TEST_F(Groupe, BorderPassPictures) {
  auto groupe_borde = [] {
    auto g = std::make_unique<tforme_groupe>(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
      // The squares cover 30 to 70 and 100 to 140, far enough apart that their borders of 16 do
      // not meet.
      tforme_tab* c = carre_ferme(30 + 70 * i, 30, 40, RGB(255, 230, 120));
      c->avec_bordure = true;
      c->bordure = 16;
      c->etape = 3;
      c->epaisseur = c->epaisseur_went = 2;
      c->border_color = RGB(0, 0, 160);
      c->couleur_pinceau = RGB(200, 0, 0);
      c->calcul();
      g->groupe->insert(c);
    }
    g->calcul();
    return g;
  };
  {
    // Each renderer gets a newly built group, so nothing the GDI pass leaves on the members can
    // reach the GDI+ picture.
    auto g = groupe_borde();
    test_support::Toile toile(180, 100);
    g->paint(toile.dc(), nullptr);
    EXPECT_EQ(g->membre(0)->epaisseur, 2);
    EXPECT_TRUE(g->membre(0)->avec_bordure);
    test_support::expect_golden(toile.surface(), "model/wformes2_bordure_gdi");
  }
  {
    auto g = groupe_borde();
    test_support::ToileOptions o;
    o.gdiplus = test_support::ToileOptions::GdiPlus::lisse;
    test_support::Toile toile(180, 100, o);
    TRect clip{0, 0, 180, 100};
    g->rozo(nullptr, toile.dc(), toile.g(), &clip, 1.0f, false, 0);
    test_support::expect_golden(toile.surface(), "model/wformes2_bordure_gdiplus",
                                test_support::antialiased(40, 3, 180, 100));  // antialiased strokes
  }
}

TEST_F(Groupe, SvgGroupKeepsItsNameAsATitleWhenGroupsAreKept) {
  test_support::ScopedSettingsDirs dirs("wformes2svg");
  const std::string fichier = dirs.root() + "/g.svg";
  auto lire = [&] {
    std::ifstream in(fichier, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  tforme_groupe g(0, 0, 0, 0);
  g.set_name("Fenêtre");
  ajoute(g, "a");
  {
    // The inner scope destroys the stream before lire opens the file, so that the whole output can
    // be read.
    TInkscapeStream svg(fichier);
    g.save_inkscape_svg(&svg);
  }
  EXPECT_EQ(lire(), "<g>\r\n\t<title>Fenetre</title>\r\n</g>\r\n");
  // With groups off, both the g element and its title go. The file is started afresh and stays
  // empty, as this member writes nothing to it.
  rec_svg.exporter_aussi_les_groupes = 0;
  {
    TInkscapeStream svg(fichier);
    g.save_inkscape_svg(&svg);
  }
  // Set back before the check, so that the global option is restored whatever the comparison
  // gives.
  rec_svg.exporter_aussi_les_groupes = -1;
  EXPECT_EQ(lire(), "");
}
