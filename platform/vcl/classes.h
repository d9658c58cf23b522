#pragma once
// Base classes and containers of the class library: TObject, TPersistent,
// TList (untyped pointers), TStrings / TStringList, TCollection and
// TCollectionItem. Streams are in streams.h, TObjectList in contnrs.h.
// Property convention: see forward.h (X() reads, SetX() writes).
//
// Sections: 1. TObject, TPersistent  2. TList  3. TStrings  4. TStringList
// 5. TCollection, TCollectionItem.

#include <functional>  // sort comparisons, collection item factories
#include <string>      // texts
#include <vector>      // item storage

#include "platform/vcl/exceptions.h"
#include "platform/vcl/forward.h"

// ---- 1. TObject, TPersistent ------------------------------------------------
class TObject {
 public:
  TObject() = default;
  virtual ~TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  // The dynamic class name without namespaces ("TBitmap").
  std::string ClassName() const;
};

class TPersistent : public TObject {
 public:
  // Copies the source's content into this object. The base asks the source
  // (AssignTo); a pair of classes that cannot be assigned raises
  // EConvertError "Cannot assign a X to a Y".
  virtual void Assign(TPersistent* source);

 protected:
  virtual void AssignTo(TPersistent* dest);
};

// ---- 2. TList -----------------------------------------------------------------
enum TListNotification { lnAdded, lnExtracted, lnDeleted };
// < 0, 0, > 0 as item1 sorts before, with, after item2.
using TListSortCompare = std::function<int(void* item1, void* item2)>;

// A list of untyped pointers. Indices out of range raise EListError
// "List index out of bounds (i)".
class TList : public TObject {
 public:
  TList() = default;
  ~TList() override;

  int Add(void* item);  // appends; returns the index
  void Insert(int index, void* item);  // 0 <= index <= Count
  void Delete(int index);
  int Remove(void* item);              // first occurrence; its former index, or -1
  void* Extract(void* item);           // removes without freeing; the item or nullptr
  int IndexOf(void* item) const;       // -1 when absent
  void Clear();
  void Exchange(int index1, int index2);
  void Move(int from, int to);         // the item at `from` ends up at `to`
  void Pack();                         // drops the nullptr items
  // Quicksort in the classic form (middle pivot, swaps from both ends), so
  // equal items end in the same order as the program always saw them.
  void Sort(const TListSortCompare& compare);
  void Assign(const TList* source);    // copies the items
  TList* Expand() { return this; }

  int Count() const { return int(items_.size()); }
  void SetCount(int count);            // grows with nullptr, shrinks by Delete from the end
  int Capacity() const { return int(items_.capacity()); }
  void SetCapacity(int capacity);
  void* Items(int index) const;
  void SetItems(int index, void* item);
  void* operator[](int index) const { return Items(index); }
  void* First() const { return Items(0); }
  void* Last() const { return Items(Count() - 1); }
  void** List() { return items_.data(); }

 protected:
  // Called after an item is added, and when one is removed (lnDeleted) or
  // extracted (lnExtracted). TObjectList frees deleted objects here.
  virtual void Notify(void* item, TListNotification action) {}
  void check_index(int index) const;
  void clear_items();  // Delete from the end: derived destructors call it

 private:
  std::vector<void*> items_;
};

// ---- 3. TStrings ---------------------------------------------------------------
// How LoadFromFile/SaveToFile and the stream forms turn bytes into texts:
// teUTF8 keeps the bytes as they are (a leading UTF-8 byte-order mark is
// dropped on reading); teAnsi converts Windows-1252 on disk to UTF-8 in memory.
enum TTextEncoding { teUTF8, teAnsi };

// A list of texts with an object pointer each. The storage is the derived
// class's; everything else (texts, name=value pairs, comma texts, files)
// is built here on the primitive operations.
class TStrings : public TPersistent {
 public:
  // ---- primitives
  virtual int Count() const = 0;
  virtual std::string Strings(int index) const = 0;
  virtual void SetStrings(int index, const std::string& s);  // keeps the object
  virtual TObject* Objects(int index) const { return nullptr; }
  virtual void SetObjects(int index, TObject* object) {}
  virtual void Insert(int index, const std::string& s) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;

  // ---- built on them
  virtual int Add(const std::string& s);  // the new item's index
  virtual int AddObject(const std::string& s, TObject* object);
  void Append(const std::string& s) { Add(s); }
  void InsertObject(int index, const std::string& s, TObject* object);
  void AddStrings(const TStrings* strings);
  virtual void Exchange(int index1, int index2);
  virtual void Move(int from, int to);
  virtual int IndexOf(const std::string& s) const;  // CompareStrings equality, -1 when absent
  int IndexOfName(const std::string& name) const;   // line "name=..." (names compare as strings do)
  int IndexOfObject(TObject* object) const;
  std::string operator[](int index) const { return Strings(index); }
  void BeginUpdate() { ++update_count_; }
  void EndUpdate() { if (update_count_ > 0) --update_count_; }
  void Assign(TPersistent* source) override;  // from another TStrings: texts and objects

  // Every line followed by CR LF. Reading splits at CR LF, LF or CR; a last
  // line without a break still counts, a final break adds no empty line.
  std::string Text() const;
  virtual void SetText(const std::string& text);
  // Items separated by Delimiter; items holding a blank, a control character,
  // the delimiter or QuoteChar are quoted (QuoteChar doubled inside); "" for
  // an empty item. Reading: items end at the delimiter or a blank; quoted
  // items may hold both.
  std::string DelimitedText() const;
  void SetDelimitedText(const std::string& text);
  char Delimiter() const { return delimiter_; }
  void SetDelimiter(char c) { delimiter_ = c; }
  char QuoteChar() const { return quote_char_; }
  void SetQuoteChar(char c) { quote_char_ = c; }
  // DelimitedText with ',' and '"'.
  std::string CommaText() const;
  void SetCommaText(const std::string& text);
  // "name=value" lines. Names(i) is "" for a line without '='. SetValues with
  // an empty value deletes the line; for a missing name it appends one.
  std::string Names(int index) const;
  std::string Values(const std::string& name) const;
  void SetValues(const std::string& name, const std::string& value);
  std::string ValueFromIndex(int index) const;

  void LoadFromFile(const std::string& file_name, TTextEncoding encoding = teUTF8);  // EFOpenError
  void SaveToFile(const std::string& file_name, TTextEncoding encoding = teUTF8) const;  // EFCreateError
  void LoadFromStream(TStream* stream, TTextEncoding encoding = teUTF8);  // from Position to the end
  void SaveToStream(TStream* stream, TTextEncoding encoding = teUTF8) const;

  // Equality and order of texts: dictionary order ignoring case
  // (AnsiCompareText) unless a list says otherwise.
  virtual int CompareStrings(const std::string& a, const std::string& b) const;

 protected:
  int UpdateCount() const { return update_count_; }
  [[noreturn]] static void list_error(int index);

 private:
  std::string delimited(char delimiter, char quote_char) const;
  void set_delimited(const std::string& text, char delimiter, char quote_char);

  int update_count_ = 0;
  char delimiter_ = ',';
  char quote_char_ = '"';
};

// ---- 4. TStringList ---------------------------------------------------------------
enum TDuplicates {
  dupIgnore,  // adding a text already in a sorted list does nothing (its index is returned)
  dupAccept,  // kept
  dupError    // raises EStringListError "String list does not allow duplicates"
};
using TStringListSortCompare = std::function<int(TStringList* list, int index1, int index2)>;

class TStringList : public TStrings {
 public:
  TStringList() = default;
  ~TStringList() override;

  int Count() const override { return int(items_.size()); }
  std::string Strings(int index) const override;
  void SetStrings(int index, const std::string& s) override;  // not allowed on a sorted list
  TObject* Objects(int index) const override;
  void SetObjects(int index, TObject* object) override;
  void Insert(int index, const std::string& s) override;  // EStringListError on a sorted list
  void Delete(int index) override;
  void Clear() override;
  int Add(const std::string& s) override;  // a sorted list puts it in its place
  int AddObject(const std::string& s, TObject* object) override;
  void Exchange(int index1, int index2) override;
  void Move(int from, int to) override;
  int IndexOf(const std::string& s) const override;  // binary search when sorted
  int CompareStrings(const std::string& a, const std::string& b) const override;

  // Sorted list: true and the index of the first equal text, or false and
  // the index where it would go. Unsorted: a linear search.
  bool Find(const std::string& s, int& index) const;
  void Sort();
  void CustomSort(const TStringListSortCompare& compare);

  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);  // sorting happens when switched on
  TDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(TDuplicates d) { duplicates_ = d; }
  bool CaseSensitive() const { return case_sensitive_; }
  void SetCaseSensitive(bool on);  // AnsiCompareStr instead of AnsiCompareText
  // When on, Delete, Clear and the destructor free the objects.
  bool OwnsObjects() const { return owns_objects_; }
  void SetOwnsObjects(bool on) { owns_objects_ = on; }

 private:
  struct Item {
    std::string text;
    TObject* object = nullptr;
  };
  void check(int index) const;
  void insert_item(int index, const std::string& s, TObject* object);
  void quick_sort(int l, int r, const TStringListSortCompare& compare);

  std::vector<Item> items_;
  bool sorted_ = false;
  bool case_sensitive_ = false;
  bool owns_objects_ = false;
  TDuplicates duplicates_ = dupIgnore;
};

// ---- 5. TCollection, TCollectionItem ------------------------------------------------
// An item knows its collection; creating it with a collection adds it there,
// destroying it removes it. The program also uses TCollectionItem as a plain
// polymorphic base that never joins a collection.
class TCollectionItem : public TPersistent {
 public:
  explicit TCollectionItem(TCollection* collection = nullptr);
  ~TCollectionItem() override;

  TCollection* Collection() const { return collection_; }
  void SetCollection(TCollection* collection);  // moves the item (nullptr: leaves)
  int Index() const;                            // -1 outside a collection
  void SetIndex(int index);
  int ID() const { return id_; }                // unique within its collection
  virtual std::string DisplayName() const;
  virtual void SetDisplayName(const std::string& name) { display_name_ = name; }

 private:
  friend class TCollection;
  TCollection* collection_ = nullptr;
  int id_ = 0;
  std::string display_name_;
};

// Makes the items of a collection; must construct the item with the
// collection it is given (so that the item joins it).
using TCollectionItemClass = std::function<TCollectionItem*(TCollection*)>;

class TCollection : public TPersistent {
 public:
  explicit TCollection(TCollectionItemClass item_class);
  template <class T>
  static TCollectionItemClass ItemClassOf() {
    return [](TCollection* c) -> TCollectionItem* { return new T(c); };
  }
  ~TCollection() override;  // frees the items

  TCollectionItem* Add();
  TCollectionItem* Insert(int index);
  void Delete(int index);  // frees the item
  void Clear();
  int Count() const { return int(items_.size()); }
  TCollectionItem* Items(int index) const;
  void SetItems(int index, TCollectionItem* value);  // Items(index)->Assign(value)
  TCollectionItem* operator[](int index) const { return Items(index); }
  TCollectionItem* FindItemID(int id) const;
  void BeginUpdate() { ++update_count_; }
  void EndUpdate() { if (update_count_ > 0) --update_count_; }
  void Assign(TPersistent* source) override;  // as many new items, each assigned

 private:
  friend class TCollectionItem;
  void insert_item(TCollectionItem* item);
  void remove_item(TCollectionItem* item);

  TCollectionItemClass item_class_;
  std::vector<TCollectionItem*> items_;
  int next_id_ = 0;
  int update_count_ = 0;
};
