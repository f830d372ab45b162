#include "merge/ServicePrevisionnel.h"

#include "data/valuetypes/OutilDuree.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "merge/ClassePrev.h"
#include "merge/RelationServicePrevisionnelMatiereMEF.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"

#include <algorithm>
#include <limits>

namespace service_previsionnel {

// The service's record; False when the table or the service is missing.
bool LireService(uint32_t ANumeroService, TypeServicePrevisionnel& AService) {
    auto* services = TClassePrev::Table<TXiServicePrevisionnel>();
    if (!services || !services->Existe(ANumeroService)) return false;
    services->LireArticle(ANumeroService, AService);
    return true;
}

// The smallest of the values read, 0 when none was read.
template <class F>
int32_t PlusPetit(const TypeEnsembleCardinal& ANumeros, F ALire) {
    uint32_t minimum = std::numeric_limits<uint32_t>::max();
    for (uint32_t numero : ANumeros) {
        uint32_t valeur = 0;
        if (ALire(numero, valeur)) minimum = std::min(minimum, valeur);
    }
    return minimum == std::numeric_limits<uint32_t>::max() ? 0 : int32_t(minimum);
}

String TexteDuree(TypeDuree ADuree) {
    ComPtr<IOutilDuree> outil = ExtensionDe<IOutilDuree>();
    return outil ? outil->DureeEnChaine(ADuree) : String();
}

} // namespace service_previsionnel

namespace sp = service_previsionnel;

void TServicePrevisionnel::EnsembleServicesDeClassePrevNumero(uint32_t ANumeroClassePrev,
                                                              TypeEnsembleCardinal& AEnsemble) {
    AEnsemble.Clear();
    auto* services = TClassePrev::Table<TXiServicePrevisionnel>();
    if (!services || ANumeroClassePrev == 0) return;
    AEnsemble.AddNotSorted(services->NumerosServicesPrevDeLaClassePrev(ANumeroClassePrev));
}

uint32_t TServicePrevisionnel::Niveau(uint32_t ANumeroService) {
    TypeServicePrevisionnel service{};
    return sp::LireService(ANumeroService, service) ? TClassePrev::NumeroNiveau(service.NumeroClassePrev) : 0;
}

int32_t TServicePrevisionnel::ValeurEffectifClasse(uint32_t ANumeroService) {
    TypeServicePrevisionnel service{};
    return sp::LireService(ANumeroService, service) ? TClassePrev::Effectif(service.NumeroClassePrev) : 0;
}

int32_t TServicePrevisionnel::ValeurEffectifClasseMEF(uint32_t ANumeroService) {
    TypeServicePrevisionnel service{};
    auto* mefs = TClassePrev::Table<TXiMEF>();
    if (!mefs || !sp::LireService(ANumeroService, service)) return 0;
    TypeEnsembleCardinal numeros;
    TRelationServicePrevisionnelMatiereMEF::EnsembleMEFsDeServicePrevNumeroParAncetre(ANumeroService, numeros);
    return sp::PlusPetit(numeros, [mefs](uint32_t ANumero, uint32_t& AValeur) {
        TypeMEF mef{};
        if (!mefs->TryLireArticle(ANumero, mef)) return false;
        AValeur = mef.EffectifParClasse;
        return true;
    });
}

int32_t TServicePrevisionnel::ValeurEffectifReduit(uint32_t ANumeroService) {
    TypeServicePrevisionnel service{};
    auto* relations = TClassePrev::Table<TXiRelationMatiereMEF>();
    if (!relations || !sp::LireService(ANumeroService, service)) return 0;
    TypeEnsembleCardinal numeros;
    TRelationServicePrevisionnelMatiereMEF::EnsembleRelationsDeServicePrevNumeroParAncetre(ANumeroService, numeros);
    return sp::PlusPetit(numeros, [relations](uint32_t ANumero, uint32_t& AValeur) {
        TypeRelationMatiereMEF relation{};
        if (!relations->TryLireArticle(ANumero, relation)) return false;
        AValeur = relation.EffectifParGroupe;
        return true;
    });
}

void TServicePrevisionnel::StrClassePrev(uint32_t ANumeroService, String& ATexte) {
    TypeServicePrevisionnel service{};
    ATexte = String();
    if (sp::LireService(ANumeroService, service)) TClassePrev::StrNom(service.NumeroClassePrev, ATexte);
}

void TServicePrevisionnel::StrMatiere(uint32_t ANumeroService, String& ATexte) {
    TypeServicePrevisionnel service{};
    ATexte = String();
    auto* matieres = TClassePrev::Table<TXiMatiere>();
    if (matieres && sp::LireService(ANumeroService, service) && matieres->Existe(service.NumeroMatiere))
        ATexte = matieres->GetLibelle(service.NumeroMatiere);
}

void TServicePrevisionnel::StrDureeDuGenre(uint32_t ANumeroService, TypeGenreDureePrev AGenreDuree,
                                           String& ATexte) {
    TypeServicePrevisionnel service{};
    ATexte = String();
    if (!sp::LireService(ANumeroService, service)) return;
    switch (AGenreDuree) {
    case gdpClasse: ATexte = sp::TexteDuree(service.DureeClasse); break;
    case gdpDedoublee: ATexte = sp::TexteDuree(service.DureeDedoublee); break;
    case gdpReduite: ATexte = sp::TexteDuree(service.DureeReduite); break;
    default: break;
    }
}

void TServicePrevisionnel::StrDureeEleve(uint32_t ANumeroService, String& ATexte) {
    TypeServicePrevisionnel service{};
    const TypeDuree duree = sp::LireService(ANumeroService, service) ? service.DureeTotale() : TypeDuree();
    ATexte = sp::TexteDuree(duree);
}
