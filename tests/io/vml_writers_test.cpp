// The HTML page stream and the VML writers: the page head byte for byte
// (with and without its nine META lines), the picture folder's life, the
// attribute writers, whole pages through xmllint --html and tidy, and the
// colours of the settings section "Couleur".

#include "model/vml_writers.h"

#include <gtest/gtest.h>

#include <ctime>       // today's date of the META line
#include <filesystem>  // the picture folder
#include <memory>

#include "foundation/uregedit.h"
#include "model/couleur_base_registre.h"
#include "io/io_fixture.h"
#include "platform/win/dialogs.h"     // IDOK
#include "platform/win/modal_loop.h"  // scripted answer of the error box
#include "platform/win/test_api.h"    // headless back end

using namespace io_test;
namespace fs = std::filesystem;

namespace {

// Gives each page test the headless back end and puts the global Rec_Param_choix_internet back
// afterwards, because OUT_HTML_HEAD takes its META texts from that global and a test that fills it
// would otherwise change the pages of later ones.
class PageTest : public IoTest {
 protected:
  void SetUp() override {
    platform::use_headless_backend();
    saved_ = Rec_Param_choix_internet;
  }
  void TearDown() override { Rec_Param_choix_internet = saved_; }
  // Runs fill on a new stream and answers the bytes of the finished file. The inner block destroys
  // the stream before lire opens the file, so whatever is still buffered or done on closing is
  // included. A failed creation is reported here and answers an empty string, so callers need no
  // null check of their own.
  std::string page(const std::function<void(THtmStream&)>& fill, const std::string& name = "page.htm") {
    bool ok = false;
    {
      auto s = THtmStream::Create(path(name), ok, nullptr);
      EXPECT_TRUE(ok);
      if (!s) return {};
      fill(*s);
    }
    return lire(path(name));
  }
  TRec_Param_choix_internet saved_;
};

TEST_F(PageTest, HeadWithoutMetaLines) {
  const std::string out = page([](THtmStream& s) {
    // COLORREF holds red in its low byte, so this colour is the number 0xF0AB12, yet the page must
    // show red first: #12ABF0. TMDEI_isocode is what brings the Content-Type line; the next test
    // passes TMDEI_html and expects none.
    s.OUT_HTML_HEAD("Plan été", TMDEI_isocode, RGB(0x12, 0xAB, 0xF0), false);
    s.OUT_HTML_CLOSE();
  });
  EXPECT_EQ(out,
            "<HTML>\r\n<HEAD>\r\n"
            "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">\r\n"
            "<TITLE>Plan \xE9t\xE9</TITLE>\r\n"  // Windows-1252, as declared
            "</HEAD>\r\n<BODY BGCOLOR='#12ABF0'>\r\n"
            "</BODY>\r\n</HTML>\r\n");
}

TEST_F(PageTest, HeadWithTheNineMetaLinesInTheirOrder) {
  // Eight values for nine lines, given in field order, which is also the order of the lines
  // expected below. The ninth line is the creation date, taken from the clock.
  Rec_Param_choix_internet = {"Un plan", "plan,maison", "Zizire", "moi@exemple.org", 15,
                              "Editeur",  "https://exemple.org/", "Auteur"};
  const std::string out = page([](THtmStream& s) { s.OUT_HTML_HEAD("T", TMDEI_html, RGB(255, 255, 255), true); });
  char today[16] = {};
  const std::time_t now = std::time(nullptr);
  // Local time, as day, month, year without separators: eight digits and the terminator fit the 16
  // bytes.
  std::strftime(today, sizeof today, "%d%m%Y", std::localtime(&now));
  EXPECT_EQ(out, "<HTML>\r\n<HEAD>\r\n<TITLE>T</TITLE>\r\n"
                 "<META NAME=\"description\" CONTENT=\"Un plan\">\r\n"
                 "<META NAME=\"keywords\" CONTENT=\"plan,maison\">\r\n"
                 "<META NAME=\"generator\" CONTENT=\"Zizire\">\r\n"
                 "<META NAME=\"reply-to\" CONTENT=\"moi@exemple.org\">\r\n"
                 "<META NAME=\"revisit-after\" CONTENT=\"15\">\r\n"
                 "<META NAME=\"publisher\" CONTENT=\"Editeur\">\r\n"
                 "<META NAME=\"identifier-url\" CONTENT=\"https://exemple.org/\">\r\n"
                 "<META NAME=\"author\" CONTENT=\"Auteur\">\r\n"
                 "<META NAME=\"date-creation-ddmmyyyy\" CONTENT=\"" +
                     std::string(today) +
                     "\">\r\n"
                     "</HEAD>\r\n<BODY BGCOLOR='#FFFFFF'>\r\n");
}

TEST_F(PageTest, PictureFolderStaysOnlyWithAPicture) {
  // Nothing sets bool_il_trouve_des_images here, so no img folder may be left beside the page once
  // the stream is gone.
  page([](THtmStream&) {}, "vide.htm");
  EXPECT_FALSE(fs::exists(path("img")));
  fs::create_directories(path("sous/dossier"));
  bool ok = false;
  {
    // The folder is expected next to the page, not in the working directory, and must already
    // exist while the stream is open. The checks after the block look at what its destruction
    // leaves.
    auto s = THtmStream::Create(path("sous/dossier/image.htm"), ok, nullptr);
    ASSERT_TRUE(ok);
    EXPECT_EQ(s->dossier_image, path("sous/dossier/img/"));
    EXPECT_TRUE(fs::is_directory(path("sous/dossier/img")));
    ecrire_fichier(s->dossier_image + "0.png", "x");
    // The test writes the picture itself, behind the stream's back, so it also has to raise the
    // flag that a picture was found.
    s->bool_il_trouve_des_images = true;
  }
  EXPECT_TRUE(fs::exists(path("sous/dossier/img/0.png")));
}

TEST_F(PageTest, UncreatablePageReportsFailureInAnErrorBox) {
  platform::clear_modal_failures();
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  // Starts as true so that only Create can make it false. The path fails twice over: its folder is
  // not there, and a name of 300 characters exceeds the usual limit of 255.
  bool ok = true;
  auto s = THtmStream::Create(path("absent/") + std::string(300, 'x') + ".htm", ok, nullptr);
  EXPECT_EQ(s, nullptr);
  EXPECT_FALSE(ok);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);  // the error box took the answer
  platform::clear_scripted_answers();
  // The export command's form leaves the saying to its caller: no box, the
  // system's failure thrown.
  EXPECT_THROW(THtmStream::Creer(path("absent/") + std::string(300, 'x') + ".htm"), EFCreateError);
  EXPECT_TRUE(platform::modal_failures().empty());
}

TEST(VmlWriters, AttributeTexts) {
  // Each row pairs one writer call with its exact bytes. Positions of 100 and above are capped at
  // 0.999, a stroke of width 0 is written as off and without its colour, and a null title becomes
  // a question mark.
  const struct {
    std::function<void(TStream*)> ecrire;
    const char* attendu;
  } cas[] = {
      {[](TStream* s) { vml_put_focus_position(s, 150, 30); }, "focusposition=\"0.999,0.30\""},
      {[](TStream* s) { vml_put_focus_position(s, 5, 100); }, "focusposition=\"0.5,0.999\""},
      {[](TStream* s) { vml_put_strokeweight(s, 50); }, "strokeweight=\"2.17pt\""},
      {[](TStream* s) { vml_put_stroke(s, 0, 1, 2, 3); }, "\t<v:stroke on=\"false\" ></v:stroke>\r\n"},
      {[](TStream* s) { vml_put_stroke(s, 7, 1, 2, 3); },
       "\t<v:stroke on=\"true\" color=\"rgb(1,2,3)\"></v:stroke>\r\n"},
      {[](TStream* s) { vml_put_shape(s, nullptr, 40, 30); },
       "<v:shape title=\"?\" style=\"position:absolute;width:40;height:30\" coordsize=\"40,30\" "},
  };
  for (const auto& c : cas) {
    TMemoryStream m;
    c.ecrire(&m);
    // Built from pointer and length, so the comparison covers exactly what was written and needs
    // no terminating zero.
    EXPECT_EQ(std::string(static_cast<const char*>(m.Memory()), std::size_t(m.Size())), c.attendu);
  }
}

// A VML page and a plain HTML page, each with shapes, through the two HTML
// readers. tidy must know the v: tags; warnings (exit 1) are the missing
// doctype and the old attributes, errors (exit 2) fail.
TEST_F(PageTest, WholePagesPassXmllintHtmlAndTidy) {
  // The order matters: vml_put_shape leaves its tag open, so the fill colour, stroke weight and
  // path that follow are still attributes of it, until the path text closes the tag with its
  // bracket. Only then can the stroke and fill elements go inside. vml_put_strokeweight adds no
  // trailing space, hence the one that starts the path text.
  auto shapes = [](THtmStream& s) {
    vml_put_shape(&s, "Forme à bord", 400, 300);
    vml_ecrire(&s, "fillcolor=\"#FF0000\" ");
    vml_put_strokeweight(&s, 66);
    vml_ecrire(&s, " path=\"m 0,0 l 400,0,400,300 x e\">\r\n");
    vml_put_stroke(&s, 66, 0, 0, 255);
    vml_ecrire(&s, "\t<v:fill type=\"gradientRadial\" ");
    vml_put_focus_position(&s, 50, 50);
    vml_ecrire(&s, "></v:fill>\r\n</v:shape>\r\n");
  };
  const std::string vml = page(
      [&](THtmStream& s) {
        // Ends with the closed head, so the body is opened and closed by hand.
        vml_put_start_html(&s, "Dessin été");
        vml_ecrire(&s, "<body>\r\n");
        shapes(s);
        vml_ecrire(&s, "</body>\r\n</html>\r\n");
      },
      "vml.htm");
  // Searching backwards from position 0 can only match at the very start, which makes this a
  // prefix test.
  EXPECT_EQ(vml.rfind("<html xmlns:v=\"urn:schemas-microsoft-com:vml\">\r\n\t<head>\r\n\t\t<TITLE>Dessin \xE9t\xE9</TITLE>", 0),
            0u);
  EXPECT_NE(vml.find("\t\t\tv\\:* { behavior: url(#VMLRender); }\r\n\t\t</style>\r\n\t</head>\r\n"), std::string::npos);
  Rec_Param_choix_internet = {"d", "k", "g", "r", 7, "p", "u", "a"};
  const std::string plain = page(
      [&](THtmStream& s) {
        s.OUT_HTML_HEAD("Page", TMDEI_isocode, 0, true);
        shapes(s);
        s.OUT_HTML_CLOSE();
      },
      "plain.htm");
  ASSERT_FALSE(plain.empty());
  // The text checks come before the outside tools are asked for, so they run in any case.
  REQUIRE_TOOL("xmllint");
  std::string log;
  for (const char* f : {"vml.htm", "plain.htm"})
    EXPECT_EQ(lancer({"xmllint", "--html", "--noout", path(f)}, &log), 0) << f << "\n" << log;
  REQUIRE_TOOL("tidy");
  for (const char* f : {"vml.htm", "plain.htm"}) {
    EXPECT_LE(lancer({"tidy", "-q", "-e", "--new-blocklevel-tags", "v:shape,v:stroke,v:fill", path(f)}, &log), 1)
        << f << "\n" << log;
    EXPECT_EQ(log.find("Error:"), std::string::npos) << f << "\n" << log;
  }
}

TEST_F(PageTest, CouleurKeysReadBackUnchanged) {
  // The key does not exist yet, so the default comes back, and the read also writes it to the
  // section, as the next check shows.
  EXPECT_EQ(Obtenir_une_couleur_depuis_la_base_registre(RGB(1, 2, 3), "Absente"), RGB(1, 2, 3));
  char texte[32] = {};
  // The fallback "-" can't be mistaken for a stored colour, so a key that was not written would
  // show.
  RegGetPrivateProfileString("Couleur", "Absente", "-", texte, 31);
  EXPECT_STREQ(texte, "#010203");  // the default is stored for the user to edit
  RegWritePrivateProfileString("Couleur", "Lue", "#123456");
  EXPECT_EQ(Obtenir_une_couleur_depuis_la_base_registre(0, "Lue"), RGB(0x12, 0x34, 0x56));
  // One key is overwritten in turn. The default RGB(9, 9, 9) is not in the list, so a read that
  // falls back to it fails, and RGB(200, 0, 7) would come back as another colour if red and blue
  // were swapped in one direction only.
  for (const COLORREF c : {COLORREF(0), RGB(255, 255, 255), RGB(0x12, 0x34, 0x56), RGB(200, 0, 7), RGB(0, 128, 255)}) {
    Enregistrer_une_couleur_depuis_la_base_registre(c, "Aller-retour");
    EXPECT_EQ(Obtenir_une_couleur_depuis_la_base_registre(RGB(9, 9, 9), "Aller-retour"), c);
  }
}

}  // namespace
