/*
 * Runs a modeless dialog that lays a grid of tiles into the active layer and can lay it again,
 * select it or take it away. The element count noted at opening is the border between what was
 * there and what the dialog added: laying removes everything from that index up, then appends a
 * new grid. The measures come from the shared record rec_carrelage, filled from the controls just
 * before tiles are laid. Laying, removing and selecting repaint the drawing window and post it a
 * selection change.
 */
#include "dialogs/carrelage.h"

#include <memory>

#include "dialogs/placement_commun.h"  // Fenetre_de_placement, Calque_de_placement, Ecrire_l_etat_du_placement
#include "foundation/relation.h"       // _10mm_to_log_pouce
#include "foundation/utile.h"          // angle_radian
#include "framework/messages_prives.h"
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "platform/win/resources.h"  // LoadStringA
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "view/figures_inserees.h"  // dialogue_placer_du_carrelage, Fermeture_du_dialogue_de_placement

Trec_carrelage rec_carrelage;

namespace {
constexpr std::int32_t kNom = 1673;  // "Dialog_Carelage"
constexpr const char* kCle = "Afficher le carrelage";

std::string nom_du_dialogue() {
  char t[101] = {0};
  LoadStringA(nullptr, kNom, t, 100);
  return t;
}

void repeindre_et_prevenir() {
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  if (w == nullptr || w->Poignee() == nullptr) return;
  w->Redraw(-1);
  // Posted, not sent: the window handles it once the current command has run to its end, undo step
  // included.
  PostMessageA(w->Poignee(), WMP_SELECTION_CHANGER, 0, 0);
}

// Tiles laid or taken away are a change of the drawing: one undo step, so
// that an undo then a redo does not lose them.
void noter_l_etape() {
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  if (w != nullptr && w->wmsg.col_dessin != nullptr) w->wmsg.col_dessin->Annul_String("Placer des carreaux");
}
}  // namespace

void Poser_des_carreaux(TCalque& c, const Trec_carrelage& r) {
  std::int32_t y = 1000;
  const std::int32_t w = _10mm_to_log_pouce(double(r.taille_horizontale));
  const std::int32_t h = _10mm_to_log_pouce(double(r.taille_verticale));
  // The pitch is converted from the sum, so only one rounding enters it: 200 + 80 gives 280
  // tenths, 28 mm from one tile's left edge to the next.
  const std::int32_t pas_x = _10mm_to_log_pouce(double(r.taille_horizontale + r.espace_horizontal));
  const std::int32_t pas_y = _10mm_to_log_pouce(double(r.taille_verticale + r.espace_vertical));
  for (std::int32_t rang = 1; rang <= r.nb_vertical; ++rang) {
    std::int32_t x = 1000;
    for (std::int32_t col = 1; col <= r.nb_horizontal; ++col) {
      c.Ds_add_rectangle(x, y, w, h, true);
      // The middle cell counts from 1 like col and rang: for 8 by 8 the angle is measured from
      // cell (4, 4). The gradient goes in before Ds_Add_ce_chemin, while the path is still being
      // built.
      if (r.gradian != 0)
        c.Ds_Ajouter_un_gradian(angle_radian(r.nb_horizontal / 2, r.nb_vertical / 2, col, rang), 65535, 255);
      c.Ds_Add_ce_chemin();
      x += pas_x;
    }
    y += pas_y;
  }
}

TcarrelageDialog::TcarrelageDialog(TWinbase* owner) : Taidedlgwindow_mini(owner, nom_du_dialogue().c_str(), 0) {
  nb_carreau_horizontal = new TNumEdit_plus_moins(this, 100, 5, 1, 9900, 0);
  nb_carreau_vertical = new TNumEdit_plus_moins(this, 101, 5, 1, 9900, 0);
  taille_carreau_horizontal = new TNumEdit_plus_moins(this, 102, 5, 1, 9900, 0);
  taille_carreau_vertical = new TNumEdit_plus_moins(this, 103, 5, 1, 9900, 0);
  espace_carreau_horizontal = new TNumEdit_plus_moins(this, 104, 5, 1, 9900, 0);
  espace_carreau_vertical = new TNumEdit_plus_moins(this, 105, 5, 1, 9900, 0);
  check_ajouter_un_gadian = new Tcheckbox(this, 501, 0);
  // The controls above are created in the order of the fields of Trec_carrelage; a new control
  // needs its field at the same place in the record.
  TransferBuffer = &rec_carrelage;
  TCalque* c = Calque_de_placement();
  count_before = c != nullptr ? c->count() : 0;
  Ecrire_l_etat_du_placement(kCle, true);
}

void TcarrelageDialog::Selectionner_les_elements_ajouter() {
  if (TCalque* c = Calque_de_placement()) {
    c->vide_selection();
    for (std::int32_t i = count_before; i < c->count(); ++i) c->Ajoute_un_index(i);
    c->cherche_le_cadre();
  }
  repeindre_et_prevenir();
}

void TcarrelageDialog::Supprimer_les_carreaux() {
  if (TCalque* c = Calque_de_placement()) {
    c->vide_selection();
    // From the last index down, so that a removal never shifts the elements still to be removed.
    for (std::int32_t i = c->count() - 1; i >= count_before; --i) c->atfree(i);
  }
  repeindre_et_prevenir();
}

void TcarrelageDialog::Ajouter_des_carreaux() {
  TransferData(TDirT_GetData);
  if (TCalque* c = Calque_de_placement()) Poser_des_carreaux(*c, rec_carrelage);
  repeindre_et_prevenir();
}

void TcarrelageDialog::WMCOMMAND(TMessage& msg) {
  if (HIWORD(msg.WParam) != 0) return;
  switch (LOWORD(msg.WParam)) {
    // The buttons are 4 and 5: the dialog manager would end the window on
    // 1 and 2 (Enter and Escape), which select and remove as well.
    case 1:
    case 4: Selectionner_les_elements_ajouter(); break;
    case 2:
    case 5: {
      TCalque* c = Calque_de_placement();
      // Asked before the removal, since afterwards the count is back at count_before; with nothing
      // laid, no undo step is noted.
      const bool des_carreaux = c != nullptr && c->count() > count_before;
      Supprimer_les_carreaux();
      if (des_carreaux) noter_l_etape();
      break;
    }
    case 3:
      // Removal comes first: it clears everything from count_before up and would take the new grid
      // too if it came second.
      Supprimer_les_carreaux();
      Ajouter_des_carreaux();
      noter_l_etape();
      break;
    default: break;
  }
}

void TcarrelageDialog::WMSYSCOMMAND(TMessage& msg) {
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    TServices_de_la_fenetre* w = Fenetre_de_placement();
    Fermeture_du_dialogue_de_placement(dialogue_placer_du_carrelage, w != nullptr ? w->un_menu : nullptr, 0, kCle);
    Closewindow();
    msg.Result = 1;
    return;
  }
  Taidedlgwindow_mini::WMSYSCOMMAND(msg);
}

TWinbase* Creer_le_dialogue_carrelage(TWinbase* owner, tcol_plan*) {
  auto& d = Objet_du_placement<TcarrelageDialog>();
  // The new dialog is built before the assignment destroys the one held until now. The holder
  // keeps ownership; the caller gets a plain pointer, or null if no window came up.
  d = std::make_unique<TcarrelageDialog>(owner);
  d->Execdialog(owner != nullptr ? owner->hwindow : nullptr, true);
  if (d->hwindow == nullptr) return nullptr;
  return d.get();
}
