#pragma once
// The text output stream of the export writers (the base of the POV-Ray
// scene stream): a file that receives ANSI text. Texts are UTF-8 in memory
// and Windows-1252 in the file; a character the code page lacks is written
// as '?'. Numbers are written with a point whatever the user's locale.

#include <cstdint>  // int32_t, uint8_t, uint32_t
#include <string>

#include "platform/vcl/streams.h"  // TFileStream

class tforme_color;

// The passes of the POV-Ray writer over a shape.
enum t_passage_pov : std::int32_t { TPasPOV_encadrement = 0, TPasPOV_couleur = 1, TPasPOV_graphic = 2 };

class TStream_ancestor : public TFileStream {
 public:
  // Opens or creates the file as TFileStream does (EFOpenError,
  // EFCreateError on failure).
  TStream_ancestor(const std::string& file_name, WORD mode) : TFileStream(file_name, mode) {}

  // Writes a shape's relief in one pass; nothing here, the POV-Ray stream
  // overrides it.
  virtual void Do_relief(tforme_color* style, t_passage_pov pass) {}

  // The text as it is, without terminator or line end.
  void Ecrire(const std::string& text);
  void Ecrire(const char* text);  // nil writes nothing
  void Ecrire_crlf(const std::string& text);  // the text, then CR LF
  // The red, green and blue channels of a Windows RGB colour as POV-Ray
  // components, one blank between them.
  void Ecrire_rgb(std::uint32_t colour);
  // The channel divided by 255: "0", "1", or a point and three digits of
  // v * 1000 div 255 (128 -> ".501", 10 -> ".039").
  void Ecrire_alpha(std::uint8_t channel);
};

class TStream;
// One line of the native forms on any stream: the text as Texte_en_ansi
// gives it, then CR LF. The native text writer and its document lines use
// it.
void Ecrire_ligne_ansi(TStream* stream, const std::string& text);
// The bytes of a UTF-8 text in the native forms (text lines, binary
// strings): Windows-1252, a character the code page lacks as "&#x" its code
// point in upper-case hexadecimal ";" ("&#x4E2D;"), and an "&" followed by
// "#x" as "&#x26;", so that a text looking like that form comes back as
// typed. A byte that is not UTF-8 is kept as it is (an older Windows-1252
// text).
std::string Texte_en_ansi(const std::string& text);
// The same for one line of the text form, which never holds a line break:
// a carriage return and a line feed within it are written in that form too
// ("&#xD;", "&#xA;"), so that a name or a text with line breaks comes back
// whole instead of cut into lines.
std::string Ligne_en_ansi(const std::string& text);
// The UTF-8 text of bytes read from a native file: Windows-1252, and the
// forms Texte_en_ansi and Ligne_en_ansi write read back. Only a form they write is
// read so ("&#x41;" stays as it stands: "A" has a byte of its own).
std::string Texte_depuis_ansi(const std::string& bytes);
