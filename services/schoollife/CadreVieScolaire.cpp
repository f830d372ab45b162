#include "services/schoollife/CadreVieScolaire.h"

#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "declarations/studentlife/ServicesDossiers.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"

uint32_t NumeroModeleDIdent(TXiClientServeur_* ATable, uint32_t AIdent) {
    return AIdent == 0 || ATable == nullptr ? 0 : ATable->NumeroDeIdent(AIdent);
}

bool EleveJoignableParSMS(TBaseXiBrv* ABase, uint32_t AEleve) {
    return !ABase->XiRelationEleveResponsable()->AucunResponsableJoignableParSMS(AEleve);
}

void CreerSuiviDeLElement(const TServicesBase& AService, TBaseXiBrv* ABase, TypeGenreAbsenceRetard AGenre,
                          uint32_t ANumeroElement) {
    TypeSuiviAbsenceRetard s{};
    ABase->XiSuiviAbsenceRetard()->RemplirArticleDefaut(s);
    s.GenreAbsenceRetard = AGenre;
    s.NumeroElement = ANumeroElement;
    ComPtr<IServiceSuiviAbsenceRetard> suivis;
    GetServiceSuiviAbsenceRetard(AService.GetListeProxiesServices(), suivis);
    uint32_t cree = 0;
    suivis->Creer(s, cree);
}

void SupprimerSuivisDeLElement(const TServicesBase& AService, TBaseXiBrv* ABase,
                               TypeGenreAbsenceRetard AGenre, uint32_t ANumeroElement) {
    const std::vector<uint32_t> suivis =
        ABase->XiSuiviAbsenceRetard()->SuivisDEnregistrement(ANumeroElement, AGenre);
    SupprimerParLeurService<IServiceSuiviAbsenceRetard>(AService, suivis);
}

void RetirerDesDossiers(const TServicesBase& AService, TBaseXiBrv* ABase, TypeGenreElementDossier AGenre,
                        uint32_t ANumero) {
    TXiElementDossier* elements = ABase->XiElementDossier();
    const std::vector<uint32_t> siens = elements->ElementsVersEnregistrement(AGenre, ANumero);
    std::vector<uint32_t> fichiers;
    for (uint32_t e : siens) {
        TypeElementDossier element{};
        if (elements->TryLireArticle(e, element) && elements->EstSeulElementDuDossier(e))
            fichiers.push_back(element.NumeroDossier);
    }
    SupprimerParLeurService<IServiceElementDossier>(AService, siens);
    SupprimerParLeurService<IServiceDossier>(AService, fichiers);
}

