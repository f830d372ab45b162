#include "services/subjects/ServicesFilieresOptions.h"

#include "declarations/assessment/ServicesAppreciations.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/appraisals/ServiceOrientationEleve.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/common/ServicesBase.h"
#include "tables/marks/TableBrv_AppreciationGenerique.h"
#include "tables/orientation/TableBrv_OrientationEleve.h"
#include "tables/orientation/TableBrv_RelationSpeOption.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"

TLX_CLASS_IMPL(TServiceFiliere)
TLX_CLASS_IMPL(TServiceOption)
TLX_CLASS_IMPL(TServiceLV1)
TLX_CLASS_IMPL(TServiceFamilleGenerique)

namespace {

// Every number named after the service's entity, ANumeroCree, the records and the array
// elements bound to the service's own table.
std::vector<TServiceBrivel::TParametreArticle>
ParametresFiliereOption(TXiClientServeur_* ATable, const TDeclarationService& ADeclaration, const char16_t* ANumero,
                        const char16_t* ALigne, const char16_t* ATableau = nullptr) {
    std::vector<TServiceBrivel::TParametreArticle> articles;
    for (const TDeclarationMethode& m : ADeclaration.Methodes) {
        const std::u16string_view nom = m.Nom;
        if (nom == u"CreerSurModele") {
            articles.push_back({m.Nom, ALigne, ATable, true});
            articles.push_back({m.Nom, u"ANumeroCree", ATable});
        } else if (nom == u"Creer") {
            articles.push_back({m.Nom, u"ANumeroCree", ATable});
        } else if (nom == u"SupprimerTableau") {
            articles.push_back({m.Nom, ATableau, ATable});
        } else {
            articles.push_back({m.Nom, ANumero, ATable});
            if (nom == u"Modifier") articles.push_back({m.Nom, ALigne, ATable, true});
        }
    }
    return articles;
}

// The row replaced by the given record, which takes the row's ident.
template <class T, class X>
void RemplacerLigneFiliereOption(X* ATable, uint32_t ANumero, T& ALigne) {
    T actuelle;
    ATable->LireArticle(ANumero, actuelle);
    ALigne.Ident = actuelle.Ident;
    ATable->ModifierArticle(ANumero, ALigne);
}

} // namespace

// Tracks -----------------------------------------------------------------------------------

void TServiceFiliere::DeclarerProxies() {
    const TDeclarationService& d = IServiceFiliere::Declaration();
    EnregistrerService(d, 10,
                       ParametresFiliereOption(Base()->XiFiliere(), d, u"ANumeroFiliere", u"AFiliere",
                                               u"ATableauFilieres.Elements"));
}

void TServiceFiliere::CreerSurModele(TypeFiliere& AFiliere, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiFiliere()->CreerArticle(AFiliere);
}

void TServiceFiliere::Creer(TypeGenreFiliere AGenre, const String& ALibelleCourt, const String& ALibelleLong,
                            uint32_t& ANumeroCree) {
    TypeFiliere f{};
    Base()->XiFiliere()->RemplirArticleDefaut(f);
    f.Genre = AGenre;
    f.LibelleCourt = ALibelleCourt;
    f.LibelleLong = ALibelleLong;
    CreerSurModele(f, ANumeroCree);
}

void TServiceFiliere::Modifier(uint32_t ANumeroFiliere, TypeFiliere& AFiliere) {
    TXiFiliere* t = Base()->XiFiliere();
    VerifierModificationAutorisee(t, ANumeroFiliere);
    RemplacerLigneFiliereOption(t, ANumeroFiliere, AFiliere);
}

void TServiceFiliere::Supprimer(uint32_t ANumeroFiliere) {
    TBaseXiBrv* b = Base();
    TXiFiliere* t = b->XiFiliere();
    VerifierSuppressionAutorisee(t, ANumeroFiliere);
    EnTransaction([&] {
        const std::vector<uint32_t> classes = b->XiClasse()->NumerosClassesDeLaFiliere(ANumeroFiliere);
        AppelerSiReferencants<IServiceClasse>(*this, classes, [&](IServiceClasse* s) {
            for (uint32_t c : classes) s->ModifierFiliere(c, 0);
        });
        t->Supprimer(ANumeroFiliere);
    });
}

ComPtr<IResultat> TServiceFiliere::SupprimerTableau(std::span<const uint32_t> ATableauFilieres,
                                                    TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Base()->XiFiliere(), true, ATableauFilieres, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { Supprimer(n); });
}

// Options ----------------------------------------------------------------------------------

void TServiceOption::DeclarerProxies() {
    const TDeclarationService& d = IServiceOption::Declaration();
    EnregistrerService(d, 10,
                       ParametresFiliereOption(Base()->XiOption(), d, u"ANumeroOption", u"AOption",
                                               u"ATableauOptions.Elements"));
}

void TServiceOption::Creer(const String& AOpt1, const String& AOpt2, const String& AOpt3, uint32_t& ANumeroCree) {
    TypeOption o{};
    Base()->XiOption()->RemplirArticleDefaut(o);
    o.Option1 = AOpt1;
    o.Option2 = AOpt2;
    o.Option3 = AOpt3;
    ANumeroCree = Base()->XiOption()->CreerArticle(o);
}

void TServiceOption::Modifier(uint32_t ANumeroOption, TypeOption& AOption) {
    RemplacerLigneFiliereOption(Base()->XiOption(), ANumeroOption, AOption);
}

void TServiceOption::Supprimer(uint32_t ANumeroOption) {
    TBaseXiBrv* b = Base();
    TXiOption* t = b->XiOption();
    t->VerifierArticle(ANumeroOption, false);
    EnTransaction([&] {
        const std::vector<uint32_t> liens = b->XiRelationSpecialiteOption()->NumerosSpecialitesDOption(ANumeroOption);
        AppelerSiReferencants<IServiceRelationSpecialiteOption>(*this, liens, [&](IServiceRelationSpecialiteOption* s) {
            for (uint32_t l : liens) s->Supprimer(l);
        });
        // The pupils' orientation wishes are kept without the option by their service.
        TServiceOrientationEleve::Oublier(*this, b->XiOrientationEleve()->OrientationsDeLOption(ANumeroOption),
                                          &TypeOrientationEleve::NumeroOption);
        t->Supprimer(ANumeroOption);
    });
}

ComPtr<IResultat> TServiceOption::SupprimerTableau(std::span<const uint32_t> ATableauOptions,
                                                   TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Base()->XiOption(), true, ATableauOptions, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { Supprimer(n); });
}

// First modern languages -------------------------------------------------------------------

void TServiceLV1::DeclarerProxies() {
    const TDeclarationService& d = IServiceLV1::Declaration();
    EnregistrerService(d, 10, ParametresFiliereOption(Base()->XiLV1(), d, u"ANumeroLV1", u"ALV1"));
}

void TServiceLV1::CreerSurModele(TypeLV1& ALV1, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiLV1()->CreerArticle(ALV1);
}

void TServiceLV1::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TypeLV1 l{};
    Base()->XiLV1()->RemplirArticleDefaut(l);
    l.Libelle = ALibelle;
    CreerSurModele(l, ANumeroCree);
}

void TServiceLV1::Modifier(uint32_t ANumeroLV1, TypeLV1& ALV1) {
    RemplacerLigneFiliereOption(Base()->XiLV1(), ANumeroLV1, ALV1);
}

void TServiceLV1::Supprimer(uint32_t ANumeroLV1) {
    TBaseXiBrv* b = Base();
    TXiLV1* t = b->XiLV1();
    t->VerifierArticle(ANumeroLV1, false);
    EnTransaction([&] {
        const std::vector<uint32_t> liens = b->XiRelationEtablissementLV1()->EtablissementsDeLV1(ANumeroLV1);
        AppelerSiReferencants<IServiceRelationEtablissementLV1>(*this, liens, [&](IServiceRelationEtablissementLV1* s) {
            s->SupprimerTableau(liens, OOT_AnnulerSiErreur);
        });
        t->Supprimer(ANumeroLV1);
    });
}

// General families of appraisals -----------------------------------------------------------

void TServiceFamilleGenerique::DeclarerProxies() {
    const TDeclarationService& d = IServiceFamilleGenerique::Declaration();
    std::vector<TParametreArticle> articles =
        ParametresFiliereOption(Base()->XiFamilleGenerique(), d, u"ANumeroFamilleGenerique", u"AFamilleGenerique");
    articles.push_back({u"Creer", u"ANumeroProfesseur", Base()->XiProfesseur()});
    EnregistrerService(d, 10, articles);
}

void TServiceFamilleGenerique::CreerSurModele(TypeFamilleGenerique& AFamilleGenerique, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiFamilleGenerique()->CreerArticle(AFamilleGenerique);
}

void TServiceFamilleGenerique::Creer(TypeGenreFamilleGenerique AGenre, const String& ALibelle,
                                     uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) {
    if (ANumeroProfesseur != 0) Base()->XiProfesseur()->VerifierArticle(ANumeroProfesseur, false);
    TypeFamilleGenerique f{};
    Base()->XiFamilleGenerique()->RemplirArticleDefaut(f);
    f.Genre = AGenre;
    f.Libelle = ALibelle;
    f.NumeroProfesseur = ANumeroProfesseur;
    CreerSurModele(f, ANumeroCree);
}

void TServiceFamilleGenerique::ModifierLibelle(uint32_t ANumeroFamilleGenerique, const String& ALibelle) {
    TXiFamilleGenerique* t = Base()->XiFamilleGenerique();
    TypeFamilleGenerique f;
    t->LireArticle(ANumeroFamilleGenerique, f);
    f.Libelle = ALibelle;
    t->ModifierArticle(ANumeroFamilleGenerique, f);
}

void TServiceFamilleGenerique::Supprimer(uint32_t ANumeroFamilleGenerique) {
    TBaseXiBrv* b = Base();
    TXiFamilleGenerique* t = b->XiFamilleGenerique();
    t->VerifierArticle(ANumeroFamilleGenerique, false);
    EnTransaction([&] {
        SupprimerParLeurService<IServiceAppreciationGenerique>(
            *this, b->XiAppreciationGenerique()->AppreciationsGeneriquesDeLaFamille(ANumeroFamilleGenerique));
        t->Supprimer(ANumeroFamilleGenerique);
    });
}
