// The anchor button (grid rounding, guide attraction, a drag into a
// dialog's edits, table cell names) and the text placement dialogs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/bouton_de_positionnement.h"
#include "placement_fixture.h"
#include "dialogs/my_little_text.h"
#include "dialogs/placement_indice.h"
#include "foundation/relation.h"
#include "foundation/uregedit.h"
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "framework/wmain_services.h"  // barre_d_outils_principale
#include "platform/win/controls.h"  // EN_CHANGE
#include "model/col_plan.h"
#include "model/document_de_la_fenetre.h"
#include "model/font_police.h"  // font_catalogue
#include "model/guides.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/view_mapping.h"
#include "platform/win/test_api.h"
#include "platform/system/paths.h"  // executable_dir

namespace attributs {
namespace {

// Each case lays x just under half a step past the third grid line and y, on the negative side, a
// third of a step past the second, so both must fall back to the nearer line. With a step of 1440
// twips, x = 4320 + 719 = 5039 gives 4320 and y = -(2880 + 480) = -3360 gives -2880.
TEST(Ancre, GridRoundingFollowsUnitStepAndZoom) {
  struct Cas {
    std::int32_t index, pas;
    double zoom;
    // The step to be used once the zoom is taken into account, so one setting can give several:
    // index 0 with 5 gives 5 mm at zoom 1.5 but 10 mm at 0.5, and index 2 with 1 gives 1440 twips
    // at 0.8 but 360 at 3.
    std::int32_t pas_attendu;  // twips
  };
  // The conversion takes tenths of a millimetre, hence 50.0 for 5 mm.
  const std::int32_t cinq_mm = _10mm_to_log_pouce(50.0), dix_mm = _10mm_to_log_pouce(100.0);
  for (const Cas& c : {Cas{0, 5, 1.5, cinq_mm}, Cas{0, 5, 0.5, dix_mm}, Cas{0, 5, 3, cinq_mm},
                       Cas{1, 3, 3, _10mm_to_log_pouce(10.0)}, Cas{2, 1, 0.8, 1440}, Cas{2, 1, 3, 360},
                       Cas{5, 2, 1.5, 720}, Cas{3, 8, 3, 1440}}) {
    Tgrille_du_document g;
    g.active = true;
    g.index = c.index;
    g.pas_x = g.pas_y = c.pas;
    std::int32_t x = c.pas_attendu * 3 + c.pas_attendu / 2 - 1, y = -(c.pas_attendu * 2 + c.pas_attendu / 3);
    // x and y are changed in place; the result says whether the grid was applied at all.
    ASSERT_TRUE(Correction_pour_grille_step(g, c.zoom, x, y)) << c.index << " " << c.zoom;
    EXPECT_EQ(x, c.pas_attendu * 3) << c.index << " " << c.zoom;
    EXPECT_EQ(y, -c.pas_attendu * 2) << c.index << " " << c.zoom;
  }
  // A default grid is not active. The call must then return false and leave both coordinates as
  // they were, so a caller can pass its point without testing the grid first.
  Tgrille_du_document eteinte;
  eteinte.index = 0;
  eteinte.pas_x = eteinte.pas_y = 5;
  std::int32_t x = 1234, y = 567;
  EXPECT_FALSE(Correction_pour_grille_step(eteinte, 1.5, x, y));
  EXPECT_EQ(x, 1234);
  EXPECT_EQ(y, 567);
  // An active grid with an index outside the known units is refused like an inactive one, and x
  // keeps its value.
  Tgrille_du_document inconnue = eteinte;
  inconnue.active = true;
  inconnue.index = 9;
  EXPECT_FALSE(Correction_pour_grille_step(inconnue, 1.5, x, y));
  EXPECT_EQ(x, 1234);
}

TEST(Ancre, AGuideAttractsBelow124Twips) {
  Tcollec_guide guides;
  guides.Insert_guide(new T_Guide_couleur(5000), true);
  guides.Insert_guide(new T_Guide_couleur(5100), true);
  // 5123 lies 123 twips from the guide at 5000 and only 23 from the one at 5100. The nearer guide
  // does not win: the search stops at the first one within reach, so the order of the list
  // matters.
  EXPECT_EQ(Guide_qui_attire(&guides, 5123)->pos, 5000) << "the first of the list wins";
  EXPECT_EQ(Guide_qui_attire(&guides, 5000 - 123)->pos, 5000);
  // The limit itself is excluded: 4876 is exactly 124 twips from 5000, and 5224 below is exactly
  // 124 from 5100, so neither is attracted.
  EXPECT_EQ(Guide_qui_attire(&guides, 5000 - 124), nullptr);
  EXPECT_EQ(Guide_qui_attire(&guides, 5224), nullptr);
  EXPECT_EQ(Guide_qui_attire(nullptr, 0), nullptr);
}

TEST(Ancre, CellNamesAreTwoIntegersAroundTheFirstColon) {
  std::int32_t a = -1, b = -1;
  EXPECT_TRUE(Numeros_de_la_cellule("3:7", a, b));
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 7);
  // The name is cut at its first colon and both parts must be whole integers. "3:7:1" fails
  // because "7:1" is left for the second number, 99999999999 does not fit in 32 bits, and "3 :7"
  // fails on the space before the colon.
  for (const char* nom : {"abc", "3:", ":7", "3:7:1", "x:1", "1:y", "99999999999:1", "", "3 :7"})
    EXPECT_FALSE(Numeros_de_la_cellule(nom, a, b)) << nom;
}

// A table owner with a small table: cells outside it are refused.
class Tableau : public TDialog, public TProprietaire_du_distributeur {
 public:
  explicit Tableau(TWinbase* owner) : TDialog(owner, "DIAL_PLACE_LITTLE", 0) {}
  // Indexed by row, then column, all switched off at the start.
  bool cellules[4][4] = {};
  int appliques = 0;
  // Hands out a pointer into the array, so the caller switches the cell directly; null is the
  // answer for a row or column outside 0 to 3.
  bool* Cellule(std::int32_t ligne, std::int32_t colonne) override {
    if (ligne < 0 || ligne >= 4 || colonne < 0 || colonne >= 4) return nullptr;
    return &cellules[ligne][colonne];
  }
  // Only counts the calls, which lets the test tell a click that changed something from one that
  // did not.
  void Appliquer_le_tableau() override { ++appliques; }
};

// Three shapes lie under the same point. "3:1" reads as column 3, row 1, hence cellules[1][3];
// "abc" is no cell name and "9:9" gets null from Cellule, so a single call must cope with all
// three and apply the table once.
TEST_F(DialoguesAttributs, TheTableButtonSwitchesTheCellsNamedUnderThePoint) {
  Tableau t(fenetre_);
  auto* d = new TDistributeur(&t, 1020, 0);
  for (const char* nom : {"3:1", "abc", "9:9"}) {
    auto* f = document::carre(20000, 20000, 1000);
    f->set_name(nom);
    // The qualified name calls metalist's own insert, even if the layer's class has one of its
    // own.
    actif().metalist::insert(f);
  }
  // The two flags are Shift, then Ctrl. With neither, the cell is switched on.
  d->Distribuer_au_point(TPoint{20500, 20500}, false, false);
  EXPECT_TRUE(t.cellules[1][3]);
  EXPECT_EQ(t.appliques, 1) << "a name that is no cell, or a cell outside the table, switches nothing";
  d->Distribuer_au_point(TPoint{20500, 20500}, false, true);
  EXPECT_FALSE(t.cellules[1][3]) << "Ctrl toggles";
  // Toggles the cell on again, so that the Shift click that follows has something to clear.
  d->Distribuer_au_point(TPoint{20500, 20500}, false, true);
  d->Distribuer_au_point(TPoint{20500, 20500}, true, false);
  EXPECT_FALSE(t.cellules[1][3]) << "Shift clears";
  // No shape was put at this point, so nothing is applied: the count stays at 4, one for the plain
  // click, two for Ctrl and one for Shift.
  d->Distribuer_au_point(TPoint{500, 500}, false, false);
  EXPECT_EQ(t.appliques, 4);
}

class PlacementTextes : public PlacementFixture {
 protected:
  // The shipped outline fonts, so the "Zorid Rozo" list has entries; the
  // program's catalogue comes back after each test.
  o_font_afficher* catalogue_avant_ = nullptr;
  // Owns the catalogue that font_catalogue points to during a test; the global is only a plain
  // pointer and must be set back before this object is destroyed.
  std::unique_ptr<o_font_afficher> catalogue_;
  void SetUp() override {
    PlacementFixture::SetUp();
    catalogue_avant_ = font_catalogue;
    catalogue_ = std::make_unique<o_font_afficher>(platform::executable_dir() + "/font32");
    font_catalogue = catalogue_.get();
    // A failure here makes gtest skip the test body, but TearDown still runs and puts the previous
    // catalogue back.
    ASSERT_GT(font_catalogue->count(), 0);
  }
  // The order matters: dialogs still open, for instance after a failed ASSERT, are closed and
  // their messages handled while this fixture's catalogue still exists; only then does the global
  // pointer change back.
  void TearDown() override {
    // Each of these commands opens its dialog or closes it if already open, so it is sent only for
    // a dialog that is open; otherwise it would open one here.
    for (std::int32_t id : {438, 486, 498})
      if (Dialogue_d_attribut_ouvert(id)) commande(id);
    pomper();
    // The grid belongs to the document, not to the fixture, so settings made by a test are put
    // back to the defaults.
    document_de_la_fenetre_modifiable()->grille = Tgrille_du_document{};
    font_catalogue = catalogue_avant_;
    PlacementFixture::TearDown();
  }
};

TEST_F(PlacementTextes, TheLittleTextDialogPlacesItsTextAtTheTypedPoint) {
  commande(438);
  ASSERT_NE(un_dialogue_little_text, nullptr);
  HWND d = un_dialogue_little_text->hwindow;
  // The default passed is the opposite of the value expected, here and after the closing, so a
  // missing entry cannot pass for a written one.
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Placer un little texte", 0), 1);
  ecrire(d, 102, "");
  EXPECT_FALSE(actif(d, 200)) << "no text, no placing";
  ecrire(d, 100, "100");
  ecrire(d, 101, "200");
  ecrire(d, 102, "Nota");
  EXPECT_TRUE(actif(d, 200));
  // The count before placing is also the index the new shape will have, since it is added at the
  // end of the layer.
  const std::int32_t n = actif().count(), pas = etapes();
  SendMessageA(d, WM_COMMAND, 200, 0);
  pomper();
  ASSERT_EQ(actif().count(), n + 1);
  auto* t = dynamic_cast<tforme_little_texte*>(actif().forme(n));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->nom_de_la_forme(), "Nota");
  // One placing records exactly one step, and the new text ends up as the only selected shape.
  EXPECT_EQ(etapes(), pas + 1);
  EXPECT_TRUE(etape("Le little texte")) << derniere_etape();
  EXPECT_EQ(actif().count_sel(), 1);

  // Without an active layer the button does nothing.
  dessin().index_actif = -1;
  SendMessageA(d, WM_COMMAND, 200, 0);
  pomper();
  EXPECT_EQ(etapes(), pas + 1);
  // The layer is made active again before the dialog is closed.
  dessin().index_actif = 0;

  // The same command that opened the dialog closes it, which also writes 0 to its registry entry.
  commande(438);
  pomper();
  EXPECT_EQ(un_dialogue_little_text, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Placer un little texte", 1), 0);
}

TEST_F(PlacementTextes, TheAnchorWritesThePointUnderThePointerIntoTheEdits) {
  commande(438);
  ASSERT_NE(un_dialogue_little_text, nullptr);
  HWND d = un_dialogue_little_text->hwindow;
  const POINT vers{300, 200};
  // Drags from the anchor control 150 to a point given in window pixels; document() gives the same
  // point in document units for comparison.
  glisser_l_ancre(d, 150, vers);
  const TPoint p = document(vers);
  // The edits show tenths of a millimetre while the document counts in twips, so the expected
  // point is converted before it is compared.
  EXPECT_EQ(un_dialogue_little_text->coordonnex->Get_num_value(), log_pouce_to_10mm(p.x));
  EXPECT_EQ(un_dialogue_little_text->coordonney->Get_num_value(), log_pouce_to_10mm(p.y));
  // The mouse capture must have ended with the release of the button.
  EXPECT_FALSE(un_dialogue_little_text->positionnement->capture);

  // Grid snapping on: the values fall on the grid.
  Tgrille_du_document& g = document_de_la_fenetre_modifiable()->grille;
  g.active = true;
  g.index = 0;
  g.pas_x = g.pas_y = 5;
  glisser_l_ancre(d, 150, POINT{310, 215});
  std::int32_t x = document(POINT{310, 215}).x, y = document(POINT{310, 215}).y;
  // The expected point is rounded with the window's own zoom, because the grid step depends on it.
  // Rounding comes first, in twips, and the conversion for the edits after it.
  ASSERT_TRUE(Correction_pour_grille_step(g, fenetre_->wmsg.zoom_coef, x, y));
  EXPECT_EQ(un_dialogue_little_text->coordonnex->Get_num_value(), log_pouce_to_10mm(x));
  EXPECT_EQ(un_dialogue_little_text->coordonney->Get_num_value(), log_pouce_to_10mm(y));
  EXPECT_TRUE(un_dialogue_little_text->positionnement->deja);
}

// Follows one dialog through its three results: button 200 with an installed face adds one
// tforme_ligne, button 188 adds one path for each glyph, and button 200 with a font of the
// program's catalogue adds a tforme_text.
TEST_F(PlacementTextes, TheTextDialogPlacesALineItsGlyphsOrAStrokeFontText) {
  commande(486);
  ASSERT_NE(my_dialogue_window_text, nullptr);
  TPlaceWindowTextDialog& t = *my_dialogue_window_text;
  HWND d = t.hwindow;
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Placer un texte true type", 0), 1);
  ASSERT_GT(t.liste->GetCount(), 0);
  // An installed face with outlines.
  std::int32_t choix = -1;
  // Takes the first match and stops. "Liberation Sans" is tested as a prefix, so names that
  // continue after it match too, while "DejaVu Sans" must match entirely.
  for (std::int32_t i = 0; i < t.liste->GetCount() && choix < 0; ++i) {
    char b[256] = {};
    t.liste->GetString(b, i);
    if (std::string(b).find("Liberation Sans") == 0 || std::string(b) == "DejaVu Sans") choix = i;
  }
  ASSERT_GE(choix, 0);
  t.liste->SetSelIndex(choix);
  SendMessageA(d, WM_COMMAND, 0, 0);
  pomper();
  EXPECT_TRUE(actif(d, 188));
  ecrire(d, 100, "100");
  ecrire(d, 101, "100");
  ecrire(d, 102, "Ab");
  const std::int32_t n = actif().count(), pas = etapes();
  SendMessageA(d, WM_COMMAND, 200, 0);
  pomper();
  ASSERT_EQ(actif().count(), n + 1);
  EXPECT_NE(dynamic_cast<tforme_ligne*>(actif().forme(n)), nullptr);
  EXPECT_TRUE(etape("Le texte")) << derniere_etape();

  SendMessageA(d, WM_COMMAND, 188, 0);
  pomper();
  ASSERT_EQ(actif().count(), n + 3) << "one path per glyph";
  EXPECT_EQ(actif().forme(n + 1)->nom_de_la_forme(), "Lettre A");
  // The typed 100 means 10 mm: the bounds of the selected glyphs begin exactly at the typed point,
  // in both directions.
  EXPECT_EQ(actif().rect_select->left(), _10mm_to_log_pouce(100.0));
  EXPECT_EQ(actif().rect_select->top(), _10mm_to_log_pouce(100.0));
  EXPECT_TRUE(etape("Le glyphe")) << derniere_etape();
  // Both glyphs of "Ab" are recorded together, so the line and the glyphs make two steps, not
  // three.
  EXPECT_EQ(etapes(), pas + 2);

  // Nothing to convert, nothing recorded.
  ecrire(d, 102, "   ");
  // Three spaces have no outline, so the button adds no step although the text is not empty.
  SendMessageA(d, WM_COMMAND, 188, 0);
  pomper();
  EXPECT_EQ(etapes(), pas + 2);

  // The program's fonts: no glyph button, a stroke-font text.
  SendMessageA(d, WM_COMMAND, 401, 0);
  pomper();
  EXPECT_FALSE(t.radio_windows->GetCheck());
  EXPECT_FALSE(actif(d, 188));
  // The list is filled anew rather than extended: it holds the catalogue's entries and none of the
  // installed faces.
  ASSERT_EQ(t.liste->GetCount(), font_catalogue->count());
  t.liste->SetSelIndex(0);
  ecrire(d, 102, "Zorid");
  SendMessageA(d, WM_COMMAND, 200, 0);
  pomper();
  auto* zorid = dynamic_cast<tforme_text*>(actif().forme(actif().count() - 1));
  ASSERT_NE(zorid, nullptr);
  EXPECT_EQ(zorid->af.nom, font_catalogue->entree(0)->name);
  // Command 77 closes the dialog from inside, and the registry entry goes to 0 just as it does
  // when the menu command closes it.
  SendMessageA(d, WM_COMMAND, 77, 0);
  pomper();
  EXPECT_EQ(my_dialogue_window_text, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Placer un texte true type", 1), 0);
}

// A click on a font radio fills the list anew (the installed fonts take
// back the stored height) and keeps the selected index; the typography
// colour chosen in the dialog outlives its closing and is the screw
// dialog's contour colour too.
TEST_F(PlacementTextes, TheFontRadiosRefillTheListAndTheChosenColourStays) {
  const COLORREF avant = couleur_typographie;
  // Read with 20 as default, so if no height was stored, 20 is what gets written back at the end.
  const std::int32_t taille_avant = RegGetPrivateProfileInt("Zizire N°15", "Size texte true type", 20);
  RegWritePrivateProfileInt("Zizire N°15", "Couleur Typographie", 0);
  rec_texte_true_type = TRec_texte_true_type{};  // installed fonts listed
  commande(486);
  ASSERT_NE(my_dialogue_window_text, nullptr);
  TPlaceWindowTextDialog* t = my_dialogue_window_text;
  HWND d = t->hwindow;
  ASSERT_TRUE(t->radio_windows->GetCheck());
  ASSERT_GT(t->liste->GetCount(), 1);
  t->liste->SetSelIndex(1);
  // 77 in the edit and 33 in the registry differ on purpose: only a fresh read of the stored
  // height can make the edit show 33 after the click.
  t->hauteur->Set_num_value(77, false, 0);
  RegWritePrivateProfileInt("Zizire N°15", "Size texte true type", 33);
  // This radio is already checked; the click must refill the list all the same.
  cliquer(d, 400);
  EXPECT_EQ(t->hauteur->Get_num_value(), 33) << "the installed fonts listed again take the stored height";
  EXPECT_EQ(t->liste->GetSelIndex(), 1);
  EXPECT_TRUE(actif(d, 200));
  cliquer(d, 401);
  // With a single font in the catalogue, index 1 does not exist, so there is nothing to carry
  // over.
  if (t->liste->GetCount() > 1) {
    EXPECT_EQ(t->liste->GetSelIndex(), 1) << "the index carries over to the program's fonts";
    EXPECT_TRUE(actif(d, 200));
  }
  cliquer(d, 400);

  // The message carries the colour control's handle and the new colour, which sets the colour
  // without going through a chooser.
  SendMessageA(d, WMP_SET_PAINTURE_CONTROL, WPARAM(t->couleur->hwindow), LPARAM(0x123456));
  commande(486);
  pomper();
  ASSERT_EQ(my_dialogue_window_text, nullptr);
  commande(486);
  pomper();
  ASSERT_NE(my_dialogue_window_text, nullptr);
  EXPECT_EQ(couleur_typographie, COLORREF(0x123456)) << "reopened with the colour chosen";
  commande(486);
  pomper();
  commande(498);
  pomper();
  EXPECT_EQ(couleur_typographie, COLORREF(0x123456)) << "the screw dialog's contour colour";
  commande(498);
  pomper();
  // The colour is a global that outlives the dialogs, so the previous one is put back for the
  // tests that follow.
  couleur_typographie = avant;
  RegWritePrivateProfileInt("Zizire N°15", "Size texte true type", taille_avant);
}

// The face preview is a colour control that opens no colour chooser: a
// release of either button over it does nothing, where the colour button
// beside it opens the chooser.
TEST_F(PlacementTextes, TheFacePreviewOpensNoColourChooser) {
  rec_texte_true_type = TRec_texte_true_type{};
  commande(486);
  ASSERT_NE(my_dialogue_window_text, nullptr);
  TPlaceWindowTextDialog* t = my_dialogue_window_text;
  for (UINT m : {WM_LBUTTONUP, WM_RBUTTONUP}) {
    SendMessageA(t->apercu->hwindow, m, 0, MAKELPARAM(5, 5));
    pomper();
    EXPECT_EQ(t->apercu->my_color_picker, nullptr) << m;
  }
  SendMessageA(t->couleur->hwindow, WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
  pomper();
  EXPECT_NE(t->couleur->my_color_picker, nullptr) << "the colour button opens it";
  // EXPECT_NE does not stop the test, so the pointer is checked again before use. The chooser is
  // closed before the dialog that holds its button.
  if (t->couleur->my_color_picker != nullptr) {
    t->couleur->my_color_picker->Closewindow();
    pomper();
  }
  commande(486);
  pomper();
}

// The stroke font chosen at closing is selected again at the next opening:
// "Placer" is enabled and the preview shows its name.
TEST_F(PlacementTextes, TheStrokeFontChosenStaysSelectedWhenReopened) {
  char placement_avant[256] = {};
  RegGetPrivateProfileString("Zizire N°15", "placement", "Arial", placement_avant, sizeof placement_avant);
  // This global keeps the dialog's choices from one opening to the next; resetting it makes the
  // dialog start with the installed fonts, whatever ran before.
  rec_texte_true_type = TRec_texte_true_type{};
  commande(486);
  ASSERT_NE(my_dialogue_window_text, nullptr);
  HWND d = my_dialogue_window_text->hwindow;
  cliquer(d, 401);
  my_dialogue_window_text->liste->SetSelIndex(0);
  // A Win32 list box sends no LBN_SELCHANGE for a selection made by the program, so the notice a
  // user's click would cause is sent by hand.
  SendMessageA(d, WM_COMMAND, MAKEWPARAM(500, LBN_SELCHANGE), LPARAM(my_dialogue_window_text->liste->hwindow));
  pomper();
  // Kept as a string of its own, because the dialog it came from is gone when the names are
  // compared.
  const std::string choisie = my_dialogue_window_text->Typographie_choisie();
  ASSERT_EQ(choisie, font_catalogue->entree(0)->name);
  SendMessageA(d, WM_COMMAND, 77, 0);
  pomper();
  ASSERT_EQ(my_dialogue_window_text, nullptr);

  commande(486);
  pomper();
  ASSERT_NE(my_dialogue_window_text, nullptr);
  // The reopened dialog is a new window; the earlier handle is no longer valid.
  d = my_dialogue_window_text->hwindow;
  EXPECT_TRUE(my_dialogue_window_text->radio_zorid->GetCheck());
  EXPECT_EQ(my_dialogue_window_text->liste->GetSelIndex(), 0);
  EXPECT_EQ(my_dialogue_window_text->Typographie_choisie(), choisie) << "the preview draws the chosen name";
  EXPECT_TRUE(actif(d, 200));
  RegWritePrivateProfileString("Zizire N°15", "placement", placement_avant);
  rec_texte_true_type = TRec_texte_true_type{};
}

// The text dialog keeps no drawing of its own: after the drawing was
// replaced (New, Open), "Placer" puts the text into the one shown.
TEST_F(PlacementTextes, TheTextGoesIntoTheDrawingShownWhenPlaced) {
  rec_texte_true_type = TRec_texte_true_type{};
  commande(486);
  ASSERT_NE(my_dialogue_window_text, nullptr);
  HWND d = my_dialogue_window_text->hwindow;
  ASSERT_TRUE(actif(d, 200));
  ecrire(d, 102, "Ab");
  tcol_plan* ouvert = fenetre_->wmsg.col_dessin;
  const std::int32_t avant = actif().count();
  auto* remplacant = new tcol_plan();
  // Only the window's pointer is exchanged while the dialog stays open, so a dialog that
  // remembered the drawing from its opening would still add to the old one.
  fenetre_->wmsg.col_dessin = remplacant;
  SendMessageA(d, WM_COMMAND, 200, 0);
  pomper();
  EXPECT_EQ(remplacant->calque_actif()->count(), 1);
  // The first drawing is put back before its count is compared and before the dialog closes.
  fenetre_->wmsg.col_dessin = ouvert;
  EXPECT_EQ(actif().count(), avant) << "nothing went into the drawing of the opening";
  commande(486);
  pomper();
  // Deleted last, once the window no longer points to it and the dialog is closed.
  delete remplacant;
}

TEST_F(PlacementTextes, TheCalloutModeComesAndGoesWithItsWindow) {
  commande(786);
  pomper();
  ASSERT_NE(fenetre_->Button_Ajouter_some_number, 0);
  auto* d = dynamic_cast<TDialogue_placement_indice*>(fenetre_->my_dialogue_placement_indice);
  ASSERT_NE(d, nullptr);
  HWND h = d->hwindow;
  // The dial's flag is true for free positioning, so it must be the reverse of the regular box.
  EXPECT_EQ(d->visualisation_de_l_orientation->bool_libre_or_not_bool_regulier,
            !d->check_positionnement_regulier->GetCheck())
      << "the dial opens as its positioning boxes say";
  // Regular positioning rounds the dial to 45 degrees, halves to even.
  d->visualisation_de_l_orientation->orientation = 200;
  // 200 / 45 is about 4.4, which rounds to 4 steps, or 180 degrees; the dial is corrected at the
  // click, without being dragged.
  cliquer(h, 102);
  EXPECT_EQ(d->visualisation_de_l_orientation->orientation, 180);
  EXPECT_FALSE(d->visualisation_de_l_orientation->bool_libre_or_not_bool_regulier);
  EXPECT_EQ(d->orientation, 180) << "the click handler reads it";
  // 157.5 / 45 is exactly 3.5, and the half goes to the even 4, giving 180. A negative angle is
  // brought back into the circle: -10 becomes 350.
  EXPECT_EQ(Orientation_arrondie(157.5, 45), 180);
  EXPECT_EQ(Orientation_arrondie(-10, 5), 350);
  // Stroke characters: no face list.
  if (!d->check_batons->GetCheck()) cliquer(h, 104);
  EXPECT_FALSE(visible(h, 105));
  EXPECT_TRUE(d->check_avec_des_caracteres_batons);
  // Closed from its system menu, the mode ends and its tool-bar button
  // comes up.
  static std::vector<std::pair<WPARAM, LPARAM>> boutons;
  // The vector is static so that the window procedure can reach it without a capture; it is
  // emptied because it would keep its contents if the test ran again in the same process.
  boutons.clear();
  WNDCLASSA wc{};
  // A lambda without captures converts to the plain function pointer that WNDCLASSA needs. It
  // notes each WMP_PRESSBUTTON and leaves the handling to DefWindowProcA.
  wc.lpfnWndProc = [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    if (m == WMP_PRESSBUTTON) boutons.emplace_back(wp, lp);
    return DefWindowProcA(w, m, wp, lp);
  };
  wc.lpszClassName = "Barre_d_essai_des_indices";
  RegisterClassA(&wc);
  barre_d_outils_principale =
      CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 300, 30, nullptr, nullptr, nullptr, nullptr);
  SendMessageA(h, WM_SYSCOMMAND, SC_CLOSE, 0);
  pomper();
  // The recording window is destroyed and the global cleared before the mode is started again, so
  // later commands do not address a dead window.
  DestroyWindow(barre_d_outils_principale);
  barre_d_outils_principale = nullptr;
  EXPECT_EQ(fenetre_->my_dialogue_placement_indice, nullptr);
  EXPECT_EQ(fenetre_->Button_Ajouter_some_number, 0);
  ASSERT_EQ(boutons.size(), 1u);
  // The button is named by its command, 786, and 0 means up. Exactly one such message may arrive.
  EXPECT_EQ(boutons[0], (std::pair<WPARAM, LPARAM>{786, 0}));
  // Its command ends the mode and closes it without asking back.
  commande(786);
  pomper();
  ASSERT_NE(fenetre_->my_dialogue_placement_indice, nullptr);
  commande(786);
  pomper();
  EXPECT_EQ(fenetre_->my_dialogue_placement_indice, nullptr);
  EXPECT_EQ(fenetre_->Button_Ajouter_some_number, 0) << "not switched on again";
}

// Dragging the direction dial: the angle is taken to a whole number of
// degrees, then to the step of the mode (free: 1, Ctrl 5, Shift 10;
// regular: 45). The point (42, -11) from the centre lies at 14.7 degrees.
TEST_F(PlacementTextes, TheDirectionDialTakesWholeDegreesThenItsStep) {
  commande(786);
  pomper();
  auto* d = dynamic_cast<TDialogue_placement_indice*>(fenetre_->my_dialogue_placement_indice);
  ASSERT_NE(d, nullptr);
  HWND h = d->hwindow;
  HWND cadran = d->visualisation_de_l_orientation->hwindow;
  ASSERT_NE(cadran, nullptr);
  struct Cas {
    int bouton;  // 101 free, 102 regular
    int touche;  // held during the drag; 0: none
    std::int32_t attendu;
  };
  // The Shift case shows why the order of rounding matters: 14.7 becomes 15, then 1.5 steps of 10
  // go to the even 2, giving 20; rounding 14.7 directly to tens would give 10. Ctrl leaves 15 as
  // it is, and regular mode takes 15 / 45 to 0.
  for (const Cas& c : {Cas{101, 0, 15}, Cas{101, VK_SHIFT, 20}, Cas{101, VK_CONTROL, 15}, Cas{102, 0, 0}}) {
    cliquer(h, c.bouton);
    RECT r{};
    GetClientRect(cadran, &r);
    // Screen y grows downwards, so -11 puts the point above the centre and makes the angle
    // positive. Both points are then converted to screen coordinates for the simulated mouse.
    POINT centre{r.right / 2, r.bottom / 2}, vers{r.right / 2 + 42, r.bottom / 2 - 11};
    ClientToScreen(cadran, &centre);
    ClientToScreen(cadran, &vers);
    // Puts a second between one drag and the next, longer than the usual double-click time.
    platform::advance_clock(1000);
    platform::mouse_move(centre.x, centre.y);
    platform::mouse_press(platform::MouseButton::left);
    pomper();
    // The key goes down after the button and comes up only after its release, so it is held for
    // the whole movement and for the final value.
    if (c.touche != 0) platform::key_down(c.touche);
    platform::mouse_move(vers.x, vers.y);
    pomper();
    platform::mouse_release(platform::MouseButton::left);
    if (c.touche != 0) platform::key_up(c.touche);
    pomper();
    EXPECT_EQ(d->visualisation_de_l_orientation->orientation, c.attendu) << c.bouton << " " << c.touche;
  }
  commande(786);
  pomper();
  EXPECT_EQ(fenetre_->my_dialogue_placement_indice, nullptr);
}

}  // namespace
}  // namespace attributs
