#pragma once
// The screen's wait cursor for the life of an object: long picture work puts
// it up and the cursor it replaced comes back when the work ends, however it
// ends.

#include "platform/vcl/forms.h"  // TCursor

class Curseur_d_attente {
 public:
  // Does nothing when not `actif` or when there is no screen.
  explicit Curseur_d_attente(bool actif = true);
  ~Curseur_d_attente();
  Curseur_d_attente(const Curseur_d_attente&) = delete;
  Curseur_d_attente& operator=(const Curseur_d_attente&) = delete;

 private:
  bool actif_;
  TCursor avant_ = crDefault;
};
