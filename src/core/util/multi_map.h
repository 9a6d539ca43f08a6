// Maps from a key to several values. A key goes when its last value does.
#pragma once

#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

namespace game {

template <class Map>
class BasicMultiMap {
public:
    using Key = Map::key_type;
    using List = Map::mapped_type;
    using Value = List::value_type;

    void Add(const Key& key, Value value) { map_[key].push_back(std::move(value)); }

    // Removes the first equal value.
    bool Remove(const Key& key, const Value& value) {
        if (!Contains(key, value)) return false;
        List& list = map_.at(key);
        list.erase(std::ranges::find(list, value));
        if (list.empty()) map_.erase(key);
        return true;
    }

    // Empty for a key that is absent.
    [[nodiscard]] const List& operator[](const Key& key) const {
        static const List kEmpty;
        const auto found = map_.find(key);
        return found == map_.end() ? kEmpty : found->second;
    }
    [[nodiscard]] List GetAll(const Key& key) const { return (*this)[key]; }
    [[nodiscard]] Value GetOne(const Key& key) const { return map_.contains(key) ? map_.at(key).front() : Value{}; }
    [[nodiscard]] bool Contains(const Key& key, const Value& value) const {
        return std::ranges::count((*this)[key], value) > 0;
    }
    [[nodiscard]] const Map& GetDictionary() const { return map_; }

private:
    Map map_;
};

// Its keys ascend.
template <class T, class K>
using MultiMap = BasicMultiMap<std::map<T, std::vector<K>>>;

template <class T, class K>
using UnOrderMultiMap = BasicMultiMap<std::unordered_map<T, std::vector<K>>>;

// Holds a value at most once under a key.
template <class T, class K>
class UnOrderMultiMapSet : public UnOrderMultiMap<T, K> {
public:
    void Add(const T& key, K value) {
        if (!this->Contains(key, value)) UnOrderMultiMap<T, K>::Add(key, std::move(value));
    }

    // Of values, not of keys.
    [[nodiscard]] std::size_t Count() const {
        std::size_t count = 0;
        for (const auto& [key, values] : this->GetDictionary()) count += values.size();
        return count;
    }
};

}  // namespace game
