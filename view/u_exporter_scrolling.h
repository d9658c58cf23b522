#pragma once
// "Créer un défillement d'écran" (`TScrolling_exporter`,
// D_SCROLLING_PARAMETRE): the settings of a film in which the drawing
// slides up through a frame of fixed pixel size, and the film itself.

#include <cstdint>  // int32_t
#include <memory>
#include <string>
#include <vector>

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // ThelpDialog
#include "platform/base/types.h"     // COLORREF, HWND

class TBitmap;
class tcol_plan;
class TDisque_window;
class Tedit;
class Tradiobutton;
class TNumEdit_plus_moins;

// The dialog's record, kept between openings.
struct Trec_scrolling {
  std::int32_t images = 250;      // 300
  std::int32_t resolution = 0;    // 100..105: 320x200, 640x400, 800x600, 1024x768, 1280x768, other
  std::int32_t largeur = 1600;    // 200: the other resolution
  std::int32_t hauteur = 1200;    // 201
  std::int32_t format = 1;        // 400..402: 1 bit, 8 bits, 24 bits
  std::string fichier;            // 600
};
extern Trec_scrolling rec_scrolling;
extern COLORREF couleur_du_fond_scrolling;  // white at start

// The frame size of the record, in pixels.
void Taille_du_defilement(const Trec_scrolling& r, std::int32_t& w, std::int32_t& h);
// The file name with ".avi" when it has no such extension.
std::string Nom_du_film_defilant(const std::string& nom);
// The frames: the drawing drawn as wide as the frame on the background,
// seen through the frame from its top (frame 1) to its bottom (the last);
// each frame reduced to the record's pixel format and back to 24 bits.
std::vector<std::unique_ptr<TBitmap>> Images_du_defilement(tcol_plan& plan, HWND fenetre, const Trec_scrolling& r,
                                                           COLORREF fond);

// The background colour's button (800): shows couleur_du_fond_scrolling;
// the pop-up colour chooser's answer goes to the dialog, which keeps it.
class Tcolor_fond_scrolling_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class TScrolling_exporter : public ThelpDialog {
 public:
  explicit TScrolling_exporter(TWinbase* owner);
  Tedit* filename = nullptr;  // 600
  Tcolor_fond_scrolling_button* couleur_du_fond = nullptr;  // 800
  TNumEdit_plus_moins* images = nullptr;  // 300
  TNumEdit_plus_moins* largeur = nullptr; // 200
  TNumEdit_plus_moins* hauteur = nullptr; // 201
  Tradiobutton* resolutions[6] = {};      // 100..105
  Tradiobutton* formats[3] = {};          // 400..402
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void Ok() override;
  // A colour chosen for the background button: the film's background.
  void WMSet_Painture_Control(TMessage& msg) override;

 private:
  void Mettre_a_jour();
};

// The scrolling film command: the dialog, then the film.
void Exporter_Scrolling_as_a_video(TDisque_window& fenetre);
