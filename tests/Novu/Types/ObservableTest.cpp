/*
 * Checks that an Observable reports writes to its listeners with the value before and after, and
 * that comparison, hash and text come from the value it holds.
 */
#include "Novu/Types/Observable.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Novu::Types::Observable;

std::vector<std::pair<int, int>> g_Changes;
// A plain function cannot capture anything, so the calls are gathered in the global g_Changes,
// which the test clears first.
void Record(int oldValue, int newValue) {
    g_Changes.emplace_back(oldValue, newValue);
}

TEST(ObservableTest, EveryWriteReportsOldAndNewValue) {
    g_Changes.clear();
    Observable<int> value = 3; // implicit conversion
    value.SetValue(3);         // no callback yet: nothing recorded
    value.OnValueChange += &Record;
    value.SetValue(5);
    // Writing 5 over 5 still notifies, which adds the pair {5, 5}.
    value.SetValue(5);
    EXPECT_EQ(value.Value(), 5);
    EXPECT_EQ(static_cast<int>(value), 5);
    EXPECT_EQ(g_Changes, (std::vector<std::pair<int, int>>{{3, 5}, {5, 5}}));
}

TEST(ObservableTest, EqualityHashAndTextFollowTheHeldValue) {
    const Observable<std::string> a(std::string("x"));
    const Observable<std::string> b(std::string("x"));
    const Observable<std::string> c(std::string("y"));
    EXPECT_TRUE(a.Equals(b));
    EXPECT_FALSE(a == c);
    EXPECT_EQ(a.GetHashCode(), std::hash<std::string>{}("x"));
    EXPECT_EQ(c.ToString(), "y");
    EXPECT_EQ(Observable<int>(42).ToString(), "42");
    EXPECT_EQ(Observable<bool>(true).ToString(), "True");
    EXPECT_EQ(Observable<int>().Value(), 0);
}

} // namespace
