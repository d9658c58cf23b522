#pragma once
// The document's library of typed variables. A variable has a name, a kind
// (its class: text, number or date) and an ordered list of indices, the
// values it may take, each with a colour and an optional picture. Elements
// carry values of these variables (model/var_nom_qualite.h) and point to
// them by name only: names need not be unique and every lookup takes the
// first match. The library is written in the native text format as the
// section opened by "Variables{"; the binary form does not carry it.

#include <cstdint>  // int32_t, uint32_t
#include <memory>   // unique_ptr
#include <string>
#include <unordered_map>

#include "model/u_object.h"  // node, metalist

class TBitmap;
class TStream;

// Text fields: 100 usable bytes and the terminator; paths 1024 and one.
inline constexpr int TAILLE_NOM_VARIABLE = 101;
inline constexpr int TAILLE_CHEMIN_VARIABLE = 1025;

// A named owning list.
class Tmetalist_nom : public metalist {
 public:
  explicit Tmetalist_nom(const std::string& nom_);
  char nom[TAILLE_NOM_VARIABLE] = {};
};

// One index: its name, colour, picture (owned) and the picture's file path.
class TD_Indice : public node {
 public:
  // With a path and no picture, the picture is loaded from the file when it
  // exists (a file that cannot be decoded leaves no picture).
  TD_Indice(const std::string& nom_, std::uint32_t couleur_, const char* nom_complet_ = nullptr,
            TBitmap* image_ = nullptr);
  ~TD_Indice() override;
  char nom[TAILLE_NOM_VARIABLE] = {};
  std::uint32_t couleur = 0;
  std::unique_ptr<TBitmap> image;
  char nom_complet[TAILLE_CHEMIN_VARIABLE] = {};

  // Takes the path and loads the picture from it when the file exists
  // (the old picture goes; none when the file is missing or unreadable).
  void Prendre_le_fichier(const std::string& chemin);
  // Same name, colour and path; the copy loads its own picture.
  node* Clone() override;
  // Its three lines: "libeler=", "color=", "Texture=".
  void Ecrire_ato(TStream* s) const;
};

// One variable; its items are its indices in display order.
class TD_Var_base : public Tmetalist_nom {
 public:
  using Tmetalist_nom::Tmetalist_nom;
  // Frees the indices, then appends a clone of each index of `source`.
  void Copier_les_indices(const TD_Var_base& source);
  // The header line(s) of its kind, then its indices.
  virtual void Ecrire_ato(TStream* s) const;
  // The first index of that name, nullptr when none.
  TD_Indice* Indice(const std::string& nom_indice) const;
  TD_Indice* Indice_a(std::int32_t i) const;
  // The first and last indices keep their colours; each one between takes,
  // channel by channel, the colour at its step between them. Nothing below
  // 3 indices.
  void Repartir_les_couleurs();

 protected:
  void ecrire_les_indices(TStream* s) const;
};

class TD_Var_libelle : public TD_Var_base {
 public:
  using TD_Var_base::TD_Var_base;
  node* Clone() override;
  void Ecrire_ato(TStream* s) const override;
};

struct TRec_Numerique {
  std::int32_t format_entier = 0;   // digits of the mantissa
  std::int32_t format_decimal = 0;  // decimal digits
  double valeur_maxi = 0;
  double valeur_mini = 0;
  std::int32_t nombre_pas = 0;
  char unite[7] = {};
};

class TD_Var_numerique : public TD_Var_base {
 public:
  using TD_Var_base::TD_Var_base;
  TRec_Numerique Rec_Numerique;
  node* Clone() override;
  void Ecrire_ato(TStream* s) const override;
};

struct TRec_Date {
  std::int32_t day = 0;
  std::int32_t month = 0;
  std::int32_t year = 0;
};

// Its indices hold dates as "dd/mm/yyyy".
class TD_Var_Date : public TD_Var_base {
 public:
  using TD_Var_base::TD_Var_base;
  TRec_Date Rec_Date;  // not copied by Clone
  node* Clone() override;
  void Ecrire_ato(TStream* s) const override;
};

// The library: an owning list of variables, with an index of their names
// so that a reader adding thousands of keys pays each look-up once.
// A variable of a list takes a new name through `Renommer`; the list's own
// changes (insert, atinsert, atdelete, atfree, DeleteAll, FreeAll, swap)
// keep the index, and a look-up checks what it finds against the list.
class TD_Liste_variable : public metalist {
 public:
  // Frees every variable of `destination`, then appends the clone of each
  // of this list's variables: no index is shared.
  void clone(TD_Liste_variable& destination) const;
  // The section "Variables{" ... "}" (nothing else).
  void Ecrire_ato(TStream* s) const;
  // metalist's writer entry: the section, as the document writer calls it.
  void Export_ato(TStream* stream, bool& flag, HWND window) override;
  // The first variable of that name (case-sensitive), nullptr when none.
  TD_Var_base* Chercher(const std::string& nom) const;
  TD_Var_base* Variable_a(std::int32_t i) const;
  // `v`, a variable of this list, takes `nom` (cut to its field).
  void Renommer(TD_Var_base& v, const std::string& nom);

  void atinsert(std::int32_t index, node* item) override;
  void FreeAll() override;
  void atdelete(std::int32_t index);
  void atfree(std::int32_t index);
  void DeleteAll();
  void swap(std::int32_t i, std::int32_t j);

 private:
  // Brings the index up to the list: the variables appended since it was
  // made are added; built again after any other change.
  void indexer() const;
  void oublier_l_index() const { indexees_ = -1; }
  // Each name's first position; `indexees_` the variables it covers, -1
  // when it must be built again.
  mutable std::unordered_map<std::string, std::int32_t> index_;
  mutable std::int32_t indexees_ = -1;
};

// True for no list or a list without variables.
bool Liste_variable_vide(const TD_Liste_variable* liste);

// A date index from its three fields as typed. Day and month get two
// digits, the year stays as typed. `erreur` receives the message to show
// when the date is refused: a field that is no integer, a month outside
// 1..12, a day outside 1..the month's days (February as the calendar table
// last computed it).
struct TDate_d_indice {
  bool valide = false;
  std::string texte;   // "05/03/2024"
  std::string erreur;  // empty when valid
};
TDate_d_indice Formater_Verifier_la_date(const std::string& jour, const std::string& mois, const std::string& annee);
// The same check on an index name "d/m/y".
bool Indice_de_date_valide(const std::string& nom);

// The personal library in the settings store, below the classes root key
// "orveldraw\variable": one key per variable whose default value names its
// kind ("String", "Numeric", "Date"), one subkey per index and, below it,
// one key named after the index colour in unsigned decimal. Counts,
// pictures and paths are not kept.
//
// Writing replaces each written index's colour key, so that a colour
// changed between two saves is not stored twice; nothing else is deleted.
// False when the key cannot be created.
[[nodiscard]] bool Enregistrer_la_bibliotheque_dans_le_registre(const TD_Liste_variable& liste);
// Empties `liste` and reads the personal library into it. An index key
// holding several colour keys (left by older saves) gives one index with
// the last colour. A colour key that is not a decimal integer up to
// 2147483647 ends the reading there. False when the key does not exist.
bool Relire_la_bibliotheque_du_registre(TD_Liste_variable& liste);
