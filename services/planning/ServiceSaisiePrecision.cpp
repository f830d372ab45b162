#include "services/planning/ServiceSaisiePrecision.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_SaisiePrecision.h"

TLX_CLASS_IMPL(TServiceSaisiePrecision)

void TServiceSaisiePrecision::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiSaisiePrecision();
    EnregistrerService(IServiceSaisiePrecision::Declaration(), 10,
                       ParametresArticlesParNom(IServiceSaisiePrecision::Declaration(),
                                                {{u"ANumeroSaisiePrecision", t},
                                                 {u"ATableauSaisiePrecisions", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroPartitionImposee", b->XiPartition()},
                                                 {u"ANumeroMatiere", b->XiMatiere()},
                                                 {u"ANumeroAlternance", b->XiAlternance()},
                                                 {u"ANumeroPonderation", b->XiPonderation()}},
                                                {{u"ASaisiePrecision", t}}));
}

void TServiceSaisiePrecision::Ecrire(uint32_t ANumeroSaisiePrecision,
                                     const std::function<void(TypeSaisiePrecision&)>& AModification) {
    TXiSaisiePrecision* t = Base()->XiSaisiePrecision();
    TypeSaisiePrecision p{};
    if (!t->TryLireArticle(ANumeroSaisiePrecision, p)) LeverArticleInexistant(t);
    AModification(p);
    EnTransaction([&] { t->ModifierArticle(ANumeroSaisiePrecision, p); });
}

ComPtr<IResultat> TServiceSaisiePrecision::Tableau(bool ASuppression, std::span<const uint32_t> ANumeros,
                                                   TypeOptionOperationTableau AOption,
                                                   const std::function<void(uint32_t)>& AOperation) {
    return ExecuterTableau(Base()->XiSaisiePrecision(), ASuppression, ANumeros, AOption, CT_ToutesExceptions,
                           AOperation, false);
}

void TServiceSaisiePrecision::CreerSurModele(TypeSaisiePrecision& ASaisiePrecision, uint32_t& ANumeroCree) {
    EnTransaction([&] { ANumeroCree = Base()->XiSaisiePrecision()->CreerArticle(ASaisiePrecision); });
}

void TServiceSaisiePrecision::ModifierSurModele(uint32_t ANumeroSaisiePrecision, TypeSaisiePrecision& ASaisiePrecision) {
    Ecrire(ANumeroSaisiePrecision, [&](TypeSaisiePrecision& p) {
        const uint32_t ident = p.Ident;
        p = ASaisiePrecision;
        p.Ident = ident;
    });
    ASaisiePrecision.Ident = Base()->XiSaisiePrecision()->IdentDeNumero(ANumeroSaisiePrecision);
}

void TServiceSaisiePrecision::ModifierFormePrecision(uint32_t ANumeroSaisiePrecision, TypeFormePrecision AFormePrecision) {
    Ecrire(ANumeroSaisiePrecision, [&](TypeSaisiePrecision& p) { p.FormePrecision = AFormePrecision; });
}

void TServiceSaisiePrecision::ModifierPartition(uint32_t ANumeroSaisiePrecision, uint32_t ANumeroPartitionImposee) {
    Ecrire(ANumeroSaisiePrecision, [&](TypeSaisiePrecision& p) { p.NumeroPartitionImposee = ANumeroPartitionImposee; });
}

ComPtr<IResultat> TServiceSaisiePrecision::ModifierPartitionTableau(std::span<const uint32_t> ATableauSaisiePrecisions,
                                                                    uint32_t ANumeroPartitionImposee,
                                                                    TypeOptionOperationTableau AOption) {
    return Tableau(false, ATableauSaisiePrecisions, AOption,
                   [&](uint32_t n) { ModifierPartition(n, ANumeroPartitionImposee); });
}

void TServiceSaisiePrecision::ModifierMatiere(uint32_t ANumeroSaisiePrecision, uint32_t ANumeroMatiere) {
    Ecrire(ANumeroSaisiePrecision, [&](TypeSaisiePrecision& p) { p.NumeroMatierePrecisee = ANumeroMatiere; });
}

ComPtr<IResultat> TServiceSaisiePrecision::ModifierMatiereTableau(std::span<const uint32_t> ATableauSaisiePrecisions,
                                                                  uint32_t ANumeroMatiere,
                                                                  TypeOptionOperationTableau AOption) {
    return Tableau(false, ATableauSaisiePrecisions, AOption, [&](uint32_t n) { ModifierMatiere(n, ANumeroMatiere); });
}

void TServiceSaisiePrecision::ModifierAlternance(uint32_t ANumeroSaisiePrecision, uint32_t ANumeroAlternance) {
    Ecrire(ANumeroSaisiePrecision, [&](TypeSaisiePrecision& p) { p.NumeroAlternancePrecisee = ANumeroAlternance; });
}

ComPtr<IResultat> TServiceSaisiePrecision::ModifierAlternanceTableau(std::span<const uint32_t> ATableauSaisiePrecisions,
                                                                     uint32_t ANumeroAlternance,
                                                                     TypeOptionOperationTableau AOption) {
    return Tableau(false, ATableauSaisiePrecisions, AOption,
                   [&](uint32_t n) { ModifierAlternance(n, ANumeroAlternance); });
}

void TServiceSaisiePrecision::ModifierPonderation(uint32_t ANumeroSaisiePrecision, uint32_t ANumeroPonderation) {
    Ecrire(ANumeroSaisiePrecision, [&](TypeSaisiePrecision& p) { p.NumeroPonderationPrecisee = ANumeroPonderation; });
}

ComPtr<IResultat> TServiceSaisiePrecision::ModifierPonderationTableau(std::span<const uint32_t> ATableauSaisiePrecisions,
                                                                      uint32_t ANumeroPonderation,
                                                                      TypeOptionOperationTableau AOption) {
    return Tableau(false, ATableauSaisiePrecisions, AOption,
                   [&](uint32_t n) { ModifierPonderation(n, ANumeroPonderation); });
}

void TServiceSaisiePrecision::Supprimer(uint32_t ANumeroSaisiePrecision) {
    TXiSaisiePrecision* t = Base()->XiSaisiePrecision();
    t->VerifierArticle(ANumeroSaisiePrecision, false);
    EnTransaction([&] { t->Supprimer(ANumeroSaisiePrecision); });
}

ComPtr<IResultat> TServiceSaisiePrecision::SupprimerTableau(std::span<const uint32_t> ATableauSaisiePrecisions,
                                                            TypeOptionOperationTableau AOption) {
    return Tableau(true, ATableauSaisiePrecisions, AOption, [&](uint32_t n) { Supprimer(n); });
}

ComPtr<IResultat> TServiceSaisiePrecision::SupprimerToutes(TypeOptionOperationTableau AOption) {
    std::vector<uint32_t> numeros;
    Base()->XiSaisiePrecision()->TousLesNumeros(numeros);
    return SupprimerTableau(numeros, AOption);
}
