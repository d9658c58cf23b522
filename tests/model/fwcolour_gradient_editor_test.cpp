// The gradient stop editor: creating, dragging, deleting and recolouring
// stops with the messages its owner receives; spreading the stops; the
// linear and round previews painted.

#include "framework/fwcolour_fixture.h"
#include "model/gradient_editor.h"
#include "model/tforme_color.h"  // col_point_couleur_degrade

namespace fwcolour_test {
namespace {

constexpr int kId = 401;
constexpr int kLargeur = 200;  // editor width: a stop's x is pos / 5

class GradientEditor : public FwColourTest {
 protected:
  void SetUp() override {
    FwColourTest::SetUp();
    Initialisation_c_linear();
    col_point_couleur_degrade->Clear();
    owner_ = new Proprietaire;
    editor_ = new T_define_gradian(owner_, kId, 0);
    h_ = lier(owner_, editor_, 10, 10, kLargeur, 24);
  }
  void stops(std::initializer_list<std::pair<int, COLORREF>> list) {
    col_point_couleur_degrade->Clear();
    for (const auto& [pos, colour] : list) col_point_couleur_degrade->Add(new T_index_color(pos, colour, true));
  }
  T_index_color* stop(int i) { return col_point_couleur_degrade->stop(i); }
  int count() { return col_point_couleur_degrade->Count(); }

  Proprietaire* owner_ = nullptr;
  T_define_gradian* editor_ = nullptr;
  HWND h_ = nullptr;
};

TEST_F(GradientEditor, ClickOnAnEmptyEditorMakesThreeStops) {
  envoyer(h_, WM_LBUTTONDOWN, 100, 10);
  envoyer(h_, WM_LBUTTONUP, 100, 10);
  ASSERT_EQ(count(), 3);
  EXPECT_EQ(stop(0)->pos, 0);
  EXPECT_EQ(stop(0)->color, RGB(0, 255, 255));
  EXPECT_EQ(stop(1)->pos, 500);
  EXPECT_EQ(stop(1)->transparent, 255);
  EXPECT_EQ(stop(2)->pos, 1000);
  EXPECT_EQ(stop(2)->color, RGB(0, 255, 255));
  EXPECT_EQ(editor_->aplot, stop(1));
  EXPECT_EQ(editor_->bplot, stop(1));
  EXPECT_EQ(owner_->recus, (std::vector<Recu>{{WMP_TELL_PARENT_SLIDER_MOVE, 0, 500},
                                              {WMP_INVALIDE_PREVISUALISATION, kId, 500}}));
  ASSERT_EQ(ouvertures.size(), 1u);
  EXPECT_EQ(ouvertures[0].owner, editor_);
  EXPECT_TRUE(ouvertures[0].inbetween);

  // The chooser's colour goes to the new stop.
  owner_->recus.clear();
  SendMessageA(h_, WMP_SET_PAINTURE_CONTROL, 0, RGB(10, 20, 30));
  EXPECT_EQ(stop(1)->color, RGB(10, 20, 30));
  EXPECT_EQ(owner_->recus, (std::vector<Recu>{{WMP_SELECTION_CHANGER, 0, 500},
                                              {WMP_INVALIDE_PREVISUALISATION, 0, 0},
                                              {WMP_TELL_PARENT_SLIDER_MOVE, kId, 500}}));
}

TEST_F(GradientEditor, DraggingMovesAnInnerStopWithinItsMargins) {
  stops({{0, RGB(255, 0, 0)}, {500, RGB(0, 255, 0)}, {1000, RGB(0, 0, 255)}});
  envoyer(h_, WM_LBUTTONDOWN, 100, 10);
  EXPECT_TRUE(editor_->captured);
  envoyer(h_, WM_MOUSEMOVE, 130, 10);
  EXPECT_TRUE(editor_->bouger);
  EXPECT_EQ(stop(1)->pos, 650);
  // m = 18.88 / 200 * 1000 = 94.4: the stop stays within 95 .. 905.
  envoyer(h_, WM_MOUSEMOVE, 199, 10);
  EXPECT_EQ(stop(1)->pos, 905);
  envoyer(h_, WM_MOUSEMOVE, -5, 10);
  EXPECT_EQ(stop(1)->pos, 95);
  envoyer(h_, WM_MOUSEMOVE, 60, 10);
  ASSERT_EQ(owner_->recus.size(), 4u);
  EXPECT_EQ(owner_->recus[0], (Recu{WMP_TELL_PARENT_SLIDER_MOVE, kId, 650}));
  owner_->recus.clear();
  envoyer(h_, WM_LBUTTONUP, 60, 10);
  EXPECT_FALSE(editor_->captured);
  EXPECT_EQ(owner_->recus, (std::vector<Recu>{{WMP_TELL_PARENT_SLIDER_MOVE, 0, 300},
                                              {WMP_INVALIDE_PREVISUALISATION, 0, 0}}));
  EXPECT_TRUE(ouvertures.empty());
}

TEST_F(GradientEditor, ShortDragIsAClickAndEndStopsStayPut) {
  stops({{0, RGB(255, 0, 0)}, {500, RGB(0, 255, 0)}, {1000, RGB(0, 0, 255)}});
  envoyer(h_, WM_LBUTTONDOWN, 100, 10);
  envoyer(h_, WM_MOUSEMOVE, 103, 10);
  envoyer(h_, WM_LBUTTONUP, 103, 10);
  EXPECT_EQ(stop(1)->pos, 500);
  EXPECT_TRUE(owner_->recus.empty());
  EXPECT_EQ(ouvertures.size(), 1u);  // the click opens the stop's chooser

  // The end stop: not captured, not moved, not deleted.
  envoyer(h_, WM_LBUTTONDOWN, 199, 10);
  EXPECT_FALSE(editor_->captured);
  envoyer(h_, WM_MOUSEMOVE, 150, 10);
  EXPECT_EQ(stop(2)->pos, 1000);
  envoyer(h_, WM_RBUTTONUP, 0, 10);
  envoyer(h_, WM_RBUTTONUP, 200, 10);
  EXPECT_EQ(count(), 3);

  // An inner stop is deleted by a right click.
  owner_->recus.clear();
  envoyer(h_, WM_RBUTTONUP, 101, 10);
  ASSERT_EQ(count(), 2);
  EXPECT_EQ(owner_->recus, (std::vector<Recu>{{WMP_TELL_PARENT_SLIDER_MOVE, 0, 500}}));
}

TEST_F(GradientEditor, LenientSearchTakesTheEndsNearTheEdges) {
  stops({{0, RGB(255, 0, 0)}, {300, RGB(0, 255, 0)}, {1000, RGB(0, 0, 255)}});
  const struct {
    int x;
    bool lenient;
    int pos;  // -1: none
  } table[] = {{10, false, -1}, {10, true, 0}, {4, false, 0},   {64, false, 300},
               {65, false, -1}, {189, true, 1000}, {187, true, -1}, {196, false, 1000}};
  for (const auto& row : table) {
    T_index_color* s = editor_->find_un_plot_selon_une_position(row.x, row.lenient);
    EXPECT_EQ(s ? s->pos : -1, row.pos) << row.x << (row.lenient ? " lenient" : "");
  }
}

TEST_F(GradientEditor, HoverSelectsTheStopAndTellsGradientDialogs) {
  stops({{0, RGB(255, 0, 0)}, {300, RGB(0, 255, 0)}, {1000, RGB(0, 0, 255)}});
  envoyer(h_, WM_MOUSEMOVE, 61, 10);
  EXPECT_EQ(editor_->aplot, stop(1));
  EXPECT_EQ(editor_->pour_mille, 300);
  EXPECT_TRUE(owner_->recus.empty());  // an ordinary owner is not told

  editor_->genre_proprietaire = Tgenre_proprietaire::dess_dialog;
  editor_->aplot = nullptr;
  envoyer(h_, WM_MOUSEMOVE, 61, 10);
  EXPECT_EQ(owner_->recus, (std::vector<Recu>{{WMP_ACTUALISE_TRANSPARENCE, 300, 12345},
                                              {WMP_TELL_PARENT_SLIDER_MOVE, static_cast<WPARAM>(-1), 300}}));

  // A gradient dialog hears of the hovered stop, and of a drag with wParam 0.
  editor_->genre_proprietaire = Tgenre_proprietaire::gradian_dialogue;
  editor_->aplot = nullptr;
  owner_->recus.clear();
  envoyer(h_, WM_MOUSEMOVE, 61, 10);
  envoyer(h_, WM_LBUTTONDOWN, 60, 10);
  envoyer(h_, WM_MOUSEMOVE, 80, 10);
  EXPECT_EQ(owner_->recus, (std::vector<Recu>{{WMP_TELL_PARENT_SLIDER_MOVE, static_cast<WPARAM>(-1), 300},
                                              {WMP_TELL_PARENT_SLIDER_MOVE, 0, 400}}));
}

TEST_F(GradientEditor, SpreadingTheStopsEvenly) {
  stops({{0, 0}, {10, 0}, {20, 0}, {1000, 0}});
  editor_->Degrader_couleur_regulier();
  EXPECT_EQ(stop(1)->pos, 333);
  EXPECT_EQ(stop(2)->pos, 667);
  stops({{40, 0}});
  editor_->Degrader_couleur_regulier();
  EXPECT_EQ(stop(0)->pos, 0);

  col_point_couleur_seconde->Add(new T_index_color(5, 0, true));
  col_point_couleur_seconde->Add(new T_index_color(6, 0, true));
  col_point_couleur_seconde->Add(new T_index_color(7, 0, true));
  col_point_couleur_seconde->Add(new T_index_color(8, 0, true));
  auto* preview = new T_previsu_linear_gradiant_seconde(owner_, 402, 0);  // the owner frees it
  preview->Degrader_couleur_regulier();
  EXPECT_EQ(col_point_couleur_seconde->stop(1)->pos, 333);
  EXPECT_EQ(col_point_couleur_seconde->stop(2)->pos, 666);  // i * 1000 div (n - 1)
}

TEST(GradientPreviewColumns, PositionStep) {
  EXPECT_EQ(position_de_la_colonne(7, 200), 35.0);   // 1000 div 200 = 5
  EXPECT_EQ(position_de_la_colonne(7, 300), 21.0);   // 1000 div 300 = 3
  EXPECT_EQ(position_de_la_colonne(600, 1200), 500.0);  // wider than 1000: proportional
}

TEST(GradientLists, StartValues) {
  Initialisation_c_linear();
  ASSERT_NE(col_ligne_epaisseur, nullptr);
  ASSERT_EQ(col_ligne_epaisseur->Count(), 3);
  EXPECT_EQ(col_ligne_epaisseur->stop(0)->pos, 100);
  EXPECT_EQ(col_ligne_epaisseur->stop(0)->epaisseur, 10);
  EXPECT_EQ(col_ligne_epaisseur->stop(1)->epaisseur, 2);
  EXPECT_EQ(col_point_couleur_relief->Count(), 0);
  EXPECT_NE(col_point_couleur_degrade, nullptr);
}

TEST_F(GradientEditor, EditorAndPreviewsPaintTheStops) {
  stops({{0, RGB(255, 0, 0)}, {500, RGB(255, 255, 0)}, {1000, RGB(0, 0, 255)}});
  stop(2)->transparent = 128;
  auto* linear = new T_previsu_linear_gradiant(owner_, 403, 0);
  HWND hl = lier(owner_, linear, 10, 40, kLargeur, 30);
  auto* round = new T_previsu_round_gradiant(owner_, 404, 0);
  HWND hr = lier(owner_, round, 10, 80, 96, 96);
  InvalidateRect(owner_->hwindow, nullptr, TRUE);
  platform::run_until_idle();
  // The round preview is a stack of GDI+ antialiased circles: their edges
  // may move by some levels with another cairo; a wrong ramp, stop or
  // transparency changes more than 2 % of the picture or some pixel by far
  // more than 24 levels.
  test_support::expect_window_golden(owner_->hwindow, "framework/fwcolour_gradient_editor",
                                     test_support::antialiased(24, 2, 320, 240));
  // Column x of the linear preview shows position 5 x: yellow at 100.
  EXPECT_EQ(platform::window_pixel(hl, 100, 15), RGB(255, 255, 0));
  // The centre of the round preview shows position 0.
  const COLORREF centre = platform::window_pixel(hr, 48, 48);
  EXPECT_GE(GetRValue(centre), 230);
  EXPECT_LE(GetGValue(centre), 40);
  // The editor's stop marks, in the stops' colours, along its middle.
  EXPECT_EQ(platform::window_pixel(h_, 100, 12), RGB(255, 255, 0));
}

}  // namespace
}  // namespace fwcolour_test
