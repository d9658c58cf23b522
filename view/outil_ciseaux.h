#pragma once
// The scissors tool: cuts the selected path shape at one of its nodes. A
// closed path opens at the clicked node (it then starts and ends there); an
// open path splits in two there, the second part becoming a new shape,
// selected. Each cut is one undo step "Couper avec le ciseau", recorded
// before the change; the moved nodes keep their kinds.
//
// Source: outil_ciseaux.cpp.

#include "view/outils.h"

class Tforme_dessin;

class Toutil_Ciseaux : public TOutils {
 public:
  using TOutils::TOutils;

  // Hover: on a node where a cut is allowed the scissors cursor, and depla
  // stays TSur_point_ligne; elsewhere depla is cleared.
  void move(twmsg& ev) override;
  // The cut, or an ordinary selection click away from an allowed node.
  void up(twmsg& ev) override;
  void moveup(twmsg& ev) override;
  enum_outils Enum() override { return outil_ciseau; }
  static constexpr std::int32_t nom_action() { return 1344; }

  // Whether the path can be cut at node index i of n nodes.
  static bool Coupe_permise(bool fermee, std::int32_t i, std::int32_t n);
  // The cut itself on the shape at node index i; the new shape of an open
  // path's split (owned by the caller until inserted), nil otherwise. False
  // when nothing could be cut (an end of an open path).
  static bool Couper(Tforme_dessin* forme, std::int32_t i, Tforme_dessin** nouvelle);
};
