/*
 * Writes an export file through one stream, afile, opened by the constructor. If the file cannot
 * be created, the object still exists with ok false, message_erreur filled and afile null, and the
 * write methods then do nothing. Ecrire and Ecrire_crlf pass text on unchanged, while
 * Write_line_car first turns decimal commas into points. The free functions at the end format
 * numbers with a point whatever the process's separator is.
 */
#include "io/luxart.h"

#include <cstdio>  // snprintf

#include "platform/vcl/exceptions.h"  // EFCreateError
#include "platform/vcl/sysutils.h"    // DecimalSeparator
#include "shell/unit_status_fwd.h"  // Unit_status

Tluxart::Tluxart(const std::string& file_name) : nom_file(file_name) {
  ok = true;
  try {
    afile = std::make_unique<TStream_ancestor>(file_name, fmCreate);
  } catch (const EFCreateError&) {
    ok = false;
    message_erreur = "Erreur d'écriture du fichier : " + file_name + " - Disk Error Création du fichier invalide";
  } catch (...) {
    ok = false;
    message_erreur = "Erreur d'écriture du fichier : " + file_name + " - Disk Write invalide";
  }
  if (!ok) {
    afile.reset();
    Unit_status::Show_a_message(message_erreur.c_str(), 4800, 255, 0);
  }
}

Tluxart::~Tluxart() {
  // Closing may fail on a full disk; the export already reported what it
  // could, and a destructor must not throw.
  try {
    afile.reset();
  } catch (...) {
  }
}

void Tluxart::Ecrire_rgb(std::uint32_t colour) {
  if (afile) afile->Ecrire_rgb(colour);
}

void Tluxart::Ecrire(const std::string& text) {
  if (afile) afile->Ecrire(text);
}

void Tluxart::Ecrire_crlf(const std::string& text) {
  if (afile) afile->Ecrire_crlf(text);
}

// The width is divided by 32 and written with four decimals: 48 gives "1.5000 w", or "1,5000 w"
// when the separator is a comma. It goes through Ecrire_crlf, so that comma is not turned back
// into a point.
void Tluxart::Write_epaisseur_filet(std::int32_t w) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.4f", double(w) / 32.0);
  std::string text(buffer);
  // The process's separator, as the design wrote it.
  for (char& c : text)
    if (c == '.') c = DecimalSeparator;
  Ecrire_crlf(text + " w");
}

std::string luxart_virgules_en_points(const std::string& text) {
  std::string out = text;
  // Only a comma right after a digit changes: "12,5" becomes "12.5" and "a,b" stays. Starting at 1
  // keeps out[i - 1] in range and lets an empty text through.
  for (std::size_t i = 1; i < out.size(); ++i)
    if (out[i] == ',' && out[i - 1] >= '0' && out[i - 1] <= '9') out[i] = '.';
  return out;
}

void Tluxart::Write_line_car(const std::string& text, bool line_break) {
  std::string line = luxart_virgules_en_points(line_break ? text + "\r\n" : text);
  if (afile) afile->Ecrire(line);
}

namespace {
TFormatSettings format_point() {
  // A copy is changed, so the process's own separator stays as it was.
  TFormatSettings fs = CurrentFormatSettings();
  fs.DecimalSeparator = '.';
  return fs;
}
}  // namespace

std::string texte_reel(double value) { return FloatToStr(value, format_point()); }

std::string texte_e(double value) { return FloatToStrF(value, ffExponent, 15, 3, format_point()); }
