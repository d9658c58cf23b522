#pragma once
// U_placer_dans_le_presse_papier: the undo-history tree of the console put
// on the clipboard as a small HTML report (title, date, accumulated time,
// entry count, the tree as nested ordered lists, closing statistics).

#include <cstdint>  // int32_t
#include <string>

#include "platform/base/types.h"  // HWND

class TTreeNode;  // platform/vcl/tree_nodes.h

// Builds the report from `premier` (the tree's top item) and every item
// after it in tree order, puts it on the clipboard as text and says so in
// an information box; on failure an error box and the clipboard unchanged.
// `total_ms`: the undo steps' accumulated execution time. `html`: accented
// and special characters as HTML references; `lettres`: accented letters
// as plain ones (wins over `html`). The walk does not recurse.
void Dans_le_presse_papier(HWND owner, TTreeNode* premier, std::int32_t total_ms, bool html, bool lettres);

// The report itself (what Dans_le_presse_papier places); `elapsed_ms` is
// the build time written on its closing line. Raises std::bad_alloc when
// its buffer cannot be had.
std::string Rapport_de_l_historique(TTreeNode* premier, std::int32_t total_ms, bool html, bool lettres,
                                    const std::string& titre, const std::string& date,
                                    std::int64_t start_tick);
