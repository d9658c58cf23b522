// The blend: its two ends, the construction of a step (geometry by the
// linear or the cosine law, widths, colours, transparency and effects, per
// rendering variant) and the conversions into separate path shapes. One
// path shape is reused for every step of a rendering; the ends are never
// changed by drawing or writing.

#include <cmath>  // cos, nearbyint, fabs, M_PI

#include "foundation/entier_borne.h"  // borne32
#include "foundation/interpolation.h"  // IN_Between, IN_Between_int, IN_Between_longint_RGB/HLS
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/trec_pref.h"      // bool_check_afficher_le_curseur_d_attente
#include "framework/help_pages.h"      // Show_horloge_curseur, setcursor_wait
#include "platform/win/cursors.h"      // SetCursor
#include "model/font_ob2.h"            // elementlist
#include "model/index_color.h"         // T_Col_point_couleur, T_index_color
#include "model/noeuds_chemin.h"       // TestNode
#include "model/style_champs.h"        // Donner_le_style
#include "model/tforme_dessin.h"
#include "model/wformes2.h"

// Builds a chain of path shapes that passes from one Tforme_dessin to another, then paints, writes
// or converts the links. The two ends are members 0 and 1 of groupe, and no step can be built
// unless both are there. calcul_des_effets first sets the flags of the active effects,
// style_initial then prepares a shape from the first end, and construire_etape fills it with the
// mix for step k out of o. pour_chaque_etape runs this sequence with one shared shape, while
// Animer and Popup_differencier_interpolation give out new ones. The Rendu value decides which
// style fields, colour lists and widths take part.
std::int32_t interpolation_etape_seule = -1;
// This and the next two variables hold the end under the pointer, its node and that node's index
// in elements. Sur_selection resets them to null, null and -1 at each call and fills them only on
// a node hit. They are plain pointers into the blend, good only while that node lives.
Tforme_dessin* interpolation_glissee = nullptr;
TDPoint* interpolation_noeud_glisse = nullptr;
std::int32_t interpolation_index_glisse = -1;

namespace {

// The caller chooses the colour law: hls_Interpolation for pen and fill, but gradian_tls for the
// stops of a gradient, so one step can use both laws.
std::uint32_t melange(std::uint32_t a, std::uint32_t b, std::int32_t k, std::int32_t o, bool hls) {
  return hls ? IN_Between_longint_HLS(a, b, k, o) : IN_Between_longint_RGB(a, b, k, o);
}

// The owned stop list of a relief or shadow record is the element's: a copy
// of the record takes a copy of the list.
void copie_relief(Trec_Relief& dst, const Trec_Relief& src) {
  // The old list must go before the assignment, which overwrites the pointer with the one src
  // holds. The clone then replaces that shared pointer, otherwise two records would own one list.
  // dst and src must be different records, since the list is deleted before src is read.
  delete dst.col_relief;
  dst = src;
  dst.col_relief = src.col_relief ? src.col_relief->clone() : nullptr;
}

void copie_ombre(Trec_Ombre& dst, const Trec_Ombre& src) {
  // Same order as in copie_relief, for the same reason: delete, assign, then replace the shared
  // pointer by a clone.
  delete dst.col_ombre;
  dst = src;
  dst.col_ombre = src.col_ombre ? src.col_ombre->clone() : nullptr;
}

std::unique_ptr<T_Col_point_couleur> copie_liste(const std::unique_ptr<T_Col_point_couleur>& l) {
  return l ? std::unique_ptr<T_Col_point_couleur>(l->clone()) : nullptr;
}

// A null list and an empty one both count as absent here. Several cases of construire_etape test
// the pointer alone, so there an empty list is still used.
bool non_vide(const std::unique_ptr<T_Col_point_couleur>& l) { return l && l->Count() > 0; }

// Steps with effects are slow: the hourglass shows the share done. On the
// screen and in HPGL only when the wait-cursor preference asks; the other
// writers and the conversions always show it.
void horloge_de_l_etape(bool effets, bool selon_la_preference, std::int32_t k, std::int32_t o) {
  // A zero or negative o leaves before the division below.
  if (!effets || o <= 0) return;
  if (selon_la_preference && trec_pref.bool_check_afficher_le_curseur_d_attente == 0) return;
  // The product is made in 64 bits so that a large k cannot overflow. Step 3 of 4 shows 75.
  Show_horloge_curseur(std::int32_t(std::int64_t(k) * 100 / o));
}

}  // namespace

// ---- creation

tforme_Interpolation::tforme_Interpolation() : tforme_symetrie(0, 0, 0, 0, 0) {}

tforme_Interpolation::tforme_Interpolation(Tforme_dessin* a, Tforme_dessin* b, std::int32_t n, bool hls, bool exp,
                                           bool sinus, bool coquillage)
    : tforme_symetrie(0, 0, 0, 0, -1) {
  set_name("Interpolation #" + std::to_string(n));
  groupe->DeleteAll();
  // The order of insertion decides which end is which: premiere reads index 0 and seconde index 1.
  if (a) groupe->insert(a);
  if (b) groupe->insert(b);
  calcul();
  nb_forme_intermediaire = n;
  hls_Interpolation = hls;
  exp_Interpolation = exp;
  check_sinusoidale = sinus;
  check_coquillage = coquillage;
  // 100 percent becomes 255 in the transparent field of a step.
  transy_une = transy_deux = 100;
}

// Null when the member is of another type, so callers test both ends before they read from them.
Tforme_dessin* tforme_Interpolation::premiere() const { return dynamic_cast<Tforme_dessin*>(groupe->at(0)); }
Tforme_dessin* tforme_Interpolation::seconde() const { return dynamic_cast<Tforme_dessin*>(groupe->at(1)); }

void tforme_Interpolation::calcul() {
  Tforme_dessin *a = premiere(), *b = seconde();
  // With an end missing, rect keeps its former value.
  if (!a || !b) return;
  // The ends first: a group's turn moves their nodes and leaves their
  // frames to this calcul, as a plain group's calcul recomputes its members.
  a->calcul();
  b->calcul();
  // The wider of the two pens enlarges the common frame on all four sides. With left edges 10 and
  // 40 and widths 6 and 2, the left side becomes 10 - 6 = 4. The sums are made in 64 bits so they
  // cannot overflow before borne32 turns them back to 32.
  const std::int32_t e = std::max(a->epaisseur, b->epaisseur);
  rect.left = borne32(std::int64_t(std::min(a->rect.left, b->rect.left)) - e);
  rect.top = borne32(std::int64_t(std::min(a->rect.top, b->rect.top)) - e);
  rect.right = borne32(std::int64_t(std::max(a->rect.right, b->rect.right)) + e);
  rect.bottom = borne32(std::int64_t(std::max(a->rect.bottom, b->rect.bottom)) + e);
}

node* tforme_Interpolation::Clone() {
  auto* c = new tforme_Interpolation();
  groupe->Foreach_Clone(c->groupe.get());
  c->nb_forme_intermediaire = nb_forme_intermediaire;
  c->hls_Interpolation = hls_Interpolation;
  c->exp_Interpolation = exp_Interpolation;
  c->check_sinusoidale = check_sinusoidale;
  c->check_coquillage = check_coquillage;
  c->transy_une = transy_une;
  c->transy_deux = transy_deux;
  // The colour lists are duplicated, so a later change to the copy's colours does not reach this
  // blend.
  c->cocarde_liste = copie_liste(cocarde_liste);
  c->cocarde_remplissage = copie_liste(cocarde_remplissage);
  // Comes last because the frame is computed from the cloned ends.
  c->calcul();
  return c;
}

// One value for the whole blend replaces both percentages, even if they differed. The integer
// division rounds down: 128 gives 12800 / 255 = 50.
void tforme_Interpolation::Set_transparence(std::int32_t t) {
  transparent = std::uint8_t(std::clamp(t, 0, 255));
  transy_une = transy_deux = transparent * 100 / 255;
}

void tforme_Interpolation::Symetrie_interpolation(type_paver_grouper kind, std::int32_t axis) {
  // The typeid test is exact: a member of a class derived from Tforme_dessin is passed over here,
  // whereas symetrie sends it to its own symetrie.
  for (std::int32_t i = 0; i < groupe->count(); ++i)
    if (node* n = groupe->at(i); n && typeid(*n) == typeid(Tforme_dessin))
      static_cast<Tforme_dessin*>(n)->Symetrie_ligne(kind, axis);
  calcul();
}

void tforme_Interpolation::symetrie(type_paver_grouper kind, std::int32_t value) {
  for (std::int32_t i = 0; i < groupe->count(); ++i) {
    node* n = groupe->at(i);
    // Plain path shapes go through Symetrie_ligne, all other TForme members through their own
    // symetrie. The frame is recomputed once, after the last member.
    if (n && typeid(*n) == typeid(Tforme_dessin))
      static_cast<Tforme_dessin*>(n)->Symetrie_ligne(kind, value);
    else if (auto* f = dynamic_cast<TForme*>(n))
      f->symetrie(kind, value);
  }
  calcul();
}

tsur tforme_Interpolation::Sur_selection(const TPoint& p, enum_outils tool, double& distance) {
  interpolation_glissee = nullptr;
  interpolation_noeud_glisse = nullptr;
  interpolation_index_glisse = -1;
  try {
    // The first end is tried first, so it wins where nodes of both ends lie under the pointer.
    for (Tforme_dessin* bout : {premiere(), seconde()}) {
      if (!bout) continue;
      // The test works on a copy of distance. An end that is touched elsewhere than on a node must
      // not alter the value the group's search starts from.
      double d = distance;
      if (bout->Sur_selection(p, tool, d) != TSur_point_ligne) continue;
      TDPoint* n = bout->sur_lequel(p);
      if (!n) continue;
      interpolation_glissee = bout;
      interpolation_noeud_glisse = n;
      interpolation_index_glisse = bout->elements->IndexOf(n);
      distance = d;
      return Tsur_une_interpolation;
    }
  } catch (...) {
    static bool deja_dit = false;  // it would fail again at every move
    if (!deja_dit) Signaler_l_echec("Recherche d'un point de l'interpolation");
    deja_dit = true;
  }
  try {
    // Reached when no node was hit, and also after a failure of the node search above, so the
    // blend can still be picked as a whole.
    return tforme_groupe::Sur_selection(p, tool, distance);
  } catch (...) {
    static bool deja_dit = false;  // it would fail again at every move
    if (!deja_dit) Signaler_l_echec("Recherche de l'interpolation « " + std::string(name) + " » sous le pointeur");
    deja_dit = true;
    return TSur_rien;
  }
}

// ---- the effects of the ends

void tforme_Interpolation::calcul_des_effets() {
  Tforme_dessin *a = premiere(), *b = seconde();
  // An effect counts as active when at least one end has it. The flags are members that
  // Interpolation_des_effets reads, so this must run before the first construire_etape and again
  // whenever the ends may have changed.
  bool_lumiere = bool_relief = bool_ombre = bool_gradian = false;
  for (Tforme_dessin* e : {a, b}) {
    if (!e) continue;
    bool_lumiere |= e->rec_lumiere.activer != 0;
    bool_relief |= e->rec_relief.activer != 0;
    bool_ombre |= e->rec_ombre.activer != 0;
    bool_gradian |= e->rec_gradian.activer != 0;
  }
}

// Relies on the flags left by calcul_des_effets. An effect carried by one end alone is switched on
// for the whole chain, and the values stored in the other end's inactive record still enter the
// mix.
void tforme_Interpolation::Interpolation_des_effets(const Tforme_dessin& a, const Tforme_dessin& b,
                                                    Tforme_dessin& s, std::int32_t k, std::int32_t o) const {
  if (!(bool_lumiere || bool_relief || bool_ombre || bool_gradian)) return;
  if (bool_lumiere) {
    TRec_lumiere& l = s.rec_lumiere;
    l.activer = -1;
    // Switches cannot be mixed, so the kind of light is the first end's from start to finish; only
    // length, angle and colour move.
    l.binaire = a.rec_lumiere.binaire;
    l.paralelle = a.rec_lumiere.paralelle;
    l.oblique = a.rec_lumiere.oblique;
    l.rectangulaire = a.rec_lumiere.rectangulaire;
    l.circulaire = a.rec_lumiere.circulaire;
    l.longeur = IN_Between(a.rec_lumiere.longeur, b.rec_lumiere.longeur, k, o);
    l.angle = IN_Between(a.rec_lumiere.angle, b.rec_lumiere.angle, k, o);
    // Light and shadow colours go through HLS whatever hls_Interpolation says.
    l.Color = IN_Between_longint_HLS(a.rec_lumiere.Color, b.rec_lumiere.Color, k, o);
  }
  if (bool_relief) {
    // The whole record, stop list included, comes from the first end, then the numbers are
    // overwritten. As the same shape serves many steps, copie_relief also frees the list of the
    // step before.
    copie_relief(s.rec_relief, a.rec_relief);
    Trec_Relief& r = s.rec_relief;
    r.activer = -1;
    r.angle = IN_Between(a.rec_relief.angle, b.rec_relief.angle, k, o);
    r.longeur = IN_Between(a.rec_relief.longeur, b.rec_relief.longeur, k, o);
    r.lumiere = IN_Between(a.rec_relief.lumiere, b.rec_relief.lumiere, k, o);
    r.minimum = IN_Between(a.rec_relief.minimum, b.rec_relief.minimum, k, o);
    r.edit_nombre_boucle = IN_Between(a.rec_relief.edit_nombre_boucle, b.rec_relief.edit_nombre_boucle, k, o);
  }
  if (bool_ombre) {
    copie_ombre(s.rec_ombre, a.rec_ombre);
    Trec_Ombre& m = s.rec_ombre;
    m.activer = -1;
    m.longeur = IN_Between(a.rec_ombre.longeur, b.rec_ombre.longeur, k, o);
    m.decalage = IN_Between(a.rec_ombre.decalage, b.rec_ombre.decalage, k, o);
    m.angle = IN_Between(a.rec_ombre.angle, b.rec_ombre.angle, k, o);
    m.color_devant = IN_Between_longint_HLS(a.rec_ombre.color_devant, b.rec_ombre.color_devant, k, o);
    m.color_fond = IN_Between_longint_HLS(a.rec_ombre.color_fond, b.rec_ombre.color_fond, k, o);
  }
  if (bool_gradian) {
    s.rec_gradian = a.rec_gradian;
    s.rec_gradian.activer = -1;
    s.epaisseur = IN_Between(a.epaisseur, b.epaisseur, k, o);
    // If either gradient has no stops, col_degra stays as it was in the step.
    if (non_vide(a.col_degra) && non_vide(b.col_degra)) {
      auto liste = std::make_unique<T_Col_point_couleur>();
      // Stops are paired by index and the surplus is dropped: ends with 3 and 5 stops give a step
      // with 3. Positions and colours are both mixed.
      const std::int32_t n = std::min(a.col_degra->Count(), b.col_degra->Count());
      for (std::int32_t j = 0; j < n; ++j) {
        T_index_color *p = a.col_degra->stop(j), *q = b.col_degra->stop(j);
        if (!p || !q) continue;
        liste->Add(new T_index_color(IN_Between(p->pos, q->pos, k, o),
                                     melange(p->color, q->color, k, o, s.rec_gradian.gradian_tls != 0), 255, true));
      }
      s.col_degra = std::move(liste);
    }
  }
}

// ---- a step

void tforme_Interpolation::style_initial(Tforme_dessin& s, Rendu rendu) const {
  // Both ends are dereferenced without a test here and in construire_etape; each caller checks
  // them first.
  const Tforme_dessin& a = *premiere();
  const Tforme_dessin& b = *seconde();
  // A step is the first end's, never the current tools'.
  Donner_le_style(a, s);
  s.cotation.debut = s.cotation.fin = 0;
  // The tests from here on add fields by layers. The writers and conversions stop at the plain
  // style, and get their effects from Interpolation_des_effets in construire_etape.
  if (rendu != Rendu::gdi && rendu != Rendu::gdiplus && rendu != Rendu::zorid) return;
  // For zorid these copies are final: construire_etape skips the mixing of effects for it, so its
  // steps keep those of the first end.
  s.rec_lumiere = a.rec_lumiere;
  copie_relief(s.rec_relief, a.rec_relief);
  copie_ombre(s.rec_ombre, a.rec_ombre);
  s.rec_gradian = a.rec_gradian;
  s.col_degra = copie_liste(a.col_degra);
  if (rendu == Rendu::zorid) return;
  s.mode_tracer = a.mode_tracer;
  s.bool_indiquer_les_angles = false;
  if (rendu != Rendu::gdiplus) return;
  // One patterned pen is enough to turn the pattern on, while the automatic symmetries below need
  // both ends.
  s.rec_motif_plume.activer = a.rec_motif_plume.activer || b.rec_motif_plume.activer;
  s.avec_deuxieme_passage = a.avec_deuxieme_passage;
  s.extremiter_circulaire = a.extremiter_circulaire;
  s.degrader = a.degrader;
  // Replaces the first end's mode set a few lines above: in this rendering the drawing mode and
  // both line styles are the blend's own.
  s.mode_tracer = mode_tracer;
  s.style_line = style_line;
  s.second_Style_line = second_Style_line;
  s.symetrie_vertical_auto = a.symetrie_vertical_auto && b.symetrie_vertical_auto;
  s.symetrie_horizontal_auto = a.symetrie_horizontal_auto && b.symetrie_horizontal_auto;
}

// Refills s for step k of o, where o must be above zero because it divides. The nodes are rebuilt
// at each call, but fields not set for this rendu stay as style_initial or the previous step left
// them, so s must have been through a style copy first.
void tforme_Interpolation::construire_etape(Tforme_dessin& s, std::int32_t k, std::int32_t o, Rendu rendu,
                                            bool cosinus) const {
  const Tforme_dessin& a = *premiere();
  const Tforme_dessin& b = *seconde();
  // Geometry: the first end's nodes, their coordinates replaced.
  s.elements->DeleteAll();
  // The first end decides the number and kind of the nodes; the second gives only coordinates.
  const std::int32_t n = a.elements->count();
  for (std::int32_t i = 0; i < n; ++i)
    if (node* e = a.elements->at(i)) s.elements->insert(e->Clone());
  if (!cosinus) {
    s.x = IN_Between(a.x, b.x, k, o);
    s.y = IN_Between(a.y, b.y, k, o);
    for (std::int32_t i = 0; i < n; ++i) {
      TestNode *p = a.elements->noeud(i), *q = b.elements->noeud(i), *t = s.elements->noeud(i);
      // Without a counterpart in the second end, the cloned node keeps the first end's
      // coordinates.
      if (!p || !q || !t) continue;
      t->x = IN_Between(p->x, q->x, k, o);
      t->y = IN_Between(p->y, q->y, k, o);
    }
  } else {
    // c falls from 1 at k = 0 to -1 at k = o, so the origin goes from the second end to the first
    // and the steps crowd near both. With a.x = 0, b.x = 100 and o = 4, hx is 50 and s.x takes
    // 100, 85, 50, 15, 0.
    const double c = std::cos(M_PI * k / o);
    const std::int32_t hx = std::abs(a.x - b.x) / 2, hy = std::abs(a.y - b.y) / 2;
    const auto r = [](double v) { return std::int32_t(std::nearbyint(v)); };
    s.x = a.x < b.x ? a.x + r(c * hx) + hx : a.x - r(c * hx) - hx;
    s.y = a.y < b.y ? a.y + r(c * hy) + hy : a.y - r(c * hy) - hy;
    for (std::int32_t i = 0; i < n; ++i) {
      TestNode *p = a.elements->noeud(i), *q = b.elements->noeud(i), *t = s.elements->noeud(i);
      if (!p || !q || !t) continue;
      // Node coordinates are relative to the shape's x and y, and here the first node sits exactly
      // on that origin.
      if (i == 0) {
        t->x = t->y = 0;
        continue;
      }
      // The node's place on the page is mixed by the linear law, then made relative to the origin
      // just computed. The second end is given first so that this runs in the same direction as
      // the cosine origin.
      const std::int32_t ax = IN_Between(q->x + b.x, p->x + a.x, k, o) - s.x;
      const std::int32_t ay = IN_Between(q->y + b.y, p->y + a.y, k, o) - s.y;
      if (i == n - 1) {
        t->x = ax;
        t->y = ay;
      } else if (check_coquillage) {
        // Inner nodes are drawn towards the origin by the size of the cosine and meet it in the
        // middle of the chain. With o = 4 and ax = 100, step 1 gives 71 and step 2 gives 0.
        t->x = r(std::fabs(c) * ax);
        t->y = r(std::fabs(c) * ay);
      } else {
        t->x = IN_Between(p->x, q->x, k, o);
        t->y = IN_Between(p->y, q->y, k, o);
      }
    }
  }

  // Widths.
  const std::int32_t w = IN_Between(a.epaisseur, b.epaisseur, k, o);
  const std::int32_t went = IN_Between(a.epaisseur_went, b.epaisseur_went, k, o);
  s.epaisseur = w;
  // The cases not listed leave epaisseur_went as they found it. For gdiplus a non-zero style_line
  // of the blend forces both widths to be equal.
  switch (rendu) {
    case Rendu::gdiplus:
      s.epaisseur_went = style_line != 0 ? w : went;
      break;
    case Rendu::zorid:
      s.epaisseur_went = went;
      break;
    case Rendu::differencier:
      s.epaisseur_went = w;
      break;
    default:
      break;
  }

  // Colours.
  const double p = std::nearbyint(double(k) / o * 1000);
  std::int32_t t_inutile = 0;
  auto des_ends = [&] {
    s.brush1.lbColor = melange(a.brush1.lbColor, b.brush1.lbColor, k, o, hls_Interpolation);
    s.couleur_pinceau = melange(a.couleur_pinceau, b.couleur_pinceau, k, o, hls_Interpolation);
  };
  switch (rendu) {
    case Rendu::gdi:
      // Both lists are needed, otherwise pen and fill are mixed from the ends. exp_Interpolation
      // has no effect in this case.
      if (cocarde_liste && cocarde_remplissage) {
        s.couleur_pinceau = cocarde_liste->in_between_color(p, hls_Interpolation, false, t_inutile);
        s.brush1.lbColor = cocarde_remplissage->in_between_color(p, hls_Interpolation, false, t_inutile);
      } else {
        des_ends();
      }
      break;
    case Rendu::gdiplus:
      // Unlike the gdi case, empty lists fall back to the ends' colours, and exp_Interpolation is
      // obeyed.
      if (non_vide(cocarde_liste) && non_vide(cocarde_remplissage)) {
        s.couleur_pinceau = cocarde_liste->in_between_color(p, hls_Interpolation, exp_Interpolation, t_inutile);
        s.brush1.lbColor = cocarde_remplissage->in_between_color(p, hls_Interpolation, exp_Interpolation, t_inutile);
      } else {
        des_ends();
      }
      break;
    case Rendu::zorid:
      des_ends();
      break;
    case Rendu::ecrivain:
    case Rendu::animer:
      // The pen list alone decides here and colours the fill as well; cocarde_remplissage is not
      // read. Only ecrivain passes exp_Interpolation on.
      if (cocarde_liste) {
        const bool carre = rendu == Rendu::ecrivain && exp_Interpolation;
        s.couleur_pinceau = cocarde_liste->in_between_color(p, hls_Interpolation, carre, t_inutile);
        s.brush1.lbColor = s.couleur_pinceau;
      } else {
        des_ends();
      }
      break;
    case Rendu::differencier:
      if (cocarde_liste && cocarde_remplissage) {
        s.couleur_pinceau = cocarde_liste->in_between_color(p, hls_Interpolation, exp_Interpolation, t_inutile);
        s.brush1.lbColor = cocarde_remplissage->in_between_color(p, hls_Interpolation, exp_Interpolation, t_inutile);
      } else {
        des_ends();
      }
      break;
  }

  // Transparency.
  const std::int32_t pourcent = IN_Between_int(transy_une, transy_deux, k, o);
  // The clamp comes before the narrowing to 8 bits: 40 percent gives 102, but 120 percent would
  // give 306 and wrap round to 50.
  if (rendu == Rendu::gdiplus) s.transparent = std::uint8_t(std::clamp(std::int32_t(std::nearbyint(pourcent * 2.55)), 0, 255));
  // One value for the whole chain, without the two percentages. For gdi, ecrivain and animer the
  // field is not touched here.
  if (rendu == Rendu::zorid) s.transparent = transparent;
  if (rendu == Rendu::differencier)
    s.transparent = std::uint8_t(std::clamp(std::int32_t(std::nearbyint(pourcent / 100.0 * 255)), 0, 255));

  if (rendu != Rendu::zorid) Interpolation_des_effets(a, b, s, k, o);
}

// Calls f once for each step with the same shape. f must finish with s before it returns: the next
// step overwrites it, and it is destroyed at the end. Does nothing if an end is missing.
template <typename F>
void tforme_Interpolation::pour_chaque_etape(Rendu rendu, bool cosinus, F f) {
  if (!premiere() || !seconde()) return;
  calcul_des_effets();
  Tforme_dessin s(0, 0);
  style_initial(s, rendu);
  const std::int32_t n = nb_forme_intermediaire;
  // The linear law is forced here because the cosine law places step 0 at the second end. A count
  // of zero or less still yields one shape.
  if (n < 2) {
    // No step fraction below two shapes: the first end alone.
    construire_etape(s, 0, 1, rendu, false);
    s.calcul();
    f(s);
    return;
  }
  const bool effets = bool_lumiere || bool_relief || bool_ombre || bool_gradian;
  const bool selon_la_preference = rendu == Rendu::gdi || rendu == Rendu::gdiplus;
  // The count includes both extremes: with n = 5, k goes from 0 to 4 out of 4 and the fractions
  // are 0, 1/4, 1/2, 3/4 and 1.
  for (std::int32_t k = 0; k < n; ++k) {
    if (rendu != Rendu::zorid) horloge_de_l_etape(effets, selon_la_preference, k, n - 1);
    construire_etape(s, k, n - 1, rendu, cosinus);
    // The nodes have just been replaced, so the frame has to be recomputed before f uses the
    // shape.
    s.calcul();
    f(s);
  }
}

// ---- renderings

void tforme_Interpolation::paint(HDC dc, TRect* clip) {
  if (!visible) return;
  if (clip && (rect.right < clip->left || rect.left > clip->right || rect.bottom < clip->top || rect.top > clip->bottom))
    return;
  pour_chaque_etape(Rendu::gdi, check_sinusoidale, [&](Tforme_dessin& s) { s.paint(dc, clip); });
}

void tforme_Interpolation::hpgl_out(TStream* output, std::int32_t& reference, const TRect& r) {
  if (!visible) return;
  // Plotter output borrows the gdi variant, and so its colour choice, its cosine law and its
  // wait-cursor preference.
  pour_chaque_etape(Rendu::gdi, check_sinusoidale, [&](Tforme_dessin& s) { s.hpgl_out(output, reference, r); });
}

bool tforme_Interpolation::en_cocarde() const {
  Tforme_dessin *a = premiere(), *b = seconde();
  // This is the guard of Rozo_cocarde, which reads both cocarde_liste without testing them. The
  // equal counts let the two lists be mixed ring by ring.
  return a && b && a->avec_bordure && b->avec_bordure && a->cocarde_liste && b->cocarde_liste &&
         a->cocarde_liste->Count() == b->cocarde_liste->Count();
}

void tforme_Interpolation::rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force,
                                std::uint32_t colour) {
  if (!visible || !premiere() || !seconde()) return;
  // Any value but -1 asks for that single step, and the rest of the chain is not drawn. This comes
  // before the ring test, so a blend with rings also shows its lone step without them.
  if (interpolation_etape_seule != -1) {
    calcul_des_effets();
    Tforme_dessin s(0, 0);
    style_initial(s, Rendu::gdiplus);
    const std::int32_t k = interpolation_etape_seule;
    const std::int32_t o = std::max(nb_forme_intermediaire - 1, 1);
    if (k > 0) {
      // The step keeps the colours of a new path shape.
      const std::uint32_t pen = s.couleur_pinceau, fill = s.brush1.lbColor;
      construire_etape(s, k, o, Rendu::ecrivain, false);
      // construire_etape has just mixed colours and widths, so they are put back afterwards. The
      // step differs from the first end in geometry and effects.
      s.couleur_pinceau = pen;
      s.brush1.lbColor = fill;
      s.epaisseur = premiere()->epaisseur;
      s.epaisseur_went = premiere()->epaisseur_went;
    } else {
      // Step 0 is drawn without any nodes.
      s.elements->DeleteAll();
    }
    s.calcul();
    s.rozo(bitmap, dc, g, clip, zoom, force, colour);
    return;
  }
  if (en_cocarde()) {
    Rozo_cocarde(bitmap, dc, g, clip, zoom, force, colour);
    return;
  }
  pour_chaque_etape(Rendu::gdiplus, check_sinusoidale,
                    [&](Tforme_dessin& s) { s.rozo(bitmap, dc, g, clip, zoom, force, colour); });
}

void tforme_Interpolation::Rozo_cocarde(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom,
                                        bool force, std::uint32_t colour) {
  Tforme_dessin *pa = premiere(), *pb = seconde();
  if (!pa || !pb) return;
  const Tforme_dessin &a = *pa, &b = *pb;
  calcul_des_effets();
  // The end with more rings and the one with the wider border set the figures for the whole chain.
  // With R at zero the loop below draws nothing.
  const std::int32_t R = std::max(a.etape, b.etape), W = std::max(a.bordure, b.bordure);
  const std::int32_t n = nb_forme_intermediaire, o = std::max(n - 1, 1);
  Tforme_dessin s(0, 0);
  Donner_le_style(a, s);
  s.cotation.debut = s.cotation.fin = 0;
  const auto r = [](double v) { return std::int32_t(std::nearbyint(v)); };
  // R rings of N steps: the wait cursor (under its preference) meanwhile.
  struct Attente {
    // The former cursor is put back by the destructor, so this also happens when a drawing call
    // throws.
    HCURSOR avant = setcursor_wait();
    ~Attente() { SetCursor(avant); }
  } attente;
  // Rings are the outer loop: the widest ring of the whole chain is laid down first and narrower
  // ones go over it. With the loops swapped, the wide ring of one step would cover the narrow
  // rings of the step before.
  for (std::int32_t i = 0; i < R; ++i)
    for (std::int32_t k = 0; k < std::max(n, 1); ++k) {
      // Only the geometry and the effects of this call survive; widths and colours are replaced
      // below for the ring.
      construire_etape(s, k, o, Rendu::ecrivain, false);
      if (check_sinusoidale) {
        const double c = std::cos(M_PI * k / o);
        s.x = a.x - r(std::abs(a.x - b.x) * c) + std::abs(a.x - b.x);
        s.y = a.y - r(std::abs(a.y - b.y) * c) + std::abs(a.y - b.y);
        for (std::int32_t j = 0; j < s.elements->count(); ++j) {
          TestNode *p = a.elements->noeud(j), *q = b.elements->noeud(j), *t = s.elements->noeud(j);
          if (!p || !q || !t) continue;
          if (j == 0) {
            t->x = t->y = 0;
          } else {
            // Page position of the node by the linear law, less the origin of the step, since
            // nodes are stored relative to it.
            t->x = IN_Between(p->x + a.x, q->x + b.x, k, o) - s.x;
            t->y = IN_Between(p->y + a.y, q->y + b.y, k, o) - s.y;
          }
        }
      }
      // Ring 0 has the full width and the last one a share of 1/R: with W = 20 and R = 4 the
      // widths are 20, 15, 10 and 5.
      s.epaisseur = s.epaisseur_went = r(double(W) * (R - i) / R);
      s.style_line = a.style_line;
      // The same share in thousandths picks the ring's colour: 1000, 750, 500, 250 for four rings.
      // Each end is read in its own list at that place, then the two colours are mixed according
      // to the step.
      const double q = std::nearbyint(1000.0 * (R - i) / R);
      std::int32_t t = 0;
      const std::uint32_t c1 = a.cocarde_liste->in_between_color(q, hls_Interpolation, exp_Interpolation, t);
      const std::uint32_t c2 = b.cocarde_liste->in_between_color(q, hls_Interpolation, exp_Interpolation, t);
      s.couleur_pinceau = s.brush1.lbColor = melange(c1, c2, k, o, hls_Interpolation);
      // Rings take the blend's single value, not the two percentages.
      s.transparent = transparent;
      s.calcul();
      s.rozo(bitmap, dc, g, clip, zoom, force, colour);
    }
}

void tforme_Interpolation::Zorid(Tdbbitmap* bitmap, Tdbbitmap* mask, double scale, TRect* clip, TRect* view) {
  if (!visible || !premiere() || !seconde()) return;
  // The ends are drawn as they are, with their own style, and the steps go over them.
  premiere()->Zorid(bitmap, mask, scale, clip, view);
  seconde()->Zorid(bitmap, mask, scale, clip, view);
  pour_chaque_etape(Rendu::zorid, check_sinusoidale,
                    [&](Tforme_dessin& s) { s.Zorid(bitmap, mask, scale, clip, view); });
}

void tforme_Interpolation::Zorid_dessine_point_controle(Tdbbitmap* bitmap, const TRect& clip, float scale) {
  // A failure is reported and goes no further, so the caller can carry on with its drawing.
  try {
    if (premiere()) premiere()->Zorid_dessine_point_controle(bitmap, clip, scale);
    if (seconde()) seconde()->Zorid_dessine_point_controle(bitmap, clip, scale);
  } catch (...) {
    Signaler_l_echec("Dessin des points de contrôle de l'interpolation");
  }
}

// ---- writers: N separate shapes

void tforme_Interpolation::Postscript_out(TPostScript* ps, std::int32_t number) {
  // Like the writers below, follows the linear law even when check_sinusoidale is set, and hands
  // the steps one by one to the path shape's own writer.
  pour_chaque_etape(Rendu::ecrivain, false, [&](Tforme_dessin& s) { s.Postscript_out(ps, number); });
}
void tforme_Interpolation::Postscript_out_xara(TPostScript* ps) {
  pour_chaque_etape(Rendu::ecrivain, false, [&](Tforme_dessin& s) { s.Postscript_out_xara(ps); });
}
void tforme_Interpolation::save_inkscape_svg(TInkscapeStream* svg) {
  pour_chaque_etape(Rendu::ecrivain, false, [&](Tforme_dessin& s) { s.save_inkscape_svg(svg); });
}
void tforme_Interpolation::Save_Processing_File(TProcessing_Stream* stream, Barre_Tempo* progress) {
  pour_chaque_etape(Rendu::ecrivain, false, [&](Tforme_dessin& s) { s.Save_Processing_File(stream, progress); });
}
void tforme_Interpolation::Save_VML(TStream* html, std::int32_t display_mode, std::int32_t writing_mode,
                                    std::int32_t tag_mode, Barre_Tempo* progress) {
  pour_chaque_etape(Rendu::ecrivain, false,
                    [&](Tforme_dessin& s) { s.Save_VML(html, display_mode, writing_mode, tag_mode, progress); });
}
void tforme_Interpolation::DXF_out(TDXF_File* dxf) {
  pour_chaque_etape(Rendu::ecrivain, false, [&](Tforme_dessin& s) { s.DXF_out(dxf); });
}
void tforme_Interpolation::Export_POV(TpovStream* pov) {
  pour_chaque_etape(Rendu::ecrivain, false, [&](Tforme_dessin& s) { s.Export_POV(pov); });
}
void tforme_Interpolation::Scribus_out(TStream_scribus* sc) {
  pour_chaque_etape(Rendu::ecrivain, false, [&](Tforme_dessin& s) { s.Scribus_out(sc); });
}

// ---- conversions

Tforme_dessin* tforme_Interpolation::Animer(std::int32_t k) {
  // Callers must expect null when an end is missing.
  if (!premiere() || !seconde()) return nullptr;
  calcul_des_effets();
  // A new shape for each call, which passes to the caller. k is not limited here: the range from 0
  // to nb_forme_intermediaire - 1 is for the caller to keep.
  auto* s = new Tforme_dessin(0, 0);
  style_initial(*s, Rendu::animer);
  const std::int32_t o = std::max(nb_forme_intermediaire - 1, 1);
  horloge_de_l_etape(bool_lumiere || bool_relief || bool_ombre || bool_gradian, false, k, o);
  construire_etape(*s, k, o, Rendu::animer, false);
  s->calcul();
  s->set_name("Différencier " + std::to_string(k));
  return s;
}

void tforme_Interpolation::Popup_differencier_interpolation(metalist* list) {
  if (!list || !premiere() || !seconde()) return;
  calcul_des_effets();
  const std::int32_t n = nb_forme_intermediaire, o = std::max(n - 1, 1);
  const bool effets = bool_lumiere || bool_relief || bool_ombre || bool_gradian;
  for (std::int32_t k = 0; k < std::max(n, 1); ++k) {
    horloge_de_l_etape(effets, false, k, o);
    // Each step needs a shape of its own because the list keeps the pointer, so the style is also
    // copied afresh every time.
    auto* s = new Tforme_dessin(0, 0);
    style_initial(*s, Rendu::differencier);
    // A single shape takes the linear law, as in pour_chaque_etape, so that it lies on the first
    // end.
    construire_etape(*s, k, o, Rendu::differencier, n >= 2 && check_sinusoidale);
    s->calcul();
    s->set_name("Origine interpolée " + std::to_string(k));
    list->insert(s);
  }
}
