#pragma once
// A timed animation owned by the effect manager: updated once per frame until it answers
// false, then deleted. The destructor carries out the effect's consequence.
#include <string>

namespace Zem {

class IEffect {
public:
    explicit IEffect(std::string const& name) : m_name(name) {}
    virtual ~IEffect() = default;
    IEffect(IEffect const&) = delete;
    IEffect& operator=(IEffect const&) = delete;

    // True to stay, false to end.
    virtual bool update(float dt) = 0;

    std::string const& getName() const { return m_name; }

protected:
    std::string m_name;
};

// "effect_%d" from a process-wide counter starting at 1.
std::string generateEffectName();

}  // namespace Zem
