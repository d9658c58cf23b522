#include "model/dial_text_state.h"

#include <algorithm>  // clamp

#include "foundation/uregedit.h"  // RegGetPrivateProfileInt
#include "model/file_names.h"     // Tlist_fonte
#include "model/font_police.h"    // o_font_afficher
#include "model/tool_defaults.h"  // ppr

namespace {
// The stroke-font names of the text dialog, for the whole run.
Tlist_fonte& noms_des_polices() {
  static Tlist_fonte* l = new Tlist_fonte;
  return *l;
}
}  // namespace

void init_dial_text(const o_font_afficher* catalogue) {
  Tlist_fonte& l = noms_des_polices();
  l.Clear();
  if (catalogue)
    for (std::int32_t i = 0; i < catalogue->count(); ++i)
      if (const Tnom_dos* e = catalogue->entree(i)) l.Add(e->name);
  ppr.Rec_text.list_fonte = &l;
  const std::int32_t defaut = RegGetPrivateProfileInt("Zizire N\u00b015", "Typographie par d\u00e9faut", 0);
  ppr.Rec_text.selection_fonte = std::clamp(defaut, 0, std::max(0, l.Count() - 1));
}
