#include "services/schoollife/ServicesListesVieScolaire.h"

#include "declarations/mirrors/ServicesGEP.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_CoordonneesMemoire.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_MotifDeSortie.h"
#include "tables/references/TableBrv_Mutuelle.h"
#include "tables/references/TableBrv_Provenance.h"
#include "tables/references/TableBrv_RaisonNonCotisationMutuelle.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"

#include <algorithm>
#include <set>
#include <string_view>

TLX_CLASS_IMPL(TServiceMutuelle)
TLX_CLASS_IMPL(TServiceRaisonNonCotisationMutuelle)
TLX_CLASS_IMPL(TServiceMotifAbsenceRessource)
TLX_CLASS_IMPL(TServiceMotifDeSortie)
TLX_CLASS_IMPL(TServiceRegimeEleve)
TLX_CLASS_IMPL(TServiceRegimeSortie)
TLX_CLASS_IMPL(TServiceProvenance)
TLX_CLASS_IMPL(TServiceVille)

namespace {

constexpr int32_t TypesDeClientListesVieScolaire = 10;

// Every number of the service's entity, its arrays, its new rows and its model record bound to
// its own table.
std::vector<TServiceBrivel::TParametreArticle>
ParametresListeVieScolaire(const TDeclarationService& ADeclaration, TXiClientServeur_* ATable,
                           const char16_t* ANumero, const char16_t* ATableau, const char16_t* AModele) {
    std::vector<TServiceBrivel::TParametreArticle> articles;
    for (const TDeclarationMethode& m : ADeclaration.Methodes) {
        const std::u16string_view nom = m.Nom;
        if (nom == u"CreerSurModele") {
            if (AModele) articles.push_back({m.Nom, AModele, ATable, true});
            articles.push_back({m.Nom, u"ANumeroCree", ATable});
        } else if (nom == u"Creer") {
            articles.push_back({m.Nom, u"ANumeroCree", ATable});
        } else if (nom == u"SupprimerTableau") {
            articles.push_back({m.Nom, String(ATableau) + u".Elements", ATable});
        } else {
            articles.push_back({m.Nom, ANumero, ATable});
        }
    }
    return articles;
}

// The array deletion that, with OOT_AnnulerSiErreur, holds the whole array in one transaction.
ComPtr<IResultat> SupprimerTableauListe(TServiceBrivel& AService, TXiClientServeur_* ATable,
                                        std::span<const uint32_t> ANumeros,
                                        TypeOptionOperationTableau AOption,
                                        const std::function<void(uint32_t)>& ASupprimer) {
    ComPtr<IResultat> r;
    auto executer = [&] {
        r = TServiceBrivel::ExecuterTableau(ATable, true, ANumeros, AOption, CT_ToutesExceptions, ASupprimer);
    };
    if (AOption == OOT_AnnulerSiErreur)
        AService.EnTransaction(executer);
    else
        executer();
    return r;
}

// Each imported pupil of the list read, changed and written back through its service.
template <class F>
void ModifierElevesGEP(TServiceBrivel& AService, const std::vector<uint32_t>& AEleves, F&& AChangement) {
    TXiEleveGEP* t = AService.Base()->XiEleveGEP();
    AppelerSiReferencants<IServiceEleveGEPDirect>(AService, AEleves, [&](IServiceEleveGEPDirect* s) {
        for (uint32_t e : AEleves) {
            TypeEleveGEP ligne;
            t->LireArticle(e, ligne);
            AChangement(ligne);
            s->ModifierSurModele(e, ligne);
        }
    });
}

} // namespace

// Mutual insurers ---------------------------------------------------------------------------

void TServiceMutuelle::DeclarerProxies() {
    const TDeclarationService& d = IServiceMutuelle::Declaration();
    EnregistrerService(d, TypesDeClientListesVieScolaire,
                       ParametresListeVieScolaire(d, Base()->XiMutuelle(), u"ANumeroMutuelle",
                                                  u"ATableauMutuelles", nullptr));
}

void TServiceMutuelle::Creer(const String& ANom, uint32_t& ANumeroCree) {
    TXiMutuelle* t = Base()->XiMutuelle();
    TypeMutuelle m{};
    t->RemplirArticleDefaut(m);
    m.Nom = ANom;
    ANumeroCree = t->CreerArticle(m);
}

void TServiceMutuelle::ModifierNom(uint32_t ANumeroMutuelle, const String& ANom) {
    TXiMutuelle* t = Base()->XiMutuelle();
    VerifierModificationAutorisee(t, ANumeroMutuelle);
    ModifierLigneLue<TypeMutuelle>(t, ANumeroMutuelle, [&](TypeMutuelle& m) { m.Nom = ANom; });
}

void TServiceMutuelle::Supprimer(uint32_t ANumeroMutuelle) {
    TBaseXiBrv* b = Base();
    TXiMutuelle* t = b->XiMutuelle();
    VerifierSuppressionAutorisee(t, ANumeroMutuelle);
    EnTransaction([&] {
        const std::vector<uint32_t> eleves = b->XiEleve()->NumerosElevesDeLaMutuelle(ANumeroMutuelle);
        AppelerSiReferencants<IServiceEleve>(*this, eleves, [&](IServiceEleve* s) {
            s->ModifierMutuelleTableau(eleves, 0, OOT_AnnulerSiErreur);
        });
        t->Supprimer(ANumeroMutuelle);
    });
}

ComPtr<IResultat> TServiceMutuelle::SupprimerTableau(std::span<const uint32_t> ATableauMutuelles,
                                                     TypeOptionOperationTableau AOption) {
    return SupprimerTableauListe(*this, Base()->XiMutuelle(), ATableauMutuelles, AOption,
                                 [&](uint32_t n) { Supprimer(n); });
}

// Reasons for not paying the insurance ------------------------------------------------------

void TServiceRaisonNonCotisationMutuelle::DeclarerProxies() {
    const TDeclarationService& d = IServiceRaisonNonCotisationMutuelle::Declaration();
    EnregistrerService(d, TypesDeClientListesVieScolaire,
                       ParametresListeVieScolaire(d, Base()->XiRaisonNonCotisationMutuelle(),
                                                  u"ANumeroRaisonNonCotisationMutuelle",
                                                  u"ATableauRaisonsNonCotisationMutuelle", nullptr));
}

void TServiceRaisonNonCotisationMutuelle::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TXiRaisonNonCotisationMutuelle* t = Base()->XiRaisonNonCotisationMutuelle();
    TypeRaisonNonCotisationMutuelle r{};
    t->RemplirArticleDefaut(r);
    r.Libelle = ALibelle;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRaisonNonCotisationMutuelle::ModifierLibelle(uint32_t ANumeroRaisonNonCotisationMutuelle,
                                                          const String& ALibelle) {
    TXiRaisonNonCotisationMutuelle* t = Base()->XiRaisonNonCotisationMutuelle();
    VerifierModificationAutorisee(t, ANumeroRaisonNonCotisationMutuelle);
    ModifierLigneLue<TypeRaisonNonCotisationMutuelle>(
        t, ANumeroRaisonNonCotisationMutuelle,
        [&](TypeRaisonNonCotisationMutuelle& r) { r.Libelle = ALibelle; });
}

void TServiceRaisonNonCotisationMutuelle::Supprimer(uint32_t ANumeroRaisonNonCotisationMutuelle) {
    TBaseXiBrv* b = Base();
    TXiRaisonNonCotisationMutuelle* t = b->XiRaisonNonCotisationMutuelle();
    VerifierSuppressionAutorisee(t, ANumeroRaisonNonCotisationMutuelle);
    EnTransaction([&] {
        const std::vector<uint32_t> eleves =
            b->XiEleve()->NumerosElevesDeLaRaisonNonCotisation(ANumeroRaisonNonCotisationMutuelle);
        AppelerSiReferencants<IServiceEleve>(*this, eleves, [&](IServiceEleve* s) {
            s->ModifierRaisonNonCotisationMutuelleTableau(eleves, 0, OOT_AnnulerSiErreur);
        });
        t->Supprimer(ANumeroRaisonNonCotisationMutuelle);
    });
}

ComPtr<IResultat> TServiceRaisonNonCotisationMutuelle::SupprimerTableau(
    std::span<const uint32_t> ATableauRaisonsNonCotisationMutuelle, TypeOptionOperationTableau AOption) {
    return SupprimerTableauListe(*this, Base()->XiRaisonNonCotisationMutuelle(),
                                 ATableauRaisonsNonCotisationMutuelle, AOption,
                                 [&](uint32_t n) { Supprimer(n); });
}

// Reasons of resource absence ---------------------------------------------------------------

void TServiceMotifAbsenceRessource::DeclarerProxies() {
    const TDeclarationService& d = IServiceMotifAbsenceRessource::Declaration();
    EnregistrerService(d, TypesDeClientListesVieScolaire,
                       ParametresListeVieScolaire(d, Base()->XiMotifAbsenceRessource(),
                                                  u"ANumeroMotifAbsenceRessource", u"ATableauMotifs",
                                                  u"AMotifAbsence"));
}

void TServiceMotifAbsenceRessource::CreerSurModele(TypeMotifAbsenceRessource& AMotifAbsence,
                                                   uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiMotifAbsenceRessource()->CreerArticle(AMotifAbsence);
}

void TServiceMotifAbsenceRessource::Creer(TColor ACouleurMotif, const TypeTableauStatutsMotifs& AStatutMotif,
                                          const String& ALibelle, uint32_t& ANumeroCree) {
    TypeMotifAbsenceRessource m{};
    Base()->XiMotifAbsenceRessource()->RemplirArticleDefaut(m);
    m.CouleurMotif = ACouleurMotif;
    m.StatutMotif = AStatutMotif;
    m.Libelle = ALibelle;
    CreerSurModele(m, ANumeroCree);
}

void TServiceMotifAbsenceRessource::ModifierCouleurMotif(uint32_t ANumeroMotifAbsenceRessource,
                                                         TColor ACouleurMotif) {
    ModifierLigneLue<TypeMotifAbsenceRessource>(
        Base()->XiMotifAbsenceRessource(), ANumeroMotifAbsenceRessource,
        [&](TypeMotifAbsenceRessource& m) { m.CouleurMotif = ACouleurMotif; });
}

void TServiceMotifAbsenceRessource::ModifierStatutMotifDeGenre(uint32_t ANumeroMotifAbsenceRessource,
                                                               TypeGenreRessource AGenre,
                                                               TypeStatutMotif AStatutMotif) {
    OrdinalDEnumere(int64_t(AGenre), TypeInfo<TypeGenreRessource>());
    OrdinalDEnumere(int64_t(AStatutMotif), TypeInfo<TypeStatutMotif>());
    ModifierLigneLue<TypeMotifAbsenceRessource>(
        Base()->XiMotifAbsenceRessource(), ANumeroMotifAbsenceRessource,
        [&](TypeMotifAbsenceRessource& m) { m.StatutMotif[AGenre] = AStatutMotif; });
}

void TServiceMotifAbsenceRessource::ModifierStatutDEP(uint32_t ANumeroMotifAbsenceRessource,
                                                      TypeStatutDEP AStatutDEP) {
    OrdinalDEnumere(int64_t(AStatutDEP), TypeInfo<TypeStatutDEP>());
    ModifierLigneLue<TypeMotifAbsenceRessource>(
        Base()->XiMotifAbsenceRessource(), ANumeroMotifAbsenceRessource,
        [&](TypeMotifAbsenceRessource& m) { m.StatutDEP = AStatutDEP; });
}

void TServiceMotifAbsenceRessource::ModifierLibelle(uint32_t ANumeroMotifAbsenceRessource,
                                                    const String& ALibelle) {
    TXiMotifAbsenceRessource* t = Base()->XiMotifAbsenceRessource();
    VerifierModificationAutorisee(t, ANumeroMotifAbsenceRessource);
    ModifierLigneLue<TypeMotifAbsenceRessource>(t, ANumeroMotifAbsenceRessource,
                                                [&](TypeMotifAbsenceRessource& m) { m.Libelle = ALibelle; });
}

void TServiceMotifAbsenceRessource::Supprimer(uint32_t ANumeroMotifAbsenceRessource) {
    TBaseXiBrv* b = Base();
    TXiMotifAbsenceRessource* t = b->XiMotifAbsenceRessource();
    t->VerifierArticle(ANumeroMotifAbsenceRessource, false);
    VerifierSuppressionAutorisee(t, ANumeroMotifAbsenceRessource);
    EnTransaction([&] {
        const std::vector<uint32_t> absences =
            b->XiAbsenceRessource()->NumerosAbsencesDuMotif(ANumeroMotifAbsenceRessource);
        AppelerSiReferencants<IServiceAbsenceRessource>(*this, absences, [&](IServiceAbsenceRessource* s) {
            s->SupprimerTableau(absences, OOT_ContinuerSiErreur);
        });
        t->Supprimer(ANumeroMotifAbsenceRessource);
    });
}

ComPtr<IResultat> TServiceMotifAbsenceRessource::SupprimerTableau(std::span<const uint32_t> ATableauMotifs,
                                                                  TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiMotifAbsenceRessource(), true, ATableauMotifs, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}

// Reasons for leaving -----------------------------------------------------------------------

void TServiceMotifDeSortie::DeclarerProxies() {
    const TDeclarationService& d = IServiceMotifDeSortie::Declaration();
    EnregistrerService(d, TypesDeClientListesVieScolaire,
                       ParametresListeVieScolaire(d, Base()->XiMotifDeSortie(), u"ANumeroMotifDeSortie",
                                                  u"ATableauMotifs", u"AMotifDeSortie"));
}

void TServiceMotifDeSortie::CreerSurModele(TypeMotifDeSortie& AMotifDeSortie, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiMotifDeSortie()->CreerArticle(AMotifDeSortie);
}

void TServiceMotifDeSortie::Creer(const String& ALibelleLong, uint32_t& ANumeroCree) {
    TypeMotifDeSortie m{};
    Base()->XiMotifDeSortie()->RemplirArticleDefaut(m);
    m.LibelleLong = ALibelleLong;
    CreerSurModele(m, ANumeroCree);
}

void TServiceMotifDeSortie::ModifierLibelleLong(uint32_t ANumeroMotifDeSortie, const String& ALibelleLong) {
    ModifierLigneLue<TypeMotifDeSortie>(Base()->XiMotifDeSortie(), ANumeroMotifDeSortie,
                                        [&](TypeMotifDeSortie& m) { m.LibelleLong = ALibelleLong; });
}

void TServiceMotifDeSortie::ModifierLibelleCourt(uint32_t ANumeroMotifDeSortie, const String& ALibelleCourt) {
    ModifierLigneLue<TypeMotifDeSortie>(Base()->XiMotifDeSortie(), ANumeroMotifDeSortie,
                                        [&](TypeMotifDeSortie& m) { m.LibelleCourt = ALibelleCourt; });
}

void TServiceMotifDeSortie::ModifierCodeSconet(uint32_t ANumeroMotifDeSortie, const String& ACodeSconet) {
    ModifierLigneLue<TypeMotifDeSortie>(Base()->XiMotifDeSortie(), ANumeroMotifDeSortie,
                                        [&](TypeMotifDeSortie& m) { m.CodeSconet = ACodeSconet; });
}

void TServiceMotifDeSortie::Supprimer(uint32_t ANumeroMotifDeSortie) {
    TBaseXiBrv* b = Base();
    TXiMotifDeSortie* t = b->XiMotifDeSortie();
    t->VerifierArticle(ANumeroMotifDeSortie, false);
    EnTransaction([&] {
        const std::vector<uint32_t> eleves = b->XiEleve()->NumerosElevesDuMotifDeSortie(ANumeroMotifDeSortie);
        AppelerSiReferencants<IServiceEleve>(*this, eleves, [&](IServiceEleve* s) {
            s->ModifierMotifDeSortieTableau(eleves, 0, OOT_AnnulerSiErreur);
        });
        ModifierElevesGEP(*this, b->XiEleveGEP()->NumerosParMotifDeSortie(ANumeroMotifDeSortie),
                          [](TypeEleveGEP& e) { e.NumeroMotifDeSortie = 0; });
        t->Supprimer(ANumeroMotifDeSortie);
    });
}

ComPtr<IResultat> TServiceMotifDeSortie::SupprimerTableau(std::span<const uint32_t> ATableauMotifs,
                                                          TypeOptionOperationTableau AOption) {
    return SupprimerTableauListe(*this, Base()->XiMotifDeSortie(), ATableauMotifs, AOption,
                                 [&](uint32_t n) { Supprimer(n); });
}

// Boarding regimes --------------------------------------------------------------------------

void TServiceRegimeEleve::DeclarerProxies() {
    const TDeclarationService& d = IServiceRegimeEleve::Declaration();
    EnregistrerService(d, TypesDeClientListesVieScolaire,
                       ParametresListeVieScolaire(d, Base()->XiRegimeEleve(), u"ANumeroRegimeEleve",
                                                  u"ATableauRegimesEleve", u"ARegimeEleve"));
}

void TServiceRegimeEleve::CreerSurModele(TypeRegimeEleve& ARegimeEleve, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiRegimeEleve()->CreerArticle(ARegimeEleve);
}

void TServiceRegimeEleve::Creer(const String& ALibelleLong, const TypeRepasEleve& AGenreRegime,
                                bool AInternat, uint32_t& ANumeroCree) {
    TypeRegimeEleve r{};
    Base()->XiRegimeEleve()->RemplirArticleDefaut(r);
    r.LibelleLong = ALibelleLong;
    r.GenreRegime = AGenreRegime;
    r.Internat = AInternat;
    CreerSurModele(r, ANumeroCree);
}

void TServiceRegimeEleve::ModifierLibelleLong(uint32_t ANumeroRegimeEleve, const String& ALibelleLong) {
    ModifierLigneLue<TypeRegimeEleve>(Base()->XiRegimeEleve(), ANumeroRegimeEleve,
                                      [&](TypeRegimeEleve& r) { r.LibelleLong = ALibelleLong; });
}

void TServiceRegimeEleve::ModifierLibelleCourt(uint32_t ANumeroRegimeEleve, const String& ALibelleCourt) {
    ModifierLigneLue<TypeRegimeEleve>(Base()->XiRegimeEleve(), ANumeroRegimeEleve,
                                      [&](TypeRegimeEleve& r) { r.LibelleCourt = ALibelleCourt; });
}

void TServiceRegimeEleve::ModifierGenre(uint32_t ANumeroRegimeEleve, const TypeRepasEleve& AGenre) {
    ModifierLigneLue<TypeRegimeEleve>(Base()->XiRegimeEleve(), ANumeroRegimeEleve,
                                      [&](TypeRegimeEleve& r) { r.GenreRegime = AGenre; });
}

void TServiceRegimeEleve::ModifierCodeSconet(uint32_t ANumeroRegimeEleve, const String& ACodeSconet) {
    ModifierLigneLue<TypeRegimeEleve>(Base()->XiRegimeEleve(), ANumeroRegimeEleve,
                                      [&](TypeRegimeEleve& r) { r.CodeSconet = ACodeSconet; });
}

void TServiceRegimeEleve::ModifierInternat(uint32_t ANumeroRegimeEleve, bool AInternat) {
    ModifierLigneLue<TypeRegimeEleve>(Base()->XiRegimeEleve(), ANumeroRegimeEleve,
                                      [&](TypeRegimeEleve& r) { r.Internat = AInternat; });
}

void TServiceRegimeEleve::Supprimer(uint32_t ANumeroRegimeEleve) {
    TBaseXiBrv* b = Base();
    TXiRegimeEleve* t = b->XiRegimeEleve();
    t->VerifierArticle(ANumeroRegimeEleve, false);
    EnTransaction([&] {
        const std::vector<uint32_t> eleves = b->XiEleve()->NumerosElevesDuRegime(ANumeroRegimeEleve);
        AppelerSiReferencants<IServiceEleve>(*this, eleves, [&](IServiceEleve* s) {
            s->ModifierRegimeTableau(eleves, 0, false, OOT_AnnulerSiErreur);
        });
        ModifierElevesGEP(*this, b->XiEleveGEP()->NumerosParRegimeEleve(ANumeroRegimeEleve),
                          [](TypeEleveGEP& e) { e.InfoAnneeEnCours.NumeroRegimeEleve = 0; });
        t->Supprimer(ANumeroRegimeEleve);
    });
}

ComPtr<IResultat> TServiceRegimeEleve::SupprimerTableau(std::span<const uint32_t> ATableauRegimesEleve,
                                                        TypeOptionOperationTableau AOption) {
    return SupprimerTableauListe(*this, Base()->XiRegimeEleve(), ATableauRegimesEleve, AOption,
                                 [&](uint32_t n) { Supprimer(n); });
}

// Exit regimes ------------------------------------------------------------------------------

void TServiceRegimeSortie::DeclarerProxies() {
    const TDeclarationService& d = IServiceRegimeSortie::Declaration();
    EnregistrerService(d, TypesDeClientListesVieScolaire,
                       ParametresListeVieScolaire(d, Base()->XiRegimeSortie(), u"ANumeroRegimeSortie",
                                                  u"ATableauRegimesSortie", nullptr));
}

void TServiceRegimeSortie::Creer(const String& ACode, const String& ADescription, uint32_t& ANumeroCree) {
    TXiRegimeSortie* t = Base()->XiRegimeSortie();
    TypeRegimeSortie r{};
    t->RemplirArticleDefaut(r);
    r.Code = ACode;
    r.Description = ADescription;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRegimeSortie::ModifierCode(uint32_t ANumeroRegimeSortie, const String& ACode) {
    TXiRegimeSortie* t = Base()->XiRegimeSortie();
    VerifierModificationAutorisee(t, ANumeroRegimeSortie);
    ModifierLigneLue<TypeRegimeSortie>(t, ANumeroRegimeSortie, [&](TypeRegimeSortie& r) { r.Code = ACode; });
}

void TServiceRegimeSortie::ModifierDescription(uint32_t ANumeroRegimeSortie, const String& ADescription) {
    TXiRegimeSortie* t = Base()->XiRegimeSortie();
    VerifierModificationAutorisee(t, ANumeroRegimeSortie);
    ModifierLigneLue<TypeRegimeSortie>(t, ANumeroRegimeSortie,
                                       [&](TypeRegimeSortie& r) { r.Description = ADescription; });
}

void TServiceRegimeSortie::Supprimer(uint32_t ANumeroRegimeSortie) {
    TBaseXiBrv* b = Base();
    TXiRegimeSortie* t = b->XiRegimeSortie();
    t->VerifierArticle(ANumeroRegimeSortie, false);
    VerifierSuppressionAutorisee(t, ANumeroRegimeSortie);
    EnTransaction([&] {
        const uint32_t defaut = t->NumeroRegimeSortieParDefaut();
        const std::vector<uint32_t> eleves = b->XiEleve()->NumerosElevesDuRegimeSortie(ANumeroRegimeSortie);
        AppelerSiReferencants<IServiceEleve>(*this, eleves, [&](IServiceEleve* s) {
            s->ModifierRegimeSortieTableau(eleves, defaut, OOT_AnnulerSiErreur);
        });
        ModifierElevesGEP(*this, b->XiEleveGEP()->NumerosParRegimeSortie(ANumeroRegimeSortie),
                          [&](TypeEleveGEP& e) { e.InfoAnneeEnCours.NumeroRegimeSortie = defaut; });
        t->Supprimer(ANumeroRegimeSortie);
    });
}

ComPtr<IResultat> TServiceRegimeSortie::SupprimerTableau(std::span<const uint32_t> ATableauRegimesSortie,
                                                         TypeOptionOperationTableau AOption) {
    return SupprimerTableauListe(*this, Base()->XiRegimeSortie(), ATableauRegimesSortie, AOption,
                                 [&](uint32_t n) { Supprimer(n); });
}

// Previous schools --------------------------------------------------------------------------

void TServiceProvenance::DeclarerProxies() {
    const TDeclarationService& d = IServiceProvenance::Declaration();
    EnregistrerService(d, TypesDeClientListesVieScolaire,
                       ParametresListeVieScolaire(d, Base()->XiProvenance(), u"ANumeroProvenance",
                                                  u"ATableauProvenances", u"AProvenance"));
}

void TServiceProvenance::CreerSurModele(TypeProvenance& AProvenance, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiProvenance()->CreerArticle(AProvenance);
}

void TServiceProvenance::Creer(const String& ALibelleLong, uint32_t& ANumeroCree) {
    TypeProvenance p{};
    Base()->XiProvenance()->RemplirArticleDefaut(p);
    p.LibelleLong = ALibelleLong;
    CreerSurModele(p, ANumeroCree);
}

void TServiceProvenance::ModifierLibelleLong(uint32_t ANumeroProvenance, const String& ALibelleLong) {
    ModifierLigneLue<TypeProvenance>(Base()->XiProvenance(), ANumeroProvenance,
                                     [&](TypeProvenance& p) { p.LibelleLong = ALibelleLong; });
}

void TServiceProvenance::ModifierLibelleCourt(uint32_t ANumeroProvenance, const String& ALibelleCourt) {
    ModifierLigneLue<TypeProvenance>(Base()->XiProvenance(), ANumeroProvenance,
                                     [&](TypeProvenance& p) { p.LibelleCourt = ALibelleCourt; });
}

void TServiceProvenance::ModifierCodeSconet(uint32_t ANumeroProvenance, const String& ACodeSconet) {
    ModifierLigneLue<TypeProvenance>(Base()->XiProvenance(), ANumeroProvenance,
                                     [&](TypeProvenance& p) { p.CodeSconet = ACodeSconet; });
}

void TServiceProvenance::Supprimer(uint32_t ANumeroProvenance) {
    TBaseXiBrv* b = Base();
    TXiProvenance* t = b->XiProvenance();
    t->VerifierArticle(ANumeroProvenance, false);
    EnTransaction([&] {
        const std::vector<uint32_t> eleves = b->XiEleve()->NumerosElevesDeLaProvenance(ANumeroProvenance);
        AppelerSiReferencants<IServiceEleve>(*this, eleves, [&](IServiceEleve* s) {
            s->ModifierProvenanceTableau(eleves, 0, OOT_AnnulerSiErreur);
        });
        ModifierElevesGEP(*this, b->XiEleveGEP()->NumerosParProvenance(ANumeroProvenance),
                          [](TypeEleveGEP& e) { e.NumeroProvenance = 0; });
        t->Supprimer(ANumeroProvenance);
    });
}

ComPtr<IResultat> TServiceProvenance::SupprimerTableau(std::span<const uint32_t> ATableauProvenances,
                                                       TypeOptionOperationTableau AOption) {
    return SupprimerTableauListe(*this, Base()->XiProvenance(), ATableauProvenances, AOption,
                                 [&](uint32_t n) { Supprimer(n); });
}

// Towns -------------------------------------------------------------------------------------

void TServiceVille::DeclarerProxies() {
    const TDeclarationService& d = IServiceVille::Declaration();
    TBaseXiBrv* b = Base();
    std::vector<TParametreArticle> articles =
        ParametresListeVieScolaire(d, b->XiVille(), u"ANumeroVille", u"", u"AVille");
    for (const char16_t* m : {u"Creer", u"ModifierDepartement"})
        articles.push_back({m, u"ANumeroDepartement", b->XiDepartement()});
    EnregistrerService(d, TypesDeClientListesVieScolaire, articles);
    EnregistrerServiceLocal(IServiceIntegriteVille::IID);
}

void TServiceVille::CreerSurModele(TypeVille& AVille, uint32_t& ANumeroCree) {
    if (AVille.Libelle.empty()) LeverModificationImpossible(Base()->XiVille());
    ANumeroCree = Base()->XiVille()->CreerArticle(AVille);
}

void TServiceVille::Creer(const String& ALibelle, uint32_t ANumeroDepartement, uint32_t& ANumeroCree) {
    TypeVille v{};
    Base()->XiVille()->RemplirArticleDefaut(v);
    v.Libelle = ALibelle;
    v.NumeroDepartement = ANumeroDepartement;
    CreerSurModele(v, ANumeroCree);
}

void TServiceVille::ModifierLibelle(uint32_t ANumeroVille, const String& ALibelle) {
    ModifierLigneLue<TypeVille>(Base()->XiVille(), ANumeroVille, [&](TypeVille& v) { v.Libelle = ALibelle; });
}

void TServiceVille::ModifierDepartement(uint32_t ANumeroVille, uint32_t ANumeroDepartement) {
    ModifierLigneLue<TypeVille>(Base()->XiVille(), ANumeroVille,
                                [&](TypeVille& v) { v.NumeroDepartement = ANumeroDepartement; });
}

void TServiceVille::ModifierCodeCommuneInsee(uint32_t ANumeroVille, const String& ACodeCommuneInsee) {
    ModifierLigneLue<TypeVille>(Base()->XiVille(), ANumeroVille,
                                [&](TypeVille& v) { v.CodeCommuneInsee = ACodeCommuneInsee; });
}

void TServiceVille::Supprimer(uint32_t ANumeroVille) {
    TBaseXiBrv* b = Base();
    TXiVille* t = b->XiVille();
    t->VerifierArticle(ANumeroVille, false);
    EnTransaction([&] {
        const std::vector<uint32_t> adresses =
            ReferencantsDeLaPersonne(t, ANumeroVille, b->XiCoordonnees(), u"NumeroVille");
        AppelerSiReferencants<IServiceCoordonnees>(*this, adresses, [&](IServiceCoordonnees* s) {
            s->ModifierNumeroVilleTableau(adresses, 0, OOT_AnnulerSiErreur);
        });
        const std::vector<uint32_t> memoire =
            ReferencantsDeLaPersonne(t, ANumeroVille, b->XiCoordonneesMemoire());
        AppelerSiReferencants<IServiceCoordonneesMemoire>(*this, memoire, [&](IServiceCoordonneesMemoire* s) {
            s->ModifierVilleTableauMemoire(memoire, 0, OOT_AnnulerSiErreur);
        });
        const std::vector<uint32_t> eleves = b->XiEleve()->NumerosElevesDeLaVilleDeNaissance(ANumeroVille);
        AppelerSiReferencants<IServiceEleve>(*this, eleves, [&](IServiceEleve* s) {
            s->ModifierVilleNaissanceTableau(eleves, 0, OOT_AnnulerSiErreur);
        });
        ModifierElevesGEP(*this, b->XiEleveGEP()->NumerosParVilleNaissance(ANumeroVille),
                          [](TypeEleveGEP& e) { e.InfoNaissance.NumeroVilleNaissance = 0; });
        const std::vector<uint32_t> profs =
            b->XiProfesseur()->NumerosProfesseursDeLaVilleDeNaissance(ANumeroVille);
        AppelerSiReferencants<IServiceProfesseur>(*this, profs, [&](IServiceProfesseur* s) {
            s->ModifierVilleNaissanceTableau(profs, 0, OOT_AnnulerSiErreur);
        });
        t->Supprimer(ANumeroVille);
    });
}

bool TServiceVille::CompterReferencesVille(uint32_t ANumeroVille, int32_t& ANombreElevesNes,
                                           int32_t& ANombreElevesGEPNes, int32_t& ANombreCoordonneesMemoire,
                                           int32_t& ANombreElevesDomicilies,
                                           int32_t& ANombreResponsablesDomicilies,
                                           int32_t& ANombreProfesseurs, int32_t& ANombrePersonnels,
                                           int32_t& ANombreInspecteurs, int32_t& ANombreEtablissements) {
    TBaseXiBrv* b = Base();
    TXiVille* t = b->XiVille();
    const std::vector<uint32_t> adresses =
        ReferencantsDeLaPersonne(t, ANumeroVille, b->XiCoordonnees(), u"NumeroVille");
    // The rows of ATable whose address is in the town, plus AAutres, each once.
    auto domicilies = [&](TXiClientServeur_* ATable, const std::vector<uint32_t>& AAutres = {}) {
        std::set<uint32_t> lignes(AAutres.begin(), AAutres.end());
        for (uint32_t a : adresses)
            for (uint32_t n : ReferencantsDeLaPersonne(b->XiCoordonnees(), a, ATable)) lignes.insert(n);
        return int32_t(lignes.size());
    };
    ANombreElevesNes = int32_t(b->XiEleve()->NumerosElevesDeLaVilleDeNaissance(ANumeroVille).size());
    ANombreElevesGEPNes = int32_t(b->XiEleveGEP()->NumerosParVilleNaissance(ANumeroVille).size());
    ANombreCoordonneesMemoire =
        int32_t(ReferencantsDeLaPersonne(t, ANumeroVille, b->XiCoordonneesMemoire()).size());
    ANombreElevesDomicilies = domicilies(b->XiEleve());
    ANombreResponsablesDomicilies = domicilies(b->XiResponsable());
    ANombreProfesseurs = domicilies(b->XiProfesseur(),
                                    b->XiProfesseur()->NumerosProfesseursDeLaVilleDeNaissance(ANumeroVille));
    ANombrePersonnels = domicilies(b->XiPersonnel());
    ANombreInspecteurs = domicilies(b->XiInspecteurPedagogique());
    ANombreEtablissements = domicilies(b->XiEtablissement());
    return true;
}
