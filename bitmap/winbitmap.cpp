#include "bitmap/winbitmap.h"

#include <functional>
#include <vector>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/wutil_files.h"  // get_exe_path
#include "platform/system/files.h"   // FindFirstFileA
#include "platform/system/paths.h"   // to_linux_path
#include "platform/vcl/graphics.h"   // TBitmap
#include "platform/win/menus.h"      // menus
#include "foundation/wutil_menu.h"  // wutil::SetMenuItemBitmaps

namespace {

// The pictures shown in the last menu built: they live while it may be open.
std::vector<std::unique_ptr<TBitmap>>& images_du_menu() {
  // Never destroyed: pictures freed after the platform at the program's
  // end would reach handles that are gone.
  static auto* v = new std::vector<std::unique_ptr<TBitmap>>;
  return *v;
}

std::vector<std::string> entrees(const std::string& motif, bool dossiers) {
  std::vector<std::string> v;
  WIN32_FIND_DATAA d{};
  HANDLE h = FindFirstFileA(motif.c_str(), &d);
  if (h == INVALID_HANDLE_VALUE) return v;
  do {
    const std::string nom = d.cFileName;
    const bool dossier = (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (nom == "." || nom == ".." || dossier != dossiers) continue;
    v.push_back(nom);
  } while (FindNextFileA(h, &d));
  FindClose(h);
  return v;
}

// Walks the folders and pictures in menu order with their command ids;
// `voir` answers true to stop.
void parcourir(const std::function<bool(const std::string& dossier, const std::string& fichier, std::int32_t id)>& voir,
               const std::function<void(const std::string& dossier)>& nouveau_dossier) {
  const std::string racine = Dossier_des_pictogrammes();
  std::int32_t compteur = 0;
  for (const std::string& dossier : entrees(racine + "*.*", true)) {
    if (nouveau_dossier) nouveau_dossier(dossier);
    for (const std::string& fichier : entrees(racine + dossier + "/*.bmp", false))
      if (voir(dossier, fichier, kPremierPictogramme + compteur++)) return;
  }
}

std::string sans_bmp(const std::string& f) {
  return f.size() > 4 && (f.substr(f.size() - 4) == ".bmp" || f.substr(f.size() - 4) == ".BMP") ? f.substr(0, f.size() - 4)
                                                                                                  : f;
}

}  // namespace

// A pictogram's path goes into the elements and variables that use it and
// into messages: this system's real path.
std::string Dossier_des_pictogrammes() { return platform::to_linux_path(get_exe_path() + "Pictogramme") + "/"; }

HMENU Ajouter_le_menu_des_pictogramme(HMENU menu, bool en_popup) {
  images_du_menu().clear();
  HMENU racine = CreatePopupMenu();
  HMENU courant = nullptr;
  const std::string base = Dossier_des_pictogrammes();
  bool signale = false;  // one report for the whole menu
  parcourir(
      [&](const std::string& dossier, const std::string& fichier, std::int32_t id) {
        wutil::Appendmenu(courant, MF_STRING, UINT_PTR(id), sans_bmp(fichier).c_str());
        auto image = std::make_unique<TBitmap>();
        try {
          image->LoadFromFile(base + dossier + "/" + fichier);
          if (!image->Empty()) wutil::SetMenuItemBitmaps(courant, UINT(id), MF_BYCOMMAND, image->Handle(), image->Handle());
        } catch (...) {
          // An unreadable picture keeps its item, without a picture.
          if (!signale) Signaler_l_echec("Lecture du pictogramme « " + base + dossier + "/" + fichier + " »");
          signale = true;
        }
        images_du_menu().push_back(std::move(image));
        return false;
      },
      [&](const std::string& dossier) {
        courant = CreatePopupMenu();
        wutil::Appendmenu(racine, MF_POPUP, reinterpret_cast<UINT_PTR>(courant), dossier.c_str());
      });
  if (en_popup || menu == nullptr) return racine;
  wutil::Appendmenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(racine), "Pictogramme");
  return menu;
}

bool Rechercher_le_bitmap_correspondant(std::int32_t id, std::unique_ptr<TBitmap>& image, std::string& nom,
                                        std::string& chemin) {
  bool trouve = false;
  const std::string base = Dossier_des_pictogrammes();
  parcourir(
      [&](const std::string& dossier, const std::string& fichier, std::int32_t n) {
        if (n != id) return false;
        auto b = std::make_unique<TBitmap>();
        try {
          b->LoadFromFile(base + dossier + "/" + fichier);
        } catch (const std::exception&) {
          // That pictogram cannot be read: nothing found, and the user learns why.
          Signaler_l_echec("Lecture du pictogramme « " + base + dossier + "/" + fichier + " »");
          return true;
        }
        image = std::move(b);
        nom = sans_bmp(fichier);
        chemin = base + dossier + "/" + fichier;
        trouve = true;
        return true;
      },
      nullptr);
  return trouve;
}
