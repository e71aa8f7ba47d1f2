#pragma once

#include <vector>

namespace fennick {

/// A plain stack of handles to things that can be used again.
template <class T>
class ObjectPooling {
public:
    ObjectPooling() = default;
    explicit ObjectPooling(int initialBufferSize) { m_objectStack.reserve(initialBufferSize); }

    /// The last one stored; an empty handle when there is none.
    T New() {
        if (m_objectStack.empty()) return T{};
        T top = std::move(m_objectStack.back());
        m_objectStack.pop_back();
        return top;
    }

    void Store(T obj) { m_objectStack.push_back(std::move(obj)); }
    int GetCount() const { return static_cast<int>(m_objectStack.size()); }
    void RemovePool() { m_objectStack.clear(); }
    /// Despite its name, true when the stack holds something.
    bool IsStackPoolNull() const { return !m_objectStack.empty(); }

private:
    std::vector<T> m_objectStack;
};

}  // namespace fennick
