// The pop-up menu of the numbered versions of the drawing open: the files
// "name#N.ato" that the native save keeps in a folder of the drawing's name
// beside it, listed in version order and read on choice.

#include <algorithm>  // stable_sort
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "foundation/wutil_menu.h"       // Appendmenu: pictures on large screens
#include "model/file_names.h"           // T_String_Sorted_path
#include "platform/system/files.h"      // FindFirstFileA, GetFileAttributesExA
#include "platform/win/menus.h"         // CreatePopupMenu, TrackPopupMenu
#include "platform/win/win.h"           // GetCursorPos
#include "view/disque_window.h"
#include "view/disque_window_ouvrir.h"  // Lecture_du_fichier, chemin_du_dessin_courant
#include "view/disque_window_sauver.h"  // Fichier_ecrit_par_la_sauvegarde, Versions_du_fichier
#include "view/wproche.h"               // Compare_proc_who_need_to_be_sorted

namespace {

constexpr std::int32_t kEntreesRegardees = 99;
constexpr std::int32_t kItemsParColonne = 40;

bool lire_les_attributs(const std::string& chemin, WIN32_FILE_ATTRIBUTE_DATA& d) {
  return GetFileAttributesExA(chemin.c_str(), GetFileExInfoStandard, &d) != 0;
}

std::string date_du_fichier(const std::string& chemin) {
  WIN32_FILE_ATTRIBUTE_DATA d{};
  if (!lire_les_attributs(chemin, d)) return "";
  // FILETIME: 100 ns since 1601.
  const std::uint64_t t = (std::uint64_t(d.ftLastWriteTime.dwHighDateTime) << 32) | d.ftLastWriteTime.dwLowDateTime;
  const std::time_t secondes = std::time_t(t / 10000000ULL - 11644473600ULL);
  std::tm tm{};
  localtime_r(&secondes, &tm);
  char texte[32];
  std::strftime(texte, sizeof texte, "%d/%m/%Y %H:%M:%S", &tm);
  return texte;
}

}  // namespace

HMENU TDisque_window_base::Menu_des_versions() {
  Globe_La_liste_des_noms_de_fichiers = std::make_shared<std::vector<std::unique_ptr<T_String_Sorted_path>>>();
  auto& liste = *Globe_La_liste_des_noms_de_fichiers;
  // They lie where the save of the drawing put them: the file it writes,
  // beside a folder of the drawing's own name, and the folder named after
  // that file, in whichever spelling the name came.
  const Tversions_du_fichier v = Versions_du_fichier(Fichier_ecrit_par_la_sauvegarde(chemin_du_dessin_courant));
  if (v.nom.empty()) return nullptr;
  WIN32_FIND_DATAA trouve{};
  HANDLE recherche = FindFirstFileA((v.dossier + v.nom + "*.ato").c_str(), &trouve);
  if (recherche != INVALID_HANDLE_VALUE) {
    std::int32_t regardees = 0;
    do {
      const std::string nom = trouve.cFileName;
      WIN32_FILE_ATTRIBUTE_DATA d{};
      if (nom.find('#') != std::string::npos && lire_les_attributs(v.dossier + nom, d))
        liste.push_back(
            std::make_unique<T_String_Sorted_path>(v.dossier + nom, nom, std::int32_t(d.nFileSizeLow), ""));
    } while (++regardees < kEntreesRegardees && FindNextFileA(recherche, &trouve));
    FindClose(recherche);
  }
  if (liste.empty()) return nullptr;
  std::stable_sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) {
    return Compare_proc_who_need_to_be_sorted(a.get(), b.get()) < 0;
  });
  HMENU menu = CreatePopupMenu();
  for (std::size_t i = 0; i < liste.size() && std::int32_t(i) <= kDerniereVersion - kPremiereVersion; ++i) {
    const T_String_Sorted_path& e = *liste[i];
    const std::string texte = e.pc_name_to_sort + " - " + date_du_fichier(e.pc_chemin_complet) + " - " +
                              std::to_string(e.une_taille_fichier / 1024) + " Ko";
    UINT drapeaux = MF_STRING;
    if (i > 0 && i % kItemsParColonne == 0) drapeaux |= MF_MENUBARBREAK;
    wutil::Appendmenu(menu, drapeaux, UINT_PTR(kPremiereVersion + std::int32_t(i)), texte.c_str());
  }
  return menu;
}

void TDisque_window_base::Ouvrir_Special_create_menu_a_partir_du_Dossier() {
  HMENU menu = Menu_des_versions();
  if (menu == nullptr) return;
  POINT p{};
  GetCursorPos(&p);
  const int choix = int(TrackPopupMenu(menu, TPM_LEFTBUTTON | TPM_RETURNCMD, p.x, p.y, 0, hwindow, nullptr));
  DestroyMenu(menu);
  if (choix >= kPremiereVersion && choix <= kDerniereVersion) Ouvrir_Special_read_file(choix - kPremiereVersion);
}

void TDisque_window_base::Ouvrir_Special_read_file(std::int32_t index) {
  if (!Globe_La_liste_des_noms_de_fichiers || index < 0 ||
      index >= std::int32_t(Globe_La_liste_des_noms_de_fichiers->size()))
    return;
  const std::string chemin = (*Globe_La_liste_des_noms_de_fichiers)[std::size_t(index)]->pc_chemin_complet;
  Lecture_du_fichier(*static_cast<TDisque_window*>(this), chemin, Tsans_ajouter_aux_xfile, true);
}
