#pragma once
// Button actions: a member function of the owner object, called with the sender.

namespace Zem {

class IUIComponent;

class UIFunctor {
public:
    virtual ~UIFunctor() = default;
    virtual void operator()(IUIComponent const* sender) = 0;
};

template <typename T>
class UIMemberFunctor : public UIFunctor {
public:
    typedef void (T::*Method)(IUIComponent const*);
    UIMemberFunctor(Method method, T* object) : m_method(method), m_object(object) {}
    void operator()(IUIComponent const* sender) override {
        if (m_object && m_method) (m_object->*m_method)(sender);
    }

private:
    Method m_method;
    T* m_object;
};

}  // namespace Zem
