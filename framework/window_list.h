#pragma once
// The list of live window objects that the window framework fills and
// searches. The application object (shell/app_zizire.h) creates and frees
// it; the list belongs here because the framework is its one reader.

class TObjectList;

// Every live window object, dialog object and control created by
// coordinates; nil outside the application object's life. It never owns
// the objects it lists.
extern TObjectList* Window_list;

// Holds Window_list for its life: creates it (not owning what it lists)
// and frees it at the end. The application object is one; a window test
// that runs without the application holds one too.
class TListe_des_fenetres {
 public:
  TListe_des_fenetres();
  ~TListe_des_fenetres();
  TListe_des_fenetres(const TListe_des_fenetres&) = delete;
  TListe_des_fenetres& operator=(const TListe_des_fenetres&) = delete;
};
