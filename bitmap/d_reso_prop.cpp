#include "bitmap/d_reso_prop.h"

#include <algorithm>  // max, clamp
#include <cstdlib>    // abs
#include <string>

#include "foundation/pascal_math.h"  // pas_round
#include "framework/num_edit.h"      // TNumEdit_plus_moins
#include "framework/wcontrol.h"      // Tradiobutton, Tcheckbox, TscrollBar
#include "platform/win/dialogs.h"    // IDOK, GetDlgItem
#include "platform/gdi/gdi.h"        // GetObjectA, BITMAP
#include "platform/win/win.h"        // SetWindowTextA

TReglage_proportion reglage_proportion;

namespace {

constexpr std::int32_t kAide = 1142;
constexpr std::uint16_t kEnChange = 0x0300;  // EN_CHANGE

std::int32_t rnd(double v) { return std::int32_t(pas_round(v)); }

}  // namespace

T_Proportion_Dialog::T_Proportion_Dialog(TWinbase* owner, HBITMAP image)
    : TaideDialog(owner, "D_PROPORTION", kAide) {
  BITMAP b{};
  if (image != nullptr && GetObjectA(image, sizeof b, &b) != 0) {
    source_w = std::max<std::int32_t>(1, b.bmWidth);
    source_h = std::max<std::int32_t>(1, std::abs(b.bmHeight));
  }
  for (std::int32_t i = 0; i < 3; ++i) radios[i] = new Tradiobutton(this, kIdProportion + i, 0);
  ascenseur = new TscrollBar(this, kIdAscenseur, 0);
  edit_largeur = new TNumEdit_plus_moins(this, kIdEditLargeur, 5, 1, 20000, 0);
  edit_hauteur = new TNumEdit_plus_moins(this, kIdEditHauteur, 5, 1, 20000, 0);
  check_plus_proche = new Tcheckbox(this, kIdPlusProche, 0);
  check_exact = new Tcheckbox(this, kIdExact, 0);
  if (reglage_proportion.largeur <= 0 || reglage_proportion.hauteur <= 0) {
    reglage_proportion.largeur = source_w;
    reglage_proportion.hauteur = source_h;
  }
}

void T_Proportion_Dialog::Setupwindow() {
  TaideDialog::Setupwindow();
  const TReglage_proportion& r = reglage_proportion;
  for (std::int32_t i = 0; i < 3; ++i) radios[i]->SetCheck(r.methode == i ? -1 : 0);
  ascenseur->SetRange(1, 100);
  ascenseur->SetPosition(std::clamp(r.pourcentage, 1, 100));
  mise_a_jour_ = true;
  edit_largeur->Set_num_value(r.largeur, false, 0);
  edit_hauteur->Set_num_value(r.hauteur, false, 0);
  mise_a_jour_ = false;
  check_plus_proche->SetCheck(r.plus_proche ? -1 : 0);
  check_exact->SetCheck(r.exact ? -1 : 0);
  montrer_la_resolution();
}

void T_Proportion_Dialog::montrer_la_resolution() {
  if (hwindow == nullptr) return;
  const std::string texte = "Résolution obtenue : " + std::to_string(reglage_proportion.largeur) + " x " +
                            std::to_string(reglage_proportion.hauteur) + " pixels";
  if (HWND h = GetDlgItem(hwindow, kIdObtenue)) SetWindowTextA(h, texte.c_str());
}

void T_Proportion_Dialog::WMHSCROLL(TMessage& msg) {
  TaideDialog::WMHSCROLL(msg);
  TReglage_proportion& r = reglage_proportion;
  r.methode = TTR_Proportion;
  r.pourcentage = std::clamp(ascenseur->GetPosition(), 1, 100);
  r.largeur = std::max(1, rnd(source_w * r.pourcentage / 100.0));
  r.hauteur = std::max(1, rnd(source_h * r.pourcentage / 100.0));
  for (std::int32_t i = 0; i < 3; ++i) radios[i]->SetCheck(i == 0 ? -1 : 0);
  mise_a_jour_ = true;
  edit_largeur->Set_num_value(r.largeur, false, 0);
  edit_hauteur->Set_num_value(r.hauteur, false, 0);
  mise_a_jour_ = false;
  montrer_la_resolution();
}

void T_Proportion_Dialog::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  const std::uint16_t code = HIWORD(msg.WParam);
  TReglage_proportion& r = reglage_proportion;
  if (id >= kIdProportion && id <= kIdHauteur) {
    for (std::int32_t i = 0; i < 3; ++i) radios[i]->SetCheck(kIdProportion + i == id ? -1 : 0);
    r.methode = TT_Redim(id - kIdProportion);
  } else if ((id == kIdEditLargeur || id == kIdEditHauteur) && code == kEnChange && !mise_a_jour_) {
    const std::int32_t w = std::max(1, edit_largeur->Get_num_value());
    const std::int32_t h = std::max(1, edit_hauteur->Get_num_value());
    mise_a_jour_ = true;
    if (radios[1]->GetCheck() && id == kIdEditLargeur) {
      r.methode = TTR_Horizontal;
      r.largeur = w;
      r.hauteur = std::max(1, rnd(double(w) * source_h / source_w));
      edit_hauteur->Set_num_value(r.hauteur, false, 0);
    } else if (radios[2]->GetCheck() && id == kIdEditHauteur) {
      r.methode = TTR_vertical;
      r.hauteur = h;
      r.largeur = std::max(1, rnd(double(h) * source_w / source_h));
      edit_largeur->Set_num_value(r.largeur, false, 0);
    } else {
      r.methode = TTR_Elise_redimentionne;
      r.largeur = w;
      r.hauteur = h;
      for (std::int32_t i = 0; i < 3; ++i) radios[i]->SetCheck(0);
    }
    mise_a_jour_ = false;
  }
  if (id == IDOK) {
    r.plus_proche = check_plus_proche->GetCheck();
    r.exact = check_exact->GetCheck();
  }
  montrer_la_resolution();
  TaideDialog::WMCOMMAND(msg);
}
