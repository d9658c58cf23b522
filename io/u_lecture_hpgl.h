#pragma once
// An HPGL file read into a layer: its pen-down runs, figures and edged
// polygons become open paths (the layer's HPGL reading). A file in which
// nothing drawn was recognised is refused with message 8211 and the reason.

#include <string>

#include "io/u_lecture.h"  // TResultat_import

class TCalque;

// The reason given after message 8211 when a file holds no drawing.
inline constexpr const char* kAucun_trace_hpgl = "aucun tracé HPGL reconnu";

TResultat_import lecture_hpgl(const std::string& fichier, TCalque& calque);
