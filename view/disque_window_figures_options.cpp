// How the nodes of paths are marked (diagonal crosses, their thickness,
// round ends, an animation), a named colour applied to the selection, and
// the document-size record applied to the window.
#include <cstdint>
#include <cstdlib>  // strtol
#include <string>

#include "model/dialplan.h"      // Get_une_valeur
#include "foundation/taille_doc_state.h"  // Rec_Taille_doc_partage
#include "foundation/kv_ini.h"         // afficher_les_points_de_controles
#include "foundation/marqueurs.h"      // croix_aux_bouts_ronds
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/relation.h"       // _10mm_to_log_pouce, log_pouce_to_10mm
#include "foundation/uregedit.h"       // RegGetPrivateProfileInt, RegWritePrivateProfileInt
#include "model/calque.h"
#include "model/tforme_color.h"  // brosse_courante
#include "model/tforme_dessin.h"
#include "platform/gdi/gdi.h"     // GetDeviceCaps
#include "platform/vcl/printers.h"
#include "platform/win/menus.h"   // CheckMenuItem
#include "platform/win/win.h"     // GetKeyState
#include "view/disque_window_base.h"
#include "model/disque_window_base_globals.h"  // afficher_points_en_diagonales
#include "view/disque_window_commandes.h"     // croix_diagonales
#include "view/numeros_des_commandes.h"  // kCmd...

namespace {

constexpr const char* kAttributs = "Attributs";
constexpr const char* kCleEpaisseur = "Epaisseur Croix Brodelin des fer \u00e0 repasser";
constexpr const char* kCleBoutsRonds = "Croix d'interdit des fers bouts ronds";

// The switch the crosses of the path drawing read (read at start-up).
bool& extremites_rondes() { return croix_aux_bouts_ronds; }

void ecrire_les_extremites_rondes(bool on) {
  extremites_rondes() = on;
  RegWritePrivateProfileInt(kAttributs, kCleBoutsRonds, on ? 8 : 0);
}

bool maj_enfoncee() { return GetKeyState(VK_SHIFT) < 0; }

}  // namespace

bool TDisque_window_base::Extremites_rondes() { return extremites_rondes(); }

void TDisque_window_base::Croix_Brodelin_des_fer_a_repasser() {
  afficher_points_en_diagonales = true;
  croix_diagonales = true;
  const std::int32_t epaisseur = RegGetPrivateProfileInt(kAttributs, kCleEpaisseur, 1);
  char texte[101] = {};
  const std::string initial = epaisseur == 1 ? "50" : std::to_string(epaisseur);
  initial.copy(texte, 100);
  if (Get_une_valeur(hwindow, texte, sizeof texte)) {
    char* fin = nullptr;
    const long v = std::strtol(texte, &fin, 10);
    if (fin != texte && *fin == '\0') {
      RegWritePrivateProfileInt(kAttributs, kCleEpaisseur, std::int32_t(v));
      Afficher_le_menu_general();
    }
  }
  Redraw(-1);
}

void TDisque_window_base::Les_points_diagonales_rondes() {
  ecrire_les_extremites_rondes(!extremites_rondes());
  if (un_menu != nullptr)
    CheckMenuItem(un_menu, kCmdExtremitesRondes, MF_BYCOMMAND | (extremites_rondes() ? MF_CHECKED : MF_UNCHECKED));
  Redraw(-1);
}

void TDisque_window_base::Croix_animation() {
  // 64 steps, an even number: the switch ends as it began; nothing is stored.
  for (int i = 0; i < 64; ++i) {
    extremites_rondes() = !extremites_rondes();
    afficher_les_points_de_controles = extremites_rondes();
    Invalidate();
    if (hwindow != nullptr) UpdateWindow(hwindow);
  }
}

void TDisque_window_base::Set_couleur(std::uint32_t couleur) {
  Set_dirty();
  brosse_courante.lbColor = couleur;
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  const bool maj = (touche_maj != nullptr ? touche_maj : maj_enfoncee)();
  for (std::int32_t k = 0; k <= c->pred_count_sel(); ++k) {
    TForme* f = c->formindex(k);
    if (f == nullptr) continue;
    if (maj) {
      f->couleur_pinceau = couleur;
    } else {
      f->brush1.lbColor = couleur;
      if (auto* d = dynamic_cast<Tforme_dessin*>(f); d != nullptr && d->fermable()) d->fermer_dessin();
    }
  }
  Invalidate();
  Selection_changer(true, T_afficher, T_Set_dirty);
}

void TDisque_window_base::Affecter_la_taille_dela_page_couleur() {
  // The dialog's record is the shared one: its computed size is read
  // before the page size (held in the same record) is written.
  const Trec_Taille_doc R = Rec_Taille_doc_partage;
  rec_Taille_doc.index_radio_taille_page = R.index_radio_taille_page;
  T2DPOINT page = R.orientation_portrait ? R.taille_ecran : T2DPOINT{R.taille_ecran.y, R.taille_ecran.x};
  rec_Taille_doc.couleur = R.couleur;
  rec_Taille_doc.couleur_cadre_externe = R.couleur_cadre_externe;
  rec_Taille_doc.cadre_color = R.cadre_color;
  rec_Taille_doc.check_ne_pas_afficher_le_cadre = R.check_ne_pas_afficher_le_cadre;
  T2DPOINT surface;
  if (rec_Taille_doc.index_radio_taille_page == TITD_imprimante && Surface_de_l_imprimante(surface)) {
    Rec_Taille_doc_partage.taille_de_surface_imprimante = surface;
    page = T2DPOINT{_10mm_to_log_pouce(surface.x), _10mm_to_log_pouce(surface.y)};
  }
  // Without a printer the page keeps the size of the record.
  Rec_Taille_doc_partage.taille_ecran = page;
}

bool TDisque_window_base::Surface_de_l_imprimante(T2DPOINT& surface) {
  try {
    TPrinter* p = Printer();
    if (p == nullptr || p->Printers()->Count() == 0) return false;
    HDC dc = p->Handle();
    if (dc == nullptr) return false;
    surface = T2DPOINT{GetDeviceCaps(dc, HORZSIZE) * 10, GetDeviceCaps(dc, VERTSIZE) * 10};
    return true;
  } catch (const EPrinter&) {
    return false;
  }
}

bool TDisque_window_base::Orienter_l_imprimante(bool portrait) {
  try {
    TPrinter* p = Printer();
    if (p == nullptr || p->Printers()->Count() == 0 || p->Handle() == nullptr) return false;
    p->SetOrientation(portrait ? poPortrait : poLandscape);
    return true;
  } catch (const EPrinter&) {
    // A printing under way keeps its orientation: the user learns why the
    // page did not turn.
    Signaler_l_echec("Orientation de l'imprimante");
    return false;
  }
}

void TDisque_window_base::Rechercher_le_format_de_la_page() {
  Trec_Taille_doc& r = Rec_Taille_doc_partage;
  T2DPOINT surface;
  const bool imprimante = Surface_de_l_imprimante(surface);
  Recherche_de_la_taille_de_la_page(r, r.taille_ecran, imprimante ? &surface : nullptr);
  if (!imprimante || r.index_radio_taille_page != TITD_imprimante) return;
  // The page is the printer's surface: the printer takes the page's way
  // round (the record's orientation stays as it was), and its surface is
  // read again as it now lies.
  const std::int32_t px = log_pouce_to_10mm(double(r.taille_ecran.x));
  const std::int32_t py = log_pouce_to_10mm(double(r.taille_ecran.y));
  if (Orienter_l_imprimante(px < py) && Surface_de_l_imprimante(surface)) r.taille_de_surface_imprimante = surface;
}
