#pragma once
// The dialogs the lower layers open, installed in their hooks: the drawing
// window's (view/dialogues_de_la_vue.h: the shape tools' parameter
// dialogs, the comet and projection dialogs, the line tool's placement
// window, the DXF layer chooser, the typed-variable dialogs). The program's
// start-up calls it once; until then those commands open nothing.

void installer_les_dialogues();
