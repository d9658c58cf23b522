// The drawing window's keys, timers and menu hover.
//
// Keys: "&" places a point at the mouse (the line tool's click), digits and
// Enter choose tools, other typed characters go to the current tool
// (`tape_char`); a key
// press first to the tool (`tape_syschar`), and when the tool neither
// took it nor acted on it (the deformation tools, the text tool with Ctrl
// held), the arrows, page keys, Home and End scroll the view and Delete
// deletes the selection.
// Timers: 2 ends the start-up switch, 3 writes the named drawing's periodic
// copy, 7 clears the file-size notice.
// Menu hover: the item's text goes to the status line as its hint, and a
// pop-up opening or the menu closing frees the picture kept before an image
// operation.
#include <algorithm>  // min
#include <cmath>  // lround
#include <cstdint>
#include <string>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/trec_pref.h"         // the periodic save preferences
#include "foundation/uregedit.h"          // RegGetPrivateProfileInt
#include "foundation/wutil_files.h"       // file_size
#include "foundation/wutil_menu.h"        // Texte_de_l_article
#include "model/col_plan.h"               // ecriture_binaire
#include "model/style_clipboard.h"        // style_copier
#include "platform/gdi/gdi.h"             // GetDeviceCaps
#include "platform/win/controls.h"        // SB_*
#include "platform/win/menus.h"           // GetMenuStringA
#include "platform/win/win.h"             // VK_*, SendMessageA
#include "view/coches_des_panneaux.h"
#include "view/dialbeli.h"                // Texte_d_aide_de_la_commande
#include "view/unit_menu.h"              // Effacer_la_taille_du_fichier
#include "framework/status_line.h"        // Unit_status
#include "framework/fenetres_du_shell.h"  // Redessiner_les_regles
#include "framework/occupation.h"  // libre
#include "view/actions_xy.h"  // Commande_de_la_touche_de_fonction
#include "view/disque_window.h"
#include "model/disque_window_base_globals.h"
#include "view/disque_window_attributs.h"  // Tick_du_demarrage_du_programme
#include "view/disque_window_commandes.h"  // demarrage_en_cours
#include "view/commandes_installees.h"  // survol_de_l_explorateur_installe
#include "view/disque_window_etage.h"
#include "view/disque_window_ouvrir.h"    // chemin_du_dessin_courant
#include "view/disque_window_sauvegarder.h"
#include "view/interpolation.h"  // Pas_de_l_animation_de_l_interpolation
#include "view/typographie_services.h"  // the preview strip's TrueType face
#include "view/maintien_du_dessin.h"  // kTimerMaintien, kTimerSauvegardePeriodique
#include "view/outils.h"
#include "view/unit_animation.h"          // kTimerDuSpot, Pas_du_spot

namespace {
constexpr UINT kTimerDemarrage = 2;

void defiler(HWND fenetre, UINT message, WORD code) {
  if (fenetre != nullptr) SendMessageA(fenetre, message, MAKEWPARAM(code, 0), 0);
}
}  // namespace

std::int32_t TDisque_window::dpi_de_la_fenetre() const {
  if (hwindow == nullptr) return 96;
  HDC dc = GetDC(hwindow);
  const std::int32_t dpi = dc != nullptr ? GetDeviceCaps(dc, LOGPIXELSX) : 96;
  if (dc != nullptr) ReleaseDC(hwindow, dc);
  return dpi > 0 ? dpi : 96;
}

void TDisque_window::Afficher_le_zoom() {
  TMessage m;
  m.WParam = WPARAM(std::int64_t(std::lround(wmsg.zoom_coef * 100)));
  wmStatus_zoom(m);
}

void TDisque_window::Invalidate_les_regles() { Redessiner_les_regles(); }

void TDisque_window::Paint(HDC dc, PAINTSTRUCT& ps) {
  TDisque_window_base::Paint(dc, ps);
  const Tvue_peinte v{wmsg.origine, wmsg.zoom_coef, wmsg.dec_origine};
  const bool zoom = v.zoom != vue_peinte.zoom;
  if (!zoom && v.origine.x == vue_peinte.origine.x && v.origine.y == vue_peinte.origine.y &&
      v.zero.x == vue_peinte.zero.x && v.zero.y == vue_peinte.zero.y)
    return;
  vue_peinte = v;
  Invalidate_les_regles();
  if (zoom) Afficher_le_zoom();
}

// ---- keys -----------------------------------------------------------------------------

void TDisque_window::WMCHAR(TMessage& msg) {
  // Escape leaves the paint function.
  if (Button_bitmap_function && msg.WParam == 27) {
    Push_editer_un_bitmap();
    return;
  }
  TOutils* outil = window_outils ? window_outils->actif : nullptr;
  if (outil == nullptr) return;
  wmsg.receiver = hwindow;
  wmsg.msg = msg;
  // "&" places a point where the mouse is, with the line tool; digits and
  // Enter choose palette tools; none of them while typing a text.
  if (outil->Enum() != outil_text && msg.WParam == '&') {
    window_outils->Positionner_un_point();
    return;
  }
  if (outil->Enum() != outil_text && window_outils->change_outil_clavier(wmsg)) return;
  // The tool owner hands the key to its current tool.
  window_outils->tape_char(wmsg);
}

void TDisque_window::WMKeyDown(TMessage& msg) {
  TOutils* outil = window_outils ? window_outils->actif : nullptr;
  if (outil != nullptr) {
    wmsg.receiver = hwindow;
    wmsg.msg = msg;
    outil->touche_deja_traitee = false;
    if (window_outils->tape_syschar(wmsg)) return;
    // The tools' common keys already scrolled, moved or deleted and leave
    // the key to the caller as designed: doing it again here would scroll
    // two pages for one Page Down, scroll the view under a selection moved
    // with Maj, and ask a second delete that finds nothing selected.
    if (outil->touche_deja_traitee) return;
  }
  switch (msg.WParam) {
    case VK_LEFT: defiler(hwindow, WM_HSCROLL, SB_LINEUP); break;
    case VK_RIGHT: defiler(hwindow, WM_HSCROLL, SB_LINEDOWN); break;
    case VK_UP: defiler(hwindow, WM_VSCROLL, SB_LINEUP); break;
    case VK_DOWN: defiler(hwindow, WM_VSCROLL, SB_LINEDOWN); break;
    case VK_PRIOR: defiler(hwindow, WM_VSCROLL, SB_PAGEUP); break;
    case VK_NEXT: defiler(hwindow, WM_VSCROLL, SB_PAGEDOWN); break;
    case VK_HOME: defiler(hwindow, WM_VSCROLL, SB_TOP); break;
    case VK_END: defiler(hwindow, WM_VSCROLL, SB_BOTTOM); break;
    case VK_DELETE: Send_Commande(kCmdSupprimer, 0); break;
    default:
      // A function key runs the action the keys' dialog (9614) gave it.
      if (const std::int32_t c = Commande_de_la_touche_de_fonction(std::uint32_t(msg.WParam)); c != 0)
        Post_Commande(WPARAM(c), 0);
      break;
  }
}

// ---- timers ---------------------------------------------------------------------------

unsigned Periode_de_la_sauvegarde_periodique() {
  const std::int64_t ms =
      std::int64_t(trec_pref.edit_nombre_minute) * 60000 + std::int64_t(trec_pref.edit_nombre_seconde) * 1000;
  return ms > 0 ? unsigned(std::min<std::int64_t>(ms, 0x7FFFFFFF)) : 0;
}

std::string TDisque_window::Sauvegarde_periodique() {
  if (wmsg.col_dessin == nullptr || chemin_du_dessin_courant.empty() || !Est_une_forme_native(chemin_du_dessin_courant))
    return "";
  const auto point = chemin_du_dessin_courant.find_last_of('.');
  const std::string copie = chemin_du_dessin_courant.substr(0, point) + ".atp";
  // The copy is a text drawing whatever the drawing's own form, and it
  // leaves the modified mark alone: it is no save of the drawing.
  const bool binaire = ecriture_binaire;
  ecriture_binaire = false;
  bool ok = false;
  try {
    ok = Enregistrer_dans_un_fichier(*wmsg.col_dessin, copie, Arguments_d_ecriture(copie));
  } catch (...) {
    Signaler_l_echec("Copie de sauvegarde « " + copie + " »");
  }
  ecriture_binaire = binaire;
  if (!ok) return "";
  // The status line says the copy was made, with its size.
  const std::int64_t taille = file_size(copie);
  if (taille > 0) Unit_status::Show_the_File_size(std::int32_t(taille), false, 3200);
  Afficher_le_message_enregistrement_periodique();
  return copie;
}

bool rapport_du_demarrage = true;

void TDisque_window::WMtimer(TMessage& msg) {
  switch (UINT(msg.WParam)) {
    case kTimerDemarrage:
      Kill_timer(kTimerDemarrage);
      demarrage_en_cours = false;
      break;
    case kTimerSauvegardePeriodique:
      Sauvegarde_periodique();
      break;
    case kTimerDisque7:
      Kill_timer(kTimerDisque7);
      Effacer_la_taille_du_fichier();
      if (rapport_du_demarrage) {
        rapport_du_demarrage = false;
        if (trec_pref.bool_Options_a_zorid_cochers_par_default != 0)
          Indiquer_le_temps_d_ouverture_au_chargement_du_logiciel(Tick_du_demarrage_du_programme());
      }
      break;
    case kTimerJourDeLaSemaine:
      Kill_timer(kTimerJourDeLaSemaine);
      libre();
      break;
    case kTimerDuSpot:
      Pas_du_spot(*this);
      break;
    case kTimerAnimationInterpolation:
      Pas_de_l_animation_de_l_interpolation(*this);
      break;
    case kTimerMaintien:
      Tenir_la_copie_maintenue_a_jour(*this);
      break;
    case kTimerNoticeDuDessinGarde:
      Dire_ou_le_dessin_remplace_est_garde(*this);
      break;
    default:
      break;
  }
}

// ---- menu hover -----------------------------------------------------------------------

void TDisque_window::WMMENUSELECT(TMessage& msg) {
  const unsigned drapeaux = HIWORD(msg.WParam);
  Menu_select_libere_la_memorisation(drapeaux);
  // A menu of the bar about to open: its Undo and Redo items name their steps.
  if ((drapeaux & kMenuSelectPopup) != 0 && drapeaux != kMenuSelectFermeture) {
    Adapte_le_menu_annuler();
    // ...and the panel items are checked while their panels show.
    Cocher_les_panneaux(*this);
    // "Coller le style" only once a style was copied.
    if (un_menu != nullptr) EnableMenuItem(un_menu, 235, MF_BYCOMMAND | (style_copier ? MF_ENABLED : MF_GRAYED));
  }
  if (survol_de_l_explorateur_installe && drapeaux != kMenuSelectFermeture)
    survol_de_l_explorateur_installe(*this, HMENU(msg.LParam), LOWORD(msg.WParam), drapeaux);
  if (drapeaux == kMenuSelectFermeture) {
    Unit_status::Show_aide_du_menu("");
    if (services_typographiques.apercu_de_la_true_type != nullptr) services_typographiques.apercu_de_la_true_type("");
  } else if ((drapeaux & kMenuSelectPopup) == 0 && msg.LParam != 0) {
    // The command's hint; an item whose hint is not known shows its own words
    // (those of its picture on a large screen).
    std::string aide = Texte_d_aide_de_la_commande(LOWORD(msg.WParam));
    if (aide.empty()) {
      std::string t = Texte_de_l_article(HMENU(msg.LParam), LOWORD(msg.WParam), MF_BYCOMMAND);
      // The key text after the tab is the menu's, not the hint's.
      if (const auto tab = t.find('\t'); tab != std::string::npos) t.erase(tab);
      for (char c : t)
        if (c != '&') aide += c;
    }
    Unit_status::Show_aide_du_menu(aide);
    // The stroke modes show on the selection while the pointer rests on them.
    Apercu_d_un_effet_spline(LOWORD(msg.WParam));
    Apercu_d_un_gradian(LOWORD(msg.WParam));
    Apercu_d_une_fonte(LOWORD(msg.WParam));
    // A TrueType face item (the last id of the range is not one): the
    // preview strip shows its name in that face. The font menu's items are
    // pictures of their faces: the name comes from the face list, else from
    // the item's text.
    if (const std::int32_t id = LOWORD(msg.WParam);
        id >= kCmdTrueType && id < kCmdTrueTypeDerniere && services_typographiques.apercu_de_la_true_type != nullptr) {
      std::string face;
      if (services_typographiques.nom_de_la_true_type == nullptr ||
          !services_typographiques.nom_de_la_true_type(id - kCmdTrueType, face)) {
        char texte[256] = {0};
        GetMenuStringA(HMENU(msg.LParam), UINT(id), texte, sizeof texte, MF_BYCOMMAND);
        face = texte;
      }
      services_typographiques.apercu_de_la_true_type(face);
    }
    if (Est_un_apercu_de_style_de_ligne(LOWORD(msg.WParam)))
      Affecter_style_ligne_a_la_selection(LOWORD(msg.WParam), false);
    // The special line styles likewise, without an undo step.
    if (const std::int32_t id = LOWORD(msg.WParam); id >= 72 && id <= 77)
      Change_parametre_comme_une_ligne(TDLN_Normal_extra_style_ligne(77 - id), false);
  }
}
