#pragma once
// UTM_WGS84: latitude and longitude (WGS84) to Universal Transverse
// Mercator coordinates, by the classic series of the transverse Mercator
// projection on the WGS84 ellipsoid.

#include <cstdint>
#include <string>

struct TrecLatLon {
  double Lat = 0, Lon = 0;  // degrees or radians, as each operation says
  bool OK = false;
};

struct TrecUTM {
  double X = 0;             // easting, metres
  double Y = 0;             // northing, metres
  std::int32_t fuseau = 0;  // zone 1..60
  bool southhemi = false;
  char CharLat = ' ';       // latitude band letter
  bool OK = false;          // inside the UTM limits
};

// "<band> UTM<zone, 2 digits> X=\"<easting>\" Y=\"<northing>\"" (metres,
// rounded), or "Hors Limites" outside -80..84 degrees of latitude and
// -180..180 of longitude. Position in degrees.
std::string STR_LatLon_TO_UTM(double latitude, double longitude);
void LatLon_TO_UTM(double latitude, double longitude, TrecUTM& utm);
// Position in radians; the zone.
std::int32_t LatLonToUTMXY(double lat, double lon, TrecUTM& utm);
void MapLatLonToXY(double lat, double lon, double lambda0, TrecUTM& utm);
double ArcLengthOfMeridian(double lat);      // metres; latitude in radians
double UTMCentralMeridian(std::int32_t zone);  // radians
bool Limits(double latitude, double longitude);  // degrees
char CharLat(double latitude);                 // degrees
