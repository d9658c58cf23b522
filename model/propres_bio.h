#pragma once
// What an element's records in the native binary form (".bio") leave out,
// carried beside them. The binary form has no record for a path's laser
// stops and cross-fade settings, its angle marks, the deformations, the
// name of the kinds without a style block (patch, picture, text line, dot
// screen), nor the style fields those kinds' records do not hold. Right
// after the element's records, a string record 595 holds them as the text
// form writes them: the header line kEntete_bio_de_l_element, then
//   name="..."                     the name, for a kind without a style block
//   Champ <field>=<value>          each style field the records leave out
//                                  whose value is not the fixed style's
//   Laser step=... (and the two lines after it, for each laser stop)
//   fondu_...=...                  the cross-fade settings
//   quotation angulary ...         a path's angle marks, its dimension's
//   cotation uno/dos taquet=...    tab angles as reals
//   deform ... }deform             the deformations
// Every reader skips a 595 string wherever it lies (older builds of this
// program, and the design's readers, which drop it), so files read as
// before there; this program's reader gives the lines to the element just
// read. Nothing is written for an element whose records keep it all.
//
// The file's header says, by the string kLigne_du_style_fixe, that the
// omitted fields were weighed against the fixed style: its reader makes
// every element start from it.

#include <string>

class node;

inline constexpr const char* kEntete_bio_de_l_element = "*Propres de l'\xC3\xA9l\xC3\xA9ment";

// The element's records into `cible`, then its string record 595 when its
// records leave something out.
void Ecrire_l_element_bio(node* element, node* cible);
