// The outline, mirror and projection dialogs on three selected squares:
// every change reaches every selected shape, each records its undo step
// where it ends a series of changes (Escape, OK, closing), Cancel gives
// the mirror of the opening back, the projection follows its scroll bars,
// prepares a lone segment and leaves its segments in the layer on Enter,
// and nothing is applied without a selection.

#include <gtest/gtest.h>

#include "dialogs/dialcontour.h"
#include "dialogs/dialmirroir.h"
#include "dialogs/dialogue_attribut.h"
#include "dialogs/dialogues_attributs_fixture.h"
#include "dialogs/dialproj.h"
#include "foundation/uregedit.h"
#include "framework/brosses_courantes.h"
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"
#include "platform/win/controls.h"

namespace attributs {
namespace {

// Keeps what these dialogs share beyond a test: two ppr records and the second and third current
// brushes are copied and put back, while the projection record is simply initialised again on both
// sides of the test.
class EffetsDialogues : public DialoguesAttributs {
 protected:
  void SetUp() override {
    DialoguesAttributs::SetUp();
    outline_ = ppr.Rec_outline;
    mirroir_ = ppr.Rec_Mirroir;
    brosse2_ = brosse_seconde_courante;
    brosse3_ = brosse_troisieme_courante;
    init_rec_transfert_projection();
  }
  void TearDown() override {
    // The base's closing list does not hold 511 and 518, so they are closed here, while the
    // drawing window that receives the command still exists. The mirror, 515, is modal and has
    // ended by the time its command returns.
    for (std::int32_t id : {511, 518})
      if (Dialogue_d_attribut_ouvert(id)) commande(id);
    pomper();
    DialoguesAttributs::TearDown();
    ppr.Rec_outline = outline_;
    ppr.Rec_Mirroir = mirroir_;
    brosse_seconde_courante = brosse2_;
    brosse_troisieme_courante = brosse3_;
    init_rec_transfert_projection();
  }
  // The command goes straight to the dialog and not through the control, so a greyed button does
  // not stop it. The pump then lets posted messages take effect before the caller checks anything.
  void cliquer(HWND d, int id) {
    SendMessageA(d, WM_COMMAND, WPARAM(id), 0);
    pomper();
  }
  TRec_outline outline_;
  TRec_mirroir mirroir_;
  LOGBRUSH brosse2_{}, brosse3_{};
};

// ---- outline

TEST_F(EffetsDialogues, OutlineReachesEverySelectedShapeAndEscapeRecordsOneStep) {
  commande(511);
  ASSERT_NE(dialogue_contour, nullptr);
  HWND d = dialogue_contour->hwindow;
  ASSERT_NE(d, nullptr);
  // The default given is the opposite of the value expected, here 0 for 1 and at the end 1 for 0,
  // so a setting that was not written fails the test.
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher le contour", 0), 1);
  EXPECT_FALSE(actif(d, 103)) << "the width waits for the outline";
  // Counted once the dialog is open: the next steps must leave it unchanged up to Escape, which
  // adds exactly one.
  const std::int32_t n = etapes();
  cliquer(d, 101);
  EXPECT_TRUE(actif(d, 103));
  dialogue_contour->num_contour_size->Set_num_value(25, false, true);
  cliquer(d, 105);
  pomper();
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(forme(i).rec_outline.activer, 0) << i;
    EXPECT_NE(forme(i).rec_outline.border_outline_repartition_hls, 0) << i;
    // set_outline brings the shape's outline back into ppr.Rec_outline, where the size is read in
    // the dialog's unit again.
    forme(i).set_outline();
    EXPECT_EQ(ppr.Rec_outline.border_outline_size, 25) << "tenths of a millimetre, twips on the shape";
  }
  EXPECT_EQ(etapes(), n) << "changes record nothing until Escape";
  // 2 is IDCANCEL, the command a dialog receives for Escape.
  cliquer(d, 2);
  EXPECT_EQ(etapes(), n + 1);
  EXPECT_NE(derniere_etape().find("Le contour"), std::string::npos) << derniere_etape();
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher le contour", 1), 0);
}

// Every control of the outline and mirror dialogs that offers help shows
// its own text under the dialog's title.
TEST_F(EffetsDialogues, OutlineAndMirrorHelpBubblesHaveTheirTexts) {
  commande(511);
  pomper();
  ASSERT_NE(dialogue_contour, nullptr);
  HWND d = dialogue_contour->hwindow;
  // 101 is a switch, so it is clicked just when the outline is off; a click on an outline already
  // on would turn it off and grey the width.
  if (!dialogue_contour->Check_enable->GetCheck()) cliquer(d, 101);
  for (int id : {101, 103, 104, 105, 106, 107, 110, 111, 120}) EXPECT_EQ(bulle(d, id, true), "Contour|text") << id;
  std::string transparence, couleur;
  // The mirror dialog is modal: commande(515) returns after it closes. The script is therefore set
  // beforehand, works inside the dialog and leaves its findings in locals for the checks that
  // follow.
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND m) {
    SendMessageA(m, WM_COMMAND, 100, 0);  // "Effet mirroir"
    SendMessageA(m, WM_COMMAND, 200, 0);  // "Couleur unis"
    // bulle clicks at the control's place on the screen, so the controls that the two commands
    // bring up must be settled first.
    platform::run_until_idle();
    transparence = bulle(m, 501);
    couleur = bulle(m, 201);
    SendMessageA(m, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(515);
  pomper();
  EXPECT_EQ(transparence, "Mirroir|text");
  EXPECT_EQ(couleur, "Couleur|text");
}

TEST_F(EffetsDialogues, OutlineEditsKeepTheirBounds) {
  commande(511);
  ASSERT_NE(dialogue_contour, nullptr);
  // The width is held between 1 and 1000 and the other edit goes from 0 to 32, so typing 0 gives 1
  // in the first and stays 0 in the second.
  const struct {
    TNumEdit* edit;
    std::int32_t tape, garde;
  } cas[] = {{dialogue_contour->num_contour_size, 0, 1},
             {dialogue_contour->num_contour_size, 5000, 1000},
             {dialogue_contour->num_number_sinusoide, 40, 32},
             {dialogue_contour->num_number_sinusoide, 0, 0}};
  for (const auto& c : cas) {
    // The text is set as if typed, so the edit holds a number outside its range until
    // Valeur_bornee reads it.
    SetWindowTextA(c.edit->hwindow, std::to_string(c.tape).c_str());
    EXPECT_EQ(Valeur_bornee(c.edit), c.garde) << c.tape;
  }
}

TEST_F(EffetsDialogues, OutlineWithoutSelectionAppliesAndRecordsNothing) {
  actif().vide_selection();
  commande(511);
  ASSERT_NE(dialogue_contour, nullptr);
  HWND d = dialogue_contour->hwindow;
  const std::int32_t n = etapes();
  cliquer(d, 101);
  // Apply is greyed without a selection, but the command is sent all the same: the dialog itself
  // must leave the shapes alone.
  cliquer(d, 1000);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).rec_outline.activer, 0) << i;
  EXPECT_EQ(etapes(), n);
}

// Apply waits for a selected element: enabled over the three selected
// squares, greyed once the selection is empty.
TEST_F(EffetsDialogues, OutlineApplyButtonFollowsTheSelection) {
  commande(511);
  ASSERT_NE(dialogue_contour, nullptr);
  EXPECT_TRUE(actif(dialogue_contour->hwindow, 1000));
  // The same command closes the open dialog. The selection is emptied while it is closed, so the
  // last check is about the state the button gets at opening.
  commande(511);
  pomper();
  ASSERT_FALSE(Dialogue_d_attribut_ouvert(511));
  actif().vide_selection();
  commande(511);
  ASSERT_NE(dialogue_contour, nullptr);
  EXPECT_FALSE(actif(dialogue_contour->hwindow, 1000));
}

// ---- mirror

TEST_F(EffetsDialogues, MirrorColoursComeFromTheCurrentBrushes) {
  brosse_seconde_courante.lbColor = 0x112233;
  brosse_troisieme_courante.lbColor = 0x445566;
  const struct {
    std::int32_t id;
    COLORREF attendu;
  } cas[] = {{201, 0x112233}, {301, 0x112233}, {302, 0x445566}, {104, 0x777777}};
  // 201 and 301 take the second brush and 302 the third; 104 is no brush button and gets back the
  // colour passed in.
  for (const auto& c : cas) EXPECT_EQ(Couleur_du_miroir(c.id, 0x777777), c.attendu) << c.id;
}

TEST_F(EffetsDialogues, MirrorGradedColoursAndHalfTransparencyThenOkRecordsOnce) {
  // Each flag starts at the value its check refuses, so a script that did not run fails the test
  // instead of passing unnoticed.
  bool gradue_visible = false, uni_cache = false, gradue_avant_application = true;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    SendMessageA(d, WM_COMMAND, 100, 0);  // "Effet mirroir"
    SendMessageA(d, WM_COMMAND, 300, 0);  // "Couleurs graduelles"
    // The kind shows its buttons; the shapes get it with the next change.
    gradue_avant_application = forme(0).rec_mirroir.bool_couleur_graduelle != 0;
    SetDlgItemTextA(d, 501, "50");
    // The notification an edit sends to its parent, made by hand: identifier in the low word,
    // EN_CHANGE in the high word, the edit's handle in lParam.
    SendMessageA(d, WM_COMMAND, MAKEWPARAM(501, EN_CHANGE), LPARAM(GetDlgItem(d, 501)));
    // Visibility has to be read before IDOK, which closes the dialog and its controls.
    gradue_visible = visible(d, 301) && visible(d, 302);
    uni_cache = !visible(d, 201);
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  const std::int32_t n = etapes();
  commande(515);
  pomper();
  EXPECT_TRUE(gradue_visible);
  EXPECT_TRUE(uni_cache);
  EXPECT_FALSE(gradue_avant_application);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(forme(i).rec_mirroir.activer, 0) << i;
    EXPECT_NE(forme(i).rec_mirroir.bool_couleur_graduelle, 0) << i;
    // 50 percent of 255 is 127.5, kept as 127.
    EXPECT_EQ(forme(i).rec_mirroir.mirroir_transparence, 127) << i;
  }
  EXPECT_EQ(etapes(), n + 1);
  EXPECT_NE(derniere_etape().find("Le miroir"), std::string::npos) << derniere_etape();
}

// OK without a change still gives every selected shape the mirror the
// dialog showed: the last selected shape's.
TEST_F(EffetsDialogues, MirrorOkGivesEverySelectedShapeTheShownMirror) {
  TForme* dernier = actif().last_selection();
  ASSERT_NE(dernier, nullptr);
  // The loop also switches off the last selected shape, so its own mirror must be set after it.
  // The shapes then differ, and the two others can get theirs from the dialog alone.
  for (int i = 0; i < 3; ++i) forme(i).rec_mirroir.activer = 0;
  dernier->rec_mirroir.activer = -1;
  dernier->rec_mirroir.bool_couleur_graduelle = -1;
  dernier->rec_mirroir.bool_couleur_unis = 0;
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  const std::int32_t n = etapes();
  commande(515);
  pomper();
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(forme(i).rec_mirroir.activer, 0) << i;
    EXPECT_NE(forme(i).rec_mirroir.bool_couleur_graduelle, 0) << i;
  }
  EXPECT_EQ(etapes(), n + 1);
}

TEST_F(EffetsDialogues, MirrorCancelGivesEveryShapeItsOpeningMirror) {
  // Gives the shapes a known offset and colour, both different from what the script sets, so the
  // final checks can tell a restored value from one left by the dialog.
  for (int i = 0; i < 3; ++i) {
    forme(i).rec_mirroir.mirroir_decalage = 0;
    forme(i).brush2.lbColor = 0x102030;
  }
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    SendMessageA(d, WM_COMMAND, 100, 0);
    SetDlgItemTextA(d, 102, "300");
    SendMessageA(d, WM_COMMAND, MAKEWPARAM(102, EN_CHANGE), LPARAM(GetDlgItem(d, 102)));
    // Shape 1 is neither the first nor the last of the three, so a change seen on it shows that
    // the live update goes beyond one end of the selection.
    EXPECT_NE(forme(1).rec_mirroir.activer, 0) << "live while open";
    HWND uni = GetDlgItem(d, 201);
    // A colour choice without the colour picker: the button receives the message with its own
    // handle in wParam and the colour in lParam.
    SendMessageA(uni, WMP_SET_PAINTURE_CONTROL, reinterpret_cast<WPARAM>(uni), LPARAM(0x00FF00));
    pomper();
    EXPECT_EQ(forme(1).brush2.lbColor, COLORREF(0x00FF00)) << "the picked colour is live too";
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  const std::int32_t n = etapes();
  commande(515);
  pomper();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(forme(i).rec_mirroir.activer, 0) << i;
    EXPECT_EQ(forme(i).rec_mirroir.mirroir_decalage, 0) << i;
    EXPECT_EQ(forme(i).brush2.lbColor, COLORREF(0x102030)) << i << ": the colour of the opening";
  }
  EXPECT_EQ(etapes(), n);
}

// ---- projection

TEST_F(EffetsDialogues, ProjectionOpensOnTheLastSelectedValuesForAll) {
  // formindex counts within the selection, not within the layer: 2 is the last of the three
  // selected.
  TForme& dernier = *actif().formindex(2);
  Trec_transfert_projection r = rec_transfert_projection;
  r.direction_angle.Position = 120;
  dernier.set_projection(r);
  // Switches the projection off but leaves its values on the shape, so the dialog must find the
  // 120 degrees there and turn the effect on itself.
  dernier.unset_projection();
  commande(518);
  pomper();
  ASSERT_NE(dialogue_projection, nullptr);
  EXPECT_EQ(dialogue_projection->direction->angle, 120);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(forme(i).rec_point_de_fuite.activer, 0) << i;
    EXPECT_EQ(forme(i).rec_point_de_fuite.vers_point_de_fuite, 120) << i;
  }
  // A scroll bar moved re-applies at once and shows its number.
  HWND d = dialogue_projection->hwindow;
  pomper();
  RECT a_peindre{};
  // Nothing may wait for paint before the bar moves, otherwise the same check after the move would
  // prove nothing.
  ASSERT_FALSE(GetUpdateRect(GetDlgItem(d, 103), &a_peindre, FALSE));
  SendMessageA(d, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 800), LPARAM(dialogue_projection->direction_length->hwindow));
  // The command the scroll bar posts writes the number, which waits for its paint.
  MSG posee{};
  // Takes the posted command alone out of the queue. pomper would also paint the number and so
  // empty the update area that is tested next.
  ASSERT_TRUE(PeekMessageA(&posee, d, WM_COMMAND, WM_COMMAND, PM_REMOVE));
  DispatchMessageA(&posee);
  EXPECT_TRUE(GetUpdateRect(GetDlgItem(d, 103), &a_peindre, FALSE)) << "the number kept its old picture";
  pomper();
  EXPECT_EQ(texte(d, 103), "800");
  Trec_transfert_projection lu;
  forme(0).get_projection(lu);
  // The position is worked back from what the shape stores, so a difference of one is allowed.
  EXPECT_NEAR(lu.direction_length.Position, 800, 1);
  // The cone's options follow its box.
  EXPECT_FALSE(actif(d, 401));
  cliquer(d, 400);
  EXPECT_TRUE(actif(d, 401));
  EXPECT_TRUE(actif(d, 104));
  // Escape turns the projection off and records the change.
  const std::int32_t n = etapes();
  cliquer(d, 2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).rec_point_de_fuite.activer, 0) << i;
  EXPECT_EQ(etapes(), n + 1);
  EXPECT_NE(derniere_etape().find("La projection"), std::string::npos) << derniere_etape();
  EXPECT_FALSE(Dialogue_d_attribut_ouvert(518));
}

TEST_F(EffetsDialogues, ProjectionTurnsALoneSegmentsEndIntoASplineNode) {
  // Two nodes make the lone segment; the path below has three. Both are selected together, so one
  // opening shows which of them is changed.
  auto* segment = new Tforme_dessin(1000, 8000);
  segment->elements->add_ligne(3000, 8000);
  segment->calcul();
  auto* chemin = new Tforme_dessin(1000, 9000);
  chemin->elements->add_ligne(3000, 9000);
  chemin->elements->add_ligne(3000, 11000);
  chemin->calcul();
  actif().metalist::insert(segment);
  actif().metalist::insert(chemin);
  actif().vide_selection();
  actif().Ajoute_un_index(actif().IndexOf(segment));
  actif().Ajoute_un_index(actif().IndexOf(chemin));
  // The coordinates are copied now because the node at index 1 is replaced by another object when
  // the dialog opens.
  const std::int32_t fin_x = segment->elements->noeud(1)->x, fin_y = segment->elements->noeud(1)->y;
  commande(518);
  pomper();
  // Still two nodes: the spline node takes the place of the end and is not added after it.
  ASSERT_EQ(segment->elements->count(), 2);
  auto* n = dynamic_cast<splineNode*>(segment->elements->at(1));
  ASSERT_NE(n, nullptr) << "the end became a spline node";
  EXPECT_EQ(n->x, fin_x);
  EXPECT_EQ(n->y, fin_y);
  ASSERT_EQ(chemin->elements->count(), 3);
  EXPECT_EQ(dynamic_cast<splineNode*>(chemin->elements->at(1)), nullptr) << "a longer path keeps its nodes";
}

TEST_F(EffetsDialogues, ProjectionEnterWithGenerationLeavesSegmentsAndTurnsItOff) {
  auto* p = new Tforme_dessin(1000, 8000);
  p->elements->add_ligne(4000, 8000);
  p->elements->add_ligne(4000, 11000);
  p->elements->add_ligne(1000, 11000);
  p->Add_poly();
  p->calcul();
  actif().metalist::insert(p);
  actif().vide_selection();
  // The path was inserted last, so this selects it alone and the three squares stay out of the
  // projection.
  actif().Ajoute_index_dernier();
  commande(518);
  pomper();
  ASSERT_NE(dialogue_projection, nullptr);
  HWND d = dialogue_projection->hwindow;
  cliquer(d, 306);  // "Générer les segments"
  EXPECT_NE(p->rec_point_de_fuite.activer, 0);
  // Counted after the generation box is ticked and before OK, so the growth checked below comes
  // from OK itself.
  const std::int32_t avant = actif().count();
  const std::int32_t n = etapes();
  cliquer(d, IDOK);
  EXPECT_GT(actif().count(), avant) << "segments in the active layer";
  EXPECT_EQ(p->rec_point_de_fuite.activer, 0);
  EXPECT_EQ(etapes(), n + 1);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher la projection", 1), 0);
}

TEST_F(EffetsDialogues, ProjectionWithoutSelectionChangesNothing) {
  actif().vide_selection();
  commande(518);
  pomper();
  ASSERT_NE(dialogue_projection, nullptr);
  const std::int32_t n = etapes();
  const std::int32_t compte = actif().count();
  // The same two commands that leave segments in the layer in the test above; with an empty
  // selection the layer's count and the undo list must stay as they were.
  cliquer(dialogue_projection->hwindow, 306);
  cliquer(dialogue_projection->hwindow, IDOK);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).rec_point_de_fuite.activer, 0) << i;
  EXPECT_EQ(etapes(), n);
  EXPECT_EQ(actif().count(), compte);
}

}  // namespace
}  // namespace attributs
