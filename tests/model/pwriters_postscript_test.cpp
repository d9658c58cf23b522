// PostScript, Xara and Illustrator writers of point arrays: the text they
// write, and every kind of output run through Ghostscript in a whole file
// with the stream's own procedure dictionary.
#include <cctype>
#include <cstdio>

#include "model/ai_stream.h"
#include "pwriters_fixture.h"

namespace pwriters {
namespace {

// A closed square 4000 twips a side. The first point is repeated at the end, so five points make
// four sides. Expected texts below follow from these figures, such as the offsets of 4000 between
// corners and the middle at (3000, 3000), so changing a corner means redoing them.
const std::vector<T2DPOINT> kCarre = {{1000, 1000}, {5000, 1000}, {5000, 5000}, {1000, 5000}, {1000, 1000}};

// The two helpers chain: ecrit returns the bare body as text, and ghostscript puts that body into
// a complete page and runs it. Each uses its own file, so the body can be checked as text and then
// run.
class PostscriptWriter : public WriterTest {
 protected:
  // What the array writes through a fresh stream.
  std::string ecrit(o_tabpt& t, tforme_color& st, bool masque = false) {
    // The same name serves each call, so a test that writes twice keeps the earlier text only in
    // the string returned.
    const std::string file = path("out.ps");
    {
      // The inner block destroys the stream before lire opens the file, so the text is read back
      // once the writer has finished with it.
      TPostScript ps(file);
      EXPECT_TRUE(ps.ok);
      // Switches in these records are integers, with -1 for on and 0 for off, hence the conversion
      // from bool. The same convention is used for activer and Chk_Sepa_quadri below.
      ps.Masque = masque ? -1 : 0;
      t.Postscript_out(&ps, &st);
    }
    return lire(file);
  }
  // The body run by Ghostscript on the white A4 page of a whole file, the
  // stream's own head and procedure dictionary around it: true when it ran
  // without error; the message otherwise in `log`.
  bool ghostscript(const std::string& body, std::string& log, const std::string& device = "nullpage",
                   const std::string& output = "") {
    const std::string file = path("page.ps");
    {
      TPostScript ps(file);
      // 11906 by 16838 twips is 210 by 297 mm at 1440 twips to the inch.
      ps.write_entete_postcript(TRect{}, T2DPOINT{11906, 16838}, 0xFFFFFF, false);
      EXPECT_TRUE(ps.Encore());
      ps.Ecrire_crlf(body);
      ps.Ecrire_crlf("END_PAGE");
      ps.write_fin_postcript();
    }
    // With -dNOPAUSE and -dBATCH Ghostscript neither waits at the end of a page nor stays at its
    // prompt after the file. Without them the run would wait for input.
    std::vector<std::string> argv = {"gs", "-q", "-dNOPAUSE", "-dBATCH", "-sDEVICE=" + device};
    // The default nullpage device paints nothing and needs no output file. When an image is asked
    // for, its resolution is 18 dpi, a figure the pixel positions in
    // GhostscriptPaintsTheFillInPlace depend on.
    if (!output.empty()) argv.insert(argv.end(), {"-r18", "-sOutputFile=" + output});
    argv.push_back(file);
    // Both conditions are needed: a zero exit status and no "Error" in the text Ghostscript
    // printed. The search is case-sensitive and covers the whole log.
    return lancer(argv, &log) == 0 && log.find("Error") == std::string::npos;
  }
};

// M takes an absolute point while each L takes the offset from the point before: "4000 0 L" goes
// from (1000, 1000) to (5000, 1000). The closing point appears twice, as the offset "0 -4000" and
// again as an absolute M before CP.
TEST_F(PostscriptWriter, FilledSquareWritesPathFillAndOutline) {
  auto t = tableau(kCarre, 1);
  auto st = style_simple();
  const std::string out = ecrit(*t, *st);
  // The whole text is compared, double blanks and the line break included, so a change of spacing
  // in the writer shows up here too.
  EXPECT_EQ(out,
            "NP 1000 1000 M 4000 0 L 0 4000 L -4000 0 L 0 -4000 L 1000 1000 M  CP GS 1 0 0 RGB \r\n F GR 20 SLW  0 "
            "SG S ");
}

// The second argument of tableau is the number of rings, and 0 stands for an open line. Such a
// line has no inside to fill, so with a pen of width 0 nothing is left to write.
TEST_F(PostscriptWriter, OpenPolylineWithoutPenWritesNothing) {
  auto t = tableau({{0, 0}, {100, 0}}, 0);
  auto st = style_simple();
  st->epaisseur = 0;
  EXPECT_EQ(ecrit(*t, *st), "");
  // Degenerate arrays never write nor crash.
  for (const auto& pts : {std::vector<T2DPOINT>{}, std::vector<T2DPOINT>{{5, 5}}}) {
    // One ring is asked for here, unlike above, so the empty result comes from having zero or one
    // point and not from the line being open.
    auto d = tableau(pts, 1);
    EXPECT_EQ(ecrit(*d, *st), "");
  }
}

// The square is the one from the fill test, whose text holds NP, CP and " F ". Finding none of
// them here shows that the mask switch removed them.
TEST_F(PostscriptWriter, MaskWritesBarePathWithoutFillNorGradient) {
  auto t = tableau(kCarre, 1);
  auto st = style_simple();
  // A gradient is switched on so that the absence of DEGRA means something. With a plain fill that
  // check would pass whatever the mask did.
  st->degrader.degrader = degra_circulaire;
  st->degrader.pas = 100;
  const std::string out = ecrit(*t, *st, true);
  EXPECT_EQ(out.find("NP"), std::string::npos);
  EXPECT_EQ(out.find("CP"), std::string::npos);
  EXPECT_EQ(out.find(" F "), std::string::npos);
  EXPECT_EQ(out.find("DEGRA"), std::string::npos);
  // rfind with position 0 can match only at the start of the text, so this reads "begins with".
  // The path opens directly with its first point.
  EXPECT_EQ(out.rfind("1000 1000 M ", 0), 0u);
}

// Four steps give five strokes because both ends of the run are drawn, steps 0 to 4.
TEST_F(PostscriptWriter, ShadowOfFourStepsWritesFiveStrokesAndPutsPointsBack) {
  auto t = tableau(kCarre, 1);
  auto st = style_simple();
  // A pen of width 0 removes the array's own outline, so the strokes counted below belong to the
  // shadow.
  st->epaisseur = 0;
  st->rec_ombre.activer = -1;
  st->rec_ombre.nbetape = 4;
  st->rec_ombre.longeur = 200;
  st->rec_ombre.decalage = 50;
  st->rec_ombre.angle = 45;
  st->rec_ombre.color_devant = 0x202020;
  st->rec_ombre.color_fond = 0xE0E0E0;
  const std::string out = ecrit(*t, *st);
  EXPECT_EQ(occurrences(out, "10 SLW"), 5);
  // The array must come out with the points it went in with. A shift left behind would displace
  // whatever is written from the same array next.
  for (std::size_t i = 0; i < kCarre.size(); ++i) {
    EXPECT_EQ(t->tab[i].x, kCarre[i].x);
    EXPECT_EQ(t->tab[i].y, kCarre[i].y);
  }
}

TEST_F(PostscriptWriter, TwoColourGradientModels) {
  auto t = tableau(kCarre, 1);
  t->get_dimension_exterieur(t->rect);
  auto st = style_simple();
  // The style carries its own frame besides the one held by the array. Here both describe the same
  // square, 1000 to 5000 each way.
  st->rect = {1000, 1000, 5000, 5000};
  st->degrader.degrader = degra_parallele;
  st->degrader.angle = 0;
  st->degrader.pas = 100;
  // Equal colours in HLS: the second hue 360 above the first.
  st->brush1.lbColor = st->brush2.lbColor = 0x0000FF;
  // Hues 0 and 360 are the same red, so the run between them goes once round the colour circle,
  // although both brushes hold one colour.
  st->degrader.check_hls = true;
  std::string out = ecrit(*t, *st);
  EXPECT_NE(out.find("/SET_COLOR_MODEL {HLS} def /Bool_Cmyk false def\r\n"), std::string::npos);
  // Each triple is hue, saturation, lightness. Pure red is hue 0, saturation 1, lightness 0.5, and
  // the second triple differs from it in the hue alone.
  EXPECT_NE(out.find("0.00000000000000E+000 1.00000000000000E+000 5.00000000000000E-001 3.60000000000000E+002 "
                     "1.00000000000000E+000 5.00000000000000E-001  RGB_12\r\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("DEGRA_PARRA_H\r\n"), std::string::npos);
  // A grey in four-colour separation: CMYK definitions, suffixes 1 and 2.
  st->degrader.check_hls = false;
  // This switch lives in the shared rec_postscript, not in the style or the array, so it reaches
  // the writer without appearing in the call.
  rec_postscript.Chk_Sepa_quadri = -1;
  st->brush1.lbColor = 0x808080;
  out = ecrit(*t, *st);
  // The grey 0x80 is 128/255 = 0.50196, and black is what remains to 1: 127/255 =
  // 0.498039215686275. Cyan, magenta and yellow are 0 because the three channels are equal.
  EXPECT_NE(out.find("/C1 0 def /M1 0 def\r\n/Y1 0 def /B1 0.498039215686275 def\r\n"), std::string::npos) << out;
  EXPECT_NE(out.find("/SET_COLOR_MODEL {CMYB} def /Bool_Cmyk true def"), std::string::npos);
}

// The stops sit at 0, 500 and 1000 thousandths of the run. With a height of 1000 and a step of 100
// the strips start at 5000, 5100 and so on up to 5900.
TEST_F(PostscriptWriter, MultiColourParallelGradientRunsFromFirstToLastStop) {
  auto t = tableau({{1000, 5000}, {3000, 5000}, {3000, 6000}, {1000, 6000}, {1000, 5000}}, 1);
  t->get_dimension_exterieur(t->rect);
  auto st = style_simple();
  st->rect = {1000, 5000, 3000, 6000};
  st->degrader.degrader = degra_parallele;
  st->degrader.angle = 0;
  st->degrader.pas = 100;
  st->col_degra = std::make_unique<T_Col_point_couleur>();
  st->col_degra->Add(new T_index_color(0, 0x0000FF, true));
  st->col_degra->Add(new T_index_color(500, 0x00FF00, true));
  st->col_degra->Add(new T_index_color(1000, 0xFF0000, true));
  const std::string out = ecrit(*t, *st);
  // eoclip confines painting to the inside of the path by the even-odd rule, so strips may be
  // plain rectangles that reach past the outline. The marker is 14 characters long with its line
  // end, which is the offset used below to reach the first colour.
  const std::size_t start = out.find("gsave eoclip\r\n");
  ASSERT_NE(start, std::string::npos);
  // The first strip in the first stop's colour, the last near the last's.
  EXPECT_EQ(out.substr(start + 14, 11), "1 0 0 RGB \r");
  // The four numbers are left, start, width and height. The height of 200 is twice the step, so
  // each strip runs under the next one and no gap shows between them.
  EXPECT_NE(out.find("1000 5000 2000 200 BOX fill"), std::string::npos);
  const std::size_t last = out.rfind("1000 5900 2000 200 BOX fill");
  ASSERT_NE(last, std::string::npos);
  // The strip at 5900 lies at 900 thousandths, so it is (900 - 500) / 500 = 0.8 of the way from
  // green to blue, which gives 0 0.2 0.8.
  EXPECT_NE(out.substr(0, last).rfind("0 0.2 0.8 RGB"), std::string::npos) << out.substr(last - 40, 60);
  EXPECT_NE(out.find("grestore\r\n"), std::string::npos);
}

// Steps that would never end the strips: a step of 0 is laid at 1, and a
// slant whose sine is negative lays its strips forward at the step's size.
TEST_F(PostscriptWriter, MultiColourStripsEndWhateverTheStepAndSlant) {
  auto t = tableau({{1000, 5000}, {3000, 5000}, {3000, 6000}, {1000, 6000}, {1000, 5000}}, 1);
  t->get_dimension_exterieur(t->rect);
  auto st = style_simple();
  st->rect = {1000, 5000, 3000, 6000};
  st->degrader.degrader = degra_parallele;
  st->col_degra = std::make_unique<T_Col_point_couleur>();
  st->col_degra->Add(new T_index_color(0, 0x0000FF, true));
  st->col_degra->Add(new T_index_color(500, 0x00FF00, true));
  st->col_degra->Add(new T_index_color(1000, 0xFF0000, true));
  // The search resumes one character after each hit and stops at npos. The words passed in cannot
  // overlap themselves, so each strip is counted once.
  auto compte = [](const std::string& out, const std::string& mot) {
    std::size_t n = 0;
    for (std::size_t p = out.find(mot); p != std::string::npos; p = out.find(mot, p + 1)) ++n;
    return n;
  };
  // mot is a text that appears once for each strip and bandes is how often it must appear.
  // pas_ecrit is the step definition expected in the text, or null where none is checked.
  struct Cas {
    std::int32_t angle, pas;
    const char* mot;
    std::size_t bandes;
    const char* pas_ecrit;
  };
  // Angles 0 and 90 give upright boxes, the others slanted strips whose written DEGRA_PAS is twice
  // the step along the row. At 30 degrees that step is 1 / sin 30 = 2, hence 4. The row spans 2000
  // plus 1000 / tan 30, about 3732, and 3732 / 2 = 1866 strips.
  const Cas cas[] = {
      {0, 0, " BOX fill", 1000, nullptr},                      // rows 5000..5999 at 1
      {90, 0, " BOX fill", 2000, nullptr},                     // columns 1000..2999 at 1
      {270, 100, " def RECT_W", 20, "/DEGRA_PAS 2.00000000000000E+002 def"},  // 1000..2900 at 100
      {30, 0, " def RECT_W", 1866, "/DEGRA_PAS 4.00000000000000E+000 def"},   // 1000..4731 at 2
  };
  for (const Cas& c : cas) {
    // The angle differs in each case, so it is enough to tell which one failed.
    SCOPED_TRACE(c.angle);
    st->degrader.angle = c.angle;
    st->degrader.pas = c.pas;
    const std::string out = ecrit(*t, *st);
    EXPECT_EQ(compte(out, c.mot), c.bandes);
    if (c.pas_ecrit != nullptr) {
      EXPECT_NE(out.find(c.pas_ecrit), std::string::npos) << out.substr(0, 600);
    }
  }
  // Circles at a step of 0 come down one twip at a time.
  st->degrader.degrader = degra_circulaire;
  st->degrader.pas = 0;
  st->degrader.centrex = st->degrader.centrey = 50;
  // A lower bound is enough here. From the middle of a frame 2000 by 1000 a corner is about 1118
  // twips away, so coming down one twip at a time needs more than a thousand circles.
  EXPECT_GT(compte(ecrit(*t, *st), " CIRCLE"), 1000u);
}

// Every fill, stroke, gradient and effect kind is valid PostScript.
TEST_F(PostscriptWriter, EveryKindRunsInGhostscript) {
  REQUIRE_TOOL("gs");
  // regle changes a freshly made style into the kind under test, and nw is the ring count that
  // selects the array.
  struct Cas {
    const char* nom;
    void (*regle)(tforme_color&);
    std::int32_t nw;
  };
  auto liste = [](tforme_color& s) {
    s.col_degra = std::make_unique<T_Col_point_couleur>();
    s.col_degra->Add(new T_index_color(0, 0x0000FF, true));
    s.col_degra->Add(new T_index_color(300, 0x00FFFF, true));
    s.col_degra->Add(new T_index_color(1000, 0xFF0000, true));
  };
  // The case lambdas must convert to plain function pointers, so they cannot capture the local
  // liste. A static can be used inside them without capture. It has to be assigned before the loop
  // calls the first rule.
  static void (*s_liste)(tforme_color&) = nullptr;
  s_liste = liste;
  // The first three cases share one unchanged style and differ only in the ring count: closed,
  // open, and two rings.
  const Cas cas[] = {
      {"plain", [](tforme_color&) {}, 1},
      {"open", [](tforme_color&) {}, 0},
      {"rings", [](tforme_color&) {}, 2},
      {"border", [](tforme_color& s) { s.avec_bordure = true; s.etape = 4; s.bordure = 200; }, 1},
      {"open border", [](tforme_color& s) { s.avec_bordure = true; s.etape = 3; s.bordure = 100; }, 0},
      {"shadow", [](tforme_color& s) {
         s.rec_ombre.activer = -1; s.rec_ombre.nbetape = 3; s.rec_ombre.longeur = 300; s.rec_ombre.angle = 30;
         s.rec_ombre.sinus = -1; s.rec_ombre.color_fond = 0xFFFFFF; }, 1},
      {"relief", [](tforme_color& s) {
         s.rec_relief.activer = -1; s.rec_relief.angle = 45; s.rec_relief.longeur = 400;
         s.rec_relief.lumiere = 100; s.rec_relief.minimum = 20; s.rec_relief.color = 0x00A0FF; }, 1},
      {"relief simple depth", [](tforme_color& s) {
         s.rec_relief.activer = -1; s.rec_relief.longeur = 400; s.rec_relief.lumiere = 100;
         s.rec_relief.color = 0x00A0FF; s.rec_relief.relief_simple_profondeur = -1; }, 1},
      {"relief peacock wheel", [](tforme_color& s) {
         s.rec_relief.activer = -1; s.rec_relief.longeur = 400; s.rec_relief.lumiere = 100;
         s.rec_relief.color = 0x00A0FF; s.rec_relief.relief_Roue_de_paon = -1;
         s.rec_relief.edit_nombre_boucle = 3; }, 1},
      {"relief rays", [](tforme_color& s) {
         s.rec_relief.activer = -1; s.rec_relief.longeur = 400; s.rec_relief.lumiere = 100;
         // This case and the next both set Check_transition_du_chemin. What separates them is
         // relief_ondulatoire with its loop count, so the switch is run with and without it.
         s.rec_relief.color = 0x00A0FF; s.rec_relief.Check_transition_du_chemin = -1;
         s.rec_relief.relief_ondulatoire = -1; s.rec_relief.edit_nombre_boucle = 2; }, 1},
      {"relief fading", [](tforme_color& s) {
         s.rec_relief.activer = -1; s.rec_relief.longeur = 400; s.rec_relief.lumiere = 100;
         s.rec_relief.color = 0x00A0FF; s.rec_relief.Check_transition_du_chemin = -1; }, 1},
      {"parallel 0", [](tforme_color& s) { s.degrader.degrader = degra_parallele; }, 1},
      {"parallel 90", [](tforme_color& s) { s.degrader.degrader = degra_parallele; s.degrader.angle = 90; }, 1},
      {"parallel 30", [](tforme_color& s) { s.degrader.degrader = degra_parallele; s.degrader.angle = 30; }, 1},
      {"parallel 30 stops", [](tforme_color& s) {
         // The "stops" cases add a colour list to a gradient, while their neighbours blend only
         // the two brushes. Both paths are run at 0, 30 and 90 degrees.
         s.degrader.degrader = degra_parallele; s.degrader.angle = 30; s_liste(s); }, 1},
      {"parallel 0 stops", [](tforme_color& s) { s.degrader.degrader = degra_parallele; s_liste(s); }, 1},
      {"parallel 90 stops", [](tforme_color& s) {
         s.degrader.degrader = degra_parallele; s.degrader.angle = 90; s_liste(s); }, 1},
      {"circle", [](tforme_color& s) { s.degrader.degrader = degra_circulaire; s.degrader.centrex = 30; }, 1},
      {"circle stops", [](tforme_color& s) { s.degrader.degrader = degra_circulaire_strobo; s_liste(s); }, 1},
      {"square", [](tforme_color& s) { s.degrader.degrader = degra_carre; }, 1},
      {"square stops", [](tforme_color& s) { s.degrader.degrader = degra_carre; s_liste(s); }, 1},
      {"square hls", [](tforme_color& s) { s.degrader.degrader = degra_carre; s.degrader.check_hls = true; }, 1},
  };
  // Two closed triangles, the second inside the first. Each repeats its first point, hence the
  // counts 4 and 4 for eight points.
  const std::vector<T2DPOINT> deux = {{1000, 1000}, {5000, 1000}, {5000, 5000}, {1000, 1000},
                                      {2000, 2000}, {3000, 2000}, {3000, 3000}, {2000, 2000}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    auto t = c.nw == 2 ? tableau(deux, 2, {4, 4}) : tableau(kCarre, c.nw);
    auto st = style_simple();
    st->rect = t->rect;
    st->degrader.pas = 150;
    st->degrader.angle = 0;
    // The rule runs after the common step and angle are set. In the other order the 30 and 90
    // degree cases would be put back to 0.
    c.regle(*st);
    std::string log;
    EXPECT_TRUE(ghostscript(ecrit(*t, *st), log)) << log;
  }
}

// Ghostscript paints the written square where the array lies, in its fill.
TEST_F(PostscriptWriter, GhostscriptPaintsTheFillInPlace) {
  REQUIRE_TOOL("gs");
  auto t = tableau(kCarre, 1);
  auto st = style_simple();
  const std::string ppm = path("page.ppm");
  std::string log;
  ASSERT_TRUE(ghostscript(ecrit(*t, *st), log, "ppmraw", ppm)) << log;
  // 18 dpi: a twip is 18/1440 pixel; the square's middle (3000, 3000)
  // lies at pixel (37, 37) counted from the top.
  const std::string img = lire(ppm);
  // The head: "P6", comment lines, width, height, maximum, one blank.
  std::size_t pos = 0;
  // Takes four entries: a placeholder for "P6", the width, the height and the maximum. The
  // placeholder keeps the width at index 1.
  std::vector<int> head;
  while (head.size() < 4 && pos < img.size()) {
    if (img[pos] == '#') {
      // The position is left on the line end, which the blank test then skips. If there is none,
      // pos becomes npos and the loop condition ends the scan.
      pos = img.find('\n', pos);
      continue;
    }
    if (std::isspace((unsigned char)img[pos])) {
      ++pos;
      continue;
    }
    std::size_t end = pos;
    while (end < img.size() && !std::isspace((unsigned char)img[end])) ++end;
    head.push_back(head.empty() ? 0 : std::atoi(img.substr(pos, end - pos).c_str()));
    pos = end;
  }
  ASSERT_EQ(head.size(), 4u);
  const int w = head[1], offset = int(pos);
  // Exactly one blank separates the head from the pixels. Skipping more would be wrong, because a
  // pixel byte can have the value of a blank. Then come 37 full rows of w pixels and 37 pixels
  // more, at three bytes each.
  const std::size_t at = std::size_t(offset + 1) + (std::size_t(37) * w + 37) * 3;
  ASSERT_LT(at + 2, img.size());
  EXPECT_EQ((unsigned char)img[at], 255);
  EXPECT_EQ((unsigned char)img[at + 1], 0);
  EXPECT_EQ((unsigned char)img[at + 2], 0);
  // Pixel (5, 5) covers about 400 to 480 twips, outside the square that starts at 1000, so it must
  // still have the white of the page.
  const std::size_t out = std::size_t(offset + 1) + (std::size_t(5) * w + 5) * 3;
  EXPECT_EQ((unsigned char)img[out], 255);
  EXPECT_EQ((unsigned char)img[out + 1], 255);
}

// The vertical axis is turned over against the page height of 2000: y = 0 becomes 2000 / 50 = 40
// and y = 1000 becomes 1000 / 50 = 20. The style still has its fill, yet no paint operator follows
// the path.
TEST_F(PostscriptWriter, XaraClosedRingWithoutPenWritesOnlyThePath) {
  rec_postscript.pourcent = 100;
  const std::string file = path("x.ps");
  auto t = tableau({{0, 0}, {1000, 0}, {0, 1000}, {0, 0}}, 1);
  auto st = style_simple();
  st->epaisseur = 0;
  {
    TPostScript ps(file);
    ps.page_point = {0, 2000};
    t->Postscript_out_au_format_xara(&ps, st.get());
  }
  EXPECT_EQ(lire(file),
            "0.0000 w\r\n0.000 40.000 m\r\n20.000 40.000 l\r\n0.000 20.000 l\r\n0.000 40.000 l\r\n");
}

TEST_F(PostscriptWriter, IllustratorFillsThenStrokesEachKind) {
  auto st = style_simple();
  struct Cas {
    std::vector<T2DPOINT> pts;
    std::int32_t nw;
    std::vector<std::int32_t> counts;
    std::string attendu;
  };
  // Coordinates are divided by 20 and y is counted from the height of 200, so (40, 20) becomes 2
  // and (200 - 20) / 20 = 9. With several rings each one starts at its second point, since its
  // first is repeated at the end. Closed arrays write the path twice, once for the fill and once
  // for the stroke.
  const Cas cas[] = {
      {{{0, 0}, {200, 0}}, 0, {}, "0.000 10.000 mo\r\n10.000 10.000 li\r\n0.000 0.000 0.000 1.000 cmyk\r\n@\r\n"},
      {{{0, 0}, {200, 0}, {0, 0}}, 1, {},
       "0.000 10.000 mo\r\n10.000 10.000 li\r\n0.000 10.000 li\r\n0.000 1.000 1.000 0.000 cmyk\r\nf\r\n"
       "0.000 10.000 mo\r\n10.000 10.000 li\r\n0.000 10.000 li\r\n0.000 0.000 0.000 1.000 cmyk\r\n@\r\n"},
      {{{0, 0}, {200, 0}, {0, 0}, {20, 20}, {40, 20}, {20, 20}}, 2, {3, 3},
       "10.000 10.000 mo\r\n0.000 10.000 li\r\n2.000 9.000 mo\r\n1.000 9.000 li\r\n"
       "0.000 1.000 1.000 0.000 cmyk\r\nf\r\n"
       "10.000 10.000 mo\r\n0.000 10.000 li\r\n2.000 9.000 mo\r\n1.000 9.000 li\r\n"
       "0.000 0.000 0.000 1.000 cmyk\r\n@\r\n"},
  };
  for (const Cas& c : cas) {
    const std::string file = path("a.ai");
    auto t = tableau(c.pts, c.nw, c.counts);
    {
      // The 200 is the page height used to turn y over. It makes y = 0 come out as 10.000 in each
      // expected text.
      TAI_Stream ai(file, 200);
      t->Save_epsai(&ai, st.get());
    }
    EXPECT_EQ(lire(file), c.attendu) << c.nw;
  }
}

}  // namespace
}  // namespace pwriters
