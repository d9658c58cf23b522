#pragma once
// The three small geographic and gesture importers into a layer: GPX
// waypoints and track points (as points or as one polyline), GML strokes
// (polylines) and OpenStreetMap nodes (one-point shapes whose tag lines
// become typed variables of the layer's last element). GPX and OSM are
// tag scanners: GPX reads every point tag wherever lines break, attributes
// in any order and quote; OSM is a line scanner; GML walks the platform's
// XML parser.

#include <functional>  // function
#include <memory>      // shared_ptr
#include <string>
#include <vector>

#include "io/u_lecture.h"  // TResultat_import
#include "model/points.h"  // TRealPoint

class TCalque;
class TD_Liste_variable;

// ---- GPX
// One GPX point: x the latitude, y the longitude, its comment as name, and
// the line it belongs to (0: the waypoints, then one number per route and
// per track segment).
class TU_point_avec_son_nom : public TRealPoint {
 public:
  TU_point_avec_son_nom(bool proprietaire, double latitude, double longitude, const std::string& nom)
      : TRealPoint(latitude, longitude), son_nom(nom) {
    (void)proprietaire;  // the list that holds the points owns them
  }
  node* Clone() override {
    auto* c = new TU_point_avec_son_nom(true, x, y, son_nom);
    c->ligne = ligne;
    return c;
  }
  std::string son_nom;
  std::int32_t ligne = 0;
};

struct TResultat_gpx : TResultat_import {
  std::vector<std::shared_ptr<TU_point_avec_son_nom>> points_lus;  // in file order
  double latitude_min = 0, longitude_min = 0, latitude_max = 0, longitude_max = 0;
  std::string createur;     // author " - " email
  std::int32_t points = 0;
};
// The question "points (yes) or segments (no)?", asked once the file is read.
using TQuestion_gpx = std::function<bool()>;
TResultat_gpx lecture_des_fichier_gpx(const std::string& fichier, TCalque& calque, const TQuestion_gpx& des_points);
TResultat_gpx Lire_un_gpx(const std::string& texte, const std::string& fichier, TCalque& calque,
                          const TQuestion_gpx& des_points);

// ---- GML (the Graffiti Markup Language). A document without any stroke
// of two points or more is refused with one of these reasons.
inline constexpr const char* kGml_sans_trait = "aucun trait GML reconnu";
inline constexpr const char* kGml_geographique =
    "GML géographique : seuls les traits du Graffiti Markup Language sont lus";
TResultat_import lecture_des_fichier_graffity_aime_elle(const std::string& fichier, TCalque& calque);
TResultat_import Lire_un_gml(const std::string& document, TCalque& calque, const std::string& fichier = "GML");

// ---- OpenStreetMap (at most the first 50,000 lines): nodes only. A file
// without any node is refused with this reason.
inline constexpr const char* kOsm_sans_noeud = "aucun nœud OpenStreetMap reconnu";
// An OpenStreetMap reading stops at this many lines; the rest of a longer
// file is left out, and said.
inline constexpr std::int32_t kLignes_osm_max = 50000;
inline constexpr const char* kOsm_au_plafond = "plus de 50 000 lignes : seules les 50 000 premières sont lues";
// Twips a degree: a tenth of a micro-degree (11 cm) is a twip or more, so
// nodes a file places apart stay apart, and the whole globe stays within
// the bounded positions (+-1.8e8).
inline constexpr double kTwips_par_degre_osm = 1e6;
TResultat_import lecture_Open_Street_Map(const std::string& fichier, TCalque& calque, TD_Liste_variable* bibliotheque);
TResultat_import Lire_un_osm(const std::string& texte, TCalque& calque, TD_Liste_variable* bibliotheque);
