// Edits made with the tools and editors on every kind they reach (a path's
// nodes, a dimension path's nodes, a text line or a TrueType block typed
// into, a blend's end nodes and its editor, a tiling's frame): each is one
// undo step, and undone to each state and redone the drawing shows the text
// that state showed.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/interpolation_forme.h"  // Editeur_d_interpolation_ouvert
#include "framework/wbase.h"               // WMP_NUM_EDIT_CHANGE
#include "io/elements_fixture.h"
#include "model/tforme_textes.h"
#include "model/wformes2.h"  // tforme_Interpolation, tforme_pavage
#include "view/disque_window_etage.h"  // kCmdAnnuler, kCmdRefaire
#include "view/disque_window_fwd.h"  // Disque_window
#include "view/outil_fleche.h"
#include "view/outil_texte.h"
#include "view/outils_fixture.h"

namespace {

class RetouchesAuxOutils : public vue::OutilsTest {
 protected:
  // The program's window, as the text tool finds it to record its step.
  void SetUp() override {
    OutilsTest::SetUp();
    Installer_les_services_de_la_fenetre_de_dessin();
    Disque_window = fenetre.get();
  }
  void TearDown() override {
    Disque_window = nullptr;
    OutilsTest::TearDown();
  }
  std::string texte() {
    TMemoryStream s;
    bool erreur = false;
    ecriture_binaire = false;
    dessin()->Export_ato(&s, TArguments_export_ato{}, erreur);
    ecriture_binaire = true;
    EXPECT_FALSE(erreur);
    // The layers only: not the header, the view and the timing lines.
    const std::string t = document::contenu(s);
    std::string r;
    for (std::size_t p = t.find("Layer name="); p != std::string::npos && p < t.size();) {
      const std::size_t fin = std::min(t.find("\r\n", p), t.size());
      if (t[p] != '*') r += t.substr(p, fin - p) + "\n";
      p = fin + 2;
    }
    return r;
  }
  // Pixels of a point in twips (zoom 1: 15 twips a pixel).
  static TPoint px(std::int32_t x, std::int32_t y) { return TPoint{x / 15, y / 15}; }
  // Hover at a, press, drag half way and to b, release, the left button
  // held (and Shift if asked) as the mouse says.
  void glisser(TPoint a, TPoint b, WPARAM touches = 0) {
    constexpr WPARAM kGauche = 0x0001;  // MK_LBUTTON
    souris(&TDisque_window_base::WMMousemove, a.x, a.y, touches);
    souris(&TDisque_window_base::WMLBUTTONDOWN, a.x, a.y, touches | kGauche);
    souris(&TDisque_window_base::WMMousemove, (a.x + b.x) / 2, (a.y + b.y) / 2, touches | kGauche);
    souris(&TDisque_window_base::WMMousemove, b.x, b.y, touches | kGauche);
    souris(&TDisque_window_base::WMLBUTTONUP, b.x, b.y, touches);
  }
};

// A blend of two open three-node paths at (1500, 1500) and (3000, 1500).
tforme_Interpolation* fondu_de_deux_chemins() {
  auto bout = [](std::int32_t x) {
    auto* f = new Tforme_dessin(x, 1500);
    f->Get_elements()->add_ligne(750, 0);
    f->Get_elements()->add_ligne(750, 750);
    f->epaisseur = f->epaisseur_went = 0;
    f->calcul();
    return f;
  };
  auto* b = new tforme_Interpolation(bout(1500), bout(3000), 5, false, false, false, false);
  b->calcul();
  return b;
}

TEST_F(RetouchesAuxOutils, EachStateBetweenToolEditsComesBackByUndoAndRedo) {
  struct Cas {
    const char* nom;
    std::function<TForme*()> faire;
    // The two edits, each one undo step.
    std::function<void()> retoucher[2];
  };
  auto noeud = [this](std::size_t k) {
    choisir<Toutil_fleche>(482, 803);
    calque()->tout_selectionner();
    const std::vector<TPoint> n = noeuds(dynamic_cast<Tforme_dessin*>(calque()->forme(0)));
    ASSERT_GT(n.size(), k);
    const TPoint a = px(n[k].x, n[k].y);
    glisser(a, TPoint{a.x + 12, a.y + 7});
  };
  // A click at `ici` (twips) puts the caret there.
  auto taper = [this](TPoint ici, const char* quoi) {
    choisir<Toutil_text>();
    Ttool_drawing& o = *fenetre->window_outils;
    TOutils* fleche = o.Ajouter(std::make_unique<Toutil_fleche>(nullptr, 0, 0, 24, 29, 482, 803));
    o.Set_actif(o.col.front().get());
    geste(px(ici.x, ici.y), {});
    for (const char* c = quoi; *c; ++c) caractere(std::uint8_t(*c));
    // Leaving the text tool ends the typing.
    o.Set_actif(fleche);
  };
  // The blend's end `bout` (0 or 1): its node k dragged by the arrow tool.
  auto noeud_du_fondu = [this](int bout, std::size_t k) {
    choisir<Toutil_fleche>(482, 803);
    calque()->tout_selectionner();
    auto* b = dynamic_cast<tforme_Interpolation*>(calque()->forme(0));
    ASSERT_NE(b, nullptr);
    const std::vector<TPoint> n = noeuds(bout == 0 ? b->premiere() : b->seconde());
    ASSERT_GT(n.size(), k);
    const TPoint a = px(n[k].x, n[k].y);
    glisser(a, TPoint{a.x + 8, a.y + 12});
  };
  // The blend selected, its editor opened by its command, `changer` done
  // in it, closed by Ok.
  auto dans_l_editeur = [this](const std::function<void(HWND)>& changer) {
    calque()->tout_selectionner();
    commande(9440);  // "Editer l'interpolation..."
    TInterpolation_Forme* e = Editeur_d_interpolation_ouvert();
    ASSERT_NE(e, nullptr);
    changer(e->hwindow);
    SendMessageA(e->hwindow, WM_COMMAND, IDOK, 0);
    vue::pomper();  // the editor's step is recorded as it is destroyed
    ASSERT_EQ(Editeur_d_interpolation_ouvert(), nullptr);
  };
  // The selection's bottom right handle dragged by (dx, dy) pixels.
  auto coin = [this](std::int32_t dx, std::int32_t dy, WPARAM touches) {
    choisir<Toutil_fleche>(482, 803);
    calque()->tout_selectionner();
    dessin()->cherche_le_cadre();
    const std::optional<TPoint> a = pixel_de(TSur_bas_droit);
    ASSERT_TRUE(a.has_value());
    glisser(*a, TPoint{a->x + dx, a->y + dy}, touches);
  };
  const std::vector<Cas> cas = {
      {"path, two nodes dragged",
       [] { return elements::chemin("noeuds", 1500, 1500, 750, 450); },
       {[&] { noeud(0); }, [&] { noeud(1); }}},
      {"dimension path, two nodes dragged",
       [] {
         Tforme_dessin* f = elements::chemin_cote();
         f->deplace(1500 - f->x, 1500 - f->y);
         return f;
       },
       {[&] { noeud(0); }, [&] { noeud(1); }}},
      {"text line, typed into twice",
       [] {
         tforme_text* t = elements::texte_baton();
         t->deplace(1500 - t->rect.left, 1500 - t->rect.top);
         return t;
       },
       {[&] { taper({1700, 1560}, "ab"); }, [&] { taper({1600, 1540}, "c"); }}},
      {"TrueType block, typed into twice",
       [] {
         TForme* b = elements::bloc_true_type();
         b->deplace(1500 - b->rect.left, 1500 - b->rect.top);
         return b;
       },
       {[&] { taper({2000, 1800}, "ab"); }, [&] { taper({2500, 2000}, "c"); }}},
      {"blend, a node of each end dragged", fondu_de_deux_chemins,
       {[&] { noeud_du_fondu(0, 1); }, [&] { noeud_du_fondu(1, 2); }}},
      {"blend, edited twice in its editor",
       [] {
         TForme* b = elements::fondu(0);  // with its own fill stops and opacity
         b->deplace(1500, 1500);
         return b;
       },
       {[&] { dans_l_editeur([](HWND d) { SendMessageA(d, WM_COMMAND, 508, 0); }); },  // "10 intermédiaires"
        [&] {
          dans_l_editeur([](HWND d) {  // the first figure's opacity typed
            SetWindowTextA(GetDlgItem(d, 1006), "70");
            SendMessageA(d, WMP_NUM_EDIT_CHANGE, 1006, 0);
          });
        }}},
      {"tiling, its frame's corner dragged, then with Shift",
       [] {
         TForme* p = elements::pavage();
         p->deplace(1500, 1500);
         return p;
       },
       {[&] { coin(40, 20, 0); }, [&] { coin(30, 30, vue::kMaj); }}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    calque()->FreeAll();
    dessin()->annuler_liste = std::make_unique<Tannuler_list>();
    calque()->metalist::insert(c.faire());
    dessin()->Annul_String("lu");
    std::vector<std::string> etats = {texte()};
    for (const auto& r : c.retoucher) {
      const std::int32_t avant = dessin()->annuler_liste->count();
      r();
      ASSERT_EQ(dessin()->annuler_liste->count(), avant + 1) << "the edit recorded no step";
      ASSERT_EQ(calque()->count(), 1) << "the edit made another element";
      etats.push_back(texte());
      EXPECT_NE(etats.back(), etats[etats.size() - 2]) << "the edit changed nothing";
    }
    for (const int p : {kCmdAnnuler, kCmdAnnuler, kCmdRefaire, kCmdRefaire}) {
      commande(p);
      const std::int32_t k = dessin()->annuler_liste->current_position;
      ASSERT_TRUE(k >= 0 && k <= 2);
      EXPECT_EQ(texte(), etats[std::size_t(k)]) << "state " << k;
    }
  }
}

}  // namespace
