#include "tables/timetable/TableBrv_ServicePrevisionnel.h"

#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"

TLX_CLASS_IMPL(TXiServicePrevisionnel_Base)
TLX_CLASS_IMPL(TXiServicePrevisionnel)

TXiServicePrevisionnel_Base::TXiServicePrevisionnel_Base(TXiAlignementMatierePrevisionnel* AAlignementsMatiere,
                                                         TXiClassePrev* AClasses, TXiDiscipline* ADisciplines,
                                                         TXiMatiere* AMatieres, TXiPonderation* APonderations)
    : FAlignementsMatiere(AAlignementsMatiere), FClasses(AClasses), FDisciplines(ADisciplines),
      FMatieres(AMatieres), FPonderations(APonderations) {
    IndexPereClasseMatiereModalite =
        DeclarerIndex(false, {u"!EstPere", u"NumeroClassePrev", u"NumeroMatiere", u"ModaliteDElection"});
    IndexDisciplineClasseDuree = DeclarerIndex(false, {u"NumeroDiscipline", u"NumeroClassePrev", u"!DureeClasse"});
    IndexClasseMatiere = DeclarerIndex(false, {u"NumeroClassePrev", u"NumeroMatiere"});
    IndexDisciplineClasseMatiere =
        DeclarerIndex(false, {u"NumeroDiscipline", u"NumeroClassePrev", u"NumeroMatiere"});
    IndexMatiereClasseDesactive = DeclarerIndex(false, {u"NumeroMatiere", u"NumeroClassePrev", u"Desactive"});
    IndexAlignementMatiere = DeclarerIndex(false, {u"NumeroAlignementMatiere"});
    IndexRegroupementPereClasseMatiereModalite = DeclarerIndex(
        false, {u"!EstRegroupement", u"!EstPere", u"NumeroClassePrev", u"NumeroMatiere", u"ModaliteDElection"});
    IndexPonderation = DeclarerIndex(false, {u"NumeroPonderation"});
    IndexPere = DeclarerIndex(false, {u"NumeroServicePere"});
}

void TXiServicePrevisionnel_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FAlignementsMatiere) DeclarerReferencement(u"NumeroAlignementMatiere", FAlignementsMatiere, true);
    if (FClasses) DeclarerReferencement(u"NumeroClassePrev", FClasses, false);
    if (FDisciplines) DeclarerReferencement(u"NumeroDiscipline", FDisciplines, true);
    if (FMatieres) DeclarerReferencement(u"NumeroMatiere", FMatieres, false);
    if (FPonderations) DeclarerReferencement(u"NumeroPonderation", FPonderations, true);
    DeclarerReferencement(u"NumeroServicePere", this, true);
}

void TXiServicePrevisionnel::RemplirArticleDefaut(TypeServicePrevisionnel& ARecord) {
    TXiServicePrevisionnel_Base::RemplirArticleDefaut(ARecord);
    ARecord.EstPere = true;
    ARecord.ModaliteDElection = SansModalite;
    if (FPonderations) ARecord.NumeroPonderation = FPonderations->NumeroPonderationStandard();
    ARecord.CreationManuelle = false;
    ARecord.NumeroDiscipline = 0;
}

std::vector<uint32_t> TXiServicePrevisionnel_Base::NumerosServicesPrevDeLaClassePrevFiltres(uint32_t AClassePrev,
                                                                                           bool ARacinesSeules) {
    std::vector<uint32_t> numeros;
    TypeServicePrevisionnel cle{};
    cle.NumeroClassePrev = AClassePrev;
    auto p = IndexClasseMatiere->ParcoursDepuisCle(cle, 2);
    while (p.Suivant() && p.Article().NumeroClassePrev == AClassePrev) {
        const TypeServicePrevisionnel& s = p.Article();
        if (!ARacinesSeules || (s.EstPere && s.NumeroServicePere == p.Numero())) numeros.push_back(p.Numero());
    }
    return numeros;
}

TypeEnsembleCardinal TXiServicePrevisionnel_Base::EnsembleServicesDeLAlignement(uint32_t AAlignement) {
    TypeEnsembleCardinal ensemble;
    if (!FAlignementsMatiere) return ensemble;
    for (uint32_t alignementMatiere : FAlignementsMatiere->NumerosAlignementsMatiereDeLAlignement(AAlignement))
        for (uint32_t service : NumerosServicesPrevDeLAlignementMatiere(alignementMatiere)) ensemble.Add(service);
    return ensemble;
}

uint32_t TXiServicePrevisionnel_Base::NumeroAlignementPrevDuService(uint32_t AService) const {
    TArticle<TypeServicePrevisionnel>* service;
    if (!FAlignementsMatiere || !TryGetArticle(AService, service)) return 0;
    TArticle<TypeAlignementMatierePrevisionnel>* alignementMatiere;
    if (!FAlignementsMatiere->TryGetArticle(service->Contenu().NumeroAlignementMatiere, alignementMatiere)) return 0;
    return alignementMatiere->Contenu().NumeroAlignementPrev;
}

void TXiServicePrevisionnel_Base::EnsembleServicesAlignes(uint32_t AService, TypeEnsembleCardinal& AEnsemble) {
    AEnsemble.Clear();
    TArticle<TypeServicePrevisionnel>* service;
    if (!TryGetArticle(AService, service)) return;
    TArticle<TypeAlignementMatierePrevisionnel>* alignementMatiere;
    if (FAlignementsMatiere &&
        FAlignementsMatiere->TryGetArticle(service->Contenu().NumeroAlignementMatiere, alignementMatiere))
        AEnsemble = EnsembleServicesDeLAlignement(alignementMatiere->Contenu().NumeroAlignementPrev);
    if (AEnsemble.Count() == 0) AEnsemble.Add(AService);
}

uint32_t TXiServicePrevisionnel_Base::NumeroServiceRacine(uint32_t AService) const {
    TArticle<TypeServicePrevisionnel>* service;
    if (!TryGetArticle(AService, service)) return 0;
    // Each step climbs to another row: more steps than rows means the fathers turn in a circle.
    for (uint32_t pas = 0; pas <= NombreArticles(); ++pas) {
        const uint32_t pere = service->Contenu().NumeroServicePere;
        if (pere == 0 || !TryGetArticle(pere, service)) return 0;
        if (service->Contenu().NumeroServicePere == pere) return pere;
    }
    return 0;
}

TypeDuree TXiServicePrevisionnel_Base::DureeTotaleDuService(uint32_t AService) const {
    TArticle<TypeServicePrevisionnel>* service;
    return TryGetArticle(AService, service) ? service->Contenu().DureeTotale() : TypeDuree(0);
}

TypeDuree TXiServicePrevisionnel_Base::DureeDuGenre(TypeGenreDureePrev AGenre, uint32_t AService) const {
    TArticle<TypeServicePrevisionnel>* service;
    if (!TryGetArticle(AService, service)) return TypeDuree(0);
    switch (AGenre) {
    case gdpClasse:
        return service->Contenu().DureeClasse;
    case gdpDedoublee:
        return service->Contenu().DureeDedoublee;
    case gdpReduite:
        return service->Contenu().DureeReduite;
    }
    return TypeDuree(0);
}

bool TXiServicePrevisionnel_Base::EstPereActifAvecDuree(uint32_t AService) const {
    TArticle<TypeServicePrevisionnel>* service;
    return TryGetArticle(AService, service) && EstPereActifAvecDuree(service->Contenu());
}
