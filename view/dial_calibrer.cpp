/*
 * Lets the user tune the global coefficient_calibrer while the views follow live. A number typed
 * in the dialog reaches the factor through Appliquer_le_coefficient, from the edit's notification
 * or from a polling timer, and Mise_a_jour then repaints what depends on it. A second timer plays
 * a zoom animation by writing the drawing window's zoom_coef. OK saves the live factor, Annuler
 * puts back and saves the one given to the constructor, and the close box keeps the live one
 * without saving it. One dialog object is held at a time; once hidden it stays allocated until
 * Liberer_le_dialogue_calibrer frees it.
 */
#include "view/dial_calibrer.h"

#include <memory>
#include <string>

#include "foundation/pascal_math.h"  // rnd
#include "foundation/relation.h"     // coefficient_calibrer, _10mm_to_log_pouce
#include "foundation/uregedit.h"     // RegWritePrivateProfileInt
#include "framework/num_edit.h"      // TNumEdit_plus_moins
#include "framework/wcontrol.h"      // Tedit, Tcheckbox, Tstatic, Installer_la_procedure_d_information
#include "platform/gdi/gdi.h"        // GetDeviceCaps, LPtoDP, CreateFontA
#include "platform/win/win.h"        // SetTimer, KillTimer
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "framework/status_line.h"   // Unit_status::Fenetre
#include "framework/wmain_services.h"         // wmain_MainWindow_invalidate
#include "framework/fenetres_du_shell.h"  // Redessiner_les_regles
#include "model/view_mapping.h"       // map_mode
#include "view/disque_window.h"

namespace {

constexpr std::int32_t kNomDuDialogue = 1870;  // "DIAL_CALIBRER"

// The holder itself is never deleted, so no dialog destructor runs among the static destructors at
// program exit; Liberer_le_dialogue_calibrer frees the dialog.
std::unique_ptr<Tdial_calibrer>& dialogue_ouvert() {
  static auto* d = new std::unique_ptr<Tdial_calibrer>;
  return *d;
}

// "Pour mille" in 18-point Arial, blue: the program paints its static
// texts itself in the dialog font, so this label draws its own.
class Tpour_mille : public Tstatic {
 public:
  Tpour_mille(TWinbase* owner, std::int32_t id) : Tstatic(owner, id, 0) {}
  void Sous_Paint(HDC dc) override {
    if (!visible) return;
    // A negative height asks GDI for the character height without internal leading: 18 points at
    // 96 dots per inch give -24.
    const int hauteur = -MulDiv(18, GetDeviceCaps(dc, LOGPIXELSY), 72);
    HFONT police = CreateFontA(hauteur, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    // The previous font is kept and selected again before DeleteObject, because a font must not be
    // deleted while a device context still holds it.
    HGDIOBJ avant = SelectObject(dc, police);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, 0xFF0000);
    const std::string t = GetString();
    TextOutA(dc, 0, 0, t.c_str(), int(t.size()));
    SelectObject(dc, avant);
    DeleteObject(police);
  }
};

// The setting is an integer in thousandths: 1.25 is stored as 1250, and anything finer than a
// thousandth is lost on the next start.
void ecrire_le_facteur() {
  RegWritePrivateProfileInt(kSectionCalibrer, kCleCalibrer, rnd(coefficient_calibrer * 1000));
}

}  // namespace

Tdial_calibrer::Tdial_calibrer(TDisque_window* fenetre, double facteur)
    : TReplace_Dialogue(fenetre, Texte_de_la_chaine(kNomDuDialogue).c_str(), 0), fenetre_(fenetre) {
  old_ancien_coefficient = facteur;
  num_coefficient = new TNumEdit_plus_moins(this, 1000, 4, 0, 10000, 0);
  num_coefficient_de_depart = new TNumEdit_plus_moins(this, 1004, 4, 0, 10000, 0);
  num_coefficient_de_destination = new TNumEdit_plus_moins(this, 1005, 4, 0, 10000, 0);
  num_nombre_d_etape = new TNumEdit_plus_moins(this, 1006, 3, 1, 999, 0);
  num_point_par_pouce = new Tedit(this, 1001, 11, 0);
  check_creer_une_animation = new Tcheckbox(this, 1003, 0);
  static_bouton_pour_mille = new Tpour_mille(this, 30);
  timer_lancer = false;
}

// The floor keeps zero and half-typed numbers out of a factor used as a divisor: typing 1250
// passes through 1 and 12, which both give 0.1, then 125 gives 0.125 and 1250 gives 1.25.
double Tdial_calibrer::Facteur_du_coefficient(std::int32_t coefficient) {
  return coefficient < 100 ? 0.1 : coefficient / 1000.0;
}

void Tdial_calibrer::Setupwindow() {
  TReplace_Dialogue::Setupwindow();
  num_coefficient->Enable_Previent_ton_Parent(true);
  HDC dc = GetDC(hwindow);
  SetWindowTextA(num_point_par_pouce->hwindow, std::to_string(GetDeviceCaps(dc, LOGPIXELSX)).c_str());
  ReleaseDC(hwindow, dc);
  // Must equal the number shown in the edit, or the first poll would take it for a typed change
  // and replace the factor by its rounded form, for instance 1.2346 by 1.235.
  before_num_coefficient = rnd(coefficient_calibrer * 1000);
  num_coefficient->Set_num_value(before_num_coefficient, false, 0);
  num_coefficient_de_depart->Set_num_value(20, false, 0);
  num_coefficient_de_destination->Set_num_value(100, false, 0);
  num_nombre_d_etape->Set_num_value(100, false, 0);
  // The label is of its own class, which the dialog's set-up does not
  // hand to the program's painting of its controls.
  Installer_la_procedure_d_information(static_bouton_pour_mille);
  // The animation controls take the state of the check box.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
  SetTimer(hwindow, kTimerScrutation, 333, nullptr);
  // OK, Annuler and the close box each write 0 again, so the 1 survives only when the dialog is
  // still open as it is freed.
  RegWritePrivateProfileInt(kSectionCalibrer, kCleAfficherCalibrer, 1);
  Mise_a_jour();
}

void Tdial_calibrer::Appliquer_le_coefficient() {
  coefficient_calibrer = Facteur_du_coefficient(num_coefficient->Get_num_value());
}

// before_num_coefficient is left alone here, so the next poll may apply the same number once more,
// which does not change the factor.
void Tdial_calibrer::WMnum_edit_change(TMessage&) {
  Appliquer_le_coefficient();
  Mise_a_jour();
}

void Tdial_calibrer::Arreter_les_timers() {
  KillTimer(hwindow, kTimerScrutation);
  if (timer_lancer) {
    KillTimer(hwindow, kTimerAnimation);
    timer_lancer = false;
  }
}

void Tdial_calibrer::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  // Done before the base class handles the command: the timers need a valid hwindow, and a dialog
  // that is merely hidden would otherwise go on polling and repainting.
  if (id == IDOK || id == IDCANCEL) Arreter_les_timers();
  TReplace_Dialogue::WMCOMMAND(msg);
  switch (id) {
    case IDOK:
      ecrire_le_facteur();
      // Left on purpose: not to be opened again at the next start.
      RegWritePrivateProfileInt(kSectionCalibrer, kCleAfficherCalibrer, 0);
      Mise_a_jour();
      return;  // the dialog procedure ends the dialog
    case IDCANCEL:
      if (ferme_par_la_case_) return;
      // Changes were applied as they were typed, so cancelling means assigning the starting factor
      // again and repainting with it.
      coefficient_calibrer = old_ancien_coefficient;
      ecrire_le_facteur();
      RegWritePrivateProfileInt(kSectionCalibrer, kCleAfficherCalibrer, 0);
      Mise_a_jour();
      return;
    case 1002: {
      HDC dc = GetDC(hwindow);
      const int mm_x = GetDeviceCaps(dc, HORZSIZE), mm_y = GetDeviceCaps(dc, VERTSIZE);
      const int px_x = GetDeviceCaps(dc, HORZRES);
      // The mapping divides by this factor, so it is neutralised before map_mode; otherwise the
      // old calibration would enter the new measurement.
      coefficient_calibrer = 1.0;
      map_mode(dc, client, TPoint{0, 0}, 1.0);
      POINT p{_10mm_to_log_pouce(double(mm_x) * 10), _10mm_to_log_pouce(double(mm_y) * 10)};
      LPtoDP(dc, &p, 1);
      // Pixels the reported width would take at factor 1, over the pixels it really has: 2400
      // against 1920 gives 1.25. Only the horizontal ratio counts, and a reported width of zero
      // pixels leaves the factor at 1.
      if (px_x > 0) coefficient_calibrer = double(p.x) / px_x;
      // Keeps the poll quiet, so the unrounded factor just computed stays in force.
      before_num_coefficient = rnd(coefficient_calibrer * 1000);
      num_coefficient->Set_num_value(before_num_coefficient, false, 0);
      ReleaseDC(hwindow, dc);
      Mise_a_jour();
      break;
    }
    case 1007: {
      // The state before the click decides everything below, since timer_lancer is flipped halfway
      // through.
      const bool tournait = timer_lancer;
      if (tournait)
        KillTimer(hwindow, kTimerAnimation);
      else
        SetTimer(hwindow, kTimerAnimation, 50, nullptr);
      timer_lancer = !timer_lancer;
      if (tournait) {
        // Each animation step overwrites the window's zoom; stopping gives back the value saved
        // when the animation started.
        if (fenetre_ != nullptr) fenetre_->wmsg.zoom_coef = ancien_coefficient;
        SetWindowTextA(GetDlgItem(hwindow, 1007), "Animer");
        Mise_a_jour();
      } else {
        compteur = 0;
        if (fenetre_ != nullptr) ancien_coefficient = fenetre_->wmsg.zoom_coef;
        SetWindowTextA(GetDlgItem(hwindow, 1007), "Stop");
      }
      break;
    }
    default:
      break;
  }
  // The base class may have closed the window during the command.
  if (hwindow == nullptr) return;
  const bool anime = check_creer_une_animation->GetCheck() != 0;
  for (TNumEdit_plus_moins* e : {num_coefficient_de_depart, num_coefficient_de_destination, num_nombre_d_etape}) {
    e->show(SW_SHOW);
    // Has to follow show, which brings back the spin button together with its edit.
    if (!anime && e->un_plus_moins != nullptr) ShowWindow(e->un_plus_moins->hwindow, SW_HIDE);
  }
  for (std::int32_t i : {1004, 1005, 1006, 100, 101, 102, 1007}) EnableWindow(GetDlgItem(hwindow, i), anime);
}

void Tdial_calibrer::WMtimer(TMessage& msg) {
  if (msg.WParam == kTimerScrutation) {
    const std::int32_t v = num_coefficient->Get_num_value();
    // Without this early return an idle dialog would repaint every view three times a second.
    if (v == before_num_coefficient) return;
    before_num_coefficient = v;
    Appliquer_le_coefficient();
    Mise_a_jour();
  } else if (msg.WParam == kTimerAnimation) {
    Etape_de_l_animation();
  }
}

void Tdial_calibrer::Etape_de_l_animation() {
  ++compteur;
  const std::int32_t etapes = num_nombre_d_etape->Get_num_value();
  const double depart = num_coefficient_de_depart->Get_num_value();
  const double etendue = num_coefficient_de_destination->Get_num_value();
  // The second number is a distance added to the start, not an end value: with 20, 100 and 100
  // steps, step 1 gives 0.21, step 50 gives 0.70 and step 100 gives 1.20. The edits are read again
  // at each tick, so a change shows while the animation runs.
  if (fenetre_ != nullptr && etapes > 0)
    fenetre_->wmsg.zoom_coef = (depart + double(compteur) / etapes * etendue) / 100;
  // Back to 0 after the last step, so the animation loops until it is stopped.
  if (compteur >= etapes) compteur = 0;
  Mise_a_jour();
}

void Tdial_calibrer::Mise_a_jour() {
  // The global drawing window takes precedence over the one the dialog was opened for.
  TDisque_window* w = Disque_window != nullptr ? Disque_window : fenetre_;
  bool curseur = true;
  if (w != nullptr) {
    curseur = w->Bool_show_cursor_when_redraw;
    // Cleared around the repaints because UpdateWindow paints before it returns; the saved value
    // is put back at the end.
    w->Bool_show_cursor_when_redraw = false;
  }
  wmain_MainWindow_invalidate();
  if (w != nullptr && w->hwindow != nullptr) {
    InvalidateRect(w->hwindow, nullptr, TRUE);
    UpdateWindow(w->hwindow);
  }
  // The second-screen view and the overview are drawn through the same
  // mapping: they follow the factor too.
  if (w != nullptr) w->Invalide_une_fenetre_supplementaire(-1);
  Redessiner_les_regles();
  if (HWND s = Unit_status::Fenetre()) {
    InvalidateRect(s, nullptr, TRUE);
    UpdateWindow(s);
  }
  if (w != nullptr) w->Bool_show_cursor_when_redraw = curseur;
}

void Tdial_calibrer::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of the command internally, so they are masked off before
  // comparing.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) SendMessageA(hwindow, WM_CLOSE, 0, 0);
  TReplace_Dialogue::WMSYSCOMMAND(msg);
}

void Tdial_calibrer::wmclose(TMessage& msg) {
  RegWritePrivateProfileInt(kSectionCalibrer, kCleAfficherCalibrer, 0);
  // Set before the base class runs, since the IDCANCEL branch of WMCOMMAND tests it.
  ferme_par_la_case_ = true;
  Arreter_les_timers();
  TReplace_Dialogue::wmclose(msg);
}

void Ouvrir_le_dialogue_calibrer(TDisque_window* fenetre) {
  auto& d = dialogue_ouvert();
  // Visibility is part of the test because a dialog left by OK still has a valid, hidden window.
  if (d != nullptr && d->hwindow != nullptr && IsWindow(d->hwindow) && IsWindowVisible(d->hwindow)) {
    BringWindowToTop(d->hwindow);
    return;
  }
  // A dialog left by OK or Annuler is only hidden: a new one takes its place.
  Liberer_le_dialogue_calibrer();
  // The current factor is captured here as the one Annuler will restore.
  d = std::make_unique<Tdial_calibrer>(fenetre, coefficient_calibrer);
  d->Execdialog(fenetre != nullptr ? fenetre->hwindow : nullptr, true);
}

Tdial_calibrer* Dialogue_calibrer_ouvert() {
  auto& d = dialogue_ouvert();
  return d != nullptr && d->hwindow != nullptr && IsWindow(d->hwindow) && IsWindowVisible(d->hwindow) ? d.get()
                                                                                                    : nullptr;
}

void Liberer_le_dialogue_calibrer() {
  auto& d = dialogue_ouvert();
  if (d == nullptr) return;
  // The window goes first, while the object that receives its last messages still exists.
  // DestroyWindow sends no WM_CLOSE, so the setting that reopens the dialog keeps its value.
  if (d->hwindow != nullptr && IsWindow(d->hwindow)) DestroyWindow(d->hwindow);
  d.reset();
}
