// A list of listeners, called in the order they were added.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/log.h"

namespace engine {

// Names one listener of one signal, for taking it off again. A default one names none.
enum class ListenerId : std::uint32_t {};

// Emit calls the listeners there were when it began, whatever they add, remove or destroy meanwhile (the signal
// included), and does not allocate. A listener that throws is logged and the others still run.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId Add(Listener listener) {
        const auto id = static_cast<ListenerId>(++lastId_);
        Editable().push_back({id, std::move(listener)});
        return id;
    }

    void Remove(ListenerId id) {
        std::erase_if(Editable(), [id](const Entry& entry) { return entry.id == id; });
    }

    void Clear() { entries_.reset(); }

    [[nodiscard]] bool Empty() const { return !entries_ || entries_->empty(); }

    void Emit(Args... args) const {
        const std::shared_ptr<const Entries> snapshot = entries_;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) Guarded([&] { entry.listener(args...); });
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    using Entries = std::vector<Entry>;

    Entries& Editable() {
        if (entries_.use_count() != 1) entries_ = std::make_shared<Entries>(entries_ ? *entries_ : Entries{});
        return *entries_;
    }

    std::shared_ptr<Entries> entries_;
    std::uint32_t lastId_ = 0;
};

}  // namespace engine
