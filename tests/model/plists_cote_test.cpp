// Dimension texts: creation angles and the GDI font, the rotated text box
// and its hit test, both painters and their switch, the property tree and
// the writers (PostScript through Ghostscript, SVG through xmllint).
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/pascal_math.h"
#include "model/dxf_file.h"
#include "model/inkscape_stream.h"
#include "model/postscript.h"
#include "model/o_cote_pt.h"
#include "model/tforme_dessin.h"  // a dimensioned path
#include "model/wformes.h"  // TForme
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "plists_membre.h"
#include "support/canvas.h"
#include "foundation/trec_pref.h"
#include "support/checks.h"  // REQUIRE_TOOL
#include "support/child_process.h"  // run_program
#include "support/golden.h"  // ScopedSettingsDirs

namespace {

// Builds dimension texts of type o_cote_pt from a font record whose height is given in points,
// then compares what each operation leaves behind: fields, inked pixels, or bytes in a stream or
// file. Pixel tests draw on a white surface and count or locate the darkened pixels, while writer
// tests read the output back and, for PostScript and SVG, also hand it to an external tool. The
// paint tests depend on two globals, the switch that shows dimension texts and the preferences
// record, so a test that changes a preference has to put it back itself.
LOGFONTA police(LONG points) {
  LOGFONTA lf{};
  lf.lfHeight = points;
  std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", "Arial");
  return lf;
}

// Binary mode keeps the \r\n pairs that the expected strings spell out. A file that cannot be
// opened gives an empty string, so the failure shows up in the content checks of the caller.
std::string lire(const std::string& f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The display switch is a global shared with the painters. It is set to 1 both before and after
// each test, because a failed ASSERT leaves the test body early and could otherwise hand a 0 to
// the next test.
class CoteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Afficher_les_textes_de_cotation = 1;
  }
  void TearDown() override { Afficher_les_textes_de_cotation = 1; }
  // Must stay declared before dir_, whose initialiser calls root() on it: members are initialised
  // in declaration order.
  test_support::ScopedSettingsDirs dirs_{"plists-cote"};
  std::string dir_ = dirs_.root();  // scratch files, removed with it
};

// The angle field is in tenths of a degree: 0.5 rad is 28.65 degrees, hence 286. The font's
// escapement drops a half turn when the text would read upside down, so 1800 becomes 0 and 2700
// becomes 900, while the angle field keeps the full direction.
TEST_F(CoteTest, AngleInTenthsAndGdiFontNeverUpsideDown) {
  const LOGFONTA lf = police(10);
  struct Case {
    double radians;
    std::int32_t angle, escapement;
  } cases[] = {{0, 0, 0}, {std::numbers::pi, 1800, 0}, {3 * std::numbers::pi / 2, 2700, 900}, {0.5, 286, 286}};
  for (const auto& c : cases) {
    o_cote_pt t("12,5 cm", {0, 0}, c.radians, &lf, false);
    EXPECT_EQ(t.angle, c.angle);
    // The handle belongs to the caller, which is why each pass of the loop deletes it.
    HFONT f = t.get_font_handle(nullptr);
    ASSERT_NE(f, nullptr);
    LOGFONTA lu{};
    ASSERT_GT(GetObjectA(f, sizeof lu, &lu), 0);
    EXPECT_EQ(lu.lfEscapement, c.escapement) << c.angle;
    EXPECT_EQ(lu.lfHeight, 200) << "size x 20";
    DeleteObject(f);
  }
}

// With y growing downwards, the unturned box ends at the point's y and extends upwards by h, with
// equal halves left and right. Probing half a height above and below the point therefore gives one
// hit and one miss, whatever size the font measures.
TEST_F(CoteTest, TextBoxSitsOnItsPointAndTurnsWithTheText) {
  const LOGFONTA lf = police(10);
  o_cote_pt t("12,5 cm", {1000, 1000}, 0, &lf, false);
  const std::int32_t h = t.rect.bottom - t.rect.top;
  ASSERT_GT(h, 0) << "the text was measured";
  EXPECT_EQ(t.rect.bottom, 1000);
  EXPECT_EQ(1000 - t.rect.left, t.rect.right - 1000);
  EXPECT_TRUE(t.sur({1000, 1000 - h / 2}, nullptr));
  EXPECT_FALSE(t.sur({1000, 1000 + h / 2}, nullptr));

  // A quarter turn counter-clockwise: the text's top goes to the left.
  o_cote_pt v("12,5 cm", {1000, 1000}, std::numbers::pi / 2, &lf, false);
  EXPECT_TRUE(v.sur({1000 - h / 2, 1000}, nullptr));
  EXPECT_FALSE(v.sur({1000 + h / 2, 1000}, nullptr));

  // The move is relative: (1000, 1000) shifted by (10, -20) gives (1010, 980).
  v.deplace(10, -20);
  EXPECT_EQ(v.pt.x, 1010);
  EXPECT_EQ(v.pt.y, 980);
  // The value is appended, not assigned: the "L=" already in the string survives, and a trailing
  // space follows the text.
  std::string s = "L=";
  v.Get_cotation_value(s);
  EXPECT_EQ(s, "L=12,5 cm ");
}

// The last constructor argument chooses stick characters. With it the group exists even for an
// empty text and holds no element; without it the pointer is null, so code that walks the group
// has to test for both cases.
TEST_F(CoteTest, EmptyStickTextHasAnEmptyGroupAndSettersReachNothing) {
  const LOGFONTA lf = police(10);
  o_cote_pt t("", {0, 0}, 0, &lf, true);
  ASSERT_NE(t.col_cotation, nullptr);
  EXPECT_EQ(t.col_cotation->count(), 0);
  t.Set_stroke_width(30);  // nothing to reach, no crash
  t.Set_transparent(10);
  o_cote_pt u("x", {0, 0}, 0, &lf, false);
  EXPECT_EQ(u.col_cotation, nullptr);
}

// A stick-character text is spelled by the single-stroke lettering (12
// twips of height per point), turned to the text's direction and centred
// on its point; GDI+ then draws the group there.
TEST_F(CoteTest, StickTextIsSpelledTurnedAndCentredOnItsPoint) {
  const LOGFONTA lf = police(10);
  struct Case {
    double radians;
    bool horizontal;
  } cases[] = {{0, true}, {std::numbers::pi / 2, false}};
  for (const auto& c : cases) {
    o_cote_pt t("1234", {1000, 500}, c.radians, &lf, true);
    ASSERT_NE(t.col_cotation, nullptr);
    ASSERT_EQ(t.col_cotation->count(), 1) << c.radians;
    auto* forme = dynamic_cast<TForme*>(t.col_cotation->at(0));
    ASSERT_NE(forme, nullptr);
    const TRect r = forme->rect;
    const std::int32_t w = r.right - r.left, h = r.bottom - r.top;
    EXPECT_EQ(w > h, c.horizontal) << "box " << w << " x " << h << " at " << c.radians;
    // At 10 points a character is 10 x 12 = 120 twips high. The bound allows each of the four
    // characters twice that along the text, 960 twips in all, so it catches a wrong scale without
    // fixing the exact letter widths.
    EXPECT_LE(std::max(w, h), 4 * 120 * 2) << "four characters of 120 twips";
    EXPECT_NEAR((r.left + r.right) / 2.0, 1000, 2);
    EXPECT_NEAR((r.top + r.bottom) / 2.0, 500, 2);
  }

  o_cote_pt t("1234", {1000, 500}, 0, &lf, true);
  Gdiplus::Bitmap bmp(200, 100, Gdiplus::PixelFormat32bppARGB);
  Gdiplus::Graphics g(&bmp);
  g.Clear(Gdiplus::Color(255, 255, 255, 255));
  // The factor 10 divides document units: the point (1000, 500) lands on pixel (100, 50), the
  // middle of the 200 x 100 bitmap, which is where the ink's centre of gravity is expected below.
  t.affiche_rozo(&g, nullptr, 10.0f, false, 0);
  int n = 0;
  double sx = 0, sy = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      Gdiplus::Color px;
      bmp.GetPixel(x, y, &px);
      // The limit of 200 also accepts the grey pixels of smoothed thin strokes. The sums give the
      // mean position, with a few pixels of tolerance because the digits are not symmetrical.
      if (px.GetR() < 200) ++n, sx += x, sy += y;
    }
  ASSERT_GT(n, 10) << "the strokes are drawn";
  EXPECT_NEAR(sx / n, 100, 8);
  EXPECT_NEAR(sy / n, 50, 6);
}

using test_support::Toile;

TEST_F(CoteTest, GdiPaintsInItsColourOnlyWhileTextsAreShown) {
  const LOGFONTA lf = police(1);  // 20 twips: 20 pixels in MM_TEXT
  o_cote_pt t("88", {100, 60}, 0, &lf, false);
  t.colored = 0x0000FF;
  Toile off(200, 100);
  // The switch is read at paint time, so the same object serves both canvases.
  Afficher_les_textes_de_cotation = 0;
  t.affiche_poly(off.dc(), nullptr);
  EXPECT_EQ(off.encres(), 0);
  Toile on(200, 100);
  Afficher_les_textes_de_cotation = 1;
  // SetTextAlign returns the previous alignment. The comparison at the end thus expects the canvas
  // to start with TA_LEFT, the default of a device context, and the painter to leave that setting
  // in place.
  const UINT align = SetTextAlign(on.dc(), TA_LEFT);
  t.affiche_poly(on.dc(), nullptr);
  EXPECT_GT(on.compte(0x0000FF), 10);
  EXPECT_EQ(GetTextAlign(on.dc()), align) << "alignment restored";
}

// A path being moved is painted without its dimension text (the drag
// preview), and the texts show again afterwards.
TEST_F(CoteTest, TheMovePaintingOfAPathLeavesItsDimensionTextOut) {
  Tforme_dessin f(100, 600);
  f.elements->add_ligne(1440, 0);
  f.cotation.debut = 1;
  f.cotation.fin = 1;
  f.cotation.cota_taille = 200;
  f.cotation.bool_check_cote = true;
  f.cotation.rec_echelle.numerateur = f.cotation.rec_echelle.denominateur = 1;
  std::snprintf(f.cotation.rec_echelle.unite, sizeof f.cotation.rec_echelle.unite, "%s", "mm");
  f.calcul();
  // This preference is global and the fixture does not reset it. It is put back before the first
  // ASSERT, since a failing ASSERT would return and skip the restoration.
  const LongBool rectangle = trec_pref.With_rectangle;
  trec_pref.With_rectangle = 0;  // the preview is the shape itself
  // The clip spans nearly the whole 32-bit range, so nothing is rejected for lying outside it.
  TRect tout{-2147483647, -2147483647, 2147483647, 2147483647};
  Toile avec(1800, 1000), sans(1800, 1000), deplacement(1800, 1000);
  f.paint(avec.dc(), &tout);
  Afficher_les_textes_de_cotation = 0;
  f.paint(sans.dc(), &tout);
  // Shown again before the move painting, so that a missing text there is the work of
  // paint_deplacement and not of the switch. The later check on the switch confirms that the call
  // leaves it at 1.
  Afficher_les_textes_de_cotation = 1;
  f.paint_deplacement(deplacement.dc());
  trec_pref.With_rectangle = rectangle;
  EXPECT_EQ(Afficher_les_textes_de_cotation, 1);
  // Without this guard the pixel comparison that follows would also pass if the text were never
  // painted at all.
  ASSERT_GT(avec.encres(), sans.encres()) << "the text has ink of its own";
  EXPECT_EQ(deplacement.pixels(), sans.pixels());
}

TEST_F(CoteTest, GdiPlusPaintsOnlyWhileTextsAreShown) {
  const LOGFONTA lf = police(1);
  o_cote_pt t("88", {100, 60}, 0, &lf, false);
  // Each call draws on a fresh white bitmap, so the two counts are independent. A pixel counts as
  // ink when its red part is below 128, which ignores faint smoothing.
  auto encre = [&](bool montre) {
    Gdiplus::Bitmap bmp(200, 100, Gdiplus::PixelFormat32bppARGB);
    Gdiplus::Graphics g(&bmp);
    g.Clear(Gdiplus::Color(255, 255, 255, 255));
    Afficher_les_textes_de_cotation = montre ? 1 : 0;
    t.affiche_rozo(&g, nullptr, 1.0f, false, 0);
    int n = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x) {
        Gdiplus::Color c;
        bmp.GetPixel(x, y, &c);
        if (c.GetR() < 128) ++n;
      }
    return n;
  };
  EXPECT_EQ(encre(false), 0);
  EXPECT_GT(encre(true), 10);
}

// Where GDI+ puts the text: its box centred on the point's x, bottom on
// the point without the preference, centred on the point with it.
TEST_F(CoteTest, GdiPlusPlacesTheBoxOnThePoint) {
  const LOGFONTA lf = police(1);
  o_cote_pt t("8888", {100, 50}, 0, &lf, false);
  // The starting bounds are inverted and lie outside the 200 x 100 bitmap. If no pixel is dark, x1
  // stays at -1, which the ASSERT_GE on the first result catches.
  struct Encre {
    int x0 = 1000, x1 = -1, y0 = 1000, y1 = -1;
  };
  auto encre = [&](bool de_bas_en_haut) {
    // The preference is changed only around the drawing call, so neither later calls nor other
    // tests see it.
    const LongBool avant = trec_pref.bool_check_cotation_de_bas_en_haut;
    trec_pref.bool_check_cotation_de_bas_en_haut = de_bas_en_haut ? -1 : 0;
    Gdiplus::Bitmap bmp(200, 100, Gdiplus::PixelFormat32bppARGB);
    Gdiplus::Graphics g(&bmp);
    g.Clear(Gdiplus::Color(255, 255, 255, 255));
    t.affiche_rozo(&g, nullptr, 1.0f, false, 0);
    trec_pref.bool_check_cotation_de_bas_en_haut = avant;
    Encre e;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x) {
        Gdiplus::Color c;
        bmp.GetPixel(x, y, &c);
        if (c.GetR() < 128) e = {std::min(e.x0, x), std::max(e.x1, x), std::min(e.y0, y), std::max(e.y1, y)};
      }
    return e;
  };
  const Encre bas = encre(false);
  ASSERT_GE(bas.x1, 0);
  EXPECT_NEAR((bas.x0 + bas.x1) / 2.0, 100, 3);
  // Digits have no descender, so their ink ends a little above the bottom of the box. The last
  // dark row may therefore be anywhere from 36 to 50 when the box stands on y = 50.
  EXPECT_LE(bas.y1, 50);
  EXPECT_GT(bas.y1, 35);
  const Encre centre = encre(true);
  EXPECT_NEAR((centre.x0 + centre.x1) / 2.0, 100, 3);
  EXPECT_LT(centre.y0, 50);
  EXPECT_GT(centre.y1, 50);
}

TEST_F(CoteTest, VmlTextAndTextPath) {
  const LOGFONTA lf = police(10);
  o_cote_pt t("3 m", {1000, 2000}, 0, &lf, false);
  TMemoryStream m;
  t.Save_VML(&m);
  EXPECT_EQ(plists::contenu(m),
            "\t<v:path textpathok=\"true\"/>\r\n\t<v:textpath on=\"true\" fitpath=\"true\" "
            "style='position:absolute;font-family:\"Arial\"' string=\"3 m\" />\r\n");
  TMemoryStream p;
  t.vml_put_textpath(&p);
  // The text path is a level line across the box, raised above the point by the box height over
  // 5.8: a box 232 twips high would give 2000 - 40 = 1960. The rounding has to be the Pascal one
  // to match the writer.
  const std::int32_t h = t.rect.bottom - t.rect.top;
  const std::int32_t y = 2000 + std::int32_t(pas_round(-h / 5.8));
  EXPECT_EQ(plists::contenu(p), "path=\"m " + std::to_string(t.rect.left) + " " + std::to_string(y) + " l " +
                                    std::to_string(t.rect.right) + " " + std::to_string(y) +
                                    " e\" fillcolor=\"black\"");
}

TEST_F(CoteTest, PostScriptRunsInGhostscript) {
  REQUIRE_TOOL("gs");
  const LOGFONTA lf = police(10);
  // 0.25 rad is 14.32 degrees, kept as 143 tenths and written as "14.3 rotate".
  o_cote_pt t("12,5 cm", {1000, 2000}, 0.25, &lf, false);
  const std::string f = dir_ + "/cote.ps";
  {
    // The inner scope destroys the stream before the file is read, so buffered output cannot be
    // missing from it.
    TPostScript ps(f);
    ASSERT_TRUE(ps.ok);
    t.Postscript_out(&ps, nullptr);
  }
  const std::string corps = lire(f);
  EXPECT_NE(corps.find("GS 1000 2000 M IY\r\n"), std::string::npos) << corps;
  EXPECT_NE(corps.find("/Helvetica-recodingPC findfont 180 scalefont setfont\r\n"), std::string::npos) << corps;
  EXPECT_NE(corps.find("14.3 rotate\r\n(12,5 cm) HCENTERSHOW IY\r\nGR "), std::string::npos) << corps;
  // The same text in a whole file, with the stream's own head and procedure
  // dictionary, through Ghostscript.
  const std::string g = dir_ + "/complet.ps";
  {
    TPostScript ps(g);
    ASSERT_TRUE(ps.ok);
    ps.write_entete_postcript(TRect{}, T2DPOINT{11906, 16838}, 0xFFFFFF, false);
    EXPECT_TRUE(ps.Encore());
    t.Postscript_out(&ps, nullptr);
    // The page has to be ended before the closing part of the file is written, otherwise
    // Ghostscript would run an incomplete page.
    ps.Ecrire_crlf("END_PAGE");
    ps.write_fin_postcript();
  }
  std::string log;
  EXPECT_EQ(test_support::run_program({"gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=nullpage", g}, {}, 90,
                                      &log),
            0)
      << log;
  // The log is searched as well as the exit status, so a message reporting an error fails the test
  // even if the run ends with 0.
  EXPECT_EQ(log.find("Error"), std::string::npos) << log;
}

TEST_F(CoteTest, DxfTextOnlyInTheEntityPass) {
  const LOGFONTA lf = police(10);
  o_cote_pt t("45°", {1440, 0}, std::numbers::pi / 2, &lf, false);
  const std::string f = dir_ + "/c.dxf";
  {
    TDXF_File dxf(f);
    // DXF has y growing upwards, so y is measured from the bottom of the page: 1440 - 0 = 1440
    // twips, or 25.4 mm. The x of 1440 gives the same figure.
    dxf.hauteur_page = 1440;
    // The file object starts in the layer pass, where the text writes nothing. Only after the
    // switch to the entity pass does the second call produce the record, which must then begin at
    // byte 0.
    t.DXF_out(&dxf, 0, 0, 0, 0, nullptr);
    EXPECT_EQ(dxf.afile->Size(), 0) << "layer pass";
    dxf.passage = tdp_entitie;
    t.DXF_out(&dxf, 0, 0, 0, 0, nullptr);
  }
  const std::string s = lire(f);
  EXPECT_EQ(s.rfind("  0\r\nMTEXT\r\n100\r\nAcDbEntity\r\n100\r\nAcDbMText\r\n 10\r\n25.4\r\n 20\r\n25.4\r\n", 0),
            0u)
      << s;
  // UTF-8, the encoding of DXF files from version 2007 on.
  EXPECT_NE(s.find("1\r\n45\xC2\xB0\r\n50\r\n1.5707963267949"), std::string::npos) << s;
}

TEST_F(CoteTest, SvgTextIsWellFormed) {
  const LOGFONTA lf = police(10);
  o_cote_pt t("a < b", {1440, 1440}, 0, &lf, false);
  // The writer uses the text field as it stands when saving, so the value assigned here is the one
  // expected in the element.
  t.texte = "12 mm";
  const std::string f = dir_ + "/c.svg";
  {
    TInkscapeStream s(f);
    s.Ecrire("<svg xmlns=\"http://www.w3.org/2000/svg\">\r\n");
    t.save_inkscape(&s, 0, 0, 0, 255, 0, nullptr, 0, 255);
    s.Ecrire("</svg>\r\n");
  }
  const std::string s = lire(f);
  EXPECT_NE(s.find("font-size:30px;"), std::string::npos);
  EXPECT_NE(s.find("opacity:1;font-family:Arial\""), std::string::npos);
  // Even an unturned text carries a matrix; the negated sine of 0 prints as -0.
  EXPECT_NE(s.find("transform=\"matrix(1,-0,0,1,"), std::string::npos) << s;
  EXPECT_NE(s.find(">12 mm</text>"), std::string::npos);
  // Asked for only here, so the string checks above run before the tool is needed.
  REQUIRE_TOOL("xmllint");
  EXPECT_EQ(std::system(("xmllint --noout " + f).c_str()), 0);
}

// Records what Tree_enum adds instead of showing it. Both vectors grow together, with a null entry
// for lines that carry no object, so one index serves for both. Returning this gives the caller a
// non-null entry to hang children on.
class Arbre : public node_tree_objet {
 public:
  std::vector<std::string> lignes;
  std::vector<void*> donnees;
  entry AddChildFirst(entry, const std::string& text) override {
    lignes.push_back(text);
    donnees.push_back(nullptr);
    return this;
  }
  entry AddChildObject(entry, const std::string& text, void* data) override {
    lignes.push_back(text);
    donnees.push_back(data);
    return this;
  }
};

TEST_F(CoteTest, TreeShowsTheInclinationModuloATurn) {
  const LOGFONTA lf = police(12);
  o_cote_pt t("7 cm", {0, 0}, 0, &lf, true);
  // 4000 tenths are 400 degrees, more than a turn; the tree has to show 400 - 360 = 40.
  t.angle = 4000;
  Arbre a;
  t.Tree_enum(&a, nullptr);
  ASSERT_EQ(a.lignes.size(), 7u);
  EXPECT_EQ(a.lignes[0], "Mesure 7 cm");
  EXPECT_EQ(a.lignes[1].rfind("Inclinaison 40", 0), 0u) << a.lignes[1];
  // The last five bytes are two zeros, a space and the two UTF-8 bytes of the degree sign.
  // Checking prefix and suffix apart leaves the decimal separator open.
  EXPECT_EQ(a.lignes[1].substr(a.lignes[1].size() - 5), "00 °");
  EXPECT_EQ(a.lignes[2], "Typographie Arial");
  EXPECT_EQ(a.lignes[3], "Corps 12 Points");
  EXPECT_EQ(a.lignes[4].rfind("Rectangle ", 0), 0u);
  EXPECT_EQ(a.lignes[5], "Couleur cotation");
  // The colour line carries the text object itself, which links the node back to what it
  // describes.
  EXPECT_EQ(a.donnees[5], &t);
  EXPECT_EQ(a.lignes[6], "Affiché avec des caractères batons");
}

}  // namespace
