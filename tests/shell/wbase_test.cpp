// Window objects and message dispatch: real windows on the headless back
// end, messages sent and posted, the operation that ran and the answer.

#include <algorithm>  // std::find
#include <stdexcept>  // operations that fail
#include <string>
#include <vector>

#include "framework/fwcore_fixture.h"
#include "framework/wbase.h"
#include "platform/gdi/gdi.h"
#include "shell/cadre_window.h"
#include "shell/unit_status.h"
#include "view/disque_window.h"

namespace fwcore_test {
namespace {

// A window whose every message operation records its name and answers a
// value of its own, so that a test sees which operation ran and that the
// window procedure returned the record's Result.
class Espion : public Twindow {
 public:
  // create() is called here and not by the base constructor: while Twindow's constructor runs,
  // virtual calls still land on Twindow, so Setupwindow would not reach the override below. By
  // this body the members, journal among them, are constructed and can record.
  explicit Espion(TWinbase* owner = nullptr, int x = 10, int y = 10) : Twindow(owner) {
    create("espion", x, y, 200, 120, false, false, nullptr, -1);
  }
  // The tests allocate with new and do not delete, because destroying the window frees the object;
  // this count is how a test sees that it happened. Being static, it outlives the object and
  // carries over between tests, so a test that reads it sets it to zero first.
  ~Espion() override { ++detruits; }

  std::vector<std::string> journal;
  bool setup_vu = false;
  static inline int detruits = 0;
  static constexpr LRESULT kReponse = 4242;

  // Records before calling the base, so that anything the base operation triggers is journalled
  // after it. The creation test relies on this when it expects "Setupwindow" as the first entry.
  void Setupwindow() override {
    setup_vu = true;
    journal.push_back("Setupwindow");
    Twindow::Setupwindow();
  }
  void wmnchittest(UINT, TMessage& m) override { note("wmnchittest", m); }

// #op turns the operation's name into the journal text, so the strings in kRoutes must match the
// method names letter for letter, mixed case included. The override keyword makes the build fail
// when an operation is renamed in the base class.
#define ESPION(op) \
  void op(TMessage& m) override { note(#op, m); }
  // Some names here, such as WMnum_edit_change and wmlist_WM_RBUTTONUP, have no row in kRoutes.
  // They are overridden all the same, so a message sent to the wrong operation shows up by name in
  // the journal.
  ESPION(wmcreate) ESPION(wmsize) ESPION(wmsizing) ESPION(wmmove) ESPION(wmclose) ESPION(WMCOMMAND)
  ESPION(WMSYSCOMMAND) ESPION(WMGETTEXT) ESPION(WMSetcursor) ESPION(WMMousemove) ESPION(WMNCMOUSEMOVE)
  ESPION(WMMOUSEWHEEL) ESPION(WMGESTURE) ESPION(WMXBUTTONDOWN) ESPION(WMLBUTTONDOWN) ESPION(WMMBUTTONDOWN)
  ESPION(WMMbuttonUp) ESPION(WMLBUTTONUP) ESPION(WMRBUTTONUP) ESPION(WMLBUTTONDBLCLK) ESPION(WMRBUTTONDBLCLK)
  ESPION(WMRButtonDown) ESPION(WMHSCROLL) ESPION(WMVSCROLL) ESPION(WMKILLFOCUS) ESPION(WMSet_Painture_Control)
  ESPION(WMnum_edit_change) ESPION(WMnum_edit_Up_mouse_Button) ESPION(WMeffect_a_rotation_spin)
  ESPION(WMsetfocus) ESPION(WMKeyDown) ESPION(WMKeyUP) ESPION(WMCHAR) ESPION(WMSYSCHAR) ESPION(WMHELP)
  ESPION(WMtimer) ESPION(WMMENUSELECT) ESPION(WMACTIVATE) ESPION(WMDEVMODECHANGE) ESPION(WMMouseactivate)
  ESPION(WMMEASUREITEM) ESPION(WMDRAWITEM) ESPION(WMERASEBKGND) ESPION(WMCTLCOLOREDIT) ESPION(WMSet_couleur)
  ESPION(WMAttribuer_une_couleur) ESPION(WMAttribuer_un_remplissage) ESPION(wmctlcolor)
  ESPION(AMCalcParentClientRect) ESPION(WMuser_child_window_close) ESPION(WMDropfiles)
  ESPION(wmselection_changer) ESPION(wmtell_parent_slider_move) ESPION(wminvalide_previsualisation)
  ESPION(wmobjet_fermer) ESPION(wmcompo_fermer) ESPION(wmbouton_fermer) ESPION(wmunsel_color)
  ESPION(wmlist_WM_RBUTTONUP) ESPION(wmset_laser) ESPION(wmstop_mouvement) ESPION(wminvalidate_rect)
  ESPION(wmplan_fermer) ESPION(wmdico_fermer) ESPION(wmquatre_couleur_fermer) ESPION(wmStatus_dimension)
  ESPION(wmAfficher_largeur_hauteur) ESPION(wmajuste_scroll) ESPION(wmset_painture) ESPION(wmset_pinceau)
  ESPION(wmStatus_zoom) ESPION(wmStatus_rotation) ESPION(wmRozoStatusLine_tools) ESPION(wmpaint_regle)
  ESPION(wmdrawclipboard) ESPION(wmactualise_transparence) ESPION(wmset_pipette_color)
  ESPION(wmupdate_panneau_attributs) ESPION(wmuser_set_sel_name) ESPION(wmcherche_le_cadre)
  ESPION(WMWINDOWPOSCHANGING) ESPION(WmShow_Name_Color) ESPION(WMStatus_point) ESPION(WMDEVICECHANGE)
  ESPION(wmget_origine) ESPION(wmget_adr_dec_origine) ESPION(user_remplir_la_tree_list) ESPION(wmoutil_clic)
  ESPION(wmget_zoom) ESPION(wmset_aliasing) ESPION(wmset_alpha_value) ESPION(wmeffacer_clip_art)
  ESPION(wmterminaison_style) ESPION(wmcompte_nb_guide_total) ESPION(wmcreate_guide) ESPION(wmmove_un_guide)
  ESPION(wmcreate_angle_guide) ESPION(wmsur_quel_guide) ESPION(wmdestroy_guide) ESPION(wmis_guide_visible)
  ESPION(wmactualise_annuler) ESPION(wmstroke_real_time) ESPION(wmset_text_order_font) ESPION(wmdxf_edit)
  ESPION(wmShow_logo) ESPION(wmlogo_fermer) ESPION(wmis_change_coordonne_logometre) ESPION(wmoutil_grid)
  ESPION(wmoutil_grid_hori) ESPION(wmoutil_grid_verti) ESPION(wmapply_gradian) ESPION(wmapply_gradian_end)
  ESPION(wmapply_gradian_angle_move) ESPION(wmattribution_typographique) ESPION(wmdelete_font_attribut_index)
  ESPION(wmset_font_size) ESPION(wmapply_filter) ESPION(wmset_font_precise_size) ESPION(wmset_font_color)
  ESPION(wmset_font_Name) ESPION(wmset_font_attribut) ESPION(wm_HIDEBUTTON) ESPION(wm_PRESSBUTTON)
  ESPION(wm_CHECKBUTTON)
#undef ESPION
  void WMNCpaint(UINT, TMessage& m) override { note("WMNCpaint", m); }
  // note() runs first, so the base operation has the last word on Result. The base call matters
  // because a window left invalid keeps asking for WM_PAINT, and run_until_idle would find new
  // work each time.
  void WMPaint(TMessage& m) override {
    note("WMPaint", m);
    Twindow::WMPaint(m);  // validates the window
  }

 private:
  void note(const char* op, TMessage& m) {
    journal.push_back(op);
    m.Result = kReponse;
  }
};

struct Routage {
  UINT msg;
  const char* op;
};

// Column W of the message table: every message the window procedure routes.
const Routage kRoutes[] = {
    {WM_CREATE, "wmcreate"}, {WM_SIZE, "wmsize"}, {WM_SIZING, "wmsizing"}, {WM_MOVE, "wmmove"},
    {WM_CLOSE, "wmclose"}, {WM_NCPAINT, "WMNCpaint"}, {WM_COMMAND, "WMCOMMAND"},
    {WM_SYSCOMMAND, "WMSYSCOMMAND"}, {WM_GETTEXT, "WMGETTEXT"}, {WM_SETCURSOR, "WMSetcursor"},
    {WM_MOUSEMOVE, "WMMousemove"}, {WM_NCMOUSEMOVE, "WMNCMOUSEMOVE"}, {WM_MOUSEWHEEL, "WMMOUSEWHEEL"},
    {WM_GESTURE, "WMGESTURE"}, {WM_XBUTTONDOWN, "WMXBUTTONDOWN"}, {WM_LBUTTONDOWN, "WMLBUTTONDOWN"},
    {WM_MBUTTONDOWN, "WMMBUTTONDOWN"}, {WM_MBUTTONUP, "WMMbuttonUp"}, {WM_LBUTTONUP, "WMLBUTTONUP"},
    {WM_RBUTTONUP, "WMRBUTTONUP"}, {WM_LBUTTONDBLCLK, "WMLBUTTONDBLCLK"}, {WM_RBUTTONDBLCLK, "WMRBUTTONDBLCLK"},
    {WM_RBUTTONDOWN, "WMRButtonDown"}, {WM_HSCROLL, "WMHSCROLL"}, {WM_VSCROLL, "WMVSCROLL"},
    {WM_KILLFOCUS, "WMKILLFOCUS"}, {WM_USER + 42, "WMSet_Painture_Control"},
    {WM_USER + 1034, "WMeffect_a_rotation_spin"}, {WM_SETFOCUS, "WMsetfocus"}, {WM_KEYDOWN, "WMKeyDown"},
    {WM_KEYUP, "WMKeyUP"}, {WM_CHAR, "WMCHAR"}, {WM_SYSCHAR, "WMSYSCHAR"}, {WM_HELP, "WMHELP"},
    {WM_TIMER, "WMtimer"}, {WM_MENUSELECT, "WMMENUSELECT"}, {WM_ACTIVATE, "WMACTIVATE"},
    {WM_DEVMODECHANGE, "WMDEVMODECHANGE"}, {WM_MOUSEACTIVATE, "WMMouseactivate"},
    {WM_MEASUREITEM, "WMMEASUREITEM"}, {WM_DRAWITEM, "WMDRAWITEM"}, {WM_ERASEBKGND, "WMERASEBKGND"},
    {WM_CTLCOLOREDIT, "WMCTLCOLOREDIT"}, {WM_USER + 0, "WMSet_couleur"},
    {WM_USER + 1029, "WMAttribuer_une_couleur"}, {WM_USER + 1030, "WMAttribuer_un_remplissage"},
    {25, "wmctlcolor"}, {WM_USER + 1120, "AMCalcParentClientRect"}, {WM_USER + 164, "WMuser_child_window_close"},
    {WM_DROPFILES, "WMDropfiles"}, {WM_USER + 58, "wmselection_changer"},
    {WM_USER + 1002, "wmtell_parent_slider_move"}, {WM_USER + 1001, "wminvalide_previsualisation"},
    {WM_USER + 155, "wmobjet_fermer"}, {WM_USER + 1018, "wmcompo_fermer"}, {WM_USER + 1019, "wmbouton_fermer"},
    {WM_USER + 34, "wmunsel_color"}, {WM_USER + 146, "wmset_laser"}, {WM_USER + 172, "wmstop_mouvement"},
    {WM_USER + 11, "wminvalidate_rect"}, {WM_USER + 23, "wmplan_fermer"}, {WM_USER + 186, "wmdico_fermer"},
    {WM_USER + 187, "wmquatre_couleur_fermer"}, {WM_USER + 33, "wmStatus_dimension"},
    {WM_USER + 68, "wmAfficher_largeur_hauteur"}, {WM_USER + 21, "wmajuste_scroll"},
    {WM_USER + 40, "wmset_painture"}, {WM_USER + 41, "wmset_pinceau"}, {WM_USER + 30, "wmStatus_zoom"},
    {WM_USER + 32, "wmStatus_rotation"}, {WM_USER + 29, "wmRozoStatusLine_tools"},
    {WM_USER + 188, "wmpaint_regle"}, {WM_DRAWCLIPBOARD, "wmdrawclipboard"},
    {WM_USER + 1009, "wmactualise_transparence"}, {WM_USER + 1014, "wmset_pipette_color"},
    {WM_USER + 1015, "wmupdate_panneau_attributs"}, {WM_USER + 1016, "wmuser_set_sel_name"},
    {WM_USER + 12, "wmcherche_le_cadre"}, {WM_WINDOWPOSCHANGING, "WMWINDOWPOSCHANGING"},
    {WM_USER + 185, "WmShow_Name_Color"}, {WM_USER + 31, "WMStatus_point"}, {WM_DEVICECHANGE, "WMDEVICECHANGE"},
    // Twindow's own operations.
    {WM_USER + 9, "wmget_origine"}, {WM_USER + 46, "wmget_adr_dec_origine"},
    {WM_USER + 1003, "user_remplir_la_tree_list"}, {WM_USER + 1, "wmoutil_clic"}, {WM_USER + 10, "wmget_zoom"},
    {WM_USER + 151, "wmset_aliasing"}, {WM_USER + 1004, "wmset_alpha_value"},
    {WM_USER + 1005, "wmeffacer_clip_art"}, {WM_USER + 1006, "wmterminaison_style"},
    {WM_USER + 160, "wmcompte_nb_guide_total"}, {WM_USER + 36, "wmcreate_guide"},
    {WM_USER + 1020, "wmmove_un_guide"}, {WM_USER + 179, "wmcreate_angle_guide"},
    {WM_USER + 178, "wmsur_quel_guide"}, {WM_USER + 38, "wmdestroy_guide"}, {WM_USER + 161, "wmis_guide_visible"},
    {WM_USER + 1010, "wmactualise_annuler"}, {WM_USER + 1007, "wmstroke_real_time"},
    {WM_USER + 1008, "wmset_text_order_font"}, {WM_USER + 170, "wmdxf_edit"}, {WM_USER + 153, "wmShow_logo"},
    {WM_USER + 154, "wmlogo_fermer"}, {WM_USER + 168, "wmis_change_coordonne_logometre"},
    {WM_USER + 47, "wmoutil_grid"}, {WM_USER + 1027, "wmoutil_grid_hori"}, {WM_USER + 1028, "wmoutil_grid_verti"},
    {WM_USER + 1011, "wmapply_gradian"}, {WM_USER + 1012, "wmapply_gradian_end"},
    {WM_USER + 1013, "wmapply_gradian_angle_move"}, {WM_USER + 1021, "wmattribution_typographique"},
    {WM_USER + 1022, "wmdelete_font_attribut_index"}, {WM_USER + 1023, "wmset_font_size"},
    {WM_USER + 1032, "wmapply_filter"}, {WM_USER + 1031, "wmset_font_precise_size"},
    {WM_USER + 1024, "wmset_font_color"}, {WM_USER + 1025, "wmset_font_Name"},
    {WM_USER + 1026, "wmset_font_attribut"}, {WM_USER + 4, "wm_HIDEBUTTON"}, {WM_USER + 3, "wm_PRESSBUTTON"},
    {WM_USER + 2, "wm_CHECKBUTTON"},
};

using WindowObjects = FwCoreTest;

TEST_F(WindowObjects, EveryRoutedMessageReachesItsOperationAndAnswersItsResult) {
  Espion* w = new Espion;
  ASSERT_NE(w->hwindow, nullptr);
  // One window serves the whole table, which works because these overrides record and do nothing
  // else: WM_CLOSE does not close it. For the same reason zero parameters are enough, even for
  // messages such as WM_CREATE or WM_DRAWITEM whose lParam normally points to a structure.
  for (const Routage& r : kRoutes) {
    w->journal.clear();
    const LRESULT reponse = SendMessageA(w->hwindow, r.msg, 0, 0);
    // ASSERT rather than EXPECT, since an empty journal would make the next line read past its
    // end. A size of 2 would mean that one message ran two operations.
    ASSERT_EQ(w->journal.size(), 1u) << "message " << r.msg;
    EXPECT_EQ(w->journal[0], r.op) << "message " << r.msg;
    EXPECT_EQ(reponse, Espion::kReponse) << r.op;
  }
}

TEST_F(WindowObjects, PostedMessagesReachTheirOperationsThroughTheLoop) {
  Espion* w = new Espion;
  platform::run_until_idle();
  w->journal.clear();
  // Posting returns before any operation runs; the queue hands the messages over in posting order,
  // hence the expected order of the two names.
  PostMessageA(w->hwindow, WM_USER + 1024, 7, 8);
  PostMessageA(w->hwindow, WM_COMMAND, 999, 0);
  platform::run_until_idle();
  std::vector<std::string> ops;
  for (const auto& op : w->journal)
    if (op != "WMPaint") ops.push_back(op);
  EXPECT_EQ(ops, (std::vector<std::string>{"wmset_font_color", "WMCOMMAND"}));
}

// Unrouted messages, D-only messages and handles unknown to the framework
// get the default window procedure's answer.
TEST_F(WindowObjects, UnroutedMessagesGetTheDefaultAnswer) {
  Espion* w = new Espion;
  w->journal.clear();
  // WM_NCHITTEST takes screen coordinates. The window stands at (10, 10) and measures 200 x 120,
  // so the point is (110, 90): half way across and 80 rows down, clear of caption and borders.
  const LPARAM centre = MAKELPARAM(w->Get_gauche_absolu() + 100, w->Get_sommet_absolu() + 80);
  const LRESULT attendu = DefWindowProcA(w->hwindow, WM_NCHITTEST, 0, centre);
  EXPECT_EQ(SendMessageA(w->hwindow, WM_NCHITTEST, 0, centre), attendu);
  EXPECT_EQ(attendu, HTCLIENT);
  for (UINT d_only : {WM_USER + 59, WM_USER + 63, WM_USER + 1033, WM_USER + 5})
    EXPECT_EQ(SendMessageA(w->hwindow, d_only, 0, 0), DefWindowProcA(w->hwindow, d_only, 0, 0));
  EXPECT_TRUE(w->journal.empty());  // wmnchittest is not routed either

  // A window of the framework's class that no object owns.
  HWND orpheline = CreateWindowA("WinDerodez", "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
  // Creation by class name needs "WinDerodez" to be registered, which creating the Espion above
  // has done. A null handle here would make the lookups below meaningless.
  ASSERT_NE(orpheline, nullptr);
  EXPECT_EQ(FindWindow(orpheline), nullptr);
  EXPECT_EQ(SendMessageA(orpheline, WM_ERASEBKGND, 0, 0), DefWindowProcA(orpheline, WM_ERASEBKGND, 0, 0));
}

TEST_F(WindowObjects, CreationRunsSetupFirstThroughTheDerivedClass) {
  Espion* w = new Espion;
  EXPECT_TRUE(w->setup_vu);
  ASSERT_FALSE(w->journal.empty());
  // WM_CREATE and the first WM_SIZE/WM_MOVE came before the object was known.
  EXPECT_EQ(w->journal.front(), "Setupwindow");
  EXPECT_EQ(FindWindow(w->hwindow), w);
  EXPECT_GE(Window_list->IndexOf(w), 0);
  EXPECT_TRUE(IsWindowVisible(w->hwindow));
}

TEST_F(WindowObjects, PlainWindowStaysOpenOnCloseAndAnswersEraseWithOne) {
  auto* w = new Twindow(nullptr, "simple", 0, 0, 100, 100, false, false, nullptr, -1);
  // DefWindowProcA would destroy the window on WM_CLOSE; an answer of 0 with the window still
  // there shows that Twindow handles the message itself.
  EXPECT_EQ(SendMessageA(w->hwindow, WM_CLOSE, 0, 0), 0);
  EXPECT_TRUE(IsWindow(w->hwindow));
  EXPECT_EQ(SendMessageA(w->hwindow, WM_ERASEBKGND, 0, 0), 1);
  EXPECT_EQ(SendMessageA(w->hwindow, WM_WINDOWPOSCHANGING, 0, 0), -1);
  EXPECT_EQ(SendMessageA(w->hwindow, WM_USER + 185, 0, 0), -1);
  EXPECT_EQ(w->GetClassName(), "WinDerodez");
  // WS_OVERLAPPEDWINDOW written out: caption 0xC00000, system menu 0x80000, sizing frame 0x40000,
  // minimise box 0x20000 and maximise box 0x10000 add up to 0xCF0000.
  EXPECT_EQ(w->Getstyle(), 0xCF0000u);
}

// A child object that counts its destruction.
class Enfant : public TWinbase {
 public:
  // owner must not be null, since it is dereferenced. Joining childlist ties the child's life to
  // the owner's: the test below does not delete its children, yet sees both destroyed.
  explicit Enfant(TWinbase* owner) : TWinbase(owner) { owner->childlist->Add(this); }
  ~Enfant() override { ++detruits; }
  void wmdestroy(TMessage& m) override { ordre.push_back(this); }
  static inline int detruits = 0;
  static inline std::vector<Enfant*> ordre;
};

TEST_F(WindowObjects, DestroyingTheWindowFreesTheObjectItsChildrenAndTheCache) {
  Espion::detruits = Enfant::detruits = 0;
  Enfant::ordre.clear();
  Espion* w = new Espion;
  Espion* autre = new Espion(nullptr, 300, 10);
  Enfant* premier = new Enfant(w);
  Enfant* second = new Enfant(w);
  const HWND h = w->hwindow;
  EXPECT_EQ(FindWindow(h), w);
  EXPECT_EQ(FindWindow(autre->hwindow), autre);
  EXPECT_NE(Window_cache[0], nullptr);

  // Frees w and both children before it returns, so from here on the three pointers serve for
  // comparison at most.
  DestroyWindow(h);
  EXPECT_EQ(Espion::detruits, 1);
  EXPECT_EQ(Enfant::detruits, 2);
  EXPECT_EQ(Enfant::ordre, (std::vector<Enfant*>{second, premier}));  // last child first
  // Both entries are dropped, although autre still lives and stays in Window_list. The cost is one
  // more search of the list; a kept pointer to w would let FindWindow answer with a freed object.
  EXPECT_EQ(Window_cache[0], nullptr);
  EXPECT_EQ(Window_cache[1], nullptr);
  EXPECT_GE(Window_list->IndexOf(autre), 0);
  EXPECT_EQ(FindWindow(h), nullptr);
  EXPECT_EQ(SendMessageA(h, WM_USER + 185, 0, 0), 0);  // nothing answers a dead handle
}

TEST_F(WindowObjects, TwoFindsFillTheSecondCacheEntryFirst) {
  Espion* a = new Espion;
  Espion* b = new Espion(nullptr, 300, 10);
  // Creating the windows may already have filled the cache, so the entries and the toggle are put
  // in a known state. From a toggle of false, the first miss stores a in entry 1, the second
  // stores b in entry 0, and the toggle is false again after the pair.
  Window_cache[0] = Window_cache[1] = nullptr;
  Window_cache_toggle = false;
  EXPECT_EQ(FindWindow(a->hwindow), a);
  EXPECT_EQ(FindWindow(b->hwindow), b);
  EXPECT_EQ(Window_cache[1], a);
  EXPECT_EQ(Window_cache[0], b);
  EXPECT_EQ(FindWindow(a->hwindow), a);  // a hit in the cache does not move the entries
  EXPECT_EQ(Window_cache[1], a);
  EXPECT_FALSE(Window_cache_toggle);
}

TEST_F(WindowObjects, SingletonsAreFoundBeforeTheList) {
  new Twindow(nullptr, "classe", 0, 0, 10, 10, false, false, nullptr, 0);  // registers the class
  // These objects live on the stack and get their handles by hand below, so they bypass create()
  // and its bookkeeping; a successful lookup must come through the globals.
  Tcadre_Window cadre;
  TDisque_window disque;
  Twindow_Status statut;
  cadre.hwindow = CreateWindowA("WinDerodez", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  disque.hwindow = CreateWindowA("WinDerodez", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  statut.hwindow = CreateWindowA("WinDerodez", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  cadre_Window = &cadre;
  Disque_window = &disque;
  window_Status = &statut;
  EXPECT_EQ(FindWindow(cadre.hwindow), &cadre);
  EXPECT_EQ(FindWindow(disque.hwindow), &disque);
  EXPECT_EQ(FindWindow(statut.hwindow), &statut);  // not in Window_list
  Disque_window = nullptr;
  EXPECT_EQ(FindWindow(statut.hwindow), nullptr);  // without the drawing window the singletons are skipped
  // The objects end with this scope, so the globals must let go of them or later lookups would
  // follow dangling pointers.
  cadre_Window = nullptr;
  window_Status = nullptr;
}

TEST_F(WindowObjects, DestroyingASingletonsWindowForgetsItsGlobal) {
  // On the heap, unlike the singletons in the test above: destroying its window deletes the
  // object, which must not happen to a local variable.
  auto* statut = new Twindow_Status;
  statut->create("statut", 0, 0, 100, 20, false, false, nullptr, -1);
  window_Status = statut;
  DestroyWindow(statut->hwindow);  // frees the object
  EXPECT_EQ(window_Status, nullptr);
}

TEST_F(WindowObjects, ShowTracksTheRequestedStateOnly) {
  auto* w = new Twindow(nullptr, "v", 0, 0, 50, 50, false, false, nullptr, -1);
  EXPECT_EQ(w->Is_Visible(), -1);
  w->show(SW_SHOWNA);
  EXPECT_EQ(w->Is_Visible(), 0);
  EXPECT_TRUE(IsWindowVisible(w->hwindow));  // shown, yet counted as hidden
  // Sets the tracked state back to true, so that the 0 read after Hide() is a real change and not
  // the value left by show().
  w->Set_visible(-1);
  EXPECT_EQ(w->Is_Visible(), -1);
  w->Hide();
  EXPECT_EQ(w->Is_Visible(), 0);
  EXPECT_FALSE(IsWindowVisible(w->hwindow));
}

// An operation that fails: the failure stops at the window procedure.
class Fragile : public Twindow {
 public:
  Fragile() : Twindow(nullptr) { create("fragile", 0, 0, 60, 40, false, false, nullptr, -1); }
  // Result is set before the throw so that the test can tell the two outcomes apart: here 5 is
  // discarded and the caller gets 0, while the 6 of wmselection_changer survives its own
  // exception.
  void WMKeyDown(TMessage& m) override {
    m.Result = 5;
    throw std::runtime_error("touche");
  }
  void wmselection_changer(TMessage& m) override {
    m.Result = 6;
    throw std::runtime_error("selection");
  }
};

TEST_F(WindowObjects, AFailingOperationIsAnsweredZeroAndTheWindowLives) {
  auto* w = new Fragile;
  // An exception must not travel on through SendMessageA into the window system, so the window
  // procedure catches it. The window and its lookup must still work afterwards.
  EXPECT_EQ(SendMessageA(w->hwindow, WM_KEYDOWN, 'A', 0), 0);
  EXPECT_EQ(SendMessageA(w->hwindow, WM_USER + 58, 0, 0), 6);  // swallowed silently, Result kept
  EXPECT_TRUE(IsWindow(w->hwindow));
  EXPECT_EQ(FindWindow(w->hwindow), w);
}

TEST_F(WindowObjects, NilObjectsSendNothing) {
  EXPECT_EQ(Send_Message(nullptr, WM_USER + 1, 0, 0), 0);
  EXPECT_EQ(Send_Commande(nullptr, 1, 0), 0);
  EXPECT_EQ(Set_Timer(nullptr, 1, 100), 0);
  TRect r{1, 2, 3, 4};
  Get_Client_Rect(nullptr, r);
  EXPECT_EQ(r.right, 3);
  // On Windows, posting to a null handle queues a message for the thread itself, so passing the
  // null on would leave something to dispatch. A count of 0 shows that nothing was queued.
  Post_Message(nullptr, WM_USER + 1, 0, 0);
  EXPECT_EQ(platform::run_until_idle().dispatched, 0);
}

TEST_F(WindowObjects, ServicesReachTheirWindow) {
  Espion* w = new Espion(nullptr, 40, 30);
  RECT client;
  GetClientRect(w->hwindow, &client);
  EXPECT_EQ(w->Get_Largeur(), client.right);
  EXPECT_EQ(w->Get_Hauteur(), client.bottom);
  EXPECT_EQ(w->Get_Largeur_absolu(), 200);
  EXPECT_EQ(w->Get_gauche_absolu(), 40);
  EXPECT_EQ(w->Get_sommet_absolu(), 30);
  w->journal.clear();
  EXPECT_EQ(Send_Message(w, WM_USER + 1011, 0, 0), Espion::kReponse);
  EXPECT_EQ(w->Send_Commande(12, 0), Espion::kReponse);
  EXPECT_NE(w->Set_Timer(3, 50), 0);
  // The clock is the test's own: moving it 60 past the start of a timer of 50 makes it due without
  // waiting, and the loop then delivers WM_TIMER.
  platform::advance_clock(60);
  platform::run_until_idle();
  w->Kill_timer(3);
  EXPECT_EQ(w->journal[0], "wmapply_gradian");
  EXPECT_EQ(w->journal[1], "WMCOMMAND");
  // Searched for and not indexed, because paints may be recorded before the timer; the first two
  // entries have fixed places as Send_Message and Send_Commande run their operations before they
  // return.
  EXPECT_NE(std::find(w->journal.begin(), w->journal.end(), "WMtimer"), w->journal.end());
  w->Movewindow(5, 6, 80, 70, -1, 0);
  EXPECT_EQ(w->Get_gauche_absolu(), 5);
  EXPECT_EQ(w->Get_Largeur_absolu(), 80);
}

// Painting: the double buffer keeps what Paint does not draw over.
class Moitie : public Twindow {
 public:
  Moitie() : Twindow(nullptr) { create("moitie", 0, 0, 40, 20, false, false, nullptr, -1); }
  // A popup without caption or border, so the client area is the full 40 x 20 and window_pixel
  // coordinates match those painted. create() sees this override because it is called from
  // Moitie's own constructor.
  DWORD Getstyle() override { return WS_POPUP; }
  void Paint(HDC dc, PAINTSTRUCT&) override {
    // With xy_rect 40 wide, columns 0 to 19 are filled, since FillRect leaves out the right edge.
    // The rest is left untouched, which is what the test is about.
    RECT gauche{0, 0, xy_rect.right / 2, xy_rect.bottom};
    HBRUSH b = CreateSolidBrush(couleur);
    FillRect(dc, &gauche, b);
    DeleteObject(b);
  }
  COLORREF couleur = RGB(255, 0, 0);
};

TEST_F(WindowObjects, PaintKeepsWhatItDoesNotDrawOver) {
  auto* w = new Moitie;
  platform::run_until_idle();
  EXPECT_EQ(platform::window_pixel(w->hwindow, 5, 5), RGB(255, 0, 0));
  // Draw something on the right half directly, then repaint the left half
  // in another colour: the right half must survive the paint.
  HDC dc = GetDC(w->hwindow);
  RECT droite{20, 0, 40, 20};
  HBRUSH bleu = CreateSolidBrush(RGB(0, 0, 255));
  FillRect(dc, &droite, bleu);
  DeleteObject(bleu);
  ReleaseDC(w->hwindow, dc);
  w->couleur = RGB(0, 255, 0);
  // Asks for a repaint; the buffer has to start from what the window shows, or the blue at column
  // 30 would be replaced by whatever a fresh buffer holds.
  w->Invalidate();
  platform::run_until_idle();
  EXPECT_EQ(platform::window_pixel(w->hwindow, 5, 5), RGB(0, 255, 0));
  EXPECT_EQ(platform::window_pixel(w->hwindow, 30, 5), RGB(0, 0, 255));
}

}  // namespace
}  // namespace fwcore_test
