// Nothing of an element may be lost by an undo step, by a save and
// reopen in the native text form, or by saving a picture again: every
// element kind with every style field moved off its default comes back
// from an undo step field for field; the fields the text form lost before
// come back from a save; a picture saved ten times keeps its pixels; a
// stroke-font text with exchanged axes comes back where it was moved.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "foundation/trec_pref.h"
#include "foundation/u_fast_bitmap.h"
#include "io/elements_fixture.h"
#include "io/imporato.h"
#include "io/import_bio.h"  // lecture_et_decodage_bio_memoire
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/lecture_ato_state.h"  // kChamps_du_style
#include "model/style_champs.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/tformedk.h"
#include "model/wformes2.h"
#include "platform/gdi/gdi.h"
#include "support/canvas.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/streams.h"

namespace {

// Every number, switch and colour of the style table moved off the value
// the element holds: switches turned over, numbers and colours given a
// value of their own. The effect blocks stay as they are (their switches
// are not in the table): the values travel all the same.
void tous_les_champs_hors_defaut(tforme_color& f) {
  std::int64_t k = 0;
  for (const Champ_de_style& c : champs_de_style()) {
    ++k;
    switch (c.sorte) {
      case Sorte_de_champ::texte:
        // The texture's name (the element's own name is the names' test's).
        if (std::string(c.nom) == "texture") c.poser_texte(f, "Bois clair.bmp");
        break;
      case Sorte_de_champ::drapeau: c.poser(f, c.lire(f) != 0 ? 0 : -1); break;
      case Sorte_de_champ::couleur: c.poser(f, 0x030201 * (k % 60 + 1)); break;
      case Sorte_de_champ::entier: {
        // Small numbers: enumerations and one-byte fields hold them.
        std::int64_t v = 1 + k % 3;
        if (v == c.lire(f)) ++v;
        c.poser(f, v);
        break;
      }
    }
  }
}

// A block without its "Champs du style" lines (compared field by field:
// which of them are written depends on the tools' current values).
std::string sans_champs(const std::string& bloc) {
  std::string r;
  bool dedans = false;
  std::size_t debut = 0;
  while (debut < bloc.size()) {
    std::size_t fin = bloc.find("\r\n", debut);
    fin = fin == std::string::npos ? bloc.size() : fin + 2;
    const std::string ligne = bloc.substr(debut, fin - debut);
    if (ligne.rfind(kChamps_du_style, 0) == 0) dedans = true;
    if (!dedans) r += ligne;
    if (ligne.rfind(kFin_des_champs_du_style, 0) == 0) dedans = false;
    debut = fin;
  }
  return r;
}

std::vector<std::int64_t> valeurs(const tforme_color& f) {
  std::vector<std::int64_t> v;
  for (const Champ_de_style& c : champs_de_style())
    if (c.sorte != Sorte_de_champ::texte) v.push_back(c.lire(f));
  return v;
}

std::string texture(const tforme_color& f) {
  for (const Champ_de_style& c : champs_de_style())
    if (c.sorte == Sorte_de_champ::texte && std::string(c.nom) == "texture") return c.lire_texte(f);
  return {};
}

// The drawing an undo step of `plan` gives back.
std::unique_ptr<tcol_plan> par_un_pas_d_annulation(tcol_plan& plan) {
  TMemoryStream pas;
  bool erreur = false;
  plan.Ecrire_un_pas_d_annulation(&pas, erreur, nullptr);
  EXPECT_FALSE(erreur);
  auto lu = std::make_unique<tcol_plan>();
  EXPECT_TRUE(Lire_un_pas_d_annulation(pas.Memory(), pas.Size(), lu.get()));
  return lu;
}

// The layer painted by GDI at ten twips a pixel, every element in full.
std::vector<std::uint32_t> peinture(TCalque& calque) {
  test_support::Toile toile(600, 500);
  SetMapMode(toile.dc(), MM_ANISOTROPIC);
  SetWindowExtEx(toile.dc(), 10, 10, nullptr);
  SetViewportExtEx(toile.dc(), 1, 1, nullptr);
  const bool avant = rendu_complet;
  rendu_complet = true;
  calque.paint(toile.dc(), nullptr);
  rendu_complet = avant;
  std::vector<std::uint32_t> p;
  for (int y = 0; y < toile.height(); ++y)
    for (int x = 0; x < toile.width(); ++x) p.push_back(toile.at(x, y));
  return p;
}

// The drawing a save of `plan` in the native text form and a reopen give
// back.
std::unique_ptr<tcol_plan> par_une_sauvegarde(tcol_plan& plan) {
  TMemoryStream fichier;
  bool erreur = false;
  const bool binaire = ecriture_binaire;
  ecriture_binaire = false;
  plan.Export_ato(&fichier, TArguments_export_ato{}, erreur);
  ecriture_binaire = binaire;
  EXPECT_FALSE(erreur);
  auto lu = std::make_unique<tcol_plan>();
  TPoint origine{};
  EXPECT_EQ(Lire_ato_depuis_la_memoire(static_cast<const char*>(fichier.Memory()), std::size_t(fichier.Size()),
                                       lu->calque(0), lu.get(), nullptr, nullptr, nullptr, nullptr, false, origine,
                                       nullptr),
            IMPATO_Ok);
  return lu;
}

// The drawing a save of `plan` in the binary form and a reopen give back.
std::unique_ptr<tcol_plan> par_une_sauvegarde_binaire(tcol_plan& plan) {
  TMemoryStream fichier;
  bool erreur = false;
  const bool binaire = ecriture_binaire;
  ecriture_binaire = true;
  plan.Export_ato(&fichier, TArguments_export_ato{}, erreur);
  ecriture_binaire = binaire;
  EXPECT_FALSE(erreur);
  auto lu = std::make_unique<tcol_plan>();
  EXPECT_TRUE(lecture_et_decodage_bio_memoire(fichier.Memory(), fichier.Size(), lu.get()));
  return lu;
}

class SansPerte : public document::DocumentTest {
 protected:
  // The element a text block reads back as, or nullptr.
  TForme* relire(node* e) {
    plan_.calque(0)->DeleteAll();
    const std::string t = "*C\r\n" + document::bloc(e) + "*EOF\r\n";
    TPoint origine{};
    EXPECT_EQ(Lire_ato_depuis_la_memoire(t.data(), t.size(), plan_.calque(0), &plan_, nullptr, nullptr, nullptr,
                                         nullptr, false, origine, nullptr),
              IMPATO_Ok);
    return plan_.calque(0)->count() == 1 ? dynamic_cast<TForme*>(plan_.calque(0)->at(0)) : nullptr;
  }
  tcol_plan plan_;
};

// Every kind with every style field off its default, through an undo step
// and through a save and reopen.
TEST_F(SansPerte, EveryStyleFieldOfEveryKindComesBack) {
  std::vector<elements::Tcas> cas = elements::toutes_les_sortes();
  cas.push_back({"groupe de couleur", [] {
                   auto* g = elements::groupe_de_groupes();
                   g->couleur_pinceau = 0x00AA00;
                   return g;
                 }});
  struct Voie {
    const char* nom;
    std::unique_ptr<tcol_plan> (*passer)(tcol_plan&);
  };
  for (const Voie& voie : {Voie{"undo step", par_un_pas_d_annulation}, Voie{"save and reopen", par_une_sauvegarde},
                           Voie{"binary save and reopen", par_une_sauvegarde_binaire}})
  for (const elements::Tcas& c : cas) {
    SCOPED_TRACE(std::string(voie.nom) + ": " + c.nom);
    tcol_plan source;
    TForme* e = c.faire();
    tous_les_champs_hors_defaut(*e);
    source.calque(0)->metalist::insert(e);
    const std::vector<std::int64_t> attendu = valeurs(*e);
    const std::string bloc = sans_champs(elements::sans_cadre(document::bloc(e)));
    std::unique_ptr<tcol_plan> lu = voie.passer(source);
    ASSERT_EQ(lu->calque(0)->count(), 1);
    auto* f = dynamic_cast<TForme*>(lu->calque(0)->at(0));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(texture(*f), "Bois clair.bmp");
    const std::vector<std::int64_t> obtenu = valeurs(*f);
    const bool binaire = voie.passer == par_une_sauvegarde_binaire;
    std::size_t i = 0;
    for (const Champ_de_style& champ : champs_de_style())
      if (champ.sorte != Sorte_de_champ::texte) {
        // The relief's frame is the layout's to compute from the element's
        // frame, which the binary reader does after the element's records.
        if (!(binaire && std::string_view(champ.nom).starts_with("rect_relief")))
          EXPECT_EQ(obtenu[i], attendu[i]) << champ.nom;
        ++i;
      }
    // (The binary form's blocks are compared field by field: its reader
    // lays a point array out before the hatching switch its string record
    // gives, and the hatching block written again says it off.)
    if (!c.cadre_instable && !binaire) {
      EXPECT_EQ(sans_champs(elements::sans_cadre(document::bloc(f))), bloc);
      EXPECT_TRUE(peinture(*lu->calque(0)) == peinture(*source.calque(0))) << "painted differently";
    }
  }
}

TEST_F(SansPerte, TheTextFormKeepsTheFieldsItLostBefore) {
  struct Cas {
    const char* nom;
    std::function<TForme*()> faire;
    std::function<std::string(TForme&)> champ;  // the field compared, as text
  };
  auto nom = [](TForme& f) { return std::string(f.name); };
  const std::vector<Cas> cas = {
      {"the name of a tiling", elements::pavage, nom},
      {"the name of a nuclear figure", elements::figure, nom},
      {"the name of a path holding # after a blank",
       [] {
         auto* f = elements::chemin_complet();  // the full path block
         f->set_name("moon ray #1");
         return f;
       },
       nom},
      {"the line transparency of a patch",
       [] {
         auto* b = elements::patch();
         b->transparence_ligne = 90;
         return b;
       },
       [](TForme& f) { return std::to_string(f.transparence_ligne); }},
      {"the line transparency of a small label",
       [] {
         auto* t = elements::petit_texte();
         t->transparence_ligne = 90;
         return t;
       },
       [](TForme& f) { return std::to_string(f.transparence_ligne); }},
      {"a group's own pen, fill and transparency",
       [] {
         auto* g = elements::groupe_de_groupes();
         g->couleur_pinceau = 0x123456;
         g->brush1.lbColor = 0x654321;
         g->transparent = 77;
         return g;
       },
       [](TForme& f) {
         return std::to_string(f.couleur_pinceau) + " " + std::to_string(f.brush1.lbColor) + " " +
                std::to_string(f.transparent);
       }},
      {"a mirror group's own pen",
       [] {
         auto* g = elements::symetrie<tforme_symetrie_verticale>();
         g->couleur_pinceau = 0x123456;
         return g;
       },
       [](TForme& f) { return std::to_string(f.couleur_pinceau); }},
      {"a path with unequal widths and no progression",
       [] {
         auto* f = elements::chemin_complet();
         f->definitif_progressive = false;
         return f;
       },
       [](TForme& f) {
         auto& d = dynamic_cast<Tforme_dessin&>(f);
         return std::to_string(d.definitif_progressive) + " " + std::to_string(d.epaisseur) + " " +
                std::to_string(d.epaisseur_went);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::unique_ptr<TForme> e(c.faire());
    const std::string attendu = c.champ(*e);
    TForme* lu = relire(e.get());
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(c.champ(*lu), attendu);
  }
}

std::string cadre(const TRect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

TEST_F(SansPerte, AStrokeFontTextWithExchangedAxesComesBackWhereItWasMoved) {
  std::unique_ptr<tforme_text> t(elements::texte_baton());
  const TRect avant = t->rect;
  t->deplace(700, -300);
  const std::string attendu =
      cadre(TRect{avant.left + 700, avant.top - 300, avant.right + 700, avant.bottom - 300});
  EXPECT_EQ(cadre(t->rect), attendu);
  TForme* lu = relire(t.get());
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(cadre(lu->rect), attendu);
  // A new layout of the moved text (an undo gives one) stays there too.
  t->calcul();
  EXPECT_EQ(cadre(t->rect), attendu);
}

// The pixels of a picture, rows from the top.
std::vector<COLORREF> pixels(Tforme_TBitMap& i) {
  TFastBitmap2 f;
  f.Copy(i.BitMap.get());
  std::vector<COLORREF> p;
  for (int y = 0; y < f.H; ++y)
    for (int x = 0; x < f.W; ++x) p.push_back(f.GetPixel(x, y));
  return p;
}

TEST_F(SansPerte, APictureSavedTenTimesKeepsItsPixels) {
  trec_pref.bool_enregistrer_les_images_en_jpeg = 1;
  trec_pref.bool_conserver_les_images_sur_le_disque = 0;
  ecriture_binaire = false;
  // A picture full of detail, where every JPEG encoding changes pixels.
  auto* b = new TBitmap();
  b->SetPixelFormat(pf24bit);
  b->SetSize(48, 32);
  {
    TFastBitmap2 f;
    f.Copy(b);
    std::uint32_t graine = 12345;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 48; ++x) {
        graine = graine * 1103515245u + 12345u;
        f.SetPixel(x, y, RGB((graine >> 8) & 255, (graine >> 16) & 255, (x * 5 + y * 3) & 255));
      }
  }
  auto plan = std::make_unique<tcol_plan>();
  plan->calque(0)->metalist::insert(new Tforme_TBitMap(100, 200, 1540, 1160, b, 0, "", 12, "Arial", 0, ""));
  std::vector<COLORREF> premiers;
  std::string premier_fichier;
  for (int fois = 1; fois <= 10; ++fois) {
    SCOPED_TRACE("save " + std::to_string(fois));
    TMemoryStream fichier;
    bool erreur = false;
    plan->Export_ato(&fichier, TArguments_export_ato{}, erreur);
    ASSERT_FALSE(erreur);
    auto relu = std::make_unique<tcol_plan>();
    TPoint origine{};
    ASSERT_EQ(Lire_ato_depuis_la_memoire(static_cast<const char*>(fichier.Memory()), std::size_t(fichier.Size()), relu->calque(0), relu.get(),
                                         nullptr, nullptr, nullptr, nullptr, false, origine, nullptr),
              IMPATO_Ok);
    ASSERT_EQ(relu->calque(0)->count(), 1);
    auto* image = dynamic_cast<Tforme_TBitMap*>(relu->calque(0)->at(0));
    ASSERT_NE(image, nullptr);
    if (fois == 1) {
      premiers = pixels(*image);
      premier_fichier = document::contenu(fichier);
    } else {
      EXPECT_EQ(pixels(*image), premiers);
      EXPECT_EQ(document::contenu(fichier), premier_fichier);
    }
    // An undo step between two saves keeps the bytes the picture is saved as.
    if (fois == 5) relu = par_un_pas_d_annulation(*relu);
    plan = std::move(relu);
  }
  // A changed picture is encoded anew.
  auto* image = dynamic_cast<Tforme_TBitMap*>(plan->calque(0)->at(0));
  ASSERT_NE(image, nullptr);
  {
    TFastBitmap2 f;
    f.Copy(image->BitMap.get());
    f.SetPixel(0, 0, f.GetPixel(0, 0) ^ 0xFFFFFF);
  }
  TMemoryStream fichier;
  bool erreur = false;
  plan->Export_ato(&fichier, TArguments_export_ato{}, erreur);
  EXPECT_NE(document::contenu(fichier), premier_fichier);
}

}  // namespace

// An undo step taken after the element was moved and resized gives the
// element back as it stood then, its frame with it.
TEST_F(SansPerte, AnUndoStepTakenBetweenEditsGivesBackThatState) {
  for (const bool tout_le_style : {false, true})
  for (const elements::Tcas& c : elements::toutes_les_sortes_et_variantes()) {
    SCOPED_TRACE(std::string(c.nom) + (tout_le_style ? ", every style field set" : ""));
    tcol_plan source;
    TForme* e = c.faire();
    if (tout_le_style) tous_les_champs_hors_defaut(*e);
    source.calque(0)->metalist::insert(e);
    e->deplace(137, 59);
    e->calcul();
    tresize r;
    r.pourx = 1.25;
    r.poury = 0.8;
    r.pt_depart = TPoint{e->rect.left, e->rect.top};
    r.pt_fin = r.pt_depart;
    e->resize(r);
    e->calcul();
    const std::string attendu = document::bloc(e);
    std::unique_ptr<tcol_plan> lu = par_un_pas_d_annulation(source);
    ASSERT_EQ(lu->calque(0)->count(), 1);
    EXPECT_EQ(document::bloc(lu->calque(0)->at(0)), attendu);
  }
}

// A hostile name comes back as the element holds it from every kind,
// through a save in both forms and an undo step: line breaks and carriage
// returns, the one-line forms' separators, a name longer than the element
// keeps, bytes that are not UTF-8. The text kinds keep a name of their
// own beside their text.
TEST_F(SansPerte, HostileNamesComeBackFromEveryKind) {
  struct Voie {
    const char* nom;
    std::unique_ptr<tcol_plan> (*passer)(tcol_plan&);
  };
  const std::vector<std::string> noms = {
      "deux\nlignes", "retour\r\nchariot", "seul\rretour", "a$b=c@d}e;f", std::string(300, 'n'),
      "\xE9t\xE9 \x9C", "&#xD; tap\xC3\xA9"};
  std::vector<elements::Tcas> cas = elements::toutes_les_sortes_et_variantes();
  for (const Voie& voie : {Voie{"undo step", par_un_pas_d_annulation}, Voie{"save and reopen", par_une_sauvegarde},
                           Voie{"binary save and reopen", par_une_sauvegarde_binaire}})
    for (const std::string& nom : noms)
      for (const elements::Tcas& c : cas) {
        SCOPED_TRACE(std::string(voie.nom) + ": " + c.nom + ": " + nom.substr(0, 20));
        tcol_plan source;
        TForme* e = c.faire();
        e->set_name(nom);
        // Bytes that are not UTF-8 are an older Windows-1252 text, and read
        // as what they stand for there.
        const std::string attendu =
            nom[0] == '\xE9' ? std::string("\xC3\xA9t\xC3\xA9 \xC5\x93") : e->nom_de_la_forme();
        source.calque(0)->metalist::insert(e);
        std::unique_ptr<tcol_plan> lu = voie.passer(source);
        ASSERT_EQ(lu->calque(0)->count(), 1);
        auto* f = dynamic_cast<TForme*>(lu->calque(0)->at(0));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->nom_de_la_forme(), attendu);
      }
}

// Every kind with every effect on and every list filled (the blocks the
// style's text lines hold) gives its whole style back through both forms
// and an undo step: the style's own lines, written again, are the same.
TEST_F(SansPerte, EveryEffectBlockOfEveryKindComesBack) {
  struct Voie {
    const char* nom;
    std::unique_ptr<tcol_plan> (*passer)(tcol_plan&);
  };
  const std::int32_t graine = 0;
  for (const Voie& voie : {Voie{"undo step", par_un_pas_d_annulation}, Voie{"save and reopen", par_une_sauvegarde},
                           Voie{"binary save and reopen", par_une_sauvegarde_binaire}})
    for (const elements::Tcas& c : elements::toutes_les_sortes()) {
      SCOPED_TRACE(std::string(voie.nom) + ": " + c.nom);
      TForme* e = c.faire();
      if (dynamic_cast<tforme_groupe*>(e) != nullptr) {  // their members carry their own
        delete e;
        continue;
      }
      // Values within what a reader takes (counts of passes are bounded).
      elements::tout_hors_defaut(*e, graine);
      e->calcul();
      tcol_plan source;
      source.calque(0)->metalist::insert(e);
      TMemoryStream avant;
      e->Export_ato_Color(&avant);
      std::unique_ptr<tcol_plan> lu = voie.passer(source);
      ASSERT_EQ(lu->calque(0)->count(), 1);
      auto* f = dynamic_cast<TForme*>(lu->calque(0)->at(0));
      ASSERT_NE(f, nullptr);
      TMemoryStream apres;
      f->Export_ato_Color(&apres);
      EXPECT_EQ(elements::sans_cadre(document::contenu(apres)), elements::sans_cadre(document::contenu(avant)));
    }
}
