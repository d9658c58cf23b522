/*
 * Gives the attribute dialogs their common ground: finding the current drawing and its selection,
 * applying a change to it, toggling a dialog, animating a direction dial and spacing colour stops.
 * The lookups build on one another, from window to drawing to active layer to last selected shape,
 * and a gap at any stage comes out as null or a count of 0, which the later functions take as
 * nothing to do. A dialog normally calls `Appliquer_le_dialogue_a_la_selection` first and
 * `Apres_une_modification_des_attributs` once shapes have changed.
 */
#include "dialogs/dialogue_attribut.h"

#include "dialogs/console.h"  // Reconstruire_l_arbre_de_la_console

#include <algorithm>  // clamp, max

#include "foundation/pascal_math.h"           // pas_round
#include "foundation/uregedit.h"              // the open-state keys
#include "framework/messages_prives.h"
#include "model/index_color.h"                // T_Col_point_couleur
#include "framework/num_edit.h"               // TNumEdit
#include "framework/wdialog.h"                // TAnc_Dialog, TDialup
#include "model/calque.h"                     // TCalque
#include "model/col_plan.h"                   // tcol_plan
#include "model/wformes.h"                    // TForme
#include "platform/win/dialogs.h"  // GetDlgItem
#include "platform/win/win.h"
#include "view/centre_de_controle_state.h"    // Actualiser_le_centre_de_controle
#include "view/services_de_la_fenetre.h"

// ---- the direction buttons ---------------------------------------------------------------

std::int32_t Symetrie_verticale_de_l_angle(std::int32_t a) {
  // Mirrors left and right, staying within 0 to 360: 30 gives 150, and 200 gives 340 through the
  // second branch. Angles outside that range come back unchanged.
  if (a >= 0 && a <= 180) return 180 - a;
  if (a > 180 && a <= 360) return 540 - a;
  return a;
}

// Mirrors top and bottom: 30 gives 330. The ends swap, 0 giving 360 and 360 giving 0; values
// outside the range are returned as they are.
std::int32_t Symetrie_horizontale_de_l_angle(std::int32_t a) { return a >= 0 && a <= 360 ? 360 - a : a; }

bool Pas_du_bouton_de_direction(std::int32_t id, std::int32_t& angle) {
  // The steps do not wrap: 355 with 401 gives 365, and 3 with 406 gives -2. The two mirrors leave
  // such values alone, so a caller that needs 0 to 360 has to reduce the result itself. False
  // means that the id is no step button and `angle` is untouched.
  switch (id) {
    case 401: angle += 10; return true;
    case 402: angle += 5; return true;
    case 403: angle += 1; return true;
    case 404: angle = Symetrie_verticale_de_l_angle(angle); return true;
    case 405: angle -= 10; return true;
    case 406: angle -= 5; return true;
    case 407: angle -= 1; return true;
    case 408: angle = Symetrie_horizontale_de_l_angle(angle); return true;
    default: return false;
  }
}

// ---- the drawing -------------------------------------------------------------------------

TServices_de_la_fenetre* Fenetre_du_dessin_des_attributs() {
  // A window without a drawing counts as no window, so callers may use `col_dessin` without
  // testing it again.
  return Disque_window_services() != nullptr && Disque_window_services()->wmsg.col_dessin != nullptr ? Disque_window_services() : nullptr;
}

tcol_plan* Dessin_des_attributs() {
  TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs();
  return w != nullptr ? w->wmsg.col_dessin : nullptr;
}

TCalque* Calque_des_attributs() {
  tcol_plan* d = Dessin_des_attributs();
  return d != nullptr && d->list_calque != nullptr ? d->calque_actif() : nullptr;
}

TForme* Derniere_selection_des_attributs() {
  TCalque* c = Calque_des_attributs();
  return c != nullptr && c->count_sel() > 0 ? c->last_selection() : nullptr;
}

std::int32_t Nombre_selectionne_des_attributs() {
  TCalque* c = Calque_des_attributs();
  return c != nullptr ? c->count_sel() : 0;
}

std::int32_t Appliquer_aux_elements_selectionnes(const std::function<void(TForme&)>& faire,
                                                 const std::string& libelle) {
  TCalque* c = Calque_des_attributs();
  if (c == nullptr) return 0;
  std::int32_t n = 0;
  // Runs after the loop whether it finished or threw. If the third of three shapes throws, the two
  // already changed still mark the drawing dirty and get their undo step before the exception goes
  // on. With no shape reached, neither happens.
  auto conclure = [&] {
    if (n == 0) return;
    if (TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs()) w->Set_dirty();
    if (!libelle.empty())
      if (tcol_plan* d = Dessin_des_attributs()) d->Annul_Action_avec_une_chaine(libelle, TK_Pas_d_indication_du_temps);
  };
  try {
    // The count is read once, so `faire` must not change the selection. Null entries are skipped
    // and left out of the returned number.
    const std::int32_t nombre = c->count_sel();
    for (std::int32_t i = 0; i < nombre; ++i) {
      TForme* f = c->formindex(i);
      if (f == nullptr) continue;
      faire(*f);
      ++n;
    }
  } catch (...) {
    conclure();
    throw;
  }
  conclure();
  return n;
}

void Apres_une_modification_des_attributs() {
  TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs();
  if (w == nullptr) return;
  // Posted, so the panel refreshes after the current message has been handled; the calls below run
  // at once.
  if (w->Poignee() != nullptr) PostMessageA(w->Poignee(), WMP_UPDATE_PANNEAU_ATTRIBUTS, 0, 0);
  w->Invalide_seulement_le_rectangle_de_la_selection(true, true);
  Actualiser_le_centre_de_controle();
  Reconstruire_l_arbre_de_la_console();
}

std::int32_t Valeur_bornee(TNumEdit* edition) {
  if (edition == nullptr) return 0;
  // `std::clamp` requires a lower bound no greater than the upper one, hence the `max`. With
  // bounds 0 and 1000, a typed 1500 gives 1000; with bounds 10 and 0, the result is 10.
  return std::clamp(edition->Get_num_value(), edition->MinValue, std::max(edition->MinValue, edition->MaxValue));
}

// ---- the dialogs' controls -------------------------------------------------------------

void Montrer_le_controle(HWND d, std::int32_t id, bool oui) {
  // An id absent from the dialog is ignored, so callers can run through lists of ids without
  // checking each.
  if (HWND c = GetDlgItem(d, id)) ShowWindow(c, oui ? SW_SHOW : SW_HIDE);
}

void Activer_le_controle(HWND d, std::int32_t id, bool oui) {
  if (HWND c = GetDlgItem(d, id)) EnableWindow(c, oui ? TRUE : FALSE);
}

void Montrer_l_edition(TNumEdit_plus_moins* e, bool oui) {
  if (e != nullptr && e->hwindow != nullptr) e->show(oui ? SW_SHOW : SW_HIDE);
}

void Repeindre_le_controle(TWinbase* w) {
  if (w != nullptr && w->hwindow != nullptr) InvalidateRect(w->hwindow, nullptr, FALSE);
}

// ---- the toggle --------------------------------------------------------------------------

void Ecrire_l_etat_ouvert(const char* section, const char* cle, const char* valeur) {
  if (section != nullptr && cle != nullptr) RegWritePrivateProfileString(section, cle, valeur);
}

void Basculer_un_dialogue_d_attribut(TAnc_Dialog* ouvert, bool poster,
                                     const std::function<TAnc_Dialog*(TWinbase* owner)>& creer) {
  // Closing goes through SC_CLOSE so that the dialog's own handler does its work. Sent, that work
  // is over on return; posted, it is still to come, and the object must live until then. `creer`
  // is not called on this path and may be empty.
  if (ouvert != nullptr) {
    if (ouvert->hwindow != nullptr && IsWindow(ouvert->hwindow)) {
      if (poster)
        PostMessageA(ouvert->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
      else
        SendMessageA(ouvert->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    return;
  }
  TServices_de_la_fenetre* w = Disque_window_services();
  TAnc_Dialog* d = creer(w != nullptr ? w->Objet_fenetre() : nullptr);
  // A null result, or a dialog that is no `TDialup`, is left unshown.
  auto* modeless = dynamic_cast<TDialup*>(d);
  if (modeless != nullptr) modeless->Execdialog(w != nullptr ? w->Poignee() : nullptr, true);
}

// ---- the direction dial's animation ---------------------------------------------------------

void Tanimation_du_cadran::basculer() {
  if (lancee_) {
    arreter();
    return;
  }
  lancee_ = true;
  // Remembers which drawing was being animated, for `tic` to compare. The 50 ms period asks for
  // about 20 ticks a second.
  dessin_ = Dessin_des_attributs();
  dialogue_.Set_Timer(kMinuteur_du_cadran, 50);
  SetDlgItemTextA(dialogue_.hwindow, 1001, "Stop");
}

void Tanimation_du_cadran::arreter() {
  // Tests `lancee_` before clearing it, so calling this on a stopped animation kills no timer and
  // merely sets the button's text again.
  if (lancee_ && dialogue_.hwindow != nullptr) KillTimer(dialogue_.hwindow, kMinuteur_du_cadran);
  lancee_ = false;
  dessin_ = nullptr;
  if (dialogue_.hwindow != nullptr) SetDlgItemTextA(dialogue_.hwindow, 1001, "Animation");
}

bool Tanimation_du_cadran::tic(const TMessage& msg) {
  // Another timer's message is refused without touching the animation. Our own tick stops it when
  // the drawing has gone or been replaced, so the new drawing's shapes are not turned.
  if (msg.WParam != kMinuteur_du_cadran) return false;
  if (Dessin_des_attributs() != nullptr && Dessin_des_attributs() == dessin_) return true;
  arreter();
  return false;
}

bool Tanimation_du_cadran::a_la_fermeture(const TMessage& msg, const char* cle) {
  // Windows uses the low four bits of this parameter internally, so they are masked off: 0xF063
  // still counts as SC_CLOSE, 0xF060.
  if ((msg.WParam & 0xFFF0) != SC_CLOSE) return false;
  arreter();
  Ecrire_l_etat_ouvert("Attributs", cle, "0");
  return true;
}

TServices_de_la_fenetre* Appliquer_le_dialogue_a_la_selection(TAnc_Dialog& dialogue,
                                                              const std::function<void(TForme&)>& faire,
                                                              const std::string& libelle) {
  TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs();
  if (w == nullptr || Calque_des_attributs() == nullptr) return nullptr;
  // Invalidated before the change, while the rectangle still covers the old appearance; an effect
  // that shrinks would otherwise leave traces.
  w->Invalide_seulement_le_rectangle_de_la_selection(false, false);
  // The record takes the controls' values even if no shape is selected; the null result then tells
  // the caller that nothing was reached.
  dialogue.TransferData(TDirT_GetData);
  return Appliquer_aux_elements_selectionnes(faire, libelle) > 0 ? w : nullptr;
}

// ---- transition colours ----------------------------------------------------------------------

void Remplir_les_arrets(T_Col_point_couleur& liste, std::int32_t n,
                        const std::function<std::uint32_t(std::int32_t)>& couleur) {
  liste.Freeall();
  // Spreads the stops over 0 to 1000 with integer division, so the positions are truncated: three
  // stops fall at 0, 500 and 1000, four at 0, 333, 666 and 1000.
  for (std::int32_t i = 0; i < n; ++i) liste.insert(new T_index_color(i * 1000 / (n - 1), couleur(i), 255, true));
}

void Repartir_les_arrets(T_Col_point_couleur& liste) {
  const std::int32_t c = liste.Count();
  // A single stop keeps its position; returning here also keeps the divisor `c - 1` above zero.
  if (c < 2) return;
  for (std::int32_t i = 0; i < c; ++i)
    if (T_index_color* s = liste.stop(i)) s->pos = std::int32_t(pas_round(double(i) / (c - 1) * 1000));
}
