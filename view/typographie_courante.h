#pragma once
// The program's current typography: the face, size (points), colour and
// styles the font dialog of the text commands starts on and keeps from one
// call to the next.

#include "platform/base/types.h"  // COLORREF

class TDisque_window_base;

// "Choisir une typographie...": the font dialog on the current typography
// (the window's test hook answers in its place); when confirmed the values
// are kept and the window repainted. False when cancelled.
bool Choisir_la_typographie_courante(TDisque_window_base& w);

// The current typography as it stands.
struct Ttypographie_courante {
  const char* fonte;
  int taille;  // points
  COLORREF couleur;
  bool gras, italique, souligne, barre;
};
Ttypographie_courante Typographie_courante();
