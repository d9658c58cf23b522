#pragma once
// TGPX_Position_Dialog: the box shown after a GPX import ("IMPORTER_GPX",
// "Importer un fichier GPX"): the observed area (minimum and maximum
// latitude and longitude), the file's creator and the number of points.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/help_dialogs.h"  // ThelpDialog

class Tedit;
struct TResultat_gpx;
class TU_point_avec_son_nom;

class TGPX_Position_Dialog : public ThelpDialog {
 public:
  TGPX_Position_Dialog(TWinbase* owner, const TResultat_gpx& lecture);

  // The points read (not owned: the reading's result holds them).
  const std::vector<std::shared_ptr<TU_point_avec_son_nom>>* meta = nullptr;
  Tedit* position_controle = nullptr;     // kept by the form, not used
  Tedit* position_controle_x = nullptr;   // 1000: minimum latitude
  Tedit* position_controle_y = nullptr;   // 1001: minimum longitude
  Tedit* position_controle_xx = nullptr;  // 1002: maximum latitude
  Tedit* position_controle_yy = nullptr;  // 1003: maximum longitude
  Tedit* nom_du_createur = nullptr;       // 1004
  Tedit* edit_nombre_de_points = nullptr; // 1005
  std::string pc_createur;
  std::int32_t nombre_de_points = 0;

  void Setupwindow() override;

 private:
  double latitude_min_, longitude_min_, latitude_max_, longitude_max_;
};
