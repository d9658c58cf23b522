#pragma once
// The font panels: `twpanel_police_true_type` ("paneltrue", title bar
// "True Type"), one row per TrueType family the system enumerates, each in
// its own face, a click turning the selected texts into that face;
// `twpanel_font` ("panelfont", title bar "Liste des fontes"), the program's
// stroke fonts, a click making one the default typography (WM_USER+1008),
// hovering previewing it; and `twpanel_preview` ("panelfontpreview"), the
// 40-pixel strip under it showing the default (or hovered) stroke font, or
// a TrueType face while a typeface menu item is highlighted.

#include <cstdint>
#include <memory>
#include <string>

#include "panels/wpanel.h"
#include "platform/gdi/gdi.h"  // LOGFONTA, TEXTMETRICA

class TCalque;

class twpanel_police_true_type : public twpanel {
 public:
  twpanel_police_true_type(TWinbase* owner, const char* title);
  ~twpanel_police_true_type() override;

  // The typefaces (T_Typo_true_Type), in the order enumerated; nil until
  // first needed, then kept for the run.
  std::unique_ptr<metalist> list_jeux_true_type;

  std::string GetClassName() override;  // "CorvaPanelTrueType"
  DWORD Getstyle() override;            // 0x52200000
  void Setupwindow() override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage&) override {}
  void WMRButtonDown(TMessage&) override {}
  bool Cache_Paint(HDC dc) override;
  std::int32_t Get_nombre_delement() override;
  void Enumerer_les_fontes();
};

class twpanel_font : public twpanel {
 public:
  twpanel_font(TWinbase* owner, const char* title);
  ~twpanel_font() override;

  std::int32_t old_index_font = 0;  // the row last previewed by hovering
  bool captured = false;

  void Setupwindow() override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage&) override {}
  void WMRButtonDown(TMessage&) override {}
  bool Cache_Paint(HDC dc) override;
  std::int32_t Get_nombre_delement() override;

  // The row pitch: the height of "A" + 2.
  std::int32_t Pas();
};

class twpanel_preview : public TMoving_Paint_Capture {
 public:
  twpanel_preview(TWinbase* owner, const char* title);
  ~twpanel_preview() override;

  char pc_font_window_a_afficher[256] = {};  // empty: the stroke-font sample

  std::string GetClassName() override;  // "twpanel_font_preview"
  DWORD Getstyle() override;            // 0x50000000
  bool Cache_Paint(HDC dc) override;
  void Afficher_avec_une_typo_window(const char* face);
};

// Appends a T_Typo_true_Type (face, height 18) to the metalist in `data`
// for a TrueType family; always goes on.
int Enum_Fonts_Proc_police_panel(const LOGFONTA* lf, const TEXTMETRICA* tm, DWORD font_type, LPARAM data);

// The selected elements of layer L given face `face`: TrueType blocks and
// lines take it, stroke texts become TrueType lines at their place, path
// shapes carrying a dimension take it for their dimension texts. The number
// of elements changed.
std::int32_t Appliquer_la_typographie(TCalque* L, const std::string& face);

// The text the stroke-font sample writes for a font name.
std::string Texte_de_l_echantillon(const std::string& nom);

extern twpanel_police_true_type* wpanel_police_true_type;
extern twpanel_font* wpanel_font;
extern twpanel_preview* wpanel_preview;
