// A process-wide registry of height models of one family: each model under
// the key of its parameter record, so that requests with the same key share
// it. It owns the models entered in it, and those it is asked to keep that
// could not be entered, and deletes them when it is destroyed.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace veskar {

template <class Model, class Params>
class ModelRegistry {
  public:
    static constexpr std::size_t kCapacity = 128;

    ModelRegistry() { m_entries.reserve(kCapacity); }
    ModelRegistry(const ModelRegistry&) = delete;
    ModelRegistry& operator=(const ModelRegistry&) = delete;
    ~ModelRegistry() {
        for (Entry& entry : m_entries) delete entry.model;
        for (Model* model : m_kept) delete model;
    }

    // 0 entered; -1 the key is taken, -2 the registry is full (nothing entered).
    int Register(const Params& params, Model* model) {
        std::lock_guard<std::mutex> lock(m_lock);
        if (Find(params)) return -1;
        if (m_entries.size() >= kCapacity) return -2;
        m_entries.push_back({params, model});
        return 0;
    }

    // The status of the first entry with an equal key.
    void SetStatus(const Params& key, int status) {
        std::lock_guard<std::mutex> lock(m_lock);
        if (Entry* entry = Find(key)) entry->params.status = status;
    }

    // The model and registered status of the first entry with an equal key;
    // false when there is none.
    bool Lookup(const Params& key, Model** model, int* status) {
        std::lock_guard<std::mutex> lock(m_lock);
        Entry* entry = Find(key);
        if (!entry) return false;
        *model = entry->model;
        *status = entry->params.status;
        return true;
    }

    // A model that is no entry, deleted with the registry.
    void Keep(Model* model) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_kept.push_back(model);
    }

    // The register-and-open sequence of a model's constructor, under the
    // family's construction lock: enters the model (or keeps it when its key
    // is taken or the registry is full), marks it -2 while open runs and then
    // gives it open's status (0 usable). A model that is no entry leaves the
    // status of the entry holding its key alone.
    void EnterAndOpen(std::mutex& constructionLock, const Params& params, Model* model,
                      const std::function<int()>& open) {
        std::lock_guard<std::mutex> lock(constructionLock);
        const bool entered = Register(params, model) == 0;
        if (!entered) Keep(model);
        if (entered) SetStatus(params, -2);
        const int status = open();
        if (entered) SetStatus(params, status);
    }

  private:
    struct Entry {
        Params params;
        Model* model;
    };

    Entry* Find(const Params& key) {
        for (Entry& entry : m_entries)
            if (entry.params.SameKey(key)) return &entry;
        return nullptr;
    }

    std::mutex m_lock;
    std::vector<Entry> m_entries;
    std::vector<Model*> m_kept;
};

}  // namespace veskar
