// QoSingleton<T>: the process-wide shared instance of T, made on first use.
// Owns one T per type, never destroyed; depends on nothing.
// Not locked: request each instance first on the main thread (start-up does).
#pragma once

template <class T>
class QoSingleton {
public:
    /// The shared T, created with its default constructor on the first call; never null, never freed.
    static T* shared() {
        if (!_singleton) _singleton = new T();
        return _singleton;
    }

protected:
    QoSingleton() = default;

private:
    static T* _singleton;
};

template <class T>
T* QoSingleton<T>::_singleton = nullptr;
