#pragma once
// TObjectList: a TList of TObject pointers that may own them.

#include "platform/vcl/classes.h"

// With OwnsObjects (the default) Delete, Remove, Clear, SetItems (the
// replaced object) and the destructor free the objects; Extract never frees.
// OwnsObjects can be switched at any time; it applies to later removals.
class TObjectList : public TList {
 public:
  explicit TObjectList(bool owns_objects = true) : owns_objects_(owns_objects) {}
  ~TObjectList() override;

  int Add(TObject* object) { return TList::Add(object); }
  void Insert(int index, TObject* object) { TList::Insert(index, object); }
  int Remove(TObject* object) { return TList::Remove(object); }
  TObject* Extract(TObject* object) { return static_cast<TObject*>(TList::Extract(object)); }
  int IndexOf(TObject* object) const { return TList::IndexOf(object); }
  TObject* Items(int index) const { return static_cast<TObject*>(TList::Items(index)); }
  void SetItems(int index, TObject* object) { TList::SetItems(index, object); }
  TObject* operator[](int index) const { return Items(index); }
  TObject* First() const { return Items(0); }
  TObject* Last() const { return Items(Count() - 1); }
  // Index of the first object of class T (or derived) from `from`, -1 when none.
  template <class T>
  int FindInstanceOf(int from = 0) const {
    for (int i = from < 0 ? 0 : from; i < Count(); ++i)
      if (dynamic_cast<T*>(Items(i))) return i;
    return -1;
  }

  bool OwnsObjects() const { return owns_objects_; }
  void SetOwnsObjects(bool owns) { owns_objects_ = owns; }

 protected:
  void Notify(void* item, TListNotification action) override;

 private:
  bool owns_objects_;
};
