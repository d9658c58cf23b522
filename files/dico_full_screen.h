#pragma once
// The full-screen illustration dictionary: a captionless window over a
// whole monitor with the letters A to Z, the words of the chosen letter in
// columns, the related words of the last word clicked, a strip of balls
// for the drawings that illustrate it, the current drawing shown large, and
// buttons to animate the drawings, swap the dark and light interface, open
// the drawing, copy or insert one of its groups, or export it as WebP.
// Command 9320 opens it (monitors at least 1024 pixels wide; narrower
// ones get the clip-art window instead).

#include <cstdint>  // int32_t
#include <memory>
#include <string>

#include "files/dictionnaire_illustre.h"  // Tdonnees_du_dictionnaire
#include "framework/wbase.h"              // Twindow

class TDisque_window;
class tformedk_demisphere;
class metalist;

struct Trect_and_select {
  TRect rect{0, 0, 0, 0};
  bool selected = false;
};

// Whether a word is listed under the letter: its first character, or that
// of its accent-folded form, is the letter in either case.
bool Mot_de_la_lettre(const std::string& nom, char lettre);
// The letter bar's step for a screen `largeur` pixels wide:
// round((largeur × 20 div 512) × 0.9).
std::int32_t Pas_des_lettres(std::int32_t largeur);

class Win_dico_full_screen : public Twindow {
 public:
  static constexpr std::uint16_t kAide = 1180;
  static constexpr UINT kTimerIndice = 1, kTimerAnimation = 2;

  // `dossier`: the program folder with its trailing separator.
  Win_dico_full_screen(TWinbase* owner, const std::string& dossier);
  ~Win_dico_full_screen() override;

  Tdonnees_du_dictionnaire donnees;  // words, relations, catalogue, drawings read
  TRect arect_close{0, 0, 0, 0};
  TRect arect_interrogation{0, 0, 0, 0};
  bool bool_sur_close = false;
  bool bool_sur_interrogation = false;
  Trect_and_select array_caractere[26];
  char Un_caractere = 0;             // 'A'..'Z', 0 while none is chosen
  std::int32_t index_collection = 0;  // the drawing shown
  std::unique_ptr<tformedk_demisphere> une_forme_phong;
  std::unique_ptr<metalist> collection_forme_phong;  // balls, then buttons (hit list of the last paint)
  TRect arect_copier{0, 0, 0, 0}, arect_inserer{0, 0, 0, 0};
  TPoint last_plot_clicked{0, 0};
  std::int32_t timer_lancer_pour = 5;  // the hint shown (0..5)
  bool timer_cycle_est_lancer = false;
  std::int32_t la_largeur_de_l_ecran = 0, la_hauteur_de_l_ecran = 0;
  TRect arect_webp{0, 0, 0, 0};
  std::int32_t hauteur_du_texte_des_mots = 32;  // of the last paint: 32, or 20 from 50 words on
  std::int32_t periode_d_animation = 0;         // of timer 2, 0 while off

  double k() const { return la_largeur_de_l_ecran / 1680.0; }
  std::int32_t Nombre_de_dessins() const { return std::int32_t(donnees.une_collection_ouverte.size()); }

  std::string GetClassName() override;  // "Dictionnaire d'illustration de zorid draw"
  DWORD Getstyle() override;            // pop-up, thin border, system menu
  void Setupwindow() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMMBUTTONDOWN(TMessage& msg) override;
  void WMCHAR(TMessage& msg) override;
  void WMKeyDown(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;

  bool Is_sur_une_image(TPoint p);
  void Copier_dans_le_presse_papier();
  void Actualisation(HDC dc);
  void selectionner_caractere(char lettre);
  void Open_fichier_selectionner();
  // The shown drawing as "<data folder>\<name>.webp", offered to the
  // programs registered for ".webp"; false when nothing was written.
  bool Exporter_en_webp();
  // Starts or stops the animation with that period.
  void Basculer_l_animation(std::int32_t periode);

 private:
  void Clic(TPoint p);
  TPoint souris_{-1, -1};
};

// The full-screen dictionary while it exists, else null.
extern Win_dico_full_screen* Dico_full_screen;
// Command 9320: opens the full-screen dictionary over `w` on a monitor at
// least 1024 pixels wide, else posts command 119 (the clip-art window).
void show_the_grand_dictionnaire(TDisque_window& w);
