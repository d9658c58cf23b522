// The style clipboard and the start and end of the style unit.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/settings_sandbox.h"
#include "foundation/uregedit.h"
#include "platform/system/registry.h"  // a value of another type
#include "model/etat_des_outils.h"  // EtatDesOutilsSauve
#include "model/index_color.h"
#include "model/style_clipboard.h"
#include "model/tforme_color.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/tool_defaults.h"

namespace {

// Checks that a style copied from one element reaches another through a single shared record,
// presse_papier_de_style. copier_le_style fills that record and raises style_copier;
// coller_le_style writes the record into the target and also into the current brushes, pen colour
// and text attributes. The fixture empties the settings store before it starts the unit, and ends
// the unit after the test, so that a copy made by one test does not reach the next. The second
// fixture leaves the start to its tests, because settings must be in the store before
// tool_defaults_initialization reads them.
class StyleClipboard : public SettingsSandbox {
 protected:
  void SetUp() override {
    renew_store();
    tool_defaults_initialization();
  }
  void TearDown() override { tool_defaults_finalization(); }

  // A member is built before SetUp and destroyed after TearDown, which gives the order this needs:
  // the state is taken before the unit starts and put back once it has ended.
  document::EtatDesOutilsSauve etat_;  // put back after the finalization

  // Builds a list whose values follow from the positions, so a mixed-up stop shows: position 250
  // gets colour 750 and transparency 350.
  static std::unique_ptr<T_Col_point_couleur> stops(std::initializer_list<int> positions, bool visible) {
    auto list = std::make_unique<T_Col_point_couleur>();
    for (int p : positions) list->insert(new T_index_color(p, std::uint32_t(p * 3), 100 + p, visible));
    return list;
  }
};

TEST_F(StyleClipboard, StyleCopiedAndPastedBetweenTwoElements) {
  EXPECT_FALSE(style_copier);
  tforme_color source(0, 0, 1000, 1000);
  source.brush1.lbColor = 0x112233;
  source.brush2.lbColor = 0x445566;
  source.brush3.lbColor = 0x778899;
  source.couleur_pinceau = 0xABCDEF;
  source.epaisseur = 42;
  source.epaisseur_went = 84;
  source.epaisseur_seconde = 7;
  source.style_line = 3;
  source.mode_tracer = TDM_ressort;
  source.pen_terminated_style = 2;
  source.switch_marqueur = 5;
  source.avec_bordure = true;
  source.bordure = 300;
  source.with_circle_who_as_diameter_of = 77;
  source.avec_remplissage = true;
  source.transparent = 128;
  source.texture = "c:\\textures\\bois.jpg";
  source.rec_hachure.activer_uno = -1;
  source.rec_hachure.espacement = 99;
  source.rec_ombre.activer = -1;
  source.rec_ombre.angle = 30;
  source.rec_relief.lumiere = 66;
  source.degrader.angle = 12;
  source.cocarde_liste = stops({0, 500, 1000}, false);  // hidden stops
  source.col_degra = stops({0, 1000}, true);
  // The field is a raw pointer, so the list must be released to it; otherwise the temporary
  // unique_ptr would delete the list at the end of this statement and leave the field dangling.
  source.rec_relief.col_relief = stops({250}, true).release();

  tforme_color target(5000, 5000, 6000, 6000);
  // A copy by value taken before the paste, since a style must not move or resize the element that
  // receives it.
  const TRect geometry = target.rect;
  // Four stops against the source's one: the count of 1 checked below shows that the paste
  // replaces the list and does not add to it.
  target.rec_relief.col_relief = stops({1, 2, 3, 4}, true).release();
  // Both fields start away from 0, so the zeros expected after the paste can only come from the
  // paste itself resetting the style and the hatch.
  brosse_courante.lbStyle = 2;  // a hatched current brush
  brosse_courante.lbHatch = 3;

  copier_le_style(&source);
  EXPECT_TRUE(style_copier);
  coller_le_style(&target);

  EXPECT_EQ(target.rect.left, geometry.left);
  EXPECT_EQ(target.rect.bottom, geometry.bottom);
  EXPECT_EQ(target.brush1.lbColor, 0x112233u);
  EXPECT_EQ(target.brush2.lbColor, 0x445566u);
  EXPECT_EQ(target.brush3.lbColor, 0x778899u);
  EXPECT_EQ(target.couleur_pinceau, 0xABCDEFu);
  EXPECT_EQ(target.epaisseur, 42);
  EXPECT_EQ(target.epaisseur_went, 84);
  EXPECT_EQ(target.epaisseur_seconde, 7);
  EXPECT_EQ(target.style_line, 3);
  EXPECT_EQ(target.mode_tracer, TDM_ressort);
  EXPECT_EQ(target.pen_terminated_style, 2);
  EXPECT_EQ(target.switch_marqueur, 5);
  EXPECT_TRUE(target.avec_bordure);
  EXPECT_EQ(target.bordure, 300);
  EXPECT_EQ(target.with_circle_who_as_diameter_of, 77);
  EXPECT_TRUE(target.avec_remplissage);
  EXPECT_EQ(target.transparent, 128);
  EXPECT_EQ(target.texture, "c:\\textures\\bois.jpg");
  EXPECT_EQ(target.rec_hachure.espacement, 99);
  EXPECT_EQ(target.rec_ombre.angle, 30);
  EXPECT_EQ(target.rec_relief.lumiere, 66);
  EXPECT_EQ(target.degrader.angle, 12);

  // Laser stops copied, visible even though the source's were hidden.
  ASSERT_NE(target.cocarde_liste, nullptr);
  ASSERT_EQ(target.cocarde_liste->Count(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(target.cocarde_liste->stop(i)->visible, 0);
    // Only the visibility is changed in the copies: the transparencies stay 100, 600 and 1100.
    EXPECT_EQ(target.cocarde_liste->stop(i)->transparent, source.cocarde_liste->stop(i)->transparent);
  }
  // Different addresses matter because the copies are made visible: with shared stops the source's
  // hidden ones would change too.
  EXPECT_NE(target.cocarde_liste->stop(0), source.cocarde_liste->stop(0));

  // Gradient and relief stops: new lists of copies; the clipboard keeps its own.
  ASSERT_NE(target.col_degra, nullptr);
  EXPECT_EQ(target.col_degra->Count(), 2);
  EXPECT_NE(target.col_degra.get(), presse_papier_de_style.col_degra.get());
  // The paste must copy from the clipboard rather than move out of it, so that the same style can
  // be pasted again.
  ASSERT_NE(presse_papier_de_style.col_degra, nullptr);
  EXPECT_EQ(presse_papier_de_style.col_degra->Count(), 2);
  ASSERT_NE(target.rec_relief.col_relief, nullptr);
  ASSERT_EQ(target.rec_relief.col_relief->Count(), 1);
  EXPECT_EQ(target.rec_relief.col_relief->stop(0)->pos, 250);
  EXPECT_NE(target.rec_relief.col_relief, source.rec_relief.col_relief);
  // The source had no shadow stops: the target's list is gone.
  EXPECT_EQ(target.rec_ombre.col_ombre, nullptr);

  // The current attributes follow, with solid brushes.
  EXPECT_EQ(brosse_courante.lbColor, 0x112233u);
  EXPECT_EQ(brosse_courante.lbStyle, 0u);
  EXPECT_EQ(brosse_courante.lbHatch, 0u);
  EXPECT_EQ(brosse_seconde_courante.lbColor, 0x445566u);
  EXPECT_EQ(brosse_troisieme_courante.lbColor, 0x778899u);
  EXPECT_EQ(couleur_pinceau_courante, 0xABCDEFu);
  EXPECT_EQ(extremite_courante, 2);
}

// An absent list is treated differently by kind: without gradient stops in the clipboard the
// target keeps its own, while the test above expects absent shadow stops to clear the target's.
TEST_F(StyleClipboard, ElementWithoutStopsKeepsItsGradientWhenTheClipboardHasNone) {
  tforme_color plain(0, 0, 10, 10);
  tforme_color with_stops(0, 0, 10, 10);
  with_stops.col_degra = stops({0, 300, 1000}, true);
  copier_le_style(&plain);
  EXPECT_EQ(presse_papier_de_style.col_degra, nullptr);
  coller_le_style(&with_stops);
  ASSERT_NE(with_stops.col_degra, nullptr);
  EXPECT_EQ(with_stops.col_degra->Count(), 3);
}

TEST_F(StyleClipboard, TextureNameKeepsAtMost1024Characters) {
  tforme_color e(0, 0, 10, 10);
  std::string name;
  // 1030 characters make 2060 bytes in UTF-8. The limit counts characters, so 2048 bytes remain; a
  // limit of 1024 bytes would keep only 512 characters.
  for (int i = 0; i < 1030; ++i) name += "é";
  e.texture = name;
  copier_le_style(&e);
  EXPECT_EQ(presse_papier_de_style.texture, name.substr(0, 2048));  // 1024 two-byte characters
}

TEST_F(StyleClipboard, PasteBeforeAnyCopyAppliesTheZeroRecord) {
  tforme_color e(0, 0, 10, 10);
  e.epaisseur = 40;
  e.brush1.lbColor = 0xFFFFFF;
  // Nothing guards a paste without a copy: the 40 and the white set above are overwritten with
  // zeros, and style_copier stays false because only a copy raises it.
  coller_le_style(&e);
  EXPECT_FALSE(style_copier);
  EXPECT_EQ(e.epaisseur, 0);
  EXPECT_EQ(e.brush1.lbColor, 0u);
  EXPECT_EQ(e.transparent, 0);
  // The laser list is present but empty, unlike the gradient list, which may be null.
  ASSERT_NE(e.cocarde_liste, nullptr);
  EXPECT_EQ(e.cocarde_liste->Count(), 0);
}

TEST_F(StyleClipboard, TextAttributesGoToTheCurrentOnesAndToTexts) {
  tforme_text text(0, 0);
  text.af.nom = "Simplex";
  text.af.raf.taille = 30;
  text.af.raf.pourcent = 80;
  text.af.raf.interlettre = 5;
  text.af.raf.sousligner = true;
  text.af.raf.le_bizeau_des_textes = true;
  // Set before the copy and expected unchanged after the paste: the selected font index is not
  // part of what the clipboard carries.
  ppr.Rec_text.selection_fonte = 4;
  copier_le_style(&text);

  // The target is a path and has no text of its own, yet pasting onto it still moves the copied
  // text attributes into the current ones.
  Tforme_dessin path(0, 0);
  coller_le_style(&path);
  EXPECT_EQ(ppr.Rec_text.taille, 30);
  EXPECT_EQ(ppr.Rec_text.largeur, 80);
  EXPECT_EQ(ppr.Rec_text.approche, 5);
  // The switches of this record are integers: true in the element becomes -1 here, and false
  // becomes 0.
  EXPECT_EQ(ppr.Rec_text.sousligner, -1);
  EXPECT_EQ(ppr.Rec_text.barrer, 0);
  EXPECT_EQ(ppr.Rec_text.le_bizeau_des_textes, -1);
  EXPECT_EQ(ppr.Rec_text.selection_fonte, 4);

  tforme_text other(100, 100);
  other.af.nom = "Gothic";
  // The wording belongs to the element and not to its style, so it must survive while the font
  // name and the size are replaced.
  other.af.raf.texte = "abc";
  coller_le_style(&other);
  EXPECT_EQ(other.af.nom, "Simplex");
  EXPECT_EQ(other.af.raf.taille, 30);
  EXPECT_TRUE(other.af.raf.sousligner);
  EXPECT_EQ(other.af.raf.texte, "abc");
}

TEST_F(StyleClipboard, LineTextAttributesSurviveACopyOfAnotherKind) {
  tforme_ligne first(0, 0, 0, "Bonjour", "Times New Roman", 24, true, false, true, false, 0xFF);
  first.rotation = 450;
  copier_le_style(&first);
  tforme_color rectangle(0, 0, 10, 10);
  // A rectangle has no line text, so this second copy must leave the font, size and rotation of
  // the first one in the record.
  copier_le_style(&rectangle);

  // The four style flags are each the opposite of the first line's, so a flag that is not pasted
  // fails its check.
  tforme_ligne target(0, 0, 0, "Salut", "Arial", 12, false, true, false, true, 0);
  coller_le_style(&target);
  EXPECT_EQ(target.fonte, "Times New Roman");
  EXPECT_EQ(target.size, 24);
  EXPECT_TRUE(target.bold);
  EXPECT_FALSE(target.italic);
  EXPECT_TRUE(target.souslaligne);
  EXPECT_FALSE(target.stylebarrer);
  EXPECT_EQ(target.rotation, 450);
  EXPECT_EQ(target.ligne, "Salut");

  // A small label only takes a label's size once one has been copied.
  tforme_little_texte label(0, 0, 0, 44, "x");
  // The clipboard holds a size of 24 from the line text at this point, but label sizes are kept
  // apart, so 44 stays.
  coller_le_style(&label);
  EXPECT_EQ(label.size, 44);
  tforme_little_texte big(0, 0, 0, 90, "y");
  copier_le_style(&big);
  coller_le_style(&label);
  EXPECT_EQ(label.size, 90);
}

TEST_F(StyleClipboard, DimensionRecordOfPathsAndTheEndOfTheUnit) {
  Tforme_dessin dimension(0, 0);
  dimension.cotation.debut = 3;
  dimension.cotation.fin = 4;
  copier_le_style(&dimension);
  Tforme_dessin path(10, 10);
  coller_le_style(&path);
  EXPECT_EQ(path.cotation.debut, 3);
  EXPECT_EQ(path.cotation.fin, 4);

  // Returns the record to its starting state rather than leaving it unusable: the flag falls, the
  // dimension record is zero, and the laser list is again an empty list, not null.
  Liberer_le_presse_papier_de_style();
  EXPECT_FALSE(style_copier);
  EXPECT_EQ(presse_papier_de_style.cotation.debut, 0);
  ASSERT_NE(presse_papier_de_style.cocarde_liste, nullptr);
  EXPECT_EQ(presse_papier_de_style.cocarde_liste->Count(), 0);
}

// ---- start and end of the unit ---------------------------------------------------------

class StyleUnitStart : public SettingsSandbox {
 protected:
  // Stops at an empty store, so that each test can write its settings before it calls the start.
  void SetUp() override { renew_store(); }
  void TearDown() override { tool_defaults_finalization(); }
  document::EtatDesOutilsSauve etat_;  // put back after the finalization
};

TEST_F(StyleUnitStart, FirstStartValues) {
  tool_defaults_initialization();
  EXPECT_FALSE(afficher_cadre_selection);
  EXPECT_EQ(epaisseur_bordure_cadre, 6);
  EXPECT_EQ(brosse_courante.lbColor, 0x808080u);
  EXPECT_EQ(brosse_seconde_courante.lbColor, 0xFFFFFFu);
  EXPECT_EQ(couleur_pinceau_courante, 0u);
  EXPECT_EQ(couleur_laser_courante, 255u);
  EXPECT_EQ(transparence_par_defaut, 255);
  EXPECT_EQ(couleur_des_guides, 0x0000FFu);
  EXPECT_EQ(couleur_orange, 0x099CFBu);
  EXPECT_EQ(couleur_cyan_window, 0xFDE6CFu);
  EXPECT_EQ(ppr.Rec_Cotation.rec_echelle.nb_decimal_tronquer, 2);
}

TEST_F(StyleUnitStart, SwitchesAndColoursReadFromTheSettings) {
  struct Case {
    int stored;
    int want;
  } borders[] = {{2, 6}, {9, 9}, {-4, 6}};
  // The stored widths 2 and -4 both come out as 6, the first-start value, while 9 is accepted as
  // it is. The store is renewed for each case so that nothing written by the previous one is read.
  for (const Case& c : borders) {
    renew_store();
    RegWritePrivateProfileInt("&", "Épaisseur de la Bordure", c.stored);
    RegWritePrivateProfileString("Zizire 15", "Afficher le cadre de la sélection", "Oui");
    // Colours are stored as decimal text: "4660" is read back as the number 4660, which is 0x1234.
    RegWritePrivateProfileString("Couleur", "Couleur des guides", "12345");
    RegWritePrivateProfileString("Couleur", "Couleur remplissage", "4660");
    tool_defaults_initialization();
    EXPECT_EQ(epaisseur_bordure_cadre, c.want) << c.stored;
    EXPECT_TRUE(afficher_cadre_selection);
    EXPECT_EQ(couleur_des_guides, 12345u);
    EXPECT_EQ(brosse_courante.lbColor, 4660u);
    // Ends the unit inside the loop, before the next renewal of the store, so what the end writes
    // does not reach the next case. After the last case TearDown ends it once more.
    tool_defaults_finalization();
  }
}

// Settings stored as another type than a text (numbers written by another
// tool): the start goes on, each setting with the program's own value.
TEST_F(StyleUnitStart, SettingsOfAnotherTypeGiveTheirDefaultsAndTheStartGoesOn) {
  // Writes 7 as a REG_DWORD where the program stores text. A failed ASSERT in here leaves only the
  // lambda, not the test.
  const auto nombre = [](const std::string& section, const char* cle) {
    HKEY h = nullptr;
    ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, ("orveldraw\\" + section).c_str(), &h), ERROR_SUCCESS);
    const DWORD v = 7;
    EXPECT_EQ(RegSetValueExA(h, cle, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), sizeof v), ERROR_SUCCESS);
    RegCloseKey(h);
  };
  nombre("Couleur", "Couleur des guides");
  nombre("Grille", "Visible");        // a switch of the grid
  nombre("Grille", "Pas visible X");  // a number of the grid
  nombre("Couleur", "Couleur remplissage");
  ASSERT_NO_THROW(tool_defaults_initialization());
  // None of the expected values is 7, so a stored number that was read after all would show.
  EXPECT_EQ(couleur_des_guides, 0x0000FFu);
  EXPECT_EQ(ppr.Rec_grid.grille_visible, 0);
  EXPECT_EQ(ppr.Rec_grid.af_pasx, 10);
  EXPECT_EQ(brosse_courante.lbColor, 0x808080u);
}

TEST_F(StyleUnitStart, FillColourWrittenBackAtTheEnd) {
  tool_defaults_initialization();
  brosse_courante.lbColor = 0x00ABCDEF;
  tool_defaults_finalization();
  // The fallback of -1 differs from the colour, so a value that was never written fails here.
  EXPECT_EQ(RegGetPrivateProfileInt("Zizire N°15", "Couleur Application", -1), 0x00ABCDEF);
  EXPECT_EQ(ppr.Col_Barre_Tempo, nullptr);
  // A second end finds nothing left to free.
  tool_defaults_finalization();
}

}  // namespace
