#pragma once
// The output file object of the PostScript, Illustrator and DXF writers:
// one file opened for writing, and the handful of text operations every
// shape's export method uses. Nothing is buffered here: each write goes
// straight to the file stream (UTF-8 texts become Windows-1252 bytes,
// unless the stream keeps UTF-8).

#include <cstdint>  // int32_t, uint16_t, uint32_t
#include <memory>
#include <string>

#include "model/text_stream.h"  // TStream_ancestor

class Tluxart {
 public:
  // Creates the file (replacing it). A file that cannot be created leaves
  // `ok` false and no stream, and is reported on the status line; nothing
  // is raised to the caller, who tests `ok` before writing.
  explicit Tluxart(const std::string& file_name);
  virtual ~Tluxart();
  Tluxart(const Tluxart&) = delete;
  Tluxart& operator=(const Tluxart&) = delete;

  bool ok = false;
  std::unique_ptr<TStream_ancestor> afile;  // owned; null when !ok
  std::string nom_file;
  std::int32_t tabulation = 0;
  std::uint16_t nb_objet = 0;
  bool profondeur = false;
  bool arrete_cote = false;
  // The message built when the creation failed (empty otherwise).
  std::string message_erreur;
  // Texts go to the file as UTF-8 instead of Windows-1252: the encoding of
  // DXF files from version 2007 on.
  bool texte_utf8 = false;

  void inc_objet() { ++nb_objet; }
  // The colour's three components as POV-style fractions, blank-separated.
  void Ecrire_rgb(std::uint32_t colour);
  void Ecrire(const std::string& text);       // as it is
  void Ecrire_crlf(const std::string& text);  // then CR LF
  // w / 32 with four significant digits and four decimals, the process's
  // decimal separator, " w", CR LF: the Illustrator line width (100 gives
  // "3.1250 w", 33 "1.0310 w").
  void Write_epaisseur_filet(std::int32_t w);
  // The text, CR LF when asked; every comma that follows a digit becomes a
  // point, so numbers formatted with a French comma stay valid numbers.
  void Write_line_car(const std::string& text, bool line_break);
};

// The comma conversion of Write_line_car on a text (exposed for the
// writers that build a line before handing it over).
std::string luxart_virgules_en_points(const std::string& text);

// Numbers of the export files, always with a point whatever the user's
// separator: the shortest text up to 15 significant digits (the design's
// FloatToStr / "%g"), and the scientific form of "%e" (15 significant
// digits, an exponent of at least three digits: "1.00000000000000E+003").
std::string texte_reel(double value);
std::string texte_e(double value);
