// TCollection and TCollectionItem.

#include <algorithm>  // find

#include "platform/vcl/classes.h"

// ---- TCollectionItem -----------------------------------------------------------------
TCollectionItem::TCollectionItem(TCollection* collection) { SetCollection(collection); }

// Leaving the collection here is what takes a deleted item out of items_; Delete and Clear rely on
// it.
TCollectionItem::~TCollectionItem() { SetCollection(nullptr); }

// Leaves the old collection before joining the new one, as remove_item sets collection_ to null
// and would otherwise undo the join. The item goes to the end of the new collection.
void TCollectionItem::SetCollection(TCollection* collection) {
  if (collection == collection_) return;
  if (collection_) collection_->remove_item(this);
  if (collection) collection->insert_item(this);
}

int TCollectionItem::Index() const {
  if (!collection_) return -1;
  const auto& v = collection_->items_;
  const auto it = std::find(v.begin(), v.end(), this);
  return it == v.end() ? -1 : int(it - v.begin());
}

void TCollectionItem::SetIndex(int index) {
  const int cur = Index();
  if (cur < 0 || index == cur) return;
  auto& v = collection_->items_;
  if (index < 0 || index >= int(v.size()))
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  // The index is the item's final position, counted after its removal: moving A to 2 in A B C D
  // gives B C D, then B C A D.
  v.erase(v.begin() + cur);
  v.insert(v.begin() + index, this);
}

std::string TCollectionItem::DisplayName() const { return display_name_.empty() ? ClassName() : display_name_; }

// ---- TCollection ---------------------------------------------------------------------
TCollection::TCollection(TCollectionItemClass item_class) : item_class_(std::move(item_class)) {}

TCollection::~TCollection() { Clear(); }

void TCollection::insert_item(TCollectionItem* item) {
  items_.push_back(item);
  item->collection_ = this;
  // Numbers aren't reused after a removal, and an item that leaves and comes back gets a new one.
  item->id_ = next_id_++;
}

void TCollection::remove_item(TCollectionItem* item) {
  std::erase(items_, item);
  item->collection_ = nullptr;
}

TCollectionItem* TCollection::Add() {
  if (!item_class_) throw EInvalidOperation("Collection has no item class");
  TCollectionItem* item = item_class_(this);
  if (!item) throw EInvalidOperation("Collection item class made no item");
  // Covers a factory that built the item without passing the collection on.
  if (item->collection_ != this) item->SetCollection(this);
  return item;
}

TCollectionItem* TCollection::Insert(int index) {
  // An index equal to Count is allowed and appends; Add has then already put the item there, and
  // SetIndex returns at once.
  if (index < 0 || index > Count()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  TCollectionItem* item = Add();
  item->SetIndex(index);
  return item;
}

void TCollection::Delete(int index) { delete Items(index); }

// Each delete shortens items_ through the item's destructor, which is what ends the loop.
void TCollection::Clear() {
  while (!items_.empty()) delete items_.back();
}

TCollectionItem* TCollection::Items(int index) const {
  if (index < 0 || index >= Count()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return items_[std::size_t(index)];
}

void TCollection::SetItems(int index, TCollectionItem* value) { Items(index)->Assign(value); }

TCollectionItem* TCollection::FindItemID(int id) const {
  for (TCollectionItem* item : items_)
    if (item->id_ == id) return item;
  return nullptr;
}

void TCollection::Assign(TPersistent* source) {
  if (auto* c = dynamic_cast<TCollection*>(source)) {
    // Without this test, assigning a collection to itself would clear the items about to be
    // copied.
    if (c == this) return;
    BeginUpdate();
    Clear();
    // New items come from this collection's own factory and get fresh IDs; only their content is
    // taken from the source.
    for (TCollectionItem* item : c->items_) Add()->Assign(item);
    EndUpdate();
    return;
  }
  TPersistent::Assign(source);
}
