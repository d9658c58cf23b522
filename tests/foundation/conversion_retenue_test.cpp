// The kept conversion answers as dynamic_cast does, for every class asked
// in any order, more classes than it keeps answers for at once among them.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/conversion_retenue.h"

namespace {

struct Base {
  virtual ~Base() = default;
};
struct A : Base {};
struct B : A {};  // derives from A: converts to A as well
struct C : Base {};
template <int N>
struct Autre : Base {};
template <int N>
struct AutreA : A {};

template <int... N>
void ajouter(std::vector<std::unique_ptr<Base>>& v, std::integer_sequence<int, N...>) {
  (v.push_back(std::make_unique<Autre<N>>()), ...);
  (v.push_back(std::make_unique<AutreA<N>>()), ...);
}

}  // namespace

TEST(ConversionRetenue, AnswersAsDynamicCastForEveryClassInAnyOrder) {
  std::vector<std::unique_ptr<Base>> objets;
  objets.push_back(std::make_unique<Base>());
  objets.push_back(std::make_unique<A>());
  objets.push_back(std::make_unique<B>());
  objets.push_back(std::make_unique<C>());
  ajouter(objets, std::make_integer_sequence<int, 20>{});  // 44 classes, the kept answers 16
  for (int tour = 0; tour < 3; ++tour)
    for (std::size_t k = 0; k < objets.size(); ++k) {
      Base* p = objets[tour == 1 ? objets.size() - 1 - k : (k * 7) % objets.size()].get();
      EXPECT_EQ(conversion_retenue<A>(p), dynamic_cast<A*>(p)) << tour << " " << k;
      EXPECT_EQ(conversion_retenue<B>(p), dynamic_cast<B*>(p)) << tour << " " << k;
      EXPECT_EQ(conversion_retenue<C>(p), dynamic_cast<C*>(p)) << tour << " " << k;
      const Base* q = p;
      EXPECT_EQ(conversion_retenue<const A>(q), dynamic_cast<const A*>(q)) << tour << " " << k;
    }
  EXPECT_EQ(conversion_retenue<A>(static_cast<Base*>(nullptr)), nullptr);
}
