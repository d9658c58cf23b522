// The drawing as an SVG document: the prologue, the root element sized on
// the page and what is drawn beyond it (tenths of a millimetre, the unit
// the elements write in), one
// layer group for the whole drawing or one per layer, and every element's
// own SVG writer.

#include <algorithm>  // min, max
#include <cstdio>  // snprintf
#include <memory>  // unique_ptr

#include "foundation/echec_signale.h"         // Message_d_ecriture_echouee
#include "foundation/fichier_temporaire.h"  // Tfichier_temporaire
#include "framework/curseur_d_attente.h"  // Curseur_d_attente
#include "framework/help_pages.h"    // Show_horloge_curseur
#include "framework/message_box.h"   // MessageBox_PC
#include "framework/progress_bar.h"  // Barre_Tempo
#include "model/ecriture_de_repli.h"  // Ecrire_l_element
#include "model/export_options.h"  // rec_svg
#include "model/inkscape_stream.h"      // TInkscapeStream
#include "model/k_dll.h"                // DLL_Remplace_accent_par_des_lettre
#include "model/col_plan.h"
#include "model/col_plan_export_p.h"
#include "model/wformes.h"               // TForme
#include "platform/vcl/exceptions.h"     // EFCreateError
#include "platform/system/process.h"    // ShellExecuteA
#include "platform/win/win.h"            // MB_ICONERROR
#include "framework/status_line.h"       // the duration on the status line

using col_plan_export::ligne;

std::string col_plan_export::format_g(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%g", v);
  std::string t = b;
  for (char& c : t)
    if (c == ',') c = '.';
  return t;
}

using col_plan_export::format_g;

namespace {

// The group of one layer, numbered and labelled; a hidden layer's group is
// not displayed, as SVG editors hide a layer, so it stays hidden once read back.
void Exporter_un_calque(TStream* flux, std::int32_t numero, const std::string& nom, bool cache = false) {
  ligne(flux, "<g inkscape:groupmode=\"layer\"");
  ligne(flux, "\tid=\"layer" + std::to_string(numero) + "\"");
  if (cache) ligne(flux, "\tstyle=\"display:none\"");
  ligne(flux, "\tinkscape:label=\"" + col_plan_export::xml_texte(DLL_Remplace_accent_par_des_lettre(nom)) + "\">");
}

}  // namespace

void TCalque::save_inkscape(TInkscapeStream* flux) {
  for (std::int32_t i = 0; i < count(); ++i) {
    if (i % 11 == 10) Show_horloge_curseur(std::int32_t(std::int64_t(i) * 100 / pred_count()));
    if (TForme* f = forme(i))
      Ecrire_l_element(*f, Format_de_repli::svg, flux, flux, [&] { f->save_inkscape_svg(flux); });
    // The bar is set to the elements counted inside groups: each moves it
    // by what it counts, so that it is full after the last layer.
    if (Barre_Tempo* barre = flux->ProgressBar)
      if (node* n = at(i)) {
        std::int32_t compte = 0;
        n->Compte_tout(compte);
        barre->placer(barre->max_item, barre->pos_item + compte);
      }
  }
}

bool tcol_plan::save_inkscape(HWND fenetre, const std::string& chemin, Barre_Tempo* progression, bool ouvrir_apres,
                              const std::string& nom_annonce) {
  const std::int64_t debut = col_plan_export::ticks();
  if (progression) progression->placer(Compte_tout(true), 0);
  // Written beside the file and renamed over it once whole: a full disk or
  // a writer that throws leaves the previous file as it was.
  Tfichier_temporaire temporaire(chemin);
  bool ecrit = false;
  try {
    if (!temporaire.cree()) throw EFCreateError(Message_d_ecriture_echouee(chemin, temporaire.cause()));
    auto flux = std::make_unique<TInkscapeStream>(temporaire.chemin());
    flux->nom_du_fichier = chemin;
    flux->ProgressBar = progression;
    // The elements name their companion files (bitmap pictures) after it.
    if (!nom_annonce.empty()) flux->nom_du_fichier = nom_annonce;
    TStream* f = flux.get();
    const T2DPOINT page = col_plan_export::taille_de_la_page();
    ligne(f, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>");
    ligne(f, std::string("<!-- Created with Zorid Rozo (") + kAdresse_du_produit + ") -->");
    ligne(f, "<!-- file is " + col_plan_export::xml_commentaire(nom_annonce.empty() ? chemin : nom_annonce) + ", date is " +
                 col_plan_export::xml_commentaire(DLL_Remplace_accent_par_des_lettre(col_plan_export::date_heure())) +
                 " -->");
    ligne(f, "<svg");
    ligne(f, "\txmlns:dc=\"http://purl.org/dc/elements/1.1/\"");
    ligne(f, "\txmlns:cc=\"http://creativecommons.org/ns#\"");
    ligne(f, "\txmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"");
    ligne(f, "\txmlns:svg=\"http://www.w3.org/2000/svg\"");
    ligne(f, "\txmlns=\"http://www.w3.org/2000/svg\"");
    ligne(f, "\txmlns:xlink=\"http://www.w3.org/1999/xlink\"");
    ligne(f, "\txmlns:sodipodi=\"http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd\"");
    ligne(f, "\txmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\"");
    ligne(f, std::string("\txmlns:orveldraw=\"") + kAdresse_du_produit + "/namespace\"");
    // The page, widened to what the drawing draws beyond it (a drawing
    // about the origin, shapes off the page): the picture exports show every
    // element, and so does the SVG. A drawing on its page keeps the page's
    // frame, with no viewBox, as it always had.
    TRect cadre{0, 0, page.x, page.y};
    TRect dessine{};
    if (Cadre_dessine(dessine)) {
      cadre.left = std::min(cadre.left, dessine.left);
      cadre.top = std::min(cadre.top, dessine.top);
      cadre.right = std::max(cadre.right, dessine.right);
      cadre.bottom = std::max(cadre.bottom, dessine.bottom);
    }
    const auto dixiemes = [](double twips) { return format_g(twips * 254.0 / 1440.0); };
    ligne(f, "\twidth=\"" + dixiemes(double(cadre.right) - cadre.left) + "px\"");
    ligne(f, "\theight=\"" + dixiemes(double(cadre.bottom) - cadre.top) + "px\"");
    if (cadre.left != 0 || cadre.top != 0 || cadre.right != page.x || cadre.bottom != page.y)
      ligne(f, "\tviewBox=\"" + dixiemes(cadre.left) + " " + dixiemes(cadre.top) + " " +
                   dixiemes(double(cadre.right) - cadre.left) + " " + dixiemes(double(cadre.bottom) - cadre.top) + "\"");
    ligne(f, "\tid=\"svg2\"");
    ligne(f, "\tversion=\"1.1\"");
    ligne(f, "\tinkscape:version=\"0.46\"");
    ligne(f, "\torveldraw:version=\"13.00\"");
    ligne(f, "\tinkscape:output_extension=\"org.inkscape.output.svg.inkscape\">");
    const bool par_calque = rec_svg.exporter_tous_les_calques != 0;
    const Curseur_d_attente attente;
    if (!par_calque) Exporter_un_calque(f, 1, "Unique");
    for (std::int32_t i = 0; i < compte_tout_les_plans(); ++i) {
      TCalque* c = calque(i);
      if (!c) continue;
      // visible 0: hidden (1 shown, 2 wireframe).
      const bool cache = c->visible == 0;
      // In the one-group form a hidden layer's elements go in a hidden group
      // (none for a layer without elements).
      const bool groupe_cache = !par_calque && cache && c->count() > 0;
      if (par_calque)
        Exporter_un_calque(f, i, c->nom, cache);
      else if (groupe_cache)
        ligne(f, "<g style=\"display:none\">");
      c->save_inkscape(flux.get());
      if (par_calque || groupe_cache) ligne(f, "</g>");
    }
    if (!par_calque) ligne(f, "</g>");
    ligne(f, "</svg>");
    flux->Vider();
    flux->Close();
    flux.reset();
    if (!temporaire.jusqu_au_disque() || !temporaire.remplacer_la_cible()) throw EWriteError(temporaire.cause());
    ecrit = true;
    Unit_status::Afficher_le_temps_d_execution(std::int32_t(col_plan_export::ticks() - debut));
    // The programs registered for ".svg" are offered the file.
    if (ouvrir_apres) ShellExecuteA(fenetre, "open", chemin.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  } catch (const EFCreateError& e) {
    MessageBox_PC(fenetre, e.what(), MB_ICONERROR);
  } catch (const EWriteError& e) {
    temporaire.abandonner();
    MessageBox_PC(fenetre, Message_d_ecriture_echouee(chemin, e.what()).c_str(), MB_ICONERROR);
  }
  if (progression) progression->placer(progression->max_item, 0);
  return ecrit;
}
