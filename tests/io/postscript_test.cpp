// The PostScript stream: the EPS head, procedure dictionary, pages and
// plates and tail, byte for byte; the Illustrator head and tail; the path,
// colour and font operators; whole files run by Ghostscript.
#include <cstring>  // strcpy
#include <regex>

#include "foundation/u_date.h"  // T_DATE, Get_Date_actuel_for_trace_logique
#include "model/postscript.h"
#include "io_fixture.h"
#include "platform/gdi/gdi.h"          // LOGFONTA
#include "platform/system/profile.h"  // WriteProfileString

namespace io_test {
namespace {

// Sizes are in twips, twenty to the point: 11906 / 20 = 595.3 and 16838 / 20 = 841.9, which the
// bounding box gives as 595 x 842. The expected texts below spell these numbers out, so a change
// here has to be carried into them.
const T2DPOINT kA4{11906, 16838};
const T2DPOINT kA4Paysage{16838, 11906};

// Most tests here hand a lambda to fichier, which makes the stream, lets the lambda write and
// returns the finished file's bytes. The stream is gone once fichier returns, so a test that wants
// one of its fields copies it inside the lambda.
class PostscriptStream : public StreamTest {
 protected:
  // The file of a stream given to `write`, closed.
  template <class Write>
  std::string fichier(const std::string& name, Write write) {
    {
      // The inner block ends the stream's life before lire opens the same path. Without it the
      // read could miss bytes still held in a buffer.
      TPostScript ps(path(name));
      // A fatal ASSERT cannot be used here, because it returns void and this function returns a
      // string. After a failed open the lambda therefore still runs.
      EXPECT_TRUE(ps.ok);
      write(ps);
    }
    return lire(path(name));
  }
};

TEST_F(PostscriptStream, EpsHeadIsExactForPortraitA4) {
  std::string date, heure;
  const std::string out = fichier("a.eps", [&](TPostScript& ps) {
    // The frame is empty, yet the expected box is the full 595 x 842 page: the EPS box comes from
    // the page size, not from the rectangle. The third argument is the paper colour.
    ps.write_entete_postcript(TRect{0, 0, 0, 0}, kA4, 0xFFFFFF, false);
    date = ps.apc_date;
    heure = ps.apc_heure;
  });
  const std::vector<std::string> l = lignes(out);
  // Fatal, because the checks below index up to l[113] and a shorter file would be read out of
  // bounds.
  ASSERT_EQ(l.size(), 114u) << out;
  // The escapes \xAB and \xBB are single-byte guillemets. A hex escape takes as many hex digits as
  // follow it, so the first stays one byte just because Z is not a hex digit.
  const std::vector<std::string> tete = {"%!PS-Adobe-1.0", "%%Creator: Zorid-Rozo 15",
                                         "%%Author of the Program \xABZorid-Rozo\xBB", "%%Title: " + path("a.eps")};
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 4), tete);
  // The date lines come from one reading of the clock (their texts are
  // checked on fixed dates below).
  EXPECT_EQ(l[4].rfind("%%CreationDate: ", 0), 0u);
  // The 3 is the length of " - ". With an eight-character time such as 14:05:09, the last eleven
  // characters of the line are compared.
  EXPECT_EQ(l[4].substr(l[4].size() - heure.size() - 3), " - " + heure);
  // The clock is the real one here, so the shape of the time is checked and not its value.
  EXPECT_TRUE(std::regex_match(heure, std::regex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]"))) << heure;
  EXPECT_TRUE(std::regex_match(l[5], std::regex("%%Week Day [A-Za-z]+ [1-9][0-9]?-[1-9][0-2]?-[0-9]{4}"))) << l[5];
  // PostScript applies the last transform first: a point is moved by -16838, then scaled by 1/20
  // with y reversed. The drawing's origin becomes -16838 / -20 = 841.9, the top of the page, and y
  // then grows downwards.
  const std::vector<std::string> suite = {
      "%%BoundingBox: 0 0 595 842",
      "%%EndComments",
      " ",
      "/Derodez_Dict 300 dict def Derodez_Dict begin",
      "/BD{bind def}bind def/XD{exch def}BD/IY{1 -1 scale}BD",
      "/Derodez_Init{gsave ",
      "1 20 div -1 20 div scale 0 -16838 translate  1 setlinecap 1 setlinejoin }BD",
      "/END_PAGE{grestore Aff_Com showpage} def"};
  EXPECT_EQ(std::vector<std::string>(l.begin() + 6, l.begin() + 14), suite);
  // The procedure dictionary between them is checked by what it does
  // (ProcedureDictionaryRunsInGhostscript).
  EXPECT_EQ(l[111], "%%BeginSetup");
  // False because no colour separation was asked for. MagentaAndBlackPlatesOnly gets true at this
  // place, with two more definitions after it.
  EXPECT_EQ(l[112], "/Bool_Quadri false def");
  EXPECT_EQ(l[113], "%%EndSetup");
  EXPECT_FALSE(date.empty());
}

// The head's procedure dictionary run by Ghostscript: every procedure the
// writers call is there, the page set-up maps twips onto the A4 page, the
// colour procedures give the colours asked for, and the recoded fonts get
// the Windows code page as Ghostscript names it (WinAnsiEncoding), but for
// the codes the program leaves undefined.
TEST_F(PostscriptStream, ProcedureDictionaryRunsInGhostscript) {
  REQUIRE_TOOL("gs");
  const std::string file = path("dictionnaire.ps");
  {
    TPostScript ps(file);
    // Just the head is written, with no page and no tail, so its dictionary is still open and the
    // lines added below can use its procedures directly.
    ps.write_entete_postcript(TRect{}, kA4, 0xFFFFFF, false);
    // The added program prints what it finds. montre shows colours as rounded percentages, so
    // floating-point noise cannot matter; point goes through the device matrix and back by the
    // default one, which gives points at any resolution. A name that where cannot find is printed
    // as undefined. The last loop prints a code whose glyph differs from WinAnsiEncoding, unless
    // the code is listed in laisses and ours is .notdef; "0 1 31 {} for" leaves 0 to 31 on the
    // stack, so they join that list.
    for (const char* line : {
             "/montre {[exch {100 mul round cvi} forall] ==} def",
             "/point {transform matrix defaultmatrix itransform exch round cvi =only ( ) print round cvi =} def",
             "[/BD /XD /IY /Derodez_Init /END_PAGE /M /RM /L /Q /S /SLW /GS /GR /NP /CP /F /HCENTERSHOW /CIRCLE",
             " /BOX /CARRE /DEGRA_COLOR_MONO /DEGRA_COLOR_CMYB /DEGRA_COLOR /TE_INIT /TE /TE_BASE /TE_LARGEUR",
             " /TE_LEFT /TE_RIGHT /TE_CENTER /TE_JUSTIFY /Recoding /RGB_12 /DEGRA_PAS /DEGRA_INIT_G /DEGRA_INIT",
             " /DEGRA_CIRCLE /DEGRA_CARRE /DEGRA_INIT_H /RECT_H /DEGRA_PARRA_H /DEGRA_INIT_V /RECT_V",
             " /DEGRA_PARRA_V /RECT_W /DEGRA_PARRA_W /HLS /UM /RGB /SG /Bool_Quadri]",
             "{dup where {pop pop} {(undefined: ) print ==} ifelse} forall",
             "Derodez_Init 0 0 point 11906 16838 point",
             "0 1 0.5 HLS [currentrgbcolor] montre 120 1 0.5 HLS [currentrgbcolor] montre",
             "240 1 0.25 HLS [currentrgbcolor] montre 0.25 UM SG [currentgray] montre",
             "/Helvetica /Helvetica-recodingPC Recoding",
             "/ours /Helvetica-recodingPC findfont /Encoding get def",
             "/windows /WinAnsiEncoding /Encoding findresource def",
             "/laisses [0 1 31 {} for 127 128 129 141 142 143 144 157 158] def",
             "0 1 255 {/c exch def /o ours c get def /w windows c get def",
             " /laisse false laisses {c eq or} forall def",
             " o w eq laisse o /.notdef eq and or not {c =only ( ) print o =only ( ) print w ==} if} for",
             "(fin) =",
         })
      ps.Ecrire_crlf(line);
  }
  std::string out;
  // Quiet mode keeps the banner out of the text compared next, and -dBATCH makes Ghostscript leave
  // after the file instead of waiting at its prompt.
  EXPECT_EQ(lancer({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dNODISPLAY", file}, &out), 0) << out;
  // Nothing between [75] and fin means that no procedure was missing and no code differed; fin
  // itself shows that the program reached its end. The third colour, 240 1 0.25 giving half blue,
  // shows that HLS takes the lightness last: a lightness of 1 would have given white. UM turns
  // 0.25 into 0.75.
  EXPECT_EQ(out,
            "0 842\n"  // twips (0, 0) at the page's top left, in points
            "595 0\n"  // the page's far corner at the bottom right
            "[100 0 0]\n[0 100 0]\n[0 0 50]\n[75]\n"
            "fin\n");
}

TEST_F(PostscriptStream, DateLinesOfTheHead) {
  struct Cas {
    T_DATE date;
    T_Heure heure;
    const char* creation;
    const char* jour;
  };
  // The rows cover a leap day, midnight and the last second of a day. Times are padded to two
  // digits, days and months are not. The last field of the date is 0 in all three rows, so the
  // weekday has to be worked out from day, month and year.
  const Cas cas[] = {
      {{3, 12, 2021, 0}, {14, 5, 9}, "%%CreationDate: 3 D\u00e9cembre 2021 - 14:05:09", "%%Week Day Vendredi 3-12-2021"},
      {{29, 2, 2024, 0}, {0, 0, 0}, "%%CreationDate: 29 F\u00e9vrier 2024 - 00:00:00", "%%Week Day Jeudi 29-2-2024"},
      {{1, 1, 1989, 0}, {23, 59, 59}, "%%CreationDate: 1 Janvier 1989 - 23:59:59", "%%Week Day Dimanche 1-1-1989"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(postscript_ligne_de_date(c.date, c.heure), c.creation);
    EXPECT_EQ(postscript_ligne_jour(c.date), c.jour);
  }
}

TEST_F(PostscriptStream, LandscapeTurnsTheDrawingOntoAPortraitBox) {
  const std::vector<std::string> l = lignes(fichier("l.eps", [](TPostScript& ps) {
    ps.write_entete_postcript(TRect{}, kA4Paysage, 0xFFFFFF, false);
  }));
  // Guards the reading of l[12] below.
  ASSERT_GT(l.size(), 12u);
  // The quarter turn acts first and sends (x, y) to (-y, x); the move and the scale then give
  // ((11906 - y) / 20, (16838 - x) / 20). The drawing's origin lands at (595.3, 841.9) and its far
  // corner (16838, 11906) at (0, 0). Another order of these operators would throw the drawing off
  // the page.
  EXPECT_EQ(l[12], "1 20 div -1 20 div scale 11906 -16838 translate 90 rotate  1 setlinecap 1 setlinejoin }BD");
  // The quarter turn lands the marks on a 595 x 842 box.
  EXPECT_EQ(l[6], "%%BoundingBox: 0 0 595 842");
}

TEST_F(PostscriptStream, ColourPageThenNoMore) {
  const std::string out = fichier("c.eps", [](TPostScript& ps) {
    // Colours hold red in the low byte, so 0x0000FF is red and comes out as "1 0 0 RGB".
    ps.write_entete_postcript(TRect{}, kA4, 0x0000FF, false);
    // Encore moves to the next page: it sets Etape, writes that page's opening lines and paints
    // the paper. Without separation there is a single colour page, so the second call returns
    // false and adds nothing to the file.
    EXPECT_TRUE(ps.Encore());
    EXPECT_EQ(ps.Etape, Etape_couleur);
    EXPECT_FALSE(ps.Encore());
  });
  // The 12 skips "%%EndSetup" and its line end, ten characters and two.
  const std::string page = out.substr(out.find("%%EndSetup\r\n") + 12);
  EXPECT_EQ(page, "%%ColorUsage: COLOR\r\n/Aff_Com {}BD\r\n \r\nDerodez_Init\r\n1 0 0 RGB \r\n0 0 11906 -16838 BOX fill\r\n");
}

TEST_F(PostscriptStream, MagentaAndBlackPlatesOnly) {
  // Flags use -1 for true and 0 for false. With cyan and yellow switched off, Encore has to pass
  // over their plates and not give empty pages.
  rec_postscript.Chk_Sepa_quadri = -1;
  rec_postscript.Chk_Cyan = 0;
  rec_postscript.Chk_Jaune = 0;
  std::vector<TEtape_postscript> etapes;
  const std::string out = fichier("p.eps", [&](TPostScript& ps) {
    ps.write_entete_postcript(TRect{}, kA4, 0xFFFFFF, false);
    // Encore opens a page but does not close it. The caller writes END_PAGE before asking for the
    // next one, which undoes the gsave of Derodez_Init and shows the page.
    while (ps.Encore()) {
      etapes.push_back(ps.Etape);
      ps.Ecrire_crlf("END_PAGE");
    }
    EXPECT_FALSE(ps.Encore());
  });
  EXPECT_EQ(etapes, (std::vector<TEtape_postscript>{Etape_magenta, Etape_noir}));
  const std::string setup = out.substr(out.find("%%BeginSetup\r\n") + 14);
  // Each plate redefines the colour operators, so the same drawing code leaves just that plate's
  // ink. On the magenta plate RGB drops blue, uses green as the grey level and drops red: pure
  // green gives 1, no ink. On the black plate RGB prints when the three add up to 0. The
  // definitions outlive the page, as grestore does not undo them, which is why the black plate has
  // to set SG again after the set-up made it two-valued.
  EXPECT_EQ(setup,
            texte_de({"/Bool_Quadri true def", "/DOT {dup mul exch dup mul add 1 exch sub 2 div}def",
                      "/SG{0 eq {0 setgray} {1 setgray} ifelse}BD", " ", "%%EndSetup",
                      "%%ColorUsage: Magenta", "/Aff_Com {}BD", " ", "Derodez_Init", "60 75 {DOT} setscreen",
                      "/RGB {pop setgray pop}BD /CMYB{pop pop UM setgray pop}BD",
                      " 1 SG 0 0 11906 -16838 BOX fill", " ", "END_PAGE",
                      "%%ColorUsage: Black", "/Aff_Com {}BD", " ", "Derodez_Init", "60 45 {DOT} setscreen",
                      "/RGB {add add 0 eq {0 setgray} {1 setgray} ifelse}BD /SG{setgray}BD",
                      "/CMYB {UM setgray pop pop pop}BD", " 1 SG 0 0 11906 -16838 BOX fill", " ", "END_PAGE"}));
}

TEST_F(PostscriptStream, TailListsEachRecodedFontOnceWithTheTime) {
  LOGFONTA times{};
  // This height of -200 is written as a font size of 220; the positive 40 used in the profile test
  // below is written as 20.
  times.lfHeight = -200;
  std::strcpy(times.lfFaceName, "Times New Roman");
  LOGFONTA gras = times;
  gras.lfWeight = 700;
  gras.lfItalic = 1;
  std::strcpy(gras.lfFaceName, "Comic Sans MS");
  const std::string out = fichier("t.eps", [&](TPostScript& ps) {
    // No head is written first: the font operators and the tail depend on nothing from it. The
    // repeated font selects itself again but is recoded once.
    ps.Write_Font_Postscript(times);
    ps.Write_Font_Postscript(times);
    ps.Write_Font_Postscript(gras);
    // The tail reports the time gone by since the stream began. The expected 1 234 567, grouped in
    // threes, implies a start at tick 1000.
    g_ticks = 1000 + 1234567;
    ps.write_fin_postcript();
  });
  EXPECT_EQ(out, texte_de({"/Times-Roman /Times-Roman-recodingPC Recoding",
                           "/Times-Roman-recodingPC findfont 220 scalefont setfont",
                           "/Times-Roman-recodingPC findfont 220 scalefont setfont",
                           // Blanks would cut the name in two: a PostScript name is one token.
                           "/ComicSansMS-BoldOblique /ComicSansMS-BoldOblique-recodingPC Recoding",
                           "/ComicSansMS-BoldOblique-recodingPC findfont 220 scalefont setfont",
                           "end %Derodez_Init ", " ", "%%DocumentNeededResources: font Times-Roman",
                           "%%+ font ComicSansMS-BoldOblique", "%% Time ellapse = 1 234 567 Milli-Secondes",
                           "%%EOF"}));
  // Without fonts: no resource lines.
  const std::string seule = fichier("t2.eps", [](TPostScript& ps) { ps.write_fin_postcript(); });
  // The ticks still stand where the first stream left them, yet 0 is reported: the start is taken
  // afresh for this stream and not shared.
  EXPECT_EQ(seule, texte_de({"end %Derodez_Init ", "%% Time ellapse = 0 Milli-Secondes", "%%EOF"}));
}

TEST_F(PostscriptStream, FontNamesFromThePscriptSectionOfTheProfile) {
  // The section maps a Windows face name to a PostScript name. It has to be filled before the
  // stream below reads it.
  WriteProfileString("PSCRIPT", "Arial", "Helvetica-Narrow");
  WriteProfileString("PSCRIPT", "Wingdings", "x");  // one character: not a name
  LOGFONTA arial{};
  arial.lfHeight = 40;
  std::strcpy(arial.lfFaceName, "Arial");
  LOGFONTA wing = arial;
  std::strcpy(wing.lfFaceName, "Wingdings");
  std::vector<std::string> windows;
  const std::string out = fichier("f.eps", [&](TPostScript& ps) {
    ps.write_entete_postcript(TRect{}, kA4, 0xFFFFFF, false);
    windows = ps.col_string_font_window;
    ps.Write_Font_Postscript(arial);
    ps.Write_Font_Postscript(wing);
  });
  // The refused entry is left out of the list, and its font then goes out under its own face name,
  // as the last expected lines show.
  EXPECT_EQ(windows, std::vector<std::string>{"Arial"});
  const std::string fin = out.substr(out.find("%%EndSetup\r\n") + 12);
  EXPECT_EQ(fin, texte_de({"/Helvetica-Narrow /Helvetica-Narrow-recodingPC Recoding",
                           "/Helvetica-Narrow-recodingPC findfont 20 scalefont setfont",
                           "/Wingdings /Wingdings-recodingPC Recoding", "/Wingdings-recodingPC findfont 20 scalefont setfont"}));
}

TEST_F(PostscriptStream, PathColourAndMarkOperators) {
  const std::string out = fichier("o.eps", [](TPostScript& ps) {
    // moveto writes the absolute point and remembers it; lineto to a point writes the difference.
    // From (100, 200) to (150, 180) that is "50 -20 L".
    ps.moveto(TPoint{100, 200});
    ps.lineto(TPoint{100, 200});  // to the current point: nothing
    ps.lineto(TPoint{100, 200});
    ps.lineto(TPoint{150, 180});
    ps.lineto(5, 5);  // relative, the current point stays
    // Nothing comes out, because the relative lineto above left the remembered point at (150,
    // 180). Had it moved that point, a line back would appear.
    ps.lineto(TPoint{150, 180});
    ps.Ecrire_crlf("");
    // The second argument is the point's rank in the curve. The first two calls write coordinates
    // alone and the third adds the Q operator and the line end.
    for (std::int32_t i = 1; i <= 3; ++i) ps.splineto(T2DPOINT{i, -i}, i);
    // Equal components take the short grey form: 128 / 255 = 0.501960784313725 SG. 0xFF0000 is
    // blue, the high byte, and needs the three-value RGB.
    ps.Write_setrgbcolor(0x808080);
    ps.Write_setrgbcolor(0xFF0000);
    ps.Write_setrgbcolor(0);
    ps.calque_visible = 2;  // outline mode: no colours
    // In outline mode Stroke still writes its S, but neither the width 20 nor the red; fill_color
    // writes nothing at all. The layer state has to go back to 1 before the marks, which do set
    // colours.
    ps.Stroke(20, 0xFF);
    ps.fill_color(0xFF);
    ps.calque_visible = 1;
    ps.Ecrire_crlf("");
    ps.trace_un_nid_d_hirondelle(1000, 2000);
    ps.Ecrire_crlf("");
    // The rectangle becomes origin, width 110 - 10 = 100 and height 70 - 20 = 50, the height
    // negated as BOX takes it.
    ps.Rozo_Rect_Cross(TRect{10, 20, 110, 70});
  });
  EXPECT_EQ(out, "100 200 M 50 -20 L 5 5 L \r\n"
                 "1 -1 2 -2 3 -3 Q\r\n"
                 " 0.501960784313725 SG 0 0 1 RGB \r\n 0 SG S \r\n"
                 "GS 100 SLW  0 SG S 1000\r\n2000\r\n250\r\nCIRCLE\r\nGR "
                 "GS 100 SLW  1 SG S 1000\r\n2000\r\n235\r\nCIRCLE\r\nGR "
                 "GS NP 700 2000 M 600 0 L 20 SLW  0 SG S  CP GR "
                 "GS NP 1000 1700 M 0 600 L 20 SLW  0 SG S  CP GR \r\n"
                 "GS 10 20 100 -50 BOX\r\n10 SLW  0 SG S GR ");
}

TEST_F(PostscriptStream, IllustratorHeadAndTail) {
  // The date is read before and after the writing, and either reading is accepted, so a clock that
  // ticks over in between does not fail the test.
  const std::string avant = Get_Date_actuel_for_trace_logique();
  const std::string out = fichier("i.ai", [](TPostScript& ps) {
    // For this frame, x gives 20 and 100; y gives 8838 * 0.02 = 176.76 and 14838 * 0.02 = 296.76.
    // The low edge is rounded down to 176 and the high one up to 297, so the box cannot cut the
    // drawing.
    ps.write_entete_postcript_xara(kA4, TRect{1000, 2000, 5000, 8000});
    ps.Xara_Move_to_xara(T2DPOINT{1000, 2000});
    // 61728 * 0.02 = 1234.56 shows the rounding: five significant digits make it 1234.6, then
    // written as 1234.600. The y of 16838 is the page's bottom and gives 0.
    ps.Xara_ligne_to_xara(T2DPOINT{61728, 16838});
    // 0x0080FF has red 255, green 128 and blue 0. Here 128 / 255 = 0.50196 is cut to .501 with no
    // leading zero, unlike the fifteen digits of the EPS colours.
    ps.Xara_color(0x0080FF);
    ps.Xara_color_filet(0);
    ps.write_fermeture_postcript_xara();
  });
  const std::string apres = Get_Date_actuel_for_trace_logique();
  std::vector<std::string> l = lignes(out);
  ASSERT_EQ(l.size(), 59u) << out;
  EXPECT_TRUE(l[3] == "%%CreationDate: " + avant || l[3] == "%%CreationDate: " + apres) << l[3];
  // The date has been checked, so a fixed text replaces it and the rest can be compared as a
  // whole.
  l[3] = "(date)";
  EXPECT_EQ(texte_de(l),
            texte_de({"%!PS-Adobe-3.0", "%%Creator: Adobe Illustrator(R) 8.0", "%%Title: (\"" + path("i.ai") + "\")",
                      "(date)",
                      // The frame in the paths' units: x * 0.02, (16838 - y) * 0.02, widened to integers.
                      "%%BoundingBox: 20 176 100 297", "%%DocumentProcessColors: Cyan Magenta Yellow Black",
                      "%%DocumentNeededResources: procset Adobe_level2_AI5 1.2 0",
                      "%%+ procset Adobe_packedarray 2.0 0", "%%+ procset Adobe_ColorImage_AI6 1.1 0",
                      "%%+ procset Adobe_cshow 2.0 8", "%%+ procset Adobe_cmykcolor 1.1 0",
                      "%%+ procset Adobe_customcolor 1.0 0", "%%+ procset Adobe_typography_AI5 1.0 1",
                      "%%+ procset Adobe_pattern_AI3 1.0 1", "%%+ procset Adobe_Illustrator_AI5 1.2 0",
                      "%AI3_ColorUsage: Color", "%AI5_FileFormat 2.0", "%AI5_ArtSize: 420 594",
                      "%AI3_TemplateBox: 210 297 210 297", "%%EndComments", "%%BeginProlog",
                      "%%IncludeResource: procset Adobe_level2_AI5 1.2 0",
                      "%%IncludeResource: procset Adobe_packedarray 2.0 0",
                      "%%IncludeResource: procset Adobe_ColorImage_AI6 1.1 0",
                      "%%IncludeResource: procset Adobe_cshow 2.0 8",
                      "%%IncludeResource: procset Adobe_cmykcolor 1.1 0",
                      "%%IncludeResource: procset Adobe_customcolor 1.0 0",
                      "%%IncludeResource: procset Adobe_typography_AI5 1.1 0",
                      "%%IncludeResource: procset Adobe_pattern_AI3 1.0 1",
                      "%%IncludeResource: procset Adobe_Illustrator_AI5 1.2 0", "%%EndProlog", "%%BeginSetup",
                      "Adobe_level2_AI5 /initialize get exec", "Adobe_packedarray /initialize get exec",
                      "Adobe_ColorImage_AI6  /initialize get exec", "Adobe_cshow /initialize get exec",
                      "Adobe_cmykcolor /initialize get exec", "Adobe_customcolor /initialize get exec",
                      "Adobe_Illustrator_AI5_vars Adobe_Illustrator_AI5 Adobe_typography_AI5 /initialize get exec",
                      "Adobe_pattern_AI3 /initialize get exec", "Adobe_Illustrator_AI5 /initialize get exec",
                      "%%EndSetup",
                      // Five significant digits, three decimals.
                      "20.000 296.760 m", "1234.600 0.000 l", "1 .501 0 Xx", "0 0 0 XX",
                      "%%PageTrailer", "showpage", "%%Trailer",
                      "Adobe_Illustrator_AI5 /terminate get exec", "Adobe_level2_AI5 /terminate get exec",
                      "Adobe_packedarray /terminate get exec", "Adobe_ColorImage_AI6 /terminate get exec",
                      "Adobe_cshow /terminate get exec", "Adobe_cmykcolor /terminate get exec",
                      "Adobe_customcolor /terminate get exec", "Adobe_typography_AI5 /terminate get exec",
                      "Adobe_pattern_AI3 /terminate get exec", "%%EOF"}));
}

TEST_F(PostscriptStream, AFileThatCannotBeCreatedWritesNothing) {
  // The constructor does not throw: the failure is told through ok, erreur_soulever and the
  // message, and a caller has to look at them before writing.
  TPostScript ps(path("no/such/folder/x.eps"));
  EXPECT_FALSE(ps.ok);
  EXPECT_TRUE(ps.erreur_soulever);
  EXPECT_EQ(ps.message_erreur, "Erreur d'\u00e9criture du fichier : " + path("no/such/folder/x.eps") +
                                   " - Disk Error Cr\u00e9ation du fichier invalide");
  EXPECT_EQ(ps.afile, nullptr);
}

// ---- whole files read by Ghostscript ----

// One EPS file as the document writes it: head, each page with its layer,
// shapes, marks and end, tail.
void ecrire_eps(TPostScript& ps, bool marques, std::uint32_t papier) {
  // The order is fixed: the head defines the procedures the pages call, and the tail ends the
  // dictionary that the head began.
  ps.write_entete_postcript(TRect{2000, 2000, 9000, 9000}, kA4, papier, false);
  auto carre = tableau({{2000, 2000}, {9000, 2000}, {9000, 9000}, {2000, 9000}, {2000, 2000}}, 1);
  auto ligne = tableau({{3000, 8000}, {5000, 3000}, {8000, 8000}}, 0);
  auto st = style_simple();
  st->brush1.lbColor = 0x30A0F0;
  st->couleur_pinceau = 0x600000;
  st->epaisseur = 60;
  LOGFONTA police{};
  police.lfHeight = -300;
  std::strcpy(police.lfFaceName, "Times New Roman");
  // The body runs once for the colour page, or once per plate. The shapes are written again for
  // each plate because the colour operators differ from one to the next.
  while (ps.Encore()) {
    ps.Ecrire_crlf("%%Layer \"Fond\"");
    ps.calque_visible = 1;
    carre->Postscript_out(&ps, st.get());
    ligne->Postscript_out(&ps, st.get());
    // The font is chosen again on each page, since the grestore in END_PAGE brings back the
    // graphics state, font included, from before the page.
    ps.Write_Font_Postscript(police);
    // The accented letters are single Windows code page bytes, so this text passes through the
    // recoded font.
    ps.Ecrire_crlf("GS 2500 4000 M 0 (\xC9t\xE9 12,5) TE_LEFT GR");
    if (marques) {
      // The marks stand at the middle of each side of the 2000 to 9000 square, 500 twips outside
      // it. With arms of 300 they span 1200 to 9800, still inside the page width of 11906.
      for (TPoint p : {TPoint{1500, 5500}, TPoint{9500, 5500}, TPoint{5500, 1500}, TPoint{5500, 9500}})
        ps.trace_un_nid_d_hirondelle(p.x, p.y);
    }
    ps.Ecrire_crlf("END_PAGE");
  }
  ps.write_fin_postcript();
}

TEST_F(PostscriptStream, EpsFilesRunInGhostscriptInsideTheirBox) {
  REQUIRE_TOOL("gs");
  for (bool plaques : {false, true}) {
    rec_postscript.Chk_Sepa_quadri = plaques ? -1 : 0;
    const std::string file = path(plaques ? "plaques.eps" : "couleur.eps");
    {
      TPostScript ps(file);
      // A paper colour other than white: the page is painted, and only the page.
      ecrire_eps(ps, plaques, 0xE0FFFF);
    }
    std::string log;
    // The first run draws nothing and is there for errors: in quiet mode a sound file leaves the
    // log empty.
    EXPECT_EQ(lancer({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=nullpage", file}, &log), 0) << log;
    EXPECT_EQ(log, "") << file;
    // The bbox device prints its boxes instead of an image, one set per page shown, so counting
    // them below counts the showpage calls.
    ASSERT_EQ(lancer({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=bbox", file}, &log), 0) << log;
    // One box per page, each inside the file's own 0 0 595 842: the page
    // is 595.3 x 841.9 points and the file's box rounds that to whole
    // points, so the exact box may pass it by less than a point.
    std::smatch m;
    int pages = 0;
    const std::regex boite("%%HiResBoundingBox: (\\S+) (\\S+) (\\S+) (\\S+)");
    // The search starts again after each match. The matches point into log, so log must not change
    // inside the loop.
    for (auto it = log.cbegin(); std::regex_search(it, log.cend(), m, boite); it = m.suffix().first) {
      ++pages;
      EXPECT_GT(std::stod(m[1]), -1.0) << log;
      EXPECT_GT(std::stod(m[2]), -1.0) << log;
      EXPECT_LT(std::stod(m[3]), 596.0) << log;
      EXPECT_LT(std::stod(m[4]), 843.0) << log;
      // On the colour page the paper is painted; a plate keeps some ink.
      EXPECT_GT(std::stod(m[3]) - std::stod(m[1]), plaques ? 0.0 : 590.0) << log;
    }
    EXPECT_EQ(pages, plaques ? 4 : 1) << log;
  }
}

TEST_F(PostscriptStream, IllustratorFileHasItsStructure) {
  // Its procsets are Adobe's, not in the file: Ghostscript cannot run it,
  // so the structure is what is checked.
  const std::string out = fichier("s.ai", [](TPostScript& ps) {
    ps.write_entete_postcript_xara(kA4, TRect{1000, 1000, 3000, 3000});
    // Despite its name this shape is a closed triangle: three corners and the first one again.
    auto carre = tableau({{1000, 1000}, {3000, 1000}, {3000, 3000}, {1000, 1000}}, 1);
    auto st = style_simple();
    carre->Postscript_out_au_format_xara(&ps, st.get());
    ps.write_fermeture_postcript_xara();
  });
  EXPECT_EQ(out.rfind("%!PS-Adobe-3.0\r\n", 0), 0u);
  EXPECT_EQ(occurrences(out, "%AI5_FileFormat"), 1);
  // The box is worked out as in the test above: 1000 * 0.02 = 20 and 3000 * 0.02 = 60 across;
  // 13838 * 0.02 = 276.76, lowered to 276, and 15838 * 0.02 = 316.76, raised to 317.
  EXPECT_EQ(occurrences(out, "%%BoundingBox: 20 276 60 317\r\n"), 1) << out;
  EXPECT_LT(out.find("%%BeginProlog"), out.find("%%EndProlog"));
  EXPECT_LT(out.find("%%BeginSetup"), out.find("%%EndSetup"));
  EXPECT_NE(out.find(" m\r\n"), std::string::npos) << out;
  // The last seven characters are "%%EOF" and its line end, so nothing may follow the tail.
  EXPECT_EQ(out.substr(out.size() - 7), "%%EOF\r\n");
}

}  // namespace
}  // namespace io_test
