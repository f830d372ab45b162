#include "services/people/ServicesStatuts.h"

#include "declarations/mirrors/ServicesGEP.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Statut.h"
#include "tables/references/TableBrv_StatutEleve.h"

#include "foundation/rtl/Format.h"

#include <string_view>

TLX_CLASS_IMPL(TServiceStatut)
TLX_CLASS_IMPL(TServiceStatutEleve)

namespace {

void VerifierStatutProfesseur(const TypeStatut& AStatut) {
    TServiceBrivel::VerifierEnumeration(AStatut.Statut, STP_Aucun);
    TServiceBrivel::VerifierEnumeration(AStatut.OrigineCreation, OCST_Pre_Definitif);
}

} // namespace

// Teacher statuses --------------------------------------------------------------------------

void TServiceStatut::DeclarerProxies() {
    const TDeclarationService& d = IServiceStatut::Declaration();
    TXiClientServeur_* t = Base()->XiStatut();
    EnregistrerService(d, TypesDeClientPersonnes,
                       ParametresArticlesParNom(d, {{u"ANumeroStatut", t}, {u"ANumeroCree", t}},
                                                {{u"AStatut", t}}));
}

void TServiceStatut::CreerSurModele(TypeStatut& AStatut, uint32_t& ANumeroCree) {
    VerifierStatutProfesseur(AStatut);
    ANumeroCree = Base()->XiStatut()->CreerArticle(AStatut);
}

void TServiceStatut::Creer(const String& ALibelle, TypeStatutProfesseur AStatut,
                           TypeOrigineCreationStatutProfesseur AOrigineCreation, uint32_t& ANumeroCree) {
    TypeStatut s{};
    Base()->XiStatut()->RemplirArticleDefaut(s);
    s.Libelle = ALibelle;
    s.Statut = AStatut;
    s.OrigineCreation = AOrigineCreation;
    CreerSurModele(s, ANumeroCree);
}

void TServiceStatut::ModifierLibelle(uint32_t ANumeroStatut, const String& ALibelle) {
    TXiStatut* t = Base()->XiStatut();
    VerifierModificationAutorisee(t, ANumeroStatut);
    ModifierLigneLue<TypeStatut>(t, ANumeroStatut, [&](TypeStatut& s) { s.Libelle = ALibelle; });
}

void TServiceStatut::ModifierStatut(uint32_t ANumeroStatut, TypeStatutProfesseur AStatut) {
    TXiStatut* t = Base()->XiStatut();
    VerifierModificationAutorisee(t, ANumeroStatut);
    TServiceBrivel::VerifierEnumeration(AStatut, STP_Aucun);
    ModifierLigneLue<TypeStatut>(t, ANumeroStatut, [&](TypeStatut& s) { s.Statut = AStatut; });
}

void TServiceStatut::Supprimer(uint32_t ANumeroStatut) {
    TBaseXiBrv* b = Base();
    TXiStatut* t = b->XiStatut();
    VerifierSuppressionAutorisee(t, ANumeroStatut);
    EnTransaction([&] {
        const std::vector<uint32_t> profs = b->XiProfesseur()->NumerosProfesseursDuStatut(ANumeroStatut);
        AppelerSiReferencants<IServiceProfesseur>(*this, profs, [&](IServiceProfesseur* s) {
            s->ModifierStatutTableau(profs, t->NumeroStatutDefinitif(), OOT_AnnulerSiErreur);
        });
        t->Supprimer(ANumeroStatut);
    });
}

// Pupil statuses ----------------------------------------------------------------------------

void TServiceStatutEleve::DeclarerProxies() {
    const TDeclarationService& d = IServiceStatutEleve::Declaration();
    TXiClientServeur_* t = Base()->XiStatutEleve();
    EnregistrerService(d, TypesDeClientPersonnes,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroStatutEleve", t},
                                                 {u"ATableauStatutsEleve", t},
                                                 {u"ANumeroCree", t}},
                                                {{u"AStatutEleve", t}}));
}

void TServiceStatutEleve::CreerSurModele(TypeStatutEleve& AStatutEleve, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiStatutEleve()->CreerArticle(AStatutEleve);
}

void TServiceStatutEleve::Creer(const String& ALibelleLong, uint32_t& ANumeroCree) {
    TypeStatutEleve s{};
    Base()->XiStatutEleve()->RemplirArticleDefaut(s);
    s.LibelleLong = ALibelleLong;
    CreerSurModele(s, ANumeroCree);
}

void TServiceStatutEleve::ModifierLibelleLong(uint32_t ANumeroStatutEleve, const String& ALibelleLong) {
    ModifierLigneLue<TypeStatutEleve>(Base()->XiStatutEleve(), ANumeroStatutEleve,
                                                      [&](TypeStatutEleve& s) { s.LibelleLong = ALibelleLong; });
}

void TServiceStatutEleve::ModifierLibelleCourt(uint32_t ANumeroStatutEleve, const String& ALibelleCourt) {
    ModifierLigneLue<TypeStatutEleve>(Base()->XiStatutEleve(), ANumeroStatutEleve,
                                                      [&](TypeStatutEleve& s) { s.LibelleCourt = ALibelleCourt; });
}

void TServiceStatutEleve::ModifierCodeSconet(uint32_t ANumeroStatutEleve, const String& ACodeSconet) {
    ModifierLigneLue<TypeStatutEleve>(Base()->XiStatutEleve(), ANumeroStatutEleve,
                                                      [&](TypeStatutEleve& s) { s.CodeSconet = ACodeSconet; });
}

void TServiceStatutEleve::Supprimer(uint32_t ANumeroStatutEleve) {
    TBaseXiBrv* b = Base();
    TXiStatutEleve* t = b->XiStatutEleve();
    t->VerifierArticle(ANumeroStatutEleve, false);
    EnTransaction([&] {
        const std::vector<uint32_t> actifs = b->XiEleve()->NumerosElevesDuStatut(ANumeroStatutEleve);
        AppelerSiReferencants<IServiceEleve>(*this, actifs, [&](IServiceEleve* s) {
            s->ModifierStatutEleveScolariteActiveTableau(actifs, 0, OOT_AnnulerSiErreur);
        });
        const std::vector<uint32_t> precedents = b->XiEleve()->NumerosElevesDuStatutPrecedent(ANumeroStatutEleve);
        AppelerSiReferencants<IServiceEleve>(*this, precedents, [&](IServiceEleve* s) {
            s->ModifierStatutEleveScolaritePrecedenteTableau(precedents, 0, OOT_AnnulerSiErreur);
        });
        TXiEleveGEP* importes = b->XiEleveGEP();
        const std::vector<uint32_t> eleves = importes->NumerosParStatutEleve(ANumeroStatutEleve);
        AppelerSiReferencants<IServiceEleveGEPDirect>(*this, eleves, [&](IServiceEleveGEPDirect* s) {
            for (uint32_t e : eleves) {
                TypeEleveGEP ligne;
                importes->LireArticle(e, ligne);
                ligne.InfoAnneeEnCours.NumeroStatutEleve = 0;
                s->ModifierSurModele(e, ligne);
            }
        });
        t->Supprimer(ANumeroStatutEleve);
    });
}

ComPtr<IResultat> TServiceStatutEleve::SupprimerTableau(std::span<const uint32_t> ATableauStatutsEleve,
                                                        TypeOptionOperationTableau AOption) {
    return ExecuterTableauParElement(Base()->XiStatutEleve(), true, ATableauStatutsEleve, AOption,
                                     CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
}
