// TStrings (texts, name=value pairs, delimited texts, files) and TStringList.

#include <utility>  // swap

#include "platform/vcl/classes.h"
#include "platform/vcl/encoding.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/sysutils.h"

// ---- TStrings: primitives built on the derived storage --------------------------------------
void TStrings::list_error(int index) {
  // Always throws, so the index checks that call it need no return of their own.
  throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

void TStrings::SetStrings(int index, const std::string& s) {
  // Fetched first, because Delete removes the object's slot together with the text. TStringList
  // replaces the text in place instead.
  TObject* o = Objects(index);
  Delete(index);
  InsertObject(index, s, o);
}

int TStrings::Add(const std::string& s) {
  const int i = Count();
  Insert(i, s);
  return i;
}

int TStrings::AddObject(const std::string& s, TObject* object) {
  // Uses the index Add returned, since a derived list may place the text elsewhere than at the
  // end.
  const int i = Add(s);
  SetObjects(i, object);
  return i;
}

void TStrings::InsertObject(int index, const std::string& s, TObject* object) {
  Insert(index, s);
  SetObjects(index, object);
}

void TStrings::AddStrings(const TStrings* strings) {
  if (!strings) return;
  BeginUpdate();
  // Goes through AddObject, so a sorted TStringList puts each entry in its place. Only the object
  // pointers are copied; both lists then refer to the same objects.
  for (int i = 0; i < strings->Count(); ++i) AddObject(strings->Strings(i), strings->Objects(i));
  EndUpdate();
}

void TStrings::Exchange(int index1, int index2) {
  // Both entries are read before either is written, or the second would receive its own text back.
  const std::string s1 = Strings(index1), s2 = Strings(index2);
  TObject* o1 = Objects(index1);
  TObject* o2 = Objects(index2);
  SetStrings(index1, s2);
  SetObjects(index1, o2);
  SetStrings(index2, s1);
  SetObjects(index2, o1);
}

void TStrings::Move(int from, int to) {
  if (from == to) return;
  const std::string s = Strings(from);
  TObject* o = Objects(from);
  Delete(from);
  // The target index counts after the removal, so it is where the entry ends up: moving 0 to 2 in
  // a, b, c, d gives b, c, a, d.
  InsertObject(to, s, o);
}

// Ignores case. The searches in this class compare through this method, so TStringList changes how
// they match by overriding it.
int TStrings::CompareStrings(const std::string& a, const std::string& b) const { return AnsiCompareText(a, b); }

int TStrings::IndexOf(const std::string& s) const {
  for (int i = 0; i < Count(); ++i)
    if (CompareStrings(Strings(i), s) == 0) return i;
  return -1;
}

int TStrings::IndexOfName(const std::string& name) const {
  for (int i = 0; i < Count(); ++i) {
    const std::string s = Strings(i);
    const std::size_t p = s.find('=');
    // The name ends at the first '='. An item without one never matches, even if its whole text
    // equals the name.
    if (p != std::string::npos && CompareStrings(s.substr(0, p), name) == 0) return i;
  }
  return -1;
}

int TStrings::IndexOfObject(TObject* object) const {
  for (int i = 0; i < Count(); ++i)
    if (Objects(i) == object) return i;
  return -1;
}

void TStrings::Assign(TPersistent* source) {
  if (auto* s = dynamic_cast<TStrings*>(source)) {
    // Without this test Clear would destroy the very entries about to be copied.
    if (s == this) return;
    BeginUpdate();
    Clear();
    delimiter_ = s->delimiter_;
    quote_char_ = s->quote_char_;
    AddStrings(s);
    EndUpdate();
    return;
  }
  TPersistent::Assign(source);
}

// ---- TStrings: texts ---------------------------------------------------------------------
std::string TStrings::Text() const {
  std::string out;
  for (int i = 0; i < Count(); ++i) {
    out += Strings(i);
    // The last item gets a line break too, so a final empty item survives a round trip through
    // SetText.
    out += "\r\n";
  }
  return out;
}

void TStrings::SetText(const std::string& text) {
  BeginUpdate();
  Clear();
  std::size_t start = 0;
  const std::size_t n = text.size();
  while (start < n) {
    std::size_t e = start;
    while (e < n && text[e] != '\r' && text[e] != '\n') ++e;
    Add(text.substr(start, e - start));
    // Takes CR, LF or CR LF as one break. The text "a\r\n\r\nb" gives a, an empty item and b,
    // while a break at the very end adds no further item.
    if (e < n && text[e] == '\r') ++e;
    if (e < n && text[e] == '\n') ++e;
    start = e;
  }
  EndUpdate();
}

std::string TStrings::DelimitedText() const { return delimited(delimiter_, quote_char_); }
void TStrings::SetDelimitedText(const std::string& text) { set_delimited(text, delimiter_, quote_char_); }
std::string TStrings::CommaText() const { return delimited(',', '"'); }
void TStrings::SetCommaText(const std::string& text) { set_delimited(text, ',', '"'); }

std::string TStrings::delimited(char delim, char quote) const {
  const int n = Count();
  // A single empty item is written as two quotes, because an empty result would read back as an
  // empty list.
  if (n == 1 && Strings(0).empty()) return std::string(2, quote);
  std::string out;
  for (int i = 0; i < n; ++i) {
    const std::string s = Strings(i);
    bool needs_quotes = false;
    // The cast keeps bytes of 0x80 and above, as in UTF-8 letters, from counting as negative and
    // so as blanks where char is signed.
    for (char c : s)
      if (static_cast<unsigned char>(c) <= ' ' || c == quote || c == delim) needs_quotes = true;
    if (needs_quotes) {
      out += quote;
      for (char c : s) {
        out += c;
        // A quote inside the text is doubled: with the quote set to '"', the item a"b is written
        // as "a""b".
        if (c == quote) out += c;
      }
      out += quote;
    } else {
      out += s;
    }
    if (i + 1 < n) out += delim;
  }
  return out;
}

void TStrings::set_delimited(const std::string& all, char delim, char quote) {
  BeginUpdate();
  Clear();
  const std::string text = all.substr(0, all.find('\0'));  // the text ends at a NUL
  const std::size_t n = text.size();
  // Control characters count as blanks too. The bounds test lets callers ask about the position
  // just past the end.
  auto blank = [&](std::size_t i) { return i < n && text[i] != 0 && static_cast<unsigned char>(text[i]) <= ' '; };
  std::size_t i = 0;
  while (blank(i)) ++i;
  // With ',' and '"', the text a,"b c", gives three items: a, then b c with its blank kept by the
  // quotes, then an empty one for the final comma. Blanks also separate unquoted items, so a b
  // gives two.
  while (i < n) {
    std::string s;
    if (text[i] == quote) {
      ++i;
      while (i < n) {
        if (text[i] == quote) {
          // A doubled quote stands for one quote character; a single one closes the item. An item
          // whose closing quote is missing runs to the end of the text.
          if (i + 1 < n && text[i + 1] == quote) {
            s += quote;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        s += text[i++];
      }
    } else {
      while (i < n && static_cast<unsigned char>(text[i]) > ' ' && text[i] != delim) s += text[i++];
    }
    Add(s);
    while (blank(i)) ++i;
    if (i < n && text[i] == delim) {
      if (i + 1 == n) Add("");  // a final delimiter ends with an empty item
      ++i;
      while (blank(i)) ++i;
    }
  }
  EndUpdate();
}

std::string TStrings::Names(int index) const {
  const std::string s = Strings(index);
  const std::size_t p = s.find('=');
  return p == std::string::npos ? std::string() : s.substr(0, p);
}

std::string TStrings::ValueFromIndex(int index) const {
  const std::string s = Strings(index);
  const std::size_t p = s.find('=');
  // Everything after the first '=' is the value, so "a=b=c" gives "b=c". An item without '=' gives
  // an empty string, the same as one with nothing after it.
  return p == std::string::npos ? std::string() : s.substr(p + 1);
}

std::string TStrings::Values(const std::string& name) const {
  const int i = IndexOfName(name);
  return i < 0 ? std::string() : ValueFromIndex(i);
}

void TStrings::SetValues(const std::string& name, const std::string& value) {
  const int i = IndexOfName(name);
  // An empty value removes the first matching pair, so setting one never stores "name=".
  if (value.empty()) {
    if (i >= 0) Delete(i);
    return;
  }
  if (i < 0)
    Add(name + "=" + value);
  else
    SetStrings(i, name + "=" + value);
}

// ---- TStrings: files and streams -------------------------------------------------------------
void TStrings::LoadFromStream(TStream* stream, TTextEncoding encoding) {
  if (!stream) return;
  // Reads from the current position to the end, unlike TMemoryStream::LoadFromStream, which
  // rewinds the source first.
  const std::int64_t n = stream->Size() - stream->Position();
  std::string bytes(std::size_t(n > 0 ? n : 0), '\0');
  if (n > 0) stream->ReadBuffer(bytes.data(), n);
  if (encoding == teAnsi) {
    // The list's texts are held as UTF-8, so ANSI bytes are converted before they are split into
    // lines.
    bytes = platform::vcl::cp1252_to_utf8(bytes);
  } else if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    // Drops the UTF-8 byte order mark, which would otherwise become part of the first item.
    bytes.erase(0, 3);
  }
  SetText(bytes);
}

void TStrings::SaveToStream(TStream* stream, TTextEncoding encoding) const {
  if (!stream) return;
  std::string bytes = Text();
  if (encoding == teAnsi) bytes = platform::vcl::utf8_to_cp1252(bytes);
  // No byte order mark is written, whichever encoding is chosen.
  stream->WriteBuffer(bytes.data(), std::int64_t(bytes.size()));
}

void TStrings::LoadFromFile(const std::string& file_name, TTextEncoding encoding) {
  TFileStream f(file_name, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(&f, encoding);
}

void TStrings::SaveToFile(const std::string& file_name, TTextEncoding encoding) const {
  TFileStream f(file_name, fmCreate);
  SaveToStream(&f, encoding);
}

// ---- TStringList -------------------------------------------------------------------------------
TStringList::~TStringList() {
  if (owns_objects_)
    for (Item& it : items_) delete it.object;
}

void TStringList::check(int index) const {
  if (index < 0 || index >= Count()) list_error(index);
}

std::string TStringList::Strings(int index) const {
  check(index);
  return items_[std::size_t(index)].text;
}

void TStringList::SetStrings(int index, const std::string& s) {
  // A text changed in place could break the order that the binary search in Find depends on.
  if (sorted_) throw EStringListError("Operation not allowed on sorted list");
  check(index);
  items_[std::size_t(index)].text = s;
}

TObject* TStringList::Objects(int index) const {
  check(index);
  return items_[std::size_t(index)].object;
}

void TStringList::SetObjects(int index, TObject* object) {
  check(index);
  items_[std::size_t(index)].object = object;
}

void TStringList::insert_item(int index, const std::string& s, TObject* object) {
  // Checks neither index nor order: callers pass 0 to Count(), and for a sorted list the place
  // found by Find.
  items_.insert(items_.begin() + index, Item{s, object});
}

void TStringList::Insert(int index, const std::string& s) {
  if (sorted_) throw EStringListError("Operation not allowed on sorted list");
  // An index equal to Count() is valid here and appends.
  if (index < 0 || index > Count()) list_error(index);
  insert_item(index, s, nullptr);
}

void TStringList::Delete(int index) {
  check(index);
  TObject* o = items_[std::size_t(index)].object;
  items_.erase(items_.begin() + index);
  // Freed only after the entry is gone, so an object's destructor that looks at the list no longer
  // finds it there.
  if (owns_objects_) delete o;
}

void TStringList::Clear() {
  std::vector<Item> old;
  // The list is already empty when the owned objects are destroyed.
  old.swap(items_);
  if (owns_objects_)
    for (Item& it : old) delete it.object;
}

int TStringList::Add(const std::string& s) { return AddObject(s, nullptr); }

int TStringList::AddObject(const std::string& s, TObject* object) {
  int index = Count();
  // Duplicates are looked for only in a sorted list. Adding b to a, c makes Find set index to 1,
  // where it is inserted. Under dupIgnore the existing entry's index is returned and the new
  // object is not stored.
  if (sorted_ && Find(s, index)) {
    if (duplicates_ == dupIgnore) return index;
    if (duplicates_ == dupError) throw EStringListError("String list does not allow duplicates");
  }
  insert_item(index, s, object);
  return index;
}

void TStringList::Exchange(int index1, int index2) {
  check(index1);
  check(index2);
  std::swap(items_[std::size_t(index1)], items_[std::size_t(index2)]);
}

void TStringList::Move(int from, int to) {
  if (from == to) return;
  if (sorted_) throw EStringListError("Operation not allowed on sorted list");
  check(from);
  check(to);
  // The item is moved whole rather than through Delete, which would free an owned object.
  Item it = std::move(items_[std::size_t(from)]);
  items_.erase(items_.begin() + from);
  items_.insert(items_.begin() + to, std::move(it));
}

int TStringList::CompareStrings(const std::string& a, const std::string& b) const {
  return case_sensitive_ ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

int TStringList::IndexOf(const std::string& s) const {
  if (!sorted_) return TStrings::IndexOf(s);
  int index = 0;
  return Find(s, index) ? index : -1;
}

bool TStringList::Find(const std::string& s, int& index) const {
  if (!sorted_) {
    index = TStrings::IndexOf(s);
    if (index >= 0) return true;
    // An unsorted list reports the end as the insertion point.
    index = Count();
    return false;
  }
  int l = 0, h = Count() - 1;
  bool found = false;
  while (l <= h) {
    const int i = (l + h) >> 1;
    const int c = CompareStrings(items_[std::size_t(i)].text, s);
    if (c < 0) {
      l = i + 1;
    } else {
      h = i - 1;
      // The search goes on to the left after a match, to reach the first of several equal texts.
      // For b in a, b, b, c it tests index 1, then 0, and ends with l at 1.
      if (c == 0) found = true;
    }
  }
  index = l;  // the first equal text, or the insertion point
  return found;
}

void TStringList::quick_sort(int l, int r, const TStringListSortCompare& compare) {
  // The classic Hoare form with the pivot followed by its index through the
  // swaps; the bounds tests guard against an inconsistent comparison.
  do {
    // p is an index because compare takes positions in the list, not texts. The sort is not
    // stable: two equal entries at 0 and 1 come out swapped.
    int i = l, j = r, p = (l + r) >> 1;
    do {
      while (i < r && compare(this, i, p) < 0) ++i;
      while (j > l && compare(this, j, p) > 0) --j;
      if (i <= j) {
        if (i != j) std::swap(items_[std::size_t(i)], items_[std::size_t(j)]);
        // When a swap moves the pivot entry, p follows it, so later comparisons still use the same
        // entry.
        if (p == i)
          p = j;
        else if (p == j)
          p = i;
        ++i;
        --j;
      }
    } while (i <= j);
    // The left part is sorted by recursion, the right part by the next round of the loop.
    if (l < j) quick_sort(l, j, compare);
    l = i;
  } while (l < r);
}

void TStringList::CustomSort(const TStringListSortCompare& compare) {
  // Does nothing without a comparison or with fewer than two items, and leaves the sorted flag as
  // it is.
  if (Count() > 1 && compare) quick_sort(0, Count() - 1, compare);
}

void TStringList::Sort() {
  CustomSort([](TStringList* list, int a, int b) {
    // The same comparison as in Find, so the binary search can rely on the resulting order.
    return list->CompareStrings(list->items_[std::size_t(a)].text, list->items_[std::size_t(b)].text);
  });
}

void TStringList::SetSorted(bool sorted) {
  // The items are put in order before the flag is set, since Add and Find trust it from then on.
  // Duplicates already present stay.
  if (sorted && !sorted_) Sort();
  sorted_ = sorted;
}

void TStringList::SetCaseSensitive(bool on) {
  if (on == case_sensitive_) return;
  case_sensitive_ = on;
  // The new comparison may order the texts differently, so they are sorted again for Find.
  if (sorted_) Sort();
}
