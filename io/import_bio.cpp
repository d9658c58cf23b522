#include "io/import_bio.h"

#include "io/import_bio_p.h"

#include <algorithm>  // clamp
#include <charconv>  // from_chars
#include <cstring>  // memcpy
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/somme_de_controle.h"  // the integrity check
#include "foundation/ligne_courante.h"  // decode_name
#include "foundation/wutil_files.h"  // get_file_size
#include "io/ouvrir_un_dessin.h"     // Taille_max_d_un_dessin
#include "io/imporato.h"           // Poser_les_propres_lus
#include "model/garde_des_outils.h"  // Garde_des_outils
#include "model/tool_defaults.h"    // Outils_de_premier_depart
#include "model/style_fixe.h"    // kLigne_du_style_fixe, nouveaux_elements_au_style_fixe
#include "model/wformes.h"       // TForme
#include "model/col_dessin.h"       // Tinsertions_de_lecture
#include "model/col_plan.h"         // tcol_plan, TCalque
#include "model/guides.h"           // Tcollec_guide and its guides
#include "model/wformes2.h"          // tforme_pavage
#include "model/text_stream.h"      // Texte_depuis_ansi
#include "platform/system/files.h"  // GetFileAttributesA
#include "platform/vcl/streams.h"   // TMemoryStream

Tetat_bio_lu etat_bio_lu;

std::string texte_ansi_du_fichier_bio(const std::string& ansi) { return Texte_depuis_ansi(ansi); }

bool Lecteur_bio::lecture() {
  position_ = 0;
  return boucle(nullptr, 0) == Fin::fin_du_fichier;
}

Lecteur_bio::Fin Lecteur_bio::boucle(TForme* groupe, std::int32_t fermeture) {
  auto* pavage = dynamic_cast<tforme_pavage*>(groupe);
  for (; position_ < nombre_; ++position_) {
    const Enregistrement e = lire(position_);
    if (fermeture != 0 && e.tag == fermeture && e.valeur == 0) return Fin::fermeture;
    if (pavage != nullptr && champ_de_pavage(*pavage, e)) continue;
    if (champ_d_interpolation(e)) continue;
    switch (e.tag) {
      case 999: return Fin::fin_du_fichier;
      case 595: {
        // A string the readers skip, but for a container's own fields, the
        // fields an element's records leave out, and the file's word on
        // what its elements start from.
        std::string t;
        if (!decodage_d_une_string(e.valeur, t)) return Fin::coupe;
        if (auto* g = dynamic_cast<tforme_groupe*>(groupe)) poser_les_propres_du_groupe(*g, t);
        if (auto* f = dynamic_cast<TForme*>(dernier_element_)) {
          if (Poser_les_propres_lus(*f, t)) break;
        }
        if (groupe == nullptr && !dans_un_calque_ && texte_ansi_du_fichier_bio(t) == kLigne_du_style_fixe)
          nouveaux_elements_au_style_fixe = true;
        break;
      }
      case 596: case 597: case 598: case 600: break;
      case 599: {
        std::string nom;
        if (!decodage_d_une_string(e.valeur, nom)) return Fin::coupe;
        if (premier_calque_) {
          cible_.plan->list_calque->Clear();
          etat_bio_lu.calques_remplaces = true;
          premier_calque_ = false;
        }
        calque_courant_ = new TCalque(Texte_depuis_ansi(nom));
        cible_.plan->list_calque->Add(calque_courant_);
        conteneur_ = calque_courant_;
        compte_de_607_ = 0;
        dans_un_calque_ = true;
        break;
      }
      case 601: if (calque_courant_) calque_courant_->visible = std::uint8_t(e.valeur & 0xFF); break;
      case 602: if (calque_courant_) calque_courant_->minz = e.valeur; break;
      case 603: if (calque_courant_) calque_courant_->maxz = e.valeur; break;
      case 604: if (calque_courant_) calque_courant_->color_by_layer = std::uint32_t(e.valeur); break;
      case 605: if (calque_courant_) calque_courant_->zoption = e.valeur; break;
      case 606: cible_.plan->index_actif = e.valeur; break;
      case 607:
        // The header's first 607 is the soften switch; the second, after
        // 610, the number of selection entries.
        if (compte_de_607_++ == 0) etat_bio_lu.adoucir = e.valeur != 0;
        break;
      case 608:
        if (calque_courant_) calque_courant_->col_select->select->Add(new tindex(e.valeur));
        break;
      case 609: etat_bio_lu.double_taille = e.valeur != 0; break;
      case 610: etat_bio_lu.quadruple_taille = e.valeur != 0; break;
      case 611: etat_bio_lu.flou_plus = e.valeur != 0; break;
      case 888:
        if (calque_courant_) calque_courant_->col_select->sort();
        dans_un_calque_ = false;
        break;
      case 950:
        if (!lecture_des_Goulotes()) return Fin::coupe;
        break;
      case 10000:
        if (!dans_un_calque_ && groupe == nullptr) etat_bio_lu.zoom_millieme = e.valeur;
        break;
      case 10003:
        etat_bio_lu.couleur_cadre_externe_lue = true;
        etat_bio_lu.couleur_cadre_externe = COLORREF(e.valeur);
        break;
      default:
        if (guide(e) || zoom(e)) break;
        if (est_un_element(e.tag) && e.valeur != 0) {
          const Element_lu lu(*this);
          if (!lecture_d_un_element(e)) return Fin::coupe;
          break;
        }
        // A style block's first record where an element may start: a point
        // array, which writes its style block and no opening record.
        if (e.tag == kDebut_d_un_bloc_de_style && (dans_un_calque_ || groupe != nullptr)) {
          const Element_lu lu(*this);
          lecture_d_un_tableau_de_points();
          break;
        }
        // Inside a layer or a container any other record belongs to an
        // element written without an opening record of its own: it is
        // skipped, and the reading reported incomplete so that no caller
        // takes the drawing without it for the drawing.
        if (dans_un_calque_ || groupe != nullptr) etat_bio_lu.elements_sautes = true;
        break;
    }
  }
  return Fin::coupe;  // no end record: the data was cut short
}

void Lecteur_bio::poser_les_propres_du_groupe(tforme_groupe& g, const std::string& ansi) {
  // Lines of the text form: each read as the text reader reads a line, so
  // that a line break written within the name is the name's.
  const std::string& texte = ansi;
  std::size_t debut = 0;
  bool entete = true;
  while (debut <= texte.size()) {
    std::size_t fin = texte.find("\r\n", debut);
    if (fin == std::string::npos) fin = texte.size();
    const std::string ligne = Texte_depuis_ansi(texte.substr(debut, fin - debut));
    debut = fin + 2;
    if (entete) {
      if (ligne != kEntete_bio_du_groupe) return;  // another string: skipped as always
      entete = false;
      continue;
    }
    const std::size_t egal = ligne.find('=');
    if (egal == std::string::npos) continue;
    const std::string cle = ligne.substr(0, egal);
    if (cle == "name") {
      g.set_name(decode_name(ligne));
      continue;
    }
    std::int64_t v = 0;
    const auto [p, erreur] = std::from_chars(ligne.data() + egal + 1, ligne.data() + ligne.size(), v);
    if (erreur != std::errc()) continue;
    if (cle == "fold") g.plier = v == 1;
    else if (cle == kCles_propres_du_groupe[0]) g.couleur_pinceau = std::uint32_t(v);
    else if (cle == kCles_propres_du_groupe[1]) g.brush1.lbColor = std::uint32_t(v);
    else if (cle == kCles_propres_du_groupe[2]) g.transparent = std::uint8_t(std::clamp<std::int64_t>(v, 0, 255));
  }
}

bool Lecteur_bio::controle_d_integrite_juste() const {
  const std::int64_t apres = position_ + 1;
  // No check after the end record: a file of an older version, which never
  // had one, or a file that lost its end (cut by 1 to 8 bytes, its last
  // record is gone or partial), told apart by its header.
  if (apres >= nombre_) return !annonce_un_controle();
  const Enregistrement e = lire(apres);
  if (e.tag != kControle_d_integrite_bio) return !annonce_un_controle();
  return Somme_de_controle_crc32(octets_, std::size_t(2 + 8 * apres)) == std::uint32_t(e.valeur);
}

bool Lecteur_bio::annonce_un_controle() const {
  // Every writer of the check writes the fixed-style string in the header,
  // a few dozen records from the start, and no writer before it did. It is
  // looked for in the raw records, tags and all, so that a flipped byte in
  // it (its length, a tag, a letter) does not turn the file into an older
  // one: up to two of its records may differ.
  const std::string marque = kLigne_du_style_fixe;
  const auto longueur = std::int64_t(marque.size());
  const std::int64_t fin = std::min<std::int64_t>(nombre_, 96);
  for (std::int64_t p = 0; p + longueur < fin; ++p) {
    int ecarts = 0;
    const Enregistrement tete = lire(p);
    if (tete.tag != 595) ++ecarts;
    if (tete.valeur != longueur) ++ecarts;
    for (std::int64_t k = 0; k < longueur && ecarts <= 2; ++k) {
      const Enregistrement c = lire(p + 1 + k);
      if (c.tag != 595 || c.valeur != std::int32_t(static_cast<unsigned char>(marque[std::size_t(k)]))) ++ecarts;
    }
    if (ecarts <= 2) return true;
  }
  return false;
}

bool Lecteur_bio::decodage_d_une_string(std::int32_t n, std::string& texte) {
  if (n < 0) n = 0;
  if (position_ + n >= nombre_) return false;
  texte.reserve(std::size_t(n));
  for (std::int32_t k = 1; k <= n; ++k) texte += char(lire(position_ + k).valeur & 0xFF);
  position_ += n;
  return true;
}

bool Lecteur_bio::sauter_une_chaine(std::int32_t n) {
  if (n < 0) n = 0;
  if (position_ + n >= nombre_) return false;
  position_ += n;
  return true;
}

// The twelve records after 950, taken by position whatever their tags.
bool Lecteur_bio::lecture_des_Goulotes() {
  if (position_ + 12 >= nombre_) return false;
  std::int32_t v[12];
  for (int k = 0; k < 12; ++k) v[k] = lire(position_ + 1 + k).valeur;
  position_ += 12;
  Tcadres_de_page& c = etat_bio_lu.cadres;
  c.number_x = v[0];
  c.number_y = v[1];
  c.gutter = coordonnee_lue(v[2]);
  c.below = v[3] != 0;
  c.color_frame = COLORREF(v[4]);
  c.color_gutter = COLORREF(v[5]);
  c.border_left = coordonnee_lue(v[6]);
  c.border_top = coordonnee_lue(v[7]);
  c.border_right = coordonnee_lue(v[8]);
  c.border_bottom = coordonnee_lue(v[9]);
  c.magnetic = v[10] != 0;
  c.sensibility = v[11];
  c.allow = true;
  etat_bio_lu.cadres_lus = true;
  return true;
}

bool Lecteur_bio::guide(const Enregistrement& e) {
  auto ajouter = [&](Tcollec_guide* liste, node* g) {
    courant_ = g;
    if (liste)
      liste->insert(g);
    else
      sans_liste_.emplace_back(g);  // read, and dropped with the reading
  };
  switch (e.tag) {
    case 616: ajouter(cible_.horizontaux, new T_Guide_couleur(coordonnee_lue(e.valeur), 0, true)); return true;
    case 636: ajouter(cible_.verticaux, new T_Guide_couleur(coordonnee_lue(e.valeur), 0, true)); return true;
    case 623: ajouter(cible_.horizontaux, new T_Mini_Guide(coordonnee_lue(e.valeur))); return true;
    case 643: ajouter(cible_.verticaux, new T_Mini_Guide(coordonnee_lue(e.valeur))); return true;
    case 629: ajouter(cible_.angulaires, new T_Angle_Guide(coordonnee_lue(e.valeur), 0, 0.0)); return true;
    case 617: case 637:
      if (auto* c = dynamic_cast<T_Guide_couleur*>(courant_)) c->transparent = e.valeur;
      return true;
    case 618: case 638:
      if (auto* m = dynamic_cast<T_Mini_Guide*>(courant_))
        m->color = std::uint32_t(e.valeur);
      else if (auto* c = dynamic_cast<T_Guide_couleur*>(courant_))
        c->color = std::uint32_t(e.valeur);
      return true;
    case 628:
      if (auto* a = dynamic_cast<T_Angle_Guide*>(courant_)) a->color = std::uint32_t(e.valeur);
      return true;
    case 624: case 644: case 630:
      if (auto* p = dynamic_cast<TDPoint*>(courant_)) p->y = coordonnee_lue(e.valeur);
      return true;
    case 632:
      if (auto* a = dynamic_cast<T_Angle_Guide*>(courant_)) a->angle = double(e.valeur) * std::numbers::pi / 1800.0;
      return true;
    default: return false;
  }
}

// The stored views: base 10030, 10050, 10070; horizontal b..b+5, vertical
// b+10..b+13 (b+14, b+15 are written and not read).
bool Lecteur_bio::zoom(const Enregistrement& e) {
  if (e.tag < 10030 || e.tag > 10085) return false;
  const int k = (e.tag - 10030) / 20;
  const int d = (e.tag - 10030) % 20;
  if (k > 2) return false;
  Tvue_memorisee& v = etat_bio_lu.vues[k];
  Tascenseur* a = d < 10 ? &v.horizontal : &v.vertical;
  switch (d % 10) {
    case 0: a->nMin = e.valeur; return true;
    case 1: a->nMax = e.valeur; return true;
    case 2: a->nPage = e.valeur; return true;
    case 3: a->nPos = e.valeur; return true;
    case 4: if (d < 10) v.zoom = e.valeur / 1000.0; return true;
    case 5: if (d < 10) v.defini = e.valeur != 0; return true;
    default: return true;
  }
}

bool Lecteur_bio::est_un_element(std::int32_t tag) {
  switch (tag) {
    case 98: case 99: case 199: case 399: case 700: case 710: case 1000: case 1100: case 1200: case 1300:
    case 1400: case 1500: case 1600: case 1900: case 2000: case 2600: case 2800: case 2900: case 2920: return true;
    default: return false;
  }
}


Lecteur_bio::Element_lu::Element_lu(Lecteur_bio& l) : l_(l), conteneur_(l.conteneur_) {
  l_.dernier_element_ = nullptr;
  compte_ = conteneur_ != nullptr ? conteneur_->count() : 0;
}

Lecteur_bio::Element_lu::~Element_lu() {
  // The element the block made is the last of the container it went to
  // (a layer made for it when there was none); a block that made nothing
  // leaves none, and the lines beside it go nowhere.
  metalist* c = conteneur_ != nullptr ? conteneur_ : l_.conteneur_;
  if (c != nullptr && c->count() > compte_) l_.dernier_element_ = c->at(c->count() - 1);
}

bool lecture_bio_memoire(const void* data, std::int64_t size, const Tcible_bio& cible) {
  etat_bio_lu = Tetat_bio_lu{};
  if (data == nullptr || cible.plan == nullptr || size < 2) return false;
  const auto* octets = static_cast<const unsigned char*>(data);
  if (octets[0] != 'B' || octets[1] != 'B') return false;
  // The user's tools as they were, whatever the elements read set; the
  // elements start from them until the file says it was weighed against
  // the fixed style.
  const Garde_des_outils outils;
  // A file without the fixed-style string reads against the tools of a
  // first start, never the reader's (the fixed style is made from them).
  Outils_de_premier_depart();
  struct Depart_garde {
    bool avant = nouveaux_elements_au_style_fixe;
    Depart_garde() { nouveaux_elements_au_style_fixe = false; }
    ~Depart_garde() { nouveaux_elements_au_style_fixe = avant; }
  } const depart;
  try {
    // The layers sweep only what this reading appended since their last sweep.
    const Tinsertions_de_lecture insertions;
    Lecteur_bio l(octets, size, cible);
    const bool fin = l.lecture();
    // A damaged drawing is refused rather than opened silently wrong.
    if (fin && !l.controle_d_integrite_juste()) {
      etat_bio_lu.controle_faux = true;
      return false;
    }
    return fin && !etat_bio_lu.elements_sautes;
  } catch (const std::exception& e) {
    // No memory for what the file asks, most likely: the drawing is
    // refused and its opener says why.
    etat_bio_lu.exception = e.what();
    return false;
  }
}

bool lecture_zizoraru(const std::string& fichier, const Tcible_bio& cible) {
  const DWORD attributs = GetFileAttributesA(fichier.c_str());
  if (attributs == INVALID_FILE_ATTRIBUTES || (attributs & FILE_ATTRIBUTE_DIRECTORY)) return false;
  // An empty file holds no drawing, and a file beyond any drawing is not
  // read into memory. A file that cannot be opened (-1) goes on to the
  // loading, which says why.
  const std::int64_t taille = get_file_size(fichier);
  if (taille == 0 || taille > Taille_max_d_un_dessin()) return false;
  TMemoryStream contenu;
  try {
    contenu.LoadFromFile(fichier);
  } catch (const std::exception& e) {
    etat_bio_lu = Tetat_bio_lu{};
    etat_bio_lu.exception = e.what();
    return false;
  }
  if (contenu.Size() == 0) return false;
  return lecture_bio_memoire(contenu.Memory(), contenu.Size(), cible);
}

bool lecture_et_decodage_bio_memoire(const void* data, std::int64_t size, tcol_plan* plan) {
  Tcible_bio cible;
  cible.plan = plan;
  return lecture_bio_memoire(data, size, cible);
}
