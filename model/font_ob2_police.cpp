/*
 * Keeps a catalogue of .fav outline fonts and lays out text as flattened polygons. Building the
 * catalogue reads just the first line of a file, as the font's name; the glyphs wait until xy
 * meets an entry without a loaded font. xy cuts the output list back to the part that is still
 * good, then xytc flattens glyph after glyph into poly_courant and appends one polygon entry per
 * character. The buffer, scale and slant are globals, so a glyph's points must be taken out before
 * the next is flattened, and two layouts must not overlap. initialiser_les_polices has to run
 * before font_catalogue is used.
 */
#include "model/font_police.h"

#include <cmath>     // tan
#include <cstdio>    // snprintf
#include <fstream>   // ifstream
#include <numbers>   // pi
#include <random>    // mt19937
#include <strings.h> // strcasecmp

#include "model/dial_text_state.h"     // init_dial_text
#include "foundation/pascal_math.h"     // pas_round
#include "foundation/wutil_files.h"     // a_l_extension
#include "framework/help_pages.h"       // setcursor_wait
#include "model/lecture_font.h"        // lire_font_dans_une_collection, reader_progress_display
#include "model/o_listtabpt.h"          // o_listtabpt
#include "model/path_export_services.h" // coefficient_epaisseur_svg
#include "model/tforme_color.h"         // tforme_color
#include "platform/system/paths.h"      // executable_dir, to_linux_path
#include "platform/vcl/sysutils.h"      // FindFirst, FileExists
#include "platform/vcl/streams.h"       // TStream
#include "platform/win/win.h"           // SetCursor
#include "model/noms_des_points_state.h"  // the point-name font

// Null until initialiser_les_polices runs; nothing here deletes it.
o_font_afficher* font_catalogue = nullptr;

namespace {

// 25.4 / 0.3759: Didot points per millimetre, inverted.
constexpr double kPointsDidot = 67.571163;


// Pads to four columns so listings line up; a longer value such as 12345 widens its column and is
// not cut.
std::string droite4(std::int32_t v) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%4d", v);
  return buffer;
}

// The glyph flattened at (x, y) with the scales (cx, cy), the slant turning
// about the glyph's base line `pivot` (font units).
void aplatir_glyphe(carlist& glyph, std::int32_t x, std::int32_t y, double cx, double cy, std::int32_t pivot) {
  preparer_aplatissement(x, y);
  echelle_courante->coef(cx, cy, 1);
  base_italique = pivot;
  glyph.Affiche();
  terminer_aplatissement();
  poly_courant->remplissage();
}

// The bounding box of the buffer's points.
TRect boite_du_tampon() {
  // Starts inside out so that the first point sets all four sides. An empty buffer would return
  // left greater than right, which is why xytc makes sure of one point before asking for the
  // frame.
  TRect r{2147483647, 2147483647, -2147483647, -2147483647};
  for (std::int32_t i = 0; i < poly_courant->Npt; ++i) {
    const T2DPOINT& p = poly_courant->tab[i];
    r.left = std::min(r.left, p.x);
    r.top = std::min(r.top, p.y);
    r.right = std::max(r.right, p.x);
    r.bottom = std::max(r.bottom, p.y);
  }
  return r;
}

}  // namespace

// The static is built on first use, whatever the start-up order. None of the functions below takes
// this lock, so holding it is up to the caller, and a thread must not lock it twice.
std::mutex& verrou_des_polices() {
  static std::mutex m;
  return m;
}

// ---- glyphs and fonts -------------------------------------------------------------------

std::string o_font_repere::Listage() { return droite4(base) + droite4(haute) + droite4(moyenne) + droite4(basse); }

std::string carlist::Listage() { return std::string("Car ") + char(car) + ">" + ct.listage(); }

node* carlist::Clone() {
  auto* c = new carlist(car, ct.gauche.p, ct.droite.p);
  for (std::int32_t i = 0; i < count(); ++i) c->insert(at(i)->Clone());
  return c;
}

carlist* font2List::glyphe(std::int32_t index) const { return dynamic_cast<carlist*>(at(index)); }

// Halving search by character code, with a full scan behind it. The step reaches 0 before every
// index has been probed: with two glyphs only index 1 is looked at, and index 0 is found by the
// scan.
carlist* font2List::adr_car_nil(std::uint8_t code) const {
  const std::int32_t n = count();
  if (n == 0) return nullptr;
  std::int32_t step = n / 2, pos = step;
  carlist* g = glyphe(pos);
  while (g && g->car != code && step != 0) {
    step /= 2;
    pos = code < g->car ? pos - step : pos + step;
    g = glyphe(pos);
  }
  if (g && g->car == code) return g;
  // An unsorted list, or a step that skipped the glyph: the last glyph of
  // that code in list order.
  carlist* found = nullptr;
  for (std::int32_t i = 0; i < n; ++i)
    if (carlist* c = glyphe(i); c && c->car == code) found = c;
  return found;
}

// Stands in "A" for a missing character; the result is still null when the font has no "A" either.
carlist* font2List::adr_car(std::uint8_t code) const {
  if (carlist* g = adr_car_nil(code)) return g;
  return adr_car_nil('A');
}

void font2List::affiche(carlist* glyph, std::int32_t x, std::int32_t y, std::uint16_t, std::uint16_t, std::uint16_t,
                        std::int32_t) const {
  poly_courant->debut();
  echelle_courante->deplace(x, y);
  // Clears what an unfinished ellipse or arc of an earlier glyph may have left in the shared
  // state.
  etape_ellipse = 0;
  arc_en_attente = false;
  if (glyph) glyph->Affiche();
  terminer_aplatissement();
}

node* font2List::Clone() {
  auto* c = new font2List;
  Foreach_Clone(c);
  return c;
}

o_police::o_police(std::uint16_t base, std::uint16_t haute, std::uint16_t moyenne, std::uint16_t basse)
    : fontlist(std::make_unique<font2List>()),
      repere(std::make_unique<o_font_repere>(base, haute, moyenne, basse)) {}

std::string o_police::Listage() { return "Police: " + repere->Listage(); }

void o_police::ascii(TStream* text_file, std::uint16_t level) {
  node::ascii(text_file, level);
  fontlist->ascii(text_file, std::uint16_t(level + 1));
}

// The constructor has already made an empty glyph list, so the glyphs are cloned into that one.
node* o_police::Clone() {
  auto* c = new o_police(repere->base, repere->haute, repere->moyenne, repere->basse);
  c->ok = ok;
  fontlist->Foreach_Clone(c->fontlist.get());
  return c;
}

bool o_police::Caractere_present(std::uint8_t code) const { return fontlist->adr_car_nil(code) != nullptr; }

void o_police::xytc(const r_af& af, o_listtabpt& out) {
  if (!poly_courant || !poly_courant->tab) return;
  // ---- xytc_init
  const std::int32_t H = rnd(af.taille / kPointsDidot * hauteur_reference_police);
  const std::uint16_t total = repere->hauteur_totale();
  if (total == 0) return;
  // Maps the font's total height in font units to H, hence the early return on a zero total just
  // above.
  const double k = double(H) / total;
  const double cx = af.pourcent * k / 100.0 * (double(largeur_reference_police) / hauteur_reference_police);
  const double cy = k;
  coef_italique = std::tan(af.italique * std::numbers::pi / 180.0);
  const double extra = af.interlettre * double(H) / 100.0;
  if (af.texte.empty()) return;
  carlist* current = fontlist->adr_car(std::uint8_t(af.texte[0]));
  if (!current) return;
  // Puts the first glyph's leftmost edge on af.x and, with the next line, its base line on af.y.
  // The pen stays a double and is rounded only when used, so rounding errors do not add up along
  // the line.
  double pen = af.x - rnd(current->ct.gauche.min() * cx);
  std::int32_t top = af.y - rnd(repere->base * cy);
  const std::int32_t n = std::int32_t(af.texte.size());
  // Static, so the sequence runs on from call to call: the same text laid out twice gets different
  // vertical shifts.
  static std::mt19937 hasard(1438);

  // ---- boucle
  bool apres_espace = false;
  // i counts from 1, so current is the glyph for texte[i - 1] and texte[i] is the character after
  // it.
  for (std::int32_t i = 1; i <= n; ++i) {
    // A failing character (no glyph and no "A") ends the layout.
    if (!current) break;
    const std::int32_t right = rnd(current->ct.droite.max() * cx);
    // Done even for a character that is not drawn, so the Npt test below does not see the previous
    // glyph's points.
    poly_courant->debut();
    // Characters before af.index only move the pen; their entries are already in the list.
    if (!apres_espace && i >= af.index) {
      const std::int32_t h = rnd(total * cy);
      std::int32_t row = top;
      // The shift spans a fifth of the height, about evenly around the line: h = 100 gives 0..19
      // minus 10, so -10 to 9. The h / 5 test also prevents a modulo by zero.
      if (af.Transition_vertical_aleatoire && h / 5 > 0)
        row = top + std::int32_t(hasard() % std::uint32_t(h / 5)) - ((h / 5) / 2);
      aplatir_glyphe(*current, rnd(pen), row, cx, cy, repere->base);
    }
    // A space still gets a one-point entry, which keeps list positions in step with character
    // positions, as af.index requires.
    if (poly_courant->Npt == 0) poly_courant->add_simple(rnd(right + pen), af.y);
    carlist* next = nullptr;
    if (i < n) {
      const auto c = std::uint8_t(af.texte[i]);
      apres_espace = c == ' ';
      // A space takes its width from the "e" glyph, which apres_espace then keeps from being
      // drawn.
      next = fontlist->adr_car(apres_espace ? std::uint8_t('e') : c);
      if (next) {
        if (af.descendant)
          top += rnd(repere->base * cy);
        else
          pen += next->ct.gauche.Ecart_maxi(current->ct.droite.p) * cx;
        // The spacing is taken off before a space and added again after it, so the two cancel out
        // and word gaps do not grow with interlettre.
        pen += apres_espace ? -extra : extra;
      }
    }
    if (af.encadrer) {
      // Measured before any frame point is added, since those go into the same buffer.
      TRect b = boite_du_tampon();
      b.left -= af.filet;
      b.top -= af.filet;
      b.right += af.filet;
      b.bottom += af.filet;
      poly_courant->add_fin(b.left, b.top);
      poly_courant->point_premier(b.left, b.top);
      poly_courant->add_simple(b.right, b.top);
      poly_courant->add_simple(b.right, b.bottom);
      poly_courant->add_simple(b.left, b.bottom);
      poly_courant->add_simple(b.left, b.bottom);
      poly_courant->dernier();
    }
    if (i >= af.index)
      out.ajoute(std::uint16_t(poly_courant->Npt), std::uint16_t(poly_courant->nw), poly_courant->tab,
                 poly_courant->tabw);
    current = next;
    if (i < n && !next) break;
  }
  coef_italique = 0;
}

namespace {

// The glyph of exactly `code` flattened at scale s into the buffer; false
// when there is no such glyph or no buffer.
bool aplatir_seul(o_police& font, std::uint8_t code, double s) {
  carlist* g = font.fontlist->adr_car_nil(code);
  if (!g || !poly_courant || !poly_courant->tab) return false;
  // The shared slant is set aside so that a single glyph is flattened upright, then put back for
  // whoever had set it.
  const double slant = coef_italique;
  coef_italique = 0;
  aplatir_glyphe(*g, 0, 0, s, s, font.repere->base);
  coef_italique = slant;
  return true;
}

}  // namespace

// An outline of exactly ten points is refused for every code but "Y". Rozo makes the same test, so
// change both together. The call overwrites poly_courant.
bool o_police::Is_valid_caractere(std::uint8_t code) {
  if (!aplatir_seul(*this, code, 1.0)) return false;
  if (poly_courant->Npt <= 0) return false;
  return poly_courant->Npt != 10 || code == 'Y';
}

void o_police::Rozo(Gdiplus::Graphics* g, std::uint8_t code, double scale, std::uint32_t colour, const TRect& r) {
  if (!aplatir_seul(*this, code, scale)) return;
  o_listtabpt list;
  if (poly_courant->Npt == 0) {
    // An empty glyph is shown as this four-point figure, so the cell is not left blank.
    const T2DPOINT quatre[4] = {{100, 100}, {200, 200}, {100, 200}, {200, 100}};
    list.ajoute(4, 0, quatre, nullptr);
  } else {
    list.ajoute(std::uint16_t(poly_courant->Npt), std::uint16_t(poly_courant->nw), poly_courant->tab,
                poly_courant->tabw);
  }
  TRect b{2147483647, 2147483647, -2147483647, -2147483647};
  list.get_dimension_exterieur(b);
  // Moves the middle of the outline to the middle of r: a box from 10 to 20 in a cell from 0 to 40
  // shifts by 20 - 15 = 5.
  list.deplace((r.left + r.right) / 2 - (b.left + b.right) / 2, (r.top + r.bottom) / 2 - (b.top + b.bottom) / 2);
  tforme_color style(0, 0, 0, 0);
  // Single-stroke glyphs enclose no area: filled alone they would not
  // show, so the outline is drawn one unit wide in the inverse colour.
  style.epaisseur = 1;
  style.epaisseur_went = 1;
  style.couleur_pinceau = colour ^ 0xFFFFFF;
  style.brush1.lbColor = colour;
  style.avec_remplissage = true;
  style.transparent = 255;
  style.transparence_ligne = 255;
  auto* first = dynamic_cast<o_tabpt*>(list.at(0));
  if (first && first->Npt == 10 && code != 'Y') return;
  const TRect tout{-2147483647, -2147483647, 2147483647, 2147483647};
  list.affiche_rozo(g, &tout, &style, 1.0f, true, colour);
}

// ---- the catalogue --------------------------------------------------------------------------

Tnom_dos::Tnom_dos(const std::string& nom, const std::string& chemin)
    : name(nom.substr(0, 1024)), complet(chemin.substr(0, 1024)) {}

Tnom_dos::~Tnom_dos() {
  if (une_bitmape) DeleteObject(une_bitmape);
}

// The bitmap is left out of the copy: each destructor deletes its own handle, and a shared one
// would be deleted twice.
node* Tnom_dos::Clone() {
  auto* c = new Tnom_dos(name, complet);
  if (police) c->police.reset(static_cast<o_police*>(police->Clone()));
  return c;
}

o_font_afficher::o_font_afficher() : o_font_afficher(platform::executable_dir() + "/font32") {}

o_font_afficher::o_font_afficher(const std::string& dossier) : rep_fonte(dossier.substr(0, 1024)) {
  local_lecture_du_repertoire_des_fontes();
}

void o_font_afficher::local_lecture_du_repertoire_des_fontes() {
  HCURSOR avant = setcursor_wait();
  TSearchRec f;
  if (FindFirst(rep_fonte + "/*.fav", faAnyFile, f) == 0) {
    do {
      const std::string chemin = rep_fonte + "/" + f.Name;
      // In a do-while, continue jumps to the FindNext test, so a skipped entry still advances the
      // search.
      if (!FileExists(chemin) || !a_l_extension(f.Name, ".fav")) continue;
      std::ifstream in(platform::to_linux_path(chemin), std::ios::binary);
      std::string nom;
      std::getline(in, nom);
      while (!nom.empty() && (nom.back() == '\r' || nom.back() == '\n')) nom.pop_back();
      insert(new Tnom_dos(nom, chemin));
    } while (FindNext(f) == 0);
    FindClose(f);
  }
  SetCursor(avant);
}

Tnom_dos* o_font_afficher::entree(std::int32_t index) const { return dynamic_cast<Tnom_dos*>(at(index)); }

// Ignores case; the first match in list order wins.
Tnom_dos* o_font_afficher::quel_nom_dos(const std::string& nom) const {
  for (std::int32_t i = 0; i < count(); ++i)
    if (Tnom_dos* e = entree(i); e && strcasecmp(e->name.c_str(), nom.c_str()) == 0) return e;
  return nullptr;
}

void o_font_afficher::lecture_police(Tnom_dos& entry) {
  // Dropped before reading, so a failed load leaves no font rather than the old one.
  entry.police.reset();
  lire_font_dans_une_collection(entry.complet, entry);
}

void o_font_afficher::xy(const r_paf& request, o_listtabpt& out) {
  // Keeps the entries before the first changed character: index 4 keeps three, and xytc appends
  // from the fourth on. This must precede the layout, which only appends.
  const std::int32_t garder = std::max(request.raf.index - 1, 0);
  while (out.count() > garder) out.atdelete(out.count() - 1);
  Tnom_dos* e = quel_nom_dos(request.nom);
  // An unknown name falls back to the first font of the catalogue.
  if (!e) e = entree(0);
  if (!e) return;
  // Loads on first use, with the reader's progress display switched off meanwhile. If loading
  // fails, police stays empty and the next request tries again.
  if (!e->police) {
    const std::uint8_t avant = reader_progress_display;
    reader_progress_display = 0;
    lecture_police(*e);
    reader_progress_display = avant;
  }
  if (!e->police) return;
  e->police->xytc(request.raf, out);
}

node* o_font_afficher::Clone() {
  // The catalogue is one per program; a copy lists the same folder anew.
  return new o_font_afficher(rep_fonte);
}

// ---- start-up ---------------------------------------------------------------------------------

void initialiser_les_polices() {
  // A second call changes nothing, so point-name settings altered since the first are kept.
  if (font_catalogue) return;
  font_catalogue = new o_font_afficher();
  init_dial_text(font_catalogue);
  coefficient_epaisseur_svg = 1;
  police_nom_des_points = "arial";
  taille_nom_des_points = 24;
  gras_nom_des_points = italique_nom_des_points = souligne_nom_des_points = false;
}
