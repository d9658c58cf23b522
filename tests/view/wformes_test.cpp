// The shape base: its virtual interface in slot order with the defaults,
// the resize protocol, rotation and deformations, the handle hit test, the
// name, the cross-fade animation and the order of the render passes.

#include <gtest/gtest.h>

#include <cmath>  // M_PI
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/deformations.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/dessin_courant.h"
#include "model/gdi_cache.h"
#include "model/wformes.h"
#include "model/mstyle_fixture.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/test_api.h"
#include "foundation/marqueurs.h"
#include "foundation/trec_pref.h"
#include "framework/status_line.h"
#include "support/canvas.h"
#include "support/golden.h"
#include "view/disque_window.h"
#include "model/outil_fleche_filet.h"

namespace {

// The settings folder is a member, so it is set up before SetUp runs and outlives the test body.
// Resetting the current attributes before each test keeps a width or colour chosen by one test out
// of the shapes built by the next.
class FormeTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_current_attributes(); }
  test_support::ScopedSettingsDirs dirs_{"wformes"};
};

// The vtable offset of a virtual member function (Itanium ABI: the
// pointer-to-member holds the offset plus one).
template <typename M>
std::ptrdiff_t slot(M m) {
  // Example with 8-byte pointers: the third entry of the table lies at offset 16, its
  // pointer-to-member holds 17, and slot returns 16.
  struct Brut {
    std::ptrdiff_t ptr, adj;
  } b{};
  // The copy below reads sizeof b bytes from m, so both must have the same size. A compiler with
  // another layout for member pointers stops here instead of giving meaningless offsets.
  static_assert(sizeof(M) == sizeof(Brut));
  std::memcpy(&b, &m, sizeof b);
  // The low bit marks a virtual function, a plain one holds its address there. EXPECT is used
  // because the ASSERT macros return without a value and cannot stand in a function that returns
  // one.
  EXPECT_EQ(b.ptr & 1, 1) << "not virtual";
  return b.ptr - 1;
}

// The list must name the operations in the order in which the table holds them. Both do_rotation
// overloads are listed, and the two aliases pick one each, since the bare name would be ambiguous.
TEST_F(FormeTest, VirtualOperationsLieInTheTableOrder) {
  using BoolRot = bool (TForme::*)(std::int32_t, std::int32_t, double, bool, bool);
  using VoidRot = void (TForme::*)(HWND, double, bool);
  // An operation that is added, removed or moved in the class must be changed at the same place
  // here, because each entry is measured against its neighbour.
  const std::vector<std::ptrdiff_t> ordre = {
      slot(&TForme::Postscript_out_xara),
      slot(&TForme::Postscript_out),
      slot(&TForme::Set_x),
      slot(&TForme::Set_y),
      slot(&TForme::is_un_diametre),
      slot(&TForme::Supprimer_les_deformations),
      slot(&TForme::Preparer_un_redimmensionnement),
      slot(&TForme::Finalisation_du_redimmensionnement),
      slot(&TForme::Au_moins_une_bitmap),
      slot(&TForme::Contain_digitales_formes),
      slot(&TForme::Sur_spline),
      slot(&TForme::sur_lequel),
      slot(&TForme::Get_index_element),
      slot(&TForme::get_elements),
      slot(&TForme::get_texte),
      slot(&TForme::Pour_aucun_des_autres),
      slot(&TForme::Pour_tous_les_autres),
      slot(&TForme::Appliquer_le_fondu_enchainer),
      slot(&TForme::Chercher_les_handles),
      slot(&TForme::rozo),
      slot(&TForme::rozo_show_rect_cadre),
      slot(&TForme::rozo_les_positions_des_points),
      slot(&TForme::_rozo),
      slot(&TForme::paint_meta),
      slot(&TForme::_paint),
      slot(&TForme::_paint_degrader),
      slot(&TForme::paint_coin),
      slot(&TForme::paint_hachure),
      slot(&TForme::rozo_ombre),
      slot(&TForme::rozo_relief),
      slot(&TForme::rozo_rayon),
      slot(&TForme::rozo_point_de_fuite),
      slot(&TForme::paint_relief),
      slot(&TForme::paint_meta_relief),
      slot(&TForme::paint_meta_ombre),
      slot(&TForme::is_fermer),
      slot(&TForme::is_une_ligne),
      slot(&TForme::_resize),
      slot(&TForme::resize),
      slot(&TForme::Transformer_cette_selection_en_forme_d_une_surface_carre),
      slot(static_cast<VoidRot>(&TForme::do_rotation)),
      slot(static_cast<BoolRot>(&TForme::do_rotation)),
      slot(&TForme::get_text_attributs),
      slot(&TForme::set_style_lignes),
      slot(&TForme::get_style_lignes),
      slot(&TForme::get_degrader),
      slot(&TForme::set_degrader),
      slot(&TForme::set_hachure),
      slot(&TForme::get_hachure),
      slot(&TForme::set_mirroir),
      slot(&TForme::get_mirroir),
      slot(&TForme::set_ombre),
      slot(&TForme::get_ombre),
      slot(&TForme::set_relief),
      slot(&TForme::get_relief),
      slot(&TForme::set_lumiere),
      slot(&TForme::get_lumiere),
      slot(&TForme::set_gradian),
      slot(&TForme::get_gradian),
      slot(&TForme::set_outline),
      slot(&TForme::get_outline),
      slot(&TForme::set_rayon),
      slot(&TForme::unset_rayon),
      slot(&TForme::set_projection),
      slot(&TForme::get_projection),
      slot(&TForme::unset_projection),
      slot(&TForme::tape_char),
      slot(&TForme::tape_syschar),
      slot(&TForme::CMDelete),
      slot(&TForme::set_deformation),
      slot(&TForme::reset_deformation),
      slot(&TForme::is_deformation),
      slot(&TForme::editer),
      slot(&TForme::symetrie),
      slot(&TForme::hpgl_out),
      slot(&TForme::Postscript_buffer),
      slot(&TForme::DXF_out),
      slot(&TForme::cherche_max_block),
      slot(&TForme::groupe_deformation),
      slot(&TForme::set_painture),
      slot(&TForme::set_pinceau),
      slot(&TForme::paint_deplacement),
      slot(&TForme::Save_VML),
      slot(&TForme::Export_POV),
      slot(&TForme::is_relief_enable),
      slot(&TForme::supprimer_le_relief),
      slot(&TForme::is_ombre_enable),
      slot(&TForme::supprimer_l_ombre),
      slot(&TForme::is_lumiere_enable),
      slot(&TForme::supprimer_la_lumiere),
      slot(&TForme::save_inkscape_svg),
      slot(&TForme::save_epsai),
      slot(&TForme::is_utablist_generated),
      slot(&TForme::close_this_path_if_open),
      slot(&TForme::Ajouter_chemin_lumineux),
      slot(&TForme::Afficher_chaque_segment),
      slot(&TForme::Afficher_l_angle_de_chaque_segment),
      slot(&TForme::Ne_plus_afficher_l_angle_de_chaque_segment),
      slot(&TForme::Supprimer_cotation),
      slot(&TForme::Appliquer_un_gradian),
      slot(&TForme::Genere_des_rayons),
      slot(&TForme::Scribus_out),
      slot(&TForme::Reality_virtuel),
      slot(&TForme::Explore_for_table),
      slot(&TForme::Appliquer_un_parametre),
      slot(&TForme::Set_style_line),
      slot(&TForme::Get_cotation_value),
      slot(&TForme::ray_trace),
      slot(&TForme::centrer_le_libeler),
      slot(&TForme::delimiter_le_tracer),
      slot(&TForme::ORTF_menu),
      slot(&TForme::get_region),
      slot(&TForme::indiquer_la_distance_mini_d_approche),
      slot(&TForme::Calcul_surface_et_perimetre),
      slot(&TForme::Convertir_les_courbes_de_bezier_en_segment),
      slot(&TForme::Ecrire_ce_caractere),
      slot(&TForme::Appliquer_cette_texture),
      slot(&TForme::set_caret),
      slot(&TForme::move_caret),
      slot(&TForme::Out_xaml),
      slot(&TForme::Effet_bitmap_Brindor),
  };
  // The comparison is relative: one unlisted operation in the middle gives a gap of 16 instead of
  // 8 with 8-byte pointers and fails at that index alone, while the following pairs still match.
  // The index printed counts from 0.
  for (std::size_t i = 1; i < ordre.size(); ++i)
    EXPECT_EQ(ordre[i], ordre[i - 1] + std::ptrdiff_t(sizeof(void*))) << "operation " << i << " of the table";
  // The new operations come after every operation of the style record.
  EXPECT_GT(ordre.front(), slot(&tforme_color::Export_POV_Do_relief));
}

TEST_F(FormeTest, NewElementAndTheAnswersOfTheBase) {
  // The corners (300, 200) and (100, 50) are given bottom right first. The constructor sorts them,
  // so left < right and top < bottom hold from the start.
  TForme f(300, 200, 100, 50);  // corners in any order
  EXPECT_EQ(f.rect.left, 100);
  EXPECT_EQ(f.rect.top, 50);
  EXPECT_EQ(f.rect.right, 300);
  EXPECT_EQ(f.rect.bottom, 200);
  EXPECT_EQ(f.deforme->count(), 0);
  EXPECT_EQ(f.fondu_nombre_d_etape, 12);
  EXPECT_EQ(f.fondu_intervalle_de_temps, 78);
  EXPECT_EQ(f.guide_en_deplacement_position, 2147483647);
  EXPECT_FALSE(f.fondu_enchainer || f.af_clone_effectuer || f.for_ombre_during || f.calcul_une_deformation_de_groupe);

  // The sentinels that mean "not for this kind".
  EXPECT_FALSE(f.is_un_diametre());
  EXPECT_EQ(f.Sur_spline(nullptr), -1);
  EXPECT_EQ(f.sur_lequel(TPoint{0, 0}), nullptr);
  EXPECT_EQ(f.Get_index_element(nullptr), -1);
  EXPECT_EQ(f.get_elements(), nullptr);
  EXPECT_EQ(f.get_texte(), "");
  EXPECT_EQ(f.Get_cotation_value(), "");
  EXPECT_FALSE(f.do_rotation(0, 0, 10.0, false, false));
  EXPECT_FALSE(f.Au_moins_une_bitmap() || f.Contain_digitales_formes(nullptr) || f.is_fermer() || f.is_une_ligne() ||
               f.is_utablist_generated() || f.Supprimer_cotation());
  std::int32_t ref = 0;
  EXPECT_FALSE(f.tape_syschar(nullptr, false, ref, 1.0));
  // A start value other than zero shows that the call leaves its output argument alone; the "no
  // distance" answer is carried by the returned value.
  double d = 7;
  T2DPOINT p{1, 2};
  EXPECT_EQ(f.indiquer_la_distance_mini_d_approche(nullptr, nullptr, d, p), 1.01e36);
  EXPECT_EQ(d, 7);
  EXPECT_FALSE(f.ray_trace(TPoint{0, 0}, d, nullptr));

  double aire = 0, perimetre = 0;
  // Starts at 9 so that the 0 expected below proves that the call writes the count.
  std::int32_t n = 9;
  f.Calcul_surface_et_perimetre(aire, perimetre, n);
  // The sides are 300 - 100 = 200 and 200 - 50 = 150, hence an area of 30000 and a perimeter of 2
  // x (200 + 150) = 700.
  EXPECT_EQ(aire, 200.0 * 150.0);
  EXPECT_EQ(perimetre, 700.0);
  EXPECT_EQ(n, 0);
  // The region belongs to the caller, who has to delete it as done below. Its box has the same
  // coordinates as the element's rectangle.
  HRGN r = f.get_region();
  RECT box{};
  GetRgnBox(r, &box);
  EXPECT_EQ(box.left, 100);
  EXPECT_EQ(box.bottom, 200);
  DeleteObject(r);

  // Set away from zero first, otherwise the reset done by the centring could not be seen.
  f.texture_offset = TPoint{5, 6};
  f.centrer_le_libeler();
  EXPECT_EQ(f.texture_offset.x, 0);
  f.Appliquer_cette_texture("/tmp/bois.bmp");
  EXPECT_EQ(f.texture, "/tmp/bois.bmp");
  f.Set_style_line(3);
  EXPECT_EQ(f.style_line, 3);
}

TEST_F(FormeTest, ResizeRoundsTheWidthHalfToEven) {
  struct Cas {
    double pourx;
    std::int32_t largeur, attendu;
  };
  // The products are 7.5, 10.5, 40 and 2.5. The halves go to the even neighbour: 8, 10 and 2,
  // where rounding halves up would give 11 for the second case and 3 for the last.
  for (const Cas c : {Cas{2.5, 3, 8}, Cas{3.5, 3, 10}, Cas{1.0, 40, 40}, Cas{0.5, 5, 2}}) {
    TForme f(0, 0, 100, 100);
    f.epaisseur = c.largeur;
    // A value that no case expects: resize must replace this second width with the new one and not
    // leave or scale it.
    f.epaisseur_went = 99;
    tresize r;
    r.pourx = c.pourx;
    // Kept at 1, so that the expected widths come from the horizontal factor alone.
    r.poury = 1;
    f.resize(r);
    EXPECT_EQ(f.epaisseur, c.attendu) << c.pourx << " x " << c.largeur;
    EXPECT_EQ(f.epaisseur_went, c.attendu);
  }
}

TEST_F(FormeTest, OneDragScalesTheElementAsItWasWhenItBegan) {
  TForme f(100, 100, 200, 300);
  f.epaisseur = 20;
  // Different from the other width on purpose. A resize writes the same result, here 40, into
  // both, so finding 20 and 30 again at the end shows that each was saved separately.
  f.epaisseur_went = 30;
  tresize r;
  r.pourx = 2;
  r.poury = 2;
  r.pt_depart = TPoint{100, 100};
  r.pt_fin = TPoint{100, 100};
  // The first call of a drag saves the element, a later one puts the saved state back before the
  // next resize. The factors of each step are therefore relative to the start of the drag, not to
  // the step before.
  f.Preparer_un_redimmensionnement();
  f.resize(r);
  // Scaled by 2 about (100, 100): 100 + (200 - 100) x 2 = 300.
  EXPECT_EQ(f.rect.right, 300);
  f.Preparer_un_redimmensionnement();  // the second step starts again from the saved rectangle
  EXPECT_EQ(f.rect.right, 200);
  EXPECT_EQ(f.rect.bottom, 300);
  f.resize(r);
  // 100 + (300 - 100) x 2 = 500, the same as after a single step. Without the return to the saved
  // rectangle the height would be doubled twice and the bottom would be 900.
  EXPECT_EQ(f.rect.bottom, 500);
  // Ending the drag also restores the starting rectangle and both widths and clears the flag. The
  // element is thus left unscaled, and a caller that wants the final size has to apply it after
  // this call.
  f.Finalisation_du_redimmensionnement();
  EXPECT_FALSE(f.af_clone_effectuer);
  EXPECT_EQ(f.rect.right, 200);
  EXPECT_EQ(f.epaisseur, 20);
  EXPECT_EQ(f.epaisseur_went, 30);

  // The wide side decides here: 400 x 100 becomes 400 x 400, and the top left corner stays in
  // place.
  TForme carre(0, 0, 400, 100);
  carre.Transformer_cette_selection_en_forme_d_une_surface_carre();
  EXPECT_EQ(carre.rect.left, 0);
  EXPECT_EQ(carre.rect.top, 0);
  EXPECT_EQ(carre.rect.bottom - carre.rect.top, 400);
}

TEST_F(FormeTest, DeformationsRotationAndTheirQuestions) {
  TForme f(0, 0, 1000, 500);
  // Both deformations live on the stack and are destroyed before f, which is declared first. The
  // list may therefore not keep their addresses.
  rotation tour(&f, 1, 1, 0.1, TRect{});
  italique penche(&f, 0, 3, 0.2, TRect{});
  // Gives the order rotation, slant, rotation. The cast is needed because the two pointer types
  // have no common type for the conditional operator.
  for (int i = 0; i < 3; ++i) f.set_deformation(i == 1 ? static_cast<Tdeform*>(&penche) : &tour);
  ASSERT_EQ(f.deforme->count(), 3);
  EXPECT_NE(f.deforme->at(0), &tour);  // copies: the caller keeps its own
  // The rotation replaces the whole list, the slant included, by a single new entry. It turns
  // about the centre of the rectangle, (500, 250), and the 90 degrees given are stored in radians.
  f.do_rotation(nullptr, 90.0, false);
  ASSERT_EQ(f.deforme->count(), 1);
  auto* r = dynamic_cast<rotation*>(f.deforme->at(0));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->x, 500);
  EXPECT_EQ(r->y, 250);
  EXPECT_DOUBLE_EQ(r->valeur, M_PI / 2);

  // A rotation alone is painted but is no deformation for the computation.
  EXPECT_TRUE(f.is_deformation(is_def_paint));
  EXPECT_FALSE(f.is_deformation(is_def_calcul));
  // The entry is looked up by its address, not by its kind: the list does hold a rotation, but not
  // this one.
  f.reset_deformation(&tour);  // not in the list: nothing changes
  EXPECT_EQ(f.deforme->count(), 1);
  // Taken before the removal, because afterwards the list no longer leads to the object and the
  // test has to delete it.
  Tdeform* dedans = f.deforme->at_deform(0);
  f.reset_deformation(dedans);  // removed, not freed
  EXPECT_EQ(f.deforme->count(), 0);
  delete dedans;

  // A slant changes the computed outline, so unlike the lone rotation above it does count for the
  // computation.
  f.set_deformation(&penche);
  EXPECT_TRUE(f.is_deformation(is_def_calcul));
  // Lowered to show that removing the deformations also makes the element opaque again, not just
  // empties its list.
  f.transparent = 10;
  f.Supprimer_les_deformations();
  EXPECT_EQ(f.deforme->count(), 0);
  EXPECT_EQ(f.transparent, 255);
  EXPECT_EQ(f.pen_terminated_style, 1);

  // Clone hands a new object to the caller, and the smart pointer frees it.
  std::unique_ptr<node> copie(f.Clone());
  EXPECT_NE(dynamic_cast<TForme*>(copie.get()), nullptr);
}

TEST_F(FormeTest, CentreHandleOnlyOnLargeElements) {
  // The handle is the view's hit half-side, not the preference in pixels.
  trec_pref.edit_taille_point_controle = 16;
  // This half-side is a global shared with other tests, so it is saved here and put back on the
  // last line. The checks between are EXPECTs, which do not leave the test early.
  const std::int32_t avant = demi_taille_point_controle;
  demi_taille_point_controle = 40;
  const std::int32_t s = demi_taille_point_controle;
  double d = 0;
  // With s = 40 this is a square of 400 whose centre is (200, 200). The small one below has a side
  // of 120 and its centre at (60, 60).
  TForme grande(0, 0, 10 * s, 10 * s);
  EXPECT_EQ(grande.Sur_selection(TPoint{5 * s, 5 * s}, outil_fleche, d), Tsur_le_centre);
  EXPECT_DOUBLE_EQ(d, 0);
  TForme petite(0, 0, 3 * s, 3 * s);
  const tsur r = petite.Sur_selection(TPoint{3 * s / 2, 3 * s / 2}, outil_fleche, d);
  EXPECT_NE(r, Tsur_le_centre);
  double d2 = 0;
  // The qualified name calls the base version directly, without virtual dispatch. On a small
  // element the answer must be that of the plain rectangle, as if the centre handle did not exist.
  EXPECT_EQ(r, petite.Trectangle::Sur_selection(TPoint{3 * s / 2, 3 * s / 2}, outil_fleche, d2));
  // 30 off the centre lies in the 40 square, out of a square of the preference's 16.
  EXPECT_EQ(grande.Sur_selection(TPoint{5 * s + 30, 5 * s}, outil_fleche, d), Tsur_le_centre);
  // One unit past the half-side of 40, so the centre is no longer hit.
  EXPECT_NE(grande.Sur_selection(TPoint{5 * s + 41, 5 * s}, outil_fleche, d), Tsur_le_centre);
  demi_taille_point_controle = avant;
}

TEST_F(FormeTest, NameKeepsAtMost32Characters) {
  TForme f(0, 0, 1, 1);
  f.set_name(std::string(40, 'a'));
  EXPECT_EQ(std::string(f.name), std::string(32, 'a'));
  f.set_name("Étoile");
  EXPECT_EQ(std::string(f.name), "Étoile");
  // The limit counts bytes: 31 letters plus an accented one, two bytes in UTF-8, would make 33.
  // The name is cut before that character, since half of it would be invalid text.
  f.set_name(std::string(31, 'b') + "éé");  // the accent would not fit whole
  EXPECT_EQ(std::string(f.name), std::string(31, 'b'));
}

// ---- cross-fade

int images_montrees = 0;
std::vector<int> opacites;
// The window procedure receives no test data, so it reaches the shapes through these globals. They
// stay null until the test sets them, and frames painted before that are counted without reading a
// shape.
TForme* forme_en_fondu = nullptr;
TForme* autre_du_dessin = nullptr;  // its fade switch is noted at each frame
std::vector<bool> fondus_des_autres;

// Each WM_PAINT stands for one frame shown, and the state of the shapes is sampled at that moment.
// BeginPaint and EndPaint validate the window; without them the same area would be asked for again
// and the count would be wrong.
LRESULT compter_les_images(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    BeginPaint(w, &ps);
    EndPaint(w, &ps);
    ++images_montrees;
    if (forme_en_fondu) opacites.push_back(forme_en_fondu->transparent);
    if (autre_du_dessin) fondus_des_autres.push_back(autre_du_dessin->fondu_enchainer);
    return 0;
  }
  return DefWindowProcA(w, msg, wp, lp);
}

// A status line that only keeps the busy triangle's states.
class TriangleDeLaLigneDEtat final : public TStatus_line_service {
 public:
  // Keeps every change in order, so a fade that raises the triangle once and lowers it once leaves
  // exactly true, false.
  std::vector<bool> etats;
  TWinbase* Objet() override { return nullptr; }
  void Show_string(const std::string&) override {}
  void Show_a_message(const char*, std::int32_t, COLORREF, LongBool) override {}
  void Show_a_message_court(const std::string&, COLORREF, LongBool) override {}
  void Show_a_message_loadstring(std::int32_t) override {}
  void Show_a_message_and_a_time(const char*, std::int32_t, std::int32_t, bool) override {}
  void Show_une_couleur(COLORREF, COLORREF, std::int32_t, const std::string&) override {}
  void Show_this_color_instead(COLORREF) override {}
  void Show_a_message_cours_and_a_color(const std::string&, COLORREF, std::int32_t, std::int32_t) override {}
  void Show_time_during_of_operation(std::int32_t, std::int32_t) override {}
  void Afficher_le_temps_d_execution(std::int32_t) override {}
  void Set_temp_de_lecture(std::int32_t, std::int32_t) override {}
  void Vider_temp_de_lecture() override {}
  void Show_the_File_size(std::int32_t, bool, std::int32_t) override {}
  void Show_temps_d_evolution(const std::string&, std::int64_t, std::int64_t, std::int64_t) override {}
  void Redraw(std::int32_t) override {}
  void Set_triangle_occupe(bool occupe) override { etats.push_back(occupe); }
  void Set_message_des_outils(std::int32_t) override {}
  void Invalidate() override {}
  void Dimension(const TRect&) override {}
  void Show_aide_du_menu(const std::string&) override {}
  void wmStatus_zoom(TMessage&) override {}
  void wmStatus_rotation(TMessage&) override {}
};

// The fade shows steps + 1 frames with the other elements switched off, then
// one more frame of the element as it was: its own opacity and fill colour
// (the animation once left the element at 254 for good, and a fade to clear
// left it nearly invisible).
TEST_F(FormeTest, CrossFadeShowsItsStepsThenTheElementAsItWas) {
  // Has to come before the window is created, so that the test needs no real display.
  platform::use_headless_backend();
  WNDCLASSA wc{};
  wc.lpfnWndProc = compter_les_images;
  wc.lpszClassName = "Fondu_test";
  RegisterClassA(&wc);
  HWND w = CreateWindowExA(0, "Fondu_test", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                           nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  // Lets the messages of the new window be handled now, so that its first paint is not mistaken
  // for a frame of the fade.
  platform::run_until_idle();
  auto fenetre = std::make_unique<TDisque_window>();
  fenetre->hwindow = w;
  // The fade takes no argument. The window, the open drawing and the status line are handed to it
  // through globals, which are all set before the first call.
  Disque_window = fenetre.get();

  tcol_plan dessin;
  auto* f = new TForme(0, 0, 1440, 1440);
  auto* autre = new TForme(0, 0, 100, 100);
  dessin.calque(0)->insert(f);
  dessin.calque(0)->insert(autre);
  dessin_ouvert = &dessin;
  autre->fondu_enchainer = true;
  f->fondu_enchainer = true;
  f->fondu_intervalle_de_temps = 1;
  forme_en_fondu = f;
  autre_du_dessin = autre;
  // The status line's busy triangle is up for the length of each fade.
  TriangleDeLaLigneDEtat triangle;
  // Declared after the triangle, so it is destroyed first and the global no longer points at the
  // triangle when that goes away, even if an ASSERT leaves the test early. It must also be built
  // before the assignment below, since it saves the old value.
  struct Remettre {
    TStatus_line_service* avant = status_line_service;
    ~Remettre() { status_line_service = avant; }
  } remettre;
  status_line_service = &triangle;

  struct Cas {
    bool au_clair, inverser;
    std::int32_t etapes;
    int images;
    int derniere_opacite;  // of the last step shown
  };
  // Frames are steps + 2: 12 steps give 13 frames, from 0 to 12, plus the final one, so 14. With 0
  // steps there is one frame plus the final one. That single step shows an opacity of 0 in a plain
  // fade, but the element's own 200 in a fade to clear.
  for (const Cas c : {Cas{false, false, 12, 14, 254}, Cas{false, true, 12, 14, 1}, Cas{false, false, 0, 2, 0},
                      Cas{true, false, 0, 2, 200}}) {
    images_montrees = 0;
    opacites.clear();
    fondus_des_autres.clear();
    // Neither end of a plain fade, 0 or 254, nor the 1 of a reversed one, so a value left behind
    // by the animation cannot pass for the restored one.
    f->transparent = 200;
    f->fondu_au_clair = c.au_clair;
    f->fondu_inverser = c.inverser;
    f->fondu_nombre_d_etape = c.etapes;
    f->couleur_pinceau = 0x0000FF;
    f->brush1.lbColor = 0x00FF00;
    f->Appliquer_le_fondu_enchainer();
    EXPECT_EQ(images_montrees, c.images) << c.etapes;
    // Must stop the test on a mismatch, because the next line indexes the second element from the
    // end.
    ASSERT_EQ(opacites.size(), std::size_t(c.images));
    // The last entry is the extra frame of the restored element, so the last step of the fade is
    // the one before it.
    EXPECT_EQ(opacites[opacites.size() - 2], c.derniere_opacite);
    EXPECT_EQ(opacites.back(), 200);
    EXPECT_EQ(f->transparent, 200);
    EXPECT_EQ(f->brush1.lbColor, 0x00FF00u);
    EXPECT_TRUE(f->fondu_enchainer);
    // The other elements of the drawing do not fade while it does.
    EXPECT_EQ(fondus_des_autres, std::vector<bool>(std::size_t(c.images), false));
    EXPECT_TRUE(autre->fondu_enchainer);  // switched back on
    EXPECT_EQ(triangle.etats, (std::vector<bool>{true, false}));
    triangle.etats.clear();
  }

  // Following a curve: no frame, no colour or opacity change.
  images_montrees = 0;
  // This exit must still undo what was begun: the other element gets its switch back and the
  // triangle goes down again, although no frame was shown.
  f->fondu_suivre_une_courbe = true;
  f->transparent = 77;
  f->Appliquer_le_fondu_enchainer();
  EXPECT_EQ(images_montrees, 0);
  EXPECT_EQ(f->transparent, 77);
  EXPECT_TRUE(autre->fondu_enchainer);
  EXPECT_EQ(triangle.etats, (std::vector<bool>{true, false}));

  dessin_ouvert = nullptr;
  forme_en_fondu = nullptr;
  autre_du_dessin = nullptr;
  // The window was lent to the object. It is detached before the object is destroyed, and the test
  // destroys it itself below.
  fenetre->hwindow = nullptr;
  Disque_window = nullptr;
  DestroyWindow(w);
}

// ---- render templates

// Records the hooks the templates call; a body painted while the border
// switch is off is a shadow copy.
class Enregistreuse : public TForme {
 public:
  // All effects and the gradient start switched off, so that a recorded pass comes from a switch
  // the test has set.
  Enregistreuse() : TForme(10, 10, 90, 90) {
    Desactiver_tous_les_effets(0);
    degrader.degrader = degra_nul;
  }
  std::vector<std::string> passes;
  bool ferme = true;
  // The value of the border switch that marks a real body. Any other value during a body hook is
  // recorded as a shadow, so a test that changes the switch must set both fields alike.
  bool bordure_de_base = true;

  void _paint(HDC, TRect*) override { passes.push_back(avec_bordure == bordure_de_base ? "corps" : "ombre"); }
  void _paint_degrader(HDC, HDC, TRect*) override { passes.push_back("degrade"); }
  void _rozo(HDC, Gdiplus::Graphics*, TRect*, float, bool, std::uint32_t) override {
    passes.push_back(avec_bordure == bordure_de_base ? "corps" : "ombre");
  }
  void paint_relief(HDC, TRect*) override { passes.push_back("relief"); }
  void rozo_relief(HDC, Gdiplus::Graphics*, TRect*, float) override { passes.push_back("relief"); }
  void rozo_rayon(HDC, Gdiplus::Graphics*, TRect*, float) override { passes.push_back("rayon"); }
  void rozo_point_de_fuite(Gdiplus::Graphics*, TRect*, float) override { passes.push_back("fuite"); }
  void paint_hachure(HDC dc) override { passes.push_back("hachure"); }
  bool is_fermer() override { return ferme; }
  node* Clone() override { return nullptr; }
};

// Merges neighbours only: three shadow copies and a body become shadow, body, while body,
// hatching, body would stay three entries. The order is checked without depending on the number of
// steps.
std::vector<std::string> sans_repetition(const std::vector<std::string>& v) {
  std::vector<std::string> r;
  for (const auto& s : v)
    if (r.empty() || r.back() != s) r.push_back(s);
  return r;
}

TEST_F(FormeTest, TemplatesRunTheirPassesInOrder) {
  test_support::ToileOptions o;
  o.gdiplus = test_support::ToileOptions::GdiPlus::lisse;
  test_support::Toile toile(100, 100, o);
  TRect clip{0, 0, 100, 100};
  struct Cas {
    const char* nom;
    bool visible, ferme, hachure, ombre, relief, rayon, fuite, degrade;
    std::vector<std::string> gdi, gdiplus;
  };
  // Hatching follows the body on a closed shape and precedes it on an open one. With a shadow, GDI
  // still runs the relief pass but GDI+ leaves it out. Rays and vanishing point show up in GDI+
  // alone, and the gradient has its own hook in GDI but goes through the ordinary body in GDI+.
  const std::vector<Cas> cas = {
      {"invisible", false, true, true, true, true, true, true, false, {}, {}},
      {"fermé hachuré", true, true, true, false, false, false, false, false, {"corps", "hachure"}, {"corps"}},
      {"ouvert hachuré", true, false, true, false, false, false, false, false, {"hachure", "corps"}, {"corps"}},
      {"ombre et relief", true, true, false, true, true, false, false, false, {"ombre", "relief", "corps"},
       {"ombre", "corps"}},
      {"relief seul", true, true, false, false, true, false, false, false, {"relief", "corps"}, {"relief", "corps"}},
      {"rayons et fuite", true, true, false, false, false, true, true, false, {"corps"}, {"rayon", "fuite", "corps"}},
      {"dégradé", true, true, false, false, false, false, false, true, {"degrade"}, {"corps"}},
  };
  for (const Cas& c : cas) {
    Enregistreuse f;
    f.visible = c.visible;
    f.ferme = c.ferme;
    if (c.hachure) {
      // The array and the count go together: one line here, from corner to corner.
      f.array_hachure = std::make_unique<tbipoint[]>(1);
      f.array_hachure[0] = tbipoint{{10, 10}, {90, 90}};
      f.nombre_d_arrete = 1;
    }
    f.rec_ombre.activer = c.ombre ? -1 : 0;
    f.rec_ombre.nbetape = 3;
    f.rec_ombre.decalage = 5;
    f.rec_relief.activer = c.relief ? -1 : 0;
    f.rec_rayon.activer = c.rayon ? -1 : 0;
    f.rec_point_de_fuite.activer = c.fuite ? -1 : 0;
    f.degrader.degrader = c.degrade ? degra_parallele : degra_nul;
    // The constructor has switched the effects off, so the border is turned on again here.
    // Otherwise the body could not be told from its shadow copies.
    f.bordure_de_base = f.avec_bordure = true;
    f.paint(toile.dc(), &clip);
    EXPECT_EQ(sans_repetition(f.passes), c.gdi) << c.nom << " (GDI)";
    // The same recorder serves both templates, so the GDI passes are dropped before the GDI+ run.
    f.passes.clear();
    f.rozo(nullptr, toile.dc(), toile.g(), &clip, 1.0f, false, 0);
    // GDI+ hatching is drawn by the base itself, not through paint_hachure.
    EXPECT_EQ(sans_repetition(f.passes), c.gdiplus) << c.nom << " (GDI+)";
  }
}

TEST_F(FormeTest, GdiShadowStepsAndTheirColours) {
  Enregistreuse f;
  f.rec_ombre.activer = -1;
  f.rec_ombre.nbetape = 10;
  // The switches of these records hold -1 for on and 0 for off.
  f.rec_ombre.sinus = -1;
  f.rec_ombre.color_devant = 0x0000FF;
  f.rec_ombre.color_fond = 0xFFFFFF;
  // Symmetric: towards the front colour up to the middle, then back.
  EXPECT_EQ(f.couleur_ombre_etape(0, 10), 0xFFFFFFu);
  // Step 5 of 10 is the middle, where the front colour is reached in full; steps 0 and 10 both
  // give the background.
  EXPECT_EQ(f.couleur_ombre_etape(5, 10), 0x0000FFu);
  EXPECT_EQ(f.couleur_ombre_etape(10, 10), 0xFFFFFFu);
  f.rec_ombre.sinus = 0;
  // Without the symmetric switch the colours run one way, from the front colour at step 0 to the
  // background at step 10.
  EXPECT_EQ(f.couleur_ombre_etape(0, 10), 0x0000FFu);
  EXPECT_EQ(f.couleur_ombre_etape(10, 10), 0xFFFFFFu);
  f.rec_ombre.Check_color_multiple = -1;  // without its list: black
  EXPECT_EQ(f.couleur_ombre_etape(4, 10), 0u);

  // No step: GDI paints the fill once in place; GDI+ draws nothing.
  test_support::Toile toile(100, 100, test_support::ToileOptions{});
  f.rec_ombre.Check_color_multiple = 0;
  f.rec_ombre.nbetape = 0;
  f.paint_ombre(toile.dc(), nullptr);
  // Compared without merging repetitions, so exactly one copy is required.
  EXPECT_EQ(f.passes, std::vector<std::string>{"ombre"});
  f.passes.clear();
  f.rozo_ombre(toile.dc(), nullptr, nullptr, 1.0f);
  EXPECT_TRUE(f.passes.empty());
}

TEST_F(FormeTest, CachedPaintCreatesEachPenAndBrushOnce) {
  // The caches are shared by the whole program; emptied first, they make the counts below
  // absolute.
  vider_les_caches_de_handles();
  Enregistreuse a, b;
  // Both shapes ask for the same fill colour, pen colour and width, so the second search must find
  // the entries made by the first instead of adding its own.
  a.brush1.lbColor = b.brush1.lbColor = 0x123456;
  a.couleur_pinceau = b.couleur_pinceau = 0;
  a.epaisseur = b.epaisseur = 20;
  a.Chercher_les_handles();
  b.Chercher_les_handles();
  EXPECT_EQ(cache_des_brosses()->count(), 1);
  EXPECT_EQ(cache_des_pinceaux()->count(), 1);
  test_support::Toile toile(100, 100, test_support::ToileOptions{});
  // Painting with the switch off must not add a brush to the cache. The switch is global and is
  // turned on again right after.
  create_gdi_handles = false;
  a.paint(toile.dc(), nullptr);
  create_gdi_handles = true;
  EXPECT_EQ(cache_des_brosses()->count(), 1);
  vider_les_caches_de_handles();
  EXPECT_EQ(cache_des_pinceaux()->count(), 0);
}

}  // namespace
