// The Canon maker-note placeholder.

#include "bitmap/canon_makernote.h"

#include "bitmap/exif.h"

void Begin_Canon(TEX& ex) {
  if (ex.FCMNT.empty()) {
    ex.FCMNT.assign(24, std::string());
    ex.FCMNT[0] = "Maker Note Canon à programmer";
  } else {
    for (int i = 1; i <= 22; ++i) ex.FCMNT[std::size_t(i)].clear();
  }
  ex.FdataMarkerNote.Max = 23;
  ex.FdataMarkerNote.Count = 0;
  ex.FdataMarkerNote.PXstring = &ex.FCMNT;
}

void Canon_MakerNote_tags(TEX& ex) {
  Begin_Canon(ex);
  const std::uint64_t kept = ex.position();
  try {
    ex.seek(ex.Tag.OffSet);
    ex.read_bytes(30);
  } catch (const ExifReadError&) {
    // A maker note too short for its first bytes changes nothing here.
  }
  ex.seek(kept);
}

void Canon_destroy(TEX& ex) {
  if (ex.FdataMarkerNote.PXstring == &ex.FCMNT) ex.FdataMarkerNote = TdataMarkerNote();
  ex.FCMNT.clear();
  ex.FCMNT.shrink_to_fit();
}
