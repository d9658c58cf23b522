/*
 * Draws a colour chart into a layer and runs the dialog that adjusts it. The dialog notes the
 * layer's element count when it is made; each redraw frees the elements from that index on, reads
 * the controls into a fresh TOptions_divadudidiv and calls one of the two drawing functions.
 * Commands and number changes choose which chart to redraw, and etats() then brings the controls
 * in line with the chosen mode. Ajouter_divadudidiv wraps the whole session between the start and
 * the end of one construction.
 */
#include "dialogs/dialogue_chart_divadudidiv.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/hls_rvb.h"      // Get_HLS_RGB, tcolorref_to_hls
#include "foundation/u_two_trans.h"  // Affiche_une_ligne_de_progression
#include "foundation/wutil.h"        // Hexlongint_24bits, GetTickCount
#include "framework/status_line.h"   // Unit_status
#include "framework/help_pages.h"    // setcursor_wait
#include "framework/lec_color.h"     // liste_couleurs_nommees
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "pictures/drawsym.h"        // rozo_help_twip
#include "platform/gdi/gdi.h"
#include "platform/win/dialogs.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/cadre_de_construction.h"  // Debut_de_la_construction, Terminer_avec_un_temps
#include "view/disque_window_fwd.h"          // TDisque_window
#include "view/services_de_la_fenetre.h"  // TServices_de_la_fenetre, Services_de
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {

constexpr std::int32_t kUndoDivadudidiv = 1950;  // "La divadudidiv"

// Rounds to the nearest integer; under the default rounding mode a half goes to the even
// neighbour, so 2.5 gives 2.
std::int32_t arrondi(double v) { return std::int32_t(std::lrint(v)); }

// Collects TrueType face names and answers 1 to keep the enumeration going. The limit of 900 names
// keeps the menu ids, 100 + index, within the 100 to 999 that WMCOMMAND accepts.
int garder_les_true_types(const LOGFONTA* lf, const TEXTMETRICA*, DWORD genre, LPARAM data) {
  auto* v = reinterpret_cast<std::vector<std::string>*>(data);
  if (lf != nullptr && (genre & TRUETYPE_FONTTYPE) != 0 && v->size() < 900) v->push_back(lf->lfFaceName);
  return 1;
}

}  // namespace

std::int32_t Divadudidiv_simple(TCalque& calque, const TOptions_divadudidiv& o) {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i <= 360; i += 5) {
    if (i % 10 == 0) Affiche_une_ligne_de_progression(i * 100 / 360, false, 0, 0, 0);
    for (std::int32_t j = 0; j <= 100; j += 5) {
      // Hue runs across and lightness falls from white at the top to black at the bottom. For i =
      // 120 and j = 50 the colour is hue 120, lightness 0.5, placed at (6000, 2500); steps of 5
      // times 50 equal the side of 250, so the squares touch.
      const COLORREF c = Get_HLS_RGB(i, 1 - j / 100.0, 0.5);
      calque.Ds_Start_path(50 * i, 50 * j);
      calque.Ds_de_cette_couleur(c);
      calque.Ds_Set_Stroke(o.ligne_blanche ? 0 : 1);
      calque.Ds_Add_rectangle(250, 250, true);
      calque.Ds_Add_ce_chemin();
      ++n;
    }
  }
  return n;
}

std::int32_t Divadudidiv_libelle(TCalque& calque, const TOptions_divadudidiv& o) {
  // At least 1, because n divides the hue and the lightness below; 0 repetitions therefore still
  // draws a 2 x 2 grid.
  const std::int32_t n = std::max(1, o.repetitions);
  // Millimetres to twips, 1440 to an inch of 25.4 mm: 20 mm gives about 1133.86.
  const double g = o.granularite * 10 * 1440.0 / 254;
  const double p = o.proportion / 100.0, s = o.saturation / 100.0;
  std::int32_t cellules = 0;
  for (std::int32_t q = 0; q <= n; ++q)
    for (std::int32_t r = 0; r <= n; ++r) {
      // With n = 12, column 4 has hue 120 and row 6 lightness 0.5. Row 0 is black and row n white,
      // whatever the hue.
      const COLORREF d = Get_HLS_RGB(q * 360.0 / n, double(r) / n, s);
      // Rounded from the full product, so errors do not add up: column 12 at 20 mm starts at
      // 13606, where twelve rounded widths would give 13608.
      const std::int32_t x = arrondi(g * q), y = arrondi(g * r * p);
      calque.Ds_Start_path(x, y);
      calque.Ds_Add_rectangle(arrondi(g), arrondi(g * p), true);
      // Without frames the outline takes the fill colour; this choice wins over inverted frames.
      calque.Ds_Set_Fill_color(d);
      if (o.sans_cadres)
        calque.Ds_Set_stroke_color(d);
      else if (o.inverser_cadres)
        calque.Ds_Set_stroke_color(d ^ 0xFFFFFF);
      else
        calque.Ds_Set_Stroke(0);
      calque.Ds_Add_ce_chemin();
      ++cellules;
      // Flips each colour channel, so white gets a black label. With inverser_libelles the hue and
      // saturation are kept instead and the lightness is mirrored, 0.25 becoming 0.75.
      COLORREF libelle = d ^ 0xFFFFFF;
      if (o.inverser_libelles) {
        double H = 0, L = 0, S = 0;
        tcolorref_to_hls(d, H, L, S);
        libelle = Get_HLS_RGB(H, 1 - L, S);
      }
      // Each lettering has its own vertical offset within the cell, and the stroke font takes
      // neither o.fonte nor o.corps.
      auto ecrire = [&](const std::string& texte, std::int32_t dy_baton, std::int32_t dy_tt) {
        if (o.batons)
          calque.Ds_add_little_texte(x + 50, y + dy_baton, 0, 18, texte, libelle);
        else
          calque.Ds_add_True_Type_Texte_at_this_point(x + 50, y + dy_tt, 0, texte, o.fonte, o.corps, libelle, texte);
      };
      // The cell (the path just added) takes the name of what is written in it.
      if (o.noms && liste_couleurs_nommees != nullptr) {
        std::string nom = Recherche_couleur_plus_proche(d);
        if (nom.size() > 50) nom.resize(50);
        ecrire(nom, 200, 100);
        calque.Ds_Add_name_l_element(nom);
      }
      if (o.codes) {
        const std::string code = "$" + Hexlongint_24bits(d);
        ecrire(code, 500, 330);
        calque.Ds_Add_name_l_element(code);
      }
    }
  return cellules;
}

// The count is taken before anything is drawn: elements from this index on are treated as the
// chart's. Without a layer it is 0 and the drawing methods return at once.
TDivadudidivDialog::TDivadudidivDialog(TWinbase* owner, TCalque* calque)
    : ThelpDialog(owner, 2014, 0), avec_ce_calque(calque), number_of_element_before(calque != nullptr ? calque->count() : 0) {
  radio_divadudidiv_simple = new Tradiobutton(this, 1000, 0);
  radio_divadudidiv_libeler = new Tradiobutton(this, 1001, 0);
  check_ligne_simple = new Tcheckbox(this, 1004, 0);
  check_avec_le_nom_des_couleurs = new Tcheckbox(this, 1002, 0);
  check_avec_le_code_hexadecimal = new Tcheckbox(this, 1003, 0);
  numerique_coefficient = new TNumEdit_plus_moins(this, 1005, 3, 0, 100, 0);
  numerique_granulariter = new TNumEdit_plus_moins(this, 1012, 3, 0, 100, 0);
  numerique_repetition = new TNumEdit_plus_moins(this, 1013, 3, 0, 999, 0);
  numerique_proportion = new TNumEdit_plus_moins(this, 1016, 3, 1, 200, 0);
  check_avec_des_caracteres_batons = new Tcheckbox(this, 1006, 0);
  check_avec_cette_typographie = new Tcheckbox(this, 1007, 0);
  edit_nom_de_la_typographie = new Tedit_de_saisie(this, 1008, 100, 0);
  numerique_taille_du_corps = new TNumEdit_plus_moins(this, 1009, 3, 1, 72, 0);
  check_inverser_la_couleur_des_libeller = new Tcheckbox(this, 1011, 0);
  check_ne_pas_afficher_les_cadres = new Tcheckbox(this, 1014, 0);
  check_inverser_la_couleur_des_cadres = new Tcheckbox(this, 1015, 0);
  for (std::int32_t s : {1040, 1041, 1042, 1043, 1044, 1045, 1010, 1020}) Tstatic::create_identifiant(this, s);
}

void TDivadudidivDialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  // While this is set WMnum_edit_change returns at once, so filling the edits cannot start a
  // redraw from half-set values.
  chargement_ = true;
  check_avec_cette_typographie->Check();
  numerique_coefficient->Set_num_value(100, false, 0);
  numerique_granulariter->Set_num_value(12, false, 0);
  numerique_repetition->Set_num_value(20, false, 0);
  numerique_proportion->Set_num_value(50, false, 0);
  numerique_taille_du_corps->Set_num_value(18, false, 0);
  edit_nom_de_la_typographie->SetText("Arial");
  radio_divadudidiv_simple->SetCheck(-1);
  radio_divadudidiv_libeler->SetCheck(0);
  for (TNumEdit_plus_moins* e : {numerique_coefficient, numerique_granulariter, numerique_repetition,
                                 numerique_proportion, numerique_taille_du_corps})
    e->Enable_Previent_ton_Parent(true);
  chargement_ = false;
  // Id 0 matches no case in WMCOMMAND, which leaves only its closing call to etats().
  Send_Commande(0, 0);
  Do_execute_divadudidiv_simple();
}

TOptions_divadudidiv TDivadudidivDialog::options() {
  TOptions_divadudidiv o;
  o.ligne_blanche = check_ligne_simple->GetCheck();
  o.noms = check_avec_le_nom_des_couleurs->GetCheck();
  o.codes = check_avec_le_code_hexadecimal->GetCheck();
  o.saturation = numerique_coefficient->Get_num_value();
  // The two edit names are crossed with the options: numerique_granulariter gives the number of
  // repetitions and numerique_repetition the cell width in millimetres. The starting values 12 and
  // 20 set in Setupwindow follow this pairing.
  o.repetitions = numerique_granulariter->Get_num_value();
  o.granularite = numerique_repetition->Get_num_value();
  o.proportion = numerique_proportion->Get_num_value();
  o.batons = check_avec_des_caracteres_batons->GetCheck();
  o.fonte = edit_nom_de_la_typographie->GetString();
  o.corps = numerique_taille_du_corps->Get_num_value();
  o.inverser_libelles = check_inverser_la_couleur_des_libeller->GetCheck();
  o.sans_cadres = check_ne_pas_afficher_les_cadres->GetCheck();
  o.inverser_cadres = check_inverser_la_couleur_des_cadres->GetCheck();
  return o;
}

// Empties the selection first, so that it does not keep elements about to be freed, then goes
// downwards so the remaining indices stay valid. With 40 elements before and a plain chart of
// 1533, it frees 1572 down to 40.
void TDivadudidivDialog::Do_remove_the_element() {
  if (avec_ce_calque == nullptr) return;
  avec_ce_calque->vide_selection();
  for (std::int32_t i = avec_ce_calque->count() - 1; i >= number_of_element_before; --i) avec_ce_calque->atfree(i);
}

void TDivadudidivDialog::Do_execute_divadudidiv_simple() {
  if (avec_ce_calque == nullptr) return;
  const HCURSOR avant = setcursor_wait();
  Do_remove_the_element();
  const std::int32_t debut = wutil::GetTickCount();
  Divadudidiv_simple(*avec_ce_calque, options());
  if (parent != nullptr && parent->hwindow != nullptr) InvalidateRect(parent->hwindow, nullptr, FALSE);
  Unit_status::Afficher_le_temps_d_execution(wutil::GetTickCount() - debut);
  SetCursor(avant);
}

void TDivadudidivDialog::Do_execute_divadudidiv_libeler() {
  if (avec_ce_calque == nullptr) return;
  const HCURSOR avant = setcursor_wait();
  Do_remove_the_element();
  Divadudidiv_libelle(*avec_ce_calque, options());
  if (parent != nullptr && parent->hwindow != nullptr) InvalidateRect(parent->hwindow, nullptr, FALSE);
  SetCursor(avant);
}

void TDivadudidivDialog::etats() {
  if (hwindow == nullptr) return;
  const bool libelle = radio_divadudidiv_libeler->GetCheck();
  auto activer = [&](std::int32_t id, bool oui) { EnableWindow(GetDlgItem(hwindow, id), oui ? TRUE : FALSE); };
  for (std::int32_t id : {1004, 1002, 1003, 1006, 1007, 1014, 1008, 1009, 1010, 1020}) activer(id, libelle);
  // Inverted frames have an effect only while frames are drawn, and inverted labels only when a
  // name or a code is written.
  activer(1015, libelle && !check_ne_pas_afficher_les_cadres->GetCheck());
  activer(1011, libelle && (check_avec_le_nom_des_couleurs->GetCheck() || check_avec_le_code_hexadecimal->GetCheck()));
  for (TNumEdit_plus_moins* e : {numerique_coefficient, numerique_granulariter, numerique_repetition, numerique_proportion})
    e->show(libelle ? SW_SHOW : SW_HIDE);
  // The help sign is drawn by _Paint in labelled mode only, so a change of mode needs the dialog
  // erased and repainted.
  InvalidateRect(hwindow, nullptr, TRUE);
}

void TDivadudidivDialog::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  const std::int32_t id = LOWORD(msg.WParam);
  // Both buttons are set by hand, because checking one from code does not clear the other.
  auto simple = [&] {
    radio_divadudidiv_simple->SetCheck(-1);
    radio_divadudidiv_libeler->SetCheck(0);
  };
  auto libelle = [&] {
    radio_divadudidiv_simple->SetCheck(0);
    radio_divadudidiv_libeler->SetCheck(-1);
  };
  switch (id) {
    case 1000: Do_execute_divadudidiv_simple(); break;
    case 1004: simple(); Do_execute_divadudidiv_simple(); break;
    case 1001: case 1011: case 1014: case 1015: Do_execute_divadudidiv_libeler(); break;
    // Asking for names or codes implies the labelled chart, so the mode is switched before
    // drawing.
    case 1002: case 1003: libelle(); Do_execute_divadudidiv_libeler(); break;
    // The two lettering boxes exclude each other, but options() reads only this one: with both
    // unchecked the chart uses TrueType.
    case 1006:
      if (check_avec_des_caracteres_batons->GetCheck()) check_avec_cette_typographie->SetCheck(0);
      Do_execute_divadudidiv_libeler();
      break;
    case 1007:
      if (check_avec_cette_typographie->GetCheck()) check_avec_des_caracteres_batons->SetCheck(0);
      Do_execute_divadudidiv_libeler();
      break;
    default:
      // A choice from the font menu: id 103 is the fourth name. The list is enumerated again, so
      // it must use the same filter as the menu; the size test covers a list that has become
      // shorter.
      if (id >= 100 && id <= 999 && hwindow != nullptr) {
        std::vector<std::string> fontes;
        HDC dc = GetDC(hwindow);
        EnumFontsA(dc, nullptr, garder_les_true_types, LPARAM(&fontes));
        ReleaseDC(hwindow, dc);
        if (std::size_t(id - 100) < fontes.size()) {
          edit_nom_de_la_typographie->SetText(fontes[std::size_t(id - 100)].c_str());
          if (radio_divadudidiv_libeler->GetCheck()) Do_execute_divadudidiv_libeler();
        }
      }
      break;
  }
  etats();
}

void TDivadudidivDialog::WMnum_edit_change(TMessage&) {
  if (chargement_) return;
  // The numbers shape only the labelled chart: the simple one stays as drawn.
  if (radio_divadudidiv_libeler->GetCheck()) Do_execute_divadudidiv_libeler();
}

void TDivadudidivDialog::_Paint(HDC dc) {
  if (hwindow == nullptr || !radio_divadudidiv_libeler->GetCheck()) return;
  TRect c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  // Kept for the hit test in WMLBUTTONDOWN. The 16 x 16 square is measured from the bottom: a
  // client height of 400 puts it from 206 to 222.
  rectangle_des_aides_typographique = TRect{6, c.bottom - 194, 22, c.bottom - 178};
  rozo_help_twip(dc, 6, c.bottom - 194, false);
}

void TDivadudidivDialog::WMLBUTTONDOWN(TMessage& msg) {
  const POINT p{GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)};
  const TRect& r = rectangle_des_aides_typographique;
  // The mode is tested as well, since the rectangle keeps its last place after a return to the
  // plain chart.
  if (!radio_divadudidiv_libeler->GetCheck() || p.x < r.left || p.x >= r.right || p.y < r.top || p.y >= r.bottom) {
    ThelpDialog::WMLBUTTONDOWN(msg);
    return;
  }
  std::vector<std::string> fontes;
  HDC dc = GetDC(hwindow);
  EnumFontsA(dc, nullptr, garder_les_true_types, LPARAM(&fontes));
  ReleaseDC(hwindow, dc);
  HMENU m = CreatePopupMenu();
  const std::string courante = edit_nom_de_la_typographie->GetString();
  for (std::size_t k = 0; k < fontes.size(); ++k)
    wutil::Appendmenu(m, MF_STRING | (fontes[k] == courante ? MF_CHECKED : 0), UINT_PTR(100 + k), fontes[k].c_str());
  POINT e{0, 0};
  GetCursorPos(&e);
  // The choice arrives as a WM_COMMAND to this window, handled in WMCOMMAND's default case. The
  // position must be in screen coordinates, which GetCursorPos gives.
  TrackPopupMenu(m, 0, e.x, e.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

void Ajouter_divadudidiv(TDisque_window& dessin) {
  TServices_de_la_fenetre& w = Services_de(dessin);
  TCalque* c = w.calque_actif();
  if (c == nullptr) return;
  const std::uint32_t debut = Debut_de_la_construction();
  {
    // The inner block destroys the dialog before the construction is closed and recorded.
    TDivadudidivDialog d(w.Objet_fenetre(), c);
    d.Execdialog(w.Poignee());
  }
  Terminer_avec_un_temps(w, kUndoDivadudidiv, debut);
}
