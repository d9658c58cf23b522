// The usage analysis dialog.
#include "files/analyse_traces.h"
#include "foundation/echec_signale.h"  // Signaler_l_echec, Afficher_un_echec

#include <algorithm>
#include <cmath>
#include <memory>

#include "files/d_tracelog.h"               // the reading rules
#include "files/images_a_revoir.h"          // Charger_une_image
#include "files/visualisation_traces.h"     // Tvisualisation_Window
#include "foundation/trace_log.h"           // the log folder
#include "foundation/trec_pref.h"
#include "foundation/u_two_trans.h"         // Affiche_une_ligne_de_progression
#include "foundation/unity.h"               // Convertir_ce_numerique_en_string_separer_par_des_points
#include "foundation/wutil.h"               // GetTickCount
#include "foundation/wutil_clipboard.h"     // Copier_dans_le_presse_papier...
#include "foundation/wutil_files.h"         // file_existe, file_size
#include "foundation/wutil_fonts.h"
#include "framework/associations.h"         // Ouvrir_avec_de_multiple_programme
#include "framework/status_line.h"
#include "io/ouvrir_un_dessin.h"  // Lire_un_dessin
#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/guides.h"
#include "platform/gdi/gdi.h"
#include "platform/system/paths.h"
#include "platform/system/process.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"  // DecodeDate
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"  // MapDialogRect
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "view/disque_window_fwd.h"  // Disque_window
#include "view/disque_window_ouvrir.h"      // Lecture_du_fichier
#include "foundation/contient.h"  // contient
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {

constexpr std::int32_t kNomDuDialogue = 1945;
constexpr std::int32_t kAide = 111;
constexpr int kNombre = 1000, kDuree = 1001, kListe = 1002, kVisualisation = 1003, kApercu = 1004, kTaille = 1005,
              kExplorer = 1006, kOuverts = 1007, kDebut = 1008, kFin = 1009, kLectures = 1010, kOuvrir = 100,
              kFichierImage = 103, kStatistiques = 104, kCopier = 105;

// The path is put in lower case first, so "PHOTO.JPG" passes as TTYPE_JPG. TTYPE_Ato and TTYPE_All
// fall to the default and accept every path: for them the marker searched for in the log line has
// already made the choice.
bool accepte(Ttype_ato_jpeg genre, const std::string& chemin) {
  const std::string b = LowerCase(chemin);
  switch (genre) {
    case TTYPE_JPG: return a_l_extension(b, ".jpg") || a_l_extension(b, ".jpeg");
    case TTYPE_BMP: return a_l_extension(b, ".bmp");
    case TTYPE_PNG: return a_l_extension(b, ".png");
    case TTYPE_GIF: return a_l_extension(b, ".gif");
    case TTYPE_TGA: return a_l_extension(b, ".tga");
    default: return true;
  }
}

// The formatter receives a 32-bit number, so larger values are capped before the cast: 3000000000
// is shown as 2147483647 instead of wrapping to a negative number.
std::string groupe(std::int64_t v) {
  return Convertir_ce_numerique_en_string_separer_par_des_points(std::int32_t(std::min<std::int64_t>(v, 2147483647)), true);
}

}  // namespace

// Compares bytes, so capitals come before small letters. This is the same order as the one
// lower_bound uses in Analyser_les_traces. The result of compare is reduced to -1, 0 or 1.
int Sort_by_filename(void* a, void* b) {
  const int c = static_cast<Trecord_nom_de_fichier*>(a)->nom_du_fichier.compare(static_cast<Trecord_nom_de_fichier*>(b)->nom_du_fichier);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Hours, minutes and seconds without padding, and hours that run past a day: 3725 gives "1:2:5"
// and 90000 gives "25:0:0".
std::string Duree_sans_zero(std::int64_t s) {
  return std::to_string(s / 3600) + ":" + std::to_string(s % 3600 / 60) + ":" + std::to_string(s % 60);
}

// Goes once through the journal files and gathers the period covered, the time of use, the number
// of readings and the distinct files written or exported that still exist. genre picks the marker
// looked for in the lines and, for the picture kinds, the extension kept. Counts and time of use
// do not depend on genre.
TAnalyse_des_traces Analyser_les_traces(Ttype_ato_jpeg genre) {
  TAnalyse_des_traces r;
  const std::vector<std::string> jours = Fichiers_du_journal();
  const std::string dossier = obtenir_le_dossier_des_traces_logiques();
  const std::int32_t n = std::int32_t(jours.size());
  r.fichiers_du_journal = n;
  std::vector<std::string> vus;  // sorted, for the distinct test
  std::int32_t k = 0;
  std::vector<std::string> lignes;
  const char* marque = genre == TTYPE_Ato ? "Ecriture - " : "Exporter - ";
  for (const std::string& j : jours) {
    ++k;
    // Reports on files 1, 11, 21 and so on; with 50 files the second report is 11 * 100 / 50 = 22
    // percent. n cannot be zero inside this loop.
    if (trec_pref.bool_check_afficher_la_progression && k % 10 == 1) Affiche_une_ligne_de_progression(k * 100 / n, false, 0, 0, 0);
    if (j.size() >= 10) {
      // The day is cut from fixed places in the file name: "2021-03-07" becomes "07/03/2021". The
      // first file sets premier_jour and each later one overwrites dernier_jour, so the result
      // depends on Fichiers_du_journal listing the days in order.
      const std::string jour = j.substr(8, 2) + "/" + j.substr(5, 2) + "/" + j.substr(0, 4);
      (k == 1 ? r.premier_jour : r.dernier_jour) = jour;
    }
    if (!Lignes_du_journal(dossier + "/" + j, lignes)) continue;
    // Start again for each file: a session with no closing line in the same file adds nothing to
    // the total.
    std::int32_t debut = 0;
    bool ouvert = false;
    for (const std::string& l : lignes) {
      if (contient(l, "Lecture")) ++r.lectures;
      bool ok = false;
      if (contient(l, "Initialisation")) {
        const std::int32_t s = Quelle_heure_seconde(l, ok);
        if (ok) {
          // A second start before any close replaces the first, so the time counts from the latest
          // start.
          debut = s;
          ouvert = true;
        }
      } else if (contient(l, "Clôture")) {
        const std::int32_t s = Quelle_heure_seconde(l, ok);
        // A close counts only after a start, and ouvert is then cleared so that a second close
        // cannot add the same session again. A start at 32400 and a close at 36000 add 3600
        // seconds.
        if (ok && ouvert) {
          r.secondes += s - debut;
          ouvert = false;
        }
      }
      // The path is the text between the marker and the next " - ": "Ecriture - c:\dessins\a.ato -
      // ..." yields "C:\dessins\a.ato". A line without the marker or without the closing separator
      // is passed over.
      const std::size_t m = l.find(marque);
      if (m == std::string::npos) continue;
      std::string chemin = l.substr(m + std::string(marque).size());
      const std::size_t fin = chemin.find(" - ");
      if (fin == std::string::npos || fin == 0) continue;
      chemin.resize(fin);
      // The first letter is raised so that the same path logged with "c:" and with "C:" counts
      // once. The fin == 0 test above guarantees that there is a first character.
      chemin[0] = char(std::toupper(static_cast<unsigned char>(chemin[0])));
      if (!accepte(genre, chemin)) continue;
      // One search serves both the duplicate test and the insertion: place is where chemin
      // belongs, which keeps vus sorted. Duplicates leave here, before the slower questions to the
      // disk. vus must not change between this line and the insert, or place would no longer be
      // valid.
      const auto place = std::lower_bound(vus.begin(), vus.end(), chemin);
      if (place != vus.end() && *place == chemin) continue;
      // A drive that does not answer (a removable one not mounted) gives -1.
      if (file_size(chemin) == -1 || !file_existe(chemin)) continue;
      vus.insert(place, chemin);
    }
  }
  r.fichiers = std::move(vus);
  return r;
}

// Gives the rectangle, inside a client area of Wc x Hc, where a w x h picture is drawn. Neither w
// nor h may be zero, since they serve as divisors. A landscape picture narrower than the area
// keeps its own size and is centred: 100 x 50 in 322 x 522 gives (111, 236, 211, 286).
RECT Place_de_l_image(std::int32_t w, std::int32_t h, std::int32_t Wc, std::int32_t Hc) {
  if (w > h && w < Wc - 2) return RECT{(Wc - w) / 2, (Hc - h) / 2, (Wc - w) / 2 + w, (Hc - h) / 2 + h};
  if ((w > h && w >= Wc - 2) || (w <= h && w < Wc)) {
    // Fits the width, leaving 2 pixels on each side, and derives the height from it: 800 x 400 in
    // 322 x 522 gives H = 0.5 * 318 = 159 and the rectangle (2, 181, 320, 340).
    const std::int32_t H = std::int32_t(std::nearbyint(double(h) / w * (Wc - 4)));
    return RECT{2, (Hc - H) / 2, Wc - 2, (Hc - H) / 2 + H};
  }
  // Fits the height instead, for pictures at least as tall as wide and no narrower than the area:
  // 400 x 1000 in 322 x 522 gives W = 0.4 * 518 = 207 and the rectangle (57, 2, 264, 520).
  const std::int32_t W = std::int32_t(std::nearbyint(double(w) / h * (Hc - 4)));
  return RECT{(Wc - W) / 2, 2, (Wc - W) / 2 + W, Hc - 2};
}

// ---- the preview -------------------------------------------------------------------------

void Tbouton_visualisation::Sous_Paint(HDC dc) {
  // avant stays null when the wait cursor is switched off in the preferences, and the last line of
  // the method then leaves the cursor alone.
  const HCURSOR avant = trec_pref.bool_check_afficher_le_curseur_d_attente ? SetCursor(LoadCursorA(nullptr, IDC_WAIT)) : nullptr;
  const std::int64_t debut = GetTickCount();
  RECT c{};
  GetClientRect(hwindow, &c);
  Rectangle(dc, c.left, c.top, c.right, c.bottom);
  // Shared by drawings and pictures: stretches the bitmap into its place, then writes the caption
  // centred at the bottom.
  auto dessiner = [&](TBitmap& image, const std::string& legende) {
    const RECT p = Place_de_l_image(image.Width(), image.Height(), c.right, c.bottom);
    // When the picture shrinks, this mode drops the surplus rows and columns instead of combining
    // them, which would spoil the colours.
    SetStretchBltMode(dc, COLORONCOLOR);
    HDC m = CreateCompatibleDC(dc);
    HGDIOBJ a = SelectObject(m, image.Handle());
    StretchBlt(dc, p.left, p.top, p.right - p.left, p.bottom - p.top, m, 0, 0, image.Width(), image.Height(), SRCCOPY);
    // The bitmap must leave the memory DC before that DC is deleted, as image still owns it.
    SelectObject(m, a);
    DeleteDC(m);
    HFONT f = Get_MakeDefaultCalibri(18, false);
    HGDIOBJ af = SelectObject(dc, f);
    SetBkMode(dc, TRANSPARENT);
    SIZE s{};
    GetTextExtentPoint32A(dc, legende.c_str(), int(legende.size()), &s);
    const int x = (c.right - s.cx) / 2 + 1, y = c.bottom - s.cy - 3;
    // The caption is written twice, in white and then in black one pixel up and to the left, so
    // that it stays readable over dark and light pictures alike.
    SetTextColor(dc, RGB(255, 255, 255));
    TextOutA(dc, x, y, legende.c_str(), int(legende.size()));
    SetTextColor(dc, RGB(0, 0, 0));
    TextOutA(dc, x - 1, y - 1, legende.c_str(), int(legende.size()));
    SelectObject(dc, af);
    DeleteObject(f);
  };
  try {
    const std::string b = LowerCase(nom_du_fichier_image);
    if (!nom_du_fichier_image.empty() && file_existe(nom_du_fichier_image)) {
      if (a_l_extension(b, ".ato")) {
        // The file is read into a temporary drawing that holds a single new layer, apart from any
        // open drawing; plan frees it at the end of this block.
        auto plan = std::make_unique<tcol_plan>();
        plan->list_calque->Clear();
        auto* calque = new TCalque("?");
        plan->list_calque->Add(calque);
        plan->index_actif = 0;
        Tcollec_guide v, h, a;
        const LongBool garde = trec_pref.bool_actualiser_les_panneau_pendant_la_lecture;
        trec_pref.bool_actualiser_les_panneau_pendant_la_lecture = 0;
        const bool lu =
            Lire_un_dessin(nom_du_fichier_image, {plan.get(), calque, nullptr, &v, &h, &a, nullptr, nullptr, true}).reussi;
        trec_pref.bool_actualiser_les_panneau_pendant_la_lecture = garde;
        if (lu) {
          const std::string legende = "Nombre d'élément =  = " + std::to_string(plan->count_tout());
          // A drawing that is one picture shows the picture itself, at its
          // own resolution; any other drawing is rendered at 0.44 from its
          // origin, then fitted like a picture.
          Tforme_TBitMap* seule = nullptr;
          if (plan->list_calque->Count() == 1 && plan->calque(0)->count() == 1)
            seule = dynamic_cast<Tforme_TBitMap*>(plan->calque(0)->at(0));
          if (seule != nullptr && !seule->BitMap->Empty()) {
            dessiner(*seule->BitMap, legende);
          } else {
            double zoom = 0.44;
            TPoint pixels{0, 0};
            bool averti = true;  // a preview never stops on the too-large message
            if (HBITMAP h = plan->get_bitmap_image(hwindow, zoom, 0xFFFFFF, false, pixels, averti, true)) {
              TBitmap image;
              // image takes over the rendered bitmap and frees it when the block ends. When
              // get_bitmap_image returns null, nothing is drawn beyond the frame.
              image.SetHandle(h);
              dessiner(image, legende);
            }
          }
        }
      } else {
        TBitmap image;
        if (Charger_une_image(nom_du_fichier_image, image)) {
          // Multiplied in 64 bits, since 50000 x 50000 = 2500000000 would not fit in 32. The count
          // only chooses between "Pixel", for a 1 x 1 picture, and "Pixels".
          const std::int64_t px = std::int64_t(image.Width()) * image.Height();
          dessiner(image, "Résolution : " + std::to_string(image.Width()) + "x" + std::to_string(image.Height()) +
                              " Pixel" + (px == 1 ? "" : "s"));
        }
      }
    }
  } catch (...) {
    // This runs while the dialog is drawing its items, so a file that cannot be read is reported
    // here and the exception goes no further.
    Signaler_l_echec("Aperçu de « " + nom_du_fichier_image + " »");
  }
  Unit_status::Show_a_message_and_a_time("Cette opération à durée plus de ", std::int32_t(GetTickCount() - debut), 3200, true);
  if (avant != nullptr) SetCursor(avant);
}

void Tbouton_visualisation::WMRBUTTONUP(TMessage& msg) {
  TCadre_button::WMRBUTTONUP(msg);
  HMENU m = CreatePopupMenu();
  wutil::Appendmenu(m, MF_STRING, 100, "Copier l'image");
  POINT p{};
  GetCursorPos(&p);
  // Without a flag asking for the choice as return value, TrackPopupMenu sends it to hwindow as a
  // WM_COMMAND. Identifier 100 therefore comes back in WMCOMMAND below, and the two must stay
  // equal.
  TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

void Tbouton_visualisation::WMCOMMAND(TMessage& msg) {
  TCadre_button::WMCOMMAND(msg);
  if (LOWORD(msg.WParam) == 100) Copier_dans_le_presse_papier_cette_fenetre(hwindow);
}

// ---- the dialog ---------------------------------------------------------------------------

TDialogue_analyse_des_traces_logiques::TDialogue_analyse_des_traces_logiques(TWinbase* owner)
    : Tdialog_with_owner_liste_dialog(owner, "DD_ANALYSE", kAide) {
  // The objects are only tied to their control identifiers here; their texts and the list are
  // filled in Setupwindow.
  edit_Nombre_de_fichier = new Tedit(this, kNombre, 100, 0);
  edit_Nombre_de_fichier_ouvert = new Tedit(this, kOuverts, 100, 0);
  edit_Durer_cumuler_du_temps_d_utilisation = new Tedit(this, kDuree, 100, 0);
  edit_taille_du_fichier = new Tedit(this, kTaille, 100, 0);
  edit_date_de_debut = new Tedit(this, kDebut, 100, 0);
  edit_date_de_fin = new Tedit(this, kFin, 100, 0);
  edit_nombre_de_lecture = new Tedit(this, kLectures, 100, 0);
  ListBox_Nom_des_fichiers = new TListBox(this, kListe, 0, 0);
  bouton_visualisation = new Tbouton_visualisation(this, kApercu);
  check_box_valider_la_visualisation = new Tcheckbox(this, kVisualisation, 0);
  for (int id : {10, 11, 12, 13, 14, 2008, 2009, 2010, 50}) Tstatic::create_identifiant(this, id);
}

TDialogue_analyse_des_traces_logiques::~TDialogue_analyse_des_traces_logiques() = default;

void TDialogue_analyse_des_traces_logiques::Setupwindow() {
  try {
    // The base class goes first: everything after it works on the dialog's window and its
    // controls.
    Tdialog_with_owner_liste_dialog::Setupwindow();
    ShowWindow(GetDlgItem(hwindow, kOuvrir), SW_HIDE);
    edit_Nombre_de_fichier_ouvert->SetString(std::to_string(nombre_de_fichier_ouvert));
    Explorer_les_fichier(TTYPE_Ato);
    Ajustement_de_la_taille_du_dialogue();
    // The preview box stays disabled until Selection finds a file of a kind that can be shown.
    EnableWindow(check_box_valider_la_visualisation->hwindow, FALSE);
    // These controls concern the selected file, and nothing is selected yet; the end of WMCOMMAND
    // shows them once a row is.
    for (int id : {50, kTaille, kExplorer}) ShowWindow(GetDlgItem(hwindow, id), SW_HIDE);
  } catch (...) {
    Signaler_l_echec("La liste des fichiers n'a pas été remplie");
  }
}

// Rebuilds the collection, the list box and the totals from a fresh scan of the journal.
// Setupwindow calls it for drawings, and the menu commands 500 to 506 call it for the other
// choices.
void TDialogue_analyse_des_traces_logiques::Explorer_les_fichier(Ttype_ato_jpeg genre) {
  const HCURSOR avant = trec_pref.bool_check_afficher_le_curseur_d_attente ? SetCursor(LoadCursorA(nullptr, IDC_WAIT)) : nullptr;
  try {
    const std::int64_t debut = GetTickCount();
    collection_de_fichier.DeleteAll();
    ListBox_Nom_des_fichiers->ClearList();
    edit_Nombre_de_fichier->SetString("1");
    const TAnalyse_des_traces r = Analyser_les_traces(genre);
    edit_date_de_debut->SetString(r.premier_jour);
    edit_date_de_fin->SetString(r.dernier_jour);
    for (const std::string& f : r.fichiers) collection_de_fichier.insert(new Trecord_nom_de_fichier(f));
    // The scan's progress line was drawn over the colour window: it is painted again.
    if (HWND couleurs = progress_services.colour_window != nullptr ? progress_services.colour_window() : nullptr)
      RedrawWindow(couleurs, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    collection_de_fichier.list->Sort(Sort_by_filename);
    // Each row stores the address of its record and not a text; Selection, Texte_de_la_liste and
    // Drawitem read it back as item data. A record must therefore live as long as its row, which
    // is why the collection and the list box are emptied together above.
    for (std::int32_t i = 0; i < collection_de_fichier.count(); ++i)
      SendMessageA(ListBox_Nom_des_fichiers->hwindow, LB_ADDSTRING, 0, LPARAM(collection_de_fichier.at(i)));
    edit_Nombre_de_fichier->SetString(std::to_string(collection_de_fichier.count()));
    edit_Durer_cumuler_du_temps_d_utilisation->SetString(Duree_sans_zero(r.secondes));
    edit_nombre_de_lecture->SetString(groupe(r.lectures));
    Unit_status::Show_a_message_and_a_time("Cette opération à durée plus de ", std::int32_t(GetTickCount() - debut), 3200, true);
  } catch (...) {
    Signaler_l_echec("La liste des fichiers n'a pas été remplie");
  }
  // Placed after the catch so that the cursor comes back even when the scan failed.
  if (avant != nullptr) SetCursor(avant);
}

// One path per line, then a total: two rows end with "Soit 2 fichiers", and an empty list gives
// only "Soit 0 fichier". Lines end in CR LF, as clipboard text requires.
std::string TDialogue_analyse_des_traces_logiques::Texte_de_la_liste() {
  std::string t;
  const int n = ListBox_Nom_des_fichiers->GetCount();
  for (int i = 0; i < n; ++i)
    if (auto* r = static_cast<Trecord_nom_de_fichier*>(ListBox_Nom_des_fichiers->GetItemData(i))) t += r->nom_du_fichier + "\r\n";
  t += "Soit " + std::to_string(n) + " fichier" + (n > 1 ? "s" : "") + "\r\n";
  return t;
}

void TDialogue_analyse_des_traces_logiques::Copier_les_fichiers_dans_le_presse_papier() {
  const HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  Copier_dans_le_presse_papier(hwindow, Texte_de_la_liste().c_str());
  SetCursor(avant);
}

// Sets the dialog's width from the screen width and the preview box, then places the controls. It
// reads the box's state, so callers must tick or untick it first. Every call recomputes the places
// from constants, so repeated calls do not add up scaling errors.
void TDialogue_analyse_des_traces_logiques::Ajustement_de_la_taille_du_dialogue() {
  try {
    const int W = GetSystemMetrics(SM_CXFULLSCREEN);
    const bool coche = check_box_valider_la_visualisation->GetCheck();
    // The places below are pixels of a dialog font whose base units are
    // 6 x 13; the controls left where the template puts them follow this
    // dialog's own font, so the places are scaled by its base units to keep
    // the labels clear of the fields beside them.
    RECT u{0, 0, 4, 8};
    MapDialogRect(hwindow, &u);
    // Mapping 4 x 8 dialog units yields exactly one base unit each way; should the mapping leave a
    // zero, 6 and 13 make the scale 1. With a base width of 8, px(870) is 1160.
    const int bx = u.right > 0 ? int(u.right) : 6, by = u.bottom > 0 ? int(u.bottom) : 13;
    auto px = [bx](int x) { return MulDiv(x, bx, 6); };
    auto py = [by](int y) { return MulDiv(y, by, 13); };
    RECT r{};
    GetWindowRect(hwindow, &r);
    const int h = r.bottom - r.top;
    // On a narrow screen only the width changes: the date and reading fields are hidden and the
    // other controls stay where they are.
    if (W < 1280) {
      MoveWindow(hwindow, r.left, r.top, px(coche ? 870 : 520), h, TRUE);
      for (int id : {500, kDebut, kFin, 2008, 2009, kLectures, 2010}) ShowWindow(GetDlgItem(hwindow, id), SW_HIDE);
      return;
    }
    const int gauche = !coche && W == 1280 ? r.left - 32 : r.left;
    MoveWindow(hwindow, gauche, r.top, px(coche ? 1200 : 870), h, TRUE);
    // A negative hh keeps the control's present height, as for the list below, and an identifier
    // without a control is skipped.
    auto placer = [&](int id, int x, int y, int w, int hh) {
      if (HWND c = GetDlgItem(hwindow, id)) {
        RECT cr{};
        GetWindowRect(c, &cr);
        // Edges scaled, not sizes: controls meant to touch still touch.
        MoveWindow(c, px(x), py(y), px(x + w) - px(x), hh < 0 ? cr.bottom - cr.top : py(y + hh) - py(y), id != 2009);
      }
    };
    placer(kListe, 10, 105, 850, -1);
    placer(kApercu, 866, 5, 322, 522);
    placer(500, 800, 88, 50, 16);
    placer(kVisualisation, 778, 12, 88, 16);
    placer(kDebut, 778, 40, 66, 20);
    placer(kFin, 778, 65, 66, 20);
    placer(kLectures, 680, 20, 66, 20);
    placer(2010, 512, 24, 168, 20);  // ends where the count of readings begins
    placer(2008, 680, 50, 86, 16);
    placer(2009, 680, 70, 66, 16);
  } catch (...) {
    Signaler_l_echec("Mise en place des contrôles du dialogue");
  }
}

// Picture files go to an outside program chosen by extension; any other path starts this same
// executable again with the path as its argument.
void TDialogue_analyse_des_traces_logiques::Ouvrir(const std::string& chemin) {
  for (const char* x : {".bmp", ".tga", ".gif", ".png", ".jpg", ".jpeg"}) {
    if (!contient(chemin, x)) continue;
    // ".jpeg" is passed on as ".jpg", so both spellings use the same association. The list needs
    // both, because ".jpg" does not occur inside ".jpeg".
    Ouvrir_avec_de_multiple_programme(hwindow, std::string(x) == ".jpeg" ? ".jpg" : x, chemin, -1, -1);
    return;
  }
  // Nobody waits for the new process, so its handle is closed at once; this does not end the
  // process.
  if (HANDLE h = platform::start_program(nullptr, platform::to_windows_path(platform::executable_path()).c_str(), {chemin}))
    CloseHandle(h);
}

void TDialogue_analyse_des_traces_logiques::Selection() {
  const int i = ListBox_Nom_des_fichiers->GetSelIndex();
  // The index is negative when no row is selected, and the item data is then not asked for.
  auto* r = i >= 0 ? static_cast<Trecord_nom_de_fichier*>(ListBox_Nom_des_fichiers->GetItemData(i)) : nullptr;
  if (r == nullptr) return;
  // Ticked at once (a posted 1003 would reach the framework's toggle after
  // the untick below and tick a file that cannot be shown).
  if (!check_box_valider_la_visualisation->GetCheck()) check_box_valider_la_visualisation->SetCheck(-1);
  ShowWindow(GetDlgItem(hwindow, kOuvrir), SW_SHOW);
  pc_nom_du_fichier_courant = r->nom_du_fichier;
  // Must be set before the repaint is requested, because Sous_Paint reads the file name from the
  // button when it draws.
  bouton_visualisation->nom_du_fichier_image = pc_nom_du_fichier_courant;
  InvalidateRect(bouton_visualisation->hwindow, nullptr, TRUE);
  // Counts selections and not distinct files: returning to a file counts it again.
  ++nombre_de_fichier_ouvert;
  edit_Nombre_de_fichier_ouvert->SetString(std::to_string(nombre_de_fichier_ouvert));
  const std::string b = LowerCase(pc_nom_du_fichier_courant);
  bool montrable = false;
  for (const char* x : {".ato", ".jpg", ".jpeg", ".gif", ".png", ".tga", ".bmp"}) montrable = montrable || a_l_extension(b, x);
  EnableWindow(check_box_valider_la_visualisation->hwindow, montrable);
  // Unticked before the layout call below, which then gives the dialog its width without the
  // preview.
  if (!montrable) check_box_valider_la_visualisation->SetCheck(0);
  Ajustement_de_la_taille_du_dialogue();
  if (file_existe(pc_nom_du_fichier_courant)) edit_taille_du_fichier->SetString(groupe(file_size(pc_nom_du_fichier_courant)) + " Octets");
}

void TDialogue_analyse_des_traces_logiques::WMCOMMAND(TMessage& msg) {
  Tdialog_with_owner_liste_dialog::WMCOMMAND(msg);
  // The base handler may have closed the dialog, and then there are no controls left to work on.
  if (hwindow == nullptr || !IsWindow(hwindow)) return;
  const int id = LOWORD(msg.WParam), code = HIWORD(msg.WParam);
  switch (id) {
    case kOuvrir: Ouvrir(pc_nom_du_fichier_courant); break;
    case kFichierImage: {
      HMENU m = CreatePopupMenu();
      const std::pair<UINT, const char*> articles[] = {
          {500, "Tous les fichiers images pixelisées"}, {501, "Tous les fichiers Jpeg"}, {502, "Tous les fichiers Bmp"},
          {503, "Tous les fichiers Png"}, {504, "Tous les fichiers Gif"}, {506, "Tous les fichiers Tga"},
          {505, "Tous les fichiers Ato"}};
      // The choice comes back to this same method as a new WM_COMMAND: "Tous les fichiers Jpeg"
      // returns as 501 and starts a scan for TTYPE_JPG. These numbers must match the cases 500 to
      // 506 below.
      for (const auto& [n, t] : articles) wutil::Appendmenu(m, MF_STRING, n, t);
      POINT p{};
      GetCursorPos(&p);
      TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
      DestroyMenu(m);
      break;
    }
    case kStatistiques: new Tvisualisation_Window(this); break;
    case kCopier: {
      const int i = ListBox_Nom_des_fichiers->GetSelIndex();
      auto* r = i >= 0 ? static_cast<Trecord_nom_de_fichier*>(ListBox_Nom_des_fichiers->GetItemData(i)) : nullptr;
      const HCURSOR avant = trec_pref.bool_check_afficher_le_curseur_d_attente ? SetCursor(LoadCursorA(nullptr, IDC_WAIT)) : nullptr;
      TBitmap image;
      // Copies the selected picture itself. With no selection, a missing file or one that does not
      // load as a picture, the whole list is copied as text instead.
      if (r != nullptr && file_existe(r->nom_du_fichier) && Charger_une_image(r->nom_du_fichier, image)) {
        // The clipboard takes the picture: the local bitmap lets go of it.
        if (!Copier_dans_le_presse_papier_cette_image(hwindow, image.ReleaseHandle()))
          Afficher_un_echec(kImage_non_copiee);
      } else {
        Copier_les_fichiers_dans_le_presse_papier();
      }
      if (avant != nullptr) SetCursor(avant);
      break;
    }
    case 500: Explorer_les_fichier(TTYPE_All); break;
    case 501: Explorer_les_fichier(TTYPE_JPG); break;
    case 502: Explorer_les_fichier(TTYPE_BMP); break;
    case 503: Explorer_les_fichier(TTYPE_PNG); break;
    case 504: Explorer_les_fichier(TTYPE_GIF); break;
    case 505: Explorer_les_fichier(TTYPE_Ato); break;
    case 506: Explorer_les_fichier(TTYPE_TGA); break;
    case kListe:
      if (code == LBN_SELCHANGE) Selection();
      if (code == LBN_DBLCLK) {
        const int i = ListBox_Nom_des_fichiers->GetSelIndex();
        auto* r = i >= 0 ? static_cast<Trecord_nom_de_fichier*>(ListBox_Nom_des_fichiers->GetItemData(i)) : nullptr;
        // This break leaves the switch and not the method, so the controls are still updated at
        // the end.
        if (r == nullptr) break;
        pc_nom_du_fichier_courant = r->nom_du_fichier;
        bool image = false;
        for (const char* x : {".bmp", ".gif", ".png", ".jpg", ".jpeg"}) image = image || contient(pc_nom_du_fichier_courant, x);
        // A picture opens in an outside program, while a drawing is read into this program's own
        // drawing window, provided that window's services exist.
        if (image) Ouvrir(pc_nom_du_fichier_courant);
        else if (contient(LowerCase(pc_nom_du_fichier_courant), ".ato") && Disque_window_services() != nullptr)
          Lecture_du_fichier(*Disque_window, pc_nom_du_fichier_courant, TAjouter_ce_fichier_aux_xfiles, true);
      }
      break;
    case kVisualisation: Ajustement_de_la_taille_du_dialogue(); break;
    case kExplorer:
      // The "/select," argument makes Explorer open the folder with the file highlighted, instead
      // of opening the file itself.
      if (file_existe(pc_nom_du_fichier_courant))
        if (HANDLE h = platform::start_program(nullptr, "explorer", {"/select," + pc_nom_du_fichier_courant})) CloseHandle(h);
      break;
    default: break;
  }
  // Checked again because a command above may have run for long and the dialog may have been
  // destroyed meanwhile.
  if (!IsWindow(hwindow)) return;
  // Evaluated after every command, so the controls also disappear after a new scan, which empties
  // the list and with it the selection.
  const bool choisi = ListBox_Nom_des_fichiers->GetSelIndex() >= 0;
  for (int c : {50, kTaille, kExplorer}) ShowWindow(GetDlgItem(hwindow, c), choisi ? SW_SHOW : SW_HIDE);
}

void TDialogue_analyse_des_traces_logiques::WMMEASUREITEM(TMessage& msg) {
  auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam);
  if (m == nullptr) return;
  // The row height follows the font that Drawitem writes with, plus 2 pixels: a font height of 22
  // gives rows of 24.
  const std::int32_t hauteur = Hauteur_de_la_police(hwindow, Get_MakeDefaultCalibri(18, false));
  m->itemHeight = UINT(hauteur + 2);
}

// Draws both owner-drawn controls: the preview, handed over to its button, and the rows of the
// list.
void TDialogue_analyse_des_traces_logiques::Drawitem(DRAWITEMSTRUCT& item) {
  if (item.CtlID == UINT(kApercu)) {
    bouton_visualisation->Sous_Paint(item.hDC);
    return;
  }
  auto* r = reinterpret_cast<Trecord_nom_de_fichier*>(item.itemData);
  // An item number of -1 means that the list is empty and there is no record to draw.
  if (item.itemID == UINT(-1) || r == nullptr) return;
  HDC dc = item.hDC;
  HFONT f = Get_MakeDefaultCalibri(18, false);
  HGDIOBJ a = SelectObject(dc, f);
  const std::string chemin = r->nom_du_fichier.substr(0, 102);
  // ETO_OPAQUE fills the whole row with the background colour before the other columns are
  // written, so it must come first or it would wipe them out. ETO_CLIPPED keeps the path inside
  // the row.
  ExtTextOutA(dc, 2, item.rcItem.top, ETO_CLIPPED | ETO_OPAQUE, &item.rcItem, chemin.c_str(), UINT(chemin.size()), nullptr);
  // x is the right edge of the text: a size 60 pixels wide written for 824 begins at 764.
  auto a_droite = [&](const std::string& t, int x) {
    SIZE s{};
    GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
    TextOutA(dc, x - s.cx, item.rcItem.top, t.c_str(), int(t.size()));
  };
  // Date and size are asked from the disk each time a row is drawn, so they show the file's
  // present state and not that of the scan.
  const TDateTime quand = TimeAccesFichier(r->nom_du_fichier.c_str());
  WORD an = 0, mo = 0, jo = 0;
  DecodeDate(quand, an, mo, jo);
  a_droite(std::to_string(jo) + "/" + std::to_string(mo) + "/" + std::to_string(an), 750);
  a_droite(groupe(get_file_size(r->nom_du_fichier)), 824);
  // Two dotted column lines. Testing y itself, and not its offset in the row, keeps the dots
  // evenly spaced from one row to the next even when the row height is odd.
  for (int x : {666, 756})
    for (int y = item.rcItem.top; y < item.rcItem.bottom; ++y)
      if (y % 2 == 0) SetPixelV(dc, x, y, RGB(0, 0, 255));
  // The font has to be taken out of the DC before it is deleted, since GDI does not delete an
  // object that is still selected.
  SelectObject(dc, a);
  DeleteObject(f);
}

void Show_analyser_les_traces_logiques(TDisque_window& w) {
  if (Services_de(w).is_aide_context(kAide)) return;
  // The dialog object lives on the stack, so it lasts only as long as Execdialog runs.
  TDialogue_analyse_des_traces_logiques d(Services_de(w).Objet_fenetre());
  d.Execdialog(Services_de(w).Poignee());
}
