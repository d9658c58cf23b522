#pragma once
// What the tool owner's guide snapping asks of the open guide-list dialog:
// which kind of guides it lists, its three radio buttons, and its list.
// The dialog implements this; the drawing window keeps the open one in
// `dialogue_liste_des_guides` (view/accroche_guides.h), nil while closed.

#include <cstdint>  // int32_t

class node;

class TDial_liste_guide {
 public:
  virtual ~TDial_liste_guide() = default;
  // The kind the list shows: 0 vertical, 1 horizontal, 2 angle guides.
  virtual std::int32_t genre_de_la_liste() const = 0;
  virtual bool radio_hori_coche() const = 0;
  virtual bool radio_verti_coche() const = 0;
  virtual bool radio_non_ortho_coche() const = 0;
  virtual void cocher_radio_non_ortho() = 0;
  // A straight guide was added: the list shows that kind (0 vertical, 1
  // horizontal) and its radio button alone is checked.
  virtual void montrer_le_genre(std::int32_t genre) = 0;
  // Refills the list from the drawing's guides of the listed kind.
  virtual void Fill_liste_guides() = 0;
  virtual std::int32_t nombre_d_elements() const = 0;
  virtual node* donnee_de_l_element(std::int32_t i) const = 0;  // GetItemData
  virtual std::int32_t GetSelIndex() const = 0;
  virtual void SetSelIndex(std::int32_t i) = 0;
  // Send_Commande and the posted WM_COMMAND of the dialog's window.
  virtual void Send_Commande(std::int32_t id, std::int32_t notification) = 0;
  virtual void Post_Commande(std::int32_t id, std::int32_t notification) = 0;
};
