// What the drawing window installs in the lower folders: every query answers
// from the window Disque_window points at, and nothing (nil, 0, the
// defaults) while it points at none or before any drawing window installed
// them.

#include <gtest/gtest.h>

#include "bitmap/curseur_au_dessin.h"
#include "foundation/disque_window_handle.h"
#include "framework/fenetre_de_dessin.h"
#include "model/col_plan.h"
#include "model/col_rules.h"
#include "model/document_de_la_fenetre.h"
#include "view/disque_window.h"

namespace {

// Takes the installed queries away for the test's length and puts them back.
class SansServices {
 public:
  SansServices()
      : poignee_(poignee_de_la_fenetre_de_dessin),
        fenetre_(fenetre_de_dessin_installee),
        modele_(services_fenetre_de_dessin),
        curseur_(curseur_au_dessin_installe) {
    poignee_de_la_fenetre_de_dessin = nullptr;
    fenetre_de_dessin_installee = nullptr;
    services_fenetre_de_dessin = {};
    curseur_au_dessin_installe = nullptr;
  }
  ~SansServices() {
    poignee_de_la_fenetre_de_dessin = poignee_;
    fenetre_de_dessin_installee = fenetre_;
    services_fenetre_de_dessin = modele_;
    curseur_au_dessin_installe = curseur_;
  }

 private:
  HWND (*poignee_)();
  TWinbase* (*fenetre_)();
  TServices_fenetre_de_dessin modele_;
  bool* (*curseur_)();
};

void attendre_aucune_fenetre() {
  EXPECT_EQ(Disque_window_handle(), nullptr);
  EXPECT_EQ(Disque_window_winbase(), nullptr);
  EXPECT_EQ(Disque_window_dessin(), nullptr);
  EXPECT_EQ(document_de_la_fenetre_modifiable(), nullptr);
  EXPECT_EQ(regles_de_la_fenetre(), nullptr);
  EXPECT_EQ(curseur_au_dessin(), nullptr);
  const Tdocument_de_la_fenetre defauts;
  EXPECT_EQ(document_de_la_fenetre().grille.pas_x, defauts.grille.pas_x);
  EXPECT_EQ(document_de_la_fenetre().cadres.color_frame, defauts.cadres.color_frame);
  dessin_principal_modifie = false;
  Disque_window_Set_dirty();
  EXPECT_FALSE(dessin_principal_modifie);
}

}  // namespace

TEST(ServicesDeLaFenetreDeDessin, UnsetTheyAnswerNoWindowEvenWithAPointerSet) {
  TDisque_window fenetre;
  SansServices sans;  // taken away after the constructor installed them
  Disque_window = &fenetre;
  attendre_aucune_fenetre();
  Disque_window = nullptr;
}

TEST(ServicesDeLaFenetreDeDessin, TheWindowInstallsThemAndTheyFollowThePointer) {
  SansServices sans;
  {
    TDisque_window fenetre;  // its constructor installs the queries
    fenetre.hwindow = reinterpret_cast<HWND>(0x1234);
    tcol_plan dessin;
    fenetre.wmsg.col_dessin = &dessin;
    fenetre.ma_collection_regle = new Tcol_rules;
    fenetre.document.grille.pas_x = 1000;

    Disque_window = nullptr;
    attendre_aucune_fenetre();

    Disque_window = &fenetre;
    EXPECT_EQ(Disque_window_handle(), fenetre.hwindow);
    EXPECT_EQ(Disque_window_winbase(), static_cast<TWinbase*>(&fenetre));
    EXPECT_EQ(Disque_window_dessin(), &dessin);
    EXPECT_EQ(document_de_la_fenetre_modifiable(), &fenetre.document);
    EXPECT_EQ(document_de_la_fenetre().grille.pas_x, 1000);
    EXPECT_EQ(regles_de_la_fenetre(), fenetre.ma_collection_regle);
    EXPECT_EQ(curseur_au_dessin(), &fenetre.Bool_show_cursor_when_redraw);
    dessin_principal_modifie = false;
    Disque_window_Set_dirty();
    EXPECT_TRUE(dessin_principal_modifie);

    fenetre.wmsg.col_dessin = nullptr;
    fenetre.hwindow = nullptr;
    Disque_window = nullptr;
  }
  dessin_principal_modifie = false;
}
