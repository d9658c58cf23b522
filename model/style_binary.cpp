// The style record in the native binary form (".bio", undo snapshots): a
// flat run of tag/value records written into the target node the document
// writer passes down. The binary reader expects exactly this order and
// these tags, including the few oddities kept for old files (6055 between
// 6032 and 6033, `espacement` twice, 8218 shared with the texture writer).
// The fields take their tags and order from the table of fields
// (model/style_champs.cpp); the effects' switches, the gradient's kind and
// the lists are written here.

#include <algorithm>  // stable_sort
#include <array>
#include <cstring>    // strnlen
#include <string>
#include <vector>

#include "model/index_color.h"        // T_Col_point_couleur, T_Col_ligne_epaisseur
#include "model/style_champs.h"       // the effect fields' tags
#include "model/style_marqueur.h"     // TStyle_marqueur
#include "model/tforme_color.h"
#include "model/var_nom_qualite.h"  // Tvar_nom_qualite

namespace {

void entier(node* t, std::int32_t tag, std::int64_t v) { t->Export_ato_binaire_integer(tag, std::int32_t(v)); }
void drapeau(node* t, std::int32_t tag, std::int64_t v) { t->Export_ato_binaire_bool(tag, v != 0); }
template <std::size_t N>
std::string texte_court(const char (&buffer)[N]) {
  return std::string(buffer, strnlen(buffer, sizeof buffer));
}

void couleur(node* t, std::int32_t tag, std::uint32_t c) { t->Export_ato_binaire_couleur(tag, std::int32_t(c)); }

// A record of a field at its rank; a field with two records has two.
struct Place {
  std::int32_t rang, tag;
  const Champ_de_style* champ;
};

const std::vector<Place>& places_du_bloc(Bloc_de_style bloc) {
  static const auto places = [] {
    std::array<std::vector<Place>, kBlocs_de_style> p;
    for (std::size_t b = 0; b < p.size(); ++b) {
      for (const Champ_de_style* c : champs_du_bloc(Format_de_style::bio, Bloc_de_style(b))) {
        p[b].push_back({c->bio.rang, c->bio.tag, c});
        if (c->bio.tag_bis != 0) p[b].push_back({c->bio.rang_bis, c->bio.tag_bis, c});
      }
      std::stable_sort(p[b].begin(), p[b].end(), [](const Place& x, const Place& y) { return x.rang < y.rang; });
    }
    return p;
  }();
  return places[std::size_t(bloc)];
}

// The records of a block's fields, from the table of fields.
void enregistrements_des_champs(node* t, const tforme_color& f, Bloc_de_style bloc, Partie_du_bloc partie) {
  for (const Place& p : places_du_bloc(bloc)) {
    if (!dans_la_partie(p.rang, partie)) continue;
    if (p.champ->sorte == Sorte_de_champ::texte) {
      t->Export_ato_binaire_string(p.tag, p.champ->lire_texte(f));
      continue;
    }
    const std::int64_t v = p.champ->lire(f);
    switch (p.champ->sorte) {
      case Sorte_de_champ::entier: entier(t, p.tag, v); break;
      case Sorte_de_champ::drapeau: drapeau(t, p.tag, v); break;
      case Sorte_de_champ::couleur: couleur(t, p.tag, std::uint32_t(v)); break;
      case Sorte_de_champ::texte: break;
    }
  }
}

}  // namespace

void tforme_color::Export_ato_binaire(node* t) {
  if (t == nullptr) return;
  enregistrements_des_champs(t, *this, Bloc_de_style::tete, kTete_bio_avant_les_marqueurs);
  if (liste_marqueur) {
    for (std::int32_t i = 0; i < liste_marqueur->count(); ++i) {
      auto* m = dynamic_cast<TStyle_marqueur*>(liste_marqueur->at(i));
      if (m == nullptr) continue;
      entier(t, 6007, m->counter);
      entier(t, 6008, m->couleur_vecteur);
      entier(t, 6009, m->longeur_vecteur);
      entier(t, 6010, m->Case_fermer_le_triangle);
      entier(t, 6011, m->switch_marqueur);
    }
  }
  enregistrements_des_champs(t, *this, Bloc_de_style::tete, kTete_bio_avant_le_degrade);

  const Trec_degra& d = degrader;
  entier(t, 6028, d.degrader);
  // The fields ranked before the "stops" are written only for a gradient.
  if (d.degrader != degra_nul)
    enregistrements_des_champs(t, *this, Bloc_de_style::degrade, kAvant_les_arrets);
  enregistrements_des_champs(t, *this, Bloc_de_style::degrade, kApres_les_arrets);
  enregistrements_des_champs(t, *this, Bloc_de_style::tete, kTete_bio_avant_les_effets);

  const Trec_Ombre& o = rec_ombre;
  if (o.activer != 0) {
    entier(t, 81, 1);
    enregistrements_des_champs(t, *this, Bloc_de_style::ombre, kAvant_les_arrets);
    if (o.col_ombre != nullptr) o.col_ombre->Export_ato_binaire(t, 8190);
    enregistrements_des_champs(t, *this, Bloc_de_style::ombre, kApres_les_arrets);
  }

  const Trec_Relief& r = rec_relief;
  if (r.activer != 0) {
    entier(t, 82, 2);
    enregistrements_des_champs(t, *this, Bloc_de_style::relief, kAvant_les_arrets);
    if (r.col_relief != nullptr) r.col_relief->Export_ato_binaire(t, 8200);
    enregistrements_des_champs(t, *this, Bloc_de_style::relief, kApres_les_arrets);
  }

  const TRec_lumiere& l = rec_lumiere;
  if (l.activer != 0) {
    entier(t, 83, 3);
    enregistrements_des_champs(t, *this, Bloc_de_style::lumiere, kToutes);
  }

  const Trec_hachure& h = rec_hachure;
  const bool hachures = h.activer_uno != 0 || h.activer_dos != 0;
  entier(t, 84, hachures ? 4 : 0);
  if (hachures) enregistrements_des_champs(t, *this, Bloc_de_style::hachure, kToutes);

  entier(t, 85, rec_gradian.activer != 0 ? 1 : 0);

  if (rec_mirroir.activer != 0) {
    entier(t, 86, 1);
    enregistrements_des_champs(t, *this, Bloc_de_style::mirroir, kToutes);
  }

  const TRec_Rayon& y = rec_rayon;
  if (y.activer != 0) {
    entier(t, 87, 1);
    enregistrements_des_champs(t, *this, Bloc_de_style::rayon, kToutes);
  }

  entier(t, 88, rec_motif_plume.activer ? 1 : 0);
  entier(t, 89, col_degra ? col_degra->Count() : 0);
  if (col_degra) col_degra->Export_ato_binaire(t, 890);

  entier(t, 90, plein_et_delier ? 1 : 0);
  if (plein_et_delier) {
    entier(t, 900, plein_et_delier->Count());
    for (std::int32_t i = 0; i < plein_et_delier->Count(); ++i)
      if (const T_index_epaisseur* w = plein_et_delier->stop(i)) {
        entier(t, 901, w->epaisseur);
        entier(t, 902, w->pos);
      }
  }

  if (rec_gradian.activer != 0) {
    entier(t, 91, 1);
    enregistrements_des_champs(t, *this, Bloc_de_style::gradian, kToutes);
  }

  // The outline has no switch record: its first field's record turns it on.
  if (rec_outline.activer != 0)
    enregistrements_des_champs(t, *this, Bloc_de_style::contour, kToutes);

  const Trec_point_de_fuite& p = rec_point_de_fuite;
  if (p.activer != 0) {
    entier(t, 3010, 1);
    enregistrements_des_champs(t, *this, Bloc_de_style::projection, kToutes);
  }

  // Every variable is written as a plain group: the binary form has no
  // record for the kind, and dropping the label, number and date
  // variables (what the library creates) would lose them at every undo.
  // The reader makes a plain variable of each group.
  if (ses_variables) {
    for (std::int32_t i = 0; i < ses_variables->count(); ++i) {
      auto* v = dynamic_cast<Tvar_nom_qualite*>(ses_variables->at(i));
      if (v == nullptr) continue;
      t->Export_ato_binaire_string(3024, texte_court(v->nom));
      t->Export_ato_binaire_string(3025, texte_court(v->qualite));
      couleur(t, 3026, v->couleur);
      t->Export_ato_binaire_string(3027, texte_court(v->nom_de_la_texture));
    }
  }

  enregistrements_des_champs(t, *this, Bloc_de_style::tete, kTete_bio_fin);
}

void tforme_color::Export_ato_binaire_texture(node* t) {
  if (t == nullptr) return;
  t->Export_ato_binaire_string(8218, texture);
  entier(t, 8219, texture_offset.x);
  entier(t, 8220, texture_offset.y);
  entier(t, 8221, texture_scale.x);
  entier(t, 8222, texture_scale.y);
}
