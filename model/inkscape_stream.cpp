/*
 * Buffers the SVG text on its way to the file and names and references the pictures placed beside
 * it. Small writes gather in memory, while reading, seeking or resizing empties the buffer first
 * so that the file position agrees with what was written. For a picture, Fichier_d_image_du_svg is
 * called before Ecrire_l_image_du_svg, since the second raises the counter from which both take
 * the next number.
 */
#include "model/inkscape_stream.h"

#include <cctype>  // isalnum
#include <cerrno>

#include "foundation/echappements.h"      // echapper_xml_utf8, reference_uri, texte_en_utf8
#include "foundation/wutil_files.h"       // Creer_un_fichier_libre
#include "model/col_plan_export_p.h"      // format_g
#include "platform/vcl/sysutils.h"        // ExtractFilePath, ExtractFileName, ChangeFileExt

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "platform/system/error_text.h"  // error_text
#include "platform/vcl/exceptions.h"  // EWriteError

namespace {
constexpr std::size_t kBloc = 64 * 1024;
}

std::int32_t compteur_d_images_svg = 0;

std::string Fichier_d_image_du_svg(const TInkscapeStream& svg, const std::string& element,
                                   const std::string& extension) {
  // The element's name in UTF-8 (a Windows-1252 byte of an older file
  // too): the file keeps the name the SVG's reference spells.
  std::string nom;
  // Bytes from 0x80 up are kept so that UTF-8 sequences stay whole; "Vue 1/2" becomes "Vue_1_2".
  // The cast matters because isalnum is undefined for negative values.
  for (const char c : texte_en_utf8(element))
    nom += (std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80 || c == '-') ? c : '_';
  // Covers an empty name as well as one made only of underscores.
  if (nom.find_first_not_of('_') == std::string::npos) nom = "image" + std::to_string(compteur_d_images_svg + 1);
  const std::string base = ChangeFileExt(ExtractFileName(svg.nom_du_fichier), "");
  const std::string chemin = Creer_un_fichier_libre(ExtractFilePath(svg.nom_du_fichier) + base + "_" + nom + extension);
  if (chemin.empty()) throw EFCreateError("Impossible de créer l'image de " + svg.nom_du_fichier);
  return chemin;
}

void Ecrire_l_image_du_svg(TInkscapeStream& svg, const std::string& chemin, const TRect& cadre) {
  using col_plan_export::format_g;
  auto l = [&svg](const std::string& t) { svg.Ecrire(t + "\r\n"); };
  l("<image");
  l("\tsodipodi:absref=\"" + echapper_xml_utf8(chemin) + "\"");
  l("\txlink:href=\"" + echapper_xml_utf8(reference_uri(ExtractFileName(chemin))) + "\"");
  l("\ty=\"" + format_g(en_unites_svg(cadre.top)) + "\"");
  l("\tx=\"" + format_g(en_unites_svg(cadre.left)) + "\"");
  l("\tid=\"image" + std::to_string(compteur_d_images_svg + 1) + "\"");
  l("\theight=\"" + format_g(en_unites_svg(cadre.bottom - cadre.top)) + "\"");
  l("\twidth=\"" + format_g(en_unites_svg(cadre.right - cadre.left)) + "\"");
  l("\tpreserveAspectRatio=\"none\" />");
  ++compteur_d_images_svg;
}

TInkscapeStream::~TInkscapeStream() {
  try {
    // An exception leaving a destructor would end the program, so a failure is reported here
    // instead.
    Vider();
  } catch (...) {
    Signaler_l_echec("Écriture de la fin du fichier SVG");
  }
}

void TInkscapeStream::Vider() {
  if (tampon_.empty()) return;
  const std::int64_t n = std::int64_t(tampon_.size());
  // Cleared so that an older error is not taken for this write's.
  errno = 0;
  // The qualified call goes straight to the file; a plain Write would come back into the buffer.
  const std::int64_t ecrit = TFileStream::Write(tampon_.data(), n);
  const int err = errno;
  // Emptied even after a failure, so the destructor does not try the same bytes again.
  tampon_.clear();
  // The system's words for why the file took less (a full disk, a size limit).
  if (ecrit != n) throw EWriteError(err != 0 ? platform::error_text(err) : "Stream write error");
}

std::int64_t TInkscapeStream::Write(const void* buffer, std::int64_t count) {
  if (count <= 0) return 0;
  ecrits_ += count;
  // A large piece skips the buffer, but what was gathered goes first to keep the order: 10 waiting
  // bytes, then the 70000 new ones.
  if (std::size_t(count) >= kBloc) {
    Vider();
    return TFileStream::Write(buffer, count);
  }
  tampon_.append(static_cast<const char*>(buffer), std::size_t(count));
  if (tampon_.size() >= kBloc) Vider();
  // Reports the full count although the bytes may still be in memory; a disk error then appears in
  // a later Vider.
  return count;
}

std::int64_t TInkscapeStream::Read(void* buffer, std::int64_t count) {
  Vider();
  return TFileStream::Read(buffer, count);
}

std::int64_t TInkscapeStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  Vider();
  return TFileStream::Seek(offset, origin);
}

void TInkscapeStream::SetSize(std::int64_t size) {
  Vider();
  TFileStream::SetSize(size);
}
