#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace qm {

namespace {

std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

GameObject* FindActiveByName(GameObject& o, std::string_view name) {
    if (!o.ActiveInHierarchy()) return nullptr;
    if (o.Name() == name) return &o;
    for (const auto& ch : o.Children())
        if (GameObject* f = FindActiveByName(*ch, name)) return f;
    return nullptr;
}

}  // namespace

Transform& Component::transform() const { return owner_->transform(); }

Component::~Component() = default;

std::string Component::TypeName() const { return typeid(*this).name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_) Lifecycle::OnEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return owner_ && enabled_ && !destroyed_ && owner_->ActiveInHierarchy();
}

GameObject::GameObject(std::string name)
    : name_(std::move(name)), instanceId_(Lifecycle::NextInstanceId()), transform_(this) {}

GameObject::~GameObject() {
    for (auto& c : components_) c->owner_ = nullptr;
    for (auto& ch : children_) ch->parent_ = nullptr;
}

Handle<GameObject> GameObject::Create(std::string name, GameObject* parent) {
    return Attach(CreateDetached(std::move(name)), parent);
}

std::shared_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    return std::make_shared<GameObject>(std::move(name));
}

Handle<GameObject> GameObject::Attach(std::shared_ptr<GameObject> obj, GameObject* parent) {
    if (!obj) return {};
    Handle<GameObject> h = obj->GetHandle();
    if (parent) {
        obj->parent_ = parent;
        obj->scene_ = nullptr;
        parent->children_.push_back(obj);
    } else {
        Scene* scene = SceneManager::ActiveScene();
        obj->parent_ = nullptr;
        obj->scene_ = scene;
        scene->roots_.push_back(obj);
    }
    Lifecycle::Refresh(*obj);
    return h;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    std::vector<Scene*> scenes = SceneManager::LoadedScenes();
    if (nameOrPath.find('/') != std::string_view::npos) {
        auto parts = SplitPath(nameOrPath);
        if (parts.empty()) return nullptr;
        for (Scene* s : scenes) {
            for (const auto& root : s->Roots()) {
                if (root->Name() != parts[0] || !root->ActiveInHierarchy()) continue;
                GameObject* cur = root.get();
                for (std::size_t i = 1; cur && i < parts.size(); ++i) cur = cur->FindChild(parts[i]);
                if (cur && cur->ActiveInHierarchy()) return cur;
            }
        }
        return nullptr;
    }
    for (Scene* s : scenes) {
        auto roots = s->Roots();
        for (const auto& root : roots)
            if (GameObject* f = FindActiveByName(*root, nameOrPath)) return f;
    }
    return nullptr;
}

namespace {
std::shared_ptr<GameObject> CopyTree(const GameObject& src, const std::string& name) {
    auto copy = GameObject::CreateDetached(name);
    copy->SetTag(src.Tag());
    copy->SetLayer(src.Layer());
    copy->transform().SetLocalPosition(src.transform().LocalPosition());
    copy->transform().SetLocalScale(src.transform().LocalScale());
    copy->transform().SetLocalRotationZ(src.transform().LocalRotationZ());
    if (!src.ActiveSelf()) copy->SetActive(false);
    for (const auto& c : src.Components()) {
        if (c->IsDestroyed()) continue;
        auto cc = c->Clone();
        if (!cc) {
            Log::Warning("COMPONENT NOT COPIED: " + c->TypeName() + " on " + src.Name());
            continue;
        }
        copy->AddExisting(std::move(cc));
    }
    for (const auto& ch : src.Children()) {
        GameObject::Attach(CopyTree(*ch, ch->Name()), copy.get());
    }
    return copy;
}
}  // namespace

Handle<GameObject> GameObject::Instantiate(const GameObject& original, GameObject* parent) {
    auto copy = CopyTree(original, original.Name() + "(Clone)");
    return Attach(std::move(copy), parent);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Lifecycle::Refresh(*this);
}

GameObject* GameObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

int GameObject::SiblingIndex() const {
    if (!parent_ && !scene_) return 0;
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    std::vector<std::shared_ptr<GameObject>>* list = nullptr;
    if (parent_) list = &parent_->children_;
    else if (scene_) list = &scene_->roots_;
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [this](auto& p) { return p.get() == this; });
    if (it == list->end()) return;
    auto self = *it;
    list->erase(it);
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, std::move(self));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ && (parent || scene_)) return;
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("SET PARENT REFUSED: " + name_ + " cannot become a child of its own subtree");
        return;
    }
    Vec3 world = transform_.Position();
    std::shared_ptr<GameObject> self = shared_from_this();
    Scene* oldScene = GetScene();
    if (parent_) {
        auto& l = parent_->children_;
        l.erase(std::remove_if(l.begin(), l.end(), [this](auto& p) { return p.get() == this; }), l.end());
    } else if (scene_) {
        auto& l = scene_->roots_;
        l.erase(std::remove_if(l.begin(), l.end(), [this](auto& p) { return p.get() == this; }), l.end());
    }
    parent_ = nullptr;
    scene_ = nullptr;
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(self);
    } else {
        Scene* s = oldScene ? oldScene : SceneManager::ActiveScene();
        scene_ = s;
        s->roots_.push_back(self);
    }
    if (worldPositionStays) transform_.SetPosition(world);
    Lifecycle::Refresh(*this);
}

GameObject* GameObject::FindChild(std::string_view nameOrPath) const {
    auto parts = SplitPath(nameOrPath);
    const GameObject* cur = this;
    for (auto part : parts) {
        const GameObject* next = nullptr;
        for (const auto& ch : cur->children_) {
            if (ch->name_ == part) {
                next = ch.get();
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
    }
    return parts.empty() ? nullptr : const_cast<GameObject*>(cur);
}

GameObject* GameObject::FindDeep(std::string_view name) const {
    for (const auto& ch : children_) {
        if (ch->name_ == name) return ch.get();
        if (GameObject* f = ch->FindDeep(name)) return f;
    }
    return nullptr;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

GameObject* GameObject::Root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

std::string GameObject::Path() const {
    std::string p = name_;
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

Scene* GameObject::GetScene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

void GameObject::AddExisting(std::shared_ptr<Component> component) {
    if (!component) return;
    component->owner_ = this;
    component->instanceId_ = Lifecycle::NextInstanceId();
    components_.push_back(component);
    Lifecycle::OnComponentAdded(*component);
}

void Destroy(GameObject* object) {
    if (object) Lifecycle::RequestDestroy(*object);
}
void Destroy(Component* component) {
    if (component) Lifecycle::RequestDestroy(*component);
}
void DestroyImmediate(GameObject* object) {
    if (object) Lifecycle::DestroyNow(*object);
}
void DestroyImmediate(Component* component) {
    if (component) Lifecycle::DestroyNow(*component);
}

}  // namespace qm
