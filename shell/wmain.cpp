#include "shell/wmain.h"

#include <chrono>  // the generator's seed

#include "foundation/taille_doc_state.h"  // Rec_Taille_doc_partage: the page size
#include "foundation/uregedit.h"     // RegGetPrivateProfileString
#include "platform/vcl/contnrs.h"    // TObjectList
#include "platform/win/win.h"        // InvalidateRect, RedrawWindow, IsWindow
#include "shell/app_zizire.h"        // Window_list
#include "shell/cadre_window.h"
#include "shell/singleton_window.h"
#include "view/disque_window.h"

Tcadre_Window* cadre_Window = nullptr;
TWindowControle* WindowControle = nullptr;
Twindow_Color* window_Color_instance = nullptr;
TUS_Popup* US_Popup_menu = nullptr;
TUS_Popup* US_Popup_ligne = nullptr;
TUS_Popup* US_Popup_texture = nullptr;
TTime_line* Time_line_instance = nullptr;
TWindow_aide* Window_aide = nullptr;
HWND Splash_window_handle = nullptr;
HWND barre_d_outils_principale = nullptr;

void Masquer_le_bouton_de_la_barre(int bouton, bool masquer) {
  if (barre_d_outils_principale == nullptr || !IsWindow(barre_d_outils_principale)) return;
  SendMessageA(barre_d_outils_principale, WM_BARRE_MASQUER_BOUTON, static_cast<WPARAM>(bouton),
               masquer ? 0xFFFF : 0);
}

bool interface_sombre = false;
bool duree_des_operations = false;
COLORREF couleur_survolee = 0;
bool libelles_en_majuscules = false;
bool& video_inverse = interface_sombre;
std::int32_t largeur_page_partagee = 0;
std::int32_t hauteur_page_partagee = 0;
bool actualiser_les_dialogues = false;
bool fenetres_enfants_creees = false;
bool page_d_accueil_affichee = false;
bool interface_prete = false;

TGenerateur_aleatoire generateur_aleatoire;
WmainServices wmain_services;
TObjectList* Time_line_stops = nullptr;

// ---- the random generator ------------------------------------------------------------

// A 32-bit linear congruential sequence (the multiplier and increment of the
// class library's own generator): cheap enough for per-pixel draws.
std::uint32_t TGenerateur_aleatoire::suivant() {
  std::uint32_t ancien = etat_.load(std::memory_order_relaxed);
  std::uint32_t nouveau;
  do {
    nouveau = ancien * 134775813u + 1u;
  } while (!etat_.compare_exchange_weak(ancien, nouveau, std::memory_order_relaxed));
  return nouveau;
}

void TGenerateur_aleatoire::Randomize() {
  const auto t = std::chrono::steady_clock::now().time_since_epoch().count() ^
                 std::chrono::system_clock::now().time_since_epoch().count();
  Randomize(static_cast<std::uint32_t>(t) ^ static_cast<std::uint32_t>(static_cast<std::uint64_t>(t) >> 32));
}

void TGenerateur_aleatoire::Randomize(std::uint32_t graine) { etat_.store(graine, std::memory_order_relaxed); }

std::int32_t TGenerateur_aleatoire::Random(std::int32_t etendue) {
  if (etendue <= 0) return 0;
  // The high bits of the product: uniform over [0, etendue).
  return static_cast<std::int32_t>((static_cast<std::uint64_t>(suivant()) * static_cast<std::uint32_t>(etendue)) >>
                                   32);
}

double TGenerateur_aleatoire::Random() { return static_cast<double>(suivant()) / 4294967296.0; }

// ---- refresh services ---------------------------------------------------------------

namespace {

bool est_une_fenetre(HWND h) { return h != nullptr && IsWindow(h); }

HWND hwindow_de(TObject* objet) {
  if (wmain_services.hwindow_de) return wmain_services.hwindow_de(objet);
  const auto* w = dynamic_cast<const SingletonWindowBase*>(objet);
  return w != nullptr ? w->hwindow : nullptr;
}

}  // namespace

TCalque* MainWindow_calque_actif() {
  if (!wmain_services.calque_actif) return nullptr;
  return wmain_services.calque_actif();
}

void MainWindow_selection_changer() {
  if (!fenetres_enfants_creees || Disque_window == nullptr) return;
  Disque_window->invalidate();
  if (wmain_services.selection_changer) wmain_services.selection_changer();
  if (wmain_services.redessiner_les_barres) wmain_services.redessiner_les_barres();
  if (actualiser_les_dialogues && wmain_services.actualiser_les_dialogues_d_attributs) {
    wmain_services.actualiser_les_dialogues_d_attributs();
  }
}

void wmain_MainWindow_invalidate() {
  if (Disque_window == nullptr) return;
  if (wmain_services.redraw) wmain_services.redraw(-1);
  else Disque_window->invalidate();
}

void Invalidate_les_panneaux() {
  if (cadre_Window != nullptr && est_une_fenetre(cadre_Window->hwindow)) {
    // Every panel, bar, ruler and strip is a child of the frame: one pass
    // reaches all that exist, the drawing window included.
    RedrawWindow(cadre_Window->hwindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  }
  if (Disque_window != nullptr) Disque_window->invalidate();
}

void invalidate_toutes_les_fenetres_de_main() {
  if (Window_list != nullptr) {
    for (int i = Window_list->Count() - 1; i >= 0; --i) {
      try {
        HWND h = hwindow_de(Window_list->Items(i));
        if (est_une_fenetre(h)) InvalidateRect(h, nullptr, TRUE);
      } catch (...) {
        // An entry that cannot be read is skipped, as the handle search does.
      }
    }
  }
  if (wmain_services.redessiner_le_plein_ecran) wmain_services.redessiner_le_plein_ecran();
}

void wmain_resize() {
  if (cadre_Window != nullptr && wmain_services.resize) wmain_services.resize(-1);
}

namespace Unit_preparer {
void Execute_Selection_changer() {
  if (wmain_services.reglage_couleur_maj_parametre) wmain_services.reglage_couleur_maj_parametre();
}
}  // namespace Unit_preparer

// ---- the time line's stops ------------------------------------------------------------

void Time_line_liberer_et_redessiner() {
  if (Time_line_stops != nullptr) Time_line_stops->Clear();
  if (Time_line_instance != nullptr && wmain_services.time_line_redessiner) wmain_services.time_line_redessiner();
}

void Time_line_ajouter_un_arret(TObject* arret) {
  if (arret == nullptr) return;
  if (Time_line_stops == nullptr) {
    delete arret;
    return;
  }
  Time_line_stops->Add(arret);
}

void Time_line_fixer_la_duree(std::int32_t duree) {
  if (Time_line_instance != nullptr && wmain_services.time_line_duree) wmain_services.time_line_duree(duree);
}

// ---- start-up and shut-down ----------------------------------------------------------

void wmain_initialization() {
  if (Time_line_stops == nullptr) Time_line_stops = new TObjectList(true);

  char texte[101] = {};
  try {
    RegGetPrivateProfileString("Config Tool", "iv", "", texte, 100);
  } catch (const ERegistryException&) {
    texte[0] = '\0';  // a value of another type is not "Oui"
  }
  interface_sombre = std::string(texte) == "Oui";
  actualiser_les_dialogues = RegGetPrivateProfileInt("Zizire N°15", "Actualiser les dialogues", 0) == 1;

  generateur_aleatoire.Randomize();

  largeur_page_partagee = Rec_Taille_doc_partage.taille_ecran.x;
  hauteur_page_partagee = Rec_Taille_doc_partage.taille_ecran.y;
}

void wmain_finalization() {
  delete Time_line_stops;
  Time_line_stops = nullptr;
}
