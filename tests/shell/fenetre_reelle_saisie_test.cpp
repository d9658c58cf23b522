// The program in a real window, driven as a user drives it: keys, typed
// text and clicks go through the SDL2 back end's own event stream (never to
// the handlers), and the child looks at what the program then shows.
//
// The walk: the text tool chosen in the palette, a click in the drawing and
// a word typed; the pointer's place on the status line; Ctrl T, Suppr and
// Ctrl Z (the undo step the menu's "Annuler" takes); the scrolling keys; the open dialog's type list dropped and
// changed, a drawing with its own page opened (its page and its name in the
// title); a damaged drawing opened (the reader's error said, the drawing
// kept); the "Cotation" question answered "Non" (the labels of the
// dimensions are outil_fleche_glisser_test.cpp's, in every unit and zoom).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "foundation/k_derodez.h"         // unite_affichage
#include "foundation/taille_doc_state.h"  // Rec_Taille_doc_partage
#include "foundation/uregedit.h"          // the open dialog's folder, the binding answer
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_textes.h"  // tforme_text
#include "model/view_mapping.h"   // Quel_est_cette_distance
#include "platform/base/surface.h"
#include "platform/win/common_dialogs.h"  // the open dialog's controls
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "shell/cadre_window.h"
#include "shell/unit_status.h"
#include "ecran_reel.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_screen_child, screenshot
#include "support/fenetres.h"       // textes_des_enfants, sans_blancs
#include "view/dial_yes_no_cotation.h"
#include "view/disque_window.h"
#include "view/disque_window_ouvrir.h"  // chemin_du_dessin_courant
#include "view/outil_palette.h"
#include "view/outils.h"

namespace {

constexpr WPARAM kCtrl = MK_CONTROL;

// One step of the walk: what it does, then what must be seen before the
// next one starts.
struct Etape {
  const char* nom;
  std::function<void()> faire;
  std::function<bool()> vu;
};

struct Enfant {
  std::string dossier;
  std::vector<Etape> etapes;
  std::size_t etape = 0;
  bool commencee = false;
  int attente = 0;  // ticks spent waiting for the current step
  bool fini = false;
  std::string texte_de_l_erreur;
  bool cotation_liee = true;
  std::int32_t pas_apres_suppression = 0;
  std::int32_t origine_x = 0;
  std::int32_t origine_y = 0;
};
Enfant g;

HWND dessin() { return Disque_window->hwindow; }
TCalque* calque() { return Disque_window->wmsg.col_dessin->calque_actif(); }

// The drawing window's client point (x, y) clicked through the desktop.
bool cliquer(HWND h, int x, int y) { return platform::desktop_click(h, x, y); }
using ecran_reel::cliquer_au_centre;

std::int32_t position_d_annulation() { return Disque_window->wmsg.col_dessin->annuler_liste->current_position; }

tforme_text* texte_choisi() {
  TCalque* c = calque();
  return c != nullptr ? dynamic_cast<tforme_text*>(c->last_selection()) : nullptr;
}

// The title the desktop shows (the frame object answers no WM_GETTEXT).
std::string titre_du_cadre() {
  char t[256] = {0};
  DefWindowProcA(cadre_Window->hwindow, WM_GETTEXT, sizeof t, reinterpret_cast<LPARAM>(t));
  return t;
}

using ecran_reel::cliquer_l_element;
using ecran_reel::dans_la_liste;
using ecran_reel::dialogue;
using ecran_reel::liste_deroulee;

// A screenshot kept as <nom>.png: whether it shows what `montre` looks for
// (the step asks again at the next tick, the program painting meanwhile).
bool regarder(const char* nom, const std::function<bool(const platform::Surface&)>& montre) {
  platform::Surface shot;
  return test_support::screenshot(g.dossier, nom, shot) && montre(shot);
}

int sombres(const platform::Surface& shot, const RECT& r) { return ecran_reel::pixels_sombres(shot, r, 200); }

// Ctrl O, the type list dropped by a click and "Rezuzari *.ato" chosen in it,
// then `nom` clicked in the file list and "Ouvrir" pressed.
void ouvrir_par_le_dialogue(std::vector<Etape>& e, const std::string& nom) {
  ecran_reel::ouvrir_par_le_dialogue(e, nom, "b.bio", [](const char* photo, const RECT& r) {
    return regarder(photo, [&r](const platform::Surface& s) { return sombres(s, r) > 100; });
  });
}

std::vector<Etape> la_promenade() {
  std::vector<Etape> e;
  // ---- the text tool, a click, a word typed
  e.push_back({"text tool",
               [] {
                 auto* p = dynamic_cast<TSmallOutilWindow*>(Disque_window->window_outils.get());
                 ASSERT_NE(p, nullptr);
                 const TRect r = p->rectangle_texte;
                 cliquer(p->hwindow(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
               },
               [] { return Disque_window->window_outils->actif->Enum() == outil_text; }});
  e.push_back({"a click in the drawing", [] { cliquer(dessin(), 300, 200); },
               [] { return texte_choisi() != nullptr; }});
  e.push_back({"a word typed", [] { platform::desktop_type(dessin(), "Zizire"); },
               [] { return texte_choisi() != nullptr && texte_choisi()->af.raf.texte == "Zizire"; }});
  e.push_back({"the word shown", [] {},
               [] {
                 POINT o{300, 200};
                 ClientToScreen(dessin(), &o);
                 const RECT r{o.x - 10, o.y - 60, o.x + 200, o.y + 10};
                 return regarder("texte-tape", [&r](const platform::Surface& s) { return sombres(s, r) > 30; });
               }});
  // ---- the pointer's place: the arrow tool, a click on the paper at 600 x 300 pixels
  e.push_back({"arrow tool",
               [] {
                 auto* p = dynamic_cast<TSmallOutilWindow*>(Disque_window->window_outils.get());
                 const TRect r = p->rectangle_selected;
                 cliquer(p->hwindow(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
               },
               [] { return Disque_window->window_outils->actif->Is_the_arrow(); }});
  e.push_back({"a click on the paper", [] { cliquer(dessin(), 600, 300); },
               [] {
                 // 15 twips a pixel at zoom 1: 9000 x 4500 twips, 15.88 x 7.94 cm.
                 return Quel_est_cette_distance(window_Status->coordonne.x, true, 2) == "15.88 Cm" &&
                        Quel_est_cette_distance(window_Status->coordonne.y, true, 2) == "7.94 Cm";
               }});
  e.push_back({"the place shown", [] {},
               [] {
                 const RECT r = ecran_reel::ecran(window_Status->hwindow);
                 const RECT champ{r.left + 450, r.top, r.left + 645, r.bottom};
                 return regarder("position", [&champ](const platform::Surface& s) { return sombres(s, champ) > 30; });
               }});
  // ---- a press on the horizontal scroll bar's trough scrolls, and its
  // release gives the pointer back (a click on a dialog then reaches it)
  e.push_back({"the scroll bar's trough pressed",
               [] {
                 g.origine_x = Disque_window->wmsg.origine.x;
                 RECT c{0, 0, 0, 0};
                 GetClientRect(dessin(), &c);
                 cliquer(dessin(), c.right - 40, c.bottom + 8);
               },
               [] { return Disque_window->wmsg.origine.x > g.origine_x && GetCapture() == nullptr; }});
  e.push_back({"Home after it", [] { platform::desktop_key(cadre_Window->hwindow, VK_HOME); },
               [] { return Disque_window->wmsg.origine.x <= g.origine_x; }});
  // ---- Ctrl T, Suppr, Ctrl Z
  e.push_back({"Ctrl T", [] { platform::desktop_key(cadre_Window->hwindow, 'T', kCtrl); },
               [] { return calque()->count() == 1 && calque()->count_sel() == 1; }});
  e.push_back({"Suppr", [] { platform::desktop_key(cadre_Window->hwindow, VK_DELETE); },
               [] {
                 g.pas_apres_suppression = position_d_annulation();
                 return calque()->count() == 0;
               }});
  // Ctrl Z is "Édition > Annuler": one step back, "Refaire" then possible.
  e.push_back({"Ctrl Z", [] { platform::desktop_key(cadre_Window->hwindow, 'Z', kCtrl); },
               [] { return position_d_annulation() == g.pas_apres_suppression - 1; }});
  // ---- the scrolling keys
  e.push_back({"Page Down",
               [] {
                 g.origine_y = Disque_window->wmsg.origine.y;
                 platform::desktop_key(cadre_Window->hwindow, VK_NEXT);
               },
               [] { return Disque_window->wmsg.origine.y > g.origine_y + 100; }});
  e.push_back({"Page Up",
               [] {
                 g.origine_y = Disque_window->wmsg.origine.y;
                 platform::desktop_key(cadre_Window->hwindow, VK_PRIOR);
               },
               [] { return Disque_window->wmsg.origine.y < g.origine_y - 100; }});
  // End and Home scroll a page to the right and back to the left.
  e.push_back({"End",
               [] {
                 g.origine_x = Disque_window->wmsg.origine.x;
                 platform::desktop_key(cadre_Window->hwindow, VK_END);
               },
               [] { return Disque_window->wmsg.origine.x > g.origine_x + 100; }});
  e.push_back({"Home",
               [] {
                 g.origine_x = Disque_window->wmsg.origine.x;
                 platform::desktop_key(cadre_Window->hwindow, VK_HOME);
               },
               [] { return Disque_window->wmsg.origine.x < g.origine_x - 100; }});
  e.push_back({"Right",
               [] {
                 g.origine_x = Disque_window->wmsg.origine.x;
                 platform::desktop_key(cadre_Window->hwindow, VK_RIGHT);
               },
               [] { return Disque_window->wmsg.origine.x > g.origine_x; }});
  // ---- a drawing of its own page through the open dialog. The typing above
  // left the drawing modified; what opening does to a modified drawing is
  // walked by the faults-in-use walk, so here it is taken as saved.
  e.push_back({"the typing taken as saved", [] { Disque_window->ReSet_dirty(); }, [] { return true; }});
  ouvrir_par_le_dialogue(e, "paysage.ato");
  e.push_back({"the drawing opened", [] {},
               [] {
                 return chemin_du_dessin_courant == g.dossier + "/paysage.ato" &&
                        Rec_Taille_doc_partage.taille_ecran.x == 14400 && Rec_Taille_doc_partage.taille_ecran.y == 10080;
               }});
  e.push_back({"its name in the title", [] {}, [] { return titre_du_cadre() == "paysage.ato - Zorid-Rozo"; }});
  e.push_back({"its page shown", [] {},
               [] { return regarder("page-paysage", [](const platform::Surface&) { return true; }); }});
  // ---- a damaged drawing
  ouvrir_par_le_dialogue(e, "coupe.ato");
  e.push_back({"the reader's error said", [] {},
               [] {
                 HWND b = dialogue("Zorid-Rozo");
                 if (b == nullptr) return false;
                 g.texte_de_l_erreur = test_support::textes_des_enfants(b, "|");
                 return true;
               }});
  e.push_back({"the error shown", [] {},
               [] {
                 const RECT r = ecran_reel::ecran(dialogue("Zorid-Rozo"));
                 return regarder("lecture-en-erreur", [&r](const platform::Surface& s) { return sombres(s, r) > 200; });
               }});
  e.push_back({"the error read", [] { platform::desktop_key(dialogue("Zorid-Rozo"), VK_RETURN); },
               [] { return dialogue("Zorid-Rozo") == nullptr; }});
  e.push_back({"the drawing kept", [] {},
               [] {
                 return chemin_du_dessin_courant == g.dossier + "/paysage.ato" && calque() != nullptr &&
                        calque()->count() == 1 && titre_du_cadre() == "paysage.ato - Zorid-Rozo";
               }});
  // ---- the "Cotation" question asked after a dimension, answered "Non" by a click
  e.push_back({"the question asked", [] { PostMessageA(FindWindowA("PiloteSaisieReelle", nullptr), WM_APP, 0, 0); },
               [] { return dialogue("Cotation") != nullptr; }});
  e.push_back({"the question shown", [] {},
               [] {
                 const RECT r = ecran_reel::ecran(dialogue("Cotation"));
                 return regarder("cotation", [&r](const platform::Surface& s) { return sombres(s, r) > 200; });
               }});
  e.push_back({"Non", [] { cliquer_au_centre(GetDlgItem(dialogue("Cotation"), 2)); },
               [] { return dialogue("Cotation") == nullptr && Association_des_cotations() == 7 && !g.cotation_liee; }});
  return e;
}

LRESULT pilote(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_APP) {
    // The question the arrow tool asks once a dimension is drawn: modal,
    // it runs here while the timer goes on.
    g.cotation_liee = Associer_la_cotation(dessin());
    return 0;
  }
  if (msg != WM_TIMER || g.fini) return DefWindowProcA(h, msg, w, l);
  if (g.etape >= g.etapes.size()) {
    g.fini = true;
    KillTimer(h, 1);
    Disque_window->ReSet_dirty();  // nothing to ask at the end
    PostMessageA(cadre_Window->hwindow, WM_CLOSE, 0, 0);
    return 0;
  }
  Etape& e = g.etapes[g.etape];
  if (!g.commencee) {
    g.commencee = true;
    g.attente = 0;
    e.faire();
    return 0;
  }
  if (e.vu()) {
    ++g.etape;
    g.commencee = false;
    return 0;
  }
  // A step the program never shows ends the walk (about 30 s at 100 ms).
  if (++g.attente > 300) {
    ADD_FAILURE() << "not seen after \"" << e.nom << "\" (title \"" << titre_du_cadre() << "\", drawing \""
                  << chemin_du_dessin_courant << "\", tool state " << int(Disque_window->window_outils->actif->depla)
                  << ", status \"" << window_Status->texte_d_aide << window_Status->message << "\")";
    platform::Surface ecran;
    test_support::screenshot(g.dossier, "echec", ecran);  // what the screen showed, kept with the failure
    g.etape = g.etapes.size();
  }
  return 0;
}

void ecrire(const std::string& chemin, const std::string& texte) { std::ofstream(chemin, std::ios::binary) << texte; }

}  // namespace

CHILD_TEST(FenetreReelleSaisie, Enfant) {
  const char* dossier = std::getenv("ZIZIRE_SAISIE_DIR");
  ASSERT_NE(dossier, nullptr);
  g = Enfant();
  g.dossier = dossier;
  const std::string debut = "*Created by Zorid Rozo\r\n*Version=15.4\r\n";
  const std::string rectangle = "rozo{\r\nxpos=1000\r\nypos=1000\r\nElements:\r\npoint:0,0\r\nline:4000,0\r\n";
  ecrire(g.dossier + "/paysage.ato", debut + "*Page size:14400,10080\r\nLayer name=\"paysage\"\r\n" + rectangle +
                                         "line:4000,3000\r\nline:0,3000\r\npoly:0,0\r\n:end\r\n}\r\n*EOF\r\n");
  // Cut in the middle of its node list.
  ecrire(g.dossier + "/coupe.ato", debut + "Layer name=\"coupe\"\r\n" + rectangle + "line:40");
  ecrire(g.dossier + "/b.bio", "");
  g.etapes = la_promenade();
  ecran_reel::lancer_le_programme("PiloteSaisieReelle", &pilote, 100, [] {
    RegWritePrivateProfileString("Chemin", "ato", g.dossier.c_str());
    RegWritePrivateProfileInt(kSectionAssocier, kCleAssocier, 0);
    unite_affichage = TCorrd_Centimetre;
    Disque_window->wmsg.zoom_coef = 1.0;
    Disque_window->wmsg.origine = TPoint{0, 0};
    Disque_window->wmsg.dec_origine = TPoint{0, 0};
    Disque_window->Determiner_les_ascenseurs(true);
    InvalidateRect(Disque_window->hwindow, nullptr, TRUE);
  });
  EXPECT_EQ(g.etape, g.etapes.size()) << "the walk stopped";
  // The box wraps its text over several lines: read without the blanks.
  using test_support::sans_blancs;
  const std::string lu = sans_blancs(g.texte_de_l_erreur);
  EXPECT_NE(lu.find(sans_blancs("\"coupe.ato\" est en erreur de lecture : contenu illisible, ligne 10 sur 10.")),
            std::string::npos)
      << g.texte_de_l_erreur;
  EXPECT_NE(lu.find(sans_blancs("le dessin ouvert reste tel quel")), std::string::npos) << g.texte_de_l_erreur;
}

TEST(FenetreReelleSaisie, KeysTextClicksDialogsAndMessagesUnderXvfb) {
  REQUIRE_TOOL("xvfb-run");
  test_support::run_screen_child("FenetreReelleSaisie.Enfant", "zizire-saisie", "ZIZIRE_SAISIE_DIR");
}

// The leak suppressions of SDL2's desktop libraries are fenetre_reelle_test.cpp's, for the whole program.
