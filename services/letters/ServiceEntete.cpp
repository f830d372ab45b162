#include "services/letters/ServiceEntete.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/common/ServicesBase.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"

TLX_CLASS_IMPL(TServiceEnteteCP)
TLX_CLASS_IMPL(TServiceEntete)

TServiceEnteteCP::TServiceEnteteCP(TListeProxiesServicesInvocables* AListe, TXiEnteteCP* AEntetes,
                                   TBaseXiBrv* ABase)
    : TServiceBrivel(AListe, ABase), FEntetes(AEntetes) {}

template <class F>
void TServiceEnteteCP::ModifierAutorise(uint32_t ANumero, F&& AChangement) {
    VerifierModificationAutorisee(FEntetes, ANumero);
    ModifierLigneLue<TypeEnteteCP>(FEntetes, ANumero, std::forward<F>(AChangement));
}

template <class F>
void TServiceEnteteCP::ModifierPosition(uint32_t ANumero, uint32_t APosition, uint32_t ANombre, F&& AChangement) {
    if (APosition < 1 || APosition > ANombre) return;
    ModifierAutorise(ANumero, [&](TypeEnteteCP& e) { AChangement(e, APosition - 1); });
}

void TServiceEnteteCP::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TypeEnteteCP e{};
    FEntetes->RemplirArticleDefaut(e);
    e.Libelle = ALibelle;
    ANumeroCree = FEntetes->CreerArticle(e);
}

void TServiceEnteteCP::ModifierLibelle(uint32_t N, const String& ALibelle) {
    ModifierAutorise(N, [&](TypeEnteteCP& e) { e.Libelle = ALibelle; });
}
void TServiceEnteteCP::ModifierAfficherLeLogo(uint32_t N, bool AValeur) {
    ModifierAutorise(N, [&](TypeEnteteCP& e) { e.AfficherLeLogo = AValeur; });
}
void TServiceEnteteCP::ModifierTailleR(uint32_t N, uint32_t AValeur) {
    ModifierAutorise(N, [&](TypeEnteteCP& e) { e.TailleR = AValeur; });
}
void TServiceEnteteCP::ModifierTailleB(uint32_t N, uint32_t AValeur) {
    ModifierAutorise(N, [&](TypeEnteteCP& e) { e.TailleB = AValeur; });
}
void TServiceEnteteCP::ModifierAfficherLeTexte(uint32_t N, bool AValeur) {
    ModifierAutorise(N, [&](TypeEnteteCP& e) { e.AfficherLeTexte = AValeur; });
}
void TServiceEnteteCP::ModifierProportions(uint32_t N, bool AValeur) {
    ModifierAutorise(N, [&](TypeEnteteCP& e) { e.Proportions = AValeur; });
}
void TServiceEnteteCP::ModifierAffichageADroite(uint32_t N, bool AValeur) {
    ModifierAutorise(N, [&](TypeEnteteCP& e) { e.AffichageADroite = AValeur; });
}
void TServiceEnteteCP::ModifierAffichageCadre(uint32_t N, bool AValeur) {
    ModifierAutorise(N, [&](TypeEnteteCP& e) { e.AffichageCadre = AValeur; });
}
void TServiceEnteteCP::ModifierTexte(uint32_t N, uint32_t AIndex, const String& AValeur) {
    ModifierPosition(N, AIndex, 5, [&](TypeEnteteCP& e, uint32_t i) { e.Texte[i] = AValeur; });
}
void TServiceEnteteCP::ModifierAutorisationTexte(uint32_t N, uint32_t AIndex, bool AValeur) {
    ModifierPosition(N, AIndex, 5, [&](TypeEnteteCP& e, uint32_t i) { e.AutorisationTexte[i] = AValeur; });
}
void TServiceEnteteCP::ModifierPolice(uint32_t N, uint32_t AIndex, const String& AValeur) {
    ModifierPosition(N, AIndex, 2, [&](TypeEnteteCP& e, uint32_t i) { e.Police[i] = AValeur; });
}
void TServiceEnteteCP::ModifierHeight(uint32_t N, uint32_t AIndex, uint16_t AValeur) {
    ModifierPosition(N, AIndex, 5, [&](TypeEnteteCP& e, uint32_t i) { e.Height[i] = AValeur; });
}
void TServiceEnteteCP::ModifierStyle(uint32_t N, uint32_t AIndex, uint16_t AValeur) {
    ModifierPosition(N, AIndex, 5, [&](TypeEnteteCP& e, uint32_t i) { e.Style[i] = AValeur; });
}
void TServiceEnteteCP::ModifierCouleur(uint32_t N, uint32_t AIndex, int32_t AValeur) {
    ModifierPosition(N, AIndex, 5, [&](TypeEnteteCP& e, uint32_t i) { e.Couleur[i] = AValeur; });
}
void TServiceEnteteCP::ModifierAlignementTexte(uint32_t N, TypeAlignementTexte AValeur) {
    VerifierEnumeration(AValeur, at_Droit);
    ModifierAutorise(N, [&](TypeEnteteCP& e) { e.AlignementTexte = AValeur; });
}
void TServiceEnteteCP::ModifierLogo(uint32_t N, const TByteDynArray& ALogo) {
    ModifierAutorise(N, [&](TypeEnteteCP& e) { e.Logo.assign(ALogo.begin(), ALogo.end()); });
}
void TServiceEnteteCP::SupprimerLogo(uint32_t N) {
    ModifierAutorise(N, [&](TypeEnteteCP& e) { e.Logo.clear(); });
}

void TServiceEnteteCP::_Supprimer(uint32_t ANumeroEntete) {
    VerifierSuppressionAutorisee(FEntetes, ANumeroEntete);
    EnTransaction([&] { FEntetes->Supprimer(ANumeroEntete); });
}

ComPtr<IResultat> TServiceEnteteCP::_SupprimerTableau(std::span<const uint32_t> ANumeros,
                                                      TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(FEntetes, true, ANumeros, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { _Supprimer(n); });
    });
    return r;
}

void TServiceEnteteCP::CreerSurModele(TypeEnteteCP& AEntete, uint32_t& ANumeroCree) {
    VerifierEnumeration(AEntete.OrigineCreation, OCE_Pre_Principal);
    VerifierEnumeration(AEntete.AlignementTexte, at_Droit);
    ANumeroCree = FEntetes->CreerArticle(AEntete);
}

void TServiceEnteteCP::ModifierSurModele(uint32_t ANumeroEntete, TypeEnteteCP& AEntete) {
    VerifierEnumeration(AEntete.OrigineCreation, OCE_Pre_Principal);
    VerifierEnumeration(AEntete.AlignementTexte, at_Droit);
    TypeEnteteCP stocke{};
    FEntetes->LireArticle(ANumeroEntete, stocke);
    AEntete.Ident = stocke.Ident;
    FEntetes->ModifierArticle(ANumeroEntete, AEntete);
}

// School class ------------------------------------------------------------------------------

TServiceEntete::TServiceEntete(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase)
    : TServiceEnteteCP(AListe, ABase->XiEntete(), ABase) {}

void TServiceEntete::DeclarerProxies() {
    const TDeclarationService& d = IServiceEntete::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroEntete", FEntetes},
                                                 {u"ATableauEntetes", FEntetes},
                                                 {u"ANumeroCree", FEntetes}},
                                                {{u"AEntete", FEntetes}}));
}

void TServiceEntete::Supprimer(uint32_t ANumeroEntete) {
    VerifierSuppressionAutorisee(FEntetes, ANumeroEntete);
    EnTransaction([&] {
        const uint32_t principal = FEntetes->TrouverOuCreerEntetePrincipal(true);
        const std::vector<uint32_t> etablissements =
            Base()->XiEtablissementBase()->NumerosParEnteteParDefaut(ANumeroEntete);
        if (!etablissements.empty())
            Fournisseur<IServiceEtablissementBase>()->ModifierEnteteParDefautTableau(etablissements, principal,
                                                                                     OOT_AnnulerSiErreur);
        FEntetes->Supprimer(ANumeroEntete);
    });
}

ComPtr<IResultat> TServiceEntete::SupprimerTableau(std::span<const uint32_t> ANumeros,
                                                   TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(FEntetes, true, ANumeros, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
