// The text shapes: their native blocks and binary records byte for byte
// (French text included), the editing keys of each kind, resizing within
// bounds, case inversion and typing into the TrueType block.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>  // getpid
#include <numbers>  // std::numbers::pi

#include "model/inkscape_stream.h"
#include "model/processing_stream.h"
#include "model/t_type_xy.h"
#include "model/aplatissement.h"  // decoupage_des_lignes
#include "model/arbre_memoire.h"
#include "model/font_police.h"
#include "model/o_listtabpt.h"
#include "foundation/trec_pref.h"  // the renderer preference
#include "model/tforme_textes.h"
#include "model/wformes2.h"
#include "foundation/pascal_math.h"
#include "platform/base/messages.h"
#include "platform/system/paths.h"
#include "platform/vcl/encoding.h"
#include "platform/vcl/streams.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "tforme_textes_fixture.h"
#include "model/twmsg.h"

namespace {

// "Élève à l'œuvre" in UTF-8, and the same in Windows-1252 (œ is 0x9C).
const std::string kFrancais = "\xC3\x89l\xC3\xA8ve \xC3\xA0 l'\xC5\x93uvre";
// Fifteen bytes, one per character, against nineteen in UTF-8, where É, è, à and œ take two bytes
// each. A length or caret counted in the wrong encoding therefore gives a different number in the
// tests below.
const std::string kFrancaisAnsi = "\xC9l\xE8ve \xE0 l'\x9Cuvre";

// Exports through a memory stream and returns the raw bytes, still in the encoding of the files.
// The error flag is not passed on, so a test sees a failed export only through the text that comes
// back.
template <class F>
std::string ato(F& f) {
  TMemoryStream m;
  bool erreur = false;
  f.Export_ato(&m, erreur, nullptr);
  // The size is given explicitly because the stream's memory is a plain byte buffer with no
  // promised terminator.
  return std::string(static_cast<const char*>(m.Memory()), std::size_t(m.Size()));
}

using Enregistrements = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Flattens the binary export into (tag, value) pairs that can be compared without touching the
// exported objects. The pairs are copies, so they outlive the list, which is local to this call.
template <class F>
Enregistrements bio(F& f) {
  metalist sink;
  f.Export_ato_binaire(&sink);
  Enregistrements r;
  // An item that is not a t_type_xy is skipped, so a record of another class would not show up in
  // any expectation built on this helper.
  for (std::int32_t i = 0; i < sink.count(); ++i)
    if (auto* t = dynamic_cast<t_type_xy*>(sink.at(i))) r.push_back({t->atype, t->value});
  return r;
}

// The records of one tag, in order.
std::vector<std::int32_t> valeurs(const Enregistrements& r, std::int32_t tag) {
  // An absent tag gives an empty vector, which is how the tests below assert that a record is not
  // written. A tag written twice gives two values, so comparing with a one-element vector also
  // proves that it occurs once.
  std::vector<std::int32_t> v;
  for (const auto& e : r)
    if (e.first == tag) v.push_back(e.second);
  return v;
}

// A string record's characters: the length then one record per byte.
std::vector<std::int32_t> chaine(const std::string& ansi) {
  // "a?b" becomes {3, 97, 63, 98}. The braces make a one-element vector holding the length;
  // parentheses would make that many zeros instead.
  std::vector<std::int32_t> v{std::int32_t(ansi.size())};
  // The unsigned type matters for accented bytes: 0xE0 has to compare as 224, not as -32 where
  // plain char is signed.
  for (unsigned char c : ansi) v.push_back(c);
  return v;
}

using TextesTest = textes_test::Fixture;

// ---- stroke-font text

std::unique_ptr<tforme_text> texte_baton(const std::string& t) {
  // The text goes straight into the field, which lays nothing out by itself. The calcul at the end
  // builds the strokes and the rectangle, and it also adjusts the stored text, so what the shape
  // holds afterwards may differ from the argument.
  auto f = std::make_unique<tforme_text>(1000, 2000);
  f->af.raf.taille = 24;
  f->af.raf.pourcent = 100;
  f->af.raf.texte = t;
  f->calcul();
  return f;
}

TEST_F(TextesTest, EmptyTextsWriteNothingInEitherNativeForm) {
  tforme_text a(10, 20);
  tforme_ligne b;
  EXPECT_EQ(ato(a), "");
  EXPECT_TRUE(bio(a).empty());
  EXPECT_EQ(ato(b), "");
  EXPECT_TRUE(bio(b).empty());
  // The empty stroke-font text has the one-twip rectangle at its origin.
  EXPECT_EQ(a.rect.left, 10);
  EXPECT_EQ(a.rect.right, 11);
  EXPECT_EQ(a.rect.bottom, 20);
}

TEST_F(TextesTest, StrokeFontTextBlockKeepsFrenchBytesAndItsKeysInOrder) {
  auto f = texte_baton(kFrancais);
  // Fatal on purpose: the next expectation dereferences the pointer.
  ASSERT_NE(f->listtabpt, nullptr);
  // One array per character.
  EXPECT_EQ(f->listtabpt->count(), 15);
  const std::string s = ato(*f);
  const std::string debut = "text{\r\nfont=Simplex\r\nprogressive=0\r\ntext=" + kFrancaisAnsi +
                            "\r\nxpos=1000\r\nypos=2000\r\nsize=24\r\npercent=100\r\n";
  EXPECT_EQ(s.substr(0, debut.size()), debut);
  // These keys are checked one by one, and two of them without a value, so the test does not
  // depend on the default frame colour and transparency. The order of index and raster is checked
  // separately.
  for (const char* cle : {"decendant=0\r\n", "couleur_du_cadre=", "int_transparance_cadre=", "Check_rectarond=0\r\n",
                          "index=0\r\n", "raster=13\r\n", "invert_xy=0\r\n"})
    EXPECT_NE(s.find(cle), std::string::npos) << cle;
  EXPECT_LT(s.find("index="), s.find("raster="));
  EXPECT_EQ(s.substr(s.size() - 3), "}\r\n");
}

TEST_F(TextesTest, StrokeFontTextRecordsEndWithTag128AndCarryTheTextInWindows1252) {
  auto f = texte_baton(kFrancais);
  f->af.raf.Couleur_du_cadre = 0x00123456;
  f->af.raf.Transition_vertical_aleatoire = true;
  const Enregistrements r = bio(*f);
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r.front(), (std::pair<std::int32_t, std::int32_t>{99, 1}));
  EXPECT_EQ(r.back(), (std::pair<std::int32_t, std::int32_t>{128, 1}));
  EXPECT_EQ(valeurs(r, 97), chaine(kFrancaisAnsi));
  EXPECT_EQ(valeurs(r, 119), std::vector<std::int32_t>{0x00123456});
  EXPECT_EQ(valeurs(r, 106), std::vector<std::int32_t>{1000});
  EXPECT_TRUE(valeurs(r, 108).empty());
  // The shape opens with tag 99 at value 1 and finishes with tag 128. The text line, the axes, the
  // small label and the block instead repeat their opening tag with value 0.
  EXPECT_EQ(valeurs(r, 99).size(), 1u);  // no closing record
}

TEST_F(TextesTest, CharactersTheFilesCannotHoldBecomeQuestionMarksWhenTheShapeTakesThem) {
  // The literal is split because a hex escape takes in every hex digit that follows: written
  // together, \x92b would be read as one escape. The arrow is three bytes in UTF-8 and must become
  // a single question mark, so the replacement works by character and not by byte.
  const std::string fleche = "a\xE2\x86\x92" "b";  // "a→b"
  auto t = texte_baton(fleche);
  EXPECT_EQ(t->af.raf.texte, "a?b");
  tforme_ligne l(0, 0, 0, fleche, "Arial", 12, false, false, false, false, 0);
  EXPECT_EQ(l.ligne, "a?b");
  tforme_little_texte p(0, 0, 0, 10, fleche);
  EXPECT_EQ(p.ligne, "a?b");
  // What the shapes hold is what the files hold: nothing changes on saving.
  EXPECT_EQ(valeurs(bio(l), 203), chaine("a?b"));
}

TEST_F(TextesTest, StrokeFontTextEditingKeys) {
  twmsg m;
  std::int32_t x = 0;
  // The result tells whether the shape took the key. A caret key that cannot move any further
  // still counts as taken: Left at 0 returns true.
  auto touche = [&](tforme_text& f, WPARAM k) {
    m.msg.WParam = k;
    return f.tape_syschar(&m, false, x, 1.0);
  };
  // Characters arrive as Windows-1252 bytes. The unsigned parameter keeps 0xE0 from being
  // sign-extended when it is stored in WParam.
  auto frappe = [&](tforme_text& f, std::uint8_t c) {
    m.msg.WParam = c;
    f.tape_char(&m, 1.0);
  };
  // Typing into an empty text leaves the caret after the character.
  tforme_text vide(0, 0);
  frappe(vide, 'a');
  EXPECT_EQ(vide.af.raf.texte, "a");
  EXPECT_EQ(vide.af.raf.index, 1);

  auto f = texte_baton("abc");
  EXPECT_TRUE(touche(*f, VK_HOME));
  EXPECT_TRUE(touche(*f, VK_LEFT));
  EXPECT_EQ(f->af.raf.index, 0);
  frappe(*f, 8);  // Backspace at 0: nothing
  EXPECT_EQ(f->af.raf.texte, "abc");
  EXPECT_TRUE(touche(*f, VK_DELETE));  // Delete at 0: the first character goes
  EXPECT_EQ(f->af.raf.texte, "bc");
  EXPECT_EQ(f->af.raf.index, 0);
  EXPECT_TRUE(touche(*f, VK_END));
  EXPECT_TRUE(touche(*f, VK_RIGHT));
  EXPECT_EQ(f->af.raf.index, 2);
  touche(*f, VK_LEFT);
  // The caret counts characters, not bytes: after this the text is four bytes long, and index 2
  // stands after the third byte, the end of "à". The Backspace that follows must remove both bytes
  // of it.
  frappe(*f, 0xE0);  // à typed before "c"
  EXPECT_EQ(f->af.raf.texte, "b\xC3\xA0" "c");
  EXPECT_EQ(f->af.raf.index, 2);
  frappe(*f, 8);
  EXPECT_EQ(f->af.raf.texte, "bc");
  EXPECT_FALSE(touche(*f, VK_F1));
  EXPECT_TRUE(touche(*f, 0));

  // 80 characters at most.
  auto long_ = texte_baton(std::string(79, 'x'));
  touche(*long_, VK_END);
  frappe(*long_, 'y');
  // The 'y' was the eightieth character and went in. This would be the eighty-first and is dropped
  // without changing the text.
  frappe(*long_, 'z');
  EXPECT_EQ(long_->af.raf.texte, std::string(79, 'x') + "y");
}

TEST_F(TextesTest, StrokeFontTextReadWithACaretInsideIsLaidOutWhole) {
  // What a reader does: the text and the caret set at once, then calcul.
  auto f = texte_baton("");
  // The shape was laid out empty, so it has no arrays for the characters before the caret. A
  // layout that rebuilt only what lies around the caret would leave some of the four missing, or,
  // in the second half of the test, keep strokes of the old letters.
  f->af.raf.texte = "abcd";
  f->af.raf.index = 3;
  f->calcul();
  ASSERT_EQ(f->listtabpt->count(), 4);
  auto neuf = texte_baton("abcd");
  const TRect attendu = neuf->rect;
  EXPECT_EQ(f->rect.left, attendu.left);
  EXPECT_EQ(f->rect.right, attendu.right);
  // Another text of the same length with the caret inside: every array
  // is that of the new text.
  f->af.raf.texte = "WXYZ";
  f->af.raf.index = 3;
  f->calcul();
  auto autre = texte_baton("WXYZ");
  EXPECT_EQ(f->rect.right, autre->rect.right);
  EXPECT_EQ(f->rect.top, autre->rect.top);
}

TEST_F(TextesTest, StrokeFontTextLayoutDropsLeadingBlanksAndFramesItsOverflow) {
  auto f = texte_baton("  ab ");
  EXPECT_EQ(f->af.raf.texte, "ab ");
  const TRect sans = f->rect;
  f->af.raf.int_value_de_debordement = 2;  // 2 mm, twice on each side
  f->calcul();
  // Two millimetres are 20 tenths, and 20 * 1440 / 254 = 113.39 rounds to 113 twips, so d is 226.
  // The rounding comes before the doubling: doubling first would give 226.77 and so 227.
  const std::int32_t d = 2 * std::int32_t(pas_round(20 * 1440.0L / 254));
  EXPECT_EQ(f->rect.left, sans.left - d);
  EXPECT_EQ(f->rect.bottom, sans.bottom + d);
}

TEST_F(TextesTest, StrokeFontTextLayoutNeitherTakesNorLeavesTheSharedLineCutting) {
  // The same text laid out again after a flattening that left the
  // line-cutting switch on, then off: the same strokes each time, and the
  // switch as the text found it.
  auto f = texte_baton("HI");
  f->rec_outline.border_outline_size = 0;
  f->calcul();
  // Indexed by the switch value: element 0 holds the count with cutting off, element 1 with
  // cutting on.
  std::int32_t points[2] = {};
  // True comes first so that the shared switch ends up false, which the rest of this test relies
  // on and checks in its last line.
  for (bool laisse : {true, false}) {
    decoupage_des_lignes = laisse;
    f->calcul();
    points[laisse] = f->listtabpt->compte_nb_point();
    EXPECT_EQ(decoupage_des_lignes, laisse);
  }
  EXPECT_EQ(points[true], points[false]);
  // Outlined, the strokes are cut; the outline taken off gives the plain
  // strokes back.
  f->rec_outline.border_outline_size = 40;
  f->calcul();
  // Only a lower bound: cutting the strokes may add points, but how many depends on the glyphs.
  EXPECT_GE(f->listtabpt->compte_nb_point(), points[false]);
  f->rec_outline.border_outline_size = 0;
  f->calcul();
  EXPECT_EQ(f->listtabpt->compte_nb_point(), points[false]);
  EXPECT_FALSE(decoupage_des_lignes);
}

TEST_F(TextesTest, StrokeFontTextResizeStaysWithinBounds) {
  struct Cas {
    std::int32_t interlettre;
    double pourx, poury;
    std::int32_t taille, pourcent, interlettre_apres;
  };
  // A vertical factor of 0 gives size 1 and counts as 0.1 for the width
  // and the spacing.
  for (const Cas c : {Cas{10, 1000, 1, 24, 1000, 100}, Cas{-10, 1000, 1, 24, 1000, -50},
                      Cas{10, 0.0001, 1, 24, 5, 0}, Cas{10, 1, 0, 1, 1000, 100}}) {
    auto f = texte_baton("ab");
    f->af.raf.interlettre = c.interlettre;
    tresize r;
    r.pourx = c.pourx;
    r.poury = c.poury;
    f->resize(r);
    EXPECT_EQ(f->af.raf.taille, c.taille);
    EXPECT_EQ(f->af.raf.pourcent, c.pourcent);
    EXPECT_EQ(f->af.raf.interlettre, c.interlettre_apres);
  }
}

// ---- text line

std::unique_ptr<tforme_ligne> ligne(const std::string& t) {
  // The four flags are bold, italic, underline and strikeout, as the block test shows. Colours
  // keep red in the low byte, so 0x0000FF is written as 255,0,0 and the pencil's 0x00FF00 as
  // 0,255,0.
  auto l = std::make_unique<tforme_ligne>(100, 200, 0, t, "Arial", 12, true, false, false, true, 0x0000FF);
  l->couleur_pinceau = 0x00FF00;
  l->transparent = 200;
  return l;
}

TEST_F(TextesTest, TextLineBlockAndRecords) {
  auto l = ligne(kFrancais);
  l->rotation = 450;
  const std::string s = ato(*l);
  const std::string debut = "string{\r\nxpos=100\r\nypos=200\r\nsize=12\r\nstring=\"" + kFrancaisAnsi +
                            "\"\r\nfont=\"Arial\"\r\nRGB=255,0,0\r\npencil=0,255,0\r\nxscale=1000\r\nbold=1\r\n"
                            "italic=0\r\nunderline=0\r\nstrikeout=1\r\n";
  EXPECT_EQ(s.substr(0, debut.size()), debut);
  const std::string fin = "Color=0\r\nrotation=450\r\n}\r\n";
  EXPECT_EQ(s.substr(s.size() - fin.size()), fin);
  // The transparency of 200 goes into the binary form alone, as record 213. A line saved as a text
  // block therefore does not carry it.
  EXPECT_EQ(s.find("transp"), std::string::npos);

  const Enregistrements r = bio(*l);
  EXPECT_EQ(r.front(), (std::pair<std::int32_t, std::int32_t>{199, 1}));
  EXPECT_EQ(r.back(), (std::pair<std::int32_t, std::int32_t>{199, 0}));
  EXPECT_EQ(valeurs(r, 203), chaine(kFrancaisAnsi));
  EXPECT_EQ(valeurs(r, 213), std::vector<std::int32_t>{200});
  EXPECT_EQ(valeurs(r, 215), std::vector<std::int32_t>{1000});
  EXPECT_TRUE(valeurs(r, 202).empty());
}

TEST_F(TextesTest, TextLineRotationKeepsItsSignAndResizeKeepsTheStretchBounded) {
  auto l = ligne("abc");
  // The call takes radians while the field holds tenths of a degree, so this angle adds 20.
  const double deux_degres = 2 * std::numbers::pi / 180;
  l->rotation = 3590;
  l->do_rotation(nullptr, deux_degres, false);
  // 3590 + 20 = 3610, less a full turn of 3600, leaves 10. The negative case mirrors it: -3610
  // becomes -10 and is not brought round to 3590.
  EXPECT_EQ(l->rotation, 10);
  l->rotation = -3590;
  l->do_rotation(nullptr, -deux_degres, false);
  EXPECT_EQ(l->rotation, -10);
  // From the default stretch of 1000, a factor of 0.01 would give 10 and is raised to 50, and a
  // factor of 100 would give 100000 and is held at 6666.
  for (const auto& [facteur, attendu] : {std::pair{0.01, 50}, std::pair{100.0, 6666}}) {
    auto m = ligne("abc");
    tresize r;
    r.pourx = facteur;
    m->resize(r);
    EXPECT_EQ(m->coef_horizontal, attendu);
  }
}

TEST_F(TextesTest, TextLineEditingKeys) {
  auto l = ligne("abc");
  twmsg m;
  std::int32_t x = 0;
  auto touche = [&](WPARAM k) {
    m.msg.WParam = k;
    // Unlike the stroke-font text, a text line returns false for the keys it acts on too, so a
    // caller cannot use the result to learn whether the key had an effect.
    EXPECT_FALSE(l->tape_syschar(&m, false, x, 1.0));
  };
  touche(VK_HOME);
  touche(VK_LEFT);
  EXPECT_EQ(l->cursor_posit, 0);
  l->Ecrire_ce_caractere(8, &m, 1.0);  // Backspace at 0
  EXPECT_EQ(l->ligne, "abc");
  touche(VK_DELETE);
  EXPECT_EQ(l->ligne, "bc");
  EXPECT_EQ(l->cursor_posit, 0);
  touche(VK_END);
  touche(VK_RIGHT);
  EXPECT_EQ(l->cursor_posit, 2);
  // One Windows-1252 byte goes in and two UTF-8 bytes are stored, yet the caret moves by one. The
  // Backspace below takes both bytes away together.
  l->Ecrire_ce_caractere(char(0x9C), &m, 1.0);
  EXPECT_EQ(l->ligne, "bc\xC5\x93");
  EXPECT_EQ(l->cursor_posit, 3);
  l->Ecrire_ce_caractere(8, &m, 1.0);
  EXPECT_EQ(l->ligne, "bc");
  // A long text keeps its first 256 characters.
  std::string mille;
  for (int i = 0; i < 1001; ++i) mille += "\xC3\xA9";
  tforme_ligne longue(0, 0, 0, mille, "Arial", 12, false, false, false, false, 0);
  // The limit counts characters: 256 times the two bytes of "é" make 512. The constructor applies
  // it, so no layout is needed first.
  EXPECT_EQ(longue.ligne.size(), 512u);
}

TEST_F(TextesTest, TextLineCaretFollowsTheMouseInDocumentUnits) {
  // GDI (and the own renderer, which copies the GDI drawing) puts the caret
  // where GDI measures the characters, as the box is measured; GDI+ where
  // GDI+ measures them, in twips like the box.
  const LongBool avant = trec_pref.bool_radio_affichage_anti_crenelage;
  for (const LongBool plus : {LongBool(0), LongBool(-1)}) {
    SCOPED_TRACE(plus ? "GDI+" : "GDI");
    trec_pref.bool_radio_affichage_anti_crenelage = plus;
    auto l = ligne("abcdef");
    // A stretch other than the default 1000 makes the caret and the box agree only if both take
    // the stretch into account.
    l->coef_horizontal = 1500;
    l->calcul();
    l->cursor_posit = 6;
    // With GDI+ the caret and the box may differ slightly, so a tenth of the box width is allowed.
    // With GDI both must give exactly the same number.
    if (plus)
      EXPECT_NEAR(l->x_du_caret(), l->rect.right, (l->rect.right - l->rect.left) / 10);
    else
      EXPECT_EQ(l->x_du_caret(), l->rect.right);
    // A click inside the third character puts the caret after it.
    twmsg m;
    l->cursor_posit = 2;
    const std::int32_t deux = l->x_du_caret();
    l->cursor_posit = 3;
    const std::int32_t trois = l->x_du_caret();
    // Halfway between the caret positions 2 and 3, that is inside "c", and at mid-height of the
    // box. Both positions are measured with the current renderer, so the point fits either pass of
    // the loop.
    m.point = TPoint{(deux + trois) / 2, (l->rect.top + l->rect.bottom) / 2};
    std::int32_t x = 0;
    // The caret starts away from the expected 3, so that only the click can put it there.
    l->cursor_posit = 0;
    l->set_caret(&m, true, x, 1.0);
    EXPECT_EQ(l->cursor_posit, 3);
    EXPECT_EQ(x, trois);
    // Outside the box nothing changes.
    m.point = TPoint{l->rect.right + 100, l->rect.top};
    l->set_caret(&m, true, x, 1.0);
    EXPECT_EQ(l->cursor_posit, 3);
  }
  // The preference is global, so it is put back for the tests that follow; the fixture does not do
  // it.
  trec_pref.bool_radio_affichage_anti_crenelage = avant;
}

// Opened in binary so that the carriage returns in the expected strings are compared as written. A
// file that cannot be opened gives an empty string.
std::string lire(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST_F(TextesTest, TextLineSvgAndProcessingText) {
  auto l = ligne("L'art & co");
  l->brush1.lbColor = 0x3366FF;
  // The process number keeps test processes running at the same time out of each other's folder.
  const std::string dossier = std::filesystem::temp_directory_path() / ("zizire_textes_" + std::to_string(getpid()));
  std::filesystem::create_directories(dossier);
  {
    // The stream lives in its own scope so that it is destroyed, and its output is in the file,
    // before lire opens it.
    TInkscapeStream svg(dossier + "/l.svg");
    l->save_inkscape_svg(&svg);
  }
  const std::string s = lire(dossier + "/l.svg");
  // In the line's weight (the fixture's line is bold), upright.
  EXPECT_NE(s.find("<text style=\"font-size:48px;font-style:normal;font-weight:bold;fill:#ff6633;"), std::string::npos);
  // The x of 100 twips is 17.6389 tenths of a millimetre (100 * 254 / 1440). In the SVG text the
  // apostrophe becomes an acute accent, the two bytes C2 B4, and the ampersand is written as an
  // entity.
  EXPECT_NE(s.find("font-family:Arial\"\r\n\tx=\"17.6389\" y=\"69.2935\">L\xC2\xB4" "art &amp; co</text>\r\n"),
            std::string::npos)
      << s;
  {
    TProcessing_Stream p(dossier + "/l.pde", fmCreate, false, false);
    l->Save_Processing_File(&p, nullptr);
  }
  // The same x is 5 here: 100 twips at 20 to the point. The colour 0x3366FF, red in the low byte,
  // comes out as 255, 102, 51. The ampersand stays as it is, since only the Java string rules
  // apply.
  EXPECT_EQ(lire(dossier + "/l.pde"),
            "myFont = createFont(\"Arial\", 12);\r\ntextFont(myFont);\r\nfill(255, 102, 51);"
            "text(\"L\\'art & co\", 5, 20);\r\n");  // the text escaped as a Java string
  std::filesystem::remove_all(dossier);
}

// ---- axes and small label

TEST_F(TextesTest, AxesWriteOnlyTheirOriginAndIgnoreResizing) {
  tforme_axe_repere a(500, 600);
  EXPECT_EQ(ato(a), "axes{\r\nx=500\r\ny=600\r\n}\r\n");
  const Enregistrements r = bio(a);
  EXPECT_EQ(r.front(), (std::pair<std::int32_t, std::int32_t>{700, 1}));
  EXPECT_EQ(r.back(), (std::pair<std::int32_t, std::int32_t>{700, 0}));
  EXPECT_EQ(valeurs(r, 701), std::vector<std::int32_t>{500});
  const TRect avant = a.rect;
  tresize t;
  t.pourx = t.poury = 3;
  a.resize(t);
  EXPECT_EQ(a.rect.left, avant.left);
  // The width is unchanged after a factor of 3 in both directions. Moving the axes, on the other
  // hand, does change the origin that is saved.
  EXPECT_EQ(a.rect.right - a.rect.left, 2 * 5669);
  a.deplace(10, -10);
  EXPECT_EQ(a.x, 510);
  EXPECT_EQ(a.y, 590);
}

TEST_F(TextesTest, SmallLabelBlockQuotesTheSecondColourWithoutClosingIt) {
  tforme_little_texte l(100, 200, 0, 3, kFrancais);
  l.couleur_pinceau = 0x0000FF;
  l.brush2.lbColor = 0x123456;
  l.epaisseur = 4;
  l.transparent = 255;
  l.epaisseur_seconde = 2;
  l.avec_deuxieme_passage = false;
  // The first colour is written as red, green and blue, the second as one decimal number: 0x123456
  // is 1193046. The expected string fixes the missing closing quote as part of the format, so
  // adding one changes the saved files.
  EXPECT_EQ(ato(l), "Little_text{\r\nxpos=100\r\nypos=200\r\nsize=3\r\nstring=\"" + kFrancaisAnsi +
                        "\"\r\nRGB=255,0,0\r\nseconde_couleur=\"1193046\r\nthickness=4\r\ntransparency=255\r\n"
                        "seconde_thickness=2\r\ninvert_xy=0\r\ndeuxieme_passage=0\r\n}\r\n");
  const Enregistrements r = bio(l);
  EXPECT_EQ(r.front(), (std::pair<std::int32_t, std::int32_t>{399, 1}));
  EXPECT_EQ(r.back(), (std::pair<std::int32_t, std::int32_t>{399, 0}));
  EXPECT_EQ(valeurs(r, 404), chaine(kFrancaisAnsi));
  EXPECT_TRUE(valeurs(r, 402).empty());
}

TEST_F(TextesTest, SmallLabelIsAGroupOfStrokesAndResizesOnlyItsHeight) {
  tforme_little_texte l(100, 2000, 0, 10, "Ab");
  ASSERT_NE(l.une_collection_des_batons_little_texte, nullptr);
  ASSERT_EQ(l.une_collection_des_batons_little_texte->count(), 1);
  auto* g = dynamic_cast<tforme_groupe*>(l.une_collection_des_batons_little_texte->at(0));
  ASSERT_NE(g, nullptr);
  // The whole label is one group in the collection, whatever the number of characters, and its
  // members are the separate strokes.
  EXPECT_EQ(g->nombre_de_membres(), 4);  // "A" two strokes, "b" two
  EXPECT_EQ(l.rect.left, g->rect.left);
  tresize r;
  r.pourx = 2;
  r.poury = 5;
  l.resize(r);
  // The height follows pourx: 10 * 2 = 20. The poury of 5 has no effect, and the position stays
  // where it was.
  EXPECT_EQ(l.size, 20);
  EXPECT_EQ(l.position.x, 100);
  // Without strokes nothing is drawn or forwarded.
  tforme_little_texte vide;
  EXPECT_EQ(vide.une_collection_des_batons_little_texte, nullptr);
  // Both arguments are null, so this passes only because paint does nothing with them when there
  // are no strokes.
  vide.paint(nullptr, nullptr);
  // The clone takes the position, size and text, not the style.
  l.couleur_pinceau = 0x00FF00;
  // Clone hands over an object that the caller must delete, hence the unique_ptr.
  std::unique_ptr<node> c(l.Clone());
  auto* cl = dynamic_cast<tforme_little_texte*>(c.get());
  ASSERT_NE(cl, nullptr);
  EXPECT_EQ(cl->ligne, "Ab");
  EXPECT_NE(cl->couleur_pinceau, 0x00FF00u);
}

// ---- TrueType block

std::unique_ptr<TForme_bloc_de_true_type> bloc(const std::string& ansi) {
  // The text is given in Windows-1252 bytes, which is also what get_texte returns. Reading it puts
  // one attribute at item 0 and the characters after it, so character n is item n + 1. The tests
  // below mix both numberings: carac and attrib take items, the caret and Sel_carac_from take
  // characters.
  auto b = std::make_unique<TForme_bloc_de_true_type>(0, 0, 6000, 3000);
  b->Lecture_de_ce_texte(ansi);
  return b;
}

TEST_F(TextesTest, EmptyBlockWritesItsFrameAndSettingsOnly) {
  TForme_bloc_de_true_type b(10, 20, 3000, 4000);
  b.alignement = 3;
  EXPECT_EQ(ato(b),
            "block{\r\nrect=10,20,3000,4000\r\ncursor=0\r\nBackground RGB=255,255,255\r\nFond transparent=0\r\n"
            "alignement=Justifier\r\ndebug=0\r\njustification=0\r\n}\r\n");
  const Enregistrements r = bio(b);
  EXPECT_EQ(r.front(), (std::pair<std::int32_t, std::int32_t>{710, 1}));
  EXPECT_EQ(r.back(), (std::pair<std::int32_t, std::int32_t>{710, 0}));
  EXPECT_EQ(valeurs(r, 728), std::vector<std::int32_t>{4000});
  EXPECT_EQ(valeurs(r, 740), std::vector<std::int32_t>{0xFFFFFF});
}

TEST_F(TextesTest, BlockItemsWriteTheirLinesAndRecords) {
  auto b = bloc("\xE0 \x9C\r");
  // The space and the carriage return are written as # and their decimal code, the other two
  // characters as raw bytes between "Carac=" and the line end.
  const std::string s = ato(*b);
  const std::string items =
      "justification=0\r\ntypo=\"arial\"\r\nRGB=0,0,0\r\nSize=64\r\nBold=0\r\nItalic=0\r\nUnder=0\r\nStrike=0\r\n"
      "Carac=\xE0\r\nCarac=#32\r\nCarac=\x9C\r\nCarac=#13\r\n}\r\n";
  EXPECT_EQ(s.substr(s.size() - items.size()), items);
  // Item 2 is the space, because item 0 is the attribute. That is why the second of the four 718
  // records is the one set.
  b->carac(2)->selected = true;
  const Enregistrements r = bio(*b);
  EXPECT_EQ(valeurs(r, 719), std::vector<std::int32_t>{64});
  EXPECT_EQ(valeurs(r, 720), chaine("arial"));
  EXPECT_EQ(valeurs(r, 717), (std::vector<std::int32_t>{0xE0, 32, 0x9C, 13}));
  EXPECT_EQ(valeurs(r, 718), (std::vector<std::int32_t>{0, 1, 0, 0}));
  EXPECT_EQ(valeurs(r, 730), std::vector<std::int32_t>{0});
  EXPECT_TRUE(valeurs(r, 725).size() == 1);
}

TEST_F(TextesTest, BlockReadsTextIntoAnArialRunAndInvertsCase) {
  TForme_bloc_de_true_type vide(0, 0, 100, 100);
  // Empty input returns false and leaves the collection empty: not even the leading attribute is
  // created.
  EXPECT_FALSE(vide.Lecture_de_ce_texte(""));
  EXPECT_EQ(vide.une_collection->count(), 0);
  auto b = bloc("a\xE0\xC0Z\x9C\xFF\xCA");
  ASSERT_NE(b->attrib(0), nullptr);
  EXPECT_EQ(b->attrib(0)->size_font, 64);
  EXPECT_EQ(b->attrib(0)->font_name, "arial");
  b->Inverser_la_majuscule_en_minuscule_Caps_inverting();
  // Plain letters swap both ways, while the accented ones go only upwards: à, œ and ÿ become
  // capitals, but À and Ê stay as they are. Inverting twice therefore does not always give the
  // first text back.
  EXPECT_EQ(b->get_texte(), "A\xC0\xC0z\x8C\x9F\xCA");
}

TEST_F(TextesTest, BlockTypingBackspaceDeleteAndTheNarrowSpace) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "Bloc_test";
  RegisterClassA(&wc);
  HWND w = CreateWindowExA(0, "Bloc_test", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                           nullptr, nullptr);
  // The simulated key needs a window with the focus to go to, and the waiting messages are run so
  // that the window is ready before the first key.
  SetFocus(w);
  platform::run_until_idle();

  auto b = bloc("ac");
  b->posit_cursor = 1;
  b->Ajouter('b');
  EXPECT_EQ(b->get_texte(), "abc");
  EXPECT_EQ(b->posit_cursor, 2);
  // A space inside the text with the right Shift held is the narrow 29;
  // appended at the end it stays a space.
  platform::key_down(VK_RSHIFT);
  // The key press must have been processed before Ajouter looks at the state of Shift; the release
  // below is run through in the same way.
  platform::run_until_idle();
  b->Ajouter(' ');
  // Far beyond the four characters present: a caret past the end acts as the end, so this space is
  // appended.
  b->posit_cursor = 99;
  b->Ajouter(' ');
  platform::key_up(VK_RSHIFT);
  platform::run_until_idle();
  EXPECT_EQ(b->get_texte(), std::string("ab\x1D" "c "));
  // Backspace after the leading attribute changes nothing.
  b->posit_cursor = 0;
  b->Ajouter(8);
  EXPECT_EQ(b->get_texte(), std::string("ab\x1D" "c "));
  b->posit_cursor = 2;
  b->Ajouter(8);
  EXPECT_EQ(b->get_texte(), std::string("a\x1D" "c "));
  // Delete at 0 after the attribute removes the first character.
  b->posit_cursor = 0;
  EXPECT_TRUE(b->tape_system_char(nullptr, VK_DELETE));
  EXPECT_EQ(b->get_texte(), std::string("\x1D" "c "));
  // A selection: typed text replaces it.
  b->Sel_carac_from(1, 2);
  EXPECT_EQ(b->Compte_les_caracteres(), 2);
  b->Ajouter('x');
  EXPECT_EQ(b->get_texte(), std::string("\x1D" "x"));
  EXPECT_FALSE(b->tape_system_char(nullptr, VK_F2));
  DestroyWindow(w);
}

TEST_F(TextesTest, BlockCaretKeysAndSelection) {
  auto b = bloc("ab cd");
  b->posit_cursor = 3;
  b->Sel_carac_from(0, 0);
  // End without Shift keeps the selection; Left without Shift clears it.
  b->tape_system_char(nullptr, VK_END);
  // The caret counts the five characters only; the leading attribute is not a stop, so 0 is the
  // lowest value and Left stays there.
  EXPECT_EQ(b->posit_cursor, 5);
  EXPECT_EQ(b->Compte_les_caracteres(), 1);
  b->tape_system_char(nullptr, VK_LEFT);
  EXPECT_EQ(b->posit_cursor, 4);
  EXPECT_EQ(b->Compte_les_caracteres(), 0);
  b->tape_system_char(nullptr, VK_HOME);
  EXPECT_EQ(b->posit_cursor, 0);
  b->tape_system_char(nullptr, VK_LEFT);
  EXPECT_EQ(b->posit_cursor, 0);
  b->tape_system_char(nullptr, VK_RIGHT);
  EXPECT_EQ(b->posit_cursor, 1);
}

TEST_F(TextesTest, BlockTypographyCommands) {
  auto b = bloc("abcd");
  b->posit_cursor = 2;
  b->Attribuer_une_taille_de_typographie(30);
  // The new size changes the run in force at the caret, with no new item. The font name behaves
  // differently: it starts a second run at the caret, which takes over the size 30, giving
  // attribute, a, b, attribute, c, d.
  EXPECT_EQ(b->attrib(0)->size_font, 30);
  b->Attribuer_une_typographie("Courier New");
  ASSERT_NE(b->attrib(3), nullptr);  // after "ab"
  EXPECT_EQ(b->attrib(3)->font_name, "Courier New");
  EXPECT_EQ(b->attrib(3)->size_font, 30);
  b->Remplacer_ces_typographie("Times New Roman");
  EXPECT_EQ(b->attrib(0)->font_name, "Times New Roman");
  // Replacing the font renames it in the existing runs and neither merges nor removes any, even
  // though the two are now alike.
  EXPECT_EQ(b->Compte_les_attributs(), 2);
  b->Sans_Formatage();
  EXPECT_EQ(b->Compte_les_attributs(), 0);
  EXPECT_EQ(b->get_texte(), "abcd");

  // A run given to a selection: the text after it takes back the run
  // before it.
  auto c = bloc("abcd");
  c->Sel_carac_from(1, 2);
  TUn_attrib rouge(40, "Arial");
  rouge.de_cette_couleur = 0xFF;
  c->Attribuer_un_jeux_caractere(rouge);
  // Five items become seven: attribute, a, red attribute, b, c, attribute, d. The one at item 5
  // repeats the first run, size 64 again; without it "d" would turn red as well.
  ASSERT_EQ(c->une_collection->count(), 7);
  EXPECT_NE(c->attrib(2), nullptr);
  EXPECT_EQ(c->attrib(2)->de_cette_couleur, 0xFFu);
  ASSERT_NE(c->attrib(5), nullptr);
  EXPECT_EQ(c->attrib(5)->size_font, 64);
  EXPECT_EQ(c->carac(6)->car, 'd');
}

TEST_F(TextesTest, PropertyTreesNameTheTextAndItsAttributes) {
  Tarbre_memoire arbre;
  auto b = bloc("ab");
  b->attrib(0)->typography_grasse = true;
  b->alignement = 1;
  b->justification = 12;
  b->Tree_enum(nullptr, &arbre, nullptr, false, 0, false, 3);
  ASSERT_EQ(arbre.racine.enfants.size(), 1u);
  Tarbre_memoire::Entree* h = arbre.racine.enfants[0].get();
  EXPECT_EQ(h->texte, "3 Bloc de texte \"Bloc de texte\"");
  const std::vector<std::string> t = arbre.textes(h);
  // Only the end of the list is compared, so entries placed before these can change without
  // touching the test. The font shows as "Arial" although the attribute stores "arial".
  const std::vector<std::string> fin = {"Typographie : Arial Corps : 64 Gras", "Nombre de caract\u00e8res = 2",
                                        "Nombre d'attribut = 1", "Interlettrage = 12", "Alignement : Centre"};
  ASSERT_GE(t.size(), fin.size());
  EXPECT_EQ(std::vector<std::string>(t.end() - std::ptrdiff_t(fin.size()), t.end()), fin);

  Tarbre_memoire arbre_texte;
  auto f = texte_baton("abc");
  f->Tree_enum(nullptr, &arbre_texte, nullptr, false, 0, false, 1);
  const std::vector<std::string> u = arbre_texte.textes(arbre_texte.racine.enfants[0].get());
  ASSERT_GE(u.size(), 6u);
  EXPECT_EQ(u[1], "Texte= \"abc\" ");
  EXPECT_EQ(u[2], "Fonte=Simplex");
  EXPECT_EQ(u[4], "Pourcent=100%");
}

TEST_F(TextesTest, BlockReadsATextFileWithItsLineEnds) {
  const std::string chemin =
      (std::filesystem::temp_directory_path() / ("zizire_bloc_" + std::to_string(getpid()) + ".txt")).string();
  // The unnamed stream is destroyed at the end of this statement, which closes the file before the
  // block reads it.
  std::ofstream(chemin, std::ios::binary) << "un\r\n\x9C";
  TForme_bloc_de_true_type b(0, 0, 3000, 3000);
  EXPECT_TRUE(b.Lecture_de_ce_fichier_txt(chemin));
  EXPECT_EQ(b.attrib(0)->font_name, "arial");
  EXPECT_EQ(b.get_texte(), "un\r\n\x9C");
  std::filesystem::remove(chemin);
  EXPECT_FALSE(b.Lecture_de_ce_fichier_txt(chemin));
  // The failed read leaves the block as it was: u, n, carriage return, line feed and œ make five.
  EXPECT_EQ(b.Compte_tous_les_caracteres(), 5);
}

TEST_F(TextesTest, BlockCopiesItsCharacters) {
  auto b = bloc("xyz");
  b->Sel_carac_from(1, 1);
  // The copying methods get no length, so the caller must provide room for every character and the
  // terminator; "xyz" needs four bytes.
  char buf[8];
  EXPECT_TRUE(b->Copier_les_caractere_dans(buf));
  EXPECT_STREQ(buf, "y");
  EXPECT_TRUE(b->Copier_Tous_les_caractere_dans(buf));
  EXPECT_STREQ(buf, "xyz");
  EXPECT_FALSE(b->Copier_les_caractere_dans(nullptr));
  std::unique_ptr<node> copie(b->Clone());
  auto* c = dynamic_cast<TForme_bloc_de_true_type*>(copie.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->get_texte(), "xyz");
  // The clone copies the selection too. Item 2 is "y", the character selected above.
  EXPECT_TRUE(c->carac(2)->selected);
}

}  // namespace
