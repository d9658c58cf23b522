// The import commands and format openers of the drawing window: each opener
// builds its format's shapes in the active layer with its undo step, the
// refusals show their message, the commands run with scripted file-dialog
// answers, remember their folders and route the atomic open by substring.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>  // abs
#include <memory>
#include <fstream>
#include <string>
#include <vector>

#include "model/attributs_de_depart.h"  // every test starts from the start-up settings
#include "bitmap/forme_bitmap.h"
#include "bitmap/unit_mosaic.h"
#include "foundation/u_fast_bitmap.h"
#include "foundation/trec_pref.h"  // the progress preference
#include "foundation/u_two_trans.h"
#include "foundation/taille_doc_state.h"
#include "foundation/unit_initialisation.h"
#include "foundation/uregedit.h"
#include "foundation/trace_log.h"  // obtenir_le_dossier_des_traces_logiques
#include "foundation/u_date.h"     // date_to_pchar_inverser_yyyy_mm_dd
#include "foundation/wmain_state.h"  // largeur_page_partagee
#include "dialogs/installer_les_dialogues.h"  // the DXF layer chooser, as the program installs it
#include "view/dialogues_de_la_vue.h"           // dialogues_de_la_vue
#include "platform/codecs/jpeg.h"
#include "view/disque_window_ouvrir.h"
#include "view/numeros_des_commandes.h"  // kCmdImportPostscript
#include "io/import_bio.h"
#include "model/col_plan.h"
#include "model/col_plan_fixture.h"
#include "model/tforme_textes.h"
#include "model/var_nom_qualite.h"  // Tvar_nom_qualite
#include "platform/win/controls.h"  // BST_CHECKED
#include "platform/win/test_api.h"  // save_window_png
#include "framework/help_pages.h"  // Init_cursor
#include "platform/win/clipboard.h"
#include "platform/win/dialogs.h"
#include "platform/win/menus.h"
#include "platform/system/files.h"
#include "platform/win/modal_loop.h"
#include "support/checkers.h"
#include "support/checks.h"
#include "platform/system/paths.h"  // to_linux_path
#include "support/corpus.h"
#include "bitmap/codec_fixture.h"
#include "support/temp_folder.h"
#include "view/disque_window.h"
#include "framework/disque_window_aide.h"
#include "framework/window_list.h"  // Window_list
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace {

std::vector<std::string>& boites() {
  static std::vector<std::string> b;
  return b;
}
void noter_la_boite(const char* texte, UINT) { boites().push_back(texte); }

class Import : public document::DocumentTest {
 protected:
  void SetUp() override {
    document::DocumentTest::SetUp();
    Disque_window = &fenetre_;
    if (fenetre_.wmsg.col_dessin == nullptr) fenetre_.wmsg.col_dessin = new tcol_plan();
    boites().clear();
    platform::set_message_box_sink(&noter_la_boite);
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
    Disque_window_Aide = false;
    // The dialogs find their objects through the program's window list.
    if (Window_list == nullptr) app_ = std::make_unique<TListe_des_fenetres>();
    installer_les_dialogues();
  }
  void TearDown() override {
    platform::set_message_box_sink(nullptr);
    platform::clear_scripted_answers();
    Disque_window_Aide = false;
    Disque_window = nullptr;
    platform::clear_modal_failures();
    dialogues_de_la_vue = nullptr;
    app_.reset();
    document::DocumentTest::TearDown();
  }
  std::unique_ptr<TListe_des_fenetres> app_;
  std::string fichier(const std::string& nom, const std::string& contenu) {
    const std::string chemin = dossier_.path() + "/" + nom;
    std::ofstream(chemin, std::ios::binary) << contenu;
    return chemin;
  }
  std::string copie(const std::string& corpus, const std::string& nom) {
    std::ifstream in(test_support::corpus_file(corpus), std::ios::binary);
    std::string t((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return fichier(nom, t);
  }
  TCalque& actif() { return *fenetre_.calque_actif(); }
  tcol_plan& dessin() { return *fenetre_.wmsg.col_dessin; }
  std::string derniere_etape() {
    auto& l = *dessin().annuler_liste;
    return l.count() == 0 ? "" : l.at(l.count() - 1)->ce_nom_de_l_element_annuler;
  }
  std::int32_t elements() {
    std::int32_t n = 0;
    for (std::int32_t i = 0; i < dessin().compte_tout_les_plans(); ++i) n += dessin().calque(i)->count();
    return n;
  }
  static std::string cle(const char* nom) { return TDisque_window_base::Lecture_du_chemin(nom); }
  TDisque_window fenetre_;
  test_support::TempFolder dossier_{"importer"};
};

TEST_F(Import, EachOpenerBuildsItsShapesInTheActiveLayerWithItsUndoStep) {
  struct Cas {
    const char* corpus;
    const char* nom;
    void (TDisque_window_base::*ouvrir)(const std::string&);
    const char* etape;  // "" when the opener records none
  };
  const Cas cas[] = {
      {"svg/openclipart_arrow_illustrator.svg", "fleche.svg", &TDisque_window_base::Ouvrir_un_svg,
       "L'import Inkscape fleche.svg"},
      {"osm/osmtestdata_grid_all.osm", "grille.osm", &TDisque_window_base::Ouvrir_un_osm,
       "Importer un fichier OSM  grille.osm"},
      {"gpx/cerknicko-jezero.gpx", "lac.gpx", &TDisque_window_base::Ouvrir_un_gpx, ""},
      {"gml/gml_reference_example.gml", "trace.gml", &TDisque_window_base::Ouvrir_un_gml, ""},
  };
  for (const Cas& c : cas) {
    actif().FreeAll();
    const std::int32_t etapes = dessin().annuler_liste->count();
    // After a GPX import the position box is shown: accepted as it opens.
    if (c.ouvrir == &TDisque_window_base::Ouvrir_un_gpx) platform::script_answer(platform::ScriptedAnswer::button(IDOK));
    (fenetre_.*c.ouvrir)(copie(c.corpus, c.nom));
    EXPECT_GT(actif().count(), 0) << c.nom;
    if (*c.etape != 0) {
      EXPECT_EQ(dessin().annuler_liste->count(), etapes + 1) << c.nom;
      EXPECT_NE(derniere_etape().find(c.etape), std::string::npos) << derniere_etape();
    }
    // A missing file does nothing.
    const std::int32_t avant = actif().count();
    (fenetre_.*c.ouvrir)(dossier_.path() + "/absent" + c.nom);
    EXPECT_EQ(actif().count(), avant) << c.nom;
  }
  EXPECT_TRUE(platform::modal_failures().empty()) << platform::modal_failures().front();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "the GPX position box was shown";
  // The GPX points-or-segments question, answered Yes, is the only box.
  ASSERT_EQ(boites().size(), 1u);
  EXPECT_EQ(boites()[0], "Voulez-vous créer des points (réponse Oui) ou des segments (réponse Non) ?");
}

// An OpenStreetMap file is UTF-8: names and tag values in Greek or Chinese
// come in whole through "Importer un fichier OSM", where they used to
// become "¿".
TEST_F(Import, OsmNamesKeepCharactersWindows1252Lacks) {
  actif().FreeAll();
  platform::script_answer(
      platform::ScriptedAnswer::file(std::string(ZIZIRE_TEST_DATA) + "/io/osm/noms_utf8.osm"));
  fenetre_.import_Open_Street_Map();
  ASSERT_EQ(actif().count(), 2);
  auto* athenes = dynamic_cast<TForme*>(actif().at(0));
  auto* pekin = dynamic_cast<TForme*>(actif().at(1));
  ASSERT_TRUE(athenes && pekin);
  EXPECT_EQ(athenes->nom_de_la_forme(), "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1");
  EXPECT_EQ(pekin->nom_de_la_forme(), "\xE5\x8C\x97\xE4\xBA\xAC P\xC3\xA9kin");
  ASSERT_EQ(athenes->ses_variables->count(), 2);
  auto* zh = dynamic_cast<Tvar_nom_qualite*>(athenes->ses_variables->at(1));
  ASSERT_NE(zh, nullptr);
  EXPECT_STREQ(zh->qualite, "\xE9\x9B\x85\xE5\x85\xB8");
  EXPECT_TRUE(boites().empty());
}

TEST_F(Import, PostScriptMakesALayerWhenNoneAndNamesIt) {
  dessin().list_calque->Clear();
  ASSERT_EQ(dessin().compte_tout_les_plans(), 0);
  bool cairo = false, xara = false;
  ASSERT_TRUE(fenetre_.Ouvrir_un_eps(copie("ps/cairo_arcs.eps", "arcs.eps"), cairo, xara));
  ASSERT_EQ(dessin().compte_tout_les_plans(), 1);
  EXPECT_GT(actif().count(), 0);
  EXPECT_TRUE(cairo);
  EXPECT_FALSE(xara);
  EXPECT_EQ(actif().nom, "Lecture PostScript =");
  // A DOS EPS whose header is cut is refused; the command shows the
  // reader's reason (8363 when it gives none).
  const std::string texte = fichier("faux.eps", std::string("\xC5\xD0\xD3\xC6\x20", 5));
  EXPECT_FALSE(fenetre_.Ouvrir_un_eps(texte, cairo, xara));
  EXPECT_FALSE(fenetre_.Ouvrir_un_eps(dossier_.path() + "/absent.eps", cairo, xara));
  platform::script_answer(platform::ScriptedAnswer::file(texte));
  fenetre_.import_adobe_illustrator();
  ASSERT_EQ(boites().size(), 1u);
  EXPECT_EQ(boites()[0], "Fichier EPS DOS : en-tête incomplet");
}

TEST_F(Import, PlainTextIsReadUpTo15999Bytes) {
  fenetre_.Lecture_de_fichier_text_ascii(fichier("grand.txt", std::string(16000, 'a')));
  EXPECT_EQ(actif().count(), 0);
  ASSERT_EQ(boites().size(), 1u);
  EXPECT_EQ(boites()[0], "Fichier trop volumineux.");
  fenetre_.Lecture_de_fichier_text_ascii(fichier("juste.txt", std::string(15999, 'a')));
  ASSERT_EQ(actif().count(), 1);
  auto* bloc = dynamic_cast<TForme_bloc_de_true_type*>(actif().at(0));
  ASSERT_NE(bloc, nullptr);
  EXPECT_EQ(bloc->Compte_tous_les_caracteres(), 15999);
  EXPECT_NE(derniere_etape().find("Lecture de ce fichier Ascii"), std::string::npos);
  // An empty file: nothing found.
  fenetre_.Lecture_de_fichier_text_ascii(fichier("vide.txt", ""));
  ASSERT_EQ(boites().size(), 2u);
  EXPECT_EQ(boites()[1].rfind("Je n'ai rien trouvé dans le fichier ", 0), 0u);
  EXPECT_EQ(actif().count(), 1);
}

TEST_F(Import, HpglLabelsOnlyTheExactPltExtension) {
  const std::string trace = "IN;SP1;PU0,0;PD100,0,100,100;PU;";
  struct Cas {
    const char* nom;
    const char* etape;
  } cas[] = {{"a.plt", "Lecture Plt"}, {"b.PLT", "Lecture HPGL"}, {"c.hpgl", "Lecture HPGL"}};
  for (const Cas& c : cas) {
    const std::int32_t avant = actif().count();
    fenetre_.Lecture_d_un_fichier_hpgl(fichier(c.nom, trace));
    EXPECT_GT(actif().count(), avant) << c.nom;
    EXPECT_NE(derniere_etape().find(c.etape), std::string::npos) << c.nom << ": " << derniere_etape();
  }
  fenetre_.Lecture_d_un_fichier_hpgl(fichier("vide.hpgl", ""));
  ASSERT_EQ(boites().size(), 1u);
  EXPECT_EQ(boites()[0].rfind("Je n'ai rien trouvé", 0), 0u);
  // A file without any drawing instruction is said so as well.
  fenetre_.Lecture_d_un_fichier_hpgl(fichier("rien.hpgl", "IN;SP1;PU100,100;"));
  ASSERT_EQ(boites().size(), 2u);
  EXPECT_EQ(boites()[1].rfind("Je n'ai rien trouvé", 0), 0u);
}

TEST_F(Import, CommandsRememberTheirFoldersAndHelpModeShowsHelpOnly) {
  struct Cas {
    std::int32_t id;
    const char* cle;
    const char* corpus;
    const char* nom;
  } cas[] = {{10356, "hpgl", "hpgl/arcs.hp", "arcs.hp"},
             {137, "svg", "svg/openclipart_arrow_illustrator.svg", "f.svg"},
             {10210, "osm", "osm/osmtestdata_grid_all.osm", "g.osm"},
             {110, "gml", "gml/gml_reference_example.gml", "t.gml"},
             {9185, "dxf", "dxf/ezdxf_AC1003_lines_arcs.dxf", "l.dxf"}};
  for (const Cas& c : cas) {
    EXPECT_TRUE(TDisque_window::Est_une_commande_geree(c.id)) << c.id;
    // Help mode: the help page, no dialog.
    Disque_window_Aide = true;
    platform::script_answer(platform::ScriptedAnswer::file(copie(c.corpus, c.nom)));
    ASSERT_TRUE(fenetre_.Commande_d_import(c.id));
    EXPECT_FALSE(Disque_window_Aide);
    EXPECT_EQ(platform::scripted_answers_pending(), 1u) << c.id;
    platform::clear_scripted_answers();
    // Confirmed: the folder is remembered and shapes arrive.
    const std::int32_t avant = elements();
    platform::script_answer(platform::ScriptedAnswer::file(dossier_.path() + "/" + c.nom));
    if (c.id == 9185) platform::script_answer(platform::ScriptedAnswer::button(IDOK));  // the layer chooser
    ASSERT_TRUE(fenetre_.Commande_d_import(c.id));
    EXPECT_EQ(platform::scripted_answers_pending(), 0u) << c.id;
    EXPECT_EQ(cle(c.cle).rfind(dossier_.path(), 0), 0u) << c.cle << " " << cle(c.cle);
    EXPECT_GT(elements(), avant) << c.nom;
  }
  // A cancelled dialog changes nothing.
  platform::script_answer(platform::ScriptedAnswer::cancel(platform::AnswerKind::file));
  const std::int32_t avant = elements();
  fenetre_.import_Inkscape();
  EXPECT_EQ(elements(), avant);
  EXPECT_FALSE(TDisque_window::Est_une_commande_geree(9533));
}

// A generic PostScript import of two elements or more asks whether to
// centre them, giving their frame in tenths of a millimetre; yes (the box's
// first button) moves them to the page's centre, selected.
TEST_F(Import, PostScriptAsksToCentreAndCentresOnYes) {
  bool cairo = false, xara = false;
  ASSERT_TRUE(fenetre_.Ouvrir_un_eps(copie("ps/tiger.eps", "tigre.eps"), cairo, xara));
  ASSERT_EQ(boites().size(), 1u);
  EXPECT_EQ(boites()[0].rfind("Le cadre de positionnemennt est : [", 0), 0u) << boites()[0];
  EXPECT_NE(boites()[0].find("]\r\nVoulez-vous center cet élément ?"), std::string::npos) << boites()[0];
  EXPECT_EQ(actif().count_sel(), actif().count());
  TRect cadre{INT32_MAX, INT32_MAX, -INT32_MAX, -INT32_MAX};
  for (std::int32_t i = 0; i < actif().count(); ++i) {
    const TRect& r = actif().forme(i)->rect;
    cadre = TRect{std::min(cadre.left, r.left), std::min(cadre.top, r.top), std::max(cadre.right, r.right),
                  std::max(cadre.bottom, r.bottom)};
  }
  // The frame's middle on the page's, within the rounding of the halves.
  EXPECT_LE(std::abs((cadre.left + cadre.right) / 2 - largeur_page_partagee / 2), 1);
  EXPECT_LE(std::abs((cadre.top + cadre.bottom) / 2 - hauteur_page_partagee / 2), 1);
}

TEST_F(Import, TheAtomicOpenCountsItsUseAndRoutesBySubstring) {
  // a.eps contains ".ps": the PostScript opener, undo step with the dialect.
  platform::script_answer(platform::ScriptedAnswer::file(copie("ps/cairo_arcs.eps", "a.eps")));
  fenetre_.Import_Ouvrir_un_fichier_rezuzari();
  EXPECT_EQ(RegGetPrivateProfileInt("Zizire N°15", "Open usage", 0), 1);
  EXPECT_EQ(cle("alpha").rfind(dossier_.path(), 0), 0u);
  EXPECT_GT(actif().count(), 0);
  EXPECT_NE(derniere_etape().find("L'import Postscript Caïro"), std::string::npos) << derniere_etape();
  // A refused PostScript is ignored here: no box.
  platform::script_answer(platform::ScriptedAnswer::file(fichier("b.ps", std::string("\xC5\xD0\xD3\xC6", 4))));
  fenetre_.Import_Ouvrir_un_fichier_rezuzari();
  EXPECT_TRUE(boites().empty());
  // ".svg" reaches the SVG opener; a cancel still counts.
  platform::script_answer(platform::ScriptedAnswer::file(copie("svg/openclipart_arrow_illustrator.svg", "c.svg")));
  fenetre_.Import_Ouvrir_un_fichier_rezuzari();
  EXPECT_NE(derniere_etape().find("L'import Inkscape c.svg"), std::string::npos);
  platform::script_answer(platform::ScriptedAnswer::cancel(platform::AnswerKind::file));
  fenetre_.Import_Ouvrir_un_fichier_rezuzari();
  EXPECT_EQ(RegGetPrivateProfileInt("Zizire N°15", "Open usage", 0), 4);
  // Help mode: no count, no dialog.
  Disque_window_Aide = true;
  fenetre_.Import_Ouvrir_un_fichier_rezuzari();
  EXPECT_EQ(RegGetPrivateProfileInt("Zizire N°15", "Open usage", 0), 4);
}

// The PostScript import's undo step names the dialect it read: " Xara",
// " Caïro", or nothing more for a file of neither (a generic file was
// labelled as cairo's).
TEST_F(Import, ThePostScriptStepNamesTheDialectRead) {
  struct Cas {
    const char* nom;
    std::string contenu;
    const char* etape;
  };
  const Cas cas[] = {
      {"x.eps", "0 0 0 1 Xa\n1 2 m\n3 4 l\nS\n%%EOF\n", "L'import Postscript Xara"},
      {"c.eps", "", "L'import Postscript Caïro"},
      {"g.eps", "%!PS\n10 20 m\n30 40 l\nS\n%%EOF\n", "L'import Postscript"},
  };
  for (const Cas& c : cas) {
    const std::string chemin = c.contenu.empty() ? copie("ps/cairo_arcs.eps", c.nom) : fichier(c.nom, c.contenu);
    const std::int32_t etapes = dessin().annuler_liste->count();
    platform::script_answer(platform::ScriptedAnswer::file(chemin));
    ASSERT_TRUE(fenetre_.Commande_d_import(kCmdImportPostscript));
    EXPECT_EQ(dessin().annuler_liste->count(), etapes + 1) << c.nom;
    // A redraw's step begins with the time of day.
    EXPECT_TRUE(derniere_etape().ends_with(c.etape)) << c.nom << ": " << derniere_etape();
  }
}

TEST_F(Import, TheXmlOptionFormWritesItsSettingsOnOkOnly) {
  const std::string xml = fichier("arbre.xml", "<?xml version=\"1.0\"?>\n<a>\n<b/>\n<c>texte</c>\n</a>\n");
  auto reglage = [](const char* cle) {
    char t[64] = {};
    RegGetPrivateProfileString("Zizire N°15", cle, "", t, sizeof t);
    return std::string(t);
  };
  // Cancel: nothing drawn, nothing written.
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  fenetre_.Ouvrir_un_xml(xml);
  EXPECT_EQ(elements(), 0);
  EXPECT_EQ(reglage("radio_xml"), "");
  EXPECT_EQ(reglage("color_balise_the_filling"), "");

  // Ok after a new box colour, a typeface and the gradient boxes.
  const std::string png = dossier_.path() + "/option_import_xml.png";
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    char titre[64] = {};
    GetWindowTextA(dlg, titre, sizeof titre);
    EXPECT_STREQ(titre, "Option de l'import XML");
    EXPECT_EQ(IsDlgButtonChecked(dlg, 102), UINT(BST_CHECKED));  // "Afficher les cases" by default
    EXPECT_EQ(IsDlgButtonChecked(dlg, 103), UINT(BST_UNCHECKED));
    // Each colour's label shows whole, and ends left of the swatches the
    // form paints from x = 180.
    int etiquettes = 0;
    for (HWND c = GetWindow(dlg, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
      char classe[16] = {}, texte[64] = {};
      GetClassNameA(c, classe, sizeof classe);
      GetWindowTextA(c, texte, sizeof texte);
      if (std::string(classe) != "Static" || !std::string(texte).ends_with(" :")) continue;
      RECT r{};
      GetClientRect(c, &r);
      HDC dc = GetDC(c);
      HGDIOBJ avant = SelectObject(dc, platform::ctl::font_of(c));
      SIZE s{0, 0};
      GetTextExtentPoint32A(dc, texte, int(std::string(texte).size()), &s);
      SelectObject(dc, avant);
      ReleaseDC(c, dc);
      EXPECT_LE(s.cx, r.right) << texte;
      POINT droite{r.right, 0};
      MapWindowPoints(c, dlg, &droite, 1);
      EXPECT_LE(droite.x, 180) << texte;
      ++etiquettes;
    }
    EXPECT_EQ(etiquettes, 5);
    // Over a swatch the paint cursor, elsewhere the arrow.
    Init_cursor();  // the program's named cursors
    SendMessageA(dlg, WM_MOUSEMOVE, 0, MAKELPARAM(190, 125));
    EXPECT_NE(LoadCursorA(nullptr, "CURSEUR_PEINTURE"), nullptr);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, "CURSEUR_PEINTURE"));
    SendMessageA(dlg, WM_MOUSEMOVE, 0, MAKELPARAM(130, 125));
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
    SendMessageA(dlg, WM_LBUTTONDOWN, 0, MAKELPARAM(190, 125));  // swatch 1: the box fill
    SendMessageA(dlg, WM_LBUTTONDOWN, 0, MAKELPARAM(130, 125));  // beside the swatches: nothing
    SendMessageA(dlg, WM_COMMAND, 110, 0);                         // "Choix de la typographie..."
    CheckRadioButton(dlg, 101, 103, 103);
    platform::run_until_idle();
    EXPECT_TRUE(platform::save_window_png(dlg, png));
  }));
  platform::script_answer(platform::ScriptedAnswer::colour_pick(0x00AA55));
  platform::FontAnswer police;
  police.face = "DejaVu Sans";
  police.point_size_tenths = 140;
  platform::script_answer(platform::ScriptedAnswer::font_pick(police));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  fenetre_.Ouvrir_un_xml(xml);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_EQ(test_support::lire(png).substr(1, 3), "PNG");
  EXPECT_EQ(reglage("radio_xml"), "xml_gradian");
  EXPECT_EQ(reglage("color_balise_the_filling"), std::to_string(0x00AA55));
  EXPECT_EQ(reglage("color_balise_the_border"), "128");
  EXPECT_EQ(reglage("font_xml_typo_name"), "DejaVu Sans");
  EXPECT_EQ(reglage("font_xml_typo_size"), "14");
  // Two tags with boxes (a box and a plus of two strokes each, <a> and <c>;
  // <b/> too), and five text lines: <?xml?>, <a>, <b/>, <c>, texte, </c>, </a>.
  std::int32_t lignes = 0, degrades = 0;
  for (std::int32_t i = 0; i < actif().count(); ++i) {
    lignes += dynamic_cast<tforme_ligne*>(actif().at(i)) != nullptr;
    if (auto* f = dynamic_cast<TForme*>(actif().at(i)))
      degrades += f->degrader.degrader == degra_circulaire && f->brush1.lbColor == 0x00AA55u;
  }
  EXPECT_EQ(lignes, 7);
  EXPECT_EQ(degrades, 4);  // <?xml, <a>, <b/>, <c>
  // The import is logged as one: a session start in its place would cut the
  // day's running session in two.
  char jour[40] = {};
  date_to_pchar_inverser_yyyy_mm_dd(jour);
  const std::string journal =
      test_support::lire(platform::to_linux_path(obtenir_le_dossier_des_traces_logiques() + "\\" + jour + ".txt"));
  EXPECT_NE(journal.find("Importer - " + xml + " - "), std::string::npos) << journal;
  EXPECT_EQ(journal.find(xml), journal.rfind(xml)) << journal;  // one line names it
  // A missing file shows no form.
  fenetre_.Ouvrir_un_xml(dossier_.path() + "/absent.xml");
  EXPECT_EQ(platform::modal_failures().size(), 0u);
}

TEST_F(Import, TheVersionsMenuHasItsCommandAndItsItemsReadTheirVersion) {
  EXPECT_TRUE(TDisque_window::Est_une_commande_geree(kCmdMenuDesVersions));
  EXPECT_TRUE(TDisque_window::Est_une_commande_geree(5100));
  EXPECT_TRUE(TDisque_window::Est_une_commande_geree(5999));
  const std::string plan = dossier_.path() + "/menu";
  CreateDirectoryA(plan.c_str(), nullptr);
  for (const char* n : {"1", "2"})
    std::ofstream(plan + "/menu#" + n + ".ato", std::ios::binary)
        << "*Created by Zorid Rozo\r\nLayer name=\"w" << n << "\"\r\n*EOF\r\n";
  chemin_du_dessin_courant = dossier_.path() + "/menu.ato";
  // The command shows the menu at the cursor over the drawing window; the
  // item of position 1 reads version 2.
  WNDCLASSA wc{};
  wc.lpfnWndProc = &DefWindowProcA;
  wc.lpszClassName = "ImportVersionsOwner";
  RegisterClassA(&wc);
  HWND proprietaire =
      CreateWindowExA(0, "ImportVersionsOwner", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(IsWindow(proprietaire));
  fenetre_.hwindow = proprietaire;
  platform::script_answer(platform::ScriptedAnswer::menu(5101));
  ASSERT_TRUE(fenetre_.Commande_d_import(kCmdMenuDesVersions));
  fenetre_.hwindow = nullptr;
  DestroyWindow(proprietaire);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_EQ(dessin().calque(dessin().compte_tout_les_plans() - 1)->nom, "w2");
  // The item's command posted to the window reads its version as well.
  chemin_du_dessin_courant = dossier_.path() + "/menu.ato";
  ASSERT_TRUE(fenetre_.Commande_d_import(5100));
  EXPECT_EQ(dessin().calque(dessin().compte_tout_les_plans() - 1)->nom, "w1");
}

}  // namespace

namespace {

class Images : public Import {
 protected:
  Tforme_TBitMap* lire(const std::string& chemin, bool rangee) {
    return dynamic_cast<Tforme_TBitMap*>(
        fenetre_.Lecture_d_un_fichier_image_open_image_file(chemin, rangee, Tsans_ajouter_aux_xfile));
  }
};

TEST_F(Images, AnExifOrientationTurnsThePictureAndSwapsItsBox) {
  for (const char* nom : {"jpeg/et_MWG_orientation6.jpg", "jpeg/et_Pentax.jpg"}) {
    TJPEGImage j;
    j.LoadFromFile(test_support::corpus_file(nom));
    Tforme_TBitMap* f = lire(test_support::corpus_file(nom), false);
    ASSERT_NE(f, nullptr) << nom;
    EXPECT_EQ(f->BitMap->Width(), j.Height()) << nom;
    EXPECT_EQ(f->BitMap->Height(), j.Width()) << nom;
    const std::int32_t largeur = std::lround(2400.0 * 1440 / 254);  // 200 x 12 tenths of a millimetre
    EXPECT_EQ(f->rect.left, 1000);
    EXPECT_EQ(f->rect.bottom - f->rect.top, largeur) << nom;
    EXPECT_EQ(f->rect.right - f->rect.left, std::lround(double(j.Height()) * largeur / j.Width())) << nom;
    ASSERT_TRUE(f->propriete_exif);
    EXPECT_GT(f->propriete_exif->Count(), 0);
  }
  EXPECT_NE(derniere_etape().find("Insérer une image Jpeg - "), std::string::npos) << derniere_etape();
}

TEST_F(Images, PicturesFlowInRowsAcrossThePage) {
  const Trec_Taille_doc page = Rec_Taille_doc_partage;
  const Trecord_ouvrir_des_jpeg options = rec_ouvrir_des_jpeg;
  Rec_Taille_doc_partage.taille_ecran = {11906, 16838};  // A4
  rec_ouvrir_des_jpeg.en_centimetre = 3;                  // 3402 twips wide
  const std::string png = test_support::corpus_file("png/basn2c08.png");  // 32 x 32
  std::vector<TRect> cadres;
  for (int i = 0; i < 7; ++i) {
    Tforme_TBitMap* f = lire(png, true);
    ASSERT_NE(f, nullptr);
    cadres.push_back({f->rect.left, f->rect.top, f->rect.right, f->rect.bottom});
  }
  Rec_Taille_doc_partage = page;
  rec_ouvrir_des_jpeg = options;
  const std::int32_t gap = std::lround(50 * 1440.0 / 254);  // 5 mm
  // Three to a row (each step 12/10 of the width), the next row under the
  // lowest bottom of the row before plus the vertical gap.
  const std::int32_t attendus[7][2] = {{0, 0},           {4082, 0},         {8164, 0},   {0, 3402 + gap},
                                       {4082, 3402 + gap}, {8164, 3402 + gap}, {0, 2 * (3402 + gap)}};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(cadres[i].left, attendus[i][0]) << i;
    EXPECT_EQ(cadres[i].top, attendus[i][1]) << i;
    EXPECT_EQ(cadres[i].right - cadres[i].left, 3402) << i;
  }
  // Without the row layout a picture sits at (1000, 1000).
  Tforme_TBitMap* seule = lire(png, false);
  ASSERT_NE(seule, nullptr);
  EXPECT_EQ(seule->rect.left, 1000);
  EXPECT_EQ(seule->rect.top, 1000);
  EXPECT_NE(derniere_etape().find("Insérer une image - 32x32"), std::string::npos) << derniere_etape();
}

// The height follows the width by the design's round, halves to even: 5 mm
// (283 twips) across a picture 2 wide and 3 high is 424.5, which gives 424.
TEST_F(Images, TheHeightRoundsHalvesToEven) {
  const Trecord_ouvrir_des_jpeg options = rec_ouvrir_des_jpeg;
  rec_ouvrir_des_jpeg.en_centimetre = 0;
  rec_ouvrir_des_jpeg.en_millimetre = 1;
  TBitmap b;
  b.SetSize(2, 3);
  const std::string bmp = dossier_.path() + "/deux_sur_trois.bmp";
  b.SaveToFile(bmp);
  Tforme_TBitMap* f = lire(bmp, false);
  rec_ouvrir_des_jpeg = options;
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->rect.right - f->rect.left, 283);
  EXPECT_EQ(f->rect.bottom - f->rect.top, 424);
}

TEST_F(Images, WebPPicturesGoThroughTheOutsideDecoder) {
  REQUIRE_TOOL("dwebp");
  fenetre_.Lecture_d_un_fichier_webp(test_support::corpus_file("webp/hopper_lossy_vp8.webp"));
  ASSERT_EQ(actif().count(), 1);
  auto* f = dynamic_cast<Tforme_TBitMap*>(actif().at(0));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->BitMap->Width(), 128);
  EXPECT_EQ(f->rect.left, 1000);
  // The decoder refuses an animation: nothing is placed, and one box says
  // which file could not be read.
  fenetre_.Lecture_d_un_fichier_webp(test_support::corpus_file("webp/animated_lossless.webp"));
  EXPECT_EQ(actif().count(), 1);
  ASSERT_EQ(boites().size(), 1u);
  EXPECT_NE(boites()[0].find("animated_lossless.webp"), std::string::npos) << boites()[0];
  // The decoder too is named by this system's path.
  EXPECT_NE(boites()[0].find(platform::executable_dir() + "/bin/dwebp.exe"), std::string::npos) << boites()[0];
  EXPECT_EQ(boites()[0].find('\\'), std::string::npos) << boites()[0];
  boites().clear();
  // Every corpus WebP file, dropped: placed, or refused with one box naming it.
  std::size_t refuses = 0;
  for (const std::string& chemin : test_support::corpus_folder("webp")) {
    TMessage msg{};
    msg.Msg = WM_DROPFILES;
    msg.WParam = WPARAM(platform::make_hdrop({chemin}, POINT{10, 10}, true));
    const std::int32_t avant = actif().count();
    fenetre_.WMDropfiles(msg);
    if (actif().count() == avant) ++refuses;
  }
  EXPECT_GT(actif().count(), 2);
  EXPECT_EQ(boites().size(), refuses);
}

TEST_F(Images, EveryCorpusPictureLoadsOrIsRefusedWithoutHarm) {
  for (const char* dossier : {"jpeg", "png", "bmp", "gif", "tga", "tiff"})
    for (const std::string& chemin : test_support::corpus_folder(dossier)) {
      boites().clear();
      lire(chemin, true);
      EXPECT_LE(boites().size(), 1u) << chemin;
    }
  EXPECT_GT(actif().count(), 30);
  // Unreadable BMP and PNG files say so.
  boites().clear();
  EXPECT_EQ(lire(fichier("faux.bmp", "BM rien"), false), nullptr);
  EXPECT_EQ(lire(fichier("faux.png", "\x89PNG rien"), false), nullptr);
  ASSERT_EQ(boites().size(), 2u);
  EXPECT_EQ(boites()[0], "L'ouverture du fichier \"" + dossier_.path() + "/faux.bmp\" a échoué.");
  EXPECT_EQ(boites()[1], "Cette opération ne s'est pas faite.");
}

// The image menu command (118): several pictures chosen at once are each
// placed at (1000, 1000); other extensions are passed over.
TEST_F(Images, TheImageMenuPlacesEachChosenPicture) {
  const std::string png = copie("png/basn2c08.png", "a.png");
  const std::string gif = copie("gif/transparent_89a.gif", "b.gif");
  const std::string texte = fichier("c.txt", "rien");
  const std::int32_t avant = actif().count();
  platform::script_answer(platform::ScriptedAnswer::file(png + "\n" + gif + "\n" + texte));
  ASSERT_TRUE(fenetre_.Commande_d_import(118));
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  ASSERT_EQ(actif().count(), avant + 2);
  EXPECT_EQ(actif().forme(avant)->rect.left, 1000);
  // The folder and the name joined with a backslash, as the design does.
  const std::string nom = dynamic_cast<Tforme_TBitMap*>(actif().forme(avant + 1))->nom_de_l_image;
  EXPECT_EQ(nom.substr(nom.size() - 6), "\\b.gif") << nom;
  // The buffer of one path, and of a folder followed by names.
  const char un[] = "/d/x.png\0";
  EXPECT_EQ(TDisque_window_base::Chemins_de_la_selection(un, sizeof un), std::vector<std::string>{"/d/x.png"});
  const char plusieurs[] = "/d\0x.png\0y.gif\0";
  EXPECT_EQ(TDisque_window_base::Chemins_de_la_selection(plusieurs, sizeof plusieurs),
            (std::vector<std::string>{"/d\\x.png", "/d\\y.gif"}));
}

// GIF89a files (blocks before the image, transparency, animation) are
// placed with the pixels ImageMagick gives their first image.
TEST_F(Images, Gif89aFilesArePlacedWithTheReferencePixels) {
  REQUIRE_TOOL("/usr/bin/convert");
  for (const char* nom : {"gif/transparent_89a.gif", "gif/et_GIF_89a_comment_xmp.gif", "gif/animated_5frames.gif",
                          "gif/hopper_interlaced_87a.gif"}) {
    SCOPED_TRACE(nom);
    Tforme_TBitMap* f = lire(test_support::corpus_file(nom), false);
    ASSERT_NE(f, nullptr);
    const std::vector<std::uint8_t> attendu = codec_fixture::convert_rgb(test_support::corpus_file(nom), dossier_.path());
    EXPECT_EQ(codec_fixture::rgb_of(f->BitMap.get()), attendu);
  }
}

// A picture whose header claims more than its file can hold is refused in
// one box naming the size, and nothing is placed (not even a TGA's 1 x 1
// stand-in).
TEST_F(Images, HugeHeadersAreRefusedNamingTheirSize) {
  const std::string fuzz = std::string(ZIZIRE_TEST_DATA) + "/fuzz/";
  const struct {
    const char* fichier;
    const char* taille;
  } cas[] = {{"gif/huge_header_65535x65535.gif", "65535 x 65535 pixels claimed"},
             {"targa/huge_header_65535x65535.tga", "65535 x 65535 pixels claimed"},
             {"pictures/huge_header_20000x20000.png", "20000 x 20000 pixels claimed"},
             {"pictures/huge_header_30000x30000.bmp", "30000 x 30000 pixels claimed"},
             {"readtiff/huge_header_100000x100000.tif", "100000 x 100000 pixels claimed"}};
  const std::int32_t avant = actif().count();
  for (const auto& c : cas) {
    SCOPED_TRACE(c.fichier);
    boites().clear();
    EXPECT_EQ(lire(fuzz + c.fichier, false), nullptr);
    ASSERT_EQ(boites().size(), 1u);
    EXPECT_NE(boites()[0].find(c.taille), std::string::npos) << boites()[0];
  }
  // After the format's own message where it has one.
  boites().clear();
  lire(fuzz + "pictures/huge_header_20000x20000.png", false);
  ASSERT_EQ(boites().size(), 1u);
  EXPECT_EQ(boites()[0].rfind("Cette opération ne s'est pas faite.\n", 0), 0u) << boites()[0];
  EXPECT_EQ(actif().count(), avant);
}

}  // namespace

namespace {

class Depot : public Images {
 protected:
  void SetUp() override {
    Images::SetUp();
    page_ = Rec_Taille_doc_partage;
    Rec_Taille_doc_partage.taille_ecran = {16838, 11906};  // A4 landscape
    options_ = rec_ouvrir_des_jpeg;
    rec_ouvrir_des_jpeg.en_centimetre = 5;  // pictures 5669 twips wide
  }
  void TearDown() override {
    Rec_Taille_doc_partage = page_;
    rec_ouvrir_des_jpeg = options_;
    Images::TearDown();
  }
  Trec_Taille_doc page_;
  Trecord_ouvrir_des_jpeg options_;
  // Drops the files as the desktop does: a WM_DROPFILES with its handle.
  void deposer(const std::vector<std::string>& fichiers) {
    TMessage msg{};
    msg.Msg = WM_DROPFILES;
    msg.WParam = WPARAM(platform::make_hdrop(fichiers, POINT{10, 10}, true));
    fenetre_.WMDropfiles(msg);
  }
  // The boxes answered by the scripted answers rather than by their default.
  void repondre(int bouton) {
    platform::set_message_box_sink(nullptr);
    platform::script_answer(platform::ScriptedAnswer::button(bouton));
  }
  static std::string texte_du_presse_papier() {
    std::string t;
    if (!OpenClipboard(nullptr)) return t;
    if (HGLOBAL h = static_cast<HGLOBAL>(GetClipboardData(CF_TEXT))) {
      t = static_cast<const char*>(GlobalLock(h));
      GlobalUnlock(h);
    }
    CloseClipboard();
    return t;
  }
};

TEST_F(Depot, AJpgAndAJpegArePlacedInARowWithoutTheJpegDialog) {
  const std::string a = copie("jpeg/Canon_40D.jpg", "a.jpg");
  const std::string b = copie("jpeg/nikon_progressive.jpeg", "b.jpeg");
  deposer({a, b, fichier("c.ztz", "rien")});
  ASSERT_EQ(actif().count(), 2);
  auto* premier = dynamic_cast<Tforme_TBitMap*>(actif().at(0));
  auto* second = dynamic_cast<Tforme_TBitMap*>(actif().at(1));
  ASSERT_NE(premier, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(premier->rect.left, 0);
  EXPECT_EQ(premier->rect.top, 0);
  // Same row, past the 5 mm horizontal gap.
  EXPECT_EQ(second->rect.left, premier->rect.right + std::lround(50 * 1440.0 / 254));
  EXPECT_EQ(second->rect.top, 0);
  EXPECT_TRUE(boites().empty());
  EXPECT_EQ(platform::modal_failures().size(), 0u);
}

TEST_F(Depot, BatchesOfDrawingsAreConvertedWhenAsked) {
  // Two text drawings, Yes: a binary drawing beside each, which reads back.
  std::vector<std::string> ato_, bio_;
  for (const char* nom : {"un", "deux"}) {
    ato_.push_back(fichier(std::string(nom) + ".ato",
                           "*Created by Zorid Rozo\r\nLayer name=\"" + std::string(nom) + "\"\r\n*EOF\r\n"));
    bio_.push_back(dossier_.path() + "/" + nom + ".bio");
  }
  deposer(ato_);  // the sink answers Yes
  ASSERT_EQ(boites().size(), 1u);
  EXPECT_EQ(boites()[0], "Voulez vous les convertir en Zizoraru ?");
  for (std::size_t i = 0; i < bio_.size(); ++i) {
    tcol_plan lu;
    Tcible_bio cible{&lu, nullptr, nullptr, nullptr, nullptr};
    ASSERT_TRUE(lecture_zizoraru(bio_[i], cible)) << bio_[i];
    // The binary drawing holds what the text one held.
    ASSERT_EQ(lu.compte_tout_les_plans(), 1) << bio_[i];
    EXPECT_EQ(lu.calque(0)->nom, i == 0 ? "un" : "deux");
  }
  // Two binary drawings, Yes: an SVG beside each.
  boites().clear();
  deposer(bio_);
  ASSERT_EQ(boites().size(), 1u);
  EXPECT_EQ(boites()[0], "Voulez vous les convertir en SVG Scalable Vector Graphics ?");
  for (const char* nom : {"un", "deux"}) {
    const std::string svg = dossier_.path() + "/" + nom + ".svg";
    EXPECT_TRUE(std::ifstream(svg).good()) << svg;
    REQUIRE_TOOL("xmllint");
    EXPECT_EQ(test_support::lancer({"xmllint", "--noout", svg}), 0) << svg;
    REQUIRE_TOOL("rsvg-convert");
    EXPECT_EQ(test_support::lancer({"rsvg-convert", "-o", svg + ".png", svg}), 0) << svg;
  }
  // No: both are opened, one after the other; the second stays.
  repondre(IDNO);
  deposer(bio_);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  ASSERT_GE(dessin().compte_tout_les_plans(), 1);
  bool deux = false;
  for (std::int32_t i = 0; i < dessin().compte_tout_les_plans(); ++i) deux = deux || dessin().calque(i)->nom == "deux";
  EXPECT_TRUE(deux);
}

// A drop of more than four files moves the progress line as it reads them,
// and a converted batch fills it: the last file read of five shows 80 %,
// the second of two converted 100 %.
LRESULT fenetre_simple(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

TEST_F(Depot, ADropOfManyFilesMovesTheProgressLine) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = fenetre_simple;
  wc.lpszClassName = "DepotCouleurs";
  RegisterClassA(&wc);
  HWND couleurs = CreateWindowExA(0, "DepotCouleurs", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 30, nullptr, nullptr,
                                  nullptr, nullptr);
  static HWND g_couleurs;
  g_couleurs = couleurs;
  const auto avant = progress_services.colour_window;
  progress_services.colour_window = [] { return g_couleurs; };
  const LongBool preference = trec_pref.bool_check_afficher_la_progression;
  trec_pref.bool_check_afficher_la_progression = -1;
  derniere_progression = -1;
  std::vector<std::string> ignores;
  for (int i = 0; i < 5; ++i) ignores.push_back(fichier("f" + std::to_string(i) + ".ztz", "rien"));
  deposer(ignores);
  EXPECT_EQ(derniere_progression, 80);
  std::vector<std::string> ato;
  for (const char* nom : {"p", "q"})
    ato.push_back(fichier(std::string(nom) + ".ato", "*Created by Zorid Rozo\r\nLayer name=\"a\"\r\n*EOF\r\n"));
  deposer(ato);  // the sink answers Yes: converted
  EXPECT_EQ(derniere_progression, 100);
  trec_pref.bool_check_afficher_la_progression = preference;
  progress_services.colour_window = avant;
  DestroyWindow(couleurs);
}

TEST_F(Depot, SeveralDxfFilesAskForTheLayersOnce) {
  std::vector<std::string> dxf;
  for (const char* nom : {"a.dxf", "b.dxf", "c.dxf"}) dxf.push_back(copie("dxf/ezdxf_AC1003_lines_arcs.dxf", nom));
  // Yes: the first file shows its layers, the later ones do not.
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  deposer(dxf);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_TRUE(platform::modal_failures().empty());
  ASSERT_EQ(boites().size(), 1u);
  EXPECT_EQ(boites()[0], "Voulez vous afficher les calques ?");
  EXPECT_GT(elements(), 0);
  // No: no chooser at all.
  repondre(IDNO);
  deposer(dxf);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_TRUE(platform::modal_failures().empty());
  // One dropped file always shows its layers; cancelled, nothing is added.
  const std::int32_t avant = elements();
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  deposer({dxf[0]});
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_EQ(elements(), avant);
}

// A JPEG file of one colour.
std::string jpeg_uni(const std::string& chemin, COLORREF couleur, int w = 40, int h = 30) {
  TBitmap b(w, h);
  b.SetPixelFormat(pf24bit);
  TFastBitmap2 f;
  f.Copy(&b);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) f.SetPixel(x, y, couleur);
  TJPEGImage j;
  j.Assign(&b);
  j.SaveToFile(chemin);
  return chemin;
}

bool proche(COLORREF a, COLORREF b) {
  for (int d = 0; d < 24; d += 8)
    if (std::abs(int((a >> d) & 0xFF) - int((b >> d) & 0xFF)) > 12) return false;
  return true;
}

TEST_F(Depot, TheMosaicPutsEachFileInItsCellOnEveryPath) {
  const COLORREF couleurs[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF,
                               0xFFFF00, 0x000000, 0x808080, 0xFFFFFF, 0x0080FF};
  std::vector<std::string> liste;
  for (int i = 0; i < 10; ++i)
    liste.push_back(jpeg_uni(dossier_.path() + "/m" + std::to_string(i) + ".jpg", couleurs[i]));
  for (int coeurs : {1, 3}) {
    processeurs(coeurs);
    nombre_de_coeur = 7;  // left by an earlier band work
    // Ten files in three columns: three whole rows, the tenth left out.
    std::unique_ptr<TBitmap> m(Composer_la_mosaique(liste, 10, 3, 8, 5, false));
    ASSERT_TRUE(m);
    // The time said afterwards names the cores that did the work.
    EXPECT_EQ(nombre_de_coeur, coeurs);
    ASSERT_EQ(m->Width(), 24);
    ASSERT_EQ(m->Height(), 15);
    TFastBitmap2 f;
    f.Copy(m.get());
    for (int k = 0; k < 9; ++k)
      EXPECT_TRUE(proche(f.GetPixel((k % 3) * 8 + 4, (k / 3) * 5 + 2), couleurs[k])) << coeurs << " " << k;
  }
  // On the single path an unreadable file leaves its cell as it was, the
  // others are filled.
  processeurs(1);
  liste[4] = fichier("faux.jpg", "pas une image");
  std::unique_ptr<TBitmap> m(Composer_la_mosaique(liste, 9, 3, 8, 5, false));
  ASSERT_TRUE(m);
  TFastBitmap2 f;
  f.Copy(m.get());
  TBitmap neuf(1, 1);
  neuf.SetPixelFormat(pf24bit);
  TFastBitmap2 n;
  n.Copy(&neuf);
  EXPECT_EQ(f.GetPixel(8 + 4, 5 + 2), n.GetPixel(0, 0));  // as a new bitmap is
  EXPECT_TRUE(proche(f.GetPixel(16 + 4, 5 + 2), couleurs[5]));
  // Fewer files than columns: no whole row, no mosaic.
  EXPECT_EQ(Composer_la_mosaique(liste, 2, 3, 8, 5, false), nullptr);
}

TEST_F(Depot, DroppedJpgFilesAskHowAndTheMosaicReplacesItselfOnInsert) {
  processeurs(1);
  const std::vector<std::string> jpg = {jpeg_uni(dossier_.path() + "/a.jpg", 0x0000FF),
                                        jpeg_uni(dossier_.path() + "/b.jpg", 0x00FF00),
                                        jpeg_uni(dossier_.path() + "/c.jpg", 0xFF0000)};
  const std::string png = dossier_.path() + "/dialogue_mosaique.png";
  platform::set_message_box_sink(nullptr);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    char titre[64] = {};
    GetWindowTextA(dlg, titre, sizeof titre);
    EXPECT_STREQ(titre, "Ouvir des images");
    SendMessageA(dlg, WM_COMMAND, 1003, 0);  // "Assembler dans une mosaïque"
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg, 1004)));  // the widths only for the placements
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dlg, IDOK)));
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    char titre[64] = {};
    GetWindowTextA(dlg, titre, sizeof titre);
    EXPECT_STREQ(titre, "Insérer une mosaïque");
    EXPECT_EQ(GetDlgItemInt(dlg, 1005, nullptr, FALSE), 3u);
    SetDlgItemTextA(dlg, 1000, "3");
    SetDlgItemTextA(dlg, 1001, "100");
    SendMessageA(dlg, WM_COMMAND, 100, 0);  // "Insérer"
    EXPECT_EQ(actif().count(), 1);
    // Proportional: the height follows the width (100 x 200 / 320 = 62).
    SendMessageA(dlg, WM_COMMAND, 1003, 0);
    SendMessageA(dlg, WM_TIMER, 100, 0);
    EXPECT_EQ(GetDlgItemInt(dlg, 1002, nullptr, FALSE), 62u);
    EXPECT_EQ(GetDlgItemInt(dlg, 1006, nullptr, FALSE), 300u);
    EXPECT_EQ(GetDlgItemInt(dlg, 1007, nullptr, FALSE), 62u);
    SendMessageA(dlg, WM_COMMAND, 100, 0);  // again: replaces the first
    platform::run_until_idle();
    EXPECT_TRUE(platform::save_window_png(dlg, png));
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  deposer(jpg);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  ASSERT_EQ(actif().count(), 1);
  auto* m = dynamic_cast<Tforme_TBitMap*>(actif().at(0));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->BitMap->Width(), 300);
  EXPECT_EQ(m->BitMap->Height(), 62);
  EXPECT_EQ(m->rect.right - m->rect.left, 10000);
  EXPECT_EQ(actif().count_sel(), 1);
  EXPECT_NE(derniere_etape().find("Créer une mosaique"), std::string::npos) << derniere_etape();
  EXPECT_EQ(test_support::lire(png).substr(1, 3), "PNG");

  // "A la queue leu leu": the pictures in a row.
  actif().FreeAll();
  platform::script_answer(platform::ScriptedAnswer::run([](HWND dlg) { SendMessageA(dlg, WM_COMMAND, 1001, 0); }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  deposer({jpg[0], jpg[1]});
  ASSERT_EQ(actif().count(), 2);
  EXPECT_EQ(actif().at(0) != nullptr && static_cast<TForme*>(actif().at(1))->rect.left > 0, true);
  // Cancelled: nothing is placed.
  actif().FreeAll();
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  deposer({jpg[0], jpg[1]});
  EXPECT_EQ(actif().count(), 0);
}

TEST_F(Depot, ADroppedXmlFileGoesThroughItsOptionForm) {
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  platform::set_message_box_sink(nullptr);
  deposer({fichier("d.xml", "<?xml?>\n<r>\n<e/>\n</r>\n")});
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_GT(actif().count(), 0);
}

TEST_F(Depot, SoundFilesAreListedOnTheClipboardAndInATextBlock) {
  platform::reset_clipboard();
  deposer({fichier("chanson.mp3", "ID3"), fichier("Cri.WAV", "RIFF")});
  EXPECT_EQ(texte_du_presse_papier(), "chanson\r\nCri\r\n");
  ASSERT_EQ(actif().count(), 1);
  auto* bloc = dynamic_cast<TForme_bloc_de_true_type*>(actif().at(0));
  ASSERT_NE(bloc, nullptr);
  EXPECT_EQ(bloc->Compte_tous_les_caracteres(), std::int32_t(std::string("chanson\r\nCri\r\n").size()));
  EXPECT_EQ(actif().count_sel(), 1);
}

}  // namespace

namespace {

class Versions : public Import {
 protected:
  std::vector<std::string> textes(HMENU menu) {
    std::vector<std::string> t;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      char lu[256] = {};
      GetMenuStringA(menu, UINT(i), lu, sizeof lu, MF_BYPOSITION);
      t.push_back(lu);
    }
    return t;
  }
  void version(const std::string& dossier, const std::string& nom, const std::string& calque) {
    CreateDirectoryA(dossier.c_str(), nullptr);
    std::ofstream(dossier + "/" + nom, std::ios::binary)
        << "*Created by Zorid Rozo\r\nLayer name=\"" + calque + "\"\r\n*EOF\r\n";
  }
};

TEST_F(Versions, AreListedInVersionOrderAndReadOnChoice) {
  const std::string plan = dossier_.path() + "/plan";
  for (const char* n : {"10", "2", "1"}) version(plan, std::string("plan#") + n + ".ato", std::string("v") + n);
  version(plan, "plan_sans_numero.ato", "x");
  chemin_du_dessin_courant = dossier_.path() + "/plan.ato";
  HMENU menu = fenetre_.Menu_des_versions();
  ASSERT_NE(menu, nullptr);
  const std::vector<std::string> t = textes(menu);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].rfind("plan#1.ato - ", 0), 0u) << t[0];
  EXPECT_EQ(t[1].rfind("plan#2.ato - ", 0), 0u) << t[1];
  EXPECT_EQ(t[2].rfind("plan#10.ato - ", 0), 0u) << t[2];
  EXPECT_EQ(t[0].substr(t[0].size() - 7), " - 0 Ko");
  DestroyMenu(menu);
  // The drawing itself in the folder of its name finds the same versions.
  chemin_du_dessin_courant = plan + "/plan.ato";
  menu = fenetre_.Menu_des_versions();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(GetMenuItemCount(menu), 3);
  DestroyMenu(menu);
  // Choosing the second item reads version 2.
  fenetre_.Ouvrir_Special_read_file(1);
  ASSERT_GE(dessin().compte_tout_les_plans(), 1);
  EXPECT_EQ(dessin().calque(dessin().compte_tout_les_plans() - 1)->nom, "v2");
  EXPECT_EQ(chemin_du_dessin_courant, plan + "/plan.ato");  // the version named its drawing
  fenetre_.Ouvrir_Special_read_file(7);  // outside the list: nothing
}

TEST_F(Versions, ANewColumnStartsAtThe41stItemAndNoVersionsShowNothing) {
  const std::string plan = dossier_.path() + "/grand";
  for (int i = 1; i <= 45; ++i) version(plan, "grand#" + std::to_string(i) + ".ato", "c");
  chemin_du_dessin_courant = dossier_.path() + "/grand.ato";
  HMENU menu = fenetre_.Menu_des_versions();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(GetMenuItemCount(menu), 45);
  for (int i = 0; i < 45; ++i)
    EXPECT_EQ((GetMenuState(menu, UINT(i), MF_BYPOSITION) & MF_MENUBARBREAK) != 0, i == 40) << i;
  DestroyMenu(menu);
  chemin_du_dessin_courant = dossier_.path() + "/seul.ato";
  EXPECT_EQ(fenetre_.Menu_des_versions(), nullptr);
  fenetre_.Ouvrir_Special_create_menu_a_partir_du_Dossier();  // no menu, no answer taken
}

// On a large screen the versions are pictures of their texts, the column
// break kept.
TEST_F(Versions, OnALargeScreenTheVersionsArePictures) {
  const std::string plan = dossier_.path() + "/grand";
  for (int i = 1; i <= 41; ++i) version(plan, "grand#" + std::to_string(i) + ".ato", "c");
  chemin_du_dessin_courant = dossier_.path() + "/grand.ato";
  const auto avant = trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k;
  trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = -1;
  HMENU menu = fenetre_.Menu_des_versions();
  trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = avant;
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(GetMenuItemCount(menu), 41);
  for (int i = 0; i < 41; ++i) {
    const UINT etat = GetMenuState(menu, UINT(i), MF_BYPOSITION);
    EXPECT_NE(etat & MF_BITMAP, 0u) << i;
    EXPECT_EQ((etat & MF_MENUBARBREAK) != 0, i == 40) << i;
  }
  DestroyMenu(menu);
}

}  // namespace
