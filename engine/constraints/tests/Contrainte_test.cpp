// The constraint framework with small constraints of each kind: which constraints a set keeps,
// which it applies and in what order, the intermediate grids of an indirect constraint, the
// ownership between sets and constraints, the trace labels and the profiles.

#include "engine/constraints/Contrainte.h"
#include "engine/grid/ContexteContraintes.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/tests/GrilleEssai.h"
#include "engine/tests/EcoleEssai.h"
#include "engine/tests/TraceCalculEssai.h"
#include "foundation/collections/Associations.h"
#include "queries/visu/RequetesVisuRessource.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// What the constraints did, in order: "<name> appliquer", "<name> cousins 3,7", ...
std::vector<std::string> g_journal;
// How many times each constraint's destructor ran, by name.
std::multiset<std::string> g_liberees;

class TContrainteEssai : public TContrainte {
    TLX_CLASS(TContrainteEssai, TContrainte)
public:
    TContrainteEssai(std::string ANom, const TypeDiagnostics& ADiagnostics = {}, TContrainte* AMere = nullptr)
        : TContrainte(nullptr, AMere, ADiagnostics), Nom(std::move(ANom)) {}
    ~TContrainteEssai() override { g_liberees.insert(Nom); }
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
        TContrainte::Appliquer(AValeursPlaces, ADomaine);
        g_journal.push_back(Nom + " appliquer");
    }
    std::string Nom;
};

// A descendant, for the searches by class.
class TContrainteEssaiDerivee : public TContrainteEssai {
    TLX_CLASS(TContrainteEssaiDerivee, TContrainteEssai)
public:
    using TContrainteEssai::TContrainteEssai;
};

class TContrainteIndirecteEssai : public TContrainteIndirecte {
    TLX_CLASS(TContrainteIndirecteEssai, TContrainteIndirecte)
public:
    TContrainteIndirecteEssai(std::string ANom, size_t ANbValeurs, const TypeDiagnostics& ADiagnostics = {})
        : TContrainteIndirecte(nullptr, nullptr, ADiagnostics), Nom(std::move(ANom)) {
        DefinirNbValeursIntermediaires(ANbValeurs);
    }
    ~TContrainteIndirecteEssai() override { g_liberees.insert(Nom); }
    // Borrows, runs once per cousin, hands back: what a counting constraint does.
    void AppliquerSurCousins(std::span<const uint32_t> ACousins, int32_t AIndiceMax, const TypeDomaine& ADomaine,
                             TValeursPlaces& AValeursPlaces) override {
        Initialiser(AValeursPlaces, ADomaine);
        std::string cousins;
        for (int32_t i = 0; i <= AIndiceMax; ++i) {
            FStrCousinATracer = u"cousin " + IntToStr(int32_t(ACousins[size_t(i)]));
            cousins += (i ? "," : "") + std::to_string(ACousins[size_t(i)]);
        }
        g_journal.push_back(Nom + " cousins " + cousins);
        Finaliser(AValeursPlaces, ADomaine);
    }
    using TContrainteIndirecte::FStrCousinATracer;
    std::string Nom;
};

TLX_CLASS_IMPL(TContrainteEssai)
TLX_CLASS_IMPL(TContrainteEssaiDerivee)
TLX_CLASS_IMPL(TContrainteIndirecteEssai)

class Contraintes : public EcoleEssai {
protected:
    void SetUp() override {
        EcoleEssai::SetUp();
        g_journal.clear();
        g_liberees.clear();
    }
    std::unique_ptr<TJeuDeContraintes> Jeu(const TypeDiagnostics& AAEliminer = {}) {
        auto contexte = std::make_unique<TContexteContraintes>(FInfo);
        return std::make_unique<TJeuDeContraintes>(B, AAEliminer, std::move(contexte));
    }
    static std::vector<std::string> Noms(const TJeuDeContraintes& AJeu, int32_t ANiveau) {
        std::vector<std::string> noms;
        for (const auto& c : AJeu.ContraintesDeNiveau(ANiveau)) {
            if (auto* d = dynamic_cast<const TContrainteEssai*>(c.get())) noms.push_back(d->Nom);
            if (auto* i = dynamic_cast<const TContrainteIndirecteEssai*>(c.get())) noms.push_back(i->Nom);
        }
        return noms;
    }

    TypeInfoGrilleCalcul FInfo = InfoGrilleEssai(2, 8);
    TValeursPlaces FGrille{FInfo};
    const TypeDomaine FSemaines = CDomainePlein;
};

using Noms_ = std::vector<std::string>;

TEST_F(Contraintes, WhatASetKeepsWhenConstraintsAreAdded) {
    const TypeDiagnostics aEliminer{DiagVoeuCours, DiagVoeuRessource};
    struct Cas {
        const char* Nom;
        TypeDiagnostics Diagnostics;
        bool Gardee;
    } const cas[] = {
        {"sans", {}, true},                                      // no diagnostic of its own: always kept
        {"toutes", {DiagVoeuCours, DiagVoeuRessource}, false},   // every one eliminated
        {"une", {DiagVoeuRessource}, false},
        {"partielle", {DiagVoeuCours, DiagRepartitionQuinzaine}, true}, // one left
        {"autre", {DiagSuccessionMatiere}, true},
    };
    auto jeu = Jeu(aEliminer);
    std::vector<TContrainte*> ajout;
    Noms_ gardees;
    for (const Cas& c : cas) {
        ajout.push_back(new TContrainteEssai(c.Nom, c.Diagnostics));
        ajout.push_back(nullptr); // a constraint missing from a configuration
        if (c.Gardee) gardees.push_back(c.Nom);
    }
    jeu->AjouterContraintes(1, ajout);
    EXPECT_EQ(Noms(*jeu, 1), gardees);
    EXPECT_EQ(g_liberees, (std::multiset<std::string>{"toutes", "une"}));
    for (const auto& c : jeu->ContraintesDeNiveau(1)) EXPECT_EQ(c->Jeu(), jeu.get());
    for (int32_t n : {0, 2, 3, 4}) EXPECT_TRUE(jeu->ContraintesDeNiveau(n).empty()) << n;

    // Freed once each, the eliminated ones not again.
    jeu.reset();
    EXPECT_EQ(g_liberees, (std::multiset<std::string>{"toutes", "une", "sans", "partielle", "autre"}));
}

TEST_F(Contraintes, ApplicabilityFollowsTheInactiveDiagnostics) {
    struct Cas {
        const char* Nom;
        TypeDiagnostics Diagnostics;
        TypeDiagnostics Inactifs;
        bool DansUnJeu;
        bool Applicable;
    } const cas[] = {
        {"hors jeu", {}, {}, false, false},
        {"hors jeu avec diagnostic", {DiagVoeuCours}, {}, false, false},
        {"sans diagnostic, tout inactif", {}, {DiagVoeuCours, DiagPlageHoraireGarantie}, true, true},
        {"tout inactif", {DiagVoeuCours, DiagPlageHoraireGarantie}, {DiagVoeuCours, DiagPlageHoraireGarantie, DiagRecreation}, true, false},
        {"un encore actif", {DiagVoeuCours, DiagPlageHoraireGarantie}, {DiagVoeuCours}, true, true},
        {"aucun inactif", {DiagVoeuCours}, {}, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        auto jeu = Jeu();
        jeu->Contexte()->SetDiagnosticsInactifs(c.Inactifs);
        auto* contrainte = new TContrainteEssai(c.Nom, c.Diagnostics);
        std::unique_ptr<TContrainteEssai> horsJeu;
        if (c.DansUnJeu)
            jeu->AjouterContraintes(2, {contrainte});
        else
            horsJeu.reset(contrainte);
        EXPECT_EQ(contrainte->Applicable(FSemaines), c.Applicable);
        EXPECT_EQ(contrainte->Contexte(), c.DansUnJeu ? jeu->Contexte() : nullptr);

        g_journal.clear();
        jeu->AppliquerNiveau(2, FGrille, FSemaines);
        EXPECT_EQ(g_journal.size(), c.DansUnJeu && c.Applicable ? 1u : 0u);
    }
}

TEST_F(Contraintes, LevelsApplyInTheirOrderAndTheResourcePassRunsLevelsTwoThenThree) {
    auto jeu = Jeu();
    jeu->Contexte()->SetDiagnosticsInactifs({DiagPlageHoraireGarantie});
    jeu->AjouterContraintes(0, {new TContrainteEssai("a0")});
    jeu->AjouterContraintes(2, {new TContrainteEssai("a2"), new TContrainteEssai("saute", {DiagPlageHoraireGarantie})});
    jeu->AjouterContraintes(2, {new TContrainteEssai("b2")});
    jeu->AjouterContraintes(3, {new TContrainteIndirecteEssai("i3", 2), new TContrainteIndirecteEssai("j3", 0)});
    jeu->AjouterContraintes(4, {new TContrainteEssai("a4")});

    const uint32_t cousins[] = {7, 3, 9};
    jeu->AppliquerContraintesRessource(FGrille, FSemaines, cousins, 1);
    EXPECT_EQ(g_journal, (Noms_{"a2 appliquer", "b2 appliquer", "i3 cousins 7,3", "j3 cousins 7,3"}));

    g_journal.clear();
    jeu->AppliquerContraintesRessource(FGrille, FSemaines, {}, -1);
    EXPECT_EQ(g_journal, (Noms_{"a2 appliquer", "b2 appliquer", "i3 cousins ", "j3 cousins "}));

    g_journal.clear();
    jeu->AppliquerNiveau(0, FGrille, FSemaines);
    jeu->AppliquerNiveau(4, FGrille, FSemaines);
    EXPECT_EQ(g_journal, (Noms_{"a0 appliquer", "a4 appliquer"}));
}

TEST_F(Contraintes, AnIndirectConstraintBorrowsItsGridsForOneEvaluation) {
    auto jeu = Jeu();
    auto* indirecte = new TContrainteIndirecteEssai("i", 3);
    jeu->AjouterContraintes(3, {indirecte});
    EXPECT_EQ(indirecte->NbValeursIntermediaires(), 3u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(indirecte->ValeursIntermediairesNumero(i), nullptr) << i;

    indirecte->FStrCousinATracer = u"restes";
    indirecte->Initialiser(FGrille, FSemaines);
    std::set<TValeursIntermediaires*> pretees;
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_NE(indirecte->ValeursIntermediairesNumero(i), nullptr) << i;
        pretees.insert(indirecte->ValeursIntermediairesNumero(i));
    }
    EXPECT_EQ(pretees.size(), 3u);
    EXPECT_EQ(indirecte->PremieresValeursIntermediaires(), indirecte->ValeursIntermediairesNumero(0));
    EXPECT_EQ(indirecte->ValeursIntermediairesNumero(3), nullptr);
    EXPECT_TRUE(indirecte->FStrCousinATracer.empty());

    indirecte->Finaliser(FGrille, FSemaines);
    EXPECT_EQ(indirecte->NbValeursIntermediaires(), 3u); // the slots stay, empty
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(indirecte->ValeursIntermediairesNumero(i), nullptr) << i;
    indirecte->Finaliser(FGrille, FSemaines); // nothing left to hand back

    // The next evaluation borrows again, the same count.
    indirecte->Initialiser(FGrille, FSemaines);
    for (size_t i = 0; i < 3; ++i) EXPECT_NE(indirecte->ValeursIntermediairesNumero(i), nullptr) << i;
    indirecte->Finaliser(FGrille, FSemaines);

    indirecte->DefinirNbValeursIntermediaires(0);
    EXPECT_EQ(indirecte->NbValeursIntermediaires(), 0u);
    indirecte->Initialiser(FGrille, FSemaines); // nothing to borrow
    EXPECT_EQ(indirecte->ValeursIntermediairesNumero(0), nullptr);
}

TEST_F(Contraintes, FreeingAConstraintTakesItOutOfItsSetAndTheSetFreesEachOnce) {
    auto jeu = Jeu();
    auto* a = new TContrainteEssai("a");
    auto* b = new TContrainteEssai("b");
    auto* c = new TContrainteEssai("c");
    jeu->AjouterContraintes(0, {a, b});
    jeu->AjouterContraintes(3, {c});
    delete b;
    EXPECT_EQ(Noms(*jeu, 0), Noms_{"a"});
    jeu->AppliquerNiveau(0, FGrille, FSemaines);
    EXPECT_EQ(g_journal, Noms_{"a appliquer"});

    // Taken out without being freed: the caller owns it again.
    jeu->SupprimerContrainte(c);
    EXPECT_EQ(c->Jeu(), nullptr);
    EXPECT_TRUE(jeu->ContraintesDeNiveau(3).empty());
    EXPECT_FALSE(c->Applicable(FSemaines));

    // Added again, a constraint moves: it is held (and freed) once.
    auto autreJeu = Jeu();
    jeu->AjouterContraintes(1, {c});
    jeu->AjouterContraintes(2, {c});
    autreJeu->AjouterContraintes(4, {c});
    EXPECT_TRUE(jeu->ContraintesDeNiveau(1).empty());
    EXPECT_TRUE(jeu->ContraintesDeNiveau(2).empty());
    EXPECT_EQ(Noms(*autreJeu, 4), Noms_{"c"});
    autreJeu->SupprimerContrainte(c);

    jeu.reset();
    EXPECT_EQ(g_liberees, (std::multiset<std::string>{"a", "b"}));
    delete c;
    EXPECT_EQ(g_liberees, (std::multiset<std::string>{"a", "b", "c"}));
}

TEST_F(Contraintes, ADaughterBelongsToHerMothersSetAndIsLabelledOneSpaceFurtherIn) {
    TTraceCalculEssai trace({tcEvaluationContraintes});
    auto jeu = Jeu();
    auto* mere = new TContrainteEssai("mere");
    jeu->AjouterContraintes(1, {mere});
    TContrainteEssaiDerivee fille("fille", {}, mere);
    TContrainteEssai petiteFille("petite", {}, &fille);
    EXPECT_EQ(fille.Jeu(), jeu.get());
    EXPECT_EQ(petiteFille.Contexte(), jeu->Contexte());
    EXPECT_EQ(mere->StrPourTrace(), u"      TContrainteEssai");
    EXPECT_EQ(fille.StrPourTrace(), u"       TContrainteEssaiDerivee");
    EXPECT_EQ(petiteFille.StrPourTrace(), u"        TContrainteEssai");
    TContrainteEssai seule("seule");
    EXPECT_EQ(seule.Jeu(), nullptr);

    auto* indirecte = new TContrainteIndirecteEssai("i", 1);
    jeu->AjouterContraintes(3, {indirecte});
    jeu->AppliquerNiveau(1, FGrille, FSemaines);
    const uint32_t cousins[] = {12};
    jeu->AppliquerNiveauSurCousins(3, FGrille, cousins, 0, FSemaines);
    indirecte->FStrCousinATracer = u"cousin 12";
    EXPECT_EQ(indirecte->StrPourTrace(), u"      TContrainteIndirecteEssai cousin 12");
    EXPECT_EQ(TTraceCalculEssai::Lignes(),
              (Noms_{"      TContrainteEssai", "(      TContrainteIndirecteEssai  ==> Initialiser)"}));
}

TEST_F(Contraintes, GetContrainteFindsTheFirstOfTheClassOrADescendantInLevelOrder) {
    auto jeu = Jeu();
    auto* derivee1 = new TContrainteEssaiDerivee("d1");
    auto* base0 = new TContrainteEssai("b0");
    auto* derivee0 = new TContrainteEssaiDerivee("d0");
    jeu->AjouterContraintes(1, {derivee1});
    jeu->AjouterContraintes(0, {base0, derivee0});
    jeu->AjouterContraintes(3, {new TContrainteIndirecteEssai("i", 0)});
    EXPECT_EQ(jeu->GetContrainte(ClassOf<TContrainteEssai>()), base0);
    EXPECT_EQ(jeu->GetContrainte<TContrainteEssaiDerivee>(), derivee0);
    EXPECT_EQ(jeu->GetContrainte(ClassOf<TContrainte>()), base0);
    EXPECT_NE(jeu->GetContrainte<TContrainteIndirecte>(), nullptr);
    delete derivee0;
    EXPECT_EQ(jeu->GetContrainte<TContrainteEssaiDerivee>(), derivee1);

    auto vide = Jeu();
    EXPECT_EQ(vide->GetContrainte<TContrainteEssai>(), nullptr);
    EXPECT_EQ(vide->DeposePar().NombreCles(), 0);
}

TEST_F(Contraintes, TheResourcePassNamesTheResourceInTheTrace) {
    const uint32_t salle = UneSalle();
    TTraceCalculEssai trace({tcEvaluationContraintes});
    auto jeu = Jeu();
    jeu->Contexte()->RessourceAEvaluer = {Salle, salle};
    jeu->AjouterContraintes(2, {new TContrainteEssai("a")});
    jeu->AppliquerContraintesRessource(FGrille, FSemaines, {}, -1);
    const std::string nom = ToUtf8(B->RequetesVisuRessource()->NomSalle(salle));
    EXPECT_EQ(TTraceCalculEssai::Lignes(),
              (Noms_{"   Contraintes pour Salle " + nom + " (" + std::to_string(salle) + ")", "      TContrainteEssai"}));
    // The resource was pushed for the pass and popped after it.
    EXPECT_TRUE(TracesCalculateur()->Traces[tcEvaluationContraintes].FEnTest[ctcTestSalle].Count() == 0);

    // Restricted to another room, the pass writes nothing.
    const uint32_t autre = salle + 1000;
    TracesCalculateur()->Traces[tcEvaluationContraintes].SetCondition(ctcTestSalle, std::span(&autre, 1));
    TTraceCalculEssai::Lignes().clear();
    jeu->AppliquerContraintesRessource(FGrille, FSemaines, {}, -1);
    EXPECT_TRUE(TTraceCalculEssai::Lignes().empty());
}

uint32_t g_horloge = 0;

TEST_F(Contraintes, ProfilesTimeEachPassUnlessASinglePlaceIsEvaluated) {
    TTraceCalculEssai trace({tcProfilage});
    DefinirHorlogeProfil([] { return g_horloge += 5; });
    auto jeu = Jeu();
    auto* a = new TContrainteEssai("a");
    auto* b = new TContrainteEssai("b");
    jeu->AjouterContraintes(2, {a, b});
    jeu->AppliquerNiveau(2, FGrille, FSemaines);
    jeu->AppliquerNiveau(2, FGrille, FSemaines);
    ASSERT_NE(a->Profil(), nullptr);
    EXPECT_EQ(a->Profil()->Nom(), u"TContrainteEssai");
    EXPECT_EQ(a->Profil()->Donnees()[0].Passages, 3u); // the first record starts at one
    EXPECT_EQ(a->Profil()->Cumul(), 10u);

    jeu->Contexte()->OptionsEvaluation.Include(oeAvecPlaceUnique);
    jeu->AppliquerNiveau(2, FGrille, FSemaines);
    EXPECT_EQ(a->Profil()->Donnees()[0].Passages, 3u);

    TTraceCalculEssai::Lignes().clear();
    jeu->TracerProfils();
    EXPECT_EQ(TTraceCalculEssai::Lignes(),
              (Noms_{"  Profilage TContrainteEssai : total 0s010 nb 3 moy 0s003 max 0s005 ",
                     "  Profilage TContrainteEssai : total 0s010 nb 3 moy 0s003 max 0s005 ",
                     "  Somme des contraintes individuelles : 0s020"}));

    // Reset: nothing to write but the sum.
    jeu->InitialiserProfils();
    TTraceCalculEssai::Lignes().clear();
    jeu->TracerProfils();
    EXPECT_EQ(TTraceCalculEssai::Lignes(), Noms_{"  Somme des contraintes individuelles : 0s000"});
}

} // namespace
