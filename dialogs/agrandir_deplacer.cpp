/*
 * Runs a modal dialog whose state passes from the controls into the global `rec_agrandir` and from
 * there to the drawing. `Setupwindow` fills the controls from the record and the registry,
 * `WMCOMMAND` reacts to each click or edit, and `Ok` saves the values and applies the change. An
 * offset for the selection is applied while the dialog is still open, and `old_deplacement` holds
 * how much of it is in place, so code that moves the selection by an offset must go through that
 * field. Geometry is worked out in twips.
 */
#include "dialogs/agrandir_deplacer.h"

#include <algorithm>
#include <string>

#include "dialogs/dialogue_attribut.h"  // Valeur_bornee, Activer_le_controle, Montrer_le_controle
#include "dialogs/placement_commun.h"   // Calque_de_placement, Fenetre_de_placement
#include "foundation/pascal_math.h"     // pas_round
#include "foundation/relation.h"        // _10mm_to_log_pouce
#include "foundation/unit_initialisation.h"  // rec_deplacer_un_point
#include "foundation/uregedit.h"
#include "framework/fenetres_du_shell.h"  // Ajouter_un_raccourcis
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/points.h"               // tresize
#include "model/trectangle.h"           // TSur_bas_droit
#include "model/view_mapping.h"         // nom_unite_pouce
#include "model/wformes.h"
#include "platform/system/clock.h"      // GetTickCount
#include "platform/win/controls.h"      // EN_CHANGE
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "view/numeros_des_commandes.h"  // kCmd...
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

// Outlives each dialog, so the target, the chosen operation and the typed width come back at the
// next opening even though `Ok` does not write them to the registry.
TRec_agrandir rec_agrandir;

namespace {
constexpr const char* kSection = "Zizire N°15";
constexpr std::int32_t kLibelleAgrandir = 1289, kLibelleDeplacer = 1796;  // "Agrandir", "Déplacer"

// The frame of the elements `f` reaches (union of their rectangles).
template <class F>
bool cadre_de(F pour_chaque, TRect& cadre) {
  // Tells an empty set from a real frame: when no element is visited the result is false and
  // `cadre` is left as the caller set it.
  bool trouve = false;
  pour_chaque([&](TForme& e) {
    const TRect& r = e.rect;
    // Puts the edges in order first, as a rectangle may be stored reversed: left 300 and right 100
    // count as 100 to 300.
    const TRect n{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                  std::max(r.top, r.bottom)};
    // The union starts from the first rectangle, not from zeros, which would pull the origin into
    // every frame.
    if (!trouve) {
      cadre = n;
      trouve = true;
    } else {
      cadre = TRect{std::min(cadre.left, n.left), std::min(cadre.top, n.top), std::max(cadre.right, n.right),
                    std::max(cadre.bottom, n.bottom)};
    }
  });
  return trouve;
}

// Visits the elements by layer index; a null layer or an empty slot is passed over, so callers
// need not test for either.
void pour_le_calque(TCalque* c, const std::function<void(TForme&)>& f) {
  if (c == nullptr) return;
  for (std::int32_t i = 0; i < c->count(); ++i)
    if (TForme* e = c->forme(i)) f(*e);
}

// Same walk over the selection: `k` is a rank among the selected elements, not an index in the
// layer.
void pour_la_selection(TCalque* c, const std::function<void(TForme&)>& f) {
  if (c == nullptr) return;
  for (std::int32_t k = 0; k < c->count_sel(); ++k)
    if (TForme* e = c->formindex(k)) f(*e);
}

// Every element of the layer resized through the selection's own resize
// (which scales gradient points as well); the selection is put back.
void redimensionner_le_calque(TCalque* c, tresize& r) {
  if (c == nullptr || c->count() == 0) return;
  // The selection is kept as layer indices because it is about to be replaced by the whole layer.
  // It comes back in ascending index order, whatever order the elements were picked in.
  std::vector<std::int32_t> avant;
  for (std::int32_t i = 0; i < c->count(); ++i)
    if (c->Cet_element_est_selected(i)) avant.push_back(i);
  c->vide_selection();
  for (std::int32_t i = 0; i < c->count(); ++i) c->Ajoute_un_index(i);
  c->resize(r);
  c->vide_selection();
  for (std::int32_t i : avant) c->Ajoute_un_index(i);
}

}  // namespace

// The metric units are first brought to tenths of a millimetre: 5 mm becomes 50 and 2 cm becomes
// 200 before conversion. Inches skip that step, as an inch is exactly 1440 twips, so 3 gives 4320.
// A unit outside 1 to 3 is taken as tenths.
std::int32_t Decalage_en_twips(std::int32_t valeur, std::int32_t uniter) {
  switch (uniter) {
    case 1: return _10mm_to_log_pouce(double(valeur) * 10);
    case 2: return _10mm_to_log_pouce(double(valeur) * 100);
    case 3: return valeur * 1440;
    default: return _10mm_to_log_pouce(double(valeur));
  }
}

TDial_agrandir_deplacer::TDial_agrandir_deplacer(TWinbase* owner, TCalque* calque)
    : TDialog(owner, "DIALOG_AGRANDIR", 318), calque_actif(calque) {
  radio_proportion = new Tradiobutton(this, 1001, 0);
  radio_homothetique = new Tradiobutton(this, 1002, 0);
  un_edit_plus_moins_agadir_x = new TNumEdit_plus_moins(this, 200, 3, 1, 500, 6328);
  un_edit_plus_moins_agadir_y = new TNumEdit_plus_moins(this, 201, 3, 1, 500, 6329);
  un_edit_plus_moins_deplacer_x = new TNumEdit_plus_moins(this, 100, 5, -9999, 9999, 6333);
  un_edit_plus_moins_deplacer_y = new TNumEdit_plus_moins(this, 101, 5, -9999, 9999, 6334);
  un_edit_plus_moins_dimension = new TNumEdit_plus_moins(this, 202, 4, 1, 9999, 0);
  un_edit_plus_moins_position_x = new TNumEdit_plus_moins(this, 102, 5, -9999, 9999, 0);
  un_edit_plus_moins_position_y = new TNumEdit_plus_moins(this, 103, 5, -9999, 9999, 0);
  check_agrandir = new Tcheckbox(this, 300, 0);
  check_deplacer = new Tcheckbox(this, 301, 0);
  check_positionner = new Tcheckbox(this, 302, 0);
  radio_selection = new Tradiobutton(this, 600, 0);
  radio_actif = new Tradiobutton(this, 601, 0);
  radio_tous_calque = new Tradiobutton(this, 602, 0);
  check_garder_le_meme_centre = new Tcheckbox(this, 1016, 0);
  positionnement = new TPositionnment(this, 1201, 0);
  // With nothing selected, a remembered "selection" target would have nothing to act on, so the
  // active layer takes its place.
  if (calque_actif != nullptr && calque_actif->count_sel() == 0 && rec_agrandir.cible == 0) rec_agrandir.cible = 1;
  // Keeping the centre starts switched off when several elements are selected; `Setupwindow`
  // applies the same limit to the value it reads from the registry.
  if (calque_actif != nullptr && calque_actif->count_sel() > 1) rec_agrandir.garder_le_meme_centre = false;
}

void TDial_agrandir_deplacer::Setupwindow() {
  TDialog::Setupwindow();
  // Read into a copy: every value shown may notify the dialog, which reads
  // the controls back into the record before they all hold their values.
  TRec_agrandir r = rec_agrandir;
  // From here registry values replace part of the copy; the fields not read, such as `cible`,
  // `dimension` and the three operations, keep what the record held.
  r.position_x = RegGetPrivateProfileInt(kSection, "Scale offset x", 0);
  r.position_y = RegGetPrivateProfileInt(kSection, "Scale offset y", 0);
  r.deplacer_x = RegGetPrivateProfileInt(kSection, "Increment offset x", 0);
  r.deplacer_y = RegGetPrivateProfileInt(kSection, "Increment offset y", 0);
  r.agrandir_x = RegGetPrivateProfileInt(kSection, "Agrandir x", 50);
  r.agrandir_y = RegGetPrivateProfileInt(kSection, "Agrandir y", 50);
  r.garder_le_meme_centre = RegGetPrivateProfileInt(kSection, "Agrandir de façon centré", 1) != 0 &&
                            (calque_actif == nullptr || calque_actif->count_sel() <= 1);
  // The stored unit is forced into 0 to 3, so a stray 7 is treated as 3, inches.
  uniter = std::clamp(RegGetPrivateProfileInt(kSection, "Translate unit", 0), 0, 3);
  radio_proportion->SetCheck(r.deux_proportions ? -1 : 0);
  radio_homothetique->SetCheck(r.deux_proportions ? 0 : -1);
  un_edit_plus_moins_agadir_x->Set_num_value(r.agrandir_x, false, 0);
  un_edit_plus_moins_agadir_y->Set_num_value(r.agrandir_y, false, 0);
  // The offsets are filled in before `check_deplacer` is set from the record, because `WMCOMMAND`
  // moves the selection on a change in fields 100 and 101 whenever that box is ticked.
  un_edit_plus_moins_deplacer_x->Set_num_value(r.deplacer_x, false, 0);
  un_edit_plus_moins_deplacer_y->Set_num_value(r.deplacer_y, false, 0);
  un_edit_plus_moins_dimension->Set_num_value(r.dimension, false, 0);
  un_edit_plus_moins_position_x->Set_num_value(r.position_x, false, 0);
  un_edit_plus_moins_position_y->Set_num_value(r.position_y, false, 0);
  check_agrandir->SetCheck(r.agrandir ? -1 : 0);
  check_deplacer->SetCheck(r.deplacer ? -1 : 0);
  check_positionner->SetCheck(r.positionner ? -1 : 0);
  radio_selection->SetCheck(r.cible == 0 ? -1 : 0);
  radio_actif->SetCheck(r.cible == 1 ? -1 : 0);
  radio_tous_calque->SetCheck(r.cible == 2 ? -1 : 0);
  check_garder_le_meme_centre->SetCheck(r.garder_le_meme_centre ? -1 : 0);
  // Only the two offset fields get this switch, since they alone drive the live preview.
  for (TNumEdit* e : {static_cast<TNumEdit*>(un_edit_plus_moins_deplacer_x),
                      static_cast<TNumEdit*>(un_edit_plus_moins_deplacer_y)})
    e->Enable_Previent_ton_Parent(true);
  const std::string unite = uniter == 0 ? "1/10 mm" : uniter == 1 ? "mm" : uniter == 2 ? "Cm" : nom_unite_pouce;
  for (std::int32_t id : {502, 503, 505, 507}) SetDlgItemTextA(hwindow, id, unite.c_str());
  // Id 0 with code 0 matches no case in `WMCOMMAND`, so this command does nothing but reach
  // `Afficher_les_regles`, which sets the enabled states once the controls are filled.
  Post_Commande(0, 0);
}

// Copies the controls into the global record in one go. The rest of the dialog decides from the
// record, so this has to run after a control changes and before the record is used.
void TDial_agrandir_deplacer::Lire_les_valeurs() {
  TRec_agrandir& r = rec_agrandir;
  r.deux_proportions = !radio_homothetique->GetCheck();
  r.agrandir_x = Valeur_bornee(un_edit_plus_moins_agadir_x);
  r.agrandir_y = Valeur_bornee(un_edit_plus_moins_agadir_y);
  r.deplacer_x = Valeur_bornee(un_edit_plus_moins_deplacer_x);
  r.deplacer_y = Valeur_bornee(un_edit_plus_moins_deplacer_y);
  r.dimension = Valeur_bornee(un_edit_plus_moins_dimension);
  r.position_x = Valeur_bornee(un_edit_plus_moins_position_x);
  r.position_y = Valeur_bornee(un_edit_plus_moins_position_y);
  r.agrandir = check_agrandir->GetCheck();
  r.deplacer = check_deplacer->GetCheck();
  r.positionner = check_positionner->GetCheck();
  // If no target button is ticked the result is 0, the selection.
  r.cible = radio_tous_calque->GetCheck() ? 2 : radio_actif->GetCheck() ? 1 : 0;
  r.garder_le_meme_centre = check_garder_le_meme_centre->GetCheck();
}

// Replaces the previewed offset instead of adding to it: the old one is taken off, then the new
// one is applied. Going from 1 to 2 inches moves the selection by -1440 and then +2880, a net
// 1440. For the other targets nothing moves here; only `old_deplacement` is updated, for
// `Agrandir_ou_Deplacer` to use.
void TDial_agrandir_deplacer::Mesurer_la_distances_des_deplacements(bool redessiner) {
  Lire_les_valeurs();
  const bool selection = rec_agrandir.cible == 0 && calque_actif != nullptr;
  if (selection) calque_actif->Deplace_selection(-old_deplacement.x, -old_deplacement.y);
  old_deplacement = TPoint{Decalage_en_twips(rec_agrandir.deplacer_x, uniter),
                           Decalage_en_twips(rec_agrandir.deplacer_y, uniter)};
  if (selection) {
    calque_actif->Deplace_selection(old_deplacement.x, old_deplacement.y);
    if (redessiner)
      if (TServices_de_la_fenetre* w = Fenetre_de_placement()) w->Redraw(-1);
  }
}

// Carries out one operation, tested in the order position, move, resize, then records it for undo
// if something changed. It works from the record, so the controls must have been read beforehand.
bool TDial_agrandir_deplacer::Agrandir_ou_Deplacer() {
  TCalque* c = calque_actif;
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  tcol_plan* dessin = w != nullptr ? w->wmsg.col_dessin : nullptr;
  // Leaves before the wait cursor is set, so no return path can skip putting the old cursor back.
  if (c == nullptr) return false;
  const std::uint32_t debut = GetTickCount();
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const TRec_agrandir& r = rec_agrandir;
  bool change = false;
  std::string libelle = "Déplacer";
  // Without a drawing this visits nothing, which makes `cadre_de` return false and the callers
  // report no change.
  auto tous_les_calques = [&](const std::function<void(TForme&)>& f) {
    if (dessin == nullptr) return;
    for (std::int32_t k = 0; k < dessin->compte_tout_les_plans(); ++k) pour_le_calque(dessin->calque(k), f);
  };
  if (r.positionner) {
    const TPoint P{_10mm_to_log_pouce(double(r.position_x)), _10mm_to_log_pouce(double(r.position_y))};
    TRect B{0, 0, 0, 0};
    if (r.cible == 2) {
      // One frame is taken around all layers together and every element gets the same shift, so
      // their relative places are kept. With the frame's left at 1000 and the target at 400, each
      // moves by -600.
      if (cadre_de(tous_les_calques, B)) {
        tous_les_calques([&](TForme& e) { e.deplace(P.x - B.left, P.y - B.top); });
        change = true;
      }
    } else if (r.cible == 1) {
      if (cadre_de([&](const auto& f) { pour_le_calque(c, f); }, B)) {
        pour_le_calque(c, [&](TForme& e) { e.deplace(P.x - B.left, P.y - B.top); });
        change = true;
      }
    } else if (c->count_sel() > 0) {
      // The frame must be brought up to date before its left and top are read, since the shift is
      // measured from them.
      c->cherche_le_cadre();
      c->Deplace_selection(P.x - c->rect_select->left(), P.y - c->rect_select->top());
      change = true;
    }
  } else if (r.deplacer) {
    // Brings the offset up to date with the controls without a redraw, which
    // `Redimensionner_ou_deplacer` does once the dialog has closed.
    Mesurer_la_distances_des_deplacements(false);
    const TPoint o = old_deplacement;
    if (r.cible == 0) {
      // The selection already stands at its new place through the preview; moving it here too
      // would apply the offset twice.
      change = c->count_sel() > 0;
    } else if (r.cible == 1) {
      pour_le_calque(c, [&](TForme& e) { e.deplace(o.x, o.y); });
      change = c->count() > 0;
    } else {
      tous_les_calques([&](TForme& e) {
        e.deplace(o.x, o.y);
        change = true;
      });
    }
  } else if (r.agrandir) {
    libelle = "Agrandir";
    tresize t;
    t.depla = TSur_bas_droit;
    // Percentages become factors: 50 gives 0.5.
    t.pourx = r.agrandir_x / 100.0;
    t.poury = r.agrandir_y / 100.0;
    if (r.cible == 0 && c->count_sel() > 0) {
      if (!r.deux_proportions) {
        const std::int32_t D = _10mm_to_log_pouce(double(r.dimension));
        // Each element gets its own factors, so every one ends up with the typed width instead of
        // the selection being scaled as a block.
        pour_la_selection(c, [&](TForme& e) {
          const std::int32_t l = e.right() - e.left(), h = e.bottom() - e.top();
          // An element of zero width has no ratio to scale by and is left as it is.
          if (l == 0) return;
          tresize f;
          f.depla = TSur_bas_droit;
          f.pourx = double(D) / l;
          // The new height is rounded to a whole twip before it becomes a factor. For D = 1000 on
          // an element 3000 wide and 1000 high, the height is 333 and the factor 0.333. The lower
          // limit of 1 avoids a division by zero on a flat element.
          f.poury = double(pas_round(double(D) * h / l)) / std::max(1, h);
          e.resize(f);
        });
      } else {
        TRect avant_cadre{0, 0, 0, 0};
        // The frame has to be measured before the resize, as the old centre cannot be recovered
        // afterwards.
        const bool centre = r.garder_le_meme_centre && cadre_de([&](const auto& f) { pour_la_selection(c, f); }, avant_cadre);
        c->resize(t);
        TRect apres{0, 0, 0, 0};
        if (centre && cadre_de([&](const auto& f) { pour_la_selection(c, f); }, apres))
          c->Deplace_selection((avant_cadre.left + avant_cadre.right) / 2 - (apres.left + apres.right) / 2,
                               (avant_cadre.top + avant_cadre.bottom) / 2 - (apres.top + apres.bottom) / 2);
      }
      change = true;
    } else if (r.cible == 1) {
      redimensionner_le_calque(c, t);
      change = c->count() > 0;
    } else if (r.cible == 2 && dessin != nullptr) {
      // Layers are resized one at a time because each has its own selection to save and restore.
      for (std::int32_t k = 0; k < dessin->compte_tout_les_plans(); ++k) {
        TCalque* l = dessin->calque(k);
        if (l != nullptr && l->count() > 0) {
          redimensionner_le_calque(l, t);
          change = true;
        }
      }
    }
  }
  // A non-null `dessin` implies a non-null `w`, since it was read from it. The undo entry carries
  // the label of the operation and the elapsed milliseconds.
  if (change && dessin != nullptr) {
    w->Set_dirty();
    dessin->Annul_Action_avec_une_chaine_et_a_time(libelle, std::int64_t(GetTickCount() - debut), TK_Afficher_le_temps);
    Ajouter_un_raccourcis(kCmdAgrandir, libelle == "Agrandir" ? kLibelleAgrandir : kLibelleDeplacer);
  }
  SetCursor(avant);
  return change;
}

void TDial_agrandir_deplacer::Ok() {
  TDialog::Ok();
  // The controls are read once more so that the saved values and the applied change both match
  // what is on screen. The unit is not saved here, as the unit menu writes it when it is chosen.
  Lire_les_valeurs();
  const TRec_agrandir& r = rec_agrandir;
  RegWritePrivateProfileInt(kSection, "Scale offset x", r.position_x);
  RegWritePrivateProfileInt(kSection, "Scale offset y", r.position_y);
  RegWritePrivateProfileInt(kSection, "Increment offset x", r.deplacer_x);
  RegWritePrivateProfileInt(kSection, "Increment offset y", r.deplacer_y);
  RegWritePrivateProfileInt(kSection, "Agrandir x", r.agrandir_x);
  RegWritePrivateProfileInt(kSection, "Agrandir y", r.agrandir_y);
  RegWritePrivateProfileInt(kSection, "Agrandir de façon centré", r.garder_le_meme_centre ? 1 : 0);
  Agrandir_ou_Deplacer();
}

// Makes the controls agree with each other: it corrects an impossible target, reads everything
// into the record, then enables or shows what applies. The order matters, as the later tests use
// the corrected target.
void TDial_agrandir_deplacer::Afficher_les_regles() {
  TCalque* c = calque_actif;
  tcol_plan* dessin = Fenetre_de_placement() != nullptr ? Fenetre_de_placement()->wmsg.col_dessin : nullptr;
  const bool a_selection = c != nullptr && c->count_sel() > 0;
  // "All layers" is offered only from two layers up; with one it would mean the same as the active
  // layer.
  const bool plusieurs = dessin != nullptr && dessin->compte_tout_les_plans() > 1;
  // A target that cannot be had falls back to the selection, else the layer.
  if ((radio_tous_calque->GetCheck() && !plusieurs) ||
      (!radio_selection->GetCheck() && !radio_actif->GetCheck() && !radio_tous_calque->GetCheck()) ||
      (radio_selection->GetCheck() && !a_selection)) {
    radio_tous_calque->SetCheck(0);
    radio_selection->SetCheck(a_selection ? -1 : 0);
    radio_actif->SetCheck(a_selection ? 0 : -1);
  }
  Lire_les_valeurs();
  const TRec_agrandir& r = rec_agrandir;
  const bool sel = r.cible == 0, deux = r.deux_proportions;
  Activer_le_controle(hwindow, 1001, r.agrandir);
  // Homothetic resizing is not offered for all layers.
  Activer_le_controle(hwindow, 1002, r.agrandir && (r.cible == 0 || r.cible == 1));
  for (std::int32_t id : {400, 401, 402, 403, 200, 201, 1000}) Activer_le_controle(hwindow, id, r.agrandir && deux);
  for (std::int32_t id : {202, 404, 405}) Activer_le_controle(hwindow, id, r.agrandir && !deux && sel);
  // The spin buttons are windows of their own and do not follow the state of their edit field, so
  // they are handled apart, once they exist.
  for (TNumEdit_plus_moins* e : {un_edit_plus_moins_agadir_x, un_edit_plus_moins_agadir_y})
    if (e->un_plus_moins != nullptr && e->un_plus_moins->hwindow != nullptr)
      ShowWindow(e->un_plus_moins->hwindow, r.agrandir && deux ? SW_SHOW : SW_HIDE);
  Montrer_l_edition(un_edit_plus_moins_dimension, r.agrandir);
  for (std::int32_t id : {100, 101, 500, 501, 502, 503}) Activer_le_controle(hwindow, id, r.deplacer);
  for (TNumEdit_plus_moins* e : {un_edit_plus_moins_deplacer_x, un_edit_plus_moins_deplacer_y})
    if (e->un_plus_moins != nullptr && e->un_plus_moins->hwindow != nullptr)
      EnableWindow(e->un_plus_moins->hwindow, r.deplacer ? TRUE : FALSE);
  Montrer_l_edition(un_edit_plus_moins_position_x, r.positionner);
  Montrer_l_edition(un_edit_plus_moins_position_y, r.positionner);
  Montrer_le_controle(hwindow, 1201, r.positionner);
  for (std::int32_t id : {504, 505, 506, 507, 700}) Activer_le_controle(hwindow, id, r.positionner);
  Activer_le_controle(hwindow, 600, a_selection);
  Activer_le_controle(hwindow, 602, plusieurs);
  const bool centre_possible = r.agrandir && deux && sel;
  Activer_le_controle(hwindow, 1016, centre_possible);
  // A disabled box must not stay ticked, or the next reading would still ask for a kept centre.
  if (!centre_possible) check_garder_le_meme_centre->SetCheck(0);
  // OK is enabled only when the target has something to act on: a selection, a layer that is not
  // empty, or more than one layer.
  const bool quelque_chose = (sel && a_selection) || (r.cible == 1 && c != nullptr && c->count() > 0) ||
                             (r.cible == 2 && plusieurs);
  Activer_le_controle(hwindow, 1, quelque_chose);
}

void TDial_agrandir_deplacer::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  // This must come before the base class handles the command and the dialog goes away. If no
  // preview was applied, `old_deplacement` is zero and the move has no effect.
  if (HIWORD(msg.WParam) == 0 && id == IDCANCEL && calque_actif != nullptr && rec_agrandir.cible == 0) {
    // The live preview is taken back: the selection returns where it was.
    calque_actif->Deplace_selection(-old_deplacement.x, -old_deplacement.y);
    // Cleared so that a second Cancel cannot take the same offset off again.
    old_deplacement = TPoint{0, 0};
    if (TServices_de_la_fenetre* w = Fenetre_de_placement()) w->Redraw(-1);
  }
  TDialog::WMCOMMAND(msg);
  // Once the dialog is closing, its controls must no longer be read or changed.
  if (hwindow == nullptr || id == IDOK || id == IDCANCEL) return;
  // A typed offset moves the selection as one moved by its spin button.
  if (HIWORD(msg.WParam) == EN_CHANGE) {
    if ((id == 100 || id == 101) && check_deplacer->GetCheck()) Mesurer_la_distances_des_deplacements(true);
    return;
  }
  if (HIWORD(msg.WParam) == 0) {
    // Makes the three check boxes act as a radio group: the clicked one ends up ticked, even if it
    // was ticked before, and the other two are cleared.
    auto seul = [&](Tcheckbox* garde) {
      for (Tcheckbox* b : {check_agrandir, check_deplacer, check_positionner}) b->SetCheck(b == garde ? -1 : 0);
    };
    switch (id) {
      case 300: seul(check_agrandir); break;
      case 301:
        seul(check_deplacer);
        Mesurer_la_distances_des_deplacements(true);
        break;
      case 302: seul(check_positionner); break;
      // A kept centre only has meaning for a resize by two percentages, so choosing it selects
      // both of those as well.
      case 1016:
        seul(check_agrandir);
        radio_proportion->SetCheck(-1);
        radio_homothetique->SetCheck(0);
        check_garder_le_meme_centre->SetCheck(-1);
        break;
      // The centre is kept only when resizing a selection, so choosing a layer target drops it.
      case 601:
      case 602: check_garder_le_meme_centre->SetCheck(0); break;
      case 1000: {
        // The high bit of the key state means the key is down. A plain click copies the x
        // percentage to y; with Shift or Ctrl held, y is copied to x.
        const bool inverse = (GetKeyState(VK_SHIFT) & 0x8000) != 0 || (GetKeyState(VK_CONTROL) & 0x8000) != 0;
        if (inverse)
          un_edit_plus_moins_agadir_x->Set_num_value(Valeur_bornee(un_edit_plus_moins_agadir_y), false, 0);
        else
          un_edit_plus_moins_agadir_y->Set_num_value(Valeur_bornee(un_edit_plus_moins_agadir_x), false, 0);
        break;
      }
      case 1003: {
        HMENU m = CreatePopupMenu();
        wutil::Appendmenu(m, MF_STRING, 1100, "1/10 Millimètre");
        wutil::Appendmenu(m, MF_STRING, 1101, "Millimètre");
        wutil::Appendmenu(m, MF_STRING, 1102, "Centimètre");
        wutil::Appendmenu(m, MF_STRING, 1103, "Pouce Anglais");
        POINT p{0, 0};
        GetCursorPos(&p);
        // With `TPM_RETURNCMD` the chosen id is returned here instead of being sent as a command.
        // Closing the menu without a choice gives 0, which the range test below rejects.
        const std::int32_t choix = std::int32_t(TrackPopupMenu(m, TPM_RETURNCMD, p.x, p.y, 0, hwindow, nullptr));
        DestroyMenu(m);
        if (choix >= 1100 && choix <= 1103) {
          // The ids follow the unit numbers, so 1102 gives 2, centimetres.
          uniter = choix - 1100;
          RegWritePrivateProfileInt(kSection, "Translate unit", uniter);
          const std::string unite =
              uniter == 0 ? "1/10 mm" : uniter == 1 ? "mm" : uniter == 2 ? "Cm" : nom_unite_pouce;
          for (std::int32_t k : {502, 503, 505, 507}) SetDlgItemTextA(hwindow, k, unite.c_str());
          // The typed number stays and only its unit changes, so a previewed 5 mm becomes 5 cm at
          // once.
          if (check_deplacer->GetCheck()) Mesurer_la_distances_des_deplacements(true);
        }
        break;
      }
      default: break;
    }
  }
  Afficher_les_regles();
}

// Gives a change reported by the number fields the same live preview as typing; the enabled states
// are left alone, since an offset does not affect them.
void TDial_agrandir_deplacer::WMnum_edit_change(TMessage&) {
  if (check_deplacer->GetCheck()) Mesurer_la_distances_des_deplacements(true);
}

void TDial_agrandir_deplacer::Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) {
  // For another id, `x` and `y` keep the values the caller gave them.
  if (id == 1201) {
    x = un_edit_plus_moins_position_x;
    y = un_edit_plus_moins_position_y;
  }
}

void Redimensionner_ou_deplacer() {
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  TCalque* c = Calque_de_placement();
  // Without both a drawing window and an active layer the command does nothing.
  if (w == nullptr || c == nullptr) return;
  TDial_agrandir_deplacer d(w->Objet_fenetre(), c);
  d.Execdialog(w->Poignee());
  // Runs however the dialog was closed, so the window shows either the applied change or the
  // selection back in its place.
  w->Redraw(-1);
  w->Selection_changer(true, T_afficher, T_Set_dirty);
}
