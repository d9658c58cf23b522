// The HTML canvas export's dialog.
#include "io/dialogue_canvas.h"

#include <cmath>  // nearbyint

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/unit_initialisation.h"  // rec_parametre_du_canvas
#include "foundation/uregedit.h"             // section "export_canvas"
#include "framework/num_edit.h"              // TNumEdit
#include "framework/wcontrol.h"              // Tcombobox
#include "platform/win/win.h"                // GetDlgItemTextA

namespace {
constexpr const char* kSection = "export_canvas";
constexpr const char* kNombre = "Nombre de fichier";

// Name stored under key i, counted from 1. A missing key gives an empty string, which callers
// treat as no file.
std::string entree(std::int32_t i) {
  char v[1025] = {};
  try {
    RegGetPrivateProfileString(kSection, std::to_string(i).c_str(), "", v, sizeof v);
  } catch (const ERegistryException&) {
    return {};  // an entry of another type than a text is no file of the list
  }
  return v;
}

std::int32_t nombre() {
  return RegGetPrivateProfileInt(kSection, kNombre, 0);  // the default for a value of another type
}
}  // namespace

COLORREF Tcolor_fond_canvas::get_color() { return rec_parametre_du_canvas.color_background; }
COLORREF Tcolor_border_canvas::get_color() { return rec_parametre_du_canvas.color_border; }

TDial_Parametre_du_Canvas::TDial_Parametre_du_Canvas(TWinbase* owner, const TRect& cadre, const std::string& nom)
    : ThelpDialog(owner, 1787, 120), rect_maxi(cadre), nom_de_fichier(nom) {
  num_edit_x = new TNumEdit(this, 1000, 4, 0, 2048, 0);
  num_edit_y = new TNumEdit(this, 1001, 4, 0, 2048, 0);
  num_edit_border_width = new TNumEdit(this, 1003, 4, 0, 1000, 0);
  combobox_liste_fichier = new Tcombobox(this, 1006, 1024, 0);
  color_background = new Tcolor_fond_canvas(this, 1005, 0);
  color_de_la_bordure = new Tcolor_border_canvas(this, 1004, 0);
}

void TDial_Parametre_du_Canvas::Setupwindow() {
  ThelpDialog::Setupwindow();
  const TRec_transfert_Parametre_du_Canvas& r = rec_parametre_du_canvas;
  num_edit_x->Set_num_value(r.x, false, 0);
  num_edit_y->Set_num_value(r.y, false, 0);
  num_edit_border_width->Set_num_value(r.b, false, 0);
  // The proposed name goes in first and is selected, so it is the choice if the user touches
  // nothing. The stored names follow, without empty entries or a second copy of the proposed one.
  combobox_liste_fichier->AddString(nom_de_fichier.c_str());
  combobox_liste_fichier->SetSelIndex(0);
  for (std::int32_t i = 1; i <= nombre(); ++i) {
    const std::string n = entree(i);
    if (!n.empty() && n != nom_de_fichier) combobox_liste_fichier->AddString(n.c_str());
  }
}

// A width of 100 in a frame 400 wide and 300 high gives 100 x 300 / 400 = 75. The sides are
// subtracted as doubles, which avoids integer overflow, and an empty or reversed frame gives 0
// instead of a division by zero. nearbyint rounds halves to even in the default mode: 2.5 becomes
// 2.
std::int32_t TDial_Parametre_du_Canvas::Hauteur_proportionnelle(std::int32_t largeur, const TRect& cadre) {
  const double l = double(cadre.right) - cadre.left;
  if (l <= 0) return 0;
  return std::int32_t(std::nearbyint(largeur * (double(cadre.bottom) - cadre.top) / l));
}

void TDial_Parametre_du_Canvas::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  // Button 1002 computes the height from the width now typed; the height is not tied to the width
  // otherwise.
  if (LOWORD(msg.WParam) == 1002)
    num_edit_y->Set_num_value(Hauteur_proportionnelle(num_edit_x->Get_num_value(), rect_maxi), false, 0);
}

void TDial_Parametre_du_Canvas::WMSet_Painture_Control(TMessage& msg) {
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  // The null test keeps a message without a handle from matching a control that has none. The
  // colour goes straight into the shared record, without waiting for OK.
  if (bouton != nullptr && bouton == GetItemHandle(1005))
    rec_parametre_du_canvas.color_background = COLORREF(msg.LParam);
  else if (bouton != nullptr && bouton == GetItemHandle(1004))
    rec_parametre_du_canvas.color_border = COLORREF(msg.LParam);
  if (bouton != nullptr) InvalidateRect(bouton, nullptr, FALSE);
}

void TDial_Parametre_du_Canvas::Validate_this_file_and_append_it() {
  char texte[1025] = {};
  if (hwindow != nullptr) GetDlgItemTextA(hwindow, 1006, texte, sizeof texte);
  // An empty field falls back to the name proposed at opening.
  const std::string choisi = texte[0] != 0 ? std::string(texte) : nom_de_fichier;
  bool connu = false;
  for (std::int32_t i = 1; i <= nombre() && !connu; ++i) connu = entree(i) == choisi;
  if (!connu) {
    try {
      // With 3 names stored, the count becomes 4 and the name goes under key "4". Should the
      // second write fail, the count covers a key without a text, which entree returns as empty
      // and the list skips.
      const std::int32_t n = nombre() + 1;
      RegWritePrivateProfileInt(kSection, kNombre, n);
      RegWritePrivateProfileString(kSection, std::to_string(n).c_str(), choisi.c_str());
    } catch (...) {
      Signaler_l_echec("L'ajout de « " + choisi + " » aux fichiers du canevas n'a pas été enregistré");
    }
  }
  // Reached even when the recording failed: the export can go on with the chosen name, which is
  // just not remembered.
  nom_de_fichier = choisi;
}

void TDial_Parametre_du_Canvas::Ok() {
  TRec_transfert_Parametre_du_Canvas& r = rec_parametre_du_canvas;
  r.x = num_edit_x->Get_num_value();
  r.y = num_edit_y->Get_num_value();
  r.b = num_edit_border_width->Get_num_value();
  // The fields and the chosen name are read before ThelpDialog::Ok, while the controls still
  // exist.
  Validate_this_file_and_append_it();
  ThelpDialog::Ok();
}
