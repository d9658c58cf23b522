// The dark/white window of the compact palette: "N/B", and the display menu
// it shares with the renderer window.

#include "view/options_palette.h"

#include "foundation/kv_ini.h"           // Global_ini_Write_boolean_preference
#include "foundation/u_fast_bitmap_db.h" // Anti_alisasing_flou_soften
#include "foundation/wutil_draw.h"       // text_out_find
#include "foundation/wutil_fonts.h"      // Get_MakeDefaultCalibri
#include "foundation/wutil_gradient.h"   // RozoRectColor
#include "foundation/wutil_menu.h"       // wutil::SetMenuItemBitmaps
#include "model/tool_defaults.h"         // cadre_de_la_pagination
#include "platform/gdi/gdi.h"
#include "platform/win/menus.h"
#include "platform/win/resources.h"      // LoadBitmapA
#include "platform/win/win.h"
#include "framework/fenetres_du_shell.h"  // Fenetre_cadre: the rulers go with the frame
#include "foundation/trec_pref.h"             // bord_bleu, the origin symbol, the renderers
#include "framework/wmain_services.h"             // MainWindow_selection_changer
#include "foundation/wmain_state.h"           // interface_sombre
#include "view/disque_window.h"
#include "view/options_palette_outils.h"
#include "view/satellite_window.h"       // Enregistrer_les_images_de_la_feuille
#include "view/woutil.h"                 // the dark toggle

using namespace options_palette;

TSmall_Noir_ou_blanc::TSmall_Noir_ou_blanc(TWinbase* owner) : TMoving_Paint_Capture(owner) {
  Create("Zorid-White/or/black");
}

std::string TSmall_Noir_ou_blanc::GetClassName() { return "Zorid_Rozo_Small_Noir_ou_blanc"; }
DWORD TSmall_Noir_ou_blanc::Getstyle() { return WS_CHILD | WS_VISIBLE; }

bool TSmall_Noir_ou_blanc::Cache_Paint(HDC dc) {
  TRect r{0, 0, 0, 0};
  GetClientRect(hwindow, &r);
  const bool survol = is_the_mouse_is_situated_on_this_window() != 0;
  COLORREF encre = 0;
  // Hovering replaces one of the two background colours, while the ink depends on the mode alone:
  // yellow on dark, black on light.
  if (interface_sombre) {
    if (trec_pref.bord_bleu != 0)
      RozoRectColor(dc, r, RGB(160, 160, 160), survol ? RGB(0, 0, 128) : RGB(0, 0, 255));
    else
      RozoRectColor(dc, r, RGB(0, 0, 0), survol ? RGB(0, 0, 128) : RGB(160, 160, 160));
    encre = RGB(255, 255, 0);
  } else {
    RozoRectColor(dc, r, survol ? RGB(254, 229, 121) : RGB(207, 230, 253), RGB(255, 255, 255));
    encre = RGB(0, 0, 0);
  }
  const std::string t = "N/B";
  HFONT police = Get_MakeDefaultCalibri(20, false);
  HGDIOBJ ancienne = SelectObject(dc, police);
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
  // The measured text is centred: 24 pixels wide in a window of 40, it starts at x = 8. The font
  // has to be selected beforehand, since GetTextExtentPoint32A measures with the selected one.
  const int x = (r.right - s.cx) / 2, y = (r.bottom - s.cy) / 2;
  const int mode = SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, encre);
  TextOutA(dc, x, y, t.c_str(), int(t.size()));
  // This has to follow TextOutA, with the same origin and font, so that the red slash lands on top
  // of the one already drawn.
  text_out_find(dc, x, y, t, "/", RGB(250, 60, 60));
  SetBkMode(dc, mode);
  SelectObject(dc, ancienne);
  DeleteObject(police);
  return true;
}

namespace {

// Zero means off and any other value on, written as -1. The second field is set from the first so
// that the two agree after a toggle. Nothing is saved to the preferences here; menu entry 400 does
// that itself.
void basculer_l_origine() {
  trec_pref.bool_check_Afficher_le_symbole_origine = trec_pref.bool_check_Afficher_le_symbole_origine != 0 ? 0 : -1;
  trec_pref.symbole_dessin_origine = trec_pref.bool_check_Afficher_le_symbole_origine;
}

// The flag is negative: going from 0 to -1 hides the frame. Without a drawing window nothing
// changes, and redrawing is left to the callers.
void basculer_le_cadre() {
  if (TDisque_window* d = dessin())
    d->rec_Taille_doc.check_ne_pas_afficher_le_cadre = d->rec_Taille_doc.check_ne_pas_afficher_le_cadre != 0 ? 0 : -1;
}

}  // namespace

void TSmall_Noir_ou_blanc::WMLBUTTONDOWN(TMessage&) {
  const bool s = shift(), c = ctrl();
  // The two keys together are tested first, because the test for Shift alone would also match and
  // hide the combination.
  if (s && c) {
    if (TDisque_window* d = dessin()) d->Post_Commande(209, 0);
  } else if (s) {
    basculer_l_origine();
    redessiner_le_dessin();
  } else if (c) {
    basculer_le_cadre();
    redessiner_le_dessin();
  } else {
    Changer_le_mode_noir_ou_blanc_inverser_la_video_noir_ou_blanc();
  }
}

// The direction of the wheel is not looked at: each message asks for the other mode.
void TSmall_Noir_ou_blanc::WMMOUSEWHEEL(TMessage&) { Changer_le_mode_noir_ou_blanc_inverser_la_video_noir_ou_blanc(); }

void TSmall_Noir_ou_blanc::WMRButtonDown(TMessage&) { Option_du_clic_droit(); }

// The menu is built afresh at each call so that its marks show the current state; the choice comes
// back to WMCOMMAND under the same ids.
void TSmall_Noir_ou_blanc::Option_du_clic_droit() {
  TDisque_window* d = dessin();
  HMENU menu = CreatePopupMenu();
  ajouter(menu, 100, "Afficher l'interface en vidéo inverse, sur fond noir", interface_sombre);
  ajouter(menu, 200, "Afficher l'interface sur fond blanc", !interface_sombre);
  wutil::Appendmenu(menu, MF_SEPARATOR, 0, nullptr);
  Enregistrer_les_images_de_la_feuille();
  ajouter(menu, 300, "Afficher le cadre de la page", d != nullptr && d->rec_Taille_doc.check_ne_pas_afficher_le_cadre == 0);
  wutil::SetMenuItemBitmaps(menu, 300, MF_BYCOMMAND, LoadBitmapA(nullptr, MAKEINTRESOURCEA(9610)),
                            LoadBitmapA(nullptr, MAKEINTRESOURCEA(9612)));
  ajouter(menu, 400, "Afficher l'origine de ce document", trec_pref.bool_check_Afficher_le_symbole_origine != 0);
  // The rulers are laid out with the main frame and stay while it lives.
  ajouter(menu, 209, "Afficher les règles", Fenetre_cadre() != nullptr);
  ajouter(menu, 12010, "Appliquer une bordure de Page bleu", trec_pref.bord_bleu != 0);
  ajouter(menu, 12011, "Afficher le cadre de la Pagination", cadre_de_la_pagination);
  wutil::SetMenuItemBitmaps(menu, 12011, MF_BYCOMMAND, LoadBitmapA(nullptr, MAKEINTRESOURCEA(9613)),
                            LoadBitmapA(nullptr, MAKEINTRESOURCEA(9612)));
  ajouter(menu, 12013, "Mode Sombre", interface_sombre);
  // The two smoothing entries are offered only while bool_radio_affichage_en_memoire is set. Their
  // marks read the global switches, not the drawing's own fields.
  if (trec_pref.bool_radio_affichage_en_memoire != 0) {
    ajouter(menu, 12014, "Anti Aliasing", Anti_alisasing_flou_soften != 0);
    ajouter(menu, 12015, "Anti Alias Fort", anti_aliasing_quadruple);
  }
  // The call also destroys the menu, so the handle must not be used after it.
  suivre_le_menu_au_curseur(menu, hwindow);
}

void TSmall_Noir_ou_blanc::WMCOMMAND(TMessage& msg) {
  TMoving_Paint_Capture::WMCOMMAND(msg);
  TDisque_window* d = dessin();
  switch (LOWORD(msg.WParam)) {
    case 100:
      // The mode is preset to the opposite of what the entry promises, because the call that
      // follows inverts it. Choosing entry 100 while already dark therefore ends in dark again;
      // entry 200 does the same for the light mode.
      interface_sombre = false;
      Changer_le_mode_noir_ou_blanc_inverser_la_video_noir_ou_blanc();
      break;
    case 200:
      interface_sombre = true;
      Changer_le_mode_noir_ou_blanc_inverser_la_video_noir_ou_blanc();
      break;
    case 12013: Changer_le_mode_noir_ou_blanc_inverser_la_video_noir_ou_blanc(); break;
    case 209:
      if (d != nullptr) d->Post_Commande(209, 0);
      break;
    case 300:
      // The flag flips before the parent is told and before the redraws, so that each of them
      // finds the new state.
      basculer_le_cadre();
      ::Send_Commande(parent, 300, 0);
      redessiner_le_dessin();
      Redraw(-1);
      MainWindow_selection_changer();
      break;
    case 400:
      basculer_l_origine();
      Global_ini_Write_boolean_preference(2246, trec_pref.bool_check_Afficher_le_symbole_origine != 0);
      redessiner_le_dessin();
      break;
    // Both entries are left to the parent, which receives the id unchanged.
    case 12010:
    case 12011: ::Send_Commande(parent, LOWORD(msg.WParam), 0); break;
    // The drawing's switches: saved with it and shown by the pop-up bar.
    case 12014:
      // With a drawing open, its own switch flips and Appliquer_les_lissages_du_document puts it
      // into effect. Without one the global switch is flipped directly, with -1 for on.
      if (TDisque_window* d = dessin()) {
        d->document.adoucir = !d->document.adoucir;
        d->Appliquer_les_lissages_du_document();
      } else {
        Anti_alisasing_flou_soften = Anti_alisasing_flou_soften != 0 ? 0 : -1;
      }
      redessiner_le_dessin();
      break;
    case 12015:
      if (TDisque_window* d = dessin()) {
        d->document.quadruple_taille = !d->document.quadruple_taille;
        d->Appliquer_les_lissages_du_document();
      } else {
        // This global is a plain boolean, unlike the 0 or -1 of entry 12014.
        anti_aliasing_quadruple = !anti_aliasing_quadruple;
      }
      redessiner_le_dessin();
      break;
    default: break;
  }
}
