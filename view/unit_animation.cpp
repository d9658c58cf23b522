/*
 * Runs two animation tools of the drawing window. The flip-book window writes shifted copies of
 * the selected shapes to a file, one layer per step, reads that file back into the drawing and
 * shows the layers in turn on a timer. Shortly after it opens it also saves the drawing to a
 * second file, which the reset button reads back, so that save has to come before the first
 * flip-book is built. The moving-spot dialog edits a shared record and runs a timer on the drawing
 * window, where each paint moves the spot on.
 */
#include "view/unit_animation.h"

#include <algorithm>  // clamp, max, min
#include <cmath>      // atan2, cos, sin, hypot, lround
#include <cstdlib>    // abs
#include <memory>
#include <numbers>  // std::numbers::pi

#include "bitmap/animer_un_spot_state.h"   // rec_animer_un_spot
#include "foundation/echec_signale.h"      // Afficher_un_echec, Message_d_ecriture_echouee
#include "foundation/hls_rvb.h"            // hls_to_tcolorref
#include "foundation/pascal_math.h"        // pas_round
#include "foundation/touches.h"  // touche
#include "foundation/unity.h"              // local_TcolorRef_to_text_html
#include "foundation/wutil_files.h"        // get_exe_path, Dossier_inscriptible
#include "foundation/wutil_gradient.h"     // Soft_rectangle
#include "framework/fenetres_du_shell.h"   // Fenetre_cadre_handle
#include "framework/help_pages.h"          // Aide_context_by_string
#include "framework/lec_color.h"           // Recherche_couleur_plus_proche
#include "framework/message_box.h"         // MessageBox_printf
#include "framework/num_edit.h"            // TNumEdit_plus_moins
#include "framework/status_line.h"         // Unit_status
#include "framework/wcontrol.h"            // Tradiobutton
#include "framework/wmain_services.h"      // wmain_MainWindow_invalidate
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/text_stream.h"  // Ecrire_ligne_ansi
#include "model/tforme_color.h"
#include "model/wformes.h"  // TForme
#include "pictures/drawsym.h"  // rozo_help_twip
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/system/clock.h"  // GetTickCount
#include "platform/system/paths.h"  // to_linux_path
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/vcl/streams.h"   // TMemoryStream
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/disque_window.h"
#include "view/disque_window_ouvrir.h"  // Lecture_du_fichier, chemin_du_dessin_courant
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

TWin_animation* Win_animation = nullptr;
Tdial_animer_un_spot* Dial_animer_un_spot = nullptr;

namespace {

constexpr std::uint16_t kAucunObjet = 8228;  // "Aucun objet sélectionné."
constexpr std::uint16_t kOperationRatee = 8363;
constexpr std::int32_t kRayon = 80;          // the hue disc
constexpr COLORREF kOrange = 0x099CFB;
constexpr const char* kInitial = "animation_raz.ato";
constexpr const char* kTransition = "transition.ato";

// The right and bottom edges are outside. Two zones that share an edge therefore never both match:
// at y = 255 a click belongs to the launch button and not to the create button above it.
bool dans(const TRect& r, TPoint p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// The speed menu: ids and delays.
struct Tvitesse {
  UINT id;
  const char* texte;
  std::int32_t ms;
};
// The menu is built in this order, and WMCOMMAND looks the chosen id up here again. An entry
// without text is a separator. The last two delays come from the frame rate: 1000 / 25 = 40 ms and
// 1000 / 50 = 20 ms.
constexpr Tvitesse kVitesses[] = {
    {5499, "10 millisecondes", 10},   {5100, "50 millisecondes", 50},   {5101, "75 millisecondes", 75},
    {5102, "100 millisecondes", 100}, {5103, "200 millisecondes", 200}, {5104, "300 millisecondes", 300},
    {5105, "400 millisecondes", 400}, {5106, "500 millisecondes", 500}, {5107, "Une seconde", 1000},
    {5108, "Deux secondes", 2000},    {5109, "Trois secondes", 3000},   {5110, "Quatre secondes", 4000},
    {5111, "Cinq secondes", 5000},    {0, nullptr, 0},                  {5112, "25 images par secondes", 40},
    {5113, "50 images par secondes", 20},
};

// The drawing window repainted at once, without its cursor.
void repeindre_sans_curseur(TDisque_window* w) {
  if (w == nullptr || w->hwindow == nullptr) return;
  const bool curseur = w->Bool_show_cursor_when_redraw;
  w->Bool_show_cursor_when_redraw = false;
  InvalidateRect(w->hwindow, nullptr, FALSE);
  // Paints before returning. With the invalidation alone, the paint would come after the cursor
  // flag had been put back, and the cursor would be drawn.
  UpdateWindow(w->hwindow);
  w->Bool_show_cursor_when_redraw = curseur;
}

// Leaves the background mode to the caller; Peindre sets it to transparent so that labels do not
// paint a box behind themselves.
void texte(HDC dc, std::int32_t x, std::int32_t y, const std::string& t, COLORREF c) {
  SetTextColor(dc, c);
  TextOutA(dc, x, y, t.c_str(), int(t.size()));
}

// A label in white, then in black one pixel lower right.
void libelle(HDC dc, std::int32_t x, std::int32_t y, const std::string& t) {
  texte(dc, x, y, t, RGB(255, 255, 255));
  texte(dc, x + 1, y + 1, t, RGB(0, 0, 0));
}

// The negative height asks for the size of the characters rather than of the whole line cell. The
// caller owns the font and deletes it.
HFONT police(std::int32_t taille) {
  return CreateFontA(-taille, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, ANTIALIASED_QUALITY, 0, "Arial");
}

void carre(HDC dc, const TRect& r, COLORREF fond, COLORREF bord) {
  HBRUSH b = CreateSolidBrush(fond);
  HPEN p = CreatePen(PS_SOLID, 1, bord);
  HGDIOBJ ab = SelectObject(dc, b), ap = SelectObject(dc, p);
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  // Brush and pen are taken out of the DC before they are deleted, as GDI does not free an object
  // that is still selected. As with Rectangle, the right and bottom edges are not drawn.
  SelectObject(dc, ab);
  SelectObject(dc, ap);
  DeleteObject(b);
  DeleteObject(p);
}

}  // namespace

// ---- the flip-book ----------------------------------------------------------------------

std::string Dossier_des_animations() {
  // The files are offered to the user by name: this system's real paths.
  std::string d = platform::to_linux_path(get_exe_path() + "temp") + "/";
  Verif_et_creer_repertoire(d.c_str());
  if (Dossier_inscriptible(d)) return d;
  // A program installed read-only keeps its animations with its data.
  d = platform::to_linux_path(std::string(kDossierDeDonnees) + "\\temp") + "/";
  Verif_et_creer_repertoire(d.c_str());
  return d;
}

// Steps are numbered from 1, so the shape's own place is not a step. Ping-pong appends the way
// back and shows the far end twice: a count of 3 gives 1 2 3 3 2 1. A count of 0 gives no step.
std::vector<std::int32_t> Etapes_de_l_animation(std::int32_t count, bool ping_pong) {
  std::vector<std::int32_t> e;
  for (std::int32_t i = 1; i <= count; ++i) e.push_back(i);
  if (ping_pong)
    for (std::int32_t i = count; i >= 1; --i) e.push_back(i);
  return e;
}

// The offset is in tenths of a millimetre and the result in 1/1440 inch, with 254 tenths of a
// millimetre to the inch. An offset of 10 gives 56.69; at 90 degrees that becomes (0, -57). The
// vertical part is negated because y grows downward while the angle turns counter-clockwise.
TPoint Pas_de_l_animation(std::int32_t angle, std::int32_t offset) {
  const double d = offset * 1440.0 / 254.0, a = angle * std::numbers::pi / 180;
  return TPoint{rnd(std::cos(a) * d), -rnd(std::sin(a) * d)};
}

// Each of the three channels is interpolated on its own. Going from 0 to 255 with a count of 4,
// step 1 gives 63.75, rounded to 64, and step 4 gives c2 exactly. c1 itself is not reached, since
// steps start at 1. A count of zero or less returns c1 and avoids the division.
COLORREF Couleur_de_l_etape(COLORREF c1, COLORREF c2, std::int32_t i, std::int32_t count) {
  if (count <= 0) return c1;
  auto canal = [&](int decalage) {
    const double a = (c1 >> decalage) & 255, b = (c2 >> decalage) & 255;
    return COLORREF(std::clamp(rnd(a + (b - a) * i / count), 0, 255)) << decalage;
  };
  return canal(0) | canal(8) | canal(16);
}

// Each selected shape is moved and recoloured in place, exported, then put back, so the drawing
// must not be painted or edited during the loop. The text is gathered in memory, and the file is
// written only when no export failed. Without a layer nothing is written; with an empty selection
// the layers are written without shapes.
bool Ecrire_l_animation(tcol_plan& plan, TCalque* calque, const TReglages_animation_calques& r,
                        const std::string& fichier, HWND fenetre) {
  if (calque == nullptr) return false;
  TMemoryStream m;
  plan.out_header_zorid_rozo(&m, "", false);
  Ecrire_ligne_ansi(&m, "");
  const TPoint pas = Pas_de_l_animation(r.angle, r.offset);
  bool erreur = false;
  for (std::int32_t i : Etapes_de_l_animation(r.count, r.state_ping_pong)) {
    Ecrire_ligne_ansi(&m, "Layer name=\"Transition_" + std::to_string(i) + "\"");
    for (std::int32_t k = 0; k < calque->count_sel() && !erreur; ++k) {
      TForme* f = calque->formindex(k);
      if (f == nullptr) continue;
      // The shift is counted from the shape's own place, not from the step before: with a step of
      // (0, -57), step 3 lies at -171. Rounding errors therefore do not pile up beyond the one in
      // the step itself.
      const std::int32_t dx = i * pas.x, dy = i * pas.y;
      f->deplace(dx, dy);
      auto* c = dynamic_cast<tforme_color*>(f);
      // Only shapes derived from tforme_color have these two colours; the others are exported with
      // their shift alone.
      const std::uint32_t plume = c != nullptr ? c->couleur_pinceau : 0;
      const COLORREF brosse = c != nullptr ? c->brush1.lbColor : 0;
      if (r.variation_des_couleurs && c != nullptr) {
        const COLORREF v = Couleur_de_l_etape(r.color_one, r.color_two, i, r.count);
        c->couleur_pinceau = v;
        c->brush1.lbColor = v;
      }
      // An exception is turned into the error flag so that the lines below still run and restore
      // the shape.
      try {
        f->Export_ato(&m, erreur, fenetre);
      } catch (...) {
        erreur = true;
      }
      // The selection is left as it was: place and colours.
      if (c != nullptr) {
        c->couleur_pinceau = plume;
        c->brush1.lbColor = brosse;
      }
      f->deplace(-dx, -dy);
    }
  }
  Ecrire_ligne_ansi(&m, "*EOF");
  // The error test comes first: after a failed export, an earlier file of the same name is left
  // alone.
  return !erreur && Ecrire_atomiquement(m, fichier);
}

// Leaves exactly one layer visible and returns its index, or -1 when there is no layer. When
// several are visible the search keeps the last one. With three layers, index 2 is followed by (2
// + 1) % 3 = 0; with none visible, -1 + 1 starts at the first.
std::int32_t Montrer_le_calque_suivant(tcol_plan& plan) {
  const std::int32_t n = plan.compte_tout_les_plans();
  if (n <= 0) return -1;
  std::int32_t trouve = -1;
  for (std::int32_t i = 0; i < n; ++i)
    if (TCalque* c = plan.calque(i); c != nullptr && c->visible != 0) trouve = i;
  for (std::int32_t i = 0; i < n; ++i)
    if (TCalque* c = plan.calque(i)) c->visible = 0;
  const std::int32_t suivant = (trouve + 1) % n;
  if (TCalque* c = plan.calque(suivant)) c->visible = 1;
  return suivant;
}

std::int32_t Angle_a_la_molette(std::int32_t angle, bool vers_le_haut) {
  // The remainder of a negative number is negative in C++, hence the second turn: from 0 one notch
  // down gives -5, then 355.
  return ((angle + (vers_le_haut ? 5 : -5)) % 360 + 360) % 360;
}

// Gives whole degrees from 0 to 359, counter-clockwise from the right. Shift rounds to multiples
// of 15 and wins over Ctrl, which rounds to multiples of 5: 52 becomes 45 with Shift and 50 with
// Ctrl. The final remainder turns -90 into 270.
std::int32_t Angle_du_pointeur(TPoint centre, TPoint p, bool shift, bool ctrl) {
  const double a = std::atan2(-(double(p.y) - centre.y), double(p.x) - centre.x) * 180 / std::numbers::pi;
  std::int32_t v = rnd(a);
  if (shift)
    v = rnd(v / 15.0) * 15;
  else if (ctrl)
    v = rnd(v / 5.0) * 5;
  return ((v % 360) + 360) % 360;
}

// ---- the window -------------------------------------------------------------------------------

TWin_animation::TWin_animation(TDisque_window* owner) : Twindow(owner), fenetre_(owner) {
  // Set before the window is created, so the pointer is already valid for messages that arrive
  // during creation. extension_animation uses it to keep to a single window.
  Win_animation = this;
  const std::int32_t x = GetSystemMetrics(SM_CXFULLSCREEN) / 2 - 100, y = GetSystemMetrics(SM_CYFULLSCREEN) / 2 - 100;
  create("Animate", x, y, 200, 380, true, false, nullptr, -1);
}

TWin_animation::~TWin_animation() {
  if (Win_animation == this) Win_animation = nullptr;
}

DWORD TWin_animation::Getstyle() { return WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU; }
DWORD TWin_animation::Getexstyle() { return WS_EX_TOPMOST | WS_EX_TOOLWINDOW; }

void TWin_animation::Setupwindow() {
  Twindow::Setupwindow();
  angle = 90, down = false, offset = 10, count = 12, timer_actif = false;
  // COLORREF holds blue in its high byte, so 0xFF0000 is blue: the variation runs from blue to
  // white until the user picks other colours.
  variation_des_couleurs = false, color_one = 0xFF0000, color_two = 0xFFFFFF, state_ping_pong = false;
  // The drawing is kept once the window is up: "Revenir a l'état initial"
  // returns to it.
  Set_Timer(kTimerDepart, 50);
}

TReglages_animation_calques TWin_animation::Reglages() const {
  return TReglages_animation_calques{angle, offset, count, variation_des_couleurs, color_one, color_two, state_ping_pong};
}

// The rows are fixed and only the widths follow the window. Clicks and painting both use these
// rectangles, so a control is moved here and nowhere else. The labels are the exception: Peindre
// places them by their own coordinates.
void TWin_animation::Calculer_les_zones(std::int32_t W) {
  rect_repetition = TRect{10, 195, W - 10, 205};
  rect_decalage = TRect{10, 220, W - 10, 230};
  rect_create_animation = TRect{20, 235, W - 20, 255};
  rect_lancer_animation = TRect{20, 255, W - 20, 275};
  rect_remise_a_zero = TRect{10, 280, W - 10, 300};
  rect_allow_color = TRect{10, 310, 32, 330};
  rect_color_one = TRect{40, 310, 62, 330};
  rect_color_two = TRect{70, 310, 92, 330};
  rect_ping_pong = TRect{100, 310, 142, 330};
}

TPoint TWin_animation::Centre_du_disque() const {
  RECT r{};
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  // The same centre as in Peindre, with the lowest 180 pixels left to the controls. If the two
  // formulas differed, the angle read under the pointer would not match the disc on screen.
  return TPoint{(r.right - r.left) / 2, ((r.bottom - r.top) - 180) / 2};
}

// Also notes the drawing's path and whether it had unsaved changes. The file holds only the
// drawing, so Revenir_a_l_etat_initial needs both to give back the state the user had.
void TWin_animation::Memoriser_l_etat_initiale() {
  if (fenetre_ == nullptr || fenetre_->wmsg.col_dessin == nullptr) return;
  chemin_a_l_ouverture_ = chemin_du_dessin_courant;
  modifie_a_l_ouverture_ = fenetre_->Is_Dirty;
  const std::string f = Dossier_des_animations() + kInitial;
  // Its name says the text form, whatever form the drawing is saved in.
  const bool binaire = ecriture_binaire;
  ecriture_binaire = false;
  std::string cause;
  const bool ecrit = Enregistrer_dans_un_fichier(*fenetre_->wmsg.col_dessin, f, fenetre_->Arguments_d_ecriture(f), &cause);
  ecriture_binaire = binaire;
  if (!ecrit) Afficher_un_echec(Message_d_ecriture_echouee(f, cause));
}

// Does nothing when the first save left no file, and touches neither path nor title when the
// reading fails. The path and the modified state are set only after the reading, which works on
// the window's current drawing.
void TWin_animation::Revenir_a_l_etat_initial() {
  if (fenetre_ == nullptr) return;
  const std::string f = Dossier_des_animations() + kInitial;
  if (!file_existe(f)) return;
  if (!Lecture_du_fichier(*fenetre_, f, Tsans_ajouter_aux_xfile, false)) return;
  // The drawing is the user's again: it saves under its own name, and the
  // title names it (not the copy it was read from) with its state then.
  chemin_du_dessin_courant = chemin_a_l_ouverture_;
  if (modifie_a_l_ouverture_)
    fenetre_->Set_dirty();
  else
    fenetre_->ReSet_dirty();
  // An unnamed drawing has the frame's own title.
  if (chemin_du_dessin_courant.empty() && fenetre_->hwindow != nullptr)
    if (HWND cadre = GetParent(fenetre_->hwindow)) SetWindowTextA(cadre, "Zorid-Rozo");
}

// Builds from the active layer's selection with the current settings, then reads the result into
// the same window. The layer pointer belongs to the drawing before that reading and is not used
// after it. A failed write leaves the drawing as it is.
void TWin_animation::Make_animation() {
  tcol_plan* plan = fenetre_ != nullptr ? fenetre_->wmsg.col_dessin : nullptr;
  TCalque* calque = plan != nullptr ? plan->calque_actif() : nullptr;
  if (calque == nullptr) {
    MessageBeep(0);
    return;
  }
  const std::string f = Dossier_des_animations() + kTransition;
  if (!Ecrire_l_animation(*plan, calque, Reglages(), f, fenetre_->hwindow)) {
    Unit_status::Show_a_message(f.c_str(), 5000, kStatusRouge, 0);
    MessageBox_printf(hwindow, kOperationRatee, MB_ICONERROR, f.c_str());
    return;
  }
  Lecture_du_fichier(*fenetre_, f, Tsans_ajouter_aux_xfile, false);
}

void TWin_animation::Do_animation(std::int32_t ms) {
  // A running animation keeps its speed; it has to be stopped before another delay is taken.
  if (timer_actif) return;
  // The flag follows the result of Set_Timer, so a refused timer leaves the button on "Lancer
  // l'animation".
  timer_actif = Set_Timer(kTimerAnimation, UINT(std::max(1, ms))) != 0;
  Invalidate();
}

// The layer shown last stays the visible one; only the timer and the button's label change.
void TWin_animation::Arreter_l_animation() {
  if (!timer_actif) return;
  Kill_timer(kTimerAnimation);
  timer_actif = false;
  wmain_MainWindow_invalidate();
  Invalidate();
}

// One tick of the flip-book. The drawing is looked up again each time, because building or
// resetting the animation may have changed it since the tick before.
void TWin_animation::Animation_des_calques() {
  if (fenetre_ == nullptr || fenetre_->wmsg.col_dessin == nullptr) return;
  Montrer_le_calque_suivant(*fenetre_->wmsg.col_dessin);
  repeindre_sans_curseur(fenetre_);
  if (touche(VK_CONTROL) || touche(VK_SHIFT)) fenetre_->Selection_changer(true, T_afficher, T_Set_dirty);
}

void TWin_animation::WMtimer(TMessage& msg) {
  if (msg.WParam == kTimerDepart) {
    // Windows timers repeat until they are killed; killing this one before the save makes it run
    // once, even if the save stays on screen with an error message.
    Kill_timer(kTimerDepart);
    Memoriser_l_etat_initiale();
  } else if (msg.WParam == kTimerAnimation) {
    Animation_des_calques();
  }
}

// The value is the pointer's distance from the left end of the bar, in pixels, and the bar starts
// at x = 10: a click at x = 22 gives 12. The last 10 pixels are refused so that the red square, 10
// wide, stays inside the bar. The same number serves as step count or as tenths of a millimetre.
void TWin_animation::Positionner_les_curseurs(TPoint p) {
  auto curseur = [&](const TRect& r, std::int32_t& v) {
    if (p.x >= r.left && p.x < r.right - 10 && p.y >= r.top && p.y < r.bottom) v = p.x - 10;
  };
  curseur(rect_repetition, count);
  curseur(rect_decalage, offset);
}

// Shared by press and drag. The disc and the sliders are tested on every move, so a drag that
// leaves one and enters another goes on there.
void TWin_animation::Deplacer(TPoint p, WPARAM touches) {
  const TPoint c = Centre_du_disque();
  if (std::hypot(double(p.x) - c.x, double(p.y) - c.y) <= kRayon)
    angle = Angle_du_pointeur(c, p, (touches & MK_SHIFT) != 0, (GetKeyState(VK_LCONTROL) & 0x8000) != 0);
  Positionner_les_curseurs(p);
}

void TWin_animation::Calculer_les_zones() {
  RECT r{};
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  Calculer_les_zones(r.right - r.left);
}

void TWin_animation::WMLBUTTONDOWN(TMessage& msg) {
  // The coordinates are read as signed 16-bit values: while the mouse is captured they can be
  // negative, and unsigned ones would land far to the right.
  const TPoint p{std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam))};
  Calculer_les_zones();  // a click may come before the first paint
  down = true;
  SetCapture(hwindow);
  Deplacer(p, msg.WParam);
  if (dans(rect_lancer_animation, p)) {
    if (timer_actif) {
      Arreter_l_animation();
    } else {
      HMENU m = CreatePopupMenu();
      for (const Tvitesse& v : kVitesses) {
        if (v.texte == nullptr)
          wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
        else
          wutil::Appendmenu(m, MF_STRING, v.id, v.texte);
      }
      POINT ecran{};
      GetCursorPos(&ecran);
      // With TPM_RETURNCMD the chosen id is the return value, 0 when the menu is dismissed, and no
      // command is sent by the menu itself.
      const UINT id = UINT(TrackPopupMenu(m, TPM_RETURNCMD | TPM_NONOTIFY, ecran.x, ecran.y, 0, hwindow, nullptr));
      DestroyMenu(m);
      // The menu runs its own message loop and may swallow the release of the button, so the drag
      // is ended here by hand. Otherwise later mouse moves would still turn the angle.
      down = false;
      ReleaseCapture();
      if (id != 0) SendMessageA(hwindow, WM_COMMAND, id, 0);
    }
  } else if (dans(rect_create_animation, p)) {
    Make_animation();
  } else if (dans(rect_remise_a_zero, p)) {
    Revenir_a_l_etat_initial();
  } else if (dans(rect_allow_color, p)) {
    variation_des_couleurs = !variation_des_couleurs;
  } else if (dans(rect_ping_pong, p)) {
    state_ping_pong = !state_ping_pong;
  }
  Invalidate();
}

void TWin_animation::WMMousemove(TMessage& msg) {
  souris = TPoint{std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam))};
  // The angle and sliders follow only while the button is held, but each move repaints, as the
  // colour readout and the highlighted buttons depend on the pointer.
  if (down) Deplacer(souris, msg.WParam);
  Invalidate();
}

void TWin_animation::WMLBUTTONUP(TMessage& msg) {
  const TPoint p{std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam))};
  if (down) ReleaseCapture();
  down = false;
  Calculer_les_zones();
  RECT r{};
  GetClientRect(hwindow, &r);
  const std::int32_t W = r.right - r.left;
  // The colour squares answer only while the variation is on, which is also when Peindre draws
  // them. The two flags remember which square was clicked, as the chooser's answer arrives later
  // in WMSet_Painture_Control.
  if (variation_des_couleurs && (dans(rect_color_one, p) || dans(rect_color_two, p))) {
    color_one_picker = dans(rect_color_one, p);
    color_two_picker = !color_one_picker;
    if (creer_selecteur_couleur != nullptr) creer_selecteur_couleur(this, false, false);
  } else if (p.x >= W - 20 && p.x <= W - 4 && p.y >= 4 && p.y <= 20) {
    Aide_context_by_string("animation");
  }
}

void TWin_animation::WMMOUSEWHEEL(TMessage& msg) {
  angle = Angle_a_la_molette(angle, std::int16_t(HIWORD(msg.WParam)) > 0);
  Invalidate();
}

void TWin_animation::WMCOMMAND(TMessage& msg) {
  const UINT id = LOWORD(msg.WParam);
  // The menu's choice is sent here as a command. The separator's id is 0, so the text test keeps a
  // command 0 from starting a timer.
  for (const Tvitesse& v : kVitesses)
    if (v.texte != nullptr && v.id == id) Do_animation(v.ms);
}

void TWin_animation::WMSet_Painture_Control(TMessage& msg) {
  const COLORREF c = COLORREF(msg.LParam) & 0xFFFFFF;
  if (color_one_picker) color_one = c;
  if (color_two_picker) color_two = c;
  Invalidate();
}

void TWin_animation::Fermer() {
  if (timer_actif) Kill_timer(kTimerAnimation);
  timer_actif = false;
  if (fenetre_ != nullptr) fenetre_->Selection_changer(true, T_afficher, T_Set_dirty);
  // The members are gone after this call, so it has to stay the last statement, and WMSYSCOMMAND
  // returns at once without calling the base class.
  DestroyWindow(hwindow);  // the object goes with its window
}

void TWin_animation::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of a system command for itself, so they are masked before the
  // comparison.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    Fermer();
    return;
  }
  Twindow::WMSYSCOMMAND(msg);
}

// Everything is drawn into a memory bitmap and copied in one go, which avoids flicker on the
// repaint that each mouse move causes. An empty client area is left alone, as no bitmap could be
// made for it.
void TWin_animation::Paint(HDC dc, PAINTSTRUCT&) {
  const std::int64_t debut = std::int64_t(GetTickCount());
  RECT r{};
  GetClientRect(hwindow, &r);
  const std::int32_t W = r.right - r.left, H = r.bottom - r.top;
  if (W <= 0 || H <= 0) return;
  HDC m = CreateCompatibleDC(dc);
  HBITMAP b = CreateCompatibleBitmap(dc, W, H);
  HGDIOBJ ancien = SelectObject(m, b);
  Peindre(m, W, H);
  BitBlt(dc, 0, 0, W, H, m, 0, 0, SRCCOPY);
  SelectObject(m, ancien);
  DeleteObject(b);
  DeleteDC(m);
  Unit_status::Show_a_message_court("Animate " + std::to_string(std::int64_t(GetTickCount()) - debut) + " ms",
                                    kStatusNoir, 0);
}

// The order matters: zones first, then background and disc, then the colour readout, then what
// lies on top. The small font is selected again after each larger one, since the labels that
// follow rely on it.
void TWin_animation::Peindre(HDC dc, std::int32_t W, std::int32_t H) {
  Calculer_les_zones(W);
  RECT tout{0, 0, W, H};
  HBRUSH fond = CreateSolidBrush(RGB(236, 236, 236));
  FillRect(dc, &tout, fond);
  DeleteObject(fond);
  SetBkMode(dc, TRANSPARENT);
  // 1. The hue disc (rings every 10 pixels with Ctrl).
  const TPoint c{W / 2, (H - 180) / 2};
  const bool anneaux = touche(VK_CONTROL);
  {
    TBitmap disque(2 * kRayon + 1, 2 * kRayon + 1);
    disque.SetPixelFormat(pf24bit);
    for (std::int32_t j = 0; j <= 2 * kRayon; ++j) {
      auto* ligne = static_cast<std::uint8_t*>(disque.ScanLine(j));
      for (std::int32_t i = 0; i <= 2 * kRayon; ++i) {
        const double dx = i - kRayon, dy = j - kRayon, d = std::hypot(dx, dy);
        COLORREF v = RGB(236, 236, 236);
        if (d <= kRayon) {
          // The hue is the pixel's angle from the centre, counter-clockwise like the direction
          // angle, so the top of the disc is hue 90. atan2 gives -180 to 180; negative values are
          // moved up by a full turn.
          double h = std::atan2(-dy, dx) * 180 / std::numbers::pi;
          if (h < 0) h += 360;
          const bool anneau = anneaux && rnd(d) % 10 == 0;
          hls_to_tcolorref(h, anneau ? 0.841 : 0.76, 1, v);
        }
        // A 24-bit bitmap row stores blue, green and red in that order.
        ligne[3 * i] = GetBValue(v), ligne[3 * i + 1] = GetGValue(v), ligne[3 * i + 2] = GetRValue(v);
      }
    }
    HDC s = CreateCompatibleDC(dc);
    HGDIOBJ a = SelectObject(s, disque.Handle());
    BitBlt(dc, c.x - kRayon, c.y - kRayon, 2 * kRayon + 1, 2 * kRayon + 1, s, 0, 0, SRCCOPY);
    SelectObject(s, a);
    DeleteDC(s);
  }
  HFONT petite = police(13);
  HGDIOBJ ancienne = SelectObject(dc, petite);
  if (souris.x >= 0 && souris.y >= 0 && souris.x < W && souris.y < H) {
    // Read from the buffer while it holds only the background and the disc, so the arrow drawn
    // later does not disturb the colour shown.
    const COLORREF sous = GetPixel(dc, souris.x, souris.y);
    char html[32] = {};
    local_TcolorRef_to_text_html(sous, html, false, true);
    texte(dc, 2, 170, html, RGB(0, 0, 0));
    const std::string nom = Recherche_couleur_plus_proche(sous);
    SIZE t{};
    GetTextExtentPoint32A(dc, nom.c_str(), int(nom.size()), &t);
    texte(dc, W - 2 - t.cx, 170, nom, RGB(0, 0, 0));
  }
  // 2. The help glyph.
  // Never highlighted: of the program's help tips only the direction pad's lights up.
  rozo_help_twip(dc, W - 20, 4, false);
  // 3. The arrow of the direction, anti-aliased.
  {
    // The block ends the GDI+ object before plain GDI calls draw on the same DC again.
    Gdiplus::Graphics g(dc);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    Gdiplus::Pen p(Gdiplus::Color(255, 0, 0, 0), 2);
    const double a = angle * std::numbers::pi / 180;
    const float bx = float(c.x + 70 * std::cos(a)), by = float(c.y - 70 * std::sin(a));
    g.DrawLine(&p, float(c.x), float(c.y), bx, by);
    // The head is two 12-pixel lines from the tip, 18 degrees to each side of the way back. At 90
    // degrees the tip is 70 pixels above the centre and the first line goes along 252 degrees,
    // down and to the left.
    for (double e : {180.0 - 18, 180.0 + 18}) {
      const double t = a + e * std::numbers::pi / 180;
      g.DrawLine(&p, bx, by, float(bx + 12 * std::cos(t)), float(by - 12 * std::sin(t)));
    }
  }
  // 4. The angle.
  HFONT grande = police(22);
  SelectObject(dc, grande);
  texte(dc, 0, 0, std::to_string(angle) + "°", RGB(0, 0, 0));
  SelectObject(dc, petite);
  // 5. The two sliders.
  libelle(dc, 8, 180, "Nombre de répétition : " + std::to_string(count));
  carre(dc, rect_repetition, RGB(255, 255, 255), RGB(128, 128, 128));
  carre(dc, TRect{rect_repetition.left + count, rect_repetition.top, rect_repetition.left + count + 10,
                  rect_repetition.bottom},
        RGB(255, 0, 0), RGB(255, 0, 0));
  libelle(dc, 8, 205, "Distance de décalage : " + std::to_string(offset) + "  (1/10 mm)");
  carre(dc, rect_decalage, RGB(255, 255, 255), RGB(128, 128, 128));
  carre(dc, TRect{rect_decalage.left + offset, rect_decalage.top, rect_decalage.left + offset + 10, rect_decalage.bottom},
        RGB(255, 0, 0), RGB(255, 0, 0));
  // 6. The three soft buttons.
  HFONT moyenne = police(18);
  SelectObject(dc, moyenne);
  auto bouton = [&](const TRect& z, const std::string& t) {
    const bool survol = dans(z, souris);
    Soft_rectangle(dc, z.left, z.top, z.right, z.bottom, survol ? RGB(0, 0, 255) : kOrange);
    SIZE s{};
    GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
    texte(dc, (z.left + z.right - s.cx) / 2, (z.top + z.bottom - s.cy) / 2, t, survol ? kOrange : RGB(0, 0, 0));
  };
  bouton(rect_create_animation, "Créer l'animation");
  bouton(rect_lancer_animation, timer_actif ? "Stopper l'animation" : "Lancer l'animation");
  bouton(rect_remise_a_zero, "Revenir a l'état initial");
  SelectObject(dc, petite);
  // 7. Colour variation and ping-pong.
  carre(dc, rect_allow_color, RGB(255, 255, 255), RGB(0, 0, 0));
  if (variation_des_couleurs) {
    HGDIOBJ p = SelectObject(dc, GetStockObject(BLACK_PEN));
    MoveToEx(dc, rect_allow_color.left, rect_allow_color.top, nullptr);
    // The corners are taken one pixel in because Rectangle leaves out the right and bottom edges.
    LineTo(dc, rect_allow_color.right - 1, rect_allow_color.bottom - 1);
    MoveToEx(dc, rect_allow_color.right - 1, rect_allow_color.top, nullptr);
    LineTo(dc, rect_allow_color.left, rect_allow_color.bottom - 1);
    SelectObject(dc, p);
    carre(dc, rect_color_one, color_one, RGB(0, 0, 0));
    carre(dc, rect_color_two, color_two, RGB(0, 0, 0));
  }
  carre(dc, rect_ping_pong, state_ping_pong ? RGB(0, 0, 0) : RGB(255, 255, 255), RGB(0, 0, 0));
  texte(dc, rect_ping_pong.left + 8, rect_ping_pong.top + 3, "Ping", state_ping_pong ? RGB(255, 255, 255) : RGB(0, 0, 0));
  // The DC gets its first font back before the three fonts are deleted, so none of them is still
  // selected.
  SelectObject(dc, ancienne);
  DeleteObject(petite);
  DeleteObject(grande);
  DeleteObject(moyenne);
}

void extension_animation(TDisque_window& w) {
  TCalque* calque = w.wmsg.col_dessin != nullptr ? w.wmsg.col_dessin->calque_actif() : nullptr;
  if (calque == nullptr || calque->count() == 0) {
    MessageBox_printf(w.hwindow, kAucunObjet, MB_ICONERROR, "");
    return;
  }
  // A second call brings the open window forward and keeps its settings and its saved starting
  // state.
  if (Win_animation != nullptr) {
    if (Win_animation->hwindow != nullptr) SetActiveWindow(Win_animation->hwindow);
    return;
  }
  new TWin_animation(&w);  // freed with its window
}

// ---- the moving spot -------------------------------------------------------------------

namespace {

// Owns the dialog object. Closing destroys only the window, so the object remains until the next
// opening replaces it, and Fermer can still be running in it when the window goes.
std::unique_ptr<Tdial_animer_un_spot>& objet_du_spot() {
  static std::unique_ptr<Tdial_animer_un_spot> d;
  return d;
}

// The menu command is greyed from the dialog's construction until Fermer.
// Animation_d_une_suite_de_segment enables it again itself when no window came up.
void griser_la_commande(bool grise) {
  HMENU m = GetMenu(Fenetre_cadre_handle());
  if (m != nullptr) EnableMenuItem(m, kCmdAnimerUnSpot, MF_BYCOMMAND | (grise ? MF_GRAYED : MF_ENABLED));
}

}  // namespace

COLORREF Tcolor_animer_button::get_color() {
  return identifiant == 1004 ? rec_animer_un_spot.color2 : rec_animer_un_spot.color1;
}

Tdial_animer_un_spot::Tdial_animer_un_spot(TDisque_window* owner) : TDialup(owner, "DO_ANIMATION", 0), fenetre_(owner) {
  delay_de_temporisation = new TNumEdit_plus_moins(this, 1000, 3, 10, 500, 0);
  Dimension_du_spot = new TNumEdit_plus_moins(this, 1005, 3, 1, 500, 0);
  radio_forme_du_spot_bille = new Tradiobutton(this, 1001, 0);
  radio_forme_du_spot_voiture = new Tradiobutton(this, 1002, 0);
  color1 = new Tcolor_animer_button(this, 1003, 0);
  color2 = new Tcolor_animer_button(this, 1004, 0);
  timer_lancer = false;
  griser_la_commande(true);
}

Tdial_animer_un_spot::~Tdial_animer_un_spot() {
  if (Dial_animer_un_spot == this) Dial_animer_un_spot = nullptr;
}

void Tdial_animer_un_spot::Setupwindow() {
  TDialup::Setupwindow();
  const Trec_animer_un_spot& r = rec_animer_un_spot;
  delay_de_temporisation->Set_num_value(r.delai, false, 0);
  Dimension_du_spot->Set_num_value(r.Dimension_du_spot, false, 0);
  radio_forme_du_spot_bille->SetCheck(r.bille ? -1 : 0);
  radio_forme_du_spot_voiture->SetCheck(r.bille ? 0 : -1);
  // Every change of the two edits reaches the dialog.
  delay_de_temporisation->bool_Enable_Previent_ton_Parent = true;
  Dimension_du_spot->bool_Enable_Previent_ton_Parent = true;
}

void Tdial_animer_un_spot::Lire_les_controles() {
  Trec_animer_un_spot& r = rec_animer_un_spot;
  // The edits are read while the user is still typing, so the value may be out of range for a
  // moment: a 3 typed on the way to 300 counts as 10.
  r.delai = std::clamp(delay_de_temporisation->Get_num_value(), 10, 500);
  r.Dimension_du_spot = std::clamp(Dimension_du_spot->Get_num_value(), 1, 500);
  r.bille = radio_forme_du_spot_voiture->GetCheck() == 0;
}

// The timer is stopped first and the element cleared next, because KillTimer does not remove a
// tick already queued; Pas_du_spot then finds no element and does nothing. The global pointer is
// cleared before the window goes, which allows a new opening.
void Tdial_animer_un_spot::Fermer() {
  griser_la_commande(false);
  if (fenetre_ != nullptr) {
    if (timer_lancer && fenetre_->hwindow != nullptr) KillTimer(fenetre_->hwindow, kTimerDuSpot);
    fenetre_->at_element_Animation_d_une_suite_de_segment = nullptr;
    fenetre_->Invalidate();
  }
  timer_lancer = false;
  Dial_animer_un_spot = nullptr;
  if (hwindow != nullptr) DestroyWindow(hwindow);
}

void Tdial_animer_un_spot::WMCOMMAND(TMessage& msg) {
  const int id = LOWORD(msg.WParam);
  // Handled before the base class, so that closing goes through Fermer and the timer, the element
  // and the menu command are released.
  if (id == IDCANCEL) {  // "Fermer"
    Fermer();
    return;
  }
  TDialup::WMCOMMAND(msg);
  if (hwindow == nullptr) return;
  if (id == 1001 || id == 1002) {
    radio_forme_du_spot_bille->SetCheck(id == 1001 ? -1 : 0);
    radio_forme_du_spot_voiture->SetCheck(id == 1002 ? -1 : 0);
    Lire_les_controles();
  } else if (id == 999 && fenetre_ != nullptr) {
    Lire_les_controles();
    if (!timer_lancer) {
      SetDlgItemTextA(hwindow, 999, "Stopper l'animation");
      // The timer belongs to the drawing window, not to the dialog, so its ticks arrive there as
      // WM_TIMER. The flag records whether it really started.
      timer_lancer = fenetre_->hwindow != nullptr &&
                     SetTimer(fenetre_->hwindow, kTimerDuSpot, UINT(rec_animer_un_spot.delai), nullptr) != 0;
      fenetre_->Invalidate();
    } else {
      SetDlgItemTextA(hwindow, 999, "Lancer l'animation");
      fenetre_->Invalidate();
      if (fenetre_->hwindow != nullptr) KillTimer(fenetre_->hwindow, kTimerDuSpot);
      timer_lancer = false;
    }
  }
}

void Tdial_animer_un_spot::WMSet_Painture_Control(TMessage& msg) {
  const COLORREF c = COLORREF(msg.LParam) & 0xFFFFFF;
  if (HWND(msg.WParam) == color1->hwindow) rec_animer_un_spot.color1 = c;
  if (HWND(msg.WParam) == color2->hwindow) rec_animer_un_spot.color2 = c;
  if (fenetre_ != nullptr) fenetre_->Invalidate();
}

void Tdial_animer_un_spot::WMnum_edit_change(TMessage& msg) {
  Lire_les_controles();
  if (msg.WParam == 1000 && timer_lancer && fenetre_ != nullptr && fenetre_->hwindow != nullptr)
    SetTimer(fenetre_->hwindow, kTimerDuSpot, UINT(rec_animer_un_spot.delai), nullptr);
  if (fenetre_ != nullptr) fenetre_->Invalidate();
}

void Animation_d_une_suite_de_segment(TDisque_window& w) {
  TCalque* calque = w.wmsg.col_dessin != nullptr ? w.wmsg.col_dessin->calque_actif() : nullptr;
  // The command needs exactly one selected shape; none or several only give a beep.
  TForme* f = calque != nullptr && calque->count_sel() == 1 ? calque->last_selection() : nullptr;
  if (f == nullptr) {
    MessageBeep(0);
    return;
  }
  if (Dial_animer_un_spot != nullptr) return;  // the command is greyed meanwhile
  // The window is told the element and the starting index before the dialog appears, since a paint
  // may come while it is being opened.
  w.at_element_Animation_d_une_suite_de_segment = f;
  w.index_sur_la_position_du_spot = 1;
  objet_du_spot() = std::make_unique<Tdial_animer_un_spot>(&w);
  Dial_animer_un_spot = objet_du_spot().get();
  Dial_animer_un_spot->Execdialog(w.hwindow, true);
  // No window came up, so Fermer will not run; its clean-up of the element, the menu command and
  // the pointer is done here. The object itself stays with objet_du_spot.
  if (Dial_animer_un_spot != nullptr && Dial_animer_un_spot->hwindow == nullptr) {
    w.at_element_Animation_d_une_suite_de_segment = nullptr;
    griser_la_commande(false);
    Dial_animer_un_spot = nullptr;
  }
}

void Pas_du_spot(TDisque_window& w) {
  // Each paint moves the spot to the next point of the path.
  if (w.at_element_Animation_d_une_suite_de_segment == nullptr || w.hwindow == nullptr) return;
  InvalidateRect(w.hwindow, nullptr, FALSE);
  // Paints at once, so each call gives a paint of its own; invalidations left waiting could be
  // merged into one paint and the spot would skip steps.
  UpdateWindow(w.hwindow);
}
