#pragma once
// The file stream the document's SVG writer writes into: a plain file
// created (replacing an existing one) that keeps its name.

#include <string>

#include "platform/vcl/streams.h"  // TFileStream

class TInkscapeStream : public TFileStream {
 public:
  // Raises the platform's file-creation error when the file cannot be made.
  explicit TInkscapeStream(const std::string& file_name)
      : TFileStream(file_name, fmCreate), nom_du_fichier(file_name) {}
  std::string nom_du_fichier;

  // The text as UTF-8 bytes (SVG files are UTF-8).
  void Ecrire(const std::string& text) { WriteBuffer(text.data(), std::int64_t(text.size())); }
};
