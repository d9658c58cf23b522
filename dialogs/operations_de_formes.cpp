/*
 * Connects menu commands to the shape dialogs at start-up. Most dialogs are put as lambdas into
 * shared tables of callbacks, and the matching command is then offered by its number. Commands 600
 * and 222 have no such slot, so their whole handler is registered through the local helper.
 */
#include "dialogs/operations_de_formes.h"

#include "dialogs/d_selecsur.h"
#include "dialogs/dialdef.h"
#include "dialogs/my_bizeau.h"
#include "dialogs/my_chemin.h"
#include "dialogs/dialsinus.h"
#include "dialogs/my_interpoline.h"
#include "dialogs/interpolation_forme.h"
#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "model/calque.h"
#include "model/col_plan.h"
#include "view/commandes_installees.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "view/figures_inserees.h"
#include "view/interpolation.h"

namespace {

// A command already installed under this id is kept and the new handler dropped, so running the
// registration twice adds no second entry.
void commande(std::int32_t id, std::function<void(TDisque_window&, std::int32_t)> faire) {
  if (Commande_installee(id) == nullptr) Commandes_installees().push_back({id, id, std::move(faire)});
}

}  // namespace

void Inscrire_les_operations_de_formes() {
  // In each pair the callback is set before its command is offered, so the command has a dialog to
  // call from the start.
  dialogues_des_objets.bizeau = [](TWinbase* o, TCalque* c) { return Executer_td_bizeau(o, c); };
  Offrir_la_commande_inseree(718);
  generateurs_lances.lumineux = [](TWinbase* o, TCalque* c) { return Executer_td_lumineux(o, c); };
  Offrir_la_commande_inseree(497);
  dialogues_des_projections.circulaire = [](TWinbase* o, tcol_plan* p) { return Executer_TCircumDialog(o, p); };
  Offrir_la_commande_inseree(kCmdProjectionDecalee + 606);
  dialogues_des_projections.sinus = [](TWinbase* o, const TRect& r, TForme* f) {
    return Executer_TsinusDialog(o, r, f);
  };
  // Shapes that are not bitmaps answer with an empty name. The setter below ignores them in the
  // same way, so callers may pass any shape.
  dialogues_des_projections.nom_de_l_image = [](TForme* f) {
    auto* b = dynamic_cast<Tforme_TBitMap*>(f);
    return b != nullptr ? b->nom_de_l_image : std::string();
  };
  dialogues_des_projections.rendre_le_nom_de_l_image = [](TForme* f, const std::string& nom) {
    if (auto* b = dynamic_cast<Tforme_TBitMap*>(f)) b->nom_de_l_image = nom;
  };
  Offrir_la_commande_inseree(614);
  dialogues_des_objets.interpoline = [](tcol_plan* d, HWND h, std::uint32_t fond, double zoom) {
    Interpoline(d, h, fond, zoom);
  };
  Offrir_la_commande_inseree(745);
  dialogues_d_interpolation.editer_l_interpolation = [](TWinbase* o, tforme_Interpolation* b) {
    Editer_l_interpolation(o, b);
  };
  Offrir_la_commande_inseree(9440);
  // "Liste des déformations...": the modeless projection list.
  commande(600, [](TDisque_window& w, std::int32_t) {
    // In help mode the click is used up by the help page and the list stays closed. The list
    // receives the drawing held by the window at the time of the command.
    if (!Services_de(w).is_aide_context(1132)) Afficher_la_liste_des_deformations(Services_de(w).Objet_fenetre(), Services_de(w).wmsg.col_dessin);
  });
  // "Sélectionner selon ?": the selection by criteria on the active layer.
  commande(222, [](TDisque_window& w, std::int32_t) {
    // The help test comes first, so help on this command works even without an active layer.
    if (Services_de(w).is_aide_context(212)) return;
    TCalque* c = Services_de(w).calque_actif();
    if (c == nullptr) return;
    std::int32_t n = 0;
    // The dialog returns the number of selected objects through n. Any result other than 1 leaves
    // the display and the dirty state alone.
    if (Executer_dial_selection_selon(Services_de(w).Objet_fenetre(), c, &n) == 1) {
      Services_de(w).Invalidate();
      Services_de(w).Selection_changer(true, T_afficher, T_Set_dirty);
      // The refresh of the new selection repaints the control centre: the
      // count goes back on it, until the drawing window's timer clears it.
      Show_nombre_de_selectionner(n, c->count());
    }
  });
}
