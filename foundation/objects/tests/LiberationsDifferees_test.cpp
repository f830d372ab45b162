#include "foundation/objects/LiberationsDifferees.h"
#include "foundation/objects/ObjetInterfacable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_liberes;

// Records its end; when given an object to defer, defers it from its destructor.
class TNote : public TObjetInterfacable {
public:
    explicit TNote(std::string ANom, IInterface* AAutre = nullptr)
        : TObjetInterfacable(true), FNom(std::move(ANom)), FAutre(AAutre) {}
    ~TNote() override {
        g_liberes.push_back(FNom);
        if (FAutre) DifererLiberation(std::move(FAutre));
    }

private:
    std::string FNom;
    ComPtr<IInterface> FAutre;
};

ComPtr<IInterface> Note(const std::string& ANom, IInterface* AAutre = nullptr) {
    return ComPtr<IInterface>(InterfaceDe(new TNote(ANom, AAutre)));
}

TEST(LiberationsDifferees, KeptUntilTheScopeEndsInOrderAndAtOnceWithoutScope) {
    g_liberes.clear();
    DifererLiberation(Note("seul"));
    EXPECT_EQ(g_liberes, std::vector<std::string>{"seul"});

    g_liberes.clear();
    {
        TPorteeLiberationsDifferees externe;
        DifererLiberation(Note("a"));
        {
            TPorteeLiberationsDifferees interne;
            DifererLiberation(Note("b"));
            DifererLiberation(Note("c"));
            EXPECT_TRUE(g_liberes.empty());
        }
        // The inner scope's objects went at its end, in the order they came.
        EXPECT_EQ(g_liberes, (std::vector<std::string>{"b", "c"}));
    }
    EXPECT_EQ(g_liberes, (std::vector<std::string>{"b", "c", "a"}));

    // A scope with a holder hands its objects over, in order, released when the holder drops them.
    g_liberes.clear();
    std::vector<ComPtr<IInterface>> reprise;
    {
        TPorteeLiberationsDifferees lot(&reprise);
        DifererLiberation(Note("d"));
        DifererLiberation(Note("e"));
    }
    EXPECT_TRUE(g_liberes.empty());
    ASSERT_EQ(reprise.size(), 2u);
    reprise.clear();
    EXPECT_EQ(g_liberes, (std::vector<std::string>{"d", "e"}));
}

TEST(LiberationsDifferees, WhatAReleaseDefersGoesAtTheSameEnd) {
    g_liberes.clear();
    {
        TPorteeLiberationsDifferees portee;
        // The outer note's destructor defers the inner one while the scope is ending.
        DifererLiberation(Note("externe", Note("interne").get()));
        DifererLiberation(Note("suivante"));
    }
    EXPECT_EQ(g_liberes, (std::vector<std::string>{"externe", "suivante", "interne"}));
    // Another scope starts empty.
    g_liberes.clear();
    { TPorteeLiberationsDifferees portee; }
    EXPECT_TRUE(g_liberes.empty());
}

} // namespace
