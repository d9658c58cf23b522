// The typography windows and the drawing window's typography handlers: the
// rows of a block, the document's distinct runs, size, face, style and
// colour changes, the deletion of a run, the saved positions, the size
// menus' numbers and the scroll requests.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "disque_window_fixture.h"
#include "foundation/uregedit.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_textes.h"
#include "model/wcarac.h"
#include "platform/win/controls.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "framework/window_list.h"
#include "framework/wmain_services.h"
#include "view/disque_window_etage.h"
#include "view/disque_window_fwd.h"

namespace {

// A block holding, in order, the given runs and characters: "#" starts a
// run "Arial" of the next size in `tailles`, any other character is one
// character of the block.
TForme_bloc_de_true_type* bloc(const std::string& contenu, std::initializer_list<std::int32_t> tailles,
                               std::uint32_t couleur = 0) {
  auto* b = new TForme_bloc_de_true_type(0, 0, 6000, 3000);
  b->une_collection->FreeAll();
  auto t = tailles.begin();
  for (char c : contenu) {
    if (c == '#') {
      auto* a = new TUn_attrib(*t++, "Arial");
      a->de_cette_couleur = couleur;
      b->une_collection->insert(a);
    } else {
      b->une_collection->insert(new Tun_carac(std::uint8_t(c)));
    }
  }
  return b;
}

std::pair<int, int> xy(const TPoint& p) { return {p.x, p.y}; }

std::string texte_des_lignes(const metalist& lignes) {
  std::string s;
  for (std::int32_t i = 0; i < lignes.count(); ++i) {
    if (auto* a = dynamic_cast<TUn_attrib*>(lignes.at(i)))
      s += "[" + std::to_string(a->size_font) + "]";
    else if (auto* c = dynamic_cast<TArray_car*>(lignes.at(i)))
      s += "<" + c->my_caractere + ">";
  }
  return s;
}

class Typographies : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    platform::use_headless_backend();
    platform::reset_window_manager();
    if (Window_list == nullptr) app_ = std::make_unique<TListe_des_fenetres>();
    Disque_window = fenetre.get();
    services_ = wmain_services;
    wmain_services.calque_actif = [this] { return fenetre->wmsg.col_dessin->calque_actif(); };
    wmain_services.redraw = [this](std::int32_t code) { redessins.push_back(code); };
  }
  void TearDown() override {
    platform::reset_window_manager();
    win_Enum_Typo_du_document = nullptr;
    win_show_as_list_the_bloc_instance = nullptr;
    wmain_services = services_;
    Disque_window = nullptr;
    app_.reset();
    FenetreTest::TearDown();
  }
  TCalque* calque() { return fenetre->wmsg.col_dessin->calque_actif(); }
  // Two blocks: the first with runs 12 and 20 (black), the second with a
  // run 12 in red and one 20 in black; the second is selected.
  void deux_blocs() {
    calque()->metalist::insert(bloc("#ab#cd", {12, 20}));
    auto* b = bloc("#xy#z", {12, 20});
    static_cast<TUn_attrib*>(b->une_collection->at(0))->de_cette_couleur = 0x0000FF;
    calque()->metalist::insert(b);
    calque()->select_dernier();
  }
  TForme_bloc_de_true_type* bloc_n(std::int32_t i) {
    return static_cast<TForme_bloc_de_true_type*>(calque()->at(i));
  }
  TMessage message(WPARAM w, LPARAM l) {
    TMessage m;
    m.WParam = w;
    m.LParam = l;
    return m;
  }

  std::vector<std::int32_t> redessins;
  WmainServices services_;
  std::unique_ptr<TListe_des_fenetres> app_;
};

TEST(TypographiesTailles, MenuNumbersCarryTheirSizes) {
  const struct {
    std::int32_t id, taille;
  } cas[] = {{99, -1},      {100, 1},    {418, 319},  {419, 320},  {9800, -1}, {9801, 1},  {9810, 10},
             {9816, 24},    {9823, 192}, {9824, -1},  {18000, 0},  {18300, 300}, {18301, -1}};
  for (const auto& c : cas) EXPECT_EQ(Taille_de_la_commande(c.id), c.taille) << c.id;
  EXPECT_EQ(Taille_de_la_table(0), 0);
  EXPECT_EQ(Taille_de_la_table(24), 0);
  EXPECT_EQ(Texte_de_la_taille(1), "1 Pt Didot");
  EXPECT_EQ(Texte_de_la_taille(12), "12 Pts Didot");
}

TEST(TypographiesDefilement, RequestsMoveByRowsAndPagesWithinTheRange) {
  const struct {
    int requete, position, pouce, ligne, attendu;
  } cas[] = {
      {SB_LINEDOWN, 0, 0, 1, 1},  {SB_LINEUP, 0, 0, 1, 0},     {SB_PAGEDOWN, 2, 0, 1, 7},
      {SB_PAGEDOWN, 8, 0, 1, 10}, {SB_PAGEUP, 3, 0, 20, 0},    {SB_LINEDOWN, 5, 0, 20, 10},
      {SB_THUMBTRACK, 0, 4, 1, 4}, {SB_THUMBPOSITION, 0, 40, 1, 10}, {SB_TOP, 6, 0, 1, 0},
      {SB_BOTTOM, 2, 0, 1, 10},   {SB_ENDSCROLL, 6, 0, 1, 6},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TWheeling_window::Nouvelle_position(c.requete, c.position, 0, 10, c.pouce, c.ligne), c.attendu)
        << c.requete << " " << c.position;
}

TEST(TypographiesPosition, ASavedPositionIsPulledBackOnScreen) {
  const TRect ecran{0, 0, 1280, 900};
  // One monitor: beyond the right or bottom edge the window is pulled back whole.
  EXPECT_EQ(xy(Position_de_la_fenetre(5000, 290, 390, 280, 1280, 900, false, ecran)), std::make_pair(890, 290));
  EXPECT_EQ(xy(Position_de_la_fenetre(100, 880, 390, 280, 1280, 900, false, ecran)), std::make_pair(100, 620));
  EXPECT_EQ(xy(Position_de_la_fenetre(100, 200, 390, 280, 1280, 900, false, ecran)), std::make_pair(100, 200));
  // A second monitor to the right: a corner left of it moves onto it.
  const TRect droite{1280, 0, 2560, 900};
  EXPECT_EQ(xy(Position_de_la_fenetre(100, 50, 390, 280, 0, 0, true, droite)), std::make_pair(1380, 50));
}

TEST_F(Typographies, TheCharacterListGivesRunsAndRowsOfThirtyCharacters) {
  std::string trente_cinq(35, 'a');
  std::unique_ptr<TForme_bloc_de_true_type> b(bloc("#" + trente_cinq + "#xyz", {12, 20}));
  metalist lignes;
  Remplir_les_lignes_du_bloc(*b, lignes);
  EXPECT_EQ(texte_des_lignes(lignes), "[12]<" + std::string(30, 'a') + "><aaaaa>[20]<xyz>");
  // Ordinals count the runs only.
  EXPECT_EQ(Ordinal_de_l_attribut(lignes, 0), 0);
  EXPECT_EQ(Ordinal_de_l_attribut(lignes, 1), -1);
  EXPECT_EQ(Ordinal_de_l_attribut(lignes, 3), 1);
  EXPECT_EQ(Ordinal_de_l_attribut(lignes, 9), -1);
  EXPECT_EQ(Attribut_d_ordinal(b.get(), 1)->size_font, 20);
  EXPECT_EQ(Attribut_d_ordinal(b.get(), 2), nullptr);
}

TEST_F(Typographies, TheTypographyWindowListsTheDistinctRunsOfTheDrawing) {
  deux_blocs();
  Basculer_la_fenetre_des_typographies(fenetre.get());
  Twin_Enum_Typo_du_document* w = win_Enum_Typo_du_document;
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", kCleListeDesTypographies, -1), 1);
  // 12 black, 20 black, 12 red: the second block's black 20 equals the first's.
  ASSERT_EQ(w->liste_typo->count(), 3);
  EXPECT_EQ(static_cast<TUn_attrib*>(w->liste_typo->at(2))->de_cette_couleur, 0x0000FFu);
  platform::run_until_idle();

  // A size for the black 12: only the first equal run of the drawing changes.
  w->Attribut_selectionner.reset(static_cast<TUn_attrib*>(w->liste_typo->at(0)->Clone()));
  TMessage m = message(9816, 0);  // 24
  w->WMCOMMAND(m);
  EXPECT_EQ(bloc_n(0)->attrib(0)->size_font, 24);
  EXPECT_EQ(bloc_n(1)->attrib(0)->size_font, 12);
  EXPECT_EQ(redessins.back(), -1);  // undo_enable is off until a menu hover turned it on

  // A face for the black 20: every equal run takes it, with undo 1799.
  w->Attribut_selectionner.reset(new TUn_attrib(20, "Arial"));
  w->Set_the_name_of_the_typographie("DejaVu Serif");
  m = message(0, 0);
  w->wmset_font_Name(m);
  EXPECT_EQ(bloc_n(0)->attrib(3)->font_name, "DejaVu Serif");
  EXPECT_EQ(bloc_n(1)->attrib(3)->font_name, "DejaVu Serif");
  EXPECT_EQ(redessins.back(), 1799);

  // Bold for the red 12 (undo 1801); a style number above 3 changes nothing.
  w->Attribut_selectionner.reset(static_cast<TUn_attrib*>(bloc_n(1)->attrib(0)->Clone()));
  m = message(0, 0);
  m.LParam = 0;
  w->wmset_font_attribut(m);
  EXPECT_TRUE(bloc_n(1)->attrib(0)->typography_grasse);
  EXPECT_EQ(redessins.back(), 1801);
  const std::size_t avant = redessins.size();
  EXPECT_FALSE(w->Basculer_le_style(4));
  EXPECT_EQ(redessins.size(), avant);

  // A colour for it (undo 1290).
  m = message(0, LPARAM(0x00FF00));
  w->WMSet_Painture_Control(m);
  EXPECT_EQ(bloc_n(1)->attrib(0)->de_cette_couleur, 0x00FF00u);
  EXPECT_EQ(redessins.back(), 1290);

  // A run the drawing no longer holds: nothing changes, nothing is redrawn.
  w->Attribut_selectionner.reset(new TUn_attrib(99, "Nulle"));
  const std::size_t n = redessins.size();
  EXPECT_FALSE(w->Appliquer_une_taille(30));
  EXPECT_FALSE(w->Appliquer_la_couleur(0x123456));
  EXPECT_EQ(redessins.size(), n);

  // The toggle closes it and remembers that.
  Basculer_la_fenetre_des_typographies(fenetre.get());
  EXPECT_EQ(win_Enum_Typo_du_document, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", kCleListeDesTypographies, -1), 0);
}

TEST_F(Typographies, TheTypographyWindowPaintsItsRowsAndFindsTheirParts) {
  deux_blocs();
  Basculer_la_fenetre_des_typographies(fenetre.get());
  Twin_Enum_Typo_du_document* w = win_Enum_Typo_du_document;
  w->Invalidate();
  platform::run_until_idle();
  // The second row's marks after a paint: size frame, G I S B, swatch.
  auto* a = static_cast<TUn_attrib*>(w->liste_typo->at(1));
  EXPECT_EQ(a->rect_indiquant_la_position_des_corps.left, 234);
  EXPECT_EQ(a->rect_indiquant_la_position_des_gras.left, 258);
  EXPECT_EQ(a->rect_indiquant_la_position_des_caractere_barrer.left, 318);
  EXPECT_EQ(a->rectangle_de_la_couleur.left, 340);
  std::int32_t quoi = -1;
  EXPECT_EQ(w->Ligne_sous(TPoint{262, 25}, quoi), 1);
  EXPECT_EQ(quoi, 2);  // bold
  EXPECT_EQ(w->Ligne_sous(TPoint{240, 25}, quoi), 1);
  EXPECT_EQ(quoi, 1);  // size
  EXPECT_EQ(w->Ligne_sous(TPoint{350, 45}, quoi), 2);
  EXPECT_EQ(quoi, 6);  // colour
  EXPECT_EQ(w->Ligne_sous(TPoint{5, 5}, quoi), 0);
  EXPECT_EQ(quoi, 0);  // the name
  // A click on a style mark toggles it in the drawing.
  w->Attribut_selectionner.reset();
  TMessage m = message(0, LPARAM((25 << 16) | 282));  // italic of row 1
  w->WMLBUTTONDOWN(m);
  EXPECT_TRUE(bloc_n(0)->attrib(3)->typographie_italic);
}

TEST_F(Typographies, AnEmptyDrawingLeavesTheTypographyWindowEmpty) {
  Basculer_la_fenetre_des_typographies(fenetre.get());
  ASSERT_NE(win_Enum_Typo_du_document, nullptr);
  EXPECT_EQ(win_Enum_Typo_du_document->liste_typo->count(), 0);
  int mini = -1, maxi = -1;
  GetScrollRange(win_Enum_Typo_du_document->hwindow, SB_VERT, &mini, &maxi);
  EXPECT_EQ(mini, 0);
  EXPECT_EQ(maxi, 0);
}

TEST_F(Typographies, ASavedPositionBeyondTheScreenIsPulledBack) {
  RegWritePrivateProfileInt("Position", "Typography_x", 100000);
  RegWritePrivateProfileInt("Position", "Typography_y", 40);
  Basculer_la_fenetre_des_typographies(fenetre.get());
  TRect r{0, 0, 0, 0};
  GetWindowRect(win_Enum_Typo_du_document->hwindow, &r);
  EXPECT_EQ(r.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(r.top, 40);
  // A move is written back.
  MoveWindow(win_Enum_Typo_du_document->hwindow, 30, 60, 390, 280, TRUE);
  platform::run_until_idle();
  EXPECT_EQ(RegGetPrivateProfileInt("Position", "Typography_x", 0), 30);
  EXPECT_EQ(RegGetPrivateProfileInt("Position", "Typography_y", 0), 60);
}

TEST_F(Typographies, TheCharacterListChangesOneRunOfTheSelectedBlock) {
  deux_blocs();
  Basculer_la_liste_du_bloc(fenetre.get());
  Twin_show_as_list_the_bloc* w = win_show_as_list_the_bloc_instance;
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(IsWindowVisible(w->hwindow));  // a block is selected
  EXPECT_EQ(texte_des_lignes(*w->list_the_bloque), "[12]<xy>[20]<z>");
  EXPECT_EQ(w->Ordinal_de_la_ligne(2), 1);

  // Size from the table (2047) and exact size (2055), on the second run.
  TMessage m = message(1, 16);  // table entry 16: 24
  fenetre->wmset_font_size(m);
  EXPECT_EQ(bloc_n(1)->attrib(3)->size_font, 24);
  EXPECT_EQ(redessins.back(), 1797);
  w->undo_enable = false;
  m = message(1, 33);
  fenetre->wmset_font_precise_size(m);
  EXPECT_EQ(bloc_n(1)->attrib(3)->size_font, 33);
  EXPECT_EQ(redessins.back(), -1);
  w->undo_enable = true;
  EXPECT_EQ(texte_des_lignes(*w->list_the_bloque), "[12]<xy>[33]<z>");  // refilled

  // A face picked in the font list (2049) goes to the run of that ordinal.
  w->Set_the_name_of_the_typographie("DejaVu Sans Mono");
  m = message(0, 0);
  fenetre->wmset_font_Name(m);
  EXPECT_EQ(bloc_n(1)->attrib(0)->font_name, "DejaVu Sans Mono");
  EXPECT_EQ(bloc_n(0)->attrib(0)->font_name, "Arial");
  EXPECT_EQ(redessins.back(), 1309);

  // A colour from the list window goes to the run it addressed.
  w->index_selected = 1;
  m = message(0, LPARAM(0xABCDEF));
  w->WMSet_Painture_Control(m);
  EXPECT_EQ(bloc_n(1)->attrib(3)->de_cette_couleur, 0xABCDEFu);

  // The run goes (2046); an ordinal past the runs changes nothing.
  m = message(0, 0);
  fenetre->wmdelete_font_attribut_index(m);
  EXPECT_EQ(bloc_n(1)->get_texte(), "xyz");
  EXPECT_EQ(bloc_n(1)->Compte_les_attributs(), 1);
  EXPECT_EQ(redessins.back(), 1797);
  const std::size_t n = redessins.size();
  m = message(5, 0);
  fenetre->wmdelete_font_attribut_index(m);
  EXPECT_EQ(redessins.size(), n);
  EXPECT_EQ(texte_des_lignes(*w->list_the_bloque), "<xy>[33]<z>");

  // Nothing selected: the window hides.
  calque()->vide_selection();
  Redraw_les_fenetres_caracteres();
  EXPECT_FALSE(IsWindowVisible(w->hwindow));
  // Closed from its system menu: forgotten and remembered closed.
  m = message(SC_CLOSE, 0);
  w->WMSYSCOMMAND(m);
  EXPECT_EQ(win_show_as_list_the_bloc_instance, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", kCleListeDesBlocs, -1), 0);
}

TEST_F(Typographies, AClickInTheDeleteStripOfACharacterRowDoesNothing) {
  deux_blocs();
  Basculer_la_liste_du_bloc(fenetre.get());
  Twin_show_as_list_the_bloc* w = win_show_as_list_the_bloc_instance;
  TRect c{0, 0, 0, 0};
  GetClientRect(w->hwindow, &c);
  TMessage m = message(0, LPARAM((25 << 16) | (c.right - 4)));  // row 1: "xy"
  w->WMLBUTTONDOWN(m);
  EXPECT_EQ(w->index_selected, 1);
  platform::run_until_idle();
  EXPECT_EQ(bloc_n(1)->Compte_les_attributs(), 2);
}

TEST_F(Typographies, TheFontListHandsThePickedFaceToItsOwner) {
  deux_blocs();
  Basculer_la_liste_du_bloc(fenetre.get());
  Twin_show_as_list_the_bloc* w = win_show_as_list_the_bloc_instance;
  auto* polices = new Tshow_the_window_fonte(w);
  w->show_the_window_fonte = polices;
  ASSERT_GT(polices->Nombre(), 0);  // the installed TrueType faces
  const std::string premiere = polices->Nom(0);
  TMessage m = message(0, LPARAM((3 << 16) | 10));
  polices->WMLBUTTONDOWN(m);
  EXPECT_EQ(std::string(w->pc_nom_fonte_selectionner), premiere);
  EXPECT_EQ(w->show_the_window_fonte, nullptr);  // it closed
}

TEST_F(Typographies, TheCommandsToggleBothWindows) {
  deux_blocs();
  commande(kCmdListeDesTypographies);
  commande(kCmdListeDuBloc);
  EXPECT_NE(win_Enum_Typo_du_document, nullptr);
  EXPECT_NE(win_show_as_list_the_bloc_instance, nullptr);
  EXPECT_TRUE(TDisque_window::Est_une_commande_geree(kCmdListeDuBloc));
  EXPECT_TRUE(TDisque_window::Est_une_commande_geree(kCmdImprimer));
  commande(kCmdListeDesTypographies);
  commande(kCmdListeDuBloc);
  EXPECT_EQ(win_Enum_Typo_du_document, nullptr);
  EXPECT_EQ(win_show_as_list_the_bloc_instance, nullptr);
}

TEST_F(Typographies, TheFaceCommandGoesToTheFirstSelectedBlock) {
  deux_blocs();
  fenetre->Attribution_typographique("Liberation Sans");
  // The block gives its caret the face: a new run "Liberation Sans".
  bool trouve = false;
  for (std::int32_t i = 0; i < bloc_n(1)->une_collection->count(); ++i)
    if (TUn_attrib* a = bloc_n(1)->attrib(i)) trouve |= a->font_name == "Liberation Sans";
  EXPECT_TRUE(trouve);
}

}  // namespace
