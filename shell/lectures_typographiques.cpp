// The font lists, their pictures and readers, and the font menus of the
// typography button.
#include "shell/lectures_typographiques.h"
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/fichier_temporaire.h"  // Ecrire_par_un_ecrivain_ou_lever
#include "view/typographie_services.h"  // services_typographiques: the face of an entry

#include <algorithm>  // sort
#include <cstdio>     // snprintf
#include <atomic>
#include <mutex>
#include <thread>

#include "foundation/trec_pref.h"      // the Zorid and Varlen options
#include "foundation/u_fast_bitmap.h"  // Applique_flou
#include "foundation/wutil_files.h"    // kDossierDeDonnees, Verif_et_creer_repertoire, file_existe
#include "foundation/wutil_fonts.h"    // Make_Arial_Narrow
#include "foundation/wutil_gradient.h"
#include "framework/fenetre_de_dessin.h"  // Disque_window_winbase
#include "model/font_police.h"         // font_catalogue, Tnom_dos, verrou_des_polices
#include "model/tforme_textes.h"       // tforme_text, tforme_ligne
#include "platform/gdi/gdi.h"
#include "platform/system/paths.h"     // to_linux_path
#include "platform/vcl/graphics.h"     // TBitmap: the cache files
#include "platform/win/cross_thread.h"  // run_on_ui_thread: the reader's pictures to the menu
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {

std::mutex verrou_de_la_liste;  // the published list: its test and its publication
std::shared_ptr<const TListe_des_typos> liste_publiee;
bool derodez_commences = false;
std::thread lecteur_true_type;
std::atomic<bool> lecteur_fini{false};
// The face the reader is drawing, for the coordinates panel, and its
// pictures: those of the first `images_pretes` faces are made.
std::mutex verrou_du_lecteur;
std::int32_t index_lu = -1;
std::string face_lue;
std::shared_ptr<TListe_des_typos> images_du_lecteur;
std::int32_t images_pretes = 0;
// The main menu's font sub-menus, last built.
HMENU menu_des_fontes_vectorielles = nullptr;
HMENU menu_des_true_types = nullptr;

int garder_occidentales(const LOGFONTA* lf, const TEXTMETRICA*, DWORD genre, LPARAM data) {
  if (lf != nullptr && (genre & TRUETYPE_FONTTYPE) != 0 && lf->lfCharSet <= 2)
    reinterpret_cast<std::vector<std::string>*>(data)->push_back(lf->lfFaceName);
  return 1;
}

int garder_toutes(const LOGFONTA* lf, const TEXTMETRICA*, DWORD genre, LPARAM data) {
  if (lf != nullptr && (genre & TRUETYPE_FONTTYPE) != 0)
    reinterpret_cast<std::vector<std::string>*>(data)->push_back(lf->lfFaceName);
  return 1;
}

std::shared_ptr<TListe_des_typos> liste_de(const std::vector<std::string>& noms) {
  auto l = std::make_shared<TListe_des_typos>();
  for (const std::string& n : noms) l->typos.push_back({n, nullptr});
  return l;
}

std::int32_t largeur_de_l_ecran() { return GetSystemMetrics(SM_CXSCREEN); }

// The TrueType reader: the shared list (read and published here when none
// is published yet), then the pictures of its first 500 faces in a list of
// its own, each handed to the main menu's TrueType sub-menu as it is made.
void lire_les_true_types() {
  std::vector<std::string> noms;
  {
    // The test and the publication under one lock: the typography button
    // may read the list on the interface thread at the same time.
    std::lock_guard<std::mutex> g(verrou_de_la_liste);
    if (!liste_publiee) liste_publiee = liste_de(lecture_des_true_type(true));
    for (const T_Typo_du_menu& t : liste_publiee->typos) noms.push_back(t.name);
  }
  std::shared_ptr<TListe_des_typos> l = liste_de(noms);
  {
    std::lock_guard<std::mutex> g(verrou_du_lecteur);
    images_du_lecteur = l;
    images_pretes = 0;
  }
  const std::int32_t hauteur = largeur_de_l_ecran() < 2400 ? 16 : 22;
  for (std::size_t i = 0; i < l->typos.size() && std::int32_t(i) < kTrueTypesDuMenuPrincipal; ++i) {
    {
      std::lock_guard<std::mutex> g(verrou_du_lecteur);
      index_lu = std::int32_t(i);
      face_lue = l->typos[i].name;
    }
    HBITMAP image = Get_un_bitmap(hauteur, l->typos[i].name);
    {
      std::lock_guard<std::mutex> g(verrou_du_lecteur);
      l->typos[i].un_bitmap = image;
      images_pretes = std::int32_t(i) + 1;
    }
    // Menus belong to the interface thread: it appends the picture.
    platform::run_on_ui_thread(Completer_le_menu_des_true_types, false);
  }
  lecteur_fini = true;
}

HBITMAP nouveau_bitmap(std::int32_t w, std::int32_t h) {
  HDC ecran = GetDC(nullptr);
  HBITMAP b = CreateCompatibleBitmap(ecran, std::max(1, w), std::max(1, h));
  ReleaseDC(nullptr, ecran);
  return b;
}

// One vector-font reader: the cached picture, or one drawn and cached.
void lire_un_derodez(Tnom_dos* fonte) {
  if (fonte == nullptr || fonte->une_bitmape != nullptr) return;
  const std::string fichier = Fichier_de_l_image_derodez(fonte->name);
  if (file_existe(fichier)) {
    TBitmap b;
    try {
      b.LoadFromFile(fichier);
      if (b.Width() > 0) {
        fonte->une_bitmape = b.ReleaseHandle();
        return;
      }
    } catch (...) {
      // An unreadable cache file is drawn again.
      Signaler_l_echec("Lecture de l'image « " + fichier + " »");
    }
  }
  const bool large = largeur_de_l_ecran() > 1280;
  const std::int32_t w = large ? 320 : 180, h = large ? 60 : 40;
  HBITMAP image = nouveau_bitmap(w, h);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ ancien = SelectObject(dc, image);
  const TRect r{0, 0, w, h};
  if (trec_pref.bool_Options_a_zorid_cochers_par_default != 0)
    dessin_bleu(dc, r, 1.0, 0xFF0000);
  else if (trec_pref.bool_Options_a_varlen_cochers_par_default != 0)
    Rozo_diagonale(dc, image, 0xFF0000, 0);
  else
    Rozo_rectangle_soft(dc, image, 0xFF0000, 0xFFFFFF);
  {
    std::lock_guard<std::mutex> g(verrou_des_polices());
    tforme_text texte(0, 0);
    texte.epaisseur = 1;
    texte.epaisseur_went = 1;
    texte.couleur_pinceau = 0x00FFFF;
    texte.brush1.lbColor = 0xFFFFFF;
    texte.af.raf.taille = large ? 3 : 2;
    texte.af.raf.pourcent = 45;
    texte.af.raf.italique = 12;
    texte.af.raf.interlettre = 20;
    texte.af.raf.encadrer = false;
    texte.af.raf.fond_du_cadre = false;
    texte.af.raf.int_value_de_debordement = 0;
    texte.af.raf.texte = fonte->name;
    texte.af.nom = fonte->name;
    texte.calcul();
    texte.deplace(6 - std::min(texte.rect.left, texte.rect.right), 6 - std::min(texte.rect.top, texte.rect.bottom));
    texte.paint(dc, nullptr);
  }
  SelectObject(dc, ancien);
  DeleteDC(dc);
  Applique_flou(image, 320, std::uint16_t(h));
  TBitmap copie;
  copie.SetHandle(image);
  try {
    // Beside the file and renamed over it: a cut picture would be read
    // back at the next start.
    Ecrire_par_un_ecrivain_ou_lever(fichier, [&](const std::string& t) { copie.SaveToFile(t); });
  } catch (...) {
    // The picture is kept for this run; the next start draws it again.
    Signaler_l_echec("Enregistrement de l'image de la police « " + fonte->name + " »");
  }
  HBITMAP rendu = copie.ReleaseHandle();
  fonte->une_bitmape = rendu != nullptr ? rendu : image;
}

}  // namespace

TListe_des_typos::~TListe_des_typos() {
  for (T_Typo_du_menu& t : typos)
    if (t.un_bitmap != nullptr) DeleteObject(t.un_bitmap);
}

std::vector<std::string> lecture_des_true_type(bool seulement_occidentales) {
  std::vector<std::string> noms;
  HDC dc = GetDC(nullptr);
  EnumFontsA(dc, nullptr, seulement_occidentales ? garder_occidentales : garder_toutes, LPARAM(&noms));
  ReleaseDC(nullptr, dc);
  std::sort(noms.begin(), noms.end());  // byte by byte, with case
  return noms;
}

std::shared_ptr<const TListe_des_typos> Liste_des_true_types() {
  std::lock_guard<std::mutex> g(verrou_de_la_liste);
  return liste_publiee;
}

std::shared_ptr<const TListe_des_typos> Liste_des_true_types_ou_la_lire() {
  std::lock_guard<std::mutex> g(verrou_de_la_liste);
  if (!liste_publiee) liste_publiee = liste_de(lecture_des_true_type(false));
  return liste_publiee;
}

void Oublier_les_listes_typographiques() {
  Attendre_le_lecteur_true_type();
  // The main menu shows the reader's pictures: its items go with them.
  if (HMENU m = Menu_principal_des_true_types())
    while (GetMenuItemCount(m) > 0) DeleteMenu(m, 0, MF_BYPOSITION);
  {
    std::lock_guard<std::mutex> g(verrou_du_lecteur);
    images_du_lecteur.reset();
    images_pretes = 0;
  }
  std::lock_guard<std::mutex> g(verrou_de_la_liste);
  liste_publiee.reset();
  derodez_commences = false;
}

HBITMAP Get_un_bitmap(std::int32_t hauteur, const std::string& face) {
  LOGFONTA lf{};
  Make_Arial_Narrow(lf, hauteur);
  std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", face.c_str());
  HFONT f = CreateFontIndirectA(&lf);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ af = SelectObject(dc, f);
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, face.c_str(), int(face.size()), &s);
  HBITMAP b = nouveau_bitmap(std::max<LONG>(1, s.cx), std::max<LONG>(1, s.cy));
  HGDIOBJ ab = SelectObject(dc, b);
  dessin_cyan(dc, TRect{0, 0, s.cx, s.cy}, 1.0);
  SetBkMode(dc, TRANSPARENT);
  TextOutA(dc, 0, 0, face.c_str(), int(face.size()));
  SelectObject(dc, ab);
  SelectObject(dc, af);
  DeleteObject(f);
  DeleteDC(dc);
  return b;
}

std::string Fichier_de_l_image_derodez(const std::string& nom) {
  std::string f = platform::to_linux_path(std::string(kDossierDeDonnees) + "\\Typographie\\" + nom);
  verifier_ext(f, ".bmp");
  return f;
}

bool Derodez_commences() { return derodez_commences; }

void Lecture_des_Derodez_Execute() {
  derodez_commences = true;
  Verif_et_creer_repertoire((std::string(kDossierDeDonnees) + "\\Typographie").c_str());
  if (font_catalogue == nullptr) return;
  // One reader per font; each touches only its own record, picture and
  // file, and computes its text under the fonts' lock.
  std::vector<std::thread> lecteurs;
  for (std::int32_t i = 0; i < font_catalogue->count(); ++i)
    lecteurs.emplace_back(lire_un_derodez, font_catalogue->entree(i));
  for (std::thread& t : lecteurs) t.join();
}

namespace {
// The drawing window's TrueType command names its face by menu entry.
bool nom_de_la_true_type(std::int32_t k, std::string& nom) {
  const std::shared_ptr<const TListe_des_typos> l = Liste_des_true_types();
  if (!l || k < 0 || std::size_t(k) >= l->typos.size()) return false;
  nom = l->typos[std::size_t(k)].name;
  return true;
}
}  // namespace

void Ajouter_les_menus_typographiques() {
  services_typographiques.nom_de_la_true_type = nom_de_la_true_type;
  Lecture_des_Derodez_Execute();
  Attendre_le_lecteur_true_type();
  lecteur_fini = false;
  {
    std::lock_guard<std::mutex> g(verrou_du_lecteur);
    index_lu = -1;
    face_lue.clear();
  }
  lecteur_true_type = std::thread(lire_les_true_types);
}

bool Lecteur_true_type_fini() { return lecteur_fini; }

bool Face_en_lecture(std::int32_t& index, std::string& face) {
  std::lock_guard<std::mutex> g(verrou_du_lecteur);
  if (lecteur_fini || index_lu < 0) return false;
  index = index_lu;
  face = face_lue;
  return true;
}

void Attendre_le_lecteur_true_type() {
  if (lecteur_true_type.joinable()) lecteur_true_type.join();
}

namespace {

void ajouter_une_image(HMENU m, UINT flags, UINT id, HBITMAP image, const std::string& texte) {
  if (image != nullptr)
    wutil::Appendmenu(m, flags | MF_BITMAP, id, reinterpret_cast<LPCSTR>(image));
  else
    wutil::Appendmenu(m, flags | MF_STRING, id, texte.c_str());
}

// The pictures the button's menus show are made once for the run, so a
// menu never owns them.
struct Images_du_bouton {
  std::vector<std::string> noms;
  std::vector<HBITMAP> images;
  ~Images_du_bouton() {
    for (HBITMAP b : images)
      if (b != nullptr) DeleteObject(b);
  }
};

Images_du_bouton& images_du_bouton() {
  static auto* i = new Images_du_bouton;
  return *i;
}

}  // namespace

HMENU Get_un_menu_de_typographie(bool barre, TForme* f) {
  std::shared_ptr<const TListe_des_typos> l = Liste_des_true_types_ou_la_lire();
  if (!l || l->typos.empty()) return nullptr;
  std::string choisie;
  if (auto* ligne = dynamic_cast<tforme_ligne*>(f))
    choisie = ligne->fonte;
  else if (auto* t = dynamic_cast<tforme_text*>(f))
    choisie = t->af.nom;
  HMENU m = barre ? CreateMenu() : CreatePopupMenu();
  Images_du_bouton& cache = images_du_bouton();
  // Items per column: as many 24-pixel pictures as the screen's height
  // holds; 28 with the Varlen option or when that cannot be measured.
  std::int32_t par_colonne = GetSystemMetrics(SM_CYSCREEN) / 24;
  if (trec_pref.bool_Options_a_varlen_cochers_par_default != 0 || par_colonne < 1) par_colonne = 28;
  const std::int32_t n = std::min<std::int32_t>(std::int32_t(l->typos.size()), kTrueTypesDuBouton);
  for (std::int32_t i = 0; i < n; ++i) {
    const std::string& nom = l->typos[std::size_t(i)].name;
    if (std::size_t(i) >= cache.noms.size() || cache.noms[std::size_t(i)] != nom) {
      cache.noms.resize(std::size_t(i) + 1);
      cache.images.resize(std::size_t(i) + 1, nullptr);
      if (cache.images[std::size_t(i)] != nullptr) DeleteObject(cache.images[std::size_t(i)]);
      cache.noms[std::size_t(i)] = nom;
      cache.images[std::size_t(i)] = Get_un_bitmap(24, nom);
    }
    UINT flags = (nom == choisie ? MF_CHECKED : 0) | (i > 0 && i % par_colonne == 0 ? MF_MENUBARBREAK : 0);
    ajouter_une_image(m, flags, UINT(7500 + i), cache.images[std::size_t(i)], nom);
  }
  return m;
}

namespace {

// The vector fonts by name, as the main menu lists them; `n` at most.
HMENU menu_des_noms_de_fontes(bool barre, std::int32_t n, const tforme_text* texte) {
  HMENU m = barre ? CreateMenu() : CreatePopupMenu();
  if (font_catalogue == nullptr) return m;
  n = std::min<std::int32_t>(font_catalogue->count(), n);
  for (std::int32_t i = 0; i < n; ++i) {
    const Tnom_dos* d = font_catalogue->entree(i);
    if (d == nullptr) continue;
    // A "&" of a name is shown, not taken for the item's key.
    std::string nom;
    for (char c : d->name) nom += c == '&' ? std::string("&&") : std::string(1, c);
    const UINT flags = (i > 0 && i % kLignesParColonne == 0 ? MF_MENUBARBREAK : 0) |
                       (texte != nullptr && texte->af.nom == d->name ? MF_CHECKED : 0);
    wutil::Appendmenu(m, MF_STRING | flags, UINT(7100 + i), nom.c_str());
  }
  return m;
}

}  // namespace

HMENU Get_menu_fonte_derodez(bool barre, TForme* f) {
  const auto* texte = dynamic_cast<const tforme_text*>(f);
  if (font_catalogue == nullptr || font_catalogue->count() == 0) return nullptr;
  if (!derodez_commences) {
    // Before the pictures, the fonts as the main menu's sub-menu lists them;
    // a menu of its own, since the caller destroys what it is given.
    if (Menu_principal_des_fontes_vectorielles() == nullptr) return nullptr;
    return menu_des_noms_de_fontes(barre, 199, texte);
  }
  HMENU m = barre ? CreateMenu() : CreatePopupMenu();
  const std::int32_t n = std::min<std::int32_t>(font_catalogue->count(), 199);
  for (std::int32_t i = 0; i < n; ++i) {
    Tnom_dos* d = font_catalogue->entree(i);
    if (d == nullptr) continue;
    const UINT flags =
        (i > 0 && i % 8 == 0 ? MF_MENUBARBREAK : 0) | (texte != nullptr && texte->af.nom == d->name ? MF_CHECKED : 0);
    ajouter_une_image(m, flags, UINT(7100 + i), d->une_bitmape, d->name);
  }
  return m;
}

HMENU Creer_le_menu_des_fontes_vectorielles() {
  menu_des_fontes_vectorielles = menu_des_noms_de_fontes(false, kFontesDuMenuPrincipal, nullptr);
  return menu_des_fontes_vectorielles;
}

HMENU Creer_le_menu_des_true_types() {
  menu_des_true_types = CreatePopupMenu();
  Completer_le_menu_des_true_types();
  return menu_des_true_types;
}

HMENU Menu_principal_des_fontes_vectorielles() {
  return menu_des_fontes_vectorielles != nullptr && IsMenu(menu_des_fontes_vectorielles) ? menu_des_fontes_vectorielles
                                                                                         : nullptr;
}

HMENU Menu_principal_des_true_types() {
  return menu_des_true_types != nullptr && IsMenu(menu_des_true_types) ? menu_des_true_types : nullptr;
}

void Completer_le_menu_des_true_types() {
  HMENU m = Menu_principal_des_true_types();
  if (m == nullptr) return;
  std::lock_guard<std::mutex> g(verrou_du_lecteur);
  if (!images_du_lecteur) return;
  // Items go in index order, so the count of items is the next index.
  for (std::int32_t i = std::max(0, GetMenuItemCount(m)); i < images_pretes && i < kTrueTypesDuMenuPrincipal; ++i) {
    const T_Typo_du_menu& t = images_du_lecteur->typos[std::size_t(i)];
    const UINT flags = i > 0 && i % kLignesParColonne == 0 ? MF_MENUBARBREAK : 0;
    ajouter_une_image(m, flags, UINT(7500 + i), t.un_bitmap, t.name);
  }
}
