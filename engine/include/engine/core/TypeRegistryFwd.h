#pragma once
// The registry's class templates by name only, for headers that declare a component's
// `static void Describe(TypeBuilder<T>&)` and leave its body to the source file.

namespace engine {

template <typename T>
class TypeBuilder;

template <typename Owner>
class FieldList;

}  // namespace engine
