#pragma once
// Whether one thing holds another: a text a part of text, a rectangle a
// point. The small tests many windows and readers make, written once.

#include <string_view>

#include "platform/base/types.h"  // TRect, TPoint

// Whether `partie` occurs in `texte`, byte for byte (an empty part always does).
bool contient(std::string_view texte, std::string_view partie);
// Whether p lies in r, its four edges included (r given left to right, top
// to bottom).
bool contient(const TRect& r, TPoint p);
