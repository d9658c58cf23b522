#pragma once
// GPS_8825H: the GPS directory of a photograph into the reader's GPS lines
// (exif.h), the position in signed decimal degrees, and the derived lines:
// GPX waypoint, UTM position and distance from Paris Notre-Dame; on demand a
// GPX 1.1 file holding the waypoint beside the photograph.

#include <string>

struct TEX;

// Decodes the GPS directory of the current entry (ex.Tag). A read error ends
// the decoding silently, the lines read so far staying; the file position
// is always restored.
void TagGPS(TEX& ex);
// Entries 7 (UTM), 8 (GPX) and 13 (distance); the GPX file when
// ex.FficGPX_Valid.
void EndGps(TEX& ex);
// Great-circle distance in km from latitude 48.85341, longitude 2.3488.
double Orthodromie(double latitude, double longitude);
// The <wpt> element, lines joined by CR LF; coordinates with decimal points
// whatever the decimal separator.
std::string formatGPX(const TEX& ex);
// Writes <photograph name>.GPX beside its target and renames it over; a
// read-only file is replaced only when the user answers Yes. False when it
// is left alone, or cannot be written: that failure is said with the file
// and the system's reason, the previous file kept.
bool fic_GPX(const TEX& ex);
