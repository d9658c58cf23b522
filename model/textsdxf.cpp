// The single-stroke lettering: the glyph programs and their interpreter.

#include "model/textsdxf.h"

#include <cstdlib>  // strtol
#include <memory>   // unique_ptr

#include "foundation/entier_borne.h"  // borne32
#include "foundation/pascal_math.h"  // pas_round
#include "model/font_ob2.h"          // elementlist, the node kinds
#include "model/tforme_dessin.h"     // Tforme_dessin
#include "model/wformes2.h"          // tforme_groupe
#include "platform/vcl/encoding.h"   // utf8_to_cp1252, cp1252_to_utf8

namespace {

// One glyph: its Windows-1252 code, its strokes and its advance, on a grid
// 30 units high with y upwards. Strokes are separated by ";"; each is its
// start point x,y followed by nodes "K dx,dy" relative to that start: L
// line, S spline, B Bézier, A and I quarter circles of either sense, C
// circle about the start point.
struct Glyphe {
  // The value glyphe() compares with each byte of the converted text.
  unsigned char code;
  // Every node offset counts from the stroke's start, not from the node before: in "0,30 L 0,-30 L
  // 20,-30" the pen goes from 0,30 to 0,0 and then to 20,0.
  const char* traits;
  // In grid units, scaled like the strokes: 24 moves the pen by 48 at a height of 60.
  int avance;
};

// The rows are searched one by one, so their order does not matter, but a code entered twice would
// only ever give its first row. The blank has no strokes and still needs its row for its advance.
constexpr Glyphe kGlyphes[] = {
    {32, "", 24},
    {33, "10,10 S -5,20 S 5,20 S 0,0 ; 10,0 C 2,0", 24},
    {34, "4,24 C 3,0 ; 7,24 L 0,-5 A -5,-10 ; 15,24 C 3,0 ; 18,24 L 0,-5 A -5,-10", 24},
    {35, "0,10 L 20,0 ; 0,20 L 20,0 ; 5,5 L 0,20 ; 15,5 L 0,20", 24},
    {37, "5,25 C 3,0 ; 15,5 C 3,0 ; 0,0 L 20,30", 24},
    {38, "20,0 S -20,20 S -10,30 S -10,20 S -20,10 S -20,0 S -10,0 S 0,10", 24},
    {39, "8,24 C 3,0 ; 11,24 L 0,-5 A -5,-10", 16},
    {40, "10,0 S -10,15 S 0,30", 14},
    {41, "0,0 S 10,15 S 0,30", 14},
    {42, "0,15 L 20,0 ; 10,5 L 0,20 ; 0,5 L 20,20 ; 0,25 L 20,-20", 24},
    {43, "0,15 L 20,0 ; 10,5 L 0,20", 24},
    {44, "8,0 C 2,0 ; 10,0 L 0,-4 A -4,-8", 16},
    {45, "0,15 L 20,0", 24},
    {46, "8,0 C 2,0", 16},
    {47, "0,0 L 20,30", 24},
    {48, "5,0 A -5,5 L -5,25 A 0,30 L 10,30 A 15,25 L 15,5 A 10,0 L 0,0 ; 0,0 L 20,30", 24},
    {49, "10,0 L 0,30 L -5,25", 14},
    {50, "20,0 L -20,0 L 0,25 I -5,30 I -10,25", 24},
    {51, "5,0 S 15,0 S 15,15 S 0,15 S 15,15 S 15,30 S 0,30", 24},
    {52, "15,0 L 0,30 L -15,10 L 5,10", 24},
    {53, "0,0 L 10,0 I 20,10 I 10,20 L 0,20 L 0,30 L 20,30", 24},
    {54, "10,0 I 10,10 I 0,20 I -10,10 I 0,0 ; 0,10 L 0,10 A 10,20 L 15,20", 24},
    {55, "0,30 L 20,0 L 0,-30 ; 5,20 L 15,0", 24},
    {56, "10,0 I 10,10 I 0,20 I -10,10 I 0,0 ; 10,20 I 5,5 I 0,10 I -5,5 I 0,0", 24},
    {57, "10,10 I 10,10 I 0,20 I -10,10 I 0,0 ; 20,20 L 0,-10 A -10,-20 L -15,-20", 24},
    {58, "8,4 C 2,0 ; 8,12 C 2,0", 16},
    {59, "8,8 C 2,0 ; 8,0 C 2,0 ; 10,0 L 0,-4 A -4,-8", 16},
    {61, "0,10 L 20,0 ; 0,20 L 20,0", 24},
    {63, "5,20 S -5,10 S 15,10 S 0,-10 S 0,-15 ; 5,0 C 2,0", 24},
    {64, "20,0 S -10,0 S -20,0 S -20,10 S -20,20 S -20,30 S -10,30 S 0,30 S 0,10 S -10,10 S -10,20 S -5,20", 24},
    {65, "0,0 L 0,20 L 10,30 L 20,20 L 20,0 ; 0,10 L 20,0", 24},
    {66, "0,0 L 0,30 S 20,30 S 20,15 S 0,15 S 20,15 S 20,0 S 0,0", 24},
    {67, "20,30 S -20,0 S -20,-30 S 0,-30", 24},
    {68, "0,0 L 0,30 S 20,30 S 20,0 S 0,0", 24},
    {69, "20,0 L -20,0 L -20,30 L 0,30 ; 0,15 L 10,0", 24},
    {70, "0,0 L 0,30 L 20,30 ; 0,15 L 20,0", 24},
    {71, "20,30 S -20,0 S -20,-30 S 0,-30 S 0,-15 L -5,-15", 24},
    {72, "0,0 L 0,30 ; 20,0 L 0,30 ; 0,15 L 20,0", 24},
    {73, "10,0 L 0,30 ; 5,0 L 10,0 ; 5,30 L 10,0", 24},
    {74, "0,0 L 10,0 I 15,5 L 15,30 ; 10,30 L 10,0", 24},
    {75, "0,0 L 0,30 ; 0,15 L 15,15 ; 0,15 L 15,-15", 24},
    {76, "0,30 L 0,-30 L 20,-30", 24},
    {77, "0,0 L 0,30 L 10,20 L 20,30 L 20,0", 24},
    {78, "0,0 L 0,30 L 20,0 L 20,30", 24},
    {79, "0,5 L 0,20 A 5,25 L 15,25 A 20,20 L 20,0 A 15,-5 L 5,-5 A 0,0", 24},
    {80, "0,0 L 0,30 S 20,30 S 20,15 S 0,15", 24},
    {81, "0,5 L 0,20 A 5,25 L 15,25 A 20,20 L 20,0 A 15,-5 L 5,-5 A 0,0 ; 20,0 L -5,5", 24},
    {82, "0,0 L 0,30 S 20,30 S 20,15 S 0,15 L 15,0", 24},
    {83, "20,30 S -20,0 S -20,-15 S 0,-15 S 0,-30 S -20,-30", 24},
    {84, "0,30 L 20,0 ; 10,30 L 0,-30", 24},
    {85, "0,30 L 0,-25 I 5,-30 L 15,-30 I 20,-25 L 20,0", 24},
    {86, "0,30 L 10,-30 L 20,0", 24},
    {87, "0,30 L 10,-30 L 20,0 L 30,-30 L 40,0", 44},
    {88, "0,30 L 20,-30 ; 20,30 L -20,-30", 24},
    {89, "0,30 L 10,-15 L 20,0 ; 10,0 L 0,15", 24},
    {90, "0,30 L 20,0 L 0,-30 L 20,-30", 24},
    {91, "5,0 L -5,0 L -5,30 L 0,30", 8},
    {93, "0,0 L 5,0 L 5,30 L 0,30", 8},
    {97, "10,10 C 10,0 ; 20,0 L 0,10", 24},
    {98, "10,10 C 10,0 ; 0,0 L 0,30", 24},
    {99, "10,0 A -10,10 A 0,20", 14},
    {100, "10,10 C 10,0 ; 20,0 L 0,30", 24},
    {101, "15,0 L -5,0 A -15,10 A -5,20 A 5,10 L -10,10", 24},
    {102, "0,0 L 0,20 A 10,30 ; 0,10 L 10,0", 14},
    {103, "10,10 C 10,0 ; 20,10 L 0,-10 A -10,-20 L -15,-20", 24},
    {104, "0,0 L 0,10 A 10,20 A 20,10 L 20,0 ; 0,0 L 0,30", 24},
    {105, "5,0 L 0,20 ; 5,25 C 2,0", 14},
    {106, "10,20 L 0,-20 A -10,-30 ; 10,25 C 2,0", 19},
    {107, "0,0 L 0,30 ; 0,10 L 10,10 ; 0,10 L 10,-10", 14},
    {108, "5,30 L 0,-20 I 10,-30", 19},
    {109, "0,0 L 0,20 A 10,10 A 20,20 L 20,0 ; 10,0 L 0,10", 24},
    {110, "0,0 L 0,20 L 10,20 A 20,10 L 20,0", 24},
    {111, "10,10 C 10,0", 24},
    {112, "0,-10 L 0,30 L 10,30 A 20,20 A 10,10 L 0,10", 24},
    {113, "20,-10 L 0,30 L -10,30 I -20,20 I -10,10 L 0,10", 24},
    {114, "0,0 L 0,20 ; 0,10 A 10,10", 14},
    {115, "0,0 L 5,0 I 10,5 I 5,10 A 0,15 A 5,20 L 10,20", 14},
    {116, "10,30 L 0,-20 I 10,-30 ; 10,20 L 10,0", 24},
    {117, "0,20 L 0,-10 I 10,-20 I 20,-10 L 20,0 ; 20,10 L 0,-10", 24},
    {118, "0,20 L 10,-20 L 20,0", 24},
    {119, "0,20 L 5,-20 L 10,0 L 15,-20 L 20,0", 24},
    {120, "0,20 L 20,-20 ; 20,20 L -20,-20", 24},
    {121, "0,20 L 0,-10 I 10,-20 L 20,-20 ; 20,20 L 0,-20 A -10,-30 L -20,-30", 24},
    {122, "0,20 L 20,0 L 0,-20 L 20,-20", 24},
    {123, "5,0 S -5,0 S 0,15 S -5,15 ; 5,30 S -5,0 S 0,-15 S -5,-15", 8},
    {125, "0,0 S 5,0 S 0,15 S 5,15 ; 0,30 S 5,0 S 0,-15 S 5,-15", 8},
    {128, "20,30 S -20,0 S -20,-30 S 0,-30 ; 0,12 L 20,0 ; 0,18 L 20,0", 24},
    {164, "5,1 B -3,5 B 4,6 B 4,1 B 4,-1 B 4,-4 B 0,-4 B -2,-4 B -5,-4 B -5,1 B -5,7 B 7,12 B 7,20 B 7,23 B 2,28 B 0,28 B -5,28 B -5,20 B 3,-6", 12},
    {167, "5,5 S 0,-5 S 5,-5 S 10,-5 S 0,15 S 3,18 ; 15,25 S 0,5 S -5,5 S -10,5 S 0,-15 S -3,-18", 24},
    {176, "0,30 C 3,3", 24},
    {178, "10,20 L -10,0 L 0,8 I -5,14 I -10,8", 24},
    {181, "0,20 L 0,-30 ; 0,20 L 0,-10 I 10,-20 I 20,-10 L 20,0 ; 20,10 L 0,-10", 24},
    {224, "10,10 C 10,0 ; 20,0 L 0,10 ; 11,21 L -5,5", 24},
    {231, "10,0 A -10,10 A 0,20 ; 5,1 L 0,-5 A 3,-8 A 0,-11", 14},
    {232, "15,0 L -5,0 A -15,10 A -5,20 A 5,10 L -10,10 ; 13,20 L -5,5", 24},
    {233, "15,0 L -5,0 A -15,10 A -5,20 A 5,10 L -10,10 ; 10,20 L 5,5", 24},
    {234, "15,0 L -5,0 A -15,10 A -5,20 A 5,10 L -10,10 ; 5,20 L 5,5 L 10,0", 24},
    {244, "10,10 C 10,0 ; 0,20 L 10,15 L 20,0", 24},
    {249, "15,20 L -5,5 ; 0,20 L 0,-10 I 10,-20 I 20,-10 L 20,0 ; 20,10 L 0,-10", 24},
    {251, "0,20 L 0,-10 I 10,-20 I 20,-10 L 20,0 ; 20,10 L 0,-10 ; 0,22 L 10,17 L 20,2", 24},
    {254, "6,0 L 0,29 ; 14,0 L 0,25 ; 3,28 S 3,3 S 11,-5 S 16,-1", 24},
};

// Finds the row of a Windows-1252 byte by a linear search.
const Glyphe* glyphe(unsigned char c) {
  for (const Glyphe& g : kGlyphes)
    if (g.code == c) return &g;
  // The caller passes over such a character: it draws nothing and does not move the pen.
  return nullptr;
}


// Reads "x,y" at p; false when the text holds no such pair.
bool lire_paire(const char*& p, long& x, long& y) {
  while (*p == ' ') ++p;
  // strtol sets this to the first character it did not use; left equal to p, it means that no
  // number was there.
  char* fin = nullptr;
  x = std::strtol(p, &fin, 10);
  // The comma must follow the first number directly. On this failure p has moved past the leading
  // blanks only.
  if (fin == p || *fin != ',') return false;
  p = fin + 1;
  y = std::strtol(p, &fin, 10);
  if (fin == p) return false;
  // p is left just after the second number: from "5,-15 S 1,2" it stands on the blank before S.
  p = fin;
  return true;
}

// Turns glyph rows into paths, one path a stroke. For each stroke glyphe() calls dxf_plot to open
// the path, noeud for each node and dxf_end to hand the path to the group; dxf_plus_pas then moves
// the pen for the next character. One object serves a whole text, and the pen it moves is the
// caller's own.
class Traceur {
 public:
  Traceur(TPoint* pen, tforme_groupe* groupe, double s, bool xor_, std::uint32_t colour, std::int32_t width)
      : pen_(pen), groupe_(groupe), s_(s), xor_(xor_), colour_(colour), width_(width) {}

  void glyphe(const Glyphe& g) {
    // Set before the strokes are read, since dxf_end names each path after it.
    caractere_ = char(g.code);
    const char* p = g.traits;
    while (*p) {
      long x = 0, y = 0;
      // A stroke without a readable start ends the drawing of the glyph before any path is opened;
      // the advance below is still made.
      if (!lire_paire(p, x, y)) break;
      dxf_plot(x, y);
      for (;;) {
        while (*p == ' ') ++p;
        // Leaves the separator in place; it is passed over once the path is closed.
        if (*p == ';' || *p == 0) break;
        const char genre = *p++;
        long dx = 0, dy = 0;
        // An unreadable pair ends the stroke, and the nodes read so far are kept.
        if (!lire_paire(p, dx, dy)) break;
        noeud(genre, dx, dy);
      }
      dxf_end();
      if (*p == ';') ++p;
    }
    // Only after the last stroke, because every stroke's start is measured from the pen: an
    // earlier move would shift the strokes that follow.
    dxf_plus_pas(g.avance);
  }

 private:
  void dxf_plot(long x, long y) {
    // The grid's y goes up and the drawing's goes down, hence the minus. With the pen at 100,200
    // and a scale of 2, the start 0,30 lands at 100,140; the pen's y is thus the glyph's base
    // line.
    chemin_ = std::make_unique<Tforme_dessin>(rnd(pen_->x + x * s_), rnd(pen_->y - y * s_));
    Tforme_dessin& c = *chemin_;
    c.cotation.debut = 0;
    c.cotation.fin = 0;
    c.degrader.degrader = degra_nul;
    c.epaisseur = c.epaisseur_went = width_;
    c.couleur_pinceau = colour_;
    c.avec_bordure = false;
    c.mode_tracer = TDM_Ligne;
    c.Desactiver_tous_les_effets(0);
    // Without xor_, rop2 stays as the path's construction and the calls above left it.
    if (xor_) c.rop2 = 7;
  }
  void noeud(char genre, long dx, long dy) {
    if (!chemin_) return;
    // Each offset rounded on its own, relative to the path's start.
    const std::int32_t x = rnd(dx * s_), y = rnd(-dy * s_);
    // The vertical offset was negated as in dxf_plot, so "L 20,-30" at a scale of 2 gives a node
    // at 40,60, below the start.
    elementlist& e = *chemin_->elements;
    switch (genre) {
      case 'L': e.insert(new ligneNode(x, y)); break;
      case 'S': e.insert(new splineNode(x, y)); break;
      case 'B': e.insert(new BezierNode(x, y)); break;
      case 'A': e.insert(new QuarteNode(x, y)); break;
      case 'I': e.insert(new QuartiNode(x, y)); break;
      case 'C': e.insert(new cercleNode(x, y)); break;
      // An unknown letter adds no node, but its pair has already been read, so the reading stays
      // in step with the text.
      default: break;
    }
  }
  void dxf_end() {
    if (!chemin_) return;
    // The glyph table is in Windows-1252; the program's names are UTF-8
    // ("é" must not become a lone byte that no window can show).
    chemin_->set_name(platform::vcl::cp1252_to_utf8(std::string(1, caractere_)));
    chemin_->cotation.debut = 0;
    chemin_->cotation.fin = 0;
    // Called once all the nodes are in the path and before the group receives it.
    chemin_->calcul();
    // release() leaves chemin_ null, so noeud and dxf_end do nothing until dxf_plot opens the next
    // path.
    groupe_->groupe->insert(chemin_.release());
  }
  // A long text at a height read from a file may step past the coordinate
  // range: the pen stays at its end.
  void dxf_plus_pas(int n) { pen_->x = borne32(std::int64_t(pen_->x) + std::int64_t(pas_round(n * s_))); }

  // Borrowed from the caller, who finds it after the last advance when the text is done.
  TPoint* pen_;
  // Borrowed as well: the caller owns the group, which must outlive this object.
  tforme_groupe* groupe_;
  // Drawing units for one grid unit, the text height divided by 30.
  double s_;
  bool xor_;
  std::uint32_t colour_;
  std::int32_t width_;
  char caractere_ = 0;
  // The stroke being built, owned here until dxf_end passes it on.
  std::unique_ptr<Tforme_dessin> chemin_;
};

}  // namespace

// Draws the text from the pen as one group of stroke paths and leaves the pen after the last
// character.
void Ajoute_ces_caracteres_style_dxf(TPoint* pen, const std::string& text, metalist* target, double height, bool xor_,
                                     std::uint32_t colour, std::int32_t width) {
  if (!pen || text.empty()) return;
  const double s = height / 30;
  // Made before the first character moves the pen, so the group's frame starts at the text's
  // origin.
  auto groupe = std::make_unique<tforme_groupe>(pen->x, pen->y, pen->x, pen->y);
  Traceur t(pen, groupe.get(), s, xor_, colour, width);
  // The conversion gives one byte a character, matching the table's codes: "é", two bytes in
  // UTF-8, becomes 233 and finds its row.
  for (unsigned char c : platform::vcl::utf8_to_cp1252(text))
    if (const Glyphe* g = glyphe(c)) t.glyphe(*g);
  // The pen has already advanced here, so a null target serves to measure a text: "AB" at a height
  // of 60 moves it by 96. A text of blanks alone also ends here, and the unused group is freed on
  // return.
  if (groupe->nombre_de_membres() == 0 || !target) return;
  groupe->calcul();
  // The target list receives the group by raw pointer; this function no longer owns it.
  target->insert(groupe.release());
}
