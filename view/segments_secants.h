#pragma once
// Whether the two selected elements of a layer are two straight segments
// that cross, so that they can be cut into four pieces at their crossing.

class TCalque;

// The first and the last selected elements are paths of one straight
// segment each, and the segments meet (an end on the other segment
// counts); false without a layer.
bool Est_ce_queue_on_peut_Couper_ces_deux_segments_de_droite(TCalque* calque);
