// The drawing window's paint around its renderers: the drawing repaired
// before anything is drawn, what the shapes are handed during the paint
// and taken back after it, the time reported; and the marks every renderer
// shares (origin marker, window outline, alignment lines).

#include <gtest/gtest.h>

#include <cstdlib>  // abs
#include <fstream>
#include <string>
#include <memory>
#include <vector>

#include "framework/window_list.h"  // TListe_des_fenetres
#include "model/tforme_dessin.h"
#include "model/col_dessin.h"       // compteur_de_formes_peintes
#include "model/disque_window_base_globals.h"
#include "model/points.h"  // Tdeux_point
#include "model/view_mapping.h"
#include "foundation/marqueurs.h"  // demi_taille_point_controle, demi_taille_marqueur
#include "platform/win/test_api.h"
#include "support/canvas.h"
#include "support/echecs_dits.h"  // EchecsDits
#include "support/temp_folder.h"  // TempFolder
#include "view/aides_survol.h"
#include "view/console_fwd.h"
#include "view/disque_window_fixture.h"
#include "view/marques_de_la_vue.h"
#include "dialogs/ligne_d_etat_temoin.h"  // tests/dialogs

namespace {

// A square that notes what its paint was handed.
class Carre_temoin : public tforme_tab {
 public:
  using tforme_tab::tforme_tab;
  void paint(HDC dc, TRect* clip) override {
    liste_des_noms_pendant_la_peinture = liste_des_noms_de_points != nullptr;
    poignee_pendant_la_peinture = demi_taille_point_controle;
    marqueur_pendant_la_peinture = demi_taille_marqueur;
    tforme_tab::paint(dc, clip);
  }
  void rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force,
            std::uint32_t colour) override {
    poignee_pendant_la_peinture = demi_taille_point_controle;
    marqueur_pendant_la_peinture = demi_taille_marqueur;
    tforme_tab::rozo(bitmap, dc, g, clip, zoom, force, colour);
  }
  static inline bool liste_des_noms_pendant_la_peinture = false;
  static inline std::int32_t poignee_pendant_la_peinture = 0, marqueur_pendant_la_peinture = 0;
};

// A square whose anti-aliased paint takes the time it is given, on the
// clock the paint is timed with.
class Carre_lent : public tforme_tab {
 public:
  using tforme_tab::tforme_tab;
  void rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force,
            std::uint32_t colour) override {
    platform::advance_clock(duree);
    tforme_tab::rozo(bitmap, dc, g, clip, zoom, force, colour);
  }
  static inline DWORD duree = 0;
};

struct Rapport_console {
  static inline std::int32_t appels = 0, ms = -1, nombre = -1;
  static void noter(std::int32_t t, std::int32_t n) {
    ++appels;
    ms = t;
    nombre = n;
  }
};

class PeintureDeLaFenetre : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    platform::use_headless_backend();
    if (Window_list == nullptr) liste_ = std::make_unique<TListe_des_fenetres>();
    WNDCLASSA wc{};
    wc.lpfnWndProc = &DefWindowProcA;
    wc.lpszClassName = "Zizire_cadre_de_la_peinture";
    RegisterClassA(&wc);
    cadre_.hwindow = CreateWindowExA(0, wc.lpszClassName, "Zizire", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                                     nullptr, nullptr, nullptr);
    ASSERT_NE(cadre_.hwindow, nullptr);
    auto* d = fenetre.release();
    d->Creer_la_fenetre(&cadre_);
    ShowWindow(d->hwindow, SW_SHOW);
    fenetre.reset(d);
    trec_pref.bool_check_ne_pas_changer = -1;
    trec_pref.bool_radio_affichage_avec_crenelage = -1;  // the GDI renderer calls the shapes' paint
    trec_pref.bool_radio_affichage_anti_crenelage = 0;
    trec_pref.bool_radio_affichage_en_memoire = 0;
    fenetre->wmsg.zoom_coef = 0.2;
  }
  void TearDown() override {
    console_temps_d_affichage = nullptr;
    DestroyWindow(cadre_.hwindow);  // frees the drawing window's object with it
    fenetre.release();
    liste_.reset();
    FenetreTest::TearDown();
  }
  void peindre() {
    test_support::Toile toile(400, 300);
    PAINTSTRUCT ps{};
    fenetre->Paint(toile.dc(), ps);
  }
  tcol_plan& plan() { return *fenetre->wmsg.col_dessin; }
  std::unique_ptr<TListe_des_fenetres> liste_;
  TWinbase cadre_{nullptr};
};

TEST_F(PeintureDeLaFenetre, ADrawingWithoutLayersGetsCalque1) {
  plan().list_calque->Clear();
  ASSERT_EQ(plan().calque_actif(), nullptr);
  peindre();
  ASSERT_EQ(plan().compte_tout_les_plans(), 1);
  ASSERT_NE(plan().calque_actif(), nullptr);
  EXPECT_EQ(plan().calque_actif()->nom, "calque 1");
}

TEST_F(PeintureDeLaFenetre, ASelectionLongerThanTheLayerIsEmptied) {
  TCalque* c = plan().calque(0);
  c->metalist::insert(document::carre(1000, 1000, 500));
  TForme* partie = document::carre(3000, 1000, 500);
  c->metalist::insert(partie);
  c->ajoute_l_index_i_ssi_il_ny_est_pas(0);
  c->ajoute_l_index_i_ssi_il_ny_est_pas(1);
  c->list->Extract(partie);  // still selected, no longer in the layer
  ASSERT_LT(c->count(), c->count_sel());
  peindre();
  EXPECT_EQ(c->count_sel(), 0);
  delete partie;
}

TEST_F(PeintureDeLaFenetre, ShapesGetThePointNameListOnlyDuringThePaintAndAreCounted) {
  TCalque* c = plan().calque(0);
  c->metalist::insert(document::carre<Carre_temoin>(1000, 1000, 500));
  c->metalist::insert(document::carre(2000, 1000, 500));
  c->metalist::insert(document::carre(500000, 500000, 500));  // far outside the view
  Carre_temoin::liste_des_noms_pendant_la_peinture = false;
  tcol_dessin_main::compteur_de_formes_peintes = 99;
  peindre();
  EXPECT_TRUE(Carre_temoin::liste_des_noms_pendant_la_peinture);
  EXPECT_EQ(liste_des_noms_de_points, nullptr);
  EXPECT_EQ(tcol_dessin_main::compteur_de_formes_peintes.load(), 2);
}

TEST_F(PeintureDeLaFenetre, TheConsoleGetsThePaintTimeAndTheElementCount) {
  plan().calque(0)->metalist::insert(document::carre(1000, 1000, 500));
  plan().calque(0)->metalist::insert(document::carre(2000, 1000, 500));
  Rapport_console::appels = 0;
  console_temps_d_affichage = &Rapport_console::noter;
  peindre();
  EXPECT_EQ(Rapport_console::appels, 1);
  EXPECT_GE(Rapport_console::ms, 0);
  EXPECT_EQ(Rapport_console::nombre, 2);
  // The 3D view paints nothing and reports nothing.
  fenetre->visualisation_Window_3D = true;
  peindre();
  fenetre->visualisation_Window_3D = false;
  EXPECT_EQ(Rapport_console::appels, 1);
}

// A GDI+ paint of a second or more makes the next paints progressive and
// says so; a quicker one makes them cached again; "Ne pas changer" keeps
// the display as it is, without a word. (The quick case stays well under
// the second: a wait of the paint that times out on a loaded machine moves
// the virtual clock on too.)
TEST_F(PeintureDeLaFenetre, AGdiPlusPaintOfASecondOrMoreTurnsProgressiveDisplayOn) {
  trec_pref.bool_radio_affichage_avec_crenelage = 0;
  trec_pref.bool_radio_affichage_anti_crenelage = -1;
  // One band: the square's time is spent once, not once in each band.
  trec_pref.bool_check_utilisation_monocoeur = -1;
  plan().calque(0)->metalist::insert(document::carre<Carre_lent>(0, 0, 10000));
  const struct {
    LongBool ne_pas_changer, progressif_avant;
    DWORD ms;
    bool progressif_apres, dit;
  } cas[] = {{0, 0, 500, false, false},  {0, 0, 1000, true, true},  {0, -1, 5, false, false},
             {-1, 0, 2000, false, false}, {-1, -1, 5, true, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.ms) + " ms" + (c.ne_pas_changer ? ", Ne pas changer" : ""));
    LigneDEtatTemoin temoin;
    trec_pref.bool_check_ne_pas_changer = c.ne_pas_changer;
    trec_pref.bool_radio_Affichage_progressif = c.progressif_avant;
    trec_pref.bool_radio_Affichage_dans_un_cache = c.progressif_avant ? 0 : -1;
    Carre_lent::duree = c.ms;
    peindre();
    EXPECT_EQ(trec_pref.bool_radio_Affichage_progressif != 0, c.progressif_apres);
    EXPECT_EQ(trec_pref.bool_radio_Affichage_dans_un_cache != 0, !c.progressif_apres);
    ASSERT_EQ(temoin.ligne.messages.size(), c.dit ? 1u : 0u);
    if (c.dit) {
      EXPECT_EQ(temoin.ligne.messages[0].texte,
                "Votre dessin est représenté avec un temps de latence supérieur à une seconde");
      EXPECT_EQ(temoin.ligne.messages[0].duree, 5000);
      EXPECT_EQ(temoin.ligne.messages[0].couleur, 255u);
    }
  }
  Carre_lent::duree = 0;
}

// A path whose texture picture cannot be loaded is stroked plain, and the
// user is told once per texture file, with the file and why, however often
// the drawing is repainted.
TEST_F(PeintureDeLaFenetre, ATextureThatCannotBeLoadedIsSaidOncePerFile) {
  trec_pref.bool_radio_affichage_avec_crenelage = 0;
  trec_pref.bool_radio_affichage_anti_crenelage = -1;
  trec_pref.bool_check_utilisation_monocoeur = -1;
  test_support::TempFolder dossier("texture-illisible");
  auto fichier = [&](const std::string& nom) {
    const std::string chemin = dossier.path() + "/" + nom;
    std::ofstream(chemin) << "pas une image";
    return chemin;
  };
  const std::string a = fichier("a.bmp"), b = fichier("b.png");
  auto chemin = [&](std::int32_t y, const std::string& texture) {
    auto* f = new Tforme_dessin(0, y);
    f->Get_elements()->FreeAll();
    f->Get_elements()->add_point_zero();
    f->Get_elements()->add_ligne(8000, 0);
    f->epaisseur = f->epaisseur_went = 100;
    f->texture = texture;
    f->calcul();
    return f;
  };
  plan().calque(0)->metalist::insert(chemin(1000, a));
  plan().calque(0)->metalist::insert(chemin(3000, a));
  const test_support::EchecsDits dits;
  peindre();
  peindre();
  ASSERT_EQ(dits.tous().size(), 1u) << dits.ensemble();
  EXPECT_EQ(dits.tous()[0], "La texture « " + a + " » ne peut être dessinée : format d'image inconnu");
  plan().calque(0)->metalist::insert(chemin(5000, b));
  peindre();
  ASSERT_EQ(dits.tous().size(), 2u) << dits.ensemble();
  EXPECT_NE(dits.tous()[1].find(b), std::string::npos) << dits.tous()[1];
}

// In the GDI+ paint each element of a selection of two to 101 carries its
// corner marks; a selection of 102 carries none. The elements beyond the
// first two are hidden copies of the first: the selection's frame stays
// the same, and their marks fall on the first square's.
TEST_F(PeintureDeLaFenetre, GdiPlusCornerMarksOnlyForTwoTo101SelectedElements) {
  trec_pref.bool_radio_affichage_avec_crenelage = 0;
  trec_pref.bool_radio_affichage_anti_crenelage = -1;
  TCalque* c = plan().calque(0);
  c->metalist::insert(document::carre(1500, 1500, 3000, 0x00C000));  // pixels 20 to 60 at zoom 0.2
  c->metalist::insert(document::carre(9000, 9000, 3000, 0x00C000));  // pixels 120 to 160
  for (int i = 0; i < 100; ++i) {
    auto* f = document::carre(1500, 1500, 3000, 0x00C000);
    f->visible = 0;
    c->metalist::insert(f);
  }
  const auto image = [&](int n) {
    c->vide_selection();
    for (int i = 0; i < n; ++i) c->addindex(i);
    test_support::Toile toile(400, 300);
    PAINTSTRUCT ps{};
    fenetre->Paint(toile.dc(), ps);
    return toile.pixels();
  };
  // Where a square's corner marks lie: their legs are 200 twips, under 3 pixels.
  const auto pres_d_un_coin = [](int x, int y, int a, int b) {
    for (int cx : {a, b})
      for (int cy : {a, b})
        if (std::abs(x - cx) <= 4 && std::abs(y - cy) <= 4) return true;
    return false;
  };
  const std::vector<std::uint32_t> deux = image(2), cent_un = image(101), cent_deux = image(102);
  int second_101 = 0, second_102 = 0, ailleurs = 0;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) {
      const std::size_t k = std::size_t(y * 400 + x);
      const bool premier = pres_d_un_coin(x, y, 20, 60), second = pres_d_un_coin(x, y, 120, 160);
      if (second) {
        second_101 += cent_un[k] != deux[k];
        second_102 += cent_deux[k] != deux[k];
      } else if (!premier) {
        ailleurs += (cent_un[k] != deux[k]) + (cent_deux[k] != deux[k]);
      }
    }
  EXPECT_EQ(second_101, 0) << "the second square keeps its marks with 101 selected";
  EXPECT_GT(second_102, 8) << "the second square keeps its marks with 102 selected";
  EXPECT_EQ(ailleurs, 0);
}

TEST_F(PeintureDeLaFenetre, EveryPaintSetsTheHandleSizesForTheZoomAndTheCentreHandleFollows) {
  trec_pref.edit_taille_point_controle = 16;
  TForme* f = document::carre<Carre_temoin>(0, 0, 10000);
  plan().calque(0)->metalist::insert(f);
  double d = 0;
  const TPoint pres_du_centre{5000 + 200, 5000};
  // {zoom, hit half-side, marker half-size}: 16 pixels of 1440 / 96 / zoom
  // twips, five sixteenths and one half of it.
  const struct {
    double zoom;
    std::int32_t poignee, marqueur;
    bool centre;
  } cas[] = {{0.2, 375, 600, true}, {1.0, 75, 120, false}, {0.5, 150, 240, false}};
  for (const auto& c : cas) {
    fenetre->wmsg.zoom_coef = c.zoom;
    peindre();
    // GDI draws the markers in twips, as the hit tests after the paint read them.
    EXPECT_EQ(Carre_temoin::poignee_pendant_la_peinture, c.poignee) << c.zoom;
    EXPECT_EQ(Carre_temoin::marqueur_pendant_la_peinture, c.marqueur) << c.zoom;
    EXPECT_EQ(demi_taille_point_controle, c.poignee) << c.zoom;
    EXPECT_EQ(f->Sur_selection(pres_du_centre, outil_fleche, d) == Tsur_le_centre, c.centre) << c.zoom;
  }
  // GDI+ draws them in pixels, whatever the zoom; twips again after the paint.
  trec_pref.bool_radio_affichage_avec_crenelage = 0;
  trec_pref.bool_radio_affichage_anti_crenelage = -1;
  peindre();
  EXPECT_EQ(Carre_temoin::poignee_pendant_la_peinture, 5);
  EXPECT_EQ(Carre_temoin::marqueur_pendant_la_peinture, 8);
  EXPECT_EQ(demi_taille_point_controle, 150);
}

// ---- the shared marks, on a canvas in device pixels ----

TEST(MarquesDeLaVue, OriginMarkerCrossInTheInversePageColourEndedByBlueAndRedTriangles) {
  test_support::Toile toile(100, 100, RGB(255, 255, 255));
  const std::int32_t avant = taille_poignee_2;
  Paint_origine(toile.dc(), TPoint{50, 50}, RGB(255, 255, 255), 5);
  EXPECT_EQ(taille_poignee_2, 10);
  taille_poignee_2 = avant;
  EXPECT_EQ(toile.at(60, 50), RGB(0, 0, 0));      // the arm, white inverted
  EXPECT_EQ(toile.at(50, 41), RGB(0, 0, 0));
  EXPECT_EQ(toile.at(67, 50), RGB(0, 0, 255));    // +x
  EXPECT_EQ(toile.at(50, 67), RGB(0, 0, 255));    // +y
  EXPECT_EQ(toile.at(33, 50), RGB(255, 0, 0));    // -x
  EXPECT_EQ(toile.at(50, 33), RGB(255, 0, 0));    // -y
  EXPECT_EQ(toile.at(75, 50), RGB(255, 255, 255));  // the arms end at 4h
  EXPECT_EQ(toile.at(60, 60), RGB(255, 255, 255));
}

TEST(MarquesDeLaVue, WindowOutlineOnTheClientEdgeInDevicePixels) {
  test_support::Toile toile(60, 40, RGB(255, 255, 255));
  SetMapMode(toile.dc(), MM_ANISOTROPIC);
  SetWindowExtEx(toile.dc(), 10, 10, nullptr);
  SetViewportOrgEx(toile.dc(), 7, 7, nullptr);
  Afficher_le_rectangle_de_la_fenetre(toile.dc(), TRect{0, 0, 60, 40});
  EXPECT_EQ(GetMapMode(toile.dc()), MM_TEXT);
  for (const POINT p : {POINT{0, 0}, POINT{59, 20}, POINT{30, 39}, POINT{0, 39}}) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    EXPECT_EQ(toile.at(p.x, p.y), RGB(0, 0, 0));
  }
  EXPECT_EQ(toile.at(30, 20), RGB(255, 255, 255));
}

// Two segments on one line: the shorter lies on top in the first colour,
// the longer shows beyond it in the second.
TEST(MarquesDeLaVue, AlignmentLinesLongestFirstShortestOnTopColouredInLengthOrder) {
  metalist& liste = liste_des_correspondances();
  liste.FreeAll();
  auto segment = [](std::int32_t x1, std::int32_t x2) { return new Tdeux_point(x1, 150, x2, 150); };
  liste.insert(segment(0, 1500));   // pixels 0..100 at 15 twips a pixel
  liste.insert(segment(150, 450));  // pixels 10..30
  test_support::Toile toile(120, 30, RGB(255, 255, 255));
  Pour_tracer_les_lignes_de_correspondances(toile.dc(), TPoint{0, 0}, 1.0);
  // Scrolled by (10, 5) pixels, the lines stay on the points they join.
  test_support::Toile defilee(120, 30, RGB(255, 255, 255));
  Pour_tracer_les_lignes_de_correspondances(defilee.dc(), TPoint{10, 5}, 1.0);
  liste.FreeAll();
  ASSERT_NE(Trouver_une_couleur_selon_la_correspondance(0), Trouver_une_couleur_selon_la_correspondance(1));
  EXPECT_EQ(toile.at(20, 10), Trouver_une_couleur_selon_la_correspondance(0));
  EXPECT_EQ(toile.at(80, 10), Trouver_une_couleur_selon_la_correspondance(1));
  EXPECT_EQ(defilee.at(10, 5), Trouver_une_couleur_selon_la_correspondance(0));
  EXPECT_EQ(defilee.at(70, 5), Trouver_une_couleur_selon_la_correspondance(1));
  EXPECT_EQ(defilee.at(70, 10), RGB(255, 255, 255));
}

}  // namespace
