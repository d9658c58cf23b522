#pragma once
// "Afficher la vidéo" (`TVideoDialog`, DIALVIDEO): a film of the drawing
// whose relief, light and shadow angles step from a start to an end angle,
// each frame the whole drawing rendered, with one transition painted over
// it; previewed in the dialog and written as an uncompressed AVI file.

#include <cstdint>  // int32_t
#include <memory>
#include <string>
#include <vector>

#include "framework/help_dialogs.h"  // ThelpDialog
#include "framework/cadre_button.h"  // TCadre_button
#include "platform/base/types.h"     // COLORREF, HWND

class TBitmap;
class tcol_plan;
class TDisque_window;
class TNumEdit;
class TNumEdit_plus_moins;
class Tcheckbox;
class Tradiobutton;

// The transitions, by control id.
enum TTransition_video : std::int32_t {
  kBalayageVertical = 601,
  kBalayageAttenuation = 602,
  kBalayageAttenuationSaufFond = 603,
  kBalayageDecalageTeinte = 604,
  kFonduAuNoir = 605,
  kFonduAuClair = 606,
  kDuPlusClairAuPlusFonce = 607,
  kAucuneTransition = 608,
};

// The folder of the frame files of transition 604: the data folder's
// "avi", as this system's real path (not made: where it is missing the
// transition stops at its first frame).
std::string Dossier_des_images_du_film();
// The film's name proposed first: "test1.avi" in the user's documents
// folder, as this system's real path; the save dialog opens in its folder.
std::string Film_par_defaut();

// The save dialog of a film ("Enregistrer un fichier d'animation Avi"),
// opened on `fichier`; an existing file is replaced only after a Yes to
// message 8199. True with `fichier` the chosen path; false (and `fichier`
// unchanged) when the user cancelled.
bool Choisir_le_fichier_du_film(HWND fenetre, std::string& fichier);

// Paints the transition over frame i of n (1..n). False only when 604 could
// not save its frame file (the computation then stops).
bool Appliquer_la_transition(TBitmap* image, std::int32_t transition, std::int32_t i, std::int32_t n);

// The film's settings read from the dialog.
struct TReglages_video {
  std::int32_t images = 25;
  std::int32_t relief_depart = 45, relief_arrivee = 135;
  std::int32_t lumiere_depart = 45, lumiere_arrivee = 135;
  std::int32_t ombre_depart = 45, ombre_arrivee = 135;
  std::int32_t transition = kAucuneTransition;
};

// Steps every layer's shapes to step i of n and renders the drawing (24
// bits) at `zoom` on `fond`; nil when no bitmap could be made. A zoom
// lowered to fit the bitmap is said once: `deja_averti`, when given, is
// the caller's "already said" switch kept across its frames.
TBitmap* Image_de_la_video(tcol_plan& plan, HWND fenetre, double zoom, COLORREF fond, const TReglages_video& r,
                           std::int32_t i, bool* deja_averti = nullptr);
// Hides the last layer named "Encadrement" (the video frame the drawing
// window inserts); it stays hidden.
void Cacher_l_encadrement(tcol_plan& plan);
// Writes the frames as an AVI film: false with nothing left on disk when
// the film could not be written; `trop_grand` tells the 4 GiB limit of an
// uncompressed film apart from a write failure.
[[nodiscard]] bool Ecrire_le_film(const std::string& fichier, const std::vector<std::unique_ptr<TBitmap>>& images,
                    std::int32_t temps_par_image, HWND fenetre, bool& trop_grand);
// Message 8347, or the size limit, after a film that was not written.
void Annoncer_l_echec_du_film(HWND fenetre, bool trop_grand);

// The progress disc: a rainbow sector growing counter-clockwise.
class TAnimation_wait : public TCadre_button {
 public:
  using TCadre_button::TCadre_button;
  std::int32_t position = 0;  // percent
  void Setupwindow() override;
  bool Allow_paint() override { return true; }
  void Affiche_position(std::int32_t p);
  void Sous_Paint(HDC dc) override;
};

class TVideoDialog : public ThelpDialog {
 public:
  static constexpr unsigned kTimer = 100;

  TVideoDialog(TWinbase* owner, tcol_plan* plan, COLORREF couleur, double zoom);

  std::int32_t compteur = 0;
  TNumEdit_plus_moins* nombre_d_image_intermediaire = nullptr;  // 140
  TNumEdit* size_horizontal = nullptr;                          // 101
  TNumEdit* size_vertical = nullptr;                            // 102
  TNumEdit_plus_moins* balayage_relief_depart = nullptr;        // 111
  TNumEdit_plus_moins* balayage_relief_arriver = nullptr;       // 112
  TNumEdit_plus_moins* balayage_lumiere_depart = nullptr;       // 121
  TNumEdit_plus_moins* balayage_lumiere_arriver = nullptr;      // 122
  TNumEdit_plus_moins* balayage_ombre_depart = nullptr;         // 131
  TNumEdit_plus_moins* balayage_ombre_arriver = nullptr;        // 132
  Tcheckbox* check_animation_en_va_et_vient = nullptr;          // 500
  TAnimation_wait* Animation_wait = nullptr;                    // 501
  Tradiobutton* radio_transition[8] = {};                       // 601..608
  std::vector<std::unique_ptr<TBitmap>> liste_image;            // the computed frames
  tcol_plan* collection_de_dessin = nullptr;
  COLORREF couleur_document = 0xFFFFFF;
  double zoom_ = 1.0;
  bool ce_peindre_une_seule_fois = true;
  std::string fichier_du_film = Film_par_defaut();  // the save dialog's proposal
  std::unique_ptr<TBitmap> apercu_;  // the drawing shown before any frame
  bool zoom_reduit_dit_ = false;     // the lowered zoom's message shown once

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void wmtell_parent_slider_move(TMessage& msg) override;
  TReglages_video Reglages();
  void Afficher_la_Video();
  void Enregistrer_le_fichier_avi();

 private:
  void Montrer(TBitmap* image);
};

// The film command: the dialog over the drawing, modal.
void Exporter_une_video(TDisque_window& fenetre);
