#pragma once
// The program's single-stroke fonts. Every glyph is a path (`elementlist`)
// in font units, y growing downward, with a left and a right edge profile
// of eight values that drive the spacing between neighbouring letters.
// The fonts are the ".fav" files of the folder "font32" beside the
// program: the catalogue `font_catalogue` lists them at start-up by their
// first line and a font is read (model/lecture_font.h) the first time a
// text asks for it. A text becomes one point array per character.
//
// Layout works in the one flattening buffer and transform
// (model/aplatissement.h) and changes the slant globals: it is not
// reentrant. A thread other than the user-interface thread takes
// `verrou_des_polices()` around each text computation.
//
// Sources: font_ob2_police.cpp (glyphs, fonts, catalogue, layout,
// single glyphs, start-up).

#include <cstdint>  // int32_t, uint8_t, uint16_t
#include <memory>   // unique_ptr
#include <mutex>    // mutex
#include <string>

#include "model/aplatissement.h"  // t_profil, o_contour
#include "model/font_ob2.h"       // elementlist
#include "model/r_af.h"          // r_af, r_paf
#include "model/u_object.h"       // node, metalist

class o_listtabpt;
namespace Gdiplus {
class Graphics;
}  // namespace Gdiplus

// The reference heights of a font, font units: base line, top line,
// middle line and bottom line.
class o_font_repere : public node {
 public:
  o_font_repere(std::uint16_t base_, std::uint16_t haute_, std::uint16_t moyenne_, std::uint16_t basse_)
      : base(base_), haute(haute_), moyenne(moyenne_), basse(basse_) {}
  std::uint16_t base, haute, moyenne, basse;
  // basse - haute as an unsigned 16-bit value.
  std::uint16_t hauteur_totale() const { return std::uint16_t(basse - haute); }
  // The four heights right-aligned in four characters, no separator.
  std::string Listage() override;
  node* Clone() override { return new o_font_repere(base, haute, moyenne, basse); }
};

// One glyph: the node list is its path in font units.
class carlist : public elementlist {
 public:
  carlist(std::uint8_t code, const t_profil& gauche, const t_profil& droite) : car(code), ct(gauche, droite) {}
  std::uint8_t car;
  o_contour ct;  // ct.gauche, ct.droite
  // "Car " + the character + ">" + the profiles' listing.
  std::string Listage() override;
  node* Clone() override;
};

// The glyphs of one font, expected in ascending order of code.
class font2List : public metalist {
 public:
  carlist* glyphe(std::int32_t index) const;
  // The glyph of that code (a binary search, then a linear scan for an
  // unsorted list), or nullptr.
  carlist* adr_car_nil(std::uint8_t code) const;
  // adr_car_nil(code), else the glyph of "A", else nullptr.
  carlist* adr_car(std::uint8_t code) const;
  // Flattens the glyph into the cleared buffer at offset (x, y) with the
  // current scales. The three values and the fill kind are not used.
  void affiche(carlist* glyph, std::int32_t x, std::int32_t y, std::uint16_t, std::uint16_t, std::uint16_t,
               std::int32_t fill) const;
  node* Clone() override;
};

// One loaded font.
class o_police : public node {
 public:
  o_police(std::uint16_t base, std::uint16_t haute, std::uint16_t moyenne, std::uint16_t basse);
  bool ok = false;  // set by the reader
  std::unique_ptr<font2List> fontlist;
  std::unique_ptr<o_font_repere> repere;

  // Lays the text out into `out`: point arrays from index `index` on.
  void xytc(const r_af& af, o_listtabpt& out);
  // A glyph with exactly that code exists.
  bool Caractere_present(std::uint8_t code) const;
  // The glyph of exactly that code flattens to an array whose point count
  // is not 10 (or the code is "Y").
  bool Is_valid_caractere(std::uint8_t code);
  // Draws the glyph of exactly that code centred in `r`, filled with
  // `colour` and outlined in its inverse.
  void Rozo(Gdiplus::Graphics* g, std::uint8_t code, double scale, std::uint32_t colour, const TRect& r);

  // "Police: " + the heights' listing.
  std::string Listage() override;
  void ascii(TStream* text_file, std::uint16_t level) override;
  node* Clone() override;
};

// One catalogue entry.
class Tnom_dos : public node {
 public:
  Tnom_dos(const std::string& nom, const std::string& chemin);
  ~Tnom_dos() override;
  std::string name;     // display name, at most 1024 characters
  std::string complet;  // full path of the ".fav" file
  std::unique_ptr<o_police> police;  // none until loaded
  HBITMAP une_bitmape = nullptr;     // preview of the name, owned
  node* Clone() override;
};

// The catalogue of the stroke fonts.
class o_font_afficher : public metalist {
 public:
  // The folder "font32" beside the program, scanned.
  o_font_afficher();
  // The given folder, scanned (tests and alternative installs).
  explicit o_font_afficher(const std::string& dossier);
  std::string rep_fonte;

  Tnom_dos* entree(std::int32_t index) const;
  // The first entry of that name, case ignored; nullptr when none.
  Tnom_dos* quel_nom_dos(const std::string& nom) const;
  // Drops the entry's font and reads its file again.
  void lecture_police(Tnom_dos& entry);
  // Lays the text out with the named font (the first font when the name
  // is unknown), loading it on first use.
  void xy(const r_paf& request, o_listtabpt& out);
  node* Clone() override;

 private:
  void local_lecture_du_repertoire_des_fontes();
};

// The program's catalogue: created by initialiser_les_polices, kept until
// the program ends; nullptr before.
extern o_font_afficher* font_catalogue;
// The lock that threads other than the user-interface thread take around a
// text computation.
std::mutex& verrou_des_polices();

// The start-up of the unit: the catalogue (the folder scan) handed to the
// text dialog, the SVG width factor and the point-name font. Runs once; later calls do nothing.
void initialiser_les_polices();
