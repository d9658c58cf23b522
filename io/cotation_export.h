#pragma once
// Export services that only dimension texts use:
// the DXF text entity of a dimension, the PostScript font selection of a
// Windows font description.
// Free functions on the writers' streams, beside their classes.

#include <cstdint>  // int32_t
#include <string>

#include "platform/base/types.h"  // TPoint

class TDXF_File;
class TPostScript;
class TStream;
struct LOGFONTA;

// `TDXF_File.Text_cotation`: an MTEXT entity at the point (millimetres, y
// upward, as the writer's vertices): groups 0 "MTEXT", 100 "AcDbText",
// 10/20/30, 1 the text, 50 the angle (tenths of a degree) in radians, then
// 72 and 73. Nothing outside the entity pass.
void Text_cotation(TDXF_File* dxf, const std::string& text, const TPoint& p, std::int32_t angle);

// The PostScript name of a Windows face name with the style suffix of its
// weight and slant ("Times" gets -Roman/-Italic/-Bold/-BoldItalic, "Symbol"
// none, others -Bold/-Oblique/-BoldOblique). The usual TrueType faces map
// to their PostScript equivalents; blanks are dropped from other names so
// the result stays one PostScript name.
std::string nom_de_police_postscript(const LOGFONTA& lf);
// `TPostScript.Write_Font_Postscript`: defines the re-encoded font (once per
// file, guarded in PostScript) and selects it at size |lfHeight - 20|:
// "/N-recodingPC findfont S scalefont setfont".
void Write_Font_Postscript(TPostScript* ps, const LOGFONTA& lf);
