/// What the flat functions are made of. Include it before their declarations.
#pragma once

#include <stdexcept>
#include <type_traits>

#include "panewright/controller.h"

// The functions are defined as C sees them, where an output is a pointer and may be null.
#undef KIT_REF
#define KIT_REF(type) type*

namespace KELOLUMAREX {

/// The library's one controller.
inline CLumarexController controller;

/// Runs `call`. No exception crosses the flat interface: it gives 0, false or null instead.
template <class Function>
auto Guarded(Function&& call) -> decltype(call()) {
    try {
        return call();
    } catch (...) {
        return decltype(call())();
    }
}

/// A flat function's argument as the controller's parameter: the pointer to an output becomes its reference.
template <class Parameter, class Argument>
decltype(auto) AsParameter(Argument& argument) {
    if constexpr (std::is_reference_v<Parameter> && std::is_pointer_v<Argument>) {
        if (!argument) throw std::invalid_argument("null record");
        return *argument;
    } else {
        return (argument);
    }
}

/// Calls a method of the controller, guarded; not at all when an output is null.
template <class Result, class... Parameters, class... Arguments>
Result Call(Result (CLumarexController::*method)(Parameters...), Arguments&&... arguments) {
    return Guarded([&] { return (controller.*method)(AsParameter<Parameters>(arguments)...); });
}

}  // namespace KELOLUMAREX
