/*
 * Places lines, rectangles and circles in the current layer from typed coordinates, through three
 * modeless dialogs. Each dialog fills its controls from a global record, reads them back with
 * Lire_les_valeurs, converts the tenths of a millimetre with T and adds the resulting path to the
 * layer, followed by an undo step. The records outlive the dialogs, so the next opening shows the
 * last values. All three share couleur_de_placement, and closing must read the controls before the
 * base class handles the system command.
 */
#include "dialogs/placer_ligne_cercle.h"

#include <cmath>
#include <cstdio>  // snprintf
#include <memory>
#include <numbers>

#include "dialogs/dialogue_attribut.h"  // Valeur_bornee, Activer_le_controle, Montrer_le_controle, Montrer_l_edition
#include "foundation/pascal_math.h"     // pas_round
#include "foundation/relation.h"        // _10mm_to_log_pouce
#include "foundation/utile.h"           // Calcul_rect_pour_cercle_3, distance_2pt
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "framework/wmain_services.h"   // wmain_MainWindow_invalidate
#include "model/calque.h"
#include "model/font_ob2.h"             // polyNode
#include "model/guides.h"               // T_Mini_Guide, Tcollec_guide
#include "model/noeuds_chemin.h"        // cerclenode3pt
#include "model/tforme_dessin.h"
#include "platform/win/menus.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "view/accroche_guides.h"  // La_liste_des_guides_suit
#include "view/services_de_la_fenetre.h"
#include "view/numeros_des_commandes.h"  // kCmd...
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

// Coordinates, diameter and distance are held in tenths of a millimetre, as the edits show them;
// conversion to layer units happens at placement. A diameter of 250 is 25 mm.
TRec_ligne rec_ligne;
TRec_cercle rec_cercle;
TRec_cercle_3 rec_cercle_3;
COLORREF couleur_des_axes = 0x00FF00;
TRozoALigneDialog* dialogue_placer_une_ligne = nullptr;
TCircleDialog* my_dialogue_placer_un_cercle = nullptr;
TCircle_3Point_Dialog* my_dialogue_placer_un_cercle_definit_par_trois_point = nullptr;

namespace {

// Each key is used twice, when the dialog's constructor records the open state and when
// WMSYSCOMMAND reports the closing, so both uses must name the same string.
constexpr const char* kCleLigne = "Placer une ligne";
constexpr const char* kCleCercle = "Placer un cercle";
constexpr const char* kCleCercle3 = "Placer un cercle definie par trois point";

// From tenths of a millimetre to the layer's units. Values from the records go through here before
// they reach the layer, while distances already computed between converted points must not be
// converted again.
std::int32_t T(std::int32_t dixiemes) { return _10mm_to_log_pouce(double(dixiemes)); }

// Coordinates may be negative; the limits of -32000 and 32000 tenths allow 3.2 m on either side of
// the origin.
TNumEdit_plus_moins* coordonnee(TWinbase* d, std::int32_t id) {
  return new TNumEdit_plus_moins(d, id, 5, -32000, 32000, 0);
}

// The last selected element of the layer when it is a path.
Tforme_dessin* chemin_selectionne(TCalque* c) {
  // Gives null for a missing layer, an empty selection or an element that is not a path, so
  // callers need just one test.
  return c != nullptr && c->count_sel() > 0 ? dynamic_cast<Tforme_dessin*>(c->last_selection()) : nullptr;
}

// A path counts as closed when its last node is a polyNode. A path without nodes counts as open,
// and the n > 0 test keeps noeud from being asked for index -1.
bool est_ferme(const Tforme_dessin& f) {
  const std::int32_t n = f.elements->count();
  return n > 0 && dynamic_cast<polyNode*>(f.elements->noeud(n - 1)) != nullptr;
}

// Takes the new colour from LParam into the variable shared by the placement dialogs, then
// repaints the button, which may not have a window yet, and the main window.
void couleur_choisie(TMessage& msg, TWinbase* bouton) {
  couleur_de_placement = COLORREF(msg.LParam);
  if (bouton != nullptr && bouton->hwindow != nullptr) InvalidateRect(bouton->hwindow, nullptr, FALSE);
  wmain_MainWindow_invalidate();
}

}  // namespace

COLORREF Tcolor_axes::get_color() { return couleur_des_axes; }

// ---- TRozoALigneDialog ---------------------------------------------------------------------

TRozoALigneDialog::TRozoALigneDialog(TWinbase* owner) : Taidedlgwindow_mini(owner, "DIAL_PLACE_LIGNE", 0) {
  coordonnex = coordonnee(this, 100);
  coordonney = coordonnee(this, 101);
  coordonnexx = coordonnee(this, 102);
  coordonneyy = coordonnee(this, 103);
  distance = new TNumEdit_plus_moins(this, 104, 4, 0, 9999, 0);
  angle = new TNumEdit_plus_moins(this, 105, 3, 0, 360, 0);
  deux_points = new Tradiobutton(this, 1000, 0);
  angle_distance = new Tradiobutton(this, 1001, 0);
  poursuivre = new Tcheckbox(this, 200, 0);
  debut = new TPositionnment(this, 151, 0);
  fin = new TPositionnment(this, 152, 0);
  couleur = new Tcolor_placement(this, 300, 6036);
  Ecrire_l_etat_du_placement(kCleLigne, true);
}

TRozoALigneDialog::~TRozoALigneDialog() {
  // The global is cleared only if it still points to this object, so destroying an old dialog does
  // not make a newer one unreachable.
  if (dialogue_placer_une_ligne == this) dialogue_placer_une_ligne = nullptr;
}

void TRozoALigneDialog::Setupwindow() {
  Taidedlgwindow_mini::Setupwindow();
  Montrer_les_valeurs();
  // Id 0 matches no case in WMCOMMAND, so it runs just Afficher_le_mode, which sets the controls
  // to the mode shown.
  Post_Commande(0, 0);
}

void TRozoALigneDialog::Montrer_les_valeurs() {
  coordonnex->Set_num_value(rec_ligne.x1, false, 0);
  coordonney->Set_num_value(rec_ligne.y1, false, 0);
  coordonnexx->Set_num_value(rec_ligne.x2, false, 0);
  coordonneyy->Set_num_value(rec_ligne.y2, false, 0);
  distance->Set_num_value(rec_ligne.distance, false, 0);
  angle->Set_num_value(rec_ligne.angle, false, 0);
  poursuivre->SetCheck(rec_ligne.poursuivre ? -1 : 0);
  // The two radio buttons are set as opposites from one flag, so exactly one is checked whatever
  // the record holds.
  deux_points->SetCheck(rec_ligne.deux_points ? -1 : 0);
  angle_distance->SetCheck(rec_ligne.deux_points ? 0 : -1);
}

void TRozoALigneDialog::Lire_les_valeurs() {
  rec_ligne.x1 = Valeur_bornee(coordonnex);
  rec_ligne.y1 = Valeur_bornee(coordonney);
  rec_ligne.x2 = Valeur_bornee(coordonnexx);
  rec_ligne.y2 = Valeur_bornee(coordonneyy);
  rec_ligne.distance = Valeur_bornee(distance);
  rec_ligne.angle = Valeur_bornee(angle);
  rec_ligne.poursuivre = poursuivre->GetCheck();
  // The mode is read from the angle button alone, as in Afficher_le_mode, so the stored mode and
  // the displayed one agree.
  rec_ligne.deux_points = !angle_distance->GetCheck();
}

bool TRozoALigneDialog::Placer_un_rectangle() {
  // Read before the layer test, so the typed values are kept in the record even when there is no
  // layer to draw on.
  Lire_les_valeurs();
  TCalque* c = Calque_de_placement();
  if (c == nullptr) return false;
  if (rec_ligne.x1 == rec_ligne.x2 && rec_ligne.y1 == rec_ligne.y2) {
    Signaler_des_coordonnees_identiques(hwindow);
    return false;
  }
  // The rectangle takes an origin and a size, not two corners: (100, 50) and (300, 150) give the
  // origin (100, 50) and the size 200 by 100, in tenths before conversion. A second point left of
  // or above the first gives negative sizes.
  c->Ds_add_rectangle(T(rec_ligne.x1), T(rec_ligne.y1), T(rec_ligne.x2 - rec_ligne.x1), T(rec_ligne.y2 - rec_ligne.y1),
                      true);
  c->Ds_de_cette_couleur(couleur_de_placement);
  c->Ds_Add_ce_chemin();
  Terminer_le_placement(c, "Le rectangle");
  return true;
}

bool TRozoALigneDialog::Placer_une_ligne() {
  Lire_les_valeurs();
  TCalque* c = Calque_de_placement();
  if (c == nullptr) return false;
  const TPoint a{T(rec_ligne.x1), T(rec_ligne.y1)}, b{T(rec_ligne.x2), T(rec_ligne.y2)};
  if (rec_ligne.poursuivre) {
    // With a path selected, the new segment is added to it and the typed start point is not used.
    // Otherwise a new path starts at that point.
    if (Tforme_dessin* f = chemin_selectionne(c)) {
      // Nodes are stored relative to the path's origin, hence the subtraction: with the origin at
      // (1000, 1000), the point (1500, 1200) becomes the node (500, 200).
      f->elements->add_ligne(b.x - f->x, b.y - f->y);
      f->calcul();
    } else {
      c->Ds_Start_path(a.x, a.y);
      c->Ds_Add_ligne(b.x - a.x, b.y - a.y);
      c->Ds_de_cette_couleur(couleur_de_placement);
      c->Ds_Add_ce_chemin();
    }
  } else {
    // Two equal points make no segment; by angle and distance the end is
    // computed, whatever the disabled end edits hold.
    if (rec_ligne.deux_points && a.x == b.x && a.y == b.y) {
      Signaler_des_coordonnees_identiques(hwindow);
      return false;
    }
    c->Ds_Start_path(a.x, a.y);
    if (rec_ligne.deux_points) {
      c->Ds_Add_ligne(b.x - a.x, b.y - a.y);
    } else {
      // Degrees become radians, and the sine is subtracted because y grows downwards: an angle of
      // 90 puts the end straight above the start. Despite its name, the call below receives the
      // end point itself, while Ds_Add_ligne receives an offset from the start.
      const double d = T(rec_ligne.distance), r = rec_ligne.angle * std::numbers::pi / 180;
      c->Ds_Add_relative_ligne(a.x + d * std::cos(r), a.y - d * std::sin(r));
    }
    c->Ds_de_cette_couleur(couleur_de_placement);
    c->Ds_Add_ce_chemin();
  }
  // The last argument is false just when the continue box is ticked and the last selected element
  // is a path, as after a segment was added to a selected path.
  Terminer_le_placement(c, "La ligne", !rec_ligne.poursuivre || chemin_selectionne(c) == nullptr);
  if (rec_ligne.poursuivre) {
    // The end becomes the next start, so a polyline needs one new point per press: after (0, 0) to
    // (100, 50) the edits show (100, 50) and (0, 0).
    rec_ligne.x1 = rec_ligne.x2;
    rec_ligne.y1 = rec_ligne.y2;
    rec_ligne.x2 = rec_ligne.y2 = 0;
    Montrer_les_valeurs();
  }
  return true;
}

// Closes the selected path and fills it with the placement colour. It does not test whether the
// path is closed already; it relies on Afficher_le_mode to disable button 10 then.
bool TRozoALigneDialog::Cloturer_le_polygone() {
  TCalque* c = Calque_de_placement();
  Tforme_dessin* f = chemin_selectionne(c);
  if (f == nullptr) return false;
  f->Add_poly();
  f->brush1.lbColor = couleur_de_placement;
  f->calcul();
  Enregistrer_le_placement("La clôture");
  return true;
}

// Switches the controls between two points and angle with distance. It runs after nearly every
// command, because a placement or a selection change can also alter what button 10 may do.
void TRozoALigneDialog::Afficher_le_mode() {
  const bool deux = !angle_distance->GetCheck();
  Activer_le_controle(hwindow, 102, deux);
  Activer_le_controle(hwindow, 103, deux);
  Montrer_le_controle(hwindow, 152, deux);
  // The up-down arrows are windows of their own, so disabling the edits does not remove them; they
  // are hidden separately, if they exist.
  for (TNumEdit_plus_moins* e : {coordonnexx, coordonneyy})
    if (e->un_plus_moins != nullptr && e->un_plus_moins->hwindow != nullptr)
      ShowWindow(e->un_plus_moins->hwindow, deux ? SW_SHOW : SW_HIDE);
  Montrer_le_controle(hwindow, 500, deux);
  Montrer_le_controle(hwindow, 501, deux);
  for (std::int32_t id : {400, 401, 502}) Activer_le_controle(hwindow, id, !deux);
  Montrer_l_edition(angle, !deux);
  Montrer_l_edition(distance, !deux);
  // Rectangle, continue and close all need a typed second point, so the angle mode disables them.
  for (std::int32_t id : {6, 200, 10}) Activer_le_controle(hwindow, id, deux);
  if (deux) {
    Tforme_dessin* f = chemin_selectionne(Calque_de_placement());
    // Overrides the state just given to button 10: closing needs a selected path that is still
    // open and has at least three nodes.
    Activer_le_controle(hwindow, 10, f != nullptr && f->elements->count() > 2 && !est_ferme(*f));
  }
}

void TRozoALigneDialog::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  if (hwindow == nullptr) return;
  // A high word of 0 means a button click or a posted command; edit notifications skip the switch
  // but still refresh the mode.
  if (HIWORD(msg.WParam) == 0) {
    switch (LOWORD(msg.WParam)) {
      case 5: Placer_une_ligne(); break;
      case 6: Placer_un_rectangle(); break;
      case 10: Cloturer_le_polygone(); break;
      // Posted as a system command, so this button takes the same way out as the title bar's close
      // box, including the reading of the values. It returns at once since no refresh is needed.
      case 77: PostMessageA(hwindow, WM_SYSCOMMAND, SC_CLOSE, 0); return;
      default: break;
    }
  }
  Afficher_le_mode();
}

void TRozoALigneDialog::WMSYSCOMMAND(TMessage& msg) {
  // The edits must be read while their windows exist, thus before the two calls below carry out
  // the closing.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE && hwindow != nullptr) Lire_les_valeurs();
  Fermeture_du_placement(msg.WParam, this, dialogue_placer_une_ligne, kCmdLigne, kCleLigne);
  Taidedlgwindow_mini::WMSYSCOMMAND(msg);
}

// The sender is not checked, since this dialog has a single colour button.
void TRozoALigneDialog::WMSet_Painture_Control(TMessage& msg) { couleur_choisie(msg, couleur); }

// Tells the positioning button which pair of edits to fill: 151 the start, 152 the end. Any other
// id leaves x and y as the caller set them.
void TRozoALigneDialog::Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) {
  if (id == 151) {
    x = coordonnex;
    y = coordonney;
  } else if (id == 152) {
    x = coordonnexx;
    y = coordonneyy;
  }
}

// ---- TCircleDialog ------------------------------------------------------------------------

TCircleDialog::TCircleDialog(TWinbase* owner) : Taidedlgwindow_mini(owner, "DIAL_PLACE_CIRCLE", 0) {
  coordonnex = coordonnee(this, 100);
  coordonney = coordonnee(this, 101);
  diametre = new TNumEdit_plus_moins(this, 102, 5, 0, 32000, 0);
  disque = new Tcheckbox(this, 555, 0);
  axes = new Tcheckbox(this, 200, 0);
  bezier = new Tcheckbox(this, 500, 0);
  encoche = new Tradiobutton(this, 300, 0);
  cruciforme = new Tradiobutton(this, 301, 0);
  centre = new TPositionnment(this, 153, 0);
  couleur = new Tcolor_placement(this, 228, 6036);
  Ecrire_l_etat_du_placement(kCleCercle, true);
}

TCircleDialog::~TCircleDialog() {
  if (my_dialogue_placer_un_cercle == this) my_dialogue_placer_un_cercle = nullptr;
}

// No command is posted at the end, unlike in the other two dialogs: WMCOMMAND here has no enabled
// or visible state to bring up to date.
void TCircleDialog::Setupwindow() {
  Taidedlgwindow_mini::Setupwindow();
  coordonnex->Set_num_value(rec_cercle.x, false, 0);
  coordonney->Set_num_value(rec_cercle.y, false, 0);
  diametre->Set_num_value(rec_cercle.diametre, false, 0);
  disque->SetCheck(rec_cercle.disque ? -1 : 0);
  axes->SetCheck(rec_cercle.axes ? -1 : 0);
  bezier->SetCheck(rec_cercle.bezier ? -1 : 0);
  encoche->SetCheck(rec_cercle.encoche ? -1 : 0);
  cruciforme->SetCheck(rec_cercle.cruciforme ? -1 : 0);
}

void TCircleDialog::Lire_les_valeurs() {
  rec_cercle.x = Valeur_bornee(coordonnex);
  rec_cercle.y = Valeur_bornee(coordonney);
  rec_cercle.diametre = Valeur_bornee(diametre);
  rec_cercle.disque = disque->GetCheck();
  rec_cercle.axes = axes->GetCheck();
  rec_cercle.bezier = bezier->GetCheck();
  rec_cercle.encoche = encoche->GetCheck();
  rec_cercle.cruciforme = cruciforme->GetCheck();
}

bool TCircleDialog::Placer_un_cercle() {
  Lire_les_valeurs();
  TCalque* c = Calque_de_placement();
  if (c == nullptr) return false;
  // The count before the call marks where the new elements begin, since one call may add the
  // circle and its axes as several elements.
  const std::int32_t n = c->count();
  auto b = [](bool v) { return LongBool(v ? -1 : 0); };
  // Both variants take the same arguments in the same order; the box decides only which one builds
  // the outline.
  if (rec_cercle.bezier)
    c->Ds_add_cercle_bezier_options(T(rec_cercle.x), T(rec_cercle.y), T(rec_cercle.diametre), rec_cercle.disque,
                                    couleur_de_placement, b(rec_cercle.axes), b(rec_cercle.encoche),
                                    b(rec_cercle.cruciforme));
  else
    c->Ds_add_cercle_options(T(rec_cercle.x), T(rec_cercle.y), T(rec_cercle.diametre), rec_cercle.disque,
                             couleur_de_placement, b(rec_cercle.axes), b(rec_cercle.encoche), b(rec_cercle.cruciforme));
  c->Ds_Oublier_le_chemin();
  c->vide_selection();
  // Selects exactly what was added: with n = 4 and a final count of 7, indices 4, 5 and 6. This
  // relies on new elements being appended at the end.
  for (std::int32_t i = n; i < c->count(); ++i) c->Ajoute_un_index(i);
  // No undo step is recorded when the layer did not grow.
  if (c->count() == n) return false;
  Enregistrer_le_placement("Cercle");
  return true;
}

void TCircleDialog::Menu_des_diametres() {
  HMENU m = CreatePopupMenu();
  const std::int32_t actuel = Valeur_bornee(diametre);
  // Offers 1 to 50 mm under the ids 2001 to 2050. The edit holds tenths, so the entry for 12 mm is
  // ticked when it reads 120; a value such as 125 ticks none.
  for (std::int32_t i = 1; i <= 50; ++i) {
    const std::string t = "Ø " + std::to_string(i) + " mm";
    wutil::Appendmenu(m, MF_STRING | (actuel == i * 10 ? MF_CHECKED : 0), UINT_PTR(2000 + i), t.c_str());
  }
  POINT p{0, 0};
  GetCursorPos(&p);
  // TPM_RETURNCMD makes the call return the chosen id instead of sending WM_COMMAND. A cancelled
  // menu returns 0, which the range test below rejects; 2012 gives (2012 - 2000) * 10 = 120.
  const std::int32_t choix = std::int32_t(TrackPopupMenu(m, TPM_RETURNCMD, p.x, p.y, 0, hwindow, nullptr));
  DestroyMenu(m);
  if (choix >= 2001 && choix <= 2050) diametre->Set_num_value((choix - 2000) * 10, false, 0);
}

void TCircleDialog::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  if (hwindow == nullptr || HIWORD(msg.WParam) != 0) return;
  switch (LOWORD(msg.WParam)) {
    case 5: Placer_un_cercle(); break;
    case 400: Menu_des_diametres(); break;
    default: break;
  }
}

void TCircleDialog::WMSYSCOMMAND(TMessage& msg) {
  if ((msg.WParam & 0xFFF0) == SC_CLOSE && hwindow != nullptr) Lire_les_valeurs();
  Fermeture_du_placement(msg.WParam, this, my_dialogue_placer_un_cercle, kCmdCercle, kCleCercle);
  Taidedlgwindow_mini::WMSYSCOMMAND(msg);
}

void TCircleDialog::WMSet_Painture_Control(TMessage& msg) { couleur_choisie(msg, couleur); }

void TCircleDialog::Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) {
  if (id == 153) {
    x = coordonnex;
    y = coordonney;
  }
}

// ---- TCircle_3Point_Dialog ------------------------------------------------------------------

TCircle_3Point_Dialog::TCircle_3Point_Dialog(TWinbase* owner) : Taidedlgwindow_mini(owner, "DIAL_PLACE_3CERCLE", 0) {
  coordonnex_un = coordonnee(this, 100);
  coordonney_un = coordonnee(this, 101);
  coordonnex_deux = coordonnee(this, 102);
  coordonney_deux = coordonnee(this, 103);
  coordonnex_trois = coordonnee(this, 104);
  coordonney_trois = coordonnee(this, 105);
  placer_des_axes = new Tcheckbox(this, 301, 0);
  mini_guide = new Tcheckbox(this, 302, 0);
  rayon = new Tedit(this, 201, 32, 0);
  un = new TPositionnment(this, 158, 0);
  deux = new TPositionnment(this, 159, 0);
  trois = new TPositionnment(this, 160, 0);
  couleur = new Tcolor_placement(this, 228, 6036);
  couleur_axes = new Tcolor_axes(this, 230, 6036);
  Ecrire_l_etat_du_placement(kCleCercle3, true);
}

TCircle_3Point_Dialog::~TCircle_3Point_Dialog() {
  if (my_dialogue_placer_un_cercle_definit_par_trois_point == this)
    my_dialogue_placer_un_cercle_definit_par_trois_point = nullptr;
}

void TCircle_3Point_Dialog::Setupwindow() {
  Taidedlgwindow_mini::Setupwindow();
  // A copy: a value shown may notify the dialog, which reads the edits back.
  const TRec_cercle_3 r = rec_cercle_3;
  coordonnex_un->Set_num_value(r.x1, false, 0);
  coordonney_un->Set_num_value(r.y1, false, 0);
  coordonnex_deux->Set_num_value(r.x2, false, 0);
  coordonney_deux->Set_num_value(r.y2, false, 0);
  coordonnex_trois->Set_num_value(r.x3, false, 0);
  coordonney_trois->Set_num_value(r.y3, false, 0);
  placer_des_axes->SetCheck(r.axes ? -1 : 0);
  mini_guide->SetCheck(r.mini_guide ? -1 : 0);
  // The command, handled by WMCOMMAND, sets the state of button 5 and the visibility of the axis
  // colour controls from the values just shown.
  Post_Commande(0, 0);
}

void TCircle_3Point_Dialog::Lire_les_valeurs() {
  rec_cercle_3.x1 = Valeur_bornee(coordonnex_un);
  rec_cercle_3.y1 = Valeur_bornee(coordonney_un);
  rec_cercle_3.x2 = Valeur_bornee(coordonnex_deux);
  rec_cercle_3.y2 = Valeur_bornee(coordonney_deux);
  rec_cercle_3.x3 = Valeur_bornee(coordonnex_trois);
  rec_cercle_3.y3 = Valeur_bornee(coordonney_trois);
  rec_cercle_3.axes = placer_des_axes->GetCheck();
  rec_cercle_3.mini_guide = mini_guide->GetCheck();
}

// Stricter than three different points: no two may share an x or a y. (0, 0), (100, 0) and (50,
// 80) are refused because the first two have the same y. It tests the record, so Lire_les_valeurs
// must come first.
bool TCircle_3Point_Dialog::Points_utilisables() const {
  const TRec_cercle_3& r = rec_cercle_3;
  return r.x1 != r.x2 && r.x1 != r.x3 && r.x2 != r.x3 && r.y1 != r.y2 && r.y1 != r.y3 && r.y2 != r.y3;
}

namespace {
// The centre of the circle through the record's points, tenths of a millimetre.
T2DPOINT centre_du_cercle(const TRec_cercle_3& r) {
  // The library routine fills the circle's bounding frame, and the centre is the middle of it: a
  // frame from 0 to 200 in x gives 100.
  TRect cadre{0, 0, 0, 0};
  Calcul_rect_pour_cercle_3(T2DPOINT{r.x1, r.y1}, T2DPOINT{r.x2, r.y2}, T2DPOINT{r.x3, r.y3}, cadre);
  return T2DPOINT{millieu(cadre.left, cadre.right), millieu(cadre.top, cadre.bottom)};
}
}  // namespace

bool TCircle_3Point_Dialog::Placer() {
  Lire_les_valeurs();
  TCalque* c = Calque_de_placement();
  // Tested here too, so the points are checked even if the command arrives while button 5 is
  // disabled.
  if (c == nullptr || !Points_utilisables()) return false;
  const TRec_cercle_3& r = rec_cercle_3;
  const TPoint p1{T(r.x1), T(r.y1)}, p2{T(r.x2), T(r.y2)}, p3{T(r.x3), T(r.y3)};
  // The path starts at the first point and the other two become nodes relative to it: p1 = (100,
  // 100) and p2 = (300, 200) give the node (200, 100).
  auto* f = new Tforme_dessin(p1.x, p1.y);
  f->elements->insert(new cerclenode3pt(p2.x - p1.x, p2.y - p1.y));
  f->elements->insert(new cerclenode3pt(p3.x - p1.x, p3.y - p1.y));
  f->couleur_pinceau = couleur_de_placement;
  f->calcul();
  // The qualified name calls metalist's own insert, bypassing any override in the layer. The raw
  // pointer is handed over and not deleted here.
  c->metalist::insert(f);
  c->vide_selection();
  // Selects the circle by its place at the end, so this has to come before the axes are added.
  c->Ajoute_index_dernier();
  const T2DPOINT centre = centre_du_cercle(r);
  const TPoint C{T(centre.x), T(centre.y)};
  if (r.axes) {
    // Centre and p1 are both converted already, so the radius is in layer units and does not go
    // through T.
    const double rayon_t = distance_2pt(C, p1);
    // The axes stick out by a fifth of the radius on each side: a radius of 500 gives m = 600 and
    // a length of 1200, from 600 before the centre to 600 after it.
    const std::int32_t m = std::int32_t(pas_round(1.2 * rayon_t));
    const std::int32_t longueur = std::int32_t(pas_round(2 * 1.2 * rayon_t));
    c->Ds_Start_path(C.x - m, C.y);
    c->Ds_Add_ligne(longueur, 0);
    c->Ds_Set_stroke_color(couleur_des_axes);
    c->Ds_add_un_nom("Axe");
    c->Ds_Set_stroke_style(3);
    c->Ds_Add_ce_chemin();
    c->Ds_Start_path(C.x, C.y - m);
    c->Ds_Add_ligne(0, longueur);
    c->Ds_Set_stroke_color(0x00FF00);
    c->Ds_add_un_nom("Axe");
    c->Ds_Set_stroke_style(3);
    c->Ds_Add_ce_chemin();
    c->Ds_Oublier_le_chemin();
  }
  if (r.mini_guide)
    if (TServices_de_la_fenetre* w = Fenetre_de_placement()) {
      // Each collection may be missing and receives a guide object of its own, so the two never
      // share one. The guide list is refreshed once both are in.
      if (w->wmsg.colec_guide_horizontale != nullptr)
        w->wmsg.colec_guide_horizontale->Insert_guide(new T_Mini_Guide(C.x, C.y), true);
      if (w->wmsg.colec_guide_verticale != nullptr)
        w->wmsg.colec_guide_verticale->Insert_guide(new T_Mini_Guide(C.x, C.y), true);
      La_liste_des_guides_suit();
    }
  // An undo step like every other placement: without it the circle would
  // vanish with the next undo together with the step before.
  Enregistrer_le_placement("Cercle");
  wmain_MainWindow_invalidate();
  return true;
}

void TCircle_3Point_Dialog::Calculer_son_rayon() {
  Lire_les_valeurs();
  const T2DPOINT centre = centre_du_cercle(rec_cercle_3);
  // The distance from the centre to the first point is in tenths, so dividing by 10 gives
  // millimetres: an offset of (300, 400) is 500 tenths, shown as "50.00".
  const double mm = distance_2pt(T2DPOINT{rec_cercle_3.x1, rec_cercle_3.y1}, centre) / 10;
  char t[64];
  std::snprintf(t, sizeof t, "%.2f", mm);
  if (rayon->hwindow != nullptr) SetWindowTextA(rayon->hwindow, t);
}

void TCircle_3Point_Dialog::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  if (hwindow == nullptr) return;
  if (HIWORD(msg.WParam) == 0) {
    switch (LOWORD(msg.WParam)) {
      case 5: Placer(); break;
      case 200: Calculer_son_rayon(); break;
      default: break;
    }
  }
  // Reads the edits on every command, including the notifications sent while typing, so that
  // button 5 follows the coordinates as they change.
  Lire_les_valeurs();
  Activer_le_controle(hwindow, 5, Points_utilisables());
  for (std::int32_t id : {229, 230}) {
    Activer_le_controle(hwindow, id, rec_cercle_3.axes);
    Montrer_le_controle(hwindow, id, rec_cercle_3.axes);
  }
}

void TCircle_3Point_Dialog::WMSYSCOMMAND(TMessage& msg) {
  if ((msg.WParam & 0xFFF0) == SC_CLOSE && hwindow != nullptr) Lire_les_valeurs();
  Fermeture_du_placement(msg.WParam, this, my_dialogue_placer_un_cercle_definit_par_trois_point, kCmdCercle3, kCleCercle3);
  Taidedlgwindow_mini::WMSYSCOMMAND(msg);
}

void TCircle_3Point_Dialog::WMSet_Painture_Control(TMessage& msg) {
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  // Two colour buttons report here, and WParam holds the window of the sender. The null test keeps
  // a message without a sender from matching an axis button that has no window; anything else sets
  // the placement colour.
  if (couleur_axes != nullptr && bouton != nullptr && bouton == couleur_axes->hwindow) {
    couleur_des_axes = COLORREF(msg.LParam);
    InvalidateRect(bouton, nullptr, FALSE);
    return;
  }
  couleur_choisie(msg, couleur);
}

void TCircle_3Point_Dialog::Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) {
  switch (id) {
    case 158: x = coordonnex_un; y = coordonney_un; break;
    case 159: x = coordonnex_deux; y = coordonney_deux; break;
    case 160: x = coordonnex_trois; y = coordonney_trois; break;
    default: break;
  }
}

void TCircle_3Point_Dialog::Apres_le_positionnement(std::int32_t, bool relache) {
  // Sent rather than posted, so WMCOMMAND has read the new coordinates and updated button 5 before
  // this returns. Nothing is done when relache is true.
  if (!relache && hwindow != nullptr) SendMessageA(hwindow, WM_COMMAND, 0, 0);
}

// ---- the commands ----------------------------------------------------------------------------

void Placer_un_segment_de_droite() { Basculer_le_placement(dialogue_placer_une_ligne, kCmdLigne); }
void Placer_un_cercle() { Basculer_le_placement(my_dialogue_placer_un_cercle, kCmdCercle); }
// The dialog pointer goes in together with its command number; the destructors above reset these
// pointers, so a destroyed dialog is not taken for an open one.
void Placer_un_cercle_definit_par_trois_points() {
  Basculer_le_placement(my_dialogue_placer_un_cercle_definit_par_trois_point, kCmdCercle3);
}
