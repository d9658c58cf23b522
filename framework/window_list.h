#pragma once
// The list of live window objects that the window framework fills and
// searches. The application object (shell/app_zizire.h) creates and frees
// it; the list belongs here because the framework is its one reader.

class TObjectList;

// Every live window object, dialog object and control created by
// coordinates; nil outside the application object's life. It never owns
// the objects it lists.
extern TObjectList* Window_list;
