#include "services/structure/ServiceDivisionGEP.h"

#include "declarations/classes/ServicesClasses.h"
#include "declarations/mirrors/ServicesServicesGEP.h"
#include "declarations/pupils/ServiceEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_RelationDivisionMEFGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"

#include <algorithm>

TLX_CLASS_IMPL(TServiceDivisionGEP)

void TServiceDivisionGEP::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiDivisionGEP();
    EnregistrerService(IServiceDivisionGEP::Declaration(), 10,
                       ParametresArticlesParNom(IServiceDivisionGEP::Declaration(),
                                                {{u"ANumeroDivisionGEP", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ATableauDivisionsGEP", t},
                                                 {u"ATableauDivisions", t},
                                                 {u"ANumeroProfPrincipal", b->XiProfesseurGEP()},
                                                 {u"ANumeroEtablissementBase", b->XiEtablissementBase()},
                                                 {u"ANumeroContrat", b->XiContrat()}},
                                                {{u"ADivisionGEP", t}}));
}

void TServiceDivisionGEP::ModifierChamp(uint32_t ANumeroDivisionGEP,
                                        const std::function<void(TypeDivisionGEP&)>& AChangement) {
    TXiDivisionGEP* t = Base()->XiDivisionGEP();
    TypeDivisionGEP d;
    t->LireArticle(ANumeroDivisionGEP, d);
    AChangement(d);
    t->ModifierArticle(ANumeroDivisionGEP, d);
}

ComPtr<IResultat> TServiceDivisionGEP::Tableau(std::span<const uint32_t> ANumeros, bool ASuppression,
                                               TypeOptionOperationTableau AOption,
                                               const std::function<void(uint32_t)>& AOperation) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiDivisionGEP(), ASuppression, ANumeros, AOption, CT_ToutesExceptions, AOperation);
    });
    return r;
}

void TServiceDivisionGEP::CreerSurModele(TypeDivisionGEP& ADivisionGEP, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiDivisionGEP()->CreerArticle(ADivisionGEP);
}
void TServiceDivisionGEP::ModifierNom(uint32_t ANumeroDivisionGEP, const String& ANom) {
    ModifierChamp(ANumeroDivisionGEP, [&](TypeDivisionGEP& d) { d.Nom = ANom; });
}
void TServiceDivisionGEP::ModifierEffectif(uint32_t ANumeroDivisionGEP, uint32_t AEffectif) {
    ModifierChamp(ANumeroDivisionGEP, [&](TypeDivisionGEP& d) { d.Effectif = AEffectif; });
}
void TServiceDivisionGEP::ModifierProfesseurGEP(uint32_t ANumeroDivisionGEP, uint32_t ANumeroProfPrincipal) {
    Base()->XiProfesseurGEP()->VerifierArticle(ANumeroProfPrincipal, true);
    ModifierChamp(ANumeroDivisionGEP, [&](TypeDivisionGEP& d) { d.NumeroProfPrincipal = ANumeroProfPrincipal; });
}
ComPtr<IResultat> TServiceDivisionGEP::ModifierProfesseurGEPTableau(std::span<const uint32_t> ATableauDivisionsGEP,
                                                                    uint32_t ANumeroProfPrincipal,
                                                                    TypeOptionOperationTableau AOption) {
    return Tableau(ATableauDivisionsGEP, false, AOption, [&](uint32_t n) { ModifierProfesseurGEP(n, ANumeroProfPrincipal); });
}
void TServiceDivisionGEP::ModifierTraite(uint32_t ANumeroDivisionGEP, bool ATraite) {
    ModifierChamp(ANumeroDivisionGEP, [&](TypeDivisionGEP& d) { d.Traite = ATraite; });
}
ComPtr<IResultat> TServiceDivisionGEP::ModifierTraiteTableau(std::span<const uint32_t> ATableauDivisionsGEP, bool ATraite,
                                                             TypeOptionOperationTableau AOption) {
    return Tableau(ATableauDivisionsGEP, false, AOption, [&](uint32_t n) { ModifierTraite(n, ATraite); });
}
void TServiceDivisionGEP::ModifierANFF(uint32_t ANumeroDivisionGEP, const String& AANFF) {
    ModifierChamp(ANumeroDivisionGEP, [&](TypeDivisionGEP& d) { d.ANFF = AANFF; });
}
void TServiceDivisionGEP::ModifierEtablissementBase(uint32_t ANumeroDivisionGEP, uint32_t ANumeroEtablissementBase) {
    Base()->XiEtablissementBase()->VerifierArticle(ANumeroEtablissementBase, false);
    ModifierChamp(ANumeroDivisionGEP, [&](TypeDivisionGEP& d) { d.NumeroEtablissementBase = ANumeroEtablissementBase; });
}
void TServiceDivisionGEP::ModifierContrat(uint32_t ANumeroDivisionGEP, uint32_t ANumeroContrat) {
    Base()->XiContrat()->VerifierArticle(ANumeroContrat, true);
    ModifierChamp(ANumeroDivisionGEP, [&](TypeDivisionGEP& d) { d.NumeroContrat = ANumeroContrat; });
}
ComPtr<IResultat> TServiceDivisionGEP::ModifierContratTableau(std::span<const uint32_t> ATableauDivisions,
                                                              uint32_t ANumeroContrat, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauDivisions, false, AOption, [&](uint32_t n) { ModifierContrat(n, ANumeroContrat); });
}

void TServiceDivisionGEP::Supprimer(uint32_t ANumeroDivisionGEP, bool ADeferencerGEP) {
    TBaseXiBrv* b = Base();
    TXiDivisionGEP* t = b->XiDivisionGEP();
    t->VerifierArticle(ANumeroDivisionGEP, false);
    TypeDivisionGEP division;
    t->LireArticle(ANumeroDivisionGEP, division);
    constexpr TypeOptionOperationTableau annuler = OOT_AnnulerSiErreur;
    TXiRelationGroupeDivisionGEP* relations = b->XiRelationGroupeDivisionGEP();
    EnTransaction([&] {
        // 1-2. The pupils' division name, the imported pupils' division.
        const std::vector<uint32_t> eleves = b->XiEleve()->NumerosElevesDeLaDivisionGEP(ANumeroDivisionGEP);
        AppelerSiReferencants<IServiceEleve>(*this, eleves,
                                             [&](auto* s) { s->ModifierNomDivisionGEPTableau(eleves, String(), annuler); });
        const std::vector<uint32_t> elevesGEP = b->XiEleveGEP()->NumerosParDivision(ANumeroDivisionGEP);
        AppelerSiReferencants<IServiceEleveGEPDirect>(*this, elevesGEP, [&](auto* s) {
            for (uint32_t e : elevesGEP) {
                TypeEleveGEP eleve;
                b->XiEleveGEP()->LireArticle(e, eleve);
                eleve.NumeroDivision = 0;
                s->ModifierSurModele(e, eleve);
            }
        });
        // 3-4. The classes and class parts that point to it.
        const std::vector<uint32_t> classes = b->XiClasse()->NumerosClassesDeLaDivisionGEP(ANumeroDivisionGEP);
        AppelerSiReferencants<IServiceClasse>(*this, classes, [&](auto* s) {
            for (uint32_t c : classes) s->ModifierDivisionGEP(c, 0, ADeferencerGEP);
        });
        const std::vector<uint32_t> parties = b->XiPartieDeClasse()->NumerosPartiesDeLaDivisionGEP(ANumeroDivisionGEP);
        AppelerSiReferencants<IServicePartieDeClasse>(*this, parties, [&](auto* s) {
            for (uint32_t p : parties) s->ModifierDivisionGEP(p, 0, ADeferencerGEP);
        });
        // 5. Its study codes.
        const std::vector<uint32_t> mef = b->XiRelationDivisionMEFGEP()->LiensDeDivision(ANumeroDivisionGEP);
        AppelerSiReferencants<IServiceRelationDivisionMEFGEP>(*this, mef, [&](auto* s) { s->SupprimerTableau(mef, annuler); });
        // 6. A class division's part divisions go first; one failing does not keep the others.
        if (!division.Partie) {
            std::vector<uint32_t> partiesGEP;
            for (uint32_t r : relations->NumerosParGenreEtGroupe(ANumeroDivisionGEP, tgr_ClassePartie))
                partiesGEP.push_back(relations->GetArticle(r, 1)->Contenu().NumeroDivision);
            if (!partiesGEP.empty()) SupprimerTableau(partiesGEP, ADeferencerGEP, OOT_ContinuerSiErreur);
        }
        // 7. The relations that name it, as a part or as a class with parts.
        std::vector<uint32_t> liens = relations->NumerosParDivision(ANumeroDivisionGEP);
        for (uint32_t r : relations->NumerosParGenreEtGroupe(ANumeroDivisionGEP, tgr_ClassePartie))
            if (std::find(liens.begin(), liens.end(), r) == liens.end()) liens.push_back(r);
        AppelerSiReferencants<IServiceRelationGroupeDivisionGEP>(*this, liens,
                                                                 [&](auto* s) { s->SupprimerTableau(liens, annuler); });
        // 8. The imported teaching services given to it.
        TypeListeCardinal services;
        b->XiServiceGEP()->ServicesDeDivision(ANumeroDivisionGEP, services);
        const std::vector<uint32_t> lesServices = services.Items();
        AppelerSiReferencants<IServiceServiceGEP>(*this, lesServices,
                                                  [&](auto* s) { s->SupprimerTableau(lesServices, annuler); });
        t->Supprimer(ANumeroDivisionGEP);
    });
}

ComPtr<IResultat> TServiceDivisionGEP::SupprimerTableau(std::span<const uint32_t> ATableauDivisionsGEP, bool ADeferencerGEP,
                                                        TypeOptionOperationTableau AOption) {
    // In the reverse order of (part, name): part divisions before class divisions.
    TXiDivisionGEP* t = Base()->XiDivisionGEP();
    std::vector<uint32_t> ordre(ATableauDivisionsGEP.begin(), ATableauDivisionsGEP.end());
    auto cle = [&](uint32_t n) {
        TypeDivisionGEP d{};
        t->TryLireArticle(n, d);
        return std::make_pair(d.Partie, d.Nom);
    };
    std::stable_sort(ordre.begin(), ordre.end(), [&](uint32_t a, uint32_t b) { return cle(b) < cle(a); });
    return Tableau(ordre, true, AOption, [&](uint32_t n) {
        // A part already taken along with its class is done.
        if (t->Existe(n)) Supprimer(n, ADeferencerGEP);
    });
}
