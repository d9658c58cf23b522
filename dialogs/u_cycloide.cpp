/*
 * Builds cycloids, pursuit curves and two circle ornaments as coloured paths or lights in a layer,
 * and runs the two dialogs that redraw the first two while their values change. A change in a
 * dialog reaches `WMCOMMAND`, where `frappe` turns a typed edit into `WMnum_edit_change`; the
 * handler then removes the earlier build, marks the layer, draws again and notes what was added.
 * That order must hold, because `ajouts` can only take away what was noted between a mark and its
 * end. The cycloid dialog works on the global `rec_cycloide`, while the pursuit curve reads its
 * controls afresh for each build. `Inscrire_les_cycloides` has to run before the drawing window
 * can launch any of the four generators.
 */
#include "dialogs/u_cycloide.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "dialogs/bouton_de_positionnement.h"  // TPositionnment
#include "dialogs/generateurs_commun.h"        // Rafraichir_d_un_coup
#include "dialogs/placement_commun.h"         // Fenetre_de_placement
#include "foundation/hls_rvb.h"                // Get_HLS_RGB
#include "foundation/pascal_math.h"            // rnd
#include "foundation/relation.h"               // _10mm_to_log_pouce
#include "framework/help_pages.h"              // Show_horloge_curseur
#include "framework/messages_prives.h"
#include "framework/num_edit.h"
#include "framework/status_line.h"             // Unit_status
#include "framework/wcontrol.h"
#include "model/calque.h"
#include "model/tforme_dessin.h"
#include "platform/win/controls.h"             // EN_CHANGE
#include "platform/win/win.h"
#include "view/figures_inserees.h"             // generateurs_lances
#include "view/services_de_la_fenetre.h"       // TServices_de_la_fenetre::Redraw

// Transfer buffer of the cycloid dialog and the source its builder reads. It outlives the dialog,
// so values must be copied into it before a rebuild.
TRec_cycloide rec_cycloide;

namespace {
constexpr std::int32_t kUndoCycloide = 1831;  // "Insérer un cycloïde"
}  // namespace

namespace {


// Takes tenths of a millimetre. A value held in millimetres is multiplied by 10 first: a centre at
// 100 mm goes in as 1000.
double tw(double dixiemes) { return _10mm_to_log_pouce(dixiemes); }
std::int32_t arrondi(double v) { return rnd(v); }

// Repaints the whole owner at once: `UpdateWindow` does not wait for the queue to run empty, and
// FALSE leaves the background unerased. Without an owner or its window nothing happens.
void rafraichir(TWinbase* owner) {
  if (owner != nullptr && owner->hwindow != nullptr) {
    InvalidateRect(owner->hwindow, nullptr, FALSE);
    UpdateWindow(owner->hwindow);
  }
}

// True means the message was an edit's change and the caller must stop there. It is true even
// while `pret` is false: the edits also send EN_CHANGE when the setup fills them, and a rebuild at
// that moment would read half-filled controls.
bool frappe(TWinbase& d, const TMessage& msg, bool pret) {
  if (HIWORD(msg.WParam) != EN_CHANGE) return false;
  if (pret) {
    TMessage m = msg;
    // WM_COMMAND carries the control's number in the low word and the notice in the high word. The
    // copy keeps the number alone and leaves the caller's message as it was.
    m.WParam = LOWORD(msg.WParam);
    d.WMnum_edit_change(m);
  }
  return true;
}

bool coche(const Tcheckbox* c) { return c != nullptr && c->GetCheck(); }

// One generator for the whole run, seeded at its first use, so the ornaments differ from one run
// to the next.
std::mt19937& hasard() {
  static std::mt19937 g{std::random_device{}()};
  return g;
}
// Both bounds are included: `au_hasard(2000)` gives 0 to 1999. n must be at least 1, or the range
// would be empty.
std::int32_t au_hasard(std::int32_t n) { return std::uniform_int_distribution<std::int32_t>(0, n - 1)(hasard()); }

}  // namespace

// ---- the cycloid ------------------------------------------------------------------------------

std::int32_t Construire_le_cycloide(TCalque& c, const TRec_cycloide& r) {
  const double X0 = tw(10.0 * r.x), Y0 = tw(10.0 * r.y);
  // At least one loop, since N divides the angles and the hue below.
  const std::int32_t N = std::max(1, r.boucles);
  // Points are rounded to whole units from the same angle expression, so neighbouring petals meet
  // on identical corners. The sine is subtracted in `py`, which sets the direction of turning.
  auto px = [&](double rho, double t) { return double(arrondi(X0 + rho * std::cos(t))); };
  auto py = [&](double rho, double t) { return double(arrondi(Y0 - rho * std::sin(t))); };
  // Paths added: eleven for each petal position, so 396 for N = 36, or a single one for the star.
  std::int32_t n = 0;
  if (r.petales) {
    for (std::int32_t j = 0; j < N; ++j) {
      const double t0 = 2 * std::numbers::pi * j / N, t1 = 2 * std::numbers::pi * (j + 1) / N;
      for (std::int32_t k = 0; k <= 10; ++k) {
        // Ring k runs from k tenths of G to k tenths of G + P. With G = 1000 and P = 800, ring 5
        // covers 500 to 900 and ring 6 covers 600 to 1080, so the later ring overlaps the earlier
        // one. At k = 0 both radii are 0 and the four corners fall on the centre.
        const double r1 = tw(k * r.grand_rayon / 10.0), r2 = tw(k * (r.grand_rayon + r.petit_rayon) / 10.0);
        c.Ds_Start_path(px(r1, t0), py(r1, t0));
        c.Ds_Add_relative_spline(px(r1, t1), py(r1, t1));
        c.Ds_Add_relative_spline(px(r2, t1), py(r2, t1));
        c.Ds_Add_relative_spline(px(r2, t0), py(r2, t0));
        c.Ds_Add_relative_spline(px(r1, t0), py(r1, t0));
        const COLORREF couleur = Get_HLS_RGB(360.0 * j / N, 0.5, 1);
        // The exclusive or with white flips all three channels: red (255, 0, 0) gets a cyan
        // outline (0, 255, 255). The fill keeps the plain hue in both cases.
        c.Ds_Set_stroke_color(r.inverser ? couleur ^ RGB(255, 255, 255) : couleur);
        c.Ds_Set_Fill_color(couleur);
        c.Ds_Close_path();
        // The name goes on while the path is still the one under construction, before
        // `Ds_Add_ce_chemin` hands it to the layer.
        if (Tforme_dessin* p = c.Ds_chemin())
          p->set_name("Cycloïde #" + std::to_string(j + 1) + " - " + std::to_string(k + 1));
        c.Ds_Add_ce_chemin();
        ++n;
      }
    }
  } else {
    // Even points lie at G and odd ones at P. j runs up to N itself to come back to the start: for
    // N = 36 the last point, j = 36, is even and at a full turn, hence the first point again.
    for (std::int32_t j = 0; j <= N; ++j) {
      const double rho = tw(j % 2 == 0 ? r.grand_rayon : r.petit_rayon), t = 2 * std::numbers::pi * j / N;
      if (j == 0) c.Ds_Start_path(px(rho, t), py(rho, t));
      c.Ds_Add_relative_spline(px(rho, t), py(rho, t));
    }
    if (Tforme_dessin* p = c.Ds_chemin()) p->set_name("Cycloïde #" + std::to_string(N + 2));
    c.Ds_Add_ce_chemin();
    n = 1;
  }
  return n;
}

Tun_dialog_ajouter_un_cycloide::Tun_dialog_ajouter_un_cycloide(TWinbase* owner, TCalque* calque)
    : ThelpDialog(owner, "CYCLOIDE", 0), un_Calque_actif(calque), ajouts(calque) {
  // The controls are created in the order of the fields of `TRec_cycloide`: P, G, loops, petals,
  // inverse, x, y. Keep both orders in step when adding a value.
  num_petit_rayon = new TNumEdit_plus_moins(this, 1000, 3, 1, 1000, 0);
  num_grand_rayon = new TNumEdit_plus_moins(this, 1001, 3, 1, 1000, 0);
  numerique_nombre_de_petales = new TNumEdit_plus_moins(this, 1002, 3, 3, 120, 0);
  // Two boxes, not radio buttons: side by side in the child list radio
  // buttons would make one group, and the inverse colours, offered only
  // with the petals, would take the petals away.
  check_petale = new Tcheckbox(this, 50, 0);
  check_inversion = new Tcheckbox(this, 51, 0);
  num_position_x = new TNumEdit_plus_moins(this, 1003, 3, 1, 1000, 0);
  num_position_y = new TNumEdit_plus_moins(this, 1004, 3, 1, 1000, 0);
  TransferBuffer = &rec_cycloide;
}

void Tun_dialog_ajouter_un_cycloide::Setupwindow() {
  ThelpDialog::Setupwindow();
  for (TNumEdit_plus_moins* e :
       {num_petit_rayon, num_grand_rayon, numerique_nombre_de_petales, num_position_x, num_position_y})
    e->Enable_Previent_ton_Parent(true);
  Inserer_un_cycloide();
  // An empty command, number 0 with no notice. It runs `WMCOMMAND` once the queue is served, which
  // shows or hides the petal controls to suit the stored choice without building again.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
  // Set last, so that the changes raised while the controls were being filled are swallowed by
  // `frappe`.
  pret_ = true;
}

void Tun_dialog_ajouter_un_cycloide::Inserer_un_cycloide() {
  std::int32_t n = 0;
  if (un_Calque_actif != nullptr) {
    // The former build goes before the mark is taken; otherwise the mark would count paths that
    // are about to disappear.
    ajouts.Retirer();
    un_Calque_actif->vide_selection();
    const std::int32_t avant = ajouts.Marquer();
    n = Construire_le_cycloide(*un_Calque_actif, rec_cycloide);
    ajouts.Noter_depuis(avant);
    Rafraichir_d_un_coup(parent);
    // Posted, not sent: the parent learns of the new selection after this build has returned.
    if (parent != nullptr && parent->hwindow != nullptr) PostMessageA(parent->hwindow, WMP_SELECTION_CHANGER, 0, 0);
  }
  Unit_status::Show_a_message_court("Nombre d'élément =  = (" + std::to_string(n) + ") Ajouter", 0, -1);
}

void Tun_dialog_ajouter_un_cycloide::WMnum_edit_change(TMessage&) {
  // The builder reads `rec_cycloide` and not the controls, so the typed values must be fetched
  // first.
  TransferData(TDirT_GetData);
  Inserer_un_cycloide();
}

void Tun_dialog_ajouter_un_cycloide::WMCOMMAND(TMessage& msg) {
  if (frappe(*this, msg, pret_)) return;
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  ThelpDialog::WMCOMMAND(msg);
  // The base class may have closed the dialog on OK or Annuler; the controls below can no longer
  // be touched then.
  if (hwindow == nullptr) return;
  const bool petales = coche(check_petale);
  Enable_win_item(51, petales ? -1 : 0);
  for (std::int32_t i : {10, 12}) Enable_win_item(i, petales ? -1 : 0);
  numerique_nombre_de_petales->show(petales ? SW_SHOW : SW_HIDE);
  if (HWND h = GetDlgItem(hwindow, 51)) ShowWindow(h, petales ? SW_SHOW : SW_HIDE);
  // A click on a box sends no EN_CHANGE, so the rebuild is started by hand. The empty message is
  // enough, as the handler ignores it.
  if (id == 50 || id == 51) {
    TMessage m{};
    WMnum_edit_change(m);
  }
}

// ---- the pursuit curve ------------------------------------------------------------------------

std::int32_t Cible_du_second_procede(std::int32_t i, std::int32_t n) {
  // Targets are written from 1, hence the subtraction below. With n = 6, chaser 0 reads 4 and
  // pursues chaser 3; with n = 3 that target does not exist, so it pursues chaser 1.
  static constexpr std::int32_t kCibles[12] = {4, 5, 2, 6, 1, 3, 4, 2, 6, 6, 5, 2};
  const std::int32_t t = i >= 0 && i < 12 ? kCibles[i] - 1 : -1;
  // A chaser the table names beyond the n there are: the next one instead.
  return t >= 0 && t < n ? t : (i + 1) % n;
}

namespace {

// Both methods: the chasers on their polygon, then m + 1 rounds of a
// two-segment path per chaser; the methods differ in who chases whom,
// the start angles, the step and the selection.
std::int32_t poursuite(TCalque& c, TCourbe_du_chien v, bool second) {
  // `v` is a copy, so the method called wins over whatever the caller's record says, and the
  // caller's record is unchanged.
  v.second_procede = second;
  const std::int32_t n = std::clamp(v.chiens, 1, 12);  // the tables hold twelve chasers
  const double cx = tw(v.x), cy = tw(v.y), R = tw(v.rayon);
  if (!v.second_procede) c.vide_selection();
  // P holds the positions at the start of a round and Q those at its end. Every chaser aims at
  // where its target stood when the round began, so the order of the inner loop does not matter.
  std::vector<TPoint> P(static_cast<std::size_t>(n)), Q(P.size());
  for (std::int32_t i = 0; i < n; ++i) {
    // The half step turns the polygon by half the angle between two chasers: 30 degrees for six of
    // them.
    const double a = 2 * std::numbers::pi * (i + (v.second_procede && v.rotation ? 0.5 : 0.0)) / n;
    // Centre and offset are rounded apart, so the polygon has the same shape wherever its centre
    // lies.
    P[std::size_t(i)] = TPoint{arrondi(cx) + arrondi(R * std::cos(a)), arrondi(cy) + arrondi(R * std::sin(a))};
  }
  // Ends at n times (rounds + 1): six chasers and 100 rounds give 606 paths.
  std::int32_t ajoutes = 0;
  for (std::int32_t h = 0; h <= v.tours; ++h) {
    // The share of the distance covered in one round, growing with each round. The first method
    // goes from 0.1 and the second from 0.05; both reach 0.25 at h = 100.
    const double t = v.second_procede ? 0.05 + 0.002 * h : 0.1 + 0.0015 * h;
    for (std::int32_t i = 0; i < n; ++i) {
      const TPoint p = P[std::size_t(i)];
      const TPoint T = P[std::size_t(v.second_procede ? Cible_du_second_procede(i, n) : (i + 1) % n)];
      c.Ds_Start_path(p.x, p.y);
      // The first segment is the line of sight to the target, the second comes back along it to
      // the chaser's new position. The many sight lines together outline the curves.
      c.Ds_Add_relative_ligne(T.x, T.y, true);
      const TPoint q{p.x + arrondi((T.x - p.x) * t), p.y + arrondi((T.y - p.y) * t)};
      c.Ds_Add_relative_ligne(q.x, q.y, true);
      if (v.arc_en_ciel) c.Ds_Set_stroke_color(Get_HLS_RGB(360.0 * i / n, 0.5, 1));
      c.Ds_Add_ce_chemin();
      Q[std::size_t(i)] = q;
      ++ajoutes;
    }
    // All chasers move together, once the round is complete.
    P = Q;
  }
  return ajoutes;
}

}  // namespace

std::int32_t Calculer_la_courbe_du_chien_premier_proceder(TCalque& c, const TCourbe_du_chien& v) {
  return poursuite(c, v, false);
}

std::int32_t Calculer_la_courbe_du_chien_second_proceder(TCalque& c, const TCourbe_du_chien& v) {
  return poursuite(c, v, true);
}

std::int32_t Construire_la_courbe_du_chien(TCalque& c, const TCourbe_du_chien& v) {
  return v.second_procede ? Calculer_la_courbe_du_chien_second_proceder(c, v)
                          : Calculer_la_courbe_du_chien_premier_proceder(c, v);
}

Tun_dialog_ajouter_la_courbe_du_chien::Tun_dialog_ajouter_la_courbe_du_chien(TWinbase* owner, TCalque* calque)
    : ThelpDialog(owner, "DO_COURBE_DU_CHIEN", 0), un_Calque_actif(calque), ajouts(calque) {
  bool_radio_courbe_un = new Tradiobutton(this, 1000, 0);
  bool_radio_courbe_deux = new Tradiobutton(this, 1001, 0);
  int_nombre_d_etape = new TNumEdit_plus_moins(this, 1002, 3, 1, 12, 0);
  int_nombre_d_intermediaire = new TNumEdit_plus_moins(this, 1003, 3, 1, 999, 0);
  int_edit_rayon = new TNumEdit_plus_moins(this, 1006, 3, 1, 999, 0);
  position_centre = new TPositionnment(this, 1004, 0);
  check_allow_muticolor = new Tcheckbox(this, 1005, 0);
  check_rotation = new Tcheckbox(this, 1007, 0);
  coordonnex = new TNumEdit_plus_moins(this, 100, 5, -32000, 32000, 0);
  coordonney = new TNumEdit_plus_moins(this, 101, 5, -32000, 32000, 0);
}

void Tun_dialog_ajouter_la_courbe_du_chien::Setupwindow() {
  ThelpDialog::Setupwindow();
  // A fresh record supplies the defaults, so nothing is kept from the last time the dialog was
  // open.
  const TCourbe_du_chien d;
  bool_radio_courbe_un->SetCheck(-1);
  bool_radio_courbe_deux->SetCheck(0);
  int_nombre_d_etape->Set_num_value(d.chiens, false, 0);
  int_nombre_d_intermediaire->Set_num_value(d.tours, false, 0);
  int_edit_rayon->Set_num_value(d.rayon, false, 0);
  check_allow_muticolor->SetCheck(-1);
  coordonnex->Set_num_value(d.x, false, 0);
  coordonney->Set_num_value(d.y, false, 0);
  for (TNumEdit_plus_moins* e : {int_nombre_d_etape, int_nombre_d_intermediaire, int_edit_rayon, coordonnex, coordonney})
    e->Enable_Previent_ton_Parent(true);
  // The half-step turn has no effect in the first method, which is the one chosen at the start.
  Enable_win_item(1007, 0);
  Appliquer_et_positionner_la_courbe_du_chien();
  pret_ = true;
}

// Takes away the last curve and draws another from what the controls show now. There is no
// transfer buffer here.
void Tun_dialog_ajouter_la_courbe_du_chien::Appliquer_et_positionner_la_courbe_du_chien() {
  if (un_Calque_actif == nullptr) return;
  ajouts.Retirer();
  TCourbe_du_chien v;
  v.second_procede = !coche(bool_radio_courbe_un);
  // The limits given to the edits are applied again to the numbers they return, so the builder
  // stays within them whatever has been typed so far.
  v.chiens = std::clamp(int_nombre_d_etape->Get_num_value(), 1, 12);
  v.tours = std::clamp(int_nombre_d_intermediaire->Get_num_value(), 1, 999);
  v.rayon = std::clamp(int_edit_rayon->Get_num_value(), 1, 999);
  v.arc_en_ciel = coche(check_allow_muticolor);
  v.rotation = coche(check_rotation);
  v.x = std::clamp(coordonnex->Get_num_value(), -32000, 32000);
  v.y = std::clamp(coordonney->Get_num_value(), -32000, 32000);
  const std::int32_t avant = ajouts.Marquer();
  if (Construire_la_courbe_du_chien(*un_Calque_actif, v) > 0) rafraichir(parent);
  ajouts.Noter_depuis(avant);
}

void Tun_dialog_ajouter_la_courbe_du_chien::WMnum_edit_change(TMessage&) {
  Appliquer_et_positionner_la_courbe_du_chien();
}

void Tun_dialog_ajouter_la_courbe_du_chien::Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) {
  // Number 1004 is the positioning button, whose point goes into the two centre edits. For another
  // number x and y are left as they came.
  if (id == 1004) {
    x = coordonnex;
    y = coordonney;
  }
}

void Tun_dialog_ajouter_la_courbe_du_chien::Apres_le_positionnement(std::int32_t, bool relache) {
  // The notice is posted to the dialog's own window, so the rebuild waits until the caller has
  // returned.
  if (!relache && hwindow != nullptr) PostMessageA(hwindow, WMP_NUM_EDIT_CHANGE, 0, 0);
}

void Tun_dialog_ajouter_la_courbe_du_chien::WMCOMMAND(TMessage& msg) {
  if (frappe(*this, msg, pret_)) return;
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  // The curve is removed before the base class closes the dialog.
  if (id == IDCANCEL) {
    ajouts.Retirer();
    rafraichir(parent);
  }
  ThelpDialog::WMCOMMAND(msg);
  // OK and Annuler must not reach the rebuild below: after Annuler it would put back the curve
  // just removed.
  if (hwindow == nullptr || id == IDOK || id == IDCANCEL) return;
  if (pret_) Appliquer_et_positionner_la_courbe_du_chien();
  Enable_win_item(1007, coche(bool_radio_courbe_deux) ? -1 : 0);
}

// ---- needles and balls ------------------------------------------------------------------------

std::int32_t Ajouter_cercle_en_forme_de_pin(TCalque& c) {
  // Centre and radius used when nothing is selected.
  double a = 10000, cc = 10000, rho = 5000;
  for (std::int32_t k = 0; k < c.count_sel(); ++k)
    if (TForme* f = c.formindex(k)) {
      TRect r = f->rect;
      a = (double(r.left) + r.right) / 2;
      cc = (double(r.top) + r.bottom) / 2;
      // Distance from the centre to a corner, so the circle passes through the frame's corners: a
      // frame of 600 by 800 gives 500.
      rho = std::hypot(a - r.left, cc - r.top);
    }
  const double deg = std::numbers::pi / 180;
  const std::int32_t longueur = rnd(rho);
  std::int32_t n = 0;
  for (std::int32_t i = 0; i <= 360; i += 10) {
    Show_horloge_curseur(i * 100 / 360);
    const TPoint P{rnd(a) + rnd(std::cos(i * deg) * rho), rnd(cc) - rnd(std::sin(i * deg) * rho)};
    // The tangent is at right angles to the radius. Needles start every 25 units along it, over a
    // length equal to the radius: 201 starting points for 5000.
    const double h = (i + 90) * deg;
    for (std::int32_t d = 0; d <= longueur; d += 25) {
      const TPoint Q{P.x + rnd(std::cos(h) * d), P.y - rnd(std::sin(h) * d)};
      // The two rays lean 30 degrees to either side of the tangent's direction, i + 90.
      for (std::int32_t angle : {i + 120, i + 60}) {
        c.Ds_Start_path(Q.x, Q.y);
        c.Ds_Follow_ray(angle, 1000);
        c.Ds_Set_stroke_color(0x00FF00);
        c.Ds_Add_ce_chemin();
        ++n;
      }
    }
  }
  Show_horloge_curseur(100);
  return n;
}

std::int32_t Some_disposition_around_a_circle_with_phong(TCalque& c) {
  const double deg = std::numbers::pi / 180;
  std::int32_t n = 0;
  for (std::int32_t i = 0; i <= 360; i += 20) {
    Show_horloge_curseur(i * 100 / 360);
    // Distance from the centre, 5500 to 7499, drawn anew for each ball. The radii of 1000 to 1499
    // and the light values of 50 to 99 are drawn the same way.
    const double f = 5500 + au_hasard(2000);
    c.Ds_Add_A_Phong_Light(10000 + rnd(std::cos(i * deg) * f), 10000 - rnd(std::sin(i * deg) * f),
                           1000 + au_hasard(500), 50 + au_hasard(50), "Phong");
    ++n;
  }
  Show_horloge_curseur(100);
  return n;
}

void Inscrire_les_cycloides() {
  // Generic because the two dialogs have different types. The dialog object outlives its window,
  // which lets the cycloid's launcher still question `ajouts` afterwards.
  auto modal = [](auto* d, TWinbase* o) { return std::int32_t(d->Execdialog(o != nullptr ? o->hwindow : nullptr)); };
  generateurs_lances.cycloide = [modal](TWinbase* o, TCalque* c) {
    Tun_dialog_ajouter_un_cycloide d(o, c);
    const std::int32_t r = modal(&d, o);
    // Annuler keeps the build in the layer: it is an undo step too, so
    // that an undo then a redo keeps it (OK's step is the command's).
    if (r != 1 && d.ajouts.nombre() > 0)
      if (TServices_de_la_fenetre* w = Fenetre_de_placement()) w->Redraw(kUndoCycloide);
    return r;
  };
  generateurs_lances.courbe_du_chien = [modal](TWinbase* o, TCalque* c) {
    Tun_dialog_ajouter_la_courbe_du_chien d(o, c);
    return modal(&d, o);
  };
  // The two ornaments take a reference, so the missing layer is ruled out here.
  generateurs_lances.cercle_en_pin = [](TCalque* c) {
    if (c != nullptr) Ajouter_cercle_en_forme_de_pin(*c);
  };
  generateurs_lances.disposition_phong = [](TCalque* c) {
    if (c != nullptr) Some_disposition_around_a_circle_with_phong(*c);
  };
  for (std::int32_t id : {9330, 9466, 499, 406}) Offrir_la_commande_inseree(id);
}
