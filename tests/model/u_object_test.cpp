// Tree element, owning list, TO_COL, tindex and binary records.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "model/t_type_xy.h"
#include "model/index_color.h"
#include "model/metalist_vide.h"
#include "model/u_object.h"
#include "platform/vcl/streams.h"
#include "platform/win/resources.h"  // platform::set_resource_dir
#include "support/golden.h"  // ScopedSettingsDirs

#include <fstream>

namespace {

// A leaf that counts how often it is freed, to prove single ownership.
struct CountedLeaf : node {
  // The counter belongs to the test and must outlive the leaf and its clones.
  explicit CountedLeaf(int* freed_, std::string name_ = "L") : freed(freed_), name(std::move(name_)) {}
  ~CountedLeaf() override { ++*freed; }
  // A clone shares the counter, so freeing copies and freeing originals add up in one total.
  node* Clone() override { return new CountedLeaf(freed, name); }
  std::string Listage() override { return name; }
  // Adds at the front of the parent, so leaves visited in the order A, B end up listed as B, A.
  void Tree_enum(HDC, node_tree* tree, node_tree::entry parent, bool, std::int32_t, bool, std::int32_t) override {
    tree->AddChildFirst(parent, name);
  }
  int* freed;
  std::string name;
};

// Builds the string from pointer and size, so zero bytes inside a record survive the comparison.
std::string bytes_of(TMemoryStream& m) {
  return std::string(static_cast<const char*>(m.Memory()), std::size_t(m.Size()));
}

class ModelTest : public ::testing::Test {
 protected:
  test_support::ScopedSettingsDirs dirs_{"model"};
  // Members are initialised in declaration order, so this must stay below dirs_, whose root it
  // reads.
  std::string dir_ = dirs_.root();  // scratch files, removed with it
};

TEST_F(ModelTest, IndexOutsideRangeIsNilAndEmptyLoopsRunZeroTimes) {
  metalist l;
  // pred_count is the count minus one. A loop running while i <= pred_count() therefore does not
  // start on an empty list.
  EXPECT_EQ(l.pred_count(), -1);
  EXPECT_EQ(l.count_tout(), 0);
  int freed = 0;
  l.Add(new CountedLeaf(&freed));
  EXPECT_EQ(l.at(-1), nullptr);
  EXPECT_EQ(l.at(1), nullptr);
  EXPECT_NE(l.at_node(0), nullptr);
  // Deleting outside the range is silently ignored, unlike swap and atinsert, which throw.
  l.atdelete(5);
  l.atdelete(-1);
  EXPECT_EQ(l.count(), 1);
  EXPECT_EQ(freed, 0);
}

TEST_F(ModelTest, CountsLeavesAndFreesEachItemOnce) {
  int freed = 0;
  {
    metalist outer;
    auto* inner = new metalist;
    inner->Add(new CountedLeaf(&freed));
    inner->Add(new CountedLeaf(&freed));
    outer.Add(inner);
    outer.Add(new CountedLeaf(&freed));
    // Two leaves in the inner list plus one beside it make 3; the inner list itself is not
    // counted.
    EXPECT_EQ(outer.count_tout(), 3);
    std::int32_t c = 0;
    outer.Compte_tout(c);
    // Compte_tout follows another rule than count_tout: the same list of three leaves adds just 1.
    EXPECT_EQ(c, 1);

    node* copy = outer.Clone();
    EXPECT_EQ(copy->count_tout(), 3);
    delete copy;
    // The clone is deep: deleting it frees its own three leaves and leaves the originals alone.
    // atfree(1) then frees the direct leaf, making 4, and the end of the scope frees the inner
    // two, making 6.
    EXPECT_EQ(freed, 3);
    outer.atfree(1);
    EXPECT_EQ(freed, 4);
  }
  EXPECT_EQ(freed, 6);
}

TEST_F(ModelTest, FreeAllKeepsNilEntriesAndSwapFreesNothing) {
  int freed = 0;
  metalist l;
  l.Add(new CountedLeaf(&freed, "A"));
  l.Add(nullptr);
  l.Add(new CountedLeaf(&freed, "B"));
  l.swap(0, 2);
  EXPECT_EQ(freed, 0);
  EXPECT_EQ(l.at(0)->Listage(), "B");
  EXPECT_EQ(l.at(2)->Listage(), "A");
  // Valid indexes are 0 to 2 here, so 3 is the first that throws.
  EXPECT_THROW(l.swap(0, 3), EListError);
  EXPECT_THROW(l.atinsert(5, nullptr), EListError);
  l.FreeAll();
  EXPECT_EQ(freed, 2);
  // The two leaves are freed and their entries removed, but the nil entry stays, so the count is 1
  // and not 0.
  EXPECT_EQ(l.count(), 1);
  EXPECT_EQ(l.at(0), nullptr);
  l.Add(new CountedLeaf(&freed));
  // Unlike FreeAll, this also removes the nil entry. It still frees the leaf just added, which
  // brings the total to 3.
  l.DeleteAll();
  EXPECT_EQ(l.count(), 0);
  EXPECT_EQ(freed, 3);
}

TEST_F(ModelTest, ListingsAndTreeOrder) {
  int freed = 0;
  metalist l;
  l.Add(new CountedLeaf(&freed, "A"));
  l.Add(new CountedLeaf(&freed, "B"));
  TStringList memo;
  // At level 1 the list's own line is indented by two spaces and its items by four; ascii at level
  // 0 below gives none and three.
  l.Listage_Memo(1, &memo);
  ASSERT_EQ(memo.Count(), 3);
  EXPECT_EQ(memo.Strings(0), "  ->");
  EXPECT_EQ(memo.Strings(1), "    A");

  TMemoryStream f;
  l.ascii(&f, 0);
  EXPECT_EQ(bytes_of(f), "->\r\n   A\r\n   B\r\n");

  struct Tree : node_tree {
    std::vector<std::string> children;
    entry AddChildFirst(entry, const std::string& t) override {
      children.insert(children.begin(), t);
      return nullptr;
    }
  } tree;
  l.Tree_enum(nullptr, &tree, nullptr, false, 0, false, 0);
  // The list adds its own line first and each addition goes to the front, so the visiting order
  // comes out reversed, with "->" last.
  EXPECT_EQ(tree.children, (std::vector<std::string>{"B", "A", "->"}));

  // The index is padded to a width of four.
  EXPECT_EQ(tindex(7).Listage(), "index=   7");
}

TEST_F(ModelTest, XmlDataLines) {
  TMemoryStream m;
  node::Out_Xml_data(&m, "n", std::int32_t(5));
  node::Out_Xml_data(&m, "b", true);
  EXPECT_EQ(bytes_of(m), "<n>\r\n5\r\n</n>\r\n<b>\r\ntrue\r\n</b>\r\n");
}

TEST_F(ModelTest, ToColIndexRulesAndFreeall) {
  TO_COL c;
  c.insert(new T_index_epaisseur(1, 2));
  c.insert(nullptr);
  EXPECT_EQ(c.at(2), nullptr);
  EXPECT_EQ(c.at(-1), nullptr);
  // The nil entry counts as an item, so the last index is 1, and index 2 gives nil because it is
  // out of range.
  EXPECT_EQ(c.pred_count(), 1);
  c.Freeall();
  // Nothing remains, not even the nil entry that metalist::FreeAll would keep.
  EXPECT_EQ(c.Count(), 0);
}

TEST_F(ModelTest, GuideLinesAreAnsiTextFromTheStringTable) {
  const std::string table = dir_ + "/strings.txt";
  // The temporary stream closes at the end of this statement, so the table is fully on disk before
  // it is read.
  std::ofstream(table) << "1481\tGuide horizontal\n1482\tGuide vértical\n";
  platform::set_resource_dir(dir_);
  TMemoryStream m;
  tindex(120).Export_ato(&m, TDGuide_horizontal);
  tindex(-5).Export_ato(&m, TDGuide_vertical);
  tindex(1).Export_ato(&m, static_cast<type_du_guide>(2));
  platform::set_resource_dir("");
  // Only two lines come out, so the guide kind 2 writes nothing. The accented letter, two bytes in
  // the UTF-8 table, is the single byte E9 here.
  EXPECT_EQ(bytes_of(m), "Guide horizontal=120\r\nGuide v\xE9rtical=-5\r\n");
}

// ---- binary records

TEST_F(ModelTest, RecordsIntoAPlainListAndItsBytes) {
  metalist target;
  // A string becomes its length followed by one record per byte, all under the same tag: "ab"
  // gives 2, 97, 98, and an empty string only the 0. A rectangle uses four consecutive tags, 20 to
  // 23.
  target.Export_ato_binaire_string(9, "");
  target.Export_ato_binaire_string(9, "ab");
  target.Export_ato_binaire_rect(20, RECT{1, 2, 3, 4});
  target.Export_ato_binaire_bool(30, true);
  target.Export_ato_binaire_pchar(40, "\xC3\xA9");  // é is one Windows-1252 byte
  std::vector<std::pair<int, int>> got;
  for (int i = 0; i <= target.pred_count(); ++i) {
    auto* r = dynamic_cast<t_type_xy*>(target.at(i));
    ASSERT_NE(r, nullptr);
    got.emplace_back(r->atype, r->value);
  }
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{
                     {9, 0}, {9, 2}, {9, 97}, {9, 98}, {20, 1}, {21, 2}, {22, 3}, {23, 4}, {30, 1}, {40, 1}, {40, 233}}));
  metalist two;
  two.Export_ato_binaire_integer(0x0102, -2);
  TMemoryStream m;
  two.Export_bin_xy(&m);
  // In a plain list the tag takes two bytes and the value four, both little-endian: 0x0102 becomes
  // 02 01, and -2 becomes FE FF FF FF.
  EXPECT_EQ(bytes_of(m), std::string("\x02\x01\xFE\xFF\xFF\xFF", 6));
}

TEST_F(ModelTest, RecordBufferTwoPasses) {
  // The same traversal must run twice. The first pass only counts; after Mode_ajouter the second
  // fills the places counted, so both passes must emit the same number of records.
  auto traverse = [](node& t) {
    for (int i = 0; i < 5; ++i) t.Export_ato_binaire_integer(100 + i, i - 1);
  };
  Metalist_vide buf;
  traverse(buf);
  EXPECT_EQ(buf.compte, 5);
  EXPECT_EQ(buf.position, 0);
  buf.Mode_ajouter();
  traverse(buf);
  buf.Export_ato_binaire_integer(1, 1);  // beyond the count: dropped
  TMemoryStream m;
  buf.Export_bin_xy(&m);
  const std::string b = bytes_of(m);
  // Two bytes of "BB" plus five records of eight bytes. The tag takes four bytes here, against two
  // in a plain list.
  ASSERT_EQ(b.size(), 42u);
  EXPECT_EQ(b.substr(0, 2), "BB");
  EXPECT_EQ(b.substr(2, 8), std::string("\x64\0\0\0\xFF\xFF\xFF\xFF", 8));

  Metalist_vide empty;
  empty.Mode_ajouter();
  TMemoryStream e;
  empty.Export_bin_xy(&e);
  // With no records even the "BB" mark is left out.
  EXPECT_EQ(e.Size(), 0);
}

TEST_F(ModelTest, ColourStopsWriteThreeRecordsEach) {
  T_Col_point_couleur stops;
  stops.insert(new T_index_color(0, 0x112233, 10, true));
  stops.insert(new T_index_color(1000, 0xFFFFFF, 20, true));
  Metalist_vide buf;
  stops.Export_ato_binaire(&buf, 8100);
  buf.Mode_ajouter();
  stops.Export_ato_binaire(&buf, 8100);
  std::vector<int> tags;
  for (auto& r : buf.tableau) tags.push_back(r.atype);
  // The three tags restart at the base for each stop and do not advance to 8103; readers must tell
  // stops apart by order.
  EXPECT_EQ(tags, (std::vector<int>{8100, 8101, 8102, 8100, 8101, 8102}));
  EXPECT_EQ(buf.tableau[1].avalue, 0x112233);
}

}  // namespace
