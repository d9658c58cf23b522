// The calendar planner, the graduated line and the ruler.
//
// Index
//   1. the calendar: faces, unit box, grid
//   2. the calendar dialog
//   3. the rulers: drawing
//   4. the rulers' dialogs

#include "dialogs/d_calendrier.h"

#include <cmath>
#include <cstdio>     // snprintf
#include <numbers>

#include "dialogs/dialogue_attribut.h"   // Valeur_bornee
#include "dialogs/generateurs_commun.h"
#include "dialogs/placement_commun.h"    // Objet_du_placement, Ecrire_l_etat_du_placement, Fenetre_de_placement
#include "foundation/pascal_math.h"      // pas_round
#include "foundation/relation.h"         // _10mm_to_log_pouce
#include "foundation/u_date.h"           // table_des_mois
#include "foundation/wutil_fonts.h"       // Get_MakeDefaultFont
#include "framework/help_pages.h"        // setcursor_wait
#include "framework/messages_prives.h"
#include "framework/num_edit.h"
#include "framework/status_line.h"
#include "framework/wcontrol.h"          // TListBox
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/wformes.h"               // TForme
#include "pictures/drawsym.h"            // rozo_help_twip
#include "platform/gdi/gdi.h"
#include "platform/system/clock.h"       // GetLocalTime
#include "platform/win/controls.h"       // EN_CHANGE, LBN_SELCHANGE
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "view/figures_inserees.h"       // Dial_Reglette, Dial_Ajouter_une_regle, Dial_Calendrier

namespace {

constexpr std::int32_t kUndoScheduler = 1966;  // "Le scheduler"
constexpr std::int32_t kUndoReglette = 1439;   // "La réglette"
constexpr std::int32_t kAideRegles = 1195;
// The system command for closing a window. Windows uses the low four bits of WParam itself, hence
// the 0xFFF0 mask wherever this is compared.
constexpr WPARAM kScClose = 0xF060;

std::int32_t twips(double dixiemes) { return _10mm_to_log_pouce(dixiemes); }
std::int32_t arrondi(double v) { return std::int32_t(pas_round(v)); }

// Both years start as the current one, so the first calendar stays within a single year. It runs
// during static initialisation, for `rec_calendrier`, and so must not lean on other global
// objects.
Tcalendrier calendrier_de_l_annee() {
  Tcalendrier r;
  SYSTEMTIME t{};
  GetLocalTime(&t);
  r.annee_de_depart = r.annee_d_arriver = t.wYear;
  return r;
}

// Marks the drawing as changed and names the undo step by its text number. Does nothing when there
// is no window or no drawing.
void annuler_avec(std::int32_t libelle) {
  TServices_de_la_fenetre* w = Disque_window_services();
  if (w == nullptr || w->wmsg.col_dessin == nullptr) return;
  w->Set_dirty();
  w->wmsg.col_dessin->Annul_Action_avec_une_chaine_et_un_temps(libelle, 0, TK_Afficher_le_temps);
}

// Null when no drawing window or no drawing exists; callers must test it before drawing.
TCalque* calque_actif() {
  TServices_de_la_fenetre* w = Disque_window_services();
  return w != nullptr && w->wmsg.col_dessin != nullptr ? w->wmsg.col_dessin->calque_actif() : nullptr;
}

}  // namespace

Tcalendrier rec_calendrier = calendrier_de_l_annee();

// ---- 1. the calendar -----------------------------------------------------------------------------

void Mesurer_la_boite_du_calendrier(const Tcalendrier& r, std::int32_t& cx, std::int32_t& h) {
  HDC dc = GetDC(nullptr);
  SetMapMode(dc, MM_TWIPS);
  HFONT f = CreateFontA(r.taille * 20, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 3, 2, DEFAULT_QUALITY,
                        VARIABLE_PITCH, r.typo.c_str());
  HGDIOBJ avant = SelectObject(dc, f);
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, "AA", 2, &s);
  // A font still selected in a DC cannot be deleted properly, so the old one goes back first.
  SelectObject(dc, avant);
  DeleteObject(f);
  ReleaseDC(nullptr, dc);
  // The sign of an extent is of no use here; the grid needs plain lengths.
  cx = std::abs(s.cx);
  h = std::abs(s.cy);
}

// Draws three rows from the layer's origin: years or quarters, months, weeks, each `h` high.
// Returns false, with nothing added, for a null layer or years more than 10 apart; in the second
// case the selection has already been emptied.
bool Construire_le_calendrier(TCalque* c, const Tcalendrier& r, std::int32_t cx, std::int32_t h) {
  if (c == nullptr) return false;
  c->vide_selection();
  if (std::abs(r.annee_d_arriver - r.annee_de_depart) > 10) return false;
  // `w` is the width of one week; a month takes 4 and a quarter 12. With cx = 200 it is 400, or
  // 300 when the month names are cut short.
  const std::int32_t w = r.mois_sur_trois_lettres ? arrondi(cx * 1.5) : 2 * cx;
  const std::int32_t ecart = r.annee_d_arriver - r.annee_de_depart;
  // Number of months, both ends included: November 2024 to February 2025 gives 12 + 2 - 11 + 1 =
  // 4. An end before the start gives zero or less, and the month and week loops then do nothing.
  const std::int32_t M = ecart * 12 + r.mois_d_arriver - r.mois_de_depart + 1;
  // One cell: a rectangle of the common height with its top left corner at (x, y), and the label
  // centred on (lx, ly). The caller works out the centre, since the width differs from row to row.
  auto boite = [&](std::int32_t x, std::int32_t y, std::int32_t largeur, const std::string& libelle, std::int32_t lx,
                   std::int32_t ly) {
    c->Ds_Start_path(x, y);
    c->Ds_Add_rectangle(largeur, h, false);
    c->Ds_Add_ce_chemin();
    c->Ds_add_True_Type_Texte_center_on_this_point(lx, ly, 0, libelle, r.typo, r.taille, false, false, 0, libelle);
  };
  // Quarters.
  const std::int32_t Qs = (r.mois_de_depart - 1) / 3;
  // Quarters are counted from January of the first year, starting at 0. November 2024 to February
  // 2025 gives Qs = 10 / 3 = 3 and Qe = 13 / 3 = 4, so two cells: 2024 Q4, then 4 / 4 = 1 year
  // later, 2025 Q1.
  const std::int32_t Qe = (ecart * 12 + r.mois_d_arriver - 1) / 3;
  for (std::int32_t k = 0; k <= Qe - Qs; ++k) {
    char annee[16];
    std::snprintf(annee, sizeof annee, "%04d", r.annee_de_depart + (Qs + k) / 4);
    std::string libelle = annee;
    // Without the quarter option the cells stay the same and only the year is written, repeated in
    // each.
    if (r.quartiers) libelle += " Q" + std::to_string((Qs + k) % 4 + 1);
    boite(12 * w * k, 0, 12 * w, libelle, 12 * w * k + 6 * w, h / 2);
  }
  // Months.
  for (std::int32_t j = 0; j < M; ++j) {
    // The modulo carries on into the next year: starting in November, j = 2 gives (10 + 2) % 12 =
    // 0, the table's first month.
    std::string nom = table_des_mois[(r.mois_de_depart - 1 + j) % 12].Nom;
    if (r.mois_sur_trois_lettres) {
      // Three characters, not bytes: "Fév." keeps its accent.
      std::size_t octets = 0;
      // Each turn takes one lead byte, then its UTF-8 continuation bytes (10xxxxxx). "Fév" takes 4
      // bytes for 3 characters. A shorter name ends the loop early.
      for (int n = 0; n < 3 && octets < nom.size(); ++n) {
        ++octets;
        while (octets < nom.size() && (static_cast<unsigned char>(nom[octets]) & 0xC0) == 0x80) ++octets;
      }
      nom = nom.substr(0, octets) + ".";
    }
    boite(4 * w * j, h, 4 * w, nom, 4 * w * j + 2 * w, 3 * h / 2);
  }
  // Weeks.
  for (std::int32_t b = 0; b < 4 * M; ++b)
    boite(w * b, 2 * h, w, std::to_string((4 * (r.mois_de_depart - 1) + b) % 48 + 1), w * b + w / 2, 5 * h / 2);
  // Weeks are conventional, 4 to a month and 48 to a year. A start in November gives 4 * 10 % 48 +
  // 1 = 41 for the first; after 48 the count returns to 1 in January.
  return true;
}

// ---- 2. the calendar dialog -----------------------------------------------------------------------

TDial_Calendrier::TDial_Calendrier(TWinbase* owner) : Tancestor_of_owner_liste_dialog(owner, "D_CALENDRIER", 0) {
  int_mois_de_depart = new TNumEdit_plus_moins(this, 1000, 2, 1, 12, 0);
  int_annee_de_depart = new TNumEdit_plus_moins(this, 1001, 4, 1, 2999, 0);
  int_mois_d_arriver = new TNumEdit_plus_moins(this, 1002, 2, 1, 12, 0);
  int_annee_d_arriver = new TNumEdit_plus_moins(this, 1003, 4, 1, 2999, 0);
  int_taille_de_la_typo = new TNumEdit_plus_moins(this, 1005, 3, 1, 999, 0);
  list_des_typographies = new TListBox(this, 1006, 0, 0);
  liste_typo = Typographies_true_type();
  // The face comes from the last choice made in the program, not from the previous calendar.
  rec_calendrier.typo = nom_de_la_typo_selected;
  // Recorded as shown from here on; WMSYSCOMMAND records the opposite when the window is closed.
  Ecrire_l_etat_du_placement("Afficher un calendrier", true);
}

TDial_Calendrier::~TDial_Calendrier() {
  // Clears the pointer only if it still designates this object, so a late destruction cannot wipe
  // out the reference to another dialog.
  if (Dial_Calendrier == this) Dial_Calendrier = nullptr;
}

std::string TDial_Calendrier::GetClassName() { return "Dial_Calendrier"; }

void TDial_Calendrier::Setupwindow() {
  Tancestor_of_owner_liste_dialog::Setupwindow();
  // The fields are filled before they may notify the dialog and while `pret` is false. Otherwise
  // the first value set could rebuild the grid, reading the fields not yet filled back into
  // `rec_calendrier`.
  int_mois_de_depart->Set_num_value(rec_calendrier.mois_de_depart, false, 0);
  int_annee_de_depart->Set_num_value(rec_calendrier.annee_de_depart, false, 0);
  int_mois_d_arriver->Set_num_value(rec_calendrier.mois_d_arriver, false, 0);
  int_annee_d_arriver->Set_num_value(rec_calendrier.annee_d_arriver, false, 0);
  int_taille_de_la_typo->Set_num_value(rec_calendrier.taille, false, 0);
  Cocher(hwindow, 1004, rec_calendrier.mois_sur_trois_lettres);
  Cocher(hwindow, 1008, rec_calendrier.quartiers);
  for (TNumEdit* e : {static_cast<TNumEdit*>(int_mois_de_depart), static_cast<TNumEdit*>(int_annee_de_depart),
                      static_cast<TNumEdit*>(int_mois_d_arriver), static_cast<TNumEdit*>(int_annee_d_arriver),
                      static_cast<TNumEdit*>(int_taille_de_la_typo)})
    e->Enable_Previent_ton_Parent(true);
  std::int32_t choisi = 0;
  for (std::size_t i = 0; i < liste_typo.size(); ++i) {
    list_des_typographies->AddString(liste_typo[i].c_str());
    if (liste_typo[i] == nom_de_la_typo_selected) choisi = std::int32_t(i);
  }
  list_des_typographies->SetSelIndex(choisi);
  pret = true;
  // Draws the first grid: WMCOMMAND takes 1007 as a request to rebuild. It is posted so that the
  // setup is over by then.
  PostMessageA(hwindow, WM_COMMAND, 1007, 0);
}

// Reads every control into `rec_calendrier`, then replaces the previous grid with a new one. All
// changes in the dialog end here, so the settings and the drawing move together; without an active
// layer neither is touched.
void TDial_Calendrier::Ajouter_ce_calendrier() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  Tcalendrier& r = rec_calendrier;
  r.mois_de_depart = Valeur_bornee(int_mois_de_depart);
  r.annee_de_depart = Valeur_bornee(int_annee_de_depart);
  r.mois_d_arriver = Valeur_bornee(int_mois_d_arriver);
  r.annee_d_arriver = Valeur_bornee(int_annee_d_arriver);
  r.taille = Valeur_bornee(int_taille_de_la_typo);
  r.mois_sur_trois_lettres = Est_coche(hwindow, 1004);
  r.quartiers = Est_coche(hwindow, 1008);
  r.typo = nom_de_la_typo_selected;
  HCURSOR avant = setcursor_wait();
  std::int32_t cx = 0, h = 0;
  Mesurer_la_boite_du_calendrier(r, cx, h);
  // Only the previous grid goes: what the layer held before stays.
  if (grille.calque() != c) grille = TAjouts_du_generateur(c);
  // The old grid must go before the mark is taken: removing elements shifts the positions in the
  // layer, and a mark taken earlier would no longer point to the start of the new grid.
  grille.Retirer();
  const std::int32_t avant_la_grille = grille.Marquer();
  const bool construit = Construire_le_calendrier(c, r, cx, h);
  // Noted even when nothing was built, so `grille` always matches the last attempt and the next
  // Retirer() removes just that.
  grille.Noter_depuis(avant_la_grille);
  // The layer is not null here, so a refusal can only mean too many years. The former grid is
  // already gone and the layer stays without one until the dates are corrected.
  if (!construit)
    Unit_status::Show_a_message_court("Un calendrier ne peut couvrir plus de 10 ans.", 0x0000FF, -1);
  SetCursor(avant);
  Rafraichir_la_fenetre_de_dessin();
  // Construire_le_calendrier emptied the selection, so the drawing window is told to bring what
  // depends on it up to date.
  if (Disque_window_services() != nullptr && Disque_window_services()->Poignee() != nullptr)
    PostMessageA(Disque_window_services()->Poignee(), WMP_SELECTION_CHANGER, 0, 0);
}

// Needs no `pret` test: the fields get leave to notify only once Setupwindow has given them their
// values.
void TDial_Calendrier::WMnum_edit_change(TMessage&) { Ajouter_ce_calendrier(); }

// Each control that alters the calendar leads to a rebuild and returns; the base class gets only
// the other commands.
void TDial_Calendrier::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t code = HIWORD(msg.WParam);
  if (id == 1006 && code == LBN_SELCHANGE) {
    const std::int32_t i = list_des_typographies->GetSelIndex();
    if (i >= 0 && i < std::int32_t(liste_typo.size())) nom_de_la_typo_selected = liste_typo[std::size_t(i)];
    Ajouter_ce_calendrier();
    return;
  }
  if (code == EN_CHANGE && id >= 1000 && id <= 1005) {
    // The edits also send EN_CHANGE while being filled; these are swallowed until the dialog is
    // ready.
    if (!pret) return;
    Ajouter_ce_calendrier();
    return;
  }
  // A click on a button or check box carries code 0. 1007 also arrives this way from Setupwindow.
  if (code == 0 && (id == 1004 || id == 1007 || id == 1008)) {
    Ajouter_ce_calendrier();
    return;
  }
  Tancestor_of_owner_liste_dialog::WMCOMMAND(msg);
}

void TDial_Calendrier::WMSYSCOMMAND(TMessage& msg) {
  if ((msg.WParam & 0xFFF0) == kScClose) {
    // The reference is dropped before the base class handles the close, so that creer() builds a
    // new dialog next time instead of returning this one.
    if (Dial_Calendrier == this) Dial_Calendrier = nullptr;
    Ecrire_l_etat_du_placement("Afficher un calendrier", false);
    // The undo step is recorded at closing and not at each rebuild, unlike the rulers, which
    // record one at each drawing.
    annuler_avec(kUndoScheduler);
  }
  Tancestor_of_owner_liste_dialog::WMSYSCOMMAND(msg);
}

// The height of the default font plus 8 pixels of air: a font 16 high gives lines of 24. The rows
// must hold the 16 pixel face drawn 2 pixels below their top.
std::int32_t Hauteur_d_une_typographie_du_calendrier(HDC dc) {
  HFONT f = Get_MakeDefaultFont(16);
  HGDIOBJ avant = SelectObject(dc, f);
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, avant);
  DeleteObject(f);
  return std::int32_t(tm.tmHeight) + 8;
}

void Dessiner_une_typographie_du_calendrier(HDC dc, const TRect& item, const std::string& face) {
  HFONT f = CreateFontA(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, DEFAULT_QUALITY, VARIABLE_PITCH,
                        face.c_str());
  HGDIOBJ avant = SelectObject(dc, f);
  // ETO_OPAQUE fills the whole line with the background colour, which wipes the previous content,
  // and ETO_CLIPPED keeps a long name inside it.
  ExtTextOutA(dc, item.left + 3, item.top + 2, ETO_CLIPPED | ETO_OPAQUE, &item, face.c_str(), UINT(face.size()),
              nullptr);
  SelectObject(dc, avant);
  DeleteObject(f);
}

void TDial_Calendrier::WMMEASUREITEM(TMessage& msg) {
  auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam);
  if (m == nullptr) return;
  HDC dc = GetDC(hwindow);
  m->itemHeight = UINT(Hauteur_d_une_typographie_du_calendrier(dc));
  ReleaseDC(hwindow, dc);
  msg.Result = 1;
}

void TDial_Calendrier::Drawitem(DRAWITEMSTRUCT& item) {
  // An itemID of -1 means an empty list that has the focus: there is no face to draw.
  if (item.CtlID != 1006 || item.itemID == UINT(-1) || item.itemID >= liste_typo.size()) return;
  Dessiner_une_typographie_du_calendrier(item.hDC, item.rcItem, liste_typo[item.itemID]);
}

// ---- 3. the rulers: drawing -------------------------------------------------------------------------

COLORREF reglette_couleur_millimetre = 0x000000;
// A COLORREF is 0x00BBGGRR: 0x0000FF is red and 0x00FFFF yellow. These colours are globals, so a
// choice outlives the dialog and holds for the next ruler of the session.
COLORREF reglette_couleur_centimetre = 0x0000FF;
COLORREF regle_couleur_de_fond = 0x00FFFF;
COLORREF regle_couleur_centimetre = 0x0000FF;
COLORREF regle_couleur_millimetre = 0x000000;

// Each button reads the very global that its dialog's WMSet_Painture_Control writes, so button and
// drawing cannot show different colours.
COLORREF Tcolor_millimetre_button::get_color() { return reglette_couleur_millimetre; }
COLORREF Tcolor_centimetre_button::get_color() { return reglette_couleur_centimetre; }
COLORREF Tcolor_regle_button::get_color() { return regle_couleur_de_fond; }
COLORREF Tcolor_regle_centimetre_button::get_color() { return regle_couleur_centimetre; }
COLORREF Tcolor_regle_millimetre_button::get_color() { return regle_couleur_millimetre; }

namespace {

constexpr double kRadian = std::numbers::pi / 180;

// A path from p with one line of `longueur` across the direction `angle`
// (degrees), or a single point when longueur is negative.
void marque(TCalque* c, double px, double py, double angle, double longueur, COLORREF couleur) {
  c->Ds_Start_path(px, py);
  if (longueur >= 0) {
    // The mark stands at right angles to the ruler. The sine is negated because y grows downwards:
    // at angle 0 the line goes from (px, py) to `longueur` above it.
    const double a = (angle + 90) * kRadian;
    c->Ds_Add_ligne(arrondi(longueur * std::cos(a)), arrondi(-longueur * std::sin(a)));
  }
  c->Ds_Set_stroke_color(couleur);
  c->Ds_Add_ce_chemin();
}

// Lays down the rectangle's outline but does not add it to the layer: the caller sets colours if
// it wants them, then calls Ds_Add_ce_chemin. Line ends are offsets from the start point, not from
// the previous corner; at angle 0 they are (L, 0), (L, -H), (0, -H) and (0, 0).
void cadre(TCalque* c, std::int32_t x0, std::int32_t y0, double angle, double L, double H) {
  const double a = angle * kRadian, b = (angle + 90) * kRadian;
  c->Ds_Start_path(x0, y0);
  c->Ds_Add_ligne(arrondi(L * std::cos(a)), arrondi(-L * std::sin(a)));
  c->Ds_Add_ligne(arrondi(L * std::cos(a) + H * std::cos(b)), arrondi(-L * std::sin(a) - H * std::sin(b)));
  c->Ds_Add_ligne(arrondi(H * std::cos(b)), arrondi(-H * std::sin(b)));
  c->Ds_Add_ligne(0, 0);
}

}  // namespace

// Returns how many elements were added at the end of the layer, 0 for a null layer.
// TDial_Reglette::Appliquer relies on that order to find them again.
std::int32_t Dessiner_la_reglette(TCalque* c, const Tparametres_reglette& p) {
  if (c == nullptr) return 0;
  const std::int32_t n0 = c->count();
  const std::int32_t x0 = twips(p.x), y0 = twips(p.y);
  const double u = twips(100), s = twips(50);
  // `L2` is a tenth longer than `L`, so a prolonged axis carries its arrow beyond the last mark:
  // 1100 against 1000 for a distance of 100.
  const double L = twips(10.0 * p.distance), L2 = twips(11.0 * p.distance);
  const double a = p.angle * kRadian;
  if (p.cadre) {
    cadre(c, x0, y0, p.angle, L, u);
    c->Ds_Add_ce_chemin();
  }
  // `prolonger` counts only together with `axe`; alone it draws nothing.
  if (p.axe) {
    const double l = p.prolonger ? L2 : L;
    c->Ds_Start_path(x0, y0);
    c->Ds_Add_ligne(arrondi(l * std::cos(a)), arrondi(-l * std::sin(a)));
    c->Ds_Add_arrow_to_ending();
    c->Ds_Add_ce_chemin();
  }
  // The steps are counted in units of `i`. For a distance of 100, `i` runs from 0 to 1000: the
  // coarse setting gives 2 long marks and 11 small ones, `dixiemes` gives 11 and 101.
  const std::int32_t pas_cm = p.dixiemes ? 100 : 1000, pas_mm = p.dixiemes ? 10 : 100;
  for (std::int32_t i = 0; i <= 10 * p.distance; ++i) {
    // Each position is worked out from `i` and not by adding steps, so rounding errors do not
    // build up along the ruler.
    const double t = twips(i);
    const double px = x0 + t * std::cos(a), py = y0 - t * std::sin(a);
    if (p.centimetres && i % pas_cm == 0) marque(c, px, py, p.angle, u, reglette_couleur_centimetre);
    // Without `tirets` the length -1 makes marque() leave a single point. Where both kinds fall on
    // the same spot, this one is added after the long mark and lies over it.
    if (p.millimetres && i % pas_mm == 0) marque(c, px, py, p.angle, p.tirets ? s : -1, reglette_couleur_millimetre);
  }
  return c->count() - n0;
}

// Like Dessiner_la_reglette, it appends to the layer and returns the number added; length and
// height are both set by the caller.
std::int32_t Dessiner_la_regle(TCalque* c, const Tparametres_regle& p) {
  if (c == nullptr) return 0;
  const std::int32_t n0 = c->count();
  const std::int32_t x0 = twips(p.x), y0 = twips(p.y);
  const double L = twips(100.0 * p.longueur), H = twips(10.0 * p.hauteur);
  const double a = p.angle * kRadian;
  if (p.cadre) {
    cadre(c, x0, y0, p.angle, L, H);
    if (p.colorier) {
      c->Ds_Set_Fill_color(regle_couleur_de_fond);
      // The outline takes the complement of the fill so that it stands out: yellow 0x00FFFF gives
      // blue 0xFF0000. `colorier` has no effect without `cadre`, since there is no surface to
      // fill.
      c->Ds_Set_stroke_color(regle_couleur_de_fond ^ 0xFFFFFF);
      c->Ds_Close_path();
    }
    c->Ds_Add_ce_chemin();
  }
  // The far end is left out: a length of 20 gives 20 long marks and 200 small ones, a tenth as
  // high. With `cadre` the frame's edge stands at that end.
  for (std::int32_t i = 0; i < 100 * p.longueur; ++i) {
    const double t = twips(i);
    const double px = x0 + t * std::cos(a), py = y0 - t * std::sin(a);
    if (i % 100 == 0) marque(c, px, py, p.angle, H, regle_couleur_centimetre);
    if (p.millimetres && i % 10 == 0) marque(c, px, py, p.angle, H / 10, regle_couleur_millimetre);
  }
  return c->count() - n0;
}

// ---- 4. the rulers' dialogs --------------------------------------------------------------------------

void TDial_avec_remove::Remove_element_ajouter() {
  // Takes back what the last Appliquer drew. The user may have deleted the layer or some elements
  // since, so the kept pointers are only compared until they are found again in the drawing.
  TServices_de_la_fenetre* w = Disque_window_services();
  tcol_plan* dessin = w != nullptr ? w->wmsg.col_dessin : nullptr;
  bool present = false;
  // `calque_du_dessin` may be dangling; it is used only if the drawing still lists it.
  if (dessin != nullptr)
    for (std::int32_t i = 0; i < dessin->compte_tout_les_plans(); ++i) present = present || dessin->calque(i) == calque_du_dessin;
  if (present && calque_du_dessin != nullptr) {
    bool selection = false;
    for (TForme* f : elements_ajoutes) {
      const std::int32_t k = calque_du_dessin->IndexOf(f);
      if (k >= 0 && calque_du_dessin->Cet_element_est_selected(k)) selection = true;
    }
    // The selection is emptied before the elements are freed, so that it keeps none of them. It is
    // left alone when it holds none of ours.
    if (selection) calque_du_dessin->vide_selection();
    for (auto i = elements_ajoutes.rbegin(); i != elements_ajoutes.rend(); ++i) {
      // The index is looked up again for each element, because every removal shifts those behind
      // it; -1 means the element has already gone.
      const std::int32_t k = calque_du_dessin->IndexOf(*i);
      if (k >= 0) calque_du_dessin->atfree(k);
    }
  }
  // Forgotten in every case, even if the layer was gone, so that no stale pointer is left for the
  // next call.
  elements_ajoutes.clear();
  calque_du_dessin = nullptr;
}

// Notes the elements from position `depuis` to the end, so the caller must take the count just
// before drawing and after any removal. The layer keeps ownership; these are bare pointers.
void TDial_avec_remove::Retenir_depuis(TCalque* calque, std::int32_t depuis) {
  calque_du_dessin = calque;
  elements_ajoutes.clear();
  if (calque == nullptr) return;
  for (std::int32_t i = depuis; i < calque->count(); ++i)
    if (auto* f = dynamic_cast<TForme*>(calque->at(i))) elements_ajoutes.push_back(f);
}

void TDial_avec_remove::Placer_la_bulle_d_aide(HDC dc) {
  TRect r;
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  // The bubble is a 20 pixel square, 2 pixels from the right edge. In a client area of 300 x 200
  // it takes (278, 178, 298, 198) at the bottom, or 4 to 24 in height at the top.
  const std::int32_t haut = aide_en_haut ? 4 : r.bottom - 22;
  rect_help = TRect{r.right - 22, haut, r.right - 2, haut + 20};
  rozo_help_twip(dc, rect_help.left, rect_help.top, false);
}

namespace {

// Closes each drawing by a ruler, even one that added nothing: refreshes the view, shows the
// count, then records the undo step.
void apres_un_dessin(std::int32_t n) {
  Rafraichir_la_fenetre_de_dessin();
  const std::string texte = "Nombre d'élément =  (" + std::to_string(n) + ") Ajouter";
  Unit_status::Show_a_message(texte.c_str(), 5000, 0, 0);
  annuler_avec(kUndoReglette);
}

}  // namespace

TDial_Reglette::TDial_Reglette(TWinbase* owner) : TDial_avec_remove(owner, "D_MESURE", kAideRegles) {
  num_angle_de_direction = new TNumEdit_plus_moins(this, 1000, 3, 0, 360, 0);
  num_Distance_de_projection = new TNumEdit_plus_moins(this, 1003, 3, 0, 999, 0);
  new Tcolor_millimetre_button(this, 1004, 0);
  new Tcolor_centimetre_button(this, 1005, 0);
  // This number is the one Edits_du_positionnement compares, to tie the control to the two
  // coordinate fields.
  un_positionnement_hypothetique = new TPositionnment(this, 9876, 0);
  coordonner_x = new TNumEdit_plus_moins(this, 1006, 4, -32000, 32000, 0);
  coordonner_y = new TNumEdit_plus_moins(this, 1007, 4, -32000, 32000, 0);
  Ecrire_l_etat_du_placement("Afficher une reglette", true);
}

TDial_Reglette::~TDial_Reglette() {
  if (Dial_Reglette == this) Dial_Reglette = nullptr;
}

std::string TDial_Reglette::GetClassName() { return "Dial_Reglette"; }

// Sets the starting values but draws nothing: the first ruler appears with the first change or
// command. Notifications are allowed last, as in the calendar.
void TDial_Reglette::Setupwindow() {
  TDial_avec_remove::Setupwindow();
  num_angle_de_direction->Set_num_value(0, false, 0);
  num_Distance_de_projection->Set_num_value(100, false, 0);
  coordonner_x->Set_num_value(0, false, 0);
  coordonner_y->Set_num_value(0, false, 0);
  Cocher(hwindow, 1001, true);
  Cocher(hwindow, 1002, true);
  Cocher(hwindow, 1012, true);
  // The prolongation depends on the axis (1009), which is not ticked at the start.
  Activer(hwindow, 1010, false);
  for (TNumEdit* e : {static_cast<TNumEdit*>(num_angle_de_direction), static_cast<TNumEdit*>(num_Distance_de_projection),
                      static_cast<TNumEdit*>(coordonner_x), static_cast<TNumEdit*>(coordonner_y)})
    e->Enable_Previent_ton_Parent(true);
  pret = true;
}

void TDial_Reglette::Appliquer() {
  // The previous ruler goes first, and before `n0` is read: otherwise the count would include
  // elements about to vanish and Retenir_depuis would start too far along.
  Remove_element_ajouter();
  TCalque* c = calque_actif();
  std::int32_t n = 0;
  if (c != nullptr) {
    Tparametres_reglette p;
    p.angle = Valeur_bornee(num_angle_de_direction);
    p.distance = Valeur_bornee(num_Distance_de_projection);
    p.millimetres = Est_coche(hwindow, 1001);
    p.centimetres = Est_coche(hwindow, 1002);
    p.dixiemes = Est_coche(hwindow, 1008);
    p.axe = Est_coche(hwindow, 1009);
    p.prolonger = Est_coche(hwindow, 1010);
    p.cadre = Est_coche(hwindow, 1011);
    p.tirets = Est_coche(hwindow, 1012);
    p.x = Valeur_bornee(coordonner_x);
    p.y = Valeur_bornee(coordonner_y);
    const std::int32_t n0 = c->count();
    n = Dessiner_la_reglette(c, p);
    Retenir_depuis(c, n0);
  }
  apres_un_dessin(n);
}

void TDial_Reglette::WMnum_edit_change(TMessage&) { Appliquer(); }

void TDial_Reglette::WMSet_Painture_Control(TMessage& msg) {
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  // The message names the button by its handle, hence the comparison with each control.
  if (bouton == GetDlgItem(hwindow, 1004)) reglette_couleur_millimetre = COLORREF(msg.LParam);
  if (bouton == GetDlgItem(hwindow, 1005)) reglette_couleur_centimetre = COLORREF(msg.LParam);
  Appliquer();
}

void TDial_Reglette::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t code = HIWORD(msg.WParam);
  // No EN_CHANGE goes on to the base class, whether the dialog is ready or not.
  if (code == EN_CHANGE) {
    if (!pret) return;
    if (id == 1000 || id == 1003 || id == 1006 || id == 1007) Appliquer();
    return;
  }
  if (code == 0) {
    // Ticking the frame removes the axis and its prolongation. The reverse is not imposed: the
    // axis can be ticked again beside the frame.
    if (id == 1011 && Est_coche(hwindow, 1011)) {
      Cocher(hwindow, 1009, false);
      Cocher(hwindow, 1010, false);
    }
    if (id == 100 || id == 1001 || id == 1002 || id == 1008 || id == 1009 || id == 1010 || id == 1011 || id == 1012) {
      // Done after the boxes were changed above, so that 1010 follows the final state of 1009.
      Activer(hwindow, 1010, Est_coche(hwindow, 1009));
      Appliquer();
      return;
    }
  }
  Activer(hwindow, 1010, Est_coche(hwindow, 1009));
  TDial_avec_remove::WMCOMMAND(msg);
}

void TDial_Reglette::WMSYSCOMMAND(TMessage& msg) {
  if ((msg.WParam & 0xFFF0) == kScClose) {
    Ecrire_l_etat_du_placement("Afficher une reglette", false);
    // Cleared before the base class closes the window, so that the next request creates a new
    // dialog.
    if (Dial_Reglette == this) Dial_Reglette = nullptr;
  }
  TDial_avec_remove::WMSYSCOMMAND(msg);
}

void TDial_Reglette::Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) {
  // For another number both references are left as the caller set them.
  if (id == 9876) {
    x = coordonner_x;
    y = coordonner_y;
  }
}

void TDial_Reglette::Apres_le_positionnement(std::int32_t, bool relache) {
  // Waits for the button's release: drawing at each move would add an undo step each time.
  if (relache) Appliquer();
}

TDial_Ajouter_une_regle::TDial_Ajouter_une_regle(TWinbase* owner) : TDial_avec_remove(owner, "_RULES", kAideRegles) {
  // Puts the help bubble at the bottom, see Placer_la_bulle_d_aide.
  aide_en_haut = false;
  angle = new Tombre_direction_button(this, 101, 0);
  un_positionnement_hypothetique = new TPositionnment(this, 9877, 0);
  coordonner_x = new TNumEdit_plus_moins(this, 1006, 4, -9999, 9999, 0);
  coordonner_y = new TNumEdit_plus_moins(this, 1007, 4, -9999, 9999, 0);
  int_longeur_de_la_regle = new TNumEdit_plus_moins(this, 1000, 3, 1, 100, 0);
  int_hauteur_de_la_regle = new TNumEdit_plus_moins(this, 1001, 3, 1, 100, 0);
  new Tcolor_regle_button(this, 1005, 0);
  new Tcolor_regle_centimetre_button(this, 1008, 0);
  new Tcolor_regle_millimetre_button(this, 1009, 0);
  Ecrire_l_etat_du_placement("Afficher une regle", true);
}

TDial_Ajouter_une_regle::~TDial_Ajouter_une_regle() {
  if (Dial_Ajouter_une_regle == this) Dial_Ajouter_une_regle = nullptr;
}

std::string TDial_Ajouter_une_regle::GetClassName() { return "Dial_Ajouter_une_regle"; }

namespace {

// Keeps the options in step: filling needs the frame, its colour button shows only if both are
// ticked, and 1009 and 1010 follow the small marks (1003).
void etats_de_la_regle(HWND d) {
  Activer(d, 1004, Est_coche(d, 1002));
  Montrer(d, 1005, Est_coche(d, 1002) && Est_coche(d, 1004));
  Montrer(d, 1009, Est_coche(d, 1003));
  Activer(d, 1010, Est_coche(d, 1003));
}

}  // namespace

void TDial_Ajouter_une_regle::Setupwindow() {
  TDial_avec_remove::Setupwindow();
  angle->angle = 0;
  coordonner_x->Set_num_value(0, false, 0);
  coordonner_y->Set_num_value(500, false, 0);
  int_longeur_de_la_regle->Set_num_value(20, false, 0);
  int_hauteur_de_la_regle->Set_num_value(10, false, 0);
  for (TNumEdit* e : {static_cast<TNumEdit*>(coordonner_x), static_cast<TNumEdit*>(coordonner_y),
                      static_cast<TNumEdit*>(int_longeur_de_la_regle), static_cast<TNumEdit*>(int_hauteur_de_la_regle)})
    e->Enable_Previent_ton_Parent(true);
  etats_de_la_regle(hwindow);
  pret = true;
  // This dialog draws its ruler as soon as it opens, so it comes last, when fields, boxes and
  // `pret` are set.
  Appliquer();
}

void TDial_Ajouter_une_regle::Appliquer() {
  Remove_element_ajouter();
  TCalque* c = calque_actif();
  std::int32_t n = 0;
  if (c != nullptr) {
    Tparametres_regle p;
    p.angle = angle->angle;
    p.x = Valeur_bornee(coordonner_x);
    p.y = Valeur_bornee(coordonner_y);
    p.longueur = Valeur_bornee(int_longeur_de_la_regle);
    p.hauteur = Valeur_bornee(int_hauteur_de_la_regle);
    p.cadre = Est_coche(hwindow, 1002);
    p.millimetres = Est_coche(hwindow, 1003);
    // Read even when the box is disabled; Dessiner_la_regle ignores it without the frame.
    p.colorier = Est_coche(hwindow, 1004);
    const std::int32_t n0 = c->count();
    // Same order as in the other ruler: remove, count, draw, retain.
    n = Dessiner_la_regle(c, p);
    Retenir_depuis(c, n0);
  }
  apres_un_dessin(n);
}

void TDial_Ajouter_une_regle::WMnum_edit_change(TMessage&) { Appliquer(); }

void TDial_Ajouter_une_regle::WMSet_Painture_Control(TMessage& msg) {
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  if (bouton == GetDlgItem(hwindow, 1005)) regle_couleur_de_fond = COLORREF(msg.LParam);
  if (bouton == GetDlgItem(hwindow, 1008)) regle_couleur_centimetre = COLORREF(msg.LParam);
  if (bouton == GetDlgItem(hwindow, 1009)) regle_couleur_millimetre = COLORREF(msg.LParam);
  Appliquer();
}

void TDial_Ajouter_une_regle::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t code = HIWORD(msg.WParam);
  if (code == EN_CHANGE) {
    if (!pret) return;
    if (id == 1000 || id == 1001 || id == 1006 || id == 1007) Appliquer();
    return;
  }
  // The states are refreshed before drawing. 1005 is missing from this list: its new colour
  // arrives through WMSet_Painture_Control, which redraws.
  if (code == 0 && (id == 1002 || id == 1003 || id == 1004 || id == 1008 || id == 1009)) {
    etats_de_la_regle(hwindow);
    Appliquer();
    return;
  }
  TDial_avec_remove::WMCOMMAND(msg);
}

void TDial_Ajouter_une_regle::WMSYSCOMMAND(TMessage& msg) {
  if ((msg.WParam & 0xFFF0) == kScClose) {
    Ecrire_l_etat_du_placement("Afficher une regle", false);
    if (Dial_Ajouter_une_regle == this) Dial_Ajouter_une_regle = nullptr;
  }
  TDial_avec_remove::WMSYSCOMMAND(msg);
}

void TDial_Ajouter_une_regle::Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) {
  if (id == 9877) {
    x = coordonner_x;
    y = coordonner_y;
  }
}

void TDial_Ajouter_une_regle::Apres_le_positionnement(std::int32_t, bool relache) {
  if (relache) Appliquer();
}

namespace {

template <class D>
TWinbase* creer(TWinbase* owner, TWinbase*& reference) {
  // One dialog of each kind at a time: if it is open, the existing one is returned.
  if (reference != nullptr) return reference;
  auto& objet = Objet_du_placement<D>();
  // The holder keeps a closed dialog's object until the next opening, which destroys it here, and
  // not in the middle of its own close message. `reference` is null at that point, so the old
  // destructor leaves it alone.
  objet = std::make_unique<D>(owner);
  // Set before Execdialog, so the dialog is already known while its window is being created; a
  // failure puts it back to null.
  reference = objet.get();
  if (objet->Execdialog(owner != nullptr ? owner->hwindow : nullptr, true) == nullptr) reference = nullptr;
  return reference;
}

}  // namespace

TWinbase* Creer_la_reglette(TWinbase* owner) { return creer<TDial_Reglette>(owner, Dial_Reglette); }
TWinbase* Creer_la_regle(TWinbase* owner) { return creer<TDial_Ajouter_une_regle>(owner, Dial_Ajouter_une_regle); }
TWinbase* Creer_le_calendrier(TWinbase* owner) { return creer<TDial_Calendrier>(owner, Dial_Calendrier); }
