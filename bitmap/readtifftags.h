#pragma once
// ReadTiffTags: the header and directory chain of a TIFF file (unit
// `ReadTiffTags`). `TFileTiff` reads the file into memory and lists its
// directories as `TGraphicTiff`; `LoadTiffFromFile` (readtiff.h) makes
// bitmaps of them.
//
// Offsets in the file are checked against its size before any read; a
// directory chain that comes back to a directory already read ends there,
// and at most 256 directories are listed.

#include <cstdint>  // int32_t, uint16_t
#include <memory>   // owned directories
#include <string>
#include <vector>

struct THeaderTiff {
  std::uint16_t Endian = 0;   // 0x4949 "II" little-endian, 0x4D4D "MM" big-endian
  std::uint16_t Confirm = 0;  // 42
  std::int32_t FirstIFD = 0;  // offset of the first directory
};

// One directory entry as stored (12 bytes). For 16-bit types (3, 8) with a
// value that fits, `Value` is the first 16-bit word of the value field.
struct TTagTiff {
  std::uint16_t Tag = 0;
  std::uint16_t VarType = 0;
  std::int32_t Count = 0;
  std::int32_t Value = 0;  // the value itself when it fits in 4 bytes, else its offset
};

struct TStripInfo {
  std::int32_t StripOffsets = 0;
  std::int32_t StripByteCounts = 0;
};

class TFileTiff;

// One image file directory.
class TGraphicTiff {
 public:
  explicit TGraphicTiff(TFileTiff* owner) : FFileTiff(owner) {}

  // Reads the directory at `offset` of the owner's bytes: its entries, its
  // strips (when StripByteCounts and StripOffsets have one count; without
  // them, its tiles, from TileOffsets and TileByteCounts) and the
  // offset of the next directory. Any read outside the file sets `Error`
  // (and the next offset stays 0).
  void LoadIFD(std::int64_t offset);
  // The last entry of that tag, or nullptr.
  const TTagTiff* QueryGraphicByTag(std::uint16_t tag) const;
  // Strip `index`, or nullptr.
  const TStripInfo* QueryGraphicByOffsets(std::int32_t index) const;
  std::int32_t GetNoOfOffsets() const { return std::int32_t(FListStripInfo.size()); }

  bool Error() const { return FError; }
  std::int32_t NextIFD() const { return FNextIFD; }
  std::uint16_t CountTag() const { return FCountTag; }

 private:
  std::uint16_t FCountTag = 0;
  bool FError = false;
  TFileTiff* FFileTiff;
  std::int32_t FFilePosition = 0;  // just after the entries
  std::vector<TTagTiff> FListTag;
  std::int32_t FNextIFD = 0;
  std::vector<TStripInfo> FListStripInfo;
};

class TFileTiff {
 public:
  TFileTiff() = default;

  // Loads the named file (when the name differs from the loaded one): header,
  // then the directory chain. A missing file or a bad header leaves it
  // invalid; nothing is ever written. An empty name empties everything.
  void SetFileName(const std::string& name);
  const std::string& FileName() const { return FFileName; }

  std::int32_t GetGraphicCount() const { return std::int32_t(FGraphicsList.size()); }
  // Directory 0..255, or nullptr.
  TGraphicTiff* GetGraphicTiff(std::int32_t index) const;
  void DeleteAll() { FGraphicsList.clear(); }
  // Reads the directory at `offset` and adds it to the list.
  TGraphicTiff* AddGraphicFromFile(std::int64_t offset);

  std::int32_t FileSize() const { return FFileSize; }
  bool LittleEndian() const { return FLittleEndian; }
  bool Valid() const { return FValid; }
  // The file's bytes, for the directories and the image data.
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::string FFileName;
  std::int32_t FFileSize = 0;
  std::vector<std::unique_ptr<TGraphicTiff>> FGraphicsList;
  bool FLittleEndian = true;
  bool FValid = false;
  std::vector<std::uint8_t> bytes_;
};

// Tags the reader looks at.
namespace tiff_tag {
constexpr std::uint16_t ImageWidth = 256;
constexpr std::uint16_t ImageLength = 257;
constexpr std::uint16_t BitsPerSample = 258;
constexpr std::uint16_t Compression = 259;
constexpr std::uint16_t Photometric = 262;
constexpr std::uint16_t StripOffsets = 273;
constexpr std::uint16_t SamplesPerPixel = 277;
constexpr std::uint16_t RowsPerStrip = 278;
constexpr std::uint16_t StripByteCounts = 279;
constexpr std::uint16_t Orientation = 274;
constexpr std::uint16_t PlanarConfiguration = 284;
constexpr std::uint16_t TileWidth = 322;
constexpr std::uint16_t TileLength = 323;
constexpr std::uint16_t TileOffsets = 324;
constexpr std::uint16_t TileByteCounts = 325;
constexpr std::uint16_t ColorMap = 320;
}  // namespace tiff_tag
