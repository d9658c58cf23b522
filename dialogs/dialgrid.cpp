/*
 * Lets the user edit the grid record `ppr.Rec_grid` through a modal dialog. charger copies the
 * record into the controls and lire copies them back, while the three colours go straight into the
 * record. WMCOMMAND is the hub: it runs the buttons, settles which boxes exclude each other, greys
 * or hides what does not apply, then calls lire and repaints the parent for the ids that applique
 * accepts. Number and colour changes join that path as command kAppliquer. While chargement_ is
 * up, nothing is written back.
 */
#include "dialogs/dialgrid.h"

#include "foundation/wutil_system.h"  // center_window
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "model/grille_reglages.h"  // Enregistrer_les_options_de_la_grille
#include "model/tool_defaults.h"    // ppr.Rec_grid
#include "platform/gdi/gdi.h"       // RoundRect
#include "platform/vcl/classes.h"   // TStringList
#include "platform/win/controls.h"  // CB_ messages
#include "platform/win/dialogs.h"   // GetDlgItem, IDOK
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "view/outils.h"            // Ttool_drawing: the renderer switch

namespace {

constexpr std::int32_t kAideGrille = 401;
constexpr std::int32_t kNomGrille = 1607;  // "DIALOG_GRILLE"
constexpr std::int32_t kAppliquer = 4;

// Tells WMCOMMAND which ids write the record and repaint. A control whose id is left out still
// reaches the record at the next lire, since lire reads them all.
bool applique(std::int32_t id) {
  switch (id) {
    case kAppliquer: case 116: case 117: case 118: case 119: case 120: case 121: case 122: case 201:
    case 205: case 206: case 207: case 300: case 1000: case 1002: case 1007: case 1008:
      return true;
    default:
      return false;
  }
}

// Gives null when the parent is null or offers no drawing window services, so callers test the
// result.
TServices_de_la_fenetre* fenetre_de(TWinbase* w) { return dynamic_cast<TServices_de_la_fenetre*>(w); }

// The mask clears the top byte, which is no part of an RGB value: 0xFF102030 gives a brush of
// 0x00102030. The former brush goes back into the context before DeleteObject, because a brush
// must not be deleted while it is selected.
void face_de_couleur(HDC dc, const TRect& r, COLORREF c) {
  HBRUSH brosse = CreateSolidBrush(c & 0x00FFFFFF);
  HGDIOBJ avant = SelectObject(dc, brosse);
  RoundRect(dc, r.left, r.top + 1, r.right, r.bottom - 1, 4, 4);
  SelectObject(dc, avant);
  DeleteObject(brosse);
}

}  // namespace

// The colour is read from the record at each call, so a repaint is enough to show a new one.
COLORREF TGrid_colorbutton::get_color() { return COLORREF(ppr.Rec_grid.Couleur_de_la_grille); }
COLORREF TGrid_second_colorbutton::get_color() { return COLORREF(ppr.Rec_grid.Couleur_de_la_grille_seconde); }
COLORREF TGrid_plus_colorbutton::get_color() { return COLORREF(ppr.Rec_grid.Couleur_plus); }
void TGrid_colorbutton::Sous_Paint(HDC dc) { face_de_couleur(dc, xy_rect, get_color()); }
void TGrid_second_colorbutton::Sous_Paint(HDC dc) { face_de_couleur(dc, xy_rect, get_color()); }
void TGrid_plus_colorbutton::Sous_Paint(HDC dc) { face_de_couleur(dc, xy_rect, get_color()); }

TGridDialog::TGridDialog(TWinbase* owner) : ThelpDialog(owner, kNomGrille, kAideGrille) {
  affichage = new Tcheckbox(this, 116, 4154);
  magnetisme = new Tcheckbox(this, 115, 4158);
  isometrique = new Tcheckbox(this, 201, 4161);
  grille_dessus = new Tcheckbox(this, 205, 4166);
  grille_en_plus = new Tcheckbox(this, 206, 4166);
  grille_en_carreaux = new Tcheckbox(this, 207, 0);
  c_af_pasx = new TNumEdit_plus_moins(this, 104, 3, 0, 100, 4155);
  c_af_pasy = new TNumEdit_plus_moins(this, 105, 3, 0, 100, 4156);
  c_af_pasz = new TNumEdit_plus_moins(this, 107, 3, 0, 100, 4156);
  c_mg_pasx = new TNumEdit_plus_moins(this, 111, 3, 0, 100, 4155);
  c_mg_pasy = new TNumEdit_plus_moins(this, 112, 3, 0, 100, 4156);
  c_mg_pasz = new TNumEdit_plus_moins(this, 114, 3, 0, 100, 4156);
  repetition = new TNumEdit_plus_moins(this, 1003, 3, 0, 100, 0);
  amplitude = new TNumEdit_plus_moins(this, 1004, 4, 0, 1000, 0);
  edit_lumiere = new TNumEdit_plus_moins(this, 1005, 3, 0, 100, 0);
  edit_saturation = new TNumEdit_plus_moins(this, 1006, 3, 0, 100, 0);
  // These buttons are not kept in fields; WMCOMMAND knows them by id alone.
  for (std::int32_t id : {119, 120, 121, 122}) new Tbutton(this, id, 4162);
  new Tbutton(this, 117, 4163);
  new Tbutton(this, 118, 4164);
  Combo_Unit = new Tcombobox(this, 300, 20, 0);
  check_un_sur_deux = new Tcheckbox(this, 1000, 0);
  check_Couleur_HLS = new Tcheckbox(this, 1007, 0);
  check_sinusoide = new Tcheckbox(this, 1002, 0);
  check_smooth = new Tcheckbox(this, 1008, 0);
  Grid_colorbutton = new TGrid_colorbutton(this, 202, 4165);
  Grid_second_colorbutton = new TGrid_second_colorbutton(this, 203, 4165);
  Grid_plus_colorbutton = new TGrid_plus_colorbutton(this, 1001, 4165);
  for (std::int32_t id : {800, 801, 802}) new TGroupebox(this, id, 0);
  for (std::int32_t id : {2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 102, 103, 106, 109, 110, 113})
    Tstatic::create_identifiant(this, id);
}

void TGridDialog::charger() {
  // Filling a control may notify the dialog. Without this flag lire would run halfway and
  // overwrite the record with controls not loaded yet.
  chargement_ = true;
  const Trec_grid& g = ppr.Rec_grid;
  affichage->SetCheck(g.grille_visible);
  magnetisme->SetCheck(g.actif);
  isometrique->SetCheck(g.isometric);
  grille_dessus->SetCheck(g.grille_dessus);
  grille_en_plus->SetCheck(g.grille_en_plus);
  grille_en_carreaux->SetCheck(g.grille_en_carreaux);
  const std::pair<TNumEdit_plus_moins*, std::int32_t> valeurs[] = {
      {c_af_pasx, g.af_pasx},   {c_af_pasy, g.af_pasy},   {c_af_pasz, g.af_pasz},        {c_mg_pasx, g.mg_pasx},
      {c_mg_pasy, g.mg_pasy},   {c_mg_pasz, g.mg_pasz},   {repetition, g.repetition},     {amplitude, g.amplitude},
      {edit_lumiere, g.i_lumiere}, {edit_saturation, g.i_saturation}};
  for (auto [e, v] : valeurs) e->Set_num_value(v, false, 0);
  check_un_sur_deux->SetCheck(g.check_un_sur_deux);
  check_Couleur_HLS->SetCheck(g.check_Couleur_HLS);
  check_sinusoide->SetCheck(g.check_sinusoide);
  check_smooth->SetCheck(g.check_smooth);
  chargement_ = false;
}

// Reads every control whatever the command was, so the controls must have been loaded before the
// first call. A ticked box is stored as -1, not 1. Steps hidden in isometric mode are stored too.
void TGridDialog::lire() {
  Trec_grid& g = ppr.Rec_grid;
  g.grille_visible = affichage->GetCheck() ? -1 : 0;
  g.actif = magnetisme->GetCheck() ? -1 : 0;
  g.isometric = isometrique->GetCheck() ? -1 : 0;
  g.grille_dessus = grille_dessus->GetCheck() ? -1 : 0;
  g.grille_en_plus = grille_en_plus->GetCheck() ? -1 : 0;
  g.grille_en_carreaux = grille_en_carreaux->GetCheck() ? -1 : 0;
  g.af_pasx = c_af_pasx->Get_num_value();
  g.af_pasy = c_af_pasy->Get_num_value();
  g.af_pasz = c_af_pasz->Get_num_value();
  g.mg_pasx = c_mg_pasx->Get_num_value();
  g.mg_pasy = c_mg_pasy->Get_num_value();
  g.mg_pasz = c_mg_pasz->Get_num_value();
  g.repetition = repetition->Get_num_value();
  g.amplitude = amplitude->Get_num_value();
  g.i_lumiere = edit_lumiere->Get_num_value();
  g.i_saturation = edit_saturation->Get_num_value();
  g.index_unite_active = Combo_Unit->GetSelIndex();
  g.check_un_sur_deux = check_un_sur_deux->GetCheck() ? -1 : 0;
  g.check_Couleur_HLS = check_Couleur_HLS->GetCheck() ? -1 : 0;
  g.check_sinusoide = check_sinusoide->GetCheck() ? -1 : 0;
  g.check_smooth = check_smooth->GetCheck() ? -1 : 0;
}

// An id without a control in the dialog is passed over, here and in activer.
void TGridDialog::montrer(std::int32_t id, bool oui) {
  if (HWND h = GetDlgItem(hwindow, id)) ShowWindow(h, oui ? SW_SHOW : SW_HIDE);
}

void TGridDialog::activer(std::int32_t id, bool oui) {
  if (HWND h = GetDlgItem(hwindow, id)) EnableWindow(h, oui ? TRUE : FALSE);
}

// The unit list is filled and its entry selected before any lire can run, because lire stores the
// selected index. Notification of the parent is turned on for the six edits only after charger has
// set their values.
void TGridDialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  Combo_Unit->ClearList();
  if (TStringList* u = ppr.Rec_grid.list_des_unites)
    for (std::int32_t i = 0; i < u->Count(); ++i) Combo_Unit->AddString(u->Strings(i).c_str());
  Combo_Unit->SetSelIndex(ppr.Rec_grid.index_unite_active);
  charger();
  for (TNumEdit_plus_moins* e : {c_af_pasx, c_af_pasy, repetition, amplitude, edit_lumiere, edit_saturation})
    e->Enable_Previent_ton_Parent(true);
  if (hwindow != nullptr) center_window(hwindow);
  touche_isometrique();
  // Command 0 matches no button and no applying id, so it only brings the greyed and hidden
  // controls in line with the boxes.
  Post_Commande(0, 0);
  if (hwindow != nullptr) SetFocus(hwindow);
}

// The isometric grid does without the y steps: their edits are hidden and the labels 103 and 110
// greyed, but the values stay. Setupwindow calls this itself, as WMCOMMAND does so only for id
// 201.
void TGridDialog::touche_isometrique() {
  const bool iso = isometrique->GetCheck() != 0;
  activer(103, !iso);
  activer(110, !iso);
  c_af_pasy->show(iso ? SW_HIDE : SW_SHOW);
  c_mg_pasy->show(iso ? SW_HIDE : SW_SHOW);
}

// Copies the c_mg steps over the c_af ones. Only the edits change here; the record follows because
// 117 is an applying id and WMCOMMAND calls lire after its switch.
void TGridDialog::touche_gauche() {
  c_af_pasx->Set_num_value(c_mg_pasx->Get_num_value(), false, 0);
  c_af_pasy->Set_num_value(c_mg_pasy->Get_num_value(), false, 0);
  c_af_pasz->Set_num_value(c_mg_pasz->Get_num_value(), false, 0);
}

// The same copy the other way, for button 118.
void TGridDialog::touche_droite() {
  c_mg_pasx->Set_num_value(c_af_pasx->Get_num_value(), false, 0);
  c_mg_pasy->Set_num_value(c_af_pasy->Get_num_value(), false, 0);
  c_mg_pasz->Set_num_value(c_af_pasz->Get_num_value(), false, 0);
}

// Button 120, for example, puts 10 into all six steps and ticks both boxes; lire then stores the
// lot in the same WMCOMMAND call.
void TGridDialog::touche_pas(std::int32_t pas) {
  for (TNumEdit_plus_moins* e : {c_af_pasx, c_af_pasy, c_af_pasz, c_mg_pasx, c_mg_pasy, c_mg_pasz})
    e->Set_num_value(pas, false, 0);
  affichage->Check();
  magnetisme->Check();
}

void TGridDialog::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  // The base handler may have closed the dialog, and the steps below need its window.
  if (hwindow == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam);
  // 1. The sinusoid block follows "Sinusoïde".
  const bool sinus = check_sinusoide->GetCheck() != 0;
  for (std::int32_t c : {2000, 2001, 2002, 2003, 2005}) activer(c, sinus);
  // The edits stay in sight, greyed; only their spin buttons go.
  for (TNumEdit_plus_moins* e : {repetition, amplitude, edit_lumiere, edit_saturation}) {
    activer(e->identifiant, sinus);
    if (e->un_plus_moins != nullptr && e->un_plus_moins->hwindow != nullptr)
      ShowWindow(e->un_plus_moins->hwindow, sinus ? SW_SHOW : SW_HIDE);
  }
  // 2. The buttons.
  switch (id) {
    case 117: touche_gauche(); break;
    case 118: touche_droite(); break;
    case 119: touche_pas(20); break;
    case 120: touche_pas(10); break;
    case 121: touche_pas(5); break;
    case 122: touche_pas(1); break;
    case 201: touche_isometrique(); break;
    default: break;
  }
  // 3. The plus marks and the ruled grid exclude each other.
  if (id == 206 && grille_en_plus->GetCheck()) grille_en_carreaux->SetCheck(0);
  // Testing the id makes the box ticked last win. With 207 ticked, ticking 206 clears 207;
  // unticking either one changes nothing in the other.
  if (id == 207 && grille_en_carreaux->GetCheck()) grille_en_plus->SetCheck(0);
  // 4. The colour buttons of the kind.
  const bool plus = grille_en_plus->GetCheck() != 0;
  // Runs after the exclusion so that it sees the final state: the plus marks show button 1001
  // alone, otherwise 202 shows, joined by 203 when one line in two has its own colour.
  montrer(1001, plus);
  montrer(202, !plus);
  montrer(203, !plus && check_un_sur_deux->GetCheck() != 0);
  // 5. The own renderer's effects switch the renderer.
  if (id == 1002 || id == 1007 || id == 1008) {
    // One effect among the three is enough for TEGPA_alias; TEGPA_plus comes back when the last is
    // turned off.
    const bool effet = sinus || check_Couleur_HLS->GetCheck() || check_smooth->GetCheck();
    // Turning an effect on also shows the grid; turning it off leaves this box as it is.
    if (effet && !affichage->GetCheck()) affichage->Check();
    if (TServices_de_la_fenetre* w = fenetre_de(parent); w != nullptr && w->window_outils != nullptr)
      w->window_outils->Actu_l_indication_de_mode_Gdi_God(effet ? TEGPA_alias : TEGPA_plus);
    // The nested pass carries id 0, so it skips steps 5 and 6 and cannot recurse further.
    Send_Commande(0, 0);
  }
  // 6. Applied at once.
  if (applique(id) && !chargement_) {
    // The record must be written before the repaint, which would otherwise show the old grid.
    lire();
    if (TServices_de_la_fenetre* w = fenetre_de(parent)) w->Redraw(-1);
  }
  // 7. The kinds need the grid shown.
  const bool visible = affichage->GetCheck() != 0;
  // The sinusoid box 1002 is not in this list: it can be ticked while the grid is hidden, and step
  // 5 then shows the grid.
  for (std::int32_t c : {1000, 207, 206, 1007, 1008}) activer(c, visible);
}

// Command kAppliquer has no case in the switch, so it goes through to lire and the repaint.
void TGridDialog::WMnum_edit_change(TMessage&) {
  if (!chargement_) Send_Commande(kAppliquer, 0);
}

// WParam carries the button's window and LParam the new colour. The colour is stored here because
// lire does not handle colours. A null window gives id 0, which returns without a change.
void TGridDialog::WMSet_Painture_Control(TMessage& msg) {
  const HWND b = reinterpret_cast<HWND>(msg.WParam);
  const std::int32_t id = b != nullptr ? GetDlgCtrlID(b) : 0;
  Trec_grid& g = ppr.Rec_grid;
  if (id == 202) g.Couleur_de_la_grille = std::int32_t(msg.LParam);
  else if (id == 203) g.Couleur_de_la_grille_seconde = std::int32_t(msg.LParam);
  else if (id == 1001) g.Couleur_plus = std::int32_t(msg.LParam);
  else return;
  InvalidateRect(b, nullptr, FALSE);
  Send_Commande(kAppliquer, 0);
}

// The last lire picks up controls whose change sent no applying command.
void TGridDialog::Ok() {
  lire();
  Enregistrer_les_options_de_la_grille(Combo_Unit->GetSelIndex());
}

void Ouvrir_le_dialogue_de_la_grille(TDisque_window& w) {
  if (Services_de(w).is_aide_context(kAideGrille)) return;
  {
    // The inner block destroys the dialog before the final repaint, which happens whether it ended
    // by OK or Cancel.
    TGridDialog d(Services_de(w).Objet_fenetre());
    d.Execdialog(Services_de(w).Poignee());
  }
  Services_de(w).Redraw(-1);
}
