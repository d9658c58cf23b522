#pragma once
// Quarter and half turns of a bitmap, in place: the construction commands
// turn pictures with them, and the image readers turn a picture read with
// an orientation. A declaration header: it names the bitmap class only.

class TBitmap;

// The picture turned 90 degrees clockwise (its width and height
// exchanged), 90 degrees counter-clockwise, or half a turn. A nil or empty
// bitmap is left as it is; the pixel format is kept.
void Faire_une_rotation_a_droite(TBitmap* bitmap);
void Faire_une_rotation_a_gauche(TBitmap* bitmap);
void Faire_une_rotation_a_180_degree(TBitmap* bitmap);
