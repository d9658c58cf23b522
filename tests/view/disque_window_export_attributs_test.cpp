// What every export keeps of the screen's own rules: an element whose name
// holds a byte that is not UTF-8, a closed path whose fill switch is off, a
// layer that is hidden, each through the writers as the window's export
// commands call them, the files read by their outside checkers.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/taille_doc_state.h"  // Rec_Taille_doc_partage
#include "io/elements_fixture.h"
#include "model/col_plan.h"
#include "model/pov_stream.h"  // Pov_compteur_profondeur
#include "model/tforme_dessin.h"
#include "model/vml_writers.h"  // THtmStream
#include "platform/codecs/png_file.h"  // read_png
#include "platform/system/paths.h"
#include "platform/vcl/streams.h"  // TFileStream
#include "platform/win/dialogs.h"  // IDNO, IDOK
#include "platform/win/modal_loop.h"
#include "support/checkers.h"  // lire, lancer
#include "support/checks.h"
#include "support/temp_folder.h"
#include "view/disque_window_fixture.h"
#include "foundation/uregedit.h"  // RegWritePrivateProfileString

namespace {

// The valid UTF-8 of a whole file: every sequence well formed, none too
// long, no surrogate, nothing past U+10FFFF.
bool utf8_valide(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    char32_t v = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k < n; ++k) {
      const unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d >> 6) != 2) return false;
      v = (v << 6) | (d & 0x3F);
    }
    if ((n == 2 && v < 0x80) || (n == 3 && v < 0x800) || (n == 4 && v < 0x10000) || v > 0x10FFFF ||
        (v >= 0xD800 && v <= 0xDFFF))
      return false;
    i += n;
  }
  return true;
}

class ExportAttributs : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    scene();
    RegWritePrivateProfileString("Configurer Page",
                                 "Ouvrir les Associations de la base de Registre et ces Programmes", "Non");
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
  }
  void TearDown() override {
    EXPECT_TRUE(platform::modal_failures().empty());
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
    FenetreTest::TearDown();
  }
  std::string w(const std::string& nom) const { return platform::to_windows_path(dossier_ / nom); }
  std::string l(const std::string& nom) const { return dossier_ / nom; }
  tcol_plan& plan() { return *fenetre->wmsg.col_dessin; }

  // One export format: its extension, whether it is XML (xmllint reads it)
  // and the writing, as the window's command does it, of the named file.
  struct Format {
    const char* nom;
    const char* extension;
    bool xml;
    std::function<bool(ExportAttributs&, const std::string&)> ecrire;
  };
  static std::vector<Format> formats_balises() {
    return {
        {"SVG", ".svg", true,
         [](ExportAttributs& t, const std::string& n) {
           return t.plan().save_inkscape(t.fenetre->hwindow, n, nullptr, false);
         }},
        {"XML", ".xml", true, [](ExportAttributs& t, const std::string& n) { return t.fenetre->Exporter_xml(n); }},
        {"XAML", ".xaml", true, [](ExportAttributs& t, const std::string& n) { return t.fenetre->out_xaml_file(n); }},
        {"InkML", ".ink", true,
         [](ExportAttributs& t, const std::string& n) {
           // The document's writer: the command offers the file to its program.
           TFileStream s(n, fmCreate);
           t.plan().Out_inkml(&s);
           return true;
         }},
        {"Scribus", ".sla", true,
         [](ExportAttributs& t, const std::string& n) { return t.fenetre->Exporter_scribus(n); }},
        {"GML", ".gml", true,
         [](ExportAttributs& t, const std::string& n) {
           TFileStream s(n, fmCreate);
           t.plan().out_graphity_aime_elle("Zorid-Rozo", &s);
           return true;
         }},
        {"VML", ".htm", false,
         [](ExportAttributs& t, const std::string& n) {
           bool reussi = false;
           std::unique_ptr<THtmStream> html = THtmStream::Create(n, reussi, nullptr);
           if (!reussi || !html) return false;
           t.plan().Export_image_vml(html.get(), n, Rec_Taille_doc_partage.taille_ecran, TMDAI_vml, TMDEI_html, TMBAI_image,
                                       0xFFFFFF, true, nullptr);
           html->Close();
           return true;
         }},
    };
  }
  // Every export but the SVG (which keeps a hidden layer in a hidden group),
  // each writing the named file as the window's command does.
  using Ecrire = std::function<bool(const std::string&)>;
  std::vector<std::pair<const char*, Ecrire>> formats_de_dessin() {
    const auto balise = [this](int i) -> Ecrire {
      return [this, i](const std::string& n) { return formats_balises()[std::size_t(i)].ecrire(*this, n); };
    };
    return {
        {"d.hpgl",
         [this](const std::string& n) {
           platform::script_answer(platform::ScriptedAnswer::button(IDOK));  // the plotter's dialog
           return fenetre->Export_plotter_hpgl_file(n);
         }},
        {"d.htm",
         [this](const std::string& n) {
           TFileStream s(n, fmCreate);
           plan().out_canvas(&s, TPoint{0, 0}, Point2D{0.05, 0.05}, 800, 600, 1, 0, 0xFFFFFF);
           return true;
         }},
        {"d.pde",
         [this](const std::string& n) {
           plan().save_processing_file(fenetre->hwindow, n, 0xFFFFFF, nullptr, n);
           return true;
         }},
        {"d.sla", [this](const std::string& n) { return fenetre->Exporter_scribus(n); }},
        {"v.htm", balise(6)},
        {"d.gml", balise(5)},
        {"d.ink", balise(3)},
        {"d.wrl", [this](const std::string& n) { return fenetre->Exporter_vrml(n); }},
        {"d.xml", [this](const std::string& n) { return fenetre->Exporter_xml(n); }},
        {"d.xaml", [this](const std::string& n) { return fenetre->out_xaml_file(n); }},
        {"d.dxf", [this](const std::string& n) { return fenetre->Exporter_en_dxf(n); }},
        {"d.ps", [this](const std::string& n) { return fenetre->Exporter_postscript(n, false); }},
        {"d.pov", [this](const std::string& n) { return fenetre->Exporter_pov(n); }},
    };
  }
  // Each format's file of the drawing as it stands, then once `ajouter` has
  // added what the screen does not show: the same file (the frames'
  // numbers apart).
  void les_exports_ne_changent_pas(const std::function<void()>& ajouter);
  bool transparence_ = false;  // the SVG among them, and what draws nothing set apart
  test_support::TempFolder dossier_{"export-attributs"};
};

// Every kind, named with a Windows-1252 byte and XML's own characters: each
// marked-up export is valid UTF-8, and xmllint reads the XML ones.
namespace {
std::vector<std::string>& boites_des_ecritures_balisees() {
  static std::vector<std::string> b;
  return b;
}
}  // namespace

TEST_F(ExportAttributs, NamesAreValidUtf8AndEscapedInEveryMarkedUpExport) {
  REQUIRE_TOOL("xmllint");
  const std::string nom = "\xE9t\xE9 \x80\x93\xAB <1> \xC3 & \"l'\xC3\xA9t\xC3\xA9\" \xF0\x9F";
  int n = 0;
  for (const elements::Tcas& cas : elements::toutes_les_sortes()) {
    SCOPED_TRACE(cas.nom);
    plan().calque(0)->DeleteAll();
    TForme* f = cas.faire();
    f->set_name(nom);
    plan().calque(0)->metalist::insert(f);
    ++n;
    for (const Format& format : formats_balises()) {
      SCOPED_TRACE(format.nom);
      const std::string fichier = "s" + std::to_string(n) + format.extension;
      // A format that cannot hold the kind names it in a box (the export's
      // omissions): the only box these writes may raise.
      boites_des_ecritures_balisees().clear();
      platform::set_message_box_sink([](const char* texte, UINT) { boites_des_ecritures_balisees().emplace_back(texte); });
      const bool ecrit = format.ecrire(*this, w(fichier));
      platform::set_message_box_sink(nullptr);
      ASSERT_TRUE(ecrit);
      for (const std::string& b : boites_des_ecritures_balisees()) EXPECT_NE(b.find("ne montre pas"), std::string::npos) << b;
      const std::string texte = test_support::lire(l(fichier));
      EXPECT_TRUE(utf8_valide(texte)) << texte.substr(0, 400);
      if (format.xml) {
        std::string sortie;
        EXPECT_EQ(test_support::lancer({"xmllint", "--noout", l(fichier)}, &sortie), 0) << sortie.substr(0, 600);
      }
    }
  }
}

void ExportAttributs::les_exports_ne_changent_pas(const std::function<void()>& ajouter) {
  auto formats = formats_de_dessin();
  if (transparence_) {
    // The XML listing is the drawing's data, transparency included; the VML
    // has no writer of a text line (a placeholder tag that shows nothing).
    std::erase_if(formats, [](const auto& f) { return std::string(f.first) == "d.xml" || std::string(f.first) == "v.htm"; });
    formats.emplace_back("d.svg", [this](const std::string& n) { return formats_balises()[0].ecrire(*this, n); });
  }
  // The plotter's scale, the GML's unit square and the scene's bounds are
  // the frame of every layer, hidden ones too (as the JPEG's frame): their
  // numbers differ, the commands must not.
  const auto lu = [this](const std::string& fichier) {
    std::string t = test_support::lire(l(fichier));
    // The PostScript's creation date is the system's clock.
    if (const std::size_t d = t.find("%%CreationDate:"); d != std::string::npos) t.erase(d, t.find('\n', d) - d);
    if (fichier == "d.hpgl" || fichier == "d.gml" || fichier == "d.pov" || fichier == "d.svg")
      std::erase_if(t, [](char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.'; });
    // The writing's own time (the DXF's and the PostScript's comment lines)
    // is the clock's, whatever is drawn; with transparency the lists of
    // declared colours, the count of elements and the frame of the SVG are
    // not what is drawn either.
    const auto d_horloge = [](const std::string& ligne) {
      return ligne.find("Milliseconde #") != std::string::npos || ligne.find("Time ellapse") != std::string::npos ||
             ligne.find(" Millisecondes") != std::string::npos;
    };
    const auto hors_du_dessin = [this](const std::string& ligne) {
      return transparence_ && (ligne.find("#declare __") != std::string::npos ||
                               ligne.find("<COLOR NAME") != std::string::npos ||
                               ligne.find("Number of element") != std::string::npos ||
                               ligne.find("viewBox") != std::string::npos);
    };
    std::string r;
    for (std::size_t d = 0; d < t.size();) {
      std::size_t f = t.find('\n', d);
      f = f == std::string::npos ? t.size() : f + 1;
      const std::string ligne = t.substr(d, f - d);
      if (!d_horloge(ligne) && !hors_du_dessin(ligne)) r += ligne;
      d = f;
    }
    return r;
  };
  // Each scene starts at depth 0, as the command's dialog sets it.
  const auto ecrire = [&](std::size_t i) {
    Pov_compteur_profondeur = 0;
    return formats[i].second(w(formats[i].first));
  };
  std::vector<std::string> sans;
  for (std::size_t i = 0; i < formats.size(); ++i) {
    ASSERT_TRUE(ecrire(i)) << formats[i].first;
    sans.push_back(lu(formats[i].first));
  }
  ajouter();
  for (std::size_t i = 0; i < formats.size(); ++i) {
    SCOPED_TRACE(formats[i].first);
    ASSERT_TRUE(ecrire(i));
    EXPECT_EQ(lu(formats[i].first), sans[i]);
  }
}

// Every other export, of a drawing whose second layer is hidden and holds
// every kind: the file is the one the drawing without them gives, as the
// screen shows the same (the SVG keeps the layer, hidden, in its group).
TEST_F(ExportAttributs, AHiddenLayerIsLeftOutOfEveryExport) {
  tcol_plan& p = plan();
  p.calque(0)->DeleteAll();
  p.calque(0)->metalist::insert(elements::chemin_de_noeuds("Vu", {3, 3, 3, 3}, true));
  auto* cache = new TCalque("Cache");
  cache->visible = 0;
  p.list_calque->Add(cache);
  les_exports_ne_changent_pas([&] {
    for (const elements::Tcas& cas : elements::toutes_les_sortes()) cache->metalist::insert(cas.faire());
  });
}

// A dot screen of no opacity, which the screen leaves out, changes no
// export, the SVG included.
TEST_F(ExportAttributs, AFullyTransparentDotScreenIsLeftOut) {
  tcol_plan& p = plan();
  p.calque(0)->DeleteAll();
  p.calque(0)->metalist::insert(elements::chemin_de_noeuds("Vu", {3, 3, 3, 3}, true));
  transparence_ = true;
  les_exports_ne_changent_pas([&] {
    for (const elements::Tcas& cas : elements::toutes_les_sortes()) {
      const std::string nom = cas.nom;
      if (nom != "trame") continue;
      TForme* f = cas.faire();
      f->transparent = 0;
      p.calque(0)->metalist::insert(f);
    }
  });
}

// A closed rectangle, yellow inside, with its fill switch on and then off:
// each export writes the fill in the first case only, as the screen paints
// it; the SVG rendered by rsvg-convert and the PostScript by Ghostscript
// are yellow in the middle, then white.
TEST_F(ExportAttributs, EveryExportHonoursTheFillSwitch) {
  tcol_plan& p = plan();
  p.calque(0)->DeleteAll();
  Tforme_dessin* f = elements::chemin_de_noeuds("Cadre", {3, 3, 3, 3}, true);
  f->elements->FreeAll();
  f->elements->add_point_zero();
  for (const T2DPOINT q : {T2DPOINT{2000, 0}, T2DPOINT{2000, 2000}, T2DPOINT{0, 2000}}) f->elements->add_ligne(q.x, q.y);
  f->elements->add_poly();
  f->brush1.lbColor = RGB(255, 255, 0);
  f->transparent = f->transparence_ligne = 255;
  f->calcul();
  p.calque(0)->metalist::insert(f);
  struct Cas {
    const char* fichier;
    std::function<bool(const std::string&)> ecrire;
    const char* fond;  // what the file holds for the fill, and only then
  };
  const std::vector<Cas> formats = {
      {"d.svg", [this](const std::string& n) { return formats_balises()[0].ecrire(*this, n); }, "fill:#FFFF00"},
      {"d.xaml", [this](const std::string& n) { return fenetre->out_xaml_file(n); }, "Fill=\"#FFFF00\""},
      {"v.htm", [this](const std::string& n) { return formats_balises()[6].ecrire(*this, n); },
       "color=\"rgb(255,255,0)\""},
      {"d.sla", [this](const std::string& n) { return fenetre->Exporter_scribus(n); }, "PCOLOR=\"Jaune\""},
      {"d.htm",
       [this](const std::string& n) {
         TFileStream s(n, fmCreate);
         plan().out_canvas(&s, TPoint{0, 0}, Point2D{0.05, 0.05}, 800, 600, 1, 0, 0xFFFFFF);
         return true;
       },
       "context.fill();"},
      {"d.pde",
       [this](const std::string& n) {
         plan().save_processing_file(fenetre->hwindow, n, 0xFFFFFF, nullptr, n);
         return true;
       },
       "fill(255,255,0,255);"},
      {"d.pov", [this](const std::string& n) { return fenetre->Exporter_pov(n); }, "polygon{"},
      {"d.ps", [this](const std::string& n) { return fenetre->Exporter_postscript(n, false); }, "1 1 0 RGB"},
  };
  const bool rendus = test_support::tool_installed("rsvg-convert") && test_support::tool_installed("gs");
  for (const bool rempli : {true, false}) {
    f->avec_remplissage = rempli;
    for (const Cas& c : formats) {
      SCOPED_TRACE(std::string(c.fichier) + (rempli ? " rempli" : " vide"));
      ASSERT_TRUE(c.ecrire(w(c.fichier)));
      EXPECT_EQ(test_support::lire(l(c.fichier)).find(c.fond) != std::string::npos, rempli);
    }
    if (!rendus) continue;
    ASSERT_EQ(test_support::lancer({"rsvg-convert", "-b", "white", "-w", "400", "-o", l("svg.png"), l("d.svg")}), 0);
    ASSERT_EQ(test_support::lancer({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m", "-r36",
                                    "-sOutputFile=" + l("ps.png"), l("d.ps")}),
              0);
    for (const char* png : {"svg.png", "ps.png"}) {
      SCOPED_TRACE(std::string(png) + (rempli ? " rempli" : " vide"));
      platform::Surface image;
      ASSERT_TRUE(platform::read_png(l(png), image));
      // Yellow is red and green without blue; the outline is a dark red.
      std::int64_t jaunes = 0;
      for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
          const std::uint32_t c = image.get(x, y);
          jaunes += ((c >> 16) & 255) > 200 && ((c >> 8) & 255) > 200 && (c & 255) < 60;
        }
      // The square is a few percent of the page; the outline's antialiased
      // edge holds no yellow.
      if (rempli)
        EXPECT_GT(jaunes, std::int64_t(image.width) * image.height / 200);
      else
        EXPECT_EQ(jaunes, 0);
    }
  }
  if (!rendus) {
    REQUIRE_TOOL("rsvg-convert");
    REQUIRE_TOOL("gs");
  }
}

// The POV-Ray scene of every kind alone, and of all of them together,
// renders in povray: the scene declares what it names (the hatch strokes'
// radius), and the camera of a lone point's scene does not stand on it.
TEST_F(ExportAttributs, EveryKindsSceneRendersInPovray) {
  REQUIRE_TOOL("povray");
  auto rendre = [this](const std::string& scene) {
    std::string sortie;
    EXPECT_EQ(test_support::lancer({"povray", "+I" + l(scene), "+W16", "+H12", "-D", "-GA", "+O" + l("rendu.png")},
                                   &sortie),
              0)
        << scene << "\n" << sortie.substr(sortie.size() > 1500 ? sortie.size() - 1500 : 0);
  };
  int n = 0;
  for (const elements::Tcas& cas : elements::toutes_les_sortes()) {
    SCOPED_TRACE(cas.nom);
    plan().calque(0)->DeleteAll();
    plan().calque(0)->metalist::insert(cas.faire());
    const std::string scene = "k" + std::to_string(++n) + ".pov";
    ASSERT_TRUE(fenetre->Exporter_pov(w(scene)));
    rendre(scene);
  }
  plan().calque(0)->DeleteAll();
  for (const elements::Tcas& cas : elements::toutes_les_sortes()) plan().calque(0)->metalist::insert(cas.faire());
  ASSERT_TRUE(fenetre->Exporter_pov(w("toutes.pov")));
  rendre("toutes.pov");
}

// A red square at the drawing's top left and a blue one at its bottom
// right come out of povray where the screen shows them: the scene stands
// the right way up and is not mirrored.
TEST_F(ExportAttributs, ThePovraySceneStandsTheRightWayUp) {
  REQUIRE_TOOL("povray");
  plan().calque(0)->DeleteAll();
  auto carre = [&](std::int32_t x, std::int32_t y, COLORREF c) {
    auto* f = new Tforme_dessin(x, y);
    if (f->elements->count() == 0) f->elements->add_point_zero();
    for (const T2DPOINT q : {T2DPOINT{2000, 0}, T2DPOINT{2000, 2000}, T2DPOINT{0, 2000}}) f->elements->add_ligne(q.x, q.y);
    f->elements->add_poly();
    f->brush1.lbColor = c;
    f->avec_remplissage = true;
    f->transparent = 255;
    f->epaisseur = f->epaisseur_went = 0;
    f->calcul();
    plan().calque(0)->metalist::insert(f);
  };
  carre(0, 0, RGB(255, 0, 0));
  carre(6000, 4000, RGB(0, 0, 255));
  ASSERT_TRUE(fenetre->Exporter_pov(w("sens.pov")));
  std::string sortie;
  ASSERT_EQ(test_support::lancer({"povray", "+I" + l("sens.pov"), "+W80", "+H60", "-D", "-GA", "+FN",
                                  "+O" + l("sens.png")},
                                 &sortie),
            0)
      << sortie.substr(0, 1500);
  platform::Surface image;
  ASSERT_TRUE(platform::read_png(l("sens.png"), image));
  // The middle of each colour's pixels.
  auto milieu = [&](bool rouge) {
    double sx = 0, sy = 0, n = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        const std::uint32_t c = image.get(x, y);
        const int r = (c >> 16) & 255, b = c & 255;
        if (rouge ? (r > 80 && b < 40) : (b > 80 && r < 40)) {
          sx += x;
          sy += y;
          ++n;
        }
      }
    return n > 0 ? std::pair{sx / n, sy / n} : std::pair{-1.0, -1.0};
  };
  const auto [rx, ry] = milieu(true);
  const auto [bx, by] = milieu(false);
  ASSERT_GE(rx, 0);
  ASSERT_GE(bx, 0);
  EXPECT_LT(rx, image.width / 2.0);
  EXPECT_LT(ry, image.height / 2.0);
  EXPECT_GT(bx, image.width / 2.0);
  EXPECT_GT(by, image.height / 2.0);
}

}  // namespace
