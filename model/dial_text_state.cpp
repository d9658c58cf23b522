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
  // The text dialog's unit gives the current text attributes their start:
  // without them a text line typed with the text tool has no size at all.
  Trec_text& t = ppr.Rec_text;
  t.taille = 120;
  t.italique = 0;
  t.largeur = 100;
  t.approche = 10;
  t.filet = 10;
  t.sousligner = t.barrer = t.encadrer = t.descendant = t.fond_du_cadre = 0;
  t.Check_10eme_de_millimetre = t.Check_arrondi_des_rectarond = t.Check_ellipse = 0;
  t.le_bizeau_des_textes = t.Transition_vertical_aleatoire = 0;
  t.Couleur_du_cadre = 0xC0C0C0;
  t.int_value_de_debordement = 0;
  t.int_value_de_transparence = 50;
  Tlist_fonte& l = noms_des_polices();
  l.Clear();
  if (catalogue)
    for (std::int32_t i = 0; i < catalogue->count(); ++i)
      if (const Tnom_dos* e = catalogue->entree(i)) l.Add(e->name);
  ppr.Rec_text.list_fonte = &l;
  const std::int32_t defaut = RegGetPrivateProfileInt("Zizire N\u00b015", "Typographie par d\u00e9faut", 0);
  ppr.Rec_text.selection_fonte = std::clamp(defaut, 0, std::max(0, l.Count() - 1));
}
