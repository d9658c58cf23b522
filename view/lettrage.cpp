/*
 * Lays the text out as shapes in a temporary list, keeps the first shape as the result, then turns
 * it about `position` before shifting it, so that `decalage` is not turned with the text.
 */
#include "view/lettrage.h"

#include <cmath>

#include "model/textsdxf.h"      // Ajoute_ces_caracteres_style_dxf
#include "model/tool_defaults.h"  // ppr: the rotation mode
#include "model/wformes.h"        // TForme
#include "model/u_object.h"       // metalist

std::unique_ptr<TForme> lettrage(TPoint position, const std::string& texte, double taille, bool xor_, COLORREF c,
                                 double angle, TPoint decalage) {
  metalist temporaire;
  TPoint plume = position;
  Ajoute_ces_caracteres_style_dxf(&plume, texte, &temporaire, taille, xor_, c, 6);
  if (temporaire.count() == 0) return nullptr;
  auto* premier = dynamic_cast<TForme*>(temporaire.at(0));
  if (premier == nullptr) return nullptr;
  // The shape leaves the list before the unique_ptr takes it, so that only one of them holds it.
  temporaire.list->Extract(premier);
  std::unique_ptr<TForme> f(premier);
  if (angle != 0) {
    // Turned in the drawing's plane whatever the rotation tool's mode is.
    Trec_rotation& mode = ppr.Rec_rotation;
    // The mode is shared state, so it is put back after the turn.
    const Trec_rotation avant = mode;
    mode.sur_x = 0;
    mode.sur_y = 0;
    mode.sur_z = -1;
    f->do_rotation(position.x, position.y, angle * M_PI / 180.0, false, false);
    mode = avant;
  }
  if (decalage.x != 0 || decalage.y != 0) {
    f->deplace(decalage.x, decalage.y);
    f->calcul();
  }
  return f;
}
