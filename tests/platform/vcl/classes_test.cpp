// Lists, string lists and collections. Ownership faults (leaks, double
// frees) are caught by the sanitizers the tests run under.

#include "platform/vcl/classes.h"
#include "platform/vcl/contnrs.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/sysutils.h"
#include "vcl_test_env.h"

namespace {

// Counts live instances so that frees can be checked without the sanitizer.
struct Counted : TObject {
  // The tests share this counter, so each test that reads it first sets it back to 0.
  static inline int alive = 0;
  int value;
  explicit Counted(int v = 0) : value(v) { ++alive; }
  // The destructor is virtual, so a delete through a TObject pointer, as the lists do it, still
  // reaches this decrement.
  ~Counted() override { --alive; }
};

// The integer sits in the pointer bits and is never dereferenced, so TList can be tested without
// allocating. Use nonzero values: 0 would come out as a null entry, which Pack drops.
int as_int(void* p) { return int(reinterpret_cast<std::intptr_t>(p)); }
void* item(int v) { return reinterpret_cast<void*>(std::intptr_t(v)); }

std::vector<int> contents(const TList& l) {
  std::vector<int> v;
  for (int i = 0; i < l.Count(); ++i) v.push_back(as_int(l.Items(i)));
  return v;
}

TEST(List, EditingOperationsAndBounds) {
  TList l;
  for (int v : {1, 2, 3, 4}) l.Add(item(v));
  l.Insert(0, item(9));
  EXPECT_EQ(contents(l), (std::vector<int>{9, 1, 2, 3, 4}));
  l.Delete(1);
  // Remove gives the index the item had before it left: the list is 9, 2, 3, 4 here, so 3 was at
  // 2.
  EXPECT_EQ(l.Remove(item(3)), 2);
  EXPECT_EQ(l.Remove(item(42)), -1);
  EXPECT_EQ(l.Extract(item(9)), item(9));
  // A missing item gives null from Extract, where Remove gives -1.
  EXPECT_EQ(l.Extract(item(9)), nullptr);
  EXPECT_EQ(contents(l), (std::vector<int>{2, 4}));
  l.Add(nullptr);
  l.Add(item(5));
  l.Add(nullptr);
  // The list 2, 4, null, 5, null closes up over its nulls and keeps the order of the rest.
  l.Pack();
  EXPECT_EQ(contents(l), (std::vector<int>{2, 4, 5}));
  // Exchange turns 2, 4, 5 into 5, 4, 2; Move then takes out the 5 and puts it back at index 1,
  // giving 4, 5, 2.
  l.Exchange(0, 2);
  l.Move(0, 1);
  EXPECT_EQ(contents(l), (std::vector<int>{4, 5, 2}));
  EXPECT_EQ(l.IndexOf(item(2)), 2);
  // Count is 3, so index 3 is the first one past the end.
  EXPECT_THROW(l.Items(3), EListError);
  EXPECT_THROW(l.Delete(-1), EListError);
  EXPECT_THROW(l.Insert(5, nullptr), EListError);
  try {
    l.Items(7);
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), "List index out of bounds (7)");
  }
  // Growing from 3 to 5 fills the new slots with null.
  l.SetCount(5);
  EXPECT_EQ(l.Items(4), nullptr);
  l.Clear();
  EXPECT_EQ(l.Count(), 0);
}

TEST(List, SortOrdersAndSurvivesABadComparison) {
  TList l;
  for (int v : {5, 3, 9, 1, 7, 3, 8, 2}) l.Add(item(v));
  l.Sort([](void* a, void* b) { return as_int(a) - as_int(b); });
  EXPECT_EQ(contents(l), (std::vector<int>{1, 2, 3, 3, 5, 7, 8, 9}));
  // A comparison that says "less" for everything must not run off the list.
  l.Sort([](void*, void*) { return -1; });
  // The order after such a sort is left open; what must hold is that no entry is lost or added.
  EXPECT_EQ(l.Count(), 8);
}

TEST(ObjectList, OwningListFreesWhatItDrops) {
  Counted::alive = 0;
  {
    TObjectList list;  // owns by default
    auto* a = new Counted(1);
    auto* b = new Counted(2);
    auto* c = new Counted(3);
    auto* d = new Counted(4);
    list.Add(a);
    list.Add(b);
    list.Add(c);
    list.Add(d);
    list.Delete(0);  // frees a
    EXPECT_EQ(Counted::alive, 3);
    // Deleting a moved b down to index 0, and Remove reports that index even though the object is
    // gone.
    EXPECT_EQ(list.Remove(b), 0);  // frees b
    EXPECT_EQ(Counted::alive, 2);
    TObject* kept = list.Extract(c);  // never frees
    EXPECT_EQ(kept, c);
    EXPECT_EQ(Counted::alive, 2);
    delete kept;
    list.SetItems(0, new Counted(5));  // frees d, the replaced object
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_EQ(static_cast<Counted*>(list[0])->value, 5);
    list.Add(new Counted(6));
    // Item 0 is a Counted too, so the result 1 shows that the argument is the index where the
    // search starts.
    EXPECT_EQ(list.FindInstanceOf<Counted>(1), 1);
  }  // the destructor frees the rest
  EXPECT_EQ(Counted::alive, 0);
}

TEST(ObjectList, OwnershipCanBeSwitchedOffAndOn) {
  Counted::alive = 0;
  Counted keep(1);  // on the stack: must never be freed by the list
  auto* heap = new Counted(2);
  {
    TObjectList list(false);
    list.Add(&keep);
    list.Add(heap);
    list.Remove(&keep);
    list.Clear();
    EXPECT_EQ(Counted::alive, 2);
    list.Add(heap);
    // Ownership is a flag of the list, read when an entry is dropped. The entry was added while
    // the flag was off, yet the Clear below frees it.
    list.SetOwnsObjects(true);
    list.Clear();  // frees heap now
    EXPECT_EQ(Counted::alive, 1);
    // The flag must be off before the scope ends, or the list's destructor would delete an object
    // on the stack.
    list.SetOwnsObjects(false);
    list.Add(&keep);
  }
  EXPECT_EQ(Counted::alive, 1);
}

std::vector<std::string> strings(const TStrings& l) {
  std::vector<std::string> v;
  for (int i = 0; i < l.Count(); ++i) v.push_back(l.Strings(i));
  return v;
}

TEST(StringList, SortedListsAndDuplicates) {
  TStringList l;
  l.SetSorted(true);
  for (const char* s : {"poire", "Abricot", "pomme", "école", "Ecole"}) l.Add(s);
  // Case is ignored and the accent breaks the tie, so Ecole stands before école.
  EXPECT_EQ(strings(l), (std::vector<std::string>{"Abricot", "Ecole", "école", "poire", "pomme"}));
  EXPECT_EQ(l.Add("POIRE"), 3);  // dupIgnore: the existing index, nothing added
  EXPECT_EQ(l.Count(), 5);
  // Case is ignored but accents are not: the match is école at 2, not Ecole at 1.
  EXPECT_EQ(l.IndexOf("ÉCOLE"), 2);
  EXPECT_EQ(l.IndexOf("kiwi"), -1);
  int at = -1;
  EXPECT_FALSE(l.Find("kiwi", at));
  // On a miss Find still sets the position where the text would go: after école at 2 and before
  // poire at 3.
  EXPECT_EQ(at, 3);
  // A sorted list chooses the places itself, so inserting at a given index is refused.
  EXPECT_THROW(l.Insert(0, "x"), EStringListError);
  l.SetDuplicates(dupError);
  EXPECT_THROW(l.Add("pomme"), EStringListError);
  l.SetDuplicates(dupAccept);
  l.Add("pomme");
  EXPECT_EQ(l.Count(), 6);
  l.SetCaseSensitive(true);
  EXPECT_EQ(l.IndexOf("POMME"), -1);
}

TEST(StringList, UnsortedSearchIgnoresCaseAndCustomSort) {
  TStringList l;
  l.SetCommaText("b,A,c");
  EXPECT_EQ(l.IndexOf("a"), 1);
  // The callback gets two indexes, not two strings, and reads the texts from the list. The minus
  // sign turns the order round.
  l.CustomSort([](TStringList* list, int i, int j) { return -CompareStr(list->Strings(i), list->Strings(j)); });
  EXPECT_EQ(strings(l), (std::vector<std::string>{"c", "b", "A"}));
  l.Sort();
  EXPECT_EQ(strings(l), (std::vector<std::string>{"A", "b", "c"}));
}

TEST(StringList, TextSplitsAnyLineEndAndJoinsWithCrLf) {
  TStringList l;
  l.SetText("un\r\ndeux\ntrois\rquatre\r\n\r\ncinq");
  // A CR LF pair counts as one line end, so two pairs in a row leave one empty line between them.
  // The last line counts without an end of its own.
  EXPECT_EQ(strings(l), (std::vector<std::string>{"un", "deux", "trois", "quatre", "", "cinq"}));
  EXPECT_EQ(l.Text(), "un\r\ndeux\r\ntrois\r\nquatre\r\n\r\ncinq\r\n");
  l.SetText("seul\n");
  // A line end closes its line and does not open an empty one after it; otherwise each pass
  // through Text and SetText would add a line.
  EXPECT_EQ(l.Count(), 1);
  l.SetText("");
  EXPECT_EQ(l.Count(), 0);
}

TEST(StringList, CommaTextQuotesWhatNeedsIt) {
  TStringList l;
  for (const char* s : {"plain", "two words", "a,b", "say \"hi\"", ""}) l.Add(s);
  const std::string text = l.CommaText();
  // Blanks, commas and quotes force quoting, and inner quotes are doubled. The empty last string
  // shows as nothing after the final comma.
  EXPECT_EQ(text, "plain,\"two words\",\"a,b\",\"say \"\"hi\"\"\",");
  TStringList back;
  back.SetCommaText(text);
  EXPECT_EQ(strings(back), strings(l));
  back.SetCommaText("a b, c ,,\"d\"");
  // Reading is looser than writing: a blank separates like a comma, blanks around a comma are
  // skipped, and two commas in a row enclose an empty string.
  EXPECT_EQ(strings(back), (std::vector<std::string>{"a", "b", "c", "", "d"}));
  TStringList one;
  one.Add("");
  // A lone empty string needs its quotes, or the text would be empty, as for a list without
  // strings.
  EXPECT_EQ(one.CommaText(), "\"\"");
}

TEST(StringList, NamesValuesAndObjects) {
  Counted::alive = 0;
  TStringList l;
  l.Add("Largeur=10");
  l.Add("sans signe");
  // The name is not there yet, so a third line, Hauteur=20, is appended at index 2.
  l.SetValues("Hauteur", "20");
  EXPECT_EQ(l.Values("largeur"), "10");
  EXPECT_EQ(l.Names(1), "");
  EXPECT_EQ(l.Names(2), "Hauteur");
  EXPECT_EQ(l.ValueFromIndex(2), "20");
  l.SetValues("Largeur", "11");
  EXPECT_EQ(l.Strings(0), "Largeur=11");
  // Setting an empty value removes the whole line, so the later lines move up by one.
  l.SetValues("Largeur", "");
  EXPECT_EQ(l.IndexOfName("Largeur"), -1);
  EXPECT_THROW(l.Strings(5), EStringListError);

  TStringList owning;
  owning.SetOwnsObjects(true);
  owning.AddObject("a", new Counted(1));
  owning.AddObject("b", new Counted(2));
  owning.Delete(0);
  EXPECT_EQ(Counted::alive, 1);
  TStringList copy;
  copy.Assign(&owning);  // shares the pointer, does not own it
  EXPECT_EQ(static_cast<Counted*>(copy.Objects(0))->value, 2);
  // This frees the object that copy still points to, so copy.Objects(0) must not be used from here
  // on.
  owning.Clear();
  EXPECT_EQ(Counted::alive, 0);
}

class StringFiles : public VclTest {};

TEST_F(StringFiles, AnsiFilesAreConvertedAtTheBoundary) {
  TStringList l;
  l.Add("Épaisseur € œ");
  l.Add("ligne");
  l.SaveToFile(path("ansi.txt"), teAnsi);
  // Texts are UTF-8 in memory; each of É, € and œ becomes a single byte in the Windows-1252 file.
  EXPECT_EQ(read_file(path("ansi.txt")), "\xC9paisseur \x80 \x9C\r\nligne\r\n");
  TStringList back;
  back.LoadFromFile(path("ansi.txt"), teAnsi);
  EXPECT_EQ(strings(back), strings(l));
  l.SaveToFile(path("utf8.txt"));
  EXPECT_EQ(read_file(path("utf8.txt")), "Épaisseur € œ\r\nligne\r\n");
  write_file(path("bom.txt"), "\xEF\xBB\xBFun\ndeux");
  back.LoadFromFile(path("bom.txt"));
  // The three bytes of the byte order mark are dropped; kept, they would be part of the first
  // string.
  EXPECT_EQ(strings(back), (std::vector<std::string>{"un", "deux"}));
  EXPECT_THROW(back.LoadFromFile(path("missing.txt")), EFOpenError);
}

struct Named : TCollectionItem {
  using TCollectionItem::TCollectionItem;
  std::string name;
  // Copies the name alone, leaving the item's place and ID as they are. A null source or one of
  // another class fails the cast and goes to the base class.
  void Assign(TPersistent* source) override {
    if (auto* n = dynamic_cast<Named*>(source)) {
      name = n->name;
      return;
    }
    TCollectionItem::Assign(source);
  }
};

TEST(Collection, ItemsJoinAndLeaveTheirCollection) {
  // The collection builds its own items from this class, which is what makes the static_casts to
  // Named below valid.
  TCollection c(TCollection::ItemClassOf<Named>());
  auto* a = static_cast<Named*>(c.Add());
  auto* b = static_cast<Named*>(c.Add());
  a->name = "a";
  b->name = "b";
  EXPECT_EQ(b->Index(), 1);
  b->SetIndex(0);
  EXPECT_EQ(c.Items(0), b);
  EXPECT_EQ(c.FindItemID(a->ID()), a);
  TCollection copy(TCollection::ItemClassOf<Named>());
  // The copy gets items of its own, filled through Named::Assign; a is at index 1 because b was
  // moved in front of it.
  copy.Assign(&c);
  EXPECT_EQ(static_cast<Named*>(copy.Items(1))->name, "a");
  delete b;  // leaves the collection
  EXPECT_EQ(c.Count(), 1);
  c.Insert(0);
  EXPECT_EQ(c.Items(1), a);
  c.Delete(0);
  EXPECT_EQ(c.Count(), 1);
  EXPECT_THROW(c.Items(3), EListError);
  Named loose;  // the program's use: a plain polymorphic base
  EXPECT_EQ(loose.Collection(), nullptr);
  EXPECT_EQ(loose.Index(), -1);
}

TEST(Persistent, UnrelatedClassesRefuseToAssign) {
  TStringList l;
  TCollection c(TCollection::ItemClassOf<Named>());
  EXPECT_THROW(l.Assign(&c), EConvertError);
  try {
    l.Assign(&c);
  } catch (const EConvertError& e) {
    // The message names the source's class first, then the target's.
    EXPECT_EQ(e.Message(), "Cannot assign a TCollection to a TStringList");
  }
}

}  // namespace
