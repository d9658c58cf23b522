/*
 * Runs a dialog that lists the textures of a library, previews the chosen one and puts it on the
 * selected shapes of the drawing. A choice made by the program goes through `choisir`, which posts
 * the same notification as a click in the list; `WMCOMMAND` then notes the picture's name and has
 * the preview prepare the bitmap that painting reads. List rows and `col_string_texture` share
 * their indexes, so a successful addition, renaming or deletion refills both. The textures found
 * on the selection at the opening wait in `stringlist` for Cancel. The registration at the end
 * supplies the callbacks that toggle and refresh the dialog.
 */
#include "dialogs/dialtexture.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "bitmap/forme_bitmap.h"         // Tforme_TBitMap
#include "bitmap/bibliotheque_textures.h"
#include "dialogs/dialogue_attribut.h"   // Basculer_un_dialogue_d_attribut, Calque_des_attributs
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/trace_log.h"
#include "foundation/u_file_select.h"    // Affiche_le_dialogue_de_lecture
#include "foundation/wutil_files.h"
#include "framework/associations.h"      // Ouvrir_avec_de_multiple_programme
#include "framework/help_pages.h"        // setcursor_wait
#include "framework/input_dialog.h"      // TInputDialog
#include "framework/message_box.h"       // MessageBox_PC
#include "framework/status_line.h"       // Unit_status
#include "framework/wmain_services.h"    // MainWindow_selection_changer, wmain_MainWindow_invalidate
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/wformes.h"
#include "platform/gdi/gdi.h"
#include "platform/system/process.h"     // ShellExecuteA
#include "platform/win/clipboard.h"  // OpenClipboard, SetClipboardData
#include "platform/vcl/graphics.h"
#include "platform/win/controls.h"
#include "platform/win/resources.h"  // LoadStringA
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/dialogues_d_attributs.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "view/outils.h"  // Ttool_drawing::Fenetre_de_la_palette
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

// Nil while the dialog is closed. The toggle sets it; `SC_CLOSE`, the destructor and an opening
// that gave no window clear it. It does not own the object, `objet_du_dialogue` does.
TTextureDialog* dialogue_texture = nullptr;

namespace {

constexpr std::int32_t kCommande = 512;
constexpr std::int32_t kAide = 507;
constexpr std::int32_t kNom = 1655;  // "DIALOG_TEXTURE"
// The constructor writes "1" under this key and closing writes "0". The registration hands over
// the same section, key and open value, so they must stay in step.
constexpr const char* kCle = "Afficher les textures";
constexpr std::int32_t kUndoTexture = 1518;
// Same number as the cycle button, without conflict: timer ids arrive in `WMtimer`, control ids in
// `WMCOMMAND`.
constexpr UINT kTimerCycle = 300;
// Cancel gives back the textures of the opening, except around "Aucune texture".
bool restaurer_a_l_annulation = true;

// Owner of the dialog object. Closing clears only `dialogue_texture`; the object stays here until
// the next opening replaces it, so the methods still running during the close keep a valid `this`.
std::unique_ptr<TTextureDialog>& objet_du_dialogue() {
  static std::unique_ptr<TTextureDialog> d;
  return d;
}

std::string nom_du_dialogue() {
  // Zeroed, so that a missing resource gives an empty title instead of garbage.
  char b[100] = {};
  LoadStringA(nullptr, kNom, b, sizeof b);
  return b;
}

// The ".bmp" beside a ".jpg" name.
std::string en_bmp(std::string nom) {
  plaquer_extention(nom, ".bmp");
  return nom;
}

// The library name of a chosen "<name>.jpg".
std::string nom_sans_jpg(const std::string& s) {
  // The test is case-sensitive and wants at least one character before the extension: "bois.jpg"
  // gives "bois", while ".jpg" and "bois.JPG" come back unchanged.
  return s.size() > 4 && s.compare(s.size() - 4, 4, ".jpg") == 0 ? s.substr(0, s.size() - 4) : s;
}

// The picture's file size and resolution on the status line, in blue, for 3.2 s.
void montrer_taille_et_resolution(const std::string& chemin, TBitmap& image) {
  // The size is capped before it is narrowed to 32 bits: a file of 3 GB shows as 2147483647 bytes,
  // not as a negative number.
  Unit_status::Show_the_File_size_and_resolution(
      std::int32_t(std::min<std::int64_t>(taille_du_fichier(chemin), INT32_MAX)), image.Width(), image.Height(), 3200);
}

// A typed name the library refuses: the box says which name and why, so
// that the user can type another.
void nom_refuse(HWND h, const std::string& nom) {
  const std::string texte = "Le nom de texture \u00ab " + nom +
                            " \u00bb n'est pas accept\u00e9 : il doit \u00eatre un nom de fichier du dossier des "
                            "textures (sans \\ / : * ? \" < > | =, sans \"..\", ni blanc ni point \u00e0 la fin, "
                            "100 caract\u00e8res au plus).";
  MessageBox_PC(h, texte.c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace

// `nom` is both the name proposed and the answer. It changes only on OK, so after a cancel the
// caller still has its own value.
bool Ask_nom_texture(TWinbase* owner, std::string& nom) {
  char texte[101] = {};
  // `strncpy` writes no terminator when the name has 100 characters or more; the 101st byte,
  // zeroed above, supplies it.
  std::strncpy(texte, nom.c_str(), 100);
  // The tool options window would stand over the question: it steps aside
  // while the name is asked.
  HWND outils = Disque_window_services() != nullptr && Disque_window_services()->window_outils != nullptr
                    ? Disque_window_services()->window_outils->Fenetre_de_la_palette()
                    : nullptr;
  // Noted before hiding, so that a window the user had already hidden is not brought up after the
  // question.
  const bool cachee = outils != nullptr && IsWindowVisible(outils);
  if (cachee) ShowWindow(outils, SW_HIDE);
  TInputDialog d(owner, "Nom de la texture :", "Nom de la texture :", nullptr, texte, sizeof texte, nullptr, 0, false,
                 false, false);
  const bool ok = d.Execdialog(owner != nullptr ? owner->hwindow : nullptr) == IDOK;
  if (cachee) ShowWindow(outils, SW_SHOW);
  if (ok) nom = texte;
  return ok;
}

// ---- preview ---------------------------------------------------------------------------------

void TTexture_Preview::Preparer(const std::string& choisie) {
  // Cleared first: with no choice the path stays empty, the preview paints only its background and
  // its menu merely beeps.
  pc_full_name_texture.clear();
  if (choisie.empty()) return;
  const TBibliotheque_de_textures b;
  const std::string nom = nom_sans_jpg(choisie);
  // The picture as chosen is the fallback; the bitmap's path replaces it below when that file
  // exists. `Sous_Paint` draws only ".bmp" files, so after a failed conversion the preview stays
  // blank.
  pc_full_name_texture = b.Dossier() + choisie;
  // The first view of a texture makes its bitmap (and drops the JPEG).
  if (file_existe(b.Chemin_jpg(nom)) && !file_existe(b.Chemin_bmp(nom)) && b.Convertir_en_bmp(nom, false)) {
    TBitmap image;
    if (Charger_l_image_de_texture(b.Chemin_bmp(nom), image)) montrer_taille_et_resolution(b.Chemin_bmp(nom), image);
  }
  if (file_existe(b.Chemin_bmp(nom))) pc_full_name_texture = b.Chemin_bmp(nom);
}

void TTexture_Preview::Sous_Paint(HDC dc) {
  TRect r{0, 0, 0, 0};
  GetClientRect(hwindow, &r);
  // The workspace colour first: a smaller picture must not leave the
  // previous one showing round it.
  HBRUSH fond = CreateSolidBrush(GetSysColor(COLOR_APPWORKSPACE));
  FillRect(dc, &r, fond);
  DeleteObject(fond);
  TBitmap image;
  if (extension_minuscule(pc_full_name_texture) == ".bmp" && file_existe(pc_full_name_texture) &&
      Charger_l_image_de_texture(pc_full_name_texture, image)) {
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ s = SelectObject(source, image.Handle());
    // Copied at its own scale from the upper left corner and cut to the window: a 400 x 300
    // picture in a 250 x 250 preview shows its first 250 columns and rows. A smaller picture is
    // not enlarged.
    BitBlt(dc, 0, 0, std::min<int>(r.right, image.Width()), std::min<int>(r.bottom, image.Height()), source, 0, 0,
           SRCCOPY);
    // The bitmap has to leave the memory context before `image` goes out of scope, since GDI does
    // not delete a bitmap that is still selected.
    SelectObject(source, s);
    DeleteDC(source);
    montrer_taille_et_resolution(pc_full_name_texture, image);
  }
}

void TTexture_Preview::menu() {
  if (!file_existe(pc_full_name_texture) || !a_l_extension(pc_full_name_texture, ".bmp")) {
    MessageBeep(0);
    return;
  }
  HMENU m = CreatePopupMenu();
  wutil::Appendmenu(m, MF_STRING, 500, "Insérer");
  wutil::Appendmenu(m, MF_STRING, 501, "Copier");
  wutil::Appendmenu(m, MF_STRING, 502, "Ouvrir l'image");
  wutil::Appendmenu(m, MF_STRING, 503, "Trouver sur le disque");
  // `GetCursorPos` gives screen coordinates, which is what `TrackPopupMenu` expects.
  POINT p{0, 0};
  GetCursorPos(&p);
  // No return flag is passed, so the choice comes back as a WM_COMMAND to this window and is
  // carried out in the `WMCOMMAND` below, not in the dialog's.
  TrackPopupMenu(m, 0, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

void TTexture_Preview::WMLBUTTONDOWN(TMessage&) { menu(); }
void TTexture_Preview::WMRButtonDown(TMessage&) { menu(); }

void TTexture_Preview::WMCOMMAND(TMessage& msg) {
  const std::string& f = pc_full_name_texture;
  switch (LOWORD(msg.WParam)) {
    case 500: {
      TCalque* c = Calque_des_attributs();
      auto image = std::make_unique<TBitmap>();
      if (c == nullptr || !Charger_l_image_de_texture(f, *image) || image->Width() <= 0) return;
      // The inserted picture is 5000 units wide (1000 to 6000) and keeps its proportions: 800 x
      // 600 pixels give a height of 3750, hence a bottom edge at 4750. The width test above also
      // keeps this division from dividing by zero.
      const std::int32_t h = std::int32_t(5000.0 * image->Height() / image->Width());
      // `release` hands the bitmap over to the new shape; from here the `unique_ptr` no longer
      // frees it.
      auto* s = new Tforme_TBitMap(1000, 1000, 6000, 1000 + h, image.release(), 0, "", 12, "arial", 0, f);
      c->metalist::insert(s);
      // The former selection is dropped so that the inserted picture, taken at the last index, is
      // the only element selected.
      c->vide_selection();
      c->addindex(c->count() - 1);
      wmain_MainWindow_invalidate();
      Trace_log("Insérer l'image", f);
      break;
    }
    case 501: {
      TBitmap image;
      if (Charger_l_image_de_texture(f, image) && OpenClipboard(hwindow)) {
        EmptyClipboard();
        // Once the clipboard has accepted the bitmap, the system owns it, and `image` must let go
        // of the handle or it would destroy it. After a refusal `image` keeps it and frees it as
        // usual.
        if (SetClipboardData(CF_BITMAP, image.Handle()) != nullptr) image.ReleaseHandle();
        CloseClipboard();
      }
      Trace_log("Copier dans le presse-papier", f);
      break;
    }
    case 502:
      Ouvrir_avec_de_multiple_programme(hwindow, ".bmp", f, 0, 0);
      Trace_log("Ouvrir avec de multiple programme", f);
      break;
    case 503:
      // With "/select," Explorer opens the folder with the file highlighted, instead of opening
      // the file itself.
      ShellExecuteA(hwindow, "open", "explorer", ("/select," + f).c_str(), nullptr, 1);
      Trace_log("Trouver sur le disque", f);
      break;
    default:
      break;
  }
}

// ---- dialog -----------------------------------------------------------------------------------

TTextureDialog::TTextureDialog(TWinbase* owner)
    : Tancestor_of_owner_liste_dialog(owner, nom_du_dialogue().c_str(), kAide) {
  list_texture = new TListBox(this, 101, 100, 0);
  un_boubon_cycle = new Tbutton(this, 300, 0);
  une_texture_preview = new TTexture_Preview(this, 2000, 0);
  new TGroupebox(this, 800, 275);
  Ecrire_l_etat_ouvert("Attributs", kCle, "1");
}

TTextureDialog::~TTextureDialog() {
  // The test matters when a new dialog replaces an old one: the old object's destructor must not
  // wipe a pointer that designates another dialog.
  if (dialogue_texture == this) dialogue_texture = nullptr;
}

// Rebuilds the names and the rows together, in one order, because the other methods use a row
// number directly as an index into `col_string_texture`. The selection goes with the old rows, so
// callers choose a row again or clear the chosen name.
void TTextureDialog::Lecture_fichier_texture() {
  list_texture->ClearList();
  col_string_texture = TBibliotheque_de_textures().Lecture_fichier_texture();
  for (const auto& n : col_string_texture) list_texture->AddString(n.c_str());
}

void TTextureDialog::Setupwindow() {
  // The base comes first: filling the list and `GetDlgItem` need the controls to have their
  // windows.
  Tancestor_of_owner_liste_dialog::Setupwindow();
  Lecture_fichier_texture();
  if (col_string_texture.empty()) ShowWindow(GetDlgItem(hwindow, 300), SW_HIDE);
  // Taken in selection order, since `restaurer` pairs these entries with the selected shapes by
  // position.
  stringlist.clear();
  if (TCalque* c = Calque_des_attributs())
    for (std::int32_t i = 0; i < c->count_sel(); ++i)
      if (TForme* f = c->formindex(i)) stringlist.push_back(f->texture);
  Actualisation();
  // Id 0 matches no case of `WMCOMMAND`; the command serves to run its last lines, which enable or
  // grey buttons 410 and 420. Being posted, it comes after the selection change that
  // `Actualisation` may have posted.
  Post_Commande(0, 0);
}

// Makes the list follow the last selected shape. Without a selection, without a texture on that
// shape, or when no name of the library occurs in its path, the current choice stays.
void TTextureDialog::Actualisation() {
  TCalque* c = Calque_des_attributs();
  TForme* f = c != nullptr ? c->last_selection() : nullptr;
  if (f == nullptr || f->texture.empty()) return;
  for (std::size_t i = 0; i < col_string_texture.size(); ++i)
    if (f->texture.find(col_string_texture[i]) != std::string::npos) {
      choisir(std::int32_t(i));
      return;
    }
}

// Windows sends no LBN_SELCHANGE for a selection made by program, so it is posted here. The chosen
// name and the preview therefore change when the message is handled, not yet when this method
// returns.
void TTextureDialog::choisir(std::int32_t index) {
  list_texture->SetSelIndex(index);
  Post_Commande(MAKEWPARAM(101, LBN_SELCHANGE), 0);
}

// The chosen name is kept with ".jpg", but shapes receive the bitmap: "bois.jpg" gives the library
// folder followed by "bois.bmp". The path is only built here; whether the file exists is for the
// caller to check.
std::string TTextureDialog::Chemin_de_la_texture_choisie() const {
  if (pc_texture_in_paint.empty()) return "";
  return en_bmp(TBibliotheque_de_textures().Dossier() + pc_texture_in_paint);
}

void TTextureDialog::Appliquer_ce_fichier() {
  TCalque* c = Calque_des_attributs();
  const std::string chemin = Chemin_de_la_texture_choisie();
  // The bitmap is normally made when the texture is previewed. If it is not there, the shapes keep
  // the texture they have.
  if (c == nullptr || chemin.empty() || !file_existe(chemin)) return;
  for (std::int32_t i = 0; i < c->count_sel(); ++i)
    if (TForme* f = c->formindex(i)) f->Appliquer_cette_texture(chemin);
  // A texture paints inside its shape: the selection's area of the view,
  // and the second-screen view.
  if (Disque_window_services() != nullptr)
    Disque_window_services()->Invalide_seulement_le_rectangle_de_la_selection(true, false);
  else
    wmain_MainWindow_invalidate();
}

void TTextureDialog::restaurer() {
  TCalque* c = Calque_des_attributs();
  if (c == nullptr) return;
  bool signale = false;  // one report for the selection
  // Shape i takes back entry i of `stringlist`. With three entries and five shapes selected,
  // shapes 4 and 3 are passed over and shapes 2 to 0 are restored.
  for (std::int32_t i = c->count_sel() - 1; i >= 0; --i) {
    // The `try` stands inside the loop so that a failure on one shape does not keep the remaining
    // ones from being restored.
    try {
      if (TForme* f = c->formindex(i); f != nullptr && std::size_t(i) < stringlist.size())
        f->Appliquer_cette_texture(stringlist[std::size_t(i)]);
    } catch (...) {
      // That shape keeps what it has.
      if (!signale) Signaler_l_echec("Restauration de la texture d'un élément");
      signale = true;
    }
  }
  wmain_MainWindow_invalidate();
}

void TTextureDialog::Ajouter_une_texture_depuis(const std::string& fichier) {
  std::string nom = nom_sans_dossier(fichier);
  // Only ".jpg" is taken off the proposed name; a file with another extension is proposed with it.
  if (a_l_extension(nom, ".jpg")) nom.resize(nom.size() - 4);
  if (!Ask_nom_texture(this, nom)) return;
  bool deplace = false;
  // The folder that can be written to may differ from the one used so far; `deplace` tells so, and
  // the user then learns the new place.
  TBibliotheque_de_textures b(Dossier_de_la_bibliotheque_modifiable(deplace));
  if (deplace) Unit_status::Show_a_message(("La bibliothèque de textures est maintenant dans " + b.Dossier()).c_str(), 6000,
                                0x0000FF, 0);
  std::string echec;
  // Copying a large picture takes a while.
  const HCURSOR avant = setcursor_wait();
  const TResultat_texture r = b.Ajoute_cette_texture(fichier, nom, &echec);
  // Put back before the result is examined, so that an error box does not come up under the wait
  // cursor.
  SetCursor(avant);
  switch (r) {
    case TResultat_texture::nom_refuse:
      nom_refuse(hwindow, nom);
      return;
    case TResultat_texture::copie_impossible:
    case TResultat_texture::ecriture_impossible:
      // The picture or the list that could not be written, and why.
      MessageBox_PC(hwindow, echec.c_str(), MB_OK | MB_ICONERROR);
      return;
    default:
      break;
  }
  Lecture_fichier_texture();
  for (std::size_t i = 0; i < col_string_texture.size(); ++i)
    if (col_string_texture[i].find(nom) != std::string::npos) choisir(std::int32_t(i));
}

void TTextureDialog::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t notification = HIWORD(msg.WParam);
  // Restoring and applying both come before the base handler, which may close the dialog on these
  // ids.
  if (id == IDCANCEL && restaurer_a_l_annulation) restaurer();
  if (id == IDOK) Appliquer_ce_fichier();
  Tancestor_of_owner_liste_dialog::WMCOMMAND(msg);
  switch (id) {
    case 101:
      if (notification == LBN_SELCHANGE) {
        const std::int32_t i = list_texture->GetSelIndex();
        // Without a valid row the previous name stays, and the preview is prepared from it again.
        if (i >= 0 && std::size_t(i) < col_string_texture.size())
          pc_texture_in_paint = col_string_texture[std::size_t(i)] + ".jpg";
        une_texture_preview->Preparer(pc_texture_in_paint);
        // No erasing is asked for: `Sous_Paint` fills the whole client area itself, and erasing
        // first would only flicker.
        if (une_texture_preview->hwindow != nullptr) InvalidateRect(une_texture_preview->hwindow, nullptr, FALSE);
        // The row was drawn before its first view made the bitmap it shows.
        if (RECT ligne{}; i >= 0 && list_texture->hwindow != nullptr &&
                          SendMessageA(list_texture->hwindow, LB_GETITEMRECT, WPARAM(i), LPARAM(&ligne)) != LB_ERR)
          InvalidateRect(list_texture->hwindow, &ligne, FALSE);
      }
      break;
    case 200:
      if (TCalque* c = Calque_des_attributs()) c->Appliquer_une_texture("");
      wmain_MainWindow_invalidate();
      // The dialog is closed through Cancel, which would give back the very textures just removed;
      // the flag prevents it. The command has to be sent, not posted, because the flag is raised
      // again right after.
      restaurer_a_l_annulation = false;
      Send_Commande(IDCANCEL, 0);
      restaurer_a_l_annulation = true;
      break;
    case 300:
      if (un_timer) {
        Kill_timer(kTimerCycle);
        un_timer = false;
        un_boubon_cycle->SetCaption("Cycle");
      } else if (!col_string_texture.empty()) {
        // `un_timer` takes the result of the call: if no timer could be set, it stays false and
        // the next click tries again rather than stopping a timer that does not exist.
        un_timer = Set_Timer(kTimerCycle, 444);
        un_boubon_cycle->SetCaption("Stop");
      }
      break;
    case 400: {
      // The buffer goes in holding the filter shown as file name and comes back with the chosen
      // file.
      char nom[kTailleNomEnregistrement] = "*.jpg";
      std::int32_t filtre = 1;
      const std::string dossier = TServices_de_la_fenetre::Lecture_du_chemin("jpg");
      if (Affiche_le_dialogue_de_lecture(hwindow, nom, dossier.c_str(),
                                         "Fichiers JPEG *.jpg\0*.jpg\0Tous les fichiers *.*\0*.*\0", "jpg", false,
                                         sizeof nom, "Ouvrir", filtre)) {
        TServices_de_la_fenetre::Enregistrer_ce_chemin("jpg", nom);
        if (file_existe(nom)) Ajouter_une_texture_depuis(nom);
      }
      break;
    }
    case 410: {
      const std::int32_t i = list_texture->GetSelIndex();
      if (i < 0 || std::size_t(i) >= col_string_texture.size()) break;
      // A copy, because the question overwrites it, while `Renommer` needs the old name as well as
      // the new one.
      std::string nouveau = col_string_texture[std::size_t(i)];
      if (!Ask_nom_texture(this, nouveau)) break;
      bool deplace = false;
      TBibliotheque_de_textures b(Dossier_de_la_bibliotheque_modifiable(deplace));
      std::string echec;
      const TResultat_texture r = b.Renommer(col_string_texture[std::size_t(i)], nouveau, &echec);
      if (r == TResultat_texture::nom_refuse) nom_refuse(hwindow, nouveau);
      if (r == TResultat_texture::ecriture_impossible) MessageBox_PC(hwindow, echec.c_str(), MB_OK | MB_ICONERROR);
      if (r == TResultat_texture::fait) {
        Lecture_fichier_texture();
        // Choosing the same row again posts a selection change, which puts the new name into
        // `pc_texture_in_paint` and the preview.
        choisir(i);
      }
      break;
    }
    case 420: {
      const std::int32_t i = list_texture->GetSelIndex();
      if (i < 0 || std::size_t(i) >= col_string_texture.size()) break;
      // The question names the texture it would delete.
      if (MessageBox_printf(hwindow, 8260, MB_YESNO | MB_ICONQUESTION, col_string_texture[std::size_t(i)].c_str()) !=
          IDYES)
        break;
      bool deplace = false;
      TBibliotheque_de_textures b(Dossier_de_la_bibliotheque_modifiable(deplace));
      std::string echec;
      const TResultat_texture r = b.Supprimer(col_string_texture[std::size_t(i)], &echec);
      if (r == TResultat_texture::ecriture_impossible) MessageBox_PC(hwindow, echec.c_str(), MB_OK | MB_ICONERROR);
      if (r == TResultat_texture::fait) {
        Lecture_fichier_texture();
        // Forgotten along with the file; otherwise `Chemin_de_la_texture_choisie` would go on
        // naming the deleted texture. The refilled list has no selection, so the end of this
        // method greys buttons 410 and 420.
        pc_texture_in_paint.clear();
        une_texture_preview->Preparer("");
        if (une_texture_preview->hwindow != nullptr) InvalidateRect(une_texture_preview->hwindow, nullptr, TRUE);
      }
      break;
    }
    case 510:
      // Applies without going through IDOK. Cancel afterwards still gives back the textures of the
      // opening, because `stringlist` is not renewed here.
      Appliquer_ce_fichier();
      break;
    default:
      break;
  }
  // The command may just have closed the dialog, and then there are no buttons left to update.
  if (hwindow != nullptr) {
    const bool choisi = list_texture->GetSelIndex() >= 0;
    EnableWindow(GetDlgItem(hwindow, 410), choisi ? TRUE : FALSE);
    EnableWindow(GetDlgItem(hwindow, 420), choisi ? TRUE : FALSE);
  }
}

void TTextureDialog::WMtimer(TMessage& msg) {
  if (msg.WParam != kTimerCycle || col_string_texture.empty()) return;
  const std::int32_t i = list_texture->GetSelIndex();
  // Wraps round at the end: with three textures the rows go 0, 1, 2, 0. Without a selection the
  // index is -1, so the cycle starts at row 0.
  choisir(i + 1 >= std::int32_t(col_string_texture.size()) ? 0 : i + 1);
}

void TTextureDialog::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the four low bits of a system command internally, so they are masked off: 0xF063
  // still counts as `SC_CLOSE` (0xF060).
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    // Stopped while the window still exists, since the timer belongs to it.
    if (un_timer) Kill_timer(kTimerCycle);
    un_timer = false;
    dialogue_texture = nullptr;
    if (auto* w = dynamic_cast<TServices_de_la_fenetre*>(parent); w != nullptr && w->wmsg.col_dessin != nullptr)
      w->wmsg.col_dessin->Annul_Action(kUndoTexture, TK_Afficher_le_temps);
    MainWindow_selection_changer();
    Ecrire_l_etat_ouvert("Attributs", kCle, "0");
  }
  // Comes last: the base carries out the close, and the lines above still need the dialog and its
  // parent.
  Tancestor_of_owner_liste_dialog::WMSYSCOMMAND(msg);
}

void TTextureDialog::WMMEASUREITEM(TMessage& msg) {
  // The row height in pixels, for the name and a strip of the texture beside it.
  if (auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam)) m->itemHeight = 40;
  msg.Result = 1;
}

void TTextureDialog::Drawitem(DRAWITEMSTRUCT& item) {
  // The preview is an owner-drawn control too: its paint comes here, and
  // drawn as a list row it showed the first texture whatever was chosen.
  if (une_texture_preview != nullptr && item.hwndItem != nullptr && item.hwndItem == une_texture_preview->hwindow) {
    une_texture_preview->Sous_Paint(item.hDC);
    return;
  }
  // `itemID` is unsigned: the -1 that Windows sends for an empty list becomes 4294967295 and stops
  // here, as does any row past the names.
  if (item.itemID >= col_string_texture.size()) return;
  const std::string& nom = col_string_texture[item.itemID];
  TRect r = item.rcItem;
  // `ETO_OPAQUE` fills the whole row, not just the text's area, so nothing of an earlier drawing
  // remains beside the name or round a small picture.
  ExtTextOutA(item.hDC, r.left + 6, r.top + 2, ETO_OPAQUE | ETO_CLIPPED, &r, nom.c_str(), UINT(nom.size()), nullptr);
  const TBibliotheque_de_textures b;
  TBitmap image;
  // A texture not yet viewed may have no bitmap; its row then shows the name alone.
  if (file_existe(b.Chemin_bmp(nom)) && Charger_l_image_de_texture(b.Chemin_bmp(nom), image)) {
    HDC source = CreateCompatibleDC(item.hDC);
    HGDIOBJ s = SelectObject(source, image.Handle());
    // The picture starts 102 pixels from the left and is cut to what remains of the row: in a row
    // 300 wide and 40 high, a 256 x 256 texture shows 198 x 40 pixels.
    BitBlt(item.hDC, r.left + 102, r.top, std::min<int>(r.right - r.left - 102, image.Width()),
           std::min<int>(r.bottom - r.top, image.Height()), source, 0, 0, SRCCOPY);
    SelectObject(source, s);
    DeleteDC(source);
  }
}

void Inscrire_le_dialogue_texture() {
  TDialogue_d_attribut d;
  d.commande = kCommande;
  d.id_aide = kAide;
  d.rang = 160;
  d.section = "Attributs";
  d.cle = kCle;
  d.valeur_ouverte = "1";
  // One command both opens and closes: an open dialog is handed over to be closed, otherwise the
  // function passed along builds a new one for the owner it is given.
  d.basculer = [](TDisque_window&) {
    if (dialogue_texture != nullptr) {
      Basculer_un_dialogue_d_attribut(dialogue_texture, true, nullptr);
      return;
    }
    Basculer_un_dialogue_d_attribut(nullptr, false, [](TWinbase* owner) -> TAnc_Dialog* {
      auto& objet = objet_du_dialogue();
      // The new dialog is built first, then the assignment destroys the previous one.
      // `dialogue_texture` is set only after that, so the old destructor cannot clear it.
      objet = std::make_unique<TTextureDialog>(owner);
      dialogue_texture = objet.get();
      return objet.get();
    });
    // An object without a window means that the opening failed. The pointer is cleared so that
    // `ouvert` answers no and the next command tries again instead of closing.
    if (dialogue_texture != nullptr && dialogue_texture->hwindow == nullptr) dialogue_texture = nullptr;
  };
  d.recharger = [] {
    // The object exists before its window does, and `Actualisation` needs the list's window to
    // select a row.
    if (dialogue_texture != nullptr && dialogue_texture->hwindow != nullptr) dialogue_texture->Actualisation();
  };
  d.ouvert = [] { return dialogue_texture != nullptr; };
  Inscrire_le_dialogue_d_attribut(std::move(d));
}
