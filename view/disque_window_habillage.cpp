// The drawing window's hypertext commands on a picture and the paths drawn
// over it: the text-wrapping page with one path (838) or two paths (9025),
// the outline preview the settings dialog asks for (47), and the image map
// of the paths (842). The pages and the geometry are bitmap/habillage_html;
// here are the selections, the settings dialog, the files and the opening
// of the page with the platform's file opener (an argument list: a page
// name holding blanks or quotes stays one argument).
//
// Bad output places are reported with the path (message 8332) and leave no
// page and no listing of what was not written.

#include <algorithm>  // max, min
#include <cmath>  // nearbyint
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "bitmap/export_images.h"      // Ecrire_le_jpeg_d_une_image
#include "bitmap/forme_bitmap.h"       // Tforme_TBitMap
#include "bitmap/habillage_html.h"     // strips, names, pages
#include "foundation/echec_signale.h"  // Message_d_ecriture_echouee
#include "foundation/u_date.h"         // FGet_Date_heure
#include "foundation/u_file_select.h"  // Affiche_le_dialogue_d_enregistrement
#include "foundation/u_two_trans.h"    // Affiche_une_ligne_de_progression
#include "foundation/utile.h"          // idistance
#include "foundation/wutil.h"          // GetTickCount
#include "foundation/wutil_files.h"    // Verif_et_creer_repertoire
#include "framework/associations.h"    // Ouvrir_avec_de_multiple_programme
#include "framework/help_pages.h"      // setcursor_wait
#include "framework/message_box.h"     // MessageBox, MessageBox_printf, MessageBox_PC
#include "framework/wmain_services.h"  // Invalidate_les_panneaux
#include "io/d_deturn_html.h"          // TD_Deturn_html, Rec_detourage_html, Couleur_de_simulation
#include "model/calque.h"              // TCalque
#include "model/font_ob2.h"            // elementlist
#include "model/noeuds_chemin.h"       // pointNode, cercleNode
#include "model/o_listtabpt.h"         // o_listtabpt
#include "model/o_tabpt.h"             // o_tabpt
#include "model/tforme_dessin.h"       // Tforme_dessin
#include "platform/system/files.h"     // GetFileAttributesA
#include "platform/system/process.h"   // start_program
#include "platform/vcl/exceptions.h"   // EOutOfResources, EInvalidGraphicOperation
#include "platform/vcl/graphics.h"     // TBitmap
#include "platform/win/dialogs.h"      // MB_ flags, IDOK
#include "platform/win/win.h"          // MessageBeep, SetCursor
#include "view/disque_window.h"
#include "view/disque_window_etage.h"
#include "view/disque_window_masques.h"
#include "view/images_commandes.h"  // image_exacte, derniere_image

namespace {

using W = TDisque_window;

constexpr std::uint16_t kOuvertureEchouee = 8332;  // "L'ouverture du fichier "%s" a échoué."
constexpr std::uint16_t kBitmapImpossible = 8212;  // "Impossible de créer une bitmap."
constexpr std::uint16_t kImagePixelisee = 8380;    // "Impossible de créer une image pixelisée : '%s'."
// Command 47 shows this both when the layer holds fewer than two shapes and when the selection is
// neither two nor three shapes.
constexpr std::uint16_t kSelectionDuChemin = 8404;
constexpr std::uint16_t kAideHabillage = 1139;
constexpr std::uint16_t kAideCarte = 1140;

std::int64_t maintenant() { return std::int64_t(wutil::GetTickCount()); }

// Exact type match: a class derived from T is refused. The null test has to come first, because
// typeid on a dereferenced null pointer throws.
template <class T>
bool est(TForme* f) {
  return f != nullptr && typeid(*f) == typeid(T);
}
// Unlike est, this also accepts classes derived from Tforme_dessin. A null shape gives null, so
// callers test only the result.
Tforme_dessin* chemin(TForme* f) { return dynamic_cast<Tforme_dessin*>(f); }

// The first flag set wins, in the order png, gif, jpeg. With png and jpeg both set the strips are
// PNG, and with no flag set they are BMP.
Format_de_bande format_choisi() {
  const TRec_detourage_html& r = Rec_detourage_html;
  if (r.png) return Format_de_bande::png;
  if (r.gif) return Format_de_bande::gif;
  if (r.jpeg) return Format_de_bande::jpeg;
  return Format_de_bande::bmp;
}

bool dossier_existe(const std::string& d) {
  // INVALID_FILE_ATTRIBUTES has all its bits set, so the directory bit alone would make a missing
  // path look like a folder.
  const DWORD a = GetFileAttributesA(d.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The output folder made; false (and the message with the path) when it
// cannot be.
bool preparer_le_dossier(W& w, const std::string& dossier) {
  // The result of the creation is not read here: the existence test that follows decides. An empty
  // folder name is accepted and nothing is created.
  if (!dossier.empty()) Verif_et_creer_repertoire(dossier.c_str());
  if (dossier.empty() || dossier_existe(dossier)) return true;
  MessageBox_printf(w.hwindow, kOuvertureEchouee, MB_ICONERROR, dossier.c_str());
  return false;
}

// Runs the settings dialog; on cancel the preview outlines drawn from it go.
bool reglages_acceptes(W& w, TCalque* c) {
  // Shapes the dialog adds land at index n0 and above. On cancel they are freed from the end, so
  // the indexes still to visit stay valid: with n0 = 5 and a count of 7, shape 6 goes, then shape
  // 5.
  const std::int32_t n0 = c->count();
  TD_Deturn_html d(&w, c);
  if (d.Execdialog(w.hwindow) == IDOK) return true;
  if (c->count() != n0) {
    for (std::int32_t i = c->count() - 1; i >= n0; --i) c->atfree(i);
    w.Invalidate();
  }
  return false;
}

// The page written, converted and opened; false with the message when it
// cannot be written (no explorer, no half page).
bool publier_la_page(W& w, const std::string& page, const std::string& texte) {
  // Filled by whichever step fails. The UTF-8 conversion runs only after a successful write, since
  // it reads the page just written and puts its result under the same name.
  std::string cause;
  if (!Ecrire_le_fichier_texte(page, texte, &cause) ||
      (Rec_detourage_html.utf8 && !ConvertANSIFileToUTF8File(page, page, &cause))) {
    MessageBox_PC(w.hwindow, Message_d_ecriture_echouee(page, cause).c_str(), MB_OK | MB_ICONERROR);
    return false;
  }
  // The page counts as published once it is written: a null handle from the start is skipped and
  // the result is still true. The handle is closed at once because nobody waits for the program.
  if (HANDLE h = platform::start_program(nullptr, "explorer.exe", {page})) CloseHandle(h);
  return true;
}

// A strip's file written; false when the command must end (the message
// shown). A JPEG writer out of resources only loses its strip when
// `continuer` allows it.
enum class Issue { ecrite, perdue, fin };
// The two callers read the result differently: the one-path command stops only on fin, while the
// two-path command stops on anything but ecrite.
Issue ecrire_la_bande(W& w, TBitmap* bande, const std::string& nom, Format_de_bande f) {
  try {
    std::string cause;
    if (Ecrire_la_bande(bande, nom, f, w.hwindow, &cause)) return Issue::ecrite;
    MessageBox_PC(w.hwindow, Message_d_ecriture_echouee(nom, cause).c_str(), MB_OK | MB_ICONERROR);
    return Issue::fin;
  } catch (const EOutOfResources& e) {
    // This is the only failure that gives perdue. The other handlers and a plain false from the
    // writer all give fin.
    MessageBox_printf(w.hwindow, kImagePixelisee, MB_ICONERROR, e.what());
    return Issue::perdue;
  } catch (const EInvalidGraphicOperation& e) {
    MessageBox_printf(w.hwindow, kImagePixelisee, MB_ICONERROR, e.what());
    return Issue::fin;
  } catch (const std::exception& e) {
    MessageBox_PC(w.hwindow, Message_d_ecriture_echouee(nom, e.what()).c_str(), MB_OK | MB_ICONERROR);
    return Issue::fin;
  }
}

// A path without outline becomes a spline through its nodes.
void donner_un_contour(Tforme_dessin* d) {
  // A path that already has an outline is left as it is, and one without an element list cannot be
  // given any.
  if (d->get_listtabpt() != nullptr || d->Get_elements() == nullptr) return;
  // The coordinates are copied out before Flush, so that the rebuilding loop needs nothing from
  // the old node list. Node 0 is left out: five nodes give four spline points.
  std::vector<TPoint> noeuds;
  for (std::int32_t i = 1; i < d->Get_elements()->count(); ++i)
    if (const TestNode* n = d->Get_elements()->noeud(i)) noeuds.push_back(TPoint{n->x, n->y});
  d->Flush();
  for (const TPoint& p : noeuds) d->Add_spline(p);
  d->calcul();
}

// ---- one path (838) ----------------------------------------------------------------------

void Menu_Clipping_une_image_avec_un_chemin(W& w, std::int32_t) {
  if (w.is_aide_context(kAideHabillage)) return;
  TCalque* c = w.calque_actif();
  if (c == nullptr) {
    MessageBeep(0);
    return;
  }
  // The selection is read only after this dialog, because the preview it asks for can add outlines
  // to the layer meanwhile.
  if (!reglages_acceptes(w, c)) return;
  Invalidate_les_panneaux();
  w.Update();
  // Taken after the dialog has closed, so the duration given to the page leaves out the time the
  // user spent on the settings.
  const std::int64_t t0 = maintenant();
  TForme* F = c->count_sel() > 0 ? c->first_selection() : nullptr;
  TForme* L = c->count_sel() > 0 ? c->last_selection() : nullptr;
  // The picture may be the first or the last selected shape, and the path is taken from the other
  // end. When both ends are pictures the last one is used as the picture. Shapes selected between
  // the two are ignored.
  Tforme_TBitMap* b = image_exacte(L) != nullptr ? image_exacte(L) : image_exacte(F);
  Tforme_dessin* d = chemin(image_exacte(L) != nullptr ? F : L);
  // The count test also turns away a single selected shape, which would be first and last at once.
  if (b == nullptr || d == nullptr || c->count_sel() < 2) {
    MessageBeep(0);
    return;
  }
  // This changes the shape in the drawing itself, not a copy. The outline must be fetched after
  // it, and can still be null, hence the test further down.
  donner_un_contour(d);
  o_listtabpt* contour = d->get_listtabpt();
  TBitmap* image = b->BitMap.get();
  const std::int32_t Wp = image->Width(), Hp = image->Height();
  const TRec_detourage_html& r = Rec_detourage_html;
  // A strip is at least one pixel row high, whatever the settings hold.
  const std::int32_t h = std::max(1, r.hauteur);
  const std::string N = Nom_de_bande_sur(r.nom_image);
  const std::string dossier = Dossier_de_sortie(r.nom_fichier);
  if (contour == nullptr || Wp < 1 || Hp < 1) {
    MessageBeep(0);
    return;
  }
  if (!preparer_le_dossier(w, dossier)) return;
  const Format_de_bande f = format_choisi();
  const Decoupe_en_bandes dec = Decouper_en_bandes(Hp, h);
  Page_a_un_chemin p;
  const HCURSOR avant = setcursor_wait();
  // The bound is included, so there are rows + 1 passes, and rows = 0 still gives one. The
  // progress line is skipped in that case because its percentage divides by rows; with rows = 4 it
  // shows 0, 25, 50, 75 and 100.
  for (std::int32_t o = 0; o <= dec.rows; ++o) {
    if (dec.rows != 0) Affiche_une_ligne_de_progression(o * 100 / dec.rows, false, 0, 0, 0);
    const std::int32_t hh = Hauteur_de_la_bande(dec, o, h);
    // The outline's abscissa for this strip, turned into a pixel column of the picture. It is the
    // column where the strip is cut.
    std::int32_t col = Colonne_de_l_abscisse(Abscisse_de_la_bande(*contour, b->rect, Hp, h, o), b->rect, Wp);
    std::int32_t largeur = Wp, depuis = 0;
    // With gauche set the strip keeps the part from the cut to the right edge, otherwise the part
    // from column 0 to the cut. For Wp = 800 and col = 300 that is 500 pixels starting at 300, or
    // 300 pixels starting at 0. A cut beyond the picture (gauche set) or at column 0 (gauche not
    // set) keeps the full width.
    if (r.gauche) {
      if (col > Wp) col = 0;
      largeur = std::min(Wp - col, Wp);
      depuis = col;
    } else if (col != 0) {
      largeur = std::min(Wp, col);
    }
    // Keeps the width given to the cutter and to the page at one pixel or more.
    largeur = std::max(largeur, 1);
    // With transparent divs no strip is cut or written, but the sizes below are still gathered
    // because the page is built from them.
    if (!r.divs_transparents) {
      std::unique_ptr<TBitmap> bande;
      try {
        bande = Couper_une_bande(image, depuis, o * h, largeur, hh);
      } catch (const EOutOfResources&) {
        // The cursor is put back before the message box, and on each early exit from the loop, so
        // that the wait cursor does not outlast the command.
        SetCursor(avant);
        MessageBox(w.hwindow, kBitmapImpossible, MB_ICONERROR);
        return;
      }
      const Issue i = ecrire_la_bande(w, bande.get(), Nom_du_fichier_de_bande(dossier, N, o, f), f);
      if (i == Issue::fin) {
        SetCursor(avant);
        return;
      }
    }
    // Both lists grow by one entry in each completed pass, so entry o describes strip o in both.
    p.largeurs.push_back(largeur);
    p.hauteurs.push_back(hh);
  }
  SetCursor(avant);
  const std::string page = Page_de_sortie(r.nom_fichier, dossier, N);
  p.fichier = page;
  p.nom_de_l_image = b->nom_de_l_image;
  p.N = N;
  p.h = h;
  p.W = Wp;
  p.gauche = r.gauche != 0;
  p.utf8 = r.utf8 != 0;
  p.div_invisible = r.div_invisible != 0;
  p.div_background = r.div_background != 0;
  p.divs_transparents = r.divs_transparents != 0;
  p.format = f;
  p.date = FGet_Date_heure();
  // Measured just before the text is composed, since the page carries the figure: it covers the
  // cutting and writing of the strips, not the writing of the page.
  p.ms = maintenant() - t0;
  if (!publier_la_page(w, page, Texte_de_la_page_a_un_chemin(p))) return;
  w.Trace_log("Habillage de texte", page);
}

// ---- two paths (9025) --------------------------------------------------------------------

void Menu_Clipping_une_image_avec_deux_chemins(W& w, std::int32_t) {
  if (w.is_aide_context(kAideHabillage)) return;
  TCalque* c = w.calque_actif();
  if (c == nullptr) {
    MessageBeep(0);
    return;
  }
  if (!reglages_acceptes(w, c)) return;
  Invalidate_les_panneaux();
  w.Update();
  // The order of selection matters here: the two paths must be the first two shapes and the
  // picture the third. Later shapes are ignored. Both paths need an outline already, as none is
  // built for them.
  Tforme_dessin* a = c->count_sel() >= 3 ? chemin(c->formindex(0)) : nullptr;
  Tforme_dessin* z = c->count_sel() >= 3 ? chemin(c->formindex(1)) : nullptr;
  Tforme_TBitMap* b = c->count_sel() >= 3 ? image_exacte(c->formindex(2)) : nullptr;
  if (a == nullptr || z == nullptr || b == nullptr || a->get_listtabpt() == nullptr || z->get_listtabpt() == nullptr) {
    w.Invalidate();
    return;
  }
  // Left and right by where they lie, whatever order they were picked in.
  Tforme_dessin* gauche = a;
  Tforme_dessin* droite = z;
  // left + right is twice the centre, so the centres are compared without a division, in 64 bits
  // so the sums cannot overflow. A path spanning 100 to 300 (400) and one spanning 50 to 200 (250)
  // are swapped: the second is the left one.
  if (std::int64_t(a->rect.left) + a->rect.right > std::int64_t(z->rect.left) + z->rect.right) std::swap(gauche, droite);
  const TRec_detourage_html& r = Rec_detourage_html;
  const std::int32_t h = std::max(1, r.hauteur);
  const std::string N = Nom_de_bande_sur(r.nom_image);
  const std::string dossier = Dossier_de_sortie(r.nom_fichier);
  TBitmap* image = b->BitMap.get();
  const std::int32_t Wp = image->Width(), Hp = image->Height();
  // The folder comes last in the test, so an empty picture ends the command before anything is
  // created on disk.
  if (Wp < 1 || Hp < 1 || !preparer_le_dossier(w, dossier)) return;
  const Format_de_bande f = format_choisi();
  const Decoupe_en_bandes dec = Decouper_en_bandes(Hp, h);
  // The middle of the gap between the two boxes, in drawing units: a left path ending at 200 and a
  // right one starting at 400 give 300. It is the same for all strips, so the two halves meet
  // along one vertical line.
  const std::int32_t m = std::int32_t((std::int64_t(gauche->rect.right) + droite->rect.left) / 2);
  const std::int64_t t0 = maintenant();
  const HCURSOR avant = setcursor_wait();
  std::int32_t n = 0;
  for (std::int32_t o = 0; o <= dec.rows; ++o) {
    if (dec.rows != 0) Affiche_une_ligne_de_progression(o * 100 / dec.rows, false, 0, 0, 0);
    const std::int32_t hh = Hauteur_de_la_bande(dec, o, h);
    // Each row gives two pieces, cL to cM and cM to cR. Columns 100, 250 and 420 give widths of
    // 150 and 170. Where an outline crosses the middle the width would be zero or negative, so the
    // cut below asks for at least one pixel.
    const std::int32_t cL =
        Colonne_de_l_abscisse(Abscisse_de_la_bande(*gauche->get_listtabpt(), b->rect, Hp, h, o), b->rect, Wp);
    const std::int32_t cM = Colonne_de_l_abscisse(m, b->rect, Wp);
    const std::int32_t cR =
        Colonne_de_l_abscisse(Abscisse_de_la_bande(*droite->get_listtabpt(), b->rect, Hp, h, o), b->rect, Wp);
    // Both halves are cut before either is written, so a failed cut leaves no half row on disk.
    // Their file numbers start from 1000 on the left and 2000 on the right: row 5 gives 1005 and
    // 2005.
    std::unique_ptr<TBitmap> gauche_b, droite_b;
    try {
      gauche_b = Couper_une_bande(image, cL, o * h, std::max(1, cM - cL), hh);
      droite_b = Couper_une_bande(image, cM, o * h, std::max(1, cR - cM), hh);
    } catch (const std::exception&) {
      SetCursor(avant);
      MessageBox(w.hwindow, kBitmapImpossible, MB_ICONERROR);
      return;
    }
    // A strip that cannot be written is reported and no page lists it.
    if (ecrire_la_bande(w, gauche_b.get(), Nom_du_fichier_de_bande(dossier, N, 1000 + o, f), f) != Issue::ecrite ||
        ecrire_la_bande(w, droite_b.get(), Nom_du_fichier_de_bande(dossier, N, 2000 + o, f), f) != Issue::ecrite) {
      // The right half is not tried once the left one has failed. Strips of earlier rows stay on
      // disk; only the page is not made.
      SetCursor(avant);
      return;
    }
    ++n;
  }
  SetCursor(avant);
  if (n == 0) {
    w.Invalidate();
    return;
  }
  const std::string page = Page_de_sortie(r.nom_fichier, dossier, N);
  Page_a_deux_chemins p;
  p.fichier = page;
  p.N = N;
  p.h = h;
  p.utf8 = r.utf8 != 0;
  p.format = f;
  // This page receives the number of pairs and the strip height but no widths, unlike the one-path
  // page, which gets the size of each strip.
  p.n = n;
  p.date = FGet_Date_heure();
  p.ms = maintenant() - t0;
  publier_la_page(w, page, Texte_de_la_page_a_deux_chemins(p));
  w.Invalidate();
}

// ---- the preview outline (47) --------------------------------------------------------------

void Detourer_selon_une_image_et_un_chemin(TCalque* c, TForme* pf, TForme* bf) {
  Tforme_dessin* d = chemin(pf);
  Tforme_TBitMap* b = image_exacte(bf);
  if (d == nullptr || b == nullptr || d->get_listtabpt() == nullptr) return;
  o_listtabpt& contour = *d->get_listtabpt();
  // The same strip height and the same cutting as the page commands, so the preview steps where
  // the strips will be cut.
  const std::int32_t H = b->BitMap->Height(), h = std::max(1, Rec_detourage_html.hauteur);
  const Decoupe_en_bandes dec = Decouper_en_bandes(H, h);
  const TRect r = b->rect;
  std::int32_t x_avant = 0, x = 0, yB = 0;
  bool commence = false;
  for (std::int32_t i = 0; i <= dec.rows; ++i) {
    const std::int32_t yA = Bord_de_bande(r, H, h, i - 1);
    yB = Bord_de_bande(r, H, h, i);
    // One abscissa per strip: the mean of the outline at its upper and lower edges, summed in 64
    // bits against overflow.
    x = std::int32_t((std::int64_t(contour.Chercher_la_position_correspondante(yA)) +
                      contour.Chercher_la_position_correspondante(yB)) / 2);
    // Pass 0 draws nothing; the path starts at strip 1. Each later strip adds a vertical down the
    // previous abscissa, then a horizontal to its own. Edges 0, 10, 20, 30 and abscissas 120, 140,
    // 130 give (120,0), (120,10), (140,10), (140,20), (130,20).
    if (i == 1) {
      c->Ds_Start_path(x, yA);
      commence = true;
    } else if (i >= 2) {
      c->Ds_Add_relative_ligne(x_avant, yA, true);
      c->Ds_Add_relative_ligne(x, yA, true);
    }
    x_avant = x;
  }
  // With rows = 0 only pass 0 has run and no path was started, so there is nothing to finish or
  // add.
  if (!commence) return;
  // The loop stops at the top of the last strip, so its vertical side is still to be drawn,
  // followed by a step onto the outline itself.
  c->Ds_Add_relative_ligne(x, yB, true);
  c->Ds_Add_relative_ligne(contour.Chercher_la_position_correspondante(yB), yB, true);
  if (dec.rest != 0) {
    // Drawing units per pixel row, to place the bottom of the remaining rows. A box 3000 high for
    // 200 pixel rows gives 15, so a rest of 8 rows extends the outline by 120.
    const double ratio = double(r.bottom - r.top) / std::max(H, 1);
    const std::int32_t y1 = yB, y2 = y1 + std::int32_t(std::nearbyint(dec.rest * ratio));
    const std::int32_t x2 = std::int32_t((std::int64_t(contour.Chercher_la_position_correspondante(y1)) +
                                          contour.Chercher_la_position_correspondante(y2)) / 2);
    c->Ds_Add_relative_ligne(x2, y1, true);
    c->Ds_Add_relative_ligne(x2, y2, true);
  }
  // Colour and name are set before the last call, which adds the finished path to the layer. That
  // added shape is what a cancelled settings dialog frees again.
  c->Ds_Set_stroke_color(Couleur_de_simulation);
  c->Ds_Add_name_l_element("coupure");
  c->Ds_Add_ce_chemin();
}

// With two shapes selected, the path must come first and the picture last. With three, the picture
// is the third and each of the first two gets its own outline. Shapes of the wrong kind draw
// nothing, without a message.
void Menu_Affichage_du_chemin_avec_une_image(W& w, std::int32_t) {
  if (w.is_aide_context(kAideHabillage)) return;
  TCalque* c = w.calque_actif();
  if (c == nullptr) {
    MessageBeep(0);
    return;
  }
  if (c->count() < 2) {
    MessageBox(w.hwindow, kSelectionDuChemin, MB_ICONERROR);
    return;
  }
  const std::int32_t n = c->count_sel();
  if (n == 2) {
    Detourer_selon_une_image_et_un_chemin(c, c->first_selection(), c->last_selection());
  } else if (n == 3) {
    TForme* e0 = c->formindex(0);
    TForme* e1 = c->formindex(1);
    TForme* e2 = c->formindex(2);
    if (e0 == nullptr || e1 == nullptr || e2 == nullptr) return;
    Detourer_selon_une_image_et_un_chemin(c, e0, e2);
    Detourer_selon_une_image_et_un_chemin(c, e1, e2);
  } else {
    MessageBox(w.hwindow, kSelectionDuChemin, MB_ICONERROR);
    return;
  }
  w.Invalidate();
}

// ---- the image map (842) --------------------------------------------------------------------

void Menu_boite_magique_export_area_map(W& w, std::int32_t) {
  if (w.is_aide_context(kAideCarte)) return;
  TCalque* c = w.calque_actif();
  if (c == nullptr) {
    MessageBeep(0);
    return;
  }
  Tforme_TBitMap* b = derniere_image(w);
  if (b == nullptr) return;
  char nom[kTailleNomEnregistrement] = "";
  const std::string dossier = TDisque_window_base::Lecture_du_chemin(".htm");
  if (!Affiche_le_dialogue_d_enregistrement(
          w.hwindow, nom, dossier.c_str(),
          "Fichiers Redoror Edi Ri *.htm)\0*.htm\0Fichiers HTML *.html\0*.htm\0Tous les fichiers *.*\0*.*\0", ".htm",
          "Enregistrer un fichier Pixélisée en Hypertext"))
    return;
  const std::string fichier = nom;
  // Called as soon as a name is chosen, whether or not the page can then be written.
  TDisque_window_base::Enregistrer_ce_chemin(".htm", fichier);
  const TRect r = b->rect;
  const std::int32_t Wp = b->BitMap->Width(), Hp = b->BitMap->Height();
  const std::int32_t lw = r.right - r.left, lh = r.bottom - r.top;
  // px and py take the box's origin and size along with the picture's pixel size, so the zones are
  // in pixels of the picture, not in drawing units.
  auto px = [&](std::int32_t x) { return Pixel_de_carte(x, r.left, Wp, lw); };
  auto py = [&](std::int32_t y) { return Pixel_de_carte(y, r.top, Hp, lh); };
  std::vector<Zone_de_carte> zones;
  for (std::int32_t i = 0; i < c->count_sel(); ++i) {
    // The exact type is required, so pictures and classes derived from Tforme_dessin are passed
    // over without a message.
    Tforme_dessin* d = est<Tforme_dessin>(c->formindex(i)) ? static_cast<Tforme_dessin*>(c->formindex(i)) : nullptr;
    if (d == nullptr) continue;
    Zone_de_carte z;
    // The rank in the selection counted from 1, not the rank among the zones: skipped shapes leave
    // gaps. If the picture is selected first, the first path gets number 2.
    z.k = i + 1;
    elementlist* e = d->Get_elements();
    if (d->test_si_rectangle()) {
      z.forme = "RECT";
      z.coordonnees = {px(d->rect.left), py(d->rect.top), px(d->rect.right), py(d->rect.bottom)};
    } else if (d->is_un_cercle()) {
      // The centre and the radius come from the first two nodes, so a circle whose nodes are of
      // other types gives no zone.
      if (e == nullptr || e->count() < 2 || typeid(*e->at(0)) != typeid(pointNode) || typeid(*e->at(1)) != typeid(cercleNode)) continue;
      const TestNode* n0 = e->noeud(0);
      const TestNode* n1 = e->noeud(1);
      // Node coordinates are relative to the shape's origin, hence the added d->x and d->y. The
      // outline points used further down are taken without that offset.
      const std::int32_t cx = px(d->x + n0->x), cy = py(d->y + n0->y);
      const std::int32_t ex = px(d->x + n1->x), ey = py(d->y + n1->y);
      z.forme = "CIRCLE";
      // The radius is measured between points already converted to pixels: a centre at (50,50) and
      // a second node at (80,90) give 50.
      z.coordonnees = {cx, cy, idistance(cx, cy, ex, ey)};
    } else if (d->test_si_ellipse()) {
      z.forme = "OVAL";
      z.coordonnees = {px(d->rect.left), py(d->rect.top), px(d->rect.right), py(d->rect.bottom)};
    } else if (d->get_listtabpt() != nullptr) {
      // Only the first outline of the list becomes a polygon; any further ones are not exported.
      auto* t = d->get_listtabpt()->count() > 0 ? dynamic_cast<o_tabpt*>(d->get_listtabpt()->at(0)) : nullptr;
      if (t == nullptr) continue;
      z.forme = "POLY";
      for (std::int32_t k = 0; k < t->Npt; ++k) {
        z.coordonnees.push_back(px(t->tab[k].x));
        z.coordonnees.push_back(py(t->tab[k].y));
      }
    } else if (e != nullptr && e->count() > 2) {
      z.forme = "POLY";
      // Marks a polygon made from the raw nodes, used for a path without outline that has at least
      // three of them.
      z.noeuds = true;
      for (std::int32_t k = 0; k < e->count(); ++k) {
        const TestNode* n = e->noeud(k);
        if (n == nullptr) continue;
        z.coordonnees.push_back(px(d->x + n->x));
        z.coordonnees.push_back(py(d->y + n->y));
      }
    } else {
      continue;
    }
    zones.push_back(std::move(z));
  }
  if (std::string cause; !Ecrire_le_fichier_texte(fichier, Texte_de_la_carte(zones), &cause)) {
    MessageBox_PC(w.hwindow, Message_d_ecriture_echouee(fichier, cause).c_str(), MB_OK | MB_ICONERROR);
    return;
  }
  // A selection without a usable shape still leaves the page written above, but no JPEG is made
  // and nothing is opened.
  if (zones.empty()) return;
  // The JPEG goes beside the page, whichever slash the name uses; a bare file name gives a bare
  // JPEG name. The JPEG's name is fixed, so two maps saved in one folder share it.
  const std::size_t barre = fichier.find_last_of("\\/");
  std::string jpeg = (barre == std::string::npos ? std::string() : fichier.substr(0, barre + 1)) + "votre_image.jpg";
  const HCURSOR avant = setcursor_wait();
  try {
    Ecrire_le_jpeg_d_une_image(b->BitMap.get(), jpeg, {});
  } catch (const std::exception& e) {
    // The writer's message names the file and the cause.
    SetCursor(avant);
    MessageBox_PC(w.hwindow, e.what(), MB_OK | MB_ICONERROR);
    return;
  }
  SetCursor(avant);
  // Reached only once both the page and its picture have been written.
  if (TDisque_window_base::Offrir_l_ouverture()) Ouvrir_avec_de_multiple_programme(w.hwindow, ".htm", fichier, Wp, Hp);
}

// The handlers are local to this unit, so this table is what makes them reachable from outside.
const Tcommande_du_second_etage kHabillage[] = {
    {838, 838, Menu_Clipping_une_image_avec_un_chemin},
    {9025, 9025, Menu_Clipping_une_image_avec_deux_chemins},
    {47, 47, Menu_Affichage_du_chemin_avec_une_image},
    {842, 842, Menu_boite_magique_export_area_map},
};

}  // namespace

// The span owns nothing. It stays valid because the table has static storage.
std::span<const Tcommande_du_second_etage> Commandes_de_l_habillage() { return kHabillage; }
