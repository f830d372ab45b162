#include "services/courses/ServiceCoursDirect.h"
#include "services/people/ServicesPersonnes.h"

TCardinalDynArray TServiceCoursDirect::Dupliquer(std::span<const uint32_t>, uint32_t,
                                                 const TypeDomaineHebdomadaire&, uint32_t,
                                                 TypeModeDuplicationCours) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.Dupliquer");
}

uint32_t TServiceCoursDirect::DupliquerFils(uint32_t) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.DupliquerFils");
}

TypeRefusMultiple TServiceCoursDirect::AncrerSeancesPere(uint32_t, bool) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.AncrerSeancesPere");
}

TypeRefusMultiple TServiceCoursDirect::CoursFilsEnSimples(std::span<const uint32_t>, TCardinalDynArray&) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.CoursFilsEnSimples");
}

TypeRefusMultiple TServiceCoursDirect::CoursPeresEnSimples(std::span<const uint32_t>, bool) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.CoursPeresEnSimples");
}

TCardinalDynArray TServiceCoursDirect::DupliquerPermuter(uint32_t, const TypeDomaineHebdomadaire&) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.DupliquerPermuter");
}

TypeRefus TServiceCoursDirect::Fractionner(uint32_t, const TypeDomaineHebdomadaire&, uint32_t&) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.Fractionner");
}

void TServiceCoursDirect::FractionnerCoursDuTableau(std::span<const uint32_t>, uint32_t) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.FractionnerCoursDuTableau");
}
