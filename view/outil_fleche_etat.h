#pragma once
// What the selection tool (the arrow tool `Toutil_fleche`) is doing, as the
// painters of the object model read it. The tool sets and clears these.

// On while the user drags a shape's texture (from movedown to the end of
// the drag); the texture painters then scale the texture the quick way.
extern bool outil_fleche_glisse_une_texture;

// On from the tool's button press to its release (down, moveup, up): the
// animated strokes skip their pauses while it is on.
extern bool outil_fleche_en_deplacement;

// The tool owner's small anti-aliasing option window. While it exists and
// is in anti-aliased mode, nodes under the moving tool are marked at once
// on the drawing window (TestNode::Plot_colory_node).
class TSmallAlias {
 public:
  bool mode_alias = false;
  bool is_mode_alias() const { return mode_alias; }
};
// Nil while the tool owner has no such window.
extern TSmallAlias* small_alias_des_outils;
