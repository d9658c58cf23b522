// TIFF header and directories, read from the file's bytes in memory.

#include "bitmap/readtifftags.h"

#include <set>  // directories already read

#include "bitmap/image_bytes.h"

namespace {

// The view borrows the file's buffer and takes the byte order at the moment of the call, so it
// must be made after `FLittleEndian` is settled and dropped before the buffer changes.
image_bytes::View view_of(const TFileTiff& file) {
  return {file.Bytes().data(), file.Bytes().size(), !file.LittleEndian()};
}

}  // namespace

// Entries are appended to `FListTag` without clearing it, so a directory object is loaded once, as
// `AddGraphicFromFile` does. The next offset is reset first: a return on error then ends the
// chain.
void TGraphicTiff::LoadIFD(std::int64_t offset) {
  const image_bytes::View v = view_of(*FFileTiff);
  FNextIFD = 0;
  std::uint16_t count = 0;
  if (offset < 0 || !v.u16(std::uint64_t(offset), count)) {
    FError = true;
    return;
  }
  FCountTag = count;
  std::uint64_t pos = std::uint64_t(offset) + 2;
  // Covers all the entries at once (10 entries need 120 bytes), which is why the reads in the loop
  // below ignore their results.
  if (!v.has(pos, std::uint64_t(count) * 12)) {
    FError = true;
    return;
  }
  std::vector<std::uint64_t> field_at;  // where each entry's value field lies
  for (int i = 0; i < count; ++i, pos += 12) {
    // Kept in step with `FListTag`, one element per entry; `array_start` uses the same index for
    // both.
    field_at.push_back(pos + 8);
    TTagTiff t;
    std::uint32_t c = 0, val = 0;
    v.u16(pos, t.Tag);
    v.u16(pos + 2, t.VarType);
    v.u32(pos + 4, c);
    v.u32(pos + 8, val);
    t.Count = std::int32_t(c);
    t.Value = std::int32_t(val);
    // Short values sit at the start of the 4-byte field. In a big-endian file, 8 is stored as 00
    // 08 00 00, which read as 32 bits would give 524288; reading 16 bits gives 8 in either byte
    // order.
    if ((t.VarType == 3 || t.VarType == 8) && c <= 2) {
      std::uint16_t w = 0;
      v.u16(pos + 8, w);
      t.Value = w;
    }
    FListTag.push_back(t);
  }
  FFilePosition = std::int32_t(pos);

  // Strips, or tiles when the directory lists none (a tiled image keeps
  // its tiles in the same list, in the file's order). Offset and count
  // arrays of 16-bit values are read as such.
  const TTagTiff* offs = QueryGraphicByTag(tiff_tag::StripOffsets);
  const TTagTiff* counts = QueryGraphicByTag(tiff_tag::StripByteCounts);
  if (offs == nullptr && counts == nullptr) {
    offs = QueryGraphicByTag(tiff_tag::TileOffsets);
    counts = QueryGraphicByTag(tiff_tag::TileByteCounts);
  }
  // An array that fits in 4 bytes (two 16-bit values) is stored in the value
  // field itself; a longer one at the offset the field holds.
  auto array_start = [&](const TTagTiff& t, int size) -> std::uint64_t {
    if (std::uint64_t(std::uint32_t(t.Count)) * std::uint64_t(size) <= 4)
      return field_at[std::size_t(&t - FListTag.data())];
    return std::uint32_t(t.Value);
  };
  // When the counts differ or one array is absent, the strip list stays empty and no error is
  // flagged here; `build` refuses the directory for having no strips.
  if (offs != nullptr && counts != nullptr && offs->Count == counts->Count && offs->Count > 0) {
    const std::int32_t n = offs->Count;
    auto array_value = [&](const TTagTiff& t, std::int32_t k, std::int32_t& out) {
      // A single value has already been decoded into Value by the entry loop.
      if (n == 1) {
        out = t.Value;
        return true;
      }
      const int size = t.VarType == 3 ? 2 : 4;
      const std::uint64_t at = array_start(t, size) + std::uint64_t(k) * std::uint64_t(size);
      if (size == 2) {
        std::uint16_t w = 0;
        if (!v.u16(at, w)) return false;
        out = w;
        return true;
      }
      std::uint32_t d = 0;
      if (!v.u32(at, d)) return false;
      out = std::int32_t(d);
      return true;
    };
    // Both arrays must lie inside the file before anything is allocated.
    const int so = offs->VarType == 3 ? 2 : 4, sc = counts->VarType == 3 ? 2 : 4;
    // The sizes are computed in 64 bits, so a huge count from the file cannot wrap round and pass
    // the test, and the `resize` below stays bounded by the file's size.
    if (n > 1 && (!v.has(array_start(*offs, so), std::uint64_t(n) * std::uint64_t(so)) ||
                  !v.has(array_start(*counts, sc), std::uint64_t(n) * std::uint64_t(sc)))) {
      FError = true;
    } else {
      FListStripInfo.resize(std::size_t(n));
      for (std::int32_t k = 0; k < n; ++k)
        if (!array_value(*offs, k, FListStripInfo[std::size_t(k)].StripOffsets) ||
            !array_value(*counts, k, FListStripInfo[std::size_t(k)].StripByteCounts))
          FError = true;
    }
  }

  // The link to the next directory lies right after the entries. It is read even when the strips
  // were faulty, so one bad directory does not hide those after it.
  std::uint32_t next = 0;
  if (v.u32(pos, next))
    FNextIFD = std::int32_t(next);
  else
    FError = true;
}

const TTagTiff* TGraphicTiff::QueryGraphicByTag(std::uint16_t tag) const {
  const TTagTiff* found = nullptr;
  for (const TTagTiff& t : FListTag)
    if (t.Tag == tag) found = &t;
  return found;
}

const TStripInfo* TGraphicTiff::QueryGraphicByOffsets(std::int32_t index) const {
  if (index < 0 || index >= GetNoOfOffsets()) return nullptr;
  return &FListStripInfo[std::size_t(index)];
}

TGraphicTiff* TFileTiff::GetGraphicTiff(std::int32_t index) const {
  if (index < 0 || index > 255 || index >= GetGraphicCount()) return nullptr;
  return FGraphicsList[std::size_t(index)].get();
}

// The directory joins the list before it is loaded and stays there even if its `Error` is set.
// Callers reading images must therefore expect missing tags or an empty strip list.
TGraphicTiff* TFileTiff::AddGraphicFromFile(std::int64_t offset) {
  FGraphicsList.push_back(std::make_unique<TGraphicTiff>(this));
  FGraphicsList.back()->LoadIFD(offset);
  return FGraphicsList.back().get();
}

void TFileTiff::SetFileName(const std::string& name) {
  if (name.empty()) {
    DeleteAll();
    FFileName.clear();
    FFileSize = 0;
    FValid = false;
    bytes_.clear();
    return;
  }
  // Asking again for the same name reads nothing, even after a failed read, since the name is
  // recorded before the file is opened. Passing an empty name first forces a new read.
  if (name == FFileName) return;
  DeleteAll();
  FValid = false;
  FFileName = name;
  if (!image_bytes::read_file(name, bytes_)) {
    FFileSize = 0;
    return;
  }
  FFileSize = std::int32_t(bytes_.size());
  // The header takes 8 bytes: byte order, check number and first offset.
  if (bytes_.size() <= 7) return;
  if (bytes_[0] == 'I' && bytes_[1] == 'I')
    FLittleEndian = true;
  else if (bytes_[0] == 'M' && bytes_[1] == 'M')
    FLittleEndian = false;
  else
    return;
  const image_bytes::View v = view_of(*this);
  THeaderTiff h;
  std::uint32_t first = 0;
  v.u16(0, h.Endian);
  v.u16(2, h.Confirm);
  v.u32(4, first);
  h.FirstIFD = std::int32_t(first);
  if (h.Confirm != 42) return;
  FValid = true;
  std::set<std::uint32_t> seen;
  std::uint32_t offset = first;
  // An offset up to 7 would fall within the header, and 0 marks the end of the chain. With
  // directories at 8 and 200 and a link from 200 back to 8, `insert` refuses the second 8 and two
  // directories are listed.
  while (offset > 7 && GetGraphicCount() < 256 && seen.insert(offset).second) {
    const TGraphicTiff* g = AddGraphicFromFile(offset);
    offset = std::uint32_t(g->NextIFD());
  }
}
