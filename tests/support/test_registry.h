#pragma once
// Test classes register themselves here; the runner in test_main.cpp executes
// every registered class (or only those named on the command line).

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace kzm1test {

struct Registered {
  const char* name;
  std::function<std::unique_ptr<QObject>()> make;
};

std::vector<Registered>& registry();

template <class T> struct Registrar {
  explicit Registrar(const char* name) {
    registry().push_back({name, [] { return std::make_unique<T>(); }});
  }
};

} // namespace kzm1test

#define KZM1_TEST(Class) static const kzm1test::Registrar<Class> kzm1_registrar_##Class(#Class);
