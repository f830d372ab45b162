#include "services/internships/ServiceSiegeSocial.h"

#include "declarations/internships/ServicesEntreprises.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/internships/TableBrv_Entreprise.h"
#include "tables/references/TableBrv_CompagnieAssurance.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Ville.h"

#include <vector>

TLX_CLASS_IMPL(TServiceSiegeSocial)

void TServiceSiegeSocial::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiSiegeSocial* t = b->XiSiegeSocial();
    const TDeclarationService& d = IServiceSiegeSocial::Declaration();
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(d,
                                 {{u"ANumeroSiegeSocial", t},
                                  {u"ATableauSiegeSocial", t},
                                  {u"ANumeroCree", t},
                                  {u"ANumeroVille", b->XiVille()},
                                  {u"ANumeroPays", b->XiPays()}},
                                 {{u"ASiegeSocial", t}, {u"ACoordonnee", b->XiCoordonnees()}});
    // The insurer is an article number too, but only there: the policy setter's parameter of the
    // same name is a text.
    articles.push_back({u"ModifierNumeroCompagnieAssurance", u"ANumeroAssurance", b->XiCompagnieAssurance()});
    EnregistrerService(d, 10, articles);
}

template <class F>
void TServiceSiegeSocial::Modifier(uint32_t ANumeroSiegeSocial, F&& AChangement) {
    TXiSiegeSocial* t = Base()->XiSiegeSocial();
    VerifierModificationAutorisee(t, ANumeroSiegeSocial);
    ModifierLigneLue<TypeSiegeSocial>(t, ANumeroSiegeSocial, AChangement);
}

void TServiceSiegeSocial::VerifierChampCoordonnees(uint32_t ANumeroSiegeSocial) {
    TXiSiegeSocial* t = Base()->XiSiegeSocial();
    VerifierModificationAutorisee(t, ANumeroSiegeSocial);
    TypeSiegeSocial s;
    t->LireArticle(ANumeroSiegeSocial, s);
}

// A head office made or rewritten from a whole record takes no coordinates another row holds:
// sharing them, the one's new address would be the other's. Refused with "Modification
// impossible"; 0 and a record nobody holds pass.
void TServiceSiegeSocial::VerifierCoordonneesNonPartagees(uint32_t AAnciennes, uint32_t ANouvelles) {
    if (ANouvelles == 0 || ANouvelles == AAnciennes) return;
    Fournisseur<IServiceCoordonnees>()->FaireSurChangement(AAnciennes, ANouvelles, false);
}

void TServiceSiegeSocial::CreerSurModele(TypeSiegeSocial& ASiegeSocial, uint32_t& ANumeroCree) {
    VerifierCoordonneesNonPartagees(0, ASiegeSocial.NumeroCoordonnees);
    ANumeroCree = Base()->XiSiegeSocial()->CreerArticle(ASiegeSocial);
}

void TServiceSiegeSocial::ModifierSurModele(uint32_t ANumeroSiegeSocial,
                                            const TypeSiegeSocial& ASiegeSocial) {
    TypeSiegeSocial stocke{};
    Base()->XiSiegeSocial()->LireArticle(ANumeroSiegeSocial, stocke);
    VerifierCoordonneesNonPartagees(stocke.NumeroCoordonnees, ASiegeSocial.NumeroCoordonnees);
    Modifier(ANumeroSiegeSocial, [&](TypeSiegeSocial& s) {
        const uint32_t ident = s.Ident;
        s = ASiegeSocial;
        s.Ident = ident;
    });
}

void TServiceSiegeSocial::Creer(const String& ANom, uint32_t& ANumeroCree) {
    TypeSiegeSocial s{};
    Base()->XiSiegeSocial()->RemplirArticleDefaut(s);
    s.Nom = ANom;
    CreerSurModele(s, ANumeroCree);
}

void TServiceSiegeSocial::ModifierNom(uint32_t ANumeroSiegeSocial, const String& ANom) {
    Modifier(ANumeroSiegeSocial, [&](TypeSiegeSocial& s) { s.Nom = ANom; });
}

void TServiceSiegeSocial::ModifierAdresse1(uint32_t ANumeroSiegeSocial, const String&) {
    VerifierChampCoordonnees(ANumeroSiegeSocial);
}
void TServiceSiegeSocial::ModifierAdresse2(uint32_t ANumeroSiegeSocial, const String&) {
    VerifierChampCoordonnees(ANumeroSiegeSocial);
}
void TServiceSiegeSocial::ModifierAdresse3(uint32_t ANumeroSiegeSocial, const String&) {
    VerifierChampCoordonnees(ANumeroSiegeSocial);
}
void TServiceSiegeSocial::ModifierAdresse4(uint32_t ANumeroSiegeSocial, const String&) {
    VerifierChampCoordonnees(ANumeroSiegeSocial);
}
void TServiceSiegeSocial::ModifierCodePostal(uint32_t ANumeroSiegeSocial, const String&) {
    VerifierChampCoordonnees(ANumeroSiegeSocial);
}
void TServiceSiegeSocial::ModifierVille(uint32_t ANumeroSiegeSocial, uint32_t) {
    VerifierChampCoordonnees(ANumeroSiegeSocial);
}
void TServiceSiegeSocial::ModifierPays(uint32_t ANumeroSiegeSocial, uint32_t) {
    VerifierChampCoordonnees(ANumeroSiegeSocial);
}
void TServiceSiegeSocial::ModifierTelFixe(uint32_t ANumeroSiegeSocial, const String&) {
    VerifierChampCoordonnees(ANumeroSiegeSocial);
}
void TServiceSiegeSocial::ModifierTelMobile(uint32_t ANumeroSiegeSocial, const TypeTelephonePortable&) {
    VerifierChampCoordonnees(ANumeroSiegeSocial);
}
void TServiceSiegeSocial::ModifierFax(uint32_t ANumeroSiegeSocial, const String&) {
    VerifierChampCoordonnees(ANumeroSiegeSocial);
}
void TServiceSiegeSocial::ModifierEMail(uint32_t ANumeroSiegeSocial, const String&) {
    VerifierChampCoordonnees(ANumeroSiegeSocial);
}

void TServiceSiegeSocial::ModifierNoSIRET(uint32_t ANumeroSiegeSocial, const String& ANoSIRET) {
    Modifier(ANumeroSiegeSocial, [&](TypeSiegeSocial& s) { s.NoSIRET = ANoSIRET; });
}

void TServiceSiegeSocial::ModifierNoURSSAF(uint32_t ANumeroSiegeSocial, const String& ANoURSSAF) {
    Modifier(ANumeroSiegeSocial, [&](TypeSiegeSocial& s) { s.NoURSSAF = ANoURSSAF; });
}

void TServiceSiegeSocial::ModifierNumeroCompagnieAssurance(uint32_t ANumeroSiegeSocial,
                                                           uint32_t ANumeroAssurance) {
    VerifierModificationAutorisee(Base()->XiSiegeSocial(), ANumeroSiegeSocial);
    VerifierReferenceOuZero(Base()->XiCompagnieAssurance(), ANumeroAssurance);
    Modifier(ANumeroSiegeSocial, [&](TypeSiegeSocial& s) { s.NumeroCompagnieAssurance = ANumeroAssurance; });
}

void TServiceSiegeSocial::ModifierPoliceAssurance(uint32_t ANumeroSiegeSocial,
                                                  const String& ANumeroAssurance) {
    Modifier(ANumeroSiegeSocial, [&](TypeSiegeSocial& s) { s.PoliceAssurance = ANumeroAssurance; });
}

void TServiceSiegeSocial::ModifierCoordonnees(uint32_t ANumeroSiegeSocial,
                                              const TypeCoordonnees& ACoordonnee) {
    TBaseXiBrv* b = Base();
    TXiSiegeSocial* t = b->XiSiegeSocial();
    VerifierModificationAutorisee(t, ANumeroSiegeSocial);
    TypeSiegeSocial s;
    t->LireArticle(ANumeroSiegeSocial, s);
    EnTransaction([&] {
        ComPtr<IServiceCoordonnees> coordonnees = Fournisseur<IServiceCoordonnees>();
        if (b->XiCoordonnees()->Existe(s.NumeroCoordonnees)) {
            coordonnees->ModifierSurModele(s.NumeroCoordonnees, ACoordonnee);
        } else {
            TypeCoordonnees c = ACoordonnee;
            coordonnees->CreerSurModele(c, s.NumeroCoordonnees);
        }
        t->ModifierArticle(ANumeroSiegeSocial, s);
    });
}

// The companies it is the head office of lose it, through the companies' service.
void TServiceSiegeSocial::Supprimer(uint32_t ANumeroSiegeSocial) {
    TBaseXiBrv* b = Base();
    VerifierSuppressionAutorisee(b->XiSiegeSocial(), ANumeroSiegeSocial);
    EnTransaction([&] {
        const std::vector<uint32_t> entreprises = b->XiEntreprise()->EntreprisesDuSiegeSocial(ANumeroSiegeSocial);
        if (!entreprises.empty()) {
            ComPtr<IServiceEntreprise> service = Fournisseur<IServiceEntreprise>();
            for (uint32_t e : entreprises) service->ModifierSiegeSocial(e, 0);
        }
        b->XiSiegeSocial()->Supprimer(ANumeroSiegeSocial);
    });
}

ComPtr<IResultat> TServiceSiegeSocial::SupprimerTableau(std::span<const uint32_t> ATableauSiegeSocial,
                                                        TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiSiegeSocial(), true, ATableauSiegeSocial, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
