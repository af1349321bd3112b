#include "offers/popups/timegift/Quillmoor_TimeGiftPayIcon.h"

#include <cmath>
#include <cstdio>

#include "offers/catalogue/timers/GiftCountdown.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Label.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Quillmoor_LoadTime.h"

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
    if (Current().Get() == this) Current() = Handle<Quillmoor_TimeGiftPayIcon>();
}

void Quillmoor_TimeGiftPayIcon::Start() { JudgeTimeLow(); }

double Quillmoor_TimeGiftPayIcon::SecondsLeft(const LocalDateTime& end) { return GiftCountdown::SecondsUntil(end); }

void Quillmoor_TimeGiftPayIcon::AddCountDownTime(const std::string& name, double simpTime) {
    // The seconds from now become the moment the gift ends on the game clock (the clock's
    // whole-second reading lies behind now by the part of a second counted since).
    const LocalDateTime clockNow = Quillmoor_LoadTime::Now();
    const double fromReading = simpTime - SecondsLeft(clockNow);
    const LocalDateTime end = clockNow.AddMilliseconds(static_cast<std::int64_t>(std::llround(fromReading * 1000.0)));
    bool found = false;
    for (auto& [n, t] : _timeDown)
        if (n == name) {
            t = end;
            found = true;
        }
    if (!found) _timeDown.emplace_back(name, end);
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
    for (const auto& [name, end] : _timeDown) {
        const double seconds = SecondsLeft(end);
        anyRunning = anyRunning || seconds > 0;
        if (seconds > 0 && seconds < bound) {
            bound = seconds;
            candidate = &name;
        }
    }
    if (!anyRunning) {
        switchCountDown(false);
        return;
    }
    _nowTimeDown = bound;
    _nowTimeDownName = candidate ? *candidate : std::string();
    switchCountDown(true);
}

void Quillmoor_TimeGiftPayIcon::switchCountDown(bool value) {
    _bStartCountDown = value;
    if (GameObject* c = clock.Get()) c->SetActive(value);
}

std::string Quillmoor_TimeGiftPayIcon::ClockText(double seconds) {
    const long long total = seconds > 0 ? static_cast<long long>(std::floor(seconds)) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(total / 3600 % 24),
                  static_cast<int>(total / 60 % 60), static_cast<int>(total % 60));
    return text;
}

void Quillmoor_TimeGiftPayIcon::Update() {
    if (!_bStartCountDown) return;
    const float dt = Time::DeltaTime();
    _nowTime += dt;
    const double before = _nowTimeDown;
    double left = _nowTimeDown;
    for (const auto& [name, end] : _timeDown)
        if (name == _nowTimeDownName) left = SecondsLeft(end);
    _nowTimeDown = left;
    // A resync moved the game clock by more than the frame's time: the label follows at once.
    const bool moved = std::fabs(before - dt - left) >= 1.0;
    if (_nowTime < 1 && !moved) return;
    ShowTime();
    // The shown gift ran out: the next lowest shows from the next refresh, or the clock hides.
    if (_nowTimeDown <= 0) {
        JudgeTimeLow();
        if (moved && _bStartCountDown) ShowTime();
    }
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
