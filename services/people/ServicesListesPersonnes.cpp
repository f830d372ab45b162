#include "services/people/ServicesListesPersonnes.h"

#include "declarations/mirrors/ServicesGEP.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/common/ServicesBase.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_RelationEleveGEPResponsableGEP.h"
#include "tables/mirrors/TableBrv_ResponsableGEP.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_CoordonneesMemoire.h"

#include <string_view>

TLX_CLASS_IMPL(TServiceFonctionPersonnel)
TLX_CLASS_IMPL(TServiceFonctionProf)
TLX_CLASS_IMPL(TServiceGenreEtablissement)
TLX_CLASS_IMPL(TServiceGrade)
TLX_CLASS_IMPL(TServiceLienParente)
TLX_CLASS_IMPL(TServicePays)

namespace {

// Every number parameter of the service's entity, ANumeroCree and the model record bound to its
// own table.
std::vector<TServiceBrivel::TParametreArticle>
ParametresListe(TXiClientServeur_* ATable, const TDeclarationService& ADeclaration, const char16_t* ANumero,
                const char16_t* AModele, const char16_t* ATableau = nullptr) {
    std::vector<TServiceBrivel::TParametreArticle> articles;
    for (const TDeclarationMethode& m : ADeclaration.Methodes) {
        const std::u16string_view nom = m.Nom;
        if (nom == u"CreerSurModele") {
            if (AModele) articles.push_back({m.Nom, AModele, ATable, true});
            articles.push_back({m.Nom, u"ANumeroCree", ATable});
        } else if (nom == u"Creer") {
            articles.push_back({m.Nom, u"ANumeroCree", ATable});
        } else if (nom == u"SupprimerTableau") {
            articles.push_back({m.Nom, ATableau, ATable});
        } else {
            articles.push_back({m.Nom, ANumero, ATable});
        }
    }
    return articles;
}

} // namespace

// Staff functions ---------------------------------------------------------------------------

void TServiceFonctionPersonnel::DeclarerProxies() {
    const TDeclarationService& d = IServiceFonctionPersonnel::Declaration();
    EnregistrerService(d, TypesDeClientPersonnes,
                       ParametresListe(Base()->XiFonctionPersonnel(), d, u"ANumeroFonctionPersonnel",
                                       u"AFonctionPersonnel", u"ATableauFonctionsPersonnel.Elements"));
}

void TServiceFonctionPersonnel::VerifierGenres(TypeOrigineCreationFonctionPersonnel AOrigineCreation,
                                               TypeGenreFonctionPersonnel AGenreFonction) {
    VerifierEnumeration(AOrigineCreation, TypeOrigineCreationFonctionPersonnel::OCFP_CPE);
    VerifierEnumeration(AGenreFonction, FP_Autre);
}

void TServiceFonctionPersonnel::CreerSurModele(TypeFonctionPersonnel& AFonctionPersonnel,
                                               uint32_t& ANumeroCree) {
    VerifierGenres(AFonctionPersonnel.OrigineCreation, AFonctionPersonnel.GenreFonction);
    ANumeroCree = Base()->XiFonctionPersonnel()->CreerArticle(AFonctionPersonnel);
}

void TServiceFonctionPersonnel::Creer(const String& ANom, TypeGenreFonctionPersonnel AGenreFonction,
                                      uint32_t& ANumeroCree) {
    TypeFonctionPersonnel f{};
    Base()->XiFonctionPersonnel()->RemplirArticleDefaut(f);
    f.Nom = ANom;
    f.GenreFonction = AGenreFonction;
    CreerSurModele(f, ANumeroCree);
}

void TServiceFonctionPersonnel::ModifierTousLesChamps(uint32_t ANumeroFonctionPersonnel,
                                                      TypeOrigineCreationFonctionPersonnel AOrigineCreation,
                                                      const String& ANom,
                                                      TypeGenreFonctionPersonnel AGenreFonction) {
    VerifierGenres(AOrigineCreation, AGenreFonction);
    TXiFonctionPersonnel* t = Base()->XiFonctionPersonnel();
    VerifierModificationAutorisee(t, ANumeroFonctionPersonnel);
    ModifierLigneLue<TypeFonctionPersonnel>(t, ANumeroFonctionPersonnel,
                                                                    [&](TypeFonctionPersonnel& f) {
                                                                        f.OrigineCreation = AOrigineCreation;
                                                                        f.Nom = ANom;
                                                                        f.GenreFonction = AGenreFonction;
                                                                    });
}

void TServiceFonctionPersonnel::ModifierNom(uint32_t ANumeroFonctionPersonnel, const String& ANom) {
    TXiFonctionPersonnel* t = Base()->XiFonctionPersonnel();
    VerifierModificationAutorisee(t, ANumeroFonctionPersonnel);
    ModifierLigneLue<TypeFonctionPersonnel>(
        t, ANumeroFonctionPersonnel, [&](TypeFonctionPersonnel& f) { f.Nom = ANom; });
}

void TServiceFonctionPersonnel::ModifierGenre(uint32_t ANumeroFonctionPersonnel,
                                              TypeGenreFonctionPersonnel AGenreFonction) {
    VerifierEnumeration(AGenreFonction, FP_Autre);
    TXiFonctionPersonnel* t = Base()->XiFonctionPersonnel();
    VerifierModificationAutorisee(t, ANumeroFonctionPersonnel);
    ModifierLigneLue<TypeFonctionPersonnel>(
        t, ANumeroFonctionPersonnel, [&](TypeFonctionPersonnel& f) { f.GenreFonction = AGenreFonction; });
}

void TServiceFonctionPersonnel::Supprimer(uint32_t ANumeroFonctionPersonnel) {
    TXiFonctionPersonnel* t = Base()->XiFonctionPersonnel();
    VerifierSuppressionAutorisee(t, ANumeroFonctionPersonnel);
    // The table refuses a function a staff row still uses.
    t->Supprimer(ANumeroFonctionPersonnel);
}

ComPtr<IResultat>
TServiceFonctionPersonnel::SupprimerTableau(std::span<const uint32_t> ATableauFonctionsPersonnel,
                                            TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Base()->XiFonctionPersonnel(), true, ATableauFonctionsPersonnel, AOption,
                           CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
}

// Teacher functions -------------------------------------------------------------------------

void TServiceFonctionProf::DeclarerProxies() {
    const TDeclarationService& d = IServiceFonctionProf::Declaration();
    EnregistrerService(
        d, TypesDeClientPersonnes,
        ParametresListe(Base()->XiFonctionProf(), d, u"ANumeroFonctionProf", u"AFonctionProf"));
}

void TServiceFonctionProf::CreerSurModele(TypeFonctionProf& AFonctionProf, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiFonctionProf()->CreerArticle(AFonctionProf);
}

void TServiceFonctionProf::Creer(TypeOrigineCreationFonctionProf AOrigineCreation, const String& ALibelle,
                                 uint32_t& ANumeroCree) {
    TypeFonctionProf f{};
    Base()->XiFonctionProf()->RemplirArticleDefaut(f);
    f.OrigineCreation = AOrigineCreation;
    f.Libelle = ALibelle;
    CreerSurModele(f, ANumeroCree);
}

void TServiceFonctionProf::ModifierLibelle(uint32_t ANumeroFonctionProf, const String& ALibelle) {
    TXiFonctionProf* t = Base()->XiFonctionProf();
    VerifierModificationAutorisee(t, ANumeroFonctionProf);
    ModifierLigneLue<TypeFonctionProf>(t, ANumeroFonctionProf,
                                                          [&](TypeFonctionProf& f) { f.Libelle = ALibelle; });
}

void TServiceFonctionProf::Supprimer(uint32_t ANumeroFonctionProf) {
    TBaseXiBrv* b = Base();
    TXiFonctionProf* t = b->XiFonctionProf();
    t->VerifierArticle(ANumeroFonctionProf, false);
    VerifierSuppressionAutorisee(t, ANumeroFonctionProf);
    EnTransaction([&] {
        const std::vector<uint32_t> profs =
            ReferencantsDeLaPersonne(t, ANumeroFonctionProf, b->XiProfesseur(), u"NumeroFonctionProf");
        AppelerSiReferencants<IServiceProfesseur>(*this, profs, [&](IServiceProfesseur* s) {
            s->ModifierFonctionProfTableau(profs, 0, OOT_AnnulerSiErreur);
        });
        t->Supprimer(ANumeroFonctionProf);
    });
}

// Kinds of establishment --------------------------------------------------------------------

void TServiceGenreEtablissement::DeclarerProxies() {
    const TDeclarationService& d = IServiceGenreEtablissement::Declaration();
    EnregistrerService(d, TypesDeClientPersonnes,
                       ParametresListe(Base()->XiGenreEtablissement(), d, u"ANumeroGenreEtablissement",
                                       u"AGenreEtablissement"));
}

void TServiceGenreEtablissement::CreerSurModele(TypeGenreEtablissement& AGenreEtablissement,
                                                uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiGenreEtablissement()->CreerArticle(AGenreEtablissement);
}

void TServiceGenreEtablissement::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TypeGenreEtablissement g{};
    Base()->XiGenreEtablissement()->RemplirArticleDefaut(g);
    g.Libelle = ALibelle;
    CreerSurModele(g, ANumeroCree);
}

void TServiceGenreEtablissement::ModifierLibelle(uint32_t ANumeroGenreEtablissement, const String& ALibelle) {
    TXiGenreEtablissement* t = Base()->XiGenreEtablissement();
    VerifierModificationAutorisee(t, ANumeroGenreEtablissement);
    ModifierLigneLue<TypeGenreEtablissement>(
        t, ANumeroGenreEtablissement, [&](TypeGenreEtablissement& g) { g.Libelle = ALibelle; });
}

void TServiceGenreEtablissement::Supprimer(uint32_t ANumeroGenreEtablissement) {
    TBaseXiBrv* b = Base();
    TXiGenreEtablissement* t = b->XiGenreEtablissement();
    VerifierSuppressionAutorisee(t, ANumeroGenreEtablissement);
    EnTransaction([&] {
        const std::vector<uint32_t> etablissements = ReferencantsDeLaPersonne(
            t, ANumeroGenreEtablissement, b->XiEtablissement(), u"NumeroGenreEtablissement");
        AppelerSiReferencants<IServiceEtablissement>(*this, etablissements, [&](IServiceEtablissement* s) {
            for (uint32_t e : etablissements) s->ModifierGenreEtablissement(e, t->NumeroGenreVide());
        });
        t->Supprimer(ANumeroGenreEtablissement);
    });
}

// Grades ------------------------------------------------------------------------------------

void TServiceGrade::DeclarerProxies() {
    const TDeclarationService& d = IServiceGrade::Declaration();
    EnregistrerService(d, TypesDeClientPersonnes,
                       ParametresListe(Base()->XiGrade(), d, u"ANumeroGrade", u"AGrade"));
}

void TServiceGrade::CreerSurModele(TypeGrade& AGrade, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiGrade()->CreerArticle(AGrade);
}

void TServiceGrade::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TypeGrade g{};
    Base()->XiGrade()->RemplirArticleDefaut(g);
    g.Libelle = ALibelle;
    CreerSurModele(g, ANumeroCree);
}

void TServiceGrade::ModifierLibelle(uint32_t ANumeroGrade, const String& ALibelle) {
    TXiGrade* t = Base()->XiGrade();
    VerifierModificationAutorisee(t, ANumeroGrade);
    ModifierLigneLue<TypeGrade>(t, ANumeroGrade, [&](TypeGrade& g) { g.Libelle = ALibelle; });
}

void TServiceGrade::Supprimer(uint32_t ANumeroGrade) {
    TBaseXiBrv* b = Base();
    TXiGrade* t = b->XiGrade();
    VerifierSuppressionAutorisee(t, ANumeroGrade);
    EnTransaction([&] {
        const std::vector<uint32_t> profs =
            ReferencantsDeLaPersonne(t, ANumeroGrade, b->XiProfesseur(), u"NumeroGrade");
        AppelerSiReferencants<IServiceProfesseur>(*this, profs, [&](IServiceProfesseur* s) {
            s->ModifierGradeTableau(profs, 0, OOT_AnnulerSiErreur);
        });
        t->Supprimer(ANumeroGrade);
    });
}

// Kinship links -----------------------------------------------------------------------------

void TServiceLienParente::DeclarerProxies() {
    const TDeclarationService& d = IServiceLienParente::Declaration();
    EnregistrerService(d, TypesDeClientPersonnes,
                       ParametresListe(Base()->XiLienParente(), d, u"ANumeroLienParente", u"ALienParente"));
}

void TServiceLienParente::CreerSurModele(TypeLienParente& ALienParente, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiLienParente()->CreerArticle(ALienParente);
}

void TServiceLienParente::Creer(const String& ALibelleLong, uint32_t& ANumeroCree) {
    TypeLienParente l{};
    Base()->XiLienParente()->RemplirArticleDefaut(l);
    l.LibelleLong = ALibelleLong;
    CreerSurModele(l, ANumeroCree);
}

void TServiceLienParente::ModifierLibelleLong(uint32_t ANumeroLienParente, const String& ALibelleLong) {
    ModifierLigneLue<TypeLienParente>(
        Base()->XiLienParente(), ANumeroLienParente,
        [&](TypeLienParente& l) { l.LibelleLong = ALibelleLong; });
}

void TServiceLienParente::ModifierLibelleCourt(uint32_t ANumeroLienParente, const String& ALibelleCourt) {
    ModifierLigneLue<TypeLienParente>(
        Base()->XiLienParente(), ANumeroLienParente,
        [&](TypeLienParente& l) { l.LibelleCourt = ALibelleCourt; });
}

void TServiceLienParente::ModifierCodeSconet(uint32_t ANumeroLienParente, const String& ACodeSconet) {
    ModifierLigneLue<TypeLienParente>(
        Base()->XiLienParente(), ANumeroLienParente, [&](TypeLienParente& l) { l.CodeSconet = ACodeSconet; });
}

void TServiceLienParente::Supprimer(uint32_t ANumeroLienParente) {
    TBaseXiBrv* b = Base();
    TXiLienParente* t = b->XiLienParente();
    t->VerifierArticle(ANumeroLienParente, false);
    EnTransaction([&] {
        const std::vector<uint32_t> importes = ReferencantsDeLaPersonne(
            t, ANumeroLienParente, b->XiRelationEleveGEPResponsableGEP(), u"NumeroLienParente");
        AppelerSiReferencants<IServiceRelationEleveGEPResponsableGEP>(
            *this, importes, [&](IServiceRelationEleveGEPResponsableGEP* s) {
                s->ModifierLienParenteTableau(importes, 0, OOT_AnnulerSiErreur);
            });
        const std::vector<uint32_t> liens = ReferencantsDeLaPersonne(
            t, ANumeroLienParente, b->XiRelationEleveResponsable(), u"NumeroLienParente");
        AppelerSiReferencants<IServiceRelationEleveResponsable>(
            *this, liens, [&](IServiceRelationEleveResponsable* s) {
                s->ModifierLienParenteTableau(liens, 0, OOT_AnnulerSiErreur);
            });
        t->Supprimer(ANumeroLienParente);
    });
}

// Countries ---------------------------------------------------------------------------------

void TServicePays::DeclarerProxies() {
    const TDeclarationService& d = IServicePays::Declaration();
    EnregistrerService(d, TypesDeClientPersonnes,
                       ParametresListe(Base()->XiPays(), d, u"ANumeroPays", nullptr));
}

void TServicePays::Creer(const String& ANom, const String& ANationalite, const String& ACode,
                         uint32_t& ANumeroCree) {
    TypePays p{};
    Base()->XiPays()->RemplirArticleDefaut(p);
    p.Nom = ANom;
    p.Nationalite = ANationalite;
    p.Code = ACode;
    ANumeroCree = Base()->XiPays()->CreerArticle(p);
}

void TServicePays::ModifierNom(uint32_t ANumeroPays, const String& ANom) {
    ModifierLigneLue<TypePays>(Base()->XiPays(), ANumeroPays, [&](TypePays& p) { p.Nom = ANom; });
}

void TServicePays::ModifierNationalite(uint32_t ANumeroPays, const String& ANationalite) {
    ModifierLigneLue<TypePays>(Base()->XiPays(), ANumeroPays,
                                          [&](TypePays& p) { p.Nationalite = ANationalite; });
}

void TServicePays::ModifierCode(uint32_t ANumeroPays, const String& ACode) {
    ModifierLigneLue<TypePays>(Base()->XiPays(), ANumeroPays,
                                          [&](TypePays& p) { p.Code = ACode; });
}

void TServicePays::Supprimer(uint32_t ANumeroPays) {
    TBaseXiBrv* b = Base();
    TXiPays* t = b->XiPays();
    t->VerifierArticle(ANumeroPays, false);
    auto referencants = [&](TXiClientServeur_* ATable, const char16_t* AChamp = nullptr) {
        return ReferencantsDeLaPersonne(t, ANumeroPays, ATable, AChamp);
    };
    EnTransaction([&] {
        const std::vector<uint32_t> adresses = referencants(b->XiCoordonnees());
        AppelerSiReferencants<IServiceCoordonnees>(*this, adresses, [&](IServiceCoordonnees* s) {
            s->ModifierNumeroPaysTableau(adresses, 0, OOT_AnnulerSiErreur);
        });
        const std::vector<uint32_t> nationalite = referencants(b->XiEleve(), u"InfoNaissance.NumeroPaysNat");
        AppelerSiReferencants<IServiceEleve>(*this, nationalite, [&](IServiceEleve* s) {
            s->ModifierPaysNationaliteTableau(nationalite, 0, OOT_AnnulerSiErreur);
        });
        const std::vector<uint32_t> naissance =
            referencants(b->XiEleve(), u"InfoNaissance.NumeroPaysNaissance");
        AppelerSiReferencants<IServiceEleve>(*this, naissance, [&](IServiceEleve* s) {
            s->ModifierPaysNaissanceTableau(naissance, 0, OOT_AnnulerSiErreur);
        });
        // Imported pupils: born there first, then of that nationality, each row read afresh.
        TXiEleveGEP* importes = b->XiEleveGEP();
        for (const char16_t* champ : {u"InfoNaissance.NumeroPaysNaissance", u"InfoNaissance.NumeroPaysNat"}) {
            const std::vector<uint32_t> eleves = referencants(importes, champ);
            const bool naissancePays = std::u16string_view(champ) == u"InfoNaissance.NumeroPaysNaissance";
            AppelerSiReferencants<IServiceEleveGEPDirect>(*this, eleves, [&](IServiceEleveGEPDirect* s) {
                for (uint32_t e : eleves) {
                    TypeEleveGEP ligne;
                    importes->LireArticle(e, ligne);
                    (naissancePays ? ligne.InfoNaissance.NumeroPaysNaissance
                                   : ligne.InfoNaissance.NumeroPaysNat) = 0;
                    s->ModifierSurModele(e, ligne);
                }
            });
        }
        const std::vector<uint32_t> memoire = referencants(b->XiCoordonneesMemoire());
        AppelerSiReferencants<IServiceCoordonneesMemoire>(*this, memoire, [&](IServiceCoordonneesMemoire* s) {
            s->ModifierPaysTableauMemoire(memoire, 0, OOT_AnnulerSiErreur);
        });
        // A teacher's country is that of his address record.
        const std::vector<uint32_t> profs = b->XiProfesseur()->NumerosProfesseursDuPays(ANumeroPays).GetItems();
        AppelerSiReferencants<IServiceProfesseur>(*this, profs, [&](IServiceProfesseur* s) {
            s->ModifierPaysTableau(profs, 0, OOT_AnnulerSiErreur);
        });
        const std::vector<uint32_t> responsables = referencants(b->XiResponsableGEP());
        AppelerSiReferencants<IServiceResponsableGEP>(*this, responsables, [&](IServiceResponsableGEP* s) {
            for (uint32_t r : responsables) s->ModifierPays(r, 0);
        });
        t->Supprimer(ANumeroPays);
    });
}
