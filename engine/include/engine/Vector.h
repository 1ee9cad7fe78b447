// Vector<T*>: an ordered list of Ref objects that retains what it holds.
//
//   pushBack / insert(index) / insertFront   retain on entry
//   erase(index) / eraseObject / popBack / clear   release on exit
//   at, front, back, contains, getIndex (-1 when absent), size, empty, begin/end
//
// Copies retain every element again. Iterating while erasing is not allowed;
// take a copy first (the copy keeps the elements alive).
#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/Ref.h"

namespace eng {

template <class T>
class Vector;

template <class T>
class Vector<T*> {
public:
    using iterator = typename std::vector<T*>::const_iterator;

    Vector() = default;
    Vector(const Vector& o) : _items(o._items) { retainAll(); }
    Vector(Vector&& o) noexcept : _items(std::move(o._items)) { o._items.clear(); }
    Vector& operator=(Vector o) noexcept { _items.swap(o._items); return *this; }
    ~Vector() { clear(); }

    /// Appends and retains; null is ignored.
    void pushBack(T* object) { if (object) { object->retain(); _items.push_back(object); } }
    /// Inserts before the given index (clamped to size) and retains; null is ignored.
    void insert(std::size_t index, T* object) {
        if (!object) return;
        object->retain();
        _items.insert(_items.begin() + std::min(index, _items.size()), object);
    }
    void insertFront(T* object) { insert(0, object); }
    /// Removes the element at index and releases it; out of range does nothing.
    void erase(std::size_t index) {
        if (index >= _items.size()) return;
        T* object = _items[index];
        _items.erase(_items.begin() + index);
        object->release();
    }
    /// Removes the first occurrence (all when `all`) and releases; false when absent.
    bool eraseObject(T* object, bool all = false) {
        bool found = false;
        for (std::size_t i = 0; i < _items.size();) {
            if (_items[i] == object) {
                erase(i);
                found = true;
                if (!all) break;
            } else {
                ++i;
            }
        }
        return found;
    }
    void popBack() { if (!_items.empty()) erase(_items.size() - 1); }
    /// Releases everything.
    void clear() {
        std::vector<T*> old;
        old.swap(_items);
        for (T* object : old) object->release();
    }
    /// Moves an element to a new index without changing its count.
    void move(std::size_t from, std::size_t to) {
        if (from >= _items.size() || to >= _items.size() || from == to) return;
        T* object = _items[from];
        _items.erase(_items.begin() + from);
        _items.insert(_items.begin() + to, object);
    }

    T* at(std::size_t index) const { return index < _items.size() ? _items[index] : nullptr; }
    T* front() const { return _items.empty() ? nullptr : _items.front(); }
    T* back() const { return _items.empty() ? nullptr : _items.back(); }
    bool contains(const T* object) const { return getIndex(object) >= 0; }
    /// Position of the first occurrence, or -1.
    long getIndex(const T* object) const {
        auto it = std::find(_items.begin(), _items.end(), object);
        return it == _items.end() ? -1 : static_cast<long>(it - _items.begin());
    }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    iterator begin() const { return _items.begin(); }
    iterator end() const { return _items.end(); }
    /// The raw pointers (not retained) for algorithms that only read.
    const std::vector<T*>& data() const { return _items; }
    /// Stable sort by a comparator; counts are unchanged.
    template <class Less>
    void stableSort(Less less) { std::stable_sort(_items.begin(), _items.end(), less); }

private:
    void retainAll() { for (T* object : _items) object->retain(); }
    std::vector<T*> _items;
};

}  // namespace eng
