// The undo-history report: the tree as nested lists byte for byte (one
// item, a return from level 2 to level 0), the three text options, a deep
// and wide tree walked without recursion, and the report on the clipboard
// with its information box.

#include "io/u_placer_dans_le_presse_papier.h"

#include <gtest/gtest.h>

#include <string>

#include "io/io_fixture.h"
#include "platform/system/clock.h"
#include "platform/vcl/tree_nodes.h"
#include "platform/win/clipboard.h"
#include "platform/win/dialogs.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"

using namespace io_test;

namespace {

// Calls the report with a fixed duration (12), title and date, so those parts can be compared as
// literals. The last argument is a live tick count; the tests therefore cut the text at "Temps
// d'exécution" before comparing it exactly.
std::string rapport(TTreeNodes& t, bool html = false, bool lettres = false) {
  return Rapport_de_l_historique(t.GetFirstNode(), 12, html, lettres, "Zorid-Rozo", "13 Décembre 2026 - 10:00:00",
                                 GetTickCount());
}

// The report from the tree part on: what follows the entry-count line.
std::string apres_le_compte(const std::string& r) {
  // This part of the label has no accent or apostrophe, so it is spelled the same under all three
  // text options and the helper works for each of them.
  const std::size_t p = r.find("dans cette liste = ");
  return r.substr(r.find("\r\n", p) + 2);
}

TEST(HistoryReport, OneItem) {
  TTreeNodes t;
  t.Add("Création d'un cercle");
  const std::string r = rapport(t);
  EXPECT_EQ(r.substr(0, r.find("Nombre d'entrée")),
            "<html><body>\r\n<!-- https://www.zorid-rozo.fr -->\r\nZorid-Rozo<br></br>\r\n"
            "13 Décembre 2026 - 10:00:00<br></br>\r\n"
            "Somme du temps executif cumulé : &sum;&nbsp;12 millisecondes<br></br>\r\n"
            "Exploration de l'arborescence :<br></br>\r\n");
  const std::string suite = apres_le_compte(r);
  // The first item is written without an <li>, and two closing lists end the tree even when it
  // never went below level 0. The apostrophe is escaped although both text options are off.
  EXPECT_EQ(suite.substr(0, suite.find("Temps d'exécution")), "Création d&#39;un cercle<br>\r\n</ol>\r\n</ol>\r\n");
  EXPECT_NE(r.find("Nombre d'entrée dans cette liste = 1<br></br>\r\n"), std::string::npos);
  EXPECT_NE(r.find("Nombre maximum de feuilles dépliées = 0 Niveau<br></br>\r\n"), std::string::npos);
  // The size line counts the characters written before it.
  const std::size_t taille = r.find("Taille de ce fichier = ");
  std::size_t n = 0;
  // Counts UTF-8 characters, not bytes: continuation bytes have the form 10xxxxxx and are skipped,
  // so "é" (two bytes) adds 1.
  for (std::size_t i = 0; i < taille; ++i) n += (static_cast<unsigned char>(r[i]) & 0xC0) != 0x80;
  // Comparing to the end of the string also proves that nothing follows the closing html tag.
  EXPECT_EQ(r.substr(taille), "Taille de ce fichier = " + std::to_string(n) + " octets <br></br>\r\n</body></html>\r\n");
}

TEST(HistoryReport, ReturnFromLevelTwoToLevelZero) {
  TTreeNodes t;
  TTreeNode* a = t.Add("A");
  TTreeNode* b = t.AddChild(a, "B");
  t.AddChild(b, "C");
  t.Add("D");
  const std::string suite = apres_le_compte(rapport(t));
  // Going down a level opens a list indented by the parent's level. Coming back from C (level 2)
  // to D (level 0) writes two closing lines without tabs, one for each level left, and the final
  // pair still follows D.
  EXPECT_EQ(suite.substr(0, suite.find("Temps d'exécution")),
            "A<br>\r\n"
            "<ol>\r\n\t<li>B</li>\r\n"
            "\t<ol>\r\n\t\t<li>C</li>\r\n"
            "</ol>\r\n</ol>\r\n"
            "<li>D</li>\r\n"
            "</ol>\r\n</ol>\r\n");
  EXPECT_NE(suite.find("Nombre maximum de feuilles dépliées = 2 Niveaux<br></br>"), std::string::npos);
}

TEST(HistoryReport, TextOptions) {
  TTreeNodes t;
  TTreeNode* a = t.Add("Tête & <corps>");
  t.AddChild(a, "Élément à 90°");
  // Characters without a plain-letter form become a space: "Tête & <corps>" gives three spaces in
  // a row, and "90°" ends in one. The sum sign disappears too, while < and > are still escaped.
  const std::string lettres = rapport(t, true, true);  // plain letters win over HTML
  EXPECT_NE(lettres.find("Somme du temps executif cumule : 12 millisecondes<br></br>\r\n"), std::string::npos);
  EXPECT_NE(lettres.find("13 Decembre 2026 - 10:00:00<br></br>"), std::string::npos);
  // A step's name is text, even one that looks like markup.
  EXPECT_NE(lettres.find("Tete   &lt;corps&gt;<br>\r\n"), std::string::npos) << lettres;
  // With both options off accents stay as they are, but markup characters are escaped all the
  // same.
  EXPECT_NE(rapport(t).find("Tête &amp; &lt;corps&gt;<br>\r\n"), std::string::npos);
  EXPECT_NE(lettres.find("\t<li>Element a 90 </li>\r\n"), std::string::npos);
  EXPECT_NE(lettres.find("Nombre d'entree dans cette liste = 2"), std::string::npos);
  const std::string html = rapport(t, true, false);
  EXPECT_NE(html.find("Somme du temps executif cumul&eacute; : &sum;&nbsp;12"), std::string::npos);
  EXPECT_NE(html.find("\t<li>&Eacute;l&eacute;ment &agrave; 90&deg;</li>\r\n"), std::string::npos);
  EXPECT_NE(html.find("T&ecirc;te &amp; &lt;corps&gt;<br>\r\n"), std::string::npos) << html;
  EXPECT_NE(html.find("Nombre d&acute;entr&eacute;e dans cette liste = 2"), std::string::npos);
}

TEST(HistoryReport, HundredThousandItemsThousandLevelsDeep) {
  TTreeNodes t;
  TTreeNode* parent = nullptr;
  // The first call has a null parent and makes a root, so the chain covers levels 0 to 999, hence
  // the 999 expected as maximum depth.
  for (int i = 0; i < 1000; ++i) parent = t.AddChild(parent, "n");  // one chain 1000 levels deep
  for (int i = 1000; i < 100000; ++i) t.Add("m");
  const std::string r = rapport(t);
  EXPECT_NE(r.find("Nombre d'entrée dans cette liste = 100000<br></br>"), std::string::npos);
  EXPECT_NE(r.find("Nombre maximum de feuilles dépliées = 999 Niveaux"), std::string::npos);
  std::string fermetures;
  for (int i = 0; i < 999; ++i) fermetures += "</ol>\r\n";  // back to level 0: one closing line a level
  EXPECT_NE(r.find(std::string(999, '\t') + "<li>n</li>\r\n" + fermetures + "<li>m</li>\r\n"), std::string::npos);
}

TEST(HistoryReport, PlacedOnTheClipboardWithItsInformationBox) {
  test_support::ScopedSettingsDirs dirs{"io"};
  platform::use_headless_backend();
  platform::reset_clipboard();
  platform::clear_scripted_answers();
  TTreeNodes t;
  t.Add("Premier");
  std::string texte_boite;
  // Scripted answers are used in order: this one reads the box's caption while it is open, the
  // next presses OK. None left pending shows that the box did appear.
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND boite) {
    char b[256] = {};
    GetWindowTextA(boite, b, sizeof b);
    texte_boite = b;
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  Dans_le_presse_papier(nullptr, t.GetFirstNode(), 12345, false, false);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  ASSERT_TRUE(OpenClipboard(nullptr));
  const HGLOBAL h = static_cast<HGLOBAL>(GetClipboardData(CF_TEXT));
  ASSERT_NE(h, nullptr);
  // The clipboard keeps ownership of the handle, so the text is copied before unlocking and
  // closing, and the handle is not freed here.
  const std::string presse(static_cast<const char*>(GlobalLock(h)));
  GlobalUnlock(h);
  CloseClipboard();
  EXPECT_EQ(presse.rfind("<html><body>\r\n", 0), 0u);
  EXPECT_NE(presse.find("&sum;&nbsp;12345 millisecondes"), std::string::npos);
  EXPECT_NE(presse.find("Premier<br>\r\n</ol>\r\n</ol>\r\n"), std::string::npos);
}

}  // namespace
