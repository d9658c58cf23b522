#include "model/selection_list.h"

#include <algorithm>  // min, max
#include <string>

#include "platform/vcl/classes.h"  // TStrings

tcol_select::tcol_select() : select(std::make_unique<TObjectList>(true)) {}

tcol_select::~tcol_select() = default;

void tcol_select::sort() {
  // Compare_Index: a nil entry compares equal to anything; a larger pos first.
  select->Sort([](void* a, void* b) {
    auto* ia = static_cast<tindex*>(static_cast<TObject*>(a));
    auto* ib = static_cast<tindex*>(static_cast<TObject*>(b));
    if (!ia || !ib || ia->pos == ib->pos) return 0;
    return ia->pos > ib->pos ? -1 : 1;
  });
}

void tcol_select::Add(node* record) {
  auto* index = dynamic_cast<tindex*>(record);
  if (record && !index) return;
  select->Add(index);
  sort();
}

void tcol_select::Add_index(std::int32_t i) { Add(new tindex(i)); }

void tcol_select::Add_index_a_sa_place(std::int32_t i) {
  // Decreasing pos: after every entry whose pos is not below i. A nil
  // entry compares equal to anything: met on the way, the whole sort says
  // where the record goes.
  std::int32_t bas = 0, haut = Count();
  while (bas < haut) {
    const std::int32_t m = bas + (haut - bas) / 2;
    const tindex* r = At(m);
    if (r == nullptr) return Add_index(i);
    if (r->pos >= i) bas = m + 1;
    else haut = m;
  }
  select->Insert(bas, new tindex(i));
}

void tcol_select::Ajoute_un_index(std::int32_t i) { Add_index(i); }

void tcol_select::Select_n_a_nn(std::int32_t a, std::int32_t b) {
  const std::int32_t from = std::min(a, b);
  const std::int32_t to = std::max(a, b);
  // A 64-bit counter so that a range ending at the largest integer ends.
  // Appended, then sorted once: a range of thousands costs one sort.
  for (std::int64_t i = from; i <= to; ++i) select->Add(new tindex(std::int32_t(i)));
  sort();
}

tindex* tcol_select::At(std::int32_t i) const {
  if (!select || i < 0 || i >= select->Count()) return nullptr;
  return static_cast<tindex*>(select->Items(i));
}

std::int32_t tcol_select::Count() const { return select ? select->Count() : 0; }

void tcol_select::freeall() {
  if (select) select->Clear();
}

bool tcol_select::Is_found_this_index(std::int32_t i) const {
  for (std::int32_t k = 0; k < Count(); ++k)
    if (const tindex* r = At(k); r && r->pos == i) return true;
  return false;
}

bool tcol_select::When_found_this_index(std::int32_t i) {
  for (std::int32_t k = Count() - 1; k >= 0; --k)
    if (const tindex* r = At(k); r && r->pos == i) select->Delete(k);  // frees the record
  return false;
}

node* tcol_select::Clone() {
  auto* copy = new tcol_select;
  for (std::int32_t k = 0; k < Count(); ++k) {
    tindex* r = At(k);
    copy->Add(r ? r->Clone() : nullptr);
  }
  return copy;
}

void tcol_select::Show_memo(TStrings* memo) const {
  if (!memo) return;
  memo->Clear();
  memo->Add("Select=");
  for (std::int32_t k = 0; k < Count(); ++k)
    if (const tindex* r = At(k)) memo->Add("i=" + std::to_string(r->pos));
  memo->Add("End of " + std::to_string(Count()) + " index");
}
