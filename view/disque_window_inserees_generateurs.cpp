// The generator dialogs of the selection and the page: the checkerboard in
// a selected rectangle, the regular distribution's values, the cylinder
// along a selected line, the ready-made figures, the music staves and the
// parallelogram's settings. Each checks what its dialog needs, runs it and
// ends with its redraw and undo label.
#include <cstdint>

#include "foundation/wutil_system.h"  // bip
#include "framework/message_box.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_dessin.h"
#include "model/u_object.h"  // tindex
#include "platform/system/clock.h"  // GetTickCount
#include "view/cadre_de_construction.h"
#include "view/disque_window.h"
#include "view/figures_inserees.h"

namespace {

constexpr std::int32_t kUndoDamier = 1808;        // "Insérer un damier"
constexpr std::int32_t kUndoCylindre = 1429;      // "Le dessin d'un cylindre"
constexpr std::int32_t kUndoPartition = 1914;     // "Une partition musical"
constexpr std::int32_t kUndoParallelogramme = 1550;  // "Le parallélogramme"
constexpr std::int32_t kAideRepartir = 1146;
constexpr std::int32_t kAideEffetsLignes = 1500;
constexpr std::int32_t kAideParallelogramme = 1133;

}  // namespace

void TDisque_window::Afficher_un_damier() {
  TCalque* c = calque_actif();
  if (c == nullptr || c->count_sel() != 1 || !dialogues_des_generateurs.damier) return;
  auto* d = dynamic_cast<Tforme_dessin*>(c->last_selection());
  if (!Est_exactement<Tforme_dessin>(d) || !d->test_si_rectangle()) return;
  const std::int32_t n = c->count();
  const TRect r{std::min(d->rect.left, d->rect.right), std::min(d->rect.top, d->rect.bottom),
                std::max(d->rect.left, d->rect.right), std::max(d->rect.top, d->rect.bottom)};
  if (dialogues_des_generateurs.damier(this, r, c) == 1) {
    for (std::int32_t i = n; i < c->count(); ++i) c->Ajoute_un_index(i);
    Redraw(kUndoDamier);
    Selection_changer(true, T_afficher, T_Set_dirty);
  } else {
    // The dialog removed its cells; whatever is left beyond n goes too.
    for (std::int32_t i = c->count() - 1; i >= n; --i) c->atfree(i);
    Redraw(-1);
  }
}

void TDisque_window::popup_distribuer_regulierement() {
  if (is_aide_context(kAideRepartir)) return;
  TCalque* c = calque_actif();
  if (c == nullptr || !dialogues_des_generateurs.repartir) return;
  bool chemin = false;
  for (std::int32_t k = 0; k < c->count_sel() && !chemin; ++k)
    chemin = dynamic_cast<Tforme_dessin*>(c->formindex(k)) != nullptr;
  if (!chemin) return;
  std::int32_t nombres[3] = {10, 1, 10};
  COLORREF couleurs[4] = {0x0000FF, 0xFF0000, 0x0000FF, 0xFF0000};
  if (!dialogues_des_generateurs.repartir(this, nombres, couleurs)) return;
  Tvaleurs_de_repartition v;
  v.nombre = nombres[0];
  v.w1 = nombres[1];
  v.w2 = nombres[2];
  v.c1 = couleurs[0];
  v.c2 = couleurs[1];
  v.f1 = couleurs[2];
  v.f2 = couleurs[3];
  Distribuer_regulierement(v);
}

void TDisque_window::Effets_ligne_dessin_cylindre() {
  if (is_aide_context(kAideEffetsLignes)) return;
  TCalque* c = calque_actif();
  if (c == nullptr || !dialogues_des_generateurs.cylindre) return;
  if (dialogues_des_generateurs.cylindre(this, c) == 1) {
    Redraw(kUndoCylindre);
    Selection_changer(true, T_afficher, T_Set_dirty);
  } else {
    Redraw(-1);
  }
}

void TDisque_window::Inserer_une_figure() {
  if (wmsg.col_dessin == nullptr || !dialogues_des_generateurs.figures) return;
  TCalque* c = wmsg.col_dessin->Get_calque_actif();
  if (c == nullptr) return;
  // The dialog records its own step, with the time the figure took.
  dialogues_des_generateurs.figures(this, c);
  Selection_changer(true, T_afficher, T_Set_dirty);
}

void TDisque_window::inserer_une_partition_musical() {
  TCalque* c = calque_actif();
  if (c == nullptr || !dialogues_des_generateurs.partition) return;
  if (dialogues_des_generateurs.partition(this, c) == 1) Redraw(kUndoPartition);
  else Redraw(-1);
}

void TDisque_window::Parametrer_le_parallelogramme() {
  TCalque* c = Commencer_la_construction(*this, kAideParallelogramme);
  if (c == nullptr || !dialogues_des_generateurs.parallelogramme) return;
  auto* d = dynamic_cast<Tforme_dessin*>(c->last_selection());
  // A single straight segment: the nodes the parallelogram is built on.
  if (c->count_sel() != 1 || !Est_exactement<Tforme_dessin>(d) || !d->is_une_ligne()) {
    MessageBox(hwindow, kChaineUnElementDeDessin, kBoiteErreur);
    return;
  }
  if (dialogues_des_generateurs.parallelogramme(this, c) == 1) {
    Redraw(kUndoParallelogramme);
    Selection_changer(true, T_afficher, T_Set_dirty);
  } else {
    Redraw(-1);
  }
}
