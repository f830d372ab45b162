#pragma once
// What the invocation tests share: a service whose operations take every kind of value the
// serialisers handle, its implementation, and two interlocutors that talk through bytes in one
// process (the client writes each order, the server reads it back as a new order under its own
// interlocutor, runs it and answers, with the exception order when it fails). The service's stub
// and dispatch are made in ServiceInvocation_test.cpp.

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/CustomFormatter.h"
#include "foundation/serialisation/Erreur.h"
#include "foundation/serialisation/tests/Octets.h"
#include "transport/invocation/Interlocuteurs.h"
#include "transport/invocation/OrdreInvocationService.h"
#include "transport/orders/ComportementsCS.h"
#include "transport/orders/OrdreDeclencherException.h"

#include <gtest/gtest.h>

#include <memory>

enum TypeCouleurEssai : uint8_t { ceRouge, ceVert, ceBleu };
TLX_ENUM(TypeCouleurEssai, ceRouge, ceVert, ceBleu)
using TypeCouleursEssai = TSet<TypeCouleurEssai>;
using TypeScoresEssai = TTableauIndexe<TypeCouleurEssai, int16_t>;

struct TypeFicheEssai {
    int32_t Numero;
    String Nom;
    bool operator==(const TypeFicheEssai&) const = default;
};
TLX_RECORD(TypeFicheEssai, Numero, Nom)

// An object that travels by class identity and content.
class TObjetEssaiInvocation : public TObjetSerialisable {
    TLX_CLASS(TObjetEssaiInvocation, TObjetSerialisable)
public:
    explicit TObjetEssaiInvocation(bool AvecComptageReferences = false) : TObjetSerialisable(AvecComptageReferences) {}
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) override { AFormateur->WriteString(Texte); }
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) override { AFormateur->ReadString(Texte); }
    String Texte;
};

// A refusal the implementation raises; it travels with its class.
class EExceptionEssaiInvocation : public EExceptionSerialisable {
    TLX_EXCEPTION(EExceptionEssaiInvocation, EExceptionSerialisable)
public:
    using EExceptionSerialisable::EExceptionSerialisable;
};

TLX_SERVICE(IServiceEssaiInvocation, "{81AF9247-AE0F-4DAE-B828-16761AEE7AC9}",
    (int32_t, Additionner, (Entree, int32_t, A), (Entree, int32_t, B)),
    (ComPtr<IResultat>, Renommer, (Entree, uint32_t, ANumero), (Var, String, ANom)),
    (ComPtr<IResultat>, ToutesSortes,
        (Entree, bool, ABooleen), (Entree, int64_t, AEntier64), (Entree, double, AReel),
        (Entree, long double, AEtendu), (Entree, TDateTime, ADate), (Entree, char16_t, ACaractere),
        (Entree, TypeCouleurEssai, ACouleur), (Entree, TypeCouleursEssai, ACouleurs), (Const, TGUID, AGuid),
        (Const, String, ATexte), (Const, TypeFicheEssai, AFiche), (Entree, std::vector<String>, ANoms),
        (Const, std::span<const uint32_t>, ANumeros), (Entree, TypeScoresEssai, AScores),
        (Entree, ComPtr<IResultat>, ARapport), (Entree, TObjetEssaiInvocation*, AObjet),
        (Var, int32_t, ACompteur), (Var, String, ATexteVar), (Var, std::vector<TypeFicheEssai>, AFiches),
        (Var, TypeCouleursEssai, ACouleursVar),
        (Sortie, String, ASortie), (Sortie, TypeFicheEssai, AFicheSortie), (Sortie, ComPtr<IResultat>, ARapportSortie),
        (Sortie, TObjetEssaiInvocation*, AObjetSortie), (Sortie, std::vector<uint32_t>, ANumerosSortie)),
    (void, Echouer, (Const, String, AMessage), (Entree, bool, ASerialisable)),
    (void, Vider))

// Each operation does something its caller can check with what it was given.
class TServiceEssaiInvocation : public TObjetInterfacable, public virtual IServiceEssaiInvocation {
public:
    TServiceEssaiInvocation() : TObjetInterfacable(true) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IServiceEssaiInvocation>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }

    int32_t Additionner(int32_t A, int32_t B) override { return A + B; }
    ComPtr<IResultat> Renommer(uint32_t ANumero, String& ANom) override {
        ANom = ANom + u"-" + String(1, char16_t(u'0' + ANumero));
        return nullptr;
    }
    ComPtr<IResultat> ToutesSortes(bool ABooleen, int64_t AEntier64, double AReel, long double AEtendu, const TDateTime& ADate,
                                   char16_t ACaractere, TypeCouleurEssai ACouleur, const TypeCouleursEssai& ACouleurs,
                                   const TGUID& AGuid, const String& ATexte, const TypeFicheEssai& AFiche,
                                   const std::vector<String>& ANoms, std::span<const uint32_t> ANumeros,
                                   const TypeScoresEssai& AScores, const ComPtr<IResultat>& ARapport,
                                   TObjetEssaiInvocation* AObjet, int32_t& ACompteur, String& ATexteVar,
                                   std::vector<TypeFicheEssai>& AFiches, TypeCouleursEssai& ACouleursVar,
                                   String& ASortie, TypeFicheEssai& AFicheSortie, ComPtr<IResultat>& ARapportSortie,
                                   TObjetEssaiInvocation*& AObjetSortie, std::vector<uint32_t>& ANumerosSortie) override {
        String rapport;
        if (ARapport) ARapport->GetLibelle(rapport);
        Recu = Format(u"%s %d %s %s %s %d %d %s %d %s %s|%s|%d %s|%d|%d %d|%d|%s|%s", ABooleen ? u"V" : u"F",
                      int32_t(AEntier64 >> 32), FloatToStr(AReel), FloatToStr(double(AEtendu)),
                      FloatToStr(double(ADate)), int32_t(ACaractere), int32_t(ACouleur),
                      ACouleurs.Contains(ceBleu) ? u"bleu" : u"", int32_t(AGuid.D1 & 0xFF), ATexte, AFiche.Nom,
                      ANoms.size() == 2 ? ANoms[1] : String(u"?"), AFiche.Numero, rapport, int32_t(ANumeros.size()),
                      int32_t(ANumeros.empty() ? 0 : ANumeros.back()), int32_t(AScores[ceVert]),
                      ACompteur, ATexteVar, AObjet ? AObjet->Texte : String(u"nil"));
        if (AObjet) AObjet->Texte += u" vu";
        ACompteur += 1;
        ATexteVar += u"!";
        AFiches.push_back({int32_t(AFiches.size()), u"ajoutée"});
        ACouleursVar.Include(ceVert);
        ASortie = u"sortie";
        AFicheSortie = {42, u"réponse"};
        ARapportSortie = new TErreur(u"rapport");
        AObjetSortie = new TObjetEssaiInvocation(false);
        AObjetSortie->Texte = u"créé";
        ANumerosSortie = {1, 2, 3};
        return ComPtr<IResultat>(new TErreur(u"fait"));
    }
    void Echouer(const String& AMessage, bool ASerialisable) override {
        if (ASerialisable) throw EExceptionEssaiInvocation(AMessage);
        throw EInvalidOperation(AMessage);
    }
    void Vider() override { ++Vidages; }

    String Recu;
    int Vidages = 0;
};

// A proxy of the test service with AService as its implementation, in AListe.
inline ComPtr<IProxyServiceInvocable> RecenserServiceEssai(TListeProxiesServicesInvocables& AListe,
                                                           IServiceEssaiInvocation* AService, int32_t ATypes = 10) {
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceEssaiInvocation::Declaration()));
    ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), false, ATypes));
    proxy->SetService(AService);
    AListe.AjouterProxy(proxy.get());
    return proxy;
}

// The label of a result, empty for none.
inline String LibelleResultatEssai(const ComPtr<IResultat>& AResultat) {
    String texte;
    if (AResultat) AResultat->GetLibelle(texte);
    return texte;
}

// Calls ToutesSortes through ADistant with a value of every kind and checks what the
// implementation AService saw and what came back: results, var and out parameters.
inline void AppelerToutesSortesEssai(IServiceEssaiInvocation* ADistant, const TServiceEssaiInvocation& AService) {
    TGUID guid{0x12345678, 0, 0, {}};
    TypeScoresEssai scores{};
    scores[ceVert] = -5;
    const std::vector<uint32_t> numeros{4, 9};
    TObjetEssaiInvocation objet;
    objet.Texte = u"objet";
    int32_t compteur = 10;
    String texteVar = u"var";
    std::vector<TypeFicheEssai> fiches{{7, u"une"}};
    TypeCouleursEssai couleursVar{ceRouge};
    String sortie = u"avant";
    TypeFicheEssai ficheSortie{};
    ComPtr<IResultat> rapportSortie;
    TObjetEssaiInvocation* objetSortie = nullptr;
    std::vector<uint32_t> numerosSortie{8};

    ComPtr<IResultat> resultat = ADistant->ToutesSortes(
        true, int64_t(3) << 32, 1.5, 2.25L, TDateTime(45000.5), u'Z', ceBleu, TypeCouleursEssai{ceBleu}, guid, u"texte",
        TypeFicheEssai{5, u"fiche"}, {u"a", u"b"}, numeros, scores, ComPtr<IResultat>(new TErreur(u"entrée")), &objet,
        compteur, texteVar, fiches, couleursVar, sortie, ficheSortie, rapportSortie, objetSortie, numerosSortie);
    std::unique_ptr<TObjetEssaiInvocation> objetCree(objetSortie);

    EXPECT_EQ(AService.Recu, u"V 3 1,5 2,25 45000,5 90 2 bleu 120 texte fiche|b|5 entrée|2|9 -5|10|var|objet");
    EXPECT_EQ(LibelleResultatEssai(resultat), u"fait");
    EXPECT_EQ(objet.Texte, u"objet vu"); // in place, into the caller's object
    EXPECT_EQ(compteur, 11);
    EXPECT_EQ(texteVar, u"var!");
    EXPECT_EQ(fiches, (std::vector<TypeFicheEssai>{{7, u"une"}, {1, u"ajoutée"}}));
    EXPECT_EQ(couleursVar, (TypeCouleursEssai{ceRouge, ceVert}));
    EXPECT_EQ(sortie, u"sortie");
    EXPECT_EQ(ficheSortie, (TypeFicheEssai{42, u"réponse"}));
    EXPECT_EQ(LibelleResultatEssai(rapportSortie), u"rapport");
    ASSERT_TRUE(objetCree);
    EXPECT_EQ(objetCree->Texte, u"créé");
    EXPECT_EQ(numerosSortie, (std::vector<uint32_t>{1, 2, 3}));
}

inline TBytes EcrireOrdreEssai(TObject* AOrdre, TypeClasseFormatSerialisation AFormat, IInterface* AContexte) {
    TMemoryStream flux;
    TBinaryFormatter formateur(nullptr, true, &flux, false);
    formateur.SetContexte(Supports<IContexteSerialisation>(AContexte).get());
    formateur.WriteObject(AOrdre, AFormat);
    return Contenu(flux);
}

// One side of a pair of interlocutors. The server side has a default list; the client side sends
// to its peer and reads the reply as the endpoint does.
class TInterlocuteurBoucleEssai : public TInterlocuteur,
                                  public virtual IComportementSynchrone,
                                  public virtual IComportementAsynchrone {
public:
    TInterlocuteurBoucleEssai(int32_t AIdentifiant, TInterlocuteurBoucleEssai* APair)
        : TInterlocuteur(AIdentifiant, nullptr), Pair(APair) {
        NePlusCompterReferences();
    }
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IComportementSynchrone, IComportementAsynchrone>(this, IID, Obj) ||
               TInterlocuteur::ChercherInterface(IID, Obj);
    }
    TListeProxiesServicesInvocables* GetListeProxiesParDefaut() override { return ListeParDefaut; }

    void EnvoyerOrdreSynchrone(TOrdreReseau* AOrdre, int32_t, ComPtr<IResultat>& AResultat) override {
        AResultat = nullptr;
        ComPtr<IInterface> contexte;
        GetContexte(contexte);
        Requete = EcrireOrdreEssai(AOrdre, &TFSModeRequete::ClassInfo, contexte.get());
        Reponse = Pair->Recevoir(Requete);
        TMemoryStream flux;
        Remplir(flux, Reponse);
        TBinaryFormatter formateur(nullptr, true, &flux, false);
        formateur.SetContexte(Supports<IContexteSerialisation>(contexte).get());
        std::unique_ptr<TObject> lu(formateur.ReadObject(&TFSModeReponse::ClassInfo));
        auto* reponse = dynamic_cast<TOrdreReseau*>(lu.get());
        ASSERT_TRUE(reponse);
        EXPECT_EQ(flux.Position(), flux.Size());
        if (reponse->ClassType() != AOrdre->ClassType()) {
            reponse->ExecuterLocalement(AResultat); // the exception order raises here
            return;
        }
        // Read again into the sender's own order, as the endpoint does.
        flux.SetPosition(0);
        String nom;
        formateur.ReadString(nom);
        DeserialiserContenu(&TFSModeReponse::ClassInfo, AOrdre, &formateur);
        AResultat = AOrdre->GetResultatTraiter();
    }
    void EnvoyerOrdreAsynchrone(TOrdreReseau* AOrdre, int32_t, ComPtr<IResultat>& AResultat) override {
        AResultat = nullptr;
        ComPtr<IInterface> contexte;
        GetContexte(contexte);
        Requete = EcrireOrdreEssai(AOrdre, &TFSModeRequete::ClassInfo, contexte.get());
        Pair->Recevoir(Requete);
    }

    // The receiving side: reads the order under this interlocutor, runs it and answers when the
    // sender waits; what cannot be read or run is answered with the exception order.
    TBytes Recevoir(const TBytes& ARequete) {
        ComPtr<IInterface> contexte;
        GetContexte(contexte);
        bool avecReponse = true;
        try {
            TMemoryStream flux;
            Remplir(flux, ARequete);
            TBinaryFormatter formateur(nullptr, true, &flux, false);
            formateur.SetContexte(Supports<IContexteSerialisation>(contexte).get());
            std::unique_ptr<TObject> objet(formateur.ReadObject(&TFSModeRequete::ClassInfo));
            auto& ordre = dynamic_cast<TOrdreReseau&>(*objet);
            avecReponse = ordre.AvecReponse();
            ordre.SetInterlocuteur(this);
            ComPtr<IResultat> resultat;
            ordre.ExecuterLocalement(resultat);
            ++Executions;
            return avecReponse ? EcrireOrdreEssai(&ordre, &TFSModeReponse::ClassInfo, contexte.get()) : TBytes{};
        } catch (const Exception& e) {
            if (!avecReponse) throw;
            TOrdreDeclencherException exception(e, this);
            return EcrireOrdreEssai(&exception, &TFSModeReponse::ClassInfo, contexte.get());
        }
    }

    TInterlocuteurBoucleEssai* Pair;
    TListeProxiesServicesInvocables* ListeParDefaut = nullptr;
    TBytes Requete;
    TBytes Reponse;
    int Executions = 0;
};
