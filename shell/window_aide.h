#pragma once
// The tool help window `TWindow_aide` ("Aidez-vous de cette documentation"):
// a child of the drawing window docked in its bottom-right corner, opened
// on each change of tool while the setting keyed by string 8906 is 1 (the
// tool owner's `Affiche_l_ecran_d_aide`, through `ouvrir_l_aide_de_l_outil`).
// It shows the tool's page number and text; a click on its close box closes
// it. `Window_aide` (shell/wmain.h) points at it while it exists.

#include <cstdint>
#include <string>

#include "framework/wbase.h"  // Twindow

class TWindow_aide : public Twindow {
 public:
  TWindow_aide(TWinbase* owner, std::int32_t page, std::string texte);
  ~TWindow_aide() override;  // clears Window_aide and the tool owner's page

  static constexpr std::int32_t kLargeur = 300, kHauteur = 96, kHauteurDuTitre = 18;

  std::int32_t page() const { return page_; }
  const std::string& texte() const { return texte_; }

  std::string GetClassName() override;  // "Zorid_Rozo_Aide"
  DWORD Getstyle() override;            // visible child
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMLBUTTONDOWN(TMessage& msg) override;

 private:
  std::int32_t page_;
  std::string texte_;
};

// Installs `ouvrir_l_aide_de_l_outil` over the drawing window `Disque_window`;
// called by the main frame when it opens.
void Installer_l_aide_des_outils();
// Closes the tool help window when it is open.
void Fermer_l_aide_des_outils();
