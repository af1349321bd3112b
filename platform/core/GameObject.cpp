/*
 * Builds and edits the tree of scene objects: creation, copying, reparenting, lookup and component
 * state. An object starts detached, and Attach links it into a parent's children or a scene's
 * roots. That list holds a shared pointer to it, while parent_, scene_ and owner_ are plain back
 * pointers. An attached object has either parent_ or scene_ set and the other null. Changes of
 * links, activity or components are stored first and then reported to Lifecycle.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/CopyMap.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace qm {

namespace {

// Empty parts are skipped: "/A//B/" gives A and B, and "" or "/" gives none. The views point into
// the caller's text, which must outlive them.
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

// Tests the object before its children, in sibling order. An inactive object ends the search of
// its whole subtree.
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

// The text of typeid names is up to the compiler, so it suits log lines but not keys or saved
// data.
std::string Component::TypeName() const { return typeid(*this).name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without an owner only the flag is stored; Lifecycle first hears of the component in
    // AddExisting.
    if (owner_) Lifecycle::OnEnabledChanged(*this);
}

void Component::SitOut(UpdatePass pass) { SetSittingOut(pass, true); }
void Component::Rejoin(UpdatePass pass) { SetSittingOut(pass, false); }
void Component::NotOverridden(UpdatePass pass) {
    Lifecycle::NoteNotOverridden(*this, static_cast<unsigned char>(pass));
    SetSittingOut(pass, true);
}

void Component::SetSittingOut(UpdatePass pass, bool out) {
    const auto bit = static_cast<unsigned char>(pass);
    // Each pass is a bit in idle_: with 2 already set, sitting out pass 4 gives 6, and rejoining
    // pass 2 then leaves 4. An unchanged mask is not reported.
    const auto idle = static_cast<unsigned char>(out ? idle_ | bit : idle_ & ~bit);
    if (idle == idle_) return;
    idle_ = idle;
    Lifecycle::OnPassesChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return owner_ && enabled_ && !destroyed_ && owner_->ActiveInHierarchy();
}

GameObject::GameObject(std::string name)
    : name_(std::move(name)), instanceId_(Lifecycle::NextInstanceId()), transform_(this) {}

GameObject::~GameObject() {
    // Components and children may outlive this object through shared pointers held elsewhere, so
    // their back pointers are cleared here instead of being left dangling.
    for (auto& c : components_) c->owner_ = nullptr;
    for (auto& ch : children_.Items()) ch->parent_ = nullptr;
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
    // An object may sit in one list only; moving an attached one is the work of SetParent.
    if (obj->OwningList()) {
        Log::Error("ATTACH REFUSED: " + obj->Name() + " is already attached");
        return h;
    }
    if (parent) {
        obj->parent_ = parent;
        obj->scene_ = nullptr;
        parent->children_.PushBack(obj);
    } else {
        Scene* scene = SceneManager::ActiveScene();
        obj->parent_ = nullptr;
        obj->scene_ = scene;
        scene->roots_.PushBack(obj);
    }
    Lifecycle::Refresh(*obj);
    return h;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    std::vector<Scene*> scenes = SceneManager::LoadedScenes();
    // Any slash selects the path search, which starts at the roots: "/Menu" matches only a root
    // called Menu, while "Menu" matches at any depth.
    if (nameOrPath.find('/') != std::string_view::npos) {
        auto parts = SplitPath(nameOrPath);
        if (parts.empty()) return nullptr;
        for (Scene* s : scenes) {
            for (const auto& root : s->Roots()) {
                if (root->Name() != parts[0] || !root->ActiveInHierarchy()) continue;
                GameObject* cur = root.get();
                for (std::size_t i = 1; cur && i < parts.size(); ++i) cur = cur->FindChild(parts[i]);
                // FindChild also walks through inactive objects, so activity is checked on the
                // result. On failure the search goes on, as another root may bear the same name.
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
// Copies objects and components; references are remapped once the whole tree exists.
std::shared_ptr<GameObject> CopyTree(const GameObject& src, const std::string& name, CopyMap& map,
                                     std::vector<std::shared_ptr<Component>>& copied) {
    auto copy = GameObject::CreateDetached(name);
    map.Add(src, *copy);
    copy->SetTag(src.Tag());
    copy->SetLayer(src.Layer());
    copy->transform().SetLocalPosition(src.transform().LocalPosition());
    copy->transform().SetLocalScale(src.transform().LocalScale());
    copy->transform().SetLocalRotationZ(src.transform().LocalRotationZ());
    // Set while the copy is still detached, so a copy of an inactive object does not enter the
    // scene active.
    if (!src.ActiveSelf()) copy->SetActive(false);
    for (const auto& c : src.Components()) {
        if (c->IsDestroyed()) continue;
        auto cc = c->Clone();
        if (!cc) {
            Log::Warning("COMPONENT NOT COPIED: " + c->TypeName() + " on " + src.Name());
            continue;
        }
        map.Add(*c, *cc);
        copied.push_back(cc);
        copy->AddExisting(std::move(cc));
    }
    for (const auto& ch : src.Children()) {
        GameObject::Attach(CopyTree(*ch, ch->Name(), map, copied), copy.get());
    }
    return copy;
}
}  // namespace

Handle<GameObject> GameObject::Instantiate(const GameObject& original, GameObject* parent) {
    CopyMap map;
    std::vector<std::shared_ptr<Component>> copied;
    auto copy = CopyTree(original, original.Name() + "(Clone)", map, copied);
    // Remapping waits for the complete map, because a component on the root may refer to a child
    // that is copied after it. A failure is logged for that component alone, and the rest are
    // still remapped.
    for (auto& c : copied) {
        try {
            c->RemapReferences(map);
        } catch (const std::exception& e) {
            Log::Error("COPY REMAP FAILED: " + c->TypeName() + " on " + copy->Name() + ": " + e.what());
        } catch (...) {
            Log::Error("COPY REMAP FAILED: " + c->TypeName() + " on " + copy->Name());
        }
    }
    // Attached last, so the components enter the scene with their references already remapped.
    return Attach(std::move(copy), parent);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Lifecycle::Refresh(*this);
}

GameObject* GameObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_.At(static_cast<std::size_t>(index));
}

SiblingList* GameObject::OwningList() const {
    if (parent_) return &parent_->children_;
    if (scene_) return &scene_->roots_;
    return nullptr;
}

int GameObject::SiblingIndex() const {
    SiblingList* list = OwningList();
    // A detached object, or a negative result from IndexOf, reads as 0.
    return list ? std::max(0, list->IndexOf(*this)) : 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (SiblingList* list = OwningList()) list->Move(*this, index);
}

// The index is far beyond any real child count and relies on SiblingList::Move to treat it as the
// end.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    // A null parent changes nothing for a scene root, but a detached object passes this test and
    // becomes a root.
    if (parent == parent_ && (parent || scene_)) return;
    // A cycle would keep the parent walks in Root, GetScene and IsChildOf from ending. IsChildOf
    // does not count the object itself, hence the separate test.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("SET PARENT REFUSED: " + name_ + " cannot become a child of its own subtree");
        return;
    }
    Vec3 world = transform_.Position();
    // The list may hold the last shared pointer, so this one keeps the object alive between Remove
    // and PushBack.
    std::shared_ptr<GameObject> self = shared_from_this();
    Scene* oldScene = GetScene();
    if (SiblingList* list = OwningList()) list->Remove(*this);
    parent_ = nullptr;
    scene_ = nullptr;
    if (parent) {
        parent_ = parent;
        parent->children_.PushBack(self);
    } else {
        // An object taken out of its parent stays in the scene it was in, even when another is
        // active; only a detached one goes to the active scene.
        Scene* s = oldScene ? oldScene : SceneManager::ActiveScene();
        scene_ = s;
        s->roots_.PushBack(self);
    }
    // Must follow the relinking, since the local position that yields the saved world position
    // depends on the new parent.
    if (worldPositionStays) transform_.SetPosition(world);
    Lifecycle::Refresh(*this);
}

// Takes the first child with the name at each level and does not go back: if two children are
// called A and only the second has a B, "A/B" gives null. A path without parts gives null, not
// this object.
GameObject* GameObject::FindChild(std::string_view nameOrPath) const {
    auto parts = SplitPath(nameOrPath);
    const GameObject* cur = this;
    for (auto part : parts) {
        const GameObject* next = nullptr;
        for (const auto& ch : cur->children_.Items()) {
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

// The object itself is not tested, and a child's whole subtree is searched before its next
// sibling.
GameObject* GameObject::FindDeep(std::string_view name) const {
    for (const auto& ch : children_.Items()) {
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
    // Grows from the leaf upwards: "Leaf", then "Child/Leaf", then "Root/Child/Leaf".
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

// Only the topmost object knows its scene, so the walk goes up to it; a detached tree gives null.
Scene* GameObject::GetScene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

void GameObject::AddExisting(std::shared_ptr<Component> component) {
    if (!component) return;
    component->owner_ = this;
    // Assigned on every add, so a clone does not keep an id carried over from its original.
    component->instanceId_ = Lifecycle::NextInstanceId();
    components_.push_back(component);
    // Comes after the owner, id and list entry are set, so Lifecycle sees a component that is
    // already in place.
    Lifecycle::OnComponentAdded(*component);
}

void Destroy(GameObject* object) {
    if (object) Lifecycle::RequestDestroy(*object);
}
void Destroy(Component* component) {
    if (component) Lifecycle::RequestDestroy(*component);
}
// Does not wait for the end of the frame, so the caller must not use the raw pointer afterwards.
void DestroyImmediate(GameObject* object) {
    if (object) Lifecycle::DestroyNow(*object);
}
void DestroyImmediate(Component* component) {
    if (component) Lifecycle::DestroyNow(*component);
}

}  // namespace qm
