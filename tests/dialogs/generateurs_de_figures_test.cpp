// The figure generators: what each builds from its values (tables and the
// game of life, calendars, rulers, checkerboards, cylinders, parallelograms,
// rainbow arcs, repetitions, staves, CD faces, banners, right angles,
// ready-made figures), their dialogs' OK and Annuler through the drawing
// window's commands, and a page of them exported and read by outside
// programs.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>  // srand
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/d_calendrier.h"
#include "dialogs/figures_de_page.h"
#include "dialogs/generateurs_simples.h"
#include "dialogs/unit_ajouter_un_tableau.h"
#include "foundation/hls_rvb.h"
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/relation.h"
#include "foundation/taille_doc_state.h"  // Rec_Taille_doc_partage
#include "foundation/uregedit.h"        // the "Attributs" keys
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/guides.h"  // Tcollec_guide
#include "model/noeuds_chemin.h"
#include "model/postscript.h"
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"  // ppr.Rec_escalier
#include "model/wformes2.h"  // tforme_groupe
#include "platform/vcl/sysutils.h"  // DecimalSeparator
#include "placement_fixture.h"
#include "platform/gdi/gdi.h"      // GetTextExtentPoint32A
#include "platform/win/modal_loop.h"
#include "support/checkers.h"
#include "support/checks.h"
#include "support/fenetres.h"  // controles_qui_se_chevauchent
#include "support/temp_folder.h"
#include "ligne_d_etat_temoin.h"
#include "view/figures_inserees.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services

namespace attributs {
namespace {

std::string nom(TCalque& c, std::int32_t i) { return c.forme(i)->name; }

Tforme_dessin* chemin(TCalque& c, std::int32_t i) { return dynamic_cast<Tforme_dessin*>(c.forme(i)); }

// The layer's frame of element i (normalised).
TRect cadre(TCalque& c, std::int32_t i) {
  TRect r = c.forme(i)->rect;
  return TRect{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
               std::max(r.top, r.bottom)};
}

class GenerateursDeFigures : public PlacementFixture {
 protected:
  void SetUp() override {
    PlacementFixture::SetUp();
    // An empty active layer for the pure builders.
    vide_ = std::make_unique<TCalque>("vide");
  }
  TCalque& vide() { return *vide_; }
  // A selected path of the given points (twips, absolute) in the active layer.
  Tforme_dessin* ajouter_chemin(std::initializer_list<TPoint> points, bool fermer) {
    auto it = points.begin();
    auto* d = new Tforme_dessin(it->x, it->y);
    const TPoint o = *it;
    for (++it; it != points.end(); ++it) d->elements->add_ligne(it->x - o.x, it->y - o.y);
    if (fermer) d->Add_poly();
    d->calcul();
    actif().vide_selection();
    actif().metalist::insert(d);
    actif().Ajoute_un_index(actif().count() - 1);
    return d;
  }
  // Runs command `id` with `action` answering its modal dialog.
  void avec_le_dialogue(std::int32_t id, std::function<void(HWND)> action) {
    platform::script_answer(platform::ScriptedAnswer::run(std::move(action)));
    commande(id);
    pomper();
  }
  // The active layer's elements as their text records.
  std::string texte_du_calque() {
    std::string t;
    for (std::int32_t i = 0; i < actif().count(); ++i) t += document::bloc(actif().forme(i));
    return t;
  }
  std::unique_ptr<TCalque> vide_;
};

// ---- tables and the game of life ---------------------------------------------------------------

TEST_F(GenerateursDeFigures, TablesDrawRulesBandsAndSegmentsAsLaidOut) {
  Tparametres_du_tableau p;
  p.lignes = p.colonnes = 1;
  EXPECT_EQ(Construire_le_tableau(&vide(), p), 4) << "two horizontal and two vertical rules";
  const std::int32_t cw = _10mm_to_log_pouce(500.0), rh = _10mm_to_log_pouce(200.0);
  EXPECT_EQ(nom(vide(), 0), "Ligne_horizontale 1");
  EXPECT_EQ(chemin(vide(), 0)->elements->noeud(1)->x, cw);
  EXPECT_EQ(nom(vide(), 3), "Ligne verticale 2");
  EXPECT_EQ(chemin(vide(), 3)->elements->noeud(1)->y, rh);

  vide().FreeAll();
  p.lignes = 2;
  p.colonnes = 3;
  p.disposition = Tdisposition_du_tableau::par_segment;
  ASSERT_EQ(Construire_le_tableau(&vide(), p), 12);
  EXPECT_EQ(nom(vide(), 0), "Horizontal 0x0");
  EXPECT_EQ(nom(vide(), 11), "Vertical 2x1") << "column 2, row 1, no right or bottom border";

  vide().FreeAll();
  p.disposition = Tdisposition_du_tableau::par_cellule;
  p.cadre = true;
  EXPECT_EQ(Construire_le_tableau(&vide(), p), 3) << "R + 1 bands";
  Ajouter_un_cadre_supplementaire(&vide(), p);
  EXPECT_EQ(chemin(vide(), 3)->elements->noeud(2)->y, 3 * rh + _10mm_to_log_pouce(20.0)) << "(R + 1) rh + 2d";
}

TEST_F(GenerateursDeFigures, TheGameOfLifeRunsOnATorus) {
  auto g = std::make_unique<Tgrille_de_vie>(), bis = std::make_unique<Tgrille_de_vie>();
  // A glider travels one cell diagonally every 4 generations: 40 on 10 × 10.
  const std::int32_t planeur[5][2] = {{0, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
  for (auto& c : planeur) g->cases[c[0]][c[1]] = true;
  const auto avant = std::make_unique<Tgrille_de_vie>(*g);
  for (int i = 0; i < 40; ++i) Generation_de_vie(*g, *bis, 10, 10, false);
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) EXPECT_EQ(g->cases[r][c], avant->cases[r][c]) << r << "," << c;

  // A blinker across the last and first columns.
  *g = Tgrille_de_vie{};
  g->cases[5][9] = g->cases[5][0] = g->cases[5][1] = true;
  Generation_de_vie(*g, *bis, 10, 10, false);
  EXPECT_TRUE(g->cases[4][0] && g->cases[5][0] && g->cases[6][0]);
  EXPECT_FALSE(g->cases[5][9] || g->cases[5][1]);
  Generation_de_vie(*g, *bis, 10, 10, false);
  EXPECT_TRUE(g->cases[5][9] && g->cases[5][0] && g->cases[5][1]);

  // One row: no neighbour counts, everything dies.
  *g = Tgrille_de_vie{};
  for (int c = 0; c < 6; ++c) g->cases[0][c] = true;
  Generation_de_vie(*g, *bis, 1, 6, false);
  for (int c = 0; c < 6; ++c) EXPECT_FALSE(g->cases[0][c]);
}

TEST_F(GenerateursDeFigures, BandsOfWorkersBuildTheCellsOneThreadBuilds) {
  Tparametres_du_tableau p;
  p.lignes = 9;
  p.colonnes = 7;
  p.disposition = Tdisposition_du_tableau::cellules;
  auto g = std::make_unique<Tgrille_de_vie>();
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 7; ++c) g->cases[r][c] = (r * 7 + c) % 3 == 0;
  TCalque seul("seul"), bandes("bandes");
  Construire_les_cellules_seul(&seul, p, *g);
  EXPECT_EQ(Construire_les_cellules_en_bandes(&bandes, p, *g, 4), 4);
  ASSERT_EQ(seul.count(), 63);
  ASSERT_EQ(bandes.count(), 63);
  std::map<std::string, std::pair<TRect, COLORREF>> attendu;
  for (int i = 0; i < 63; ++i) attendu[nom(seul, i)] = {cadre(seul, i), chemin(seul, i)->brush1.lbColor};
  for (int i = 0; i < 63; ++i) {
    const auto it = attendu.find(nom(bandes, i));
    ASSERT_NE(it, attendu.end()) << nom(bandes, i);
    EXPECT_EQ(cadre(bandes, i).left, it->second.first.left) << nom(bandes, i);
    EXPECT_EQ(cadre(bandes, i).top, it->second.first.top) << nom(bandes, i);
    EXPECT_EQ(chemin(bandes, i)->brush1.lbColor, it->second.second);
  }
  // Both name their cells "column:row", which the cell painter finds.
  EXPECT_EQ(nom(seul, 8), "1:1");
  // A step recolours in place.
  g->cases[1][1] = !g->cases[1][1];
  ASSERT_TRUE(Recolorer_les_cellules(&bandes, 0, p, *g));
  for (int i = 0; i < 63; ++i)
    if (nom(bandes, i) == "1:1") EXPECT_EQ(chemin(bandes, i)->brush1.lbColor, g->cases[1][1] ? 0x00FFFFu : 0x808080u);
}

WNDPROC procedure_du_dessin = nullptr;
int annonces_de_selection = 0;
LRESULT espion_du_dessin(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_USER + 58) ++annonces_de_selection;
  return CallWindowProcA(procedure_du_dessin, h, m, w, l);
}

TEST_F(GenerateursDeFigures, TheTableDialogReplacesItsPreviewAndOkIsOneStep) {
  const std::int32_t n = actif().count();
  commande(9484);
  pomper();
  ASSERT_NE(Dial_ajouter_un_tableau, nullptr);
  HWND d = Dial_ajouter_un_tableau->hwindow;
  EXPECT_EQ(actif().count(), n + 7 + 5) << "6 rows, 4 columns by rules";
  ecrire(d, 1000, "2");
  EXPECT_EQ(actif().count(), n + 3 + 5) << "the rebuild replaces the previous table";
  const std::int32_t pas = etapes();
  cliquer(d, IDOK);
  EXPECT_EQ(Dial_ajouter_un_tableau, nullptr);
  EXPECT_EQ(actif().count(), n + 8);
  EXPECT_EQ(etapes(), pas + 1);
  EXPECT_NE(derniere_etape().find("Poser un tableau"), std::string::npos) << derniere_etape();

  commande(9484);
  pomper();
  ASSERT_NE(Dial_ajouter_un_tableau, nullptr);
  // Annuler tells the panels, which counted the preview, that it went.
  ASSERT_NE(Disque_window_services(), nullptr);
  HWND dessin = Disque_window_services()->Poignee();
  ASSERT_NE(dessin, nullptr);
  procedure_du_dessin = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(dessin, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&espion_du_dessin)));
  annonces_de_selection = 0;
  cliquer(Dial_ajouter_un_tableau->hwindow, IDCANCEL);
  pomper();
  SetWindowLongPtrA(dessin, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure_du_dessin));
  EXPECT_EQ(actif().count(), n + 8) << "Annuler leaves the layer as it opened";
  EXPECT_GE(annonces_de_selection, 1);
}

TEST_F(GenerateursDeFigures, TheTableDialogsButtonsSwitchItsModesAndPaintItsCells) {
  const std::int32_t n = actif().count();
  commande(9484);
  pomper();
  auto* t = static_cast<TAjouter_un_tableau*>(Dial_ajouter_un_tableau);
  ASSERT_NE(t, nullptr);
  HWND d = t->hwindow;
  ecrire(d, 1000, "3");
  ecrire(d, 1001, "2");
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, 1016))) << "the game waits for the cells";
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, 1020)));
  // The random generator: the cells mode, one square per cell.
  SendMessageA(GetDlgItem(d, 1015), BM_CLICK, 0, 0);
  pomper();
  EXPECT_TRUE(t->tableau_precaculer);
  EXPECT_EQ(actif().count(), n + 6);
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, 1016)));
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, 1020)));
  // The cell painter over cell column 1, row 2: set, then toggled off with Ctrl.
  bool* cellule = t->Cellule(2, 1);
  ASSERT_NE(cellule, nullptr);
  *cellule = false;
  TRect cadre_de_la_cellule{};
  for (std::int32_t i = n; i < actif().count(); ++i)
    if (nom(actif(), i) == "1:2" || nom(actif(), i) == "Case [2x3]") cadre_de_la_cellule = cadre(actif(), i);
  ASSERT_LT(cadre_de_la_cellule.left, cadre_de_la_cellule.right);
  const TPoint milieu{(cadre_de_la_cellule.left + cadre_de_la_cellule.right) / 2,
                      (cadre_de_la_cellule.top + cadre_de_la_cellule.bottom) / 2};
  t->distributeur->Distribuer_au_point(milieu, false, false);
  EXPECT_TRUE(*cellule);
  EXPECT_EQ(actif().count(), n + 6) << "the cells rebuilt, not added";
  t->distributeur->Distribuer_au_point(milieu, false, true);
  EXPECT_FALSE(*cellule);
  // Timer on and off through the game's command.
  cliquer(d, 2001);
  EXPECT_TRUE(t->timer_lancer);
  cliquer(d, 1016);
  EXPECT_FALSE(t->timer_lancer) << "the running game's button stops it";
  // A layout button leaves the cells mode; the frame box adds the frame.
  SendMessageA(GetDlgItem(d, 1010), BM_CLICK, 0, 0);
  pomper();
  EXPECT_FALSE(t->tableau_precaculer);
  EXPECT_EQ(actif().count(), n + 4) << "R + 1 bands";
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, 1001))) << "the bands hide the columns";
  SendMessageA(GetDlgItem(d, 1008), BM_CLICK, 0, 0);
  pomper();
  EXPECT_EQ(actif().count(), n + 5);
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, 1012)));
  cliquer(d, IDCANCEL);
  EXPECT_EQ(actif().count(), n);
}

// A step of the game rebuilds the cells and keeps the extra frame asked for.
TEST_F(GenerateursDeFigures, ALifeStepKeepsTheExtraFrame) {
  const std::int32_t n = actif().count();
  commande(9484);
  pomper();
  auto* t = static_cast<TAjouter_un_tableau*>(Dial_ajouter_un_tableau);
  ASSERT_NE(t, nullptr);
  HWND d = t->hwindow;
  ecrire(d, 1000, "3");
  ecrire(d, 1001, "2");
  SendMessageA(GetDlgItem(d, 1015), BM_CLICK, 0, 0);
  pomper();
  SendMessageA(GetDlgItem(d, 1008), BM_CLICK, 0, 0);
  pomper();
  ASSERT_EQ(actif().count(), n + 6 + 1) << "six cells and the frame";
  for (int pas = 0; pas < 2; ++pas) {
    cliquer(d, 2000);
    ASSERT_EQ(actif().count(), n + 6 + 1) << pas;
    EXPECT_EQ(nom(actif(), actif().count() - 1).find(':'), std::string::npos) << "the last one is no cell: the frame";
  }
  cliquer(d, IDCANCEL);
  EXPECT_EQ(actif().count(), n);
}

// "Générateur aléatoire" reports its live cells out of R·C and their share,
// a half going to the even neighbour: on 2 × 4 cells, 1 alive is 12 % and
// 5 alive 62 %.
TEST_F(GenerateursDeFigures, TheRandomGeneratorReportsItsShareRoundedToEven) {
  const char* const pourcentages[9] = {"0", "12", "25", "38", "50", "62", "75", "88", "100"};
  LigneDEtatTemoin temoin;
  commande(9484);
  pomper();
  auto* t = static_cast<TAjouter_un_tableau*>(Dial_ajouter_un_tableau);
  ASSERT_NE(t, nullptr);
  HWND d = t->hwindow;
  ecrire(d, 1000, "2");
  ecrire(d, 1001, "4");
  std::srand(7);
  bool sur_un_demi = false;
  for (int essai = 0; essai < 60 && !sur_un_demi; ++essai) {
    temoin.ligne.messages.clear();
    SendMessageA(GetDlgItem(d, 1015), BM_CLICK, 0, 0);
    pomper();
    std::int32_t n = 0;
    for (std::int32_t r = 0; r < 2; ++r)
      for (std::int32_t c = 0; c < 4; ++c) n += *t->Cellule(r, c) ? 1 : 0;
    ASSERT_FALSE(temoin.ligne.messages.empty());
    const auto& m = temoin.ligne.messages.back();
    EXPECT_EQ(m.texte, "Nombre de cellule(s) illuminated = " + std::to_string(n) + "/8 soit " + pourcentages[n] + " %");
    EXPECT_EQ(m.duree, 5000);
    EXPECT_TRUE(m.minute) << "cleared after its five seconds";
    sur_un_demi = n == 1 || n == 5;
  }
  EXPECT_TRUE(sur_un_demi) << "no seeding fell on a half";
  cliquer(d, IDCANCEL);
}

// ---- calendar and rulers -------------------------------------------------------------------------

TEST_F(GenerateursDeFigures, CalendarsCountQuartersMonthsAndWeeks) {
  struct Cas {
    std::int32_t m1, a1, m2, a2;
    std::int32_t quartiers, mois;
    const char* premier_quartier;
    const char* dernier_quartier;
  };
  const Cas cas[] = {{1, 2026, 12, 2026, 4, 12, "2026 Q1", "2026 Q4"},
                     {4, 2026, 9, 2026, 2, 6, "2026 Q2", "2026 Q3"},
                     {10, 2026, 3, 2027, 2, 6, "2026 Q4", "2027 Q1"},
                     {1, 5, 1, 5, 1, 1, "0005 Q1", "0005 Q1"}};
  for (const Cas& c : cas) {
    Tcalendrier r;
    r.mois_de_depart = c.m1;
    r.annee_de_depart = c.a1;
    r.mois_d_arriver = c.m2;
    r.annee_d_arriver = c.a2;
    vide().FreeAll();
    ASSERT_TRUE(Construire_le_calendrier(&vide(), r, 200, 300));
    // A box and its label for every quarter, month and week.
    ASSERT_EQ(vide().count(), 2 * (c.quartiers + c.mois + 4 * c.mois)) << c.m1 << "/" << c.a1;
    EXPECT_EQ(nom(vide(), 1), c.premier_quartier);
    EXPECT_EQ(nom(vide(), 2 * c.quartiers - 1), c.dernier_quartier);
  }
  // October to March: weeks 37..48 then 1..12.
  Tcalendrier r;
  r.mois_de_depart = 10;
  r.annee_de_depart = 2026;
  r.mois_d_arriver = 3;
  r.annee_d_arriver = 2027;
  vide().FreeAll();
  Construire_le_calendrier(&vide(), r, 200, 300);
  const std::int32_t semaines = 2 * (2 + 6);
  EXPECT_EQ(nom(vide(), semaines + 1), "37");
  EXPECT_EQ(nom(vide(), vide().count() - 1), "12");
  EXPECT_EQ(nom(vide(), 2 * 2 + 1), "Octobre");
  r.mois_sur_trois_lettres = true;
  vide().FreeAll();
  Construire_le_calendrier(&vide(), r, 200, 300);
  EXPECT_EQ(nom(vide(), 2 * 2 + 1), "Oct.");
  // The unit box: 1.5 × cx (rounded halves to even) with three letters,
  // 2 × cx otherwise; the second week box starts one unit in.
  for (const auto [trois, largeur] : {std::pair{true, 304}, std::pair{false, 406}}) {
    Tcalendrier an;
    an.mois_sur_trois_lettres = trois;
    vide().FreeAll();
    Construire_le_calendrier(&vide(), an, 203, 300);
    const std::int32_t deuxieme_semaine = 2 * (4 + 12) + 2;
    EXPECT_EQ(chemin(vide(), deuxieme_semaine)->x, largeur) << trois;
    EXPECT_EQ(chemin(vide(), deuxieme_semaine)->y, 600) << "the third row";
  }
  // Years more than 10 apart: nothing is drawn.
  vide().FreeAll();
  r.annee_d_arriver = 2040;
  EXPECT_FALSE(Construire_le_calendrier(&vide(), r, 200, 300));
  EXPECT_EQ(vide().count(), 0);
}

// Through its command (9639): a rebuild replaces the calendar's own grid
// and leaves what the layer held before; the grid stays when it closes.
TEST_F(GenerateursDeFigures, TheCalendarReplacesOnlyItsOwnGrid) {
  const std::int32_t avant = actif().count();
  ASSERT_GT(avant, 0) << "the fixture's drawing";
  TForme* premier = actif().forme(0);
  commande(9639);
  pomper();
  auto* c = static_cast<TDial_Calendrier*>(Dial_Calendrier);
  ASSERT_NE(c, nullptr);
  const std::int32_t grille = actif().count() - avant;
  ASSERT_GT(grille, 0) << "the grid is built at opening";
  EXPECT_EQ(actif().forme(0), premier);
  c->int_taille_de_la_typo->Set_num_value(12, false, -1);
  pomper();
  EXPECT_EQ(actif().count(), avant + grille) << "the new grid replaced the old one";
  EXPECT_EQ(actif().forme(0), premier) << "the layer's own elements stay";
  commande(9639);
  pomper();
  EXPECT_EQ(Dial_Calendrier, nullptr);
  EXPECT_EQ(actif().count(), avant + grille) << "the grid stays";
  EXPECT_NE(derniere_etape().find("Le scheduler"), std::string::npos) << "one undo step at closing";
}

TEST_F(GenerateursDeFigures, TheCalendarsFaceListDrawsEachFaceInItself) {
  HDC ecran = GetDC(nullptr);
  const std::int32_t h = Hauteur_d_une_typographie_du_calendrier(ecran);
  EXPECT_GT(h, 8) << "the dialog font's height and 8 pixels";
  // An item drawn opaque and clipped to its rectangle, its text 3 pixels in.
  HDC mem = CreateCompatibleDC(ecran);
  HBITMAP b = CreateCompatibleBitmap(ecran, 120, 40);
  HGDIOBJ avant = SelectObject(mem, b);
  HBRUSH marque = CreateSolidBrush(0x00FF00);
  const RECT tout{0, 0, 120, 40};
  FillRect(mem, &tout, marque);
  DeleteObject(marque);
  SetBkColor(mem, 0xFFFFFF);
  SetTextColor(mem, 0x000000);
  const TRect item{10, 10, 110, 10 + h};
  Dessiner_une_typographie_du_calendrier(mem, item, "Arial");
  std::int32_t encre = 0, dehors = 0;
  for (std::int32_t y = 0; y < 40; ++y)
    for (std::int32_t x = 0; x < 120; ++x) {
      const COLORREF c = GetPixel(mem, x, y);
      const bool dedans = x >= item.left && x < item.right && y >= item.top && y < item.bottom;
      if (!dedans) dehors += c != 0x00FF00 ? 1 : 0;
      if (dedans && x < item.left + 3) EXPECT_EQ(c, 0xFFFFFFu) << x << "," << y;
      if (dedans) encre += c != 0xFFFFFF ? 1 : 0;
    }
  EXPECT_EQ(dehors, 0) << "clipped to the item";
  EXPECT_GT(encre, 0) << "the face name shows";
  SelectObject(mem, avant);
  DeleteObject(b);
  DeleteDC(mem);
  ReleaseDC(nullptr, ecran);

  commande(9639);
  pomper();
  auto* c = static_cast<TDial_Calendrier*>(Dial_Calendrier);
  ASSERT_NE(c, nullptr);
  MEASUREITEMSTRUCT m{};
  m.CtlID = 1006;
  SendMessageA(c->hwindow, WM_MEASUREITEM, 1006, LPARAM(&m));
  EXPECT_EQ(std::int32_t(m.itemHeight), h);
  EXPECT_EQ(c->list_des_typographies->GetCount(), std::int32_t(c->liste_typo.size()));
  commande(9639);
  pomper();
}

TEST_F(GenerateursDeFigures, RulersCountTheirMarks) {
  Tparametres_reglette p;
  EXPECT_EQ(Dessiner_la_reglette(&vide(), p), 13) << "11 dashes and 2 marks";
  // The marks stand up from the line.
  EXPECT_EQ(chemin(vide(), 0)->elements->noeud(1)->x, 0);
  EXPECT_EQ(chemin(vide(), 0)->elements->noeud(1)->y, -_10mm_to_log_pouce(100.0));
  vide().FreeAll();
  p.dixiemes = true;
  EXPECT_EQ(Dessiner_la_reglette(&vide(), p), 112) << "101 dashes and 11 marks";
  vide().FreeAll();
  Tparametres_regle r;
  EXPECT_EQ(Dessiner_la_regle(&vide(), r), 20) << "marks at 0..19 cm";
  vide().FreeAll();
  r.millimetres = true;
  EXPECT_EQ(Dessiner_la_regle(&vide(), r), 220);
  // At 90 degrees the ruler runs up the page and its marks point left.
  vide().FreeAll();
  Tparametres_regle debout;
  debout.angle = 90;
  ASSERT_EQ(Dessiner_la_regle(&vide(), debout), 20);
  const std::int32_t y0 = _10mm_to_log_pouce(500.0), H = _10mm_to_log_pouce(100.0);
  EXPECT_EQ(chemin(vide(), 1)->x, 0);
  EXPECT_EQ(chemin(vide(), 1)->y, y0 - _10mm_to_log_pouce(100.0)) << "1 cm up";
  EXPECT_EQ(chemin(vide(), 1)->elements->noeud(1)->x, -H) << "pointing left";
  EXPECT_EQ(chemin(vide(), 1)->elements->noeud(1)->y, 0);

  // Through the graduated line's dialog: switching the frame on unchecks
  // the axis and its extension, which is greyed again.
  commande(9685);
  pomper();
  ASSERT_NE(Dial_Reglette, nullptr);
  HWND d = Dial_Reglette->hwindow;
  for (int id : {1009, 1010}) {
    SendDlgItemMessageA(d, id, BM_SETCHECK, BST_CHECKED, 0);
    cliquer(d, id);
  }
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, 1010)));
  SendDlgItemMessageA(d, 1011, BM_SETCHECK, BST_CHECKED, 0);
  cliquer(d, 1011);
  EXPECT_EQ(IsDlgButtonChecked(d, 1009), UINT(BST_UNCHECKED));
  EXPECT_EQ(IsDlgButtonChecked(d, 1010), UINT(BST_UNCHECKED));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, 1010)));
  commande(9685);  // closes it
  pomper();
}

TEST_F(GenerateursDeFigures, ARulerRemovesOnlyItsOwnDrawingWhenTheLayerChanges) {
  commande(9685);
  pomper();
  ASSERT_NE(Dial_Reglette, nullptr);
  ecrire(Dial_Reglette->hwindow, 1003, "100");
  EXPECT_EQ(actif().count(), 3 + 13);
  EXPECT_NE(derniere_etape().find("La réglette"), std::string::npos) << derniere_etape();
  // Another layer becomes active: the next drawing goes there, and the
  // first layer keeps only the user's three squares.
  auto* autre = new TCalque("Autre");
  dessin().list_calque->Add(autre);
  dessin().index_actif = 1;
  ecrire(Dial_Reglette->hwindow, 1003, "50");
  EXPECT_EQ(dessin().calque(0)->count(), 3);
  EXPECT_EQ(autre->count(), 7) << "6 dashes and 1 mark on 50 mm";
  commande(9685);  // closes it
  pomper();
  EXPECT_EQ(Dial_Reglette, nullptr);
  EXPECT_EQ(autre->count(), 7) << "closing keeps the drawing";
}

// Both rulers paint their help tip at the right, the graduated line's at
// the top and the ruler's at the bottom; a click on it opens page 1195.
TEST_F(GenerateursDeFigures, TheRulersPlaceTheirHelpTipAndItsPage) {
  const struct {
    std::int32_t commande;
    TWinbase** reference;
    bool en_haut;
  } cas[] = {{9685, &Dial_Reglette, true}, {9693, &Dial_Ajouter_une_regle, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.commande);
    commande(c.commande);
    pomper();
    auto* d = dynamic_cast<TDial_avec_remove*>(*c.reference);
    ASSERT_NE(d, nullptr);
    InvalidateRect(d->hwindow, nullptr, TRUE);
    UpdateWindow(d->hwindow);
    RECT client{};
    GetClientRect(d->hwindow, &client);
    EXPECT_EQ(d->rect_help.right, client.right - 2);
    EXPECT_EQ(d->rect_help.bottom - d->rect_help.top, 20);
    EXPECT_EQ(d->rect_help.top, c.en_haut ? 4 : client.bottom - 22);
    EXPECT_EQ(d->id_aide, 1195);
    commande(c.commande);  // closes it
    pomper();
  }
}

// The calendar and the two rulers note under "Attributs" that they are open,
// and the drawing window's start-up reopens those left open.
TEST_F(GenerateursDeFigures, FloatingGeneratorsLeftOpenReopenAtStart) {
  const struct {
    std::int32_t commande;
    const char* cle;
    TWinbase** reference;
  } cas[] = {{9639, "Afficher un calendrier", &Dial_Calendrier},
             {9685, "Afficher une reglette", &Dial_Reglette},
             {9693, "Afficher une regle", &Dial_Ajouter_une_regle}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cle);
    commande(c.commande);
    pomper();
    ASSERT_NE(*c.reference, nullptr);
    EXPECT_EQ(RegGetPrivateProfileInt("Attributs", c.cle, -1), 1);
    commande(c.commande);  // closes it
    pomper();
    EXPECT_EQ(*c.reference, nullptr);
    EXPECT_EQ(RegGetPrivateProfileInt("Attributs", c.cle, -1), 0);
    // Left open when the program ended: reopened at start, and only then.
    fenetre_->Ouverture_des_fenetres_popup();
    pomper();
    EXPECT_EQ(*c.reference, nullptr);
    RegWritePrivateProfileInt("Attributs", c.cle, 1);
    fenetre_->Ouverture_des_fenetres_popup();
    pomper();
    EXPECT_NE(*c.reference, nullptr);
    commande(c.commande);
    pomper();
    EXPECT_EQ(*c.reference, nullptr);
  }
}

// ---- checkerboard, cylinder, parallelogram, rainbow --------------------------------------------

TEST_F(GenerateursDeFigures, CheckerboardsFillTheRectangle) {
  Trec_damier d;
  EXPECT_EQ(Creer_un_damier(&vide(), TRect{0, 0, 1000, 800}, d), 20) << "5 × 4 by default";
  EXPECT_EQ(chemin(vide(), 0)->brush1.lbColor, 0u);
  EXPECT_EQ(chemin(vide(), 1)->brush1.lbColor, 0xFFFFFFu);
  vide().FreeAll();
  d.hori = 3;
  d.verti = 1;
  d.gradian_gray = -1;  // one row: the ramp stays at 0
  EXPECT_EQ(Creer_un_damier(&vide(), TRect{0, 0, 1000, 1000}, d), 3);
  EXPECT_EQ(cadre(vide(), 1).left - cadre(vide(), 0).left, 333);
  EXPECT_EQ(chemin(vide(), 0)->brush1.lbColor, 0u);
}

TEST_F(GenerateursDeFigures, TheCheckerboardCommandKeepsOrRemovesItsCells) {
  actif().Ds_Start_path(1000, 8000);
  actif().Ds_Add_rectangle(3000, 2000, true);
  actif().Ds_Add_ce_chemin();
  actif().vide_selection();
  actif().Ajoute_un_index(actif().count() - 1);
  const std::int32_t n = actif().count();
  avec_le_dialogue(9182, [](HWND d) { SendMessageA(d, WM_COMMAND, IDCANCEL, 0); });
  EXPECT_EQ(actif().count(), n);
  avec_le_dialogue(9182, [](HWND d) { SendMessageA(d, WM_COMMAND, IDOK, 0); });
  EXPECT_EQ(actif().count(), n + 20);
  EXPECT_NE(derniere_etape().find("Insérer un damier"), std::string::npos) << derniere_etape();
  EXPECT_EQ(actif().count_sel(), 21) << "the cells join the rectangle in the selection";
}

// The regular distribution's settings through its command: OK keeps the
// three numbers and four colours in the settings store, where a later run
// of the program (its start values back) finds them; Annuler gives back
// the numbers but keeps the colours chosen meanwhile for this run only.
TEST_F(GenerateursDeFigures, TheDistributionSettingsComeBackAndAnnulerKeepsOnlyTheColours) {
  const Trec_repartir avant = rec_repartir;
  ajouter_chemin({{1000, 1000}, {3000, 1000}}, false);
  const std::int32_t premier = actif().count() - 1;
  ajouter_chemin({{1000, 5000}, {3000, 7000}}, false);
  actif().Ajoute_un_index(premier);
  constexpr const char* kSection = "Zizire N°15";
  bool ouvert = false;
  avec_le_dialogue(876, [&](HWND d) {
    ouvert = true;
    ecrire(d, 100, "7");
    ecrire(d, 101, "3");
    ecrire(d, 102, "20");
    SendMessageA(d, WM_USER + 42, WPARAM(GetDlgItem(d, 202)), 0x00FF00);
    SendMessageA(d, WM_USER + 42, WPARAM(GetDlgItem(d, 201)), 0x123456);
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  });
  ASSERT_TRUE(ouvert) << "command 876 opened no dialog";
  const struct {
    const char* cle;
    std::int32_t valeur;
  } gardes[] = {{"Répartir nb_forme intermédiaire", 7},
                {"Répartir épaisseur ligne départ", 3},
                {"Répartir epaisseur ligne d'arrivée", 20},
                {"Répartir couleur de la ligne début", 0x00FF00},
                {"Répartir couleur de la ligne terminal", 0xFF0000},
                {"Répartir couleur de remplissage début", 0x0000FF},
                {"Répartir couleur de remplissage terminal", 0x123456}};
  for (const auto& g : gardes) EXPECT_EQ(RegGetPrivateProfileInt(kSection, g.cle, -1), g.valeur) << g.cle;

  // The program started again: its start values, then the dialog reads the store.
  rec_repartir = Trec_repartir{};
  std::string nombres;
  COLORREF filet_depart = 0, remplissage_arrivee = 0;
  avec_le_dialogue(876, [&](HWND d) {
    nombres = texte(d, 100) + " " + texte(d, 101) + " " + texte(d, 102);
    filet_depart = rec_repartir.filet_depart;
    remplissage_arrivee = rec_repartir.remplissage_arrivee;
    ecrire(d, 100, "9");
    SendMessageA(d, WM_USER + 42, WPARAM(GetDlgItem(d, 203)), 0x654321);
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(nombres, "7 3 20");
  EXPECT_EQ(filet_depart, 0x00FF00u);
  EXPECT_EQ(remplissage_arrivee, 0x123456u);
  EXPECT_EQ(rec_repartir.nombre, 7) << "Annuler gives the former number back";
  EXPECT_EQ(rec_repartir.filet_arrivee, 0x654321u) << "the colour chosen stays for this run";
  EXPECT_EQ(RegGetPrivateProfileInt(kSection, "Répartir couleur de la ligne terminal", -1), 0xFF0000)
      << "and only OK saves it";
  EXPECT_EQ(RegGetPrivateProfileInt(kSection, "Répartir nb_forme intermédiaire", -1), 7);
  rec_repartir = avant;
  Ecrire_les_reglages_de_repartition();
}

// The checkerboard dialog's choices through its command: the grey ramp and
// the spectrum exclude each other, the XOR border waits for the border and
// the light orientation for the spectrum, and a new first colour rebuilds
// the cells in it.
TEST_F(GenerateursDeFigures, TheCheckerboardsChoicesFollowEachOtherAndItsColoursRebuild) {
  const Trec_damier avant = rec_damier;
  rec_damier = Trec_damier{};
  actif().Ds_Start_path(1000, 8000);
  actif().Ds_Add_rectangle(3000, 2000, true);
  actif().Ds_Add_ce_chemin();
  actif().vide_selection();
  actif().Ajoute_un_index(actif().count() - 1);
  const std::int32_t n = actif().count();
  auto coche = [](HWND d, int id) { return IsDlgButtonChecked(d, id) == BST_CHECKED; };
  auto actif_ = [](HWND d, int id) { return IsWindowEnabled(GetDlgItem(d, id)) != 0; };
  bool ouvert = false;
  avec_le_dialogue(9182, [&](HWND d) {
    ouvert = true;
    pomper();
    EXPECT_TRUE(actif_(d, 1007));
    EXPECT_FALSE(actif_(d, 1009)) << "no spectrum yet";
    CheckDlgButton(d, 1004, BST_CHECKED);
    cliquer(d, 1004);
    CheckDlgButton(d, 1005, BST_CHECKED);
    cliquer(d, 1005);
    EXPECT_FALSE(coche(d, 1004)) << "the spectrum unticks the grey ramp";
    EXPECT_TRUE(actif_(d, 1009));
    CheckDlgButton(d, 1004, BST_CHECKED);
    cliquer(d, 1004);
    EXPECT_FALSE(coche(d, 1005)) << "and the other way round";
    EXPECT_FALSE(actif_(d, 1009));
    CheckDlgButton(d, 1004, BST_UNCHECKED);
    cliquer(d, 1004);
    CheckDlgButton(d, 1006, BST_UNCHECKED);
    cliquer(d, 1006);
    EXPECT_FALSE(actif_(d, 1007)) << "no border, no XOR border";
    SendMessageA(d, WM_USER + 42, WPARAM(GetDlgItem(d, 1002)), 0x3366FF);
    pomper();
    EXPECT_EQ(actif().count(), n + 20);
    EXPECT_EQ(actif().forme(n)->brush1.lbColor, 0x3366FFu) << "cell (0, 0) takes the first colour";
    EXPECT_EQ(actif().forme(n + 1)->brush1.lbColor, 0xFFFFFFu);
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  });
  ASSERT_TRUE(ouvert) << "command 9182 opened no dialog";
  EXPECT_EQ(actif().count(), n);
  rec_damier = avant;
}

// The squares dialog of "Ajouter un damier...": its proposed 3 squares of
// 20 mm give 4 + 4 lines; a board asks for one square of one millimetre at
// least, so 0 typed in either field gives lines one can see.
TEST_F(GenerateursDeFigures, TheSquaresBoardProposesThreeSquaresAndTakesOneAtLeast) {
  const Tnombre_de_carreaux avant = nombre_de_carreaux;
  const std::int32_t n = actif().count();
  avec_le_dialogue(9950, [](HWND d) { cliquer(d, IDOK); });
  ASSERT_EQ(actif().count(), n + 8);
  // A horizontal line's second node: its length.
  const auto longueur = [this](std::int32_t i) { return chemin(actif(), i)->elements->noeud(1)->x; };
  EXPECT_EQ(longueur(n + 6), 3 * _10mm_to_log_pouce(200));
  avec_le_dialogue(9950, [](HWND d) {
    ecrire(d, 1000, "0");
    ecrire(d, 1001, "0");
    cliquer(d, IDOK);
  });
  ASSERT_EQ(actif().count(), n + 8 + 4);
  EXPECT_EQ(longueur(n + 10), _10mm_to_log_pouce(10));
  EXPECT_NE(derniere_etape().find("Poser un damier"), std::string::npos) << derniere_etape();
  nombre_de_carreaux = avant;
}

TEST_F(GenerateursDeFigures, ACylinderBecomesOneGroupAndItsLightIsMirrored) {
  ajouter_chemin({{1000, 5000}, {5000, 5000}}, false);
  Trec_cylindre r;
  r.lumiere = 135;
  TCalque& c = actif();
  const std::int32_t n = c.count();
  const std::int32_t a = Generer_le_cylindre(&c, r);
  std::vector<COLORREF> cent_trente_cinq;
  for (std::int32_t i = n; i < c.count(); ++i) cent_trente_cinq.push_back(c.forme(i)->couleur_pinceau);
  for (std::int32_t i = c.count() - 1; i >= n; --i) c.atfree(i);
  r.lumiere = 45;
  EXPECT_EQ(Generer_le_cylindre(&c, r), a);
  for (std::int32_t i = n; i < c.count(); ++i) EXPECT_EQ(c.forme(i)->couleur_pinceau, cent_trente_cinq[std::size_t(i - n)]);
  for (std::int32_t i = c.count() - 1; i >= n; --i) c.atfree(i);

  avec_le_dialogue(853, [](HWND d) { SendMessageA(d, WM_COMMAND, IDCANCEL, 0); });
  EXPECT_EQ(c.count(), n) << "Annuler leaves the line alone";
  avec_le_dialogue(853, [](HWND d) { SendMessageA(d, WM_COMMAND, IDOK, 0); });
  ASSERT_EQ(c.count(), n) << "the line replaced by one group";
  auto* g = dynamic_cast<tforme_groupe*>(c.forme(n - 1));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(std::string(g->name).rfind("Cylindre", 0), 0u) << g->name;
  // Shaded in the hue of the dialog's colour (0xA0A0FF at first: red).
  ASSERT_GT(g->groupe->count(), 0);
  for (std::int32_t i = 0; i < g->groupe->count(); ++i) {
    double H = 0, L = 0, S = 0;
    tcolorref_to_hls(dynamic_cast<TForme*>(g->groupe->at(i))->couleur_pinceau, H, L, S);
    if (L < 0.99) ASSERT_NEAR(std::fmod(H + 180, 360) - 180, 0, 1) << i;
  }
  EXPECT_NE(derniere_etape().find("Le dessin d'un cylindre"), std::string::npos) << derniere_etape();
}

// The light's half dial as the mouse turns it: the direction from the dial's
// centre (its width's middle, 10 pixels above its bottom), below the left
// half the left end (180), below the right half the right end (0); each
// move previews the cylinder again in that light.
TEST_F(GenerateursDeFigures, TheCylindersLightFollowsTheMouseOnItsHalfDial) {
  const Trec_cylindre avant = rec_cylindre;
  ajouter_chemin({{1000, 5000}, {5000, 5000}}, false);
  std::vector<std::int32_t> angles;
  bool ouvert = false;
  avec_le_dialogue(853, [&](HWND d) {
    ouvert = true;
    pomper();
    HWND b = GetDlgItem(d, 101);
    RECT r{};
    GetClientRect(b, &r);
    const int cx = r.right / 2, cy = r.bottom - 10;
    SendMessageA(b, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cx, cy));
    for (POINT p : {POINT{cx - 20, cy - 20}, POINT{cx + 20, cy - 20}, POINT{cx - 30, cy + 5}, POINT{cx + 30, cy + 5}}) {
      SendMessageA(b, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x, p.y));
      pomper();
      angles.push_back(rec_cylindre.lumiere);
    }
    SendMessageA(b, WM_LBUTTONUP, 0, MAKELPARAM(cx + 30, cy + 5));
    pomper();
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  });
  ASSERT_TRUE(ouvert) << "command 853 opened no dialog";
  EXPECT_EQ(angles, (std::vector<std::int32_t>{135, 45, 180, 0}));
  rec_cylindre = avant;
}

TEST_F(GenerateursDeFigures, ACylinderOnAPathThatIsNoLineKeepsThePath) {
  Tforme_dessin* p = ajouter_chemin({{1000, 5000}, {5000, 5000}, {5000, 8000}}, false);
  TCalque& c = actif();
  const std::int32_t n = c.count();
  avec_le_dialogue(853, [](HWND d) { SendMessageA(d, WM_COMMAND, IDOK, 0); });
  ASSERT_EQ(c.count(), n) << "nothing built, nothing taken";
  EXPECT_EQ(c.forme(n - 1), p);
}

// Each control of the cylinder dialog its command opens gives its own help
// bubble, a text under the dialog's title, when the user asks help over it.
TEST_F(GenerateursDeFigures, TheCylinderDialogsControlsGiveTheirHelp) {
  const Trec_cylindre avant = rec_cylindre;
  ajouter_chemin({{1000, 5000}, {5000, 5000}}, false);
  const std::pair<int, int> aides[] = {{102, 6283}, {200, 6284}, {201, 6285}, {202, 6286}, {300, 6287},
                                       {301, 6288}, {302, 6289}, {101, 6290}, {103, 6291}};
  std::map<int, Bulle> vues;
  bool ouvert = false;
  avec_le_dialogue(853, [&](HWND d) {
    ouvert = true;
    pomper();
    for (auto [id, aide] : aides) vues[id] = bulle_demandee(d, id);
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  });
  rec_cylindre = avant;
  ASSERT_TRUE(ouvert) << "command 853 opened no dialog";
  for (auto [id, aide] : aides) {
    EXPECT_TRUE(vues[id].ouverte) << "control " << id;
    EXPECT_EQ(vues[id].index, aide) << "control " << id;
    EXPECT_EQ(vues[id].titre, "Cylindre") << "control " << id;
    EXPECT_FALSE(vues[id].texte.empty()) << "control " << id;
  }
}

TEST_F(GenerateursDeFigures, AParallelogramStandsOnItsSegmentAndCancelGivesItBack) {
  Tforme_dessin* d = ajouter_chemin({{1000, 6000}, {3000, 6000}}, false);
  Trec_parallelogramme r;
  Construire_le_parallelogramme(d, r);
  ASSERT_GE(d->elements->count(), 4);
  EXPECT_EQ(d->elements->noeud(2)->x, 2000);
  EXPECT_EQ(d->elements->noeud(2)->y, -2835) << "drawn upward";
  EXPECT_EQ(d->elements->noeud(3)->x, 0);
  EXPECT_EQ(d->elements->noeud(3)->y, -2835);
  Rendre_le_segment(d);
  EXPECT_EQ(d->elements->count(), 2);

  const std::int32_t pas = etapes();
  avec_le_dialogue(kCmdParametrerLeParallelogramme, [&](HWND h) {
    ecrire(h, 100, "45");
    ecrire(h, 101, "20");
    EXPECT_GT(d->elements->count(), 2) << "previewed";
    SendMessageA(h, WM_COMMAND, IDCANCEL, 0);
  });
  ASSERT_EQ(d->elements->count(), 2);
  EXPECT_EQ(d->elements->noeud(1)->x, 2000);
  EXPECT_EQ(d->elements->noeud(1)->y, 0);
  EXPECT_EQ(etapes(), pas);
}

TEST_F(GenerateursDeFigures, RainbowArcsFollowTheirMode) {
  Trec_arc_en_ciel r;  // 180 to 0, step 10, radius 100 mm
  const std::int32_t brins = std::int32_t(std::lround(_10mm_to_log_pouce(1000.0) / 100.0)) + 1;
  EXPECT_EQ(Afficher_larc_en_ciel(&vide(), r), 18 * brins) << "180 down to 10 every 10 degrees";
  vide().FreeAll();
  r.mode = 0;
  EXPECT_EQ(Afficher_larc_en_ciel(&vide(), r), 1) << "a single polyline";
  vide().FreeAll();
  r.mode = 5;
  EXPECT_EQ(Afficher_larc_en_ciel(&vide(), r), 171) << "a graduation per degree";
  for (std::int32_t mode : {0, 1, 2, 3, 4, 5}) {
    vide().FreeAll();
    r.mode = mode;
    r.depart = 10;
    r.arrivee = 5;
    EXPECT_EQ(Afficher_larc_en_ciel(&vide(), r), 0) << "closer than the step, mode " << mode;
  }
}

// The rainbow arc dialog through its command: it draws at once and keeps
// its strands selected; "30°" of the start menu sets the start edit and
// redraws three sectors; the two colour buttons show only for "D'une
// couleur à une autre", "Ondulatoire" is off for "Un seul fil"; random
// colours differ at each redraw; Annuler takes everything away.
TEST_F(GenerateursDeFigures, TheRainbowDialogRedrawsOnEachChoiceAndAnnulerTakesItAway) {
  const Trec_arc_en_ciel avant = rec_arc_en_ciel;
  rec_arc_en_ciel = Trec_arc_en_ciel{};
  actif().vide_selection();
  const std::int32_t n = actif().count();
  const std::int32_t brins = std::int32_t(pas_round(_10mm_to_log_pouce(1000.0) / 100.0)) + 1;
  auto couleurs = [&] {
    std::vector<COLORREF> c;
    for (std::int32_t i = n; i < actif().count(); ++i) c.push_back(actif().forme(i)->couleur_pinceau);
    return c;
  };
  bool ouvert = false;
  avec_le_dialogue(861, [&](HWND d) {
    ouvert = true;
    pomper();
    EXPECT_EQ(actif().count(), n + 18 * brins) << "drawn at the opening";
    EXPECT_EQ(actif().count_sel(), 18 * brins);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, 300)));
    SendMessageA(d, WM_COMMAND, 5003, 0);  // "30°" of the "D°" menu
    pomper();
    EXPECT_EQ(texte(d, 100), "30");
    EXPECT_EQ(texte(d, 802), "30°");
    EXPECT_EQ(actif().count(), n + 3 * brins) << "30, 20 and 10 degrees";
    CheckRadioButton(d, 199, 204, 202);
    cliquer(d, 202);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, 300)));
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, 301)));
    CheckRadioButton(d, 199, 204, 199);
    cliquer(d, 199);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, 300)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, 210)));
    EXPECT_EQ(actif().count(), n + 1) << "a single polyline";
    CheckRadioButton(d, 199, 204, 203);
    cliquer(d, 203);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, 210)));
    const std::vector<COLORREF> premiere = couleurs();
    cliquer(d, 2000);
    EXPECT_EQ(couleurs().size(), premiere.size());
    EXPECT_NE(couleurs(), premiere) << "random colours drawn again";
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  });
  ASSERT_TRUE(ouvert) << "command 861 opened no dialog";
  EXPECT_EQ(actif().count(), n);
  rec_arc_en_ciel = avant;
}

// ---- page figures -------------------------------------------------------------------------------

TEST_F(GenerateursDeFigures, ReadyMadeFiguresHaveTheirCounts) {
  const std::pair<std::int32_t, std::int32_t> cas[] = {{1000, 360}, {1002, 150}, {1003, 30}, {1004, 360},
                                                       {1005, 360}, {1006, 36},  {1007, 2880}, {1008, 11}};
  for (auto [bouton, attendu] : cas) {
    vide().FreeAll();
    EXPECT_EQ(Appliquer_la_figure(&vide(), bouton, 2000, 5000, 5000), attendu) << bouton;
  }
  vide().FreeAll();
  Appliquer_la_figure(&vide(), 1000, 2000, 5000, 5000);
  EXPECT_EQ(chemin(vide(), 0)->brush1.lbColor, 0xFFFFFFu) << "the first division is white";
  EXPECT_EQ(chemin(vide(), 1)->brush1.lbColor, 0u);
  vide().FreeAll();
  EXPECT_EQ(Appliquer_la_figure(&vide(), 1001, 90, 0, 0), 0) << "no ring below 100 twips";
  // The compass rose's two rings are open circles; its points and the
  // middle disc are closed.
  vide().FreeAll();
  Appliquer_la_figure(&vide(), 1008, 2000, 5000, 5000);
  EXPECT_FALSE(chemin(vide(), 0)->is_fermer());
  EXPECT_FALSE(chemin(vide(), 1)->is_fermer());
  EXPECT_TRUE(chemin(vide(), 2)->is_fermer());
  EXPECT_TRUE(chemin(vide(), 10)->is_fermer());
  vide().FreeAll();

  const std::int32_t n = actif().count();
  avec_le_dialogue(kCmdInsererUneFigure, [](HWND d) { SendMessageA(d, WM_COMMAND, 1004, 0); });
  EXPECT_EQ(actif().count(), n + 360) << "the protractor, then the dialog closes";
  EXPECT_NE(derniere_etape().find("Insertion d'une figure"), std::string::npos) << derniere_etape();
}

// The figure stands where the pointer last moved over the drawing, not at
// the window's centre; the spiral's discs round their radius halves to even
// and its first ring sits on that point.
TEST_F(GenerateursDeFigures, AFigureFollowsTheLastMousePointAndTheSpiralRoundsHalvesToEven) {
  const struct {
    double R;
    std::int32_t rayon;
  } spirales[] = {{50, 2}, {70, 4}, {2000, 100}};  // R / 20: 2.5, 3.5, 100
  for (const auto& s : spirales) {
    vide().FreeAll();
    Appliquer_la_figure(&vide(), 1007, s.R, 3000, 4000);
    for (std::int32_t i = 0; i < 36; ++i) {
      Tforme_dessin* disque = chemin(vide(), i);
      EXPECT_EQ(disque->elements->noeud(1)->x, s.rayon) << s.R;
      EXPECT_EQ(disque->x, 3000) << "the first ring on the centre";
      EXPECT_EQ(disque->y, 4000);
    }
  }

  RECT client{};
  GetClientRect(fenetre_->hwindow, &client);
  // The fixture's drawing window is not on screen: the move is its message.
  const POINT vise{client.right / 4, client.bottom / 3};
  SendMessageA(fenetre_->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(vise.x, vise.y));
  pomper();
  const TPoint attendu = document(vise);
  const std::int32_t n = actif().count();
  avec_le_dialogue(kCmdInsererUneFigure, [](HWND d) { SendMessageA(d, WM_COMMAND, 1008, 0); });
  ASSERT_EQ(actif().count(), n + 11) << "the compass rose";
  // Its outer ring is a circle about the point.
  EXPECT_EQ(chemin(actif(), n)->x, attendu.x);
  EXPECT_EQ(chemin(actif(), n)->y, attendu.y);
  const TPoint milieu = document(POINT{client.right / 2, client.bottom / 2});
  EXPECT_NE(attendu.x, milieu.x) << "not the window's centre";
}

TEST_F(GenerateursDeFigures, RepetitionsCopyTheSelectedPathAlongAnAxis) {
  ajouter_chemin({{1000, 9000}, {1500, 9000}}, false);
  const std::int32_t n = actif().count();
  Trec_repetition r;
  r.nombre_horizontal = 11;
  r.variation_de_depart = 1;
  r.variation_d_arriver = 11;
  std::string erreur;
  ASSERT_TRUE(Appliquer_la_repetition(&actif(), r, erreur)) << erreur;
  ASSERT_EQ(actif().count(), n + 10);
  EXPECT_EQ(chemin(actif(), n)->x, 1000 + _10mm_to_log_pouce(10.0));
  EXPECT_EQ(actif().forme(n)->epaisseur, _10mm_to_log_pouce(1.0));
  EXPECT_EQ(actif().forme(n + 9)->epaisseur, _10mm_to_log_pouce(11.0));
  EXPECT_EQ(chemin(actif(), n - 1)->x, 1000) << "the shape itself stays";
  for (std::int32_t i = actif().count() - 1; i >= n; --i) actif().atfree(i);
  r.decalage_incrementiel = true;
  r.nombre_horizontal = 4;
  ASSERT_TRUE(Appliquer_la_repetition(&actif(), r, erreur));
  EXPECT_EQ(chemin(actif(), n)->x, 1004);
  EXPECT_EQ(chemin(actif(), n + 1)->x, 1013);
  EXPECT_EQ(chemin(actif(), n + 2)->x, 1029);

  for (std::int32_t i = actif().count() - 1; i >= n; --i) actif().atfree(i);
  avec_le_dialogue(9475, [](HWND d) {
    pomper();
    // The vertical axis' fields stay in sight, disabled, while the
    // horizontal axis is chosen; only their spin buttons are hidden.
    EXPECT_TRUE(visible(d, 1004));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, 1004)));
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(actif().count(), n);
}

TEST_F(GenerateursDeFigures, StavesBannersCdAndRightAnglesFromTheirDialogs) {
  struct Cas {
    std::int32_t commande;
    const char* libelle;
  };
  // Each: Annuler leaves the layer's count, OK adds and records its step.
  Tforme_dessin* rectangle = ajouter_chemin({{2000, 2000}, {4000, 2000}, {4000, 3000}, {2000, 3000}, {2000, 2000}}, true);
  fenetre_->rec_Taille_doc.orientation_portrait = -1;
  const T2DPOINT page = Rec_Taille_doc_partage.taille_ecran;
  Rec_Taille_doc_partage.taille_ecran = T2DPOINT{11906, 16838};
  const Cas cas[] = {{kCmdPartitionMusicale, "Une partition musical"},
                     {9542, "Placer un bandeau"},
                     {9684, "Le dessin des angles droits"},
                     {9468, "Placer un cd dvd"}};
  for (const Cas& c : cas) {
    actif().vide_selection();
    actif().Ajoute_un_index(actif().IndexOf(rectangle));
    const std::int32_t n = actif().count();
    std::int32_t pendant = 0;
    avec_le_dialogue(c.commande, [&](HWND d) {
      pomper();
      pendant = actif().count();
      SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(actif().count(), n) << c.libelle;
    if (c.commande != 9468) EXPECT_GT(pendant, n) << "previewed: " << c.libelle;
    avec_le_dialogue(c.commande, [](HWND d) {
      pomper();  // the first preview is posted by the set-up
      SendMessageA(d, WM_COMMAND, IDOK, 0);
    });
    EXPECT_GT(actif().count(), n) << c.libelle;
    EXPECT_NE(derniere_etape().find(c.libelle), std::string::npos) << derniere_etape();
    if (c.commande == 9684) EXPECT_EQ(actif().count(), n + 4) << "every corner of the rectangle";
  }
  Rec_Taille_doc_partage.taille_ecran = page;
}

TEST_F(GenerateursDeFigures, BannersCdFacesAndStavesHaveTheirPlaces) {
  const std::int32_t W = 11906, H = 16838;  // A4 portrait
  Trec_bandeau b;
  TRect r = Placer_le_bandeau(&vide(), b, W, H);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.bottom - r.top, _10mm_to_log_pouce(500.0));
  EXPECT_EQ(r.right, W);
  EXPECT_EQ(chemin(vide(), 0)->brush1.lbColor, 0x5DA1BCu);
  b.limite_un = 150;
  b.limite_deux = 150;  // 300 mm on a 210 mm page
  r = Placer_le_bandeau(&vide(), b, W, H);
  EXPECT_LE(r.left, r.right) << "normalised";

  std::int32_t x = 0, y = 0;
  ASSERT_TRUE(Centre_du_cd(1, 2, x, y));
  EXPECT_STREQ(Modele_cd(1, 2), "Stylus Photo 900");
  EXPECT_EQ(x, 1410);
  EXPECT_EQ(y, 1390);
  ASSERT_TRUE(Centre_du_cd(1, 4, x, y));
  EXPECT_EQ(x, 750);
  EXPECT_EQ(y, 675);
  EXPECT_FALSE(Centre_du_cd(0, 5, x, y));

  vide().FreeAll();
  Trec_partition p;
  const std::int32_t n = Ajouter_les_portees(&vide(), p, W, H);
  // Staves every 20 mm from 35 mm while 40 mm stay below.
  std::int32_t portees = 0;
  for (std::int32_t c = _10mm_to_log_pouce(350.0); c + _10mm_to_log_pouce(400.0) < H; c += _10mm_to_log_pouce(200.0))
    ++portees;
  EXPECT_EQ(n, 5 * portees);
}

TEST_F(GenerateursDeFigures, RightAnglesAreFoundWhateverTheTurn) {
  // A rectangle drawn both ways, and a right triangle turned by 30 degrees.
  ajouter_chemin({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}, {0, 0}}, true);
  Trec_angles_droits r;
  EXPECT_EQ(Ajouter_des_angles_droits(&actif(), r), 4);
  ajouter_chemin({{0, 0}, {0, 1000}, {2000, 1000}, {2000, 0}, {0, 0}}, true);
  const std::int32_t n = actif().count();
  EXPECT_EQ(Ajouter_des_angles_droits(&actif(), r), 4);
  // Every mark is a square of 5 mm at a corner.
  const std::int32_t s = _10mm_to_log_pouce(50.0);
  for (std::int32_t i = n; i < actif().count(); ++i) {
    Tforme_dessin* m = chemin(actif(), i);
    const TestNode* b = m->elements->noeud(1);
    EXPECT_EQ(std::abs(b->x) + std::abs(b->y), s) << "a side of 5 mm";
    EXPECT_EQ(nom(actif(), i), "Angle droit");
  }
  ajouter_chemin({{0, 0}, {3000, 0}, {3000, 500}}, false);
  EXPECT_EQ(Ajouter_des_angles_droits(&actif(), r), 1) << "an open path's single corner";
}

// Through its command (9468): the model chosen gives the centre shown; OK
// with "Sur un nouveau calque" and no name draws the two circles on a new
// layer "CD/DVD", with guides through the centre when asked; the next
// opening shows the same region and model (its guide box unchecked adds no
// guide), and a landscape page swaps the two coordinates.
TEST_F(GenerateursDeFigures, TheCdFaceGoesWhereTheModelsTrayPutsTheDisc) {
  const Trec_Taille_doc page = fenetre_->rec_Taille_doc;
  for (const char* cle : {"Fabricant", "Origine", "Modele"}) RegWritePrivateProfileInt("Position", cle, 0);
  fenetre_->rec_Taille_doc.orientation_portrait = -1;
  fenetre_->rec_Taille_doc.orientation_paysage = 0;
  auto choisir = [](HWND d, int liste, int index) {
    SendDlgItemMessageA(d, liste, CB_SETCURSEL, WPARAM(index), 0);
    SendMessageA(d, WM_COMMAND, MAKEWPARAM(liste, CBN_SELCHANGE), LPARAM(GetDlgItem(d, liste)));
  };
  const std::int32_t plans = dessin().compte_tout_les_plans();
  const std::int32_t verticaux = fenetre_->wmsg.colec_guide_verticale->count();
  const std::int32_t horizontaux = fenetre_->wmsg.colec_guide_horizontale->count();
  avec_le_dialogue(9468, [&](HWND d) {
    pomper();
    choisir(d, 1000, 1);  // Europe
    choisir(d, 1001, 2);  // Stylus Photo 900
    EXPECT_EQ(texte(d, 1002), "Position x=141.0 y=139.0");
    choisir(d, 1001, 4);  // Stylus Photo R800
    EXPECT_EQ(texte(d, 1002), "Position x=75.0 y=67.5");
    choisir(d, 1001, 2);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, 1006)));
    SendDlgItemMessageA(d, 1005, BM_SETCHECK, BST_CHECKED, 0);
    cliquer(d, 1005);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, 1006)));
    SendDlgItemMessageA(d, 1004, BM_SETCHECK, BST_CHECKED, 0);
    cliquer(d, 1004);
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  });
  ASSERT_EQ(dessin().compte_tout_les_plans(), plans + 1);
  TCalque* cd = dessin().calque(plans);
  EXPECT_EQ(cd->nom, "CD/DVD");
  ASSERT_EQ(cd->count(), 2);
  const std::int32_t x = _10mm_to_log_pouce(1410.0), y = _10mm_to_log_pouce(1390.0);
  for (std::int32_t i = 0; i < 2; ++i) {
    EXPECT_EQ(chemin(*cd, i)->x, x);
    EXPECT_EQ(chemin(*cd, i)->y, y);
  }
  ASSERT_EQ(fenetre_->wmsg.colec_guide_verticale->count(), verticaux + 1);
  ASSERT_EQ(fenetre_->wmsg.colec_guide_horizontale->count(), horizontaux + 1);
  bool guide_x = false, guide_y = false;
  for (std::int32_t i = 0; i < fenetre_->wmsg.colec_guide_verticale->count(); ++i)
    guide_x = guide_x || static_cast<tindex*>(fenetre_->wmsg.colec_guide_verticale->at(i))->pos == x;
  for (std::int32_t i = 0; i < fenetre_->wmsg.colec_guide_horizontale->count(); ++i)
    guide_y = guide_y || static_cast<tindex*>(fenetre_->wmsg.colec_guide_horizontale->at(i))->pos == y;
  EXPECT_TRUE(guide_x && guide_y) << "guides through the centre";

  fenetre_->rec_Taille_doc.orientation_portrait = 0;
  fenetre_->rec_Taille_doc.orientation_paysage = -1;
  const std::int32_t n = actif().count();
  avec_le_dialogue(9468, [](HWND d) {
    pomper();
    EXPECT_EQ(SendDlgItemMessageA(d, 1000, CB_GETCURSEL, 0, 0), 1) << "Europe again";
    EXPECT_EQ(SendDlgItemMessageA(d, 1001, CB_GETCURSEL, 0, 0), 2) << "the same model";
    EXPECT_EQ(texte(d, 1002), "Position x=141.0 y=139.0");
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(dessin().compte_tout_les_plans(), plans + 1) << "no new layer unless asked";
  ASSERT_EQ(actif().count(), n + 2);
  EXPECT_EQ(chemin(actif(), n)->x, y) << "landscape: the coordinates swap";
  EXPECT_EQ(chemin(actif(), n)->y, x);
  EXPECT_EQ(fenetre_->wmsg.colec_guide_verticale->count(), verticaux + 1) << "the box, unchecked, adds no guide";
  fenetre_->rec_Taille_doc = page;
}

// Through its command (9542) on an A4 portrait page: the band's size in
// whole millimetres, the limits' labels of each edge, a negative offset
// beyond the edge, "Reset", and OK selecting the band alone.
TEST_F(GenerateursDeFigures, TheBannerDialogSizesLabelsAndSelectsItsBand) {
  const T2DPOINT page = Rec_Taille_doc_partage.taille_ecran;
  Rec_Taille_doc_partage.taille_ecran = T2DPOINT{11906, 16838};
  ajouter_chemin({{1000, 1000}, {2000, 1000}}, false);
  const std::int32_t n = actif().count();
  avec_le_dialogue(9542, [&](HWND d) {
    pomper();
    ASSERT_EQ(actif().count(), n + 1);
    EXPECT_EQ(texte(d, 1009), "210 x 50 mm");
    EXPECT_EQ(texte(d, 50), "Limite gauche :");
    EXPECT_EQ(texte(d, 51), "Limite droite :");
    ecrire(d, 1006, "-10");
    pomper();
    EXPECT_EQ(chemin(actif(), n)->y, -_10mm_to_log_pouce(100.0)) << "beyond the top edge";
    cliquer(d, 1003);  // "A Gauche"
    pomper();
    EXPECT_EQ(IsDlgButtonChecked(d, 1000), UINT(BST_UNCHECKED));
    EXPECT_EQ(texte(d, 50), "Limite haute :");
    EXPECT_EQ(texte(d, 51), "Limite basse :");
    EXPECT_EQ(texte(d, 1009), "50 x 297 mm");
    ecrire(d, 1004, "30");
    pomper();
    EXPECT_EQ(texte(d, 1009), "30 x 297 mm");
    cliquer(d, 5);  // "Reset"
    EXPECT_EQ(texte(d, 1004), "50");
    EXPECT_EQ(texte(d, 1006), "0");
    EXPECT_EQ(chemin(actif(), n)->x, 0) << "on the left edge again";
    ASSERT_EQ(actif().count(), n + 1) << "each change replaces the band";
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  });
  ASSERT_EQ(actif().count(), n + 1);
  EXPECT_EQ(actif().count_sel(), 1);
  EXPECT_TRUE(actif().Cet_element_est_selected(n)) << "the band alone";
  EXPECT_EQ(chemin(actif(), n)->brush1.lbColor, 0x5DA1BCu);
  Rec_Taille_doc_partage.taille_ecran = page;
}

// Through the magic-box command (9684): the size field is greyed, not
// hidden, unless "Autre" is chosen; OK with "Ajouter les angle droits à la
// sélection" selects the marks beside the shape, and a second opening shows
// the choices of the first.
TEST_F(GenerateursDeFigures, RightAngleMarksJoinTheSelectionAndTheirChoicesStay) {
  const Trec_angles_droits avant = rec_angles_droits;
  Tforme_dessin* rectangle = ajouter_chemin({{2000, 2000}, {4000, 2000}, {4000, 3000}, {2000, 3000}, {2000, 2000}}, true);
  const std::int32_t n = actif().count();
  avec_le_dialogue(9684, [](HWND d) {
    pomper();
    EXPECT_TRUE(visible(d, 1003)) << "the size stays in sight";
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, 1003)));
    SendDlgItemMessageA(d, 1000, BM_SETCHECK, BST_UNCHECKED, 0);
    SendDlgItemMessageA(d, 1002, BM_SETCHECK, BST_CHECKED, 0);
    cliquer(d, 1002);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, 1003)));
    ecrire(d, 1003, "30");
    SendDlgItemMessageA(d, 1005, BM_SETCHECK, BST_CHECKED, 0);
    cliquer(d, 1005);
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  });
  ASSERT_EQ(actif().count(), n + 4);
  EXPECT_EQ(actif().count_sel(), 5) << "the rectangle and its four marks";
  EXPECT_TRUE(actif().Cet_element_est_selected(actif().IndexOf(rectangle)));
  for (std::int32_t i = n; i < n + 4; ++i) EXPECT_TRUE(actif().Cet_element_est_selected(i)) << i;
  const TestNode* cote = chemin(actif(), n)->elements->noeud(1);
  EXPECT_EQ(std::abs(cote->x) + std::abs(cote->y), _10mm_to_log_pouce(300.0)) << "marks of 30 mm";

  // Reopened: "Autre", 30 and the selection switch as left; without the
  // switch the selection stays as it was.
  actif().vide_selection();
  actif().Ajoute_un_index(actif().IndexOf(rectangle));
  avec_le_dialogue(9684, [](HWND d) {
    pomper();
    EXPECT_EQ(IsDlgButtonChecked(d, 1002), UINT(BST_CHECKED));
    EXPECT_EQ(texte(d, 1003), "30");
    EXPECT_EQ(IsDlgButtonChecked(d, 1005), UINT(BST_CHECKED));
    SendDlgItemMessageA(d, 1005, BM_SETCHECK, BST_UNCHECKED, 0);
    cliquer(d, 1005);
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(actif().count(), n + 8);
  EXPECT_EQ(actif().count_sel(), 1) << "only the rectangle";
  rec_angles_droits = avant;
}

// Each generator's OK is one undo step, and Undo takes away all it drew,
// leaving what the layer held before (the selected shape it worked from
// included).
TEST_F(GenerateursDeFigures, UndoAfterEachGeneratorsOkTakesAwayAllItDrew) {
  enum class Selection { rectangle, segment, rien };
  struct Cas {
    std::int32_t commande;
    Selection selection;
    int bouton;  // what closes the dialog after its first preview
  };
  const Cas cas[] = {{9182, Selection::rectangle, IDOK},        {853, Selection::segment, IDOK},
                     {kCmdInsererUneFigure, Selection::rien, 1004}, {9475, Selection::segment, IDOK},
                     {kCmdPartitionMusicale, Selection::rien, IDOK}, {9542, Selection::rien, IDOK},
                     {9684, Selection::rectangle, IDOK},         {9468, Selection::rien, IDOK},
                     {861, Selection::rien, IDOK},               {617, Selection::rien, IDOK},
                     {876, Selection::segment, IDOK}};
  const T2DPOINT page = Rec_Taille_doc_partage.taille_ecran;
  Rec_Taille_doc_partage.taille_ecran = T2DPOINT{11906, 16838};
  fenetre_->rec_Taille_doc.orientation_portrait = -1;  // the CD face needs an orientation
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.commande);
    actif().vide_selection();
    actif().DeleteAll();
    if (c.selection == Selection::rectangle)
      ajouter_chemin({{2000, 2000}, {5000, 2000}, {5000, 4000}, {2000, 4000}, {2000, 2000}}, true);
    else if (c.selection == Selection::segment)
      ajouter_chemin({{1000, 6000}, {3000, 6000}}, false);
    dessin().Annul_Action_avec_une_chaine("départ", TK_Pas_d_indication_du_temps);
    const std::int32_t n = actif().count(), pas = etapes();
    const std::string avant = texte_du_calque();
    const int bouton = c.bouton;
    platform::script_answer(platform::ScriptedAnswer::run([bouton](HWND d) {
      pomper();
      SendMessageA(d, WM_COMMAND, WPARAM(bouton), 0);
    }));
    // The repetition then asks whether to remove the original: kept.
    if (c.commande == 9475) platform::script_answer(platform::ScriptedAnswer::button(IDNO));
    commande(c.commande);
    pomper();
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    platform::clear_scripted_answers();
    EXPECT_EQ(etapes(), pas + 1);
    EXPECT_GT(actif().count(), c.commande == 853 ? 0 : n) << "the generator drew nothing";
    commande(133);  // Undo, as the menu sends it
    pomper();
    ASSERT_EQ(actif().count(), n);
    EXPECT_TRUE(texte_du_calque() == avant) << "the layer differs from the one before";
  }
  Rec_Taille_doc_partage.taille_ecran = page;
}

// ---- a page of generated figures, read by outside programs -------------------------------------

TEST_F(GenerateursDeFigures, APageOfGeneratedFiguresExportsToSvgAndPostScript) {
  REQUIRE_TOOL("rsvg-convert");
  auto d = std::make_unique<tcol_plan>();
  TCalque* c = d->Get_calque_actif();
  Tparametres_du_tableau t;
  Construire_le_tableau(c, t);
  Trec_damier dm;
  Creer_un_damier(c, TRect{6000, 0, 9000, 2000}, dm);
  Appliquer_la_figure(c, 1008, 1500, 4000, 8000);
  Dessiner_la_reglette(c, Tparametres_reglette{});
  Trec_arc_en_ciel arc;
  arc.pas = 30;
  Afficher_larc_en_ciel(c, arc);
  Trec_bandeau b;
  Placer_le_bandeau(c, b, 11906, 16838);
  test_support::TempFolder dossier{"generateurs"};
  const std::string svg = dossier / "page.svg";
  d->save_inkscape(nullptr, svg, nullptr, false);
  std::string sortie;
  EXPECT_EQ(test_support::lancer({"rsvg-convert", "-o", dossier / "page.png", svg}, &sortie), 0) << sortie;
  const std::string ps = dossier / "page.eps";
  {
    TPostScript flux(ps);
    d->Postscript_out(nullptr, &flux, T2DPOINT{11906, 16838}, 0xFFFFFF, false);
  }
  if (test_support::tool_installed("gs") || test_support::running_under_ci()) {
    REQUIRE_TOOL("gs");
    EXPECT_EQ(test_support::lancer({"gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=nullpage", ps}, &sortie), 0)
        << sortie;
  }
}

// The staircase dialog: the angle of each step with two decimals and the
// program's decimal separator; the plain segments hide the fill colour and
// untick "Egal"; the straight edge trades the rounded sectors for plain ones.
TEST_F(GenerateursDeFigures, TheStaircaseDialogShowsEachStepsAngleAndFollowsItsChoices) {
  const T_rec_escalier avant = ppr.Rec_escalier;
  ppr.Rec_escalier.Nombre_marche.LowValue = 1;
  ppr.Rec_escalier.Nombre_marche.HighValue = 100;
  ppr.Rec_escalier.Nombre_marche.Position = 12;
  ppr.Rec_escalier.bool_de_simple_segment = 0;
  ppr.Rec_escalier.bool_un_secteur_marche = 0;
  ppr.Rec_escalier.bool_des_secteur_arrondis = -1;
  ppr.Rec_escalier.bool_egal_contour_remplissage = -1;
  ppr.Rec_escalier.bool_escalier_a_bord_droit = 0;
  std::string angle, angle_virgule;
  bool egal_apres = true, fond_visible = true, secteur = false, arrondis = true;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    pomper();
    angle = texte(d, 102);
    const char separateur = DecimalSeparator;
    DecimalSeparator = ',';
    SendMessageA(d, WM_COMMAND, 0, 0);
    angle_virgule = texte(d, 102);
    DecimalSeparator = separateur;
    SendMessageA(d, WM_COMMAND, 0, 0);
    CheckRadioButton(d, 103, 105, 103);
    SendMessageA(d, WM_COMMAND, 103, 0);
    egal_apres = IsDlgButtonChecked(d, 122) == BST_CHECKED;
    fond_visible = IsWindowVisible(GetDlgItem(d, 120)) != 0;
    CheckRadioButton(d, 103, 105, 105);
    CheckDlgButton(d, 107, BST_CHECKED);
    SendMessageA(d, WM_COMMAND, 107, 0);
    secteur = IsDlgButtonChecked(d, 104) == BST_CHECKED;
    arrondis = IsDlgButtonChecked(d, 105) == BST_CHECKED;
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  // Two selected lines a quarter turn apart, as the staircase command asks:
  // one to the right, one up the screen.
  ajouter_chemin({{1000, 3000}, {3000, 3000}}, false);
  const std::int32_t premiere = actif().count() - 1;
  ajouter_chemin({{1000, 3000}, {1000, 1000}}, false);
  actif().Ajoute_un_index(premiere);
  commande(616);
  pomper();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "command 616 opened no dialog";
  ppr.Rec_escalier = avant;
  EXPECT_EQ(angle, "7.50°");
  EXPECT_EQ(angle_virgule, "7,50°");
  EXPECT_FALSE(egal_apres) << "plain segments untick \"Egal\"";
  EXPECT_FALSE(fond_visible) << "and hide the fill colour";
  EXPECT_TRUE(secteur) << "the straight edge trades the rounded sectors";
  EXPECT_FALSE(arrondis);
}

// Each control of the staircase dialog its command opens gives its own help
// bubble, a text under the dialog's title, when the user asks help over it;
// the template's radios and check boxes keep their own state meanwhile.
TEST_F(GenerateursDeFigures, TheStaircaseDialogsControlsGiveTheirHelp) {
  const T_rec_escalier avant = ppr.Rec_escalier;
  ppr.Rec_escalier.bool_de_simple_segment = 0;  // both colour buttons shown
  ppr.Rec_escalier.bool_egal_contour_remplissage = 0;
  ppr.Rec_escalier.bool_cercle_construction = -1;
  const std::pair<int, int> aides[] = {{101, 6301}, {102, 6302}, {103, 6303}, {104, 6304}, {105, 6305},
                                       {150, 6306}, {110, 6307}, {120, 6308}, {122, 6309}, {121, 6310},
                                       {107, 6311}, {106, 6312}};
  std::map<int, Bulle> vues;
  bool construction = false;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    pomper();
    for (auto [id, aide] : aides) vues[id] = bulle_demandee(d, id);
    construction = IsDlgButtonChecked(d, 150) == BST_CHECKED;
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  ajouter_chemin({{1000, 3000}, {3000, 3000}}, false);
  const std::int32_t premiere = actif().count() - 1;
  ajouter_chemin({{1000, 3000}, {1000, 1000}}, false);
  actif().Ajoute_un_index(premiere);
  commande(616);
  pomper();
  ppr.Rec_escalier = avant;
  ASSERT_EQ(platform::scripted_answers_pending(), 0u) << "command 616 opened no dialog";
  for (auto [id, aide] : aides) {
    EXPECT_TRUE(vues[id].ouverte) << "control " << id;
    EXPECT_EQ(vues[id].index, aide) << "control " << id;
    EXPECT_EQ(vues[id].titre, "Escalier colimaçon") << "control " << id;
    EXPECT_FALSE(vues[id].texte.empty()) << "control " << id;
  }
  EXPECT_TRUE(construction) << "the box keeps the state the dialog gave it";
}

// The staircase dialog's labels stand whole on one line each: a static too
// narrow wraps its text and shows only its first words ("Couleur de").
TEST_F(GenerateursDeFigures, TheStaircaseDialogsLabelsShowWhole) {
  std::vector<std::string> coupes;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    pomper();
    for (int id : {99, 98, 109, 119}) {
      HWND c = GetDlgItem(d, id);
      const std::string t = texte(d, id);
      HDC dc = GetDC(c);
      HGDIOBJ ancienne = SelectObject(dc, HGDIOBJ(SendMessageA(c, WM_GETFONT, 0, 0)));
      SIZE s{};
      GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
      SelectObject(dc, ancienne);
      ReleaseDC(c, dc);
      RECT r{};
      GetClientRect(c, &r);
      if (s.cx > r.right) coupes.push_back(t + " " + std::to_string(s.cx) + "/" + std::to_string(r.right));
    }
    EXPECT_TRUE(test_support::controles_qui_se_chevauchent(d).empty())
        << ::testing::PrintToString(test_support::controles_qui_se_chevauchent(d));
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  ajouter_chemin({{1000, 3000}, {3000, 3000}}, false);
  const std::int32_t premiere = actif().count() - 1;
  ajouter_chemin({{1000, 3000}, {1000, 1000}}, false);
  actif().Ajoute_un_index(premiere);
  commande(616);
  pomper();
  ASSERT_EQ(platform::scripted_answers_pending(), 0u) << "command 616 opened no dialog";
  EXPECT_TRUE(coupes.empty()) << ::testing::PrintToString(coupes);
}

// The spiral dialog of its command: "Couleur bordure inverse" and "Couleur
// du profil" exclude each other; Annuler builds nothing.
TEST_F(GenerateursDeFigures, TheSpiralsTwoColourChoicesExcludeEachOther) {
  const T_Param_Spirale avant = ppr.Rec_Param_Spirale;
  const std::int32_t n = actif().count();
  std::vector<std::string> etats;
  auto coches = [](HWND d) {
    return std::string(IsDlgButtonChecked(d, 202) == BST_CHECKED ? "202" : "-") +
           (IsDlgButtonChecked(d, 203) == BST_CHECKED ? "203" : "-");
  };
  avec_le_dialogue(617, [&](HWND d) {
    pomper();
    etats.push_back(coches(d));
    CheckDlgButton(d, 202, BST_CHECKED);
    SendMessageA(d, WM_COMMAND, 202, 0);
    etats.push_back(coches(d));
    CheckDlgButton(d, 203, BST_CHECKED);
    SendMessageA(d, WM_COMMAND, 203, 0);
    etats.push_back(coches(d));
    CheckDlgButton(d, 202, BST_CHECKED);
    SendMessageA(d, WM_COMMAND, 202, 0);
    etats.push_back(coches(d));
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(etats, (std::vector<std::string>{"--", "202-", "-203", "202-"}));
  EXPECT_EQ(actif().count(), n);
  ppr.Rec_Param_Spirale = avant;
}

}  // namespace
}  // namespace attributs
