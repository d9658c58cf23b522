#pragma once
// The drawing tools on a real drawing window of the headless back end: a
// frame, the drawing window at zoom 1 and origin 0 (15 twips a pixel at
// 96 dpi), undo recording on, and helpers that press, drag and release the
// mouse through the window's own handlers and read its pixels.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/installer_les_dialogues.h"  // the tools' dialogs, as the program installs them
#include "model/col_plan.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"
#include "platform/base/surface.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "framework/window_list.h"
#include "shell/cadre_window.h"
#include "foundation/trec_pref.h"
#include "view/dialogues_de_la_vue.h"
#include "view/disque_window_fixture.h"
#include "view/outils.h"

namespace vue {


inline constexpr WPARAM kMaj = 0x0004;   // MK_SHIFT
inline constexpr WPARAM kCtrl = 0x0008;  // MK_CONTROL

class OutilsTest : public FenetreTest {
 public:
  // A new tool owner holding one tool of class T, current.
  template <class T>
  T* choisir(std::int32_t message = 0, std::uint16_t aide = 0) {
    fenetre->window_outils = std::make_unique<Ttool_drawing>();
    return static_cast<T*>(fenetre->window_outils->Ajouter(std::make_unique<T>(nullptr, 0, 0, 24, 29, message, aide)));
  }

 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    platform::use_headless_backend();
    installer_les_dialogues();
    grille_avant_ = ppr.Rec_grid;
    rectangle_avant_ = ppr.Rec_rectangle;
    cercle_avant_ = ppr.Rec_Cercle;
    rectarond_avant_ = ppr.Rec_rectarond;
    etoile_avant_ = ppr.Rec_Star;
    ligne_avant_ = ppr.Rec_Ligne_Symbole;
    // Picking or resizing a text makes its attributes the current ones:
    // the next test's new texts must not take them.
    texte_avant_ = ppr.Rec_text;
    ppr.Rec_grid.actif = 0;
    trec_pref.bool_check_boolean_cloner_les_elements_afin_de_refaire_ou_annuler_la_collection = -1;
    trec_pref.int_edit_limiter_les_annuler = 50;
    trec_pref.scroll_nb_annuler.Position = 50;
    trec_pref.Point_Control_Magnetique = 0;
    Initialisation_des_actions();
    cadre_hwnd_ = Creer_dans_un_cadre(cadre_, 0, 0, 400, 300);
    ASSERT_NE(cadre_hwnd_, nullptr);
    fenetre->wmsg.zoom_coef = 1.0;
    fenetre->wmsg.origine = TPoint{0, 0};
    fenetre->wmsg.receiver = fenetre->hwindow;
    dessin()->vide_toutes_les_selections();
  }
  void TearDown() override {
    ppr.Rec_grid = grille_avant_;
    ppr.Rec_rectangle = rectangle_avant_;
    ppr.Rec_Cercle = cercle_avant_;
    ppr.Rec_rectarond = rectarond_avant_;
    ppr.Rec_Star = etoile_avant_;
    ppr.Rec_Ligne_Symbole = ligne_avant_;
    // The font list belongs to the catalogue, which may have been made
    // during the test: it stays.
    texte_avant_.list_fonte = ppr.Rec_text.list_fonte;
    ppr.Rec_text = texte_avant_;
    cotation_automatique = false;
    fenetre->window_outils.reset();
    dialogues_de_la_vue = nullptr;
    fenetre.release();  // the framework frees the window object with its window
    DestroyWindow(cadre_hwnd_);
    cadre_.hwindow = nullptr;
    platform::reset_window_manager();
    FenetreTest::TearDown();
  }

  tcol_plan* dessin() { return fenetre->wmsg.col_dessin; }
  HWND hwnd() { return fenetre->hwindow; }

  // Mouse messages in client pixels; a pixel is 15 twips here.
  void souris(void (TDisque_window_base::*h)(TMessage&), std::int32_t x, std::int32_t y, WPARAM touches = 0) {
    TMessage m;
    m.WParam = touches;
    m.LParam = LPARAM(((y & 0xFFFF) << 16) | (x & 0xFFFF));
    (fenetre.get()->*h)(m);
  }
  // Press at a, drag through each point, release at the last one.
  void geste(TPoint a, std::vector<TPoint> points, WPARAM touches = 0) {
    souris(&TDisque_window_base::WMLBUTTONDOWN, a.x, a.y, touches);
    for (const TPoint& p : points) souris(&TDisque_window_base::WMMousemove, p.x, p.y, touches);
    const TPoint fin = points.empty() ? a : points.back();
    souris(&TDisque_window_base::WMLBUTTONUP, fin.x, fin.y, touches);
  }
  void caractere(std::uint32_t c) {
    fenetre->wmsg.msg = TMessage{};
    fenetre->wmsg.msg.Msg = WM_CHAR;
    fenetre->wmsg.msg.WParam = c;
    fenetre->wmsg.receiver = hwnd();
    fenetre->window_outils->tape_char(fenetre->wmsg);
  }
  void touche(int vk) {
    fenetre->wmsg.msg = TMessage{};
    fenetre->wmsg.msg.Msg = WM_KEYDOWN;
    fenetre->wmsg.msg.WParam = WPARAM(vk);
    fenetre->wmsg.receiver = hwnd();
    fenetre->window_outils->tape_syschar(fenetre->wmsg);
  }

  TCalque* calque() { return dessin()->calque_actif(); }
  Tforme_dessin* derniere() {
    TCalque* c = calque();
    return c != nullptr && c->count() > 0 ? dynamic_cast<Tforme_dessin*>(c->at(c->count() - 1)) : nullptr;
  }
  // The absolute nodes of a path, in twips.
  static std::vector<TPoint> noeuds(Tforme_dessin* f) {
    std::vector<TPoint> r;
    if (f == nullptr) return r;
    for (std::int32_t i = 0; i < f->Get_elements()->count(); ++i) {
      auto* n = dynamic_cast<TestNode*>(f->Get_elements()->at(i));
      if (n != nullptr && dynamic_cast<polyNode*>(n) == nullptr) r.push_back(TPoint{f->x + n->x, f->y + n->y});
    }
    return r;
  }
  // The first client pixel (scanning the window's rows) where the
  // selection answers `quoi` to the arrow tool: a handle, a node.
  std::optional<TPoint> pixel_de(tsur quoi) {
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 400; ++x)
        if (calque()->sur_selection(TPoint{x * 15, y * 15}, outil_fleche) == quoi) return TPoint{x, y};
    return std::nullopt;
  }
  // The label of the last undo step, without its time.
  std::string dernier_libelle() {
    Tannuler_list* l = dessin()->annuler_liste.get();
    if (l == nullptr || l->count() == 0) return std::string();
    const std::string s = l->at(l->count() - 1)->ce_nom_de_l_element_annuler;
    const auto blanc = s.find(' ');
    return blanc == std::string::npos ? s : s.substr(blanc + 1);
  }
  std::int32_t pas_d_annulation() {
    return dessin()->annuler_liste != nullptr ? dessin()->annuler_liste->count() : 0;
  }
  // The window's pixels, one COLORREF per pixel, row by row.
  std::vector<COLORREF> pixels() {
    platform::Surface s;
    platform::read_window_pixels(hwnd(), s);
    std::vector<COLORREF> r;
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) r.push_back(platform::colorref_from_pixel(s.get(x, y)));
    return r;
  }

  HWND cadre_hwnd_ = nullptr;
  Tcadre_Window cadre_;
  TListe_des_fenetres app_;
  Trec_grid grille_avant_;
  Trec_rectangle rectangle_avant_;
  Trec_Cercle cercle_avant_;
  Trec_rectarond rectarond_avant_;
  TRec_Star etoile_avant_;
  Trec_Ligne_Symbole ligne_avant_;
  Trec_text texte_avant_;
};

}  // namespace vue

inline bool operator==(const TPoint& a, const TPoint& b) { return a.x == b.x && a.y == b.y; }
inline void PrintTo(const TPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
