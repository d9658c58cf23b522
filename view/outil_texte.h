#pragma once
// The text tool: a click on empty paper starts a text line with its caret,
// a click on a line moves the caret, a drag of at least an inch's diagonal
// draws a TrueType block, a drag across a block selects its characters;
// typed characters go to the selected text or start a new line.

#include <string>

#include "view/outils.h"

// Texts hold Windows-1252 characters only: says on the status line which
// characters of a typed or pasted UTF-8 text became "?" (nothing when none).
void Signaler_les_caracteres_hors_ansi(const std::string& utf8);

class Toutil_text : public TOutils {
 public:
  using TOutils::TOutils;
  bool bloc = false;
  bool debut_bloc = false;
  // A text line was typed into since the last undo step: the typing
  // becomes a step of its own when the line is left (another click, another
  // tool), so that undoing a later action never takes the typed text away.
  bool texte_tape = false;
  TPoint coordonner_depart{0, 0};
  TPoint coordonner_arriver{0, 0};

  void clic(HWND palette, twmsg& ev) override;
  void down(twmsg& ev) override;
  void up(twmsg& ev) override;
  void move(twmsg& ev) override;
  void moveup(twmsg& ev) override;
  void movedown(twmsg& ev) override;
  void dblclic(twmsg& ev) override;
  void tape_char(twmsg& ev) override;
  bool tape_syschar(twmsg& ev) override;
  enum_outils Enum() override { return outil_text; }
  void right_clic(twmsg& ev) override;
  void set_caret(twmsg& ev) override;
  // The typing since the last step recorded as a step of the window's
  // drawing; the tool owner calls it when another tool takes over.
  void noter_la_saisie();

 private:
  // Walks the caret of the selected text line right until it passes x.
  void placer_le_caret(twmsg& ev, std::int32_t x);
  void dessiner_le_bloc(HDC dc, TPoint coin);
};
