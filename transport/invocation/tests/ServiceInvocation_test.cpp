#include "foundation/serialisation/TexteTropLong.h"
#include "transport/TextesRecus.h"
#include "transport/invocation/SerialisateursParametres.h"
#include "transport/invocation/tests/ServiceEssai.h"
#include "transport/orders/tests/OctetsOrdres.h"

#include <functional>
#include <map>
#include <tuple>
#include <vector>

TLX_SERVICE_IMPL(IServiceEssaiInvocation)
TLX_CLASS_IMPL(TObjetEssaiInvocation)
TLX_CLASS_IMPL(EExceptionEssaiInvocation)

namespace {

struct TDeclarationsServiceInvocation {
    TDeclarationsServiceInvocation() {
        TObjetEssaiInvocation::ClassInfo.DeclarerMetaInfoClasse();
        EExceptionEssaiInvocation::ClassInfo.DeclarerMetaInfoClasse();
    }
} g_declarationsServiceInvocation;

// The service's GUID in its memory layout.
const TBytes kGuidServiceEssai = Hex("47 92 AF 81 0F AE AE 4D B8 28 16 76 1A EE 7A C9");

// A client and a server talking through bytes; the server's default list holds the test
// service, the client calls it through a proxy whose transport is the client interlocutor.
struct TPaireInvocation {
    TPaireInvocation() {
        Serveur.ListeParDefaut = &Liste;
        RecenserServiceEssai(Liste, Service.get());
        ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceEssaiInvocation::Declaration()));
        Proxy = new TProxyGeneriqueServiceInvocable(info.get(), false, 10);
        Proxy->SetInvocateur(ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(&Client, TGUID{})).get());
        Distant = Supports<IServiceEssaiInvocation>(Proxy);
    }

    TInterlocuteurBoucleEssai Serveur{2, nullptr};
    TInterlocuteurBoucleEssai Client{3, &Serveur};
    TListeProxiesServicesInvocables Liste;
    ComPtr<TServiceEssaiInvocation> Service{new TServiceEssaiInvocation};
    ComPtr<IProxyServiceInvocable> Proxy;
    ComPtr<IServiceEssaiInvocation> Distant;
};

// Sends an invocation order of the client straight to the server; the exception the server
// answers with is raised here.
void EnvoyerInvocation(TPaireInvocation& APaire, const TGUID& AListe, const TGUID& AService, int32_t ANumero,
                       const TBytes& ARequete) {
    TOrdreInvocationService ordre(&APaire.Client, AListe, AService, ANumero, ARequete);
    ComPtr<IResultat> resultat;
    ordre.Envoyer(&TComportementSynchrone::ClassInfo, 0, resultat);
}

TInfoMethodeServiceInvocable* MethodeEssai(IInfoServiceInvocable* AInfo, const char16_t* ANom) {
    TInfoMethodeServiceInvocable* methode = AInfo->GetInfoMethodeDeNom(ANom);
    EXPECT_TRUE(methode) << ToUtf8(ANom);
    return methode;
}

} // namespace

// The descriptor places the values as the 32-bit stack convention of the product's clients does;
// those numbers travel in serialised descriptors.
TEST(ServiceInvocation, DescriptorFollowsTheDeclarationInOrder) {
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceEssaiInvocation::Declaration()));
    ASSERT_EQ(info->NombreMethodes(), 3 + 5);
    const char16_t* noms[] = {u"QueryInterface", u"_AddRef", u"_Release", u"Additionner", u"Renommer", u"ToutesSortes",
                              u"Echouer", u"Vider"};
    for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(info->GetInfoMethodeDIndice(i)->FNom, noms[i]);
    EXPECT_EQ(info->GetInfoMethodeDIndice(0)->FTaillePile, 12);
    EXPECT_EQ(info->GetInfoMethodeDeNom(u"renommer"), info->GetInfoMethodeDIndice(4));
    EXPECT_THROW(info->GetInfoMethodeDIndice(8), Exception);

    // An integer result comes back in the register: no frame room, the interface reference at 8.
    TInfoMethodeServiceInvocable* additionner = MethodeEssai(info.get(), u"Additionner");
    EXPECT_TRUE(additionner->FResultatDansEax);
    EXPECT_EQ(additionner->GetIEmeInfoParametre(0)->FNom, u"Result");
    EXPECT_EQ(additionner->GetIEmeInfoParametre(0)->FModes, (TypeModesParametre{mpSortant}));
    EXPECT_EQ(additionner->GetIEmeInfoParametre(0)->FOffset, 0);
    EXPECT_EQ(additionner->FOffsetInterface, 8);
    EXPECT_EQ(additionner->GetIEmeInfoParametre(1)->FOffset, 12);
    EXPECT_EQ(additionner->GetIEmeInfoParametre(2)->FOffset, 16);
    EXPECT_EQ(additionner->FTaillePile, 12);

    // An interface result is a hidden out parameter ahead of the interface reference.
    TInfoMethodeServiceInvocable* renommer = MethodeEssai(info.get(), u"Renommer");
    EXPECT_FALSE(renommer->FResultatDansEax);
    EXPECT_EQ(renommer->GetIEmeInfoParametre(0)->FModes, (TypeModesParametre{mpSortant, mpParReference}));
    EXPECT_EQ(renommer->GetIEmeInfoParametre(0)->FOffset, 8);
    EXPECT_EQ(renommer->FOffsetInterface, 12);
    EXPECT_EQ(renommer->GetIEmeInfoParametre(1)->FOffset, 16);
    EXPECT_EQ(renommer->GetIEmeInfoParametre(2)->FModes, (TypeModesParametre{mpEntrant, mpSortant, mpParReference}));
    EXPECT_EQ(renommer->FTaillePile, 16);

    TInfoMethodeServiceInvocable* toutes = MethodeEssai(info.get(), u"ToutesSortes");
    const struct {
        const char16_t* Nom;
        TypeModesParametre Modes;
        int32_t Pile; // frame room taken
    } cas[] = {
        {u"AReel", {mpEntrant}, 8},
        {u"AEtendu", {mpEntrant}, 12},
        {u"AGuid", {mpEntrant, mpParReference}, 4},
        {u"AFiche", {mpEntrant, mpParReference}, 4}, // a record of 8 bytes in the 32-bit layout
        {u"ANumeros", {mpEntrant}, 8},               // pointer and high bound
        {u"ARapport", {mpEntrant, mpSortant}, 4},    // an interface by value comes back in place
        {u"AObjet", {mpEntrant, mpSortant}, 4},
        {u"ACompteur", {mpEntrant, mpSortant, mpParReference}, 4},
        {u"ASortie", {mpSortant, mpParReference}, 4},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Nom));
        TInfoParametreServiceInvocable* p = toutes->GetInfoParametre(c.Nom);
        EXPECT_EQ(p->FModes, c.Modes);
        const bool parReference = p->FModes.Contains(mpParReference);
        EXPECT_EQ(parReference ? 4 : p->TailleSurPile(), c.Pile);
    }
    EXPECT_TRUE(toutes->GetIEmeInfoParametre(16)->RetourSurPlace()); // AObjet
    EXPECT_EQ(toutes->GetInfoParametre(u"AFiche.Nom")->FOffset, 4);
    EXPECT_EQ(toutes->GetInfoParametre(u"AFiches.Elements.Nom")->FNom, u"Nom");
    EXPECT_THROW(toutes->GetInfoParametre(u"AFiche.Absent"), Exception);

    EXPECT_EQ(MethodeEssai(info.get(), u"Vider")->FTaillePile, 4);
    EXPECT_EQ(MethodeEssai(info.get(), u"Vider")->GetNombreParametres(), 0);
    EXPECT_FALSE(info->AsynchronePossible(true));
    EXPECT_FALSE(info->AsynchronePossible(false)); // out parameters
}

// One call through the stub, the invocation order and the loop-back, byte for byte.
TEST(ServiceInvocation, ACallTravelsAsAnInvocationOrder) {
    TPaireInvocation paire;
    String nom = u"é";
    ComPtr<IResultat> resultat = paire.Distant->Renommer(7, nom);
    EXPECT_EQ(nom, u"é-7");
    EXPECT_FALSE(resultat);

    EXPECT_EQ(paire.Client.Requete, Chaine("TORDREINVOCATIONSERVICE") + Hex("01") + TBytes(16, 0) + kGuidServiceEssai +
                                        Hex("04 00 00 00") + Hex("0A 00 00 00") + Hex("07 00 00 00") +
                                        Chaine("é") + Hex("00 00 00 00"));
    // The out values in reverse order: the name, then the result.
    EXPECT_EQ(paire.Client.Reponse, Chaine("TORDREINVOCATIONSERVICE") +
                                        ParametreComplet("ResultatTraiter", Chaine("NIL")) + Hex("0F 00 00 00") +
                                        Chaine("é-7") + Chaine("NIL"));

    EXPECT_EQ(paire.Distant->Additionner(2, 40), 42);
    paire.Distant->Vider();
    EXPECT_EQ(paire.Service->Vidages, 1);
    // No parameter: nothing after the counts.
    EXPECT_EQ(paire.Client.Requete, Chaine("TORDREINVOCATIONSERVICE") + Hex("01") + TBytes(16, 0) + kGuidServiceEssai +
                                        Hex("07 00 00 00") + Hex("00 00 00 00") + Hex("00 00 00 00"));
}

TEST(ServiceInvocation, EveryKindOfValueGoesAndComesBack) {
    TPaireInvocation paire;
    AppelerToutesSortesEssai(paire.Distant.get(), *paire.Service);
}

TEST(ServiceInvocation, TheImplementationsExceptionIsRaisedAgainOnTheCaller) {
    TPaireInvocation paire;
    try {
        paire.Distant->Echouer(u"refusé", true);
        ADD_FAILURE();
    } catch (const EExceptionEssaiInvocation& e) {
        EXPECT_EQ(e.Message(), u"refusé");
    }
    // Any other exception comes back as a serialisable one with its message.
    try {
        paire.Distant->Echouer(u"interdit", false);
        ADD_FAILURE();
    } catch (const EExceptionSerialisable& e) {
        EXPECT_EQ(e.Message(), u"interdit");
    }
    EXPECT_EQ(paire.Service->Vidages, 0);
    paire.Distant->Vider(); // the pair still works
    EXPECT_EQ(paire.Service->Vidages, 1);
}

TEST(ServiceInvocation, WhatCannotBeInvokedIsRefusedWithAnException) {
    TPaireInvocation paire;
    const TGUID serviceEssai = IServiceEssaiInvocation::IID;
    const TGUID inconnu = TGUID::Parse("{00000000-0000-0000-0000-0000000000AB}");
    const struct {
        const char* Cas;
        TGUID Liste;
        TGUID Service;
        int32_t Numero;
        TBytes Requete;
        const char16_t* Message;
    } cas[] = {
        {"unknown service", {}, inconnu, 3, {}, u"Service non recensé {00000000-0000-0000-0000-0000000000AB}"},
        {"unknown list", inconnu, serviceEssai, 3, {}, u"Liste proxies non recensée {00000000-0000-0000-0000-0000000000AB}"},
        {"method beyond the service", {}, serviceEssai, 8, {}, nullptr},
        {"negative method", {}, serviceEssai, -1, {}, nullptr},
        {"IInterface's _Release", {}, serviceEssai, 2, {}, nullptr},
        {"request too short", {}, serviceEssai, 3, Hex("01 00"), u"Erreur de lecture du flux"},
        {"string count beyond the bytes", {}, serviceEssai, 4, Hex("01 00 00 00 FF FF FF 7F"), u"Erreur de lecture du flux"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        try {
            EnvoyerInvocation(paire, c.Liste, c.Service, c.Numero, c.Requete);
            ADD_FAILURE() << "accepted";
        } catch (const EExceptionSerialisable& e) {
            if (c.Message) {
                EXPECT_EQ(e.Message(), c.Message);
            }
        }
    }
    EXPECT_EQ(paire.Service->CompteurReferences(), 2); // the test's and the proxy's, untouched
}

// A dynamic array's count is checked before anything is allocated.
TEST(ServiceInvocation, ArrayCountsAreBoundedByTheStream) {
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceEssaiInvocation::Declaration()));
    TInfoParametreServiceInvocable* noms = MethodeEssai(info.get(), u"ToutesSortes")->GetInfoParametre(u"ANoms");
    TInfoParametreServiceInvocable* numeros = MethodeEssai(info.get(), u"ToutesSortes")->GetInfoParametre(u"ANumeros");
    const struct {
        const char* Cas;
        TInfoParametreServiceInvocable* Parametre;
        TBytes Octets;
        bool Accepte;
    } cas[] = {
        {"dynamic, empty", noms, Hex("00 00 00 00"), true},
        {"dynamic, huge count", noms, Hex("FF FF FF 7F") + TBytes(16, 0), false},
        {"dynamic, negative", noms, Hex("FF FF FF FF"), false},
        {"open, empty", numeros, Hex("FF FF FF FF"), true},
        {"open, below -1", numeros, Hex("FE FF FF FF"), false},
        {"open, huge", numeros, Hex("FF FF FF 7F") + TBytes(16, 0), false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        std::unique_ptr<TConteneurParametre, std::function<void(TConteneurParametre*)>> conteneur(
            c.Parametre->CreerConteneurEx(), [&](TConteneurParametre* p) { c.Parametre->DetruireConteneurEx(p, true); });
        TMemoryStream flux;
        Remplir(flux, c.Octets);
        TBinaryFormatter formateur(nullptr, true, &flux, false);
        if (c.Accepte)
            EXPECT_NO_THROW(c.Parametre->LireValeurEx(conteneur->Valeur(), &formateur, false));
        else
            EXPECT_THROW(c.Parametre->LireValeurEx(conteneur->Valeur(), &formateur, false), EReadError);
    }
}

// The bound in force while a test runs, given back after it.
struct TBorneTextesEssai {
    explicit TBorneTextesEssai(uint32_t ATaille) : Avant(TailleMaxTexteRecu()) {
        SetTailleMaxTexteRecu(ATaille);
    }
    ~TBorneTextesEssai() { SetTailleMaxTexteRecu(Avant); }
    uint32_t Avant;
};

// A text the caller sends past the bound (bytes of its encoded form) refuses the call, named by
// its parameter, before the implementation runs; a text at the bound goes through. A record's
// field is named inside its parameter; a count beyond the bytes stays a read error.
TEST(ServiceInvocation, TextsPastTheBoundAreRefusedNamedByTheirParameter) {
    const TBorneTextesEssai borne(8);
    TPaireInvocation paire;
    String nom = u"éééé"; // 8 bytes
    EXPECT_EQ(paire.Distant->Renommer(1, nom), nullptr);
    EXPECT_EQ(nom, u"éééé-1");
    for (const String& long9 : {String(u"123456789"), String(u"ééééx")}) {
        String n = long9;
        try {
            paire.Distant->Renommer(2, n);
            ADD_FAILURE() << "accepted";
        } catch (const ETexteTropLong& e) {
            EXPECT_EQ(e.Parametre, u"ANom");
            EXPECT_EQ(e.Taille, 9);
            EXPECT_EQ(e.Maximum, 8);
            EXPECT_EQ(e.Message(), u"Le texte du paramètre ANom a 9 octets : 8 au plus sont acceptés.");
        }
        EXPECT_EQ(n, long9) << "not run";
    }

    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceEssaiInvocation::Declaration()));
    TInfoParametreServiceInvocable* fiche =
        MethodeEssai(info.get(), u"ToutesSortes")->GetInfoParametre(u"AFiche");
    const std::pair<TBytes, const char*> cas[] = {
        {Hex("07 00 00 00") + Chaine("123456789"), "ETexteTropLong"},
        {Hex("07 00 00 00") + Hex("00 00 00 7F"), "EReadError"},
    };
    for (const auto& [octets, attendue] : cas) {
        SCOPED_TRACE(attendue);
        TypeFicheEssai lue{};
        TMemoryStream flux;
        Remplir(flux, octets);
        TBinaryFormatter formateur(nullptr, true, &flux, false);
        BornerTextesRecus(formateur);
        try {
            fiche->LireValeurEx(&lue, &formateur, false);
            ADD_FAILURE() << "accepted";
        } catch (const ETexteTropLong& e) {
            EXPECT_STREQ(attendue, "ETexteTropLong");
            EXPECT_EQ(e.Parametre, u"Nom");
        } catch (const EReadError&) {
            EXPECT_STREQ(attendue, "EReadError");
        }
    }
}

TEST(ServiceInvocation, InterfacesAndObjectsInPlaceOrByIdentity) {
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceEssaiInvocation::Declaration()));
    TInfoMethodeServiceInvocable* toutes = MethodeEssai(info.get(), u"ToutesSortes");
    auto ecrire = [](TInfoParametreServiceInvocable* AParametre, const void* AValeur, bool ASurPlace) {
        TMemoryStream flux;
        TBinaryFormatter formateur(nullptr, true, &flux, false);
        AParametre->EcrireValeurEx(AValeur, &formateur, ASurPlace);
        return Contenu(flux);
    };
    ComPtr<IResultat> nul;
    EXPECT_EQ(ecrire(toutes->GetInfoParametre(u"ARapport"), &nul, false), Chaine("NIL"));
    EXPECT_EQ(ecrire(toutes->GetInfoParametre(u"ARapport"), &nul, true), TBytes{});
    TObjetEssaiInvocation objet;
    objet.Texte = u"x";
    TObjetEssaiInvocation* pointeur = &objet;
    EXPECT_EQ(ecrire(toutes->GetInfoParametre(u"AObjet"), &pointeur, false), Chaine("TOBJETESSAIINVOCATION") + Chaine("x"));
    EXPECT_EQ(ecrire(toutes->GetInfoParametre(u"AObjet"), &pointeur, true), Chaine("x"));
    // A record: its fields' values whatever its padding here.
    TypeFicheEssai fiche{5, u"é"};
    EXPECT_EQ(ecrire(toutes->GetInfoParametre(u"AFiche"), &fiche, false), Hex("05 00 00 00") + Chaine("é"));
}

// A proxy travels with its descriptor; read back it describes the same operations.
TEST(ServiceInvocation, AProxyIsSerialisedWithItsDescriptor) {
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceEssaiInvocation::Declaration()));
    ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), true, 10));
    TMemoryStream flux;
    TBinaryFormatter formateur(nullptr, true, &flux, false);
    formateur.WriteInterface(proxy.get(), &TFSComplet::ClassInfo);
    const TBytes octets = Contenu(flux);
    // Class identity, GUID, asynchronous possible, then the service: GUID, name, method count,
    // and the first method: QueryInterface, stack 12, not in register, 0, 0, no parameter.
    const TBytes debut = Chaine("TPROXYGENERIQUESERVICEINVOCABLE") + kGuidServiceEssai + Hex("01") + kGuidServiceEssai +
                         Chaine("IServiceEssaiInvocation") + Hex("08 00 00 00") + Chaine("QueryInterface") +
                         Hex("0C 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    ASSERT_GT(octets.size(), debut.size());
    EXPECT_EQ(TBytes(octets.begin(), octets.begin() + std::ptrdiff_t(debut.size())), debut);

    flux.SetPosition(0);
    ComPtr<IAvecInfoServiceInvocable> lu = Supports<IAvecInfoServiceInvocable>(formateur.ReadInterface(&TFSComplet::ClassInfo));
    ASSERT_TRUE(lu);
    EXPECT_EQ(flux.Position(), flux.Size());
    ComPtr<IInfoServiceInvocable> relu;
    lu->GetInfoServiceInvocable(relu);
    ASSERT_EQ(relu->NombreMethodes(), 8);
    TInfoMethodeServiceInvocable* toutes = relu->GetInfoMethodeDIndice(5);
    EXPECT_EQ(toutes->FNom, u"ToutesSortes");
    EXPECT_EQ(toutes->GetNombreParametres(), 26);
    EXPECT_EQ(toutes->GetInfoParametre(u"AFiches.Elements.Nom")->FOffset, 4);
    EXPECT_EQ(toutes->GetInfoParametre(u"AScores")->TailleMemoireEx(), 6);
    // Written again, the bytes are the same.
    TMemoryStream encore;
    TBinaryFormatter(nullptr, true, &encore, false).WriteInterface(lu.get(), &TFSComplet::ClassInfo);
    EXPECT_EQ(Contenu(encore), octets);
}

// The descriptors made from a declaration copy the one built for its interface: the same bytes
// as a descriptor built alone, their operations shared until one copy changes one, which then
// has its own (down to the fields of an array's records) and leaves the others as they were.
TEST(ServiceInvocation, CopiesOfAnInterfacesDescriptorShareItUntilOneChanges) {
    const TDeclarationService& declaration = IServiceEssaiInvocation::Declaration();
    auto octets = [](IInfoServiceInvocable* AInfo) {
        TMemoryStream flux;
        TBinaryFormatter formateur(nullptr, true, &flux, false);
        AInfo->Serialiser(&formateur, &TFSComplet::ClassInfo);
        return Contenu(flux);
    };
    ComPtr<IInfoServiceInvocable> seul(new TInfoServiceInvocableAuto(declaration));
    ComPtr<IInfoServiceInvocable> change = TInfoServiceInvocableAuto::DeDeclaration(declaration);
    ComPtr<IInfoServiceInvocable> autre = TInfoServiceInvocableAuto::DeDeclaration(declaration);
    EXPECT_EQ(octets(change.get()), octets(seul.get()));
    EXPECT_EQ(change->GetInfoMethodeLue(5), autre->GetInfoMethodeLue(5));

    MethodeEssai(change.get(), u"Renommer")->FAutorisationsSpeciales = 0xC;
    ComPtr<ISerialisateurParametre> brut(new TSerialisateurParametreRaw(4, 4));
    change->GetInfoMethodeDIndice(5)->SetSerialisateurParametre(u"AFiches.Elements.Numero", brut.get());
    EXPECT_NE(change->GetInfoMethodeLue(4), autre->GetInfoMethodeLue(4));
    EXPECT_EQ(change->GetInfoMethodeLue(3), autre->GetInfoMethodeLue(3));
    EXPECT_EQ(change->GetInfoMethodeLue(4)->FAutorisationsSpeciales, 0xC);
    EXPECT_EQ(change->GetInfoMethodeLue(5)->GetInfoParametre(u"AFiches.Elements.Numero")->FSerialisateur, brut);
    // Within the changed operation, only the parameter changed is its own.
    EXPECT_NE(change->GetInfoMethodeLue(5)->GetInfoParametre(u"AFiches"), autre->GetInfoMethodeLue(5)->GetInfoParametre(u"AFiches"));
    EXPECT_EQ(change->GetInfoMethodeLue(5)->GetInfoParametre(u"AScores"), autre->GetInfoMethodeLue(5)->GetInfoParametre(u"AScores"));
    change->GetInfoMethodeDIndice(5)->SetSerialisateurParametre(u"AScores", brut.get());
    EXPECT_NE(autre->GetInfoMethodeLue(5)->GetInfoParametre(u"AScores")->FSerialisateur, brut);
    EXPECT_NE(octets(change.get()), octets(seul.get()));
    EXPECT_EQ(octets(autre.get()), octets(seul.get()));
    EXPECT_EQ(octets(TInfoServiceInvocableAuto::DeDeclaration(declaration).get()), octets(seul.get()));

    // Names are found ignoring case, accented ones too.
    for (const auto& [a, b, memes] : {std::tuple{u"Renommer", u"rENOMMER", true}, {u"AFiche", u"AFiches", false},
                                      {u"A_b1", u"a_B1", true}, {u"Élève", u"éLÈVE", true}})
        EXPECT_EQ(MemesNomsInfoService(a, b), memes) << ToUtf8(a) << " " << ToUtf8(b);
}

// Changes asked to be made on first use are made once, before the descriptor is first read,
// changed or written; a failing one is raised at every use.
TEST(ServiceInvocation, ChangesMadeOnFirstUseComeBeforeAnyReading) {
    const TDeclarationService& declaration = IServiceEssaiInvocation::Declaration();
    auto octets = [](IInfoServiceInvocable* AInfo) {
        TMemoryStream flux;
        TBinaryFormatter formateur(nullptr, true, &flux, false);
        AInfo->Serialiser(&formateur, &TFSComplet::ClassInfo);
        return Contenu(flux);
    };
    auto changer = [](IInfoServiceInvocable* AInfo) { MethodeEssai(AInfo, u"Renommer")->FAutorisationsSpeciales = 0xC; };
    ComPtr<IInfoServiceInvocable> attendu = TInfoServiceInvocableAuto::DeDeclaration(declaration);
    changer(attendu.get());

    using TUsage = std::function<void(IInfoServiceInvocable*)>;
    for (const auto& [nom, usage] : {std::pair<const char*, TUsage>{"read", [](IInfoServiceInvocable* A) { A->GetInfoMethodeLue(4); }},
                                     {"changed", [](IInfoServiceInvocable* A) { A->GetInfoMethodeDIndice(3); }},
                                     {"found by name", [](IInfoServiceInvocable* A) { A->GetInfoMethodeDeNom(u"Vider"); }},
                                     {"written", [&](IInfoServiceInvocable* A) { octets(A); }}}) {
        ComPtr<IInfoServiceInvocable> info = TInfoServiceInvocableAuto::DeDeclaration(declaration);
        int32_t faits = 0;
        ObjetDe<TInfoServiceInvocable>(info.get())->ChangerAuPremierUsage([&](IInfoServiceInvocable* AInfo) {
            ++faits;
            changer(AInfo);
        });
        EXPECT_EQ(faits, 0) << nom;
        usage(info.get());
        EXPECT_EQ(faits, 1) << nom;
        EXPECT_EQ(octets(info.get()), octets(attendu.get())) << nom;
        EXPECT_EQ(faits, 1) << nom;
    }

    ComPtr<IInfoServiceInvocable> faux = TInfoServiceInvocableAuto::DeDeclaration(declaration);
    ObjetDe<TInfoServiceInvocable>(faux.get())->ChangerAuPremierUsage(
        [](IInfoServiceInvocable* AInfo) { AInfo->GetInfoMethodeDIndice(5)->GetInfoParametre(u"AInconnu"); });
    EXPECT_THROW(faux->GetInfoMethodeLue(3), Exception);
    EXPECT_THROW(faux->GetInfoMethodeLue(3), Exception);
}

TEST(ServiceInvocation, ProxyListsAnswerServicesByGuid) {
    TListeProxiesServicesInvocables liste;
    ComPtr<TServiceEssaiInvocation> service(new TServiceEssaiInvocation);
    ComPtr<IProxyServiceInvocable> avecService = RecenserServiceEssai(liste, service.get(), 8);
    ComPtr<IInterface> trouve;
    liste.GetService(IServiceEssaiInvocation::IID, trouve);
    EXPECT_TRUE(MemeObjet(trouve.get(), static_cast<IServiceEssaiInvocation*>(service.get())));

    // Without implementation the proxy itself answers, and its stub marshals.
    avecService->SetService(nullptr);
    liste.GetService(IServiceEssaiInvocation::IID, trouve);
    EXPECT_TRUE(MemeObjet(trouve.get(), avecService.get()));
    EXPECT_TRUE(Supports<IServiceEssaiInvocation>(trouve));

    EXPECT_EQ(liste.TableauProxies(-1).size(), 1u);
    EXPECT_EQ(liste.TableauProxies(2).size(), 0u);
    EXPECT_EQ(liste.TableauProxies(8).size(), 1u);
    liste.SetProxy(TGUID::Parse("{00000000-0000-0000-0000-000000000001}"), nullptr);
    EXPECT_TRUE(liste.ProxyRecense(IServiceEssaiInvocation::IID));
    liste.SetProxy(IServiceEssaiInvocation::IID, nullptr);
    EXPECT_FALSE(liste.ProxyRecense(IServiceEssaiInvocation::IID));
    EXPECT_THROW(liste.GetProxy(IServiceEssaiInvocation::IID), EExceptionSerialisable);
}

namespace {
// A proxy that only stands for its GUID and client types.
class TProxyGuidEssai : public TProxyServiceInvocable {
public:
    TProxyGuidEssai(const TGUID& AGuid, int32_t ATypes) : TProxyServiceInvocable(AGuid, false, ATypes) {}
    void Invoquer(int32_t, IContexteSerialisation*, const TBytes&, TBytes&) override {}
};
} // namespace

// A base's list holds hundreds of proxies: each is found by its GUID through additions,
// replacements and removals, GUIDs that differ only in their last byte included, and the list
// hands them out in GUID order.
TEST(ServiceInvocation, AListOfHundredsOfProxiesFindsEachByItsGuid) {
    TListeProxiesServicesInvocables liste;
    std::map<TGUID, ComPtr<IProxyServiceInvocable>> attendus;
    auto ajouter = [&](const TGUID& AGuid, int32_t ATypes) {
        ComPtr<IProxyServiceInvocable> proxy(new TProxyGuidEssai(AGuid, ATypes));
        liste.AjouterProxy(proxy.get());
        attendus[AGuid] = proxy;
    };
    for (uint32_t i = 0; i < 200; ++i) {
        TGUID g{};
        g.D1 = i * 2654435761u;
        g.D2 = uint16_t(i);
        ajouter(g, i % 2 ? 2 : 8);
        g.D4[7] = 0xFF; // the same place in the index as the one before
        ajouter(g, 8);
    }
    auto verifier = [&](const char* AEtape) {
        for (const auto& [guid, proxy] : attendus) {
            ASSERT_TRUE(liste.ProxyRecense(guid)) << AEtape;
            EXPECT_EQ(liste.GetProxy(guid), proxy) << AEtape;
        }
        const TypeTableauProxies tous = liste.TableauProxies(-1);
        ASSERT_EQ(tous.size(), attendus.size()) << AEtape;
        auto attendu = attendus.begin();
        for (const auto& proxy : tous) EXPECT_EQ(proxy, (attendu++)->second) << AEtape;
        size_t deType2 = 0;
        for (const auto& [guid, proxy] : attendus) deType2 += proxy->GetTypesDeClient() == 2;
        EXPECT_EQ(liste.TableauProxies(2).size(), deType2) << AEtape;
    };
    verifier("made");

    // Replaced in place, then every third removed (an absent GUID removes nothing).
    ajouter(std::next(attendus.begin())->first, 2);
    size_t k = 0;
    for (auto i = attendus.begin(); i != attendus.end();) {
        if (k++ % 3) {
            ++i;
            continue;
        }
        liste.SetProxy(i->first, nullptr);
        EXPECT_FALSE(liste.ProxyRecense(i->first));
        i = attendus.erase(i);
    }
    liste.SetProxy(TGUID::Parse("{00000000-0000-0000-0000-000000000001}"), nullptr);
    verifier("after removals");

    liste.Vider();
    EXPECT_TRUE(liste.TableauProxies(-1).empty());
    EXPECT_FALSE(liste.ProxyRecense(attendus.begin()->first));
}

// A proxy's stub is made the first time it is asked for; threads asking at once get the same.
// The stub is made when first asked for and kept: every later answer is that one, and another
// proxy of the same service has its own. (Reference counts are not atomic: one thread asks.)
TEST(ServiceInvocation, AProxysStubIsMadeOnceWhenFirstAskedFor) {
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceEssaiInvocation::Declaration()));
    ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), false, 10));
    ComPtr<IProxyServiceInvocable> autre(new TProxyGeneriqueServiceInvocable(info.get(), false, 10));
    IServiceEssaiInvocation* premier = Supports<IServiceEssaiInvocation>(proxy).get();
    ASSERT_TRUE(premier);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Supports<IServiceEssaiInvocation>(proxy).get(), premier);
    IServiceEssaiInvocation* second = Supports<IServiceEssaiInvocation>(autre).get();
    ASSERT_TRUE(second);
    EXPECT_NE(second, premier);
}

TEST(ServiceInvocation, InterlocutorsAndTheirRegistry) {
    ComPtr<TInterlocuteur> interlocuteur(new TInterlocuteur(3, nullptr));
    EXPECT_EQ(interlocuteur->GetListeProxies(TGUID{}), nullptr);
    TListeProxiesServicesInvocables liste;
    interlocuteur->AjouterListeProxies(&liste);
    EXPECT_EQ(interlocuteur->GetListeProxies(liste.IdentifiantReseau()), &liste);
    EXPECT_THROW(interlocuteur->AjouterListeProxies(&liste), EListError);
    interlocuteur->RetirerListeProxies(&liste);
    EXPECT_THROW(interlocuteur->GetListeProxies(liste.IdentifiantReseau()), EExceptionSerialisable);

    ComPtr<TGestionnaireInterlocuteurs> registre(new TGestionnaireInterlocuteurs);
    registre->Ajouter({3, 4}, interlocuteur.get());
    EXPECT_EQ(registre->GetInterlocuteur(3), registre->GetInterlocuteur(4));
    EXPECT_TRUE(registre->GetInterlocuteur(4));
    EXPECT_FALSE(registre->GetInterlocuteur(5));
    EXPECT_THROW(registre->Ajouter({5, 4}, interlocuteur.get()), EListError);
    EXPECT_FALSE(registre->GetInterlocuteur(5)); // nothing added by a refused call
    registre->Vider();
    EXPECT_FALSE(registre->GetInterlocuteur(3));
}
