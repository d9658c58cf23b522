// The bitmap shape's writers and pixel queries: the ".ato" image block
// (the only place that stores embedded pixels), the binary records, the
// SVG element, the PostScript image, the XML element, the property tree,
// the distinct-colour count and the 16 x 8 mean-colour palette.

#include <algorithm>  // min, max
#include <atomic>
#include <cstdio>     // snprintf
#include <cstring>    // strnlen
#include <memory>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "foundation/echec_signale.h"          // Afficher_un_echec
#include "foundation/fichier_temporaire.h"     // Ecrire_par_un_ecrivain_ou_lever
#include "foundation/k_derodez_switches.h"  // k_derodez_bitmaps_rendus
#include "foundation/pascal_math.h"         // pas_round
#include "foundation/unity.h"               // Convertir_ce_numerique_en_string_separer_par_des_points
#include "foundation/echappements.h"        // echapper_xml, reference_uri
#include "foundation/wutil_files.h"         // file_existe, Verif_et_creer_repertoire, Creer_un_fichier_libre
#include "framework/color_button.h"         // palette_couleurs
#include "framework/help_pages.h"           // Show_horloge_curseur
#include "framework/wbase.h"                // TWinbase::Erreur
#include "model/inkscape_stream.h"             // TInkscapeStream
#include "model/postscript.h"                  // TPostScript, rec_postscript
#include "model/export_options.h"                  // rec_svg
#include "model/lecture_ato_state.h"         // ecriture_sans_perte
#include "io/image_lue.h"                   // kCle_du_jpeg_tel_quel
#include "model/deformations.h"             // node_tree_objet
#include "platform/codecs/jpeg.h"           // TJPEGImage
#include "platform/gdi/gdi.h"               // InvalidateRect
#include "platform/system/clock.h"          // GetTickCount64
#include "platform/system/files.h"          // DeleteFileA
#include "platform/system/paths.h"          // to_linux_path
#include "platform/vcl/exceptions.h"        // EOutOfResources
#include "platform/vcl/graphics.h"          // TBitmap
#include "platform/vcl/streams.h"           // TMemoryStream
#include "platform/win/win.h"               // InvalidateRect
#include "foundation/trec_pref.h"                // trec_pref

namespace {


void ligne(TStream* s, const std::string& t) { write_crlf_line_ansi(s, t); }

std::string entre_guillemets(const std::string& t) { return "\"" + t + "\""; }

// The folder of a path (without its last backslash or slash) and its name.
std::string dossier_de(const std::string& chemin) {
  // Both kinds of separator count, so a path in either spelling splits at the last one met:
  // "C:\dessins\plan.svg" gives "C:\dessins". A bare name gives an empty folder, which joindre
  // takes as "nothing to put in front".
  const std::size_t i = chemin.find_last_of("\\/");
  return i == std::string::npos ? std::string() : chemin.substr(0, i);
}
std::string nom_de(const std::string& chemin) {
  const std::size_t i = chemin.find_last_of("\\/");
  return i == std::string::npos ? chemin : chemin.substr(i + 1);
}
// Expects a name already freed of its folder by nom_de, since a dot inside a folder name would be
// taken for the extension's. Only the last part goes: "plan.v2.svg" gives "plan.v2".
std::string sans_extension(const std::string& nom) {
  const std::size_t i = nom.find_last_of('.');
  return i == std::string::npos ? nom : nom.substr(0, i);
}

// folder + separator + name, with the separator the reference path uses.
std::string joindre(const std::string& dossier, const std::string& nom, const std::string& reference) {
  if (dossier.empty()) return nom;
  // A reference with no separator at all counts as a Windows path. "/home/u/plan.svg" holds a
  // slash and no backslash, so it joins with "/"; "plan.svg" joins with a backslash.
  const bool windows = reference.find('\\') != std::string::npos || reference.find('/') == std::string::npos;
  return dossier + (windows ? "\\" : "/") + nom;
}

// The image converted to 24 bits per pixel when it is neither 24 nor 32.
void en_24_ou_32_bits(TBitmap* b) {
  // Palette formats store indexes, not colours; CountColors needs the blue, green and red bytes
  // themselves. The conversion is made on the bitmap passed in, not on a copy.
  if (b->PixelFormat() != pf24bit && b->PixelFormat() != pf32bit) b->SetPixelFormat(pf24bit);
}

}  // namespace

// Writes n bytes as lines of at most 32 hexadecimal pairs, each line starting again with `cle`.
// With n = 33 the first line holds 32 pairs and the second the key, one pair and a trailing space.
// With n = 0 nothing is written.
void Ecrire_en_lignes_hexadecimales(TStream* stream, const std::uint8_t* octets, std::int64_t n, const char* cle) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string t;
  for (std::int64_t i = 0; i < n; ++i) {
    if (i % 32 == 0) t = cle;
    t += kHex[octets[i] >> 4];
    t += kHex[octets[i] & 15];
    if (i % 32 != 31) t += ' ';
    if (i % 32 == 31 || i == n - 1) ligne(stream, t);
    // Moves the progress cursor at bytes 50, 150, 250 and so on; with n = 1000, byte 550 shows 55.
    // The product is taken in 64 bits and narrowed only once it is a percentage.
    if (i % 100 == 50) Show_horloge_curseur(std::int32_t(i * 100 / n));
  }
}

namespace {

// A 64-bit fingerprint fed 8 bytes at a time (an undo step takes the
// fingerprint of every picture of the drawing): each step is a bijection of
// the state, so that a single changed word always changes the result.
class Empreinte {
 public:
  // Each call ends its own last word: bytes left over from one call are not joined to the next.
  // The same bytes cut differently between calls can therefore give another value, so callers must
  // keep the order and the division of their calls. memcpy lets the data start at any address.
  void melanger(const void* d, std::size_t n) {
    const auto* o = static_cast<const std::uint8_t*>(d);
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
      std::uint64_t mot;
      std::memcpy(&mot, o + i, 8);
      mot_(mot);
    }
    if (i < n) {
      std::uint64_t reste = 0;
      std::memcpy(&reste, o + i, n - i);
      // The tail is 1 to 7 bytes, so on a little-endian machine the top byte of `reste` is free
      // and takes the length in bits 59 to 61. Without it the tails 01 and 01 00 00 would both be
      // the word 1; with it they differ by the lengths 1 and 3.
      mot_(reste ^ (std::uint64_t(n - i) << 59));
    }
  }
  std::uint64_t valeur() const { return h_; }

 private:
  void mot_(std::uint64_t mot) {
    // The multiplier must stay odd: only an odd factor can be undone modulo 2^64, and the
    // bijection rests on that. A product carries changes upward only, so the shift that follows
    // brings the high half back down to the low bits.
    h_ = (h_ ^ mot) * 0x9E3779B97F4A7C15ull;
    h_ ^= h_ >> 32;
  }
  // The start must not be 0: from a zero state a zero word gives zero again, and any number of
  // leading zero words would leave no trace.
  std::uint64_t h_ = 1469598103934665603ull;
};

// Counts the times Export_ato made hexadecimal lines anew, over all the shapes of the process.
// Reusing kept lines or encoding a JPEG leaves it alone. It is atomic so that exports on several
// threads can add to it.
std::atomic<std::uint64_t> encodages_des_pixels{0};

}  // namespace

std::uint64_t Tforme_TBitMap::Encodages_des_pixels() { return encodages_des_pixels.load(); }

std::uint64_t Tforme_TBitMap::Empreinte_des_pixels() {
  // Over the size, the format, the colour table and each row's bytes (the
  // rows' padding left out).
  Empreinte h;
  const std::int32_t w = BitMap->Width(), hauteur = BitMap->Height();
  h.melanger(&w, sizeof w);
  h.melanger(&hauteur, sizeof hauteur);
  // An empty picture is told apart by its size alone; its format and rows are never asked for.
  if (BitMap->Empty()) return h.valeur();
  // Done before the format is mixed in, so that this call and the next one on the same picture see
  // the same format and give the same value. The shape's own bitmap is what changes.
  if (BitMap->PixelFormat() == pfDevice) BitMap->SetPixelFormat(pf32bit);  // the same pixels
  const std::int32_t format = BitMap->PixelFormat();
  h.melanger(&format, sizeof format);
  // In an indexed picture a new colour table changes what is seen without touching one byte of the
  // rows, so the table has to count too.
  for (COLORREF c : BitMap->ColorTable()) h.melanger(&c, sizeof c);
  std::size_t bits = 24;
  switch (BitMap->PixelFormat()) {
    case pf1bit: bits = 1; break;
    case pf4bit: bits = 4; break;
    case pf8bit: bits = 8; break;
    case pf32bit: bits = 32; break;
    default: break;
  }
  // Rounded up to whole bytes: 10 pixels of 1 bit take (10 + 7) / 8 = 2 bytes, and 5 pixels of 24
  // bits take 15. A stored row is longer when it is padded, and padding bytes may differ between
  // two pictures whose pixels are equal.
  const std::size_t octets = (std::size_t(w) * bits + 7) / 8;
  for (std::int32_t y = 0; y < hauteur; ++y) h.melanger(BitMap->ScanLine(y), octets);
  return h.valeur();
}

// ---- native text block -----------------------------------------------------------------------

void Tforme_TBitMap::Export_ato(TStream* stream, bool& erreur, HWND window) {
  // An undo step holds the pixels as they are in memory, uncompressed.
  const bool reference = !ecriture_sans_perte && !nom_de_l_image.empty() &&
                         trec_pref.bool_conserver_les_images_sur_le_disque != 0 && file_existe(nom_de_l_image);
  // Takes the JPEG bytes or the bitmap's own bytes, whichever the block will hold. It stays empty
  // for a picture saved by reference and when the kept hexadecimal lines still fit.
  TMemoryStream donnees;
  bool jpeg = false;
  // The hexadecimal lines of the pixels, made anew or kept from the last
  // block written for the same pixels.
  std::shared_ptr<const Lignes_des_pixels> lignes;
  if (!reference) {
    try {
      // Taken first, because both caches, the JPEG bytes and the hexadecimal lines, are valid only
      // while this value equals the one stored beside them. Nothing has to clear them when a pixel
      // changes.
      const std::uint64_t empreinte = Empreinte_des_pixels();
      // The JPEG bytes kept for these very pixels, if any.
      const bool jpeg_valable = !jpeg_tel_quel.empty() && empreinte == empreinte_du_jpeg;
      // Three conditions lead to JPEG: no lossless writing asked for, the preference switched on,
      // and a width other than 1. Otherwise the block goes out as hexadecimal lines.
      jpeg = !ecriture_sans_perte && trec_pref.bool_enregistrer_les_images_en_jpeg != 0 && BitMap->Width() != 1;
      if (jpeg && jpeg_valable) {
        donnees.WriteBuffer(jpeg_tel_quel.data(), std::int64_t(jpeg_tel_quel.size()));
      } else if (jpeg) {
        // Encoded once per change of the pixels: the next saves write
        // these bytes again.
        TJPEGImage image;
        image.Assign(BitMap.get());
        image.SaveToStream(&donnees);
        jpeg_tel_quel.assign(static_cast<const char*>(donnees.Memory()), std::size_t(donnees.Size()));
        // The value of the pixels in memory, not of what the JPEG would decode to. The next save
        // compares the same pixels, finds them equal and takes the branch above without encoding
        // again, so repeated saves do not add up losses.
        empreinte_du_jpeg = empreinte;
      } else {
        // A step that nothing may be lost from holds the pixels, and the
        // JPEG bytes kept for them, so that the picture brought back by an
        // undo is still saved as those bytes.
        const bool avec_le_jpeg = ecriture_sans_perte && jpeg_valable;
        std::uint64_t empreinte_jpeg = 0;
        if (avec_le_jpeg) {
          Empreinte e;
          e.melanger(jpeg_tel_quel.data(), jpeg_tel_quel.size());
          empreinte_jpeg = e.valeur() | 1;  // never 0, which says "no JPEG lines"
        }
        lignes = lignes_des_pixels;
        // Both halves must match: the pixels, and the JPEG bytes appended after them. The same
        // pixels with and without a kept JPEG give different text, so lines made for one case
        // cannot serve the other.
        if (!lignes || lignes->empreinte != empreinte || lignes->empreinte_jpeg != empreinte_jpeg) {
          BitMap->SaveToStream(&donnees);
          TMemoryStream texte;
          Ecrire_en_lignes_hexadecimales(&texte, static_cast<const std::uint8_t*>(donnees.Memory()), donnees.Size());
          if (avec_le_jpeg)
            Ecrire_en_lignes_hexadecimales(&texte, reinterpret_cast<const std::uint8_t*>(jpeg_tel_quel.data()),
                                           std::int64_t(jpeg_tel_quel.size()), kCle_du_jpeg_tel_quel);
          // A new object takes the place of the kept one, which is never edited. Whoever still
          // holds the earlier pointer goes on seeing the lines it took.
          auto nouvelles = std::make_shared<Lignes_des_pixels>();
          nouvelles->empreinte = empreinte;
          nouvelles->empreinte_jpeg = empreinte_jpeg;
          nouvelles->lignes.assign(static_cast<const char*>(texte.Memory()), std::size_t(texte.Size()));
          lignes = std::move(nouvelles);
          lignes_des_pixels = lignes;
          encodages_des_pixels.fetch_add(1);
        }
      }
    } catch (const EOutOfResources&) {
      erreur = true;
      if (window) InvalidateRect(window, nullptr, TRUE);
      TWinbase::Erreur("N°21 Not enought memory WformeBitmap ligne 2182");
    } catch (...) {
      erreur = true;
    }
    // Leaving before the first line is written keeps a failed encoding from putting half a block
    // in the stream. This is why all the encoding is done above and only then the text begins. A
    // flag already true on entry stops an embedded picture here as well.
    if (erreur) return;
  }
  try {
    if (!reference) ligne(stream, "filedata=\"include\"");
    ligne(stream, "image{");
    ligne(stream, replier_les_exif ? "foldexif=1" : "foldexif=0");
    // The name sits in a fixed array that may be full to its last character; strnlen stops at the
    // array's size where a plain string conversion would look for a terminator beyond it.
    ligne(stream, "name=" + entre_guillemets(std::string(name, strnlen(name, TAILLE_NOM_FORME))));
    ligne(stream, "filename=" + entre_guillemets(nom_de_l_image));
    ligne(stream, "oldfilename=" + entre_guillemets(old_nom_de_l_image));
    if (reference) ligne(stream, "Reference on disk=1");
    Export_ato_rect(stream);
    ligne(stream, "ombre=" + std::to_string(ombre));
    ligne(stream, "raster=" + std::to_string(rop2));
    ligne(stream, "masque=" + std::to_string(fond));
    ligne(stream, "transparence=" + std::to_string(transparent));
    Export_Ato_rgb(stream, brush1.lbColor);
    if (!reference) {
      const auto* octets = static_cast<const std::uint8_t*>(donnees.Memory());
      const std::int64_t n = donnees.Size();
      if (jpeg) {
        // The JPEG bytes go as they are: no code-page conversion.
        ligne(stream, "Jpeg_size=" + std::to_string(n));
        if (n > 0) stream->WriteBuffer(octets, n);
        // This line end is not counted in Jpeg_size. It closes the raw bytes, so that the next key
        // starts on a line of its own.
        stream->WriteBuffer("\r\n", 2);
      } else if (lignes && !lignes->lignes.empty()) {
        // The kept text already carries its keys and line ends, so it is copied as one piece.
        stream->WriteBuffer(lignes->lignes.data(), std::int64_t(lignes->lignes.size()));
      }
    }
    if (!text_du_bouton.empty()) {
      ligne(stream, "text=" + entre_guillemets(text_du_bouton));
      ligne(stream, "size=" + std::to_string(taille_text_du_bouton));
      ligne(stream, "font=" + entre_guillemets(font_text_du_bouton));
    }
    Export_ato_texture(stream);
    Export_ato_variable(stream);
    for (std::int32_t i = 0; i < propriete_exif->Count(); ++i) {
      std::string e = propriete_exif->Strings(i);
      // An entry of 1010 bytes is still written, one of 1011 is left out whole rather than cut.
      // The line breaks inside an entry become spaces below, because each property must fit on one
      // line of the block.
      if (e.size() > 1010) continue;
      for (char& c : e)
        if (c == '\r' || c == '\n') c = ' ';
      ligne(stream, "Prop_Exif=" + e);
    }
    Export_ato_fondu(stream);
    ligne(stream, "}image");
  } catch (...) {
    // What was written before the failure stays in the stream, so with `erreur` true the caller
    // may hold a block without its closing line.
    erreur = true;
  }
}

// ---- binary records ----------------------------------------------------------------------------

void Tforme_TBitMap::Export_ato_binaire(node* cible) {
  // The records are a flat sequence: code 1000 opens the shape with 1 and closes it with 0, and
  // what lies between belongs to it. Code 1009 comes once for each Exif entry, as often as needed.
  if (!cible) return;
  cible->Export_ato_binaire_integer(1000, 1);
  cible->Export_ato_binaire_integer(1001, ombre);
  for (std::int32_t i = 0; i < propriete_exif->Count(); ++i)
    cible->Export_ato_binaire_string(1009, propriete_exif->Strings(i));
  cible->Export_ato_binaire_integer(1003, rect.left);
  cible->Export_ato_binaire_integer(1004, rect.top);
  cible->Export_ato_binaire_integer(1005, rect.right);
  cible->Export_ato_binaire_integer(1006, rect.bottom);
  cible->Export_ato_binaire_integer(1007, taille_text_du_bouton);
  cible->Export_ato_binaire_string(1012, nom_de_l_image);
  cible->Export_ato_binaire_string(1013, text_du_bouton);
  cible->Export_ato_binaire_string(1014, font_text_du_bouton);
  cible->Export_ato_binaire_string(1015, old_nom_de_l_image);
  cible->Export_ato_binaire_bool(1016, replier_les_exif);
  if (!BitMap->Empty()) {
    TFastBitmap2 image;
    std::unique_ptr<TBitmap> copie;
  image.Copy(image_24_bits(copie));
    // Width and height go ahead of the pixels because a pixel record carries a colour and no
    // position: its place follows from its rank, x running fastest and y starting at 0. An empty
    // picture writes neither the size nor any pixel.
    cible->Export_ato_binaire_integer(1021, image.W);
    cible->Export_ato_binaire_integer(1022, image.H);
    for (std::int32_t y = 0; y < image.H; ++y)
      for (std::int32_t x = 0; x < image.W; ++x)
        cible->Export_ato_binaire_integer(1008, std::int32_t(image.GetPixel_in_limite(x, y)));
  }
  cible->Export_ato_binaire_integer(1018, std::int32_t(brush1.lbColor));
  cible->Export_ato_binaire_integer(1002, transparent);
  cible->Export_ato_binaire_integer(1010, fond);
  cible->Export_ato_binaire_integer(1011, rop2);
  Export_ato_binaire_texture(cible);
  cible->Export_ato_binaire_integer(1000, 0);
}

// ---- SVG ------------------------------------------------------------------------------------------

void Tforme_TBitMap::save_inkscape_svg(TInkscapeStream* svg) {
  if (!svg || rec_svg.check_avec_les_images_bitmap_avec_les_images_bitmap == 0) return;
  try {
    // The JPEG made in this branch is an extra copy on disk. The element itself gets its own
    // ".bmp" in either case, from the call after the branch; but one try covers both, so a failure
    // of the JPEG also leaves the element out.
    if (nom_de_l_image.empty() || !file_existe(nom_de_l_image)) {
      // A picture with no file of its own is also kept as a JPEG in a
      // folder of the SVG's name.
      const std::string base = sans_extension(nom_de(svg->nom_du_fichier));
      const std::string dossier = dossier_de(svg->nom_du_fichier);
      const std::string sous_dossier = joindre(dossier, base, svg->nom_du_fichier);
      Verif_et_creer_repertoire(sous_dossier.c_str());
      // For "/home/u/plan.svg" and a counter at 3 the name asked for is
      // "/home/u/plan/plan_3.jpeg". An empty answer means that no file could be had.
      const std::string fichier = Creer_un_fichier_libre(
          joindre(sous_dossier, base + "_" + std::to_string(compteur_d_images_svg) + ".jpeg", svg->nom_du_fichier));
      if (fichier.empty()) throw EFCreateError("Impossible de créer l'image de " + svg->nom_du_fichier);
      TJPEGImage image;
      image.Assign(BitMap.get());
      try {
        Ecrire_par_un_ecrivain_ou_lever(fichier, [&](const std::string& t) { image.SaveToFile(t); });
      } catch (const std::exception&) {
        // The name kept free for it is given back; the failure goes on up.
        DeleteFileA(fichier.c_str());
        throw;
      }
    }
    Out_cette_image_pour_inkscape_svg(svg, nom_de_l_image);
  } catch (const std::exception& e) {
    // The element is left out and the rest of the drawing written; the
    // status line says which picture is missing and why.
    Afficher_un_echec("Image absente du SVG : " + std::string(e.what()));
  }
}

void Tforme_TBitMap::Out_cette_image_pour_inkscape_svg(TInkscapeStream* svg, const std::string& /*fichier*/) {
  // Named by the drawing and the element, not by the temporary file the
  // picture was read into.
  const std::string chemin = Fichier_d_image_du_svg(*svg, nom_de_la_forme(), ".bmp");
  // The file is written before the element that names it. A failed write throws, so the SVG gets
  // no element pointing at a picture that is not there.
  Ecrire_par_un_ecrivain_ou_lever(chemin, [&](const std::string& t) { BitMap->SaveToFile(t); });
  Ecrire_l_image_du_svg(*svg, chemin, rect);
}

// ---- PostScript -------------------------------------------------------------------------------------

void Tforme_TBitMap::Postscript_out(TPostScript* ps, std::int32_t mode) { Postscript_original(ps); }

void Tforme_TBitMap::Postscript_original(TPostScript* ps) {
  // An error raised by an earlier element stops this one before it writes anything.
  if (!ps || ps->erreur_soulever) return;
  const bool separation = rec_postscript.Chk_Sepa_quadri != 0;
  // The three channels feed the cyan, magenta and yellow plates, one each; none is left for the
  // black plate, so the picture adds nothing to it.
  if (separation && ps->Etape == Etape_noir) return;
  if (BitMap->Empty() || !k_derodez_bitmaps_rendus) {
    // The frame's box stands for the picture.
    ps->Rozo_Rect_Cross(rect);
    return;
  }
  TFastBitmap2 image;
  std::unique_ptr<TBitmap> copie;
  image.Copy(image_24_bits(copie));
  // post_out_color_data takes its row count from BitMap but reads the memory of this copy. A copy
  // with fewer rows would be read outside its bounds, hence the test before anything is written.
  if (!image.Scan0 || image.H < BitMap->Height()) {
    ps->erreur_soulever = -1;
    return;
  }
  const std::int32_t w = image.W, h = image.H;
  // On a plate, each ink takes the channel of its complement: red for cyan, green for magenta,
  // blue for yellow. A low red value prints dark on the cyan plate, which is much cyan. Without
  // separation all three channels are written.
  const bool rouge = !separation || ps->Etape == Etape_cyan;
  const bool vert = !separation || ps->Etape == Etape_magenta;
  const bool bleu = !separation || ps->Etape == Etape_jaune;
  const std::int32_t fw = rect.right - rect.left, fh = rect.bottom - rect.top;
  ps->Ecrire("GS ");
  // One byte per pixel, so each string holds exactly one row of one channel and a single
  // readhexstring call consumes one row.
  if (rouge) ps->Write_line_car("/Rline " + std::to_string(w) + " string def", true);
  if (vert) ps->Write_line_car("/Vline " + std::to_string(w) + " string def", true);
  if (bleu) ps->Write_line_car("/Bline " + std::to_string(w) + " string def", true);
  // Works together with the matrix below, which puts the first row sent at unit height -1 and the
  // end of the last at -2. With top = 100 and bottom = 300, fh is 200 and the origin goes to 500:
  // the first row starts at 500 - 200 = 300, the last ends at 500 - 400 = 100. Changing the
  // translation or the matrix alone would move the picture off its frame.
  ps->Write_line_car(std::to_string(rect.left) + " " + std::to_string(fh + rect.bottom) + " translate", true);
  ps->Write_line_car(std::to_string(fw) + " " + std::to_string(fh) + " scale", true);
  ps->Write_line_car(std::to_string(w) + " " + std::to_string(h) + " 8 [ " + std::to_string(w) + " 0 0 " +
                         std::to_string(-h) + " 0 " + std::to_string(-h) + " ]",
                     true);
  if (rouge) ps->Write_line_car("{currentfile Rline readhexstring pop}", true);
  if (vert) ps->Write_line_car("{currentfile Vline readhexstring pop}", true);
  if (bleu) ps->Write_line_car("{currentfile Bline readhexstring pop}", true);
  // "true" announces one reading procedure per colour, called in turn for each row: red, green,
  // blue. post_out_color_data must write its rows in that same order. A plate has one procedure
  // only, which is what "image" expects.
  ps->Write_line_car(separation ? "image" : "true 3 colorimage", true);
  post_out_color_data(ps, image.Scan0, std::int32_t(image.MLS));
  ps->Ecrire("GR ");
}

void Tforme_TBitMap::post_out_color_data(TPostScript* ps, const std::uint8_t* pixels, std::int32_t stride) {
  const std::int32_t w = BitMap->Width(), h = BitMap->Height();
  const bool separation = rec_postscript.Chk_Sepa_quadri != 0;
  const std::int64_t debut = GetTickCount64();
  // The total grows by this picture's rows and `item` by one for each row sent, so the progress
  // runs over all the elements that share this output rather than starting again at each picture.
  ps->maximum += h;
  if (progress_services.set_console_bar) progress_services.set_console_bar(0, std::int32_t(ps->maximum),
                                                                           std::int32_t(ps->item));
  if (!ps->is_dpf) {
    // Comments, so that the element is found in the file.
    ps->Write_line_car("%//" + std::string(name, strnlen(name, TAILLE_NOM_FORME)), true);
    ps->Write_line_car("%//" + nom_de_l_image, true);
  }
  static const char kHex[] = "0123456789ABCDEF";
  std::string tampon;
  // Two digits per pixel and the line end. Clearing the string keeps its memory, so one allocation
  // serves all the rows.
  tampon.reserve(std::size_t(w) * 2 + 2);
  std::int32_t* compteur = memorystream ? memorystream->pointer_integer_count_nb_ligne : nullptr;
  // Bottom row first, as the image matrix expects.
  for (std::int32_t r = 0; r < h; ++r) {
    // With h = 3 the rows are read in the order 2, 1, 0. The row number is widened before the
    // product so that a large picture does not overflow 32 bits.
    const std::uint8_t* rang = pixels + std::intptr_t(h - 1 - r) * stride;
    ++ps->item;
    // With a shared counter, the counts are raised under the critical section and no progress is
    // shown from inside the loop. Without one, this loop shows its own progress, every 37th row so
    // that the display does not slow the output.
    if (compteur) {
      if (section_critique) section_critique->Enter();
      ++ps->elements_count;
      ++*compteur;
      if (section_critique) section_critique->Leave();
    } else if (r % 37 == 0 && ps->maximum > 0) {
      Affiche_une_ligne_de_progression(std::int32_t(100 * ps->item / ps->maximum), false, 0, 0, 0);
      if (progress_services.show_temps_d_evolution)
        progress_services.show_temps_d_evolution(ps->is_dpf ? "L'export de la fée Pdf" : "La Fée postscript",
                                                 ps->item, ps->maximum, debut);
      if (progress_services.set_console_bar)
        progress_services.set_console_bar(0, std::int32_t(ps->maximum), std::int32_t(ps->item));
    }
    // Pixels are blue, green, red: channel 2 is red.
    for (int canal : {2, 1, 0}) {
      // On a plate a single channel passes this test; the two others give an empty line.
      // readhexstring skips line ends, so these lines add no data.
      const bool ecrit = !separation || (canal == 2 && ps->Etape == Etape_cyan) ||
                         (canal == 1 && ps->Etape == Etape_magenta) || (canal == 0 && ps->Etape == Etape_jaune);
      tampon.clear();
      if (ecrit)
        for (std::int32_t x = 0; x < w; ++x) {
          const std::uint8_t v = rang[x * 3 + canal];
          tampon += kHex[v >> 4];
          tampon += kHex[v & 15];
        }
      tampon += "\r\n";
      ps->Ecrire(tampon);
    }
  }
  Affiche_une_ligne_de_progression(100, false, 0, 0, 0);
  if (progress_services.show_temps_d_evolution)
    progress_services.show_temps_d_evolution(ps->is_dpf ? "L'export de la fée Pdf" : "L'export de la fée", ps->item,
                                             ps->maximum, debut);
  if (progress_services.set_console_bar)
    progress_services.set_console_bar(0, std::int32_t(ps->maximum), std::int32_t(ps->maximum));
}

// ---- XML ------------------------------------------------------------------------------------------------

void Tforme_TBitMap::Out_xml(TStream* stream) {
  // Only the shadow and the button's text are written, the text's size and font just when there is
  // a text. The pixels and the picture's file do not go into this element.
  write_crlf_line(stream, "<bitmap>");
  Out_Xml_data(stream, "shadow", std::int32_t(ombre));
  if (!text_du_bouton.empty()) {
    Out_Xml_data(stream, "text_string", text_du_bouton);
    Out_Xml_data(stream, "text_size", taille_text_du_bouton);
    Out_Xml_data(stream, "text_font", font_text_du_bouton);
  }
  write_crlf_line(stream, "</bitmap>");
}

// ---- property tree ------------------------------------------------------------------------------------

void Tforme_TBitMap::Tree_enum(HDC dc, node_tree* arbre, node_tree::entry parent, bool detail, std::int32_t number,
                               bool expand, std::int32_t value) {
  // Any other kind of tree cannot hold the shape beside its entries, and gets nothing.
  auto* tree = dynamic_cast<node_tree_objet*>(arbre);
  if (!tree) return;
  const node_tree::entry noeud = tree->AddChildObjectFirst(parent, std::to_string(number) + " Bitmap", this);
  auto ajout = [&](const std::string& t) { tree->AddChildObject(noeud, t, this); };
  Tree_enum_add_rect(tree, noeud, "Rectangle=", true);
  const std::int32_t W = BitMap->Width(), H = BitMap->Height();
  ajout("Largeur=" + std::to_string(W) + " Pixels");
  ajout("Hauteur=" + std::to_string(H) + " Pixels");
  ajout("Nombre Pixels=" + Convertir_ce_numerique_en_string_separer_par_des_points(W * H, false) + " Mpx");
  // The count reads every pixel each time the tree is filled, so this line costs the most on a
  // large picture.
  ajout("Nombre de Couleurs :" + Convertir_ce_numerique_en_string_separer_par_des_points(CountColors(), false) +
        " différentes");
  ajout("Ouvrir l'image");
  ajout("Raster=" + std::to_string(rop2));
  ajout("Nom du fichier=" + std::string(name, strnlen(name, TAILLE_NOM_FORME)));
  // The frame is measured in 1440ths of an inch and an inch is 25.4 mm. A frame of 1440 by 1440
  // gives 25.4 x 25.4 = 645.160 mm², shown below as 6.45 cm².
  const double mm2 = double(rect.right - rect.left) * double(rect.bottom - rect.top) * (25.4 / 1440) * (25.4 / 1440);
  char b[64];
  std::snprintf(b, sizeof b, "%3.3f", mm2);
  ajout(std::string("Surface = ") + b + " mm²");
  std::snprintf(b, sizeof b, "%.2f", mm2 / 100);
  ajout(std::string("Surface = ") + b + " cm²");
  // The folder as this system spells it (a picture read into the data
  // folder's temporary files carries the program's Windows spelling).
  const std::string chemin_montre = nom_de_l_image.empty() ? nom_de_l_image : platform::to_linux_path(nom_de_l_image);
  ajout("Répertoire : " + dossier_de(chemin_montre));
  ajout("Nom du fichier : " + nom_de(chemin_montre));
  if (a_l_extension(nom_de_l_image, ".jpg")) ajout("Fichier de type Consortium Jpeg");
  if (a_l_extension(nom_de_l_image, ".gif")) ajout("Fichier de type Compuserve Gif");
  if (a_l_extension(nom_de_l_image, ".bmp")) ajout("Fichier de type Windows Bmp");
  if (a_l_extension(nom_de_l_image, ".png")) ajout("Fichier de type Portable Network Png");
  if (!nom_de_l_image.empty() && file_existe(nom_de_l_image)) ajout("Ce fichier est présent sur un de vos disque(s)");
  if (propriete_exif->Count() > 0) {
    const node_tree::entry exif = tree->AddChildObject(noeud, "Information Exif", this);
    tree->AddChildObject(exif,
                         "Informations Exif incluse de l'image sélectionnée, nombre=" +
                             std::to_string(propriete_exif->Count()),
                         this);
    for (std::int32_t i = 0; i < propriete_exif->Count(); ++i)
      tree->AddChildObject(exif, "Exif[" + std::to_string(i) + "]=\"" + propriete_exif->Strings(i) + "\"", this);
    tree->Expand(exif);
  }
  if (expand) tree->Expand(noeud);
}

// ---- colour queries ----------------------------------------------------------------------------------

std::int32_t Tforme_TBitMap::CountColors() {
  if (BitMap->Empty()) return 0;
  en_24_ou_32_bits(BitMap.get());
  // With 32 bits the fourth byte is stepped over and never compared: two pixels that differ in it
  // alone count as one colour.
  const std::int32_t octets = BitMap->PixelFormat() == pf32bit ? 4 : 3;
  // One set of 256 bits (by blue) for each red and green met.
  std::vector<std::unique_ptr<std::uint64_t[]>> ensembles(256 * 256);
  std::int32_t n = 0;
  for (std::int32_t y = 0; y < BitMap->Height(); ++y) {
    const auto* rang = static_cast<const std::uint8_t*>(BitMap->ScanLine(y));
    for (std::int32_t x = 0; x < BitMap->Width(); ++x) {
      const std::uint8_t b = rang[x * octets], g = rang[x * octets + 1], r = rang[x * octets + 2];
      auto& e = ensembles[std::size_t(r) * 256 + g];
      // The braces set the four words to 0; without them, stray bits would pass for colours
      // already met. A set takes 32 bytes and is made only for a red and green pair that occurs,
      // which keeps the memory small for most pictures.
      if (!e) e.reset(new std::uint64_t[4]{});
      const std::uint64_t bit = std::uint64_t(1) << (b & 63);
      // b >> 6 picks one of the four words and b & 63 the bit in it: blue 200 is bit 8 of word 3.
      // The count rises only when the bit was clear, so it never exceeds 256 x 256 x 256, which
      // fits the result.
      if (!(e[b >> 6] & bit)) {
        e[b >> 6] |= bit;
        ++n;
      }
    }
  }
  return n;
}

// The result is palette_couleurs, 8 rows of 16 mean colours; the returned value is 0 in every
// case. An empty picture leaves the palette as it was.
std::int32_t Tforme_TBitMap::Find_by_cross_array() {
  if (BitMap->Empty()) return 0;
  if (BitMap->PixelFormat() != pf24bit) BitMap->SetPixelFormat(pf24bit);
  TFastBitmap2 image;
  std::unique_ptr<TBitmap> copie;
  image.Copy(image_24_bits(copie));
  const std::int32_t W = image.W, H = image.H;
  for (std::int32_t i = 0; i < 8; ++i)
    for (std::int32_t j = 0; j < 16; ++j) {
      // Both bounds are included. With W = 241, column 0 averages x from 0 to 15, column 8 from
      // 128 to 135, and column 15 the single x 240. The rows follow the same pattern with 7 and 8.
      const std::int32_t x0 = rnd(j * (W - 1) / 15.0), x1 = rnd((W - 1) * (j + 1) / 16.0);
      const std::int32_t y0 = rnd(i * (H - 1) / 7.0), y1 = rnd((H - 1) * (i + 1) / 8.0);
      // 64-bit sums hold the channels of a cell of any size; the division by the number of pixels
      // comes once at the end, so rounding does not build up.
      std::uint64_t r = 0, g = 0, b = 0, n = 0;
      for (std::int32_t x = x0; x <= x1; ++x)
        for (std::int32_t y = y0; y <= y1; ++y) {
          const COLORREF c = image.GetPixel(x, y);
          r += GetRValue(c), g += GetGValue(c), b += GetBValue(c), ++n;
        }
      // A cell whose first column lies past its last keeps no pixel: black.
      palette_couleurs[std::size_t(i)][std::size_t(j)] = n ? RGB(BYTE(r / n), BYTE(g / n), BYTE(b / n)) : 0;
    }
  return 0;
}
