// The table generator and its cells mode, the game of life, and the
// chequer-grid dialog.
//
// Index
//   1. colours and settings
//   2. building the rules, bands and segments
//   3. the cells: colours, one thread, bands of columns, in-place recolouring
//   4. the game of life
//   5. the dialog
//   6. the chequer-grid dialog

#include "dialogs/unit_ajouter_un_tableau.h"

#include <cmath>
#include <cstdio>  // snprintf
#include <cstdlib>  // rand
#include <mutex>
#include <string>
#include <vector>

#include "dialogs/dialogue_attribut.h"   // Valeur_bornee
#include "dialogs/generateurs_commun.h"
#include "dialogs/placement_commun.h"     // Objet_du_placement
#include "foundation/hls_rvb.h"          // Get_HLS_RGB
#include "foundation/pascal_math.h"      // rnd
#include "foundation/relation.h"         // _10mm_to_log_pouce
#include "foundation/unity.h"            // Convertir_ce_numerique_en_string_separer_par_des_points
#include "foundation/uregedit.h"
#include "framework/messages_prives.h"
#include "framework/num_edit.h"
#include "framework/status_line.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"              // elementlist
#include "model/tforme_dessin.h"
#include "platform/system/clock.h"       // GetTickCount
#include "platform/win/controls.h"       // EN_CHANGE
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "view/figures_inserees.h"       // Dial_ajouter_un_tableau
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

// ---- 1. colours and settings ---------------------------------------------------------------

COLORREF couleur_des_lignes_paire = 0xFF0000;
// COLORREF keeps blue in the high byte and red in the low one: 0xFF0000 is blue, 0x0000FF red. The
// builders and the dialog's colour buttons read these same globals, so a change shows at the next
// build.
COLORREF couleur_des_lignes_impaire = 0xFFFFFF;
COLORREF couleur_des_filets = 0x0000FF;
COLORREF couleur_du_cadre = 0xFF0000;

// Each button reads its global at the moment of the call and keeps no copy, so it follows the
// registry load and WMSet_Painture_Control alike.
COLORREF Tcolor_tableau_button_paire::get_color() { return couleur_des_lignes_paire; }
COLORREF Tcolor_tableau_button_impaire::get_color() { return couleur_des_lignes_impaire; }
COLORREF Tcolor_tableau_button_filets::get_color() { return couleur_des_filets; }
COLORREF Tcolor_tableau_button_cadre::get_color() { return couleur_du_cadre; }

namespace {

constexpr const char* kSection = "Zizire N°15";
constexpr std::int32_t kUndoTableau = 1916;  // "Poser un tableau"
constexpr UINT kTimerDeVie = 101;
constexpr std::uint32_t kGris = 0x808080;

std::int32_t twips(double dixiemes) { return _10mm_to_log_pouce(dixiemes); }

// The settings after conversion to the layer's integer units: origin, column width, row height and
// stroke width.
struct Tmesures {
  std::int32_t x0, y0, cw, rh, s;
};

// Width and height are entered in a unit ten times larger than position, stroke and distance: a
// width of 50 is as long as a distance of 500. The cell size is rounded once here and then
// multiplied, so neighbouring rules, bands and cells share exactly the same edge.
Tmesures mesures(const Tparametres_du_tableau& p) {
  return {twips(p.x), twips(p.y), twips(p.largeur * 10.0), twips(p.hauteur * 10.0), twips(p.epaisseur)};
}

// One straight rule from (x, y), with dx and dy as its extent. The path must be started, drawn and
// styled before Ds_Add_ce_chemin puts it into the layer.
void trait(TCalque* c, std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy, std::int32_t s,
           const std::string& nom) {
  c->Ds_Start_path(x, y);
  c->Ds_Add_ligne(dx, dy);
  c->Ds_Set_stroke_color(couleur_des_filets);
  c->Ds_Set_Stroke(s);
  c->Ds_Add_name_l_element(nom);
  c->Ds_Add_ce_chemin();
}

}  // namespace

// ---- 2. building the rules, bands and segments ------------------------------------------------

std::int32_t Construire_le_tableau(TCalque* c, const Tparametres_du_tableau& p) {
  // Nothing is removed here: the caller takes the former preview away first. The result is the
  // growth of the layer's count, so it stays right whichever layout is chosen.
  if (c == nullptr) return 0;
  const std::int32_t n0 = c->count();
  const Tmesures m = mesures(p);
  const std::int32_t R = p.lignes, C = p.colonnes;
  switch (p.disposition) {
    case Tdisposition_du_tableau::par_ligne:
      // R rows need R + 1 horizontal rules and C columns C + 1 vertical ones: 6 rows and 4 columns
      // give 7 + 5 = 12 elements.
      for (std::int32_t k = 0; k <= R; ++k)
        trait(c, m.x0, m.y0 + k * m.rh, C * m.cw, 0, m.s, "Ligne_horizontale " + std::to_string(k + 1));
      for (std::int32_t k = 0; k <= C; ++k)
        trait(c, m.x0 + k * m.cw, m.y0, 0, R * m.rh, m.s, "Ligne verticale " + std::to_string(k + 1));
      break;
    case Tdisposition_du_tableau::par_cellule:
      // R + 1 bands: the first one is row 1, odd.
      for (std::int32_t k = 0; k <= R; ++k) {
        c->Ds_Start_path(m.x0, m.y0 + k * m.rh);
        c->Ds_Add_rectangle(C * m.cw, m.rh, true);
        // k counts from 0 while rows are numbered from 1, so an even k is an odd row. With 6 rows
        // the bands k = 0..6 start and end with the odd colour.
        c->Ds_Set_Fill_color(k % 2 == 0 ? couleur_des_lignes_impaire : couleur_des_lignes_paire);
        c->Ds_Set_stroke_color(couleur_des_filets);
        c->Ds_Set_Stroke(m.s);
        c->Ds_Add_name_l_element("Rectangle " + std::to_string(k + 1));
        c->Ds_Add_ce_chemin();
      }
      break;
    case Tdisposition_du_tableau::par_segment:
      // Two elements per cell, its top and its left side, so that each piece can be handled alone:
      // 6 rows and 4 columns give 48. The names carry column then row, both from 0, as in
      // "Horizontal 3x5".
      for (std::int32_t col = 0; col < C; ++col)
        for (std::int32_t r = 0; r < R; ++r) {
          const std::string suffixe = std::to_string(col) + "x" + std::to_string(r);
          const std::int32_t x = m.x0 + col * m.cw, y = m.y0 + r * m.rh;
          trait(c, x, y, m.cw, 0, m.s, "Horizontal " + suffixe);
          trait(c, x, y, 0, m.rh, m.s, "Vertical " + suffixe);
        }
      break;
    // The cells depend on the life grid, which is not passed here; Appliquer_le_tableau sends that
    // layout to the cell builders instead.
    case Tdisposition_du_tableau::cellules: break;
  }
  return c->count() - n0;
}

// To be called after the table is built: the frame is one more element behind it, so
// Remove_the_element takes both away together.
void Ajouter_un_cadre_supplementaire(TCalque* c, const Tparametres_du_tableau& p) {
  if (c == nullptr) return;
  const Tmesures m = mesures(p);
  const std::int32_t d = twips(p.distance);
  // The frame starts one distance up and left of the table, so it must be two distances larger to
  // leave the same margin on all sides. Four columns of 50 with a distance of 10 give 2000 + 20 =
  // 2020 in the distance's unit.
  const std::int32_t largeur = p.colonnes * m.cw + twips(2.0 * p.distance);
  // The banded layout draws one band more than the row count, and the frame has to enclose that
  // one too.
  const std::int32_t lignes = p.disposition == Tdisposition_du_tableau::par_cellule ? p.lignes + 1 : p.lignes;
  const std::int32_t hauteur = lignes * m.rh + twips(2.0 * p.distance);
  c->Ds_Start_path(m.x0 - d, m.y0 - d);
  c->Ds_Add_rectangle(largeur, hauteur, false);
  c->Ds_Set_Stroke(m.s);
  c->Ds_Set_stroke_color(couleur_du_cadre);
  c->Ds_Add_ce_chemin();
}

// ---- 3. the cells ------------------------------------------------------------------------------

COLORREF Couleur_d_une_cellule(const Tparametres_du_tableau& p, std::int32_t r, std::int32_t c, bool vivante,
                               bool multi) {
  // A dead cell is grey whatever the keys and boxes say; the choices below concern living cells,
  // and the first that applies wins.
  if (!vivante) return kGris;
  const std::int32_t R = p.lignes, C = p.colonnes;
  // A ramp over a single row or column has no length: its position is 0.
  const double produit = double(R - 1) * double(C - 1);
  // Ctrl and Shift together shade by distance from the middle cell. With 5 rows and 5 columns the
  // middle is 2:2 with lightness 0, and cell 0:0 lies at the reference distance, so its lightness
  // is 1.
  if (multi && p.ctrl && p.shift) {
    const std::int32_t rm = (R - 1) / 2, cm = (C - 1) / 2;
    const double loin = std::hypot(rm, cm);
    const double l = loin == 0 ? 0 : std::hypot(r - rm, c - cm) / loin;
    return Get_HLS_RGB(180, l, 1);
  }
  // The position is the product r * c over its largest value, so the whole first row and first
  // column stand at 0. With 6 rows and 4 columns the divisor is 5 * 3 = 15, and row 2, column 1
  // gets lightness 2/15.
  if (multi && p.ctrl) return Get_HLS_RGB(180, produit == 0 ? 0 : r * c / produit, 1);
  // The same position spread over the hue circle: row 2, column 1 of a grid of 6 rows and 4
  // columns gets 2 * 360 / 15 = 48 degrees.
  if (multi && p.shift) return Get_HLS_RGB(produit == 0 ? 0 : r * c * 360.0 / produit, 0.5, 1);
  // A new draw at each call, so a living cell changes colour at every build or recolouring. Each
  // component lies in 0..254.
  if (p.teinte) return RGB(std::rand() % 255, std::rand() % 255, std::rand() % 255);
  return 0x00FFFF;
}

namespace {

// Column first, then row: the cell of row 2, column 5 is "5:2". Recolorer_les_cellules reads the
// numbers back in this order, so both must change together.
std::string nom_de_cellule(std::int32_t c, std::int32_t r) { return std::to_string(c) + ":" + std::to_string(r); }

// Makes the shape without inserting or computing it. The caller has to put it into a layer and
// then run calcul on the interface thread.
Tforme_dessin* nouvelle_cellule(const Tparametres_du_tableau& p, const Tmesures& m, std::int32_t r, std::int32_t c,
                                COLORREF fond) {
  auto* d = new Tforme_dessin(m.x0 + c * m.cw, m.y0 + r * m.rh);
  // The corners are offsets from the cell's own origin, not from the previous point; the last one,
  // (0, 0), brings the outline back to its start.
  d->elements->add_ligne(m.cw, 0);
  d->elements->add_ligne(m.cw, m.rh);
  d->elements->add_ligne(0, m.rh);
  d->elements->add_ligne(0, 0);
  d->Add_poly();
  // A cell is a plain square whatever the current style carries.
  d->Desactiver_tous_les_effets(0);
  d->brush1.lbColor = fond;
  d->couleur_pinceau = couleur_des_filets;
  d->epaisseur = d->epaisseur_went = m.s;
  // The flag is a LongBool, where true is written -1.
  d->rec_lumiere.activer = p.lumiere ? -1 : 0;
  const std::string nom = nom_de_cellule(c, r);
  std::snprintf(d->name, sizeof d->name, "%s", nom.c_str());
  // Computing a shape goes through the model's shared flattening state: the
  // workers leave it to the interface thread (nouvelle_cellule's callers).
  return d;
}

// What the workers of one build share. The pointers lead to the caller's objects and locals, so
// this must not outlive Construire_les_cellules_en_bandes. The mutex guards the layer and the
// lists.
struct Tbandes_de_cellules {
  const Tparametres_du_tableau* p;
  const Tgrille_de_vie* g;
  Tmesures m;
  TCalque* calque;                               // "Seq": straight into the layer
  std::vector<std::vector<Tforme_dessin*>>* listes;  // otherwise one list per band
  std::mutex verrou;
};

// Runs on a worker for the columns premier to dernier, both included; an empty band, with dernier
// below premier, does nothing. `index` selects the list this band fills.
void construire_une_bande(void* contexte, std::int32_t index, std::int32_t premier, std::int32_t dernier) {
  auto& b = *static_cast<Tbandes_de_cellules*>(contexte);
  for (std::int32_t c = premier; c <= dernier; ++c)
    for (std::int32_t r = 0; r < b.p->lignes; ++r) {
      Tforme_dessin* d =
          nouvelle_cellule(*b.p, b.m, r, c, Couleur_d_une_cellule(*b.p, r, c, b.g->cases[r][c], true));
      // Taken only once the cell is ready, so the workers wait for one another during the
      // insertion alone and not while building.
      std::lock_guard<std::mutex> garde(b.verrou);
      // The name qualified by metalist calls that class's insert directly, without going through
      // an override. In this mode the layer receives the cells in whatever order the workers reach
      // the lock.
      if (b.listes == nullptr)
        b.calque->metalist::insert(d);
      else
        (*b.listes)[std::size_t(index)].push_back(d);
    }
}

}  // namespace

// The plain version, row by row on the calling thread, so each shape can be computed at once. It
// passes false for `multi`: the Ctrl and Shift shadings have no effect here.
void Construire_les_cellules_seul(TCalque* c, const Tparametres_du_tableau& p, const Tgrille_de_vie& g) {
  if (c == nullptr) return;
  const Tmesures m = mesures(p);
  for (std::int32_t r = 0; r < p.lignes; ++r)
    for (std::int32_t col = 0; col < p.colonnes; ++col)
      if (Tforme_dessin* d = nouvelle_cellule(p, m, r, col, Couleur_d_une_cellule(p, r, col, g.cases[r][col], false))) {
        d->calcul();
        c->metalist::insert(d);
      }
}

// Builds the grid by bands of columns on several workers, then finishes on the calling thread.
// Returns the number of bands requested, which the status line shows as cores.
std::int32_t Construire_les_cellules_en_bandes(TCalque* c, const Tparametres_du_tableau& p, const Tgrille_de_vie& g,
                                               std::int32_t coeurs) {
  if (c == nullptr) return 0;
  if (coeurs < 1) coeurs = 1;
  std::vector<TBande> bandes;
  // Dividing C - 1 leaves the remainder to the last band. With 50 columns and 4 cores B is 12: the
  // bands are 0..11, 12..23, 24..35 and 36..49. With fewer columns than cores B can be 0; the
  // first bands are then empty and the last takes every column.
  const std::int32_t B = (p.colonnes - 1) / coeurs;
  for (std::int32_t u = 1; u <= coeurs; ++u)
    bandes.push_back({(u - 1) * B, u == coeurs ? p.colonnes - 1 : u * B - 1});
  // One list per band, so that joining them in band order gives the same column by column order at
  // each build, whichever worker ends first.
  std::vector<std::vector<Tforme_dessin*>> listes(bandes.size());
  const std::int32_t n0 = c->count();
  Tbandes_de_cellules b{&p, &g, mesures(p), c, p.sequence ? nullptr : &listes, {}};
  // The lists and the layer are read straight after this call, so it has to return only when all
  // the bands are done.
  repartir_sur_des_workers(bandes, construire_une_bande, &b);
  if (!p.sequence)
    for (auto& l : listes)
      for (Tforme_dessin* d : l) c->metalist::insert(d);
  // Starting at n0 leaves the layer's earlier elements alone. The computation waits until here
  // because it uses shared state that the workers must not touch.
  for (std::int32_t i = n0; i < c->count(); ++i)
    if (auto* d = dynamic_cast<Tforme_dessin*>(c->forme(i))) d->calcul();
  return coeurs;
}

// Changes the fill and the light of cells already in the layer, without touching their geometry.
// False means that nothing was changed and that the caller must build again.
bool Recolorer_les_cellules(TCalque* c, std::int32_t depuis, const Tparametres_du_tableau& p,
                            const Tgrille_de_vie& g) {
  // The elements after `depuis` must number exactly one per cell. A frame adds one, so with it the
  // grid is rebuilt, which also keeps frames from piling up at each step.
  if (c == nullptr || c->count() - depuis != p.lignes * p.colonnes) return false;
  // Cells are found by their names: "Seq" adds them in the order the
  // workers finish them.
  for (std::int32_t i = depuis; i < c->count(); ++i) {
    auto* d = dynamic_cast<Tforme_dessin*>(c->forme(i));
    std::int32_t col = 0, r = 0;
    if (d == nullptr || !Numeros_de_la_cellule(d->name, col, r)) continue;
    // The numbers come from a name, so they are checked before they index the life grid; an
    // element that does not fit is left as it is.
    if (r < 0 || r >= p.lignes || col < 0 || col >= p.colonnes) continue;
    d->brush1.lbColor = Couleur_d_une_cellule(p, r, col, g.cases[r][col], true);
    d->rec_lumiere.activer = p.lumiere ? -1 : 0;
  }
  return true;
}

// ---- 4. the game of life -----------------------------------------------------------------------

void Generation_de_vie(Tgrille_de_vie& g, Tgrille_de_vie& bis, std::int32_t R, std::int32_t C, bool bloc) {
  // With a single row or column the wrapping below would make a cell its own neighbour. The counts
  // are then left at 0, so no examined cell lives on.
  const bool isole = R <= 1 || C <= 1;
  // The grid is a torus: with 6 rows, row -1 becomes (-1 + 6) % 6 = 5 and row 6 becomes 0. Adding
  // R first keeps the remainder from being negative, and suffices because the offset is at most
  // one.
  auto vivante = [&](std::int32_t r, std::int32_t c) {
    r = (r + R) % R;
    c = (c + C) % C;
    return g.cases[r][c] ? 1 : 0;
  };
  for (std::int32_t r = 0; r < R; ++r)
    for (std::int32_t c = 0; c < C; ++c) {
      if (bloc) {
        if (r < 1 || c < 1) continue;
        std::int32_t t = 0;
        if (!isole)
          for (std::int32_t i = -1; i <= 1; ++i)
            for (std::int32_t j = -1; j <= 1; ++j) t += vivante(r + i, c + j);
        // The total includes the cell itself. A living cell with 2 or 3 neighbours totals 3 or 4
        // and stays, as in the usual rule; a dead one is born with 3 neighbours, but also with 4.
        bis.cases[r][c] = t == 3 || t == 4;
        continue;
      }
      std::int32_t n = 0;
      if (!isole)
        for (std::int32_t i = -1; i <= 1; ++i)
          for (std::int32_t j = -1; j <= 1; ++j)
            if (i != 0 || j != 0) n += vivante(r + i, c + j);
      // The usual rule: a living cell stays with 2 or 3 living neighbours, a dead one is born with
      // exactly 3.
      bis.cases[r][c] = g.cases[r][c] ? (n == 2 || n == 3) : n == 3;
    }
  for (std::int32_t r = 0; r < R; ++r)
    for (std::int32_t c = 0; c < C; ++c) g.cases[r][c] = bis.cases[r][c];
}

// ---- 5. the dialog -----------------------------------------------------------------------------

TAjouter_un_tableau::TAjouter_un_tableau(TWinbase* owner, TCalque* calque)
    : Taidedlgwindow_mini(owner, "ADD_ARRAY", 1185),
      tableau(std::make_unique<Tgrille_de_vie>()),
      bis_tableau(std::make_unique<Tgrille_de_vie>()) {
  // The present colour serves as the default, so a colour missing from the registry keeps its
  // current value instead of becoming black.
  couleur_des_lignes_paire = COLORREF(RegGetPrivateProfileInt(kSection, "couleur_des_lignes_paire",
                                                              std::int32_t(couleur_des_lignes_paire)));
  couleur_des_lignes_impaire = COLORREF(RegGetPrivateProfileInt(kSection, "couleur_des_lignes_impaire",
                                                                std::int32_t(couleur_des_lignes_impaire)));
  couleur_des_filets =
      COLORREF(RegGetPrivateProfileInt(kSection, "couleur_des_filets", std::int32_t(couleur_des_filets)));
  couleur_du_cadre = COLORREF(RegGetPrivateProfileInt(kSection, "couleur_du_cadre", std::int32_t(couleur_du_cadre)));
  // The lower limit of 1 matters beyond the display: the grid's modulo and the percentage of
  // Generateur_Aleatoire divide by the numbers of rows and columns.
  int_nombre_de_ligne = new TNumEdit_plus_moins(this, 1000, 3, 1, 999, 0);
  int_la_largeur_des_colonnes = new TNumEdit_plus_moins(this, 1007, 3, 1, 999, 0);
  int_nombre_de_colonne = new TNumEdit_plus_moins(this, 1001, 3, 1, 999, 0);
  int_la_hauteur_des_lignes = new TNumEdit_plus_moins(this, 1006, 3, 1, 999, 0);
  int_la_distance = new TNumEdit_plus_moins(this, 1012, 3, 1, 999, 0);
  color_des_lignes_paire = new Tcolor_tableau_button_paire(this, 1002, 0);
  color_des_lignes_impaire = new Tcolor_tableau_button_impaire(this, 1003, 0);
  color_des_filets = new Tcolor_tableau_button_filets(this, 1004, 0);
  color_du_cadre = new Tcolor_tableau_button_cadre(this, 1011, 0);
  int_stroke_width = new TNumEdit_plus_moins(this, 1005, 3, 0, 999, 0);
  position_x = new TNumEdit_plus_moins(this, 100, 5, -10000, 10000, 0);
  position_y = new TNumEdit_plus_moins(this, 101, 5, -10000, 10000, 0);
  positionneur = new TPositionnment(this, 1200, 0);
  distributeur = new TDistributeur(this, 1020, 0);
  int_stroke_width->Enable_Previent_ton_Parent(true);
  int_la_distance->Enable_Previent_ton_Parent(true);
  mon_calque = calque;
  // Everything from this index on counts as the preview and is removed at a rebuild or on
  // cancelling. While the dialog is open, nothing else may add to the layer or remove its earlier
  // elements, or the index would point at the wrong place.
  count_before = calque != nullptr ? calque->count() : 0;
}

// The global is cleared only if it still names this dialog, so that destroying an old object
// cannot make a newer dialog disappear from it.
TAjouter_un_tableau::~TAjouter_un_tableau() {
  if (timer_lancer && hwindow != nullptr) KillTimer(hwindow, kTimerDeVie);
  if (Dial_ajouter_un_tableau == this) Dial_ajouter_un_tableau = nullptr;
}

void TAjouter_un_tableau::Setupwindow() {
  Taidedlgwindow_mini::Setupwindow();
  int_nombre_de_ligne->Set_num_value(RegGetPrivateProfileInt(kSection, "tableau_dimension_y", 6), false, 0);
  int_nombre_de_colonne->Set_num_value(RegGetPrivateProfileInt(kSection, "tableau_dimension_x", 4), false, 0);
  int_stroke_width->Set_num_value(1, false, 0);
  int_la_largeur_des_colonnes->Set_num_value(RegGetPrivateProfileInt(kSection, "tableau_dimension_w", 50), false, 0);
  int_la_hauteur_des_lignes->Set_num_value(RegGetPrivateProfileInt(kSection, "tableau_dimension_h", 20), false, 0);
  int_la_distance->Set_num_value(10, false, 0);
  position_x->Set_num_value(0, false, 0);
  position_y->Set_num_value(0, false, 0);
  Cocher(hwindow, 1009, true);
  for (TNumEdit* e : {static_cast<TNumEdit*>(position_x), static_cast<TNumEdit*>(position_y),
                      static_cast<TNumEdit*>(int_nombre_de_ligne), static_cast<TNumEdit*>(int_nombre_de_colonne),
                      static_cast<TNumEdit*>(int_la_largeur_des_colonnes),
                      static_cast<TNumEdit*>(int_la_hauteur_des_lignes)})
    e->Enable_Previent_ton_Parent(true);
  // Filling an edit sends EN_CHANGE, which WMCOMMAND ignores until this flag is set; otherwise the
  // table would be built from half-filled fields.
  pret = true;
  Reconstruire();
}

// Takes a fresh picture of the controls at each call, including the Ctrl and Shift keys, so the
// shading of the cells depends on the keys held at the moment of the build.
Tparametres_du_tableau TAjouter_un_tableau::Lire_les_parametres() {
  Tparametres_du_tableau p;
  p.lignes = Valeur_bornee(int_nombre_de_ligne);
  p.colonnes = Valeur_bornee(int_nombre_de_colonne);
  p.hauteur = Valeur_bornee(int_la_hauteur_des_lignes);
  p.largeur = Valeur_bornee(int_la_largeur_des_colonnes);
  p.epaisseur = Valeur_bornee(int_stroke_width);
  p.x = Valeur_bornee(position_x);
  p.y = Valeur_bornee(position_y);
  p.distance = Valeur_bornee(int_la_distance);
  p.cadre = Est_coche(hwindow, 1008);
  p.teinte = Est_coche(hwindow, 1017);
  p.sequence = Est_coche(hwindow, 1018);
  p.lumiere = Est_coche(hwindow, 1019);
  // The cells mode wins over the radio buttons, which may still show an earlier choice; the ruled
  // table is what remains when neither other button is checked.
  p.disposition = tableau_precaculer        ? Tdisposition_du_tableau::cellules
                  : Est_coche(hwindow, 1010) ? Tdisposition_du_tableau::par_cellule
                  : Est_coche(hwindow, 1021) ? Tdisposition_du_tableau::par_segment
                                             : Tdisposition_du_tableau::par_ligne;
  p.shift = GetKeyState(VK_SHIFT) < 0;
  p.ctrl = GetKeyState(VK_CONTROL) < 0;
  return p;
}

void TAjouter_un_tableau::Remove_the_element() {
  if (mon_calque != nullptr) Retirer_les_elements_depuis(mon_calque, count_before);
}

// Brings the table in the layer up to date, but not the frame: callers add it afterwards. Rules,
// bands and segments are rebuilt each time, while a cell grid built by the workers may be
// recoloured in place.
void TAjouter_un_tableau::Appliquer_le_tableau() {
  if (mon_calque == nullptr) return;
  const std::uint32_t t0 = GetTickCount();
  const Tparametres_du_tableau p = Lire_les_parametres();
  std::int32_t coeurs = 1;
  if (p.disposition != Tdisposition_du_tableau::cellules) {
    Remove_the_element();
    Construire_le_tableau(mon_calque, p);
  } else {
    const std::int32_t P = nombre_de_processeurs();
    // With fewer rows than processors, or a single core, the grid is built on this thread and the
    // values remembered for recolouring are left unchanged.
    if (P <= 1 || monocoeur() || p.lignes < P) {
      Remove_the_element();
      Construire_les_cellules_seul(mon_calque, p, *tableau);
    } else {
      const Tmesures m = mesures(p);
      auto egal = [](TPoint a, std::int32_t x, std::int32_t y) { return a.x == x && a.y == y; };
      const bool meme = egal(old_width_and_height, p.colonnes, p.lignes) && egal(old_size_of_the_dot, m.cw, m.rh) &&
                        egal(old_cursor_posit, p.x, p.y) && old_light == p.teinte;
      // The remembered values alone are not enough: the layer may have been emptied or filled
      // otherwise since. Recolorer_les_cellules then refuses on the count, and the grid is built
      // anew.
      if (!meme || !Recolorer_les_cellules(mon_calque, count_before, p, *tableau)) {
        Remove_the_element();
        coeurs = Construire_les_cellules_en_bandes(mon_calque, p, *tableau, P);
        old_width_and_height = {p.colonnes, p.lignes};
        old_size_of_the_dot = {m.cw, m.rh};
        old_cursor_posit = {p.x, p.y};
        old_light = p.teinte;
      } else {
        coeurs = P;
      }
    }
  }
  coeurs_du_dernier_tableau = coeurs;
  // The unsigned subtraction still gives the elapsed time when the tick counter passes through
  // zero between the two readings.
  const std::int32_t ecoule = std::int32_t(GetTickCount() - t0);
  // Short builds stay silent, so that dragging a value or running the game does not flood the
  // status line.
  if (ecoule >= 50) {
    const std::string texte =
        std::to_string(p.lignes) + "x" + std::to_string(p.colonnes) + " = " +
        Convertir_ce_numerique_en_string_separer_par_des_points(p.lignes * p.colonnes, false) + " soit";
    Unit_status::Show_a_message(Unit_status::textes::message_et_temps_coeurs(texte, ecoule, coeurs).c_str(), 5000,
                                6502, -1);
  }
}

// The full update after a change of setting: table, frame, drawing, labels and controls. The frame
// comes after the table, whose rebuild removes the former one.
void TAjouter_un_tableau::Reconstruire() {
  Appliquer_le_tableau();
  if (Est_coche(hwindow, 1008)) Ajouter_un_cadre_supplementaire(mon_calque, Lire_les_parametres());
  Rafraichir_la_fenetre_de_dessin();
  Mettre_a_jour_les_libelles();
  Etats_des_controles();
  if (Disque_window_services() != nullptr && Disque_window_services()->Poignee() != nullptr)
    PostMessageA(Disque_window_services()->Poignee(), WMP_SELECTION_CHANGER, 0, 0);
}

void TAjouter_un_tableau::Mettre_a_jour_les_libelles() {
  if (hwindow == nullptr) return;
  const bool une_ligne = Valeur_bornee(int_nombre_de_ligne) == 1;
  const bool une_colonne = Valeur_bornee(int_nombre_de_colonne) == 1;
  Ecrire_le_texte(hwindow, 300, une_ligne ? "Nombre de ligne :" : "Nombre de lignes :");
  Ecrire_le_texte(hwindow, 301, une_colonne ? "Nombre de colonne :" : "Nombre de colonnes :");
  Ecrire_le_texte(hwindow, 302,
                  Valeur_bornee(int_la_hauteur_des_lignes) == 1 ? "Hauteur de la ligne :" : "Hauteur des lignes :");
  Ecrire_le_texte(hwindow, 303, Valeur_bornee(int_la_largeur_des_colonnes) == 1 ? "largeur de la colonne :"
                                                                                : "largeur des colonnes :");
}

void TAjouter_un_tableau::Etats_des_controles() {
  if (hwindow == nullptr) return;
  Activer(hwindow, 1015, true);
  for (std::int32_t id : {1016, 1017, 1018, 1019}) Activer(hwindow, id, tableau_precaculer);
  Montrer(hwindow, 1020, tableau_precaculer);
  // The distance, the frame's colour and their labels only serve with the frame, so they follow
  // its box.
  const bool cadre = Est_coche(hwindow, 1008);
  for (std::int32_t id : {1012, 1011, 1013, 1014}) Activer(hwindow, id, cadre);
  int_la_distance->show(cadre ? SW_SHOW : SW_HIDE);
  Montrer(hwindow, 1011, cadre);
  // Bands run across the whole table, so the column controls are hidden. Their values are still
  // read, though: a band's length remains the number of columns times their width.
  const bool bandes = !tableau_precaculer && Est_coche(hwindow, 1010);
  int_nombre_de_colonne->show(bandes ? SW_HIDE : SW_SHOW);
  int_la_largeur_des_colonnes->show(bandes ? SW_HIDE : SW_SHOW);
  for (std::int32_t id : {1001, 1007, 301, 303, 500}) {
    Activer(hwindow, id, !bandes);
    Montrer(hwindow, id, !bandes);
  }
}

// Does nothing when the game is not running, so it can be called before any closing. It also gives
// the button back the caption that starting the timer had replaced.
void TAjouter_un_tableau::Arreter_le_timer() {
  if (!timer_lancer) return;
  if (hwindow != nullptr) KillTimer(hwindow, kTimerDeVie);
  timer_lancer = false;
  Ecrire_le_texte(hwindow, 1016, "Jeux de la Vie");
}

void TAjouter_un_tableau::Generateur_Aleatoire(bool shift) {
  // Set before the settings are read, so that they already carry the cells layout.
  tableau_precaculer = true;
  const Tparametres_du_tableau p = Lire_les_parametres();
  std::int32_t n = 0;
  for (std::int32_t r = 0; r < p.lignes; ++r)
    for (std::int32_t c = 0; c < p.colonnes; ++c) {
      const std::int32_t tirage = std::rand() % 1000;
      // The draw lies in 0..999. With Shift the 750 values below 750 light the cell, three in
      // four; without it the 499 values from 501 up do, about one in two.
      tableau->cases[r][c] = shift ? tirage < 750 : tirage > 500;
      n += tableau->cases[r][c] ? 1 : 0;
    }
  Reconstruire();
  const std::int32_t total = p.lignes * p.colonnes;
  // With 13 living cells out of 24, 100 * 13 / 24 = 54.17 is shown as 54 %.
  const std::string texte = "Nombre de cellule(s) illuminated = " + std::to_string(n) + "/" + std::to_string(total) +
                            " soit " + std::to_string(rnd(100.0 * n / total)) + " %";
  Unit_status::Show_a_message(texte.c_str(), 5000, 0, -1);
}

void TAjouter_un_tableau::Appliquer_le_jeux_de_la_vie(bool bloc) {
  Generation_de_vie(*tableau, *bis_tableau, Valeur_bornee(int_nombre_de_ligne), Valeur_bornee(int_nombre_de_colonne),
                    bloc);
}

// One step of the game, from the menu or the timer. It leaves out the labels and control states,
// which a generation does not alter. The right Shift key chooses the block rule; the panels are
// told only while the right Ctrl key is held, which spares them a message per step.
void TAjouter_un_tableau::Actualisation() {
  Appliquer_le_jeux_de_la_vie(GetKeyState(VK_RSHIFT) < 0);
  Appliquer_le_tableau();
  if (Est_coche(hwindow, 1008)) Ajouter_un_cadre_supplementaire(mon_calque, Lire_les_parametres());
  Rafraichir_la_fenetre_de_dessin();
  if (GetKeyState(VK_RCONTROL) < 0 && Disque_window_services() != nullptr && Disque_window_services()->Poignee() != nullptr)
    PostMessageA(Disque_window_services()->Poignee(), WMP_SELECTION_CHANGER, 0, 0);
}

// Clears the whole stored grid, including cells beyond the current numbers of rows and columns,
// which would otherwise come back when the table is enlarged.
void TAjouter_un_tableau::Erase_the_array() {
  *tableau = Tgrille_de_vie{};
  Reconstruire();
}

// Gives direct access to a stored cell, or nullptr outside the current table. Writing through the
// pointer changes the grid alone; the drawing follows at the next build.
bool* TAjouter_un_tableau::Cellule(std::int32_t ligne, std::int32_t colonne) {
  if (ligne < 0 || colonne < 0 || ligne >= Valeur_bornee(int_nombre_de_ligne) ||
      colonne >= Valeur_bornee(int_nombre_de_colonne))
    return nullptr;
  return &tableau->cases[ligne][colonne];
}

// For another positioner the two references are left untouched.
void TAjouter_un_tableau::Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) {
  if (id == 1200) {
    x = position_x;
    y = position_y;
  }
}

void TAjouter_un_tableau::Apres_le_positionnement(std::int32_t, bool) { Reconstruire(); }

void TAjouter_un_tableau::WMnum_edit_change(TMessage&) { Reconstruire(); }

// The sender is recognised by its window handle, in WParam, and the colour comes in LParam.
void TAjouter_un_tableau::WMSet_Painture_Control(TMessage& msg) {
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  const COLORREF c = COLORREF(msg.LParam);
  if (bouton == color_des_lignes_paire->hwindow) couleur_des_lignes_paire = c;
  else if (bouton == color_des_lignes_impaire->hwindow) couleur_des_lignes_impaire = c;
  else if (bouton == color_des_filets->hwindow) couleur_des_filets = c;
  else if (bouton == color_du_cadre->hwindow) couleur_du_cadre = c;
  // A new colour means a new build, even in place.
  old_width_and_height = {-1, -1};
  Reconstruire();
}

void TAjouter_un_tableau::WMtimer(TMessage& msg) {
  // A timer message already in the queue can still arrive after KillTimer; the flag keeps it from
  // advancing a stopped game.
  if (msg.WParam == kTimerDeVie && timer_lancer) Actualisation();
}

// Common end for OK and Annuler. The timer stops while its window still exists, and the global is
// cleared before the window goes, so a later opening makes a new dialog.
void TAjouter_un_tableau::Fermer(bool garder) {
  Arreter_le_timer();
  if (!garder) {
    Remove_the_element();
    Rafraichir_la_fenetre_de_dessin();
    // The panels counted the preview's elements: they hear that they went.
    if (Disque_window_services() != nullptr && Disque_window_services()->Poignee() != nullptr)
      PostMessageA(Disque_window_services()->Poignee(), WMP_SELECTION_CHANGER, 0, 0);
  }
  if (Dial_ajouter_un_tableau == this) Dial_ajouter_un_tableau = nullptr;
  if (hwindow != nullptr) DestroyWindow(hwindow);
}

void TAjouter_un_tableau::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of this value itself, so they are masked out before comparing:
  // 0xF063 still means SC_CLOSE, 0xF060. The close box then acts as Annuler and the base class
  // does not see it.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    Fermer(false);
    msg.Result = 1;
    return;
  }
  Taidedlgwindow_mini::WMSYSCOMMAND(msg);
}

void TAjouter_un_tableau::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t code = HIWORD(msg.WParam);
  if (code == EN_CHANGE) {
    if (!pret) return;
    // A typed value works as one moved by its spin button.
    if ((id == 100 || id == 101 || (id >= 1000 && id <= 1012)) && hwindow != nullptr) Reconstruire();
    return;
  }
  // Button clicks and menu choices both carry 0 here; the other notifications end at this point.
  if (code != 0 && code != BN_CLICKED) return;
  switch (id) {
    case IDOK: {
      Arreter_le_timer();
      // Emptying the preview first makes the count differ from the number of cells, so even the
      // cells mode gets a complete build and not a recolouring.
      Remove_the_element();
      Appliquer_le_tableau();
      if (Est_coche(hwindow, 1008)) Ajouter_un_cadre_supplementaire(mon_calque, Lire_les_parametres());
      RegWritePrivateProfileInt(kSection, "couleur_des_lignes_paire", std::int32_t(couleur_des_lignes_paire));
      RegWritePrivateProfileInt(kSection, "couleur_des_lignes_impaire", std::int32_t(couleur_des_lignes_impaire));
      RegWritePrivateProfileInt(kSection, "couleur_des_filets", std::int32_t(couleur_des_filets));
      RegWritePrivateProfileInt(kSection, "couleur_du_cadre", std::int32_t(couleur_du_cadre));
      RegWritePrivateProfileInt(kSection, "tableau_dimension_x", Valeur_bornee(int_nombre_de_colonne));
      RegWritePrivateProfileInt(kSection, "tableau_dimension_y", Valeur_bornee(int_nombre_de_ligne));
      RegWritePrivateProfileInt(kSection, "tableau_dimension_w", Valeur_bornee(int_la_largeur_des_colonnes));
      RegWritePrivateProfileInt(kSection, "tableau_dimension_h", Valeur_bornee(int_la_hauteur_des_lignes));
      // The undo step is recorded once the final elements, frame included, are in the layer.
      if (Disque_window_services() != nullptr) {
        Disque_window_services()->Set_dirty();
        if (Disque_window_services()->wmsg.col_dessin != nullptr)
          Disque_window_services()->wmsg.col_dessin->Annul_Action_avec_une_chaine_et_un_temps(kUndoTableau, 0,
                                                                                    TK_Afficher_le_temps);
      }
      Rafraichir_la_fenetre_de_dessin();
      Fermer(true);
      return;
    }
    case IDCANCEL: Fermer(false); return;
    case 1009:
    case 1010:
    case 1021:
      // Choosing a ruled layout leaves the cells mode. The stored grid is kept, but the next
      // random draw overwrites the cells in range.
      tableau_precaculer = false;
      Reconstruire();
      return;
    case 3:
    case 1008:
    case 1017:
    case 1018:
    case 1019: Reconstruire(); return;
    case 1015: Generateur_Aleatoire(GetKeyState(VK_SHIFT) < 0); return;
    case 1016: {
      if (timer_lancer) {
        // While the game runs the button serves as Stop: command 2001 toggles the timer, and no
        // menu is shown.
        PostMessageA(hwindow, WM_COMMAND, 2001, 0);
        return;
      }
      HMENU m = CreatePopupMenu();
      wutil::Appendmenu(m, MF_STRING, 2000, "Passer à l'étape suivante");
      wutil::Appendmenu(m, MF_STRING, 2001, "Passer aux étapes suivantes");
      wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
      wutil::Appendmenu(m, MF_STRING, 2002, "Effacer");
      POINT p{0, 0};
      GetCursorPos(&p);
      // Without TPM_RETURNCMD the choice comes back to this window as a WM_COMMAND, handled by the
      // cases below, so the menu can be destroyed straight away.
      TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
      DestroyMenu(m);
      return;
    }
    case 2000: Actualisation(); return;
    case 2001:
      if (timer_lancer) {
        Arreter_le_timer();
      } else if (hwindow != nullptr) {
        timer_lancer = true;
        Ecrire_le_texte(hwindow, 1016, "Stop");
        // An interval of 100 ms gives at most ten generations a second; a slow build lowers the
        // rate, since waiting timer messages do not pile up.
        SetTimer(hwindow, kTimerDeVie, 100, nullptr);
      }
      return;
    case 2002: Erase_the_array(); return;
    default: Taidedlgwindow_mini::WMCOMMAND(msg); return;
  }
}

TAjouter_un_tableau* Creer_le_tableau(TWinbase* owner, TCalque* calque) {
  // One table dialog at a time: a second request returns the open one, which keeps its own layer
  // and ignores the arguments.
  if (Dial_ajouter_un_tableau != nullptr) return static_cast<TAjouter_un_tableau*>(Dial_ajouter_un_tableau);
  // The framework never frees a dialog object: the last one stays until
  // the next opening.
  auto& objet = Objet_du_placement<TAjouter_un_tableau>();
  // The new object is made before the assignment destroys the former one. The global is set only
  // afterwards, and reset below if the window cannot be created.
  objet = std::make_unique<TAjouter_un_tableau>(owner, calque);
  TAjouter_un_tableau* d = objet.get();
  Dial_ajouter_un_tableau = d;
  if (d->Execdialog(owner != nullptr ? owner->hwindow : nullptr, true) == nullptr) {
    Dial_ajouter_un_tableau = nullptr;
    return nullptr;
  }
  return d;
}

// ---- 6. the chequer-grid dialog ----------------------------------------------------------------

Tdefinir_un_nombre_de_carreaux::Tdefinir_un_nombre_de_carreaux(TWinbase* owner) : ThelpDialog(owner, 2016, 0) {
  definition = new TNumEdit_plus_moins(this, 1000, 2, 1, 99, 0);
  dimension = new TNumEdit_plus_moins(this, 1001, 3, 1, 999, 0);
}

void Tdefinir_un_nombre_de_carreaux::Setupwindow() {
  ThelpDialog::Setupwindow();
  definition->Set_num_value(3, false, 0);
  dimension->Set_num_value(20, false, 0);
}

// Stores both values in the global nombre_de_carreaux, where they remain available after the
// dialog has closed.
void Tdefinir_un_nombre_de_carreaux::Ok() {
  nombre_de_carreaux.nombre = Valeur_bornee(definition);
  nombre_de_carreaux.cote = Valeur_bornee(dimension);
}

void Tdefinir_un_nombre_de_carreaux::WMCOMMAND(TMessage& msg) {
  // Escape or the close box keep the typed values too; nothing is drawn.
  if (LOWORD(msg.WParam) == IDCANCEL && HIWORD(msg.WParam) == 0) Ok();
  // The values are stored before this call because the base class may close the window, and the
  // edits with it.
  ThelpDialog::WMCOMMAND(msg);
}
