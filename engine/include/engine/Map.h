// Map<K, T*>: a hash map from keys (strings, integers or pointers) to Ref
// objects that retains the values it holds.
//
//   insert(key, object)  retains the new value, releases the one it replaces
//   erase(key) / clear   release
//   at(key) (null when absent), contains, size, empty, keys, begin/end
//
// Copies retain every value again.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"

namespace eng {

template <class K, class V>
class Map;

template <class K, class T>
class Map<K, T*> {
public:
    using iterator = typename std::unordered_map<K, T*>::const_iterator;

    Map() = default;
    Map(const Map& o) : _items(o._items) { for (auto& kv : _items) kv.second->retain(); }
    Map(Map&& o) noexcept : _items(std::move(o._items)) { o._items.clear(); }
    Map& operator=(Map o) noexcept { _items.swap(o._items); return *this; }
    ~Map() { clear(); }

    /// Stores and retains; a null object erases the key instead.
    void insert(const K& key, T* object) {
        if (!object) { erase(key); return; }
        object->retain();
        auto it = _items.find(key);
        if (it != _items.end()) {
            T* old = it->second;
            it->second = object;
            old->release();
        } else {
            _items.emplace(key, object);
        }
    }
    /// Removes and releases; false when absent.
    bool erase(const K& key) {
        auto it = _items.find(key);
        if (it == _items.end()) return false;
        T* old = it->second;
        _items.erase(it);
        old->release();
        return true;
    }
    void clear() {
        std::unordered_map<K, T*> old;
        old.swap(_items);
        for (auto& kv : old) kv.second->release();
    }
    /// The value of a key, or null.
    T* at(const K& key) const {
        auto it = _items.find(key);
        return it == _items.end() ? nullptr : it->second;
    }
    bool contains(const K& key) const { return _items.count(key) != 0; }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    /// Every key, in no particular order.
    std::vector<K> keys() const {
        std::vector<K> out;
        out.reserve(_items.size());
        for (auto& kv : _items) out.push_back(kv.first);
        return out;
    }
    iterator begin() const { return _items.begin(); }
    iterator end() const { return _items.end(); }

private:
    std::unordered_map<K, T*> _items;
};

}  // namespace eng
