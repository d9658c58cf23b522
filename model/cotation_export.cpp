// Export services of dimension texts and radial VML fills.

#include "model/cotation_export.h"

#include "model/dxf_file.h"
#include "model/luxart.h"  // texte_reel
#include "model/postscript.h"
#include "model/vml_writers.h"     // vml_ecrire
#include "platform/gdi/gdi.h"  // LOGFONTA

void Text_cotation(TDXF_File* dxf, const std::string& text, const TPoint& p, std::int32_t angle) {
  if (dxf && dxf->passage == tdp_entitie) dxf->Text_cotation(text, p, angle);
}

void Write_Font_Postscript(TPostScript* ps, const LOGFONTA& lf) {
  if (ps) ps->Write_Font_Postscript(lf);
}
