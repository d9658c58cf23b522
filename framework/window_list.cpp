/*
 * Keeps the shared window list alive exactly as long as its holder, never freeing listed windows.
 */
#include "framework/window_list.h"

#include "platform/vcl/contnrs.h"

TObjectList* Window_list = nullptr;

TListe_des_fenetres::TListe_des_fenetres() {
  Window_list = new TObjectList(true);
  Window_list->SetOwnsObjects(false);
}

TListe_des_fenetres::~TListe_des_fenetres() {
  delete Window_list;
  Window_list = nullptr;
}
