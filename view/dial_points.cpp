/*
 * Runs the dialogs that move a point, edit the rules tying named points or element colours
 * together, and choose how centres are marked. The rule dialogs change the Tcol_rules they are
 * given directly, and find the points through Points_connus. List boxes are filled in the order of
 * a vector or of the rules, so a box index doubles as an index there and the boxes must not sort.
 * Tafficher_les_rules hides itself while it runs Tdefine_rules or TCreateColorDialog, and holds a
 * clone of the rules that the caller can take. Global records carry entered values from one
 * opening to the next.
 */
#include "view/dial_points.h"

#include <algorithm>
#include <cstdio>

#include "foundation/relation.h"      // _10mm_to_log_pouce, log_pouce_to_10mm
#include "foundation/unit_initialisation.h"  // rec_deplacer_un_point
#include "framework/color_button.h"   // Tcolor_degra_button
#include "framework/num_edit.h"       // TNumEdit
#include "framework/wcontrol.h"       // Tradiobutton
#include "model/calque.h"
#include "model/col_rules.h"
#include "platform/win/controls.h"    // LB_*
#include "platform/win/dialogs.h"     // GetDlgItemInt, CheckDlgButton
#include <cmath>
#include <memory>
#include <typeinfo>
#include "foundation/wmain_state.h"  // interface_sombre
#include "framework/input_dialog.h"   // TInputDialog
#include "framework/lec_color.h"      // Recherche_couleur_plus_proche
#include "model/col_plan.h"
#include "model/font_ob2.h"           // elementlist
#include "model/noeuds_chemin.h"
#include "model/points.h"
#include "model/tforme_dessin.h"
#include "model/view_mapping.h"       // map_mode
#include "platform/gdi/gdi.h"
#include "platform/vcl/sysutils.h"    // FloatToStrF
#include "platform/win/win.h"
#include "view/couleur_de_creation.h"
#include "view/disque_window.h"
#include "view/regles_des_points.h"

namespace {
constexpr std::int32_t kAideRegle = 1155;
constexpr std::int32_t kBorne = 1000000;

// Reads at most 63 characters. The buffer starts zeroed, so a control that can't be read gives an
// empty string.
std::string texte_de(HWND d, int id) {
  char t[64] = {};
  GetDlgItemTextA(d, id, t, sizeof t);
  return t;
}
// A name of the rule: at most 32 characters, one blank for none.
std::string nom_de_regle(const std::string& s) {
  if (s.empty()) return " ";
  return s.size() > 32 ? s.substr(0, 32) : s;
}
// The way back from nom_de_regle: the single blank stored for "no name" is shown as an empty text.
std::string nom_montre(const std::string& s) { return s == " " ? std::string() : s; }
}  // namespace

// ---- moving a point ------------------------------------------------------------------------

TDialog_deplacer_un_point::TDialog_deplacer_un_point(TWinbase* owner) : TDialog(owner, "_DEPLACER", 0) {
  check_decalage = new Tcheckbox(this, 1005, 0);
  decalage_x = new TNumEdit_plus_moins(this, 1000, 4, 0, 9999, 0);
  decalage_y = new TNumEdit_plus_moins(this, 1001, 4, 0, 9999, 0);
  check_positionner = new Tcheckbox(this, 1004, 0);
  position_x = new TNumEdit_plus_moins(this, 1002, 4, 0, 9999, 0);
  position_y = new TNumEdit_plus_moins(this, 1003, 4, 0, 9999, 0);
}

void TDialog_deplacer_un_point::Setupwindow() {
  TDialog::Setupwindow();
  const TRec_deplacer_un_point r = rec_deplacer_un_point;
  check_decalage->SetCheck(r.check_decalage);
  decalage_x->Set_num_value(r.decalage_x, false, 0);
  decalage_y->Set_num_value(r.decalage_y, false, 0);
  check_positionner->SetCheck(r.check_positionner);
  position_x->Set_num_value(r.position_x, false, 0);
  position_y->Set_num_value(r.position_y, false, 0);
}

void TDialog_deplacer_un_point::Ok() {
  TDialog::Ok();
  // A value typed beyond an edit's range is taken at its bound.
  const auto borne = [](TNumEdit* e) {
    // std::clamp requires its lower bound not to exceed the upper one. The inner max ensures this:
    // if MaxValue is below MinValue, the result is MinValue.
    return std::clamp(e->Get_num_value(), e->MinValue, std::max(e->MinValue, e->MaxValue));
  };
  TRec_deplacer_un_point& r = rec_deplacer_un_point;
  r.check_decalage = check_decalage->GetCheck() ? -1 : 0;
  r.decalage_x = borne(decalage_x);
  r.decalage_y = borne(decalage_y);
  r.check_positionner = check_positionner->GetCheck() ? -1 : 0;
  r.position_x = borne(position_x);
  r.position_y = borne(position_y);
}

// ---- known points ------------------------------------------------------------------------

Trec_define_rules Rec_define_rules;

// Lists named nodes by layer, then element, then node, with duplicates kept. Renommer counts nodes
// with the same loops and the same tests to find the k-th one again, so a filter changed here must
// change there too. Shapes derived from Tforme_dessin are included, since the cast accepts them.
std::vector<Tpoint_connu> Points_connus(tcol_plan* dessin) {
  std::vector<Tpoint_connu> v;
  if (dessin == nullptr) return v;
  for (std::int32_t l = 0; l < dessin->compte_tout_les_plans(); ++l) {
    TCalque* c = dessin->calque(l);
    if (c == nullptr) continue;
    for (std::int32_t i = 0; i < c->count(); ++i) {
      auto* f = dynamic_cast<Tforme_dessin*>(c->forme(i));
      if (f == nullptr || f->elements == nullptr) continue;
      for (std::int32_t k = 0; k < f->elements->count(); ++k)
        if (const TestNode* n = f->elements->noeud(k); n != nullptr && n->relational_name[0] != 0)
          v.push_back({n->relational_name, TPoint{f->x + n->x, f->y + n->y}});
    }
  }
  return v;
}

// Positions are in twips, 1440 to the inch, so 2880 is 5.08 cm, shown with one decimal. The three
// blanks before "x=" are the mark that Nom_de_la_ligne looks for; the two must change together.
std::string Ligne_du_point_connu(const Tpoint_connu& p) {
  return p.nom + "   x=" + FloatToStrF(p.position.x * 2.54 / 1440.0, ffFixed, 5, 1) + " " + "y=" +
         FloatToStrF(p.position.y * 2.54 / 1440.0, ffFixed, 5, 1) + " " + "Cm";
}

std::string Nom_de_la_ligne(const std::string& ligne) {
  // Everything before the mark is the name; a line without the mark is returned whole.
  const std::size_t k = ligne.find("   x=");
  return k == std::string::npos ? ligne : ligne.substr(0, k);
}

namespace {

// The drawing window a dialog serves: the first of its owners that is
// one, else the program's.
TDisque_window* fenetre_du(const TWinbase* dialogue) {
  for (const TWinbase* w = dialogue; w != nullptr; w = w->parent)
    if (auto* d = dynamic_cast<const TDisque_window*>(w)) return const_cast<TDisque_window*>(d);
  return Disque_window;
}
tcol_plan* dessin_du(const TWinbase* dialogue) {
  TDisque_window* w = fenetre_du(dialogue);
  return w != nullptr ? w->wmsg.col_dessin : nullptr;
}

// Adds the lines in the order of the vector, which lets the callers use the box's selected index
// directly on `points`.
void remplir_les_points(HWND d, int id, const std::vector<Tpoint_connu>& points) {
  SendDlgItemMessageA(d, id, LB_RESETCONTENT, 0, 0);
  for (const auto& p : points) SendDlgItemMessageA(d, id, LB_ADDSTRING, 0, LPARAM(Ligne_du_point_connu(p).c_str()));
}

// Marks a known point on the drawing window.
void marquer(TDisque_window* w, const std::vector<Tpoint_connu>& points, LRESULT i) {
  // Without a selection the list box reports -1, which ends here, as does an index past the
  // vector.
  if (w == nullptr || i < 0 || std::size_t(i) >= points.size()) return;
  w->Afficher_un_point_de_controle_de_chemin(TDPoint(points[std::size_t(i)].position.x,
                                                                 points[std::size_t(i)].position.y));
}

// Works through tenths of a millimetre: 1440 twips are 254 tenths, written as 25.40.
std::string mm(std::int32_t twips) {
  char t[32];
  std::snprintf(t, sizeof t, "%.2f", log_pouce_to_10mm(twips) / 10.0);
  return t;
}

// The last node of the drawing named `nom`, with its document position.
bool dernier_noeud(tcol_plan* dessin, const std::string& nom, TPoint& p) {
  // The loop has no early exit, so a later node of the same name overwrites p. When none is found,
  // p keeps its old value and the result is false.
  bool trouve = false;
  for (const auto& k : Points_connus(dessin))
    if (k.nom == nom) {
      p = k.position;
      trouve = true;
    }
  return trouve;
}

}  // namespace

// ---- one rule --------------------------------------------------------------------------------

Tdefine_rules::Tdefine_rules(TWinbase* owner, const std::string& nom_du_point, Tcol_rules* regles, TUne_rules* regle)
    : TaideDialog(owner, "D_DEFINE_RULES", kAideRegle), nom(nom_du_point), liste(regles), une_regle(regle) {
  // An existing rule replaces the values left in the global record, with twips turned into tenths
  // of a millimetre for the edits. Without a rule, the dialog opens on the values entered last.
  if (regle != nullptr) {
    Trec_define_rules& r = Rec_define_rules;
    r.relative = regle->radio_position_relative;
    r.angulaire = regle->radio_Position_angulary;
    r.entre_deux = regle->radio_Position_entre_deux;
    r.x = log_pouce_to_10mm(regle->edit_numeric_x);
    r.y = log_pouce_to_10mm(regle->edit_numeric_y);
    r.distance = log_pouce_to_10mm(regle->distance);
    r.rotation = regle->rotation;
    r.premier = nom_montre(regle->entre_ce_point);
    r.second = nom_montre(regle->et_ce_point);
    r.deuxieme_rotation = regle->deuxieme_rotation;
  }
  // Collected once: Setupwindow, Point_choisi and the marking on the drawing index this same
  // vector, so it must match the list box for as long as the dialog is open.
  points = Points_connus(dessin_du(this));
  // Lengths are edited in tenths of a millimetre, so the range is one metre either way. The two
  // rotations below take whole degrees from 0 to 360.
  edit_x = new TNumEdit_plus_moins(this, 1002, 5, -10000, 10000, 0);
  edit_y = new TNumEdit_plus_moins(this, 1003, 5, -10000, 10000, 0);
  edit_z = new TNumEdit_plus_moins(this, 1004, 5, -10000, 10000, 0);
  edit_distance = new TNumEdit_plus_moins(this, 1006, 5, -10000, 10000, 0);
  edit_rotation = new TNumEdit_plus_moins(this, 1007, 3, 0, 360, 0);
  edit_deuxieme_rotation = new TNumEdit_plus_moins(this, 1012, 3, 0, 360, 0);
}

void Tdefine_rules::Setupwindow() {
  TaideDialog::Setupwindow();
  const Trec_define_rules& r = Rec_define_rules;
  SetDlgItemTextA(hwindow, 1000, nom.c_str());
  remplir_les_points(hwindow, 1008, points);
  CheckDlgButton(hwindow, 1001, r.relative ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(hwindow, 1005, r.angulaire ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(hwindow, 1009, r.entre_deux ? BST_CHECKED : BST_UNCHECKED);
  edit_x->Set_num_value(r.x, false, 0);
  edit_y->Set_num_value(r.y, false, 0);
  edit_z->Set_num_value(r.z, false, 0);
  edit_distance->Set_num_value(r.distance, false, 0);
  edit_rotation->Set_num_value(r.rotation, false, 0);
  edit_deuxieme_rotation->Set_num_value(r.deuxieme_rotation, false, 0);
  SetDlgItemTextA(hwindow, 1010, r.premier.c_str());
  SetDlgItemTextA(hwindow, 1011, r.second.c_str());
  // The rule's reference, when it is a known point, is proposed.
  if (une_regle != nullptr)
    for (std::size_t i = 0; i < points.size(); ++i)
      if (points[i].nom == une_regle->avec_ce_point) {
        // When several nodes share the name, the first is proposed. Selecting by message sends no
        // LBN_SELCHANGE, so this marks nothing on the drawing.
        SendDlgItemMessageA(hwindow, 1008, LB_SETCURSEL, WPARAM(i), 0);
        break;
      }
  // Comes last because the OK button depends on the selection just made and the measuring button
  // on the two names just written.
  Suivre_le_mode();
}

std::string Tdefine_rules::Point_choisi() const {
  const LRESULT i = SendDlgItemMessageA(hwindow, 1008, LB_GETCURSEL, 0, 0);
  // An empty result means that no point is chosen; OK and the two buttons that copy a name rely on
  // this.
  if (i < 0 || std::size_t(i) >= points.size()) return {};
  return Nom_de_la_ligne(Ligne_du_point_connu(points[std::size_t(i)]));
}

void Tdefine_rules::WMCOMMAND(TMessage& msg) {
  const int id = LOWORD(msg.WParam);
  const int code = HIWORD(msg.WParam);
  // The dialog's own commands are handled before the base class, which may close the window on
  // this message. For the same reason hwindow is tested again before the controls are updated.
  if (hwindow != nullptr) {
    if (id == 1008 && code == LBN_SELCHANGE) marquer(fenetre_du(this), points, SendDlgItemMessageA(hwindow, 1008, LB_GETCURSEL, 0, 0));
    if ((id == 1013 || id == 1014) && !Point_choisi().empty())
      SetDlgItemTextA(hwindow, id == 1013 ? 1010 : 1011, Point_choisi().c_str());
    // Measures the straight distance between the points named in 1010 and 1011, both looked up
    // again in the drawing.
    if (id == 1015) {
      TPoint a{}, b{};
      Tforme_dessin *fa = nullptr, *fb = nullptr;
      TestNode* na = Get_node_avec_ce_nom(dessin_du(this), texte_de(hwindow, 1010).c_str(), fa);
      TestNode* nb = Get_node_avec_ce_nom(dessin_du(this), texte_de(hwindow, 1011).c_str(), fb);
      // Both nodes must be found, otherwise the text shown before stays. A node's coordinates are
      // relative to its shape, so the shape's origin is added before the two are compared.
      if (na != nullptr && nb != nullptr) {
        a = TPoint{fa->x + na->x, fa->y + na->y};
        b = TPoint{fb->x + nb->x, fb->y + nb->y};
        // Offsets of 1440 and 1920 twips give 2400 twips, shown as 42.33 mm.
        const double d = std::hypot(double(b.x) - a.x, double(b.y) - a.y);
        char t[64];
        std::snprintf(t, sizeof t, "%3.2f mm", log_pouce_to_10mm_real(d) / 10.0);
        SetDlgItemTextA(hwindow, 1016, t);
      }
    }
  }
  TaideDialog::WMCOMMAND(msg);
  if (hwindow != nullptr) Suivre_le_mode();
}

// Makes the controls follow the three mode buttons. It reads everything from the window and keeps
// no state, so it can be run after any command.
void Tdefine_rules::Suivre_le_mode() {
  const bool rel = IsDlgButtonChecked(hwindow, 1001) == BST_CHECKED;
  const bool ang = IsDlgButtonChecked(hwindow, 1005) == BST_CHECKED;
  const bool entre = IsDlgButtonChecked(hwindow, 1009) == BST_CHECKED;
  for (int id : {100, 101, 102, 103, 104, 105, 1002, 1003, 1004}) EnableWindow(GetDlgItem(hwindow, id), rel);
  for (int id : {200, 201, 202, 203, 1006, 1007}) EnableWindow(GetDlgItem(hwindow, id), ang);
  for (int id : {300, 301, 302, 303, 1013, 1014}) EnableWindow(GetDlgItem(hwindow, id), entre);
  // Measuring needs both names filled in; whether they exist in the drawing is checked when the
  // button is pressed.
  EnableWindow(GetDlgItem(hwindow, 1015), !texte_de(hwindow, 1010).empty() && !texte_de(hwindow, 1011).empty());
  // A reference point must be selected in the list in all three modes, the one between two points
  // included, because Ok writes no rule without it.
  EnableWindow(GetDlgItem(hwindow, IDOK), !Point_choisi().empty());
}

void Tdefine_rules::Lire() {
  Trec_define_rules& r = Rec_define_rules;
  r.relative = IsDlgButtonChecked(hwindow, 1001) == BST_CHECKED ? -1 : 0;
  r.angulaire = IsDlgButtonChecked(hwindow, 1005) == BST_CHECKED ? -1 : 0;
  r.entre_deux = IsDlgButtonChecked(hwindow, 1009) == BST_CHECKED ? -1 : 0;
  // A value typed past an edit's bounds is taken at the bound.
  const auto borne = [](TNumEdit* e) { return std::clamp(e->Get_num_value(), e->MinValue, e->MaxValue); };
  r.x = borne(edit_x);
  r.y = borne(edit_y);
  r.z = borne(edit_z);
  r.distance = borne(edit_distance);
  r.rotation = borne(edit_rotation);
  r.deuxieme_rotation = borne(edit_deuxieme_rotation);
  r.premier = texte_de(hwindow, 1010);
  r.second = texte_de(hwindow, 1011);
}

void Tdefine_rules::Ok() {
  // Without a reference the global record is still updated by Lire, but the list of rules is left
  // alone.
  const std::string reference = Point_choisi();
  Lire();
  if (liste != nullptr && !reference.empty()) {
    // Several rules for one point: the last of them is the one edited.
    TUne_rules* r = nullptr;
    // The rule is found by the point's name and not through une_regle. The name goes through
    // nom_de_regle because it was stored that way: one of 40 characters is held as its first 32
    // and would not match otherwise.
    for (std::int32_t i = 0; i < liste->count(); ++i)
      if (auto* u = dynamic_cast<TUne_rules*>(liste->at(i)); u != nullptr && u->pour_ce_point == nom_de_regle(nom))
        r = u;
    if (r == nullptr) {
      r = new TUne_rules;
      liste->Add(r);
    }
    const Trec_define_rules& v = Rec_define_rules;
    r->pour_ce_point = nom_de_regle(nom);
    r->avec_ce_point = nom_de_regle(reference);
    r->radio_position_relative = v.relative;
    r->radio_Position_angulary = v.angulaire;
    r->radio_Position_entre_deux = v.entre_deux;
    // Back from tenths of a millimetre to twips, the reverse of the constructor's conversion: 254
    // becomes 1440.
    r->edit_numeric_x = _10mm_to_log_pouce(v.x);
    r->edit_numeric_y = _10mm_to_log_pouce(v.y);
    r->distance = _10mm_to_log_pouce(v.distance);
    r->rotation = v.rotation;
    r->entre_ce_point = nom_de_regle(v.premier);
    r->et_ce_point = nom_de_regle(v.second);
    r->deuxieme_rotation = v.deuxieme_rotation;
  }
  Revenir_a_la_liste();
}

void Tdefine_rules::Cancel() { Revenir_a_la_liste(); }

void Tdefine_rules::Revenir_a_la_liste() {
  // The list hid itself before opening this dialog and has to be shown again on both OK and
  // Cancel. With another parent, or once the list's window is gone, there is nothing to show.
  if (auto* l = dynamic_cast<Tafficher_les_rules*>(parent); l != nullptr && l->hwindow != nullptr)
    ShowWindow(l->hwindow, SW_SHOW);
}

// ---- the list ----------------------------------------------------------------------------

std::string Texte_de_la_regle(const TUne_lois_pour_tous& regle) {
  // Builds the line for one rule. Colour rules are tried first, then point rules, whose flags are
  // tested in the order relative, angular, between two points; if several are set, the first
  // decides the text. Stored blanks appear as empty quotes.
  const auto q = [](const std::string& n) { return "\"" + nom_montre(n) + "\""; };
  if (const auto* c = dynamic_cast<const TUne_Regle_pour_la_couleur*>(&regle)) {
    std::string t = "Pour cette élément : '" + c->avec_cette_element + " -> ' Avec cette élément : '" +
                    c->pour_cette_element + "'";
    // The colour names come from a table that may not be loaded; the line then ends after the two
    // element names.
    if (liste_couleurs_nommees != nullptr)
      t += " Couleur de contour : " + Recherche_couleur_plus_proche(c->une_couleur_de_contour) +
           " Couleur de remplissage : " + Recherche_couleur_plus_proche(c->une_couleur_de_remplissage);
    return t;
  }
  const auto* r = dynamic_cast<const TUne_rules*>(&regle);
  if (r == nullptr) return "Règle inconnue";
  if (r->radio_position_relative)
    return "Déplacement du point " + q(r->pour_ce_point) + " en relation avec " + q(r->avec_ce_point) + " de x=" +
           mm(r->edit_numeric_x) + " : y=" + mm(r->edit_numeric_y) + " : z=0.";
  if (r->radio_Position_angulary)
    return "Position angulaire du point " + q(r->pour_ce_point) + " en relation avec " + q(r->avec_ce_point) + " de " +
           mm(r->distance) + "\" avec un angle de " + std::to_string(r->rotation) + "°.";
  if (r->radio_Position_entre_deux)
    return "Distance entre de deux points pour " + q(r->pour_ce_point) + " entre " + q(r->entre_ce_point) + "et " +
           q(r->et_ce_point) + " avec un angle de " + std::to_string(r->deuxieme_rotation) + "°";
  // A rule of no kind moves nothing, but keeps its line so that the lines
  // and the rules keep the same indices.
  return "Règle sans effet pour le point " + q(r->pour_ce_point);
}

Tafficher_les_rules::Tafficher_les_rules(TWinbase* owner, Tcol_rules* regles)
    : TaideDialog(owner, "D_AFFICHE_RULES", kAideRegle), liste(regles) {
  // Cloned before any command can touch the list, so the copy holds the rules as they were at
  // opening, while the dialog edits the original.
  if (liste != nullptr) ma_collection_regle_cloner = static_cast<Tcol_rules*>(liste->Clone());
  points = Points_connus(dessin_du(this));
}

Tafficher_les_rules::~Tafficher_les_rules() { delete ma_collection_regle_cloner; }

Tcol_rules* Tafficher_les_rules::Prendre_la_copie() {
  // Hands over ownership: the member is set to nil, so the destructor no longer deletes the copy
  // and the caller must. A second call returns nil.
  Tcol_rules* c = ma_collection_regle_cloner;
  ma_collection_regle_cloner = nullptr;
  return c;
}

void Tafficher_les_rules::Setupwindow() {
  TaideDialog::Setupwindow();
  Remplir();
  remplir_les_points(hwindow, 1002, points);
  Suivre();
}

void Tafficher_les_rules::Remplir() {
  SendDlgItemMessageA(hwindow, 1000, LB_RESETCONTENT, 0, 0);
  if (liste == nullptr) {
    MessageBeep(0);
    return;
  }
  // One line for every entry, even one of an unknown class. Editing, deleting and showing take the
  // box index as the index in `liste`, so a skipped entry would shift all that follow.
  for (std::int32_t i = 0; i < liste->count(); ++i) {
    auto* r = dynamic_cast<TUne_lois_pour_tous*>(liste->at(i));
    const std::string t = r != nullptr ? Texte_de_la_regle(*r) : std::string("Règle inconnue");
    SendDlgItemMessageA(hwindow, 1000, LB_ADDSTRING, 0, LPARAM(t.c_str()));
  }
}

void Tafficher_les_rules::Remplir_les_points() {
  // Read before the refill, because emptying the box drops its selection. A value of -1 given back
  // at the end simply leaves nothing selected.
  const LRESULT i = SendDlgItemMessageA(hwindow, 1002, LB_GETCURSEL, 0, 0);
  points = Points_connus(dessin_du(this));
  remplir_les_points(hwindow, 1002, points);
  SendDlgItemMessageA(hwindow, 1002, LB_SETCURSEL, WPARAM(i), 0);
}

// Deleting (1001) and editing (1003) need a selected rule, renaming (1004) a selected point.
void Tafficher_les_rules::Suivre() {
  const bool regle = SendDlgItemMessageA(hwindow, 1000, LB_GETCURSEL, 0, 0) >= 0;
  const bool point = SendDlgItemMessageA(hwindow, 1002, LB_GETCURSEL, 0, 0) >= 0;
  EnableWindow(GetDlgItem(hwindow, 1003), regle);
  EnableWindow(GetDlgItem(hwindow, 1001), regle);
  EnableWindow(GetDlgItem(hwindow, 1004), point);
}

void Tafficher_les_rules::WMCOMMAND(TMessage& msg) {
  TaideDialog::WMCOMMAND(msg);
  if (hwindow == nullptr || liste == nullptr) return;
  const int id = LOWORD(msg.WParam);
  const int code = HIWORD(msg.WParam);
  const LRESULT i = SendDlgItemMessageA(hwindow, 1000, LB_GETCURSEL, 0, 0);
  switch (id) {
    case 1000:
      if (code == LBN_SELCHANGE) Montrer_la_regle(std::int32_t(i));
      // Posted and not called directly, so this notification is finished before the modal editor
      // opens.
      if (code == LBN_DBLCLK) PostMessageA(hwindow, WM_COMMAND, 1003, 0);
      break;
    case 1001:
      if (i >= 0 && i < liste->count()) {
        // The same index is selected again after the refill, which moves to the next rule:
        // deleting 2 out of 0 to 4 selects the former 3. After the last rule is deleted that index
        // no longer exists, nothing is selected, and Suivre disables the buttons.
        liste->atfree(std::int32_t(i));
        Remplir();
        SendDlgItemMessageA(hwindow, 1000, LB_SETCURSEL, WPARAM(i), 0);
      }
      break;
    case 1002:
      if (code == LBN_SELCHANGE) marquer(fenetre_du(this), points, SendDlgItemMessageA(hwindow, 1002, LB_GETCURSEL, 0, 0));
      break;
    case 1003: Editer(); break;
    case 1004: Renommer(); break;
    case 1005: Regles_de_couleur(); break;
    default: break;
  }
  // The commands above may run a modal dialog, so the window is tested again before its controls
  // are touched.
  if (hwindow != nullptr) Suivre();
}

void Tafficher_les_rules::Editer() {
  const LRESULT i = SendDlgItemMessageA(hwindow, 1000, LB_GETCURSEL, 0, 0);
  // Colour rules appear in the same box but are not TUne_rules, so the cast gives nil and the
  // command does nothing for them.
  auto* r = i >= 0 && i < liste->count() ? dynamic_cast<TUne_rules*>(liste->at(std::int32_t(i))) : nullptr;
  if (r == nullptr) return;
  ShowWindow(hwindow, SW_HIDE);
  Tdefine_rules d(this, nom_montre(r->pour_ce_point), liste, r);
  const INT_PTR reponse = d.Execdialog(hwindow);
  ShowWindow(hwindow, SW_SHOW);
  // After any other answer the list needs no refill; the selection stands as it was.
  if (reponse != IDOK) return;
  Remplir();
  SendDlgItemMessageA(hwindow, 1000, LB_SETCURSEL, WPARAM(i), 0);
  // The matching of points and rules is run again with the changed list before the drawing is
  // repainted.
  Rechercher_les_points_et_les_regles_en_correspondance(dessin_du(this), liste);
  if (TDisque_window* w = fenetre_du(this)) w->Invalidate();
}

void Tafficher_les_rules::Renommer() {
  const LRESULT k = SendDlgItemMessageA(hwindow, 1002, LB_GETCURSEL, 0, 0);
  if (k < 0 || std::size_t(k) >= points.size()) return;
  const std::string ancien = points[std::size_t(k)].nom;
  // Room for the 32 characters a rule can hold and the terminating zero; a longer name is cut
  // before it is proposed.
  char nom[33] = {0};
  std::snprintf(nom, sizeof nom, "%s", ancien.c_str());
  TInputDialog d(this, "Donner un nom a ce point", "Donner un nom a ce point", nullptr, nom, sizeof nom, nullptr, 0,
                 false, false, false);
  if (d.Execdialog(hwindow) != IDOK) return;
  // The k-th named node of the document, while it still bears the old name.
  tcol_plan* dessin = dessin_du(this);
  // Counts the named nodes in the order of Points_connus, so that n and the list index k point at
  // the same node even when several share a name.
  std::int32_t n = 0;
  for (std::int32_t l = 0; dessin != nullptr && l < dessin->compte_tout_les_plans(); ++l) {
    TCalque* c = dessin->calque(l);
    for (std::int32_t e = 0; c != nullptr && e < c->count(); ++e) {
      auto* f = dynamic_cast<Tforme_dessin*>(c->forme(e));
      if (f == nullptr || f->elements == nullptr) continue;
      for (std::int32_t j = 0; j < f->elements->count(); ++j) {
        TestNode* p = f->elements->noeud(j);
        if (p == nullptr || p->relational_name[0] == 0) continue;
        // The increment stands first in the condition, so that every named node is counted.
        // Comparing the names first would skip the count for the others and reach the wrong node.
        // The comparison then leaves alone a node that no longer has the name shown in the list.
        if (n++ == k && ancien == p->relational_name) p->Set_name(nom);
      }
    }
  }
  // `points` holds copies of the names and must be collected again to show the new one.
  Remplir_les_points();
}

void Tafficher_les_rules::Regles_de_couleur() {
  ShowWindow(hwindow, SW_HIDE);
  TCreateColorDialog d(this, liste);
  d.Execdialog(hwindow);
  if (d.la_liste_a_ete_modifier) {
    // The colour dialog has already applied its changes to the drawing, so the kept copy is
    // renewed to include them. It then also takes in whatever else was changed in the list up to
    // this point.
    delete ma_collection_regle_cloner;
    ma_collection_regle_cloner = static_cast<Tcol_rules*>(liste->Clone());
    Remplir();
  }
  ShowWindow(hwindow, SW_SHOW);
}

void Tafficher_les_rules::Montrer_la_regle(std::int32_t index) {
  TDisque_window* w = fenetre_du(this);
  auto* r = index >= 0 && index < liste->count() ? dynamic_cast<TUne_rules*>(liste->at(index)) : nullptr;
  if (w == nullptr || r == nullptr || w->hwindow == nullptr) return;
  // Invalidate only requests a repaint; UpdateWindow carries it out at once. This clears the
  // previous highlight, and it must come first, or the pending repaint would wipe out what is
  // drawn below.
  w->Invalidate();
  UpdateWindow(w->hwindow);
  TPoint a{}, b{};
  tcol_plan* dessin = dessin_du(this);
  // Both points must still exist in the drawing. If either is missing, the window is left freshly
  // painted with no highlight.
  if (!dernier_noeud(dessin, r->pour_ce_point, a) || !dernier_noeud(dessin, r->avec_ce_point, b)) return;
  HDC dc = GetDC(w->hwindow);
  if (dc == nullptr) return;
  w->Afficher_deux_points_de_chemin(dc, a.x, a.y, b.x, b.y);
  // From here the context takes document coordinates, following the window's origin and zoom,
  // which the path below is built in.
  map_mode(dc, type_mode::client, w->wmsg.origine, w->wmsg.zoom_coef);
  // A path drawn over the window only: it never enters the drawing.
  auto trait = std::make_unique<Tforme_dessin>(a.x, a.y);
  // The end is relative to the shape's origin: from (100, 200) to (400, 600) the shape sits at
  // (100, 200) and the line goes to (300, 400).
  trait->elements->add_ligne(b.x - a.x, b.y - a.y);
  T_forme_cotation& q = trait->cotation;
  q.debut = 1;
  q.fin = 1;
  q.bool_check_ferme = q.bool_check_colore = q.bool_check_incurver = -1;
  q.bool_check_Taquet = q.bool_check_cote = 0;
  q.cota_taille = _10mm_to_log_pouce(64);
  q.cota_angle = 18;
  trait->brush1.lbColor = RGB(255, 0, 0);
  const COLORREF vert = RGB(0, 255, 0), rouge = RGB(255, 0, 0);
  // Two passes of the same path: a wide solid stroke, then thin dashes
  // over it.
  trait->epaisseur = trait->epaisseur_went = _10mm_to_log_pouce(32);
  trait->style_line = 0;
  trait->couleur_pinceau = interface_sombre ? rouge : vert;
  trait->calcul();
  // Taken after the wide pass is computed and used for both, so it covers the thin stroke as well.
  TRect tout = trait->rect;
  trait->paint(dc, &tout);
  // Six twips, about a tenth of a millimetre, against 3.2 mm for the stroke underneath. The two
  // colours swap places with the dark interface.
  trait->epaisseur = trait->epaisseur_went = 6;
  trait->style_line = 2;
  trait->couleur_pinceau = interface_sombre ? vert : rouge;
  trait->calcul();
  trait->paint(dc, &tout);
  ReleaseDC(w->hwindow, dc);
}

// ---- colour rules ----------------------------------------------------------------------------

namespace {
class TCouleur : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  // Reads the shared creation colour instead of holding one, so the dialog changes the global and
  // then has the button redrawn.
  COLORREF get_color() override { return couleur_de_creation; }
};
class TCouleur_dos : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override { return couleur_de_creation_dos; }
};
}  // namespace

TCreateColorDialog::TCreateColorDialog(TWinbase* owner, Tcol_rules* regles)
    : TaideDialog(owner, "CREATE_COLOR", 0), liste(regles) {
  // The pointers aren't kept; the dialog reaches both buttons later through their ids, 1002 and
  // 1003.
  new TCouleur(this, 1002, 0);
  new TCouleur_dos(this, 1003, 0);
}

void TCreateColorDialog::Setupwindow() {
  TaideDialog::Setupwindow();
  // Each entry keeps the element's name with its layer and index. Both list boxes are then filled
  // from this one vector, so position k in either box is elements[k].
  elements.clear();
  if (tcol_plan* d = dessin_du(this))
    for (std::int32_t l = 0; l < d->compte_tout_les_plans(); ++l) {
      TCalque* c = d->calque(l);
      // The exact class is required: layers of a class derived from TCalque are left out, unlike
      // in Points_connus.
      if (c == nullptr || typeid(*c) != typeid(TCalque)) continue;
      for (std::int32_t i = 0; i < c->count(); ++i)
        if (TForme* f = c->forme(i)) elements.push_back({f->name, l, i});
    }
  for (int id : {1000, 2000})
    for (const auto& e : elements) SendDlgItemMessageA(hwindow, id, LB_ADDSTRING, 0, LPARAM(e.nom.c_str()));
  Remplir_les_regles();
  SendDlgItemMessageA(hwindow, 3000, CB_SETCURSEL, 0, 0);
  // Setting the selection by message sends no CBN_SELCHANGE, so one is posted to load the first
  // rule's colours and elements.
  PostMessageA(hwindow, WM_COMMAND, MAKEWPARAM(3000, CBN_SELCHANGE), 0);
  Suivre();
}

void TCreateColorDialog::Remplir_les_regles() {
  SendDlgItemMessageA(hwindow, 3000, CB_RESETCONTENT, 0, 0);
  if (liste == nullptr) return;
  // Point rules are passed over, so a position in this combo box is not an index in `liste`;
  // Regle_choisie translates it.
  for (std::int32_t i = 0; i < liste->count(); ++i)
    if (auto* r = dynamic_cast<TUne_Regle_pour_la_couleur*>(liste->at(i))) {
      const std::string t = r->avec_cette_element + " -> " + r->pour_cette_element;
      SendDlgItemMessageA(hwindow, 3000, CB_ADDSTRING, 0, LPARAM(t.c_str()));
    }
}

TUne_Regle_pour_la_couleur* TCreateColorDialog::Regle_choisie() const {
  const LRESULT k = SendDlgItemMessageA(hwindow, 3000, CB_GETCURSEL, 0, 0);
  if (k < 0 || liste == nullptr) return nullptr;
  // Counts colour rules alone. With a point rule, colour rule A, a point rule and colour rule B in
  // the list, choice 1 passes A as number 0 and returns B, at index 3.
  LRESULT n = 0;
  for (std::int32_t i = 0; i < liste->count(); ++i)
    if (auto* r = dynamic_cast<TUne_Regle_pour_la_couleur*>(liste->at(i)))
      if (n++ == k) return r;
  return nullptr;
}

std::string TCreateColorDialog::Nom_choisi(int liste_id) const {
  const LRESULT k = SendDlgItemMessageA(hwindow, liste_id, LB_GETCURSEL, 0, 0);
  return k >= 0 && std::size_t(k) < elements.size() ? elements[std::size_t(k)].nom : std::string();
}

void TCreateColorDialog::Choisir_l_element(int liste_id) {
  const LRESULT k = SendDlgItemMessageA(hwindow, liste_id, LB_GETCURSEL, 0, 0);
  TDisque_window* w = fenetre_du(this);
  tcol_plan* d = dessin_du(this);
  if (w == nullptr || d == nullptr || k < 0 || std::size_t(k) >= elements.size()) return;
  const Telement& e = elements[std::size_t(k)];
  TCalque* c = d->calque(e.calque);
  if (c == nullptr) return;
  // The element's layer becomes the active one and its selection is emptied first, so the chosen
  // element ends up as the layer's sole selection.
  d->index_actif = e.calque;
  c->vide_selection();
  c->Ajoute_un_index(e.index);
  w->Invalidate();
}

void TCreateColorDialog::Ecrire(TUne_Regle_pour_la_couleur& r) {
  r.une_couleur_de_contour = couleur_de_creation;
  r.une_couleur_de_remplissage = couleur_de_creation_dos;
  r.avec_cette_element = nom_de_regle(Nom_choisi(1000)).substr(0, 32);
  r.pour_cette_element = nom_de_regle(Nom_choisi(2000)).substr(0, 32);
  // For colour rules a missing name is stored as an empty text, not as the blank that point rules
  // use, so the blank added by nom_de_regle is removed again.
  if (r.avec_cette_element == " ") r.avec_cette_element.clear();
  if (r.pour_cette_element == " ") r.pour_cette_element.clear();
}

void TCreateColorDialog::Appliquer() {
  // Tells Tafficher_les_rules, once this dialog closes, to renew its copy and its lines.
  la_liste_a_ete_modifier = true;
  if (TDisque_window* w = fenetre_du(this)) {
    w->Set_dirty();
    w->Application_des_regles_de_couleur_aux_elements();
  }
}

void TCreateColorDialog::Suivre() {
  const bool regle = SendDlgItemMessageA(hwindow, 3000, CB_GETCURSEL, 0, 0) >= 0;
  EnableWindow(GetDlgItem(hwindow, 1004), regle);
  EnableWindow(GetDlgItem(hwindow, 1005), regle);
}

void TCreateColorDialog::WMCOMMAND(TMessage& msg) {
  TaideDialog::WMCOMMAND(msg);
  if (hwindow == nullptr || liste == nullptr) return;
  const int id = LOWORD(msg.WParam);
  const int code = HIWORD(msg.WParam);
  switch (id) {
    case 3000:
      if (code == CBN_SELCHANGE)
        if (TUne_Regle_pour_la_couleur* r = Regle_choisie()) {
          // Choosing a rule overwrites the shared creation colours, which the buttons of the
          // creation dialogs show too.
          couleur_de_creation = r->une_couleur_de_contour;
          couleur_de_creation_dos = r->une_couleur_de_remplissage;
          for (int b : {1002, 1003})
            if (HWND h = GetDlgItem(hwindow, b)) InvalidateRect(h, nullptr, FALSE);
          // Two elements of one name: the last of them is chosen.
          for (std::size_t i = 0; i < elements.size(); ++i) {
            if (elements[i].nom == r->avec_cette_element)
              SendDlgItemMessageA(hwindow, 1000, LB_SETCURSEL, WPARAM(i), 0);
            if (elements[i].nom == r->pour_cette_element)
              SendDlgItemMessageA(hwindow, 2000, LB_SETCURSEL, WPARAM(i), 0);
          }
        }
      break;
    case 1000:
    case 2000:
      if (code == LBN_SELCHANGE) Choisir_l_element(id);
      break;
    case 1001: {
      auto* r = new TUne_Regle_pour_la_couleur;
      Ecrire(*r);
      liste->Add(r);
      // Refilling empties the combo box, so no rule is selected after adding one, and Suivre
      // disables changing and deleting until one is chosen.
      Remplir_les_regles();
      Appliquer();
      break;
    }
    case 1004:
      if (TUne_Regle_pour_la_couleur* r = Regle_choisie()) {
        Ecrire(*r);
        // Kept across the refill, which would lose it; the rule stays at the same place because it
        // was changed where it stands.
        const LRESULT k = SendDlgItemMessageA(hwindow, 3000, CB_GETCURSEL, 0, 0);
        Remplir_les_regles();
        SendDlgItemMessageA(hwindow, 3000, CB_SETCURSEL, WPARAM(k), 0);
        Appliquer();
      }
      break;
    case 1005:
      if (TUne_Regle_pour_la_couleur* r = Regle_choisie()) {
        // Regle_choisie gives a pointer, and the combo position counts colour rules only, so the
        // index in the full list is looked up before freeing.
        const std::int32_t i = liste->IndexOf(r);
        if (i >= 0) liste->atfree(i);
        Remplir_les_regles();
        // Appliquer is not used here: deleting a rule marks the drawing modified but does not run
        // the colour rules again.
        la_liste_a_ete_modifier = true;
        if (TDisque_window* w = fenetre_du(this)) w->Set_dirty();
      }
      break;
    default: break;
  }
  if (hwindow != nullptr) Suivre();
}

void TCreateColorDialog::WMSet_Painture_Control(TMessage& msg) {
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  // The fill button is recognised by its window; a colour from any other sender goes to the
  // outline.
  if (bouton == GetDlgItem(hwindow, 1003))
    couleur_de_creation_dos = COLORREF(msg.LParam);
  else
    couleur_de_creation = COLORREF(msg.LParam);
  // A colour chosen acts as "Modifier la règle".
  if (Regle_choisie() != nullptr) PostMessageA(hwindow, WM_COMMAND, 1004, 0);
}

// ---- on the centres --------------------------------------------------------------------------

Trec_centre_on_plot Rec_centre_on_plot;
COLORREF couleur_sur_les_centres = 0x0000FF;

COLORREF TCenter_button::get_color() { return couleur_sur_les_centres; }

TCentre_On_Plot::TCentre_On_Plot(TWinbase* owner) : ThelpDialog(owner, 1794, 0) {
  radio_mini_guide = new Tradiobutton(this, 1000, 0);
  radio_Placer_des_guides = new Tradiobutton(this, 1001, 0);
  radio_placer_des_lignes = new Tradiobutton(this, 1004, 0);
  check_en_couleur = new Tcheckbox(this, 1002, 0);
  check_multicouleur = new Tcheckbox(this, 1003, 0);
  color = new TCenter_button(this, 1005, 0);
  // The controls exchange their state with the global record itself, so the choices last from one
  // opening to the next.
  TransferBuffer = &Rec_centre_on_plot;
}

void TCentre_On_Plot::Setupwindow() {
  ThelpDialog::Setupwindow();
  // An empty command, posted so that WMCOMMAND shows or hides the colour button from the start.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
}

void TCentre_On_Plot::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  const std::int32_t id = LOWORD(msg.WParam);
  // The two boxes exclude each other: a command from one unchecks the other, though both may be
  // off.
  if (id == 1002) check_multicouleur->SetCheck(0);
  if (id == 1003) check_en_couleur->SetCheck(0);
  // A single colour has no use in multicolour mode, so its button is hidden then.
  if (hwindow != nullptr && color->hwindow != nullptr)
    ShowWindow(color->hwindow, check_multicouleur->GetCheck() ? SW_HIDE : SW_SHOW);
}

void TCentre_On_Plot::WMSet_Painture_Control(TMessage& msg) {
  // The sender isn't checked, as this dialog creates a single colour button.
  couleur_sur_les_centres = COLORREF(msg.LParam);
  if (color != nullptr && color->hwindow != nullptr) InvalidateRect(color->hwindow, nullptr, FALSE);
}

