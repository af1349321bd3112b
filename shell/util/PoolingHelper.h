#pragma once
#include <string>
#include <vector>

#include "framework/core/ShortTypeName.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "shell/util/Core.h"

namespace qm {

// The base of components that own pools of copies: the battle's board and effects and the
// level panels of the map and the arena. A pool is a list of T components, each on its own
// copy of a template under a nest; an element is free while its object is not active in the
// hierarchy (inactive itself or under an inactive parent). Whoever takes an element activates
// it and deactivates it to give it back; the pool keeps nothing else. An exhausted pool grows
// by half its size plus one (integer halves) when AutoGrowPool is on; pools never shrink.
// Elements die with their nest's scene (a destroyed element is never handed out).
class PoolingHelper : public Behaviour {
public:
    template <class T>
    using Pool = std::vector<Handle<T>>;

    static constexpr const char* kTemplateFolder = "Prefabs/";

    bool AutoGrowPool = true;

    // `amount` copies of the template at "Prefabs/" + name, under nest.
    template <class T>
    Pool<T> CreatePool(const std::string& name, GameObject* nest, int amount) {
        Pool<T> pool;
        std::shared_ptr<GameObject> original = Templates::Build(kTemplateFolder + name);
        if (!original) Log::Error("POOL TEMPLATE NOT FOUND: " + std::string(kTemplateFolder) + name);
        AddToPool<T>(original.get(), pool, nest, amount);
        return pool;
    }

    // `amount` copies of a given object, under nest.
    template <class T>
    Pool<T> CreatePool(GameObject* original, GameObject* nest, int amount) {
        Pool<T> pool;
        AddToPool<T>(original, pool, nest, amount);
        return pool;
    }

    // Appends `amount` inactive copies (scale 1, world position 0) to the pool.
    template <class T>
    void AddToPool(GameObject* original, Pool<T>& pool, GameObject* nest, int amount) {
        if (!original || !nest) {
            Log::Error(std::string("POOL obj or nest is NULL!") + (nest ? nest->Name() : std::string()));
            return;
        }
        for (int i = 0; i < amount; ++i) {
            GameObject* copy = GameObject::Instantiate(*original, nest).Get();
            if (!copy) continue;
            copy->transform().SetLocalScale(1);
            copy->transform().SetPosition({0, 0, 0});
            copy->SetActive(false);
            T* element = copy->GetComponent<T>();
            pool.push_back(element ? element->template GetHandle<T>() : Handle<T>());
        }
    }

    // The first free element in list order; when none is free and the pool may grow, the
    // first element of a pool grown by count / 2 + 1; otherwise null.
    template <class T>
    T* FindPoolObj(Pool<T>* pool) {
        if (!pool) {
            Core::LogError("list pool IS NULL, MAN! ");
            return nullptr;
        }
        T* model = nullptr;
        for (const Handle<T>& h : *pool) {
            T* element = h.Get();
            if (!element) continue;
            if (!model) model = element;
            if (!element->gameObject().ActiveInHierarchy()) return element;
        }
        if (!AutoGrowPool) return nullptr;
        Core::LogWarning("POOL IS FULL... ADDING MORE: " + ShortTypeName<T>());
        if (model) {
            const int amount = static_cast<int>(pool->size()) / 2 + 1;
            AddToPool<T>(&model->gameObject(), *pool, model->gameObject().Parent(), amount);
        }
        T* last = (!model || pool->empty()) ? nullptr : pool->back().Get();
        if (!last) Log::Error("POOL DIDNT ADD NEW ITEMS PROPERLY! RETURNING NULL");
        return last;
    }
};

}  // namespace qm
