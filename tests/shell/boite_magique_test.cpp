// The magic box: which entries each selection gets, in which order, and
// how the box is shown (or not) by command 819.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/installer_les_dialogues.h"
#include "model/tformedk.h"
#include "platform/gdi/gdi.h"
#include "platform/win/menus.h"
#include "foundation/trec_pref.h"  // the menu preferences
#include "foundation/unit_initialisation.h"  // bitmaps_boite_magique
#include "platform/win/resources.h"  // LoadBitmapA
#include "view/boite_magique.h"
#include "view/disque_window_figures_fixture.h"

namespace {

using G = Tgenre_d_entree;

bool toutes(std::int32_t) { return true; }

// The entries as "id" for commands, "[texte]" for captions, "-" for
// separators and "{texte}" for a sub-menu (its entries follow it, then "}").
std::vector<std::string> lire(const std::vector<Tentree_de_la_boite>& entrees) {
  std::vector<std::string> r;
  for (const auto& e : entrees) {
    if (e.genre == G::commande) r.push_back(std::to_string(e.id));
    if (e.genre == G::legende) r.push_back("[" + e.texte + "]");
    if (e.genre == G::separateur) r.push_back("-");
    if (e.genre == G::sous_menu) {
      r.push_back("{" + e.texte + "}");
      for (const auto& s : lire(e.sous_menu)) r.push_back(s);
      r.push_back("}");
    }
  }
  return r;
}

std::vector<std::string> ids(std::initializer_list<const char*> l) { return {l.begin(), l.end()}; }

class BoiteMagiqueTest : public figures::FiguresTest {
 protected:
  std::vector<std::string> boite(bool aide = false) {
    return lire(Entrees_de_la_boite_magique(&calque(), toutes, aide));
  }
  Tforme_dessin* cercle(std::int32_t x, std::int32_t y, std::int32_t r) {
    auto* d = new Tforme_dessin(x, y);
    d->elements->add_cercle(r);
    d->calcul();
    calque().metalist::insert(d);
    calque().addindex(calque().count() - 1);
    return d;
  }
};

const std::vector<std::string> kCercle9 = {
    "824", "825", "9926", "826", "{Positionner le rayon ou le diamètre}", "71", "70", "69", "68", "36", "-", "9970",
    "-", "9971", "}", "9647", "9648", "9913", "9914", "9915", "9916", "9917",
    "{Tracer un nouveau cercle inclus : un anneau}", "9628", "9629", "9630", "9631", "9632", "9633", "9634", "9635",
    "9636", "-", "9637", "}", "9626", "10110", "9638", "9980", "[Cette figure represente un Cercle]"};

TEST_F(BoiteMagiqueTest, UnCercleDonneSesEntreesEtSesLegendes) {
  cercle(5000, 5000, 1000);
  std::vector<std::string> attendu = {"9910", "9954", "9699", "9695", "9697", "9952", "9902", "9675", "9676",
                                      "[Cercle]"};
  attendu.insert(attendu.end(), kCercle9.begin(), kCercle9.end());
  EXPECT_EQ(boite(), attendu);
}

TEST_F(BoiteMagiqueTest, UneDroiteDonneSesEntreesDeSegment) {
  chemin(1000, 1000, {{800, 0}});
  EXPECT_EQ(boite(), ids({"9910", "9954", "9698", "9901", "9906", "9908", "9675", "9676", "[Segment]", "630", "831",
                          "821", "827", "9680", "9681", "9682", "9683", "9962", "9909", "828", "885",
                          "[Cette figure represente un Segment]"}));
}

TEST_F(BoiteMagiqueTest, UnPointSeulNOffreNiRotationNiCentre) {
  auto* p = new Tforme_dessin(3000, 3000);
  p->calcul();
  calque().metalist::insert(p);
  calque().addindex(0);
  EXPECT_EQ(boite(), ids({"9953", "9955", "[Cette figure represente un Polygone]"}));
}

TEST_F(BoiteMagiqueTest, UneFormeParametriqueSeuleNeDonneRien) {
  calque().metalist::insert(new tformedk(0, 0, 1000, 0, false));
  calque().addindex(0);
  EXPECT_TRUE(boite().empty());
  EXPECT_TRUE(boite(true).empty());
}

TEST_F(BoiteMagiqueTest, EnModeAideLaBoiteFinitParSonAide) {
  chemin(1000, 1000, {{800, 0}});
  const auto b = boite(true);
  ASSERT_GE(b.size(), 3u);
  EXPECT_EQ(b[b.size() - 2], "-");
  EXPECT_EQ(b.back(), "843");
  EXPECT_EQ(b.front(), "9910");
}

// Two horizontal two-node paths, left to right: the text of 9956 follows
// their lengths and origins.
TEST_F(BoiteMagiqueTest, DeuxSegmentsHorizontauxNommentLeurQuadrilatere) {
  struct Cas {
    std::int32_t x2, longueur2;
    const char* texte;
  };
  for (const Cas& c : {Cas{1000, 2000, "Dessiner un rectangle"}, Cas{1500, 2000, "Dessiner un parallélépidède rectangle"},
                       Cas{1000, 1500, "Dessiner un trapèze"}}) {
    calque().vide_selection();
    calque().FreeAll();
    chemin(1000, 1000, {{2000, 0}});
    chemin(c.x2, 3000, {{c.longueur2, 0}});
    const auto e = Entrees_de_la_boite_magique(&calque(), toutes, false);
    std::vector<std::string> textes;
    for (const auto& x : e)
      if (x.id == 9956) textes.push_back(x.texte);
    EXPECT_EQ(textes, std::vector<std::string>{c.texte}) << c.texte;
    EXPECT_EQ(lire(e)[0], "9951");
    EXPECT_EQ(lire(e)[1], "10222");
  }
}

// Two segments that meet, across or with an end on the other, are offered
// the cut in its long wording before the short one; two that do not meet
// only in the short one.
TEST_F(BoiteMagiqueTest, DeuxSegmentsQuiSeRencontrentOffrentLaSeparation) {
  const char* longue = "Séparer ces deux segments de droite pour créer quatre tronçons différents";
  const char* courte = "Couper ces deux segments";
  struct Cas {
    TPoint debut, fin;  // of the second segment; the first runs (0, 0) to (2000, 2000)
    std::vector<std::string> textes;
  };
  const Cas cas[] = {
      {{0, 2000}, {2000, 0}, {longue, courte}},      // across
      {{1000, 1000}, {2000, 0}, {longue, courte}},   // an end on the first
      {{3000, 0}, {4000, 1000}, {courte}},           // apart
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.debut.x);
    calque().vide_selection();
    calque().FreeAll();
    chemin(0, 0, {{2000, 2000}});
    chemin(c.debut.x, c.debut.y, {{c.fin.x - c.debut.x, c.fin.y - c.debut.y}});
    std::vector<std::string> textes;
    for (const auto& e : Entrees_de_la_boite_magique(&calque(), toutes, false))
      if (e.id == 10222) textes.push_back(e.texte);
    EXPECT_EQ(textes, c.textes);
  }
}

TEST_F(BoiteMagiqueTest, SansSelectionDeuxSegmentsEnHautDuCalqueDonnentLeurSelection) {
  chemin(0, 0, {{1000, 0}}, false);
  chemin(0, 500, {{1000, 300}}, false);
  EXPECT_EQ(boite(), ids({"857"}));
  calque().metalist::insert(new tformedk(0, 0, 1000, 0, false));
  EXPECT_TRUE(boite().empty());
}

TEST_F(BoiteMagiqueTest, DeuxCerclesSeRelient) {
  cercle(1000, 1000, 500);
  cercle(4000, 1000, 500);
  const auto b = boite();
  EXPECT_NE(std::find(b.begin(), b.end(), "855"), b.end());
  EXPECT_NE(std::find(b.begin(), b.end(), "59"), b.end());
}

// Only the entries whose command some stage dispatches are shown; with
// none left, command 819 shows nothing; an empty sub-menu goes.
TEST_F(BoiteMagiqueTest, LesEntreesSansCommandeNeSontPasMontrees) {
  cercle(5000, 5000, 1000);
  const auto seulement = [](std::int32_t id) { return id == 9917 || id == 9630; };
  EXPECT_EQ(lire(Entrees_de_la_boite_magique(&calque(), seulement, false)),
            ids({"[Cercle]", "9917", "{Tracer un nouveau cercle inclus : un anneau}", "9630", "}",
                 "[Cette figure represente un Cercle]"}));
  EXPECT_TRUE(Entrees_de_la_boite_magique(&calque(), [](std::int32_t) { return false; }, true).empty());

  static int montre = 0;
  montre = 0;
  fenetre->montrer_le_menu = [](TDisque_window_base&, HMENU, UINT) -> BOOL {
    ++montre;
    return TRUE;
  };
  calque().vide_selection();
  calque().FreeAll();
  calque().metalist::insert(new tformedk(0, 0, 1000, 0, false));
  calque().addindex(0);
  fenetre->Afficher_la_boite_magique_unique();
  EXPECT_EQ(montre, 0);
  fenetre->montrer_le_menu = nullptr;
}

// Command 819 with the drawing window's own dispatch: the circle's entries
// whose command exists (the precise rotation once the dialogs are installed,
// as at start-up), the help entry last in help mode, 32 pixels below the
// pointer otherwise (the test's hook stands for the tracking).
TEST_F(BoiteMagiqueTest, LaBoiteDeLaFenetreMontreLesCommandesQuiExistent) {
  installer_les_dialogues();
  cercle(5000, 5000, 1000);
  static std::vector<UINT> vus;
  static HBITMAP image_de_l_entree, image_du_concentrique;
  static BITMAP concentrique;
  vus.clear();
  image_de_l_entree = image_du_concentrique = nullptr;
  concentrique = BITMAP{};
  fenetre->montrer_le_menu = [](TDisque_window_base&, HMENU m, UINT) -> BOOL {
    for (int i = 0; i < GetMenuItemCount(m); ++i) vus.push_back(GetMenuItemID(m, i));
    HBITMAP a = nullptr;
    if (GetMenuItemBitmaps(m, 9910, MF_BYCOMMAND, &a, &image_de_l_entree) == FALSE) image_de_l_entree = nullptr;
    if (GetMenuItemBitmaps(m, 824, MF_BYCOMMAND, &a, &image_du_concentrique) == FALSE) image_du_concentrique = nullptr;
    if (image_du_concentrique != nullptr) GetObject(image_du_concentrique, sizeof concentrique, &concentrique);
    return TRUE;
  };
  ASSERT_TRUE(fenetre->Executer_le_second_etage(819));
  // A picture outside the shared set (10063) is loaded for the showing.
  EXPECT_NE(image_du_concentrique, nullptr) << "the concentric circle's entry shows its picture";
  EXPECT_GT(concentrique.bmWidth, 0);
  EXPECT_NE(std::find(vus.begin(), vus.end(), 9917u), vus.end());
  EXPECT_NE(std::find(vus.begin(), vus.end(), 9902u), vus.end());
  EXPECT_NE(std::find(vus.begin(), vus.end(), 9910u), vus.end());
  EXPECT_NE(image_de_l_entree, nullptr) << "the rotation entry shows its picture";
  EXPECT_EQ(image_de_l_entree, bitmaps_boite_magique[3]) << "the program's shared picture, not a copy of its own";
  vus.clear();
  Disque_window_Aide = true;
  ASSERT_TRUE(fenetre->Executer_le_second_etage(819));
  EXPECT_TRUE(Disque_window_Aide);  // the box leaves help mode on
  ASSERT_FALSE(vus.empty());
  EXPECT_EQ(vus.back(), 843u);
  ASSERT_TRUE(fenetre->Executer_le_second_etage(843));
  EXPECT_FALSE(Disque_window_Aide);
  EXPECT_EQ(calque().count(), 1);
  fenetre->montrer_le_menu = nullptr;
}

// On a large screen the box's items are pictures of their texts, as every
// menu of the program, and its check pictures follow their own preference.
TEST_F(BoiteMagiqueTest, LaBoiteSuitLesPreferencesDesMenusEnImages) {
  installer_les_dialogues();
  cercle(5000, 5000, 1000);
  const auto pictos_avant = trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k;
  const auto bitmaps_avant = trec_pref.bool_afficher_les_bitmaps_dans_les_menus;
  struct Vu {
    int articles = 0, en_image = 0, separateurs = 0, sous_menus_en_image = 0;
    LONG largeur_de_la_marque = 0;
    bool marque = false;
  };
  static Vu vu;
  fenetre->montrer_le_menu = [](TDisque_window_base&, HMENU m, UINT) -> BOOL {
    vu = Vu{};
    for (int i = 0; i < GetMenuItemCount(m); ++i) {
      UINT etat = GetMenuState(m, UINT(i), MF_BYPOSITION);
      if (etat & MF_POPUP) etat &= 0xFF;  // a sub-menu's item count is in the high byte
      ++vu.articles;
      if (etat & MF_SEPARATOR) ++vu.separateurs;
      else if (etat & MF_BITMAP) ++vu.en_image;
      if ((etat & MF_POPUP) && (etat & MF_BITMAP)) ++vu.sous_menus_en_image;
    }
    HBITMAP a = nullptr, b = nullptr;
    vu.marque = GetMenuItemBitmaps(m, 9910, MF_BYCOMMAND, &a, &b) != FALSE && b != nullptr;
    BITMAP info{};
    if (vu.marque && GetObject(b, sizeof info, &info) != 0) vu.largeur_de_la_marque = info.bmWidth;
    return TRUE;
  };
  trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = -1;
  trec_pref.bool_afficher_les_bitmaps_dans_les_menus = -1;
  ASSERT_TRUE(fenetre->Executer_le_second_etage(819));
  BITMAP partagee{};  // the shared picture, made for the box's first showing
  ASSERT_NE(GetObject(bitmaps_boite_magique[3], sizeof partagee, &partagee), 0);
  EXPECT_GT(vu.articles, 0);
  EXPECT_EQ(vu.en_image, vu.articles - vu.separateurs) << "every item but the separators is a picture";
  EXPECT_EQ(vu.sous_menus_en_image, 2) << "the two sub-menus' titles too";
  EXPECT_TRUE(vu.marque);
  EXPECT_EQ(vu.largeur_de_la_marque, 3 * partagee.bmWidth) << "check pictures three times larger";

  trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = 0;
  trec_pref.bool_afficher_les_bitmaps_dans_les_menus = 0;
  ASSERT_TRUE(fenetre->Executer_le_second_etage(819));
  EXPECT_EQ(vu.en_image, 0);
  EXPECT_FALSE(vu.marque) << "no check picture without its preference";

  trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = pictos_avant;
  trec_pref.bool_afficher_les_bitmaps_dans_les_menus = bitmaps_avant;
  fenetre->montrer_le_menu = nullptr;
}

// Every picture a row names is drawn, 14 pixels square, and not blank.
TEST_F(BoiteMagiqueTest, ChaqueImageNommeeParUneLigneEstDessinee) {
  Enregistrer_les_pictogrammes_de_la_boite();
  for (const Tligne_de_la_boite& r : Lignes_de_la_boite_magique()) {
    if (r.bitmap_nom == nullptr && r.bitmap_id == 0) continue;
    SCOPED_TRACE(r.bitmap_nom != nullptr ? std::string(r.bitmap_nom) : std::to_string(r.bitmap_id));
    HBITMAP b = r.bitmap_nom != nullptr ? LoadBitmapA(nullptr, r.bitmap_nom)
                                        : LoadBitmapA(nullptr, MAKEINTRESOURCEA(r.bitmap_id));
    ASSERT_NE(b, nullptr);
    BITMAP info{};
    GetObjectA(b, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 14);
    EXPECT_EQ(info.bmHeight, 14);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ ancien = SelectObject(dc, b);
    const COLORREF fond = GetPixel(dc, 0, 0);
    int dessines = 0;
    for (int y = 0; y < 14; ++y)
      for (int x = 0; x < 14; ++x) dessines += GetPixel(dc, x, y) != fond ? 1 : 0;
    SelectObject(dc, ancien);
    DeleteDC(dc);
    EXPECT_GT(dessines, 10);
    DeleteObject(b);
  }
}

// A command row whose id the window does not dispatch would vanish from the
// box without a word: every command row is one the window carries out.
TEST_F(BoiteMagiqueTest, ChaqueLigneDeCommandeEstGereeParLaFenetre) {
  installer_les_dialogues();  // as at start-up, whichever test ran before
  for (const Tligne_de_la_boite& r : Lignes_de_la_boite_magique())
    if (r.genre == Tgenre_d_entree::commande)
      EXPECT_TRUE(TDisque_window::Est_une_commande_geree(r.id)) << r.id << " " << (r.texte ? r.texte : "");
}

}  // namespace
