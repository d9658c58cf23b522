#pragma once
// A property tree kept in memory: the entries with their texts, attached
// objects and expanded state, in the order the tree view shows them. The
// property console fills one before it shows it; tests read it back.

#include <memory>  // unique_ptr
#include <string>
#include <vector>

#include "model/deformations.h"  // node_tree_objet

class TTreeNodes;  // platform/vcl/tree_nodes.h

class Tarbre_memoire : public node_tree_objet {
 public:
  struct Entree {
    std::string texte;
    void* objet = nullptr;
    bool deplie = false;
    Entree* parent = nullptr;
    std::vector<std::unique_ptr<Entree>> enfants;
  };

  entry AddChildFirst(entry parent, const std::string& text) override;
  entry AddChildObject(entry parent, const std::string& text, void* data) override;
  entry AddChildObjectFirst(entry parent, const std::string& text, void* data) override;
  entry AddObject(entry sibling, const std::string& text, void* data) override;
  void Expand(entry item) override;

  // The root level (entries added under a nil parent).
  Entree racine;

  static Entree* de(entry e) { return static_cast<Entree*>(e); }
  // The texts of the children of `parent` (nil: the root level), in order.
  std::vector<std::string> textes(entry parent) const;
  // The whole tree as tree view items, in the same order, appended to
  // `items` (whose first item is then this tree's top one). Does not
  // recurse: a tree thousands of levels deep is safe.
  void Copier_dans(TTreeNodes& items) const;

 private:
  Entree* inserer(Entree* parent, std::size_t index, const std::string& text, void* data);
  Entree* ou(entry parent) { return parent ? de(parent) : &racine; }
};
