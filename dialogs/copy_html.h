#pragma once
// Copying a colour's web code to the clipboard (`Methode_copy_code_html`)
// and the information dialog `Tdialog_Copy_html` ("D_INFO_COPY_HTML") that
// shows what was copied: the colour's name, its decimal code and its
// hexadecimal code, each with a "Copier" button, optionally with a
// transparency ("rgba(...)", "#AARRGGBB"). The dialog is shown unless the
// setting "Afficher information"/"Afficher copier html" is "Non".

#include <cstdint>  // int32_t
#include <string>

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/wdialog.h"       // TDialog

class Tstatic;
class Tedit;
class Tcheckbox;

// "#" and red, green, blue as two upper-case hexadecimal digits each.
std::string Code_html_simple(COLORREF couleur);
// "rgb(r,g,b)".
std::string Code_decimal(COLORREF couleur);
// "rgba(r,g,b,0.5)" for p percent (one decimal, a point).
std::string Code_rgba(COLORREF couleur, std::int32_t p);
// "#" then the alpha byte p × 255 div 100, then red, green, blue.
std::string Code_hexa_alpha(COLORREF couleur, std::int32_t p);

// Puts the text on the clipboard as CF_TEXT for the owner's window. False,
// with a status-line message and nothing changed, when the memory cannot
// be had or another window holds the clipboard.
bool Mettre_dans_le_presse_papier(HWND owner, const std::string& texte);
// Copies `texte`, then shows the dialog when the setting allows it. False
// when nothing could be copied (no dialog then).
bool Methode_copy_code_html(TWinbase* owner, COLORREF couleur, const std::string& texte);

// The transfer record: the two switches, then the two edits.
#pragma pack(push, 1)
struct Trec_copy_html {
  LongBool ne_plus_afficher = 0;       // check box 101
  LongBool avec_transparence = 0;      // check box 700
  char decimal[1025] = {};             // edit 500
  char hexadecimal[1025] = {};         // edit 1000
};
#pragma pack(pop)

// The program-wide values of the unit (they persist between calls).
extern COLORREF couleur_copiee;
extern Trec_copy_html rec_copy_html;

class Tcolor_html_copy_code : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;  // the copied colour
};

class TTransparent : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  std::int32_t value = 50;  // percent
  bool down = false;
  void Setupwindow() override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRBUTTONUP(TMessage& msg) override;  // nothing: no chooser here
  void WMMOUSEWHEEL(TMessage& msg) override;  // nothing
  void Set_New(std::int32_t p);
  void Sous_Paint(HDC dc) override;
};

class Tdialog_Copy_html : public TDialog {
 public:
  explicit Tdialog_Copy_html(TWinbase* owner);

  static constexpr std::int32_t kIdNePlusAfficher = 101, kIdCouleur = 200, kIdNom = 300, kIdCode = 400,
                                kIdDecimal = 500, kIdCopierDecimal = 600, kIdCopierHexa = 601,
                                kIdTransparence = 700, kIdHexa = 1000, kIdCurseur = 1001, kIdPourcent = 1200;

  Tstatic* Nom_de_la_couleur = nullptr;
  Tstatic* HTML_Code_Of_color = nullptr;
  Tedit* Codic_HTML = nullptr;
  Tedit* Codic_HEXA = nullptr;
  Tcolor_html_copy_code* Color_of_button = nullptr;
  TTransparent* Transparent = nullptr;
  Tcheckbox* check_with_transparency = nullptr;
  Tstatic* pourcentage_de_percent = nullptr;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void Affecter_la_couleur();
  // The codes of the transparency p into edits 500 and 1000.
  void Codes_avec_transparence(std::int32_t p);

 private:
  void Montrer_le_curseur();
};
