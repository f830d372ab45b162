#include "services/people/CablageServicesPersonnes.h"

#include "services/people/ServiceAuthentifiant.h"
#include "services/people/ServiceBasesProfesseurs.h"
#include "services/people/ServiceEleve.h"
#include "services/people/ServiceEtablissement.h"
#include "services/people/ServiceEtablissementBase.h"
#include "services/people/ServiceIPR.h"
#include "services/people/ServicePersonnel.h"
#include "services/people/ServicePersonnelHistorique.h"
#include "services/people/ServicePrecisionDroit.h"
#include "services/people/ServiceProfesseur.h"
#include "services/people/ServicesAutorisations.h"
#include "services/people/ServicesCoordonnees.h"
#include "services/people/ServicesCopiesUtilisateurs.h"
#include "services/people/ServicesElevesAnnexes.h"
#include "services/people/ServicesListesPersonnes.h"

void CreerServicesPersonnes(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase) {
    TServiceInvocable::Creer<TServiceAuthentifiant>(AListe, ABase);
    TServiceInvocable::Creer<TServiceAutorisationPersonnel>(AListe, ABase);
    TServiceInvocable::Creer<TServiceAutorisationProfesseur>(AListe, ABase);
    TServiceInvocable::Creer<TServiceBasesProfesseurs>(AListe, ABase);
    TServiceInvocable::Creer<TServiceCivilite>(AListe, ABase);
    TServiceInvocable::Creer<TServiceCoordonnees>(AListe, ABase);
    TServiceInvocable::Creer<TServiceCoordonneesMemoire>(AListe, ABase);
    TServiceInvocable::Creer<TServiceCopieGroupeUtilisateur>(AListe, ABase);
    TServiceInvocable::Creer<TServiceCopieUtilisateur>(AListe, ABase);
    TServiceInvocable::Creer<TServiceDepartement>(AListe, ABase);
    TServiceInvocable::Creer<TServiceEleve>(AListe, ABase);
    TServiceInvocable::Creer<TServiceEleveGEP>(AListe, ABase);
    TServiceInvocable::Creer<TServiceEleveGEPDirect>(AListe, ABase);
    TServiceInvocable::Creer<TServiceEleveHistorique>(AListe, ABase);
    TServiceInvocable::Creer<TServiceEtablissement>(AListe, ABase);
    TServiceInvocable::Creer<TServiceEtablissementBase>(AListe, ABase);
    TServiceInvocable::Creer<TServiceFonctionPersonnel>(AListe, ABase);
    TServiceInvocable::Creer<TServiceFonctionProf>(AListe, ABase);
    TServiceInvocable::Creer<TServiceGenreEtablissement>(AListe, ABase);
    TServiceInvocable::Creer<TServiceGrade>(AListe, ABase);
    TServiceInvocable::Creer<TServiceInspecteurPedagogique>(AListe, ABase);
    TServiceInvocable::Creer<TServiceLienParente>(AListe, ABase);
    TServiceInvocable::Creer<TServicePays>(AListe, ABase);
    TServiceInvocable::Creer<TServicePersonnel>(AListe, ABase);
    TServiceInvocable::Creer<TServicePersonnelHistorique>(AListe, ABase);
    TServiceInvocable::Creer<TServicePrecisionDroit>(AListe, ABase);
    TServiceInvocable::Creer<TServiceProfesseur>(AListe, ABase);
}
