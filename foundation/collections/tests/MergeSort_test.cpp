#include "foundation/collections/MergeSort.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/String.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

// A key and the element's original position: a stable sort keeps positions ascending
// among equal keys.
struct Element {
    int32_t Cle;
    int32_t Origine;
    bool operator==(const Element&) const = default;
};

int ComparerCles(const Element& A, const Element& B) {
    return A.Cle < B.Cle ? -1 : A.Cle > B.Cle ? 1 : 0;
}

std::vector<Element> Numeroter(const std::vector<int32_t>& ACles) {
    std::vector<Element> r;
    for (size_t i = 0; i < ACles.size(); ++i) r.push_back({ACles[i], int32_t(i)});
    return r;
}

void VerifierTriStable(const std::vector<int32_t>& ACles) {
    std::vector<Element> trie = Numeroter(ACles);
    std::vector<Element> attendu = trie;
    std::stable_sort(attendu.begin(), attendu.end(), [](auto& a, auto& b) { return a.Cle < b.Cle; });
    TMergeSort<Element>::Sort(trie, ComparerCles);
    EXPECT_TRUE(trie == attendu);
}

TEST(MergeSort, RangeChecksComeFirst) {
    std::vector<int32_t> a{3, 2, 1, 0};
    const TMergeSort<int32_t>::TComparaison c = [](const int32_t& x, const int32_t& y) { return x - y; };
    struct Cas {
        int32_t de, a;
        const char16_t* message;
    };
    for (const Cas& k : {Cas{3, 2, u"fromIndex > toIndex"}, Cas{-1, 2, u"fromIndex < 0"},
                         Cas{0, 5, u"toIndex > arrayLen"}, Cas{-2, -1, u"fromIndex < 0"}}) {
        SCOPED_TRACE(testing::Message() << k.de << ", " << k.a);
        try {
            TMergeSort<int32_t>::SortRange(a, c, k.de, k.a);
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.ClassType(), ClassOf<Exception>());
            EXPECT_EQ(e.Message(), k.message);
        }
    }
    EXPECT_EQ(a, (std::vector<int32_t>{3, 2, 1, 0}));
    TMergeSort<int32_t>::SortRange(a, c, 1, 3);
    EXPECT_EQ(a, (std::vector<int32_t>{3, 1, 2, 0}));
    TMergeSort<int32_t>::SortRange(a, c, 4, 4);
    TMergeSort<int32_t>::Sort(std::span<int32_t>(), c);
}

TEST(MergeSort, EqualElementsKeepTheirOrder) {
    std::mt19937 alea(7);
    // Short ranges go through binary insertion only; long ones through runs and merges,
    // with galloping and, past 256, a heap area.
    for (int32_t taille : {2, 5, 31, 32, 33, 64, 100, 257, 1000, 5000, 20000}) {
        for (int32_t distincts : {1, 3, 100, 1 << 30}) {
            SCOPED_TRACE(testing::Message() << taille << " elements, " << distincts << " keys");
            std::vector<int32_t> cles;
            for (int32_t i = 0; i < taille; ++i) cles.push_back(int32_t(alea() % uint32_t(distincts)));
            VerifierTriStable(cles);
        }
    }
}

TEST(MergeSort, SortsStructuredInput) {
    // Patterns that make long runs, descending runs and lopsided merges.
    struct Cas {
        const char* nom;
        int32_t (*cle)(int32_t i, int32_t n);
    };
    const Cas cas[] = {
        {"ascending", [](int32_t i, int32_t) { return i; }},
        {"descending", [](int32_t i, int32_t n) { return n - i; }},
        {"ascending blocks", [](int32_t i, int32_t) { return i % 700; }},
        {"descending blocks", [](int32_t i, int32_t) { return 700 - i % 700; }},
        {"saw of 40", [](int32_t i, int32_t) { return (i / 40 % 2) ? 40 - i % 40 : i % 40; }},
        {"interleaved halves", [](int32_t i, int32_t n) { return i < n / 2 ? 2 * i : 2 * (i - n / 2) + 1; }},
        {"one big run then small", [](int32_t i, int32_t n) { return i < n - 50 ? i : i % 7; }},
        {"organ pipe", [](int32_t i, int32_t n) { return i < n / 2 ? i : n - i; }},
    };
    for (const Cas& c : cas) {
        for (int32_t n : {100, 3000, 40000}) {
            SCOPED_TRACE(testing::Message() << c.nom << ", " << n);
            std::vector<int32_t> cles;
            for (int32_t i = 0; i < n; ++i) cles.push_back(c.cle(i, n));
            VerifierTriStable(cles);
        }
    }
}

TEST(MergeSort, StrictlyDescendingInputIsReversedInOnePass) {
    std::vector<int32_t> a;
    for (int32_t i = 100; i > 0; --i) a.push_back(i);
    int comparaisons = 0;
    TMergeSort<int32_t>::Sort(a, [&](const int32_t& x, const int32_t& y) {
        ++comparaisons;
        return x < y ? -1 : x > y ? 1 : 0;
    });
    EXPECT_EQ(comparaisons, 99);
    for (int32_t i = 0; i < 100; ++i) ASSERT_EQ(a[size_t(i)], i + 1);
}

TEST(MergeSort, SortsStrings) {
    std::mt19937 alea(3);
    std::vector<String> a;
    for (int i = 0; i < 3000; ++i) a.push_back(IntToStr(alea() % 500));
    std::vector<String> attendu = a;
    std::stable_sort(attendu.begin(), attendu.end());
    TMergeSort<String>::Sort(a, [](const String& x, const String& y) { return x.compare(y); });
    EXPECT_EQ(a, attendu);
}

TEST(MergeSort, ContradictoryComparisonLosesNoElement) {
    // A comparison that answers at random may be caught breaking the contract; whether it
    // is or not, the array keeps every element.
    bool contratViole = false;
    for (uint32_t graine = 0; graine < 20; ++graine) {
        SCOPED_TRACE(graine);
        std::mt19937 alea(graine);
        std::vector<String> a;
        for (int i = 0; i < 2000; ++i) a.push_back(IntToStr(i));
        std::vector<String> avant = a;
        try {
            TMergeSort<String>::Sort(a, [&](const String&, const String&) { return int(alea() % 3) - 1; });
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), u"Comparison method violates its general contract!");
            contratViole = true;
        }
        std::sort(a.begin(), a.end());
        std::sort(avant.begin(), avant.end());
        EXPECT_EQ(a, avant);
    }
    EXPECT_TRUE(contratViole);
}

TEST(MergeSort, ExceptionFromTheComparisonLeavesEveryElement) {
    std::mt19937 alea(11);
    std::vector<String> depart;
    for (int i = 0; i < 800; ++i) depart.push_back(IntToStr(alea() % 300));
    std::vector<String> attendu = depart;
    std::sort(attendu.begin(), attendu.end());
    int appels = 0;
    const TMergeSort<String>::TComparaison comparer = [&](const String& x, const String& y) {
        if (--appels == 0) throw EAbort(u"stop");
        return x.compare(y);
    };
    // The count of comparisons of the whole sort, then a stop at many points of it: in
    // the runs, the insertions, the merges and their gallops.
    std::vector<String> a = depart;
    appels = -1;
    TMergeSort<String>::Sort(a, comparer);
    const int total = -1 - appels;
    for (int limite = 1; limite <= total; limite += 11) {
        SCOPED_TRACE(limite);
        a = depart;
        appels = limite;
        EXPECT_THROW(TMergeSort<String>::Sort(a, comparer), EAbort);
        std::sort(a.begin(), a.end());
        ASSERT_EQ(a, attendu);
    }
}

} // namespace
