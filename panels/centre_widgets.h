#pragma once
// The control centre's widget kit, its common part: `TRectControle`, the
// base of every widget the control centre paints and hit-tests itself (none
// is a system control), and `Tmetalist_control`, the owning list in which
// the control-centre window keeps, lays out and dispatches to them.
//
// Positions are client pixels of the control-centre window. A true result of
// clic, situer, down, up or wheel means the widget took the event: the
// window offers it to no later widget.

#include <cstdint>  // int32_t, uint16_t
#include <string>

#include "model/u_object.h"       // node, metalist
#include "platform/base/types.h"  // HDC, HFONT, HWND, TRect, TPoint, TMessage, COLORREF

// ---- the colour scheme --------------------------------------------------------------

// The three preferences that choose the colour scheme of the whole control
// centre ("Options à Zorid / à Varlen cochées par default", "Options sans
// divadudidiv dans le panneau de crontrôle"), read from the preference record.
bool Options_Zorid();
bool Options_Varlen();
bool Options_sans_divadudidiv();
// The control-centre window's rainbow mode (false while there is none).
bool Couleurs_forcees();

// ---- TRectControle ------------------------------------------------------------------

class TRectControle : public node {
 public:
  // Exactly this rectangle (left, top, right, bottom); visible.
  TRectControle(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas,
                const std::string& libelle, const std::string& commentaire, std::int32_t valeur);
  // A plain text line: the rectangle (x, y)-(200, 20), absolute coordinates.
  TRectControle(std::int32_t x, std::int32_t y, const std::string& libelle);
  node* Clone() override;

  TRect son_Rectangle{0, 0, 0, 0};  // hit tests use it
  std::string libeler;              // the label, also the default hint
  std::string commentaire;          // stored, not drawn by the base
  std::int32_t epaisseur_du_filet = 0;
  bool visible = true;              // picture widgets paint nothing while false
  // Tied to a picture beside it (the grid's caption): the layout pass
  // neither moves nor drops it.
  bool attache = false;
  // Pixels the layout pass took off the height of the label's font so that
  // it ends before the next text of its row (text lines and tiles).
  std::int32_t reduction = 0;

  // ---- virtual operations, in slot order
  // The label with `text` in 18-pixel Arial Black, transparent.
  virtual void paint(HDC dc, const TRect& client);
  // `text`, then every "." and "," of the label again in `couleur`.
  virtual void text_avec_virgule_color(HDC dc, COLORREF couleur);
  virtual bool clic(TPoint p, bool droit);   // false
  // Inside: Show_string. False in every case.
  virtual bool situer(TPoint p);
  virtual bool down(TPoint p);               // false
  virtual bool up(TPoint p);                 // false
  virtual bool wheel(TPoint p, TMessage& msg);  // false
  virtual HFONT font();                      // 0
  // The label on the status line.
  virtual void Show_string();
  // What the widget paints over in a window of this client rectangle: the
  // rectangle itself here (a text line's rectangle is its measured label);
  // tiles and coloured texts measure their label in the font they paint it.
  virtual TRect Etendue(HDC dc, const TRect& client);

  // ---- services
  const char* get_libeler() const { return libeler.c_str(); }
  std::uint16_t get_length_libeler() const { return std::uint16_t(libeler.size()); }
  // The label at (x, y) in the current colour, its first "°" again in red
  // and its first "%" in green.
  void textxy(HDC dc, std::int32_t x, std::int32_t y);
  // The label at the rectangle's top-left corner in the scheme's colours.
  void text(HDC dc);
  bool dedans(TPoint p) const;  // the point lies in son_Rectangle
};

// ---- Tmetalist_control --------------------------------------------------------------

class Tmetalist_control : public metalist {
 public:
  // Takes a device context of the window and selects 18-pixel Calibri in it.
  explicit Tmetalist_control(HWND fenetre);
  ~Tmetalist_control() override;
  node* Clone() override { return nullptr; }  // a window's list is never copied

  HWND aw = nullptr;
  HDC adc = nullptr;
  HFONT afont = nullptr;     // the font adc had before
  HFONT font_liste = nullptr;
  TRect arect{0, 0, 0, 0};   // the client rectangle at the last FreeAll

  // A text line at (x, y). Its rectangle covers the text as it is painted
  // (18-pixel Arial Black), so that hovering it shows it (the design's
  // (x, y)-(200, 20) is hit nowhere) and the layout pass sees it whole.
  void Ajoute(std::int32_t x, std::int32_t y, const std::string& texte);
  // A command tile (Tcommande) at (x, y), sized by its first paint.
  void Commande(std::int32_t x, std::int32_t y, const std::string& libelle, std::int32_t commande,
                std::int32_t commande_droite, const std::string& aide);
  // A parent tile (TSend_parent); a failure leaves it out.
  void Controle(std::int32_t x, std::int32_t y, const std::string& libelle, std::int32_t commande,
                std::int32_t commande_droite, const std::string& aide);
  // Anything but a widget is refused; a labelled widget is refused when
  // left + label width + 14 reaches the right edge of arect. A refused
  // widget is freed.
  void Add(node* item) override;
  // Refreshes arect, then frees every widget, the last first.
  void FreeAll() override;
  // The label's width in the list's font.
  std::int32_t largeur_du_texte(const std::string& texte);
  // The layout by measured width. The builders place their texts and tiles
  // at fixed columns, but a label painted wider than its column leaves
  // room for would run over its neighbours' texts. First, a text line or
  // tile running into the start of the next text of its row takes a font
  // up to six pixels smaller, as little as makes it end in time. Then the
  // columns (the text lines and tiles made at one x, attached ones aside)
  // that cover no text stay where they are, and the others, from the left,
  // move right as one past every text and picture (rows may overlap by a
  // few pixels of leading), so that a column that moves never takes the
  // place of one that fitted. Labelled widgets of other kinds (coloured
  // texts, thickness tiles, slider captions) stay where they were made;
  // pictures and displays may lie under a tile its builder placed there. A
  // widget moved so that its text reaches `limite` is dropped, as the
  // builders' width rule would have left it out.
  void Disposer_par_largeur(HDC dc, const TRect& client, std::int32_t limite);
  // A text line's rectangle: its label as painted, from its top-left corner.
  static void mesurer_la_ligne(HDC dc, TRectControle& w);
  TRectControle* widget(std::int32_t i) const { return dynamic_cast<TRectControle*>(at(i)); }
};
