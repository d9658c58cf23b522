/*
 * Runs the modal parameter dialogs of the shape tools, with their controls bound to the records in
 * `ppr`. A launcher at the end builds the dialog as a local object, runs it under the caller's
 * window and lets it go on return. The constructors create the control objects in the order of the
 * record's fields and then point `TransferBuffer` at that record, so the two orders must change
 * together. The rectangle dialog adds enabling rules that its command handler works out again from
 * the current checks, and it starts them itself by posting a command with identifier 0.
 */
#include "dialogs/dialogues_outils.h"

#include "dialogs/dialogues_outils_fwd.h"
#include "foundation/uregedit.h"     // RegWritePrivateProfileInt
#include "foundation/wutil_fonts.h"  // Get_MakeDefaultSymbole
#include "framework/num_edit.h"      // TNumEdit_plus_moins, T_Button_scroll
#include "framework/wcontrol.h"      // Tcheckbox, Tradiobutton
#include "model/tool_defaults.h"     // ppr
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"

// ---- the rectangle dialog ------------------------------------------------------------------

TDial_param_rectangle::TDial_param_rectangle(TWinbase* owner) : TaideDialog(owner, "DIALOG_RECTANGLE", 805) {
  // Creation order is the record's order; the frame 200 transfers nothing,
  // the statics have no object.
  auto radio = [this](std::int32_t id) { return new Tradiobutton(this, id, 0); };
  auto coche = [this](std::int32_t id) { return new Tcheckbox(this, id, 0); };
  radio_rectangle = radio(kIdRectangle);
  radio_losange = radio(kIdLosange);
  radio_boite_pointue = radio(kIdBoitePointue);
  radio_rect_avec_biseau = radio(kIdBiseau);
  inimitable = radio(kIdInimitable);
  cadre_marin = radio(kIdCadreMarin);
  q_goute_d_eau = radio(kIdGouteDEau);
  // `formes` ignores the order of the record: it gathers the buttons that make one choice so that
  // the command handler can clear the others. Slots 0 to 6 are the named shapes, 7 to 14 the
  // parametric figures (identifier 105 gives 7 + 105 - 105 = 7, identifier 112 gives 14), and 15
  // to 17 the triangles, which fills the 18 slots.
  formes[0] = radio_rectangle;
  formes[1] = radio_losange;
  formes[2] = radio_boite_pointue;
  formes[3] = radio_rect_avec_biseau;
  formes[4] = inimitable;
  formes[5] = cadre_marin;
  formes[6] = q_goute_d_eau;
  for (std::int32_t id = 105; id <= 112; ++id) formes[7 + id - 105] = radio(id);  // the parametric figures
  c_gdo_arc_en_ciel = coche(kIdArcEnCiel);
  c_gdo_ascendant_descandant = coche(kIdAscendant);
  new TGroupebox(this, kIdGroupeInterpolation, 0);
  check_create_interpol = coche(kIdInterpolation);
  check_inclusif = coche(kIdInclusif);
  Num_deltax = new TNumEdit_plus_moins(this, kIdDeltaX, 5, 0, 9999, 0);
  Num_deltay = new TNumEdit_plus_moins(this, kIdDeltaY, 5, 0, 9999, 0);
  bool_avec_trois_filet = coche(kIdTroisFilets);
  bool_rectangle_dor = coche(kIdRectangleDOr);
  bool_rectangle_racine = coche(kIdRacine2);
  bool_triangle_isocelle = radio(kIdIsocele);
  bool_triangle_isocelle_orienter = radio(kIdIsoceleOriente);
  bool_triangle_equilateral = radio(kIdEquilateral);
  formes[15] = bool_triangle_isocelle;
  formes[16] = bool_triangle_isocelle_orienter;
  formes[17] = bool_triangle_equilateral;
  TransferBuffer = &ppr.Rec_rectangle;
}

void TDial_param_rectangle::Setupwindow() {
  TaideDialog::Setupwindow();
  // Posted rather than called, so the rules run once the setup has returned. Identifier 0 matches
  // no control here, so the handler changes no choice and just works out which controls are
  // enabled.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);  // the enabling rules, once
}

// Colours are 0x00BBGGRR, so the sign is red when checked and blue otherwise. The old font goes
// back into the device context before the new one is deleted, because GDI does not free an object
// that is still selected.
void TDial_param_rectangle::_Paint(HDC dc) {
  HFONT f = Get_MakeDefaultSymbole(24);
  HGDIOBJ avant = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, bool_rectangle_dor->GetCheck() ? 0x0000FF : 0xFF0000);
  TextOutA(dc, 184, 28, "j", 1);  // phi in the symbol face
  SelectObject(dc, avant);
  DeleteObject(f);
}

// The arrow buttons are windows apart from the number field, so disabling the field leaves them
// visible; they are hidden here, and skipped while they do not exist.
void TDial_param_rectangle::montrer_les_boutons_des_nombres(bool oui) {
  for (TNumEdit_plus_moins* e : {Num_deltax, Num_deltay})
    if (e->un_plus_moins != nullptr) e->un_plus_moins->show(oui ? SW_SHOW : SW_HIDE);
}

void TDial_param_rectangle::WMCOMMAND(TMessage& msg) {
  TaideDialog::WMCOMMAND(msg);
  if (hwindow == nullptr) return;  // closed by OK or Annuler
  const std::int32_t id = std::int32_t(msg.WParamLo());
  // The shapes and the triangles are one choice, though the triangles come
  // after the options in the record (and so in the child list).
  for (Tradiobutton* r : formes)
    if (r->identifiant == id) {
      // The others are cleared by hand because Windows' automatic radio groups follow runs of
      // neighbouring controls, and the triangles are not next to the shapes. -1 is the checked
      // value.
      for (Tradiobutton* autre : formes)
        if (autre != r) autre->SetCheck(0);
      r->SetCheck(-1);
    }
  // Only the choice among the first four shapes outlives the program.
  if (id >= kIdRectangle && id <= kIdBiseau)
    RegWritePrivateProfileInt("Config Tool", "Paramétrage du dialogue rectangle", id - kIdRectangle);
  // Repaints the sign in its new colour; the background need not be erased because the same glyph
  // is drawn over itself.
  if (id == kIdRectangleDOr) InvalidateRect(hwindow, nullptr, FALSE);
  if (id == kIdIsocele || id == kIdEquilateral) {
    bool_rectangle_dor->SetCheck(0);
    bool_rectangle_racine->SetCheck(0);
    bool_avec_trois_filet->SetCheck(0);
  }
  const bool triangle = bool_triangle_isocelle->GetCheck() || bool_triangle_equilateral->GetCheck();
  // The rule for the three lines is taken up again near the end of this method, where the plain
  // rectangle decides; that later call has the last word.
  for (std::int32_t c : {kIdTroisFilets, kIdRectangleDOr, kIdRacine2}) Enable_win_item(c, triangle ? 0 : -1);
  // The golden rectangle and the root-2 rectangle exclude each other.
  if (id == kIdRectangleDOr && bool_rectangle_racine->GetCheck()) bool_rectangle_racine->SetCheck(0);
  // The box just clicked wins and the other one is cleared, so the two are not left checked
  // together.
  if (id == kIdRacine2 && bool_rectangle_dor->GetCheck()) bool_rectangle_dor->SetCheck(0);
  const bool goutte = q_goute_d_eau->GetCheck();
  Enable_win_item(kIdArcEnCiel, goutte ? -1 : 0);
  Enable_win_item(kIdAscendant, goutte ? -1 : 0);
  // An interpolation needs an inner copy: rectangle, lozenge or pointed box.
  if (radio_rectangle->GetCheck() || radio_losange->GetCheck() || radio_boite_pointue->GetCheck()) {
    Enable_win_item(kIdGroupeInterpolation, -1);
    Enable_win_item(kIdInterpolation, -1);
    // The offsets depend on two conditions: a shape that allows interpolation, and the
    // interpolation box being checked. Fields, captions and arrow buttons follow together.
    const bool oui = check_create_interpol->GetCheck();
    for (std::int32_t c : {kIdTexteDeltaX, kIdTexteDeltaY, kIdDeltaX, kIdDeltaY}) Enable_win_item(c, oui ? -1 : 0);
    montrer_les_boutons_des_nombres(oui);
  } else {
    for (std::int32_t c : {kIdTexteDeltaX, kIdTexteDeltaY, kIdInterpolation, kIdDeltaX, kIdDeltaY, kIdGroupeInterpolation})
      Enable_win_item(c, 0);
    montrer_les_boutons_des_nombres(false);
  }
  // Identifiers 103 to 113 include the parametric figures 105 to 112. Choosing 108, for example,
  // unchecks the interpolation and posts command 0, so the rules run again on the cleared box; 0
  // lies outside this range, so the repeat does not post another.
  if (id >= kIdBiseau && id <= kIdGouteDEau) {
    check_create_interpol->SetCheck(0);
    PostMessageA(hwindow, WM_COMMAND, 0, 0);
  }
  Enable_win_item(kIdTroisFilets, radio_rectangle->GetCheck() ? -1 : 0);
  Enable_win_item(kIdInclusif, radio_boite_pointue->GetCheck() ? -1 : 0);
}

// ---- the rounded rectangle and the arcs ----------------------------------------------------

TDialog_rect_a_rond::TDialog_rect_a_rond(TWinbase* owner) : TaideDialog(owner, "DIALOG_RECTAROND", 1303) {
  // The frames transfer nothing; they part the two radio groups.
  new TGroupebox(this, 800, 0);
  // The loops create the radio buttons in ascending identifier order, which is also the order in
  // which they take their fields in the record.
  for (std::int32_t id = 101; id <= 110; ++id) new Tradiobutton(this, id, 0);
  new TGroupebox(this, 801, 0);
  for (std::int32_t id = 200; id <= 203; ++id) new Tradiobutton(this, id, 0);
  new TGroupebox(this, 802, 0);
  new Tcheckbox(this, 500, 0);
  new Tcheckbox(this, 501, 0);
  TransferBuffer = &ppr.Rec_rectarond;
}

TDialog_quart_et_demi_cercle::TDialog_quart_et_demi_cercle(TWinbase* owner) : TaideDialog(owner, "DIALOG_DEMI", 807) {
  for (std::int32_t id = 101; id <= 104; ++id) new Tradiobutton(this, id, 0);
  TransferBuffer = &ppr.rec_quart_demi_cercle;
}

// ---- launchers -----------------------------------------------------------------------------

namespace {
// `Execdialog` returns when the modal dialog is finished, so the dialog can live on the stack. It
// has no parent object, just the owner's window handle.
template <class D>
void executer(HWND owner) {
  D d(nullptr);
  d.Execdialog(owner);
}
}  // namespace

void Affiche_Dialogue_rectangle(HWND owner) { executer<TDial_param_rectangle>(owner); }
void Affiche_Dialogue_rectarond(HWND owner) { executer<TDialog_rect_a_rond>(owner); }
void Affiche_Dialogue_quart_et_demi_cercle(HWND owner) { executer<TDialog_quart_et_demi_cercle>(owner); }
