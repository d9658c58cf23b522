#pragma once
// An HPGL file read into a layer: its pen-down runs become open paths (the
// layer's HPGL reading). A coordinate that is not a whole number ends the
// reading with message 8211 and the reason; the paths read before stay.

#include <string>

#include "io/u_lecture.h"  // TResultat_import

class TCalque;

TResultat_import lecture_hpgl(const std::string& fichier, TCalque& calque);
