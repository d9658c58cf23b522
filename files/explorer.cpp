#include "files/explorer.h"
#include "foundation/echec_signale.h"  // Signaler_l_echec, Afficher_un_echec, Message_d_ecriture_echouee
#include "foundation/fichier_temporaire.h"  // Ecrire_par_un_fichier_temporaire
#include "foundation/echappements.h"  // echapper_xml

#include <sys/stat.h>  // the identity of a folder, against link loops

#include <algorithm>
#include <cstring>
#include <mutex>
#include <set>

#include "files/images_a_revoir.h"  // Charger_une_image
#include "files/liste_de_jpeg.h"
#include "files/open_jpeg_file.h"
#include "files/preview_miniature.h"
#include "foundation/trace_log.h"
#include "foundation/trec_pref.h"    // bool_Options_a_zorid_cochers_par_default
#include "foundation/unity.h"        // Convertir_ce_numerique_en_string_separer_par_des_points
#include "foundation/u_two_trans.h"  // progress_services.colour_window
#include "foundation/uregedit.h"
#include "foundation/wutil.h"        // GetTickCount
#include "foundation/wutil_files.h"  // Is_drive_fixed, Is_drive_removable, kDossierDeDonnees
#include "foundation/wutil_menu.h"   // SetMenuItemBitmaps
#include "framework/associations.h"  // Memoriser_dans_Regedit, Ouvrir_avec_de_multiple_programme
#include "framework/help_pages.h"    // setcursor_wait
#include "framework/messages_prives.h"
#include "framework/status_line.h"
#include "framework/wmain_services.h"
#include "model/file_names.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/system/process.h"  // start_program
#include "platform/vcl/graphics.h"
#include "platform/vcl/thread.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/rapport_de_recherche.h"  // Nombre_de_fichier_et_temps
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "view/centre_de_controle_state.h"  // centre_de_controle_services
#include "foundation/wutil_draw.h"  // text_out_color_number, text_out_find_next
#include "foundation/wutil_fonts.h"  // Get_MakeDefaultCalibri
#include "framework/fenetres_du_shell.h"  // Fenetre_cadre_handle
#include "platform/gdi/gdi.h"
#include <chrono>
#include <cmath>
#include <thread>
#include "view/disque_window_ouvrir.h"  // TAjouter_ce_fichier_aux_xfiles
#include "platform/vcl/sysutils.h"  // LowerCase

std::unique_ptr<T_Deux_nom_id_collection> arbre_des_repertoires;
std::int32_t compteur_d_identifiant = 20000;
std::int32_t niveau_de_profondeur = 3;
std::atomic<bool> exploration_terminee{false};
bool seulement_les_cles_usb = false;
bool exploration_en_arriere_plan = false;
std::uint32_t debut_de_la_recherche = 0;
std::uint32_t debut_du_menu = 0;
std::int32_t numero_de_fichier = 0;

namespace {

constexpr std::uint16_t kAideReinitialiser = 4014, kAideExplorer = 1151, kAideInserer = 105;
constexpr const char* kPatienter = "Cette fonction peur être lente, veuillez patienter...";

bool aide(std::uint16_t id) { return Disque_window_services() != nullptr && Disque_window_services()->is_aide_context(id); }

// The entries of a folder listing (pattern given), "." and ".." left out.
std::vector<WIN32_FIND_DATAA> lister(const std::string& motif) {
  std::vector<WIN32_FIND_DATAA> out;
  WIN32_FIND_DATAA d{};
  HANDLE h = FindFirstFileA(motif.c_str(), &d);
  if (h == INVALID_HANDLE_VALUE) return out;
  do {
    if (std::strcmp(d.cFileName, ".") != 0 && std::strcmp(d.cFileName, "..") != 0) out.push_back(d);
  } while (FindNextFileA(h, &d));
  FindClose(h);
  return out;
}

// One walk over the drives.
class TParcours {
 public:
  TParcours(T_Deux_nom_id_collection& racine, bool usb, std::int32_t profondeur, std::int32_t premier_id)
      : racine_(racine), usb_(usb), profondeur_(profondeur), id_(premier_id) {}

  bool Executer(const std::atomic<bool>& arret) {
    for (char l = 'A'; l <= 'Z' && !arret; ++l) {
      const bool amovible = Is_drive_removable(l);
      if (usb_ ? amovible : (amovible || Is_drive_fixed(l))) explorer_le_disque(l, arret);
    }
    return !arret;
  }
  std::int32_t dernier_id() const { return id_; }
  std::int32_t visites = 0;

 private:
  // A folder already walked (through a link, say) is not walked again.
  bool deja_vu(const std::string& chemin) {
    struct stat st {};
    if (::stat(platform::to_linux_path(chemin).c_str(), &st) != 0) return false;
    return !vus_.insert({std::uint64_t(st.st_dev), std::uint64_t(st.st_ino)}).second;
  }
  void explorer_le_disque(char l, const std::atomic<bool>& arret) {
    ++visites;
    const std::string r = std::string(1, l) + ":\\";
    auto* n = new T_Deux_nom_id_collection(r, r, ++id_);
    racine_.col.insert(n);
    if (deja_vu(r)) return;
    for (const WIN32_FIND_DATAA& e : lister(r + "*.*"))
      if ((e.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !arret)
        explorer_le_dossier(0, r + e.cFileName, e.cFileName, *n, true, arret);
  }
  void explorer_le_dossier(std::int32_t d, const std::string& chemin, const std::string& nom,
                           T_Deux_nom_id_collection& parent, bool drapeau, const std::atomic<bool>& arret) {
    ++visites;
    if (d + 1 > profondeur_) return;
    if (deja_vu(chemin)) return;
    auto* n = new T_Deux_nom_id_collection(chemin, nom, ++id_);
    parent.col.insert(n);
    for (const WIN32_FIND_DATAA& e : lister(chemin + (drapeau ? "\\*.*" : "\\*.jpeg")))
      if ((e.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !arret)
        explorer_le_dossier(d + 1, chemin + "\\" + e.cFileName, e.cFileName, *n, false, arret);
  }

  T_Deux_nom_id_collection& racine_;
  bool usb_;
  std::int32_t profondeur_;
  std::int32_t id_;
  std::set<std::pair<std::uint64_t, std::uint64_t>> vus_;
};

// The walk's thread: it fills its own tree, handed over by its completion.
class T_thread_lecture_des_directorys : public TThread {
 public:
  T_thread_lecture_des_directorys(bool usb, std::int32_t profondeur)
      : TThread(true), milliseconde(std::uint32_t(GetTickCount())),
        arbre(std::make_unique<T_Deux_nom_id_collection>("Base", "&", 20000)), usb_(usb), profondeur_(profondeur) {}
  ~T_thread_lecture_des_directorys() override { TerminateAndWaitFor(); }

  std::uint32_t milliseconde;
  std::unique_ptr<T_Deux_nom_id_collection> arbre;
  std::atomic<bool> arret{false};
  bool complet = false;
  std::int32_t dernier_id = 20001;
  // The tree this walk replaces: freed here, not on the interface's thread.
  std::unique_ptr<T_Deux_nom_id_collection> ancien;

 protected:
  void Execute() override {
    ancien.reset();
    try {
      TParcours p(*arbre, usb_, profondeur_, 20001);
      complet = p.Executer(arret);
      dernier_id = p.dernier_id();
    } catch (...) {
      // No exception leaves the worker: the walk counts as cut short, and
      // the cause goes to the error stream (no window from this thread).
      Signaler_l_echec("Parcours des dossiers");
      complet = false;
    }
  }

 private:
  bool usb_;
  std::int32_t profondeur_;
};

std::mutex verrou_du_fil;
std::unique_ptr<T_thread_lecture_des_directorys> fil_en_cours;

// Takes the finished walk's tree as the program's tree.
void reprendre_l_arbre(T_thread_lecture_des_directorys& fil) {
  arbre_des_repertoires = std::move(fil.arbre);
  compteur_d_identifiant = fil.dernier_id;
  if (fil.complet) exploration_terminee = true;
}

constexpr const char* kCleDePause = "Temps d'attente d'exploration des disques en millisecondes";

// The end-of-exploration banner at the bottom of the drawing window (of the
// main frame, 140 pixels higher, without one): the number of folders
// recorded and the time the walk took, figures in cyan.
void Peindre_la_banniere_d_exploration(std::int32_t t) {
  Invalidate_les_panneaux();
  HWND w = Disque_window_services() != nullptr ? Disque_window_services()->Poignee() : nullptr;
  const bool cadre = w == nullptr;
  if (cadre) w = Fenetre_cadre_handle();
  if (w == nullptr) return;
  UpdateWindow(w);
  RECT c{};
  GetClientRect(w, &c);
  const int B = c.bottom - (cadre ? 140 : 0);
  HDC dc = GetDC(w);
  RECT fond{-1, B - 60, c.right + 1, B};
  HBRUSH bleu = CreateSolidBrush(RGB(0, 0, 128));
  FillRect(dc, &fond, bleu);
  DeleteObject(bleu);
  HPEN blanc = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
  const HGDIOBJ ancien_stylo = SelectObject(dc, blanc);
  const HGDIOBJ ancienne_brosse = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, 2, B - 58, c.right - 2, B - 2);
  SelectObject(dc, ancienne_brosse);
  SelectObject(dc, ancien_stylo);
  DeleteObject(blanc);
  HFONT f = Get_MakeDefaultCalibri(24, false);
  const HGDIOBJ ancienne_police = SelectObject(dc, f);
  const int mode = SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  const std::int32_t n = arbre_des_repertoires != nullptr ? arbre_des_repertoires->count() : 0;
  const std::string l1 = "Exploration des répertoires terminée, nombre de répertoires = " +
                         Convertir_ce_numerique_en_string_separer_par_des_points(n, true);
  TextOutA(dc, 10, B - 60, l1.c_str(), int(l1.size()));
  text_out_color_number(dc, 10, B - 60, l1, RGB(0, 255, 255));
  // The fractional part of t / 1000 times 1000, rounded: t counts whole
  // milliseconds, so it is exactly the remainder.
  const std::int32_t ms = t % 1000;
  const std::string l2 =
      t / 1000 == 1 ? " Temps d'exécution égale à une seconde et " + std::to_string(ms) + " Millisecondes"
                    : " Temps d'exécution égale à " + std::to_string(t / 1000) + " secondes et " + std::to_string(ms) +
                          " Millisecondes anciennement " + Convertir_ce_numerique_en_string_separer_par_des_points(t, true) +
                          " Ms";
  SetTextColor(dc, RGB(255, 255, 255));
  TextOutA(dc, 20, B - 30, l2.c_str(), int(l2.size()));
  text_out_color_number(dc, 20, B - 30, l2, RGB(0, 255, 255));
  text_out_find_next(dc, 20, B - 30, l2, ".", RGB(249, 117, 96));
  text_out_find_next(dc, 20, B - 30, l2, "seconde", RGB(128, 255, 128));
  text_out_find_next(dc, 20, B - 30, l2, "Ms", RGB(128, 255, 128));
  SetBkMode(dc, mode);
  SelectObject(dc, ancienne_police);
  DeleteObject(f);
  ReleaseDC(w, dc);
}

void Fin_de_tache(TThread* t) {
  auto* fil = static_cast<T_thread_lecture_des_directorys*>(t);
  reprendre_l_arbre(*fil);
  if (Disque_window_services() != nullptr && Disque_window_services()->Poignee() != nullptr) {
    Nombre_de_fichier_et_temps(120, arbre_des_repertoires != nullptr ? arbre_des_repertoires->count() : 0,
                               debut_de_la_recherche);
    PostMessageA(Disque_window_services()->Poignee(), WM_COMMAND, kCmdPlancheContactDossiers, 0);
  }
  seulement_les_cles_usb = false;
}

void ThreadDone(TThread* t) {
  auto* fil = static_cast<T_thread_lecture_des_directorys*>(t);
  HCURSOR avant = setcursor_wait();
  const std::int32_t pause = RegGetPrivateProfileInt("Console", kCleDePause, 0);
  reprendre_l_arbre(*fil);
  exploration_terminee = true;
  // The colour window's strip may show folders' counts: painted again.
  if (HWND couleurs = progress_services.colour_window != nullptr ? progress_services.colour_window() : nullptr)
    InvalidateRect(couleurs, nullptr, TRUE);
  const std::int32_t duree = std::int32_t(std::uint32_t(GetTickCount()) - fil->milliseconde);
  Unit_status::Show_a_message_and_a_time(" Temps d'exécution égale à ", duree, 8000, true);
  const HWND centre = centre_de_controle_services.fenetre ? centre_de_controle_services.fenetre() : nullptr;
  if (centre != nullptr) {
    if (pause != -1) Peindre_la_banniere_d_exploration(duree);
    std::int32_t attente = RegGetPrivateProfileInt("Console", kCleDePause, -2);
    if (attente == -2) {
      RegWritePrivateProfileInt("Console", kCleDePause, 3200);
      RegWritePrivateProfileString("Console", "Temps d'attente d'exploration doit être égale à \"-1\" pour ne pas s'afficher",
                                   "?");
      attente = RegGetPrivateProfileInt("Console", kCleDePause, 0);
    }
    // The banner is painted straight on the window: the pause keeps it in
    // sight before the next repaint covers it.
    if (attente > 0) std::this_thread::sleep_for(std::chrono::milliseconds(attente));
  }
  SetCursor(avant);
}

void demarrer(bool usb, TThreadNotifyEvent fin, std::unique_ptr<T_Deux_nom_id_collection> ancien = nullptr) {
  std::lock_guard<std::mutex> v(verrou_du_fil);
  if (fil_en_cours != nullptr) {
    // An earlier walk still running stops; its tree is dropped.
    fil_en_cours->arret = true;
    fil_en_cours->SetOnTerminate(nullptr);
    fil_en_cours.reset();
  }
  exploration_terminee = false;
  fil_en_cours = std::make_unique<T_thread_lecture_des_directorys>(usb, niveau_de_profondeur);
  fil_en_cours->ancien = std::move(ancien);
  fil_en_cours->SetOnTerminate(std::move(fin));
  fil_en_cours->Start();
}

void nouvelle_exploration(bool usb) {
  debut_de_la_recherche = std::uint32_t(GetTickCount());
  compteur_d_identifiant = 20000;
  std::unique_ptr<T_Deux_nom_id_collection> ancien = std::move(arbre_des_repertoires);
  arbre_des_repertoires = std::make_unique<T_Deux_nom_id_collection>("Base", "&", 20000);
  compteur_d_identifiant = 20001;
  seulement_les_cles_usb = usb;
  demarrer(usb, Fin_de_tache, std::move(ancien));
}

// ---- the menu walk -----------------------------------------------------------------

std::int32_t compter(const std::string& dossier, const char* motif) { return std::int32_t(lister(dossier + "\\" + motif).size()); }

// A 32 x 24 (or 24 x 32) picture sampled from an image.
HBITMAP vignette(TBitmap& image, bool paysage) {
  const int w = paysage ? 32 : 24, h = paysage ? 24 : 32;
  const int W = image.Width(), H = image.Height();
  // A picture smaller than the thumbnail repeats its first column or row.
  if (W <= 0 || H <= 0) return nullptr;
  TBitmap v;
  v.SetPixelFormat(pf24bit);
  v.SetSize(w, h);
  image.SetPixelFormat(pf24bit);
  for (int y = 0; y < h; ++y) {
    const auto* s = static_cast<const std::uint8_t*>(image.ScanLine(y * (H / h)));
    auto* d = static_cast<std::uint8_t*>(v.ScanLine(y));
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) d[3 * x + c] = s[3 * (x * (W / w)) + c];
  }
  return v.ReleaseHandle();
}

void ajouter_les_fichiers(const T_Deux_nom_id_collection& n, HMENU m, const char* e, std::int64_t base,
                          std::int32_t k) {
  if (k <= 0) return;
  HMENU s = m != nullptr ? CreatePopupMenu() : nullptr;
  bool signale = false;  // one report for the menu
  for (const WIN32_FIND_DATAA& f : lister(n.un_nom + "\\*" + e)) {
    ++numero_de_fichier;
    const std::int64_t id = n.id + base + std::int64_t(numero_de_fichier) * 1000;
    const std::string nom = f.cFileName;
    if (s != nullptr) wutil::Appendmenu(s, MF_STRING, UINT_PTR(id), (std::to_string(numero_de_fichier) + " " + nom).c_str());
    const std::string chemin = n.un_nom + "\\" + nom;
    const bool jpg = a_l_extension(nom, ".jpg");
    if (jpg && liste_de_jpeg != nullptr && file_existe(chemin)) {
      liste_de_jpeg->Ajouter(chemin);
      if (trec_pref.bool_Options_a_zorid_cochers_par_default == 0 && liste_de_jpeg->list_de_jpeg.size() < 50) {
        liste_de_jpeg->Trier();
        if (liste_de_jpeg->hwindow != nullptr) InvalidateRect(liste_de_jpeg->hwindow, nullptr, FALSE);
      }
    }
    if (s == nullptr || !jpg) continue;
    HBITMAP b = nullptr;
    if (liste_de_jpeg != nullptr) {
      for (const auto& c : liste_de_jpeg->liste_image)
        if (c->un_nom == chemin && c->un_bitmap != nullptr) b = vignette(*c->un_bitmap, true);
    }
    if (b == nullptr && GetKeyState(VK_CONTROL) < 0) {
      try {
        TBitmap image;
        if (Charger_une_image(chemin, image)) b = vignette(image, image.Width() > image.Height());
      } catch (...) {
        if (!signale) Signaler_l_echec("Miniature de « " + chemin + " »");
        signale = true;
      }
    }
    if (b != nullptr) wutil::SetMenuItemBitmaps(s, UINT(id), MF_BYCOMMAND, b, b);
  }
  if (m != nullptr)
    wutil::Appendmenu(m, MF_POPUP, UINT_PTR(s),
                ("Insérer cette image " + std::string(e) + " #" + std::to_string(numero_de_fichier) + "...").c_str());
}

void les_fichiers_d_un_dossier(const T_Deux_nom_id_collection& n, HMENU m) {
  if (n.dos_nom == "&") return;
  const std::int32_t jpg = compter(n.un_nom, "*.jpg"), htm = compter(n.un_nom, "*.htm"), bmp = compter(n.un_nom, "*.bmp"),
                     txt = compter(n.un_nom, "*.txt");
  if (m != nullptr) {
    wutil::Appendmenu(m, MF_STRING, UINT_PTR(n.id), ("Explorer les fichiers d' : " + n.un_nom).c_str());
    if (jpg > 0) {
      wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
      wutil::Appendmenu(m, MF_STRING, UINT_PTR(n.id - 1000), ("Regarder ce répertoire \"" + n.un_nom + "\" ...").c_str());
      wutil::Appendmenu(m, MF_STRING, UINT_PTR(n.id + 10000),
                  ("Créer une planche contact du répertoire \"" + n.un_nom + "\" ...").c_str());
    }
    if (jpg != 0 || htm != 0 || bmp != 0 || txt != 0) wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  }
  ajouter_les_fichiers(n, m, "Jpg", 3980000, jpg);
  if (m != nullptr) wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
}

void parcourir(const T_Deux_nom_id_collection& n, HMENU m) {
  for (int i = 0; i < n.col.Count(); ++i) {
    auto* c = dynamic_cast<T_Deux_nom_id_collection*>(n.col.at(i));
    if (c == nullptr) continue;
    HMENU s = nullptr;
    if (m != nullptr) {
      s = CreatePopupMenu();
      wutil::Appendmenu(m, MF_POPUP, UINT_PTR(s), c->un_nom.c_str());
    }
    parcourir(*c, s);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  numero_de_fichier = 0;
  les_fichiers_d_un_dossier(n, m);
  const std::size_t fichiers = liste_de_jpeg != nullptr ? liste_de_jpeg->list_de_jpeg.size() : 0;
  Unit_status::Show_a_message_and_a_time(
      ("Nombre de fichier en lecture = #" +
       Convertir_ce_numerique_en_string_separer_par_des_points(std::int32_t(fichiers), true) + " Fichiers")
          .c_str(),
      std::int32_t(std::uint32_t(GetTickCount()) - debut_du_menu), 6000, true);
}

}  // namespace

// ---- starting --------------------------------------------------------------------------

void Recherche_les_fichiers() { nouvelle_exploration(false); }

void Procedure_recherche_les_fichiers_sur_une_cle_usb() { nouvelle_exploration(true); }

void Menu_Cmd_Reinitialiser_la_liste() {
  if (aide(kAideReinitialiser)) return;
  Unit_status::Show_a_message(kPatienter, 5000, 0, 0);
  nouvelle_exploration(false);  // the old tree goes with the new walk
}

void Activer_la_recherche() {
  if (aide(kAideExplorer)) return;
  const char* section = "Zizire N°15";
  const char* cle = "Explore directory in background";
  RegWritePrivateProfileInt(section, cle, RegGetPrivateProfileInt(section, cle, 0) == 0 ? 1 : 0);
  exploration_en_arriere_plan = RegGetPrivateProfileInt(section, cle, 0) == 1;
}

void Initialiser_l_exploration() {
  exploration_en_arriere_plan = RegGetPrivateProfileInt("Zizire N°15", "Explore directory in background", 0) != 0;
  const std::int32_t n = RegGetPrivateProfileInt("xfile", "Niveau de profondeur", 0);
  if (n != 0) niveau_de_profondeur = n;
  else RegWritePrivateProfileInt("xfile", "Niveau de profondeur", niveau_de_profondeur);
  if (!exploration_en_arriere_plan) return;
  compteur_d_identifiant = 20000;
  arbre_des_repertoires = std::make_unique<T_Deux_nom_id_collection>("Base", "&", compteur_d_identifiant++);
  demarrer(false, ThreadDone);
}

void Attendre_l_exploration() {
  std::unique_ptr<T_thread_lecture_des_directorys> fil;
  {
    std::lock_guard<std::mutex> v(verrou_du_fil);
    fil = std::move(fil_en_cours);
  }
  if (fil != nullptr && fil->Started()) fil->WaitFor();
}

// ---- the menu ------------------------------------------------------------------------

void Remplir_le_menu_des_dossiers(HMENU menu) {
  debut_du_menu = std::uint32_t(GetTickCount());
  if (arbre_des_repertoires != nullptr) parcourir(*arbre_des_repertoires, menu);
}

void Procedure_creer_le_menu_popup(bool montrer) {
  HCURSOR avant = setcursor_wait();
  HMENU m = montrer ? CreatePopupMenu() : nullptr;
  listage_en_cours = true;
  Remplir_le_menu_des_dossiers(m);
  listage_en_cours = false;
  SetCursor(avant);
  if (m == nullptr) return;
  POINT p{};
  GetCursorPos(&p);
  TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, Disque_window_services() != nullptr ? Disque_window_services()->Poignee() : nullptr, nullptr);
  DestroyMenu(m);
}

// ---- the handlers ----------------------------------------------------------------------

T_Deux_nom_id_collection* Noeud_de_l_identifiant(T_Deux_nom_id_collection* racine, std::int32_t id) {
  if (racine == nullptr) return nullptr;
  if (racine->id == id) return racine;
  for (int i = 0; i < racine->col.Count(); ++i)
    if (auto* t = Noeud_de_l_identifiant(dynamic_cast<T_Deux_nom_id_collection*>(racine->col.at(i)), id)) return t;
  return nullptr;
}

std::string Fichier_numero(const T_Deux_nom_id_collection& noeud, std::int32_t numero, const std::string& extension) {
  const std::vector<WIN32_FIND_DATAA> l = lister(noeud.un_nom + "\\*." + extension);
  if (numero < 1 || std::size_t(numero) > l.size()) return {};
  return noeud.un_nom + "\\" + l[std::size_t(numero - 1)].cFileName;
}

namespace {
// The file of a file command: the node (id − base) mod 1000 + 20000, the
// number (id − base) div 1000.
std::string fichier_de_la_commande(T_Deux_nom_id_collection* racine, std::int64_t id, std::int64_t base,
                                   const std::string& extension) {
  const std::int64_t r = id - base;
  T_Deux_nom_id_collection* n = Noeud_de_l_identifiant(racine, std::int32_t(r % 1000 + 20000));
  return n != nullptr ? Fichier_numero(*n, std::int32_t(r / 1000), extension) : std::string();
}
}  // namespace

void Inserer_cette_image_dans_la_page(T_Deux_nom_id_collection* racine, std::int64_t id, std::int64_t base,
                                      const std::string& extension) {
  if (aide(kAideInserer)) return;
  const std::string f = fichier_de_la_commande(racine, id, base, extension);
  if (f.empty()) return;
  try {
    Trace_log("Importer", f);
  } catch (...) {
    Signaler_l_echec("Le journal d'usage n'a pas été complété");
  }
  Memoriser_dans_Regedit(f);
  try {
    if (Disque_window_services() != nullptr)
      Disque_window_services()->Lecture_d_un_fichier_image_open_image_file(f, false, TAjouter_ce_fichier_aux_xfiles);
    Invalidate_les_panneaux();
    MainWindow_selection_changer();
  } catch (...) {
    Signaler_l_echec("L'insertion de " + f + " a échoué");
  }
}

void Previsualiser_cette_image_jpeg(T_Deux_nom_id_collection* racine, std::int64_t id, std::int64_t base,
                                    const std::string& extension) {
  try {
    const std::string f = fichier_de_la_commande(racine, id, base, extension);
    if (!f.empty() && Preview_miniature_window != nullptr) Preview_miniature_window->Show_this_bitmap(f);
  } catch (...) {
    Signaler_l_echec("L'aperçu de l'image a échoué");
  }
}

void Afficher_cette_image_xxxx(T_Deux_nom_id_collection* racine, std::int64_t id, std::int64_t base,
                               const std::string& extension) {
  if (aide(kAideExplorer)) return;
  // Numbers count from 1, as in the menus of the inserted images.
  const std::string f = fichier_de_la_commande(racine, id, base, extension);
  if (!f.empty())
    Ouvrir_avec_de_multiple_programme(Disque_window_services() != nullptr ? Disque_window_services()->Poignee() : nullptr, "." + extension, f,
                                      -1, -1);
}

void Regarder_ce_dossier(T_Deux_nom_id_collection* racine, std::int64_t id) {
  if (aide(kAideExplorer) || Disque_window_services() == nullptr) return;
  T_Deux_nom_id_collection* n = Noeud_de_l_identifiant(racine, std::int32_t((id & 0xFFFF) + 1000));
  if (n == nullptr) return;
  auto* b = new TOpen_jpeg_file(Disque_window_services()->Objet_fenetre());
  Open_jpeg_file = b;
  b->repertoire_courant = n->un_nom;
  b->Remplir_la_liste();
  InvalidateRect(b->hwindow, nullptr, FALSE);
}

void Launch_avec_param(T_Deux_nom_id_collection* racine, std::int64_t id) {
  if (aide(kAideExplorer)) return;
  T_Deux_nom_id_collection* n = Noeud_de_l_identifiant(racine, std::int32_t(id & 0xFFFF));
  if (n == nullptr) return;
  if (HANDLE h = platform::start_program(nullptr, "explorer.exe", {n->un_nom})) CloseHandle(h);
}

void Proc_Planche_contact(T_Deux_nom_id_collection* racine, std::int64_t id) {
  if (aide(kAideExplorer)) return;
  T_Deux_nom_id_collection* n = Noeud_de_l_identifiant(racine, std::int32_t((id & 0xFFFF) - 10000));
  if (n == nullptr) return;
  std::vector<std::string> images;
  for (const WIN32_FIND_DATAA& e : lister(n->un_nom + "\\*.jpg")) images.push_back(n->un_nom + "\\" + e.cFileName);
  Creer_une_planche_contact(images);
  if (Disque_window_services() != nullptr && Disque_window_services()->Poignee() != nullptr)
    PostMessageA(Disque_window_services()->Poignee(), WMP_SELECTION_CHANGER, 0, 0);
}

void Survol_du_menu_d_exploration(HMENU menu, UINT bas, unsigned drapeaux) {
  // "Activer la recherche au moment du démarrage" shows the setting it toggles.
  if (menu != nullptr) {
    HMENU barre = Fenetre_cadre_handle() != nullptr ? GetMenu(Fenetre_cadre_handle()) : nullptr;
    for (HMENU m : {menu, barre})
      if (m != nullptr) CheckMenuItem(m, kCmdActiverLaRecherche, MF_BYCOMMAND | (exploration_en_arriere_plan ? MF_CHECKED : MF_UNCHECKED));
  }
  if (menu == nullptr || (drapeaux & MF_POPUP) != 0 || Preview_miniature_window == nullptr) return;
  // The message carries the low 16 bits of the id: the item of the menu
  // under the pointer gives the whole id back.
  const int n = GetMenuItemCount(menu);
  for (int i = 0; i < n; ++i) {
    const UINT id = GetMenuItemID(menu, i);
    if (id == UINT(-1) || id == 0 || (id & 0xFFFF) != bas) continue;
    if (id >= 4000000 && id < 4999999) Previsualiser_cette_image_jpeg(arbre_des_repertoires.get(), id, 4000000, "jpg");
    return;
  }
}

bool Executer_une_commande_d_exploration(WPARAM w) {
  const std::int64_t v = std::int64_t(w);
  T_Deux_nom_id_collection* r = arbre_des_repertoires.get();
  if (v >= 4000000 && v < 4999999) Inserer_cette_image_dans_la_page(r, v, 4000000, "jpg");
  else if (v >= 6000000 && v < 6999999) Inserer_cette_image_dans_la_page(r, v, 6000000, "bmp");
  else if (v >= 400000 && v < 499999) Afficher_cette_image_xxxx(r, v, 400000, "jpg");
  else if (v >= 600000 && v < 699999) Afficher_cette_image_xxxx(r, v, 600000, "bmp");
  else if (v >= 800000 && v < 899999) Afficher_cette_image_xxxx(r, v, 800000, "txt");
  else if (v >= 1000000 && v < 1099999) Afficher_cette_image_xxxx(r, v, 1000000, "htm");
  else if ((v & 0xFFFF) >= 19000 && (v & 0xFFFF) <= 19999) Regarder_ce_dossier(r, v);
  else if ((v & 0xFFFF) >= 20000 && (v & 0xFFFF) <= 29999) Launch_avec_param(r, v);
  else if ((v & 0xFFFF) >= 30000 && (v & 0xFFFF) <= 39999) Proc_Planche_contact(r, v);
  else return false;
  return true;
}

std::string Creer_une_planche_contact(const std::vector<std::string>& images) {
  // The page is handed to the browser, which shows its name: the real path.
  const std::string fichier = platform::to_linux_path(std::string(kDossierDeDonnees) + "\\planche_contact.htm");
  std::string page = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Planche contact</title></head><body>\n";
  for (const std::string& i : images) {
    const std::string url = echapper_xml("file://" + platform::to_linux_path(i));
    page += "<a href=\"" + url + "\"><img src=\"" + url + "\" width=\"160\" title=\"" +
            echapper_xml(platform::to_linux_path(i)) + "\"></a>\n";
  }
  page += "</body></html>\n";
  // Beside the page and renamed over it: a failure keeps the previous page
  // and opens nothing.
  if (std::string cause; !Ecrire_par_un_fichier_temporaire(fichier, page.data(), std::int64_t(page.size()), &cause)) {
    Afficher_un_echec(Message_d_ecriture_echouee(fichier, cause));
    return {};
  }
  if (HANDLE h = platform::start_program("open", fichier.c_str(), {})) CloseHandle(h);
  return fichier;
}

std::int32_t Compare_T_Un_repertoire(const T_Un_nom& a, const T_Un_nom& b) { return std::strcmp(a.un_nom.c_str(), b.un_nom.c_str()); }

std::int32_t Compare_T_Un_nom_de_fichier(const T_Un_nom& a, const T_Un_nom& b) {
  auto nom = [](const std::string& p) {
    const std::string::size_type s = p.find_last_of("\\/");
    return s == std::string::npos ? p : p.substr(s + 1);
  };
  return std::strcmp(nom(a.un_nom).c_str(), nom(b.un_nom).c_str());
}
