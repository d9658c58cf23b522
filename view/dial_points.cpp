#include "view/dial_points.h"

#include <algorithm>
#include <cstdio>

#include "foundation/relation.h"      // _10mm_to_log_pouce, log_pouce_to_10mm
#include "foundation/unit_initialisation.h"  // rec_deplacer_un_point
#include "framework/color_button.h"   // Tcolor_degra_button
#include "framework/num_edit.h"       // TNumEdit
#include "framework/wcontrol.h"       // Tradiobutton
#include "model/calque.h"
#include "model/col_rules.h"
#include "platform/win/controls.h"    // LB_*
#include "platform/win/dialogs.h"     // GetDlgItemInt, CheckDlgButton

namespace {
constexpr std::int32_t kAideRegle = 1155;
constexpr std::int32_t kBorne = 1000000;

std::string texte_de(HWND d, int id) {
  char t[64] = {};
  GetDlgItemTextA(d, id, t, sizeof t);
  return t;
}
// A name of the rule: at most 32 characters, one blank for none.
std::string nom_de_regle(const std::string& s) {
  if (s.empty()) return " ";
  return s.size() > 32 ? s.substr(0, 32) : s;
}
std::string nom_montre(const std::string& s) { return s == " " ? std::string() : s; }
}  // namespace

// ---- moving a point ------------------------------------------------------------------------

TDialog_deplacer_un_point::TDialog_deplacer_un_point(TWinbase* owner) : TDialog(owner, "_DEPLACER", 0) {
  check_decalage = new Tcheckbox(this, 1005, 0);
  decalage_x = new TNumEdit_plus_moins(this, 1000, 4, 0, 9999, 0);
  decalage_y = new TNumEdit_plus_moins(this, 1001, 4, 0, 9999, 0);
  check_positionner = new Tcheckbox(this, 1004, 0);
  position_x = new TNumEdit_plus_moins(this, 1002, 4, 0, 9999, 0);
  position_y = new TNumEdit_plus_moins(this, 1003, 4, 0, 9999, 0);
}

void TDialog_deplacer_un_point::Setupwindow() {
  TDialog::Setupwindow();
  const TRec_deplacer_un_point r = rec_deplacer_un_point;
  check_decalage->SetCheck(r.check_decalage);
  decalage_x->Set_num_value(r.decalage_x, false, 0);
  decalage_y->Set_num_value(r.decalage_y, false, 0);
  check_positionner->SetCheck(r.check_positionner);
  position_x->Set_num_value(r.position_x, false, 0);
  position_y->Set_num_value(r.position_y, false, 0);
}

void TDialog_deplacer_un_point::Ok() {
  TDialog::Ok();
  // A value typed beyond an edit's range is taken at its bound.
  const auto borne = [](TNumEdit* e) {
    return std::clamp(e->Get_num_value(), e->MinValue, std::max(e->MinValue, e->MaxValue));
  };
  TRec_deplacer_un_point& r = rec_deplacer_un_point;
  r.check_decalage = check_decalage->GetCheck() ? -1 : 0;
  r.decalage_x = borne(decalage_x);
  r.decalage_y = borne(decalage_y);
  r.check_positionner = check_positionner->GetCheck() ? -1 : 0;
  r.position_x = borne(position_x);
  r.position_y = borne(position_y);
}

// ---- one rule --------------------------------------------------------------------------------

Tdefine_rules::Tdefine_rules(TWinbase* owner, const std::string& nom_du_point, Tcol_rules* regles, TUne_rules* regle)
    : TaideDialog(owner, "D_DEFINE_RULES", kAideRegle), nom(nom_du_point), liste(regles), une_regle(regle) {}

void Tdefine_rules::Setupwindow() {
  TaideDialog::Setupwindow();
  SetDlgItemTextA(hwindow, 100, nom.c_str());
  TUne_rules neuve;
  neuve.radio_position_relative = -1;
  const TUne_rules& r = une_regle != nullptr ? *une_regle : neuve;
  SetDlgItemTextA(hwindow, 101, nom_montre(r.avec_ce_point).c_str());
  CheckDlgButton(hwindow, 110, r.radio_position_relative ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(hwindow, 120, r.radio_Position_angulary ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(hwindow, 130, r.radio_Position_entre_deux ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemInt(hwindow, 111, UINT(log_pouce_to_10mm(r.edit_numeric_x)), TRUE);
  SetDlgItemInt(hwindow, 112, UINT(log_pouce_to_10mm(r.edit_numeric_y)), TRUE);
  SetDlgItemInt(hwindow, 121, UINT(log_pouce_to_10mm(r.distance)), TRUE);
  SetDlgItemInt(hwindow, 122, UINT(r.rotation), TRUE);
  SetDlgItemTextA(hwindow, 131, nom_montre(r.entre_ce_point).c_str());
  SetDlgItemTextA(hwindow, 132, nom_montre(r.et_ce_point).c_str());
  Suivre_le_mode();
}

void Tdefine_rules::WMCOMMAND(TMessage& msg) {
  TaideDialog::WMCOMMAND(msg);
  if (hwindow != nullptr) Suivre_le_mode();
}

void Tdefine_rules::Suivre_le_mode() {
  const bool rel = IsDlgButtonChecked(hwindow, 110) == BST_CHECKED;
  const bool ang = IsDlgButtonChecked(hwindow, 120) == BST_CHECKED;
  const bool entre = IsDlgButtonChecked(hwindow, 130) == BST_CHECKED;
  for (int id : {111, 112}) EnableWindow(GetDlgItem(hwindow, id), rel);
  for (int id : {121, 122}) EnableWindow(GetDlgItem(hwindow, id), ang);
  for (int id : {131, 132}) EnableWindow(GetDlgItem(hwindow, id), entre);
}

void Tdefine_rules::Ok() {
  TUne_rules* r = une_regle;
  if (r == nullptr) {
    if (liste == nullptr) return;
    r = new TUne_rules;
    liste->Add(r);
  }
  auto entier = [this](int id) {
    BOOL lu = FALSE;
    return std::int32_t(GetDlgItemInt(hwindow, id, &lu, TRUE));
  };
  r->pour_ce_point = nom_de_regle(nom);
  r->avec_ce_point = nom_de_regle(texte_de(hwindow, 101));
  r->radio_position_relative = IsDlgButtonChecked(hwindow, 110) == BST_CHECKED ? -1 : 0;
  r->radio_Position_angulary = IsDlgButtonChecked(hwindow, 120) == BST_CHECKED ? -1 : 0;
  r->radio_Position_entre_deux = IsDlgButtonChecked(hwindow, 130) == BST_CHECKED ? -1 : 0;
  r->edit_numeric_x = _10mm_to_log_pouce(entier(111));
  r->edit_numeric_y = _10mm_to_log_pouce(entier(112));
  r->distance = _10mm_to_log_pouce(entier(121));
  r->rotation = entier(122);
  r->entre_ce_point = nom_de_regle(texte_de(hwindow, 131));
  r->et_ce_point = nom_de_regle(texte_de(hwindow, 132));
}

// ---- the list ----------------------------------------------------------------------------

std::string Texte_de_la_regle(const TUne_rules& r) {
  char t[200] = {};
  if (r.radio_Position_angulary)
    std::snprintf(t, sizeof t, "%s <- %s : %d à %d°", r.pour_ce_point.c_str(), r.avec_ce_point.c_str(), r.distance,
                  r.rotation);
  else if (r.radio_Position_entre_deux)
    std::snprintf(t, sizeof t, "%s <- %s : %s - %s", r.pour_ce_point.c_str(), r.avec_ce_point.c_str(),
                  r.entre_ce_point.c_str(), r.et_ce_point.c_str());
  else
    std::snprintf(t, sizeof t, "%s <- %s : (%d, %d)", r.pour_ce_point.c_str(), r.avec_ce_point.c_str(),
                  r.edit_numeric_x, r.edit_numeric_y);
  return t;
}

Tafficher_les_rules::Tafficher_les_rules(TWinbase* owner, Tcol_rules* regles)
    : TaideDialog(owner, "D_AFFICHE_RULES", kAideRegle), liste(regles) {
  if (liste != nullptr) ma_collection_regle_cloner = static_cast<Tcol_rules*>(liste->Clone());
}

Tafficher_les_rules::~Tafficher_les_rules() { delete ma_collection_regle_cloner; }

Tcol_rules* Tafficher_les_rules::Prendre_la_copie() {
  Tcol_rules* c = ma_collection_regle_cloner;
  ma_collection_regle_cloner = nullptr;
  return c;
}

void Tafficher_les_rules::Setupwindow() {
  TaideDialog::Setupwindow();
  Remplir();
}

void Tafficher_les_rules::Remplir() {
  SendDlgItemMessageA(hwindow, 100, LB_RESETCONTENT, 0, 0);
  if (liste == nullptr) return;
  for (std::int32_t i = 0; i < liste->count(); ++i) {
    auto* r = dynamic_cast<TUne_rules*>(liste->at(i));
    const std::string t = r != nullptr ? Texte_de_la_regle(*r) : std::string("(couleur)");
    SendDlgItemMessageA(hwindow, 100, LB_ADDSTRING, 0, LPARAM(t.c_str()));
  }
}

void Tafficher_les_rules::WMCOMMAND(TMessage& msg) {
  TaideDialog::WMCOMMAND(msg);
  if (hwindow == nullptr || liste == nullptr) return;
  if (LOWORD(msg.WParam) == 101) {
    const LRESULT i = SendDlgItemMessageA(hwindow, 100, LB_GETCURSEL, 0, 0);
    if (i >= 0 && i < liste->count()) {
      liste->atfree(std::int32_t(i));
      Remplir();
    }
  }
}

// ---- on the centres --------------------------------------------------------------------------

Trec_centre_on_plot Rec_centre_on_plot;
COLORREF couleur_sur_les_centres = 0x0000FF;

namespace {
class Tcouleur_sur_les_centres : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override { return couleur_sur_les_centres; }
};
}  // namespace

TCentre_On_Plot::TCentre_On_Plot(TWinbase* owner) : ThelpDialog(owner, 1794, 0) {
  new Tradiobutton(this, 1000, 0);
  new Tradiobutton(this, 1001, 0);
  new Tradiobutton(this, 1004, 0);
  check_en_couleur = new Tcheckbox(this, 1002, 0);
  check_multicouleur = new Tcheckbox(this, 1003, 0);
  color = new Tcouleur_sur_les_centres(this, 1005, 0);
  TransferBuffer = &Rec_centre_on_plot;
}

void TCentre_On_Plot::Setupwindow() {
  ThelpDialog::Setupwindow();
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
}

void TCentre_On_Plot::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  const std::int32_t id = LOWORD(msg.WParam);
  if (id == 1002) check_multicouleur->SetCheck(0);
  if (id == 1003) check_en_couleur->SetCheck(0);
  if (hwindow != nullptr && color->hwindow != nullptr)
    ShowWindow(color->hwindow, check_multicouleur->GetCheck() ? SW_HIDE : SW_SHOW);
}

void TCentre_On_Plot::WMSet_Painture_Control(TMessage& msg) {
  couleur_sur_les_centres = COLORREF(msg.LParam);
  if (color != nullptr && color->hwindow != nullptr) InvalidateRect(color->hwindow, nullptr, FALSE);
}

