#include "data/persistence/NetBase.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/Erreur.h"
#include "transport/orders/tests/InterlocuteurEnBoucle.h"

#include <functional>
#include <vector>

namespace {

std::vector<String> g_journal;

// A request whose result tells the values it was read with.
class TOrdreEssaiReseau : public TRequeteReseau {
    TLX_CLASS(TOrdreEssaiReseau, TRequeteReseau)
    TLX_PROPRIETES_PUBLIEES((1, Numero, uint32_t),
                            (2, Libelle, String),
                            (3, Actif, bool))
public:
    using TRequeteReseau::TRequeteReseau;
    void Traiter(ComPtr<IResultat>& AResultat) override {
        AResultat = GetActif() ? new TErreur(Format(u"%d %s", GetNumero(), GetLibelle())) : nullptr;
    }
};

// A command holding nothing of its own, which notes its steps.
class TCommandeEssaiReseau : public TCommandeReseau {
    TLX_CLASS(TCommandeEssaiReseau, TCommandeReseau)
public:
    using TCommandeReseau::TCommandeReseau;
    void AvantTraiter() override { g_journal.push_back(u"Avant"); }
    void Traiter(ComPtr<IResultat>& AResultat) override {
        g_journal.push_back(u"Traiter");
        AResultat = Message.empty() ? nullptr : new TErreur(Message);
    }
    void ApresTraiter() override { g_journal.push_back(u"Apres"); }
    String Message;
};

// A request addressed to a given base.
class TRequeteSurBase : public TRequeteReseau {
    TLX_CLASS(TRequeteSurBase, TRequeteReseau)
public:
    using TRequeteReseau::TRequeteReseau;
    void Traiter(ComPtr<IResultat>& AResultat) override {
        g_journal.push_back(u"Traiter");
        AResultat = nullptr;
    }
    void GetBaseCible(TNetBase*& ABase) override { ABase = Base; }
    TNetBase* Base = nullptr;
};

// An order that would send itself, as orders once did.
class TRequeteAncienne : public TRequeteReseau, public virtual IComportementSynchrone {
    TLX_CLASS(TRequeteAncienne, TRequeteReseau)
    TLX_INTERFACES(IComportementSynchrone)
public:
    using TRequeteReseau::TRequeteReseau;
    void Traiter(ComPtr<IResultat>&) override {}
    void EnvoyerOrdreSynchrone(TOrdreReseau*, int32_t, ComPtr<IResultat>&) override { ADD_FAILURE(); }
};

class TNetBaseDistante : public TNetBase {
    TLX_CLASS(TNetBaseDistante, TNetBase)
public:
    using TNetBase::TNetBase;
    bool EstLocale() const override { return false; }
};

TLX_CLASS_IMPL(TOrdreEssaiReseau)
TLX_CLASS_IMPL(TCommandeEssaiReseau)
TLX_CLASS_IMPL(TRequeteSurBase)
TLX_CLASS_IMPL(TRequeteAncienne)
TLX_CLASS_IMPL(TNetBaseDistante)

struct TDeclarationsOrdreReseau {
    TDeclarationsOrdreReseau() {
        TOrdreEssaiReseau::ClassInfo.DeclarerMetaInfoClasse();
        TCommandeEssaiReseau::ClassInfo.DeclarerMetaInfoClasse();
    }
} g_declarationsOrdreReseau;

String Libelle(const ComPtr<IResultat>& AResultat) {
    String libelle;
    if (AResultat) AResultat->GetLibelle(libelle);
    return libelle;
}

const TClasseComportementCS kLocal = &TComportementLocal::ClassInfo;
const TClasseComportementCS kSynchrone = &TComportementSynchrone::ClassInfo;
const TClasseComportementCS kAsynchrone = &TComportementAsynchrone::ClassInfo;

TEST(OrdreReseau, RequestAndReplyBytesBothWays) {
    TInterlocuteurEnBoucle pair;
    TOrdreEssaiReseau ordre(false);
    ordre.SetInterlocuteur(&pair);
    ordre.SetNumero(7);
    ordre.SetLibelle(u"é");
    ordre.SetActif(true);
    ComPtr<IResultat> resultat;
    ordre.Envoyer(kSynchrone, 0x11223344, resultat);

    EXPECT_EQ(pair.Requete, Chaine("TORDREESSAIRESEAU") + Hex("01") + ParametreComplet("Numero", Hex("07 00 00 00")) +
                                ParametreComplet("Libelle", Hex("02 00 00 00 C3 A9")) +
                                ParametreComplet("Actif", Hex("01")));
    EXPECT_EQ(pair.Reponse, Chaine("TORDREESSAIRESEAU") +
                                ParametreComplet("ResultatTraiter",
                                                 Chaine("TERREUR") + Hex("00 00 00 00") + Chaine("7 é")));
    EXPECT_EQ(pair.Argument, 0x11223344);
    EXPECT_EQ(Libelle(resultat), u"7 é");
    EXPECT_EQ(ordre.GetResultatTraiter(), resultat);
    EXPECT_FALSE(ordre.AvecReponse());
}

// A command travels with reply expected only when sent synchronously; an order with property 0
// only writes the reply flag in its request part, and property 0 alone in its reply part.
TEST(OrdreReseau, ReplyExpectedFollowsTheBehaviourForACommand) {
    TInterlocuteurEnBoucle pair;
    TCommandeEssaiReseau commande(&pair);
    EXPECT_EQ(commande.NombreParametres(), 1);
    ComPtr<IResultat> resultat;

    g_journal.clear();
    commande.Envoyer(kAsynchrone, 0, resultat);
    EXPECT_EQ(pair.Requete, Chaine("TCOMMANDEESSAIRESEAU") + Hex("00"));
    EXPECT_TRUE(pair.Reponse.empty());
    EXPECT_EQ(g_journal, (std::vector<String>{u"Avant", u"Traiter", u"Apres"})); // on the peer
    EXPECT_FALSE(commande.AvecReponse());

    commande.Envoyer(kSynchrone, 0, resultat);
    EXPECT_EQ(pair.Requete, Chaine("TCOMMANDEESSAIRESEAU") + Hex("01"));
    EXPECT_EQ(pair.Reponse, Chaine("TCOMMANDEESSAIRESEAU") + ParametreComplet("ResultatTraiter", Chaine("NIL")));
    EXPECT_FALSE(resultat);
    EXPECT_FALSE(commande.AvecReponse());
}

TEST(OrdreReseau, TheBehaviourIsTheGivenOneElseTheInterlocutorsDefault) {
    const struct {
        const char* Cas;
        bool AvecInterlocuteur;
        TClasseComportementCS ParDefaut;
        TClasseComportementCS Donne;
        int Envois;
        int Executions; // here, not on the peer
    } cas[] = {
        {"nothing to go by", false, nullptr, nullptr, 0, 0},
        {"default none", true, nullptr, nullptr, 0, 0},
        {"default asynchronous", true, kAsynchrone, nullptr, 1, 0},
        {"given local", true, kAsynchrone, kLocal, 0, 1},
        {"given synchronous", true, kLocal, kSynchrone, 1, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TInterlocuteurEnBoucle pair;
        pair.ComportementParDefaut = c.ParDefaut;
        TCommandeEssaiReseau commande(c.AvecInterlocuteur ? &pair : nullptr);
        commande.Message = u"ici";
        ComPtr<IResultat> resultat(new TErreur(u"avant"));
        g_journal.clear();
        commande.Envoyer(c.Donne, 0, resultat);
        EXPECT_EQ(pair.Envois, c.Envois);
        const String attendu = c.Executions ? u"ici" : u"";
        EXPECT_EQ(Libelle(resultat), attendu);
        EXPECT_EQ(Libelle(commande.GetResultatTraiter()), attendu);
    }
}

TEST(OrdreReseau, WhatCannotBeCarriedEndsAsAnErrorResult) {
    TInterlocuteurEnBoucle sansEnvois;
    sansEnvois.AvecEnvois = false;
    TCommandeEssaiReseau commande(false);
    TRequeteAncienne ancienne(false);
    ComPtr<IResultat> pasUnOrdre(new TErreur(u""));
    const struct {
        const char* Cas;
        std::function<void(ComPtr<IResultat>&)> Executer;
        const char16_t* Message;
        bool Erreur;
    } cas[] = {
        {"not an order", [&](auto& r) { kLocal->Executer(ObjetDe(pasUnOrdre.get()), nullptr, 0, r); },
         u"L'objet de classe TErreur n'est pas un TOrdreReseau", true},
        {"synchronous not implemented", [&](auto& r) { kSynchrone->Executer(&commande, &sansEnvois, 0, r); },
         u"Le comportement client serveur TComportementSynchrone n'est pas implémenté par la classe", true},
        {"asynchronous not implemented", [&](auto& r) { kAsynchrone->Executer(&commande, &sansEnvois, 0, r); },
         u"Le comportement client serveur TComportementAsynchrone n'est pas implémenté par la classe", true},
        {"the order sends itself", [&](auto& r) { kSynchrone->Executer(&ancienne, &sansEnvois, 0, r); },
         u"Le traitement des ordres réseau par l'ordre lui-même est obsolète", true},
        {"no interlocutor", [&](auto& r) { kSynchrone->Executer(&commande, nullptr, 0, r); }, u"", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        ComPtr<IResultat> resultat(new TErreur(u"avant"));
        c.Executer(resultat);
        EXPECT_EQ(bool(resultat), c.Erreur);
        if (resultat) {
            EXPECT_TRUE(resultat->EstErreur());
        }
        EXPECT_EQ(Libelle(resultat), c.Message);
    }
}

TEST(OrdreReseau, TheReplyFlagIsRestoredWhenTheSendingFails) {
    TInterlocuteurEnBoucle pair;
    pair.EchecEnvoi = true;
    TCommandeEssaiReseau commande(&pair);
    ComPtr<IResultat> resultat;
    EXPECT_THROW(commande.Envoyer(kSynchrone, 0, resultat), EInOutError);
    EXPECT_FALSE(commande.AvecReponse());
}

TEST(OrdreReseau, ARequestToABaseOfThisProcessRunsHere) {
    TNetBase locale(0, nullptr, nullptr, {}, nullptr);
    TNetBaseDistante distante(1, nullptr, nullptr, {}, nullptr);
    for (TNetBase* base : {static_cast<TNetBase*>(&locale), static_cast<TNetBase*>(&distante)}) {
        SCOPED_TRACE(base == &locale ? "local" : "distant");
        TInterlocuteurEnBoucle pair;
        pair.ComportementParDefaut = kAsynchrone;
        TRequeteSurBase requete(false);
        requete.SetInterlocuteur(&pair);
        requete.Base = base;
        g_journal.clear();
        ComPtr<IResultat> resultat;
        requete.Envoyer(nullptr, 0, resultat);
        EXPECT_EQ(pair.Envois, base == &locale ? 0 : 1); // else it ran on the peer
        EXPECT_EQ(g_journal.size(), 1u);
    }
}

TEST(OrdreReseau, AnOrderClassIsMadeFromItsIdentityOwnedAndWithoutInterlocutor) {
    auto instanciateur = Supports<IInstanciateur>(TSingletonMetaInfo::GetMetaInfoParNom(u"TORDREESSAIRESEAU"));
    ASSERT_TRUE(instanciateur);
    std::unique_ptr<TObject> objet(instanciateur->Instancier());
    auto* ordre = dynamic_cast<TOrdreEssaiReseau*>(objet.get());
    ASSERT_TRUE(ordre);
    EXPECT_FALSE(ordre->AvecComptageReferences());
    EXPECT_FALSE(ordre->Interlocuteur());
    EXPECT_TRUE(ordre->EstRequete());
    EXPECT_EQ(ordre->NombreParametres(), 4);
}

} // namespace
