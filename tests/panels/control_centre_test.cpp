// The control centre on the headless back end: when it rebuilds, what each
// selection shows, its width rules, its tiles reaching the drawing window,
// the angle read-outs, the typed-coordinate screen and the save screen.

#include <gtest/gtest.h>

#include <algorithm>  // max, min
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "files/found_exported_file.h"  // Dialogue_Found_Exported_File_Today
#include "foundation/relation.h"  // _10mm_to_log_pouce
#include "foundation/trec_pref.h"
#include "foundation/uregedit.h"
#include "foundation/wutil.h"  // sDecimal
#include "framework/wmain_services.h"
#include "model/document_export_services.h"  // Nom_du_document
#include "model/font_ob2.h"    // elementlist
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/index_color.h"  // T_index_color, T_Col_point_couleur
#include "model/line_styles.h"  // Tforme_echantillon
#include "model/tforme_color.h"  // col_point_couleur_degrade
#include "model/tformedk.h"     // the mechanical figures
#include "model/wformes2.h"     // tforme_groupe
#include "model/tool_defaults.h"  // ppr
#include "foundation/hls_rvb.h"  // Get_HLS_RGB
#include "panels/centre_curseurs.h"  // TSlider, curseur_actif
#include "panels/control_centre_sauvegarde.h"
#include "panels/wpanel_graduate.h"  // Appliquer_le_degrade_predefini
#include "platform/system/paths.h"
#include "platform/win/dialogs.h"  // IDYES
#include "platform/win/modal_loop.h"
#include "support/checks.h"        // REQUIRE_TOOL
#include "platform/system/process.h"  // launch_log
#include "support/child_process.h"  // run_program
#include "centre_fixture.h"
#include "view/disque_window_ouvrir.h"  // Lecture_du_fichier
#include "view/fenetre_des_calques.h"   // fenetre_des_calques
#include "view/coins_arrondis.h"        // denominateur_des_coins_arrondis
#include "model/guides.h"              // Tcollec_guide

namespace {

using centre::CentreTest;

// A path at (x, y) with nodes relative to it.
Tforme_dessin* chemin(std::int32_t x, std::int32_t y, std::initializer_list<TPoint> noeuds) {
  // The node list is emptied before filling, so the path holds exactly the point zero plus the
  // nodes given. An empty list thus leaves a path with one point, and `{{500, 300}}` makes a
  // two-node segment. calcul() comes last because it works on the finished nodes. The pointer is
  // raw: the tests hand it to a layer and do not delete it themselves.
  auto* f = new Tforme_dessin(x, y);
  elementlist* e = f->Get_elements();
  e->FreeAll();
  e->add_point_zero();
  for (const TPoint& p : noeuds) e->add_ligne(p.x, p.y);
  f->calcul();
  return f;
}

// ---- rebuild gating -------------------------------------------------------------------

TEST_F(CentreTest, RebuildsOnlyWhenShownAndTheInterfaceIsReady) {
  // The four combinations of the two flags. Only the pair with both set may rebuild, so either
  // flag alone must be enough to hold the panel back.
  const struct {
    bool prete, visible;
    bool reconstruit;
  } cas[] = {{true, true, true}, {false, true, false}, {true, false, false}, {false, false, false}};
  for (const auto& c : cas) {
    // A witness line is planted by hand. A rebuild refills the list from scratch and so drops it,
    // which makes its absence the sign that Actualiser() really ran.
    centre_->liste_rectangle->FreeAll();
    centre_->liste_rectangle->Ajoute(10, 10, "témoin");
    interface_prete = c.prete;
    // The flag is an integer in the -1 / 0 convention, hence the conversion instead of a plain
    // bool.
    centre_->visible = c.visible ? -1 : 0;
    centre_->Actualiser();
    EXPECT_EQ(widget("témoin") == nullptr, c.reconstruit) << c.prete << c.visible;
  }
  // interface_prete is a global, so it is raised again after the last case, which leaves it down.
  interface_prete = true;
  centre_->visible = -1;
}

// The gate is tested on the pixels and not on the widget list: the same widget stays in the list
// throughout, and only the flag decides whether a paint brings it to the screen.
TEST_F(CentreTest, PaintsNothingWhileTheInterfaceIsNotReady) {
  // A red square widget: a paint shows it at once.
  struct Carre_rouge : TRectControle {
    Carre_rouge() : TRectControle(10, 10, 30, 30, "", "", 0) {}
    void paint(HDC dc, const TRect&) override {
      HBRUSH b = CreateSolidBrush(RGB(255, 0, 0));
      RECT r{10, 10, 30, 30};
      FillRect(dc, &r, b);
      DeleteObject(b);
    }
  };
  // Pending messages are run first so that a paint still in the queue counts. The sampled pixel
  // (20, 20) lies in the middle of the 10 to 30 square, away from its edges.
  auto rouge = [&] {
    platform::run_until_idle();
    platform::Surface s;
    EXPECT_TRUE(platform::read_window_pixels(centre_->hwindow, s));
    return platform::colorref_from_pixel(s.get(20, 20)) == RGB(255, 0, 0);
  };
  centre_->liste_rectangle->FreeAll();
  // The reference state: without the square the pixel must not be red already, or the later checks
  // would prove nothing.
  peindre();
  ASSERT_FALSE(rouge());
  centre_->Ajouter(new Carre_rouge());
  // The flag goes down after the widget is added and before the paint, so the square is known to
  // the panel but may not appear yet.
  interface_prete = false;
  peindre();
  EXPECT_FALSE(rouge());
  interface_prete = true;
  peindre();
  EXPECT_TRUE(rouge());
}

// Two different kinds of nothing: a layer with no selection still fills the panel with the start
// pictograms, whereas no drawing at all leaves zero widgets.
TEST_F(CentreTest, NoActiveLayerEmptiesThePanelNothingSelectedShowsTheStartPictograms) {
  centre_->Actualiser();
  EXPECT_NE(widget("Ouvrir"), nullptr);
  EXPECT_NE(widget("Sauver"), nullptr);
  EXPECT_NE(premier<TCloseControle>(), nullptr);  // W > 380: the corner column
  // The drawing is only unhooked for the check. The pointer is kept and put back because the
  // window goes on using it after the test body.
  tcol_plan* dessin = fenetre->wmsg.col_dessin;
  fenetre->wmsg.col_dessin = nullptr;
  centre_->Actualiser();
  EXPECT_EQ(centre_->nombre_de_widgets(), 0);
  fenetre->wmsg.col_dessin = dessin;
}

// The test does not call Actualiser() itself. The label can only come from Selection_changer,
// which has to carry the news from the drawing window to the panel.
TEST_F(CentreTest, TheSelectionChangeRebuildsThePanelOnce) {
  // The qualified call runs the list's own insert and bypasses an override in the layer class, so
  // the test places the figure without whatever a layer adds to an insertion.
  calque()->metalist::insert(document::carre(0, 0, 500));
  calque()->metalist::insert(document::carre(1000, 0, 500));
  calque()->metalist::insert(document::carre(2000, 0, 500));
  calque()->tout_selectionner();
  fenetre->Selection_changer(true, T_afficher, T_Set_dirty);
  EXPECT_TRUE(interface_prete);
  EXPECT_NE(widget_commencant(" Une sélection de 3/3"), nullptr);
}

// ---- width rules ----------------------------------------------------------------------

TEST_F(CentreTest, ALabelReachingTheRightEdgeIsRefused) {
  // The limit is taken from the list's own rectangle and its own text measure, so the cases hold
  // whatever the font is.
  Tmetalist_control& l = *centre_->liste_rectangle;
  l.FreeAll();
  const std::int32_t droite = l.arect.right;
  const std::int32_t largeur_du_texte = l.largeur_du_texte("Grille");
  const struct {
    std::int32_t gauche;
    bool accepte;
  } cas[] = {{droite - largeur_du_texte - 14, false}, {droite - largeur_du_texte - 15, true}, {droite, false}, {0, true}};
  for (const auto& c : cas) {
    // The list is emptied for each case, so a count of 1 can only mean that this very label was
    // taken.
    l.FreeAll();
    l.Add(new TRectControle(c.gauche, 0, c.gauche + 10, 10, "Grille", "", 0));
    EXPECT_EQ(l.count() == 1, c.accepte) << c.gauche;
  }
  // Without a label the edge does not matter.
  l.FreeAll();
  l.Add(new TRectControle(droite + 100, 0, droite + 120, 10, "", "", 0));
  EXPECT_EQ(l.count(), 1);
}

TEST_F(CentreTest, ANarrowPanelHasNoCornerColumn) {
  // 380 and 381 stand on both sides of the limit: the comparison is strict, so a panel of exactly
  // 380 pixels has no column yet.
  for (const int w : {300, 380, 381, 600}) {
    largeur(w);
    EXPECT_EQ(premier<TCloseControle>() != nullptr, w > 380) << w;
  }
}

TEST_F(CentreTest, ALabelEndingWithinSixtyPixelsOfTheEdgeIsNotMade) {
  const std::int32_t w = 1000;
  largeur(w);
  // The text is measured with the panel's own font, selected into its device context. With the
  // default font the width would differ and the one-pixel limit below would be missed.
  HDC dc = GetDC(centre_->hwindow);
  HGDIOBJ f = SelectObject(dc, centre_->afont_courante_selon_Zorid_ou_varlen);
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, "Essai", 5, &s);
  // The previous font goes back before the context is released, so that the context is not
  // returned with the panel's font still selected.
  SelectObject(dc, f);
  ReleaseDC(centre_->hwindow, dc);
  // For a width of 1000, a text ending at 940 is refused and one ending at 939 is accepted: the
  // end must be strictly less than the width minus 60.
  EXPECT_FALSE(centre_->Text_in_rect(w - 60 - s.cx, "Essai"));
  EXPECT_TRUE(centre_->Text_in_rect(w - 61 - s.cx, "Essai"));
}

// ---- tiles --------------------------------------------------------------------------------

TEST_F(CentreTest, ATileSendsItsCommandOnBothButtonsAndUnknownIdsReachTheDrawingWindow) {
  // Command 100 (File > New) is the drawing window's: the tile's click does
  // what the menu item does, the right button too when it has no command of its own.
  for (const bool droit : {false, true}) {
    // The square gives File > New something to remove; the empty layer at the end is the proof
    // that the command reached the drawing window.
    calque()->metalist::insert(document::carre(0, 0, 500));
    fenetre->ReSet_dirty();
    centre_->liste_rectangle->FreeAll();
    // The two numbers are the left command, 100, and the right one, 0. With 0 the right button
    // falls back on the left command, which the second pass of the loop checks.
    centre_->Commande(20, 20, "Nouveau", 100, 0, "");
    // The tile was created from its corner alone. Its rectangle is read after a paint, since the
    // click position is computed from it.
    peindre();
    auto* t = dynamic_cast<Tcommande*>(widget("Nouveau"));
    ASSERT_NE(t, nullptr);
    EXPECT_GT(t->son_Rectangle.right, t->son_Rectangle.left);
    // Two pixels inside the corner is enough to hit the tile, however wide its label turns out to
    // be.
    souris(droit ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, t->son_Rectangle.left + 2, t->son_Rectangle.top + 2);
    souris(WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(calque()->count(), 0) << droit;
  }
}

// Two neighbouring widgets deal with the same grid but answer differently: the picture acts at
// once, the caption opens a menu. They are told apart by command number and by label.
TEST_F(CentreTest, TheGridPictureSwitchesTheGridAndItsCaptionOpensTheGridPopUp) {
  // Nothing selected: the start pictograms hold the grid picture and its caption.
  centre_->Actualiser();
  peindre();
  TBitmapControle* image = nullptr;
  // The picture is looked up by its command, 9304, because looking up "Grille" gives the caption.
  // The loop stops at the first match.
  for (std::int32_t i = 0; i < centre_->nombre_de_widgets() && image == nullptr; ++i)
    if (auto* b = dynamic_cast<TBitmapControle*>(centre_->widget(i)); b != nullptr && b->sa_cmd == 9304) image = b;
  ASSERT_NE(image, nullptr);
  TRectControle* legende = widget("Grille");
  ASSERT_NE(legende, nullptr);
  // Both flags start at 0, so the checks after the click see a change and not a value left by the
  // preferences.
  ppr.Rec_grid.grille_visible = 0;
  ppr.Rec_grid.actif = 0;
  // Press and release are both sent, then the message queue is pumped, so that work the click
  // posted is finished before the flags are read.
  const auto cliquer = [&](const TRect& r) {
    souris(WM_LBUTTONDOWN, r.left + 2, r.top + 2, MK_LBUTTON);
    souris(WM_LBUTTONUP, r.left + 2, r.top + 2);
    vue::pomper();
  };
  // The picture: the one-click switch, no pop-up.
  cliquer(image->son_Rectangle);
  EXPECT_NE(ppr.Rec_grid.grille_visible, 0);
  EXPECT_NE(ppr.Rec_grid.actif, 0);
  // The caption: the pop-up, dismissed, and the grid as it was.
  platform::script_answer(platform::ScriptedAnswer::menu(0));
  cliquer(legende->son_Rectangle);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "the grid pop-up was shown";
  // An answer nobody used would otherwise be taken by the next dialog or menu, in this test or a
  // later one.
  platform::clear_scripted_answers();
  EXPECT_NE(ppr.Rec_grid.grille_visible, 0);
  // The grid settings live in the global ppr, so they are switched off again for the tests that
  // follow.
  ppr.Rec_grid.grille_visible = 0;
  ppr.Rec_grid.actif = 0;
}

// The tile is put at y = 90, while the band painted elsewhere in these tests is 70 pixels high.
// Painting must not collapse its rectangle, or the hit test at (12, 92) would fail.
TEST_F(CentreTest, ATileBelowTheBandKeepsARectangleThatCanBeHit) {
  centre_->liste_rectangle->FreeAll();
  centre_->liste_rectangle->Commande(10, 90, "Bas", 100, 0, "");
  peindre();
  auto* t = dynamic_cast<Tcommande*>(widget("Bas"));
  ASSERT_NE(t, nullptr);
  EXPECT_GT(t->son_Rectangle.bottom, t->son_Rectangle.top);
  EXPECT_TRUE(t->dedans(TPoint{12, 92}));
}

// No paint takes place here: a text line made from its corner (300, 40) must already contain (305,
// 45) when it is created.
TEST_F(CentreTest, ATextLineShowsItsHintWhereItIsPainted) {
  centre_->liste_rectangle->FreeAll();
  centre_->liste_rectangle->Ajoute(300, 40, "Une ligne");
  TRectControle* l = widget("Une ligne");
  ASSERT_NE(l, nullptr);
  EXPECT_TRUE(l->dedans(TPoint{305, 45}));
}

// The hint has two forms, chosen by the second command number. With 0 it is an introduction, the
// label and the hint of command 1200; with a right command it opens with the label and says that a
// right click is possible.
TEST_F(CentreTest, ATilesHintNamesTheFunctionAndTheCommandsHint) {
  Tcommande t(0, 0, 10, 10, "Grouper", 1200, 0, "");
  EXPECT_EQ(t.Texte_de_l_aide(),
            "Appeller la fonction Grouper Regrouper les éléments sélectionnés en un seul élément (Ctrl+G)");
  Tcommande d(0, 0, 10, 10, "Grouper", 1200, 1202, "");
  // rfind with a start position of 0 can only match at the very beginning, so this is a "starts
  // with" test; the rest of the hint is left free.
  EXPECT_EQ(d.Texte_de_l_aide().rfind("Grouper Clic droit possible", 0), 0u);
}

// ---- content by selection -------------------------------------------------------------

TEST_F(CentreTest, TheTextAlongAPathShowsItsRightBlockPastItsWidths) {
  auto* t = new tforme_text(1000, 1000);
  t->af.raf.texte = "abc";
  t->calcul();
  calque()->metalist::insert(t);
  calque()->tout_selectionner();
  // The block starts past 1149; its labels at x 1020 also need the 60
  // pixels of the width rule, so the first ones show a little later.
  const struct {
    // The widths are chosen around the changes: at 1149 the block is absent, at 1239 the glyph
    // label is still there, one pixel further it is gone, and the character sets have joined by
    // 1700.
    int w;
    bool caracteristiques, glyphe, jeux;
  } cas[] = {{1149, false, false, false}, {1239, true, true, false}, {1240, true, false, false}, {1700, true, false, true}};
  for (const auto& c : cas) {
    largeur(c.w);
    EXPECT_EQ(widget(" Caractéristiques... ") != nullptr, c.caracteristiques) << c.w;
    EXPECT_EQ(widget(" Obtenir le glyphe") != nullptr, c.glyphe) << c.w;
    EXPECT_EQ(widget(" Jeux de Caractères") != nullptr, c.jeux) << c.w;
    // The line on the left does not depend on the right block, so it must be found at all four
    // widths.
    EXPECT_NE(widget("Une ligne de texte"), nullptr);
  }
}

// A TrueType block shows its first characters (the first 33 items, its
// attribute included) as they were typed, accented letters whole, with the
// count of all its characters and its first attribute's typeface.
TEST_F(CentreTest, ATrueTypeBlockShowsItsFirstCharactersAndItsTypeface) {
  auto* b = new TForme_bloc_de_true_type(0, 0, 3000, 2000);
  // The attribute goes in first and counts as an item. The block thus holds 41 items for 40
  // characters, which is why the two counts checked below differ by one.
  b->une_collection->insert(new TUn_attrib(14, "Arial"));
  // Of the first 33 items one is the attribute, so 32 characters are shown: the 4 of "Été " and 28
  // of the 36 letters a. The label expected below is built from the same numbers.
  const std::string tape = "\xC9t\xE9 " + std::string(36, 'a');  // "Été " in Windows-1252, 40 characters
  // The loop variable is unsigned so that the codes 0xC9 and 0xE9 stay 201 and 233; as a plain
  // char they could become negative.
  for (unsigned char c : tape) b->une_collection->insert(new Tun_carac(c));
  calque()->metalist::insert(b);
  calque()->tout_selectionner();
  largeur(1200);
  EXPECT_NE(widget("Été " + std::string(28, 'a')), nullptr);
  EXPECT_NE(widget("Le nombre de ces éléments est de 41."), nullptr);
  EXPECT_NE(widget("Nombre de caractères = 40"), nullptr);
  EXPECT_NE(widget("Typographie Arial Corps = 14 Points"), nullptr);
  EXPECT_NE(widget(" Inverser les Majuscules en minuscules "), nullptr);
  // On the narrower panel the long label gives way to a short one for the same function.
  largeur(900);
  EXPECT_NE(widget(" Min/Maj "), nullptr);
  EXPECT_NE(widget("Ouvrir..."), nullptr);
}

TEST_F(CentreTest, AGroupShowsItsMemberCountWithThousandsSeparators) {
  const struct {
    // One member gives the singular wording. 1234 members give the question form, with the number
    // grouped by thousands.
    int membres;
    const char* libelle;
  } cas[] = {{1, "Séparer en un élément"}, {1234, "Voulez-vous le décomposer en 1 234 éléments ? "}};
  for (const auto& c : cas) {
    calque()->FreeAll();
    auto* g = new tforme_groupe(0, 0, 1000, 1000);
    // Members are laid out a hundred to a row, ten units apart: number 1233 lands at x = 330, y =
    // 120. calcul() follows once the group is full.
    for (int i = 0; i < c.membres; ++i) g->groupe->insert(document::carre(i % 100 * 10, i / 100 * 10, 8));
    g->calcul();
    calque()->metalist::insert(g);
    calque()->tout_selectionner();
    largeur(1000);
    EXPECT_NE(widget(c.libelle), nullptr) << c.membres;
  }
}

TEST_F(CentreTest, EachMechanicalFigureNamesItselfOnTheBottomLineWithTheColourCommand) {
  // The index picks the same figure as the entry of the label table below, so both lists must keep
  // the same order; the default branch stands for index 7.
  auto cas = [](int i) -> TForme* {
    switch (i) {
      case 0: return new tformedk_palier_horizontal(0, 0, 2000, 1000);
      case 1: return new tformedk_palier_vertical(0, 0, 2000, 1000);
      case 2: return new tformedk_piston_horizontal(0, 0, 2000, 1000);
      case 3: return new tformedk_piston_vertical(0, 0, 2000, 1000);
      case 4: return new tformedk_bras_horizontal(0, 0, 2000, 1000);
      case 5: return new tformedk_bras_vertical(0, 0, 2000, 1000);
      case 6: return new tformedk_bomber_horizontal(0, 0, 2000, 1000);
      default: return new tformedk_bomber_vertical(0, 0, 2000, 1000);
    }
  };
  const char* const libelles[] = {" A digital kind of Landing Horizontal ", " A digital kind of Landing Vertical ",
                                  " A digital kind of Piston Horizontal ",  " A digital kind of Piston Vertical ",
                                  " A digital kind of Arm Horizontal ",     " A digital kind of Arm Vertical ",
                                  " A digital kind of Bomb Horizontal ",    " A digital kind of Bomb Vertical "};
  for (int i = 0; i < 8; ++i) {
    // The layer is emptied for each figure, otherwise the selection would hold several elements
    // and the panel would describe a selection instead of a figure.
    calque()->FreeAll();
    TForme* f = cas(i);
    f->calcul();
    calque()->metalist::insert(f);
    calque()->tout_selectionner();
    largeur(1000);
    auto* t = dynamic_cast<Tcommande*>(widget(libelles[i]));
    ASSERT_NE(t, nullptr) << libelles[i];
    EXPECT_EQ(t->une_commande, 9366) << libelles[i];
    // A top of 44 is the bottom line, and it must be the same for all eight figures, just like the
    // command number.
    EXPECT_EQ(t->son_Rectangle.top, 44) << libelles[i];
  }
}

// The disc and the hemisphere show the figure's own measures (those of
// its property tree): four decimals for the radius, grouped thousands and
// the volume with its unit, not a shorter local form.
TEST_F(CentreTest, TheDiscAndTheHemisphereShowTheFiguresOwnMeasures) {
  auto* disque = new tformedk(0, 0, 144000, 0, true);
  auto* demi = new tformedk_demisphere(0, 0, 144000, 0, 0, 20, false, false, false, false, false, false, 1);
  // The list type is written out because the two pointers have different types: a bare brace list
  // would give the compiler no common type to deduce.
  for (tformedk* f : std::initializer_list<tformedk*>{disque, demi}) {
    // Emptying the layer drops the figure of the previous pass, so the disc is not to be used
    // after the loop. The hemisphere is inserted last and stays valid for the volume check.
    calque()->FreeAll();
    f->calcul();
    calque()->metalist::insert(f);
    calque()->tout_selectionner();
    largeur(1700);
    // The expected text comes from the figure itself. The test therefore checks that the panel
    // shows the same string, without fixing the measure's wording here.
    const std::string rayon = f->Ray_of_this_sphere();
    EXPECT_NE(widget(rayon), nullptr) << rayon;
    EXPECT_NE(widget(f->Surface_of_this_sphere()), nullptr) << f->Surface_of_this_sphere();
    EXPECT_NE(rayon.find("0000 "), std::string::npos) << rayon;  // four decimals
  }
  const std::string volume = demi->Volume_of_this_sphere();
  EXPECT_NE(widget(volume), nullptr) << volume;
  EXPECT_NE(volume.find("³"), std::string::npos) << volume;
}

TEST_F(CentreTest, TheDayBookAndLayerTilesOfferToCloseTheirOpenWindow) {
  // The hook is a global function object. It is replaced by a lambda that reads a local variable,
  // so the original must be back before the test returns, or the hook would refer to a dead local.
  auto ouverte = fenetre_des_calques.ouverte;
  bool calques_ouverts = false;
  fenetre_des_calques.ouverte = [&] { return calques_ouverts; };
  // The wording shrinks with the width: with the window open, 1120 pixels show "Sans Calque" and
  // 1140 the longer "Fermer le dialogue Calque".
  const struct {
    int w;
    bool ouverts;
    const char* journal;  // the open day book's tile; nil while it is closed
    const char* calques;
  } cas[] = {
      {1090, false, nullptr, "Calque"},
      {1140, true, "Sans Journal", "Fermer le dialogue Calque"},
      {1120, true, "Sans Journal", "Sans Calque"},
      {1500, true, "Masquer le dialogue journalier", "Fermer le dialogue Calque"},
      {1500, false, nullptr, "Créer des calques..."},
  };
  for (const auto& c : cas) {
    std::unique_ptr<TDialogue_Found_Exported_File_Today> journal;
    // The open day book is a real dialog object, owned here and announced through the global
    // pointer that the panel looks at.
    if (c.ouverts) {
      journal = std::make_unique<TDialogue_Found_Exported_File_Today>(nullptr);
      Dialogue_Found_Exported_File_Today = journal.get();
    }
    calques_ouverts = c.ouverts;
    // Setting the width comes after both states are prepared, because the tiles looked up next are
    // those of the rebuild it causes.
    largeur(c.w);
    // Closed, the day book offers "Aujourd'hui..." from 1101 pixels on.
    auto* jour = dynamic_cast<Tcommande*>(c.journal != nullptr ? widget(c.journal) : widget_commencant("Aujourd'hui"));
    if (c.journal != nullptr || c.w > 1100) {
      ASSERT_NE(jour, nullptr) << c.w;
      EXPECT_EQ(jour->une_commande, 10121);
    } else {
      EXPECT_EQ(jour, nullptr) << c.w;
    }
    if (c.ouverts) EXPECT_EQ(widget_commencant("Aujourd'hui"), nullptr) << c.w;
    auto* t = dynamic_cast<Tcommande*>(widget(c.calques));
    ASSERT_NE(t, nullptr) << c.w << " " << c.calques;
    EXPECT_EQ(t->une_commande, 513);
    // Let go first: the dialog's end would otherwise also clear the day
    // book's hooks that the start-up installed.
    Dialogue_Found_Exported_File_Today = nullptr;
    journal.reset();
  }
  fenetre_des_calques.ouverte = ouverte;
}

// The three labels come from different parts of the panel: the count of the selection against the
// layer, the notice that all is selected, and the group tile with its own count.
TEST_F(CentreTest, SeveralElementsShowTheSelectionCountAndTheWholeLayer) {
  for (int i = 0; i < 3; ++i) calque()->metalist::insert(document::carre(1000 * i, 0, 500));
  calque()->tout_selectionner();
  largeur(1500);
  EXPECT_NE(widget(" Une sélection de 3/3  éléments sur ce calque"), nullptr);
  EXPECT_NE(widget("Tout est Sélectionné"), nullptr);
  EXPECT_NE(widget(" Grouper 3 éléments entre eux"), nullptr);
}

// The join tile of a layer made only of paths names the count of its
// two-node paths on a wide band; any other element takes it away.
TEST_F(CentreTest, TheJoinTileCountsTheLayersSegmentsWhenTheLayerHoldsOnlyPaths) {
  // Three segments are called a triangle, four are counted as a polygon, and two are too few for a
  // tile. A single square among the paths suppresses it as well, and at 1300 the short label is
  // used.
  const struct {
    int segments;
    bool carre;
    int w;
    const char* libelle;  // nullptr: no join tile
  } cas[] = {{3, false, 1400, " Relier des segments en un triangle"},
             {4, false, 1700, " Relier des 4 segments en un polygone unique"},
             {2, false, 1400, nullptr},
             {3, true, 1400, nullptr},
             {3, false, 1300, " Relier des segments "}};
  for (const auto& c : cas) {
    calque()->FreeAll();
    // One node besides the point zero makes a path of two nodes, which is what counts as a
    // segment. The paths stand 1000 apart and do not touch.
    for (int i = 0; i < c.segments; ++i) calque()->metalist::insert(chemin(1000 * i, 0, {{500, 300}}));
    if (c.carre) calque()->metalist::insert(document::carre(0, 2000, 500));
    calque()->tout_selectionner();
    largeur(c.w);
    std::string trouve;
    // The tile is identified by its command, 19602, since its label is the thing under test. An
    // empty string at the end means that no such tile was found.
    for (std::int32_t i = 0; i < centre_->nombre_de_widgets(); ++i)
      if (auto* t = dynamic_cast<Tcommande*>(centre_->widget(i)); t != nullptr && t->une_commande == 19602) trouve = t->libeler;
    EXPECT_EQ(trouve, c.libelle != nullptr ? c.libelle : "") << c.segments << (c.carre ? " and a square" : "") << " at " << c.w;
  }
}

// ---- angles --------------------------------------------------------------------------------

TEST_F(CentreTest, AngleReadOutsInDegreesAndRadians) {
  // One radian is 57.3 degrees, shown as the whole number 57.
  Tvisualisation_azimut_rotation degres(0, 0, 1.0);
  EXPECT_EQ(degres.valeur_de(1.0), 57);
  // The expected text takes the decimal sign from sDecimal, so the check holds with a comma as
  // well as with a point.
  const std::string un = std::string("1") + sDecimal[0] + "000";
  EXPECT_EQ(Texte_en_radian(1.0, true), un);
  // Simple fractions of pi are written by name, whichever value the second argument has here; 1.0
  // is no such fraction and comes out as a decimal number.
  EXPECT_EQ(Texte_en_radian(M_PI / 2, false), "Pi/2");
  EXPECT_EQ(Texte_en_radian(M_PI / 20, true), "Pi/20");
  HDC dc = GetDC(centre_->hwindow);
  // The labels are filled in by painting, so both read-outs are painted on the panel's context
  // before their text is compared.
  Tvisualisation_radian_rotation radian(196, 4, 1.0);
  radian.paint(dc, TRect{0, 0, 1000, 70});
  degres.paint(dc, TRect{0, 0, 1000, 70});
  ReleaseDC(centre_->hwindow, dc);
  EXPECT_EQ(radian.libeler, un + " Radian");
  EXPECT_EQ(degres.libeler, "57°");
}

TEST_F(CentreTest, ADraggingToolShowsItsAngleUntilTheNextRebuild) {
  // The read-out is added to the panel as it stands, without a rebuild. Nothing else remembers it,
  // so the next Actualiser() is enough to remove it.
  Afficher_l_angle_au_centre_de_controle(M_PI / 2);
  auto* r = premier<Tvisualisation_radian_rotation>();
  ASSERT_NE(r, nullptr);
  EXPECT_DOUBLE_EQ(r->un_angle, M_PI / 2);
  EXPECT_NE(premier<THelpButtonCotation>(), nullptr);
  centre_->Actualiser();
  EXPECT_EQ(premier<Tvisualisation_radian_rotation>(), nullptr);
}

// A click on the disc of a rotation just applied turns the selection from
// that rotation to the clicked direction: at 0° on the disc after a
// rotation of 90°, by 0 - 90 + 630 = 540°, a half turn.
TEST_F(CentreTest, AClickOnTheOrientationDiscTurnsTheSelection) {
  // The rotation settings are global and shared by the tests; the old value is put back on the
  // last line.
  const auto sur_z = ppr.Rec_rotation.sur_z;
  ppr.Rec_rotation.sur_z = -1;  // turns in the plane
  // A segment pointing straight to the right has the angle 0, so the angle read at the end equals
  // the turn alone.
  calque()->metalist::insert(chemin(1000, 1000, {TPoint{1000, 0}}));
  calque()->tout_selectionner();
  Afficher_l_angle_au_centre_de_controle(M_PI / 2);
  auto* disque = premier<Tvisualisation_orientation_rotation>();
  ASSERT_NE(disque, nullptr);
  const TRect r = disque->son_Rectangle;
  const int cy = (r.top + r.bottom) / 2;
  // The click lies at mid height, four pixels inside the right edge: that is the direction 0° on
  // the disc.
  souris(WM_LBUTTONDOWN, r.right - 4, cy, MK_LBUTTON);
  souris(WM_LBUTTONUP, r.right - 4, cy);
  double a = 0;
  ASSERT_TRUE(Angle_courant(a));
  // 540° is one full turn and a half, so the segment that pointed to 0 now points to 180.
  EXPECT_EQ(Tvisualisation_azimut(0, 0).valeur_de(a), 180);
  ppr.Rec_rotation.sur_z = sur_z;
}

// With another tool than the rotation, the degree display shows its frame
// and no value, the grade display nothing.
TEST_F(CentreTest, WithAnotherToolTheReadOutsShowNoValue) {
  calque()->metalist::insert(chemin(1000, 1000, {TPoint{100, 100}}));
  calque()->tout_selectionner();
  // A precondition: were the rotation tool active, the read-outs would have a value to show and
  // the checks below would not apply.
  ASSERT_FALSE(Outil_rotation_courant());
  HDC ecran = GetDC(centre_->hwindow);
  HDC dc = CreateCompatibleDC(ecran);
  // The bitmap is made from the window's context. One made from the fresh memory context would be
  // monochrome, as that context starts with a one-pixel monochrome bitmap.
  HBITMAP b = CreateCompatibleBitmap(ecran, 200, 70);
  HGDIOBJ ancien = SelectObject(dc, b);
  // Counting white pixels on a white ground shows whether anything was drawn at all, without tying
  // the test to the colours or the shape of the frame.
  auto blancs = [&](const TRect& z) {
    std::int32_t n = 0;
    for (std::int32_t y = z.top; y < z.bottom; ++y)
      for (std::int32_t x = z.left; x < z.right; ++x) n += GetPixel(dc, x, y) == RGB(255, 255, 255);
    return n;
  };
  RECT tout{0, 0, 200, 70};
  FillRect(dc, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  Tvisualisation_azimut degres(4, 4);
  degres.paint(dc, TRect{0, 0, 1000, 70});
  // 96 × 56 is the full area of the display. Fewer white pixels than that means that something,
  // the frame, was painted inside it.
  EXPECT_LT(blancs(degres.son_Rectangle), 96 * 56) << "the frame";
  EXPECT_EQ(degres.libeler, "") << "no value";
  // The ground is made white again so that the frame just drawn does not count against the grade
  // display.
  FillRect(dc, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  Tvisualisation_grade grades(4, 4);
  grades.paint(dc, TRect{0, 0, 1000, 70});
  // The whole bitmap is counted, not only the display's own rectangle, so that a stray mark
  // elsewhere would show: 200 × 70 = 14000 pixels must all be white.
  EXPECT_EQ(blancs(TRect{0, 0, 200, 70}), 200 * 70) << "nothing";
  // A bitmap cannot be deleted properly while it is selected in a context, so the old one goes
  // back first; the contexts follow.
  SelectObject(dc, ancien);
  DeleteObject(b);
  DeleteDC(dc);
  ReleaseDC(centre_->hwindow, ecran);
}

TEST_F(CentreTest, ASegmentDownToTheRightPointsAt315Degrees) {
  // The y axis points down and angles turn the other way: the node (100, 100) lies 45° below the
  // horizontal, which reads 360 - 45 = 315.
  calque()->metalist::insert(chemin(1000, 1000, {TPoint{100, 100}}));
  calque()->tout_selectionner();
  double a = 0;
  ASSERT_TRUE(Angle_courant(a));
  Tvisualisation_azimut d(0, 0);
  EXPECT_EQ(d.valeur_de(a), 315);
}

// ---- typed coordinates ---------------------------------------------------------------------

class Coordonnees : public CentreTest {
 protected:
  // The order matters: the base fixture creates the windows, a first undo step is then recorded so
  // that an undo has a state to go back to, and only then does command 10183 open the coordinate
  // screen.
  void SetUp() override {
    CentreTest::SetUp();
    vue::garder_cent_annulations();
    fenetre->wmsg.col_dessin->Annul_Action_avec_une_chaine("départ", TK_Pas_d_indication_du_temps);
    SendMessageA(centre_->hwindow, WM_COMMAND, 10183, 0);
  }
  void TearDown() override {
    // Escape leaves the coordinate screen while the windows still exist, so the next test does not
    // inherit it.
    SendMessageA(centre_->hwindow, WM_CHAR, 27, 0);
    CentreTest::TearDown();
  }
  // Types both values as a user would. Widgets 0 and 1 are the x and y edits, whose text is kept
  // in filename; it is cleared first, and Tab moves from x to y. A failed ASSERT here ends only
  // this helper, not the calling test.
  void saisir(const std::string& x, const std::string& y) {
    auto* ex = dynamic_cast<Tedit_coordonner*>(centre_->widget(0));
    auto* ey = dynamic_cast<Tedit_coordonner*>(centre_->widget(1));
    ASSERT_NE(ex, nullptr);
    ASSERT_NE(ey, nullptr);
    ex->filename.clear();
    ey->filename.clear();
    taper(x);
    SendMessageA(centre_->hwindow, WM_KEYDOWN, VK_TAB, 0);
    taper(y);
    SendMessageA(centre_->hwindow, WM_KEYDOWN, VK_TAB, 0);
  }
  void operation(char lettre) { taper(std::string(1, lettre)); }
  // Code 13 is Enter, which runs the chosen operation with the two values.
  void go() { SendMessageA(centre_->hwindow, WM_CHAR, 13, 0); }
  // Gives the name of the undo step the list currently stands on, so a test can tell which
  // operation was recorded, or that none was.
  std::string derniere_etape() {
    auto& l = *fenetre->wmsg.col_dessin->annuler_liste;
    return l.at(l.current_position)->ce_nom_de_l_element_annuler;
  }
};

TEST_F(Coordonnees, MoveToInCentimetresPlacesAPointInTwipsAndUndoTakesItBack) {
  saisir("1", "2");
  operation('M');
  go();
  ASSERT_EQ(calque()->count(), 1);
  auto* p = dynamic_cast<Tforme_dessin*>(calque()->forme(0));
  ASSERT_NE(p, nullptr);
  // One centimetre is 567 twips, rounded from 1440 / 2.54 = 566.93, so 2 cm on the y axis give
  // 1134.
  EXPECT_EQ(p->x, 567);
  EXPECT_EQ(p->y, 1134);
  EXPECT_NE(derniere_etape().find("Placer un point"), std::string::npos);
  // Undo is sent straight to the drawing window as command 133. The message is static because the
  // lambda returns its address, which must stay valid after it ends.
  fenetre->WMCOMMAND(*[] {
    static TMessage m;
    m.Msg = WM_COMMAND;
    m.WParam = 133;
    return &m;
  }());
  // The layer is fetched again from the drawing, and p is no longer used: undo has taken away the
  // point it referred to.
  EXPECT_EQ(fenetre->wmsg.col_dessin->calque(0)->count(), 0);
}

TEST_F(Coordonnees, LineToIsRelativeToTheFirstPointOrAbsolute) {
  // 10 mm are 567 twips. Relative, the node is (567, 0). Absolute, the position (1000, 1000) of
  // the path is subtracted because nodes are stored relative to it: 567 - 1000 = -433 and 0 - 1000
  // = -1000.
  const struct {
    bool absolu;
    TPoint attendu;
  } cas[] = {{false, {567, 0}}, {true, {-433, -1000}}};
  for (const auto& c : cas) {
    calque()->FreeAll();
    calque()->metalist::insert(chemin(1000, 1000, {}));
    calque()->tout_selectionner();
    // The screen is opened again for each case, after the selection has changed, and the widgets
    // are fetched afterwards because the former ones belong to the previous screen.
    SendMessageA(centre_->hwindow, WM_COMMAND, 10183, 0);
    auto* ab = dynamic_cast<Tchoose_absolute_or_relative*>(centre_->widget(5));
    auto* un = dynamic_cast<Tchoose_unit*>(centre_->widget(4));
    ASSERT_NE(ab, nullptr);
    ASSERT_NE(un, nullptr);
    // The two choosers are set through their fields, not by clicks, so that this test depends only
    // on what the operation does with them.
    ab->coordonner_absolute = c.absolu;
    un->uniter = TCU_millimetre;
    saisir("10", "0");
    operation('L');
    go();
    auto* p = dynamic_cast<Tforme_dessin*>(calque()->forme(0));
    ASSERT_NE(p, nullptr);
    // The new node is the last one: with only the point zero before it, LineTo has to append and
    // not replace.
    auto* dernier = dynamic_cast<TDPoint*>(p->Get_elements()->at(p->Get_elements()->count() - 1));
    ASSERT_NE(dernier, nullptr);
    EXPECT_EQ(dernier->x, c.attendu.x) << c.absolu;
    EXPECT_EQ(dernier->y, c.attendu.y) << c.absolu;
    EXPECT_NE(derniere_etape().find("La ligne"), std::string::npos);
  }
}

TEST_F(Coordonnees, TypedTextThatIsNoNumberCountsAsZero) {
  auto* ex = dynamic_cast<Tedit_coordonner*>(centre_->widget(0));
  ASSERT_NE(ex, nullptr);
  // A lone sign and a sign in the middle are not numbers and give 0, not a partial value such as 1
  // for "1-2". The comma is accepted as a decimal sign.
  EXPECT_EQ(Valeur_saisie("-"), 0);
  EXPECT_EQ(Valeur_saisie("1-2"), 0);
  EXPECT_EQ(Valeur_saisie("2,5"), 2.5);
  // Both count as 0 when the operation runs; an empty edit shows "0", a
  // text that is no number stays as typed.
  taper("-");
  // No operation was chosen: the one the screen opens with runs and places a point, at x = 0
  // because of the unusable text.
  go();
  ex = dynamic_cast<Tedit_coordonner*>(centre_->widget(0));  // the screen was rebuilt
  ASSERT_NE(ex, nullptr);
  EXPECT_EQ(ex->filename, "-");
  EXPECT_EQ(dynamic_cast<Tedit_coordonner*>(centre_->widget(1))->filename, "0");
  ASSERT_EQ(calque()->count(), 1);
  EXPECT_EQ(dynamic_cast<Tforme_dessin*>(calque()->forme(0))->x, 0);
}

TEST_F(Coordonnees, RoundrectGuidesAndAWrongSelection) {
  // Opens a fresh screen and sets operation and unit directly. Widget 2 is the operation chooser
  // and widget 4 the unit; the values are typed by the caller afterwards.
  auto choisir = [&](std::int32_t operation) {
    SendMessageA(centre_->hwindow, WM_COMMAND, 10183, 0);
    auto* op = dynamic_cast<Tchoose_operation*>(centre_->widget(2));
    auto* un = dynamic_cast<Tchoose_unit*>(centre_->widget(4));
    ASSERT_NE(op, nullptr);
    ASSERT_NE(un, nullptr);
    op->operation = operation;
    un->uniter = TCU_millimetre;
  };
  // A path operation without a path selected: the message, nothing changed.
  choisir(2);
  saisir("10", "0");
  // The step name is noted so that the test can see that the refused operation recorded nothing.
  const std::string etape = derniere_etape();
  // The button press is queued beforehand, since the message box holds go() until it is answered.
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  go();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "the message box was shown";
  EXPECT_EQ(calque()->count(), 0);
  EXPECT_EQ(derniere_etape(), etape);
  // 50 mm x 20 mm with the corner denominator 2.25: r = 1134 / 2.25 = 504.
  const double denominateur = denominateur_des_coins_arrondis;
  denominateur_des_coins_arrondis = 2.25;
  calque()->metalist::insert(chemin(1000, 1000, {}));
  calque()->tout_selectionner();
  choisir(11);
  saisir("50", "20");
  go();
  denominateur_des_coins_arrondis = denominateur;
  auto* p = dynamic_cast<Tforme_dessin*>(calque()->forme(0));
  ASSERT_NE(p, nullptr);
  elementlist& e = *p->Get_elements();
  // The point zero and eight nodes, a line and an arc for each of the four corners.
  ASSERT_EQ(e.count(), 9);
  // The width is 50 mm = 2835, so the straight part is 2835 - 2 × 504 = 1827. The path starts
  // where the top left arc ends: the right side is at 1827 + 504 = 2331, the left one at -504, and
  // the sides run from 504 to 1134 - 504 = 630.
  const struct {
    bool arc;
    TPoint point;
  } noeuds[] = {{false, {1827, 0}}, {true, {2331, 504}}, {false, {2331, 630}}, {true, {1827, 1134}},
                {false, {0, 1134}}, {true, {-504, 630}}, {false, {-504, 504}}, {true, {0, 0}}};
  for (std::int32_t k = 0; k < 8; ++k) {
    // The index is shifted by one to pass over the point zero. A line end and an arc end are both
    // TDPoint; only the arc is also a QuarteNode.
    auto* n = dynamic_cast<TDPoint*>(e.at(k + 1));
    ASSERT_NE(n, nullptr) << k;
    EXPECT_EQ(dynamic_cast<QuarteNode*>(n) != nullptr, noeuds[k].arc) << k;
    EXPECT_EQ(n->x, noeuds[k].point.x) << k;
    EXPECT_EQ(n->y, noeuds[k].point.y) << k;
  }
  EXPECT_NE(derniere_etape().find("Le rectangle à coins arrondis"), std::string::npos);
  // A vertical guide while the guides are hidden: they are shown, the guide is added.
  fenetre->wmsg.Guide_visible = false;
  Tcollec_guide* guides = fenetre->wmsg.colec_guide_verticale;
  ASSERT_NE(guides, nullptr);
  const std::int32_t avant = guides->count();
  choisir(13);
  saisir("10", "0");
  go();
  platform::run_until_idle();
  EXPECT_TRUE(fenetre->wmsg.Guide_visible);
  ASSERT_EQ(guides->count(), avant + 1);
  bool trouve = false;
  // The whole list is searched for 10 mm = 567, because the test makes no assumption about the
  // place the new guide takes among the older ones.
  for (std::int32_t k = 0; k < guides->count(); ++k)
    if (auto* g = dynamic_cast<tindex*>(guides->at(k))) trouve = trouve || g->pos == 567;
  EXPECT_TRUE(trouve);
}

TEST_F(Coordonnees, TheFrenchTopRowTypesDigitsAndLettersChooseTheOperation) {
  auto* ex = dynamic_cast<Tedit_coordonner*>(centre_->widget(0));
  ASSERT_NE(ex, nullptr);
  // On a French keyboard the unshifted top row gives é on the 2 key and à on the 0 key, so these
  // two characters are read as "20" without Shift.
  SendMessageA(centre_->hwindow, WM_CHAR, 0xE9, 0);  // é
  SendMessageA(centre_->hwindow, WM_CHAR, 0xE0, 0);  // à
  EXPECT_EQ(ex->filename, "20");
  SendMessageA(centre_->hwindow, WM_KEYDOWN, VK_BACK, 0);
  SendMessageA(centre_->hwindow, WM_KEYDOWN, VK_BACK, 0);
  // The third Backspace meets an edit that is already empty and must leave it so.
  SendMessageA(centre_->hwindow, WM_KEYDOWN, VK_BACK, 0);
  EXPECT_EQ(ex->filename, "");
  // A letter goes to the operation chooser and not into the edit. Lower case works too: r selects
  // number 10.
  operation('r');
  EXPECT_EQ(dynamic_cast<Tchoose_operation*>(centre_->widget(2))->operation, 10);
}

// ---- save screen -------------------------------------------------------------------------------

class Sauvegarde : public CentreTest {
 protected:
  // The name is cleared first because a drawing that already has one is saved without showing the
  // screen. The flag is then checked, so a later failure is not blamed on the typing.
  void ouvrir_l_ecran() {
    Nom_du_document.clear();
    SendMessageA(centre_->hwindow, WM_COMMAND, 122, 0);
    ASSERT_TRUE(centre_->bool_afficher_l_ecran_de_sauvegarde);
  }
  void valider() {
    // Enter arrives as a key press and not as a character. The queue is then emptied, so that the
    // file is complete and the screen closed when the caller looks.
    SendMessageA(centre_->hwindow, WM_KEYDOWN, VK_RETURN, 0);
    platform::run_until_idle();
  }
  // Valid only while the save screen is open: widget 0 is then the name edit, and the result of
  // the cast is used without a check.
  std::string nom() { return dynamic_cast<Tedit_filename*>(centre_->widget(0))->filename; }
};

TEST_F(Sauvegarde, ANameAndEnterWriteADrawingTheReaderOpensAgain) {
  calque()->metalist::insert(chemin(1000, 2000, {TPoint{3000, 0}, TPoint{3000, 1500}}));
  ouvrir_l_ecran();
  taper("plan un");
  valider();
  // The argument true gives the folder of the drawings; the pictures use false. The extension is
  // added by the save, not typed.
  const std::string fichier = Get_Name_of_path(true) + "/plan un.ato";
  ASSERT_TRUE(std::filesystem::exists(fichier)) << fichier;
  EXPECT_FALSE(centre_->bool_afficher_l_ecran_de_sauvegarde);
  EXPECT_EQ(Nom_du_document, fichier);
  // The bounds are copied before the drawing is emptied, because the figure they come from does
  // not survive command 100.
  const TRect avant = calque()->forme(0)->rect;
  SendMessageA(fenetre->hwindow, WM_COMMAND, 100, 0);
  // The drawing was emptied just before, so the single figure found afterwards was read from the
  // file.
  ASSERT_TRUE(Lecture_du_fichier(*fenetre, fichier, Tsans_ajouter_aux_xfile, false));
  ASSERT_EQ(fenetre->wmsg.col_dessin->calque(0)->count(), 1);
  const TRect apres = fenetre->wmsg.col_dessin->calque(0)->forme(0)->rect;
  EXPECT_EQ(apres.left, avant.left);
  EXPECT_EQ(apres.top, avant.top);
  EXPECT_EQ(apres.right, avant.right);
  EXPECT_EQ(apres.bottom, avant.bottom);
}

// Opening a drawing writes the milliseconds the read took at the bottom
// left of the control centre, its "ms" in (249, 117, 96).
TEST_F(Sauvegarde, OpeningADrawingShowsItsDurationOnTheControlCentre) {
  calque()->metalist::insert(chemin(1000, 2000, {TPoint{3000, 0}}));
  ouvrir_l_ecran();
  taper("duree");
  valider();
  const std::string fichier = Get_Name_of_path(true) + "/duree.ato";
  ASSERT_TRUE(std::filesystem::exists(fichier));
  // Counts the exact colour of the "ms" in the bottom 20 rows and the left 120 columns. The limits
  // are clipped to the surface, so a smaller panel does not cause reads outside it.
  auto pixels_du_ms = [&] {
    platform::Surface s;
    EXPECT_TRUE(platform::read_window_pixels(centre_->hwindow, s));
    int n = 0;
    for (int y = std::max(0, s.height - 20); y < s.height; ++y)
      for (int x = 0; x < std::min(s.width, 120); ++x) n += platform::colorref_from_pixel(s.get(x, y)) == RGB(249, 117, 96);
    return n;
  };
  // Once painted, the panel must show none of these pixels; what is counted after the opening is
  // then due to it alone.
  peindre();
  ASSERT_EQ(pixels_du_ms(), 0);
  ASSERT_TRUE(Lecture_du_fichier(*fenetre, fichier, Tsans_ajouter_aux_xfile, false));
  EXPECT_GT(pixels_du_ms(), 0);
}

TEST_F(Sauvegarde, AnExistingNameAsksBeforeReplacing) {
  calque()->metalist::insert(chemin(0, 0, {TPoint{1000, 0}}));
  const std::string fichier = Get_Name_of_path(true) + "/existe.ato";
  {
    // The old file holds six plain bytes. Its size tells the outcomes apart: still 6 when the
    // answer is no, more once a drawing has been written.
    std::FILE* f = std::fopen(fichier.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("ancien", f);
    std::fclose(f);
  }
  ouvrir_l_ecran();
  taper("existe");
  // The answer must be waiting before Enter is sent, because the question blocks until someone
  // replies.
  platform::script_answer(platform::ScriptedAnswer::button(IDNO));
  valider();
  EXPECT_EQ(std::filesystem::file_size(fichier), 6u);
  // The second round starts from a newly opened screen with the same name, so only the answer
  // differs.
  ouvrir_l_ecran();
  taper("existe");
  platform::script_answer(platform::ScriptedAnswer::button(IDYES));
  valider();
  EXPECT_GT(std::filesystem::file_size(fichier), 6u);
}

TEST_F(Sauvegarde, BadNamesAreRefusedAndNothingIsWritten) {
  ouvrir_l_ecran();
  // Refused are an empty name, a way out of the folder, a leading dot and both kinds of path
  // separator: the typed text must be a plain file name.
  for (const char* n : {"", "../dehors", ".cache", "a/b", "a\\b"}) {
    EXPECT_FALSE(Nom_de_sauvegarde_acceptable(n)) << n;
  }
  // Earlier beeps are forgotten, so the one found after Enter comes from the refusal. The screen
  // stays open for another try, and no file appears in the folder.
  platform::clear_recorded_beeps();
  valider();  // empty name
  EXPECT_TRUE(centre_->bool_afficher_l_ecran_de_sauvegarde);
  EXPECT_FALSE(platform::recorded_beeps().empty());
  EXPECT_TRUE(std::filesystem::is_empty(Get_Name_of_path(true)));
}

// The dimension panel comes back on every rebuild, but a save screen
// opened over it keeps its name edit: a rebuild during the typing (a
// selection change) does not swap the edit for the panel, and Escape
// brings the panel back.
TEST_F(Sauvegarde, TheDimensionPanelYieldsToTheSaveScreenAndComesBack) {
  Tforme_dessin* d = chemin(0, 0, {TPoint{3000, 0}});
  // Both ends of the path are given a dimension mark before it is selected; command 9542 then
  // opens the dimension panel.
  d->cotation.debut = d->cotation.fin = 1;
  calque()->metalist::insert(d);
  calque()->tout_selectionner();
  SendMessageA(centre_->hwindow, WM_COMMAND, 9542, 0);
  ASSERT_NE(widget("Sélectionner les cotations"), nullptr);
  ouvrir_l_ecran();
  taper("plan");
  // The rebuild a selection change would cause, in the middle of typing. Widget 0 must still be
  // the name edit, with "plan" in it.
  centre_->Actualiser();
  ASSERT_NE(dynamic_cast<Tedit_filename*>(centre_->widget(0)), nullptr);
  EXPECT_EQ(nom(), "plan");
  EXPECT_EQ(widget("Sélectionner les cotations"), nullptr);
  SendMessageA(centre_->hwindow, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_FALSE(centre_->bool_afficher_l_ecran_de_sauvegarde);
  EXPECT_NE(widget("Sélectionner les cotations"), nullptr);
}

TEST_F(Sauvegarde, TheFortyFirstCharacterAndControlCharactersBeep) {
  ouvrir_l_ecran();
  // Forty characters are the longest name the edit takes. They fill it without being part of the
  // beep count, which is cleared next.
  taper(std::string(40, 'a'));
  platform::clear_recorded_beeps();
  taper("b");
  // Code 3 is a control character. Together with the refused b it makes the two beeps expected,
  // and neither changes the text.
  SendMessageA(centre_->hwindow, WM_CHAR, 3, 0);
  EXPECT_EQ(nom(), std::string(40, 'a'));
  EXPECT_EQ(platform::recorded_beeps().size(), 2u);
  SendMessageA(centre_->hwindow, WM_KEYDOWN, VK_BACK, 0);
  EXPECT_EQ(nom().size(), 39u);
}

// Typed characters arrive as Windows-1252 codes: those of 0x80 to 0x9F are
// not Latin-1 ("€" is 0x80, "œ" 0x9C), and the file takes the name typed.
TEST_F(Sauvegarde, TypedWindows1252CharactersNameTheFile) {
  calque()->metalist::insert(chemin(0, 0, {TPoint{1000, 0}}));
  ouvrir_l_ecran();
  // The typed string holds one byte a character, while the edit and the file name hold UTF-8: 0x80
  // becomes "€", 0x9C "œ" and 0x8A "Š". A Latin-1 reading would turn these three into control
  // characters.
  taper("prix \x80 c\x9Cur \xE9t\xE9 \x8A");
  EXPECT_EQ(nom(), "prix € cœur été Š");
  valider();
  EXPECT_TRUE(std::filesystem::exists(Get_Name_of_path(true) + "/prix € cœur été Š.ato"));
}

TEST_F(Sauvegarde, TheJpegFormWritesAPictureTheCheckersAccept) {
  REQUIRE_TOOL("jpeginfo");
  REQUIRE_TOOL("identify");
  calque()->metalist::insert(document::carre(1000, 1000, 3000, RGB(200, 40, 40)));
  ouvrir_l_ecran();
  // Command 9502 switches between the native form and JPEG, so it is sent once and the flag is
  // checked before typing.
  SendMessageA(centre_->hwindow, WM_COMMAND, 9502, 0);
  EXPECT_TRUE(centre_->bool_sauvegarde_jpeg);
  taper("image");
  valider();
  const std::string fichier = Get_Name_of_path(false) + "/image.jpg";
  ASSERT_TRUE(std::filesystem::exists(fichier));
  // The picture is judged by outside programs: an exit status of 0 from both means that they could
  // read the file.
  EXPECT_EQ(test_support::run_program({"jpeginfo", "-c", fichier}), 0);
  EXPECT_EQ(test_support::run_program({"identify", fichier}), 0);
}

// A JPEG name that exists asks the file-exists dialog, whose answers stay
// for the next time: with the replace box unchecked and the locate box
// checked, the explorer is started on the file and nothing is written.
TEST_F(Sauvegarde, AnExistingJpegWithLocateCheckedShowsTheFileAndWritesNothing) {
  calque()->metalist::insert(document::carre(1000, 1000, 3000, RGB(200, 40, 40)));
  const std::string fichier = Get_Name_of_path(false) + "/vue.jpg";
  {
    std::FILE* f = std::fopen(fichier.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("ancien", f);
    std::fclose(f);
  }
  // The dialog's answers are global and outlive it, which this test relies on and must undo: the
  // old ones are put back at the end.
  const TReponses_deja_existant avant = reponses_deja_existant;
  // The first value, 0, leaves the replace box unchecked; the last, -1, checks the locate box. The
  // dialog is then only confirmed with OK.
  reponses_deja_existant = TReponses_deja_existant{0, 0, -1};
  // The list of started programs is emptied so that the explorer found in it later was started by
  // this save.
  platform::clear_launch_log();
  ouvrir_l_ecran();
  SendMessageA(centre_->hwindow, WM_COMMAND, 9502, 0);
  taper("vue");
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  valider();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);  // the dialog was shown
  EXPECT_EQ(std::filesystem::file_size(fichier), 6u);
  EXPECT_FALSE(centre_->bool_afficher_l_ecran_de_sauvegarde);
  bool explorateur = false;
  for (const auto& l : platform::launch_log())
    explorateur = explorateur || (l.file == "explorer" && l.parameters == "/select," + fichier);
  EXPECT_TRUE(explorateur);
  EXPECT_EQ(reponses_deja_existant.remplacer, 0);  // the answers are kept
  EXPECT_NE(reponses_deja_existant.localiser, 0);
  reponses_deja_existant = avant;
}

TEST_F(Sauvegarde, ANamedDrawingSavesWithoutTheScreenUnlessShiftIsHeld) {
  // The name alone decides: the file need not exist for the save command to skip the screen.
  Nom_du_document = "/tmp/plan.ato";
  SendMessageA(centre_->hwindow, WM_COMMAND, 122, 0);
  EXPECT_FALSE(centre_->bool_afficher_l_ecran_de_sauvegarde);
  // Shift held: the screen, even for a named drawing.
  platform::key_down(VK_SHIFT);
  // The queue is run after the key goes down, and again after it goes up, so that the command is
  // handled while Shift counts as held and the key does not stay down.
  platform::run_until_idle();
  SendMessageA(centre_->hwindow, WM_COMMAND, 122, 0);
  platform::key_up(VK_SHIFT);
  platform::run_until_idle();
  EXPECT_TRUE(centre_->bool_afficher_l_ecran_de_sauvegarde);
  // The kept copy, in the text form it has now and the binary one of older
  // versions, is no name of the user's: the screen asks for one.
  for (const char* garde : {"/tmp/Maintenir.ato", "/tmp/Maintenir.bio"}) {
    // The flag is lowered by hand before each name, so that it can only be up again because this
    // command raised it.
    centre_->bool_afficher_l_ecran_de_sauvegarde = false;
    Nom_du_document = garde;
    SendMessageA(centre_->hwindow, WM_COMMAND, 122, 0);
    EXPECT_TRUE(centre_->bool_afficher_l_ecran_de_sauvegarde) << garde;
  }
  Nom_du_document.clear();
  // Toggling the format twice gives the native form back.
  SendMessageA(centre_->hwindow, WM_COMMAND, 9502, 0);
  SendMessageA(centre_->hwindow, WM_COMMAND, 9502, 0);
  EXPECT_TRUE(centre_->bool_sauvegarde_ato);
  // The Save the named drawing posted runs here, the drawing unnamed by
  // then: it asks for a name, which is refused.
  platform::script_answer(platform::ScriptedAnswer::cancel(platform::AnswerKind::file));
  platform::run_until_idle();
}

}  // namespace

namespace {

using centre::CentreTest;

TEST_F(CentreTest, CommandsThatChangeNothingRecordNothing) {
  vue::garder_cent_annulations();
  tcol_plan* plan = fenetre->wmsg.col_dessin;
  const std::int32_t avant = plan->annuler_liste->count();
  // With nothing selected, none of these three commands may add an undo step. They are sent one
  // after the other, and the count is compared once at the end.
  for (const WPARAM id : {WPARAM(9513), WPARAM(19550), WPARAM(9518)}) SendMessageA(centre_->hwindow, WM_COMMAND, id, 0);
  EXPECT_EQ(plan->annuler_liste->count(), avant);
  // With a selection the transparency is recorded once per command.
  calque()->metalist::insert(document::carre(0, 0, 500));
  calque()->tout_selectionner();
  SendMessageA(centre_->hwindow, WM_COMMAND, 19550, 0);
  // The last two digits of 19550 are the percentage: 50 % gives 50 × 255 / 100 = 127 in whole
  // numbers.
  EXPECT_EQ(calque()->forme(0)->Get_transparent(), 50 * 255 / 100);
  // One command makes one step, counted from the same starting number as before the selection.
  EXPECT_EQ(plan->annuler_liste->count(), avant + 1);
}

TEST_F(CentreTest, AGradientMenuPresetBecomesThePassingColoursAndTheSelectionsStops) {
  // The passing colours are a global owned by a unique_ptr. A copy is kept aside, since the reset
  // on the next line destroys the original, and it is moved back at the end.
  std::unique_ptr<T_Col_point_couleur> gardees(col_point_couleur_degrade ? col_point_couleur_degrade->clone() : nullptr);
  col_point_couleur_degrade.reset();
  TForme* choisi = document::carre(0, 0, 500);
  // The figure starts with a circular gradient and four stops of its own, so that both the change
  // of kind and the replacement of the stops can be seen.
  choisi->degrader.degrader = degra_circulaire;
  choisi->col_degra = std::make_unique<T_Col_point_couleur>();
  for (std::int32_t p : {0, 300, 600, 1000}) choisi->col_degra->insert(new T_index_color(p, RGB(1, 2, 3), true));
  calque()->metalist::insert(choisi);
  calque()->tout_selectionner();
  // An unselected neighbour shows that the preset is applied to the selection and not to the whole
  // layer.
  TForme* autre = document::carre(1000, 0, 500);  // not selected
  calque()->metalist::insert(autre);
  const auto kind_autre = autre->degrader.degrader;

  SendMessageA(centre_->hwindow, WM_COMMAND, 736, 0);  // the third preset of the menu

  Tforme_echantillon attendu;
  // The expected stops are produced by applying preset 3 to a sample, so the test does not repeat
  // the preset's table and stays right if its colours change.
  Appliquer_le_degrade_predefini(3, attendu);
  ASSERT_NE(col_point_couleur_degrade, nullptr);
  ASSERT_NE(choisi->col_degra, nullptr);
  const T_Col_point_couleur& e = *attendu.col_degra;
  ASSERT_GT(e.Count(), 1);
  // The passing colours and the figure's stops are compared with the same model, positions,
  // colours and full opacity alike.
  for (const T_Col_point_couleur* l : {col_point_couleur_degrade.get(), choisi->col_degra.get()}) {
    ASSERT_EQ(l->Count(), e.Count());
    for (std::int32_t i = 0; i < e.Count(); ++i) {
      EXPECT_EQ(l->stop(i)->pos, e.stop(i)->pos) << i;
      EXPECT_EQ(l->stop(i)->color, e.stop(i)->color) << i;
      EXPECT_EQ(l->stop(i)->transparent, 255) << i;
    }
  }
  // Each side owns its list through a unique_ptr, so the lists must be separate copies: a shared
  // one would be deleted twice.
  EXPECT_NE(choisi->col_degra.get(), col_point_couleur_degrade.get());
  EXPECT_EQ(choisi->degrader.degrader, degra_parallele);
  EXPECT_EQ(autre->degrader.degrader, kind_autre);
  col_point_couleur_degrade = std::move(gardees);
}

TEST_F(CentreTest, OperationIdsReachTheChooserOnlyOnTheCoordinateScreen) {
  SendMessageA(centre_->hwindow, WM_COMMAND, 10183, 0);
  auto* op = dynamic_cast<Tchoose_operation*>(centre_->widget(2));
  ASSERT_NE(op, nullptr);
  // The operation is the id minus 1499: 1504 gives 5, and 1512 gives 13.
  SendMessageA(centre_->hwindow, WM_COMMAND, 1504, 0);
  EXPECT_EQ(op->operation, 5);
  SendMessageA(centre_->hwindow, WM_COMMAND, 1512, 0);
  EXPECT_EQ(op->operation, 13);
  op->operation = 1;
  // Only the flag is lowered, without a rebuild, so op still points to a live widget. Id 1502 now
  // leaves it at 1, while 1511 still sets it to 12.
  centre_->bool_afficher_l_ecran_des_coordonner = false;
  SendMessageA(centre_->hwindow, WM_COMMAND, 1502, 0);
  EXPECT_EQ(op->operation, 1);
  SendMessageA(centre_->hwindow, WM_COMMAND, 1511, 0);
  EXPECT_EQ(op->operation, 12);
  // The flag is raised again before Escape, so that the key finds the coordinate screen open and
  // closes it in the normal way.
  centre_->bool_afficher_l_ecran_des_coordonner = true;
  SendMessageA(centre_->hwindow, WM_CHAR, 27, 0);
}

TEST_F(CentreTest, TheDivadudidivSwitchTurnsTheRainbowOnAndStoresNo) {
  // Both sides start from known values: the option is on in the preferences and the rainbow is off
  // in the panel.
  trec_pref.bool_options_sans_divadudidiv_dans_le_panneau_de_controle = -1;
  centre_->bool_forcer_l_affichage_des_couleurs = false;
  SendMessageA(centre_->hwindow, WM_COMMAND, 9541, 0);
  EXPECT_TRUE(centre_->bool_forcer_l_affichage_des_couleurs);
  char valeur[16] = {};
  // The key must be spelled exactly as here, since it is the name under which the value is stored.
  // The option is worded as a negative, so switching the rainbow on stores "Non" and switching it
  // off "Oui".
  RegGetPrivateProfileString("Préférence", "Options sans divadudidiv dans le panneau de crontrôle", "", valeur,
                             sizeof valeur);
  EXPECT_STREQ(valeur, "Non");
  SendMessageA(centre_->hwindow, WM_COMMAND, 9541, 0);
  EXPECT_FALSE(centre_->bool_forcer_l_affichage_des_couleurs);
  RegGetPrivateProfileString("Préférence", "Options sans divadudidiv dans le panneau de crontrôle", "", valeur,
                             sizeof valeur);
  EXPECT_STREQ(valeur, "Oui");
}

TEST_F(CentreTest, TheRainbowRoundsEachRowToTheNearestStepHalvesToEven) {
  centre_->Granulariter = 8;
  centre_->bool_forcer_l_affichage_des_couleurs = true;
  // The rainbow's bitmap is made by a paint, so granularity and mode are set first and the handle
  // is checked afterwards.
  peindre();
  ASSERT_NE(centre_->is_bitmap_chromatique, nullptr);
  HDC m = CreateCompatibleDC(nullptr);
  // The bitmap belongs to the panel. It is only borrowed to read its pixels and is deselected
  // before the memory context is deleted.
  HGDIOBJ a = SelectObject(m, centre_->is_bitmap_chromatique);
  // Column 0 has hue 0; row / 8 rounds halves to even: rows 0..4 to no
  // lightness (4 / 8 is a half), 5..11 to one step, 12..20 to two (12 / 8
  // and 20 / 8 are halves, 1.5 up and 2.5 down), 21 to three; columns 0..7
  // share a hue.
  EXPECT_EQ(GetPixel(m, 0, 4), RGB(0, 0, 0));
  EXPECT_NE(GetPixel(m, 0, 5), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(m, 0, 5), GetPixel(m, 0, 11));
  EXPECT_NE(GetPixel(m, 0, 12), GetPixel(m, 0, 11));
  EXPECT_EQ(GetPixel(m, 0, 12), GetPixel(m, 0, 20));
  EXPECT_NE(GetPixel(m, 0, 21), GetPixel(m, 0, 20));
  // The hue is compared on row 20 because the first rows are black whatever the hue. Column 8 is
  // where the next step begins.
  EXPECT_EQ(GetPixel(m, 7, 20), GetPixel(m, 0, 20));
  EXPECT_NE(GetPixel(m, 8, 20), GetPixel(m, 0, 20));
  SelectObject(m, a);
  DeleteDC(m);
  centre_->bool_forcer_l_affichage_des_couleurs = false;
}

// The drawing window's colour messages (WM_USER + 0) while the spy is on.
WNDPROC procedure_du_dessin_espionne = nullptr;
std::vector<std::pair<WPARAM, COLORREF>> couleurs_recues;
// A window procedure cannot capture anything, so the messages and the former procedure are kept at
// namespace level. All messages are passed on, and the window behaves as usual while it is
// watched.
LRESULT espion_des_couleurs(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WMP_SET_COULEUR) couleurs_recues.emplace_back(w, COLORREF(l));
  return CallWindowProcA(procedure_du_dessin_espionne, h, m, w, l);
}

// In rainbow mode a press on no widget picks the colour under the pointer
// from the column's whole-degree hue (x × 360 div W) and the row's
// lightness (y / B): the left button as the fill colour, the right one as
// the pen colour, each sent to the drawing window unless Ctrl holds the
// right one back. The bottom row is below full lightness, which a division
// by B − 1 would make white.
TEST_F(CentreTest, RainbowPressesPickTheColourUnderThePointer) {
  calque()->metalist::insert(chemin(0, 0, {{1000, 0}}));
  calque()->tout_selectionner();
  centre_->bool_forcer_l_affichage_des_couleurs = true;
  // The colours are computed from the real client size, the same width and height that the formula
  // uses.
  RECT client{0, 0, 0, 0};
  GetClientRect(centre_->hwindow, &client);
  const std::int32_t w = client.right, b = client.bottom;
  ASSERT_GT(b, 2);
  // Fill and pen colours are globals of the program; they are saved here and restored once the
  // cases are done.
  const COLORREF fond = brosse_courante.lbColor;
  const std::uint32_t pinceau = couleur_pinceau_courante;
  procedure_du_dessin_espionne = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(Disque_window->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&espion_des_couleurs)));
  const struct {
    UINT bouton;
    bool ctrl;
    int x, y;
    WPARAM attendu;  // 0: nothing sent
  } cas[] = {
      {WM_LBUTTONDOWN, false, 501, b - 1, 2},
      {WM_RBUTTONDOWN, false, 333, b - 1, 1},
      {WM_RBUTTONDOWN, true, 700, b / 2, 0},
  };
  for (const auto& c : cas) {
    // The hue is cut to whole degrees by integer division before it becomes a double. On a panel
    // 1000 pixels wide, x = 501 gives 180360 / 1000 = 180.
    const COLORREF voulue = Get_HLS_RGB(double(c.x * 360 / w), double(c.y) / double(b), 1.0);
    couleurs_recues.clear();
    // Both colours get the same marker value, so that the test sees which one the press changed
    // and that the other was left alone.
    brosse_courante.lbColor = 0x010203;
    couleur_pinceau_courante = 0x010203;
    // With a widget under the pointer the press would be the widget's, so the list is emptied for
    // each case.
    centre_->liste_rectangle->FreeAll();
    if (c.ctrl) platform::key_down(VK_CONTROL);
    platform::run_until_idle();
    souris(c.bouton, c.x, c.y, c.bouton == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON);
    if (c.bouton == WM_LBUTTONDOWN) souris(WM_LBUTTONUP, c.x, c.y);
    if (c.ctrl) platform::key_up(VK_CONTROL);
    platform::run_until_idle();
    const bool gauche = c.bouton == WM_LBUTTONDOWN;
    // The colour is picked even with Ctrl held; the key only stops the message to the drawing
    // window.
    EXPECT_EQ(gauche ? brosse_courante.lbColor : COLORREF(couleur_pinceau_courante), voulue) << c.x;
    EXPECT_EQ(gauche ? COLORREF(couleur_pinceau_courante) : brosse_courante.lbColor, COLORREF(0x010203)) << c.x;
    if (c.attendu == 0) {
      EXPECT_TRUE(couleurs_recues.empty()) << c.x;
    } else {
      ASSERT_EQ(couleurs_recues.size(), 1u) << c.x;
      EXPECT_EQ(couleurs_recues[0], std::make_pair(c.attendu, voulue)) << c.x;
    }
  }
  EXPECT_NE(Get_HLS_RGB(double(501 * 360 / w), double(b - 1) / double(b), 1.0), RGB(255, 255, 255));
  // The former procedure goes back before the test ends, so that later messages no longer pass
  // through the spy.
  SetWindowLongPtrA(Disque_window->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure_du_dessin_espionne));
  brosse_courante.lbColor = fond;
  couleur_pinceau_courante = pinceau;
  centre_->bool_forcer_l_affichage_des_couleurs = false;
}

// The wheel over a panel with no widget taking it switches to the rainbow
// and steps its colour granularity by one a notch, within 1 ... 32; the
// middle button puts it back to 1.
TEST_F(CentreTest, TheWheelStepsTheRainbowsGranularityAndTheMiddleButtonResetsIt) {
  ASSERT_GT(centre_->nombre_de_widgets(), 0);  // the start pictograms
  ASSERT_FALSE(centre_->bool_forcer_l_affichage_des_couleurs);
  // WM_MOUSEWHEEL carries screen coordinates, unlike the button messages, so the point is
  // converted first.
  POINT ecran{20, 20};
  ClientToScreen(centre_->hwindow, &ecran);
  // Sends one message a notch, 120 or -120 in the high word of wParam, so that each step goes
  // through the limits by itself.
  auto roue = [&](int crans) {
    for (int i = 0; i < std::abs(crans); ++i)
      SendMessageA(centre_->hwindow, WM_MOUSEWHEEL, WPARAM(MAKELONG(0, crans > 0 ? 120 : -120)),
                   MAKELPARAM(ecran.x, ecran.y));
  };
  // The first notch does two things at once: it switches to the rainbow, which clears the widgets,
  // and it already steps from 1 to 2.
  roue(1);
  EXPECT_TRUE(centre_->bool_forcer_l_affichage_des_couleurs);
  EXPECT_EQ(centre_->nombre_de_widgets(), 0);
  EXPECT_EQ(centre_->Granulariter, 2);
  // Five steps down from 2 stop at 1, and forty up from there stop at 32.
  roue(-5);
  EXPECT_EQ(centre_->Granulariter, 1);
  roue(40);
  EXPECT_EQ(centre_->Granulariter, 32);
  // The paint creates the bitmap, so that the next notch has one to throw away; without that the
  // old step would stay on the screen.
  peindre();
  EXPECT_NE(centre_->is_bitmap_chromatique, nullptr);
  roue(-1);
  EXPECT_EQ(centre_->Granulariter, 31);
  EXPECT_EQ(centre_->is_bitmap_chromatique, nullptr) << "remade with the new step";
  // The mode is switched off first, to show that the middle button turns the rainbow on as well as
  // resetting the step.
  centre_->bool_forcer_l_affichage_des_couleurs = false;
  souris(WM_MBUTTONDOWN, 20, 20, MK_MBUTTON);
  EXPECT_EQ(centre_->Granulariter, 1);
  EXPECT_TRUE(centre_->bool_forcer_l_affichage_des_couleurs);
  centre_->bool_forcer_l_affichage_des_couleurs = false;
}

// The transparency menu (9505): "Transparent" and "Opaque", then the
// hundred percentages in ten columns of ten, the first column of them
// beside the named entries. Hovering a percentage sets it on every
// selected element, paths or not.
HMENU menu_des_transparences = nullptr;
WNDPROC procedure_du_centre = nullptr;
// The panel's menu is not reachable from outside, but WM_INITMENUPOPUP brings its handle in
// wParam. Only the first one is kept; the message then goes on to the panel.
LRESULT espion_du_centre(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_INITMENUPOPUP && menu_des_transparences == nullptr) menu_des_transparences = reinterpret_cast<HMENU>(w);
  return CallWindowProcA(procedure_du_centre, h, m, w, l);
}

TEST_F(CentreTest, TheTransparencyMenuHasTenColumnsOfPercentagesAndItsHoverSetsEveryElement) {
  // A path and a group are selected together, since the transparency must reach figures that are
  // not paths.
  Tforme_dessin* p = chemin(0, 0, {{1000, 0}});
  auto* g = new tforme_groupe(0, 0, 1000, 1000);
  g->groupe->insert(document::carre(0, 0, 8));
  g->calcul();
  calque()->metalist::insert(p);
  calque()->metalist::insert(g);
  calque()->tout_selectionner();
  menu_des_transparences = nullptr;
  procedure_du_centre = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(centre_->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&espion_du_centre)));
  std::vector<UINT> ids;
  std::vector<bool> colonnes;
  // The menu runs its own loop, so it is read from a scripted callback that runs while it is open.
  // EndMenu() then closes it without a choice and lets the command return.
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND) {
    if (menu_des_transparences != nullptr)
      for (int i = 0; i < GetMenuItemCount(menu_des_transparences); ++i) {
        ids.push_back(GetMenuItemID(menu_des_transparences, i));
        // MF_MENUBARBREAK marks an entry that starts a new column, with a dividing line.
        colonnes.push_back((GetMenuState(menu_des_transparences, UINT(i), MF_BYPOSITION) & MF_MENUBARBREAK) != 0);
      }
    EndMenu();
  }));
  SendMessageA(centre_->hwindow, WM_COMMAND, 9505, 0);
  platform::run_until_idle();
  SetWindowLongPtrA(centre_->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure_du_centre));
  // Two named entries and a hundred percentages.
  ASSERT_EQ(ids.size(), 102u);
  EXPECT_EQ(ids[0], 19500u);
  EXPECT_EQ(ids[1], 9513u);
  for (std::size_t k = 2; k < ids.size(); ++k) {
    // Entry k stands for k - 1 percent: entry 2 is 1 % with id 19501 and opens a column, and entry
    // 12 is 11 % and opens the next.
    const std::size_t n = k - 1;
    EXPECT_EQ(ids[k], UINT(19500 + n));
    EXPECT_EQ(colonnes[k], (n - 1) % 10 == 0) << n << " %";
  }
  EXPECT_FALSE(colonnes[0] || colonnes[1]);

  // WM_MENUSELECT is what Windows sends when an entry is highlighted. No command follows, so the
  // value must have been set by the hover alone.
  SendMessageA(centre_->hwindow, WM_MENUSELECT, MAKEWPARAM(19550, 0), 0);
  EXPECT_EQ(p->Get_transparent(), 50 * 255 / 100);
  auto* membre = dynamic_cast<TForme*>(g->groupe->at(0));  // a group passes it to its members
  ASSERT_NE(membre, nullptr);
  EXPECT_EQ(membre->Get_transparent(), 50 * 255 / 100) << "not only paths";
}

// The thickness grid of a selected path: 10, 15 or 20 columns by the
// width, three rows of tenths of a millimetre, a column left out when its
// left edge plus 58 reaches the width, the path's own width marked; Shift
// multiplies the values by ten.
TEST_F(CentreTest, TheThicknessGridFollowsTheWidthAndMarksThePathsWidth) {
  Tforme_dessin* p = chemin(0, 0, {{1000, 0}, {0, 1000}});
  // The width is given in tenths of a millimetre, 3 for 0.3 mm, and written to both fields so that
  // they agree.
  p->epaisseur = p->epaisseur_went = _10mm_to_log_pouce(3);
  calque()->metalist::insert(p);
  calque()->tout_selectionner();
  const std::string sep(1, sDecimal[0]);
  struct Grille {
    std::vector<std::int32_t> colonnes;  // the distinct lefts
    std::vector<std::string> premiere_colonne, marquees;
  };
  // Reads the grid back from the widgets. The columns are found by their distinct left edges, and
  // the first one, at 374, yields its three labels in the order of the rows.
  auto grille = [&] {
    Grille g;
    for (std::int32_t i = 0; i < centre_->nombre_de_widgets(); ++i) {
      auto* t = dynamic_cast<TSizeControle*>(centre_->widget(i));
      if (t == nullptr || t->son_Rectangle.left < 374) continue;  // the fixed "0,0" and "0.2" tiles
      if (std::find(g.colonnes.begin(), g.colonnes.end(), t->son_Rectangle.left) == g.colonnes.end())
        g.colonnes.push_back(t->son_Rectangle.left);
      if (t->son_Rectangle.left == 374) g.premiere_colonne.push_back(t->libeler);
      if (t->affecter) g.marquees.push_back(t->libeler);
    }
    return g;
  };
  // The second row goes on where the first ends: with 20 columns it starts at 2.1, with 15 at 1.6.
  // At 1000 pixels only 18 columns fit, but the numbering still counts 20.
  const struct {
    int largeur;
    std::size_t colonnes;
    const char* deuxieme_rangee;  // column 1, row 2: (N + 1) / 10
  } cas[] = {{1000, 18, "2,1"}, {900, 15, "1,6"}, {1400, 20, "2,1"}};
  for (const auto& c : cas) {
    largeur(c.largeur);
    const Grille g = grille();
    EXPECT_EQ(g.colonnes.size(), c.colonnes) << c.largeur;
    ASSERT_EQ(g.premiere_colonne.size(), 3u) << c.largeur;
    EXPECT_EQ(g.premiere_colonne[0], "0" + sep + "1") << c.largeur;
    std::string attendu = c.deuxieme_rangee;
    // The table is written with a comma; its second character is replaced by the decimal sign in
    // use.
    attendu[1] = sep[0];
    EXPECT_EQ(g.premiere_colonne[1], attendu) << c.largeur;
    EXPECT_EQ(g.marquees, std::vector<std::string>{"0" + sep + "3"}) << c.largeur;
    for (std::int32_t x : g.colonnes) EXPECT_LT(x + 58, c.largeur) << c.largeur;
  }
  largeur(1000);
  platform::key_down(VK_SHIFT);
  platform::run_until_idle();
  // The mouse move makes the panel look at the keyboard again, since the key alone does not change
  // the grid. The same is done after the release, before the results are checked.
  souris(WM_MOUSEMOVE, 5, 5);
  const Grille g = grille();
  platform::key_up(VK_SHIFT);
  platform::run_until_idle();
  souris(WM_MOUSEMOVE, 5, 5);
  ASSERT_FALSE(g.premiere_colonne.empty());
  // The first value, 0.1, becomes 1.0. The steps are now whole millimetres, so none equals the
  // path's 0.3 mm.
  EXPECT_EQ(g.premiere_colonne[0], "1" + sep + "0");
  EXPECT_TRUE(g.marquees.empty()) << "no tile of 0.3 mm with Shift";
}

// The picture's resolution line switches its form on a press, but not
// while a slider is being dragged.
TEST_F(CentreTest, TheResolutionLineSwitchesOnlyWithoutADraggedSlider) {
  TSlider curseur(600, 0, 700, 20);
  const TRect zone{100, 10, 300, 30};
  const bool avant = centre_->bool_affecter_par_megapixel;
  for (bool glisse : {true, false}) {
    // The line's state and rectangle are set by hand for each pass, so no picture has to be
    // selected. The press at (150, 20) lies inside the zone.
    centre_->bool_passer_par_megapixel = true;
    centre_->rect_mesure_en_base_dix_ou_en_base_2 = zone;
    curseur_actif = glisse ? &curseur : nullptr;
    souris(WM_LBUTTONDOWN, 150, 20, MK_LBUTTON);
    // The global is cleared before the release, so that the button-up is not handled as the end of
    // a drag, and it does not keep the address of a local slider.
    curseur_actif = nullptr;
    souris(WM_LBUTTONUP, 150, 20);
    EXPECT_EQ(centre_->bool_affecter_par_megapixel, glisse ? avant : !avant) << glisse;
  }
  centre_->bool_affecter_par_megapixel = avant;
}

}  // namespace

namespace {

using centre::CentreTest;

TEST_F(CentreTest, ChoosersCycleAndWrap) {
  // The chooser starts on centimetres, so three clicks go through the other units and come back to
  // it.
  Tchoose_unit unite(0, 0, 80, 20);
  std::vector<TCUnit> vus;
  for (int i = 0; i < 3; ++i) {
    unite.clic(TPoint{5, 5}, false);
    vus.push_back(unite.uniter);
  }
  EXPECT_EQ(vus, (std::vector<TCUnit>{TCU_millimetre, TCU_Pouce, TCU_centimetre}));
  Tchoose_operation op(0, 0, 96, 38);
  // 14 is the last operation, and the next click returns to 1, not to 0. The name function covers
  // the same range: 15 has no name and gives an empty string.
  op.operation = 14;
  op.clic(TPoint{5, 5}, false);
  EXPECT_EQ(op.operation, 1);  // Guide Y goes round to MoveTo
  EXPECT_EQ(Nom_de_l_operation(12), "Origine");
  EXPECT_EQ(Nom_de_l_operation(15), "");
  // The chooser is 96 pixels wide: a click at x = 200 lies outside, and the false result leaves it
  // to other widgets.
  EXPECT_FALSE(op.clic(TPoint{200, 5}, false));
}

TEST_F(CentreTest, PictureButtonsTakeTheirClicksAndExitCoversItsWord) {
  TBitmapControle image(10, 10, 104, 9499, "Ouvrir un fichier...", 0);
  EXPECT_TRUE(image.clic(TPoint{20, 20}, true));  // no right command: taken, nothing sent
  // The picture covers 40 pixels from its corner (10, 10): x = 60 is outside, while (49, 49) is
  // still its last point.
  EXPECT_FALSE(image.clic(TPoint{60, 20}, false));
  EXPECT_TRUE(image.situer(TPoint{49, 49}));
  // The rectangle given is 30 by 10. Painting enlarges it to the size of the word, so that a click
  // anywhere on the text counts.
  TEchap sortir(100, 8, 130, 18);
  HDC dc = GetDC(centre_->hwindow);
  sortir.paint(dc, TRect{0, 0, 1000, 70});
  ReleaseDC(centre_->hwindow, dc);
  EXPECT_GT(sortir.son_Rectangle.bottom - sortir.son_Rectangle.top, 10);
  EXPECT_GT(sortir.son_Rectangle.right - sortir.son_Rectangle.left, 30);
}

}  // namespace
