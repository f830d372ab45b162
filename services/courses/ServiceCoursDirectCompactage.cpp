#include "services/courses/ServiceCoursDirect.h"
#include "services/people/ServicesPersonnes.h"

void TServiceCoursDirect::VerrouillerCompactage(int32_t, std::span<const uint32_t>, uint32_t) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.VerrouillerCompactage");
}

void TServiceCoursDirect::DesactiverRecompactageCoursNumero(uint32_t) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.DesactiverRecompactageCoursNumero");
}

bool TServiceCoursDirect::ForcerCompactageCours(uint32_t, uint32_t) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.ForcerCompactageCours");
}
