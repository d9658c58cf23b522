// The tiling: the cell walk (counts, offsets, steps of 0 and below), hidden
// tilings per renderer and writer, inversion, resizing, and its native
// blocks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "col_plan_fixture.h"
#include "model/calque.h"
#include "model/wformes2.h"
#include "mstyle_fixture.h"
#include "platform/vcl/streams.h"
#include "pwriters_fixture.h"
#include "support/canvas.h"
#include "model/rendu_state.h"

// Runs a tiling whose motif is a recorder: each time the walk reaches a cell, the motif notes in
// the fixture's journal the operation and the place it holds at that moment. The journal therefore
// shows which cells were visited, in what order, and what was done around each. The frame (rect)
// bounds the cells, while the first cell (rect_initial) and the gaps give the step from one to the
// next. The motif ignores its drawing arguments, so many calls pass null for canvas or stream.
// Native export, copying and the making of a tiling from a selection are checked apart.
static bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace {

// A motif member that notes where it is each time it is asked to draw or
// write.
struct Motif : TForme {
  // The journal is held by reference and Clone passes the same one on, so copies write to it too;
  // the fixture that owns it has to outlive every motif.
  Motif(std::vector<std::string>& j, TRect r) : TForme(r.left, r.top, r.right, r.bottom), journal(j) {}
  std::vector<std::string>& journal;
  std::string ici(const char* quoi) const {
    return std::string(quoi) + "@" + std::to_string(rect.left) + "," + std::to_string(rect.top);
  }
  void paint(HDC, TRect*) override { journal.push_back(ici("paint")); }
  void rozo(void*, HDC, Gdiplus::Graphics*, TRect*, float, bool, std::uint32_t) override {
    journal.push_back(ici("rozo"));
  }
  void Zorid(Tdbbitmap*, Tdbbitmap*, double, TRect*, TRect*) override { journal.push_back(ici("zorid")); }
  void hpgl_out(TStream*, std::int32_t&, const TRect&) override { journal.push_back(ici("hpgl")); }
  void DXF_out(TDXF_File*) override { journal.push_back(ici("dxf")); }
  void inverse() override { journal.push_back("inverse"); }
  void Export_ato(TStream* s, bool&, HWND) override { write_crlf_line(s, "<motif>"); }
  void Export_ato_binaire(node* out) override { out->Export_ato_binaire_integer(7000, 0); }
  node* Clone() override { return new Motif(journal, rect); }
};

struct Enregistreur : node {
  std::vector<std::pair<std::int32_t, std::int32_t>> records;
  void Export_ato_binaire_integer(std::int32_t tag, std::int32_t value) override { records.emplace_back(tag, value); }
  node* Clone() override { return nullptr; }
};

class Pavage : public ::testing::Test {
 protected:
  // trec_pava supplies the horizontal gap a new tiling starts with, and one test changes it;
  // without the reset that gap would reach the tests run after it.
  void SetUp() override {
    reset_current_attributes();
    trec_pava = Trec_pava{};
  }
  std::vector<std::string> journal;
  // A tiling over `cadre` whose motif is the cell (0, 0, 100, 50).
  std::unique_ptr<tforme_pavage> pavage(TRect cadre, std::int32_t decx = 0) {
    // The constructor's rectangle becomes the cell and stays in rect_initial; the frame is set
    // over rect afterwards. decx is written after construction so that it replaces the gap taken
    // from trec_pava.
    auto p = std::make_unique<tforme_pavage>(0, 0, 100, 50);
    p->groupe->insert(new Motif(journal, TRect{0, 0, 100, 50}));
    p->rect = cadre;
    p->decx = decx;
    return p;
  }
  std::vector<std::string> faits(const char* quoi) {
    std::vector<std::string> v;
    for (auto& l : journal)
      if (l.rfind(quoi, 0) == 0) v.push_back(l);
    return v;
  }
};

}  // namespace

TEST_F(Pavage, CellsFollowEachOtherRowByRowWhileAWholeCellFits) {
  struct Cas {
    TRect cadre;
    std::int32_t decx;
    std::vector<std::string> attendu;
  };
  // The step is the cell width plus decx, and a cell counts only if it ends inside the frame. With
  // decx 1 the second cell would run from 101 to 201, past 200. At 120 high a third row would end
  // at 150. A step of 1 in a frame 103 wide gives the starts 0 to 3, as 3 + 100 is the last that
  // fits; without that lower limit the walk would not advance.
  const std::vector<Cas> cas = {
      {{0, 0, 200, 50}, 0, {"zorid@0,0", "zorid@100,0"}},  // two cells wide
      {{0, 0, 200, 50}, 1, {"zorid@0,0"}},                 // one twip more: one
      {{0, 0, 200, 120}, 0, {"zorid@0,0", "zorid@100,0", "zorid@0,50", "zorid@100,50"}},
      {{0, 0, 99, 50}, 0, {}},                              // smaller than the cell
      {{0, 0, 103, 50}, -100, {"zorid@0,0", "zorid@1,0", "zorid@2,0", "zorid@3,0"}},  // step 0: 1 twip
      {{0, 0, 103, 50}, -150, {"zorid@0,0", "zorid@1,0", "zorid@2,0", "zorid@3,0"}},  // below 0: 1 twip too
  };
  for (const Cas& c : cas) {
    journal.clear();
    auto p = pavage(c.cadre, c.decx);
    p->Zorid(nullptr, nullptr, 1.0, nullptr, nullptr);
    EXPECT_EQ(journal, c.attendu) << c.decx << " " << c.cadre.right;
    EXPECT_EQ(p->membre(0)->rect.left, 0);  // the motif is back in its place
    EXPECT_EQ(p->membre(0)->rect.top, 0);
  }
}

TEST_F(Pavage, HiddenTilingPerRendererAndWriter) {
  auto p = pavage(TRect{0, 0, 200, 50});
  // Hidden does not mean the same for every output: paint shows a placeholder per cell, rozo, HPGL
  // and DXF do nothing, and Zorid still draws both cells.
  p->visible = false;
  test_support::ToileOptions o;
  o.stylo_et_brosse = true;
  test_support::Toile toile(220, 70, o);
  p->paint(toile.dc(), nullptr);
  EXPECT_TRUE(faits("paint").empty());
  // Each cell has its own cross: the diagonals of 100 by 50 meet at (50, 25), whereas one cross
  // over the 200 wide frame would meet at (100, 25). At x = 20 the lines pass at y = 10 and 40, so
  // y = 30 shows the brush.
  EXPECT_EQ(toile.at(20, 30), RGB(0, 0, 255));   // the crossed placeholder, in the canvas's brush
  EXPECT_EQ(toile.at(120, 30), RGB(0, 0, 255));
  EXPECT_EQ(toile.at(50, 25), RGB(0, 0, 0));  // where the diagonals cross
  EXPECT_EQ(toile.at(0, 0), RGB(0, 0, 0));

  p->rozo(nullptr, nullptr, nullptr, nullptr, 1.0f, false, 0);
  EXPECT_TRUE(faits("rozo").empty());
  p->Zorid(nullptr, nullptr, 1.0, nullptr, nullptr);
  EXPECT_EQ(faits("zorid").size(), 2u);
  // Counts the cells written by HPGL: the hidden call adds nothing, the visible one below adds 2.
  std::int32_t ref = 0;
  p->hpgl_out(nullptr, ref, TRect{});
  p->DXF_out(nullptr);
  EXPECT_TRUE(faits("hpgl").empty());
  EXPECT_TRUE(faits("dxf").empty());

  // A global flag, cleared again before the check so that no other test runs as if printing. While
  // it is set, the hidden tiling paints its motif.
  impression_en_cours = true;
  p->paint(toile.dc(), nullptr);
  impression_en_cours = false;
  EXPECT_EQ(faits("paint"), (std::vector<std::string>{"paint@0,0", "paint@100,0"}));

  p->visible = true;
  p->hpgl_out(nullptr, ref, TRect{});
  EXPECT_EQ(faits("hpgl").size(), 2u);
  EXPECT_EQ(ref, 2);
}

TEST_F(Pavage, AFrameSmallerThanTheCellShowsTheCrossedFrame) {
  auto p = pavage(TRect{10, 10, 60, 40});
  test_support::ToileOptions o;
  o.stylo_et_brosse = true;
  test_support::Toile toile(80, 60, o);
  p->paint(toile.dc(), nullptr);
  EXPECT_TRUE(faits("paint").empty());
  EXPECT_EQ(toile.at(10, 10), RGB(0, 0, 0));
  // The diagonals of the frame cross at (35, 25), so (35, 12) lies between the lines and shows the
  // brush.
  EXPECT_EQ(toile.at(35, 12), RGB(0, 0, 255));
}

TEST_F(Pavage, InverseTogglesTheFlagAndBracketsEveryCopy) {
  auto p = pavage(TRect{0, 0, 200, 50});
  p->inverse();
  // Inverting the tiling toggles the flag and leaves the motif alone; the motif is turned just
  // before each copy and turned back just after, so it ends as it began.
  EXPECT_TRUE(p->is_inverse);
  EXPECT_TRUE(journal.empty());
  // hpgl_out takes its counter by reference; the temporary gives it one to write to and lives
  // until the end of the statement.
  p->hpgl_out(nullptr, *std::make_unique<std::int32_t>(0), TRect{});
  EXPECT_EQ(journal, (std::vector<std::string>{"inverse", "hpgl@0,0", "inverse", "inverse", "hpgl@100,0",
                                               "inverse"}));
  p->inverse();
  EXPECT_FALSE(p->is_inverse);
}

TEST_F(Pavage, ResizeWithShiftChangesTheCellCountNotTheMotif) {
  auto p = pavage(TRect{0, 0, 200, 50}, 7);
  tresize r;
  r.shift = true;
  r.pourx = 2;
  r.poury = 1;
  r.pt_depart = TPoint{0, 0};
  r.pt_fin = TPoint{0, 0};
  p->resize(r);
  EXPECT_EQ(p->rect.right, 400);
  EXPECT_EQ(p->decx, 7);
  EXPECT_EQ(p->membre(0)->rect.right - p->membre(0)->rect.left, 100);
  EXPECT_EQ(p->rect_initial, (TRect{0, 0, 100, 50}));
  // Starts are at 0, 107 and 214; a fourth at 321 would end at 421, past 400. Before the resize a
  // second cell would have ended at 207, past 200, so there was one.
  p->Zorid(nullptr, nullptr, 1.0, nullptr, nullptr);
  EXPECT_EQ(faits("zorid").size(), 3u);  // steps of 107 over 400 twips
}

TEST_F(Pavage, NativeBlocksAndCopy) {
  trec_pava.decx = 10;  // tenths of a millimetre
  auto p = std::make_unique<tforme_pavage>(0, 0, 100, 50);
  // 10 tenths are 1 mm, and 1440 / 25.4 gives 56.69 twips, rounded to 57.
  EXPECT_EQ(p->decx, 57);
  p->groupe->insert(new Motif(journal, TRect{0, 0, 100, 50}));
  p->rect = TRect{0, 0, 400, 50};
  p->masked = true;
  TMemoryStream m;
  bool flag = false;
  p->Export_ato(&m, flag, nullptr);
  EXPECT_EQ(pwriters::texte(m), "grid{\r\nrect=0,0,400,50\r\nrect=0,0,100,50\r\ndecx=57\r\ndecy=0\r\ninv=0\r\n"
                                "visible=1\r\nname=\"?\"\r\n<motif>\r\n"
                                // the pattern's gradient settings, all 0, which a new element's are not
                                "Champs du style{\r\nChamp degrader.pas=0\r\nChamp degrader.angle=0\r\n"
                                "Champ degrader.centrex=0\r\nChamp degrader.centrey=0\r\n}Champs du style\r\n"
                                "}grid\r\n");
  Enregistreur e;
  p->Export_ato_binaire(&e);
  using R = std::vector<std::pair<std::int32_t, std::int32_t>>;
  // The string of the container's own fields (595) set apart.
  R records;
  // The string is written as a length and then its characters, all under tag 595, so dropping that
  // tag removes it whole.
  for (const auto& r : e.records)
    if (r.first != 595) records.push_back(r);
  // The cell is in 2910 to 2913. The frame appears twice, in 2930 to 2933 ahead of the motif and
  // in 2914 to 2917 behind it.
  EXPECT_EQ(records, (R{{2900, 1}, {2930, 0}, {2931, 0}, {2932, 400}, {2933, 50}, {7000, 0}, {2905, 0},
                          {2906, 1}, {2907, 57}, {2908, 0}, {2909, 1}, {2910, 0}, {2911, 0}, {2912, 100},
                          {2913, 50}, {2914, 0}, {2915, 0}, {2916, 400}, {2917, 50}, {2900, 0}}));

  std::unique_ptr<node> c(p->Clone());
  auto* q = dynamic_cast<tforme_pavage*>(c.get());
  ASSERT_TRUE(q);
  EXPECT_EQ(q->decx, 57);
  EXPECT_TRUE(q->masked);
  EXPECT_EQ(q->rect, p->rect);
  EXPECT_EQ(q->nombre_de_membres(), 1);
  EXPECT_EQ(p->indiquer_la_distance_mini_d_approche(nullptr, nullptr, *std::make_unique<double>(5),
                                                    *std::make_unique<T2DPOINT>()),
            1e35);
}

TEST_F(Pavage, SelectionDistributedInRowsAndColumns) {
  TCalque c("c");
  for (int i = 0; i < 3; ++i) c.metalist::insert(document::carre(20 * i, 0, 10));
  node* premier = c.at(0);
  node* troisieme = c.at(2);
  EXPECT_EQ(c.distribuer_la_selection_dans_un_pavage(3, 2), nullptr);  // nothing selected
  c.ajoute_l_index_i_ssi_il_ny_est_pas(0);
  c.ajoute_l_index_i_ssi_il_ny_est_pas(2);
  c.cherche_le_cadre();
  // Copied before the call, which changes the selection this frame belongs to.
  const TRect f = c.rect_select->rect;
  tforme_pavage* p = c.distribuer_la_selection_dans_un_pavage(3, 2);
  ASSERT_NE(p, nullptr);
  // The two selected squares go into the tiling as the same objects, not copies; the layer keeps
  // the third and gains the tiling above it, 3 - 2 + 1 = 2.
  ASSERT_EQ(c.count(), 2);
  EXPECT_EQ(c.at(1), p);
  EXPECT_EQ(c.count_sel(), 1);
  EXPECT_EQ(c.first_selection(), p);
  ASSERT_EQ(p->nombre_de_membres(), 2);
  EXPECT_EQ(p->groupe->at(0), premier);  // the stacking order is kept
  EXPECT_EQ(p->groupe->at(1), troisieme);
  EXPECT_EQ(p->rect_initial, f);
  const std::int32_t w = f.right - f.left, h = f.bottom - f.top;
  // Three columns add two widths to the right and two rows add one height below, hence 3 x 2 = 6
  // cells.
  EXPECT_EQ(p->rect, (TRect{f.left, f.top, f.right + 2 * w, f.bottom + h}));
  EXPECT_EQ(p->nombre_de_cellules(), 6);
}
