/*
 * Reads and writes a palette of 8 pages of 16 colours as text, one "RGB=r,g,b" line per cell, page
 * after page. Ouvrir_une_palette and Sauver_la_palette ask for the file name and report errors;
 * Lire_une_palette and Ecrire_une_palette do the file work without any message. Both work on
 * something provisional, a copy of the palette or a temporary file, so a failure leaves the
 * palette or the existing file as it was.
 */
#include "dialogs/palette_fichier.h"

#include <algorithm>  // clamp
#include <cstdio>     // snprintf, rename, remove
#include <cstring>    // memcpy
#include <fstream>
#include <stdexcept>

#include "foundation/u_file_select.h"       // the file dialogs
#include "framework/message_box.h"          // MessageBox, MessageBox_printf
#include "model/document_export_services.h" // Nom_du_document
#include "platform/system/paths.h"          // to_linux_path
#include "platform/vcl/sysutils.h"          // FileExists
#include "platform/win/dialogs.h"           // MB_ flags, IDYES
#include "view/disque_window_base.h"        // Lecture_du_chemin, Enregistrer_ce_chemin

namespace {

std::int32_t composante(const std::string& texte) {
  // A decimal integer, sign allowed, nothing else.
  std::size_t fin = 0;
  const long long v = std::stoll(texte, &fin, 10);  // throws std::invalid_argument
  // stoll stops at the first character it cannot use, so "12x" ends at 2 out of 3 and is refused.
  // Numbers out of range are clamped instead: 300 becomes 255 and -5 becomes 0.
  if (fin != texte.size()) throw std::invalid_argument("composante");
  return std::int32_t(std::clamp<long long>(v, 0, 255));
}

std::string nom_propose() {
  std::string nom = Nom_du_document;
  const std::size_t s = nom.find_last_of("\\/");
  // The folder is cut off before the dot is searched, so a dot in a folder name does no harm.
  // "C:\dessins\fleur.abc" gives "fleur.pal", and an empty name stays empty.
  if (s != std::string::npos) nom = nom.substr(s + 1);
  const std::size_t p = nom.find_last_of('.');
  if (p != std::string::npos) nom = nom.substr(0, p);
  return nom.empty() ? "" : nom + ".pal";
}

// Pairs of label and pattern separated by zero bytes. The literal's own final zero supplies the
// second one that ends the list, so this must be passed as a pointer and not as a string cut at
// the first zero.
const char kFiltre[] = "Fichiers Palette *.pal\0*.pal\0Tous les fichiers *.*\0*.*\0";

}  // namespace

// Text before the "=" is ignored, and each comma moves on to the next component. "RGB=10,20,300"
// gives the parts 10, 20 and 300, hence the colour 0xFF140A with red in the low byte.
COLORREF Extract_RGB(const std::string& ligne) {
  std::string champs[3];
  int courant = -1;
  for (char c : ligne) {
    if (c == '=') {
      courant = 0;
    } else if (c == ',') {
      // The fourth and later parts are dropped, as a comma after blue is.
      if (courant >= 0) ++courant;
    } else if (courant >= 0 && courant < 3) {
      champs[courant] += c;
    }
  }
  // A missing component makes the line black rather than an error; text that is not a number
  // throws, and Lire_une_palette catches it.
  for (const auto& t : champs)
    if (t.empty()) return 0;
  return RGB(BYTE(composante(champs[0])), BYTE(composante(champs[1])), BYTE(composante(champs[2])));
}

Tlecture_palette Lire_une_palette(const std::string& chemin, Tpalette_128& palette) {
  const std::string local = platform::to_linux_path(chemin);
  if (!FileExists(local)) return Tlecture_palette::absente;
  std::ifstream f(local, std::ios::binary);
  if (!f) return Tlecture_palette::illisible;
  Tpalette_128 copie;
  // Starting from the current palette means that a file with fewer than 128 colours leaves the
  // remaining cells unchanged.
  std::memcpy(copie, palette, sizeof copie);
  std::int32_t page = 0, cellule = 0;
  std::string ligne;
  try {
    while (std::getline(f, ligne)) {
      // The file is opened in binary, so the carriage return of a Windows line end is still there
      // and would make the blue component invalid.
      if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
      // Comments and other lines are skipped without using up a cell, and colours after the eighth
      // page are ignored.
      if (ligne.compare(0, 3, "RGB") != 0 || page >= 8) continue;
      copie[page][cellule] = Extract_RGB(ligne);
      // The 17th colour line goes to page 1, cell 0.
      if (++cellule > 15) {
        cellule = 0;
        ++page;
      }
    }
  } catch (const std::exception&) {
    return Tlecture_palette::illisible;
  }
  // Reaching the end of the file also stops getline, so only bad() tells a real read error apart.
  if (f.bad()) return Tlecture_palette::illisible;
  std::memcpy(palette, copie, sizeof copie);
  return Tlecture_palette::lue;
}

bool Ecrire_une_palette(const std::string& chemin, const Tpalette_128& palette) {
  const std::string local = platform::to_linux_path(chemin);
  const std::string provisoire = local + ".tmp";
  {
    std::ofstream f(provisoire, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f << "//G\xE9n\xE9rated by Zorid-Rozo\r\n";  // Windows-1252 bytes
    for (const auto& page : palette)
      for (std::uint32_t c : page)
        f << "RGB=" << (c & 0xFF) << "," << ((c >> 8) & 0xFF) << "," << ((c >> 16) & 0xFF) << "\r\n";
    // Forces the buffered text out, so that a full disk shows in the test below and not after it.
    f.flush();
    if (!f) {
      f.close();
      std::remove(provisoire.c_str());
      return false;
    }
  }
  // The block above has closed the stream by now. On Linux, rename replaces an existing file in
  // one step, so the old palette remains until the new one is complete.
  if (std::rename(provisoire.c_str(), local.c_str()) != 0) {
    std::remove(provisoire.c_str());
    return false;
  }
  return true;
}

bool Ouvrir_une_palette(HWND owner, Tpalette_128& palette) {
  const std::string dossier = TDisque_window_base::Lecture_du_chemin(".pal");
  char nom[kTailleNomEnregistrement] = {};
  std::snprintf(nom, sizeof nom, "%s", nom_propose().c_str());
  std::int32_t index = 1;
  if (!Affiche_le_dialogue_de_lecture(owner, nom, dossier.c_str(), kFiltre, "pal", false, sizeof nom, "Ouvrir",
                                      index))
    return false;
  // A missing file is reported with its name, an unreadable one with a general message. In both
  // cases the caller's palette is unchanged.
  switch (Lire_une_palette(nom, palette)) {
    case Tlecture_palette::lue: return true;
    case Tlecture_palette::absente: MessageBox_printf(owner, 8367, MB_OK | MB_ICONEXCLAMATION, nom); return false;
    case Tlecture_palette::illisible: MessageBox(owner, 8363, MB_OK | MB_ICONERROR); return false;
  }
  return false;
}

void Sauver_la_palette(HWND owner, const Tpalette_128& palette) {
  const std::string dossier = TDisque_window_base::Lecture_du_chemin(".pal");
  char nom[kTailleNomEnregistrement] = {};
  std::snprintf(nom, sizeof nom, "%s", nom_propose().c_str());
  if (!Affiche_le_dialogue_d_enregistrement(owner, nom, dossier.c_str(), kFiltre, "pal",
                                            "Enregistrer un fichier au format palette"))
    return;
  std::string chemin = nom;
  const std::size_t s = chemin.find_last_of("\\/"), p = chemin.find_last_of('.');
  // The dot counts only after the last separator: "C:\a.b\nom" keeps its folder and becomes
  // "C:\a.b\nom.pal".
  if (p != std::string::npos && (s == std::string::npos || p > s)) chemin = chemin.substr(0, p);
  chemin += ".pal";
  // Asked here because the extension may just have changed, so this tests the name that will
  // really be written. Any answer but yes abandons the save.
  if (FileExists(platform::to_linux_path(chemin)) &&
      MessageBox_printf(owner, 8199, MB_YESNO | MB_ICONQUESTION, chemin.c_str()) != IDYES)
    return;
  // The path is recorded before the write, so it is remembered even if the write fails.
  TDisque_window_base::Enregistrer_ce_chemin(".pal", chemin);
  if (!Ecrire_une_palette(chemin, palette)) MessageBox(owner, 8363, MB_OK | MB_ICONERROR);
}
