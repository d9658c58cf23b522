/*
 * Turns the undo history of a drawing into timed pictures, plays them in a dialog and writes them
 * out as a film. Creer_liste_d_image reads the steps back, finds one scale that suits them
 * together and draws each into a bitmap; Setupwindow keeps the result in col_image. From then on
 * the list box and col_image run in parallel, line i showing element i, so code that changes the
 * vector refills the list and selects a line again. The list's current line is also the playing
 * position: the preview paints it and the timer moves it on. Exporting reads col_image in its
 * present order and hands equal-sized frames to Ecrire_le_film.
 */
#include "view/my_animation.h"

#include <algorithm>  // min, max, swap
#include <climits>    // INT32_MAX
#include <cmath>      // lround

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/progress_line.h"   // Affiche_une_ligne_de_progression
#include "foundation/trec_pref.h"       // trec_pref
#include "foundation/u_file_select.h"   // Affiche_le_dialogue_d_enregistrement
#include "foundation/wutil_files.h"     // verifier_ext
#include "foundation/wutil_fonts.h"     // Get_MakeDefaultFont, Hauteur_de_la_police
#include "framework/associations.h"     // Ouvrir_avec_de_multiple_programme
#include "framework/help_pages.h"       // Show_horloge_curseur
#include "framework/message_box.h"      // MessageBox
#include "framework/num_edit.h"         // TNumEdit_plus_moins
#include "framework/owner_list_dialogs.h"  // Couleurs_d_une_ligne_de_liste, Focus_d_une_ligne_de_liste
#include "framework/status_line.h"      // Unit_status::Invalidate
#include "io/imporato.h"                // Lire_un_pas_d_annulation
#include "model/col_plan.h"
#include "model/disque_window_base_globals.h"  // zoom_du_rendu, origine_du_rendu
#include "model/document_de_la_fenetre.h"      // Rec_Taille_doc_partage
#include "model/document_export_services.h"    // Nom_du_document
#include "model/trectangle.h"
#include "platform/codecs/avi_writer.h"  // TAviWriter
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/vcl/graphics.h"       // TBitmap
#include "platform/win/controls.h"       // LB_
#include "platform/win/win.h"
#include "view/disque_window.h"
#include "view/my_video.h"               // Ecrire_le_film, Annoncer_l_echec_du_film
#include "view/palette_cachee.h"          // Cacher_la_palette_d_outils

namespace {

constexpr std::int32_t kNomDuDialogue = 1706;  // "D_ANIMATION"
constexpr std::int32_t kAucunObjet = 8228;     // "Aucun objet sélectionné."
constexpr int kListe = 200;
constexpr int kApercu = 100;

// A negative percentage means there is nothing worth showing, so neither the cursor nor the
// progress line is touched for a list of one.
void progression(std::int32_t k, std::int32_t c) {
  const std::int32_t p = Pourcentage_de_progression(k, c);
  if (p < 0) return;
  Show_horloge_curseur(p);
  Affiche_une_ligne_de_progression(p, false, 0, p, 100);
}

// The drawing whole into a new w x h picture at s twips a pixel.
TBitmap* dessiner(tcol_plan& plan, HWND fenetre, COLORREF papier, std::int32_t w, std::int32_t h, double s) {
  HDC ecran = GetDC(fenetre);
  HDC dc = CreateCompatibleDC(ecran);
  HBITMAP bm = CreateCompatibleBitmap(ecran, w, h);
  // When the bitmap cannot be made the drawing is skipped, yet both device contexts are still
  // released below before null is returned.
  if (bm != nullptr) {
    HGDIOBJ ancien = SelectObject(dc, bm);
    {
      // The inner block ends the life of the Graphics object before the bitmap is taken out of dc
      // and dc is deleted; it must not outlive the context it draws on.
      Gdiplus::Graphics g(dc);
      g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
      Gdiplus::SolidBrush brosse(Gdiplus::Color(255, GetRValue(papier), GetGValue(papier), GetBValue(papier)));
      // The fill starts one pixel outside the picture and ends one pixel beyond it, so its
      // smoothed edge falls outside and the border pixels get the full paper colour.
      g.FillRectangle(&brosse, -1, -1, w + 2, h + 2);
      // The scale and origin of the rendering are globals shared with other drawing code. They are
      // saved here and put back after the catch, so a shape that throws cannot leave the drawing
      // window with the animation's scale.
      const double zoom_avant = zoom_du_rendu;
      const TPoint origine_avant = origine_du_rendu;
      zoom_du_rendu = s;
      origine_du_rendu = TPoint{0, 0};
      // The clip is in drawing units, not pixels: 400 pixels at 20 twips a pixel give a right edge
      // of 8000.
      TRect clip{0, 0, std::int32_t(w * s), std::int32_t(h * s)};
      try {
        plan.rozo(nullptr, dc, &g, &clip, float(s), nullptr);
      } catch (...) {
        // A failing shape leaves the picture as drawn so far.
        Signaler_l_echec("Dessin d'une image de l'animation");
      }
      zoom_du_rendu = zoom_avant;
      origine_du_rendu = origine_avant;
    }
    // A bitmap can be selected into only one device context at a time, so it has to leave this one
    // before it is handed over and later selected for the preview or the export.
    SelectObject(dc, ancien);
  }
  DeleteDC(dc);
  ReleaseDC(fenetre, ecran);
  if (bm == nullptr) return nullptr;
  auto* b = new TBitmap;
  b->SetHandle(bm);
  b->SetPixelFormat(pf24bit);
  return b;
}

}  // namespace

// Multiplying before dividing keeps the integer steps: for c = 5, k = 0 to 4 gives 0, 25, 50, 75,
// 100. The divisor is c - 1 so that the last step reaches 100.
std::int32_t Pourcentage_de_progression(std::int32_t k, std::int32_t c) { return c > 1 ? k * 100 / (c - 1) : -1; }

// The product is taken in 64 bits because seconds times 1000 could pass the 32-bit range. The
// quotient is cut, not rounded: 60 seconds over 7 events give 8571 ms each, 3 ms short of the
// minute in total.
std::int32_t Duree_par_evenement(std::int32_t secondes, std::int32_t evenements) {
  return evenements > 0 ? std::int32_t(std::int64_t(secondes) * 1000 / evenements) : 0;
}

// Works in two passes, since the common scale is known only once the frames of the steps have been
// joined. The plans read in the first pass therefore stay in memory until the second has drawn
// them. Without a history or with an empty size it returns an empty list before the wait cursor is
// set.
std::vector<T_evenement> Creer_liste_d_image(tcol_plan& plan, HWND fenetre, COLORREF papier, std::int32_t largeur,
                                            std::int32_t hauteur) {
  std::vector<T_evenement> evenements;
  if (!plan.annuler_liste || largeur <= 0 || hauteur <= 0) return evenements;
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const Tannuler_list& liste = *plan.annuler_liste;
  const std::int32_t c = liste.count();
  // The box starts inside out so that the first frame found replaces all four sides. If none is
  // found, right and bottom stay negative, which the test after the loop recognises.
  TRect B{INT32_MAX, INT32_MAX, -INT32_MAX, -INT32_MAX};
  // The steps are read from memory with the reader of the undo command:
  // no temporary file beside the program.
  std::vector<std::pair<std::unique_ptr<tcol_plan>, std::string>> lus;
  for (std::int32_t k = 0; k < c; ++k) {
    progression(k, c);
    Tannuler_object* pas = liste.at(k);
    // Null and unreadable steps are passed over, so the result can be shorter than the history and
    // an event's index is not an undo index.
    if (pas == nullptr) continue;
    auto d = std::make_unique<tcol_plan>();
    if (!Lire_un_pas_d_annulation(*pas, d.get())) continue;
    bool trouve = false;
    d->cherche_le_cadre_de_tout_les_cadres(trouve);
    // A step without a frame does not widen the box, but it is still kept and gets its own
    // picture.
    if (trouve) {
      const TRect& r = d->rect_select->rect;
      B.left = std::min(B.left, r.left), B.top = std::min(B.top, r.top);
      B.right = std::max(B.right, r.right), B.bottom = std::max(B.bottom, r.bottom);
    }
    // The label travels with its plan, so a skipped step cannot shift the names against the
    // pictures.
    lus.emplace_back(std::move(d), pas->ce_nom_de_l_element_annuler);
  }
  // No frame: the size of a PAL picture at 100 % (15 twips a pixel).
  if (B.right <= 0 || B.bottom <= 0) B.right = 720 * 15, B.bottom = 576 * 15;
  // The pictures take the frame's proportions within the preview: the
  // preview's width (a multiple of 8) when the frame is wide enough, else
  // the width that its height allows.
  largeur = std::max<std::int32_t>(8, largeur / 8 * 8);
  // The proportions count from 0,0, where dessiner puts the origin, so blank space left of and
  // above the shapes stays in the picture. Example: a box of 10800 x 8640 gives a = 1.25. In a
  // preview of 400 x 300 the full width would need 320 rows, too many, so the width becomes 375
  // cut to 368 and the height 294.
  const double a = double(B.right) / B.bottom;
  if (std::lround(largeur / a) > hauteur)
    largeur = std::max<std::int32_t>(8, std::int32_t(hauteur * a) / 8 * 8);
  hauteur = std::max<std::int32_t>(1, std::min<std::int32_t>(std::int32_t(std::lround(largeur / a)), hauteur));
  // Twips a pixel at that size, unrounded and the larger of the two ways, so
  // the frame of all steps fits the picture both across and down: a rounded
  // down or smaller quotient paints the drawing too large and cuts it. The
  // frame's far edges land on the last column and row (a coordinate paints
  // at its rounded quotient), so the outlines along them are seen.
  const double s = std::max(double(B.right) / std::max(1, largeur - 1), double(B.bottom) / std::max(1, hauteur - 1));
  for (std::size_t m = 0; m < lus.size(); ++m) {
    progression(std::int32_t(m), std::int32_t(lus.size()));
    T_evenement e;
    e.my_event_name = lus[m].second;
    e.my_event_bitmap.reset(dessiner(*lus[m].first, fenetre, papier, largeur, hauteur, s));
    // An event whose picture could not be made is dropped, so those returned here do have one.
    if (e.my_event_bitmap != nullptr) evenements.push_back(std::move(e));
  }
  Unit_status::Invalidate();
  SetCursor(avant);
  return evenements;
}

// The first event decides the frame size, hence the early refusal when it has no picture.
// Durations of 200, 500 and 100 ms give a film running at 100 ms a frame throughout; the longer
// ones are not made up by repeated frames.
bool Exporter_les_evenements(const std::vector<T_evenement>& evenements, const std::string& fichier, HWND fenetre,
                             bool& trop_grand) {
  trop_grand = false;
  if (evenements.empty() || evenements.front().my_event_bitmap == nullptr) return false;
  const std::int32_t W = evenements.front().my_event_bitmap->Width(), H = evenements.front().my_event_bitmap->Height();
  std::int32_t plus_court = INT32_MAX;
  std::vector<std::unique_ptr<TBitmap>> images;
  const std::int32_t n = std::int32_t(evenements.size());
  for (std::int32_t k = 0; k < n; ++k) {
    const T_evenement& e = evenements[std::size_t(k)];
    progression(k, n);
    plus_court = std::min(plus_court, e.my_time_to_elapse);
    // A frame is added even for an event without a picture, which keeps the number of frames equal
    // to the number of events.
    auto image = std::make_unique<TBitmap>(W, H);
    image->SetPixelFormat(pf24bit);
    if (e.my_event_bitmap != nullptr) {
      HDC d = CreateCompatibleDC(nullptr), s = CreateCompatibleDC(nullptr);
      HGDIOBJ a = SelectObject(d, image->Handle()), b = SelectObject(s, e.my_event_bitmap->Handle());
      BitBlt(d, 0, 0, W, H, s, 0, 0, SRCCOPY);
      SelectObject(d, a), SelectObject(s, b);
      DeleteDC(d), DeleteDC(s);
    }
    images.push_back(std::move(image));
  }
  return Ecrire_le_film(fichier, images, plus_court, fenetre, trop_grand);
}

// ---- the dialog -----------------------------------------------------------------------------

T_Show_Image::T_Show_Image(T_Animation_dialogue* dialogue) : TCadre_button(dialogue, kApercu, 0), dialogue_(dialogue) {}

// The face is painted first, so a return for no selection (-1), an index past the end or a missing
// picture still leaves a painted control.
void T_Show_Image::Sous_Paint(HDC dc) {
  Paint_rect(dc);
  const std::int32_t i = dialogue_->Selection();
  if (i < 0 || i >= std::int32_t(dialogue_->col_image.size())) return;
  TBitmap* b = dialogue_->col_image[std::size_t(i)].my_event_bitmap.get();
  if (b == nullptr) return;
  // The preview is the picture and the room of its frame, 8 pixels right of
  // and below it: that room is paper too, not the button's face.
  RECT c{};
  GetClientRect(hwindow, &c);
  HBRUSH papier = CreateSolidBrush(Rec_Taille_doc_partage.couleur);
  FillRect(dc, &c, papier);
  DeleteObject(papier);
  HDC s = CreateCompatibleDC(dc);
  HGDIOBJ a = SelectObject(s, b->Handle());
  BitBlt(dc, 0, 0, b->Width(), b->Height(), s, 0, 0, SRCCOPY);
  SelectObject(s, a);
  DeleteDC(s);
}

T_Animation_dialogue::T_Animation_dialogue(TWinbase* owner, TDisque_window* fenetre)
    : ThelpDialog(owner, kNomDuDialogue, 1145), fenetre_(fenetre) {
  Image_Show = new T_Show_Image(this);
  edit_temporisation = new TNumEdit_plus_moins(this, 601, 4, 1, 9999, 0);
  edit_nombre_de_seconde = new TNumEdit_plus_moins(this, 602, 4, 1, 9999, 0);
  // The palette would stand over the preview while the steps play.
  old_show_outil = Cacher_la_palette_d_outils(fenetre);
}

// Undoes the constructor's hiding of the palette with the state saved there, whichever way the
// dialog was closed.
T_Animation_dialogue::~T_Animation_dialogue() { Remontrer_la_palette_d_outils(fenetre_, old_show_outil); }

// Windows may ask for the line height before the dialog's initialisation message, so this relies
// on the font alone and on nothing that Setupwindow prepares.
void T_Animation_dialogue::WMMEASUREITEM(TMessage& msg) {
  auto* mesure = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam);
  if (mesure == nullptr) return;
  mesure->itemHeight = static_cast<UINT>(Hauteur_de_la_police(nullptr, Get_MakeDefaultFont(14)) + 3);
  msg.Result = 1;
}

void T_Animation_dialogue::set_text_color(DRAWITEMSTRUCT& item) { Couleurs_d_une_ligne_de_liste(item); }

void T_Animation_dialogue::Rozo_item(DRAWITEMSTRUCT& item) {
  // itemID is unsigned: an empty list asks for item -1, which arrives as the largest value and is
  // turned away by this same comparison.
  if (item.itemID >= col_image.size()) return;
  const T_evenement& e = col_image[item.itemID];
  RECT r = item.rcItem;
  // This call paints the background of the whole line, so it must come first. The duration is then
  // written without ETO_OPAQUE, which would wipe out the name.
  ExtTextOutA(item.hDC, r.left + 18, r.top + 1, ETO_CLIPPED | ETO_OPAQUE, &r, e.my_event_name.c_str(),
              UINT(e.my_event_name.size()), nullptr);
  const std::string duree = std::to_string(e.my_time_to_elapse) + " ms";
  ExtTextOutA(item.hDC, r.right - 45, r.top + 1, ETO_CLIPPED, &r, duree.c_str(), UINT(duree.size()), nullptr);
}

void T_Animation_dialogue::rozo_focus(DRAWITEMSTRUCT& item) { Focus_d_une_ligne_de_liste(item); }

void T_Animation_dialogue::WMDRAWITEM(TMessage& msg) {
  auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(msg.LParam);
  if (item == nullptr || item->hDC == nullptr || item->CtlID != kListe) {
    ThelpDialog::WMDRAWITEM(msg);
    return;
  }
  const int niveau = SaveDC(item->hDC);
  HFONT police = Get_MakeDefaultFont(14);
  HGDIOBJ ancienne = SelectObject(item->hDC, police);
  // When only the focus changes, the text is left alone and just the focus mark is handled.
  if (item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
    set_text_color(*item);
    Rozo_item(*item);
  }
  rozo_focus(*item);
  // The old font goes back first, because a font still selected into a device context must not be
  // deleted. RestoreDC then undoes the colours set for this line.
  SelectObject(item->hDC, ancienne);
  DeleteObject(police);
  RestoreDC(item->hDC, niveau);
  msg.Result = 1;
}

// Gives -1 (LB_ERR) when no line is selected; callers check the range before indexing col_image.
std::int32_t T_Animation_dialogue::Selection() {
  return std::int32_t(SendDlgItemMessageA(hwindow, kListe, LB_GETCURSEL, 0, 0));
}

// An index of -1 clears the selection. LB_SETCURSEL sends no selection notice to the dialog, so
// callers refresh the preview themselves.
void T_Animation_dialogue::Selectionner(std::int32_t i) { SendDlgItemMessageA(hwindow, kListe, LB_SETCURSEL, WPARAM(i), 0); }

// Emptying the list also loses the selection, so callers read the index beforehand and select
// again afterwards.
void T_Animation_dialogue::Fill_liste_box() {
  SendDlgItemMessageA(hwindow, kListe, LB_RESETCONTENT, 0, 0);
  for (const T_evenement& e : col_image) {
    const std::string ligne = e.my_event_name + "   " + std::to_string(e.my_time_to_elapse) + " ms";
    SendDlgItemMessageA(hwindow, kListe, LB_ADDSTRING, 0, LPARAM(ligne.c_str()));
  }
}

void T_Animation_dialogue::Setupwindow() {
  ThelpDialog::Setupwindow();
  edit_nombre_de_seconde->Set_num_value(60, false, 0);
  edit_temporisation->Set_num_value(200, false, 0);
  RECT r{};
  HWND apercu = GetDlgItem(hwindow, kApercu);
  if (apercu != nullptr) GetClientRect(apercu, &r);
  // If the preview control is absent the rectangle stays zero and both sizes fall back to 8. A
  // width of 413 becomes 408.
  const std::int32_t w = std::max<std::int32_t>(8, (r.right - r.left) / 8 * 8), h = std::max<std::int32_t>(8, r.bottom - r.top);
  if (fenetre_ != nullptr && fenetre_->wmsg.col_dessin != nullptr)
    col_image = Creer_liste_d_image(*fenetre_->wmsg.col_dessin, hwindow, Rec_Taille_doc_partage.couleur, w, h);
  // The preview takes the pictures' size, with room for its frame.
  if (apercu != nullptr && !col_image.empty() && col_image.front().my_event_bitmap != nullptr)
    MoveWindow(apercu, 8, 8, col_image.front().my_event_bitmap->Width() + 8,
               col_image.front().my_event_bitmap->Height() + 8, TRUE);
  Fill_liste_box();
  Selectionner(0);
  Montrer();
  // Command 0 matches no case in WMCOMMAND but still runs its last lines, so the buttons get their
  // first state once this set-up has returned.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
}

void T_Animation_dialogue::Montrer() {
  // The picture is painted by the preview itself, so it stays after the
  // dialog is covered and uncovered.
  if (HWND apercu = GetDlgItem(hwindow, kApercu)) {
    InvalidateRect(apercu, nullptr, FALSE);
    // Paints at once instead of waiting for the message queue to empty, so the picture follows the
    // selection during playback.
    UpdateWindow(apercu);
  }
}

void T_Animation_dialogue::Mettre_a_jour() {
  const std::int32_t i = Selection(), n = std::int32_t(col_image.size());
  auto montrer = [&](int id, bool v) { ShowWindow(GetDlgItem(hwindow, id), v ? SW_SHOW : SW_HIDE); };
  montrer(500, !is_timer_enabled);
  montrer(501, is_timer_enabled);
  const bool ligne = i >= 0 && i < n;
  for (int id : {503, 504, 505}) montrer(id, ligne);
  Enable_win_item(504, ligne && i > 0 ? -1 : 0);
  Enable_win_item(505, ligne && i < n - 1 ? -1 : 0);
  Enable_win_item(700, is_timer_enabled ? 0 : -1);
  Enable_win_item(IDCANCEL, is_timer_enabled ? 0 : -1);
}

void T_Animation_dialogue::WMCOMMAND(TMessage& msg) {
  const int id = LOWORD(msg.WParam);
  // The timer is stopped before the base class handles the closing command, while the window still
  // exists. The return further down then keeps the rest from using controls of a closed dialog.
  if ((id == IDCANCEL || id == IDOK) && is_timer_enabled) Kill_timer(kTimer), is_timer_enabled = false;
  ThelpDialog::WMCOMMAND(msg);
  if (id == IDOK || id == IDCANCEL || hwindow == nullptr) return;
  const std::int32_t n = std::int32_t(col_image.size());
  std::int32_t i = Selection();
  switch (id) {
    case kListe:
      Montrer();
      break;
    case 500:
      if (n == 0) {
        MessageBeep(0);
        break;
      }
      if (i < 0) Selectionner(i = 0);
      // The flag follows the result of Set_Timer, so the buttons do not show playback when no
      // timer could be started.
      is_timer_enabled = Set_Timer(kTimer, UINT(col_image[std::size_t(i)].my_time_to_elapse)) != 0;
      break;
    case 501:
      if (is_timer_enabled) Kill_timer(kTimer), is_timer_enabled = false;
      break;
    case 503:
      if (i >= 0 && i < n) {
        col_image.erase(col_image.begin() + i);
        Fill_liste_box();
        // The next event takes the deleted one's place, or the previous one if the last was
        // deleted: with 5 events, deleting index 4 selects 3. Deleting the only event gives min(0,
        // -1) = -1, no selection.
        Selectionner(std::min(i, std::int32_t(col_image.size()) - 1));
      }
      break;
    case 504:
    case 505: {
      // 504 moves the event one line up and 505 one line down. The selection goes with it to j, so
      // repeated clicks carry the same event further.
      const std::int32_t j = id == 504 ? i - 1 : i + 1;
      if (i >= 0 && i < n && j >= 0 && j < n) {
        std::swap(col_image[std::size_t(i)], col_image[std::size_t(j)]);
        Fill_liste_box();
        Selectionner(j);
      }
      break;
    }
    case 600:
      if (i >= 0 && i < n) col_image[std::size_t(i)].my_time_to_elapse = edit_temporisation->Get_num_value();
      Fill_liste_box();
      Selectionner(i);
      break;
    case 610:
      for (T_evenement& e : col_image) e.my_time_to_elapse = edit_temporisation->Get_num_value();
      Fill_liste_box();
      Selectionner(i);
      break;
    case 620:
      // Only fills in the duration field, for example 200 ms for 60 seconds over 300 events. The
      // events change when command 600 or 610 applies that value.
      if (n > 0) edit_temporisation->Set_num_value(Duree_par_evenement(edit_nombre_de_seconde->Get_num_value(), n), false, 0);
      break;
    case 700:
      Exporter_cette_animation_en_avi();
      break;
    default:
      break;
  }
  if (id != kListe) Montrer();  // the selected line may have moved
  Mettre_a_jour();
}

// The modulo takes playback from the last event back to the first, and a lost selection (-1) also
// leads to 0. The test for an empty list comes first because the modulo would otherwise divide by
// zero.
void T_Animation_dialogue::WMtimer(TMessage& msg) {
  if (msg.WParam != kTimer || col_image.empty()) return;
  const std::int32_t i = (Selection() + 1) % std::int32_t(col_image.size());
  Selectionner(i);
  Montrer();
  // The timer is set anew at each step because each event has its own duration: the picture just
  // shown stays for its own time, not that of the one before.
  Kill_timer(kTimer);
  Set_Timer(kTimer, UINT(col_image[std::size_t(i)].my_time_to_elapse));
}

void T_Animation_dialogue::Exporter_cette_animation_en_avi() {
  std::string propose = Nom_du_document;
  const std::string::size_type p = propose.find_last_of("\\/");
  if (p != std::string::npos) propose = propose.substr(p + 1);
  verifier_ext(propose, ".avi");
  char tampon[kTailleNomEnregistrement] = {};
  // string::copy adds no terminator; the zeroed buffer and the byte held back at its end supply
  // it.
  propose.copy(tampon, sizeof tampon - 1);
  // The zeros are added as single characters because a literal converted to a string would stop at
  // its first zero. The dialog expects pairs of label and pattern, with an extra zero to end the
  // list.
  const std::string filtre =
      std::string("Fichiers vidéo *.avi") + '\0' + "*.avi" + '\0' + "Tous les fichiers *.*" + '\0' + "*.*" + '\0' + '\0';
  const std::string dossier = TDisque_window_base::Lecture_du_chemin("avi");
  if (!Affiche_le_dialogue_d_enregistrement(hwindow, tampon, dossier.c_str(), filtre.c_str(), "avi",
                                            "Enregistrer un fichier d'animation Avi"))
    return;
  if (col_image.empty()) {
    MessageBox(hwindow, kAucunObjet, MB_OK | MB_ICONERROR);
    return;
  }
  const std::string nom = tampon;
  TDisque_window_base::Enregistrer_ce_chemin("avi", nom);
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  bool trop_grand = false;
  const bool ok = Exporter_les_evenements(col_image, nom, hwindow, trop_grand);
  SetCursor(avant);
  if (!ok)
    Annoncer_l_echec_du_film(hwindow, trop_grand);
  else
    Ouvrir_avec_de_multiple_programme(hwindow, ".avi", nom, -1, -1);
}

void Exporter_undo_like_a_video(TDisque_window& fenetre) {
  if (fenetre.is_aide_context(1145)) return;
  // The dialog lives on the stack for the length of the modal run; leaving the function destroys
  // it and brings the palette back.
  T_Animation_dialogue d(&fenetre, &fenetre);
  d.Execdialog(fenetre.hwindow);
}
