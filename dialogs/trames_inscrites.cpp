/*
 * Connects command numbers of the drawing window to the picture and hatching dialogs by adding one
 * entry per number to the shared table of installed commands. Each entry is a small lambda that
 * receives the window. Some first check the help mode, the active layer or the selection and leave
 * early; the others call their dialog function directly. Commands that need the window's services
 * obtain them from it at each call, so no window is kept between calls.
 */
#include "dialogs/trames_inscrites.h"

#include "dialogs/change_couleur.h"  // 781
#include "dialogs/champs_de_bits.h"  // 9643
#include "dialogs/color_changement.h"  // 9210
#include "dialogs/dial_decalage.h"  // 9642
#include "dialogs/dial_trame_number.h"  // 766, 719
#include "dialogs/images_de_la_selection.h"  // Image_selectionnee, Il_faut_une_image
#include "framework/message_box.h"  // MessageBox
#include "model/calque.h"
#include "platform/win/dialogs.h"  // MB_ flags
#include "view/cadre_de_construction.h"  // Debut_de_la_construction, Terminer_avec_un_temps
#include "view/commandes_installees.h"
#include "view/disque_window_fwd.h"          // TDisque_window
#include "view/services_de_la_fenetre.h"  // TServices_de_la_fenetre, Services_de
#include "view/images_commandes.h"  // aide_utilisation

namespace {

constexpr std::int32_t kUndoTramage = 1401;  // "Tramage de l'image"

// A number already in the table keeps its first action, so a second registration changes nothing.
// The entry covers a range of one number, hence id given twice.
void inscrire(std::int32_t id, std::function<void(TDisque_window&, std::int32_t)> faire) {
  auto& t = Commandes_installees();
  for (const auto& c : t)
    if (c.premier == id) return;
  t.push_back({id, id, std::move(faire)});
}

}  // namespace

void Inscrire_les_trames_et_les_couleurs_d_images() {
  inscrire(9210, [](TDisque_window& dessin, std::int32_t) {
    TServices_de_la_fenetre& w = Services_de(dessin);
    // A true answer ends the command before any check or message.
    if (aide_utilisation(w)) return;
    // A selection first, then a picture as its last element.
    TCalque* c = w.calque_actif();
    if (c == nullptr || c->count() == 0 || c->count_sel() == 0) {
      MessageBox(w.Poignee(), 8228, MB_ICONERROR);
      return;
    }
    // Tested after the selection, so an empty selection and a selection without a picture each get
    // their own message.
    if (Image_selectionnee() == nullptr) {
      Il_faut_une_image(w.Poignee());
      return;
    }
    Changer_la_luminositer_par_une_couleur();
  });
  inscrire(766, [](TDisque_window&, std::int32_t) { Fill_as_many_forme_for_all_forme(); });
  // The screen's step is recorded with its duration however its dialog ends.
  inscrire(719, [](TDisque_window& dessin, std::int32_t) {
    TServices_de_la_fenetre& w = Services_de(dessin);
    if (w.is_aide_context(1113) || w.calque_actif() == nullptr) return;
    // The start is taken before the dialog opens, so the recorded duration includes the time spent
    // in it.
    const std::uint32_t debut = Debut_de_la_construction();
    Creer_une_trame();
    Terminer_avec_un_temps(w, kUndoTramage, debut);
  });
  inscrire(781, [](TDisque_window& dessin, std::int32_t) {
    TServices_de_la_fenetre& w = Services_de(dessin);
    if (w.is_aide_context(1143) || w.calque_actif() == nullptr) return;
    // The window is redrawn only when the dialog function answers true.
    if (Change_couleur_par_une_autre()) w.Redraw(1539);
  });
  inscrire(9643, [](TDisque_window&, std::int32_t) { Appliquer_un_champ_de_bits(); });
  inscrire(9642, [](TDisque_window&, std::int32_t) { Effet_on_image_Decale_by_n_degree(); });
}
