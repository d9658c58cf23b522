#pragma once
// The histogram window `THistogramme` ("Histogramme"): counts the colours
// of one bitmap, on worker bands of rows, and shows them in six views
// (channel bars, hue curve, hue rosette, pie of the channel shares, two
// radial spectra). The drawing window opens it for the selected picture
// (command 42) and keeps it in `une_window_histogramme`; a change of
// selection recounts it for the picture then selected.

#include <cstdint>  // int32_t
#include <memory>

#include "framework/wbase.h"  // Twindow

#include "platform/vcl/graphics.h"  // TBitmap
class TDisque_window;
class TServices_de_la_fenetre;  // view/services_de_la_fenetre.h
struct TFastBitmap2;

// The counts of one bitmap.
struct Tcomptes_histogramme {
  std::int32_t tab_valeur[360] = {};   // by hue in whole degrees
  std::int32_t tab_lumiere[256] = {};  // by lightness × 255
  std::int32_t tab_rouge[256] = {}, tab_vert[256] = {}, tab_bleu[256] = {};
  double valeur_rouge = 0, valeur_vert = 0, valeur_bleu = 0;
  void Ajouter(const Tcomptes_histogramme& autre);
};

// Counts rows premiere..derniere (inclusive) of the bound bitmap.
void Compter_les_lignes(const TFastBitmap2& image, std::int32_t premiere, std::int32_t derniere,
                        Tcomptes_histogramme& comptes);
// Counts the whole bound bitmap with `coeurs` band workers (one: on this
// thread); the band totals are added in band order.
void Compter_l_image(const TFastBitmap2& image, std::int32_t coeurs, Tcomptes_histogramme& comptes);

class THistogramme : public Twindow {
 public:
  THistogramme(TWinbase* owner, TBitmap* une_image);
  ~THistogramme() override;  // clears une_window_histogramme

  // The picture counted: the selected element's, compared by identity
  // only. The counts are taken from a copy made when it is counted, so
  // that a picture deleted while the window is open is never read.
  TBitmap* bitmap = nullptr;
  Tcomptes_histogramme comptes;
  std::int32_t maximum = 0;
  std::int32_t state = 0;
  bool composition_maximum = true;
  std::int32_t max_red = 0, max_green = 0, max_blue = 0, max_lumiere = 0;
  double moyenne_red = 0, moyenne_green = 0, moyenne_blue = 0;
  TRect rect_rouge{}, rect_vert{}, rect_bleu{}, rect_lumiere{}, rect_maxi{}, rect_grid{}, rect_teinte{};
  TRect arect_next_computing{};
  bool you_should_rozo_red = true, you_should_rozo_green = true, you_should_rozo_blue = true,
       you_should_rozo_light = true, you_should_rozo_grid = true, you_should_rozo_hue = true;

  std::string GetClassName() override;  // "Corvahistogram"
  DWORD Getstyle() override;
  DWORD Getexstyle() override;
  void Setupwindow() override;
  // Counts the copy of the picture and repaints.
  void Compute_array();
  // A new picture to count: its copy is taken now.
  void Prendre_l_image(TBitmap* une_image);
  void wmmove(TMessage& msg) override;
  void wmsize(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;

 private:
  std::unique_ptr<TBitmap> copie_;  // what the counts were taken from
  void Vue_baton(HDC dc, std::int32_t W, std::int32_t H);
  void Vue_courbe(HDC dc, std::int32_t W, std::int32_t H);
  void Vue_secteur(HDC dc, std::int32_t W, std::int32_t H);
  void Vue_camembert(HDC dc, std::int32_t W, std::int32_t H);
  void Vue_spectre(HDC dc, std::int32_t W, std::int32_t H, bool moyenne);
  void Bouton_suivant(HDC dc, std::int32_t W);
};

// The drawing window's histogram window; nil while closed.
extern THistogramme* une_window_histogramme;

// Command 42: opens the window for the selected picture or closes it;
// message 8373 when there is neither.
void Effet_bitmap_histogramme_zorid(TDisque_window& dessin);
// After a change of selection: the open window counts the picture then selected.
void Histogramme_suivre_la_selection(TServices_de_la_fenetre& fenetre);
// The open histogram takes the selected picture and counts it again, even
// when it is the picture it shows (its pixels changed in place).
void Histogramme_recompter(TServices_de_la_fenetre& fenetre);
