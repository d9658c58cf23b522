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

// The writers' own operations for callers that hold a possibly null
// stream: `TDXF_File.Text_cotation` in the entity pass only, and
// `TPostScript.Write_Font_Postscript`.
void Text_cotation(TDXF_File* dxf, const std::string& text, const TPoint& p, std::int32_t angle);
void Write_Font_Postscript(TPostScript* ps, const LOGFONTA& lf);
