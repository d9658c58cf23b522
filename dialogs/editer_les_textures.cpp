// The texture editor of the pop-up bars' options menu.

#include "dialogs/editer_les_textures.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "bitmap/bibliotheque_textures.h"
#include "bitmap/menu_texture.h"         // Charger_une_texture
#include "foundation/echec_signale.h"     // Signaler_l_echec
#include "foundation/table_des_chaines.h" // Texte_de_la_chaine
#include "foundation/u_file_select.h"     // Affiche_le_dialogue_de_lecture
#include "framework/message_box.h"
#include "panels/barre_popup.h"           // services_des_barres_popup, the bars
#include "panels/barre_textures.h"        // Initialisation_and_Read_the_texture_files
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"
#include "platform/win/dialogs.h"         // GetDlgItem
#include "view/ecriture_d_un_export.h"    // Ecrire_en_signalant_l_echec

namespace {

// Accepts both kinds of separator; a name without one is returned whole.
std::string nom_du_fichier(const std::string& chemin) {
  const std::size_t s = chemin.find_last_of("\\/");
  return s == std::string::npos ? chemin : chemin.substr(s + 1);
}

}  // namespace

std::vector<TTexture_name> Lire_les_entrees_de_textures(const std::string& dossier) {
  std::vector<TTexture_name> r;
  for (const std::string& l : TBibliotheque_de_textures(dossier).Lignes()) {
    std::string chemin, libelle;
    // Lines that do not decode are left out of the entries. Since saving writes the entries alone,
    // such lines are gone from the file after the next save.
    if (decode_son_nom(dossier, l, chemin, libelle)) r.push_back({chemin, libelle});
  }
  return r;
}

std::vector<std::string> Lignes_des_entrees(const std::vector<TTexture_name>& entrees) {
  std::vector<std::string> r;
  for (const TTexture_name& e : entrees) {
    // A picture "bois.bmp" with the POV-Ray texture "T_Bois" becomes "bois=T_Bois". A name without
    // "." gives no line, and the end mark is written even for an empty list.
    const std::string f = nom_du_fichier(e.son_nom);
    const std::size_t p = f.find('.');
    if (p == std::string::npos) continue;
    r.push_back(f.substr(0, p) + "=" + e.nom_pov);
  }
  r.push_back("*EOF");
  return r;
}

TDial_editer_les_textures::TDial_editer_les_textures(TWinbase* owner)
    : Tdialog_with_owner_liste_dialog(owner, Texte_de_la_chaine(1943).c_str(), 1179),
      dossier_(Dossier_de_la_bibliotheque()) {
  list_texture = new TListBox(this, 1000, 0, 0);
}

void TDial_editer_les_textures::Setupwindow() {
  Tdialog_with_owner_liste_dialog::Setupwindow();
  liste_des_textures = Lire_les_entrees_de_textures(dossier_);
  Remplir_la_liste();
  // A command with id 0 matches no button; it runs WMCOMMAND once just to set the enabled state of
  // buttons 4 and 5.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
}

void TDial_editer_les_textures::Remplir_la_liste() {
  if (list_texture->hwindow == nullptr) return;
  list_texture->ClearList();
  // Rows are added in the order of the vector because Drawitem uses the row number as an index
  // into it. A change to liste_des_textures must therefore be followed by this method.
  for (std::size_t i = 0; i < liste_des_textures.size(); ++i) list_texture->AddFicelle(liste_des_textures[i].son_nom);
}

void TDial_editer_les_textures::WMMEASUREITEM(TMessage& msg) {
  if (auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam)) m->itemHeight = 48;
  msg.Result = 1;
}

void TDial_editer_les_textures::Drawitem(DRAWITEMSTRUCT& item) {
  // For an empty list Windows can send an item number of -1, which as an unsigned value is beyond
  // any size and is stopped here too.
  if (item.itemID >= liste_des_textures.size()) return;
  TBitmap image;
  if (!Charger_l_image_de_texture(liste_des_textures[item.itemID].son_nom, image)) return;
  const TRect& r = item.rcItem;
  HDC m = CreateCompatibleDC(item.hDC);
  HGDIOBJ a = SelectObject(m, image.Handle());
  // Copied without scaling, so a picture larger than the row shows its top left part.
  BitBlt(item.hDC, r.left, r.top, r.right - r.left, r.bottom - r.top, m, 0, 0, SRCCOPY);
  // The picture must leave the device context before both are released: GDI does not delete a
  // bitmap that is still selected.
  SelectObject(m, a);
  DeleteDC(m);
}

bool TDial_editer_les_textures::Save_the_texture_file() {
  std::string echec;
  if (TBibliotheque_de_textures(dossier_).Ecrire_les_lignes(Lignes_des_entrees(liste_des_textures), &echec)) return true;
  // The old list stays whole; the user learns the change was not kept, and
  // which file refused it and why.
  MessageBox_PC(hwindow, (Texte_de_la_chaine(8363) + "\n" + echec).c_str(), MB_OK | MB_ICONERROR);
  return false;
}

bool TDial_editer_les_textures::Inserer_une_image_pixeliser(const std::string& fichier) {
  if (fichier.find("jpg") == std::string::npos && fichier.find("jpeg") == std::string::npos) return false;
  std::string nom = nom_du_fichier(fichier);
  // Cut at the first ".", just as Lignes_des_entrees does, so that the name in the list and the
  // file on disk agree: "bois.clair.jpg" gives "bois.bmp" and the line "bois=".
  const std::size_t p = nom.find('.');
  if (p != std::string::npos) nom = nom.substr(0, p);
  if (!Nom_de_texture_valide(nom)) return false;
  // The name is appended directly, so dossier_ has to end with a separator.
  const std::string cible = dossier_ + nom + ".bmp";
  TBitmap image;
  try {
    Charger_une_texture(fichier, &image);
    // Thrown so that an empty picture takes the same path as a failed load: one message, then
    // false.
    if (image.Empty()) throw std::runtime_error("image vide ou illisible");
  } catch (...) {
    // The list stays as it was; the user learns why the picture is not in it.
    Signaler_l_echec("Ajout de la texture \xC2\xAB " + fichier + " \xC2\xBB");
    return false;
  }
  // A picture already there under that name stays whole when the new one
  // cannot be written; the list then stays as it was too.
  if (!Ecrire_en_signalant_l_echec(cible, [&](const std::string& t) { image.SaveToFile(t); })) return false;
  // Reached only once the file has been written, so the list gains no entry without its picture.
  // The POV-Ray texture starts out empty.
  liste_des_textures.push_back({cible, std::string()});
  Remplir_la_liste();
  return true;
}

// Removes the entry alone; the picture file stays in the folder. Without a selection nothing
// happens.
void TDial_editer_les_textures::Supprimer_une_image() {
  const std::int32_t i = list_texture->GetSelIndex();
  if (i < 0 || i >= std::int32_t(liste_des_textures.size())) return;
  liste_des_textures.erase(liste_des_textures.begin() + i);
  Remplir_la_liste();
}

// Refilling the list loses the selection, so callers pass the row to select again, or -1 for none.
// Saving comes before reloading, because the library is read back from the folder and the bars are
// then refreshed from it.
void TDial_editer_les_textures::apres_un_changement(std::int32_t selection) {
  if (selection >= 0) list_texture->SetSelIndex(selection);
  Save_the_texture_file();
  Initialisation_and_Read_the_texture_files(dossier_);
  Rafraichir_les_barres_popup();
}

void TDial_editer_les_textures::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = std::int32_t(msg.WParam & 0xFFFF);
  // Id 1 is OK: the list is written while the window still exists to own an error message, since
  // the base class may close it.
  if (id == 1) Save_the_texture_file();
  Tdialog_with_owner_liste_dialog::WMCOMMAND(msg);
  if (hwindow == nullptr) return;
  const std::int32_t i = list_texture->GetSelIndex();
  const std::int32_t n = std::int32_t(liste_des_textures.size());
  switch (id) {
    case 3: {
      char nom[1025] = {0};
      std::int32_t index = 1;
      // The filter holds pairs of description and pattern separated by null characters, and the
      // literal's own final null supplies the closing double one. The picture is converted only if
      // a file was chosen.
      if (Affiche_le_dialogue_de_lecture(hwindow, nom, dossier_.c_str(), "Fichier image Jpg   *.jpg\0*.jpg\0", "jpg",
                                         false, sizeof nom, "Ouvrir", index) &&
          Inserer_une_image_pixeliser(nom))
        apres_un_changement(-1);
      break;
    }
    case 4:
      // The first row cannot go up, and i = 0 or -1 fails the test. The moved entry stays
      // selected: from row 2 it is followed to row 1.
      if (i > 0 && i < n) {
        std::swap(liste_des_textures[std::size_t(i)], liste_des_textures[std::size_t(i - 1)]);
        Remplir_la_liste();
        apres_un_changement(i - 1);
      }
      break;
    case 5:
      if (i >= 0 && i + 1 < n) {
        std::swap(liste_des_textures[std::size_t(i)], liste_des_textures[std::size_t(i + 1)]);
        Remplir_la_liste();
        apres_un_changement(i + 1);
      }
      break;
    case 6:
      if (i >= 0 && i < n) {
        Supprimer_une_image();
        apres_un_changement(-1);
      }
      break;
    default:
      break;
  }
  // Read again because the commands above may have moved or removed the row. This part runs after
  // selection notifications as well, so the buttons follow the list: with three entries and row 0
  // selected, 4 is disabled and 5 enabled.
  const std::int32_t s = list_texture->GetSelIndex();
  EnableWindow(GetDlgItem(hwindow, 4), s > 0 ? TRUE : FALSE);
  EnableWindow(GetDlgItem(hwindow, 5), s >= 0 && s + 1 < std::int32_t(liste_des_textures.size()) ? TRUE : FALSE);
}

void Installer_l_editeur_de_textures() {
  // The bars reach the editor through this hook, which returns true for OK alone. A null bar opens
  // the dialog without a parent window.
  services_des_barres_popup.editeur_de_textures = [](TWinbase* barre) {
    TDial_editer_les_textures d(barre);
    return d.Execdialog(barre != nullptr ? barre->hwindow : nullptr) == IDOK;
  };
}
