/*
 * Shows the blob settings in `reglages_du_blob`, lets the user change them and writes them back in
 * Ok(); the colour alone is stored as soon as it is picked. Texture and frame exclude each other,
 * and either one calls up the tall form with its margins and picture list. The list box,
 * `col_texture` and `choisie` share one index, so their order must stay the same. Each command
 * ends in etats(), which decides whether OK can be pressed.
 */
#include "dialogs/d_ajouter_un_blob.h"

#include <algorithm>

#include "bitmap/bibliotheque_textures.h"
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"
#include "platform/win/win.h"
#include "view/figures_inserees.h"  // reglages_du_blob

namespace {
constexpr std::int32_t kAide = 1179;
}  // namespace

std::vector<TTexture_name> Lire_les_noms_de_textures(const std::string& dossier) {
  // Entries that decode_son_nom refuses are dropped, so an index in the result is not a line
  // number of the library.
  std::vector<TTexture_name> v;
  const TBibliotheque_de_textures b(dossier);
  for (const auto& l : b.Lignes()) {
    TTexture_name t;
    if (decode_son_nom(b.Dossier(), l, t.son_nom, t.nom_pov)) v.push_back(t);
  }
  return v;
}

COLORREF Tcolor_blob_button::get_color() { return reglages_du_blob.couleur; }

Tajouter_un_blob::Tajouter_un_blob(TWinbase* owner) : Tdialog_with_owner_liste_dialog(owner, "EFFET_BLOB", kAide) {
  epaisseur = new TNumEdit_plus_moins(this, 100, 3, 1, 999, 0);
  offset_horizontal = new TNumEdit_plus_moins(this, 500, 3, 1, 999, 0);
  offset_vertical = new TNumEdit_plus_moins(this, 501, 3, 1, 999, 0);
  Check_une_texture = new Tcheckbox(this, 700, 0);
  Check_ajouter_un_cadre = new Tcheckbox(this, 400, 0);
  list_texture = new TListBox(this, 300, 100, 0);
  new Tcolor_blob_button(this, 200, 0);
  for (std::int32_t s : {600, 601, 610, 611}) Tstatic::create_identifiant(this, s);
  // `choisie` starts at -1, so a path kept from an earlier opening would match no selected line;
  // Ok() sets it afresh.
  reglages_du_blob.fichier_de_texture.clear();
}

void Tajouter_un_blob::Setupwindow() {
  Tdialog_with_owner_liste_dialog::Setupwindow();
  const Tblob_rec& r = reglages_du_blob;
  epaisseur->Set_num_value(std::clamp(r.epaisseur, 1, 999), false, 0);
  offset_horizontal->Set_num_value(r.marge_x, false, 0);
  offset_vertical->Set_num_value(r.marge_y, false, 0);
  Check_une_texture->SetCheck(r.texture);
  Check_ajouter_un_cadre->SetCheck(r.cadre);
  col_texture = Lire_les_noms_de_textures(Dossier_de_la_bibliotheque());
  for (const auto& t : col_texture) list_texture->AddString(t.nom_pov.c_str());
  Ajuster_la_fenetre();
  etats();
}

void Tajouter_un_blob::Ajuster_la_fenetre() {
  if (hwindow == nullptr) return;
  const bool grand = Check_ajouter_un_cadre->GetCheck() || Check_une_texture->GetCheck();
  TRect r{0, 0, 0, 0};
  GetWindowRect(hwindow, &r);
  const std::int32_t w = r.right - r.left;
  // The full height of the template when a texture is wanted.
  static std::int32_t pleine_hauteur = 0;
  // Setupwindow makes the first call before any MoveWindow, so this is the template's own height.
  // Being static, it also serves later openings; a later call would measure the short form.
  if (pleine_hauteur == 0) pleine_hauteur = r.bottom - r.top;
  const std::int32_t h = grand ? pleine_hauteur : 146;
  MoveWindow(hwindow, (GetSystemMetrics(SM_CXSCREEN) - w) / 2, (GetSystemMetrics(SM_CYSCREEN) - h) / 2, w, h, TRUE);
  for (std::int32_t id : {500, 501, 600, 601, 300}) ShowWindow(GetDlgItem(hwindow, id), grand ? SW_SHOW : SW_HIDE);
  offset_horizontal->show(grand ? SW_SHOW : SW_HIDE);
  offset_vertical->show(grand ? SW_SHOW : SW_HIDE);
  const std::int32_t x = grand ? 32 : 170, y = grand ? 354 : 85;
  HWND ok = GetDlgItem(hwindow, IDOK);
  if (ok == nullptr) return;
  SetWindowPos(ok, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  // "Annulé" and "Aide..." go with OK: at their template's place they lie
  // below the short form's bottom, out of reach. The short form is too
  // narrow for three buttons right of OK, so "Aide..." goes left of it.
  TRect b{0, 0, 0, 0};
  GetWindowRect(ok, &b);
  // Only the width of OK is used, so screen coordinates do no harm. With OK 75 wide the step is
  // 81: the short form has help at 89, OK at 170, cancel at 251; the tall form has 32, 113 and
  // 194.
  const std::int32_t pas = (b.right - b.left) + 6;
  const std::int32_t annuler = x + pas, aide = grand ? x + 2 * pas : x - pas;
  if (HWND c = GetDlgItem(hwindow, IDCANCEL)) SetWindowPos(c, nullptr, annuler, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  if (HWND a = GetDlgItem(hwindow, 999)) SetWindowPos(a, nullptr, aide, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void Tajouter_un_blob::etats() {
  if (hwindow == nullptr) return;
  const bool option = Check_une_texture->GetCheck() || Check_ajouter_un_cadre->GetCheck();
  // Without an option OK is free; with one, a picture must be selected first.
  EnableWindow(GetDlgItem(hwindow, IDOK), (!option || choisie >= 0) ? TRUE : FALSE);
}

void Tajouter_un_blob::WMCOMMAND(TMessage& msg) {
  Tdialog_with_owner_liste_dialog::WMCOMMAND(msg);
  const std::int32_t id = LOWORD(msg.WParam);
  // The box just ticked wins and clears the other.
  if (id == 400 && Check_ajouter_un_cadre->GetCheck()) Check_une_texture->SetCheck(0);
  if (id == 700 && Check_une_texture->GetCheck()) Check_ajouter_un_cadre->SetCheck(0);
  if (id == 300) {
    if (HIWORD(msg.WParam) == LBN_SELCHANGE) {
      const std::int32_t i = list_texture->GetSelIndex();
      choisie = i >= 0 && std::size_t(i) < col_texture.size() ? i : -1;
    }
    // Posted, so this handler finishes, etats() included, before OK is handled.
    if (HIWORD(msg.WParam) == LBN_DBLCLK) Post_Commande(IDOK, 0);
  }
  if (id == 400 || id == 700) Ajuster_la_fenetre();
  etats();
}

void Tajouter_un_blob::WMSet_Painture_Control(TMessage& msg) {
  reglages_du_blob.couleur = std::uint32_t(msg.LParam);
  if (HWND b = reinterpret_cast<HWND>(msg.WParam)) InvalidateRect(b, nullptr, FALSE);
}

void Tajouter_un_blob::WMMEASUREITEM(TMessage& msg) {
  if (auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam)) m->itemHeight = 32;
  msg.Result = 1;
}

void Tajouter_un_blob::Drawitem(DRAWITEMSTRUCT& item) {
  // itemID is unsigned: the -1 Windows sends for an empty list becomes a huge number and stops
  // here too.
  if (item.itemID >= col_texture.size()) return;
  TBitmap image;
  if (!Charger_l_image_de_texture(col_texture[item.itemID].son_nom, image)) return;
  const TRect r = item.rcItem;
  HDC source = CreateCompatibleDC(item.hDC);
  HGDIOBJ s = SelectObject(source, image.Handle());
  // Copied unscaled and cropped: a 128 x 64 picture in a row 200 x 32 shows its top 128 x 32.
  BitBlt(item.hDC, r.left, r.top, std::min<int>(r.right - r.left, image.Width()),
         std::min<int>(r.bottom - r.top, image.Height()), source, 0, 0, SRCCOPY);
  // The bitmap belongs to `image`, which is destroyed on return, so it must leave the DC first.
  SelectObject(source, s);
  DeleteDC(source);
}

void Tajouter_un_blob::Ok() {
  Tblob_rec& r = reglages_du_blob;
  r.epaisseur = epaisseur->Get_num_value();
  r.marge_x = offset_horizontal->Get_num_value();
  r.marge_y = offset_vertical->Get_num_value();
  r.texture = Check_une_texture->GetCheck() ? -1 : 0;
  r.cadre = Check_ajouter_un_cadre->GetCheck() ? -1 : 0;
  // Depends on `choisie` alone: a path can be stored with both boxes clear, so `texture` and
  // `cadre` tell whether it counts.
  r.fichier_de_texture = choisie >= 0 ? col_texture[std::size_t(choisie)].son_nom : std::string();
}
