// Export services of dimension texts and radial VML fills.

#include "io/cotation_export.h"

#include <cmath>    // M_PI
#include <cstdlib>  // llabs

#include "io/dxf_file.h"
#include "io/luxart.h"  // texte_reel
#include "io/postscript.h"
#include "platform/gdi/gdi.h"  // LOGFONTA

void Text_cotation(TDXF_File* dxf, const std::string& text, const TPoint& p, std::int32_t angle) {
  if (!dxf || dxf->passage != tdp_entitie) return;
  auto paire = [&](const char* code, const std::string& value) {
    dxf->Write_line_car(code, true);
    dxf->Write_line_car(value, true);
  };
  paire("  0", "MTEXT");
  paire("100", "AcDbText");
  dxf->moveto(T2DPOINT{p.x, p.y}, 0);
  paire("  1", text);
  paire(" 50", texte_reel(angle * M_PI / 1800.0));
  paire(" 72", "1");  // left to right
  paire(" 73", "1");  // line spacing: at least
}

std::string nom_de_police_postscript(const LOGFONTA& lf) {
  std::string nom = lf.lfFaceName;
  if (nom == "Times New Roman")
    nom = "Times";
  else if (nom == "Arial")
    nom = "Helvetica";
  else if (nom == "Courier New")
    nom = "Courier";
  std::string sans_blanc;
  for (char c : nom)
    if (c != ' ' && c != '/' && c != '(' && c != ')') sans_blanc += c;
  nom = sans_blanc.empty() ? std::string("Helvetica") : sans_blanc;
  const bool gras = lf.lfWeight > 400;
  const bool italique = lf.lfItalic != 0;
  if (nom == "Times") return nom + (gras ? (italique ? "-BoldItalic" : "-Bold") : (italique ? "-Italic" : "-Roman"));
  if (nom == "Symbol") return nom;
  if (gras) return nom + (italique ? "-BoldOblique" : "-Bold");
  return italique ? nom + "-Oblique" : nom;
}

void Write_Font_Postscript(TPostScript* ps, const LOGFONTA& lf) {
  if (!ps) return;
  const std::string nom = nom_de_police_postscript(lf);
  const std::string recode = nom + "-recodingPC";
  // Defined the first time the file meets it: the test runs in PostScript,
  // so no state has to follow the stream.
  ps->Ecrire_crlf("/" + recode + " where {pop} {/" + nom + " /" + recode + " Recoding} ifelse");
  const long long taille = std::llabs(static_cast<long long>(lf.lfHeight) - 20);
  ps->Ecrire_crlf("/" + recode + " findfont " + std::to_string(taille) + " scalefont setfont");
}
