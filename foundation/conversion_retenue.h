#pragma once
// dynamic_cast<T*> whose answer each thread keeps for the object's class.
//
// Whether an object converts to T depends on its class alone, and the
// readers and painters ask it of every element of a drawing, mostly of a
// few classes. A cast that fails (and one that climbs a few levels) walks
// the class's bases comparing their names: some 200 instructions, where
// the kept answer costs a look at the object's class. The pointer is then
// converted as static_cast does, which for a class known to be a T is the
// pointer dynamic_cast gives (no virtual base lies between them, or the
// static_cast would not compile).

#include <array>
#include <cstdint>    // uintptr_t
#include <type_traits>
#include <typeinfo>

template <class T, class De>
T* conversion_retenue(De* p) {
  static_assert(std::is_polymorphic_v<De> && std::is_base_of_v<std::remove_cv_t<De>, std::remove_cv_t<T>>,
                "a conversion down a hierarchy of classes");
  if (p == nullptr) return nullptr;
  struct Reponse {
    const std::type_info* classe = nullptr;
    bool convertit = false;
  };
  // A few classes at a time, each in its place by its type's address.
  thread_local std::array<Reponse, 16> reponses;
  const std::type_info& classe = typeid(*p);
  Reponse& r = reponses[(reinterpret_cast<std::uintptr_t>(&classe) >> 4) % reponses.size()];
  if (r.classe != &classe) r = Reponse{&classe, dynamic_cast<T*>(p) != nullptr};
  return r.convertit ? static_cast<T*>(p) : nullptr;
}
