#include "view/disque_window.h"

#include "model/col_rules.h"          // Tcol_rules
#include "platform/vcl/graphics.h"  // TBitmap
#include "framework/status_line.h"  // Unit_status::wmStatus_zoom, wmStatus_rotation

TDisque_window* Disque_window = nullptr;

HWND Disque_window_handle() { return Disque_window != nullptr ? Disque_window->hwindow : nullptr; }

TDisque_window::~TDisque_window() {
  Liberer_la_memorisation_d_une_image();
  delete ma_collection_regle;
}

const Tdocument_de_la_fenetre& document_de_la_fenetre() {
  static const Tdocument_de_la_fenetre defauts;
  return Disque_window ? Disque_window->document : defauts;
}

Tdocument_de_la_fenetre* document_de_la_fenetre_modifiable() { return Disque_window ? &Disque_window->document : nullptr; }

Tcol_rules* regles_de_la_fenetre() { return Disque_window ? Disque_window->ma_collection_regle : nullptr; }

void TDisque_window::Liberer_la_memorisation_d_une_image() {
  delete Memorisation_d_une_image_avant_traitement;
  Memorisation_d_une_image_avant_traitement = nullptr;
}

bool TDisque_window::Menu_select_libere_la_memorisation(unsigned drapeaux) {
  if (Memorisation_d_une_image_avant_traitement == nullptr) return false;
  // The closing notice is 0xFFFF, which carries the pop-up bit as well.
  if ((drapeaux & kMenuSelectPopup) == 0 && drapeaux != kMenuSelectFermeture) return false;
  Liberer_la_memorisation_d_une_image();
  return true;
}

void TDisque_window::wmStatus_zoom(TMessage& msg) {
  Unit_status::wmStatus_zoom(msg);
}

void TDisque_window::wmStatus_rotation(TMessage& msg) {
  Unit_status::wmStatus_rotation(msg);
}
