#pragma once
// input_dialog: `TInputDialog`, the program's general text-entry box
// (template "D_PROMPT"): a caption, a prompt and an edit line, optionally a
// second prompt and line, a list of sizes (2 to 64) and a list of the
// installed TrueType fonts drawn each in its own face. OK is enabled only
// while the first line holds text (checked every 333 ms). On OK the texts go
// to the caller's buffers and the chosen size and font to the settings
// (section "Préférence", keys "zib size" and "Sélectionner une fonte").

#include <cstdint>  // int32_t, uint16_t
#include <string>
#include <vector>   // the face names

#include "framework/wcontrol.h"  // Tcombobox, Tstatic
#include "framework/wdialog.h"   // TDialog
#include "platform/win/controls.h"  // DRAWITEMSTRUCT


class TInputDialog : public TDialog {
 public:
  // Item identifiers of "D_PROMPT".
  static constexpr int kPremierPrompt = 100, kPremiereLigne = 101, kTailles = 102;
  static constexpr int kSecondPrompt = 200, kSecondeLigne = 201, kFontes = 301;
  static constexpr UINT kTimer = 1234;

  // The buffers are the caller's, `taille` bytes each with the terminating
  // zero; the texts they hold fill the lines, and OK writes the lines back.
  // A null second buffer is never written.
  TInputDialog(TWinbase* owner, const char* caption, const char* premier_prompt, const char* second_prompt,
               char* buffer, std::uint16_t buffer_size, char* buffer_deux, std::uint16_t buffer_size_deux,
               bool show_size, bool show_deuxieme_line, bool show_fonte);
  // Stops the refresh timer; frees the font names.
  ~TInputDialog() override;

  // ---- fields, in the design's order ----
  const char* Caption = nullptr;
  const char* premier_Prompt = nullptr;
  const char* second_Prompt = nullptr;
  char* Buffer = nullptr;
  std::uint16_t BufferSize = 0;
  char* Buffer_deux = nullptr;
  std::uint16_t BufferSize_deux = 0;
  Tcombobox* ComboBox_font = nullptr;  // the font list when shown (a child control)
  bool show_size = false;
  bool show_deuxieme_line = false;
  bool show_fonte = false;
  char current_font[101] = {};         // the remembered font name
  std::int32_t index_string_selectionner = 0;  // its position among the fonts listed
  bool bool_font_found = false;
  std::vector<std::string> col_font;   // the face names in the combo box's order
  std::int32_t atimer = 0;             // the refresh timer's identifier

  void Setupwindow() override;
  // Copies the lines to the buffers and the size and font to the settings;
  // always true.
  bool Canclose() override;
  void Ok() override;  // Canclose, then TDialog's Ok
  // OK enabled while the first line is not empty.
  void WMtimer(TMessage& msg) override;
  void WMMEASUREITEM(TMessage& msg) override;  // item height: Arial 16's text height + 3
  void WMDRAWITEM(TMessage& msg) override;     // each font name in its face

  // Face name of the font list's entry `index`; empty outside the list.
  std::string nom_de_fonte(std::int32_t index) const;
  // Called for each font the screen enumerates.
  void ajouter_fonte(const char* face);

 private:
  void Rozo_item(const DRAWITEMSTRUCT& item);
};
