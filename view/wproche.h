#pragma once
// wproche: the outside image programs a picture can be shown in, and the
// sort orders of the drawing window's lists.

#include <cstdint>  // int32_t, uint8_t
#include <string>

// The outside image program of Montrer_in_Gimp_in_hires, as numbered in the
// settings it is chosen by.
enum TMontrer : std::uint8_t {
  TM_Krita = 0,
  TM_PSP_5 = 1,
  TM_Rapee = 2,
  TM_Gimp = 3,
  TM_PSP_XE4 = 4,
  TM_GIMP_exe_2_10 = 5,
};

// The short name of a sort key: the part between its first "#" and the next
// "." after it when both are there, else the whole key.
std::string Nom_court_a_trier(const std::string& cle);

// Order of two version entries (`T_String_Sorted_path`, or any entry with
// a zero-terminated `pc_name_to_sort`) by their keys: the
// shorter short name first, equal lengths compared byte by byte; a missing
// entry (nil) comes first. Negative, 0 or positive.
int Compare_proc_who_need_to_be_sorted(const char* cle1, const char* cle2);
template <class Entree>
int Compare_proc_who_need_to_be_sorted(const Entree* e1, const Entree* e2) {
  return Compare_proc_who_need_to_be_sorted(e1 != nullptr ? static_cast<const char*>(&e1->pc_name_to_sort[0]) : nullptr,
                                            e2 != nullptr ? static_cast<const char*>(&e2->pc_name_to_sort[0]) : nullptr);
}

// Order of two selection entries (`TIndex_point`, or any index record with
// the index field `pos` of `tindex`) by their index: smaller first,
// equal indices equal; a missing entry (nil) comes first.
int sort_plot_selon_horizon(std::int32_t index1, std::int32_t index2);
template <class Entree>
int sort_plot_selon_horizon(const Entree* e1, const Entree* e2) {
  if (e1 == nullptr || e2 == nullptr) return (e1 != nullptr ? 1 : 0) - (e2 != nullptr ? 1 : 0);
  return sort_plot_selon_horizon(e1->pos, e2->pos);
}
