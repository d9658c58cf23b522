// The node menu's operations and point rules, path extensions, creation
// from named points, automatic dimensioning, text along a curve, the axis
// swap, the marks on the centres and flow charts, with the figures' own
// numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "bitmap/forme_bitmap.h"
#include "foundation/hls_rvb.h"
#include "foundation/relation.h"  // _10mm_to_log_pouce
#include "foundation/utile.h"  // angle_radian, distance
#include "foundation/marqueurs.h"  // demi_taille_point_controle
#include "foundation/trec_pref.h"
#include "model/view_mapping.h"  // my_lptodp
#include "platform/win/controls.h"
#include "platform/win/test_api.h"  // recorded_beeps
#include "foundation/uregedit.h"
#include "foundation/u_two_trans.h"  // nombre_de_coeur_impose
#include "model/col_rules.h"
#include "model/font_police.h"  // font_catalogue
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/tforme_textes.h"  // tforme_text
#include "model/guides.h"
#include "model/wformes2.h"
#include "platform/vcl/graphics.h"
#include "platform/system/paths.h"
#include "support/checkers.h"   // lire
#include "support/fenetres.h"  // textes_des_enfants
#include "support/temp_folder.h"
#include "view/disque_window_ouvrir.h"  // Lecture_du_fichier
#include "view/centres_des_points.h"
#include "model/matriciel.h"
#include "view/dial_creation.h"
#include "dialogs/installer_les_dialogues.h"
#include "view/dial_matrice.h"
#include "view/dialogues_de_la_vue.h"  // dialogues_de_la_vue
#include "view/dial_points.h"
#include "foundation/unit_initialisation.h"  // rec_deplacer_un_point
#include "view/dial_yes_no_cotation.h"
#include "view/disque_window_figures_fixture.h"
#include "view/outil_fleche.h"
#include "view/outil_fleche_etat.h"
#include "view/outils_fixture.h"  // operator== and PrintTo of TPoint
#include "shell/cadre_window.h"  // Tcadre_Window
#include "view/couleur_de_creation.h"  // couleur_de_creation, couleur_de_creation_dos
#include "view/regles_des_points.h"

namespace {

using platform::ScriptedAnswer;
using Pts = std::vector<TPoint>;

class CheminsPoints : public figures::FiguresTest {
 protected:
  void SetUp() override {
    FiguresTest::SetUp();
    rec_point_ = Rec_creer_point;
    rec_carre_ = Rec_creer_carre;
    rec_cercle_ = Rec_creer_cercle;
    rec_segment_ = Rec_creer_segment;
    rec_centres_ = Rec_centre_on_plot;
    cote_ = outil_fleche_cote_organigramme;
    jonctions_ = relier_avec_des_jonctions;
    association_ = Association_des_cotations();
  }
  void TearDown() override {
    Rec_creer_point = rec_point_;
    Rec_creer_carre = rec_carre_;
    Rec_creer_cercle = rec_cercle_;
    Rec_creer_segment = rec_segment_;
    Rec_centre_on_plot = rec_centres_;
    outil_fleche_cote_organigramme = cote_;
    relier_avec_des_jonctions = jonctions_;
    RegWritePrivateProfileInt(kSectionAssocier, kCleAssocier, association_);
    FiguresTest::TearDown();
  }
  static Pts absolus(Tforme_dessin* d) {
    Pts r;
    for (std::int32_t k = 0; k < d->elements->count(); ++k) {
      TestNode* n = d->elements->noeud(k);
      if (n != nullptr && typeid(*n) != typeid(polyNode)) r.push_back({d->x + n->x, d->y + n->y});
    }
    return r;
  }
  Tforme_dessin* chemin_de(std::int32_t i) { return dynamic_cast<Tforme_dessin*>(calque().forme(i)); }
  void commande(std::int32_t id) { ASSERT_TRUE(fenetre->Executer_le_second_etage(id)); }
  void retenir(Tforme_dessin* d, std::int32_t i) {
    fenetre->memorisation_de_la_forme_selectionner = d;
    fenetre->memorisation_du_point_selectionner = d->elements->noeud(i);
  }
  // The next modal dialog: `faire` fills it, then `bouton` is pressed.
  void repondre(std::function<void(HWND)> faire, int bouton = IDOK) {
    platform::script_answer(ScriptedAnswer::run([faire, bouton](HWND d) {
      if (faire) faire(d);
      PostMessageA(d, WM_COMMAND, WPARAM(bouton), 0);
    }));
  }
  // A name chosen in a drop-down list of points.
  // The named-point dialogs choose in drop-down lists, the colour-rule
  // dialog in plain list boxes.
  static void choisir(HWND d, int liste, const char* nom) {
    char classe[32] = {};
    GetClassNameA(GetDlgItem(d, liste), classe, sizeof classe);
    const bool boite = std::string(classe) == "ListBox";
    SendDlgItemMessageA(d, liste, boite ? LB_SELECTSTRING : CB_SELECTSTRING, WPARAM(-1), LPARAM(nom));
  }
  Trec_creer_point rec_point_;
  Trec_creer_carre rec_carre_;
  Trec_creer_cercle rec_cercle_;
  Trec_creer_segment rec_segment_;
  Trec_centre_on_plot rec_centres_;
  std::int32_t cote_ = 0, association_ = 0;
  bool jonctions_ = true;
};

// ---- the node menu ---------------------------------------------------------------------------

TEST_F(CheminsPoints, ChangerLeGenreGardeLeNom) {
  Tforme_dessin* d = chemin(0, 0, {{1000, 0}, {1000, 1000}});
  d->elements->noeud(1)->Set_name("A");
  retenir(d, 1);
  commande(9449);
  EXPECT_EQ(typeid(*d->elements->noeud(1)), typeid(QuadrasplineNode));
  EXPECT_STREQ(d->elements->noeud(1)->relational_name, "A");
  EXPECT_EQ(absolus(d), (Pts{{0, 0}, {1000, 0}, {1000, 1000}}));
  EXPECT_EQ(dernier_pas(), "Transformer le point");
}

TEST_F(CheminsPoints, SeparerUnCheminDeCinqNoeudsAuNoeudDeux) {
  Tforme_dessin* d = chemin(100, 100, {{1000, 0}, {1000, 1000}, {0, 1000}, {0, 2000}});
  d->elements->noeud(2)->Set_name("Coupe");
  d->elements->noeud(3)->Set_name("Suite");
  retenir(d, 2);
  commande(9924);
  ASSERT_EQ(calque().count(), 2);
  EXPECT_EQ(absolus(d), (Pts{{100, 100}, {1100, 100}, {1100, 1100}}));
  EXPECT_EQ(absolus(chemin_de(1)), (Pts{{1100, 1100}, {100, 1100}, {100, 2100}}));
  // A point name stays unique: the split point keeps it in the first path only.
  EXPECT_STREQ(d->elements->noeud(2)->relational_name, "Coupe");
  EXPECT_STREQ(chemin_de(1)->elements->noeud(0)->relational_name, "");
  EXPECT_STREQ(chemin_de(1)->elements->noeud(1)->relational_name, "Suite");
  EXPECT_EQ(dernier_pas(), "Découper ce chemin en deux courbes !");
}

TEST_F(CheminsPoints, SupprimerLeDepartDUnCheminDeTroisNoeuds) {
  Tforme_dessin* d = chemin(0, 0, {{1000, 0}, {1000, 1000}});
  retenir(d, 0);
  commande(30);
  EXPECT_EQ(absolus(d), (Pts{{1000, 0}, {1000, 1000}}));
  EXPECT_EQ(fenetre->memorisation_du_point_selectionner, nullptr);
}

TEST_F(CheminsPoints, RectangleSurLePoint) {
  Tforme_dessin* d = chemin(0, 0, {{1000, 1000}});
  retenir(d, 1);
  platform::script_answer(ScriptedAnswer::button(IDYES));
  commande(9923);
  ASSERT_EQ(calque().count(), 3);
  Tforme_dessin* grand = chemin_de(1);
  Tforme_dessin* petit = chemin_de(2);
  EXPECT_EQ((TPoint{grand->x, grand->y}), (TPoint{546, 546}));
  EXPECT_EQ(grand->la_largeur() - grand->epaisseur, 907);
  EXPECT_EQ((TPoint{petit->x, petit->y}), (TPoint{773, 773}));
  EXPECT_EQ(dernier_pas(), "Le rectangle");
}

// Two purple guides cross on the point, once: a second time adds none. A
// circle of 8 mm about the point takes the current pen and brush.
TEST_F(CheminsPoints, DeuxGuidesEtUnCercleSurLePoint) {
  Tforme_dessin* d = chemin(300, 200, {{1000, 700}});
  retenir(d, 1);
  Tcollec_guide& horizontaux = *fenetre->wmsg.colec_guide_horizontale;
  Tcollec_guide& verticaux = *fenetre->wmsg.colec_guide_verticale;
  const std::int32_t h = horizontaux.count(), v = verticaux.count();
  commande(10254);
  commande(10254);
  ASSERT_EQ(horizontaux.count(), h + 1);
  ASSERT_EQ(verticaux.count(), v + 1);
  auto* gh = dynamic_cast<T_Guide_couleur*>(horizontaux.at(h));
  auto* gv = dynamic_cast<T_Guide_couleur*>(verticaux.at(v));
  ASSERT_NE(gh, nullptr);
  ASSERT_NE(gv, nullptr);
  EXPECT_EQ(gh->pos, 900);
  EXPECT_EQ(gv->pos, 1300);
  EXPECT_EQ(gh->color, 0x800080u);
  EXPECT_EQ(dernier_pas(), "Poser un guide");
  commande(9922);
  ASSERT_EQ(calque().count(), 2);
  Tforme_dessin* c = chemin_de(1);
  EXPECT_EQ((TPoint{c->x, c->y}), (TPoint{1300, 900}));
  EXPECT_TRUE(c->is_fermer());
  EXPECT_EQ(c->la_largeur() - c->epaisseur, 2 * _10mm_to_log_pouce(80));
  EXPECT_EQ(dernier_pas(), "Placer un cercle");
}

TEST_F(CheminsPoints, JuxtaposerAvecLePlusProcheDuMemeChemin) {
  Tforme_dessin* d = chemin(0, 0, {{1000, 0}, {1000, 1000}, {990, 20}});
  chemin(985, 15, {{5000, 0}});  // another path, nearer: not a candidate
  retenir(d, 3);
  commande(10360);
  EXPECT_EQ(d->elements->noeud(3)->Get_Point(), (TPoint{1000, 0}));
  EXPECT_EQ(dernier_pas(), "Juxtaposer avec le plus proche");
}

// The node menu's move through its point-moving dialog: an offset, or an
// absolute position, in tenths of a millimetre.
TEST_F(CheminsPoints, DeplacerLePointParSonDialogue) {
  const TRec_deplacer_un_point rec = rec_deplacer_un_point;
  Tforme_dessin* d = chemin(1000, 1000, {{1000, 0}, {1000, 1000}});
  retenir(d, 1);
  auto remplir = [](bool decaler, const char* x, const char* y) {
    return [=](HWND dlg) {
      CheckDlgButton(dlg, 1005, decaler ? BST_CHECKED : BST_UNCHECKED);
      CheckDlgButton(dlg, 1004, decaler ? BST_UNCHECKED : BST_CHECKED);
      SetDlgItemTextA(dlg, decaler ? 1000 : 1002, x);
      SetDlgItemTextA(dlg, decaler ? 1001 : 1003, y);
    };
  };
  repondre(remplir(true, "100", "50"));
  commande(9911);
  EXPECT_EQ(d->elements->noeud(1)->Get_Point(), (TPoint{1000 + 567, 283}));
  EXPECT_EQ(dernier_pas(), "Le déplacement");
  const std::int32_t pas_avant = pas();
  repondre(remplir(false, "1", "1"), IDCANCEL);
  commande(9911);
  EXPECT_EQ(d->elements->noeud(1)->Get_Point(), (TPoint{1000 + 567, 283}));
  EXPECT_EQ(pas(), pas_avant);
  // The position mode: the record's switches are what the dialog opens with.
  rec_deplacer_un_point.check_decalage = 0;
  rec_deplacer_un_point.check_positionner = -1;
  repondre(remplir(false, "100", "200"));
  commande(9911);
  EXPECT_EQ(absolus(d)[1], (TPoint{567, 1134}));
  rec_deplacer_un_point = rec;
}

TEST_F(CheminsPoints, NommerUnPointSansPasDAnnulation) {
  Tforme_dessin* d = chemin(0, 0, {{1000, 0}});
  d->elements->noeud(1)->Set_name("ancien");
  retenir(d, 1);
  const std::int32_t avant = pas();
  // 32 characters are one too many: a beep, and the old name stays.
  platform::clear_recorded_beeps();
  repondre([](HWND dlg) { SetDlgItemTextA(dlg, 101, std::string(32, 'x').c_str()); });
  commande(38);
  EXPECT_STREQ(d->elements->noeud(1)->relational_name, "ancien");
  EXPECT_EQ(platform::recorded_beeps().size(), 1u);
  platform::clear_recorded_beeps();
  // 20 accented letters are 40 bytes, more than the point holds: refused too.
  std::string accents;
  for (int k = 0; k < 20; ++k) accents += "é";
  repondre([&accents](HWND dlg) { SetDlgItemTextA(dlg, 101, accents.c_str()); });
  commande(38);
  EXPECT_STREQ(d->elements->noeud(1)->relational_name, "ancien");
  EXPECT_EQ(platform::recorded_beeps().size(), 1u);
  platform::clear_recorded_beeps();
  repondre([](HWND dlg) { SetDlgItemTextA(dlg, 101, std::string(31, 'y').c_str()); });
  commande(38);
  EXPECT_EQ(std::string(d->elements->noeud(1)->relational_name), std::string(31, 'y'));
  EXPECT_TRUE(platform::recorded_beeps().empty());
  EXPECT_EQ(pas(), avant);
}

TEST_F(CheminsPoints, BullesPerdentLesNoms) {
  Tforme_dessin* d = chemin(0, 0, {{1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}});
  d->elements->noeud(2)->Set_name("C");
  commande(10361);
  EXPECT_EQ(typeid(*d->elements->noeud(2)), typeid(bombicerclenode));
  EXPECT_EQ(typeid(*d->elements->noeud(4)), typeid(bombecerclenode));
  EXPECT_STREQ(d->elements->noeud(2)->relational_name, "");
}

TEST_F(CheminsPoints, SansPointRetenuRienNeChange) {
  chemin(0, 0, {{1000, 0}});
  const std::int32_t avant = pas();
  for (std::int32_t id : {9448, 9924, 30, 9923, 9922, 10360, 34, 33, 9000, 9171}) commande(id);
  EXPECT_EQ(calque().count(), 1);
  EXPECT_EQ(pas(), avant);
}

// ---- point rules ---------------------------------------------------------------------------

TEST_F(CheminsPoints, RegleDeDeplacementEntreDeuxPoints) {
  Tforme_dessin* a = chemin(0, 0, {{1000, 0}}, false);
  Tforme_dessin* b = chemin(3000, 500, {{1000, 0}}, false);
  a->elements->noeud(1)->Set_name("A");
  b->elements->noeud(0)->Set_name("B");
  retenir(a, 1);
  commande(34);
  retenir(b, 0);
  commande(33);
  ASSERT_NE(fenetre->ma_collection_regle, nullptr);
  ASSERT_EQ(fenetre->ma_collection_regle->count(), 1);
  auto* r = dynamic_cast<TUne_rules*>(fenetre->ma_collection_regle->at(0));
  EXPECT_EQ(r->pour_ce_point, "B");
  EXPECT_EQ(r->avec_ce_point, "A");
  EXPECT_EQ(r->edit_numeric_x, 2000);
  EXPECT_EQ(r->edit_numeric_y, 500);
  // Moving A moves B.
  a->elements->noeud(1)->x = 1500;
  a->calcul();
  Rechercher_les_points_et_les_regles_en_correspondance(&dessin(), fenetre->ma_collection_regle);
  EXPECT_EQ((TPoint{b->x, b->y}), (TPoint{3500, 500}));
  // Cancelling the list restores the rules, the step is still recorded.
  repondre([](HWND d) {
    SendDlgItemMessageA(d, 1000, LB_SETCURSEL, 0, 0);
    SendMessageA(d, WM_COMMAND, 1001, 0);
  }, IDCANCEL);
  commande(35);
  ASSERT_NE(fenetre->ma_collection_regle, nullptr);
  EXPECT_EQ(fenetre->ma_collection_regle->count(), 1);
  EXPECT_EQ(dernier_pas(), "Éditer les régles");
  // Two rules of the same point go with one "Supprimer cette règle".
  commande(33);
  EXPECT_EQ(fenetre->ma_collection_regle->count(), 2);
  commande(9000);
  EXPECT_EQ(fenetre->ma_collection_regle->count(), 0);
}

TEST_F(CheminsPoints, DeuxReglesPourUnPointLaDerniereEstEditeeEtToutesSontListees) {
  Tforme_dessin* a = chemin(0, 0, {{1000, 0}}, false);
  Tforme_dessin* b = chemin(3000, 500, {{1000, 0}}, false);
  a->elements->noeud(1)->Set_name("A");
  b->elements->noeud(0)->Set_name("B");
  retenir(a, 1);
  commande(34);
  retenir(b, 0);
  commande(33);
  auto* sans_genre = new TUne_rules;  // a rule of no kind, read from an old file
  sans_genre->pour_ce_point = "B";
  fenetre->ma_collection_regle->Add(sans_genre);
  commande(33);
  auto& regles = *fenetre->ma_collection_regle;
  ASSERT_EQ(regles.count(), 3);
  // OK on "Définir une règle" changes the last rule of B, not the first.
  repondre([](HWND d) {
    SendDlgItemMessageA(d, 1008, LB_SETCURSEL, 0, 0);  // "A", the first known point
    SendMessageA(d, WM_COMMAND, MAKEWPARAM(1008, LBN_SELCHANGE), 0);
    CheckDlgButton(d, 1001, BST_CHECKED);
    SetDlgItemTextA(d, 1002, "100");
    SetDlgItemTextA(d, 1003, "0");
  });
  commande(37);
  auto* premiere = dynamic_cast<TUne_rules*>(regles.at(0));
  auto* derniere = dynamic_cast<TUne_rules*>(regles.at(2));
  EXPECT_EQ(premiere->edit_numeric_x, 2000);
  EXPECT_EQ(derniere->avec_ce_point, "A");
  EXPECT_EQ(derniere->edit_numeric_x, 567);
  EXPECT_EQ(sans_genre->radio_position_relative, 0);
  // The list shows one line a rule, the rule of no kind too, so that a
  // line's index is its rule's: deleting line 2 deletes rule 2.
  std::int32_t lignes = -1;
  repondre([&lignes](HWND d) {
    lignes = std::int32_t(SendDlgItemMessageA(d, 1000, LB_GETCOUNT, 0, 0));
    SendDlgItemMessageA(d, 1000, LB_SETCURSEL, 2, 0);
    SendMessageA(d, WM_COMMAND, 1001, 0);
  });
  commande(35);
  EXPECT_EQ(lignes, 3);
  ASSERT_EQ(regles.count(), 2);
  EXPECT_EQ(regles.at(0), premiere);
  EXPECT_EQ(regles.at(1), sans_genre);
}

// From the rule list: a colour rule made in its dialog colours every
// element of the target's name and is listed; choosing it again selects the
// last of two elements of that name; a point renamed keeps the rules as
// they were, so the rule of the old name no longer finds it.
TEST_F(CheminsPoints, UneRegleDeCouleurEtUnPointRenommeDepuisLaListe) {
  Tforme_dessin* a = chemin(0, 0, {{1000, 0}}, false);
  Tforme_dessin* b = chemin(3000, 500, {{1000, 0}}, false);
  Tforme_dessin* c = chemin(6000, 500, {{1000, 0}}, false);
  a->set_name("Modèle");
  b->set_name("Copie");
  c->set_name("Copie");
  a->elements->noeud(1)->Set_name("A");
  b->elements->noeud(0)->Set_name("B");
  retenir(a, 1);
  commande(34);
  retenir(b, 0);
  commande(33);
  const std::uint32_t contour = couleur_de_creation, fond = couleur_de_creation_dos;
  std::string regle, ligne;
  LRESULT derniere_copie = -1, lignes = -1;
  repondre([&](HWND d) {
    platform::script_answer(ScriptedAnswer::run([&](HWND k) {
      // The colour-rule dialog's two element lists are list boxes.
      SendDlgItemMessageA(k, 1000, LB_SELECTSTRING, WPARAM(-1), LPARAM("Modèle"));
      SendDlgItemMessageA(k, 2000, LB_SELECTSTRING, WPARAM(-1), LPARAM("Copie"));
      couleur_de_creation = RGB(10, 20, 30);
      couleur_de_creation_dos = RGB(40, 50, 60);
      SendMessageA(k, WM_COMMAND, 1001, 0);  // "Créer une règle"
      char t[200] = {};
      SendDlgItemMessageA(k, 3000, CB_GETLBTEXT, 0, LPARAM(t));
      regle = t;
      SendDlgItemMessageA(k, 2000, LB_SETCURSEL, 0, 0);
      SendDlgItemMessageA(k, 3000, CB_SETCURSEL, 0, 0);
      SendMessageA(k, WM_COMMAND, MAKEWPARAM(3000, CBN_SELCHANGE), 0);
      derniere_copie = SendDlgItemMessageA(k, 2000, LB_GETCURSEL, 0, 0);
      PostMessageA(k, WM_COMMAND, IDOK, 0);
    }));
    SendMessageA(d, WM_COMMAND, 1005, 0);  // "Ajouter une règle en couleur..."
    lignes = SendDlgItemMessageA(d, 1000, LB_GETCOUNT, 0, 0);
    char t[1100] = {};
    SendDlgItemMessageA(d, 1000, LB_GETTEXT, 1, LPARAM(t));
    ligne = t;
    // The second known point, "B", takes the name "C".
    platform::script_answer(ScriptedAnswer::run([](HWND k) {
      SetDlgItemTextA(k, 101, "C");
      PostMessageA(k, WM_COMMAND, IDOK, 0);
    }));
    SendDlgItemMessageA(d, 1002, LB_SETCURSEL, 1, 0);
    SendMessageA(d, WM_COMMAND, 1004, 0);  // "Renommer ce point"
  });
  commande(35);
  couleur_de_creation = contour;
  couleur_de_creation_dos = fond;
  EXPECT_EQ(regle, "Modèle -> Copie");
  EXPECT_EQ(lignes, 2);
  EXPECT_EQ(ligne.rfind("Pour cette élément : 'Modèle -> ' Avec cette élément : 'Copie'", 0), 0u) << ligne;
  EXPECT_EQ(derniere_copie, 2) << "the last element named Copie";
  for (Tforme_dessin* f : {b, c}) {
    EXPECT_EQ(f->couleur_pinceau, RGB(10, 20, 30));
    EXPECT_EQ(f->brush1.lbColor, RGB(40, 50, 60));
  }
  EXPECT_NE(a->brush1.lbColor, RGB(40, 50, 60));
  EXPECT_STREQ(b->elements->noeud(0)->relational_name, "C");
  auto* r = dynamic_cast<TUne_rules*>(fenetre->ma_collection_regle->at(0));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->pour_ce_point, "B") << "the rules are not renamed";
  a->elements->noeud(1)->x = 1500;
  a->calcul();
  Rechercher_les_points_et_les_regles_en_correspondance(&dessin(), fenetre->ma_collection_regle);
  EXPECT_EQ(b->x, 3000) << "the renamed point no longer follows";
}

// A rule chosen in the list is shown over the drawing window: a thick
// green stroke from its point to its reference, with thin red dashes over
// it along the whole length.
TEST_F(CheminsPoints, LaRegleChoisieSeMontreEnVertEtEnTiretsRouges) {
  Tforme_dessin* a = chemin(1000, 2000, {{100, 0}}, false);
  Tforme_dessin* b = chemin(5000, 2000, {{100, 0}}, false);
  a->elements->noeud(0)->Set_name("A");
  b->elements->noeud(0)->Set_name("B");
  retenir(a, 0);
  commande(34);
  retenir(b, 0);
  commande(33);
  Tcadre_Window cadre;
  HWND cadre_fenetre = Creer_dans_un_cadre(cadre, 0, 0, 900, 700);
  ASSERT_NE(cadre_fenetre, nullptr);
  fenetre->Invalidate();
  UpdateWindow(fenetre->hwindow);
  POINT g{2000, 2000}, d{4000, 2000};  // the middle half, away from the end markers
  {
    HDC dc = GetDC(fenetre->hwindow);
    map_mode(dc, type_mode::client, fenetre->wmsg.origine, fenetre->wmsg.zoom_coef);
    LPtoDP(dc, &g, 1);
    LPtoDP(dc, &d, 1);
    ReleaseDC(fenetre->hwindow, dc);
  }
  std::int32_t rouges = 0, verts = 0;
  repondre([&](HWND dlg) {
    SendDlgItemMessageA(dlg, 1000, LB_SETCURSEL, 0, 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(1000, LBN_SELCHANGE), 0);
    HDC dc = GetDC(fenetre->hwindow);
    for (int x = g.x; x <= d.x; ++x)
      for (int y = g.y - 6; y <= g.y + 6; ++y) {
        const COLORREF c = GetPixel(dc, x, y);
        if (GetRValue(c) > 200 && GetGValue(c) < 80 && GetBValue(c) < 80) ++rouges;
        if (GetGValue(c) > 200 && GetRValue(c) < 80 && GetBValue(c) < 80) ++verts;
      }
    ReleaseDC(fenetre->hwindow, dc);
  });
  commande(35);
  DestroyWindow(cadre_fenetre);  // frees the drawing window's object with it
  fenetre.release();
  cadre.hwindow = nullptr;
  EXPECT_GT(verts, 0) << "the first pass";
  EXPECT_GT(rouges, (d.x - g.x) / 4) << "the dashes of the second pass, over the first";
}

// "Set" takes the chosen known point's name without its position, and
// "Indiquer la distance :" measures between the two named points in mm.
TEST_F(CheminsPoints, LesDeuxPointsDeLaDistanceEtLeurEcart) {
  Tforme_dessin* a = chemin(0, 0, {{1000, 0}}, false);
  Tforme_dessin* b = chemin(3000, 500, {{1000, 0}}, false);
  a->elements->noeud(1)->Set_name("A");
  b->elements->noeud(0)->Set_name("B");
  retenir(b, 0);
  const Trec_define_rules garde = Rec_define_rules;
  Rec_define_rules = Trec_define_rules{};  // the start record: no names
  std::string premier, second, ecart;
  bool mesure_avant = true;
  repondre([&](HWND d) {
    CheckDlgButton(d, 1009, BST_CHECKED);
    SendMessageA(d, WM_COMMAND, 1009, 0);
    mesure_avant = IsWindowEnabled(GetDlgItem(d, 1015)) != FALSE;
    char t[120] = {};
    for (int k : {0, 1}) {
      SendDlgItemMessageA(d, 1008, LB_SETCURSEL, WPARAM(k), 0);
      SendMessageA(d, WM_COMMAND, MAKEWPARAM(1008, LBN_SELCHANGE), 0);
      SendMessageA(d, WM_COMMAND, k == 0 ? 1013 : 1014, 0);
    }
    GetDlgItemTextA(d, 1010, t, sizeof t);
    premier = t;
    GetDlgItemTextA(d, 1011, t, sizeof t);
    second = t;
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, 1015)));
    SendMessageA(d, WM_COMMAND, 1015, 0);
    GetDlgItemTextA(d, 1016, t, sizeof t);
    ecart = t;
  }, IDCANCEL);
  commande(37);
  Rec_define_rules = garde;
  EXPECT_FALSE(mesure_avant) << "no names yet";
  EXPECT_EQ(premier, "A");
  EXPECT_EQ(second, "B");
  EXPECT_EQ(ecart, "36.36 mm") << "2061.6 twips";
}

TEST(TexteDeLaRegle, UneLigneParGenre) {
  TUne_rules rel, ang, entre, aucun;
  rel.pour_ce_point = ang.pour_ce_point = entre.pour_ce_point = aucun.pour_ce_point = "B";
  rel.avec_ce_point = ang.avec_ce_point = "A";
  rel.radio_position_relative = -1;
  rel.edit_numeric_x = 567;  // 10 mm
  rel.edit_numeric_y = -567;
  ang.radio_Position_angulary = -1;
  ang.distance = 1134;
  ang.rotation = 45;
  entre.radio_Position_entre_deux = -1;
  entre.entre_ce_point = "C";
  entre.et_ce_point = "D";
  entre.deuxieme_rotation = 90;
  TUne_Regle_pour_la_couleur couleur;
  couleur.avec_cette_element = "Modèle";
  couleur.pour_cette_element = "Copie";
  const std::pair<const TUne_lois_pour_tous*, std::string> cas[] = {
      {&rel, "Déplacement du point \"B\" en relation avec \"A\" de x=10.00 : y=-10.00 : z=0."},
      {&ang, "Position angulaire du point \"B\" en relation avec \"A\" de 20.00\" avec un angle de 45°."},
      {&entre, "Distance entre de deux points pour \"B\" entre \"C\"et \"D\" avec un angle de 90°"},
      {&aucun, "Règle sans effet pour le point \"B\""},
  };
  for (const auto& [r, attendu] : cas) EXPECT_EQ(Texte_de_la_regle(*r), attendu);
  EXPECT_EQ(Texte_de_la_regle(couleur).rfind("Pour cette élément : 'Modèle -> ' Avec cette élément : 'Copie'", 0), 0u);
}

// ---- path extensions -------------------------------------------------------------------------

TEST_F(CheminsPoints, ProlongationVerticaleEnBande) {
  Tforme_dessin* d = chemin(0, 0, {{1000, 0}});
  repondre(nullptr);
  commande(862);
  EXPECT_EQ(absolus(d), (Pts{{0, 0}, {1000, 0}, {1000, 567}, {0, 567}}));
  EXPECT_EQ(dernier_pas(), "La prolongation");
  repondre([](HWND dlg) { SetDlgItemTextA(dlg, 101, "90"); });
  Tforme_dessin* e = chemin(0, 0, {{1000, 0}});
  calque().vide_selection();
  calque().addindex(1);
  commande(864);
  EXPECT_EQ(absolus(e), (Pts{{0, 0}, {1000, 0}, {1000, -567}, {0, -567}}));
}

TEST_F(CheminsPoints, SimplifierRetireLesNoeudsImpairs) {
  Tforme_dessin* d = chemin(0, 0, {{100, 0}, {200, 0}, {300, 0}, {400, 0}, {500, 0}, {600, 0}});
  commande(10331);
  EXPECT_EQ(absolus(d), (Pts{{0, 0}, {200, 0}, {400, 0}, {600, 0}}));
}

TEST_F(CheminsPoints, FermerOuvrirIndividualiser) {
  Tforme_dessin* d = chemin(0, 0, {{1000, 0}, {1000, 1000}});
  commande(9178);
  EXPECT_EQ(d->elements->count_poly(), 1);
  commande(9178);
  EXPECT_EQ(d->elements->count_poly(), 1);
  d->elements->add_poly();
  commande(9403);
  EXPECT_EQ(d->elements->count_poly(), 0);
  calque().vide_selection();
  calque().FreeAll();
  chemin(0, 0, {{100, 0}, {200, 0}, {300, 0}, {400, 0}});
  commande(9414);
  EXPECT_EQ(calque().count(), 4);
}

TEST_F(CheminsPoints, QuatreRayonsSurUnCercle) {
  auto* d = new Tforme_dessin(1000, 1000);
  d->elements->add_cercle(600);
  d->calcul();
  calque().metalist::insert(d);
  calque().addindex(0);
  commande(9412);
  ASSERT_EQ(calque().count(), 5);
  EXPECT_EQ(absolus(chemin_de(1)).back(), (TPoint{1600, 1000}));
  EXPECT_EQ(absolus(chemin_de(2)).back(), (TPoint{400, 1000}));
  EXPECT_EQ(absolus(chemin_de(3)).back(), (TPoint{1000, 400}));
  EXPECT_EQ(absolus(chemin_de(4)).back(), (TPoint{1000, 1600}));
  // A path that is not a circle gets the message, once, and no radius.
  calque().vide_selection();
  chemin(0, 0, {{1000, 0}, {1000, 1000}});
  std::string texte;
  platform::script_answer(ScriptedAnswer::run([&texte](HWND b) {
    texte = test_support::textes_des_enfants(b);
    PostMessageA(b, WM_COMMAND, IDOK, 0);
  }));
  commande(9412);
  EXPECT_NE(texte.find("Un cercle doit être selectionné!"), std::string::npos) << texte;
  EXPECT_EQ(calque().count(), 6);
}

// The centre of pictures: "Oui" to the first question puts two small
// guides at each picture's centre, "Non" a centre mark of two 500-twip
// strokes.
TEST_F(CheminsPoints, CentresDesImagesEnGuidesOuEnMarques) {
  auto image = [this](std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    auto* b = new TBitmap;
    b->SetSize(10, 10);
    calque().metalist::insert(new Tforme_TBitMap(x1, y1, x2, y2, b, 0, "", 0, "arial", 0, ""));
    calque().addindex(calque().count() - 1);
  };
  image(0, 0, 2000, 1000);
  image(3000, 0, 4000, 600);
  ASSERT_NE(fenetre->wmsg.colec_guide_verticale, nullptr);
  ASSERT_NE(fenetre->wmsg.colec_guide_horizontale, nullptr);
  const std::int32_t v = fenetre->wmsg.colec_guide_verticale->count();
  const std::int32_t h = fenetre->wmsg.colec_guide_horizontale->count();
  platform::script_answer(ScriptedAnswer::button(IDYES));
  commande(9204);
  EXPECT_EQ(calque().count(), 2);
  EXPECT_EQ(fenetre->wmsg.colec_guide_verticale->count(), v + 2);
  EXPECT_EQ(fenetre->wmsg.colec_guide_horizontale->count(), h + 2);
  EXPECT_EQ(dernier_pas(), "Evasion des elements");
  platform::script_answer(ScriptedAnswer::button(IDNO));
  commande(9204);
  ASSERT_EQ(calque().count(), 6);
  std::vector<Pts> marques;
  for (std::int32_t i = 2; i < 6; ++i) marques.push_back(absolus(chemin_de(i)));
  std::sort(marques.begin(), marques.end(), [](const Pts& a, const Pts& b) {
    return std::pair{a[0].x, a[0].y} < std::pair{b[0].x, b[0].y};
  });
  EXPECT_EQ(marques, (std::vector<Pts>{{{750, 500}, {1250, 500}},
                                       {{1000, 250}, {1000, 750}},
                                       {{3250, 300}, {3750, 300}},
                                       {{3500, 50}, {3500, 550}}}));
}

// "Oui" once for two paths: each gets a mark bound to its start by two
// rules, and the mark follows its own path only.
TEST_F(CheminsPoints, CentresLiesDeDeuxCheminsUneSeuleQuestion) {
  Tforme_dessin* a = chemin(0, 0, {{1000, 0}, {1000, 1000}});
  chemin(3000, 0, {{1000, 0}});
  platform::script_answer(ScriptedAnswer::button(IDYES));
  platform::script_answer(ScriptedAnswer::button(IDYES));
  commande(9204);
  EXPECT_EQ(platform::scripted_answers_pending(), 1u);  // one question
  platform::clear_scripted_answers();
  ASSERT_EQ(calque().count(), 6);
  ASSERT_NE(fenetre->ma_collection_regle, nullptr);
  EXPECT_EQ(fenetre->ma_collection_regle->count(), 4);
  EXPECT_NE(a->elements->noeud(0)->relational_name[0], 0);
  EXPECT_EQ(dernier_pas(), "Evasion des elements");
  std::vector<TPoint> avant;
  for (std::int32_t i = 2; i < 6; ++i) avant.push_back({chemin_de(i)->x, chemin_de(i)->y});
  a->x += 500;
  a->calcul();
  Rechercher_les_points_et_les_regles_en_correspondance(&dessin(), fenetre->ma_collection_regle);
  std::int32_t suivis = 0, restes = 0;
  for (std::int32_t i = 2; i < 6; ++i) {
    const TPoint p{chemin_de(i)->x, chemin_de(i)->y}, q = avant[std::size_t(i - 2)];
    suivis += p == TPoint{q.x + 500, q.y};
    restes += p == q;
  }
  EXPECT_EQ(suivis, 2);
  EXPECT_EQ(restes, 2);
}

// ---- creation from typed values and named points ---------------------------------------------

TEST_F(CheminsPoints, PointTapeAvecUneVirgule) {
  fenetre->Redraw(1281);  // a step before: the empty drawing
  repondre([](HWND d) {
    SetDlgItemTextA(d, 101, "P");
    SetDlgItemTextA(d, 140, "2,5");
    SetDlgItemTextA(d, 141, "0");
  });
  commande(9427);
  ASSERT_EQ(calque().count(), 1);
  EXPECT_EQ(chemin_de(0)->x, 1417);
  EXPECT_STREQ(chemin_de(0)->elements->noeud(0)->relational_name, "P");
  EXPECT_EQ(dernier_pas(), "Créer un point");
  // Undo takes the point away.
  commande(133);
  EXPECT_EQ(calque().count(), 0);
}

TEST_F(CheminsPoints, PointIlliblePasCree) {
  repondre([](HWND d) {
    SetDlgItemTextA(d, 101, "P");
    SetDlgItemTextA(d, 140, "abc");
  });
  std::string texte;
  platform::script_answer(ScriptedAnswer::run([&texte](HWND b) {
    texte = test_support::textes_des_enfants(b);
    PostMessageA(b, WM_COMMAND, IDOK, 0);
  }));
  commande(9427);
  EXPECT_EQ(calque().count(), 0);
  EXPECT_NE(texte.find("Cette donnée n'est pas une valeur numérique correct !"), std::string::npos) << texte;
}

TEST_F(CheminsPoints, LosangeAngleTrente) {
  Tforme_dessin* a = chemin(0, 0, {}, false);
  Tforme_dessin* b = chemin(1000, 0, {}, false);
  a->elements->noeud(0)->Set_name("A");
  b->elements->noeud(0)->Set_name("B");
  repondre([](HWND d) {
    choisir(d, 110, "A");
    choisir(d, 111, "B");
    CheckDlgButton(d, 124, BST_UNCHECKED);
    CheckDlgButton(d, 126, BST_CHECKED);
    SetDlgItemTextA(d, 130, "30");
    SendMessageA(d, WM_COMMAND, 126, 0);
  });
  commande(9432);
  Tforme_dessin* l = chemin_de(calque().count() - 1);
  const Pts p = absolus(l);
  ASSERT_EQ(p.size(), 5u);
  const double u = std::atan2(-(p[1].y - p[0].y), p[1].x - p[0].x), v = std::atan2(-(p[3].y - p[0].y), p[3].x - p[0].x);
  EXPECT_NEAR(std::abs(v - u) * 180 / 3.14159265358979, 120, 0.2);
  EXPECT_EQ(dernier_pas(), "Le Losange");
}

// The square's three ways on A = (0, 0), B = (1000, 0), and the rhombus
// of angle 0, a square standing on AB on the counter-clockwise side (y
// grows downwards): each closed back on its start.
TEST_F(CheminsPoints, LesCarresSelonLaDiagonaleUnCoteOuAucunEtLeLosangeDroit) {
  chemin(0, 0, {}, false)->elements->noeud(0)->Set_name("A");
  chemin(1000, 0, {}, false)->elements->noeud(0)->Set_name("B");
  const struct {
    int genre, variante;  // radio button; check box, 0 for neither
    Pts coins;
    const char* pas;
  } cas[] = {
      {124, 127, {{0, 0}, {500, 500}, {1000, 0}, {500, -500}, {0, 0}}, "Placer un carré"},
      {124, 128, {{0, -500}, {0, 500}, {1000, 500}, {1000, -500}, {0, -500}}, "Placer un carré"},
      {124, 0, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}}, "Placer un carré"},
      {126, 0, {{0, 0}, {1000, 0}, {1000, -1000}, {0, -1000}, {0, 0}}, "Le Losange"},
  };
  for (const auto& c : cas) {
    repondre([&c](HWND d) {
      choisir(d, 110, "A");
      choisir(d, 111, "B");
      for (int b : {124, 125, 126}) CheckDlgButton(d, b, b == c.genre ? BST_CHECKED : BST_UNCHECKED);
      SendMessageA(d, WM_COMMAND, WPARAM(c.genre), 0);
      for (int b : {127, 128}) CheckDlgButton(d, b, b == c.variante ? BST_CHECKED : BST_UNCHECKED);
      SetDlgItemTextA(d, 130, "0");
    });
    commande(9432);
    EXPECT_EQ(absolus(chemin_de(calque().count() - 1)), c.coins) << c.genre << " " << c.variante;
    EXPECT_EQ(dernier_pas(), c.pas);
  }
}

// Two nodes named alike: the one met last in layer, element and node
// order is the point; a segment on two points at the same place is a path
// of one node, only that node named and bound.
TEST_F(CheminsPoints, LeDernierPorteurDuNomEtLeSegmentDeDeuxPointsConfondus) {
  chemin(0, 0, {}, false)->elements->noeud(0)->Set_name("A");
  chemin(2000, 0, {}, false)->elements->noeud(0)->Set_name("A");
  chemin(3000, 700, {}, false)->elements->noeud(0)->Set_name("B");
  chemin(2000, 0, {}, false)->elements->noeud(0)->Set_name("C");
  const auto segment = [this](const char* dernier) {
    repondre([dernier](HWND d) {
      choisir(d, 110, "A");
      choisir(d, 111, dernier);
      CheckDlgButton(d, 120, BST_UNCHECKED);
      CheckDlgButton(d, 121, BST_CHECKED);
      SetDlgItemTextA(d, 101, "S");
    });
    commande(9428);
    return chemin_de(calque().count() - 1);
  };
  EXPECT_EQ(absolus(segment("B")), (Pts{{2000, 0}, {3000, 700}}));
  delete fenetre->ma_collection_regle;
  fenetre->ma_collection_regle = nullptr;
  Tforme_dessin* seul = segment("C");
  EXPECT_EQ(absolus(seul), (Pts{{2000, 0}}));
  EXPECT_STREQ(seul->elements->noeud(0)->relational_name, "S_A");
  ASSERT_NE(fenetre->ma_collection_regle, nullptr);
  EXPECT_EQ(fenetre->ma_collection_regle->count(), 1);
  EXPECT_EQ(dernier_pas(), "La ligne");
}

// The circle dialog keeps the third point's label in place, greyed until
// "Créer un cercle avec trois points" shows its list; a typed name holds
// in a node's name (32 characters).
TEST_F(CheminsPoints, LeTroisiemePointDuCercleEtLeNomLimite) {
  chemin(0, 0, {}, false)->elements->noeud(0)->Set_name("A");
  chemin(1000, 0, {}, false)->elements->noeud(0)->Set_name("B");
  bool vu = false;
  repondre(
      [&vu](HWND d) {
        // The points are chosen in drop-down lists.
        EXPECT_EQ(SendDlgItemMessageA(d, 110, CB_GETCOUNT, 0, 0), 2);
        EXPECT_EQ(SendDlgItemMessageA(d, 111, CB_GETCURSEL, 0, 0), 1) << "two names: the second proposed differs";
        char t[64] = {};
        GetDlgItemTextA(d, 150, t, sizeof t);
        EXPECT_STREQ(t, "Troisième point du cercle :");
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, 150)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, 150)));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, 112)));
        for (int b : {133, 134, 135}) CheckDlgButton(d, b, b == 135 ? BST_CHECKED : BST_UNCHECKED);
        SendMessageA(d, WM_COMMAND, 135, 0);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, 150)));
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, 112)));
        HWND nom = GetDlgItem(d, 101);
        SetWindowTextA(nom, "");
        SendMessageA(nom, EM_REPLACESEL, 0, LPARAM(std::string(40, 'n').c_str()));
        GetDlgItemTextA(d, 101, t, sizeof t);
        EXPECT_EQ(std::string(t), std::string(32, 'n'));
        vu = true;
      },
      IDCANCEL);
  commande(9429);
  EXPECT_TRUE(vu);
}

// The guide dialog labels each of its lists; a way's labels and lists are
// enabled with its radio button only.
TEST_F(CheminsPoints, LesListesDuGuideSontNommeesEtSuiventLaManiere) {
  chemin(0, 0, {}, false)->elements->noeud(0)->Set_name("P");
  std::vector<std::string> etiquettes;
  std::vector<bool> un_point, deux_points;
  repondre(
      [&](HWND d) {
        for (int id : {204, 202, 203}) {
          char t[64] = {};
          GetDlgItemTextA(d, id, t, sizeof t);
          etiquettes.emplace_back(t);
        }
        auto etat = [d] {
          std::vector<bool> v;
          for (int id : {204, 113, 202, 110, 203, 111}) v.push_back(IsWindowEnabled(GetDlgItem(d, id)) != FALSE);
          return v;
        };
        CheckDlgButton(d, 123, BST_UNCHECKED);
        CheckDlgButton(d, 122, BST_CHECKED);
        SendMessageA(d, WM_COMMAND, 122, 0);
        un_point = etat();
        CheckDlgButton(d, 122, BST_UNCHECKED);
        CheckDlgButton(d, 123, BST_CHECKED);
        SendMessageA(d, WM_COMMAND, 123, 0);
        deux_points = etat();
      },
      IDCANCEL);
  commande(9434);
  EXPECT_EQ(etiquettes, (std::vector<std::string>{"Point du guide :", "Premier point :", "Dernier point :"}));
  EXPECT_EQ(un_point, (std::vector<bool>{true, true, false, false, false, false}));
  EXPECT_EQ(deux_points, (std::vector<bool>{false, false, true, true, true, true}));
}

// A guide through a point at the typed angle, and one through two points
// at the same place, which stands vertical (the direction of a point to
// itself is π/2); both take the creation colour.
TEST_F(CheminsPoints, LesGuidesSelonUnAngleOuDeuxPointsConfondus) {
  const Trec_creer_guide avant = Rec_creer_guide;
  chemin(1000, 2000, {}, false)->elements->noeud(0)->Set_name("P");
  chemin(1000, 2000, {}, false)->elements->noeud(0)->Set_name("Q");
  Tcollec_guide& guides = *fenetre->wmsg.colec_guide_anglulaire;
  const std::int32_t n = guides.count();
  repondre([](HWND d) {
    CheckDlgButton(d, 122, BST_CHECKED);
    CheckDlgButton(d, 123, BST_UNCHECKED);
    SendMessageA(d, WM_COMMAND, 122, 0);
    choisir(d, 113, "P");
    SetDlgItemTextA(d, 130, "30");
  });
  commande(9434);
  repondre([](HWND d) {
    CheckDlgButton(d, 122, BST_UNCHECKED);
    CheckDlgButton(d, 123, BST_CHECKED);
    SendMessageA(d, WM_COMMAND, 123, 0);
    choisir(d, 110, "P");
    choisir(d, 111, "Q");
  });
  commande(9434);
  ASSERT_EQ(guides.count(), n + 2);
  const double attendus[] = {30 * std::numbers::pi / 180, std::numbers::pi / 2};
  for (int i = 0; i < 2; ++i) {
    auto* g = dynamic_cast<T_Angle_Guide*>(guides.at(n + i));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ((TPoint{g->x, g->y}), (TPoint{1000, 2000}));
    EXPECT_NEAR(g->angle, attendus[i], 1e-9) << i;
    EXPECT_EQ(g->color, couleur_de_creation);
  }
  EXPECT_EQ(dernier_pas(), "Poser un guide");
  Rec_creer_guide = avant;
}

TEST_F(CheminsPoints, RectangleNommeEtLie) {
  Tforme_dessin* a = chemin(0, 0, {}, false);
  Tforme_dessin* b = chemin(1000, 500, {}, false);
  a->elements->noeud(0)->Set_name("P");
  b->elements->noeud(0)->Set_name("Q");
  repondre([](HWND d) {
    choisir(d, 110, "P");
    choisir(d, 111, "Q");
    CheckDlgButton(d, 124, BST_UNCHECKED);
    CheckDlgButton(d, 125, BST_CHECKED);
    SetDlgItemTextA(d, 101, "R");
    SendMessageA(d, WM_COMMAND, 125, 0);
  });
  commande(9432);
  Tforme_dessin* r = chemin_de(calque().count() - 1);
  EXPECT_EQ(absolus(r), (Pts{{0, 0}, {1000, 0}, {1000, 500}, {0, 500}, {0, 0}, {0, 0}}));
  for (std::int32_t k = 0; k <= 4; ++k)
    EXPECT_EQ(std::string(r->elements->noeud(k)->relational_name), "R_P" + std::to_string(k));
  ASSERT_NE(fenetre->ma_collection_regle, nullptr);
  EXPECT_EQ(fenetre->ma_collection_regle->count(), 1);
}

TEST_F(CheminsPoints, LaPremiereOuvertureDuSegmentProposeDeuxPointsDifferents) {
  Tforme_dessin* a = chemin(0, 0, {{3000, 0}}, false);
  Tforme_dessin* c = chemin(500, 2000, {}, false);
  a->elements->noeud(0)->Set_name("B");
  a->elements->noeud(1)->Set_name("C");
  c->elements->noeud(0)->Set_name("A");
  Rec_creer_segment = Trec_creer_segment{};  // never opened yet
  const std::int32_t n = calque().count();
  std::string premier, dernier;
  bool ok = false;
  repondre([&](HWND d) {
    char t[40] = {};
    SendDlgItemMessageA(d, 110, CB_GETLBTEXT, WPARAM(SendDlgItemMessageA(d, 110, CB_GETCURSEL, 0, 0)), LPARAM(t));
    premier = t;
    SendDlgItemMessageA(d, 111, CB_GETLBTEXT, WPARAM(SendDlgItemMessageA(d, 111, CB_GETCURSEL, 0, 0)), LPARAM(t));
    dernier = t;
    ok = IsWindowEnabled(GetDlgItem(d, IDOK)) != FALSE;
  });
  commande(9428);
  EXPECT_EQ(premier, "A");
  EXPECT_EQ(dernier, "B");
  EXPECT_TRUE(ok) << "OK at once: the proposed points make a segment";
  ASSERT_EQ(calque().count(), n + 1);
  EXPECT_EQ(absolus(chemin_de(n)), (Pts{{500, 2000}, {0, 0}}));
}

TEST_F(CheminsPoints, UnNomPorteParDeuxPointsChoisitLePremierPorteur) {
  Tforme_dessin* premier = chemin(0, 0, {{500, 0}}, false);
  chemin(2000, 0, {}, false);
  Tforme_dessin* second = chemin(1000, 500, {{500, 0}}, false);
  premier->elements->noeud(1)->Set_name("M");
  second->elements->noeud(0)->Set_name("M");
  calque().vide_selection();
  calque().addindex(calque().count() - 1);
  TForme* choisi = nullptr;
  std::int32_t noms = 0;
  repondre(
      [&](HWND d) {
        noms = std::int32_t(SendDlgItemMessageA(d, 110, CB_GETCOUNT, 0, 0));
        choisir(d, 110, "M");
        SendMessageA(d, WM_COMMAND, MAKEWPARAM(110, CBN_SELCHANGE), LPARAM(GetDlgItem(d, 110)));
        choisi = calque().first_selection();
      },
      IDCANCEL);
  commande(9432);
  EXPECT_EQ(noms, 2);  // both nodes are offered
  EXPECT_EQ(choisi, premier);
  EXPECT_EQ(calque().count_sel(), 1);
}

TEST_F(CheminsPoints, CercleParTroisPointsLie) {
  const char* noms[] = {"A", "B", "C"};
  const TPoint pos[] = {{0, 0}, {1000, 0}, {0, 1000}};
  for (int i = 0; i < 3; ++i) chemin(pos[i].x, pos[i].y, {}, false)->elements->noeud(0)->Set_name(noms[i]);
  repondre([](HWND d) {
    choisir(d, 110, "A");
    choisir(d, 111, "B");
    choisir(d, 112, "C");
    CheckDlgButton(d, 133, BST_UNCHECKED);
    CheckDlgButton(d, 135, BST_CHECKED);
    SendMessageA(d, WM_COMMAND, 135, 0);
  });
  commande(9429);
  Tforme_dessin* c = chemin_de(calque().count() - 1);
  ASSERT_EQ(c->elements->count(), 3);
  EXPECT_EQ(std::string(c->elements->noeud(2)->relational_name), "Cercle_C");
  EXPECT_EQ(fenetre->ma_collection_regle->count(), 3);
  EXPECT_EQ(dernier_pas(), "Placer un cercle");
}

// ---- automatic dimensioning ------------------------------------------------------------------

TEST_F(CheminsPoints, CotationDUnRectangleSuitLeChemin) {
  RegWritePrivateProfileInt(kSectionAssocier, kCleAssocier, 0);
  Tforme_dessin* r = chemin(1000, 1000, {{2000, 0}, {2000, 1000}, {0, 1000}, {0, 0}});
  repondre(nullptr, 1);  // "Oui"
  commande(9011);
  ASSERT_EQ(calque().count(), 2);
  Tforme_dessin* c = chemin_de(1);
  EXPECT_EQ(c->elements->count(), 2);
  EXPECT_LT(c->y, r->rect.top);
  EXPECT_EQ(fenetre->ma_collection_regle->count(), 2);
  EXPECT_EQ(dernier_pas(), "Cotation automatique");
  // A node of the path dragged: the graduation follows.
  const TPoint avant = absolus(c)[1];
  r->elements->noeud(1)->x += 300;
  r->elements->noeud(2)->x += 300;
  r->calcul();
  Rechercher_les_points_et_les_regles_en_correspondance(&dessin(), fenetre->ma_collection_regle);
  EXPECT_EQ(absolus(c)[1], (TPoint{avant.x + 300, avant.y}));
}

TEST_F(CheminsPoints, CotationDUnSeulNoeudGardeUneTailleRaisonnable) {
  RegWritePrivateProfileInt(kSectionAssocier, kCleAssocier, 4);  // "Non, jamais"
  Tforme_dessin* s = chemin(1000, 1000, {{0, 4}});
  s->epaisseur = s->epaisseur_went = 0;
  s->calcul();
  commande(9011);
  Tforme_dessin* c = chemin_de(1);
  ASSERT_EQ(c->elements->count(), 1);
  EXPECT_EQ(c->cotation.cota_taille, (567 / 15) * 3);
  EXPECT_EQ(c->y, s->rect.top - 567);  // less than 10 twips high: 10 mm above
  EXPECT_STREQ(chemin_de(0)->elements->noeud(0)->relational_name, "");
}

// ---- text along a curve ----------------------------------------------------------------------

// The glyph spans the first 200 twips of the text, and the curve's first
// segment is 5000 long: no segment's running length falls in its span, and
// there is no glyph before it to take one from. It stays at the curve's
// start, unturned, whichever the answer; "Oui" adds it as an open outline.
TEST_F(CheminsPoints, SuivreLaCourbeLePremierGlypheSansSegment) {
  for (const int reponse : {IDNO, IDYES}) {
    SCOPED_TRACE(reponse == IDYES ? "Oui" : "Non");
    calque().vide_selection();
    calque().FreeAll();
    // The first selected path's contours follow the last selected one.
    Tforme_dessin* courbe = chemin(0, 1000, {{5000, 0}, {10000, 500}});  // the last selection entry
    Tforme_dessin* glyphe = chemin(0, 0, {{200, 0}, {200, 200}});
    glyphe->elements->add_poly();
    glyphe->calcul();
    platform::script_answer(ScriptedAnswer::button(reponse));
    commande(9019);
    ASSERT_EQ(calque().count(), 3);
    Tforme_dessin* pose = chemin_de(2);
    const std::int32_t dy = 1000 - courbe->rect.top;
    EXPECT_EQ(absolus(pose), (Pts{{0, dy}, {200, dy}, {200, 200 + dy}}));
    EXPECT_EQ(pose->is_fermer(), reponse == IDNO);
    EXPECT_EQ(selection(), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(dernier_pas(), "Suivre la courbe");
  }
}

// A text laid along a curve that rises to the right, the text selected
// first or last: the curve is the guide either way. Each one-contour glyph
// becomes a closed path in the text's colours, as wide and at the same
// place across as the glyph, moved down by the height of the curve where
// it falls above the curve's top: a glyph further along moves less.
// Answered Yes, each is turned about its centre and left open.
TEST_F(CheminsPoints, SuivreLaCourbeUnTexteLeLongDUneMontee) {
  // The shipped outline fonts, for this test only.
  o_font_afficher* catalogue_avant = font_catalogue;
  o_font_afficher catalogue(platform::executable_dir() + "/font32");
  font_catalogue = &catalogue;
  struct Remettre {
    o_font_afficher* c;
    ~Remettre() { font_catalogue = c; }
  } remettre{catalogue_avant};
  ASSERT_GT(font_catalogue->count(), 0);
  struct Cas {
    bool texte_en_premier, tourner;
  };
  for (const Cas c : {Cas{true, false}, Cas{false, false}, Cas{true, true}}) {
    const bool texte_en_premier = c.texte_en_premier;
    SCOPED_TRACE(texte_en_premier ? "texte en premier" : "texte en dernier");
    SCOPED_TRACE(c.tourner ? "Oui" : "Non");
    calque().vide_selection();
    calque().FreeAll();
    auto* t = new tforme_text(0, 0);
    t->af.nom = font_catalogue->entree(0)->name;
    t->af.raf.taille = 40;
    t->af.raf.pourcent = 100;
    t->af.raf.texte = "OOOO";
    t->couleur_pinceau = RGB(10, 20, 30);
    t->brush1.lbColor = RGB(200, 100, 50);
    t->calcul();
    // The curve: 1000 steps of 10 twips across, each 5 higher on the page.
    auto courbe = [&] {
      Tforme_dessin* d = chemin(0, 5000, {}, false);
      for (int k = 1; k <= 1000; ++k) d->elements->add_ligne(10 * k, -5 * k);
      d->calcul();
      return d;
    };
    // The element below is the last selection entry.
    if (!texte_en_premier) calque().metalist::insert(t);
    Tforme_dessin* guide = courbe();
    if (texte_en_premier) calque().metalist::insert(t);
    calque().addindex(calque().IndexOf(guide));
    calque().addindex(calque().IndexOf(t));
    ASSERT_EQ(calque().count_sel(), 2);
    ASSERT_EQ(texte_en_premier ? calque().first_selection() : calque().last_selection(), t);
    // The glyphs of one contour, in order.
    std::vector<TRect> glyphes;
    for (std::int32_t g = 0; g < t->get_listtabpt()->count(); ++g) {
      auto* o = dynamic_cast<o_tabpt*>(t->get_listtabpt()->at_tab(g));
      if (o == nullptr || o->nw != 1 || o->Npt < 1) continue;
      TRect r{2147483647, 2147483647, -2147483647, -2147483647};
      for (std::int32_t i = 0; i < o->Npt; ++i) {
        r.left = std::min(r.left, o->tab[i].x);
        r.right = std::max(r.right, o->tab[i].x);
        r.top = std::min(r.top, o->tab[i].y);
        r.bottom = std::max(r.bottom, o->tab[i].y);
      }
      glyphes.push_back(r);
    }
    ASSERT_GE(glyphes.size(), 2u);
    const std::int32_t n0 = calque().count();
    platform::script_answer(ScriptedAnswer::button(c.tourner ? IDYES : IDNO));
    commande(9019);
    ASSERT_EQ(calque().count(), n0 + std::int32_t(glyphes.size()));
    EXPECT_EQ(calque().count_sel(), std::int32_t(glyphes.size()));
    EXPECT_EQ(dernier_pas(), "Suivre la courbe");
    if (c.tourner) {
      // Each glyph turned about its own centre: an open outline, centred
      // across where the glyph is.
      for (std::size_t g = 0; g < glyphes.size(); ++g) {
        Tforme_dessin* p = chemin_de(n0 + std::int32_t(g));
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(p->is_fermer()) << g;
        Pts a = absolus(p);
        std::int32_t gauche = a[0].x, droite = a[0].x;
        for (const TPoint& q : a) {
          gauche = std::min(gauche, q.x);
          droite = std::max(droite, q.x);
        }
        EXPECT_NEAR((gauche + droite) / 2.0, (glyphes[g].left + glyphes[g].right) / 2.0, 2.0) << g;
      }
      continue;
    }
    std::vector<std::int32_t> descentes;
    for (std::size_t g = 0; g < glyphes.size(); ++g) {
      Tforme_dessin* p = chemin_de(n0 + std::int32_t(g));
      ASSERT_NE(p, nullptr);
      EXPECT_TRUE(p->is_fermer());
      EXPECT_EQ(p->couleur_pinceau, RGB(10, 20, 30));
      EXPECT_EQ(p->brush1.lbColor, RGB(200, 100, 50));
      Pts a = absolus(p);
      std::int32_t gauche = a[0].x, droite = a[0].x, haut = a[0].y;
      for (const TPoint& q : a) {
        gauche = std::min(gauche, q.x);
        droite = std::max(droite, q.x);
        haut = std::min(haut, q.y);
      }
      EXPECT_EQ(gauche, glyphes[g].left) << g;
      EXPECT_EQ(droite, glyphes[g].right) << g;
      const std::int32_t descente = haut - glyphes[g].top;
      // The height above the curve's top of the end of a step after the first.
      const std::int32_t montee = 5000 - guide->rect.top - descente;
      EXPECT_GT(montee, 0) << g;
      EXPECT_EQ(montee % 5, 0) << g;
      descentes.push_back(descente);
    }
    for (std::size_t g = 1; g < descentes.size(); ++g) EXPECT_LT(descentes[g], descentes[g - 1]) << g;
  }
}

// ---- the axis swap ---------------------------------------------------------------------------

TEST_F(CheminsPoints, IntervertirLesAxesDUnCheminEtRevenir) {
  auto* d = new Tforme_dessin(100, 300);
  d->elements->add_ligne(500, 0);
  d->elements->insert(new QuarteNode(700, 200));
  d->calcul();
  calque().metalist::insert(d);
  calque().addindex(0);
  commande(9620);
  EXPECT_EQ((TPoint{d->x, d->y}), (TPoint{300, 100}));
  EXPECT_EQ(typeid(*d->elements->noeud(2)), typeid(QuartiNode));
  EXPECT_EQ(d->elements->noeud(2)->Get_Point(), (TPoint{200, 700}));
  commande(9620);
  EXPECT_EQ(typeid(*d->elements->noeud(2)), typeid(QuarteNode));
  EXPECT_EQ(d->elements->noeud(2)->Get_Point(), (TPoint{700, 200}));
  EXPECT_EQ(dernier_pas(), "Intervertir les axes X et Y");
}

TEST_F(CheminsPoints, IntervertirUneImageLaTranspose) {
  auto* b = new TBitmap;
  b->SetPixelFormat(pf32bit);
  b->SetSize(200, 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) static_cast<std::uint32_t*>(b->ScanLine(y))[x] = std::uint32_t(x * 1000 + y);
  auto* img = new Tforme_TBitMap(0, 0, 2000, 1000, b, 0, "", 0, "arial", 0, "");
  calque().metalist::insert(img);
  calque().addindex(0);
  commande(9621);
  ASSERT_EQ(img->BitMap->Width(), 100);
  ASSERT_EQ(img->BitMap->Height(), 200);
  EXPECT_EQ(static_cast<std::uint32_t*>(img->BitMap->ScanLine(20))[10] & 0xFFFFFF, std::uint32_t(20 * 1000 + 10));
}

TEST_F(CheminsPoints, IntervertirUnGroupeSymetrique) {
  auto* g = new tforme_symetrie_horizontale(0, 0, 1000, 500);
  auto* m = new Tforme_dessin(0, 0);
  m->elements->add_ligne(1000, 500);
  g->groupe->insert(m);
  g->calcul();
  calque().metalist::insert(g);
  for (int i = 0; i < 4; ++i) chemin(0, 0, {{10, 0}}, false);
  calque().addindex(0);
  commande(9621);
  EXPECT_EQ(typeid(*calque().forme(0)), typeid(tforme_symetrie_verticale));
  EXPECT_NE(status_.message.find("Nombre d'élément orienté(s) = 6"), std::string::npos) << status_.message;
}

// The shadow's direction is mirrored about x = y with its own length: 0°
// becomes 270°, and a shadow of length 0 points at 90°; a shadow that is
// off keeps its angle.
TEST_F(CheminsPoints, IntervertirLesAxesReflechitLAngleDeLOmbre) {
  const struct {
    LongBool active;
    std::int32_t angle, longueur, attendu;
  } cas[] = {{-1, 0, 100, 270}, {-1, 0, 0, 90}, {-1, 30, 100, 240}, {0, 30, 100, 30}};
  for (const auto& c : cas) {
    calque().vide_selection();
    calque().FreeAll();
    Tforme_dessin* d = chemin(0, 0, {{1000, 0}});
    d->rec_ombre.activer = c.active;
    d->rec_ombre.angle = c.angle;
    d->rec_ombre.longeur = c.longueur;
    commande(9620);
    EXPECT_EQ(d->rec_ombre.angle, c.attendu) << c.angle << " " << c.longueur;
  }
}

TEST_F(CheminsPoints, ProduitMatricielSurDesDoubles) {
  const Trec_matrice avant = Rec_matrice;
  installer_les_dialogues();  // the matrix dialog is one of them
  Tforme_dessin* a = chemin(0, 0, {{1000, 0}});
  Tforme_dessin* b = chemin(0, 1000, {{1000, 0}});
  // A group has no duplicate: it stays as it is, and nothing stands for it.
  auto* membre = new Tforme_dessin(0, 2000);
  membre->elements->add_ligne(1000, 0);
  membre->calcul();
  auto* groupe = new tforme_groupe(0, 2000, 1000, 2010);
  groupe->groupe->insert(membre);
  groupe->calcul();
  calque().metalist::insert(groupe);
  calque().addindex(calque().count() - 1);
  repondre([](HWND d) {
    SetDlgItemTextA(d, 702, "90");
    SetDlgItemTextA(d, 700, "0");
    SetDlgItemTextA(d, 701, "0");
    SendMessageA(d, WM_COMMAND, 705, 0);
    SendMessageA(d, WM_COMMAND, 800, 0);  // "Appliquer la transformation sur un élément dupliqué"
  });
  commande(488);
  ASSERT_EQ(calque().count(), 5);
  EXPECT_EQ(absolus(a), (Pts{{0, 0}, {1000, 0}}));
  EXPECT_EQ(absolus(b), (Pts{{0, 1000}, {1000, 1000}}));
  EXPECT_EQ(absolus(membre), (Pts{{0, 2000}, {1000, 2000}}));
  // The group (entry 0) has none; b (entry 1) then a (entry 2) have theirs.
  EXPECT_EQ(chemin_de(4)->nom_de_la_forme(), "Matrix");
  EXPECT_EQ(absolus(chemin_de(3)), (Pts{{-1000, 0}, {-1000, 1000}}));
  EXPECT_EQ(absolus(chemin_de(4)), (Pts{{0, 0}, {0, 1000}}));
  std::vector<std::int32_t> choisis = selection();
  std::sort(choisis.begin(), choisis.end());
  EXPECT_EQ(choisis, (std::vector<std::int32_t>{3, 4}));
  EXPECT_EQ(dernier_pas(), "Transformation affine");
  Rec_matrice = avant;
  initialise_la_matrice();
  dialogues_de_la_vue = nullptr;
}

TEST_F(CheminsPoints, ProduitMatricielSansSelection) {
  std::string texte;
  platform::script_answer(ScriptedAnswer::run([&texte](HWND b) {
    texte = test_support::textes_des_enfants(b);
    PostMessageA(b, WM_COMMAND, IDOK, 0);
  }));
  commande(488);
  EXPECT_NE(texte.find("Aucun objet sélectionné."), std::string::npos) << texte;
}

// ---- marks on the centres --------------------------------------------------------------------

TEST(CentresDesPoints, UnRectangleDonneCinqMilieux) {
  const std::vector<TPoint> rect = {{0, 0}, {1000, 0}, {1000, 500}, {0, 500}, {0, 0}};
  Tmarques_des_centres m;
  m.Collecter(rect, Tgenre_de_marque::mini_guides);
  EXPECT_EQ(m.points.size(), 5u);
  Tmarques_des_centres l;
  l.Collecter({{0, 0}, {1000, 0}, {0, 1000}}, Tgenre_de_marque::lignes);
  EXPECT_EQ(l.lignes.size(), 6u);
  Tmarques_des_centres g;
  g.Collecter({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, Tgenre_de_marque::guides);
  ASSERT_GE(g.guides.size(), 2u);
  EXPECT_EQ(g.Couleur_du_guide(1), Get_HLS_RGB(360, 0.5, 1));
}

// The marks as the command defines them, walked plainly: every ordered pair
// in order, each candidate compared with every one kept before it; the
// guides' colours in `couleurs`.
Tmarques_des_centres marques_de_reference(const Pts& pts, Tgenre_de_marque genre, std::vector<std::uint32_t>& couleurs) {
  Tmarques_des_centres k;
  for (const TPoint A : pts)
    for (const TPoint B : pts) {
      if (A.x == B.x && A.y == B.y) continue;
      const TPoint M{(A.x + B.x) / 2, (A.y + B.y) / 2};
      if (genre == Tgenre_de_marque::lignes) {
        if (std::none_of(k.lignes.begin(), k.lignes.end(), [&](const auto& l) {
              return l->un.x == A.x && l->un.y == A.y && l->deux.x == B.x && l->deux.y == B.y;
            }))
          k.lignes.push_back(std::make_unique<Tdeux_point>(A.x, A.y, B.x, B.y));
      } else if (genre == Tgenre_de_marque::guides) {
        const double a = angle_radian(A.x, A.y, B.x, B.y);
        if (std::any_of(k.guides.begin(), k.guides.end(), [&](const Tguide_du_centre& g) {
              return distance(g.x, g.y, M.x, M.y) < 10 && std::abs(g.angle - a) < 0.1;
            }))
          continue;
        const double h = k.guides.size() == 1 ? 360 : a * 180 / std::numbers::pi;
        k.guides.push_back({M.x, M.y, a});
        couleurs.push_back(Get_HLS_RGB(h, 0.5, 1));
      } else if (std::none_of(k.points.begin(), k.points.end(),
                              [&](const TPoint& p) { return distance(p.x, p.y, M.x, M.y) < 10; })) {
        k.points.push_back(M);
      }
    }
  return k;
}

Pts points_au_hasard(std::uint32_t graine, int n, std::int32_t x0, std::int32_t etendue) {
  std::uint32_t v = graine;
  const auto suivant = [&v, etendue] {
    v = v * 1664525u + 1013904223u;
    return std::int32_t((v >> 8) % std::uint32_t(etendue));
  };
  Pts p;
  for (int i = 0; i < n; ++i) {
    const std::int32_t x = x0 + suivant();
    p.push_back({x, x0 + suivant()});
  }
  return p;
}

// Filing the kept marks by place must keep exactly the marks, order and
// colours of the plain walk: crowded points (most middles near a kept one,
// cells full), repeated points, negative places (middles truncated toward
// zero), points scattered over a grid of coarser cells; sparse guides
// sorted out in one band of rows or in many.
TEST(CentresDesPoints, LesMarquesSontCellesDuParcoursSimple) {
  const struct {
    const char* nom;
    Pts pts;
  } cas[] = {
      {"rectangle", {{0, 0}, {1000, 0}, {1000, 500}, {0, 500}, {0, 0}}},
      {"serres", points_au_hasard(7, 70, 0, 45)},
      {"serres-negatifs", points_au_hasard(11, 60, -30, 41)},
      {"repetes", {{5, 5}, {5, 5}, {25, 5}, {5, 5}, {25, 25}, {25, 5}, {-7, -3}, {-8, -3}}},
      {"epars", points_au_hasard(3, 90, -1500, 3000)},
      {"tres-loin", {{-1000000000, -1000000000}, {1000000000, 1000000000}, {0, 0}, {3, 4}, {-3, -4}, {12, 0}}},
      // A segment a hair off the horizontal (its way back a hair under a full
      // turn) meets, at the same middle, one 0.05 radian under a full turn.
      {"presque-horizontaux", {{1000000000, 1}, {-1000000000, 0}, {-1000, -50}, {1000, 50}}},
  };
  // Sparse guides are sorted out by bands of rows: one band, then many,
  // on one worker or shared out among three.
  for (const std::uint64_t bande : {std::uint64_t(1) << 17, std::uint64_t(40)})
    for (const std::int32_t bras : {1, 3})
    for (const auto& c : cas)
      for (const Tgenre_de_marque genre :
           {Tgenre_de_marque::mini_guides, Tgenre_de_marque::guides, Tgenre_de_marque::lignes}) {
        SCOPED_TRACE(std::string(c.nom) + " kind " + std::to_string(int(genre)) + " band " + std::to_string(bande) +
                     " workers " + std::to_string(bras));
        Tmarques_des_centres vu;
        vu.milieux_par_bande = bande;
        vu.ouvriers = bras;
        vu.Collecter(c.pts, genre);
        std::vector<std::uint32_t> couleurs;
        const Tmarques_des_centres attendu = marques_de_reference(c.pts, genre, couleurs);
        EXPECT_EQ(vu.points, attendu.points);
        ASSERT_EQ(vu.guides.size(), attendu.guides.size());
        for (std::size_t i = 0; i < vu.guides.size(); ++i) {
          EXPECT_EQ(vu.guides[i].x, attendu.guides[i].x) << i;
          EXPECT_EQ(vu.guides[i].y, attendu.guides[i].y) << i;
          EXPECT_EQ(vu.guides[i].angle, attendu.guides[i].angle) << i;
          EXPECT_EQ(vu.Couleur_du_guide(i), couleurs[i]) << i;
        }
        ASSERT_EQ(vu.lignes.size(), attendu.lignes.size());
        for (std::size_t i = 0; i < vu.lignes.size(); ++i) {
          EXPECT_EQ(vu.lignes[i]->un, attendu.lignes[i]->un) << i;
          EXPECT_EQ(vu.lignes[i]->deux, attendu.lignes[i]->deux) << i;
        }
      }
  // The crowded cases do drop near-duplicates, and the rectangle's middles
  // are its edges' and its centre, in pair order.
  Tmarques_des_centres serres;
  serres.Collecter(cas[1].pts, Tgenre_de_marque::guides);
  EXPECT_LT(serres.guides.size(), 70u * 69u / 2);
  Tmarques_des_centres rect;
  rect.Collecter(cas[0].pts, Tgenre_de_marque::mini_guides);
  EXPECT_EQ(rect.points, (Pts{{500, 0}, {500, 250}, {0, 250}, {1000, 250}, {500, 500}}));
  Tmarques_des_centres carre;
  carre.Collecter({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, Tgenre_de_marque::guides);
  ASSERT_EQ(carre.guides.size(), 12u);  // both diagonals at the centre, each way
  EXPECT_EQ(carre.guides[0].angle, 0.0);
  EXPECT_EQ(carre.guides[1].x, 500);
  EXPECT_EQ(carre.guides[1].y, 500);
}

// The quick direction stays within its stated error of angle_radian in
// every octant and quarter, on the axes, the diagonals and at far places.
TEST(CentresDesPoints, LeSensRapideResteProcheDuSensExact) {
  Pts bouts = points_au_hasard(5, 400, -20000, 40000);
  for (const TPoint p : Pts{{0, 0}, {1000, 0}, {0, 1000}, {-1000, 0}, {0, -1000}, {1000, 1000}, {-1000, 1000},
                            {1000, 999}, {999, 1000}, {-999, -1000}, {1, 1000000}, {-2000000000, 2000000000},
                            {2000000000, -1}})
    bouts.push_back(p);
  double pire = 0;
  for (const TPoint A : bouts)
    for (const TPoint B : bouts)
      if (A.x != B.x || A.y != B.y)
        pire = std::max(pire, std::abs(angle_radian_rapide(A.x, A.y, B.x, B.y) - angle_radian(A.x, A.y, B.x, B.y)));
  EXPECT_LE(pire, kEcartDuSensRapide);
}

// Two segments with the same middle whose directions differ by 0.1 radian
// to within a ten-millionth, on either side: the quick directions cannot
// tell these apart, the guides kept must still be the plain walk's.
TEST(CentresDesPoints, LesSensAuSeuilSontDecidesExactement) {
  struct Tpresque {
    TPoint u, v;  // the two half-segments, from the middle
    double ecart;
  };
  // The continued fraction of the slope 0.1 radian further than (a, 23)'s
  // gives lattice directions ever nearer that angle, from both sides.
  std::vector<Tpresque> dessous, dessus;
  for (std::int32_t a = 40; a < 400; a += 37) {
    const TPoint u{a, 23};
    const double su = angle_radian(-u.x, -u.y, u.x, u.y);
    double x = std::tan(std::atan(23.0 / a) + 0.1);
    std::int64_t h0 = 0, h1 = 1, k0 = 1, k1 = 0;  // the last two convergents h / k
    for (int tour = 0; tour < 30 && k1 < 1000000; ++tour) {
      const double e = std::floor(x);
      const std::int64_t h = std::int64_t(e) * h1 + h0, k = std::int64_t(e) * k1 + k0;
      h0 = std::exchange(h1, h), k0 = std::exchange(k1, k);
      if (k <= 1000000 && h <= 1000000) {
        const std::int32_t c = std::int32_t(k), d = std::int32_t(h);
        const double ecart = std::abs(angle_radian(-c, -d, c, d) - su) - 0.1;
        if (ecart != 0 && std::abs(ecart) < 1e-7)
          (ecart < 0 ? dessous : dessus).push_back({u, {c, d}, ecart});
      }
      if (x == e) break;
      x = 1 / (x - e);
    }
  }
  ASSERT_FALSE(dessous.empty());
  ASSERT_FALSE(dessus.empty());
  Pts pts;
  std::int32_t ox = 0;
  for (const auto* liste : {&dessous, &dessus})
    for (std::size_t k = 0; k < std::min<std::size_t>(liste->size(), 4); ++k, ox += 3000000) {
      const Tpresque& p = (*liste)[k];
      for (const TPoint q : {p.u, p.v}) {
        pts.push_back({ox - q.x, -q.y});
        pts.push_back({ox + q.x, q.y});
      }
    }
  std::vector<std::uint32_t> couleurs;
  const Tmarques_des_centres attendu = marques_de_reference(pts, Tgenre_de_marque::guides, couleurs);
  Tmarques_des_centres vu;
  vu.ouvriers = 1;
  vu.Collecter(pts, Tgenre_de_marque::guides);
  ASSERT_EQ(vu.guides.size(), attendu.guides.size());
  for (std::size_t i = 0; i < vu.guides.size(); ++i) {
    EXPECT_EQ(vu.guides[i].x, attendu.guides[i].x) << i;
    EXPECT_EQ(vu.guides[i].y, attendu.guides[i].y) << i;
    EXPECT_EQ(vu.guides[i].angle, attendu.guides[i].angle) << i;
  }
}

TEST_F(CheminsPoints, CentresSansSelectionLeDit) {
  std::string texte;
  platform::script_answer(ScriptedAnswer::run([&texte](HWND b) {
    texte = test_support::textes_des_enfants(b);
    PostMessageA(b, WM_COMMAND, IDOK, 0);
  }));
  commande(9157);
  EXPECT_NE(texte.find("Un élément de dessin doit être sélectionné."), std::string::npos) << texte;
}

TEST_F(CheminsPoints, CentresEnLignes) {
  chemin(0, 0, {{1000, 0}, {0, 1000}});
  Rec_centre_on_plot = {};
  Rec_centre_on_plot.radio_mini_guide = 0;
  Rec_centre_on_plot.radio_placer_des_lignes = -1;
  repondre(nullptr);
  commande(9157);
  EXPECT_EQ(calque().count(), 7);
  EXPECT_EQ(dernier_pas(), "Poser des mini-guides");
}

// ---- flow charts -----------------------------------------------------------------------------

TEST_F(CheminsPoints, OrganigrammeADroite) {
  Tforme_dessin* r = chemin(0, 0, {{2000, 0}, {2000, 1000}, {0, 1000}});
  r->elements->add_poly();
  r->epaisseur = r->epaisseur_went = 20;
  r->calcul();
  const TRect cadre = r->rect;
  outil_fleche_cote_organigramme = 42;
  relier_avec_des_jonctions = true;
  commande(10622);
  ASSERT_EQ(calque().count(), 3);
  Tforme_dessin* jonction = chemin_de(1);
  Tforme_dessin* symbole = chemin_de(2);
  EXPECT_EQ(jonction->x, cadre.right);
  EXPECT_EQ(jonction->elements->noeud(1)->Get_Point(), (TPoint{(cadre.right - cadre.left - 20) / 2 - 10, 0}));
  const Pts p = absolus(symbole);
  EXPECT_EQ((p[0].x + p[1].x) / 2, cadre.right + (cadre.right - cadre.left - 20));
  EXPECT_EQ(selection(), (std::vector<std::int32_t>{2}));
  // No handle pressed, or nothing selected: nothing.
  outil_fleche_cote_organigramme = 0;
  commande(10622);
  EXPECT_EQ(calque().count(), 3);
  outil_fleche_cote_organigramme = 42;
  calque().vide_selection();
  commande(10622);
  EXPECT_EQ(calque().count(), 3);
}

// The rounded rectangle and the start / end symbol from a 2000 x 1000
// reference of line width 20, to the right: their first corner and the
// length of their straight parts; the junction's arrow; the symbol closed
// and filled as the reference, or open and unfilled after an open one;
// the junction left out once 10629 has switched it off.
TEST_F(CheminsPoints, OrganigrammeSymbolesJonctionEtReferenceOuverte) {
  struct Cas {
    std::int32_t id;
    bool ferme, jonction;
  };
  outil_fleche_cote_organigramme = 42;
  relier_avec_des_jonctions = true;
  for (const Cas& c : {Cas{10623, true, true}, Cas{10624, true, true}, Cas{10624, false, false}}) {
    SCOPED_TRACE(c.id);
    calque().FreeAll();
    calque().vide_selection();
    // Closed, its frame takes in the half line width on each side: 2000 x 1000.
    Tforme_dessin* r = chemin(0, 0, {{1980, 0}, {1980, 980}, {0, 980}, {0, 0}});
    if (c.ferme) r->elements->add_poly();
    r->epaisseur = r->epaisseur_went = 20;
    r->couleur_pinceau = RGB(1, 2, 3);
    r->brush1.lbColor = RGB(200, 100, 50);
    r->calcul();
    ASSERT_EQ(bool(r->is_fermer()), c.ferme);
    if (!c.jonction && relier_avec_des_jonctions) commande(10629);
    ASSERT_EQ(relier_avec_des_jonctions, c.jonction);
    if (c.ferme) {
      ASSERT_EQ(r->la_largeur(), 2000);
      ASSERT_EQ(r->la_hauteur(), 1000);
    }
    const std::int32_t W = r->la_largeur() - 20, H = r->la_hauteur() - 20;
    const std::int32_t X0 = r->rect.right + W, Y0 = r->get_millieu_y();
    commande(c.id);
    ASSERT_EQ(calque().count(), c.jonction ? 3 : 2);
    Tforme_dessin* s = chemin_de(calque().count() - 1);
    const Pts p = absolus(s);
    ASSERT_GE(p.size(), 2u);
    if (c.id == 10623) {
      const std::int32_t rayon = std::min(W, H) / 4;
      EXPECT_EQ(rayon, 245);
      EXPECT_EQ(p[0], (TPoint{X0 - W / 2 + rayon, Y0 - H / 2}));
      EXPECT_EQ(p[1].x - p[0].x, W - 2 * rayon);
    } else {
      EXPECT_EQ(p[0], (TPoint{X0 - W / 2 + H / 2, Y0 + H / 2}));
      EXPECT_EQ(p[1].x - p[0].x, W - H);
      if (c.ferme) EXPECT_EQ(W - H, 1000);
    }
    EXPECT_EQ(s->epaisseur, 20);
    EXPECT_EQ(s->couleur_pinceau, RGB(1, 2, 3));
    EXPECT_EQ(bool(s->is_fermer()), c.ferme);
    if (c.ferme) EXPECT_EQ(s->brush1.lbColor, RGB(200, 100, 50));
    else EXPECT_NE(s->brush1.lbColor, RGB(200, 100, 50));
    EXPECT_EQ(selection(), (std::vector<std::int32_t>{calque().count() - 1}));
    if (c.jonction) {
      Tforme_dessin* j = chemin_de(1);
      EXPECT_EQ(j->cotation.debut, 0);
      EXPECT_EQ(j->cotation.fin, 1);
      EXPECT_NE(j->cotation.bool_check_ferme, 0);
      EXPECT_NE(j->cotation.bool_check_colore, 0);
      EXPECT_NE(j->cotation.bool_check_incurver, 0);
      EXPECT_EQ(j->cotation.cota_taille, 1024);
      EXPECT_EQ(j->cotation.cota_angle, 18);
      EXPECT_EQ(j->couleur_pinceau, RGB(1, 2, 3));
      EXPECT_EQ(absolus(j), (Pts{{r->rect.right, Y0}, {r->rect.right + W / 2 - 10, Y0}}));
    }
  }
  commande(10629);
  EXPECT_TRUE(relier_avec_des_jonctions);
}

}  // namespace

// ---- saved and read back ---------------------------------------------------------------------

namespace {

class CheminsRelus : public CheminsPoints {
 protected:
  std::string w(const std::string& nom) const { return platform::to_windows_path(dossier_ / nom); }
  std::string l(const std::string& nom) const { return dossier_ / nom; }
  test_support::TempFolder dossier_{"chemins_relus"};
};

TEST_F(CheminsRelus, LesNomsEtLesReglesSontRelus) {
  // Named points, a rule between them, a reversed path and a dimension.
  Tforme_dessin* a = chemin(0, 0, {{1000, 0}}, false);
  Tforme_dessin* b = chemin(3000, 500, {{1000, 0}, {1000, 700}}, false);
  a->elements->noeud(1)->Set_name("A");
  b->elements->noeud(0)->Set_name("B");
  retenir(a, 1);
  commande(34);
  retenir(b, 0);
  commande(33);
  calque().addindex(1);
  commande(860);
  // The writers and readers reach the rules through the program's drawing window.
  TDisque_window* avant = Disque_window;
  for (const bool binaire : {false, true}) {
    Disque_window = fenetre.get();
    std::string nom = w(binaire ? "plan.bio" : "plan.ato");
    fenetre->Is_Dirty = true;
    if (binaire) fenetre->Sauvegarder_en_ATO(nom, false, false, false, true);  // the binary form
    else fenetre->Sauvegarder_en_ATO(nom, false, true, false, true);
    const std::string premier = test_support::lire(l(binaire ? "plan.bio" : "plan.ato"));
    ASSERT_FALSE(premier.empty());
    TDisque_window relu;
    relu.wmsg.col_dessin = new tcol_plan();
    Disque_window = &relu;
    ASSERT_TRUE(Lecture_du_fichier(relu, nom, Tsans_ajouter_aux_xfile, false));
    ASSERT_NE(relu.ma_collection_regle, nullptr);
    ASSERT_EQ(relu.ma_collection_regle->count(), 1);
    auto* r = dynamic_cast<TUne_rules*>(relu.ma_collection_regle->at(0));
    EXPECT_EQ(r->pour_ce_point, "B");
    EXPECT_EQ(r->edit_numeric_x, 2000);
    // The same paths, at the same places, with the same node names.
    TCalque* lu = relu.wmsg.col_dessin->calque(0);
    ASSERT_NE(lu, nullptr);
    ASSERT_EQ(lu->count(), calque().count()) << binaire;
    for (std::int32_t i = 0; i < lu->count(); ++i) {
      auto* x = dynamic_cast<Tforme_dessin*>(lu->forme(i));
      Tforme_dessin* y = chemin_de(i);
      ASSERT_NE(x, nullptr);
      EXPECT_EQ(absolus(x), absolus(y)) << binaire << " " << i;
      for (std::int32_t k = 0; k < y->elements->count(); ++k)
        EXPECT_STREQ(x->elements->noeud(k)->relational_name, y->elements->noeud(k)->relational_name);
    }
    // The text form written again from what was read has the same layer,
    // line for line (its head names the file and the time, and the undo
    // history that follows is the reopened drawing's own).
    if (!binaire) {
      nom = w("relu.ato");
      relu.Is_Dirty = true;
      relu.Sauvegarder_en_ATO(nom, false, true, false, true);
      const std::string second = test_support::lire(l("relu.ato"));
      const std::size_t a = premier.find("Layer name="), b = second.find("Layer name=");
      ASSERT_NE(a, std::string::npos);
      ASSERT_NE(b, std::string::npos);
      std::vector<std::string> x, y;
      for (auto [t, v] : {std::pair{premier.substr(a), &x}, std::pair{second.substr(b), &y}})
        for (std::size_t p = 0, q; p < t.size(); p = q + 1) {
          q = t.find('\n', p);
          if (q == std::string::npos) q = t.size();
          v->push_back(t.substr(p, q - p));
          if (v->back().rfind("* Fin des ", 0) == 0) break;
        }
      std::size_t k = 0;
      while (k < x.size() && k < y.size() && x[k] == y[k]) ++k;
      EXPECT_TRUE(x == y) << "line " << k << ": [" << (k < x.size() ? x[k] : "") << "] against ["
                          << (k < y.size() ? y[k] : "") << "]";
    }
    Disque_window = avant;
  }
  Disque_window = avant;
}

// The angular guides of the middles of a path's nodes, as the command lays
// them (one direction a colour) with the band workers the preferences
// allow, are those of the collection on one worker, and come back from the
// text and binary files at their places, to the tenth of a degree the
// files keep, with their colours.
TEST_F(CheminsRelus, LesGuidesDesCentresSontRelus) {
  chemin(0, 0, {{1000, 0}, {1000, 700}, {-300, 900}, {0, 0}});
  Rec_centre_on_plot = {};
  Rec_centre_on_plot.radio_mini_guide = 0;
  Rec_centre_on_plot.radio_Placer_des_guides = -1;
  Rec_centre_on_plot.check_en_couleur = 0;
  const Tcollec_guide& g = *fenetre->wmsg.colec_guide_anglulaire;
  const std::int32_t deja = g.count();
  const LongBool monocoeur = trec_pref.bool_check_utilisation_monocoeur;
  const std::int32_t coeurs = nombre_de_coeur_impose;
  trec_pref.bool_check_utilisation_monocoeur = 0;
  nombre_de_coeur_impose = 4;
  repondre(nullptr);
  commande(9157);
  trec_pref.bool_check_utilisation_monocoeur = monocoeur;
  nombre_de_coeur_impose = coeurs;
  Tmarques_des_centres k;
  k.ouvriers = 1;
  k.Collecter(absolus(chemin_de(0)), Tgenre_de_marque::guides);
  ASSERT_EQ(g.count() - deja, std::int32_t(k.guides.size()));
  ASSERT_GT(k.guides.size(), 10u);
  for (std::size_t i = 0; i < k.guides.size(); ++i) {
    const auto* a = dynamic_cast<const T_Angle_Guide*>(g.at(deja + std::int32_t(i)));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->x, k.guides[i].x) << i;
    EXPECT_EQ(a->y, k.guides[i].y) << i;
    EXPECT_EQ(a->angle, k.guides[i].angle) << i;
    EXPECT_EQ(a->color, k.Couleur_du_guide(i)) << i;
  }
  TDisque_window* avant = Disque_window;
  for (const bool binaire : {false, true}) {
    SCOPED_TRACE(binaire ? "binary" : "text");
    Disque_window = fenetre.get();
    std::string nom = w(binaire ? "guides.bio" : "guides.ato");
    fenetre->Is_Dirty = true;
    if (binaire) fenetre->Sauvegarder_en_ATO(nom, false, false, false, true);  // the binary form
    else fenetre->Sauvegarder_en_ATO(nom, false, true, false, true);
    TDisque_window relu;
    relu.wmsg.col_dessin = new tcol_plan();
    Disque_window = &relu;
    ASSERT_TRUE(Lecture_du_fichier(relu, nom, Tsans_ajouter_aux_xfile, false));
    const Tcollec_guide& r = *relu.wmsg.colec_guide_anglulaire;
    ASSERT_EQ(r.count(), g.count());
    for (std::int32_t i = 0; i < g.count(); ++i) {
      const auto* a = dynamic_cast<const T_Angle_Guide*>(g.at(i));
      const auto* b = dynamic_cast<const T_Angle_Guide*>(r.at(i));
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->x, a->x) << i;
      EXPECT_EQ(b->y, a->y) << i;
      EXPECT_NEAR(b->angle, a->angle, std::numbers::pi / 3600 + 1e-12) << i;
      EXPECT_EQ(b->color, a->color) << i;
    }
  }
  Disque_window = avant;
}

}  // namespace

// ---- a dimension that follows a dragged node -------------------------------------------------

namespace {

// Through real mouse messages at 15 twips a pixel: the rectangle's upper
// right node dragged 300 twips to the right takes the bound graduation
// along.
class CheminsGlisses : public vue::OutilsTest {
 protected:
  void SetUp() override {
    OutilsTest::SetUp();
    association_ = Association_des_cotations();
    RegWritePrivateProfileInt(kSectionAssocier, kCleAssocier, 0);
  }
  void TearDown() override {
    RegWritePrivateProfileInt(kSectionAssocier, kCleAssocier, association_);
    platform::clear_scripted_answers();
    OutilsTest::TearDown();
  }
  std::int32_t association_ = 0;
};

TEST_F(CheminsGlisses, LaCotationSuitLeNoeudTire) {
  auto* r = new Tforme_dessin(1500, 1500);
  for (const TPoint p : {TPoint{3000, 0}, TPoint{3000, 1500}, TPoint{0, 1500}, TPoint{0, 0}})
    r->elements->add_ligne(p.x, p.y);
  r->epaisseur = r->epaisseur_went = 0;
  r->calcul();
  Inserer_dans_le_dessin(dessin(), r);
  calque()->vide_selection();
  calque()->addindex(calque()->IndexOf(r));
  platform::script_answer(platform::ScriptedAnswer::run([](HWND d) { PostMessageA(d, WM_COMMAND, 1, 0); }));  // "Oui"
  ASSERT_TRUE(fenetre->Executer_le_second_etage(9011));
  ASSERT_EQ(calque()->count(), 2);
  auto* cote = dynamic_cast<Tforme_dessin*>(calque()->forme(1));
  ASSERT_NE(cote, nullptr);
  ASSERT_EQ(cote->elements->count(), 2);  // two graduations: x 1500 and 4500
  const TPoint avant{cote->x + cote->elements->noeud(1)->x, cote->y + cote->elements->noeud(1)->y};
  EXPECT_EQ(avant.x, 4500);
  choisir<Toutil_fleche>();
  calque()->vide_selection();
  calque()->addindex(calque()->IndexOf(r));
  dessin()->cherche_le_cadre();
  ASSERT_EQ(calque()->sur_selection(TPoint{4500, 1500}, outil_fleche), TSur_point_ligne);
  souris(&TDisque_window_base::WMMousemove, 300, 100);
  geste({300, 100}, {{310, 100}, {320, 100}});
  EXPECT_EQ(TPoint(r->x + r->elements->noeud(1)->x, r->y + r->elements->noeud(1)->y), (TPoint{4800, 1500}));
  const TPoint apres{cote->x + cote->elements->noeud(1)->x, cote->y + cote->elements->noeud(1)->y};
  EXPECT_EQ(apres, (TPoint{avant.x + 300, avant.y}));
}

// A press and release on each of the four flow-chart discs the GDI+ view
// paints beside the selected path (4H above, 2H below, 3H left, 1.5H right
// in pixels), at full size and at the 40 % zoom the program opens with,
// posts the flow-chart pop-up for that side; the symbol chosen there is
// built beside the path with its junction, and the path stays selected
// until then instead of being deselected by the press.
TEST_F(CheminsGlisses, LesDisquesPeintsOuvrentLOrganigramme) {
  const std::int32_t cote = outil_fleche_cote_organigramme;
  const LongBool gdi = trec_pref.bool_radio_affichage_avec_crenelage;
  const LongBool propre = trec_pref.bool_radio_affichage_en_memoire;
  trec_pref.bool_radio_affichage_avec_crenelage = 0;  // the GDI+ view paints the discs
  trec_pref.bool_radio_affichage_en_memoire = 0;
  struct Cas {
    double zoom;
    std::int32_t code;
    double dx, dy;  // the disc centre from the frame, in H (sign: outward)
  };
  const double H = Demi_poignee_en_pixels();  // the discs are painted in pixels
  const Cas cas[] = {{1.0, 42, 1.5, 0}, {1.0, 41, 0, -4}, {0.4, 42, 1.5, 0}, {0.4, 40, -3, 0},
                     {0.4, 41, 0, -4}, {0.4, 43, 0, 2}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " side " << c.code);
    dessin()->vide_toutes_les_selections();
    calque()->FreeAll();
    fenetre->wmsg.zoom_coef = c.zoom;
    auto* r = new Tforme_dessin(3000, 3000);
    for (const TPoint p : {TPoint{1500, 0}, TPoint{1500, 750}, TPoint{0, 750}, TPoint{0, 0}})
      r->elements->add_ligne(p.x, p.y);
    r->epaisseur = r->epaisseur_went = 0;
    r->Add_poly();
    r->calcul();
    Inserer_dans_le_dessin(dessin(), r);
    choisir<Toutil_fleche>();
    calque()->vide_selection();
    calque()->addindex(calque()->IndexOf(r));
    dessin()->cherche_le_cadre();
    TPoint coins[2] = {{r->rect.left, r->rect.top}, {r->rect.right, r->rect.bottom}};
    my_lptodp(hwnd(), coins, 2);
    const double mx = (coins[0].x + coins[1].x) / 2.0, my = (coins[0].y + coins[1].y) / 2.0;
    const double x = c.dx > 0 ? coins[1].x + c.dx * H : c.dx < 0 ? coins[0].x + c.dx * H : mx;
    const double y = c.dy > 0 ? coins[1].y + c.dy * H : c.dy < 0 ? coins[0].y + c.dy * H : my;
    const TPoint disque{std::int32_t(std::lround(x)), std::int32_t(std::lround(y))};
    outil_fleche_cote_organigramme = 0;
    platform::script_answer(platform::ScriptedAnswer::menu(10622));
    souris(&TDisque_window_base::WMMousemove, disque.x, disque.y);
    geste(disque, {});
    vue::pomper();
    platform::clear_scripted_answers();
    EXPECT_EQ(outil_fleche_cote_organigramme, c.code);
    ASSERT_EQ(calque()->count(), 3);  // the path, the junction, the symbol
    TForme* symbole = calque()->forme(2);
    const std::int32_t W = r->la_largeur(), Hh = r->la_hauteur();
    const TPoint attendu = c.code == 42   ? TPoint{r->rect.right + W, r->get_millieu_y()}
                           : c.code == 40 ? TPoint{r->rect.left - W, r->get_millieu_y()}
                           : c.code == 41 ? TPoint{r->get_millieu_x(), r->rect.top - Hh}
                                          : TPoint{r->get_millieu_x(), r->rect.bottom + Hh};
    EXPECT_NEAR(symbole->get_millieu_x(), attendu.x, 2);
    EXPECT_NEAR(symbole->get_millieu_y(), attendu.y, 2);
  }
  fenetre->wmsg.zoom_coef = 1.0;
  trec_pref.bool_radio_affichage_avec_crenelage = gdi;
  trec_pref.bool_radio_affichage_en_memoire = propre;
  outil_fleche_cote_organigramme = cote;
}

}  // namespace
