#pragma once
// Between the binary reader's record loop (import_bio.cpp) and its element
// readers (import_bio_elements.cpp, import_bio_styles.cpp): the reading
// state of one reading and the record access every reader goes through.

#include <cstdint>  // int32_t, int64_t
#include <cstring>  // memcpy
#include <memory>
#include <stdexcept>  // out_of_range
#include <string>
#include <vector>

#include "io/import_bio.h"
#include "foundation/entier_borne.h"  // coordonnee_lue: every coordinate a reader takes
#include "foundation/ligne_courante.h"  // couper_a

class metalist;
class node;
class TCalque;
class TForme;
class T_index_color;
class tforme_Interpolation;
class tforme_pavage;
class tforme_groupe;

// The first record of every style block: the element's name (a string).
inline constexpr std::int32_t kDebut_d_un_bloc_de_style = 6000;

struct Enregistrement {
  std::int32_t tag = 0;
  std::int32_t valeur = 0;
};

// The reading state of one reading: nothing of it survives the reading
// (`calque_courant` never comes from an earlier one).
class Lecteur_bio {
 public:
  Lecteur_bio(const unsigned char* octets, std::int64_t taille, const Tcible_bio& cible)
      : octets_(octets), nombre_((taille - 2) / 8), cible_(cible) {}

  // The whole reading; true at the end record.
  bool lecture();
  // After a reading that reached the end record: whether the record after
  // it, the integrity check, matches the bytes before it. Drawings written
  // before the check have none, and pass; a drawing whose header says it
  // was written with one (annonce_un_controle) and has none lost its end.
  bool controle_d_integrite_juste() const;
  bool annonce_un_controle() const;

 private:
  // How a run of the record loop ended.
  enum class Fin { fin_du_fichier, fermeture, coupe };
  // The record loop from position_: at the top level (groupe nil) up to the
  // end record; inside a container up to its closer (its opening tag with
  // value 0). `groupe` receives the tiling's own records.
  Fin boucle(TForme* groupe, std::int32_t fermeture);

  Enregistrement lire(std::int64_t i) const {
    Enregistrement e;
    std::memcpy(&e.tag, octets_ + 2 + 8 * i, 4);
    std::memcpy(&e.valeur, octets_ + 2 + 8 * i + 4, 4);
    return e;
  }
  Enregistrement courant() const { return lire(position_); }
  bool dans_les_donnees() const { return position_ < nombre_; }

  // A string whose header is at position_, of length n: position_ ends on
  // its last character record. False when it runs past the data.
  bool decodage_d_une_string(std::int32_t n, std::string& texte);
  // The same into a character field, cut to leave room for the zero.
  template <std::size_t N>
  void chaine_dans(std::int32_t n, char (&champ)[N]);
  bool sauter_une_chaine(std::int32_t n);

  bool lecture_des_Goulotes();
  // A container's name, fold, pen, fill and transparency from its string
  // record (kEntete_bio_du_groupe); any other string is left alone.
  static void poser_les_propres_du_groupe(tforme_groupe& g, const std::string& ansi);
  bool guide(const Enregistrement& e);
  bool zoom(const Enregistrement& e);
  static bool est_un_element(std::int32_t tag);

  // While an element block is read: then the element it made, if any,
  // becomes dernier_element_ (the lines a string record carries beside it
  // go to it).
  class Element_lu {
   public:
    explicit Element_lu(Lecteur_bio& l);
    ~Element_lu();
    Element_lu(const Element_lu&) = delete;
    Element_lu& operator=(const Element_lu&) = delete;

   private:
    Lecteur_bio& l_;
    metalist* conteneur_;
    std::int32_t compte_ = 0;
  };

  // ---- element readers (import_bio_elements.cpp)
  // The element block opened at position_; false ends the reading. Each
  // leaves position_ on the block's last record.
  bool lecture_d_un_element(const Enregistrement& e);
  void ajouter(node* forme);
  // Where elements go now: the current container, or a new layer for
  // elements met before the first layer record.
  metalist* conteneur_pret();
  void lecture_d_une_forme_de_dessin();
  void lecture_d_une_ligne_seule();
  bool lecture_d_un_groupe(std::int32_t ouverture);
  bool lecture_d_une_interpolation();
  void lecture_d_un_patch_bicubic();
  void lecture_d_une_image();
  void lecture_digital_kind();
  // A point array (tforme_tab): its style block alone, from its first
  // record (kDebut_d_un_bloc_de_style) to the record 126.
  void lecture_d_un_tableau_de_points();
  // The dot screen (2920 to 2929 and its rectangle), up to (2920, 0).
  void lecture_d_une_trame();
  // A kind carried as its native text block (2600, then the 2601 string).
  bool lecture_d_un_element_en_texte();
  // The rules block (1900) into the target's rules.
  void decodage_des_rules();
  // Text blocks (import_bio_textes.cpp).
  void lecture_d_une_ligne_de_texte_derodez();
  void lecture_d_une_ligne_de_texte();
  void lecture_des_littles_textes();
  void lecture_d_un_repere();
  void lecture_d_un_block_de_texte();
  // The records of the blend being read (1401-1432) and of a tiling
  // (2905-2917); false when e is none of them.
  bool champ_d_interpolation(const Enregistrement& e);
  bool champ_de_pavage(tforme_pavage& p, const Enregistrement& e);

  // ---- the style block (import_bio_styles.cpp)
  // From position_ up to and past the record 126.
  void lecture_d_une_forme(TForme& forme);

  const unsigned char* octets_;
  std::int64_t nombre_;
  std::int64_t position_ = 0;
  Tcible_bio cible_;
  TCalque* calque_courant_ = nullptr;  // the layer of the layer records
  metalist* conteneur_ = nullptr;      // where elements go: a layer or a group's members
  tforme_Interpolation* interpolation_courante_ = nullptr;
  T_index_color* index_couleur_courant_ = nullptr;
  bool premier_calque_ = true;
  int compte_de_607_ = 0;
  bool dans_un_calque_ = false;
  node* courant_ = nullptr;
  node* dernier_element_ = nullptr;  // the element the last block made
  std::vector<std::unique_ptr<node>> sans_liste_;
};

// A string of the file (Windows-1252) as the program's text.
std::string texte_ansi_du_fichier_bio(const std::string& ansi);

template <std::size_t N>
void Lecteur_bio::chaine_dans(std::int32_t n, char (&champ)[N]) {
  std::string t;
  if (!decodage_d_une_string(n, t)) throw std::out_of_range("string");
  t = couper_a(texte_ansi_du_fichier_bio(t), N - 1);
  std::memset(champ, 0, N);
  std::memcpy(champ, t.data(), t.size());
}
