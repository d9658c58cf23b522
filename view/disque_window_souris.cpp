// Mouse input of the drawing window: help mode first, then the window's
// click modes in their order, then the tool owner with the event record.
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "model/col_plan.h"             // tcol_plan
#include "model/sans_attributs.h"        // Sans_attributs
#include "view/information_de_la_selection.h"  // the information dialog follows the mouse
#include "platform/win/win.h"           // SetCapture, ReleaseCapture, PostMessageA
#include "framework/show_a_loupe.h"  // Win_Show_a_loupe
#include "framework/wmain_services.h"            // MainWindow_selection_changer
#include "view/fenetres_de_couleur.h"  // the read-outs that follow the pointer
#include "view/apercus_window.h"         // the overview's navigation modes
#include "view/disque_window_base.h"
#include "view/outils.h"                // Ttool_drawing
#include "model/calque.h"                // Calcul_tout
#include "framework/fenetres_du_shell.h"  // Fenetre_cadre_handle
#include "foundation/trec_pref.h"        // bool_Options_a_varlen_cochers_par_default
#include "platform/gdi/gdi.h"            // Rectangle, NULL_PEN
#include "view/typographie_services.h"  // fenetre_du_bouton_typographique
#include "view/outil_window_bitmap.h"   // window_bitmap: the paint tool window
#include "view/ruban_state.h"           // Win_ruban
#include "view/centre_de_controle_state.h"  // Actualiser_le_centre_de_controle
#include "foundation/wmain_state.h"     // interface_prete
#include "model/lecture_ato_state.h"    // lecture_ato_en_cours
#include "model/view_mapping.h"         // my_dptolp
#include "framework/status_line.h"      // the position on the status line

namespace {
// The press table, in its order of precedence; the row is the mode's number.
LongBool TDisque_window_base::*const kModesDuClic[] = {
    &TDisque_window_base::bool_placer_des_MINI_guides_a_la_position_de_la_souris,
    &TDisque_window_base::bool_placer_des_guides_a_la_position_de_la_souris,
    &TDisque_window_base::bool_pushed_place_some_square,
    &TDisque_window_base::bool_pushed_dessiner_un_quadrilatere,
    &TDisque_window_base::bool_pushed_dessiner_une_parallele,
    &TDisque_window_base::bool_pushed_dessiner_une_perpendiculaire,
    &TDisque_window_base::Button_Ajouter_some_number,
    &TDisque_window_base::Button_apply_une_capture_d_ecran,
    &TDisque_window_base::Button_recadrage_is_selected,
    &TDisque_window_base::bool_is_Capture_une_couleur_survoller,
};
// Painting takes the press after the screen-capture row, before the crop.
constexpr std::int32_t kRangDeLaPeinture = 8;
// The move table: its own order, without the guide, square and number modes
// (painting, first of all, is handled before it).
LongBool TDisque_window_base::*const kModesDuDeplacement[] = {
    &TDisque_window_base::bool_pushed_dessiner_un_quadrilatere,
    &TDisque_window_base::bool_pushed_dessiner_une_parallele,
    &TDisque_window_base::bool_pushed_dessiner_une_perpendiculaire,
    &TDisque_window_base::Button_apply_une_capture_d_ecran,
    &TDisque_window_base::Button_recadrage_is_selected,
    &TDisque_window_base::bool_is_Capture_une_couleur_survoller,
};
constexpr WPARAM kMK_CONTROL = 0x0008;
constexpr COLORREF kVertDuClic = 0x80FF80;  // light green

// While a picture is painted the paint tool window takes the mouse in place
// of the modes below it and of the tools.
bool En_peinture(const TDisque_window_base& w) { return w.Button_bitmap_function && window_bitmap != nullptr; }

bool Dans_la_zone_client(HWND fenetre, const TMessage& msg) {
  RECT r{0, 0, 0, 0};
  GetClientRect(fenetre, &r);
  const std::int32_t x = std::int16_t(LOWORD(msg.LParam)), y = std::int16_t(HIWORD(msg.LParam));
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// A press in the drawing paints over the typography button's label (light
// green with the Varlen options, the plain ground otherwise) until the
// button's next repaint labels the selection the press made.
void Couvrir_le_bouton_typographique() {
  HWND bouton = fenetre_du_bouton_typographique != nullptr ? fenetre_du_bouton_typographique() : nullptr;
  if (bouton == nullptr) return;
  HDC dc = GetDC(bouton);
  if (dc == nullptr) return;
  RECT r{0, 0, 0, 0};
  GetClientRect(bouton, &r);
  HGDIOBJ crayon = SelectObject(dc, GetStockObject(NULL_PEN));
  HBRUSH vert = trec_pref.bool_Options_a_varlen_cochers_par_default != 0 ? CreateSolidBrush(kVertDuClic) : nullptr;
  HGDIOBJ brosse = vert != nullptr ? SelectObject(dc, vert) : nullptr;
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  if (vert != nullptr) {
    SelectObject(dc, brosse);
    DeleteObject(vert);
  }
  SelectObject(dc, crayon);
  ReleaseDC(bouton, dc);
}
}  // namespace

void TDisque_window_base::Clic_de_mode(std::int32_t mode, TMessage& msg) {
  dernier_mode_du_clic = mode;
  switch (mode) {
    case 0: Clic_de_la_souris_pour_placer_des_minis_guide(msg); break;
    case 1: Clic_de_la_souris_pour_placer_un_guide(msg); break;
    case 2: Clic_de_la_souris_pour_placer_un_carre(msg); break;
    case 3: Clic_de_la_souris_pour_un_quadrilatere(msg); break;
    case 4: Clic_de_la_souris_pour_une_parallele(msg); break;
    case 5: Clic_de_la_souris_pour_les_perpendiculaires(msg); break;
    case 6: Clic_de_la_souris_pour_les_numeros(msg); break;
    case 7: Apply_une_capture_d_ecran(msg); break;
    case 8: Clic_de_la_souris_pour_recadrage(msg); break;
    case 9: Clic_de_la_souris_pour_la_couleur_survolee(); break;
    default: break;
  }
}

void TDisque_window_base::Deplace_de_mode(std::int32_t mode, TMessage& msg) {
  dernier_mode_du_clic = 100 + mode;
  switch (mode) {
    case 0: Deplace_dessiner_un_quadrilatere(msg); break;
    case 1: Deplace_dessiner_une_parallele(msg); break;
    case 2: Deplace_dessiner_une_perpendiculaire(msg); break;
    case 3: Show_une_capture_d_ecran_proportionnelle(msg); break;
    case 4: Deplace_souris_pour_recadrage(msg); break;
    case 5: Affiche_une_couleur_survoller(msg); break;
    default: break;
  }
}

void TDisque_window_base::WMLBUTTONDOWN(TMessage& msg) {
  try {
    Couvrir_le_bouton_typographique();
    ++nombre_de_clic_de_la_souris;
    position_du_clic_existe = -1;
    position_du_clic = TPoint{std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam))};
    bouton_gauche_enfonce = true;
    if (is_aide_context(kAideClic)) return;
    if (capture_d_ecran_demarrer != TZW_absent) {
      Effectuer_une_capture();
      return;
    }
    std::int32_t row = 0;
    for (auto mode : kModesDuClic) {
      if (row == kRangDeLaPeinture && En_peinture(*this)) {
        window_bitmap->Mouse_Down(msg);
        return;
      }
      if (this->*mode) {
        Clic_de_mode(row, msg);
        return;
      }
      ++row;
    }
    if (ApercusWindow != nullptr && ApercusWindow->Navigation_armee()) {
      ApercusWindow->Mouse_Clic(msg);  // the overview pans or zooms instead of the tool
      return;
    }
    if (ButtonDown) return;
    wmsg.msg = msg;
    ButtonDown = -1;
    if (hwindow != nullptr) SetCapture(hwindow);
    window_outils->down(wmsg);
    mousemove = 0;
  } catch (...) {
    // A failing press leaves the window as it was.
    Signaler_l_echec("Clic dans le dessin");
  }
}

void TDisque_window_base::WMMousemove(TMessage& msg) {
  if (Aide()) {
    SetCursor(LoadCursorA(nullptr, IDC_HELP));
    return;
  }
  // A drawing being read, or the window's own scroll messages, move nothing.
  if (lecture_ato_en_cours || marqueur_ascenseur == kMarqueurAscenseur) return;
  // The tools' hit tests under a moving mouse only look: an element under
  // the pointer never makes its attributes current.
  Sans_attributs sans;
  try {
    // Over the drawing the keys go to the frame, which hands them to the
    // drawing window: the tools' keys and the shortcuts work without a click.
    if (hwindow != nullptr && Dans_la_zone_client(hwindow, msg))
      if (HWND cadre = Fenetre_cadre_handle()) SetFocus(cadre);
    // The ribbon's steering place waits for the tools' next report.
    if (TWin_ruban_boite* ruban = Win_ruban) {
      ruban->show_gouvernaile = false;
      ruban->bool_show_bitmap_tool = false;
    }
    if (En_peinture(*this)) {
      window_bitmap->Mouse_Bouge(msg);
      return;
    }
    std::int32_t row = 0;
    for (auto mode : kModesDuDeplacement) {
      if (this->*mode) {
        Deplace_de_mode(row, msg);
        return;
      }
      ++row;
    }
    if (!ButtonDown && ApercusWindow != nullptr && ApercusWindow->Navigation_armee()) {
      ApercusWindow->Mouse_Bouge(msg);
      return;
    }
    wmsg.receiver = hwindow;
    wmsg.msg = msg;
    if (ButtonDown) {
      window_outils->movedown(wmsg);
      // Shapes that follow others (connectors, dimensions) follow the drag.
      if (TCalque* c = wmsg.col_dessin != nullptr ? wmsg.col_dessin->calque_actif() : nullptr) c->Calcul_tout();
    } else {
      survol_libre = false;
      window_outils->move(wmsg, false);
      survol_libre = true;
    }
    // A desktop may report the pointer where it was pressed (the capture
    // taken, the window raised): the tool sees that report, but only a
    // report elsewhere makes the release end a drag rather than a click.
    if (!ButtonDown || std::int16_t(LOWORD(msg.LParam)) != position_du_clic.x ||
        std::int16_t(HIWORD(msg.LParam)) != position_du_clic.y)
      mousemove = -1;
    Mouse_mouve_ses_coordonne_pour_status(msg);
    if (fenetres_de_couleur.suivre_la_souris) fenetres_de_couleur.suivre_la_souris(*this);
    // An open magnifier follows the pointer between its timer's ticks.
    if (Win_Show_a_loupe != nullptr) Win_Show_a_loupe->Redraw(-1);
    if (information_de_la_selection.affiche_coordonne) information_de_la_selection.affiche_coordonne();
  } catch (const std::exception&) {
    survol_libre = true;
    Erreur("N°36 Erreur dans wproche TDisque_window_base.WMMouseMove");
  }
}

void TDisque_window_base::WMLBUTTONUP(TMessage& msg) {
  bool_selection_or_modification_change = -1;
  bouton_gauche_enfonce = false;
  wmsg.msg = msg;
  try {
    if (bool_is_Capture_une_couleur_survoller) {
      if ((msg.WParam & kMK_CONTROL) == 0) Post_Commande(kCmdAspirerUneCouleur, 0);
    } else if (En_peinture(*this)) {
      window_bitmap->Mouse_Up(msg);
    } else if (Button_recadrage_is_selected) {
      Relacher_souris_pour_recadrage(msg);
    } else {
      if (ButtonDown) {
        ButtonDown = 0;
        ReleaseCapture();
        if (Aide())
          Set_aide(false);
        else if (mousemove)
          window_outils->moveup(wmsg);
        else
          window_outils->up(wmsg);
        mousemove = 0;
      }
      // A stroke of the paint window ends here too (its function may have
      // been switched off during the stroke): the mouse is given back.
      if (window_bitmap != nullptr && window_bitmap->Mouse_key_pressed) {
        window_bitmap->Mouse_key_pressed = false;
        ReleaseCapture();
      }
      if (wmsg.col_dessin != nullptr) wmsg.col_dessin->cherche_le_cadre();
      Redessiner_les_regles();
    }
  } catch (...) {
    // The release always finishes with the refresh below.
    Signaler_l_echec("Relâchement de la souris dans le dessin");
  }
  Redraw(-1);
  interface_prete = true;
  Actualiser_le_centre_de_controle();
  Selection_changer(true, T_afficher, T_Set_dirty);
  // The iconised window's icons follow the modified state.
  if (wmain_services.redessiner_la_fenetre_iconique) wmain_services.redessiner_la_fenetre_iconique();
}

void TDisque_window_base::WMLBUTTONDBLCLK(TMessage&) {
  if (Button_recadrage_is_selected) {
    Post_Commande(kCmdRecadrerUneImage, 0);
    return;
  }
  window_outils->dblclic(wmsg);
}

void TDisque_window_base::WMRButtonDown(TMessage& msg) {
  if (capture_d_ecran_demarrer != TZW_absent) Effectuer_une_capture();
  ++nombre_de_clic_de_la_souris;
  if (En_peinture(*this)) window_bitmap->Mouse_Right(msg);
}

void TDisque_window_base::WMMBUTTONDOWN(TMessage& msg) {
  if (capture_d_ecran_demarrer != TZW_absent) Effectuer_une_capture();
  if (msg.WParam & kMK_CONTROL) Post_Commande(kCmdUnApercu, 1);
}

void TDisque_window_base::WMMOUSEWHEEL(TMessage& msg) { Molette_au_centre_de_controle(msg.WParam, msg.LParam); }

void TDisque_window_base::Mouse_mouve_ses_coordonne_pour_status(const TMessage& msg) {
  HWND status = Unit_status::Fenetre();
  if (status == nullptr || hwindow == nullptr) return;
  TPoint p{std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam))};
  my_dptolp(hwindow, &p, 1);
  // The tool's own point may have followed a guide or a frame; the position
  // shown is the pointer's, on the grid the tool draws on.
  if (window_outils != nullptr && window_outils->actif != nullptr) window_outils->actif->grid(wmsg, p);
  const TPoint relatif{p.x - wmsg.dec_origine.x, p.y - wmsg.dec_origine.y};
  SendMessageA(status, WM_ROZO_STATUS_POINT, 0, Point_pour_la_ligne_d_etat(relatif));
}

void TDisque_window_base::wmoutil_clic(TMessage& msg) {
  // The keys go to the frame again, which hands them to the drawing window.
  if (HWND cadre = Fenetre_cadre_handle()) SetFocus(cadre);
  wmsg.point = TPoint{LOWORD(msg.LParam), HIWORD(msg.LParam)};
  wmsg.msg = msg;
  // WParam 1: a right click on a cell: that tool becomes current and opens its options.
  window_outils->Outil_Down(wmsg);
}
