// The drawing window's construction click modes: a parallel, a
// perpendicular or a parallelogram on the one selected segment, a guide or
// a pair of mini guides at the click, a square, circle or Phong ball of the
// grid's size, and the hovered-colour readout.

#include <cmath>  // cos, sin, M_PI

#include "foundation/my_math.h"     // DistDroite, projette_droite
#include "foundation/pascal_math.h"  // rnd
#include "foundation/relation.h"    // _10mm_to_log_pouce
#include "foundation/utile.h"       // angle_radian_single
#include "model/calque.h"           // TCalque
#include "model/col_plan.h"         // tcol_plan
#include "model/font_ob2.h"         // elementlist
#include "model/guides.h"           // T_Mini_Guide, T_Guide_couleur, Tcollec_guide
#include "model/tforme_color.h"     // couleur_pinceau_courante
#include "model/tforme_dessin.h"    // Tforme_dessin
#include "model/tool_defaults.h"    // ppr.Rec_grid
#include "platform/gdi/gdi.h"       // GetDC, SetROP2, MoveToEx, LineTo, GetPixel
#include "platform/win/win.h"       // GetKeyState, GetCursorPos
#include "framework/status_line.h"  // Unit_status::Show_this_color_instead
#include "model/view_mapping.h"      // map_mode
#include "view/fenetres_de_couleur.h"  // the CMYK read-out of the captured colour
#include "view/accroche_guides.h"   // dialogue_liste_des_guides
#include "view/disque_window_base.h"
#include "view/outils.h"            // Ttool_drawing, TOutils, curseur_de_la_classe

#include "view/dial_liste_guide_fwd.h"  // TDial_liste_guide
#include "view/numeros_des_commandes.h"  // kCmd...

namespace {

// Step numbers handed to Redraw by the clicks below. They index the string table, the quoted text
// being the entry, so a number may only be reused where that text fits the step.
constexpr std::int32_t kUndoParallele = 1548;      // "La parallèle"
constexpr std::int32_t kUndoPerpendiculaire = 1413;  // "La perpendiculaire"
constexpr std::int32_t kUndoCercle = 1565;         // "Placer un cercle"
constexpr std::int32_t kUndoPhong = 1566;          // "Le Phong"
constexpr std::int32_t kUndoCarre = 1567;          // "Placer un carré"
// Bits of a mouse message's WParam, describing the keys as they were when the message was made;
// maj_ou_ctrl_du_clavier asks the keyboard state instead.
constexpr WPARAM kMK_SHIFT = 0x0004;
constexpr WPARAM kMK_CONTROL = 0x0008;

// GetKeyState sets the high bit while the key is down; the low bit is only the toggle state, hence
// the mask rather than a test against zero.
bool touche_tenue(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

// The fallback for the perpendicular click, used when no touche_maj_ou_ctrl_du_mode is installed.
bool maj_ou_ctrl_du_clavier() {
  return touche_tenue(VK_LSHIFT) || touche_tenue(VK_RSHIFT) || touche_tenue(VK_LCONTROL) ||
         touche_tenue(VK_RCONTROL) || touche_tenue(VK_SHIFT) || touche_tenue(VK_CONTROL);
}

// A line drawn with R2_NOT in the view mapping: drawn twice, it is gone.
class Elastique {
 public:
  // Draws in the view wmsg holds now; the other constructor takes a noted view, for erasing a band
  // after the origin or the zoom has changed.
  explicit Elastique(TDisque_window_base& w) : Elastique(w, w.wmsg.origine, w.wmsg.zoom_coef) {}
  Elastique(TDisque_window_base& w, TPoint origine, double zoom) : w_(w) {
    // Without a window or a device context dc_ stays null, and ligne and the destructor then do
    // nothing, so callers need no test.
    if (w.hwindow == nullptr) return;
    dc_ = GetDC(w.hwindow);
    if (dc_ == nullptr) return;
    map_mode(dc_, client, origine, zoom);
    rop_ = SetROP2(dc_, R2_NOT);
  }
  ~Elastique() {
    if (dc_ == nullptr) return;
    // The former drawing mode goes back before the context is released, since a window class with
    // its own context would keep R2_NOT for later painting.
    SetROP2(dc_, rop_);
    ReleaseDC(w_.hwindow, dc_);
  }
  // A copy would release the same device context twice.
  Elastique(const Elastique&) = delete;
  Elastique& operator=(const Elastique&) = delete;
  void ligne(const TPoint* p, int n) {
    if (dc_ == nullptr || n < 2) return;
    MoveToEx(dc_, p[0].x, p[0].y, nullptr);
    // LineTo leaves out its end pixel, so at a corner the next side starts on a pixel not yet
    // inverted. Were it inverted twice, the corners of a four-point band would show gaps.
    for (int i = 1; i < n; ++i) LineTo(dc_, p[i].x, p[i].y);
  }

 private:
  TDisque_window_base& w_;
  HDC dc_ = nullptr;
  int rop_ = R2_COPYPEN;
};

// The parallel to AB through the point: its two ends.
void parallele(TPoint a, TPoint b, TPoint p, TPoint& depart, TPoint& arrivee) {
  // Shifts both ends by one vector of length d, at right angles to AB. With an angle of 0 and d =
  // 30, theta is a quarter turn, e = 0 and f = -30: A (0,0) and B (100,0) give (0,30) and
  // (100,30). The shift is rounded once and shared, so the copy keeps exactly the length and slope
  // of AB. The sign of d picks the side, so it must not be made absolute.
  const double d = DistDroite(p.x, p.y, Point2D{double(a.x), double(a.y)}, Point2D{double(b.x), double(b.y)});
  const double theta = angle_radian_single(a.x, a.y, b.x, b.y) + M_PI / 2;
  const std::int32_t e = rnd(std::cos(theta) * -d);
  const std::int32_t f = rnd(std::sin(theta) * -d);
  depart = TPoint{a.x + e, a.y - f};
  arrivee = TPoint{b.x + e, b.y - f};
}

// The band just drawn, kept with the view it was drawn in.
void Noter_l_elastique(TDisque_window_base& w, const TPoint* p, std::int32_t n) {
  // No bound is checked: points_de_l_elastique must have room for n points, at most 4 with the
  // callers here.
  for (std::int32_t i = 0; i < n; ++i) w.points_de_l_elastique[i] = p[i];
  w.nombre_de_points_de_l_elastique = n;
  w.origine_de_l_elastique = w.wmsg.origine;
  w.zoom_de_l_elastique = w.wmsg.zoom_coef;
}

}  // namespace

// A static member, so all drawing windows share one colour for their new mini guides.
std::uint32_t TDisque_window_base::couleur_des_minis_guides = 0x0000FF;

// Wipes whichever band is on screen by drawing it a second time, in the view it was noted with.
// The current origin and zoom could map the points to other pixels, which would leave the old band
// and add another. Clearing the flags keeps the next move from erasing a band that is already
// gone.
void TDisque_window_base::Effacer_les_traces_des_modes() {
  if ((bool_parallele_deja_dessiner || bool_perpendiculaire_deja_dessiner || bool_quadrilatere_deja_dessiner) &&
      nombre_de_points_de_l_elastique >= 2) {
    Elastique e(*this, origine_de_l_elastique, zoom_de_l_elastique);
    e.ligne(points_de_l_elastique, nombre_de_points_de_l_elastique);
  }
  bool_parallele_deja_dessiner = bool_perpendiculaire_deja_dessiner = bool_quadrilatere_deja_dessiner = 0;
  nombre_de_points_de_l_elastique = 0;
  Effacer_le_cadre_de_capture();
}

// Leaves its mark on wmsg: the message, the receiver and the converted point stay there for later
// code. The moves call it before building their Elastique, which reads the origin and zoom from
// wmsg.
TPoint TDisque_window_base::Point_du_message(TMessage& msg) {
  wmsg.msg = msg;
  wmsg.receiver = hwindow;
  window_outils->mydptolp(wmsg);
  return wmsg.point;
}

// The position is counted from dec_origine, and posted rather than sent, so the mouse move does
// not wait for the status line.
void TDisque_window_base::Montrer_la_position(TPoint p) {
  HWND status = Unit_status::Fenetre();
  if (status != nullptr)
    PostMessageA(status, WM_ROZO_STATUS_POINT, 0,
                 Point_pour_la_ligne_d_etat(TPoint{p.x - wmsg.dec_origine.x, p.y - wmsg.dec_origine.y}));
}

// Finds the segment AB that the three constructions lean on: the layer must have exactly one
// figure selected, a Tforme_dessin with a node 1. On false, a, b and forme are left untouched.
// Nodes are relative to the figure's origin: at (100,50) with node 1 at (30,40), A is (100,50) and
// B is (130,90). Later nodes are not looked at.
bool TDisque_window_base::Segment_de_reference(TPoint& a, TPoint& b, Tforme_dessin** forme) {
  TCalque* c = calque_actif();
  if (c == nullptr || c->count_sel() != 1) return false;
  auto* f = dynamic_cast<Tforme_dessin*>(c->last_selection());
  if (f == nullptr) return false;
  const TestNode* n = f->Get_elements()->noeud(1);
  if (n == nullptr) return false;
  a = TPoint{f->x, f->y};
  b = TPoint{f->x + n->x, f->y + n->y};
  if (forme != nullptr) *forme = f;
  return true;
}

// ---- the moves: rubber bands ------------------------------------------------------------

void TDisque_window_base::Deplace_dessiner_une_parallele(TMessage& msg) {
  TPoint a, b;
  if (!Segment_de_reference(a, b, nullptr)) return;
  const TPoint p = Point_du_message(msg);
  Elastique e(*this);
  // The old band must be inverted back before parallele overwrites the two points that describe
  // it. These points are shared by the three constructions; the flag says whether this one has a
  // band on screen.
  if (bool_parallele_deja_dessiner) {
    const TPoint vieux[2] = {old_point_perpendicaire_depart, old_point_perpendicaire_arriver};
    e.ligne(vieux, 2);
  }
  parallele(a, b, p, old_point_perpendicaire_depart, old_point_perpendicaire_arriver);
  const TPoint neuf[2] = {old_point_perpendicaire_depart, old_point_perpendicaire_arriver};
  e.ligne(neuf, 2);
  Noter_l_elastique(*this, neuf, 2);
  // Set once the band is drawn, so that the next move, or Effacer_les_traces_des_modes, knows
  // there is one to remove.
  bool_parallele_deja_dessiner = -1;
}

void TDisque_window_base::Deplace_dessiner_une_perpendiculaire(TMessage& msg) {
  TPoint a, b;
  if (!Segment_de_reference(a, b, nullptr)) return;
  const TPoint p = Point_du_message(msg);
  Elastique e(*this);
  if (bool_perpendiculaire_deja_dessiner) {
    const TPoint vieux[2] = {old_point_perpendicaire_depart, old_point_perpendicaire_arriver};
    e.ligne(vieux, 2);
  }
  // Starts on A, so that the foot has a value whatever the projection does.
  Point2D pied{double(a.x), double(a.y)};
  projette_droite(Point2D{double(p.x), double(p.y)}, Point2D{double(a.x), double(a.y)},
                  Point2D{double(b.x), double(b.y)}, pied);
  // The line runs from the foot on AB to the mouse. For AB from (0,0) to (100,0) and the mouse at
  // (40,30), it goes from (40,0) to (40,30).
  old_point_perpendicaire_depart = TPoint{rnd(pied.x), rnd(pied.y)};
  old_point_perpendicaire_arriver = p;
  const TPoint neuf[2] = {old_point_perpendicaire_depart, old_point_perpendicaire_arriver};
  e.ligne(neuf, 2);
  Noter_l_elastique(*this, neuf, 2);
  bool_perpendiculaire_deja_dessiner = -1;
}

void TDisque_window_base::Deplace_dessiner_un_quadrilatere(TMessage& msg) {
  TPoint a, b;
  if (!Segment_de_reference(a, b, nullptr)) return;
  const TPoint p = Point_du_message(msg);
  Elastique e(*this);
  if (bool_quadrilatere_deja_dessiner) {
    // Three sides only, A to the shifted A, across, and down to B: the fourth is the segment
    // itself, already drawn by its figure. Old and new band must list the points in the same order
    // for the inversion to cancel.
    const TPoint vieux[4] = {a, old_point_perpendicaire_depart, old_point_perpendicaire_arriver, b};
    e.ligne(vieux, 4);
  }
  parallele(a, b, p, old_point_perpendicaire_depart, old_point_perpendicaire_arriver);
  const TPoint neuf[4] = {a, old_point_perpendicaire_depart, old_point_perpendicaire_arriver, b};
  e.ligne(neuf, 4);
  Noter_l_elastique(*this, neuf, 4);
  bool_quadrilatere_deja_dessiner = -1;
}

// ---- the clicks ---------------------------------------------------------------------------

namespace {
// A new line from depart to arrivee, added to the layer.
Tforme_dessin* nouvelle_ligne(TCalque* c, TPoint depart, TPoint arrivee) {
  // The figure's origin is the start point and its node is relative to it: from (40,0) to (40,30)
  // the node added is (0,30). Passing arrivee as it stands would shift the line's end by the
  // origin.
  auto* f = new Tforme_dessin(depart.x, depart.y);
  f->Get_elements()->add_ligne(arrivee.x - depart.x, arrivee.y - depart.y);
  f->calcul();
  // The qualified name calls metalist's own insert, even if TCalque overrides it.
  c->metalist::insert(f);
  return f;
}
}  // namespace

void TDisque_window_base::Clic_de_la_souris_pour_une_parallele(TMessage&) {
  TPoint a, b;
  if (!Segment_de_reference(a, b, nullptr)) return;
  // The ends are those of the last move, not of the click's message, so the line lands where the
  // band was shown; a move in this mode must have come first.
  nouvelle_ligne(calque_actif(), old_point_perpendicaire_depart, old_point_perpendicaire_arriver);
  // Cleared before the redraw, so that the next move starts a new band instead of inverting the
  // old one.
  bool_parallele_deja_dessiner = 0;
  Redraw(kUndoParallele);
}

void TDisque_window_base::Clic_de_la_souris_pour_les_perpendiculaires(TMessage&) {
  TPoint a, b;
  if (!Segment_de_reference(a, b, nullptr)) return;
  TCalque* c = calque_actif();
  nouvelle_ligne(c, old_point_perpendicaire_depart, old_point_perpendicaire_arriver);
  bool_perpendiculaire_deja_dessiner = 0;
  const bool touches = touche_maj_ou_ctrl_du_mode != nullptr ? touche_maj_ou_ctrl_du_mode() : maj_ou_ctrl_du_clavier();
  if (touches) {
    // Shift or Ctrl makes the new line the reference of the next perpendicular. The selection is
    // emptied first because Segment_de_reference refuses more than one selected figure.
    c->vide_selection();
    c->select_dernier();
  }
  Redraw(kUndoPerpendiculaire);
}

void TDisque_window_base::Clic_de_la_souris_pour_un_quadrilatere(TMessage&) {
  TPoint a, b;
  Tforme_dessin* f = nullptr;
  if (!Segment_de_reference(a, b, &f)) return;
  elementlist* e = f->Get_elements();
  // Extends the selected figure rather than making a new one. From B the outline goes to the
  // shifted B, then the shifted A, then back to the origin: with A (0,0), B (100,0) and a shift of
  // 30 the nodes are (100,30), (0,30), (0,0). Swapping the first two would cross the sides.
  e->add_ligne(old_point_perpendicaire_arriver.x - f->x, old_point_perpendicaire_arriver.y - f->y);
  e->add_ligne(old_point_perpendicaire_depart.x - f->x, old_point_perpendicaire_depart.y - f->y);
  e->add_ligne(0, 0);
  f->calcul();
  bool_quadrilatere_deja_dessiner = 0;
  Post_Commande(kCmdParallelogramme, 0);
  // String 1550 of the table is the snap-angle menu's "Orthogonal": the
  // step is named here.
  Redraw(-1);
  if (calque_actif() != nullptr && wmsg.col_dessin != nullptr) {
    Selection_changer(true, T_afficher, T_Set_dirty);
    wmsg.col_dessin->Annul_String("Le parallélogramme");
  }
}

namespace {
// The point of wmsg's message, converted and snapped to the current tool's grid.
TPoint point_sur_la_grille(TDisque_window_base& w) {
  w.wmsg.receiver = w.hwindow;
  w.window_outils->mydptolp(w.wmsg);
  TPoint p = w.wmsg.point;
  // With no active tool the converted point is returned unsnapped.
  if (w.window_outils->actif != nullptr) w.window_outils->actif->grid(w.wmsg, p);
  return p;
}
}  // namespace

void TDisque_window_base::Clic_de_la_souris_pour_placer_des_minis_guide(TMessage& msg) {
  wmsg.msg = msg;
  const TPoint p = point_sur_la_grille(*this);
  // Two separate objects at the same point, one for each collection; a missing collection is
  // skipped without holding back the other.
  if (wmsg.colec_guide_verticale != nullptr)
    wmsg.colec_guide_verticale->Insert_guide(new T_Mini_Guide(p.x, p.y, couleur_des_minis_guides), true);
  if (wmsg.colec_guide_horizontale != nullptr)
    wmsg.colec_guide_horizontale->Insert_guide(new T_Mini_Guide(p.x, p.y, couleur_des_minis_guides), true);
  Redraw(-1);
  Selection_changer(true, T_afficher, T_Set_dirty);
}

void TDisque_window_base::add_a_guide(Ttype_du_guide type_du_guide, TPoint point) {
  const bool verticale = type_du_guide == TDGuide_vertical;
  // A type other than vertical or horizontal is ignored, before anything is allocated.
  if (!verticale && type_du_guide != TDGuide_horizontal) return;
  Tcollec_guide* liste = verticale ? wmsg.colec_guide_verticale : wmsg.colec_guide_horizontale;
  if (liste == nullptr) return;
  // A guide keeps one coordinate: a click at (120,80) gives a vertical guide at 120 and a
  // horizontal one at 80.
  liste->Insert_guide(new T_Guide_couleur(verticale ? point.x : point.y), false);
  if (dialogue_liste_des_guides != nullptr) {
    dialogue_liste_des_guides->montrer_le_genre(verticale ? 0 : 1);
    dialogue_liste_des_guides->Fill_liste_guides();
  }
}

void TDisque_window_base::Clic_de_la_souris_pour_placer_un_guide(TMessage& msg) {
  wmsg.msg = msg;
  const TPoint p = point_sur_la_grille(*this);
  // The vertical guide comes second, so an open guide list ends up showing the vertical ones.
  add_a_guide(TDGuide_horizontal, p);
  add_a_guide(TDGuide_vertical, p);
  Redraw(-1);
  Selection_changer(true, T_afficher, T_Set_dirty);
}

void TDisque_window_base::Clic_de_la_souris_pour_placer_un_carre(TMessage& msg) {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  // The point of the last move, which wmsg still holds.
  const TPoint p = point_sur_la_grille(*this);
  const Trec_grid& g = ppr.Rec_grid;
  // The sizes come from the grid's two steps, so the square is a rectangle when they differ.
  const std::int32_t w = _10mm_to_log_pouce(double(g.af_pasx) * 10);
  const std::int32_t h = _10mm_to_log_pouce(double(g.af_pasy) * 10);
  // Ctrl is tested first and wins when Shift is held too. Ball and circle use only the width, and
  // their centre lies half of it from the snapped point on both axes: at (200,100) with w = 50,
  // the centre is (225,125).
  if (msg.WParam & kMK_CONTROL) {
    c->Ds_Add_A_Phong_Light(p.x + w / 2, p.y + w / 2, w, 32, "Phong");
    c->select_dernier();
    Redraw(kUndoPhong);
  } else if (msg.WParam & kMK_SHIFT) {
    // Unlike the ball and the square, the circle is not selected after it is added.
    c->Ds_add_cercle(p.x + w / 2, p.y + w / 2, w, true, couleur_pinceau_courante);
    c->Ds_add_un_nom("Cercle");
    c->Ds_Add_ce_chemin();
    Redraw(kUndoCercle);
  } else {
    c->Ds_add_rectangle(p.x, p.y, w, h, true);
    c->Ds_add_un_nom("Carré");
    // Added before it is selected, so that the square is the one selected.
    c->Ds_Add_ce_chemin();
    c->select_dernier();
    Redraw(kUndoCarre);
  }
}

// The screen behind the program's windows is not readable here: the colour
// is read from the program's own window under the point, as it was last
// painted; outside them there is none.
COLORREF Couleur_sous_le_pointeur(POINT ecran) {
  HWND fenetre = WindowFromPoint(ecran);
  if (fenetre == nullptr) return CLR_INVALID;
  // ScreenToClient rewrites the point in place, and GetDC's context counts from the client corner,
  // so GetPixel needs the converted copy. Over a title bar or border the point falls outside that
  // context and GetPixel gives CLR_INVALID.
  POINT p = ecran;
  ScreenToClient(fenetre, &p);
  HDC dc = GetDC(fenetre);
  if (dc == nullptr) return CLR_INVALID;
  const COLORREF couleur = GetPixel(dc, p.x, p.y);
  ReleaseDC(fenetre, dc);
  return couleur;
}

void TDisque_window_base::Affiche_une_couleur_survoller(TMessage&) {
  if (hwindow != nullptr) curseur_de_la_classe(hwindow, "CURSEUR_PIPETTE");
  POINT ecran{0, 0};
  GetCursorPos(&ecran);
  const COLORREF couleur = Couleur_sous_le_pointeur(ecran);
  // Leaves couleur_survolee as it was, so a later click paints with the last colour that could be
  // read.
  if (couleur == CLR_INVALID) return;
  Unit_status::Show_this_color_instead(couleur);
  couleur_survolee = couleur;
  // The read-out is optional: the callback may be unset.
  if (fenetres_de_couleur.montrer_la_couleur) fenetres_de_couleur.montrer_la_couleur(*this, couleur);
}

// Uses the colour kept by Affiche_une_couleur_survoller rather than reading the screen again, so
// the click applies what was last shown.
void TDisque_window_base::Clic_de_la_souris_pour_la_couleur_survolee() {
  TCalque* c = calque_actif();
  if (c == nullptr || c->col_select == nullptr || couleur_survolee == CLR_INVALID) return;
  bool change = false;
  for (std::int32_t i = 0; i < c->col_select->Count(); ++i)
    if (TForme* f = c->formindex(c->col_select->At(i))) {
      // The fill colour is held in two places, which are set together so that they agree.
      f->couleur_pinceau = couleur_survolee;
      f->brush1.lbColor = couleur_survolee;
      change = true;
    }
  // No undo step is made when no selected index led to a figure.
  if (change) Redraw(kUndoCouleurSurvolee);  // "La couleur survolée"
}
