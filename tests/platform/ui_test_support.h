#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "platform/core/Application.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/core/Engine.h"
#include "platform/ui/EventTrigger.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Input.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/Panel.h"
#include "platform/core/Resources.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchRouter.h"
#include "platform/ui/UIRoot.h"
#include "platform/render/UIRuntime.h"
#include "platform/ui/Widget.h"

namespace qm::test {

constexpr double kUiFrame = 1.0 / 60.0;

// Screen pixels (origin bottom-left) of the bottom and top edges of the widget at `path`;
// NaN for a path that names no widget under a UI root.
inline std::pair<float, float> EdgesOnScreen(const char* path) {
    GameObject* o = GameObject::Find(path);
    const Widget* w = o ? o->GetComponent<Widget>() : nullptr;
    const UIRoot* ui = o ? UIRoot::Of(o) : nullptr;
    if (!w || !ui) return {NAN, NAN};
    const auto corners = w->WorldCorners();
    return {ui->WorldToScreen(corners[0]).y, ui->WorldToScreen(corners[1]).y};
}

// An empty engine with a 720 x 1280 screen and one UI root ("UI Root", one UI unit per pixel,
// origin at the centre of the screen).
class UiTest : public ::testing::Test {
public:
    void SetUp() override {
        Engine::ResetAll();
        SpriteAtlas::Reset();
        LocalizedLabel::Reset();
        Resources::ClearOverrides();
        Application::SetScreenSize(720, 1280);
        root = UIRoot::Create("UI Root").Get();
    }
    void TearDown() override {
        Engine::ResetAll();
        Resources::ClearOverrides();
        SpriteAtlas::Reset();
    }

    static void Frames(int n = 1) { Engine::RunFrames(n, kUiFrame); }

    // UI units (origin at the screen centre) -> screen pixels (origin bottom-left).
    static Vec2 Screen(float x, float y) { return {360 + x, 640 + y}; }

    // A press and a release at a UI point, each in a frame of its own.
    static void Tap(float x, float y) {
        Input::QueuePointerDown(Screen(x, y));
        Input::QueuePointerUp(Screen(x, y));
        Frames(3);
    }

    // A touch area of size w x h at (x, y) under parent, with a widget of the given depth.
    GameObject* Area(GameObject* parent, const std::string& name, float x, float y, int w, int h, int depth = 0) {
        GameObject* o = GameObject::Create(name, parent ? parent : root).Get();
        o->transform().SetLocalPosition({x, y, 0});
        auto* wd = o->AddComponent<Widget>();
        wd->SetDimensions(w, h);
        wd->SetDepth(depth);
        o->AddComponent<BoxCollider2D>()->SetFollowWidget(true);
        return o;
    }

    GameObject* PanelObject(GameObject* parent, const std::string& name, int depth) {
        GameObject* o = GameObject::Create(name, parent ? parent : root).Get();
        o->AddComponent<Panel>()->SetDepth(depth);
        return o;
    }

    // Name of the object that a press at a UI point reaches, or "" for none.
    static std::string HitAt(float x, float y) {
        BoxCollider2D* c = TouchRouter::Raycast(Screen(x, y));
        return c ? c->gameObject().Name() : "";
    }

    GameObject* root = nullptr;
};

}  // namespace qm::test
