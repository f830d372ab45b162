#pragma once
// A transactional list of article pointers, as the tables build theirs, for the tests.

#include "foundation/collections/CollectionTransactionnelle.h"

struct TArticleTest {
    int Numero;
};
using PArticleTest = TArticleTest*;

class TListePointeursTest : public TCollection_Transactionnelle<PArticleTest> {
public:
    void Append(PArticleTest AVal) { InsererInterne(FCount, AVal); }
    void Insert(int32_t APos, PArticleTest AVal) { InsererInterne(APos, AVal); }
    void MovePos(int32_t APos1, int32_t APos2) { DeplacerInterne(APos1, APos2); }
    void SetVal(int32_t APos, PArticleTest AVal) { StockerInterne(APos, AVal); }
    void Assign(std::span<const PArticleTest> AVals) { AffecterBrut(AVals.data(), int32_t(AVals.size())); }

    void ExecuterOp(TypeGenreRollback AGenre, const TypeOpPosVal* APayload) override {
        AppliquerOpStandard(AGenre, APayload);
    }
};
