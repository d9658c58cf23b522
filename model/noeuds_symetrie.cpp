/*
 * Builds the mirror image of a node and hands it to a list. Both entry points compute the mirrored
 * position from N, let noeud_du_genre choose the class from S, and pass the result to ajouter,
 * which settles ownership. A null N or S adds nothing.
 */
#include "model/noeuds_symetrie.h"

#include <typeinfo>  // typeid

#include "model/font_ob2.h"  // the node kinds

namespace {

// A new node of S's kind at (px, py) when that kind is mirrored; nil otherwise.
TestNode* noeud_du_genre(const TestNode* S, std::int32_t px, std::int32_t py) {
  if (!S) return nullptr;
  // typeid compares the exact dynamic type, so a class derived from a listed one does not match
  // and yields null.
  const std::type_info& t = typeid(*S);
  if (t == typeid(ligneNode)) return new ligneNode(px, py);
  if (t == typeid(splineNode)) return new splineNode(px, py);
  if (t == typeid(QuadrasplineNode)) return new QuadrasplineNode(px, py);
  if (t == typeid(BezierNode)) return new BezierNode(px, py);
  if (t == typeid(QuarteNode)) return new QuarteNode(px, py);
  if (t == typeid(QuartiNode)) return new QuartiNode(px, py);
  if (t == typeid(connectHoriNode)) return new connectHoriNode(px, py);
  if (t == typeid(connectVertiNode)) return new connectVertiNode(px, py);
  if (t == typeid(connectHoriObliqueNode)) return new connectHoriObliqueNode(px, py);
  if (t == typeid(connectVertiObliqueNode)) return new connectVertiObliqueNode(px, py);
  return nullptr;
}

// Takes ownership of n: without a list to receive it, the node is deleted.
void ajouter(metalist* list, TestNode* n) {
  if (!n) return;
  if (list)
    list->insert(n);
  else
    delete n;
}

}  // namespace

void Ajoute_element_symetrie_vertical(const TestNode* N, const TestNode* S, std::int32_t a, metalist* list) {
  // The doubling is done in 64 bits because 2a can overflow 32 bits even when the result fits.
  if (N) ajouter(list, noeud_du_genre(S, N->x, std::int32_t(2 * std::int64_t(a) - N->y)));
}

void Ajoute_element_symetrie_horizontale(const TestNode* N, const TestNode* S, std::int32_t a, metalist* list) {
  if (N) ajouter(list, noeud_du_genre(S, std::int32_t(2 * std::int64_t(a) - N->x), N->y));
}
