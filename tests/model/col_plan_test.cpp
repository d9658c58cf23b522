// The drawing and its layers: the first layer, layers made when the active
// one cannot be found, empty layers removed, clones; the selection over
// layers; several layers painted in GDI, GDI+ and the own renderer
// (tests/data/model/col_plan_*.png: GDI exact, the others within a stated
// tolerance), the active layer alone and outline layers included; the frame
// search and move of everything with one worker per layer.

#include <gtest/gtest.h>

#include <cstring>  // strcpy
#include <memory>
#include <string>

#include "col_plan_fixture.h"
#include "foundation/u_fast_bitmap_db.h"
#include "model/col_plan.h"
#include "model/col_plan_points.h"
#include "model/mesure_du_dessin.h"
#include "model/noeuds_chemin.h"  // TestNode::relational_name
#include "model/trectangle.h"     // outil_fleche
#include "foundation/k_derodez.h"  // unite_affichage
#include "foundation/taille_doc_state.h"  // Rec_Taille_doc_partage
#include "model/tforme_dessin.h"
#include "model/wformes2.h"  // tforme_groupe
#include "model/tforme_textes.h"  // tforme_text
#include "model/o_tabpt.h"
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"
#include "support/canvas.h"
#include "shell/wmain.h"
#include "model/disque_window_base_globals.h"
#include "model/positionnement_fwd.h"

namespace {

std::string r4(const TRect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," + std::to_string(r.bottom);
}

using document::carre;
using document::DocumentTest;

class Dessin : public DocumentTest {};

TEST_F(Dessin, NewDrawingHasOneVisibleActiveLayerCalque) {
  tcol_plan d;
  ASSERT_EQ(d.compte_tout_les_plans(), 1);
  EXPECT_EQ(d.calque(0)->nom, "Calque");
  EXPECT_EQ(d.calque(0)->visible, 1);
  EXPECT_EQ(d.calque_actif(), d.calque(0));
  EXPECT_EQ(d.table_couleur[2][1], 0x0675f9u);
  EXPECT_EQ(d.annuler_liste->count(), 0);
  EXPECT_EQ(d.annuler_liste->current_position, -1);
}

// The control-point summary: no plural below two points, the visible part
// only when a hidden layer holds some.
TEST_F(Dessin, TheControlPointSummaryCountsVisiblePointsApart) {
  // A closed triangle: its closing node is no control point.
  auto triangle = [] {
    auto* d = new Tforme_dessin(0, 0);
    d->elements->add_ligne(100, 0);
    d->elements->add_ligne(0, 100);
    d->elements->add_poly();
    d->calcul();
    return d;
  };
  tcol_plan d;
  EXPECT_EQ(donne_compte_le_nombre_de_point(d), "Nombre de point de contrôle rencontré = 0");
  d.Add(triangle());
  std::int32_t visibles = 0;
  const std::int32_t n = compte_le_nombre_de_point(d, visibles);
  ASSERT_GE(n, 2);
  EXPECT_EQ(n, d.compte_le_nombre_de_point());
  EXPECT_EQ(visibles, n);
  const std::string total = std::to_string(n);
  EXPECT_EQ(donne_compte_le_nombre_de_point(d), "Nombre de points de contrôles rencontrés = " + total);
  auto* cache = new TCalque("Caché");
  cache->visible = 0;
  cache->metalist::insert(triangle());
  d.list_calque->Add(cache);
  EXPECT_EQ(donne_compte_le_nombre_de_point(d),
            "Nombre de points de contrôles rencontrés = " + std::to_string(2 * n) + " visibles = " + total);
}

TEST_F(Dessin, AddingPastTheLastLayerMakesCalqueThree) {
  tcol_plan d;
  d.list_calque->Add(new TCalque("Deux"));
  d.index_actif = 5;
  d.Add(carre(0, 0, 10));
  ASSERT_EQ(d.compte_tout_les_plans(), 3);
  EXPECT_EQ(d.calque(2)->nom, "Calque 3");
  EXPECT_EQ(d.index_actif, 2);
  EXPECT_EQ(d.calque(2)->count(), 1);
}

TEST_F(Dessin, RemovingEmptyLayersMayLeaveNone) {
  tcol_plan d;
  d.list_calque->Add(new TCalque("Deux"));
  // A layer holding only absent entries is as empty.
  d.calque(1)->metalist::insert(nullptr);
  d.calque(1)->metalist::insert(nullptr);
  d.Supprimer_les_calques_vides();
  EXPECT_EQ(d.compte_tout_les_plans(), 0);
  EXPECT_EQ(d.calque_actif(), nullptr);
  d.Add(carre(0, 0, 10));
  ASSERT_EQ(d.compte_tout_les_plans(), 1);
  EXPECT_EQ(d.calque(0)->nom, "Calque 1");
}

TEST_F(Dessin, LayerCloneKeepsNameAndVisibilityOnly) {
  TCalque c("Plan é");
  c.visible = 2;
  c.minz = 5;
  c.maxz = 50;
  c.color_by_layer = 0xFF;
  c.metalist::insert(carre(0, 0, 10));
  std::unique_ptr<node> copie(c.Clone());
  auto* k = dynamic_cast<TCalque*>(copie.get());
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->nom, "Plan é");
  EXPECT_EQ(k->visible, 2);
  EXPECT_EQ(k->minz, 0);
  EXPECT_EQ(k->maxz, 0);
  EXPECT_EQ(k->color_by_layer, 0u);
  EXPECT_EQ(k->count(), 1);
  EXPECT_NE(k->at(0), c.at(0));
}

// The frame of a multiple selection (the arrow tool's centre mark) takes a
// group at its members' frame, even when the group's own frame lags behind.
TEST_F(Dessin, TheSelectionsWidenedFrameTakesAGroupAtItsMembers) {
  tcol_plan d;
  TCalque* c = d.calque(0);
  auto* groupe = new tforme_groupe(0, 0, 0, 0);
  groupe->epaisseur = groupe->epaisseur_went = groupe->epaisseur_seconde = groupe->bordure = 0;
  groupe->groupe->insert(document::carre(1000, 1200, 1000));
  c->metalist::insert(groupe);
  c->metalist::insert(document::carre(5000, 5000, 500));
  c->tout_selectionner();
  TRect r{};
  c->Get_the_min_max_extend_plane_of_the_selection(r);
  EXPECT_EQ(r.left, 1000);
  EXPECT_EQ(r.top, 1200);
  EXPECT_EQ(r.right, 5500);
  EXPECT_EQ(r.bottom, 5500);
}

TEST_F(Dessin, ClickOverLayersLeavesTheTopmostHitSelectedAndActive) {
  tcol_plan d;
  d.calque(0)->metalist::insert(carre(0, 0, 100));
  auto* haut = new TCalque("Haut");
  haut->metalist::insert(carre(50, 50, 100));
  d.list_calque->Add(haut);
  auto* cache = new TCalque("Caché");
  cache->visible = 0;
  cache->metalist::insert(carre(0, 0, 200));
  d.list_calque->Add(cache);
  EXPECT_TRUE(d.is_selection(TPoint{75, 75}, false));
  EXPECT_EQ(d.index_actif, 1);
  EXPECT_EQ(haut->count_sel(), 1);
  EXPECT_EQ(d.calque(0)->count_sel(), 0);
  EXPECT_TRUE(d.is_selection(TPoint{10, 10}, false));
  EXPECT_EQ(d.index_actif, 0);
  EXPECT_EQ(haut->count_sel(), 0);
  EXPECT_FALSE(d.is_selection(TPoint{190, 190}, false));  // only the hidden layer is there
  // A pick on nothing starts an empty selection; with Shift (add) it keeps it.
  d.calque(0)->addindex(0);
  EXPECT_FALSE(d.is_selection(TPoint{500, 500}, true));
  EXPECT_EQ(d.calque(0)->count_sel(), 1);
  EXPECT_FALSE(d.is_selection(TPoint{500, 500}, false));
  EXPECT_EQ(d.calque(0)->count_sel(), 0);
  // The same on the active layer alone.
  d.index_actif = 0;
  d.calque(0)->addindex(0);
  EXPECT_FALSE(d.is_selection(TPoint{500, 500}, false, false));
  EXPECT_EQ(d.calque(0)->count_sel(), 0);
}

// The measure a click hands to the drawing window: the distance in the
// display unit, then the name of the node under the point.
TEST_F(Dessin, ClickSelectionShowsItsMeasureInTheDisplayUnitWithTheNodeName) {
  static std::string vu;
  static std::int32_t largeur = 0;
  afficher_la_mesure_du_dessin = [](const std::string& t) { vu = t; };
  largeur_de_la_fenetre_de_dessin = [] { return largeur; };
  const t_coordonne unite = unite_affichage;
  const std::int32_t page = Rec_Taille_doc_partage.taille_ecran.x;
  TCalque c("Calque");
  auto* r = Tforme_dessin::create_rectangle(1440, 1440, 1440, 1440);
  std::strcpy(r->elements->noeud(1)->relational_name, "coin");
  c.metalist::insert(r);
  const TPoint coin{2880, 1440}, dedans{2160, 2160};
  unite_affichage = TCorrd_Centimetre;
  EXPECT_TRUE(c.is_selection(dedans, false));
  EXPECT_EQ(c.count_sel(), 1);
  // Inside the filled shape the hit gives no distance: "infinite", no node.
  EXPECT_EQ(vu.rfind("infinite ", 0), 0u) << vu;
  Rec_Taille_doc_partage.taille_ecran.x = 14400;
  const struct {
    t_coordonne unite;
    const char* texte;
  } cas[] = {{TCorrd_Centimetre, "Distance = 25.4000 mm coin"},
             {TCorrd_Metre, "Distance = 0.0254 M\xC3\xA8tre coin"},
             {TCorrd_Twips, "Distance = 1440 Twips coin"},
             {TCorrd_Pouce, "Distance = 1.0000 Pouce Anglais coin"},
             {TCorrd_Pourcent, "Distance = 10.0 % coin"}};  // of the page width: one path selected
  for (const auto& k : cas) {
    unite_affichage = k.unite;
    EXPECT_EQ(texte_de_la_mesure(c, coin, 1440.0), k.texte);
  }
  EXPECT_EQ(texte_de_la_mesure(c, TPoint{2000, 2000}, 1e36).rfind("infinite ", 0), 0u);
  // Hovering the lone selected element tells its distance only in a wide window.
  unite_affichage = TCorrd_Centimetre;
  vu.clear();
  largeur = 1679;
  c.sur_selection(dedans, outil_fleche);
  EXPECT_EQ(vu, "");
  largeur = 1680;
  c.sur_selection(dedans, outil_fleche);
  EXPECT_EQ(vu.rfind("Distance = ", 0), 0u) << vu;
  unite_affichage = unite;
  Rec_Taille_doc_partage.taille_ecran.x = page;
  afficher_la_mesure_du_dessin = nullptr;
  largeur_de_la_fenetre_de_dessin = nullptr;
}

TEST_F(Dessin, FrameAndMoveOfEverythingOverWorkers) {
  for (bool mono : {true, false}) {
    SCOPED_TRACE(mono ? "single core" : "one worker per layer");
    processeurs(3);
    if (mono) trec_pref.bool_check_utilisation_monocoeur = -1;
    tcol_plan d;
    d.calque(0)->metalist::insert(carre(0, 0, 10));
    d.list_calque->Add(new TCalque("b"));
    d.calque(1)->metalist::insert(carre(100, 50, 10));
    d.list_calque->Add(new TCalque("c"));
    d.calque(2)->metalist::insert(carre(-40, 300, 10));
    d.rect_select->rect = TRect{-5000, -5000, 5000, 5000};  // an earlier, larger frame
    bool trouve = false;
    d.cherche_le_cadre_de_tout_les_cadres(trouve);
    EXPECT_TRUE(trouve);
    EXPECT_EQ(r4(d.rect_select->rect), "-40,0,110,310");
    EXPECT_EQ(bandes_de_la_derniere_repartition.size(), mono ? 0u : 3u);
    d.Deplace_tout(10, 20);
    EXPECT_EQ(bandes_de_la_derniere_repartition.size(), mono ? 0u : 3u);
    TRect r;
    d.Cherche_le_cadre_de_tout_les_plans(r);
    EXPECT_EQ(r4(r), "-30,20,120,330");
  }
}

// A text whose frame is filled reaches its frame's overflow (in mm): the
// frame of the whole drawing takes it, or a zoom on everything cuts it.
TEST_F(Dessin, FrameOfEverythingTakesATextsFilledFrame) {
  for (bool fond : {false, true}) {
    SCOPED_TRACE(fond);
    tcol_plan d;
    auto* t = new tforme_text(0, 0);
    t->af.raf.texte = "A";
    t->af.raf.fond_du_cadre = fond;
    t->af.raf.int_value_de_debordement = 2;  // mm: 113 twips
    t->calcul();
    const TRect lettres = t->rect;
    d.calque(0)->metalist::insert(t);
    bool trouve = false;
    d.cherche_le_cadre_de_tout_les_cadres(trouve);
    const std::int32_t m = fond ? 113 : 0;
    EXPECT_EQ(r4(d.rect_select->rect), r4(TRect{lettres.left - m, lettres.top - m, lettres.right + m, lettres.bottom + m}));
  }
}

// The frame search of the selection tells the positioning window, when one
// is open, its time and how it ran, and marks the window's next text.
TEST_F(Dessin, TheSelectionFrameSearchReportsHowItRan) {
  processeurs(3);
  std::string vu;
  positionnement_chaine = [&vu](const std::string& t) { vu = t; };
  struct Cas {
    std::int32_t choisis;
    const char* genre;
  } const cas[] = {{0, " vide"}, {5, "Monocore"}, {400, "MultiCore:3"}};
  for (const Cas& c : cas) {
    TCalque l("l");
    for (std::int32_t i = 0; i < 400; ++i) l.metalist::insert(carre(i, 0, 10));
    for (std::int32_t i = 0; i < c.choisis; ++i) l.addindex(i);
    vu.clear();
    chrono_du_cadre_affiche = false;
    l.cherche_le_cadre();
    EXPECT_EQ(vu.rfind("Cadre ", 0), 0u) << vu;
    EXPECT_NE(vu.find(" ms "), std::string::npos) << vu;
    EXPECT_TRUE(vu.ends_with(c.genre)) << vu;
    EXPECT_TRUE(chrono_du_cadre_affiche) << c.genre;
    if (c.choisis > 0) EXPECT_EQ(r4(l.rect_select->rect), "0,0," + std::to_string(c.choisis + 9) + ",10");
  }
  positionnement_chaine = nullptr;
  chrono_du_cadre_affiche = false;
  TCalque seul("s");
  seul.cherche_le_cadre();  // no positioning window: nothing marked
  EXPECT_FALSE(chrono_du_cadre_affiche);
}

// ---- painting

// Three layers: a blue square, an orange square over it (visibility 2, an
// outline layer) and a hidden green one; the middle one is active.
std::unique_ptr<tcol_plan> scene() {
  auto d = std::make_unique<tcol_plan>();
  d->calque(0)->metalist::insert(carre(10, 10, 60, RGB(60, 90, 220)));
  auto* contour = new TCalque("Contour");
  contour->visible = 2;
  contour->metalist::insert(carre(40, 30, 60, RGB(250, 150, 30)));
  d->list_calque->Add(contour);
  auto* cache = new TCalque("Caché");
  cache->visible = 0;
  cache->metalist::insert(carre(20, 60, 30, RGB(0, 200, 0)));
  d->list_calque->Add(cache);
  d->index_actif = 1;
  return d;
}

class DessinPeint : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    platform::use_headless_backend();
    video_inverse = false;
    peinture_progressive = 0;
  }
};

TEST_F(DessinPeint, GdiPaintsEveryVisibleLayerAndTheActiveLayerAlone) {
  auto d = scene();
  test_support::Toile toile(120, 110);
  d->paint(toile.dc(), nullptr, nullptr);
  EXPECT_EQ(toile.at(20, 20), RGB(60, 90, 220));    // filled layer
  EXPECT_EQ(toile.at(80, 80), RGB(255, 255, 255));  // the outline layer is not filled
  EXPECT_EQ(toile.at(30, 80), RGB(255, 255, 255));  // the hidden layer is not painted
  test_support::expect_golden(toile.surface(), "model/col_plan_gdi");

  d->visible_actif = true;
  test_support::Toile seul(120, 110);
  d->paint(seul.dc(), nullptr, nullptr);
  EXPECT_EQ(seul.at(20, 20), RGB(255, 255, 255));
  EXPECT_EQ(seul.at(40, 60), RGB(0, 0, 0));  // the active layer's outline
  EXPECT_FALSE(rendu_complet);               // put back after painting
}

TEST_F(DessinPeint, GdiPlusAndOwnRendererPaintTheSameLayers) {
  auto d = scene();
  {
    test_support::ToileOptions o;
    o.gdiplus = test_support::ToileOptions::GdiPlus::lisse;
    test_support::Toile toile(120, 110, o);
    TRect clip{0, 0, 120, 110};
    d->rozo(nullptr, toile.dc(), toile.g(), &clip, 1.0f, nullptr);
    test_support::expect_golden(toile.surface(), "model/col_plan_gdiplus",
                                test_support::antialiased(24, 2, 120, 110));  // antialiased edges only
  }
  {
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetPixelFormat(pf32bit);
    bmp->SetSize(120, 110);
    Tdbbitmap db(bmp.get());
    db.FillRectangle(0, 0, 119, 109, RGB(255, 255, 255));
    TRect zone{0, 0, 119, 109};
    d->Zorid(&db, nullptr, &zone, &zone, 1.0);
    platform::Surface s(120, 110);
    for (int y = 0; y < 110; ++y)
      for (int x = 0; x < 120; ++x) {
        const COLORREF c = db.Getpixel(x, y);
        s.set(x, y, (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c));
      }
    test_support::expect_golden(s, "model/col_plan_zorid",
                                test_support::antialiased(2, 1, 120, 110));  // blended edges round apart
  }
}

}  // namespace

namespace {

TEST_F(Dessin, GroupCountOfTheDrawingSumsEveryLayer) {
  tcol_plan d;
  for (int i = 0; i < 5; ++i) d.Add(carre(i * 20, 0, 10));
  d.list_calque->Add(new TCalque("Deux"));
  d.index_actif = 1;
  for (int i = 0; i < 3; ++i) d.Add(carre(i * 20, 40, 10));
  EXPECT_EQ(d.compte_tout_les_plans(), 2);
  EXPECT_EQ(d.Compte_tout(false), 8);
  // An element counts 1 of its own.
  EXPECT_EQ(d.Compte_tout_les_groupes(), 8);
}

// The history and the Undo item show a step's label on one line: a text
// of the string table that ends with a line break (1980, the picture
// noise's) labels its step without it.
TEST_F(Dessin, AnUndoStepLabelledByATextEndingInALineBreakIsOneLine) {
  tcol_plan d;
  d.Annul_Action(1980, TK_Pas_d_indication_du_temps);
  ASSERT_EQ(d.annuler_liste->count(), 1);
  const std::string& nom = d.annuler_liste->at(0)->ce_nom_de_l_element_annuler;
  EXPECT_NE(nom.find("Neige artificiel"), std::string::npos) << nom;
  EXPECT_EQ(nom.find_first_of("\r\n"), std::string::npos) << nom;
}

}  // namespace
