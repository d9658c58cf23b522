/*
 * Appends tree items in constant time through last-child links and walks them in order without a
 * stack, climbing parent links once a branch ends.
 */
#include "platform/vcl/tree_nodes.h"

TTreeNode* TTreeNode::GetNext() const {
  if (first_child_) return first_child_;
  for (const TTreeNode* n = this; n; n = n->parent_)
    if (n->next_sibling_) return n->next_sibling_;
  return nullptr;
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text) {
  auto item = std::make_unique<TTreeNode>();
  TTreeNode* n = item.get();
  n->Text = text;
  n->parent_ = parent;
  n->level_ = parent ? parent->level_ + 1 : 0;
  TTreeNode*& first = parent ? parent->first_child_ : first_;
  TTreeNode*& last = parent ? parent->last_child_ : last_;
  if (last)
    last->next_sibling_ = n;
  else
    first = n;
  last = n;
  items_.push_back(std::move(item));
  return n;
}

void TTreeNodes::Clear() {
  // Frees the items, so TTreeNode pointers handed out before are invalid from here on.
  items_.clear();
  first_ = last_ = nullptr;
}
