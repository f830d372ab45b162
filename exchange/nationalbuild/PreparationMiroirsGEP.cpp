#include "exchange/nationalbuild/PreparationMiroirsGEP.h"

#include "declarations/mirrors/ServicesGEP.h"
#include "declarations/mirrors/ServicesServicesGEP.h"
#include "exchange/nationalbuild/ServiceExigeGEP.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_MEFStat4GEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/mirrors/TableBrv_RelationDivisionMEFGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"

#include <initializer_list>
#include <vector>

namespace preparation_miroirs_gep {

// The articles of ATable that no table of AReferencantes names.
template <class T>
std::vector<uint32_t> NonReferences(TXiClientServeur<T>* ATable,
                                    std::initializer_list<TXiClientServeur_*> AReferencantes) {
    std::vector<uint32_t> numeros;
    for (TParcoursIndex<T> p = ATable->GetEnumerator(); p.Suivant();) {
        bool reference = false;
        for (TXiClientServeur_* source : AReferencantes)
            reference = reference || ATable->EstReference(p.Numero(), source);
        if (!reference) numeros.push_back(p.Numero());
    }
    return numeros;
}

} // namespace preparation_miroirs_gep

void PurgerDonneesGEPEtablissement(TBaseXiBrv* ABase, uint32_t AEtablissement) {
    namespace p = preparation_miroirs_gep;
    // Every service first, so that a base missing one is refused before the first deletion.
    const auto services = ServiceExigeGEP<IServiceServiceGEP>(ABase);
    const auto groupes = ServiceExigeGEP<IServiceGroupeGEP>(ABase);
    const auto matieres = ServiceExigeGEP<IServiceMatiereGEP>(ABase);
    const auto divisions = ServiceExigeGEP<IServiceDivisionGEP>(ABase);
    const auto professeurs = ServiceExigeGEP<IServiceProfesseurGEP>(ABase);
    const auto mefs = ServiceExigeGEP<IServiceMEFGEP>(ABase);
    const auto disciplines = ServiceExigeGEP<IServiceDisciplineGEP>(ABase);
    const auto modalites = ServiceExigeGEP<IServiceModaliteGEP>(ABase);
    const auto mefsStat4 = ServiceExigeGEP<IServiceMEFStat4GEP>(ABase);

    std::vector<uint32_t> numeros;
    ABase->XiServiceGEP()->NumerosParEtablissement(AEtablissement, numeros);
    services->SupprimerTableau(numeros, OOT_ContinuerSiErreur);
    groupes->SupprimerTableau(ABase->XiGroupeGEP()->NumerosParEtablissement(AEtablissement),
                              OOT_ContinuerSiErreur);
    matieres->SupprimerTableau(ABase->XiMatiereGEP()->NumerosParEtablissement(AEtablissement), false,
                               OOT_ContinuerSiErreur);
    divisions->SupprimerTableau(ABase->XiDivisionGEP()->NumerosParEtablissement(AEtablissement), false,
                                OOT_ContinuerSiErreur);
    professeurs->SupprimerTableau(ABase->XiProfesseurGEP()->NumerosParEtablissement(AEtablissement), false,
                                  OOT_ContinuerSiErreur);

    mefs->SupprimerTableau(p::NonReferences(ABase->XiMEFGEP(), {ABase->XiRelationDivisionMEFGEP()}),
                           OOT_ContinuerSiErreur);
    disciplines->SupprimerTableau(
        p::NonReferences(ABase->XiDisciplineGEP(), {ABase->XiProfesseurGEP(), ABase->XiServiceGEP()}),
        OOT_ContinuerSiErreur);
    modalites->SupprimerTableau(p::NonReferences(ABase->XiModaliteGEP(), {ABase->XiServiceGEP()}),
                                OOT_ContinuerSiErreur);
    mefsStat4->SupprimerTableau(p::NonReferences(ABase->XiMEFStat4GEP(), {ABase->XiMEFGEP()}),
                                OOT_ContinuerSiErreur);
}

void PreparerRecuperationElevesGEP(TBaseXiBrv* ABase, uint32_t AEtablissement) {
    namespace p = preparation_miroirs_gep;
    const auto liens = ServiceExigeGEP<IServiceRelationEleveGEPResponsableGEP>(ABase);
    const auto responsables = ServiceExigeGEP<IServiceResponsableGEP>(ABase);
    const auto eleves = ServiceExigeGEP<IServiceEleveGEP>(ABase);
    liens->SupprimerToutesResponsableEleveGEPResponsableGEP(OOT_ContinuerSiErreur);
    responsables->SupprimerTous(OOT_ContinuerSiErreur);
    eleves->MarquerTousANePasTraiter();
    for (const uint32_t eleve : ABase->XiEleveGEP()->NumerosParEtablissement(AEtablissement))
        eleves->Supprimer(eleve);
}

void MarquerElevesGEPANePasTraiter(TBaseXiBrv* ABase) {
    ServiceExigeGEP<IServiceEleveGEP>(ABase)->MarquerTousANePasTraiter();
}
