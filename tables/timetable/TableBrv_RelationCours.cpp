#include "tables/timetable/TableBrv_RelationCours.h"

TLX_CLASS_IMPL(TXiRelationCours_Base)
TLX_CLASS_IMPL(TXiRelationCours)

TXiRelationCours_Base::TXiRelationCours_Base(TXiCours* ACours) : FCours(ACours) {
    IndexPereFils = DeclarerIndex(false, {u"NumeroCoursPere", u"NumeroCoursFils"});
    IndexFils = DeclarerIndex(true, {u"NumeroCoursFils"});
}

void TXiRelationCours_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FCours) {
        DeclarerReferencement(u"NumeroCoursFils", FCours, false);
        DeclarerReferencement(u"NumeroCoursPere", FCours, false);
    }
}

uint32_t TXiRelationCours::LienDeCoursFils(uint32_t ACours) {
    TypeRelationCours cle{};
    cle.NumeroCoursFils = ACours;
    return IndexFils->Chercher(cle);
}

std::vector<uint32_t> TXiRelationCours::LiensDeCoursFils(uint32_t ACours) {
    const uint32_t lien = LienDeCoursFils(ACours);
    return lien ? std::vector<uint32_t>{lien} : std::vector<uint32_t>{};
}

std::vector<uint32_t> TXiRelationCours::CoursFils(uint32_t ACours) {
    std::vector<uint32_t> fils;
    for (uint32_t lien : LiensDeCoursPere(ACours))
        fils.push_back(GetArticleExistant(lien)->Contenu().NumeroCoursFils);
    return fils;
}

uint32_t TXiRelationCours::PereDeCours(uint32_t ACours) {
    const uint32_t lien = LienDeCoursFils(ACours);
    return lien ? GetArticleExistant(lien)->Contenu().NumeroCoursPere : ACours;
}

uint32_t TXiRelationCours::NombreFils(uint32_t ACours) {
    TypeRelationCours cle{};
    cle.NumeroCoursPere = ACours;
    return uint32_t(IndexPereFils->NombreCorrespondants(cle, 1));
}

TypeParenteCours TXiRelationCours::ParenteDeCours(uint32_t ACours) {
    if (PereDeCours(ACours) != ACours) return TypeParenteCours::CoursFils;
    if (NombreFils(ACours) != 0) return CoursPere;
    return CoursSimple;
}
