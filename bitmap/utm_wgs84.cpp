// UTM on WGS84 (a = 6378137 m, b = 6356752.314 m, scale 0.9996).

#include "bitmap/utm_wgs84.h"

#include <cmath>
#include <numbers>  // std::numbers::pi

#include "platform/vcl/sysutils.h"

namespace {
// Converts latitude and longitude in degrees to a UTM zone, band letter, easting and northing.
// LatLon_TO_UTM checks the limits and fills in letter and zone, then LatLonToUTMXY projects in
// radians with MapLatLonToXY and applies the scale and offsets. The zone must be in the record
// before the projection, which reads it there.
constexpr double kA = 6378137.0;
constexpr double kB = 6356752.314;
constexpr double kScale = 0.9996;
double rad(double deg) { return deg * std::numbers::pi / 180.0; }
}  // namespace

// Distance from the equator along the meridian, phi in radians, as a series in n. It is odd in
// phi, so southern latitudes come out negative.
double ArcLengthOfMeridian(double phi) {
  const double n = (kA - kB) / (kA + kB);
  const double alpha = ((kA + kB) / 2.0) * (1.0 + std::pow(n, 2) / 4.0 + std::pow(n, 4) / 64.0);
  const double beta = -3.0 * n / 2.0 + 9.0 * std::pow(n, 3) / 16.0 - 3.0 * std::pow(n, 5) / 32.0;
  const double gamma = 15.0 * std::pow(n, 2) / 16.0 - 15.0 * std::pow(n, 4) / 32.0;
  const double delta = -35.0 * std::pow(n, 3) / 48.0 + 105.0 * std::pow(n, 5) / 256.0;
  const double epsilon = 315.0 * std::pow(n, 4) / 512.0;
  return alpha * (phi + beta * std::sin(2 * phi) + gamma * std::sin(4 * phi) + delta * std::sin(6 * phi) +
                  epsilon * std::sin(8 * phi));
}

// Zone 31 gives -183 + 186 = 3 degrees east, returned in radians.
double UTMCentralMeridian(std::int32_t zone) { return rad(-183.0 + zone * 6.0); }

void MapLatLonToXY(double phi, double lambda, double lambda0, TrecUTM& utm) {
  const double ep2 = (kA * kA - kB * kB) / (kB * kB);
  const double c = std::cos(phi);
  const double nu2 = ep2 * c * c;
  const double N = kA * kA / (kB * std::sqrt(1 + nu2));
  const double t = std::tan(phi);
  const double t2 = t * t;
  // The series run in powers of this offset, odd ones for X and even ones for Y, so they suit
  // points near the central meridian.
  const double l = lambda - lambda0;
  const double l3c = 1 - t2 + nu2;
  const double l4c = 5 - t2 + 9 * nu2 + 4 * nu2 * nu2;
  const double l5c = 5 - 18 * t2 + t2 * t2 + 14 * nu2 - 58 * t2 * nu2;
  const double l6c = 61 - 58 * t2 + t2 * t2 + 270 * nu2 - 330 * t2 * nu2;
  const double l7c = 61 - 479 * t2 + 179 * t2 * t2 - t2 * t2 * t2;
  const double l8c = 1385 - 3111 * t2 + 543 * t2 * t2 - t2 * t2 * t2;
  utm.X = N * c * l + (N / 6 * std::pow(c, 3) * l3c * std::pow(l, 3)) +
          (N / 120 * std::pow(c, 5) * l5c * std::pow(l, 5)) + (N / 5040 * std::pow(c, 7) * l7c * std::pow(l, 7));
  utm.Y = ArcLengthOfMeridian(phi) + (t / 2 * N * std::pow(c, 2) * std::pow(l, 2)) +
          (t / 24 * N * std::pow(c, 4) * l4c * std::pow(l, 4)) +
          (t / 720 * N * std::pow(c, 6) * l6c * std::pow(l, 6)) +
          (t / 40320 * N * std::pow(c, 8) * l8c * std::pow(l, 8));
}

std::int32_t LatLonToUTMXY(double lat, double lon, TrecUTM& utm) {
  MapLatLonToXY(lat, lon, UTMCentralMeridian(utm.fuseau), utm);
  // The false easting puts the central meridian at 500000 and keeps X positive within the zone.
  utm.X = utm.X * kScale + 500000.0;
  utm.Y = utm.Y * kScale;
  // Southern northings are counted from 10000000: -1000 becomes 9999000.
  if (utm.Y < 0) utm.Y += 10000000.0;
  utm.southhemi = lat < 0;
  return utm.fuseau;
}

bool Limits(double latitude, double longitude) {
  // A NaN fails these comparisons and is refused too.
  return latitude >= -80 && latitude <= 84 && longitude >= -180 && longitude <= 180;
}

char CharLat(double latitude) {
  // Bands of 8 degrees: 48.85 gives 6, letter U. The cap at 9 keeps 80 to 84 in X.
  const int k = int(std::floor(std::fabs(latitude) / 8));
  if (latitude >= 0) return "NPQRSTUVWX"[k < 9 ? k : 9];
  // Southern letters run from the pole: -33.9 gives k = 4, i = 5, letter H; -80 would give -1 and
  // is held at C.
  const int i = 9 - k;
  return "CDEFGHJKLM"[i > 0 ? i : 0];
}

void LatLon_TO_UTM(double latitude, double longitude, TrecUTM& utm) {
  utm = TrecUTM();
  utm.OK = Limits(latitude, longitude);
  if (!utm.OK) return;
  utm.CharLat = CharLat(latitude);
  // Longitude 2.35 gives floor(30.39) + 1 = 31.
  utm.fuseau = std::int32_t(std::floor((longitude + 180.0) / 6.0)) + 1;
  if (utm.fuseau > 60) utm.fuseau = 60;  // longitude 180 belongs to the last zone
  LatLonToUTMXY(rad(latitude), rad(longitude), utm);
}

std::string STR_LatLon_TO_UTM(double latitude, double longitude) {
  TrecUTM utm;
  LatLon_TO_UTM(latitude, longitude, utm);
  if (!utm.OK) return "Hors Limites";
  const std::string zone = (utm.fuseau < 10 ? "0" : "") + std::to_string(utm.fuseau);
  return std::string(1, utm.CharLat) + " UTM" + zone + " X=\"" + std::to_string(Round(utm.X)) + "\" Y=\"" +
         std::to_string(Round(utm.Y)) + "\"";
}
