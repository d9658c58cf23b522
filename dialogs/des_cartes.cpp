/*
 * Draws two kinds of ready-made figures into the active layer: degree marks around a selected
 * circle, and a sheet of cards laid out in a grid on the page. Each has a dialog whose Ok gathers
 * the values and finds the layer through the parent window, and a separate drawing function that
 * needs no dialog. A figure is built on the layer in a fixed sequence: start a path, add its
 * shape, set stroke and fill, then Ds_Add_ce_chemin to add it. The colours of the marks and the
 * whole card record are globals, so they outlive the dialogs.
 */
#include "dialogs/des_cartes.h"

#include <cmath>
#include <string>
#include <typeinfo>

#include "foundation/boite_de_message.h"
#include "foundation/relation.h"  // _10mm_to_log_pouce
#include "foundation/uregedit.h"
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_dessin.h"
#include "platform/system/clock.h"  // GetTickCount
#include "platform/win/dialogs.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services

namespace {

// A private message in the WM_USER range, posted after the marks are drawn to tell the windows
// that the selection may have changed.
constexpr UINT WM_SELECTION_CHANGEE = 0x0400 + 58;
constexpr std::int32_t kAucun = 0;

std::int32_t twips(std::int32_t dixiemes) { return _10mm_to_log_pouce(double(dixiemes)); }

}  // namespace

// ---- graduations -----------------------------------------------------------------------------

Tcouleurs_des_degres couleurs_des_degres;

// The path is taken as a circle around its own origin x, y, and its nodes are relative to that
// origin, so the distance to the second node is the radius. i1 and e1 are the inner and outer ends
// of the ten-degree marks as fractions of that radius, i2 and e2 those of the other marks. The
// result is 360, or 0 when the path has no second node.
std::int32_t Dessiner_les_graduations(TCalque& calque, const Tforme_dessin& cercle, double i1, double e1, double i2,
                                      double e2) {
  const elementlist* l = const_cast<Tforme_dessin&>(cercle).Get_elements();
  if (l == nullptr || l->count() < 2 || l->noeud(1) == nullptr) return 0;
  const double x = cercle.x, y = cercle.y;
  const double R = std::hypot(double(l->noeud(1)->x), double(l->noeud(1)->y));
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < 360; ++i) {
    const double a = i * M_PI / 180;
    // Degrees 0, 10, 20 and so on give 36 long divisions; the other 324 are plain degrees.
    const bool division = i % 10 == 0;
    // With R = 1000, factors 0.9 and 1.0 draw a mark from 900 to 1000, and 1.0 and 1.2 one from
    // 1000 to 1200, outside the circle.
    const double ri = R * (division ? i1 : i2), re = R * (division ? e1 : e2);
    // Subtracting the sine puts degree 90 at a smaller y than the centre, on the side of the top
    // of the page.
    const double x1 = x + std::cos(a) * ri, y1 = y - std::sin(a) * ri;
    const double x2 = x + std::cos(a) * re, y2 = y - std::sin(a) * re;
    calque.Ds_Start_path(x1, y1);
    calque.Ds_Add_relative_ligne(x2, y2);
    calque.Ds_Set_stroke_color(division ? couleurs_des_degres.division : couleurs_des_degres.degre);
    calque.Ds_Add_ce_chemin();
    ++n;
  }
  return n;
}

COLORREF Tcolor_division::get_color() { return couleurs_des_degres.division; }
COLORREF Tcolor_degrees::get_color() { return couleurs_des_degres.degre; }

// The four numbers are percentages of the circle's radius, up to 200, so marks can reach twice as
// far out as the circle itself.
Tgraduate_Dialog::Tgraduate_Dialog(TWinbase* owner) : ThelpDialog(owner, 2007, 0) {
  new TGroupebox(this, 500, 0);
  new TGroupebox(this, 501, 0);
  edit_poucent_interieur_un = new TNumEdit_plus_moins(this, 1000, 3, 0, 200, 0);
  edit_poucent_exterieur_un = new TNumEdit_plus_moins(this, 1001, 3, 0, 200, 0);
  edit_poucent_interieur_deux = new TNumEdit_plus_moins(this, 1003, 3, 0, 200, 0);
  edit_poucent_exterieur_deux = new TNumEdit_plus_moins(this, 1004, 3, 0, 200, 0);
  color_division = new Tcolor_division(this, 1002, 0);
  color_degree = new Tcolor_degrees(this, 1005, 0);
  for (std::int32_t s = 600; s <= 609; ++s) Tstatic::create_identifiant(this, s);
}

// The percentages start from these values at each opening, unlike the colours, which keep the last
// choice.
void Tgraduate_Dialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  edit_poucent_interieur_un->Set_num_value(90, false, 0);
  edit_poucent_exterieur_un->Set_num_value(100, false, 0);
  edit_poucent_interieur_deux->Set_num_value(100, false, 0);
  edit_poucent_exterieur_deux->Set_num_value(120, false, 0);
}

// WParam holds the handle of the colour button and LParam its new colour. The colour is stored at
// once, so it remains even if the dialog is then cancelled.
void Tgraduate_Dialog::WMSet_Painture_Control(TMessage& msg) {
  const HWND b = reinterpret_cast<HWND>(msg.WParam);
  if (b == nullptr) return;
  if (GetDlgCtrlID(b) == 1002) couleurs_des_degres.division = COLORREF(msg.LParam);
  if (GetDlgCtrlID(b) == 1005) couleurs_des_degres.degre = COLORREF(msg.LParam);
  InvalidateRect(b, nullptr, FALSE);
}

// Works on exactly one selected element. Without a layer it beeps; with another number of
// elements, or an element of another class, it returns silently.
void Tgraduate_Dialog::Ok() {
  const DWORD debut = GetTickCount();
  const double i1 = edit_poucent_interieur_un->Get_num_value() / 100.0;
  const double e1 = edit_poucent_exterieur_un->Get_num_value() / 100.0;
  const double i2 = edit_poucent_interieur_deux->Get_num_value() / 100.0;
  const double e2 = edit_poucent_exterieur_deux->Get_num_value() / 100.0;
  auto* w = dynamic_cast<TServices_de_la_fenetre*>(parent);
  tcol_plan* dessin = w != nullptr ? w->wmsg.col_dessin : nullptr;
  TCalque* calque = dessin != nullptr ? dessin->calque_actif() : nullptr;
  if (calque == nullptr) {
    MessageBeep(0);
    return;
  }
  if (calque->count_sel() != 1) return;
  TForme* f = calque->formindex(0);
  // Comparing typeid accepts Tforme_dessin itself and refuses classes derived from it, which also
  // makes the static_cast below valid.
  if (f == nullptr || typeid(*f) != typeid(Tforme_dessin)) return;
  // New marks are appended, so they occupy the indexes from `avant` to the end, and the loop after
  // the question adds just those to the selection.
  const std::int32_t avant = calque->count();
  Dessiner_les_graduations(*calque, *static_cast<Tforme_dessin*>(f), i1, e1, i2, e2);
  // Asked and recorded also for a path without a second node: its answer
  // then adds nothing.
  if (boite_de_message != nullptr && boite_de_message(hwindow, 8945, MB_YESNO | MB_ICONQUESTION) == IDYES)
    for (std::int32_t i = avant; i < calque->count(); ++i) calque->Ajoute_un_index(i);
  // `w` can't be null here, since a layer was found through it.
  if (w->Poignee() != nullptr) {
    InvalidateRect(w->Poignee(), nullptr, FALSE);
    if (hwindow != nullptr) PostMessageA(hwindow, WM_SELECTION_CHANGEE, 0, 0);
    PostMessageA(w->Poignee(), WM_SELECTION_CHANGEE, 0, 0);
  }
  // The unsigned subtraction stays right when the tick counter wraps around. The time includes the
  // wait for the answer to the question.
  dessin->Annul_Action_avec_une_chaine_et_un_temps(1903, GetTickCount() - debut, TK_Afficher_le_temps);
}

void Menu_Boite_magique_ajouter_les_graduations(TDisque_window& w) {
  // The dialog's OK beeps when there is no layer to draw in.
  Tgraduate_Dialog d(Services_de(w).Objet_fenetre());
  d.Execdialog(Services_de(w).Poignee());
}

// ---- card sheets ------------------------------------------------------------------------------

TRecord_des_format_de_type_de_carte& record_des_cartes = rec_format_de_carte;

namespace {
// The formats in the order of their radio buttons (1000..1007, 1019) and
// the free format (1025).
using Carte = TRecord_des_format_de_type_de_carte;
// Position links three tables: entry i here belongs to the radio button kRadios[i] and, for the
// first nine, to the size kTailles[i]. A format added to one must be added at the same place in
// the others.
constexpr LongBool Carte::* kFormats[10] = {
    &Carte::Carte_bancaire_85_6_mm_x_55_mm,         &Carte::Format_CD_Rom_125_mm,
    &Carte::Livre_de_CD_120_mm,                     &Carte::Boitier_DVD_125_x_175_mm,
    &Carte::Enveloppe_Format_DL_210_x_99_mm,        &Carte::Petite_enveloppe_Format_A6_148_x_105_mm,
    &Carte::Carte_de_visite_USA_89_x_51_mm,         &Carte::Carte_de_visite_Format_Yong_91_x_55_mm,
    &Carte::Carte_a_jouer_Format_56_x_87_mm,        &Carte::Demander_un_format_libre};
}  // namespace

// Sizes are in tenths of a millimetre, so 856 x 550 is 85.6 x 55 mm. The first format set in the
// record wins. The free format's own flag is not tested: its size is used whenever none of the
// nine is set.
void Taille_de_la_carte(const TRecord_des_format_de_type_de_carte& r, std::int32_t& w, std::int32_t& h) {
  // The DVD case is drawn 1250 x 1250, as the program always did.
  static constexpr std::int32_t kTailles[9][2] = {{856, 550},  {1250, 1250}, {1200, 1200}, {1250, 1250}, {2100, 990},
                                                  {1480, 1050}, {890, 510},   {910, 550},   {560, 870}};
  for (int i = 0; i < 9; ++i)
    if (r.*kFormats[i]) {
      w = kTailles[i][0];
      h = kTailles[i][1];
      return;
    }
  w = r.int_libre_en_x;
  h = r.int_libre_en_y;
}

namespace {

// One card of w x h tenths of a millimetre in column c and row rg (from 1),
// the n-th of the sheet; nothing once the chosen number of cards is drawn.
void Methode_ajouter_un_cadre(TCalque& calque, const TRecord_des_format_de_type_de_carte& r, std::int32_t w,
                              std::int32_t h, std::int32_t c, std::int32_t rg, std::int32_t page_w,
                              std::int32_t page_h, std::int32_t& n) {
  // `n` counts the cards already drawn. Once the limit is reached, the remaining calls from the
  // grid loops fall through here without drawing.
  if (r.check_determiner_un_nombre_de_carte && n >= r.int_nombre_de_carte) return;
  const std::int32_t colonnes = r.int_nombre_horizontal, rangs = r.int_nombre_vertical;
  // W and H are the steps of the grid, a card plus its spacing, not the size of the card.
  const std::int32_t W = twips(w + r.int_espace_horizontal), H = twips(h + r.int_espace_vertical);
  // A grid narrower than the page is centred, and a wider one starts at the edge: with a page of
  // 10000 and two columns of 4000, dx is 1000; with three columns it is 0. The rows follow the
  // same rule.
  const std::int32_t dx = W * colonnes < page_w ? (page_w - W * colonnes) / 2 : 0;
  const std::int32_t dy = H * rangs < page_h ? (page_h - H * rangs) / 2 : 0;
  const std::int32_t rayon = twips(r.int_rayon);
  // The spacing lies before the card inside its cell, so the first card is already one spacing
  // away from the start of the grid, and the last one ends where the grid ends.
  const std::int32_t X = dx + W * (c - 1) + twips(r.int_espace_horizontal);
  const std::int32_t Y = dy + H * (rg - 1) + twips(r.int_espace_vertical);
  const bool colorier = r.check_colorier_les_carte != 0;
  // When both boxes are checked the star wins over the rounded corners.
  if (r.check_afficher_les_etoiles || r.check_arrondis) {
    // The path starts one radius to the right of the corner, where the straight part of a rounded
    // top edge begins. The width handed to the rounded rectangle comes to twips(w) - rayon: 2900
    // for a card 3000 wide with a radius of 100.
    calque.Ds_Start_path(X + rayon, Y);
    if (r.check_afficher_les_etoiles)
      calque.Ds_add_etoile_par_millier(rayon, true);
    else
      calque.Ds_add_rectangle_arrondis(rayon + twips(w) - 2 * rayon, twips(h), rayon, colorier);
    calque.Ds_Set_Stroke(r.int_epaisseur_de_filet);
    calque.Ds_Set_stroke_color(r.couleur_du_filet);
    if (colorier) calque.Ds_Set_Fill_color(r.couleur_du_fond);
  } else {
    calque.Ds_Start_path(X, Y);
    calque.Ds_Add_rectangle(twips(w), twips(h), false);
    calque.Ds_Set_Stroke(r.int_epaisseur_de_filet);
    calque.Ds_Set_stroke_color(r.couleur_du_filet);
    // The plain rectangle is added with a false last argument, and the path is closed explicitly
    // when the card is to be filled.
    if (colorier) {
      calque.Ds_Set_Fill_color(r.couleur_du_fond);
      calque.Ds_Close_path();
    }
  }
  calque.Ds_Add_ce_chemin();
  // A second rectangle is inset by the same distance on all four sides, which is why twice that
  // distance comes off the width and height: an 856 x 550 card with an inset of 20 gets an inner
  // frame of 816 x 510.
  if (r.check_ajouter_un_interstice) {
    const std::int32_t e = twips(r.espace_interstice);
    calque.Ds_Start_path(X + e, Y + e);
    calque.Ds_Add_rectangle(twips(w - 2 * r.espace_interstice), twips(h - 2 * r.espace_interstice), colorier);
    calque.Ds_Set_stroke_color(r.couleur_du_filet);
    if (colorier) calque.Ds_Set_Fill_color(r.couleur_du_fond);
    calque.Ds_Add_ce_chemin();
  }
  // Counts cards, not elements: a card with an inner frame adds two elements to the layer but one
  // to `n`.
  ++n;
}

}  // namespace

// Columns form the outer loop, so a limited number of cards fills the sheet column by column: with
// 2 columns, 5 rows and a limit of 7, the first column is full and the second holds two. The
// result is the number of cards drawn.
std::int32_t Dessiner_les_cartes(TCalque& calque, const TRecord_des_format_de_type_de_carte& r, std::int32_t page_w,
                                 std::int32_t page_h) {
  std::int32_t w = 0, h = 0;
  Taille_de_la_carte(r, w, h);
  const std::int32_t avant = calque.count();
  std::int32_t n = 0;
  for (std::int32_t c = 1; c <= r.int_nombre_horizontal; ++c)
    for (std::int32_t rg = 1; rg <= r.int_nombre_vertical; ++rg)
      Methode_ajouter_un_cadre(calque, r, w, h, c, rg, page_w, page_h, n);
  // The bounds are inclusive; the test avoids passing a reversed range when nothing was added.
  if (calque.count() > avant) calque.sel_ins_ab(avant, calque.count() - 1);
  return n;
}

COLORREF Tcolor_carte_button::get_color() { return record_des_cartes.couleur_du_filet; }
COLORREF Tcolor_fond_de_carte_button::get_color() { return record_des_cartes.couleur_du_fond; }

namespace {
constexpr std::int32_t kRadios[10] = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1019, 1025};
// Ties a numeric field of the dialog to its allowed range and to its member of the record.
// Creating, loading and reading the fields all loop over this table, so a new field takes a single
// row.
struct Edition {
  std::int32_t id, min, max;
  std::int32_t TRecord_des_format_de_type_de_carte::*champ;
};
const Edition kEditions[] = {
    {1008, 1, 99, &TRecord_des_format_de_type_de_carte::int_nombre_horizontal},
    {1009, 1, 99, &TRecord_des_format_de_type_de_carte::int_nombre_vertical},
    {1010, 0, 999, &TRecord_des_format_de_type_de_carte::int_espace_horizontal},
    {1011, 0, 999, &TRecord_des_format_de_type_de_carte::int_espace_vertical},
    {1012, 0, 999, &TRecord_des_format_de_type_de_carte::int_epaisseur_de_filet},
    {1022, 1, 999, &TRecord_des_format_de_type_de_carte::int_nombre_de_carte},
    {1027, 1, 999, &TRecord_des_format_de_type_de_carte::int_libre_en_x},
    {1026, 1, 999, &TRecord_des_format_de_type_de_carte::int_libre_en_y},
    {1021, 0, 999, &TRecord_des_format_de_type_de_carte::espace_interstice},
    {1017, 0, 999, &TRecord_des_format_de_type_de_carte::int_rayon},
};
// The same link for a check box and its flag in the record.
struct Case {
  std::int32_t id;
  LongBool TRecord_des_format_de_type_de_carte::*champ;
};
const Case kCases[] = {
    {1014, &TRecord_des_format_de_type_de_carte::check_colorier_les_carte},
    {1016, &TRecord_des_format_de_type_de_carte::check_arrondis},
    {1018, &TRecord_des_format_de_type_de_carte::check_afficher_les_etoiles},
    {1020, &TRecord_des_format_de_type_de_carte::check_ajouter_un_interstice},
    {1024, &TRecord_des_format_de_type_de_carte::check_determiner_un_nombre_de_carte},
};

// Looks for a child that has both the id and the type T, and returns null when there is none;
// callers test for that.
template <class T>
T* enfant(TWinbase* d, std::int32_t id) {
  for (int i = 0; i < d->childlist->Count(); ++i)
    if (auto* c = dynamic_cast<T*>(d->childlist->Items(i)); c != nullptr && c->identifiant == id) return c;
  return nullptr;
}
}  // namespace

// The free size comes from the stored settings each time the dialog is created, replacing what the
// record held; 588 x 185 (58.8 x 18.5 mm) serves when nothing is stored. The other members keep
// their values from the previous use.
T_dial_record_taille_predefinies::T_dial_record_taille_predefinies(TWinbase* owner) : ThelpDialog(owner, 1824, 0) {
  record_des_cartes.int_libre_en_x = RegGetPrivateProfileInt("Carte", "Cadre_x", 588);
  record_des_cartes.int_libre_en_y = RegGetPrivateProfileInt("Carte", "Cadre_y", 185);
  for (std::int32_t id : kRadios) new Tradiobutton(this, id, 0);
  for (const auto& e : kEditions) new TNumEdit_plus_moins(this, e.id, 3, e.min, e.max, 0);
  for (const auto& c : kCases) new Tcheckbox(this, c.id, 0);
  new Tcolor_carte_button(this, 1013, 0);
  new Tcolor_fond_de_carte_button(this, 1015, 0);
  for (std::int32_t s = 610; s <= 616; ++s) Tstatic::create_identifiant(this, s);
}

// Copies the record into the controls; lire does the reverse over the same tables, so the two must
// stay symmetrical.
void T_dial_record_taille_predefinies::charger() {
  TRecord_des_format_de_type_de_carte& r = record_des_cartes;
  for (int i = 0; i < 10; ++i)
    if (auto* b = enfant<Tradiobutton>(this, kRadios[i])) b->SetCheck(r.*kFormats[i]);
  for (const auto& e : kEditions)
    if (auto* n = enfant<TNumEdit_plus_moins>(this, e.id)) n->Set_num_value(r.*e.champ, false, 0);
  for (const auto& c : kCases)
    if (auto* b = enfant<Tcheckbox>(this, c.id)) b->SetCheck(r.*c.champ);
}

void T_dial_record_taille_predefinies::lire() {
  TRecord_des_format_de_type_de_carte& r = record_des_cartes;
  // Checked is stored as -1, the value of True in a Pascal LongBool, and unchecked as 0. All ten
  // radio flags are rewritten together, so the old format is cleared as the new one is set.
  for (int i = 0; i < 10; ++i)
    if (auto* b = enfant<Tradiobutton>(this, kRadios[i])) r.*kFormats[i] = b->GetCheck() ? -1 : 0;
  for (const auto& e : kEditions)
    if (auto* n = enfant<TNumEdit_plus_moins>(this, e.id)) r.*e.champ = n->Get_num_value();
  for (const auto& c : kCases)
    if (auto* b = enfant<Tcheckbox>(this, c.id)) r.*c.champ = b->GetCheck() ? -1 : 0;
}

void T_dial_record_taille_predefinies::Setupwindow() {
  ThelpDialog::Setupwindow();
  charger();
  // An empty command makes WMCOMMAND run once after loading, so that the controls depending on a
  // check box are shown or hidden from the start.
  Post_Commande(0, 0);
}

void T_dial_record_taille_predefinies::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  // The base class may have closed the dialog while handling the command, in which case there are
  // no controls left to update.
  if (hwindow == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam);
  auto* c = enfant<TNumEdit_plus_moins>(this, 1008);
  auto* r = enfant<TNumEdit_plus_moins>(this, 1009);
  auto* limite = enfant<TNumEdit_plus_moins>(this, 1022);
  // Button 1023 proposes a full sheet as the number of cards: 2 columns and 5 rows give 10.
  if (id == 1023 && c != nullptr && r != nullptr && limite != nullptr)
    limite->Set_num_value(c->Get_num_value() * r->Get_num_value(), false, 0);
  auto coche = [&](std::int32_t i) {
    auto* b = enfant<Tcheckbox>(this, i);
    return b != nullptr && b->GetCheck();
  };
  // Visibility is worked out again at each command, whichever control sent it: the fill colour
  // appears with the colouring box, and the number of cards and its button with the limit box.
  ShowWindow(GetDlgItem(hwindow, 1015), coche(1014) ? SW_SHOW : SW_HIDE);
  const bool nombre = coche(1024);
  if (limite != nullptr) limite->show(nombre ? SW_SHOW : SW_HIDE);
  ShowWindow(GetDlgItem(hwindow, 1023), nombre ? SW_SHOW : SW_HIDE);
}

// Colours go straight into the record and survive Cancel, whereas the numbers and boxes reach it
// through lire, at OK.
void T_dial_record_taille_predefinies::WMSet_Painture_Control(TMessage& msg) {
  const HWND b = reinterpret_cast<HWND>(msg.WParam);
  if (b == nullptr) return;
  if (GetDlgCtrlID(b) == 1013) record_des_cartes.couleur_du_filet = COLORREF(msg.LParam);
  if (GetDlgCtrlID(b) == 1015) record_des_cartes.couleur_du_fond = COLORREF(msg.LParam);
  InvalidateRect(b, nullptr, FALSE);
}

// The controls must be read first, because the drawing takes its values from the record. Without a
// layer nothing is drawn, but the record and the stored free size are still updated.
void T_dial_record_taille_predefinies::Ok() {
  lire();
  auto* w = dynamic_cast<TServices_de_la_fenetre*>(parent);
  tcol_plan* dessin = w != nullptr ? w->wmsg.col_dessin : nullptr;
  if (TCalque* calque = dessin != nullptr ? dessin->calque_actif() : nullptr)
    Dessiner_les_cartes(*calque, record_des_cartes, TServices_de_la_fenetre::largeur_page(),
                        TServices_de_la_fenetre::hauteur_page());
  if (w != nullptr && w->Poignee() != nullptr) InvalidateRect(w->Poignee(), nullptr, FALSE);
  RegWritePrivateProfileInt("Carte", "Cadre_x", record_des_cartes.int_libre_en_x);
  RegWritePrivateProfileInt("Carte", "Cadre_y", record_des_cartes.int_libre_en_y);
}

void Ajouter_des_tailles_Carte_predefinies(TDisque_window& w) {
  // The parent given here is the drawing window's object, which Ok casts back to reach the active
  // layer.
  T_dial_record_taille_predefinies d(Services_de(w).Objet_fenetre());
  if (d.Execdialog(Services_de(w).Poignee()) == IDOK) Services_de(w).Redraw(1825);
}
