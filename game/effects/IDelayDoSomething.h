#pragma once
// How a timed effect reports back to the dialog that started it.

namespace Zem {

class IDelayDoSomething {
public:
    virtual ~IDelayDoSomething() = default;
    virtual void onDelayTimeUp(int what) = 0;
};

}  // namespace Zem
