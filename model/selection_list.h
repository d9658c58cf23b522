#pragma once
// The selection of a shape collection: the indexes of its selected elements,
// kept sorted by decreasing index after every addition (`Compare_Index`:
// entry 0 is the top-most selected element, so deleting entries in entry
// order never shifts an element a later entry designates). The same index
// may be present more than once (selecting a range over an existing
// selection).

#include <cstdint>  // int32_t
#include <memory>   // unique_ptr

#include "model/u_object.h"        // node, tindex
#include "platform/vcl/contnrs.h"  // TObjectList

class TStrings;

class tcol_select : public node {
 public:
  tcol_select();
  ~tcol_select() override;

  // The tindex records, owned; `pos` is the index of a selected element.
  std::unique_ptr<TObjectList> select;

  // Appends the record (it becomes the list's; nil is kept as a nil entry),
  // then sorts the whole list by decreasing pos. A node that is not a tindex is not a
  // record of this list: it is left to the caller, nothing is added.
  void Add(node* record) override;
  void Insert(node* record) { Add(record); }
  void Add_index(std::int32_t i);
  // The list `Add_index` would give, the record put straight at its place
  // instead of sorting the whole list again: a reader adding thousands of
  // entries in order pays a constant for each.
  void Add_index_a_sa_place(std::int32_t i);
  void Ajoute_un_index(std::int32_t i) override;  // Add_index
  // Every index from min(a, b) to max(a, b).
  void Select_n_a_nn(std::int32_t a, std::int32_t b);

  // The record at position i of the sorted list; nullptr outside 0..Count-1.
  tindex* At(std::int32_t i) const;
  std::int32_t Count() const;
  std::int32_t Pred_count() const { return Count() - 1; }
  void freeall();
  bool Is_found_this_index(std::int32_t i) const;
  // Removes and frees every record whose pos is i; answers false always
  // (callers of the design test the result of a search they never use).
  bool When_found_this_index(std::int32_t i);

  node* Clone() override;
  // "Select=", one "i=<pos>" per record, "End of <count> index".
  void Show_memo(TStrings* memo) const;

  // Sorts by decreasing pos; for callers that append to `select` directly.
  void sort();
};
