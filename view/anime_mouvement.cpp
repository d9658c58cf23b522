/*
 * Moves the selected shapes of a layer to a drop point in visible steps, along a straight line or
 * a quarter of an ellipse, once a dialog has asked for the path, the step count and the fade.
 * Deplacement_anime_du_dessin opens the dialog, whose Ok copies the controls into the two globals
 * below; the movement then reads its options from there. The preview in the dialog draws the path
 * from the same two points and asks the dialog for the current kind at each paint. Straight steps
 * add up, whereas arc steps are offsets from the start that are undone before the next one.
 */
#include "view/anime_mouvement.h"

#include <algorithm>  // max, min
#include <cmath>      // sin, cos, abs
#include <numbers>  // std::numbers::pi

#include "foundation/pascal_math.h"    // pas_round
#include "foundation/touches.h"  // touche
#include "foundation/trec_pref.h"      // the wait cursor preference
#include "foundation/unity.h"          // Obtenir_un_temps_..., Obtenir_Temps_estimer
#include "foundation/uregedit.h"       // "Nombre d'intervales de progression"
#include "framework/help_pages.h"      // Show_horloge_curseur
#include "framework/num_edit.h"        // TNumEdit_plus_moins
#include "framework/status_line.h"     // Unit_status
#include "framework/wcontrol.h"        // Tcheckbox, Tradiobutton
#include "framework/wmain_services.h"  // MainWindow_selection_changer, wmain_MainWindow_invalidate
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/wformes.h"  // TForme
#include "platform/gdi/gdi.h"
#include "platform/system/clock.h"  // GetTickCount
#include "platform/win/win.h"
#include "view/disque_window.h"
#include "view/outils.h"  // Ttool_drawing
#include "view/palette_cachee.h"  // Cacher_la_palette_d_outils

// Settings last accepted in the dialog: Ok writes them, Setupwindow proposes them again, and the
// movement receives them as its options.
Trec_anime_mouvement rec_anime_mouvement;
// Step count of the movement, with 0 standing for no progressive animation. Ok stores at least 1,
// so only the deactivating button puts 0 here within this code.
std::int32_t nombre_d_intervales_de_progression = 0;

namespace {

constexpr std::int32_t kNomDuDialogue = 1707;  // "D_ANIME_MOUVEMENT"
constexpr std::int32_t kAide = 1145;
constexpr std::int32_t kDeplacementSuccessif = 1597;  // "Le déplacement successif"
// Command id that turns the progressive animation off; WMCOMMAND handles it before the base class
// sees it.
constexpr int kDesactiver = 600;
constexpr const char* kSection = "Attributs";
constexpr const char* kCle = "Nombre d'intervales de progression";

LongBool b(bool v) { return v ? -1 : 0; }
std::int32_t signe(std::int32_t v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }
std::int64_t maintenant() { return std::int64_t(GetTickCount()); }

}  // namespace

// The centre is one of the two free corners of the box spanned by s and e. For s = (0, 0) and e =
// (100, 50), the plus kind gives (0, 50) and the minus kind (100, 0). A straight kind or a flat
// box gives (0, 0), which can also be a real position, so a caller has to rule those cases out
// itself, as Sous_Paint does.
TPoint Centre_cinetique(TPoint s, TPoint e, std::int32_t genre) {
  if (s.x == e.x || s.y == e.y) return TPoint{0, 0};
  if (genre == kMouvementIncurvePlus) return TPoint{s.x, e.y};
  if (genre == kMouvementIncurveMoins) return TPoint{e.x, s.y};
  return TPoint{0, 0};
}

// Offset of step k measured from s, not from the step before. The plus kind sets out horizontally
// and arrives vertically, the minus kind the other way round. With s = (0, 0), e = (100, 50), n =
// 5 and k = 2, t is 45 degrees: plus gives (71, 15), minus gives (29, 35).
TPoint Decalage_de_l_arc(TPoint s, TPoint e, std::int32_t genre, std::int32_t k, std::int32_t n) {
  // The last step lands exactly on the drop point; a single step is the
  // last one (t would divide by n - 1 = 0).
  if (n <= 1 || k >= n - 1) return TPoint{e.x - s.x, e.y - s.y};
  // k runs from 0 to n - 2 here, so t stays below a right angle, and step 0 is a zero offset that
  // shows the shape still at its start.
  const double t = k * (std::numbers::pi / 2) / (n - 1);
  const double rx = std::abs(double(e.x) - s.x), ry = std::abs(double(e.y) - s.y);
  // The radii are absolute lengths; the signs carry the direction, so a movement to the left or
  // upwards uses the same formulas.
  const std::int32_t sx = signe(e.x - s.x), sy = signe(e.y - s.y);
  if (genre == kMouvementIncurveMoins) return TPoint{rnd(sx * rx * (1 - std::cos(t))), rnd(sy * ry * std::sin(t))};
  return TPoint{rnd(sx * rx * std::sin(t)), rnd(sy * ry * (1 - std::cos(t)))};
}

// The straight movement brings the top left corner of the selection's frame towards cible and
// ignores s and e; the arc uses only s and e and ignores cible. w may be null, in which case the
// shapes move without any refresh, fade or undo step.
void Do_deplacement_selon_un_droite_ou_un_arc(TDisque_window_base* w, TCalque* calque, TPoint cible, TPoint s, TPoint e,
                                             std::int32_t n, const Trec_anime_mouvement& o) {
  if (calque == nullptr) return;
  // n is a divisor for the straight steps, the fade and the percentage, so it must be at least 1.
  n = std::max(1, n);
  const bool arc = o.genre == kMouvementIncurvePlus || o.genre == kMouvementIncurveMoins;
  const std::int64_t debut = maintenant();
  const bool attente = trec_pref.bool_check_afficher_le_curseur_d_attente != 0;
  HCURSOR curseur = GetCursor();
  // Kept so that the window's own choice can be put back at the end; the option replaces it only
  // for the duration of the movement.
  const bool cadre_avant = w != nullptr ? w->show_la_selection : false;
  if (w != nullptr) {
    w->show_la_selection = o.afficher_le_cadre;
    if (attente) SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    w->Redraw(-1);
    w->Selection_changer(true, T_afficher, T_Set_dirty);
  }
  auto temps = [&] { return Obtenir_un_temps_en_minutes_secondes_et_millisecondes(maintenant() - debut); };
  // The refresh after a step: the fade of the element moved, the views
  // repainted at once, the progress and the estimate.
  auto mise_a_jour = [&](std::int32_t k, TForme* f) {
    if (w == nullptr) return;
    if ((o.transparence_evolutive || o.faire_disparaitre) && f != nullptr) {
      // Integer ramp over the steps: with n = 5 and k = 2, a disappearing shape gets 255 - 102 =
      // 153 and the other fade gives 102. The ends 0 and 255 are reached with k = n, which the arc
      // passes after its loop. Disappearing wins if both options are set.
      std::int32_t v = o.faire_disparaitre ? 255 - k * 255 / n : k * 255 / n;
      // A key held during the movement overrides the ramp, and Control is tested before Shift.
      if (touche(VK_CONTROL))
        v = 0;
      else if (touche(VK_SHIFT))
        v = 255;
      f->Set_transparent(std::uint8_t(std::clamp(v, 0, 255)));
    }
    wmain_MainWindow_invalidate();
    w->Invalidate();
    // Invalidating only marks the window for painting. This loop does not return to the message
    // queue between steps, so without an immediate update the intermediate positions could go
    // unseen.
    if (w->hwindow != nullptr) UpdateWindow(w->hwindow);
    w->Invalide_une_fenetre_supplementaire(-1);
    Unit_status::Show_a_message_court(std::to_string(k) + "/" + std::to_string(n) + " " + temps() + " " +
                                          Obtenir_Temps_estimer(k, n, debut, true),
                                      kStatusBleu, 0);
  };
  calque->cherche_le_cadre();
  // Start of the straight movement; without a frame it counts as (0, 0). With left = 100, cible.x
  // = 1103 and n = 5, each step is 1003 / 5 = 200, and the shapes end at 1100.
  const TRect cadre = calque->rect_select != nullptr ? calque->rect_select->rect : TRect{0, 0, 0, 0};
  // Integer steps: the whole movement may fall short by up to n - 1 units.
  const std::int32_t dx = (cible.x - cadre.left) / n, dy = (cible.y - cadre.top) / n;
  for (std::int32_t k = 0; k < n; ++k) {
    if (arc && attente) Show_horloge_curseur(k * 100 / n);
    // This refresh passes no shape, so it leaves every fade value as it is.
    if (o.dupliquer_dans_l_historique && w != nullptr && w->panel_barre_redo_undo != 0) {
      MainWindow_selection_changer();
      mise_a_jour(k, nullptr);
    }
    for (std::int32_t i = 0; i < calque->count_sel(); ++i) {
      TForme* f = calque->formindex(i);
      if (f == nullptr) continue;
      if (!arc) {
        // The shape stays where the step puts it, and the next step continues from there.
        f->deplace(dx, dy);
        mise_a_jour(k, f);
        continue;
      }
      // The offset counts from the start, so the shape is moved, shown and moved back before the
      // next one. The undo step has to be taken between the two moves, while the shape is
      // displaced; without the move back, the offsets would add up.
      const TPoint d = Decalage_de_l_arc(s, e, o.genre, k, n);
      f->deplace(d.x, d.y);
      if (o.dupliquer_dans_l_historique && w != nullptr) w->Redraw(kDeplacementSuccessif);
      mise_a_jour(k, f);
      f->deplace(-d.x, -d.y);
    }
  }
  // After the loop all shapes are back at their start. This single move by e - s takes them to
  // their final place together, free of any rounding from the steps.
  if (arc) {
    const TPoint d{e.x - s.x, e.y - s.y};
    TForme* dernier = nullptr;
    for (std::int32_t i = 0; i < calque->count_sel(); ++i)
      if (TForme* f = calque->formindex(i)) {
        f->deplace(d.x, d.y);
        dernier = f;
      }
    mise_a_jour(n, dernier);
    if (o.dupliquer_dans_l_historique && w != nullptr) w->Redraw(kDeplacementSuccessif);
  }
  calque->cherche_le_cadre();
  if (w != nullptr) {
    w->Selection_changer(true, T_afficher, T_Set_dirty);
    Unit_status::Show_a_message_court(temps(), kStatusNoir, 0);
    w->show_la_selection = cadre_avant;
    SetCursor(curseur);
  }
}

// ---- the preview ------------------------------------------------------------------------

T_Show_dessin_deplacement::T_Show_dessin_deplacement(T_ANIME_MOUVEMENT* dialogue, std::int32_t identifiant)
    : TCadre_button(dialogue, identifiant, 0), dialogue_(dialogue) {}

TPoint T_Show_dessin_deplacement::Obtenir_le_centre_cinetique() {
  return Centre_cinetique(point_depart, point_actuel, dialogue_ != nullptr ? dialogue_->Genre() : kMouvementLineaire);
}

// Fits the box of the two points into the client area with a margin of 10 pixels, each direction
// at its own scale. In a client of 220 by 120, s = (1000, 1000) and e = (3000, 1500) give scales
// of 0.1 and 0.2, so s lands on (10, 10) and e on (210, 110).
void T_Show_dessin_deplacement::Sous_Paint(HDC dc) {
  Paint_rect(dc);
  RECT r{};
  GetClientRect(hwindow, &r);
  const double w = (r.right - r.left) - 20, h = (r.bottom - r.top) - 20;
  const TPoint s = point_depart, e = point_actuel;
  const double lx = std::abs(double(s.x) - e.x), ly = std::abs(double(s.y) - e.y);
  // A box without width or height is drawn at the other direction's scale
  // (or 1), centred.
  const double ex = lx > 0 ? w / lx : (ly > 0 ? h / ly : 1), ey = ly > 0 ? h / ly : ex;
  const double x0 = std::min(s.x, e.x), y0 = std::min(s.y, e.y);
  const double mx = lx > 0 ? 10 : 10 + w / 2, my = ly > 0 ? 10 : 10 + h / 2;
  auto ecran = [&](double x, double y) { return POINT{LONG(mx + (x - x0) * ex), LONG(my + (y - y0) * ey)}; };
  const std::int32_t genre = dialogue_ != nullptr ? dialogue_->Genre() : kMouvementLineaire;
  // GDI draws this dashed style only with a pen one unit wide.
  HPEN plume = CreatePen(PS_DASHDOTDOT, 1, RGB(0, 0, 0));
  HGDIOBJ ancienne = SelectObject(dc, plume);
  const POINT a = ecran(s.x, s.y);
  MoveToEx(dc, a.x, a.y, nullptr);
  if (genre == kMouvementLineaire) {
    const POINT z = ecran(e.x, e.y);
    LineTo(dc, z.x, z.y);
  } else if (lx > 0 && ly > 0) {
    // The quarter of the ellipse around the arc's centre c: c - s and e - c
    // are its two half-axes, so c + (s - c) cos t + (e - c) sin t runs from
    // s to e as t goes from 0 to a right angle.
    const TPoint c = Obtenir_le_centre_cinetique();
    constexpr std::int32_t kPas = 48;
    // Starts at 1 because the pen already stands on s; k = kPas gives the right angle and ends the
    // chain of chords on e.
    for (std::int32_t k = 1; k <= kPas; ++k) {
      const double t = k * (std::numbers::pi / 2) / kPas;
      const double x = c.x + (double(s.x) - c.x) * std::cos(t) + (double(e.x) - c.x) * std::sin(t);
      const double y = c.y + (double(s.y) - c.y) * std::cos(t) + (double(e.y) - c.y) * std::sin(t);
      const POINT p = ecran(x, y);
      LineTo(dc, p.x, p.y);
    }
  } else {
    // Two points in one line have no ellipse between them.
    const POINT z = ecran(e.x, e.y);
    LineTo(dc, z.x, z.y);
  }
  // A pen must not be deleted while it is selected in a context, so the former one goes back
  // first.
  SelectObject(dc, ancienne);
  DeleteObject(plume);
  auto disque = [&](POINT c, COLORREF couleur) {
    HBRUSH brosse = CreateSolidBrush(couleur);
    HGDIOBJ ab = SelectObject(dc, brosse), ap = SelectObject(dc, GetStockObject(NULL_PEN));
    Ellipse(dc, c.x - 4, c.y - 4, c.x + 5, c.y + 5);
    SelectObject(dc, ab);
    SelectObject(dc, ap);
    DeleteObject(brosse);
  };
  // The discs come after the path so that they lie over its ends: blue for the start, red for the
  // end.
  disque(a, RGB(0, 0, 255));
  disque(ecran(e.x, e.y), RGB(255, 0, 0));
}

// Each click on the preview passes to the next kind: straight, plus, minus, then straight again.
void T_Show_dessin_deplacement::WMLBUTTONDOWN(TMessage&) {
  if (dialogue_ == nullptr) return;
  const std::int32_t g = dialogue_->Genre();
  dialogue_->Choisir_le_genre(g == kMouvementLineaire     ? kMouvementIncurvePlus
                              : g == kMouvementIncurvePlus ? kMouvementIncurveMoins
                                                           : kMouvementLineaire);
}

// ---- the dialog -------------------------------------------------------------------------------

T_ANIME_MOUVEMENT::T_ANIME_MOUVEMENT(TWinbase* owner, TDisque_window_base* fenetre, TPoint depart, TPoint fin)
    : ThelpDialog(owner, kNomDuDialogue, kAide), fenetre_(fenetre) {
  Show_dessin_deplacement = new T_Show_dessin_deplacement(this, 300);
  Show_dessin_deplacement->point_depart = depart;
  Show_dessin_deplacement->point_actuel = fin;
  Edit_nombre_dimage = new TNumEdit_plus_moins(this, 100, 5, 1, 256, 0);
  // The kinds of movement serve as the control ids of the radio buttons. WMCOMMAND relies on this
  // when it passes an id on as a kind, and its range test needs the straight kind lowest and the
  // minus kind highest.
  radio_lineaire = new Tradiobutton(this, kMouvementLineaire, 0);
  radio_incurver_plus = new Tradiobutton(this, kMouvementIncurvePlus, 0);
  radio_incurver_moins = new Tradiobutton(this, kMouvementIncurveMoins, 0);
  check_dupliquer_dans_l_historique = new Tcheckbox(this, 204, 0);
  check_Transparence_evolutive = new Tcheckbox(this, 500, 0);
  check_faire_disparaitre = new Tcheckbox(this, 501, 0);
  check_sans_afficher_le_cadre_de_la_selection = new Tcheckbox(this, 301, 0);
  // The state returned here goes back to the palette in the destructor. Since the dialog object
  // outlives the movement it starts, the palette stays hidden during the animation too.
  old_show_outil = Cacher_la_palette_d_outils(fenetre);
}

T_ANIME_MOUVEMENT::~T_ANIME_MOUVEMENT() { Remontrer_la_palette_d_outils(fenetre_, old_show_outil); }

void T_ANIME_MOUVEMENT::Setupwindow() {
  ThelpDialog::Setupwindow();
  const Trec_anime_mouvement& r = rec_anime_mouvement;
  // 0 (no progressive animation) is proposed as 25 steps.
  Edit_nombre_dimage->Set_num_value(nombre_d_intervales_de_progression > 0 ? nombre_d_intervales_de_progression : 25,
                                    false, 0);
  Choisir_le_genre(r.genre);
  check_dupliquer_dans_l_historique->SetCheck(b(r.dupliquer_dans_l_historique));
  check_Transparence_evolutive->SetCheck(b(r.transparence_evolutive));
  check_faire_disparaitre->SetCheck(b(r.faire_disparaitre));
  // The box carries afficher_le_cadre without inversion, and Ok reads it back in the same sense.
  check_sans_afficher_le_cadre_de_la_selection->SetCheck(b(r.afficher_le_cadre));
}

// A button that is null or has no window yet counts as unchecked, so the answer before the
// controls exist is the straight kind.
std::int32_t T_ANIME_MOUVEMENT::Genre() const {
  if (radio_incurver_plus != nullptr && radio_incurver_plus->hwindow != nullptr && radio_incurver_plus->GetCheck())
    return kMouvementIncurvePlus;
  if (radio_incurver_moins != nullptr && radio_incurver_moins->hwindow != nullptr && radio_incurver_moins->GetCheck())
    return kMouvementIncurveMoins;
  return kMouvementLineaire;
}

// Sets all three buttons, because a click on the preview changes the kind without going through a
// radio button. The preview is redrawn last, as its painting reads the kind back from them.
void T_ANIME_MOUVEMENT::Choisir_le_genre(std::int32_t genre) {
  radio_lineaire->SetCheck(b(genre == kMouvementLineaire));
  radio_incurver_plus->SetCheck(b(genre == kMouvementIncurvePlus));
  radio_incurver_moins->SetCheck(b(genre == kMouvementIncurveMoins));
  if (hwindow != nullptr) InvalidateRect(hwindow, nullptr, TRUE);
  if (Show_dessin_deplacement->hwindow != nullptr) Show_dessin_deplacement->Redraw(-1);
}

void T_ANIME_MOUVEMENT::WMCOMMAND(TMessage& msg) {
  const int id = LOWORD(msg.WParam);
  if (id == kDesactiver) {
    // No progressive animation anywhere from now on; closed as Cancel.
    nombre_d_intervales_de_progression = 0;
    RegWritePrivateProfileInt(kSection, kCle, 0);
    // The base class is handed a cancel command in place of this id, so the dialog closes without
    // Ok and the current move is not animated.
    msg.WParam = IDCANCEL;
    ThelpDialog::WMCOMMAND(msg);
    return;
  }
  ThelpDialog::WMCOMMAND(msg);
  // The base class may have closed the dialog while handling the command; the controls are touched
  // only if it is still open.
  if (hwindow == nullptr || id == IDOK || id == IDCANCEL) return;
  if (id >= kMouvementLineaire && id <= kMouvementIncurveMoins) Choisir_le_genre(id);
  // The two fades exclude each other.
  if (id == 500 && check_Transparence_evolutive->GetCheck()) check_faire_disparaitre->SetCheck(0);
  if (id == 501 && check_faire_disparaitre->GetCheck()) check_Transparence_evolutive->SetCheck(0);
}

void T_ANIME_MOUVEMENT::Ok() {
  Trec_anime_mouvement& r = rec_anime_mouvement;
  r.genre = Genre();
  r.dupliquer_dans_l_historique = check_dupliquer_dans_l_historique->GetCheck() != 0;
  r.transparence_evolutive = check_Transparence_evolutive->GetCheck() != 0;
  r.faire_disparaitre = check_faire_disparaitre->GetCheck() != 0;
  r.afficher_le_cadre = check_sans_afficher_le_cadre_de_la_selection->GetCheck() != 0;
  // A count of 0 would mean that the animation is turned off, so accepting the dialog stores at
  // least 1. Of all the settings, only this count is written to the registry here.
  nombre_d_intervales_de_progression = std::max(1, Edit_nombre_dimage->Get_num_value());
  RegWritePrivateProfileInt(kSection, kCle, nombre_d_intervales_de_progression);
}

// Expects Ok to have run, since the step count and options come from the globals; the two points
// are those given to the preview.
void T_ANIME_MOUVEMENT::Do_deplacement_selon_un_droite_ou_un_arc(TPoint cible, TCalque* calque) {
  ::Do_deplacement_selon_un_droite_ou_un_arc(fenetre_, calque, cible, Show_dessin_deplacement->point_depart,
                                             Show_dessin_deplacement->point_actuel,
                                             std::max(1, nombre_d_intervales_de_progression), rec_anime_mouvement);
}

// The end point comes before the start point in this parameter list, while the dialog's
// constructor takes the start first. Nothing moves unless the dialog is accepted.
void Deplacement_anime_du_dessin(HWND, TPoint fin, TPoint debut, TPoint cible, TCalque* calque) {
  TDisque_window* w = Disque_window;
  if (w == nullptr || calque == nullptr) return;
  T_ANIME_MOUVEMENT d(w, w, debut, fin);
  if (d.Execdialog(w->hwindow) != IDOK) return;
  d.Do_deplacement_selon_un_droite_ou_un_arc(cible, calque);
}
