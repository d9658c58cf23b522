#pragma once
// The style blocks of the undo steps, kept by their content. A step writes
// every element's whole style (Ecrire_le_style_sans_perte: some hundred
// lines an element), and the elements of a drawing mostly share their
// style but for their pen and fill colours and widths. Each thread keeps
// the text of the blocks it wrote, keyed by everything the text is made
// of; the values of those few fields are left out of the key and put back
// into the kept text at each writing (the block's "holes"). A block whose
// key is kept is then written by copying, its holes filled.
//
// The key is exact: the block's writer; the element's kind; every field
// of the style table (model/style_champs.h), a hole by whether it differs
// from the fixed style (which decides whether its "Champ" line is
// written), a field held as a plain number by its bytes (read in runs of
// fields that follow each other in the record, one copy a run rather than
// one accessor a row: the same bytes are the same value); each row's
// writing condition; the effect blocks' switches
// and the gradient's kind; every list the block writes (colour and laser
// stops, markers, variables); the name and the count its default form
// holds. It is looked up by hash, then compared whole. Nothing else a
// block is made of changes while the program runs, but the string table:
// the field table is fixed, the fixed style is made once (what
// nouveaux_elements_au_style_fixe and the tools change is what readers
// make, never what this writes), and the string table's generation is
// checked at each look-up.
//
// Each thread has its own blocks (the band workers write their bands at
// once), at most kBlocs_gardes_max of them and kOctets_gardes_max bytes:
// past that, the thread's blocks are dropped and kept again as they come.
// A thread that meets a long run of blocks it never kept before (a drawing
// whose every element has a style of its own) writes the next ones as they
// stand for a while, then tries again.

#include <cstddef>  // size_t
#include <cstdint>  // int64_t, uint8_t
#include <string_view>

class TStream;
class tforme_color;
struct Champ_de_style;

inline constexpr std::size_t kBlocs_gardes_max = 256;
inline constexpr std::size_t kOctets_gardes_max = std::size_t(1) << 20;

// How a field's value ends its line: a number as its 32 bits, signed (a
// colour held as a number may be a system colour, 0x80000005, written
// -2147483643); "RGB=" and the three channels; a number as it is (the
// "Champ" lines).
enum class Forme_de_valeur : std::uint8_t { nombre_32, rgb, nombre };

// The text of `v` in `forme`, made in `tampon`. The style writer
// (model/style_ato.cpp) writes its values with it, and a kept block's holes
// are filled with it.
std::string_view Texte_de_la_valeur(char (&tampon)[32], Forme_de_valeur forme, std::int64_t v);

// Whether a row's value is a hole of the kept blocks rather than part of
// their key: the pen and fill colours and the widths, which most elements
// hold their own of.
bool Valeur_en_trou(const Champ_de_style& c);

// Told by the style writers of every line they write that ends with a
// row's value (`ligne`, just written on `flux`, without its line end). While
// a block is being kept on this thread, a hole row's value is noted as a
// hole; a line that cannot hold one (not on the block's stream, not plain
// ASCII, not ending with the value's text) leaves the block unkept.
// Nothing otherwise.
void Noter_la_valeur(TStream* flux, const Champ_de_style& c, Forme_de_valeur forme, std::int64_t v,
                     std::string_view ligne);

// The style's lines of the text form after its frame's ("rect="), as
// tforme_color::Export_ato_Color writes them after it (model/style_ato.cpp).
void Ecrire_le_style_ato_apres_le_cadre(TStream* flux, tforme_color& style);

// Writes `style`'s block as `ecrire` writes it, or copies it from the
// block this thread kept of the same content by the same `ecrire`; keeps
// what it writes.
void Ecrire_le_style_garde(TStream* flux, tforme_color& style, void (*ecrire)(TStream*, tforme_color&));

// Whether blocks are kept (on at start). Either way the bytes are the
// same; the tests compare both.
void Garder_les_styles_ecrits(bool garder);
// Every thread drops the blocks it kept, at its next look-up.
void Oublier_les_styles_ecrits();
