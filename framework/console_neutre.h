#pragma once
// "Console"/"Neutre" = 1: the sober look, a plain selection frame and a
// plain dialog background. Read by the windows' backgrounds and the
// selection painters; the drawing window base sets it.

extern bool console_neutre;
