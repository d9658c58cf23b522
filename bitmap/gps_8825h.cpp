// The GPS directory and its derived lines.

#include "bitmap/gps_8825h.h"
#include "foundation/echappements.h"  // echapper_xml
#include "foundation/echec_signale.h"  // Afficher_un_echec, Message_d_ecriture_echouee
#include "foundation/fichier_temporaire.h"  // Ecrire_par_un_fichier_temporaire

#include <cctype>   // isdigit
#include <cmath>
#include <charconv>  // from_chars
#include <numbers>  // std::numbers::pi

#include "bitmap/exif.h"
#include "bitmap/utm_wgs84.h"
#include "framework/message_box.h"
#include "platform/vcl/encoding.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/dialogs.h"  // MB_YESNO, IDYES

namespace {

// Turns a photograph's GPS directory into the numbered text lines of FGPSSDT and into a position
// in signed degrees, both held in the TEX that the functions here share. TagGPS walks the
// directory entries, keeps the hemisphere letters aside, and only after the loop sets the signs
// and composes the coordinate lines. EndGps then derives the waypoint, UTM and distance lines from
// those signed values, so it has to run after TagGPS. formatGPX supplies both the waypoint line
// and the body of the file that fic_GPX writes.
constexpr double kRefLat = 48.85341;
constexpr double kRefLon = 2.3488;
constexpr const char* kRefNom = "Paris Notre Dame";

std::string sep() { return kExifSeparateur; }

// Three rationals (degrees, minutes, seconds) at the entry's offset: the text
// "048°51'12,28\"" and the value in degrees. Some writers store the
// position as text instead ("48.853411", "48,51,12.28", "48 51 12.28"):
// its numbers are the degrees, minutes and seconds.
bool LatLon(TEX& ex, const TTag& tag, const std::string& valeur, std::string& text, double& value) {
  // Parts not found stay 0, so a text holding one number is read as plain degrees: "48.853411"
  // gives 48.853411 + 0/60 + 0/3600.
  double part[3] = {0, 0, 0};
  // Type 2 is ASCII in the TIFF and Exif formats; any other type is read as rationals.
  if (tag.TagType == 2) {
    std::size_t k = 0, i = 0;
    while (k < 3 && i < valeur.size()) {
      while (i < valeur.size() && !std::isdigit(static_cast<unsigned char>(valeur[i])) && valeur[i] != '.') ++i;
      // A run of digits and points is one number, and a comma or blank ends it: "48,51,12.28"
      // gives 48, 51 and 12.28, hence 48 + 0.85 + 0.003411 = 48.853411. A minus sign is skipped
      // too, as the sign comes from the reference entry in TagGPS.
      std::size_t j = i;
      while (j < valeur.size() && (std::isdigit(static_cast<unsigned char>(valeur[j])) || valeur[j] == '.')) ++j;
      // Read whatever the process's locale (a decimal point always).
      if (j > i) std::from_chars(valeur.data() + i, valeur.data() + j, part[k++]);
      i = j;
    }
  } else {
    // The rationals lie away from the directory. The position must come back afterwards, or the
    // loop in TagGPS would read its next entry from the middle of the data.
    const std::uint64_t kept = ex.position();
    ex.seek(tag.OffSet);
    for (double& p : part) {
      const std::uint32_t num = ex.read_u32(), den = ex.read_u32();
      // A zero denominator counts as 0, so an unset part neither divides by zero nor spoils the
      // sum.
      p = num == 0 || den == 0 ? 0 : double(num) / double(den);
    }
    ex.seek(kept);
  }
  std::string deg = FloatToStrF(part[0], ffFixed, 15, 0);
  while (deg.size() < 3) deg = "0" + deg;
  text = deg + "°" + FloatToStrF(part[1], ffFixed, 15, 0) + "'" + FloatToStrF(part[2], ffFixed, 15, 2) + "\"";
  value = part[0] + part[1] / 60 + part[2] / 3600;
  return true;
}

// Only "M" means magnetic; any other letter, and an empty value, is reported as true direction.
std::string direction(const std::string& v) { return Trim(v) == "M" ? "Magnetic direction" : "True direction"; }

std::string xml_texte(const std::string& s) { return echapper_xml(s); }

}  // namespace

void TagGPS(TEX& ex) {
  // Copied because the loop overwrites ex.Tag with each entry it reads; the copy is put back at
  // the end.
  const TTag gps = ex.Tag;
  // With no offset nothing is touched: earlier lines stay and FGPS_IfdValid is not set.
  if (gps.OffSet == 0) return;
  auto& t = ex.FGPSSDT;
  // Clears what a previous photograph may have left, including entries 9 to 12, which formatGPX
  // reads but which are not filled here. Whoever fills those must do so after this call.
  for (int i = 1; i <= 37; ++i) t[std::size_t(i)].clear();
  ex.nGPS = 0;
  ex.FGPS_IfdValid = true;
  t[0] = "Informations GPS";
  const std::uint64_t kept = ex.position();
  std::string id, methode, ref_lat, ref_lon, ref_dlat, ref_dlon;
  std::string coord_lat, coord_lon, coord_dlat, coord_dlon;
  // These tell an absent reference from an empty one; the latitude and longitude lines are made
  // only when their reference was read.
  bool a_ref_lat = false, a_ref_lon = false, a_ref_dlat = false, a_ref_dlon = false;
  try {
    ex.seek(gps.OffSet);
    const std::uint16_t count = ex.read_u16();
    for (int i = 0; i < count; ++i) {
      ex.Tag = ex.read_tag();
      const TTag tag = ex.Tag;
      const std::string value = ex.ReadIFDValue(tag);
      const std::string texte = texte_du_fichier(value);
      auto put = [&](int entry, const std::string& label, const std::string& v) {
        t[std::size_t(entry)] = ex.ligne(tag.TagID, label, v);
      };
      double d = 0;
      switch (tag.TagID) {
        case 0: {
          // Zero bytes are left out: the bytes 2, 3, 0, 0 give "ID 2.3.", and the last point is
          // then removed.
          id = "ID ";
          for (const char c : value)
            if (c != 0) id += std::to_string(static_cast<unsigned char>(c)) + ".";
          id.pop_back();
          break;
        }
        case 1: ref_lat = texte; a_ref_lat = true; break;
        case 2: LatLon(ex, tag, value, coord_lat, ex.Flatitude); break;
        case 3: ref_lon = texte; a_ref_lon = true; break;
        case 4: LatLon(ex, tag, value, coord_lon, ex.Flongitude); break;
        case 5: put(14, "altitude de référence", !value.empty() && value[0] == 0 ? "Sea level" : "Sea level reference"); break;
        case 6: put(15, "Sea level reference (m): ", texte); break;
        case 7: {
          const std::uint64_t back = ex.position();
          ex.seek(tag.OffSet);
          std::string hms;
          for (int k = 0; k < 3; ++k) {
            const std::uint32_t num = ex.read_u32(), den = ex.read_u32();
            // Rounded to whole numbers without leading zeros: 9/1, 5/1, 7/1 reads "9:5:7".
            hms += (k ? ":" : "") + FloatToStrF(num == 0 || den == 0 ? 0.0 : double(num) / den, ffFixed, 15, 0);
          }
          ex.seek(back);
          put(31, "Heure GPS TUC", hms);
          break;
        }
        case 8: put(29, "Nombre de satellites", texte); break;
        case 9:
          put(26, "GPS status", texte == "A" ? "Measurement in progress" : texte == "V" ? "Measurement Interoperability" : texte);
          break;
        case 10: put(27, "Mode de mesure", texte + "-dimensional measurement"); break;
        case 11: {
          // Relies on entry 10 having come first, since the first character of its line's data
          // decides the label: "3-dimensional measurement" gives PDOP. Without a 2 or 3 there, the
          // precision is dropped.
          const std::string mode = ExtractData(t[27], 0);
          const std::string k = mode.empty() ? "" : mode.substr(0, 1);
          if (k == "2" || k == "3") put(28, "Précision de mesure", std::string(k == "2" ? "HDOP (horizontal)" : "PDOP (3D)") + "=" + texte);
          break;
        }
        case 12: put(32, "Unité de mesure de vitesse", texte == "K" ? "Km/h" : texte == "M" ? "Miles/h" : texte); break;
        case 13:
          // Needs the unit line from entry 12; a speed read before its unit is not shown.
          if (t[32].find(sep()) != std::string::npos) put(33, "vitesse", texte + " " + ExtractData(t[32], 0));
          break;
        case 14: put(34, "référence du mvt", direction(value)); break;
        case 15: put(35, "Direction", texte + "°"); break;
        case 16: put(16, "sens de l'image capturée", direction(value)); break;
        case 17: put(17, "direction de l'image capturée", texte + "°"); break;
        case 18: put(2, "système géodésique", texte); break;
        case 19: ref_dlat = texte; a_ref_dlat = true; break;
        // The destination's value in degrees goes into d and is dropped, only its text being kept,
        // so Flatitude and Flongitude remain the photograph's own position.
        case 20: LatLon(ex, tag, value, coord_dlat, d); break;
        case 21: ref_dlon = texte; a_ref_dlon = true; break;
        case 22: LatLon(ex, tag, value, coord_dlon, d); break;
        case 27: methode = texte; break;
        case 29: put(30, "Date GPS TUC", texte); break;
        default: ex.OrphanTag("GPS", tag); break;
      }
    }
  } catch (const ExifReadError&) {
    // The lines decoded so far stay.
  }
  // Reached after a read error as well, so the lines below are composed from whatever was decoded
  // before it.
  t[1] = ex.TagID_H(0) + methode + " version:" + sep() + id;
  if (a_ref_lat) {
    // The sign waits until the loop is over, because the reference and the coordinate are separate
    // entries: "S" with 33.5 ends as -33.5.
    if (ref_lat != "N") ex.Flatitude = -ex.Flatitude;
    t[5] = ex.TagID_H(2) + "Latitude:" + sep() + ref_lat + coord_lat;
    t[3] = ex.TagID_H(1) + "Hémisphère équatorial:" + sep() + ref_lat;
  }
  if (a_ref_lon) {
    if (ref_lon == "W") ex.Flongitude = -ex.Flongitude;
    t[6] = ex.TagID_H(4) + "Longitude:" + sep() + ref_lon + coord_lon;
    t[4] = ex.TagID_H(3) + "Hémisphère méridien:" + sep() + ref_lon;
  }
  if (a_ref_dlat) {
    t[19] = ex.TagID_H(20) + "Latitude de la destination:" + sep() + ref_dlat + coord_dlat;
    t[18] = ex.TagID_H(19) + "Ref Latitude de la destination:" + sep() + ref_dlat;
  }
  if (a_ref_dlon) {
    t[21] = ex.TagID_H(22) + "Longitude de la destination:" + sep() + ref_dlon + coord_dlon;
    t[20] = ex.TagID_H(21) + "Ref Longitude de la destination:" + sep() + ref_dlon;
  }
  ex.pos = kept;
  ex.Tag = gps;
}

double Orthodromie(double latitude, double longitude) {
  constexpr double k = std::numbers::pi / 180.0;
  const double p0 = kRefLat * k, l0 = kRefLon * k, p = latitude * k, l = longitude * k;
  // Spherical law of cosines: c is the cosine of the angle, seen from the Earth's centre, between
  // the point and the reference.
  double c = std::cos(p0) * std::cos(p) * std::cos(l - l0) + std::sin(p0) * std::sin(p);
  // Rounding can take the cosine a hair past 1 at the reference point.
  if (c > 1) c = 1;
  // The same guard for the opposite point of the globe; acos outside -1 to 1 gives NaN.
  if (c < -1) c = -1;
  // The angle in radians times the equatorial radius in km: one degree north of the reference is
  // 0.0174533 x 6378.137, about 111.3 km.
  return std::acos(c) * 6378.137;
}

std::string formatGPX(const TEX& ex) {
  const TFormatSettings point;  // '.' whatever the program's separator
  std::string cmt = "le " + DateTimeToStr(ex.FdateTime);
  if (ex.FPanasonicMakerNoteValid) {
    // The order of this list is the order in the comment text; empty entries leave no double
    // blank.
    for (const int e : {12, 11, 10, 9}) {
      const std::string v = ExtractData(ex.FGPSSDT[std::size_t(e)], 0);
      if (!v.empty()) cmt += " " + v;
    }
    for (const std::string& nom : ex.identites) cmt += " " + nom;
  }
  // Name and comment are escaped because a "&" or "<" in a file name would make the XML
  // unreadable. Only the file name goes in, without its folder.
  return "<wpt lat=\"" + FormatFloat("0.0000000", ex.Flatitude, point) + "\" lon=\"" +
         FormatFloat("0.0000000", ex.Flongitude, point) + "\">\r\n<name>" +
         xml_texte("Photo " + ExtractFileName(ex.FfileName)) + "</name>\r\n<cmt>" + xml_texte(cmt) +
         "</cmt>\r\n</wpt>";
}

bool fic_GPX(const TEX& ex) {
  const std::string name = ChangeFileExt(ex.FfileName, ".GPX");
  // -1 means there is no such file yet, so there is nothing to ask.
  const int attr = FileGetAttr(name);
  if (attr != -1 && (attr & faReadOnly) != 0) {
    const std::string question = name + "\r\nlecture seule supprimer?";
    if (MessageBox_PC(nullptr, question.c_str(), std::uint16_t(MB_YESNO)) != IDYES) return false;
    // Clears the read-only bit alone and leaves the other attributes as they were.
    FileSetAttr(name, attr & ~faReadOnly);
  }
  const std::string text =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
      "<gpx version=\"1.1\" creator=\"Ulke\"\r\n"
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\r\n"
      "xmlns=\"http://www.topografix.com/GPX/1/1\"\r\n"
      "xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 http://www.topografix.com/GPX/1/1/gpx.xsd\">\r\n" +
      formatGPX(ex) + "\r\n</gpx>";
  // The file says ISO-8859-1: the UTF-8 texts go out as Windows-1252 bytes,
  // which are the same for every Latin-1 letter.
  const std::string bytes = platform::vcl::utf8_to_cp1252(text);
  // Beside the file and renamed over it: a failure keeps the previous
  // waypoint file whole and is said with the file and the system's reason.
  std::string cause;
  if (Ecrire_par_un_fichier_temporaire(name, bytes.data(), std::int64_t(bytes.size()), &cause)) return true;
  Afficher_un_echec(Message_d_ecriture_echouee(name, cause));
  return false;
}

void EndGps(TEX& ex) {
  auto& t = ex.FGPSSDT;
  // Uses the coordinates with their signs already applied; calling this before TagGPS would
  // describe the previous position.
  t[8] = std::string("format GPX:") + sep() + formatGPX(ex);
  t[7] = std::string("format UTM:") + sep() + STR_LatLon_TO_UTM(ex.Flatitude, ex.Flongitude);
  t[13] = std::string("à:") + sep() + FormatFloat("0.0", Orthodromie(ex.Flatitude, ex.Flongitude)) + " Km de " + kRefNom;
  // A file not written is said by fic_GPX; the photograph's lines stay read.
  if (ex.FficGPX_Valid) static_cast<void>(fic_GPX(ex));
}
