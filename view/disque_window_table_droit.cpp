// The drawing window's commands of the right button, context menu, colour messages and rules, gestures.
#include <memory>

#include "view/actions_xy.h"
#include "view/disque_window.h"
#include "view/disque_window_etage.h"
#include "platform/win/win.h"

namespace {

// One assignment dialog at a time; its object outlives its window and is
// replaced when the dialog is opened again after it closed.
std::unique_ptr<TAction_Dialog_x_y> dialogue_xy;

void affecter_les_touches(TDisque_window& f, std::int32_t) {
  if (f.is_aide_context(434)) return;
  if (dialogue_xy != nullptr && dialogue_xy->hwindow != nullptr && IsWindow(dialogue_xy->hwindow)) {
    SetActiveWindow(dialogue_xy->hwindow);
    return;
  }
  dialogue_xy = std::make_unique<TAction_Dialog_x_y>(&f);
  if (dialogue_xy->Execdialog(f.hwindow, true) == nullptr) dialogue_xy.reset();
}
void couleurs_d_origine(TDisque_window& f, std::int32_t) { f.Appliquer_les_couleurs_d_origine(); }
void un_pixel_un_millimetre(TDisque_window& f, std::int32_t) {
  f.Ajuster_le_bitmap_pour_que_chaque_pixel_fasse_un_millimetre();
}
void lecture_cmjn(TDisque_window& f, std::int32_t) { f.Modifier_afficher_les_coordonner(); }

constexpr Tcommande_du_second_etage kTable[] = {
    {9614, 9614, affecter_les_touches},
    {9918, 9918, couleurs_d_origine},
    {10204, 10204, un_pixel_un_millimetre},
    {10213, 10213, lecture_cmjn},
};

}  // namespace

std::span<const Tcommande_du_second_etage> Commandes_du_bouton_droit() { return kTable; }
