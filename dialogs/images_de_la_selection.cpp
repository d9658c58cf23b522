/*
 * Looks up the selected picture afresh on each call and stores no pointer to it, and supplies the
 * repaint and recording steps that go with a change.
 */
#include "dialogs/images_de_la_selection.h"

#include <typeinfo>

#include "bitmap/forme_bitmap.h"
#include "dialogs/generateurs_commun.h"  // Rafraichir_d_un_coup
#include "dialogs/placement_commun.h"  // Fenetre_de_placement, Calque_de_placement
#include "framework/message_box.h"
#include "framework/wmain_services.h"  // wmain_MainWindow_invalidate
#include "model/calque.h"
#include "model/col_plan.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "view/images_commandes.h"  // image_exacte

Tforme_TBitMap* Image_selectionnee() {
  TCalque* c = Calque_de_placement();
  // Covers a missing layer and an empty selection alike, so last_selection() is asked only when
  // count_sel() is not zero.
  if (c == nullptr || c->count_sel() == 0) return nullptr;
  return image_exacte(c->last_selection());
}

void Il_faut_une_image(HWND owner) { MessageBox(owner, 8373, MB_OK | MB_ICONERROR); }

void Repeindre_l_image() {
  wmain_MainWindow_invalidate();
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  // Without a placement window, null is passed on.
  Rafraichir_d_un_coup(w != nullptr ? w->Objet_fenetre() : nullptr);
}

void Image_modifiee(Tforme_TBitMap& image, const std::string& libelle) {
  // The same label goes to the picture first, then to the recorded step.
  image.Image_changee(libelle);
  Enregistrer_le_placement(libelle);
}
