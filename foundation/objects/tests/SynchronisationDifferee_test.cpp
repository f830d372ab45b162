#include "foundation/objects/SynchronisationDifferee.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

TEST(SynchronisationDifferee, OwedOnlyInAScopeAndSettledOnceByTheFirstToAsk) {
    EXPECT_FALSE(SynchronisationDifferable());
    std::vector<int> attentes;
    {
        TPorteeSynchronisationDifferee portee;
        ASSERT_TRUE(SynchronisationDifferable());
        EXPECT_FALSE(SynchronisationDue());
        // Several waits owed at once (commits of several orders), settled together, in order.
        DifererSynchronisation([&] { attentes.push_back(1); });
        DifererSynchronisation([&] { attentes.push_back(2); });
        EXPECT_TRUE(SynchronisationDifferable());
        EXPECT_TRUE(SynchronisationDue());
        EXPECT_TRUE(attentes.empty());
        SolderSynchronisation();
        SolderSynchronisation();
        EXPECT_EQ(attentes, (std::vector<int>{1, 2}));
        EXPECT_FALSE(SynchronisationDue());
        // What is still owed at the scope's end is settled there.
        DifererSynchronisation([&] { attentes.push_back(3); });
    }
    EXPECT_EQ(attentes, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(SynchronisationDifferable());
    // A scope that keeps what it owes leaves it to the next settling, outside any scope too.
    {
        TPorteeSynchronisationDifferee lot(false);
        DifererSynchronisation([&] { attentes.push_back(4); });
    }
    EXPECT_TRUE(SynchronisationDue());
    EXPECT_EQ(attentes.size(), 3u);
    SolderSynchronisation();
    EXPECT_EQ(attentes.back(), 4);
    EXPECT_FALSE(SynchronisationDue());
}

TEST(SynchronisationDifferee, AFailureRaisesToTheSettlerOrIfItCouldNotAtTheNextSettling) {
    {
        TPorteeSynchronisationDifferee portee;
        // The wait after a failing one still runs (another journal's), the first failure raises.
        bool suivante = false;
        DifererSynchronisation([] { throw std::runtime_error("disque"); });
        DifererSynchronisation([&] { suivante = true; });
        EXPECT_THROW(SolderSynchronisation(), std::runtime_error);
        EXPECT_TRUE(suivante);
        // Settled, if badly: not owed any more.
        EXPECT_NO_THROW(SolderSynchronisation());
        DifererSynchronisation([] { throw std::runtime_error("disque"); });
    }
    // The scope's end could not raise: the failure waits for the thread's next settling, and
    // nothing is deferred meanwhile.
    TPorteeSynchronisationDifferee suivante;
    EXPECT_FALSE(SynchronisationDifferable());
    EXPECT_TRUE(SynchronisationDue());
    EXPECT_THROW(SolderSynchronisation(), std::runtime_error);
    EXPECT_NO_THROW(SolderSynchronisation());
    EXPECT_TRUE(SynchronisationDifferable());
}
