/*
 * Turns a profile path into the flat drawing of a solid of revolution. The command checks the
 * profile, runs the dialog on the shared rec_revolution and couleur_de_revolution, then builds.
 * The builder projects pairs of neighbouring points onto an axis taken from the profile itself,
 * and Balayage sweeps the segment toward that axis in steps, and on to its mirror image in
 * hemispherical mode. The sweep yields wires, filled quadrilaterals, or dots collected in a single
 * buffered element. A result of -1 means that nothing was added to the layer.
 */
#include "dialogs/revolution.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"        // Get_HLS_RGB, tcolorref_to_hls
#include "foundation/interpolation.h"  // IN_Between_2pt
#include "foundation/my_math.h"        // projette_droite
#include "foundation/pascal_math.h"    // rnd
#include "foundation/uregedit.h"
#include "foundation/utile.h"          // angle_radian, idistance
#include "framework/help_pages.h"      // Show_horloge_curseur
#include "framework/message_box.h"
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "model/calque.h"
#include "model/o_listtabpt.h"
#include "model/noeuds_chemin.h"  // TestNode
#include "model/o_tabpt.h"
#include "model/tforme_buffer.h"
#include "model/tforme_dessin.h"
#include "platform/win/win.h"
#include "view/cadre_de_construction.h"  // kBoiteErreur
#include "view/disque_window.h"

Trec_revolution rec_revolution;
COLORREF couleur_de_revolution = RGB(0, 0, 255);

namespace {

constexpr std::int32_t kErreurRevolution = 8305;  // "Imposible de dessiner une surface de révolution avec ce contour."

TPoint entre(const T2DPOINT& a, const TPoint& b, std::int32_t pas, std::int32_t N) {
  TPoint p{};
  IN_Between_2pt(Point2D{double(a.x), double(a.y)}, Point2D{double(b.x), double(b.y)}, pas, N, &p);
  return p;
}

enum class Regle { incidente, surfacique, volumique, par_facette };

// The state of one build, filled by position in Construire_la_revolution, so the order of the
// members up to centre matters. trame is borrowed: the builder owns it until it goes into the
// layer. cadre starts inside out so that the first dot sets all four sides.
struct Balayage {
  TCalque& c;
  const Trec_revolution& r;
  Regle regle;
  double H, S, incidence;
  TPoint centre;
  tforme_buffer* trame = nullptr;
  TRect cadre{INT_MAX, INT_MAX, INT_MIN + 1, INT_MIN + 1};
  std::int32_t ajoutes = 0;

  // The lightness held between the dialog's minimum and maximum light.
  double corrige_alpha_min_max(double L) const {
    // std::clamp needs a lower bound not above the upper one, so a maximum below the minimum is
    // raised to it: 70 and 40 give 0.70 for every lightness.
    return std::clamp(L, r.lumiere_min / 100.0, std::max(r.lumiere_min, r.lumiere_max) / 100.0);
  }

  COLORREF get_color_for_this_poly(const TPoint& P, const TPoint& Q, std::int32_t b, std::int32_t N) const {
    double L = 0.5, teinte = H, saturation = S;
    switch (regle) {
      // The cosine is brought into the range 0.5 to 1: a cosine of 1 gives 1.0, 0 gives 0.75 and
      // -1 gives 0.5. This rule takes the angle from P to Q, the next one the direction from the
      // profile's centre to P.
      case Regle::incidente: L = (std::cos(incidence + angle_radian(P.x, P.y, Q.x, Q.y)) + 1) / 4 + 0.5; break;
      case Regle::surfacique:
        L = (std::cos(incidence + angle_radian(centre.x, centre.y, P.x, P.y)) + 1) / 4 + 0.5;
        break;
      // Lightness grows toward the axis: with N = 10 it is 0.5 at b = 0, 0.65 at b = 3 and 1.0 at
      // b = 10.
      case Regle::volumique: L = rnd(50 + 50.0 * b / N) / 100.0; break;
      case Regle::par_facette:
        teinte = angle_radian(P.x, P.y, Q.x, Q.y) * 180 / std::numbers::pi;
        saturation = 1;
        break;
    }
    return Get_HLS_RGB(teinte, corrige_alpha_min_max(L), saturation);
  }

  void local_do_revolution_tour(const T2DPOINT& p1, const T2DPOINT& p2, const TPoint& q1, const TPoint& q2,
                                std::int32_t passe, tarray_trame*& rangee) {
    const std::int32_t N = std::max(1, r.etapes);
    const bool filaire = r.filaire != 0, bufferise = trame != nullptr;
    // The row is made in the first pass only and handed back through the reference, so that the
    // mirrored pass adds to the same row. Each pass adds N + 1 dots, hence 2 * N + 2 places for
    // two passes.
    if (bufferise && passe == 0) {
      rangee = new tarray_trame(r.hemispherique ? 2 * N + 2 : N + 1);
      trame->Ajouter_une_rangee(rangee);
    }
    for (std::int32_t n = N; n >= 0; --n) {
      // b counts steps from the profile point (0) to its projection on the axis (N). With N = 3
      // the first pass takes b through 0, 1, 2, 3 and the second through 3, 2, 1, 0, so the sweep
      // goes from the profile across the axis to the mirror image, and the elements are added in
      // that order.
      const std::int32_t b = passe == 0 ? N - n : n;
      const TPoint P = entre(p1, q1, b, N), Q = entre(p2, q2, b, N);
      if (bufferise) {
        const std::int32_t e = idistance(P, Q) / 2;
        cadre.left = std::min(cadre.left, P.x - e);
        cadre.right = std::max(cadre.right, P.x + e);
        cadre.top = std::min(cadre.top, P.y);
        cadre.bottom = std::max(cadre.bottom, P.y + 2 * e);
        if (rangee != nullptr) rangee->add_a_dot(P.x, P.y, e, get_color_for_this_poly(P, Q, b, N));
        continue;
      }
      c.Ds_Start_path(P.x, P.y);
      c.Ds_Add_relative_ligne(Q.x, Q.y, false);
      if (!filaire) {
        const TPoint Q2 = entre(p2, q2, b + 1, N), P2 = entre(p1, q1, b + 1, N);
        c.Ds_Add_relative_ligne(Q2.x, Q2.y, false);
        c.Ds_Add_relative_ligne(P2.x, P2.y, false);
        c.Ds_Close_path();
      }
      c.Ds_Set_Stroke(6);
      // Wire lightness follows n, not b, so it falls from 1.0 to 0.5 within each pass. The
      // dialog's light limits do not apply to wires.
      if (filaire)
        c.Ds_Set_stroke_color(Get_HLS_RGB(H, rnd(50 + 50.0 * n / N) / 100.0, S));
      else
        c.Ds_de_cette_couleur(get_color_for_this_poly(P, Q, b, N));
      c.Ds_Add_ce_chemin();
      ++ajoutes;
    }
  }
};

}  // namespace

namespace {

// The profile's flattened points: its one point array, or, for a path of
// straight lines (which keeps no flattened array), its nodes themselves.
// Empty when it has neither.
std::vector<T2DPOINT> points_du_profil(Tforme_dessin& profil) {
  std::vector<T2DPOINT> points;
  if (o_listtabpt* liste = profil.get_listtabpt()) {
    // Several arrays, or one without points, give an empty result at once; the nodes are tried
    // only when there is no list at all.
    auto* tab = liste->count() == 1 ? dynamic_cast<o_tabpt*>(liste->at_tab(0)) : nullptr;
    if (tab != nullptr && tab->tab != nullptr) points.assign(tab->tab, tab->tab + tab->Npt);
    return points;
  }
  if (!profil.elements->que_des_lignes()) return points;
  for (std::int32_t k = 0; k < profil.elements->count(); ++k)
    if (auto* n = dynamic_cast<TestNode*>(profil.elements->at(k)))
      points.push_back(T2DPOINT{profil.x + n->x, profil.y + n->y});
  return points;
}

}  // namespace

std::int32_t Construire_la_revolution(TCalque& c, Tforme_dessin& profil, const Trec_revolution& r, COLORREF couleur) {
  const std::vector<T2DPOINT> points = points_du_profil(profil);
  const std::int32_t Npt = std::int32_t(points.size());
  if (Npt < 2) return -1;
  const T2DPOINT* tab = points.data();
  double H = 0, L = 0, S = 0;
  tcolorref_to_hls(couleur, H, L, S);
  Regle regle = Regle::incidente;
  // The last flag set wins, so par_facette beats the others; with none set the incident rule
  // holds.
  if (r.incidente) regle = Regle::incidente;
  if (r.surfacique) regle = Regle::surfacique;
  if (r.volumique) regle = Regle::volumique;
  if (r.par_facette) regle = Regle::par_facette;
  TRect cadre_profil = profil.rect;
  Balayage s{c, r, regle, H, S, r.incidence * std::numbers::pi / 180,
             TPoint{(cadre_profil.left + cadre_profil.right) / 2, (cadre_profil.top + cadre_profil.bottom) / 2}};
  const std::int32_t N = std::max(1, r.etapes);
  std::unique_ptr<tforme_buffer> trame;
  // Wires take precedence over the buffer: trame then stays null and the sweep adds paths.
  if (r.bufferise && !r.filaire) {
    trame = std::make_unique<tforme_buffer>(Npt - 1, r.hemispherique ? 2 * N : N, INT_MAX, INT_MAX,
                                            INT_MIN + 1, INT_MIN + 1, KOT_relier_total);
    s.trame = trame.get();
  }
  const T2DPOINT A = tab[0], B = tab[Npt - 2];
  bool produit = false;
  for (std::int32_t i = 1; i < Npt; ++i) {
    Show_horloge_curseur(i * 100 / Npt);
    T2DPOINT p1 = tab[i - 1], p2 = tab[i];
    Point2D a{}, b{};
    if (!projette_droite(A.x, A.y, B.x, B.y, p1.x, p1.y, a) || !projette_droite(A.x, A.y, B.x, B.y, p2.x, p2.y, b))
      continue;
    produit = true;
    const TPoint q1{rnd(a.x), rnd(a.y)}, q2{rnd(b.x), rnd(b.y)};
    tarray_trame* rangee = nullptr;
    s.local_do_revolution_tour(p1, p2, q1, q2, 0, rangee);
    if (r.hemispherique) {
      // Mirror image across the axis, with the projection as midpoint: p1 at (10, 40) and q1 at
      // (10, 25) give (10, 10). Both passes use the same rounded q1 and q2, so the two halves meet
      // on the axis.
      p1 = T2DPOINT{2 * q1.x - p1.x, 2 * q1.y - p1.y};
      p2 = T2DPOINT{2 * q2.x - p2.x, 2 * q2.y - p2.y};
      s.local_do_revolution_tour(p1, p2, q1, q2, 1, rangee);
    }
  }
  Show_horloge_curseur(100);
  if (!produit) return -1;
  if (trame != nullptr) {
    trame->rect = s.cadre;
    // The layer takes over the buffer, which counts as one element because the buffered sweep adds
    // no path of its own.
    c.metalist::insert(trame.release());
    ++s.ajoutes;
  }
  return s.ajoutes;
}

bool Afficher_le_dialogue_revolution(TDisque_window& w) {
  T_revolution_Dialog d(&w);
  return d.Execdialog(w.hwindow) == IDOK;
}

bool do_revolution_tour(TDisque_window& w, TCalque& c) {
  auto* profil = dynamic_cast<Tforme_dessin*>(c.last_selection());
  if (profil == nullptr || profil->elements->count() <= 2 || !profil->fermable()) return false;
  // Tested before the dialog opens, so that the user is not asked for settings that could not be
  // used.
  if (points_du_profil(*profil).size() < 2) return false;
  if (!Afficher_le_dialogue_revolution(w)) return false;
  const std::int32_t avant = c.count();
  const std::int32_t n = Construire_la_revolution(c, *profil, rec_revolution, couleur_de_revolution);
  if (n < 0) {
    MessageBox(w.hwindow, kErreurRevolution, kBoiteErreur);
    return false;
  }
  c.vide_selection();
  // What the build added starts at avant. It takes the place of the profile in the selection,
  // while the profile itself stays in the drawing.
  for (std::int32_t i = avant; i < c.count(); ++i) c.Ajoute_un_index(i);
  c.cherche_le_cadre();
  w.Invalidate();
  return true;
}

T_revolution_Dialog::T_revolution_Dialog(TWinbase* owner) : TaideDialog(owner, "D_REVOLUTION", 1114) {
  num_nombre_d_etape = new TNumEdit_plus_moins(this, 102, 5, 1, 320, 6931);
  radio_Segment_filiaire = new Tradiobutton(this, 103, 6932);
  radio_Surface_pleine = new Tradiobutton(this, 104, 6933);
  radio_lumiere_incidente = new Tradiobutton(this, 105, 6934);
  radio_lumiere_surfacique = new Tradiobutton(this, 109, 6940);
  radio_lumiere_volumique = new Tradiobutton(this, 110, 6941);
  radio_couleur_par_facette = new Tradiobutton(this, 111, 6939);
  check_projection_hemispherique = new Tcheckbox(this, 106, 6935);
  check_Surface_bufferise = new Tcheckbox(this, 108, 6938);
  num_lumiere_max = new TNumEdit_plus_moins(this, 112, 5, 0, 100, 6942);
  num_lumiere_min = new TNumEdit_plus_moins(this, 113, 5, 0, 100, 6942);
  ctrl_angle_incidence = new Trevolution_direction_button(this, 101, 6936);
  color_revolution = new Tcolor_revolution_button(this, 107, 6937);
  TransferBuffer = &rec_revolution;
}

void T_revolution_Dialog::Setupwindow() {
  couleur_de_revolution =
      COLORREF(RegGetPrivateProfileInt("Config Tool", "Révolution couleur", std::int32_t(couleur_de_revolution)));
  TaideDialog::Setupwindow();
  const std::int32_t index = RegGetPrivateProfileInt("Config Tool", "Révolution index", 0);
  Tradiobutton* choisi = index == 1   ? radio_lumiere_surfacique
                         : index == 2 ? radio_lumiere_volumique
                         : index == 4 ? radio_couleur_par_facette
                                      : nullptr;
  // Index 0, or one not listed above, leaves the radios as the base set-up put them. Otherwise the
  // stored choice is applied after that set-up, so it has the last word.
  if (choisi != nullptr) {
    radio_lumiere_incidente->SetCheck(0);
    for (Tradiobutton* b : {radio_lumiere_surfacique, radio_lumiere_volumique, radio_couleur_par_facette})
      b->SetCheck(b == choisi ? -1 : 0);
  }
  if (color_revolution->hwindow != nullptr) InvalidateRect(color_revolution->hwindow, nullptr, FALSE);
  regles();
}

void T_revolution_Dialog::regles() {
  const bool filaire = radio_Segment_filiaire->GetCheck();
  for (std::int32_t id : {105, 109, 110, 111, 108}) Enable_win_item(id, filaire ? 0 : -1);
  // The direction control is shown only for the two rules whose lightness uses the incidence
  // angle.
  const bool direction = !filaire && (radio_lumiere_incidente->GetCheck() || radio_lumiere_surfacique->GetCheck());
  auto montrer = [this](TWinbase* w, bool oui) {
    if (w->hwindow != nullptr) ShowWindow(w->hwindow, oui ? SW_SHOW : SW_HIDE);
  };
  montrer(ctrl_angle_incidence, direction);
  if (direction) {
    Enable_win_item(200, -1);
  } else {
    const bool facette = radio_couleur_par_facette->GetCheck();
    Enable_win_item(200, facette ? 0 : -1);
    montrer(color_revolution, !facette);
  }
}

void T_revolution_Dialog::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  // The choices are stored before the base handler runs, since it may close the dialog and its
  // radios with it. regles runs afterwards only if the window still exists.
  if (id == IDOK) {
    std::int32_t index = 0;
    if (radio_lumiere_incidente->GetCheck()) index = 0;
    if (radio_lumiere_surfacique->GetCheck()) index = 1;
    if (radio_lumiere_volumique->GetCheck()) index = 2;
    if (radio_couleur_par_facette->GetCheck()) index = 4;
    RegWritePrivateProfileInt("Config Tool", "Révolution index", index);
    RegWritePrivateProfileInt("Config Tool", "Révolution couleur", std::int32_t(couleur_de_revolution));
  }
  TaideDialog::WMCOMMAND(msg);
  if (hwindow != nullptr) regles();
}

HCURSOR Tcolor_revolution_button::Get_Cursor() { return Curseur_du_programme("PEINTURE"); }

void Tcolor_revolution_button::WMSet_Painture_Control(TMessage& msg) {
  couleur_de_revolution = COLORREF(msg.LParam);
  Tcolor_degra_button::WMSet_Painture_Control(msg);
}

void T_revolution_Dialog::WMSet_Painture_Control(TMessage& msg) {
  couleur_de_revolution = COLORREF(msg.LParam);
  if (color_revolution->hwindow != nullptr) InvalidateRect(color_revolution->hwindow, nullptr, FALSE);
}

// The drawing window reaches the command through this static pointer, so this must run before the
// command is used.
void Inscrire_la_revolution() { TDisque_window::faire_une_revolution = &do_revolution_tour; }
