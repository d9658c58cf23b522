#pragma once
// The drawing window's help mode (its field `Aide`, TDisque_window_base) as
// the framework's cached-paint windows read it: true while a click shows
// help instead of acting. The drawing window sets and clears it; false
// while there is no drawing window.

extern bool Disque_window_Aide;
