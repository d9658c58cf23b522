#include "model/luxart.h"

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "platform/vcl/exceptions.h"  // EFCreateError
#include "platform/vcl/sysutils.h"    // DecimalSeparator
#include "framework/status_line.h"  // Unit_status

Tluxart::Tluxart(const std::string& file_name) : nom_file(file_name) {
  ok = true;
  try {
    afile = std::make_unique<TStream_ancestor>(file_name, fmCreate);
  } catch (const EFCreateError&) {
    ok = false;
    message_erreur = "Erreur d'écriture du fichier : " + file_name + " - Disk Error Création du fichier invalide";
  } catch (const EOSError&) {
    ok = false;
    message_erreur = "Erreur d'écriture du fichier : " + file_name + " - Disk Error InOutError";
  } catch (...) {
    ok = false;
    message_erreur = "Erreur d'écriture du fichier : " + file_name + " - Disk Write invalide";
  }
  if (!ok) {
    afile.reset();
    // Shown for 4.8 seconds, in red.
    Unit_status::Show_a_message(message_erreur.c_str(), 4800, 255, -1);
  }
}

Tluxart::~Tluxart() {
  // Closing may fail on a full disk; the export already reported what it
  // could, and a destructor must not throw.
  try {
    afile.reset();
  } catch (...) {
    Signaler_l_echec("Fermeture de « " + nom_file + " »");
  }
}

void Tluxart::Ecrire_rgb(std::uint32_t colour) {
  if (afile) afile->Ecrire_rgb(colour);
}

void Tluxart::Ecrire(const std::string& text) {
  if (!afile) return;
  if (texte_utf8)
    afile->WriteBuffer(text.data(), std::int64_t(text.size()));
  else
    afile->Ecrire(text);
}

void Tluxart::Ecrire_crlf(const std::string& text) { Ecrire(text + "\r\n"); }

void Tluxart::Write_epaisseur_filet(std::int32_t w) {
  // Four significant digits, then four decimals (33 gives 1.0310), with
  // the process's separator: the Illustrator writer sets it to a point.
  Ecrire_crlf(FloatToStrF(double(w) / 32.0, ffFixed, 4, 4, CurrentFormatSettings()) + " w");
}

std::string luxart_virgules_en_points(const std::string& text) {
  std::string out = text;
  for (std::size_t i = 1; i < out.size(); ++i)
    if (out[i] == ',' && out[i - 1] >= '0' && out[i - 1] <= '9') out[i] = '.';
  return out;
}

void Tluxart::Write_line_car(const std::string& text, bool line_break) {
  Ecrire(luxart_virgules_en_points(line_break ? text + "\r\n" : text));
}

namespace {
TFormatSettings format_point() {
  TFormatSettings fs = CurrentFormatSettings();
  fs.DecimalSeparator = '.';
  return fs;
}
}  // namespace

std::string texte_reel(double value) { return FloatToStr(value, format_point()); }

std::string texte_e(double value) { return FloatToStrF(value, ffExponent, 15, 3, format_point()); }
