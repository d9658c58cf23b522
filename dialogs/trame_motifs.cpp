// The hatch pattern files, the pattern list and the pixel motifs, and the
// previews of a pattern. The hatching itself: trame_hachures.cpp.
#include "dialogs/trame_motifs.h"

#include <cerrno>
#include <charconv>  // from_chars
#include <cstring>  // strerror
#include <cmath>
#include <exception>
#include <fstream>

#include "foundation/pascal_math.h"  // pas_round
#include "foundation/uregedit.h"
#include "foundation/wutil_files.h"  // get_exe_path, kDossierDeDonnees, file_existe
#include "framework/wcontrol.h"      // TListBox
#include "platform/gdi/gdi.h"
#include "platform/system/paths.h"   // to_linux_path
#include "platform/vcl/graphics.h"   // TBitmap

// Shared state: Appliquer_une_trame looks this name up at each call, so it must match a motif_name
// in the current collection exactly.
std::string nom_de_la_trame_choisie;

namespace {

// This text and the key below locate the saved colours. Changing a character, or the encoding of
// the "°", makes previously stored values unreachable.
constexpr const char* kSectionCouleurs = "Zizire N°15";
constexpr const char* kCleCouleurs = "Store the motif color table in regedit";

// The index becomes a single character, so this holds for 0 to 9; entry 2 gets the suffix "-2".
std::string cle_couleur(int i) { return std::string(kCleCouleurs) + "-" + char('0' + i); }

// At most n characters of UTF-8 text, never cutting a character.
std::string tronquer(const std::string& t, std::size_t n) {
  std::size_t octets = 0, caracteres = 0;
  while (octets < t.size() && caracteres < n) {
    const unsigned char c = static_cast<unsigned char>(t[octets]);
    // The lead byte tells how many bytes the character takes: "é" is C3 A9, so it adds 2 bytes and
    // counts as 1 character.
    octets += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    ++caracteres;
  }
  // A sequence cut off at the end of the text can push octets past the size, hence the minimum.
  return t.substr(0, std::min(octets, t.size()));
}

// A field made of number characters: an optional leading minus, digits and
// at most one point, at least one digit.
bool en_nombre(const std::string& champ, double& v) {
  // The minus is stepped over here, so one met later in the loop fails as a foreign character:
  // "5-" is refused and "-5" accepted.
  std::size_t i = champ[0] == '-' ? 1 : 0;
  bool chiffre = false, point = false;
  for (std::size_t k = i; k < champ.size(); ++k) {
    if (champ[k] == '.') {
      if (point) return false;
      point = true;
    } else if (champ[k] >= '0' && champ[k] <= '9') {
      chiffre = true;
    } else {
      return false;
    }
  }
  // Refuses "-", "." and "-.", which pass the loop without a digit.
  if (!chiffre) return false;
  // from_chars takes neither a leading point nor a minus before it: write
  // the zero the user left out.
  std::string t = champ.substr(i);
  if (t[0] == '.') t.insert(0, "0");
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  // The conversion must consume the whole text and stay within the range of a double.
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
  // The sign set aside at the start comes back here: "-.5" is read as "0.5" and then becomes -0.5.
  if (i == 1) v = -v;
  return true;
}

// An empty line counts as blank too, which lets Lire_un_fichier_pattern read ligne[0] after this
// test.
bool blanche(const std::string& ligne) {
  for (char c : ligne)
    if (c != ' ' && c != '\t') return false;
  return true;
}

}  // namespace

// ---- the colour table ---------------------------------------------------------------

std::array<COLORREF, 4>& couleurs_des_motifs() {
  // The settings are read once, inside the static's initialiser, and each default stands in for a
  // missing value. A COLORREF holds blue in its high byte, so the defaults are black, blue, red
  // and green. Callers get a reference and edit the table in place.
  static std::array<COLORREF, 4> table = [] {
    std::array<COLORREF, 4> t = {0x000000, 0xFF0000, 0x0000FF, 0x00FF00};
    for (int i = 0; i < 4; ++i)
      t[i] = COLORREF(RegGetPrivateProfileInt(kSectionCouleurs, cle_couleur(i).c_str(), std::int32_t(t[i])));
    return t;
  }();
  return table;
}

void Enregistrer_les_couleurs_des_motifs() {
  for (int i = 0; i < 4; ++i)
    RegWritePrivateProfileInt(kSectionCouleurs, cle_couleur(i).c_str(), std::int32_t(couleurs_des_motifs()[i]));
}

// ---- lists ----------------------------------------------------------------------------

node* T_Trame_element::Clone() {
  // Fields are copied one by one: a field added to the class must be added here as well, or clones
  // silently take its default.
  auto* e = new T_Trame_element;
  e->Angle = Angle;
  e->X_Origin = X_Origin;
  e->Y_Origin = Y_Origin;
  e->Delta_x = Delta_x;
  e->Delta_y = Delta_y;
  e->Dash_1 = Dash_1;
  e->Dash_2 = Dash_2;
  return e;
}

node* T_Trame_Liste::Clone() {
  auto* t = new T_Trame_Liste;
  // The name is set by hand because Foreach_Clone is only given the target list.
  t->motif_name = motif_name;
  Foreach_Clone(t);
  return t;
}

node* T_collection_motif::Clone() {
  auto* t = new T_collection_motif;
  Foreach_Clone(t);
  return t;
}

// An item of another type gives nil through the cast, which is why the callers test the result.
T_Trame_element* T_Trame_Liste::famille(std::int32_t i) const { return dynamic_cast<T_Trame_element*>(at(i)); }

std::int32_t T_Trame_Liste::Some_trame_will_be_with_you(TForme* forme, TCalque* calque, double echelle) {
  std::int32_t sautees = 0;
  // The index passed as the family number also selects the colour, so five families take entries
  // 0, 1, 2, 0, 1. A skipped family still uses up its number, and the ones after it keep their
  // colours.
  for (std::int32_t i = 0; i < count(); ++i)
    if (T_Trame_element* e = famille(i); e != nullptr && !e->Chercher_les_intersections(forme, calque, i, echelle))
      ++sautees;
  return sautees;
}

void T_Trame_Liste::rozo_this_element(HDC dc, std::int32_t x, std::int32_t y, double echelle, std::int32_t densite,
                                      bool centre) const {
  // The same index as in the hatching is handed on, so preview and result agree on each family's
  // colour.
  for (std::int32_t i = 0; i < count(); ++i)
    if (const T_Trame_element* e = famille(i)) e->rozo_this_element(dc, x, y, echelle, densite, i, centre);
}

T_Bitmap_Liste::T_Bitmap_Liste(const std::string& fichier)
    : le_nom_au_motif(tronquer(fichier, 100)), un_bitmap(std::make_unique<TBitmap>()) {
  // A failed load swaps in a fresh bitmap, so un_bitmap is not nil after construction. Readers
  // tell the failure by Empty().
  try {
    un_bitmap->LoadFromFile(platform::to_linux_path(fichier));
  } catch (const std::exception&) {
    un_bitmap = std::make_unique<TBitmap>();  // an unreadable motif shows nothing
  }
}

// Defined here, where TBitmap is complete: the header only declares that class, and the unique_ptr
// needs its full type to delete it.
T_Bitmap_Liste::~T_Bitmap_Liste() = default;

void T_Bitmap_Liste::paint_this_element(HDC dc, std::int32_t x, std::int32_t y) const {
  if (!un_bitmap || un_bitmap->Empty()) return;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ ancien = SelectObject(source, un_bitmap->Handle());
  // Each copy stretches the whole bitmap to 32 x 32 whatever its own size, so the tiles cover 512
  // x 64 pixels.
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 16; ++i)
      StretchBlt(dc, x + 32 * i, y + 32 * j, 32, 32, source, 0, 0, un_bitmap->Width(), un_bitmap->Height(), SRCCOPY);
  // The bitmap must leave the DC before the DC is deleted, because the handle still belongs to
  // un_bitmap.
  SelectObject(source, ancien);
  DeleteDC(source);
}

T_Trame_Liste* T_collection_motif::Trouver(const std::string& nom) const {
  // With duplicate names the first in the list wins. As the shipped file is read first, a user
  // pattern of the same name is not reached through this search.
  for (std::int32_t i = 0; i < count(); ++i)
    if (auto* t = dynamic_cast<T_Trame_Liste*>(at(i)); t != nullptr && t->motif_name == nom) return t;
  return nullptr;
}

void T_collection_motif::Rozo_this_element(HDC dc, const std::string& nom, std::int32_t x, std::int32_t y,
                                           double echelle, std::int32_t densite, bool centre) const {
  if (const T_Trame_Liste* t = Trouver(nom)) t->rozo_this_element(dc, x, y, echelle, densite, centre);
}

bool T_collection_motif::Chercher_les_aussi_les_motifs_correspondants(const std::string& nom, TForme* forme,
                                                                      TCalque* calque, double echelle,
                                                                      std::int32_t* sautees) {
  T_Trame_Liste* t = Trouver(nom);
  if (t == nullptr) return false;
  const std::int32_t n = t->Some_trame_will_be_with_you(forme, calque, echelle);
  // The count is added to the caller's total, not stored over it, so one variable can serve
  // several shapes; it must be initialised beforehand. The answer is true even if some families
  // were skipped.
  if (sautees != nullptr) *sautees += n;
  return true;
}

T_collection_motif& collection_des_motifs() {
  static T_collection_motif liste;
  return liste;
}

// ---- the preview of one family ---------------------------------------------------------

void T_Trame_element::rozo_this_element(HDC dc, std::int32_t x0, std::int32_t y0, double echelle,
                                        std::int32_t densite, std::int32_t famille, bool centre) const {
  double dx = Delta_x, dy = Delta_y;
  // Offsets of 1 or more are brought down by 50 while smaller ones stay as they are: at scale 1,
  // 25 becomes 0.5 and then 25 pixels, and 0.125 becomes 6.25 pixels.
  if (dx >= 1) dx /= 50;
  if (dy >= 1) dy /= 50;
  const double pas = 50 * echelle;
  double ax = dx * pas, ay = dy * pas;
  // A vertical family steps across: its start is moved back along x, as its
  // steps are, or every vertical line would lie above the box.
  if (Angle == 90) std::swap(ax, ay);
  // The start is moved back by densite steps so that lines also fall before the origin; the loop
  // then runs forward through it.
  double px = x0 + X_Origin * pas - densite * ax;
  double py = y0 + Y_Origin * pas - densite * ay;
  const double r = Angle * M_PI / 180;
  const double c = std::cos(r), s = -std::sin(r);  // y grows downward on the screen
  HPEN stylo = CreatePen(PS_SOLID, 1, couleurs_des_motifs()[famille % 3]);
  HGDIOBJ ancien = SelectObject(dc, stylo);
  // Without centring, a nonzero first dash sets the length: 0.25 at scale 1 gives 12.5 pixels.
  const double longueur = centre || Dash_1 == 0 ? 3200 * echelle : Dash_1 * pas;
  const std::int32_t lignes = 700 * densite + 1;
  for (std::int32_t k = 0; k < lignes; ++k) {
    double ox = px, oy = py;
    if (centre) {
      ox -= c * longueur / 2;
      oy -= s * longueur / 2;
    }
    // Rounding happens at drawing time only. The running point stays fractional, so a step of 6.25
    // pixels keeps its average spacing.
    MoveToEx(dc, rnd(ox), rnd(oy), nullptr);
    LineTo(dc, rnd(ox + c * longueur), rnd(oy + s * longueur));
    px += ax;
    py += ay;
    // Lines that have left any sensible box add nothing to see.
    if (std::fabs(px - x0) > 1e5 || std::fabs(py - y0) > 1e5) break;
    // A zero step would redraw the same line up to 700 * densite more times, so one is enough.
    if (ax == 0 && ay == 0) break;
  }
  // The pen has to be out of the DC before it is deleted.
  SelectObject(dc, ancien);
  DeleteObject(stylo);
}

// ---- the ".pat" reader -----------------------------------------------------------------

bool Parse_and_decode_this_ligne(T_Trame_Liste& motif, const std::string& ligne) {
  double v[7] = {};
  std::int32_t n = 0;
  std::string champ;
  bool vide = true;  // nothing since the last comma
  auto finir = [&]() {
    double d = 0;
    // An empty field skips the conversion and leaves d at 0, which also keeps en_nombre from
    // receiving an empty text.
    if (!champ.empty() && !en_nombre(champ, d)) return false;
    // Fields past the seventh are dropped but still checked, so a malformed eighth one rejects the
    // whole line.
    if (n < 7) v[n] = d;
    ++n;
    champ.clear();
    return true;
  };
  // Spaces are passed over without ending a field. "45, 0,0, 0,.125" fills v with 45, 0, 0, 0,
  // 0.125 and leaves both dashes at 0.
  for (char c : ligne) {
    if ((c >= '0' && c <= '9') || c == '-' || c == '.') {
      champ += c;
      vide = false;
    } else if (c == ',') {
      if (!finir()) return false;
      vide = true;
    }
  }
  // The last field has no comma after it and is closed here. After a trailing comma, vide is true
  // and no extra field is counted.
  if (!vide && !finir()) return false;
  // The family is created once every field has decoded, so a rejected line leaves neither a leak
  // nor a half-filled entry in motif.
  auto* e = new T_Trame_element;
  e->Angle = v[0];
  e->X_Origin = v[1];
  e->Y_Origin = v[2];
  e->Delta_x = v[3];
  e->Delta_y = v[4];
  e->Dash_1 = v[5];
  e->Dash_2 = v[6];
  motif.insert(e);
  return true;
}

Tlecture_pattern Lire_un_fichier_pattern(const std::string& chemin, T_collection_motif& liste, TListBox* boite) {
  Tlecture_pattern r;
  std::ifstream f(platform::to_linux_path(chemin), std::ios::binary);
  if (!f) return r;
  r.existe = true;
  T_Trame_Liste* courant = nullptr;
  std::string ligne;
  while (std::getline(f, ligne)) {
    // The file is opened in binary mode, so the carriage return of a CR LF line end has to be
    // removed by hand.
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (blanche(ligne)) continue;
    if (ligne[0] == '*') {
      courant = new T_Trame_Liste;
      // The name is the whole header after the star, description included: "*BRICK,walls" gives
      // "BRICK,walls", and Trouver compares against all of it.
      courant->motif_name = tronquer(ligne.substr(1), 255);
      liste.insert(courant);
      if (boite != nullptr) boite->AddString(courant->motif_name.c_str());
      continue;
    }
    // ";;" and ";" alike: a single semicolon opens a comment in these files too.
    if (ligne[0] == ';') continue;
    // Data lines ahead of the first header have no pattern to join and are not counted as
    // rejected.
    if (courant == nullptr) continue;
    if (!Parse_and_decode_this_ligne(*courant, ligne)) ++r.lignes_rejetees;
  }
  return r;
}

std::string Fichier_pattern_du_programme() { return platform::to_linux_path(get_exe_path() + "acad.pat"); }
std::string Fichier_pattern_de_l_utilisateur() {
  return platform::to_linux_path(std::string(kDossierDeDonnees) + "\\acad.pat");
}

void Remplir_la_liste_box_de_trame_vectoriel(T_collection_motif& liste, TListBox* boite) {
  // The old content goes first, since both readings below append. Their results are not looked at:
  // a missing file simply adds no pattern.
  liste.DeleteAll();
  if (boite != nullptr) boite->ClearList();
  Lire_un_fichier_pattern(Fichier_pattern_du_programme(), liste, boite);
  Lire_un_fichier_pattern(Fichier_pattern_de_l_utilisateur(), liste, boite);
}

void Remplir_la_liste_box_de_trame_pixeliser(T_collection_motif& liste, const std::string& dossier,
                                             TListBox* boite) {
  liste.DeleteAll();
  if (boite != nullptr) boite->ClearList();
  for (int i = 0; i <= 1; ++i)
    for (int j = 0; j <= 31; ++j) {
      std::string fichier = dossier;
      if (!fichier.empty() && fichier.back() != '\\' && fichier.back() != '/') fichier += '\\';
      fichier += "bitmap_" + std::to_string(j) + "_" + std::to_string(i) + ".bmp";
      if (!file_existe(fichier)) continue;
      // The unique_ptr owns the motif until release() at the insertion, so each continue on the
      // way frees it.
      auto motif = std::make_unique<T_Bitmap_Liste>(fichier);
      TBitmap* b = motif->un_bitmap.get();
      // An empty bitmap leaves here, before its handle would be selected into a DC.
      if (b->Empty()) continue;
      bool blanc = true;
      HDC dc = CreateCompatibleDC(nullptr);
      HGDIOBJ ancien = SelectObject(dc, b->Handle());
      // The bounds stop at the bitmap's own size when it is smaller than 32 pixels, and the first
      // pixel that is not white ends both loops.
      for (int y = 0; y < std::min(32, b->Height()) && blanc; ++y)
        for (int x = 0; x < std::min(32, b->Width()) && blanc; ++x)
          if ((GetPixel(dc, x, y) & 0xFFFFFF) != 0xFFFFFF) blanc = false;
      // Restored before the DC goes and before a white motif is destroyed by the continue below.
      SelectObject(dc, ancien);
      DeleteDC(dc);
      if (blanc) continue;
      liste.insert(motif.release());
      if (boite != nullptr) boite->AddString(fichier.c_str());
    }
}

std::vector<std::string> Entetes_du_fichier_pattern(const std::string& chemin) {
  std::vector<std::string> t;
  std::ifstream f(platform::to_linux_path(chemin), std::ios::binary);
  std::string ligne;
  while (std::getline(f, ligne)) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    // The star is kept here, unlike in motif_name. An unreadable file gives an empty list, the
    // same answer as a file without headers.
    if (!ligne.empty() && ligne[0] == '*') t.push_back(ligne);
  }
  return t;
}

bool Ajouter_le_fichier_pattern(const std::string& source, std::string* echec) {
  auto rate = [&](const std::string& fichier) {
    if (echec != nullptr) *echec = "\"" + fichier + "\" : " + std::strerror(errno);
    return false;
  };
  // errno is cleared before each opening so that rate does not report an error left by an earlier
  // call.
  errno = 0;
  std::ifstream f(platform::to_linux_path(source), std::ios::binary);
  if (!f) return rate(source);
  // The source is read whole into memory before the target is opened for appending, so giving the
  // user's own file as source appends one copy of it instead of reading back what is being
  // written.
  const std::string contenu((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (f.bad()) return rate(source);
  Verif_et_creer_repertoire(kDossierDeDonnees);
  const std::string cible = platform::to_linux_path(Fichier_pattern_de_l_utilisateur());
  // A file that does not end its last line would glue the next header to it.
  bool fin_de_ligne = true;
  {
    // Opened at its end, so tellg gives the size. A missing or empty file leaves fin_de_ligne true
    // and no line break is added. The block closes this reader before the writer opens.
    std::ifstream existant(cible, std::ios::binary | std::ios::ate);
    if (existant && existant.tellg() > 0) {
      existant.seekg(-1, std::ios::end);
      fin_de_ligne = existant.get() == '\n';
    }
  }
  errno = 0;
  std::ofstream o(cible, std::ios::binary | std::ios::app);
  if (!o) return rate(Fichier_pattern_de_l_utilisateur());
  if (!fin_de_ligne) o << "\r\n";
  o << contenu;
  // Leaves the file ending on a complete line for the next addition.
  if (!contenu.empty() && contenu.back() != '\n') o << "\r\n";
  // Buffered data is pushed out before the state is tested; a full disk might otherwise show up
  // only when the stream closes, after success had been answered.
  o.flush();
  if (!o) return rate(Fichier_pattern_de_l_utilisateur());
  return true;
}
