/*
 * Runs the modal editors for five kinds of drawing element: hemisphere, moon, ray circle, marine
 * frame and tree. A command takes the last selected element, casts it to the kind its editor
 * expects and opens a dialog, which writes each change straight into the live element and repaints
 * the drawing. A copy made beforehand gives the old values back unless the dialog returns 1, in
 * which case the drawing window records the change under an undo number. Typed notices are
 * swallowed until set-up has filled the fields. A few colours are shared at file level between
 * buttons and dialogs.
 */
#include "dialogs/d_cercle.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <numbers>  // std::numbers::pi

#include "foundation/pascal_math.h"   // rnd
#include "foundation/relation.h"      // _10mm_to_log_pouce, log_pouce_to_10mm
#include "foundation/u_date.h"
#include "foundation/unity.h"         // Convertir_ce_numerique_en_string_separer_par_des_virgules
#include "foundation/wmain_state.h"   // generateur_aleatoire
#include "foundation/wutil_system.h"  // bip
#include "foundation/u_file_select.h" // Affiche_le_dialogue_des_couleur_window
#include "framework/messages_prives.h"
#include "framework/num_edit.h"       // TNumEdit_plus_moins
#include "framework/occupation.h"     // Marque_occupee
#include "framework/status_line.h"    // Unit_status
#include "framework/wcontrol.h"       // Tcheckbox, Tradiobutton, TscrollBar, Tstatic
#include "framework/wmain_services.h" // wmain_MainWindow_invalidate, MainWindow_selection_changer
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/gradient_editor.h"    // T_define_gradian, T_previsu_linear_gradiant
#include "model/tforme_color.h"       // col_point_couleur_degrade
#include "model/tformedk.h"
#include "pictures/drawsym.h"         // rozo_help_twip
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/controls.h"  // SB_THUMBPOSITION, EN_CHANGE
#include "platform/win/win.h"
#include "dialogs/distribution_etoiles.h"  // Inscrire_la_distribution_d_etoiles
#include "dialogs/do_rayon.h"      // Inscrire_les_eventails
#include "dialogs/revolution.h"    // Inscrire_la_revolution
#include "dialogs/u_cycloide.h"    // Inscrire_les_cycloides
#include "dialogs/u_spirographe.h"  // Inscrire_le_spirographe
#include "view/commandes_installees.h"
#include "view/disque_window_fwd.h"          // TDisque_window
#include "view/services_de_la_fenetre.h"  // TServices_de_la_fenetre, Services_de

namespace {

constexpr std::int32_t kUndoEclairage = 1399;  // "Changer l'éclairage de la sphère"
constexpr std::int32_t kUndoRayons = 1714;     // "Éditer les rayons"
constexpr std::int32_t kUndoLune = 1411;       // the moon's name as a tool action
constexpr std::int32_t kTimerLune = 111;
constexpr std::int32_t kUndoCadreMarin = 4235;  // "Cadre marin"
constexpr std::int32_t kUndoArbre = 577;        // "Arbre"

// The program's one random sequence, which the shapes draw from too: seeded
// once at start, and a given seed replays the same walk and dots.
std::int32_t au_hasard(std::int32_t n) { return generateur_aleatoire.Random(n); }

// Writes the value and its unit as one text, so 45 with "°" shows "45°". A null dialog handle
// makes the call do nothing, so labels can be asked for when no window exists.
void etiquette(HWND dlg, std::int32_t id, std::int32_t valeur, const char* unite) {
  if (dlg != nullptr) SetWindowTextA(GetDlgItem(dlg, id), (std::to_string(valeur) + unite).c_str());
}

// An item that the dialog template lacks, or a null dialog, is passed over without effect.
void montrer(HWND dlg, std::int32_t id, bool oui) {
  if (HWND h = dlg != nullptr ? GetDlgItem(dlg, id) : nullptr) ShowWindow(h, oui ? SW_SHOW : SW_HIDE);
}

// A null box counts as unchecked, so callers need no test of their own. Radio buttons go through
// here too, since they are passed as Tcheckbox.
bool coche(const Tcheckbox* c) { return c != nullptr && c->GetCheck(); }

// A typed change in one of the dialog's edits: the dialog hears it as from
// the edit's own notice. True when the command was one.
bool frappe(TWinbase& dialogue, const TMessage& msg, bool pret) {
  // In a WM_COMMAND the high word of WParam holds the notification code and the low word the
  // control's number. The copy sent on keeps the low word alone, so that a handler can switch
  // directly on WParam, as the marine frame does with 100, 102, 300, 302 and 600.
  if (HIWORD(msg.WParam) != EN_CHANGE) return false;
  if (pret) {
    TMessage m = msg;
    m.WParam = LOWORD(msg.WParam);
    dialogue.WMnum_edit_change(m);
  }
  // The answer is true even while the dialog is not ready: the caller then leaves its WMCOMMAND at
  // once, and the notices raised by filling the fields during set-up change nothing in the
  // element.
  return true;
}

// The field of a box changed by its command.
void copier(Tcheckbox* c, bool& champ) { champ = coche(c); }

// A copy of the whole element, kept to give it back on Cancel.
template <class F>
std::unique_ptr<node> copie(F* f) {
  // The copy is owned through its base type, so the code that gives it back casts it to the
  // concrete type again. That cast holds because the copy was cloned from an element of that same
  // type. The element must not be null.
  return std::unique_ptr<node>(f->Clone());
}

// The whole shape as the copy holds it (the assignment keeps the element's
// own pictures and identity: only the edited values are the copy's).
void rendre_la_demisphere(tformedk_demisphere& f, const tformedk_demisphere& a) {
  // Used in both directions: to give a sphere its old values back, and to spread the edited
  // sphere's values over the others of the selection. A field that the dialog learns to edit must
  // be added here, or Cancel would leave it changed and the other spheres would not receive it.
  f.angle_lumiere_horizontal = a.angle_lumiere_horizontal;
  f.angle_lumiere_vertical = a.angle_lumiere_vertical;
  f.pourcent_phong = a.pourcent_phong;
  f.avec_perturbation = a.avec_perturbation;
  f.avec_concentrique = a.avec_concentrique;
  f.avec_paralelle = a.avec_paralelle;
  f.avec_des_lignes_rouges = a.avec_des_lignes_rouges;
  f.avec_des_axes = a.avec_des_axes;
  f.avec_effet_fondu = a.avec_effet_fondu;
  f.number_of_ramdom_pixel = a.number_of_ramdom_pixel;
  f.brush1 = a.brush1;
}

// Null when there is no active layer or nothing is selected in it. The editors accept that null:
// their dynamic_cast gives null again and they return 0 without opening a dialog.
TForme* dernier_element(TServices_de_la_fenetre& w) {
  TCalque* c = w.calque_actif();
  return c != nullptr && c->count_sel() > 0 ? c->last_selection() : nullptr;
}

HWND fenetre(TServices_de_la_fenetre& w) { return w.Poignee(); }

COLORREF couleur_phong = 0;  // the hemisphere button's colour, the last chosen
COLORREF couleur_des_marques = 0, couleur_des_separations = 0;  // kept from one frame to the next

}  // namespace

// ---- the moon's calendar ------------------------------------------------------------------------

double Fraction_du_mois_lunaire(std::int32_t jours, std::int32_t heure) {
  // The sum is made in 64 bits because 25 days are already 2,160,000,000 ms, more than an int32_t
  // can hold.
  const std::int64_t t = std::int64_t(jours) * 86400000LL + std::int64_t(heure) * 3600000LL;
  // The % operator keeps the sign of its left side, so a date before the reference would give a
  // negative remainder. Adding one month and reducing again brings it into 0 up to, but not
  // including, a full month: one day before the reference becomes a month less one day.
  const std::int64_t m = ((t % kMoisSynodiqueMs) + kMoisSynodiqueMs) % kMoisSynodiqueMs;
  return double(m) / double(kMoisSynodiqueMs);
}

// The two scales match the two ranges of the dialog's phase bar: 0 to 100 in simulation, -180 to
// 180 otherwise. A fraction of 0.25 gives 25 in the first and 90 - 180 = -90 in the second; a
// fraction of 0.5 gives 50 and 0.
std::int32_t Phase_de_la_fraction(double fraction, bool simulation) {
  return simulation ? rnd(fraction * 100) : rnd(fraction * 360) - 180;
}

// On false, `phase` is left as it was, so the caller must not use it. The test comes before the
// day count, which therefore gets a day from 1 to 31 and a month from 1 to 12. Hour 24 is
// accepted, as the dialog's hour field goes that far.
bool Phase_de_la_date(const T_DATE& date, bool simulation, std::int32_t& phase) {
  if (date.Jour < 1 || date.Jour > 31 || date.Mois < 1 || date.Mois > 12 || date.Heure < 0 || date.Heure > 24)
    return false;
  // The lunar month is counted from this day at hour 0. A day count of 0 at hour 0 gives the
  // fraction 0, which is phase -180, or 0 in simulation.
  const T_DATE reference{30, 1, 2010, 0};
  phase = Phase_de_la_fraction(Fraction_du_mois_lunaire(Calcule_nb_jour_entre_2_date(reference, date), date.Heure),
                               simulation);
  return true;
}

// ---- the Phong hemisphere ---------------------------------------------------------------------

COLORREF Tcolor_phong_button::get_color() { return couleur_phong; }

// Cancelling the colour dialog leaves everything as it was. The shared colour is set before the
// message goes out, because get_color reads it when the button repaints. The message is posted
// with the colour in LParam, so the parent changes the sphere after this mouse handler has
// returned.
void Tcolor_phong_button::WMRBUTTONUP(TMessage&) {
  COLORREF c = couleur_phong;
  if (!Affiche_le_dialogue_des_couleur_window(hwindow, c)) return;
  couleur_phong = c;
  if (parent != nullptr && parent->hwindow != nullptr)
    PostMessageA(parent->hwindow, WMP_SET_PAINTURE_CONTROL, 0, LPARAM(c));
}

// The button keeps nothing itself: the parent dialog treats this message like a colour picked in
// the button's own dialog and reads the colour from LParam.
void Tcolor_phong_button::WMAttribuer_une_couleur(TMessage& msg) {
  if (parent != nullptr) parent->WMAttribuer_une_couleur(msg);
}

TC_positionnement_Phong::TC_positionnement_Phong(TD_Phong_edit* dialog, std::int32_t id)
    : Tbutton(dialog, id, 0), dialogue_(dialog) {}

void TC_positionnement_Phong::Sous_classement() { installer_proc_color(hwindow); }

// Paints in three layers: the sphere in its current colour, a cross marking where the light
// stands, then random dots standing for the perturbation count. The values are read from the
// dialog's element at each paint, so moving the light needs no more than an invalidation of this
// control.
void TC_positionnement_Phong::Sous_Paint(HDC dc) {
  RECT r{0, 0, 0, 0};
  GetClientRect(hwindow, &r);
  const std::int32_t w = r.right, h = r.bottom;
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  tformedk_demisphere* s = dialogue_->phong_obj;
  if (s != nullptr) {
    // The sphere in its colour, smooth-edged.
    const COLORREF c = s->brush1.lbColor;
    // The Graphics object lives only in this block. It is destroyed before the plain GDI calls
    // below draw on the same device context.
    Gdiplus::Graphics g(dc);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    Gdiplus::SolidBrush fond(Gdiplus::Color(255, GetRValue(c), GetGValue(c), GetBValue(c)));
    Gdiplus::Pen bord(Gdiplus::Color(255, 0, 0, 255), 1.0f);
    g.FillEllipse(&fond, 5.0f, 5.0f, Gdiplus::REAL(w - 10), Gdiplus::REAL(h - 10));
    g.DrawEllipse(&bord, 5.0f, 5.0f, Gdiplus::REAL(w - 10), Gdiplus::REAL(h - 10));
  } else {
    Ellipse(dc, 5, 5, w - 5, h - 5);
  }
  if (s != nullptr && w > 0 && h > 0) {
    // R2_NOT inverts the pixels under the pen, so the cross shows on the white ground and on the
    // sphere whatever its colour. The former mode is put back afterwards, or the drawing that
    // follows on this context would go on inverting.
    const std::int32_t avant = SetROP2(dc, R2_NOT);
    // Angles of 0 to 180 are spread over the full width and height: with a control 200 pixels
    // wide, an angle of 90 puts the vertical line at 100. Deplacement_des_controles makes the
    // opposite conversion from the mouse.
    const std::int32_t lx = s->angle_lumiere_horizontal * w / 180, ly = s->angle_lumiere_vertical * h / 180;
    MoveToEx(dc, lx, 0, nullptr);
    LineTo(dc, lx, h);
    MoveToEx(dc, 0, ly, nullptr);
    LineTo(dc, w, ly);
    SetROP2(dc, avant);
  }
  // Sixteen tries are made per unit of nb_pixel, and a try whose point falls outside the circle is
  // dropped, so fewer dots than tries appear. The test on the radius keeps a control with no size
  // from drawing at all. The dots are drawn afresh at each paint and so differ from one to the
  // next.
  const std::int32_t rayon = std::min(w, h) / 2;
  for (std::int32_t i = 0; rayon > 0 && i < nb_pixel * 16; ++i) {
    const std::int32_t dx = au_hasard(2 * rayon) - rayon, dy = au_hasard(2 * rayon) - rayon;
    if (std::sqrt(double(dx) * dx + double(dy) * dy) < rayon)
      SetPixel(dc, w / 2 + dx, h / 2 + dy, RGB(au_hasard(256), au_hasard(256), au_hasard(256)));
  }
}

// Turns a mouse position into two light angles. With a control 200 pixels wide, x = 50 gives 50 *
// 180 / 200 = 45. The clamp is needed because a captured mouse can go outside the control. A
// control without width or height is left alone, which also avoids a division by zero.
void TC_positionnement_Phong::Deplacement_des_controles(std::int32_t x, std::int32_t y) {
  RECT r{0, 0, 0, 0};
  GetClientRect(hwindow, &r);
  if (r.right <= 0 || r.bottom <= 0) return;
  const std::int32_t hh = std::clamp(x * 180 / std::int32_t(r.right), 0, 180);
  const std::int32_t vv = std::clamp(y * 180 / std::int32_t(r.bottom), 0, 180);
  if (TServices_de_la_fenetre* w = dialogue_->fenetre_du_dessin()) w->Set_dirty();
  HWND d = dialogue_->hwindow;
  // The angles are not written here. They are sent as thumb positions of the two bars, so that the
  // dialog's WMHSCROLL remains the one path that updates the element, the labels and the rest of
  // the selection. SendMessage returns once that is done, hence the repaint below already sees the
  // new angles.
  SendMessageA(d, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, hh), LPARAM(dialogue_->scroll_hori->hwindow));
  SendMessageA(d, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, vv), LPARAM(dialogue_->scroll_verti->hwindow));
  InvalidateRect(hwindow, nullptr, FALSE);
  dialogue_->Invalider_la_selection();
}

void TC_positionnement_Phong::WMLBUTTONDOWN(TMessage& msg) {
  bool_capture = true;
  SetCapture(hwindow);
  // LOWORD and HIWORD give unsigned values. The cast to int16_t brings back the sign, without
  // which a position of -5, possible while the mouse is captured, would read as 65531.
  Deplacement_des_controles(std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam)));
}

void TC_positionnement_Phong::WMLBUTTONUP(TMessage& msg) {
  // A release that did not begin with a press on this control is ignored. Otherwise the point of
  // release is applied as the last position of the drag.
  if (!bool_capture) return;
  bool_capture = false;
  ReleaseCapture();
  Deplacement_des_controles(std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam)));
}

void TC_positionnement_Phong::WMMousemove(TMessage& msg) {
  const std::int32_t x = std::int16_t(LOWORD(msg.LParam)), y = std::int16_t(HIWORD(msg.LParam));
  if (bool_capture) {
    Deplacement_des_controles(x, y);
    return;
  }
  // Without a drag, Ctrl or Shift held over the square moves the light too;
  // with Shift the whole drawing is repainted after it.
  if ((msg.WParam & (MK_CONTROL | MK_SHIFT)) == 0) return;
  RECT r{0, 0, 0, 0};
  GetClientRect(hwindow, &r);
  const POINT p{x, y};
  // Without a capture the point must lie inside the control. With Ctrl or Shift held, the mouse
  // steers the light here with no button pressed.
  if (!PtInRect(&r, p)) return;
  Deplacement_des_controles(x, y);
  if ((msg.WParam & MK_SHIFT) != 0)
    if (TServices_de_la_fenetre* w = dialogue_->fenetre_du_dessin(); w != nullptr && w->Poignee() != nullptr)
      InvalidateRect(w->Poignee(), nullptr, FALSE);
}

// The sphere must not be null, since its colour is read in the body. The layer may be null, and
// then that sphere is the one edited. fenetre_ is null when the owner is not a drawing window, a
// case that Invalider_la_selection provides for.
TD_Phong_edit::TD_Phong_edit(TWinbase* owner, tformedk_demisphere* sphere, TCalque* calque)
    : TaideDialog(owner, "DIALOG_PHONG", 1305),
      phong_obj(sphere),
      fenetre_(dynamic_cast<TServices_de_la_fenetre*>(owner)),
      calque_(calque) {
  scroll_hori = new TscrollBar(this, 100, 6900);
  scroll_verti = new TscrollBar(this, 101, 6901);
  scroll_phong = new TscrollBar(this, 102, 6902);
  static_hori = new Tstatic(this, 200, 0);
  static_verti = new Tstatic(this, 201, 0);
  static_phong = new Tstatic(this, 202, 0);
  Check_perturbation = new Tcheckbox(this, 300, 0);
  Check_concentrique = new Tcheckbox(this, 301, 0);
  Check_paralelle = new Tcheckbox(this, 302, 0);
  Check_avec_effet_fondu = new Tcheckbox(this, 303, 0);
  Check_avec_effet_ligne = new Tcheckbox(this, 304, 0);
  Check_avec_des_axes = new Tcheckbox(this, 305, 0);
  Edit_number_of_ramdom_pixel = new TNumEdit_plus_moins(this, 1001, 4, 0, 4096, 0);
  color_Phong = new Tcolor_phong_button(this, 1000, 6036);
  Positionnement_Phong = new TC_positionnement_Phong(this, 600);
  // Loads the shared colour from this sphere, so the colour button opens on the sphere's fill and
  // not on the colour chosen in an earlier dialog.
  couleur_phong = sphere->brush1.lbColor;
  // Every hemisphere the editor may change, as it is now.
  copies_.push_back({sphere, copie(sphere)});
  // The edited sphere is already in the list, so it is skipped here and appears once. With two
  // hemispheres and another shape selected, the list ends with two entries. The same list serves
  // later as the set of spheres that follow each change, so the elements must stay alive while the
  // dialog is open.
  if (calque_ != nullptr)
    for (std::int32_t i = 0; i < calque_->count_sel(); ++i)
      if (auto* o = dynamic_cast<tformedk_demisphere*>(calque_->formindex(i)); o != nullptr && o != sphere)
        copies_.push_back({o, copie(o)});
}

TD_Phong_edit::~TD_Phong_edit() = default;

void TD_Phong_edit::Restaurer() {
  // Each sphere gets its own copy back, fill included, so spheres that had different settings
  // before the dialog differ again after Cancel.
  for (auto& c : copies_) rendre_la_demisphere(*c.forme, *static_cast<tformedk_demisphere*>(c.avant.get()));
  wmain_MainWindow_invalidate();
}

void TD_Phong_edit::Setupwindow() {
  TaideDialog::Setupwindow();
  // The range is set before the position, so that the position is judged against the right limits:
  // 0 to 180 for the two angles, 0 to 100 for the percentage.
  scroll_hori->SetRange(0, 180);
  scroll_hori->SetPosition(phong_obj->angle_lumiere_horizontal);
  scroll_verti->SetRange(0, 180);
  scroll_verti->SetPosition(phong_obj->angle_lumiere_vertical);
  scroll_phong->SetRange(0, 100);
  scroll_phong->SetPosition(phong_obj->pourcent_phong);
  Check_perturbation->SetCheck(phong_obj->avec_perturbation ? -1 : 0);
  Check_concentrique->SetCheck(phong_obj->avec_concentrique ? -1 : 0);
  Check_paralelle->SetCheck(phong_obj->avec_paralelle ? -1 : 0);
  Check_avec_effet_fondu->SetCheck(phong_obj->avec_effet_fondu ? -1 : 0);
  Check_avec_effet_ligne->SetCheck(phong_obj->avec_des_lignes_rouges ? -1 : 0);
  Check_avec_des_axes->SetCheck(phong_obj->avec_des_axes ? -1 : 0);
  // In the corner of the screen, so that it hides as little of the drawing as it can.
  SetWindowPos(hwindow, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  Edit_number_of_ramdom_pixel->Set_num_value(phong_obj->number_of_ramdom_pixel, false, 0);
  Edit_number_of_ramdom_pixel->Enable_Previent_ton_Parent(true);
  Positionnement_Phong->nb_pixel = phong_obj->number_of_ramdom_pixel;
  etiquettes();
  // Comes last, once the fields hold the element's values: from here on typed changes reach
  // WMnum_edit_change.
  pret_ = true;
}

void TD_Phong_edit::etiquettes() {
  etiquette(hwindow, 200, scroll_hori->GetPosition(), "°");
  etiquette(hwindow, 201, scroll_verti->GetPosition(), "°");
  etiquette(hwindow, 202, scroll_phong->GetPosition(), "%");
}

void TD_Phong_edit::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  if (frappe(*this, msg, pret_)) return;
  TaideDialog::WMCOMMAND(msg);
  // The base handler may have closed the dialog, which leaves hwindow null. The labels and boxes
  // must not be touched after that.
  if (hwindow == nullptr) return;
  etiquettes();
  // Each row ties a box number to the box and to the sphere's field through pointers to members. A
  // further option needs its row here, its box in the constructor, its state in Setupwindow and
  // its field in rendre_la_demisphere.
  struct Boite {
    std::int32_t id;
    Tcheckbox* TD_Phong_edit::*boite;
    bool tformedk_demisphere::*champ;
  };
  static constexpr Boite kBoites[] = {
      {300, &TD_Phong_edit::Check_perturbation, &tformedk_demisphere::avec_perturbation},
      {301, &TD_Phong_edit::Check_concentrique, &tformedk_demisphere::avec_concentrique},
      {302, &TD_Phong_edit::Check_paralelle, &tformedk_demisphere::avec_paralelle},
      {303, &TD_Phong_edit::Check_avec_effet_fondu, &tformedk_demisphere::avec_effet_fondu},
      {304, &TD_Phong_edit::Check_avec_effet_ligne, &tformedk_demisphere::avec_des_lignes_rouges},
      {305, &TD_Phong_edit::Check_avec_des_axes, &tformedk_demisphere::avec_des_axes}};
  for (const Boite& b : kBoites)
    if (b.id == id) {
      // The field is written in the edited sphere first; the call after it then hands the new
      // state to the other selected hemispheres.
      copier(this->*b.boite, phong_obj->*b.champ);
      Appliquer_a_la_selection();
    }
  if (id == 1002) Mouvement_aleatoire();
}

void TD_Phong_edit::WMHSCROLL(TMessage& msg) {
  TaideDialog::WMHSCROLL(msg);
  // The base call comes first so that the bar has its new position when it is read below. LParam
  // holds the handle of the bar that moved, and only that bar's field is written. A drag in the
  // light control arrives by this same way.
  const HWND barre = HWND(msg.LParam);
  if (barre == scroll_hori->hwindow) phong_obj->angle_lumiere_horizontal = std::clamp(scroll_hori->GetPosition(), 0, 180);
  if (barre == scroll_verti->hwindow) phong_obj->angle_lumiere_vertical = std::clamp(scroll_verti->GetPosition(), 0, 180);
  if (barre == scroll_phong->hwindow) phong_obj->pourcent_phong = std::clamp(scroll_phong->GetPosition(), 0, 100);
  etiquettes();
  Appliquer_a_la_selection();
}

void TD_Phong_edit::WMnum_edit_change(TMessage&) {
  phong_obj->number_of_ramdom_pixel = Edit_number_of_ramdom_pixel->Get_num_value();
  // The preview keeps its own count of dots, which must follow the element's field or it would go
  // on painting the old number.
  Positionnement_Phong->nb_pixel = phong_obj->number_of_ramdom_pixel;
  Appliquer_a_la_selection();
}

void TD_Phong_edit::WMSet_Painture_Control(TMessage& msg) {
  couleur_phong = COLORREF(msg.LParam);
  // Only the edited sphere takes the colour: Appliquer_a_la_selection gives each of the other
  // spheres its own brush back. The shared colour is set too, because the button paints from it.
  phong_obj->brush1.lbColor = couleur_phong;
  if (color_Phong->hwindow != nullptr) InvalidateRect(color_Phong->hwindow, nullptr, FALSE);
  Appliquer_a_la_selection();
}

void TD_Phong_edit::WMAttribuer_une_couleur(TMessage& msg) { WMSet_Painture_Control(msg); }

void TD_Phong_edit::Appliquer_a_la_selection() {
  for (auto& c : copies_) {
    tformedk_demisphere* o = c.forme;
    if (o == phong_obj) continue;
    // Everything but the fill: each sphere keeps its own colour and brush.
    const auto sa_brosse = o->brush1;
    // This copies the brush as well, which is why it was saved just before and is put back just
    // after. Swapping these steps would paint the whole selection in one colour.
    rendre_la_demisphere(*o, *phong_obj);
    o->brush1 = sa_brosse;
  }
  if (Positionnement_Phong->hwindow != nullptr) InvalidateRect(Positionnement_Phong->hwindow, nullptr, FALSE);
  Invalider_la_selection();
  MainWindow_selection_changer();
  // One waiting message of the dialog goes through, so that it answers
  // while a heavy drawing repaints.
  if (hwindow != nullptr) {
    // The filter on hwindow also lets messages for the dialog's controls through. The dispatched
    // message can re-enter this dialog and even close it, so code that goes on after this method
    // must test hwindow again, as Mouvement_aleatoire does.
    MSG m;
    if (PeekMessageA(&m, hwindow, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
  }
}

void TD_Phong_edit::Invalider_la_selection() {
  // Repaints just the selection's rectangle when the drawing window is known and has a handle, and
  // otherwise the main window.
  if (fenetre_ != nullptr && fenetre_->Poignee() != nullptr)
    fenetre_->Invalide_seulement_le_rectangle_de_la_selection(true, false);
  else
    wmain_MainWindow_invalidate();
}

// Moves the light in a hundred random steps, each on one of the two angles. It runs in one go
// inside a command, so the bars are repainted by force at each step. The busy mark lasts as long
// as the local object, whichever way the loop ends.
void TD_Phong_edit::Mouvement_aleatoire() {
  const Marque_occupee occupe(kOccupeLecture);
  for (std::int32_t k = 0; k < 100; ++k) {
    std::int32_t& angle =
        au_hasard(2) == 1 ? phong_obj->angle_lumiere_horizontal : phong_obj->angle_lumiere_vertical;
    // The draw goes from 0 to 19, so the step goes from 7 down to (1 - 1.9) * 7 = -6.3. From an
    // angle of 90, a draw of 0 leads to 97 and a draw of 19 to 84. The clamp below keeps the walk
    // within the range of the bars.
    const double pas = (1.0 - au_hasard(20) / 10.0) * 7;
    angle = std::clamp(rnd(angle + pas), 0, 180);
    if (hwindow == nullptr) break;  // the dialog was closed meanwhile
    scroll_hori->SetPosition(phong_obj->angle_lumiere_horizontal);
    scroll_verti->SetPosition(phong_obj->angle_lumiere_vertical);
    for (TscrollBar* barre : {scroll_hori, scroll_verti})
      if (barre->hwindow != nullptr) UpdateWindow(barre->hwindow);
    etiquettes();
    Appliquer_a_la_selection();
  }
}

// The result is the dialog's, or 0 with a beep when the element is not a hemisphere. As the sphere
// already carries the edits when the dialog closes, accepting only needs a Redraw under the undo
// number. A result other than 1 puts the copies back.
std::int32_t Edit_and_show_Change_phong_demisphere(TDisque_window& dessin, TForme* element) {
  TServices_de_la_fenetre& w = Services_de(dessin);
  auto* s = dynamic_cast<tformedk_demisphere*>(element);
  if (s == nullptr) {
    bip();
    return 0;
  }
  TD_Phong_edit d(w.Objet_fenetre(), s, w.calque_actif());
  const std::int32_t r = std::int32_t(d.Execdialog(fenetre(w)));
  if (r == 1) {
    w.Redraw(kUndoEclairage);
  } else {
    d.Restaurer();
  }
  return r;
}

// ---- the moon ---------------------------------------------------------------------------------

TC_preview_positionnement::TC_preview_positionnement(TD_Lune_Reglage* dialog, std::int32_t id)
    : Tbutton(dialog, id, 0), dialogue_(dialog) {}

void TC_preview_positionnement::Sous_classement() { installer_proc_color(hwindow); }

void TC_preview_positionnement::Sous_Paint(HDC dc) {
  RECT r{0, 0, 0, 0};
  GetClientRect(hwindow, &r);
  const std::int32_t w = r.right, h = r.bottom;
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  {
    // The moon, smooth-edged.
    Gdiplus::Graphics g(dc);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    Gdiplus::SolidBrush fond(Gdiplus::Color(255, 0, 255, 255));
    Gdiplus::Pen bord(Gdiplus::Color(255, 0, 255, 0), 1.0f);
    g.FillEllipse(&fond, 40.0f, 40.0f, Gdiplus::REAL(w - 80), Gdiplus::REAL(h - 80));
    g.DrawEllipse(&bord, 40.0f, 40.0f, Gdiplus::REAL(w - 80), Gdiplus::REAL(h - 80));
  }
  const double deg = std::numbers::pi / 180;
  // The phase of -180 to 180 becomes an angle of 180 to 0 degrees, whose cosine goes from -1 to 1.
  // A phase of 90 gives a = 45; in a control 300 pixels wide the ring's centre is then at 71 + 150
  // = 221. The vertical position is found in the same way.
  const std::int32_t a = (180 - dialogue_->scroll_phase->GetPosition()) / 2;
  const std::int32_t b = (180 - dialogue_->scroll_vertigo->GetPosition()) / 2;
  const std::int32_t px = rnd(std::cos(a * deg) * (w / 3)) + w / 2;
  const std::int32_t py = rnd(std::cos(b * deg) * (h / 3)) + h / 2;
  HGDIOBJ pinceau = SelectObject(dc, CreatePen(PS_SOLID, 1, RGB(255, 0, 0)));
  HGDIOBJ brosse = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Ellipse(dc, px - 20, py - 20, px + 20, py + 20);
  SelectObject(dc, brosse);
  // Selecting the former pen hands back the red one, which can be deleted only once it is out of
  // the device context. The brush above is a stock object and needs no deletion.
  DeleteObject(SelectObject(dc, pinceau));
}

// The centre of the control stands for 0 and its edges for -180 and 180: in a control 300 pixels
// wide, x = 225 gives 75 * 180 / 150 = 90. A control too small to have a centre is ignored, which
// keeps the divisor above zero.
void TC_preview_positionnement::Deplacer(std::int32_t x, std::int32_t y) {
  RECT r{0, 0, 0, 0};
  GetClientRect(hwindow, &r);
  const std::int32_t cx = r.right / 2, cy = r.bottom / 2;
  if (cx <= 0 || cy <= 0) return;
  dialogue_->scroll_phase->SetPosition(rnd((x - cx) * 180.0 / cx));
  dialogue_->scroll_vertigo->SetPosition(rnd((y - cy) * 180.0 / cy));
  // Stocker reads the values back from the bars, so what reaches the moon is what the bars report
  // and not the raw result above. Both bars are placed before the first call, so that the labels
  // never show a new phase beside an old height.
  dialogue_->Stocker(dialogue_->scroll_phase);
  dialogue_->Stocker(dialogue_->scroll_vertigo);
}

void TC_preview_positionnement::WMLBUTTONDOWN(TMessage& msg) {
  bool_capture = true;
  SetCapture(hwindow);
  Deplacer(std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam)));
}

void TC_preview_positionnement::WMLBUTTONUP(TMessage&) {
  if (bool_capture) ReleaseCapture();
  bool_capture = false;
}

void TC_preview_positionnement::WMMousemove(TMessage& msg) {
  if (bool_capture) Deplacer(std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam)));
}

TD_Lune_Reglage::TD_Lune_Reglage(TWinbase* owner, tformedk_evolution_lune* lune)
    : ThelpDialog(owner, "DIALOG_LUNE", 1305), lune_obj(lune), avant_(copie(lune)) {
  scroll_phase = new TscrollBar(this, 100, 6903);
  scroll_vertigo = new TscrollBar(this, 101, 6904);
  scroll_fondu = new TscrollBar(this, 102, 6905);
  scroll_rotation = new TscrollBar(this, 103, 0);
  static_phase = new Tstatic(this, 200, 0);
  static_vertigo = new Tstatic(this, 201, 0);
  static_fondu = new Tstatic(this, 202, 0);
  static_rotation = new Tstatic(this, 203, 0);
  check_terre_scanner = new Tcheckbox(this, 300, 0);
  check_byzance = new Tcheckbox(this, 400, 6906);
  check_lune_scanner = new Tcheckbox(this, 401, 6907);
  check_couleur = new Tcheckbox(this, 402, 6908);
  check_total_obscur = new Tcheckbox(this, 403, 6909);
  check_simulation_de_sa_position = new Tcheckbox(this, 404, 6910);
  check_abstrait = new Tcheckbox(this, 405, 6911);
  edit_lune_day = new TNumEdit_plus_moins(this, 601, 2, 1, 31, 0);
  edit_lune_month = new TNumEdit_plus_moins(this, 602, 2, 1, 12, 0);
  edit_lune_year = new TNumEdit_plus_moins(this, 603, 4, 0, 5000, 0);
  edit_lune_hour = new TNumEdit_plus_moins(this, 604, 2, 0, 24, 0);
  static_day_week = new TStatic_center(this, 606, 0);
  preview_positionnement = new TC_preview_positionnement(this, 600);
  new Tgroupebox_round(this, 800, 0);  // "Options"
}

TD_Lune_Reglage::~TD_Lune_Reglage() = default;

void TD_Lune_Reglage::wmdestroy(TMessage& msg) {
  // The timer is stopped while the window still exists, before the base class goes on with its
  // destruction. The flag is cleared in either case, so it never claims a timer for a closed
  // window.
  if (timer_moon && hwindow != nullptr) KillTimer(hwindow, kTimerLune);
  timer_moon = false;
  ThelpDialog::wmdestroy(msg);
}

void TD_Lune_Reglage::Restaurer() {
  // The copy dates from the constructor, before set-up had moved anything. This matters because
  // merely opening the dialog already stores the phase of the current date in the moon. The list
  // covers the fields that the bars and boxes write; a new option must be added to it.
  const auto& a = *static_cast<const tformedk_evolution_lune*>(avant_.get());
  tformedk_evolution_lune& f = *lune_obj;
  f.phase = a.phase;
  f.vertical = a.vertical;
  f.fondu = a.fondu;
  f.rotation = a.rotation;
  f.option_byzance = a.option_byzance;
  f.option_lune_scanner = a.option_lune_scanner;
  f.option_terre_scanner = a.option_terre_scanner;
  f.option_lune_colorer = a.option_lune_colorer;
  f.option_lune_total_obscure = a.option_lune_total_obscure;
  f.option_simuler_sa_position = a.option_simuler_sa_position;
  f.option_abstrait = a.option_abstrait;
  wmain_MainWindow_invalidate();
}

void TD_Lune_Reglage::Setupwindow() {
  ThelpDialog::Setupwindow();
  scroll_phase->SetRange(-180, 180);
  scroll_phase->SetPosition(90);
  scroll_vertigo->SetRange(-180, 180);
  scroll_vertigo->SetPosition(0);
  scroll_fondu->SetRange(0, 100);
  scroll_fondu->SetPosition(10);
  scroll_rotation->SetRange(0, 180);
  scroll_rotation->SetPosition(lune_obj->rotation);
  SetWindowPos(hwindow, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  check_byzance->SetCheck(lune_obj->option_byzance ? -1 : 0);
  check_lune_scanner->SetCheck(lune_obj->option_lune_scanner ? -1 : 0);
  check_terre_scanner->SetCheck(lune_obj->option_terre_scanner ? -1 : 0);
  check_couleur->SetCheck(lune_obj->option_lune_colorer ? -1 : 0);
  check_total_obscur->SetCheck(lune_obj->option_lune_total_obscure ? -1 : 0);
  check_simulation_de_sa_position->SetCheck(lune_obj->option_simuler_sa_position ? -1 : 0);
  check_abstrait->SetCheck(lune_obj->option_abstrait ? -1 : 0);
  // Today, at this hour: the phase of the moment is shown once set-up is over.
  Set_Date_Automaticely_to_today();
  for (TNumEdit_plus_moins* e : {edit_lune_day, edit_lune_month, edit_lune_year, edit_lune_hour})
    e->Enable_Previent_ton_Parent(true);
  // Command 605 computes the phase from the date fields. It is posted, so it is handled after this
  // method has returned, with the dialog marked ready and the bars in their final ranges.
  PostMessageA(hwindow, WM_COMMAND, 605, 0);
  Set_Day_week();
  Ajustement_si_simulation();
  etiquettes();
  // From here on typed dates move the moon, and commands also refresh the weekday and the status
  // line.
  une_initialisation_est_prete = true;
}

void TD_Lune_Reglage::Set_Date_Automaticely_to_today() {
  get_system_date(une_date);
  T_Heure maintenant;
  get_heure(maintenant);
  une_date.Heure = maintenant.Heure;
  edit_lune_day->Set_num_value(une_date.Jour, false, 0);
  edit_lune_month->Set_num_value(une_date.Mois, false, 0);
  edit_lune_year->Set_num_value(une_date.Annee, false, 0);
  edit_lune_hour->Set_num_value(une_date.Heure, false, 0);
}

// The values come in the order day, month, year, hour and are not checked here. The users of this
// date test the ranges themselves before indexing or counting with it.
T_DATE TD_Lune_Reglage::date_tapee() const {
  return T_DATE{edit_lune_day->Get_num_value(), edit_lune_month->Get_num_value(), edit_lune_year->Get_num_value(),
                edit_lune_hour->Get_num_value()};
}

void TD_Lune_Reglage::Set_Day_week() {
  const T_DATE d = date_tapee();
  std::string jour;
  // une_date takes over the typed date only when the day and month are in range. Otherwise it
  // keeps the last good date and the weekday label goes blank.
  if (d.Jour >= 1 && d.Jour <= 31 && d.Mois >= 1 && d.Mois <= 12) {
    une_date.Jour = d.Jour;
    une_date.Mois = d.Mois;
    une_date.Annee = d.Annee;
    jour = Jour_de_la_semaine(une_date).jour;
  }
  if (hwindow != nullptr) static_day_week->SetText(jour.c_str());
}

// The day, month and year shown come from the fields, while the weekday and the day count come
// from une_date. Set_Day_week must therefore have run just before, as it has at each call in this
// dialog. The range test also protects the month table, which is indexed with the month less 1.
void TD_Lune_Reglage::Donner_moi_le_jour_de_la_semaine_dans_la_ligne_des_statuts() {
  const T_DATE d = date_tapee();
  if (d.Mois < 1 || d.Mois > 12 || d.Jour < 1 || d.Jour > 31) return;
  T_DATE aujourd_hui;
  get_system_date(aujourd_hui);
  Unit_status::Show_string("Le " + std::to_string(d.Jour) + " " + table_des_mois[d.Mois - 1].Nom + " " +
                           std::to_string(d.Annee) + " est un " + Jour_de_la_semaine(une_date).jour +
                           " Nombre de jours depuis cette date = " +
                           Convertir_ce_numerique_en_string_separer_par_des_virgules(
                               Calcule_nb_jour_entre_2_date(une_date, aujourd_hui)));
}

// The path from the date to the moon: fields, phase, bar, element. The simulation box chooses the
// scale of the phase, which must agree with the bar's current range. With an impossible date the
// bar and the moon stay as they are and the status line says why.
void TD_Lune_Reglage::Set_lune_move_with_date() {
  Set_Day_week();
  std::int32_t phase = 0;
  if (!Phase_de_la_date(date_tapee(), coche(check_simulation_de_sa_position), phase)) {
    Unit_status::Show_string("Date impossible : le jour va de 1 à 31, le mois de 1 à 12 et l'heure de 0 à 24.");
    return;
  }
  scroll_phase->SetPosition(phase);
  Stocker(scroll_phase);
}

// The one place where a bar's position becomes a field of the moon. Only the field of the given
// bar is written, and then the labels, the drawing and the preview are refreshed. Code that moves
// a bar itself must call this afterwards, as the date and the preview do.
void TD_Lune_Reglage::Stocker(TscrollBar* barre) {
  if (barre == scroll_rotation) lune_obj->rotation = barre->GetPosition();
  if (barre == scroll_phase) lune_obj->phase = barre->GetPosition();
  if (barre == scroll_vertigo) lune_obj->vertical = barre->GetPosition();
  if (barre == scroll_fondu) lune_obj->fondu = barre->GetPosition();
  etiquettes();
  wmain_MainWindow_invalidate();
  if (preview_positionnement->hwindow != nullptr) InvalidateRect(preview_positionnement->hwindow, nullptr, FALSE);
}

void TD_Lune_Reglage::etiquettes() {
  etiquette(hwindow, 200, scroll_phase->GetPosition(), "°");
  etiquette(hwindow, 201, scroll_vertigo->GetPosition(), "°");
  etiquette(hwindow, 202, scroll_fondu->GetPosition(), "%");
  etiquette(hwindow, 203, scroll_rotation->GetPosition(), "°");
}

// Switches the bars between two scales. In simulation the phase goes from 0 to 100 and the
// vertical position is locked on 0 by an empty range; otherwise both go from -180 to 180. The
// items that have no use in simulation are hidden or disabled.
void TD_Lune_Reglage::Ajustement_si_simulation() {
  const bool s = coche(check_simulation_de_sa_position);
  if (s) {
    scroll_phase->SetRange(0, 100);
    scroll_phase->SetPosition(50);
    scroll_vertigo->SetRange(0, 0);
    scroll_vertigo->SetPosition(0);
    scroll_fondu->SetRange(0, 100);
    scroll_fondu->SetPosition(10);
  } else {
    scroll_vertigo->SetRange(-180, 180);
    scroll_vertigo->SetPosition(0);
    scroll_phase->SetRange(-180, 180);
    scroll_phase->SetPosition(0);
  }
  for (std::int32_t id : {101, 102, 202}) montrer(hwindow, id, !s);
  for (std::int32_t id : {501, 502, 201}) Enable_win_item(id, s ? 0 : -1);
  // The phase has to be computed again on the 0 to 100 scale, since the 50 set above is just a
  // starting position. The message re-enters WMCOMMAND, but its case 605 does not come back here,
  // so there is no loop.
  if (s) SendMessageA(hwindow, WM_COMMAND, 605, 0);
  if (preview_positionnement->hwindow != nullptr) InvalidateRect(preview_positionnement->hwindow, nullptr, FALSE);
}

void TD_Lune_Reglage::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  if (frappe(*this, msg, une_initialisation_est_prete)) return;
  if (id == 401) check_byzance->SetCheck(0);  // the scanned picture has no byzantine fade
  ThelpDialog::WMCOMMAND(msg);
  if (hwindow == nullptr) return;
  if (une_initialisation_est_prete) {
    Set_Day_week();
    Donner_moi_le_jour_de_la_semaine_dans_la_ligne_des_statuts();
  }
  etiquettes();
  tformedk_evolution_lune& f = *lune_obj;
  // Tells whether the drawing must be repainted at the end. The date command clears it because
  // Stocker has already asked for the repaint, and starting or stopping the timer changes nothing
  // in the moon yet.
  bool changer = true;
  switch (id) {
    case 300: copier(check_terre_scanner, f.option_terre_scanner); break;
    case 400: copier(check_byzance, f.option_byzance); break;
    case 401: copier(check_lune_scanner, f.option_lune_scanner); break;
    case 402: copier(check_couleur, f.option_lune_colorer); break;
    case 403: copier(check_total_obscur, f.option_lune_total_obscure); break;
    case 405: copier(check_abstrait, f.option_abstrait); break;
    case 404:
      // The base handler has already run, so the box holds its new state, and that state is what
      // Ajustement_si_simulation reads to choose the ranges.
      copier(check_simulation_de_sa_position, f.option_simuler_sa_position);
      Ajustement_si_simulation();
      break;
    case 412:
      if (!timer_moon)
        SetTimer(hwindow, kTimerLune, 111, nullptr);
      else
        KillTimer(hwindow, kTimerLune);
      timer_moon = !timer_moon;
      changer = false;
      break;
    case 505:
      scroll_rotation->SetPosition(90);
      f.rotation = 90;
      break;
    case 605:
      Set_lune_move_with_date();
      changer = false;
      break;
    default: changer = false;
  }
  if (changer) wmain_MainWindow_invalidate();
  // These rules follow the boxes and the fade bar: the colour option and box 300 need the scanned
  // moon, while box 400 needs a fade other than 0 or one of the two scanned pictures. They are
  // applied after each command, whichever it was.
  const bool scannee = coche(check_lune_scanner);
  Enable_win_item(402, scannee ? -1 : 0);
  Enable_win_item(400, (scroll_fondu->GetPosition() != 0 || scannee || coche(check_terre_scanner)) ? -1 : 0);
  Enable_win_item(300, scannee ? -1 : 0);
}

void TD_Lune_Reglage::WMHSCROLL(TMessage& msg) {
  ThelpDialog::WMHSCROLL(msg);
  const HWND h = HWND(msg.LParam);
  for (TscrollBar* b : {scroll_rotation, scroll_phase, scroll_vertigo, scroll_fondu})
    if (b->hwindow == h) Stocker(b);
}

void TD_Lune_Reglage::WMtimer(TMessage& msg) {
  if (msg.WParam != kTimerLune) return;
  // Turns by 5 degrees per tick and starts again before 180: 175 leads to 0, and a bar left at 180
  // leads to 185 % 180 = 5. The result always fits the bar's range of 0 to 180.
  lune_obj->rotation = (scroll_rotation->GetPosition() + 5) % 180;
  scroll_rotation->SetPosition(lune_obj->rotation);
  etiquettes();
  wmain_MainWindow_invalidate();
  // Number 0 matches no case in WMCOMMAND. The message is sent for what that method does around
  // its switch: the weekday, the status line, the labels and the enabled state of the options.
  SendMessageA(hwindow, WM_COMMAND, 0, 0);
}

void TD_Lune_Reglage::WMnum_edit_change(TMessage&) {
  Set_lune_move_with_date();
  Donner_moi_le_jour_de_la_semaine_dans_la_ligne_des_statuts();
}

void TD_Lune_Reglage::WMMousemove(TMessage& msg) {
  ThelpDialog::WMMousemove(msg);
  Set_Day_week();
  Donner_moi_le_jour_de_la_semaine_dans_la_ligne_des_statuts();
}

std::int32_t Edit_and_show_changement_phase_lune(TDisque_window& dessin, TForme* element) {
  TServices_de_la_fenetre& w = Services_de(dessin);
  auto* l = dynamic_cast<tformedk_evolution_lune*>(element);
  if (l == nullptr) {
    bip();
    return 0;
  }
  TD_Lune_Reglage d(w.Objet_fenetre(), l);
  const std::int32_t r = std::int32_t(d.Execdialog(fenetre(w)));
  if (r == 1)
    w.Redraw(kUndoLune);
  else
    d.Restaurer();
  return r;
}

// ---- the ray circle ---------------------------------------------------------------------------

namespace {

void rendre_le_rayon(tformedk_raycircle& f, const tformedk_raycircle& a) {
  f.val_nb_branche = a.val_nb_branche;
  f.val_space_for_ray = a.val_space_for_ray;
  f.choix_du_dessin = a.choix_du_dessin;
  f.bool_multicolor = a.bool_multicolor;
  f.barioler = a.barioler;
  f.bool_effet_escompter = a.bool_effet_escompter;
  f.bool_dessin_etoile_de_carte = a.bool_dessin_etoile_de_carte;
  f.bool_dessin_multiple_coins = a.bool_dessin_multiple_coins;
  f.bool_condition_carre = a.bool_condition_carre;
  f.bool_apparence_du_soleil = a.bool_apparence_du_soleil;
  f.bool_rayon = a.bool_rayon;
  f.bool_sirius = a.bool_sirius;
  f.bool_with_hls = a.bool_with_hls;
  f.bool_with_exp = a.bool_with_exp;
  f.bool_transparence_de_surface = a.bool_transparence_de_surface;
  f.bool_couleurs_passageres = a.bool_couleurs_passageres;
  // The gradient is cloned so that the shape and the kept copy each own one; sharing the pointer
  // would have both free it. A copy without a gradient leaves the shape without one.
  f.col_degra.reset(a.col_degra != nullptr ? a.col_degra->clone() : nullptr);
  // The name belongs to the edited values here, because choosing a style renames the element.
  std::copy(std::begin(a.name), std::end(a.name), std::begin(f.name));
}

// The styles of the ray circle: choosing one clears the others.
void un_seul_style(tformedk_raycircle& f, bool tformedk_raycircle::*garde) {
  // The kept style's own flag is not touched, so the caller sets it itself. With a null `garde` no
  // style is kept and the six flags are cleared, which is how the three plain drawings 301 to 303
  // are chosen.
  for (bool tformedk_raycircle::*s :
       {&tformedk_raycircle::bool_effet_escompter, &tformedk_raycircle::bool_dessin_etoile_de_carte,
        &tformedk_raycircle::bool_dessin_multiple_coins, &tformedk_raycircle::bool_rayon,
        &tformedk_raycircle::bool_sirius, &tformedk_raycircle::bool_apparence_du_soleil})
    if (s != garde) f.*s = false;
}

}  // namespace

TD_Ray_circle::TD_Ray_circle(TWinbase* owner, tformedk_raycircle* forme)
    : TaideDialog(owner, "D_PARAM_RAYCIRCLE", 1305), object_Ray_circle(forme), avant_(copie(forme)) {
  edit_nombre_branche = new TNumEdit_plus_moins(this, 101, 3, 1, 66, 0);
  edit_profondeur = new TNumEdit_plus_moins(this, 102, 3, 1, 100, 0);
  radio_onduler = new Tradiobutton(this, 301, 0);
  radio_rectligne = new Tradiobutton(this, 302, 0);
  radio_tubulaire = new Tradiobutton(this, 303, 0);
  radio_brillant = new Tradiobutton(this, 600, 0);
  radio_etoile = new Tradiobutton(this, 700, 0);
  radio_pastille = new Tradiobutton(this, 702, 0);
  check_de_forme_carre = new Tcheckbox(this, 601, 0);
  check_de_forme_rayon = new Tcheckbox(this, 1005, 0);
  check_de_forme_sirius = new Tcheckbox(this, 1006, 0);
  check_une_transparence_de_surface = new Tcheckbox(this, 1007, 0);
  check_apparence_du_soleil = new Tcheckbox(this, 1008, 0);
  check_multicolor = new Tcheckbox(this, 400, 0);
  check_with_this_definite_color = new Tcheckbox(this, 1000, 0);
  check_hue_lum_sat_variation = new Tcheckbox(this, 1003, 0);
  check_this_variation_is_exponentielle = new Tcheckbox(this, 1004, 0);
  define_gradian = new T_define_gradian(this, 1001, 6411);
  preview = new T_previsu_linear_gradiant(this, 1002, 6375);
  Barioler = new TNumEdit_plus_moins(this, 501, 3, 1, 99, 0);
}

TD_Ray_circle::~TD_Ray_circle() = default;

void TD_Ray_circle::Restaurer() {
  rendre_le_rayon(*object_Ray_circle, *static_cast<const tformedk_raycircle*>(avant_.get()));
  wmain_MainWindow_invalidate();
}

void TD_Ray_circle::Setupwindow() {
  TaideDialog::Setupwindow();
  tformedk_raycircle& f = *object_Ray_circle;
  edit_nombre_branche->Set_num_value(f.val_nb_branche, false, 0);
  edit_profondeur->Set_num_value(f.val_space_for_ray, false, 0);
  edit_nombre_branche->Enable_Previent_ton_Parent(true);
  edit_profondeur->Enable_Previent_ton_Parent(true);
  // The values 0 and 1 have their own buttons, and anything else shows as tubular. This is a first
  // choice, which a special style found below replaces.
  Tradiobutton* vague = f.choix_du_dessin == 0 ? radio_onduler : f.choix_du_dessin == 1 ? radio_rectligne : radio_tubulaire;
  vague->SetCheck(-1);
  check_multicolor->SetCheck(f.bool_multicolor ? -1 : 0);
  check_with_this_definite_color->SetCheck(f.bool_couleurs_passageres ? -1 : 0);
  Tcheckbox* styles[] = {radio_tubulaire, radio_rectligne, radio_onduler, radio_brillant,
                         radio_etoile,    radio_pastille,  check_de_forme_sirius, check_apparence_du_soleil};
  // The first flag set in this order wins. The "Rayon" style is not in the chain: its box is set
  // separately below and leaves the other buttons as they are.
  Tcheckbox* choisi = f.bool_effet_escompter          ? radio_brillant
                      : f.bool_dessin_etoile_de_carte ? radio_etoile
                      : f.bool_dessin_multiple_coins  ? radio_pastille
                      : f.bool_sirius                 ? check_de_forme_sirius
                      : f.bool_apparence_du_soleil    ? check_apparence_du_soleil
                                                      : nullptr;
  // Setting each box of the list, and not just the chosen one, also takes the mark off the wave
  // button checked above.
  if (choisi != nullptr)
    for (Tcheckbox* s : styles) s->SetCheck(s == choisi ? -1 : 0);
  check_de_forme_rayon->SetCheck(f.bool_rayon ? -1 : 0);
  check_une_transparence_de_surface->SetCheck(f.bool_transparence_de_surface ? -1 : 0);
  check_de_forme_carre->SetCheck(f.bool_condition_carre ? -1 : 0);
  // A shape that already has gradient points shows this box checked even if its own flag is off.
  if (f.col_degra != nullptr && f.col_degra->Count() > 0) check_with_this_definite_color->SetCheck(-1);
  check_hue_lum_sat_variation->SetCheck(f.bool_with_hls ? -1 : 0);
  check_this_variation_is_exponentielle->SetCheck(f.bool_with_exp ? -1 : 0);
  Barioler->Set_num_value(f.barioler, false, 0);
  Barioler->Enable_Previent_ton_Parent(true);
  // regles reads the boxes and not the element, so it has to come after they have been filled.
  regles();
  pret_ = true;
}

void TD_Ray_circle::nommer(const char* nom) {
  object_Ray_circle->set_name(nom);
  // Tells the owner window at once that the selection has changed, since the selected element has
  // just taken another name.
  if (parent != nullptr && parent->hwindow != nullptr) SendMessageA(parent->hwindow, WMP_SELECTION_CHANGER, 0, 0);
}

void TD_Ray_circle::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  if (frappe(*this, msg, pret_)) return;
  TaideDialog::WMCOMMAND(msg);
  if (hwindow == nullptr) return;
  tformedk_raycircle& f = *object_Ray_circle;
  using R = tformedk_raycircle;
  bool invalider = true;
  // Shared by the styles chosen through a single box. Unchecking the box only clears its own flag.
  // Checking it clears the other styles and the square condition, then renames the element.
  auto style = [&](bool R::*champ, Tcheckbox* boite, const char* nom) {
    f.*champ = coche(boite);
    if (!(f.*champ)) return false;
    un_seul_style(f, champ);
    f.bool_condition_carre = false;
    nommer(nom);
    return true;
  };
  switch (id) {
    case 301:
    case 302:
    case 303: {
      // The three numbers follow one another, so 301, 302 and 303 give 0, 1 and 2, which serve
      // both as the stored choice and as the index of the name below. Inserting a button between
      // them would break both.
      f.choix_du_dessin = std::uint8_t(id - 301);
      un_seul_style(f, nullptr);
      f.bool_condition_carre = false;
      static const char* kNoms[] = {"Onduler", "Rectiligne", "Tubulaire"};
      nommer(kNoms[id - 301]);
      break;
    }
    case 400:
      copier(check_multicolor, f.bool_multicolor);
      InvalidateRect(hwindow, nullptr, FALSE);
      break;
    case 1000:
      copier(check_with_this_definite_color, f.bool_couleurs_passageres);
      Prendre_le_degrade();
      InvalidateRect(hwindow, nullptr, FALSE);
      break;
    case 600:
      f.bool_effet_escompter = coche(radio_brillant);
      if (f.bool_effet_escompter) {
        un_seul_style(f, &R::bool_effet_escompter);
        // This style is handled apart from the lambda because it keeps the square condition from
        // its box, where the other styles clear it.
        f.bool_condition_carre = coche(check_de_forme_carre);
        nommer("Brillant");
      } else {
        invalider = false;
      }
      break;
    case 601: copier(check_de_forme_carre, f.bool_condition_carre); break;
    case 700: style(&R::bool_dessin_etoile_de_carte, radio_etoile, "Etoile"); break;
    case 702: style(&R::bool_dessin_multiple_coins, radio_pastille, "Pastille"); break;
    case 1005: style(&R::bool_rayon, check_de_forme_rayon, "Rayon"); break;
    case 1006: style(&R::bool_sirius, check_de_forme_sirius, "Sirius"); break;
    case 1008: style(&R::bool_apparence_du_soleil, check_apparence_du_soleil, "Soleil"); break;
    case 1007: copier(check_une_transparence_de_surface, f.bool_transparence_de_surface); break;
    case 1003:
    case 1004:
      copier(check_hue_lum_sat_variation, f.bool_with_hls);
      copier(check_this_variation_is_exponentielle, f.bool_with_exp);
      Prendre_le_degrade();
      break;
    case 502:
      // The message carries no edit number. It needs none, because WMnum_edit_change reads the
      // three fields again whichever of them changed.
      PostMessageA(hwindow, WMP_NUM_EDIT_CHANGE, 0, 0);
      invalider = false;
      break;
    default: invalider = false;
  }
  if (invalider) wmain_MainWindow_invalidate();
  regles();
}

// Works out from the boxes which controls make sense now, and so must run after any change to
// them. With the multicolour box off, for example, W is false: items 500 to 502 are disabled and
// the gradient editor and its preview are hidden.
void TD_Ray_circle::regles() {
  auto c = [](const Tcheckbox* b) { return coche(b); };
  Enable_win_item(1007, c(check_de_forme_sirius) || c(check_apparence_du_soleil) ? -1 : 0);
  Enable_win_item(601, c(radio_brillant) || c(radio_pastille) ? -1 : 0);
  const bool vagues = c(radio_onduler) || c(radio_rectligne) || c(radio_tubulaire) || c(check_de_forme_sirius);
  const bool W = vagues && c(check_multicolor);
  Enable_win_item(102, W || c(check_apparence_du_soleil) ? -1 : 0);
  const bool branches = vagues || c(radio_pastille) || c(check_apparence_du_soleil) || c(check_de_forme_carre) ||
                        c(check_de_forme_rayon);
  Enable_win_item(101, branches ? -1 : 0);
  Enable_win_item(240, branches ? -1 : 0);
  for (std::int32_t id : {500, 501, 502}) Enable_win_item(id, W ? -1 : 0);
  if (Barioler->un_plus_moins != nullptr) Barioler->un_plus_moins->show(W ? SW_SHOW : SW_HIDE);
  // Box 601 serves two styles. Its text says "Inverse" while "Pastille" is chosen and "Carré"
  // otherwise, though it writes the same field in both cases.
  if (hwindow != nullptr) SetWindowTextA(GetDlgItem(hwindow, 601), c(radio_pastille) ? "Inverse" : "Carré");
  const bool pastille_ou_rayon = c(radio_pastille) || c(check_de_forme_rayon);
  Enable_win_item(1000, pastille_ou_rayon ? -1 : 0);
  const bool intermediaires = c(check_with_this_definite_color) && pastille_ou_rayon;
  Enable_win_item(1003, intermediaires ? -1 : 0);
  Enable_win_item(1004, intermediaires ? -1 : 0);
  const bool degrade = c(check_multicolor) && intermediaires;
  montrer(hwindow, 1001, degrade);
  montrer(hwindow, 1002, degrade);
  // Separate from the enabling above: these three boxes are marked gray whenever the multicolour
  // box is off, even if the chosen style would allow them. They must be repainted for the mark to
  // show.
  const bool gris = !c(check_multicolor);
  for (Tcheckbox* b : {check_with_this_definite_color, check_hue_lum_sat_variation, check_this_variation_is_exponentielle}) {
    b->is_gray = gris ? -1 : 0;
    if (b->hwindow != nullptr) InvalidateRect(b->hwindow, nullptr, FALSE);
  }
}

void TD_Ray_circle::WMnum_edit_change(TMessage&) {
  tformedk_raycircle& f = *object_Ray_circle;
  f.barioler = Barioler->Get_num_value();
  f.val_nb_branche = edit_nombre_branche->Get_num_value();
  f.val_space_for_ray = edit_profondeur->Get_num_value();
  wmain_MainWindow_invalidate();
}

void TD_Ray_circle::wmtell_parent_slider_move(TMessage&) { Prendre_le_degrade(); }

void TD_Ray_circle::Prendre_le_degrade() {
  // The gradient being edited is a global list. The shape receives its own clone, so later moves
  // of the sliders do not alter it until this method runs again. With no global list the shape's
  // gradient is dropped.
  object_Ray_circle->col_degra.reset(col_point_couleur_degrade != nullptr ? col_point_couleur_degrade->clone()
                                                                          : nullptr);
  if (T_previsu_linear_gradiant* p = preview) {
    // The preview keeps its own two flags for the way colours are interpolated. They are refreshed
    // here so that it shows the same variation as the boxes.
    p->check_hls = coche(check_hue_lum_sat_variation);
    p->Check_Exp = coche(check_this_variation_is_exponentielle);
    if (p->hwindow != nullptr) InvalidateRect(p->hwindow, nullptr, FALSE);
  }
  wmain_MainWindow_invalidate();
}

std::int32_t Edit_and_param_raycircle(TDisque_window& dessin, TForme* element) {
  TServices_de_la_fenetre& w = Services_de(dessin);
  auto* f = dynamic_cast<tformedk_raycircle*>(element);
  if (f == nullptr) {
    bip();
    return 0;
  }
  TD_Ray_circle d(w.Objet_fenetre(), f);
  const std::int32_t r = std::int32_t(d.Execdialog(fenetre(w)));
  if (r == 1) {
    w.Redraw(kUndoRayons);
    MainWindow_selection_changer();
  } else {
    d.Restaurer();
    // Cancelling also gives the old name back, so the window is told of the selection again, or it
    // could go on showing the name of a style that was tried.
    if (w.Poignee() != nullptr) SendMessageA(w.Poignee(), WMP_SELECTION_CHANGER, 0, 0);
  }
  return r;
}

// ---- the marine frame -------------------------------------------------------------------------

TD_Edit_cadre_marin::TD_Edit_cadre_marin(TWinbase* owner, Tformedk_cadre_marin* cadre)
    : TaideDialog(owner, "DIALOGCADREMARIN", 1304), carte_marine(cadre), avant_(copie(cadre)) {
  radio_centimetric = new Tradiobutton(this, 200, 0);
  edit_centimetric_hori = new TNumEdit_plus_moins(this, 100, 3, 1, 999, 0);
  edit_centimetric_verti = new TNumEdit_plus_moins(this, 102, 3, 1, 999, 0);
  radio_division_imposer = new Tradiobutton(this, 201, 0);
  edit_div_imposer_hori = new TNumEdit_plus_moins(this, 300, 3, 1, 999, 0);
  edit_div_imposer_verti = new TNumEdit_plus_moins(this, 302, 3, 1, 999, 0);
  // The corner button points straight into the element, which must therefore outlive the dialog.
  // The other two point to the file's own variables, so they show the last colours chosen in this
  // dialog rather than those of the frame being edited.
  color_coins = new Tcolor_cadre_marin_button(this, 500, &cadre->Couleur_des_coins);
  color_marque = new Tcolor_cadre_marin_button(this, 501, &couleur_des_marques);
  color_separation = new Tcolor_cadre_marin_button(this, 502, &couleur_des_separations);
  edit_stroke_width_border = new TNumEdit_plus_moins(this, 600, 3, 1, 999, 0);
}

TD_Edit_cadre_marin::~TD_Edit_cadre_marin() = default;

void TD_Edit_cadre_marin::Placer_la_bulle_d_aide(HDC dc) {
  RECT r{};
  GetClientRect(hwindow, &r);
  rect_help = TRect{r.right - 26, r.bottom - 28, r.right, r.bottom};
  rozo_help_twip(dc, rect_help.left, rect_help.top, false);
}

void TD_Edit_cadre_marin::Setupwindow() {
  TaideDialog::Setupwindow();
  // The dialog opens in the mode of imposed divisions, whatever made the frame. The centimetre
  // fields merely start at 10 and leave the frame's size alone until that mode is chosen.
  radio_division_imposer->SetCheck(-1);
  radio_centimetric->SetCheck(0);
  edit_centimetric_hori->Set_num_value(10, false, 0);
  edit_centimetric_verti->Set_num_value(10, false, 0);
  edit_div_imposer_hori->Set_num_value(carte_marine->division_hori, false, 0);
  edit_div_imposer_verti->Set_num_value(carte_marine->division_verti, false, 0);
  // The border is shown in tenths of a millimetre, so 10 means one millimetre, and is converted
  // back to the drawing's units each time it is stored.
  edit_stroke_width_border->Set_num_value(log_pouce_to_10mm(carte_marine->bordure), false, 0);
  bool_modification = true;
  for (TNumEdit_plus_moins* e : {edit_centimetric_hori, edit_centimetric_verti, edit_div_imposer_hori,
                                 edit_div_imposer_verti, edit_stroke_width_border})
    e->Enable_Previent_ton_Parent(true);
  regles();
}

// In centimetre mode one number gives both the size and the divisions along an axis: 12 makes that
// side twelve centimetres long with twelve divisions. calcul() follows because the size has
// changed; the paths that change only the divisions do not call it.
void TD_Edit_cadre_marin::axe(bool horizontal) {
  Tformedk_cadre_marin& f = *carte_marine;
  // A centimetre is a whole number of twips: the sizes need no rounding.
  const std::int32_t u = _10mm_to_log_pouce(100);
  if (horizontal) {
    const std::int32_t cm = edit_centimetric_hori->Get_num_value();
    f.l = u * cm;
    f.division_hori = cm;
  } else {
    const std::int32_t cm = edit_centimetric_verti->Get_num_value();
    f.h = u * cm;
    f.division_verti = cm;
  }
  f.calcul();
}

void TD_Edit_cadre_marin::Appliquer_les_changement() {
  // In centimetre mode both axes are resized. In the other mode the frame keeps its present size
  // and only the numbers of divisions change. The border is applied in both.
  if (coche(radio_centimetric)) {
    axe(true);
    axe(false);
  } else {
    carte_marine->division_hori = edit_div_imposer_hori->Get_num_value();
    carte_marine->division_verti = edit_div_imposer_verti->Get_num_value();
  }
  carte_marine->bordure = _10mm_to_log_pouce(edit_stroke_width_border->Get_num_value());
  wmain_MainWindow_invalidate();
}

void TD_Edit_cadre_marin::Revenir_changement() {
  const auto& a = *static_cast<const Tformedk_cadre_marin*>(avant_.get());
  Tformedk_cadre_marin& f = *carte_marine;
  // The size and divisions come back before calcul(), which must see the old values and not the
  // edited ones.
  f.l = a.l;
  f.h = a.h;
  f.division_hori = a.division_hori;
  f.division_verti = a.division_verti;
  f.bordure = a.bordure;
  f.Couleur_des_coins = a.Couleur_des_coins;
  f.Couleur_des_marques = a.Couleur_des_marques;
  f.Couleur_des_separation = a.Couleur_des_separation;
  f.calcul();
  wmain_MainWindow_invalidate();
}

void TD_Edit_cadre_marin::regles() {
  // Each mode shows its own pair of fields and hides the other pair. The items beside them are
  // enabled or disabled along with the mode.
  const bool cm = coche(radio_centimetric);
  montrer(hwindow, 100, cm);
  montrer(hwindow, 102, cm);
  edit_centimetric_hori->show(cm ? SW_SHOW : SW_HIDE);
  edit_centimetric_verti->show(cm ? SW_SHOW : SW_HIDE);
  edit_div_imposer_hori->show(cm ? SW_HIDE : SW_SHOW);
  edit_div_imposer_verti->show(cm ? SW_HIDE : SW_SHOW);
  for (std::int32_t id : {101, 103}) Enable_win_item(id, cm ? -1 : 0);
  for (std::int32_t id : {301, 303}) Enable_win_item(id, cm ? 0 : -1);
}

void TD_Edit_cadre_marin::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  if (frappe(*this, msg, bool_modification)) return;
  TaideDialog::WMCOMMAND(msg);
  if (hwindow == nullptr) return;
  // Changing the mode applies the fields of the new mode at once, so passing to centimetres
  // resizes the frame before anything is typed. Command 1000 applies the current mode again.
  if (id == 200 || id == 201 || id == 1000) Appliquer_les_changement();
  regles();
}

void TD_Edit_cadre_marin::WMnum_edit_change(TMessage& msg) {
  if (!bool_modification) return;
  // WParam holds the bare number of the edit here, because frappe has taken the notification code
  // away. Another number changes nothing and asks for no repaint.
  switch (std::int32_t(msg.WParam)) {
    case 100: axe(true); break;
    case 102: axe(false); break;
    case 300: carte_marine->division_hori = edit_div_imposer_hori->Get_num_value(); break;
    case 302: carte_marine->division_verti = edit_div_imposer_verti->Get_num_value(); break;
    case 600: carte_marine->bordure = _10mm_to_log_pouce(edit_stroke_width_border->Get_num_value()); break;
    default: return;
  }
  wmain_MainWindow_invalidate();
}

void TD_Edit_cadre_marin::WMSet_Painture_Control(TMessage& msg) {
  // The handle in WParam tells which of the three buttons sent the colour. For the marks and
  // separations both the frame and the file's variable are set: the frame is what gets drawn, the
  // variable is what the button shows.
  const HWND bouton = HWND(msg.WParam);
  const COLORREF c = COLORREF(msg.LParam);
  if (bouton == color_coins->hwindow) carte_marine->Couleur_des_coins = c;
  if (bouton == color_marque->hwindow) carte_marine->Couleur_des_marques = couleur_des_marques = c;
  if (bouton == color_separation->hwindow) carte_marine->Couleur_des_separation = couleur_des_separations = c;
  if (bouton != nullptr) InvalidateRect(bouton, nullptr, FALSE);
  wmain_MainWindow_invalidate();
}

std::int32_t Edit_and_show_cadre_marine(TDisque_window& dessin, TForme* element) {
  TServices_de_la_fenetre& w = Services_de(dessin);
  auto* f = dynamic_cast<Tformedk_cadre_marin*>(element);
  if (f == nullptr) return 0;
  TD_Edit_cadre_marin d(w.Objet_fenetre(), f);
  const std::int32_t r = std::int32_t(d.Execdialog(fenetre(w)));
  if (r == 1)
    w.Redraw(kUndoCadreMarin);
  else
    d.Revenir_changement();
  return r;
}

// ---- the tree ---------------------------------------------------------------------------------

TD_arbre_Reglage::TD_arbre_Reglage(TWinbase* owner, tformedb_arbo* arbre)
    : TaideDialog(owner, "DIALOG_ARBRE", 1305), object_arbre(arbre) {
  scroll_nombre_branche = new TscrollBar(this, 101, 0);
  scroll_profondeur = new TscrollBar(this, 102, 0);
  scroll_angle_variation = new TscrollBar(this, 103, 0);
  scroll_decalage_angulaire = new TscrollBar(this, 104, 0);
  check_en_couleur = new Tcheckbox(this, 301, 0);
  radio_arc_en_ciel = new Tradiobutton(this, 302, 0);
  radio_au_hazard = new Tradiobutton(this, 303, 0);
  check_afficher_les_feuilles = new Tcheckbox(this, 501, 0);
}

void TD_arbre_Reglage::Setupwindow() {
  TaideDialog::Setupwindow();
  tformedb_arbo& a = *object_arbre;
  // Each row gives a bar, its limits and the tree's present value: 1 to 33 branches, a depth of 2
  // to 6, and two angles of 0 to 180 degrees.
  const struct {
    TscrollBar* b;
    std::int32_t mini, maxi, valeur;
  } barres[] = {{scroll_nombre_branche, 1, 33, a.Nb_branche},
                {scroll_profondeur, 2, 6, a.Nb_profondeur},
                {scroll_angle_variation, 0, 180, a.Angle_defaut_possible},
                {scroll_decalage_angulaire, 0, 180, a.Should_be_offseted_by_this_angle}};
  for (const auto& b : barres) {
    b.b->SetRange(b.mini, b.maxi);
    b.b->SetPosition(b.valeur);
  }
  // The four labels have no code of their own here: each posted number makes WMCOMMAND write the
  // label of its bar, after set-up is over.
  for (std::int32_t id = 101; id <= 104; ++id) PostMessageA(hwindow, WM_COMMAND, WPARAM(id), 0);
  check_en_couleur->SetCheck(a.En_couleur ? -1 : 0);
  radio_arc_en_ciel->SetCheck(a.Arc_en_ciel ? -1 : 0);
  // The two buttons show a single field, so one is always the opposite of the other.
  radio_au_hazard->SetCheck(a.Arc_en_ciel ? 0 : -1);
  check_afficher_les_feuilles->SetCheck(a.Afficher_les_feuilles ? -1 : 0);
  Enable_win_item(302, a.En_couleur ? -1 : 0);
  Enable_win_item(303, a.En_couleur ? -1 : 0);
}

void TD_arbre_Reglage::WMHSCROLL(TMessage& msg) {
  TaideDialog::WMHSCROLL(msg);
  const HWND h = HWND(msg.LParam);
  tformedb_arbo& a = *object_arbre;
  // Here each row also points to the tree's field, so the bar that moved writes straight into the
  // element. The posted number then refreshes its label.
  const struct {
    TscrollBar* b;
    std::int32_t* champ;
    std::int32_t id;
  } barres[] = {{scroll_nombre_branche, &a.Nb_branche, 101},
                {scroll_profondeur, &a.Nb_profondeur, 102},
                {scroll_angle_variation, &a.Angle_defaut_possible, 103},
                {scroll_decalage_angulaire, &a.Should_be_offseted_by_this_angle, 104}};
  for (const auto& b : barres)
    if (b.b->hwindow == h) {
      *b.champ = b.b->GetPosition();
      wmain_MainWindow_invalidate();
      PostMessageA(hwindow, WM_COMMAND, WPARAM(b.id), 0);
    }
}

void TD_arbre_Reglage::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  TaideDialog::WMCOMMAND(msg);
  if (hwindow == nullptr) return;
  tformedb_arbo& a = *object_arbre;
  const TscrollBar* barres[] = {scroll_nombre_branche, scroll_profondeur, scroll_angle_variation,
                                scroll_decalage_angulaire};
  // The label's number is the bar's plus 100, so bar 103 writes into item 203. The first two bars
  // are counts and take no unit; the last two are angles and take the degree sign. The test on the
  // range also guards the index into the array.
  if (id >= 101 && id <= 104)
    etiquette(hwindow, id + 100, const_cast<TscrollBar*>(barres[id - 101])->GetPosition(), id >= 103 ? "°" : "");
  bool changer = true;
  switch (id) {
    case 301: a.En_couleur = coche(check_en_couleur); break;
    // Both buttons store the state of the first one. When 303 is chosen the rainbow button is off,
    // so the field becomes false.
    case 302:
    case 303: a.Arc_en_ciel = coche(radio_arc_en_ciel); break;
    case 501: a.Afficher_les_feuilles = coche(check_afficher_les_feuilles); break;
    default: changer = false;
  }
  if (changer) wmain_MainWindow_invalidate();
  Enable_win_item(302, coche(check_en_couleur) ? -1 : 0);
  Enable_win_item(303, coche(check_en_couleur) ? -1 : 0);
}

std::int32_t Edit_and_param_arbre(TDisque_window& dessin, TForme* element) {
  TServices_de_la_fenetre& w = Services_de(dessin);
  auto* a = dynamic_cast<tformedb_arbo*>(element);
  if (a == nullptr) {
    bip();
    return 0;
  }
  // The copy is kept here and not in the dialog. On Cancel only the seven fields that the dialog
  // can write are given back, so a further control needs its field in that list.
  const tformedb_arbo avant = *a;
  TD_arbre_Reglage d(w.Objet_fenetre(), a);
  const std::int32_t r = std::int32_t(d.Execdialog(fenetre(w)));
  if (r != 1) {
    a->Nb_branche = avant.Nb_branche;
    a->Nb_profondeur = avant.Nb_profondeur;
    a->Angle_defaut_possible = avant.Angle_defaut_possible;
    a->Should_be_offseted_by_this_angle = avant.Should_be_offseted_by_this_angle;
    a->En_couleur = avant.En_couleur;
    a->Arc_en_ciel = avant.Arc_en_ciel;
    a->Afficher_les_feuilles = avant.Afficher_les_feuilles;
    wmain_MainWindow_invalidate();
  } else {
    w.Redraw(kUndoArbre);
  }
  return r;
}

// ---- the commands -----------------------------------------------------------------------------

void Inscrire_les_editeurs_de_cercle() {
  Inscrire_le_spirographe();
  Inscrire_les_cycloides();
  Inscrire_la_distribution_d_etoiles();
  Inscrire_la_revolution();
  Inscrire_les_eventails();
  using Editeur = std::int32_t (*)(TDisque_window&, TForme*);
  static constexpr struct {
    std::int32_t id;
    Editeur editeur;
  } kEditeurs[] = {{832, &Edit_and_show_Change_phong_demisphere},
                   {833, &Edit_and_show_changement_phase_lune},
                   {871, &Edit_and_show_cadre_marine},
                   {880, &Edit_and_param_raycircle},
                   {881, &Edit_and_param_arbre}};
  for (const auto& e : kEditeurs) {
    // A number that already has a command is left alone, so calling this function twice adds
    // nothing and a command installed earlier keeps its place.
    if (Commande_installee(e.id) != nullptr) continue;
    const Editeur f = e.editeur;
    // The lambda keeps the editor's address by value. At each call it looks up the last selected
    // element anew, so it acts on the selection of that moment, and it repaints the window whether
    // the edit was accepted, cancelled or refused.
    Commandes_installees().push_back({e.id, e.id, [f](TDisque_window& w, std::int32_t) {
                                        TServices_de_la_fenetre& services = Services_de(w);
                                        f(w, dernier_element(services));
                                        services.Invalidate();
                                      }});
  }
}
