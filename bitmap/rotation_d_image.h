#pragma once
// `TRotation_d_image`, the modal dialog "Effectuer une rotation" (template
// DO_ROTATION, help topic 1166): it turns the picture of a bitmap element
// by the angle typed (degrees, counter-clockwise on the screen) through
// `Tforme_TBitMap::do_rotation`, with the options of its check boxes, each
// time "Appliquer" is pressed and on OK. Every turn starts from the picture
// and frame the element had when the dialog opened; Cancel gives them back.

#include <cstdint>  // int32_t
#include <memory>   // unique_ptr

#include "framework/help_dialogs.h"  // ThelpDialog
#include "platform/base/types.h"     // TRect

class TBitmap;
class Tcheckbox;
class TNumEdit_plus_moins;
class Tforme_TBitMap;

// The dialog's settings, kept for the program's run.
struct TReglage_rotation_d_image {
  std::int32_t angle = 15;               // degrees, -360 .. 360
  bool adapter_l_image = true;           // "Adapter la taille de l'image"
  bool adapter_le_cadre = true;          // "Adapter la taille du cadre"
  bool arc_en_ciel = false;              // "Dessiner un arc en ciel"
  bool gradian_radial = false;           // "Utiliser un gradian radial"
  bool gradian_lineaire = false;         // "Utiliser un gradian linéaire"
  bool hls = false;                      // "Hls"
  bool deux_par_deux = false;            // "2x2": the mean of a 2 x 2 window
  std::int32_t indice_x = 0;             // "Selon l'indice sur l'axe X": window 0 .. n
  std::int32_t indice_y = 0;             // "Selon l'indice sur l'axe Y"
  bool plus_d_options = false;           // "Plus d'options"
};
extern TReglage_rotation_d_image reglage_rotation_d_image;

class TRotation_d_image : public ThelpDialog {
 public:
  static constexpr std::int32_t kIdAngle = 100, kIdAppliquer = 1000, kIdAdapterImage = 200, kIdAdapterCadre = 201,
                                kIdArcEnCiel = 202, kIdRadial = 203, kIdLineaire = 204, kIdHls = 205, kIdDeux = 206,
                                kIdIndiceX = 300, kIdIndiceY = 301, kIdPlusDOptions = 400;
  // `guides`: the drawing window's angular guide list (not read here).
  TRotation_d_image(TWinbase* owner, Tforme_TBitMap* image, void* guides);
  ~TRotation_d_image() override;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;

  // Turns the element from its first state by the settings; false when the
  // turn could not be made (the element is then in its first state).
  bool Appliquer();
  // The cores the last turn used.
  std::int32_t coeurs = 1;

 private:
  void lire_les_controles();
  Tforme_TBitMap* image_;
  std::unique_ptr<TBitmap> original_;
  TRect cadre_original_{0, 0, 0, 0};
  TNumEdit_plus_moins* angle_ = nullptr;
  TNumEdit_plus_moins* indice_x_ = nullptr;
  TNumEdit_plus_moins* indice_y_ = nullptr;
  Tcheckbox* coches_[8] = {};
};
