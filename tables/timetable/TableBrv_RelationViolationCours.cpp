#include "tables/timetable/TableBrv_RelationViolationCours.h"

#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Violation.h"

TLX_CLASS_IMPL(TXiRelationViolationCours_Base)
TLX_CLASS_IMPL(TXiRelationViolationCours)

TXiRelationViolationCours_Base::TXiRelationViolationCours_Base(TXiCours* ACours, TXiViolation* AViolations)
    : FCours(ACours), FViolations(AViolations) {
    IndexViolation = DeclarerIndex(false, {u"FNumeroViolation"});
    IndexViolationCoursComplice =
        DeclarerIndex(true, {u"FNumeroViolation", u"FNumeroCours", u"FContribution.FNumeroCompliceEsclave"});
    IndexCoursViolation = DeclarerIndex(false, {u"FNumeroCours", u"FNumeroViolation"});
    IndexCompliceViolation = DeclarerIndex(false, {u"FContribution.FNumeroCompliceEsclave", u"FNumeroViolation"});
    IndexCoursPereViolation = DeclarerIndex(false, {u"FNumeroCoursPere", u"FNumeroViolation"});
    IndexPereCompliceViolation =
        DeclarerIndex(false, {u"FContribution.FNumeroPereDeCompliceEsclave", u"FNumeroViolation"});
}

void TXiRelationViolationCours_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FCours) {
        DeclarerReferencement(u"FContribution.FNumeroCompliceEsclave", FCours, true);
        DeclarerReferencement(u"FContribution.FNumeroPereDeCompliceEsclave", FCours, true);
        DeclarerReferencement(u"FNumeroCours", FCours, false);
        DeclarerReferencement(u"FNumeroCoursPere", FCours, false);
    }
    if (FViolations) DeclarerReferencement(u"FNumeroViolation", FViolations, false);
}

std::vector<uint32_t> TXiRelationViolationCours::NumerosRelationsDeViolation(uint32_t AViolation) {
    return NumerosParChamp(IndexViolationCoursComplice, &TypeRelationViolationCours::FNumeroViolation, AViolation);
}

std::vector<uint32_t> TXiRelationViolationCours::NumerosRelationsDeCours(uint32_t ACours) {
    return NumerosParChamp(IndexCoursViolation, &TypeRelationViolationCours::FNumeroCours, ACours);
}

std::vector<uint32_t> TXiRelationViolationCours::NumerosRelationsDeCompliceEsclave(uint32_t ACours) {
    TypeRelationViolationCours cle{};
    cle.FContribution.FNumeroCompliceEsclave = ACours;
    return IndexCompliceViolation->NumerosCorrespondants(cle, 1);
}

std::vector<uint32_t> TXiRelationViolationCours::NumerosRelationsDePereDeCompliceEsclave(uint32_t ACours) {
    TypeRelationViolationCours cle{};
    cle.FContribution.FNumeroPereDeCompliceEsclave = ACours;
    return IndexPereCompliceViolation->NumerosCorrespondants(cle, 1);
}

std::vector<uint32_t> TXiRelationViolationCours::NumerosRelationsDeCoursPere(uint32_t ACours) {
    return NumerosParChamp(IndexCoursPereViolation, &TypeRelationViolationCours::FNumeroCoursPere, ACours);
}

bool TXiRelationViolationCours::CoursConcerneParViolation(uint32_t ACours) {
    return !NumerosRelationsDeCours(ACours).empty() || !NumerosRelationsDeCompliceEsclave(ACours).empty() ||
           !NumerosRelationsDePereDeCompliceEsclave(ACours).empty() || !NumerosRelationsDeCoursPere(ACours).empty();
}
