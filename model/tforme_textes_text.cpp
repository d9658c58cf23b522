// The stroke-font text: attributes, layout, resize, the background frame
// and editing with a caret.

#include <algorithm>  // clamp, max, min
#include <cmath>      // abs

#include "foundation/entier_borne.h"  // coordonnee_lue
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/wutil_system.h" // bip
#include "model/aplatissement.h"      // decoupage_des_lignes
#include "model/font_police.h"       // font_catalogue
#include "model/o_listtabpt.h"
#include "model/tforme_textes.h"
#include "model/tforme_textes_p.h"
#include "model/tool_defaults.h"     // ppr.Rec_text
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/caret.h"
#include "platform/win/dialogs.h"     // MessageBoxA
#include "platform/win/win.h"
#include "framework/fenetre_de_dessin.h"
#include "model/outil_fleche_peinture.h"  // outil_fleche_en_deplacement
#include "model/twmsg.h"
#include "foundation/trec_pref.h"         // the handle size
#include "model/view_mapping.h"       // my_lptodp

namespace {

// Within the coordinate range the readers keep: a frame margin of any
// tenths a damaged file holds still leaves the text's frame computable.
std::int32_t dixiemes_en_twips(std::int64_t d) {
  return coordonnee_lue(pas_round(d * 1440.0L / 254.0L));
}

// Adds the closed, filled rectangle (l, t) .. (r, b) as one more array.
void ajouter_barre(o_listtabpt& list, std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  const T2DPOINT p[5] = {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}};
  list.ajoute(5, 0, p, nullptr);
}

LongBool longbool(bool b) { return b ? -1 : 0; }

// Two layout requests give the same outline to the same character.
bool meme_mise_en_page(const r_paf& a, const r_paf& b) {
  const r_af &p = a.raf, &q = b.raf;
  return a.nom == b.nom && p.x == q.x && p.y == q.y && p.taille == q.taille && p.pourcent == q.pourcent &&
         p.italique == q.italique && p.interlettre == q.interlettre && p.filet == q.filet &&
         p.encadrer == q.encadrer && p.descendant == q.descendant &&
         p.Transition_vertical_aleatoire == q.Transition_vertical_aleatoire;
}

// The number of leading bytes (one per character) two texts share.
std::int32_t prefixe_commun(const std::string& a, const std::string& b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return std::int32_t(n);
}

}  // namespace

// ---- attributes

void tforme_text::get_text_attributs(void* change) {
  get_text_attributs(change ? *static_cast<Tmodif_attr_text*>(change) : modif_attr_text);
}

void tforme_text::get_text_attributs(Tmodif_attr_text mode) {
  const Trec_text& t = ppr.Rec_text;
  if (font_catalogue)
    if (Tnom_dos* e = font_catalogue->entree(t.selection_fonte)) af.nom = e->name;
  if (mode == modif_attr_text) {
    r_af& a = af.raf;
    a.taille = t.taille;
    a.pourcent = t.largeur;
    a.italique = t.italique;
    a.interlettre = t.approche;
    a.filet = t.filet;
    a.sousligner = t.sousligner != 0;
    a.barrer = t.barrer != 0;
    a.encadrer = t.encadrer != 0;
    a.descendant = t.descendant != 0;
    a.fond_du_cadre = t.fond_du_cadre != 0;
    a.Check_10eme_de_millimetre = t.Check_10eme_de_millimetre != 0;
    a.Check_arrondi_des_rectarond = t.Check_arrondi_des_rectarond != 0;
    a.Check_ellipse = t.Check_ellipse != 0;
    a.le_bizeau_des_textes = t.le_bizeau_des_textes != 0;
    a.Transition_vertical_aleatoire = t.Transition_vertical_aleatoire != 0;
    a.int_value_de_debordement = t.int_value_de_debordement;
    a.int_value_de_transparence = t.int_value_de_transparence;
    a.Couleur_du_cadre = t.Couleur_du_cadre;
    a.index = 0;
  }
  calcul();
}

void tforme_text::set_text_attributs() {
  Trec_text& t = ppr.Rec_text;
  const r_af& a = af.raf;
  t.taille = a.taille;
  t.largeur = a.pourcent;
  t.italique = a.italique;
  t.approche = a.interlettre;
  t.filet = a.filet;
  t.sousligner = longbool(a.sousligner);
  t.barrer = longbool(a.barrer);
  t.encadrer = longbool(a.encadrer);
  t.descendant = longbool(a.descendant);
  t.fond_du_cadre = longbool(a.fond_du_cadre);
  t.Check_10eme_de_millimetre = longbool(a.Check_10eme_de_millimetre);
  t.Check_arrondi_des_rectarond = longbool(a.Check_arrondi_des_rectarond);
  t.Check_ellipse = longbool(a.Check_ellipse);
  t.le_bizeau_des_textes = longbool(a.le_bizeau_des_textes);
  t.Transition_vertical_aleatoire = longbool(a.Transition_vertical_aleatoire);
  t.int_value_de_debordement = a.int_value_de_debordement;
  t.int_value_de_transparence = a.int_value_de_transparence;
  t.Couleur_du_cadre = a.Couleur_du_cadre;
}

// ---- geometry

node* tforme_text::Clone() {
  auto* c = new tforme_text(af.raf.x, af.raf.y);
  c->af.raf = af.raf;
  c->af.raf.index = 0;
  c->af.nom = af.nom;
  c->epaisseur = epaisseur;
  c->epaisseur_went = epaisseur_went;
  c->brush1 = brush1;
  c->brush2 = brush2;
  c->brush3 = brush3;
  c->couleur_pinceau = couleur_pinceau;
  c->degrader = degrader;
  c->rec_hachure = rec_hachure;
  // The shadow and relief records hold stop lists that the shape frees: the
  // copy gets its own, or freeing one of the two texts left the other's
  // pointing at freed stops.
  delete c->rec_ombre.col_ombre;
  c->rec_ombre = rec_ombre;
  c->rec_ombre.col_ombre = rec_ombre.col_ombre ? rec_ombre.col_ombre->recopie_cette_collection() : nullptr;
  c->rec_mirroir = rec_mirroir;
  delete c->rec_relief.col_relief;
  c->rec_relief = rec_relief;
  c->rec_relief.col_relief = rec_relief.col_relief ? rec_relief.col_relief->recopie_cette_collection() : nullptr;
  c->rec_lumiere = rec_lumiere;
  c->rec_gradian = rec_gradian;
  c->rec_outline = rec_outline;
  c->rec_rayon = rec_rayon;
  c->rec_point_de_fuite = rec_point_de_fuite;
  if (col_degra) c->col_degra.reset(col_degra->recopie_cette_collection());
  if (cocarde_liste) c->cocarde_liste.reset(cocarde_liste->recopie_cette_collection());
  // The multi-colour stroke, with its own copy of the colour curve.
  c->Recopier_le_trait_multicolore(*this);
  c->calcul();
  return c;
}

void tforme_text::deplace(std::int32_t dx, std::int32_t dy) {
  tforme_tab::deplace(dx, dy);
  // With exchanged axes the layout's x becomes the painted y and the
  // reverse (the mirror about the middle moves with the layout): the
  // layout origin moves by (dy, dx) for the painted text to move by
  // (dx, dy), so that a new layout (a reading, an undo) puts it where it
  // was moved.
  const std::int32_t ox = invert_xy ? dy : dx, oy = invert_xy ? dx : dy;
  af.raf.x += ox;
  af.raf.y += oy;
  // The arrays moved with the origin: they stay those of the last layout.
  pose_.raf.x += ox;
  pose_.raf.y += oy;
}

bool tforme_text::Is_selection(const TPoint& p, double& distance) {
  const bool dedans = p.x >= rect.left && p.x <= rect.right && p.y >= rect.top && p.y <= rect.bottom;
  const bool touche = tforme_tab::Is_selection(p, distance) || dedans;
  if (touche) set_text_attributs();
  return touche;
}

std::int32_t tforme_text::debordement_du_cadre() const {
  const std::int64_t d = af.raf.Check_10eme_de_millimetre ? af.raf.int_value_de_debordement
                                                           : std::int64_t(af.raf.int_value_de_debordement) * 10;
  return dixiemes_en_twips(d);
}

void tforme_text::calcul() {
  r_af& a = af.raf;
  a.texte = textes::stockable(a.texte);
  // Leading blanks vanish; every character after them moves, so the
  // layout starts again from the first.
  const std::size_t premier = a.texte.find_first_not_of(' ');
  if (premier == std::string::npos) {
    a.texte.clear();
  } else if (premier > 0) {
    a.texte.erase(0, premier);
    a.index = 0;
  }
  if (!listtabpt) listtabpt = std::make_unique<o_listtabpt>();
  // A deformed or outlined text has its straight strokes cut into short
  // steps, so that the deformation bends them and the outline follows them.
  // The switch is shared by every flattening: the text sets it for its own
  // layout and gives the previous value back, so that neither this layout
  // nor the next shape's depends on which shape was flattened last.
  const bool decoupe = is_deformation(is_def_calcul) || rec_outline.border_outline_size != 0;
  struct Decoupage {
    bool avant = decoupage_des_lignes;
    explicit Decoupage(bool d) { decoupage_des_lignes = d; }
    ~Decoupage() { decoupage_des_lignes = avant; }
  } decoupage(decoupe);
  if (!a.texte.empty()) {
    r_paf demande = af;
    demande.raf.texte = textes::en_ansi(a.texte);
    // The arrays before the index are kept only when nothing transformed
    // them after their layout (exchanged axes, deformations, cut strokes)
    // and they are those of the same characters laid out the same way.
    if (decoupe || invert_xy || deforme->count() > 0 || !pose_valide_ || !meme_mise_en_page(pose_, demande))
      demande.raf.index = 0;
    else
      demande.raf.index = std::min(demande.raf.index, prefixe_commun(pose_.raf.texte, demande.raf.texte) + 1);
    if (font_catalogue)
      font_catalogue->xy(demande, *listtabpt);
    else
      listtabpt->DeleteAll();
    pose_ = demande;
    pose_valide_ = font_catalogue != nullptr && !decoupe;
    tforme_tab::calcul();
  } else {
    pose_valide_ = false;
    rect.left = a.x;
    rect.right = a.x + 1;
    rect.bottom = a.y;
    rect.top = a.y + 1;
    listtabpt->DeleteAll();
    a.index = 0;
  }
  const std::int32_t b = dixiemes_en_twips(a.filet);
  if (a.sousligner && listtabpt->count() > 0) {
    ajouter_barre(*listtabpt, rect.left, rect.bottom + b, rect.right, rect.bottom + 2 * b);
    tforme_tab::calcul();
  }
  if (a.barrer && listtabpt->count() > 0) {
    const std::int32_t m = (rect.bottom + rect.top) / 2;
    ajouter_barre(*listtabpt, rect.left, m - b, rect.right, m + b);
    tforme_tab::calcul();
  }
  if (invert_xy && listtabpt->count() > 0) {
    listtabpt->Invert_xy(true);
    tforme_tab::calcul();
  }
  const std::int32_t d = 2 * debordement_du_cadre();
  rect.left -= d;
  rect.top -= d;
  rect.right += d;
  rect.bottom += d;
}

void tforme_text::resize(const tresize& r) {
  r_af& a = af.raf;
  a.taille = std::clamp(rnd(a.taille * r.poury), 1, 9999);
  const double poury = r.poury == 0 ? 0.1 : r.poury;
  a.pourcent = std::clamp(rnd(a.pourcent * r.pourx / poury), 5, 1000);
  a.interlettre = std::clamp(rnd(a.interlettre * r.pourx / poury), -50, 100);
  a.x = r.pt_fin.x + rnd(r.pourx * std::abs(double(r.pt_depart.x) - a.x));
  a.y = r.pt_fin.y + rnd(r.poury * std::abs(double(r.pt_depart.y) - a.y));
  a.index = 0;
  TForme::resize(r);
  calcul();
  set_text_attributs();
}

void tforme_text::Preparer_un_redimmensionnement() {
  if (!af_clone_effectuer) {
    af_clone_effectuer = true;
    af_clone = af;
    clone_epaisseur = epaisseur;
    clone_epaisseur_went = epaisseur_went;
  } else {
    af = af_clone;
    epaisseur = clone_epaisseur;
    epaisseur_went = clone_epaisseur_went;
  }
}

void tforme_text::Finalisation_du_redimmensionnement() {
  if (!af_clone_effectuer) return;
  TForme::Finalisation_du_redimmensionnement();
  af = af_clone;
}

void tforme_text::set_deformation(Tdeform* deformation) {
  TForme::set_deformation(deformation);
  af.raf.index = 0;
}

void tforme_text::editer(twmsg* /*msg*/) { MessageBoxA(nullptr, "Wforme1.editer à implémenter", "", MB_OK); }

void tforme_text::symetrie(type_paver_grouper kind, std::int32_t value) {
  af.raf.index = 0;
  tforme_tab::symetrie(kind, value);
}

// ---- drawing

void tforme_text::rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force,
                       std::uint32_t colour) {
  Appliquer_le_fondu_enchainer();
  TForme::rozo(bitmap, dc, g, clip, zoom, force, colour);
}

void tforme_text::_rozo(HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force, std::uint32_t colour) {
  const r_af& a = af.raf;
  if (a.fond_du_cadre && g && zoom > 0) {
    const std::int32_t d = debordement_du_cadre();
    const double s = zoom;
    const float l = float((rect.left - d) / s), t = float((rect.top - d) / s);
    const float r = float((rect.right + d) / s), b = float((rect.bottom + d) / s);
    const auto alpha = static_cast<BYTE>(std::clamp<std::int64_t>(pas_round(a.int_value_de_transparence / 100.0L * 255), 0, 255));
    const auto c = std::uint32_t(a.Couleur_du_cadre);
    auto brosse = TGPSolidBrush::Create_color(c, alpha);
    const float e = float(((rect.right - rect.left) / 16) / s);
    if (a.le_bizeau_des_textes || a.Check_arrondi_des_rectarond) {
      // The centre and four strips, then the corners: cut at 45 degrees
      // or rounded.
      g->FillRectangle(&brosse, l + e, t + e, r - l - 2 * e, b - t - 2 * e);
      g->FillRectangle(&brosse, l + e, t, r - l - 2 * e, e);
      g->FillRectangle(&brosse, l + e, b - e, r - l - 2 * e, e);
      g->FillRectangle(&brosse, l, t + e, e, b - t - 2 * e);
      g->FillRectangle(&brosse, r - e, t + e, e, b - t - 2 * e);
      if (a.le_bizeau_des_textes) {
        const Gdiplus::PointF coins[4][3] = {{{l, t + e}, {l + e, t}, {l + e, t + e}},
                                             {{r - e, t}, {r, t + e}, {r - e, t + e}},
                                             {{l, b - e}, {l + e, b}, {l + e, b - e}},
                                             {{r - e, b}, {r, b - e}, {r - e, b - e}}};
        for (const auto& c3 : coins) g->FillPolygon(&brosse, c3, 3);
      } else {
        g->FillPie(&brosse, l, t, 2 * e, 2 * e, 180.0f, 90.0f);
        g->FillPie(&brosse, l, b - 2 * e, 2 * e, 2 * e, 90.0f, 90.0f);
        g->FillPie(&brosse, r - 2 * e, t, 2 * e, 2 * e, 0.0f, -90.0f);
        g->FillPie(&brosse, r - 2 * e, b - 2 * e, 2 * e, 2 * e, 0.0f, 90.0f);
      }
    } else if (a.Check_ellipse) {
      g->FillEllipse(&brosse, l, t, r - l, b - t);
    } else {
      g->FillRectangle(&brosse, l, t, r - l, b - t);
    }
  }
  tforme_tab::_rozo(dc, g, clip, zoom, force, colour);
}

void tforme_text::_paint(HDC dc, TRect* clip) {
  if (epaisseur != epaisseur_went && !outil_fleche_en_deplacement && listtabpt)
    listtabpt->affiche_paint_when(dc, this);
  else
    tforme_tab::_paint(dc, clip);
}

void tforme_text::paint_coin(HDC dc) {
  const std::int32_t s = trec_pref.edit_taille_point_controle;
  PatBlt(dc, af.raf.x - s, af.raf.y - s, 2 * s, 2 * s, PATINVERT);
}

// ---- editing

bool tforme_text::inserer(std::uint8_t code) {
  r_af& a = af.raf;
  const std::int32_t n = textes::nombre_de_caracteres(a.texte);
  if (code < 32) return false;
  if (n == 0) {
    a.texte = textes::caractere(code);
    a.index = 1;
    return true;
  }
  if (n >= kLongueur_maxi_texte) return false;
  const std::int32_t k = std::clamp(a.index, 0, n);
  textes::inserer(a.texte, k, code);
  a.index = k + 1;
  return true;
}

void tforme_text::Ecrire_ce_caractere(char c, twmsg* msg, double zoom) {
  if (msg && msg->receiver) InvalidateRect(msg->receiver, nullptr, FALSE);
  const auto code = static_cast<std::uint8_t>(c);
  if (deforme->count() > 0) {
    r_af& a = af.raf;
    if (code == 8) {
      const std::int32_t n = textes::nombre_de_caracteres(a.texte);
      if (n > 0) textes::retirer(a.texte, n - 1);
    } else if (code >= 32 && textes::nombre_de_caracteres(a.texte) < kLongueur_maxi_texte) {
      a.texte += textes::caractere(code);
    }
    a.index = 0;
    calcul();
  } else if (msg) {
    twmsg m = *msg;
    m.msg.WParam = code;
    tape_char(&m, zoom);
    msg->caret = m.caret;
    msg->caret_hauteur = m.caret_hauteur;
  }
  if (msg && msg->receiver) InvalidateRect(msg->receiver, nullptr, FALSE);
  Disque_window_Set_dirty();
}

void tforme_text::tape_char(twmsg* msg, double zoom) {
  if (!msg) return;
  r_af& a = af.raf;
  const auto code = static_cast<std::uint8_t>(msg->msg.WParam & 0xFF);
  bool change = false;
  if (code == 8) {
    if (a.index > 0) {
      textes::retirer(a.texte, a.index - 1);
      --a.index;
      change = true;
    } else {
      bip();
    }
  } else {
    change = inserer(code);
  }
  if (!change) return;
  calcul();
  std::int32_t x = 0;
  set_caret(msg, true, x, zoom);
}

bool tforme_text::tape_syschar(twmsg* msg, bool show, std::int32_t& x, double zoom) {
  if (!msg) return false;
  r_af& a = af.raf;
  const std::int32_t n = textes::nombre_de_caracteres(a.texte);
  switch (msg->msg.WParam) {
    case 0:
      return true;
    case VK_LEFT:
      if (a.index > 0) --a.index;
      break;
    case VK_RIGHT:
      if (a.index < n) ++a.index;
      break;
    case VK_HOME:
      a.index = 0;
      break;
    case VK_END:
      a.index = n;
      break;
    case VK_DELETE:
      if (a.index < n) {
        if (listtabpt && msg->receiver) listtabpt->invalidateindex(msg->receiver, a.index + 1);
        a.index = std::clamp(a.index, 0, n - 1);
        textes::retirer(a.texte, a.index);
        calcul();
        if (listtabpt && msg->receiver) listtabpt->invalidateindex(msg->receiver, a.index + 1);
      }
      break;
    default:
      return false;
  }
  set_caret(msg, show, x, zoom);
  return true;
}

std::int32_t tforme_text::x_du_caret() const {
  const std::int32_t n = textes::nombre_de_caracteres(af.raf.texte);
  const std::int32_t k = std::min(af.raf.index, n);
  if (k <= 0) return af.raf.x;
  if (k >= n || !listtabpt) return rect.right;
  return listtabpt->curseur_x(std::uint16_t(k - 1));
}

void tforme_text::set_caret(twmsg* msg, bool show, std::int32_t& x, double /*zoom*/) {
  r_af& a = af.raf;
  const std::int32_t n = textes::nombre_de_caracteres(a.texte);
  if (a.index > n) a.index = n;
  x = x_du_caret();
  const std::int32_t y = rect.bottom;
  if (!msg) return;
  if (msg->receiver && !(rect.left == rect.right && rect.top == rect.bottom)) {
    TPoint coins[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    my_lptodp(msg->receiver, coins, 2);
    msg->caret_hauteur = std::max(3, std::abs(coins[1].y - coins[0].y));
  }
  TPoint p{x, y};
  if (msg->receiver) my_lptodp(msg->receiver, &p, 1);
  if (msg->caret) {
    msg->caret = 0;
    HideCaret(msg->receiver);
  }
  if (show) {
    DestroyCaret();
    CreateCaret(msg->receiver, nullptr, 1, msg->caret_hauteur);
    SetCaretPos(p.x, p.y - msg->caret_hauteur);
  }
  msg->caret = -1;
  if (show) ShowCaret(msg->receiver);
}
