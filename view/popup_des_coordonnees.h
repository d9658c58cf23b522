#pragma once
// The window class of the pop-up that shows the coordinates under the
// pointer (dialogs/lectures_curseur.cpp): the drawing window's context menu
// offers 10213 while a window of that class shows.

inline constexpr const char* kClasseDesCoordonnees = "win_corva_un_popup_show_Coordoninated";
