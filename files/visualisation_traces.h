#pragma once
// "Visualisation des traces logiques": a small pop-up window counting the
// program's starts per month and year from the start lines of every usage
// log file, shown as a table (one row a year, one column a month, a totals
// row and a grand total) that can be copied to the clipboard as a picture
// and as tab-separated text. It counts once, when it is set up; several may
// be open; the framework frees each with its window.

#include <cstdint>  // int32_t
#include <string>

#include "framework/wbase.h"  // Twindow
#include "model/u_object.h"   // node, metalist

// The starts of one year, month by month (index 1 to 12; 0 unused).
class TNb_occurence : public node {
 public:
  TNb_occurence() = default;
  std::int32_t annee = 0;
  std::int32_t mois[13] = {};
  node* Clone() override;
};

class Tvisualisation_Window : public Twindow {
 public:
  // Creates and shows the window at (200, 200), 1000 x 20, owned by owner;
  // the counting and sizing happen in its set-up.
  explicit Tvisualisation_Window(TWinbase* owner);
  ~Tvisualisation_Window() override;

  metalist* nombre_occurence;  // TNb_occurence records, one per year met, in order met; owned
  std::int32_t la_plus_petite_annee = 2147483647;
  std::int32_t l_annee_la_plus_grande = -2147483647;
  bool roll_state = false;     // swaps the two row colours

  // Counts the start lines of the "*.txt" day files of a folder (the log
  // folder in the set-up). Files not named "yyyy_mm..." are left out.
  void Compter_les_demarrages(const std::string& dossier);
  // The start count of a month (1 to 12) of a year; 0 when none.
  std::int32_t Nombre(std::int32_t annee, std::int32_t mois) const;
  // The text copied beside the picture: month names and "Année", one line
  // per year, the totals and "Total", then an empty line (tab-separated).
  std::string Texte_du_tableau() const;
  void Dessin_du_tableau(HDC dc);
  void Copier_le_tableau_dans_le_presse_papier();

  std::string GetClassName() override { return "TWinTramak_visualisation"; }
  // Pop-up, visible, caption, system menu, clip children. The minimized and
  // maximized state bits of the stored style are left out: the window
  // keeps its own place and width, which a maximized state would override.
  DWORD Getstyle() override { return 0xB3C80000 & ~(WS_MINIMIZE | WS_MAXIMIZE); }
  void Setupwindow() override;
  void wmmove(TMessage&) override {}
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;

 private:
  std::int32_t nombre_d_annees() const;  // rows between the header and the totals
  TNb_occurence* occurence_de(std::int32_t annee) const;
};
