#include "services/courses/ServiceCoursDirect.h"
#include "services/people/ServicesPersonnes.h"

void TServiceCoursDirect::MajDomainesTousCoursSurModificationPeriode(uint32_t, const TypeDomaine&,
                                                                     const TypeDomaine&, const TypeDomaine&,
                                                                     const TypeDomaine&, bool) {
    LeverOperationNonDisponible(u"TServiceCoursDirect.MajDomainesTousCoursSurModificationPeriode");
}
