// A stroke-font text exploded into one path shape per character: each
// glyph's path, scaled as the text lays it out, at the character's place.

#include <cmath>
#include <memory>
#include <string>

#include "foundation/pascal_math.h"   // pas_round
#include "foundation/wutil_system.h"  // bip
#include "model/col_dessin.h"
#include "model/col_dessin_commandes_p.h"
#include "model/font_police.h"       // font_catalogue, carlist
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"     // tforme_text
#include "model/tforme_textes_p.h"   // en_ansi, caractere

namespace {

// Didot points per inch and the stroke fonts' units per inch.
constexpr double kPointsDidot = 67.571163;
constexpr double kUnitesParPouce = 1438;

}  // namespace

std::int32_t Tcol_dessin::eclater_texte(HWND /*fenetre*/) {
  auto* e = dynamic_cast<tforme_text*>(last_selection());
  Tnom_dos* entree = e != nullptr && font_catalogue != nullptr ? font_catalogue->quel_nom_dos(e->af.nom) : nullptr;
  // The catalogue entry can exist before its font is read, so the font is loaded on first use;
  // everything after this line relies on `police` being filled.
  if (entree != nullptr && !entree->police) font_catalogue->lecture_police(*entree);
  o_police* police = entree != nullptr ? entree->police.get() : nullptr;
  const std::string texte = e != nullptr ? textes::en_ansi(e->af.raf.texte) : std::string();
  carlist* g = police != nullptr && police->fontlist && police->repere && !texte.empty()
                   ? police->fontlist->adr_car(std::uint8_t(texte[0]))
                   : nullptr;
  // A selection that is not text, an unknown font, an empty text or a missing first glyph all end
  // here, before anything is changed. The height test also protects the division that gives `vs`.
  if (g == nullptr || police->repere->hauteur_totale() == 0) {
    bip();
    return 0;
  }
  const r_af& af = e->af.raf;
  const o_font_repere& repere = *police->repere;
  // A size of 12 gives 12 / 67.571163 * 1438 = 255.4, rounded to 255 units. Glyph scales and
  // letter spacing both derive from this rounded height.
  const double h = double(pas_round(af.taille / kPointsDidot * kUnitesParPouce));
  const double vs = h / repere.hauteur_totale();
  const double hs = af.pourcent * vs / 100 * kUnitesParPouce / kUnitesParPouce;
  const double espacement = h / 100 * af.interlettre;
  // Cancels the first glyph's left margin: when `r.left` equals that minimum, the first shape
  // starts exactly at `l`.
  double xo = -g->ct.gauche.min() * hs;
  double yo = -double(repere.haute) * vs;
  const std::int32_t l = e->rect.left, t = e->rect.top;
  const std::int32_t n = std::int32_t(texte.size());
  std::int32_t faits = 0;
  for (std::int32_t i = 1; i <= n && g != nullptr; ++i) {
    TRect r{0, 0, 0, 0};
    g->get_dimension_exterieur(r);
    const auto code = std::uint8_t(texte[std::size_t(i - 1)]);
    // A space yields no shape and is not counted in `faits`, but the advance below still runs for
    // it.
    if (code != ' ') {
      auto* p = new Tforme_dessin(std::int32_t(pas_round(l + xo + r.left * hs)),
                                  std::int32_t(pas_round(r.top * vs + t + yo)));
      auto noeuds = std::make_unique<elementlist>();
      // The glyph stays in the font for later use, so the shape gets clones; moving and scaling
      // the font's own nodes would spoil every later use of the character.
      for (std::int32_t k = 0; k < g->count(); ++k)
        if (node* nd = g->at(k)) noeuds->insert(nd->Clone());
      noeuds->recaler_contre_zero();
      noeuds->resize(hs, vs);
      p->elements = std::move(noeuds);
      p->calcul();
      commandes::nommer(p, "Caractère : " + textes::caractere(code));
      insert(p);
      ++faits;
    }
    if (i < n) {
      const auto suivant = std::uint8_t(texte[std::size_t(i)]);
      carlist* g2 = police->fontlist->adr_car(suivant == ' ' ? std::uint8_t('e') : suivant);
      if (g2 != nullptr) {
        if (af.descendant)
          yo += repere.base * hs;
        else
          xo += g2->ct.gauche.Ecart_maxi(g->ct.droite.p) * hs + espacement;
        g = g2;
      }
    }
  }
  // `af` refers into `e`, so the text may go only once the last glyph is placed. Its removal also
  // comes before the selection, whose bounds are taken from the final count: 3 shapes in a list of
  // 10 select indexes 7 to 9.
  free_item(e);
  if (faits > 0) sel_ins_ab(count() - faits, pred_count());
  cherche_le_cadre();
  return faits;
}
