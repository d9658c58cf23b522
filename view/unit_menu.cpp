/*
 * Builds the file-size notice, keeps the recent-files list and fills the gradient and page-size
 * menus. A notice given by path is first turned into a size, then into a text held in one global
 * string, which is shown by the control centre's callback or, failing that, by the status line.
 * Showing a notice starts the drawing window's timer 7, and clearing it stops that timer. The
 * recent-files list is read whole from the settings store, extended, trimmed and written back
 * renumbered from 1.
 */
#include "view/unit_menu.h"

#include <algorithm>  // max
#include <vector>

#include "foundation/uregedit.h"     // the "xfile" section
#include "foundation/wutil_files.h"  // taille_du_fichier
#include "platform/vcl/sysutils.h"   // FloatToStrF, AnsiSameText
#include "platform/win/menus.h"      // the page-size menu
#include "platform/win/win.h"        // SetTimer, cursors
#include "framework/status_line.h"   // grouping, the status line
#include "framework/wmain_services.h" // wmain_services.ajouter_le_menu
#include "view/disque_window.h"      // timer 7
#include "model/line_styles.h"       // the gradient pictures
#include "platform/win/menus.h"      // AppendMenuA
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

std::string texte_de_la_taille_du_fichier;
std::function<std::int64_t(TyPeVoir_ce_fichier)> mesurer_le_bitmap_selectionne;
std::function<bool()> redessiner_la_taille_du_fichier;

namespace {

constexpr std::int32_t kDureeDeLaNotice = 3800;  // ms, timer 7 of the drawing window

// The default makes a kind added to the enumeration an image, measured from the selection, unless
// it is listed here.
bool est_une_image(TyPeVoir_ce_fichier kind) {
  switch (kind) {
    case TPEV_PNG:
    case TPEV_Webp:
    case TPEV_Other:
    case TPEV_Ouvrir:
    case TPEV_Paste:
    case TPEV_Number:
    case TPEV_Store:
      return false;
    default:
      return true;
  }
}

std::string entre_guillemets(const std::string& s) { return "\"" + s + "\""; }

// The text is stored before the callback runs, since the repaint reads it from the global. Setting
// a timer whose id is already running restarts it, so a second notice gets its full 3.8 s.
void montrer(const std::string& texte) {
  texte_de_la_taille_du_fichier = texte;
  if (!redessiner_la_taille_du_fichier || !redessiner_la_taille_du_fichier())
    Unit_status::Show_a_message(texte.c_str(), kDureeDeLaNotice, kStatusNoir, -1);
  if (Disque_window != nullptr && Disque_window->has_window()) {
    SetTimer(Disque_window->hwindow, kTimerDisque7, kDureeDeLaNotice, nullptr);
  }
}

// The wait cursor for the time of one notice (measuring an image writes a file).
class CurseurDAttente {
 public:
  // SetCursor returns the cursor it replaces, which the destructor puts back on each way out of
  // the caller's scope. Copying is deleted because a copy would restore the cursor a second time.
  CurseurDAttente() : precedent_(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) {}
  ~CurseurDAttente() { SetCursor(precedent_); }
  CurseurDAttente(const CurseurDAttente&) = delete;
  CurseurDAttente& operator=(const CurseurDAttente&) = delete;

 private:
  HCURSOR precedent_;
};

}  // namespace

// Exactly 1048576 bytes still gives "1024 Kio"; one byte more switches to Mio. Kio are truncated,
// so 1023 bytes give "0 Kio".
std::string Texte_kio_mio(std::int64_t taille) {
  if (taille < 1048577) return std::to_string(taille / 1024) + " Kio";
  return FloatToStrF(static_cast<long double>(taille) / 1048576.0L, ffFixed, 15, 2) + " Mio";
}

// 4096 bytes read "4096 Octets", 4097 read "4 Kio".
std::string Texte_taille_de_l_image(const std::string& extension, std::int64_t taille) {
  const std::string mesure =
      taille > 4096 ? std::to_string(taille / 1024) + " Kio" : std::to_string(taille) + " Octets";
  return "Taille du fichier " + extension + " = " + mesure;
}

std::string Extension_du_type(TyPeVoir_ce_fichier kind) {
  switch (kind) {
    case TPEV_JPEG: return ".jpg";
    case TPEV_BMP: return ".bmp";
    case TPEV_GIF: return ".gif";
    case TPEV_PNG: return ".png";
    case TPEV_Webp: return ".webp";
    case TPEV_Tga: return ".tga";
    case TPEV_Tiff: return ".tif";
    case TPEV_Pdf: return ".pdf";
    case TPEV_PostScript: return ".ps";
    case TPEV_DxF: return ".dxf";
    case TPEV_Svg: return ".svg";
    default: return std::string();
  }
}

// The label is ignored for Png and Webp. Paste stays in Kio at any size: 5242880 bytes give "5120
// Kio", where the kinds using Texte_kio_mio would change to Mio.
std::string Texte_prevoir_la_taille(TyPeVoir_ce_fichier kind, std::int64_t taille, const std::string& libelle) {
  switch (kind) {
    case TPEV_Store:
      return "Enregistrer le fichier = " + libelle + " " + Texte_kio_mio(taille);
    case TPEV_PNG:
      return "Taille du fichier Png = " + Unit_status::textes::grouper_par_points(taille) + " Octets";
    case TPEV_Webp:
      return "Taille du fichier Webp = " + std::to_string(taille) + " Octets";
    case TPEV_Other:
      return "Taille du fichier en sortie = " + entre_guillemets(libelle) + " " + Texte_kio_mio(taille);
    case TPEV_Ouvrir:
      return "Ouvrir un fichier... = " + libelle + " " + Texte_kio_mio(taille);
    case TPEV_Paste:
      return "Taille du fichier = " + entre_guillemets(libelle) + " " + std::to_string(taille / 1024) + " Kio";
    case TPEV_Number:
      return "Nombre de fichiers " + libelle + " soit " + Texte_kio_mio(taille);
    default:
      return std::string();
  }
}

void Prevoir_la_taille_du_fichier(TyPeVoir_ce_fichier kind, std::int64_t taille, const std::string& libelle) {
  // The enumeration's byte can hold values past the last kind; they must stop here, as
  // est_une_image would take them for images.
  if (kind > TPEV_Svg) return;
  CurseurDAttente attente;
  if (!est_une_image(kind)) {
    montrer(Texte_prevoir_la_taille(kind, taille, libelle));
    return;
  }
  // For an image kind the caller's size and label play no part.
  if (!mesurer_le_bitmap_selectionne) return;
  const std::int64_t mesure = mesurer_le_bitmap_selectionne(kind);
  // A negative measure means there is no single bitmap to measure, and any notice already showing
  // stays; a measure of 0 is still announced.
  if (mesure >= 0) montrer(Texte_taille_de_l_image(Extension_du_type(kind), mesure));
}

void Prevoir_la_taille_du_fichier(TyPeVoir_ce_fichier kind, const std::string& chemin) {
  // A path that names no file (or a folder) is announced as empty.
  Prevoir_la_taille_du_fichier(kind, std::max<std::int64_t>(taille_du_fichier(chemin), 0), chemin);
}

// Building a std::string from a null pointer is undefined, so null becomes an empty path.
void Prevoir_la_taille_du_fichier(TyPeVoir_ce_fichier kind, const char* chemin) {
  Prevoir_la_taille_du_fichier(kind, std::string(chemin != nullptr ? chemin : ""));
}

// Emptying the text first lets the repaint draw a blank line. The callback's answer is ignored
// because there is nothing to pass on to the status line. The timer is periodic and would keep
// firing if it were not killed.
void Effacer_la_taille_du_fichier() {
  texte_de_la_taille_du_fichier.clear();
  if (redessiner_la_taille_du_fichier) redessiner_la_taille_du_fichier();
  if (Disque_window != nullptr && Disque_window->has_window()) KillTimer(Disque_window->hwindow, kTimerDisque7);
}

// ---- recent files -----------------------------------------------------------------

namespace {

constexpr const char* kSectionXfile = "xfile";

std::string lire(const char* cle) {
  // The zero-filled buffer is one byte longer than the size passed, so the text stays terminated
  // even when 1024 characters are filled.
  char tampon[1025] = {};
  try {
    RegGetPrivateProfileString(kSectionXfile, cle, "", tampon, 1024);
  } catch (const ERegistryException&) {
    // An unreadable entry becomes an empty one, which the caller skips.
    return std::string();
  }
  return tampon;
}

}  // namespace

bool Ajouter_ce_fichier_aux_xfiles(const std::string& chemin) {
  if (chemin.empty() || chemin[0] == '-' || chemin.find('#') != std::string::npos ||
      chemin.find('~') != std::string::npos) {
    return false;
  }
  std::int32_t nombre = RegGetPrivateProfileInt(kSectionXfile, "count", 0);
  std::int32_t maximum = RegGetPrivateProfileInt(kSectionXfile, "max", 10);
  if (nombre < 0) nombre = 0;
  if (maximum < 1) maximum = 1;  // a list that keeps nothing would lose the file just opened

  std::vector<std::string> liste;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    std::string e = lire(std::to_string(i).c_str());
    // Skipping empty entries closes gaps, since the survivors are renumbered when written.
    if (e.empty()) continue;
    // A path already listed keeps its place: it does not move to the newest end, and nothing is
    // written.
    if (AnsiSameText(e, chemin)) return false;
    liste.push_back(std::move(e));
  }
  liste.push_back(chemin);
  const std::size_t garder = static_cast<std::size_t>(maximum);
  // Entry 1 is the oldest, so trimming drops from the front. With max 10 and ten entries stored,
  // the list holds 11, debut is 1, and old entries 2 to 10 plus the new path become 1 to 10.
  const std::size_t debut = liste.size() > garder ? liste.size() - garder : 0;

  try {
    std::int32_t n = 0;
    for (std::size_t i = debut; i < liste.size(); ++i) {
      RegWritePrivateProfileString(kSectionXfile, std::to_string(++n).c_str(), liste[i].c_str());
    }
    // Entries beyond the new count are left as they are: only "count" says
    // how many are read, and nothing is ever deleted from the store.
    RegWritePrivateProfileInt(kSectionXfile, "count", n);
  } catch (const ERegistryException&) {
    return false;
  }
  if (wmain_services.ajouter_le_menu) wmain_services.ajouter_le_menu();
  return true;
}

void Append_some_gradian_to_this_menu(HMENU menu) {
  if (menu == nullptr) return;
  // With MF_BITMAP the text argument carries a bitmap handle, hence the cast.
  for (std::int32_t k = 0; k < 10; ++k)
    wutil::Appendmenu(menu, MF_BITMAP, UINT_PTR(734 + k), reinterpret_cast<const char*>(bitmaps_degrades_predefinis[k]));
  if (liste_images_gradians == nullptr || liste_images_gradians->count() == 0) return;
  // Each group opens a column of its own.
  UINT colonne = MF_MENUBARBREAK;
  // The id follows the position in the list, so an entry of another type leaves a hole in the ids
  // instead of shifting the later ones.
  for (std::int32_t j = 0; j < liste_images_gradians->count(); ++j)
    if (auto* image = dynamic_cast<Tindex_image_gradian*>(liste_images_gradians->at(j))) {
      wutil::Appendmenu(menu, MF_BITMAP | colonne, UINT_PTR(7000 + j), reinterpret_cast<const char*>(image->image));
      // Only the first picture added carries the column break, even when it is not at index 0.
      colonne = 0;
    }
  wutil::Appendmenu(menu, MF_STRING | MF_MENUBARBREAK, 9029, "&Enregistrer les gradians");
  wutil::Appendmenu(menu, MF_STRING, 9363, "&Enregistrer les gradians avec ce nom...");
}

// The order of the labels fixes the commands: "Le format A4" is index 2, hence 9334 in portrait
// and 9350 in landscape. A sixteenth format would get landscape id 9363, already used by the
// gradient menu.
const char* Libelle_du_format_de_page(int i) {
  static const char* const libelles[kNombreDeFormatsDePage] = {
      "Le format A5", "Le format B5", "Le format A4", "Le format B4", "Le format A3",
      "Le format B3", "Le format A2", "Le format B2", "Le format A1", "Le format B1",
      "Le format A0", "Le format B0", "Le format Tabloïde", "Le format Legal US", "Le format Lettre US"};
  return i >= 0 && i < kNombreDeFormatsDePage ? libelles[i] : "";
}

void Creer_le_menu_taille_du_document(HMENU menu) {
  if (menu == nullptr) return;
  HMENU portrait = CreatePopupMenu(), paysage = CreatePopupMenu();
  for (int i = 0; i < kNombreDeFormatsDePage; ++i) {
    wutil::Appendmenu(portrait, MF_STRING, UINT_PTR(9332 + i), Libelle_du_format_de_page(i));
    wutil::Appendmenu(paysage, MF_STRING, UINT_PTR(9348 + i), Libelle_du_format_de_page(i));
  }
  // With MF_POPUP the id argument carries the sub-menu's handle. Once attached, the sub-menus
  // belong to the menu and are destroyed with it.
  wutil::Appendmenu(menu, MF_POPUP, UINT_PTR(portrait), "Portrait");
  wutil::Appendmenu(menu, MF_POPUP, UINT_PTR(paysage), "Paysage");
}
