/*
 * Draws two figures into a layer while their dialogs are open: a row of posts with dimensioned
 * bays, and a Gauss curve with optional coloured bars and axes. Each dialog notes how many
 * elements the layer held when it was built; a refresh removes those from that index on and
 * redraws from the controls. Anything else appended to the layer meanwhile falls in the removed
 * range. Bay spacings are kept only as list box text, written by Ligne_de_travee and read back by
 * ecartement_de_la_ligne.
 */
#include "dialogs/dialogues_gauss.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>  // logic_error

#include "dialogs/generateurs_commun.h"  // Retirer_les_elements_depuis
#include "foundation/boite_de_message.h"
#include "foundation/hls_rvb.h"  // Get_HLS_RGB
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "framework/wmain_services.h"  // wmain_MainWindow_invalidate
#include "model/calque.h"
#include "model/tforme_dessin.h"
#include "platform/vcl/sysutils.h"  // DecimalSeparator
#include "platform/win/controls.h"  // LBN_SELCHANGE
#include "platform/win/dialogs.h"
#include "platform/win/win.h"
#include "view/disque_window.h"

// ---- bays ---------------------------------------------------------------------------------

bool Lire_un_ecartement(const std::string& texte, std::string& normalise) {
  // Signs, spaces and letters are refused, and so is a text without a digit or with two
  // separators. Comma and point both become DecimalSeparator: with a comma there, "12.5" gives
  // "12,5". After a refusal normalise may hold a partial text, so the result must be tested first.
  normalise.clear();
  std::int32_t chiffres = 0, separateurs = 0;
  for (char c : texte) {
    if (c >= '0' && c <= '9') {
      ++chiffres;
      normalise += c;
    } else if (c == ',' || c == '.') {
      ++separateurs;
      normalise += DecimalSeparator;
    } else {
      return false;
    }
  }
  return chiffres > 0 && separateurs <= 1;
}

// The word "écartement " and the space before "Cm" are what ecartement_de_la_ligne relies on to
// find the number and its end; change both functions together.
std::string Ligne_de_travee(std::int32_t numero, const std::string& ecartement) {
  return "Travée N°" + std::to_string(numero) + " écartement " + ecartement + " Cm";
}

namespace {

// The spacing of a list line: the text after "écartement ", its leading
// digits and separator.
double ecartement_de_la_ligne(const std::string& ligne) {
  // "Travée N°2 écartement 3,5 Cm" gives "3.5": the comma becomes a point for stod, and the space
  // before "Cm" ends the loop. Searching for the word first skips the digits of the bay number.
  const auto p = ligne.find("écartement ");
  if (p == std::string::npos) return 0;
  std::string v;
  for (std::size_t i = p + std::string("écartement ").size(); i < ligne.size(); ++i) {
    const char c = ligne[i];
    if ((c >= '0' && c <= '9')) v += c;
    else if (c == ',' || c == '.') v += '.';
    else break;
  }
  try {
    return v.empty() ? 0 : std::stod(v);
  } catch (const std::logic_error&) {
    return 0;  // "1.2.3" or digits beyond a double: no spacing, as a line without one
  }
}

// 1440 twips to the inch and 2.54 cm to the inch, so about 566.93 twips per cm.
constexpr double kTwipsParCm = 1440 / 2.54;

}  // namespace

void Dessiner_les_travees(TCalque& calque, const std::vector<double>& ecartements_cm) {
  if (ecartements_cm.empty()) return;
  // 2 cm, rounded to 1134 twips.
  const std::int32_t hauteur = std::int32_t(std::lrint(2 * kTwipsParCm));
  double x = 1000;
  auto poteau = [&](double px) {
    calque.Ds_Start_path(px, 1000.0);
    calque.Ds_Add_ligne(0, hauteur);
    calque.Ds_Set_Stroke(30);
    calque.Ds_Add_ce_chemin();
  };
  // The first post stands before the loop and each bay adds the one at its far end, so n spacings
  // give n + 1 posts.
  poteau(x);
  for (double e : ecartements_cm) {
    // A bay of 3.5 cm is about 1984.25 twips wide and moves x from 1000 to 2984.25. x stays a
    // double, so rounding does not build up from bay to bay.
    const double l = e * kTwipsParCm;
    calque.Ds_Start_path(x, 1000.0 + hauteur / 2);
    calque.Ds_Add_ligne(l, 0.0);
    calque.Ds_Add_arrow_to_Each();
    calque.Ds_Add_ce_chemin();
    char texte[64];
    std::snprintf(texte, sizeof texte, "%g Cm", e);
    calque.Ds_add_little_texte(std::int32_t(std::lrint(x + l / 2)) - 200, 1000 + hauteur / 2 - 250, 0, 18, texte, 0);
    x += l;
    poteau(x);
  }
}

// A null layer is accepted: the count is then 0 and Actualiser_le_dessin returns at once.
TtraverDialog::TtraverDialog(TWinbase* owner, TCalque* calque)
    : ThelpDialog(owner, 1988, 0), collec_plan(calque), count_before(calque != nullptr ? calque->count() : 0) {
  edition = new Tedit_de_saisie(this, 1000, 20, 0);
  listbox = new TListBox(this, 1001, 100, 0);
  for (std::int32_t id : {1002, 1003, 1004}) new Tbutton(this, id, 0);
}

void TtraverDialog::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  // The base class handles the command first and may leave the dialog without a window; the
  // controls are not touched then.
  if (hwindow == nullptr) return;
  switch (LOWORD(msg.WParam)) {
    case 1002: {
      std::string normalise;
      if (Lire_un_ecartement(edition->GetString(), normalise)) {
        listbox->AddFicelle(Ligne_de_travee(listbox->GetCount() + 1, normalise));
      } else if (boite_de_message != nullptr) {
        boite_de_message(hwindow, 8935, MB_ICONERROR);
      }
      Actualiser_le_dessin();
      break;
    }
    case 1003:
      // The index is negative when no line is selected, and nothing is deleted.
      if (const std::int32_t i = listbox->GetSelIndex(); i >= 0) SendMessageA(listbox->hwindow, LB_DELETESTRING, WPARAM(i), 0);
      Actualiser_le_dessin();
      break;
    case 1004:
      listbox->ClearList();
      Actualiser_le_dessin();
      break;
    default:
      break;
  }
  // Done after every command, the list's own notifications included, so button 1003 follows the
  // selection.
  EnableWindow(GetDlgItem(hwindow, 1003), listbox->GetSelIndex() >= 0 ? TRUE : FALSE);
}

void TtraverDialog::Actualiser_le_dessin() {
  if (collec_plan == nullptr) return;
  Retirer_les_elements_depuis(collec_plan, count_before);
  std::vector<double> e;
  char buffer[256];
  for (std::int32_t i = 0; i < listbox->GetCount(); ++i) {
    // Should GetString write nothing, the line reads as empty and its spacing as 0.
    buffer[0] = 0;
    listbox->GetString(buffer, i);
    e.push_back(ecartement_de_la_ligne(buffer));
  }
  Dessiner_les_travees(*collec_plan, e);
  wmain_MainWindow_invalidate();
}

// ---- Gauss ---------------------------------------------------------------------------------

std::int32_t Dessiner_la_courbe_de_gauss(TCalque& calque, std::int32_t garder, const TGauss_options& o,
                                         TDisque_window* fenetre) {
  Retirer_les_elements_depuis(&calque, garder);
  // A step of 0 or less becomes 1, which also keeps the remainder below from dividing by zero.
  const std::int32_t s = std::max(1, o.pas);
  struct Point {
    std::int32_t k;
    double X, Y;
  };
  std::vector<Point> points;
  for (std::int32_t k = -1500; k <= 1500; ++k) {
    // Keeps the multiples of s, so the centre k = 0 is present for any step. A step of 10 gives
    // 301 values.
    if (k % s != 0) continue;
    const double x = k / 500.0;
    const double phi = std::exp(-x * x / 2) / std::sqrt(2 * M_PI);
    // k from -1500 to 1500 covers x from -3 to 3. Y is smallest at the centre, about 1723 where
    // phi is 0.399, and about 8447 at both ends.
    const double X = k / 0.176, Y = (1500 - 3000 * phi) / 0.176;
    if (Y > 0) points.push_back({k, X, Y});
  }
  auto r = [](double v) { return std::int32_t(std::lrint(v)); };
  if (o.colorier)
    for (std::size_t i = 1; i < points.size(); ++i) {
      const Point& p = points[i];
      if (o.prolonger) {
        calque.Ds_Start_path(r(p.X) + 283, r(p.Y));
        calque.Ds_Add_rectangle(567, 8504, true);
      } else {
        // The bar is as wide as the gap to the previous point, about 57 for a step of 10, which is
        // why the loop starts at 1. Its height is what separates Y from 8504, still positive at
        // the ends of the curve.
        calque.Ds_Start_path(r(p.X) + 567, r(p.Y));
        calque.Ds_Add_rectangle(r(p.X - points[i - 1].X), 8504 - r(p.Y), true);
      }
      // The hue goes once round the circle along the curve: 180 at k = 0, 360 at k = 1500.
      const COLORREF c = Get_HLS_RGB((p.k + 1500) / 3000.0 * 360, 0.5, 1);
      calque.Ds_Set_Fill_color(c);
      // The exclusive or flips all three channels, giving the complement of the fill. Otherwise
      // the outline is red, which a COLORREF holds in its low byte.
      calque.Ds_Set_stroke_color(o.inverser ? (c ^ 0xFFFFFF) : 0x0000FF);
      calque.Ds_Add_ce_chemin();
    }
  if (!points.empty()) {
    const std::int32_t X0 = r(points[0].X), Y0 = r(points[0].Y);
    calque.Ds_Start_path(X0 + 567, Y0);
    // Offsets are taken from the first point, not from the previous one, so rounding errors do not
    // add up.
    for (std::size_t i = 1; i < points.size(); ++i) calque.Ds_Add_ligne(r(points[i].X) - X0, r(points[i].Y) - Y0);
    calque.Ds_Add_name_l_element("Gauss function");
    calque.Ds_Add_ce_chemin();
  }
  // The axes are drawn by methods of the window, so without one the option has no effect.
  if (o.axes && fenetre != nullptr) {
    fenetre->Add_des_segments_axe(-1500, 1500, 2000, 1500, 100, 12);
    fenetre->Add_des_segments_axe(100, 100, 100, 2500, 100, 12);
    fenetre->Add_une_ligne_axe(-1500, 1500, 3500, 0, 400);
    fenetre->Add_une_ligne_axe(100, 2500, 0, -2500, 400);
  }
  return std::int32_t(points.size());
}

TGaussDialog::TGaussDialog(TWinbase* owner, TCalque* calque)
    : ThelpDialog(owner, 1990, 0), count_before(calque != nullptr ? calque->count() : 0), collec_plan(calque) {
  Tesselisation = new TNumEdit_plus_moins(this, 1003, 3, 1, 100, 0);
  check_dessiner_les_axes = new Tcheckbox(this, 1000, 0);
  check_colorier_la_courbe = new Tcheckbox(this, 1004, 0);
  check_prolonger_la_courbe = new Tcheckbox(this, 1001, 0);
  check_inverser_les_couleur = new Tcheckbox(this, 1002, 0);
  Tstatic::create_identifiant(this, 600);
}

void TGaussDialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  Tesselisation->Set_num_value(10, false, 0);
  // Switched on once the starting value is in place; the first drawing is asked for directly
  // below.
  Tesselisation->Enable_Previent_ton_Parent(true);
  Actualiser_le_dessin();
}

void TGaussDialog::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  switch (LOWORD(msg.WParam)) {
    case 1000: case 1001: case 1002: case 1004: Actualiser_le_dessin(); break;
    default: break;
  }
}

void TGaussDialog::WMnum_edit_change(TMessage&) { Actualiser_le_dessin(); }

void TGaussDialog::Actualiser_le_dessin() {
  if (collec_plan == nullptr) return;
  TGauss_options o;
  o.pas = Tesselisation->Get_num_value();
  o.axes = check_dessiner_les_axes->GetCheck();
  o.colorier = check_colorier_la_courbe->GetCheck();
  o.prolonger = check_prolonger_la_courbe->GetCheck();
  o.inverser = check_inverser_les_couleur->GetCheck();
  // If the parent is not a TDisque_window the cast gives null, and the curve is drawn without
  // axes.
  Dessiner_la_courbe_de_gauss(*collec_plan, count_before, o, dynamic_cast<TDisque_window*>(parent));
  if (parent != nullptr && parent->hwindow != nullptr) InvalidateRect(parent->hwindow, nullptr, FALSE);
}
