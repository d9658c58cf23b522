#include "view/disque_window.h"

#include <typeinfo>

#include "bitmap/curseur_au_dessin.h"      // curseur_au_dessin_installe
#include "framework/fenetre_de_dessin.h"   // fenetre_de_dessin_installee
#include "framework/help_dialogs.h"  // Dessin_a_une_derniere_selection
#include "model/col_plan.h"          // tcol_plan::last_selection
#include "foundation/trec_pref.h"     // Int_Check_palette_flottante
#include "model/col_rules.h"          // Tcol_rules
#include "model/elements_remplaces.h"  // Ecouter_les_elements_remplaces
#include "model/dialplan.h"           // palette_amarree_visible
#include "model/mesure_du_dessin.h"   // afficher_la_mesure_du_dessin, largeur_de_la_fenetre_de_dessin
#include "io/suivi_de_lecture.h"      // services_de_lecture_ato
#include "framework/wmain_services.h"  // Invalidate_les_panneaux
#include "view/fenetre_des_calques.h"   // Remplir_la_fenetre_des_calques
#include "view/disque_window_commandes.h"  // demarrage_en_cours
#include "view/disque_window_etage.h"     // Lire_les_marques_des_points
#include "view/disque_window_ouvrir.h"    // Register_clipbord_format
#include "platform/win/win.h"         // IsWindowVisible
#include "view/outil_palette.h"       // TOutilWindow
#include "view/anime_mouvement.h"     // Deplacement_anime_du_dessin
#include "view/outil_fleche_services.h"  // Deplacement_anime
#include "platform/vcl/graphics.h"  // TBitmap
#include "framework/status_line.h"  // Unit_status::wmStatus_zoom, wmStatus_rotation

TDisque_window* Disque_window = nullptr;

namespace {

HWND poignee_du_dessin() { return Disque_window != nullptr ? Disque_window->hwindow : nullptr; }
TWinbase* fenetre_du_dessin() { return Disque_window; }
tcol_plan* dessin_du_dessin() { return Disque_window != nullptr ? Disque_window->wmsg.col_dessin : nullptr; }
Tdocument_de_la_fenetre* document_du_dessin() { return Disque_window != nullptr ? &Disque_window->document : nullptr; }
Tcol_rules* regles_du_dessin() { return Disque_window != nullptr ? Disque_window->ma_collection_regle : nullptr; }
bool* curseur_du_dessin() { return Disque_window != nullptr ? &Disque_window->Bool_show_cursor_when_redraw : nullptr; }
void mesure_du_dessin(const std::string& texte) {
  if (Disque_window != nullptr) Disque_window->Afficher_la_mesure(texte);
}
std::int32_t largeur_du_dessin() {
  TRect r{0, 0, 0, 0};
  if (Disque_window == nullptr || Disque_window->hwindow == nullptr || !GetClientRect(Disque_window->hwindow, &r))
    return 0;
  return r.right - r.left;
}
// The Apply button of the attribute dialogs waits for a selected element.
bool derniere_selection_du_dessin() {
  tcol_plan* d = dessin_du_dessin();
  return d != nullptr && d->list_calque != nullptr && d->last_selection() != nullptr;
}
bool demarrage_du_programme() { return demarrage_en_cours; }
void indication_du_rendu(std::int32_t genre) {
  if (Disque_window != nullptr && Disque_window->window_outils != nullptr)
    Disque_window->window_outils->Actu_l_indication_de_mode_Gdi_God(TEtat_Gdi_plus_alias(genre));
}
void repeindre_a_la_lecture() {
  Invalidate_les_panneaux();
  if (Disque_window != nullptr && Disque_window->hwindow != nullptr) {
    InvalidateRect(Disque_window->hwindow, nullptr, FALSE);
    UpdateWindow(Disque_window->hwindow);
  }
}
// A long file's reading keeps the window alive: it repaints (the drawing
// it shows is the one the reading will replace) and one waiting paint goes
// through. Paints only: a command let through would run in the middle of
// the reading, whose current line every reader shares.
void redessiner_pendant_la_lecture() {
  TDisque_window* w = Disque_window;
  if (w == nullptr || w->hwindow == nullptr || w->wmsg.col_dessin == nullptr) return;
  if (w->wmsg.col_dessin->count_tout() >= 1000) return;
  InvalidateRect(w->hwindow, nullptr, FALSE);
  UpdateWindow(w->hwindow);
  MSG m{};
  if (PeekMessageA(&m, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) {
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
}
void calque_ajoute_a_la_lecture() {
  repeindre_a_la_lecture();
  Remplir_la_fenetre_des_calques();
}
// The large palette alone (not the compact one nor another tool owner),
// shown and not set to float.
HWND palette_amarree_du_dessin() {
  if (Disque_window == nullptr || Disque_window->window_outils == nullptr) return nullptr;
  Ttool_drawing& outils = *Disque_window->window_outils;
  if (typeid(outils) != typeid(TOutilWindow) || trec_pref.Int_Check_palette_flottante == 1) return nullptr;
  HWND palette = outils.Fenetre_de_la_palette();
  return palette != nullptr && IsWindowVisible(palette) ? palette : nullptr;
}

// The drawing shown replaced or freed its elements: the tools, the node
// menu's node and reference path and the picture kept for an image
// operation let go of them. Heard for the drawing the window shows at the
// time of the notice: a drawing read in its place gives it before the
// exchange, and the window's own drawing is freed before the window.
void oublier_les_elements_tenus(const tcol_plan& dessin) {
  TDisque_window* w = Disque_window;
  if (w == nullptr || &dessin != w->wmsg.col_dessin) return;
  if (w->window_outils != nullptr) w->window_outils->Oublier_les_elements();
  w->memorisation_du_point_selectionner = nullptr;
  w->forme_de_reference = nullptr;
  // The kept picture is matched to its element by address: a new element
  // could take the address of the one that went.
  w->Liberer_la_memorisation_d_une_image();
}

}  // namespace

void Installer_les_services_de_la_fenetre_de_dessin() {
  [[maybe_unused]] static const std::int32_t ecoute = Ecouter_les_elements_remplaces(oublier_les_elements_tenus);
  poignee_de_la_fenetre_de_dessin = poignee_du_dessin;
  fenetre_de_dessin_installee = fenetre_du_dessin;
  services_fenetre_de_dessin = {dessin_du_dessin, document_du_dessin, regles_du_dessin};
  curseur_au_dessin_installe = curseur_du_dessin;
  Dessin_a_une_derniere_selection = derniere_selection_du_dessin;
  palette_amarree_visible = palette_amarree_du_dessin;
  Deplacement_anime = &Deplacement_anime_du_dessin;
  afficher_la_mesure_du_dessin = mesure_du_dessin;
  largeur_de_la_fenetre_de_dessin = largeur_du_dessin;
  services_de_lecture_ato = {demarrage_du_programme, indication_du_rendu, calque_ajoute_a_la_lecture,
                             repeindre_a_la_lecture, redessiner_pendant_la_lecture};
}

TDisque_window::TDisque_window() {
  Installer_les_services_de_la_fenetre_de_dessin();
  Lire_les_marques_des_points();
  // The program's own clipboard format, known from the start: the context
  // menu offers "Coller" when another copy of the program left it there.
  Register_clipbord_format(*this);
}

TDisque_window::~TDisque_window() {
  // The drawing goes first, while the whole window hears its notice.
  delete wmsg.col_dessin;
  wmsg.col_dessin = nullptr;
  Liberer_la_memorisation_d_une_image();
  delete ma_collection_regle;
}

void TDisque_window::Liberer_la_memorisation_d_une_image() {
  delete Memorisation_d_une_image_avant_traitement;
  Memorisation_d_une_image_avant_traitement = nullptr;
}

bool TDisque_window::Menu_select_libere_la_memorisation(unsigned drapeaux) {
  if (Memorisation_d_une_image_avant_traitement == nullptr) return false;
  // The closing notice is 0xFFFF, which carries the pop-up bit as well.
  if ((drapeaux & kMenuSelectPopup) == 0 && drapeaux != kMenuSelectFermeture) return false;
  Liberer_la_memorisation_d_une_image();
  return true;
}

void TDisque_window::wmStatus_zoom(TMessage& msg) {
  Unit_status::wmStatus_zoom(msg);
}

void TDisque_window::wmStatus_rotation(TMessage& msg) {
  Unit_status::wmStatus_rotation(msg);
}
