// The "Placer" commands: the identity-photograph template and the
// coordinate axes built here, the banner through its dialog, and the tiling
// dialog that stays open beside the drawing, opened by its command and
// closed by the same command. (The other placement dialogs toggle
// themselves: dialogs/dialogues_de_placement_inscrits.cpp.)
#include <cstdint>
#include <string>

#include "foundation/relation.h"   // _10mm_to_log_pouce
#include "foundation/uregedit.h"   // RegWritePrivateProfileString
#include "framework/message_box.h"
#include "framework/wbase.h"
#include "framework/wmain_services.h"  // MainWindow_calque_actif
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/dialplan.h"              // Get_une_valeur
#include "model/taille_little_texte.h"   // taille_little_texte_par_defaut
#include "model/tforme_color.h"          // couleur_pinceau_courante
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"  // tforme_axe_repere
#include "platform/win/menus.h"   // CheckMenuItem
#include "platform/win/win.h"     // PostMessageA
#include "view/cadre_de_construction.h"
#include "view/disque_window.h"
#include "view/disque_window_etage.h"  // kCmdGrouper
#include "view/figures_inserees.h"
#include "view/outils.h"                // Ttool_drawing: the tool's point

Tdialogues_de_placement dialogues_de_placement;
TWinbase* dialogue_placer_du_carrelage = nullptr;

namespace {

constexpr std::int32_t kAide = 1121;  // "mx_placement"
constexpr std::int32_t kUndoPhotographie = 1949;  // "Une photographie"
constexpr std::int32_t kUndoRepere = 1932;        // "Un repère"
constexpr std::int32_t kUndoBandeau = 1953;       // "Placer un bandeau"
constexpr std::int32_t kUndoPetitTexte = 4224;    // "Petit texte"
constexpr std::int32_t kQuestionCotations = 8928; // "Voulez vous inserer les cotations ?"
constexpr WPARAM kScClose = 0xF060;
constexpr const char* kSectionAttributs = "Attributs";

std::int32_t T(double dixiemes) { return _10mm_to_log_pouce(dixiemes); }

void cocher(HMENU menu, std::int32_t id, bool oui) {
  if (menu != nullptr && id != 0) CheckMenuItem(menu, UINT(id), MF_BYCOMMAND | (oui ? MF_CHECKED : MF_UNCHECKED));
}

// Opens the dialog (checking `entree` when not 0) while its reference is
// nil; otherwise posts SC_CLOSE to the open one, whose close handler
// clears the reference.
void basculer(TDisque_window& w, TWinbase*& reference, std::int32_t entree,
              const std::function<TWinbase*(TWinbase*, tcol_plan*)>& creer) {
  if (!creer) return;
  if (reference == nullptr) {
    cocher(w.un_menu, entree, true);
    reference = creer(&w, w.wmsg.col_dessin);
    return;
  }
  if (reference->hwindow != nullptr) PostMessageA(reference->hwindow, WM_SYSCOMMAND, kScClose, 0);
}

// A dimension line below or beside the photograph's frame.
void cote(TCalque* c, std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) {
  c->Ds_Start_path(x, y);
  c->Ds_Add_ligne(dx, dy);
  if (Tforme_dessin* d = c->Ds_chemin()) {
    T_forme_cotation& k = d->cotation;
    k.debut = 1;
    k.fin = 1;
    k.bool_check_ferme = k.bool_check_colore = k.bool_check_incurver = k.bool_check_cote = -1;
    k.cota_taille = T(32);
    k.cota_cote_position = -T(10);
    k.cota_taquet_superieur = T(32);
    k.cota_taquet_inferieur = T(32);
    k.rec_echelle.logfont.lfHeight = 14;
  }
  c->Ds_Add_ce_chemin();
  c->Ajoute_un_index(c->count() - 1);
}

}  // namespace

void Noter_le_dialogue_de_placement(const char* cle, bool ouvert) {
  RegWritePrivateProfileString(kSectionAttributs, cle, ouvert ? "1" : "0");
}

void Fermeture_du_dialogue_de_placement(TWinbase*& reference, HMENU menu, std::int32_t entree, const char* cle) {
  reference = nullptr;
  cocher(menu, entree, false);
  Noter_le_dialogue_de_placement(cle, false);
}

void TDisque_window::Placer_espace_d_une_photographie() {
  if (is_aide_context(kAide) || wmsg.col_dessin == nullptr) return;
  TCalque* c = wmsg.col_dessin->Get_calque_actif();
  if (c == nullptr) return;
  const std::int32_t cx = T(350) / 2, dy = T(427) / 2;
  c->Ds_Start_path(0, 0);
  c->Ds_Add_ligne(T(350), 0);
  c->Ds_Add_ligne(T(350), T(450));
  c->Ds_Add_ligne(0, T(450));
  c->Ds_Add_ligne(0, 0);
  c->Ds_Add_ce_chemin();
  c->Ds_Start_path(cx, dy - T(166));
  c->Ds_Add_Quart(T(110), T(166));
  c->Ds_Add_Quart(0, T(332));
  c->Ds_Add_Quart(-T(110), T(166));
  c->Ds_Add_Quart(0, 0);
  c->Ds_Add_ce_chemin();
  for (int cote_x : {1, -1}) {
    c->Ds_Start_path(cx + cote_x * T(68), dy + T(133));
    c->Ds_Add_Spline(cote_x * T(32), T(60));
    c->Ds_Add_Spline(cote_x * T(100), T(55));
    c->Ds_Add_ce_chemin();
  }
  for (std::int32_t y : {125, 225}) {
    c->Ds_Start_path(0, T(y));
    c->Ds_Add_ligne(T(350), 0);
    c->Ds_Add_ce_chemin();
  }
  c->vide_selection();
  for (std::int32_t k = c->count() - 6; k < c->count(); ++k) c->Ajoute_un_index(k);
  if (MessageBox(hwindow, kQuestionCotations, kBoiteOuiNon) == kReponseOui) {
    cote(c, 0, T(510), T(350), 0);
    cote(c, T(410), 0, 0, T(450));
  }
  Redraw(kUndoPhotographie);
  Send_Commande(kCmdGrouper, 0);
}

void TDisque_window::Placer_un_repere() {
  if (is_aide_context(kAide) || wmsg.col_dessin == nullptr) return;
  TCalque* c = wmsg.col_dessin->Get_calque_actif();
  if (c == nullptr) return;
  auto* repere = new tforme_axe_repere(T(1000), T(1000));
  repere->calcul();
  c->metalist::insert(repere);
  Redraw(kUndoRepere);
}

void TDisque_window::Placer_un_bandeau() {
  if (is_aide_context(kAide)) return;
  TCalque* c = MainWindow_calque_actif();
  if (c == nullptr || !dialogues_de_placement.bandeau) return;
  if (dialogues_de_placement.bandeau(this, c) == 1) Redraw(kUndoBandeau);
}

void TDisque_window::wmdxf_edit(TMessage&) {
  TCalque* c = calque_actif();
  if (c == nullptr || hwindow == nullptr || window_outils == nullptr) return;
  // The point is taken before the prompt, which the pointer may leave for:
  // the pointer in twips, on the guides, frames and grid the tool's own
  // click follows.
  POINT souris{0, 0};
  GetCursorPos(&souris);
  ScreenToClient(hwindow, &souris);
  wmsg.receiver = hwindow;
  wmsg.msg.LParam = LPARAM((std::uint32_t(souris.y & 0xFFFF) << 16) | std::uint32_t(souris.x & 0xFFFF));
  window_outils->mydptolp(wmsg);
  if (window_outils->actif != nullptr) window_outils->actif->grid(wmsg, wmsg.point);
  const TPoint p = wmsg.point;
  // The text is the user's: nothing says what it should be.
  char texte[1025] = {0};
  const bool place = Get_une_valeur(hwindow, texte, sizeof texte) && texte[0] != '\0';
  // The double click's first press started an empty text line and showed
  // its caret: the line is swept (as selecting a new element sweeps it)
  // and its caret goes, whether a label comes or not.
  if (place) {
    c->Ds_add_little_texte(p.x, p.y, 0, taille_little_texte_par_defaut, texte, couleur_pinceau_courante);
    wmsg.col_dessin->select_dernier();
  } else if (TForme* e = c->last_selection(); e != nullptr && e->vide()) {
    c->vide_selection();
    c->sup_vide();
    // The panels and lists follow, as after the press's own release (which
    // the prompt took).
    Selection_changer(true, T_afficher, T_Set_dirty);
  }
  if (window_outils->actif != nullptr) window_outils->actif->set_caret(wmsg);
  Redraw(place ? kUndoPetitTexte : -1);
}

void TDisque_window::Placer_du_carrelage() {
  if (!is_aide_context(kAide)) basculer(*this, dialogue_placer_du_carrelage, 0, dialogues_de_placement.carrelage);
}
void TDisque_window::Placer_les_designations() {
  if (dialogues_de_placement.designations) dialogues_de_placement.designations(this, wmsg.col_dessin);
}
