#pragma once
// The small child windows the attribute panel is built from: sliders,
// on/off switches, colour keys, labels, section headers, value displays
// and "Param" buttons. Each is created with the panel as owner at size 0
// (the panel places them) and shown at once. A control that changes a
// value sends WM_USER+1002 (its `identify`, the value) to its parent; a
// colour key posts WM_USER+42 (its `identify`, the colour). The rules the
// controls follow are pure functions below, so they are tested without a
// window.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/wbase.h"  // Twindow

inline constexpr UINT WMP_VALEUR_DU_CONTROLE = WMP_TELL_PARENT_SLIDER_MOVE;
inline constexpr UINT WMP_COULEUR_DU_CONTROLE = WMP_SET_PAINTURE_CONTROL;
// The help page a press on a control shows in help mode.
inline constexpr std::uint16_t kAide_des_controles = 419;

// ---- the rules ------------------------------------------------------------------------

// The value a slider `largeur` pixels wide of largest value `maxi` takes for
// a mouse x read as an unsigned 16-bit number (above 32768: left of the
// slider, 0; above `largeur`: `largeur`), rounded to tens with Shift, then
// to fifteens with Ctrl (halves to the even multiple). Empty when the
// result passes `maxi` (the slider ignores it) or the slider has no width.
std::optional<std::int32_t> Valeur_du_glisseur(std::uint16_t x, std::int32_t largeur, std::int32_t maxi,
                                               bool shift, bool ctrl);
// The x of the slider's triangle apex: (largeur - 12) * value div maxi + 4.
std::int32_t Position_du_triangle(std::int32_t largeur, std::int32_t value, std::int32_t maxi);
// The right-button menu of a slider: (2000 + n, "n") for every multiple of
// 10 from 0 to maxi, "n°" when maxi is 360.
std::vector<std::pair<std::int32_t, std::string>> Menu_du_glisseur(std::int32_t maxi);
// The tint of a switch's bullet on wide screens for a mouse at (x, y) in a
// client w x h: the hue of the direction from the centre, lightness
// distance / corner distance + 0.5, when the mouse is inside at 4 pixels or
// more from the centre; else green when on, red when off.
COLORREF Teinte_de_l_indicateur(bool etat, bool souris_dedans, std::int32_t x, std::int32_t y, std::int32_t w,
                                std::int32_t h);

// ---- the controls ---------------------------------------------------------------------

// The base: a value and the id the parent knows the control by.
class twslide_identifier : public Twindow {
 public:
  explicit twslide_identifier(TWinbase* owner) : Twindow(owner) {}
  std::int32_t value = 0;
  std::int32_t identify = 0;

  std::string GetClassName() override;
  DWORD Getstyle() override;    // WS_CHILD | WS_VISIBLE
  DWORD Getexstyle() override;  // WS_EX_TRANSPARENT
  void WMSYSCOMMAND(TMessage& msg) override;  // SC_CLOSE closes the control
  void Paint(HDC dc, PAINTSTRUCT& ps) override;  // the light-cyan gradient
  // Stores `v` and repaints at once.
  virtual void set_slide_value(std::int32_t v);

 protected:
  // Creates the window at size 0 with `title`, shown.
  void Creer(const char* title);
  // True when the drawing window is in help mode: the help page was shown
  // and the press must do nothing more.
  static bool En_mode_aide();
  // Sends (synchronously) the value report to the parent.
  void Signaler(std::int32_t v);
};

class twslide : public twslide_identifier {
 public:
  static twslide* Create(TWinbase* owner, const char* title, std::int32_t largest);
  bool capture = false;
  std::int32_t valeur_maxi = 100;
  // Called when a drag ends (the button released after a press), so that
  // the owner records the whole drag as one change.
  std::function<void()> au_relachement;

  std::string GetClassName() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;

 protected:
  using twslide_identifier::twslide_identifier;
};

class twtouche_color : public twslide_identifier {
 public:
  static twtouche_color* Create(TWinbase* owner, std::int32_t id);
  COLORREF sa_couleur = 0;

  std::string GetClassName() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRBUTTONUP(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;  // the chooser's colour

 protected:
  using twslide_identifier::twslide_identifier;
};

class twslide_on_off : public twslide_identifier {
 public:
  static twslide_on_off* Create(TWinbase* owner, const char* title);
  ~twslide_on_off() override;
  bool etat = false;
  HBITMAP un_bitmap_actif = nullptr;    // 9378, owned
  HBITMAP un_bitmap_inactif = nullptr;  // 9379, owned

  std::string GetClassName() override;
  void Setupwindow() override;
  void wmdestroy(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;

 protected:
  explicit twslide_on_off(TWinbase* owner);
  template <class T>
  static T* Creer_un_interrupteur(TWinbase* owner, const char* title);
  // The common set-up: the 222 ms repaint timer on wide screens when the
  // timers are on.
  void Mise_en_place_commune();
  // Toggles `etat` and repaints, as every variant's press does.
  void Basculer();

 private:
  POINT souris_{-1, -1};
  bool souris_dedans_ = false;
};

// Shows and toggles the drawing's one-colour-per-layer switch.
class twslide_on_off_color : public twslide_on_off {
 public:
  static twslide_on_off_color* Create(TWinbase* owner, const char* title);
  std::string GetClassName() override;
  void Setupwindow() override;
  void WMLBUTTONDOWN(TMessage& msg) override;

 protected:
  using twslide_on_off::twslide_on_off;
  friend class twslide_on_off;
};

// Shows and toggles the drawing's wireframe switch (no repaint timer).
class twslide_on_off_filiaire : public twslide_on_off {
 public:
  static twslide_on_off_filiaire* Create(TWinbase* owner, const char* title);
  std::string GetClassName() override;
  void Setupwindow() override;
  void WMLBUTTONDOWN(TMessage& msg) override;

 protected:
  using twslide_on_off::twslide_on_off;
  friend class twslide_on_off;
};

// Shows itself on for 888 ms and asks the drawing window to show the
// angles (command 678).
class twslide_on_off_angulaire : public twslide_on_off {
 public:
  static twslide_on_off_angulaire* Create(TWinbase* owner, const char* title);
  std::string GetClassName() override;
  void Setupwindow() override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;

 protected:
  using twslide_on_off::twslide_on_off;
  friend class twslide_on_off;
};

// The text controls' base: the background only.
class twslide_carac : public twslide_identifier {
 public:
  std::string GetClassName() override;
  // A new "arial" font of height 14; the caller deletes it.
  virtual HFONT Avec_quelle_caractere();

 protected:
  using twslide_identifier::twslide_identifier;
};

class aslide_name : public twslide_carac {
 public:
  static aslide_name* Create(TWinbase* owner, const char* title);
  char name[104] = {};  // at most 103 characters
  std::string GetClassName() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  // Copies `text`, cut to 103 characters (never inside a UTF-8 character).
  void set_slide_name(const char* text);

 protected:
  using twslide_carac::twslide_carac;
  // The label text at (x, y) in blue; returns its width.
  std::int32_t Ecrire_le_nom(HDC dc, std::int32_t x, std::int32_t y);
};

class aslide_delimiteur : public aslide_name {
 public:
  static aslide_delimiteur* Create(TWinbase* owner, const char* title);
  std::string GetClassName() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;

 protected:
  using aslide_name::aslide_name;
};

// "Param": posts the command `identify` to the drawing window.
class aslide_dialogue : public aslide_name {
 public:
  static aslide_dialogue* Create(TWinbase* owner, const char* title);
  bool capture = false;
  std::string GetClassName() override;
  HFONT Avec_quelle_caractere() override;  // "arial" 12
  virtual std::string Pc_saffiche_avec();  // "Param"
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;

 protected:
  using aslide_name::aslide_name;
  template <class T>
  static T* Creer_un_bouton(TWinbase* owner, const char* title);
};

class aslide_dialogue_layer : public aslide_dialogue {
 public:
  static aslide_dialogue_layer* Create(TWinbase* owner, const char* title);
  std::string GetClassName() override;
  std::string Pc_saffiche_avec() override;  // "calque"

 protected:
  using aslide_dialogue::aslide_dialogue;
  friend class aslide_dialogue;
};

// A number display; the variants add "%" or "°".
class aslide_value : public twslide_carac {
 public:
  static aslide_value* Create(TWinbase* owner, const char* title);
  std::string GetClassName() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  virtual std::string Suffixe();  // ""

 protected:
  using twslide_carac::twslide_carac;
  template <class T>
  static T* Creer_un_affichage(TWinbase* owner, const char* title);
};

class aslide_value_integer : public aslide_value {
 public:
  static aslide_value_integer* Create(TWinbase* owner, const char* title);
  std::string GetClassName() override;

 protected:
  using aslide_value::aslide_value;
  friend class aslide_value;
};

class aslide_value_pourcent : public aslide_value {
 public:
  static aslide_value_pourcent* Create(TWinbase* owner, const char* title);
  std::string GetClassName() override;
  std::string Suffixe() override;  // "%"

 protected:
  using aslide_value::aslide_value;
  friend class aslide_value;
};

class aslide_value_angle_degre : public aslide_value {
 public:
  static aslide_value_angle_degre* Create(TWinbase* owner, const char* title);
  std::string GetClassName() override;
  std::string Suffixe() override;  // "°"

 protected:
  using aslide_value::aslide_value;
  friend class aslide_value;
};
