// The file properties dialog.
#include "files/propriete_du_fichier.h"

#include <cstdint>
#include <limits>
#include <string>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/unity.h"        // Convertir_ce_numerique_en_string_separer_par_des_points
#include "foundation/uregedit.h"     // RegGetPrivateProfileInt
#include "foundation/wutil_files.h"  // file_size, file_existe
#include "framework/associations.h"  // Ouvrir_avec_de_multiple_programme
#include "framework/message_box.h"   // MessageBox_printf
#include "framework/status_line.h"   // Unit_status
#include "framework/wcontrol.h"      // Tcheckbox, Tstatic, TGroupebox
#include "model/col_plan.h"          // tcol_plan
#include "model/document_export_services.h"  // Nom_du_document
#include "platform/system/process.h"  // ShellExecuteA
#include "platform/vcl/sysutils.h"   // FileGetAttr, FileSetAttr, FileAge
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services

namespace {

// The template number goes to ThelpDialog. The help context is also tested by Print_file_propriete
// before the dialog is built, so both uses must keep the same value.
constexpr std::int32_t kNomDuDialogue = 1679;
constexpr std::int32_t kAide = 1134;
// Text fields filled by Setupwindow through texte. These numbers must match the controls of the
// dialog template.
constexpr int kChemin = 100, kTaille = 101, kDate = 102, kVersions = 103, kCalques = 104, kElements = 105,
              kGroupes = 106, kTotal = 107;
constexpr int kLectureSeule = 200, kCache = 201, kArchive = 202;
constexpr int kLocaliser = 1000, kEditer = 1001;
constexpr const char* kVide = "u_object.global_nom_string_du_code_source";

void texte(HWND dlg, int id, const std::string& t) { SetDlgItemTextA(dlg, id, t.c_str()); }

// Turns a byte count into text with its digits in groups. A value of -1 stands for "no file" and
// gets a literal text; larger values take one of two grouping helpers according to whether they
// fit in 32 bits.
std::string taille_groupee(std::int64_t octets) {
  // Tested first because -1 is also below the 32-bit limit and would otherwise be grouped like a
  // real size.
  if (octets == -1) return "File size=-1";
  // 2147483647 still takes this branch; 2147483648 is the first size that goes on to the next one.
  if (octets <= std::numeric_limits<std::int32_t>::max())
    return Convertir_ce_numerique_en_string_separer_par_des_points(std::int32_t(octets), true);
  // Past 2 GB the 32-bit grouping cannot hold it: same groups, blanks.
  std::string t = avec_des_points(octets);
  for (char& c : t)
    if (c == '.') c = ' ';
  return t;
}

}  // namespace

// Only builds the control objects and stores what to show; nothing is read from disk before
// Setupwindow. The path is copied into fichier_, but dessin_ is a bare pointer, so the drawing
// must outlive the dialog.
TDialogue_propriete_du_fichier::TDialogue_propriete_du_fichier(TWinbase* owner, const std::string& fichier,
                                                               tcol_plan* dessin)
    : ThelpDialog(owner, kNomDuDialogue, kAide), fichier_(fichier), dessin_(dessin) {
  lecture_seule = new Tcheckbox(this, kLectureSeule, 0);
  cache = new Tcheckbox(this, kCache, 0);
  archive = new Tcheckbox(this, kArchive, 0);
  // Identifiers 10 to 18 inclusive, nine fixed texts whose objects are not kept because nothing
  // here changes them later.
  for (int id = 10; id <= 18; ++id) Tstatic::create_identifiant(this, id);
  new TGroupebox(this, 20, 0, 70, false);
}

// The base call comes first, since the fields and boxes below are reached through window handles.
// Each field is then filled separately, so a failing one does not stop the others.
void TDialogue_propriete_du_fichier::Setupwindow() {
  ThelpDialog::Setupwindow();
  HWND dlg = hwindow;
  // A dot counts as an extension only after the last separator. For "C:\a.b\plan" the separator is
  // at 6 and the dot at 4, so the result is empty; for "C:\a.b\plan.ato" the dot is at 11 and
  // gives ".ato".
  const std::size_t barre = fichier_.find_last_of("\\/");
  const std::size_t point = fichier_.rfind('.');
  extension_du_fichier_des_propriete =
      point != std::string::npos && (barre == std::string::npos || point > barre) ? fichier_.substr(point) : "";
  EnableWindow(GetDlgItem(dlg, kEditer), extension_du_fichier_des_propriete == ".ato");

  texte(dlg, kChemin, fichier_.empty() ? std::string(kVide) + " = \"\"" : fichier_);
  // The value arrives as a callable and is computed inside the try. Passing a ready value would
  // let its exception escape before this function could catch it.
  auto remplir = [&](int id, auto valeur) {
    try {
      texte(dlg, id, valeur());
    } catch (const std::exception&) {
      // The field shows "?" and the status line the file and the cause.
      Signaler_l_echec("Propriétés de « " + fichier_ + " »");
      texte(dlg, id, "?");
    }
  };
  // An empty path never reaches file_size: -1 is passed on and takes the literal branch of
  // taille_groupee.
  remplir(kTaille, [&] { return taille_groupee(fichier_.empty() ? -1 : file_size(fichier_)); });
  // The return type is written out because the branches yield both a literal and a string, from
  // which a lambda cannot deduce one type.
  remplir(kDate, [&]() -> std::string {
    if (fichier_.empty() || !file_existe(fichier_)) return "?";
    const int age = FileAge(fichier_);
    return age == -1 ? "?" : DateTimeToStr(FileDateToDateTime(age));
  });
  remplir(kVersions, [&] { return std::to_string(RegGetPrivateProfileInt("fileindex", fichier_.c_str(), 0)); });
  // Tests the drawing before calling f, which is why the lambdas below can use dessin_ without a
  // test of their own.
  auto compte = [&](auto f) -> std::string {
    if (dessin_ == nullptr) return "?";
    return std::to_string(f());
  };
  remplir(kCalques, [&] { return compte([&] { return dessin_->compte_tout_les_plans(); }); });
  remplir(kElements, [&] { return compte([&] { return dessin_->Compte_tout(false); }); });
  remplir(kGroupes, [&] { return compte([&] { return dessin_->Compte_tout_les_groupes(); }); });
  // Elements plus groups, counted afresh: 12 elements and 3 groups show 15. Layers are not part of
  // the total.
  remplir(kTotal, [&] { return compte([&] { return dessin_->Compte_tout(false) + dessin_->Compte_tout_les_groupes(); }); });

  const int attributs = fichier_.empty() ? -1 : FileGetAttr(fichier_);
  // -1 has all its bits set, so without this flag an unreadable file would show the three boxes
  // checked.
  const bool lisibles = attributs != -1;
  lecture_seule->is_checked = lisibles && (attributs & faReadOnly) ? -1 : 0;
  cache->is_checked = lisibles && (attributs & faHidden) ? -1 : 0;
  archive->is_checked = lisibles && (attributs & faArchive) ? -1 : 0;
  EnableWindow(lecture_seule->hwindow, lisibles);
  // Hidden and archive have no attribute here but the name and the kind of
  // entry: they are shown, never changed.
  cache->is_gray = archive->is_gray = -1;
  EnableWindow(cache->hwindow, FALSE);
  EnableWindow(archive->hwindow, FALSE);
  // The states were written straight into the fields, so each box is invalidated to be drawn with
  // its new state.
  for (Tcheckbox* c : {lecture_seule, cache, archive}) InvalidateRect(c->hwindow, nullptr, FALSE);
}

void TDialogue_propriete_du_fichier::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  // The base handler may have closed the dialog; its controls must not be touched after that.
  if (hwindow == nullptr || !IsWindow(hwindow)) return;
  switch (LOWORD(msg.WParam)) {
    case kLectureSeule: {
      // Read again at the click instead of reused from Setupwindow, so that only the read-only bit
      // changes and the other attributes keep their current values.
      const int attributs = FileGetAttr(fichier_);
      if (attributs == -1) break;
      const bool coche = lecture_seule->is_checked != 0;
      // A refused change is said and the box shows the file's state again:
      // it must not claim a protection the file does not have.
      if (const int erreur = FileSetAttr(fichier_, coche ? (attributs | faReadOnly) : (attributs & ~faReadOnly));
          erreur != 0) {
        // System error 5 is "access denied" and is put in words; other errors are shown by number.
        Unit_status::Show_a_message_court("L'attribut lecture seule de " + fichier_ + " n'a pas pu être changé (" +
                                              (erreur == 5 ? std::string("accès refusé")
                                                           : "erreur système " + std::to_string(erreur)) +
                                              ")",
                                          kStatusRouge, 0);
        lecture_seule->is_checked = (FileGetAttr(fichier_) & faReadOnly) != 0 ? -1 : 0;
        InvalidateRect(lecture_seule->hwindow, nullptr, FALSE);
      }
      break;
    }
    case kLocaliser:
      // The file must still exist, because Explorer is asked to open its folder with that file
      // selected. Otherwise a message names the path.
      if (!fichier_.empty() && file_existe(fichier_))
        ShellExecuteA(hwindow, nullptr, "explorer", ("/select," + fichier_).c_str(), nullptr, SW_SHOWNORMAL);
      else
        MessageBox_printf(hwindow, 8272, MB_OK | MB_ICONSTOP, fichier_.c_str());
      break;
    case kEditer:
      Ouvrir_avec_de_multiple_programme(hwindow, extension_du_fichier_des_propriete, fichier_, 0, 0);
      break;
    default: break;
  }
}

void Print_file_propriete(TDisque_window& w) {
  if (Services_de(w).is_aide_context(kAide)) return;
  // This is a notice, not a refusal: the dialog still opens, and its fields handle the empty path.
  if (Nom_du_document.empty()) Unit_status::Show_string(std::string("Un fichier inconu et vide \"") + kVide + " = ");
  // The dialog lives on the stack, which relies on Execdialog returning only once the dialog is
  // closed.
  TDialogue_propriete_du_fichier dialogue(Services_de(w).Objet_fenetre(), Nom_du_document, Services_de(w).wmsg.col_dessin);
  dialogue.Execdialog(Services_de(w).Poignee());
}
