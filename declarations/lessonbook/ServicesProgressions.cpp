#include "declarations/lessonbook/ServicesProgressions.h"

TLX_SERVICE_IMPL(IServiceDossierProgression)
TLX_SERVICE_IMPL(IServiceRelationDossierProgression)
TLX_SERVICE_IMPL(IServiceRelationDossierProgressionElement)
TLX_SERVICE_IMPL(IServiceRelationProgressionProfesseur)

// Reading the programme file is open to consulting users.
TLX_SERVICE_NIVEAUX(IServiceDossierProgression, NAC_Modification, (ListeMatieres, NAC_Consultation),
                    (ListeNiveaux, NAC_Consultation))
TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceRelationDossierProgression, NAC_Modification)
TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceRelationDossierProgressionElement, NAC_Modification)
TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceRelationProgressionProfesseur, NAC_Modification)
