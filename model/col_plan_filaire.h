#pragma once
// The wireframe view: the drawing's `bool_color_by_filier`, which the
// drawing copies here before it paints its layers, so that the shapes and
// their point arrays, which do not know the drawing, can read it. While it
// is on the own renderer draws outlines only, one pixel wide.
//
// Written by the user-interface thread only, before it starts the band
// workers, which read it (a drawing painting on a worker writes it only
// when it differs).

extern bool vue_filaire;
