// The reticle, ball, grid and dimension windows of the compact palette.

#include <cstring>  // strncpy
#include <string>

#include "view/options_palette.h"

#include "foundation/uregedit.h"         // RegWritePrivateProfileInt
#include "foundation/relation.h"         // _10mm_to_log_pouce
#include "foundation/wutil_fonts.h"      // fonts, arial_narrow_found
#include "foundation/wutil_gradient.h"   // Soft_rectangle_rectangulaire, dessin_cyan, destin_gris, Rozo_rectangle_soft
#include "model/calque.h"                // TCalque
#include "model/col_plan.h"              // tcol_plan: Annul_Action
#include "model/tforme_dessin.h"         // Tforme_dessin_base: cotation
#include "view/centre_de_controle_state.h"  // the control centre's dimension switch
#include "pictures/drawsym.h"            // rozo_boule
#include "platform/gdi/gdi.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "framework/fenetres_du_shell.h"  // Fenetre_cadre_handle: the menu of the main frame
#include "foundation/trec_pref.h"             // bool_check_afficher_un_quadrillage
#include "framework/status_line.h"       // Unit_status
#include "framework/wmain_services.h"             // MainWindow_selection_changer, wmain_resize
#include "foundation/wmain_state.h"           // interface_sombre
#include "view/disque_window.h"
#include "view/options_palette_outils.h"
#include "view/outils.h"                 // Ttool_drawing
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

using namespace options_palette;

namespace {

// Paints and drives four small child windows: reticle switch, ball, grid switch and dimension
// button. Cache_Paint draws a window from the theme, the hover state and the option it stands for,
// and the mouse handlers change that option or post a command to the drawing window. The state
// lives outside these classes: the reticle flags in the drawing window's tool owner, the grid flag
// in trec_pref, the dimension flag beside the control centre. A handler that changes such a flag
// itself therefore also has to refresh what shows it. The dimension window goes further, since its
// menu writes a dimension record into the selected path shapes.
TRect client(HWND h) {
  TRect r{0, 0, 0, 0};
  GetClientRect(h, &r);
  return r;
}

// A null brush means the stock white one, which needs no deleting. The outline uses whatever pen
// the context holds, so callers that want no border pass a rectangle one pixel larger on each
// side. The former brush goes back before returning, which lets the caller delete its own.
void rectangle_plein(HDC dc, const TRect& r, HBRUSH brosse) {
  HGDIOBJ b = SelectObject(dc, brosse != nullptr ? HGDIOBJ(brosse) : GetStockObject(WHITE_BRUSH));
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, b);
}

}  // namespace

// ---- reticle ------------------------------------------------------------------------------

TSmall_reticule::TSmall_reticule(TWinbase* owner) : TMoving_Paint_Capture(owner) { Create("zorid-draw-reticule"); }

std::string TSmall_reticule::GetClassName() { return "zorid-draw-reticule"; }
DWORD TSmall_reticule::Getstyle() { return WS_CHILD | WS_VISIBLE; }

bool TSmall_reticule::Cache_Paint(HDC dc) {
  const TRect r = client(hwindow);
  const bool survol = is_the_mouse_is_situated_on_this_window() != 0;
  Ttool_drawing* p = palette();
  // An option that is on takes precedence over hovering: the filled look is the same with or
  // without the mouse.
  if (p != nullptr && p->bool_option_reticule) {
    Soft_rectangle_rectangulaire(dc, r, interface_sombre ? RGB(255, 0, 0) : RGB(251, 156, 9));
  } else {
    // Without the mouse the brush stays null and rectangle_plein falls back to white, so there is
    // something to delete on hover only.
    HBRUSH b = survol ? CreateSolidBrush(RGB(207, 230, 253)) : nullptr;
    rectangle_plein(dc, r, b);
    if (b != nullptr) DeleteObject(b);
  }
  // The label starts at y = 1, hence the height limit of r.bottom - 1. The font starts at 10 and
  // shrinks until the word fits; texte then frees it, so it must not be deleted here.
  texte(dc, police_qui_tient(dc, [](std::int32_t h) { return Get_MakeDefaultFont(h); }, 10, "Réticule", r.right, r.bottom - 1),
        0, 1, "Réticule", survol && !interface_sombre ? RGB(96, 96, 96) : RGB(0, 0, 255));
  return true;
}

void TSmall_reticule::WMMousemove(TMessage& msg) {
  TMoving_Paint_Capture::WMMousemove(msg);
  Unit_status::Show_a_message_court("Affiche un réticule qui suit le curseur de la souris", kStatusNoir, 0);
}

namespace {
void basculer_le_reticule() {
  Ttool_drawing* p = palette();
  if (p == nullptr) return;
  // Switching off also clears the shown flag before the drawing is redrawn, so that repaint finds
  // both flags down. Switching on leaves bool_show_reticule as it is.
  if (p->bool_option_reticule) p->bool_show_reticule = false;
  p->bool_option_reticule = !p->bool_option_reticule;
  redessiner_le_dessin();
}
}  // namespace

void TSmall_reticule::WMLBUTTONDOWN(TMessage&) {
  // In help mode the click has already opened its topic, so the option must keep its value.
  if (aide(1190)) return;
  basculer_le_reticule();
  Redraw(-1);
  Unit_status::Show_a_message("La touche Escape avec le réticule permet d'afficher des figures supplémentaires", 3000,
                              kStatusRouge, 0);
}

// Toggles like the left button, but without asking the help mode and without the status hint.
void TSmall_reticule::WMRButtonDown(TMessage&) {
  basculer_le_reticule();
  Invalidate();
}

// ---- ball ---------------------------------------------------------------------------------

TSmall_rozo_boule::TSmall_rozo_boule(TWinbase* owner) : TMoving_Paint_Capture(owner) { Create("zorid-draw-boule"); }

std::string TSmall_rozo_boule::GetClassName() { return "zorid-draw-boule"; }
DWORD TSmall_rozo_boule::Getstyle() { return WS_CHILD | WS_VISIBLE; }

bool TSmall_rozo_boule::Cache_Paint(HDC dc) {
  if (!interface_sombre) {
    const TRect r = client(hwindow);
    // Going one pixel past the client area puts the rectangle's outline out of sight, leaving a
    // plain white ground. The dark theme skips this fill.
    rectangle_plein(dc, TRect{-1, -1, r.right + 1, r.bottom + 1}, nullptr);
  }
  rozo_boule(dc, 0, 0);
  return true;
}

// The grid hint belongs to the grid window, whose switch it describes.
void TSmall_rozo_boule::WMMousemove(TMessage& msg) { TMoving_Paint_Capture::WMMousemove(msg); }

void TSmall_rozo_boule::WMLBUTTONDOWN(TMessage&) {
  if (aide(1190)) return;
  if (TDisque_window* d = dessin()) d->Post_Commande(9145, 0);
}

// Shares the left button's path, including its help-mode test.
void TSmall_rozo_boule::WMRButtonDown(TMessage& msg) { WMLBUTTONDOWN(msg); }

// ---- grid ---------------------------------------------------------------------------------

TSmall_rozo_quadrillage::TSmall_rozo_quadrillage(TWinbase* owner) : TMoving_Paint_Capture(owner) {
  Create("zorid-draw-boule");
}

std::string TSmall_rozo_quadrillage::GetClassName() { return "zorid-draw-quadrillage"; }
DWORD TSmall_rozo_quadrillage::Getstyle() { return WS_CHILD | WS_VISIBLE; }

bool TSmall_rozo_quadrillage::Cache_Paint(HDC dc) {
  const TRect r = client(hwindow);
  const bool survol = is_the_mouse_is_situated_on_this_window() != 0;
  // Hovering picks a tinted ground for the theme. Without hovering, the light theme is wiped to
  // white and the dark one keeps the ground it is given.
  if (survol) {
    if (interface_sombre)
      destin_gris(dc, r, RGB(192, 192, 192));
    else
      dessin_cyan(dc, r, 0.8);
  } else if (!interface_sombre) {
    rectangle_plein(dc, TRect{-1, -1, r.right + 1, r.bottom + 1}, nullptr);
  }
  // The fourth case, light theme without hovering, keeps the text colour already set in the
  // context.
  COLORREF c;
  if (interface_sombre)
    c = survol ? RGB(0, 255, 0) : RGB(0, 255, 255);
  else
    c = survol ? RGB(0, 0, 255) : GetTextColor(dc);
  HFONT police = Get_MakeDefaultTimes(24);
  // The width has to be measured before texte, which frees the font. A sign 12 pixels wide in a
  // window of 30 starts at (30 - 12) / 2 = 9.
  const TPoint t = taille_du_texte(dc, police, "#");
  texte(dc, police, (r.right - t.x) / 2, 0, "#", c);
  return true;
}

void TSmall_rozo_quadrillage::WMMousemove(TMessage& msg) {
  TMoving_Paint_Capture::WMMousemove(msg);
  Unit_status::Show_a_message_court(
      "Affiche un quadrillage quand cette option est sélectionnée pendant le dessin des rectangles.", kStatusNoir, 0);
}

void TSmall_rozo_quadrillage::WMLBUTTONDOWN(TMessage&) {
  if (aide(1190)) return;
  TDisque_window* d = dessin();
  // Ctrl is tested first, so Ctrl+Shift counts as Ctrl. Both modifiers hand a command to the
  // drawing window and leave the grid option alone.
  if (ctrl()) {
    if (d != nullptr) d->Post_Commande(280, 0);
  } else if (shift()) {
    if (d != nullptr) d->Post_Commande(208, 0);
  } else {
    // The option is an integer where -1 stands for on; any non-zero value goes to 0, and 0 goes to
    // -1. TOutils::local_dessin_quadrillage reads it while a rubber band is drawn.
    trec_pref.bool_check_afficher_un_quadrillage = trec_pref.bool_check_afficher_un_quadrillage != 0 ? 0 : -1;
    redessiner_le_dessin();
    Invalidate();
  }
}

void TSmall_rozo_quadrillage::WMRButtonDown(TMessage& msg) { WMLBUTTONDOWN(msg); }

// ---- dimensions ---------------------------------------------------------------------------

TSmall_Cotation::TSmall_Cotation(TWinbase* owner) : TMoving_Paint_Capture(owner) { Create("zorid-draw-cotation"); }

std::string TSmall_Cotation::GetClassName() { return "zorid-draw-cotation"; }
DWORD TSmall_Cotation::Getstyle() { return WS_CHILD | WS_VISIBLE; }

bool TSmall_Cotation::Cache_Paint(HDC dc) {
  const TRect r = client(hwindow);
  Rozo_rectangle_soft(dc, r, RGB(255, 255, 0), RGB(255, 255, 255));
  // Get_Make_Arial_Narrow looks for the narrow face; without it Calibri.
  HFONT essai = Get_Make_Arial_Narrow(20);
  // arial_narrow_found is read after the trial call because that call does the looking. A rejected
  // trial font is deleted here, since texte frees just the font it is handed.
  HFONT police = essai;
  if (!arial_narrow_found) {
    DeleteObject(essai);
    police = Get_MakeDefaultCalibri(18, false);
  }
  texte(dc, police, 1, 1, "Cota", RGB(0, 0, 255));
  return true;
}

// Flips the shared flag and has the control centre catch up; the shapes themselves are not
// touched.
void TSmall_Cotation::WMLBUTTONDOWN(TMessage&) {
  centre_de_controle_afficher_les_cotations = !centre_de_controle_afficher_les_cotations;
  Actualiser_le_centre_de_controle();
}

// The menu is built afresh for each click and destroyed by the tracking helper. Its commands come
// back to this window's WMCOMMAND, where 100 to 102 choose the unit.
void TSmall_Cotation::WMRButtonDown(TMessage&) {
  HMENU menu = CreatePopupMenu();
  ajouter(menu, 100, "Coté en millimètre");
  ajouter(menu, 101, "Coté en centimètre");
  ajouter(menu, 102, "Coté en Pouce");
  wutil::Appendmenu(menu, MF_SEPARATOR, 0, nullptr);
  ajouter(menu, 110, "Afficher les cotations...");
  wutil::Appendmenu(menu, MF_SEPARATOR, 0, nullptr);
  ajouter(menu, 120, "Afficher le panneau des cotations");
  suivre_le_menu_au_curseur(menu, hwindow);
}

// Writes the same dimension settings into the selected path shapes, with the unit taken from the
// menu command; a command other than 100 or 101 counts as inches. Returns true if at least one
// shape was changed, false without a drawing, a layer or a suitable shape.
bool TSmall_Cotation::Coter_la_selection(std::int32_t commande) {
  TDisque_window* d = dessin();
  tcol_plan* document = d != nullptr ? d->wmsg.col_dessin : nullptr;
  TCalque* calque = document != nullptr ? document->Get_calque_actif() : nullptr;
  if (calque == nullptr) return false;
  const char* unite = commande == 100 ? "mm" : commande == 101 ? "cm" : "Pouce";
  const std::int32_t denominateur = commande == 100 ? 1 : commande == 101 ? 10 : 254;
  bool actualisation = false;
  for (std::int32_t i = 0; i < calque->count_sel(); ++i) {
    // Only path shapes carry a dimension record; the others are left alone.
    auto* e = dynamic_cast<Tforme_dessin_base*>(calque->formindex(i));
    if (e == nullptr) continue;
    T_forme_cotation& c = e->cotation;
    c.debut = 1;
    c.fin = 1;
    // These flags are integers too, with -1 for on.
    c.bool_check_ferme = c.bool_check_colore = c.bool_check_multiligne = c.bool_check_incurver = c.bool_check_cote = -1;
    c.cota_angle = 18;
    // The argument is in tenths of a millimetre: 120 is 12 mm, about 680 twips.
    c.cota_taille = _10mm_to_log_pouce(120);
    c.rec_echelle.logfont.lfHeight = 30;
    c.cota_cote_position = _10mm_to_log_pouce(50);
    c.rec_echelle.numerateur = 1;
    c.rec_echelle.denominateur = denominateur;
    // The field is cleared first and at most size - 1 characters are copied, so the unit name
    // stays zero-terminated.
    std::memset(c.rec_echelle.unite, 0, sizeof c.rec_echelle.unite);
    std::strncpy(c.rec_echelle.unite, unite, sizeof c.rec_echelle.unite - 1);
    // Has to follow the assignments, so that the shape recalculates with its complete record.
    e->calcul();
    actualisation = true;
  }
  // With no path shape in the selection, the drawing is neither repainted nor marked modified.
  if (!actualisation) return false;
  redessiner_le_dessin();
  MainWindow_selection_changer();
  modifie();
  centre_de_controle_afficher_les_cotations = true;
  Actualiser_le_centre_de_controle();
  // document cannot be null here: a null one would have given a null layer and an early return.
  document->Annul_Action(1336, TK_Afficher_le_temps);
  return true;
}

void TSmall_Cotation::WMCOMMAND(TMessage& msg) {
  TMoving_Paint_Capture::WMCOMMAND(msg);
  switch (LOWORD(msg.WParam)) {
    case 100:
    case 101:
    case 102: Coter_la_selection(LOWORD(msg.WParam)); break;
    case 110:
      if (TDisque_window* d = dessin()) d->Post_Commande(505, 0);
      break;
    case 120:
      // The choice is stored as well as carried out: the setting is written, then the panel is
      // shown and the main window laid out again.
      RegWritePrivateProfileInt("Zizire N°15", "Afficher le centre de contrôle", 1);
      Montrer_le_centre_de_controle();
      wmain_resize();
      Invalidate();
      Update();
      // Ticks the matching entry of the main frame's menu so that it agrees with the panel now
      // shown; skipped when there is no frame or no menu.
      if (HWND cadre = Fenetre_cadre_handle())
        if (HMENU m = GetMenu(cadre)) CheckMenuItem(m, 9301, MF_BYCOMMAND | MF_CHECKED);
      // Set rather than toggled: picking the entry a second time leaves the dimensions shown.
      centre_de_controle_afficher_les_cotations = true;
      Actualiser_le_centre_de_controle();
      break;
    default: break;
  }
}
