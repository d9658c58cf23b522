/*
 * Copies the selection around a circle by writing it once as native text to a temporary file,
 * reading that file back for each position and inserting moved clones into the active layer. The
 * dialog treats the result as a live preview: a changed value, a toggled box or a move of the
 * positioning control leads to Inserer_une_distribution, which first takes out the previous copies
 * and then makes new ones. The pointers in `copies` are paired with the drawing and layer they
 * went into, and are used for removal only while both are still the current ones. Closing the
 * dialog turns the last preview into one undo step.
 */
#include "dialogs/ddistribuer.h"

#include <algorithm>  // find, any_of
#include <cmath>
#include <memory>
#include <numbers>

#include "dialogs/dialogue_attribut.h"   // Valeur_bornee
#include "dialogs/placement_commun.h"    // Basculer_le_placement, Calque_de_placement
#include "foundation/fichier_temporaire.h"  // Tfichier_temporaire
#include "foundation/hls_rvb.h"          // Get_HLS_RGB
#include "foundation/pascal_math.h"      // pas_round
#include "foundation/relation.h"         // _10mm_to_log_pouce
#include "framework/message_box.h"       // MessageBox_PC
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "framework/wmain_services.h"    // MainWindow_selection_changer
#include "io/suivi_de_lecture.h"  // Sans_progression_de_lecture
#include "io/ouvrir_un_dessin.h"  // Lire_un_dessin
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/guides.h"                // Tcollec_guide
#include "model/text_stream.h"           // Ecrire_ligne_ansi
#include "model/wformes.h"               // TForme
#include "platform/system/paths.h"       // GetTempPathA
#include "platform/vcl/streams.h"        // TMemoryStream
#include "platform/win/controls.h"       // BST_CHECKED, EN_CHANGE
#include "platform/win/dialogs.h"        // CheckDlgButton
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "view/numeros_des_commandes.h"  // kCmd...

DDistribuerDialog* dialogue_distribuer = nullptr;

namespace {
std::int32_t arrondi(double v) { return std::int32_t(pas_round(v)); }
}  // namespace

// Nothing enters the layer until the temporary file has been written, so the early failures leave
// the drawing unchanged. A failed reading skips its own position and lets the others go on: the
// result is then false, yet the copies already made are in the layer and in `copies`, where the
// caller can still remove them.
bool Distribuer_la_selection(TCalque* calque, TPoint C, std::int32_t R, std::int32_t n, bool diminuer,
                             bool toutes_les_couleurs, std::vector<TForme*>& copies, std::string& erreur) {
  if (calque == nullptr || calque->count_sel() == 0 || n < 2) return true;
  // The selection's frame and its centre S: the copies go round C.
  TRect cadre{0, 0, 0, 0};
  // The first element sets the frame outright; merging it with the initial zeros would stretch the
  // frame to the origin.
  bool premier = true;
  TMemoryStream contenu;
  Ecrire_ligne_ansi(&contenu, "*Created by Zorid Rozo");
  bool echec = false;
  std::int32_t ecrits = 0;
  for (std::int32_t k = 0; k < calque->count_sel(); ++k) {
    TForme* f = calque->formindex(k);
    if (f == nullptr) continue;
    const TRect& r = f->rect;
    if (premier) {
      // An element's rect may have its sides swapped, hence the min and max over both sides, here
      // and in the merge below.
      cadre = TRect{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                    std::max(r.top, r.bottom)};
      premier = false;
    } else {
      cadre.left = std::min({cadre.left, r.left, r.right});
      cadre.top = std::min({cadre.top, r.top, r.bottom});
      cadre.right = std::max({cadre.right, r.left, r.right});
      cadre.bottom = std::max({cadre.bottom, r.top, r.bottom});
    }
    bool e = false;
    // The flag is fresh for each element and accumulated in `echec`, so a later success can't hide
    // an earlier failure.
    f->Export_ato(&contenu, e, nullptr);
    echec = echec || e;
    ++ecrits;
  }
  const char fin[] = "*EOF";
  // Four bytes, without the terminating zero of the array.
  contenu.Write(fin, 4);
  if (echec || ecrits == 0) {
    erreur = "Un élément de la sélection n'a pas pu être écrit.";
    return false;
  }
  const TPoint S{(cadre.left + cadre.right) / 2, (cadre.top + cadre.bottom) / 2};
  // O is the move that brings the selection's centre S onto C. Adding a polar offset to it places
  // the centre of a copy on the circle, and one common move per position keeps the elements of the
  // selection in their relative places.
  const TPoint O{C.x - S.x, C.y - S.y};
  char dossier[1025] = {};
  GetTempPathA(sizeof dossier, dossier);
  Tfichier_temporaire temporaire(std::string(dossier) + "_distribution_autour_d_un_cercle_.ato");
  if (!temporaire.cree()) {
    erreur = "Impossible de créer le fichier temporaire de la distribution.";
    return false;
  }
  // A failed save arrives as an exception and leaves as an ordinary error message.
  try {
    contenu.SaveToFile(temporaire.chemin());
  } catch (...) {
    erreur = "Impossible d'écrire le fichier temporaire " + temporaire.chemin();
    return false;
  }
  // A scratch drawing and scratch guide lists receive what the reader fills in besides the
  // elements, so the user's own drawing and guides are not passed to it.
  auto plan = std::make_unique<tcol_plan>();
  Tcollec_guide v, h, a;
  bool lu = true;
  // A scratch file of a few lines: no progress of the reading.
  const Sans_progression_de_lecture sans_progression;
  for (std::int32_t i = 0; i < n; ++i) {
    // This layer lasts for one pass, which is why clones of its elements, not the elements
    // themselves, go into the target layer.
    TCalque lecture("distribution");
    if (!Lire_un_dessin(temporaire.chemin(), {plan.get(), &lecture, nullptr, &v, &h, &a, nullptr, nullptr, true}).reussi) {
      lu = false;
      continue;
    }
    // Position 0 lies at angle 0, to the right of the centre. With n = 12, i = 3 gives a quarter
    // turn: cos is 0 and sin is 1, so the copy goes to C.y - r, the sine being subtracted.
    const double angle = double(i) / n * 2 * std::numbers::pi;
    // The product is taken in 64 bits so that it can't overflow, then divided as an integer. With
    // R = 1000 and n = 12, i = 5 gives 416; the spiral starts at radius 0 and ends at 916, one
    // step short of R.
    const double r = diminuer ? double(std::int64_t(R) * i / n) : R;
    for (std::int32_t k = 0; k < lecture.count(); ++k) {
      auto* f = dynamic_cast<TForme*>(lecture.at(k));
      if (f == nullptr) continue;
      auto* copie = dynamic_cast<TForme*>(f->Clone());
      if (copie == nullptr) continue;
      copie->deplace(O.x + arrondi(std::cos(angle) * r), O.y - arrondi(std::sin(angle) * r));
      // The hue advances in whole degrees: with n = 12, i = 5 gives 150.
      if (toutes_les_couleurs) copie->couleur_pinceau = Get_HLS_RGB(i * 360 / n, 0.5, 1);
      // The qualified name calls the insertion of the base list directly, bypassing an override in
      // TCalque.
      calque->metalist::insert(copie);
      copies.push_back(copie);
    }
  }
  if (!lu) erreur = "La lecture du fichier temporaire de la distribution a échoué.";
  return lu;
}

// The count field accepts 0 and 1, for which Distribuer_la_selection adds nothing: typing such a
// value just clears the previous copies.
DDistribuerDialog::DDistribuerDialog(TWinbase* owner) : Taidedlgwindow_mini(owner, "_DISTRIBUER", 0) {
  coordonnex = new TNumEdit_plus_moins(this, 101, 4, -9999, 9999, 0);
  coordonney = new TNumEdit_plus_moins(this, 102, 4, -9999, 9999, 0);
  edit_num_rayon = new TNumEdit_plus_moins(this, 103, 4, 0, 9999, 0);
  edit_num_nb_element = new TNumEdit_plus_moins(this, 104, 3, 0, 256, 0);
  un_positionnement_Depart = new TPositionnment(this, 1210, 0);
}

DDistribuerDialog::~DDistribuerDialog() {
  // The test keeps a dialog that is no longer the registered one from erasing the pointer to its
  // successor.
  if (dialogue_distribuer == this) dialogue_distribuer = nullptr;
}

// The message sent at the end runs a distribution once all four starting values are in place:
// centre 0, 0, radius 500 tenths (50 mm) and 12 copies.
void DDistribuerDialog::Setupwindow() {
  Taidedlgwindow_mini::Setupwindow();
  coordonnex->Set_num_value(0, false, 0);
  coordonney->Set_num_value(0, false, 0);
  edit_num_rayon->Set_num_value(500, false, 0);
  edit_num_nb_element->Set_num_value(12, false, 0);
  for (TNumEdit* e : {static_cast<TNumEdit*>(coordonnex), static_cast<TNumEdit*>(coordonney),
                      static_cast<TNumEdit*>(edit_num_rayon), static_cast<TNumEdit*>(edit_num_nb_element)})
    e->Enable_Previent_ton_Parent(true);
  if (hwindow != nullptr) SendMessageA(hwindow, WMP_NUM_EDIT_CHANGE, 0, 0);
}

// The list is emptied even when nothing is deleted: copies left in another drawing or layer become
// ordinary elements that this dialog no longer touches.
void DDistribuerDialog::Retirer_les_copies() {
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  tcol_plan* dessin = w != nullptr ? w->wmsg.col_dessin : nullptr;
  TCalque* c = Calque_de_placement();
  // Another drawing or layer: the copies are not there to remove.
  if (dessin == dessin_des_copies && c == calque_des_copies && c != nullptr)
    for (auto i = copies.rbegin(); i != copies.rend(); ++i) {
      // A copy may have been deleted by other means since the last run. The pointer is therefore
      // looked up by address, not dereferenced, and skipped when the layer doesn't hold it.
      const std::int32_t k = c->IndexOf(*i);
      if (k >= 0) c->atfree(k);
    }
  copies.clear();
}

void DDistribuerDialog::Inserer_une_distribution() {
  TCalque* c = Calque_de_placement();
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  if (c == nullptr || w == nullptr) return;
  // Removal must come before the two assignments below, since it compares the current drawing and
  // layer with the ones recorded for the old copies.
  Retirer_les_copies();
  dessin_des_copies = w->wmsg.col_dessin;
  calque_des_copies = c;
  // Tenths of a millimetre become twips here; a radius of 500 gives about 2835.
  const TPoint C{_10mm_to_log_pouce(double(Valeur_bornee(coordonnex))),
                 _10mm_to_log_pouce(double(Valeur_bornee(coordonney)))};
  const std::int32_t R = _10mm_to_log_pouce(double(Valeur_bornee(edit_num_rayon)));
  std::string erreur;
  const bool selection = c->count_sel() > 0;
  if (!Distribuer_la_selection(c, C, R, Valeur_bornee(edit_num_nb_element), check_diminuer_le_rayon,
                               check_de_toutes_les_couleurs, copies, erreur))
    MessageBox_PC(hwindow, erreur.c_str(), MB_OK | MB_ICONERROR);
  w->Redraw(-1);
  MainWindow_selection_changer();
  // Without this flag the message would come back at every change of a value; it is shown once per
  // dialog object.
  if (!selection && !ne_trouve_pas_de_selection_deja_signaler) {
    ne_trouve_pas_de_selection_deja_signaler = true;
    MessageBox_PC(hwindow, "Aucun objet sélectionné.", MB_OK | MB_ICONERROR);
  }
}

void DDistribuerDialog::WMnum_edit_change(TMessage&) { Inserer_une_distribution(); }

void DDistribuerDialog::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  // A typed value works as one moved by its spin button.
  if (HIWORD(msg.WParam) == EN_CHANGE && id >= 101 && id <= 104 && hwindow != nullptr) {
    // The base class handles the notification before the values are read back for the new
    // distribution.
    Taidedlgwindow_mini::WMCOMMAND(msg);
    Inserer_une_distribution();
    return;
  }
  if (HIWORD(msg.WParam) == 0 && (id == 108 || id == 109)) {
    // The dialog's own bool holds the state, and the mark on the button is set from it.
    bool& b = id == 108 ? check_diminuer_le_rayon : check_de_toutes_les_couleurs;
    b = !b;
    CheckDlgButton(hwindow, id, b ? BST_CHECKED : BST_UNCHECKED);
    Inserer_une_distribution();
    return;
  }
  Taidedlgwindow_mini::WMCOMMAND(msg);
}

// Windows uses the low four bits of the command internally, so they are masked off before the
// comparison with SC_CLOSE.
void DDistribuerDialog::WMSYSCOMMAND(TMessage& msg) {
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    if (dialogue_distribuer == this) dialogue_distribuer = nullptr;
    Cocher_l_entree_du_menu(kCmdDistribuer, false);
    // The copies stay: they are one undo step, so that an undo then a redo
    // brings them back.
    TServices_de_la_fenetre* w = Fenetre_de_placement();
    TCalque* c = Calque_de_placement();
    // The undo step is recorded when at least one copy is still in the layer that is current now;
    // otherwise there is nothing to undo.
    const bool presentes = c != nullptr && c == calque_des_copies && w != nullptr &&
                           w->wmsg.col_dessin == dessin_des_copies &&
                           std::any_of(copies.begin(), copies.end(), [c](TForme* f) { return c->IndexOf(f) >= 0; });
    if (presentes) w->wmsg.col_dessin->Annul_String("Distribuer autour d'un cercle");
    copies.clear();
  }
  Taidedlgwindow_mini::WMSYSCOMMAND(msg);
}

// For another id both references stay as the caller left them.
void DDistribuerDialog::Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) {
  if (id == 1210) {
    x = coordonnex;
    y = coordonney;
  }
}

void DDistribuerDialog::Apres_le_positionnement(std::int32_t, bool relache) {
  // The message is posted, so the new distribution runs after the current one has been handled; a
  // call with `relache` true posts nothing.
  if (!relache && hwindow != nullptr) PostMessageA(hwindow, WMP_NUM_EDIT_CHANGE, 0, 0);
}

void Distribuer_autour_d_un_cercle() { Basculer_le_placement(dialogue_distribuer, kCmdDistribuer); }
