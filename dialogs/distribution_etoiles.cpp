/*
 * Turns the dialog's fields into a set of paths and rebuilds that set when a value changes. Field
 * edits, check boxes, colour buttons and position notices lead to
 * Effectuer_l_ajout_de_ces_elements, which stores the values, takes back the previous build, and
 * hands a TDistribution snapshot to Distribuer_les_etoiles for the geometry. Two pieces of state
 * outlive the dialog: the colours, shared with the buttons through pointers and saved in the
 * settings, and the last values, kept in memory only. Nothing is built until Setupwindow has
 * filled the fields and set bool_enabled.
 */
#include "dialogs/distribution_etoiles.h"

#include <cmath>
#include <numbers>  // std::numbers::pi

#include "dialogs/bouton_de_positionnement.h"  // TPositionnment
#include "foundation/interpolation.h"          // IN_Between_longint_RGB
#include "foundation/pascal_math.h"  // rnd
#include "foundation/relation.h"               // _10mm_to_log_pouce, log_pouce_to_10mm
#include "foundation/uregedit.h"               // RegGetPrivateProfileInt, RegWritePrivateProfileInt
#include "foundation/wutil_menu.h"             // Appendmenu: pictures on large screens
#include "framework/lec_color.h"               // Recherche_couleur_plus_proche
#include "framework/num_edit.h"
#include "framework/status_line.h"             // Unit_status
#include "framework/wcontrol.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/noeuds_chemin.h"               // TestNode
#include "model/tforme_dessin.h"
#include "platform/win/controls.h"             // EN_CHANGE
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/disque_window_base.h"           // largeur_page, hauteur_page
#include "view/figures_inserees.h"             // dialogues_des_objets

// The colour buttons keep pointers to these fields, so a change made here shows on a button at its
// next repaint without being copied to it.
TCouleurs_de_distribution couleurs_de_distribution;

namespace {

constexpr const char* kSection = "Zizire N°15";

std::int32_t arrondi(double v) { return rnd(v); }

// The values of the last opening, for the program's run.
struct TMemoire {
  // False until the first Setupwindow; it chooses between the built-in defaults and the stored
  // values.
  bool ouvert = false;
  // Indexed like kEdits, and coches below like kCoches; the orders must stay the same.
  std::int32_t edits[8] = {};
  bool coches[5] = {};
} memoire;

// The flag lets a caller build without writing on the status line, as the colour change does to
// keep its own message there.
void message(bool oui, const std::string& texte) {
  if (oui) Unit_status::Show_a_message_court(texte, 0, -1);
}

}  // namespace

void Lire_les_couleurs_de_distribution() {
  TCouleurs_de_distribution& c = couleurs_de_distribution;
  // A fresh structure supplies the built-in colours as third arguments, so a second read does not
  // take the current global values as its defaults.
  const TCouleurs_de_distribution d;
  c.un = COLORREF(RegGetPrivateProfileInt(kSection, "Distribution Color un", std::int32_t(d.un)));
  c.deux = COLORREF(RegGetPrivateProfileInt(kSection, "Distribution Color deux", std::int32_t(d.deux)));
  c.trois = COLORREF(RegGetPrivateProfileInt(kSection, "Distribution Color trois", std::int32_t(d.trois)));
  c.remplissage = COLORREF(RegGetPrivateProfileInt(kSection, "Distribution Color filling", std::int32_t(d.remplissage)));
  c.axe = COLORREF(RegGetPrivateProfileInt(kSection, "Couleur Axe", std::int32_t(d.axe)));
}

void Ecrire_les_couleurs_de_distribution() {
  const TCouleurs_de_distribution& c = couleurs_de_distribution;
  RegWritePrivateProfileInt(kSection, "Distribution Color un", std::int32_t(c.un));
  RegWritePrivateProfileInt(kSection, "Distribution Color deux", std::int32_t(c.deux));
  RegWritePrivateProfileInt(kSection, "Distribution Color trois", std::int32_t(c.trois));
  RegWritePrivateProfileInt(kSection, "Distribution Color filling", std::int32_t(c.remplissage));
  RegWritePrivateProfileInt(kSection, "Couleur Axe", std::int32_t(c.axe));
}

// The two modes name the same e differently because the curved one adds an inner point after each
// vertex: 2 branches give four corners, a "Losange", where the plain mode gives a "Ligne". An
// empty result means the path gets no name and the comment line is left alone; that is the case
// for e = 1 in both modes, and for 11 and 13 to 31 in plain mode.
std::string Nom_de_la_figure(std::int32_t e, std::int32_t i, bool incurve) {
  const std::string n = std::to_string(i);
  if (incurve) {
    switch (e) {
      case 0: return "Point N°" + n;
      case 1: return "";
      case 2: return "Losange N°" + n;
      case 3: return "Triangle N°" + n;
      case 4: return "Incurvé N°" + n;
      case 5: return "Cunéïforme N°" + n;
      default: return "Etoile N°" + n + " avec " + std::to_string(e) + " Branches";
    }
  }
  if (e >= 32) return "Cercle N°" + n + " composé de " + std::to_string(e) + " points";
  static const char* kPolygones[13] = {"Point N°",     "",          "Ligne N°",     "Triangle N°", "Carré N°",
                                       "Pentagone N°", "Hexagone N°", "Eptagone N°", "Octogone N°", "Ennéagone N°",
                                       "Décagone N°",  "",          "Dodécagone N°"};
  // The range test must come before the table is indexed: it has entries 0 to 12 only, and values
  // from 32 up have already returned above.
  if (e < 0 || e > 12 || kPolygones[e][0] == 0) return "";
  return kPolygones[e] + n;
}

// Works in three modes: separate rays (independant), circles (cercle), or one polygon per figure
// when neither is set. Rays and circles are added inside the branch loop, polygons after it. With
// nombre = 0 the loop does not run, so there is no division by zero, the result is 0 and
// commentaire stays as it was.
std::int32_t Distribuer_les_etoiles(TCalque& c, const TDistribution& d, bool messages, std::string& commentaire) {
  const TCouleurs_de_distribution& couleurs = couleurs_de_distribution;
  // The radii are in millimetres and the centre in tenths of a millimetre, hence the factor 10 on
  // the radii only: 80 mm becomes 800 before conversion.
  const double R = _10mm_to_log_pouce(d.rayon * 10.0), r = _10mm_to_log_pouce(d.petit_rayon * 10.0);
  const double X = _10mm_to_log_pouce(d.x), Y = _10mm_to_log_pouce(d.y);
  const std::int32_t e = d.branches;
  const double theta = d.orientation * std::numbers::pi / 180;
  std::int32_t ajoutes = 0;
  // Paths are counted here, not figures: 12 figures of 5 rays count 60, and a circle with its axes
  // counts 3.
  auto ajouter = [&] {
    c.Ds_Add_ce_chemin();
    ++ajoutes;
  };
  for (std::int32_t i = 0; i < d.nombre; ++i) {
    const double u = 2 * std::numbers::pi * i / d.nombre;
    // The sine is subtracted because y grows downwards. Figure 0 lies to the right of the centre;
    // with 12 figures, number 3 has u = 90° and lies at (X, Y - R).
    const TPoint C{arrondi(X + R * std::cos(u)), arrondi(Y - R * std::sin(u))};
    c.Ds_Start_path(C.x, C.y);
    // With one branch Nom_de_la_figure returns an empty name, so the polygon step below does not
    // replace this total.
    if (!d.independant && e == 1) commentaire = std::to_string(d.nombre) + " Points créés";
    for (std::int32_t k = 0; k < e; ++k) {
      // Vertices are spaced 360/e degrees apart, shifted by half a step and turned by the
      // orientation. With e = 5 and 90°, the angles are -54, 18, 90, 162 and 234, so the third
      // vertex points straight up. When e is 0 the loop is skipped and this division is never
      // reached.
      const double E = 2 * std::numbers::pi * k / e + std::numbers::pi / e - theta;
      const std::int32_t tx = arrondi(r * std::cos(E)), ty = -arrondi(r * std::sin(E));
      if (!d.cercle && d.independant) {
        c.Ds_Start_path(C.x, C.y);
        c.Ds_Add_ligne(tx, ty);
        c.Ds_Set_stroke_color(couleurs.un);
        // Numbers the rays from 1 across all figures: with e = 5, the first ray of figure i = 1 is
        // 5 * 1 + 0 + 1 = 6. The very last one therefore equals the total, which is why it
        // supplies the comment line.
        const std::int32_t K = e * i + k + 1;
        if (Tforme_dessin* p = c.Ds_chemin()) p->set_name("Rayon N°" + std::to_string(K));
        ajouter();
        message(messages, std::to_string(K) + " Rayon créés");
        if (i == d.nombre - 1 && k == e - 1) commentaire = std::to_string(K) + " Rayon créés";
      } else if (!d.cercle) {
        c.Ds_Add_ligne(tx, ty);
        if (d.incurve) {
          // The inner point lies half a step after its vertex, at ratio percent of r: with 5
          // branches, r = 20 mm and 50 %, that is 36° further on, 10 mm from the centre. A ratio
          // above 100 puts it outside the vertices.
          const double ri = r * d.ratio / 100, Ei = E + std::numbers::pi / e;
          c.Ds_Add_ligne(arrondi(ri * std::cos(Ei)), -arrondi(ri * std::sin(Ei)));
        }
        // The polygon closes through its vertices only, not through its centre.
        if (Tforme_dessin* p = c.Ds_chemin()) {
          // Ds_Start_path put the first node at the centre. It is moved onto the newest node at
          // each pass, so after the last one it coincides with the last point: a triangle runs v2,
          // v0, v1, v2. The casts skip the move if either end is not a TestNode.
          auto* premier = dynamic_cast<TestNode*>(p->elements->at(0));
          auto* dernier = dynamic_cast<TestNode*>(p->elements->at(p->elements->count() - 1));
          if (premier != nullptr && dernier != nullptr) {
            premier->x = dernier->x;
            premier->y = dernier->y;
          }
        }
      } else if (k == 0) {
        c.Ds_Start_path(C.x, C.y);
        c.Ds_Add_cercle_elem(arrondi(r));
        c.Ds_Set_stroke_color(couleurs.un);
        if (d.fermer) {
          c.Ds_Set_Fill_color(couleurs.remplissage);
          c.Ds_Close_path();
        }
        const std::string nom = "Cercle N°" + std::to_string(i);
        if (Tforme_dessin* p = c.Ds_chemin()) p->set_name(nom);
        ajouter();
        message(messages, nom);
        commentaire = nom;
        if (d.axes) {
          // Each axis starts 1.2 r before the centre and is 2.4 r long, so it passes the circle by
          // 0.2 r at both ends: for r = 20 mm, 48 mm long with 4 mm beyond each side.
          const std::int32_t l = arrondi(2.4 * r);
          for (const bool horizontal : {true, false}) {
            c.Ds_Start_path(horizontal ? C.x - arrondi(1.2 * r) : C.x, horizontal ? C.y : C.y - arrondi(1.2 * r));
            c.Ds_Add_ligne(horizontal ? l : 0, horizontal ? 0 : l);
            c.Ds_Set_stroke_color(couleurs.axe);
            if (Tforme_dessin* p = c.Ds_chemin()) p->style_line = 3;
            ajouter();
          }
        }
      }
    }
    // Finishes what the branch loop left pending: a polygon, or, for separate rays with no
    // branches, the path holding just its start point. Rays and circles were already added and
    // must not be added twice.
    if ((!d.independant && !d.cercle) || (d.independant && e == 0)) {
      c.Ds_Set_stroke_color(couleurs.un);
      if (d.fermer) {
        c.Ds_Set_Fill_color(couleurs.remplissage);
        c.Ds_Close_path();
      }
      if (!d.independant && !d.cercle) {
        const std::string nom = Nom_de_la_figure(e, i, d.incurve);
        Tforme_dessin* p = c.Ds_chemin();
        if (p != nullptr && !nom.empty()) p->set_name(nom);
        ajouter();
        if (!d.incurve && e >= 32) {
          message(messages, "Approximation Circulaire composé de " + std::to_string(e) + " points");
        } else if (!nom.empty()) {
          message(messages, nom);
        }
        if (!nom.empty()) commentaire = nom;
      } else {
        ajouter();
      }
    }
  }
  c.Ds_Oublier_le_chemin();
  return ajoutes;
}

// The layer is taken from the drawing once, here; without a drawing it is null and the build step
// returns early. The mark at the end is set before anything is built, so it describes the layer as
// it was at opening.
TDistribution_d_etoile::TDistribution_d_etoile(TWinbase* owner, tcol_plan* dessin)
    : ThelpDialog(owner, "D_DISTRIBUER", 1191),
      ma_collection_plan(dessin),
      ajouts(dessin != nullptr ? dessin->Get_calque_actif() : nullptr) {
  coordonnex = new TNumEdit_plus_moins(this, 100, 5, -32000, 32000, 0);
  coordonney = new TNumEdit_plus_moins(this, 101, 5, -32000, 32000, 0);
  un_positionnement_Depart = new TPositionnment(this, 1202, 0);
  angle_d_orientation = new TNumEdit_plus_moins(this, 1000, 3, 0, 360, 0);
  Nombre_d_etoile = new TNumEdit_plus_moins(this, 1001, 3, 1, 100, 0);
  Nombre_de_branches_des_etoiles = new TNumEdit_plus_moins(this, 1002, 3, 0, 64, 0);
  rayon_des_etoile = new TNumEdit_plus_moins(this, 1004, 3, 0, 200, 0);
  petit_rayon = new TNumEdit_plus_moins(this, 1005, 3, 0, 200, 0);
  pourcentage_du_ratio = new TNumEdit_plus_moins(this, 1006, 3, 1, 333, 0);
  check_etoile_incurver = new Tcheckbox(this, 1003, 0);
  check_segment_independant = new Tcheckbox(this, 1007, 0);
  check_positionner_des_cercles = new Tcheckbox(this, 1013, 0);
  check_positionner_des_axes = new Tcheckbox(this, 1016, 0);
  check_conserver_les_etapes_intermediaire = new Tcheckbox(this, 1011, 0);
  check_fermer_les_polygone = new Tcheckbox(this, 1014, 0);
  un = new Tcolor_distribuer_button_debut(this, 1008);
  deux = new Tcolor_distribuer_button_fin(this, 1009);
  fill_color = new Tcolor_distribuer_button_fill(this, 1015);
  axe_color = new Tcolor_distribuer_axe_color(this, 1017);
  nombre_element_precedant = ajouts.Marquer();
}

namespace {
// This order is shared by memoire.edits and by the table of defaults in Setupwindow; a field added
// or moved here must change in both, and the sizes too.
TNumEdit_plus_moins* TDistribution_d_etoile::*const kEdits[8] = {
    &TDistribution_d_etoile::coordonnex,       &TDistribution_d_etoile::coordonney,
    &TDistribution_d_etoile::angle_d_orientation, &TDistribution_d_etoile::Nombre_d_etoile,
    &TDistribution_d_etoile::Nombre_de_branches_des_etoiles, &TDistribution_d_etoile::rayon_des_etoile,
    &TDistribution_d_etoile::petit_rayon,      &TDistribution_d_etoile::pourcentage_du_ratio};
// "Conserver les étapes intermédiaires" is not in the list, so its state is not carried to the
// next opening.
Tcheckbox* TDistribution_d_etoile::*const kCoches[5] = {
    &TDistribution_d_etoile::check_etoile_incurver, &TDistribution_d_etoile::check_segment_independant,
    &TDistribution_d_etoile::check_positionner_des_cercles, &TDistribution_d_etoile::check_positionner_des_axes,
    &TDistribution_d_etoile::check_fermer_les_polygone};
}  // namespace

void TDistribution_d_etoile::Memoriser_ces_valeurs() {
  for (int k = 0; k < 8; ++k) memoire.edits[k] = (this->*kEdits[k])->Get_num_value();
  for (int k = 0; k < 5; ++k) memoire.coches[k] = (this->*kCoches[k])->GetCheck();
}

// Check boxes take -1 for checked and 0 for clear, hence the conversion from the stored bool.
void TDistribution_d_etoile::Rapeller_ces_memoires() {
  for (int k = 0; k < 8; ++k) (this->*kEdits[k])->Set_num_value(memoire.edits[k], false, 0);
  for (int k = 0; k < 5; ++k) (this->*kCoches[k])->SetCheck(memoire.coches[k] ? -1 : 0);
}

// The order matters: the base creates the window first, the fields are filled while bool_enabled
// is still false, so their changes neither build nor overwrite memoire, and only then does the
// first build run.
void TDistribution_d_etoile::Setupwindow() {
  ThelpDialog::Setupwindow();
  if (!memoire.ouvert) {
    const TDistribution d;
    // Same order as kEdits; the first two put the centre in the middle of the page, in tenths of a
    // millimetre.
    const std::int32_t valeurs[8] = {log_pouce_to_10mm(TDisque_window_base::largeur_page() / 2),
                                     log_pouce_to_10mm(TDisque_window_base::hauteur_page() / 2),
                                     d.orientation, d.nombre, d.branches, d.rayon, d.petit_rayon, d.ratio};
    for (int k = 0; k < 8; ++k) (this->*kEdits[k])->Set_num_value(valeurs[k], false, 0);
    check_etoile_incurver->SetCheck(-1);
  } else {
    Rapeller_ces_memoires();
  }
  for (int k = 0; k < 8; ++k) (this->*kEdits[k])->Enable_Previent_ton_Parent(true);
  memoire.ouvert = true;
  bool_enabled = true;
  Effectuer_l_ajout_de_ces_elements(true);
  // Command 0 matches no case in WMCOMMAND and simply reaches regles() at its end, once messages
  // are processed, so the controls' initial state agrees with the check boxes.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
}

TDistribution TDistribution_d_etoile::valeurs() const {
  TDistribution d;
  d.x = coordonnex->Get_num_value();
  d.y = coordonney->Get_num_value();
  d.orientation = angle_d_orientation->Get_num_value();
  // A negative count is brought to 0, for which the build loops do not run.
  d.nombre = std::max(0, Nombre_d_etoile->Get_num_value());
  d.branches = std::max(0, Nombre_de_branches_des_etoiles->Get_num_value());
  d.rayon = rayon_des_etoile->Get_num_value();
  d.petit_rayon = petit_rayon->Get_num_value();
  d.ratio = pourcentage_du_ratio->Get_num_value();
  d.incurve = check_etoile_incurver->GetCheck();
  d.independant = check_segment_independant->GetCheck();
  d.cercle = check_positionner_des_cercles->GetCheck();
  d.axes = check_positionner_des_axes->GetCheck();
  d.fermer = check_fermer_les_polygone->GetCheck();
  return d;
}

// The values are stored before the layer is tested, so they are remembered even when there is
// nothing to build into.
void TDistribution_d_etoile::Effectuer_l_ajout_de_ces_elements(bool messages) {
  if (!bool_enabled) return;
  Memoriser_ces_valeurs();
  TCalque* c = ajouts.calque();
  if (c == nullptr) return;
  // The previous build must go before the mark is taken below, since the mark separates what was
  // there from what this build adds.
  if (!check_conserver_les_etapes_intermediaire->GetCheck()) ajouts.Retirer();
  const std::int32_t avant = ajouts.Marquer();
  std::string commentaire;
  Distribuer_les_etoiles(*c, valeurs(), messages, commentaire);
  ajouts.Noter_depuis(avant);
  if (!commentaire.empty() && hwindow != nullptr) SetWindowTextA(GetDlgItem(hwindow, 333), commentaire.c_str());
  if (parent != nullptr && parent->hwindow != nullptr) {
    InvalidateRect(parent->hwindow, nullptr, TRUE);
    // Repaints at once instead of waiting for the message loop, so each step of the ratio series
    // can be seen.
    UpdateWindow(parent->hwindow);
  }
}

// Brings the controls into line with the check boxes. The ratio group is usable only for curved
// figures that are not circles; circles disable the branches, orientation and curve controls and
// enable the axes box. It reads the boxes, so it must run after they have been changed.
void TDistribution_d_etoile::regles() {
  const bool incurve = check_etoile_incurver->GetCheck(), cercle = check_positionner_des_cercles->GetCheck();
  const bool ratio = incurve && !cercle;
  for (std::int32_t id : {1006, 200, 1010, 1012}) Enable_win_item(id, ratio ? -1 : 0);
  if (pourcentage_du_ratio->un_plus_moins != nullptr) pourcentage_du_ratio->un_plus_moins->show(ratio ? SW_SHOW : SW_HIDE);
  for (std::int32_t id : {1008, 1009})
    if (HWND h = GetDlgItem(hwindow, id)) ShowWindow(h, ratio ? SW_SHOW : SW_HIDE);
  for (std::int32_t id : {1002, 334, 1000}) Enable_win_item(id, cercle ? 0 : -1);
  for (TNumEdit_plus_moins* e : {Nombre_de_branches_des_etoiles, angle_d_orientation})
    if (e->un_plus_moins != nullptr) e->un_plus_moins->show(cercle ? SW_HIDE : SW_SHOW);
  Enable_win_item(1003, cercle ? 0 : -1);
  Enable_win_item(1016, cercle ? -1 : 0);
  if (HWND h = GetDlgItem(hwindow, 1015)) ShowWindow(h, check_fermer_les_polygone->GetCheck() ? SW_SHOW : SW_HIDE);
  if (HWND h = GetDlgItem(hwindow, 1017)) ShowWindow(h, check_positionner_des_axes->GetCheck() ? SW_SHOW : SW_HIDE);
}

void TDistribution_d_etoile::WMCOMMAND(TMessage& msg) {
  if (HIWORD(msg.WParam) == EN_CHANGE) {
    // A value a spin, the wheel or the ratio series writes tells the dialog
    // itself (WM_USER+63): its text's change is not a second notice, which
    // would keep a second build with "Conserver les étapes intermédiaires".
    const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
    for (TNumEdit_plus_moins* TDistribution_d_etoile::*e : kEdits)
      if ((this->*e)->identifiant == id && (this->*e)->Ecrit_avec_avis()) return;
    if (bool_enabled) Effectuer_l_ajout_de_ces_elements(true);
    return;
  }
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  ThelpDialog::WMCOMMAND(msg);
  // The base handler may have closed the dialog; its controls must then not be touched.
  if (hwindow == nullptr) return;
  // Separate rays and circles exclude each other: the box just checked clears the other, before
  // the build below reads them.
  if (id == 1007 && check_segment_independant->GetCheck()) check_positionner_des_cercles->SetCheck(0);
  if (id == 1013 && check_positionner_des_cercles->GetCheck()) check_segment_independant->SetCheck(0);
  TCouleurs_de_distribution& c = couleurs_de_distribution;
  switch (id) {
    case 1003:
    case 1007:
    case 1013:
    case 1014:
    case 1016: Effectuer_l_ajout_de_ces_elements(true); break;
    // Offers 10 to 100 as commands 2001 to 2010. The choice is not read here: it comes back as a
    // separate WM_COMMAND and is handled in the default branch.
    case 1010: {
      HMENU m = CreatePopupMenu();
      for (std::int32_t k = 1; k <= 10; ++k)
        wutil::Appendmenu(m, MF_STRING, UINT_PTR(2000 + k), std::to_string(10 * k).c_str());
      POINT p{0, 0};
      GetCursorPos(&p);
      TrackPopupMenu(m, 0, p.x, p.y, 0, hwindow, nullptr);
      DestroyMenu(m);
      break;
    }
    case 1012:
      // trois serves as the temporary of the exchange, so its earlier value is lost.
      c.trois = c.un;
      c.un = c.deux;
      c.deux = c.trois;
      for (Tcolor_distribuer_button* b : {static_cast<Tcolor_distribuer_button*>(un), static_cast<Tcolor_distribuer_button*>(deux)})
        if (b->hwindow != nullptr) InvalidateRect(b->hwindow, nullptr, FALSE);
      break;
    default:
      // Plays a series of S steps, raising the ratio by 1 each time while the outline goes from un
      // towards deux. Command 2003 with a ratio of 50 gives S = 30, ratios 51 to 80, then a return
      // to 50. With the intermediate steps kept, the series stays in the drawing as nested
      // figures.
      if (id >= 2001 && id <= 2010) {
        const std::int32_t S = (id - 2000) * 10, ratio0 = pourcentage_du_ratio->Get_num_value();
        c.trois = c.un;
        for (std::int32_t b = 1; b <= S; ++b) {
          // Interpolates from the saved start colour in trois, not from un, which this line
          // overwrites. The colour is set before the ratio because writing the ratio gives notice
          // to the dialog, and a build from that notice must see the new colour.
          c.un = IN_Between_longint_RGB(c.trois, c.deux, b, S);
          pourcentage_du_ratio->Set_num_value(pourcentage_du_ratio->Get_num_value() + 1, false, -1);
          Effectuer_l_ajout_de_ces_elements(true);
        }
        // The starting colour and ratio are put back, so the final build is again the figure shown
        // before the series.
        c.un = c.trois;
        pourcentage_du_ratio->Set_num_value(ratio0, false, -1);
        Effectuer_l_ajout_de_ces_elements(true);
      }
  }
  regles();
}

void TDistribution_d_etoile::WMnum_edit_change(TMessage&) { Effectuer_l_ajout_de_ces_elements(true); }
void TDistribution_d_etoile::WMStatus_point(TMessage&) { Effectuer_l_ajout_de_ces_elements(true); }

// For an id other than 1202 the references are left as the caller set them.
void TDistribution_d_etoile::Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) {
  if (id == 1202) {
    x = coordonnex;
    y = coordonney;
  }
}

// WParam carries the handle of the button and LParam the colour chosen; the handle decides which
// shared colour changes. All five colours are then saved together.
void TDistribution_d_etoile::WMSet_Painture_Control(TMessage& msg) {
  const HWND b = HWND(msg.WParam);
  const COLORREF couleur = COLORREF(msg.LParam);
  TCouleurs_de_distribution& c = couleurs_de_distribution;
  if (b == un->hwindow) c.un = couleur;
  if (b == deux->hwindow) c.deux = couleur;
  if (b == fill_color->hwindow) c.remplissage = couleur;
  if (b == axe_color->hwindow) c.axe = couleur;
  Ecrire_les_couleurs_de_distribution();
  const std::string nom = Recherche_couleur_plus_proche(couleur);
  if (!nom.empty()) Unit_status::Show_a_message_court("Vous avez choisi la couleur \"" + nom + "\"", 0, -1);
  // Built without messages, otherwise the figures' names would replace the colour's name on the
  // status line.
  Effectuer_l_ajout_de_ces_elements(false);
}

// Clears ouvert along with the values, so the next Setupwindow uses the defaults; the colours are
// not affected.
void Oublier_les_valeurs_de_distribution() { memoire = TMemoire{}; }

void Inscrire_la_distribution_d_etoiles() {
  Lire_les_couleurs_de_distribution();
  dialogues_des_objets.disposition_d_etoile = [](TWinbase* o, tcol_plan* d, std::int32_t& precedant) {
    TDistribution_d_etoile dialogue(o, d);
    // Given before the dialog runs, so the caller's variable already holds the opening mark while
    // it is on screen, and again afterwards.
    precedant = dialogue.nombre_element_precedant;
    const std::int32_t r = std::int32_t(dialogue.Execdialog(o != nullptr ? o->hwindow : nullptr));
    precedant = dialogue.nombre_element_precedant;
    return r;
  };
  Offrir_la_commande_inseree(9624);
}
