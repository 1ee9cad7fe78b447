// Vector<T*> and Map<K,T*>: what they retain and release, and copies.
#include <gtest/gtest.h>

#include <string>

#include "engine/Map.h"
#include "engine/Vector.h"

namespace {

// Each Item counts itself in and out of the test's own int, so a drop in that number proves a
// release destroyed the object. The int must outlive every Item.
struct Item : eng::Ref {
    explicit Item(int* alive) : _alive(alive) { ++*_alive; }
    ~Item() override { --*_alive; }
    int* _alive;
};

TEST(ContainerTest, VectorRetainsOnEntryAndReleasesOnEveryWayOut) {
    int alive = 0;
    Item* a = new Item(&alive);
    Item* b = new Item(&alive);
    Item* c = new Item(&alive);
    {
        eng::Vector<Item*> v;
        v.pushBack(a);
        v.insertFront(b);
        v.insert(99, c);  // clamped to the end
        v.pushBack(nullptr);
        // new left each count at one and the vector added its own, so after this release the
        // vector holds the sole reference.
        for (Item* i : {a, b, c}) i->release();  // the vector owns them now
        EXPECT_EQ(v.size(), 3u);
        EXPECT_EQ(v.at(0), b);
        EXPECT_EQ(v.getIndex(c), 2);
        EXPECT_EQ(v.at(7), nullptr);
        {
            eng::Vector<Item*> copy = v;
            // One reference from v and one from the copy, since copying retains each element.
            EXPECT_EQ(a->getReferenceCount(), 2u);
            v.eraseObject(a);
            EXPECT_EQ(alive, 3);  // the copy still holds it
        }
        // The copy's end dropped the last reference to a; b and c remain in v.
        EXPECT_EQ(alive, 2);
        EXPECT_FALSE(v.contains(a));
        // The order goes from b, c to c, b.
        v.move(0, 1);
        EXPECT_EQ(v.front(), c);
        v.erase(5);  // out of range: nothing
        EXPECT_EQ(v.size(), 2u);
    }
    EXPECT_EQ(alive, 0);
}

TEST(ContainerTest, MapReleasesReplacedAndErasedValuesForStringAndPointerKeys) {
    int alive = 0;
    {
        eng::Map<std::string, Item*> byName;
        eng::Map<const void*, Item*> byPointer;
        Item* first = new Item(&alive);
        Item* second = new Item(&alive);
        byName.insert("k", first);
        byPointer.insert(&alive, first);
        byName.insert("k", second);  // replaces; first lives on in byPointer
        first->release();
        second->release();
        EXPECT_EQ(alive, 2);
        EXPECT_EQ(byName.at("k"), second);
        EXPECT_EQ(byName.at("absent"), nullptr);
        byPointer.erase(&alive);
        // Replacing "k" had already dropped the name map's reference, so the pointer map held the
        // last one to first.
        EXPECT_EQ(alive, 1);
        eng::Map<std::string, Item*> copy = byName;
        byName.insert("k", nullptr);  // null erases
        EXPECT_FALSE(byName.contains("k"));
        // The copy still retains second, so erasing it from byName destroys nothing.
        EXPECT_EQ(alive, 1);
        EXPECT_EQ(copy.keys(), std::vector<std::string>{"k"});
    }
    EXPECT_EQ(alive, 0);
}

}  // namespace
