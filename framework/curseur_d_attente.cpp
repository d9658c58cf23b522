/*
 * Saves the screen's cursor on construction and restores it on destruction, so nested objects
 * unwind correctly.
 */
#include "framework/curseur_d_attente.h"

Curseur_d_attente::Curseur_d_attente(bool actif) : actif_(actif && Screen != nullptr) {
  if (actif_) {
    avant_ = Screen->Cursor();
    Screen->SetCursor(crHourGlass);
  }
}

Curseur_d_attente::~Curseur_d_attente() {
  if (actif_) Screen->SetCursor(avant_);
}
