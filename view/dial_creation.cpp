/*
 * Asks for what is needed to create points, segments, guides, squares and circles, and keeps the
 * answers in the global Rec_creer records; no shape is built here. The common frame drives each
 * dialog: Remplir fills the controls from the record, Suivre adapts them to the checked options,
 * Complet decides whether OK is enabled, and Ok calls Lire to copy the controls back. Point lists
 * are filled from noms_, and a row number in the control is an index into that vector. Choosing a
 * point also selects its element in the drawing, which is the whole purpose of the last dialog,
 * the point search.
 */
#include "view/dial_creation.h"

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/messages_prives.h"
#include "framework/num_edit.h"      // TNumEdit_plus_moins
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "platform/win/controls.h"  // CB_*, LB_*, EN_CHANGE
#include "platform/win/dialogs.h"
#include "platform/win/win.h"
#include "view/cadre_de_construction.h"  // Est_exactement
#include "view/disque_window.h"

// These records outlive the dialogs, so a dialog opens with the answers of the last one accepted
// with OK.
Trec_creer_point Rec_creer_point;
Trec_creer_segment Rec_creer_segment;
Trec_creer_guide Rec_creer_guide;
Trec_creer_carre Rec_creer_carre;
Trec_creer_cercle Rec_creer_cercle;

namespace {

constexpr std::int32_t kAide = 1183;
// Several dialogs reuse the same control ids, which is what lets the common frame handle their
// lists, name field and layer box without knowing which dialog is open.
constexpr int kCalques = 100, kNom = 101, kCouleur = 102;
constexpr int kPremier = 110, kDernier = 111, kTroisieme = 112, kPosition = 113;
constexpr int kCoordonnees = 120, kRelation = 121, kPointAngle = 122, kDeuxPoints = 123;
constexpr int kCarre = 124, kRectangle = 125, kLosange = 126, kDiagonale = 127, kCote = 128;
constexpr int kAngle = 130, kCentreRayon = 133, kDiametre = 134, kTroisPoints = 135;
constexpr int kX = 140, kY = 141, kEtiquetteTroisieme = 150, kEtiquetteAngle = 204;
// The guide's labels: its point, the angle before and after its edit, and
// the two points of the other way.
constexpr int kEtiquetteAngleGuide = 200, kDegres = 201, kEtiquettePremier = 202, kEtiquetteDernier = 203;
// Same number as kEtiquetteAngle, which belongs to the square dialog; an id has to be unique only
// within one dialog.
constexpr int kEtiquettePointDuGuide = 204;

class Tcouleur_de_creation_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  // Reads the shared colour at each call, so the button holds no copy that would have to be kept
  // in step.
  COLORREF get_color() override { return couleur_de_creation; }
};

// The first element of the drawing holding a node named `nom`: its layer
// becomes active and it is selected.
void choisir_l_element_du_point(TDisque_window* w, const std::string& nom) {
  // An empty name means that no row is chosen, and must not be searched for: it would match the
  // first unnamed node.
  tcol_plan* d = w->wmsg.col_dessin;
  if (d == nullptr || nom.empty()) return;
  for (std::int32_t l = 0; l < d->compte_tout_les_plans(); ++l) {
    TCalque* c = d->calque(l);
    if (c == nullptr) continue;
    for (std::int32_t i = 0; i < c->count(); ++i) {
      auto* f = dynamic_cast<Tforme_dessin*>(c->forme(i));
      if (!Est_exactement<Tforme_dessin>(f)) continue;
      for (std::int32_t k = 0; k < f->elements->count(); ++k) {
        const TestNode* n = f->elements->noeud(k);
        // The first match in layer, object and node order wins, so when two nodes share a name,
        // either of their rows selects the same element.
        if (n == nullptr || nom != n->relational_name) continue;
        // The active layer is changed before the selection. Only the selection of this layer is
        // emptied; those of the other layers are not touched here.
        d->index_actif = l;
        c->vide_selection();
        c->Ajoute_un_index(i);
        w->Selection_changer(true, T_afficher, T_Set_dirty);
        w->Redraw(-1);
        return;
      }
    }
  }
}

}  // namespace

// Gathers the names from objects whose exact type is Tforme_dessin, leaving out unnamed nodes. The
// sort compares bytes, so capitals come before small letters: "B" stands before "a".
std::vector<std::string> Noms_des_points(tcol_plan* dessin) {
  std::vector<std::string> v;
  if (dessin == nullptr) return v;
  for (std::int32_t l = 0; l < dessin->compte_tout_les_plans(); ++l) {
    TCalque* c = dessin->calque(l);
    if (c == nullptr) continue;
    for (std::int32_t i = 0; i < c->count(); ++i) {
      auto* f = dynamic_cast<Tforme_dessin*>(c->forme(i));
      if (!Est_exactement<Tforme_dessin>(f)) continue;
      for (std::int32_t k = 0; k < f->elements->count(); ++k)
        if (const TestNode* n = f->elements->noeud(k); n != nullptr && n->relational_name[0] != 0)
          v.emplace_back(n->relational_name);
    }
  }
  // One entry per node: two nodes of one name are both offered.
  std::sort(v.begin(), v.end());
  return v;
}

// Unlike Noms_des_points it also accepts types derived from Tforme_dessin, and it keeps the order
// of layers, then objects, then nodes.
std::vector<std::string> Noms_des_points_dans_l_ordre(tcol_plan* dessin) {
  std::vector<std::string> v;
  if (dessin == nullptr) return v;
  for (std::int32_t l = 0; l < dessin->compte_tout_les_plans(); ++l) {
    TCalque* c = dessin->calque(l);
    if (c == nullptr) continue;
    for (std::int32_t i = 0; i < c->count(); ++i) {
      auto* f = dynamic_cast<Tforme_dessin*>(c->forme(i));
      if (f == nullptr || f->elements == nullptr) continue;
      for (std::int32_t k = 0; k < f->elements->count(); ++k)
        if (const TestNode* n = f->elements->noeud(k); n != nullptr && n->relational_name[0] != 0)
          v.emplace_back(n->relational_name);
    }
  }
  return v;
}

// ---- the common frame ------------------------------------------------------------------------

TDial_creation::TDial_creation(TDisque_window* fenetre, const char* modele)
    : TaideDialog(fenetre, modele, kAide), fenetre_(fenetre) {
  // The names are read once, at construction, so points named later do not appear in an open
  // dialog. The window pointer is used at once and must not be null.
  noms_ = Noms_des_points(fenetre->wmsg.col_dessin);
  new Tcouleur_de_creation_button(this, kCouleur, 6036);
}

void TDial_creation::Setupwindow() {
  TaideDialog::Setupwindow();
  // A name is kept in a node's 33-character name: 32 characters and the end.
  if (HWND nom = GetDlgItem(hwindow, kNom)) SendMessageA(nom, EM_LIMITTEXT, 32, 0);
  // The order matters: the base class has set up the window, Remplir sets the options and lists,
  // Suivre reads those options, and Complet judges the result.
  Remplir();
  Suivre();
  EnableWindow(GetDlgItem(hwindow, IDOK), Complet());
}

void TDial_creation::WMCOMMAND(TMessage& msg) {
  const int id = LOWORD(msg.WParam);
  const int code = HIWORD(msg.WParam);
  // Point_choisi reads the row from the control, which already shows the new choice when this
  // notification arrives.
  if ((id == kPremier || id == kDernier || id == kTroisieme || id == kPosition) && code == CBN_SELCHANGE)
    choisir_l_element_du_point(fenetre_, Point_choisi(id));
  TaideDialog::WMCOMMAND(msg);
  // The command may have ended the dialog, and no control can be reached after that.
  if (hwindow == nullptr) return;
  // Run after each command rather than for chosen ids, so typing, checking an option and picking a
  // point all refresh the controls and the OK button.
  Suivre();
  EnableWindow(GetDlgItem(hwindow, IDOK), Complet());
}

// The colour takes effect at once and is not part of Lire, so leaving without OK does not bring
// the former one back.
void TDial_creation::WMSet_Painture_Control(TMessage& msg) { couleur_de_creation = COLORREF(msg.LParam); }

// The records are written only here; a dialog left another way keeps the earlier answers.
void TDial_creation::Ok() { Lire(); }

void TDial_creation::Remplir_les_calques(std::int32_t choisi) {
  tcol_plan* d = fenetre_->wmsg.col_dessin;
  if (d == nullptr) return;
  for (std::int32_t l = 0; l < d->compte_tout_les_plans(); ++l) {
    TCalque* c = d->calque(l);
    // A missing layer still gets an empty row, so that row numbers remain layer numbers.
    const std::string t = c != nullptr ? c->nom : std::string();
    SendDlgItemMessageA(hwindow, kCalques, CB_ADDSTRING, 0, LPARAM(t.c_str()));
  }
  // A number beyond the last row, as when a remembered layer no longer exists, leaves the box
  // without a choice; Calque_choisi then returns -1.
  SendDlgItemMessageA(hwindow, kCalques, CB_SETCURSEL, WPARAM(choisi), 0);
}

// Rows are added in the order of noms_ and must stay in it: a control that sorted its own rows
// would make Point_choisi return another name. The name asked for is selected if present, at its
// first occurrence; failing that the default row is taken, if it exists.
void TDial_creation::Remplir_les_points(int id, const std::string& choisi, int defaut) {
  const UINT ajouter = en_liste_ ? LB_ADDSTRING : CB_ADDSTRING, choisir = en_liste_ ? LB_SETCURSEL : CB_SETCURSEL;
  for (const std::string& n : noms_) SendDlgItemMessageA(hwindow, id, ajouter, 0, LPARAM(n.c_str()));
  const auto it = std::find(noms_.begin(), noms_.end(), choisi);
  if (it != noms_.end())
    SendDlgItemMessageA(hwindow, id, choisir, WPARAM(it - noms_.begin()), 0);
  else if (defaut >= 0 && std::size_t(defaut) < noms_.size())
    SendDlgItemMessageA(hwindow, id, choisir, WPARAM(defaut), 0);
}

std::string TDial_creation::Point_choisi(int id) const {
  const LRESULT i = SendDlgItemMessageA(hwindow, id, en_liste_ ? LB_GETCURSEL : CB_GETCURSEL, 0, 0);
  // With nothing selected the control answers -1, which becomes an empty name. Since noms_ holds
  // no empty name, Complet can read that as a missing choice.
  if (i < 0 || std::size_t(i) >= noms_.size()) return {};
  return noms_[std::size_t(i)];
}

std::string TDial_creation::Texte(int id) const {
  // Holds 79 characters and the terminator; longer text is cut.
  char t[80] = {};
  GetDlgItemTextA(hwindow, id, t, sizeof t);
  return t;
}

bool TDial_creation::Coche(int id) const { return IsDlgButtonChecked(hwindow, id) == BST_CHECKED; }
void TDial_creation::Cocher(int id, bool oui) { CheckDlgButton(hwindow, id, oui ? BST_CHECKED : BST_UNCHECKED); }

std::int32_t TDial_creation::Calque_choisi() const {
  return std::int32_t(SendDlgItemMessageA(hwindow, kCalques, CB_GETCURSEL, 0, 0));
}

// ---- a point --------------------------------------------------------------------------------

void TCreatePointDialog::Remplir() {
  tcol_plan* d = fenetre_->wmsg.col_dessin;
  // Proposes the active layer and not the one recorded last time, although Lire still records the
  // choice.
  Remplir_les_calques(d != nullptr ? d->index_actif : 0);
  SetDlgItemTextA(hwindow, kNom, Rec_creer_point.nom.c_str());
  SetDlgItemTextA(hwindow, kX, Rec_creer_point.x.c_str());
  SetDlgItemTextA(hwindow, kY, Rec_creer_point.y.c_str());
}
void TCreatePointDialog::Lire() {
  Rec_creer_point.calque = Calque_choisi();
  Rec_creer_point.nom = Texte(kNom);
  // The coordinates stay text, cut to ten characters, so "12345.678901" is kept as "12345.6789".
  // They are not parsed here.
  Rec_creer_point.x = Texte(kX).substr(0, 10);
  Rec_creer_point.y = Texte(kY).substr(0, 10);
}
// Only the name is required; empty coordinates do not hold back OK.
bool TCreatePointDialog::Complet() { return !Texte(kNom).empty(); }

// ---- a segment ------------------------------------------------------------------------------

void TCreateSegmentDialog::Remplir() {
  Remplir_les_points(kPremier, Rec_creer_segment.premier, 0);
  std::string dernier = Rec_creer_segment.dernier;
  // Keeps the dialog from proposing a segment that starts and ends at one point: with points A and
  // B and "A" remembered at both ends, the end becomes "B". When no first point is remembered this
  // is skipped, and the default rows given to Remplir_les_points apply.
  if (noms_.size() >= 2 && (dernier.empty() || dernier == noms_[0]) && Rec_creer_segment.premier == noms_[0])
    dernier = noms_[1];
  Remplir_les_points(kDernier, dernier, Second_propose());
  Remplir_les_calques(Rec_creer_segment.calque);
  Cocher(kCoordonnees, !Rec_creer_segment.relation);
  // The two options are set as opposites, so Lire needs to look at just one of them.
  Cocher(kRelation, Rec_creer_segment.relation);
  SetDlgItemTextA(hwindow, kNom, Rec_creer_segment.nom.c_str());
}
void TCreateSegmentDialog::Lire() {
  Rec_creer_segment.premier = Point_choisi(kPremier);
  Rec_creer_segment.dernier = Point_choisi(kDernier);
  Rec_creer_segment.calque = Calque_choisi();
  Rec_creer_segment.relation = Coche(kRelation);
  Rec_creer_segment.nom = Texte(kNom);
}
bool TCreateSegmentDialog::Complet() {
  return !Texte(kNom).empty() && !Point_choisi(kPremier).empty() && !Point_choisi(kDernier).empty();
}

// ---- a guide --------------------------------------------------------------------------------

TCreateguideDialog::TCreateguideDialog(TDisque_window* f) : TDial_creation(f, "CREATE_GUIDE") {
  angle_ = new TNumEdit_plus_moins(this, kAngle, 3, 0, 360, 0);
  angle_->Enable_Previent_ton_Parent(true);
}

void TCreateguideDialog::Remplir() {
  // The lists of both ways of defining the guide are filled whichever is active, so switching
  // between them needs no refill.
  Remplir_les_points(kPosition, Rec_creer_guide.position, 0);
  Remplir_les_points(kPremier, Rec_creer_guide.premier, 0);
  Remplir_les_points(kDernier, Rec_creer_guide.dernier, Second_propose());
  angle_->Set_num_value(Rec_creer_guide.angle, false, 0);
  Cocher(kPointAngle, !Rec_creer_guide.selon_deux_points);
  Cocher(kDeuxPoints, Rec_creer_guide.selon_deux_points);
}
void TCreateguideDialog::Lire() {
  Rec_creer_guide.position = Point_choisi(kPosition);
  Rec_creer_guide.premier = Point_choisi(kPremier);
  Rec_creer_guide.dernier = Point_choisi(kDernier);
  // The number is limited again on reading: a typed 400 is recorded as 360.
  Rec_creer_guide.angle = std::clamp(angle_->Get_num_value(), 0, 360);
  // Both ways are recorded in full; this flag tells which of them counts.
  Rec_creer_guide.selon_deux_points = Coche(kDeuxPoints);
}
bool TCreateguideDialog::Complet() {
  // Only the lists of the active way are required; the angle is not checked.
  return Coche(kDeuxPoints) ? !Point_choisi(kPremier).empty() && !Point_choisi(kDernier).empty()
                            : !Point_choisi(kPosition).empty();
}
void TCreateguideDialog::Suivre() {
  const bool deux = Coche(kDeuxPoints);
  for (int id : {kEtiquettePointDuGuide, kPosition, kAngle, kEtiquetteAngleGuide, kDegres})
    EnableWindow(GetDlgItem(hwindow, id), !deux);
  // The spin button is a separate window that disabling the edit does not reach, so it is hidden
  // instead.
  if (angle_->un_plus_moins != nullptr) angle_->un_plus_moins->show(deux ? SW_HIDE : SW_SHOW);
  for (int id : {kEtiquettePremier, kEtiquetteDernier, kPremier, kDernier}) EnableWindow(GetDlgItem(hwindow, id), deux);
}

// ---- a square, rectangle or rhombus ---------------------------------------------------------

TCreateCarreDialog::TCreateCarreDialog(TDisque_window* f) : TDial_creation(f, "CREATE_SQUARE") {
  angle_ = new TNumEdit_plus_moins(this, kAngle, 3, 0, 360, 0);
}

void TCreateCarreDialog::Remplir() {
  Remplir_les_points(kPremier, Rec_creer_carre.premier, 0);
  Remplir_les_points(kDernier, Rec_creer_carre.second, Second_propose());
  tcol_plan* d = fenetre_->wmsg.col_dessin;
  // The active layer is proposed, not the recorded one, unlike in the segment and circle dialogs.
  Remplir_les_calques(d != nullptr ? d->index_actif : 0);
  Cocher(kCarre, Rec_creer_carre.genre == Tgenre_de_carre::carre);
  Cocher(kRectangle, Rec_creer_carre.genre == Tgenre_de_carre::rectangle);
  Cocher(kLosange, Rec_creer_carre.genre == Tgenre_de_carre::losange);
  Cocher(kDiagonale, Rec_creer_carre.variante == Tvariante_de_carre::diagonale);
  Cocher(kCote, Rec_creer_carre.variante == Tvariante_de_carre::cote);
  Cocher(kCoordonnees, !Rec_creer_carre.relation);
  Cocher(kRelation, Rec_creer_carre.relation);
  angle_->Set_num_value(Rec_creer_carre.angle, false, 0);
  SetDlgItemTextA(hwindow, kNom, Rec_creer_carre.nom.c_str());
}
void TCreateCarreDialog::WMCOMMAND(TMessage& msg) {
  // The two variants of the square uncheck each other; both may be off.
  const int id = LOWORD(msg.WParam);
  // The box has already changed state when its click arrives, so Coche tells whether it was just
  // ticked; unticking one leaves the other alone. CheckDlgButton raises no click of its own, so
  // this does not call itself again.
  if (hwindow != nullptr && (id == kDiagonale || id == kCote) && Coche(id)) Cocher(id == kDiagonale ? kCote : kDiagonale, false);
  TDial_creation::WMCOMMAND(msg);
}
void TCreateCarreDialog::Lire() {
  Rec_creer_carre.premier = Point_choisi(kPremier);
  Rec_creer_carre.second = Point_choisi(kDernier);
  Rec_creer_carre.calque = Calque_choisi();
  // With neither rectangle nor rhombus checked the result is a square, so the record holds a valid
  // kind in any case.
  Rec_creer_carre.genre = Coche(kRectangle) ? Tgenre_de_carre::rectangle
                          : Coche(kLosange) ? Tgenre_de_carre::losange
                                            : Tgenre_de_carre::carre;
  // Suivre hides these boxes for the other shapes without unticking them, so a rectangle can be
  // recorded with a diagonal variant. The kind has to be looked at before the variant.
  Rec_creer_carre.variante = Coche(kDiagonale) ? Tvariante_de_carre::diagonale
                             : Coche(kCote)    ? Tvariante_de_carre::cote
                                               : Tvariante_de_carre::aucune;
  Rec_creer_carre.relation = Coche(kRelation);
  // Recorded for each kind, even though the edit is shown for the rhombus alone.
  Rec_creer_carre.angle = std::clamp(angle_->Get_num_value(), 0, 360);
  Rec_creer_carre.nom = Texte(kNom);
}
bool TCreateCarreDialog::Complet() {
  return !Texte(kNom).empty() && !Point_choisi(kPremier).empty() && !Point_choisi(kDernier).empty();
}
void TCreateCarreDialog::Suivre() {
  // The variants go with the square and the angle with the rhombus; a rectangle shows neither.
  const bool carre = Coche(kCarre), losange = Coche(kLosange);
  ShowWindow(GetDlgItem(hwindow, kDiagonale), carre ? SW_SHOW : SW_HIDE);
  ShowWindow(GetDlgItem(hwindow, kCote), carre ? SW_SHOW : SW_HIDE);
  // The edit shows or hides its spin button with it.
  angle_->show(losange ? SW_SHOW : SW_HIDE);
  EnableWindow(GetDlgItem(hwindow, kAngle), losange);
  ShowWindow(GetDlgItem(hwindow, kEtiquetteAngle), losange ? SW_SHOW : SW_HIDE);
  EnableWindow(GetDlgItem(hwindow, kEtiquetteAngle), losange);
}

// ---- a circle -------------------------------------------------------------------------------

void TCreateCircleDialog::Remplir() {
  Remplir_les_points(kPremier, Rec_creer_cercle.premier, 0);
  Remplir_les_points(kDernier, Rec_creer_cercle.dernier, Second_propose());
  // Filled even when three points are not asked for, so the list is ready when Suivre shows it.
  Remplir_les_points(kTroisieme, Rec_creer_cercle.troisieme, 0);
  Remplir_les_calques(Rec_creer_cercle.calque);
  Cocher(kCentreRayon, Rec_creer_cercle.genre == Tgenre_de_cercle::centre_rayon);
  Cocher(kDiametre, Rec_creer_cercle.genre == Tgenre_de_cercle::diametre);
  Cocher(kTroisPoints, Rec_creer_cercle.genre == Tgenre_de_cercle::trois_points);
  Cocher(kCoordonnees, !Rec_creer_cercle.relation);
  Cocher(kRelation, Rec_creer_cercle.relation);
  SetDlgItemTextA(hwindow, kNom, Rec_creer_cercle.nom.c_str());
}
void TCreateCircleDialog::Lire() {
  Rec_creer_cercle.premier = Point_choisi(kPremier);
  Rec_creer_cercle.dernier = Point_choisi(kDernier);
  // Read from the list even while it is hidden, so the third point means something only when the
  // kind is trois_points.
  Rec_creer_cercle.troisieme = Point_choisi(kTroisieme);
  Rec_creer_cercle.calque = Calque_choisi();
  // With neither of the two other options checked, centre and radius is the kind recorded.
  Rec_creer_cercle.genre = Coche(kDiametre)      ? Tgenre_de_cercle::diametre
                           : Coche(kTroisPoints) ? Tgenre_de_cercle::trois_points
                                                 : Tgenre_de_cercle::centre_rayon;
  Rec_creer_cercle.relation = Coche(kRelation);
  Rec_creer_cercle.nom = Texte(kNom);
}
bool TCreateCircleDialog::Complet() {
  // The third point is required only for a circle through three points; for the other kinds the
  // hidden list cannot block OK.
  return !Texte(kNom).empty() && !Point_choisi(kPremier).empty() && !Point_choisi(kDernier).empty() &&
         (!Coche(kTroisPoints) || !Point_choisi(kTroisieme).empty());
}
void TCreateCircleDialog::Suivre() {
  // The list comes and goes; its label stays in place, greyed without it.
  const bool trois = Coche(kTroisPoints);
  ShowWindow(GetDlgItem(hwindow, kTroisieme), trois ? SW_SHOW : SW_HIDE);
  EnableWindow(GetDlgItem(hwindow, kEtiquetteTroisieme), trois);
}

// ---- the search of a point ------------------------------------------------------------------

void TCreateSelectDialog::Remplir() {
  // In document order, as the drawing holds them.
  noms_ = Noms_des_points_dans_l_ordre(fenetre_->wmsg.col_dessin);
  // The sorted names from the constructor must have been replaced before this call, because the
  // rows added here are looked up in noms_ afterwards.
  Remplir_les_points(kPremier, {});
}
bool TCreateSelectDialog::Complet() { return !Point_choisi(kPremier).empty(); }
void TCreateSelectDialog::Selectionner() {
  // Only plain layers hold named points the user can select.
  tcol_plan* d = fenetre_->wmsg.col_dessin;
  const std::string nom = Point_choisi(kPremier);
  if (d == nullptr || nom.empty()) return;
  for (std::int32_t l = 0; l < d->compte_tout_les_plans(); ++l) {
    TCalque* c = d->calque(l);
    // Compares the exact type, so a layer of a class derived from TCalque is passed over.
    if (c == nullptr || typeid(*c) != typeid(TCalque)) continue;
    for (std::int32_t i = 0; i < c->count(); ++i) {
      auto* f = dynamic_cast<Tforme_dessin*>(c->forme(i));
      if (f == nullptr || f->elements == nullptr) continue;
      for (std::int32_t k = 0; k < f->elements->count(); ++k) {
        const TestNode* n = f->elements->noeud(k);
        // When a name occurs more than once, the first element in document order is selected,
        // whichever of its rows was picked.
        if (n == nullptr || nom != n->relational_name) continue;
        d->index_actif = l;
        c->vide_selection();
        c->Ajoute_un_index(i);
        fenetre_->Set_dirty();
        fenetre_->Invalidate();
        // Posted, not sent: the drawing window learns of the new selection after the current
        // message has been handled.
        PostMessageA(fenetre_->hwindow, WMP_SELECTION_CHANGER, 0, 0);
        return;
      }
    }
  }
}
// Replaces the common Ok, so no record is read; the choice is simply applied to the drawing again.
void TCreateSelectDialog::Ok() { Selectionner(); }
void TCreateSelectDialog::WMCOMMAND(TMessage& msg) {
  const int id = LOWORD(msg.WParam), code = HIWORD(msg.WParam);
  if (id == kPremier && code == LBN_SELCHANGE && hwindow != nullptr) Selectionner();
  // Goes straight to TaideDialog: the list's selection change has the same code as a combo box's,
  // so the common frame would select the element a second time.
  TaideDialog::WMCOMMAND(msg);
  if (hwindow == nullptr) return;
  // Posted so that the double click is finished before the dialog closes. The element was already
  // selected by the change of row, and OK selects it once more.
  if (id == kPremier && code == LBN_DBLCLK) PostMessageA(hwindow, WM_COMMAND, IDOK, 0);
  EnableWindow(GetDlgItem(hwindow, IDOK), Complet());
}
