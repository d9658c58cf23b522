/*
 * Moves gradients kept in the settings into a gradient file, after whatever that file already
 * held. Ecrire_les_gradians does the work and reports one of three results; the Save_ functions
 * turn that result into a question, an error message or plain success. The data goes from the
 * settings through a temporary file to the target, and the settings' count is cleared only after
 * the replacement has succeeded.
 */
#include "view/gradians_enregistres.h"

#include <fstream>
#include <iterator>

#include "foundation/disque_window_handle.h"  // Disque_window_handle: command 504
#include "foundation/fichier_temporaire.h"    // Tfichier_temporaire
#include "foundation/u_date.h"                // FGet_Date_heure
#include "foundation/uregedit.h"
#include "foundation/wutil_files.h"  // file_existe
#include "framework/message_box.h"   // MessageBox, MessageBox_PC
#include "model/index_color.h"       // T_index_color::Store
#include "model/line_styles.h"       // gradian_grd_path, Lecture_section_ini_gradian
#include "platform/system/paths.h"   // to_linux_path
#include "platform/vcl/encoding.h"   // utf8_to_cp1252: the file's bytes are ANSI
#include "platform/vcl/streams.h"    // TMemoryStream
#include "platform/win/dialogs.h"    // MB_*, IDYES
#include "platform/win/win.h"        // SendMessageA
#include "view/numeros_des_commandes.h"  // kCmd...

namespace {

constexpr std::uint16_t kAucunDegradeSupplementaire = 8381;
constexpr const char* kEnTete = "Zizire";

void ecrire_les_blocs(std::ofstream& out, std::int32_t n) {
  out << "Nombre de gradians=" << n << "\r\n";
  for (std::int32_t k = 1; k <= n; ++k) {
    const std::string section = "Gradian" + std::to_string(k);
    // The adjacent literals join into one key, "GradianNuméro", holding this section's number of
    // stops.
    const std::int32_t m = RegGetPrivateProfileInt(section.c_str(), "Gradian" "Num\u00e9ro", 0);
    // Each stop in the stop's own form of a gradient written on its own.
    TMemoryStream arrets;
    // Stops are numbered from 0 but sections from 1: with n = 1 and m = 2, Gradian1 is read at
    // Gradian_pos_0 and Gradian_pos_1. A stop without a stored transparency gets 255.
    for (std::int32_t i = 0; i < m; ++i) {
      const std::string s = std::to_string(i);
      T_index_color arret(RegGetPrivateProfileInt(section.c_str(), ("Gradian_pos_" + s).c_str(), 0),
                          std::uint32_t(RegGetPrivateProfileInt(section.c_str(), ("Gradian_" + s).c_str(), 0)),
                          RegGetPrivateProfileInt(section.c_str(), ("Gradian_trans_" + s).c_str(), 255), true);
      arret.Store(&arrets);
    }
    if (arrets.Size() > 0) out.write(static_cast<const char*>(arrets.Memory()), std::streamsize(arrets.Size()));
    // Written even for a gradient without stops, so the separators always match the count
    // announced above.
    out << "---\r\n";
  }
}

}  // namespace

bool Est_le_fichier_des_gradians_du_programme(const std::string& fichier) {
  // Both sides go through the same conversion, so two spellings that it maps to one path compare
  // equal.
  return platform::to_linux_path(fichier) == platform::to_linux_path(gradian_grd_path());
}

Tecriture_des_gradians Ecrire_les_gradians(const std::string& fichier, std::string& erreur) {
  const std::int32_t n = RegGetPrivateProfileInt("Gradian", "Num\u00e9ro", 0);
  if (n <= 0) return Tecriture_des_gradians::aucun_gradian;
  const auto echec = [&](const std::string& raison) {
    erreur = raison;
    return Tecriture_des_gradians::echec;
  };
  // An existing file keeps its content, the stored gradients following it.
  std::string ancien;
  if (file_existe(fichier)) {
    std::ifstream in(platform::to_linux_path(fichier), std::ios::binary);
    // Giving up here keeps an unreadable file from being replaced by one that lacks its former
    // gradients.
    if (!in) return echec("impossible de lire « " + fichier + " »");
    ancien.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return echec("impossible de lire « " + fichier + " »");
  }
  Tfichier_temporaire temporaire(fichier);
  if (!temporaire.cree()) return echec("impossible d'écrire dans le dossier de « " + fichier + " »");
  {
    // The inner block closes the stream before the temporary file takes the target's name.
    std::ofstream out(platform::to_linux_path(temporaire.chemin()), std::ios::binary | std::ios::trunc);
    if (!out) return echec("impossible d'écrire « " + fichier + " »");
    out << kEnTete << "\r\n" << platform::vcl::utf8_to_cp1252(FGet_Date_heure()) << "\r\n";
    out << ancien;
    // Without this break, a former file ending in "---" would run into "Nombre de gradians=" on
    // the same line.
    if (!ancien.empty() && ancien.back() != '\n') out << "\r\n";
    ecrire_les_blocs(out, n);
    // Pushes buffered bytes out so that a late write error, such as a full disk, shows in the test
    // below.
    out.flush();
    if (!out) return echec("l'écriture de « " + fichier + " » n'a pas pu être achevée");
  }
  if (!temporaire.remplacer_la_cible()) return echec("impossible de remplacer « " + fichier + " »");
  // Any other target leaves the count alone, so the same gradients can be written again elsewhere.
  if (Est_le_fichier_des_gradians_du_programme(fichier)) {
    // The stored gradients now live in the file: the settings no longer
    // count them, and the file's pictures and "Store" follow the new content.
    RegWritePrivateProfileInt("Gradian", "Num\u00e9ro", 0);
    Lecture_section_ini_gradian();
  }
  return Tecriture_des_gradians::ecrite;
}

bool Save_enregistrer_les_gradians_filename(const std::string& fichier) {
  std::string erreur;
  switch (Ecrire_les_gradians(fichier, erreur)) {
    case Tecriture_des_gradians::ecrite: return true;
    case Tecriture_des_gradians::aucun_gradian:
      if (MessageBox(Disque_window_handle(), kAucunDegradeSupplementaire, MB_YESNO) == IDYES)
        if (HWND d = Disque_window_handle()) SendMessageA(d, WM_COMMAND, kCmdAttributsDegrader, 0);
      // False even after Yes: opening the dialog has written nothing.
      return false;
    case Tecriture_des_gradians::echec:
      MessageBox_PC(Disque_window_handle(), ("Les dégradés ne sont pas enregistrés : " + erreur + ".").c_str(),
                    MB_OK | MB_ICONERROR);
      return false;
  }
  return false;
}

bool Save_enregistrer_les_gradians() { return Save_enregistrer_les_gradians_filename(gradian_grd_path()); }
