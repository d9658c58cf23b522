// The layer's drawing interface: settings applied to the layer's elements
// or to its selection.

#include <typeinfo>  // typeid

#include "model/calque.h"
#include "model/tforme_dessin.h"
#include "model/wformes.h"  // TForme, TChoose_param, TypeDeTransition

// Forwards index additions to the selection, and carries a setting either to the selected elements
// or to the whole layer. Selection loops run up to pred_count_sel() inclusive and skip the places
// where formindex gives null. Whole-layer loops go through at() and pass over whatever is not a
// TForme.
void TCalque::Ajoute_un_index(std::int32_t i) { col_select->Ajoute_un_index(i); }

void TCalque::Ajoute_index_dernier() { col_select->Ajoute_un_index(count() - 1); }

bool TCalque::Appliquer_une_texture(const std::string& name) {
  bool trouve = false;
  // The result is true once one element has received the texture, and stays false for an empty
  // selection.
  for (std::int32_t k = pred_count_sel(); k >= 0; --k)
    if (TForme* f = formindex(k)) {
      f->Appliquer_cette_texture(name);
      trouve = true;
    }
  return trouve;
}

void TCalque::Appliquer_un_parametre(TChoose_param param, std::int32_t a, std::int32_t b) {
  for (std::int32_t k = 0; k <= pred_count_sel(); ++k)
    if (TForme* f = formindex(k)) f->Appliquer_un_parametre(param, a, b);
}

// Runs over the whole layer, not the selection; forme itself gets the call too when it is an
// element here.
void TCalque::Pour_aucun_des_autres(TForme* forme) {
  for (std::int32_t i = 0; i < count(); ++i)
    if (auto* f = dynamic_cast<TForme*>(at(i))) f->Pour_aucun_des_autres(forme);
}

void TCalque::Pour_tous_les_autres(TForme* forme) {
  for (std::int32_t i = 0; i < count(); ++i)
    if (auto* f = dynamic_cast<TForme*>(at(i))) f->Pour_tous_les_autres(forme);
}

void TCalque::fait_varier_l_effet(TypeDeTransition kind, std::int32_t a, std::int32_t b, std::int32_t c,
                                  std::int32_t d) {
  for (std::int32_t i = 0; i < count(); ++i)
    if (auto* f = dynamic_cast<TForme*>(at(i))) f->fait_varier_l_effet(kind, a, b, c, d);
}

namespace {

// Each selected element that is exactly a path toggles one of its automatic
// mirror switches.
template <typename Bascule>
void continuer_symetrie(TCalque& c, bool& changed, Bascule bascule) {
  for (std::int32_t k = 0; k <= c.pred_count_sel(); ++k) {
    TForme* f = c.formindex(k);
    // The typeid test rejects classes derived from Tforme_dessin, which a dynamic_cast would let
    // through, and makes the static_cast below exact.
    if (!f || typeid(*f) != typeid(Tforme_dessin)) continue;
    auto* p = static_cast<Tforme_dessin*>(f);
    bascule(*p);
    p->calcul();
    // Only ever set to true, so the caller must initialise it and can gather several calls in one
    // flag.
    changed = true;
  }
}

}  // namespace

void TCalque::Ds_Continuer_symetrie_horizontale(bool& changed) {
  continuer_symetrie(*this, changed, [](Tforme_dessin& p) { p.symetrie_vertical_auto = !p.symetrie_vertical_auto; });
}

void TCalque::Ds_Continuer_symetrie_verticale(bool& changed) {
  continuer_symetrie(*this, changed,
                     [](Tforme_dessin& p) { p.symetrie_horizontal_auto = !p.symetrie_horizontal_auto; });
}
