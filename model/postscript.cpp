// The PostScript and Illustrator stream.
//
// Index
//   1. the procedure dictionary and its PC_VECTOR encoding
//   2. creation, EPS head, pages and plates, tail
//   3. path, paint and font operators, marks
//   4. the Illustrator flavour

#include "model/postscript.h"

#include <cmath>        // floor, ceil
#include <string_view>

#include "foundation/echappements.h"  // chaine_postscript
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/u_date.h"       // T_DATE, date texts
#include "foundation/unity.h"        // Convertir_ce_numerique_en_string_separer_par_des_points
#include "foundation/wutil.h"        // wutil::GetTickCount
#include "platform/gdi/gdi.h"        // LOGFONTA
#include "platform/system/paths.h"    // to_linux_path
#include "platform/system/profile.h"  // GetProfileString
#include "platform/vcl/sysutils.h"    // FloatToStrF

// Settings shared by the writers. Chk_Sepa_quadri is read once for the head and again at each
// Encore, so it must not change in between: the head defines the operators that the pages rely on.
Trec_PostScript rec_postscript;

// ---- 1. the procedure dictionary ------------------------------------------------------

namespace {

// Code page 1252 as Adobe's WinAnsiEncoding names it, with the codes the
// dictionary leaves undefined (the controls, 127, 128, 129, 141 to 144,
// 157, 158) as .notdef, and 160 and 173 as space and hyphen.
const char* const kGlyphes[256] = {
    ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",  // 0
    ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",
    ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",
    ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",
    "space", "exclam", "quotedbl", "numbersign", "dollar", "percent", "ampersand", "quotesingle",  // 32
    "parenleft", "parenright", "asterisk", "plus", "comma", "hyphen", "period", "slash",
    "zero", "one", "two", "three", "four", "five", "six", "seven",  // 48
    "eight", "nine", "colon", "semicolon", "less", "equal", "greater", "question",
    "at", "A", "B", "C", "D", "E", "F", "G",  // 64
    "H", "I", "J", "K", "L", "M", "N", "O",
    "P", "Q", "R", "S", "T", "U", "V", "W",
    "X", "Y", "Z", "bracketleft", "backslash", "bracketright", "asciicircum", "underscore",
    "grave", "a", "b", "c", "d", "e", "f", "g",  // 96
    "h", "i", "j", "k", "l", "m", "n", "o",
    "p", "q", "r", "s", "t", "u", "v", "w",
    "x", "y", "z", "braceleft", "bar", "braceright", "asciitilde", ".notdef",
    ".notdef", ".notdef", "quotesinglbase", "florin", "quotedblbase", "ellipsis", "dagger", "daggerdbl",  // 128
    "circumflex", "perthousand", "Scaron", "guilsinglleft", "OE", ".notdef", ".notdef", ".notdef",
    ".notdef", "quoteleft", "quoteright", "quotedblleft", "quotedblright", "bullet", "endash", "emdash",  // 144
    "tilde", "trademark", "scaron", "guilsinglright", "oe", ".notdef", ".notdef", "Ydieresis",
    "space", "exclamdown", "cent", "sterling", "currency", "yen", "brokenbar", "section",  // 160
    "dieresis", "copyright", "ordfeminine", "guillemotleft", "logicalnot", "hyphen", "registered", "macron",
    "degree", "plusminus", "twosuperior", "threesuperior", "acute", "mu", "paragraph", "periodcentered",  // 176
    "cedilla", "onesuperior", "ordmasculine", "guillemotright", "onequarter", "onehalf", "threequarters",
    "questiondown",
    "Agrave", "Aacute", "Acircumflex", "Atilde", "Adieresis", "Aring", "AE", "Ccedilla",  // 192
    "Egrave", "Eacute", "Ecircumflex", "Edieresis", "Igrave", "Iacute", "Icircumflex", "Idieresis",
    "Eth", "Ntilde", "Ograve", "Oacute", "Ocircumflex", "Otilde", "Odieresis", "multiply",  // 208
    "Oslash", "Ugrave", "Uacute", "Ucircumflex", "Udieresis", "Yacute", "Thorn", "germandbls",
    "agrave", "aacute", "acircumflex", "atilde", "adieresis", "aring", "ae", "ccedilla",  // 224
    "egrave", "eacute", "ecircumflex", "edieresis", "igrave", "iacute", "icircumflex", "idieresis",
    "eth", "ntilde", "ograve", "oacute", "ocircumflex", "otilde", "odieresis", "divide",  // 240
    "oslash", "ugrave", "uacute", "ucircumflex", "udieresis", "yacute", "thorn", "ydieresis",
};

// Where each line of the encoding vector starts after the four lines of
// control codes; the last one runs to 253, 254 and 255 opening the line
// that follows the vector.
const int kDebutsDeLigne[] = {32,  40,  48,  60,  65,  91,  97,  123, 128, 134, 140, 147, 154,
                              161, 168, 174, 180, 187, 192, 200, 207, 215, 222, 230, 238, 246, 254};

// Dictionary text up to the opening bracket of PC_VECTOR. It uses BD, XD and IY, which the head
// must define before it. L is a relative rlineto, which is why lineto writes differences, while M
// and Q take absolute positions. IY turns the y axis over around each show, as the page's own y
// axis runs downward and letters would come out mirrored. CARRE leaves the radius it was given on
// the stack, and the loop of DEGRA_CARRE counts on finding it there.
const char* const kAvantVecteur[] = {
    "/M{moveto}BD /RM{rmoveto}BD /L{rlineto}BD /Q{curveto}BD /S{stroke}BD /SLW{setlinewidth}BD",
    "/GS{gsave}BD /GR{grestore}BD /NP{newpath}BD /CP{closepath}BD /F{eofill}BD",
    "/HCENTERSHOW{dup stringwidth pop 2 div neg 0 RM show}BD",
    "/CIRCLE{newpath 0 360 arc closepath fill}BD",
    "/BOX{4 2 roll newpath moveto exch dup 0 rlineto exch 0 exch neg rlineto neg 0 rlineto closepath}BD",
    "/CARRE {dup dup VAR_CENTER_X exch sub exch dup VAR_CENTER_Y exch sub exch 2 mul dup neg BOX fill} def",
    "/DEGRA_COLOR_MONO {R2 R1 sub p mul R1 add G2 G1 sub p mul G1 add B2 B1 sub p mul B1 add SET_COLOR_MODEL} def",
    "/DEGRA_COLOR_CMYB {C2 C1 sub p mul C1 add M2 M1 sub p mul M1 add Y2 Y1 sub p mul Y1 add",
    " B2 B1 sub p mul B1 add SET_COLOR_MODEL} def",
    "/DEGRA_COLOR {Bool_Quadri true eq",
    " {Bool_Cmyk true eq {DEGRA_COLOR_CMYB} {DEGRA_COLOR_MONO} ifelse}",
    " {DEGRA_COLOR_MONO} ifelse /p p pp add def} def",
    "/TE_INIT {/VAR_TEXTE XD /VAR_NB_SPACE XD} def /TE {TE_LEFT} def",
    "/TE_BASE {VAR_TEXTE IY show IY} def",
    "/TE_LARGEUR {VAR_TEXTE stringwidth pop VAR_LARGEUR exch sub} def",
    "/TE_LEFT {TE_INIT TE_BASE} def",
    "/TE_RIGHT {TE_INIT TE_LARGEUR 0 RM TE_BASE} def",
    "/TE_CENTER {TE_INIT TE_LARGEUR 2 div 0 RM TE_BASE} def",
    "/TE_JUSTIFY {TE_INIT VAR_NB_SPACE 0 eq {TE_BASE}",
    " {TE_LARGEUR VAR_NB_SPACE div 0 32 VAR_TEXTE IY widthshow IY} ifelse} def",
    "/Recoding { /Dico_coding_Temp 12 dict def Dico_coding_Temp begin /PC_VECTOR [",
};

// Text from the end of the vector to the start of the setup section. Recoding copies a font's
// entries except FID, which definefont must supply itself, and puts PC_VECTOR in as Encoding. The
// gradients paint in steps of 60 twips: for a radius of 600, pp is 0.1 and eleven discs run from
// radius 600 at p = 0 to radius 0 at p = 1, each over the last. The radius or extent must not be
// zero, as pp divides by it. HLS takes its operands in the order hue, saturation, lightness.
const char* const kApresVecteur[] = {
    "/thorn /ydieresis ] def /New_font_name exch def /Old_font_name exch def",
    "/Old_font_dict Old_font_name findfont def /New_font Old_font_dict maxlength dict def",
    "Old_font_dict { exch dup /FID ne { dup /Encoding eq {exch dup length array",
    "copy New_font 3 1 roll put} {exch New_font 3 1 roll put} ifelse} {pop pop}",
    "ifelse} forall New_font /FontName New_font_name put New_font /Encoding PC_VECTOR put",
    "New_font_name New_font definefont pop end} def",
    "/RGB_12 {/B2 XD /G2 XD /R2 XD /B1 XD /G1 XD /R1 XD}def /DEGRA_PAS {60}def",
    "/DEGRA_INIT_G { DEGRA_PAS div 1 exch div def gsave eoclip /p 0.0 def } def",
    "/DEGRA_INIT {/pp VAR_RAYON DEGRA_INIT_G VAR_RAYON} def",
    "/DEGRA_CIRCLE {DEGRA_INIT {DEGRA_COLOR VAR_CENTER_X VAR_CENTER_Y 2 index CIRCLE",
    " DEGRA_PAS sub dup 0.0 lt { exit } if } loop grestore pop } def",
    "/DEGRA_CARRE { DEGRA_INIT { DEGRA_COLOR CARRE",
    " DEGRA_PAS sub dup 0.0 lt { exit } if } loop grestore pop } def",
    "/DEGRA_INIT_H { /pp VAR_PAR_YY VAR_PAR_Y sub DEGRA_INIT_G } def",
    "/RECT_H { VAR_PAR_X VAR_PAR_Y VAR_PAR_XX VAR_PAR_X sub DEGRA_PAS neg BOX fill } def",
    "/DEGRA_PARRA_H { DEGRA_INIT_H { DEGRA_COLOR RECT_H /VAR_PAR_Y VAR_PAR_Y DEGRA_PAS add def",
    "VAR_PAR_Y VAR_PAR_YY gt { exit } if } loop grestore } def",
    "/DEGRA_INIT_V { /pp VAR_PAR_XX VAR_PAR_X sub DEGRA_INIT_G } def",
    "/RECT_V { VAR_PAR_X VAR_PAR_Y DEGRA_PAS VAR_PAR_YY VAR_PAR_Y sub neg BOX fill } def",
    "/DEGRA_PARRA_V { DEGRA_INIT_V { DEGRA_COLOR RECT_V /VAR_PAR_X VAR_PAR_X DEGRA_PAS add def",
    "VAR_PAR_X VAR_PAR_XX gt { exit } if } loop grestore } def",
    "/RECT_W { newpath VAR_PAR_X VAR_PAR_Y moveto DEGRA_PAS 0 rlineto",
    "VAR_DECX neg VAR_PAR_YY VAR_PAR_Y sub rlineto DEGRA_PAS neg 0 rlineto closepath fill } def",
    "/DEGRA_PARRA_W {/VAR_PAR_XX VAR_PAR_XX VAR_DECX add def DEGRA_INIT_V { DEGRA_COLOR RECT_W",
    "/VAR_PAR_X VAR_PAR_X DEGRA_PAS add def VAR_PAR_X VAR_PAR_XX gt { exit } if } loop grestore } def",
    "/HLS{/hls_L XD /hls_S XD /hls_H XD",
    "hls_H 360 ge {hls_H 360 sub /hls_H XD} if",
    "hls_H 360 eq {0 /hls_H XD} {hls_H 360 div /hls_H XD} ifelse",
    "hls_L 0.5 le {hls_L hls_S 1 add mul} {hls_L hls_S add hls_L hls_S mul sub} ifelse /hls_V XD",
    "hls_V 0 le {0 SG}",
    "{hls_L hls_L add hls_V sub /hls_M XD",
    "hls_V hls_M sub hls_V div /hls_SV XD",
    "hls_H 6 mul dup truncate dup /hls_Sextant XD sub /hls_Frac XD",
    "hls_V hls_SV hls_Frac mul mul /hls_VSF XD",
    "hls_M hls_VSF add /hls_MID1 XD",
    "hls_V hls_VSF sub /hls_MID2 XD",
    "hls_Sextant 0 eq {hls_V hls_MID1 hls_M} if",
    "hls_Sextant 1 eq {hls_MID2 hls_V hls_M} if",
    "hls_Sextant 2 eq {hls_M hls_V hls_MID1} if",
    "hls_Sextant 3 eq {hls_M hls_MID2 hls_V} if",
    "hls_Sextant 4 eq {hls_MID1 hls_M hls_V} if",
    "hls_Sextant 5 eq {hls_V hls_M hls_MID2} if",
    "RGB} ifelse } def %HLS",
    "/UM{1 exch sub}BD",
    "/RGB{setrgbcolor}BD/SG{setgray}BD",
    "%%EndProlog",
    "%%BeginSetup",
};

// The end is exclusive so that two neighbouring entries of kDebutsDeLigne can serve as bounds:
// glyphes(32, 40) runs from "/space" to "/quotesingle".
std::string glyphes(int de, int a) {  // codes de .. a - 1, blank-separated
  std::string line;
  for (int c = de; c < a; ++c) {
    if (c > de) line += ' ';
    line += '/';
    line += kGlyphes[c];
  }
  return line;
}

// Joins the three parts in the order PostScript must read them. The encoding needs exactly 256
// names: 32 control codes, 222 from code 32 to 253, and the two names that open kApresVecteur. A
// change to one of these parts must keep that sum.
std::vector<std::string> construire_dictionnaire() {
  std::vector<std::string> lines(std::begin(kAvantVecteur), std::end(kAvantVecteur));
  for (int c = 0; c < 32; c += 8) lines.push_back(glyphes(c, c + 8));
  // Each entry is the start of one line and the end of the line before, so 27 entries make 26
  // lines.
  for (std::size_t i = 0; i + 1 < std::size(kDebutsDeLigne); ++i)
    lines.push_back(glyphes(kDebutsDeLigne[i], kDebutsDeLigne[i + 1]));
  lines.insert(lines.end(), std::begin(kApresVecteur), std::end(kApresVecteur));
  return lines;
}

// Plate names, screen angles and the colour redefinitions of each plate:
// every colour operator keeps only its own ink as a grey.
struct Plaque {
  // Encore goes forward by comparing this value with Etape, so the table must stay in rising order
  // of it; a plate listed too late would be passed over.
  TEtape_postscript etape;
  const char* nom;
  // Members of rec_postscript rather than values, so the choice and the angle are read when the
  // plate starts.
  LongBool Trec_PostScript::*active;
  std::int32_t Trec_PostScript::*angle;
  // The second line is null where one is enough.
  const char* redefinitions[2];
};
// The operands are popped until the plate's own component is on top. For the colour "1 0.5 0 RGB",
// the cyan plate gets grey 1, no ink, magenta 0.5 and yellow 0, full ink. Black adds the three and
// prints only when the sum is zero, so here it stays white. In CMYB a component is an amount of
// ink, hence UM, which turns it into 1 minus itself.
const Plaque kPlaques[] = {
    {Etape_cyan, "Cyan", &Trec_PostScript::Chk_Cyan, &Trec_PostScript::Num_A_Cyan,
     {"/RGB {pop pop setgray}BD /CMYB {pop pop pop UM setgray}BD", nullptr}},
    {Etape_magenta, "Magenta", &Trec_PostScript::Chk_Magenta, &Trec_PostScript::Num_A_Magenta,
     {"/RGB {pop setgray pop}BD /CMYB{pop pop UM setgray pop}BD", nullptr}},
    {Etape_jaune, "Yellow", &Trec_PostScript::Chk_Jaune, &Trec_PostScript::Num_A_Jaune,
     {"/RGB{setgray pop pop}BD /CMYB{pop UM setgray pop pop}BD", nullptr}},
    {Etape_noir, "Black", &Trec_PostScript::Chk_Noir, &Trec_PostScript::Num_A_Noir,
     {"/RGB {add add 0 eq {0 setgray} {1 setgray} ifelse}BD /SG{setgray}BD", "/CMYB {UM setgray pop pop pop}BD"}},
};

std::string entier(std::int64_t v) { return std::to_string(v); }

}  // namespace

const std::vector<std::string>& postscript_dictionnaire() {
  // Built at the first call, once even if several threads ask together, and kept until the program
  // ends, so the reference stays valid.
  static const std::vector<std::string> lines = construire_dictionnaire();
  return lines;
}

// ---- 2. creation, head, pages, tail ----------------------------------------------------

TPostScript::TPostScript(const std::string& file_name, const std::string&, bool impression, HWND fenetre,
                         LongBool illustrator)
    : Tluxart(file_name) {
  // The start of the time that write_fin_postcript reports.
  temps_de_depart_en_milisecondes = wutil::GetTickCount();
  // A percentage below 2 is raised to 2, so half is at least 1 and the division is sound. The
  // halving is a whole one: 40 and 41 both give 20, a factor of 1 / 20, which turns twips into
  // points.
  const std::int32_t half = (rec_postscript.pourcent < 2 ? 2 : rec_postscript.pourcent) / 2;
  factor_xara = 1.0 / half;
  // When the base class could not get the file ready, the error code is set and the remaining
  // fields are not filled here; callers must look at it before writing.
  if (!ok) {
    erreur_soulever = -1;
    return;
  }
  Impression = impression ? -1 : 0;
  handle_fenetre = fenetre;
  Bool_illustrator = illustrator;
}

std::string postscript_ligne_de_date(const T_DATE& date, const T_Heure& heure) {
  char jour[64], temps[64];
  date_to_pchar_en_clair(date, jour);
  Heure_en_pchar(heure, temps, false);
  return std::string("%%CreationDate: ") + jour + " - " + temps;
}

std::string postscript_ligne_jour(const T_DATE& date) {
  return std::string("%%Week Day ") + Jour_de_la_semaine(date).jour + " " + entier(date.Jour) + "-" +
         entier(date.Mois) + "-" + entier(date.Annee);
}

namespace {
// The PSCRIPT section of the system profile: (Windows name, PostScript
// name) for every key whose value is longer than one character.
void lire_les_polices(std::vector<std::string>& windows, std::vector<std::string>& postscript) {
  std::vector<char> keys(5000);
  // A null key name asks for the names of all the keys, each ended by a zero, with an empty name
  // after the last. The loop therefore steps by the key's length plus one and stops at the empty
  // name or at n.
  const DWORD n = GetProfileString("PSCRIPT", nullptr, " ", keys.data(), DWORD(keys.size()));
  for (std::size_t i = 0; i < n && keys[i] != '\0';) {
    const std::string key(&keys[i]);
    i += key.size() + 1;
    char value[256];
    GetProfileString("PSCRIPT", key.c_str(), " ", value, sizeof value);
    // A missing value comes back as the blank default, too short to pass, so a key without a font
    // name is ignored.
    if (std::string(value).size() > 1) {
      windows.push_back(key);
      postscript.push_back(value);
    }
  }
  // Write_Font_Postscript uses one index for both lists; they must match entry for entry or not be
  // used at all.
  if (windows.size() != postscript.size()) {
    windows.clear();
    postscript.clear();
  }
}
}  // namespace

// Must run before the pages: it resets the font lists and the stage, and keeps the page size and
// paper colour that rectangle_de_page reads. Encore then opens the pages one at a time until it
// returns false, and write_fin_postcript closes the dictionary opened here.
void TPostScript::write_entete_postcript(const TRect&, const T2DPOINT& page, std::uint32_t couleur, bool) {
  page_point = page;
  couleur_page = couleur;
  Masque = 0;
  col_string_font_window.clear();
  col_string_font_postscript.clear();
  col_string_font_used.clear();
  lire_les_polices(col_string_font_window, col_string_font_postscript);

  // One reading of the clock for every date text of the head.
  T_DATE date;
  T_Heure heure;
  get_system_date(date);
  get_heure(heure);
  char jour[64], temps[64];
  date_to_pchar_en_clair(date, jour);
  Heure_en_pchar(heure, temps, false);
  apc_date = jour;
  apc_heure = temps;

  // A square page counts as portrait.
  const bool paysage = page.y < page.x;
  // The landscape transformation turns the drawing a quarter turn onto a
  // portrait page, so its box is the portrait one: the width and height
  // of the page as the marks land on it.
  const std::int64_t bx = pas_round(double(paysage ? page.y : page.x) / 20.0);
  // Twenty twips make a point: a page of 11906 by 16838 gives a box of 595 by 842, and so does the
  // same page laid on its side.
  const std::int64_t by = pas_round(double(paysage ? page.x : page.y) / 20.0);

  Ecrire_crlf("%!PS-Adobe-1.0");
  Ecrire_crlf("%%Creator: Zorid-Rozo 15");
  Ecrire_crlf("%%Author of the Program «Zorid-Rozo»");
  // The title in this system's spelling (Ghostscript makes it the PDF's
  // title, which the user reads). A name holding a line end, a parenthesis
  // or a backslash is written as a DSC string, "(...)" escaped: it can
  // neither end the comment nor open code; any other name as it stands.
  const std::string titre = platform::to_linux_path(nom_file);
  const bool simple = titre.find_first_of("\r\n()\\") == std::string::npos;
  Ecrire_crlf("%%Title: " + (simple ? titre : "(" + chaine_postscript(titre) + ")"));
  Ecrire_crlf(postscript_ligne_de_date(date, heure));
  Ecrire_crlf(postscript_ligne_jour(date));
  Ecrire_crlf("%%BoundingBox: 0 0 " + entier(bx) + " " + entier(by));
  Ecrire_crlf("%%EndComments");
  Ecrire_crlf(" ");
  // In the first language level a dictionary cannot grow beyond its stated size, so the
  // definitions written into it, the dictionary's and the plates', must stay within 300 names.
  Ecrire_crlf("/Derodez_Dict 300 dict def Derodez_Dict begin");
  // These three come first because the dictionary lines below use them as they are read.
  Ecrire_crlf("/BD{bind def}bind def/XD{exch def}BD/IY{1 -1 scale}BD");
  Ecrire_crlf("/Derodez_Init{gsave ");
  // From here on the unit is the twip and y runs downward. In portrait the translation puts the
  // origin at the top left of the page. In landscape, a page of 16838 by 11906 has its origin at
  // the top right of the portrait sheet, (595, 842) in points; x then runs down the right edge and
  // y towards the left.
  std::string init = "1 20 div -1 20 div scale ";
  if (paysage)
    init += entier(page.y) + " " + entier(-std::int64_t(page.x)) + " translate 90 rotate ";
  else
    init += "0 " + entier(-std::int64_t(page.y)) + " translate ";
  Ecrire_crlf(init + " 1 setlinecap 1 setlinejoin }BD");
  // Its grestore answers the gsave of Derodez_Init, so each page opened by debut_de_page needs one
  // END_PAGE. Otherwise the next page would apply its scale on top of the last.
  Ecrire_crlf("/END_PAGE{grestore Aff_Com showpage} def");
  // The last two lines of the dictionary end the prolog and open the setup, so the definitions
  // that follow belong to the setup, up to %%EndSetup.
  for (const std::string& line : postscript_dictionnaire()) Ecrire_crlf(line);
  if (rec_postscript.Chk_Sepa_quadri) {
    Ecrire_crlf("/Bool_Quadri true def");
    // The spot function of the screens, (1 - (x * x + y * y)) / 2: 0.5 at the centre of the cell
    // and -0.5 at its corners, within the -1 to 1 that setscreen accepts. The dot therefore grows
    // as a disc from the centre.
    Ecrire_crlf("/DOT {dup mul exch dup mul add 1 exch sub 2 div}def");
    // Replaces the dictionary's SG, so it must come after it. A grey such as 0.5 becomes white on
    // the cyan, magenta and yellow plates; the black plate puts setgray back and carries the greys
    // alone. Pure black prints on every plate.
    Ecrire_crlf("/SG{0 eq {0 setgray} {1 setgray} ifelse}BD");
    Ecrire_crlf(" ");
  } else {
    Ecrire_crlf("/Bool_Quadri false def");
  }
  // Tells Encore that no page has been started yet.
  Etape = Etape_entete;
  Ecrire_crlf("%%EndSetup");
}

void TPostScript::debut_de_page(const char* plaque) {
  Ecrire_crlf(std::string("%%ColorUsage: ") + plaque);
  // END_PAGE runs Aff_Com, so the name must exist even when it does nothing.
  Ecrire_crlf("/Aff_Com {}BD");
  Ecrire_crlf(" ");
  // Sets the twips coordinates; whatever is drawn or coloured on the page has to come after it.
  Ecrire_crlf("Derodez_Init");
}

void TPostScript::rectangle_de_page() {
  Write_setrgbcolor(couleur_page);
  // BOX draws from its corner towards smaller y for a positive height (the
  // shapes pass top - bottom); the page runs from 0 down to its height, so
  // its height goes in negated, or the paper colour would land above the
  // page, outside the file's own box.
  Ecrire_crlf("0 0 " + entier(page_point.x) + " " + entier(-std::int64_t(page_point.y)) + " BOX fill");
}

// Opens the next page and returns true, or returns false when none is left. Without separation,
// the first call opens the colour page and the second ends the loop. With cyan and black alone
// chosen, three calls give cyan, black and false. If no plate is chosen, the first call already
// returns false and the file has no page.
bool TPostScript::Encore() {
  if (!rec_postscript.Chk_Sepa_quadri) {
    if (Etape != Etape_entete) return false;
    debut_de_page("COLOR");
    rectangle_de_page();
    Etape = Etape_couleur;
    return true;
  }
  for (const Plaque& p : kPlaques) {
    if (p.etape <= Etape || !(rec_postscript.*p.active)) continue;
    debut_de_page(p.nom);
    // Written after Derodez_Init, inside its gsave: the screen is part of the graphics state and
    // goes away with the page.
    Ecrire_crlf(entier(rec_postscript.Num_Lineature) + " " + entier(rec_postscript.*p.angle) + " {DOT} setscreen");
    // Definitions are not undone by grestore, so each plate must define both RGB and CMYB again,
    // or it would keep the operators of the plate before.
    for (const char* line : p.redefinitions)
      if (line) Ecrire_crlf(line);
    // Comes after the new colour operators, so that the paper colour is separated like the rest of
    // the drawing.
    rectangle_de_page();
    Ecrire_crlf(" ");
    Etape = p.etape;
    return true;
  }
  return false;
}

void TPostScript::write_fin_postcript() {
  // Takes off the dictionary stack the Derodez_Dict that the head opened.
  Ecrire_crlf("end %Derodez_Init ");
  // The fonts are known only once the drawing is written, which is why they are listed in the
  // tail. The first line bears the DSC keyword and the next ones continue it with "%%+".
  if (!col_string_font_used.empty()) {
    Ecrire_crlf(" ");
    for (std::size_t i = 0; i < col_string_font_used.size(); ++i)
      Ecrire_crlf(std::string(i == 0 ? "%%DocumentNeededResources:" : "%%+") + " font " + col_string_font_used[i]);
  }
  std::int64_t ms = std::int64_t(wutil::GetTickCount()) - temps_de_depart_en_milisecondes;
  // The tick counter may have wrapped since the start; a negative time is shown as 0.
  if (ms < 0) ms = 0;
  Ecrire_crlf("%% Time ellapse = " +
              Convertir_ce_numerique_en_string_separer_par_des_points(std::int32_t(ms), true) + " Milli-Secondes");
  Ecrire_crlf("%%EOF");
}

// ---- 3. operators ------------------------------------------------------------------------

void TPostScript::moveto(const T2DPOINT& p) { moveto(TPoint{p.x, p.y}); }

void TPostScript::moveto(const TPoint& p) {
  Write_line_car(entier(p.x) + " " + entier(p.y) + " M ", false);
  // Kept because L is relative: the next lineto subtracts this point from its own.
  current_point = p;
}

void TPostScript::lineto(const T2DPOINT& p) { lineto(TPoint{p.x, p.y}); }

void TPostScript::lineto(const TPoint& p) {
  // Differences taken in 64 bits: two far-apart twips values stay exact.
  const std::int64_t dx = std::int64_t(p.x) - current_point.x;
  const std::int64_t dy = std::int64_t(p.y) - current_point.y;
  // After a moveto to (100, 200), a lineto to (130, 180) writes "30 -20 L ". A segment of no
  // length is left out.
  if (dx != 0 || dy != 0) Write_line_car(entier(dx) + " " + entier(dy) + " L ", false);
  current_point = p;
}

// Writes the offsets as given and does not move current_point, so give a moveto before the next
// lineto to an absolute point.
void TPostScript::lineto(std::int32_t dx, std::int32_t dy) { Write_line_car(entier(dx) + " " + entier(dy) + " L ", false); }

// Points are written as they come, and Q follows those whose index is 3, 7, 11 and so on. It takes
// the last three pairs as the two control points and the end of the curve. current_point is not
// updated here either.
void TPostScript::splineto(const T2DPOINT& p, std::int32_t index, std::int32_t) {
  Write_line_car(entier(p.x) + " " + entier(p.y) + " ", false);
  if ((std::int64_t(index) + 1) % 4 == 0) Write_line_car("Q", true);
}

// Red is the lowest byte. Equal components go out as one SG value, the others as three RGB values
// from 0 to 1: 0x808080 gives one grey of 128 / 255. The difference matters for separated plates,
// where SG and RGB are redefined apart.
void TPostScript::Write_setrgbcolor(std::uint32_t colour) {
  const unsigned r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
  if ((colour & 0xFFFFFF) == 0) {
    Ecrire(" 0 SG ");
  } else if (r == g && g == b) {
    Ecrire(" " + texte_reel(r / 255.0) + " SG ");
  } else {
    Ecrire(texte_reel(r / 255.0) + " " + texte_reel(g / 255.0) + " " + texte_reel(b / 255.0) + " RGB \r\n");
  }
}

void TPostScript::fill_color(std::uint32_t colour) {
  // On a layer that is not visible nothing is written at all, and the path stays as it was.
  if (calque_visible != 1) return;
  // Filling consumes the current path. The gsave and grestore around it bring the path and the
  // colour back, so that the same outline can still be stroked afterwards.
  gsave();
  Write_setrgbcolor(colour);
  Ecrire(" F ");
  grestore();
}

// Width and colour stay set after the call; callers that must not pass them on wrap it in gsave
// and grestore. S is written whatever the layer's state, and it empties the current path.
void TPostScript::Stroke(std::int32_t width, std::uint32_t colour) {
  if (calque_visible == 1) {
    Ecrire(entier(width) + " SLW ");
    Write_setrgbcolor(colour);
  }
  Ecrire("S ");
}

// Chooses a PostScript font for a Windows one in three steps: the name from the profile lists or
// the usual equivalents, then the cleaning, then the suffix for the style. Arial in bold italic
// thus becomes Helvetica-BoldOblique. The suffix has to come last, as the comparisons with Times
// and Symbol look at the bare name.
void TPostScript::Write_Font_Postscript(const LOGFONTA& font) {
  const std::string face = font.lfFaceName;
  std::string name = face;
  if (col_string_font_window.empty()) {
    // Without a "PSCRIPT" section, the equivalents a PostScript driver
    // lists there for the usual TrueType faces.
    if (face == "Times New Roman") name = "Times";
    else if (face == "Arial") name = "Helvetica";
    else if (face == "Courier New") name = "Courier";
  }
  for (std::size_t i = 0; i < col_string_font_window.size(); ++i)
    if (col_string_font_window[i] == face) name = col_string_font_postscript[i];  // the last match wins
  // A PostScript name is one token: blanks and delimiters of a face name
  // would cut it and break the program that follows.
  std::string token;
  // "Trebuchet MS" becomes "TrebuchetMS". A name with nothing left falls back to Helvetica, since
  // "/" alone would name no font.
  for (char c : name)
    if (c > ' ' && std::string_view("()<>[]{}/%").find(c) == std::string_view::npos) token += c;
  name = token.empty() ? std::string("Helvetica") : token;
  // Weights above 400 count as bold, 500 included.
  const bool gras = font.lfWeight > 400, italique = font.lfItalic != 0;
  // Times is apart: its upright face has a suffix of its own, "-Roman", and its slanted ones are
  // called Italic where the others say Oblique. Symbol takes no suffix.
  if (name == "Times")
    name += gras ? (italique ? "-BoldItalic" : "-Bold") : (italique ? "-Italic" : "-Roman");
  else if (name != "Symbol")
    name += gras ? (italique ? "-BoldOblique" : "-Bold") : (italique ? "-Oblique" : "");
  const std::string recoded = name + "-recodingPC";
  // The name is compared with its suffix, so Times-Roman and Times-Bold are recoded separately,
  // but each only once in the file. Later uses find the recoded font already defined. The same
  // list feeds the resource comments of the tail.
  bool deja = false;
  for (const std::string& used : col_string_font_used) deja = deja || used == name;
  if (!deja) {
    col_string_font_used.push_back(name);
    Write_line_car("/" + name + " /" + recoded + " Recoding", true);
  }
  // In twips, like the page. The 20 is taken off before the sign is dropped, so the sign of
  // lfHeight counts: -240 gives 260 and 240 gives 220.
  const std::int64_t size = std::int64_t(font.lfHeight) - 20;
  Write_line_car("/" + recoded + " findfont " + entier(size < 0 ? -size : size) + " scalefont setfont", true);
}

// A rectangle of left 100, top 200, right 400 and bottom 500 is written "100 200 300 -300 BOX".
// BOX changes the sign of the height again, so the side runs down the page to 500.
void TPostScript::Rozo_Rect_Cross(const TRect& r) {
  gsave();
  Write_line_car(entier(r.left) + " " + entier(r.top) + " " + entier(std::int64_t(r.right) - r.left) + " " +
                     entier(std::int64_t(r.top) - r.bottom) + " BOX",
                 true);
  Stroke(10, 0);
  grestore();
}

// The gsave and grestore keep the colour and width from reaching the next shape. current_point,
// however, stays at the end of this line, so the next path must begin with a moveto.
void TPostScript::trace_this_line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                                  std::uint32_t colour, std::int32_t width) {
  gsave();
  newpath();
  moveto(TPoint{x1, y1});
  lineto(TPoint{x2, y2});
  Stroke(width, colour);
  closepath();
  grestore();
}

void TPostScript::trace_this_line(const TPoint& a, const TPoint& b, std::uint32_t colour, std::int32_t width) {
  trace_this_line(a.x, a.y, b.x, b.y, colour, width);
}

// Draws a filled disc, not a ring: CIRCLE fills, and Stroke is called for the colour it leaves
// set. The width does not change the size of the disc. Call it with no path pending, because the S
// of Stroke would paint that path.
void TPostScript::trace_this_circle(std::int32_t x, std::int32_t y, std::int32_t radius, std::uint32_t colour,
                                    std::int32_t width) {
  gsave();
  Stroke(width, colour);
  Write_line_car(entier(x), true);
  Write_line_car(entier(y), true);
  Write_line_car(entier(radius), true);
  Write_line_car("CIRCLE", true);
  grestore();
}

// The order makes the mark: a black disc of radius 250, then a white one of 235 that leaves a
// black ring of 15 twips, then the two lines of the cross, which the white disc would hide if they
// came earlier. The lines reach 300 from the centre, 50 beyond the ring.
void TPostScript::trace_un_nid_d_hirondelle(std::int32_t x, std::int32_t y) {
  trace_this_circle(x, y, 250, 0, 100);
  trace_this_circle(x, y, 235, 0xFFFFFF, 100);
  trace_this_line(x - 300, y, x + 300, y, 0, 20);
  trace_this_line(x, y - 300, x, y + 300, 0, 20);
}

// ---- 4. Illustrator ---------------------------------------------------------------------

namespace {
// Works on a copy, so the program's own settings keep their separator. A decimal comma from the
// regional settings would not be read as a number by PostScript.
TFormatSettings format_point() {
  TFormatSettings fs = CurrentFormatSettings();
  fs.DecimalSeparator = '.';
  return fs;
}
}  // namespace

// Here y runs upward from the foot of the page, so it is subtracted from the page height. With a
// height of 16838 and a factor of 1 / 20, the point (200, 838) becomes 10 and 800. page_point must
// already have been set by the head.
std::string TPostScript::Xara_xy_to_string(std::int32_t x, std::int32_t y) const {
  const TFormatSettings fs = format_point();
  return FloatToStrF(x * factor_xara, ffFixed, 5, 3, fs) + " " +
         FloatToStrF((double(page_point.y) - y) * factor_xara, ffFixed, 5, 3, fs);
}

std::string TPostScript::Xara_point_to_string(const T2DPOINT& p) const { return Xara_xy_to_string(p.x, p.y); }

void TPostScript::Xara_Move_to_xara(const T2DPOINT& p) { Ecrire_crlf(Xara_point_to_string(p) + " m"); }

void TPostScript::Xara_ligne_to_xara(const T2DPOINT& p) { Ecrire_crlf(Xara_point_to_string(p) + " l"); }

void TPostScript::Xara_color(std::uint32_t colour) {
  Ecrire_rgb(colour);
  // PostScript names are case-sensitive: this Xx and the XX of Xara_color_filet are two different
  // operators.
  Ecrire_crlf(" Xx");
}

void TPostScript::Xara_color_filet(std::uint32_t colour) {
  Ecrire_rgb(colour);
  Ecrire_crlf(" XX");
}

namespace {
// Each entry is a name with its version and revision. The head uses the list twice, for the needed
// resources and for the inclusions, but the initialize and terminate lines are written out
// separately, so a new procset has to be added there too.
const char* const kProcsets[] = {"Adobe_level2_AI5 1.2 0", "Adobe_packedarray 2.0 0", "Adobe_ColorImage_AI6 1.1 0",
                                 "Adobe_cshow 2.0 8",      "Adobe_cmykcolor 1.1 0",   "Adobe_customcolor 1.0 0",
                                 "Adobe_typography_AI5 1.0 1", "Adobe_pattern_AI3 1.0 1",
                                 "Adobe_Illustrator_AI5 1.2 0"};
// Tenths of a millimetre of a length in twips.
std::string dixiemes(double twips) { return entier(pas_round(twips * 254.0 / 1440.0)); }
}  // namespace

// Must come before the Xara path functions, as it sets the page height they subtract from. The
// scale comes from the constructor.
void TPostScript::write_entete_postcript_xara(const T2DPOINT& page, const TRect& cadre) {
  page_point = page;
  Ecrire_crlf("%!PS-Adobe-3.0");
  Ecrire_crlf("%%Creator: Adobe Illustrator(R) 8.0");
  Ecrire_crlf("%%Title: (\"" + chaine_postscript(platform::to_linux_path(nom_file)) + "\")");
  Ecrire_crlf("%%CreationDate: " + Get_Date_actuel_for_trace_logique());
  // The frame in the units of the paths (scaled points, y upward from the
  // page's foot), widened to whole numbers as DSC wants them.
  const double left = std::floor(cadre.left * factor_xara);
  // With a factor of 1 / 20 and a page height of 16838, a frame bottom of 16000 gives 41.9,
  // lowered to 41, and a frame top of 1000 gives 791.9, raised to 792.
  const double bottom = std::floor((double(page.y) - cadre.bottom) * factor_xara);
  const double right = std::ceil(cadre.right * factor_xara);
  const double top = std::ceil((double(page.y) - cadre.top) * factor_xara);
  Ecrire_crlf("%%BoundingBox: " + entier(std::int64_t(left)) + " " + entier(std::int64_t(bottom)) + " " +
              entier(std::int64_t(right)) + " " + entier(std::int64_t(top)));
  Ecrire_crlf("%%DocumentProcessColors: Cyan Magenta Yellow Black");
  for (std::size_t i = 0; i < std::size(kProcsets); ++i)
    Ecrire_crlf(std::string(i == 0 ? "%%DocumentNeededResources: procset " : "%%+ procset ") + kProcsets[i]);
  Ecrire_crlf("%AI3_ColorUsage: Color");
  Ecrire_crlf("%AI5_FileFormat 2.0");
  // The page is divided by 5 before the change of unit: 11906 by 16838 twips gives "420 594". The
  // template box below divides by 10 and repeats the same pair, "210 297 210 297".
  Ecrire_crlf("%AI5_ArtSize: " + dixiemes(page.x / 5.0) + " " + dixiemes(page.y / 5.0));
  Ecrire_crlf("%AI3_TemplateBox: " + dixiemes(page.x / 10.0) + " " + dixiemes(page.y / 10.0) + " " +
              dixiemes(page.x / 10.0) + " " + dixiemes(page.y / 10.0));
  Ecrire_crlf("%%EndComments");
  Ecrire_crlf("%%BeginProlog");
  for (const char* procset : kProcsets) {
    // The typography procset is included at an older version than the one
    // the comments announce.
    const std::string p = std::string(procset) == "Adobe_typography_AI5 1.0 1" ? "Adobe_typography_AI5 1.1 0" : procset;
    Ecrire_crlf("%%IncludeResource: procset " + p);
  }
  Ecrire_crlf("%%EndProlog");
  Ecrire_crlf("%%BeginSetup");
  // Each line fetches a procset's initialize procedure and runs it. In the typography line the two
  // Illustrator dictionaries are pushed first and lie on the stack as operands when the procedure
  // starts. Adobe_Illustrator_AI5 itself is initialised last, after the procsets listed above it.
  for (const char* line :
       {"Adobe_level2_AI5 /initialize get exec", "Adobe_packedarray /initialize get exec",
        "Adobe_ColorImage_AI6  /initialize get exec", "Adobe_cshow /initialize get exec",
        "Adobe_cmykcolor /initialize get exec", "Adobe_customcolor /initialize get exec",
        "Adobe_Illustrator_AI5_vars Adobe_Illustrator_AI5 Adobe_typography_AI5 /initialize get exec",
        "Adobe_pattern_AI3 /initialize get exec", "Adobe_Illustrator_AI5 /initialize get exec"})
    Ecrire_crlf(line);
  Ecrire_crlf("%%EndSetup");
}

// The page is shown before the procsets are shut down. Adobe_Illustrator_AI5, the last to be
// initialised, is terminated first, and the others follow in the order of their initialisation.
void TPostScript::write_fermeture_postcript_xara() {
  Ecrire_crlf("%%PageTrailer");
  Ecrire_crlf("showpage");
  Ecrire_crlf("%%Trailer");
  for (const char* procset : {"Adobe_Illustrator_AI5", "Adobe_level2_AI5", "Adobe_packedarray", "Adobe_ColorImage_AI6",
                              "Adobe_cshow", "Adobe_cmykcolor", "Adobe_customcolor", "Adobe_typography_AI5",
                              "Adobe_pattern_AI3"})
    Ecrire_crlf(std::string(procset) + " /terminate get exec");
  Ecrire_crlf("%%EOF");
}
