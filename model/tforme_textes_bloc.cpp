// The TrueType block's items and editing: counting, selecting, removing,
// typing, the caret keys, case inversion and the typography commands.
//
// Positions are indexes in the item list (attributes and characters);
// ordinals count characters only. The caret `posit_cursor` counts the
// characters before it; the keys compare it with positions as the stored
// drawings' behaviour always has.

#include <algorithm>  // min, max
#include <memory>     // unique_ptr
#include <vector>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/touches.h"  // touche
#include "foundation/trec_pref.h"     // the progress display preference
#include "model/disque_window_base_globals.h"  // fenetre_dessin_courante
#include "foundation/wutil_system.h"  // bip
#include "model/tforme_textes.h"
#include "platform/base/utf8.h"  // valid_utf8, cp1252_byte
#include "platform/gdi/gdi.h"
#include "platform/vcl/streams.h"     // TFileStream
#include "platform/win/win.h"         // GetKeyState, InvalidateRect

namespace {


// Passing FALSE keeps the background from being erased before the repaint. A null window is
// accepted, so the editing methods can run without one.
void invalider(HWND window) {
  if (window) InvalidateRect(window, nullptr, FALSE);
}

// The horizontal centre of a character's box lies strictly inside c's.
bool tient_le_centre(const Tun_carac& c, const Tun_carac& q) {
  // The division is an integer one and both bounds are strict. With q from 150 to 191, m is 170: a
  // box from 100 to 200 holds it, one from 170 to 200 does not.
  const std::int32_t m = (q.rect.left + q.rect.right) / 2;
  return c.rect.left < m && m < c.rect.right;
}

}  // namespace

// ---- items

Tun_carac* TForme_bloc_de_true_type::carac(std::int32_t position) const {
  return dynamic_cast<Tun_carac*>(une_collection->at(position));
}

// The list mixes both kinds of item, so a null result here or from carac() is the normal way of
// learning that the item is of the other kind. Callers test it instead of keeping a separate type
// tag.
TUn_attrib* TForme_bloc_de_true_type::attrib(std::int32_t position) const {
  return dynamic_cast<TUn_attrib*>(une_collection->at(position));
}

std::int32_t TForme_bloc_de_true_type::Compte_tous_les_caracteres() const {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < une_collection->count(); ++i) n += carac(i) != nullptr;
  return n;
}

std::int32_t TForme_bloc_de_true_type::Compte_les_caracteres() const {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < une_collection->count(); ++i)
    if (Tun_carac* c = carac(i)) n += c->selected;
  return n;
}

std::int32_t TForme_bloc_de_true_type::Compte_les_attributs() const {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < une_collection->count(); ++i) n += attrib(i) != nullptr;
  return n;
}

// Counts the attributes at list positions 0 to posit_cursor inclusive. Ajouter and the Delete key
// add the result to the caret to turn a character count into a list position: with one leading
// attribute and the caret at 2, the result is 1.
std::int32_t TForme_bloc_de_true_type::Func_count_type_font() const {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i <= posit_cursor && i < une_collection->count(); ++i) n += attrib(i) != nullptr;
  return n;
}

// Gives the list position, not the ordinal, of the first selected character. The argument is left
// untouched when nothing is selected, so it means something only after a true result.
bool TForme_bloc_de_true_type::This_is_a_bloc_with_selected_caracter(std::int32_t& position) const {
  for (std::int32_t i = 0; i < une_collection->count(); ++i)
    if (Tun_carac* c = carac(i); c && c->selected) {
      position = i;
      return true;
    }
  return false;
}

// The buffer's size is not passed in: the caller must provide Compte_les_caracteres() + 1 bytes,
// the last for the closing zero. With no selection the result is an empty string and still true.
bool TForme_bloc_de_true_type::Copier_les_caractere_dans(char* buffer) const {
  if (!buffer) return false;
  std::size_t k = 0;
  for (std::int32_t i = 0; i < une_collection->count(); ++i)
    if (Tun_carac* c = carac(i); c && c->selected) buffer[k++] = char(c->car);
  buffer[k] = 0;
  return true;
}

// Same contract as the copy of the selection, but the room needed is Compte_tous_les_caracteres()
// + 1 bytes.
bool TForme_bloc_de_true_type::Copier_Tous_les_caractere_dans(char* buffer) const {
  if (!buffer) return false;
  std::size_t k = 0;
  for (std::int32_t i = 0; i < une_collection->count(); ++i)
    if (Tun_carac* c = carac(i)) buffer[k++] = char(c->car);
  buffer[k] = 0;
  return true;
}

std::string TForme_bloc_de_true_type::get_texte() {
  std::string s;
  for (std::int32_t i = 0; i < une_collection->count(); ++i)
    if (Tun_carac* c = carac(i)) s += char(c->car);
  return s;
}

// Leaves posit_cursor alone, so a caller that needs the caret at the gap must set it. Returns
// whether at least one character was removed.
bool TForme_bloc_de_true_type::Suppr_car_selected() {
  bool fait = false;
  // Going from the end down keeps the indexes still to be visited valid after each deletion.
  for (std::int32_t i = une_collection->count() - 1; i >= 0; --i)
    if (Tun_carac* c = carac(i); c && c->selected) {
      une_collection->atdelete(i);
      fait = true;
    }
  return fait;
}

void TForme_bloc_de_true_type::Remove_the_selection() { Suppr_car_selected(); }
void TForme_bloc_de_true_type::Remove_selected_caracter() { Suppr_car_selected(); }

// Drops every item that is not a character, a leading attribute included. Afterwards
// attribut_au_caret() finds nothing until an attribute is inserted again.
void TForme_bloc_de_true_type::Sans_Formatage() {
  for (std::int32_t i = une_collection->count() - 1; i >= 0; --i)
    if (!carac(i)) une_collection->atdelete(i);
}

// Both bounds are ordinals and both are included: 2 to 4 selects three characters. It adds to the
// selection already there, so callers wanting a fresh one call Move_and_unselect() first. A bound
// past the last character does no harm, and from greater than to selects nothing.
void TForme_bloc_de_true_type::Sel_carac_from(std::int32_t from, std::int32_t to) {
  std::int32_t ordinal = 0;
  for (std::int32_t i = 0; i < une_collection->count(); ++i)
    if (Tun_carac* c = carac(i)) {
      if (ordinal >= from && ordinal <= to) c->selected = true;
      ++ordinal;
    }
}

// Only clears the selection flags; the caret is moved by the callers.
void TForme_bloc_de_true_type::Move_and_unselect() {
  for (std::int32_t i = 0; i < une_collection->count(); ++i)
    if (Tun_carac* c = carac(i)) c->selected = false;
}

// Finds the character just before the caret: with the caret at 3 it is ordinal 2. With the caret
// at 0, or beyond the last character, q stays null and ordinal stays 0, so callers must test q
// before trusting the ordinal.
void TForme_bloc_de_true_type::Determiner_le_carac_under_le_cursor(Tun_carac*& q, std::int32_t& ordinal) const {
  q = nullptr;
  ordinal = 0;
  std::int32_t o = 0;
  for (std::int32_t i = 0; i < une_collection->count(); ++i)
    if (Tun_carac* c = carac(i)) {
      if (o == posit_cursor - 1) {
        q = c;
        ordinal = o;
        return;
      }
      ++o;
    }
}

// The selection is cleared even when the point falls on no character; the caret then keeps its
// place.
void TForme_bloc_de_true_type::Deplacer_caret(HWND window, const TPoint& p) {
  Move_and_unselect();
  const std::int32_t n = Compte_tous_les_caracteres();
  std::int32_t o = 0;
  for (std::int32_t i = 0; i < une_collection->count(); ++i)
    if (Tun_carac* c = carac(i)) {
      const TRect& r = c->rect;
      // The right and bottom edges are excluded, so a point on the edge shared by two adjacent
      // boxes belongs to one of them only. The caret goes after the character hit, hence o + 1.
      if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) {
        posit_cursor = std::min(n, o + 1);
        invalider(window);
      }
      ++o;
    }
}

tsur TForme_bloc_de_true_type::Sur_selection(const TPoint& p, enum_outils tool, double& distance) {
  // The base class answers first; the block's interior counts only when it reports nothing, and
  // here the edges are included.
  const tsur s = TForme::Sur_selection(p, tool, distance);
  if (s != TSur_rien) return s;
  if (p.x >= rect.left && p.x <= rect.right && p.y >= rect.top && p.y <= rect.bottom) return TSur_total;
  return TSur_rien;
}

// ---- reading a text

bool TForme_bloc_de_true_type::Lecture_de_ce_texte(const std::string& text) {
  // An empty text changes nothing and skips the layout. Otherwise the bytes are appended to the
  // existing items as they are, without the conversion that the file reader applies.
  if (text.empty()) return false;
  // An empty block first receives an attribute, so that the characters have a typeface and size
  // ahead of them. A block that already has items keeps its own.
  if (une_collection->count() == 0) une_collection->insert(new TUn_attrib(64, "arial"));
  for (unsigned char c : text) une_collection->insert(new Tun_carac(c));
  calcul();
  return true;
}

std::string Texte_en_windows_1252(const std::string& octets) {
  bool ascii = true;
  for (unsigned char c : octets)
    if (c >= 0x80) ascii = false;
  if (ascii || !platform::valid_utf8(octets)) return octets;  // already the block's code page
  std::string sortie;
  for (std::size_t i = 0; i < octets.size();) {
    const unsigned char c = static_cast<unsigned char>(octets[i]);
    // The lead byte alone gives the sequence length, which is sound because valid_utf8() has
    // already accepted the text. For é, stored as C3 A9, n is 2: C3 & 1F gives 3, and 3 << 6
    // joined with A9 & 3F gives E9.
    const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k < n && i + k < octets.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(octets[i + k]) & 0x3F);
    const int b = platform::cp1252_byte(cp);
    // A code point with no place in the code page becomes a single question mark, however many
    // bytes it took.
    sortie += b >= 0 ? char(b) : '?';
    i += n;
  }
  return sortie;
}

bool TForme_bloc_de_true_type::Lecture_de_ce_fichier_txt(const std::string& path) {
  bool lu = false;
  try {
    TFileStream f(path, fmOpenRead);
    const std::int64_t taille = f.Size();
    // A text file is outside input: past the cap it is refused whole.
    if (taille > 0 && taille <= kTailleMaximaleDUnFichierTexte) {
      std::string octets(static_cast<std::size_t>(taille), '\0');
      f.ReadBuffer(octets.data(), taille);
      const std::string caracteres = Texte_en_windows_1252(octets);
      if (une_collection->count() == 0) une_collection->insert(new TUn_attrib(64, "arial"));
      for (char c : caracteres) une_collection->insert(new Tun_carac(static_cast<std::uint8_t>(c)));
      lu = true;
    }
  } catch (...) {
    // An absent or unreadable file reads nothing.
    Signaler_l_echec("Lecture de « " + path + " »");
    lu = false;
  }
  // Runs on success and failure alike, so the layout matches whatever the list holds.
  calcul();
  return lu;
}

// ---- typing

void TForme_bloc_de_true_type::Ajouter(std::uint8_t ch) {
  try {
    metalist& l = *une_collection;
    const std::int32_t n = l.count();
    // Deletions elsewhere can shorten the list without moving the caret, so it is first brought
    // back within the item count.
    posit_cursor = std::min(posit_cursor, n);
    std::int32_t premier = 0;
    if (ch == 8) {
      if (This_is_a_bloc_with_selected_caracter(premier)) {
        posit_cursor = premier;
        Suppr_car_selected();
        return;
      }
      const std::int32_t b = posit_cursor - 1;
      if (b < 0 || b >= n) return;
      const std::int32_t c = Func_count_type_font();
      // Turns the caret into the list position of the character before it. For one attribute
      // followed by a, b, c with the caret at 2, c is 1 and p is 2, which is b.
      const std::int32_t p = posit_cursor + c - 1;
      // Backspace never removes an attribute: if one sits at that position the key does nothing.
      if (attrib(p) || !l.at(p)) return;
      l.atdelete(p);
      posit_cursor = std::max(0, posit_cursor - 1);
      return;
    }
    if (This_is_a_bloc_with_selected_caracter(premier)) {
      Suppr_car_selected();
      // Typing replaces the selection. The position includes the leading attribute, hence the - 1:
      // for an attribute followed by a, b, c with b selected, premier is 2 and the caret becomes
      // 1, just after a.
      posit_cursor = std::max(0, premier - 1);
    }
    const std::int32_t total = l.count();
    // Looks for the first character whose list position is beyond the caret and inserts there.
    // When none is found the caret is at the end, and the character is appended after the loop.
    for (std::int32_t i = 0; i < total; ++i) {
      if (!carac(i) || !(posit_cursor < i)) continue;
      // Inside the text a space can be narrow: an eighth with the right
      // Shift key, a half with Shift, a quarter with Ctrl.
      std::uint8_t code = ch;
      // The right key must be tested first: VK_SHIFT is also down while VK_RSHIFT is, so in the
      // other order code 29 could not be reached.
      if (ch == ' ') {
        if (touche(VK_RSHIFT))
          code = 29;
        else if (touche(VK_SHIFT))
          code = 30;
        else if (touche(VK_CONTROL))
          code = 31;
      }
      // With one leading attribute the count is 1 and the sum is i itself, so the new character
      // lands just before the one found. For a, b, c and the caret at 1, i is 2 and the insertion
      // goes between a and b.
      const std::int32_t ou = std::clamp(Func_count_type_font() + i - 1, 0, l.count());
      l.atinsert(ou, new Tun_carac(code));
      posit_cursor = std::min(l.count(), posit_cursor + 1);
      return;
    }
    l.insert(new Tun_carac(ch));
    // total was taken before the insertion. With one attribute and three characters it is 4, which
    // is also the number of characters once the new one is in, so the caret ends up after it.
    posit_cursor = std::min(l.count(), total);
  } catch (...) {
    // Typing never fails loudly.
    Signaler_l_echec("Saisie d'un caractère");
  }
}

// ---- caret keys

bool TForme_bloc_de_true_type::tape_system_char(HWND window, std::int32_t key) {
  metalist& l = *une_collection;
  const std::int32_t n = l.count();
  const std::int32_t caracteres = Compte_tous_les_caracteres();
  const bool shift = touche(VK_SHIFT), ctrl = touche(VK_CONTROL);
  Tun_carac* q = nullptr;
  std::int32_t a = 0;
  // q is the character before the caret and a its ordinal. q is null with the caret at 0, and the
  // cases that rely on a test q first.
  Determiner_le_carac_under_le_cursor(q, a);
  switch (key) {
    case VK_END:
      if (shift && q) Sel_carac_from(a, caracteres);
      posit_cursor = caracteres;
      invalider(window);
      return true;
    case VK_HOME:
      if (shift && q) Sel_carac_from(0, a);
      posit_cursor = 0;
      invalider(window);
      return true;
    case VK_LEFT:
      // Only the ordinary space stops the search, not the narrow codes 29 to 31. When no space is
      // found, control goes on to the one-character step below.
      if (ctrl)
        for (std::int32_t p = std::min(posit_cursor, n - 1); p >= 0; --p)
          if (Tun_carac* c = carac(p); c && c->car == ' ') {
            posit_cursor = std::max(0, p);
            return true;
          }
      if (shift)
        Sel_carac_from(std::max(0, posit_cursor - 1), posit_cursor);
      else
        Move_and_unselect();
      posit_cursor = std::max(0, posit_cursor - 1);
      invalider(window);
      return true;
    case VK_UP:
      // Walks back from q to the nearest character whose box spans q's centre horizontally.
      // Heights are not compared: the order of the walk is what picks the closest line. Without a
      // match the caret and selection stay as they were.
      if (q) {
        // a is counted down during the walk, so the starting ordinal is kept aside to serve as the
        // far end of a Shift selection.
        const std::int32_t ordinal_q = a;
        for (std::int32_t p = a - 1; p >= 0; --p) {
          Tun_carac* c = carac(p);
          if (!c) continue;
          if (!tient_le_centre(*c, *q)) {
            --a;
            continue;
          }
          posit_cursor = a;
          Move_and_unselect();
          if (shift) Sel_carac_from(posit_cursor, ordinal_q);
          break;
        }
      }
      invalider(window);
      return true;
    case VK_RIGHT:
      if (ctrl)
        for (std::int32_t p = std::max(0, posit_cursor); p < n; ++p)
          if (Tun_carac* c = carac(p); c && c->car == ' ') {
            posit_cursor = std::min(n - 1, p);
            return true;
          }
      if (shift)
        Sel_carac_from(posit_cursor, std::min(caracteres, posit_cursor + 1));
      else
        Move_and_unselect();
      posit_cursor = std::min(caracteres, posit_cursor + 1);
      invalider(window);
      return true;
    case VK_DOWN: {
      if (!q) return true;
      if (a + 1 > n - 1) {
        posit_cursor = n;
        Move_and_unselect();
        invalider(window);
        return true;
      }
      std::int32_t d = a + 1;
      bool trouve = false;
      for (std::int32_t p = a + 1; p < n; ++p) {
        Tun_carac* c = carac(p);
        if (!c) continue;
        ++d;
        if (tient_le_centre(*c, *q)) {
          posit_cursor = std::min(n, d);
          Move_and_unselect();
          // Unlike the Up key, the count runs in d, so a still holds q's ordinal and can start the
          // selection.
          if (shift) Sel_carac_from(a, posit_cursor);
          trouve = true;
          break;
        }
      }
      // With no character below, the caret goes to the end and the selection is cleared, Shift
      // held or not.
      if (!trouve) {
        posit_cursor = n;
        Move_and_unselect();
      }
      invalider(window);
      return true;
    }
    case VK_DELETE: {
      std::int32_t premier = 0;
      if (This_is_a_bloc_with_selected_caracter(premier)) {
        posit_cursor = premier;
        Suppr_car_selected();
      } else if (posit_cursor < n) {
        // The caret plus the attributes up to it gives the character after the caret: with one
        // leading attribute and the caret at 1, position 2 is the second character.
        const std::int32_t b = Func_count_type_font();
        // At the very start the leading attribute is kept and the item after it is removed. When
        // the attribute is alone there is nothing to delete, hence the beep.
        if (posit_cursor == 0 && attrib(b - 1)) {
          if (n < 2)
            bip();
          else
            l.atdelete(1);
        } else {
          l.atdelete(b + posit_cursor);
        }
      }
      invalider(window);
      // Paints at once instead of waiting for the message queue to deliver the repaint.
      if (window) UpdateWindow(window);
      return true;
    }
    default:
      return false;
  }
}

// ---- case inversion

void TForme_bloc_de_true_type::Inverser_la_majuscule_en_minuscule_Caps_inverting() {
  // The Western code page's letters that change case; 0xC0 and 0xCA have
  // no lower-case entry, so both À and à end as À.
  static const std::uint8_t echanges[][2] = {
      {0x8C, 0x9C}, {0x9C, 0x8C}, {0x9F, 0xFF}, {0xFF, 0x9F}, {0xC4, 0xE4}, {0xC5, 0xE5}, {0xC8, 0xE8},
      {0xC9, 0xE9}, {0xCB, 0xEB}, {0xD6, 0xF6}, {0xD8, 0xF8}, {0xDB, 0xFB}, {0xE0, 0xC0}, {0xE4, 0xC4},
      {0xE5, 0xC5}, {0xE8, 0xC8}, {0xE9, 0xC9}, {0xEA, 0xCA}, {0xEB, 0xCB}, {0xF6, 0xD6}, {0xF8, 0xD8},
      {0xFB, 0xDB}};
  for (std::int32_t i = 0; i < une_collection->count(); ++i) {
    // With the progress display on, the drawing shows the change as it goes:
    // after every item whose position is a multiple of 16.
    if (i > 0 && (i - 1) % 16 == 0 && trec_pref.bool_check_afficher_la_progression && fenetre_dessin_courante) {
      // Both calls are needed: the first only marks the window, and the second paints it now.
      // Otherwise the successive requests would merge into one repaint after the loop.
      InvalidateRect(fenetre_dessin_courante, nullptr, FALSE);
      UpdateWindow(fenetre_dessin_courante);
    }
    Tun_carac* c = carac(i);
    if (!c) continue;
    const std::uint8_t v = c->car;
    // In ASCII the two cases differ only by bit 0x20: 'a' is 0x61 and 'A' is 0x41. The range tests
    // keep that bit from being flipped on digits, punctuation and accented letters.
    if ((v & 0x20) && v >= 'a' && v <= 'z') {
      c->car = std::uint8_t(v & ~0x20);
    } else if (v >= 'A' && v <= 'Z') {
      c->car = std::uint8_t(v | 0x20);
    } else {
      // Each row works in one direction only, so a reversible pair needs two rows. A code with no
      // row is left unchanged.
      for (const auto& e : echanges)
        if (e[0] == v) {
          c->car = e[1];
          break;
        }
    }
  }
}

// ---- typography at the caret

TUn_attrib* TForme_bloc_de_true_type::attribut_au_caret() const {
  // The loop goes on until it has passed one character more than the caret counts, so an attribute
  // standing exactly at the caret wins over earlier ones. For A, a, b, B, c, where capitals are
  // attributes, the caret at 2 gives B and at 1 gives A. The result is null when no attribute is
  // met.
  TUn_attrib* dernier = nullptr;
  std::int32_t passes = 0;
  for (std::int32_t i = 0; i < une_collection->count() && passes <= posit_cursor; ++i) {
    if (TUn_attrib* a = attrib(i)) dernier = a;
    if (carac(i)) ++passes;
  }
  return dernier;
}

// Returns the first index with posit_cursor characters before it, hence ahead of an attribute
// standing at the caret. The bound includes count() so that a caret after the last character gives
// the append position. A caret larger than the number of characters gives -1.
std::int32_t TForme_bloc_de_true_type::position_du_caret_dans_la_liste() const {
  std::int32_t passes = 0;
  for (std::int32_t k = 0; k <= une_collection->count(); ++k) {
    if (passes == posit_cursor) return k;
    if (carac(k)) ++passes;
  }
  return -1;
}

void TForme_bloc_de_true_type::Attribuer_une_taille_de_typographie(std::int32_t size) {
  // Edits the attribute in place, so the new size is not limited to the caret: it applies to the
  // whole run that this attribute governs. The value is stored unchecked and calcul() is not
  // called here.
  if (TUn_attrib* a = attribut_au_caret()) a->size_font = size;
}

void TForme_bloc_de_true_type::Remplacer_ces_typographie(const std::string& face) {
  // Changes the face of every attribute in the block, cut to 100 bytes, and keeps sizes, colours
  // and styles.
  for (std::int32_t i = 0; i < une_collection->count(); ++i)
    if (TUn_attrib* a = attrib(i)) a->font_name = face.substr(0, 100);
}

void TForme_bloc_de_true_type::Attribuer_une_typographie(const std::string& face) {
  // The size of 20 remains only when no attribute is in effect; otherwise everything but the face
  // is copied from the current one. The unique_ptr frees the object if the caret has no valid
  // place in the list, and release() hands it over on insertion.
  auto nouveau = std::make_unique<TUn_attrib>(20, face);
  if (TUn_attrib* a = attribut_au_caret()) {
    nouveau->size_font = a->size_font;
    nouveau->de_cette_couleur = a->de_cette_couleur;
    nouveau->typography_grasse = a->typography_grasse;
    nouveau->typographie_italic = a->typographie_italic;
    nouveau->typographie_sousligner = a->typographie_sousligner;
    nouveau->typographie_strikeout = a->typographie_strikeout;
  }
  const std::int32_t k = position_du_caret_dans_la_liste();
  if (k < 0 || k > une_collection->count()) return;
  une_collection->atinsert(k, nouveau.release());
}

void TForme_bloc_de_true_type::Attribuer_un_jeux_caractere(const TUn_attrib& attribute) {
  metalist& l = *une_collection;
  std::int32_t s = 0;
  if (!This_is_a_bloc_with_selected_caracter(s)) {
    const std::int32_t k = position_du_caret_dans_la_liste();
    if (k < 0 || k > l.count()) return;
    // A clone is inserted because the list keeps its own item while the argument remains the
    // caller's.
    l.atinsert(k, const_cast<TUn_attrib&>(attribute).Clone());
    return;
  }
  if (!carac(s - 1)) return;
  // The attribute in effect before the selection comes back after it.
  std::unique_ptr<node> avant;
  // Taken before anything is inserted, since the nearest attribute would otherwise be the new one.
  // It is cloned because the original stays where it is.
  for (std::int32_t i = s - 1; i >= 0; --i)
    if (TUn_attrib* a = attrib(i)) {
      avant.reset(a->Clone());
      break;
    }
  // j becomes the first unselected character after the start of the selection, the place where the
  // former formatting resumes. Without such a character the method returns with the list
  // unchanged.
  std::int32_t j = -1;
  for (std::int32_t i = s; i < l.count(); ++i)
    if (Tun_carac* c = carac(i); c && !c->selected) {
      j = i;
      break;
    }
  if (j < 0) return;
  // With A, a, b, c, d and b, c selected, s is 2 and j is 4. Inserting the new attribute N at 2
  // pushes d to 5, hence j + 1 for the restored one: A, a, N, b, c, A, d.
  l.atinsert(s, const_cast<TUn_attrib&>(attribute).Clone());
  if (avant) l.atinsert(j + 1, avant.release());
  // Removes attributes inside the selection, which would override the new one partway. The bounds
  // spare both insertions: in the same example i covers 4 and 3, while N is at 2 and the restored
  // A at 5.
  for (std::int32_t i = j; i >= s + 1; --i)
    if (attrib(i)) l.atdelete(i);
}
