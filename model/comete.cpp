// The comet shape: parameters exchanged with the current settings, the
// spray drawn at every recompute, its moves and resizes, its native block.

#include "model/comete.h"

#include <cmath>   // cos, sin
#include <string>
#include <numbers>  // std::numbers::pi

#include "foundation/interpolation.h"  // IN_Between
#include "foundation/pascal_math.h"    // pas_round
#include "framework/progress_bar.h"    // Barre_Tempo
#include "model/aplatissement.h"       // poly_courant
#include "model/font_ob2_bouts.h"      // genere_dessin_cercle ...
#include "model/points.h"              // TDPoint, un_resize
#include "model/tool_defaults.h"       // ppr.Rec_comete
#include "model/vml_writers.h"         // TMDAI_vml
#include "platform/vcl/streams.h"      // TMemoryStream

namespace {


std::int32_t twips(std::int32_t dixiemes) { return rnd(dixiemes * 1440.0 / 254.0); }
std::int32_t dixiemes(std::int32_t t) { return rnd(t * 254.0 / 1440.0); }
// The scatter of a comet's dots draws from a sequence of its own, seeded
// for each point of the comet from that point's place relative to the first
// and its rank: the same comet computes the same dots, so that an undo, a
// reopening or a copy shows the dots that were drawn (a draw from the shared
// generator gave other dots at every computation), and the dots of the
// points already placed stay where they are as the tool adds points or the
// comet moves. The same 32-bit congruential step as the shared generator.
thread_local std::uint32_t graine_du_tirage = 0;
void semer(std::int32_t rang, std::int32_t dx, std::int32_t dy) {
  std::uint32_t g = 0x2545F491u;
  for (std::int32_t v : {rang, dx, dy}) g = (g ^ std::uint32_t(v)) * 0x01000193u;
  graine_du_tirage = g;
}
std::int32_t hasard(std::int32_t m) {
  graine_du_tirage = graine_du_tirage * 0x08088405u + 1u;
  return m <= 0 ? 0 : std::int32_t((std::uint64_t(graine_du_tirage) * std::uint64_t(m)) >> 32);
}
std::string b(bool v) { return v ? "1" : "0"; }

}  // namespace

Tforme_comete::Tforme_comete() : tforme_tab(0, 0), col_point(std::make_unique<metalist>()) {
  getset_comete(true);
  epaisseur = 0;
  bool_close_the_dot = false;
}

Tforme_comete::Tforme_comete(const Tforme_comete& other)
    : tforme_tab(other),
      col_point(std::make_unique<metalist>()),
      rec_forme_comete(other.rec_forme_comete),
      bool_close_the_dot(other.bool_close_the_dot) {
  if (other.col_point)
    for (std::int32_t i = 0; i < other.col_point->count(); ++i)
      if (auto* p = dynamic_cast<TDPoint*>(other.col_point->at(i))) col_point->insert(new TDPoint(p->x, p->y));
}

Tforme_comete::~Tforme_comete() = default;

void Tforme_comete::getset_comete(bool take) {
  Trec_Comete& c = ppr.Rec_comete;
  Trec_forme_comete& r = rec_forme_comete;
  if (take) {
    r.forme_point = c.radio_cercle     ? TDFCom_cercle
                    : c.radio_Triangle ? TDFCom_Triangle
                    : c.radio_Losange  ? TDFCom_Losange
                    : c.radio_Carre    ? TDFCom_Carre
                                       : TDFCom_multi;
    r.progress_angle_libre = c.check_angle_libre != 0;
    r.progress_valide = c.check_valide != 0;
    r.rayon_debut = twips(c.RayonComete1);
    r.rayon_fin = twips(c.RayonComete2);
    r.nb_debut = c.NB1;
    r.nb_fin = c.NB2;
    r.rayon_element_debut = twips(c.RayonPoint1);
    r.rayon_element_fin = twips(c.RayonPoint2);
    calcul();
    return;
  }
  c = Trec_Comete{};
  switch (r.forme_point) {
    case TDFCom_cercle: c.radio_cercle = -1; break;
    case TDFCom_Triangle: c.radio_Triangle = -1; break;
    case TDFCom_Losange: c.radio_Losange = -1; break;
    case TDFCom_Carre: c.radio_Carre = -1; break;
    default: c.radio_multiple = -1; break;
  }
  c.check_angle_libre = r.progress_angle_libre ? -1 : 0;
  c.check_valide = r.progress_valide ? -1 : 0;
  c.RayonComete1 = dixiemes(r.rayon_debut);
  c.RayonComete2 = dixiemes(r.rayon_fin);
  c.RayonPoint1 = dixiemes(r.rayon_element_debut);
  c.RayonPoint2 = dixiemes(r.rayon_element_fin);
  c.NB1 = r.nb_debut;
  c.NB2 = r.nb_fin;
}

void Tforme_comete::dessine_comete_element(const TPoint& p, std::int32_t size) {
  if (!poly_courant || !listtabpt) return;
  const TDFCom avant = rec_forme_comete.forme_point;
  TDFCom forme = avant;
  if (forme == TDFCom_multi) forme = TDFCom(hasard(4));
  const double theta = rec_forme_comete.progress_angle_libre ? hasard(1000) * std::numbers::pi / 500.0 : 0.0;
  switch (forme) {
    case TDFCom_cercle: genere_dessin_cercle(p, size, bool_close_the_dot); break;
    case TDFCom_Triangle: genere_dessin_triangle(p, size, theta); break;
    case TDFCom_Losange: genere_dessin_losange(p, size, theta); break;
    default: genere_dessin_carre(p, size, theta); break;
  }
  o_poly& b = *poly_courant;
  b.nw = bool_close_the_dot ? 1 : 0;
  if (b.tabw) b.tabw[0] = b.Npt;
  listtabpt->ajoute(std::uint16_t(b.Npt), std::uint16_t(b.nw), b.tab, b.tabw);
  rec_forme_comete.forme_point = avant;
}

void Tforme_comete::calcul() {
  if (listtabpt) listtabpt->DeleteAll();
  else listtabpt = std::make_unique<o_listtabpt>();
  if (poly_courant && poly_courant->tab && col_point) {
    const Trec_forme_comete r = rec_forme_comete;
    auto gerbe = [&](const TDPoint& p, std::int32_t rayon, std::int32_t nombre, std::int32_t taille) {
      for (std::int32_t i = 0; i < nombre; ++i) {
        const std::int32_t d = hasard(rayon);
        const double a = hasard(1000) * std::numbers::pi / 500.0;
        dessine_comete_element(TPoint{p.x + rnd(d * std::cos(a)), p.y + rnd(d * std::sin(a))}, taille);
      }
    };
    const std::int32_t n = col_point->count();
    std::int32_t k = 1;
    const TDPoint* premier = nullptr;
    for (std::int32_t i = 0; i < n; ++i) {
      auto* p = dynamic_cast<TDPoint*>(col_point->at(i));
      if (!p) continue;
      if (premier == nullptr) premier = p;
      semer(i, p->x - premier->x, p->y - premier->y);
      if (!r.progress_valide) {
        gerbe(*p, r.rayon_debut, r.nb_debut, r.rayon_element_debut);
      } else {
        gerbe(*p, IN_Between(r.rayon_debut, r.rayon_fin, k, n), IN_Between(r.nb_debut, r.nb_fin, k, n),
              IN_Between(r.rayon_element_debut, r.rayon_element_fin, k, n));
        ++k;
      }
    }
  }
  tforme_tab::calcul();
}

void Tforme_comete::deplace(std::int32_t dx, std::int32_t dy) {
  const TRect cadre = rect;
  tforme_tab::deplace(dx, dy);
  // A comet without dots keeps its frame, which no computation rebuilds:
  // moved, it would not be the one it has once read again (an undo).
  if (!listtabpt || listtabpt->count() == 0) rect = cadre;
  if (!col_point) return;
  for (std::int32_t i = 0; i < col_point->count(); ++i)
    if (auto* p = dynamic_cast<TDPoint*>(col_point->at(i))) {
      p->x += dx;
      p->y += dy;
    }
}

bool Tforme_comete::Is_selection(const TPoint& p, double& distance) {
  if (tforme_tab::Is_selection(p, distance)) return true;
  return listtabpt && listtabpt->sur(p, this);
}

void Tforme_comete::resize(const tresize& r) {
  TForme::resize(r);
  if (col_point)
    for (std::int32_t i = 0; i < col_point->count(); ++i)
      if (auto* p = dynamic_cast<TDPoint*>(col_point->at(i))) un_resize(p->x, p->y, r);
  const double f = (r.pourx + r.poury) / 2;
  auto resize_pour = [f](std::int32_t& v) { v = rnd(v * f); };
  resize_pour(rec_forme_comete.rayon_debut);
  resize_pour(rec_forme_comete.rayon_fin);
  resize_pour(rec_forme_comete.rayon_element_debut);
  resize_pour(rec_forme_comete.rayon_element_fin);
  calcul();
}

bool Tforme_comete::vide() {
  if (col_point)
    for (std::int32_t i = 0; i < col_point->count(); ++i)
      if (col_point->at(i) != nullptr) return false;
  return true;
}

void Tforme_comete::Export_ato(TStream* stream, bool& flag, HWND window) {
  auto ligne = [stream](const std::string& t) { write_crlf_line(stream, t); };
  ligne("comete{");
  if (col_point)
    for (std::int32_t i = 0; i < col_point->count(); ++i)
      if (auto* p = dynamic_cast<TDPoint*>(col_point->at(i))) {
        ligne("point_x=" + std::to_string(p->x));
        ligne("point_y=" + std::to_string(p->y));
      }
  const Trec_forme_comete& r = rec_forme_comete;
  ligne("close=" + b(bool_close_the_dot));
  ligne("forme_point=" + std::to_string(int(r.forme_point)));
  ligne("free_angle=" + b(r.progress_angle_libre));
  ligne("progress=" + b(r.progress_valide));
  ligne("star_ray=" + std::to_string(r.rayon_debut));
  ligne("end_ray=" + std::to_string(r.rayon_fin));
  ligne("number_start=" + std::to_string(r.nb_debut));
  ligne("number_end=" + std::to_string(r.nb_fin));
  ligne("element_start=" + std::to_string(r.rayon_element_debut));
  ligne("element_end=" + std::to_string(r.rayon_element_fin));
  Export_ato_Color(stream);
  tforme_tab::Export_ato_du_tableau(stream, flag, window);
  ligne("}");
}

void Tforme_comete::Export_ato_binaire(node* target) {
  if (target == nullptr) return;
  TMemoryStream texte;
  bool flag = false;
  Export_ato(&texte, flag, nullptr);
  const auto* octets = static_cast<const unsigned char*>(texte.Memory());
  const std::int32_t n = std::int32_t(texte.Size());
  // The bytes are already the file's Windows-1252 text: they go one record
  // each, as the string records do, without a second conversion.
  target->Export_ato_binaire_integer(2600, 1);
  target->Export_ato_binaire_integer(2601, n);
  for (std::int32_t i = 0; i < n; ++i) target->Export_ato_binaire_integer(2601, octets[i]);
}

void Tforme_comete::Save_VML(TStream* html, std::int32_t display_mode, std::int32_t, std::int32_t,
                             Barre_Tempo* progress) {
  if (progress) progress->augmente();
  if (display_mode == TMDAI_vml) _Save_VML(html, true);
}
