// The native text reader: splitting into lines, the main loop with its
// settings, layer, selection, time-line and undo lines, and the entries for
// files, memory and the clipboard.

#include "io/imporato.h"

#include <algorithm>  // min
#include <charconv>   // from_chars
#include <string_view>
#include <unordered_map>  // the style fields by name
#include <cstring>    // memcmp
#include <stdexcept>  // length_error
#include <typeinfo>
#include <utility>    // move
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "foundation/wutil.h"          // maintenant_ms
#include "foundation/wutil_files.h"    // taille_du_fichier
#include "foundation/taille_doc_state.h"  // Rec_Taille_doc_partage
#include "foundation/relation.h"          // _10mm_to_log_pouce
#include "foundation/echec_signale.h"     // Signaler_l_echec
#include "io/imporato_p.h"
#include "io/ouvrir_un_dessin.h"     // Taille_max_d_un_dessin
#include "foundation/ligne_courante.h"
#include "model/col_dessin.h"        // Tinsertions_de_lecture
#include "model/lecture_ato_state.h"  // black_as_white, couleur_de_bordure_lue, the reading switches
#include "model/style_fixe.h"         // Poser_le_style_fixe, nouveaux_elements_au_style_fixe
#include "model/garde_des_outils.h"   // Garde_des_outils
#include "model/tool_defaults.h"     // Outils_de_premier_depart
#include "model/wformes.h"            // TForme: the element an undo step's style goes back to
#include "model/tforme_textes.h"      // tforme_little_texte: its strokes laid out again
#include "model/col_plan.h"    // tcol_plan, TCalque, Tannuler_list
#include "model/morceaux_partages.h"  // Ttexte_en_morceaux: a step's pieces
#include "model/tforme_dessin.h"  // Tforme_dessin: the elements a step may keep
#include "model/guides.h"      // Tcollec_guide
#include "model/index_color.h" // tindex_waste
#include "model/metalist_vide.h"
#include "model/style_champs.h"  // champs_de_style: the fields of an undo step's style
#include "model/text_stream.h"  // Texte_depuis_ansi
#include "platform/system/files.h"  // GetFileAttributesA
#include "platform/vcl/streams.h"   // TMemoryStream
#include "model/document_de_la_fenetre.h"
#include "foundation/trec_pref.h"        // trec_pref.afficher_index
#include "foundation/wmain_state.h"      // video_inverse, Time_line_stops
#include "framework/wmain_services.h"    // the time line's duration
#include "foundation/contient.h"  // contient
#include "foundation/palette_au_repos.h"  // Palette_au_repos
#include "foundation/u_two_trans.h"       // Affiche_une_ligne_de_progression
#include "framework/curseur_d_attente.h"  // Curseur_d_attente
#include "framework/status_line.h"        // Unit_status::Show_temps_d_evolution
#include "io/suivi_de_lecture.h"
#include "foundation/unity.h"              // Obtenir_Temps_estimer
#include "model/positionnement_fwd.h"       // positionnement_afficher
#include "foundation/conversion_retenue.h"

Tetat_de_vue_lu etat_de_vue_lu;
bool derniere_lecture_reussie = false;
Tbilan_de_lecture bilan_de_la_derniere_lecture;

std::string Texte_du_resultat_de_lecture(IMPATO r) {
  switch (r) {
    case IMPATO_Ok: return "lecture complète";
    case IMPATO_file_not_found: return "fichier introuvable";
    case IMPATO_error_in_file: return "contenu illisible";
    case IMPATO_unknow_data: return "donnée inconnue";
    case IMPATO_not_Digit_kind: return "nombre attendu";
    case IMPATO_end_of_file_premature: return "fin de fichier prématurée";
    default: return "erreur de lecture " + std::to_string(int(r));
  }
}
std::string fichier_courant_lu;
std::vector<std::string> variables_refusees_lues;
Tcollec_guide* guides_memoire_verticaux = nullptr;
Tcollec_guide* guides_memoire_horizontaux = nullptr;
Tcollec_guide* guides_memoire_angulaires = nullptr;

namespace {

// A line as the reader's keys see it: the file's Windows-1252 bytes, and the
// form of the characters the code page lacks, as UTF-8.
std::string en_texte(std::string&& octets) {
  for (unsigned char c : octets)
    if (c >= 0x80 || c == '&') return Texte_depuis_ansi(octets);
  return std::move(octets);
}

}  // namespace

// ---- lines --------------------------------------------------------------------------------

Tlignes_lues& Tlignes_lues::operator=(const std::vector<std::string>& lignes) {
  texte_.clear();
  lignes_.clear();
  longues_.clear();
  source_ = nullptr;
  for (const std::string& ligne : lignes) push_back(ligne);
  return *this;
}

Tlignes_lues& Tlignes_lues::operator=(std::initializer_list<std::string_view> lignes) {
  texte_.clear();
  lignes_.clear();
  longues_.clear();
  source_ = nullptr;
  for (std::string_view ligne : lignes) push_back(ligne);
  return *this;
}

void Tlignes_lues::ajouter_a_part(std::size_t debut, std::size_t taille, bool propre) {
  if (debut > kDebut) throw std::length_error("lignes lues: décalage au-delà de 2^39");
  if (taille >= kTaille) longues_[lignes_.size()] = taille;
  lignes_.push_back((propre ? kPropre : 0) | std::uint64_t(debut) << kBits_de_taille |
                    std::min<std::uint64_t>(taille, kTaille));
}

void Tlignes_lues::voir_dans(const char* octets) {
  if (source_ != nullptr && source_ != octets)
    for (std::size_t i = 0; i < lignes_.size(); ++i)
      if (!(lignes_[i] & kPropre)) {
        const std::string_view l = (*this)[i];
        const std::size_t debut = texte_.size();
        texte_.append(l);
        if (debut > kDebut) throw std::length_error("lignes lues: décalage au-delà de 2^39");
        lignes_[i] = kPropre | std::uint64_t(debut) << kBits_de_taille | (lignes_[i] & kTaille);
      }
  source_ = octets;
}

bool suivi_de_lecture_au_status = false;
Tservices_de_lecture_ato services_de_lecture_ato;
bool lecture_pour_un_apercu = false;

void Actualiser_les_panneaux_pendant_la_lecture() {
  if (trec_pref.bool_actualiser_les_panneau_pendant_la_lecture && services_de_lecture_ato.repeindre)
    services_de_lecture_ato.repeindre();
}

void Actualiser_les_calques_pendant_la_lecture() {
  if (trec_pref.bool_actualiser_les_panneau_pendant_la_lecture && services_de_lecture_ato.calque_ajoute)
    services_de_lecture_ato.calque_ajoute();
}

namespace {
std::int64_t debut_de_la_lecture = 0;  // the start of the file's reading
std::string fichier_en_lecture;         // the file being read; empty for text held in memory
}  // namespace

namespace {

// The next line, with the reading's progress shown on the way.
std::string_view ligne_suivante(Tlecture_ato& l) {
  if (l.index >= l.lignes.size()) return "*EOF";
  const std::string_view ligne = l.lignes[l.index++];
  // Nearly every line shows nothing: the two tests below are made from the
  // first index either holds on (or when the index went back), not for
  // each line.
  if (l.index < l.suivi_suivant && l.index + 500 >= l.suivi_suivant) return ligne;
  // The coordinates panel tells the time the file's reading should take.
  if (l.index % 500 == 99)
    positionnement_afficher(Obtenir_Temps_estimer(std::int64_t(l.index), std::int64_t(l.lignes.size()),
                                                  debut_de_la_lecture, true));
  // A long file is followed every 9,999 lines: the progress line, and the
  // status line when the opening command asks for it.
  if (l.index % 9999 == 9998 && trec_pref.bool_check_afficher_la_progression && reader_progress_display != 0) {
    const std::int64_t n = std::int64_t(l.lignes.size()), i = std::int64_t(l.index);
    if (!lecture_pour_un_apercu && trec_pref.bool_check_print_preview &&
        services_de_lecture_ato.redessiner_pendant_la_lecture)
      services_de_lecture_ato.redessiner_pendant_la_lecture();
    Affiche_une_ligne_de_progression(std::int32_t(i * 100 / n), false, debut_de_la_lecture, i, n);
    if (suivi_de_lecture_au_status)
      Unit_status::Show_temps_d_evolution("Lecture " + fichier_courant_lu + " ", debut_de_la_lecture, n, i);
  }
  // The first index after this one of each test: at most 500 on.
  const std::size_t j = l.index + 1;
  l.suivi_suivant = std::min(j + (99 + 500 - j % 500) % 500, j + (9998 + 9999 - j % 9999) % 9999);
  return ligne;
}

}  // namespace

std::string read_in_ligne(Tlecture_ato& l) { return std::string(ligne_suivante(l)); }

const std::string& lire_ligne_courante(Tlecture_ato& l) {
  // Assigned in place: a line returned by value was a block of memory made
  // and freed for every line longer than a short string holds.
  ligne_courante.assign(ligne_suivante(l));
  return ligne_courante;
}

namespace {

// The end of the run from i: the next tab or line end, or the input's end;
// `haut` set when a byte of the run is above 127 (the line then goes
// through the code page), `marque` when it holds an "&" or a "_s" (the
// line may need the code page or hold an inline run's key: nearly every
// line holds neither, and is then not looked through again).
std::size_t fin_du_passage(const char* p, std::size_t i, std::size_t n, bool& haut, bool& marque) {
  bool souligne_avant = false;  // the byte before i was a "_"
#if defined(__SSE2__)
  const __m128i tab = _mm_set1_epi8('\t'), cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
  const __m128i et = _mm_set1_epi8('&'), souligne = _mm_set1_epi8('_'), s = _mm_set1_epi8('s');
  for (; i + 16 <= n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const unsigned fins = unsigned(_mm_movemask_epi8(
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, tab), _mm_cmpeq_epi8(v, cr)), _mm_cmpeq_epi8(v, lf))));
    const unsigned hauts = unsigned(_mm_movemask_epi8(v));
    const unsigned soulignes = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, souligne)));
    // An "s" after a "_" (the one before this step's first byte too).
    const unsigned marques = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, et))) |
                             (((soulignes << 1) | unsigned(souligne_avant)) & unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, s))));
    if (fins != 0) {
      const unsigned k = unsigned(__builtin_ctz(fins));
      haut = haut || (hauts & ((1u << k) - 1)) != 0;
      marque = marque || (marques & ((1u << k) - 1)) != 0;
      return i + k;
    }
    haut = haut || hauts != 0;
    marque = marque || marques != 0;
    souligne_avant = (soulignes >> 15) != 0;
  }
#endif
  for (; i < n && p[i] != '\t' && p[i] != '\r' && p[i] != '\n'; ++i) {
    haut = haut || static_cast<unsigned char>(p[i]) >= 0x80;
    marque = marque || p[i] == '&' || (souligne_avant && p[i] == 's');
    souligne_avant = p[i] == '_';
  }
  return i;
}

}  // namespace

void decouper_en_lignes(const char* octets, std::size_t taille, std::size_t ligne_max, bool cle_bmp_presse_papier,
                        Tlecture_ato& l) {
  // Room for a line every 16 bytes, taken at once (a drawing has one every
  // 23): counting the line ends first was a pass more over the whole input,
  // most of it no longer in the cache. A list that needs more grows; the
  // part of it no line reaches is never touched.
  l.lignes.reserve(taille / 16 + 1);
  l.lignes.voir_dans(octets);
  std::string ligne;
  bool haut = false;  // a byte above 127 may be in the line
  auto terminer = [&]() {
    if (!ligne.empty()) {
      // The line's buffer is kept for the next line.
      std::string texte = en_texte(std::move(ligne));
      l.lignes.push_back(texte);
      ligne = std::move(texte);
    }
    ligne.clear();
    haut = false;
  };
  std::size_t i = 0;
  while (i < taille) {
    const char c = octets[i];
    if (c == '\t') {
      ++i;
      continue;
    }
    if (c != '\r' && c != '\n') {
      // The run up to the next tab or line end, at once; an overlong line
      // is cut.
      bool marque = false;
      const std::size_t fin = fin_du_passage(octets, i, taille, haut, marque);
      // A whole line in one run (nearly every line: no tab, no letter above
      // 127, no "&", no inline run's key) is kept where it lies in the
      // input, and the line ends after it are passed over (an empty line
      // is none).
      if (ligne.empty() && !haut && (fin == taille || octets[fin] != '\t') && fin - i <= ligne_max) {
        const std::string_view entiere(octets + i, fin - i);
        if (!marque || (entiere.find('&') == std::string_view::npos && !contient(entiere, "_size"))) {
          l.lignes.push_from_source(entiere);
          i = fin;
          while (i < taille && (octets[i] == '\r' || octets[i] == '\n')) ++i;
          continue;
        }
      }
      const std::size_t place = ligne_max > ligne.size() ? ligne_max - ligne.size() : 0;
      ligne.append(octets + i, std::min(fin - i, place));
      i = fin;
      continue;
    }
    if (ligne.empty()) {
      // A line end after a line end: no line, no run.
      haut = false;
      ++i;
      continue;
    }
    // Every key of a run holds "_size": a line without it (nearly all) is
    // looked through once.
    const bool bloc = contient(ligne, "_size") &&
                      (contient(ligne, cle_bmp_presse_papier ? "Bmp_size=" : "Bmp_size") ||
                       contient(ligne, "Jpeg_size") || contient(ligne, "Blob_size")) &&
                      contient(ligne, "=");
    if (bloc) {
      ligne_courante = ligne;
      const std::int32_t n = extract_integer();
      terminer();
      const std::size_t debut = i + 2;
      if (n <= 0 || n == kPas_de_valeur || debut > taille) {
        ++i;
        continue;
      }
      // A run that says it goes past the input stops at its end.
      const std::size_t disponible = taille - debut;
      const std::size_t longueur = std::min<std::size_t>(std::size_t(n), disponible);
      l.images_en_ligne.buffers.push_back({std::int32_t(longueur), octets + debut});
      i = debut + longueur + 1;  // past the carriage return closing the run
      continue;
    }
    terminer();
    ++i;
  }
  terminer();
}

// ---- settings lines ---------------------------------------------------------------------------

namespace {

Tdocument_de_la_fenetre& doc() { return etat_de_vue_lu.document; }

bool est_1() { return extract_integer() == 1; }

// The "*" lines of the settings table, in its order; false when none matched.
bool cle_de_reglage(Tlecture_ato& l) {
  Tetat_de_vue_lu& e = etat_de_vue_lu;
  if (line_contain("*Created")) {
    // Who made the file and when, unless the program is starting.
    if (!fichier_en_lecture.empty() && !(services_de_lecture_ato.demarrage && services_de_lecture_ato.demarrage()))
      Unit_status::Show_a_message((fichier_en_lecture + " " + ligne_courante).c_str(), 1024, kStatusNoir, 0);
    return true;
  }
  if (ligne_courante == kLigne_du_style_fixe) {
    // The omitted fields were weighed against the fixed style: the
    // elements that follow start from it.
    nouveaux_elements_au_style_fixe = true;
    return true;
  }
  if (line_contain("*Version")) {
    e.version = extract_integer();
    return true;
  }
  if (line_contain("*Paper color")) {
    e.papier = extract_RGB();
    Rec_Taille_doc_partage.couleur = e.papier;
    return true;
  }
  if (line_contain("*Border-color")) {
    e.bordure = extract_RGB();
    couleur_de_bordure_lue = e.bordure;
    Rec_Taille_doc_partage.couleur_cadre_externe = e.bordure;
    return true;
  }
  if (line_contain("*Page size")) {
    const T2DPOINT_lu p = decode_point();
    e.page = {p.x < 0 ? -p.x : p.x, p.y < 0 ? -p.y : p.y};
    if (e.page.x < 0) e.page.x = INT32_MAX;  // -INT32_MIN
    if (e.page.y < 0) e.page.y = INT32_MAX;
    e.page_lue = true;
    // The drawing's page becomes the page of the document read (the window
    // and every writer take it from the shared record); an inserted drawing
    // keeps the open one's, and a page without area is no page.
    if (!l.ajouter && e.page.x > 0 && e.page.y > 0) Rec_Taille_doc_partage.taille_ecran = {e.page.x, e.page.y};
    return true;
  }
  if (line_contain("*Black-White")) {
    black_as_white = extract_integer() == 0;
    return true;
  }
  if (line_contain("*Mode video")) {
    e.mode_video = decode_string();
    return true;
  }
  if (line_contain("*Guide xor")) return e.guide_xor = doc().guide_xor = est_1(), true;
  if (line_contain("*Guide not")) return e.guide_not = doc().guide_not = est_1(), true;
  if (line_contain("*Video inverse")) {
    e.video_inverse = est_1();
    video_inverse = e.video_inverse;
    return true;
  }
  if (line_contain("*X_origine")) return l.origine.x = extract_coordinate(), true;
  if (line_contain("*Y_origine")) return l.origine.y = extract_coordinate(), true;
  if (line_contain("*Four screen")) return e.quatre_ecrans = est_1(), true;
  if (line_contain("*colorbylayer")) return e.color_by_layer = est_1(), true;
  if (line_contain("*filiairebylayer")) return e.filiaire_by_layer = est_1(), true;
  // Scroll records: "*Min0H" ... "*Pos3V".
  static const char* const champs[4] = {"*Min", "*Max", "*Page", "*Pos"};
  for (int c = 0; c < 4; ++c) {
    if (!line_contain(champs[c])) continue;
    const std::size_t n = std::strlen(champs[c]);
    if (ligne_courante.size() < n + 2) break;
    const char vue = ligne_courante[n], sens = ligne_courante[n + 1];
    if (vue < '0' || vue > '3' || (sens != 'H' && sens != 'V' && sens != 'h' && sens != 'v')) break;
    Tascenseur& a = e.ascenseurs[2 * (vue - '0') + ((sens == 'V' || sens == 'v') ? 1 : 0)];
    std::int32_t* champ[4] = {&a.nMin, &a.nMax, &a.nPage, &a.nPos};
    *champ[c] = extract_integer();
    return true;
  }
  static const char* const definis[3] = {"*zoom_one_define", "*zoom_two_define", "*zoom_tree_define"};
  for (int v = 0; v < 3; ++v)
    if (line_contain(definis[v])) return e.zooms_definis[v] = est_1(), true;
  if (line_contain("*zoom_coef")) return e.zoom_coef = extract_integer(), true;
  static const char* const zooms[3] = {"*zoom_one", "*zoom_two", "*zoom_tree"};
  for (int v = 0; v < 3; ++v)
    if (line_contain(zooms[v])) return e.zooms[v] = extract_integer(), true;
  Tgrille_du_document& g = doc().grille;
  const std::pair<const char*, bool*> interrupteurs[] = {
      {"*Grid enable", &g.enable},   {"*Grid upper", &g.upper},         {"*Grid active", &g.active},
      {"*Grid plus", &g.plus},       {"*Grid isometric", &g.isometric}, {"*Grid square", &g.square},
      {"*Grid sinus", &g.sinus},     {"*Grid smooth", &g.smooth}};
  for (const auto& [cle, champ] : interrupteurs)
    if (line_contain(cle)) return *champ = est_1(), true;
  const std::pair<const char*, std::int32_t*> valeurs[] = {
      {"*Grid index", &g.index},
      {"*Grid color", reinterpret_cast<std::int32_t*>(&g.color)},
      {"*Grid secondary color", reinterpret_cast<std::int32_t*>(&g.secondary_color)},
      {"*Grid repetition", &g.repetition},
      {"*Grid amplitude", &g.amplitude},
      {"*Grid lumiere", &g.lumiere},
      {"*Grid saturation", &g.saturation},
      {"*Grid pas x", &g.pas_x},
      {"*Grid pas y", &g.pas_y},
      {"*Grid pas z", &g.pas_z},
      {"*Grid mag x", &g.mag_x},
      {"*Grid mag y", &g.mag_y},
      {"*Grid mag z", &g.mag_z}};
  for (const auto& [cle, champ] : valeurs)
    if (line_contain(cle)) return *champ = extract_integer(), true;
  if (line_contain("*Indicateur Numéro index")) {
    e.afficher_index = est_1();
    trec_pref.afficher_index = e.afficher_index;
    return true;
  }
  if (line_contain("*Rules")) {
    try {
      Lecture_des_regles(l);
    } catch (...) {
      // The drawing is read without its rules, and the user told so.
      Signaler_l_echec("Les règles du dessin (ligne " + std::to_string(l.index) + ") n'ont pas été lues");
    }
    return true;
  }
  if (line_contain("*Allow_frame=")) {
    doc().cadres.allow = false;
    if (est_1()) {
      if (Lecture_des_cadres(l) != IMPATO_frame_correct) throw IMPATO_error_in_file;
      doc().cadres.allow = true;
    }
    return true;
  }
  if (line_contain("*Email")) return true;  // no e-mail list in this program
  return false;
}

// The layer and time-line lines; false when none matched.
bool cle_de_calque(Tlecture_ato& l) {
  TCalque* calque = conversion_retenue<TCalque>(l.collection);
  if (line_contain("Layer name")) {
    if (l.plan == nullptr) return true;
    if (!l.ajouter && !l.premier_calque) {
      l.premier_calque = true;
      // The empty layer made before reading goes; one that already
      // received elements stays.
      if (l.plan->compte_tout_les_plans() > 0 && l.plan->calque(0) != nullptr && l.plan->calque(0)->count() == 0) {
        if (l.collection == l.plan->calque(0)) l.collection = nullptr;
        if (l.calque_donne == l.plan->calque(0)) l.calque_donne_retire = true;
        l.plan->list_calque->Delete(0);
      }
    }
    auto* nouveau = new TCalque(decode_name(ligne_courante));
    l.plan->list_calque->Add(nouveau);
    l.collection = nouveau;
    // The drawing window and the layer panel follow the layers as they come.
    if (services_de_lecture_ato.calque_ajoute) services_de_lecture_ato.calque_ajoute();
    positionnement_afficher(Obtenir_Temps_estimer(std::int64_t(l.index), std::int64_t(l.lignes.size()),
                                                  debut_de_la_lecture, true));
    return true;
  }
  if (ligne_courante == "actif") {
    // The writer marks the active layer so; the drawing takes it back.
    if (l.plan != nullptr && calque != nullptr) {
      const std::int32_t i = l.plan->list_calque->IndexOf(calque);
      if (i >= 0) l.plan->index_actif = i;
    }
    return true;
  }
  if (line_contain(kCle_des_calques_en_contour)) {
    const std::int32_t v = extract_integer();
    if (calque && v >= 0 && v <= 2) calque->visible = std::uint8_t(v);
    return true;
  }
  if (line_contain("colorlayer")) {
    if (calque) calque->color_by_layer = std::uint32_t(extract_integer());
    return true;
  }
  if (line_contain("zmini")) {
    if (calque) calque->minz = extract_integer();
    return true;
  }
  if (line_contain("zmaxi")) {
    if (calque) calque->maxz = extract_integer();
    return true;
  }
  if (line_contain("zoptions")) {
    if (calque) calque->zoption = extract_integer();
    return true;
  }
  if (line_contain("visible")) {
    const std::string v = decode_string();
    if (calque) calque->visible = (v == "true" || v == "true " || v == "true  ") ? 1 : 0;
    return true;
  }
  if (ligne_courante == "Variables{") {
    if (lecture_dictionnaire(l) != IMPATO_Dico) throw IMPATO_error_in_file;
    return true;
  }
  if (line_contain("Time_line_element")) return l.time_line_element = extract_integer(), true;
  if (line_contain("Time_line_position")) return l.time_line_position = extract_integer(), true;
  if (line_contain("Time_line_time")) {
    Time_line_ajouter_un_arret(new tindex_waste(l.time_line_element, l.time_line_position, extract_integer()));
    return true;
  }
  if (line_contain("Time_line_during")) return Time_line_fixer_la_duree(extract_integer()), true;
  return false;
}

// The element keywords of the loop, in their order: exact or prefix, and
// the block's reader (none: the block is consumed whole).
struct Tcle_d_element {
  const char* cle;
  bool exacte;
  IMPATO (*lecteur)(Tlecture_ato&);
  bool une_ligne;  // the one-line forms: nothing follows
};
const Tcle_d_element cles_d_element[] = {
    {"line{", true, lecture_line, false},           {"Mov{", false, nullptr, true},
    {"block{", true, lecture_block, false},               {"comete{", true, lecture_comete, false},
    {"Mix{", false, nullptr, true},                 {"Seg{", false, nullptr, true},
    {"Poly{", false, nullptr, true},                {"Cir{", false, nullptr, true},
    {"Disk{", false, nullptr, true},                {"rozo{", true, lecture_rozo, false},
    {"text{", true, lecture_texte, false},                {"axe", false, lecture_axe, false},
    {"bloc{", true, lecture_bloc, false},                {"image{", true, lecture_Image, false},
    {"group{", true, lecture_groupe, false},        {"index{", true, lecture_indice, false},
    {"symhorizontal{", true, lecture_sym_hori, false}, {"symvertical{", true, lecture_sym_verti, false},
    {"inter{", true, lecture_interpolation, false}, {"buffer{", true, lecture_buffer, false},
    {"grid{", true, lecture_grid, false},           {"form", false, lecture_forme_dk, false},
    {"Nucléaire", false, lecture_forme_dk, false},           {"Arbre", false, lecture_forme_dk, false},
    {"Little_text{", false, lecture_Little_text, false},        {"string{", false, lecture_String_text, false},
    {"bicubic", false, lecture_bicubic, false},      {"tableau{", true, lecture_tableau, false},
};

// The element line: false when the line opens no element.
bool cle_d_element(Tlecture_ato& l, bool& erreur) {
  for (const Tcle_d_element& c : cles_d_element) {
    if (c.exacte ? ligne_courante != c.cle : !line_contain(c.cle)) continue;
    if (c.une_ligne) {
      if (std::string(c.cle) == "Mix{") lecture_multiples(l);
      else lecture_d_une_forme_en_une_ligne(l);
      return true;
    }
    if (c.lecteur != nullptr) {
      const IMPATO r = c.lecteur(l);
      if (r == IMPATO_end_of_file_premature || r == IMPATO_error_in_file) {
        erreur = true;
        return true;
      }
      // The panels follow the first paths, dimensions and texts of a layer;
      // past 64 elements they would cost more than the reading.
      if (c.lecteur == lecture_line || c.lecteur == lecture_rozo || c.lecteur == lecture_texte) {
        metalist* recoit = l.conteneur != nullptr ? l.conteneur : l.collection;
        if (recoit != nullptr && recoit->count() < 64) Actualiser_les_panneaux_pendant_la_lecture();
      }
      return true;
    }
    const std::string ouverture = ligne_courante;
    if (sauter_un_bloc_d_element(l, ouverture) != IMPATO_Ok) erreur = true;
    return true;
  }
  return false;
}

}  // namespace

namespace {

// The first row of the style table of each name a "Champ" line may give
// (text fields too: the texture's, and a text kind's name), looked up by hash: the table has
// some three hundred rows, and comparing the line's name with each of them
// in turn (a length and a comparison a row) was a third of the reading of
// a drawing whose elements differ from the fixed style, some twenty such
// lines an element. The writer writes them in the table's order: the rows
// after the one the line before gave are tried first, with no hash. The
// table never changes.
const Champ_de_style* champ_de_la_ligne(std::string_view nom) {
  struct Index {
    std::vector<std::pair<std::string_view, const Champ_de_style*>> rangs;  // in the table's order
    std::unordered_map<std::string_view, std::size_t> par_nom;
  };
  static const Index index = [] {
    Index x;
    for (const Champ_de_style& c : champs_de_style())
      if (x.par_nom.emplace(c.nom, x.rangs.size()).second)  // the first of a name stays
        x.rangs.emplace_back(c.nom, &c);
    return x;
  }();
  thread_local std::size_t suivant = 0;
  // A field equal to the fixed style is left out: the next few rows.
  for (std::size_t k = suivant; k < suivant + 4 && k < index.rangs.size(); ++k)
    if (index.rangs[k].first == nom) {
      suivant = k + 1;
      return index.rangs[k].second;
    }
  const auto it = index.par_nom.find(nom);
  if (it == index.par_nom.end()) return nullptr;
  suivant = it->second + 1;
  return index.rangs[it->second].second;
}

}  // namespace

bool ligne_de_champ_lue(tforme_color& forme) {
  const std::string_view champ = kCle_de_champ_sans_perte;
  if (ligne_courante.compare(0, champ.size(), champ) != 0) return false;
  // One field of the table, as it was.
  const std::size_t egal = ligne_courante.find('=');
  if (egal == std::string::npos) return true;
  const std::string_view nom = std::string_view(ligne_courante).substr(champ.size(), egal - champ.size());
  if (const Champ_de_style* c = champ_de_la_ligne(nom)) {
    if (c->sorte == Sorte_de_champ::texte) {
      c->poser_texte(forme, ligne_courante.substr(egal + 1));
      return true;
    }
    std::int64_t v = 0;
    const char* debut = ligne_courante.data() + egal + 1;
    const auto [fin, erreur] = std::from_chars(debut, ligne_courante.data() + ligne_courante.size(), v);
    // Within the bounds the row's own line takes: a count of passes
    // or a length no drawing could have would hold the paint for hours.
    if (erreur == std::errc()) c->poser(forme, valeur_lue(*c, Regle_de_lecture::valeur, v));
  }
  return true;
}

namespace {

// The style written after an element's block (the whole style in an undo
// step, the fields the block leaves out in a file), given back to the
// element that block made. False at "*EOF".
bool style_sans_perte_du_precedent(Tlecture_ato& l) {
  // The whole style (an undo step's), or only the fields the element's
  // own block leaves out (a file's).
  const bool entier = ligne_courante == kStyle_sans_perte;
  const char* const fin_du_bloc = entier ? kFin_du_style_sans_perte : kFin_des_champs_du_style;
  node* dernier = nullptr;
  if (l.conteneur != nullptr && l.conteneur->count() > 0) dernier = l.conteneur->at(l.conteneur->count() - 1);
  else if (l.conteneur == nullptr && l.collection != nullptr && l.collection->count() > 0)
    dernier = l.collection->metalist::at(l.collection->count() - 1);
  // Only the element the block before made: a block that made none (a
  // picture that could not be had) leaves the element before as it is.
  if (dernier != l.dernier_ajoute) dernier = nullptr;
  l.dernier_ajoute = nullptr;
  auto* forme = conversion_retenue<TForme>(dernier);
  // The block holds the whole style: the lists it repeats start afresh
  // (a picture's own block already gave its variables).
  if (forme != nullptr && entier) {
    forme->ses_variables.reset();
    forme->cocarde_liste.reset();
    forme->liste_marqueur.reset();
  }
  Tpremieres_lignes_lues tete;
  const std::string_view champ = kCle_de_champ_sans_perte;
  // An undo step's block gives only the fields that differ from the fixed
  // style: every field takes it first, after the style's own lines.
  bool fixe_pose = !entier;
  auto poser_le_fixe = [&] {
    if (fixe_pose || forme == nullptr) return;
    Poser_le_style_fixe(*forme);
    fixe_pose = true;
  };
  // A file's block may hold the lists its element's block leaves out
  // (markers, laser stops, variables): they replace the element's own.
  bool marqueurs = entier, laser = entier, variables = entier;
  // An undo step's block gives the fade whole: a new element's, then the
  // lines of the fields that differ from it. A block without a fade line
  // (a step of an older file's history) leaves the fade its element's own
  // block gave.
  Tfondu_lu fondu;
  fondu.etapes = kFondu_etapes_d_un_neuf;
  fondu.intervalle = kFondu_intervalle_d_un_neuf;
  bool fondu_lu = false;
  while (lire_ligne_courante(l) != fin_du_bloc) {
    if (ligne_courante == "*EOF") return false;
    if (forme == nullptr) continue;
    if (entier && fondu.cle()) {
      fondu_lu = true;
      continue;
    }
    if (ligne_courante.compare(0, champ.size(), champ) == 0) {
      poser_le_fixe();
      ligne_de_champ_lue(*forme);
      continue;
    }
    if (!entier) {
      if (!marqueurs && line_contain("#longeur_vecteur")) {
        forme->liste_marqueur.reset();
        marqueurs = true;
      } else if (!laser && line_contain("Laser step")) {
        forme->cocarde_liste.reset();
        laser = true;
      } else if (!variables && line_contain("Variables")) {
        forme->ses_variables.reset();
        variables = true;
      }
    }
    if (tete.lire(*forme)) continue;
    bool fin = false;
    if (bloc_de_style_d_element(l, *forme, true, fin) && fin) return false;
  }
  poser_le_fixe();
  if (fondu_lu && forme != nullptr) fondu.appliquer(*forme);
  // A small label lays its strokes out with its style: again, now whole.
  if (auto* label = dynamic_cast<tforme_little_texte*>(forme)) label->calcul();
  return true;
}

// "%" lines: an undo step's label, or the end of its drawing.
void ligne_d_annulation(Tlecture_ato& l) {
  if (ligne_courante.size() > 1) {
    if (l.annuler == nullptr) return;
    auto* pas = new Tannuler_object(ligne_courante.substr(1));
    l.annuler->Add(pas);
    l.annuler_courant = pas;
    return;
  }
  if (l.plan == nullptr) return;
  if (l.annuler != nullptr && l.annuler_courant != nullptr) {
    // The step is the drawing read so far, in the form every step has.
    bool erreur = false;
    try {
      l.plan->Ecrire_un_pas_d_annulation(*l.annuler_courant, l.annuler->morceaux(), erreur);
    } catch (...) {
      // The drawing reads on without that step of its history, said.
      Signaler_l_echec("Un pas de l'historique du dessin n'a pas été repris");
    }
  }
  l.plan->list_calque->Clear();
  l.plan->index_actif = 0;
  l.collection = nullptr;
}

}  // namespace

namespace {

// The line that stands for a kept element in an undo step read keeping
// the drawing's unchanged elements: this byte, which no writer puts at the
// start of a line, then the element's number.
constexpr char kElement_garde = '\x01';

// The kept element of that line goes where its block would have put the
// element it made: at the end of the layer being read, through the same
// insertion (the sweep of the empty elements, the selection's indices
// counting it). False for a line no kept element answers, or one inside a
// container: the reading then fails.
bool element_garde_lu(Tlecture_ato& l) {
  std::size_t n = 0;
  const char* const fin = ligne_courante.data() + ligne_courante.size();
  const auto [apres, erreur] = std::from_chars(ligne_courante.data() + 1, fin, n);
  if (erreur != std::errc() || apres != fin || n >= l.elements_gardes->size()) return false;
  node*& garde = (*l.elements_gardes)[n];
  if (garde == nullptr || l.conteneur != nullptr || l.profondeur > 0 || l.collection == nullptr) return false;
  ajouter_element(l, garde);
  garde = nullptr;
  // Its style came with it: no style line after it is its own.
  l.dernier_ajoute = nullptr;
  return true;
}

}  // namespace

IMPATO main_lecture(Tlecture_ato& l) {
  // The layers sweep only what this reading appended since their last sweep.
  const Tinsertions_de_lecture insertions;
  IMPATO resultat = IMPATO_end_of_file_premature;
  ligne_courante.clear();
  while (ligne_courante != "*EOF" && l.index < l.lignes.size()) {
    lire_ligne_courante(l);
    try {
      if (ligne_courante.empty()) continue;
      const char premier = ligne_courante[0];
      if (premier == kElement_garde && l.elements_gardes != nullptr) {
        if (!element_garde_lu(l)) return IMPATO_error_in_file;
        continue;
      }
      if (premier == '&') {
        // "&" and a decimal index: a selected element of the current layer.
        std::int64_t v = 0;
        const std::string t = ligne_courante.substr(1);
        bool ok = !t.empty() && t.size() <= 10;
        for (char c : t) ok = ok && c >= '0' && c <= '9';
        if (ok) v = std::stoll(t);
        if (ok && v <= INT32_MAX && l.collection != nullptr) l.collection->col_select->Add_index_a_sa_place(std::int32_t(v));
        continue;
      }
      if (premier == '%') {
        // A step read keeping elements holds no history line: one would
        // free the layers those elements are in.
        if (l.elements_gardes != nullptr) return IMPATO_error_in_file;
        ligne_d_annulation(l);
        continue;
      }
      if (premier == '*') {
        // An undo step holds layers only: its "*" lines set nothing.
        if (!l.pas_d_annulation && cle_de_reglage(l)) continue;
        if (ligne_courante == "*EOF") {
          if (l.profondeur > 0) return IMPATO_end_of_file_premature;  // a container cut short
          if (l.collection != nullptr) l.collection->col_select->sort();
          resultat = IMPATO_Ok;
          break;
        }
        continue;
      }
      if (premier == '}') {
        // A container's closer ends the run of its members; outside any
        // container it is a stray line.
        static const char* const fins[] = {"}grid", "}group", "}index", "}symvertical", "}symhorizontal", "}inter"};
        if (l.profondeur > 0)
          for (const char* f : fins)
            if (ligne_courante == f) return IMPATO_Ok;
        continue;
      }
      if (cle_de_calque(l)) continue;
      if (line_contain("deform")) {
        // A container's deformations follow its members.
        IMPATO r = IMPATO_Ok;
        if (l.proprietaire != nullptr) r = lecture_des_deformations(l, *l.proprietaire);
        else
          while (lire_ligne_courante(l) != "*EOF" && !line_contain("}deform")) {
          }
        if (ligne_courante == "*EOF") r = IMPATO_end_of_file_premature;
        if (r == IMPATO_end_of_file_premature) return IMPATO_error_in_file;
        continue;
      }
      if (ligne_courante == kStyle_sans_perte || ligne_courante == kChamps_du_style) {
        if (!style_sans_perte_du_precedent(l)) return IMPATO_error_in_file;
        continue;
      }
      bool erreur = false;
      l.dernier_ajoute = nullptr;
      if (cle_d_element(l, erreur)) {
        if (erreur) return IMPATO_error_in_file;
        continue;
      }
      lecture_d_une_ligne_de_guide(l);
    } catch (IMPATO code) {
      if (code == IMPATO_error_in_file) return IMPATO_error_in_file;
    } catch (...) {
      // A line that fails is skipped, as the reader always did, but said:
      // the drawing shown lacks what that line held.
      Signaler_l_echec("Ligne " + std::to_string(l.index) + " du dessin ignorée");
    }
  }
  return resultat;
}

void ajouter_element(Tlecture_ato& l, node* forme) {
  l.dernier_ajoute = forme;
  if (l.conteneur != nullptr) l.conteneur->insert(forme);
  else if (l.collection != nullptr) l.collection->insert(forme);
  else {
    delete forme;
    l.dernier_ajoute = nullptr;
  }
}

// ---- entries ----------------------------------------------------------------------------------

namespace {

void preparer(Tcollec_guide* v, Tcollec_guide* h, Tcollec_guide* a, bool ajouter) {
  for (Tcollec_guide* g : {v, h, a})
    if (g) g->DeleteAll();
  for (Tcollec_guide** g : {&guides_memoire_verticaux, &guides_memoire_horizontaux, &guides_memoire_angulaires}) {
    delete *g;
    *g = nullptr;
  }
  etat_de_vue_lu = Tetat_de_vue_lu{};
  // Keys a file does not give keep the window's settings.
  etat_de_vue_lu.document = document_de_la_fenetre();
  Rec_Taille_doc_partage.couleur = 0xFFFFFF;
  Rec_Taille_doc_partage.couleur_cadre_externe = 0xFFFFFF;
  // A drawing is on an A4 sheet unless its file names its page; one
  // inserted into the open drawing keeps that drawing's page.
  if (!ajouter) Rec_Taille_doc_partage.taille_ecran = {_10mm_to_log_pouce(2100), _10mm_to_log_pouce(2970)};
  // The inverse video and the reference dimension are the file's, when it
  // has them.
  video_inverse = false;
  cotation_de_reference_trouvee = false;
}

// While a drawing, an undo step or pasted elements are read: the user's
// tools are given back whatever the elements read set, and the elements
// start from the tools until a file says it was weighed against the fixed
// style.
class Lecture_a_outils_gardes {
 public:
  explicit Lecture_a_outils_gardes(bool au_style_fixe = false) : au_fixe_(nouveaux_elements_au_style_fixe) {
    nouveaux_elements_au_style_fixe = au_style_fixe;
  }
  ~Lecture_a_outils_gardes() { nouveaux_elements_au_style_fixe = au_fixe_; }
  Lecture_a_outils_gardes(const Lecture_a_outils_gardes&) = delete;
  Lecture_a_outils_gardes& operator=(const Lecture_a_outils_gardes&) = delete;

 private:
  Garde_des_outils outils_;
  bool au_fixe_;
};

// The names of scratch files that never become the current drawing.
bool fichier_de_travail(const std::string& f) {
  for (const char* n : {"tempundo.ato", "clip.ato", "bin\\boutonato.ato", "\\dico\\", "\\bin\\", "directionelle",
                        "\\_distribution_autour_d_un_cercle_.ato"})
    if (contient(f, n)) return true;
  return false;
}

}  // namespace

IMPATO Lire_ato_depuis_la_memoire(const char* octets, std::size_t taille, tcol_dessin_main* calque, tcol_plan* plan,
                                  Tannuler_list* annuler, Tcollec_guide* verticaux, Tcollec_guide* horizontaux,
                                  Tcollec_guide* angulaires, bool ajouter, TPoint& origine, Tcol_rules* regles,
                                  TD_Liste_variable* variables) {
  const Lecture_a_outils_gardes outils;
  // What a file's blocks leave out is never the reader's: a file without the
  // fixed-style line (an older version's, a hand-written one) reads against
  // the tools of a first start, which a file with it starts from as well.
  Outils_de_premier_depart();
  preparer(verticaux, horizontaux, angulaires, ajouter);
  variables_refusees_lues.clear();
  Tlecture_ato l;
  l.variables = variables;
  l.collection = calque;
  l.calque_donne = calque;
  l.plan = plan;
  l.annuler = annuler;
  l.guides_verticaux = verticaux;
  l.guides_horizontaux = horizontaux;
  l.guides_angulaires = angulaires;
  l.regles = regles;
  l.ajouter = ajouter;
  IMPATO r = IMPATO_Ok;
  const bool avant = lecture_ato_en_cours;
  lecture_ato_en_cours = true;
  bool coupe = false;
  try {
    decouper_en_lignes(octets, taille, kLigne_max_fichier, false, l);
  } catch (...) {
    // The lines made so far are read, but the drawing is not whole: the
    // reading fails however far those lines go.
    coupe = true;
  }
  if (taille >= 2 && octets[0] == '*' && octets[1] == 'C') r = main_lecture(l);
  if (coupe && r == IMPATO_Ok) r = IMPATO_error_in_file;
  bilan_de_la_derniere_lecture =
      Tbilan_de_lecture{r, std::min(l.index, l.lignes.size()), l.lignes.size(), l.calque_donne_retire};
  lecture_ato_en_cours = avant;
  origine = l.origine;
  if (Tdocument_de_la_fenetre* d = document_de_la_fenetre_modifiable()) {
    d->grille = etat_de_vue_lu.document.grille;
    d->cadres = etat_de_vue_lu.document.cadres;
    d->guide_xor = etat_de_vue_lu.document.guide_xor;
    d->guide_not = etat_de_vue_lu.document.guide_not;
  }
  return r;
}

IMPATO Lire_ato_dans_une_collection(const std::string& fichier, tcol_dessin_main* calque, tcol_plan* plan,
                                    Tannuler_list* annuler, Tcollec_guide* verticaux, Tcollec_guide* horizontaux,
                                    Tcollec_guide* angulaires, bool ajouter, TPoint& origine, std::int32_t& ecoule,
                                    Tcol_rules* regles, TD_Liste_variable* variables, bool avec_la_barre) {
  const std::int64_t debut = maintenant_ms();
  debut_de_la_lecture = debut;
  // The wait cursor and the palette at rest for the whole reading; the tool
  // window shows the own renderer's indication meanwhile, then the one the
  // preferences choose.
  const Curseur_d_attente attente;
  const Palette_au_repos palette;
  struct Indication_du_rendu {
    // The indication is the renderer choice itself: the choice is taken
    // before the reading and given back after it.
    // Only while a renderer is chosen: with none (no preferences read) the
    // reading would leave the own renderer chosen.
    const bool gdi = trec_pref.bool_radio_affichage_avec_crenelage != 0;
    const bool gdi_plus = trec_pref.bool_radio_affichage_anti_crenelage != 0;
    const bool montree = !lecture_pour_un_apercu && services_de_lecture_ato.indication_du_rendu &&
                         (gdi || gdi_plus || trec_pref.bool_radio_affichage_en_memoire != 0);
    Indication_du_rendu() {
      if (montree) services_de_lecture_ato.indication_du_rendu(2);
    }
    ~Indication_du_rendu() {
      if (!montree) return;
      if (gdi)
        services_de_lecture_ato.indication_du_rendu(0);
      else if (gdi_plus)
        services_de_lecture_ato.indication_du_rendu(1);
    }
  } indication;
  struct Fichier_en_lecture {
    explicit Fichier_en_lecture(const std::string& f) { fichier_en_lecture = f; }
    ~Fichier_en_lecture() { fichier_en_lecture.clear(); }
  } en_lecture(fichier);
  // The stops of the drawing shown go: the file read gives its own.
  Time_line_liberer_et_redessiner();
  TMemoryStream contenu;
  try {
    const DWORD attributs = GetFileAttributesA(fichier.c_str());
    if (attributs == INVALID_FILE_ATTRIBUTES || (attributs & FILE_ATTRIBUTE_DIRECTORY)) {
      derniere_lecture_reussie = false;
      bilan_de_la_derniere_lecture = Tbilan_de_lecture{IMPATO_file_not_found, 0, 0};
      return IMPATO_file_not_found;
    }
    // A file beyond any drawing is not read into memory.
    if (taille_du_fichier(fichier) > Taille_max_d_un_dessin()) {
      derniere_lecture_reussie = false;
      bilan_de_la_derniere_lecture = Tbilan_de_lecture{IMPATO_error_in_file, 0, 0};
      return IMPATO_error_in_file;
    }
    contenu.LoadFromFile(fichier);
  } catch (...) {
    // Handled: the file could not be read, which the result says.
    derniere_lecture_reussie = false;
    bilan_de_la_derniere_lecture = Tbilan_de_lecture{IMPATO_file_not_found, 0, 0};
    return IMPATO_file_not_found;
  }
  if (!fichier_de_travail(fichier)) fichier_courant_lu = fichier;
  // The console's bar, white, says a file is being read, until its end.
  struct Barre_de_la_lecture {
    const bool montree;
    explicit Barre_de_la_lecture(bool m) : montree(m && progress_services.show_console_bar) {
      if (montree) progress_services.show_console_bar(true, 0xFFFFFF);
    }
    ~Barre_de_la_lecture() {
      if (montree && progress_services.show_console_bar) progress_services.show_console_bar(false, 0xFFFFFF);
    }
  } barre(avec_la_barre);
  const IMPATO r = Lire_ato_depuis_la_memoire(static_cast<const char*>(contenu.Memory()), std::size_t(contenu.Size()),
                                              calque, plan, annuler, verticaux, horizontaux, angulaires, ajouter,
                                              origine, regles, variables);
  derniere_lecture_reussie = r == IMPATO_Ok;
  ecoule = std::int32_t(maintenant_ms() - debut);
  return r;
}

namespace {

constexpr std::string_view kFin_d_un_pas = "\r\n*EOF\r\n";

bool lire_le_texte_d_un_pas(std::string texte, tcol_plan* plan, std::vector<node*>* gardes = nullptr) {
  // A step is weighed against the fixed style of this version.
  const Lecture_a_outils_gardes outils(true);
  Tlecture_ato l;
  l.plan = plan;
  l.pas_d_annulation = true;
  l.elements_gardes = gardes;
  // The step was written by this program's writer: its blocks read as the
  // current version's, whatever file was read last.
  const std::int32_t version = etat_de_vue_lu.version;
  etat_de_vue_lu.version = kVersion_du_redacteur;
  const bool avant = lecture_ato_en_cours;
  lecture_ato_en_cours = true;
  IMPATO r = IMPATO_error_in_file;
  try {
    texte += kFin_d_un_pas;
    decouper_en_lignes(texte.data(), texte.size(), kLigne_max_fichier, false, l);
    r = main_lecture(l);
  } catch (...) {
    // Handled: the step is refused, which the caller says.
    r = IMPATO_error_in_file;
  }
  lecture_ato_en_cours = avant;
  etat_de_vue_lu.version = version;
  return r == IMPATO_Ok;
}

}  // namespace

// A step's bytes with room for the end line the reading adds: a step of a
// large drawing is a hundred megabytes, which growing the text to add a
// few bytes would copy once more, and hold twice meanwhile.
bool Lire_un_pas_d_annulation(const void* octets, std::int64_t taille, tcol_plan* plan) {
  if (octets == nullptr || taille < 0 || plan == nullptr) return false;
  std::string texte;
  texte.reserve(std::size_t(taille) + kFin_d_un_pas.size());
  texte.append(static_cast<const char*>(octets), std::size_t(taille));
  return lire_le_texte_d_un_pas(std::move(texte), plan);
}

bool Lire_un_pas_d_annulation(const Ttexte_en_morceaux& pas, tcol_plan* plan) {
  if (plan == nullptr) return false;
  std::string texte;
  texte.reserve(std::size_t(pas.Size()) + kFin_d_un_pas.size());
  for (const Tmorceau& m : pas.morceaux) texte += *m;
  return lire_le_texte_d_un_pas(std::move(texte), plan);
}

bool lire_les_pas_en_gardant_les_elements = true;

namespace {

// The elements an undo step may take from the drawing on screen: those
// whose reading sets nothing beside the element (a reference dimension
// sets the drawing's ratio), that the layer's sweep keeps (an empty one
// would be freed there), of the one kind whose reader was checked for it
// (the paths, the bulk of a large drawing), and without the fade switch a
// fade in progress keeps for the others, which no step holds: the step
// read whole gives every other field back as the element holds it (its
// fade too, from the lines beside its style).
bool element_a_garder(node* e) {
  if (e == nullptr || typeid(*e) != typeid(Tforme_dessin)) return false;
  auto* f = static_cast<Tforme_dessin*>(e);
  return f->cotation.check_cet_element_de_reference == 0 && !f->vide() && !f->fondu_d_avant;
}

struct Tplace_gardee {
  std::int32_t calque;
  std::int32_t index;
};

// Whether `t`'s pieces are laid out as Ecrire_un_pas_d_annulation lays them.
bool en_morceaux_d_elements(const Ttexte_en_morceaux& t) {
  if (t.elements_par_calque.empty()) return false;
  std::size_t attendu = 0;
  for (const std::int32_t n : t.elements_par_calque) {
    if (n < 0) return false;
    attendu += 2 + std::size_t(n);
  }
  return attendu == t.morceaux.size();
}

// Place k of layer c left empty, its element not freed: another list owns
// it now (an owning list frees the element it replaces).
void laisser_la_place(TCalque* c, std::int32_t k) {
  const bool possede = c->list->OwnsObjects();
  c->list->SetOwnsObjects(false);
  c->list->SetItems(k, nullptr);
  c->list->SetOwnsObjects(possede);
}

// The kept elements a failed reading put in `plan`'s layers go back out of
// them (the drawing on screen still owns them).
void retirer_les_gardes(tcol_plan& plan, const std::vector<Tplace_gardee>& places, tcol_plan& courant) {
  std::unordered_map<const node*, bool> gardes;
  for (const Tplace_gardee& p : places) gardes.emplace(courant.calque(p.calque)->at(p.index), true);
  for (std::int32_t i = 0; i < plan.compte_tout_les_plans(); ++i)
    if (TCalque* c = plan.calque(i))
      for (std::int32_t k = 0; k < c->count(); ++k)
        if (gardes.count(c->at(k)) != 0) laisser_la_place(c, k);
}

}  // namespace

bool Lire_un_pas_d_annulation_en_gardant(const Ttexte_en_morceaux& pas, tcol_plan* plan, tcol_plan& courant,
                                         Tmorceaux_partages& partage, const Ttexte_en_morceaux* courant_ecrit) {
  if (plan == nullptr || !lire_les_pas_en_gardant_les_elements || !en_morceaux_d_elements(pas)) return false;
  // The drawing on screen as a step would hold it: through the same table,
  // an element whose bytes the step holds writes the step's very piece.
  Ttexte_en_morceaux ecrit;
  bool erreur = false;
  courant.Ecrire_un_pas_d_annulation(ecrit, partage, erreur, courant_ecrit);
  // A nil layer has no run of pieces: the runs would not be the layers'.
  if (erreur || !en_morceaux_d_elements(ecrit) ||
      ecrit.elements_par_calque.size() != std::size_t(courant.compte_tout_les_plans()))
    return false;
  auto a_garder = [&](std::int32_t i, std::int32_t k) { return element_a_garder(courant.calque(i)->at(k)); };
  // The first piece of each layer's elements, in both texts.
  auto debuts = [](const Ttexte_en_morceaux& t) {
    std::vector<std::size_t> d;
    std::size_t m = 0;
    for (const std::int32_t n : t.elements_par_calque) {
      d.push_back(m + 1);
      m += 2 + std::size_t(n);
    }
    return d;
  };
  const std::vector<std::size_t> debuts_du_pas = debuts(pas), debuts_ecrits = debuts(ecrit);
  // Which element of the drawing each element piece of the step takes
  // (calque -1: none, the piece is read), and the drawing's elements taken.
  std::vector<Tplace_gardee> prise(pas.morceaux.size(), Tplace_gardee{-1, -1});
  std::vector<std::vector<char>> pris(ecrit.elements_par_calque.size());
  for (std::size_t i = 0; i < pris.size(); ++i) pris[i].assign(std::size_t(ecrit.elements_par_calque[i]), 0);
  // A small edit leaves most elements where they were: the same piece at
  // the same place is taken first, without a table.
  bool reste = false;
  for (std::size_t i = 0; i < pas.elements_par_calque.size(); ++i)
    for (std::int32_t k = 0; k < pas.elements_par_calque[i]; ++k) {
      const std::size_t m = debuts_du_pas[i] + std::size_t(k);
      if (i < pris.size() && k < ecrit.elements_par_calque[i]) {
        const std::size_t e = debuts_ecrits[i] + std::size_t(k);
        if (pas.morceaux[m] == ecrit.morceaux[e] && a_garder(std::int32_t(i), k)) {
          prise[m] = {std::int32_t(i), k};
          pris[i][std::size_t(k)] = 1;
          continue;
        }
      }
      reste = true;
    }
  if (reste) {
    // The others by their piece (elements moved, inserted or deleted
    // before them): the drawing's elements not yet taken, the first and
    // last of each piece's chain through `suivant`, in the drawing's order
    // (a piece two same elements wrote has both).
    struct Chaine {
      std::int32_t premier;
      std::int32_t dernier;
    };
    std::vector<Tplace_gardee> candidats;
    std::vector<std::int32_t> suivant;
    std::unordered_map<const std::string*, Chaine> par_morceau;
    for (std::size_t i = 0; i < pris.size(); ++i)
      for (std::int32_t k = 0; k < ecrit.elements_par_calque[i]; ++k) {
        const std::string& morceau = *ecrit.morceaux[debuts_ecrits[i] + std::size_t(k)];
        if (pris[i][std::size_t(k)] != 0 || !a_garder(std::int32_t(i), k)) continue;
        const auto rang = std::int32_t(candidats.size());
        candidats.push_back({std::int32_t(i), k});
        suivant.push_back(-1);
        const auto [chaine, nouvelle] = par_morceau.try_emplace(&morceau, Chaine{rang, rang});
        if (!nouvelle) {
          suivant[std::size_t(chaine->second.dernier)] = rang;
          chaine->second.dernier = rang;
        }
      }
    for (std::size_t i = 0; i < pas.elements_par_calque.size(); ++i)
      for (std::int32_t k = 0; k < pas.elements_par_calque[i]; ++k) {
        const std::size_t m = debuts_du_pas[i] + std::size_t(k);
        if (prise[m].calque >= 0) continue;
        const auto trouve = par_morceau.find(pas.morceaux[m].get());
        if (trouve == par_morceau.end() || trouve->second.premier < 0) continue;
        prise[m] = candidats[std::size_t(trouve->second.premier)];
        trouve->second.premier = suivant[std::size_t(trouve->second.premier)];
      }
  }
  // The step's text, each element taken a line of its own.
  std::vector<Tplace_gardee> places;
  std::vector<node*> gardes;
  std::string texte;
  for (std::size_t m = 0; m < pas.morceaux.size(); ++m) {
    const Tplace_gardee p = prise[m];
    if (p.calque < 0) {
      texte += *pas.morceaux[m];
      continue;
    }
    texte += kElement_garde;
    texte += std::to_string(gardes.size());
    texte += "\r\n";
    places.push_back(p);
    gardes.push_back(courant.calque(p.calque)->at(p.index));
  }
  const bool lu = lire_le_texte_d_un_pas(std::move(texte), plan, &gardes);
  // Every kept element placed, each once: otherwise the step is read whole.
  const bool tous = std::all_of(gardes.begin(), gardes.end(), [](const node* g) { return g == nullptr; });
  if (!lu || !tous) {
    retirer_les_gardes(*plan, places, courant);
    return false;
  }
  // Read whole: the elements taken are the new layers' now.
  for (const Tplace_gardee& p : places) laisser_la_place(courant.calque(p.calque), p.index);
  return true;
}

IMPATO Lire_des_elements_ato(const char* octets, std::size_t taille, metalist* conteneur, bool au_style_fixe) {
  Tlecture_ato l;
  l.conteneur = conteneur;
  if (octets == nullptr || taille == 0 || conteneur == nullptr) return IMPATO_error_in_file;
  const Lecture_a_outils_gardes outils(au_style_fixe);
  const bool avant = lecture_ato_en_cours;
  lecture_ato_en_cours = true;
  IMPATO r = IMPATO_error_in_file;
  try {
    // The blocks end where the bytes end: the closing line a file has is
    // added so that a block cut short still reads as cut short.
    std::string texte(octets, taille);
    texte += "\r\n*EOF\r\n";
    decouper_en_lignes(texte.data(), texte.size(), kLigne_max_fichier, false, l);
    r = main_lecture(l);
  } catch (...) {
    // Handled: the elements are refused, which the caller says.
    r = IMPATO_error_in_file;
  }
  lecture_ato_en_cours = avant;
  return r;
}

IMPATO main_lecture_clipboard(const char* texte, std::int32_t taille, tcol_dessin_main* cible) {
  const Lecture_a_outils_gardes outils;
  Tlecture_ato l;
  l.collection = cible;
  if (texte != nullptr && taille > 0) decouper_en_lignes(texte, std::size_t(taille), kLigne_max_presse_papier, true, l);
  return main_lecture(l);
}
