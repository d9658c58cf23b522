/*
 * Plain search and comparisons; a rectangle with left beyond right holds no point.
 */
#include "foundation/contient.h"

bool contient(std::string_view texte, std::string_view partie) { return texte.find(partie) != std::string_view::npos; }

bool contient(const TRect& r, TPoint p) { return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom; }
