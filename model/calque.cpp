/*
 * Implements the layer's lifetime, its copying and the commands that act on its elements. The
 * colour setters and the frame computation share one walk over the selection, which skips entries
 * without a shape. Whole-layer operations go through the element list instead and tolerate nil
 * entries in it.
 */
#include "model/calque.h"

#include <algorithm>  // max
#include <cstring>    // strncpy

#include "foundation/pascal_math.h"  // pas_round
#include "model/font_ob2.h"          // ligneNode
#include "model/noeuds_chemin.h"     // Add_poly
#include "model/tforme_dessin.h"
#include "model/wformes.h"  // TForme
#include "model/wformes2.h"  // tforme_groupe

TCalque::TCalque(const std::string& nom_) : nom(nom_) {}

TCalque::~TCalque() {
  // Once added, the path belongs to the element list, and deleting it here too would free it
  // twice.
  if (ds_possede_) delete ds_rozo_path_;
}

// Nil entries are not copied, so later elements get lower indices in the copy. The selection is
// not carried over.
node* TCalque::Clone() {
  auto* c = new TCalque(nom);
  c->visible = visible;
  for (std::int32_t i = 0; i < count(); ++i)
    if (node* n = at(i)) {
      node* copie = n->Clone();
      if (auto* f = dynamic_cast<TForme*>(copie)) f->calcul();
      c->metalist::insert(copie);
    }
  return c;
}

namespace {

// The bound is inclusive and read again on each pass, so the action must not alter the selection.
template <typename Action>
bool pour_la_selection(TCalque& c, Action action) {
  bool trouve = false;
  for (std::int32_t k = 0; k <= c.pred_count_sel(); ++k)
    if (TForme* f = c.formindex(k)) {
      trouve = true;
      action(f);
    }
  return trouve;
}

}  // namespace

bool TCalque::Set_brush(std::uint32_t couleur) {
  return pour_la_selection(*this, [couleur](TForme* f) { f->Set_brush(couleur); });
}

bool TCalque::Set_brush_seconde(std::uint32_t couleur) {
  return pour_la_selection(*this, [couleur](TForme* f) { f->Set_brush_seconde(couleur); });
}

bool TCalque::Set_couleur_pinceau(std::uint32_t couleur) {
  return pour_la_selection(*this, [couleur](TForme* f) { f->Set_couleur_pinceau(couleur); });
}

void TCalque::Deplace_tout(std::int32_t dx, std::int32_t dy) {
  for (std::int32_t i = 0; i < count(); ++i)
    if (node* n = at(i)) n->deplace(dx, dy);
}

void TCalque::supprimer_les_reference_de_forme_a_nil() {
  bool retire = false;
  // Runs backwards so that a removal does not shift the entries still to be visited.
  for (std::int32_t i = pred_count(); i >= 0; --i)
    if (at(i) == nullptr) {
      atfree(i);
      retire = true;
    }
  if (retire) vide_selection();
}

void TCalque::Get_the_min_max_extend_plane_of_the_selection(TRect& r) {
  // With nothing selected, the result stays this empty frame.
  r = kCadreVide;
  pour_la_selection(*this, [&r](TForme* f) {
    // A group's own frame may lag behind its members'.
    if (auto* g = dynamic_cast<tforme_groupe*>(f)) g->cherche_le_cadre_du_groupe();
    // Widths of 40, 10, 0 and 60 give a margin of 30 on each side.
    const std::int32_t m =
        std::max({f->epaisseur, f->epaisseur_went, f->epaisseur_seconde, f->bordure}) / 2;
    elargir_le_cadre(r, TRect{f->rect.left - m, f->rect.top - m, f->rect.right + m, f->rect.bottom + m});
  });
}

void TCalque::rozo_sel(void* bitmap, HDC dc, Gdiplus::Graphics* g, float zoom) {
  for (std::int32_t k = pred_count_sel(); k >= 0; --k)
    if (TForme* f = formindex(k)) {
      const bool etait = f->visible;
      // Forced on for the call so that a hidden selected shape is drawn too, then put back.
      f->visible = true;
      f->rozo(bitmap, dc, g, nullptr, zoom, false, 0);
      f->visible = etait;
    }
}
