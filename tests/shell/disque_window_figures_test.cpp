// The drawing window's figure commands sent by id: dimension and end
// marks, line and spline effects, progressive strokes, the spiral dialog,
// node marks, a named colour, generated figures, the comet, the
// delimitation frame, the selection by colour and the picture's file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "view/disque_window_figures_fixture.h"
#include "foundation/kv_ini.h"      // afficher_les_points_de_controles
#include "foundation/relation.h"    // _10mm_to_log_pouce
#include "foundation/uregedit.h"
#include "framework/lec_color.h"    // Recherche_couleur_plus_proche
#include "model/comete.h"
#include "model/font_ob2.h"  // ligneNode: a node's crosses
#include "model/tforme_textes.h"
#include "model/index_color.h"
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "platform/system/process.h"  // launch_log
#include "platform/win/controls.h"    // BST_CHECKED
#include "platform/vcl/graphics.h"    // TBitmap
#include "model/disque_window_base_globals.h"  // afficher_points_en_diagonales
#include "view/disque_window_etage.h"
#include "support/canvas.h"       // Toile: the crosses drawn
#include "support/temp_folder.h"  // TempFolder
#include "foundation/trace_log.h"   // obtenir_le_dossier_des_traces_logiques
#include "foundation/u_date.h"      // date_to_pchar_inverser_yyyy_mm_dd
#include "platform/system/paths.h"  // to_linux_path

namespace {

using figures::ScriptedAnswer;

// Sends figure commands by id to a drawing window and checks the shapes, the selection, the stored
// settings and the undo labels they leave. A test builds shapes in the active layer, selects them
// by index, sends the id through commande, then compares the layer's count and the step counter
// with values read beforehand. Commands that open a dialog need their scripted answers queued
// before the command is sent. Preferences, the page size record and the glyph converter are
// globals shared with the code under test, so tests set them first and several put them back
// afterwards.
class Figures : public figures::FiguresTest {};

// ---- dimension marks, end marks, line effects --------------------------------------------

TEST_F(Figures, MarkCommandsSetTheEndsOfSelectedPathsOnly) {
  // One row is the state expected after a single command. The switches are LongBool, so -1 means
  // on and 0 means off, and the comparisons are against those exact values.
  struct Attendu {
    std::int32_t id;
    const char* label;
    std::int32_t debut, fin;
    LongBool ferme, colore, incurver, multiligne;
    std::int32_t taille;  // cota_taille, tenths of a mm; -1 unchanged
  };
  // Before each command: debut 5, fin 6, all switches off, size 1234.
  const Attendu cas[] = {
      {9024, "La cotation", 5, 6, -1, -1, -1, 0, -1},
      {9023, "La cotation", 5, 6, 0, 0, 0, -1, -1},
      {767, "La cotation", 0, 1, 0, 0, 0, 0, 80},
      {768, "La cotation", 0, 1, -1, 0, 0, 0, 80},
      {769, "La cotation", 0, 1, -1, -1, -1, 0, 80},
      {770, "La cotation", 1, 0, 0, 0, 0, 0, 80},
      {772, "La cotation", 1, 0, -1, -1, -1, 0, 80},
      {774, "La cotation", 1, 1, -1, 0, 0, 0, 80},
      {775, "La cotation", 1, 1, -1, -1, -1, 0, 80},
      {64, "Aucun effet sur les splines", 0, 0, 0, 0, 0, 0, -1},
      {65, "La cotation", 0, 11, 0, 0, 0, 0, 88},
      {66, "Une épaisseur spline", 0, 13, 0, 0, 0, 0, 88},
      {67, "Une flèche double", 11, 11, 0, 0, 0, 0, 88},
  };
  for (const Attendu& a : cas) {
    SCOPED_TRACE(a.id);
    // Each row gets a fresh window, because the table's expectations hold only from the starting
    // state set below; marks, selection or steps left by the previous id would otherwise leak into
    // the next row.
    TearDown();
    SetUp();
    Tforme_dessin* d = chemin(0, 0, {{1000, 0}, {1000, 800}});
    // The marks start from values that no row expects as a new result: an end of 5 or 6 afterwards
    // means the command left it alone, as for 9023 and 9024.
    d->cotation = T_forme_cotation{};
    d->cotation.debut = 5;
    d->cotation.fin = 6;
    d->cotation.cota_taille = 1234;
    d->cotation.cota_angle = 3;
    // Starting from a ribbon stroke makes the reset visible: ids 64 to 67 must bring the mode back
    // to TDM_Ligne, while the dimension commands must leave the ribbon in place.
    d->mode_tracer = TDM_rubalise;
    // A selected point array that is not a path keeps its marks.
    calque().metalist::insert(document::carre(0, 0, 500));
    // The path is shape 0 and the square shape 1, so the command meets a mixed selection and has
    // to pick out the path.
    calque().addindex(1);
    EXPECT_TRUE(TDisque_window::Est_une_commande_geree(a.id));
    commande(a.id);
    EXPECT_EQ(dernier_pas(), a.label);
    EXPECT_EQ(d->cotation.debut, a.debut);
    EXPECT_EQ(d->cotation.fin, a.fin);
    EXPECT_EQ(d->cotation.bool_check_ferme, a.ferme);
    EXPECT_EQ(d->cotation.bool_check_colore, a.colore);
    EXPECT_EQ(d->cotation.bool_check_incurver, a.incurver);
    EXPECT_EQ(d->cotation.bool_check_multiligne, a.multiligne);
    // A row's size of 80 tenths is 8 mm and is compared after conversion to logical units; -1
    // expects the raw 1234 to have survived.
    EXPECT_EQ(d->cotation.cota_taille, a.taille < 0 ? 1234 : _10mm_to_log_pouce(a.taille));
    if (a.id >= 767 && a.id <= 775) {
      EXPECT_EQ(d->cotation.cota_angle, 16);
    }
    // The line effects put the stroke back to a plain line.
    EXPECT_EQ(d->mode_tracer, a.id <= 67 ? TDM_Ligne : TDM_rubalise);
  }
}

// "Sur tous les segments" on a path without dimension ends (a rectangle
// just drawn) gives it arrows at both ends of every segment: the marks set
// alone showed nothing, the step recorded all the same.
TEST_F(Figures, DimensionsOnAllSegmentsOfAPathWithoutEndsShow) {
  Tforme_dessin* d = chemin(0, 0, {{1000, 0}, {1000, 800}, {0, 800}, {0, 0}});
  // Blank marks are the case that matters here: when the ends are already set, as in the 9023 row
  // above, the same command keeps them and leaves the size alone.
  d->cotation = T_forme_cotation{};
  const std::int32_t avant = pas();
  commande(9023);
  EXPECT_EQ(pas(), avant + 1);
  EXPECT_EQ(dernier_pas(), "La cotation");
  EXPECT_EQ(d->cotation.bool_check_multiligne, -1);
  EXPECT_EQ(d->cotation.debut, 1);
  EXPECT_EQ(d->cotation.fin, 1);
  EXPECT_EQ(d->cotation.cota_taille, _10mm_to_log_pouce(80));
  EXPECT_EQ(d->cotation.cota_angle, 16);
}

// The selected square is not a path, and the one path in the layer is created outside the
// selection. None of the eight commands may then add a step, so undo does not collect entries that
// change nothing.
TEST_F(Figures, MarkCommandsWithoutASelectedPathRecordNothing) {
  calque().metalist::insert(document::carre(0, 0, 500));
  calque().addindex(0);
  chemin(0, 0, {{10, 10}}, false);
  const std::int32_t avant = pas();
  for (std::int32_t id : {9024, 9023, 767, 771, 64, 65, 66, 67}) commande(id);
  EXPECT_EQ(pas(), avant);
}

// The preview and the command apply the same effect but differ in the record. The preview returns
// whether it handled the id: 633 is accepted, while 812 is refused although it works as a command.
TEST_F(Figures, SplineEffectsRecordOrOnlyPreviewFromTheMenu) {
  Tforme_dessin* d = chemin(0, 0, {{1000, 0}, {1000, 800}});
  // Both ends start at 1 so that the preview's clearing of the end mark to 0 can be seen.
  d->cotation.debut = d->cotation.fin = 1;
  const std::int32_t avant = pas();
  // The menu's preview changes the shapes but records no step.
  EXPECT_TRUE(fenetre->Apercu_d_un_effet_spline(633));
  EXPECT_EQ(d->mode_tracer, TDM_rubalise);
  EXPECT_EQ(d->cotation.fin, 0);
  EXPECT_EQ(pas(), avant);
  EXPECT_FALSE(fenetre->Apercu_d_un_effet_spline(812));

  struct Cas {
    std::int32_t id;
    TDM_Tracer mode;
    const char* label;
  };
  for (const Cas& c : {Cas{633, TDM_rubalise, "L'affichage en rubalise"}, Cas{10346, TDM_Epaissir, "Effets sur les splines"},
                       Cas{10345, TDM_Empennage, "Effets sur les splines"}, Cas{812, TDM_Flecher, "Effets sur les splines"},
                       Cas{10620, TDM_Flecher_rigide, "Effets sur les splines"}}) {
    SCOPED_TRACE(c.id);
    commande(c.id);
    EXPECT_EQ(d->mode_tracer, c.mode);
    EXPECT_EQ(dernier_pas(), c.label);
  }
  // Five commands give five steps. The count is taken from before the preview, so a step recorded
  // by the preview would show up here as a sixth.
  EXPECT_EQ(pas(), avant + 5);
}

TEST_F(Figures, ProgressiveStrokesSelectTheNewPaths) {
  // Nothing selected: the tapering stroke still records its step, the
  // widening one does not.
  const std::int32_t avant = pas();
  commande(804);
  EXPECT_EQ(pas(), avant);
  commande(805);
  EXPECT_EQ(pas(), avant + 1);
  EXPECT_EQ(dernier_pas(), "Effets sur les splines");

  // A curved path: straight ones have no point arrays and make nothing.
  Tforme_dessin* d = chemin(0, 0, {{1000, 0}});
  // The added splines make the path curved, and calcul must run after them to build listtabpt,
  // which the strokes are made from.
  d->elements->add_spline(1000, 800);
  d->elements->add_spline(2000, 800);
  d->calcul();
  ASSERT_TRUE(d->listtabpt);
  d->epaisseur = 40;
  d->epaisseur_seconde = 200;
  d->couleur_pinceau = 0x00FF00;
  const std::int32_t n0 = calque().count();
  commande(804);
  ASSERT_GT(calque().count(), n0 + 2);
  auto* premiere = dynamic_cast<Tforme_dessin*>(calque().forme(n0));
  ASSERT_NE(premiere, nullptr);
  // Inverting works on the 24 colour bits: 0xFFFFFF minus the pen's 0x00FF00 gives 0xFF00FF.
  EXPECT_EQ(premiere->couleur_pinceau, 0xFF00FFu) << "the pen colour inverted";
  std::vector<std::int32_t> nouveaux;
  // The selection is listed from the highest index down, so the expected list is built backwards
  // from the last new path to n0. The source path is absent from it, since the new paths replace
  // the selection.
  for (std::int32_t i = calque().count() - 1; i >= n0; --i) nouveaux.push_back(i);
  EXPECT_EQ(selection(), nouveaux);
  EXPECT_EQ(dernier_pas(), "Effets sur les splines");
}

TEST_F(Figures, TheSpiralDialogStartsFromItsDefaultsEveryTime) {
  // The construction segment the spiral grows on.
  chemin(1000, 1000, {{4000, 0}});
  // These strings are filled by reference while commande(852) runs the dialog, so they must be
  // declared outside the scripted answer and read only after the command returns.
  std::string nombre, quarts;
  platform::script_answer(ScriptedAnswer::run([&](HWND d) {
    char b[16] = {};
    GetDlgItemTextA(d, 200, b, sizeof b);
    nombre = b;
    GetDlgItemTextA(d, 201, b, sizeof b);
    quarts = b;
    // The first answer changes the form and the second presses OK. Five replaces the proposed 32,
    // and the click on control 302 switches the shapes from circles to squares.
    SetDlgItemTextA(d, 200, "5");
    SendMessageA(GetDlgItem(d, 302), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    SendMessageA(GetDlgItem(d, 302), WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
  }));
  platform::script_answer(ScriptedAnswer::button(IDOK));
  std::int32_t n0 = calque().count();
  commande(852);
  EXPECT_EQ(nombre, "32");
  EXPECT_EQ(quarts, "4");
  ASSERT_EQ(calque().count(), n0 + 5);
  // A shape counts as a circle when its node 1 is a cercleNode. A shape that is not a
  // Tforme_dessin gives false rather than a null access.
  auto cercle = [&](std::int32_t i) {
    auto* f = dynamic_cast<Tforme_dessin*>(calque().forme(i));
    return f != nullptr && dynamic_cast<cercleNode*>(f->elements->noeud(1)) != nullptr;
  };
  EXPECT_FALSE(cercle(n0)) << "squares";
  EXPECT_EQ(dernier_pas(), "La spirale");

  // Straight OK: the defaults again, 32 circles.
  calque().vide_selection();
  // The construction segment is shape 0 and must be the sole selection again before the second
  // spiral. The result of 32 circles shows that the 5 and the squares of the first run were not
  // remembered.
  calque().addindex(0);
  platform::script_answer(ScriptedAnswer::button(IDOK));
  n0 = calque().count();
  commande(852);
  ASSERT_EQ(calque().count(), n0 + 32);
  EXPECT_TRUE(cercle(n0));

  // Cancelling must leave both the layer and the step counter as they were.
  platform::script_answer(ScriptedAnswer::button(IDCANCEL));
  const std::int32_t avant = pas();
  n0 = calque().count();
  commande(852);
  EXPECT_EQ(calque().count(), n0);
  EXPECT_EQ(pas(), avant);
}

// ---- node marks and a named colour ----------------------------------------------------------

TEST_F(Figures, NodeMarkCommandsKeepTheirSettings) {
  const char* kEpaisseur = "Epaisseur Croix Brodelin des fer \u00e0 repasser";
  std::string propose;
  auto repondre = [&](const char* reponse) {
    // The answer runs after repondre has returned, so reponse is captured by value; the pointer
    // stays good because the callers pass string literals. The proposed text is captured by
    // reference to bring it back to the test.
    platform::script_answer(ScriptedAnswer::run([&propose, reponse](HWND d) {
      char b[32] = {};
      GetDlgItemTextA(d, 101, b, sizeof b);
      propose = b;
      SetDlgItemTextA(d, 101, reponse);
    }));
    platform::script_answer(ScriptedAnswer::button(IDOK));
  };
  afficher_points_en_diagonales = false;
  repondre("7");
  commande(10276);
  EXPECT_EQ(propose, "50");
  EXPECT_TRUE(afficher_points_en_diagonales);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", kEpaisseur, 1), 7);
  // A reply that is not a number must not overwrite the stored thickness: the dialog proposes the
  // 7 saved before, and 7 is still stored afterwards.
  repondre("sept");
  commande(10276);
  EXPECT_EQ(propose, "7");
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", kEpaisseur, 1), 7);

  // The test works from whichever state the switch is in. On is stored as 8 and off as 0, and
  // toggling twice restores the starting state in the store as well.
  const bool avant = TDisque_window_base::Extremites_rondes();
  commande(10277);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Croix d'interdit des fers bouts ronds", -1), avant ? 0 : 8);
  commande(10277);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Croix d'interdit des fers bouts ronds", -1), avant ? 8 : 0);

  // The control points start opposite to the round-ends state, so one flip brings them to avant.
  // Checking the round ends too shows that 10317 does not touch that switch.
  afficher_les_points_de_controles = !avant;
  commande(10317);
  EXPECT_EQ(TDisque_window_base::Extremites_rondes(), avant);
  EXPECT_EQ(afficher_les_points_de_controles, avant);
}

// The crosses at the nodes end as the round-ends switch says, which the
// crosses' animation turns 64 times without storing it: the store saying
// otherwise (as it does through the animation) does not change them.
TEST_F(Figures, TheNodeCrossesEndAsTheRoundEndsSwitchSaysNotAsStored) {
  const char* kBoutsRonds = "Croix d'interdit des fers bouts ronds";
  const char* kEpaisseur = "Epaisseur Croix Brodelin des fer \u00e0 repasser";
  // The thickness and the point size are shared settings, so they are saved here and written back
  // at the end.
  const std::int32_t epaisseur_avant = RegGetPrivateProfileInt("Attributs", kEpaisseur, 1);
  const std::int32_t taille_avant = trec_pref.edit_taille_point_controle;
  RegWritePrivateProfileInt("Attributs", kEpaisseur, 12);
  trec_pref.edit_taille_point_controle = 10;
  // A diagonal cross of a node at (50, 50) from (40, 40) to (60, 60), 12
  // pixels thick: (36, 36) lies inside a round end and beyond a square one.
  auto bout_rond = [] {
    // The thickness of 12 gives a round end a radius of 6. From the end (40, 40) to (36, 36) is
    // about 5.66 pixels, just inside it, while a line cut off at (40, 40) leaves that pixel white.
    // Changing the thickness or the point size above moves this probe off its target.
    test_support::Toile t(100, 100, {.gdiplus = test_support::ToileOptions::GdiPlus::net});
    ligneNode(50, 50).croix_diagonales(nullptr, t.g(), 0, 0, 1);
    EXPECT_NE(t.at(50, 50), 0xFFFFFFu) << "the cross is drawn";
    return t.at(36, 36) != 0xFFFFFFu;
  };
  // The command is a toggle, so it is sent only when the switch is on; the assertion then
  // guarantees the off state that the rest of the test counts from.
  if (TDisque_window_base::Extremites_rondes()) commande(10277);
  ASSERT_FALSE(TDisque_window_base::Extremites_rondes());
  EXPECT_FALSE(bout_rond());
  commande(10277);
  ASSERT_TRUE(TDisque_window_base::Extremites_rondes());
  EXPECT_TRUE(bout_rond());
  // The store now says off while the switch is on, and the later write of 8 sets up the opposite
  // conflict. Testing both directions rules out drawing code that reads the stored value.
  RegWritePrivateProfileInt("Attributs", kBoutsRonds, 0);
  EXPECT_TRUE(bout_rond()) << "the switch is on";
  commande(10277);
  RegWritePrivateProfileInt("Attributs", kBoutsRonds, 8);
  EXPECT_FALSE(bout_rond()) << "the switch is off";
  RegWritePrivateProfileInt("Attributs", kBoutsRonds, 0);
  RegWritePrivateProfileInt("Attributs", kEpaisseur, epaisseur_avant);
  trec_pref.edit_taille_point_controle = taille_avant;
}

TEST_F(Figures, ANamedColourFillsAndClosesOrWithShiftOnlyRecoloursPens) {
  Tforme_dessin* ouvert = chemin(0, 0, {{1000, 0}, {1000, 800}});
  calque().metalist::insert(document::carre(0, 0, 500));
  calque().addindex(1);
  bool maj = true;
  // The key test below is a lambda without captures, so it can reach the local flag only through a
  // static pointer. Changing maj then acts as pressing or releasing Shift between the two calls.
  static bool* touche = nullptr;
  touche = &maj;
  fenetre->touche_maj = [] { return *touche; };
  // With Shift held, the pens of the path and of the square both change, but the fill stays as it
  // was and the open path is not closed.
  fenetre->Set_couleur(0x0000FF);
  EXPECT_EQ(ouvert->couleur_pinceau, 0x0000FFu);
  EXPECT_NE(ouvert->brush1.lbColor, 0x0000FFu);
  EXPECT_FALSE(ouvert->is_fermer());
  EXPECT_EQ(calque().forme(1)->couleur_pinceau, 0x0000FFu);

  maj = false;
  // Without Shift the colour goes into the fill, which closes the path, and it also becomes the
  // window's current brush for later shapes.
  fenetre->Set_couleur(0x00FF00);
  EXPECT_EQ(ouvert->brush1.lbColor, 0x00FF00u);
  EXPECT_TRUE(ouvert->is_fermer());
  EXPECT_EQ(calque().forme(1)->brush1.lbColor, 0x00FF00u);
  EXPECT_EQ(brosse_courante.lbColor, 0x00FF00u);
  EXPECT_TRUE(fenetre->Is_Dirty);
}

TEST_F(Figures, TheDocumentSizeRecordGivesThePageItsSizeOrientationAndColours) {
  struct Cas {
    TIndex_Taille_doc format;
    bool portrait;
    T2DPOINT page;
  };
  // No printer is installed: the printer's format keeps the record's size.
  for (const Cas& c : {Cas{TITD_A4, true, {11906, 16838}}, Cas{TITD_A4, false, {16838, 11906}},
                       Cas{TITD_imprimante, true, {11906, 16838}}}) {
    // The trace number joins format and orientation, so a failure tells the two A4 cases apart.
    SCOPED_TRACE(int(c.format) * 10 + c.portrait);
    Trec_Taille_doc& R = Rec_Taille_doc_partage;
    // The record's size is given upright in all three cases. The landscape case must therefore
    // come out swapped, 16838 wide by 11906 high, from the orientation flag alone.
    R.taille_ecran = {11906, 16838};
    R.orientation_portrait = c.portrait ? -1 : 0;
    R.index_radio_taille_page = c.format;
    R.couleur = 0x00FFFF;
    R.couleur_cadre_externe = 0x404040;
    R.cadre_color = 0x0000FF;
    R.check_ne_pas_afficher_le_cadre = -1;
    // The shared record is only an input until this call, which works out the page size and copies
    // the settings into the window's own record.
    fenetre->Affecter_la_taille_dela_page_couleur();
    EXPECT_EQ(TDisque_window_base::largeur_page(), c.page.x);
    EXPECT_EQ(TDisque_window_base::hauteur_page(), c.page.y);
    const Trec_Taille_doc& w = fenetre->rec_Taille_doc;
    EXPECT_EQ(w.index_radio_taille_page, c.format);
    EXPECT_EQ(w.couleur, 0x00FFFFu);
    EXPECT_EQ(w.couleur_cadre_externe, 0x404040u);
    EXPECT_EQ(w.cadre_color, 0x0000FFu);
    EXPECT_EQ(w.check_ne_pas_afficher_le_cadre, -1);
  }
}

// ---- generated figures ----------------------------------------------------------------------

TEST_F(Figures, GeneratedFiguresAddTheirShapesAndSteps) {
  const std::int32_t n0 = calque().count();
  commande(9985);
  EXPECT_EQ(calque().count(), n0 + 1001);
  EXPECT_EQ(dernier_pas(), "Le champ de rayon");

  // The answer decides the number of rings: Yes gives four and No gives three, at 360 discs a
  // ring, so 1440 or 1080 new shapes.
  for (const auto& [reponse, disques] : {std::pair{IDYES, 4 * 360}, std::pair{IDNO, 3 * 360}}) {
    SCOPED_TRACE(disques);
    const std::int32_t avant = calque().count();
    platform::script_answer(ScriptedAnswer::button(reponse));
    commande(9968);
    EXPECT_EQ(calque().count(), avant + disques);
    // rfind from position 0 tests the beginning of the label only, so whatever follows the common
    // prefix is free to differ.
    EXPECT_EQ(dernier_pas().rfind("Le logo de la Nasa", 0), 0u) << dernier_pas();
  }
  // The first disc of a ring: hue 0 (red) at the ellipse's point (5000, 0) + (5000, 5000).
  auto* disque = dynamic_cast<Tforme_dessin*>(calque().forme(n0 + 1001));
  ASSERT_NE(disque, nullptr);
  EXPECT_EQ(disque->x, 10000);
  EXPECT_EQ(disque->y, 5000);
  EXPECT_EQ(disque->couleur_pinceau, 0x0000FFu);
}

TEST_F(Figures, WithoutADrawingTheGeneratorsAddNothing) {
  // A drawing makes its active layer on demand: only a window without a
  // drawing has none.
  tcol_plan* plan = fenetre->wmsg.col_dessin;
  // The drawing is detached only for the loop. It must be put back before dessin() and pas() are
  // read, and so that the fixture finds its window whole again.
  fenetre->wmsg.col_dessin = nullptr;
  platform::script_answer(ScriptedAnswer::button(IDYES));  // the rings ask first
  for (std::int32_t id : {9985, 9968, 9075, 783, 9986, 9426, 10190, 99, 9512, 10268, 804, 805}) commande(id);
  fenetre->wmsg.col_dessin = plan;
  EXPECT_EQ(dessin().calque(0)->count(), 0);
  EXPECT_EQ(pas(), 0);
}

TEST_F(Figures, AMoireAddsThreeHundredSixtyOneSelectedLines) {
  Tforme_dessin* source = chemin(1000, 1000, {{2000, 0}, {2000, 1000}});
  // Node coordinates are relative to the shape's own origin, so the frame's bottom is taken
  // relative to its middle, where the lines start.
  const std::int32_t bas = source->rect.bottom - source->get_millieu_y();
  for (const auto& [reponse, colore] : {std::pair{IDNO, false}, std::pair{IDYES, true}}) {
    SCOPED_TRACE(colore);
    // The lines of the first pass stay in the layer and selected. The source must be the only
    // selection again for the second pass, and n0 is read anew for the same reason.
    calque().vide_selection();
    calque().addindex(0);
    const std::int32_t n0 = calque().count();
    platform::script_answer(ScriptedAnswer::button(reponse));
    commande(9075);
    // The angles run from 0 to 360 with both ends included, which makes 361 lines rather than 360.
    // With the source still selected the selection holds 362, and line n0 + 90 is the one at 90
    // degrees.
    ASSERT_EQ(calque().count(), n0 + 361);
    EXPECT_EQ(calque().count_sel(), 362);
    EXPECT_EQ(dernier_pas(), "La moire");
    auto* l = dynamic_cast<Tforme_dessin*>(calque().forme(n0 + 90));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->x, 2000);
    EXPECT_EQ(l->y, 1500);
    EXPECT_EQ(l->elements->noeud(1)->y, bas) << "a quarter turn reaches the bottom of the frame";
    EXPECT_EQ(l->elements->noeud(1)->x, 0);
    if (colore) {
      EXPECT_NE(l->couleur_pinceau, dynamic_cast<Tforme_dessin*>(calque().forme(n0 + 200))->couleur_pinceau);
    }
  }
}

TEST_F(Figures, RaysToTheCentreOfGravityStopOnCancel) {
  Tforme_dessin* d = chemin(1000, 1000, {{2000, 0}});
  d->elements->add_spline(2000, 1000);
  d->elements->add_spline(0, 1000);
  d->calcul();
  const std::int32_t n0 = calque().count();
  // Cancel abandons the command, while No is an answer to its question and lets it go on.
  // Cancelling comes first, so n0 serves as the reference for both.
  platform::script_answer(ScriptedAnswer::button(IDCANCEL));
  commande(783);
  EXPECT_EQ(calque().count(), n0);
  platform::script_answer(ScriptedAnswer::button(IDNO));
  commande(783);
  EXPECT_GT(calque().count(), n0);
  EXPECT_EQ(dernier_pas(), "Relier par des rayons");
}

TEST_F(Figures, ACometBecomesOnePathPerPointArray) {
  auto* comete = new Tforme_comete();
  const T2DPOINT a[3] = {{0, 0}, {100, 0}, {100, 100}};
  for (int k = 0; k < 3; ++k) {
    // The triangle is repeated at steps of 1000 along x, so each extracted path can be traced to
    // its array by its origin: 0, 1000 and 2000.
    const T2DPOINT p[3] = {{a[0].x + 1000 * k, a[0].y}, {a[1].x + 1000 * k, a[1].y}, {a[2].x + 1000 * k, a[2].y}};
    const std::int32_t n = 3;
    comete->listtabpt->insert(o_tabpt::Create_tab(n, 0, p, &n));
  }
  // The closing flag belongs to the comet but has to carry over to the extracted paths, which the
  // loop checks through is_fermer.
  comete->bool_close_the_dot = true;
  calque().metalist::insert(comete);
  calque().addindex(0);
  commande(9986);
  ASSERT_EQ(calque().count(), 3) << "the comet is gone, its three arrays are paths";
  for (std::int32_t i = 0; i < 3; ++i) {
    auto* d = dynamic_cast<Tforme_dessin*>(calque().forme(i));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->x, 1000 * i);
    EXPECT_TRUE(d->is_fermer());
  }
  EXPECT_EQ(calque().count_sel(), 0);
  EXPECT_EQ(dernier_pas(), "Extraire la comète");

  auto* autre = new Tforme_comete();
  autre->couleur_pinceau = 0x336699;
  calque().metalist::insert(autre);
  // The three extracted paths hold indices 0 to 2, so the new comet is shape 3.
  calque().addindex(3);
  commande(9426);
  EXPECT_TRUE(autre->bool_close_the_dot);
  EXPECT_EQ(autre->brush1.lbColor, 0x336699u);
  EXPECT_EQ(dernier_pas(), "Colorier la Comète");
}

// The glyph converter as the text line hands its work to it: what it was
// given, and the answer it gives back.
struct Conversion_vue {
  // Whatever the last call received is kept here, and reponse is set by the test before the
  // command to choose success or failure.
  std::string texte, face;
  std::int32_t size = 0, x = 0, y = 0;
  bool reponse = true;
};
// The converter is installed as a plain function pointer and cannot carry state, so the record has
// to live outside the function.
Conversion_vue conversion_vue;
bool convertir_pour_le_test(const std::string& texte, const std::string& face, std::int32_t size, std::int32_t x,
                            std::int32_t y) {
  // The whole record is replaced in one assignment, in the order of its fields. The current
  // reponse is passed back in, because its default of true would otherwise undo a requested
  // failure.
  conversion_vue = {texte, face, size, x, y, conversion_vue.reponse};
  return conversion_vue.reponse;
}

TEST_F(Figures, ATextLineGivesWayToItsGlyphsOnlyWhenTheConversionSucceeds) {
  auto* const avant = convertir_en_glyphes;
  convertir_en_glyphes = &convertir_pour_le_test;
  auto* ligne = new tforme_ligne(2000, 3000, 0, "Io", "Arial", 24, false, false, false, false, 0x0000FF);
  ligne->calcul();
  calque().metalist::insert(ligne);
  calque().addindex(0);
  // Failure is tried first because success removes the line from the layer. After the second
  // command, ligne is no longer used.
  conversion_vue.reponse = false;
  commande(10190);
  EXPECT_EQ(calque().count(), 1) << "a failed conversion keeps the line";
  EXPECT_EQ(calque().forme(0), ligne);
  EXPECT_NE(dernier_pas(), "Extraire le glyphe");
  conversion_vue.reponse = true;
  commande(10190);
  EXPECT_EQ(conversion_vue.texte, "Io");
  EXPECT_EQ(conversion_vue.face, "Arial");
  EXPECT_EQ(conversion_vue.size, 48) << "twice the line's size";
  EXPECT_EQ(conversion_vue.x, 2000);
  EXPECT_EQ(conversion_vue.y, 3000);
  EXPECT_EQ(calque().count(), 0) << "the line is gone";
  EXPECT_EQ(dernier_pas(), "Extraire le glyphe");
  // A null converter is a valid state: the command must then keep the line. The previous converter
  // is restored at the end so that other tests do not inherit either setting.
  convertir_en_glyphes = nullptr;
  auto* autre = new tforme_ligne(2000, 3000, 0, "Io", "Arial", 24, false, false, false, false, 0x0000FF);
  calque().metalist::insert(autre);
  calque().addindex(0);
  commande(10190);
  EXPECT_EQ(calque().count(), 1) << "no converter, nothing converted";
  convertir_en_glyphes = avant;
}

// ---- delimitation frame, colour selection, picture file -----------------------------------------

TEST_F(Figures, TheDelimitationFrameOfAnA4Page) {
  Rec_Taille_doc_partage.taille_ecran = {11905, 16837};
  TCalque* actif = &calque();
  // The frame goes into a new layer placed at index 0, which shifts the existing layers. The
  // active layer is therefore compared by address, not by index.
  commande(99);
  ASSERT_EQ(dessin().compte_tout_les_plans(), 2);
  TCalque* d = dessin().calque(0);
  EXPECT_EQ(d->nom, "Delimitation");
  // Eight border lines, then two rows of ticks per direction, 500 units apart and short of the
  // page less 10 mm (567 units). Across, 11905 - 567 = 11338 leaves room for 22; down, 16837 - 567
  // = 16270 leaves room for 32; 116 shapes in total.
  EXPECT_EQ(d->count(), 8 + 2 * 22 + 2 * 32);
  EXPECT_EQ(&calque(), actif) << "the active layer stays the one it was";
  EXPECT_EQ(dernier_pas(), "Une Bordure de Délimitation");
  auto* haut = dynamic_cast<Tforme_dessin*>(d->forme(0));
  ASSERT_NE(haut, nullptr);
  EXPECT_EQ(haut->x, 283);
  EXPECT_EQ(haut->y, 283);
  EXPECT_EQ(haut->elements->noeud(1)->x, 11338);  // A = W - 10 mm
  EXPECT_EQ(haut->couleur_pinceau, 0xFF0000u);
  auto* tic = dynamic_cast<Tforme_dessin*>(d->forme(8));
  ASSERT_NE(tic, nullptr);
  // The border starts 5 mm in, at 283, and the first tick is 500 further on. Index 8 is the first
  // shape after the border lines.
  EXPECT_EQ(tic->x, 783);  // the first tick: i = 500, never 0

  // A page smaller than 10 mm: the eight lines, no tick.
  Rec_Taille_doc_partage.taille_ecran = {400, 400};
  commande(99);
  EXPECT_EQ(dessin().calque(0)->count(), 8);
  // A second frame is added as another layer instead of replacing the first, and it takes index 0
  // in turn.
  EXPECT_EQ(dessin().compte_tout_les_plans(), 3);
}

TEST_F(Figures, SelectionByColourComparesPenFillAndRosette) {
  // The new shape goes to the end of the layer, so the order of the calls fixes the indices that
  // the expected selections name.
  auto element = [&](COLORREF pen, COLORREF fond) {
    calque().metalist::insert(document::carre(0, 0, 100, fond));
    calque().forme(calque().count() - 1)->couleur_pinceau = pen;
    return calque().forme(calque().count() - 1);
  };
  element(0x0000FF, 0x0000FF);  // 0: pen and fill red
  element(0x000000, 0x0000FF);  // 1: fill red
  TForme* rosette = element(0x000000, 0xFFFFFF);  // 2: a red rosette stop
  rosette->cocarde_liste = std::make_unique<T_Col_point_couleur>();
  rosette->cocarde_liste->Add(new T_index_color(0, 0x00FF00, true));
  rosette->cocarde_liste->Add(new T_index_color(500, 0x0000FF, true));
  element(0x000080, 0x123456);  // 3: "magenta"
  element(0x00FF00, 0x00FF00);  // 4: green
  // Green starts out selected, so the red search must replace the selection and not add to it.
  calque().addindex(4);

  // At 0 the search changes the selection without recording a step, though the window still
  // becomes dirty; at -1, further down, the same kind of search is recorded and labelled.
  trec_pref.bool_radio_Annuler_les_fonctions_de_selection = 0;
  const std::int32_t avant = pas();
  fenetre->Is_Dirty = false;
  commande(10268);
  // One shape matches by pen and fill, one by fill alone and one by a rosette stop that is not its
  // first. Shape 0 matches twice but counts once, hence three finds.
  EXPECT_EQ(selection(), (std::vector<std::int32_t>{2, 1, 0}));
  EXPECT_EQ(pas(), avant);
  EXPECT_TRUE(fenetre->Is_Dirty);
  EXPECT_EQ(status_.message, "Une couleur " + Recherche_couleur_plus_proche(0x0000FF) + " Trouvé 3 fois");

  trec_pref.bool_radio_Annuler_les_fonctions_de_selection = -1;
  commande(10274);
  EXPECT_EQ(selection(), std::vector<std::int32_t>{3});
  EXPECT_EQ(dernier_pas(), "Sélectionner ce laser néon");

  commande(10272);  // cyan: none, the selection is emptied all the same
  EXPECT_TRUE(selection().empty());
  // The tail is 13 letters and spaces but 14 bytes, because the accented letter takes two bytes in
  // UTF-8.
  EXPECT_EQ(status_.message.substr(status_.message.size() - 14), "Trouvé 0 fois");
  trec_pref.bool_radio_Annuler_les_fonctions_de_selection = 0;
}

TEST_F(Figures, LocatingAPictureShowsItsFileOnlyWhenItExists) {
  const test_support::TempFolder dossier("zizire-figures");  // a fixed name in /tmp is every run's
  const std::string fichier = dossier / "zizire figures image.bmp";
  // The content is not a real bitmap: the command depends on the file being there, and the image
  // shape already has its own 4 by 4 picture.
  std::ofstream(fichier) << "x";
  auto* b = new TBitmap();
  b->SetSize(4, 4);
  auto* image = new Tforme_TBitMap(0, 0, 100, 100, b, 0, "", 12, "arial", 0, "");
  image->nom_de_l_image = fichier;
  std::strcpy(image->name, "photo");
  calque().metalist::insert(image);
  calque().addindex(0);
  // The usage log of the day: each location found writes one line.
  auto trouvailles = [] {
    char jour[40] = {};
    date_to_pchar_inverser_yyyy_mm_dd(jour);
    const std::string f = platform::to_linux_path(obtenir_le_dossier_des_traces_logiques() + "\\" + jour + ".txt");
    std::ifstream in(f, std::ios::binary);
    std::int32_t n = 0;
    for (std::string ligne; std::getline(in, ligne);) n += ligne.rfind("Trouver sur le disque - photo - ", 0) == 0;
    return n;
  };
  const std::int32_t avant = trouvailles();
  platform::clear_launch_log();
  commande(15);
  auto log = platform::launch_log();
  ASSERT_EQ(log.size(), 1u);
  // At least two arguments are required before the folder is read from the last one and the
  // picture's address is looked for among them. Spaces in the file name must appear there as %20.
  ASSERT_GE(log[0].argv.size(), 2u);
  EXPECT_EQ(log[0].argv.back(), std::filesystem::path(fichier).parent_path().string());
  // The file manager is asked to show the picture itself, selected.
  EXPECT_NE(std::find(log[0].argv.begin(), log[0].argv.end(), "file://" + dossier / "zizire%20figures%20image.bmp"),
            log[0].argv.end());
  EXPECT_EQ(trouvailles(), avant + 1);

  std::filesystem::remove(fichier);
  // The first launch has to be cleared, or the empty log expected after the second command would
  // prove nothing.
  platform::clear_launch_log();
  commande(15);
  EXPECT_TRUE(platform::launch_log().empty());
  EXPECT_EQ(trouvailles(), avant + 1) << "a moved picture writes no line";
}

}  // namespace
