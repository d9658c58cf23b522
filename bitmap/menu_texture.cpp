#include "bitmap/menu_texture.h"

#include <algorithm>  // max, min
#include <fstream>
#include <vector>

#include "foundation/echec_signale.h"  // Signaler_l_echec, Afficher_un_echec
#include "foundation/fichier_temporaire.h"  // Ecrire_par_un_ecrivain_ou_dire_l_echec
#include "foundation/trec_pref.h"     // progress preference
#include "foundation/u_fast_bitmap.h"  // TFastBitmap2
#include "foundation/u_two_trans.h"   // Affiche_une_ligne_de_progression, progress_services
#include "foundation/wutil_files.h"   // get_exe_path, file_existe
#include "framework/help_pages.h"     // setcursor_wait, Show_horloge_curseur
#include "framework/status_line.h"    // Unit_status
#include "platform/codecs/jpeg.h"    // TJPEGImage
#include "platform/system/paths.h"    // to_linux_path
#include "platform/vcl/classes.h"     // TStringList
#include "platform/vcl/graphics.h"    // TBitmap
#include "platform/win/menus.h"
#include "platform/win/win.h"         // GetCursorPos, SetCursor
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {

// The thumbnails of the last menu built: its items show them.
std::vector<std::unique_ptr<TBitmap>>& miniatures() {
  // Never destroyed: pictures freed after the platform at the program's
  // end would reach handles that are gone.
  static auto* v = new std::vector<std::unique_ptr<TBitmap>>;
  return *v;
}

// The name of a line: the part before the first "=", or "" without one.
std::string nom_de_la_ligne(const std::string& ligne) {
  const auto egal = ligne.find('=');
  return egal == std::string::npos ? std::string() : ligne.substr(0, egal);
}

}  // namespace

void Charger_une_texture(const std::string& fichier, TBitmap* image) {
  const std::string ext = extension_minuscule(fichier);
  if (ext == ".jpg" || ext == ".jpeg") {
    TJPEGImage j;
    j.LoadFromFile(fichier);
    image->Assign(&j);
    return;
  }
  image->LoadFromFile(fichier);
}

std::string Dossier_des_textures() {
  // A library that could not be changed beside the program was moved to the
  // per-user data folder: from then on it is read there.
  // The texture names made here are kept in drawings and shown: real paths.
  const std::string utilisateur = platform::to_linux_path(std::string(kDossierDeDonnees) + "\\texture\\");
  if (file_existe(utilisateur + "texture.txt")) return utilisateur;
  return platform::to_linux_path(get_exe_path() + "texture\\");
}

void Global_Creer_une_miniature(TBitmap* source, std::unique_ptr<TBitmap>& miniature) {
  miniature = std::make_unique<TBitmap>();
  miniature->SetPixelFormat(pf24bit);
  miniature->SetSize(120, 18);
  TFastBitmap2 m, s;
  m.Copy(miniature.get());
  m.RectangleFilling(0xFFFFFF);
  if (source == nullptr || source->Empty()) return;
  s.Copy(source);
  for (std::int32_t i = 0; i < std::min(120, s.W); ++i)
    for (std::int32_t j = 0; j < std::min(18, s.H); ++j) m.SetPixel(i, j, s.GetPixel(i, j));
}

std::int32_t Remplir_le_menu_des_textures(HMENU menu, TStringList* liste, const std::string& courant,
                                          std::int64_t* taille_totale) {
  if (liste != nullptr) liste->Clear();
  miniatures().clear();
  const std::string dossier = Dossier_des_textures();
  const std::string fichier_liste = dossier + "texture.txt";
  if (!file_existe(fichier_liste)) return 0;
  std::vector<std::string> lignes;
  {
    std::ifstream in(platform::to_linux_path(fichier_liste));
    std::string l;
    while (std::getline(in, l)) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lignes.push_back(l);
    }
  }
  const bool progression = trec_pref.bool_check_afficher_la_progression != 0;
  std::int64_t total = 0;
  std::int32_t k = 0;
  bool signale = false;  // one report for the whole menu
  for (std::size_t n = 0; n < lignes.size(); ++n) {
    if (progression) {
      const std::int32_t p = std::int32_t(n * 100 / lignes.size());
      Show_horloge_curseur(p);
      Affiche_une_ligne_de_progression(p, false, 0, 0, 0);
    }
    const std::string N = nom_de_la_ligne(lignes[n]);
    if (N.empty()) continue;
    const std::string mini = dossier + N + "_mini.bmp", bmp = dossier + N + ".bmp", jpg = dossier + N + ".jpg";
    try {
      std::unique_ptr<TBitmap> vignette;
      std::string image_du_remplissage;
      if (file_existe(mini)) {
        auto m = std::make_unique<TBitmap>();
        Charger_une_texture(mini, m.get());
        total += std::max<std::int64_t>(0, taille_du_fichier(mini));
        Global_Creer_une_miniature(m.get(), vignette);
        if (file_existe(bmp)) {
          image_du_remplissage = bmp;
        } else if (file_existe(jpg)) {
          image_du_remplissage = jpg;
          auto j = std::make_unique<TBitmap>();
          Charger_une_texture(jpg, j.get());
          // A read-only folder: the texture is read from its JPEG.
          if (Ecrire_dans_la_bibliotheque_de_textures(j.get(), bmp, signale)) image_du_remplissage = bmp;
        }
      } else if (file_existe(bmp) || file_existe(jpg)) {
        auto image = std::make_unique<TBitmap>();
        const bool de_jpeg = !file_existe(bmp);
        Charger_une_texture(de_jpeg ? jpg : bmp, image.get());
        image_du_remplissage = de_jpeg ? jpg : bmp;
        if (de_jpeg) {
          // Kept as a JPEG.
          if (Ecrire_dans_la_bibliotheque_de_textures(image.get(), bmp, signale)) image_du_remplissage = bmp;
        }
        total += std::max<std::int64_t>(0, taille_du_fichier(image_du_remplissage));
        Global_Creer_une_miniature(image.get(), vignette);
        // The thumbnail stays in memory for this menu.
        Ecrire_dans_la_bibliotheque_de_textures(vignette.get(), mini, signale);
      } else {
        continue;
      }
      if (image_du_remplissage.empty()) continue;
      if (menu != nullptr) {
        wutil::Appendmenu(menu, MF_BITMAP | (N == courant ? MF_CHECKED : 0), UINT_PTR(kPremiereTexture + k),
                    reinterpret_cast<LPCSTR>(vignette->Handle()));
      }
      miniatures().push_back(std::move(vignette));
      if (liste != nullptr) liste->Add(image_du_remplissage);
      ++k;
    } catch (...) {
      // That texture is skipped.
      if (!signale) Signaler_l_echec("Lecture de la texture « " + N + " »");
      signale = true;
    }
  }
  if (taille_totale != nullptr) *taille_totale = total;
  return k;
}

void GLobal_Afficher_menu_popup_texture(HWND owner, TStringList* liste, const std::string& courant) {
  const std::string fichier_liste = Dossier_des_textures() + "texture.txt";
  if (liste != nullptr) liste->Clear();
  if (!file_existe(fichier_liste)) return;
  const HCURSOR avant = setcursor_wait();
  HMENU menu = CreatePopupMenu();
  wutil::Appendmenu(menu, MF_STRING, kTracerFilaire, "&Tracer filaire");
  wutil::Appendmenu(menu, MF_MENUBARBREAK | MF_SEPARATOR, 0, nullptr);
  std::int64_t total = 0;
  const std::int32_t n = Remplir_le_menu_des_textures(menu, liste, courant, &total);
  Unit_status::Show_the_File_size(std::int32_t(total), true, 3000);
  if (progress_services.colour_window)
    if (HWND h = progress_services.colour_window()) InvalidateRect(h, nullptr, FALSE);
  SetCursor(avant);
  if (n > 0) {
    POINT p{0, 0};
    GetCursorPos(&p);
    TrackPopupMenu(menu, 0, p.x, p.y, 0, owner, nullptr);
  }
  DestroyMenu(menu);
  miniatures().clear();
}

// A picture of the library written beside its file and renamed over it: a
// failure never leaves a cut file that a later menu would take as made.
// Said once for the library (`signale`); true when written.
bool Ecrire_dans_la_bibliotheque_de_textures(TBitmap* b, const std::string& f, bool& signale) {
  const std::string echec = Ecrire_par_un_ecrivain_ou_dire_l_echec(f, [&](const std::string& t) { b->SaveToFile(t); });
  if (echec.empty()) return true;
  if (!signale) Afficher_un_echec(echec);
  signale = true;
  return false;
}
