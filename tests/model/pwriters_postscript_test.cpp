// PostScript, Xara and Illustrator writers of point arrays: the text they
// write, and every kind of output run through Ghostscript inside the
// program's procedure dictionary.
#include <cctype>
#include <cstdio>

#include "model/ai_stream.h"
#include "pwriters_fixture.h"

namespace pwriters {
namespace {

// The procedures the writers call, as the PostScript stream's dictionary
// defines them, around an A4 page in twips.
const char* const kProlog =
    "%!PS-Adobe-3.0\n"
    "/Derodez_Dict 300 dict def Derodez_Dict begin\n"
    "/BD{bind def}bind def/XD{exch def}BD/IY{1 -1 scale}BD\n"
    "/M{moveto}BD /RM{rmoveto}BD /L{rlineto}BD /Q{curveto}BD /S{stroke}BD /SLW{setlinewidth}BD\n"
    "/GS{gsave}BD /GR{grestore}BD /NP{newpath}BD /CP{closepath}BD /F{eofill}BD\n"
    "/CIRCLE{newpath 0 360 arc closepath fill}BD\n"
    "/BOX{4 2 roll newpath moveto exch dup 0 rlineto exch 0 exch neg rlineto neg 0 rlineto closepath}BD\n"
    "/CARRE {dup dup VAR_CENTER_X exch sub exch dup VAR_CENTER_Y exch sub exch 2 mul dup neg BOX fill} def\n"
    "/DEGRA_COLOR_MONO {R2 R1 sub p mul R1 add G2 G1 sub p mul G1 add B2 B1 sub p mul B1 add SET_COLOR_MODEL} "
    "def\n"
    "/DEGRA_COLOR_CMYB {C2 C1 sub p mul C1 add M2 M1 sub p mul M1 add Y2 Y1 sub p mul Y1 add\n"
    " B2 B1 sub p mul B1 add SET_COLOR_MODEL} def\n"
    "/DEGRA_COLOR {Bool_Quadri true eq\n"
    " {Bool_Cmyk true eq {DEGRA_COLOR_CMYB} {DEGRA_COLOR_MONO} ifelse}\n"
    " {DEGRA_COLOR_MONO} ifelse /p p pp add def} def\n"
    "/RGB_12 {/B2 XD /G2 XD /R2 XD /B1 XD /G1 XD /R1 XD}def /DEGRA_PAS {60}def\n"
    "/DEGRA_INIT_G { DEGRA_PAS div 1 exch div def gsave eoclip /p 0.0 def } def\n"
    "/DEGRA_INIT {/pp VAR_RAYON DEGRA_INIT_G VAR_RAYON} def\n"
    "/DEGRA_CIRCLE {DEGRA_INIT {DEGRA_COLOR VAR_CENTER_X VAR_CENTER_Y 2 index CIRCLE\n"
    " DEGRA_PAS sub dup 0.0 lt { exit } if } loop grestore pop } def\n"
    "/DEGRA_CARRE { DEGRA_INIT { DEGRA_COLOR CARRE\n"
    " DEGRA_PAS sub dup 0.0 lt { exit } if } loop grestore pop } def\n"
    "/DEGRA_INIT_H { /pp VAR_PAR_YY VAR_PAR_Y sub DEGRA_INIT_G } def\n"
    "/RECT_H { VAR_PAR_X VAR_PAR_Y VAR_PAR_XX VAR_PAR_X sub DEGRA_PAS neg BOX fill } def\n"
    "/DEGRA_PARRA_H { DEGRA_INIT_H { DEGRA_COLOR RECT_H /VAR_PAR_Y VAR_PAR_Y DEGRA_PAS add def\n"
    "VAR_PAR_Y VAR_PAR_YY gt { exit } if } loop grestore } def\n"
    "/DEGRA_INIT_V { /pp VAR_PAR_XX VAR_PAR_X sub DEGRA_INIT_G } def\n"
    "/RECT_V { VAR_PAR_X VAR_PAR_Y DEGRA_PAS VAR_PAR_YY VAR_PAR_Y sub neg BOX fill } def\n"
    "/DEGRA_PARRA_V { DEGRA_INIT_V { DEGRA_COLOR RECT_V /VAR_PAR_X VAR_PAR_X DEGRA_PAS add def\n"
    "VAR_PAR_X VAR_PAR_XX gt { exit } if } loop grestore } def\n"
    "/RECT_W { newpath VAR_PAR_X VAR_PAR_Y moveto DEGRA_PAS 0 rlineto\n"
    "VAR_DECX neg VAR_PAR_YY VAR_PAR_Y sub rlineto DEGRA_PAS neg 0 rlineto closepath fill } def\n"
    "/DEGRA_PARRA_W {/VAR_PAR_XX VAR_PAR_XX VAR_DECX add def DEGRA_INIT_V { DEGRA_COLOR RECT_W\n"
    "/VAR_PAR_X VAR_PAR_X DEGRA_PAS add def VAR_PAR_X VAR_PAR_XX gt { exit } if } loop grestore } def\n"
    "/HLS{/hls_L XD /hls_S XD /hls_H XD\n"
    "hls_H 360 ge {hls_H 360 sub /hls_H XD} if\n"
    "hls_H 360 eq {0 /hls_H XD} {hls_H 360 div /hls_H XD} ifelse\n"
    "hls_L 0.5 le {hls_L hls_S 1 add mul} {hls_L hls_S add hls_L hls_S mul sub} ifelse /hls_V XD\n"
    "hls_V 0 le {0 SG}\n"
    "{hls_L hls_L add hls_V sub /hls_M XD\n"
    "hls_V hls_M sub hls_V div /hls_SV XD\n"
    "hls_H 6 mul dup truncate dup /hls_Sextant XD sub /hls_Frac XD\n"
    "hls_V hls_SV hls_Frac mul mul /hls_VSF XD\n"
    "hls_M hls_VSF add /hls_MID1 XD\n"
    "hls_V hls_VSF sub /hls_MID2 XD\n"
    "hls_Sextant 0 eq {hls_V hls_MID1 hls_M} if\n"
    "hls_Sextant 1 eq {hls_MID2 hls_V hls_M} if\n"
    "hls_Sextant 2 eq {hls_M hls_V hls_MID1} if\n"
    "hls_Sextant 3 eq {hls_M hls_MID2 hls_V} if\n"
    "hls_Sextant 4 eq {hls_MID1 hls_M hls_V} if\n"
    "hls_Sextant 5 eq {hls_V hls_M hls_MID2} if\n"
    "RGB} ifelse } def %HLS\n"
    "/UM{1 exch sub}BD\n"
    "/RGB{setrgbcolor}BD/SG{setgray}BD\n"
    "/Bool_Quadri false def\n"
    "gsave 1 20 div -1 20 div scale 0 -16838 translate  1 setlinecap 1 setlinejoin\n";

const std::vector<T2DPOINT> kCarre = {{1000, 1000}, {5000, 1000}, {5000, 5000}, {1000, 5000}, {1000, 1000}};

class PostscriptWriter : public WriterTest {
 protected:
  // What the array writes through a fresh stream.
  std::string ecrit(o_tabpt& t, tforme_color& st, bool masque = false) {
    const std::string file = path("out.ps");
    {
      TPostScript ps(file);
      EXPECT_TRUE(ps.ok);
      ps.Masque = masque ? -1 : 0;
      t.Postscript_out(&ps, &st);
    }
    return lire(file);
  }
  // The body run by Ghostscript inside the dictionary: true when it ran
  // without error; the message otherwise in `log`.
  bool ghostscript(const std::string& body, std::string& log, const std::string& device = "nullpage",
                   const std::string& output = "") {
    const std::string file = path("page.ps");
    ecrire_fichier(file, std::string(kProlog) + body + "\ngrestore end showpage\n");
    std::vector<std::string> argv = {"gs", "-q", "-dNOPAUSE", "-dBATCH", "-sDEVICE=" + device};
    if (!output.empty()) argv.insert(argv.end(), {"-r18", "-sOutputFile=" + output});
    argv.push_back(file);
    return lancer(argv, &log) == 0 && log.find("Error") == std::string::npos;
  }
};

TEST_F(PostscriptWriter, FilledSquareWritesPathFillAndOutline) {
  auto t = tableau(kCarre, 1);
  auto st = style_simple();
  const std::string out = ecrit(*t, *st);
  EXPECT_EQ(out,
            "NP 1000 1000 M 4000 0 L 0 4000 L -4000 0 L 0 -4000 L 1000 1000 M  CP GS 1 0 0 RGB \r\n F GR 20 SLW  0 "
            "SG S ");
}

TEST_F(PostscriptWriter, OpenPolylineWithoutPenWritesNothing) {
  auto t = tableau({{0, 0}, {100, 0}}, 0);
  auto st = style_simple();
  st->epaisseur = 0;
  EXPECT_EQ(ecrit(*t, *st), "");
  // Degenerate arrays never write nor crash.
  for (const auto& pts : {std::vector<T2DPOINT>{}, std::vector<T2DPOINT>{{5, 5}}}) {
    auto d = tableau(pts, 1);
    EXPECT_EQ(ecrit(*d, *st), "");
  }
}

TEST_F(PostscriptWriter, MaskWritesBarePathWithoutFillNorGradient) {
  auto t = tableau(kCarre, 1);
  auto st = style_simple();
  st->degrader.degrader = degra_circulaire;
  st->degrader.pas = 100;
  const std::string out = ecrit(*t, *st, true);
  EXPECT_EQ(out.find("NP"), std::string::npos);
  EXPECT_EQ(out.find("CP"), std::string::npos);
  EXPECT_EQ(out.find(" F "), std::string::npos);
  EXPECT_EQ(out.find("DEGRA"), std::string::npos);
  EXPECT_EQ(out.rfind("1000 1000 M ", 0), 0u);
}

TEST_F(PostscriptWriter, ShadowOfFourStepsWritesFiveStrokesAndPutsPointsBack) {
  auto t = tableau(kCarre, 1);
  auto st = style_simple();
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
  for (std::size_t i = 0; i < kCarre.size(); ++i) {
    EXPECT_EQ(t->tab[i].x, kCarre[i].x);
    EXPECT_EQ(t->tab[i].y, kCarre[i].y);
  }
}

TEST_F(PostscriptWriter, TwoColourGradientModels) {
  auto t = tableau(kCarre, 1);
  t->get_dimension_exterieur(t->rect);
  auto st = style_simple();
  st->rect = {1000, 1000, 5000, 5000};
  st->degrader.degrader = degra_parallele;
  st->degrader.angle = 0;
  st->degrader.pas = 100;
  // Equal colours in HLS: the second hue 360 above the first.
  st->brush1.lbColor = st->brush2.lbColor = 0x0000FF;
  st->degrader.check_hls = true;
  std::string out = ecrit(*t, *st);
  EXPECT_NE(out.find("/SET_COLOR_MODEL {HLS} def /Bool_Cmyk false def\r\n"), std::string::npos);
  EXPECT_NE(out.find("0.00000000000000E+000 1.00000000000000E+000 5.00000000000000E-001 3.60000000000000E+002 "
                     "1.00000000000000E+000 5.00000000000000E-001  RGB_12\r\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("DEGRA_PARRA_H\r\n"), std::string::npos);
  // A grey in four-colour separation: CMYK definitions, suffixes 1 and 2.
  st->degrader.check_hls = false;
  rec_postscript.Chk_Sepa_quadri = -1;
  st->brush1.lbColor = 0x808080;
  out = ecrit(*t, *st);
  EXPECT_NE(out.find("/C1 0 def /M1 0 def\r\n/Y1 0 def /B1 0.498039215686275 def\r\n"), std::string::npos) << out;
  EXPECT_NE(out.find("/SET_COLOR_MODEL {CMYB} def /Bool_Cmyk true def"), std::string::npos);
}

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
  const std::size_t start = out.find("gsave eoclip\r\n");
  ASSERT_NE(start, std::string::npos);
  // The first strip in the first stop's colour, the last near the last's.
  EXPECT_EQ(out.substr(start + 14, 11), "1 0 0 RGB \r");
  EXPECT_NE(out.find("1000 5000 2000 200 BOX fill"), std::string::npos);
  const std::size_t last = out.rfind("1000 5900 2000 200 BOX fill");
  ASSERT_NE(last, std::string::npos);
  EXPECT_NE(out.substr(0, last).rfind("0 0.2 0.8 RGB"), std::string::npos) << out.substr(last - 40, 60);
  EXPECT_NE(out.find("grestore\r\n"), std::string::npos);
}

// Every fill, stroke, gradient and effect kind is valid PostScript.
TEST_F(PostscriptWriter, EveryKindRunsInGhostscript) {
  REQUIRE_TOOL("gs");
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
  static void (*s_liste)(tforme_color&) = nullptr;
  s_liste = liste;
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
         s.rec_relief.color = 0x00A0FF; s.rec_relief.Check_transition_du_chemin = -1;
         s.rec_relief.relief_ondulatoire = -1; s.rec_relief.edit_nombre_boucle = 2; }, 1},
      {"relief fading", [](tforme_color& s) {
         s.rec_relief.activer = -1; s.rec_relief.longeur = 400; s.rec_relief.lumiere = 100;
         s.rec_relief.color = 0x00A0FF; s.rec_relief.Check_transition_du_chemin = -1; }, 1},
      {"parallel 0", [](tforme_color& s) { s.degrader.degrader = degra_parallele; }, 1},
      {"parallel 90", [](tforme_color& s) { s.degrader.degrader = degra_parallele; s.degrader.angle = 90; }, 1},
      {"parallel 30", [](tforme_color& s) { s.degrader.degrader = degra_parallele; s.degrader.angle = 30; }, 1},
      {"parallel 30 stops", [](tforme_color& s) {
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
  const std::vector<T2DPOINT> deux = {{1000, 1000}, {5000, 1000}, {5000, 5000}, {1000, 1000},
                                      {2000, 2000}, {3000, 2000}, {3000, 3000}, {2000, 2000}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    auto t = c.nw == 2 ? tableau(deux, 2, {4, 4}) : tableau(kCarre, c.nw);
    auto st = style_simple();
    st->rect = t->rect;
    st->degrader.pas = 150;
    st->degrader.angle = 0;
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
  std::vector<int> head;
  while (head.size() < 4 && pos < img.size()) {
    if (img[pos] == '#') {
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
  const std::size_t at = std::size_t(offset + 1) + (std::size_t(37) * w + 37) * 3;
  ASSERT_LT(at + 2, img.size());
  EXPECT_EQ((unsigned char)img[at], 255);
  EXPECT_EQ((unsigned char)img[at + 1], 0);
  EXPECT_EQ((unsigned char)img[at + 2], 0);
  const std::size_t out = std::size_t(offset + 1) + (std::size_t(5) * w + 5) * 3;
  EXPECT_EQ((unsigned char)img[out], 255);
  EXPECT_EQ((unsigned char)img[out + 1], 255);
}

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
      TAI_Stream ai(file, 200);
      t->Save_epsai(&ai, st.get());
    }
    EXPECT_EQ(lire(file), c.attendu) << c.nw;
  }
}

}  // namespace
}  // namespace pwriters
