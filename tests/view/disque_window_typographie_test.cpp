// Typography of the selection: TrueType faces and stroke fonts on the
// selected texts (with the conversions between the two kinds and the menu
// hover's preview), the text exploded in colours, and the text block's
// alignment and debug display.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/hls_rvb.h"
#include "foundation/trec_pref.h"
#include "foundation/uregedit.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_police.h"
#include "model/tforme_textes.h"
#include "model/tool_defaults.h"
#include "platform/system/paths.h"  // executable_dir
#include "platform/system/process.h"  // launch_log
#include "platform/win/dialogs.h"  // IDYES, IDNO
#include "platform/win/menus.h"
#include "platform/win/modal_loop.h"
#include "view/disque_window_etage.h"
#include "view/disque_window_fixture.h"
#include "view/typographie_services.h"

namespace {

// Drives the window by menu command numbers and hover, then checks the elements of layer 0 and the
// undo list, whose count and last name tell whether a command recorded a step. The fixture
// replaces process-wide state before each test: the font catalogue, the default text record and
// the service that names TrueType faces. TearDown puts it back, so a test may overwrite the
// service or the defaults freely. Tests usually build an element, place it in the layer, select
// it, note the step count and then send the command, since commands act on the current selection.
class Typographie : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    avant_ = font_catalogue;
    catalogue_ = std::make_unique<o_font_afficher>(platform::executable_dir() + "/font32");
    font_catalogue = catalogue_.get();
    texte_avant_ = ppr.Rec_text;
    services_avant_ = services_typographiques;
    // Only index 2 has a face, so command 7502 (7500 + 2) finds one while 7509 asks for index 9
    // and gets false.
    services_typographiques.nom_de_la_true_type = [](std::int32_t k, std::string& nom) {
      if (k != 2) return false;
      nom = "Liberation Serif";
      return true;
    };
  }
  // Answers left over by a failed test are dropped so that the next test's dialogs cannot consume
  // them. The global catalogue pointer is put back here, before the fixture's destructor frees
  // catalogue_, so it never dangles.
  void TearDown() override {
    platform::clear_scripted_answers();
    services_typographiques = services_avant_;
    font_catalogue = avant_;
    ppr.Rec_text = texte_avant_;
    FenetreTest::TearDown();
  }
  TCalque* calque() { return fenetre->wmsg.col_dessin->calque(0); }
  std::int32_t pas() const { return fenetre->wmsg.col_dessin->annuler_liste->count(); }
  // Needs at least one recorded step: on an empty list the index would be -1.
  std::string dernier_pas() const {
    const auto* l = fenetre->wmsg.col_dessin->annuler_liste.get();
    return l->at(l->count() - 1)->ce_nom_de_l_element_annuler;
  }
  // The element belongs to no layer yet; the caller inserts it. It uses the catalogue's entry 0,
  // so the catalogue must not be empty, and calcul() comes last because the font, size and text
  // must be set by then.
  tforme_text* texte(const std::string& t) {
    auto* e = new tforme_text(1000, 2000);
    e->af.nom = font_catalogue->entree(0)->name;
    e->af.raf.taille = 30;
    e->af.raf.pourcent = 100;
    e->af.raf.texte = t;
    e->couleur_pinceau = RGB(9, 8, 7);
    e->calcul();
    return e;
  }
  // A square, the element, a square; the element selected.
  void entre_deux_carres(TForme* e) {
    // With a neighbour on each side, a replacement put at the front or the end of the layer would
    // not be found at index 1.
    calque()->metalist::insert(document::carre(0, 0, 100, 0));
    calque()->metalist::insert(e);
    calque()->metalist::insert(document::carre(300, 0, 100, 0));
    calque()->vide_selection();
    calque()->Ajoute_un_index(1);
  }

  o_font_afficher* avant_ = nullptr;
  std::unique_ptr<o_font_afficher> catalogue_;
  Trec_text texte_avant_;
  Tservices_typographiques services_avant_;
};

TEST_F(Typographie, ATrueTypeFaceTurnsAStrokeTextIntoALineAtItsPlace) {
  entre_deux_carres(texte("Abc"));
  const std::int32_t avant = pas();
  commande(7509);  // no such entry: nothing changes
  EXPECT_EQ(pas(), avant);
  ASSERT_NE(dynamic_cast<tforme_text*>(calque()->at(1)), nullptr);

  commande(7502);
  // Still three elements: the line took the text's place instead of being added beside it.
  ASSERT_EQ(calque()->count(), 3);
  auto* l = dynamic_cast<tforme_ligne*>(calque()->at(1));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->ligne, "Abc");
  EXPECT_EQ(l->fonte, "Liberation Serif");
  EXPECT_EQ(l->size, 40);  // 30 x 4 div 3
  EXPECT_EQ(l->couleur_pinceau, RGB(9, 8, 7));
  ASSERT_EQ(pas(), avant + 1);
  EXPECT_NE(dernier_pas().find("Liberation Serif"), std::string::npos) << dernier_pas();

  // And back to a stroke font: the text stays.
  calque()->vide_selection();
  calque()->Ajoute_un_index(1);
  // 7100 + 0 picks catalogue entry 0, the font texte() started with, hence the name expected
  // below.
  commande(7100);
  auto* t = dynamic_cast<tforme_text*>(calque()->at(1));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->af.raf.texte, "Abc");
  EXPECT_EQ(t->af.nom, font_catalogue->entree(0)->name);
  EXPECT_EQ(pas(), avant + 2);
}

// The font menus mark the last selected text's font: its stroke font for a
// stroke text (the menu's first items enabled), its face for a TrueType
// line; a font in no list leaves every item unmarked.
TEST_F(Typographie, TheFontMenusMarkTheFontOfTheLastSelectedText) {
  // Four named faces, one for each item 7500 to 7503, of which only index 2 matches the line
  // inserted later.
  services_typographiques.nom_de_la_true_type = [](std::int32_t k, std::string& nom) {
    if (k < 0 || k > 3) return false;
    nom = k == 2 ? "Liberation Serif" : "Face " + std::to_string(k);
    return true;
  };
  HMENU barre = CreateMenu(), fontes = CreatePopupMenu(), faces = CreatePopupMenu();
  // The starting states differ from the expected ones: two items greyed here, and the wrong face
  // checked below, so a call that did nothing would fail.
  for (UINT i = 0; i < 3; ++i) AppendMenuA(fontes, MF_STRING | (i < 2 ? MF_GRAYED : 0), 7100 + i, "f");
  for (UINT i = 0; i < 4; ++i) AppendMenuA(faces, MF_STRING | (i == 0 ? MF_CHECKED : 0), 7500 + i, "t");
  AppendMenuA(barre, MF_POPUP, UINT_PTR(fontes), "Fontes");
  AppendMenuA(barre, MF_POPUP, UINT_PTR(faces), "True type");
  HMENU const menu_avant = fenetre->un_menu;
  fenetre->un_menu = barre;
  // One character per item in menu order: "..x." means that only the third is checked.
  auto marques = [&](HMENU m) {
    std::string s;
    for (int i = 0; i < GetMenuItemCount(m); ++i) s += (GetMenuState(m, UINT(i), MF_BYPOSITION) & MF_CHECKED) ? "x" : ".";
    return s;
  };
  tforme_text* t = texte("abc");  // in the catalogue's first font
  entre_deux_carres(t);
  fenetre->Formellement_check_la_marque_des_typographies();
  EXPECT_EQ(marques(fontes), "x..");
  EXPECT_EQ(GetMenuState(fontes, 0, MF_BYPOSITION) & MF_GRAYED, 0u);
  EXPECT_EQ(marques(faces), "x...") << "a stroke text leaves the faces as they were";

  auto* ligne = new tforme_ligne(0, 0, 0, "abc", "Liberation Serif", 24, false, false, false, false, 0);
  calque()->metalist::insert(ligne);
  calque()->vide_selection();
  calque()->Ajoute_un_index(calque()->count() - 1);
  fenetre->Formellement_check_la_marque_des_typographies();
  EXPECT_EQ(marques(faces), "..x.");
  // The face is changed on the element already selected, so the next call must also clear the mark
  // it set before.
  ligne->fonte = "Absente";
  fenetre->Formellement_check_la_marque_des_typographies();
  EXPECT_EQ(marques(faces), "....");
  t->af.nom = "Absente";
  calque()->vide_selection();
  calque()->Ajoute_un_index(1);
  fenetre->Formellement_check_la_marque_des_typographies();
  EXPECT_EQ(marques(fontes), "...");
  // The window gets its own menu back before the bar is destroyed, so it never holds a dead
  // handle. Destroying the bar also destroys the two popups attached to it.
  fenetre->un_menu = menu_avant;
  DestroyMenu(barre);
}

TEST_F(Typographie, AStrokeFontWithNothingSelectedBecomesTheDefaultWithoutAStep) {
  ASSERT_GE(font_catalogue->count(), 1);
  const std::int32_t avant = pas();
  commande(7100 + 5);
  // The fallback of -1 differs from 5, so a missing entry cannot pass for a stored one.
  EXPECT_EQ(RegGetPrivateProfileInt("Zizire N\u00b015", "Typographie par d\u00e9faut", -1), 5);
  EXPECT_EQ(ppr.Rec_text.selection_fonte, 5);
  EXPECT_EQ(pas(), avant);
}

TEST_F(Typographie, HoveringAStrokeFontPreviewsWithoutAStep) {
  auto* l = new tforme_ligne(500, 500, 0, "Hop", "Liberation Sans", 20, false, false, false, false, 0);
  l->calcul();
  entre_deux_carres(l);
  const std::int32_t avant = pas();
  // The preview really converts the element in the layer, so the result is read again at index 1
  // rather than through l.
  survoler(7100);
  auto* t = dynamic_cast<tforme_text*>(calque()->at(1));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->af.raf.texte, "Hop");
  EXPECT_EQ(pas(), avant);
}

TEST_F(Typographie, InColoursGivesHuesRoundTheCircle) {
  for (const int reponse : {IDNO, IDYES}) {
    // Empties the layer of the previous round's pieces, so the five counted below come from this
    // round alone.
    calque()->FreeAll();
    calque()->metalist::insert(texte("Abcde"));
    calque()->tout_selectionner();
    platform::script_answer(platform::ScriptedAnswer::button(reponse));
    commande(9988);
    // Nothing pending means that the command did ask its question and took the scripted answer.
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    ASSERT_EQ(calque()->count_sel(), 5);
    for (std::int32_t k = 0; k < 5; ++k) {
      // Five letters share the circle: 360 / 5 = 72 degrees apart, giving hues 0, 72, 144, 216 and
      // 288.
      const COLORREF c = Get_HLS_RGB(72.0 * k, 0.5, 1);
      TForme* p = calque()->formindex(k);
      EXPECT_EQ(p->brush1.lbColor, c) << k;
      // Yes gives the pen the complement of the fill: RGB(255, 0, 0) would become RGB(0, 255,
      // 255). No gives both the same colour.
      EXPECT_EQ(p->couleur_pinceau, reponse == IDYES ? c ^ 0xFFFFFFu : c) << k;
    }
    EXPECT_NE(dernier_pas().find("En couleur"), std::string::npos) << dernier_pas();
  }
}

TEST_F(Typographie, BlockAlignmentAndDebugDisplay) {
  auto* b = new TForme_bloc_de_true_type(0, 0, 6000, 3000);
  calque()->metalist::insert(b);
  calque()->tout_selectionner();
  const std::int32_t avant = pas();
  struct Cas {
    std::int32_t id;
    std::uint8_t alignement;
  };
  // The value 0 comes last, after 3, so it cannot pass merely because the block was built with it.
  for (const Cas c : {Cas{9966, 2}, Cas{9965, 1}, Cas{9967, 3}, Cas{9964, 0}}) {
    commande(c.id);
    EXPECT_EQ(b->alignement, c.alignement) << c.id;
  }
  EXPECT_EQ(pas(), avant + 4);
  commande(9969);
  EXPECT_TRUE(b->debogue);
  EXPECT_NE(dernier_pas().find("Debogue mode on ?"), std::string::npos) << dernier_pas();
  commande(9969);
  EXPECT_FALSE(b->debogue);
  EXPECT_NE(dernier_pas().find("Debogue mode off ?"), std::string::npos) << dernier_pas();
  commande(9406);
  EXPECT_TRUE(b->fond_transparent);
  // Four alignments, two debug switches and one background make seven.
  EXPECT_EQ(pas(), avant + 7);  // the background's step too
  EXPECT_NE(dernier_pas().find("Fond transparent"), std::string::npos) << dernier_pas();
  // This mode is a global that the fixture does not save, so the test restores it itself.
  const bool mode = mode_de_selection_de_bloc;
  commande(9174);
  EXPECT_NE(mode_de_selection_de_bloc, mode);
  mode_de_selection_de_bloc = mode;
}

// In help mode the explosion and the alignment open their own help pages
// and change nothing.
TEST_F(Typographie, HelpModeOpensThePagesOfTheExplosionAndTheAlignment) {
  auto* b = new TForme_bloc_de_true_type(0, 0, 6000, 3000);
  calque()->metalist::insert(texte("Abc"));
  calque()->metalist::insert(b);
  struct Cas {
    std::int32_t id;
    std::int32_t element;
    const char* page;
  };
  // Each command gets an element it would otherwise change: 744 the text at index 0, 9966 the
  // block at index 1. An explosion would show in the element count, an alignment in the block's
  // field.
  for (const Cas c : {Cas{744, 0, "orveldraw.chm::mm_eclater.htm"}, Cas{9966, 1, "orveldraw.chm::otext_window.htm#juste"}}) {
    SCOPED_TRACE(c.id);
    calque()->vide_selection();
    calque()->Ajoute_un_index(c.element);
    const std::int32_t avant = pas(), n = calque()->count();
    platform::clear_launch_log();
    // Help mode ends with the command it answers, so each round has to switch it on again.
    fenetre->Set_aide(true);
    commande(c.id);
    EXPECT_FALSE(fenetre->Aide());
    EXPECT_EQ(calque()->count(), n);
    EXPECT_EQ(pas(), avant);
    EXPECT_EQ(b->alignement, TAli_left);
    const auto log = platform::launch_log();
    ASSERT_FALSE(log.empty());
    const std::string& p = log.back().parameters;
    const std::string fin = c.page;
    // Only the end is compared, since the parameters may begin with a path. The size test comes
    // first because the unsigned subtraction would wrap on a shorter string.
    EXPECT_TRUE(p.size() >= fin.size() && p.compare(p.size() - fin.size(), fin.size(), fin) == 0) << p;
  }
}

// The attributes chosen at the caret become an attribute item of the block,
// one step "Les attributs de texte" while the selection functions are
// undone; a cancelled dialog changes nothing.
TEST_F(Typographie, TheAttributesChosenAtTheCaretGoIntoTheBlock) {
  auto* b = new TForme_bloc_de_true_type(0, 0, 6000, 3000);
  calque()->metalist::insert(b);
  calque()->tout_selectionner();
  const LongBool annuler = trec_pref.bool_radio_Annuler_les_fonctions_de_selection;
  // Set for the test because the step is recorded only while this preference is on.
  trec_pref.bool_radio_Annuler_les_fonctions_de_selection = -1;
  const std::int32_t avant = pas(), items = b->une_collection->count();
  platform::script_answer(platform::ScriptedAnswer::cancel(platform::AnswerKind::font));
  commande(9163);
  EXPECT_EQ(b->une_collection->count(), items);
  EXPECT_EQ(pas(), avant);

  platform::FontAnswer f;
  f.face = "Liberation Serif";
  // In tenths of a point: 240 becomes the size 24 expected below.
  f.point_size_tenths = 240;
  f.weight = 700;
  f.colour = RGB(10, 20, 30);
  platform::script_answer(platform::ScriptedAnswer::font_pick(f));
  commande(9163);
  // Restored before the ASSERT lines, which leave the test at once when they fail.
  trec_pref.bool_radio_Annuler_les_fonctions_de_selection = annuler;
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  const TUn_attrib* a = nullptr;
  // Keeps the last attribute item of the block; attrib(i) gives null for items of another kind.
  for (std::int32_t i = 0; i < b->une_collection->count(); ++i)
    if (TUn_attrib* t = b->attrib(i)) a = t;
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->font_name, "Liberation Serif");
  EXPECT_EQ(a->size_font, 24);
  EXPECT_TRUE(a->typography_grasse);
  EXPECT_FALSE(a->typographie_italic);
  EXPECT_EQ(a->de_cette_couleur, RGB(10, 20, 30));
  ASSERT_EQ(pas(), avant + 1);
  EXPECT_NE(dernier_pas().find("Les attributs de texte"), std::string::npos) << dernier_pas();
}

}  // namespace
