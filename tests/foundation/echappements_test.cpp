// Each outside format's escaping, checked by that format's own reader: the
// hostile characters of the format written through the function come back
// from the reader as the text they were, and never as markup, code or an
// operator.

#include <gtest/gtest.h>

#include <fstream>
#include <utility>
#include <string>
#include <vector>

#include "foundation/echappements.h"
#include "support/checkers.h"  // lancer
#include "support/checks.h"    // REQUIRE_TOOL
#include "support/temp_folder.h"

namespace {

const std::vector<std::string> kHostiles = {
    "a < b > c & d",
    "\"guillemets\" et 'apostrophes'",
    "<script>alert(1)</script>",
    "]]> <!-- --> <?pi?> &amp; &#x41;",
    "(parenthèses) \\ (non (fermée",
    "ligne 1\nligne 2\r\n\tfin",
    "Dé accentué, 漢字, €",
};

std::string premiere_ligne_sans_fin(std::string s) {
  while (!s.empty() && (s.back() == '\n')) s.pop_back();
  return s;
}

void ecrire(const std::string& chemin, const std::string& contenu) {
  std::ofstream(chemin, std::ios::binary) << contenu;
}

TEST(Echappements, XmlTextAndAttributesReadBackAsTheText) {
  REQUIRE_TOOL("xmllint");
  test_support::TempFolder dossier{"echappements"};
  for (const std::string& t : kHostiles) {
    SCOPED_TRACE(t);
    const std::string e = echapper_xml(t);
    const std::string f = dossier / "t.xml";
    ecrire(f, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r a=\"" + e + "\" b='" + e + "'>" + e + "</r>\n");
    std::string sortie;
    ASSERT_EQ(test_support::lancer({"xmllint", "--noout", "--nonet", f}, &sortie), 0) << sortie;
    EXPECT_EQ(test_support::lancer({"xmllint", "--nonet", "--xpath", "count(/r/*)", f}, &sortie), 0);
    EXPECT_EQ(premiere_ligne_sans_fin(sortie), "0") << "an element came out of the text";
    // The element's text comes back whole (XML reads "\r\n" as "\n").
    std::string attendu = t;
    for (std::size_t p; (p = attendu.find("\r\n")) != std::string::npos;) attendu.erase(p, 1);
    EXPECT_EQ(test_support::lancer({"xmllint", "--nonet", "--xpath", "string(/r)", f}, &sortie), 0);
    EXPECT_EQ(sortie.substr(0, attendu.size()), attendu);
  }
  // Characters XML does not allow become blanks.
  EXPECT_EQ(echapper_xml(std::string("a\x01" "b\x1F" "c\0d", 7)), "a b c d");
  // An HTML page reads the same text (HTML 4 knows no "&apos;").
  EXPECT_EQ(echapper_xml("'"), "&#39;");
}

TEST(Echappements, AFontNameCannotLeaveItsCssDeclaration) {
  EXPECT_EQ(nom_de_police_css("Times New Roman"), "Times New Roman");
  EXPECT_EQ(nom_de_police_css("DejaVu Sans-Bold_2.0"), "DejaVu Sans-Bold_2.0");
  EXPECT_EQ(nom_de_police_css("Arial;fill:red\"><script>{}\\'"), "Arialfillredscript");
  EXPECT_EQ(nom_de_police_css("Noto Sans 漢字"), "Noto Sans 漢字");
}

TEST(Echappements, JavaScriptStringsReadBackAsTheText) {
  REQUIRE_TOOL("node");
  test_support::TempFolder dossier{"echappements"};
  for (const std::string& t : kHostiles) {
    SCOPED_TRACE(t);
    const std::string f = dossier / "t.js";
    ecrire(f, "process.stdout.write(\"" + chaine_javascript(t) + "\");\n");
    std::string sortie;
    ASSERT_EQ(test_support::lancer({"node", f}, &sortie), 0) << sortie;
    EXPECT_EQ(sortie, t);
  }
  // A script inside an HTML page is not ended by the text.
  EXPECT_EQ(chaine_javascript("</script>").find("</"), std::string::npos);
}

// A Java line comment ends at a line end, and at a "\u000a" read before
// the comment is: neither survives, an escaped backslash stays as it was.
TEST(Echappements, ALineCommentKeepsItsTextOnItsLine) {
  const std::pair<std::string, std::string> cas[] = {
      {"a\r\nb\nc", "a  b c"},
      {"x\\u000ay", "x\\\\u000ay"},
      {"x\\\\u000ay", "x\\\\u000ay"},
      {"x\\\\\\u000dy", "x\\\\\\\\u000dy"},
      {"c:\\dir\\fichier */ fin", "c:\\dir\\fichier */ fin"},
  };
  for (const auto& [texte, attendu] : cas) EXPECT_EQ(commentaire_de_ligne(texte), attendu) << texte;
}

TEST(Echappements, PostScriptStringsReadBackAsTheText) {
  REQUIRE_TOOL("gs");
  test_support::TempFolder dossier{"echappements"};
  for (const std::string& t : kHostiles) {
    SCOPED_TRACE(t);
    const std::string f = dossier / "t.ps";
    ecrire(f, "(" + chaine_postscript(t) + ") print flush\n");
    std::string sortie;
    ASSERT_EQ(test_support::lancer({"gs", "-q", "-dSAFER", "-dNODISPLAY", "-dBATCH", "-dNOPAUSE", f}, &sortie), 0)
        << sortie;
    EXPECT_EQ(sortie, t);
  }
}

TEST(Echappements, FileReferencesKeepTheirNameAndOnlyThat) {
  EXPECT_EQ(reference_uri("dessin_0.bmp"), "dessin_0.bmp");
  EXPECT_EQ(reference_uri("mon dessin#2?.bmp"), "mon%20dessin%232%3F.bmp");
  EXPECT_EQ(reference_uri("100%\"<>.bmp"), "100%25%22%3C%3E.bmp");
  EXPECT_EQ(reference_uri("été.bmp"), "été.bmp");
}

}  // namespace
