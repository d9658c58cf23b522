// The command tiles the builder gives for a table of selections, in order,
// and the strip's copy into a context menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "foundation/supports.h"
#include "model/calque.h"
#include "model/font_ob2.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/wformes2.h"
#include "platform/gdi/gdi.h"  // GetObject
#include "platform/win/menus.h"
#include "platform/win/resources.h"  // LoadBitmapA, register_bitmap_painter
#include "foundation/trec_pref.h"
#include "view/disque_window.h"  // Disque_window
#include "view/disque_window_fixture.h"
#include "view/menu_contextuel.h"

namespace {

class Tuiles : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    services_du_menu_popup = TServices_du_menu_popup{};
    services_du_menu_popup.decalage_de_la_premiere_barre = &decalage;
    trec_pref.bool_radio_affichage_en_memoire = 0;
    fichiers_images_a_revoir.clear();
  }
  void TearDown() override {
    services_du_menu_popup = TServices_du_menu_popup{};
    FenetreTest::TearDown();
  }

 public:
  TCalque* calque() { return fenetre->wmsg.col_dessin->Get_calque_actif(); }
  void ajouter(TForme* f, bool choisi = true) {
    calque()->metalist::insert(f);
    if (choisi) calque()->addindex(calque()->count() - 1);
  }

 protected:
  std::vector<std::int32_t> ids(bool pour_le_menu = true) {
    TCol_Menu_cmd strip;
    Preparer_le_menu_popup(pour_le_menu, &strip, fenetre->wmsg.col_dessin, fenetre->window_outils.get(), true, "");
    std::vector<std::int32_t> r;
    for (std::int32_t i = 0; i < strip.count(); ++i) r.push_back(strip.at(i)->identifiant);
    return r;
  }
  static std::vector<std::int32_t> usb() {
    return Existe_t_il_un_support_amovible() ? std::vector<std::int32_t>{10174} : std::vector<std::int32_t>{};
  }
  static std::vector<std::int32_t> et(std::vector<std::int32_t> a, const std::vector<std::int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  std::int32_t decalage = 7;
};

Tforme_dessin* segment(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) {
  auto* d = new Tforme_dessin(x, y);
  d->elements->add_ligne(dx, dy);
  d->calcul();
  d->epaisseur_went = d->epaisseur;
  return d;
}

Tforme_dessin* rectangle(std::int32_t x, std::int32_t y) {
  auto* d = Tforme_dessin::create_rectangle(x, y, 2000, 1000);
  d->calcul();
  d->epaisseur_went = d->epaisseur;
  return d;
}

// Each selection and its tiles, section by section (H's export tiles
// come first, being put at the front last).
TEST_F(Tuiles, TheTilesOfATableOfSelectionsFollowTheBuildersSections) {
  struct Cas {
    const char* nom;
    std::function<void(Tuiles&)> scene;
    std::vector<std::int32_t> attendu;
  };
  const std::vector<std::int32_t> export_ = {10256, 10257};
  const Cas cas[] = {
      {"none", [](Tuiles&) {},
       // G: a short strip, "Aujourd'hui..." at the front; the layer is empty.
       et(et({10121, 9532}, usb()), {44, 118, 9185, 9407, 997, 999, 9539, 9904, 10316})},
      {"one picture", [](Tuiles& t) { t.ajouter(new Tforme_TBitMap()); },
       et(export_, {10217,                          // A
                    797, 10142, 10220,              // one element, block 1, "Carré"
                    10118, 9516, 9642, 9511, 9907, 866, 9535, 865, 729, 719, 118, 781, 732, 891, 9147, 9008, 40,
                    9076,                           // block 2, the picture
                    1200, 10316})},                 // C8, G
      // A moved caption is centred again only when the picture has one.
      {"a moved picture without caption",
       [](Tuiles& t) {
         auto* b = new Tforme_TBitMap();
         b->texture_offset = {40, 40};
         t.ajouter(b);
       },
       et(export_, {10217, 797, 10142, 10220, 10118, 9516, 9642, 9511, 9907, 866, 9535, 865, 729, 719, 118, 781, 732,
                    891, 9147, 9008, 40, 9076, 1200, 10316})},
      {"a moved picture with its caption",
       [](Tuiles& t) {
         auto* b = new Tforme_TBitMap();
         b->texture_offset = {40, 40};
         b->text_du_bouton = "Légende";
         t.ajouter(b);
       },
       et(export_, {10217, 797, 10239, 10142, 10220, 10118, 9516, 9642, 9511, 9907, 866, 9535, 865, 729, 719, 118, 781,
                    732, 891, 9147, 9008, 40, 9076, 1200, 10316})},
      {"one group",
       [](Tuiles& t) {
         auto* g = new tforme_groupe(0, 0, 3000, 3000);
         g->groupe->insert(document::carre(0, 0, 100));
         g->groupe->insert(document::carre(200, 0, 100));
         t.ajouter(g);
       },
       et(export_, {10245, 10217, 10142, 10220, 9184, 1202, 10121, 137, 10316})},
      {"one straight two-node path", [](Tuiles& t) { t.ajouter(segment(0, 0, 1000, 500)); },
       et(export_, {10245, 10217,                     // A
                    10631, 10600, 10184, 9514,        // C1: "Néon" takes 10184
                    10339, 10136, 10142, 10220,       // block 1
                    10189, 9490, 12600, 9681, 9909, 632, 10135,  // block 2: no "Laser" after "Néon"
                    1200, 10316})},
      {"one circle",
       [](Tuiles& t) {
         auto* c = Tforme_dessin::create_ellipse(5000, 5000, 1000);
         c->epaisseur_went = c->epaisseur;
         t.ajouter(c);
       },
       et(export_, {10245, 10217, 10631, 10600, 10184, 9514, 711,  // C1: closed, can be opened
                    10339, 10209, 10223, 10142, 10220,             // block 1: the circle
                    10189, 711, 9190, 783, 766, 712, 718, 787,     // block 2: the path tiles
                    745, 1200, 10316})},                           // C8: closed path
      {"several",
       [](Tuiles& t) {
         t.ajouter(rectangle(0, 0));
         t.ajouter(rectangle(3000, 0));
       },
       // I: "Next >" in front of everything.
       et({9066}, et(export_, {10245, 10217, 10214, 10594, 10631, 10600, 10184, 9514, 711, 10631,
                               730,                  // C1: both closed
                               10220, 618, 10222, 9935, 745, 1200, 9465, 9904, 10316}))},
      {"a text block",
       [](Tuiles& t) {
         auto* x = new tforme_text(1000, 2000);
         x->af.raf.texte = "Bonjour";
         x->calcul();
         t.ajouter(x);
       },
       et(export_, {10245, 10217, 10631, 10600, 10184, 9514, 10339, 10136, 10142, 10220, 9625, 9541, 9184, 501,
                    10118, 744, 9988, 1200, 10316})},
  };
  for (const Cas& c : cas) {
    calque()->vide_selection();
    calque()->FreeAll();
    c.scene(*this);
    EXPECT_EQ(ids(), c.attendu) << c.nom;
  }
  EXPECT_EQ(decalage, 0);
}

// The orders that front insertions and the tiles added once give.
TEST_F(Tuiles, FrontTilesAndTilesAddedOnceKeepTheirPlaces) {
  auto position = [](const std::vector<std::int32_t>& v, std::int32_t id) {
    return std::int32_t(std::find(v.begin(), v.end(), id) - v.begin());
  };
  auto fois = [](const std::vector<std::int32_t>& v, std::int32_t id) { return std::count(v.begin(), v.end(), id); };

  // A picture and a path: the quick clip comes right before the cut-out,
  // both ahead of every appended tile (behind the navigation and export tiles).
  ajouter(new Tforme_TBitMap());
  ajouter(rectangle(3000, 0));
  std::vector<std::int32_t> v = ids();
  ASSERT_GE(v.size(), 5u);
  EXPECT_EQ((std::vector<std::int32_t>(v.begin(), v.begin() + 5)), (std::vector<std::int32_t>{9066, 10256, 10257, 10112, 9443}));

  // One picture, nothing selected: the navigation, export and today tiles
  // lead; the view tile comes once (the short strip repeats the others).
  calque()->vide_selection();
  calque()->FreeAll();
  ajouter(new Tforme_TBitMap(), false);
  v = ids();
  ASSERT_GE(v.size(), 4u);
  EXPECT_EQ((std::vector<std::int32_t>(v.begin(), v.begin() + 4)), (std::vector<std::int32_t>{9066, 10256, 10257, 10121}));
  EXPECT_EQ(fois(v, 9065), 1);
  EXPECT_EQ(fois(v, 118), 1);
  for (std::int32_t id : {44, 9904}) EXPECT_GE(fois(v, id), 1) << id;

  // Three paths: one speckle tile each, the line and neon tiles once; the
  // assembly tile only while all three are closed.
  for (const bool ouvert : {true, false}) {
    SCOPED_TRACE(ouvert ? "one open" : "all closed");
    calque()->vide_selection();
    calque()->FreeAll();
    ajouter(rectangle(0, 0));
    ajouter(rectangle(3000, 0));
    ajouter(ouvert ? segment(6000, 0, 500, 500) : rectangle(6000, 0));
    v = ids();
    EXPECT_EQ(fois(v, 10631), 3);
    EXPECT_EQ(fois(v, 10600), 1);
    EXPECT_EQ(fois(v, 10184), 1);
    EXPECT_EQ(fois(v, 730), ouvert ? 0 : 1);
  }

  // The own renderer's switches: with the quadruple size on, no softening
  // or blur tiles.
  const auto memoire = trec_pref.bool_radio_affichage_en_memoire;
  const auto crenelage = trec_pref.bool_radio_affichage_avec_crenelage;
  trec_pref.bool_radio_affichage_en_memoire = -1;
  trec_pref.bool_radio_affichage_avec_crenelage = 0;
  TDisque_window* avant = Disque_window;
  Disque_window = fenetre.get();
  for (const bool quadruple : {false, true}) {
    Disque_window->document.quadruple_taille = quadruple;
    v = ids();
    EXPECT_EQ(fois(v, 10586), 1);
    EXPECT_EQ(fois(v, 10597), 1);
    EXPECT_EQ(fois(v, 10584), quadruple ? 0 : 1);
    EXPECT_EQ(fois(v, 10585), quadruple ? 0 : 1);
  }
  Disque_window->document.quadruple_taille = false;
  Disque_window = avant;
  trec_pref.bool_radio_affichage_en_memoire = memoire;
  trec_pref.bool_radio_affichage_avec_crenelage = crenelage;
}

// A text line's own tiles, with "Sans Rotation" leading them only when it
// is turned; a group's fold tile, worded by its state, only while the
// perimeter panel shows.
TEST_F(Tuiles, TheTextLineAndGroupTilesFollowTheirState) {
  auto tuiles = [this] {
    TCol_Menu_cmd strip;
    Preparer_le_menu_popup(true, &strip, fenetre->wmsg.col_dessin, fenetre->window_outils.get(), true, "");
    std::vector<std::pair<std::int32_t, std::string>> r;
    for (std::int32_t i = 0; i < strip.count(); ++i) r.emplace_back(strip.at(i)->identifiant, strip.at(i)->libelle);
    return r;
  };
  auto apres = [](const std::vector<std::pair<std::int32_t, std::string>>& v, std::int32_t id, std::size_t n) {
    std::vector<std::int32_t> r;
    auto it = std::find_if(v.begin(), v.end(), [id](const auto& t) { return t.first == id; });
    for (; it != v.end() && r.size() < n; ++it) r.push_back(it->first);
    return r;
  };
  auto fois = [](const std::vector<std::pair<std::int32_t, std::string>>& v, std::int32_t id) {
    return std::count_if(v.begin(), v.end(), [id](const auto& t) { return t.first == id; });
  };

  for (const std::int32_t rotation : {0, 450}) {
    SCOPED_TRACE(rotation);
    calque()->vide_selection();
    calque()->FreeAll();
    auto* l = new tforme_ligne(100, 200, 1, "abc", "Arial", 12, false, false, false, false, 0);
    l->rotation = rotation;
    ajouter(l);
    const auto v = tuiles();
    EXPECT_EQ(fois(v, 10141), 1);  // block 1: the text line's fade
    EXPECT_EQ(fois(v, 851), 1);    // "Typographie en couleur"
    if (rotation != 0)
      EXPECT_EQ(apres(v, 849, 4), (std::vector<std::int32_t>{849, 764, 10172, 10190}));
    else
      EXPECT_EQ(fois(v, 849), 0);
    EXPECT_EQ(apres(v, 764, 3), (std::vector<std::int32_t>{764, 10172, 10190}));
  }

  struct Cas {
    bool perimetre, plie;
    const char* libelle;  // nullptr: no fold tile
  } cas[] = {{false, false, nullptr}, {true, false, "Plier le groupe"}, {true, true, "Déplier le groupe"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.perimetre ? "panel on" : "panel off") + (c.plie ? ", folded" : ""));
    services_du_menu_popup.panneau_perimetre = c.perimetre ? +[] { return true; } : +[] { return false; };
    calque()->vide_selection();
    calque()->FreeAll();
    auto* g = new tforme_groupe(0, 0, 3000, 3000);
    for (std::int32_t i = 0; i < 4; ++i) g->groupe->insert(document::carre(200 * i, 0, 100));
    g->plier = c.plie;
    ajouter(g);
    const auto v = tuiles();
    EXPECT_EQ(fois(v, 1202), 1);  // "Dégrouper"
    EXPECT_EQ(fois(v, 9184), 1);  // "Ajouter une bordure à cette image..."
    auto it = std::find_if(v.begin(), v.end(), [](const auto& t) { return t.first == 10211; });
    if (c.libelle == nullptr) {
      EXPECT_EQ(it, v.end());
    } else {
      ASSERT_NE(it, v.end());
      EXPECT_EQ(it->second, c.libelle);
    }
  }
}

TEST_F(Tuiles, NoTilesWithoutThePopUpBar) {
  services_du_menu_popup.decalage_de_la_premiere_barre = nullptr;
  EXPECT_TRUE(ids().empty());
}

TEST_F(Tuiles, TheContextMenuLeavesOutTheBarsOwnTilesAndMergesTheExportTiles) {
  ajouter(new Tforme_TBitMap());
  TCol_Menu_cmd strip;
  Preparer_le_menu_popup(true, &strip, fenetre->wmsg.col_dessin, fenetre->window_outils.get(), true, "");
  ASSERT_TRUE(strip.Contient(9511));
  HMENU m = CreatePopupMenu();
  strip.Add_this_to(m);
  std::vector<UINT> vus;
  for (int i = 0; i < GetMenuItemCount(m); ++i) vus.push_back(GetMenuItemID(m, i));
  for (UINT id : {9511u, 9516u, 9642u, 9907u, 10256u, 10257u}) EXPECT_EQ(std::count(vus.begin(), vus.end(), id), 0) << id;
  EXPECT_EQ(vus[0], 10218u);  // "Convertir PDF..."
  EXPECT_EQ(vus[1], 10198u);  // "Convertir en image WebP..."
  EXPECT_NE(GetMenuState(m, 0, MF_BYPOSITION) & MF_MENUBREAK, 0u);
  DestroyMenu(m);
}

// The tiles' items follow the menu preferences: pictures of their texts on a
// large screen; their icons, borrowed from the program, still there once the
// menu is built (on an ordinary screen the item holds the picture itself).
TEST_F(Tuiles, TheContextMenuTilesFollowTheMenuPreferences) {
  ajouter(new Tforme_TBitMap());
  TCol_Menu_cmd strip;
  Preparer_le_menu_popup(true, &strip, fenetre->wmsg.col_dessin, fenetre->window_outils.get(), true, "");
  // The WebP icon is painted by the control centre, above this folder.
  if (HBITMAP icone = LoadBitmapA(nullptr, MAKEINTRESOURCEA(10068))) DeleteObject(icone);
  else platform::register_bitmap_painter("#10068", [] { return CreateBitmap(16, 16, 1, 32, nullptr); });
  const auto pref = trec_pref;
  trec_pref.bool_afficher_les_bitmaps_dans_les_menus = -1;
  for (const LongBool grand : {LongBool(-1), LongBool(0)}) {
    SCOPED_TRACE(grand ? "large screen" : "ordinary screen");
    trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = grand;
    HMENU m = CreatePopupMenu();
    strip.Add_this_to(m);
    int en_image = 0;
    for (int i = 0; i < GetMenuItemCount(m); ++i)
      if (GetMenuState(m, UINT(i), MF_BYPOSITION) & MF_BITMAP) ++en_image;
    EXPECT_EQ(en_image, grand ? GetMenuItemCount(m) : 0);
    HBITMAP a = nullptr, b = nullptr;
    ASSERT_TRUE(GetMenuItemBitmaps(m, 10198, MF_BYCOMMAND, &a, &b));
    BITMAP info{};
    ASSERT_NE(b, nullptr) << "the WebP item shows its icon";
    EXPECT_NE(GetObject(b, sizeof info, &info), 0) << "a live picture";
    DestroyMenu(m);
  }
  trec_pref = pref;
}

}  // namespace
