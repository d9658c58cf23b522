// The special paste (271): the dialog that lists what the clipboard holds,
// then the chosen form pasted. The program's own drawing goes in at the
// paste offset or over the drawing ("Superposé"); text goes in as a block,
// as stroke-font texts or as system-typeface lines, as the typography
// question answers.
#include <algorithm>  // max, min
#include <memory>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"      // Tforme_TBitMap
#include "foundation/uregedit.h"      // RegGetPrivateProfileInt
#include "framework/status_line.h"    // Unit_status
#include "io/unit_coller_special.h"   // T_dialogue_coller_special
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/view_mapping.h"       // map_mode
#include "model/tforme_textes.h"      // tforme_text, tforme_ligne, TForme_bloc_de_true_type
#include "platform/gdi/gdi.h"
#include "platform/vcl/encoding.h"  // utf8_to_cp1252
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/win/clipboard.h"
#include "platform/win/win.h"
#include "view/commandes_installees.h"  // question_de_la_typographie_du_collage
#include "view/coller_special.h"
#include "view/disque_window.h"
#include "view/outil_texte.h"  // Signaler_les_caracteres_hors_ansi

namespace {

constexpr std::int32_t kUndoColler = 9011;         // "Coller"
constexpr std::int32_t kUndoCollerUnTexte = 1538;  // "Coller un texte"
// Where a pasted text starts from the view's top left corner, in pixels.
constexpr std::int32_t kDecalage = 40;
// A stroke-font text holds one line of at most 255 characters.
constexpr std::size_t kLongueurDUnTexte = 255;

// The clipboard's text, "" when it holds none.
std::string texte_du_presse_papier(HWND fenetre) {
  std::string t;
  if (!OpenClipboard(fenetre)) return t;
  if (IsClipboardFormatAvailable(CF_TEXT)) {
    HANDLE donnees = GetClipboardData(CF_TEXT);
    const char* p = donnees != nullptr ? static_cast<const char*>(GlobalLock(HGLOBAL(donnees))) : nullptr;
    if (p != nullptr) {
      t = p;
      GlobalUnlock(HGLOBAL(donnees));
    }
  }
  CloseClipboard();
  return t;
}

// The lines of a text, without their end of line; empty lines stay.
std::vector<std::string> lignes_de(const std::string& t) {
  std::vector<std::string> v;
  std::string l;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '\r' || t[i] == '\n') {
      v.push_back(l);
      l.clear();
      if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
    } else {
      l += t[i];
    }
  }
  if (!l.empty()) v.push_back(l);
  return v;
}

// The clipboard's picture, copied; nil when it offers none.
std::unique_ptr<TBitmap> image_du_presse_papier(HWND fenetre) {
  std::unique_ptr<TBitmap> image;
  if (!OpenClipboard(fenetre)) return image;
  // The clipboard gives a device-independent bitmap as a bitmap handle too.
  if (IsClipboardFormatAvailable(CF_DIB))
    if (HANDLE h = GetClipboardData(CF_BITMAP)) {
      TBitmap pretee;
      pretee.SetHandle(static_cast<HBITMAP>(h));
      image = std::make_unique<TBitmap>();
      image->Assign(&pretee);
      pretee.ReleaseHandle();  // the clipboard keeps its own
    }
  CloseClipboard();
  if (image != nullptr && (image->Width() <= 0 || image->Height() <= 0)) image.reset();
  return image;
}

}  // namespace

TPoint Point_du_collage(TDisque_window& w) {
  HDC dc = GetDC(w.hwindow);
  map_mode(dc, client, w.wmsg.origine, w.wmsg.zoom_coef);
  POINT p{kDecalage, kDecalage};
  DPtoLP(dc, &p, 1);
  ReleaseDC(w.hwindow, dc);
  return TPoint{p.x, p.y};
}

void Coller_special(TDisque_window& w) {
  TCalque* c = w.calque_actif();
  if (c == nullptr) return;
  std::string format;
  bool superpose = false;
  {
    T_dialogue_coller_special d(&w);
    if (d.Execdialog(w.hwindow) != IDOK) return;
    format = Texte_du_format_coller_special;
    superpose = Coller_special_superpose;
  }
  if (format == "Format Texte") {
    coller_special_format_texte(w, true);
  } else if (format == "Format Zorid-Rozo") {
    if (!c->coller(superpose ? TdColler_derodez_superposer : TdColler_derodez, w.hwindow, w.hwindow, w.wmsg.zoom_coef,
                   w.wmsg.origine, false, 0))
      return;
    w.Redraw(kUndoColler);
  } else if (format.rfind("Format Image Bitmap Dib", 0) == 0) {
    coller_special_format_Device_independant_bitmap(w);
  } else if (!format.empty()) {
    // File names are not pasted into the drawing by this command: say so
    // rather than do nothing.
    Unit_status::Show_a_message_court("Ce format ne peut pas être collé dans le dessin : " + format, 255, 0);
  }
}

bool coller_special_format_Device_independant_bitmap(TDisque_window& w) {
  TCalque* c = w.calque_actif();
  if (c == nullptr) return false;
  std::unique_ptr<TBitmap> image = image_du_presse_papier(w.hwindow);
  if (image == nullptr) {
    Unit_status::Show_a_message_court("Le presse-papier ne contient pas d'image.", 255, 0);
    return false;
  }
  // The picture's corners where the view shows them at one pixel a pixel,
  // from the paste place.
  POINT coins[2] = {{kDecalage, kDecalage}, {kDecalage + image->Width(), kDecalage + image->Height()}};
  HDC dc = GetDC(w.hwindow);
  map_mode(dc, client, w.wmsg.origine, w.wmsg.zoom_coef);
  DPtoLP(dc, coins, 2);
  ReleaseDC(w.hwindow, dc);
  const std::int32_t gauche = std::min(coins[0].x, coins[1].x), droite = std::max(coins[0].x, coins[1].x);
  const std::int32_t haut = std::min(coins[0].y, coins[1].y), bas = std::max(coins[0].y, coins[1].y);
  auto* f = new Tforme_TBitMap(gauche, haut, std::max(droite, gauche + 1), std::max(bas, haut + 1), image.release(), 0,
                               "", 12, "Arial", 0, "");
  c->vide_selection();
  c->metalist::insert(f);
  c->addindex(c->count() - 1);
  c->sel_calcul();
  w.Redraw(kUndoColler);
  return true;
}

bool coller_special_format_texte(TDisque_window& w, bool demander) {
  TCalque* c = w.calque_actif();
  if (c == nullptr) return false;
  // Into the one selected text block, at its caret: nothing to ask.
  if (c->count_sel() == 1 && dynamic_cast<TForme_bloc_de_true_type*>(c->last_selection()) != nullptr) {
    w.inserer_le_presse_papier_dans_le_cadre_selectionner();
    return true;
  }
  const std::string texte = texte_du_presse_papier(w.hwindow);
  if (texte.empty()) {
    Unit_status::Show_a_message_court("Le presse-papier ne contient pas de texte.", 255, 0);
    return false;
  }
  Signaler_les_caracteres_hors_ansi(texte);
  Typographie_du_collage choix = Typographie_du_collage::systeme;
  if (demander && question_de_la_typographie_du_collage) {
    choix = question_de_la_typographie_du_collage(w);
    if (choix == Typographie_du_collage::annulee) return false;
  }
  const TPoint o = Point_du_collage(w);
  std::vector<TForme*> nouveaux;
  if (choix == Typographie_du_collage::bloc) {
    // A block as wide as a column of text, as tall as its lines ask.
    const std::int32_t lignes = std::int32_t(lignes_de(texte).size());
    auto* b = new TForme_bloc_de_true_type(o.x, o.y, o.x + 10080, o.y + std::max(1, lignes) * 360 + 720);
    // The clipboard's text is UTF-8, a block holds Windows-1252 bytes.
    std::string octets;
    for (char ch : platform::vcl::utf8_to_cp1252(texte))
      if (ch != '\r') octets += ch;
    b->Lecture_de_ce_texte(octets);
    nouveaux.push_back(b);
  } else {
    const bool propre = choix == Typographie_du_collage::propre;
    const std::int32_t taille = RegGetPrivateProfileInt("Zizire 15", "Size texte true type", 20);
    const COLORREF couleur = COLORREF(RegGetPrivateProfileInt("Zizire 15", "Couleur Typographie", 0));
    std::int32_t y = o.y;
    for (const std::string& l : lignes_de(texte)) {
      if (l.empty()) {
        y += 300;  // an empty line leaves its space
        continue;
      }
      TForme* f = nullptr;
      if (propre) {
        auto* t = new tforme_text(o.x, y);
        // Cut on a character boundary: the text is UTF-8.
        std::size_t n = std::min(l.size(), kLongueurDUnTexte);
        while (n > 0 && n < l.size() && (static_cast<unsigned char>(l[n]) & 0xC0) == 0x80) --n;
        t->af.raf.texte = l.substr(0, n);
        t->calcul();
        f = t;
      } else {
        auto* t = new tforme_ligne(o.x, y, 0, l, "Arial", taille, false, false, false, false, couleur);
        t->calcul();
        f = t;
      }
      const std::int32_t h = f->rect.bottom - f->rect.top;
      y += std::max<std::int32_t>(h, 240) + 60;
      nouveaux.push_back(f);
    }
  }
  if (nouveaux.empty()) return false;
  c->vide_selection();
  for (TForme* f : nouveaux) {
    c->metalist::insert(f);
    c->addindex(c->count() - 1);
  }
  c->sel_calcul();
  w.Redraw(kUndoCollerUnTexte);
  return true;
}
