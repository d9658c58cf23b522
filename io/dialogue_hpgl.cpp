// The HPGL export's dialog.
#include "io/dialogue_hpgl.h"

#include "framework/num_edit.h"     // TNumEdit
#include "framework/wcontrol.h"     // Tcheckbox
#include "model/hpgl_options.h"        // rec_hpgl
#include "platform/win/dialogs.h"   // MapDialogRect
#include "platform/win/win.h"       // GetWindowRect

namespace {
constexpr std::int32_t kHauteurAvecPlumes = 450;
constexpr std::int32_t kHauteurSansPlumes = 170;
constexpr std::int32_t kTypeDeLigne = 103;
}  // namespace

// Button 303 shows the colour of pen index 3; an identifier outside 300 to 307 gives 0, black,
// rather than reading beyond the table.
COLORREF Tcolor_Hpgl_button::get_color() {
  const std::int32_t i = identifiant - 300;
  return i >= 0 && i < 8 ? COLORREF(rec_hpgl.color[i]) : 0;
}

Tdialogue_hpgl::Tdialogue_hpgl(TWinbase* owner) : TDialog(owner, "D_HPGL", 4013) {
  check_commande_circle = new Tcheckbox(this, 100, 0);
  check_little_texte_en_ascii = new Tcheckbox(this, 101, 0);
  check_coordonner_relative = new Tcheckbox(this, 102, 0);
  check_type_de_ligne = new Tcheckbox(this, kTypeDeLigne, 0);
  check_pour_inkscape = new Tcheckbox(this, 104, 0);
  // Pen i has its number in control 200 + i and its colour in 300 + i; get_color and
  // WMSet_Painture_Control rely on this numbering.
  for (int i = 0; i < 8; ++i) num_plume[i] = new TNumEdit_plus_moins(this, 200 + i, 3, 0, 255, 0);
  for (int i = 0; i < 8; ++i) btn_color[i] = new Tcolor_Hpgl_button(this, 300 + i, 0);
}

void Tdialogue_hpgl::Setupwindow() {
  TDialog::Setupwindow();
  check_commande_circle->SetCheck(rec_hpgl.check_commande_circle);
  check_little_texte_en_ascii->SetCheck(rec_hpgl.check_little_texte_en_ascii);
  check_coordonner_relative->SetCheck(rec_hpgl.check_coordonner_relative);
  check_type_de_ligne->SetCheck(rec_hpgl.check_type_de_ligne);
  check_pour_inkscape->SetCheck(rec_hpgl.check_pour_inkscape);
  check_little_texte_en_ascii->Grayed();
  for (int i = 0; i < 8; ++i) num_plume[i]->Set_num_value(rec_hpgl.num_plume[i], false, 0);
  // Comes after the checks are set, because the height depends on the "Type de ligne" box.
  taille_du_dialogue();
}

std::int32_t Tdialogue_hpgl::hauteur_voulue() const {
  return check_type_de_ligne->GetCheck() ? kHauteurAvecPlumes : kHauteurSansPlumes;
}

// Changes only the height: position and width are taken from the window as it stands.
// MapDialogRect turns dialog units into pixels for the dialog's font, so 170 or 450 units give a
// height that varies with the display.
void Tdialogue_hpgl::taille_du_dialogue() {
  if (hwindow == nullptr) return;
  RECT cadre{};
  GetWindowRect(hwindow, &cadre);
  RECT unites{0, 0, 0, hauteur_voulue()};
  MapDialogRect(hwindow, &unites);
  Movewindow_update(cadre.left, cadre.top, cadre.right - cadre.left, unites.bottom);
}

void Tdialogue_hpgl::WMCOMMAND(TMessage& msg) {
  TDialog::WMCOMMAND(msg);
  // The base class handles the click first, so the box is read in its new state.
  if (LOWORD(msg.WParam) == kTypeDeLigne) taille_du_dialogue();
}

void Tdialogue_hpgl::WMSet_Painture_Control(TMessage& msg) {
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  for (int i = 0; i < 8; ++i)
    if (bouton != nullptr && bouton == GetItemHandle(300 + i)) {
      // Written to the record at once, so a picked colour remains even if the dialog is cancelled,
      // unlike the pen numbers, which wait for Ok.
      rec_hpgl.color[i] = std::uint32_t(msg.LParam);
      InvalidateRect(bouton, nullptr, FALSE);
    }
}

void Tdialogue_hpgl::Ok() {
  // Switches are stored as -1 or 0. The greyed Ascii box cannot be changed here, so its field is
  // left alone.
  rec_hpgl.check_commande_circle = check_commande_circle->GetCheck() ? -1 : 0;
  rec_hpgl.check_coordonner_relative = check_coordonner_relative->GetCheck() ? -1 : 0;
  rec_hpgl.check_type_de_ligne = check_type_de_ligne->GetCheck() ? -1 : 0;
  rec_hpgl.check_pour_inkscape = check_pour_inkscape->GetCheck() ? -1 : 0;
  for (int i = 0; i < 8; ++i) rec_hpgl.num_plume[i] = num_plume[i]->Get_num_value();
  TDialog::Ok();
}
