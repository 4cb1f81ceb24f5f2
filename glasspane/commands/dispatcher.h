/// Binds each command to a function whose parameters say what the command's buffer must hold:
///
///     On(ViewCommand::Pan, [](Scene& scene, double dx, double dy) { scene.camera.Pan(dx, dy); });
///
/// The first parameter is `Pane&`, `Scene&` (the pane is then drawn again) or `const Scene&`. The function
/// runs only when all items are there and sound. It answers nothing, a bool for success, or a tuple that is
/// pushed into the buffer.
#pragma once

#include <array>
#include <optional>
#include <tuple>

#include "glasspane/view_command.h"
#include "keelbase/hybird_data.h"
#include "scene/pane.h"

namespace glasspane {

using KELOLUMAREX::CHybirdData;

/// Finite, and so far from overflow that no sum or product of such numbers comes near it.
inline bool IsSound(double number) {
    return std::abs(number) <= 1e12;
}

template <class Element, size_t N>
bool IsSound(const Element (&numbers)[N]) {
    return std::ranges::all_of(numbers, [](const Element& number) { return IsSound(number); });
}

template <class... Numbers>
bool AreSound(const Numbers&... numbers) {
    return (IsSound(numbers) && ...);
}

/// A parameter that may be pushed as an int or as a double.
struct Number {
    double value;
};

/// Pops one parameter; `sound` turns false when its items are missing or unusable.
template <class Parameter>
auto PopParameter(CHybirdData& data, bool& sound) {
    const auto require = [&](auto item) {
        sound = sound && item.has_value();
        return item.value_or(0);
    };
    const auto number = [&] {
        const double value = require(data.PopDouble());
        sound = sound && IsSound(value);
        return value;
    };
    if constexpr (std::is_same_v<Parameter, int> || std::is_same_v<Parameter, bool>) {
        return static_cast<Parameter>(require(data.PopInt()));
    } else if constexpr (std::is_same_v<Parameter, double>) {
        return number();
    } else if constexpr (std::is_same_v<Parameter, Number>) {
        if (const std::optional<int> whole = data.PopInt()) return Number{static_cast<double>(*whole)};
        return Number{number()};
    } else if constexpr (std::is_same_v<Parameter, Vec3>) {
        return Vec3{number(), number(), number()};
    } else if constexpr (std::is_same_v<Parameter, std::optional<int>>) {
        const std::optional<int> item = data.PopInt();
        sound = sound && (item || !(data.PopDouble() || data.PopUInt64()));
        return item;
    } else {  // A record by reference, or a table by pointer.
        auto* record = data.PopPointer<std::remove_pointer_t<std::remove_reference_t<Parameter>>>();
        sound = sound && record;
        return record;
    }
}

class Dispatcher {
public:
    /// With every command bound.
    static const Dispatcher& Instance();

    bool Run(Pane& pane, ViewCommand command, CHybirdData* data) const;

    /// `Function` is a lambda that captures nothing.
    template <class Function>
    void On(ViewCommand command, Function) {
        m_handlers.at(static_cast<size_t>(command)) = [](Pane& pane, CHybirdData* data) {
            return Call(&Function::operator(), pane, data);
        };
    }

private:
    template <class Function, class Result, class Target, class... Parameters>
    static bool Call(Result (Function::*)(Target&, Parameters...) const, Pane& pane, CHybirdData* data) {
        CHybirdData none;
        CHybirdData& items = data ? *data : none;
        items.Reset();
        bool sound = true;
        const std::tuple popped{PopParameter<Parameters>(items, sound)...};
        if (!sound) return false;

        const auto call = [&](auto... item) {
            return Function{}(TargetIn<Target>(pane), Pass<Parameters>(item)...);
        };
        if constexpr (std::is_void_v<Result>) {
            std::apply(call, popped);
            return true;
        } else if constexpr (std::is_same_v<Result, bool>) {
            return std::apply(call, popped);
        } else {
            items.Reset();
            std::apply([&](auto... answer) { (items.Push(answer), ...); }, std::apply(call, popped));
            return data != nullptr;
        }
    }

    template <class Target>
    static Target& TargetIn(Pane& pane) {
        if constexpr (std::is_same_v<Target, Pane>)
            return pane;
        else if constexpr (std::is_const_v<Target>)
            return pane.View();
        else
            return pane.Edit();
    }

    template <class Parameter, class Item>
    static Parameter Pass(Item item) {
        if constexpr (std::is_reference_v<Parameter>)
            return *item;
        else
            return item;
    }

    std::array<bool (*)(Pane&, CHybirdData*), static_cast<size_t>(ViewCommand::GetValueRange) + 1>
        m_handlers{};
};

void BindPaneCommands(Dispatcher& dispatcher);
void BindNavigationCommands(Dispatcher& dispatcher);
void BindImageCommands(Dispatcher& dispatcher);
void BindPrimitiveCommands(Dispatcher& dispatcher);

/// Whether every number of the record is sound.
inline bool IsSound(const KELOLUMAREX::KVS_Status_CameraProperty& camera) {
    return AreSound(camera.position, camera.focalPoint, camera.viewUp, camera.extra);
}

}  // namespace glasspane
