#include "model/arbre_memoire.h"

#include <utility>  // pair

#include "platform/vcl/tree_nodes.h"

Tarbre_memoire::Entree* Tarbre_memoire::inserer(Entree* parent, std::size_t index, const std::string& text,
                                                 void* data) {
  auto e = std::make_unique<Entree>();
  e->texte = text;
  e->objet = data;
  e->parent = parent;
  Entree* brut = e.get();
  parent->enfants.insert(parent->enfants.begin() + std::ptrdiff_t(index), std::move(e));
  return brut;
}

node_tree::entry Tarbre_memoire::AddChildFirst(entry parent, const std::string& text) {
  return inserer(ou(parent), 0, text, nullptr);
}

node_tree::entry Tarbre_memoire::AddChildObject(entry parent, const std::string& text, void* data) {
  Entree* p = ou(parent);
  return inserer(p, p->enfants.size(), text, data);
}

node_tree::entry Tarbre_memoire::AddChildObjectFirst(entry parent, const std::string& text, void* data) {
  return inserer(ou(parent), 0, text, data);
}

node_tree::entry Tarbre_memoire::AddObject(entry sibling, const std::string& text, void* data) {
  Entree* s = de(sibling);
  if (!s || !s->parent) return AddChildObject(nullptr, text, data);
  Entree* p = s->parent;
  // Trees are filled in order, so the sibling is nearly always the last
  // entry: looking from the end keeps a long level linear to fill.
  for (std::size_t i = p->enfants.size(); i-- > 0;)
    if (p->enfants[i].get() == s) return inserer(p, i + 1, text, data);
  return AddChildObject(p, text, data);
}

void Tarbre_memoire::Expand(entry item) {
  if (item) de(item)->deplie = true;
}

std::vector<std::string> Tarbre_memoire::textes(entry parent) const {
  const Entree* p = parent ? de(parent) : &racine;
  std::vector<std::string> t;
  for (const auto& e : p->enfants) t.push_back(e->texte);
  return t;
}

void Tarbre_memoire::Copier_dans(TTreeNodes& items) const {
  // Each entry before its descendants, then its next sibling: the children
  // are stacked last first, so that the first is taken next.
  std::vector<std::pair<const Entree*, TTreeNode*>> a_faire;
  for (auto e = racine.enfants.rbegin(); e != racine.enfants.rend(); ++e) a_faire.emplace_back(e->get(), nullptr);
  while (!a_faire.empty()) {
    const auto [e, parent] = a_faire.back();
    a_faire.pop_back();
    TTreeNode* n = items.AddChild(parent, e->texte);
    for (auto c = e->enfants.rbegin(); c != e->enfants.rend(); ++c) a_faire.emplace_back(c->get(), n);
  }
}
