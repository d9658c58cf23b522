/*
 * Keeps a list of named variables (text, numeric or date), each holding its own list of indices
 * with a colour and perhaps a picture. Lookup by name goes through an index of positions built on
 * demand from the list, and the list operations that move or remove items drop it so that the next
 * lookup rebuilds it. Copies are made by having each node clone itself, and the text export walks
 * the same tree from the library down to the indices. The last part checks dates typed as day,
 * month and year, then saves the library to registry keys and reads it back. The saving and
 * reading functions must agree on the key layout and on the kind names.
 */
#include "model/liste_variable.h"

#include <charconv>  // from_chars
#include <cstring>   // strlen
#include <cstdio>    // snprintf
#include <vector>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/interpolation.h"  // IN_Between_longint_RGB
#include "foundation/u_date.h"         // table_des_mois
#include "model/text_stream.h"         // Ecrire_ligne_ansi
#include "model/var_nom_qualite.h"     // copier_texte_court
#include "platform/system/registry.h"  // the classes-root store
#include "platform/vcl/graphics.h"     // TBitmap
#include "platform/vcl/sysutils.h"     // FileExists

Tmetalist_nom::Tmetalist_nom(const std::string& nom_) { copier_texte_court(nom, TAILLE_NOM_VARIABLE, nom_); }

// ---- indices ----------------------------------------------------------------------------------

TD_Indice::TD_Indice(const std::string& nom_, std::uint32_t couleur_, const char* nom_complet_, TBitmap* image_)
    : couleur(couleur_), image(image_) {
  copier_texte_court(nom, TAILLE_NOM_VARIABLE, nom_);
  if (nom_complet_ == nullptr) return;
  if (image != nullptr) copier_texte_court(nom_complet, TAILLE_CHEMIN_VARIABLE, nom_complet_);
  else Prendre_le_fichier(nom_complet_);
}

// The old picture goes first, so an empty path, a missing file or a failed load leaves the index
// with its new path and no picture. The bitmap stays local until it has loaded and proved
// non-empty.
void TD_Indice::Prendre_le_fichier(const std::string& chemin) {
  copier_texte_court(nom_complet, TAILLE_CHEMIN_VARIABLE, chemin);
  image.reset();
  if (nom_complet[0] == '\0' || !FileExists(nom_complet)) return;
  auto b = std::make_unique<TBitmap>();
  try {
    b->LoadFromFile(nom_complet);
    if (!b->Empty()) image = std::move(b);
  } catch (...) {
    // A picture that cannot be read leaves the index without one.
    Signaler_l_echec("Lecture de l'image « " + std::string(nom_complet) + " »");
  }
}

TD_Indice::~TD_Indice() = default;

// The picture is not shared: passing a null image makes the constructor read it again from
// nom_complet. The copy therefore has a picture only if that file can be loaded at this moment.
node* TD_Indice::Clone() { return new TD_Indice(nom, couleur, nom_complet, nullptr); }

void TD_Indice::Ecrire_ato(TStream* s) const {
  Ecrire_ligne_ansi(s, std::string("libeler=\"") + nom + "\"");
  // The colour goes out as a signed 32-bit number, so 0xFFFFFFFF is written as -1.
  Ecrire_ligne_ansi(s, "color=" + std::to_string(std::int32_t(couleur)));
  Ecrire_ligne_ansi(s, std::string("Texture=") + nom_complet);
}

// ---- variables --------------------------------------------------------------------------------

void TD_Var_base::Copier_les_indices(const TD_Var_base& source) {
  // The present indices are dropped before the source is read, so source must be another variable.
  DeleteAll();
  for (std::int32_t i = 0; i < source.count(); ++i)
    if (node* n = source.at(i)) insert(n->Clone());
}

// Out-of-range positions and nodes of another type both give null, which lets callers pass count()
// - 1 on an empty list.
TD_Indice* TD_Var_base::Indice_a(std::int32_t i) const {
  return i >= 0 && i < count() ? dynamic_cast<TD_Indice*>(at(i)) : nullptr;
}

TD_Indice* TD_Var_base::Indice(const std::string& nom_indice) const {
  for (std::int32_t i = 0; i < count(); ++i)
    if (TD_Indice* d = Indice_a(i); d != nullptr && nom_indice == d->nom) return d;
  return nullptr;
}

// Blends the colours between the first and last index, which keep their own. With 5 indices,
// positions 1, 2 and 3 get steps 1/4, 2/4 and 3/4. Fewer than three leave nothing in between.
void TD_Var_base::Repartir_les_couleurs() {
  const std::int32_t n = count();
  TD_Indice* premier = Indice_a(0);
  TD_Indice* dernier = Indice_a(n - 1);
  if (n < 3 || premier == nullptr || dernier == nullptr) return;
  for (std::int32_t i = 1; i < n - 1; ++i)
    if (TD_Indice* d = Indice_a(i)) d->couleur = IN_Between_longint_RGB(premier->couleur, dernier->couleur, i, n - 1);
}

void TD_Var_base::ecrire_les_indices(TStream* s) const {
  for (std::int32_t i = 0; i < count(); ++i)
    if (TD_Indice* d = Indice_a(i)) d->Ecrire_ato(s);
}

void TD_Var_base::Ecrire_ato(TStream* s) const { ecrire_les_indices(s); }

node* TD_Var_libelle::Clone() {
  auto* v = new TD_Var_libelle(nom);
  v->Copier_les_indices(*this);
  return v;
}

void TD_Var_libelle::Ecrire_ato(TStream* s) const {
  Ecrire_ligne_ansi(s, std::string("String=\"") + nom + "\"");
  TD_Var_base::Ecrire_ato(s);
}

node* TD_Var_numerique::Clone() {
  auto* v = new TD_Var_numerique(nom);
  // The constructor takes only the name, so the number format has to be copied separately.
  v->Rec_Numerique = Rec_Numerique;
  v->Copier_les_indices(*this);
  return v;
}

void TD_Var_numerique::Ecrire_ato(TStream* s) const {
  Ecrire_ligne_ansi(s, std::string("Numeric=\"") + nom + "\"");
  Ecrire_ligne_ansi(s, "Integer=" + std::to_string(Rec_Numerique.format_entier));
  Ecrire_ligne_ansi(s, "Decimal=" + std::to_string(Rec_Numerique.format_decimal));
  TD_Var_base::Ecrire_ato(s);
}

node* TD_Var_Date::Clone() {
  auto* v = new TD_Var_Date(nom);
  v->Copier_les_indices(*this);
  return v;
}

void TD_Var_Date::Ecrire_ato(TStream* s) const {
  Ecrire_ligne_ansi(s, std::string("Date=\"") + nom + "\"");
  TD_Var_base::Ecrire_ato(s);
}

// ---- the library ------------------------------------------------------------------------------

TD_Var_base* TD_Liste_variable::Variable_a(std::int32_t i) const {
  return i >= 0 && i < count() ? dynamic_cast<TD_Var_base*>(at(i)) : nullptr;
}

// indexees_ counts the leading positions already in index_. A negative count, or one beyond the
// list, means the index no longer fits and is started afresh. Otherwise only the tail is read:
// with 3 indexed out of 5, positions 3 and 4 are added. try_emplace keeps the existing entry, so
// among duplicate names the first in the list wins.
void TD_Liste_variable::indexer() const {
  const std::int32_t n = count();
  if (indexees_ < 0 || indexees_ > n) {
    index_.clear();
    indexees_ = 0;
  }
  for (; indexees_ < n; ++indexees_)
    if (const TD_Var_base* v = Variable_a(indexees_)) index_.try_emplace(v->nom, indexees_);
}

// A hit is trusted only if the variable at that position still bears the name; otherwise the index
// is dropped and the second pass searches a fresh one. A name absent from the index returns null
// at once, without a rebuild.
TD_Var_base* TD_Liste_variable::Chercher(const std::string& nom) const {
  for (int essai = 0; essai < 2; ++essai) {
    indexer();
    const auto i = index_.find(nom);
    if (i == index_.end()) return nullptr;
    // A name changed in place, or the list changed behind its own calls:
    // the index is made again once from the list.
    if (TD_Var_base* v = Variable_a(i->second); v != nullptr && nom == v->nom) return v;
    oublier_l_index();
  }
  return nullptr;
}

// Use this rather than writing to nom directly: Chercher would not find the new name in an index
// made before the change.
void TD_Liste_variable::Renommer(TD_Var_base& v, const std::string& nom) {
  copier_texte_court(v.nom, TAILLE_NOM_VARIABLE, nom);
  oublier_l_index();
}

// An insertion before the end must drop the index. With 3 items indexed and one inserted at 0,
// indexer would read only position 3, an old item, and miss the new name.
void TD_Liste_variable::atinsert(std::int32_t index, node* item) {
  metalist::atinsert(index, item);
  oublier_l_index();
}

void TD_Liste_variable::FreeAll() {
  metalist::FreeAll();
  oublier_l_index();
}

// The smaller count alone would not be enough to reveal a deletion: one removal followed by one
// insertion brings the count back to its former value.
void TD_Liste_variable::atdelete(std::int32_t index) {
  metalist::atdelete(index);
  oublier_l_index();
}

void TD_Liste_variable::atfree(std::int32_t index) {
  metalist::atfree(index);
  oublier_l_index();
}

void TD_Liste_variable::DeleteAll() {
  metalist::DeleteAll();
  oublier_l_index();
}

void TD_Liste_variable::swap(std::int32_t i, std::int32_t j) {
  metalist::swap(i, j);
  oublier_l_index();
}

void TD_Liste_variable::clone(TD_Liste_variable& destination) const {
  // Without this test, cloning a list onto itself would empty it before the copy.
  if (&destination == this) return;
  destination.DeleteAll();
  for (std::int32_t i = 0; i < count(); ++i)
    if (node* n = at(i)) destination.insert(n->Clone());
}

void TD_Liste_variable::Ecrire_ato(TStream* s) const {
  Ecrire_ligne_ansi(s, "Variables{");
  for (std::int32_t i = 0; i < count(); ++i)
    if (TD_Var_base* v = Variable_a(i)) v->Ecrire_ato(s);
  Ecrire_ligne_ansi(s, "}");
}

void TD_Liste_variable::Export_ato(TStream* stream, bool&, HWND) { Ecrire_ato(stream); }

bool Liste_variable_vide(const TD_Liste_variable* liste) { return liste == nullptr || liste->count() == 0; }

// ---- dates ------------------------------------------------------------------------------------

namespace {

// Accepts a whole decimal number with spaces around it and an optional plus sign, which from_chars
// does not take itself. " 12 " gives 12; "12a", a blank text or a number too large for 32 bits
// gives false.
bool entier(const std::string& t, std::int32_t& v) {
  std::size_t debut = 0, fin = t.size();
  while (debut < fin && t[debut] == ' ') ++debut;
  while (fin > debut && t[fin - 1] == ' ') --fin;
  if (debut == fin) return false;
  const char* p = t.data() + debut;
  if (*p == '+') ++p;
  const auto r = std::from_chars(p, t.data() + fin, v);
  return r.ec == std::errc() && r.ptr == t.data() + fin;
}

std::string deux_chiffres(std::int32_t v) { return (v < 10 ? "0" : "") + std::to_string(v); }

std::string hors_intervalle(const char* quoi, const std::string& valeur, std::int32_t maxi) {
  return std::string("La valeur du ") + quoi + " '" + valeur + "' n'est pas compris dans un intervale acceptable '1' - '" +
         std::to_string(maxi) + "'";
}

}  // namespace

// The month is checked before the day because it selects the table entry that gives the day's
// limit. "5", "3", "2024" gives "05/03/2024". The year only has to be a number, and February is
// taken as table_des_mois holds it at the time of the call.
TDate_d_indice Formater_Verifier_la_date(const std::string& jour, const std::string& mois, const std::string& annee) {
  TDate_d_indice r;
  std::int32_t j = 0, m = 0, a = 0;
  if (!entier(jour, j) || !entier(mois, m) || !entier(annee, a)) {
    r.erreur = "Attention, la date n'est pas au bon format.";
    return r;
  }
  const std::string texte_jour = deux_chiffres(j), texte_mois = deux_chiffres(m);
  if (m < 1 || m > 12) {
    r.erreur = hors_intervalle("mois", texte_mois, 12);
    return r;
  }
  const std::int32_t jours = table_des_mois[m - 1].Nb_jour;
  if (j < 1 || j > jours) {
    r.erreur = hors_intervalle("jour", texte_jour, jours);
    return r;
  }
  r.valide = true;
  r.texte = texte_jour + "/" + texte_mois + "/" + std::to_string(a);
  return r;
}

// Cuts at the first two slashes; a third one ends up in the year and makes it fail as a number.
// The year is read first because the February correction must precede the check.
bool Indice_de_date_valide(const std::string& nom) {
  const auto b1 = nom.find('/');
  if (b1 == std::string::npos) return false;
  const auto b2 = nom.find('/', b1 + 1);
  if (b2 == std::string::npos) return false;
  std::int32_t a = 0;
  if (!entier(nom.substr(b2 + 1), a)) return false;
  // February as in the index's own year.
  correction_bissextile(a);
  return Formater_Verifier_la_date(nom.substr(0, b1), nom.substr(b1 + 1, b2 - b1 - 1), nom.substr(b2 + 1)).valide;
}

// ---- the personal library in the settings store ----------------------------------------------

namespace {

// Below this key, each variable is a key whose default value is its kind, each index a key below
// it, and the colour a further key named by its decimal value, such as "255".
constexpr const char* kCle_bibliotheque = "orveldraw\\variable";

// These words are the ones Relire_la_bibliotheque_du_registre compares with; change both together.
const char* nom_du_genre(const TD_Var_base& v) {
  if (dynamic_cast<const TD_Var_numerique*>(&v) != nullptr) return "Numeric";
  if (dynamic_cast<const TD_Var_Date*>(&v) != nullptr) return "Date";
  return "String";
}

std::vector<std::string> sous_cles(HKEY cle) {
  std::vector<std::string> noms;
  for (DWORD i = 0;; ++i) {
    char nom[1025] = {};
    // RegEnumKeyExA replaces the size with the length of the name it returns, so the full size
    // must be set again before each call.
    DWORD taille = sizeof nom;
    if (RegEnumKeyExA(cle, i, nom, &taille, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    noms.emplace_back(nom, taille);
  }
  return noms;
}

// Removes the colour keys below an index key (they have no subkeys).
void vider(HKEY cle) {
  // The names are all collected before the first deletion, since deleting during an enumeration by
  // position would shift the keys still to come.
  for (const std::string& n : sous_cles(cle)) RegDeleteKeyA(cle, n.c_str());
}

}  // namespace

// Returns false only when the root key cannot be opened or created; a variable or index whose key
// fails is skipped and the rest is still saved.
bool Enregistrer_la_bibliotheque_dans_le_registre(const TD_Liste_variable& liste) {
  HKEY racine = nullptr;
  if (RegCreateKeyA(HKEY_CLASSES_ROOT, kCle_bibliotheque, &racine) != ERROR_SUCCESS) return false;
  for (std::int32_t i = 0; i < liste.count(); ++i) {
    TD_Var_base* v = liste.Variable_a(i);
    if (v == nullptr) continue;
    HKEY cle_var = nullptr;
    if (RegCreateKeyA(racine, v->nom, &cle_var) != ERROR_SUCCESS) continue;
    const char* genre = nom_du_genre(*v);
    RegSetValueExA(cle_var, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(genre), DWORD(std::strlen(genre) + 1));
    for (std::int32_t k = 0; k < v->count(); ++k) {
      TD_Indice* d = v->Indice_a(k);
      if (d == nullptr) continue;
      HKEY cle_indice = nullptr;
      if (RegCreateKeyA(cle_var, d->nom, &cle_indice) != ERROR_SUCCESS) continue;
      // An older colour key must go first, or the index would have two colours and the reader
      // would keep whichever is enumerated last.
      vider(cle_indice);
      HKEY cle_couleur = nullptr;
      if (RegCreateKeyA(cle_indice, std::to_string(d->couleur).c_str(), &cle_couleur) == ERROR_SUCCESS)
        RegCloseKey(cle_couleur);
      RegCloseKey(cle_indice);
    }
    RegCloseKey(cle_var);
  }
  RegCloseKey(racine);
  return true;
}

// The list is emptied before the store is opened, so a false return leaves it empty. Variables and
// indices come back in the order the registry enumerates them, not in the order they were saved.
bool Relire_la_bibliotheque_du_registre(TD_Liste_variable& liste) {
  liste.DeleteAll();
  HKEY racine = nullptr;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, kCle_bibliotheque, 0, KEY_READ, &racine) != ERROR_SUCCESS) return false;
  bool continuer = true;
  for (const std::string& nom_var : sous_cles(racine)) {
    if (!continuer) break;
    HKEY cle_var = nullptr;
    if (RegOpenKeyExA(racine, nom_var.c_str(), 0, KEY_READ, &cle_var) != ERROR_SUCCESS) continue;
    char genre[64] = {};
    // One byte is held back so that the zero-filled buffer stays terminated even if the stored
    // text is not.
    DWORD type = 0, taille = sizeof genre - 1;
    if (RegQueryValueExA(cle_var, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(genre), &taille) != ERROR_SUCCESS)
      genre[0] = '\0';
    const std::string g = genre;
    TD_Var_base* v = nullptr;
    if (g == "Numeric") v = new TD_Var_numerique(nom_var);
    else if (g == "String") v = new TD_Var_libelle(nom_var);
    else if (g == "Date") v = new TD_Var_Date(nom_var);
    // An unknown or unreadable kind leaves v null: the variable is skipped, but its key is still
    // closed below.
    if (v != nullptr) {
      liste.insert(v);
      for (const std::string& nom_indice : sous_cles(cle_var)) {
        HKEY cle_indice = nullptr;
        if (RegOpenKeyExA(cle_var, nom_indice.c_str(), 0, KEY_READ, &cle_indice) != ERROR_SUCCESS) continue;
        bool trouve = false;
        std::int32_t couleur = 0;
        for (const std::string& c : sous_cles(cle_indice)) {
          std::int32_t lu = 0;
          const auto r = std::from_chars(c.data(), c.data() + c.size(), lu);
          // A colour key must be digits only. Anything else stops the whole reading, not just this
          // index; what was read so far stays in the list and the result is still true.
          if (c.empty() || c[0] == '-' || r.ec != std::errc() || r.ptr != c.data() + c.size()) {
            continuer = false;
            break;
          }
          couleur = lu;
          trouve = true;
        }
        RegCloseKey(cle_indice);
        // An index without a readable colour key is left out.
        if (trouve) v->insert(new TD_Indice(nom_indice, std::uint32_t(couleur)));
        if (!continuer) break;
      }
    }
    RegCloseKey(cle_var);
  }
  RegCloseKey(racine);
  return true;
}
