#pragma once

#include <cstdlib>  // getenv
// The drawing window object of the view tests, without a window: a
// throw-away settings folder, the preferences put back, a drawing, a
// recording tool, and the A4 scene the renderers paint (page, grid, three
// kinds of guides, a square and a selected polygon ellipse standing in for
// the path shapes).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/taille_doc_state.h"
#include "foundation/trec_pref.h"
#include "model/col_plan.h"
#include "model/attributs_de_depart.h"  // tests/model: noter_au_depart
#include "model/col_plan_fixture.h"  // tests/model: DocumentTest, carre
#include "model/document_export_services.h"  // Nom_du_document
#include "model/disque_window_base_globals.h"  // extension_des_poignees
#include "model/guides.h"
#include "model/panel_annuler_state.h"  // twpanel_annuler_state_enregistrer
#include "model/tool_defaults.h"
#include "platform/win/menus.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"  // run_until_idle
#include "platform/win/win.h"
#include "shell/cadre_window.h"
#include "view/disque_window.h"
#include "framework/disque_window_aide.h"
#include "view/outils.h"
#include "view/unit_menu.h"  // texte_de_la_taille_du_fichier
#include "foundation/marqueurs.h"  // demi_taille_point_controle, demi_taille_marqueur

namespace vue {

// Records every operation the tool owner calls.
class Outil_enregistreur : public TOutils {
 public:
  explicit Outil_enregistreur(std::vector<std::string>* journal)
      : TOutils(nullptr, 0, 0, 20, 20, 77, 0), journal_(journal) {}
  void down(twmsg& ev) override { TOutils::down(ev); journal_->push_back("down"); }
  void up(twmsg& ev) override { TOutils::up(ev); journal_->push_back("up"); }
  void move(twmsg&) override { journal_->push_back("move"); }
  void moveup(twmsg& ev) override { TOutils::moveup(ev); journal_->push_back("moveup"); }
  void movedown(twmsg& ev) override { journal_->push_back("movedown:" + std::to_string(ev.status)); }
  void dblclic(twmsg&) override { journal_->push_back("dblclic"); }

 private:
  std::vector<std::string>* journal_;
};

// A polygon ellipse inscribed in (x, y, x + w, y + h), 32 sides.
inline tforme_tab* ellipse(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::uint32_t fond) {
  tforme_tab* f = document::carre(x, y, 1, fond);
  f->listtabpt->FreeAll();
  constexpr std::int32_t n = 33;
  T2DPOINT pts[n];
  for (std::int32_t i = 0; i < n; ++i) {
    const double a = 2 * M_PI * (i % 32) / 32;
    pts[i] = {x + std::int32_t(std::lround(w / 2.0 * (1 + std::cos(a)))),
              y + std::int32_t(std::lround(h / 2.0 * (1 + std::sin(a))))};
  }
  f->listtabpt->insert(o_tabpt::Create_tab(n, 1, pts, &n));
  f->calcul();
  return f;
}

// Every step kept for undo, up to a hundred: the tests that undo several
// steps. The start-up snapshot puts the settings back after each test.
inline void garder_cent_annulations() {
  trec_pref.int_edit_limiter_les_annuler = 100;
  trec_pref.scroll_nb_annuler.Position = 100;
  twpanel_annuler_state_enregistrer = true;
}

// On a real screen: dispatches what is waiting, so that the back end shows
// what was painted. The tests call it between looks at the screen
// (test_support::screenshot_until, wait_until) until it shows what they
// expect, never for a fixed time.
inline void pomper() {
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
}

// What the view tests change and the renderers read, as the program has it
// before any test runs: the handle sizes (every mouse message through the
// tool owner sets them to its view's scale, the moving redraw too) and the
// selection frame switch (scene() turns it on). Every test of a program
// that includes this page starts from these (noter_au_depart).
struct EtatDesVues {
  std::int32_t poignee = 0, poignee_2 = 0, extension = 0;
  bool cadre_selection = false;
  std::int32_t point_controle = 0, marqueur = 0;  // the shapes' copies (every paint sets them)
  static EtatDesVues lire() {
    return {taille_poignee, taille_poignee_2, extension_des_poignees, afficher_cadre_selection,
            demi_taille_point_controle, demi_taille_marqueur};
  }
  void remettre() const {
    taille_poignee = poignee;
    taille_poignee_2 = poignee_2;
    extension_des_poignees = extension;
    afficher_cadre_selection = cadre_selection;
    demi_taille_point_controle = point_controle;
    demi_taille_marqueur = marqueur;
  }
};
inline EtatDesVues& etat_des_vues_de_depart() {
  static EtatDesVues e;
  return e;
}
inline const bool kEtatDesVuesDeDepart = document::noter_au_depart(
    [] { etat_des_vues_de_depart() = EtatDesVues::lire(); }, [] { etat_des_vues_de_depart().remettre(); });

// A window with the keyboard focus for the test's life: the keys the test
// holds (platform::key_down) reach GetKeyState through it.
class FocusDesTouches {
 public:
  FocusDesTouches() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "Touches_des_essais";
    RegisterClassA(&wc);
    fenetre_ = CreateWindowExA(0, wc.lpszClassName, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, nullptr,
                               nullptr, nullptr, nullptr);
    SetFocus(fenetre_);
    platform::run_until_idle();
  }
  ~FocusDesTouches() { DestroyWindow(fenetre_); }
  FocusDesTouches(const FocusDesTouches&) = delete;
  FocusDesTouches& operator=(const FocusDesTouches&) = delete;

 private:
  HWND fenetre_ = nullptr;
};

class FenetreTest : public document::DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    // The drawing window starts the window manager: on the headless back
    // end, whatever display the tests run beside. Started on the display's
    // back end, it stayed there for every later test of the process, and
    // those that need the headless one could no longer have it. A child run
    // on a real display names its back end: that choice stands.
    if (const char* choisi = std::getenv("ZIZIRE_BACKEND"); choisi == nullptr || *choisi == '\0')
      platform::use_headless_backend();
    page_ = Rec_Taille_doc_partage;
    grille_ = ppr.Rec_grid;
    Rec_Taille_doc_partage.taille_ecran = {11906, 16838};
    Rec_Taille_doc_partage.couleur = 0xFFFFFF;
    Rec_Taille_doc_partage.couleur_cadre_externe = 0x808080;
    Disque_window_Aide = false;
    // Every test starts with an unnamed drawing, whatever the one before
    // saved, with no size notice waiting for its timer, and with the left
    // button up: a test that ends on a press without its release left the
    // hover's read-outs off for every later test of the process.
    nom_ = Nom_du_document;
    Nom_du_document.clear();
    texte_de_la_taille_du_fichier.clear();
    bouton_gauche_enfonce = false;
    fenetre = std::make_unique<TDisque_window>();
    fenetre->wmsg.col_dessin = new tcol_plan();
    outil = fenetre->window_outils->Ajouter(std::make_unique<Outil_enregistreur>(&journal));
  }
  void TearDown() override {
    // A dialog or menu that opened with nobody to answer it is a fault of
    // the test (or of the program), and must not be read by the next test.
    for (const std::string& echec : platform::modal_failures()) ADD_FAILURE() << "unanswered: " << echec;
    platform::clear_modal_failures();
    platform::clear_scripted_answers();
    fenetre.reset();
    Rec_Taille_doc_partage = page_;
    ppr.Rec_grid = grille_;
    Disque_window_Aide = false;
    Nom_du_document = nom_;
    texte_de_la_taille_du_fichier.clear();
    DocumentTest::TearDown();
  }

  // A plain white frame window at (x, y), w x h, held by `cadre`, with the
  // drawing window made inside it and shown. The framework frees the drawing
  // window's object with its window: destroy the frame, then release
  // `fenetre`.
  HWND Creer_dans_un_cadre(TWinbase& cadre, int x, int y, int w, int h) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = &DefWindowProcA;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "Zizire_cadre_des_essais";
    RegisterClassA(&wc);
    HWND frame = CreateWindowExA(0, wc.lpszClassName, "Zizire", WS_POPUP | WS_VISIBLE, x, y, w, h, nullptr, nullptr,
                                 nullptr, nullptr);
    if (frame == nullptr) return nullptr;
    cadre.hwindow = frame;
    auto* disque = fenetre.release();
    disque->Creer_la_fenetre(&cadre);
    ShowWindow(disque->hwindow, SW_SHOW);
    fenetre.reset(disque);
    return frame;
  }

  void envoyer(void (TDisque_window_base::*h)(TMessage&), std::int32_t x = 10, std::int32_t y = 20) {
    TMessage m;
    m.LParam = LPARAM((y << 16) | (x & 0xFFFF));
    (fenetre.get()->*h)(m);
  }
  void commande(std::int32_t id) {
    TMessage m;
    m.Msg = WM_COMMAND;
    m.WParam = WPARAM(id);
    fenetre->WMCOMMAND(m);
  }
  // The scene: grid every 20 mm, guides, a square and a selected ellipse.
  void scene() {
    ppr.Rec_grid.grille_visible = -1;
    ppr.Rec_grid.grille_dessus = 0;
    ppr.Rec_grid.grille_en_plus = 0;
    ppr.Rec_grid.index_unite_active = 0;
    ppr.Rec_grid.af_pasx = ppr.Rec_grid.af_pasy = 20;
    ppr.Rec_grid.Couleur_de_la_grille = 0xC6CFFC;
    fenetre->wmsg.colec_guide_verticale->Insert_guide(new T_Guide_couleur(3000, 0xFF0000, true), true);
    fenetre->wmsg.colec_guide_horizontale->Insert_guide(new T_Guide_couleur(5000, 0x00A000, true), true);
    fenetre->wmsg.colec_guide_anglulaire->Insert_guide(new T_Angle_Guide(6000, 8000, M_PI / 4, 0xFF00FF), true);
    TCalque* c = fenetre->wmsg.col_dessin->calque(0);
    c->metalist::insert(document::carre(1500, 1500, 4000, RGB(60, 90, 220)));
    c->metalist::insert(ellipse(5000, 9000, 5000, 3500, RGB(250, 150, 30)));
    c->select_dernier();
    afficher_cadre_selection = true;
    fenetre->wmsg.zoom_coef = 0.2;            // 75 twips a pixel at 96 dpi
    fenetre->wmsg.origine = TPoint{-10, -10};  // the page 10 pixels in
  }

  // The menu hover over an entry of that id (WM_MENUSELECT of a menu holding it).
  void survoler(std::int32_t id) {
    HMENU m = CreatePopupMenu();
    AppendMenuA(m, MF_STRING, UINT_PTR(id), "x");
    TMessage msg;
    msg.Msg = WM_MENUSELECT;
    msg.WParam = WPARAM(id & 0xFFFF);
    msg.LParam = LPARAM(m);
    fenetre->WMMENUSELECT(msg);
    DestroyMenu(m);
  }

  std::unique_ptr<TDisque_window> fenetre;
  std::vector<std::string> journal;
  TOutils* outil = nullptr;
  Trec_Taille_doc page_;
  Trec_grid grille_;
  std::string nom_;
};

}  // namespace vue
