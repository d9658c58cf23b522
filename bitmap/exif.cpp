// The EXIF reader: finding the Exif segment, the reader state's reads and
// value texts, the main directory, the thumbnail and the listing.
//
// Index
//   1. helpers of the unit (byte order, texts, ExtractData)
//   2. TEX: reading the block, values, orphan tags, line prefixes
//   3. TExif: the file, the main directory, the thumbnail, the listing

#include "bitmap/exif.h"

#include <cstdio>   // sscanf
#include <cstring>  // memcmp

#include "bitmap/canon_makernote.h"
#include "bitmap/exif_suite.h"
#include "bitmap/gps_8825h.h"
#include "bitmap/panasonic_makernote.h"
#include "platform/codecs/jpeg.h"
#include "platform/vcl/classes.h"
#include "platform/vcl/encoding.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/sysutils.h"

// ---- 1. helpers ----------------------------------------------------------------------

std::uint32_t swap32(std::uint32_t v) {
  // The four bytes are reversed: 0x12345678 becomes 0x78563412. The type is unsigned, so the
  // shifts bring in zeros and drop what leaves the word.
  return (v >> 24) | ((v >> 8) & 0xFF00) | ((v << 8) & 0xFF0000) | (v << 24);
}

namespace {

// Zero marks an unknown type. The size then comes out as 0, and ReadIFDValue ends in its default
// case with the error text.
int taille_du_type(int type) {
  switch (type) {
    case 1: case 2: case 7: return 1;
    case 3: return 2;
    case 4: case 9: return 4;
    case 5: case 10: return 8;
    default: return 0;
  }
}

// Numbers are put together byte by byte, so the result does not depend on the byte order of the
// machine or on alignment.
std::uint16_t le16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }
std::uint16_t be16(const std::uint8_t* p) { return std::uint16_t(p[0] << 8 | p[1]); }
std::uint32_t le32(const std::uint8_t* p) {
  // The bytes are widened to unsigned before shifting, because a shift by 24 in a signed int could
  // run into the sign bit.
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

}  // namespace

// An entry holds the id, the type, the count and four last bytes, which are either the value
// itself or its offset. OffSet receives both, and ReadIFDValue tells them apart by the size.
void Adapte_Tag(TTag& tag, const std::uint8_t raw[12], bool big_endian) {
  if (!big_endian) {
    tag.TagID = le16(raw);
    tag.TagType = le16(raw + 2);
    tag.Count = le32(raw + 4);
    tag.OffSet = le32(raw + 8);
    return;
  }
  tag.TagID = be16(raw);
  tag.TagType = be16(raw + 2);
  // Reading in little-endian order and then swapping gives the big-endian value.
  tag.Count = swap32(le32(raw + 4));
  // ReadIFDValue computes the size in the same way, so both agree on what OffSet means. Short
  // values need their own case because they sit in the first bytes of the field: 00 06 00 00 read
  // as a 16-bit number gives 6, while swapping all four bytes would give 393216.
  const std::uint64_t size = std::uint64_t(tag.Count & 0xFFFF) * std::uint64_t(taille_du_type(tag.TagType));
  // A value longer than 4 bytes is an offset, whatever its type.
  if (size > 4 || tag.TagType == 4 || tag.TagType == 5 || tag.TagType == 9 || tag.TagType == 10 ||
      taille_du_type(tag.TagType) == 0)
    tag.OffSet = swap32(le32(raw + 8));
  else if (tag.TagType == 3)
    tag.OffSet = be16(raw + 8);
  else if (tag.TagType == 1)
    tag.OffSet = raw[8];
  else
    tag.OffSet = le32(raw + 8);  // texts and raw bytes keep their order
}

std::string UTF8_ISO8859(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto a = static_cast<unsigned char>(text[i]);
    // Two neighbouring bytes above 0x80 are taken as one character. A high byte at the end of the
    // text has no partner and is copied as it is.
    if (a > 0x80 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) > 0x80) {
      const auto b = static_cast<unsigned char>(text[i + 1]);
      // The two low bits of the first byte and the six low bits of the second form the character:
      // C3 A9 gives 192 + 41 = 233, which is e with an acute accent in ISO 8859-1.
      out += char(((a & 3) << 6) + (b & 0x3F));
      ++i;
    } else {
      out += char(a);
    }
  }
  return out;
}

// The answer is the text after the nth separator, up to the end of the line, or empty when there
// are fewer separators. With S as separator, "aSbSc" gives "c" for n = 2 and "bSc" for n = 1,
// since a later separator does not end the field.
std::string ExtractData(const std::string& text, int n) {
  const std::string sep = kExifSeparateur;
  std::size_t at = text.find(sep);
  if (at == std::string::npos) return {};
  // Zero or a negative n takes everything after the first separator, further lines included.
  if (n <= 0) return Trim(text.substr(at + sep.size()));
  for (int k = 1; k < n; ++k) {
    at = text.find(sep, at + sep.size());
    if (at == std::string::npos) return {};
  }
  const std::size_t start = at + sep.size();
  const std::size_t end = text.find('\r', start);
  return Trim(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
}

// Zero bytes are removed wherever they stand, since stored texts are often ended or padded with
// them. Trimming comes last, when the spaces in front of that padding have reached the end.
std::string texte_du_fichier(const std::string& bytes) {
  std::string clean;
  for (const char c : bytes)
    if (c != '\0') clean += c;
  return Trim(platform::vcl::cp1252_to_utf8(clean));
}

// ---- 2. TEX ---------------------------------------------------------------------------

void TEX::seek(std::uint64_t offset_from_header) {
  // A position just past the last byte is accepted; the next read there throws instead.
  if (offset_from_header > bloc.size()) throw ExifReadError{};
  pos = offset_from_header;
}

std::string TEX::read_bytes(std::size_t count) {
  // pos is compared first because the subtraction is unsigned and would wrap to a huge number. On
  // failure pos has not moved.
  if (pos > bloc.size() || count > bloc.size() - pos) throw ExifReadError{};
  std::string out(reinterpret_cast<const char*>(bloc.data() + pos), count);
  pos += count;
  return out;
}

std::uint16_t TEX::read_u16() {
  const std::string b = read_bytes(2);
  const auto* p = reinterpret_cast<const std::uint8_t*>(b.data());
  return BigEndian ? be16(p) : le16(p);
}

std::uint32_t TEX::read_u32() {
  const std::string b = read_bytes(4);
  const std::uint32_t v = le32(reinterpret_cast<const std::uint8_t*>(b.data()));
  return BigEndian ? swap32(v) : v;
}

TTag TEX::read_tag() {
  TTag t;
  // The place of the entry is noted before the read moves pos; OrphanTag uses it to give the
  // address in the file.
  t.entry_at = pos;
  const std::string raw = read_bytes(12);
  Adapte_Tag(t, reinterpret_cast<const std::uint8_t*>(raw.data()), BigEndian);
  return t;
}

// Turns an entry into text, following the offset when the value does not fit in four bytes. Read
// errors do not leave this method: the text is then "ErrIDFValue". FReadRational is nonzero
// afterwards only if a fraction was read.
std::string TEX::ReadIFDValue(const TTag& tag) {
  FReadRational = 0;
  std::string text = "ErrIDFValue";
  const std::uint64_t size = std::uint64_t(tag.Count & 0xFFFF) * std::uint64_t(taille_du_type(tag.TagType));
  if (size > 4) {
    // The position is kept and restored even after a failed read, because callers walk the
    // directory entry by entry and expect the next one to follow.
    const std::uint64_t kept = pos;
    try {
      seek(tag.OffSet);
      if (tag.TagType == 2 || tag.TagType == 7) {
        text = read_bytes(tag.Count);
      } else if (tag.TagType == 5 || tag.TagType == 10) {
        // The numerator is stored first, and the two initialisers run from left to right, so their
        // order must stay.
        const std::uint32_t num = read_u32(), den = read_u32();
        // Zero in either part gives "0", which also avoids the division by zero; FReadRational
        // stays 0.
        if (num == 0 || den == 0) {
          text = "0";
        } else {
          FReadRational = double(num) / double(den);
          // Fractions below one are shown as one over a whole number: 10/600 gives "1/60", and
          // 10/25 gives "1/2" because the division drops the rest. 28/10 gives 2.8 with FNbdigits
          // decimals.
          text = den > num ? "1/" + std::to_string(den / num)
                           : FloatToStrF(FReadRational, ffFixed, 4, FNbdigits);
        }
        // A change of the number of decimals holds for one fraction, then the default of 2
        // returns.
        FNbdigits = 2;
      }
    } catch (const ExifReadError&) {
      text = "ErrIDFValue";
    }
    pos = kept;
    return text;
  }
  // The four bytes are taken from OffSet in little-endian order. Adapte_Tag loads texts the same
  // way in both byte orders, so their letters come back in file order.
  std::uint8_t b[4] = {std::uint8_t(tag.OffSet), std::uint8_t(tag.OffSet >> 8), std::uint8_t(tag.OffSet >> 16),
                       std::uint8_t(tag.OffSet >> 24)};
  const std::size_t n = std::size_t(size);
  switch (tag.TagType) {
    case 1:
    case 7: text.assign(reinterpret_cast<const char*>(b), n); break;
    case 2: {
      std::size_t len = 0;
      while (len < 4 && b[len] != 0) ++len;
      text.assign(reinterpret_cast<const char*>(b), len);
      break;
    }
    // Two short values may share the field; the mask keeps the low half.
    case 3: text = std::to_string(tag.OffSet & 0xFFFF); break;
    case 4: text = std::to_string(tag.OffSet); break;
    case 9: text = std::to_string(std::int32_t(tag.OffSet)); break;
    default: break;
  }
  return text;
}

void TEX::OrphanTag(const std::string& group, const TTag& tag) {
  if (!FNoTagID) return;
  std::string value = ReadIFDValue(tag);
  // Up to four raw bytes are listed as decimal numbers, since they are rarely readable text: the
  // bytes 0, 2, 2, 1 give "0,2,2,1".
  if ((tag.TagType == 1 || tag.TagType == 7) && tag.Count < 5) {
    std::string joined;
    for (std::size_t i = 0; i < value.size(); ++i)
      joined += (i ? "," : "") + std::to_string(static_cast<unsigned char>(value[i]));
    value = joined;
  }
  // A long value first loses its control characters and spaces. If it is still longer than 150 it
  // is cut to two pieces of 75 characters.
  if (value.size() > 150) {
    std::string kept;
    for (const char c : value)
      if (static_cast<unsigned char>(c) >= 33) kept += c;
    value = kept;
    if (value.size() > 150)
      value = "\r\n" + value.substr(0, 75) + "\r\n" + value.substr(value.size() - 76, 75);
  }
  // off0 turns a position in the block into one in the file: with off0 = 12, an entry at 10 is
  // reported at 22.
  FNoTagID(group + " ADDR:" + std::to_string(std::uint64_t(off0) + tag.entry_at) + TagID_H_always(tag.TagID) +
           "Type:" + std::to_string(tag.TagType) + " Count:" + std::to_string(tag.Count) +
           " Offset:" + std::to_string(tag.OffSet) + "=" + texte_du_fichier(value));
}

std::string TEX::TagID_H_always(std::uint16_t id) const { return "[" + IntToHex(id, 4) + ".H] "; }

std::string TEX::TagID_H(std::uint16_t id) const { return FWriteTagIDH ? TagID_H_always(id) : std::string(); }

// ExtractData with n = 1 gets the value back from such a line, provided that the label holds no
// separator.
std::string TEX::ligne(std::uint16_t id, const std::string& label, const std::string& value) const {
  return TagID_H(id) + label + ":" + kExifSeparateur + value;
}

// ---- 3. TExif -------------------------------------------------------------------------

TExif::TExif() = default;
TExif::~TExif() = default;

// Clears the results of the last photograph. The options FMainTagOnly, FWriteTagIDH and FNoTagID
// are not touched, so choices made before a read stay in force.
void TExif::Init() {
  FJPEGValid = FExifValid = FThumbnailValid = false;
  for (int i = 1; i <= 21; ++i) EX.FEMDT[std::size_t(i)].clear();
  for (int i = 1; i <= 56; ++i) EX.FESDT[std::size_t(i)].clear();
  for (int i = 1; i <= 16; ++i) EX.FETDT[std::size_t(i)].clear();
  // The heading lines and the rest go too, so that nothing of a former
  // photograph is listed with this one.
  EX.FEMDT[0].clear();
  EX.FEMDT[22].clear();
  EX.FESDT[0].clear();
  EX.FESDT[57].clear();
  EX.FETDT[0].clear();
  EX.FETDT[17].clear();
  EX.nEMDT = EX.nESDT = EX.nETDT = EX.nGPS = 0;
  EX.ExifIfdPtr = EX._1IfdOffset = 0;
  EX.Flatitude = EX.Flongitude = 0;
  EX.FdateTime = 0;
  EX.FNbdigits = 2;
  EX.FGPS_IfdValid = false;
  EX.FCanonMakerNoteValid = EX.FPanasonicMakerNoteValid = false;
  EX.FdataMarkerNote = TdataMarkerNote();
  EX.ThumbLength = 0;
  EX.ThumbOffset = 0;
  EX.Fmake.clear();
  EX.identites.clear();
  EX.bloc.clear();
  EX.pos = 0;
  note_sans_table_lue_ = false;
}

namespace {

constexpr const char* kOrientation[8] = {"Normal", "Mirrored", "Rotated 180", "Rotated 180 mirrored",
                                         "Rotated 90 left, mirrored", "Rotated 90 right",
                                         "Rotated 90 right, mirrored", "Rotated 90 left"};

// "yyyy/MM/dd hh:nn:ss" (the time may be missing) into a date; false when it
// does not parse.
bool lire_la_date(const std::string& s, TDateTime& out) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
  char tail = 0;
  const int n = std::sscanf(s.c_str(), "%4d/%2d/%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &se, &tail);
  // The last %c catches anything after the seconds, so seven fields mean trailing text and a
  // refusal. At least year, month and day are needed.
  if (n < 3 || n == 7) return false;
  // An incomplete time counts as midnight: "2024/05/06 10:20" fills five fields and keeps only its
  // date.
  if (n < 6) h = mi = se = 0;
  TDateTime date = 0;
  if (!TryEncodeDate(y, mo, d, date) || h > 23 || mi > 59 || se > 59 || h < 0 || mi < 0 || se < 0) return false;
  out = date + EncodeTime(h, mi, se, 0);
  return true;
}

}  // namespace

// On entry pos must stand just after the entry count. On return it stands after the last entry,
// where ReadJPEGFromFile reads the offset of the next directory.
void TExif::main_directory_tags(std::uint16_t count) {
  if (count == 0) return;
  EX.FEMDT[0] = "Informations Main directory Tags";
  // The line says "no" until a GPS entry replaces it.
  EX.FEMDT[18] = EX.ligne(0x8825, "GPS", "no");
  std::string unite;
  for (int i = 0; i < count; ++i) {
    EX.Tag = EX.read_tag();
    const TTag tag = EX.Tag;
    // Resolutions are shown without decimals. The setting has to precede ReadIFDValue, which puts
    // it back after reading the fraction.
    if (tag.TagID == 0x011A || tag.TagID == 0x011B) EX.FNbdigits = 0;
    const std::string value = EX.ReadIFDValue(tag);
    const std::string texte = texte_du_fichier(value);
    switch (tag.TagID) {
      case 0x010E: EX.FEMDT[1] = EX.ligne(tag.TagID, "Image Description", texte); break;
      case 0x010F:
        EX.FEMDT[2] = EX.ligne(tag.TagID, "Make", texte);
        EX.Fmake = texte;
        break;
      case 0x0110: EX.FEMDT[3] = EX.ligne(tag.TagID, "Model", texte); break;
      case 0x0112:
        EX.FEMDT[4] = EX.ligne(tag.TagID, "Orientation",
                               tag.OffSet >= 1 && tag.OffSet <= 8 ? kOrientation[tag.OffSet - 1] : "Inconnu");
        break;
      case 0x011A: EX.FEMDT[5] = EX.ligne(tag.TagID, "XResolution", "1/" + texte); break;
      case 0x011B: EX.FEMDT[6] = EX.ligne(tag.TagID, "YResolution", "1/" + texte); break;
      case 0x0128:
        // The unit may come after the resolutions it belongs to, so it is kept and appended after
        // the loop: 72/1 with unit 2 ends as "1/72 inch".
        if (texte == "2") unite = " inch";
        if (texte == "3") unite = " cm";
        break;
      case 0x0131: EX.FEMDT[8] = EX.ligne(tag.TagID, "Software", texte); break;
      case 0x0132: {
        std::string shown = texte;
        TDateTime date = 0;
        // Positions 4 and 7 are overwritten below, so the text must have at least eight
        // characters.
        if (texte.size() >= 8) {
          std::string changed = texte;
          changed[4] = '/';
          changed[7] = '/';
          // "2024:05:06 10:20:30" is shown with slashes and stored as a date. If it does not
          // parse, the original text is shown and FdateTime is left alone.
          if (lire_la_date(changed, date)) {
            shown = changed;
            EX.FdateTime = date;
          }
        }
        EX.FEMDT[9] = EX.ligne(tag.TagID, "Date Time", shown);
        break;
      }
      case 0x8298: EX.FEMDT[16] = EX.ligne(tag.TagID, "Copyright", texte); break;
      // Only the offset is noted; that directory is read once this one has been walked to its end.
      case 0x8769: EX.ExifIfdPtr = tag.OffSet; break;
      case 0x8825:
        EX.FEMDT[18] = EX.ligne(tag.TagID, "GPS", "yes");
        if (!EX.FMainTagOnly) TagGPS(EX);
        break;
      case 0xC6D2:
      case 0xC6D3: {
        const std::string titre = texte_du_fichier(UTF8_ISO8859(value));
        if (!titre.empty())
          EX.FEMDT[tag.TagID == 0xC6D2 ? 20 : 21] =
              EX.ligne(tag.TagID, tag.TagID == 0xC6D2 ? "Panasonic Title" : "Panasonic Title2", titre);
        break;
      }
      default: EX.OrphanTag("EMDT", tag); break;
    }
  }
  if (!EX.FEMDT[5].empty()) EX.FEMDT[5] += unite;
  if (!EX.FEMDT[6].empty()) EX.FEMDT[6] += unite;
}

// Finds and copies the Exif block first, then decodes it from memory. A picture without Exif can
// still return true, with FExifValid false; a damaged block gives false for both flags.
bool TExif::ReadJPEGFromFile(const std::string& file_name) {
  Init();
  EX.FfileName = file_name;
  if (!FileExists(file_name)) return false;
  bool ok = true;
  try {
    TFileStream f(file_name, fmOpenRead | fmShareDenyWrite);
    const std::int64_t size = f.Size();
    std::uint8_t head[4] = {};
    if (f.Read(head, 2) != 2 || head[0] != 0xFF || head[1] != 0xD8) return false;
    // The segments up to the start of the picture data; the first APP1 that
    // starts "Exif" holds the block (an XMP APP1, an APP0 of any length or
    // an APP2 may come first).
    std::int64_t at = 2;
    bool found = false;
    for (int guard = 0; guard < 4096 && !found && at + 4 <= size; ++guard) {
      f.Seek(at, soBeginning);
      if (f.Read(head, 4) != 4 || head[0] != 0xFF) break;
      const int marker = head[1];
      if (marker == 0xFF) {  // fill byte
        ++at;
        continue;
      }
      // The picture data begins or the file ends here, so no further segment with a length
      // follows.
      if (marker == 0xD9 || marker == 0xDA) break;
      // These markers stand alone without a length, so the two marker bytes are all there is to
      // skip.
      if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
        at += 2;
        continue;
      }
      // The length is big-endian whatever the order inside the Exif block, and it counts its own
      // two bytes. Hence a value below 2 is invalid and the content is length - 2.
      const int length = head[2] << 8 | head[3];
      if (length < 2) break;
      // The least useful size is the length field, the six byte signature and the eight byte
      // header.
      if (marker == 0xE1 && length >= 2 + 6 + 8) {
        std::vector<std::uint8_t> seg(std::size_t(length - 2));
        const std::int64_t got = f.Read(seg.data(), std::int64_t(seg.size()));
        if (got >= 6 + 8 && std::memcmp(seg.data(), "Exif\0\0", 6) == 0) {
          // A file cut short may deliver less than announced; the block is then reduced to what
          // was read.
          seg.resize(std::size_t(got));
          // The signature is dropped so that the offsets stored in the tags index the block
          // directly.
          EX.bloc.assign(seg.begin() + 6, seg.end());
          // The marker, the length and the signature take 10 bytes, so a segment at 2 gives off0 =
          // 12.
          EX.off0 = std::uint32_t(at + 4 + 6);
          found = true;
          break;
        }
      }
      // The length does not include the two marker bytes: a segment at 2 with length 16 is
      // followed by one at 20.
      at += 2 + length;
    }
    if (!found) {
      std::uint8_t tail[2] = {};
      f.Seek(size - 2, soBeginning);
      // Without Exif the file counts as valid if it ends with the closing marker FF D9.
      FJPEGValid = size >= 4 && f.Read(tail, 2) == 2 && tail[0] == 0xFF && tail[1] == 0xD9;
      return FJPEGValid;
    }
  } catch (const std::exception&) {
    return false;
  }

  FExifValid = FJPEGValid = true;
  try {
    // The search accepts only blocks of at least 8 bytes, so the first two can be read directly.
    // The byte order has to be known before any number is read.
    if (EX.bloc[0] == 'M' && EX.bloc[1] == 'M')
      EX.BigEndian = true;
    else if (EX.bloc[0] == 'I' && EX.bloc[1] == 'I')
      EX.BigEndian = false;
    else
      throw ExifReadError{};
    EX.seek(2);
    if (EX.read_u16() != 42) throw ExifReadError{};
    // The first directory is where the header says (8 in nearly every file).
    EX.seek(EX.read_u32());
    main_directory_tags(EX.read_u16());
    if (!EX.FMainTagOnly) {
      // This read relies on the position left by main_directory_tags and has to come before any
      // seek.
      EX._1IfdOffset = EX.read_u32();
      if (EX.ExifIfdPtr != 0) {
        EX.seek(EX.ExifIfdPtr);
        EX.ExifIfdNb = EX.read_u16();
        sub_directory_tags(EX, EX.ExifIfdNb);
      }
      if (EX._1IfdOffset != 0) {
        EX.seek(EX._1IfdOffset);
        EX._1IfdNb = EX.read_u16();
        thumbnail_directory_tags(EX, EX._1IfdNb);
      }
      if (EX.FGPS_IfdValid) EndGps(EX);
      FThumbnailValid = LoadThumbnail_Image();
    }
  } catch (const ExifReadError&) {
    // Lines already filled stay in EX, but with both flags taken back ListeToString does not list
    // them.
    ok = false;
  }
  if (!ok) FJPEGValid = FExifValid = false;
  return FJPEGValid;
}

bool TExif::LoadThumbnail_Image() {
  FThumbNail.reset();
  // ThumbOffset counts from the start of the file, so off0 is subtracted below. A smaller offset
  // would wrap in the unsigned subtraction.
  if (EX.ThumbLength <= 0 || EX.ThumbOffset == 0 || EX.ThumbOffset < EX.off0) return false;
  const std::uint64_t from = EX.ThumbOffset - EX.off0;
  // The start is checked first, then the length against what remains, so that the comparison
  // cannot overflow.
  if (from > EX.bloc.size() || std::uint64_t(EX.ThumbLength) > EX.bloc.size() - from) return false;
  try {
    TMemoryStream data;
    data.Write(EX.bloc.data() + from, EX.ThumbLength);
    data.SetPosition(0);
    TJPEGImage jpeg;
    jpeg.LoadFromStream(&data);
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(pf24bit);
    bitmap->SetSize(jpeg.Width(), jpeg.Height());
    // The decoded picture is drawn into a 24-bit bitmap, and FThumbNail receives it only after all
    // steps have succeeded. After a failure it stays empty.
    bitmap->Canvas()->Draw(0, 0, &jpeg);
    FThumbNail = std::move(bitmap);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TExif::ReadGPS(std::string& out) {
  if (!EX.FGPS_IfdValid) {
    out.clear();
    return false;
  }
  return ReadIFD(EX.FGPSSDT, EX.nGPS, 38, out);
}

// Gives one line per call, with the position kept in Count, and false at the end, which also
// rewinds for another round. With Max = 3, the table "H", "", "a" gives "H", then "a", then false.
bool TExif::ReadMakerNote(std::string& out) {
  TdataMarkerNote& m = EX.FdataMarkerNote;
  if (m.PXstring == nullptr) {
    // Without a table the message comes once; the flag makes the next call answer false and is
    // then cleared.
    if (note_sans_table_lue_) {
      note_sans_table_lue_ = false;
      out.clear();
      return false;
    }
    note_sans_table_lue_ = true;
    out = "MakerNote: Pas de Traitement pour cet appareil";
    return true;
  }
  const std::vector<std::string>& t = *m.PXstring;
  // The heading is returned even when empty, whereas empty lines after it are skipped.
  if (m.Count == 0) {
    m.Count = 1;
    out = t.empty() ? std::string() : t[0];
    return true;
  }
  while (m.Count < m.Max && m.Count < std::int32_t(t.size())) {
    const std::string& s = t[std::size_t(m.Count++)];
    if (!s.empty()) {
      out = s;
      return true;
    }
  }
  m.Count = 0;
  out.clear();
  return false;
}

void TExif::ListeToString(std::vector<std::string>& lines) {
  if (!FJPEGValid || !FExifValid) return;
  std::string s;
  // Repeats a reader until it answers false, drops empty lines, and closes the group with a blank
  // line, which is added even when the group gave nothing.
  auto group = [&](auto next) {
    while (next(s))
      if (!s.empty()) lines.push_back(s);
    lines.emplace_back();
  };
  group([&](std::string& o) { return ReadIFD(EX.FEMDT, EX.nEMDT, 22, o); });
  if (EX.FMainTagOnly) return;
  group([&](std::string& o) { return ReadIFD(EX.FESDT, EX.nESDT, 57, o); });
  group([&](std::string& o) { return ReadIFD(EX.FETDT, EX.nETDT, 17, o); });
  group([&](std::string& o) { return ReadGPS(o); });
  group([&](std::string& o) { return ReadMakerNote(o); });
}

void TExif::ListeToString(TStringList* list) {
  // A null list is ignored; otherwise the lines are added after those it already holds.
  if (list == nullptr) return;
  std::vector<std::string> lines;
  ListeToString(lines);
  for (const std::string& l : lines) list->Add(l);
}
