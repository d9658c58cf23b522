// The style blocks of the native text form: fill gradient, line gradient,
// pen motif, shadow, mirror, relief, rays, projection, light, hatching and
// outline border, each into its record of the element's style; and the
// style's first lines, which the element kinds' readers hand over.

#include <array>
#include <charconv>  // from_chars
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/relation.h"    // _10mm_to_log_pouce
#include "io/imporato_p.h"
#include "foundation/ligne_courante.h"
#include "model/index_color.h"      // T_Col_point_couleur, T_index_color
#include "model/style_champs.h"     // the fields' keys
#include "model/style_marqueur.h"   // TStyle_marqueur
#include "model/tforme_color.h"     // tforme_color and its records
#include "model/var_nom_qualite.h"  // Tvar_nom_qualite and its kinds
#include "model/wformes.h"          // TForme

namespace {

// Reads the current line into the field of `bloc` (among the ranks of
// `partie`) whose key starts it and returns that field, or nullptr. When
// several keys start the line the longest wins ("Roue de paon bordure"
// over "Roue de paon"). A block with bare colour lines counts them in
// `rgb_lus`.
// A key a field is read by: its first spelling, another one, or the one
// that turns it off.
struct Essai {
  const Champ_de_style* champ;
  std::string_view cle;
  bool allume;
};

// The keys of a block's fields (the bare colour lines aside) in the table's
// order, which is the order the writer writes them; by their first letter
// in upper case (each list in that order: a line is compared only with the
// keys that can start it); and for each key, the others one of which is
// the start of the other (letter case ignored): the only keys that can
// start a line along with it.
struct Essais_du_bloc {
  std::vector<Essai> tous;
  std::array<std::vector<std::uint16_t>, 256> par_lettre;
  std::vector<std::vector<std::uint16_t>> lies;
};

bool debut_de(std::string_view court, std::string_view long_) {
  using ligne_courante_detail::majuscule;
  if (court.size() > long_.size()) return false;
  for (std::size_t i = 0; i < court.size(); ++i)
    if (majuscule(court[i]) != majuscule(long_[i])) return false;
  return true;
}

const Essais_du_bloc& essais_du_bloc(Bloc_de_style bloc) {
  static const auto tables = [] {
    std::array<Essais_du_bloc, kBlocs_de_style> t;
    for (std::size_t b = 0; b < kBlocs_de_style; ++b) {
      Essais_du_bloc& e = t[b];
      for (const Champ_de_style* c : champs_du_bloc(Format_de_style::ato, Bloc_de_style(b))) {
        const Cle_ato& a = c->ato;
        if (a.forme == Forme_ato::rgb_suivant) continue;
        auto ajouter = [&](const char* cle, bool on) {
          if (cle == nullptr || *cle == '\0') return;  // an empty key starts no line
          e.par_lettre[static_cast<unsigned char>(ligne_courante_detail::majuscule(cle[0]))].push_back(
              std::uint16_t(e.tous.size()));
          e.tous.push_back({c, cle, on});
        };
        ajouter(a.lu != nullptr ? a.lu : a.cle, true);
        ajouter(a.lu_aussi, true);
        if (a.forme == Forme_ato::alternative) ajouter(a.cle_si_non, false);
      }
      e.lies.resize(e.tous.size());
      for (std::size_t i = 0; i < e.tous.size(); ++i)
        for (std::size_t j = 0; j < e.tous.size(); ++j)
          if (i != j && (debut_de(e.tous[i].cle, e.tous[j].cle) || debut_de(e.tous[j].cle, e.tous[i].cle)))
            e.lies[i].push_back(std::uint16_t(j));
    }
    return t;
  }();
  return tables[std::size_t(bloc)];
}

// Whether key k of the block starts the current line within `partie`.
bool essai_vaut(const Essais_du_bloc& e, std::size_t k, Partie_du_bloc partie) {
  return dans_la_partie(e.tous[k].champ->ato.rang, partie) && line_contain(e.tous[k].cle);
}

// The key that reads the current line, given key k that starts it: the
// longest of those that start it, the first of two alike (the keys that
// start one line start one another).
std::size_t meilleur_essai(const Essais_du_bloc& e, std::size_t k, Partie_du_bloc partie) {
  for (const std::uint16_t r : e.lies[k]) {
    const std::size_t n = e.tous[r].cle.size(), m = e.tous[k].cle.size();
    if ((n > m || (n == m && r < k)) && essai_vaut(e, r, partie)) k = r;
  }
  return k;
}

const Champ_de_style* champ_lu(tforme_color& s, Bloc_de_style bloc, std::size_t* rgb_lus = nullptr,
                               Partie_du_bloc partie = kToutes) {
  const Champ_de_style* trouve = nullptr;
  bool allume = true;
  if (!ligne_courante.empty()) {
    const Essais_du_bloc& e = essais_du_bloc(bloc);
    // The lines come in the table's order: the two keys after the last one
    // read are tried first, and only when neither starts the line are all
    // those of its first letter.
    thread_local std::array<std::size_t, kBlocs_de_style> suivant{};
    std::size_t& prochain = suivant[std::size_t(bloc)];
    std::size_t k = e.tous.size();
    for (std::size_t j = prochain; j < prochain + 2 && j < e.tous.size(); ++j)
      if (essai_vaut(e, j, partie)) {
        k = meilleur_essai(e, j, partie);
        break;
      }
    if (k == e.tous.size()) {
      const unsigned char premiere = static_cast<unsigned char>(ligne_courante_detail::majuscule(ligne_courante[0]));
      for (const std::uint16_t j : e.par_lettre[premiere])
        if (essai_vaut(e, j, partie)) {
          k = meilleur_essai(e, j, partie);
          break;
        }
    }
    if (k < e.tous.size()) {
      trouve = e.tous[k].champ;
      allume = e.tous[k].allume;
      prochain = k + 1;
    }
  }
  if (trouve == nullptr && rgb_lus != nullptr) {
    // The n-th bare colour line goes to the n-th such field, any further
    // one to the last.
    std::size_t n = 0;
    for (const Champ_de_style* c : champs_du_bloc(Format_de_style::ato, bloc))
      if (c->ato.forme == Forme_ato::rgb_suivant && line_contain(c->ato.cle) && n++ <= *rgb_lus) trouve = c;
    if (trouve == nullptr) return nullptr;
    ++*rgb_lus;
    trouve->poser(s, std::int64_t(extract_RGB()));
    return trouve;
  }
  if (trouve == nullptr) return nullptr;
  if (trouve->sorte == Sorte_de_champ::texte) {
    trouve->poser_texte(s, trouve->ato.forme == Forme_ato::guillemets ? decode_name(ligne_courante) : decode_string());
    return trouve;
  }
  std::int64_t v = -1;  // a key alone (presence, choice) turns its switch on
  if (trouve->ato.forme == Forme_ato::alternative)
    v = allume ? -1 : 0;
  else if (trouve->ato.forme == Forme_ato::egal && trouve->sorte == Sorte_de_champ::couleur)
    v = std::int64_t(trouve->ato.regle == Regle_de_lecture::rgb_ou_entier ? extract_RGB_ou_entier() : extract_RGB());
  else if (trouve->ato.forme == Forme_ato::egal)
    v = valeur_lue(*trouve, trouve->ato.regle, borne_comme_une_coordonnee(*trouve) ? extract_integer() : extract_integer_32_bits());
  trouve->poser(s, v);
  return trouve;
}

// The colour stops of one block: the first stop replaces the list's stops.
class Arrets {
 public:
  Arrets(T_Col_point_couleur*& liste, bool zero_une_fois, bool effacer_la_position)
      : liste_(&liste), zero_une_fois_(zero_une_fois), effacer_(effacer_la_position) {}
  Arrets(std::unique_ptr<T_Col_point_couleur>& liste, bool zero_une_fois, bool effacer_la_position)
      : unique_(&liste), zero_une_fois_(zero_une_fois), effacer_(effacer_la_position) {}

  // The stop list this block replaces is the one the element's gradient
  // block has just read, which this block (rays, stroke gradient) repeats
  // without its transparencies: a stop read at the same place with the
  // same position and colour keeps the transparency read there.
  void reprendre_les_transparences() { reprendre_ = true; }

  void position() {
    position_ = extract_integer();
    position_lue_ = true;
  }
  // An "RGB" line; `lire_d_abord`: the colour is read even when the stop is refused.
  void couleur(bool lire_d_abord = true) {
    if (lire_d_abord || accepte()) {
      const COLORREF c = extract_RGB();
      if (!accepte()) return;
      ajouter(c);
    }
  }
  // A "trans" line. The writer puts it between its stop's "pos" and "RGB"
  // lines: it then belongs to the stop that comes. Older files put it
  // after its "RGB" line (no "pos" since): it then belongs to the stop just
  // added. Either way later stops of the block take it too, as they always
  // did.
  void transparence() {
    transparence_ = extract_integer();
    if (dernier_ && !position_lue_) dernier_->transparent = transparence_;
  }

 private:
  bool accepte() const {
    if (position_ == kPas_de_valeur || fini_) return false;
    if (position_ == 0 && zero_une_fois_ && zero_vu_) return false;
    return true;
  }
  T_Col_point_couleur* liste() {
    if (unique_) {
      if (!*unique_) *unique_ = std::make_unique<T_Col_point_couleur>();
      return unique_->get();
    }
    if (*liste_ == nullptr) *liste_ = new T_Col_point_couleur;
    return *liste_;
  }
  void ajouter(COLORREF c) {
    T_Col_point_couleur* l = liste();
    if (!vide_) {
      if (reprendre_)
        for (std::int32_t i = 0; i < l->Count(); ++i)
          if (const T_index_color* s = l->stop(i)) avant_.push_back(*s);
      l->Clear();
      vide_ = true;
    }
    std::int32_t t = transparence_;
    const std::size_t rang = std::size_t(l->Count());
    if (t == kPas_de_valeur && rang < avant_.size() && avant_[rang].pos == position_ && avant_[rang].color == c)
      t = avant_[rang].transparent;
    auto* s = t == kPas_de_valeur ? new T_index_color(position_, c, true) : new T_index_color(position_, c, t, true);
    l->insert(s);
    dernier_ = s;
    position_lue_ = false;
    if (position_ == 0) zero_vu_ = true;
    if (position_ == 1000) fini_ = true;
    if (effacer_) position_ = kPas_de_valeur;
  }

  struct Arret_avant {
    std::int32_t pos, transparent;
    std::uint32_t color;
    Arret_avant(const T_index_color& s) : pos(s.pos), transparent(s.transparent), color(s.color) {}
  };

  T_Col_point_couleur** liste_ = nullptr;
  std::unique_ptr<T_Col_point_couleur>* unique_ = nullptr;
  bool zero_une_fois_, effacer_;
  std::int32_t position_ = kPas_de_valeur;
  std::int32_t transparence_ = kPas_de_valeur;
  bool vide_ = false, zero_vu_ = false, fini_ = false;
  bool position_lue_ = false;  // a "pos" line since the last stop added
  bool reprendre_ = false;
  std::vector<Arret_avant> avant_;
  T_index_color* dernier_ = nullptr;
};

// Reads lines until "}" (true) or "*EOF" (false), handing each to `cle`.
template <typename F>
bool lignes_du_bloc(Tlecture_ato& l, F cle, bool fin_prefixe = false) {
  while (true) {
    lire_ligne_courante(l);
    if (ligne_courante == "*EOF") return false;
    if (fin_prefixe ? (!ligne_courante.empty() && ligne_courante[0] == '}') : ligne_courante == "}") return true;
    if (cle()) return true;
  }
}

bool lecture_gradiant(Tlecture_ato& l, tforme_color& s, std::int32_t version) {
  Trec_degra& d = s.degrader;
  if (line_contain("gradiant type=circle_strobo")) d.degrader = degra_circulaire_strobo;
  else if (line_contain("gradiant type=circle")) d.degrader = degra_circulaire;
  else if (line_contain("gradiant type=parallele")) d.degrader = degra_parallele;
  else if (line_contain("gradiant type=square_strobo")) d.degrader = degra_carre_strobo;
  else if (line_contain("gradiant type=square")) d.degrader = degra_carre;
  else if (line_contain("gradiant type=two_plot")) d.degrader = degra_deux_point;
  d.centrex = 50;
  d.centrey = 50;
  d.pas = _10mm_to_log_pouce(50);
  d.pas_variable = 0;
  d.check_hls = false;
  Arrets arrets(s.col_degra, true, true);
  const bool fini = lignes_du_bloc(
      l,
      [&]() {
        if (const Champ_de_style* c = champ_lu(s, Bloc_de_style::degrade))
          // The colour-model line closes the block of a version 3 file.
          return c->ato.forme == Forme_ato::alternative && version == 3;
        if (line_contain("pos")) arrets.position();
        else if (line_contain("trans")) arrets.transparence();
        else if (line_contain("RGB")) arrets.couleur();
        return false;
      },
      true);
  l.arrets_du_degrade = s.col_degra.get();
  return fini;
}

// The stops of a block that repeats the gradient's list (rays, stroke
// gradient) without its transparencies.
Arrets arrets_repetes(Tlecture_ato& l, tforme_color& s) {
  Arrets arrets(s.col_degra, true, false);
  if (l.arrets_du_degrade != nullptr && l.arrets_du_degrade == s.col_degra.get()) arrets.reprendre_les_transparences();
  return arrets;
}

// Each effect block's reader: true when the block ended with its "}",
// which turns the effect on; false at "*EOF", the effect left off.
bool active_a_la_fin(bool fini, LongBool& activer) {
  if (fini) activer = -1;
  return fini;
}

bool lecture_ligne_gradian(Tlecture_ato& l, tforme_color& s) {
  Arrets arrets = arrets_repetes(l, s);
  return active_a_la_fin(lignes_du_bloc(l,
                                        [&]() {
                                          if (champ_lu(s, Bloc_de_style::gradian)) return false;
                                          if (line_contain("pos")) arrets.position();
                                          else if (line_contain("RGB")) arrets.couleur();
                                          return false;
                                        }),
                         s.rec_gradian.activer);
}

bool lecture_style_plume(Tlecture_ato& l, tforme_color& s) {
  const bool fini = lignes_du_bloc(l, [&]() {
    champ_lu(s, Bloc_de_style::motif_plume);
    return false;
  });
  s.rec_motif_plume.activer = fini;
  return fini;
}

bool lecture_shadow(Tlecture_ato& l, tforme_color& s) {
  Trec_Ombre& o = s.rec_ombre;
  o.activer = 0;
  o.sinus = 0;
  o.longeur = 100;
  o.epaisseur_ombre = 6;
  o.decalage = 0;
  o.nbetape = 10;
  o.color_devant = 0;
  o.color_fond = 0xFFFFFF;
  Arrets arrets(o.col_ombre, true, true);
  return active_a_la_fin(lignes_du_bloc(l,
                                        [&]() {
                                          if (champ_lu(s, Bloc_de_style::ombre)) return false;
                                          if (line_contain("pos")) arrets.position();
                                          else if (line_contain("RGB")) arrets.couleur(false);
                                          return false;
                                        }),
                         o.activer);
}

bool lecture_mirror(Tlecture_ato& l, tforme_color& s) {
  TRec_mirroir& m = s.rec_mirroir;
  m = TRec_mirroir{};
  m.mirroir_transparence = 255;
  m.bool_couleur_unis = -1;
  return active_a_la_fin(lignes_du_bloc(l,
                                        [&]() {
                                          champ_lu(s, Bloc_de_style::mirroir);
                                          return false;
                                        }),
                         m.activer);
}

bool lecture_relief(Tlecture_ato& l, tforme_color& s) {
  Trec_Relief& r = s.rec_relief;
  r.check_Smoothing = -1;
  Arrets arrets(r.col_relief, false, true);
  return active_a_la_fin(lignes_du_bloc(l,
                                        [&]() {
                                          if (champ_lu(s, Bloc_de_style::relief)) return false;
                                          if (line_contain("pos")) arrets.position();
                                          else if (line_contain("RGB")) arrets.couleur();
                                          return false;
                                        }),
                         r.activer);
}

bool lecture_rayon(Tlecture_ato& l, tforme_color& s) {
  Arrets arrets = arrets_repetes(l, s);
  return active_a_la_fin(lignes_du_bloc(l,
                                        [&]() {
                                          if (champ_lu(s, Bloc_de_style::rayon)) return false;
                                          if (line_contain("pos")) arrets.position();
                                          else if (line_contain("RGB")) arrets.couleur();
                                          return false;
                                        }),
                         s.rec_rayon.activer);
}

bool lecture_projection(Tlecture_ato& l, tforme_color& s) {
  Trec_point_de_fuite& p = s.rec_point_de_fuite;
  p.methode_arc_en_ciel = p.methode_gradians_gris = p.methode_faire_varier_l_intensite_au_millieu =
      p.methode_faire_varier_l_intensite_au_millieu_plus_clair = 0;
  p.methode_inverse_le_border = false;
  return active_a_la_fin(lignes_du_bloc(l,
                                        [&]() {
                                          champ_lu(s, Bloc_de_style::projection);
                                          return false;
                                        }),
                         p.activer);
}

bool lecture_lumiere(Tlecture_ato& l, tforme_color& s) {
  TRec_lumiere& m = s.rec_lumiere;
  m.binaire = m.paralelle = m.oblique = m.rectangulaire = m.circulaire = 0;
  return active_a_la_fin(lignes_du_bloc(l,
                                        [&]() {
                                          champ_lu(s, Bloc_de_style::lumiere);
                                          return false;
                                        }),
                         m.activer);
}

// The hatching has no switch of its own to turn on: its first line is on
// from the start.
bool lecture_hachure(Tlecture_ato& l, tforme_color& s) {
  Trec_hachure& h = s.rec_hachure;
  h.activer_uno = -1;
  h.activer_dos = 0;
  h.bool_tiretet = 0;
  std::size_t rgb_lus = 0;
  return lignes_du_bloc(l, [&]() {
    champ_lu(s, Bloc_de_style::hachure, &rgb_lus);
    return false;
  });
}

bool lecture_border(Tlecture_ato& l, tforme_color& s) {
  return active_a_la_fin(lignes_du_bloc(l,
                                        [&]() {
                                          champ_lu(s, Bloc_de_style::contour);
                                          return false;
                                        }),
                         s.rec_outline.activer);
}

}  // namespace

bool lecture_d_un_bloc_de_style(Tlecture_ato& l, tforme_color& s, bool gradient_exact, IMPATO& resultat) {
  resultat = IMPATO_Ok;
  const bool gradient = gradient_exact ? (ligne_courante == "gradiant type=circle" ||
                                          ligne_courante == "gradiant type=parallele" ||
                                          line_contain("gradiant type=square") ||
                                          line_contain("gradiant type=circle_strobo") ||
                                          line_contain("gradiant type=two_plot"))
                                       : (line_contain("gradiant type=circle") || line_contain("gradiant type=parallele") ||
                                          line_contain("gradiant type=square") || line_contain("gradiant type=two_plot"));
  if (gradient) {
    if (!lecture_gradiant(l, s, etat_de_vue_lu.version)) resultat = IMPATO_end_of_file_premature;
    return true;
  }
  struct Lecteur {
    const char* cle;
    bool (*lire)(Tlecture_ato&, tforme_color&);
  };
  static const Lecteur lecteurs[] = {
      {"Line Gradian on", lecture_ligne_gradian}, {"Style ligne on", lecture_style_plume},
      {"Shadow on", lecture_shadow},              {"Mirror on", lecture_mirror},
      {"Relief on", lecture_relief},              {"Ray on", lecture_rayon},
      {"Projection on", lecture_projection},      {"Light on", lecture_lumiere},
      {"Hatching on", lecture_hachure},           {"Border on", lecture_border}};
  for (const Lecteur& c : lecteurs)
    if (line_contain(c.cle)) {
      if (!c.lire(l, s)) resultat = IMPATO_end_of_file_premature;
      return true;
    }
  return false;
}

bool bloc_de_style_d_element(Tlecture_ato& l, TForme& f, bool gradient_exact, bool& fin_du_fichier) {
  IMPATO r = IMPATO_Ok;
  if (line_contain("Variables")) r = lecture_des_Variables(l, f);
  else if (line_contain("deform")) r = lecture_des_deformations(l, f);
  else if (!lecture_d_un_bloc_de_style(l, f, gradient_exact, r)) return false;
  if (r == IMPATO_end_of_file_premature) fin_du_fichier = true;
  return true;
}

bool Tpremieres_lignes_lues::lire(tforme_color& s, const Partie_du_bloc* partie) {
  champ = nullptr;
  if (partie == nullptr) {
    // The lists among the first lines: the laser stops (their keys begin
    // with the laser switch's, and with "Laser ": a line that does not,
    // such as every "Line ..." one, is compared once) and the markers.
    if (line_contain("Laser ")) {
      if (line_contain("Laser step")) {
        pas_laser_ = extract_integer();
        return true;
      }
      if (line_contain("Laser transparency")) {
        transparence_laser_ = extract_integer();
        return true;
      }
      if (line_contain("Laser color")) {
        const COLORREF c = extract_RGB();
        if (!s.cocarde_liste) s.cocarde_liste = std::make_unique<T_Col_point_couleur>();
        s.cocarde_liste->insert(new T_index_color(pas_laser_, c, transparence_laser_, true));
        return true;
      }
    }
    if (line_contain("#longeur_vecteur")) marqueur_longueur_ = extract_coordinate();
    else if (line_contain("#couleur_vecteur")) marqueur_couleur_ = std::uint32_t(extract_integer_32_bits());
    else if (line_contain("#fermer_le_triangle")) marqueur_triangle_ = extract_integer();
    else if (line_contain("#switch_marqueur")) {
      if (!s.liste_marqueur) s.liste_marqueur = std::make_unique<metalist>();
      s.liste_marqueur->insert(new TStyle_marqueur(marqueurs_++, marqueur_couleur_, marqueur_longueur_,
                                                   marqueur_triangle_, extract_integer()));
    } else {
      // "line went" follows only when it differs from the width.
      static const Champ_de_style* const largeur = champ_de_style_ato(Bloc_de_style::tete, "line width");
      champ = champ_lu(s, Bloc_de_style::tete);
      if (champ != nullptr && champ == largeur) s.epaisseur_went = s.epaisseur;
      return champ != nullptr;
    }
    return true;
  }
  champ = champ_lu(s, Bloc_de_style::tete, nullptr, *partie);
  return champ != nullptr;
}

IMPATO lecture_des_Variables(Tlecture_ato& l, tforme_color& s) {
  std::string type, nom, donnee;
  Tvar_nom_qualite* derniere = nullptr;
  while (true) {
    lire_ligne_courante(l);
    if (ligne_courante == "*EOF") return IMPATO_end_of_file_premature;
    if (ligne_courante == "}") return IMPATO_Ok;
    if (line_contain("Type")) type = decode_string();
    else if (line_contain("Name")) nom = decode_string();
    else if (line_contain("Data")) donnee = decode_string();
    else if (line_contain("Color")) {
      // Written unsigned: a colour with its top bit set is above the 32-bit
      // signed range and would not convert as a signed integer.
      std::uint32_t couleur = 0;
      {
        const std::string t = decode_string();
        std::size_t d = 0;
        while (d < t.size() && t[d] == ' ') ++d;
        std::int64_t v64 = 0;
        const auto r = std::from_chars(t.data() + d, t.data() + t.size(), v64);
        if (r.ec == std::errc()) couleur = std::uint32_t(v64);
      }
      Tvar_nom_qualite* v = nullptr;
      if (type == "libeler") v = new Tvar_nom_qualite_libeler(nom, donnee, couleur, "");
      else if (type == "numeric") v = new Tvar_nom_qualite_numeric(nom, donnee, couleur, "");
      else if (type == "date") v = new Tvar_nom_qualite_unedate(nom, donnee, couleur, "");
      if (v == nullptr) continue;
      if (!s.ses_variables) s.ses_variables = std::make_unique<metalist>();
      s.ses_variables->insert(v);
      derniere = v;
    } else if (line_contain("Texture") && derniere != nullptr) {
      copier_dans(derniere->nom_de_la_texture, decode_string());
    }
  }
}
