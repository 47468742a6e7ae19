#pragma once

namespace Zem {

// Process-wide instance of a service. `create` builds it once; a second call does nothing.
// Classes whose `create` takes arguments define their own and set `ms_singleton` themselves.
template <typename T>
class Singleton {
public:
    static T* ms_singleton;

    static T* create() {
        if (!ms_singleton) ms_singleton = new T();
        return ms_singleton;
    }
    static T* getSingletonPtr() { return ms_singleton; }
    static T& getSingleton() { return *ms_singleton; }
    // Ends the instance. The game never does this; tools and tests that need a fresh one do.
    static void destroy() {
        delete ms_singleton;
        ms_singleton = nullptr;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

template <typename T>
T* Singleton<T>::ms_singleton = nullptr;

}  // namespace Zem
