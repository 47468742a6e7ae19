/*
 * Checks how the effect manager orders, adds, refuses and deletes effects, above all when the set
 * changes in the middle of a walk. A probe writes its name to a shared journal at each update and
 * "~" plus its name on deletion, so one list of strings shows the whole order of calls. Tests
 * register probes, run updates, removals or a clear, and compare that list. The manager owns an
 * effect once it has accepted it, and nested changes come from hooks that a probe runs inside its
 * update or destructor.
 */
#include "game/effects/EffectManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace Zem;

namespace {

// Records its updates and deletion in a shared journal; hooks run inside update or the
// destructor. `frames` is how many updates it answers true before ending (-1: never).
struct Journal {
    std::vector<std::string> events;
    // Counted by name, so a repeated deletion shows as 2 instead of passing unnoticed.
    std::map<std::string, int> deletions;
    int live = 0;
};

class Probe : public IEffect {
public:
    Probe(std::string const& name, Journal& journal, int frames = -1) : IEffect(name), m_j(journal), m_frames(frames) {
        ++m_j.live;
    }
    ~Probe() override {
        m_j.events.push_back("~" + m_name);
        ++m_j.deletions[m_name];
        --m_j.live;
        // The hook comes last, when the "~" entry and the counts are already written, so deletions
        // it causes are logged after this one.
        if (onDelete) onDelete();
    }
    bool update(float) override {
        m_j.events.push_back(m_name);
        if (onUpdate) onUpdate();
        if (m_frames < 0) return true;
        // Tests before it decrements: 0 answers false at the first update, 1 answers true once and
        // false at the second.
        return m_frames-- > 0;
    }
    std::function<void()> onUpdate, onDelete;

private:
    Journal& m_j;
    int m_frames;
};

class EffectManagerTest : public ::testing::Test {
protected:
    void SetUp() override { EffectManager::create(); }
    void TearDown() override { EffectManager::destroy(); }
    EffectManager& manager() { return EffectManager::getSingleton(); }
    // The manager takes the probe over, so the returned pointer is good only while the effect
    // stays registered.
    Probe* add(std::string const& name, int frames = -1) {
        Probe* p = new Probe(name, journal, frames);
        EXPECT_TRUE(manager().addEffect(p));
        return p;
    }
    // As a fixture member it outlives TearDown, so a probe deleted as late as that can still write
    // to it.
    Journal journal;
};

TEST_F(EffectManagerTest, UpdatesInByteWiseNameOrder) {
    add("effect_9");
    add("effect_10");
    add("effect_11");
    add("TouchEffect");
    manager().update(1.0f / 30);
    // Upper case "T" sorts before lower case "e", and "effect_10" before "effect_9" because "1" is
    // less than "9"; numbers in names are not compared as numbers.
    EXPECT_EQ(journal.events, (std::vector<std::string>{"TouchEffect", "effect_10", "effect_11", "effect_9"}));
}

TEST_F(EffectManagerTest, FinishedEffectIsDeletedInItsFrameAndTheWalkGoesOn) {
    add("a", 0);
    add("b", 1);
    add("c");
    manager().update(0.1f);
    manager().update(0.1f);
    manager().update(0.1f);
    // By frame: a, ~a, b, c; then b, ~b, c; then c alone. Each deletion follows directly on the
    // update that answered false, before the next effect runs.
    EXPECT_EQ(journal.events, (std::vector<std::string>{"a", "~a", "b", "c", "b", "~b", "c", "c"}));
    EXPECT_FALSE(manager().hasEffect("a"));
    EXPECT_FALSE(manager().hasEffect("b"));
    EXPECT_TRUE(manager().hasEffect("c"));
}

// Effects that a finishing effect's destructor adds: one sorting after it runs in the same
// walk, one sorting before it from the next frame on.
TEST_F(EffectManagerTest, EffectAddedFromADestructorJoinsTheWalkByName) {
    Probe* m = add("m", 0);
    m->onDelete = [&] {
        manager().addEffect(new Probe("z", journal));
        manager().addEffect(new Probe("a", journal));
        // The finished entry is gone before its destructor runs.
        journal.events.push_back(manager().hasEffect("m") ? "m registered" : "m gone");
    };
    manager().update(0.1f);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"m", "~m", "m gone", "z"}));
    journal.events.clear();
    manager().update(0.1f);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"a", "z"}));
}

TEST_F(EffectManagerTest, EffectsAddedAndRemovedFromAnUpdate) {
    Probe* b = add("b");
    add("c");
    add("d");
    b->onUpdate = [&] {
        manager().removeEffect("c");
        manager().addEffect(new Probe("a", journal));
        manager().addEffect(new Probe("bb", journal));
        b->onUpdate = nullptr;
    };
    manager().update(0.1f);
    // "c" is deleted at once, inside the update of "b", and never runs. "bb" sorts after "b" and
    // is still reached, while "a" sorts before it and is missed by this walk.
    EXPECT_EQ(journal.events, (std::vector<std::string>{"b", "~c", "bb", "d"}));
    EXPECT_EQ(journal.deletions["c"], 1);
}

// A finishing effect whose destructor removes the next effect and the one before it.
TEST_F(EffectManagerTest, DestructorRemovingOtherEffectsDuringTheWalk) {
    add("a");
    Probe* b = add("b", 0);
    add("c");
    add("d");
    b->onDelete = [&] {
        manager().removeEffect("c");
        manager().removeEffect("a");
        manager().removeEffect("b");  // itself: already erased, nothing happens
    };
    manager().update(0.1f);
    // "~c" and "~a" come from within the destructor of "b", so the walk must carry on to "d"
    // although both neighbours of its current entry have gone.
    EXPECT_EQ(journal.events, (std::vector<std::string>{"a", "b", "~b", "~c", "~a", "d"}));
    for (char const* n : {"a", "b", "c"}) EXPECT_EQ(journal.deletions[n], 1) << n;
    // Only "d" is still alive.
    EXPECT_EQ(journal.live, 1);
}

TEST_F(EffectManagerTest, DuplicateNameIsRefusedAndTheFirstKeepsRunning) {
    Probe* first = add("TouchEffect");
    // On the stack on purpose: a refused effect stays with the caller, so the manager must not
    // delete it.
    Probe second("TouchEffect", journal);
    EXPECT_FALSE(manager().addEffect(&second));
    EXPECT_FALSE(manager().addEffect(nullptr));
    manager().update(0.1f);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"TouchEffect"}));
    EXPECT_EQ(manager().size(), 1u);
    manager().removeEffect("TouchEffect");
    // Counts the first probe alone, since the second is destroyed only when the test body ends.
    EXPECT_EQ(journal.deletions["TouchEffect"], 1);
    (void)first;
}

TEST_F(EffectManagerTest, RemoveAndHasOnUnknownNames) {
    add("x");
    manager().removeEffect("y");
    EXPECT_FALSE(manager().hasEffect("y"));
    EXPECT_TRUE(manager().hasEffect("x"));
    manager().removeEffect("x");
    EXPECT_FALSE(manager().hasEffect("x"));
    // Removing a name a second time does nothing, so the count below stays at 1.
    manager().removeEffect("x");
    EXPECT_EQ(journal.deletions["x"], 1);
}

// Destructors that add effects sorting before the cleared one and remove effects still
// registered: every effect is deleted exactly once and nothing is left.
TEST_F(EffectManagerTest, ClearDeletesEverythingOnceWhateverDestructorsDo) {
    Probe* m = add("m");
    add("n");
    add("p");
    m->onDelete = [&] {
        Probe* late = new Probe("a", journal);
        late->onDelete = [&] { manager().addEffect(new Probe("0", journal)); };
        manager().addEffect(late);
        manager().removeEffect("p");
    };
    manager().clearEffects();
    EXPECT_EQ(manager().size(), 0u);
    EXPECT_EQ(journal.live, 0);
    for (char const* n : {"m", "n", "p", "a", "0"}) EXPECT_EQ(journal.deletions[n], 1) << n;
    // Clearing goes back to the lowest name after each deletion: "m" adds "a" and removes "p",
    // then "a" goes before "n" and adds "0", which also goes before "n".
    EXPECT_EQ(journal.events, (std::vector<std::string>{"~m", "~p", "~a", "~0", "~n"}));
}

TEST(EffectNameTest, GeneratedNamesCountUpByOne) {
    std::string a = generateEffectName();
    std::string b = generateEffectName();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It asserts because the number parsing below relies on the prefix.
    ASSERT_EQ(a.rfind("effect_", 0), 0u) << a;
    ASSERT_EQ(b.rfind("effect_", 0), 0u) << b;
    // Skips the 7 characters of "effect_". Only the difference is compared, so the counter may
    // start anywhere.
    EXPECT_EQ(std::stoi(b.substr(7)), std::stoi(a.substr(7)) + 1);
}

}  // namespace
