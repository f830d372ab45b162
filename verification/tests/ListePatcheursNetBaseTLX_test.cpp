// The patchers of a school base read by the server: older base files written by the test at a
// version, damaged through the tables (bypassing the services), then read back by the program.

#include "data/persistence/ListeNetBases.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "declarations/ServicesEnProcessus.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "server/miseenservice/LancementServeur.h"
#include "server/taches/tests/TachesEssai.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/common/ServicesBase.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableBrv_AlignementPrevisionnel.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_CoursPrevisionnel.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableBrv_SaisiePrecision.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "verification/ListePatcheursNetBaseTLX.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class TVersionPatcheurs : public TObjetInterfacable, public virtual IVersionApplication {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IVersionApplication)
public:
    TVersionPatcheurs() : TObjetInterfacable(false) {}
    void GetVersion(TypeVersion& AVersion) override { AVersion = Version; }
    TypeVersion Version;
};

// The labels of a result's children.
std::vector<String> Libelles(IResultat* AResultat) {
    std::vector<String> libelles;
    if (!AResultat) return libelles;
    IResultats enfants;
    AResultat->GetResultats(enfants);
    for (auto& enfant : enfants) {
        String s;
        enfant->GetLibelle(s);
        libelles.push_back(s);
    }
    return libelles;
}

// The child of that label, searched depth first; null when none.
IResultat* Enfant(IResultat* AResultat, const String& ALibelle) {
    if (!AResultat) return nullptr;
    IResultats enfants;
    AResultat->GetResultats(enfants);
    for (auto& enfant : enfants) {
        String s;
        enfant->GetLibelle(s);
        if (s == ALibelle) return enfant.get();
        if (IResultat* trouve = Enfant(enfant.get(), ALibelle)) return trouve;
    }
    return nullptr;
}

// What the list's own repairs reported on the read, in order.
std::vector<String> Corrections(IResultat* ALecture) {
    return Libelles(Enfant(Enfant(Enfant(ALecture, u"PATCHS CORRECTIFS"), u"------------------------------------"),
                           u"TListePatcheursNetBaseTLX"));
}

class ListePatcheursNetBaseTLX : public essaitaches::TachesEssai {
protected:
    void SetUp() override {
        TachesEssai::SetUp();
        TSingletonDictionnaireExtensions::AjouterExtension(IVersionApplication::IID, &Version);
        Liste = new TListeNetBases(&Instanciateur);
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, Liste.get());
        Nom = Dossier.Nom("ancienne.tlx");
    }
    void TearDown() override {
        if (TNetBase* net = Liste->GetNetBase(0)) net->Fermer(false);
        Liste->Vider();
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IVersionApplication::IID);
        Liste = nullptr;
        TachesEssai::TearDown();
    }

    // A new base written by a program of version AVersion, damaged by ADommages, saved and closed.
    template <class F>
    void EcrireBase(TypeVersion AVersion, F ADommages) {
        Version.Version = std::move(AVersion);
        TNetBase* net = Liste->CreerBase(0, nullptr);
        net->InitialiserBaseVide({}, false);
        net->CreerFichier(Nom, {2}, nullptr);
        ADommages(*dynamic_cast<TBaseXiBrv*>(net->BaseXi()));
        ComPtr<IResultat> resultat;
        net->Enregistrer(nullptr, resultat);
        net->Fermer(false);
    }
    // The base read back by a program of version AVersion; its read result.
    ComPtr<IResultat> LireBase(TypeVersion AVersion) {
        Version.Version = std::move(AVersion);
        TNetBase* net = Liste->GetNetBase(0);
        ComPtr<IResultat> resultat;
        net->LireBase(Nom, {2}, nullptr, resultat);
        return resultat;
    }
    TBaseXiBrv& Base() { return *dynamic_cast<TBaseXiBrv*>(Liste->GetNetBase(0)->BaseXi()); }

    // A simple course with both distribution modes given; its number.
    static uint32_t CreerCoursSimple(TBaseXiBrv& ABase, TypeModeRepartition AMode, TypeModeRepartition AModeReel) {
        TXiCours* cours = ABase.XiCours();
        TypeCours c;
        cours->RemplirArticleDefaut(c);
        c.Parente = CoursSimple;
        c.ModeRepartition = AMode;
        c.ModeRepartitionReel = AModeReel;
        c.Ident = cours->ProchainIdent();
        const uint32_t numero = cours->CreerArticleSansControle(c);
        c.NumeroCoursPere = numero;
        cours->ModifierArticleSansControle(numero, c);
        return numero;
    }
    // A cancellation of the course for the absence of a room that the course does not use: no
    // longer a cause.
    static uint32_t CreerAnnulationSansCause(TBaseXiBrv& ABase, uint32_t ACours) {
        TypeSalle salle{};
        ABase.XiSalle()->RemplirArticleDefaut(salle);
        salle.Nom = u"S1";
        salle.Ident = ABase.XiSalle()->ProchainIdent();
        TypeMotifAbsenceRessource motif{};
        ABase.XiMotifAbsenceRessource()->RemplirArticleDefaut(motif);
        motif.Ident = ABase.XiMotifAbsenceRessource()->ProchainIdent();
        motif.Libelle = u"Travaux";
        TypeAbsenceRessource absence{};
        ABase.XiAbsenceRessource()->RemplirArticleDefaut(absence);
        absence.Ident = ABase.XiAbsenceRessource()->ProchainIdent();
        absence.NumeroMotif = ABase.XiMotifAbsenceRessource()->CreerArticleSansControle(motif);
        absence.GenreRessource = Salle;
        absence.NumeroRessource = ABase.XiSalle()->CreerArticleSansControle(salle);
        absence.PlaceFin = 10;
        TXiAnnulationCours* annulations = ABase.XiAnnulationCours();
        TypeAnnulationCours a{};
        annulations->RemplirArticleDefaut(a);
        a.Ident = annulations->ProchainIdent();
        a.NumeroCours = ACours;
        a.GenreCauseAnnulation = cacAbsence;
        a.NumeroCauseAnnulation = ABase.XiAbsenceRessource()->CreerArticleSansControle(absence);
        a.DomaineAnnulation.AjouterSemaine(2);
        return annulations->CreerArticleSansControle(a);
    }
    static void RemplirAlternanceVide(TBaseXiBrv& ABase) {
        TXiAlternance* alternances = ABase.XiAlternance();
        const uint32_t vide = alternances->NumeroAlternancePredefinie(OCA_Vide);
        TypeAlternance a;
        alternances->LireArticle(vide, a);
        a.DomaineAlternance.AjouterSemaine(3);
        alternances->ModifierArticleSansControle(vide, a);
    }

    TVersionPatcheurs Version;
    TGestionnaireInvocateursMultiples Evenements;
    TInstanciateurBaseServeur Instanciateur{&Evenements, nullptr, nullptr};
    ComPtr<TListeNetBases> Liste;
    TDossierBrvEssai Dossier;
    String Nom;
};

struct TCasVersion {
    const char* Cas;
    TypeVersion Fichier;
    TypeVersion Programme;
    std::vector<String> Corrections;
};

} // namespace

// The rows a base's version calls for: those without versions always, those below the program's
// version when the file is older, the bounded ones below their maximum.
TEST_F(ListePatcheursNetBaseTLX, TheRowsThatRunFollowTheVersionOfTheFileAndOfTheProgram) {
    const String modeIncorrect = u"Mode répartition incorrect sur cours simple 1";
    const TCasVersion cas[] = {
        {"22.0.1.9 by 22.0.1.11",
         {22, 0, 1, 9},
         {22, 0, 1, 11},
         // The cancellations' check of the bases before 22.0.1.10 too.
         {u"Domaine non vide dans AlternanceVide", modeIncorrect,
          u"NumeroAnnulation a probleme de validite numéro 1\r\nSuppression article effectuée"}},
        {"22.0.1.10 by 22.0.1.11", {22, 0, 1, 10}, {22, 0, 1, 11}, {u"Domaine non vide dans AlternanceVide", modeIncorrect}},
        {"22.0.1.10 by 22.0.1.10", {22, 0, 1, 10}, {22, 0, 1, 10}, {modeIncorrect}},
        {"22.0.1.11 by 22.0.1.10", {22, 0, 1, 11}, {22, 0, 1, 10}, {modeIncorrect}},
    };
    for (const TCasVersion& c : cas) {
        uint32_t cours = 0;
        uint32_t annulation = 0;
        EcrireBase(c.Fichier, [&](TBaseXiBrv& ABase) {
            RemplirAlternanceVide(ABase);
            cours = CreerCoursSimple(ABase, TypeModeRepartition::Aucun, TypeModeRepartition::Alterne);
            annulation = CreerAnnulationSansCause(ABase, cours);
        });
        ComPtr<IResultat> lecture = LireBase(c.Programme);
        EXPECT_EQ(Corrections(lecture.get()), c.Corrections) << c.Cas;
        // The course's modes are repaired on every read, reported once.
        TypeCours repare;
        Base().XiCours()->LireArticle(cours, repare);
        EXPECT_EQ(repare.ModeRepartition, TypeModeRepartition::Aucun) << c.Cas;
        EXPECT_EQ(repare.ModeRepartitionReel, TypeModeRepartition::Aucun) << c.Cas;
        EXPECT_EQ(Base().XiAnnulationCours()->Existe(annulation), (c.Fichier >= TypeVersion{22, 0, 1, 10})) << c.Cas;
        Liste->GetNetBase(0)->Fermer(false);
    }
}

// A base read without damage reports nothing under the patchers' heading.
TEST_F(ListePatcheursNetBaseTLX, ACleanBaseOfTheProgramsVersionGetsNoReport) {
    EcrireBase({22, 0, 1, 11}, [](TBaseXiBrv&) {});
    ComPtr<IResultat> lecture = LireBase({22, 0, 1, 11});
    EXPECT_EQ(Enfant(lecture.get(), u"PATCHS CORRECTIFS"), nullptr);
}

// Near the end of the ident counter (2^32 - 101 and above) the courses are renumbered 1 to N in
// their former order; one short of it, nothing moves.
TEST_F(ListePatcheursNetBaseTLX, AnIdentCounterNearItsEndRenumbersTheIdentsInTheirOrder) {
    for (uint32_t compteur : {4294967194u, 4294967195u}) {
        // Told apart by a marker the read keeps: the read may give them other numbers.
        const std::vector<uint32_t> idents = {4294967000u, 70u, 4294967100u};
        EcrireBase({22, 0, 1, 11}, [&](TBaseXiBrv& ABase) {
            TXiCours* cours = ABase.XiCours();
            for (size_t i = 0; i < idents.size(); ++i) {
                cours->SetCompteurIdent(idents[i] - 1);
                const uint32_t numero = CreerCoursSimple(ABase, TypeModeRepartition::Aucun, TypeModeRepartition::Aucun);
                TypeCours c;
                cours->LireArticle(numero, c);
                c.IdentifiantCours = uint32_t(i + 1);
                cours->ModifierArticleSansControle(numero, c);
            }
            cours->SetCompteurIdent(compteur);
        });
        LireBase({22, 0, 1, 11});
        TXiCours* cours = Base().XiCours();
        const bool renumerote = compteur >= TListePatcheursNetBaseTLX::SeuilCompteurIdents;
        const std::vector<uint32_t> attendus = renumerote ? std::vector<uint32_t>{2, 1, 3} : idents;
        std::vector<uint32_t> lus(idents.size());
        for (uint32_t numero : cours->TousLesNumeros()) {
            TypeCours c;
            cours->LireArticle(numero, c);
            if (c.IdentifiantCours >= 1 && c.IdentifiantCours <= lus.size()) lus[c.IdentifiantCours - 1] = c.Ident;
        }
        EXPECT_EQ(lus, attendus) << compteur;
        EXPECT_EQ(cours->CompteurIdent(), renumerote ? 4u : compteur);
        Liste->GetNetBase(0)->Fermer(false);
    }
}

// The idents renumbered on a read are those the journal's later commands name: a course deleted
// once the base is in service is the one gone when the base is read again, the others kept.
TEST_F(ListePatcheursNetBaseTLX, ACourseDeletedAfterARenumberingStaysDeletedOnTheNextRead) {
    const std::vector<uint32_t> idents = {4294967000u, 70u, 4294967100u};
    EcrireBase({22, 0, 1, 11}, [&](TBaseXiBrv& ABase) {
        TXiCours* cours = ABase.XiCours();
        for (size_t i = 0; i < idents.size(); ++i) {
            cours->SetCompteurIdent(idents[i] - 1);
            const uint32_t numero = CreerCoursSimple(ABase, TypeModeRepartition::Aucun, TypeModeRepartition::Aucun);
            TypeCours c;
            cours->LireArticle(numero, c);
            c.IdentifiantCours = uint32_t(i + 1);
            cours->ModifierArticleSansControle(numero, c);
        }
        cours->SetCompteurIdent(TListePatcheursNetBaseTLX::SeuilCompteurIdents);
    });
    // The markers of the courses the base holds, in increasing order.
    auto marques = [this] {
        std::vector<uint32_t> lues;
        TXiCours* cours = Base().XiCours();
        for (uint32_t numero : cours->TousLesNumeros()) {
            TypeCours c;
            cours->LireArticle(numero, c);
            if (c.IdentifiantCours >= 1 && c.IdentifiantCours <= 3) lues.push_back(c.IdentifiantCours);
        }
        std::sort(lues.begin(), lues.end());
        return lues;
    };
    // Put in service as the server does: its journal is written from then on.
    ASSERT_TRUE(OuvrirBaseServeur(Nom));
    TNetBase* net = Liste->GetNetBase(0);
    uint32_t premier = 0;
    for (uint32_t numero : Base().XiCours()->TousLesNumeros()) {
        TypeCours c;
        Base().XiCours()->LireArticle(numero, c);
        if (c.IdentifiantCours == 1) premier = numero;
    }
    ASSERT_NE(premier, 0u);
    ASSERT_TRUE(Base().GetService<IServiceCours>()->SupprimerCours(premier, {}).Empty());
    EXPECT_EQ(marques(), (std::vector<uint32_t>{2, 3}));
    net->Fermer(false);

    const ComPtr<IResultat> relue = LireBase({22, 0, 1, 11});
    EXPECT_EQ(marques(), (std::vector<uint32_t>{2, 3}));
}

// A file older than the program (its first three numbers) put in service takes the changes made
// since: it is saved whole in today's version first, since a journal is never replayed onto an
// older file; its next read refused the base.
TEST_F(ListePatcheursNetBaseTLX, AnOlderFilePutInServiceIsReadAgainWithTheChangesMadeSince) {
    EcrireBase({22, 0, 0, 1}, [&](TBaseXiBrv& ABase) {
        for (int i = 0; i < 2; ++i) CreerCoursSimple(ABase, TypeModeRepartition::Aucun, TypeModeRepartition::Aucun);
    });
    Version.Version = {22, 0, 1, 11};
    ASSERT_TRUE(OuvrirBaseServeur(Nom));
    const uint32_t premier = Base().XiCours()->TousLesNumeros().front();
    ASSERT_TRUE(Base().GetService<IServiceCours>()->SupprimerCours(premier, {}).Empty());
    Liste->GetNetBase(0)->Fermer(false);

    ASSERT_TRUE(OuvrirBaseServeur(Nom));
    EXPECT_EQ(Base().XiCours()->NombreArticles(), 1u);
    EXPECT_TRUE(Liste->GetNetBase(0)->GetVersionEcriture() == TypeVersion({22, 0, 1, 11}));
}

// A course whose family fields disagree with the family links, and a substitute course without
// any resource, are deleted through the course service on every read, each reported.
TEST_F(ListePatcheursNetBaseTLX, GhostAndEmptySubstituteCoursesAreDeletedThroughTheCourseService) {
    uint32_t fantome = 0, substitut = 0, sain = 0;
    EcrireBase({22, 0, 1, 11}, [&](TBaseXiBrv& ABase) {
        TXiCours* cours = ABase.XiCours();
        sain = CreerCoursSimple(ABase, TypeModeRepartition::Aucun, TypeModeRepartition::Aucun);
        fantome = CreerCoursSimple(ABase, TypeModeRepartition::Aucun, TypeModeRepartition::Aucun);
        TypeCours c;
        cours->LireArticle(fantome, c);
        c.Parente = CoursPere; // a father without any child
        cours->ModifierArticleSansControle(fantome, c);
        substitut = CreerCoursSimple(ABase, TypeModeRepartition::Aucun, TypeModeRepartition::Aucun);
        cours->LireArticle(substitut, c);
        c.StatutCours = EnseignementRemplacement;
        cours->ModifierArticleSansControle(substitut, c);
    });
    ComPtr<IResultat> lecture = LireBase({22, 0, 1, 11});
    EXPECT_EQ(Corrections(lecture.get()),
              (std::vector<String>{Format(u"Cours fantôme %u détecté, supprimé", fantome),
                                   Format(u"Cours substitut sans ressource %u détecté, supprimé", substitut)}));
    TXiCours* cours = Base().XiCours();
    EXPECT_TRUE(cours->Existe(sain));
    EXPECT_FALSE(cours->Existe(fantome));
    EXPECT_FALSE(cours->Existe(substitut));
}

// A room's link given an exclusive precision, as a group's would be, becomes its primary resource
// through the precision service on every read; a precision of another form stays.
TEST_F(ListePatcheursNetBaseTLX, ARoomPrecisedAsForAGroupBecomesPrimary) {
    uint32_t cours = 0, salle = 0, exclusive = 0, autre = 0;
    EcrireBase({22, 0, 1, 11}, [&](TBaseXiBrv& ABase) {
        cours = CreerCoursSimple(ABase, TypeModeRepartition::Aucun, TypeModeRepartition::Aucun);
        const auto creerSalle = [&](const String& ANom) {
            TypeSalle s{};
            ABase.XiSalle()->RemplirArticleDefaut(s);
            s.Nom = ANom;
            s.Ident = ABase.XiSalle()->ProchainIdent();
            return ABase.XiSalle()->CreerArticleSansControle(s);
        };
        salle = creerSalle(u"LABO");
        TXiRelationCoursRessource* liens = ABase.XiRelationCoursRessource();
        TXiSaisiePrecision* precisions = ABase.XiSaisiePrecision();
        const auto preciser = [&](uint32_t ASalle, TypeFormePrecision AForme) {
            TypeRelationCoursRessource r{};
            liens->RemplirArticleDefaut(r);
            r.Ident = liens->ProchainIdent();
            r.NumeroCours = cours;
            r.GenreRessource = Salle;
            r.NumeroRessource = ASalle;
            r.DomaineRelation = CDomainePlein;
            TypeSaisiePrecision p{};
            precisions->RemplirArticleDefaut(p);
            p.Ident = precisions->ProchainIdent();
            p.NumeroRelationCoursRessource = liens->CreerArticleSansControle(r);
            p.FormePrecision = AForme;
            return precisions->CreerArticleSansControle(p);
        };
        exclusive = preciser(salle, fpRessourceExclusive);
        autre = preciser(creerSalle(u"S2"), fpClasseAPartager);
    });
    ComPtr<IResultat> lecture = LireBase({22, 0, 1, 11});
    EXPECT_EQ(Corrections(lecture.get()),
              (std::vector<String>{Format(u"REPARE : !!! SALLE %u (LABO) PRECISEE POUR GROUPE dans cours %u répartition 0",
                                          salle, cours)}));
    TXiSaisiePrecision* precisions = Base().XiSaisiePrecision();
    EXPECT_EQ(precisions->GetArticleExistant(exclusive)->Contenu().FormePrecision, fpRessourcePrimaire);
    EXPECT_EQ(precisions->GetArticleExistant(autre)->Contenu().FormePrecision, fpClasseAPartager);
}

// A room absent at the first place of the year, whose course is not cancelled there: a base
// before 22.0.1.5 gets the cancellation it is due through the absence service, past the weeks'
// lock (every week locked), which is then put back as it was.
TEST_F(ListePatcheursNetBaseTLX, ABaseBeforeTheDueCancellationsGetsThemPastTheWeeksLock) {
    TypeDomaine verrou;
    verrou.AjouterIntervalle(1, 52);
    for (const TypeVersion& version : {TypeVersion{22, 0, 1, 4}, TypeVersion{22, 0, 1, 5}}) {
        uint32_t cours = 0;
        EcrireBase(version, [&](TBaseXiBrv& ABase) {
            cours = CreerCoursSimple(ABase, TypeModeRepartition::Aucun, TypeModeRepartition::Aucun);
            TypeCours c;
            ABase.XiCours()->LireArticle(cours, c);
            c.Etat = Pose;
            c.Place = 0;
            c.Duree = 1;
            c.Periode = SemaineAB;
            c.DomaineCours = c.DomainePotentiel = CDomainePlein;
            ABase.XiCours()->ModifierArticleSansControle(cours, c);
            TypeRelationCoursRessource r{};
            ABase.XiRelationCoursRessource()->RemplirArticleDefaut(r);
            r.Ident = ABase.XiRelationCoursRessource()->ProchainIdent();
            r.NumeroCours = cours;
            r.GenreRessource = Salle;
            r.DomaineRelation = CDomainePlein;
            const uint32_t annulation = CreerAnnulationSansCause(ABase, cours);
            const TypeAnnulationCours a = ABase.XiAnnulationCours()->GetArticleExistant(annulation)->Contenu();
            const TypeAbsenceRessource absence = ABase.XiAbsenceRessource()->GetArticleExistant(a.NumeroCauseAnnulation)->Contenu();
            r.NumeroRessource = absence.NumeroRessource;
            ABase.XiRelationCoursRessource()->CreerArticleSansControle(r);
            ABase.XiAnnulationCours()->Retirer(annulation);
            TypeParametresVerrouSemaines v;
            v.FDomaineVerrouillage = verrou;
            ABase.ParametresConfiguration()->SetVerrouSemaines(v);
        });
        LireBase({22, 0, 1, 11});
        const std::vector<uint32_t> annulations = Base().XiAnnulationCours()->TousLesNumeros();
        const bool due = version < TypeVersion{22, 0, 1, 5};
        ASSERT_EQ(annulations.size(), due ? 1u : 0u) << ToUtf8(version.EnChaine(u"."));
        if (due) {
            const TypeAnnulationCours a = Base().XiAnnulationCours()->GetArticleExistant(annulations[0])->Contenu();
            EXPECT_EQ(a.NumeroCours, cours);
            EXPECT_EQ(a.GenreCauseAnnulation, cacAbsence);
        }
        EXPECT_TRUE(Base().ParametresConfiguration()->Valeurs().VerrouSemaines.FDomaineVerrouillage == verrou);
        Liste->GetNetBase(0)->Fermer(false);
    }
}

// A service aligned through its subject's alignment also keeping a forecast course of its own:
// a base older than the program loses that second course through the forecast-course service.
TEST_F(ListePatcheursNetBaseTLX, AnAlignedServicesOwnForecastCourseIsDeletedOnAnOlderBase) {
    uint32_t duAlignement = 0, doublon = 0;
    EcrireBase({22, 0, 1, 10}, [&](TBaseXiBrv& ABase) {
        const auto ecrire = [](auto* ATable, auto ARecord) {
            ATable->RemplirArticleDefaut(ARecord);
            return ARecord;
        };
        TypeMatiere m = ecrire(ABase.XiMatiere(), TypeMatiere{});
        m.Code = m.Libelle = u"MATHS";
        m.Ident = ABase.XiMatiere()->ProchainIdent();
        const uint32_t matiere = ABase.XiMatiere()->CreerArticleSansControle(m);
        TypeAlignementPrevisionnel a = ecrire(ABase.XiAlignementPrevisionnel(), TypeAlignementPrevisionnel{});
        a.Ident = ABase.XiAlignementPrevisionnel()->ProchainIdent();
        a.NumeroMatiere = matiere;
        const uint32_t alignement = ABase.XiAlignementPrevisionnel()->CreerArticleSansControle(a);
        TypeAlignementMatierePrevisionnel am = ecrire(ABase.XiAlignementMatierePrevisionnel(), TypeAlignementMatierePrevisionnel{});
        am.Ident = ABase.XiAlignementMatierePrevisionnel()->ProchainIdent();
        am.NumeroMatiere = matiere;
        am.NumeroAlignementPrev = alignement;
        const uint32_t alignementMatiere = ABase.XiAlignementMatierePrevisionnel()->CreerArticleSansControle(am);
        TypeClassePrev c = ecrire(ABase.XiClassePrev(), TypeClassePrev{});
        c.Ident = ABase.XiClassePrev()->ProchainIdent();
        c.Nom = u"5A";
        c.NumeroNiveau = ABase.XiNiveau()->Niveau5EME();
        TypeServicePrevisionnel sp = ecrire(ABase.XiServicePrevisionnel(), TypeServicePrevisionnel{});
        sp.Ident = ABase.XiServicePrevisionnel()->ProchainIdent();
        sp.NumeroClassePrev = ABase.XiClassePrev()->CreerArticleSansControle(c);
        sp.NumeroMatiere = matiere;
        sp.NumeroAlignementMatiere = alignementMatiere;
        const uint32_t service = ABase.XiServicePrevisionnel()->CreerArticleSansControle(sp);
        sp.NumeroServicePere = service;
        ABase.XiServicePrevisionnel()->ModifierArticleSansControle(service, sp);
        TXiCoursPrevisionnel* cours = ABase.XiCoursPrevisionnel();
        const auto coursPrev = [&](uint32_t AService, uint32_t AAlignement) {
            TypeCoursPrevisionnel k = ecrire(cours, TypeCoursPrevisionnel{});
            k.Ident = cours->ProchainIdent();
            k.NumeroServicePrev = AService;
            k.NumeroAlignementPrev = AAlignement;
            return cours->CreerArticleSansControle(k);
        };
        duAlignement = coursPrev(0, alignement);
        doublon = coursPrev(service, 0);
    });
    ComPtr<IResultat> lecture = LireBase({22, 0, 1, 11});
    const std::vector<String> corrections = Corrections(lecture.get());
    ASSERT_FALSE(corrections.empty()) << ToUtf8(TexteResultats(lecture.get(), true, u"\n"));
    EXPECT_EQ(corrections.front(), Format(u"Doublon service prévisionnel pour le CoursPrevisionnel %d", int32_t(doublon)));
    EXPECT_TRUE(Base().XiCoursPrevisionnel()->Existe(duAlignement));
    EXPECT_FALSE(Base().XiCoursPrevisionnel()->Existe(doublon));
}

// A substitute course of week 5 over the normal course of its teacher, which was not cancelled
// for it: a base before 22.0.1.9 gets that week of the normal course cancelled through the
// substitute service.
TEST_F(ListePatcheursNetBaseTLX, ABaseBeforeTheSubstitutesRoomGetsTheNormalCourseInTheWayCancelled) {
    for (const TypeVersion& version : {TypeVersion{22, 0, 1, 8}, TypeVersion{22, 0, 1, 9}}) {
        uint32_t normal = 0;
        EcrireBase(version, [&](TBaseXiBrv& ABase) {
            TypeProfesseur p{};
            ABase.XiProfesseur()->RemplirArticleDefaut(p);
            p.Nom = u"MARTIN";
            p.Ident = ABase.XiProfesseur()->ProchainIdent();
            TypeContraintesProfesseur contraintes;
            ABase.XiContraintesProfesseur()->InitialiserArticle(&contraintes);
            p.NumeroContraintes = ABase.XiContraintesProfesseur()->CreerArticle(contraintes);
            const uint32_t prof = ABase.XiProfesseur()->CreerArticleSansControle(p);
            const auto placer = [&](TypeStatutCours AStatut, const TypeDomaine& ASemaines) {
                const uint32_t n = CreerCoursSimple(ABase, TypeModeRepartition::Aucun, TypeModeRepartition::Aucun);
                TypeCours c;
                ABase.XiCours()->LireArticle(n, c);
                c.StatutCours = AStatut;
                c.Etat = Pose;
                c.Place = 0;
                c.Duree = 1;
                c.Periode = SemaineAB;
                c.DomaineCours = c.DomainePotentiel = ASemaines;
                ABase.XiCours()->ModifierArticleSansControle(n, c);
                TypeRelationCoursRessource r{};
                ABase.XiRelationCoursRessource()->RemplirArticleDefaut(r);
                r.Ident = ABase.XiRelationCoursRessource()->ProchainIdent();
                r.NumeroCours = n;
                r.GenreRessource = Professeur;
                r.NumeroRessource = prof;
                r.DomaineRelation = ASemaines;
                ABase.XiRelationCoursRessource()->CreerArticleSansControle(r);
                return n;
            };
            TypeDomaine semaine5;
            semaine5.AjouterSemaine(5);
            normal = placer(EnseignementNormal, CDomainePlein);
            placer(EnseignementRemplacement, semaine5);
        });
        ComPtr<IResultat> lecture = LireBase({22, 0, 1, 11});
        bool annule = false;
        for (uint32_t a : Base().XiAnnulationCours()->TousLesNumeros()) {
            const TypeAnnulationCours& an = Base().XiAnnulationCours()->GetArticleExistant(a)->Contenu();
            annule = annule || (an.NumeroCours == normal && an.DomaineAnnulation.Contient(5));
        }
        EXPECT_EQ(annule, (version < TypeVersion{22, 0, 1, 9}))
            << ToUtf8(version.EnChaine(u".")) << "\n" << ToUtf8(TexteResultats(lecture.get(), true, u"\n"));
        Liste->GetNetBase(0)->Fermer(false);
    }
}

// A substitution relation whose normal course is gone is reported, not followed.
TEST_F(ListePatcheursNetBaseTLX, ASubstitutionWithoutItsNormalCourseIsReportedNotFollowed) {
    EcrireBase({22, 0, 1, 8}, [&](TBaseXiBrv& ABase) {
        const uint32_t normal = CreerCoursSimple(ABase, TypeModeRepartition::Aucun, TypeModeRepartition::Aucun);
        TXiRelationCoursSubstitut* relations = ABase.XiRelationCoursSubstitut();
        TypeRelationCoursSubstitut r;
        relations->RemplirArticleDefaut(r);
        r.Ident = relations->ProchainIdent();
        r.NumeroCoursNormal = normal;
        r.NumeroCoursSubstitut = normal;
        r.Domaine.AjouterSemaine(5);
        relations->CreerArticleSansControle(r);
        ABase.XiCours()->Retirer(normal);
    });
    ComPtr<IResultat> lecture = LireBase({22, 0, 1, 11});
    const std::vector<String> corrections = Corrections(lecture.get());
    EXPECT_NE(std::find_if(corrections.begin(), corrections.end(),
                           [](const String& ALigne) { return ALigne.starts_with(u"Relation de substitution "); }),
              corrections.end())
        << ToUtf8(TexteResultats(lecture.get(), false, u"\n"));
}

// Only the files of this product and of the timetable product get a list.
TEST_F(ListePatcheursNetBaseTLX, OnlySchoolAndTimetableFilesGetTheList) {
    EcrireBase({22, 0, 1, 11}, [](TBaseXiBrv&) {});
    TNetBase* net = Liste->GetNetBase(0);
    for (auto [produit, listes] : {std::pair{PVQ_BRIVEL, 1u}, {PVQ_TLX, 1u}, {PVQ_VARENTA, 0u}}) {
        net->SetProduitEcriture(produit);
        std::vector<ComPtr<IListePatcheursNetBase>> patcheurs;
        Instanciateur.GetPatcheurs(net, patcheurs);
        EXPECT_EQ(patcheurs.size(), listes) << int(produit);
    }
}

namespace {

class TJournauxPatcheursEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
    TLX_CLASS(TJournauxPatcheursEssai, TObjetInterfacable)
    TLX_INTERFACES(IJournauxEvenements)
public:
    TJournauxPatcheursEssai() : TObjetInterfacable(false) {}
    void Initialiser() override {}
    void Ecrire(const String&, const String&, const String&, const String& ADetail, uint32_t) override {
        Entrees.push_back(ADetail);
    }
    void AjouterCategorie(const String&, const String&, const String&, int32_t, bool, uint32_t, uint32_t) override {}
    void SetNiveauActivation(const String&, uint32_t) override {}
    void SetJournalActif(uint8_t, bool) override {}
    void GetJournal(uint8_t, ComPtr<IJournalEvenements>&) override {}
    void GetNomFichier(uint8_t, String&) override {}
    TStream* GetFlux(uint8_t) override { return nullptr; }
    void Afficher(uint8_t) override {}
    std::vector<String> Entrees;
};

} // namespace

TLX_CLASS_IMPL(TJournauxPatcheursEssai)

// The start base read by the server: what the patchers repaired reaches the start-up journal.
TEST_F(ListePatcheursNetBaseTLX, TheRepairsOfTheStartBaseReachTheStartUpJournal) {
    EcrireBase({22, 0, 1, 11}, [](TBaseXiBrv& ABase) {
        CreerCoursSimple(ABase, TypeModeRepartition::Alterne, TypeModeRepartition::Aucun);
    });
    TJournauxPatcheursEssai journaux;
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                       static_cast<IJournauxEvenements*>(&journaux));
    ASSERT_TRUE(OuvrirBaseServeur(Nom));
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    EXPECT_NE(std::find_if(journaux.Entrees.begin(), journaux.Entrees.end(),
                           [](const String& AEntree) {
                               return AEntree.ends_with(u"Mode répartition incorrect sur cours simple 1");
                           }),
              journaux.Entrees.end());
}

// The room distribution of a base before 16.0.2.1, run on a read base whose year counts weeks 1
// to 40: a room held only outside the year leaves its course when it belongs to a group, a
// shareable room missing from its course only outside the year is added there, and a lone room
// held outside the year is left for the administrator, reported nowhere.
TEST_F(ListePatcheursNetBaseTLX, RoomsHeldOutsideTheYearAreMovedOffOrCompletedThroughTheCourseService) {
    struct TCas {
        const char* Cas;
        bool DansUnGroupe;
        int32_t Occurrences;
        uint32_t DebutLien, FinLien;
        bool Modifie;
        uint32_t DebutAttendu, FinAttendu; // the room's weeks after the repair; 0: none
    };
    const TCas cas[] = {
        {"a group's room outside the year is taken off", true, 1, 45, 52, true, 0, 0},
        {"a shared room missing outside the year is added", false, 2, 1, 40, true, 1, 52},
        {"a lone room outside the year stays", false, 1, 45, 52, false, 45, 52},
    };
    for (const TCas& c : cas) {
        EcrireBase({22, 0, 1, 11}, [](TBaseXiBrv&) {});
        LireBase({22, 0, 1, 11});
        TBaseXiBrv& base = Base();
        TypeDomainesFrequences frequences = base.ParametresAnnee()->DomainesFrequences();
        TypeDomaine annee;
        annee.AjouterIntervalle(1, 40);
        frequences[H] = annee;
        TypeCouleursFrequences couleurs{};
        base.ParametresAnnee()->ChargerFrequences(frequences, couleurs, true);

        const uint32_t cours = CreerCoursSimple(base, TypeModeRepartition::Aucun, TypeModeRepartition::Aucun);
        TypeCours ligne;
        base.XiCours()->LireArticle(cours, ligne);
        ligne.NumeroCalendrier = base.XiCalendrier()->CalendrierDuModele(TypeModeleCalendrier::Hebdomadaire);
        ligne.DomaineCours = ligne.DomainePotentiel = CDomainePlein;
        base.XiCours()->ModifierArticleSansControle(cours, ligne);
        const auto creerSalle = [&](const String& ANom, int32_t AOccurrences) {
            TypeSalle s{};
            base.XiSalle()->RemplirArticleDefaut(s);
            s.Nom = ANom;
            s.NombreDOccurences = AOccurrences;
            s.Ident = base.XiSalle()->ProchainIdent();
            return base.XiSalle()->CreerArticleSansControle(s);
        };
        const uint32_t salle = creerSalle(u"LABO", c.Occurrences);
        if (c.DansUnGroupe) {
            TypeRelationSalles membre{};
            base.XiRelationSalles()->RemplirArticleDefaut(membre);
            membre.Ident = base.XiRelationSalles()->ProchainIdent();
            membre.NumeroGroupe = creerSalle(u"SCIENCES", 1);
            membre.NumeroSalle = salle;
            base.XiRelationSalles()->CreerArticleSansControle(membre);
        }
        // The course's teacher, all year: the room is not its last resource.
        TypeProfesseur p{};
        base.XiProfesseur()->RemplirArticleDefaut(p);
        p.Nom = u"MARTIN";
        p.Ident = base.XiProfesseur()->ProchainIdent();
        TypeContraintesProfesseur contraintes;
        base.XiContraintesProfesseur()->InitialiserArticle(&contraintes);
        p.NumeroContraintes = base.XiContraintesProfesseur()->CreerArticle(contraintes);
        const auto lier = [&](TypeGenreRessource AGenre, uint32_t ARessource, const TypeDomaine& ASemaines) {
            TypeRelationCoursRessource r{};
            base.XiRelationCoursRessource()->RemplirArticleDefaut(r);
            r.Ident = base.XiRelationCoursRessource()->ProchainIdent();
            r.NumeroCours = cours;
            r.GenreRessource = AGenre;
            r.NumeroRessource = ARessource;
            r.DomaineRelation = ASemaines;
            base.XiRelationCoursRessource()->CreerArticleSansControle(r);
        };
        lier(Professeur, base.XiProfesseur()->CreerArticleSansControle(p), CDomainePlein);
        TypeDomaine lien;
        lien.AjouterIntervalle(c.DebutLien, c.FinLien);
        lier(Salle, salle, lien);

        auto liste = TListePatcheursNetBase::Creer<TListePatcheursNetBaseTLX>(&base, TypeVersion{22, 0, 1, 11});
        liste->CorrigerRepartitionSallePeriodesMonosemaines();

        TypeDomaine semaines;
        for (uint32_t l : base.XiRelationCoursRessource()->NumerosRelationsDuCoursEtDeLaRessource(cours, Salle, salle))
            semaines = semaines + base.XiRelationCoursRessource()->GetArticleExistant(l)->Contenu().DomaineRelation;
        TypeDomaine attendu;
        if (c.DebutAttendu) attendu.AjouterIntervalle(c.DebutAttendu, c.FinAttendu);
        EXPECT_EQ(semaines * CDomainePlein, attendu) << c.Cas;
        const String erreurs = liste->Erreurs() ? TexteResultats(liste->Erreurs(), true, u"\n") : String();
        EXPECT_EQ(erreurs.find(u"Correction répartition salles monosemaines") != String::npos, c.Modifie)
            << c.Cas << "\n" << ToUtf8(erreurs);
        std::vector<std::pair<String, std::vector<uint32_t>>> rapport;
        for (const auto& [entree, info] : liste->Rapport()) {
            EXPECT_EQ(entree.MessageDebug, u"CorrigerRepartitionSallePeriodesMonosemaines") << c.Cas;
            rapport.emplace_back(entree.MessagePublic, info.Idents);
        }
        using TRapport = std::vector<std::pair<String, std::vector<uint32_t>>>;
        const TRapport attenduRapport =
            c.Modifie ? TRapport{{u"Des cours ont eu leurs périodes modifiées.", {ligne.Ident}}} : TRapport{};
        EXPECT_EQ(rapport, attenduRapport) << c.Cas;
        Liste->GetNetBase(0)->Fermer(false);
    }
}
