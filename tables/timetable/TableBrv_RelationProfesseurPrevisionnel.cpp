#include "tables/timetable/TableBrv_RelationProfesseurPrevisionnel.h"

#include "tables/timetable/TableBrv_ProfesseurPrevisionnel.h"

#include <algorithm>
#include <unordered_set>

TLX_CLASS_IMPL(TXiRelationProfesseurPrevisionnel_Base)
TLX_CLASS_IMPL(TXiRelationProfesseurPrevisionnel)

TXiRelationProfesseurPrevisionnel_Base::TXiRelationProfesseurPrevisionnel_Base(
    TXiProfesseurPrevisionnel* AProfesseursPrev)
    : FProfesseursPrev(AProfesseursPrev) {
    IndexPereFils = DeclarerIndex(false, {u"NumeroPere", u"NumeroFils"});
    IndexFils = DeclarerIndex(true, {u"NumeroFils"});
}

void TXiRelationProfesseurPrevisionnel_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (!FProfesseursPrev) return;
    DeclarerReferencement(u"NumeroFils", FProfesseursPrev, false);
    DeclarerReferencement(u"NumeroPere", FProfesseursPrev, false);
}

uint32_t TXiRelationProfesseurPrevisionnel::NumeroRelationDuFils(uint32_t AProfesseurPrev) {
    TypeRelationProfesseurPrevisionnel cle{0, 0, AProfesseurPrev};
    return IndexFils->Chercher(cle);
}

uint32_t TXiRelationProfesseurPrevisionnel::NumeroPereDuProfesseurPrev(uint32_t AProfesseurPrev) {
    TArticle<TypeRelationProfesseurPrevisionnel>* relation;
    return TryGetArticle(NumeroRelationDuFils(AProfesseurPrev), relation) ? relation->Contenu().NumeroPere
                                                                          : AProfesseurPrev;
}

// Walked with a stack of its own rather than by recursion, so that a long chain of rows cannot
// exhaust the call stack.
TypeEnsembleCardinal TXiRelationProfesseurPrevisionnel::NumerosDescendants(uint32_t AProfesseurPrev) {
    std::unordered_set<uint32_t> atteints{AProfesseurPrev};
    std::vector<uint32_t> descendants;
    std::vector<uint32_t> aParcourir{AProfesseurPrev};
    while (!aParcourir.empty()) {
        const uint32_t pere = aParcourir.back();
        aParcourir.pop_back();
        for (uint32_t relation : RelationsDuPere(pere)) {
            const uint32_t fils = GetArticleExistant(relation)->Contenu().NumeroFils;
            if (FProfesseursPrev && !FProfesseursPrev->Existe(fils)) continue;
            if (!atteints.insert(fils).second) continue;
            descendants.push_back(fils);
            aParcourir.push_back(fils);
        }
    }
    std::sort(descendants.begin(), descendants.end());
    TypeEnsembleCardinal ensemble;
    ensemble.Assign(descendants);
    return ensemble;
}

void TXiRelationProfesseurPrevisionnel::EnsembleRelationsDescendantes(uint32_t AProfesseurPrev,
                                                                      TypeEnsembleCardinal& AEnsemble) {
    std::unordered_set<uint32_t> vues;
    std::vector<uint32_t> relations;
    std::vector<uint32_t> aParcourir{AProfesseurPrev};
    while (!aParcourir.empty()) {
        const uint32_t pere = aParcourir.back();
        aParcourir.pop_back();
        for (uint32_t relation : RelationsDuPere(pere)) {
            if (!vues.insert(relation).second) continue;
            relations.push_back(relation);
            aParcourir.push_back(GetArticleExistant(relation)->Contenu().NumeroFils);
        }
    }
    std::sort(relations.begin(), relations.end());
    AEnsemble.Assign(relations);
}

std::vector<uint32_t> TXiRelationProfesseurPrevisionnel::SansLesFils(std::vector<uint32_t> ANumeros,
                                                                     bool ADesFils) {
    if (!ADesFils) std::erase_if(ANumeros, [this](uint32_t numero) { return EstProfesseurPrevFils(numero); });
    return ANumeros;
}

std::vector<uint32_t> TXiRelationProfesseurPrevisionnel::NumerosProfesseursPrevSouhaites(uint32_t AProfesseur,
                                                                                         bool ADesFils) {
    if (!FProfesseursPrev) return {};
    return SansLesFils(NumerosParChamp(FProfesseursPrev->IndexSouhaiteProposeAlignement,
                                       &TypeProfesseurPrevisionnel::NumeroProfSouhaite, AProfesseur),
                       ADesFils);
}

std::vector<uint32_t> TXiRelationProfesseurPrevisionnel::NumerosProfesseursPrevProposes(uint32_t AProfesseur,
                                                                                        bool ADesFils) {
    if (!FProfesseursPrev) return {};
    return SansLesFils(NumerosParChamp(FProfesseursPrev->IndexProposeSouhaiteAlignement,
                                       &TypeProfesseurPrevisionnel::NumeroProfPropose, AProfesseur),
                       ADesFils);
}

std::vector<uint32_t>
TXiRelationProfesseurPrevisionnel::NumerosProfesseursPrevProposesDeLaDiscipline(uint32_t AProfesseur,
                                                                                bool ADesFils) {
    std::vector<uint32_t> numeros = NumerosProfesseursPrevProposes(AProfesseur, ADesFils);
    std::erase_if(numeros, [this](uint32_t numero) {
        return !FProfesseursPrev->GetArticleExistant(numero)->Contenu().ProfDeLaDiscipline;
    });
    return numeros;
}
