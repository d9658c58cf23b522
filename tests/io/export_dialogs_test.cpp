// The export option dialogs run modally and answered by script: each
// transfers its record on OK and leaves it on Cancel; the PostScript and
// SVG dialogs remember file names once each and store ".ps" for an
// Illustrator name; the PNG zoom stops at 2000 %; the nebula boxes exclude
// each other.

#include "io/dxf_options.h"  // dxf_options_finalization
#include "io/export_dialogs.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/uregedit.h"
#include "framework/fwchooser_fixture.h"
#include "model/dxf_file.h"
#include "io/io_fixture.h"
#include "model/postscript.h"
#include "model/processing_stream.h"
#include "model/document_export_services.h"
#include "model/path_export_services.h"  // Gml_echelle, exporter_ce_point_graphity_aime_elle
#include "framework/wcontrol.h"  // Chercher_parmi
#include "platform/win/controls.h"
#include "platform/vcl/streams.h"
#include "platform/win/dialogs.h"
#include "support/temp_folder.h"  // TempDocumentsFolder

using namespace fwchooser_test;
using platform::ScriptedAnswer;

namespace {

// Runs the export dialogs modally against queued scripted answers, then checks what reached the
// global records, the settings and the nested windows. Answers are queued before Execdialog and
// taken in order: a callback that works on the open dialog, then the button that closes it.
// Callbacks copy what they read into locals, which the test compares once the dialog has returned.
// The dialogs write to program-wide records, so the fixture copies those records before each test
// and puts them back afterwards. State that the fixture does not copy is set back by the test that
// changes it.
class ExportDialogs : public FwChooserTest {
 protected:
  // ZIZIRE_DATA_DIR must be defined in the environment. The folder below it is shared by the tests
  // of this fixture and is not emptied between them; create_directories accepts a folder that
  // already exists.
  void SetUp() override {
    FwChooserTest::SetUp();
    owner_ = owner_window(0, 0, 800, 600);
    saved_ps_ = rec_postscript;
    saved_dxf_ = rec_dxf;
    saved_png_ = rec_png;
    saved_transparency_ = rec_transparency;
    saved_processing_ = rec_processing;
    saved_gml_ = rec_gml;
    saved_echelle_ = Gml_echelle;
    saved_pourcentage_ = Gml_pourcentage;
    dir_ = std::string(std::getenv("ZIZIRE_DATA_DIR")) + "/export_dialogs";
    std::filesystem::create_directories(dir_);
  }
  // The records get their copied values back, while the document name and the bitmap size callback
  // are set to fixed values, empty and null. A test that sets either of these need not clean up
  // after itself.
  void TearDown() override {
    rec_postscript = saved_ps_;
    rec_dxf = saved_dxf_;
    rec_png = saved_png_;
    rec_transparency = saved_transparency_;
    rec_processing = saved_processing_;
    rec_gml = saved_gml_;
    Gml_echelle = saved_echelle_;
    Gml_pourcentage = saved_pourcentage_;
    Nom_du_document.clear();
    obtenir_la_taille_du_bitmap = nullptr;
    FwChooserTest::TearDown();
  }
  // The high word of the WPARAM is 0, which is BN_CLICKED, so the dialog sees an ordinary button
  // click. SendMessage returns only after the handler has run, so the effect can be read on the
  // next line.
  static void clic(HWND d, int id) { SendMessageA(d, WM_COMMAND, WPARAM(id), 0); }
  // The state the dialog's check box object holds (the boxes are painted
  // by the program, not by the system's button).
  static bool coche(HWND d, int id) {
    // The cast gives null when the id has no control or one of another type, and such a control
    // then reads as unchecked.
    auto* c = dynamic_cast<Tcheckbox*>(Chercher_parmi(GetDlgItem(d, id)));
    return c && c->GetCheck();
  }
  // The buffer starts zeroed, so a control without text gives an empty string.
  static std::string texte(HWND d, int id) {
    char b[1100] = {};
    GetDlgItemTextA(d, id, b, sizeof b);
    return b;
  }
  // The default is an empty string, so a key that was never written reads the same as one stored
  // empty.
  static std::string reglage(const char* section, const std::string& cle) {
    char b[1100] = {};
    RegGetPrivateProfileString(section, cle.c_str(), "", b, sizeof b - 1);
    return b;
  }
  // The one-byte file matters only because it exists: the PostScript dialog lists remembered names
  // only when their files are on disk.
  std::string fichier(const std::string& nom) {
    const std::string p = dir_ + "/" + nom;
    io_test::ecrire_fichier(p, "x");
    return p;
  }

  HWND owner_ = nullptr;
  std::string dir_;
  Trec_PostScript saved_ps_;
  T_record_dxf saved_dxf_;
  TRec_png saved_png_;
  TIf_who_choose_Transparency saved_transparency_;
  Trec_transfert_Processing_data saved_processing_;
  Trecord_export_gml saved_gml_;
  T_gml_echelle saved_echelle_ = gml_normalise;
  std::int32_t saved_pourcentage_ = 100;
};

TEST_F(ExportDialogs, PostScriptRemembersEachNameOnceAndStoresPs) {
  const std::string a = fichier("a.ps"), b = fichier("b.ps");
  // The remembered list is a count plus keys numbered from 1. Here it holds a, b and a again,
  // three entries for two files, so the combo box must show 2.
  RegWritePrivateProfileInt("xfile", "Postscript Number of files", 3);
  RegWritePrivateProfileString("xfile", "Postscript increment_1", a.c_str());
  RegWritePrivateProfileString("xfile", "Postscript increment_2", b.c_str());
  RegWritePrivateProfileString("xfile", "Postscript increment_3", a.c_str());  // a duplicate
  RegWritePrivateProfileString("xfile", "Postscript Filename", b.c_str());
  // The leading space belongs to the key's name. With 1 stored, the dialog opens on the
  // Illustrator choice, which is why b.ps is proposed as b.ai further down.
  RegWritePrivateProfileInt("Console", " Xara", 1);
  LRESULT nombre = 0;
  std::string propose;
  // Both flags start at the opposite of the value expected, so the checks fail if the callback
  // never runs.
  bool plaques_actives = true, plaques_apres = false;
  {
    // The inner block destroys the dialog before the checks, which therefore see only what it
    // leaves behind in the record and the settings.
    TNew_Dialog_postscript dlg(nullptr);
    platform::script_answer(ScriptedAnswer::run([&](HWND d) {
      nombre = SendDlgItemMessageA(d, 1010, CB_GETCOUNT, 0, 0);
      propose = texte(d, 1010);
      plaques_actives = IsWindowEnabled(GetDlgItem(d, 1003));
      clic(d, 1000);  // unchecking "De toutes les couleurs" checks the separation
      plaques_apres = IsWindowEnabled(GetDlgItem(d, 1003));
      // Only this plate is clicked once the separation is on, so the record must come back with
      // Magenta set and Cyan clear.
      clic(d, 1003);  // the Magenta plate
    }));
    platform::script_answer(ScriptedAnswer::button(IDOK));
    EXPECT_EQ(dlg.Execdialog(owner_), IDOK);
  }
  EXPECT_EQ(nombre, 2);                    // existing files only, each once
  EXPECT_EQ(propose, dir_ + "/b.ai");      // Illustrator proposes ".ai"
  EXPECT_FALSE(plaques_actives);
  EXPECT_TRUE(plaques_apres);
  EXPECT_EQ(reglage("xfile", "Postscript Filename"), b);  // but ".ps" is stored
  // The stored list is not compacted: the duplicate is hidden in the combo box but still counts,
  // so the number stays at 3 and not 2.
  EXPECT_EQ(RegGetPrivateProfileInt("xfile", "Postscript Number of files", 0), 3);  // b was remembered already
  EXPECT_TRUE(rec_postscript.Chk_Sepa_quadri);
  EXPECT_FALSE(rec_postscript.Chk_Cyan);
  EXPECT_TRUE(rec_postscript.Chk_Magenta);
  EXPECT_TRUE(rec_postscript.Chk_Nid_hirondelle);

  // A new name is added after the last one; Cancel changes nothing.
  const std::string c = dir_ + "/c.ps";
  {
    TNew_Dialog_postscript dlg(nullptr);
    platform::script_answer(ScriptedAnswer::run([&](HWND d) {
      clic(d, 1008);  // back to ".ps"
      SetDlgItemTextA(d, 1010, c.c_str());
    }));
    platform::script_answer(ScriptedAnswer::button(IDOK));
    EXPECT_EQ(dlg.Execdialog(owner_), IDOK);
  }
  EXPECT_EQ(RegGetPrivateProfileInt("Console", " Xara", 1), 0);
  // The count goes from 3 to 4, so the new name lands in increment_4, behind the duplicate in
  // increment_3.
  EXPECT_EQ(RegGetPrivateProfileInt("xfile", "Postscript Number of files", 0), 4);
  EXPECT_EQ(reglage("xfile", "Postscript increment_4"), c);
  EXPECT_FALSE(rec_postscript.Chk_Sepa_quadri);  // "De toutes les couleurs" again at opening
  const Trec_PostScript avant = rec_postscript;
  {
    TNew_Dialog_postscript dlg(nullptr);
    bool ok_actif = true;
    platform::script_answer(ScriptedAnswer::run([&](HWND d) {
      SetDlgItemTextA(d, 1010, "");
      // A box is changed as well as the name, so that Cancel has something to discard.
      clic(d, 1006);
      ok_actif = IsWindowEnabled(GetDlgItem(d, IDOK));
    }));
    platform::script_answer(ScriptedAnswer::button(IDCANCEL));
    EXPECT_EQ(dlg.Execdialog(owner_), IDCANCEL);
    EXPECT_FALSE(ok_actif);  // no name, no OK
  }
  // Comparing the bytes covers the whole record, including fields this test does not name.
  EXPECT_EQ(std::memcmp(&avant, &rec_postscript, sizeof avant), 0);
}

TEST_F(ExportDialogs, PostScriptFileOpenElsewhereIsRefused) {
  // The second file is never created: the save dialog may return a new name. Its ".eps" ending is
  // deliberate, to show that the dialog replaces the extension.
  const std::string occupe = fichier("occupe.ps"), libre = dir_ + "/libre.eps";
  // The stream keeps the file open with exclusive sharing until the test ends, so it has to be
  // declared before the dialog runs.
  TFileStream verrou(occupe, fmOpenRead | fmShareExclusive);  // another program holds it
  std::string apres_occupe, apres_libre, message;
  TNew_Dialog_postscript dlg(nullptr);
  // The answers in the order the nested modal calls take them: the user's
  // clicks, the save dialog, the error box and its OK, the save dialog again.
  platform::script_answer(ScriptedAnswer::run([&](HWND d) {
    // This click returns only when the nested save dialog and the error box have closed, so the
    // field read on the next line already shows the outcome.
    clic(d, 1009);
    apres_occupe = texte(d, 1010);
    clic(d, 1009);
    apres_libre = texte(d, 1010);
  }));
  platform::script_answer(ScriptedAnswer::file(occupe));
  platform::script_answer(ScriptedAnswer::run([&](HWND boite) {
    char b[512] = {};
    // The window text of a message box is its caption, so what is compared later is the title and
    // not the error's wording.
    GetWindowTextA(boite, b, sizeof b);
    message = b;
  }));
  platform::script_answer(ScriptedAnswer::button(IDOK));
  platform::script_answer(ScriptedAnswer::file(libre));
  platform::script_answer(ScriptedAnswer::button(IDCANCEL));
  EXPECT_EQ(dlg.Execdialog(owner_), IDCANCEL);
  EXPECT_EQ(message, "Zorid-Rozo");  // the error box came up
  EXPECT_EQ(apres_occupe, "");
  EXPECT_EQ(apres_libre, dir_ + "/libre.ps");  // the extension follows the Illustrator box (off)
  EXPECT_TRUE(platform::modal_failures().empty());
}

TEST_F(ExportDialogs, DxfTransfersOnOkOnly) {
  rec_dxf = {-1, 0, 0};
  // Cancel goes first because it must leave the record at -1 and 0, which is then the starting
  // point of the OK pass. There the two clicks turn the values into 0 and -1, so checked is stored
  // as -1 and not 1.
  for (const int bouton : {IDCANCEL, IDOK}) {
    TDXFDialog dlg(nullptr);
    platform::script_answer(ScriptedAnswer::run([&](HWND d) {
      clic(d, 100);
      clic(d, 102);
    }));
    platform::script_answer(ScriptedAnswer::button(bouton));
    EXPECT_EQ(dlg.Execdialog(owner_), bouton);
    EXPECT_EQ(rec_dxf.bool_exporter_autocad, bouton == IDOK ? 0 : -1);
    EXPECT_EQ(rec_dxf.Conserver_les_uniter_des_vecteurs_exporter_en_nombre_entier, bouton == IDOK ? -1 : 0);
  }
  // The setting is cleared first, so the 1 read afterwards can only come from the finalization.
  // The record holds -1 for a checked box; the settings hold 1.
  RegWritePrivateProfileInt("Attributs", "Conserver_les_uniter_des_vecteurs_exporter_en_nombre_entier_en_dxf", 0);
  dxf_options_finalization();  // the third box goes back to the settings at the end (the shell calls it)
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Conserver_les_uniter_des_vecteurs_exporter_en_nombre_entier_en_dxf",
                                    0),
            1);
}

// A drawing not yet saved has a bare name: the PostScript dialog proposes
// it in the user's documents folder, not on a drive letter.
TEST_F(ExportDialogs, PostScriptProposesABareNameInTheDocumentsFolder) {
  const test_support::TempDocumentsFolder documents;
  // The name has no folder, so the dialog must supply one: "plan.ato" becomes the documents folder
  // followed by "/plan.ps".
  Nom_du_document = "plan.ato";
  std::string propose;
  {
    TNew_Dialog_postscript dlg(nullptr);
    platform::script_answer(ScriptedAnswer::run([&](HWND d) { propose = texte(d, 1010); }));
    platform::script_answer(ScriptedAnswer::button(IDCANCEL));
    dlg.Execdialog(owner_);
  }
  EXPECT_EQ(propose, documents.path() + "/plan.ps");
}

TEST_F(ExportDialogs, SvgNameStoredWithItsExtension) {
  // With a full path the folder is kept and only the extension changes, from plan.ato to plan.svg.
  Nom_du_document = dir_ + "/plan.ato";
  std::string propose;
  {
    TSVGDialog dlg(nullptr);
    platform::script_answer(ScriptedAnswer::run([&](HWND d) {
      propose = texte(d, 1010);
      SetDlgItemTextA(d, 100, "7");
    }));
    platform::script_answer(ScriptedAnswer::button(IDOK));
    EXPECT_EQ(dlg.Execdialog(owner_), IDOK);
  }
  EXPECT_EQ(propose, dir_ + "/plan.svg");
  EXPECT_EQ(rec_svg.k_coefficient_epaisseur_svg, 7);
  EXPECT_EQ(reglage("xfile", "InkScape Filename"), dir_ + "/plan.svg");
  // This is the first name remembered for the format, so it takes number 1.
  EXPECT_EQ(reglage("xfile", "InkScape increment_1"), dir_ + "/plan.svg");
  const TStringList* liste = rec_svg.combo_svg_name;  // read by value: the record is packed
  EXPECT_EQ(liste, nullptr);                          // the dialog's list went with it
  // The fixture does not copy rec_svg, so the coefficient is put back by hand for the tests that
  // follow.
  rec_svg.k_coefficient_epaisseur_svg = 1;
}

TEST_F(ExportDialogs, PngZoomStopsAt2000AndSizeFollows) {
  // Stands in for the drawing: 100 by 50 at full size. The zoom arrives as a factor and not as a
  // percentage, so 100 % is 1 and 2000 % is 20.
  obtenir_la_taille_du_bitmap = [](HWND, TPoint& taille, double zoom) {
    taille = {std::int32_t(100 * zoom), std::int32_t(50 * zoom)};
    return true;
  };
  // The horizontal resolution is seeded and never edited, while the vertical one is typed below;
  // OK must keep the 300 and store the 45.
  RegWritePrivateProfileInt("Zorid-draw", "Export resolution horizontale", 300);
  std::string zoom, x, y, x_apres;
  bool selection_active = true;
  {
    TPNGDialog dlg(nullptr, false, "/tmp/sortie.png");
    platform::script_answer(ScriptedAnswer::run([&](HWND d) {
      x = texte(d, 1001);
      y = texte(d, 1002);
      selection_active = IsWindowEnabled(GetDlgItem(d, 100));
      SetDlgItemTextA(d, 1000, "2500");
      // The limit is applied by a timed check and not at the moment of typing. Moving the clock by
      // hand lets the check fall due without a real wait, and the next answer reads the result.
      platform::advance_clock(110);  // the watch on the zoom field
    }));
    platform::script_answer(ScriptedAnswer::run([&](HWND d) {
      zoom = texte(d, 1000);
      x_apres = texte(d, 1001);
      SetDlgItemTextA(d, 1010, "45");
    }));
    platform::script_answer(ScriptedAnswer::button(IDOK));
    EXPECT_EQ(dlg.Execdialog(owner_), IDOK);
  }
  EXPECT_EQ(x, "100");
  EXPECT_EQ(y, "50");
  EXPECT_FALSE(selection_active);
  EXPECT_EQ(zoom, "2000");
  // The width follows the corrected zoom and not the typed one: 100 x 20 = 2000, where 2500 %
  // would have given 2500.
  EXPECT_EQ(x_apres, "2000");
  EXPECT_EQ(rec_png.num_edit_appliquer_un_facteur_de_zoom, 2000);
  EXPECT_TRUE(rec_png.Exporter_tout_le_document);
  EXPECT_STREQ(rec_png.string_filename, "/tmp/sortie.png");
  EXPECT_EQ(RegGetPrivateProfileInt("Zorid-draw", "Export resolution horizontale", 0), 300);
  EXPECT_EQ(RegGetPrivateProfileInt("Zorid-draw", "Export resolution verticale", 0), 45);
}

TEST_F(ExportDialogs, PngProportionAndRatioText) {
  obtenir_la_taille_du_bitmap = [](HWND, TPoint& taille, double zoom) {
    taille = {std::int32_t(1000 * zoom), std::int32_t(81 * zoom)};
    return true;
  };
  // Fixes the factor at 1, so the size callback gives exactly 1000 by 81 whatever zoom the record
  // held.
  rec_png.num_edit_appliquer_un_facteur_de_zoom = 100;
  std::string vertical, ratio;
  {
    TPNGDialog dlg(nullptr, false, "/tmp/sortie.png");
    platform::script_answer(ScriptedAnswer::run([&](HWND d) {
      clic(d, 1008);
      // The horizontal value has to be in place before the proportion box is clicked, since the
      // vertical one is worked out from it.
      SetDlgItemTextA(d, 1009, "300");
      clic(d, 1011);  // "Proportion de x/y"
      vertical = texte(d, 1010);
      ratio = texte(d, 1030);
    }));
    platform::script_answer(ScriptedAnswer::button(IDCANCEL));
    dlg.Execdialog(owner_);
  }
  // 81 / 1000 x 300 = 24.3; the ratio keeps five significant digits.
  EXPECT_EQ(vertical, "24");
  // 1000 / 81 = 12.345679, cut to five significant digits as 12.346 and then written with four
  // decimals, hence the final 0.
  EXPECT_EQ(ratio, "Ratio = 12.3460 - 8.8889 %");
}

TEST_F(ExportDialogs, ProcessingAndGmlTakeTheNameAndTheChoice) {
  {
    TProcessingDialog dlg(nullptr, "/tmp/croquis.pde");
    std::string nom;
    platform::script_answer(ScriptedAnswer::run([&](HWND d) {
      nom = texte(d, 1003);
      clic(d, 1002);
    }));
    platform::script_answer(ScriptedAnswer::button(IDOK));
    EXPECT_EQ(dlg.Execdialog(owner_), IDOK);
    EXPECT_EQ(nom, "/tmp/croquis.pde");
  }
  EXPECT_FALSE(rec_processing.Un_traitement_sous_forme_d_instructions);
  EXPECT_TRUE(Processing_tableau_de_vecteurs);
  // The fixture restores the record but not these two globals, so they are put back here.
  Processing_tableau_de_vecteurs = false;
  Processing_sous_forme_d_instructions = true;
  {
    // First pass, with Cancel: the click and the typed 250 must leave the record unchecked and at
    // "100". The next block repeats the same actions with OK.
    TExport_graphity_Aime_elle dlg(nullptr, "/tmp/trait.gml");
    platform::script_answer(ScriptedAnswer::run([&](HWND d) {
      clic(d, 1004);
      SetDlgItemTextA(d, 1002, "250");
    }));
    platform::script_answer(ScriptedAnswer::button(IDCANCEL));
    EXPECT_EQ(dlg.Execdialog(owner_), IDCANCEL);
  }
  EXPECT_FALSE(rec_gml.check_Avec_des_uniter_en_mm);
  EXPECT_STREQ(rec_gml.edit_rapport_d_echelle, "100");
  {
    TExport_graphity_Aime_elle dlg(nullptr, "/tmp/trait.gml");
    platform::script_answer(ScriptedAnswer::run([&](HWND d) {
      clic(d, 1004);
      SetDlgItemTextA(d, 1002, "250");
    }));
    platform::script_answer(ScriptedAnswer::button(IDOK));
    EXPECT_EQ(dlg.Execdialog(owner_), IDOK);
  }
  EXPECT_TRUE(rec_gml.check_Avec_des_uniter_en_mm);
  EXPECT_STREQ(rec_gml.edit_rapport_d_echelle, "250");
  EXPECT_STREQ(rec_gml.edit_gml_file_name, "/tmp/trait.gml");
  // The point writers scale as the boxes say: a box checked beside the
  // unit box (which starts checked) wins, the later boxes first.
  EXPECT_EQ(Gml_echelle, gml_millimetre);
  EXPECT_EQ(Gml_pourcentage, 250);
  // One run of the GML dialog: the boxes to click, the ratio to type, then the scale, the
  // percentage and the written coordinate expected from them.
  struct Cas {
    std::vector<int> clics;
    const char* rapport;
    T_gml_echelle echelle;
    std::int32_t pourcentage;
    const char* x;  // the text of 1500 twips
  };
  // The last column for x = 1500: in twips it is written unchanged, although 250 is stored; at a
  // ratio of 40 it is 1500 x 40 / 100 = 600; normalised it is 1500 / 10000 = 0.15. A ratio that is
  // not a number, "x", leaves the percentage at 100.
  const std::vector<Cas> cas = {
      {{1004, 1003}, "250", gml_twips, 250, "1500"},
      {{1003, 1001}, "40", gml_ratio, 40, "600.0000"},
      {{1001}, "x", gml_normalise, 100, "0.1500"},
  };
  for (const Cas& c : cas) {
    TExport_graphity_Aime_elle dlg(nullptr, "/tmp/trait.gml");
    platform::script_answer(ScriptedAnswer::run([&](HWND d) {
      for (int id : c.clics) clic(d, id);
      SetDlgItemTextA(d, 1002, c.rapport);
    }));
    platform::script_answer(ScriptedAnswer::button(IDOK));
    EXPECT_EQ(dlg.Execdialog(owner_), IDOK);
    EXPECT_EQ(Gml_echelle, c.echelle) << c.rapport;
    EXPECT_EQ(Gml_pourcentage, c.pourcentage) << c.rapport;
    TMemoryStream m;
    // The factor 1 / 10000 shows only in the normalised text; the twips and ratio cases ignore it.
    exporter_ce_point_graphity_aime_elle(&m, TPoint{1500, 0}, 1.0 / 10000);
    // The stream's memory is not null-terminated, so the string is built from the pointer and the
    // size.
    const std::string t(static_cast<const char*>(m.Memory()), std::size_t(m.Size()));
    EXPECT_NE(t.find(std::string("<x>") + c.x + "</x>"), std::string::npos) << t;
  }
}

TEST_F(ExportDialogs, NebulaBoxesExcludeEachOther) {
  rec_transparency.check_transparent = 0;
  rec_transparency.translator.Position = 30;
  std::string pourcent;
  // Each flag starts at the opposite of what is expected, so an unrun callback cannot pass the
  // checks.
  bool feuille_seule = false, apres_sablier[3] = {true, true, true}, fond_cache = false, feuille_603 = false, barre_cachee = false;
  {
    TD_Dial_Transparency dlg(nullptr, 0);
    platform::script_answer(ScriptedAnswer::run([&](HWND d) {
      pourcent = texte(d, 99);
      fond_cache = !IsWindowVisible(GetDlgItem(d, 500));
      barre_cachee = !IsWindowVisible(GetDlgItem(d, 200));
      clic(d, 607);
      clic(d, 602);  // the leaf clears the triangle
      // Both halves are needed: the leaf must be on as well as the triangle off, since boxes that
      // were all off would satisfy the second half alone.
      feuille_seule = coche(d, 602) && !coche(d, 607);
      // Control 603 has to be shown yet disabled, which is why visibility and enabling are tested
      // separately.
      feuille_603 = IsWindowVisible(GetDlgItem(d, 603)) && !IsWindowEnabled(GetDlgItem(d, 603));
      clic(d, 606);
      clic(d, 605);  // the hourglass clears triangle, leaf and square
      apres_sablier[0] = coche(d, 607);
      apres_sablier[1] = coche(d, 602);
      apres_sablier[2] = coche(d, 606);
    }));
    platform::script_answer(ScriptedAnswer::button(IDOK));
    EXPECT_EQ(dlg.Execdialog(owner_), IDOK);
  }
  EXPECT_EQ(pourcent, "30%");
  EXPECT_TRUE(fond_cache);
  EXPECT_TRUE(barre_cachee);
  EXPECT_TRUE(feuille_seule);
  EXPECT_TRUE(feuille_603);
  EXPECT_FALSE(apres_sablier[0]);
  EXPECT_FALSE(apres_sablier[1]);
  EXPECT_FALSE(apres_sablier[2]);
  EXPECT_TRUE(rec_transparency.formes_non_inscrites_dans_le_cercle_Sablier);
  EXPECT_FALSE(rec_transparency.check_en_forme_de_feuille);
  // The record receives the label's text along with the boxes, and the slider position of 30 is
  // kept there as "30%".
  EXPECT_STREQ(rec_transparency.static_indiquer_pourcentage, "30%");
}

}  // namespace
