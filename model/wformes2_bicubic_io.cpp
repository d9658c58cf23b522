// The bicubic patch's native text block and binary records, its POV-Ray
// bicubic patch, its SVG picture and its property tree.

#include <cmath>  // nearbyint
#include <exception>
#include <memory>
#include <string>

#include "model/ecriture_de_repli.h"  // Ecrire_en_svg_par_son_image

#include "model/pov_stream.h"        // TpovStream
#include "model/deformations.h"   // node_tree_objet
#include "model/wformes2_bicubic.h"

// Writes a bicubic patch out as a text block, as tagged binary records, as a POV-Ray patch, as an
// SVG picture and as lines of the property tree. The text, binary, POV-Ray and tree outputs walk
// the control points of tableau in the same order, i outside and j inside, both from 1. The text
// and binary outputs keep the stored integers, while the tree shows rounded millimetres. None of
// these methods changes the patch.
void tforme_bicubic::Export_ato(TStream* s, bool& /*flag*/, HWND /*window*/) {
  write_crlf_line(s, "bicubic{");
  write_crlf_line_ansi(s, "name=\"" + nom_de_la_forme() + "\"");
  write_crlf_line(s, "transparency=" + std::to_string(transparent));
  if (transparence_ligne != transparent) write_crlf_line(s, "line transparency=" + std::to_string(transparence_ligne));
  Export_rgb_ato(s, brush1.lbColor);
  // The four colours come right after the brush colour through the same call, and before the
  // bool_four line that says whether they are there.
  if (bool_quatre_couleur)
    for (int k = 1; k <= 4; ++k) Export_rgb_ato(s, les_quatre_couleur[k]);
  // Both indices stay single digits, so Node23 can only be tableau[2][3]; at (1440, 720) it gives
  // "Node23:1440,720,0".
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      write_crlf_line(s, "Node" + std::to_string(i) + std::to_string(j) + ":" + std::to_string(tableau[i][j].x) +
                             "," + std::to_string(tableau[i][j].y) + ",0");
  write_crlf_line(s, std::string("bool_four=") + (bool_quatre_couleur ? "1" : "0"));
  write_crlf_line(s, std::string("filling=") + (remplir ? "1" : "0"));
  Export_ato_degrader(s);
  Export_ato_ombre(s);
  Export_ato_relief(s);
  Export_ato_lumiere(s);
  write_crlf_line(s, "}bicubic");
}

void tforme_bicubic::Export_ato_binaire(node* out) {
  if (!out) return;
  // Tag 1600 brackets the shape: value 1 opens it and value 0 closes it.
  out->Export_ato_binaire_integer(1600, 1);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) {
      // Tags 1602 and 1603 repeat sixteen times without an index, so only the loop order tells
      // which point a pair belongs to.
      out->Export_ato_binaire_integer(1602, tableau[i][j].x);
      out->Export_ato_binaire_integer(1603, tableau[i][j].y);
    }
  out->Export_ato_binaire_bool(1605, remplir);
  out->Export_ato_binaire_bool(1606, bool_quatre_couleur);
  out->Export_ato_binaire_bool(1607, check_HLS);
  // k = 1 .. 4 gives tags 1608 .. 1611, just after 1607 for check_HLS.
  for (int k = 1; k <= 4; ++k) out->Export_ato_binaire_couleur(1607 + k, std::int32_t(les_quatre_couleur[k]));
  out->Export_ato_binaire_integer(1620, rect.left);
  out->Export_ato_binaire_integer(1621, rect.top);
  out->Export_ato_binaire_integer(1622, rect.right);
  out->Export_ato_binaire_integer(1623, rect.bottom);
  out->Export_ato_binaire_integer(1600, 0);
}

void tforme_bicubic::Export_POV(TpovStream* pov) {
  if (!pov) return;
  // The colour pass declares the same colour and transparency that the graphic pass later uses for
  // the pigment; keep the two pairs equal.
  if (pov->passage == TPasPOV_couleur) {
    pov->Ajoute_couleur(brush1.lbColor, transparent);
    return;
  }
  if (pov->passage != TPasPOV_graphic) return;
  pov->Ecrire("bicubic_patch {\r\n");
  pov->Ecrire("\ttype 1 flatness 0.0100 u_steps 4 v_steps 4,\r\n");
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) pov->Out_vecteur_xyz(tableau[i][j].x, tableau[i][j].y, "", "");
  pov->Out_pigment_rgb_body(brush1.lbColor, transparent);
  pov->Ecrire("}\r\n");
}

void tforme_bicubic::save_inkscape_svg(TInkscapeStream* svg) {
  // Its four-colour cells and its filled outline with effects have no SVG
  // form: its picture.
  if (svg != nullptr && visible) Ecrire_en_svg_par_son_image(*this, *svg);
}

void tforme_bicubic::Tree_enum(HDC dc, node_tree* arbre, node_tree::entry parent, bool detail, std::int32_t count,
                               bool flag, std::int32_t number) {
  TForme::Tree_enum(dc, arbre, parent, detail, count, flag, number);
  auto* tree = dynamic_cast<node_tree_objet*>(arbre);
  // The cast gives null for another kind of tree, which then keeps only the base class entries.
  if (!tree) return;
  node_tree::entry t = tree->AddChildObject(parent, std::to_string(number) + " tableau", this);
  if (detail) tree->Expand(t);
  // 1440 units make an inch: 1440 shows as 25 and 720 (12.7 mm) as 13.
  auto mm = [](std::int32_t v) { return std::to_string(std::int32_t(std::nearbyint(v / 1440.0 * 25.4))); };
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      tree->AddChildObject(t,
                           "[" + std::to_string(i) + "," + std::to_string(j) + "]=:" + mm(tableau[i][j].x) + "," +
                               mm(tableau[i][j].y) + ",",
                           this);
}
