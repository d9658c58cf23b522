/*
 * Shows the outcome of a GPX reading in six edit fields. The constructor takes the values from the
 * result and creates the field objects; Setupwindow writes the texts later, through each field's
 * hwindow.
 */
#include "io/gpx_position_dialog.h"

#include "framework/wcontrol.h"  // Tedit
#include "io/u_lecture_geo.h"    // TResultat_gpx
#include "platform/vcl/sysutils.h"  // FloatToStr

// The creator, count and bounds are copied, but meta keeps only the address of lecture.points_lus,
// so it dangles once that result is destroyed.
TGPX_Position_Dialog::TGPX_Position_Dialog(TWinbase* owner, const TResultat_gpx& lecture)
    : ThelpDialog(owner, 1924, 0),
      meta(&lecture.points_lus),
      pc_createur(lecture.createur),
      nombre_de_points(lecture.points),
      latitude_min_(lecture.latitude_min),
      longitude_min_(lecture.longitude_min),
      latitude_max_(lecture.latitude_max),
      longitude_max_(lecture.longitude_max) {
  position_controle_x = new Tedit(this, 1000, 100, 0);
  position_controle_y = new Tedit(this, 1001, 100, 0);
  position_controle_xx = new Tedit(this, 1002, 100, 0);
  position_controle_yy = new Tedit(this, 1003, 100, 0);
  nom_du_createur = new Tedit(this, 1004, 100, 0);
  edit_nombre_de_points = new Tedit(this, 1005, 100, 0);
}

void TGPX_Position_Dialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  // Each temporary string lives until its call returns, so c_str() stays valid for SetWindowTextA.
  SetWindowTextA(position_controle_x->hwindow, FloatToStr(latitude_min_).c_str());
  SetWindowTextA(position_controle_y->hwindow, FloatToStr(longitude_min_).c_str());
  SetWindowTextA(position_controle_xx->hwindow, FloatToStr(latitude_max_).c_str());
  SetWindowTextA(position_controle_yy->hwindow, FloatToStr(longitude_max_).c_str());
  SetWindowTextA(nom_du_createur->hwindow, pc_createur.c_str());
  SetWindowTextA(edit_nombre_de_points->hwindow, std::to_string(nombre_de_points).c_str());
}
