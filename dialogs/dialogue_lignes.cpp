/*
 * Edits how the line tool works, keeping its modes exclusive and its controls matched to the mode.
 * The constructor binds the children to ppr.Rec_Ligne_Symbole, whose logometer field it first
 * refreshes from the stored preference. On a command, WMCOMMAND corrects the checks through coche,
 * adjusts the direction dial if asked, then calls regles, which derives what is enabled and
 * visible from the checks alone. The two gradient colours bypass the record: they are read from
 * and written to the current drawing colours directly.
 */
#include "dialogs/dialogue_lignes.h"

#include <cstring>  // strcmp

#include "framework/cadre_button.h"         // Tombre_direction_button
#include "dialogs/dialogues_outils_fwd.h"
#include "foundation/uregedit.h"          // the logometer preference
#include "framework/num_edit.h"           // TNumEdit_plus_moins, T_Button_scroll
#include "framework/wcontrol.h"           // Tcheckbox, Tradiobutton, TGroupebox
#include "model/tforme_color.h"           // couleur_pinceau_courante, brosse_seconde_courante
#include "model/tool_defaults.h"          // ppr
#include "platform/win/resources.h"       // string_table_text
#include "platform/win/win.h"

namespace {
constexpr std::int32_t kNomDuModele = 1622;  // "D_LIGNES"
constexpr std::int32_t kAide = 808;
constexpr std::int32_t kCleLogometre = 2162;  // "Logomètre"
constexpr const char* kPreference = "Préférence";

std::string cle_logometre() { return platform::string_table_text(kCleLogometre); }
}  // namespace

// The colour is read at each call, so a choice stored by WMSet_Painture_Control shows at the next
// paint.
COLORREF Tcolor_degra_ligne_button_one::get_color() { return couleur_pinceau_courante; }
COLORREF Tcolor_degra_ligne_button_two::get_color() { return brosse_seconde_courante.lbColor; }

Tligne_symbole_Dialog::Tligne_symbole_Dialog(TWinbase* owner) : ThelpDialog(owner, kNomDuModele, kAide) {
  // Creation order is the record's order; frames, statics and push
  // buttons transfer nothing.
  new TGroupebox(this, 800, 0);
  radial = new Tcheckbox(this, 1000, 0);
  lineaire = new Tcheckbox(this, 1003, 0);
  new TGroupebox(this, 801, 0);
  mode_ligne = new Tradiobutton(this, 100, 6244);
  symbole = new Tcheckbox(this, 101, 6170);
  new Tradiobutton(this, 102, 6171);
  new Tradiobutton(this, 103, 6172);
  new Tradiobutton(this, 104, 6173);
  new Tradiobutton(this, 105, 6174);
  largeur = new TNumEdit_plus_moins(this, 106, 5, 1, 999, 6183);
  new TGroupebox(this, 803, 0);
  connecteur = new Tradiobutton(this, 200, 6245);
  new TGroupebox(this, 40, 0);
  new Tradiobutton(this, 301, 6246);
  new Tradiobutton(this, 302, 6247);
  new TGroupebox(this, 41, 0);
  new Tradiobutton(this, 305, 6248);
  // 305 is created before 303 and 304: the record's order counts here, not the numeric one, and
  // sorting these lines would shift the transferred values.
  oblique = new Tradiobutton(this, 303, 6249);
  new Tradiobutton(this, 304, 6250);
  new TGroupebox(this, 804, 0);
  escalier = new Tradiobutton(this, 500, 6382);
  marches = new TNumEdit_plus_moins(this, 502, 5, 0, 32, 0);
  logometre = new Tcheckbox(this, 400, 0);
  new TGroupebox(this, 802, 0);
  placement = new Tradiobutton(this, 600, 6376);
  longueur = new TNumEdit_plus_moins(this, 604, 5, 0, 3000, 0);
  guide = new Tcheckbox(this, 620, 6379);
  perpendiculaire = new Tcheckbox(this, 621, 6380);
  ligne_rectangle = new Tradiobutton(this, 510, 0);
  largeur_rectangle = new TNumEdit_plus_moins(this, 503, 4, 0, 1000, 0);
  construction = new Tcheckbox(this, 520, 0);
  new Tcolor_degra_ligne_button_one(this, 1001, 0);
  new Tcolor_degra_ligne_button_two(this, 1002, 0);
  direction = new Tombre_direction_button(this, 602, 6381);
  new TGroupebox(this, 805, 0);
  for (std::int32_t id = 1004; id <= 1009; ++id) new Tradiobutton(this, id, 0);
  TransferBuffer = &ppr.Rec_Ligne_Symbole;
  char texte[16] = {};
  RegGetPrivateProfileString(kPreference, cle_logometre().c_str(), "Non", texte, 15);
  // Only the exact text "Oui" checks the box; an absent preference reads as "Non". The record is
  // changed here, before the dialog opens, so the preference wins over what the record held.
  ppr.Rec_Ligne_Symbole.check_afficher_logometre = std::strcmp(texte, "Oui") == 0 ? -1 : 0;
}

void Tligne_symbole_Dialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  // Posted with command 0, which matches no mode or button, so only regles has an effect, once
  // set-up is over.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);  // the rules, once
}

void Tligne_symbole_Dialog::Ok() {
  ThelpDialog::Ok();
  // Written on OK alone; Annuler leaves the stored preference as it was.
  RegWritePrivateProfileString(kPreference, cle_logometre().c_str(), logometre->GetCheck() ? "Oui" : "Non");
}

// Finds a control by number because many of the buttons have no field. The cast accepts radio
// buttons too, since Tradiobutton derives from Tcheckbox. An unknown number changes nothing.
void Tligne_symbole_Dialog::coche(std::int32_t id, bool oui) {
  if (childlist == nullptr) return;
  for (int i = 0; i < childlist->Count(); ++i) {
    auto* c = dynamic_cast<Tcheckbox*>(childlist->Items(i));
    if (c != nullptr && c->identifiant == id) c->SetCheck(oui ? -1 : 0);
  }
}

void Tligne_symbole_Dialog::montrer(std::int32_t id, bool oui) {
  if (HWND h = GetDlgItem(hwindow, id)) ShowWindow(h, oui ? SW_SHOW : SW_HIDE);
}

void Tligne_symbole_Dialog::WMSet_Painture_Control(TMessage& msg) {
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  const COLORREF couleur = COLORREF(msg.LParam);
  // GetDlgItem gives null for an absent control, so without the null test a null handle could
  // match and overwrite the colour.
  if (bouton != nullptr && bouton == GetDlgItem(hwindow, 1001)) couleur_pinceau_courante = couleur;
  if (bouton != nullptr && bouton == GetDlgItem(hwindow, 1002)) brosse_seconde_courante.lbColor = couleur;
}

void Tligne_symbole_Dialog::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  if (hwindow == nullptr) return;  // closed by OK or Annuler
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  // The modes exclude one another.
  struct Exclusion {
    std::int32_t commande, coche;
    // Zeros merely fill the row and are skipped.
    std::int32_t decoche[5];
  };
  // Clicking 200, for example, checks 200 and clears 100, 500, 600, 510 and also the symbol box
  // 101. The gradient boxes 1000 and 1003 have 0 as the button to check: each can be unticked
  // again, and forcing its check would prevent that; they only clear each other.
  static constexpr Exclusion kModes[] = {
      {100, 100, {200, 500, 600, 510, 0}}, {200, 200, {100, 500, 600, 101, 510}},
      {500, 500, {100, 200, 600, 510, 0}}, {510, 510, {100, 200, 500, 600, 0}},
      {600, 600, {100, 200, 500, 510, 0}}, {1000, 0, {1003, 0, 0, 0, 0}},
      {1003, 0, {1000, 0, 0, 0, 0}},
  };
  for (const Exclusion& e : kModes) {
    if (e.commande != id) continue;
    if (e.coche != 0) coche(e.coche, true);
    for (std::int32_t d : e.decoche)
      if (d != 0) coche(d, false);
  }
  // A connector's kind switches to connector mode.
  if (id >= 301 && id <= 305) {
    coche(200, true);
    coche(1000, false);
    coche(100, false);
  }
  // The direction buttons.
  struct Pas {
    std::int32_t commande;
    bool absolu;
    std::int32_t valeur;
  };
  static constexpr Pas kDirections[] = {{610, true, 180}, {611, true, 0},  {612, true, 90},  {613, true, 270},
                                        {701, false, 5},  {702, false, -5}, {703, false, 10}, {704, false, -10},
                                        {710, false, 1},  {711, false, -1}};
  for (const Pas& p : kDirections)
    if (p.commande == id) {
      // An absolute entry replaces the angle, a relative one adds to it: 612 sets 90, and 702 then
      // makes it 85.
      direction->angle = p.absolu ? p.valeur : direction->angle + p.valeur;
      direction->Redraw(-1);
    }
  if (id == 100 || id == 200 || id == 500 || id == 600) direction->Redraw(-1);
  regles();
}

// Depends on the checks and not on the command received, so it can be run at any time. The order
// matters: the gradient rule at the end overrides what the earlier ones enabled.
void Tligne_symbole_Dialog::regles() {
  const bool ligne = mode_ligne->GetCheck(), avec_symbole = symbole->GetCheck();
  Enable_win_item(101, ligne ? -1 : 0);
  // The symbol choices and their width need line mode and the symbol box together.
  const bool symboles = ligne && avec_symbole;
  for (std::int32_t id : {102, 103, 104, 105, 110, 111}) Enable_win_item(id, symboles ? -1 : 0);
  largeur->show(symboles ? SW_SHOW : SW_HIDE);
  Enable_win_item(106, symboles ? -1 : 0);

  const bool marche = escalier->GetCheck();
  Enable_win_item(501, marche ? -1 : 0);
  Enable_win_item(502, marche ? -1 : 0);
  marches->show(marche ? SW_SHOW : SW_HIDE);

  const bool place = placement->GetCheck();
  // The placement controls are both greyed and hidden; 604 is missing from the list below because
  // longueur->show deals with it.
  for (std::int32_t id : {601, 603, 605, 602, 604, 620, 621}) Enable_win_item(id, place ? -1 : 0);
  for (std::int32_t id : {601, 603, 605, 602}) montrer(id, place);
  longueur->show(place ? SW_SHOW : SW_HIDE);
  for (std::int32_t id : {610, 611, 612, 613, 701, 702, 703, 704, 710, 711, 620, 621}) montrer(id, place);

  // The logometer is offered for a plain line only: line mode, no symbol, no connector.
  Enable_win_item(400, ligne && !avec_symbole && !connecteur->GetCheck() ? -1 : 0);

  // A gradient greys every mode; without one the modes come back, 101 and
  // 400 as the rules above left them.
  const bool degrade = radial->GetCheck() || lineaire->GetCheck();
  // With a gradient all eight are disabled. Without one, six are enabled again, while 101 and 400
  // are skipped, or line mode's own rules for them would be lost.
  for (std::int32_t id : {100, 101, 200, 400, 600, 500, 510, 520})
    if (degrade || (id != 101 && id != 400)) Enable_win_item(id, degrade ? 0 : -1);
  Enable_win_item(1010, degrade ? -1 : 0);
  Enable_win_item(1020, degrade ? -1 : 0);
  montrer(1001, degrade);
  montrer(1002, degrade);
}

void Affiche_Dialogue_ligne(HWND owner) {
  // The dialog and its children last for this call only; the settings outlive it in ppr and the
  // current colours.
  Tligne_symbole_Dialog d(nullptr);
  d.Execdialog(owner);
}
