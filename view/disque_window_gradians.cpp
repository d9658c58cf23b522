// The gradients of the selection: the ten predefined gradients (734..743),
// the stored gradients (7000..7099: first those of the program's
// "gradian.grd", then those of the settings), their hover previews, and
// the writing of the stored gradients (9029 into "gradian.grd", 9363 into a
// file the user names).

#include <memory>
#include <string>

#include "foundation/u_file_select.h"        // Affiche_le_dialogue_d_enregistrement
#include "foundation/uregedit.h"             // "Gradian"/"Store"
#include "framework/message_box.h"           // MessageBox_PC
#include "framework/wmain_services.h"        // Invalidate_les_panneaux
#include "model/calque.h"
#include "model/document_export_services.h"  // Nom_du_document
#include "model/index_color.h"               // T_Col_point_couleur
#include "model/line_styles.h"               // the stored gradients' readers
#include "model/wformes.h"                   // TForme
#include "platform/win/dialogs.h"            // MB_*
#include "platform/win/win.h"                // UpdateWindow
#include "view/disque_window.h"
#include "view/disque_window_etage.h"
#include "view/gradians_enregistres.h"

namespace {

// Applies predefined or stored gradients to the selected shapes and starts the saving of the
// stored ones. Commands arrive through the table returned by Commandes_des_gradians, and the
// handler turns an id into an index or a save call. Previews use the same two setters with
// `enregistrer` false: the shapes are changed just the same, but no undo entry is made. Stored
// gradients are loaded into a temporary list of stops, which is then cloned into each shape.
constexpr std::int32_t kUndoDegrade = 1311;  // "Le dégradé"

using Tpredefini = void (TForme::*)();
// Indexed by id minus kCmdGradianPredefini, so the order here must follow the command ids. An
// entry left out would be a null member pointer, and calling it is undefined.
constexpr Tpredefini kPredefinis[kNombreDeGradiansPredefinis] = {
    &TForme::set_degrader_noir_et_blanc, &TForme::set_degrader_sky_of_venus, &TForme::set_degrader_cup_of_java,
    &TForme::set_degrader_filet_gris,    &TForme::set_degrader_french_flag,  &TForme::set_degrader_altern_fine,
    &TForme::set_degrader_zebra_africa,  &TForme::set_degra_soft_purple,     &TForme::set_degra_light_ray,
    &TForme::set_degra_futur_ecologiste,
};

// The stops of stored gradient `index` (from 0): the file's gradients come
// first ("Store" of them), then those of the settings. Nil with the reason
// when it cannot be read.
std::unique_ptr<T_Col_point_couleur> gradian_enregistre(std::int32_t index, std::string& raison) {
  // Filled by the readers below and handed over only when one of them succeeds; on failure it is
  // freed and `raison` holds the text to show.
  auto arrets = std::make_unique<T_Col_point_couleur>();
  const std::int32_t S = RegGetPrivateProfileInt("Gradian", "Store", 0);
  // The readers count from 1. With S = 3, indexes 0 to 2 read gradients 1 to 3 of the file, and
  // index 3 reads gradient 1 of the settings. S is read again at each call, so a changed count
  // shifts the settings' gradients at once.
  if (index < S) {
    if (lecture_dun_gradian_enregistrer_fichier_gradian_grd(index + 1, *arrets)) return arrets;
    raison = "Le fichier des dégradés « " + gradian_grd_path() + " » est illisible ou ne contient pas le dégradé " +
             std::to_string(index + 1) + " : rien n'est appliqué.";
    return nullptr;
  }
  if (lecture_dun_gradian(index - S + 1, *arrets)) return arrets;
  raison = "Le dégradé mémorisé " + std::to_string(index - S + 1) + " est vide : rien n'est appliqué.";
  return nullptr;
}

void gradians(TDisque_window& w, std::int32_t id) {
  if (id >= kCmdGradianPredefini && id < kCmdGradianPredefini + kNombreDeGradiansPredefinis)
    w.Set_a_gradian_color_to_the_selection(id, true);
  else if (id >= kCmdGradianEnregistre && id <= kCmdGradianEnregistreDernier)
    w.Set_a_gradian_color_to_the_selection_not_predefined(id - kCmdGradianEnregistre, true);
  else if (id == kCmdEnregistrerLesGradians)
    w.Save_enregistrer_les_gradians();
  else if (id == kCmdEnregistrerLesGradiansSous)
    w.Save_enregistrer_les_gradians_avec_ce_nom();
}

// Both bounds of a range are included, hence the -1 after adding the number of predefined
// gradients. A range added here also needs its branch in gradians(), which ignores ids it does not
// know.
const Tcommande_du_second_etage kCommandes[] = {
    {kCmdGradianPredefini, kCmdGradianPredefini + kNombreDeGradiansPredefinis - 1, gradians},
    {kCmdGradianEnregistre, kCmdGradianEnregistreDernier, gradians},
    {kCmdEnregistrerLesGradians, kCmdEnregistrerLesGradians, gradians},
    {kCmdEnregistrerLesGradiansSous, kCmdEnregistrerLesGradiansSous, gradians},
};

}  // namespace

std::span<const Tcommande_du_second_etage> Commandes_des_gradians() { return kCommandes; }

void TDisque_window::Set_a_gradian_color_to_the_selection(std::int32_t id, bool enregistrer) {
  TCalque* c = calque_actif();
  const std::int32_t k = id - kCmdGradianPredefini;
  // This range check guards the index into kPredefinis, since the method is public and may receive
  // another id.
  if (c == nullptr || k < 0 || k >= kNombreDeGradiansPredefinis) return;
  bool trouve = false;
  for (std::int32_t i = 0; i < c->count_sel(); ++i) {
    TForme* f = c->formindex(i);
    if (f == nullptr) continue;
    Invalidate();
    (f->*kPredefinis[k])();
    trouve = true;
  }
  // Nothing is recorded when no shape was found, which avoids an undo entry without effect.
  if (trouve && enregistrer) Redraw(kUndoDegrade);
}

void TDisque_window::Set_a_gradian_color_to_the_selection_not_predefined(std::int32_t index, bool enregistrer) {
  TCalque* c = calque_actif();
  if (c == nullptr || index < 0 || c->count_sel() == 0) return;
  std::string raison;
  // Read once, before any shape is touched, so a gradient that cannot be read leaves the selection
  // as it was.
  const std::unique_ptr<T_Col_point_couleur> arrets = gradian_enregistre(index, raison);
  if (arrets == nullptr) {
    // A preview says nothing: the choice itself will.
    if (enregistrer) MessageBox_PC(hwindow, raison.c_str(), MB_OK | MB_ICONERROR);
    return;
  }
  bool trouve = false;
  for (std::int32_t i = 0; i < c->count_sel(); ++i) {
    TForme* f = c->formindex(i);
    if (f == nullptr) continue;
    // An element without a gradient gets the parallel one to show the stops.
    if (f->degrader.degrader == degra_nul) f->set_degrader_noir_et_blanc();
    // Each shape owns its col_degra, so each gets its own clone; sharing one pointer would free it
    // twice. This comes after the call that gives a default gradient, so the stored stops replace
    // any it may have set.
    f->col_degra.reset(arrets->clone());
    trouve = true;
  }
  if (!trouve) return;
  if (enregistrer) {
    Redraw(kUndoDegrade);
    Selection_changer(true, T_afficher, T_Set_dirty);
  } else {
    Invalidate();
  }
}

// The result tells whether the id belongs to a gradient, not whether a shape changed: it is true
// even with an empty selection or an unreadable gradient.
bool TDisque_window::Apercu_d_un_gradian(std::int32_t id) {
  if (id >= kCmdGradianPredefini && id < kCmdGradianPredefini + kNombreDeGradiansPredefinis) {
    Set_a_gradian_color_to_the_selection(id, false);
    return true;
  }
  if (id >= kCmdGradianEnregistre && id <= kCmdGradianEnregistreDernier) {
    Set_a_gradian_color_to_the_selection_not_predefined(id - kCmdGradianEnregistre, false);
    return true;
  }
  return false;
}

// The leading :: selects the free function of the same name; without it the method would call
// itself without end.
void TDisque_window::Save_enregistrer_les_gradians() { ::Save_enregistrer_les_gradians(); }

void TDisque_window::Save_enregistrer_les_gradians_avec_ce_nom() {
  const std::string dossier = Lecture_du_chemin("grd");
  // The drawing's name with ".grd" in place of its extension.
  std::string propose = Nom_du_document;
  // The folder goes first, so that a dot in a folder name is not taken for the extension.
  // "C:\a.b\plan.v2.xyz" becomes "plan.v2.xyz", then "plan.v2", and finally "plan.v2.grd". An
  // empty name stays empty, without a lone ".grd".
  if (const auto barre = propose.find_last_of("\\/"); barre != std::string::npos) propose.erase(0, barre + 1);
  if (const auto point = propose.find_last_of('.'); point != std::string::npos) propose.erase(point);
  if (!propose.empty()) propose += ".grd";
  char nom[kTailleNomEnregistrement] = {};
  // copy() writes no ending zero: the array is zero-filled and its last byte kept free, so a name
  // too long is cut but still terminated.
  propose.copy(nom, sizeof nom - 1);
  // Pairs of label and pattern, each ended by a zero. The list must end with two zeros, the second
  // being the one the compiler adds to the literal.
  static const char kFiltre[] = "Fichiers GRD (*.grd)\0*.grd\0Tous les fichiers *.*\0*.*\0";
  if (!Affiche_le_dialogue_d_enregistrement(hwindow, nom, dossier.c_str(), kFiltre, "grd", "Save Gradian")) return;
  Invalidate_les_panneaux();
  // Repaints at once what the dialog covered, before the writing starts.
  if (hwindow != nullptr) UpdateWindow(hwindow);
  // Kept under the same "grd" key that is read above for the starting folder. A cancelled dialog
  // has already returned, so it changes nothing.
  Enregistrer_ce_chemin("grd", nom);
  Save_enregistrer_les_gradians_filename(nom);
}
