// The one-click switches of the drawing window: the parametric shapes'
// settings, the special line style with its hover preview, the hollow fill,
// the arrow preset, the smoothing switches and the layer's texture.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/u_fast_bitmap_db.h"  // Anti_alisasing_flou_soften
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/tformedk.h"
#include "io/elements_fixture.h"
#include "support/temp_folder.h"
#include "view/disque_window_etage.h"  // kCmdAnnuler, kCmdRefaire
#include "view/disque_window_fixture.h"
#include "view/menu_contextuel.h"
#include "view/outil_rectangle.h"  // texture_filename_selected
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace {

// Each test puts shapes in the first layer, sends a menu id through the window's command handler,
// then reads the shape's field, the number of undo steps and the label of the last one. Some
// switches record no step on purpose, so the count is checked even where only a field changes.
class Interrupteurs : public vue::FenetreTest {
 protected:
  TCalque* calque() { return fenetre->wmsg.col_dessin->calque(0); }
  std::int32_t pas() const { return fenetre->wmsg.col_dessin->annuler_liste->count(); }
  std::string dernier_pas() const {
    auto* l = fenetre->wmsg.col_dessin->annuler_liste.get();
    // With no step recorded the answer is an empty label, which makes a search in it fail cleanly
    // instead of reading before the start of the list.
    return l->count() > 0 ? l->at(l->count() - 1)->ce_nom_de_l_element_annuler : "";
  }
  template <class T>
  T* ajouter_et_choisir(T* f) {
    // The shape is computed before it enters the layer, and the old selection is dropped so that
    // the new shape is the only one the command acts on.
    f->calcul();
    calque()->metalist::insert(f);
    calque()->vide_selection();
    calque()->select_dernier();
    return f;
  }
  // Builds the pop-up bar for the present selection without showing it and tells whether it
  // contains the entry. The state of the shapes decides the entries, so a test calls it again
  // after each command.
  bool barre_offre(std::int32_t id) {
    std::int32_t decalage = 0;
    services_du_menu_popup = TServices_du_menu_popup{};
    // The services are global but this points to a local variable, so they are reset before the
    // function returns.
    services_du_menu_popup.decalage_de_la_premiere_barre = &decalage;
    TCol_Menu_cmd strip;
    Preparer_le_menu_popup(false, &strip, fenetre->wmsg.col_dessin, fenetre->window_outils.get(), true, "");
    services_du_menu_popup = TServices_du_menu_popup{};
    return strip.Contient(id);
  }
};

// One table drives all the switches: each case builds a fresh shape, sends one id, then compares
// one field and the step recorded. A new switch needs only a new row.
TEST_F(Interrupteurs, ShapeSwitchesSetTheirFieldAndRecordTheirStep) {
  struct Cas {
    const char* nom;
    std::function<TForme*()> faire;
    std::int32_t id;
    // Reads the field through a static_cast, so it must name the very type that the same row's
    // faire builds.
    std::function<bool(TForme*)> champ;
    bool apres;
    const char* pas;  // nullptr: no step
  };
  auto trou = [] { return new tformedk_blackholl(3000, 3000, 500); };
  // The two flags are the colour switch and the reversed direction; both start off, so a switch
  // that works shows as true.
  auto goutte = [] { return new tformedk_goute_deau_inscrit(1000, 1000, 800, 1200, false, false); };
  auto lune = [] { return new tformedk_evolution_lune(3000, 3000, 800, 90, 0, 10); };
  const std::vector<Cas> cas = {
      {"trou noir en couleur", trou, 822,
       [](TForme* f) { return static_cast<tformedk_blackholl*>(f)->bool_d_une_couleur_particuliere; }, true,
       "Colorier le trou noir"},
      {"goutte multicolore", goutte, 9003,
       [](TForme* f) { return static_cast<tformedk_goute_deau_inscrit*>(f)->multicolor; }, true,
       "Goute d'eau multicolor"},
      {"goutte inversée", goutte, 9005,
       [](TForme* f) { return static_cast<tformedk_goute_deau_inscrit*>(f)->sens_inverse; }, true,
       "Goute d'eau inverser sens"},
      {"goutte du centre", goutte, 10348,
       [](TForme* f) { return static_cast<tformedk_goute_deau_inscrit*>(f)->multicolor; }, true, "Byzance"},
      {"goutte renversée du centre", goutte, 10347,
       [](TForme* f) { return static_cast<tformedk_goute_deau_inscrit*>(f)->sens_inverse; }, true, "Byzance"},
      {"lune monochrome", lune, 10341,
       [](TForme* f) { return static_cast<tformedk_evolution_lune*>(f)->option_lune_colorer; }, true, "Monochrome"},
      {"lune abstraite", lune, 10344,
       [](TForme* f) { return static_cast<tformedk_evolution_lune*>(f)->option_abstrait; }, true, "Abstraire la lune"},
      {"étoile et ses segments", [] { return new tformedk_etoile(2000, 2000, 600, 6, false); }, 10340,
       [](TForme* f) { return static_cast<tformedk_etoile*>(f)->afficher_les_segments != 0; }, true, nullptr},
      // The helix records its step even on another kind, which it leaves alone.
      {"hélice sur un trou noir", trou, 796,
       [](TForme* f) { return static_cast<tformedk_blackholl*>(f)->bool_d_une_couleur_particuliere; }, false,
       "Nucléaire/Hélice"},
      // A moon switch with a path in focus does nothing.
      {"lune sur un chemin", [] { return document::carre(100, 100, 900); }, 10343, [](TForme*) { return false; },
       false, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The selection is emptied before the shapes it refers to are deleted. The undo list is not
    // cleared between cases, which is why each one counts its steps from its own starting point.
    calque()->vide_selection();
    calque()->metalist::DeleteAll();
    TForme* f = ajouter_et_choisir(c.faire());
    const std::int32_t avant = pas();
    commande(c.id);
    // For the rows on a shape of the wrong kind the expected value is the starting one: the
    // command must leave the field alone.
    EXPECT_EQ(c.champ(f), c.apres);
    if (c.pas == nullptr) {
      EXPECT_EQ(pas(), avant);
    } else {
      EXPECT_EQ(pas(), avant + 1);
      EXPECT_NE(dernier_pas().find(c.pas), std::string::npos) << dernier_pas();
    }
  }
}

// The bar offers only the change that is possible: 9004 while the drop is multicoloured, 9003 once
// it is not. The drop starts multicoloured, so the command 9004 must exchange the two entries.
TEST_F(Interrupteurs, WaterDropBarFollowsItsColourSwitch) {
  auto* g = ajouter_et_choisir(new tformedk_goute_deau_inscrit(1000, 1000, 800, 1200, true, false));
  EXPECT_TRUE(barre_offre(9004));
  EXPECT_FALSE(barre_offre(9003));
  commande(9004);
  EXPECT_FALSE(g->multicolor);
  EXPECT_TRUE(barre_offre(9003));
  EXPECT_FALSE(barre_offre(9004));
}

// The water drop's switches are steps of their own: an undo takes back only
// the last one, a redo gives it again.
TEST_F(Interrupteurs, WaterDropSwitchesOutliveAnUndoAndARedo) {
  ajouter_et_choisir(new tformedk_goute_deau_inscrit(1000, 1000, 800, 1200, true, false));
  // Fetched from the layer at each call, so the checks after an undo or a redo read the shape the
  // layer holds then and not a pointer taken earlier.
  auto goutte = [this] { return dynamic_cast<tformedk_goute_deau_inscrit*>(calque()->forme(0)); };
  // The direction is changed first and the colour second, so one undo must bring the colour back
  // and leave the direction reversed.
  commande(9005);
  commande(9004);
  commande(kCmdAnnuler);
  ASSERT_NE(goutte(), nullptr);
  EXPECT_TRUE(goutte()->sens_inverse);
  EXPECT_TRUE(goutte()->multicolor);
  commande(kCmdRefaire);
  ASSERT_NE(goutte(), nullptr);
  EXPECT_TRUE(goutte()->sens_inverse);
  EXPECT_FALSE(goutte()->multicolor);
}

TEST_F(Interrupteurs, ByzanceTwiceRestoresTheOptionWithTwoStepsAndRasterModeCycles) {
  auto* l = ajouter_et_choisir(new tformedk_evolution_lune(3000, 3000, 800, 90, 0, 10));
  // The option's own starting value is kept for comparison, so the test does not depend on which
  // one a new moon has.
  const bool byzance = l->option_byzance;
  const std::int32_t avant = pas();
  // Each press is a step of its own: two presses cancel out in the moon but still add two steps.
  commande(10343);
  commande(10343);
  EXPECT_EQ(l->option_byzance, byzance);
  EXPECT_EQ(pas(), avant + 2);
  EXPECT_NE(dernier_pas().find("Byzance"), std::string::npos);
  // A known start makes the cycle readable: from 0, three commands give 1, 2 and 0 again.
  l->rop2 = 0;
  std::vector<std::int32_t> modes;
  for (int i = 0; i < 3; ++i) {
    commande(10338);
    modes.push_back(l->rop2);
  }
  EXPECT_EQ(modes, (std::vector<std::int32_t>{1, 2, 0}));
  // Still the two steps of the option: the raster mode changes without being recorded.
  EXPECT_EQ(pas(), avant + 2);
}

// The first selected element decides for the whole selection. It is hollow, so the command fills
// both; if each element were flipped on its own, the second would end up hollow.
TEST_F(Interrupteurs, HollowFillFollowsTheFirstSelectedElement) {
  TForme* a = document::carre(100, 100, 900);
  TForme* b = document::carre(2000, 100, 900);
  calque()->metalist::insert(a);
  calque()->metalist::insert(b);
  calque()->tout_selectionner();
  calque()->first_selection()->remplissage_evider = -1;  // the first selected is hollow, the other not
  ASSERT_TRUE(a->is_un_tableau());
  commande(10339);
  EXPECT_FALSE(a->remplissage_evider);
  EXPECT_FALSE(b->remplissage_evider);
  EXPECT_NE(dernier_pas().find("Evider le remplissage"), std::string::npos);
}

// Hovering sets the line style on every selected element without a step; choosing the entry sets
// it and records one.
TEST_F(Interrupteurs, SpecialLineHoverPreviewsAndChoosingRecordsOnce) {
  TForme* a = document::carre(100, 100, 900);
  TForme* b = document::carre(2000, 100, 900);
  calque()->metalist::insert(a);
  calque()->metalist::insert(b);
  calque()->tout_selectionner();
  const std::int32_t avant = pas();
  for (std::int32_t id = 72; id <= 77; ++id) {
    survoler(id);
    // The ids run against the style values: 72 gives 5, 73 gives 4, and so on down to 77, which
    // gives 0.
    EXPECT_EQ(a->Normal_extra_style_ligne, TDLN_Normal_extra_style_ligne(77 - id)) << id;
    EXPECT_EQ(b->Normal_extra_style_ligne, TDLN_Normal_extra_style_ligne(77 - id)) << id;
  }
  EXPECT_EQ(pas(), avant);
  // The last hover left style 0 on both shapes, so the zigzag found below comes from this command
  // and not from a preview.
  commande(73);
  EXPECT_EQ(a->Normal_extra_style_ligne, TDLN_Zig_Zag);
  EXPECT_EQ(pas(), avant + 1);
  EXPECT_NE(dernier_pas().find("Ligne spécial"), std::string::npos);

  // Every element of every layer back to the normal stroke style.
  a->style_line = 3;
  // With nothing selected, a change of the shape's stroke style can only come from a command that
  // goes beyond the selection.
  calque()->vide_selection();
  commande(10599);
  EXPECT_EQ(a->style_line, 0);
  EXPECT_NE(dernier_pas().find("Tous les éléments avec un style de ligne normal"), std::string::npos);
}

TEST_F(Interrupteurs, ArrowPresetChangesPathsOnly) {
  // An axis marker is not a path, so the first preset finds nothing to change even though the
  // selection is not empty.
  calque()->metalist::insert(new tforme_axe_repere(1440, 2880));
  calque()->tout_selectionner();
  const std::int32_t avant = pas();
  commande(9302);
  EXPECT_EQ(pas(), avant);  // no path: nothing
  Tforme_dessin* d = elements::chemin("chemin", 1000, 1000);
  calque()->metalist::insert(d);
  // Selected again so that the new path is included. The marker is selected with it, and the
  // preset must still reach the path and record a single step.
  calque()->tout_selectionner();
  commande(9303);
  // The preset fills several fields of the dimension at once: its start, text size, text colour
  // and unit.
  EXPECT_EQ(d->cotation.debut, 1);
  EXPECT_EQ(d->cotation.cota_taille, 425);
  EXPECT_EQ(d->cotation.la_couleur_texte_cotation, 0xFF0000u);
  EXPECT_STREQ(d->cotation.rec_echelle.unite, "mm");
  EXPECT_EQ(pas(), avant + 1);
  EXPECT_NE(dernier_pas().find("La cotation"), std::string::npos);
}

// "Obtenir un chemin égale aux épaisseurs": every selected element takes
// its stroke width for its two other widths, no step, and the hourglass
// shown meanwhile gives the cursor back.
TEST_F(Interrupteurs, EqualWidthsGiveTheCursorBackAndRecordNothing) {
  Tforme_dessin* d = elements::chemin("chemin", 1000, 1000);
  // Three different widths, so that both copies of the first one can be seen.
  d->epaisseur = 30, d->epaisseur_went = 5, d->epaisseur_seconde = 9;
  ajouter_et_choisir(d);
  const HCURSOR fleche = LoadCursorA(nullptr, IDC_ARROW);
  // Puts a known cursor in place before the command, to be compared with the one found after it.
  SetCursor(fleche);
  const std::int32_t avant = pas();
  commande(9373);
  EXPECT_EQ(d->epaisseur_went, 30);
  EXPECT_EQ(d->epaisseur_seconde, 30);
  EXPECT_EQ(pas(), avant);
  EXPECT_EQ(GetCursor(), fleche);
}

// The command changes two places together, the renderer's global and the drawing's own flag. Two
// presses bring the global back to the value read at the start, so nothing is left over for the
// next test.
TEST_F(Interrupteurs, SmoothingSwitchesFlipTheRendererAndTheDocument) {
  const LongBool avant = Anti_alisasing_flou_soften;
  commande(10584);
  EXPECT_TRUE(fenetre->document.adoucir);
  EXPECT_NE(Anti_alisasing_flou_soften, 0);
  commande(10584);
  EXPECT_FALSE(fenetre->document.adoucir);
  EXPECT_EQ(Anti_alisasing_flou_soften, avant);
}

// The renderer starts supersampled and the window's drawing says so (the
// pop-up bar lights "Quadruple" from it): the first "Quadruple" turns it off.
TEST_F(Interrupteurs, TheQuadrupleSwitchStartsOnAndItsFirstChoiceTurnsItOff) {
  // The switch is a global of the renderer: its value is kept here and put back on the last line
  // of the test.
  const bool avant = anti_aliasing_quadruple;
  anti_aliasing_quadruple = true;  // as the program starts
  // The test sets only the global, so this checks the value the new window's drawing starts with.
  EXPECT_TRUE(fenetre->document.quadruple_taille);
  commande(10586);
  EXPECT_FALSE(anti_aliasing_quadruple);
  EXPECT_FALSE(fenetre->document.quadruple_taille);
  commande(10586);
  EXPECT_TRUE(anti_aliasing_quadruple);
  EXPECT_TRUE(fenetre->document.quadruple_taille);
  anti_aliasing_quadruple = avant;
}

// The id is an index into the window's list of texture names, counted from 15000. The list is
// filled by hand here, so its content and length are known.
TEST_F(Interrupteurs, TexturesByIndexWithTheExtensionInAnyCase) {
  test_support::TempFolder dossier("textures");
  const std::string source = std::string(ZIZIRE_TEST_DATA) + "/corpus/bmp/rgb24.bmp";
  const std::string majuscule = dossier.path() + "/MARBRE.BMP";
  std::filesystem::copy_file(source, majuscule);
  TForme* a = document::carre(100, 100, 900);
  calque()->metalist::insert(a);
  calque()->tout_selectionner();
  fenetre->Les_noms_de_fichier_de_texture = {majuscule};
  const std::int32_t avant = pas();
  // Index 0, the only name in the list. The file's extension is in capitals and must still be
  // accepted.
  commande(15000);
  EXPECT_EQ(texture_filename_selected, majuscule);
  EXPECT_EQ(pas(), avant + 1);
  EXPECT_NE(dernier_pas().find("La texture"), std::string::npos);
  // Beyond the list: cleared, nothing applied.
  commande(15001);
  // The name chosen by the previous command must be gone: an index of 1 in a list of one name
  // leaves no texture selected.
  EXPECT_EQ(texture_filename_selected, "");
  EXPECT_EQ(pas(), avant + 1);
  // A missing full-size picture of a thumbnail clears the choice.
  fenetre->Les_noms_de_fichier_de_texture = {dossier.path() + "/absent_mini.bmp"};
  commande(15000);
  EXPECT_EQ(texture_filename_selected, "");
  // Of the three commands only the first applied a texture, so the count stays one above the
  // start.
  EXPECT_EQ(pas(), avant + 1);
}

}  // namespace
