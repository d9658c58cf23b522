// The movement of the selection after a Shift-drag: the arc's offsets and
// centres, linear steps that fall short by the integer division, arc modes
// that land on the drop point and record "Le déplacement successif" for
// every step, the fades, and the dialog (its options, "Désactiver", the
// proposed 25 steps, the drag's hook).

#include <gtest/gtest.h>

#include <algorithm>  // min
#include <cmath>      // abs, hypot, sqrt
#include <memory>
#include <string>
#include <vector>

#include "foundation/uregedit.h"
#include "framework/window_list.h"  // TListe_des_fenetres
#include "model/col_plan.h"
#include "platform/win/controls.h"  // BM_CLICK
#include "platform/win/modal_loop.h"
#include "view/anime_mouvement.h"
#include "view/disque_window_fixture.h"
#include "view/outil_fleche_services.h"  // Deplacement_anime

namespace {

TEST(AnimeMouvement, ArcOffsetsEndOnTheDropPointAndCentresFollowTheKind) {
  const TPoint s{0, 0}, e{1000, -600};
  struct Cas {
    std::int32_t genre, k, n;
    TPoint attendu;
  } cas[] = {
      {kMouvementIncurvePlus, 0, 3, {0, 0}},
      {kMouvementIncurvePlus, 1, 3, {707, -176}},   // starts horizontally
      {kMouvementIncurveMoins, 1, 3, {293, -424}},  // starts vertically
      {kMouvementIncurvePlus, 2, 3, {1000, -600}},
      {kMouvementIncurveMoins, 0, 1, {1000, -600}},  // one step: the whole way, no division by n - 1
  };
  for (const Cas& c : cas) {
    const TPoint d = Decalage_de_l_arc(s, e, c.genre, c.k, c.n);
    EXPECT_EQ(d.x, c.attendu.x) << c.genre << " " << c.k << "/" << c.n;
    EXPECT_EQ(d.y, c.attendu.y) << c.genre << " " << c.k << "/" << c.n;
  }
  EXPECT_EQ(Centre_cinetique(s, e, kMouvementIncurvePlus).y, -600);
  EXPECT_EQ(Centre_cinetique(s, e, kMouvementIncurveMoins).x, 1000);
  const TPoint sans = Centre_cinetique(s, TPoint{0, 500}, kMouvementIncurvePlus);  // same x
  EXPECT_EQ(sans.x, 0);
  EXPECT_EQ(sans.y, 0);
}

class AnimeMouvementFenetre : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    if (Window_list == nullptr) liste_ = std::make_unique<TListe_des_fenetres>();
    rec_ = rec_anime_mouvement;
    intervalles_ = nombre_d_intervales_de_progression;
    limite_ = trec_pref.int_edit_limiter_les_annuler;
    nombre_ = trec_pref.scroll_nb_annuler.Position;
    trec_pref.int_edit_limiter_les_annuler = 100;
    trec_pref.scroll_nb_annuler.Position = 100;
  }
  void TearDown() override {
    rec_anime_mouvement = rec_;
    nombre_d_intervales_de_progression = intervalles_;
    trec_pref.int_edit_limiter_les_annuler = limite_;
    trec_pref.scroll_nb_annuler.Position = nombre_;
    if (Disque_window == fenetre.get()) Disque_window = nullptr;
    liste_.reset();
    FenetreTest::TearDown();
  }
  TCalque* calque() { return fenetre->wmsg.col_dessin->calque(0); }
  std::int32_t pas() { return fenetre->wmsg.col_dessin->annuler_liste->count(); }
  std::string libelle() {
    auto& l = *fenetre->wmsg.col_dessin->annuler_liste;
    return l.count() == 0 ? "" : l.at(l.count() - 1)->ce_nom_de_l_element_annuler;
  }
  tforme_tab* carre_choisi(std::int32_t x, std::int32_t y) {
    tforme_tab* f = document::carre(x, y, 500, RGB(20, 120, 220));
    calque()->metalist::insert(f);
    calque()->tout_selectionner();
    return f;
  }

  std::unique_ptr<TListe_des_fenetres> liste_;
  Trec_anime_mouvement rec_;
  std::int32_t intervalles_ = 0, limite_ = 0, nombre_ = 0;
};

TEST_F(AnimeMouvementFenetre, LinearStepsFallShortByTheIntegerDivisionAndRecordNothing) {
  // From the frame's corner (1000, 1000) to (1100, 1300).
  struct Cas {
    std::int32_t n, gauche, haut;
  } cas[] = {{1, 1100, 1300}, {7, 1000 + 7 * 14, 1000 + 7 * 42}, {3, 1099, 1300}};
  for (const Cas& c : cas) {
    calque()->FreeAll();
    tforme_tab* f = carre_choisi(1000, 1000);
    Trec_anime_mouvement o;
    o.dupliquer_dans_l_historique = true;  // linear: only the panel repaints
    const std::int32_t avant = pas();
    Do_deplacement_selon_un_droite_ou_un_arc(fenetre.get(), calque(), TPoint{1100, 1300}, TPoint{0, 0},
                                             TPoint{100, 300}, c.n, o);
    EXPECT_EQ(f->rect.left, c.gauche) << c.n;
    EXPECT_EQ(f->rect.top, c.haut) << c.n;
    EXPECT_EQ(pas(), avant) << c.n;
  }
}

TEST_F(AnimeMouvementFenetre, ArcModesLandOnTheDropPointAndRecordEachStep) {
  for (std::int32_t genre : {kMouvementIncurvePlus, kMouvementIncurveMoins}) {
    calque()->FreeAll();
    tforme_tab* a = carre_choisi(1000, 1000);
    tforme_tab* b = carre_choisi(3000, 1000);
    Trec_anime_mouvement o;
    o.genre = genre;
    o.dupliquer_dans_l_historique = true;
    const std::int32_t avant = pas();
    Do_deplacement_selon_un_droite_ou_un_arc(fenetre.get(), calque(), TPoint{0, 0}, TPoint{5000, 5000},
                                             TPoint{5700, 4100}, 4, o);
    EXPECT_EQ(a->rect.left, 1700) << genre;
    EXPECT_EQ(a->rect.top, 100) << genre;
    EXPECT_EQ(b->rect.left, 3700) << genre;
    // One step per element and step, then the landing.
    EXPECT_EQ(pas() - avant, 4 * 2 + 1) << genre;
    EXPECT_NE(libelle().find("Le déplacement successif"), std::string::npos) << libelle();
  }
  // Without the option the arc records nothing.
  calque()->FreeAll();
  carre_choisi(1000, 1000);
  Trec_anime_mouvement o;
  o.genre = kMouvementIncurvePlus;
  const std::int32_t avant = pas();
  Do_deplacement_selon_un_droite_ou_un_arc(fenetre.get(), calque(), TPoint{0, 0}, TPoint{0, 0}, TPoint{700, 900}, 5, o);
  EXPECT_EQ(pas(), avant);
}

TEST_F(AnimeMouvementFenetre, TheFadesEndWhereTheirLastStepLeavesThem) {
  struct Cas {
    bool apparaitre;
    std::int32_t attendu;
  } cas[] = {{true, 3 * 255 / 4}, {false, 255 - 3 * 255 / 4}};
  for (const Cas& c : cas) {
    calque()->FreeAll();
    tforme_tab* f = carre_choisi(1000, 1000);
    Trec_anime_mouvement o;
    o.transparence_evolutive = c.apparaitre;
    o.faire_disparaitre = !c.apparaitre;
    Do_deplacement_selon_un_droite_ou_un_arc(fenetre.get(), calque(), TPoint{2000, 1000}, TPoint{0, 0},
                                             TPoint{1000, 0}, 4, o);
    EXPECT_EQ(f->Get_transparent(), c.attendu) << c.apparaitre;
  }
}

TEST_F(AnimeMouvementFenetre, TheDialogKeepsItsChoicesAndDisablingProposes25Next) {
  nombre_d_intervales_de_progression = 12;
  // "Désactiver": no progressive animation, closed as Cancel.
  platform::script_answer(platform::ScriptedAnswer::run([](HWND d) { PostMessageA(d, WM_COMMAND, 600, 0); }));
  {
    T_ANIME_MOUVEMENT d(fenetre.get(), fenetre.get(), TPoint{0, 0}, TPoint{1000, 1000});
    EXPECT_EQ(d.Execdialog(nullptr), IDCANCEL);
  }
  EXPECT_EQ(nombre_d_intervales_de_progression, 0);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Nombre d'intervales de progression", -1), 0);

  // Next time: 25 proposed; the fades exclude each other; a click on the
  // preview turns linear into "plus"; OK keeps it all.
  std::string propose;
  bool apparaitre = true;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    char t[16] = {};
    GetDlgItemTextA(d, 100, t, sizeof t);
    propose = t;
    SendMessageA(d, WM_COMMAND, 500, 0);  // a click: the box flips, then the dialog hears it
    SendMessageA(d, WM_COMMAND, 501, 0);  // a click: the box flips, then the dialog hears it
    apparaitre = SendMessageA(GetDlgItem(d, 500), BM_GETCHECK, 0, 0) == BST_CHECKED;
    SendMessageA(GetDlgItem(d, 300), WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
    SendMessageA(d, WM_COMMAND, 204, 0);  // a click: the box flips, then the dialog hears it
    PostMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  {
    T_ANIME_MOUVEMENT d(fenetre.get(), fenetre.get(), TPoint{0, 0}, TPoint{1000, 1000});
    EXPECT_EQ(d.Execdialog(nullptr), IDOK);
  }
  EXPECT_EQ(propose, "25");
  EXPECT_FALSE(apparaitre);
  EXPECT_TRUE(rec_anime_mouvement.faire_disparaitre);
  EXPECT_FALSE(rec_anime_mouvement.transparence_evolutive);
  EXPECT_TRUE(rec_anime_mouvement.dupliquer_dans_l_historique);
  EXPECT_EQ(rec_anime_mouvement.genre, kMouvementIncurvePlus);
  EXPECT_EQ(nombre_d_intervales_de_progression, 25);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Nombre d'intervales de progression", -1), 25);
}

// The preview draws each curved kind as the quarter of the ellipse around
// that kind's centre: every pixel of the path lies on that ellipse, and it
// reaches the middle of the quarter.
TEST_F(AnimeMouvementFenetre, ThePreviewDrawsTheQuarterAroundTheKindsCentre) {
  struct Vu {
    std::int32_t genre = -1, sur = 0, hors = 0;
    bool milieu = false;
  };
  std::vector<Vu> vus;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    HWND apercu = GetDlgItem(d, 300);
    RECT r{};
    GetClientRect(apercu, &r);
    const double w = r.right - 20, h = r.bottom - 20;
    for (const bool plus : {true, false}) {
      SendMessageA(apercu, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));  // linear, then plus, then minus
      UpdateWindow(apercu);
      // S = (0, 0) and E = (1000, 1000) map onto (10, 10) and (10 + w, 10 + h).
      const double cx = plus ? 10 : 10 + w, cy = plus ? 10 + h : 10;
      Vu v;
      v.genre = plus ? kMouvementIncurvePlus : kMouvementIncurveMoins;
      HDC dc = GetDC(apercu);
      for (int y = 16; y < r.bottom - 16; ++y)
        for (int x = 16; x < r.right - 16; ++x) {
          if (GetPixel(dc, x, y) != RGB(0, 0, 0)) continue;
          const double ecart = std::abs(std::hypot((x - cx) / w, (y - cy) / h) - 1) * std::min(w, h);
          ++(ecart <= 2 ? v.sur : v.hors);
          const double mx = cx + (plus ? 1 : -1) * w * std::sqrt(0.5), my = cy + (plus ? -1 : 1) * h * std::sqrt(0.5);
          v.milieu = v.milieu || std::hypot(x - mx, y - my) <= 8;  // the dashes leave gaps
        }
      ReleaseDC(apercu, dc);
      vus.push_back(v);
    }
    PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  rec_anime_mouvement.genre = kMouvementLineaire;
  {
    T_ANIME_MOUVEMENT d(fenetre.get(), fenetre.get(), TPoint{0, 0}, TPoint{1000, 1000});
    EXPECT_EQ(d.Execdialog(nullptr), IDCANCEL);
  }
  ASSERT_EQ(vus.size(), 2u);
  for (const Vu& v : vus) {
    EXPECT_GT(v.sur, 20) << v.genre;
    EXPECT_EQ(v.hors, 0) << v.genre;
    EXPECT_TRUE(v.milieu) << v.genre;
  }
}

TEST_F(AnimeMouvementFenetre, TheShiftDragHookOpensTheDialogAndMovesOnOk) {
  ASSERT_NE(Deplacement_anime, nullptr);  // installed by the drawing window
  Disque_window = fenetre.get();
  tforme_tab* f = carre_choisi(1000, 1000);
  nombre_d_intervales_de_progression = 2;
  rec_anime_mouvement = Trec_anime_mouvement{};
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  Deplacement_anime(nullptr, TPoint{3000, 1000}, TPoint{1000, 1000}, TPoint{3000, 1000}, calque());
  EXPECT_EQ(f->rect.left, 3000);
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  Deplacement_anime(nullptr, TPoint{5000, 1000}, TPoint{3000, 1000}, TPoint{5000, 1000}, calque());
  EXPECT_EQ(f->rect.left, 3000);
}

}  // namespace
