#pragma once
// Generated drawings for the benchmarks. The same seed gives the same
// drawing, so a file written by one benchmark can be read by another.
//
// - `dessin_genere`: `formes` point-array squares and triangles of varied
//   size, colour and width (the renderers' and writers' benchmarks).
// - `dessin_de_chemins`: `formes` path shapes as a user draws them, each of
//   which the native writers put in their own form and the readers read
//   back: filled rectangles ("Poly{"), filled circles ("Disk{"), closed
//   Bézier curves with fill and stroke ("Mix{") and dashed rectangles (the
//   plain "rozo{" block); with `textes`, every third element a text line.
//   Its `Famille` says what the shapes are made of (see below): the same
//   seed gives the same shapes, places, sizes and colours in each.
//
// Both spread the elements over `calques` layers (the last layer takes the
// remainder) and select every tenth element of each layer.

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "model/col_plan.h"
#include "model/font_ob2.h"       // elementlist
#include "model/tforme_dessin.h"  // Tforme_dessin
#include "model/tforme_textes.h"  // tforme_ligne
#include "model/o_tabpt.h"
#include "model/tforme_tab.h"
#include "platform/vcl/streams.h"  // TMemoryStream

namespace bench_document {

template <class Forme = tforme_tab>
inline Forme* forme_generee(std::mt19937& alea) {
  std::uniform_int_distribution<std::int32_t> position(0, 200000), taille(50, 3000), couleur(0, 0xFFFFFF),
      largeur(1, 40), sommets(3, 4);
  const std::int32_t x = position(alea), y = position(alea), c = taille(alea);
  auto* f = new Forme(x, y);
  f->Desactiver_tous_les_effets(0);
  f->couleur_pinceau = std::uint32_t(couleur(alea));
  f->brush1.lbColor = std::uint32_t(couleur(alea));
  f->epaisseur = f->epaisseur_went = largeur(alea);
  f->avec_remplissage = true;
  f->remplissage = 1;
  const bool triangle = sommets(alea) == 3;
  const T2DPOINT carre[5] = {{x, y}, {x + c, y}, {x + c, y + c}, {x, y + c}, {x, y}};
  const T2DPOINT tri[4] = {{x, y}, {x + c, y}, {x + c / 2, y + c}, {x, y}};
  const std::int32_t n = triangle ? 4 : 5;
  f->listtabpt->insert(o_tabpt::Create_tab(n, 1, triangle ? tri : carre, &n));
  f->calcul();
  return f;
}

// `formes` elements made by `faire` over `calques` layers.
template <class Faire>
inline std::unique_ptr<tcol_plan> repartir(std::int32_t formes, std::int32_t calques, Faire faire) {
  auto d = std::make_unique<tcol_plan>();
  for (std::int32_t k = 1; k < calques; ++k) d->list_calque->Add(new TCalque("Calque " + std::to_string(k + 1)));
  const std::int32_t par_calque = formes / calques;
  std::int32_t rang = 0;
  for (std::int32_t k = 0; k < calques; ++k) {
    TCalque* c = d->calque(k);
    const std::int32_t n = k == calques - 1 ? formes - par_calque * (calques - 1) : par_calque;
    for (std::int32_t i = 0; i < n; ++i) c->metalist::insert(faire(rang++));
    for (std::int32_t i = 0; i < n; i += 10) c->col_select->select->Add(new tindex(i));
    c->col_select->sort();
  }
  return d;
}

template <class Forme = tforme_tab>
inline std::unique_ptr<tcol_plan> dessin_genere(std::int32_t formes, std::int32_t calques, std::uint32_t graine = 20) {
  std::mt19937 alea(graine);
  return repartir(formes, calques, [&](std::int32_t) { return forme_generee<Forme>(alea); });
}

// What the path shapes are made of. `opaques`: fills and lines of full
// colour, so that later shapes hide earlier ones. `contours`: outlines only,
// nothing filled (the paths are left open, their last line back at their
// start, so the program and the SVG it writes both draw no fill).
// `transparents`: fills at alpha 128 and lines at alpha 160, so that
// nothing hides anything.
// The last two are drawings as a user makes them over a whole screen page
// (`chemin_de_page`): thin pens of 1 to 3 pixels, rectangles, circles and
// closed curves of two Bézier segments spread over 1920 x 1080 pixels.
// `contours_de_page`: outlines only; `transparents_de_page`: every fill
// and line at alpha 160.
enum class Famille { opaques, contours, transparents, contours_de_page, transparents_de_page };

inline const char* nom_de_famille(Famille f) {
  switch (f) {
    case Famille::contours: return "contours";
    case Famille::transparents: return "transparents";
    case Famille::contours_de_page: return "contours_page";
    case Famille::transparents_de_page: return "transparents_page";
    case Famille::opaques: break;
  }
  return "formes";
}

inline bool famille_de_page(Famille f) {
  return f == Famille::contours_de_page || f == Famille::transparents_de_page;
}

// One path shape of kind `genre` (0 to 3, see above) in a page of 10 x 7
// inches.
inline Tforme_dessin* chemin_genere(std::mt19937& alea, std::int32_t genre, Famille famille = Famille::opaques) {
  std::uniform_int_distribution<std::int32_t> x(0, 13000), y(0, 9000), taille(60, 1400), couleur(0, 0xFFFFFF);
  auto* f = new Tforme_dessin(x(alea), y(alea));
  auto* chemin = static_cast<elementlist*>(f->elements.get());
  if (chemin->count() == 0) chemin->add_point_zero();
  const std::int32_t w = taille(alea), h = taille(alea);
  switch (genre % 4) {
    case 1: chemin->add_cercle(w / 2); break;
    case 2:
      chemin->add_Bezier(w, 0);
      chemin->add_Bezier(w, h);
      chemin->add_Bezier(0, h);
      break;
    default:
      chemin->add_ligne(w, 0);
      chemin->add_ligne(w, h);
      chemin->add_ligne(0, h);
      break;
  }
  if (famille != Famille::contours)
    chemin->add_poly();
  else if (genre % 4 == 0 || genre % 4 == 3)
    chemin->add_ligne(0, 0);  // a rectangle's fourth side (a curve stays open)
  f->couleur_pinceau = std::uint32_t(couleur(alea));
  f->brush1.lbColor = std::uint32_t(couleur(alea));
  // A closed path is filled as the drawing tools fill it: the switch is
  // written with the style's fields, and a shape made here without it read
  // back unfilled (the SVG of the same file filled it).
  f->avec_remplissage = famille != Famille::contours;
  f->epaisseur = f->epaisseur_went = 10;
  f->transparent = f->transparence_ligne = 255;
  if (famille == Famille::transparents) f->transparent = 128, f->transparence_ligne = 160;
  f->style_line = genre % 4 == 3 ? 2 : 0;
  f->pen_terminated_style = 1;
  f->calcul();
  return f;
}

// One shape of a whole-page family, kind `genre` (0 rectangle, 1 circle,
// 2 closed curve of two Bézier segments) somewhere on a page of 1920 x 1080
// pixels at 96 to the inch (`kUnitesParPixel` drawing units a pixel).
constexpr std::int32_t kUnitesParPixel = 15;  // 1440 units to the inch

inline Tforme_dessin* chemin_de_page(std::mt19937& alea, std::int32_t genre, Famille famille) {
  constexpr std::int32_t u = kUnitesParPixel;
  std::uniform_int_distribution<std::int32_t> taille(8 * u, 320 * u), couleur(0, 0xFFFFFF), pixels(1, 3);
  const std::int32_t w = taille(alea), h = taille(alea);
  // Within the page whatever the kind: a circle reaches w / 2 left of its
  // origin, a curve h / 2 above it and 3h / 2 below.
  std::uniform_int_distribution<std::int32_t> x(w / 2, 1920 * u - w), y(h / 2, 1080 * u - 3 * h / 2);
  auto* f = new Tforme_dessin(x(alea), y(alea));
  auto* chemin = static_cast<elementlist*>(f->elements.get());
  if (chemin->count() == 0) chemin->add_point_zero();
  const bool contour = famille == Famille::contours_de_page;
  switch (genre % 3) {
    case 1: chemin->add_cercle(w / 2); break;
    case 2: {
      // Out along the top of the box and back along its bottom: a closed
      // curve whose second segment ends where the first began.
      std::uniform_int_distribution<std::int32_t> dx(0, w), dy(0, h);
      chemin->add_Bezier(dx(alea), -dy(alea) / 2);
      chemin->add_Bezier(dx(alea), -dy(alea) / 2);
      chemin->add_Bezier(w, h / 2);
      chemin->add_Bezier(dx(alea), h + dy(alea) / 2);
      chemin->add_Bezier(dx(alea), h + dy(alea) / 2);
      chemin->add_Bezier(0, 0);
      break;
    }
    default:
      chemin->add_ligne(w, 0);
      chemin->add_ligne(w, h);
      chemin->add_ligne(0, h);
      if (contour) chemin->add_ligne(0, 0);  // the fourth side of an open outline
      break;
  }
  if (!contour) chemin->add_poly();
  f->couleur_pinceau = std::uint32_t(couleur(alea));
  f->brush1.lbColor = std::uint32_t(couleur(alea));
  f->avec_remplissage = !contour;
  f->epaisseur = f->epaisseur_went = pixels(alea) * u;
  f->transparent = f->transparence_ligne = contour ? 255 : 160;
  f->style_line = 0;
  f->pen_terminated_style = 1;
  f->calcul();
  return f;
}

inline TForme* texte_genere(std::mt19937& alea) {
  std::uniform_int_distribution<std::int32_t> x(0, 12000), y(0, 9000), taille(8, 30), couleur(0, 0xFFFFFF);
  auto* t = new tforme_ligne(x(alea), y(alea), 0, "Élève à l'œuvre", "Arial", taille(alea), false, false, false, false,
                             std::uint32_t(couleur(alea)));
  t->calcul();
  return t;
}

inline std::unique_ptr<tcol_plan> dessin_de_chemins(std::int32_t formes, std::int32_t calques, bool textes = false,
                                                    std::uint32_t graine = 30, Famille famille = Famille::opaques) {
  std::mt19937 alea(graine);
  return repartir(formes, calques, [&](std::int32_t i) -> TForme* {
    if (textes && i % 3 == 2) return texte_genere(alea);
    if (famille_de_page(famille)) return chemin_de_page(alea, i % 3, famille);
    return chemin_genere(alea, textes ? (i % 3 == 1 ? 2 : 0) : i % 4, famille);
  });
}

// The drawing as the native writer writes it, text (".ato") or binary.
inline std::string ecrit_en_memoire(tcol_plan& d, bool binaire) {
  ecriture_binaire = binaire;
  TMemoryStream s;
  bool erreur = false;
  TArguments_export_ato a;
  a.nom_de_fichier = "bench.ato";
  d.Export_ato(&s, a, erreur);
  ecriture_binaire = true;
  return std::string(static_cast<const char*>(s.Memory()), std::size_t(s.Size()));
}

}  // namespace bench_document
