#include "view/guides_du_dessin.h"

#include <cstdint>  // int32_t

#include "model/guides_services.h"  // ajouteur_de_guide, rafraichisseur_principal
#include "platform/win/win.h"       // UpdateWindow
#include "view/disque_window.h"     // Disque_window, add_a_guide

void installer_les_guides_du_dessin() {
  ajouteur_de_guide = [](bool vertical, std::int32_t position) {
    if (Disque_window == nullptr) return;
    // A vertical guide reads the point's x, a horizontal one its y.
    Disque_window->add_a_guide(vertical ? TDisque_window_base::TDGuide_vertical
                                        : TDisque_window_base::TDGuide_horizontal,
                               TPoint{position, position});
  };
  rafraichisseur_principal = [] {
    if (Disque_window == nullptr || Disque_window->hwindow == nullptr) return;
    Disque_window->Invalidate();
    UpdateWindow(Disque_window->hwindow);
  };
}
