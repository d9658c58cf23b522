#pragma once
// The two-image dialogs: combining the first and the last selected bitmap
// shapes into a new one (`TTrans_two_image_Dialog`), and inlaying the first
// into the last (`TIncrustation_deux_images`). Both work on the main thread
// on the layer they are given.

#include <cstdint>  // int32_t
#include <memory>

#include "framework/help_dialogs.h"  // ThelpDialog

class TCalque;
class TForme;
class TBitmap;
class Tcheckbox;
class Tradiobutton;
class Tstatic;
class TscrollBar;
class TNumEdit_plus_moins;
class Tforme_TBitMap;

#pragma pack(push, 1)
// The combining dialog's transfer record, kept for the program's run.
struct Treglage_deux_images {
  std::int32_t largeur_obtenue = 320;
  std::int32_t hauteur_obtenue = 320;
  std::int32_t taux_de_transparence = 50;  // weight of the first image, percent
  std::int32_t temps_reel = 0;             // "Appliquer en temps réel"
  std::int32_t ascenseur[3] = {0, 0, 0};   // minimum, maximum, position
};
#pragma pack(pop)
extern Treglage_deux_images reglage_deux_images;

// The pixels of the combination of a (weight t) and b into r (W x H) over
// the frame `cadre` (twips); a point outside an image counts as white for
// it. r must be bound; a result one pixel wide or high samples the frame's
// first column or row.
class TFastBitmap2;
void Combiner_les_pixels(Tforme_TBitMap* a, Tforme_TBitMap* b, TFastBitmap2& r, const TRect& cadre, double t);

class TTrans_two_image_Dialog : public ThelpDialog {
 public:
  static constexpr std::int32_t kIdLargeur = 100, kIdHauteur = 200, kIdTaux = 300, kIdTempsReel = 500,
                                kIdAscenseur = 600, kIdEssayer = 1000;
  TTrans_two_image_Dialog(TWinbase* owner, TCalque* calque);

  TCalque* col_plan;
  TNumEdit_plus_moins* Px;
  TNumEdit_plus_moins* Py;
  TNumEdit_plus_moins* Pt;
  TscrollBar* scoll_bar;
  bool bool_deja_essayer = false;
  Tcheckbox* bool_temp_real;

  // Adds the combined shape as the layer's last element (nothing without
  // two selected bitmap shapes).
  void Combiner_deux_images();

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMHSCROLL(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
};

class TIncrustation_deux_images : public ThelpDialog {
 public:
  static constexpr std::int32_t kIdPlusLumineux = 100, kIdPlusSombre = 101, kIdPourcent = 200, kIdTous = 300,
                                kIdRouge = 301, kIdVert = 302, kIdBleu = 303, kIdAscenseur = 600;
  TIncrustation_deux_images(TWinbase* owner, TCalque* calque);
  ~TIncrustation_deux_images() override;

  TCalque* col_plan;
  TscrollBar* scoll_bar;
  Tstatic* Static_pourcent;
  Tradiobutton* radio_plus_lumineux;
  Tradiobutton* radio_plus_sombre;
  std::unique_ptr<TBitmap> une_image;  // the last shape's image when the dialog opened
  Tradiobutton* radio_tous;
  Tradiobutton* radio_rouge;
  Tradiobutton* radio_vert;
  Tradiobutton* radio_bleu;

  void Do_le_calcul_d_incrustation();

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMHSCROLL(TMessage& msg) override;
};

// The inlay of s into t from t's original pixels `origine`: the pixels of s
// at least (brighter) or at most (darker) p by the measure of `canal`
// (0 all, 1 red, 2 green, 3 blue) are copied where they land in t.
void Incruster(Tforme_TBitMap* s, Tforme_TBitMap* t, TBitmap* origine, double p, bool plus_lumineux,
               std::int32_t canal);
