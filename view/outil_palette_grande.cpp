// The large tool palette's window: its set-up and controls, the fixed
// regions under the tool grid (handle button, measurement toggle, + and −,
// "N/B", reticle switch, line options, line ends, zoom buttons and the
// "Reconnaître" / "Clic par clic" labels), its menus and commands, and its
// painting.
//
// Sections: set-up and settings · mouse · menus · commands · painting.

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/symboles_des_poignees.h"
#include "foundation/uregedit.h"  // RegGetPrivateProfileInt, RegWritePrivateProfile*
#include "framework/help_pages.h"  // Curseur_du_programme
#include "framework/wbase.h"
#include "framework/wcontrol.h"  // Tcheckbox
#include "framework/plume_et_brosse.h"  // avec_plume_et_brosse
#include "foundation/wutil_menu.h"      // Image_de_menu_du_programme
#include "model/angles_connus.h"
#include "model/outil_accroche.h"  // pas_d_accroche
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/terminaison_des_lignes.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/tforme_color.h"    // couleur_pinceau_courante, brosse_courante, couleur_laser_courante
#include "model/tool_defaults.h"
#include "pictures/drawsym.h"     // rozo_zoom_plus, rozo_zoom_moins, rozo_zoom_choose
#include "pictures/image_peinte.h"  // Peindre_une_image
#include "platform/gdi/gdi.h"
#include "platform/win/menus.h"
#include "platform/win/resources.h"  // register_bitmap_painter
#include "platform/win/win.h"
#include "framework/disque_window_aide.h"  // Disque_window_Aide
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/trec_pref.h"          // Int_Check_palette_flottante, the renderer switches
#include "framework/status_line.h"
#include "framework/wmain_services.h"    // MainWindow_selection_changer, wmain_resize
#include "foundation/wmain_state.h"  // interface_sombre
#include "view/aides_survol.h"  // liste_des_correspondances
#include "view/disque_window_base.h"
#include "view/fenetres_de_couleur.h"  // the CMYK read-out
#include "view/outil_fleche_etat.h"  // options_outil_fleche
#include "view/controles_palette.h"  // Tcolor_outil_button, TTransparent_slider, TResize_ligne
#include "view/dialogues_palette_fwd.h"  // the gradient and relief dialogs
#include "view/outil_palette.h"
#include "view/woutil.h"  // Changer_le_mode_noir_ou_blanc_inverser_la_video_noir_ou_blanc

// Lays out, paints and operates the area below the tool grid, with one set of rectangles serving
// both the hit tests and the painting. Setupwindow creates the controls and restores settings, and
// Placer_les_regions then derives the movable rectangles from the client height; it must run again
// whenever the height or the line tool's presence changes. Mouse handlers change shared switches,
// start timers, open menus or pass the click to the drawing window. Menu choices and check boxes
// come back through WMCommand, which updates the same switches. Painting reads these switches and
// goes through a memory bitmap.
bool afficher_la_frimousse_de_la_palette = true;

namespace {

// The default is returned through the buffer by the registry call. The buffer starts zeroed, so
// the result is a terminated, empty string if nothing is written to it.
std::string lire_texte(const char* section, const char* cle, const char* defaut) {
  char tampon[256] = {0};
  RegGetPrivateProfileString(section, cle, defaut, tampon, sizeof tampon);
  return tampon;
}

// Right and bottom edges are outside, as in GDI rectangles: with kPlus, x = 56 is inside and 57 is
// not. It follows that an all-zero rectangle contains no point, which is how hidden zoom buttons
// stop reacting.
bool dans(const TRect& r, TPoint p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }
// The halves are read as signed 16-bit numbers. While the mouse is captured the pointer can be
// left of or above the window, and -3 must not turn into 65533.
TPoint point_du_message(const TMessage& m) {
  return TPoint{std::int16_t(LOWORD(m.LParam)), std::int16_t(HIWORD(m.LParam))};
}
std::int32_t cap() { return GetSystemMetrics(SM_CYCAPTION); }

// The fixed regions (client pixels).
const TRect kMesure{51, 171, 74, 192};
const TRect kPlus{46, 197, 57, 208};
const TRect kMoins{60, 197, 70, 208};
// This zone overlaps both kPlus and kMoins, so the same pixels have two uses. The selection
// decides: with a text or dimension selected they are + and −, otherwise releasing the button
// there opens the symbols menu.
const TRect kMenuDesSymboles{51, 197, 65, 205};
const TRect kReticule{5, 254, 18, 266};
const TRect kFinCarree{8, 289, 18, 299};
const TRect kFinRonde{22, 289, 32, 299};
const TRect kFinTriangle{36, 289, 46, 299};
// Computed at each call because it depends on the caption height, unlike the constant rectangles
// above. The click test and the painting both call it, so they agree.
TRect angle_de_ligne() { return TRect{50, cap() + 256, 65, cap() + 270}; }
// i is 0 for horizontal, 1 for vertical and 2 for free, 20 pixels apart. With a caption of 23,
// contrainte(1) is 30, 305, 45, 319. The arrays of flags in the click handler and in the painting
// must keep this order.
TRect contrainte(std::int32_t i) { return TRect{10 + 20 * i, cap() + 282, 25 + 20 * i, cap() + 296}; }
constexpr TPoint kPoignee{13, 182};

// A true answer means the click was used for help, and callers then leave out the normal action.
// Without a drawing window the answer is false and the action goes on.
bool en_aide(TDisque_window_base* d, std::uint16_t id) { return d != nullptr && d->is_aide_context(id); }

void statut(std::int32_t id) {
  if (HWND s = Unit_status::Fenetre()) SendMessageA(s, WM_ROZO_STATUS_TOOLS, WPARAM(id), 0);
}

// Sets the background mode and text colour of the DC and leaves them set. The length passed to
// TextOutA is a count of bytes, not of visible characters.
void texte(HDC dc, std::int32_t x, std::int32_t y, const std::string& t, COLORREF c) {
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, c);
  TextOutA(dc, x, y, t.c_str(), int(t.size()));
}

}  // namespace

// ---- set-up and settings ----------------------------------------------------------------

DWORD TOutilWindow::Getstyle() const {
  // With the setting at 1 the palette is a child window without a caption; other values give a
  // captioned popup.
  if (trec_pref.Int_Check_palette_flottante == 1) return WS_CHILD;
  return WS_POPUP | WS_VISIBLE | WS_CAPTION;
}

DWORD TOutilWindow::Getexstyle() const {
  // Creer_la_fenetre also compares this result with 0 and passes the answer to create, so the
  // setting -1 changes more than the extended style.
  if (trec_pref.Int_Check_palette_flottante == -1) return 0;
  return WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_WINDOWEDGE;
}

void TOutilWindow::Lire_l_interface_sombre() {
  const std::string iv = lire_texte("Config Tool", "iv", "Non");
  // The comparison is exact: any text other than "Oui" gives the light interface.
  interface_sombre = iv == "Oui";
  Set_etat_noir_blanc();
}

void TOutilWindow::Lecture_etat_alias() {
  const std::string a = lire_texte("Zizire N°15", "Anti-Crenelage", "Plus");
  // The constructor calls this before the box exists, and Setupwindow calls it again once it does.
  if (check_alias == nullptr) return;
  // The box shows three states with two flags: "Alias" is grey, "Plus" is checked and any other
  // text is neither. A missing setting counts as "Plus". Only the box is changed here, not the
  // renderer.
  check_alias->is_gray = a == "Alias" ? -1 : 0;
  check_alias->is_checked = a == "Plus" ? -1 : 0;
  check_alias->Redraw(-1);
}

void TOutilWindow::Setupwindow() {
  TWinbase* f = Fenetre_objet();
  if (f == nullptr) return;
  // The two lower boxes go 4 pixels down unless the system's frame width is 8, for example from
  // 330 to 334. wmsize later places the "Reconnaître" box from the real client height.
  const std::int32_t bord = GetSystemMetrics(SM_CXFRAME) != 8 ? 4 : 0;
  // The null tests on the controls let this method run again without creating a second set over
  // the first.
  if (check_alias == nullptr) check_alias = new Tcheckbox(f, "", 301, 0, 1, 194, 12, 12);
  if (check_reconnnaissance_placer == nullptr)
    check_reconnnaissance_placer = new Tcheckbox(f, "", 302, 0, 1, 330 + bord, 12, 12);
  if (boite_clic_by_clic == nullptr) {
    boite_clic_by_clic = new Tcheckbox(f, "", 303, 0, 1, 310 + bord, 12, 12);
    if (boite_clic_by_clic->hwindow != nullptr) ShowWindow(boite_clic_by_clic->hwindow, SW_HIDE);
  }
  // The colour buttons, the transparency slider and the line thickness,
  // between the option regions.
  if (color_contour == nullptr) {
    color_contour = new Tcolor_outil_button(f, 150, 2, 212, 17, 17);
    color_remplissage = new Tcolor_outil_button(f, 151, 21, 212, 17, 17);
    color_laser = new Tcolor_outil_button(f, 152, 40, 212, 17, 17);
    color_page = new Tcolor_outil_button(f, 154, 59, 212, 17, 17);
    transparent_button = new TTransparent_slider(f, 154, 2, 232, 50, 16);
    resize_ligne = new TResize_ligne(f, 155, 2, 270, 46, 16);
  }
  Lecture_etat_alias();
  bool_poignet_visible = false;
  setup_ok = true;
  Sauver_initiale_position();
  if (f->Set_Timer(kTimerPalette, 200) != 0) timer = true;
  // The stored value is an angle, not an index, so it is looked up in the table. With no match the
  // current index stays as it was.
  const std::int32_t angle = RegGetPrivateProfileInt("Zizire N°15", "know angle", 15);
  for (std::int32_t i = 0; i < 4; ++i)
    if (table_des_angles_connus[i] == angle) indice_de_l_angle_connu = i;
  // Restoring the two check boxes goes through WMCommand, so that the flags and side effects are
  // the same as for a user's click. The guard is cleared first and keeps a later set-up from
  // restoring them over the user's choices.
  if (commencement_begin_setup_once) {
    commencement_begin_setup_once = false;
    if (RegGetPrivateProfileInt("Config Tool", "Clic par clic", 0) == 1) {
      boite_clic_by_clic->Check();
      TMessage m;
      m.WParam = 303;
      // LParam must not be 0 here. WMCommand toggles the box on 0, which would undo the Check()
      // made just before; with 1 it reads the box as it stands.
      m.LParam = 1;
      WMCommand(m);
    }
    if (RegGetPrivateProfileInt("Config Tool", "Reconnaître", 0) == 1) {
      check_reconnnaissance_placer->Check();
      TMessage m;
      m.WParam = 302;
      m.LParam = 1;
      WMCommand(m);
    }
  }
  for (auto& t : col) t->Show(SW_SHOW);
  if (f->hwindow != nullptr) ShowWindow(f->hwindow, SW_SHOW);
  Placer_les_regions();
}

// Gives 0 when there is no window, which places the bottom regions at negative heights and hides
// the zoom buttons.
std::int32_t TOutilWindow::Hauteur_client() const {
  TRect r{0, 0, 0, 0};
  if (HWND h = hwindow()) GetClientRect(h, &r);
  return r.bottom - r.top;
}

void TOutilWindow::Placer_les_regions() {
  const std::int32_t h = Hauteur_client();
  TRect r{0, 0, 0, 0};
  if (HWND w = hwindow()) GetClientRect(w, &r);
  const bool ligne = Enum() == outil_ligne;
  // The zoom buttons need room under the fixed regions, and the line tool adds a row, hence the
  // two limits. For a height of 384 with the line tool, y is 326 and the buttons end at 346, just
  // above the "Clic par clic" row at 348. Without the line tool they sit 20 pixels lower, over
  // "Reconnaître". At exactly 375 or 345 they are hidden.
  if (h > (ligne ? 375 : 345)) {
    const std::int32_t y = h - (ligne ? 58 : 38);
    rect_for_zoom_plus = TRect{6, y, 24, y + 20};
    rect_for_zoom_moins = TRect{28, y, 48, y + 20};
    rect_for_zoom_choose = TRect{50, y, 68, y + 20};
  } else {
    rect_for_zoom_plus = rect_for_zoom_moins = rect_for_zoom_choose = TRect{0, 0, 0, 0};
  }
  rect_for_reconnaissance_option = TRect{14, h - 16, r.right, h - 2};
  rect_for_clic_by_clic = TRect{14, h - 36, r.right, h - 22};
  rect_clic_by_clic_continue = rect_for_clic_by_clic;
  // "N/B" is as wide and as high as its text.
  SIZE t{22, 14};
  if (HWND w = hwindow()) {
    HDC dc = GetDC(w);
    GetTextExtentPoint32A(dc, "N/B", 3, &t);
    ReleaseDC(w, dc);
  }
  rectangulary_black_or_white = TRect{54, 237, 54 + t.cx, 237 + t.cy};
}

void TOutilWindow::Sauver_initiale_position() {
  HWND h = hwindow();
  // The place is stored only for the large palette with the setting at 0. In the other modes the
  // window's screen position is not the user's choice of a place and would overwrite the stored
  // one.
  if (h == nullptr || Est_la_petite_palette() || trec_pref.Int_Check_palette_flottante != 0) return;
  RECT r{0, 0, 0, 0};
  // Window coordinates on the screen are stored, the same units that Position_initiale reads and
  // that Creer_la_fenetre passes on.
  GetWindowRect(h, &r);
  RegWritePrivateProfileInt("Config Tool", "x", r.left);
  RegWritePrivateProfileInt("Config Tool", "y", r.top);
}

void TOutilWindow::wmsize(TMessage&) {
  Placer_les_regions();
  if (check_reconnnaissance_placer != nullptr && check_reconnnaissance_placer->hwindow != nullptr) {
    const std::int32_t h = Hauteur_client();
    // A client height of exactly 341 without the line tool is a special case that raises the box
    // by 2 pixels, to 323 instead of 325.
    const bool sans_ligne = trec_pref.Int_Check_palette_flottante == 0 && Enum() != outil_ligne && h == 341;
    MoveWindow(check_reconnnaissance_placer->hwindow, 1, h - (sans_ligne ? 18 : 16), 12, 12, TRUE);
  }
  if (HWND h = hwindow()) InvalidateRect(h, nullptr, FALSE);
}

void TOutilWindow::wmmove(TMessage&) { Sauver_initiale_position(); }
void TOutilWindow::WMkillFocus(TMessage&) { Sauver_initiale_position(); }

void TOutilWindow::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of a system command internally, so they are masked off before
  // the comparison.
  if ((msg.WParam & 0xFFF0) != SC_CLOSE) return;
  // Closing is turned into a command for the drawing window. The -1 set next tells the window
  // object to leave out the default handling, which would otherwise destroy the palette window.
  if (HWND d = fenetre_du_dessin()) SendMessageA(d, WM_COMMAND, 9020, 0);
  msg.Result = -1;
}

void TOutilWindow::WMSETCURSOR(TMessage&) {
  if (Disque_window_Aide) SetCursor(Curseur_du_programme("HELP_CURSOR"));
}

void TOutilWindow::WmChar(TMessage& msg) {
  HWND d = fenetre_du_dessin();
  if (d == nullptr) return;
  // The focus goes back to the drawing window before the character is passed on, so the characters
  // that follow arrive there without this detour.
  SetFocus(d);
  SendMessageA(d, WM_CHAR, msg.WParam, msg.LParam);
}

void TOutilWindow::Set_etat_noir_blanc() {
  Ttool_drawing::Set_etat_noir_blanc();
  // The buttons may still be null, because the constructor reaches this method through
  // Lire_l_interface_sombre before Setupwindow has made them. The casts give the list one common
  // pointer type.
  for (TWinbase* b : {static_cast<TWinbase*>(color_remplissage), static_cast<TWinbase*>(color_contour),
                      static_cast<TWinbase*>(color_laser), static_cast<TWinbase*>(color_page)})
    if (b != nullptr) b->Redraw(-1);
}

void TOutilWindow::revenir_a_l_outil_fleche() {
  if (!options_outil_fleche.revenir_a_l_outil_fleche || col.empty()) return;
  // If the first cell is current, which is the text tool in the large palette, it stays current
  // and the return to the arrow does not take place.
  if (actif == col[0].get()) return;
  // The flag is kept by each tool and the current pointer by the palette. Both are changed
  // together, old tool first, or two cells could be marked as active.
  if (actif != nullptr) actif->actif = false;
  TOutils* f = col[std::size_t(indice_de_la_fleche())].get();
  f->actif = true;
  Set_actif(f);
  if (HWND h = hwindow()) InvalidateRect(h, nullptr, FALSE);
}

void TOutilWindow::activer_la_saisie_typographique() {
  if (col.empty() || actif == col[0].get()) return;
  if (actif != nullptr) actif->actif = false;
  col[0]->actif = true;
  Set_actif(col[0].get());
  if (HWND h = hwindow()) InvalidateRect(h, nullptr, FALSE);
}

void TOutilWindow::Attribuer_la_transparence(std::int32_t v) {
  if (transparent_button == nullptr) return;
  // Values outside the slider's range are cut to its ends: 300 becomes 255 and -5 becomes 0.
  transparent_button->position_transparent = std::clamp<std::int32_t>(v, 0, 255);
  transparent_button->Redraw(-1);
}

void TOutilWindow::Actu_l_indication_de_mode_Gdi_God(TEtat_Gdi_plus_alias genre) {
  Ttool_drawing::Actu_l_indication_de_mode_Gdi_God(genre);
  if (check_alias == nullptr) return;
  // At most one of the two flags is set, and neither for plain GDI. WMCommand reads them back to
  // find the next mode, so this mapping and the one there must agree.
  check_alias->is_checked = genre == TEGPA_plus ? -1 : 0;
  check_alias->is_gray = genre == TEGPA_alias ? -1 : 0;
  check_alias->Redraw(-1);
}

// ---- mouse -------------------------------------------------------------------------------

void TOutilWindow::Lire_la_selection() {
  // Both flags are cleared first, so each early return below means that neither a text nor a
  // dimension is selected.
  select_texte = selec_cotation = false;
  TDisque_window_base* d = dessin();
  if (d == nullptr || d->wmsg.col_dessin == nullptr) return;
  TCalque* c = d->wmsg.col_dessin->calque_actif();
  TForme* f = c != nullptr ? c->last_selection() : nullptr;
  if (f == nullptr) return;
  // The two tests are independent of each other. Where both could hold, the click handler tries
  // the text first and returns.
  select_texte = dynamic_cast<tforme_text*>(f) != nullptr;
  if (auto* p = dynamic_cast<Tforme_dessin*>(f)) selec_cotation = p->cotation.debut != 0 || p->cotation.fin != 0;
}

// The steps run in order and several may act on one click: after the tool cells come the line
// options, reticle, "N/B" and line ends, all tested with the same point. The zoom buttons, the
// step menu and a text size change return early and skip the rest.
void TOutilWindow::WMLButtonDown(TMessage& msg) {
  const TPoint p = point_du_message(msg);
  TDisque_window_base* d = dessin();
  if (HWND w = fenetre_du_dessin()) {
    InvalidateRect(w, nullptr, FALSE);
    // A click on the palette ends the picture painting function.
    if (d != nullptr && d->Edition_bitmap_en_cours()) PostMessageA(w, WM_COMMAND, 797, 0);
  }
  bool_show_reticule = false;  // the repaint of the drawing takes it away
  // 1. The zoom buttons repeat while held.
  if (dans(rect_for_zoom_plus, p) || dans(rect_for_zoom_moins, p)) {
    if (en_aide(d, 529)) return;
    const bool plus = dans(rect_for_zoom_plus, p);
    // A repeat still running is stopped first, so the plus and minus timers never run together.
    Arreter_le_zoom();
    HWND h = hwindow();
    const UINT id = plus ? kTimerZoomPlus : kTimerZoomMoins;
    // The id is kept only if the timer started, because a non-zero id is what tells the other
    // methods that a repeat is on. Capture brings the button release here even when the pointer
    // has left the palette. The first zoom step comes with the first timer message, not with the
    // press.
    if (h != nullptr && SetTimer(h, id, 10, nullptr) != 0) {
      (plus ? identifiant_timer_for_zoom_plus : identifiant_timer_for_zoom_moins) = id;
      SetCapture(h);
    }
    return;
  }
  // 2. The zoom step menu.
  if (dans(rect_for_zoom_choose, p)) {
    if (!en_aide(d, 529)) Suivre_le_menu(Create_un_menu_pour_un_step_de_plus_ou_moins());
    return;
  }
  // 3. + and − on a selected text or dimension, the measurement toggle,
  // the handle button, or a tool cell.
  Lire_la_selection();
  const bool sur_plus_moins = dans(kPlus, p) || dans(kMoins, p);
  bool fait = false;
  if (select_texte && sur_plus_moins) {
    TCalque* c = d != nullptr && d->wmsg.col_dessin != nullptr ? d->wmsg.col_dessin->calque_actif() : nullptr;
    if (auto* t = dynamic_cast<tforme_text*>(c != nullptr ? c->last_selection() : nullptr)) {
      // The size moves by one unit and never falls below 1: 12 becomes 13 or 11, and "-" at 1
      // leaves 1. set_text_attributs follows so that the text takes up the changed value.
      t->af.raf.taille = std::max<std::int32_t>(1, t->af.raf.taille + (dans(kPlus, p) ? 1 : -1));
      t->set_text_attributs();
      if (HWND w = fenetre_du_dessin()) InvalidateRect(w, nullptr, FALSE);
      return;
    }
  }
  if (selec_cotation && sur_plus_moins) {
    if (HWND w = fenetre_du_dessin()) SendMessageA(w, dans(kPlus, p) ? 1197 : 1198, 0, 0);
    // Marks the click as used, so that it is not also relayed as a tool click. Unlike the text
    // case the method continues with the steps below.
    fait = true;
  }
  if (!fait) {
    // The handle button is a disc of radius 7 around (13, 182). (18, 186) is 6.4 away and toggles
    // the handles; (18, 187) is 7.07 away and falls through to the other tests.
    const double dx = p.x - kPoignee.x, dy = p.y - kPoignee.y;
    if (std::sqrt(dx * dx + dy * dy) > 7) {
      if (dans(kMesure, p)) {
        if (!en_aide(d, 4002)) {
          cotation_automatique = !cotation_automatique;
          if (HWND w = fenetre_du_dessin()) InvalidateRect(w, nullptr, FALSE);
        }
      } else {
        // Points outside the tool grid are relayed too, since no cell is tested here. The call
        // returns once the drawing window has handled the click, so Enum() in step 4 already sees
        // the newly chosen tool.
        Clic(p, false);
      }
    } else if (!en_aide(d, 821)) {
      if (bool_deja_poignet) {
        bool_deja_poignet = false;
        if (HWND w = fenetre_du_dessin()) InvalidateRect(w, nullptr, FALSE);
      }
      bool_show_poignet = !bool_show_poignet;
      if (bool_show_poignet)
        Unit_status::Show_a_message("Si la poignet apparaît deux fois utiliser la touche Espace pour régénérer l'écran",
                                    4800, kStatusNoir, 0);
      if (HWND w = fenetre_du_dessin()) InvalidateRect(w, nullptr, FALSE);
    }
  }
  // 4. The line tool's options come and go with it.
  bool_ligne_tool_select = Enum() == outil_ligne;
  if (boite_clic_by_clic != nullptr && boite_clic_by_clic->hwindow != nullptr)
    ShowWindow(boite_clic_by_clic->hwindow, bool_ligne_tool_select ? SW_SHOW : SW_HIDE);
  if (HWND h = hwindow()) {
    // With the setting at 0 the palette resizes itself, 40 pixels taller for the line tool: with a
    // caption of 23 that is 407 instead of 367. In the other modes the size depends on the main
    // frame, which is asked to lay itself out again.
    if (trec_pref.Int_Check_palette_flottante == 0) {
      RECT r{0, 0, 0, 0};
      GetWindowRect(h, &r);
      const std::int32_t hauteur = cap() + (bool_ligne_tool_select ? 384 : 344);
      if (r.bottom - r.top != hauteur) MoveWindow(h, r.left, r.top, r.right - r.left, hauteur, TRUE);
    } else {
      wmain_resize();
    }
    // Needed even after MoveWindow: if the size did not change there was no WM_SIZE, yet the line
    // tool may have come or gone. The "Clic par clic" test below relies on the fresh rectangles.
    Placer_les_regions();
    if (boite_clic_by_clic != nullptr && boite_clic_by_clic->hwindow != nullptr)
      MoveWindow(boite_clic_by_clic->hwindow, 1, Hauteur_client() - 36, 12, 12, TRUE);
  }
  // 5. Line constraints (line tool only).
  if (bool_ligne_tool_select) {
    bool* drapeaux[3] = {&bool_ligne_tool_obligation_horizontal, &bool_ligne_tool_obligation_vertical,
                         &bool_ligne_tool_obligation_libre};
    // A hit sets its own flag and clears the other two, so exactly one constraint is on
    // afterwards. A click outside the three squares changes nothing.
    for (std::int32_t i = 0; i < 3; ++i)
      if (dans(contrainte(i), p))
        for (std::int32_t j = 0; j < 3; ++j) *drapeaux[j] = i == j;
  }
  // 6. The reticle switch.
  if (dans(kReticule, p)) {
    bool_show_reticule = false;
    bool_option_reticule = !bool_option_reticule;
    if (HWND w = fenetre_du_dessin()) InvalidateRect(w, nullptr, FALSE);
  }
  // 7. "Continu" / "Clic par clic".
  if (bool_ligne_tool_select && dans(rect_clic_by_clic_continue, p) && p.x >= 14) {
    // The new mode is written at once, and the constructor reads it back as 1 for on and anything
    // else for off.
    bool_clic_by_clic_continue = !bool_clic_by_clic_continue;
    RegWritePrivateProfileInt("Config Tool", "Continu", bool_clic_by_clic_continue ? 1 : 0);
  }
  // 8. "N/B".
  if (dans(rectangulary_black_or_white, p)) Changer_le_mode_noir_ou_blanc_inverser_la_video_noir_ou_blanc();
  // 9. Line ends.
  const TRect* fins[3] = {&kFinCarree, &kFinRonde, &kFinTriangle};
  for (std::int32_t i = 0; i < 3; ++i)
    if (dans(*fins[i], p)) {
      // The index is 0 for square, 1 for round and 2 for triangle, the same order as in the
      // painting. The drawing window is told by a posted message, so it reacts after this handler
      // has finished.
      style_de_terminaison_des_lignes = i;
      if (HWND w = fenetre_du_dessin()) PostMessageA(w, 2030, WPARAM(i), 0);
    }
  // 10.
  menu_ouvert = false;
  if (HWND h = hwindow()) InvalidateRect(h, nullptr, FALSE);
  MainWindow_selection_changer();
}

void TOutilWindow::WMLButtonUp(TMessage& msg) {
  // A running repeat means this release belongs to a zoom button. It ends the repeat and stops
  // there, so a pointer that has been dragged over the symbols zone does not open the menu.
  if (identifiant_timer_for_zoom_plus != 0 || identifiant_timer_for_zoom_moins != 0) {
    Arreter_le_zoom();
    return;
  }
  const TPoint p = point_du_message(msg);
  if (!dans(kMenuDesSymboles, p)) return;
  // The selection is read again here because it decides whether this spot means + and − or the
  // menu.
  Lire_la_selection();
  if (select_texte || selec_cotation) return;
  if (en_aide(dessin(), 529)) return;
  Suivre_le_menu(Menu_des_symboles());
}

void TOutilWindow::WMRButtonDown(TMessage& msg) {
  const TPoint p = point_du_message(msg);
  if (transparent_button != nullptr && transparent_button->hwindow != nullptr) {
    RECT r{0, 0, 0, 0};
    GetWindowRect(transparent_button->hwindow, &r);
    // The slider's screen rectangle is converted corner by corner to client coordinates, to
    // compare it with the click. A right click inside it ends here and is not relayed as a tool
    // click.
    POINT a{r.left, r.top}, b{r.right, r.bottom};
    if (HWND h = hwindow()) {
      ScreenToClient(h, &a);
      ScreenToClient(h, &b);
    }
    if (dans(TRect{a.x, a.y, b.x, b.y}, p)) return;
  }
  if (dans(rect_for_reconnaissance_option, p)) {
    Suivre_le_menu(Menu_des_angles_connus());
  } else if (dans(angle_de_ligne(), p)) {
    menu_ouvert = true;
    Suivre_le_menu(Menu_des_angles_de_ligne());
  } else {
    // Whatever is neither slider nor menu zone goes to the drawing window marked as a right click,
    // including points outside the tool cells.
    Clic(p, true);
  }
  MainWindow_selection_changer();
}

void TOutilWindow::WMMButtonDown(TMessage&) {}

void TOutilWindow::WMMouseMove(TMessage& msg) {
  const TPoint p = point_du_message(msg);
  HWND h = hwindow();
  if (h != nullptr && trec_pref.Int_Check_palette_flottante == 0) BringWindowToTop(h);
  struct Aide {
    const TRect* r;
    std::int32_t id;
  };
  const TRect fins[3] = {kFinCarree, kFinRonde, kFinTriangle};
  // The table holds addresses, so the zoom rectangles are read as last placed. Hidden ones are all
  // zero and match no point, which leaves their status texts out.
  const Aide aides[] = {{&rect_for_zoom_plus, 634}, {&rect_for_zoom_moins, 635}, {&rect_for_zoom_choose, 636},
                        {&fins[0], 637},            {&fins[1], 638},             {&fins[2], 639}};
  for (const Aide& a : aides)
    if (dans(*a.r, p)) statut(a.id);
  const bool sur = dans(rect_for_reconnaissance_option, p);
  // The label is repainted only when the pointer enters or leaves it, not at each move. Leaving
  // the palette altogether produces no move here, and WMtimer covers that case.
  if (sur != reconnaitre_survole) {
    reconnaitre_survole = sur;
    if (h != nullptr) InvalidateRect(h, &rect_for_reconnaissance_option, FALSE);
  }
  if (Disque_window_Aide) SetCursor(Curseur_du_programme("HELP_CURSOR"));
  // The search ends at the first tool that reports it has handled the point.
  for (auto& t : col)
    if (t->gere_status_message(h, p)) break;
}

void TOutilWindow::WMtimer(TMessage& msg) {
  const UINT id = UINT(msg.WParam);
  if (id == kTimerZoomPlus) {
    // A timer message already in the queue can arrive after KillTimer. The id was set to 0 by
    // Arreter_le_zoom, so such a late message no longer changes the zoom.
    if (identifiant_timer_for_zoom_plus != 0) Action_zoom_plus();
    return;
  }
  if (id == kTimerZoomMoins) {
    if (identifiant_timer_for_zoom_moins != 0) Action_zoom_moins();
    return;
  }
  if (id != kTimerPalette) return;
  HWND h = hwindow();
  if (h == nullptr) return;
  // Mouse moves stop once the pointer is outside the window, so the hover colour would stay.
  // Comparing the real cursor position every 200 ms clears it.
  if (reconnaitre_survole) {
    POINT c{0, 0};
    GetCursorPos(&c);
    ScreenToClient(h, &c);
    if (!dans(rect_for_reconnaissance_option, TPoint{c.x, c.y})) {
      reconnaitre_survole = false;
      InvalidateRect(h, &rect_for_reconnaissance_option, FALSE);
    }
  }
  if (!afficher_la_frimousse_de_la_palette) return;
  // The counter makes a cycle of 44 ticks of 200 ms, about 8.8 seconds. At 40 the pixels are drawn
  // directly on the window, outside Paint, so any repaint of the cell removes them. At 44 the cell
  // is invalidated and the count restarts; that test comes first.
  ++count_timer;
  if (count_timer % 44 == 0) {
    InvalidateRect(h, &kFinRonde, FALSE);
    count_timer = 0;
  } else if (count_timer % 40 == 0) {
    HDC dc = GetDC(h);
    SetPixelV(dc, 25, 292, RGB(0, 0, 0));
    SetPixelV(dc, 29, 292, RGB(0, 0, 0));
    MoveToEx(dc, 25, 296, nullptr);
    LineTo(dc, 30, 296);
    ReleaseDC(h, dc);
  }
}

// WParam is the id of the colour button and LParam the chosen colour. The shared colour is set
// before the drawing window is told, so code that runs during SendMessage already finds the new
// value. The page colour, 154, has no shared variable here and exists only in the message.
void TOutilWindow::wmset_painture_control(TMessage& msg) {
  const COLORREF c = COLORREF(msg.LParam);
  HWND d = fenetre_du_dessin();
  switch (msg.WParam) {
    case 150:
      couleur_pinceau_courante = c;
      if (d != nullptr) SendMessageA(d, WMP_SET_COULEUR, 1, LPARAM(c));
      break;
    case 151:
      brosse_courante.lbColor = c;
      if (d != nullptr) SendMessageA(d, WMP_SET_COULEUR, 2, LPARAM(c));
      break;
    case 152:
      couleur_laser_courante = c;
      if (d != nullptr) SendMessageA(d, 1170, 0xFFFE, LPARAM(c));
      break;
    case 154:
      if (d != nullptr) SendMessageA(d, 1201, 0, LPARAM(c));
      break;
    default:
      break;
  }
  if (HWND h = hwindow()) InvalidateRect(h, nullptr, FALSE);
}

// ---- menus ----------------------------------------------------------------------------------

void TOutilWindow::Suivre_le_menu(HMENU menu) {
  if (menu == nullptr) return;
  POINT c{0, 0};
  GetCursorPos(&c);
  if (HWND h = hwindow()) TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_LEFTBUTTON, c.x, c.y, 0, h, nullptr);
  DestroyMenu(menu);
}

HMENU TOutilWindow::Create_un_menu_pour_un_step_de_plus_ou_moins() const {
  HMENU m = CreatePopupMenu();
  struct Pas {
    const char* texte;
    UINT id;
  };
  static const Pas kPas[] = {{"1 %", 101}, {"2 %", 102}, {"5 %", 105}, {"10 %", 110}, {"20%", 120}};
  for (const Pas& p : kPas) {
    // An id is 100 plus the percentage, so 105 stands for 5 % and WMCommand turns it back into
    // 0.05. Both sides are rounded to whole percents, since 0.05 × 100 in floating point need not
    // be exactly 5.
    const bool courant = std::lround(pas_du_zoom_de_la_palette * 100) == std::lround(p.id - 100.0);
    wutil::Appendmenu(m, MF_STRING | (courant ? MF_CHECKED : 0), p.id, p.texte);
  }
  TDisque_window_base* d = dessin();
  TCalque* c = d != nullptr && d->wmsg.col_dessin != nullptr ? d->wmsg.col_dessin->calque_actif() : nullptr;
  // The item that zooms on the selection is added only when the active layer has one; the pointer
  // is tested from window to layer before it is used.
  if (c != nullptr && c->last_selection() != nullptr) {
    wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
    wutil::Appendmenu(m, MF_STRING, 12012, "Zoomer sur la sélection");
  }
  return m;
}

namespace {

// The magnetic control point's two check pictures: a horseshoe magnet, grey
// when the switch is off (9534), red with bright tips when it is on (9535).
HBITMAP aimant(bool allume) {
  // The shapes are painted over one another, so their order matters: the solid body, then a white
  // channel cut through its middle, then the two tips over the ends of the arms.
  return Peindre_une_image(16, 16, [allume](HDC dc) {
    const COLORREF corps = allume ? RGB(220, 0, 0) : RGB(150, 150, 150);
    const COLORREF pointes = allume ? RGB(230, 230, 230) : RGB(200, 200, 200);
    const COLORREF blanc = RGB(255, 255, 255);
    avec_plume_et_brosse(dc, corps, 1, corps, true, [&] {
      Ellipse(dc, 2, 4, 15, 16);
      Rectangle(dc, 2, 1, 6, 10);
      Rectangle(dc, 11, 1, 15, 10);
    });
    avec_plume_et_brosse(dc, blanc, 1, blanc, true, [&] {
      Rectangle(dc, 6, 0, 11, 10);
      Ellipse(dc, 6, 6, 11, 12);
    });
    avec_plume_et_brosse(dc, RGB(90, 90, 90), 1, pointes, true, [&] {
      Rectangle(dc, 2, 1, 6, 4);
      Rectangle(dc, 11, 1, 15, 4);
    });
  });
}

void Enregistrer_les_images_de_l_aimant() {
  // A static initialiser runs once however often the menu is opened, so the painters are
  // registered a single time. The bitmaps are painted when they are asked for, not here.
  static const bool fait = [] {
    platform::register_bitmap_painter("#9534", [] { return aimant(false); });
    platform::register_bitmap_painter("#9535", [] { return aimant(true); });
    return true;
  }();
  (void)fait;
}

}  // namespace

HMENU TOutilWindow::Menu_des_symboles() const {
  // The painters must be registered before Image_de_menu_du_programme asks for 9534 and 9535
  // further down.
  Enregistrer_les_images_de_l_aimant();
  HMENU m = CreatePopupMenu();
  std::int32_t allumes = 0;
  // The count greys the entry that would change nothing: "Tous" with all 13 on, "Aucun" with none.
  // The number 13, the loops below and the range 1600 to 1612 in WMCommand describe the same list
  // and must change together.
  for (std::int32_t i = 0; i < Tsymboles_des_poignees::kNombre; ++i) allumes += symboles_des_poignees.rang(i) ? 1 : 0;
  wutil::Appendmenu(m, MF_STRING | (allumes == 13 ? MF_GRAYED : 0), 1613, "Tous les symboles");
  wutil::Appendmenu(m, MF_STRING | (allumes == 0 ? MF_GRAYED : 0), 1614, "Aucun symbole");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  auto article = [&](std::int32_t rang, std::int32_t texte) {
    const std::string t = Texte_de_la_chaine(texte);
    wutil::Appendmenu(m, MF_STRING | (symboles_des_poignees.rang(rang) ? MF_CHECKED : 0), UINT(1600 + rang), t.c_str());
  };
  // The texts do not follow the ranks throughout: ranks 0 to 5 use 2174 to 2179, rank 6 uses 2186,
  // and ranks 7 to 12 use 2180 to 2185. The command ids do follow them, as 1600 plus the rank.
  for (std::int32_t i = 0; i < 6; ++i) article(i, 2174 + i);
  article(6, 2186);
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  for (std::int32_t i = 7; i < 13; ++i) article(i, 2180 + i - 7);
  const std::string magnetique = Texte_de_la_chaine(2194);
  wutil::Appendmenu(m, MF_STRING | (trec_pref.Point_Control_Magnetique ? MF_CHECKED : 0), 1615, magnetique.c_str());
  // SetMenuItemBitmaps takes the unchecked picture first and the checked one second.
  wutil::SetMenuItemBitmaps(m, 1615, MF_BYCOMMAND, Image_de_menu_du_programme(9534), Image_de_menu_du_programme(9535));
  return m;
}

HMENU TOutilWindow::Menu_des_angles_connus() const {
  HMENU m = CreatePopupMenu();
  static const char* const kTextes[4] = {"Quinze °", "Trente °", "Quarante cinq °", "Orthogonal"};
  // The ids follow the order of the angle table, and WMCommand maps them back to the indexes 0 to
  // 3. The last id, 1550, is only a label for index 3 and not an angle.
  static const UINT kIds[4] = {1515, 1530, 1545, 1550};
  for (std::int32_t i = 0; i < 4; ++i)
    wutil::Appendmenu(m, MF_STRING | (indice_de_l_angle_connu == i ? MF_CHECKED : 0), kIds[i], kTextes[i]);
  return m;
}

HMENU TOutilWindow::Menu_des_angles_de_ligne() const {
  HMENU m = CreatePopupMenu();
  for (std::int32_t i = 0; i < 6; ++i) {
    const std::string t = Texte_de_la_chaine(791 + i);
    wutil::Appendmenu(m, MF_STRING | (pas_d_angle_de_ligne == i ? MF_CHECKED : 0), UINT(12000 + i), t.c_str());
  }
  const std::string rapport = Texte_de_la_chaine(797);
  wutil::Appendmenu(m, MF_STRING | (angle_de_ligne_relatif ? MF_CHECKED : 0), 12009, rapport.c_str());
  wutil::Appendmenu(m, MF_STRING | (trec_pref.bord_bleu ? MF_CHECKED : 0), 12010, "Appliquer une bordure de Page bleu");
  return m;
}

// ---- commands --------------------------------------------------------------------------------

void TOutilWindow::WMCommand(TMessage& msg) {
  // The high word of WParam can hold a control's notification code, so only the low word is
  // compared.
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  HWND d = fenetre_du_dessin();
  auto redessiner = [this] {
    if (HWND h = hwindow()) InvalidateRect(h, nullptr, FALSE);
  };
  if (id == 101 || id == 102 || id == 105 || id == 110 || id == 120) {
    pas_du_zoom_de_la_palette = (id - 100) / 100.0;
  } else if (id == 301) {
    // The value 0xABCD in LParam asks for a repaint of the box without a change of mode.
    if (std::uint32_t(msg.LParam) != 0xABCD && check_alias != nullptr) {
      TEtat_Gdi_plus_alias genre = TEGPA_Gdi;
      // Each click moves one step round a cycle: GDI to plus, plus to alias, alias to GDI. The box
      // flags still show the old state at this point, and Actu_l_indication_de_mode_Gdi_God then
      // sets them to the new one.
      if (check_alias->is_gray) {
        genre = TEGPA_Gdi;
      } else if (check_alias->is_checked) {
        genre = TEGPA_alias;
      } else {
        genre = TEGPA_plus;
      }
      Actu_l_indication_de_mode_Gdi_God(genre);
      if (HWND cadre = GetParent(d != nullptr ? d : hwindow())) SetFocus(cadre);
      // The open gradient and relief dialogs paint their previews with the
      // renderer: they follow the new one.
      ::Send_Commande(dialogue_degrade_ouvert, 0, 0);
      ::Send_Commande(dialogue_relief_ouvert, 0, 0);
    }
    if (check_alias != nullptr) check_alias->Redraw(-1);
    redessiner();
  } else if (id == 302) {
    // A control's own notification has its window handle in LParam, and the box is then read as it
    // stands. With LParam 0 the command did not come from the box, so it is toggled here first.
    if (msg.LParam == 0 && check_reconnnaissance_placer != nullptr) check_reconnnaissance_placer->Toggle();
    bool_reconnaissance_des_point_similaire =
        check_reconnnaissance_placer != nullptr && check_reconnnaissance_placer->GetCheck();
    // The drawing window paints the alignment lines of the list: emptied,
    // they go with the repaint. The CMYK read-out comes in their place.
    if (!bool_reconnaissance_des_point_similaire) {
      liste_des_correspondances().FreeAll();
      if (TDisque_window_base* w = dessin(); w != nullptr && fenetres_de_couleur.creer_la_couleur)
        fenetres_de_couleur.creer_la_couleur(*w);
      if (d != nullptr) InvalidateRect(d, nullptr, FALSE);
    }
    RegWritePrivateProfileInt("Config Tool", "Reconnaître", bool_reconnaissance_des_point_similaire ? 1 : 0);
  } else if (id == 303) {
    if (msg.LParam == 0 && boite_clic_by_clic != nullptr) boite_clic_by_clic->Toggle();
    check_clic_by_clic = boite_clic_by_clic != nullptr && boite_clic_by_clic->GetCheck();
    RegWritePrivateProfileInt("Config Tool", "Clic par clic", check_clic_by_clic ? 1 : 0);
  } else if (id >= 1200 && id <= 1250) {
    if (d != nullptr) SendMessageA(d, 2031, WPARAM(id - 1200), 123456);
  } else if (id == 1515 || id == 1530 || id == 1545 || id == 1550) {
    // The same index serves the menu's check mark and the snapping step, while the registry
    // receives the angle itself, which Setupwindow searches for in the table.
    const std::int32_t i = id == 1515 ? 0 : id == 1530 ? 1 : id == 1545 ? 2 : 3;
    indice_de_l_angle_connu = i;
    pas_d_accroche = std::uint8_t(i);
    RegWritePrivateProfileInt("Zizire N°15", "know angle", table_des_angles_connus[i]);
  } else if (id >= 1600 && id <= 1612) {
    const std::int32_t rang = id - 1600;
    bool& s = symboles_des_poignees.rang(rang);
    s = !s;
    // Example: command 1609 turns on rank 9 and with it rank 7. Turning rank 9 off again leaves
    // rank 7 on.
    if (s && rang >= 8) symboles_des_poignees.rang(7) = true;  // the dots need their master switch
    Enregistrer_dans_regedit_symboles();
  } else if (id == 1613 || id == 1614) {
    for (std::int32_t i = 0; i < Tsymboles_des_poignees::kNombre; ++i) symboles_des_poignees.rang(i) = id == 1613;
    Enregistrer_dans_regedit_symboles();
  } else if (id == 1615) {
    // This switch is stored as -1 or 0 rather than as a bool, so it is set explicitly instead of
    // negated.
    trec_pref.Point_Control_Magnetique = trec_pref.Point_Control_Magnetique ? 0 : -1;
    Enregistrer_dans_regedit_symboles();
  } else if (id >= 12000 && id <= 12005) {
    pas_d_angle_de_ligne = std::uint8_t(id - 12000);
  } else if (id == 12009) {
    angle_de_ligne_relatif = !angle_de_ligne_relatif;
  } else if (id == 12010) {
    trec_pref.bord_bleu = -1;
    if (d != nullptr) InvalidateRect(d, nullptr, FALSE);
    redessiner();
    MainWindow_selection_changer();
  } else if (id == 12012) {
    if (d != nullptr) SendMessageA(d, WM_COMMAND, 304, 0);
  } else if (Est_un_editeur_de_figure(id)) {
    // The figure editors work on the drawing's last selected element.
    if (d != nullptr) {
      // The command is sent, not posted, so the repaint is requested after the drawing window has
      // finished handling it.
      SendMessageA(d, WM_COMMAND, WPARAM(id), 0);
      InvalidateRect(d, nullptr, FALSE);
    }
  }
  // Covers the single symbols and the "all" and "none" commands in one place, since each of them
  // changes what the drawing shows.
  if (id >= 1600 && id <= 1614 && d != nullptr) InvalidateRect(d, nullptr, FALSE);
}

// ---- painting ------------------------------------------------------------------------------------

void TOutilWindow::Paint(HDC ecran) {
  HWND h = hwindow();
  TRect client{0, 0, 79, 400};
  if (h != nullptr) GetClientRect(h, &client);
  // At least one pixel each way: for a zero size CreateCompatibleBitmap would return a monochrome
  // bitmap of a single pixel.
  const std::int32_t w = std::max<std::int32_t>(1, client.right), hh = std::max<std::int32_t>(1, client.bottom);
  HDC dc = CreateCompatibleDC(ecran);
  HBITMAP image = CreateCompatibleBitmap(ecran, w, hh);
  HGDIOBJ ancienne = SelectObject(dc, image);
  try {
    RECT tout{0, 0, w, hh};
    FillRect(dc, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const bool grise = check_alias != nullptr && check_alias->hwindow != nullptr && !IsWindowEnabled(check_alias->hwindow);
    texte(dc, 16, 190, "Alias", grise ? RGB(128, 128, 128) : RGB(0, 0, 255));
    // Without the strip picture the grid stays white, and the regions and tools are still painted.
    if (bitmap_outils != nullptr) {
      HDC source = CreateCompatibleDC(dc);
      HGDIOBJ a = SelectObject(source, bitmap_outils);
      BitBlt(dc, 0, 0, 3 * 24, 6 * 29, source, 0, 0, SRCCOPY);
      SelectObject(source, a);
      DeleteDC(source);
    }
    peindre_les_regions(dc, w, hh);
    if (interface_sombre) PatBlt(dc, 0, 0, w, hh, DSTINVERT);
    for (auto& t : col) t->paint(dc);
  } catch (...) {
    // A failing paint leaves the palette partly painted.
    Signaler_l_echec("Dessin de la palette d'outils");
  }
  // The copy and the clean-up stand after the catch, so they also run when painting failed. The
  // bitmap must be taken out of the DC before it is deleted, because GDI does not delete a
  // selected object.
  BitBlt(ecran, 0, 0, w, hh, dc, 0, 0, SRCCOPY);
  SelectObject(dc, ancienne);
  DeleteObject(image);
  DeleteDC(dc);
}

void TOutilWindow::peindre_les_regions(HDC dc, std::int32_t w, std::int32_t h) {
  const bool sombre = interface_sombre;  // the picture is inverted afterwards: colours chosen for that
  // A state colour the user reads (red for on, cyan for off) is the same in
  // both interfaces: painted inverted under the dark one's inversion.
  auto vu = [sombre](COLORREF c) { return sombre ? c ^ 0xFFFFFF : c; };
  // Returns the object that was selected before, and the caller must give it back to rendre. That
  // call puts the old pen back and deletes the one in use, so every plume needs one rendre, or a
  // pen is left behind at each paint.
  auto plume = [dc](COLORREF c, std::int32_t largeur) {
    return SelectObject(dc, CreatePen(PS_SOLID, largeur, c));
  };
  auto rendre = [dc](HGDIOBJ ancien) { DeleteObject(SelectObject(dc, ancien)); };
  // + and − on a selected text or dimension, the handle button otherwise.
  if (select_texte || selec_cotation) {
    texte(dc, kPlus.left + 2, kPlus.top - 3, "+", vu(RGB(255, 0, 0)));
    texte(dc, kMoins.left + 2, kMoins.top - 3, "-", vu(RGB(255, 0, 0)));
  } else {
    HGDIOBJ a = plume(RGB(0, 0, 0), 1);
    const POINT triangle[4] = {{53, 199}, {63, 199}, {58, 204}, {53, 199}};
    Polyline(dc, triangle, 4);
    rendre(a);
  }
  // The measurement toggle: an arrow drawn with pen widths 5 to 1 shading to white.
  for (std::int32_t l = 5; l >= 1; --l) {
    const std::int32_t g = cotation_automatique ? 40 * (5 - l) : 120 + 25 * (5 - l);
    HGDIOBJ a = plume(cotation_automatique ? RGB(255, g, g) : RGB(g, g, g), l);
    MoveToEx(dc, 54, 188, nullptr);
    LineTo(dc, 70, 175);
    rendre(a);
  }
  {
    HGDIOBJ a = plume(RGB(0, 0, 0), 1);
    MoveToEx(dc, 70, 175, nullptr);
    LineTo(dc, 64, 176);
    MoveToEx(dc, 70, 175, nullptr);
    LineTo(dc, 69, 181);
    rendre(a);
  }
  // The handle button: a short band ending in concentric circles.
  if (symboles_des_poignees.origine) {
    HGDIOBJ a = plume(bool_show_poignet ? RGB(255, 0, 0) : RGB(0, 0, 160), 1);
    HGDIOBJ b = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, 2, 179, 10, 185);
    // GDI leaves out the right and bottom edges of an ellipse, hence the + 1. For r = 2 the circle
    // covers x from 11 to 15, centred on 13.
    for (std::int32_t r = 2; r <= 6; r += 2) Ellipse(dc, kPoignee.x - r, kPoignee.y - r, kPoignee.x + r + 1, kPoignee.y + r + 1);
    SelectObject(dc, b);
    rendre(a);
  }
  // "Reconnaître".
  {
    const COLORREF survol = sombre ? RGB(0, 0, 255) : RGB(255, 0, 0);    // yellow once inverted
    const COLORREF repos = sombre ? RGB(255, 0, 0) : RGB(0, 0, 255);     // cyan once inverted
    texte(dc, rect_for_reconnaissance_option.left, rect_for_reconnaissance_option.top, "Reconnaître",
          reconnaitre_survole ? survol : repos);
  }
  // "Continu" or "Clic par clic" with its check square, line tool only.
  if (Enum() == outil_ligne) {
    const TRect& r = rect_for_clic_by_clic;
    texte(dc, r.left, r.top, bool_clic_by_clic_continue ? "Continu" : "Clic par clic", RGB(0, 0, 0));
  }
  // The reticle switch and "Réticule".
  {
    HBRUSH fond = CreateSolidBrush(vu(bool_option_reticule ? RGB(255, 0, 0) : RGB(0, 255, 255)));
    // The same rectangle is tested by the click handler, so the coloured square is exactly the
    // area that reacts.
    RECT r{kReticule.left, kReticule.top, kReticule.right, kReticule.bottom};
    FillRect(dc, &r, fond);
    DeleteObject(fond);
    if (bool_option_reticule) {
      HGDIOBJ a = plume(vu(RGB(255, 255, 255)), 1);
      MoveToEx(dc, 11, 255, nullptr);
      LineTo(dc, 11, 266);
      MoveToEx(dc, 6, 260, nullptr);
      LineTo(dc, 18, 260);
      rendre(a);
    }
    texte(dc, 19, 250, Texte_de_la_chaine(860), RGB(0, 0, 0));
  }
  texte(dc, rectangulary_black_or_white.left, rectangulary_black_or_white.top, "N/B", RGB(0, 0, 0));
  // Line constraints: horizontal, vertical, free (red when on).
  if (Enum() == outil_ligne) {
    // The order must match contrainte(i) and the flags in the click handler, or a square would
    // show another constraint's state.
    const bool on[3] = {bool_ligne_tool_obligation_horizontal, bool_ligne_tool_obligation_vertical,
                        bool_ligne_tool_obligation_libre};
    for (std::int32_t i = 0; i < 3; ++i) {
      const TRect r = contrainte(i);
      HGDIOBJ a = plume(on[i] ? vu(RGB(255, 0, 0)) : RGB(0, 0, 0), 1);
      // The empty brush keeps Rectangle from filling the square. It is a stock object, so it is
      // deselected through b and not passed to rendre.
      HGDIOBJ b = SelectObject(dc, GetStockObject(NULL_BRUSH));
      Rectangle(dc, r.left, r.top, r.right, r.bottom);
      const std::int32_t cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
      if (i == 0) {
        MoveToEx(dc, r.left + 2, cy, nullptr);
        LineTo(dc, r.right - 2, cy);
      } else if (i == 1) {
        MoveToEx(dc, cx, r.top + 2, nullptr);
        LineTo(dc, cx, r.bottom - 2);
      } else {
        MoveToEx(dc, r.left + 2, r.bottom - 3, nullptr);
        LineTo(dc, r.right - 2, r.top + 2);
      }
      SelectObject(dc, b);
      rendre(a);
    }
    // The line-angle menu's mark.
    const TRect r = angle_de_ligne();
    texte(dc, r.left, r.top, "∠", RGB(0, 0, 160));
  }
  // Line ends: square, rounded, triangle; the current one outlined.
  {
    const TRect fins[3] = {kFinCarree, kFinRonde, kFinTriangle};
    for (std::int32_t i = 0; i < 3; ++i) {
      const TRect& r = fins[i];
      HGDIOBJ a = plume(RGB(0, 0, 0), 1);
      HGDIOBJ b = SelectObject(dc, GetStockObject(BLACK_BRUSH));
      const std::int32_t cy = (r.top + r.bottom) / 2;
      if (i == 0) {
        Rectangle(dc, r.left + 2, r.top + 2, r.right - 2, r.bottom - 2);
      } else if (i == 1) {
        Ellipse(dc, r.left + 2, r.top + 2, r.right - 2, r.bottom - 2);
      } else {
        const POINT t[3] = {{r.left + 2, r.top + 2}, {r.right - 2, cy}, {r.left + 2, r.bottom - 2}};
        Polygon(dc, t, 3);
      }
      // The empty brush must be in place before the outline, whose rectangle would otherwise cover
      // the mark in black.
      SelectObject(dc, GetStockObject(NULL_BRUSH));
      if (style_de_terminaison_des_lignes == i) {
        // The black pen is released before the red one is selected. a then holds the DC's original
        // pen again, so the single rendre at the end of the loop suits both cases.
        rendre(a);
        a = plume(vu(RGB(255, 0, 0)), 1);
        Rectangle(dc, r.left - 1, r.top - 1, r.right + 1, r.bottom + 1);
      }
      SelectObject(dc, b);
      rendre(a);
    }
  }
  // The zoom buttons.
  if (rect_for_zoom_plus.right > 0) {
    rozo_zoom_plus(dc, rect_for_zoom_plus.left, rect_for_zoom_plus.top);
    rozo_zoom_moins(dc, rect_for_zoom_moins.left, rect_for_zoom_moins.top);
    rozo_zoom_choose(dc, rect_for_zoom_choose.left, rect_for_zoom_choose.top);
  }
  (void)w;
  (void)h;
}
