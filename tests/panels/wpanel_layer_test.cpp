// The layer panel, its title bar and the layer commands.

#include <gtest/gtest.h>

#include <vector>

#include <memory>
#include <string>

#include "foundation/relation.h"             // _10mm_to_log_pouce
#include "foundation/trec_pref.h"
#include "foundation/uregedit.h"
#include "framework/fenetres_du_shell.h"  // fenetres_du_shell: the frame the panels refresh
#include "framework/window_list.h"           // TListe_des_fenetres
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/document_de_la_fenetre.h"    // services_fenetre_de_dessin
#include "model/tforme_dessin.h"  // Tforme_dessin::create_rectangle
#include "model/wformes2.h"
#include "panels/commandes_calques.h"
#include "panels/title_palette.h"
#include "panels/wpanel_layer.h"
#include "platform/vcl/contnrs.h"
#include "platform/win/controls.h"
#include "platform/win/test_api.h"  // run_until_idle
#include "platform/win/menus.h"       // GetMenuItemCount, GetMenuItemID
#include "platform/win/modal_loop.h"  // script_answer
#include "platform/win/open_menu.h"   // menu_popup_menu
#include "platform/win/win.h"
#include "view/fenetre_des_calques.h"         // fenetre_des_calques
#include "view/outil_fleche_etat.h"          // options_outil_fleche
#include "view/panneaux_state.h"             // wpanel_layer

namespace {

tcol_plan* le_dessin = nullptr;

// A drawing of named layers served as the drawing window's.
class Calques : public ::testing::Test {
 protected:
  void SetUp() override {
    dessin_.list_calque->Clear();
    le_dessin = &dessin_;
    services_fenetre_de_dessin.dessin = [] { return le_dessin; };
    if (Window_list == nullptr) liste_ = std::make_unique<TListe_des_fenetres>();
  }
  void TearDown() override {
    if (cadre_ != nullptr && cadre_->hwindow != nullptr) DestroyWindow(cadre_->hwindow);
    services_fenetre_de_dessin.dessin = nullptr;
    le_dessin = nullptr;
    liste_.reset();
  }
  void calques(std::initializer_list<const char*> noms, std::int32_t actif) {
    for (const char* n : noms) dessin_.list_calque->Add(new TCalque(n));
    dessin_.index_actif = actif;
  }
  std::string noms() {
    std::string s;
    for (std::int32_t i = 0; i < dessin_.list_calque->Count(); ++i) s += dessin_.calque(i)->nom;
    return s;
  }
  twpanel_layer& panneau() {
    cadre_ = new Twindow(nullptr, "cadre", 0, 0, 400, 400, false, false, nullptr, -1);  // freed with its window
    ShowWindow(cadre_->hwindow, SW_SHOW);
    auto* p = new twpanel_layer(cadre_, "panel_layer");  // freed with its window
    MoveWindow(p->hwindow, 0, 0, 220, 300, TRUE);
    ShowWindow(p->hwindow, SW_SHOW);
    return *p;
  }
  tcol_plan dessin_;
  std::unique_ptr<TListe_des_fenetres> liste_;
  Twindow* cadre_ = nullptr;
};

TEST_F(Calques, MovingTheActiveLayer) {
  struct Cas {
    const char* quoi;
    std::int32_t actif, vers;
    const char* attendu;
    std::int32_t actif_apres;
  } cas[] = {{"under", 2, 1, "ACB", 1}, {"over", 0, 1, "BAC", 1}, {"to the front", 0, 2, "BCA", 2},
             {"to the back", 2, 0, "CAB", 0}, {"past the end", 1, 9, "ACB", 2}};
  for (const Cas& k : cas) {
    dessin_.list_calque->Clear();
    calques({"A", "B", "C"}, k.actif);
    EXPECT_TRUE(Deplacer_le_calque_actif(dessin_, k.vers)) << k.quoi;
    EXPECT_EQ(noms(), k.attendu) << k.quoi;
    EXPECT_EQ(dessin_.index_actif, k.actif_apres) << k.quoi;
  }
  EXPECT_FALSE(Deplacer_le_calque_actif(dessin_, dessin_.index_actif));
}

TEST_F(Calques, ReversingKeepsTheActiveIndex) {
  calques({"A", "B", "C", "D"}, 1);
  Inverser_l_ordre_des_calques(dessin_);
  EXPECT_EQ(noms(), "DCBA");
  EXPECT_EQ(dessin_.index_actif, 1);
  EXPECT_EQ(dessin_.calque_actif()->nom, "C");
}

TEST_F(Calques, DeletingAndEmptyLayers) {
  calques({"A", "B", "C"}, 2);
  EXPECT_TRUE(Supprimer_le_calque_actif(dessin_));
  EXPECT_EQ(noms(), "AB");
  EXPECT_EQ(dessin_.index_actif, 1);
  // Two empty layers among five: the first becomes active.
  dessin_.list_calque->Clear();
  calques({"A", "B", "C", "D", "E"}, 4);
  for (int i : {0, 2, 4}) dessin_.calque(i)->metalist::insert(new tforme_groupe(0, 0, 1, 1));
  Supprimer_les_calques_vides_et_activer_le_premier(dessin_);
  EXPECT_EQ(noms(), "ACE");
  EXPECT_EQ(dessin_.index_actif, 0);
  // 10347 keeps the active index, but never past the last layer.
  dessin_.list_calque->Clear();
  calques({"A", "B", "C"}, 2);
  dessin_.calque(0)->metalist::insert(new tforme_groupe(0, 0, 1, 1));
  Supprimer_les_calques_vides_en_gardant_l_actif(dessin_);
  EXPECT_EQ(noms(), "A");
  EXPECT_EQ(dessin_.index_actif, 0);
  // The only layer deleted: no layer, index 0.
  EXPECT_TRUE(Supprimer_le_calque_actif(dessin_));
  EXPECT_EQ(dessin_.list_calque->Count(), 0);
  EXPECT_EQ(dessin_.index_actif, 0);
  EXPECT_FALSE(Supprimer_le_calque_actif(dessin_));
}

TEST_F(Calques, VisibilityAndSelection) {
  calques({"A", "B", "C"}, 0);
  dessin_.calque(1)->visible = 0;
  dessin_.calque(2)->visible = 2;  // wireframe stays as it is
  Inverser_la_visibilite_des_calques(dessin_);
  EXPECT_EQ(dessin_.calque(0)->visible, 0);
  EXPECT_EQ(dessin_.calque(1)->visible, 1);
  EXPECT_EQ(dessin_.calque(2)->visible, 2);
  for (int i = 0; i < 3; ++i) dessin_.calque(1)->metalist::insert(new tforme_groupe(0, 0, 1, 1));
  Montrer_et_selectionner(dessin_, 1);
  EXPECT_EQ(dessin_.calque(0)->visible, 0);
  EXPECT_EQ(dessin_.calque(1)->count_sel(), 3);
  Aucune_selection_sur_aucun_calque(dessin_);
  EXPECT_EQ(dessin_.calque(1)->count_sel(), 0);
  EXPECT_EQ(dessin_.calque(1)->count(), 3);  // nothing freed
  Montrer_tous_les_calques(dessin_);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(dessin_.calque(i)->visible, 1);
}

TEST_F(Calques, SelectionMovesToAnotherLayer) {
  calques({"A", "B"}, 0);
  TCalque* a = dessin_.calque(0);
  for (int i = 0; i < 4; ++i) a->metalist::insert(new tforme_groupe(0, 0, 1, 1));
  a->addindex(1);
  a->addindex(3);
  EXPECT_TRUE(Deplacer_la_selection_sur_le_calque(dessin_, 1));
  EXPECT_EQ(a->count(), 2);
  EXPECT_EQ(a->count_sel(), 0);
  EXPECT_EQ(dessin_.calque(1)->count(), 2);
  EXPECT_FALSE(Deplacer_la_selection_sur_le_calque(dessin_, 0));
  EXPECT_FALSE(Deplacer_la_selection_sur_le_calque(dessin_, 5));
}

TEST_F(Calques, TranslationMovesEveryElementOfEveryLayer) {
  calques({"A", "B"}, 0);
  for (int c = 0; c < 2; ++c) dessin_.calque(c)->metalist::insert(new tforme_groupe(100, 200, 300, 400));
  const std::int32_t dx = _10mm_to_log_pouce(10 * 10);
  EXPECT_EQ(dx, 567);
  Translater_tous_les_calques(dessin_, dx, 0, 0);  // a count of 0 moves once
  for (int c = 0; c < 2; ++c) EXPECT_EQ(dessin_.calque(c)->forme(0)->rect.left, 100 + 567);
  Translater_tous_les_calques(dessin_, 0, -10, 3);
  EXPECT_EQ(dessin_.calque(1)->forme(0)->rect.top, 170);
  // The hourglass's share after each layer (two layers here).
  static std::vector<std::int32_t> parts;
  const struct {
    std::int32_t fois;
    bool repeter;
    std::vector<std::int32_t> attendues;
  } cas[] = {{1, false, {0, 50}}, {1, true, {33, 66}}, {2, true, {50, 50, 100, 100}}};
  for (const auto& c : cas) {
    parts.clear();
    Translater_tous_les_calques(dessin_, 0, 0, c.fois, [](std::int32_t p) { parts.push_back(p); }, c.repeter);
    EXPECT_EQ(parts, c.attendues) << c.fois << " " << c.repeter;
  }
}

TEST_F(Calques, PanelRowsAndClicks) {
  calques({"A", "B", "C"}, 0);
  twpanel_layer& p = panneau();
  // A 24-pixel font: y 50 is the third row; scrolled by 30, past the last.
  EXPECT_EQ(p.Ligne_du_point(50), 2);
  EXPECT_EQ(RegGetPrivateProfileInt("Panel  N°15", "Font size", 0), 24);
  // The open layer window refills after each click that changed a layer.
  const auto remplir = fenetre_des_calques.remplir;
  std::int32_t remplissages = 0;
  fenetre_des_calques.remplir = [&remplissages] { ++remplissages; };
  TMessage m{};
  m.LParam = MAKELPARAM(28, 30);
  p.Cliquer_sur_ce_calque(m, 0);
  EXPECT_EQ(dessin_.calque(1)->visible, 0);
  EXPECT_EQ(dessin_.index_actif, 0);
  m.LParam = MAKELPARAM(29, 30);
  p.Cliquer_sur_ce_calque(m, 0);
  EXPECT_EQ(dessin_.index_actif, 1);
  EXPECT_EQ(remplissages, 2);
  m.LParam = MAKELPARAM(29, 200);  // no layer there
  p.Cliquer_sur_ce_calque(m, 0);
  EXPECT_EQ(dessin_.index_actif, 1);
  EXPECT_EQ(remplissages, 2);
  fenetre_des_calques.remplir = remplir;
  EXPECT_EQ(p.Get_nombre_delement(), 3);
}

// The visibility commands of the layer panel's menu show their result at
// once: the frame and its panels (the drawing among them) are repainted.
TEST_F(Calques, VisibilityCommandsOfThePanelRepaintTheFrame) {
  struct Cas {
    UINT commande;
    const char* visibles;  // 1 shown, 0 hidden, after the command on layer 1
    std::int32_t choisis;  // selected elements of layer 1
  } cas[] = {{87, "111", 0}, {88, "010", 0}, {86, "010", 2}};
  calques({"A", "B", "C"}, 0);
  dessin_.calque(1)->metalist::insert(Tforme_dessin::create_rectangle(0, 0, 100, 100));
  dessin_.calque(1)->metalist::insert(Tforme_dessin::create_rectangle(200, 0, 100, 100));
  twpanel_layer& p = panneau();
  const auto cadre_avant = fenetres_du_shell.cadre;
  fenetres_du_shell.cadre = [this]() -> TWinbase* { return cadre_; };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.commande);
    for (std::int32_t i = 0; i < 3; ++i) dessin_.calque(i)->visible = i == 1 ? 1 : 0;
    dessin_.calque(1)->vide_selection();
    platform::run_until_idle();
    ASSERT_FALSE(GetUpdateRect(cadre_->hwindow, nullptr, FALSE));
    p.index_calque = 1;
    SendMessageA(p.hwindow, WM_COMMAND, WPARAM(k.commande), 0);
    std::string visibles;
    for (std::int32_t i = 0; i < 3; ++i) visibles += char('0' + dessin_.calque(i)->visible);
    EXPECT_EQ(visibles, k.visibles);
    EXPECT_EQ(dessin_.calque(1)->count_sel(), k.choisis);
    EXPECT_TRUE(GetUpdateRect(cadre_->hwindow, nullptr, FALSE));
  }
  fenetres_du_shell.cadre = cadre_avant;
}

// The right-click menu of a row, read while it shows: its item ids (0 for
// a separator, -1 for a sub-menu) and the send-to sub-menu's; the items,
// sub-menu headers included, drawn as pictures and left in text; the live
// GDI objects while it shows.
struct MenuLu {
  std::vector<int> ids, envoi;
  int images = 0, textes = 0;
  std::size_t objets = 0;
};
void compter_les_images(HMENU m, MenuLu& lu) {
  for (int k = 0; k < GetMenuItemCount(m); ++k) {
    UINT etat = GetMenuState(m, UINT(k), MF_BYPOSITION);
    if (etat & MF_POPUP) etat &= 0xFF;  // a sub-menu's item count is in the high byte
    if ((etat & MF_SEPARATOR) == 0) ++((etat & MF_BITMAP) != 0 ? lu.images : lu.textes);
    if (HMENU s = GetSubMenu(m, k)) compter_les_images(s, lu);
  }
}
MenuLu menu_du_clic_droit(twpanel_layer& p, std::int32_t y) {
  MenuLu lu;
  platform::script_answer(platform::ScriptedAnswer::run([&lu](HWND) {
    HMENU m = platform::menu_popup_menu(0);
    if (m == nullptr) return;
    for (int k = 0; k < GetMenuItemCount(m); ++k) {
      lu.ids.push_back(int(GetMenuItemID(m, k)));
      if (HMENU s = GetSubMenu(m, k))
        for (int j = 0; j < GetMenuItemCount(s); ++j) lu.envoi.push_back(int(GetMenuItemID(s, j)));
    }
    compter_les_images(m, lu);
    lu.objets = platform::live_gdi_objects();
  }));
  platform::script_answer(platform::ScriptedAnswer::menu(0));
  SendMessageA(p.hwindow, WM_RBUTTONDOWN, 0, MAKELPARAM(40, y));
  platform::run_until_idle();
  return lu;
}

TEST_F(Calques, TheRowMenuEndsWithTheSelectionCommandsAndSendsToAtMost99Layers) {
  calques({"A"}, 0);
  twpanel_layer& p = panneau();
  EXPECT_EQ(menu_du_clic_droit(p, 5).ids, (std::vector<int>{1005, 1000, 30000, 40000, 0, 93, 94}));
  dessin_.list_calque->Add(new TCalque("B"));
  const std::vector<int> sans_selection{1005, 1000, 30000, 40000, 0, 89, 88, 87, 86, 0, 93, 94};
  EXPECT_EQ(menu_du_clic_droit(p, 5).ids, sans_selection);
  dessin_.calque(0)->metalist::insert(new tforme_groupe(100, 200, 300, 400));
  dessin_.calque(0)->tout_selectionner();
  dessin_.index_actif = 0;
  const MenuLu lu = menu_du_clic_droit(p, 5);
  EXPECT_EQ(lu.ids, (std::vector<int>{1005, 1000, 30000, 40000, 0, 89, -1, 88, 87, 86, 0, 93, 94}));
  EXPECT_EQ(lu.envoi, (std::vector<int>{8000, 8001}));
  // At most 99 layers in the send-to sub-menu.
  for (int k = 2; k < 120; ++k) dessin_.list_calque->Add(new TCalque("C"));
  dessin_.index_actif = 0;
  const MenuLu beaucoup = menu_du_clic_droit(p, 5);
  ASSERT_EQ(beaucoup.envoi.size(), 99u);
  EXPECT_EQ(beaucoup.envoi.back(), 8098);
}

// On a large screen every item of the row menu, the send-to sub-menu and
// its header too, is a picture of its text; the pictures go with the menu,
// so opening it again and again leaves the live GDI objects level.
TEST_F(Calques, OnALargeScreenTheRowMenuIsPicturesThatGoWithIt) {
  const PreferenceRecord pref = trec_pref;
  trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = -1;
  trec_pref.bool_afficher_les_bitmaps_dans_les_menus = -1;
  calques({"A", "B"}, 0);
  dessin_.calque(0)->metalist::insert(new tforme_groupe(100, 200, 300, 400));
  dessin_.calque(0)->tout_selectionner();
  twpanel_layer& p = panneau();
  const MenuLu lu = menu_du_clic_droit(p, 5);
  EXPECT_EQ(lu.envoi.size(), 2u) << "the send-to sub-menu shows";
  EXPECT_EQ(lu.textes, 0);
  EXPECT_EQ(lu.images, 13);
  const std::size_t avant = platform::live_gdi_objects();
  EXPECT_GT(lu.objets, avant);  // the pictures while it shows
  for (int i = 0; i < 5; ++i) menu_du_clic_droit(p, 5);
  EXPECT_EQ(platform::live_gdi_objects(), avant);
  trec_pref = pref;
}

TEST(CalquesTextes, CountsAndDescriptions) {
  EXPECT_EQ(Compte_du_calque(12, 1234), "Nb=12/1 234");
  EXPECT_EQ(Description_du_calque("A", 0, 0), "calque \"A\" Affiche 0 élément");
  EXPECT_EQ(Description_du_calque("A", 1, 1), "calque \"A\" Affiche 1 éléments");
  EXPECT_EQ(Description_du_calque("Fond", 12, 1234), "calque \"Fond\" Affiche 12/1 234 éléments");
  EXPECT_EQ(Aide_du_super_menu_calque(101), "Passer le calque sélectionné dessous");
  EXPECT_EQ(Aide_du_super_menu_calque(105), "");
}

TEST(CalquesTextes, MultiLayerSearchIsWrittenBack) {
  const bool avant = options_outil_fleche.recherche_multi_calques;
  options_outil_fleche.recherche_multi_calques = false;
  Basculer_la_recherche_multi_calques();
  char v[8] = {};
  RegGetPrivateProfileString("&", "Activer la recherche Multi-Calques", "", v, sizeof v);
  EXPECT_STREQ(v, "Oui");
  EXPECT_TRUE(options_outil_fleche.recherche_multi_calques);
  options_outil_fleche.recherche_multi_calques = avant;
}

TEST(TitleBar, CaptionFitsOrShowsItsFirstWordOrItsStart) {
  // "Liste" 50 pixels wide, the whole caption 120.
  auto mesure = [](const std::string& s) { return s == "Liste" ? 50 : 120; };
  EXPECT_EQ(twtitle_palette::Texte_affiche("Liste des calques", 197, mesure), "Liste des calques");
  EXPECT_EQ(twtitle_palette::Texte_affiche("Liste des calques", 180, mesure), "Liste");
  EXPECT_EQ(twtitle_palette::Texte_affiche("Liste des calques", 100, mesure), "");
  EXPECT_EQ(twtitle_palette::Texte_affiche("Historique", 150, mesure), "");
  // A bar narrower than the first word shows the start of it that fits, cut
  // between two characters ("µ" is two bytes): 10 pixels a byte here.
  auto octets = [](const std::string& s) { return std::int32_t(s.size()) * 10; };
  EXPECT_EQ(twtitle_palette::Texte_affiche("\u00b5Compossant", 145, octets), "\u00b5Compos");
  EXPECT_EQ(twtitle_palette::Texte_affiche("\u00b5Compossant", 78, octets), "");  // "µ" alone: 78
  EXPECT_EQ(twtitle_palette::Texte_affiche("\u00b5Compossant", 79, octets), "\u00b5");
  EXPECT_EQ(twtitle_palette::Texte_affiche("Liste des calques", 100, octets), "List");
  EXPECT_TRUE(twtitle_palette::Sur_la_fermeture(183, 10, 200, 22));
  EXPECT_FALSE(twtitle_palette::Sur_la_fermeture(194, 10, 200, 22));
}

}  // namespace

namespace {

TEST(TitleBar, ColourCensusKeepsItsListRoughlyDecreasing) {
  std::vector<COLORREF> l;
  for (COLORREF c : {COLORREF(5), COLORREF(5), COLORREF(9), COLORREF(7)}) Ajouter_une_couleur_au_recensement(l, c);
  EXPECT_EQ(l, (std::vector<COLORREF>{9, 7, 5}));
}

}  // namespace
