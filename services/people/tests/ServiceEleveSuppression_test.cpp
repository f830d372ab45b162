// The pupil service's deletion with its dependants, guardians, delegates and photos over a real
// school base, the owners of the dependants stood in for by stand-ins that delete their rows:
// the history kept under a historical pupil (or the deletion refused whole when one of that
// identity exists), a dependant whose owner is not served refusing the deletion whole, the
// delegates kept by SupprimerTous, guardians detached or deleted, photos with and without a file
// store.

#include "data/settings/FluxSerialisable.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesEleves.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/assessment/ServicesConseils.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "declarations/studentlife/ServiceRencontre.h"
#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "foundation/rtl/Format.h"
#include "services/documents/ServiceBrv_FichierExterne.h"
#include "services/letters/ServiceCommunication.h"
#include "services/meetings/ServicesLiensRencontre.h"
#include "services/marks/ServiceNoteDEleve.h"
#include "services/people/tests/PersonnesEssai.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/meetings/TableBrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_Communication.h"
#include "tables/schoollife/TableBrv_Sanction.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// A stand-in's action that deletes the rows its array operation names (the first parameter).
template <class T>
std::function<void(TCadreAppel)> SupprimerLignes(T* ATable) {
    return [ATable](TCadreAppel c) {
        for (uint32_t n : *static_cast<const std::span<const uint32_t>*>(c[1])) ATable->Supprimer(n);
    };
}
template <class T>
std::function<void(TCadreAppel)> SupprimerLigne(T* ATable) {
    return [ATable](TCadreAppel c) { ATable->Supprimer(*static_cast<uint32_t*>(c[1])); };
}

class ServiceEleveSuppression : public ::testing::Test {
protected:
    void SetUp() override {
        Historique = B.RecenserHistorique();
        TBaseXiBrvEssai* b = B.Base();
        Absences.Actions[IServiceAbsenceEleve::kNumero_SupprimerTableau] = SupprimerLignes(b->XiAbsenceEleve());
        Rencontres.Actions[IServiceRencontre::kNumero_Supprimer] = [b](TCadreAppel c) {
            const uint32_t r = *static_cast<uint32_t*>(c[1]);
            for (uint32_t l : b->XiRelationRencontreResponsable()->NumerosRelationsDeLaRencontre(r))
                b->XiRelationRencontreResponsable()->Supprimer(l);
            b->XiRencontre()->Supprimer(r);
        };
        Convocations.Actions[IServiceConvocationConseil::kNumero_SupprimerTableau] = SupprimerLignes(b->XiConvocationConseil());
    }
    uint32_t Creer(const String& ANom, const String& APrenom = u"Léa") {
        uint32_t n = 0;
        Eleves->Creer(ANom, APrenom, TDateTime(40000), n);
        return n;
    }
    uint32_t Historiser(uint32_t AEleve, uint32_t AAnnee) {
        TypeHistorique h{};
        B.Base()->XiHistorique()->RemplirArticleDefaut(h);
        h.Annee = AAnnee;
        h.GenreEleveHistorique = EH_Eleve;
        h.NumeroEleve = AEleve;
        return B.Base()->XiHistorique()->CreerArticle(h);
    }
    uint32_t Absence(uint32_t AEleve) {
        TypeAbsenceEleve a{};
        B.Base()->XiAbsenceEleve()->RemplirArticleDefaut(a);
        a.NumeroEleve = AEleve;
        a.PlaceDebut = 10;
        a.PlaceFin = 12;
        return B.Base()->XiAbsenceEleve()->CreerArticle(a);
    }
    uint32_t Responsable(const String& ANom) {
        TypeResponsable r{};
        B.Base()->XiResponsable()->RemplirArticleDefaut(r);
        r.Nom = ANom;
        r.Ident = B.Base()->XiResponsable()->ProchainIdent();
        return B.Base()->XiResponsable()->CreerArticleSansControle(r);
    }
    uint32_t Lier(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang) {
        TypeRelationEleveResponsable r{};
        B.Base()->XiRelationEleveResponsable()->RemplirArticleDefaut(r);
        r.NumeroEleve = AEleve;
        r.NumeroResponsable = AResponsable;
        r.ResponsableLegal = ARang;
        r.Ident = B.Base()->XiRelationEleveResponsable()->ProchainIdent();
        return B.Base()->XiRelationEleveResponsable()->CreerArticleSansControle(r);
    }
    uint32_t Rencontre(uint32_t AEleve, std::initializer_list<uint32_t> AResponsables) {
        TypeRencontre r{};
        B.Base()->XiRencontre()->RemplirArticleDefaut(r);
        r.NumeroEleve = AEleve;
        r.Ident = B.Base()->XiRencontre()->ProchainIdent();
        const uint32_t n = B.Base()->XiRencontre()->CreerArticleSansControle(r);
        for (uint32_t g : AResponsables) {
            TypeRelationRencontreResponsable l{};
            l.NumeroRencontre = n;
            l.NumeroResponsable = g;
            l.Ident = B.Base()->XiRelationRencontreResponsable()->ProchainIdent();
            B.Base()->XiRelationRencontreResponsable()->CreerArticleSansControle(l);
        }
        return n;
    }

    TBasePersonnesEssai B;
    ComPtr<IServiceEleve> Eleves = B.Service<IServiceEleve>();
    TServiceHistorique* Historique = nullptr;
    TRemplacantEssai& Absences = B.Remplacer<IServiceAbsenceEleve>();
    TRemplacantEssai& Rencontres = B.Remplacer<IServiceRencontre>();
    TRemplacantEssai& Convocations = B.Remplacer<IServiceConvocationConseil>();
};

} // namespace

// A deleted pupil leaves nothing of its own; its history goes to a historical pupil of its
// identity, made only when there is history.
TEST_F(ServiceEleveSuppression, ADeletionTakesTheDependantsLoginsAddressAndKeepsTheHistory) {
    const uint32_t sans = Creer(u"Martin"), avec = Creer(u"Durand");
    Eleves->ModifierCodePostal(avec, u"97400");
    Eleves->ModifierNumeroNational(avec, u"1234567890A");
    const TypeEleve e = B.Eleve(avec);
    const uint32_t h1 = Historiser(avec, 2020), h2 = Historiser(avec, 2021), absence = Absence(avec);
    TXiEleveHistorique* anciens = B.Base()->XiEleveHistorique();
    const size_t logins0 = B.Base()->XiAuthentifiant()->NombreArticles();

    Eleves->Supprimer(sans, false);
    EXPECT_EQ(anciens->NombreArticles(), 0u) << "no history, no historical pupil";
    EXPECT_EQ(B.Base()->XiAuthentifiant()->NombreArticles(), logins0 - 2);

    Eleves->Supprimer(avec, false);
    EXPECT_FALSE(B.Eleves()->Existe(avec));
    EXPECT_FALSE(B.Base()->XiAbsenceEleve()->Existe(absence));
    EXPECT_EQ(Absences.Nombre(IServiceAbsenceEleve::kNumero_SupprimerTableau), 1u) << "one array call";
    EXPECT_FALSE(B.Base()->XiCoordonnees()->Existe(e.NumeroCoordonnees));
    EXPECT_EQ(B.Base()->XiAuthentifiant()->NombreArticles(), logins0 - 4);
    const uint32_t ancien = anciens->ChercherParIdentite(u"Durand", u"Léa", TDateTime(40000));
    ASSERT_NE(ancien, 0u);
    TypeEleveHistorique a;
    anciens->LireArticle(ancien, a);
    EXPECT_EQ(a.NumeroNational, u"1234567890A");
    for (uint32_t h : {h1, h2}) {
        TypeHistorique entree;
        B.Base()->XiHistorique()->LireArticle(h, entree);
        EXPECT_EQ(entree.GenreEleveHistorique, EH_EleveHistorique);
        EXPECT_EQ(entree.NumeroEleve, ancien);
    }
}

// Refusals roll the deletion back whole: an unknown pupil, a historical pupil of the same
// identity already there.
TEST_F(ServiceEleveSuppression, ARefusedDeletionChangesNothing) {
    const uint32_t a = Creer(u"Martin");
    Historiser(a, 2020);
    Absence(a);
    uint32_t ancien = 0;
    B.Service<IServiceEleveHistorique>()->Creer(u"Martin", u"Léa", TDateTime(40000), u"", ancien);
    const size_t eleves0 = B.Eleves()->NombreArticles(), logins0 = B.Base()->XiAuthentifiant()->NombreArticles(),
                 absences0 = B.Base()->XiAbsenceEleve()->NombreArticles();
    try {
        Eleves->Supprimer(a, false);
        ADD_FAILURE() << "a historical pupil of that identity exists";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Cet article existe déjà");
    }
    EXPECT_THROW(Eleves->Supprimer(999999, false), Exception);
    EXPECT_EQ(B.Eleves()->NombreArticles(), eleves0);
    EXPECT_EQ(B.Base()->XiAuthentifiant()->NombreArticles(), logins0);
    EXPECT_EQ(B.Base()->XiAbsenceEleve()->NombreArticles(), absences0);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// The pupil's marks go through the marks' service, each one updating its exam.
TEST_F(ServiceEleveSuppression, MarksGoThroughTheirServiceUpdatingTheirExam) {
    TServiceInvocable::Creer<TServiceNoteDEleve>(B.Liste.get(), B.Base());
    TRemplacantEssai& devoirs = B.Remplacer<IServiceDevoir>();
    const uint32_t e = Creer(u"Durand"), autre = Creer(u"Martin");
    auto noter = [&](uint32_t AEleve, uint32_t ADevoir) {
        TypeNoteDEleve note{};
        B.Base()->XiNoteDEleve()->RemplirArticleDefaut(note);
        note.NumeroEleve = AEleve;
        note.NumeroDevoir = ADevoir;
        note.Ident = B.Base()->XiNoteDEleve()->ProchainIdent();
        return B.Base()->XiNoteDEleve()->CreerArticleSansControle(note);
    };
    const uint32_t n1 = noter(e, 1), n2 = noter(e, 2), gardee = noter(autre, 1);
    Eleves->Supprimer(e, false);
    EXPECT_FALSE(B.Eleves()->Existe(e));
    EXPECT_FALSE(B.Base()->XiNoteDEleve()->Existe(n1));
    EXPECT_FALSE(B.Base()->XiNoteDEleve()->Existe(n2));
    EXPECT_TRUE(B.Base()->XiNoteDEleve()->Existe(gardee));
    EXPECT_EQ(devoirs.Nombre(IServiceDevoir::kNumero_CalculerMoyenneEtEcartType), 2u);
}

// A sanction on the pupil, whose owner this base does not serve: the refusal names the owner's
// declared interface.
TEST_F(ServiceEleveSuppression, ARefusalNamesTheUnservedOwnersInterface) {
    struct Cas {
        const char16_t* Nom;
        std::function<void(uint32_t)> Ecrire;
        const char16_t* Message;
    };
    const Cas cas[] = {
        {u"Martin", [&](uint32_t e) {
             TypeSanction s{};
             B.Base()->XiSanction()->RemplirArticleDefaut(s);
             s.NumeroEleve = e;
             s.Ident = B.Base()->XiSanction()->ProchainIdent();
             B.Base()->XiSanction()->CreerArticleSansControle(s);
         },
         u"Service non recensé {7B2CB31D-45C6-4BF5-8157-2CD90FF5E1CE}"},
    };
    for (const Cas& c : cas) {
        const uint32_t e = Creer(c.Nom);
        c.Ecrire(e);
        try {
            Eleves->Supprimer(e, false);
            ADD_FAILURE() << "a refusal expected";
        } catch (const Exception& x) {
            EXPECT_EQ(x.Message(), c.Message);
        }
        EXPECT_TRUE(B.Eleves()->Existe(e));
    }
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// The pupil's communications go through their own service.
TEST_F(ServiceEleveSuppression, APupilsCommunicationsGoThroughTheirService) {
    TServiceInvocable::Creer<TServiceCommunication>(B.Liste.get(), B.Base());
    const uint32_t e = Creer(u"Durand");
    TXiCommunication* t = B.Base()->XiCommunication();
    TypeCommunication c{};
    t->RemplirArticleDefaut(c);
    c.NumeroEleve = e;
    uint32_t communication = 0;
    B.Service<IServiceCommunication>()->Creer(c, communication);
    Eleves->Supprimer(e, false);
    EXPECT_FALSE(B.Eleves()->Existe(e));
    EXPECT_FALSE(t->Existe(communication));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// The array deletion: the elements after a failed one are done when asked to continue, and the
// failed one is the result's only failure; asked to cancel, it raises at the failure and the
// element after it is not attempted.
TEST_F(ServiceEleveSuppression, TheArrayDeletionContinuesOrStopsAtAFailedPupil) {
    const uint32_t a = Creer(u"Martin"), b = Creer(u"Durand"), c = Creer(u"Petit"), e = Creer(u"Leroy");
    TypeNoteDEleve note{};
    B.Base()->XiNoteDEleve()->RemplirArticleDefaut(note);
    note.NumeroEleve = b; // marks are not served here: b's deletion fails
    note.Ident = B.Base()->XiNoteDEleve()->ProchainIdent();
    B.Base()->XiNoteDEleve()->CreerArticleSansControle(note);
    ComPtr<IResultat> r = Eleves->SupprimerTableau(std::vector<uint32_t>{a, b, c}, false, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    std::vector<uint32_t> echecs;
    Supports<IResultatOperationTableau>(r)->NumerosEnErreur(echecs);
    EXPECT_EQ(echecs, std::vector<uint32_t>{b});
    EXPECT_FALSE(B.Eleves()->Existe(a));
    EXPECT_TRUE(B.Eleves()->Existe(b));
    EXPECT_FALSE(B.Eleves()->Existe(c));
    EXPECT_THROW(Eleves->SupprimerTableau(std::vector<uint32_t>{b, e}, false, OOT_AnnulerSiErreur), EResultat);
    EXPECT_TRUE(B.Eleves()->Existe(b));
    EXPECT_TRUE(B.Eleves()->Existe(e)) << "not attempted";
}

TEST_F(ServiceEleveSuppression, DeletingEveryPupilKeepsTheDelegatesWhenAsked) {
    const uint32_t d1 = Creer(u"Martin"), d2 = Creer(u"Durand"), e = Creer(u"Petit");
    Eleves->ModifierEstDelegue(d1, true);
    Eleves->ModifierEstDelegue(d2, true);
    const uint32_t absence = Absence(d1);
    Eleves->SupprimerTous(false, true, OOT_AnnulerSiErreur);
    EXPECT_TRUE(B.Eleves()->Existe(d1));
    EXPECT_TRUE(B.Eleves()->Existe(d2));
    EXPECT_FALSE(B.Eleves()->Existe(e));
    EXPECT_FALSE(B.Base()->XiAbsenceEleve()->Existe(absence)) << "a kept delegate's absences go";
    EXPECT_TRUE(B.Base()->XiAuthentifiant()->Existe(B.Eleve(d1).NumeroAuthentifiant)) << "its logins stay";
    Eleves->SupprimerTous(false, false, OOT_AnnulerSiErreur);
    EXPECT_EQ(B.Eleves()->NombreArticles(), 0u);
}

// A base whose only pupils are delegates, all kept: their absences go, and of their memberships
// only the class parts' (through the memberships' service); the classes' stay, and an imported
// pupil no pupil is matched with is left alone.
TEST_F(ServiceEleveSuppression, DeletingEveryPupilOfABaseOfDelegatesPurgesThemOutOfTheirClassParts) {
    TBaseXiBrvEssai* b = B.Base();
    TRemplacantEssai& ressources = B.Remplacer<IServiceGestionRessourcesDeleve>();
    TXiRelationRessourceEleve* liens = b->XiRelationRessourceEleve();
    ressources.Actions[IServiceGestionRessourcesDeleve::kNumero_EnleverLEleveDeLaPartieEntreLesDates] = [&](TCadreAppel c) {
        const uint32_t eleve = *static_cast<uint32_t*>(c[1]), partie = *static_cast<uint32_t*>(c[2]);
        for (uint32_t l : liens->NumerosRelationsDeLEleveSurPeriode(eleve, PartieDivision, TDateTime(0), TDateTime(DateFinOuverte))) {
            TypeRelationRessourceEleve r;
            liens->LireArticle(l, r);
            if (r.NumeroRessource == partie) liens->Supprimer(l);
        }
    };
    const uint32_t d1 = Creer(u"Martin"), d2 = Creer(u"Durand");
    Eleves->ModifierEstDelegue(d1, true);
    Eleves->ModifierEstDelegue(d2, true);
    TypeClasse c{};
    b->XiClasse()->RemplirArticleDefaut(c);
    c.Nom = u"6A";
    c.Ident = b->XiClasse()->ProchainIdent();
    const uint32_t classe = b->XiClasse()->CreerArticleSansControle(c);
    TypePartition t{};
    b->XiPartition()->RemplirArticleDefaut(t);
    t.Nom = u"Groupes";
    t.NumeroClasse = classe;
    t.Ident = b->XiPartition()->ProchainIdent();
    TypePartieDeClasse x{};
    b->XiPartieDeClasse()->RemplirArticleDefaut(x);
    x.Nom = u"G1";
    x.NumeroClasse = classe;
    x.NumeroPartition = b->XiPartition()->CreerArticleSansControle(t);
    x.Ident = b->XiPartieDeClasse()->ProchainIdent();
    const uint32_t partie = b->XiPartieDeClasse()->CreerArticleSansControle(x);
    uint32_t dansLaClasse = 0;
    for (auto [genre, ressource] : {std::pair{Classe, classe}, std::pair{PartieDivision, partie}}) {
        TypeRelationRessourceEleve l{liens->ProchainIdent(), genre, ressource, d1, TDateTime(0), TDateTime(DateFinOuverte)};
        const uint32_t n = liens->CreerArticleSansControle(l);
        if (genre == Classe) dansLaClasse = n;
    }
    const uint32_t absence = Absence(d2);
    TypeEleveGEP importe{};
    b->XiEleveGEP()->RemplirArticleDefaut(importe);
    importe.Nom = u"Importé";
    b->XiEleveGEP()->CreerArticle(importe);

    Eleves->SupprimerTous(false, true, OOT_AnnulerSiErreur);
    EXPECT_EQ(B.Eleves()->NombreArticles(), 2u) << "no delegate deleted";
    EXPECT_FALSE(b->XiAbsenceEleve()->Existe(absence));
    EXPECT_TRUE(liens->Existe(dansLaClasse)) << "the class membership stays";
    EXPECT_EQ(liens->NombreArticles(), 1u) << "the class part's goes";
    EXPECT_EQ(ressources.Nombre(IServiceGestionRessourcesDeleve::kNumero_EnleverLEleveDeSesClassesEntreLesDates), 0u);
    EXPECT_EQ(b->XiEleveGEP()->NombreArticles(), 1u);
}

TEST_F(ServiceEleveSuppression, GuardiansAreDetachedOrDeletedWithTheirMeetings) {
    const uint32_t a = Creer(u"Martin"), b = Creer(u"Durand");
    const uint32_t partage = Responsable(u"Partagé"), isole = Responsable(u"Isolé"), autre = Responsable(u"Autre");
    Lier(a, partage, 1);
    Lier(b, partage, 1);
    Lier(a, isole, 2);
    const uint32_t nonLegal = Lier(a, autre, 0);
    Lier(b, autre, 0);
    const uint32_t seul = Rencontre(a, {partage}), deBAutre = Rencontre(b, {partage});
    TXiRelationEleveResponsable* relations = B.Base()->XiRelationEleveResponsable();

    Eleves->DetacherDeSonResponsableLegal(a, 3, true);
    EXPECT_EQ(relations->NombreArticles(), 5u) << "rank 3: nothing";
    Eleves->DetacherDuResponsable(a, autre, false);
    EXPECT_FALSE(relations->Existe(nonLegal));
    EXPECT_TRUE(B.Base()->XiRencontre()->Existe(seul)) << "a guardian who is not legal leaves the meetings";
    Eleves->DetacherDeSonResponsableLegal(a, 1, true);
    EXPECT_TRUE(B.Base()->XiResponsable()->Existe(partage)) << "shared: only the pupil's relation goes";
    EXPECT_FALSE(relations->ExisteRelation(a, partage));
    EXPECT_FALSE(B.Base()->XiRencontre()->Existe(seul)) << "its meeting with that guardian alone goes";
    EXPECT_TRUE(B.Base()->XiRencontre()->Existe(deBAutre));
    Eleves->DetacherDeSonResponsableLegal(a, 2, true);
    EXPECT_FALSE(B.Base()->XiResponsable()->Existe(isole)) << "isolated: the guardian goes";
}

TEST_F(ServiceEleveSuppression, AGuardianLeavesASharedMeetingThroughTheGuardianLinksService) {
    TServiceInvocable::Creer<TServiceRelationRencontreResponsable>(B.Liste.get(), B.Base());
    const uint32_t a = Creer(u"Martin");
    const uint32_t pere = Responsable(u"Père"), mere = Responsable(u"Mère");
    Lier(a, pere, 1);
    Lier(a, mere, 2);
    const uint32_t commune = Rencontre(a, {pere, mere});
    Eleves->DetacherDeSonResponsableLegal(a, 1, false);
    EXPECT_TRUE(B.Base()->XiRencontre()->Existe(commune));
    EXPECT_EQ(B.Base()->XiRelationRencontreResponsable()->ResponsablesDeLaRencontre(commune),
              std::vector<uint32_t>{mere});
    EXPECT_EQ(Rencontres.Nombre(IServiceRencontre::kNumero_Supprimer), 0u);
}

TEST_F(ServiceEleveSuppression, ADelegateLosesItsConvocationsAndTheLastOfAllDelegatesIsDeleted) {
    const uint32_t a = Creer(u"Martin"), b = Creer(u"Durand");
    Eleves->ChangerStatutDelegue(a, true, false, TDateTime(1.0));
    Eleves->ChangerStatutDelegue(b, true, false, TDateTime(1.0));
    TypeConvocationConseil c{};
    B.Base()->XiConvocationConseil()->RemplirArticleDefaut(c);
    c.GenreConvoque = GCC_Eleve;
    c.NumeroConvoque = a;
    c.Ident = B.Base()->XiConvocationConseil()->ProchainIdent();
    const uint32_t convocation = B.Base()->XiConvocationConseil()->CreerArticleSansControle(c);
    ASSERT_NE(convocation, 0u);
    ASSERT_FALSE(B.Base()->ParametresConfiguration()->Valeurs().GestionParEleves);
    // Every pupil is a delegate in a base not managed per pupil: the pupil goes.
    Eleves->ChangerStatutDelegue(b, false, false, TDateTime(1.0));
    EXPECT_FALSE(B.Eleves()->Existe(b));
    Creer(u"Petit");
    Eleves->ChangerStatutDelegue(a, false, false, TDateTime(1.0));
    EXPECT_FALSE(B.Eleve(a).EstDelegue);
    EXPECT_FALSE(B.Base()->XiConvocationConseil()->Existe(convocation));
}

// A delegate kept in its past councils (reference date 1.0: now) loses only the convocations to
// the councils of sessions not ended yet.
TEST_F(ServiceEleveSuppression, ADelegateKeptInItsPastCouncilsLosesOnlyTheComingConvocations) {
    TBaseXiBrvEssai* b = B.Base();
    const uint32_t a = Creer(u"Martin");
    Creer(u"Durand");
    Eleves->ChangerStatutDelegue(a, true, false, TDateTime(1.0));
    auto convocation = [&](const String& ASession, double AFin) {
        TypeSessionConseil s{};
        b->XiSessionConseil()->RemplirArticleDefaut(s);
        s.Libelle = ASession;
        s.DateDebut = TDateTime(AFin - 5);
        s.DateFin = TDateTime(AFin);
        s.Ident = b->XiSessionConseil()->ProchainIdent();
        TypeConseilDeClasse k{};
        b->XiConseilDeClasse()->RemplirArticleDefaut(k);
        k.NumeroSession = b->XiSessionConseil()->CreerArticleSansControle(s);
        k.Ident = b->XiConseilDeClasse()->ProchainIdent();
        k.NumeroCours = k.Ident; // one council per course
        TypeConvocationConseil c{};
        b->XiConvocationConseil()->RemplirArticleDefaut(c);
        c.NumeroConseil = b->XiConseilDeClasse()->CreerArticleSansControle(k);
        c.GenreConvoque = GCC_Eleve;
        c.NumeroConvoque = a;
        c.Ident = b->XiConvocationConseil()->ProchainIdent();
        return b->XiConvocationConseil()->CreerArticleSansControle(c);
    };
    const double maintenant = double(Now());
    const uint32_t passee = convocation(u"Passée", maintenant - 30), aVenir = convocation(u"À venir", maintenant + 30);
    Eleves->ChangerStatutDelegue(a, false, true, TDateTime(1.0));
    EXPECT_FALSE(B.Eleve(a).EstDelegue);
    EXPECT_TRUE(b->XiConvocationConseil()->Existe(passee));
    EXPECT_FALSE(b->XiConvocationConseil()->Existe(aVenir));
}

// A delegate leaving in the future stays one until then and loses at once the convocations to
// the councils after his exit; the one to a council before it stays.
TEST_F(ServiceEleveSuppression, ADelegateLeavingLaterKeepsItsStatusAndItsCouncilsBeforeTheExit) {
    TBaseXiBrvEssai* b = B.Base();
    const uint32_t a = Creer(u"Martin");
    Creer(u"Durand");
    Eleves->ChangerStatutDelegue(a, true, false, TDateTime(1.0));
    auto convocation = [&](const String& ASession, double AFin) {
        TypeSessionConseil s{};
        b->XiSessionConseil()->RemplirArticleDefaut(s);
        s.Libelle = ASession;
        s.DateDebut = TDateTime(AFin - 5);
        s.DateFin = TDateTime(AFin);
        s.Ident = b->XiSessionConseil()->ProchainIdent();
        TypeConseilDeClasse k{};
        b->XiConseilDeClasse()->RemplirArticleDefaut(k);
        k.NumeroSession = b->XiSessionConseil()->CreerArticleSansControle(s);
        k.Ident = b->XiConseilDeClasse()->ProchainIdent();
        k.NumeroCours = k.Ident; // not placed: held by the session's last day
        TypeConvocationConseil c{};
        b->XiConvocationConseil()->RemplirArticleDefaut(c);
        c.NumeroConseil = b->XiConseilDeClasse()->CreerArticleSansControle(k);
        c.GenreConvoque = GCC_Eleve;
        c.NumeroConvoque = a;
        c.Ident = b->XiConvocationConseil()->ProchainIdent();
        return b->XiConvocationConseil()->CreerArticleSansControle(c);
    };
    const double aujourdhui = double(Date());
    const uint32_t avant = convocation(u"Avant", aujourdhui + 10),
                   apres = convocation(u"Après", aujourdhui + 60),
                   apres2 = convocation(u"Après 2", aujourdhui + 90);
    Eleves->ModifierDateSortieEtablissement(a, TDateTime(aujourdhui + 30), false);
    EXPECT_TRUE(B.Eleve(a).EstDelegue);
    EXPECT_TRUE(b->XiConvocationConseil()->Existe(avant));
    EXPECT_FALSE(b->XiConvocationConseil()->Existe(apres));
    EXPECT_FALSE(b->XiConvocationConseil()->Existe(apres2));
    EXPECT_EQ(Convocations.Nombre(IServiceConvocationConseil::kNumero_SupprimerTableau), 1u) << "at once";
}

// Without the base's file store, a photo is not kept and none is read; the stream of many
// photos then holds only its count.
TEST_F(ServiceEleveSuppression, PhotosWithoutAFileStore) {
    const uint32_t a = Creer(u"Martin");
    TFluxSerialisable photo;
    const uint8_t octets[] = {0xFF, 0xD8, 0xFF};
    photo.Write(octets, 3);
    Eleves->AffecterPhoto(a, &photo);
    EXPECT_EQ(B.Eleve(a).NumeroFichierExternePhoto, 0u);
    ComPtr<IServicePhotoEleve> photos = B.Service<IServicePhotoEleve>();
    TFluxSerialisable* lue = reinterpret_cast<TFluxSerialisable*>(1);
    photos->LirePhotoEleve(a, lue);
    EXPECT_EQ(lue, nullptr);
    TFluxSerialisable* toutes = nullptr;
    photos->LireToutesPhotosEleves(TCardinalDynArray{a, a, 999999}, toutes);
    std::unique_ptr<TFluxSerialisable> garde(toutes);
    ASSERT_TRUE(toutes);
    EXPECT_EQ(toutes->Size(), 4);
    EXPECT_EQ(toutes->Position(), 4);
    const auto* m = static_cast<const uint8_t*>(toutes->Memory());
    EXPECT_EQ(std::vector<uint8_t>(m, m + 4), (std::vector<uint8_t>{0, 0, 0, 0}));
    Eleves->SupprimerPhoto(a); // nothing to delete: nothing changes
}

// With the base's file store, a photo is a file of genre 10 named after the pupil's ident in the
// folder "ELEVES", read back through the store; a new photo replaces the old file, and the
// pupil's deletion takes its file with it.
TEST_F(ServiceEleveSuppression, PhotosThroughAFileStore) {
    TXiFichierExterne* fichiers = B.Base()->XiFichierExterne();
    TRemplacantEssai& store = B.Remplacer<IServiceFichierExterne>();
    store.Actions[IServiceFichierExterne::kNumero_CreerFichier] = [fichiers](TCadreAppel c) {
        TypeFichierExterne f{};
        fichiers->RemplirArticleDefaut(f);
        f.CheminRelatif = *static_cast<String*>(c[1]);
        f.Genre = *static_cast<uint32_t*>(c[2]);
        f.Taille = (*static_cast<TFluxSerialisable**>(c[3]))->Size();
        *static_cast<uint32_t*>(c[4]) = fichiers->CreerArticle(f);
    };
    store.Actions[IServiceFichierExterne::kNumero_SupprimerFichier] = SupprimerLigne(fichiers);
    store.Actions[IServiceFichierExterne::kNumero_GetStreamFichier] = [fichiers](TCadreAppel c) {
        TypeFichierExterne f;
        fichiers->LireArticle(*static_cast<uint32_t*>(c[1]), f);
        auto* flux = new TFluxSerialisable;
        flux->SetSize(f.Taille);
        *static_cast<TFluxSerialisable**>(c[2]) = flux;
    };
    const uint32_t a = Creer(u"Martin");
    TFluxSerialisable photo;
    const uint8_t octets[] = {0xFF, 0xD8, 0xFF};
    photo.Write(octets, 3);

    Eleves->AffecterPhoto(a, &photo);
    TypeFichierExterne f;
    fichiers->LireArticle(B.Eleve(a).NumeroFichierExternePhoto, f);
    EXPECT_EQ(f.CheminRelatif, Format(u"ELEVES\\%u.jpg", B.Eleve(a).Ident));
    EXPECT_EQ(f.Genre, 10u);
    Eleves->AffecterPhoto(a, &photo);
    EXPECT_EQ(fichiers->NombreArticles(), 1u) << "the old photo's file goes";
    TFluxSerialisable* lue = nullptr;
    B.Service<IServicePhotoEleve>()->LirePhotoEleve(a, lue);
    std::unique_ptr<TFluxSerialisable> garde(lue);
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->Size(), 3);
    Eleves->Supprimer(a, true);
    EXPECT_EQ(fichiers->NombreArticles(), 0u);
}
