// The path shape: creation, path building, close state, listing, copy,
// and the recomputation `calcul` with the flattening of the path into
// point arrays and the automatic mirror image.
//
// Sections: creation; path building; close state; listing and copy;
// recompute; flattening and the automatic mirror image.

#include "model/tforme_dessin.h"

#include <algorithm>  // max
#include <cstring>    // strcpy

#include "model/aplatissement.h"     // poly_courant, preparer_aplatissement, decoupage_des_lignes
#include "model/index_color.h"       // T_Col_point_couleur
#include "model/noeuds_symetrie.h"   // Ajoute_element_symetrie_vertical, _horizontale

namespace {

template <class K>
bool est(const node* n) {
  return n && typeid(*n) == typeid(K);
}

// A copy of a stop list, or nil.
std::unique_ptr<T_Col_point_couleur> copie_des_stops(const std::unique_ptr<T_Col_point_couleur>& l) {
  return l ? std::unique_ptr<T_Col_point_couleur>(l->recopie_cette_collection()) : nullptr;
}

}  // namespace

// ---- creation -----------------------------------------------------------------------------

Tforme_dessin_base::Tforme_dessin_base(std::int32_t x_, std::int32_t y_)
    : tforme_tab(x_, y_), x(x_), y(y_), elements(std::make_unique<elementlist>()) {
  elements->add_point_zero();
  std::strcpy(angle_cotation.logfont.lfFaceName, "Arial");
}

Tforme_dessin_base::~Tforme_dessin_base() = default;

Tforme_dessin::Tforme_dessin(std::int32_t x_, std::int32_t y_) : Tforme_dessin_base(x_, y_) {
  // A new shape carries the current dimension choice.
  get_cotation();
  cotation.boolean_tangente_activer = false;
  cotation.integer_tangente_diametre = 3;
  cotation.boolean_tangente_tiretet = -1;
  cotation.boolean_tangente_rondes = 0;
  cotation.boolean_tangente_demi_distance = 0;
  cotation.tangente_aleatoire = 0;
  cotation.couleur_de_la_tangente = 65280;
  cotation.angle_un_des_taquets = 90.0f;
  cotation.angle_dos_des_taquets = 90.0f;
}

Tforme_dessin* Tforme_dessin::Create_color(std::int32_t x, std::int32_t y, std::uint32_t colour) {
  auto* f = new Tforme_dessin(x, y);
  f->couleur_pinceau = colour;
  return f;
}

Tforme_dessin* Tforme_dessin::create_ellipse(std::int32_t x, std::int32_t y, std::int32_t r) {
  auto* f = new Tforme_dessin(x, y);
  f->elements->add_cercle(r);
  f->elements->add_poly();
  f->calcul();
  return f;
}

Tforme_dessin* Tforme_dessin::create_rectangle(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  auto* f = new Tforme_dessin(x, y);
  f->elements->add_ligne(w, 0);
  f->elements->add_ligne(w, h);
  f->elements->add_ligne(0, h);
  f->elements->add_ligne(0, 0);
  f->elements->add_poly();
  f->calcul();
  return f;
}

Tforme_dessin* Tforme_dessin::create_rectarond(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                                               std::int32_t r) {
  auto* f = new Tforme_dessin(x + r, y);
  elementlist& e = *f->elements;
  e.add_ligne(w, 0);
  e.insert(new QuarteNode(w + r, r));
  e.add_ligne(w + r, h);
  e.insert(new QuarteNode(w, h + r));
  e.add_ligne(0, h + r);
  e.insert(new QuarteNode(-r, h));
  e.add_ligne(-r, r);
  e.insert(new QuarteNode(0, 0));
  e.add_poly();
  f->calcul();
  return f;
}

std::int32_t Tforme_dessin::Getx() const {
  const TestNode* n = elements ? elements->noeud(0) : nullptr;
  return n ? x + n->x : x;
}

std::int32_t Tforme_dessin::Gety() const {
  const TestNode* n = elements ? elements->noeud(0) : nullptr;
  return n ? y + n->y : y;
}

// ---- path building ---------------------------------------------------------------------------

void Tforme_dessin::Add_poly() { elements->add_poly(); }

void Tforme_dessin::Add_spline(const TPoint& p) {
  if (elements) elements->add_spline(p.x, p.y);
}

void Tforme_dessin::Add_segment(const TPoint& p) {
  if (elements) elements->add_spline(std::int32_t(std::int64_t(p.x) - x), std::int32_t(std::int64_t(p.y) - y));
}

void Tforme_dessin::Add_point(const TPoint& p) {
  if (elements) elements->Add_un_point(p);
}

void Tforme_dessin::Flush() {
  while (elements->count() > 1) elements->atdelete(elements->count() - 1);
}

void Tforme_dessin::fermer_dessin() {
  if (!fermable()) return;
  elements->add_poly();
  calcul();
}

void Tforme_dessin::ouvrir_dessin(LongBool keep_visible) {
  if (!is_fermer() || elements->count() <= 1) return;
  if (!degrader.bool_sur_les_chemins) degrader.degrader = degra_nul;
  if (est<polyNode>(elements->at(elements->count() - 1))) elements->atdelete(elements->count() - 1);
  // An opened outline without a stroke would vanish.
  if (keep_visible && epaisseur == 0) epaisseur = 1;
  calcul();
}

// ---- close state -------------------------------------------------------------------------------

bool Tforme_dessin::is_fermer() { return elements && elements->is_fermer(); }
bool Tforme_dessin::is_assembler() const { return elements && elements->is_assembler(); }
bool Tforme_dessin::ouvrable() { return is_fermer() && !is_assembler(); }

bool Tforme_dessin::fermable() {
  if (!elements) return false;
  const std::int32_t n = elements->count();
  if (!is_fermer() && n > 2) return true;
  return n == 2 && (is_un_cercle() || is_un_diametre() || is_avec_des_ovales());
}

bool Tforme_dessin::deux_point_de_controle() const { return elements && elements->count() == 2; }

bool Tforme_dessin::une_ligne() const {
  if (!elements || elements->count() != 2) return false;
  const node* n = elements->at(1);
  return est<ligneNode>(n) || est<splineNode>(n) || est<QuadrasplineNode>(n) || est<BezierNode>(n);
}

bool Tforme_dessin::un_cercle() const { return elements && elements->count() == 2 && est<cercleNode>(elements->at(1)); }
bool Tforme_dessin::une_ellipse() const {
  return elements && elements->count() == 2 && est<ovalenode>(elements->at(1));
}
bool Tforme_dessin::un_cercle_remplit() const {
  return elements && elements->count() == 3 && est<cercleNode>(elements->at(1)) && est<polyNode>(elements->at(2));
}
bool Tforme_dessin::une_ellipse_remplit() const {
  return elements && elements->count() == 3 && est<ovalenode>(elements->at(1)) && est<polyNode>(elements->at(2));
}

bool Tforme_dessin::vide() { return !elements || elements->count() == 0 || Trectangle::vide(); }

// ---- listing and copy ------------------------------------------------------------------------

std::string Tforme_dessin::Listage() {
  const std::int32_t n = elements ? elements->count() : 0;
  return "Dessin:" + std::to_string(x) + ":" + std::to_string(y) + " >" + std::to_string(n) + " éléments " +
         (is_fermer() ? "Fermer" : "Ouvert") + " " + std::to_string(rect.left) + "," + std::to_string(rect.top) +
         "/" + std::to_string(rect.right) + "," + std::to_string(rect.bottom) + "; ";
}

void Tforme_dessin::Listage_Memo(std::uint16_t level, TStrings* memo) {
  node::Listage_Memo(level, memo);
  if (elements) elements->Listage_Memo(std::uint16_t(level + 1), memo);
}

node* Tforme_dessin::Clone() {
  auto* c = new Tforme_dessin(x, y);
  c->epaisseur = epaisseur;
  c->epaisseur_went = epaisseur_went;
  c->brush1 = brush1;
  c->brush2 = brush2;
  c->brush3 = brush3;
  c->couleur_pinceau = couleur_pinceau;
  c->degrader = degrader;
  // The shadow and relief records hold stop lists that the shape frees.
  delete c->rec_ombre.col_ombre;
  c->rec_ombre = rec_ombre;
  c->rec_ombre.col_ombre = rec_ombre.col_ombre ? rec_ombre.col_ombre->recopie_cette_collection() : nullptr;
  c->rec_hachure = rec_hachure;
  delete c->rec_relief.col_relief;
  c->rec_relief = rec_relief;
  c->rec_relief.col_relief = rec_relief.col_relief ? rec_relief.col_relief->recopie_cette_collection() : nullptr;
  c->rec_mirroir = rec_mirroir;
  c->rec_lumiere = rec_lumiere;
  c->rec_gradian = rec_gradian;
  c->rec_outline = rec_outline;
  c->rec_rayon = rec_rayon;
  c->rec_point_de_fuite = rec_point_de_fuite;
  c->elements->FreeAll();
  if (elements) elements->Foreach_Clone(c->elements.get());
  if (cocarde_liste) c->cocarde_liste = copie_des_stops(cocarde_liste);
  if (col_degra) c->col_degra = copie_des_stops(col_degra);
  // The multi-colour stroke: the copy owns a copy of the colour curve.
  c->Recopier_le_trait_multicolore(*this);
  c->cotation = cotation;
  c->valeur_mesuree = valeur_mesuree;
  c->prefixe_de_la_cote = prefixe_de_la_cote;
  c->calcul();
  return c;
}

// ---- recompute ---------------------------------------------------------------------------------

namespace {

// Whether the outline needs flattened point arrays.
bool besoin_de_tableaux(Tforme_dessin& f, bool deformation) {
  return deformation || !f.elements->que_des_lignes() || f.cotation.debut != 0 || f.cotation.fin != 0 ||
         f.rec_relief.activer || f.avec_bordure || f.rec_lumiere.activer || f.rec_mirroir.activer ||
         f.rec_rayon.activer || f.symetrie_vertical_auto || f.symetrie_horizontal_auto ||
         f.rec_hachure.activer_uno || f.rec_hachure.activer_dos || f.attrib_murette != 0 ||
         f.bool_indiquer_les_angles || f.degrader.bool_sur_les_chemins;
}

}  // namespace

void Tforme_dessin::calcul() {
  if (!elements) return;
  // A circle reads its node as a radius vector from the origin: the first
  // node must be there. The nested calcul finds it at (0, 0) and goes on.
  if (is_un_cercle()) {
    const TestNode* premier = elements->noeud(0);
    if (premier && (premier->x != 0 || premier->y != 0)) {
      detecter_et_modifier_le_centre_du_cercle_exorbiter();
      return;
    }
  }
  const bool deformation = is_deformation(is_def_calcul);
  decoupage_des_lignes = deformation;
  // A plain rotation is no deformation for the flattening (its lines need no
  // subdividing), but it too is applied to the point arrays: a path of lines
  // only would otherwise never turn.
  if (besoin_de_tableaux(*this, deformation || deforme->count() > 0)) {
    elements->Retirer_si_deux_poly_sont_succesif();
    Calcul_fermer();
    if (attrib_murette != 0) calcul_murette();
  } else {
    listtabpt.reset();
    // An emptied path has no box: it is taken at the origin rather than
    // offsetting the empty box's int32 limits.
    TRect r{0, 0, 0, 0};
    if (elements->count() > 0) elements->get_dimension_exterieur(r);
    const std::int64_t marge = std::max(epaisseur, epaisseur_went);
    // A path read from a damaged file can sit at the ends of the int32
    // range: the frame saturates there instead of overflowing.
    auto borne = [](std::int64_t v) {
      return std::int32_t(std::clamp<std::int64_t>(v, INT32_MIN + 1, INT32_MAX - 1));
    };
    rect = TRect{borne(std::int64_t(r.left) + x - marge), borne(std::int64_t(r.top) + y - marge),
                 borne(std::int64_t(r.right) + x + marge), borne(std::int64_t(r.bottom) + y + marge)};
    if (rect.right == rect.left) ++rect.right;
    if (rect.bottom == rect.top) ++rect.bottom;
    calcul_ombre();
    calcul_relief();
  }
  if (mode_tracer == TDM_Flecher) Calcul_Flecher();
  if (mode_tracer == TDM_Flecher_rigide) Calcul_Flecher_Rigide();
  tforme_tab::calcul();
  if (bool_indiquer_les_angles && listtabpt) {
    const T_forme_angle_cotation& a = angle_cotation;
    elements->Indiquer_les_angles(x, y, listtabpt.get(), a.distance, a.angle_des_fleches, a.logfont, a.degre, a.grade,
                                  a.couleur_cotation, a.couleur_des_textes_de_cotation);
    listtabpt->get_dimension_exterieur(rect);
  }
  if (!valeur_mesuree.empty() && cotation.debut == 0 && cotation.fin == 0) Poser_la_valeur_mesuree();
}

void Tforme_dessin::detecter_et_modifier_le_centre_du_cercle_exorbiter() {
  TestNode* premier = elements ? elements->noeud(0) : nullptr;
  if (!premier || (premier->x == 0 && premier->y == 0)) return;
  x += premier->x;
  y += premier->y;
  premier->x = 0;
  premier->y = 0;
  calcul();
}

// ---- flattening and the automatic mirror image --------------------------------------------------------

namespace {

// Appends to `path` the mirror image of its own nodes, retraced backwards
// from the last drawn node; before the final closing node when closed.
template <class Ajouter>
void ajouter_le_miroir(elementlist& path, bool vertical, Ajouter ajouter) {
  const bool ferme = path.is_fermer();
  elementlist miroir;
  const TestNode* suivant = nullptr;  // the node visited just before (its successor)
  std::int32_t axe = 0;
  for (std::int32_t i = path.count() - 1; i >= 0; --i) {
    TestNode* n = path.noeud(i);
    if (!n) continue;
    if (!suivant) {
      if (est<polyNode>(n)) continue;
      axe = vertical ? n->y : n->x;
    } else {
      ajouter(n, suivant, axe, &miroir);
    }
    suivant = n;
  }
  for (std::int32_t i = 0; i < miroir.count(); ++i) {
    node* copie = miroir.at(i)->Clone();
    if (ferme)
      path.atinsert(path.count() - 1, copie);
    else
      path.insert(copie);
  }
}

}  // namespace

void Tforme_dessin::Calcul_fermer() {
  if (listtabpt)
    listtabpt->DeleteAll();
  else
    listtabpt = std::make_unique<o_listtabpt>();
  if (elements->count() < 2) {
    rect = TRect{x, y, x, y};
  } else if (poly_courant) {
    const std::int32_t n = elements->count();
    const bool ferme = elements->is_fermer();
    if (symetrie_vertical_auto) ajouter_le_miroir(*elements, true, Ajoute_element_symetrie_vertical);
    if (symetrie_horizontal_auto) ajouter_le_miroir(*elements, false, Ajoute_element_symetrie_horizontale);
    preparer_aplatissement(x, y);
    elements->Affiche();
    terminer_aplatissement();
    if (poly_courant->Npt > 0)
      listtabpt->ajoute(std::uint16_t(poly_courant->Npt), std::uint16_t(poly_courant->nw), poly_courant->tab,
                        poly_courant->tabw);
    if (symetrie_vertical_auto || symetrie_horizontal_auto) {
      const std::int32_t garder = ferme ? n - 1 : n;
      while (elements->count() > garder) elements->atdelete(elements->count() - 1);
      if (ferme) elements->add_poly();
    }
  }
  if (cotation.debut != 0 || cotation.fin != 0) Calcul_cotation();
}
