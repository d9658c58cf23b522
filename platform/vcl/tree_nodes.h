#pragma once
// The items of a tree view, as the class library names them: `TTreeNodes`
// owns the items, each `TTreeNode` has a text, a parent and an ordered list
// of children. Only the walk the program reads is here: the level, the
// first child, the next sibling and the next item in tree order. Walks and
// destruction never recurse, so a tree thousands of levels deep is safe.

#include <cstdint>  // int32_t
#include <memory>   // the owner's items
#include <string>
#include <vector>

class TTreeNode {
 public:
  std::string Text;  // UTF-8

  TTreeNode* Parent() const { return parent_; }
  TTreeNode* getFirstChild() const { return first_child_; }
  TTreeNode* getNextSibling() const { return next_sibling_; }
  // The next item in tree order: the first child, else the next sibling,
  // else the next sibling of the nearest ancestor that has one; nil after
  // the last item.
  TTreeNode* GetNext() const;
  std::int32_t Level() const { return level_; }  // 0 for a top-level item
  bool HasChildren() const { return first_child_ != nullptr; }

 private:
  friend class TTreeNodes;
  TTreeNode* parent_ = nullptr;
  TTreeNode* first_child_ = nullptr;
  TTreeNode* last_child_ = nullptr;
  TTreeNode* next_sibling_ = nullptr;
  std::int32_t level_ = 0;
};

class TTreeNodes {
 public:
  // A top-level item after the last one.
  TTreeNode* Add(const std::string& text) { return AddChild(nullptr, text); }
  // An item after the last child of `parent` (top level when nil).
  TTreeNode* AddChild(TTreeNode* parent, const std::string& text);
  TTreeNode* GetFirstNode() const { return first_; }
  std::size_t Count() const { return items_.size(); }
  void Clear();

 private:
  std::vector<std::unique_ptr<TTreeNode>> items_;  // in creation order
  TTreeNode* first_ = nullptr;
  TTreeNode* last_ = nullptr;  // last top-level item
};
