// Path nodes: the kind table and its binary codes, the node writers (text
// line, XML, binary records, listing, DXF cross), and the markers, numbers,
// crosses and direction arrows in the three renderers against golden PNGs
// (tests/data/model/noeuds_chemin_*.png): GDI compared exactly, GDI+ and
// the own renderer within 24 levels per channel (antialiased edges).
// ZIZIRE_UPDATE_GOLDENS=1 rewrites them.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/k_derodez.h"
#include "foundation/marqueurs.h"
#include "foundation/u_fast_bitmap_db.h"
#include "foundation/wutil_fonts.h"
#include "model/dxf_file.h"
#include "model/t_type_xy.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/streams.h"
#include "foundation/trec_pref.h"
#include "support/canvas.h"
#include "support/golden.h"
#include "model/disque_window_base_globals.h"
#include "view/disque_window_commandes.h"

namespace {

// Checks path nodes in three stages: the kind table read by code and by name, the writers, and the
// markers drawn by three renderers. Written output is turned into plain strings or number pairs so
// that it can be compared whole, while the drawings are compared with stored pictures. Marker
// sizes and shapes are global settings that the drawing and hit-test methods read, so the fixture
// saves them before each test and puts them back afterwards. The three picture tests share one row
// of six nodes, scaled to suit each renderer.
std::string octets(TMemoryStream& m) {
  return std::string(static_cast<const char*>(m.Memory()), static_cast<std::size_t>(m.Size()));
}

// Flattens the list into (atype, value) pairs in writing order. An entry of another class is
// skipped, so it would not show in a comparison.
std::vector<std::pair<int, int>> enregistrements(metalist& cible) {
  std::vector<std::pair<int, int>> r;
  for (int i = 0; i < cible.count(); ++i)
    if (auto* t = dynamic_cast<t_type_xy*>(cible.at(i))) r.emplace_back(t->atype, t->value);
  return r;
}

// One node of every kind, in the order of the kind table.
std::vector<std::unique_ptr<TestNode>> tous_les_genres() {
  std::vector<std::unique_ptr<TestNode>> v;
  for (int code = 1; code <= 25; ++code) {
    // Code 14 yields a circle, whose own code is not 14, so the comparison below drops it and 24
    // nodes come out of 25 codes. A dropped node is freed by its unique_ptr.
    std::unique_ptr<TestNode> n(Creer_noeud_du_code(code, 0, 0));
    if (n && n->kind().code == code) v.push_back(std::move(n));
  }
  return v;
}

class NoeudsChemin : public ::testing::Test {
 protected:
  // Made once for the whole suite and held in a static, so that root() can be used by every test
  // in it.
  static void SetUpTestSuite() { dirs_ = std::make_unique<test_support::ScopedSettingsDirs>("noeuds-chemin"); }
  static void TearDownTestSuite() { dirs_.reset(); }
  void SetUp() override {
    // Tests change these five settings without restoring them. The display unit, the DXF options
    // and the origin of the own renderer are not saved here: a test that changes one has to reset
    // it.
    pref_ = trec_pref;
    s_ = demi_taille_point_controle;
    t_ = demi_taille_marqueur;
    ronds_ = marqueurs_ronds;
    diag_ = croix_diagonales;
  }
  void TearDown() override {
    trec_pref = pref_;
    demi_taille_point_controle = s_;
    demi_taille_marqueur = t_;
    marqueurs_ronds = ronds_;
    croix_diagonales = diag_;
  }
  static const std::string& root() { return dirs_->root(); }

 private:
  static inline std::unique_ptr<test_support::ScopedSettingsDirs> dirs_;
  PreferenceRecord pref_;
  std::int32_t s_ = 0, t_ = 0;
  std::uint8_t ronds_ = 0;
  bool diag_ = false;
};

// ---- kinds -------------------------------------------------------------------------------------

TEST_F(NoeudsChemin, EveryKindHasItsOwnCodeAndReadsBackAsItself) {
  const auto genres = tous_les_genres();
  ASSERT_EQ(genres.size(), 24u);  // every kind, codes 1-13 and 15-25
  std::set<std::string> mots;
  for (const auto& n : genres) {
    // A set drops duplicates, so its final size of 24 proves that no two kinds share a name.
    mots.insert(n->Get_name());
    std::unique_ptr<TestNode> lu(Creer_noeud_du_mot(n->Get_name(), 3, 4));
    ASSERT_NE(lu, nullptr) << n->Get_name();
    EXPECT_EQ(lu->kind().code, n->kind().code);
    // Clone returns the base type node, so the copy has to be cast down before its kind can be
    // read.
    std::unique_ptr<node> clone(n->Clone());
    EXPECT_EQ(static_cast<TestNode*>(clone.get())->kind().code, n->kind().code);
  }
  EXPECT_EQ(mots.size(), 24u);
  std::unique_ptr<TestNode> c(Creer_noeud_du_code(14, 0, 0));  // never written; read as a circle
  EXPECT_NE(dynamic_cast<cercleNode*>(c.get()), nullptr);
  // Codes just outside the table, 0 and 26, give null rather than a default kind, so a caller must
  // test the result.
  EXPECT_EQ(Creer_noeud_du_code(0, 0, 0), nullptr);
  EXPECT_EQ(Creer_noeud_du_code(26, 0, 0), nullptr);
  EXPECT_EQ(connectVertiObliqueNode(0, 0).kind().code, 24);
  EXPECT_EQ(ellipse_rotation(0, 0).kind().code, 25);
  EXPECT_EQ(BezierNode(0, 0).get_color_text_numero(), RGB(0, 0, 255));
  EXPECT_EQ(QuarteNode(0, 0).get_color_text_numero(), RGB(0, 0, 255));
  EXPECT_EQ(ligneNode(0, 0).get_color_text_numero(), RGB(255, 255, 255));
  EXPECT_EQ(QuadrasplineNode(0, 0).get_color(), RGB(255, 128, 22));
  EXPECT_EQ(bombecerclenode(0, 0).kind().libelle, std::string("bombicercle"));
}

// ---- writers -----------------------------------------------------------------------------------

TEST_F(NoeudsChemin, TextLineXmlAndListing) {
  TMemoryStream m;
  ligneNode(1440, -720).export_ato(&m);
  BezierNode b(100, 200);
  b.export_ato(&m);
  b.Set_name("P1");
  b.export_ato(&m);
  // The name adds a line of its own after the coordinates, and only once it is set: the same node
  // is written first without it and then with it. The \xE9 is a single byte here, where the XML
  // below has two.
  EXPECT_EQ(octets(m), "line:1440,-720\r\nb\xE9zier:100,200\r\nb\xE9zier:100,200\r\nNamePlot=\"P1\"\r\n");

  TMemoryStream x;
  b.Out_xml(&x);
  // The XML export is UTF-8 throughout, the tag's "é" too.
  EXPECT_EQ(octets(x), "<b\xC3\xA9zier>\r\n\t100;200\r\n</b\xC3\xA9zier>\r\n");

  // The listing prints coordinates in the global display unit, so the unit is fixed to twips for
  // the check: 1440 then appears unconverted. The previous unit is put back at the end.
  const t_coordonne unite = unite_affichage;
  unite_affichage = TCorrd_Twips;
  EXPECT_EQ(ligneNode(1440, -720).Listage(), "Ligne: 1440:-720 Twips");
  TMemoryStream a;
  ligneNode(1440, -720).ascii(&a, 1);
  EXPECT_EQ(octets(a), "   Ligne: 1440:-720 Twips1440-720\r\n");
  unite_affichage = unite;
}

TEST_F(NoeudsChemin, BinaryRecords) {
  metalist cible;
  ligneNode l(10, -20);
  l.Set_name("P1");
  l.Export_ato_binaire(&cible);
  // In order: 500 with the kind code, 501 with x, 502 with y, then 504 with the length of the name
  // and one more 504 per character. "P1" gives 2, 80 and 49.
  EXPECT_EQ(enregistrements(cible),
            (std::vector<std::pair<int, int>>{{500, 3}, {501, 10}, {502, -20}, {504, 2}, {504, 80}, {504, 49}}));
  metalist r;
  ellipse_rotation(1, 2).Export_ato_binaire(&r);
  connectVertiObliqueNode(3, 4).Export_ato_binaire(&r);
  // A node without a name still writes its length, as 504 with 0, and the second node's records
  // follow directly in the same list.
  EXPECT_EQ(enregistrements(r), (std::vector<std::pair<int, int>>{
                                    {500, 25}, {501, 1}, {502, 2}, {504, 0}, {500, 24}, {501, 3}, {502, 4}, {504, 0}}));
}

TEST_F(NoeudsChemin, DxfCrossIsDiagonalOrUpright) {
  demi_taille_point_controle = 5;
  const std::string file = root() + "/croix.dxf";
  for (bool diagonale : {true, false}) {
    croix_diagonales = diagonale;
    {
      // The inner block destroys the DXF object before the file is loaded, so whatever it writes
      // on closing is already on disk.
      TDXF_File dxf(file);
      dxf.passage = tdp_entitie;
      rec_dxf.Conserver_les_uniter_des_vecteurs_exporter_en_nombre_entier = true;
      dxf.hauteur_page = 0;
      ligneNode(100, 200).DXF_point_de_croix(&dxf, 1000, 0, RGB(255, 0, 0), 0);
    }
    TMemoryStream m;
    m.LoadFromFile(file);
    const std::string s = octets(m);
    std::size_t lignes = 0;
    // Counts each occurrence of the letters, even inside a longer word. Four are expected because
    // the cross is drawn as four arms from its centre.
    for (std::size_t p = s.find("LINE"); p != std::string::npos; p = s.find("LINE", p + 1)) ++lignes;
    EXPECT_EQ(lignes, 4u);
    // The first line runs from P = (1100, 200) (y turned over) to P + (5, 5)
    // or P + (5, 0).
    EXPECT_NE(s.find(" 10\r\n1100\r\n 20\r\n-200\r\n"), std::string::npos) << s;
    // Groups 11 and 21 hold the end of a line. From (1100, -200) an arm of 5 ends at (1105, -205)
    // when diagonal and at (1105, -200) when upright.
    EXPECT_NE(s.find(diagonale ? " 11\r\n1105\r\n 21\r\n-205\r\n" : " 11\r\n1105\r\n 21\r\n-200\r\n"), std::string::npos)
        << s;
  }
  rec_dxf.Conserver_les_uniter_des_vecteurs_exporter_en_nombre_entier = false;
}

// ---- markers -----------------------------------------------------------------------------------

TEST_F(NoeudsChemin, NumbersAndHitTests) {
  trec_pref.afficher_index = -1;
  elementlist l;
  l.add_point_zero();
  l.add_ligne(10, 10);
  l.add_ligne(0, 0);   // equal to node 0: still numbered
  l.add_ligne(10, 10); // equal to node 1: not numbered
  EXPECT_TRUE(l.noeud(0)->is_Afficher_les_numeros(0, &l));
  EXPECT_TRUE(l.noeud(2)->is_Afficher_les_numeros(2, &l));
  EXPECT_FALSE(l.noeud(3)->is_Afficher_les_numeros(3, &l));
  trec_pref.afficher_index = 0;
  EXPECT_FALSE(l.noeud(0)->is_Afficher_les_numeros(0, &l));
  // This kind is not hit even exactly on its own point.
  EXPECT_FALSE(polyNode(0, 0).Sur(TPoint{0, 0}));

  demi_taille_point_controle = 5;
  marqueurs_ronds = 1;
  ligneNode n(100, 100);
  EXPECT_TRUE(n.Sur(TPoint{103, 103}));   // 4.2 < 5
  // A square marker of half side 5 would contain this point; only a test on the distance rejects
  // it.
  EXPECT_FALSE(n.Sur(TPoint{104, 104}));  // 5.7
  // The offset 1000 moves the node to x = 1100, so the mouse is 3 and 4 away, a distance of
  // exactly 5, which still counts as a hit. One more unit in x gives 5.7 and misses.
  EXPECT_TRUE(n.Sur_cette_souris(1000, 0, 1103, 104));
  EXPECT_FALSE(n.Sur_cette_souris(1000, 0, 1104, 104));
}

// The marker scene: one node of several kinds in a row, each with its
// marker, its number and an arrow from the previous node; crosses below.
struct Scene {
  // The factor k spreads the row without changing the picture: the nodes stand 60 pixels apart,
  // from 30 to 330, whether k is 1 or 10.
  explicit Scene(int k = 1) : a{30 * k, 30 * k}, b{90 * k, 30 * k}, c{150 * k, 30 * k}, d{210 * k, 30 * k},
                              e{270 * k, 30 * k}, f{330 * k, 30 * k} {}
  pointNode a;
  ligneNode b;
  BezierNode c;
  QuarteNode d;
  cercleNode e;
  demicerclenode f;
  // The pointers lead into this object's own members, so the scene must outlive the list.
  std::vector<std::pair<TestNode*, int>> noeuds() { return {{&a, 0}, {&b, 1}, {&c, 2}, {&d, 3}, {&e, 4}, {&f, 5}}; }
};

TEST_F(NoeudsChemin, GdiMarkersGolden) {
  // Ten logical units to the pixel, as a zoomed twips view: sizes and pen
  // widths are in logical units.
  constexpr int k = 10;
  demi_taille_point_controle = 10 * k;
  demi_taille_marqueur = 8 * k;
  Scene scene(k);
  test_support::Toile t(360, 100, {.fond = RGB(128, 128, 128), .stylo_et_brosse = true});
  // The mapping mode comes first, because GDI ignores the extents in its fixed-scale modes. With
  // 10 logical units to 1 pixel, the last node at 3300 lands on pixel 330.
  SetMapMode(t.dc(), MM_ANISOTROPIC);
  SetWindowExtEx(t.dc(), k, k, nullptr);
  SetViewportExtEx(t.dc(), 1, 1, nullptr);
  SetBkMode(t.dc(), TRANSPARENT);
  HFONT font = Get_MakeDefaultFont(12 * k);
  HGDIOBJ old_font = SelectObject(t.dc(), font);
  // The first node has no predecessor, so the arrow method is given null and has to accept it.
  const TestNode* avant = nullptr;
  for (auto [n, i] : scene.noeuds()) {
    // Odd nodes get round markers and even ones square markers, so one picture covers both shapes.
    marqueurs_ronds = i % 2;
    n->paint(t.dc(), 0, 0, -1);
    n->numero(t.dc(), 0, 30 * k, i);
    n->vector(t.dc(), 0, 0, avant);
    // The offset of 55 pixels puts the crosses at 85, clear of the markers at 30 and the numbers
    // at 60.
    n->croix_diagonales(t.dc(), nullptr, 0, 55 * k, 1);
    n->croix_orthogonal(t.dc(), nullptr, 0, 55 * k, 1);
    avant = n;
  }
  // A marker coloured by mode, and the inverted square of uncoloured markers.
  ligneNode(20 * k, 85 * k).paint(t.dc(), 0, 0, RGB(0, 128, 0));
  // Changed only after the row is drawn, since it turns off the marker colours for what follows.
  // TearDown restores it with the other preferences.
  trec_pref.Pt_Ctrl_couleur = 0;
  ligneNode(60 * k, 85 * k).paint(t.dc(), 0, 0, -1);
  // The font must be out of the device context before it is deleted, as a selected GDI object may
  // not be deleted.
  SelectObject(t.dc(), old_font);
  DeleteObject(font);
  test_support::expect_golden(t.surface(), "model/noeuds_chemin_gdi");
}

TEST_F(NoeudsChemin, GdiPlusMarkersGolden) {
  demi_taille_point_controle = 10;
  Scene scene;
  test_support::Toile t(360, 100, {.fond = RGB(128, 128, 128), .gdiplus = test_support::ToileOptions::GdiPlus::lisse});
  Gdiplus::Font font("Arial", 9);
  const TestNode* avant = nullptr;
  for (auto [n, i] : scene.noeuds()) {
    marqueurs_ronds = i % 2;
    // Zoom 1, markers of 12 pixels, numbers one more than the index.
    n->rozo(t.g(), 0, 0, 1, false, 0, 12, TDFilet_avec);
    n->text_index(t.g(), 0, 30, 1, i, &font);
    n->vector_gdi_plus(t.g(), 0, 0, avant, 1);
    avant = n;
  }
  trec_pref.edit_taille_point_controle = 6;
  // The cross methods take a device context or a GDI+ graphics, with null for the one not used.
  ligneNode(30, 80).croix_diagonales(nullptr, t.g(), 0, 0, 1);
  ligneNode(60, 80).croix_orthogonal(nullptr, t.g(), 0, 0, 1);
  // The "no outline" colour fills without an outline whatever filet says.
  ligneNode(100, 80).rozo(t.g(), 0, 0, 1, true, 0x099CFB, 12, TDFilet_avec);
  test_support::expect_golden(t.surface(), "model/noeuds_chemin_gdiplus",
                              test_support::antialiased(24, 2, 360, 100));  // antialiased marker edges
}

TEST_F(NoeudsChemin, OwnRendererMarkersGolden) {
  auto bmp = std::make_unique<TBitmap>();
  bmp->SetPixelFormat(pf32bit);
  bmp->SetSize(180, 60);
  Tdbbitmap db(bmp.get());
  // The corners are inclusive: 179 and 59 cover the whole 180 by 60 bitmap. The clip rectangle
  // below follows the same rule.
  db.FillRectangle(0, 0, 179, 59, RGB(255, 255, 255));
  const TPoint origine = origine_zorid;
  origine_zorid = TPoint{0, 0};
  trec_pref.edit_taille_point_controle = 16;
  const TRect clip{0, 0, 179, 59};
  bool disque = false;
  Scene scene;
  for (auto [n, i] : scene.noeuds()) {
    // This renderer takes the marker shape as an argument, so the alternation is passed in here
    // instead of set through marqueurs_ronds.
    n->zorid(&db, 0, 0, 2, clip, disque);  // zoom 2: the row at half size
    disque = !disque;
  }
  trec_pref.Pt_Ctrl_couleur = 0;
  // At zoom 2 the point (30, 90) falls on pixel (15, 45), below the row at 15.
  ligneNode(30, 90).zorid(&db, 0, 0, 2, clip, false);
  origine_zorid = origine;
  platform::Surface s(db.W, db.H);
  for (int y = 0; y < db.H; ++y)
    for (int x = 0; x < db.W; ++x) {
      const COLORREF c = db.Getpixel(x, y);
      // A COLORREF keeps red in its lowest byte while the surface expects 0xRRGGBB, so red and
      // blue change places: 0x0000FF becomes 0xFF0000.
      s.set(x, y, (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c));
    }
  test_support::expect_golden(s, "model/noeuds_chemin_zorid",
                              test_support::antialiased(24, 2, 180, 60));  // blended marker edges
}

}  // namespace
