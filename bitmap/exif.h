#pragma once
// Exif: the EXIF block of a JPEG photograph as readable property lines
// (unit `Exif`; the sub-directory and thumbnail decoders are in
// exif_suite.h, the maker notes in panasonic_makernote.h and
// canon_makernote.h, the GPS directory in gps_8825h.h).
//
// A line is: the tag prefix "[" + 4 upper-case hexadecimal digits + ".H] "
// (when WriteTagIDH), a label, ":", one no-break space (U+00A0, the
// separator ExtractData looks for) and the value. Lines are UTF-8; texts
// read from the file are taken as Windows-1252.
//
// The reader walks the JPEG segments up to the APP1 segment that starts
// "Exif" and reads that segment into memory: every offset of the block is
// checked against it, so a damaged or hostile file ends the reading with
// false, never with a read outside the data. Each reader has its own
// maker-note tables, so readers in several threads do not share state.

#include <array>
#include <cstdint>
#include <functional>  // NoTagID event
#include <memory>      // thumbnail
#include <string>
#include <vector>

#include "platform/vcl/forward.h"  // TBitmap, TStringList

// The no-break space that separates a label from its value (UTF-8).
inline constexpr const char* kExifSeparateur = "\xC2\xA0";

// One directory entry as stored (12 bytes), after Adapte_Tag.
struct TTag {
  std::uint16_t TagID = 0;
  std::uint16_t TagType = 0;  // 1 byte, 2 text, 3 short, 4 long, 5 rational, 7 undefined, 9 slong, 10 srational
  std::uint32_t Count = 0;
  std::uint32_t OffSet = 0;   // the value when it fits in 4 bytes, else its offset from the TIFF header
  std::uint64_t entry_at = 0;  // where the entry lies (from the TIFF header); not stored in the file
};

struct TdataMarkerNote {
  std::int32_t Max = 0;    // number of lines listed
  std::int32_t Count = 0;  // read cursor
  std::vector<std::string>* PXstring = nullptr;  // the maker-note table in use, or none
};

// Raised inside the reader when a read leaves the EXIF block; caught by
// ReadJPEGFromFile (which answers false) and by the GPS decoder.
struct ExifReadError {};

// The reader state handed to the directory, maker-note and GPS decoders.
struct TEX {
  std::array<std::string, 23> FEMDT;    // main directory
  std::int32_t nEMDT = 0;
  std::array<std::string, 18> FETDT;    // thumbnail directory
  std::int32_t nETDT = 0;
  std::array<std::string, 58> FESDT;    // Exif sub-directory
  std::int32_t nESDT = 0;
  std::array<std::string, 39> FGPSSDT;  // GPS directory
  std::int32_t nGPS = 0;
  TTag Tag;
  std::uint32_t off0 = 0;  // file offset of the TIFF header
  bool BigEndian = false;
  std::uint16_t ExifIfdNb = 0, _1IfdNb = 0;
  std::uint32_t ExifIfdPtr = 0, _1IfdOffset = 0;
  std::int32_t ThumbLength = 0;
  std::uint32_t ThumbOffset = 0;  // absolute file offset
  bool FCanonMakerNoteValid = false, FMainTagOnly = false, FPanasonicMakerNoteValid = false, FficGPX_Valid = false;
  std::uint16_t FUserCommentOffset = 0, FUserCommentLength = 0;
  double FdateTime = 0;  // TDateTime, 0 when absent
  std::string FUserCommentCarCode;
  std::string Fmake;
  std::string FfileName;
  std::uint8_t FNbdigits = 2;
  bool FGPS_IfdValid = false;
  double Flatitude = 0, Flongitude = 0;
  double FReadRational = 0;
  TdataMarkerNote FdataMarkerNote;
  bool FWriteTagIDH = true;
  std::function<void(const std::string&)> FNoTagID;
  // The maker-note tables of this reader (54 Panasonic, 24 Canon lines);
  // empty until a photograph of that maker is read.
  std::vector<std::string> FPMNT, FCMNT;
  // Names collected by the Panasonic decoder for the identity line and GPX.
  std::vector<std::string> identites;

  // The TIFF block (from the header to the end of the APP1 segment) and the
  // read position in it, which stand for the open file.
  std::vector<std::uint8_t> bloc;
  std::uint64_t pos = 0;

  // -- reading the block; each raises ExifReadError outside it --
  void seek(std::uint64_t offset_from_header);
  std::uint64_t position() const { return pos; }
  std::string read_bytes(std::size_t count);
  std::uint16_t read_u16();  // in the block's byte order
  std::uint32_t read_u32();
  // The next 12-byte entry, adapted to the byte order.
  TTag read_tag();

  // -- operations bound to the reader for the decoders --
  std::string ReadIFDValue(const TTag& tag);
  void OrphanTag(const std::string& group, const TTag& tag);
  std::string TagID_H(std::uint16_t id) const;
  std::string TagID_H_always(std::uint16_t id) const;
  // prefix + label + ":" + no-break space + value.
  std::string ligne(std::uint16_t id, const std::string& label, const std::string& value) const;
};

// Plain operations of the unit.
void Adapte_Tag(TTag& tag, const std::uint8_t raw[12], bool big_endian);
std::uint32_t swap32(std::uint32_t v);
// A byte above 0x80 followed by a byte above 0x80 becomes
// ((first AND 3) << 6) + (second AND 0x3F); other bytes are copied.
std::string UTF8_ISO8859(const std::string& text);
// Empty unless the text holds a no-break space; n = 0: all after the first
// one; n >= 1: after the n-th up to the next CR or the end. Trimmed.
std::string ExtractData(const std::string& text, int n);
// A text read from the file made into a UTF-8 text of a line: Windows-1252
// bytes converted, NUL bytes dropped, trimmed.
std::string texte_du_fichier(const std::string& bytes);

class TExif {
 public:
  TExif();
  ~TExif();
  TExif(const TExif&) = delete;
  TExif& operator=(const TExif&) = delete;

  // Reads the file's EXIF block; the result is JPEGValid. A file that is no
  // JPEG, or whose EXIF block cannot be read whole, gives false.
  bool ReadJPEGFromFile(const std::string& file_name);
  // Appends the lines, group by group, each group ended by an empty line;
  // nothing unless JPEGValid and ExifValid.
  void ListeToString(TStringList* list);
  void ListeToString(std::vector<std::string>& lines);

  bool JPEGValid() const { return FJPEGValid; }
  bool ExifValid() const { return FExifValid; }
  bool ThumbnailValid() const { return FThumbnailValid; }
  TBitmap* Thumbnail_Image() const { return FThumbNail.get(); }
  bool WriteTagIDH() const { return EX.FWriteTagIDH; }
  void SetWriteTagIDH(bool on) { EX.FWriteTagIDH = on; }
  void SetNoTagID(std::function<void(const std::string&)> event) { EX.FNoTagID = std::move(event); }
  bool MainDirectoryTagOnly() const { return EX.FMainTagOnly; }
  void SetMainDirectoryTagOnly(bool on) { EX.FMainTagOnly = on; }
  bool FicGPX_Valid() const { return EX.FficGPX_Valid; }
  void SetFicGPX_Valid(bool on) { EX.FficGPX_Valid = on; }
  bool CanonMakerNoteValid() const { return EX.FCanonMakerNoteValid; }
  bool PanasonicMakerNoteValid() const { return EX.FPanasonicMakerNoteValid; }
  bool GPS_IfdValid() const { return EX.FGPS_IfdValid; }
  double Latitude() const { return EX.Flatitude; }
  double Longitude() const { return EX.Flongitude; }
  double DateTime() const { return EX.FdateTime; }
  const std::string& Make() const { return EX.Fmake; }
  std::uint16_t UserCommentOffset() const { return EX.FUserCommentOffset; }
  std::uint16_t UserCommentLength() const { return EX.FUserCommentLength; }
  const std::string& UserCommentCarCode() const { return EX.FUserCommentCarCode; }
  const TEX& etat() const { return EX; }

  // From the cursor, the next non-empty entry below the limit (true), or an
  // empty text, the cursor back to 0 and false.
  template <std::size_t N>
  static bool ReadIFD(const std::array<std::string, N>& table, std::int32_t& cursor, std::int32_t limit,
                      std::string& out) {
    while (cursor < limit && cursor < std::int32_t(N)) {
      const std::string& s = table[std::size_t(cursor)];
      ++cursor;
      if (!s.empty()) {
        out = s;
        return true;
      }
    }
    cursor = 0;
    out.clear();
    return false;
  }
  // The next maker-note line: without a table, "MakerNote: Pas de
  // Traitement pour cet appareil" once; with one, entry 0 first, then the
  // non-empty entries below Max.
  bool ReadMakerNote(std::string& out);
  // The next GPS line; false at once when no GPS directory was decoded.
  bool ReadGPS(std::string& out);

 private:
  void Init();
  void main_directory_tags(std::uint16_t count);
  bool LoadThumbnail_Image();

  TEX EX;
  bool FJPEGValid = false;
  bool FExifValid = false;
  bool FThumbnailValid = false;
  std::unique_ptr<TBitmap> FThumbNail;
  bool note_sans_table_lue_ = false;  // the "Pas de Traitement" line was given
};
