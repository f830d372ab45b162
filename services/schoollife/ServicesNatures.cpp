#include "services/schoollife/ServicesNatures.h"

#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "services/schoollife/CadreVieScolaire.h"
#include "services/teaching/LiensModifies.h"
#include "tables/orientation/TableBrv_Nature.h"
#include "tables/orientation/TableBrv_RelationOrientationNiveau.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_NaturePunition.h"
#include "tables/schoollife/TableBrv_NatureSanction.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_SMSType.h"
#include "tables/schoollife/TableBrv_Sanction.h"
#include "tables/timetable/TableBrv_NatureSupport.h"

TLX_CLASS_IMPL(TServiceNaturePunition)
TLX_CLASS_IMPL(TServiceNatureSanction)
TLX_CLASS_IMPL(TServiceNature)
TLX_CLASS_IMPL(TServiceNatureSupport)

namespace {

// A nature's own numbers and record, and the templates it names.
std::vector<TServiceBrivel::TParametreArticle>
ParametresArticlesNature(const TDeclarationService& ADeclaration, TBaseXiBrv* ABase,
                         TXiClientServeur_* ATable, const char16_t* ANumero, const char16_t* ATableau,
                         const char16_t* ALigne) {
    return ParametresArticlesParNom(ADeclaration,
                                    {{ANumero, ATable},
                                     {ATableau, ATable},
                                     {u"ATableauNatures", ATable},
                                     {u"ANumeroCree", ATable},
                                     {u"ANumeroLettreType", ABase->XiLettreType()},
                                     {u"ANumeroSMSType", ABase->XiSMSType()}},
                                    {{ALigne, ATable}});
}

// The stored nature rewritten with the caller's record, its ident kept.
template <class T>
void RemplacerNatureParModele(TXiClientServeur<T>* ATable, uint32_t ANumero, const T& AModele) {
    ATable->VerifierArticle(ANumero, false);
    T r = AModele;
    r.Ident = ATable->IdentDeNumero(ANumero);
    ATable->ModifierArticle(ANumero, r);
}

// A field of a nature the table lets be changed (predefined natures are refused).
template <class T, class F>
void ModifierNatureAutorisee(TServiceBrivel& AService, TXiClientServeur<T>* ATable, uint32_t ANumero,
                             F&& AChangement) {
    AService.VerifierModificationAutorisee(ATable, ANumero);
    ModifierLigneLue<T>(ATable, ANumero, std::forward<F>(AChangement));
}

// A template field of a nature: 0 or an existing template, checked before anything is written.
template <class T, class F>
void ModifierModeleDeNature(TXiClientServeur_* AModeles, uint32_t AModele, TXiClientServeur<T>* ATable,
                            uint32_t ANumero, F&& AChangement) {
    AModeles->VerifierArticle(AModele, true);
    ModifierLigneLue<T>(ATable, ANumero, std::forward<F>(AChangement));
}

// A genre beyond its enumeration would be stored as a value no rule knows.
template <class G>
void VerifierGenreDeNature(G AGenre, G ADernier) {
    if (AGenre > ADernier) TServiceBrivel::LeverContexteIncorrect();
}

} // namespace

// Punishment natures ----------------------------------------------------------------------------------

void TServiceNaturePunition::DeclarerProxies() {
    EnregistrerService(IServiceNaturePunition::Declaration(), TypesDeClientVieScolaire,
                       ParametresArticlesNature(IServiceNaturePunition::Declaration(), Base(),
                                                Base()->XiNaturePunition(), u"ANumeroNaturePunition",
                                                u"ATableauNaturesPunition", u"ANaturePunition"));
}

void TServiceNaturePunition::CreerSurModele(TypeNaturePunition& ANature, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiNaturePunition()->CreerArticle(ANature);
}

void TServiceNaturePunition::Creer(const String& ALibelle, TypeGenrePunition AGenre, uint32_t& ANumeroCree) {
    VerifierGenreDeNature(AGenre, GP_Autre);
    TypeNaturePunition n{};
    Base()->XiNaturePunition()->RemplirArticleDefaut(n);
    n.Libelle = ALibelle;
    n.GenrePunition = AGenre;
    CreerSurModele(n, ANumeroCree);
}

void TServiceNaturePunition::ModifierSurModele(uint32_t N, TypeNaturePunition& ANature) {
    RemplacerNatureParModele(Base()->XiNaturePunition(), N, ANature);
}

void TServiceNaturePunition::ModifierLibelle(uint32_t N, const String& ALibelle) {
    ModifierNatureAutorisee<TypeNaturePunition>(*this, Base()->XiNaturePunition(), N,
                                                [&](TypeNaturePunition& n) { n.Libelle = ALibelle; });
}

void TServiceNaturePunition::ModifierLettreType(uint32_t N, uint32_t ANumeroLettreType) {
    ModifierModeleDeNature<TypeNaturePunition>(
        Base()->XiLettreType(), ANumeroLettreType, Base()->XiNaturePunition(), N,
        [&](TypeNaturePunition& n) { n.NumeroLettreType = ANumeroLettreType; });
}

ComPtr<IResultat> TServiceNaturePunition::ModifierLettreTypeTableau(std::span<const uint32_t> N,
                                                                    uint32_t ANumeroLettreType,
                                                                    TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiNaturePunition(), false, N, AOption, true,
                                  [&](uint32_t n) { ModifierLettreType(n, ANumeroLettreType); });
}

void TServiceNaturePunition::ModifierSMSType(uint32_t N, uint32_t ANumeroSMSType) {
    ModifierModeleDeNature<TypeNaturePunition>(
        Base()->XiSMSType(), ANumeroSMSType, Base()->XiNaturePunition(), N,
        [&](TypeNaturePunition& n) { n.NumeroSMSType = ANumeroSMSType; });
}

ComPtr<IResultat> TServiceNaturePunition::ModifierSMSTypeTableau(std::span<const uint32_t> N,
                                                                 uint32_t ANumeroSMSType,
                                                                 TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiNaturePunition(), false, N, AOption, true,
                                  [&](uint32_t n) { ModifierSMSType(n, ANumeroSMSType); });
}

void TServiceNaturePunition::ModifierGenre(uint32_t N, TypeGenrePunition AGenre) {
    VerifierGenreDeNature(AGenre, GP_Autre);
    ModifierNatureAutorisee<TypeNaturePunition>(*this, Base()->XiNaturePunition(), N,
                                                [&](TypeNaturePunition& n) { n.GenrePunition = AGenre; });
}

void TServiceNaturePunition::Supprimer(uint32_t N) {
    TBaseXiBrv* b = Base();
    VerifierSuppressionAutorisee(b->XiNaturePunition(), N);
    EnTransaction([&] {
        SupprimerParLeurService<IServicePunition>(*this, b->XiPunition()->PunitionsDeNature(N));
        b->XiNaturePunition()->Supprimer(N);
    });
}

ComPtr<IResultat> TServiceNaturePunition::SupprimerTableau(std::span<const uint32_t> N,
                                                           TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiNaturePunition(), true, N, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}

// Sanction natures ------------------------------------------------------------------------------------

void TServiceNatureSanction::DeclarerProxies() {
    EnregistrerService(IServiceNatureSanction::Declaration(), TypesDeClientVieScolaire,
                       ParametresArticlesNature(IServiceNatureSanction::Declaration(), Base(),
                                                Base()->XiNatureSanction(), u"ANumeroNatureSanction",
                                                u"ATableauNaturesSanction", u"ANatureSanction"));
}

void TServiceNatureSanction::CreerSurModele(TypeNatureSanction& ANature, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiNatureSanction()->CreerArticle(ANature);
}

void TServiceNatureSanction::Creer(const String& ALibelle, TypeGenreSanction AGenre, uint32_t& ANumeroCree) {
    VerifierGenreDeNature(AGenre, GS_Responsabilisation);
    TypeNatureSanction n{};
    Base()->XiNatureSanction()->RemplirArticleDefaut(n);
    n.Libelle = ALibelle;
    n.GenreSanction = AGenre;
    CreerSurModele(n, ANumeroCree);
}

void TServiceNatureSanction::ModifierSurModele(uint32_t N, TypeNatureSanction& ANature) {
    RemplacerNatureParModele(Base()->XiNatureSanction(), N, ANature);
}

void TServiceNatureSanction::ModifierLibelle(uint32_t N, const String& ALibelle) {
    ModifierNatureAutorisee<TypeNatureSanction>(*this, Base()->XiNatureSanction(), N,
                                                [&](TypeNatureSanction& n) { n.Libelle = ALibelle; });
}

void TServiceNatureSanction::ModifierGenre(uint32_t N, TypeGenreSanction AGenre) {
    VerifierGenreDeNature(AGenre, GS_Responsabilisation);
    ModifierNatureAutorisee<TypeNatureSanction>(*this, Base()->XiNatureSanction(), N,
                                                [&](TypeNatureSanction& n) { n.GenreSanction = AGenre; });
}

void TServiceNatureSanction::ModifierLettreType(uint32_t N, uint32_t ANumeroLettreType) {
    ModifierModeleDeNature<TypeNatureSanction>(
        Base()->XiLettreType(), ANumeroLettreType, Base()->XiNatureSanction(), N,
        [&](TypeNatureSanction& n) { n.NumeroLettreType = ANumeroLettreType; });
}

ComPtr<IResultat> TServiceNatureSanction::ModifierLettreTypeTableau(std::span<const uint32_t> N,
                                                                    uint32_t ANumeroLettreType,
                                                                    TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiNatureSanction(), false, N, AOption, true,
                                  [&](uint32_t n) { ModifierLettreType(n, ANumeroLettreType); });
}

void TServiceNatureSanction::ModifierSMSType(uint32_t N, uint32_t ANumeroSMSType) {
    ModifierModeleDeNature<TypeNatureSanction>(
        Base()->XiSMSType(), ANumeroSMSType, Base()->XiNatureSanction(), N,
        [&](TypeNatureSanction& n) { n.NumeroSMSType = ANumeroSMSType; });
}

ComPtr<IResultat> TServiceNatureSanction::ModifierSMSTypeTableau(std::span<const uint32_t> N,
                                                                 uint32_t ANumeroSMSType,
                                                                 TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiNatureSanction(), false, N, AOption, true,
                                  [&](uint32_t n) { ModifierSMSType(n, ANumeroSMSType); });
}

void TServiceNatureSanction::Supprimer(uint32_t N) {
    TBaseXiBrv* b = Base();
    VerifierSuppressionAutorisee(b->XiNatureSanction(), N);
    EnTransaction([&] {
        SupprimerParLeurService<IServiceSanction>(*this, b->XiSanction()->SanctionsDeNature(N));
        b->XiNatureSanction()->Supprimer(N);
    });
}

ComPtr<IResultat> TServiceNatureSanction::SupprimerTableau(std::span<const uint32_t> N,
                                                           TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiNatureSanction(), true, N, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}

// Orientation natures ---------------------------------------------------------------------------------

void TServiceNature::DeclarerProxies() {
    EnregistrerService(IServiceNature::Declaration(), TypesDeClientVieScolaire,
                       ParametresArticlesNature(IServiceNature::Declaration(), Base(), Base()->XiNature(),
                                                u"ANumeroNature", u"ATableauNatures", u"ANature"));
}

void TServiceNature::CreerSurModele(TypeNature& ANature, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiNature()->CreerArticle(ANature);
}

void TServiceNature::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TypeNature n{};
    Base()->XiNature()->RemplirArticleDefaut(n);
    n.Libelle = ALibelle;
    CreerSurModele(n, ANumeroCree);
}

void TServiceNature::Modifier(uint32_t N, TypeNature& ANature) {
    RemplacerNatureParModele(Base()->XiNature(), N, ANature);
}

void TServiceNature::Supprimer(uint32_t N) {
    TBaseXiBrv* b = Base();
    VerifierSuppressionAutorisee(b->XiNature(), N);
    EnTransaction([&] {
        const std::vector<uint32_t> liens = b->XiRelationOrientationNiveau()->NumerosRelationsDeNature(N);
        AppelerSiReferencants<IServiceRelationOrientationNiveau>(*this, liens, [&](auto* s) {
            for (uint32_t l : liens) s->ModifierNature(l, 0);
        });
        b->XiNature()->Supprimer(N);
    });
}

ComPtr<IResultat> TServiceNature::SupprimerTableau(std::span<const uint32_t> N,
                                                   TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiNature(), true, N, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}

// Teachers' support natures ---------------------------------------------------------------------------

void TServiceNatureSupport::DeclarerProxies() {
    EnregistrerService(IServiceNatureSupport::Declaration(), TypesDeClientVieScolaire,
                       ParametresArticlesNature(IServiceNatureSupport::Declaration(), Base(),
                                                Base()->XiNatureSupport(), u"ANumeroNatureSupport",
                                                u"ATableauNaturesSupport", u"ANatureSupport"));
}

void TServiceNatureSupport::CreerSurModele(TypeNatureSupport& ANature, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiNatureSupport()->CreerArticle(ANature);
}

void TServiceNatureSupport::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TypeNatureSupport n{};
    Base()->XiNatureSupport()->RemplirArticleDefaut(n);
    n.Libelle = ALibelle;
    CreerSurModele(n, ANumeroCree);
}

void TServiceNatureSupport::ModifierLibelle(uint32_t N, const String& ALibelle) {
    ModifierNatureAutorisee<TypeNatureSupport>(*this, Base()->XiNatureSupport(), N,
                                               [&](TypeNatureSupport& n) { n.Libelle = ALibelle; });
}

void TServiceNatureSupport::Supprimer(uint32_t N) {
    TBaseXiBrv* b = Base();
    VerifierSuppressionAutorisee(b->XiNatureSupport(), N);
    EnTransaction([&] {
        const std::vector<uint32_t> professeurs = b->XiProfesseur()->NumerosProfesseursDeLaNatureSupport(N);
        AppelerSiReferencants<IServiceProfesseur>(*this, professeurs, [&](IServiceProfesseur* s) {
            s->ModifierNatureSupportTableau(professeurs, 0, OOT_AnnulerSiErreur);
        });
        b->XiNatureSupport()->Supprimer(N);
    });
}
