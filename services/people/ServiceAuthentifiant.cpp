#include "services/people/ServiceAuthentifiant.h"

#include "declarations/internships/ServicesStages.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/userbase/ServicesUtilisateurs.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "transport/ChiffreurClientServeur.h"

TLX_CLASS_IMPL(TServiceAuthentifiant)

TXiAuthentifiant* TServiceAuthentifiant::Table() const { return Base()->XiAuthentifiant(); }

void TServiceAuthentifiant::DeclarerProxies() {
    TXiAuthentifiant* t = Table();
    EnregistrerService(IServiceAuthentifiant::Declaration(), TypesDeClientPersonnes,
                       {{u"Creer", u"AAuthentifiant", t, true},
                        {u"Creer", u"ANumeroCree", t},
                        {u"Modifier", u"ANumeroAuthentifiant", t},
                        {u"Modifier", u"AAuthentifiant", t, true},
                        {u"ModifierLoginEnHexa", u"ANumeroAuthentifiant", t},
                        {u"ModifierMotDePasseEnHexa", u"ANumeroAuthentifiant", t},
                        {u"ModifierMasquerMotDePasse", u"ANumeroAuthentifiant", t},
                        {u"ModifierDateModifMDP", u"ANumeroAuthentifiant", t},
                        {u"FaireSurChangement", u"AOldNumeroAuthentifiant", t},
                        {u"FaireSurChangement", u"ANewNumeroAuthentifiant", t},
                        {u"Supprimer", u"ANumeroAuthentifiant", t},
                        {u"SupprimerTableau", u"ATableauAuthentifiant.Elements", t}});
}

void TServiceAuthentifiant::Creer(TypeAuthentifiant& AAuthentifiant, uint32_t& ANumeroCree) {
    ANumeroCree = Table()->CreerArticle(AAuthentifiant);
}

namespace {

// The form of a login in the log-in's key; empty for a login that does not decipher, which
// matches no key.
String FormeCleLoginAuthentifiant(const TypeLoginChiffre& ALogin) {
    try {
        return TChiffreurClientServeur::FormeCleLogin(ALogin);
    } catch (const Exception&) {
        return {};
    }
}

// Whether a person of the table other than those holding ANumero logs in with a login of the
// same form (AForme) in the log-in's key.
template <class TTable>
bool FormeCleLoginPriseAuthentifiant(TTable* APersonnes, TXiAuthentifiant* ALogins, uint32_t ANumero,
                                     const String& AForme) {
    if (!APersonnes) return false;
    std::vector<uint32_t> numeros;
    APersonnes->TousLesNumeros(numeros);
    for (uint32_t n : numeros) {
        const auto* personne = APersonnes->GetArticle(n, 0);
        const uint32_t login = personne ? personne->Contenu().NumeroAuthentifiant : 0;
        if (login == 0 || login == ANumero) continue;
        const auto* autre = ALogins->GetArticle(login, 0);
        if (autre && FormeCleLoginAuthentifiant(autre->Contenu().Login) == AForme) return true;
    }
    return false;
}

} // namespace

// The log-in of a teacher or a staff member tries the login of every person of their kind with
// a key that reads it without case or accents and every character outside 7-bit ASCII as one
// same sign: two of them whose logins read the same there both stay unknown (two persons match).
// The index of logins reads every letter and lets such a login through, so it is refused here.
// A change that keeps the login's form (a password, a case) is let through, even where a base
// already holds such a pair.
void TServiceAuthentifiant::VerifierLoginDistinct(uint32_t ANumero, const TypeLoginChiffre& ALogin) {
    TypeAuthentifiant stocke;
    Table()->LireArticle(ANumero, stocke);
    if (stocke.GenreAuthentifiant != GAut_Brivel) return;
    const String forme = FormeCleLoginAuthentifiant(ALogin);
    if (forme.empty() || forme == FormeCleLoginAuthentifiant(stocke.Login)) return;
    TBaseXiBrv* b = Base();
    const bool pris =
        (!b->XiProfesseur()->NumerosProfesseursDeLAuthentifiant(ANumero).empty() &&
         FormeCleLoginPriseAuthentifiant(b->XiProfesseur(), Table(), ANumero, forme)) ||
        (!b->XiPersonnel()->NumerosPersonnelsDeLAuthentifiant(ANumero).empty() &&
         FormeCleLoginPriseAuthentifiant(b->XiPersonnel(), Table(), ANumero, forme));
    if (pris) throw Exception(services_utilisateurs_messages::SLoginIndistinct);
}

void TServiceAuthentifiant::Modifier(uint32_t ANumeroAuthentifiant, const TypeAuthentifiant& AAuthentifiant,
                                     bool AActualiserDate) {
    TypeAuthentifiant stocke;
    Table()->LireArticle(ANumeroAuthentifiant, stocke);
    VerifierLoginDistinct(ANumeroAuthentifiant, AAuthentifiant.Login);
    TypeAuthentifiant copie = AAuthentifiant;
    copie.Ident = stocke.Ident;
    if (AActualiserDate) copie.DateModifMDP = Now();
    Table()->ModifierArticle(ANumeroAuthentifiant, copie);
}

void TServiceAuthentifiant::ModifierChamp(uint32_t ANumero,
                                          const std::function<void(TypeAuthentifiant&)>& AChangement) {
    VerifierModificationAutorisee(Table(), ANumero);
    TypeAuthentifiant a;
    Table()->LireArticle(ANumero, a);
    AChangement(a);
    Table()->ModifierArticle(ANumero, a);
}

void TServiceAuthentifiant::ModifierLoginEnHexa(uint32_t ANumeroAuthentifiant, const String& ALogin) {
    TypeLoginChiffre login;
    login.DeChaineHexa(ALogin);
    VerifierModificationAutorisee(Table(), ANumeroAuthentifiant);
    VerifierLoginDistinct(ANumeroAuthentifiant, login);
    ModifierChamp(ANumeroAuthentifiant, [&](TypeAuthentifiant& a) { a.Login = login; });
}

void TServiceAuthentifiant::ModifierMotDePasseEnHexa(uint32_t ANumeroAuthentifiant, const String& AMotDePasse) {
    TypeMotDePasseChiffre motDePasse;
    motDePasse.DeChaineHexa(AMotDePasse);
    ModifierChamp(ANumeroAuthentifiant, [&](TypeAuthentifiant& a) {
        a.MotDePasse = motDePasse;
        a.MD5MotDePasse = TypeEmpreinteMD5{};
        a.DateModifMDP = Now();
    });
}

void TServiceAuthentifiant::ModifierMasquerMotDePasse(uint32_t ANumeroAuthentifiant, bool AMasquerMotDePasse) {
    ModifierChamp(ANumeroAuthentifiant, [&](TypeAuthentifiant& a) { a.MasquerMDP = AMasquerMotDePasse; });
}

void TServiceAuthentifiant::ModifierDateModifMDP(uint32_t ANumeroAuthentifiant, const TDateTime& ADate) {
    ModifierChamp(ANumeroAuthentifiant, [&](TypeAuthentifiant& a) { a.DateModifMDP = ADate; });
}

void TServiceAuthentifiant::FaireSurChangement(uint32_t AOldNumeroAuthentifiant, uint32_t ANewNumeroAuthentifiant) {
    if (AOldNumeroAuthentifiant == ANewNumeroAuthentifiant) return;
    if (Table()->Existe(ANewNumeroAuthentifiant) && Table()->NombreReferences(ANewNumeroAuthentifiant) > 0)
        LeverModificationImpossible(Table());
    if (Table()->Existe(AOldNumeroAuthentifiant)) {
        ComPtr<IServiceAuthentifiant> logins;
        GetServiceAuthentifiant(GetListeProxiesServices(), logins);
        logins->Supprimer(AOldNumeroAuthentifiant);
    }
}

namespace {

// One kind of person holding login references: how to find its people by a reference of a
// genre, and the service that gives one of them a fresh login.
struct TPersonnesAuthentifiant {
    std::vector<TypeGenreAuthentifiant> Genres;
    std::function<std::vector<uint32_t>(uint32_t, TypeGenreAuthentifiant)> Personnes;
    void (*Affecter)(IListeServicesInvocables*, uint32_t, TypeGenreAuthentifiant);
};

// A fresh login of the genre for the person, through the service of its kind.
template <class I>
void AffecterAuthentifiantInitial(IListeServicesInvocables* AListe, uint32_t APersonne, TypeGenreAuthentifiant AGenre) {
    ComPtr<I> service;
    GetServiceDeListe(AListe, service);
    service->AffecterAuthentifiantInitialDeGenre(APersonne, AGenre);
}

} // namespace

void TServiceAuthentifiant::ReaffecterPersonnes(uint32_t ANumero) {
    TBaseXiBrv* b = Base();
    IListeServicesInvocables* liste = GetListeProxiesServices();
    const std::vector<TypeGenreAuthentifiant> trois = {GAut_Brivel, GAut_ENT, GAut_CAS};
    const TPersonnesAuthentifiant sortes[] = {
        {trois,
         [&](uint32_t n, TypeGenreAuthentifiant g) {
             TXiResponsable* t = b->XiResponsable();
             return g == GAut_Brivel ? t->NumerosResponsablesDeLAuthentifiant(n)
                    : g == GAut_ENT  ? t->NumerosResponsablesDeLAuthentifiantENT(n)
                                     : t->NumerosResponsablesDeLAuthentifiantCAS(n);
         },
         &AffecterAuthentifiantInitial<IServiceResponsable>},
        {{GAut_Brivel, GAut_ENT, GAut_CAS, GAut_Kelvora},
         [&](uint32_t n, TypeGenreAuthentifiant g) {
             TXiProfesseur* t = b->XiProfesseur();
             switch (g) {
             case GAut_Brivel: return t->NumerosProfesseursDeLAuthentifiant(n);
             case GAut_ENT: return t->NumerosProfesseursDeLAuthentifiantENT(n);
             case GAut_CAS: return t->NumerosProfesseursDeLAuthentifiantCAS(n);
             case GAut_Kelvora: return t->NumerosProfesseursDeLAuthentifiantKelvora(n);
             }
             return std::vector<uint32_t>();
         },
         &AffecterAuthentifiantInitial<IServiceProfesseur>},
        {trois,
         [&](uint32_t n, TypeGenreAuthentifiant g) {
             TXiPersonnel* t = b->XiPersonnel();
             return g == GAut_Brivel ? t->NumerosPersonnelsDeLAuthentifiant(n)
                    : g == GAut_ENT  ? t->NumerosPersonnelsDeLAuthentifiantENT(n)
                                     : t->NumerosPersonnelsDeLAuthentifiantCAS(n);
         },
         &AffecterAuthentifiantInitial<IServicePersonnel>},
        {trois,
         [&](uint32_t n, TypeGenreAuthentifiant g) {
             TXiEleve* t = b->XiEleve();
             return g == GAut_Brivel ? t->NumerosElevesDeLAuthentifiant(n)
                    : g == GAut_ENT  ? t->NumerosElevesDeLAuthentifiantENT(n)
                                     : t->NumerosElevesDeLAuthentifiantCAS(n);
         },
         &AffecterAuthentifiantInitial<IServiceEleve>},
        {trois,
         [&](uint32_t n, TypeGenreAuthentifiant g) {
             TXiInspecteurPedagogique* t = b->XiInspecteurPedagogique();
             return g == GAut_Brivel ? t->NumerosInspecteursDeLAuthentifiant(n)
                    : g == GAut_ENT  ? t->NumerosInspecteursDeLAuthentifiantENT(n)
                                     : t->NumerosInspecteursDeLAuthentifiantCAS(n);
         },
         &AffecterAuthentifiantInitial<IServiceInspecteurPedagogique>},
        {trois,
         [&](uint32_t n, TypeGenreAuthentifiant g) {
             TXiMaitreDeStage* t = b->XiMaitreDeStage();
             return g == GAut_Brivel ? t->MaitresDeStageDeLAuthentifiant(n)
                    : g == GAut_ENT  ? t->MaitresDeStageDeLAuthentifiantENT(n)
                                     : t->MaitresDeStageDeLAuthentifiantCAS(n);
         },
         &AffecterAuthentifiantInitial<IServiceMaitreDeStage>},
    };
    for (const TPersonnesAuthentifiant& sorte : sortes)
        for (TypeGenreAuthentifiant genre : sorte.Genres) {
            const std::vector<uint32_t> personnes = sorte.Personnes(ANumero, genre);
            if (!personnes.empty()) sorte.Affecter(liste, personnes.front(), genre);
        }
}

void TServiceAuthentifiant::Supprimer(uint32_t ANumeroAuthentifiant) {
    VerifierSuppressionAutorisee(Table(), ANumeroAuthentifiant);
    EnTransaction([&] {
        ReaffecterPersonnes(ANumeroAuthentifiant);
        Table()->Supprimer(ANumeroAuthentifiant);
    });
}

ComPtr<IResultat> TServiceAuthentifiant::SupprimerTableau(std::span<const uint32_t> ATableauAuthentifiant,
                                                          TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Table(), true, ATableauAuthentifiant, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { Supprimer(n); });
}
