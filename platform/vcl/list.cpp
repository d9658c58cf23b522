// TObject, TPersistent and TList.

#include <cxxabi.h>  // __cxa_demangle for ClassName

#include <cstdlib>  // free
#include <typeinfo>
#include <utility>  // swap
#include <vector>

#include "platform/vcl/classes.h"

// ---- TObject, TPersistent ----------------------------------------------------------
std::string TObject::ClassName() const {
  // typeid on the object itself yields its run-time class, so derived classes need no override.
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // Falls back to the mangled name when demangling fails; free accepts the null pointer left in
  // that case.
  std::string name = (status == 0 && d) ? d : mangled;
  std::free(d);
  const std::size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

void TPersistent::Assign(TPersistent* source) {
  if (source) {
    // Reached when the target's own Assign does not know the source's type: the source may then
    // convert itself in AssignTo, whose default throws.
    source->AssignTo(this);
    return;
  }
  throw EConvertError("Cannot assign a nil to a " + ClassName());
}

void TPersistent::AssignTo(TPersistent* dest) {
  throw EConvertError("Cannot assign a " + ClassName() + " to a " + (dest ? dest->ClassName() : std::string("nil")));
}

// ---- TList ---------------------------------------------------------------------------
TList::~TList() { clear_items(); }

void TList::check_index(int index) const {
  if (index < 0 || index >= Count()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

int TList::Add(void* item) {
  items_.push_back(item);
  // Null items are stored without a notification, here and in the other methods.
  if (item) Notify(item, lnAdded);
  return Count() - 1;
}

void TList::Insert(int index, void* item) {
  // An index equal to Count() is allowed and appends.
  if (index < 0 || index > Count()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  items_.insert(items_.begin() + index, item);
  if (item) Notify(item, lnAdded);
}

void TList::Delete(int index) {
  check_index(index);
  void* item = items_[std::size_t(index)];
  // Erased before Notify, so the handler sees a list that no longer holds the item.
  items_.erase(items_.begin() + index);
  if (item) Notify(item, lnDeleted);
}

int TList::Remove(void* item) {
  // Only the first occurrence goes; the result is the index it had, or -1.
  const int i = IndexOf(item);
  if (i >= 0) Delete(i);
  return i;
}

void* TList::Extract(void* item) {
  const int i = IndexOf(item);
  if (i < 0) return nullptr;
  void* found = items_[std::size_t(i)];
  items_.erase(items_.begin() + i);
  // Reports lnExtracted instead of lnDeleted, so a handler can tell an item handed back to the
  // caller from one dropped.
  if (found) Notify(found, lnExtracted);
  return found;
}

int TList::IndexOf(void* item) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i] == item) return int(i);
  return -1;
}

void TList::clear_items() {
  // Going from the end keeps the remaining indexes valid and spares erase from shifting items.
  for (int i = Count() - 1; i >= 0; --i) Delete(i);
}

void TList::Clear() {
  clear_items();
  items_.shrink_to_fit();
}

void TList::Exchange(int index1, int index2) {
  check_index(index1);
  check_index(index2);
  std::swap(items_[std::size_t(index1)], items_[std::size_t(index2)]);
}

void TList::Move(int from, int to) {
  if (from == to) return;
  check_index(from);
  check_index(to);
  void* item = items_[std::size_t(from)];
  items_.erase(items_.begin() + from);
  // The target index counts after the removal: in A B C D, moving 0 to 2 gives B C A D. No
  // notification is sent, as the contents stay the same.
  items_.insert(items_.begin() + to, item);
}

void TList::Pack() {
  std::erase(items_, nullptr);
}

void TList::SetCount(int count) {
  if (count < 0) throw EListError("List count out of bounds (" + std::to_string(count) + ")");
  if (count > Count()) {
    // New slots are null and so go unannounced, while shrinking below passes through Delete and
    // notifies for each non-null item dropped.
    items_.resize(std::size_t(count), nullptr);
    return;
  }
  for (int i = Count() - 1; i >= count; --i) Delete(i);
}

void TList::SetCapacity(int capacity) {
  if (capacity < Count()) throw EListError("List capacity out of bounds (" + std::to_string(capacity) + ")");
  // reserve never shrinks, so a capacity below the present one but not below Count() has no
  // effect.
  items_.reserve(std::size_t(capacity));
}

void* TList::Items(int index) const {
  check_index(index);
  return items_[std::size_t(index)];
}

void TList::SetItems(int index, void* item) {
  check_index(index);
  void* old = items_[std::size_t(index)];
  // Without this test, storing the same pointer again would report lnDeleted for an item that
  // stays in the list.
  if (old == item) return;
  items_[std::size_t(index)] = item;
  if (old) Notify(old, lnDeleted);
  if (item) Notify(item, lnAdded);
}

void TList::Assign(const TList* source) {
  Clear();
  if (!source) return;
  // Copies the pointers, not what they point to; Add announces each non-null one.
  for (void* p : source->items_) Add(p);
}

namespace {
// Hoare partitioning around the middle item's value, recursing on the left
// part and looping on the right. The bounds tests on i and j only matter for
// a comparison that is not a consistent order: it then cannot run off the list.
void quick_sort(std::vector<void*>& a, int l, int r, const TListSortCompare& compare) {
  do {
    int i = l, j = r;
    // The pivot is kept by value because the swaps may move it to another slot.
    void* p = a[std::size_t((l + r) >> 1)];
    do {
      while (i < r && compare(a[std::size_t(i)], p) < 0) ++i;
      while (j > l && compare(a[std::size_t(j)], p) > 0) --j;
      // Equality must also swap and step, or i and j would stay on the same item forever. With 3 1
      // 2 the pivot is 1: the first swap gives 1 3 2 with i = 1 and j = 0, and the next round
      // sorts 3 2.
      if (i <= j) {
        std::swap(a[std::size_t(i)], a[std::size_t(j)]);
        ++i;
        --j;
      }
    } while (i <= j);
    if (l < j) quick_sort(a, l, j, compare);
    l = i;
  } while (l < r);
}
}  // namespace

void TList::Sort(const TListSortCompare& compare) {
  // An empty comparison leaves the order alone. The sort is not stable, and null items reach the
  // comparison too.
  if (Count() < 2 || !compare) return;
  quick_sort(items_, 0, Count() - 1, compare);
}
