// Hostile texts (a script, an element, a quote closing an attribute, a
// comment's end, a CDATA end, a bare "&") through every writer that puts a
// text from outside the program into markup: the HTML page head and its
// META lines, the VML page title, the undo history report in its three
// forms, the SVG comment naming the file, and the PostScript title of a
// hostile file name. Each file is parsed by an outside parser: no element
// the text held appears, and the text comes back as text.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "io/io_fixture.h"
#include "io/u_placer_dans_le_presse_papier.h"  // Rapport_de_l_historique
#include "model/col_plan.h"                     // save_inkscape
#include "model/postscript.h"                   // TPostScript
#include "model/vml_writers.h"
#include "platform/system/clock.h"  // GetTickCount
#include "platform/vcl/tree_nodes.h"
#include "platform/win/test_api.h"  // headless back end

using namespace io_test;

namespace {

const char* const kHostiles[] = {
    "<script>alert(1)</script>",
    "\"><b>gras</b><i x='",
    "Tom & Jerry &amp; &#0; &bogus;",
    "--><b>fin</b><!--",
    "]]><b>cdata</b>",
    "a'b\"c<d>e",
};

// The number of "script", "b" and "i" elements in an HTML file, counted by
// python's HTML parser (lenient with the page's own "<br></br>"), as
// "script b i"; the parser's complaint when it could not be run.
std::string elements_html(const std::string& fichier) {
  static const char* const kCompter =
      "import sys, html.parser\n"
      "class C(html.parser.HTMLParser):\n"
      "    n = {'script': 0, 'b': 0, 'i': 0}\n"
      "    def handle_starttag(self, t, a):\n"
      "        if t in self.n: self.n[t] += 1\n"
      "p = C(convert_charrefs=True)\n"
      "p.feed(open(sys.argv[1], encoding='cp1252', errors='replace').read())\n"
      "print(p.n['script'], p.n['b'], p.n['i'])\n";
  std::string sortie;
  const int r = test_support::lancer({"python3", "-c", kCompter, fichier}, &sortie);
  return r == 0 ? sortie.substr(0, sortie.find_first_of("\r\n")) : "python3: " + sortie;
}

class EcrituresBalisees : public IoTest {
 protected:
  void SetUp() override {
    IoTest::SetUp();
    platform::use_headless_backend();
    internet_ = Rec_Param_choix_internet;
  }
  void TearDown() override {
    Rec_Param_choix_internet = internet_;
    IoTest::TearDown();
  }
  TRec_Param_choix_internet internet_;
};

TEST_F(EcrituresBalisees, HostileTextsStayTextInEveryMarkupWriter) {
  REQUIRE_TOOL("xmllint");
  REQUIRE_TOOL("python3");
  for (const char* hostile : kHostiles) {
    SCOPED_TRACE(hostile);
    // The HTML page head: its title (the export path) and the nine META
    // lines (the preferences' texts).
    Rec_Param_choix_internet = {hostile, hostile, hostile, hostile, 1, hostile, hostile, hostile};
    bool ok = false;
    {
      auto page = THtmStream::Create(path("page.htm"), ok, nullptr);
      ASSERT_TRUE(ok);
      page->OUT_HTML_HEAD(hostile, TMDEI_html, 0, true);
      page->OUT_HTML_CLOSE();
      auto vml = THtmStream::Create(path("vml.htm"), ok, nullptr);
      ASSERT_TRUE(ok);
      vml_put_start_html(vml.get(), hostile);
      vml_ecrire(vml.get(), "<body></body>\r\n</html>\r\n");
    }
    EXPECT_EQ(elements_html(path("page.htm")), "0 0 0") << lire(path("page.htm"));
    EXPECT_EQ(elements_html(path("vml.htm")), "0 0 0") << lire(path("vml.htm"));
    std::string titre;
    ASSERT_EQ(test_support::lancer({"xmllint", "--html", "--nonet", "--xpath", "string(//title)", path("vml.htm")},
                                   &titre),
              0);
    EXPECT_EQ(titre.substr(0, titre.find_first_of("\r\n")), hostile);

    // The undo history report: a step's name, the title and the date, in
    // the plain, HTML and plain-letters forms.
    TTreeNodes arbre;
    TTreeNode* racine = arbre.Add(hostile);
    arbre.AddChild(racine, hostile);
    for (const auto& [html, lettres] : {std::pair{false, false}, std::pair{true, false}, std::pair{true, true}}) {
      const std::string rapport =
          Rapport_de_l_historique(arbre.GetFirstNode(), 1, html, lettres, hostile, hostile, GetTickCount());
      std::ofstream(path("rapport.htm"), std::ios::binary) << rapport;
      EXPECT_EQ(elements_html(path("rapport.htm")), "0 0 0") << html << lettres << "\n" << rapport;
    }

    // The SVG names its file in a comment: well-formed XML whatever the name.
    tcol_plan dessin;
    dessin.save_inkscape(nullptr, path("dessin.svg"), nullptr, false, hostile);
    std::string sortie;
    EXPECT_EQ(test_support::lancer({"xmllint", "--noout", "--nonet", path("dessin.svg")}, &sortie), 0)
        << sortie << lire(path("dessin.svg"));
  }
}

// A file name holding line ends and parentheses stays inside the title
// comment of both PostScript heads: Ghostscript runs the file and nothing
// of the name is run as code.
TEST_F(EcrituresBalisees, AHostileFileNameStaysInThePostScriptTitle) {
  REQUIRE_TOOL("gs");
  const std::string nom = "a) (PIEGE) print flush (\n(PIEGE) print flush\r%%EOF\n(.ps";
  for (const bool xara : {false, true}) {
    const std::string fichier = path(nom);
    {
      TPostScript ps(fichier);
      ASSERT_TRUE(ps.ok);
      if (xara)
        ps.write_entete_postcript_xara(T2DPOINT{11906, 16838}, TRect{0, 0, 100, 100});
      else
        ps.write_entete_postcript(TRect{}, T2DPOINT{11906, 16838}, 0xFFFFFF, false);
    }
    const std::string texte = lire(fichier);
    std::vector<std::string> titres;
    for (const std::string& l : lignes(texte))
      if (l.rfind("%%Title", 0) == 0 || l.find("PIEGE") != std::string::npos) titres.push_back(l);
    ASSERT_EQ(titres.size(), 1u) << texte;
    EXPECT_EQ(titres[0].find_first_of("\r\n"), std::string::npos);
    std::string sortie;
    test_support::lancer({"gs", "-q", "-dSAFER", "-dNODISPLAY", "-dBATCH", "-dNOPAUSE", fichier}, &sortie);
    EXPECT_EQ(sortie.find("PIEGE"), std::string::npos) << xara << "\n" << sortie << "\n" << texte.substr(0, 600);
    std::filesystem::remove(fichier);
  }
}

}  // namespace
