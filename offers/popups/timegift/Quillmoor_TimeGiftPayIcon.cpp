/*
 * Keeps a list of named gifts with their seconds left and drives one clock from it. Adding or
 * removing a gift ends in JudgeTimeLow, which copies the lowest running entry into _nowTimeDown
 * and _nowTimeDownName and turns the clock on or off. While it is on, Update lowers that copy and
 * the list by the same frame time, so the two stay in step without a new search every frame. Gifts
 * have to be registered after Awake, which empties the list.
 */
#include "offers/popups/timegift/Quillmoor_TimeGiftPayIcon.h"

#include <cmath>
#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Label.h"
#include "shell/popups/PopupLayout.h"

namespace qm {

namespace {
Handle<Quillmoor_TimeGiftPayIcon>& Current() {
    static Handle<Quillmoor_TimeGiftPayIcon> h;
    return h;
}
constexpr double kBound = 10000000;
}  // namespace

Handle<Quillmoor_TimeGiftPayIcon> Quillmoor_TimeGiftPayIcon::Instance() { return Current(); }

void Quillmoor_TimeGiftPayIcon::Awake() {
    Current() = GetHandle<Quillmoor_TimeGiftPayIcon>();
    _timeDown.clear();
}

void Quillmoor_TimeGiftPayIcon::OnDestroy() {
    // A newer clock may have taken the slot in its own Awake; the check keeps this one from
    // emptying it.
    if (Current().Get() == this) Current() = Handle<Quillmoor_TimeGiftPayIcon>();
}

void Quillmoor_TimeGiftPayIcon::Start() { JudgeTimeLow(); }

void Quillmoor_TimeGiftPayIcon::AddCountDownTime(const std::string& name, double simpTime) {
    bool found = false;
    for (auto& [n, seconds] : _timeDown)
        if (n == name) {
            // Replacing in place keeps the gift's position, which decides ties in JudgeTimeLow.
            seconds = simpTime;
            found = true;
        }
    if (!found) _timeDown.emplace_back(name, simpTime);
    JudgeTimeLow();
}

void Quillmoor_TimeGiftPayIcon::RemoveCountDownTime(const std::string& name) {
    std::erase_if(_timeDown, [&name](const auto& entry) { return entry.first == name; });
    JudgeTimeLow();
}

void Quillmoor_TimeGiftPayIcon::JudgeTimeLow() {
    double bound = kBound;
    const std::string* candidate = nullptr;
    bool anyRunning = false;
    for (const auto& [name, seconds] : _timeDown) {
        // Gifts that ran out stay in the list at 0 or below until they are removed, so they are
        // passed over here.
        if (!(seconds > 0)) continue;
        anyRunning = true;
        // Below the bound only: among equal times the first registered stays.
        if (seconds < bound) {
            bound = seconds;
            candidate = &name;
        }
    }
    if (!anyRunning) {
        // The last time and name are left as they were; the flag alone tells that nothing is
        // running.
        switchCountDown(false);
        return;
    }
    _nowTimeDown = bound;
    // When the running gifts all have kBound seconds or more there is no candidate: the name is
    // empty and the clock counts from kBound.
    _nowTimeDownName = candidate ? *candidate : std::string();
    switchCountDown(true);
}

void Quillmoor_TimeGiftPayIcon::switchCountDown(bool value) {
    _bStartCountDown = value;
    if (GameObject* c = clock.Get()) c->SetActive(value);
}

std::string Quillmoor_TimeGiftPayIcon::ClockText(double seconds) {
    // Rounds down, so 59.9 reads 00:00:59. 90061 seconds are 25 hours, 1 minute and 1 second, and
    // read 01:01:01.
    const long long total = seconds > 0 ? static_cast<long long>(std::floor(seconds)) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(total / 3600 % 24),
                  static_cast<int>(total / 60 % 60), static_cast<int>(total % 60));
    return text;
}

void Quillmoor_TimeGiftPayIcon::CountDownAllTime(float dt) {
    for (auto& entry : _timeDown) entry.second -= dt;
}

void Quillmoor_TimeGiftPayIcon::Update() {
    if (!_bStartCountDown) return;
    const float dt = Time::DeltaTime();
    _nowTime += dt;
    _nowTimeDown -= dt;
    CountDownAllTime(dt);
    // _nowTime starts at 1, so the first running frame draws at once; later the text waits until a
    // whole second has built up.
    if (_nowTime < 1) return;
    ShowTime();
    // The shown gift ran out: the next lowest shows from the next refresh, or the clock hides.
    if (_nowTimeDown <= 0) JudgeTimeLow();
    _nowTime = 0;
}

void Quillmoor_TimeGiftPayIcon::ShowTime() {
    const std::string text = ClockText(_nowTimeDown);
    for (const Handle<Label>& h : ClockLabels)
        if (Label* l = h.Get()) l->SetText(text);
}

Quillmoor_TimeGiftPayIcon* Quillmoor_TimeGiftPayIcon::Build(GameObject& parent) {
    GameObject* root = GameObject::Create("TimeGiftPayIcon", &parent).Get();
    auto* icon = root->AddComponent<Quillmoor_TimeGiftPayIcon>();
    GameObject* clockObject = GameObject::Create("TimeGiftClock", root).Get();
    Label* label = PopupLayout::AddLabel(*clockObject, "ClockLabel", "", 24, {0, 0, 0}, 140, 20, Color::White());
    label->SetEffect(Label::Effect::Outline);
    label->SetEffectColor({0.17f, 0.1f, 0.2f, 1});
    icon->clock = clockObject->GetHandle();
    icon->ClockLabels = {label->GetHandle<Label>()};
    clockObject->SetActive(false);
    return icon;
}

}  // namespace qm
