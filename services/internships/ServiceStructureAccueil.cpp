#include "services/internships/ServiceStructureAccueil.h"

#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/schoollife/TableBrv_Sanction.h"

TLX_CLASS_IMPL(TServiceStructureAccueil)

void TServiceStructureAccueil::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiStructureAccueil* t = b->XiStructureAccueil();
    const TDeclarationService& d = IServiceStructureAccueil::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroStructureAccueil", t},
                                                 {u"ATableauStructureAccueil", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroCoordonnes", b->XiCoordonnees()}},
                                                {{u"AStructureAccueil", t}}));
}

void TServiceStructureAccueil::CreerSurModele(TypeStructureAccueil& AStructureAccueil,
                                              uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiStructureAccueil()->CreerArticle(AStructureAccueil);
}

void TServiceStructureAccueil::Creer(const String& ANom, uint32_t& ANumeroCree) {
    TypeStructureAccueil s{};
    Base()->XiStructureAccueil()->RemplirArticleDefaut(s);
    s.Nom = ANom;
    CreerSurModele(s, ANumeroCree);
}

void TServiceStructureAccueil::ModiferSurModele(uint32_t ANumeroStructureAccueil,
                                                TypeStructureAccueil& AStructureAccueil) {
    ModifierLigneLue<TypeStructureAccueil>(Base()->XiStructureAccueil(), ANumeroStructureAccueil,
                                           [&](TypeStructureAccueil& s) {
                                               const uint32_t ident = s.Ident;
                                               s = AStructureAccueil;
                                               s.Ident = ident;
                                           });
}

void TServiceStructureAccueil::ModiferNom(uint32_t ANumeroStructureAccueil, const String& ANom) {
    TXiStructureAccueil* t = Base()->XiStructureAccueil();
    VerifierModificationAutorisee(t, ANumeroStructureAccueil);
    ModifierLigneLue<TypeStructureAccueil>(t, ANumeroStructureAccueil,
                                           [&](TypeStructureAccueil& s) { s.Nom = ANom; });
}

void TServiceStructureAccueil::ModiferCoordonnees(uint32_t ANumeroStructureAccueil,
                                                  uint32_t ANumeroCoordonnes) {
    TXiStructureAccueil* t = Base()->XiStructureAccueil();
    VerifierModificationAutorisee(t, ANumeroStructureAccueil);
    VerifierReferenceOuZero(Base()->XiCoordonnees(), ANumeroCoordonnes);
    ModifierLigneLue<TypeStructureAccueil>(t, ANumeroStructureAccueil, [&](TypeStructureAccueil& s) {
        s.NumeroCoordonnees = ANumeroCoordonnes;
    });
}

void TServiceStructureAccueil::Supprimer(uint32_t ANumeroStructureAccueil) {
    TBaseXiBrv* b = Base();
    VerifierSuppressionAutorisee(b->XiStructureAccueil(), ANumeroStructureAccueil);
    EnTransaction([&] {
        const std::vector<uint32_t> sanctions =
            b->XiSanction()->SanctionsDeStructureAccueil(ANumeroStructureAccueil);
        if (!sanctions.empty()) {
            ComPtr<IServiceSanction> service = Fournisseur<IServiceSanction>();
            for (uint32_t s : sanctions) service->ModifierStructureAccueil(s, 0);
        }
        b->XiStructureAccueil()->Supprimer(ANumeroStructureAccueil);
    });
}

ComPtr<IResultat>
TServiceStructureAccueil::SupprimerTableau(std::span<const uint32_t> ATableauStructureAccueil,
                                           TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiStructureAccueil(), true, ATableauStructureAccueil, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
