#pragma once
// The ranks of the competence framework's rows: an exchange of two ranks that never writes two
// rows with the same rank (the tables keep ranks unique), and the dense renumbering of the
// siblings left after a deletion.

#include "services/ServiceBrivel.h"

#include <cstdint>
#include <limits>
#include <vector>

class TRangsCompetences {
public:
    // In one transaction: both rows may change, A takes B's rank while B waits on ATemporaire,
    // then B takes A's former rank. A and B the same row leaves it as it was.
    template <class T, class Table>
    static void Echanger(TServiceBrivel& AService, Table* ATable, uint32_t A, uint32_t B, int32_t T::*AChamp,
                         int32_t ATemporaire) {
        AService.EnTransaction([&] {
            AService.VerifierModificationAutorisee(ATable, A);
            AService.VerifierModificationAutorisee(ATable, B);
            T a{}, b{};
            ATable->LireArticle(A, a);
            ATable->LireArticle(B, b);
            const int32_t rangA = a.*AChamp;
            a.*AChamp = b.*AChamp;
            b.*AChamp = ATemporaire;
            ATable->ModifierArticle(B, b);
            ATable->ModifierArticle(A, a);
            b.*AChamp = rangA;
            ATable->ModifierArticle(B, b);
        });
    }

    // The siblings, given in ascending rank, take the ranks 1, 2, 3...; each one is written. A
    // sibling ranked below its new rank (a rank 0 or below first) would meet one still held by a
    // later sibling: the siblings then wait on ranks no row holds before taking theirs.
    template <class T, class Table>
    static void Renumeroter(Table* ATable, const std::vector<uint32_t>& AFreres, int32_t T::*AChamp) {
        bool monte = false;
        for (size_t i = 0; i < AFreres.size() && !monte; ++i) {
            T r{};
            ATable->LireArticle(AFreres[i], r);
            monte = r.*AChamp < int32_t(i) + 1;
        }
        if (monte) {
            int32_t attente = std::numeric_limits<int32_t>::min();
            for (uint32_t n : AFreres) {
                T r{};
                ATable->LireArticle(n, r);
                r.*AChamp = attente++;
                ATable->ModifierArticle(n, r);
            }
        }
        int32_t rang = 1;
        for (uint32_t n : AFreres) {
            T r{};
            ATable->LireArticle(n, r);
            r.*AChamp = rang++;
            ATable->ModifierArticle(n, r);
        }
    }

    // An array form of deletions: each element's deletion commits or rolls back by itself, the
    // whole array at once with OOT_AnnulerSiErreur. An option beyond its enumeration would be
    // taken for "continue": refused before any element.
    static ComPtr<IResultat> SupprimerTableau(TServiceBrivel& AService, TXiClientServeur_* ATable,
                                              std::span<const uint32_t> ANumeros,
                                              TypeOptionOperationTableau AOption,
                                              const std::function<void(uint32_t)>& ASupprimer) {
        TServiceBrivel::VerifierEnumeration(AOption, OOT_ContinuerSiErreurRetourSucces);
        return AService.ExecuterTableauParElement(ATable, true, ANumeros, AOption, CT_ToutesExceptions,
                                                  ASupprimer);
    }
};
