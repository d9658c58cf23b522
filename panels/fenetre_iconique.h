#pragma once
// The iconised command window ("Iconised", class "Zorid_iconic"): a narrow
// column docked beside the drawing that lists, for the last selected
// element, the installed TrueType fonts (a TrueType text block), image
// commands (a bitmap image) or the attribute commands, whose labels turn
// blue when the element carries the attribute. A click runs the command;
// Ctrl + click switches the attribute itself; the right button switches
// large icons (screens wider than 1024 pixels).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/wbase.h"  // Twindow

class TForme;

struct Ticonic_Item {
  std::int32_t iconic = 0;  // bitmap resource of the icon, 0: none
  std::string libeller;
  std::int32_t identic = 0;  // the command id
};

enum class TMode_iconique { attributs, polices, images };

class TiconicWindow : public Twindow {
 public:
  // The window as a child of `owner`; the attribute list depends on the
  // screen width (17 entries under 1024 pixels).
  explicit TiconicWindow(TWinbase* owner);
  ~TiconicWindow() override;

  std::vector<Ticonic_Item> liste_icone;   // attribute commands
  std::vector<std::string> liste_police;   // TrueType families, one each
  std::vector<Ticonic_Item> liste_images;  // image commands
  std::int32_t hauteur_de_ligne = 14;      // 28 with large icons
  std::int32_t survol = -1;                // the hovered row

  std::string GetClassName() override;  // "Zorid_iconic"
  DWORD Getstyle() override;            // WS_CHILD
  void Setupwindow() override;          // the fonts of the window's device context
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;

  // The mode of the last selected element of the active layer.
  static TMode_iconique Mode();
  // The element carries the attribute of the command `identic`.
  static bool Fonction_couleur_en_bleu(std::int32_t identic, TForme* element);
  // Ctrl + click: the attribute of `identic` switched on the element; false
  // for a command without a switch.
  static bool Commuter_l_attribut(std::int32_t identic, TForme* element);
  // The row under client y in the current mode, -1 for none.
  std::int32_t Ligne_sous(std::int32_t y) const;
  // The entries of the current mode's list.
  std::int32_t Nombre_de_lignes(TMode_iconique mode) const;
  // After commands 10187 and 10184: the small dark/white switch or the
  // small laser window, made over this window at the first time, opens its
  // right-button menu.
  void Menu_de_la_petite_fenetre(std::int32_t identic);

 private:
  HWND petit_noir_ou_blanc_ = nullptr, petit_laser_ = nullptr;
};

// The iconised window of the main frame; nil until the frame's panels are
// made, and while the setting "Afficher" of section "Iconised" is not 1.
extern TiconicWindow* window_iconic;

// Makes it beside the drawing (the frame's panel column lays it out) when
// the setting asks for it, or `toujours` (the tool palette preference's
// choice 1 asks for it).
TiconicWindow* Creer_la_fenetre_iconique(TWinbase* cadre, bool toujours = false);
// Shows it when hidden, hides it when shown, writes the setting and lays
// the frame out again (command 10326 of the control centre's menu).
void Basculer_la_fenetre_iconique(TWinbase* cadre);
inline constexpr std::int32_t kCommandeFenetreIconique = 10326;

// Its width in the frame's layout, pixels.
inline constexpr std::int32_t kLargeurFenetreIconique = 104;
