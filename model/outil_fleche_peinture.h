#pragma once
// What the selection tool (the arrow tool `Toutil_fleche`) is doing, as the
// painters of the object model read it. The tool sets and clears these.

// On while the user drags a shape's texture (from movedown to the end of
// the drag); the texture painters then scale the texture the quick way.
extern bool outil_fleche_glisse_une_texture;

// On from the tool's button press to its release (down, moveup, up): the
// animated strokes skip their pauses while it is on.
extern bool outil_fleche_en_deplacement;

// The compact palette's renderer window (view/options_palette.h) exists and
// answers is_mode_alias: nodes under the moving tool are then marked at once
// on the drawing window (TestNode::Plot_colory_node). The renderer window
// installs the query when it is created and takes it away when it goes;
// unset, there is no such window.
bool small_alias_en_mode_alias();
extern bool (*small_alias_en_mode_alias_installe)();
