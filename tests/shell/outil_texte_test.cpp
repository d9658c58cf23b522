// The text tool through the drawing window: a click starts a text line
// that the keyboard fills, a long drag draws a TrueType block, characters
// typed with nothing selected start a new line, a double click places a
// small label.

#include <gtest/gtest.h>

#include <cstring>  // memcpy
#include <functional>
#include <string>
#include <vector>

#include "foundation/wmain_state.h"  // fenetres_enfants_creees
#include "framework/status_line.h"  // TStatus_line_service
#include "model/tforme_textes.h"
#include "platform/system/paths.h"  // to_windows_path
#include "platform/win/clipboard.h"
#include "platform/win/dialogs.h"  // SetDlgItemTextA, IDOK, IDCANCEL
#include "platform/win/modal_loop.h"  // script_answer
#include "support/temp_folder.h"
#include "view/disque_window_attributs.h"  // kCmdCollerDansLeBloc
#include "view/disque_window_etage.h"      // kCmdAnnuler
#include "view/disque_window_ouvrir.h"     // Lecture_du_fichier
#include "view/outil_palette.h"  // TOutilWindow
#include "view/outil_texte.h"
#include "view/panneaux_state.h"  // rafraichir_les_panneaux_de_la_selection
#include "view/outils_fixture.h"
#include "view/woutil.h"  // fenetre_du_clavier_visible

namespace {

class OutilTexte : public vue::OutilsTest {
 protected:
  void SetUp() override {
    OutilsTest::SetUp();
    calque()->FreeAll();
  }
  void taper(const std::string& s) {
    for (char c : s) caractere(std::uint8_t(c));
  }
};

TEST_F(OutilTexte, AClickStartsALineThatTheKeyboardFills) {
  choisir<Toutil_text>();
  geste({40, 60}, {});
  ASSERT_EQ(calque()->count(), 1);
  auto* t = dynamic_cast<tforme_text*>(calque()->forme(0));
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->af.raf.texte.empty());
  EXPECT_EQ(calque()->count_sel(), 1);
  taper("Bonjour");
  EXPECT_EQ(t->af.raf.texte, "Bonjour");
  // The caret moves with the arrows; a character goes in at the caret.
  touche(VK_HOME);
  touche(VK_RIGHT);
  taper("X");
  EXPECT_EQ(t->af.raf.texte, "BXonjour");
}

TEST_F(OutilTexte, TypingWithNothingSelectedStartsANewLine) {
  choisir<Toutil_text>();
  taper("Ab");
  ASSERT_EQ(calque()->count(), 1);
  auto* t = dynamic_cast<tforme_text*>(calque()->forme(0));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->af.raf.texte, "Ab");
}

TEST_F(OutilTexte, ALongDragDrawsATrueTypeBlockAShortOneDoesNot) {
  choisir<Toutil_text>();
  const std::int32_t pas = pas_d_annulation();
  geste({10, 10}, {{50, 50}, {100, 100}});  // 1350 x 1350 twips: under an inch's diagonal
  EXPECT_EQ(dynamic_cast<TForme_bloc_de_true_type*>(calque()->forme(calque()->count() - 1)), nullptr);
  calque()->FreeAll();
  fenetre->ReSet_dirty();
  // The panels' refresh counted, with the window's children made.
  struct Panneaux {
    std::function<void()> avant = rafraichir_les_panneaux_de_la_selection;
    int n = 0;
    Panneaux() {
      rafraichir_les_panneaux_de_la_selection = [this] { ++n; };
      fenetres_enfants_creees = true;
    }
    ~Panneaux() {
      fenetres_enfants_creees = false;
      rafraichir_les_panneaux_de_la_selection = avant;
    }
  } panneaux;
  geste({10, 10}, {{100, 100}, {150, 130}});  // 2100 x 1800 twips
  auto* b = dynamic_cast<TForme_bloc_de_true_type*>(calque()->forme(calque()->count() - 1));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(dernier_libelle(), "Le bloc de texte");
  EXPECT_GT(pas_d_annulation(), pas);
  // The new block is announced as the drawing window's change: the drawing
  // is modified, the block is the selection and the panels follow it.
  EXPECT_TRUE(fenetre->Is_Dirty);
  EXPECT_EQ(calque()->count_sel(), 1);
  EXPECT_EQ(calque()->last_selection(), b);
  EXPECT_EQ(panneaux.n, 1);
  taper("abc");
  EXPECT_EQ(b->Compte_tous_les_caracteres(), 3);
}

// A double click with the text tool, chosen in the palette, places a small
// label at the point its click takes (on the grid), with the text the value
// prompt asks, in the pen colour, selected, as one undo step that Annuler
// takes back. A cancelled prompt, or one confirmed empty before its OK
// button greys, leaves the drawing as it was (the empty text line of the
// double click's first press goes too) and records no step.
TEST_F(OutilTexte, ADoubleClickPlacesASmallLabelWithTheTextThePromptAsks) {
  auto proprietaire = std::make_unique<TOutilWindow>(fenetre.get());
  TOutilWindow* palette = proprietaire.get();
  fenetre->window_outils = std::move(proprietaire);
  palette->Clic(TPoint{5, 5}, false);  // the text tool's cell
  ASSERT_NE(dynamic_cast<Toutil_text*>(palette->actif), nullptr);
  // Quarter-inch steps: the double click at (600, 1050) twips lands on (720, 1080).
  ppr.Rec_grid.actif = -1;
  ppr.Rec_grid.index_unite_active = 2;
  ppr.Rec_grid.af_pasx = ppr.Rec_grid.af_pasy = 1;
  struct Plume {
    std::uint32_t avant = couleur_pinceau_courante;
    ~Plume() { couleur_pinceau_courante = avant; }
  } plume;
  couleur_pinceau_courante = RGB(0, 0, 160);
  dessin()->Annul_Action(1501, TK_Afficher_le_temps);  // the drawing's first state
  auto double_clic = [&](const char* texte, bool attendre_le_bouton, int bouton) {
    platform::script_answer(platform::ScriptedAnswer::run([texte, attendre_le_bouton](HWND d) {
      SetDlgItemTextA(d, 101, texte);
      if (attendre_le_bouton) platform::advance_clock(340);  // OK follows the line on its timer
    }));
    platform::script_answer(platform::ScriptedAnswer::button(bouton));
    POINT e{40, 70};
    ClientToScreen(hwnd(), &e);
    platform::mouse_click(e.x, e.y);
    platform::mouse_click(e.x, e.y);
    vue::pomper();
    EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "the prompt was shown";
  };
  auto etiquettes = [&] {
    std::vector<tforme_little_texte*> r;
    for (std::int32_t i = 0; i < calque()->count(); ++i)
      if (auto* l = dynamic_cast<tforme_little_texte*>(calque()->forme(i))) r.push_back(l);
    return r;
  };
  const std::int32_t pas = pas_d_annulation(), avant = calque()->count();
  struct Refus {
    const char* texte;
    bool attendre_le_bouton;
    int bouton;
  };
  for (const Refus& r : {Refus{"Nord", true, IDCANCEL}, Refus{"", false, IDOK}}) {
    double_clic(r.texte, r.attendre_le_bouton, r.bouton);
    EXPECT_EQ(calque()->count(), avant) << r.bouton;
    EXPECT_EQ(pas_d_annulation(), pas) << r.bouton;
  }
  double_clic("Nord", true, IDOK);
  ASSERT_EQ(etiquettes().size(), 1u);
  EXPECT_EQ(calque()->count(), avant + 1) << "the first press's empty line went";
  tforme_little_texte* l = etiquettes()[0];
  EXPECT_EQ(l->ligne, "Nord");
  EXPECT_EQ(l->position.x, 720);
  EXPECT_EQ(l->position.y, 1080);
  EXPECT_EQ(l->size, 12);  // the little-text placement dialog's first height
  EXPECT_EQ(l->couleur_pinceau, RGB(0, 0, 160));
  EXPECT_EQ(calque()->count_sel(), 1);
  EXPECT_EQ(calque()->last_selection(), l);
  EXPECT_EQ(pas_d_annulation(), pas + 1);
  EXPECT_EQ(dernier_libelle(), "Petit texte");
  commande(kCmdAnnuler);
  EXPECT_TRUE(etiquettes().empty());
}

// A drag that went into text first (no new block) selects, in the block it
// crosses, the characters from the first it crosses to the last, those
// between included: across two lines, the end of the first line and the
// start of the second too.
TEST_F(OutilTexte, ADragAcrossABlockSelectsFromTheFirstCrossedCharacterToTheLast) {
  Toutil_text* t = choisir<Toutil_text>();
  auto* b = new TForme_bloc_de_true_type(0, 0, 400, 200);
  for (int i = 0; i < 9; ++i) {
    auto* c = new Tun_carac(i == 4 ? 13 : 'a');
    const int ligne = i < 4 ? 0 : 1, colonne = i < 4 ? i : i == 4 ? 4 : i - 5;
    c->rect = TRect{100 * colonne, 100 * ligne, 100 * colonne + (i == 4 ? 0 : 100), 100 * ligne + 100};
    b->une_collection->insert(c);
  }
  calque()->metalist::insert(b);
  twmsg ev;
  ev.col_dessin = dessin();
  t->debut_bloc = false;
  t->coordonner_depart = TPoint{150, 50};  // between the second and third of the first line
  ev.point = TPoint{250, 150};             // to the third of the second line
  t->movedown(ev);
  std::vector<bool> choisis;
  for (std::int32_t i = 0; i < b->une_collection->count(); ++i)
    if (Tun_carac* c = b->carac(i)) choisis.push_back(c->selected);
  EXPECT_EQ(choisis, (std::vector<bool>{false, true, true, true, true, true, true, true, false}));
  EXPECT_EQ(calque()->count_sel(), 1);
}

// A character typed with nothing selected starts a line: on the on-screen
// keyboard, an inch from the left of the view and halfway down; with the
// keyboard open and the mouse elsewhere, at the mouse even outside the
// view; without the keyboard and the mouse outside, an inch into the view.
TEST_F(OutilTexte, WhereATypedLineStartsWithAndWithoutTheOnScreenKeyboard) {
  choisir<Toutil_text>();
  static HWND clavier = nullptr;
  clavier = hwnd();  // the drawing window stands for the keyboard: the mouse over it is over both
  auto avant = fenetre_du_clavier_visible;
  RECT cadre{0, 0, 0, 0}, client{0, 0, 0, 0};
  GetWindowRect(hwnd(), &cadre);
  GetClientRect(hwnd(), &client);
  struct Cas {
    bool avec_clavier;
    POINT ecran;
    bool au_curseur;  // the line starts at the mouse
    TPoint attendu;   // otherwise, twips
  };
  const Cas cas[] = {
      {true, {cadre.left + 5, cadre.top + 5}, false, {1440, client.bottom * 15 / 2}},
      {true, {cadre.right + 40, cadre.top + 10}, true, {}},
      {false, {cadre.right + 40, cadre.top + 10}, false, {1440, 1440}},
  };
  for (const Cas& c : cas) {
    fenetre_du_clavier_visible = c.avec_clavier ? +[]() { return clavier; } : nullptr;
    platform::mouse_move(c.ecran.x, c.ecran.y);
    platform::run_until_idle();
    dessin()->vide_toutes_les_selections();
    const std::int32_t n = calque()->count();
    caractere('z');
    ASSERT_EQ(calque()->count(), n + 1);
    auto* ligne = dynamic_cast<tforme_text*>(calque()->forme(n));
    ASSERT_NE(ligne, nullptr);
    EXPECT_EQ(ligne->af.raf.texte, "z");
    POINT client_pt = c.ecran;
    ScreenToClient(hwnd(), &client_pt);
    const TPoint attendu = c.au_curseur ? TPoint{client_pt.x * 15, client_pt.y * 15} : c.attendu;
    EXPECT_EQ(ligne->af.raf.x, attendu.x) << c.avec_clavier << " " << c.au_curseur;
    EXPECT_EQ(ligne->af.raf.y, attendu.y) << c.avec_clavier << " " << c.au_curseur;
  }
  fenetre_du_clavier_visible = avant;
}

// Texts keep Windows-1252 characters only: a typed character outside it
// becomes "?" and the status line names it, as it does for pasted text; a
// character inside it, or a "?" typed as such, says nothing. The text comes
// back so from the saved drawing.
class LigneDEtatEspion final : public TStatus_line_service {
 public:
  LigneDEtatEspion() : avant_(status_line_service) { status_line_service = this; }
  ~LigneDEtatEspion() override { status_line_service = avant_; }
  std::vector<std::string> messages;
  // The messages that name characters Windows-1252 lacks.
  std::vector<std::string> hors_ansi() const {
    std::vector<std::string> r;
    for (const std::string& m : messages)
      if (m.find("Windows-1252") != std::string::npos) r.push_back(m);
    return r;
  }
  TWinbase* Objet() override { return nullptr; }
  void Show_string(const std::string&) override {}
  void Show_a_message(const char*, std::int32_t, COLORREF, LongBool) override {}
  void Show_a_message_court(const std::string& t, COLORREF, LongBool) override { messages.push_back(t); }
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
  void Set_triangle_occupe(bool) override {}
  void Set_message_des_outils(std::int32_t) override {}
  void Invalidate() override {}
  void Dimension(const TRect&) override {}
  void Show_aide_du_menu(const std::string&) override {}
  void wmStatus_zoom(TMessage&) override {}
  void wmStatus_rotation(TMessage&) override {}

 private:
  TStatus_line_service* avant_;
};

TEST_F(OutilTexte, ACharacterTextsCannotHoldIsNamedOnTheStatusLine) {
  const std::string zhong = "\xE4\xB8\xAD", emoji = "\xF0\x9F\x98\x80", e_aigu = "\xC3\xA9", euro = "\xE2\x82\xAC";
  const test_support::TempFolder dossier("hors-ansi");
  LigneDEtatEspion espion;
  choisir<Toutil_text>();
  geste({40, 60}, {});
  ASSERT_EQ(calque()->count(), 1);
  SetFocus(hwnd());
  // Through the desktop's text events, as a keyboard or an input method types.
  platform::type_text(e_aigu + euro + "?");
  vue::pomper();
  EXPECT_EQ(dynamic_cast<tforme_text*>(calque()->forme(0))->af.raf.texte, e_aigu + euro + "?");
  EXPECT_TRUE(espion.hors_ansi().empty());
  platform::type_text(zhong + "a");
  vue::pomper();
  EXPECT_EQ(dynamic_cast<tforme_text*>(calque()->forme(0))->af.raf.texte, e_aigu + euro + "??a");
  EXPECT_EQ(espion.hors_ansi(), std::vector<std::string>{"Un texte ne garde que les caract\xC3\xA8res de Windows-1252 : "
                                                         "\xC2\xAB " + zhong + " \xC2\xBB devient \xC2\xAB ? \xC2\xBB"});
  for (const std::string extension : {".ato", ".bio"}) {
    const std::string chemin = dossier / ("texte" + extension);
    ASSERT_TRUE(fenetre->Sauvegarder_en_ATO(platform::to_windows_path(chemin), false, false, false, false));
    calque()->FreeAll();
    ASSERT_TRUE(Lecture_du_fichier(*fenetre, chemin, Tsans_ajouter_aux_xfile, false)) << chemin;
    ASSERT_EQ(calque()->count(), 1) << extension;
    auto* lu = dynamic_cast<tforme_text*>(calque()->forme(0));
    ASSERT_NE(lu, nullptr) << extension;
    EXPECT_EQ(lu->af.raf.texte, e_aigu + euro + "??a") << extension;
  }
  // A TrueType block: the typed character, and pasted text with several.
  calque()->FreeAll();
  espion.messages.clear();
  geste({10, 10}, {{100, 100}, {150, 130}});
  auto* b = dynamic_cast<TForme_bloc_de_true_type*>(calque()->forme(calque()->count() - 1));
  ASSERT_NE(b, nullptr);
  SetFocus(hwnd());
  platform::type_text(emoji);
  vue::pomper();
  EXPECT_EQ(b->Compte_tous_les_caracteres(), 1);
  ASSERT_EQ(espion.hors_ansi().size(), 1u);
  EXPECT_NE(espion.hors_ansi()[0].find("\xC2\xAB " + emoji + " \xC2\xBB devient"), std::string::npos);
  espion.messages.clear();
  ASSERT_TRUE(OpenClipboard(hwnd()));
  EmptyClipboard();
  const std::string colle = zhong + "x" + emoji + zhong;
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, colle.size() + 1);
  std::memcpy(GlobalLock(h), colle.c_str(), colle.size() + 1);
  GlobalUnlock(h);
  SetClipboardData(CF_TEXT, h);
  CloseClipboard();
  fenetre->Send_Commande(kCmdCollerDansLeBloc, 0);
  EXPECT_EQ(b->Compte_tous_les_caracteres(), 5);
  EXPECT_EQ(espion.hors_ansi(), std::vector<std::string>{"Un texte ne garde que les caract\xC3\xA8res de Windows-1252 : "
                                                         "\xC2\xAB " + zhong + " \xC2\xBB, \xC2\xAB " + emoji +
                                                         " \xC2\xBB deviennent \xC2\xAB ? \xC2\xBB"});
}

}  // namespace
