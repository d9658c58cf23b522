// The swap of the x and y axes: every element in scope mirrored about the
// line x = y, each class in its own way, on the selection, the active layer
// or the whole drawing; and the matrix product, through the matrix dialog.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <numbers>  // std::numbers::pi

#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "foundation/relation.h"  // log_pouce_to_10mm
#include "foundation/utile.h"     // angle_degree, Swap_int
#include "framework/message_box.h"
#include "platform/win/win.h"     // UpdateWindow
#include "framework/curseur_d_attente.h"
#include "framework/status_line.h"  // Show_a_message_court
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/deformation_list.h"
#include "model/deformations.h"  // Sinusoide
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "model/o_listtabpt.h"
#include "model/tforme_buffer.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/tformedk.h"
#include "model/trame.h"
#include "model/wformes2.h"
#include "platform/vcl/contnrs.h"
#include "platform/vcl/graphics.h"
#include "view/cadre_de_construction.h"
#include "view/dial_matrice.h"
#include "view/dialogues_de_la_vue.h"  // Demander_le_produit_matriciel
#include "view/disque_window.h"
#include "foundation/pascal_math.h"  // rnd

namespace {

constexpr std::int32_t kUndoAxes = 1962;
constexpr std::int32_t kUndoMatrice = 1526;
constexpr std::int32_t kAideMatrice = 1162;


// Mirroring about x = y turns (left, top) into (top, left), so an ordered rectangle stays ordered.
// (10, 20, 110, 70), 100 wide and 50 high, becomes (20, 10, 70, 110), 50 wide and 100 high.
void echanger(TRect& r) {
  Swap_int(r.left, r.top);
  Swap_int(r.right, r.bottom);
}

// The angle (degrees) of a vector of length L mirrored about x = y.
std::int32_t angle_reflechi(double a, double L) {
  // The angle goes through a vector: y is negated because it grows downwards, then the components
  // are passed exchanged. With a = 90 and L = 1000 the vector (0, -1000) becomes (-1000, 0). The
  // components are rounded to integers first, so a longer L gives a finer angle.
  const double t = a * std::numbers::pi / 180;
  const std::int32_t vx = rnd(L * std::cos(t)), vy = rnd(-L * std::sin(t));
  return rnd(angle_degree(0, 0, vy, vx));
}

// The picture's transpose: width and height exchanged, new (x, y) = old (y, x).
void transposer(TBitmap& b) {
  const int w = b.Width(), h = b.Height();
  if (w <= 0 || h <= 0) return;
  // Must come before ScanLine is read: with 32 bits a pixel is exactly one uint32, which the row
  // casts below rely on.
  b.SetPixelFormat(pf32bit);
  std::vector<std::uint32_t> ancien(std::size_t(w) * std::size_t(h));
  // The pixels are saved in a packed array, row after row, because SetSize changes the bitmap they
  // come from.
  for (int y = 0; y < h; ++y) {
    const auto* ligne = static_cast<const std::uint32_t*>(b.ScanLine(y));
    std::copy(ligne, ligne + w, ancien.begin() + std::ptrdiff_t(y) * w);
  }
  b.SetSize(h, w);
  for (int y = 0; y < w; ++y) {
    auto* ligne = static_cast<std::uint32_t*>(b.ScanLine(y));
    // Old row x, column y. With w = 3 and h = 2, new pixel (1, 2) reads ancien[1 * 3 + 2] = 5, the
    // old pixel (2, 1). As x < h and y < w, the index stays below w * h.
    for (int x = 0; x < h; ++x) ligne[x] = ancien[std::size_t(x) * std::size_t(w) + std::size_t(y)];
  }
}

// The match is on the exact class, so a class derived from one of these is not taken. The caller
// casts to tforme_groupe on a true answer: a class added here must derive from it. f must not be
// null.
bool est_un_groupe_echange(const TForme* f) {
  const std::type_info& t = typeid(*f);
  return t == typeid(tforme_groupe) || t == typeid(tforme_symetrie_horizontale) ||
         t == typeid(tforme_symetrie_verticale) || t == typeid(tforme_Interpolation) || t == typeid(Tforme_indice) ||
         t == typeid(tforme_pavage);
}

// The element at index i of the list is `nouveau` now; the list frees the
// old one.
void mettre_a_sa_place(metalist& liste, std::int32_t i, TForme* nouveau) {
  // The test keeps an unchanged element from being handed back to a list that frees what it
  // replaces.
  if (liste.at(i) != nouveau) liste.list->SetItems(i, nouveau);
}

}  // namespace

// Works in place, except that a symmetry group is replaced: f then points to a new object, and the
// caller must compare it with the old pointer and store it in its list. The counter takes members
// and their group alike, so a group of three plain elements adds 4.
void TDisque_window::inverser_les_x_et_les_y_sur_cette_forme(TForme*& f, std::int32_t& compteur) {
  if (f == nullptr) return;
  if (f->deforme != nullptr)
    for (std::int32_t i = 0; i < f->deforme->count(); ++i)
      if (auto* s = dynamic_cast<Sinusoide*>(f->deforme->at_deform(i)))
        s->Rec_sinus.invert_x_y = s->Rec_sinus.invert_x_y ? 0 : -1;
  // Exact types again, which makes the static_casts below valid. The type_info outlives the
  // element, so t can still be used whatever happens to f.
  const std::type_info& t = typeid(*f);
  if (t == typeid(Tforme_dessin)) {
    auto* d = static_cast<Tforme_dessin*>(f);
    Swap_int(d->x, d->y);
    elementlist* e = d->elements.get();
    for (std::int32_t k = 0; k < e->count(); ++k) {
      TestNode* n = e->noeud(k);
      if (n == nullptr) continue;
      if (typeid(*n) == typeid(QuarteNode) || typeid(*n) == typeid(QuartiNode)) {
        // For these two classes exchanging the coordinates is not enough: each becomes the other,
        // built with y and x already exchanged.
        TestNode* m = typeid(*n) == typeid(QuarteNode) ? static_cast<TestNode*>(new QuartiNode(n->y, n->x))
                                                       : static_cast<TestNode*>(new QuarteNode(n->y, n->x));
        // The name is copied while the old node still exists; atfree below destroys it.
        m->Set_name(n->relational_name);
        // The insertion pushes the old node from k to k + 1, where it is freed. The count is
        // unchanged, so the loop goes on with the next node.
        e->atinsert(k, m);
        e->atfree(k + 1);
      } else {
        Swap_int(n->x, n->y);
      }
    }
    // An effect that is switched off keeps its stored angle.
    if (d->rec_relief.activer) d->rec_relief.angle = angle_reflechi(d->rec_relief.angle, d->rec_relief.longeur);
    if (d->rec_ombre.activer) d->rec_ombre.angle = angle_reflechi(d->rec_ombre.angle, d->rec_ombre.longeur);
    if (d->rec_lumiere.activer) d->rec_lumiere.angle = angle_reflechi(d->rec_lumiere.angle, d->rec_lumiere.longeur);
  } else if (t == typeid(Tforme_TBitMap)) {
    auto* b = static_cast<Tforme_TBitMap*>(f);
    echanger(b->rect);
    // Frame and pixels have to change together, or the picture would be stretched into a frame of
    // the other proportions. Without a bitmap the frame alone is mirrored.
    if (b->BitMap != nullptr) transposer(*b->BitMap);
  } else if (t == typeid(tforme_buffer)) {
    auto* b = static_cast<tforme_buffer*>(f);
    echanger(b->rect);
    for (std::int32_t r = 0; r < b->nombre_de_rangees(); ++r)
      if (tarray_trame* rangee = b->rangee(r))
        for (std::int32_t i = 0; i < rangee->current; ++i) Swap_int(rangee->dot(i).pos.x, rangee->dot(i).pos.y);
  } else if (t == typeid(tforme_axe_repere)) {
    auto* a = static_cast<tforme_axe_repere*>(f);
    Swap_int(a->x, a->y);
  } else if (t == typeid(tformedk_demisphere)) {
    auto* a = static_cast<tformedk_demisphere*>(f);
    Swap_int(a->x, a->y);
  } else if (t == typeid(tforme_ligne)) {
    auto* l = static_cast<tforme_ligne*>(f);
    Swap_int(l->position.x, l->position.y);
    // The rotation is in tenths of a degree, the helper works in degrees: 900 goes in as 90. The
    // length 1000 serves only to give the direction enough precision.
    l->rotation = rnd(angle_reflechi(l->rotation / 10.0, 1000) * 10.0);
  } else if (t == typeid(tforme_text)) {
    auto* x = static_cast<tforme_text*>(f);
    // Text keeps its coordinates and flips a flag instead, so a second swap restores it.
    x->invert_xy = !x->invert_xy;
  } else if (t == typeid(tforme_little_texte)) {
    auto* x = static_cast<tforme_little_texte*>(f);
    x->invert_xy = !x->invert_xy;
  } else if (est_un_groupe_echange(f)) {
    auto* g = static_cast<tforme_groupe*>(f);
    for (std::int32_t i = 0; i < g->nombre_de_membres(); ++i) {
      TForme* m = g->membre(i);
      if (m == nullptr) continue;
      TForme* avant = m;
      // m is a local copy of the pointer; a nested symmetry group comes back as another object and
      // must be stored at the same index.
      inverser_les_x_et_les_y_sur_cette_forme(m, compteur);
      if (m != avant) mettre_a_sa_place(*g->groupe, i, m);
    }
    if (t == typeid(tforme_pavage)) {
      auto* p = static_cast<tforme_pavage*>(f);
      echanger(p->rect_initial);
      echanger(p->rect);
      Swap_int(p->decx, p->decy);
    } else if (t == typeid(tforme_symetrie_horizontale) || t == typeid(tforme_symetrie_verticale)) {
      // The mirror axis turns with the drawing, so a horizontal symmetry becomes a vertical one
      // and the reverse, built on the exchanged rectangle.
      TRect r = g->rect;
      echanger(r);
      tforme_groupe* autre = t == typeid(tforme_symetrie_horizontale)
                                 ? static_cast<tforme_groupe*>(new tforme_symetrie_verticale(r.left, r.top, r.right, r.bottom))
                                 : static_cast<tforme_groupe*>(new tforme_symetrie_horizontale(r.left, r.top, r.right, r.bottom));
      // The members move to the new group; the old one no longer owns them.
      g->groupe->list->SetOwnsObjects(false);
      // Both lists hold the same members until the old group is freed. Were it still the owner,
      // that would delete them under the new group.
      for (std::int32_t i = 0; i < g->nombre_de_membres(); ++i)
        if (node* m = g->groupe->at(i)) autre->groupe->insert(m);
      // The old group is not freed here but when the caller stores the new one. The calcul below
      // already runs on the new group.
      f = autre;
    }
  }
  f->calcul();
  ++compteur;
}

// The scope is 9620 for the selection, 9621 for the active layer, 9622 for every layer, whatever
// its visibility. Another value changes no element, yet the message, with 0, and the redraw still
// follow.
void TDisque_window::Inverser_les_x_et_les_y(std::int32_t portee) {
  std::int32_t compteur = 0;
  {
    Curseur_d_attente attente;
    tcol_plan* dessin = wmsg.col_dessin;
    auto traiter = [&](TCalque& c, std::int32_t i) {
      TForme* f = c.forme(i);
      TForme* avant = f;
      inverser_les_x_et_les_y_sur_cette_forme(f, compteur);
      if (f != avant) mettre_a_sa_place(c, i, f);
    };
    TCalque* c = calque_actif();
    if (portee == 9620 && c != nullptr) {
      // The positions are noted before anything is changed, so the loop does not read the
      // selection while elements are replaced. They stay valid because a replacement keeps its
      // index.
      std::vector<std::int32_t> positions;
      for (std::int32_t k = 0; k < c->count_sel(); ++k)
        if (c->formindex(k) != nullptr) positions.push_back(c->col_select->At(k)->pos);
      for (std::int32_t i : positions) traiter(*c, i);
    } else if (portee == 9621 && c != nullptr) {
      for (std::int32_t i = 0; i < c->count(); ++i) traiter(*c, i);
    } else if (portee == 9622 && dessin != nullptr) {
      for (std::int32_t l = 0; l < dessin->compte_tout_les_plans(); ++l)
        if (TCalque* k = dessin->calque(l))
          for (std::int32_t i = 0; i < k->count(); ++i) traiter(*k, i);
    }
  }
  Unit_status::Show_a_message_court("Nombre d'élément orienté(s) = " + std::to_string(compteur), 0xFF0000, -1);
  Redraw(kUndoAxes);
}

// ---- the matrix product ----------------------------------------------------------------------

void TDisque_window::Appliquer_un_calcul_matriciel() {
  if (is_aide_context(kAideMatrice)) return;
  TCalque* c = calque_actif();
  if (c != nullptr) c->cherche_le_cadre();
  if (c == nullptr) return;
  if (c->count_sel() == 0) {
    MessageBox(hwindow, kChaineAucunObjetSelectionne, kBoiteErreur);
    return;
  }
  // The last selected element decides the centre for the whole selection: a picture gives its
  // pixel centre, anything else the middle of the selection frame.
  const TRect cadre = c->rect_select != nullptr ? c->rect_select->rect : TRect{0, 0, 0, 0};
  auto* image = dynamic_cast<Tforme_TBitMap*>(c->last_selection());
  if (image != nullptr && image->BitMap != nullptr) {
    // A picture turns about a point of its own, in its pixels.
    Rec_matrice.centre_x = image->BitMap->Width() / 2;
    Rec_matrice.centre_y = image->BitMap->Height() / 2;
  } else {
    Rec_matrice.centre_x = log_pouce_to_10mm((cadre.left + cadre.right) / 2);
    Rec_matrice.centre_y = log_pouce_to_10mm((cadre.top + cadre.bottom) / 2);
  }
  // Rec_matrice has its centre before the dialog opens. With no dialog service installed the
  // answer is false and nothing is transformed.
  const bool ok =
      dialogues_de_la_vue != nullptr && dialogues_de_la_vue->Demander_le_produit_matriciel(this, image, c);
  // Repainted at once, before the answer is tested, so a refusal refreshes the window too.
  Invalidate();
  UpdateWindow(hwindow);
  if (!ok) return;
  // Marks where the duplicates will begin, for the reselection at the end.
  const std::int32_t n0 = c->count();
  // The elements are gathered first because the duplicates are inserted into the same layer during
  // the loop.
  std::vector<TForme*> e;
  for (std::int32_t k = 0; k < c->count_sel(); ++k)
    if (TForme* f = c->formindex(k)) e.push_back(f);
  bool fait = false;
  for (TForme* f : e) {
    fait = true;
    // A tforme_buffer is transformed in place even when duplication is asked for.
    if (typeid(*f) == typeid(tforme_buffer) || !Rec_matrice.dupliquer) {
      f->Appliquer_ce_calcul_matriciel();
      continue;
    }
    if (auto* b = dynamic_cast<Tforme_TBitMap*>(f)) {
      auto* copie = new TBitmap;
      // The copy gets its own pixels, so the product leaves the source picture as it was.
      copie->Assign(b->BitMap.get());
      auto* n = new Tforme_TBitMap(b->rect.left, b->rect.top, b->rect.right, b->rect.bottom, copie, 0, "", 14, "arial",
                                   0, b->nom_de_l_image);
      c->metalist::insert(n);
      n->Appliquer_ce_calcul_matriciel();
    } else if (auto* d = dynamic_cast<Tforme_dessin*>(f)) {
      auto* n = new Tforme_dessin(d->x, d->y);
      // Emptied first, so that the duplicate holds nothing but the clones of the source's nodes.
      n->elements->FreeAll();
      for (std::int32_t k = 0; k < d->elements->count(); ++k)
        if (node* x = d->elements->at(k)) n->elements->insert(x->Clone());
      n->set_name("Matrix");
      n->calcul();
      c->metalist::insert(n);
      n->Appliquer_ce_calcul_matriciel();
    }
    // Other classes have no duplicate: they stay as they are.
  }
  // The selection passes to the duplicates: with 10 elements before and 2 copies, indexes 10 and
  // 11 are selected. If nothing was duplicated it ends empty.
  if (Rec_matrice.dupliquer) {
    c->vide_selection();
    for (std::int32_t i = n0; i < c->count(); ++i) c->Ajoute_un_index(i);
  }
  if (fait) Redraw(kUndoMatrice);
}
