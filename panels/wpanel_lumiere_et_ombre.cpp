// The light-and-shadow panel (see wpanel_lumiere_et_ombre.h).
//
// Index
//   1. rules (snapping, animation steps, applying a direction, texts)
//   2. creation and the target
//   3. mouse and timers
//   4. painting: background, discs, marks, arrows, clock, read-outs
//   5. the command boxes and switch squares
//   6. the day in the control centre

#include "panels/wpanel_lumiere_et_ombre.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <typeinfo>
#include <numbers>  // std::numbers::pi

#include "bitmap/forme_bitmap.h"          // Tforme_TBitMap: no switch squares for it
#include "foundation/hls_rvb.h"           // Get_HLS_RGB
#include "foundation/interpolation.h"     // IN_Between_longint_RGB
#include "foundation/my_math.h"           // exprime_this_angulary_in_pi_radian
#include "foundation/pascal_math.h"       // pas_round
#include "foundation/touches.h"  // touche
#include "foundation/trec_pref.h"         // the Zorid typefaces preference
#include "foundation/u_date.h"            // get_heure, get_heure_actuelle, Aujourd_hui
#include "foundation/utile.h"             // angle_radian
#include "foundation/wmain_state.h"       // interface_sombre
#include "foundation/wutil.h"             // GetTickCount, Real_to_pchar_format
#include "foundation/wutil_draw.h"        // text_out_find, text_out_color_number
#include "foundation/wutil_fonts.h"
#include "foundation/wutil_gradient.h"    // destin_noir, destin_gris, set_window_cyan
#include "framework/message_box.h"        // LoadString
#include "framework/status_line.h"        // Unit_status
#include "framework/wmain_services.h"     // MainWindow_selection_changer
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/positionnement_fwd.h"  // the chronometer in the positioning window
#include "model/tforme_color.h"
#include "model/tforme_textes.h"          // tforme_ligne, tforme_axe_repere, TForme_bloc_de_true_type
#include "model/wformes2.h"               // tforme_groupe
#include "model/wformes2_bicubic.h"       // tforme_bicubic
#include "panels/control_centre.h"        // WindowControle
#include "panels/panneaux_couleurs.h"     // Touche_shift, Touche_ctrl, Point_du_message
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/win.h"
#include "view/dialogues_d_attributs.h"   // Recharger_les_dialogues_d_attributs
#include "view/services_de_la_fenetre.h"
#include "view/figures_inserees.h"        // generateurs_lances, Offrir_la_commande_inseree: the weekday command

// Shows a dial whose single angle, `angulary` in radians, sets the direction of the relief, shadow
// and light of the last selected element. A drag, a timer or a command box changes the angle;
// Appliquer_la_direction copies it to the element, which is then recalculated and redrawn. The
// mode flags choose between degrees, seconds and clock for both the timer and the painting.
// Painting also records the command boxes' rectangles, and Appuyer tests clicks against those of
// the last paint.
twpanel_lumiere_et_ombre* wpanel_lumiere_et_ombre = nullptr;

namespace {

constexpr COLORREF kSaumon = RGB(249, 117, 96), kBleu = RGB(0, 0, 255), kBlanc = RGB(255, 255, 255);
constexpr COLORREF kNoir = RGB(0, 0, 0), kRouge = RGB(255, 0, 0), kCyan = RGB(0, 255, 255);
constexpr COLORREF kRougeClair = RGB(255, 128, 128), kMarine = RGB(0, 0, 128);
// String numbers of the three effect names that Basculer_l_effet puts in its undo steps.
constexpr std::int32_t kTexteRelief = 1354, kTexteOmbre = 1353, kTexteLumiere = 1483;

std::int32_t arrondi(long double x) { return std::int32_t(pas_round(x)); }
long double rad(long double degres) { return degres * std::numbers::pi_v<long double> / 180.0L; }

// The right and bottom edges are excluded, so a rectangle of four zeros contains no point. Boites
// relies on this to switch off the boxes it does not draw.
bool dedans(const TRect& r, std::int32_t x, std::int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}


std::string texte_de(std::int32_t id) {
  // Zeroed first, so a string that can't be loaded gives an empty text.
  char b[256] = {};
  LoadString(std::uint16_t(id), b, sizeof b);
  return b;
}

// The zeroed buffer makes the result empty when no fraction of pi is written; the callers test for
// that before showing it.
std::string texte_pi(std::int32_t degres) {
  char b[32] = {};
  exprime_this_angulary_in_pi_radian(degres, b);
  return b;
}

// Pads for clock texts: 7 becomes "07", 12 stays as it is.
std::string deux_chiffres(std::int32_t v) { return (v < 10 ? "0" : "") + std::to_string(v); }

std::string fixe(long double v, int decimales) {
  char b[64];
  // snprintf cuts the text at the buffer's end, which matters for the tangent close to 90 degrees,
  // where the number grows very long.
  std::snprintf(b, sizeof b, "%.*Lf", decimales, v);
  return b;
}

// The dial's geometry for a client of width w.
struct Tcadran {
  long double cx, cy;
  // Polar to client coordinates, with angles counter-clockwise from the right. The sine is
  // subtracted because y grows downwards: around (150, 150), radius 100 at a quarter turn gives
  // (150, 50).
  Gdiplus::PointF P(long double r, long double a) const {
    return Gdiplus::PointF(float(cx + r * std::cos(a)), float(cy - r * std::sin(a)));
  }
};

Gdiplus::Color gp(COLORREF c) { return Gdiplus::Color(255, GetRValue(c), GetGValue(c), GetBValue(c)); }

void ecrire(HDC dc, std::int32_t x, std::int32_t y, const std::string& t, COLORREF c) {
  // The colour stays set in the dc after the call.
  SetTextColor(dc, c);
  Ecrire(dc, x, y, t);
}

// The pattern's first occurrence re-drawn in colour at its own place.
void redessiner(HDC dc, std::int32_t x, std::int32_t y, const std::string& t, const std::string& motif, COLORREF c) {
  const std::size_t i = t.find(motif);
  if (i == std::string::npos) return;
  // The offset is the width of the text before the motif, so the font that drew the whole text
  // must still be selected.
  ecrire(dc, x + Mesure_du_texte(dc, t.substr(0, i)).cx, y, motif, c);
}

// Whole degrees at which `fleche` turns the main hand blue.
constexpr std::int32_t kAnglesRemarquables[] = {15,  18,  30,  36,  45,  60,  72,  90,  120, 150,
                                                180, 210, 225, 240, 270, 300, 315, 330, 345};

void fleche(Gdiplus::Graphics& g, const Gdiplus::Pen& pen, const Tcadran& c, long double a, long double pointe,
            long double base, bool test) {
  bool bleu = false;
  // Just the longest hand, with its tip at 120, can turn blue. The shorter ones pass `test` too,
  // but stay in the caller's pen.
  if (test && pointe == 120) {
    const std::int32_t d = Degres_de_la_direction(a);
    for (std::int32_t r : kAnglesRemarquables) bleu = bleu || d == r;
  }
  Gdiplus::Pen pb(gp(kBleu), 1);
  const Gdiplus::Pen& p = bleu ? pb : pen;
  // The arrow is a triangle whose two base corners lie 15 degrees either side of its axis; at base
  // radius 20 that is about 5 pixels each way.
  const long double e = rad(15);
  g.DrawLine(&p, c.P(base, a + e), c.P(pointe, a));
  g.DrawLine(&p, c.P(base, a - e), c.P(pointe, a));
  g.DrawLine(&p, c.P(base, a + e), c.P(base, a - e));
}

void disque(Gdiplus::Graphics& g, long double x, long double y, long double r, COLORREF c) {
  Gdiplus::SolidBrush b(gp(c));
  g.FillEllipse(&b, float(x - r), float(y - r), float(2 * r), float(2 * r));
}

void cercle(Gdiplus::Graphics& g, const Gdiplus::Pen& p, long double x, long double y, long double r) {
  g.DrawEllipse(&p, float(x - r), float(y - r), float(2 * r), float(2 * r));
}

COLORREF teinte(long double degres) {
  // Brings the hue into 0 to 360 for negative angles too, since fmod keeps the sign: -90 becomes
  // -90, then 270.
  const long double h = std::fmod(std::fmod(degres, 360.0L) + 360.0L, 360.0L);
  return Get_HLS_RGB(double(h), 0.5, 1.0);
}

}  // namespace

// ---- 1. rules ---------------------------------------------------------------------------------

std::int32_t Degres_de_la_direction(long double a) { return arrondi(a * 180.0L / std::numbers::pi_v<long double>); }

// Snaps to whole degrees with both keys, to steps of 5 with Ctrl and of 30 with Shift. An angle of
// 47.3 degrees becomes 47, 45 or 60; without a key it is returned unchanged.
long double Accrocher_la_direction(long double a, bool ctrl, bool shift) {
  const long double d = a * 180.0L / std::numbers::pi_v<long double>;
  if (ctrl && shift) return rad(arrondi(d));
  if (ctrl) return rad(arrondi(d / 5) * 5);
  if (shift) return rad(arrondi(d / 30) * 30);
  return a;
}

// 0.1 radian is 5.73 degrees, and the sum is rounded to a whole degree. From a whole degree each
// step is therefore 6 degrees: 0, 6, 12 and so on. At 354 the sum rounds to 360, which the modulo
// turns into 0.
long double Pas_de_l_animation_en_degres(long double a) {
  a += 0.1L;
  const std::int32_t d = arrondi(a * 360.0L / (2 * std::numbers::pi_v<long double>)) % 360;
  return d * 2 * std::numbers::pi_v<long double> / 360.0L;
}

// One sixtieth of a turn, without rounding to degrees. The angle falls back to 0 once it exceeds a
// full turn; exactly one turn is still returned, which is why WMtimer reduces the degrees modulo
// 360.
long double Pas_de_l_animation_en_secondes(long double a) {
  a += 2 * std::numbers::pi_v<long double> / 60;
  return a > 2 * std::numbers::pi_v<long double> ? 0 : a;
}

// Writes the direction into the active effects alone. The result says that at least one effect is
// active, not that an angle differs from before, and the caller must then run `calcul`.
bool Appliquer_la_direction(tforme_color& f, std::int32_t d, bool lumiere_opposee) {
  if (f.rec_relief.activer != 0) f.rec_relief.angle = d;
  if (f.rec_ombre.activer != 0) f.rec_ombre.angle = d;
  // The light faces the shadow when both are active and the caller asks for it: a shadow at 90
  // gives a light at 270. Without a shadow the light takes the direction itself.
  if (f.rec_lumiere.activer != 0) f.rec_lumiere.angle = lumiere_opposee && f.rec_ombre.activer != 0 ? d + 180 : d;
  return f.rec_relief.activer != 0 || f.rec_ombre.activer != 0 || f.rec_lumiere.activer != 0;
}

std::string Texte_de_l_orientation(std::int32_t degres, bool ctrl, bool shift) {
  std::int32_t D = degres;
  // One key alone rounds down to its step, so 47 with Ctrl reads 45. With both keys the degrees
  // are shown as given.
  if (ctrl && !shift) D = D / 5 * 5;
  if (shift && !ctrl) D = D / 30 * 30;
  std::string t = "Angle d'orientation = " + std::to_string(D) + " \xC2\xB0";
  const std::string pi = texte_pi(D);
  if (!pi.empty()) t += " soit " + pi + " radian";
  return t;
}

std::string Texte_du_chronometre(std::uint32_t n, bool horloge) {
  if (horloge) {
    if (n < 100) return std::to_string(n) + " 1/100 Seconde";
    return std::to_string(n / 60) + ":" + std::to_string(n % 60);
  }
  // Here `n` counts whole seconds: 45 reads "45 Seconde" and 125 reads "2:05".
  if (n >= 60) return std::to_string(n / 60) + ":" + deux_chiffres(std::int32_t(n % 60));
  return std::to_string(n) + " Seconde";
}

std::string Texte_du_chronometre_pour_le_positionnement(std::uint32_t n) {
  // `n` is in hundredths of a second: 360000 to the hour, 6000 to the minute. 372350 gives
  // "1:02:03.5", the last digit being tenths.
  return std::to_string(n / 360000) + ":" + deux_chiffres(std::int32_t(n / 6000 % 60)) + ":" +
         deux_chiffres(std::int32_t(n / 100 % 60)) + "." + std::to_string(n % 100 / 10);
}

// ---- 2. creation and the target ----------------------------------------------------------------

twpanel_lumiere_et_ombre::twpanel_lumiere_et_ombre(TWinbase* owner, const char* nom) : twpanel(owner) {
  // Set before Creer_le_panneau, so code that runs while the window is being created already finds
  // the panel.
  wpanel_lumiere_et_ombre = this;
  Inscrire_le_jour_de_la_semaine();
  Creer_le_panneau(nom);
}

void Inscrire_le_jour_de_la_semaine() {
  // The callback captures nothing and calls a static method, so the weekday command does not need
  // a living panel. It is stored before the command is offered.
  generateurs_lances.jour_de_la_semaine = [] {
    twpanel_lumiere_et_ombre::Afficher_le_jour_de_la_semaines_en_placer_dans_le_panneau_de_controle();
  };
  Offrir_la_commande_inseree(10332);
}

twpanel_lumiere_et_ombre::~twpanel_lumiere_et_ombre() {
  if (timer && hwindow != nullptr) KillTimer(hwindow, bool_chronometre ? kTimerChronometre : kTimerAnimation);
  // Cleared only while it still points here, so that destroying an older panel does not lose a
  // newer one.
  if (wpanel_lumiere_et_ombre == this) wpanel_lumiere_et_ombre = nullptr;
}

std::string twpanel_lumiere_et_ombre::GetClassName() { return "Horloge_a_quartz"; }

DWORD twpanel_lumiere_et_ombre::Getstyle() { return WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN; }

// The last selected element of the active layer, or null when a link of the chain is missing or
// the element has no colour effects. Callers must test the result.
tforme_color* twpanel_lumiere_et_ombre::Cible() {
  if (Disque_window_services() == nullptr || Disque_window_services()->wmsg.col_dessin == nullptr) return nullptr;
  TCalque* c = Disque_window_services()->wmsg.col_dessin->Get_calque_actif();
  // The exact class is required: a layer of a derived class gives no target.
  if (c == nullptr || typeid(*c) != typeid(TCalque)) return nullptr;
  return dynamic_cast<tforme_color*>(c->last_selection());
}

// The value is not used. Appliquer_la_direction has already written the angle; this refreshes the
// drawing and the attribute dialogs.
void twpanel_lumiere_et_ombre::set_angle(double) {
  if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(-1);
  Recharger_les_dialogues_d_attributs();
}

// ---- 3. mouse and timers -----------------------------------------------------------------------

namespace {
// The direction changed an element during the drag in progress: one undo
// step at its release.
bool cible_changee_pendant_le_glisser = false;
}  // namespace

void twpanel_lumiere_et_ombre::Glisser(std::int32_t x, std::int32_t y, bool ctrl, bool shift) {
  const RECT r = Rectangle_client(hwindow);
  const std::int32_t w = r.right;
  // The hand turns only while the button is held and the pointer is in the w by w square at the
  // top. Below it lie the command boxes, where a press must not change the angle.
  if (deja && x >= 0 && y >= 0 && x < w && y < w) {
    angulary = Accrocher_la_direction(angle_radian(w / 2, w / 2, x, y), ctrl, shift);
    // The angle is measured from the same centre, w / 2 in both directions, that Cache_Paint uses,
    // so the hand points at the mouse.
    if (tforme_color* f = Cible(); f != nullptr && Appliquer_la_direction(*f, Degres_de_la_direction(angulary), true)) {
      f->calcul();
      // Remembered until WMLBUTTONUP, which writes the undo step; writing it here would add one
      // for each mouse move.
      cible_changee_pendant_le_glisser = true;
      Redraw(-1);
      set_angle(0);
    }
  }
  // Shown for plain hovering too, with the angle left as it was.
  Unit_status::Show_a_message(Texte_de_l_orientation(Degres_de_la_direction(angulary), ctrl, shift).c_str(), 8000,
                              kNoir, 0);
  Redraw(-1);
}

void twpanel_lumiere_et_ombre::WMMousemove(TMessage& msg) {
  twpanel::WMMousemove(msg);
  const POINT p = Point_du_message(msg);
  const RECT r = Rectangle_client(hwindow);
  const POINT s = Pointeur_dans(hwindow);
  // The real pointer is tested, not the message's point, because WMtimer sends moves with made-up
  // coordinates. Inside the panel the day is drawn in the control centre; outside, the control
  // centre repaints itself and so removes it.
  if (s.x >= r.left && s.x < r.right && s.y >= r.top && s.y < r.bottom)
    Afficher_le_jour_de_la_semaines_en_placer_dans_le_panneau_de_controle();
  else if (WindowControle != nullptr && WindowControle->hwindow != nullptr)
    WindowControle->Actualiser();
  // Repaints the boxes so that their hover colour follows the pointer.
  for (std::int32_t i = 0; i <= 3; ++i) InvalidateRect(hwindow, &rect_seconde[std::size_t(i)], FALSE);
  Glisser(p.x, p.y, Touche_ctrl(), Touche_shift());
}

void twpanel_lumiere_et_ombre::WMLBUTTONDOWN(TMessage& msg) {
  // `deja` must be set before the move is sent, or Glisser would ignore the press. SendMessageA
  // returns once the move is handled, so a simple click has turned the hand before Appuyer looks
  // at the boxes. The change flag is reset first because that same move may set it.
  deja = true;
  cible_changee_pendant_le_glisser = false;
  SendMessageA(hwindow, WM_MOUSEMOVE, msg.WParam, msg.LParam);
  const POINT p = Point_du_message(msg);
  Appuyer(p.x, p.y);
}

// `quel` is 0 for relief, 1 for shadow, and other values mean light. Switching leaves the stored
// angle alone, so an effect comes back with its former direction.
void twpanel_lumiere_et_ombre::Basculer_l_effet(std::int32_t quel) {
  tforme_color* f = Cible();
  if (f == nullptr) return;
  LongBool& b = quel == 0 ? f->rec_relief.activer : quel == 1 ? f->rec_ombre.activer : f->rec_lumiere.activer;
  // A LongBool holds -1 for true.
  b = b != 0 ? 0 : -1;
  f->calcul();
  if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(-1);
  const std::int32_t angle = quel == 0 ? f->rec_relief.angle : quel == 1 ? f->rec_ombre.angle : f->rec_lumiere.angle;
  const std::int32_t texte = quel == 0 ? kTexteRelief : quel == 1 ? kTexteOmbre : kTexteLumiere;
  // Cible found its element through these services and this drawing, so both exist here. The undo
  // step is named after the effect and its angle, such as the name followed by "45°".
  Disque_window_services()->wmsg.col_dessin->Annul_Action_avec_une_chaine(
      texte_de(texte) + " " + std::to_string(angle) + "\xC2\xB0", TK_Afficher_le_temps);
  if (quel != 2) MainWindow_selection_changer();
}

void twpanel_lumiere_et_ombre::Appuyer(std::int32_t x, std::int32_t y) {
  // Without a target the switch squares do nothing, while the command boxes below still work.
  if (Cible() != nullptr) {
    if (dedans(rect_relief, x, y)) Basculer_l_effet(0);
    if (dedans(rect_ombre, x, y)) Basculer_l_effet(1);
    if (dedans(rect_lumiere, x, y)) Basculer_l_effet(2);
  }
  Recharger_les_dialogues_d_attributs();
  std::int32_t boite = -1;
  // The first box that contains the point wins. "Animation en seconde" has a rectangle of its own
  // and is tried after these five.
  for (std::int32_t i = 0; i <= 4 && boite < 0; ++i)
    if (dedans(rect_seconde[std::size_t(i)], x, y)) boite = i;
  if (boite < 0 && dedans(rect_animation_en_seconde, x, y)) boite = kBoiteSeconde;
  if (boite >= 0) Action_de_la_boite(boite);
  Invalidate();
}

// Carries out a command box. Reset and chronometer return early; the three animation modes share
// the code at the end, which starts or stops the one animation timer. An unknown index does
// nothing.
void twpanel_lumiere_et_ombre::Action_de_la_boite(std::int32_t i) {
  if (i == kBoiteInitial) {
    // The reset changes the angle and the counter but stops no timer, so a running animation goes
    // on from 0.
    angulary = 0;
    temps_de_depart = 0;
    Invalidate();
    return;
  }
  if (i == kBoiteSeconde || i == kBoiteDegres || i == kBoiteHorloge) {
    temps_de_depart = 0;
    // The modes exclude one another: all are cleared here and the chosen one is set again below.
    bool_degre = bool_seconde = bool_horloge = 0;
    bool_chronometre = false;
  } else if (i == kBoiteChronometre) {
    // The chronometer has its own timer and does not touch `timer`, so it runs with or without an
    // animation. Its counter restarts at 0 when it starts and keeps its last value when it stops.
    if (bool_chronometre) {
      KillTimer(hwindow, kTimerChronometre);
      bool_chronometre = false;
    } else {
      temps_de_depart = 0;
      SetTimer(hwindow, kTimerChronometre, 1000, nullptr);
      bool_chronometre = true;
    }
    return;
  } else {
    return;
  }
  if (i == kBoiteSeconde) bool_seconde = -1;
  if (i == kBoiteDegres) bool_degre = -1;
  if (i == kBoiteHorloge) bool_horloge = -1;
  // Each of the three boxes acts as start and stop. With the degrees running, a click on "Horloge"
  // changes the mode and stops the timer; another click starts it. The mode flag stays set after a
  // stop, so the dial keeps its look.
  timer = !timer;
  if (timer) {
    // Kept for the stop, when the status line shows the time elapsed since this moment.
    time_before = GetTickCount();
    // One tick a second in seconds mode, otherwise a period of 10 ms, which is why the clock mode
    // counts in hundredths.
    SetTimer(hwindow, kTimerAnimation, bool_seconde != 0 ? 1000 : 10, nullptr);
  } else {
    KillTimer(hwindow, kTimerAnimation);
    Unit_status::Show_time_during_of_operation(time_before, 0);
  }
  // The flag was cleared above; in clock mode it follows the timer so that Cache_Paint shows the
  // time counter.
  if (i == kBoiteHorloge) bool_chronometre = timer;
}

void twpanel_lumiere_et_ombre::WMLBUTTONUP(TMessage&) {
  deja = false;
  // One undo step for the whole drag that turned an element's effects.
  if (cible_changee_pendant_le_glisser && Disque_window_services() != nullptr && Disque_window_services()->wmsg.col_dessin != nullptr)
    Disque_window_services()->wmsg.col_dessin->Annul_Action_avec_une_chaine(
        "Angle d'orientation " + std::to_string(Degres_de_la_direction(angulary)) + "\xC2\xB0", TK_Afficher_le_temps);
  // Cleared so that a later click which turns nothing writes no undo step.
  cible_changee_pendant_le_glisser = false;
}

void twpanel_lumiere_et_ombre::WMtimer(TMessage& msg) {
  const UINT id = UINT(msg.WParam);
  const RECT r = Rectangle_client(hwindow);
  const POINT s = Pointeur_dans(hwindow);
  // Sent so that the hover colours and the day stay current while the mouse rests on the panel.
  if (s.x >= r.left && s.x < r.right && s.y >= r.top && s.y < r.bottom) SendMessageA(hwindow, WM_MOUSEMOVE, 0, 0);
  // Counts seconds for the chronometer's timer and animation ticks in clock mode.
  // Texte_du_chronometre is told the mode because the unit differs.
  if ((bool_chronometre && id == kTimerChronometre) || (id == kTimerAnimation && bool_horloge != 0)) ++temps_de_depart;
  bool change = false;
  tforme_color* f = Cible();
  // The clock advances the direction as the degrees mode does, though its hands show the system
  // time.
  if (bool_degre != 0 || bool_horloge != 0) {
    angulary = Pas_de_l_animation_en_degres(angulary);
    if (f != nullptr) change = Appliquer_la_direction(*f, Degres_de_la_direction(angulary) % 360, true);
  } else if (bool_seconde != 0) {
    angulary = Pas_de_l_animation_en_secondes(angulary);
    // In seconds mode the light follows the shadow instead of facing it.
    if (f != nullptr) change = Appliquer_la_direction(*f, Degres_de_la_direction(angulary) % 360, false);
  }
  Redraw(-1);
  // `change` can be true only when a target was found, so `f` is not null here.
  if (change) {
    f->calcul();
    if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(-1);
    Recharger_les_dialogues_d_attributs();
  }
}

// ---- 4. painting -------------------------------------------------------------------------------

bool twpanel_lumiere_et_ombre::Cache_Paint(HDC dc) {
  const RECT rc = Rectangle_client(hwindow);
  const std::int32_t w = rc.right, H = rc.bottom;
  // Nothing can be drawn in an empty client area, and the caller is told so.
  if (w <= 0 || H <= 0) return false;
  const TRect client{0, 0, w, H};
  if (interface_sombre) {
    if (Bool_captured)
      destin_noir(dc, client);
    else
      destin_gris(dc, client, kBleu);
  } else {
    set_window_cyan(hwindow, dc, Bool_captured ? 0.75 : 1.0);
  }
  SetBkMode(dc, TRANSPARENT);
  const bool shift = Touche_shift(), ctrl = Touche_ctrl();
  // Integer division, as in Glisser, keeps the drawn centre and the mouse's centre on the same
  // pixel.
  const Tcadran c{static_cast<long double>(w / 2), static_cast<long double>(w / 2)};
  // The discs under the dial while Shift or Ctrl is held, pixel by pixel.
  if (shift || ctrl)
    for (std::int32_t y = 0; y < w; ++y)
      for (std::int32_t x = 0; x < w; ++x) {
        const double d = std::hypot(double(x) - double(c.cx), double(y) - double(c.cy));
        // With both keys Ctrl's disc fills the first 50 pixels and Shift's gradient shows as a
        // ring from 50 to 100. The work grows with the square of the width, and is done just while
        // a key is held.
        if (ctrl && d < 50)
          SetPixelV(dc, x, y, IN_Between_longint_RGB(kBlanc, RGB(207, 230, 253), d, 50));
        else if (shift && d < 100)
          SetPixelV(dc, x, y, IN_Between_longint_RGB(kSaumon, kBlanc, d, 100));
      }
  if (bool_chronometre) Chronometre(dc, H);
  if (bool_degre != 0 || bool_seconde != 0) Lecture_de_l_angle(dc, w, H);
  {
    // The block ends the GDI+ drawing before the plain GDI texts and boxes that follow on the same
    // dc.
    Gdiplus::Graphics g(dc);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    const COLORREF principal = interface_sombre ? kBlanc : Bool_captured ? kBleu : kNoir;
    Gdiplus::Pen pen(gp(principal), 1);
    // One mark more than the intervals: 12 times 30, 60 times 6 and 36 times 10 all reach 360, so
    // the last mark falls on the first.
    const std::int32_t marques = bool_horloge != 0 ? 13 : bool_seconde != 0 ? 61 : 37;
    const long double pas = bool_horloge != 0 ? 30 : bool_seconde != 0 ? 6 : 10;
    for (std::int32_t k = 0; k < marques; ++k) {
      const long double a = rad(k * pas);
      // Marks run from this radius out to 110. In seconds mode each fifteenth one, at the quarter
      // turns, is 30 pixels long instead of 10; the clock has long marks throughout.
      const long double r1 = bool_horloge != 0 ? 80 : bool_seconde != 0 ? (k % 15 == 0 ? 80 : 100) : 100;
      g.DrawLine(&pen, c.P(r1, a), c.P(110, a));
    }
    Gdiplus::Pen saumon(gp(kSaumon), 1);
    if (bool_horloge != 0) {
      Horloge(dc, w, ctrl, shift);
    } else {
      fleche(g, saumon, c, angulary, 120, 20, true);
      const long double a = angulary;
      if (bool_seconde != 0) {
        if (shift) {
          // Just the cosine moves the circles while their height stays fixed, so three points 120
          // degrees apart slide along a line as if their orbit were seen edge-on.
          for (int k = 0; k < 3; ++k) cercle(g, saumon, c.cx + 20 * std::cos(a + rad(k * 120)), c.cy, 5);
        } else if (ctrl) {
          // Three more hands complete a cross with the main one, and the central disc takes the
          // hue of the angle.
          for (long double e : {180.0L, 90.0L, 270.0L}) fleche(g, saumon, c, a + rad(e), 100, 20, true);
          disque(g, c.cx, c.cy, 10, teinte(a * 180 / std::numbers::pi_v<long double>));
        }
      } else if (bool_degre != 0) {
        // The sines serve as depth for the three coloured discs, which share one height and can
        // overlap.
        const long double s0 = std::sin(a), s1 = std::sin(a + rad(120)), s2 = std::sin(a + rad(240));
        // Painting order of the red (0), green (1) and blue (2) discs.
        int ordre[3];
        // When the sines differ, the disc with the smallest is painted first and lies underneath.
        // At 60 degrees they are 0.87, 0 and -0.87: blue, green, then red. Red and blue both stand
        // 10 pixels right of the centre, so red hides blue.
        if (s0 > s1 && s1 > s2) ordre[0] = 2, ordre[1] = 1, ordre[2] = 0;
        else if (s1 > s0 && s0 > s2) ordre[0] = 2, ordre[1] = 0, ordre[2] = 1;
        else if (s2 > s0 && s1 > s0) ordre[0] = 0, ordre[1] = 1, ordre[2] = 2;
        else if (s2 > s1 && s0 > s1) ordre[0] = 1, ordre[1] = 0, ordre[2] = 2;
        else ordre[0] = 1, ordre[1] = 2, ordre[2] = 0;
        const COLORREF couleurs[3] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
        if (ctrl)
          for (int k : ordre) disque(g, c.cx + 20 * std::cos(a + rad(k * 120)), c.cy, 5, couleurs[k]);
        if (shift)
          for (int k = 0; k < 3; ++k) cercle(g, saumon, c.cx + 20 * std::cos(a + rad(k * 120)), c.cy, 5);
      }
    }
  }
  if (bool_horloge == 0) {
    HFONT f = Get_MakeDefaultCalibri(24, false);
    HGDIOBJ a = SelectObject(dc, f);
    char b[128] = {};
    std::string t = Real_to_pchar_format(double(angulary * 360 / (2 * std::numbers::pi_v<long double>)), b, 3, 2);
    t += " \xC2\xB0";
    ecrire(dc, 10, 10, t, interface_sombre ? RGB(255, 255, 0) : kNoir);
    text_out_find(dc, 10, 10, t, "\xC2\xB0", kRouge);
    // The fraction of pi appears at the right edge only for angles that have one.
    const std::string pi = texte_pi(Degres_de_la_direction(angulary));
    if (!pi.empty()) ecrire(dc, w - Mesure_du_texte(dc, pi).cx - 10, 10, pi, interface_sombre ? RGB(255, 255, 0) : kNoir);
    // The old font goes back into the dc before the new one is deleted, since a selected object
    // must not be deleted.
    SelectObject(dc, a);
    DeleteObject(f);
  }
  // Read once, so both drawings judge the hover by the same point.
  const POINT souris = Pointeur_dans(hwindow);
  Boites(dc, w, H, souris);
  Interrupteurs(dc, H, souris);
  return true;
}

void twpanel_lumiere_et_ombre::Horloge(HDC dc, std::int32_t w, bool ctrl, bool shift) {
  const long double garde = angulary;
  T_Heure h;
  get_heure(h);
  const Tcadran c{static_cast<long double>(w / 2), static_cast<long double>(w / 2)};
  // Clock angles start at the top and run clockwise, hence the quarter turn minus the fraction: at
  // 15 seconds the result is 0, which points right.
  const long double s = std::numbers::pi_v<long double> / 2 - h.seconde / 60.0L * 2 * std::numbers::pi_v<long double>;
  {
    Gdiplus::Graphics g(dc);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    Gdiplus::Pen saumon(gp(kSaumon), 1);
    // Ctrl with Shift adds a triangle that turns with the seconds; the right Shift key adds three
    // large circles opposite its corners.
    if (ctrl && shift) {
      Gdiplus::Pen bleu(gp(kBleu), 1);
      const Gdiplus::PointF p[3] = {c.P(100, s), c.P(100, s + rad(120)), c.P(100, s + rad(240))};
      g.DrawPolygon(&bleu, p, 3);
      if (touche(VK_RSHIFT))
        for (long double e : {60.0L, -60.0L, 180.0L}) {
          const Gdiplus::PointF q = c.P(50, s + rad(e));
          cercle(g, saumon, q.X, q.Y, 80);
        }
    }
    // The right Ctrl key is read directly and works whatever the two flags say.
    if (touche(VK_RCONTROL))
      for (long double e : {0.0L, 120.0L, 240.0L}) {
        const Gdiplus::PointF q = c.P(20, s + rad(e));
        cercle(g, saumon, q.X, q.Y, 5);
      }
    if (shift) {
      Gdiplus::Pen rouge(gp(kRouge), 1);
      g.DrawLine(&rouge, c.P(0, s), c.P(100, s));
      // The small circle sits opposite the red second hand and takes the hue of its own direction.
      Gdiplus::Pen t(gp(teinte((s + std::numbers::pi_v<long double>) * 180 / std::numbers::pi_v<long double>)), 1);
      const Gdiplus::PointF q = c.P(20, s + std::numbers::pi_v<long double>);
      cercle(g, t, q.X, q.Y, 5);
    } else {
      const std::int32_t maintenant = GetTickCount();
      if (h.seconde == seconde_actuel) {
        // The clock gives whole seconds, so the tick count supplies the fraction since the last
        // change: 250 ms later the hand stands a quarter of a second further. The double modulo
        // keeps the value within 0 to 999 even if the difference is negative.
        const long double f = ((maintenant - seconde_before) % 1000 + 1000) % 1000 / 1000.0L;
        fleche(g, saumon, c, std::numbers::pi_v<long double> / 2 - (h.seconde + f) / 60.0L * 2 * std::numbers::pi_v<long double>, 120, 20, false);
      } else {
        fleche(g, saumon, c, s, 120, 20, false);
        // A new second restarts the fraction. These members are written while painting, and not
        // while Shift is held.
        seconde_actuel = h.seconde;
        seconde_before = maintenant;
      }
    }
    long double m = std::numbers::pi_v<long double> / 2 - h.Minute / 60.0L * 2 * std::numbers::pi_v<long double>;
    // Without keys the minute hand creeps by 0.1 degree a second, so by 3 degrees after 30
    // seconds. With Ctrl or Shift it jumps from minute to minute.
    if (!ctrl && !shift) m -= h.seconde * (2 * std::numbers::pi_v<long double> / 60) / 60;
    fleche(g, saumon, c, m, 90, 20, true);
    long double hh = std::numbers::pi_v<long double> / 2 - (h.Heure % 12) / 12.0L * 2 * std::numbers::pi_v<long double>;
    // Half a degree a minute: at 3:30 the hour hand is 15 degrees past the three.
    if (!ctrl && !shift) hh -= h.Minute * (std::numbers::pi_v<long double> / 6) / 60;
    fleche(g, saumon, c, hh, 80, 40, true);
  }
  const std::string t = deux_chiffres(h.Heure) + ":" + deux_chiffres(h.Minute) + ":" + deux_chiffres(h.seconde);
  HFONT f = Get_MakeDefaultCalibri(28, false);
  HGDIOBJ a = SelectObject(dc, f);
  ecrire(dc, 6, 0, t, kMarine);
  text_out_find_next(dc, 6, 0, t, ":", kRougeClair);
  SelectObject(dc, a);
  DeleteObject(f);
  angulary = garde;
}

void twpanel_lumiere_et_ombre::Lecture_de_l_angle(HDC dc, std::int32_t w, std::int32_t H) {
  // The read-outs have fixed places down to y = 500, so a small panel leaves them out.
  if (!(H > 640 && w > 280)) return;
  HFONT f = Get_MakeDefaultCalibri(20, false);
  HGDIOBJ a = SelectObject(dc, f);
  // Brought into 0 to 359 for the trigonometric lines and the hue; the grades and radians below
  // use the angle as it is.
  const std::int32_t d = ((Degres_de_la_direction(angulary) % 360) + 360) % 360;
  const long double r = rad(d);
  const COLORREF texte = interface_sombre ? kCyan : kBleu;
  // 200 grades make half a turn, so 90 degrees reads 100.
  const std::int32_t g = arrondi(angulary * 200 / std::numbers::pi_v<long double>);
  const std::string grades = std::to_string(g) + " Grade";
  ecrire(dc, 150, 390, grades, texte);
  redessiner(dc, 150, 390, grades, "Grade", RGB(128, 255, 128));
  ecrire(dc, 150, 410, "Radian=" + fixe(angulary, 4), texte);
  // Writes one line such as "Cos(60°)=0.5000", then redraws the degree sign and the decimals over
  // it in colour.
  auto ligne = [&](const char* nom, long double v, std::int32_t y) {
    std::string t = std::string(nom) + std::to_string(d) + "\xC2\xB0)=" + fixe(v, 4);
    // The system's decimal separator; the decimals after a comma are green.
    const std::size_t p = t.rfind('.');
    if (p != std::string::npos) t[p] = sDecimal[0];
    ecrire(dc, 150, y, t, interface_sombre ? kBlanc : kBleu);
    redessiner(dc, 150, y, t, "\xC2\xB0", kRouge);
    // A green part needs a comma as the system's separator; with a point the line keeps one
    // colour.
    const std::size_t v1 = t.find(',');
    if (v1 != std::string::npos) ecrire(dc, 150 + Mesure_du_texte(dc, t.substr(0, v1 + 1)).cx, y, t.substr(v1 + 1), RGB(0, 255, 0));
  };
  ligne("Cos(", std::cos(r), 430);
  ligne("Sin(", std::sin(r), 450);
  ligne("Tan(", std::tan(r), 470);
  // Exact cosines beside the decimal ones: root 2 over 2 at 45 degrees, root 3 over 2 at 30, one
  // half at 60. The root sign needs the symbol font, so the text font is selected again before
  // that one is deleted.
  if (d == 45 || d == 30) {
    HFONT sym = Get_MakeDefaultSymbole(20);
    SelectObject(dc, sym);
    ecrire(dc, 218, 430, "\xE2\x88\x9A", kNoir);
    SelectObject(dc, f);
    DeleteObject(sym);
    ecrire(dc, 230, 430, d == 45 ? "2/2" : "3/2", kNoir);
  } else if (d == 60) {
    ecrire(dc, 224, 430, "1/2", kNoir);
  }
  HBRUSH b = CreateSolidBrush(teinte(d));
  const TRect barre{160, 490, 260, 500};
  FillRect(dc, &barre, b);
  DeleteObject(b);
  SetTextColor(dc, kNoir);
  SelectObject(dc, a);
  DeleteObject(f);
}

void twpanel_lumiere_et_ombre::Chronometre(HDC dc, std::int32_t H) {
  const std::string t = Texte_du_chronometre(temps_de_depart, bool_horloge != 0);
  HFONT f = Get_Make_Arial_Narrow(32);
  HGDIOBJ a = SelectObject(dc, f);
  ecrire(dc, 12, 270, t, interface_sombre ? RGB(200, 200, 255) : RGB(32, 32, 255));
  text_out_find(dc, 12, 270, t, ":", RGB(0, 255, 0));  // dark green outside the dark interface
  SelectObject(dc, a);
  DeleteObject(f);
  // The rest belongs to the clock mode; the plain chronometer ends with its own time.
  if (bool_horloge == 0) return;
  // Past a second the open positioning window runs the time too.
  if (temps_de_depart >= 100) positionnement_afficher(Texte_du_chronometre_pour_le_positionnement(temps_de_depart));
  struct Toeuf {
    const char* texte;
    // `seuil` is the client height a line needs to appear. At H = 650 the first two lines are
    // drawn and the other three left out.
    std::int32_t y, seuil;
  };
  static constexpr Toeuf kOeufs[] = {{"Oeuf \xC3\xA0 la coque 3 minutes", 380, 620},
                                     {"Oeuf dur 10 minutes", 402, 640},
                                     {"Oeuf mollet 6 minutes", 424, 660},
                                     {"Oeuf poch\xC3\xA9 3 minutes", 446, 680},
                                     {"Oeuf au plat 4 minutes", 468, 700}};
  HFONT p = Get_MakeDefaultCalibri(20, false);
  SelectObject(dc, p);
  for (const Toeuf& o : kOeufs)
    if (H > o.seuil) {
      ecrire(dc, 10, o.y, o.texte, interface_sombre ? kBlanc : kNoir);
      text_out_color_number(dc, 10, o.y, o.texte, kRouge);
    }
  SelectObject(dc, a);
  DeleteObject(p);
}

// ---- 5. the command boxes and switch squares ---------------------------------------------------

void twpanel_lumiere_et_ombre::Boites(HDC dc, std::int32_t w, std::int32_t H, POINT souris) {
  HFONT f = Get_MakeDefaultCalibri(20, false);
  HGDIOBJ a = SelectObject(dc, f);
  // Draws one box and returns its rectangle, text plus 6 pixels all round, for Appuyer to test.
  // The hover test uses that same rectangle, so the box that lights up is the one a click reaches.
  auto boite = [&](const std::string& t, std::int32_t index, bool gauche) {
    const SIZE s = Mesure_du_texte(dc, t);
    const std::int32_t x = gauche ? 16 : w - s.cx - 10;
    // Boxes stack upwards from the bottom, 40 pixels apart: for H = 600 the texts of index 0 and 3
    // stand at 568 and 448.
    const std::int32_t y = H - 32 - 40 * index;
    const TRect r{x - 6, y - 6, x + s.cx + 6, y + s.cy + 6};
    const bool sous = dedans(r, souris.x, souris.y);
    const COLORREF fond = index == 0 && bool_seconde != 0 ? kCyan : sous ? RGB(0, 255, 0) : kSaumon;
    HBRUSH b = CreateSolidBrush(fond);
    HPEN p = CreatePen(PS_SOLID, 1, kBlanc);
    HGDIOBJ ab = SelectObject(dc, b);
    // A box that is not hovered keeps the dc's present pen on the dark interface; null records
    // that there is no pen to put back.
    HGDIOBJ ap = interface_sombre && !sous ? nullptr : SelectObject(dc, p);
    RoundRect(dc, r.left, r.top, r.right, r.bottom, 8, 8);
    SelectObject(dc, ab);
    if (ap != nullptr) SelectObject(dc, ap);
    DeleteObject(b);
    DeleteObject(p);
    ecrire(dc, x, y, t, kBleu);
    return r;
  };
  if (timer || bool_horloge != 0 || bool_chronometre || bool_seconde != 0)
    rect_seconde[5] = boite(timer ? "Stop" : "Start", 0, false);
  if (H > 550) rect_animation_en_seconde = boite("Animation en seconde", 0, true);
  else rect_animation_en_seconde = TRect{0, 0, 0, 0};
  // Each slot's position is the number Appuyer passes to Action_de_la_boite, so a box and its slot
  // must stay together. A panel too low for a box stores an empty rectangle, which no click can
  // hit.
  rect_seconde[1] = H > 520 ? boite("Animation en Degr\xC3\xA9s", 1, true) : TRect{0, 0, 0, 0};
  rect_seconde[2] = H > 490 ? boite("Revenir a l'\xC3\xA9tat initial", 2, true) : TRect{0, 0, 0, 0};
  rect_seconde[3] = H > 460 ? boite("Horloge", 3, true) : TRect{0, 0, 0, 0};
  // Offered only while the animation timer runs, and on tall panels.
  rect_seconde[4] = H > 750 && timer ? boite("Chronom\xC3\xA8tre", 4, true) : TRect{0, 0, 0, 0};
  // Slot 0 repeats the Start/Stop box, which makes it the first one tested for a click.
  rect_seconde[0] = rect_seconde[5];
  SelectObject(dc, a);
  DeleteObject(f);
}

void twpanel_lumiere_et_ombre::Interrupteurs(HDC dc, std::int32_t H, POINT souris) {
  if (!(H > 620)) return;
  tforme_color* f = Cible();
  const TForme* forme = dynamic_cast<const TForme*>(f);
  // Bitmaps are excluded by exact class, groups together with the classes derived from them.
  if (f == nullptr || forme == nullptr || f->Is_a_digit_kind_forme() || typeid(*forme) == typeid(Tforme_TBitMap) ||
      dynamic_cast<const tforme_groupe*>(forme) != nullptr || f->Contient_des_indices())
    return;
  // These four are compared by exact class as well, so a class derived from one of them still gets
  // its squares.
  for (const std::type_info* t : {&typeid(TForme_bloc_de_true_type), &typeid(tforme_ligne), &typeid(tforme_axe_repere),
                                  &typeid(tforme_bicubic)})
    if (typeid(*forme) == *t) return;
  HFONT police = Get_MakeDefaultCalibri(20, false);
  HGDIOBJ a = SelectObject(dc, police);
  struct Tcarre {
    const TRect* r;
    LongBool actif;
    COLORREF couleur;
    const char* libelle;
    COLORREF texte;
  };
  const Tcarre carres[] = {
      {&rect_relief, f->rec_relief.activer, kCyan, "Relief", kBleu},
      {&rect_ombre, f->rec_ombre.activer, RGB(255, 0, 255), "Ombre", kMarine},
      {&rect_lumiere, f->rec_lumiere.activer, RGB(128, 255, 128), "Lumi\xC3\xA8re", kMarine},
  };
  for (const Tcarre& c : carres) {
    // Hovering is shown on inactive effects alone; an active square keeps its own colour.
    const bool sous = c.actif == 0 && dedans(*c.r, souris.x, souris.y);
    // An inactive square without the pointer gets no brush of its own and is filled with whatever
    // the dc holds.
    HBRUSH b = c.actif != 0 ? CreateSolidBrush(c.couleur) : sous ? CreateSolidBrush(kRougeClair) : nullptr;
    HGDIOBJ ab = b != nullptr ? SelectObject(dc, b) : nullptr;
    RoundRect(dc, c.r->left, c.r->top, c.r->right, c.r->bottom, 6, 6);
    if (ab != nullptr) SelectObject(dc, ab);
    if (b != nullptr) DeleteObject(b);
    ecrire(dc, 48, c.r->top, c.libelle, sous ? kRougeClair : interface_sombre ? kCyan : c.texte);
  }
  SelectObject(dc, a);
  DeleteObject(police);
}

// ---- 6. the day in the control centre ----------------------------------------------------------

void twpanel_lumiere_et_ombre::Afficher_le_jour_de_la_semaines_en_placer_dans_le_panneau_de_controle() {
  // Without a visible control centre there is nowhere to draw, and the call does nothing.
  if (WindowControle == nullptr || WindowControle->hwindow == nullptr || !IsWindowVisible(WindowControle->hwindow))
    return;
  HWND h = WindowControle->hwindow;
  // Drawn straight onto the other window, outside its own painting, so its next repaint wipes the
  // day out. WMMousemove uses this to remove it when the pointer leaves the panel.
  HDC dc = GetDC(h);
  TRect r{0, 0, 0, 0};
  GetClientRect(h, &r);
  SetBkMode(dc, TRANSPARENT);
  if (interface_sombre)
    Rozo_diagonale_rect(dc, r, kNoir, kCyan);
  else
    Rozo_diagonale_rect(dc, r, kBleu, kBlanc);
  const COLORREF texte = interface_sombre ? kBlanc : kCyan;
  // The preference chooses Times or Calibri for both lines.
  const bool times = trec_pref.bool_Options_a_zorid_cochers_par_default != 0;
  const std::string ligne = get_heure_actuelle();
  HFONT f1 = times ? Get_MakeDefaultTimes(32) : Get_MakeDefaultCalibri(32, false);
  HGDIOBJ a = SelectObject(dc, f1);
  ecrire(dc, 6, 0, ligne, texte);
  text_out_find_next(dc, 6, 0, ligne, ":", kRougeClair);
  HFONT f2 = times ? Get_MakeDefaultTimes(48) : Get_MakeDefaultCalibri(48, true);
  SelectObject(dc, f2);
  ecrire(dc, 6, 21, Aujourd_hui(), texte);
  // The first font left the dc when the second was selected; putting the original back frees the
  // second, and both can then be deleted.
  SelectObject(dc, a);
  DeleteObject(f1);
  DeleteObject(f2);
  // Gives back the dc from GetDC, with the same window handle.
  ReleaseDC(h, dc);
}
