// The style block of the native text format (".ato"): the lines that
// describe an element's style record, in the order the native reader
// expects them. The file is Windows-1252 with CR LF line ends; texts are
// UTF-8 in memory and converted line by line here.
//
// Sections: line helpers; the block; the effect sub-blocks; colour lines.

#include <cstdint>
#include <cstring>   // strnlen
#include <string>
#include <string_view>

#include "model/index_color.h"        // T_Col_point_couleur
#include "model/noms_par_defaut.h"     // Nom_ecrit_en_texte
#include "model/style_champs.h"       // the effect fields' keys
#include "model/style_marqueur.h"     // TStyle_marqueur
#include "model/styles_ecrits.h"      // Texte_de_la_valeur, Noter_la_valeur
#include "model/tforme_color.h"
#include "model/var_nom_qualite.h"    // Tvar_nom_qualite and its kinds
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine

namespace {

// ---- line helpers -------------------------------------------------------------------

void ligne(TStream* s, const std::string& text) { write_crlf_line_ansi(s, text); }

std::string num(std::int64_t v) { return std::to_string(v); }
// A field's number as its 32 bits, signed (Forme_de_valeur::nombre_32).
std::string num32(std::int64_t v) {
  char tampon[32];
  return std::string(Texte_de_la_valeur(tampon, Forme_de_valeur::nombre_32, v));
}

// A key of the string table. The reader matches the same table texts; the
// text after the number is what the table holds in every shipped
// language, used when an installation's table lacks the entry.
std::string cle(std::int32_t id, const char* texte) {
  std::string t = Texte_de_la_chaine(id);
  return t.empty() ? std::string(texte) : t;
}

// The key with "=" added unless the text already ends with one.
std::string cle_egal(std::int32_t id, const char* texte) {
  std::string t = cle(id, texte);
  if (t.empty() || t.back() != '=') t += '=';
  return t;
}

std::string canaux(std::uint32_t c) {
  return num(GetRValue(c)) + "," + num(GetGValue(c)) + "," + num(GetBValue(c));
}

// A variable's text, never read past its buffer.
template <std::size_t N>
std::string texte_court(const char (&buffer)[N]) {
  return std::string(buffer, strnlen(buffer, sizeof buffer));
}

std::string ligne_rgb(std::uint32_t c) { return "RGB=" + canaux(c); }

// "pos=" and the colour line of every non-nil stop.
void stops_pos_couleur(TStream* s, const T_Col_point_couleur* list) {
  if (list == nullptr) return;
  for (std::int32_t i = 0; i < list->Count(); ++i)
    if (const T_index_color* st = list->stop(i)) {
      ligne(s, cle(693, "pos=") + num(st->pos));
      ligne(s, ligne_rgb(st->color));
    }
}

// ---- the effect fields ----------------------------------------------------------------

// A line of the field table made in a buffer each thread keeps, then
// written as `ligne` writes it. A style block is some hundred lines an
// element, written again for every element at each undo step; a string for
// each part of each line made such a step spend much of its time making
// and freeing them. One line at a time: a line is written before the next
// is begun.
class Ligne_de_champ_ato {
 public:
  Ligne_de_champ_ato() : t_(tampon()) { t_.clear(); }
  Ligne_de_champ_ato(const Ligne_de_champ_ato&) = delete;
  Ligne_de_champ_ato& operator=(const Ligne_de_champ_ato&) = delete;

  Ligne_de_champ_ato& operator<<(std::string_view texte) {
    t_.append(texte);
    return *this;
  }
  // The value as Forme_de_valeur says.
  Ligne_de_champ_ato& valeur(Forme_de_valeur forme, std::int64_t v) {
    char tampon[32];
    t_.append(Texte_de_la_valeur(tampon, forme, v));
    return *this;
  }
  // The key as written: the string table's text (after `avant_la_chaine`),
  // or `cle` when the table lacks it.
  Ligne_de_champ_ato& cle(const Cle_ato& a) {
    if (a.chaine != 0) {
      const std::string t = Texte_de_la_chaine(a.chaine);
      if (!t.empty()) {
        if (a.avant_la_chaine != nullptr) t_.append(a.avant_la_chaine);
        t_.append(t);
        return *this;
      }
    }
    if (a.cle != nullptr) t_.append(a.cle);
    return *this;
  }
  const std::string& texte() const { return t_; }
  void ecrire(TStream* s) const { ligne(s, t_); }

 private:
  static std::string& tampon() {
    thread_local std::string t;
    return t;
  }
  std::string& t_;
};

// The lines of a block's fields, from the table of fields.
void lignes_des_champs(TStream* s, const tforme_color& f, Bloc_de_style bloc, Partie_du_bloc partie) {
  const std::vector<const Champ_de_style*>& champs = champs_du_bloc(Format_de_style::ato, bloc);
  for (std::size_t i = 0; i < champs.size(); ++i) {
    const Champ_de_style& c = *champs[i];
    if (!dans_la_partie(c.ato.rang, partie)) continue;
    if (c.ato.ecrit_si != nullptr && !c.ato.ecrit_si(f)) continue;
    if (c.sorte == Sorte_de_champ::texte) {
      Ligne_de_champ_ato l;
      l.cle(c.ato);
      // The element's name as the text form writes it (see Nom_ecrit_en_texte).
      const std::string v = l.texte() == "name" ? Nom_ecrit_en_texte(f) : c.lire_texte(f);
      if (c.ato.forme == Forme_ato::guillemets)
        l << "=\"" << v << "\"";
      else
        l << "=" << v;
      l.ecrire(s);
      continue;
    }
    const std::int64_t v = c.lire(f);
    switch (c.ato.forme) {
      case Forme_ato::egal: {
        Ligne_de_champ_ato l;
        l.cle(c.ato);
        if (c.sorte == Sorte_de_champ::couleur) {
          // A key that ends with a blank ("color laser ") takes none more.
          const std::string_view cle_lue = c.ato.cle;
          if (cle_lue.empty() || cle_lue.back() != ' ') l << " ";
          l.valeur(Forme_de_valeur::rgb, std::uint32_t(v)).ecrire(s);
          Noter_la_valeur(s, c, Forme_de_valeur::rgb, std::uint32_t(v), l.texte());
          break;
        }
        if (l.texte().empty() || l.texte().back() != '=') l << "=";
        if (c.sorte == Sorte_de_champ::drapeau) {
          l << (v != 0 ? "1" : "0");
          l.ecrire(s);
          break;
        }
        l.valeur(Forme_de_valeur::nombre_32, v).ecrire(s);
        Noter_la_valeur(s, c, Forme_de_valeur::nombre_32, v, l.texte());
        break;
      }
      case Forme_ato::presence:
        if (v != 0) Ligne_de_champ_ato().cle(c.ato).ecrire(s);
        break;
      case Forme_ato::alternative:
        if (v != 0)
          Ligne_de_champ_ato().cle(c.ato).ecrire(s);
        else
          ligne(s, c.ato.cle_si_non);
        break;
      case Forme_ato::choix: {
        // The run of choice rows from here: one line for all of them.
        std::size_t fin = i;
        const Champ_de_style* choisi = nullptr;
        for (; fin < champs.size() && champs[fin]->ato.forme == Forme_ato::choix; ++fin)
          if (choisi == nullptr && champs[fin]->lire(f) != 0) choisi = champs[fin];
        if (choisi != nullptr)
          Ligne_de_champ_ato().cle(choisi->ato).ecrire(s);
        else
          ligne(s, champs[fin - 1]->ato.cle_si_non);
        i = fin - 1;
        break;
      }
      case Forme_ato::rgb_suivant:
        Ligne_de_champ_ato().valeur(Forme_de_valeur::rgb, std::uint32_t(v)).ecrire(s);
        break;
      case Forme_ato::guillemets:
      case Forme_ato::aucune: break;
    }
  }
}

}  // namespace

// ---- the block ----------------------------------------------------------------------------

void tforme_color::Export_ato(TStream* stream, bool& flag, HWND window) { Export_ato_Color(stream); }

void tforme_color::Export_ato_rect(TStream* stream) {
  ligne(stream, cle(662, "rect=") + num(rect.left) + "," + num(rect.top) + "," + num(rect.right) + "," +
                    num(rect.bottom));
}

void tforme_color::Export_ato_Color(TStream* s) {
  bool unused_flag = false;
  Trectangle::Export_ato(s, unused_flag, nullptr);
  Ecrire_le_style_ato_apres_le_cadre(s, *this);
}

void Ecrire_le_style_ato_apres_le_cadre(TStream* s, tforme_color& f) {
  lignes_des_champs(s, f, Bloc_de_style::tete, kTete_ato_avant_les_marqueurs);
  f.Export_ato_marqueurs(s);
  lignes_des_champs(s, f, Bloc_de_style::tete, kTete_ato_apres_les_marqueurs);
  f.Export_ato_hachure(s);
  f.Export_ato_degrader(s);
  f.Export_ato_relief(s);
  f.Export_ato_rayon(s);
  f.Export_ato_projection(s);
  f.Export_ato_ombre(s);
  f.Export_ato_mirroir(s);
  f.Export_ato_lumiere(s);
  f.Export_ato_border(s);
  f.Export_ato_cocarde(s);
  f.Export_ato_texture(s);
  f.Export_ato_variable(s);
  f.Export_ato_line_gradiant(s);
  f.Export_ato_Style_ligne(s);
}

// ---- the effect sub-blocks ---------------------------------------------------------------

void tforme_color::Export_ato_marqueurs(TStream* s) {
  if (!liste_marqueur) return;
  for (std::int32_t i = 0; i < liste_marqueur->count(); ++i) {
    auto* m = dynamic_cast<TStyle_marqueur*>(liste_marqueur->at(i));
    if (m == nullptr) continue;
    ligne(s, "#longeur_vecteur=" + num(m->longeur_vecteur));
    ligne(s, "#couleur_vecteur=" + num32(m->couleur_vecteur));
    ligne(s, "#fermer_le_triangle=" + num(m->Case_fermer_le_triangle));
    ligne(s, "#switch_marqueur=" + num(m->switch_marqueur));
  }
}

void tforme_color::Export_ato_hachure(TStream* s) {
  if (rec_hachure.activer_uno == 0) {
    ligne(s, "Hatching off");
    return;
  }
  ligne(s, "Hatching on {");
  lignes_des_champs(s, *this, Bloc_de_style::hachure, kToutes);
  ligne(s, "}");
}

void tforme_color::Export_ato_degrader(TStream* s) {
  static const char* const kinds[] = {"none", "parallele", "two_plot", "circle", "square", "circle_strobo",
                                      "square_strobo"};
  const Trec_degra& d = degrader;
  if (d.degrader == degra_nul) {
    ligne(s, "gradiant type=none");
    return;
  }
  // A kind outside the enumeration (a damaged file read back) is written
  // as its number so that nothing past the table is read.
  const unsigned k = d.degrader;
  ligne(s, "gradiant type=" + (k < 7 ? std::string(kinds[k]) : num(k)));
  // Long stop lists are not written into the gradient block (the design's
  // limit); the ray block below writes them all.
  if (col_degra && col_degra->Count() < 100) {
    for (std::int32_t i = 0; i < col_degra->Count(); ++i)
      if (const T_index_color* st = col_degra->stop(i)) {
        ligne(s, cle(693, "pos=") + num(st->pos));
        ligne(s, "trans=" + num(st->transparent));
        ligne(s, ligne_rgb(st->color));
      }
  }
  lignes_des_champs(s, *this, Bloc_de_style::degrade, kToutes);
  ligne(s, "}");
}

void tforme_color::Export_ato_relief(TStream* s) {
  const Trec_Relief& r = rec_relief;
  if (r.activer == 0) {
    ligne(s, "Relief off");
    return;
  }
  ligne(s, "Relief on {");
  lignes_des_champs(s, *this, Bloc_de_style::relief, kAvant_les_arrets);
  if (r.check_multiple_color_relief != 0) stops_pos_couleur(s, r.col_relief);
  lignes_des_champs(s, *this, Bloc_de_style::relief, kApres_les_arrets);
  ligne(s, "}");
}

void tforme_color::Export_ato_rayon(TStream* s) {
  const TRec_Rayon& r = rec_rayon;
  if (r.activer == 0) {
    ligne(s, "Ray off");
    return;
  }
  ligne(s, "Ray on {");
  lignes_des_champs(s, *this, Bloc_de_style::rayon, kToutes);
  stops_pos_couleur(s, col_degra.get());
  ligne(s, "}");
}

void tforme_color::Export_ato_projection(TStream* s) {
  const Trec_point_de_fuite& p = rec_point_de_fuite;
  if (p.activer == 0) {
    ligne(s, "Projection off");
    return;
  }
  ligne(s, "Projection on {");
  lignes_des_champs(s, *this, Bloc_de_style::projection, kToutes);
  ligne(s, "}");
}

void tforme_color::Export_ato_ombre(TStream* s) {
  const Trec_Ombre& o = rec_ombre;
  if (o.activer == 0) {
    ligne(s, "Shadow off");
    return;
  }
  ligne(s, "Shadow on {");
  lignes_des_champs(s, *this, Bloc_de_style::ombre, kAvant_les_arrets);
  if (o.Check_color_multiple != 0) stops_pos_couleur(s, o.col_ombre);
  lignes_des_champs(s, *this, Bloc_de_style::ombre, kApres_les_arrets);
  ligne(s, "}");
}

void tforme_color::Export_ato_mirroir(TStream* s) {
  const TRec_mirroir& m = rec_mirroir;
  if (m.activer == 0) {
    ligne(s, "Mirror off");
    return;
  }
  ligne(s, "Mirror on {");
  lignes_des_champs(s, *this, Bloc_de_style::mirroir, kToutes);
  ligne(s, "}");
}

void tforme_color::Export_ato_lumiere(TStream* s) {
  const TRec_lumiere& l = rec_lumiere;
  if (l.activer == 0) {
    ligne(s, "Light off");
    return;
  }
  ligne(s, "Light on {");
  lignes_des_champs(s, *this, Bloc_de_style::lumiere, kToutes);
  ligne(s, "}");
}

void tforme_color::Export_ato_border(TStream* s) {
  const TRec_outline& o = rec_outline;
  if (o.activer == 0) {
    ligne(s, "Border off");
    return;
  }
  ligne(s, "Border on {");
  lignes_des_champs(s, *this, Bloc_de_style::contour, kToutes);
  ligne(s, "}");
}

void tforme_color::Export_ato_cocarde(TStream* s) {
  lignes_des_champs(s, *this, Bloc_de_style::tete, kTete_ato_laser);
  Export_ato_arrets_laser(s);
}

void tforme_color::Export_ato_arrets_laser(TStream* s) {
  if (!cocarde_liste) return;
  for (std::int32_t i = 0; i < cocarde_liste->Count(); ++i)
    if (const T_index_color* st = cocarde_liste->stop(i)) {
      ligne(s, cle_egal(603, "Laser step=") + num(st->pos));
      ligne(s, "Laser transparency=" + num(st->transparent));
      ligne(s, cle_egal(604, "Laser color=") + canaux(st->color));
    }
}

void tforme_color::Export_ato_texture(TStream* s) {
  lignes_des_champs(s, *this, Bloc_de_style::tete, kTete_ato_texture);
}

void tforme_color::Export_ato_variable(TStream* s) {
  if (!ses_variables || ses_variables->count() < 1) return;
  ligne(s, "Variables {");
  for (std::int32_t i = 0; i < ses_variables->count(); ++i) {
    // Only variables have the four fields; any other node in the list
    // (never put there by the program) has nothing to write.
    auto* v = dynamic_cast<Tvar_nom_qualite*>(ses_variables->at(i));
    if (v == nullptr) continue;
    if (dynamic_cast<Tvar_nom_qualite_numeric*>(v) != nullptr)
      ligne(s, "Type=numeric");
    else if (dynamic_cast<Tvar_nom_qualite_unedate*>(v) != nullptr)
      ligne(s, "Type=date");
    else
      ligne(s, "Type=libeler");
    ligne(s, "Name=" + texte_court(v->nom));
    ligne(s, "Data=" + texte_court(v->qualite));
    ligne(s, "Color=" + num(v->couleur));
    ligne(s, "Texture=" + texte_court(v->nom_de_la_texture));
  }
  ligne(s, "}");
}

void tforme_color::Export_ato_line_gradiant(TStream* s) {
  const Trec_gradian& g = rec_gradian;
  if (g.activer == 0) return;
  ligne(s, "Line Gradian on {");
  lignes_des_champs(s, *this, Bloc_de_style::gradian, kToutes);
  if (col_degra && col_degra->Count() < 100) stops_pos_couleur(s, col_degra.get());
  ligne(s, "}");
}

void tforme_color::Export_ato_Style_ligne(TStream* s) {
  const TRec_tansfert_Motif_plume& m = rec_motif_plume;
  if (!m.activer) return;
  ligne(s, "Style ligne on {");
  lignes_des_champs(s, *this, Bloc_de_style::motif_plume, kToutes);
  ligne(s, "}");
}

// ---- colour lines -------------------------------------------------------------------------

void tforme_color::Export_rgb_ato(TStream* stream, std::uint32_t colour) { ligne(stream, ligne_rgb(colour)); }

void tforme_color::Export_Ato_rgb(TStream* stream, std::uint32_t colour, const std::string& key) {
  ligne(stream, (key.empty() ? std::string("RGB=") : key) + canaux(colour));
}

void tforme_color::Export_Ato_rgb_named(TStream* stream, std::uint32_t colour, const std::string& key) {
  Export_Ato_rgb(stream, colour, key);
}

void tforme_color::Export_rgb_ato_pencil(TStream* stream, std::uint32_t colour) {
  ligne(stream, "pencil=" + canaux(colour));
}
