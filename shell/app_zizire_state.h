#pragma once
// The application object's list of live window objects, as the window
// framework reaches it (shell/app_zizire.h creates and frees it).

class TObjectList;

// Every live window object, dialog object and control created by
// coordinates; nil outside the application object's life. It never owns
// the objects it lists.
extern TObjectList* Window_list;
