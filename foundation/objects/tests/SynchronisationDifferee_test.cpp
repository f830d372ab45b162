#include "foundation/objects/SynchronisationDifferee.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(SynchronisationDifferee, OwedOnlyInAScopeAndSettledOnceByTheFirstToAsk) {
    EXPECT_FALSE(SynchronisationDifferable());
    int attentes = 0;
    {
        TPorteeSynchronisationDifferee portee;
        ASSERT_TRUE(SynchronisationDifferable());
        DifererSynchronisation([&] { ++attentes; });
        // One wait owed at a time.
        EXPECT_FALSE(SynchronisationDifferable());
        EXPECT_EQ(attentes, 0);
        SolderSynchronisation();
        SolderSynchronisation();
        EXPECT_EQ(attentes, 1);
        EXPECT_TRUE(SynchronisationDifferable());
        // What is still owed at the scope's end is settled there.
        DifererSynchronisation([&] { ++attentes; });
    }
    EXPECT_EQ(attentes, 2);
    EXPECT_FALSE(SynchronisationDifferable());
}

TEST(SynchronisationDifferee, AFailureRaisesToTheSettlerOrIfItCouldNotAtTheNextSettling) {
    {
        TPorteeSynchronisationDifferee portee;
        DifererSynchronisation([] { throw std::runtime_error("disque"); });
        EXPECT_THROW(SolderSynchronisation(), std::runtime_error);
        // Settled, if badly: not owed any more.
        EXPECT_NO_THROW(SolderSynchronisation());
        DifererSynchronisation([] { throw std::runtime_error("disque"); });
    }
    // The scope's end could not raise: the failure waits for the thread's next settling, and
    // nothing is deferred meanwhile.
    TPorteeSynchronisationDifferee suivante;
    EXPECT_FALSE(SynchronisationDifferable());
    EXPECT_THROW(SolderSynchronisation(), std::runtime_error);
    EXPECT_NO_THROW(SolderSynchronisation());
    EXPECT_TRUE(SynchronisationDifferable());
}
