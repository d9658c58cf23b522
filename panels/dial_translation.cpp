/*
 * Asks for a horizontal and a vertical shift, then applies it to the layers of the panels'
 * drawing. The dialog works on the shared record transfert_translation, and the function at the
 * end reads the distances and repeat count from it once the dialog has returned 1. Commands keep
 * the repeat count's enabling in step with its check box, and painting stores the help rectangle
 * that the mouse handlers test. During the move a callback shows progress and redraws the drawing;
 * the panels are refreshed once the move is over.
 */
#include "panels/dial_translation.h"

#include "foundation/relation.h"        // _10mm_to_log_pouce
#include "framework/help_pages.h"       // Aide_context, Show_horloge_curseur, Curseur_du_programme
#include "framework/num_edit.h"         // TNumEdit_plus_moins
#include "framework/status_line.h"      // Unit_status
#include "framework/wcontrol.h"         // Tcheckbox
#include "framework/wmain_services.h"   // MainWindow_selection_changer
#include "model/col_plan.h"
#include "panels/commandes_calques.h"   // Translater_tous_les_calques
#include "panels/panneaux_module.h"     // transfert_translation
#include "panels/wpanel_layer.h"        // Dessin_des_panneaux
#include "pictures/drawsym.h"           // rozo_help_twip
#include "platform/system/clock.h"      // GetTickCount
#include <algorithm>  // max

#include "platform/gdi/gdi.h"           // PtInRect
#include "platform/win/dialogs.h"       // GetDlgItem
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "view/fenetre_des_calques.h"   // Remplir_la_fenetre_des_calques
#include "view/panneaux_state.h"        // wpanel_layer

namespace {
constexpr std::int32_t kNomDuModele = 1992;  // "_TRANSLATION"
}

Tdial_translation::Tdial_translation(TWinbase* owner) : ThelpDialog(owner, kNomDuModele, 0) {
  TransferBuffer = &transfert_translation;
  offset_horizontal = new TNumEdit_plus_moins(this, 1000, 3, -999, 999, 0);
  offset_vertical = new TNumEdit_plus_moins(this, 1001, 3, -999, 999, 0);
  check_reproduire_n_fois = new Tcheckbox(this, 1002, 0);
  int_number_of_time = new TNumEdit_plus_moins(this, 1003, 3, 0, 999, 0);
}

void Tdial_translation::Setupwindow() {
  ThelpDialog::Setupwindow();
  // WParam 0 carries no control id of this dialog, so the message only runs the enabling code at
  // the end of WMCOMMAND, and the repeat count starts in step with the box.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
}

void Tdial_translation::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  if (LOWORD(msg.WParam) == 1004) {
    // The range is symmetric, so a negated value stays inside it: 25 and -10 become -25 and 10.
    offset_horizontal->Set_num_value(-offset_horizontal->Get_num_value(), false, 0);
    offset_vertical->Set_num_value(-offset_vertical->Get_num_value(), false, 0);
  }
  if (hwindow == nullptr) return;
  // The box keeps its state itself (the button window never shows it).
  const bool coche = check_reproduire_n_fois != nullptr && check_reproduire_n_fois->GetCheck();
  if (HWND e = GetDlgItem(hwindow, 1003)) EnableWindow(e, coche ? TRUE : FALSE);
}

void Tdial_translation::_Paint(HDC dc) {
  RECT r{0, 0, 0, 0};
  GetClientRect(hwindow, &r);
  rozo_help_twip(dc, r.right - 18, r.bottom - 20, false);
  // Kept for the mouse handlers; until the first paint the rectangle is empty and no point falls
  // in it.
  arectangle_help = RECT{r.right - 20, r.bottom - 20, r.right - 4, r.bottom - 4};
}

void Tdial_translation::WMLBUTTONDOWN(TMessage& msg) {
  const POINT p{GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)};
  if (PtInRect(&arectangle_help, p)) Aide_context(418);
}

void Tdial_translation::WMMousemove(TMessage& msg) {
  const POINT p{GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)};
  SetCursor(PtInRect(&arectangle_help, p) ? Curseur_du_programme("HELP_CURSOR") : LoadCursorA(nullptr, IDC_ARROW));
}

namespace {
void apres_un_calque(std::int32_t pour_cent) {
  Show_horloge_curseur(pour_cent);
  if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(-1);
}
}  // namespace

void Deplacer_ces_calques_selon_une_translation(TWinbase* owner) {
  tcol_plan* dessin = Dessin_des_panneaux();
  if (Disque_window_services() == nullptr || dessin == nullptr) return;
  {
    // The inner block ends the dialog before the long move starts; its answers live on in the
    // global record.
    Tdial_translation d(owner);
    if (d.Execdialog(owner != nullptr ? owner->hwindow : nullptr) != 1) return;
  }
  const auto debut = GetTickCount();
  // Switched off while the callback redraws and put back on the last line, so a return added in
  // between must restore it too.
  const bool curseur = Disque_window_services()->Bool_show_cursor_when_redraw;
  Disque_window_services()->Bool_show_cursor_when_redraw = false;
  const TTransfert_translation& t = transfert_translation;
  // A ticked box with a count of 0 still gives one move; an unticked box gives one whatever the
  // count says.
  const std::int32_t fois = t.repeter != 0 ? std::max(1, t.repetitions) : 1;
  Translater_tous_les_calques(*dessin, _10mm_to_log_pouce(t.distance_horizontale * 10),
                              _10mm_to_log_pouce(t.distance_verticale * 10), fois, apres_un_calque, t.repeter != 0);
  Unit_status::Show_time_during_of_operation(std::int32_t(debut), 0);
  if (wpanel_layer != nullptr) wpanel_layer->Redraw(-1);
  Disque_window_services()->Redraw(1993);
  MainWindow_selection_changer();
  Remplir_la_fenetre_des_calques();
  Disque_window_services()->Bool_show_cursor_when_redraw = curseur;
}
