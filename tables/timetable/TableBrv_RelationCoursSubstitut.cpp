#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

#include "tables/timetable/TableBrv_Cours.h"

TLX_CLASS_IMPL(TXiRelationCoursSubstitut_Base)
TLX_CLASS_IMPL(TXiRelationCoursSubstitut)

TXiRelationCoursSubstitut_Base::TXiRelationCoursSubstitut_Base(TXiCours* ACours) : FCours(ACours) {
    IndexNormalSubstitut = DeclarerIndex(true, {u"NumeroCoursNormal", u"NumeroCoursSubstitut"});
    IndexSubstitutNormal = DeclarerIndex(false, {u"NumeroCoursSubstitut", u"NumeroCoursNormal"});
}

void TXiRelationCoursSubstitut_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (!FCours) return;
    DeclarerReferencement(u"NumeroCoursNormal", FCours, false);
    DeclarerReferencement(u"NumeroCoursSubstitut", FCours, false);
}

uint32_t TXiRelationCoursSubstitut_Base::ChercherRelationSubstitut(uint32_t ANormal, uint32_t ASubstitut) {
    TypeRelationCoursSubstitut cle{};
    cle.NumeroCoursNormal = ANormal;
    cle.NumeroCoursSubstitut = ASubstitut;
    return IndexNormalSubstitut->Chercher(cle);
}

std::vector<uint32_t> TXiRelationCoursSubstitut_Base::NumerosCoursSubstitutsDuCours(uint32_t ANormal) {
    std::vector<uint32_t> substituts;
    for (uint32_t relation : NumerosRelationsDuCoursNormal(ANormal))
        substituts.push_back(GetArticleExistant(relation)->Contenu().NumeroCoursSubstitut);
    return substituts;
}

std::vector<uint32_t> TXiRelationCoursSubstitut_Base::NumerosCoursNormauxDuSubstitut(uint32_t ASubstitut) {
    std::vector<uint32_t> normaux;
    for (uint32_t relation : NumerosRelationsDuCoursSubstitut(ASubstitut))
        normaux.push_back(GetArticleExistant(relation)->Contenu().NumeroCoursNormal);
    return normaux;
}

std::vector<uint32_t> TXiRelationCoursSubstitut_Base::NumerosRelationsDuCoursNormalSurDomaine(
    uint32_t ANormal, const TypeDomaine& ADomaine) {
    std::vector<uint32_t> relations;
    for (uint32_t relation : NumerosRelationsDuCoursNormal(ANormal))
        if (!GetArticleExistant(relation)->Contenu().Domaine.EstDisjoint(ADomaine)) relations.push_back(relation);
    return relations;
}

std::vector<uint32_t> TXiRelationCoursSubstitut_Base::NumerosSubstitutsDuCoursSurDomaine(uint32_t ANormal,
                                                                                        const TypeDomaine& ADomaine) {
    std::vector<uint32_t> substituts;
    for (uint32_t relation : NumerosRelationsDuCoursNormalSurDomaine(ANormal, ADomaine))
        substituts.push_back(GetArticleExistant(relation)->Contenu().NumeroCoursSubstitut);
    return substituts;
}

uint32_t TXiRelationCoursSubstitut_Base::CoursNormalDuSubstitut(uint32_t ASubstitut) {
    const std::vector<uint32_t> relations = NumerosRelationsDuCoursSubstitut(ASubstitut);
    return relations.empty() ? 0 : GetArticleExistant(relations.front())->Contenu().NumeroCoursNormal;
}

bool TXiRelationCoursSubstitut_Base::EstSubstitutSansCoursNormal(uint32_t ACours) {
    return FCours && FCours->GetArticleExistant(ACours)->Contenu().StatutCours == EnseignementRemplacement &&
           NumerosRelationsDuCoursSubstitut(ACours).empty();
}

TypeDomaine TXiRelationCoursSubstitut_Base::DomaineSubstitueDuCoursNormal(uint32_t ANormal) {
    TypeDomaine domaine;
    for (uint32_t relation : NumerosRelationsDuCoursNormal(ANormal))
        domaine = domaine + GetArticleExistant(relation)->Contenu().Domaine;
    return domaine;
}

TypeDomaine TXiRelationCoursSubstitut_Base::DomaineDuSubstitut(uint32_t ASubstitut) {
    const std::vector<uint32_t> relations = NumerosRelationsDuCoursSubstitut(ASubstitut);
    return relations.empty() ? TypeDomaine() : GetArticleExistant(relations.front())->Contenu().Domaine;
}

TypeEnsembleCardinal TXiRelationCoursSubstitut_Base::EnsembleCoursSubstituts() const {
    TypeEnsembleCardinal substituts;
    for (uint32_t numero : *this) substituts.Add(GetArticleExistant(numero)->Contenu().NumeroCoursSubstitut);
    return substituts;
}
