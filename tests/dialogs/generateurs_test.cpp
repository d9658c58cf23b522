// The small generators as the user runs them: the graduations round a
// circle, the card sheet, the Gauss curve drawn again in place, the bays
// and their typed spacings, the divadudidiv chart; each OK leaves one undo
// step that takes away all it drew.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <typeinfo>
#include <vector>

#include "dialogs/des_cartes.h"
#include "dialogs/dialogue_chart_divadudidiv.h"
#include "dialogs/dialogue_deplacement.h"
#include "dialogs/dialogues_gauss.h"
#include "dialogs/dialogues_attributs_fixture.h"
#include "foundation/relation.h"  // _10mm_to_log_pouce
#include "foundation/wutil.h"     // Hexlongint_24bits
#include "model/font_ob2.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"  // tforme_text
#include "platform/vcl/sysutils.h"  // DecimalSeparator
#include "platform/win/controls.h"
#include "platform/win/test_api.h"  // recorded_beeps
#include "ligne_d_etat_temoin.h"  // LigneDEtatTemoin
#include "view/numeros_des_commandes.h"  // kCmd...

namespace {

using attributs::DialoguesAttributs;

class Generateurs : public DialoguesAttributs {
 protected:
  // Undo of the last step, as the menu does it.
  // The step undo goes back to.
  void depart() { dessin().Annul_Action_avec_une_chaine("départ", TK_Pas_d_indication_du_temps); }
  void annuler() {
    commande(kCmdAnnuler);
    pomper();
  }
  // The lengths of the one-line paths from index `depuis`, rounded.
  std::map<long, int> longueurs(std::int32_t depuis) {
    std::map<long, int> m;
    for (std::int32_t i = depuis; i < actif().count(); ++i) {
      auto* p = dynamic_cast<Tforme_dessin*>(&forme(i));
      if (p == nullptr || p->Get_elements()->count() < 1) continue;
      const TestNode* n = p->Get_elements()->noeud(p->Get_elements()->count() - 1);
      ++m[std::lround(std::hypot(double(n->x), double(n->y)) / 10) * 10];
    }
    return m;
  }
};

TEST_F(Generateurs, GraduationsOnARadiusOfOneThousandGiveThirtySixLongAndThreeHundredTwentyFourShortStrokes) {
  auto* cercle = new Tforme_dessin(6000, 6000);
  cercle->Get_elements()->FreeAll();
  cercle->Get_elements()->add_point_zero();
  cercle->Get_elements()->add_cercle(1000);
  cercle->calcul();
  actif().metalist::insert(cercle);
  const std::int32_t avant = actif().count();
  EXPECT_EQ(Dessiner_les_graduations(actif(), *cercle, 0.9, 1.0, 1.0, 1.2), 360);
  EXPECT_EQ(longueurs(avant), (std::map<long, int>{{100, 36}, {200, 324}}));
  // The first stroke (0 degrees) starts at 900 twips right of the centre.
  auto& premier = dynamic_cast<Tforme_dessin&>(forme(avant));
  EXPECT_EQ(premier.x, 6900);
  EXPECT_EQ(premier.y, 6000);

  // Through the magic box's command: one undo step takes all of them away.
  while (actif().count() > avant) actif().atfree(actif().count() - 1);
  actif().vide_selection();
  actif().Ajoute_un_index(actif().IndexOf(cercle));
  depart();
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  platform::script_answer(platform::ScriptedAnswer::button(IDNO));
  const std::int32_t pas = etapes();
  commande(9699);
  pomper();
  EXPECT_EQ(actif().count(), avant + 360);
  EXPECT_EQ(etapes(), pas + 1);
  EXPECT_TRUE(derniere_etape().find("Ajouter des graduations") != std::string::npos) << derniere_etape();
  annuler();
  EXPECT_EQ(dessin().calque_actif()->count(), avant);
}

// A path without a second node draws nothing, yet the question is asked
// and the step recorded; without a drawing the dialog still shows and its
// OK beeps.
TEST_F(Generateurs, GraduationsWithNothingToDrawStillAskAndWithoutADrawingBeep) {
  auto* point = new Tforme_dessin(6000, 6000);
  point->Get_elements()->FreeAll();
  point->Get_elements()->add_point_zero();
  point->calcul();
  actif().metalist::insert(point);
  actif().vide_selection();
  actif().Ajoute_un_index(actif().IndexOf(point));
  const std::int32_t avant = actif().count();
  depart();
  const std::int32_t pas = etapes();
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  platform::script_answer(platform::ScriptedAnswer::button(IDYES));
  commande(9699);
  pomper();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "the dialog and its question both shown";
  EXPECT_EQ(actif().count(), avant);
  EXPECT_EQ(etapes(), pas + 1);
  EXPECT_NE(derniere_etape().find("Ajouter des graduations"), std::string::npos) << derniere_etape();

  tcol_plan* garde = fenetre_->wmsg.col_dessin;
  fenetre_->wmsg.col_dessin = nullptr;
  platform::clear_recorded_beeps();
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  commande(9699);
  pomper();
  fenetre_->wmsg.col_dessin = garde;
  EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "the dialog shown";
  EXPECT_EQ(platform::recorded_beeps().size(), 1u);
}

TEST_F(Generateurs, CardSheetsAreCentredLimitedAndUseTheirFormat) {
  TRecord_des_format_de_type_de_carte r;
  r.int_nombre_horizontal = 4;
  r.int_nombre_vertical = 2;
  r.int_espace_horizontal = r.int_espace_vertical = 50;
  const std::int32_t avant = actif().count();
  const std::int32_t page = 30000;
  EXPECT_EQ(Dessiner_les_cartes(actif(), r, page, 20000), 8);
  const std::int32_t W = _10mm_to_log_pouce(906.0);
  EXPECT_NEAR(forme(avant).left(), (page - 4 * W) / 2 + _10mm_to_log_pouce(50.0), 2) << "centred horizontally";
  EXPECT_EQ(actif().count_sel(), 8) << "the new cards are selected";

  // A limit of 5 on 3 x 3 fills the first column, then the second.
  TRecord_des_format_de_type_de_carte l;
  l.int_nombre_horizontal = l.int_nombre_vertical = 3;
  l.check_determiner_un_nombre_de_carte = -1;
  l.int_nombre_de_carte = 5;
  const std::int32_t n0 = actif().count();
  EXPECT_EQ(Dessiner_les_cartes(actif(), l, page, 20000), 5);
  EXPECT_EQ(forme(n0 + 3).left(), forme(n0 + 4).left());
  EXPECT_GT(forme(n0 + 3).left(), forme(n0).left());

  // The DVD case is drawn square.
  TRecord_des_format_de_type_de_carte d;
  d.Carte_bancaire_85_6_mm_x_55_mm = 0;
  d.Boitier_DVD_125_x_175_mm = -1;
  std::int32_t w = 0, h = 0;
  Taille_de_la_carte(d, w, h);
  EXPECT_EQ(w, 1250);
  EXPECT_EQ(h, 1250);

  // Through the menu: OK draws the sheet as one step, which undo takes away.
  const std::int32_t n1 = actif().count();
  depart();
  const std::int32_t pas = etapes();
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  commande(9328);
  pomper();
  EXPECT_GT(actif().count(), n1);
  EXPECT_EQ(etapes(), pas + 1);
  annuler();
  EXPECT_EQ(dessin().calque_actif()->count(), n1);
}

// The card dialog as the user fills it: "Nombre de carte" puts columns x
// rows into the limit, the fill colour shows with "Colorier les cartes",
// the limit and its button with "Soustraire un nombre...".
TEST_F(Generateurs, TheCardDialogsButtonsFillTheLimitAndShowWhatTheirBoxesAllow) {
  const TRecord_des_format_de_type_de_carte garde = record_des_cartes;
  record_des_cartes.check_colorier_les_carte = 0;
  record_des_cartes.check_determiner_un_nombre_de_carte = 0;
  struct Vu {
    std::string limite;
    bool fond = false, nombre = false, bouton = false;
  };
  std::vector<Vu> vus;
  auto regarder = [&](HWND dlg) {
    Vu v;
    char t[16] = {};
    GetDlgItemTextA(dlg, 1022, t, sizeof t);
    v.limite = t;
    v.fond = IsWindowVisible(GetDlgItem(dlg, 1015)) != FALSE;
    v.nombre = IsWindowVisible(GetDlgItem(dlg, 1022)) != FALSE;
    v.bouton = IsWindowVisible(GetDlgItem(dlg, 1023)) != FALSE;
    vus.push_back(v);
  };
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    regarder(dlg);
    SetDlgItemTextA(dlg, 1008, "3");
    SetDlgItemTextA(dlg, 1009, "4");
    SendMessageA(GetDlgItem(dlg, 1014), BM_CLICK, 0, 0);
    SendMessageA(GetDlgItem(dlg, 1024), BM_CLICK, 0, 0);
    SendMessageA(GetDlgItem(dlg, 1023), BM_CLICK, 0, 0);
    regarder(dlg);
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  commande(9328);
  pomper();
  record_des_cartes = garde;
  ASSERT_EQ(vus.size(), 2u);
  EXPECT_FALSE(vus[0].fond);
  EXPECT_FALSE(vus[0].nombre);
  EXPECT_FALSE(vus[0].bouton);
  EXPECT_TRUE(vus[1].fond);
  EXPECT_TRUE(vus[1].nombre);
  EXPECT_TRUE(vus[1].bouton);
  EXPECT_EQ(vus[1].limite, "12");
}

// "Ajouter un cadre texturé..." (9184) on a selected text: Cancel takes
// the frame's path away again and records nothing; OK leaves the path
// just under the text as one step "Insérer un cadre", which undo takes away.
TEST_F(Generateurs, TheTexturedFrameStaysUnderTheTextOnOkAndGoesOnCancel) {
  // Another text under the one framed.
  auto* dessous = new tforme_text(500, 500);
  dessous->af.raf.texte = "Dessous";
  dessous->calcul();
  actif().metalist::insert(dessous);
  auto* texte = new tforme_text(3000, 4000);
  texte->af.raf.texte = "Cadre";
  texte->calcul();
  actif().metalist::insert(texte);
  actif().vide_selection();
  actif().Ajoute_un_index(actif().IndexOf(texte));
  const std::int32_t avant = actif().count();
  depart();
  const std::int32_t pas = etapes();
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  commande(9184);
  pomper();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_EQ(actif().count(), avant);
  EXPECT_EQ(etapes(), pas);

  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  commande(9184);
  pomper();
  ASSERT_EQ(actif().count(), avant + 1);
  // The frame goes in one index below the text's: under the text and
  // under the element that lay just under it.
  const std::int32_t i = actif().IndexOf(texte);
  ASSERT_GT(i, 1);
  EXPECT_EQ(&forme(i - 1), dessous);
  EXPECT_EQ(typeid(forme(i - 2)), typeid(Tforme_dessin)) << "the frame lies under both texts";
  EXPECT_EQ(etapes(), pas + 1);
  EXPECT_NE(derniere_etape().find("Insérer un cadre"), std::string::npos) << derniere_etape();
  annuler();
  EXPECT_EQ(dessin().calque_actif()->count(), avant);
}

TEST_F(Generateurs, GaussWithStepTenHasThreeHundredAndOnePointsAndReplacesItsCurve) {
  const std::int32_t avant = actif().count();
  TGauss_options o;
  EXPECT_EQ(Dessiner_la_courbe_de_gauss(actif(), avant, o, nullptr), 301);
  EXPECT_EQ(actif().count(), avant + 1);
  o.colorier = true;
  Dessiner_la_courbe_de_gauss(actif(), avant, o, nullptr);
  EXPECT_EQ(actif().count(), avant + 301) << "300 bars and the curve, the first curve gone";
  o.pas = 7;
  EXPECT_EQ(Dessiner_la_courbe_de_gauss(actif(), avant, TGauss_options{7}, nullptr), 429) << "-1498 .. 1498";
  EXPECT_EQ(actif().count(), avant + 1);

  // Through the menu: the dialog draws, OK keeps it as one step.
  while (actif().count() > avant) actif().atfree(actif().count() - 1);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    SendMessageA(d, WM_COMMAND, 1004, 0);  // "Colorier la courbe"
    pomper();
    EXPECT_EQ(actif().count(), avant + 301);
    // A new step, as the field tells the dialog of it: 9, drawn again at
    // once, 333 points (-1497 .. 1497) and 332 bars.
    SetWindowTextA(GetDlgItem(d, 1003), "9");
    SendMessageA(d, WMP_NUM_EDIT_CHANGE, 1003, 0);
    pomper();
    EXPECT_EQ(actif().count(), avant + 333);
    SendMessageA(d, WM_COMMAND, 1000, 0);  // "Dessiner les axes"
    pomper();
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  depart();
  const std::int32_t pas = etapes();
  commande(9691);
  pomper();
  EXPECT_GT(actif().count(), avant + 301) << "bars, curve and axes";
  EXPECT_EQ(etapes(), pas + 1);
  annuler();
  EXPECT_EQ(dessin().calque_actif()->count(), avant);
}

// The bars under the curve: the bar of k = -500 (hue 120, green), from the
// point or half a bar left of it, down to 150 mm or 150 mm high; outlined
// red, or in the inverse of its colour.
TEST_F(Generateurs, GaussBarsTakeTheirHueAndReachDownOrStretch) {
  const std::int32_t avant = actif().count();
  const struct {
    bool prolonger, inverser;
    std::int32_t x, w, h;
    COLORREF trait;
  } cas[] = {{false, false, -2841 + 567, 57, 8504 - 4398, 0x0000FF},
             {true, false, -2841 + 283, 567, 8504, 0x0000FF},
             {false, true, -2841 + 567, 57, 8504 - 4398, 0xFF00FF}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.prolonger * 2 + c.inverser);
    TGauss_options o;
    o.colorier = true;
    o.prolonger = c.prolonger;
    o.inverser = c.inverser;
    Dessiner_la_courbe_de_gauss(actif(), avant, o, nullptr);
    ASSERT_EQ(actif().count(), avant + 301);
    // Bars from the second point (k = -1490): k = -500 is the hundredth.
    auto* barre = dynamic_cast<Tforme_dessin*>(&forme(avant + 99));
    ASSERT_NE(barre, nullptr);
    const TestNode* debut = barre->Get_elements()->noeud(0);
    const TestNode* coin = barre->Get_elements()->noeud(2);
    EXPECT_EQ(barre->x + debut->x, c.x);
    EXPECT_EQ(barre->y + debut->y, 4398);
    EXPECT_EQ(coin->x - debut->x, c.w);
    EXPECT_EQ(coin->y - debut->y, c.h);
    EXPECT_EQ(barre->brush1.lbColor, 0x00FF00u);
    EXPECT_EQ(barre->couleur_pinceau, c.trait);
    EXPECT_STREQ(forme(avant + 300).name, "Gauss function") << "the curve over its bars";
  }
}

TEST_F(Generateurs, BaySpacingsAreNumbersWithEitherSeparator) {
  std::string n;
  const char s = DecimalSeparator;
  EXPECT_TRUE(Lire_un_ecartement("2,5", n));
  EXPECT_EQ(n, std::string("2") + s + "5");
  EXPECT_TRUE(Lire_un_ecartement("2.5", n));
  EXPECT_EQ(n, std::string("2") + s + "5");
  for (const char* faux : {"", "2a", "abc", "1,2,3", " 3"}) EXPECT_FALSE(Lire_un_ecartement(faux, n)) << faux;
  EXPECT_EQ(Ligne_de_travee(2, "30"), "Travée N°2 écartement 30 Cm");

  // A spacing with letters is refused with message 8935 and not listed.
  const std::int32_t avant = actif().count();
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    // The spacing is typed into its field.
    for (const char c : std::string("2,5")) SendMessageA(GetDlgItem(d, 1000), WM_CHAR, WPARAM(c), 0);
    char tape[16] = {};
    GetWindowTextA(GetDlgItem(d, 1000), tape, sizeof tape);
    EXPECT_STREQ(tape, "2,5");
    SetWindowTextA(GetDlgItem(d, 1000), "12x");
    platform::script_answer(platform::ScriptedAnswer::button(IDOK));  // the error box
    SendMessageA(d, WM_COMMAND, 1002, 0);
    pomper();
    EXPECT_EQ(SendMessageA(GetDlgItem(d, 1001), LB_GETCOUNT, 0, 0), 0);
    SetWindowTextA(GetDlgItem(d, 1000), "100");
    SendMessageA(d, WM_COMMAND, 1002, 0);
    SetWindowTextA(GetDlgItem(d, 1000), "50");
    SendMessageA(d, WM_COMMAND, 1002, 0);
    pomper();
    EXPECT_EQ(SendMessageA(GetDlgItem(d, 1001), LB_GETCOUNT, 0, 0), 2);
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  depart();
  const std::int32_t pas = etapes();
  commande(9690);
  pomper();
  EXPECT_EQ(actif().count(), avant + 3 + 2 * 2 + 21) << "three posts, two spans and their labels, then the 21 arrows";
  EXPECT_TRUE(platform::modal_failures().empty());
  EXPECT_EQ(etapes(), pas + 1);
  annuler();
  EXPECT_EQ(dessin().calque_actif()->count(), avant);
}

TEST_F(Generateurs, TheLabelledDivadudidivWithTwelveRepetitionsHasThirteenByThirteenCells) {
  const std::int32_t avant = actif().count();
  TOptions_divadudidiv o;
  EXPECT_EQ(Divadudidiv_libelle(actif(), o), 169);
  EXPECT_EQ(Divadudidiv_simple(actif(), o), 73 * 21);

  // The dialog keeps one chart in the layer whatever is changed; the
  // simple chart's time goes to the status line.
  while (actif().count() > avant) actif().atfree(actif().count() - 1);
  LigneDEtatTemoin temoin;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    EXPECT_EQ(actif().count(), avant + 73 * 21);
    EXPECT_FALSE(temoin.ligne.temps_d_execution.empty());
    SendMessageA(d, WM_COMMAND, 1001, 0);  // the labelled chart
    pomper();
    EXPECT_EQ(actif().count(), avant + 169);
    SendMessageA(d, WM_COMMAND, 1014, 0);  // without frames
    pomper();
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, 1015)));
    // With the codes each cell carries its code and is named after it.
    SendMessageA(d, WM_COMMAND, 1003, 0);
    pomper();
    EXPECT_EQ(actif().count(), avant + 2 * 169);
    std::int32_t cellules = 0;
    for (std::int32_t i = avant; i < actif().count(); ++i)
      if (auto* p = dynamic_cast<Tforme_dessin*>(&forme(i))) {
        ++cellules;
        EXPECT_EQ(std::string(p->name), "$" + Hexlongint_24bits(p->brush1.lbColor)) << i;
      }
    EXPECT_EQ(cellules, 169);
    SendMessageA(d, WM_COMMAND, 1006, 0);  // the stroke font takes the TrueType one's place
    EXPECT_EQ(IsDlgButtonChecked(d, 1007), 0u);
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  depart();
  const std::int32_t pas = etapes();
  commande(10751);
  pomper();
  EXPECT_EQ(actif().count(), avant + 2 * 169) << "Cancel keeps the last chart";
  EXPECT_EQ(etapes(), pas + 1);
  annuler();
  EXPECT_EQ(dessin().calque_actif()->count(), avant);
}

// With one step the movement ends at its first tick, and "Ping Pong" then
// starts it back the other way, through the dialog's own timer messages.
TEST_F(Generateurs, AOneStepDisplacementEndsAtOnceAndPingPongComesBack) {
  const std::int32_t x0 = forme(0).left(), y0 = forme(0).top();
  commande(10750);
  pomper();
  ASSERT_NE(dialogue_deplacement, nullptr);
  HWND d = dialogue_deplacement->hwindow;
  SetWindowTextA(GetDlgItem(d, 1000), "1");
  SendMessageA(d, WM_COMMAND, 1006, 0);  // "Ping Pong"
  ASSERT_TRUE(dialogue_deplacement->check_ping_pong->GetCheck());
  SendMessageA(d, WM_COMMAND, 1003, 0);  // "Lancer"
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, 1007)));
  SendMessageA(d, WM_TIMER, 1003, 0);
  EXPECT_EQ(forme(0).left(), x0 + 50);
  EXPECT_EQ(forme(0).top(), y0);
  EXPECT_FALSE(dialogue_deplacement->timer_enable) << "n = 1: over after the first tick";
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, 1003)));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, 1007)));
  pomper();  // the other direction, posted
  EXPECT_TRUE(dialogue_deplacement->timer_enable);
  EXPECT_EQ(dialogue_deplacement->cas_du_deplacement, 1002);
  SendMessageA(d, WM_TIMER, 1002, 0);
  EXPECT_EQ(forme(0).left(), x0) << "back at 180 degrees";
  SendMessageA(d, WM_COMMAND, 1007, 0);  // "Stop"
  commande(10750);
  pomper();
  EXPECT_EQ(dialogue_deplacement, nullptr);
}

TEST_F(Generateurs, TheDisplacementMovesEverythingAndIsOneStepOnlyWhenSomethingMoved) {
  struct Cas {
    bool droit, retour;
    std::int32_t angle, k, n, dx, dy;
  };
  for (const Cas& c : {Cas{true, false, 0, 1, 200, 50, 0}, Cas{true, false, 90, 1, 200, 0, -50},
                       Cas{true, true, 0, 1, 200, -50, 0}, Cas{false, false, 0, 0, 200, 50, 0},
                       Cas{false, false, 0, 200, 200, 0, -50}}) {
    std::int32_t dx = 9, dy = 9;
    Decalage_du_pas(c.droit, c.retour, c.angle, 50, c.k, c.n, dx, dy);
    EXPECT_EQ(dx, c.dx) << c.angle << " " << c.k;
    EXPECT_EQ(dy, c.dy) << c.angle << " " << c.k;
  }

  const std::int32_t pas = etapes();
  commande(10750);
  pomper();
  ASSERT_NE(dialogue_deplacement, nullptr);
  commande(10750);  // closed without a movement
  pomper();
  EXPECT_EQ(dialogue_deplacement, nullptr);
  EXPECT_EQ(etapes(), pas) << "nothing moved, nothing recorded";

  const std::int32_t x0 = forme(0).left();
  depart();
  const std::int32_t pas_depart = etapes();
  commande(10750);
  pomper();
  ASSERT_NE(dialogue_deplacement, nullptr);
  SendMessageA(dialogue_deplacement->hwindow, WM_COMMAND, 1003, 0);  // "Lancer"
  dialogue_deplacement->Un_pas();
  dialogue_deplacement->Un_pas();
  SendMessageA(dialogue_deplacement->hwindow, WM_COMMAND, 1007, 0);  // "Stop"
  EXPECT_EQ(forme(0).left(), x0 + 100);
  commande(10750);
  pomper();
  EXPECT_EQ(etapes(), pas_depart + 1);
  annuler();
  EXPECT_EQ(dessin().calque_actif()->forme(0)->left(), x0);
}

}  // namespace
