#pragma once
// The mirrored-node helpers of the automatic symmetries: each appends to a
// path the mirror image of one node, with the kind of the node that
// follows it (the kind says how the outline reaches the node, so a path
// retraced backwards takes each node's successor's kind). Only straight,
// curve, quarter-circle and connector kinds are mirrored; any other kind
// adds nothing.

#include <cstdint>  // int32_t

class TestNode;
class metalist;

// A node of S's kind at (N.x, 2a - N.y): mirrored about the line y = a.
void Ajoute_element_symetrie_vertical(const TestNode* N, const TestNode* S, std::int32_t a, metalist* list);
// A node of S's kind at (2a - N.x, N.y): mirrored about the line x = a.
void Ajoute_element_symetrie_horizontale(const TestNode* N, const TestNode* S, std::int32_t a, metalist* list);
