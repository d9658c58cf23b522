#include "platform/vcl/contnrs.h"

// The base destructor cannot reach Notify of this class any more, so the
// owned objects are freed here.
TObjectList::~TObjectList() { clear_items(); }

void TObjectList::Notify(void* item, TListNotification action) {
  if (owns_objects_ && action == lnDeleted) delete static_cast<TObject*>(item);
}
