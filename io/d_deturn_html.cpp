/*
 * Lets the user set the options for cutting an image into a hypertext page, and try them out on
 * the drawing. Setupwindow loads the settings store into Rec_detourage_html, from which the
 * controls are filled; Ok takes the same path back, from controls to record to store. In between,
 * WMCOMMAND handles the clicks and ends in apres_commande, which recomputes what is enabled. The
 * simulation colour travels apart from the record, in Couleur_de_simulation.
 */
#include "io/d_deturn_html.h"

#include <cstring>  // strncpy
#include <string>

#include "foundation/u_file_select.h"  // Affiche_le_dialogue_d_enregistrement
#include "foundation/uregedit.h"
#include "foundation/wutil_files.h"  // Dossier_des_documents
#include "framework/num_edit.h"
#include "model/calque.h"
#include "model/document_export_services.h"  // nombre_d_elements_selectionnes
#include "platform/system/paths.h"  // to_linux_path
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"

TRec_detourage_html Rec_detourage_html;
COLORREF Couleur_de_simulation = 65280;

namespace {

constexpr const char* kSection = "Zizire N°15";
constexpr std::int32_t kSimulation = 47;  // the drawing window's simulation command

// True is -1, all bits set, the same value as the record's own defaults.
LongBool booleen(bool b) { return b ? -1 : 0; }

std::string texte(HWND dlg, int id) {
  char b[300] = {};
  GetDlgItemTextA(dlg, id, b, sizeof b);
  return b;
}

std::string sans_blancs(std::string s) {
  for (char& c : s)
    if (c == ' ') c = '_';
  return s;
}

// strncpy writes no terminator when the source fills the space, so the last byte is forced to
// zero: the 102 bytes of nom_image hold at most 101 characters. taille must be at least 1.
void copier(char* dest, std::size_t taille, const std::string& s) {
  std::strncpy(dest, s.c_str(), taille - 1);
  dest[taille - 1] = 0;
}

std::string lire(const char* cle, const char* defaut) {
  char b[300] = {};
  RegGetPrivateProfileString(kSection, cle, defaut, b, sizeof b - 1);
  return b;
}

}  // namespace

// The value controls are created in the order of the fields of TRec_detourage_html, which
// TransferBuffer passes as one packed block: 201 to 304, 400 to 1004, 104, 101, 102. Keep the two
// orders in step when adding an option. The colour button 1001 has no field there.
TD_Deturn_html::TD_Deturn_html(TWinbase* owner, TCalque* calque)
    : TDialog(owner, "D_DETOURAGE_HTML", 1139), calque_(calque), nombre_initial_(calque ? calque->count() : 0) {
  for (int id : {201, 202, 301, 302, 303, 304}) new Tradiobutton(this, id, 0);
  for (int id : {400, 401, 1000, 1004}) new Tcheckbox(this, id, 0);
  hauteur_ = new TNumEdit_plus_moins(this, 104, 5, 1, 256, 0);
  new Tedit_de_saisie(this, 101, sizeof Rec_detourage_html.nom_image, 0);
  new Tedit_de_saisie(this, 102, sizeof Rec_detourage_html.nom_fichier, 0);
  new Tcolor_de_simulation(this, 1001, 0);
  TransferBuffer = &Rec_detourage_html;
}

void TD_Deturn_html::Setupwindow() {
  TRec_detourage_html& r = Rec_detourage_html;
  Couleur_de_simulation = COLORREF(RegGetPrivateProfileInt(kSection, "export_clipping_color_of_the_path", 65280));
  // The record's present name serves as the default, so a missing key keeps the name of the last
  // opening.
  copier(r.nom_image, sizeof r.nom_image, lire("export_clipping_image_name", r.nom_image));
  // Shown and written to: this system's real path, also for a name an
  // older version kept in the Windows spelling.
  const std::string propose = r.nom_fichier[0] != 0 ? std::string(r.nom_fichier) : Dossier_des_documents() + "/test";
  copier(r.nom_fichier, sizeof r.nom_fichier,
         platform::to_linux_path(lire("export_clipping_file_name", propose.c_str())));
  // Exactly one format is set for any stored number: 0, 1 and 2 are BMP, JPEG and GIF, and the
  // rest, 7 or -1 for instance, falls to PNG.
  const std::int32_t format = RegGetPrivateProfileInt(kSection, "export_clipping_image_format", 0);
  r.bmp = booleen(format == 0);
  r.jpeg = booleen(format == 1);
  r.gif = booleen(format == 2);
  r.png = booleen(format < 0 || format > 2);
  const bool droite = RegGetPrivateProfileInt(kSection, "export_clipping_image_dispose", 0) != 0;
  r.droite = booleen(droite);
  r.gauche = booleen(!droite);
  r.hauteur = RegGetPrivateProfileInt(kSection, "export_clipping_height", 12);
  r.div_invisible = booleen(RegGetPrivateProfileInt(kSection, "export_clipping_visibility", 0) == 1);
  r.div_background = booleen(RegGetPrivateProfileInt(kSection, "export_clipping_background", 0) == 1);
  r.utf8 = booleen(RegGetPrivateProfileInt(kSection, "export_clipping_check_utf8", 0) == 1);
  r.divs_transparents = booleen(RegGetPrivateProfileInt(kSection, "export_clipping_div_transparents", 0) == 1);
  // Runs once the record is complete, since the controls take their first values from it;
  // apres_commande comes last because it reads those controls.
  TDialog::Setupwindow();
  hauteur_->Enable_Previent_ton_Parent(true);
  apres_commande();
}

// The placement and the format are two groups of their own, though their
// radio buttons follow each other in the dialog.
void TD_Deturn_html::radio(std::int32_t id) {
  // The id selects its group's bounds: 302 checks 302 and clears 301, 303 and 304, leaving 201 and
  // 202 as they were.
  const int premier = id < 300 ? 201 : 301, dernier = id < 300 ? 202 : 304;
  for (int i = 0; childlist && i < childlist->Count(); ++i)
    if (auto* r = dynamic_cast<Tradiobutton*>(childlist->Items(i));
        r && r->identifiant >= premier && r->identifiant <= dernier)
      r->SetCheck(booleen(r->identifiant == id));
}

bool TD_Deturn_html::coche(std::int32_t id) const {
  for (int i = 0; childlist && i < childlist->Count(); ++i)
    if (auto* c = dynamic_cast<Tcheckbox*>(childlist->Items(i)); c && c->identifiant == id) return c->GetCheck();
  return false;
}

// Brings the dialog back to a consistent state, and can be called at any time while the window
// exists. OK needs both names, and a line height of at least 2 when the format is JPEG: height 1
// is accepted with GIF but not with JPEG.
void TD_Deturn_html::apres_commande() {
  const std::string nom = texte(hwindow, 101);
  // The text is written back only if it holds a blank. Setting it makes the edit control notify a
  // change, which can lead here again; the second pass finds no blank and stops.
  if (nom.find(' ') != std::string::npos) SetDlgItemTextA(hwindow, 101, sans_blancs(nom).c_str());
  const bool jpeg = coche(302);
  const bool ok = !nom.empty() && !texte(hwindow, 102).empty() && !(hauteur_->Get_num_value() < 2 && jpeg);
  Enable_win_item(IDOK, booleen(ok));
  // The counting service is a hook that may be unset; without it, or without a layer, the
  // selection counts as 0 and the placement stays available. Exactly 3 selected elements disable
  // it.
  const std::int32_t selection =
      nombre_d_elements_selectionnes && calque_ ? nombre_d_elements_selectionnes(calque_) : 0;
  for (int id : {201, 202}) Enable_win_item(id, booleen(selection != 3));
  // Transparent divisions make the picture format irrelevant, so its buttons are disabled; their
  // checks stay, and the choice is still stored.
  const bool divs = coche(1004);
  for (int id : {301, 302, 303, 304}) Enable_win_item(id, booleen(!divs));
}

void TD_Deturn_html::WMCOMMAND(TMessage& msg) {
  const auto id = std::int32_t(LOWORD(msg.WParam));
  if ((id >= 201 && id <= 202) || (id >= 301 && id <= 304)) {
    radio(id);
  } else {
    TDialog::WMCOMMAND(msg);
  }
  // After OK or Cancel the dialog may already be closed, so its controls are no longer read.
  if (id == IDOK || id == IDCANCEL) return;
  // Boxes 400 and 401 exclude each other: the one just checked wins, and both may be off.
  auto decocher = [&](int autre) {
    for (int i = 0; childlist && i < childlist->Count(); ++i)
      if (auto* c = dynamic_cast<Tcheckbox*>(childlist->Items(i)); c && c->identifiant == autre) c->SetCheck(0);
  };
  switch (id) {
    case 400:
      if (coche(400)) decocher(401);
      break;
    case 401:
      if (coche(401)) decocher(400);
      break;
    case 103: {
      char b[kTailleNomEnregistrement] = {};
      copier(b, sizeof b, texte(hwindow, 102));
      if (Affiche_le_dialogue_d_enregistrement(hwindow, b, "", "Hypertext\0*.htm\0\0", "htm",
                                               "Enregistrer un fichier Pixélisée en Hypertext"))
        SetDlgItemTextA(hwindow, 102, b);
      break;
    }
    case 500:
      // The record must hold the current choices before the owner runs the simulation command.
      // SendMessageA returns only once that command has been handled.
      TransferData(TDirT_GetData);
      // Only what an earlier simulation added goes: from the last element down.
      if (calque_)
        for (std::int32_t i = calque_->count() - 1; i >= nombre_initial_; --i) calque_->atfree(i);
      if (const HWND owner = GetWindow(hwindow, GW_OWNER)) SendMessageA(owner, WM_COMMAND, kSimulation, 0);
      break;
    default:
      break;
  }
  apres_commande();
}

void TD_Deturn_html::WMnum_edit_change(TMessage&) { apres_commande(); }

void TD_Deturn_html::WMSet_Painture_Control(TMessage& msg) {
  // The colour takes effect at once but is stored only by Ok; after a Cancel, the next Setupwindow
  // replaces it with the stored one.
  if (reinterpret_cast<HWND>(msg.WParam) == GetItemHandle(1001)) Couleur_de_simulation = COLORREF(msg.LParam);
  InvalidateRect(GetItemHandle(1001), nullptr, FALSE);
}

void TD_Deturn_html::Ok() {
  // Blanks are replaced before TDialog::Ok so that the record receives the final name; the
  // settings below are then written from that record.
  SetDlgItemTextA(hwindow, 101, sans_blancs(texte(hwindow, 101)).c_str());
  TDialog::Ok();
  const TRec_detourage_html& r = Rec_detourage_html;
  RegWritePrivateProfileInt(kSection, "export_clipping_image_dispose", r.droite ? 1 : 0);
  // Inverse of the reading in Setupwindow: with none of the first three set, 3 is written, which
  // reads back as PNG.
  RegWritePrivateProfileInt(kSection, "export_clipping_image_format", r.bmp ? 0 : r.jpeg ? 1 : r.gif ? 2 : 3);
  RegWritePrivateProfileString(kSection, "export_clipping_image_name", r.nom_image);
  RegWritePrivateProfileString(kSection, "export_clipping_file_name", r.nom_fichier);
  RegWritePrivateProfileInt(kSection, "export_clipping_height", r.hauteur);
  RegWritePrivateProfileInt(kSection, "export_clipping_visibility", r.div_invisible ? 1 : 0);
  RegWritePrivateProfileInt(kSection, "export_clipping_background", r.div_background ? 1 : 0);
  RegWritePrivateProfileInt(kSection, "export_clipping_check_utf8", r.utf8 ? 1 : 0);
  RegWritePrivateProfileInt(kSection, "export_clipping_div_transparents", r.divs_transparents ? 1 : 0);
  RegWritePrivateProfileInt(kSection, "export_clipping_color_of_the_path", std::int32_t(Couleur_de_simulation));
}
