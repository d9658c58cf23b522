#pragma once
// TForm_choose_options_xml: the option form of the XML import ("Option de
// l'import XML"): boxes before the tags (none, plain or with a circular
// gradient), the typeface and the five colours of the tree, each shown as a
// swatch the user clicks to change it. Filled from the settings when made;
// the settings are written on Ok only.

#include <array>
#include <cstdint>

#include "framework/wdialog.h"  // TDialog
#include "io/u_lecture_xml.h"   // TOptions_xml

class TForm_choose_options_xml : public TDialog {
 public:
  static constexpr int kNePasAfficherLesCases = 101;
  static constexpr int kAfficherLesCases = 102;
  static constexpr int kAfficherDesGradians = 103;
  static constexpr int kChoixDeLaTypographie = 110;

  // FormCreate: the colours, the typeface and the size from the settings;
  // `taille_par_defaut` is the font dialog's size when none is stored.
  explicit TForm_choose_options_xml(TWinbase* owner, std::int32_t taille_par_defaut = 10);

  // The five colours in swatch order: box fill, box outline, tag texts,
  // plain texts, comments.
  std::array<std::uint32_t, 5> couleurs{};
  std::string typographie;
  std::int32_t taille = 10;
  // The setting value of the radio button checked when the form opens
  // ("" when the stored value names none) and, after Ok, the one checked.
  std::string radio_xml;

  // The swatch under a client point (0 to 4), or -1.
  static int Case_de_couleur(int x, int y);
  // The options the form's choices give the reader.
  TOptions_xml Options() const;

  // The form's events.
  void FormCreate(std::int32_t taille_par_defaut);
  void FormPaint(HDC dc);
  void FormClick(int x, int y);
  void FormMouseMove(int x, int y);
  void Button2Click();
  void ButtonOkClick();

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void Ok() override;  // ButtonOkClick: the settings written
  void _Paint(HDC dc) override;  // the swatches
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;  // FormClick
};
