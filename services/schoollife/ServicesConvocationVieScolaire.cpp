#include "services/schoollife/ServicesConvocationVieScolaire.h"

#include "declarations/studentlife/ServicesDossiers.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/schoollife/CadreVieScolaire.h"
#include "services/teaching/LiensModifies.h"
#include "tables/schoollife/TableBrv_ElementDossier.h"

TLX_CLASS_IMPL(TServiceConvocationVieScolaire)
TLX_CLASS_IMPL(TServiceConvocationVieScolaireEvenement)

namespace {

// A genre beyond its enumeration would designate no table of persons or of records.
void VerifierGenresConvocationVieScolaire(const TypeConvocationVieScolaire& AConvocation) {
    if (AConvocation.GenreIndividu > tGI_PersonnelHistorique) TServiceBrivel::LeverContexteIncorrect();
}
void VerifierGenresConvocationVieScolaire(const TypeConvocationVieScolaireEvenement& AEvenement) {
    if (AEvenement.GenreConvocationVS > CVS_Comportement) TServiceBrivel::LeverContexteIncorrect();
}

// The record replaced whole, its stored ident kept.
template <class T, class Table>
void RemplacerLigneConvocationVieScolaire(Table* ATable, uint32_t ANumero, const T& ALigne) {
    VerifierGenresConvocationVieScolaire(ALigne);
    T r = ALigne;
    r.Ident = ATable->IdentDeNumeroVerifie(ANumero);
    if (r.Ident == 0) ATable->VerifierArticle(ANumero, false);
    ATable->ModifierArticle(ANumero, r);
}

} // namespace

void SupprimerEvenementsConvocationDeLEnregistrement(const TServicesBase& AService, TBaseXiBrv* ABase,
                                                     TypeGenreConvocationVieScolaire AGenre,
                                                     uint32_t ANumero) {
    const std::vector<uint32_t> evenements =
        ABase->XiConvocationVieScolaireEvenement()->EvenementsDEnregistrement(ANumero, AGenre);
    if (evenements.empty()) return;
    ComPtr<IServiceConvocationVieScolaireEvenement> service;
    GetServiceConvocationVieScolaireEvenement(AService.GetListeProxiesServices(), service);
    service->SupprimerTableauEvenementVS(evenements, OOT_AnnulerSiErreur);
}

// Summonses -------------------------------------------------------------------------------------------

void TServiceConvocationVieScolaire::DeclarerProxies() {
    TXiConvocationVieScolaire* t = Base()->XiConvocationVieScolaire();
    const TDeclarationService& d = IServiceConvocationVieScolaire::Declaration();
    EnregistrerService(
        d, TypesDeClientVieScolaire,
        ParametresArticlesParNom(
            d, {{u"ANumeroConvocationVieScolaire", t}, {u"ATableauConvocationVS", t}, {u"ANumeroCree", t}},
            {{u"AConvocationVS", t}}));
}

void TServiceConvocationVieScolaire::CreerVSSurModele(TypeConvocationVieScolaire& AConvocationVS,
                                                      uint32_t& ANumeroCree) {
    VerifierGenresConvocationVieScolaire(AConvocationVS);
    ANumeroCree = Base()->XiConvocationVieScolaire()->CreerArticle(AConvocationVS);
}

void TServiceConvocationVieScolaire::ModifierVSSurModele(uint32_t N,
                                                         const TypeConvocationVieScolaire& AConvocationVS) {
    RemplacerLigneConvocationVieScolaire(Base()->XiConvocationVieScolaire(), N, AConvocationVS);
}

void TServiceConvocationVieScolaire::ModifierReglerVS(uint32_t N, bool ARegler) {
    ModifierLigneLue<TypeConvocationVieScolaire>(
        Base()->XiConvocationVieScolaire(), N, [&](TypeConvocationVieScolaire& c) { c.EstReglee = ARegler; });
}

ComPtr<IResultat>
TServiceConvocationVieScolaire::ModifierTableauReglerVS(std::span<const uint32_t> N, bool ARegler,
                                                        TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiConvocationVieScolaire(), false, N, AOption, true,
                                  [&](uint32_t n) { ModifierReglerVS(n, ARegler); });
}

void TServiceConvocationVieScolaire::SupprimerVS(uint32_t N) {
    TBaseXiBrv* b = Base();
    VerifierSuppressionAutorisee(b->XiConvocationVieScolaire(), N);
    EnTransaction([&] {
        const std::vector<uint32_t> evenements =
            b->XiConvocationVieScolaireEvenement()->EvenementsDeConvocation(N);
        if (!evenements.empty()) {
            ComPtr<IServiceConvocationVieScolaireEvenement> service;
            GetServiceConvocationVieScolaireEvenement(GetListeProxiesServices(), service);
            service->SupprimerTableauEvenementVS(evenements, OOT_AnnulerSiErreur);
        }
        SupprimerParLeurService<IServiceElementDossier>(
            *this, b->XiElementDossier()->ElementsVersEnregistrement(GE_ConvocationVS, N));
        b->XiConvocationVieScolaire()->Supprimer(N);
    });
}

ComPtr<IResultat> TServiceConvocationVieScolaire::SupprimerTableauVS(std::span<const uint32_t> N,
                                                                     TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiConvocationVieScolaire(), true, N, AOption, true,
                                  [&](uint32_t n) { SupprimerVS(n); });
}

// Events ----------------------------------------------------------------------------------------------

void TServiceConvocationVieScolaireEvenement::DeclarerProxies() {
    TXiConvocationVieScolaireEvenement* t = Base()->XiConvocationVieScolaireEvenement();
    const TDeclarationService& d = IServiceConvocationVieScolaireEvenement::Declaration();
    EnregistrerService(d, TypesDeClientVieScolaire,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroConvocationVieScolaireEvenement", t},
                                                 {u"ATableauEvenementsConvocationVS", t},
                                                 {u"ANumeroCree", t}},
                                                {{u"AEvenementConvocationVS", t}}));
}

void TServiceConvocationVieScolaireEvenement::CreerEvenementVSSurModele(
    TypeConvocationVieScolaireEvenement& AEvenementConvocationVS, uint32_t& ANumeroCree) {
    VerifierGenresConvocationVieScolaire(AEvenementConvocationVS);
    ANumeroCree = Base()->XiConvocationVieScolaireEvenement()->CreerArticle(AEvenementConvocationVS);
}

void TServiceConvocationVieScolaireEvenement::ModifierEvenementVSSurModele(
    uint32_t N, const TypeConvocationVieScolaireEvenement& AEvenementConvocationVS) {
    RemplacerLigneConvocationVieScolaire(Base()->XiConvocationVieScolaireEvenement(), N,
                                         AEvenementConvocationVS);
}

void TServiceConvocationVieScolaireEvenement::SupprimerEvenementVS(uint32_t N) {
    EnTransaction([&] {
        VerifierSuppressionAutorisee(Base()->XiConvocationVieScolaireEvenement(), N);
        Base()->XiConvocationVieScolaireEvenement()->Supprimer(N);
    });
}

ComPtr<IResultat>
TServiceConvocationVieScolaireEvenement::SupprimerTableauEvenementVS(std::span<const uint32_t> N,
                                                                     TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiConvocationVieScolaireEvenement(), true, N, AOption, true,
                                  [&](uint32_t n) { SupprimerEvenementVS(n); });
}
