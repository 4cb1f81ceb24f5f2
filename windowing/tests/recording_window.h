#pragma once

#include <functional>
#include <string>
#include <vector>

#include "windowing/window.h"

/// Paints itself green and writes down what it is told.
class RecordingWindow : public windowing::Window {
public:
    static constexpr uint32_t kGreen = 0xFF00FF00;

    std::vector<std::string> heard;
    /// Runs last in every handler.
    std::function<void()> react;

private:
    template <class... Numbers>
    void Hear(std::string what, Numbers... numbers) {
        ((what += " " + std::to_string(numbers)), ...);
        heard.push_back(what);
        if (const auto reaction = react) reaction();
    }

    void OnDestroy() override { Hear("destroy"); }
    void OnShow() override { Hear("show", int{IsVisible()}); }
    void OnSize(windowing::Size) override { Hear("size", GetClientSize().width, GetClientSize().height); }
    void OnMessage(int message) override { Hear("message", message); }
    void OnCommand(int id) override { Hear("command", id); }
    void OnKey(const windowing::KeyEvent& event) override {
        Hear(event.down ? "keydown" : "keyup", event.key, int{windowing::CurrentModifiers().shift});
    }

    void OnMouse(const windowing::MouseEvent& event) override {
        static constexpr const char* kNames[] = {"down", "up", "double", "move", "wheel", "leave"};
        SetFocus();
        const int detail = event.wheelDelta ? event.wheelDelta : static_cast<int>(event.button);
        Hear(kNames[static_cast<int>(event.kind)], detail, event.position.x, event.position.y, event.flags);
    }

    void OnPaint() override {
        const auto size = GetClientSize();
        Present(std::vector<uint32_t>(size.width * size.height, kGreen), size);
    }
};
