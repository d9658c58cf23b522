// The Exif sub-directory (exposure, flash, lens, maker note, user comment)
// and the thumbnail directory.

#include "bitmap/exif_suite.h"

#include <map>

#include "bitmap/canon_makernote.h"
#include "bitmap/exif.h"
#include "bitmap/panasonic_makernote.h"
#include "platform/vcl/sysutils.h"

namespace {

// Turns the entries of two Exif directories into display lines, with a fixed slot of FESDT or
// FETDT for each tag handled and slot 0 for the heading. Both readers run the same loop: take an
// entry, fetch its value, then switch on the tag number; a tag without a case goes to OrphanTag.
// Numeric codes become text through the tables and small lookup helpers. The TEX object is the
// shared state: besides the lines, it receives the maker note flags, the user comment's place and
// the thumbnail's offset and length.
const std::map<int, const char*>& flash_texts() {
  // The codes are sparse, so they are looked up by key rather than by position; the map is built
  // once, on the first call.
  static const std::map<int, const char*> t = {
      {0, "No Flash"}, {1, "Fired"}, {5, "Fired, Return not detected"}, {7, "Fired, Return detected"},
      {8, "On, Did not fire"}, {9, "On, Fired"}, {13, "On, Return not detected"}, {15, "On, Return detected"},
      {16, "Off, Did not fire"}, {20, "Off, Did not fire, Return not detected"}, {24, "Auto, Did not fire"},
      {25, "Auto, Fired"}, {29, "Auto, Fired, Return not detected"}, {31, "Auto, Fired, Return detected"},
      {32, "No flash function"}, {48, "Off, No flash function"}, {65, "Fired, Red-eye reduction"},
      {69, "Fired, Red-eye reduction, Return not detected"}, {71, "Fired, Red-eye reduction, Return detected"},
      {73, "On, Red-eye reduction"}, {77, "On, Red-eye reduction, Return not detected"},
      {79, "On, Red-eye reduction, Return detected"}, {80, "Off, Red-eye reduction"},
      {88, "Auto, Did not fire, Red-eye reduction"}, {89, "Auto, Fired, Red-eye reduction"},
      {93, "Auto, Fired, Red-eye reduction, Return not detected"},
      {95, "Auto, Fired, Red-eye reduction, Return detected"}};
  return t;
}

// The text of a 1-based value in a list, else "Inconnu".
template <std::size_t N>
const char* dans_la_liste(std::uint32_t v, const char* const (&list)[N]) {
  // The lower bound is tested before the subtraction, so 0 cannot wrap to a huge index. With the
  // eight programmes, 2 gives "Normal", while 0 and 9 give "Inconnu".
  return v >= 1 && v <= N ? list[v - 1] : "Inconnu";
}

// A value decoded by its first character: the text of that digit, or none.
template <std::size_t N>
std::string par_le_premier_caractere(const std::string& value, const char* const (&list)[N]) {
  if (value.empty()) return {};
  // Only the first character counts: with kModeExposition, "2" gives "Auto bracket", while "7" or
  // a letter falls outside the table and gives an empty string.
  const int d = value[0] - '0';
  return d >= 0 && d < int(N) ? list[d] : std::string();
}

// The first text stands for 1 here, as in kMesures and kCompression, whereas the tables from
// kModeExposition to kNettete start at 0. Moving a text changes the code it answers to.
constexpr const char* kProgrammes[] = {"Manuel", "Normal", "Priorité ouverture", "Priorité vitesse",
                                       "Créatif", "Action", "Portrait", "Paysage"};
constexpr const char* kMesures[] = {"Moyen", "Central pondéré", "Spot", "MultiSpot", "Multi-segment", "Partiel"};
constexpr const char* kModeExposition[] = {"Auto", "Manual", "Auto bracket"};
constexpr const char* kBalance[] = {"Auto", "Manual"};
constexpr const char* kScene[] = {"Standard", "Landscape", "Portrait", "Night"};
constexpr const char* kGain[] = {"None", "Low gain up", "High gain up", "Low gain down", "High gain down"};
constexpr const char* kContraste[] = {"Normal", "Low", "High"};
constexpr const char* kNettete[] = {"Normal", "Soft", "Hard"};
constexpr const char* kCompression[] = {"Uncompressed", "CCITT 1D", "T4/Group 3 Fax", "T6/Group 4 Fax", "LZW",
                                        "JPEG (old-style)", "JPEG", "Adobe Deflate", "JBIG B&W", "JBIG Color"};

// Decimal, then hexadecimal padded to four digits: 512 gives "512 (0200.H)".
std::string adresse(std::uint64_t absolute) {
  return std::to_string(absolute) + " (" + IntToHex(std::int64_t(absolute), 4) + ".H)";
}

}  // namespace

void sub_directory_tags(TEX& ex, std::uint16_t count) {
  ex.FESDT[0] = "Informations sub-directory tags";
  for (int i = 0; i < count; ++i) {
    // The local copy below keeps this entry's fields for the whole pass, even if a function given
    // ex changes ex.Tag.
    ex.Tag = ex.read_tag();
    const TTag tag = ex.Tag;
    const std::string value = ex.ReadIFDValue(tag);
    // The raw bytes stay in value, because the user comment is cut by byte position before it is
    // made into text.
    const std::string texte = texte_du_fichier(value);
    // A value read as it stands gives its line even when blank; a value
    // decoded by a table gives none when the table has no text for it.
    auto put = [&](int entry, const char* label, const std::string& v) {
      // A tag met twice overwrites its slot, so the last entry wins.
      ex.FESDT[std::size_t(entry)] = ex.ligne(tag.TagID, label, v);
    };
    auto put_decoded = [&](int entry, const char* label, const std::string& v) {
      if (!v.empty()) put(entry, label, v);
    };
    switch (tag.TagID) {
      case 0x829A: put(1, "Exposure Time", texte); break;
      case 0x829D: put(2, "diaphragme", texte); break;
      // The code comes from the entry's OffSet field, not from the text: 3 gives "Priorité
      // ouverture".
      case 0x8822: put(3, "Exposure Program", dans_la_liste(tag.OffSet, kProgrammes)); break;
      case 0x8827: put(5, "ISO", texte); break;
      case 0x9000: put(6, "Exif Version", texte); break;
      case 0x9003: put(7, "Date Time", texte); break;
      case 0x9206: put(16, "Subject Distance", texte); break;
      case 0x9207: put(17, "Metering Mode", dans_la_liste(tag.OffSet, kMesures)); break;
      case 0x9209: {
        // Only the low 16 bits hold the code: 25 gives "Auto, Fired", and a code without a text,
        // such as 2, leaves slot 19 as it was.
        const auto it = flash_texts().find(int(tag.OffSet & 0xFFFF));
        if (it != flash_texts().end()) put(19, "Flash", it->second);
        break;
      }
      case 0x920A: put(20, "Focal Length", texte + " mm"); break;
      case 0x927C: {
        ex.FESDT[22] = ex.TagID_H(tag.TagID) + "Maker Note " + ex.Fmake + ":" + kExifSeparateur + "ADDR: " +
                       adresse(std::uint64_t(ex.off0) + tag.OffSet) + ", " + std::to_string(tag.Count) + " byte";
        // Fmake must be filled before this entry is reached. Upper case lets "Canon" match; a make
        // that matches neither name clears both flags and runs both destroy functions.
        const std::string make = AnsiUpperCase(ex.Fmake);
        ex.FPanasonicMakerNoteValid = make.find("PANASONIC") != std::string::npos;
        ex.FCanonMakerNoteValid = make.find("CANON") != std::string::npos;
        if (ex.FPanasonicMakerNoteValid)
          Panasonic_MakerNote_tags(ex);
        else
          Panasonic_destroy(ex);
        if (ex.FCanonMakerNoteValid)
          Canon_MakerNote_tags(ex);
        else
          Canon_destroy(ex);
        break;
      }
      case 0x9286: {
        // Fallback line, replaced below only when some text remains after the character code.
        ex.FESDT[23] = texte;
        ex.FUserCommentOffset = std::uint16_t((tag.OffSet & 0xFFFF) + (ex.off0 & 0xFFFF));
        ex.FUserCommentLength = std::uint16_t(tag.Count & 0xFFFF);
        // The first 8 bytes are the character code, so a comment needs at least 9. The size test
        // keeps both substr calls within the value: 20 bytes give 8 of code and 12 of comment.
        if (tag.Count >= 9 && value.size() >= 8) {
          ex.FUserCommentCarCode = value.substr(0, 8);
          const std::string comment =
              texte_du_fichier(value.substr(8, std::min<std::size_t>(value.size(), ex.FUserCommentLength) - 8));
          if (!comment.empty()) ex.FESDT[23] = ex.TagID_H(tag.TagID) + "Comment" + kExifSeparateur + comment;
        }
        break;
      }
      case 0xA002: put(29, "Image Width", texte); break;
      case 0xA003: put(30, "Image Height", texte); break;
      case 0xA402: put_decoded(45, "Exposure Mode", par_le_premier_caractere(texte, kModeExposition)); break;
      case 0xA403: put_decoded(46, "White Balance", par_le_premier_caractere(texte, kBalance)); break;
      case 0xA405: put(48, "Focal Length In 24X36", texte + " mm"); break;
      case 0xA406: put_decoded(49, "Scene Capture Type", par_le_premier_caractere(texte, kScene)); break;
      case 0xA407: put_decoded(50, "Gain Control", par_le_premier_caractere(texte, kGain)); break;
      case 0xA408: put_decoded(51, "Contrast", par_le_premier_caractere(texte, kContraste)); break;
      case 0xA409: put_decoded(52, "Saturation", par_le_premier_caractere(texte, kContraste)); break;
      case 0xA40A: put_decoded(53, "Sharpness", par_le_premier_caractere(texte, kNettete)); break;
      default: ex.OrphanTag("ESDT", tag); break;
    }
  }
}

void thumbnail_directory_tags(TEX& ex, std::uint16_t count) {
  ex.FETDT[0] = "Informations Thumbnail directory tags";
  // Entries past the hundredth are not read at all: a count of 250 stops after 100.
  const int n = count < 100 ? count : 100;
  for (int i = 0; i < n; ++i) {
    ex.Tag = ex.read_tag();
    const TTag tag = ex.Tag;
    const std::string texte = texte_du_fichier(ex.ReadIFDValue(tag));
    switch (tag.TagID) {
      case 0x0103: {
        const std::uint32_t c = tag.OffSet & 0xFFFF;
        // The bound 10 is the length of kCompression and must follow it. 6 gives "JPEG
        // (old-style)"; 99 and 262 lie outside the table, and an unlisted code leaves slot 4
        // unwritten.
        const char* name = c >= 1 && c <= 10 ? kCompression[c - 1] : c == 99 ? "JPEG" : c == 262 ? "Kodak 262" : nullptr;
        if (name != nullptr) ex.FETDT[4] = ex.ligne(tag.TagID, "Thumbnail", name);
        break;
      }
      case 0x0201:
        // Made absolute by adding off0; with ThumbLength it locates the thumbnail's bytes.
        ex.ThumbOffset = ex.off0 + tag.OffSet;
        ex.FETDT[11] = ex.ligne(tag.TagID, "JPEG Offset", adresse(ex.ThumbOffset));
        break;
      case 0x0202:
        ex.ThumbLength = std::int32_t(tag.OffSet);
        ex.FETDT[12] = ex.ligne(tag.TagID, "JPEG Byte Count", texte + " byte");
        break;
      default: ex.OrphanTag("ETDT", tag); break;
    }
  }
}
