#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Erreur.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/serialisation/tests/Octets.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

namespace {

const TypeClasseFormatSerialisation kComplet = &TFSComplet::ClassInfo;

int g_vivants = 0; // TErreurComptee objects alive

// An error that counts its instances, to see that nothing read is lost.
class TErreurComptee : public TErreur {
    TLX_CLASS(TErreurComptee, TErreur)
public:
    explicit TErreurComptee(bool AvecComptageReferences = true) : TErreur(AvecComptageReferences) {
        ++g_vivants;
    }
    explicit TErreurComptee(const char16_t* AMessage) : TErreur(AMessage) { ++g_vivants; }
    ~TErreurComptee() override { --g_vivants; }
};

// A result with a title and a label of its own.
class TResultatTitreTest : public TResultatAvecTitre {
    TLX_CLASS(TResultatTitreTest, TResultatAvecTitre)
public:
    using TResultatAvecTitre::TResultatAvecTitre;
    void GetLibelle(String& ALibelle) override { ALibelle = u"libellé"; }
    void GetTitre(String& ATitre) override { ATitre = u"Titre"; }
};

TLX_CLASS_IMPL(TErreurComptee)
TLX_CLASS_IMPL(TResultatTitreTest)

String Libelle(IResultat* AResultat) {
    String libelle;
    AResultat->GetLibelle(libelle);
    return libelle;
}

ComPtr<IResultat> Erreur(const char16_t* AMessage) {
    return ComPtr<IResultat>(new TErreur(AMessage));
}

TBytes Suite(std::initializer_list<TBytes> AParties) {
    TBytes octets;
    for (const TBytes& partie : AParties) octets.insert(octets.end(), partie.begin(), partie.end());
    return octets;
}

const TBytes kAucun = Hex("00 00 00 00");
const TBytes kUn = Hex("01 00 00 00");
const TBytes kDeux = Hex("02 00 00 00");

TBytes EcrireInterface(IInterface* AObjet) {
    TMemoryStream flux;
    TBinaryFormatter(nullptr, true, &flux, false).WriteInterface(AObjet, kComplet);
    return Contenu(flux);
}

ComPtr<IInterface> LireInterface(const TBytes& AOctets) {
    TMemoryStream flux;
    Remplir(flux, AOctets);
    TBinaryFormatter f(nullptr, true, &flux, false);
    ComPtr<IInterface> lu = f.ReadInterface(kComplet);
    EXPECT_EQ(flux.Position(), flux.Size());
    return lu;
}

class Resultats : public ::testing::Test {
protected:
    void SetUp() override {
        // What the units' initialisation does (again, in case a test finalised the registry).
        for (TClasseObjetSerialisable c :
             {&TResultat::ClassInfo, &TResultatAvecTitre::ClassInfo, &TErreur::ClassInfo,
              &TErreurAnnulation::ClassInfo, &TErreurStatut::ClassInfo, &TErreurComptee::ClassInfo})
            c->DeclarerMetaInfoClasse();
        for (TClasseExceptionSerialisable c : std::initializer_list<TClasseExceptionSerialisable>{
                 &EExceptionSerialisable::ClassInfo, &EResultat::ClassInfo, &EResultatAnnulation::ClassInfo})
            c->DeclarerMetaInfoClasse();
        g_vivants = 0;
    }
};

// Trees -------------------------------------------------------------------------------------------

TEST_F(Resultats, DescendantsAreEachChildFollowedByItsOwnDescendants) {
    ComPtr<IResultat> racine(new TResultat), a = Erreur(u"a"), a1 = Erreur(u"a1"), a11 = Erreur(u"a11"),
                                             b = Erreur(u"b");
    racine->AjouterResultat(a.get());
    a1->AjouterA(a.get());
    a11->AjouterA(a1.get());
    racine->AjouterResultat(b.get());
    racine->AjouterResultat(nullptr); // ignored
    b->AjouterA(nullptr);             // ignored

    EXPECT_EQ(racine->NombreResultats(), 2);
    IResultats enfants, tous;
    racine->GetResultats(enfants);
    ASSERT_EQ(enfants.size(), 2u);
    EXPECT_EQ(enfants[0], a);
    EXPECT_EQ(enfants[1], b);
    racine->GetTousResultats(tous);
    ASSERT_EQ(tous.size(), 4u);
    EXPECT_EQ(tous[0], a);
    EXPECT_EQ(tous[1], a1);
    EXPECT_EQ(tous[2], a11);
    EXPECT_EQ(tous[3], b);
    b->GetTousResultats(tous);
    EXPECT_TRUE(tous.empty());
}

TEST_F(Resultats, ClassesSayWhetherTheyAreErrorsOrCancellations) {
    struct TCas {
        const char* Nom;
        IResultat* Resultat;
        bool Erreur, Annulation;
        const char16_t* Libelle;
    };
    const TCas cas[] = {
        {"result", new TResultat, false, false, u""},
        {"result with title", new TResultatAvecTitre, false, false, u""},
        {"error without message", new TErreur_, true, false, u""},
        {"error", new TErreur(u"é"), true, false, u"é"},
        {"cancellation", new TErreurAnnulation(u"a"), true, true, u"a"},
        {"status 0x44", new TErreurStatut(u"s", 0x44), true, false, u"s"},
        {"status 0x10", new TErreurStatut(u"s", 0x10), true, true, u"s"},
        {"status 0xA8", new TErreurStatut(u"s", 0xA8), true, false, u"s"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ComPtr<IResultat> r(c.Resultat);
        EXPECT_EQ(r->EstErreur(), c.Erreur);
        EXPECT_EQ(r->EstAnnulation(), c.Annulation);
        EXPECT_EQ(Libelle(r.get()), c.Libelle);
        EXPECT_EQ(bool(Supports<IErreur>(r)), c.Erreur);
    }
}

TEST_F(Resultats, StatusTestsAnswerTheirBits) {
    struct TCas {
        uint8_t Statut;
        bool Bit2, Bit3, Bit6Ou7, Bit7, Bit5, Annulation;
    };
    const TCas cas[] = {
        {0x00, false, false, false, false, false, false}, {0x04, true, false, false, false, false, false},
        {0x10, false, false, false, false, false, true},  {0x44, true, false, true, false, false, false},
        {0x48, false, true, true, false, false, false},   {0x84, true, false, true, true, false, false},
        {0x88, false, true, true, true, false, false},    {0xA8, false, true, true, true, true, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Statut);
        ComPtr<IErreurStatut> e(new TErreurStatut(u"s", c.Statut));
        EXPECT_EQ(e->EstStatutBit2(), c.Bit2);
        EXPECT_EQ(e->EstStatutBit3(), c.Bit3);
        EXPECT_EQ(e->EstStatutBit6Ou7(), c.Bit6Ou7);
        EXPECT_EQ(e->EstStatutBit7(), c.Bit7);
        EXPECT_EQ(e->EstStatutBit5(), c.Bit5);
        EXPECT_EQ(e->EstAnnulation(), c.Annulation);
    }
}

TEST_F(Resultats, AnErrorAddedToNoTargetMakesTheTargetFirst) {
    ComPtr<IErreur> erreur(new TErreur(u"détail"));
    ComPtr<IResultat> cible;
    erreur->AjouterA(cible, u"x");
    ASSERT_TRUE(cible);
    EXPECT_TRUE(Is<TErreur>(ObjetDe(cible.get())));
    EXPECT_EQ(Libelle(cible.get()), u"x");
    IResultats enfants;
    cible->GetResultats(enfants);
    ASSERT_EQ(enfants.size(), 1u);
    EXPECT_TRUE(MemeObjet(enfants[0].get(), erreur.get()));

    // An existing target is kept, and its text ignored.
    ComPtr<IResultat> existante = cible;
    ComPtr<IErreur>(new TErreur(u"second"))->AjouterA(cible, u"ignoré");
    EXPECT_EQ(cible, existante);
    EXPECT_EQ(Libelle(cible.get()), u"x");
    EXPECT_EQ(cible->NombreResultats(), 2);
}

TEST_F(Resultats, ADatabaseStatusErrorIsMadeOnlyForAnObject) {
    ComPtr<IErreurStatut> erreur(new TErreurStatut(u"ancienne", 0));
    TErreurStatut::DepuisSystemeBaseDeDonnees(nullptr, StatutErreurBaseDeDonnees, erreur);
    EXPECT_FALSE(erreur);

    ComPtr<IResultat> objet(new TResultat);
    TErreurStatut::DepuisSystemeBaseDeDonnees(objet.get(), StatutErreurBaseDeDonnees, erreur);
    ASSERT_TRUE(erreur);
    EXPECT_EQ(Libelle(erreur.get()), u"Erreur base de données");
    EXPECT_TRUE(erreur->EstStatutBit2());
    EXPECT_EQ(ObjetDe<TErreurStatut>(erreur)->Statut(), 0x04);
}

TEST_F(Resultats, TextOfResultsListsEveryDescendantWithTitlesOnRequest) {
    ComPtr<IResultat> racine = Erreur(u"racine"), enfant = Erreur(u"enfant");
    EXPECT_EQ(TexteResultats(racine.get(), true, u" | "), u"racine"); // alone: its label
    racine->AjouterResultat(enfant.get());
    enfant->AjouterResultat(ComPtr<IResultat>(new TResultatTitreTest).get());
    racine->AjouterResultat(Erreur(u"dernier").get());

    EXPECT_EQ(TexteResultats(racine.get(), false, u"\r\n"), u"racine\r\nenfant\r\nlibellé\r\ndernier");
    EXPECT_EQ(TexteResultats(racine.get(), true, u" | "), u"racine | enfant | Titre\r\nlibellé | dernier");
    EXPECT_EQ(TexteResultats(nullptr, true, u" | "), u"");
}

// Raising ------------------------------------------------------------------------------------------

TEST_F(Resultats, RaisingAResultCarriesItUnderTheClassItsCancellationFlagGives) {
    struct TCas {
        const char* Nom;
        IResultat* Resultat;
        TClass Classe;
        const char16_t* Message;
    };
    const TCas cas[] = {
        {"result", new TResultat, ClassOf<EResultat>(), u""},
        {"error", new TErreur(u"refusé"), ClassOf<EResultat>(), u"refusé"},
        {"cancellation", new TErreurAnnulation(u"annulé"), ClassOf<EResultatAnnulation>(), u"annulé"},
        {"status cancellation", new TErreurStatut(u"statut", 0x10), ClassOf<EResultatAnnulation>(),
         u"statut"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ComPtr<IResultat> r(c.Resultat);
        try {
            r->Declencher();
            ADD_FAILURE() << "EResultat expected";
        } catch (const EResultat& e) {
            EXPECT_EQ(e.ClassType(), c.Classe);
            EXPECT_EQ(e.Message(), c.Message);
            EXPECT_EQ(e.Resultat(), r);
        }
    }
}

TEST_F(Resultats, AnExceptionOwnsItsResultTree) {
    g_vivants = 0;
    try {
        (new TErreurComptee(u"seul"))->Declencher(); // no other reference
    } catch (const EResultat& e) {
        EXPECT_EQ(g_vivants, 1);
    }
    EXPECT_EQ(g_vivants, 0);
}

TEST_F(Resultats, AddingParentsChainsTheResultsAndTakesTheLastLabel) {
    ComPtr<IResultat> premier = Erreur(u"premier"), milieu = Erreur(u"milieu"), dernier = Erreur(u"dernier");
    EResultat e(premier.get());
    e.AjouterResultatParent(milieu.get());
    e.AjouterResultatParent(dernier.get());
    e.AjouterResultatParent(nullptr); // changes nothing
    EXPECT_EQ(e.Resultat(), dernier);
    EXPECT_EQ(e.Message(), u"dernier");
    IResultats tous;
    dernier->GetTousResultats(tous);
    ASSERT_EQ(tous.size(), 2u);
    EXPECT_EQ(tous[0], milieu);
    EXPECT_EQ(tous[1], premier); // a grandchild of the last parent

    // Without a result, the parent simply becomes it.
    EResultat sans(u"texte");
    sans.AjouterResultatParent(milieu.get());
    EXPECT_EQ(sans.Resultat(), milieu);
    EXPECT_EQ(sans.Message(), u"milieu");
}

TEST_F(Resultats, TheVirtualConstructorsOfResultExceptions) {
    ComPtr<IResultat> r = Erreur(u"r");
    const TDescripteurEResultat* classe = &EResultatAnnulation::ClassInfo;
    std::unique_ptr<EResultat> surResultat(classe->Construire(r.get()));
    EXPECT_EQ(surResultat->ClassType(), ClassOf<EResultatAnnulation>());
    EXPECT_EQ(surResultat->Message(), u"r");
    std::unique_ptr<Exception> surMessage(classe->Construire(String(u"m")));
    EXPECT_EQ(surMessage->ClassType(), ClassOf<EResultatAnnulation>());
    EXPECT_EQ(surMessage->Message(), u"m");

    ComPtr<IInterface> instance;
    Supports<IInstanciateur>(EResultat::ClassInfo.DeclarerMetaInfoClasse())->InstancierInterface(instance);
    std::unique_ptr<TObject> cree(ObjetDe(instance.get()));
    instance = nullptr; // borrowed: the owner frees the exception
    ASSERT_TRUE(Is<EResultat>(cree.get()));
    EXPECT_FALSE(static_cast<EResultat*>(cree.get())->Resultat());
}

TEST_F(Resultats, AResultExceptionAnswersItsResult) {
    ComPtr<IResultat> r = Erreur(u"r");
    EResultat e(r.get());
    auto avecResultat = Supports<IExceptionAvecResultat>(static_cast<IInterface*>(&e));
    ASSERT_TRUE(avecResultat);
    ComPtr<IResultat> lu;
    avecResultat->GetResultat(lu);
    EXPECT_EQ(lu, r);
}

// Serialised forms ---------------------------------------------------------------------------------

TEST_F(Resultats, AResultTreeIsWrittenChildByChild) {
    ComPtr<IResultat> racine(new TResultat);
    ComPtr<IResultat> erreur = Erreur(u"é");
    racine->AjouterResultat(erreur.get());
    erreur->AjouterResultat(ComPtr<IResultat>(new TErreurAnnulation(u"a")).get());
    racine->AjouterResultat(ComPtr<IResultat>(new TResultatAvecTitre).get());

    const TBytes attendus = Suite({
        Chaine("TRESULTAT"),
        kDeux, //
        Chaine("TERREUR"),
        kUn, //
        /**/ Chaine("TERREURANNULATION"),
        kAucun,
        Chaine("a"),
        Hex("02 00 00 00 C3 A9"), //
        Chaine("TRESULTATAVECTITRE"),
        kAucun,
    });
    EXPECT_EQ(EcrireInterface(racine.get()), attendus);

    auto lu = Supports<IResultat>(LireInterface(attendus));
    ASSERT_TRUE(lu);
    EXPECT_TRUE(Is<TResultat>(ObjetDe(lu.get())));
    EXPECT_EQ(TexteResultats(lu.get(), false, u"/"), u"/é/a/");
    IResultats tous;
    lu->GetTousResultats(tous);
    ASSERT_EQ(tous.size(), 3u);
    EXPECT_EQ(ObjetDe(tous[0].get())->ClassType(), ClassOf<TErreur>());
    EXPECT_EQ(ObjetDe(tous[1].get())->ClassType(), ClassOf<TErreurAnnulation>());
    EXPECT_EQ(ObjetDe(tous[2].get())->ClassType(), ClassOf<TResultatAvecTitre>());
    EXPECT_TRUE(ObjetDe<TResultat>(lu)->AvecComptageReferences());
}

TEST_F(Resultats, AStatusErrorReadsBackWithStatusZero) {
    ComPtr<IResultat> erreur(new TErreurStatut(u"conflit", 0x44));
    const TBytes attendus = Suite({Chaine("TERREURSTATUT"), kAucun, Chaine("conflit")});
    EXPECT_EQ(EcrireInterface(erreur.get()), attendus);
    auto lu = Supports<IErreurStatut>(LireInterface(attendus));
    ASSERT_TRUE(lu);
    EXPECT_EQ(Libelle(lu.get()), u"conflit");
    EXPECT_EQ(ObjetDe<TErreurStatut>(lu)->Statut(), 0);
    EXPECT_FALSE(lu->EstStatutBit2());
}

TEST_F(Resultats, ReadingAppendsToTheChildrenHeldAndANonPositiveCountReadsNothingMore) {
    ComPtr<IResultat> racine(new TResultat);
    racine->AjouterResultat(Erreur(u"déjà").get());
    TMemoryStream flux;
    Remplir(flux, Suite({kUn, Chaine("TERREUR"), kAucun, Chaine("lu"),
                         /* negative count */ Hex("FF FF FF FF"), Chaine("TERREUR"), kAucun, Chaine("x")}));
    TBinaryFormatter f(nullptr, true, &flux, false);
    DeserialiserContenu(kComplet, ObjetDe(racine.get()), &f);
    EXPECT_EQ(TexteResultats(racine.get(), false, u","), u",déjà,lu");

    ComPtr<IResultat> vide(new TResultat);
    DeserialiserContenu(kComplet, ObjetDe(vide.get()), &f);
    EXPECT_EQ(vide->NombreResultats(), 0);
    EXPECT_EQ(Libelle(Supports<IResultat>(f.ReadInterface(kComplet)).get()), u"x"); // what follows is intact
}

TEST_F(Resultats, ACountOfChildrenBeyondTheBytesLeftIsAReadErrorStrictOrNot) {
    for (bool strict : {true, false}) {
        SCOPED_TRACE(strict);
        TMemoryStream flux;
        // Three children in 11 bytes: two would fit.
        Remplir(flux, Suite({Chaine("TERREURCOMPTEE"), Hex("03 00 00 00"), Chaine("NIL"), kAucun}));
        EXPECT_THROW(TBinaryFormatter(nullptr, strict, &flux, false).ReadInterface(kComplet), EReadError);
        EXPECT_EQ(g_vivants, 0);
    }
}

TEST_F(Resultats, ChildrenThatAreNoResultsAreDroppedAndFreed) {
    ComPtr<IResultat> racine(new TResultat);
    const TBytes octets = Suite({Chaine("TRESULTAT"), Hex("03 00 00 00"),               //
                                 Chaine("EEXCEPTIONSERIALISABLE"), Chaine("exception"), //
                                 Chaine("NIL"),                                         //
                                 Chaine("TERREURCOMPTEE"), kAucun, Chaine("gardé")});
    g_vivants = 0;
    auto lu = Supports<IResultat>(LireInterface(octets));
    ASSERT_TRUE(lu);
    EXPECT_EQ(TexteResultats(lu.get(), false, u","), u",gardé");
    EXPECT_EQ(g_vivants, 1);
    lu = nullptr;
    EXPECT_EQ(g_vivants, 0);
}

TEST_F(Resultats, ATruncatedTreeIsAReadErrorAndFreesWhatWasRead) {
    ComPtr<IResultat> racine(new TErreurComptee(u"racine"));
    ComPtr<IResultat> enfant(new TErreurComptee(u"enfant"));
    racine->AjouterResultat(enfant.get());
    enfant->AjouterResultat(ComPtr<IResultat>(new TErreurComptee(u"petit")).get());
    EResultat exception(racine.get());
    TMemoryStream flux;
    TBinaryFormatter(nullptr, true, &flux, false).WriteObject(&exception, kComplet);
    const TBytes complet = Contenu(flux);
    const int vivantsAvant = g_vivants;
    for (size_t longueur = 0; longueur < complet.size(); ++longueur) {
        SCOPED_TRACE(longueur);
        Remplir(flux, TBytes(complet.begin(), complet.begin() + longueur));
        EXPECT_THROW(TBinaryFormatter(nullptr, true, &flux, false).ReadObject(kComplet), EReadError);
        EXPECT_EQ(g_vivants, vivantsAvant);
    }
}

// A chain of ANiveaux errors, each the only child of the one before.
TBytes ChaineErreurs(size_t ANiveaux) {
    TBytes octets;
    auto ajouter = [&](const TBytes& APartie) { octets.insert(octets.end(), APartie.begin(), APartie.end()); };
    const TBytes nom = Chaine("TERREURCOMPTEE"), message = Chaine("m");
    for (size_t i = 1; i < ANiveaux; ++i) ajouter(Suite({nom, kUn}));
    ajouter(Suite({nom, kAucun}));
    for (size_t i = 0; i < ANiveaux; ++i) ajouter(message);
    return octets;
}

TEST_F(Resultats, ATreeNestedBeyondTheBoundIsAReadErrorAndFreesWhatWasRead) {
    const size_t limite = TCustomFormatter::ProfondeurMaximaleObjets;
    {
        auto lu = Supports<IResultat>(LireInterface(ChaineErreurs(limite)));
        ASSERT_TRUE(lu);
        IResultats tous;
        lu->GetTousResultats(tous);
        EXPECT_EQ(tous.size(), limite - 1);
    }
    EXPECT_EQ(g_vivants, 0);
    for (size_t niveaux : {limite + 1, size_t(100000)}) {
        SCOPED_TRACE(niveaux);
        TMemoryStream flux;
        Remplir(flux, ChaineErreurs(niveaux));
        TBinaryFormatter f(nullptr, true, &flux, false);
        EXPECT_THROW(f.ReadInterface(kComplet), EReadError);
        EXPECT_EQ(g_vivants, 0);
        // The formatter reads on at the top level.
        Remplir(flux, ChaineErreurs(1));
        EXPECT_TRUE(Supports<IResultat>(f.ReadInterface(kComplet)));
    }
}

TEST_F(Resultats, AResultExceptionIsItsMessageThenItsResult) {
    ComPtr<IResultat> r = Erreur(u"x");
    EResultat e(r.get());
    TMemoryStream flux;
    TBinaryFormatter(nullptr, true, &flux, false).WriteObject(&e, kComplet);
    EXPECT_EQ(Contenu(flux),
              Suite({Chaine("ERESULTAT"), Chaine("x"), Chaine("TERREUR"), kAucun, Chaine("x")}));

    EResultat sans(u"seul");
    TMemoryStream fluxSans;
    TBinaryFormatter(nullptr, true, &fluxSans, false).WriteObject(&sans, kComplet);
    EXPECT_EQ(Contenu(fluxSans), Suite({Chaine("ERESULTAT"), Chaine("seul"), Chaine("NIL")}));
}

TEST_F(Resultats, AResultExceptionReadBackRaisesItsClassWithItsChainedResults) {
    ComPtr<IResultat> racine(new TResultat), cause = Erreur(u"cause");
    racine->AjouterResultat(ComPtr<IResultat>(new TErreurAnnulation(u"annulé")).get());
    EResultatAnnulation original(cause.get());
    original.AjouterResultatParent(racine.get()); // message: the root's, empty

    TMemoryStream flux;
    TBinaryFormatter(nullptr, true, &flux, false).WriteObject(&original, kComplet);
    flux.SetPosition(0);
    std::unique_ptr<TObject> lu(TBinaryFormatter(nullptr, true, &flux, false).ReadObject(kComplet));
    ASSERT_TRUE(Is<Exception>(lu.get()));
    try {
        static_cast<Exception*>(lu.get())->Raise();
    } catch (const EResultatAnnulation& e) {
        EXPECT_EQ(e.Message(), u"");
        EXPECT_EQ(TexteResultats(e.Resultat().get(), false, u"|"), u"|annulé|cause");
        IResultats tous;
        e.Resultat()->GetTousResultats(tous);
        EXPECT_EQ(ObjetDe(tous[0].get())->ClassType(), ClassOf<TErreurAnnulation>());
        EXPECT_EQ(ObjetDe(tous[1].get())->ClassType(), ClassOf<TErreur>());
    } catch (...) {
        ADD_FAILURE() << "EResultatAnnulation expected";
    }
}

TEST_F(Resultats, AResultExceptionReadWithoutAResultKeepsTheMessageRead) {
    struct TCas {
        const char* Nom;
        TBytes Resultat;
    };
    const TCas cas[] = {
        {"NIL", Chaine("NIL")},
        {"an object that is no result", Suite({Chaine("EEXCEPTIONSERIALISABLE"), Chaine("autre")})},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TMemoryStream flux;
        Remplir(flux, Suite({Chaine("ERESULTAT"), Chaine("message lu"), c.Resultat}));
        std::unique_ptr<TObject> lu(TBinaryFormatter(nullptr, true, &flux, false).ReadObject(kComplet));
        auto* e = dynamic_cast<EResultat*>(lu.get());
        ASSERT_TRUE(e);
        EXPECT_FALSE(e->Resultat());
        EXPECT_EQ(e->Message(), u"message lu");
        EXPECT_EQ(flux.Position(), flux.Size());
    }

    // A result read replaces the message read with its label.
    TMemoryStream flux;
    Remplir(flux,
            Suite({Chaine("ERESULTAT"), Chaine("message lu"), Chaine("TERREUR"), kAucun, Chaine("libellé")}));
    std::unique_ptr<TObject> lu(TBinaryFormatter(nullptr, true, &flux, false).ReadObject(kComplet));
    EXPECT_EQ(static_cast<EResultat*>(lu.get())->Message(), u"libellé");
}

TEST_F(Resultats, TheUnitsDeclareTheirClassesForReading) {
    for (const char16_t* nom : {u"TERREUR", u"TERREURANNULATION", u"ERESULTAT", u"ERESULTATANNULATION",
                                u"EEXCEPTIONSERIALISABLE", u"TRESULTAT"}) {
        SCOPED_TRACE(ToUtf8(nom));
        EXPECT_TRUE(Supports<IInstanciateur>(TSingletonMetaInfo::GetMetaInfoParNom(nom)));
    }
}

} // namespace
